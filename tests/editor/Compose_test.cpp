// Composing units in the main dialog through real input: the two lists, the two fields with
// their refusals, the preview, "=Select=>" with its limit, and loading an Output row back.
#include <QClipboard>
#include <QSignalSpy>

#include "codes/MessageProg.h"
#include "support/MainDialogDriver.h"

namespace vrax {
namespace {

using test::MainDialogTest;

class Compose : public MainDialogTest {
 protected:
  std::string PreviewText() const { return dlg->m_listView->RowText(0); }
  int PreviewImage() const { return dlg->m_listView->RowImage(0); }
  bool Showed(FixedMessage id) const {
    for (const auto& b : boxes.boxes)
      if (b.text == FixedMessageBox(id).text && b.caption == FixedMessageBox(id).caption)
        return true;
    return false;
  }
};

TEST_F(Compose, KindColourTargetAndPositionMakeLineRowAndPreview) {
  ClickLine(dlg->m_listUnitKind, 3);  // Gun
  // One list chosen is not enough for the preview.
  EXPECT_EQ(PreviewText(), "Empty");
  ClickLine(dlg->m_listArmy, 2);  // Red
  EXPECT_EQ(PreviewText(), "Gun");
  EXPECT_EQ(PreviewImage(), 38);
  EXPECT_EQ(dlg->m_listView->RowSubText(0), "000, 000");
  EXPECT_EQ(dlg->m_editUnitData->Text(), "0001 0000 0000 0000 0000");

  TypeInto(dlg->m_editTarget, "12");
  Leave(dlg->m_editTarget);
  TypeInto(dlg->m_editTarget, "5");
  Leave(dlg->m_editTarget);
  EXPECT_EQ(dlg->m_editTarget->Text(), "5");
  TypeInto(dlg->m_editXY, "10, 20");
  Leave(dlg->m_editXY);
  EXPECT_EQ(dlg->m_listView->RowSubText(0), "10, 20");
  EXPECT_EQ(dlg->m_editUnitData->Text(), "0001 A000 4001 0005 0000");

  ClickButton(MainId::Select);
  EXPECT_TRUE(boxes.boxes.empty());
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0], "0001 A000 4001 0005 0000");
  EXPECT_EQ(Rows(), (std::vector<ListRow>{{"Gun", "10, 20", 38}}));
  EXPECT_TRUE(dlg->m_listOutput->RowShowsPicture(0));
  EXPECT_EQ(dlg->m_listOutput->SelectedRow(), -1);
  EXPECT_EQ(dlg->m_listUnits->GetCurSel(), -1);

  // The next unit starts from this one and goes on top.
  ClickLine(dlg->m_listUnitKind, 6);  // Howitzer
  ClickButton(MainId::Select);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"0E01 A000 4001 0005 0000", "0001 A000 4001 0005 0000"}));
  EXPECT_EQ(Rows()[0], (ListRow{"Howitzer", "10, 20", 41}));
}

// A Ctrl+click on the chosen kind or colour keeps it, so the row added next matches its line.
TEST_F(Compose, CtrlClickKeepsTheChoiceAndTheRowMatchesItsLine) {
  ClickLine(dlg->m_listUnitKind, 3);  // Gun
  ClickLine(dlg->m_listArmy, 2);      // Red
  ClickLine(dlg->m_listUnitKind, 3, Qt::ControlModifier);
  ClickLine(dlg->m_listArmy, 2, Qt::ControlModifier);
  EXPECT_EQ(dlg->m_listUnitKind->GetCurSel(), 3);
  EXPECT_EQ(dlg->m_listArmy->GetCurSel(), 2);
  ClickButton(MainId::Select);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0001 0000 0000 0000 0000"}));
  EXPECT_EQ(Rows(), (std::vector<ListRow>{{"Gun", "000, 000", 38}}));
}

TEST_F(Compose, SelectWhileAFieldHasTheFocusAppliesTheFieldFirst) {
  ClickLine(dlg->m_listUnitKind, 9);
  ClickLine(dlg->m_listArmy, 0);
  TypeInto(dlg->m_editXY, "100, 20");
  ClickButton(MainId::Select);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0], "0701 4006 4001 0000 0100");
  EXPECT_EQ(Rows()[0], (ListRow{"Light Tank", "100, 20", 10}));
}

