// The standard file-error box: what the user sees when a file cannot be opened, read or written.
#pragma once

#include <string>

#include "codes/MessageBox.h"
#include "editor/FileAccess.h"

namespace vrax {

// Stop icon, OK, the application's title as caption, a text naming the cause and the path;
// owned by the window whose handler failed.
MessageBoxSpec FileErrorBox(FileCause cause, const std::string& path, OwnerWindow owner);

}  // namespace vrax
