// Vrax_Tools: start-group editor for Vrax levels.
#include <QApplication>

#include "editor/ProcessStart.h"
#include "editor/VraxConvert_6.h"
#include "platform/QtMessageBox.h"

int main(int argc, char** argv) {
  vrax::PrepareProcess();
  QApplication app(argc, argv);
  vrax::platform::QtBoxPresenter presenter;
  // Boxes are shown through this presenter while the application runs.
  vrax::SetBoxPresenter(&presenter);
  vrax::CVraxConvert_6App theApp;
  theApp.InitInstance();
  // Cleared before the presenter is destroyed, so no box reaches it afterwards.
  vrax::SetBoxPresenter(nullptr);
  return 0;
}
