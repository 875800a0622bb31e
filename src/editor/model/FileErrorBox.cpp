/*
 * Builds the file-error box of the message table from a cause and a path; a save whose old bytes
 * could not be put back gets the kNotRestoredText paragraph after a blank line.
 */
#include "editor/model/FileErrorBox.h"

#include "codes/MessageProg.h"

namespace vrax {

MessageBoxSpec FileErrorBox(FileCause cause, const std::string& path, OwnerWindow owner) {
  return FixedMessageBox(FixedMessage::FileError, owner, FileCauseText(cause, path));
}

MessageBoxSpec SaveErrorBox(FileCause cause, bool restored, const std::string& path,
                            OwnerWindow owner) {
  std::string text = FileCauseText(cause, path);
  if (!restored) text += "\n\n" + InsertIntoText(kNotRestoredText, path);
  return FixedMessageBox(FixedMessage::FileError, owner, text);
}

}  // namespace vrax
