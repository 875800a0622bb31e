// The about box: opened from the main dialog's menu, its content, and every way of closing it
// leaves the main dialog exactly as it was.
#include "editor/AboutDlg.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/puprlDLG.h"
#include "support/GuiTestSupport.h"
#include "support/MainDialogState.h"

namespace vrax {
namespace {

// "About" as a user chooses it: the Help title, then the item.
void ChooseAbout(CpuprlDLG& dlg) {
  // The About action is looked up by command, and its parent is taken as the Help menu, whose
  // title is clicked first on the bar.
  QAction* about = dlg.MenuAction(MainCommand::About);
  ASSERT_NE(about, nullptr);
  auto* help = qobject_cast<QMenu*>(about->parent());
  QMenuBar* bar = dlg.MenuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
  // Clicks the item only once the Help menu has become the active popup.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == help; }, 2000));
  // Callers register test::WhenModal before calling this and check what the callback saw once it
  // returns.
  QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(about).center());
}

// Collects the label texts in Controls order and skips empty ones, such as the icon label.
std::vector<std::string> Texts(const CAboutDlg& box) {
  std::vector<std::string> texts;
  for (const auto& c : box.Controls())
    if (auto* label = qobject_cast<QLabel*>(c.widget); label && !label->text().isEmpty())
      texts.push_back(label->text().toStdString());
  return texts;
}

class AboutBox : public ::testing::Test {
 protected:
  // The dialog is shown and must be active before the test's menu clicks are sent to it.
  void SetUp() override {
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // A state worth keeping: a chosen file, a line, a selection, a field's own text.
    dlg.m_strFilePath = "/tmp/CPUPLR07.DAT";
    dlg.m_listUnits->AddString("0E01 A000 4001 0000 0100");
    dlg.m_listArmy->SetCurSel(3);
    dlg.m_strXY = "10, 20";
    dlg.DoDataExchange();
  }
  // Declared before dlg, so it is built first and destroyed after the dialog; any message box the
  // dialog presents is recorded instead of shown.
  test::RecordingPresenter boxes;
  CpuprlDLG dlg;
};

TEST_F(AboutBox, ShowsItsTextsCentredOverTheMainDialog) {
  std::vector<std::vector<std::string>> seen;
  // The box is opened twice, and both runs must show the same texts.
  for (int run = 0; run < 2; ++run) {
    bool looked = false;
    test::WhenModal<CAboutDlg>([&](CAboutDlg* box) {
      looked = true;
      EXPECT_EQ(box->windowTitle(), "About Vrax_Tools");
      EXPECT_EQ(box->parentWidget(), &dlg);
      EXPECT_TRUE(box->isModal());
      EXPECT_FALSE(box->windowFlags() & Qt::WindowMinimizeButtonHint);
      EXPECT_FALSE(box->windowFlags() & Qt::WindowMaximizeButtonHint);
      EXPECT_EQ(box->minimumSize(), box->maximumSize());
      // The box's centre may be at most 2 pixels away from the main dialog's centre, counting x
      // and y distance together.
      EXPECT_LE((box->geometry().center() - dlg.geometry().center()).manhattanLength(), 2);
      auto* icon = qobject_cast<QLabel*>(box->Controls()[0].widget);
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
      // Button(1) must hold the focus and be the default, which is why Enter closes the box as
      // Accepted below.
      EXPECT_EQ(QApplication::focusWidget(), box->Button(1));
      EXPECT_TRUE(box->Button(1)->isDefault());
      seen.push_back(Texts(*box));
      box->Button(1)->click();
    });
    ChooseAbout(dlg);
    EXPECT_TRUE(looked);
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
  // Five non-empty labels; only the first three texts are checked.
  ASSERT_EQ(seen[0].size(), 5u);
  EXPECT_EQ(seen[0][0], "Vrax_Tools   v. beta_0.8");
  EXPECT_EQ(seen[0][1], "Hi, Vrax people!");
  EXPECT_EQ(seen[0][2],
            "Vrax _ Tools and VraxEditor (Vrax95) allow to create new single levels for game Vrax "
            "(any versions - DOS, VUVU DOS, VUVU XP, add-on Vrax95). In beta the versions are "
            "absent files of the help. Some items of the menu temporarily are switched - off. ");
}

struct CloseCase {
  const char* name;
  std::function<void(CAboutDlg*)> close;
  int result;
};

TEST_F(AboutBox, EveryWayOfClosingLeavesTheMainDialogAsItWas) {
  const CloseCase cases[] = {
      {"OK", [](CAboutDlg* b) { QTest::mouseClick(b->Button(1), Qt::LeftButton); },
       QDialog::Accepted},
      {"Enter", [](CAboutDlg* b) { QTest::keyClick(b->Button(1), Qt::Key_Return); },
       QDialog::Accepted},
      {"Escape", [](CAboutDlg* b) { QTest::keyClick(b->Button(1), Qt::Key_Escape); },
       QDialog::Rejected},
      {"CloseBox", [](CAboutDlg* b) { b->close(); }, QDialog::Rejected},
  };
  // Snapshot of the main dialog taken once; every way of closing must leave this same state.
  const std::vector<std::string> before = test::MainDialogState(dlg);
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // -1 stays if finished is never emitted, so a missing signal fails the result check.
    int result = -1;
    test::WhenModal<CAboutDlg>([&](CAboutDlg* box) {
      // Connected before the box is closed, so the finished signal of this close is caught.
      QObject::connect(box, &QDialog::finished, [&result](int r) { result = r; });
      c.close(box);
    });
    ChooseAbout(dlg);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(test::MainDialogState(dlg), before);
  }
  // Neither opening nor closing the about box presents any message box.
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace vrax
