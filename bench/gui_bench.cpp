// Speed of the main dialog's list work against a baseline the same run measures, on the
// offscreen platform: "=Select=>" with 25 lines against the first one, "Move All" of 26 loaded
// units against the same popup on an empty list, and the towers dialog's first and second
// opening against a bare QDialog. Every step runs to its painted frame. Prints RATIO lines only.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "codes/Hconvert.h"
#include "editor/model/LoadedUnit.h"
#include "editor/model/PlaceholderRow.h"
#include "editor/model/StartGroupFile.h"
#include "editor/puprlDLG.h"
#include "towers/cpuFORT.h"
#include "res/Pictures.h"
#include "res/ids.h"
#include "Ratio.h"

namespace vrax::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Lets Qt finish what a step started: the delayed layouts of the item views and the frame.
void Settle() {
  for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
}

double Timed(const std::function<void()>& step) {
  const auto t0 = Clock::now();
  step();
  Settle();
  return Ms(Clock::now() - t0);
}

// A measurement of a window that never showed would be no measurement.
void WaitExposed(QWidget* window) {
  if (!QTest::qWaitForWindowExposed(window)) {
    std::fprintf(stderr, "a window did not show\n");
    std::exit(1);
  }
}

std::unique_ptr<CpuprlDLG> ShownMainDialog() {
  auto dlg = std::make_unique<CpuprlDLG>();
  dlg->show();
  WaitExposed(dlg.get());
  Settle();
  return dlg;
}

void ClickSelect(CpuprlDLG& dlg) { QTest::mouseClick(dlg.Button(MainId::Select), Qt::LeftButton); }

// "=Select=>" of the 26th line (25 there) over the first, in one dialog. One press beforehand,
// taken back, draws the unit's pictures, so that the first measured press does not pay for them.
std::vector<double> SelectRuns(int runs) {
  std::vector<double> ratios;
  for (int r = 0; r < runs; ++r) {
    auto dlg = ShownMainDialog();
    ClickSelect(*dlg);
    dlg->m_listUnits->ResetContent();
    dlg->m_listOutput->DeleteAllRows();
    dlg->m_listOutput->InsertRow(0, PlaceholderRow());
    Settle();
    const double first = Timed([&] { ClickSelect(*dlg); });
    for (int k = 1; k < 25; ++k) ClickSelect(*dlg);
    Settle();
    const double last = Timed([&] { ClickSelect(*dlg); });
    if (dlg->m_listUnits->GetCount() != 26) {
      std::fprintf(stderr, "Select made %d lines, not 26\n", dlg->m_listUnits->GetCount());
      std::exit(1);
    }
    ratios.push_back(last / first);
  }
  return ratios;
}

// Answers the next popup menu: picks the item with command, or closes it for 0.
void AnswerPopup(int command) {
  auto* timer = new QTimer;
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer, command] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    timer->stop();
    timer->deleteLater();
    for (QAction* a : menu->actions())
      if (command != 0 && a->data().toInt() == command) {
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
      }
    menu->close();
  });
  timer->start();
}

void RightClickLoaded(CpuprlDLG& dlg, int command) {
  AnswerPopup(command);
  QTest::mouseClick(dlg.m_listLoaded->Viewport(), Qt::RightButton, {},
                    command == 0 ? QPoint(10, dlg.m_listLoaded->Viewport()->height() - 3)
                                 : dlg.m_listLoaded->RowRect(0).center());
}

// 26 loaded units of every kind and army the load takes.
void ShowLoadedUnits(CpuprlDLG& dlg) {
  std::vector<std::string_view> kinds;
  for (const auto& row : UnitCodeTable)
    if (IsLoadableUnitCode(row.code)) kinds.push_back(row.code);
  dlg.m_listLoaded->DeleteAllRows();
  for (int k = 0; k < 26; ++k) {
    const auto kind = kinds[static_cast<std::size_t>(k) % kinds.size()];
    const auto& army = ArmyCodeTable[static_cast<std::size_t>(k % 4)];
    LoadedUnit unit{std::string(kind), "A000", "1000", "0003", std::string(army.code)};
    dlg.m_units[static_cast<std::size_t>(k)] = unit;
    dlg.m_listLoaded->InsertRow(k, LoadedUnitRow(unit));
  }
  Settle();
}