TEST_F(Compose, SelectBeforeAnythingIsChosenAddsTheDefaultLine) {
  ClickButton(MainId::Select);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0000 0000 0000 0000 0000"}));
  ASSERT_EQ(Rows().size(), 1u);  // the placeholder went first
  EXPECT_EQ(Rows()[0].text, "");
  EXPECT_EQ(Rows()[0].xy, "000, 000");
  EXPECT_FALSE(dlg->m_listOutput->RowShowsPicture(0));
  EXPECT_EQ(PreviewText(), "Empty");
}

TEST_F(Compose, RefusedPositionsShowTheirBoxAndKeepTheLine) {
  struct Case {
    const char* text;
    FixedMessage box;
  };
  const Case cases[] = {{"0, 5", FixedMessage::MsgOverX128},
                        {"129, 5", FixedMessage::MsgOverX128},
                        {"5, 0", FixedMessage::MsgOverY128},
                        {"5,7", FixedMessage::MsgOverY128}};
  ClickLine(dlg->m_listUnitKind, 3);
  ClickLine(dlg->m_listArmy, 0);
  TypeInto(dlg->m_editXY, "7, 9");
  Leave(dlg->m_editXY);
  const std::string line = dlg->m_strUnitData;
  for (const auto& c : cases) {
    boxes.boxes.clear();
    TypeInto(dlg->m_editXY, c.text);
    Leave(dlg->m_editXY);
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.text;
    EXPECT_TRUE(Showed(c.box)) << c.text;
    EXPECT_EQ(dlg->m_strUnitData, line) << c.text;
    EXPECT_EQ(dlg->m_strXY, c.text);
    EXPECT_EQ(dlg->m_editXY->Text(), c.text);
  }
  // The refused text stands in the next row while its line keeps the previous position.
  ClickButton(MainId::Select);
  EXPECT_EQ(Rows()[0].xy, "5,7");
  EXPECT_EQ(Lines()[0], line);
}

TEST_F(Compose, TargetRefusalKeepsTheTypedTextAndAnEmptiedFieldTheLastTarget) {
  TypeInto(dlg->m_editTarget, "7");
  Leave(dlg->m_editTarget);
  TypeInto(dlg->m_editTarget, "16");
  Leave(dlg->m_editTarget);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(Showed(FixedMessage::MsgBadTarget));
  EXPECT_EQ(dlg->m_editTarget->Text(), "16");
  EXPECT_EQ(dlg->m_strUnitData, "0000 0000 0000 0007 0000");

  // Emptied: the last target text ("16", refused again) is applied once more.
  boxes.boxes.clear();
  TypeInto(dlg->m_editTarget, "3");
  Leave(dlg->m_editTarget);
  TypeInto(dlg->m_editTarget, "");
  Leave(dlg->m_editTarget);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(dlg->m_editTarget->Text(), "3");
  EXPECT_EQ(dlg->m_strUnitData, "0000 0000 0000 0003 0000");

  // An emptied position field changes nothing until the next refresh shows it again.
  TypeInto(dlg->m_editXY, "4, 4");
  Leave(dlg->m_editXY);
  TypeInto(dlg->m_editXY, "");
  Leave(dlg->m_editXY);
  EXPECT_EQ(dlg->m_strXY, "4, 4");
  EXPECT_EQ(dlg->m_strUnitData, "0000 4000 4000 0003 0000");
  ClickButton(MainId::Select);
  EXPECT_EQ(dlg->m_editXY->Text(), "4, 4");
}

TEST_F(Compose, TheBoxOfOneFieldRaisesNoBoxForTheOtherField) {
  // The real box takes the focus away from the field the author has just clicked.
  QWidget boxWindow;
  boxes.onBox = [&](const MessageBoxSpec&) {
    boxWindow.show();
    boxWindow.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&boxWindow));
    boxWindow.hide();
  };
  TypeInto(dlg->m_editTarget, "99");
  QTest::mouseClick(dlg->m_editXY, Qt::LeftButton, {}, dlg->m_editXY->rect().center());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(Showed(FixedMessage::MsgBadTarget));
}

