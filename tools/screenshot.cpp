// Renders the tool's dialogs offscreen into PNG files, one per dialog, for looking at them.
#include <QApplication>
#include <QDir>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/AboutDlg.h"
#include "editor/Speed_AI.h"
#include "editor/puprlDLG.h"
#include "towers/cpuFORT.h"
#include "res/Pictures.h"

namespace {

struct Shot {
  const char* name;  // shots/<name>.png
  std::function<std::unique_ptr<QDialog>()> make;
};

// The main dialog with a few units in each list, to show the pictures at both sizes.
std::unique_ptr<QDialog> MainWithUnits() {
  auto dlg = std::make_unique<vrax::CpuprlDLG>();
  struct Row {
    const char* name;
    int image;
    const char* xy;
  };
  const Row rows[] = {{"Heavy Tank", 40, "10, 20"}, {"Grunts(3)", 3, "12, 7"},
                      {"Crane", 68, "64, 64"},      {"Howitzer", 24, "5, 128"},
                      {"Gatling", 2, "33, 90"},     {"Mobile Missile", 63, "100, 1"}};
  dlg->m_listOutput->DeleteAllRows();
  dlg->m_listLoaded->DeleteAllRows();
  int k = 0;
  for (const Row& r : rows) {
    dlg->m_listOutput->SetSubText(dlg->m_listOutput->InsertRow(k, r.name, r.image), r.xy);
    dlg->m_listLoaded->SetSubText(dlg->m_listLoaded->InsertRow(k, r.name, r.image), r.xy);
    dlg->m_listUnits->AddString("0501 A001 4001 0000 0000");
    ++k;
  }
  dlg->m_listView->DeleteAllRows();
  dlg->m_listView->InsertRow(0, "Heavy Tank", 40);
  dlg->m_listUnitKind->SetCurSel(5);
  dlg->m_listArmy->SetCurSel(2);
  return dlg;
}

// One line per dialog.
const std::vector<Shot>& Shots() {
  static const std::vector<Shot> shots{
      {"main", [] { return std::make_unique<vrax::CpuprlDLG>(); }},
      {"main_units", [] { return MainWithUnits(); }},
      {"about", [] { return std::make_unique<vrax::CAboutDlg>(); }},
      {"towers", [] { return std::make_unique<vrax::CcpuFORT>(); }},
      {"speedai",
       [] {
         auto d = std::make_unique<vrax::CSpeed_AI>();
         d->m_strInput = "5028";
         d->Create();
         return d;
       }},
  };
  return shots;
}

}  // namespace

// Usage: vrax_screenshot [FOLDER] [SUFFIX [FAMILY POINTS]]: SUFFIX ends each file name; with a
// family and size every dialog takes that font instead of its template's.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const vrax::res::InstalledCatalogue resources;
  QApplication::setApplicationName(QStringLiteral("Vrax_Tools"));
  // A fixed style keeps the pictures the same from one machine to the next.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
  const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  std::optional<vrax::platform::ScopedDialogFont> font;
  if (argc > 4) font.emplace(vrax::platform::DialogFontRequest{argv[3], std::atoi(argv[4])});
  QDir().mkpath(folder);
  int failures = 0;
  for (const Shot& shot : Shots()) {
    std::unique_ptr<QDialog> dialog = shot.make();
    dialog->show();
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(shot.name) + suffix + ".png");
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
