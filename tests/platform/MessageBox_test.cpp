// The real message box: caption, text, icon and buttons as the box value gives them.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "codes/MessageProg.h"
#include "platform/QtMessageBox.h"
#include "support/GuiTestSupport.h"

namespace vrax {
namespace {

TEST(RealMessageBox, ShowsFixedBoxAsGiven) {
  platform::QtBoxPresenter presenter;
  BoxPresenter* previous = SetBoxPresenter(&presenter);
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  bool onTop = false;
  test::WhenModal<QMessageBox>([&](QMessageBox* box) {
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
  });
  const BoxAnswer answer = CMessageProg().AskZeroAI();
  SetBoxPresenter(previous);
  EXPECT_EQ(answer, BoxAnswer::No);
  EXPECT_EQ(caption, QStringLiteral("Without brains!!!"));
  EXPECT_TRUE(text.startsWith(QStringLiteral("AI = 0!!!\nIt is impossible")));
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_TRUE(onTop);
}

}  // namespace
}  // namespace vrax
