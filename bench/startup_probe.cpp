// One start of a dialog program for the start-up benchmark: "vrax" builds the main dialog,
// "bare" a plain QDialog with as many plain Qt controls. At the first paint it writes its peak
// memory to stdout and quits.
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstring>
#include <memory>

#include "editor/puprlDLG.h"
#include "res/Pictures.h"

namespace {

// Watches a dialog for its first paint event, reports the process's peak resident set size once,
// and then ends the event loop.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Paint events keep arriving while the window is shown, so m_done lets only the first one
    // print and queue the quit.
    if (event->type() == QEvent::Paint && !m_done) {
      m_done = true;
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      std::printf("painted %ld\n", usage.ru_maxrss);
      std::fflush(stdout);
      // Quitting through a zero-delay timer lets the current paint finish before exec returns.
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    // The base filter returns false, so the paint still reaches the dialog and counts as part of
    // the start.
    return QObject::eventFilter(watched, event);
  }

 private:
  bool m_done = false;
};

// The main dialog's controls as plain Qt widgets, placed where ours are, no pictures.
std::unique_ptr<QDialog> BareDialog() {
  auto dialog = std::make_unique<QDialog>();
  dialog->setWindowTitle(QStringLiteral("CPUPLR  .DAT //Start Group"));
  dialog->setFixedSize(596, 346);
  auto* bar = new QMenuBar(dialog.get());
  bar->setNativeMenuBar(false);
  for (const char* menu : {"File", "Edit", "Tools", "Info", "Help"})
    bar->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("item"));
  bar->setGeometry(0, 0, 596, 19);
  // Every child below the menu bar moves down by the bar's 19-pixel height. A button given y 40
  // lands at 59, and the sixth one (y 190) lands at 209.
  const auto at = [](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(x, y + 19, width, height);
  };
  int y = 0;
  for (const char* text : {"OK", "Cancel", "Towers Gun", "=Select=>", "Option", ".TXT"}) {
    at(new QPushButton(QString::fromLatin1(text), dialog.get()), 342, 40 + y, 70, 23);
    y += 30;
  }
  for (int k = 0; k < 3; ++k) {
    auto* list = new QListWidget(dialog.get());
    for (int line = 0; line < 17; ++line) list->addItem(QStringLiteral("Medium Tank"));
    at(list, 106 + 120 * k, 21, 110, 57);
  }
  for (int k = 0; k < 3; ++k)
    at(new QLineEdit(QStringLiteral("000, 000"), dialog.get()), 306, 21 + 30 * k, 61, 23);
  for (int k = 0; k < 7; ++k)
    at(new QLabel(QStringLiteral("Start Unit"), dialog.get()), 10 + 80 * k, 5, 60, 13);
  for (int k = 0; k < 3; ++k) {
    auto* tree = new QTreeWidget(dialog.get());
    tree->setHeaderLabels({QStringLiteral("Unit"), QStringLiteral("X,Y")});
    tree->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Empty"), QStringLiteral("00 00")}));
    at(tree, 12 + 200 * k, 88, 160, 170);
  }
  auto* status = new QStatusBar(dialog.get());
  for (const char* text : {"pane", "Open File", "\"pane\""})
    status->addWidget(new QLabel(QString::fromUtf8(text)));
  status->setGeometry(0, 326, 596, 20);
  return dialog;
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets the benchmark run without a display; a value already set in the
  // environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Any argument other than "bare", or none at all, starts the main dialog.
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  QApplication app(argc, argv);
  // Installed before any dialog is built, so the controls can fetch pictures and strings. It is
  // declared before the dialog, so it is destroyed after it.
  const vrax::res::InstalledCatalogue resources;
  FirstPaint probe;
  std::unique_ptr<QDialog> dialog;
  if (bare)
    dialog = BareDialog();
  else
    dialog = std::make_unique<vrax::CpuprlDLG>();
  // probe is declared before dialog, so it outlives the widget it filters.
  dialog->installEventFilter(&probe);
  dialog->show();
  return QApplication::exec();
}
