// The main dialog through real widgets: its state after start, its template, the field rules,
// the picture indexes, what ends it and what must not, and the menu items that do nothing.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codes/Hconvert.h"
#include "codes/UnitPictures.h"
#include "editor/VraxConvert_6.h"
#include "editor/puprlDLG.h"
#include "platform/Resources.h"
#include "support/GuiTestSupport.h"
#include "support/MainDialogState.h"

namespace vrax {
namespace {

using platform::ListView;

// Fixture shared by every single-dialog test: one dialog per test, built fresh. Box questions go
// to the recording presenter rather than the screen.
class MainDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Save (OK, Enter) asks for a file first; the answer No leaves everything as it was.
    boxes.answers.assign(16, BoxAnswer::No);
  }
  // A failed ASSERT here leaves only this helper; callers then go on with a dialog that may not be
  // active.
  void Show() {
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  }
  // The order is output, preview, loaded, so the shared checks below walk all three list views the
  // same way.
  std::vector<ListView*> Views() { return {dlg.m_listOutput, dlg.m_listView, dlg.m_listLoaded}; }

  // Declared before dlg, so it is built first and destroyed last. Tests that must ask nothing
  // check that its boxes list stays empty.
  test::RecordingPresenter boxes;
  CpuprlDLG dlg;
};

