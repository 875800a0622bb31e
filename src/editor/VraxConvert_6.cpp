#include "editor/VraxConvert_6.h"

#include <QApplication>

#include "editor/puprlDLG.h"
#include "res/Pictures.h"

namespace vrax {

bool CVraxConvert_6App::InitInstance() {
  // Nothing is read from the command line or from settings, and nothing is written back.
  QApplication::setWindowIcon(res::ApplicationWindowIcon());
  CpuprlDLG dlg;
  dlg.DoModal();
  return false;
}

}  // namespace vrax
