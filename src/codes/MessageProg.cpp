// The fixed message boxes: warnings, errors and the question about a zero intelligence.
#include "codes/MessageProg.h"

#include <string>

namespace vrax {

MessageBoxSpec FixedMessageBox(FixedMessage id) {
  for (const auto& row : FixedMessageTable) {
    if (row.id == id) {
      return MessageBoxSpec{
          std::string(row.caption), std::string(row.text), row.icon, row.buttons, nullptr, true};
    }
  }
  return {};
}

void CMessageProg::Show(FixedMessage id) const { ShowBox(FixedMessageBox(id)); }

BoxAnswer CMessageProg::AskZeroAI() const {
  return ShowBox(FixedMessageBox(FixedMessage::AskZeroAI)) == BoxAnswer::Yes ? BoxAnswer::Yes
                                                                             : BoxAnswer::No;
}

}  // namespace vrax
