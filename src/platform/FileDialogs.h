// Open- and save-file dialogs (always Qt's own widget dialog, so every desktop and every test
// sees the same one), and the display title of a file name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace vrax::platform {

// One entry of the file-type list: the label shown and the patterns it selects.
struct FileFilter {
  std::string label;                  // e.g. "Start Groups (CPUPLR*.DAT)"
  std::vector<std::string> patterns;  // e.g. {"CPUPLR*.DAT", "cpuplr*.dat"}
};

struct FileDialogSpec {
  std::string title;          // "" keeps the dialog's own title
  std::string initialName;    // proposed file name
  std::string defaultSuffix;  // added to a name typed without extension ("" none)
  std::vector<FileFilter> filters;
  int selectedFilter = 0;
  std::string directory;  // "" keeps the current folder
};

// Paths go out and come in as bytes in the file system's encoding.
// Open: the file need not exist. Returns the full path, or nothing when cancelled.
std::optional<std::string> ShowOpenFileDialog(QWidget* owner, const FileDialogSpec& spec);
// Save: asks before an existing file is replaced. Returns the full path or nothing.
std::optional<std::string> ShowSaveFileDialog(QWidget* owner, const FileDialogSpec& spec);

// Where the dialogs above take their answer from: the real dialog, unless a stand-in is
// installed. Tests that are not about the dialog answer through a stand-in, as they answer
// message boxes through the presenter, and so skip building a whole file dialog (its folder
// model, its completer) for a path they already know.
enum class FileDialogMode { Open, Save };
using FileDialogStandIn = std::function<std::optional<std::string>(
    QWidget* owner, const FileDialogSpec& spec, FileDialogMode mode)>;
// Installs standIn (empty: the real dialog again) and returns the one it replaces. A stand-in
// may replace itself while it answers.
FileDialogStandIn SetFileDialogStandIn(FileDialogStandIn standIn);

// The object name of the dialogs above while they are up (for tests that drive them).
inline constexpr const char* kFileDialogObjectName = "vraxFileDialog";

// Types path into the file-name field of an open dialog above and presses its Open or Save
// button, as a user does (for scripts and tests; QFileDialog::selectFile does not replace a
// name while the field has the focus). False when dialog is not one of them.
bool ChooseFileInDialog(QFileDialog* dialog, const std::string& path);

// The name of a file without its folder, as the platform shows it.
std::string FileDisplayTitle(const std::string& path);

}  // namespace vrax::platform
