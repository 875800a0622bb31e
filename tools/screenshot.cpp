// Renders the tool's dialogs offscreen into PNG files, one per dialog, for looking at them.
#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "editor/AboutDlg.h"
#include "editor/puprlDLG.h"
#include "towers/cpuFORT.h"

namespace {

struct Shot {
  const char* name;  // shots/<name>.png
  std::function<std::unique_ptr<QDialog>()> make;
};

// One line per dialog.
const std::vector<Shot>& Shots() {
  static const std::vector<Shot> shots{
      {"main", [] { return std::make_unique<vrax::CpuprlDLG>(); }},
      {"about", [] { return std::make_unique<vrax::CAboutDlg>(); }},
      {"towers", [] { return std::make_unique<vrax::CcpuFORT>(); }},
  };
  return shots;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vrax_Tools"));
  // A fixed style keeps the pictures the same from one machine to the next.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
  QDir().mkpath(folder);
  int failures = 0;
  for (const Shot& shot : Shots()) {
    std::unique_ptr<QDialog> dialog = shot.make();
    dialog->show();
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(shot.name) + ".png");
    if (dialog->grab().save(path)) {
      std::printf("%s\n", qPrintable(path));
    } else {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      ++failures;
    }
    dialog->hide();
  }
  return failures == 0 ? 0 : 1;
}
