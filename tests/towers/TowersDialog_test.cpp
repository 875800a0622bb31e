// The towers-gun dialog driven through real mouse and key events: opening defaults, start
// check, corner computation and moves, gun clicks with their pictures, army switch, closing.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <array>
#include <functional>

#include "towers/cpuFORT.h"
#include "platform/EditField.h"
#include "platform/PictureButton.h"
#include "platform/Resources.h"
#include "res/dialog130.h"
#include "support/GuiTestSupport.h"

namespace vrax {
namespace {

using platform::EditField;

class TowersDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  }

  std::string FieldText(int id) { return dlg.ControlAs<EditField>(id)->Text(); }
  CornerTexts ShownCorners() {
    return {FieldText(TowersId::LT), FieldText(TowersId::LB), FieldText(TowersId::RT),
            FieldText(TowersId::RB)};
  }
  void Click(int id) {
    QWidget* w = dlg.Control(id);
    ASSERT_NE(w, nullptr) << id;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  // Types a start position as the author does: click in, replace the text, leave with Tab.
  void TypeStart(const QString& text) {
    auto* field = dlg.ControlAs<EditField>(TowersId::XY);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
      QTest::keyClick(field, Qt::Key_Delete);
    else
      QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
  }
  void ClickGun(int row) {
    auto* list = dlg.m_listGuns;
    QTest::mouseClick(list->Viewport(), Qt::LeftButton, {}, list->RowRect(row).center());
  }
  // A click on the black band beside the last gun, on no item.
  void ClickEmptyBand() {
    auto* list = dlg.m_listGuns;
    const QRect last = list->RowRect(3);
    QTest::mouseClick(list->Viewport(), Qt::LeftButton, {},
                      QPoint(last.right() + 20, last.center().y()));
  }
  // The 16 x 16 square at a corner's picture position, as shown.
  QImage ShownSquare(QPoint at) {
    return dlg.ClientArea()
        ->grab()
        .toImage()
        .copy(QRect(at, QSize(16, 16)))
        .convertToFormat(QImage::Format_RGB32);
  }
  static QImage BackgroundSquare(QPoint at) {
    return platform::BitmapPixmap(332)
        .toImage()
        .copy(QRect(at, QSize(16, 16)))
        .convertToFormat(QImage::Format_RGB32);
  }
  // The dialog takes the keyboard back from a box that has closed, as a desktop's window
  // manager would do (offscreen leaves no window active).
  void TakeTheKeyboardBack() {
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dlg; }, 2000));
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const auto& box : boxes.boxes) captions.push_back(box.caption);
    return captions;
  }

  test::RecordingPresenter boxes;
  CcpuFORT dlg;
};

