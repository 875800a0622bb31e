// The bare side of the start-up benchmark: a plain QDialog with as many plain Qt controls as the
// main dialog, placed where its controls are, no pictures, in a program that links Qt Widgets
// and nothing else.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

// Builds the whole dialog on the stack, with every control owned by it as a child, and returns the
// result of its modal run as the exit code.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("CPUPLR  .DAT //Start Group"));
  dialog.setFixedSize(596, 346);
  auto* bar = new QMenuBar(&dialog);
  // A non-native bar stays a child widget of the dialog, so the setGeometry call below places it.
  bar->setNativeMenuBar(false);
  for (const char* menu : {"File", "Edit", "Tools", "Info", "Help"})
    bar->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("item"));
  bar->setGeometry(0, 0, 596, 19);
  const auto at = [](QWidget* w, int x, int y, int width, int height) {
    // Every control is moved down by the bar's 19 pixels, so a control asked for at y 21 lands at
    // y 40.
    w->setGeometry(x, y + 19, width, height);
  };
  int y = 0;
  for (const char* text : {"OK", "Cancel", "Towers Gun", "=Select=>", "Option", ".TXT"}) {
    at(new QPushButton(QString::fromLatin1(text), &dialog), 342, 40 + y, 70, 23);
    // The six buttons stack 30 pixels apart, at 40, 70, and so on up to 190, before the shift.
    y += 30;
  }
  for (int k = 0; k < 3; ++k) {
    auto* list = new QListWidget(&dialog);
    for (int line = 0; line < 17; ++line) list->addItem(QStringLiteral("Medium Tank"));
    // The three lists sit 120 pixels apart, at x 106, 226 and 346.
    at(list, 106 + 120 * k, 21, 110, 57);
  }
  for (int k = 0; k < 3; ++k)
    at(new QLineEdit(QStringLiteral("000, 000"), &dialog), 306, 21 + 30 * k, 61, 23);
  for (int k = 0; k < 7; ++k)
    at(new QLabel(QStringLiteral("Start Unit"), &dialog), 10 + 80 * k, 5, 60, 13);
  for (int k = 0; k < 3; ++k) {
    auto* tree = new QTreeWidget(&dialog);
    tree->setHeaderLabels({QStringLiteral("Unit"), QStringLiteral("X,Y")});
    tree->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Empty"), QStringLiteral("00 00")}));
    at(tree, 12 + 200 * k, 88, 160, 170);
  }
  auto* status = new QStatusBar(&dialog);
  for (const char* text : {"pane", "Open File", "\"pane\""})
    status->addWidget(new QLabel(QString::fromUtf8(text)));
  // The status bar is placed directly rather than through the shift, in the last 20 pixels of the
  // 346-pixel height.
  status->setGeometry(0, 326, 596, 20);
  return dialog.exec();
}
