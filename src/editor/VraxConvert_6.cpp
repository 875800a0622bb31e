#include "editor/VraxConvert_6.h"

#include <QApplication>

#include "editor/puprlDLG.h"
#include "res/Pictures.h"

namespace vrax {

// Constant-initialised: there before any other static object of the program is made.
constinit CVraxConvert_6App theApp{};

bool CVraxConvert_6App::InitInstance() {
  // Nothing is read from the command line or from settings, and the tool writes no setting.
  QApplication::setWindowIcon(res::ApplicationWindowIcon());
  CpuprlDLG dlg;
  dlg.DoModal();
  return false;
}

}  // namespace vrax
