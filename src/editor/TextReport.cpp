// The text report: the composed unit lines as they stand, as digit runs per line and as one run
// for all lines, built as the exact bytes of the file.
#include "editor/TextReport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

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
  if (path.empty() || path.find('\0') != std::string::npos) return FileCause::BadPath;
  // No O_TRUNC: a file that someone else holds must not lose its bytes before the lock says
  // so. O_NONBLOCK keeps a pipe at the path from making the open wait.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    // Creating can only miss a folder on the way.
    return error == ENOENT ? FileCause::BadPath : CauseOfErrno(error);
  }
  const auto fail = [fd](FileCause cause) {
    ::close(fd);
    return cause;
  };
  if (const FileCause cause = LockRegularFile(fd); cause != FileCause::None) return fail(cause);
  if (::ftruncate(fd, 0) != 0) return fail(CauseOfErrno(errno));

  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(CauseOfErrno(errno));
    }
    // A short write means the disk filled up; the next call says so. Nothing written at all
    // would never end the loop.
    if (n == 0) return fail(FileCause::DiskFull);
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) return CauseOfErrno(errno);
  return FileCause::None;
}

}  // namespace vrax
