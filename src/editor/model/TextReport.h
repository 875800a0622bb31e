// The text report: the composed unit lines as they stand, as digit runs per line and as one run
// for all lines, built as the exact bytes of the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/model/FileAccess.h"

namespace vrax {

// The proposed file name and the filters of the report's save dialog.
inline constexpr std::string_view kReportProposedName = "CPUplr Start Grouping for Level_0";
inline constexpr std::string_view kReportDefaultSuffix = "txt";

// A line without its four group separators (positions 4, 9, 14 and 19, as far as the line has
// them): the ten bytes of a unit slot as 20 digits, ready to paste into a hex editor.
std::string DigitForm(std::string_view line);

// The whole report for a file title (the file's display name) and the lines from the top. The
// header lines end LF CR, all others LF, and the last section has no line end at all, so the
// result is written as it is, without any translation of line ends.
std::string BuildTextReport(std::string_view fileTitle, const std::vector<std::string>& lines);

// Creates the file (or empties an existing one) and writes the bytes in one piece. A file that
// another holder has locked is a sharing violation and is left untouched; a failed write leaves
// the file closed, empty or incomplete.
FileCause WriteReportFile(const std::string& path, std::string_view bytes);

}  // namespace vrax