TEST_F(MainDialog, StartsWithTheStateOfTheInitialisation) {
  Show();
  std::vector<std::string> kinds, armies;
  for (int k = 0; k < dlg.m_listUnitKind->GetCount(); ++k)
    kinds.push_back(dlg.m_listUnitKind->GetText(k));
  for (int k = 0; k < dlg.m_listArmy->GetCount(); ++k) armies.push_back(dlg.m_listArmy->GetText(k));
  EXPECT_EQ(kinds, (std::vector<std::string>{
                       "APC", "Gatling", "Grunts(3)", "Gun", "GunMissile", "Heavy Tank", "Howitzer",
                       "Jeep", "Lasers(4)", "Light Tank", "Medium Tank", "Mobile Missile",
                       "Psychos(3)", "Pyros(4)", "Snipers(3)", "Toughs(2)", "Crane"}));
  EXPECT_EQ(armies, (std::vector<std::string>{"Blue", "Green", "Red", "Yellow"}));
  EXPECT_EQ(dlg.m_strBlue, "Blue");
  EXPECT_EQ(dlg.m_strGreen, "Green");
  EXPECT_EQ(dlg.m_strRed, "Red");
  EXPECT_EQ(dlg.m_strYellow, "Yellow");
  // Each name member spells its own name.
  EXPECT_EQ(dlg.m_strLightTank, "Light Tank");
  EXPECT_EQ(dlg.m_strMobileMissile, "Mobile Missile");
  EXPECT_EQ(dlg.m_strGrunts, "Grunts(3)");
  // Each of the 17 positions maps to a pointer to a name member, and the string read through it
  // must equal the unit name at the same position.
  for (int p = 0; p < 17; ++p) EXPECT_EQ(dlg.*CpuprlDLG::UnitNameMember(p), UnitNameAt(p));
  // Position 17 is one past the 17 unit kinds, so there is no member to point at.
  EXPECT_EQ(CpuprlDLG::UnitNameMember(17), nullptr);

  EXPECT_EQ(dlg.m_listUnitKind->GetCurSel(), -1);
  EXPECT_EQ(dlg.m_listArmy->GetCurSel(), -1);
  EXPECT_EQ(dlg.m_listUnits->GetCount(), 0);
  // Every view starts with a single "Empty" row on picture 0, yellow text on black, and the same
  // two columns.
  for (ListView* view : Views()) {
    SCOPED_TRACE(view->Id());
    ASSERT_EQ(view->RowCount(), 1);
    EXPECT_EQ(view->RowText(0), "Empty");
    EXPECT_EQ(view->RowSubText(0), "00 00");
    EXPECT_EQ(view->RowImage(0), 0);
    EXPECT_TRUE(view->RowShowsPicture(0));
    EXPECT_TRUE(view->SelectedRows().empty());
    EXPECT_EQ(view->BkColor(), QColor(0, 0, 0));
    EXPECT_EQ(view->TextBkColor(), QColor(0, 0, 0));
    EXPECT_EQ(view->TextColor(), QColor(250, 250, 0));
    ASSERT_EQ(view->ColumnCount(), 2);
    EXPECT_EQ(view->Column(0).text, "Unit");
    EXPECT_EQ(view->Column(0).width, 100);
    EXPECT_EQ(view->Column(1).text, "X,Y");
    EXPECT_EQ(view->Column(1).width, 61);
    EXPECT_EQ(view->Column(1).align, platform::ColumnAlign::Center);
  }
  // Icon mode draws the large pictures and report mode the small ones; the picture test relies on
  // this.
  EXPECT_EQ(dlg.m_listView->ViewMode(), ListView::Mode::Icon);
  EXPECT_EQ(dlg.m_listLoaded->ViewMode(), ListView::Mode::Report);
  EXPECT_EQ(dlg.m_listOutput->View()->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(dlg.m_listLoaded->View()->selectionMode(), QAbstractItemView::ExtendedSelection);

  EXPECT_EQ(dlg.m_editXY->Text(), "000, 000");
  EXPECT_EQ(dlg.m_editTarget->Text(), "00");
  EXPECT_EQ(dlg.m_editUnitData->Text(), "0000 0000 0000 0000 0000");
  EXPECT_EQ(dlg.m_strScratch, "");
  EXPECT_EQ(dlg.m_strAI, "");
  EXPECT_EQ(dlg.m_strFilePath, "");
  EXPECT_EQ(dlg.m_units[0].m_strCode, "");
  EXPECT_EQ(dlg.m_towers[3].m_strKind, "");
  // Both image lists hold 69 pictures, indexes 0 to 68; the picture test shows that index 69 gets
  // no picture.
  EXPECT_EQ(dlg.m_imgLarge.Count(), 69);
  EXPECT_EQ(dlg.m_imgLarge.Size(), 32);
  EXPECT_EQ(dlg.m_imgSmall.Count(), 69);
  EXPECT_EQ(dlg.m_imgSmall.Size(), 16);

  ASSERT_EQ(dlg.m_wndStatusBar->PaneCount(), 3);
  EXPECT_EQ(dlg.m_wndStatusBar->Id(), 0xE801);
  EXPECT_EQ(dlg.m_wndStatusBar->PaneText(0), "фига себе");
  EXPECT_EQ(dlg.m_wndStatusBar->PaneText(1), "Open File");
  EXPECT_EQ(dlg.m_wndStatusBar->PaneText(2), "\"àãà, àãà\"");
  // The pane text is read as UTF-8. The count of 10 is in characters, not in the larger number of
  // bytes the accented letters need.
  EXPECT_EQ(QString::fromStdString(dlg.m_wndStatusBar->PaneText(2)).size(), 10);
  const QRect bar = dlg.m_wndStatusBar->geometry();
  // The status bar's bottom edge lies on the client area's last pixel row, and the bar spans the
  // area's whole width.
  EXPECT_EQ(bar.bottom(), dlg.ClientArea()->height() - 1);
  EXPECT_EQ(bar.width(), dlg.ClientArea()->width());
  // Panes 1 and 2 must be at least as wide as their text, so nothing is clipped; pane 0 is not
  // measured.
  for (int pane = 1; pane < 3; ++pane) {
    const QLabel* label = dlg.m_wndStatusBar->Pane(pane);
    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()));
  }

  // OK holds the focus and is the default button, which is why Return on it in the later test goes
  // to OK.
  EXPECT_EQ(QApplication::focusWidget(), dlg.Button(MainId::OK));
  EXPECT_TRUE(dlg.Button(MainId::OK)->isDefault());
}