// Enter presses OK, which saves, and Save first asks for a file. That box, a real one, takes
// the focus from the field; the author has not left the field, so a refused text in it shows
// nothing then, and its refusal comes when the author does leave it.
TEST_F(Compose, EnterInAFieldWithARefusedTextShowsSavesBoxOnly) {
  const struct {
    platform::EditField* field;
    const char* text;
    const char* refusal;
  } cases[] = {
      {dlg->m_editXY, "0, 5", "To excess"},
      {dlg->m_editXY, "129, 5", "To excess"},
      {dlg->m_editXY, "5, 0", "To excess"},
      {dlg->m_editTarget, "99", "\"Targem\" unfeasible!"},
  };
  const test::RealBoxes::Seen askLoadFile{"Vrax_Tools",
                                          "The file CPU is not loaded!\nYou want to load a file?"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    test::RealBoxes real;
    TypeInto(c.field, c.text);
    QTest::keyClick(c.field, Qt::Key_Return);
    EXPECT_EQ(real.seen, std::vector<test::RealBoxes::Seen>{askLoadFile});
    TakeTheKeyboardBack();
    ASSERT_TRUE(c.field->hasFocus());
    real.seen.clear();
    Leave(c.field);
    EXPECT_EQ(real.Captions(), std::vector<std::string>{c.refusal});
  }
}

// The author opens a field's context menu to paste a position over the refused one: the focus
// goes to the popup and comes back, which is no leaving of the field.
TEST_F(Compose, TheContextMenuOfAFieldRunsNoCheck) {
  QApplication::clipboard()->setText(QStringLiteral("7, 9"));
  if (QApplication::clipboard()->text() != QStringLiteral("7, 9"))
    GTEST_SKIP() << "no clipboard on this platform";
  ClickLine(dlg->m_listUnitKind, 3);
  ClickLine(dlg->m_listArmy, 0);
  TypeInto(dlg->m_editXY, "0, 5");
  QTest::keyClick(dlg->m_editXY, Qt::Key_A, Qt::ControlModifier);
  bool pasted = false;
  // The menu's own Paste item, known by its key.
  test::WhenPopup([&](QMenu* menu) {
    test::LetThePopupSettle(menu);
    for (QAction* action : menu->actions()) {
      if (!action->text().endsWith(QKeySequence(QKeySequence::Paste).toString())) continue;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      pasted = true;
    }
    if (menu->isVisible()) menu->close();
  });
  const QPoint at = dlg->m_editXY->mapTo(dlg.get(), dlg->m_editXY->rect().center());
  QTest::mouseClick(dlg->windowHandle(), Qt::RightButton, {}, at);
  ASSERT_TRUE(QTest::qWaitFor([&] { return pasted; }, 5000));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(dlg->m_editXY->Text(), "7, 9");
  TakeTheKeyboardBack();
  ASSERT_TRUE(dlg->m_editXY->hasFocus());
  Leave(dlg->m_editXY);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(dlg->m_strXY, "7, 9");
  EXPECT_EQ(PreviewText(), "Gun");
  EXPECT_EQ(dlg->m_listView->RowSubText(0), "7, 9");
}

TEST_F(Compose, TheTwentySeventhUnitBringsTheLimitBox) {
  for (int n = 0; n < 25; ++n) ClickButton(MainId::Select);
  ASSERT_EQ(Lines().size(), 25u);
  ClickButton(MainId::Select);
  EXPECT_EQ(Lines().size(), 26u);
  EXPECT_TRUE(boxes.boxes.empty());
  ClickButton(MainId::Select);
  EXPECT_EQ(Lines().size(), 26u);
  EXPECT_EQ(Rows().size(), 26u);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  const MessageBoxSpec& box = boxes.boxes[0];
  EXPECT_EQ(box.text, "Превышено максимальное количество юнитов на карте!");
  EXPECT_EQ(box.caption, "");
  EXPECT_EQ(box.icon, BoxIcon::None);
  EXPECT_EQ(box.buttons, BoxButtons::Ok);
  EXPECT_EQ(box.owner, static_cast<OwnerWindow>(dlg.get()));
  EXPECT_FALSE(box.systemModal);
}

