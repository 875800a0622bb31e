// The fixed message boxes: caption, text, icon and buttons of each, and the answer of the
// question about a zero intelligence.
#include "codes/MessageProg.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vrax {
namespace {

// Records every box it is handed and answers from a queue (the first button when it runs dry).
class RecordingBoxes : public BoxPresenter {
 public:
  // Installs this recorder as the current presenter and keeps the one SetBoxPresenter returns, so
  // the destructor can put it back; recorders therefore nest like a stack, with the innermost
  // receiving every box.
  RecordingBoxes() : previous_(SetBoxPresenter(this)) {}
  ~RecordingBoxes() override { SetBoxPresenter(previous_); }
  // Copying is deleted because each copy's destructor would call SetBoxPresenter(previous_) again
  // and restore a presenter out of turn.
  RecordingBoxes(const RecordingBoxes&) = delete;
  RecordingBoxes& operator=(const RecordingBoxes&) = delete;

  // Keeps a copy of each spec it is handed, then answers with the front of the queue. With an
  // empty queue a YesNo box gets Yes and every other box gets Ok, which is the box's first button
  // either way.
  BoxAnswer Present(const MessageBoxSpec& box) override {
    boxes.push_back(box);
    if (answers.empty()) return box.buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
    const BoxAnswer a = answers.front();
    answers.pop_front();
    return a;
  }

  // Public, so tests can read and clear the recorded boxes and preload the answers.
  std::vector<MessageBoxSpec> boxes;
  std::deque<BoxAnswer> answers;