TEST_F(MainDialog, WindowIsFixedStaysOnTopAndHasTheMenuBar) {
  Show();
  EXPECT_EQ(dlg.windowTitle(), "CPUPLR  .DAT //Start Group");
  EXPECT_EQ(dlg.ClientArea()->size(), QSize(596, 327));
  // A minimum equal to the maximum means the window cannot be resized.
  EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
  const Qt::WindowFlags flags = dlg.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

  ASSERT_NE(dlg.MenuBar(), nullptr);
  EXPECT_FALSE(dlg.MenuBar()->isNativeMenuBar());
  // The client area begins right below the menu bar, so the control rectangles are measured from
  // there.
  EXPECT_EQ(dlg.ClientArea()->y(), dlg.MenuBar()->height());
  struct Item {
    const char* menu;
    const char* text;
    int id;
  };
  const std::vector<Item> items{
      {"File", "Load File", 57601},      {"File", "Save", 57603},
      {"File", "Save As", 32779},        {"File", "Exit", 32776},
      {"Edit", "DeleteAll Output", 106}, {"Edit", "DeleteItem Output", 107},
      {"Tools", "Convert", 32777},       {"Tools", "Right Move Units ", 32780},
      {"Info", "Info Load File", 32778}, {"Help", "About", 32772},
  };
  std::vector<std::string> titles;
  for (QAction* top : dlg.MenuBar()->actions()) titles.push_back(top->text().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "Tools", "Info", "Help"}));
  // Each item must exist, be enabled, read exactly as listed (including any trailing space) and
  // sit in the menu of the given title.
  for (const Item& item : items) {
    SCOPED_TRACE(item.text);
    QAction* action = dlg.MenuAction(item.id);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), item.text);
    EXPECT_TRUE(action->isEnabled());
    auto* menu = qobject_cast<QMenu*>(action->parent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title().toStdString(), item.menu);
  }
  // File: the separator stands before "Exit".
  const QList<QAction*> file = qobject_cast<QMenu*>(dlg.MenuAction(57601)->parent())->actions();
  // The File menu holds Load File, Save, Save As, a separator and Exit, so the separator is at
  // index 3.
  ASSERT_EQ(file.size(), 5);
  EXPECT_TRUE(file[3]->isSeparator());
}

TEST_F(MainDialog, RunTimeListViewsSitAtTheirPixelRectangles) {
  Show();
  EXPECT_EQ(dlg.m_listView->parentWidget(), dlg.ClientArea());
  // QRect built from two corners counts both as inside. Subtracting (1,1) from the far corner
  // makes the width 98 - 12 = 86 and the height 78 - 20 = 58.
  EXPECT_EQ(dlg.m_listView->geometry(), QRect(QPoint(12, 20), QPoint(98, 78) - QPoint(1, 1)));
  EXPECT_EQ(dlg.m_listLoaded->geometry(), QRect(QPoint(12, 88), QPoint(174, 260) - QPoint(1, 1)));
  EXPECT_EQ(dlg.m_listView->Id(), 101);
  EXPECT_EQ(dlg.m_listLoaded->Id(), 102);
  // No tab stop: Tab never lands on them.
  EXPECT_EQ(dlg.m_listView->focusPolicy() & Qt::TabFocus, 0);
  EXPECT_EQ(dlg.m_listLoaded->View()->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(MainDialog, TabWalksTheTabStopsInTemplateOrder) {
  Show();
  std::vector<int> walked;
  // Twelve presses: eleven distinct tab stops, and the twelfth focus shows that Tab wraps back to
  // OK (id 1).
  for (int k = 0; k < 12; ++k) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // A list view takes the focus on its inner view.
    QWidget* control = focus;
    while (control && !control->property("controlId").isValid()) control = control->parentWidget();
    ASSERT_NE(control, nullptr);
    walked.push_back(control->property("controlId").toInt());
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  EXPECT_EQ(walked,
            (std::vector<int>{1, 2, 1030, 1031, 1032, 1034, 1035, 1036, 1038, 1039, 1041, 1}));
}

TEST_F(MainDialog, FieldsTakeOnlyWhatTheirLimitsAllow) {
  struct Case {
    int id;
    const char* start;
    const char* typed;
    const char* expected;
  };
  // Each case types into the field after its starting text with the cursor at the end. For "000,
  // 000" (8 characters) and a limit of 10, only "12" of "123" fits.
  const Case cases[] = {
      {MainId::XY, "", "12345678901", "1234567890"},  // no 11th character
      {MainId::XY, "", "128, 128abc", "128, 128ab"},  // any character, up to 10
      {MainId::XY, "000, 000", "123", "000, 00012"},  // the room left after the text
      {MainId::Target, "", "123", "12"},              // no 3rd character
      {MainId::Target, "", "a1-b 2.", "12"},          // digits only
      {MainId::Target, "", "x", ""},                  //
      {MainId::Target, "255", "7", "255"},            // a longer text set by the program stays
      {MainId::UnitData, "", "0A01 A000 1000 0003 0100 FFFF", "0A01 A000 1000 0003 0100 FFFF"},
  };
  Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " typed " + c.typed);
    auto* field = dlg.ControlAs<platform::EditField>(c.id);
    ASSERT_NE(field, nullptr);
    field->setFocus();
    // keyClicks goes to the widget anyway, but the typing behaviour under test is checked only
    // once the field really has the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 2000));
    field->SetText(c.start);
    // Moves the cursor to the end without selecting, so the typed text appends instead of
    // replacing.
    field->end(false);
    QTest::keyClicks(field, c.typed);
    EXPECT_EQ(field->Text(), c.expected);
  }
  // Shortening an over-long text works, then the limit holds again.
  dlg.m_editTarget->setFocus();
  dlg.m_editTarget->SetText("255");
  dlg.m_editTarget->end(false);
  QTest::keyClick(dlg.m_editTarget, Qt::Key_Backspace);
  QTest::keyClicks(dlg.m_editTarget, "99");
  EXPECT_EQ(dlg.m_editTarget->Text(), "25");
}

