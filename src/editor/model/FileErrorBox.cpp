// The standard file-error box: what the user sees when a file cannot be opened, read or written.
#include "editor/model/FileErrorBox.h"

namespace vrax {

MessageBoxSpec FileErrorBox(FileCause cause, const std::string& path, OwnerWindow owner) {
  MessageBoxSpec box;
  box.text = FileCauseText(cause, path);
  box.icon = BoxIcon::Stop;
  box.buttons = BoxButtons::Ok;
  box.owner = owner;
  box.systemModal = false;
  return box;
}

MessageBoxSpec SaveErrorBox(FileCause cause, bool restored, const std::string& path,
                            OwnerWindow owner) {
  MessageBoxSpec box = FileErrorBox(cause, path, owner);
  if (!restored) box.text += "\n\n" + ReplacePathMark(kNotRestoredText, path);
  return box;
}

}  // namespace vrax