TEST_F(TowersDialogTest, OpensWithItsDefaultsOverTheBackground) {
  EXPECT_EQ(FieldText(TowersId::XY), "00, 00");
  EXPECT_EQ(ShownCorners(), (CornerTexts{"0, 0", "0, 0", "0, 0", "0, 0"}));
  EXPECT_TRUE(dlg.m_checkBlue->isChecked());
  EXPECT_FALSE(dlg.m_checkRed->isChecked());
  EXPECT_TRUE(dlg.m_checkLT->isChecked());
  EXPECT_FALSE(dlg.m_checkLB->isChecked() || dlg.m_checkRT->isChecked() ||
               dlg.m_checkRB->isChecked());
  EXPECT_EQ(dlg.m_strArmy, "0100");
  for (const auto& t : dlg.m_towers) {
    EXPECT_EQ(t.m_strPlace + t.m_strKind + t.m_strCoords + t.m_strArmy, "");
  }
  EXPECT_EQ(QApplication::focusWidget(), dlg.m_btnOK);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Towers Gun"));

  // The gun list: rows in the gun table's order with the blue images, in the black band.
  const std::string names[] = {"Howitzer", "GunMissile", "Gun", "Gatling"};
  ASSERT_EQ(dlg.m_listGuns->RowCount(), 4);
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(dlg.m_listGuns->RowText(r), names[r]);
    EXPECT_EQ(dlg.m_listGuns->RowImage(r), 3 - r);
    EXPECT_TRUE(dlg.m_listGuns->RowShowsPicture(r));
  }
  EXPECT_EQ(dlg.m_listGuns->geometry(), QRect(6, 12, 302, 60));
  EXPECT_EQ(dlg.m_listGuns->ViewMode(), platform::ListView::Mode::Icon);
  EXPECT_EQ(dlg.m_listGuns->TextColor(), QColor(250, 250, 0));
  EXPECT_EQ(dlg.m_listGuns->BkColor(), QColor(Qt::black));
  EXPECT_EQ(dlg.m_imgLarge.Count(), 8);
  EXPECT_EQ(dlg.m_imgSmall.Count(), 8);

  // Background first in the stacking order, filling the client; all controls in front.
  QWidget* background = dlg.Control(TowersId::Background);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->geometry(), QRect(0, 0, 350, 352));
  EXPECT_EQ(dlg.ClientArea()->children().indexOf(background), 0);
  for (const auto& c : dlg.Controls()) {
    if (c.widget == background) continue;
    EXPECT_GT(dlg.ClientArea()->children().indexOf(c.widget), 0) << c.tmpl->id;
  }
  // Controls where the template puts them; the picture buttons take their bitmap's size.
  for (const auto& c : dlg.Controls()) {
    if (c.tmpl->kind == platform::ControlKind::OwnerDrawButton) {
      EXPECT_EQ(c.widget->pos(), platform::PixelRect(*c.tmpl).topLeft()) << c.tmpl->id;
      EXPECT_EQ(c.widget->size(), QSize(34, 36)) << c.tmpl->id;
    } else if (c.tmpl->kind == platform::ControlKind::CheckBox) {
      // A check box may grow to the right so that its caption is not cut off.
      const QRect planned = platform::PixelRect(*c.tmpl);
      EXPECT_EQ(c.widget->pos(), planned.topLeft()) << c.tmpl->id;
      EXPECT_EQ(c.widget->height(), planned.height()) << c.tmpl->id;
      EXPECT_GE(c.widget->width(), planned.width()) << c.tmpl->id;
    } else if (c.widget != background) {
      EXPECT_EQ(c.widget->geometry(), platform::PixelRect(*c.tmpl)) << c.tmpl->id;
    }
  }
  // A click on a field sitting over the background reaches the field.
  auto* field = dlg.ControlAs<EditField>(TowersId::XY);
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  EXPECT_EQ(dlg.ClientArea()->childAt(field->geometry().center()), field);
  EXPECT_TRUE(field->hasFocus());
}

TEST_F(TowersDialogTest, PictureButtonsDrawTheirBitmapByState) {
  struct Case {
    platform::PictureButton* button;
    const char* letter;
  };
  for (const Case& c : {Case{dlg.m_btnRight, "R"}, Case{dlg.m_btnLeft, "L"},
                        Case{dlg.m_btnDown, "D"}, Case{dlg.m_btnUp, "T"}}) {
    SCOPED_TRACE(c.letter);
    ASSERT_NE(c.button, nullptr);
    const auto same = [](const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); };
    const std::string letter = c.letter;
    dlg.m_btnOK->setFocus();
    EXPECT_TRUE(same(c.button->CurrentPicture(), platform::NamedBitmap(letter + "U")));
    c.button->setFocus();
    EXPECT_TRUE(same(c.button->CurrentPicture(), platform::NamedBitmap(letter + "F")));
    c.button->setDown(true);
    EXPECT_TRUE(same(c.button->CurrentPicture(), platform::NamedBitmap(letter + "D")));
    c.button->setDown(false);
    c.button->setEnabled(false);
    EXPECT_TRUE(same(c.button->CurrentPicture(), platform::NamedBitmap(letter + "X")));
    c.button->setEnabled(true);
  }
}