// Tab into a field selects its whole text, and what the author types then replaces it, also
// when the field is full: the target field holds "00", its limit.
TEST_F(MainDialog, TypingOverAFieldsSelectedTextReplacesItAtTheLimit) {
  struct Case {
    const char* typed;
    const char* target;
  };
  const Case cases[] = {{"7", "7"}, {"12", "12"}, {"123", "12"}};
  Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dlg.m_strTarget = "00";
    // Pushes m_strTarget = "00" into the field, so the target is full at its limit before it is
    // tabbed into.
    dlg.DoDataExchange();
    QTest::mouseClick(dlg.m_editXY, Qt::LeftButton, {}, dlg.m_editXY->rect().center());
    QTest::keyClick(dlg.m_editXY, Qt::Key_A, Qt::ControlModifier);
    // A coordinate that raises no box, so Tab can leave the XY field; the final check confirms no
    // box came up.
    QTest::keyClicks(dlg.m_editXY, "12, 34");
    QTest::keyClick(dlg.m_editXY, Qt::Key_Tab);
    ASSERT_TRUE(dlg.m_editTarget->hasFocus());
    // Precondition: Tab must have selected the whole "00", or typing would be refused at the limit
    // instead of replacing.
    ASSERT_EQ(dlg.m_editTarget->selectedText(), QStringLiteral("00"));
    QTest::keyClicks(dlg.m_editTarget, c.typed);
    EXPECT_EQ(dlg.m_editTarget->Text(), c.target);
    QTest::keyClick(dlg.m_editTarget, Qt::Key_Tab);
    // Leaving the field by Tab stores its text into m_strTarget, so member and field agree.
    EXPECT_EQ(dlg.m_strTarget, c.target);
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainDialog, TypingIntoTheUnitDataFieldIsDroppedAtTheNextRefresh) {
  Show();
  dlg.m_editUnitData->setFocus();
  dlg.m_editUnitData->selectAll();
  QTest::keyClicks(dlg.m_editUnitData, "FFFF");
  QTest::keyClick(dlg.m_editUnitData, Qt::Key_Tab);
  // The typed text stays on screen but never reaches m_strUnitData, so the next DoDataExchange
  // writes the old member value back over it.
  EXPECT_EQ(dlg.m_editUnitData->Text(), "FFFF");
  EXPECT_EQ(dlg.m_strUnitData, "0000 0000 0000 0000 0000");
  dlg.DoDataExchange();
  EXPECT_EQ(dlg.m_editUnitData->Text(), "0000 0000 0000 0000 0000");
}

