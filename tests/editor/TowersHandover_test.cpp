// "Towers Gun" in the main dialog: a tower group composed in the towers-gun dialog through real
// input joins the Output list and the unit-line list; Cancel adds nothing; the 26-line limit.
#include <QCheckBox>

#include "towers/cpuFORT.h"
#include "platform/EditField.h"
#include "support/MainDialogDriver.h"

namespace vrax {
namespace {

class TowersHandover : public test::MainDialogTest {
 protected:
  // ASSERT inside this void helper only leaves the helper; the control id is printed on failure.
  static void Click(CcpuFORT* towers, int id) {
    QWidget* w = towers->Control(id);
    ASSERT_NE(w, nullptr) << id;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  // Clicks the centre of a row inside the gun list's viewport, where a list takes its mouse input.
  static void ClickGun(CcpuFORT* towers, int row) {
    QTest::mouseClick(towers->m_listGuns->Viewport(), Qt::LeftButton, {},
                      towers->m_listGuns->RowRect(row).center());
  }
  // Presses "Towers Gun" and runs act in the towers-gun dialog once it is up.
  void RunTowersGun(std::function<void(CcpuFORT*)> act) {
    // The flag proves the towers-gun dialog actually came up modally.
    bool opened = false;
    test::WhenModal<CcpuFORT>([&](CcpuFORT* towers) {
      opened = true;
      // The towers-gun dialog is created without a parent widget.
      EXPECT_EQ(towers->parentWidget(), nullptr);
      act(towers);
      // act may already have closed the dialog through Save Select or Cancel. Otherwise it is
      // rejected here so that the modal loop ends and the click below returns.
      if (towers->isVisible()) towers->reject();
    });
    ClickButton(MainId::TowersGun);
    EXPECT_TRUE(opened);
  }
};

// The gun is chosen for RB before LB, yet the rows come out as LT, LB, RB.
TEST_F(TowersHandover, ComposedGroupJoinsBothListsInCornerOrder) {
  RunTowersGun([](CcpuFORT* towers) {
    TypeInto(towers->m_editXY, "10, 20");
    Leave(towers->m_editXY);
    Click(towers, TowersId::GetTowersGun);
    Click(towers, TowersId::Right);  // LT to 11, 20
    Click(towers, TowersId::CheckRB);
    ClickGun(towers, 0);  // Howitzer on LT and RB, blue
    Click(towers, TowersId::Red);
    Click(towers, TowersId::CheckLT);
    Click(towers, TowersId::CheckRB);
    Click(towers, TowersId::CheckLB);
    ClickGun(towers, 2);  // Gun on LB, red
    Click(towers, TowersId::SaveSelect);
  });
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(Rows(), (std::vector<ListRow>{{"LT-Howitzer", "11, 20", 7},
                                          {"LB-Gun", "10, 23", 38},
                                          {"RB-Howitzer", "16, 23", 7}}));
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"0E01 B000 4001 0000 0100", "0001 A000 7001 0000 0000",
                                      "0E01 0001 7001 0000 0100"}));
  // The selection moves to the last unit line added.
  EXPECT_EQ(dlg->m_listUnits->GetCurSel(), 2);
  // After the handover the main dialog keeps the composed corners. A corner with no gun keeps its
  // coordinates but an empty kind, and adds no row.
  EXPECT_EQ(dlg->m_towers[1].m_strArmy, "0000");
  EXPECT_EQ(dlg->m_towers[1].m_nBitmap, 358);
  EXPECT_EQ(dlg->m_towers[2].m_strKind, "");
  EXPECT_EQ(dlg->m_towers[2].m_strCoords, "16, 20");

