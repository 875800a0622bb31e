// Tower corners: the start check, the corner computation with its refusals in order, and the
// corner move with its partial stop.
#include "towers/model/TowerCorners.h"

#include <vector>

#include <gtest/gtest.h>

namespace vrax {
namespace {

using Refusal = std::optional<CornerRefusal>;

// ComputeCorners reads two numbers from the start text. It builds LT from them, LB with y plus 3,
// RT with x plus 6 and RB with both; 10, 20 gives 10, 23, then 16, 20, then 16, 23. Corners are
// compared only when no refusal is expected.
TEST(TowerCorners, ComputesCornersOrNamesTheFirstFailingCheck) {
  struct Case {
    std::string_view start;
    CornerTexts corners;  // LT, LB, RT, RB
    Refusal refusal;
  };
  // Where a part is unchanged, its typed text is reused. 05,7 keeps 05 in LT and LB while RT gets
  // the computed 11, and in 5, 7 9 the text after the separator stays whole although only 7 is
  // read. A leading blank is accepted here. 123, 126 breaks both limits but reports the right-hand
  // one.
  const Case cases[] = {
      {"10, 20", {"10, 20", "10, 23", "16, 20", "16, 23"}, std::nullopt},
      {"05,7", {"05, 7", "05, 10", "11, 7", "11, 10"}, std::nullopt},
      {"5 7", {"5, 7", "5, 10", "11, 7", "11, 10"}, std::nullopt},
      {"122, 125", {"122, 125", "122, 128", "128, 125", "128, 128"}, std::nullopt},
      {" 5, 7", {"5, 7", "5, 10", "11, 7", "11, 10"}, std::nullopt},
      {"5, 7 9", {"5, 7 9", "5, 10", "11, 7 9", "11, 10"}, std::nullopt},
      {"123, 1", {}, FixedMessage::CornerRightLimit},
      {"1, 126", {}, FixedMessage::CornerBottomLimit},
      {"123, 126", {}, FixedMessage::CornerRightLimit},
      {"129, 0", {}, FixedMessage::MsgOver128},
      {"0, 5", {}, FixedMessage::MsgNoStartCoords},
      {"", {}, FixedMessage::MsgNoStartCoords},
      {"5, -7", {}, FixedMessage::CornerLetters},
      {"5a, 7", {}, FixedMessage::CornerLetters},
      {"5\t7", {}, FixedMessage::CornerLetters},
      {"5, 7\xC3\xA9", {}, FixedMessage::CornerLetters},
      {",", {}, FixedMessage::MsgNoStartCoords},
      // Numbers past 32 bits must not wrap into the map: 4294967297 would read as 1.
      {"4294967297, 1", {}, FixedMessage::MsgOver128},
      {"5, 99999999999999999999999999", {}, FixedMessage::MsgOver128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start));
    const auto result = ComputeCorners(c.start);
    // The refusal is compared in every case, so a changed order of checks shows up as a different
    // message.
    EXPECT_EQ(result.refusal, c.refusal);
    if (!c.refusal) {
      EXPECT_EQ(result.corners, c.corners);
    }
  }
}

// CheckStartText differs from ComputeCorners in two ways. A leading blank gets a warning here
// although the computation accepts it, and 5a, 7 passes here although the computation refuses it
// with CornerLetters. A minus sign or an empty first part reads as no start.
TEST(TowerCorners, StartCheckWarnsWithoutSkippingLeadingBlanks) {
  struct Case {
    std::string_view text;
    std::optional<FixedMessage> warning;
  };
  const Case cases[] = {
      {"10, 20", std::nullopt},
      {"5 7", std::nullopt},
      {"5,7", std::nullopt},
      {"128, 128", std::nullopt},
      {"5a, 7", std::nullopt},  // letters only count through the number they leave
      {"", FixedMessage::MsgNoStartCoords},
      {"5, -7", FixedMessage::MsgNoStartCoords},
      {" 5, 7", FixedMessage::MsgNoStartCoords},
      {",5", FixedMessage::MsgNoStartCoords},
      {"0, 5", FixedMessage::MsgNoStartCoords},
      {"129, 0", FixedMessage::MsgOver128},
      {"5, 129", FixedMessage::MsgOver128},
      {"4294967297, 1", FixedMessage::MsgOver128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(CheckStartText(c.text), c.warning);
  }
}

// MoveCorners shifts each checked corner by one along the move's axis: x for right and left, y for
// down and up. parts returns each corner's number on that axis afterwards. Only the moved part is
// rewritten, losing its leading zeros, while the other part stays as typed.
TEST(TowerCorners, MovesCheckedCornersAndStopsAtTheFirstRefusal) {
  constexpr CornerChecks kLT{true, false, false, false};
  constexpr CornerChecks kNone{false, false, false, false};
  struct Case {
    std::string_view name;
    CornerTexts before;
    CornerChecks checked;
    CornerMove move;
    CornerTexts after;
    CornerTexts parts;
    std::optional<FixedMessage> refusal;
  };
  const CornerTexts group9{"9, 20", "9, 23", "15, 20", "15, 23"};
  const CornerTexts group10{"10, 07", "10, 10", "16, 07", "16, 10"};
  const CornerTexts group122{"122, 5", "122, 8", "128, 5", "128, 8"};
  const CornerTexts group122b{"122, 125", "122, 128", "128, 125", "128, 128"};
  // All-zero corners stand for a group not yet computed, and such a group is refused even when no
  // box is checked.
  const CornerTexts zeros{"0, 0", "0, 0", "0, 0", "0, 0"};
  // Right past 128 is refused with MsgOver128 and left below 1 with MsgNoStartCoords. A computed
  // group with nothing checked comes back unchanged. A part too large to hold is refused rather
  // than wrapping to a small number.
  const Case cases[] = {
      {"right on LT",
       group9,
       kLT,
       kMoveRight,
       {"10, 20", "9, 23", "15, 20", "15, 23"},
       {"10", "9", "15", "15"},
       std::nullopt},
      {"left drops leading zeros of the moved part only",
       group10,
       kLT,
       kMoveLeft,
       {"9, 07", "10, 10", "16, 07", "16, 10"},
       {"9", "10", "16", "16"},
       std::nullopt},
      {"down keeps the other part as typed",
       {"05, 7", "05, 10", "11, 7", "11, 10"},
       {true, true, false, false},
       kMoveDown,
       {"05, 8", "05, 11", "11, 7", "11, 10"},
       {"8", "11", "7", "10"},
       std::nullopt},
      {"up on all four",
       group9,
       {true, true, true, true},
       kMoveUp,
       {"9, 19", "9, 22", "15, 19", "15, 22"},
       {"19", "22", "19", "22"},
       std::nullopt},
      {"right at 128 on the first checked corner",
       group122,
       {false, false, true, false},
       kMoveRight,
       group122,
       {"122", "122", "128", "128"},
       FixedMessage::MsgOver128},
      {"left at 1",
       {"1, 5", "1, 8", "7, 5", "7, 8"},
       kLT,
       kMoveLeft,
       {"1, 5", "1, 8", "7, 5", "7, 8"},
       {"1", "1", "7", "7"},
       FixedMessage::MsgNoStartCoords},
      {"before any computation",
       zeros,
       kNone,
       kMoveRight,
       zeros,
       {"0", "0", "0", "0"},
       FixedMessage::MsgNoStartCoords},
      {"no box checked", group9, kNone, kMoveDown, group9, {"20", "23", "20", "23"}, std::nullopt},
      // LT moves, then RT is refused: LT keeps its shift.
      {"partial: LT moved, RT refused",
       group122,
       {true, false, true, false},
       kMoveRight,
       {"123, 5", "122, 8", "128, 5", "128, 8"},
       {"123", "122", "128", "128"},
       FixedMessage::MsgOver128},
      // The top pair goes before the bottom pair: RT moves although LB comes first by index.
      {"partial: top pair moved, LB refused",
       group122b,
       {true, true, true, false},
       kMoveDown,
       {"122, 126", "122, 128", "128, 126", "128, 128"},
       {"126", "128", "126", "128"},
       FixedMessage::MsgOver128},
      {"saturated part is refused, not wrapped",
       {"99999999999999999999, 5", "0, 0", "0, 0", "0, 0"},
       kLT,
       kMoveRight,
       {"99999999999999999999, 5", "0, 0", "0, 0", "0, 0"},
       {"99999999999999999999", "0", "0", "0"},
       FixedMessage::MsgOver128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const auto result = MoveCorners(c.before, c.checked, c.move);
    // parts is checked even after a refusal. It reflects the state at the stop, for example 123
    // for the moved LT beside the untouched 128 of RT.
    EXPECT_EQ(result.corners, c.after);
    EXPECT_EQ(result.parts, c.parts);
    EXPECT_EQ(result.refusal, c.refusal);
  }
}

// FixedMessageBox builds a system-modal stop box with one OK button. It carries the owner it is
// given and the caption and text that belong to the message.
TEST(TowerCorners, OwnBoxesAreStopBoxesOfTheirOwner) {
  int owner = 0;
  const auto right = FixedMessageBox(FixedMessage::CornerRightLimit, &owner);
  EXPECT_EQ(right.caption, "To excess");
  EXPECT_EQ(right.text, "Tolerance buildup! Maximal allowable\nvalue right X towers > 128!");
  EXPECT_EQ(right.icon, BoxIcon::Stop);
  EXPECT_EQ(right.buttons, BoxButtons::Ok);
  EXPECT_EQ(right.owner, &owner);
  EXPECT_TRUE(right.systemModal);
  EXPECT_EQ(FixedMessageBox(FixedMessage::CornerLetters, nullptr).caption, "Block-letter!");
  EXPECT_EQ(FixedMessageBox(FixedMessage::CornerBottomLimit, nullptr).text,
            "Tolerance buildup! Maximal allowable\nvalue bottom Y towers > 128!");
}

// Fixed boxes go out without an owner, the dialog's own boxes with it.
TEST(TowerCorners, RefusalsReachTheBoxSeamWithTheirOwners) {
  // The recorder takes the presenter's place: it keeps each box and answers OK, so ShowBox returns
  // at once.
  struct Recorder : BoxPresenter {
    std::vector<MessageBoxSpec> boxes;
    BoxAnswer Present(const MessageBoxSpec& box) override {
      boxes.push_back(box);
      return BoxAnswer::Ok;
    }
  } recorder;
  // SetBoxPresenter returns the presenter it replaces. That one is put back before any assertion,
  // so a failure cannot leave the global pointing at this local recorder.
  BoxPresenter* previous = SetBoxPresenter(&recorder);
  int owner = 0;
  // MsgOver128 is handed an owner here, yet it reaches the presenter with none; CornerLetters
  // keeps its owner.
  ShowBox(FixedMessageBox(FixedMessage::MsgOver128, &owner));
  ShowBox(FixedMessageBox(FixedMessage::CornerLetters, &owner));
  SetBoxPresenter(previous);
  ASSERT_EQ(recorder.boxes.size(), 2u);
  EXPECT_EQ(recorder.boxes[0].caption, "To excess");
  EXPECT_EQ(recorder.boxes[0].owner, nullptr);
  EXPECT_EQ(recorder.boxes[1].caption, "Block-letter!");
  EXPECT_EQ(recorder.boxes[1].owner, &owner);
}

}  // namespace
}  // namespace vrax
