// The application object: builds the main dialog, runs it, and the process ends with it.
#include "editor/VraxConvert_6.h"

#include <QDialog>

namespace vrax {

bool CVraxConvert_6App::InitInstance() {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("CPUPLR  .DAT //Start Group"));
  dialog.exec();
  return false;
}

}  // namespace vrax
