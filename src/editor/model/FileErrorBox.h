// The standard file-error box: what the user sees when a file cannot be opened, read or written.
#pragma once

#include <string>
#include <string_view>

#include "codes/MessageBox.h"
#include "editor/model/FileAccess.h"

namespace vrax {

// The file-error box of the message table with the text naming the cause and the path; owned
// by the window whose handler failed.
MessageBoxSpec FileErrorBox(FileCause cause, const std::string& path, OwnerWindow owner);

// The file-error box of a save that failed. When the old bytes could not be put back either,
// a second paragraph says that the file may now hold part of the save.
MessageBoxSpec SaveErrorBox(FileCause cause, bool restored, const std::string& path,
                            OwnerWindow owner);

// That second paragraph; %1 stands for the path.
inline constexpr std::string_view kNotRestoredText =
    "%1 could not be put back as it was: it may now hold part of the new bytes.";

}  // namespace vrax
