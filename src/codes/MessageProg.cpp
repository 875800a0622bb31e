// The fixed message boxes: warnings, errors and the question about a zero intelligence.
#include "codes/MessageProg.h"

#include <string>

namespace vrax {

std::string InsertIntoText(std::string_view pattern, std::string_view insert) {
  std::string text;
  text.reserve(pattern.size() + insert.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only the two characters "%1" are replaced. A lone "%" or "%2" is copied as it stands, and a
    // final "%" has nothing after it to test.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '1') {
      // The insert is appended without being scanned, so a "%1" inside it stays as it is.
      text.append(insert);
      ++i;
    } else {
      text.push_back(pattern[i]);
    }
  }
  return text;
}

MessageBoxSpec FixedMessageBox(FixedMessage id, OwnerWindow owner, std::string_view insert) {
  // A linear search by id. An id without a row yields a default box with no text and an Ok button.
  for (const auto& row : FixedMessageTable) {
    if (row.id == id) {
      // The owner passed in is used only for rows marked ownedByDialog; every other box gets no
      // owner.
      return MessageBoxSpec{std::string(row.caption),
                            InsertIntoText(row.text, insert),
                            row.icon,
                            row.buttons,
                            row.ownedByDialog ? owner : nullptr,
                            row.systemModal};
    }
  }
  return {};
}

void CMessageProg::Show(FixedMessage id) const { ShowBox(FixedMessageBox(id)); }

BoxAnswer CMessageProg::AskZeroAI() const {
  // Any answer other than Yes is reported as No.
  return ShowBox(FixedMessageBox(FixedMessage::AskZeroAI)) == BoxAnswer::Yes ? BoxAnswer::Yes
                                                                             : BoxAnswer::No;
}

}  // namespace vrax
