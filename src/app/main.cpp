// Vrax_Tools: start-group editor for Vrax levels.
#include <QApplication>
#include <QFileInfo>

#include "editor/VraxConvert_6.h"
#include "editor/model/ProcessStart.h"
#include "platform/QtMessageBox.h"
#include "res/Pictures.h"

// theApp exists before main starts. main sets up what the dialogs rely on (the application, its
// title, the pictures, the boxes), lets theApp run the main dialog, and the process ends with it.
int main(int argc, char** argv) {
  vrax::PrepareProcess();
  QApplication app(argc, argv);
  // The executable's own name is the tool's title: the caption of every box without one.
  QApplication::setApplicationName(
      QFileInfo(QApplication::applicationFilePath()).completeBaseName());
  QApplication::setApplicationVersion(QStringLiteral(VRAX_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("Vrax_Tools"));
  const vrax::res::InstalledCatalogue resources;
  vrax::platform::QtBoxPresenter presenter;
  vrax::SetBoxPresenter(&presenter);
  vrax::theApp.InitInstance();
  vrax::SetBoxPresenter(nullptr);
  return 0;
}