TEST_F(TowersDialogTest, StartCheckWarnsWhenTheFieldLosesTheFocus) {
  struct Case {
    QString text;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {"10, 20", {}},
      {"5a, 7", {}},
      {"", {"Is not present"}},
      {"5, -7", {"Is not present"}},
      {" 5, 7", {"Is not present"}},
      {"129, 0", {"To excess"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    boxes.boxes.clear();
    TypeStart(c.text);
    EXPECT_EQ(Captions(), c.captions);
    EXPECT_EQ(dlg.m_strXY, c.text.toStdString());  // every change was read back
    // The check only warns: nothing else changes.
    EXPECT_EQ(ShownCorners(), (CornerTexts{"0, 0", "0, 0", "0, 0", "0, 0"}));
  }
}

TEST_F(TowersDialogTest, CornerComputationRefusesWithItsBoxesAndChangesNothing) {
  struct Case {
    QString start;
    std::string caption;
    bool ownedByDialog;
  };
  const Case cases[] = {
      {"5a, 7", "Block-letter!", true},  {"123, 1", "To excess", true},
      {"1, 126", "To excess", true},     {"129, 0", "To excess", false},
      {"0, 5", "Is not present", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start.toStdString());
    TypeStart(c.start);
    boxes.boxes.clear();
    Click(TowersId::GetTowersGun);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, c.caption);
    EXPECT_EQ(boxes.boxes[0].owner, c.ownedByDialog ? static_cast<void*>(&dlg) : nullptr);
    EXPECT_EQ(ShownCorners(), (CornerTexts{"0, 0", "0, 0", "0, 0", "0, 0"}));
    EXPECT_EQ(dlg.m_towers[0].m_strCoords, "");
  }
}

TEST_F(TowersDialogTest, ComputesCornersAndMovesTheCheckedOnes) {
  TypeStart("10, 20");
  Click(TowersId::GetTowersGun);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(ShownCorners(), (CornerTexts{"10, 20", "10, 23", "16, 20", "16, 23"}));
  EXPECT_EQ(dlg.m_towers[1].m_strCoords, "10, 23");
  EXPECT_EQ(dlg.m_towers[2].m_strCoords, "16, 20");

  Click(TowersId::Right);
  EXPECT_EQ(FieldText(TowersId::LT), "11, 20");
  EXPECT_EQ(dlg.m_strPartLT, "11");
  EXPECT_EQ(dlg.m_strPartRT, "16");
  EXPECT_EQ(dlg.m_towers[0].m_strCoords, "10, 20");  // records follow only at a gun click

  Click(TowersId::CheckRB);
  Click(TowersId::Down);
  Click(TowersId::Up);
  Click(TowersId::Up);
  EXPECT_EQ(ShownCorners(), (CornerTexts{"11, 19", "10, 23", "16, 20", "16, 22"}));
  Click(TowersId::Left);
  EXPECT_EQ(ShownCorners(), (CornerTexts{"10, 19", "10, 23", "16, 20", "15, 22"}));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TowersDialogTest, RefusedMoveKeepsItsPartialShiftUnshownUntilReadBack) {
  TypeStart("122, 5");
  Click(TowersId::GetTowersGun);
  Click(TowersId::CheckRT);
  Click(TowersId::Right);
  EXPECT_EQ(Captions(), std::vector<std::string>{"To excess"});
  EXPECT_EQ(dlg.m_strLT, "123, 5");
  EXPECT_EQ(dlg.m_strRT, "128, 5");
  EXPECT_EQ(FieldText(TowersId::LT), "122, 5");

  // A change of the start field reads the shown texts back.
  auto* field = dlg.ControlAs<EditField>(TowersId::XY);
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClick(field, Qt::Key_Space);
  EXPECT_EQ(dlg.m_strLT, "122, 5");
  EXPECT_EQ(dlg.m_strXY, "122, 5 ");
}

TEST_F(TowersDialogTest, MovesBeforeAnyComputationAreRefused) {
  for (int id : {TowersId::Right, TowersId::Left, TowersId::Up, TowersId::Down}) Click(id);
  EXPECT_EQ(Captions(), std::vector<std::string>(4, "Is not present"));
}

TEST_F(TowersDialogTest, GunClickWritesCheckedCornersAndPaintsThemToStay) {
  TypeStart("10, 20");
  Click(TowersId::GetTowersGun);
  Click(TowersId::CheckRB);
  ClickGun(2);  // Gun
  for (std::size_t c : {kCornerLT, kCornerRB}) {
    const auto& t = dlg.m_towers[c];
    EXPECT_EQ(t.m_strKind, "Gun");
    EXPECT_EQ(t.m_nBitmap, 355);
    EXPECT_EQ(t.m_bSet, 1);
    EXPECT_EQ(t.m_strArmy, "0100");
  }
  EXPECT_EQ(dlg.m_towers[0].m_strPlace, "LT");
  EXPECT_EQ(dlg.m_towers[3].m_strPlace, "RB");
  EXPECT_EQ(dlg.m_towers[3].m_strCoords, "16, 23");
  EXPECT_EQ(dlg.m_towers[1].m_strKind, "");
  EXPECT_EQ(dlg.m_towers[2].m_bSet, 0);

  // Drawn by the paint handler, so every repaint shows them again.
  const QImage shown = dlg.ClientArea()->grab().toImage();
  const QImage gun = platform::BitmapPixmap(355).toImage();
  ASSERT_EQ(gun.size(), QSize(16, 16));
  for (QPoint at : {QPoint(120, 130), QPoint(216, 180)})
    EXPECT_EQ(shown.copy(QRect(at, QSize(16, 16))).convertToFormat(QImage::Format_RGB32),
              gun.convertToFormat(QImage::Format_RGB32));
  const QImage plain = platform::BitmapPixmap(332).toImage();
  EXPECT_EQ(shown.copy(QRect(120, 180, 16, 16)).convertToFormat(QImage::Format_RGB32),
            plain.copy(QRect(120, 180, 16, 16)).convertToFormat(QImage::Format_RGB32));

  // Red army: only later clicks take it; the list shows the red images.
  Click(TowersId::Red);
  EXPECT_TRUE(dlg.m_checkRed->isChecked());
  EXPECT_FALSE(dlg.m_checkBlue->isChecked());
  EXPECT_EQ(dlg.m_strArmy, "0000");
  for (int r = 0; r < 4; ++r) EXPECT_EQ(dlg.m_listGuns->RowImage(r), 7 - r);
  EXPECT_EQ(dlg.m_towers[3].m_strArmy, "0100");
  Click(TowersId::CheckRB);  // clear RB
  ClickGun(0);               // Howitzer
  EXPECT_EQ(dlg.m_towers[0].m_nBitmap, 360);
  EXPECT_EQ(dlg.m_towers[0].m_strArmy, "0000");
  EXPECT_EQ(dlg.m_towers[3].m_strKind, "Gun");
  EXPECT_EQ(dlg.PaintedGuns()[kCornerLT].bitmapId, 360);
  EXPECT_EQ(dlg.PaintedGuns()[kCornerRB].bitmapId, 355);

  // The checked army box stays checked when clicked again.
  Click(TowersId::Red);
  EXPECT_TRUE(dlg.m_checkRed->isChecked());
  EXPECT_EQ(dlg.m_strArmy, "0000");
  Click(TowersId::Blue);
  EXPECT_TRUE(dlg.m_checkBlue->isChecked());
  EXPECT_FALSE(dlg.m_checkRed->isChecked());
  for (int r = 0; r < 4; ++r) EXPECT_EQ(dlg.m_listGuns->RowImage(r), 3 - r);
  EXPECT_EQ(dlg.m_strArmy, "0100");
}

// Every army click, on either box and again on the checked one, leaves the four guns in the gun
// table's order with that army's images, in place of the rows before.
TEST_F(TowersDialogTest, ArmySwitchRefillsTheFourGunsWithTheArmysImages) {
  struct Case {
    int box;
    std::array<int, 4> images;
  };
  const Case cases[] = {
      {TowersId::Red, {7, 6, 5, 4}},
      {TowersId::Red, {7, 6, 5, 4}},
      {TowersId::Blue, {3, 2, 1, 0}},
      {TowersId::Blue, {3, 2, 1, 0}},
  };
  const std::string names[] = {"Howitzer", "GunMissile", "Gun", "Gatling"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Click(c.box);
    ASSERT_EQ(dlg.m_listGuns->RowCount(), 4);
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(dlg.m_listGuns->RowText(r), names[r]) << r;
      EXPECT_EQ(dlg.m_listGuns->RowImage(r), c.images[static_cast<std::size_t>(r)]) << r;
      EXPECT_TRUE(dlg.m_listGuns->RowShowsPicture(r)) << r;
    }
  }
}