class LoadBack : public Compose {
 protected:
  void SetUp() override {
    Compose::SetUp();
    ShowLoadedUnits({{"0801", "1000", "1000", "0000", "0100"},    // GunMissile, Blue
                     {"0001", "A000", "4001", "001A", "0000"},    // Gun, Red, target 1A
                     {"1001", "2000", "2000", "0000", "0400"}});  // Crane, Neutral
    RightClick(dlg->m_listLoaded, 0, kCmdMoveAll);
    ASSERT_EQ(Lines().size(), 3u);
  }
};

TEST_F(LoadBack, AClickLoadsTheRowIntoListsFieldsAndPreview) {
  QSignalSpy kindChanges(dlg->m_listUnitKind, &platform::ListBox::SelChangedByUser);
  QSignalSpy armyChanges(dlg->m_listArmy, &platform::ListBox::SelChangedByUser);
  ClickRow(dlg->m_listOutput, 1);
  EXPECT_EQ(dlg->m_listUnitKind->GetCurSel(), 3);  // "Gun", not "GunMissile"
  EXPECT_EQ(dlg->m_listArmy->GetCurSel(), 2);
  EXPECT_EQ(dlg->m_listUnits->GetCurSel(), 1);
  EXPECT_EQ(dlg->m_editUnitData->Text(), "0001 A000 4001 001A 0000");
  EXPECT_EQ(dlg->m_editTarget->Text(), "26");
  EXPECT_EQ(dlg->m_editXY->Text(), "10, 20");
  EXPECT_EQ(PreviewText(), "Gun");
  EXPECT_EQ(PreviewImage(), 38);
  // The program's selections are not the author's: no selection handler ran.
  EXPECT_EQ(kindChanges.count(), 0);
  EXPECT_EQ(armyChanges.count(), 0);

  // 26 does not fit in a target byte's one digit: leaving the field unchanged refuses it.
  QTest::mouseClick(dlg->m_editTarget, Qt::LeftButton, {}, dlg->m_editTarget->rect().center());
  Leave(dlg->m_editTarget);
  EXPECT_TRUE(Showed(FixedMessage::MsgBadTarget));
  EXPECT_EQ(dlg->m_strUnitData, "0001 A000 4001 001A 0000");
}

TEST_F(LoadBack, ANeutralUnitLeavesTheArmySelection) {
  ClickLine(dlg->m_listArmy, 1);  // Green, the author's choice
  ClickRow(dlg->m_listOutput, 2);
  EXPECT_EQ(dlg->m_listArmy->GetCurSel(), 1);
  EXPECT_EQ(dlg->m_listUnitKind->GetCurSel(), 16);
  EXPECT_EQ(PreviewText(), "Crane");
  EXPECT_EQ(PreviewImage(), 0);  // Crane's row - 16: the placeholder picture
  EXPECT_EQ(dlg->m_strUnitData, "1001 2000 2000 0000 0400");

  // Clicking the colour that is still highlighted chooses it for this unit.
  ClickLine(dlg->m_listArmy, 1);
  EXPECT_EQ(dlg->m_strUnitData, "1001 2000 2000 0000 0200");
  EXPECT_EQ(PreviewImage(), UnitImageIndex(16, 1));
}

