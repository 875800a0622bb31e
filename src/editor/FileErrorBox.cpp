// The standard file-error box: what the user sees when a file cannot be opened, read or written.
#include "editor/FileErrorBox.h"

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

}  // namespace vrax
