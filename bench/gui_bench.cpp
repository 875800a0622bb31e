// The main dialog's list work and the towers-gun dialog's opening beside plain Qt doing the same
// work, on the offscreen platform: "=Select=>" as it adds lines 1, 9, 13 and 26, and "Move All"
// of 26 loaded units, each against a plain-Qt window with the same lists, fonts, pictures and
// places (plain_qt/); the towers-gun dialog's first opening, after the tool's warm-up and
// without it, against a plain-Qt copy of the dialog. Every step is a user's own (a button
// click, a right click and a menu pick, a dialog shown) and runs to the event loop's idle after
// its painted frame. Prints RATIO lines only.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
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
#include "Idle.h"
#include "Ratio.h"
#include "plain_qt/PlainMainLists.h"
#include "plain_qt/PlainTowersDialog.h"

namespace vrax::bench {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "gui bench: %s\n", why.c_str());
  std::exit(1);
}

// Counts the paint events that reach each window and the widgets in it.
class PaintCounter : public QObject {
 public:
  PaintCounter() { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int Of(const QWidget* window) const {
    const auto found = m_counts.find(window);
    return found == m_counts.end() ? 0 : found->second;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      if (auto* widget = qobject_cast<QWidget*>(watched)) ++m_counts[widget->window()];
    return false;
  }

 private:
  std::map<const QWidget*, int> m_counts;
};

// Runs a user's step and turns the event loop until it is idle: the step's frame is painted
// and nothing it started is left. Returns the milliseconds from the step's start; a step that
// painted nothing of the window measured nothing.
double Timed(const std::function<QWidget*()>& step, const char* what) {
  const PaintCounter paints;
  const auto t0 = Clock::now();
  const QWidget* window = step();
  WaitIdle();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  if (paints.Of(window) == 0) Fail(std::string(what) + " painted nothing");
  return ms;
}

// A measurement of a window that never showed would be no measurement.
void ShowIdle(QWidget& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) Fail("a window did not show");
  WaitIdle();
}

// Which window opens first (and so is the active one) changes from run to run.
void ShowBoth(QWidget& tool, QWidget& reference, int run) {
  QWidget& first = run % 2 == 0 ? tool : reference;
  ShowIdle(first);
  ShowIdle(&first == &tool ? reference : tool);
}

QRect PlaceIn(const QWidget& widget, const QWidget& window) {
  return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// The main dialog's places, font and columns, as the plain-Qt lists take them.
plain::MainListsPlan PlanOf(const CpuprlDLG& dlg) {
  plain::MainListsPlan plan;
  plan.window = dlg.size();
  plan.font = dlg.font();
  plan.select = PlaceIn(*dlg.Button(MainId::Select), dlg);
  plan.lines = PlaceIn(*dlg.m_listUnits, dlg);
  plan.output = PlaceIn(*dlg.m_listOutput, dlg);
  plan.loaded = PlaceIn(*dlg.m_listLoaded, dlg);
  plan.unitColumn = dlg.m_listOutput->Column(0).width;
  plan.xyColumn = dlg.m_listOutput->Column(1).width;
  return plan;
}

// A row's picture index as the unit kind and army the plain side draws.
plain::PlainUnit PlainUnitOf(const ListRow& row, const std::string& line) {
  const int n = row.image - 1;
  return {QString::fromStdString(row.text), QString::fromStdString(row.xy),
          QString::fromStdString(line), n % 17, n / 17};
}

QImage DecorationOf(const platform::ListView& view, int row) {
  const QVariant picture = view.View()->model()->index(row, 0).data(Qt::DecorationRole);
  return picture.value<QPixmap>().toImage();
}

QImage IconOf(const QTreeWidgetItem& item) { return item.icon(0).pixmap(16, 16).toImage(); }

void Choose(platform::ListBox& list, int row) {
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(row)).center());
}

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The unit composed for "=Select=>": a blue Gatling, so that each press adds a row with a
// picture.
constexpr int kGatlingRow = 1;
constexpr int kBlueRow = 0;
constexpr std::array<int, 4> kSelectLines{1, 9, 13, 26};