// An army code that is in no table, loaded back, leaves no colour chosen; the unit kind is the
// line's, and neither the preview nor the next row shows a picture.
TEST_F(LoadBack, AnArmyCodeInNoTableLeavesNoColourChosen) {
  dlg->m_listOutput->InsertRow(3, "Howitzer", kNoPicture);
  dlg->m_listOutput->SetSubText(3, "3, 3");
  dlg->m_listUnits->AddString("0E01 3000 3000 0002 0500");
  ClickLine(dlg->m_listArmy, 1);  // Green, the author's choice
  QSignalSpy armyChanges(dlg->m_listArmy, &platform::ListBox::SelChangedByUser);
  ClickRow(dlg->m_listOutput, 3);
  EXPECT_EQ(dlg->m_strUnitData, "0E01 3000 3000 0002 0500");
  EXPECT_EQ(dlg->m_listUnitKind->GetCurSel(), 6);
  EXPECT_EQ(dlg->m_listArmy->GetCurSel(), -1);
  EXPECT_EQ(armyChanges.count(), 0);
  EXPECT_EQ(PreviewText(), "Howitzer");
  EXPECT_EQ(PreviewImage(), kNoPicture);

  ClickButton(MainId::Select);
  ASSERT_EQ(Lines().size(), 5u);
  EXPECT_EQ(Lines()[0], "0E01 3000 3000 0002 0500");
  ASSERT_EQ(Rows().size(), 5u);
  EXPECT_EQ(Rows()[0], (ListRow{"Howitzer", "3, 3", kNoPicture}));
}

// "=Select=>" selects neither new entry: the row and the line that were selected stay selected
// as they move down.
TEST_F(LoadBack, SelectLeavesTheSelectionOnTheRowAndLineItHad) {
  ClickRow(dlg->m_listOutput, 1);
  ASSERT_EQ(dlg->m_listOutput->SelectedRow(), 1);
  ASSERT_EQ(dlg->m_listUnits->GetCurSel(), 1);
  ClickButton(MainId::Select);
  ASSERT_EQ(Lines().size(), 4u);
  EXPECT_EQ(Lines()[0], "0001 A000 4001 001A 0000");
  EXPECT_EQ(Rows()[0], (ListRow{"Gun", "10, 20", 38}));
  EXPECT_EQ(dlg->m_listOutput->SelectedRows(), std::vector<int>{2});
  EXPECT_EQ(dlg->m_listUnits->GetCurSel(), 2);
}

// Each click on an Output row, left or right, replaces the preview's one row.
TEST_F(LoadBack, ClicksReplaceThePreviewsOneRow) {
  struct Case {
    int row;
    bool right;
    const char* text;
  };
  const Case cases[] = {{0, false, "GunMissile"},
                        {1, false, "Gun"},
                        {1, false, "Gun"},
                        {2, true, "Crane"},
                        {0, true, "GunMissile"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    if (c.right)
      RightClick(dlg->m_listOutput, c.row, 0);
    else
      ClickRow(dlg->m_listOutput, c.row);
    EXPECT_EQ(dlg->m_listView->RowCount(), 1);
    EXPECT_EQ(PreviewText(), c.text);
  }
}

TEST_F(LoadBack, ARowWithoutUnitKindLoadsItsOwnLine) {
  // A tower row as the hand-over adds it: its text names a corner and a gun kind.
  dlg->m_listOutput->InsertRow(3, "LT-Howitzer", 7);
  dlg->m_listOutput->SetSubText(3, "5, 26");
  dlg->m_listUnits->AddString("0E01 5000 A001 0001 0100");
  ClickRow(dlg->m_listOutput, 3);
  EXPECT_EQ(dlg->m_listUnits->GetCurSel(), 3);
  EXPECT_EQ(dlg->m_listUnitKind->GetCurSel(), 6);
  EXPECT_EQ(dlg->m_listArmy->GetCurSel(), 0);
  EXPECT_EQ(dlg->m_editXY->Text(), "5, 26");
  EXPECT_EQ(dlg->m_editTarget->Text(), "1");
  EXPECT_EQ(PreviewText(), "LT-Howitzer");
  EXPECT_EQ(PreviewImage(), 7);
}

// A unit code that is not in the table, loaded back, leaves no unit kind chosen: the lists, the
// preview and the current line then describe the same unit, and the next "=Select=>" adds a
// row whose name and picture match its line.
TEST_F(Compose, LoadingBackALineWithoutAUnitCodeLeavesNoUnitKindChosen) {
  ClickButton(MainId::Select);        // the default line, which holds no unit code
  ClickLine(dlg->m_listUnitKind, 3);  // Gun
  ASSERT_EQ(dlg->m_strUnitData, "0001 0000 0000 0000 0000");
  QSignalSpy kindChanges(dlg->m_listUnitKind, &platform::ListBox::SelChangedByUser);
  QSignalSpy armyChanges(dlg->m_listArmy, &platform::ListBox::SelChangedByUser);
  ClickRow(dlg->m_listOutput, 0);
  EXPECT_EQ(dlg->m_strUnitData, "0000 0000 0000 0000 0000");
  EXPECT_EQ(dlg->m_listUnitKind->GetCurSel(), -1);
  EXPECT_EQ(dlg->m_listArmy->GetCurSel(), 2);  // the army code 0000 is Red's
  EXPECT_EQ(PreviewText(), "");
  EXPECT_EQ(PreviewImage(), kNoPicture);
  EXPECT_FALSE(dlg->m_listView->RowShowsPicture(0));
  EXPECT_EQ(kindChanges.count(), 0);
  EXPECT_EQ(armyChanges.count(), 0);

  ClickButton(MainId::Select);
  EXPECT_EQ(Lines(), std::vector<std::string>(2, "0000 0000 0000 0000 0000"));
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Rows()[0], (ListRow{"", "0, 0", kNoPicture}));
  EXPECT_FALSE(dlg->m_listOutput->RowShowsPicture(0));
}