TEST_F(TowersDialogTest, OnlyMouseClicksAssignGuns) {
  ClickGun(1);
  EXPECT_EQ(dlg.m_towers[0].m_strKind, "GunMissile");
  EXPECT_EQ(dlg.m_towers[0].m_strCoords, "0, 0");
  QTest::keyClick(dlg.m_listGuns->View(), Qt::Key_Right);
  EXPECT_EQ(dlg.m_listGuns->SelectedRow(), 2);
  EXPECT_EQ(dlg.m_towers[0].m_strKind, "GunMissile");
  // The keys moved the highlight, not the gun a click on the band gives.
  ClickEmptyBand();
  EXPECT_EQ(dlg.m_towers[0].m_strKind, "GunMissile");
  EXPECT_EQ(dlg.PaintedGuns()[kCornerLT].bitmapId, 352);
}

// The gun list takes no tab stop: Tab goes round the template's controls only, so the list
// never gets a current item that a later click on its empty band would assign.
TEST_F(TowersDialogTest, TabPassesTheGunListAndTheBandThenAssignsNoGun) {
  struct Case {
    int from;
    Qt::Key key;
    int lands;
  };
  // RB is the last tab stop of the template, "Save Select" the first.
  const Case cases[] = {{TowersId::CheckRB, Qt::Key_Tab, TowersId::SaveSelect},
                        {TowersId::SaveSelect, Qt::Key_Backtab, TowersId::CheckRB}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    dlg.Control(c.from)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(dlg.Control(c.from)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(QApplication::focusWidget(), dlg.Control(c.lands));
    // A full round and more in this direction.
    for (int i = 0; i < 20; ++i) {
      QTest::keyClick(QApplication::focusWidget(), c.key);
      EXPECT_FALSE(dlg.m_listGuns->isAncestorOf(QApplication::focusWidget())) << i;
    }
  }

  ClickEmptyBand();
  EXPECT_TRUE(dlg.m_listGuns->View()->hasFocus());  // a click does give it the focus
  for (const auto& t : dlg.m_towers) EXPECT_EQ(t.m_strKind, "");
  for (const auto& p : dlg.PaintedGuns()) EXPECT_EQ(p.bitmapId, kNoGunBitmap);
  EXPECT_EQ(ShownSquare({120, 130}), BackgroundSquare({120, 130}));
}

TEST_F(TowersDialogTest, ClickWithoutMarkedItemWritesNoGunAndPaintsNothing) {
  dlg.m_listGuns->ClearSelection();
  ClickEmptyBand();
  ASSERT_EQ(dlg.m_listGuns->SelectedRow(), -1);
  EXPECT_EQ(dlg.m_towers[0].m_strKind, "");
  EXPECT_EQ(dlg.m_towers[0].m_nBitmap, kNoGunBitmap);
  EXPECT_EQ(dlg.m_towers[0].m_bSet, 1);
  EXPECT_EQ(dlg.m_towers[0].m_strPlace, "LT");
  EXPECT_EQ(dlg.PaintedGuns()[kCornerLT].bitmapId, kNoGunBitmap);
}

// The army switch refills the list and so drops the mark: a click on the band then writes the
// checked corner with no gun, and its picture goes with it. A clear corner keeps both.
TEST_F(TowersDialogTest, GunlessClickAfterArmySwitchTakesThePictureAway) {
  Click(TowersId::CheckRB);
  ClickGun(0);  // Howitzer, blue, on LT and RB
  const QImage howitzer =
      platform::BitmapPixmap(137).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(ShownSquare({120, 130}), howitzer);
  Click(TowersId::CheckRB);  // clear RB

  Click(TowersId::Red);
  ClickEmptyBand();
  EXPECT_EQ(dlg.m_towers[0].m_strKind, "");
  EXPECT_EQ(dlg.m_towers[0].m_nBitmap, kNoGunBitmap);
  EXPECT_EQ(dlg.PaintedGuns()[kCornerLT].bitmapId, kNoGunBitmap);
  EXPECT_EQ(ShownSquare({120, 130}), BackgroundSquare({120, 130}));

  EXPECT_EQ(dlg.m_towers[3].m_strKind, "Howitzer");
  EXPECT_EQ(dlg.PaintedGuns()[kCornerRB].bitmapId, 137);
  EXPECT_EQ(ShownSquare({216, 180}), howitzer);
}

TEST_F(TowersDialogTest, ClickOnTheEmptyBandKeepsTheGunChosenLast) {
  ClickGun(2);  // Gun
  ClickEmptyBand();
  EXPECT_EQ(dlg.m_towers[0].m_strKind, "Gun");
  EXPECT_EQ(dlg.m_towers[0].m_nBitmap, 355);
  EXPECT_EQ(dlg.PaintedGuns()[kCornerLT].bitmapId, 355);
}

TEST_F(TowersDialogTest, SaveSelectClosesOnlyWithAGunAndAPosition) {
  Click(TowersId::SaveSelect);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"No GUNS!", "The coordinates are absent!"}));
  EXPECT_TRUE(dlg.isVisible());

  boxes.boxes.clear();
  ClickGun(0);  // before the corners: the position is "0, 0"
  Click(TowersId::SaveSelect);
  EXPECT_EQ(Captions(), std::vector<std::string>{"The coordinates are absent!"});
  EXPECT_TRUE(dlg.isVisible());

  boxes.boxes.clear();
  TypeStart("10, 20");
  Click(TowersId::GetTowersGun);
  // Enter in the start field presses the default button.
  auto* field = dlg.ControlAs<EditField>(TowersId::XY);
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.m_towers[1].m_strCoords, "10, 23");
  EXPECT_EQ(dlg.m_towers[1].m_strKind, "");
}

