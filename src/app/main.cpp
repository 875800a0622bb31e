// Vrax_Tools: start-group editor for Vrax levels.
#include <QApplication>

#include "editor/VraxConvert_6.h"
#include "editor/model/ProcessStart.h"
#include "platform/QtMessageBox.h"
#include "res/Pictures.h"

int main(int argc, char** argv) {
  vrax::PrepareProcess();
  QApplication app(argc, argv);
  const vrax::res::InstalledCatalogue resources;
  vrax::platform::QtBoxPresenter presenter;
  vrax::SetBoxPresenter(&presenter);
  vrax::CVraxConvert_6App theApp;
  theApp.InitInstance();
  vrax::SetBoxPresenter(nullptr);
  return 0;
}