// Among lines of the same unit kind the clicked row's own line is the one loaded: the search
// for the code starts at the row's index, not after it.
TEST_F(Compose, AClickAmongEqualUnitCodesLoadsTheRowsOwnLine) {
  MainDialogTest::Compose(3, 0, "1", "1, 1");  // Gun, Blue
  MainDialogTest::Compose(3, 2, "2", "2, 2");  // Gun, Red
  MainDialogTest::Compose(3, 1, "3", "3, 3");  // Gun, Green
  ASSERT_EQ(Lines(),
            (std::vector<std::string>{"0001 3000 3000 0003 0200", "0001 2000 2000 0002 0000",
                                      "0001 1000 1000 0001 0100"}));
  struct Case {
    int row;
    const char* line;
    const char* xy;
    int army;
  };
  const Case cases[] = {{1, "0001 2000 2000 0002 0000", "2, 2", 2},
                        {2, "0001 1000 1000 0001 0100", "1, 1", 0},
                        {0, "0001 3000 3000 0003 0200", "3, 3", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ClickRow(dlg->m_listOutput, c.row);
    EXPECT_EQ(dlg->m_listUnits->GetCurSel(), c.row);
    EXPECT_EQ(dlg->m_strUnitData, c.line);
    EXPECT_EQ(dlg->m_editXY->Text(), c.xy);
    EXPECT_EQ(dlg->m_listArmy->GetCurSel(), c.army);
  }
}

// The operation "=Select=>" adds its row with: the placeholder goes, the row takes the top, and
// the unit lines are not its business.
TEST_F(Compose, AddToOutputPutsTheCompositionsRowOnTop) {
  ClickLine(dlg->m_listUnitKind, 5);  // Heavy Tank
  ClickLine(dlg->m_listArmy, 2);      // Red
  dlg->AddToOutput();
  EXPECT_EQ(Rows(), (std::vector<ListRow>{{"Heavy Tank", "000, 000", 40}}));
  EXPECT_TRUE(Lines().empty());
  dlg->AddToOutput();
  EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(Compose, ClicksOnThePlaceholderOrBelowTheRowsChangeNothing) {
  ClickRow(dlg->m_listOutput, 0);
  ClickRow(dlg->m_listOutput, -1);
  EXPECT_EQ(dlg->m_strUnitData, "0000 0000 0000 0000 0000");
  EXPECT_EQ(dlg->m_editXY->Text(), "000, 000");
  EXPECT_EQ(PreviewText(), "Empty");
  EXPECT_EQ(dlg->m_listUnitKind->GetCurSel(), -1);
}

}  // namespace
}  // namespace vrax