TEST_F(MainDialog, RefreshShowsTheMembersAndKeepsSelections) {
  Show();
  dlg.m_listArmy->SetCurSel(2);
  dlg.m_listUnitKind->SetCurSel(5);
  dlg.m_strXY = "10, 20";
  dlg.m_strTarget = "7";
  dlg.m_strUnitData = "0E01 A000 4001 0007 0000";
  // Writes the members into the fields; the army and unit-kind selections set just before must
  // survive this.
  dlg.DoDataExchange();
  EXPECT_EQ(dlg.m_editXY->Text(), "10, 20");
  EXPECT_EQ(dlg.m_editTarget->Text(), "7");
  EXPECT_EQ(dlg.m_editUnitData->Text(), "0E01 A000 4001 0007 0000");
  EXPECT_EQ(dlg.m_listArmy->GetCurSel(), 2);
  EXPECT_EQ(dlg.m_listUnitKind->GetCurSel(), 5);
}

TEST_F(MainDialog, PictureIndexesNameTheirIconsAndNeutralShowsNone) {
  struct Case {
    const char* unit;
    const char* army;
    int index;
    int largeIcon;  // 0: no picture
    int smallIcon;
  };
  // The expected indexes step by 17 per army: APC is 1 for Blue and 18 for Green, and index 0
  // stays free for the placeholder. Neutral indexes (69, 85) lie past the 69 pictures, so they
  // show nothing.
  const Case cases[] = {
      {"APC", "Blue", 1, 231, 271},          {"APC", "Green", 18, 241, 281},
      {"Heavy Tank", "Red", 40, 255, 295},   {"Crane", "Yellow", 68, 318, 315},
      {"Lasers(4)", "Yellow", 60, 228, 201}, {"APC", "Neutral", 69, 0, 0},
      {"Crane", "Neutral", 85, 0, 0},
  };
  Show();
  // Returns the name's position in the table, or -1 when it is absent.
  const auto position = [](auto& table, std::string_view name) {
    for (std::size_t k = 0; k < table.size(); ++k)
      if (table[k].name == name) return static_cast<int>(k);
    return -1;
  };
  // Reads the picture the model hands to column 0 of a row. Both sides are converted to one pixel
  // format, so the comparison covers pixels, not storage format.
  const auto decoration = [](ListView* view, int row) {
    const QVariant v = view->View()->model()->index(row, 0).data(Qt::DecorationRole);
    return v.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  };
  const auto image = [](const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.army) + " " + c.unit);
    const int index =
        UnitImageIndex(position(UnitCodeTable, c.unit), position(ArmyCodeTable, c.army));
    EXPECT_EQ(index, c.index);
    const int outputRow = dlg.m_listOutput->InsertRow(0, c.unit, index);
    const int previewRow = dlg.m_listView->InsertRow(0, c.unit, index);
    // An index past the image lists must leave the row without any picture in both views; the icon
    // checks do not apply.
    if (c.largeIcon == 0) {
      EXPECT_FALSE(dlg.m_listOutput->RowShowsPicture(outputRow));
      EXPECT_FALSE(dlg.m_listView->RowShowsPicture(previewRow));
      continue;
    }
    EXPECT_EQ(IconIdsOfImage(index).large, c.largeIcon);
    EXPECT_EQ(IconIdsOfImage(index).small, c.smallIcon);
    // Report views draw the small list, icon view the large one.
    EXPECT_EQ(decoration(dlg.m_listOutput, outputRow), image(platform::IconPixmap(c.smallIcon)));
    EXPECT_EQ(decoration(dlg.m_listView, previewRow), image(platform::IconPixmap(c.largeIcon)));
    EXPECT_EQ(image(dlg.m_imgLarge.At(index)), image(platform::IconPixmap(c.largeIcon)));
  }
  // Index 0 is the placeholder; below 0 nothing.
  EXPECT_EQ(image(dlg.m_imgSmall.At(0)), image(platform::IconPixmap(kPlaceholderIconSmall)));
  // A negative index also leaves the row without a picture.
  const int none = dlg.m_listOutput->InsertRow(0, "x", -1);
  EXPECT_FALSE(dlg.m_listOutput->RowShowsPicture(none));
}