 private:
  // The presenter that was current when this recorder was built, restored by the destructor.
  BoxPresenter* previous_;
};

// One row per fixed message: the id used by FixedMessageBox and Show, a call to the matching
// operation of CMessageProg, and the four visible fields the box must carry.
struct BoxCase {
  const char* operation;
  FixedMessage id;
  std::function<void(const CMessageProg&)> show;
  const char* caption;
  const char* text;
  BoxIcon icon;
  BoxButtons buttons;
};

// The texts are typed out here rather than taken from the table, so a changed letter in the
// program's own texts fails.
const BoxCase kBoxes[] = {
    {"MsgOver128", FixedMessage::MsgOver128, [](const CMessageProg& m) { m.MsgOver128(); },
     "To excess", "Tolerance buildup! Maximal\nallowable value 128!", BoxIcon::Stop,
     BoxButtons::Ok},
    {"MsgOverX128", FixedMessage::MsgOverX128, [](const CMessageProg& m) { m.MsgOverX128(); },
     "To excess",
     "Tolerance buildup! Maximal\nallowable value X 128, also\nthere can not be a zero",
     BoxIcon::Stop, BoxButtons::Ok},
    {"MsgOverY128", FixedMessage::MsgOverY128, [](const CMessageProg& m) { m.MsgOverY128(); },
     "To excess",
     "Tolerance buildup! Maximal\nallowable value Y 128, also\nthere can not be a zero",
     BoxIcon::Stop, BoxButtons::Ok},
    {"MsgNoStartCoords", FixedMessage::MsgNoStartCoords,
     [](const CMessageProg& m) { m.MsgNoStartCoords(); }, "Is not present",
     "Where initial coordinates?! Receive the\ndata in VraxEditor and fill in a window of\n"
     "initial coordinates X, Y.",
     BoxIcon::Exclamation, BoxButtons::Ok},
    {"MsgNoGuns", FixedMessage::MsgNoGuns, [](const CMessageProg& m) { m.MsgNoGuns(); }, "No GUNS!",
     "There are no chosen units!!!\nIt is impossible to save results.", BoxIcon::Exclamation,
     BoxButtons::Ok},
    {"MsgNoCoords", FixedMessage::MsgNoCoords, [](const CMessageProg& m) { m.MsgNoCoords(); },
     "The coordinates are absent!",
     "Where coordinates?!!\nReturn back. Fill in a field of basic coordinates.\n"
     "Press the button \"Get towers gun\".",
     BoxIcon::Exclamation, BoxButtons::Ok},
    {"MsgNoBrains", FixedMessage::MsgNoBrains, [](const CMessageProg& m) { m.MsgNoBrains(); },
     "Without brains!!!",
     "AI = 0!!!\nUse SLIDER to establish intellectual\nabilities for robots.\n", BoxIcon::Stop,
     BoxButtons::Ok},
    {"AskZeroAI", FixedMessage::AskZeroAI, [](const CMessageProg& m) { m.AskZeroAI(); },
     "Without brains!!!",
     "AI = 0!!!\nIt is impossible to create single map with\na zero artificial intelligence! "
     "Use SLIDER to establish intellectual\nabilities for robots. If you want to change\n"
     "a level AI, press YES. If you want to finish\n- press NO.\n",
     BoxIcon::Exclamation, BoxButtons::YesNo},
    {"MsgBadTarget", FixedMessage::MsgBadTarget, [](const CMessageProg& m) { m.MsgBadTarget(); },
     "\"Targem\" unfeasible!",
     "The fixing for combat mission in field\n\"Targem\" it is unfeasible. The value\n"
     "should designate a serial number of\nattacked territory. The readout begins\n"
     "with the upper-left territory.",
     BoxIcon::Stop, BoxButtons::Ok},
};

// Besides the four visible fields, every fixed box must have no owner window and be system modal.
void ExpectBox(const MessageBoxSpec& box, const BoxCase& c) {
  EXPECT_EQ(box.caption, c.caption);
  EXPECT_EQ(box.text, c.text);
  EXPECT_EQ(box.icon, c.icon);
  EXPECT_EQ(box.buttons, c.buttons);
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_TRUE(box.systemModal);
}

// A new recorder for each case, so a count of one shows that the operation presents exactly its
// own box and no other.
TEST(FixedMessages, EachOperationShowsItsOneBox) {
  for (const auto& c : kBoxes) {
    SCOPED_TRACE(c.operation);
    RecordingBoxes presenter;
    c.show(CMessageProg());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    ExpectBox(presenter.boxes[0], c);
  }
}

TEST(FixedMessages, BoxByIdAgreesWithTheOperations) {
  // The table must have as many rows as there are fixed messages, so a message without a row here
  // fails.
  ASSERT_EQ(kFixedMessageCount, std::size(kBoxes));
  for (const auto& c : kBoxes) {
    SCOPED_TRACE(c.operation);
    // Checks the spec built from the id without presenting it, then the spec that Show passes to
    // the presenter.
    ExpectBox(FixedMessageBox(c.id), c);
    RecordingBoxes presenter;
    CMessageProg().Show(c.id);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    ExpectBox(presenter.boxes[0], c);
  }
}

// Only the operations present boxes: building and destroying CMessageProg objects must leave the
// recorder empty.
TEST(FixedMessages, BuildingAndDroppingShowsNothing) {
  RecordingBoxes presenter;
  {
    const CMessageProg a;
    const CMessageProg b;
    // The casts only keep the otherwise unused objects from raising compiler warnings.
    static_cast<void>(a);
    static_cast<void>(b);
  }
  EXPECT_TRUE(presenter.boxes.empty());
}

TEST(FixedMessages, AskZeroAIAnswersTheButtonPressed) {
  struct AnswerCase {
    BoxAnswer pressed;
    BoxAnswer result;
  };
  constexpr AnswerCase kCases[] = {{BoxAnswer::Yes, BoxAnswer::Yes},
                                   {BoxAnswer::No, BoxAnswer::No}};
  for (const auto& c : kCases) {
    RecordingBoxes presenter;
    // One queued answer, taken by the single box that AskZeroAI presents.
    presenter.answers = {c.pressed};
    EXPECT_EQ(CMessageProg().AskZeroAI(), c.result);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].buttons, BoxButtons::YesNo);
  }
  // A presenter that somehow answers OK still leaves the caller with Yes or No.
  RecordingBoxes presenter;
  // Ok is no button of a YesNo box; the check below accepts either of its two answers.
  presenter.answers = {BoxAnswer::Ok};
  const BoxAnswer a = CMessageProg().AskZeroAI();
  EXPECT_TRUE(a == BoxAnswer::Yes || a == BoxAnswer::No);
}

TEST(FixedMessages, PresentersNestAndRestore) {
  // The presenter that is current before the nesting, which must be current again once both
  // recorders are gone.
  BoxPresenter* const before = CurrentBoxPresenter();
  {
    RecordingBoxes outer;
    {
      RecordingBoxes inner;
      // The inner recorder hides the outer one, so the box goes to the inner one only.
      EXPECT_EQ(CurrentBoxPresenter(), &inner);
      CMessageProg().MsgNoGuns();
      EXPECT_EQ(inner.boxes.size(), 1u);
    }
    // The inner recorder's destructor has put the outer one back, and the outer one never saw the
    // box.
    EXPECT_EQ(CurrentBoxPresenter(), &outer);
    EXPECT_TRUE(outer.boxes.empty());
  }
  EXPECT_EQ(CurrentBoxPresenter(), before);

  // With no presenter a box answers as if its first button had been pressed.
  BoxPresenter* const saved = SetBoxPresenter(nullptr);
  // Yes is the first button of AskZeroAI's YesNo box, and Ok the only button of MsgOver128's box.
  EXPECT_EQ(CMessageProg().AskZeroAI(), BoxAnswer::Yes);
  EXPECT_EQ(ShowBox(FixedMessageBox(FixedMessage::MsgOver128)), BoxAnswer::Ok);
  // Puts back the presenter that was current before, so later tests in the same process are
  // unaffected.
  SetBoxPresenter(saved);
}

}  // namespace
}  // namespace vrax
