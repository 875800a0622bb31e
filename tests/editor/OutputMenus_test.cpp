// The context menus of the loaded-units list and the Output list, picked in the real popup on
// real rows, and the menu bar's "DeleteAll Output".
#include <QLineEdit>
#include <QMenuBar>
#include <QPersistentModelIndex>

#include <array>

#include "support/MainDialogDriver.h"

namespace vrax {
namespace {

using test::MainDialogTest;
using test::MenuSeen;

const std::vector<LoadedUnit> kThreeLoaded{
    {"0A01", "A000", "1000", "0003", "0100"},  // Gatling, Blue, 10, 1
    {"0001", "2000", "3000", "0000", "0000"},  // Gun, Red, 2, 3
    {"0E01", "5000", "A001", "0001", "0300"},  // Howitzer, Yellow, 5, 26
};

// Their lines: each slot's five words as they were read.
const std::vector<std::string> kThreeLoadedLines{
    "0A01 A000 1000 0003 0100",
    "0001 2000 3000 0000 0000",
    "0E01 5000 A001 0001 0300",
};

class OutputMenus : public MainDialogTest {
 protected:
  // Four composed units, newest first: rows and lines 0..3 are Crane, Jeep, Gun, Howitzer.
  void ComposeFour() {
    Compose(6, 3, "1", "4, 4");   // Howitzer, Yellow
    Compose(3, 2, "2", "3, 3");   // Gun, Red
    Compose(7, 1, "3", "2, 2");   // Jeep, Green
    Compose(16, 0, "4", "1, 1");  // Crane, Blue
    ASSERT_EQ(Lines().size(), 4u);
    ASSERT_EQ(Rows().size(), 4u);
  }
};

TEST_F(OutputMenus, ItemsAndIdsOfBothMenus) {
  const MenuSeen loaded = RightClick(dlg->m_listLoaded, 0, 0);
  EXPECT_EQ(loaded.texts, (std::vector<std::string>{"Move Unit", "Move All"}));
  EXPECT_EQ(loaded.ids, (std::vector<int>{112, 113}));
  const MenuSeen output = RightClick(dlg->m_listOutput, -1, 0);
  EXPECT_EQ(output.texts, (std::vector<std::string>{"Delete All", "Delete Unit", "Move unit UP",
                                                    "Move unit DOWN"}));
  EXPECT_EQ(output.ids, (std::vector<int>{106, 107, 114, 115}));
}

TEST_F(OutputMenus, AtStartTheLoadedMenuIsGrayedAndClosingItDropsTheOutputPlaceholder) {
  const MenuSeen seen = RightClick(dlg->m_listLoaded, 0, 0);
  EXPECT_EQ(seen.enabled, (std::vector<bool>{false, false}));
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(dlg->m_listLoaded->RowText(0), "Empty");
  EXPECT_EQ(dlg->m_listView->RowText(0), "Empty");
  // The Output menu at start: everything grayed while "Empty" stands there ... and now it has
  // gone, "Delete All" is offered.
  EXPECT_EQ(RightClick(dlg->m_listOutput, -1, 0).enabled,
            (std::vector<bool>{true, false, false, false}));
}

TEST_F(OutputMenus, TheOutputMenuOnThePlaceholderIsAllGrayed) {
  EXPECT_EQ(RightClick(dlg->m_listOutput, 0, 0).enabled,
            (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(OutputMenus, MoveUnitCopiesTheLastSelectedLoadedRow) {
  ShowLoadedUnits(kThreeLoaded);
  ClickRow(dlg->m_listLoaded, 0);
  ClickRow(dlg->m_listLoaded, 2, Qt::ControlModifier);
  // A right press on a selected row keeps the selection of both.
  const MenuSeen seen = RightClick(dlg->m_listLoaded, 0, kCmdMoveUnit);
  EXPECT_EQ(seen.enabled, (std::vector<bool>{true, true}));
  EXPECT_EQ(Rows(), (std::vector<ListRow>{{"Howitzer", "5, 26", 58}}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{kThreeLoadedLines[2]}));
}

TEST_F(OutputMenus, MoveUnitOfALightTank) {
  ShowLoadedUnits({{"0701", "A000", "0001", "0003", "0100"}});
  RightClick(dlg->m_listLoaded, 0, kCmdMoveUnit);
  EXPECT_EQ(Rows(), (std::vector<ListRow>{{"Light Tank", "10, 16", 10}}));
  EXPECT_TRUE(dlg->m_listOutput->RowShowsPicture(0));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0701 A000 0001 0003 0100"}));
}

TEST_F(OutputMenus, MoveAllAppendsBehindWhatIsThereAndAgain) {
  Compose(3, 0, "0", "1, 1");
  Compose(7, 0, "0", "2, 2");
  ShowLoadedUnits(kThreeLoaded);
  RightClick(dlg->m_listLoaded, 1, kCmdMoveAll);
  ASSERT_EQ(Lines().size(), 5u);
  ASSERT_EQ(Rows().size(), 5u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(Lines()[2 + k], kThreeLoadedLines[k]);
    EXPECT_EQ(Rows()[2 + k].text, dlg->m_listLoaded->RowText(static_cast<int>(k)));
    EXPECT_EQ(Rows()[2 + k].xy, dlg->m_listLoaded->RowSubText(static_cast<int>(k)));
  }
  RightClick(dlg->m_listLoaded, -1, kCmdMoveAll);
  ASSERT_EQ(Lines().size(), 8u);
  EXPECT_EQ(Lines()[7], kThreeLoadedLines[2]);
  EXPECT_EQ(Rows().size(), 8u);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(OutputMenus, MoveAllStopsAtTwentySixLinesWithTheLimitBox) {
  for (int n = 0; n < 24; ++n) ClickButton(MainId::Select);
  ShowLoadedUnits(kThreeLoaded);
  RightClick(dlg->m_listLoaded, 0, kCmdMoveAll);
  ASSERT_EQ(Lines().size(), 26u);
  EXPECT_EQ(Rows().size(), 26u);
  EXPECT_EQ(Lines()[25], kThreeLoadedLines[1]);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Превышено максимальное количество юнитов на карте!");
  EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::None);
  EXPECT_EQ(boxes.boxes[0].owner, static_cast<OwnerWindow>(dlg.get()));
  EXPECT_FALSE(boxes.boxes[0].systemModal);
}

TEST_F(OutputMenus, AfterALoadWithoutUnitsMoveAllAddsNothing) {
  ShowLoadedUnits({});
  ClickButton(MainId::Select);
  const MenuSeen seen = RightClick(dlg->m_listLoaded, -1, kCmdMoveAll);
  EXPECT_EQ(seen.enabled, (std::vector<bool>{false, true}));
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(OutputMenus, GrayingOnRealRows) {
  Compose(3, 0, "0", "1, 1");
  EXPECT_EQ(RightClick(dlg->m_listOutput, 0, 0).enabled,
            (std::vector<bool>{true, true, false, false}));
  Compose(7, 0, "0", "2, 2");
  Compose(9, 0, "0", "3, 3");
  EXPECT_EQ(RightClick(dlg->m_listOutput, 0, 0).enabled,
            (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(RightClick(dlg->m_listOutput, 1, 0).enabled,
            (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(RightClick(dlg->m_listOutput, 2, 0).enabled,
            (std::vector<bool>{true, true, true, false}));
}

TEST_F(OutputMenus, ARightClickLoadsTheRowEvenWithoutAPick) {
  ASSERT_NO_FATAL_FAILURE(ComposeFour());
  ClickLine(dlg->m_listUnitKind, 0);
  const MenuSeen seen = RightClick(dlg->m_listOutput, 2, 0);
  // Loaded before the menu shows, not after it has closed.
  EXPECT_EQ(seen.unitDataWhileOpen, "0001 3000 3000 0002 0000");
  EXPECT_EQ(seen.unitLineWhileOpen, 2);
  EXPECT_EQ(dlg->m_listUnitKind->GetCurSel(), 3);
  EXPECT_EQ(dlg->m_listArmy->GetCurSel(), 2);
  EXPECT_EQ(dlg->m_listUnits->GetCurSel(), 2);
  EXPECT_EQ(dlg->m_editXY->Text(), "3, 3");
  EXPECT_EQ(dlg->m_editTarget->Text(), "2");
  EXPECT_EQ(dlg->m_listView->RowText(0), "Gun");
  EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(OutputMenus, ARightClickBelowTheRowsOffersOnlyDeleteAllAndLoadsNothing) {
  ASSERT_NO_FATAL_FAILURE(ComposeFour());
  const std::string line = dlg->m_strUnitData;
  ClickRow(dlg->m_listOutput, 1);
  ClickLine(dlg->m_listArmy, 3);
  const std::string composed = dlg->m_strUnitData;
  const MenuSeen seen = RightClick(dlg->m_listOutput, -1, 0);
  EXPECT_EQ(seen.enabled, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(dlg->m_listOutput->SelectedRow(), -1);
  EXPECT_EQ(dlg->m_strUnitData, composed);
  EXPECT_NE(composed, line);
}

TEST_F(OutputMenus, DeleteAllEmptiesBothListsForGood) {
  ASSERT_NO_FATAL_FAILURE(ComposeFour());
  RightClick(dlg->m_listOutput, 1, kCmdDeleteAll);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(RightClick(dlg->m_listOutput, -1, 0).enabled,
            (std::vector<bool>{true, false, false, false}));
}

TEST_F(OutputMenus, DeleteUnitRemovesRowAndLineAtTheSameIndex) {
  ASSERT_NO_FATAL_FAILURE(ComposeFour());
  const auto rows = Rows();
  const auto lines = Lines();
  RightClick(dlg->m_listOutput, 2, kCmdDeleteUnit);
  EXPECT_EQ(Rows(), (std::vector<ListRow>{rows[0], rows[1], rows[3]}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{lines[0], lines[1], lines[3]}));
}

TEST_F(OutputMenus, MoveUpExchangesRowsAndLinesAndSelectsTheMovedLine) {
  ASSERT_NO_FATAL_FAILURE(ComposeFour());
  const auto rows = Rows();
  const auto lines = Lines();
  RightClick(dlg->m_listOutput, 2, kCmdMoveUp);
  EXPECT_EQ(Rows(), (std::vector<ListRow>{rows[0], rows[2], rows[1], rows[3]}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{lines[0], lines[2], lines[1], lines[3]}));
  EXPECT_EQ(dlg->m_listOutput->SelectedRow(), -1);
  EXPECT_EQ(dlg->m_listUnits->GetCurSel(), 1);
}

TEST_F(OutputMenus, MoveDownSelectsAnEqualLineBelow) {
  Compose(7, 0, "0", "2, 2");  // line 3 after the next three
  Compose(3, 0, "0", "1, 1");
  Compose(7, 0, "0", "2, 2");  // line 1, equal to line 3
  Compose(3, 0, "0", "5, 5");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  ASSERT_EQ(lines[1], lines[3]);
  RightClick(dlg->m_listOutput, 1, kCmdMoveDown);
  ASSERT_EQ(Lines().size(), 4u);
  ASSERT_EQ(Rows().size(), 4u);
  EXPECT_EQ(Lines()[2], lines[1]);
  EXPECT_EQ(Lines()[1], lines[2]);
  EXPECT_EQ(dlg->m_listUnits->GetCurSel(), 3);
  EXPECT_EQ(dlg->m_listOutput->SelectedRow(), -1);
  EXPECT_EQ(Rows()[2], (ListRow{"Jeep", "2, 2", 8}));
}

// Three equal units: after a move no Output row is selected, and the moved line is searched for
// from the line below its new place, wrapping to the top, so the equal line met first is the one
// selected.
TEST_F(OutputMenus, MovingAmongEqualUnitsSelectsTheEqualLineMetFirst) {
  struct Case {
    const char* what;
    int row;
    int command;
    int selectedLine;
  };
  const Case cases[] = {
      {"down from 0: new place 1, search from 2", 0, kCmdMoveDown, 2},
      {"down from 1: new place 2, search wraps to 0", 1, kCmdMoveDown, 0},
      {"up from 2: new place 1, search from 2", 2, kCmdMoveUp, 2},
      {"up from 1: new place 0, search from 1", 1, kCmdMoveUp, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RightClick(dlg->m_listOutput, -1, kCmdDeleteAll);
    for (int n = 0; n < 3; ++n) Compose(7, 1, "2", "5, 6");  // Green Jeep
    ASSERT_EQ(Lines(), std::vector<std::string>(3, "0B01 5000 6000 0002 0200"));
    RightClick(dlg->m_listOutput, c.row, c.command);
    ASSERT_EQ(Lines(), std::vector<std::string>(3, "0B01 5000 6000 0002 0200"));
    EXPECT_EQ(Rows(), std::vector<ListRow>(3, ListRow{"Jeep", "5, 6", 25}));
    EXPECT_EQ(dlg->m_listOutput->SelectedRow(), -1);
    EXPECT_EQ(dlg->m_listUnits->GetCurSel(), c.selectedLine);
  }
}

// "=Select=>" twice with nothing chosen, then "Move unit DOWN": both rows are rebuilt from lines
// that hold no unit code, so neither shows a picture (not the Green Jeep that the arithmetic on
// the unknown code gave).
TEST_F(OutputMenus, MovedRowsWhoseLinesHoldNoUnitCodeShowNoPicture) {
  ClickButton(MainId::Select);
  ClickButton(MainId::Select);
  ASSERT_EQ(Rows().size(), 2u);
  RightClick(dlg->m_listOutput, 0, kCmdMoveDown);
  EXPECT_EQ(Lines(), std::vector<std::string>(2, "0000 0000 0000 0000 0000"));
  ASSERT_EQ(Rows().size(), 2u);
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Rows()[static_cast<std::size_t>(r)], (ListRow{"", "000, 000", kNoPicture}));
    EXPECT_FALSE(dlg->m_listOutput->RowShowsPicture(r));
  }
}

// An edit rewrites the Output list; the keyboard then starts from its top row, not from where a
// click or the edit left it.
TEST_F(OutputMenus, AfterAnEditTheKeyboardStartsFromTheTopRow) {
  struct Case {
    const char* what;
    int row;
    int command;
  };
  const Case cases[] = {
      {"move unit 2 up", 2, kCmdMoveUp},
      {"move unit 2 down", 2, kCmdMoveDown},
      {"delete unit 2", 2, kCmdDeleteUnit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RightClick(dlg->m_listOutput, -1, kCmdDeleteAll);
    ASSERT_NO_FATAL_FAILURE(ComposeFour());
    ClickRow(dlg->m_listOutput, 3);
    RightClick(dlg->m_listOutput, c.row, c.command);
    ASSERT_EQ(dlg->m_listOutput->SelectedRow(), -1);
    QTest::keyClick(dlg->m_listOutput->View(), Qt::Key_Down);
    EXPECT_EQ(dlg->m_listOutput->SelectedRow(), 0);
  }
}

// An edit of one or two units leaves the other rows and lines as they are, the same rows and
// not copies of them: what a user sees of them (their place in the view, anything remembered of
// them) is not rebuilt.
TEST_F(OutputMenus, AnEditLeavesTheRowsAndLinesItDoesNotTouch) {
  struct Case {
    const char* what;
    int row;
    int command;
    // For rows and lines 0..3 before the edit: where each is afterwards, -1 for changed.
    std::array<int, 4> kept;
  };
  const Case cases[] = {
      {"delete unit 2", 2, kCmdDeleteUnit, {0, 1, -1, 2}},
      {"move unit 2 up", 2, kCmdMoveUp, {0, -1, -1, 3}},
      {"move unit 1 down", 1, kCmdMoveDown, {0, -1, -1, 3}},
      {"move unit 0 down", 0, kCmdMoveDown, {-1, -1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RightClick(dlg->m_listOutput, -1, kCmdDeleteAll);
    ASSERT_NO_FATAL_FAILURE(ComposeFour());
    const QAbstractItemModel* model = dlg->m_listOutput->View()->model();
    std::vector<QPersistentModelIndex> rows;
    std::vector<QPersistentModelIndex> lines;
    for (int r = 0; r < 4; ++r) {
      rows.emplace_back(model->index(r, 0));
      lines.emplace_back(dlg->m_listUnits->model()->index(r, 0));
    }
    RightClick(dlg->m_listOutput, c.row, c.command);
    for (int r = 0; r < 4; ++r) {
      const int at = c.kept[static_cast<std::size_t>(r)];
      if (at < 0) continue;
      EXPECT_TRUE(rows[static_cast<std::size_t>(r)].isValid()) << r;
      EXPECT_EQ(rows[static_cast<std::size_t>(r)].row(), at) << r;
      EXPECT_TRUE(lines[static_cast<std::size_t>(r)].isValid()) << r;
      EXPECT_EQ(lines[static_cast<std::size_t>(r)].row(), at) << r;
    }
  }
}

class MenuBar : public OutputMenus {
 protected:
  // Opens Edit in the real menu bar and picks "DeleteAll Output".
  void DeleteAllOutputFromTheMenuBar() {
    QMenuBar* bar = dlg->MenuBar();
    ASSERT_NE(bar, nullptr);
    QAction* edit = nullptr;
    for (QAction* a : bar->actions())
      if (a->text() == QStringLiteral("Edit")) edit = a;
    ASSERT_NE(edit, nullptr);
    bool picked = false;
    test::WhenPopup([&](QMenu* menu) {
      for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("DeleteAll Output")) {
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
          picked = true;
        }
      if (menu->isVisible()) menu->close();
    });
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked && !QApplication::activePopupWidget(); }));
  }
};

TEST_F(MenuBar, DeleteAllOutputKeepsTheLinesAndMoveUnitPairsByIndex) {
  Compose(3, 0, "0", "1, 1");
  Compose(7, 0, "0", "2, 2");
  Compose(9, 0, "0", "3, 3");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_NO_FATAL_FAILURE(DeleteAllOutputFromTheMenuBar());
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Lines(), lines);

  ShowLoadedUnits(kThreeLoaded);
  ClickRow(dlg->m_listLoaded, 1);
  RightClick(dlg->m_listLoaded, 1, kCmdMoveUnit);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0].text, "Gun");
  ASSERT_EQ(Lines().size(), 4u);
  EXPECT_EQ(Lines()[3], kThreeLoadedLines[1]);

  // The menu pairs rows and lines by index alone: row 0 takes line 0 with it.
  RightClick(dlg->m_listOutput, 0, kCmdDeleteUnit);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Lines(), (std::vector<std::string>{lines[1], lines[2], kThreeLoadedLines[1]}));
}

TEST_F(OutputMenus, OutputRowsTakeNoLabelEdits) {
  Compose(3, 0, "0", "1, 1");
  ClickRow(dlg->m_listOutput, 0);
  QTest::keyClick(dlg->m_listOutput->View(), Qt::Key_F2);
  const QPoint at = dlg->m_listOutput->RowRect(0).center();
  QTest::mouseClick(dlg->m_listOutput->Viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(dlg->m_listOutput->Viewport(), Qt::LeftButton, {}, at);
  // Neither F2 nor a double-click opens an editor on the row.
  EXPECT_TRUE(dlg->m_listOutput->View()->findChildren<QLineEdit*>().isEmpty());
  dlg->OnEndlabeleditOutput();
  EXPECT_EQ(Rows(), (std::vector<ListRow>{{"Gun", "1, 1", 4}}));
}

}  // namespace
}  // namespace vrax