// One run of the "=Select=>" comparison: both sides' times at each line of kSelectLines.
std::array<Sides, kSelectLines.size()> SelectRun(int run) {
  CpuprlDLG tool;
  plain::PlainMainLists reference(PlanOf(tool));
  ShowBoth(tool, reference, run);  // the towers-gun warm-up runs here, as after any start
  Choose(*tool.m_listUnitKind, kGatlingRow);
  Choose(*tool.m_listArmy, kBlueRow);
  WaitIdle();
  reference.SetComposed(PlainUnitOf({tool.m_listUnitKind->GetText(kGatlingRow), tool.m_strXY,
                                     UnitImageIndex(kGatlingRow, kBlueRow)},
                                    tool.m_strUnitData));

  // One press on each side, taken back, draws the row's picture and lays out a first row, so
  // that the measured presses find both ready on either side.
  Click(tool.Button(MainId::Select));
  WaitIdle();
  if (!tool.m_listOutput->RowShowsPicture(0)) Fail("=Select=> added a row without a picture");
  tool.m_listUnits->ResetContent();
  tool.m_listOutput->DeleteAllRows();
  tool.m_listOutput->InsertRow(0, PlaceholderRow());
  Click(reference.SelectButton());
  WaitIdle();
  reference.Reset();
  WaitIdle();

  std::array<Sides, kSelectLines.size()> times{};
  std::size_t measured = 0;
  for (int line = 1; line <= 26; ++line) {
    const auto press = [&](bool toolSide) {
      return Timed(
          [&]() -> QWidget* {
            if (toolSide) {
              Click(tool.Button(MainId::Select));
              return &tool;
            }
            Click(reference.SelectButton());
            return &reference;
          },
          "=Select=>");
    };
    const bool toolFirst = (line + run) % 2 == 0;
    const double first = press(toolFirst);
    const double second = press(!toolFirst);
    if (measured < kSelectLines.size() && kSelectLines[measured] == line)
      times[measured++] = toolFirst ? Sides{first, second} : Sides{second, first};
  }
  if (tool.m_listUnits->GetCount() != 26 || reference.Lines()->count() != 26)
    Fail("=Select=> did not make 26 lines on both sides");
  if (QString::fromStdString(tool.m_listOutput->RowText(0)) !=
          reference.Output()->topLevelItem(0)->text(0) ||
      DecorationOf(*tool.m_listOutput, 0) != IconOf(*reference.Output()->topLevelItem(0)))
    Fail("the plain-Qt side's row differs from the tool's (text or picture)");
  return times;
}

// Answers the next popup menu: picks the item with that text, or closes the menu when it has
// none.
void PickFromPopup(const QString& text) {
  auto* timer = new QTimer;
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer, text] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    timer->stop();
    timer->deleteLater();
    for (QAction* a : menu->actions())
      if (a->text() == text) {
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
      }
    menu->close();
  });
  timer->start();
}

// A right click on the first row, and the pick from the menu it opens (none: the menu closes).
void RightClickFirstRow(QAbstractItemView& view, const QString& pick) {
  PickFromPopup(pick);
  QTest::mouseClick(view.viewport(), Qt::RightButton, {},
                    view.visualRect(view.model()->index(0, 0)).center());
}

// 26 loaded units of every kind and army a load takes, on both sides.
void ShowLoadedUnits(CpuprlDLG& dlg, plain::PlainMainLists& reference) {
  std::vector<std::string_view> kinds;
  for (const auto& row : UnitCodeTable)
    if (IsLoadableUnitCode(row.code)) kinds.push_back(row.code);
  dlg.m_listLoaded->DeleteAllRows();
  std::vector<plain::PlainUnit> rows;
  for (int k = 0; k < 26; ++k) {
    const auto kind = kinds[static_cast<std::size_t>(k) % kinds.size()];
    const auto& army = ArmyCodeTable[static_cast<std::size_t>(k % 4)];
    LoadedUnit unit{std::string(kind), "A000", "1000", "0003", std::string(army.code)};
    dlg.m_units[static_cast<std::size_t>(k)] = unit;
    dlg.m_listLoaded->InsertRow(k, LoadedUnitRow(unit));
    rows.push_back(PlainUnitOf(
        LoadedUnitRow(unit), unit.m_strCode + " " + unit.m_strXWord + " " + unit.m_strYWord + " " +
                                 unit.m_strTargetWord + " " + unit.m_strArmy));
  }
  reference.ShowLoaded(rows);
}