// ---------------------------------------------------------------- ending and not ending

struct EndCase {
  // The name labels the instantiated test; act drives the dialog once it runs modally.
  const char* name;
  std::function<void(CpuprlDLG*)> act;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// Each EndCase runs as its own test and reuses the fixture's dialog and presenter.
class MainDialogEnds : public MainDialog, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MainDialogEnds, WithoutAQuestion) {
  // Real boxes: one that came up would take the focus, and with it the click that was to end
  // the dialog.
  test::RealBoxes real;
  // WhenModal runs the callback once the dialog's modal loop is running, so the action hits a
  // live, focused window.
  test::WhenModal<CpuprlDLG>([](CpuprlDLG* d) {
    GetParam().act(d);
    // Watchdog: if the action did not end the dialog within 3 s, the test fails and the dialog is
    // closed as Accepted. The result check then fails too, instead of the test hanging.
    QTimer::singleShot(3000, d, [d] {
      if (!d->isVisible()) return;
      ADD_FAILURE() << "the dialog is still open";
      d->done(QDialog::Accepted);
    });
  });
  const int result = dlg.DoModal();
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_FALSE(dlg.isVisible());
  // No real box appeared on any way out, including those leaving a refused field text behind.
  EXPECT_TRUE(real.seen.empty());
}

// Types into a field as the author does, and stays in it; then act.
std::function<void(CpuprlDLG*)> TypedThen(int fieldId, const char* text,
                                          std::function<void(CpuprlDLG*)> act) {
  // Captures by value because the returned function runs later, inside the modal loop, after this
  // call has returned.
  return [=](CpuprlDLG* d) {
    auto* field = d->ControlAs<platform::EditField>(fieldId);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Select-all then Delete empties the field, so the given text is its whole content.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QString::fromUtf8(text));
    // The focus must still be in the field, so the following act starts from the field holding its
    // typed text.
    ASSERT_TRUE(field->hasFocus());
    act(d);
  };
}
void ClickCancel(CpuprlDLG* d) { QTest::mouseClick(d->Button(2), Qt::LeftButton); }
void CloseBox(CpuprlDLG* d) { d->close(); }

