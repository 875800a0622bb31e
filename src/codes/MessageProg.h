// The fixed message boxes: warnings, errors and the question about a zero intelligence.
#pragma once

#include <array>
#include <string_view>

#include "codes/MessageBox.h"

namespace vrax {

enum class FixedMessage {
  MsgOver128,
  MsgOverX128,
  MsgOverY128,
  MsgNoStartCoords,
  MsgNoGuns,
  MsgNoCoords,
  MsgNoBrains,
  AskZeroAI,
  MsgBadTarget,
};

struct FixedMessageRow {
  FixedMessage id;
  std::string_view caption;
  std::string_view text;
  BoxIcon icon;
  BoxButtons buttons;
};

inline constexpr std::array<FixedMessageRow, 9> FixedMessageTable{{
    {FixedMessage::MsgOver128, "To excess", "Tolerance buildup! Maximal\nallowable value 128!",
     BoxIcon::Stop, BoxButtons::Ok},
    {FixedMessage::MsgOverX128, "To excess",
     "Tolerance buildup! Maximal\nallowable value X 128, also\nthere can not be a zero",
     BoxIcon::Stop, BoxButtons::Ok},
    {FixedMessage::MsgOverY128, "To excess",
     "Tolerance buildup! Maximal\nallowable value Y 128, also\nthere can not be a zero",
     BoxIcon::Stop, BoxButtons::Ok},
    {FixedMessage::MsgNoStartCoords, "Is not present",
     "Where initial coordinates?! Receive the\ndata in VraxEditor and fill in a window "
     "of\ninitial coordinates X, Y.",
     BoxIcon::Exclamation, BoxButtons::Ok},
    {FixedMessage::MsgNoGuns, "No GUNS!",
     "There are no chosen units!!!\nIt is impossible to save results.", BoxIcon::Exclamation,
     BoxButtons::Ok},
    {FixedMessage::MsgNoCoords, "The coordinates are absent!",
     "Where coordinates?!!\nReturn back. Fill in a field of basic coordinates.\nPress the "
     "button \"Get towers gun\".",
     BoxIcon::Exclamation, BoxButtons::Ok},
    {FixedMessage::MsgNoBrains, "Without brains!!!",
     "AI = 0!!!\nUse SLIDER to establish intellectual\nabilities for robots.\n", BoxIcon::Stop,
     BoxButtons::Ok},
    {FixedMessage::AskZeroAI, "Without brains!!!",
     "AI = 0!!!\nIt is impossible to create single map with\na zero artificial intelligence! "
     "Use SLIDER to establish intellectual\nabilities for robots. If you want to "
     "change\na level AI, press YES. If you want to finish\n- press NO.\n",
     BoxIcon::Exclamation, BoxButtons::YesNo},
    {FixedMessage::MsgBadTarget, "\"Targem\" unfeasible!",
     "The fixing for combat mission in field\n\"Targem\" it is unfeasible. The value\nshould "
     "designate a serial number of\nattacked territory. The readout begins\nwith the "
     "upper-left territory.",
     BoxIcon::Stop, BoxButtons::Ok},
}};

// The box of a fixed message: no owner, system-modal.
MessageBoxSpec FixedMessageBox(FixedMessage id);

// Shows the fixed boxes; holds nothing, so any number may exist.
class CMessageProg {
 public:
  void Show(FixedMessage id) const;
  void MsgOver128() const { Show(FixedMessage::MsgOver128); }
  void MsgOverX128() const { Show(FixedMessage::MsgOverX128); }
  void MsgOverY128() const { Show(FixedMessage::MsgOverY128); }
  void MsgNoStartCoords() const { Show(FixedMessage::MsgNoStartCoords); }
  void MsgNoGuns() const { Show(FixedMessage::MsgNoGuns); }
  void MsgNoCoords() const { Show(FixedMessage::MsgNoCoords); }
  void MsgNoBrains() const { Show(FixedMessage::MsgNoBrains); }
  void MsgBadTarget() const { Show(FixedMessage::MsgBadTarget); }
  // Yes or No, whichever button was pressed.
  BoxAnswer AskZeroAI() const;
};

}  // namespace vrax
