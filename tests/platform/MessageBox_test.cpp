// The real message box: caption, text, icon and buttons as the box value gives them.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "codes/MessageProg.h"
#include "platform/QtMessageBox.h"
#include "support/GuiTestSupport.h"

namespace vrax {
namespace {

// The real Qt presenter is swapped in, and WhenModal's callback answers the box itself once it is
// up. The callback records what the box shows and then presses No, which lets AskZeroAI return so
// its answer can be checked.
TEST(RealMessageBox, ShowsFixedBoxAsGiven) {
  platform::QtBoxPresenter presenter;
  // SetBoxPresenter hands back the presenter that was in use, and it is put back once the box has
  // been answered so later tests keep their own presenter.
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
    // Pressing No rather than Yes shows that the button the user pressed maps back to
    // BoxAnswer::No and not just to the first button.
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
  });
  // AskZeroAI returns only once the click in the callback has closed the box.
  const BoxAnswer answer = CMessageProg().AskZeroAI();
  SetBoxPresenter(previous);
  EXPECT_EQ(answer, BoxAnswer::No);
  EXPECT_EQ(caption, QStringLiteral("Without brains!!!"));
  // Only the start of the text is checked here; the next test compares the full text of every
  // fixed box.
  EXPECT_TRUE(text.startsWith(QStringLiteral("AI = 0!!!\nIt is impossible")));
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_TRUE(onTop);
}

// Every fixed box as the real presenter shows it: the stop icon is Qt's critical icon and the
// exclamation icon its warning icon; OK alone, or Yes and No; no owner, above other windows.
// The captions are typed here; the texts are the core's (its own test spells them out) and must
// reach the box unchanged, as plain text.
TEST(RealMessageBox, ShowsEveryFixedBoxWithItsIconAndButtons) {
  // Each row names the operation for the trace, the message id whose core text the box must show,
  // the call that raises the box, and the caption, icon and buttons expected.
  struct Case {
    const char* operation;
    FixedMessage id;
    std::function<void(const CMessageProg&)> show;
    const char* caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
  };
  constexpr auto kStop = QMessageBox::Critical;
  constexpr auto kExclamation = QMessageBox::Warning;
  const QMessageBox::StandardButtons kOk = QMessageBox::Ok;
  const QMessageBox::StandardButtons kYesNo = QMessageBox::Yes | QMessageBox::No;
  const Case kCases[] = {
      {"MsgOver128", FixedMessage::MsgOver128, [](const CMessageProg& m) { m.MsgOver128(); },
       "To excess", kStop, kOk},
      {"MsgOverX128", FixedMessage::MsgOverX128, [](const CMessageProg& m) { m.MsgOverX128(); },
       "To excess", kStop, kOk},
      {"MsgOverY128", FixedMessage::MsgOverY128, [](const CMessageProg& m) { m.MsgOverY128(); },
       "To excess", kStop, kOk},
      {"MsgNoStartCoords", FixedMessage::MsgNoStartCoords,
       [](const CMessageProg& m) { m.MsgNoStartCoords(); }, "Is not present", kExclamation, kOk},
      {"MsgNoGuns", FixedMessage::MsgNoGuns, [](const CMessageProg& m) { m.MsgNoGuns(); },
       "No GUNS!", kExclamation, kOk},
      {"MsgNoCoords", FixedMessage::MsgNoCoords, [](const CMessageProg& m) { m.MsgNoCoords(); },
       "The coordinates are absent!", kExclamation, kOk},
      {"MsgNoBrains", FixedMessage::MsgNoBrains, [](const CMessageProg& m) { m.MsgNoBrains(); },
       "Without brains!!!", kStop, kOk},
      {"AskZeroAI", FixedMessage::AskZeroAI, [](const CMessageProg& m) { m.AskZeroAI(); },
       "Without brains!!!", kExclamation, kYesNo},
      {"MsgBadTarget", FixedMessage::MsgBadTarget, [](const CMessageProg& m) { m.MsgBadTarget(); },
       "\"Targem\" unfeasible!", kStop, kOk},
  };
  // The table must hold exactly one row per fixed message, so a message added to FixedMessage
  // without a row here fails at once instead of going unchecked.
  ASSERT_EQ(std::size(kCases), kFixedMessageCount);

  platform::QtBoxPresenter presenter;
  // Restore puts the previous presenter back in its destructor, so an ASSERT that leaves the test
  // early still restores it.
  struct Restore {
    BoxPresenter* previous;
    ~Restore() { SetBoxPresenter(previous); }
  } restore{SetBoxPresenter(&presenter)};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.operation);
    bool shown = false;
    QString caption, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* owner = nullptr;
    bool onTop = false;
    test::WhenModal<QMessageBox>([&](QMessageBox* box) {
      shown = true;
      caption = box->windowTitle();
      text = box->text();
      format = box->textFormat();
      icon = box->icon();
      buttons = box->standardButtons();
      owner = box->parentWidget();
      onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      // Pressing the first button closes every box, whether it has OK alone or Yes and No; the
      // answer itself is not checked here.
      QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    c.show(CMessageProg());
    // If the call raised no box, the callback never ran, and the checks below would only compare
    // the defaults set above.
    ASSERT_TRUE(shown);
    EXPECT_EQ(caption.toStdString(), c.caption);
    EXPECT_EQ(text.toStdString(), FixedMessageBox(c.id).text);
    // With plain text the core's text is shown as written; under Qt::AutoText Qt would guess
    // whether it is rich text.
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, c.icon);
    // The button flags are compared as integers so a mismatch prints as a number.
    EXPECT_EQ(buttons.toInt(), c.buttons.toInt());
    EXPECT_EQ(owner, nullptr);
    EXPECT_TRUE(onTop);
  }
}

}  // namespace
}  // namespace vrax