// The last argument names each test after its case, in place of a numeric suffix.
INSTANTIATE_TEST_SUITE_P(
    CancelRoads, MainDialogEnds,
    ::testing::Values(
        EndCase{"EscapeOnOK", [](CpuprlDLG* d) { QTest::keyClick(d->Button(1), Qt::Key_Escape); }},
        EndCase{"EscapeInAList",
                [](CpuprlDLG* d) {
                  d->m_listUnits->setFocus();
                  QTest::keyClick(d->m_listUnits, Qt::Key_Escape);
                }},
        EndCase{"CancelButton",
                [](CpuprlDLG* d) { QTest::mouseClick(d->Button(2), Qt::LeftButton); }},
        EndCase{"SpaceOnCancel",
                [](CpuprlDLG* d) {
                  d->Button(2)->setFocus();
                  QTest::keyClick(d->Button(2), Qt::Key_Space);
                }},
        EndCase{"CloseBox", CloseBox},
        // A refused text in a field stands in the way of none of them.
        EndCase{"CancelFromXY0_5", TypedThen(MainId::XY, "0, 5", ClickCancel)},
        EndCase{"CancelFromXY129_5", TypedThen(MainId::XY, "129, 5", ClickCancel)},
        EndCase{"CancelFromXY5_0", TypedThen(MainId::XY, "5, 0", ClickCancel)},
        EndCase{"CancelFromTarget99", TypedThen(MainId::Target, "99", ClickCancel)},
        EndCase{"CloseBoxFromXY0_5", TypedThen(MainId::XY, "0, 5", CloseBox)},
        EndCase{"EscapeFromXY0_5",
                TypedThen(MainId::XY, "0, 5",
                          [](CpuprlDLG* d) { QTest::keyClick(d->m_editXY, Qt::Key_Escape); })}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// With every box answered No (see SetUp), none of these keys or clicks may end the dialog.
TEST_F(MainDialog, OkAndEnterLeaveItOpen) {
  bool checked = false;
  test::WhenModal<CpuprlDLG>([&](CpuprlDLG* d) {
    QTest::keyClick(d->Button(1), Qt::Key_Return);
    QTest::mouseClick(d->Button(1), Qt::LeftButton);
    d->m_editUnitData->setFocus();
    QTest::keyClick(d->m_editUnitData, Qt::Key_Enter);
    d->m_listUnitKind->setFocus();
    QTest::keyClick(d->m_listUnitKind, Qt::Key_Return);
    QTest::keyClick(d->Button(1), Qt::Key_F1);  // no help
    // Recorded before reject(), while the dialog is still the active modal widget.
    checked = d->isVisible() && QApplication::activeModalWidget() == d;
    // Ends the modal loop, so DoModal returns Rejected.
    d->reject();
  });
  EXPECT_EQ(dlg.DoModal(), QDialog::Rejected);
  EXPECT_TRUE(checked);
}

// InitInstance must run the dialog modally with no parent, return false once it ends, and leave no
// modal widget behind.
TEST(Application, RunsTheMainDialogWithoutParentAndEndsWithIt) {
  test::RecordingPresenter boxes;
  bool seen = false;
  test::WhenModal<CpuprlDLG>([&](CpuprlDLG* d) {
    seen = true;
    EXPECT_EQ(d->parentWidget(), nullptr);
    // Escape on whatever holds the focus ends the dialog, which lets InitInstance return.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_FALSE(theApp.InitInstance());
  EXPECT_TRUE(seen);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// ---------------------------------------------------------------- doing nothing

// Chooses a menu item as a user does: click the menu's title, then the item.
void ChooseMenuItem(CpuprlDLG& dlg, int commandId) {
  // Goes through the real menu bar and popup, so the same triggering path a user takes is
  // exercised.
  QAction* action = dlg.MenuAction(commandId);
  ASSERT_NE(action, nullptr);
  auto* menu = qobject_cast<QMenu*>(action->parent());
  QMenuBar* bar = dlg.MenuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  // The item can be clicked only once its menu is the open popup.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu; }, 2000));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  // The menu closes when the item fires, so waiting for that lets the action run before the state
  // is compared.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
}

struct NothingCase {
  const char* name;
  std::function<void(CpuprlDLG&)> act;
};

TEST_F(MainDialog, ItemsWithoutHandlersChangeNothing) {
  // Each call makes a case action that picks the given command through the menus.
  const auto menuItem = [](int id) { return [id](CpuprlDLG& d) { ChooseMenuItem(d, id); }; };
  const NothingCase cases[] = {
      {"Exit", menuItem(MainCommand::Exit)},
      {"Save", menuItem(MainCommand::Save)},
      {"Save As", menuItem(MainCommand::SaveAs)},
      {"DeleteItem Output", menuItem(MainCommand::DeleteItemOutput)},
      {"Convert", menuItem(MainCommand::Convert)},
      {"Right Move Units ", menuItem(MainCommand::RightMoveUnits)},
      {"Info Load File", menuItem(MainCommand::InfoLoadFile)},
      {"Option", [](CpuprlDLG& d) { QTest::mouseClick(d.Button(MainId::Option), Qt::LeftButton); }},
      {"F1", [](CpuprlDLG& d) { QTest::keyClick(&d, Qt::Key_F1); }},
  };
  Show();
  // Something to lose: a selection, a line, fields with their own text.
  dlg.m_listArmy->SetCurSel(1);
  dlg.m_listUnits->AddString("0A01 A000 1000 0003 0100");
  dlg.m_listUnits->SetCurSel(0);
  dlg.m_strXY = "10, 1";
  dlg.m_strFilePath = "/tmp/CPUPLR01.DAT";
  dlg.DoDataExchange();
  dlg.m_listOutput->SelectRow(0);
  // Snapshot of the dialog's visible and member state, compared after each case.
  const std::vector<std::string> before = test::MainDialogState(dlg);
  for (const NothingCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(dlg);
    // Delivers queued events, so any delayed effect of the action lands before the comparison.
    QApplication::processEvents();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(test::MainDialogState(dlg), before);
  }
  // None of the cases asked anything through a box.
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace vrax