TEST_F(TowersDialogTest, CorneredByComputationButNoGunKeepsItOpen) {
  TypeStart("10, 20");
  Click(TowersId::GetTowersGun);
  Click(TowersId::SaveSelect);
  EXPECT_EQ(Captions(), std::vector<std::string>{"No GUNS!"});
  EXPECT_TRUE(dlg.isVisible());
}

TEST_F(TowersDialogTest, CancelAndEscapeEndWithoutAQuestion) {
  Click(TowersId::Cancel);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  // Escape from the start field, which reads as no start: the dialog ends without a warning.
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  auto* field = dlg.ControlAs<EditField>(TowersId::XY);
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  ASSERT_TRUE(field->hasFocus());
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_TRUE(boxes.boxes.empty());
}

// Enter presses "Save Select". Each box of the close test takes the focus from the start field,
// as a real box does; that is no author leaving the field, so its start check shows nothing:
// only the close test's boxes, in their order, whatever the field holds.
TEST_F(TowersDialogTest, EnterInTheStartFieldShowsTheCloseTestsBoxesOnly) {
  const QString starts[] = {"00, 00", "", "0, 5", "129, 0", " 5, 7"};
  auto* field = dlg.ControlAs<EditField>(TowersId::XY);
  for (const QString& start : starts) {
    SCOPED_TRACE(start.toStdString());
    test::RealBoxes real;
    TakeTheKeyboardBack();
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, start);
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(real.Captions(),
              (std::vector<std::string>{"No GUNS!", "The coordinates are absent!"}));
    EXPECT_TRUE(dlg.isVisible());
  }
  // The author leaving the field is still warned, once.
  test::RealBoxes real;
  TakeTheKeyboardBack();
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  QTest::keyClick(field, Qt::Key_Tab);
  EXPECT_EQ(real.Captions(), std::vector<std::string>{"Is not present"});
}

