// Every message box of the tool as data: the fixed warnings, errors and the question about a
// zero intelligence that CMessageProg shows, and the boxes the dialogs show themselves.
#pragma once

#include <array>
#include <cstddef>
#include <string>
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
  // The boxes the dialogs show themselves, owned by the dialog that shows them.
  CornerLetters,      // towers-gun dialog: a start that is no pair of numbers
  CornerRightLimit,   // ... a group that would pass the map's right edge
  CornerBottomLimit,  // ... or its bottom edge
  AskLoadFile,        // Save before any file was chosen
  OpenFileError,      // Save cannot open the chosen file; %1 is its path
  SaveComplete,
  UnitLimit,  // a unit beyond the unit slots of the file
  FileError,  // a file cannot be opened, read or written; %1 is the text naming the cause
};

// CMessageProg's own messages stand first in the table.
inline constexpr std::size_t kFixedMessageCount = 9;

struct FixedMessageRow {
  FixedMessage id;
  std::string_view caption;  // empty: the application's title
  std::string_view text;
  BoxIcon icon;
  BoxButtons buttons;
  bool systemModal = true;
  bool ownedByDialog = false;  // owned by the dialog that shows it; else no owner
};

inline constexpr std::array<FixedMessageRow, 17> FixedMessageTable{{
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
    {FixedMessage::CornerLetters, "Block-letter!",
     "The printed letters are inadmissible!\nThe data enter the name in figures.", BoxIcon::Stop,
     BoxButtons::Ok, true, true},
    {FixedMessage::CornerRightLimit, "To excess",
     "Tolerance buildup! Maximal allowable\nvalue right X towers > 128!", BoxIcon::Stop,
     BoxButtons::Ok, true, true},
    {FixedMessage::CornerBottomLimit, "To excess",
     "Tolerance buildup! Maximal allowable\nvalue bottom Y towers > 128!", BoxIcon::Stop,
     BoxButtons::Ok, true, true},
    {FixedMessage::AskLoadFile, "", "The file CPU is not loaded!\nYou want to load a file?",
     BoxIcon::Question, BoxButtons::YesNo, true, true},
    {FixedMessage::OpenFileError, "ERROR open file",
     "ERROR: File not found!\nERROR: All or part of the path is invalid. \nfilePath = %1",
     BoxIcon::Stop, BoxButtons::Ok, true, true},
    {FixedMessage::SaveComplete, "Complete", "Your order is self-executing!", BoxIcon::Information,
     BoxButtons::Ok, true, true},
    {FixedMessage::UnitLimit, "", "Превышено максимальное количество юнитов на карте!",
     BoxIcon::None, BoxButtons::Ok, false, true},
    {FixedMessage::FileError, "", "%1", BoxIcon::Stop, BoxButtons::Ok, false, true},
}};

// The box of a message. owner is the window that shows it; a box without owner ignores it. Each
// "%1" of the text takes insert, as data: a "%" inside insert stays as it is.
MessageBoxSpec FixedMessageBox(FixedMessage id, OwnerWindow owner = nullptr,
                               std::string_view insert = {});

// pattern with every "%1" replaced by insert, inserted as data.
std::string InsertIntoText(std::string_view pattern, std::string_view insert);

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