  // A second group follows the first at the end of both lists.
  RunTowersGun([](CcpuFORT* towers) {
    TypeInto(towers->m_editXY, "1, 1");
    Leave(towers->m_editXY);
    Click(towers, TowersId::GetTowersGun);
    ClickGun(towers, 3);  // Gatling on LT
    Click(towers, TowersId::SaveSelect);
  });
  // The second group is appended after the three rows of the first.
  ASSERT_EQ(Rows().size(), 4u);
  EXPECT_EQ(Rows()[3], (ListRow{"LT-Gatling", "1, 1", 2}));
  EXPECT_EQ(Lines()[3], "0A01 1000 1000 0000 0100");
  EXPECT_EQ(dlg->m_listUnits->GetCurSel(), 3);
}

TEST_F(TowersHandover, CancelAddsNothingAndKeepsTheLastGroup) {
  // Preset so the test can show that a cancelled dialog leaves the main dialog's corners as they
  // were.
  dlg->m_towers[0] = {"LT", 137, 1, "Howitzer", "10, 20", "0100"};
  RunTowersGun([](CcpuFORT* towers) {
    ClickGun(towers, 1);
    TypeInto(towers->m_editXY, "10, 20");
    Leave(towers->m_editXY);
    Click(towers, TowersId::GetTowersGun);
    Click(towers, TowersId::Cancel);
  });
  // Only the placeholder row remains, so nothing was added.
  EXPECT_EQ(Rows(), (std::vector<ListRow>{{"Empty", "00 00", 0}}));
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(dlg->m_towers[0].m_strKind, "Howitzer");
  // Pressing "Get towers gun" inside the cancelled dialog wrote nothing into the main dialog's
  // corners.
  EXPECT_EQ(dlg->m_towers[1].m_strCoords, "");
}

TEST_F(TowersHandover, EqualLineAboveIsTheOneSelected) {
  // Clears all corners, so only the corner set next produces a line.
  dlg->m_towers = {};
  dlg->m_towers[0] = {"LT", 137, 1, "Howitzer", "10, 20", "0100"};
  dlg->AddTowers();
  dlg->AddTowers();
  // The same line added twice is kept twice; duplicates are not merged.
  EXPECT_EQ(Lines(), std::vector<std::string>(2, "0E01 A000 4001 0000 0100"));
  EXPECT_EQ(Rows().size(), 2u);
  // The selection lands on the first equal line above, index 0, not on the newest one.
  EXPECT_EQ(dlg->m_listUnits->GetCurSel(), 0);
}

TEST_F(TowersHandover, ListsNeverPass26Lines) {
  // 25 rows plus the placeholder make 26 rows, while the unit list holds 25 lines.
  for (int i = 0; i < 25; ++i) {
    dlg->m_listOutput->InsertRow(dlg->m_listOutput->RowCount(), "Gun", 4);
    dlg->m_listUnits->AddString("0001 1000 1000 0000 0100");
  }
  dlg->m_towers = {};
  dlg->m_towers[0] = {"LT", 137, 1, "Howitzer", "10, 20", "0100"};
  // Two corners are ready, but only the first still fits under the 26-line limit.
  dlg->m_towers[3] = {"RB", 137, 1, "Howitzer", "16, 23", "0100"};
  dlg->AddTowers();
  ASSERT_EQ(Lines().size(), 26u);
  EXPECT_EQ(Lines()[25], "0E01 A000 4001 0000 0100");
  // The first real row replaces the placeholder, so the row count stays at 26.
  EXPECT_EQ(Rows().size(), 26u);  // the placeholder went first
  EXPECT_EQ(Rows()[25].text, "LT-Howitzer");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // The limit is reported once, in a box owned by the main dialog.
  EXPECT_EQ(boxes.boxes[0].text, "Превышено максимальное количество юнитов на карте!");
  EXPECT_EQ(boxes.boxes[0].owner, static_cast<void*>(dlg.get()));

  // With both lists already full, another call adds nothing and shows the box again.
  dlg->AddTowers();
  EXPECT_EQ(Lines().size(), 26u);
  EXPECT_EQ(boxes.boxes.size(), 2u);
}

}  // namespace
}  // namespace vrax