// One run of "Move All" of 26 loaded units on both sides.
Sides MoveAllRun(int run) {
  CpuprlDLG tool;
  plain::PlainMainLists reference(PlanOf(tool));
  ShowLoadedUnits(tool, reference);
  ShowBoth(tool, reference, run);
  // A run's first popup menu, whichever side opens it, pays for what every later one finds set
  // up; so each side first opens its menu once and closes it unpicked.
  RightClickFirstRow(*tool.m_listLoaded->View(), QString());
  WaitIdle();
  RightClickFirstRow(*reference.Loaded(), QString());
  WaitIdle();
  const auto moveAll = [&](bool toolSide) {
    return Timed(
        [&]() -> QWidget* {
          if (toolSide) {
            RightClickFirstRow(*tool.m_listLoaded->View(), QStringLiteral("Move All"));
            return &tool;
          }
          RightClickFirstRow(*reference.Loaded(), QStringLiteral("Move All"));
          return &reference;
        },
        "Move All");
  };
  const bool toolFirst = run % 2 == 0;
  const double first = moveAll(toolFirst);
  const double second = moveAll(!toolFirst);
  if (tool.m_listUnits->GetCount() != 26 || reference.Lines()->count() != 26 ||
      tool.m_listOutput->RowCount() != 26 || reference.Output()->topLevelItemCount() != 26)
    Fail("Move All did not copy 26 units on both sides");
  for (int r = 0; r < 26; ++r) {
    const QTreeWidgetItem& row = *reference.Output()->topLevelItem(r);
    if (QString::fromStdString(tool.m_listOutput->RowText(r)) != row.text(0) ||
        QString::fromStdString(tool.m_listOutput->RowSubText(r)) != row.text(1) ||
        QString::fromStdString(tool.m_listUnits->GetText(r)) !=
            reference.Lines()->item(r)->text() ||
        DecorationOf(*tool.m_listOutput, r) != IconOf(row))
      Fail("the plain-Qt side's rows differ from the tool's (texts, lines or pictures)");
  }
  return toolFirst ? Sides{first, second} : Sides{second, first};
}

// ------------------------------------------------------------------------------------------
// The towers-gun dialog.

// What a control is, by the plain Qt class it is or derives from.
const char* KindOf(const QWidget* w) {
  for (const char* kind :
       {"QPushButton", "QCheckBox", "QAbstractButton", "QLineEdit", "QLabel", "QFrame"})
    if (w->inherits(kind)) return kind;
  return w->metaObject()->className();
}

// The dialog as laid out: size, font, each control's kind, place and picture, the gun list's
// place and items. The plain-Qt copy must come out the same.
struct Shape {
  QSize size;
  QString font;
  std::vector<QString> controls;
  std::vector<QImage> pictures;  // the SVG drawings shown (fortress, flags, guns)
  std::vector<QSize> arrows;
};

QString Describe(const QWidget* w, const QWidget& dialog) {
  const QRect r = PlaceIn(*w, dialog);
  QString text = QStringLiteral("%1 %2,%3 %4x%5")
                     .arg(QString::fromLatin1(KindOf(w)))
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
  if (const auto* label = qobject_cast<const QLabel*>(w))
    text +=
        QStringLiteral(" picture %1x%2").arg(label->pixmap().width()).arg(label->pixmap().height());
  return text;
}