// "Move All" of 26 loaded units over the same popup on an empty loaded list closed unpicked.
std::vector<double> MoveAllRuns(int runs) {
  std::vector<double> ratios;
  for (int r = 0; r < runs; ++r) {
    auto full = ShownMainDialog();
    ShowLoadedUnits(*full);
    auto empty = ShownMainDialog();
    double all = 0, none = 0;
    if (r % 2 == 0) {
      none = Timed([&] { RightClickLoaded(*empty, 0); });
      all = Timed([&] { RightClickLoaded(*full, kCmdMoveAll); });
    } else {
      all = Timed([&] { RightClickLoaded(*full, kCmdMoveAll); });
      none = Timed([&] { RightClickLoaded(*empty, 0); });
    }
    if (full->m_listUnits->GetCount() != 26) {
      std::fprintf(stderr, "Move All copied %d units, not 26\n", full->m_listUnits->GetCount());
      std::exit(1);
    }
    ratios.push_back(all / none);
  }
  return ratios;
}

// Time to the first frame of a dialog that is built and shown.
template <class Make>
double Opening(Make make) {
  const auto t0 = Clock::now();
  auto dialog = make();
  dialog->show();
  WaitExposed(dialog.get());
  Settle();
  const double ms = Ms(Clock::now() - t0);
  dialog->close();
  return ms;
}

std::unique_ptr<QDialog> BareTowersLike() {
  auto dialog = std::make_unique<QDialog>();
  dialog->setFixedSize(350, 352);
  auto* list = new QListWidget(dialog.get());
  list->setGeometry(10, 10, 330, 60);
  for (int k = 0; k < 4; ++k) {
    (new QLineEdit(QStringLiteral("000, 000"), dialog.get()))
        ->setGeometry(20 + 80 * k, 100, 60, 20);
    (new QListWidget(dialog.get()))->setGeometry(20 + 80 * k, 130, 60, 60);
  }
  for (int k = 0; k < 2; ++k)
    (new QPushButton(QStringLiteral("OK"), dialog.get()))->setGeometry(100 + 80 * k, 300, 70, 23);
  return dialog;
}

// One process's first and second opening of the towers dialog over a bare QDialog's opening,
// after the main dialog is up as it is when the author opens the towers dialog.
void TowersOnce() {
  auto main = ShownMainDialog();
  // No author presses "Towers Gun" within a moment of the start: the main dialog is idle first,
  // as it is when anyone opens the towers-gun dialog.
  QTest::qWait(300);
  const double bare = Opening(BareTowersLike);
  const double first = Opening([] { return std::make_unique<CcpuFORT>(); });
  const double second = Opening([] { return std::make_unique<CcpuFORT>(); });
  std::printf("towers %f %f %f\n", first, second, bare);
}

}  // namespace
}  // namespace vrax::bench

// "towers-once": one process's towers measurement (the benchmark starts itself for each run);
// otherwise every measurement, with the number of runs as the argument.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool towersOnce = argc > 1 && std::strcmp(argv[1], "towers-once") == 0;
  const int runs = !towersOnce && argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  QApplication app(argc, argv);
  const vrax::res::InstalledCatalogue resources;
  using namespace vrax::bench;
  if (towersOnce) {
    TowersOnce();
    return 0;
  }
  PrintRatio("select_26_vs_1", SelectRuns(runs));
  PrintRatio("move_all_vs_empty_popup", MoveAllRuns(runs));
  std::vector<double> first, second;
  for (int r = 0; r < runs; ++r) {
    const std::string command = std::string(argv[0]) + " towers-once";
    FILE* child = popen(command.c_str(), "r");
    double f = 0, s = 0, b = 0;
    if (!child || std::fscanf(child, "towers %lf %lf %lf", &f, &s, &b) != 3 || b <= 0) {
      std::fprintf(stderr, "the towers measurement failed\n");
      return 1;
    }
    pclose(child);
    first.push_back(f / b);
    second.push_back(s / b);
  }
  PrintRatio("towers_first_vs_bare_dialog", first);
  PrintRatio("towers_second_vs_bare_dialog", second);
  return 0;
}
