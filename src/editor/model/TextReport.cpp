#include "editor/model/TextReport.h"

#include <array>
#include <cstdint>
#include <span>

namespace vrax {

namespace {

// Header lines end LF CR (in this order): readers of the report expect exactly these bytes.
constexpr std::string_view kHeaderEnd = "\n\r";
constexpr std::string_view kGap = "\n\n\n";
constexpr std::string_view kFrame = "=============";
constexpr std::string_view kEditionLine =
    "       For Vrax1(DOS, REDUV, REDUV XP), created VraxTools v.001.";
constexpr std::string_view kCreditsLine =
    "       Written by the Vrax_Tools authors; free to share.";
constexpr std::string_view kSeparator =
    "===================================================================";
constexpr std::string_view kHeading1 = "1. Look in HexWorkshkop";
constexpr std::string_view kHeading2 = "2. Copy-Paste";
constexpr std::string_view kHeading3 = "3. FULL Copy-Paste";

constexpr std::array<std::size_t, 4> kSeparatorPositions{4, 9, 14, 19};

}  // namespace

std::string DigitForm(std::string_view line) {
  std::string digits;
  digits.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    bool separator = false;
    for (const std::size_t p : kSeparatorPositions) separator = separator || i == p;
    if (!separator) digits.push_back(line[i]);
  }
  return digits;
}

std::string BuildTextReport(std::string_view fileTitle, const std::vector<std::string>& lines) {
  std::string text;
  text.append(kFrame).append(" ").append(fileTitle).append("  ").append(kFrame).append(kHeaderEnd);
  text.append(kEditionLine).append(kHeaderEnd);
  text.append(kCreditsLine).append(kHeaderEnd);
  text.append(kSeparator).append(kHeaderEnd).append(kHeaderEnd);
  text.append(kGap);

  text.append(kHeading1).append("\n");
  for (const auto& line : lines) text.append(line).append("\n");
  text.append(kGap);

  text.append(kHeading2).append("\n");
  for (const auto& line : lines) text.append(DigitForm(line)).append("\n");
  text.append(kGap);

  text.append(kHeading3).append("\n");
  for (const auto& line : lines) text.append(DigitForm(line));
  return text;
}

FileCause WriteReportFile(const std::string& path, std::string_view bytes) {
  // Held like a start-group file: a file that another holder has locked is left untouched, and
  // a folder, a pipe or a device is refused before anything is opened.
  FileAccess file;
  FileCause cause = file.Create(path);
  if (cause == FileCause::None)
    cause = file.WriteAt(
        0, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  // Success is only reported once the bytes are on the disk.
  if (cause == FileCause::None) cause = file.Sync();
  const FileCause closed = file.Close();
  return cause != FileCause::None ? cause : closed;
}

}  // namespace vrax
