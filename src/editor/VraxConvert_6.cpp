#include "editor/VraxConvert_6.h"

#include <QApplication>
#include <QIcon>

#include "editor/puprlDLG.h"
#include "res/Pictures.h"

namespace vrax {

bool CVraxConvert_6App::InitInstance() {
  // Nothing is read from the command line or from settings, and nothing is written back.
  QIcon icon;
  for (const int size : {16, 32, 48}) icon.addPixmap(res::ApplicationIcon(size));
  QApplication::setWindowIcon(icon);
  CpuprlDLG dlg;
  dlg.DoModal();
  return false;
}

}  // namespace vrax