// Cancel ends a run at once and the close box too, whatever the start field holds: the start
// check, which the focus moving to "Cancel" or the window going away would run, asks nothing.
TEST(TowersDialogRun, CancelAndTheCloseBoxEndItWhateverTheStartField) {
  struct Road {
    const char* name;
    std::function<void(CcpuFORT*)> act;
  };
  const Road roads[] = {
      {"Cancel clicked",
       [](CcpuFORT* d) { QTest::mouseClick(d->Button(TowersId::Cancel), Qt::LeftButton); }},
      {"close box", [](CcpuFORT* d) { d->close(); }},
  };
  const QString starts[] = {"", "0, 5", "129, 0", " 5, 7"};
  for (const Road& road : roads) {
    for (const QString& start : starts) {
      SCOPED_TRACE(std::string(road.name) + " from '" + start.toStdString() + "'");
      test::RealBoxes real;
      CcpuFORT dlg;
      test::WhenModal<CcpuFORT>([&](CcpuFORT* d) {
        auto* field = d->ControlAs<EditField>(TowersId::XY);
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, start);
        ASSERT_TRUE(field->hasFocus());
        road.act(d);
        // A run that the act did not end would wait here for ever.
        QTimer::singleShot(3000, d, [d] {
          ADD_FAILURE() << "the dialog is still open";
          d->done(QDialog::Accepted);
        });
      });
      EXPECT_EQ(dlg.DoModal(), QDialog::Rejected);
      EXPECT_TRUE(real.seen.empty());
    }
  }
}

// A modal run as the main dialog makes it: Cancel right away, then a fresh run opens with the
// same defaults.
TEST(TowersDialogRun, EveryRunOpensWithTheDefaults) {
  test::RecordingPresenter boxes;
  for (int run = 0; run < 2; ++run) {
    CcpuFORT dlg;
    std::string start;
    test::WhenModal<CcpuFORT>([&](CcpuFORT* d) {
      start = d->ControlAs<EditField>(TowersId::XY)->Text();
      QTest::keyClicks(d->ControlAs<EditField>(TowersId::XY), "7");
      QTest::mouseClick(d->Button(TowersId::Cancel), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.DoModal(), QDialog::Rejected);
    EXPECT_EQ(start, "00, 00");
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace vrax