Shape ShapeOf(const QDialog& dialog, const std::vector<QWidget*>& controls,
              const QAbstractItemView& guns, const std::vector<QImage>& gunPictures) {
  Shape shape{dialog.size(),
              QStringLiteral("%1 %2").arg(dialog.font().family()).arg(dialog.font().pointSize()),
              {},
              gunPictures,
              {}};
  for (const QWidget* w : controls) {
    shape.controls.push_back(Describe(w, dialog));
    if (const auto* label = qobject_cast<const QLabel*>(w))
      shape.pictures.push_back(label->pixmap().toImage());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w);
        button && !qobject_cast<const QCheckBox*>(w) && !qobject_cast<const QPushButton*>(w))
      shape.arrows.push_back(button->sizeHint());
  }
  shape.controls.push_back(QStringLiteral("gun list %1,%2 %3x%4 items %5")
                               .arg(PlaceIn(guns, dialog).x())
                               .arg(PlaceIn(guns, dialog).y())
                               .arg(guns.width())
                               .arg(guns.height())
                               .arg(guns.model()->rowCount()));
  return shape;
}

Shape ShapeOf(const CcpuFORT& dialog) {
  std::vector<QWidget*> controls;
  for (const auto& c : dialog.Controls()) controls.push_back(c.widget);
  std::vector<QImage> guns;
  for (int r = 0; r < dialog.m_listGuns->RowCount(); ++r)
    guns.push_back(DecorationOf(*dialog.m_listGuns, r));
  return ShapeOf(dialog, controls, *dialog.m_listGuns->View(), guns);
}

Shape ShapeOf(const plain::PlainTowersDialog& dialog) {
  std::vector<QImage> guns;
  for (int r = 0; r < dialog.Guns()->count(); ++r)
    guns.push_back(dialog.Guns()->item(r)->icon().pixmap(32, 32).toImage());
  return ShapeOf(dialog, dialog.Controls(), *dialog.Guns(), guns);
}

void CompareShapes(const Shape& tool, const Shape& copy) {
  QStringList differences;
  if (tool.size != copy.size) differences << QStringLiteral("the dialog's size");
  if (tool.font != copy.font)
    differences << QStringLiteral("font %1, copy %2").arg(tool.font, copy.font);
  for (std::size_t i = 0; i < std::max(tool.controls.size(), copy.controls.size()); ++i) {
    const QString a = i < tool.controls.size() ? tool.controls[i] : QStringLiteral("none");
    const QString b = i < copy.controls.size() ? copy.controls[i] : QStringLiteral("none");
    if (a != b) differences << QStringLiteral("control %1: %2, copy %3").arg(i).arg(a, b);
  }
  if (tool.pictures != copy.pictures) differences << QStringLiteral("the pictures drawn");
  if (tool.arrows != copy.arrows) differences << QStringLiteral("the arrow buttons' pictures");
  if (!differences.isEmpty())
    Fail("the plain-Qt towers dialog no longer matches the tool's (bench/plain_qt): " +
         differences.join(QStringLiteral("; ")).toStdString());
}

// Counts the towers-gun dialogs built (the warm-up builds one unseen): their controls are
// added to their client area.
class TowersBuilt : public QObject {
 public:
  TowersBuilt() { qApp->installEventFilter(this); }
  ~TowersBuilt() override { qApp->removeEventFilter(this); }
  int Count() const { return static_cast<int>(m_dialogs.size()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded)
      if (auto* dialog = qobject_cast<CcpuFORT*>(watched->parent())) m_dialogs.insert(dialog);
    return false;
  }

 private:
  std::set<const QObject*> m_dialogs;
};

// Keeps the main dialog's own paint events from it, which is where it starts the warm-up; its
// controls paint as ever, and the dialog itself paints nothing of its own.
class NoWarmUp : public QObject {
 public:
  explicit NoWarmUp(QWidget* mainDialog) : m_dialog(mainDialog) { qApp->installEventFilter(this); }
  ~NoWarmUp() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    return watched == m_dialog && event->type() == QEvent::Paint;
  }

 private:
  QWidget* m_dialog;
};

// A dialog built and shown, to the idle after its first frame; its shape is kept, the dialog
// goes.
template <class Dialog>
double FirstOpening(const char* what, Shape& shape) {
  std::unique_ptr<Dialog> dialog;
  const double ms = Timed(
      [&] {
        dialog = std::make_unique<Dialog>();
        dialog->show();
        return dialog.get();
      },
      what);
  shape = ShapeOf(*dialog);
  dialog.reset();
  WaitIdle();
  return ms;
}

// One process's first opening of the towers-gun dialog and of its plain-Qt copy, in the order
// given, after the main dialog is up and idle (with or without the warm-up), each to the idle
// after its first frame. Prints "towers <tool ms> <plain ms>".
int TowersOnce(bool warm, bool toolFirst) {
  std::unique_ptr<TowersBuilt> built = std::make_unique<TowersBuilt>();
  CpuprlDLG main;
  std::unique_ptr<NoWarmUp> cold = warm ? nullptr : std::make_unique<NoWarmUp>(&main);
  ShowIdle(main);
  if ((built->Count() > 0) != warm)
    Fail(warm ? "the towers-gun warm-up did not run before the main dialog was idle"
              : "the towers-gun dialog was built before its opening although the warm-up was "
                "held back (has its start moved?)");
  built.reset();

  Shape toolShape, copyShape;
  const auto openTool = [&] { return FirstOpening<CcpuFORT>("the towers-gun dialog", toolShape); };
  const auto openCopy = [&] {
    return FirstOpening<plain::PlainTowersDialog>("the plain-Qt towers dialog", copyShape);
  };
  double tool = 0, copy = 0;
  if (toolFirst) {
    tool = openTool();
    copy = openCopy();
  } else {
    copy = openCopy();
    tool = openTool();
  }
  CompareShapes(toolShape, copyShape);
  std::printf("towers %f %f\n", tool, copy);
  return 0;
}

// Each run starts one process for each order, so that the window opened first (which pays for
// what Qt sets up on a first opening) is the tool's in one and the copy's in the other.
std::vector<Sides> TowersRuns(const char* self, bool warm, int runs) {
  std::vector<Sides> times;
  for (int r = 0; r < runs; ++r) {
    double tool = 0, copy = 0;
    for (const bool toolFirst : {r % 2 == 0, r % 2 != 0}) {
      const std::string command = std::string(self) + " towers-once " + (warm ? "warm" : "cold") +
                                  (toolFirst ? " tool-first" : " copy-first");
      FILE* child = popen(command.c_str(), "r");
      double t = 0, c = 0;
      const bool read = child && std::fscanf(child, "towers %lf %lf", &t, &c) == 2;
      const int status = child ? pclose(child) : -1;
      if (!read || status != 0 || c <= 0) Fail("the towers measurement failed (" + command + ")");
      tool += t;
      copy += c;
    }
    times.push_back({tool / 2, copy / 2});
  }
  return times;
}

}  // namespace
}  // namespace vrax::bench

// "towers-once warm|cold tool-first|copy-first": one process's towers measurement (the
// benchmark starts itself for each); otherwise every measurement, with the number of runs as
// the argument.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool towersOnce = argc > 3 && std::strcmp(argv[1], "towers-once") == 0;
  const int runs = !towersOnce && argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  QApplication app(argc, argv);
  const vrax::res::InstalledCatalogue resources;
  using namespace vrax::bench;
  if (towersOnce)
    return TowersOnce(std::strcmp(argv[2], "warm") == 0, std::strcmp(argv[3], "tool-first") == 0);

  // A first round, not counted, sets up what Qt sets up once per process (styles, glyphs, the
  // first popup menu) for both sides alike.
  SelectRun(0);
  MoveAllRun(0);
  std::array<std::vector<Sides>, kSelectLines.size()> select;
  std::vector<Sides> moveAll;
  for (int r = 0; r < runs; ++r) {
    const auto times = SelectRun(r);
    for (std::size_t i = 0; i < times.size(); ++i) select[i].push_back(times[i]);
    moveAll.push_back(MoveAllRun(r));
  }
  for (std::size_t i = 0; i < kSelectLines.size(); ++i)
    PrintRatio("select_line_" + std::to_string(kSelectLines[i]) + "_vs_qt", select[i], "ms");
  PrintRatio("move_all_vs_qt", moveAll, "ms");
  PrintRatio("towers_first_vs_plain_qt", TowersRuns(argv[0], true, runs), "ms");
  PrintRatio("towers_first_cold_vs_plain_qt", TowersRuns(argv[0], false, runs), "ms");
  return 0;
}
