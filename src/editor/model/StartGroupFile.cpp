#include "editor/model/StartGroupFile.h"

#include <algorithm>

#include "codes/Hconvert.h"
#include "codes/Numbers.h"
#include "editor/model/UnitLine.h"

namespace vrax {
namespace {

constexpr std::string_view kApcCode = "FF01";
constexpr std::string_view kMobileMissileCode = "FF02";
constexpr std::size_t kSaveSlotsAt = kUnitSlotOffset - kSaveOffset;

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsIgnoringCase(std::string_view text, std::string_view upper) {
  return text.size() == upper.size() &&
         std::equal(text.begin(), text.end(), upper.begin(),
                    [](char a, char b) { return UpperAscii(a) == b; });
}

// Characters, not bytes: a UTF-8 name counts each character once.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::uint8_t HexPairByte(std::string_view pair) {
  return static_cast<std::uint8_t>(ReadHexInteger(pair) & 0xFF);
}

// The hex text of one two-byte word of a slot, as far as the bytes go, in a buffer of its own:
// most slots are turned down on their kind or army, and their texts are not needed past that.
class WordText {
 public:
  WordText(std::span<const std::uint8_t> bytes, std::size_t offset) {
    for (std::size_t i = offset; i < std::min(bytes.size(), offset + 2); ++i) {
      digits_[size_++] = HexDigitTable[bytes[i] >> 4];
      digits_[size_++] = HexDigitTable[bytes[i] & 0x0F];
    }
  }
  std::string_view View() const { return {digits_.data(), size_}; }

 private:
  std::array<char, 4> digits_{};
  std::size_t size_ = 0;
};

}  // namespace

std::string HexText(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length) {
  std::string text;
  const std::size_t end = std::min(bytes.size(), offset + length);
  for (std::size_t i = offset; i < end; ++i) {
    text.push_back(HexDigitTable[bytes[i] >> 4]);
    text.push_back(HexDigitTable[bytes[i] & 0x0F]);
  }
  return text;
}

bool IsLoadableUnitCode(std::string_view code) {
  return code != kApcCode && code != kMobileMissileCode && CHconvert().UnitIndex(code) != kNoMatch;
}

bool IsStartGroupFileName(std::string_view fileName) {
  // The first six and the last three characters are plain letters, so bytes can be compared.
  return CharacterCount(fileName) == 12 && EqualsIgnoringCase(fileName.substr(0, 6), "CPUPLR") &&
         EqualsIgnoringCase(fileName.substr(fileName.size() - 3), "DAT");
}

StartGroupContents ParseStartGroup(std::span<const std::uint8_t> bytes) {
  const CHconvert hc;
  StartGroupContents contents;
  contents.ai = HexText(bytes, kAIWordOffset, kAIWordSize);
  contents.units.reserve(kUnitSlotCount);
  contents.rows.reserve(kUnitSlotCount);
  for (std::size_t i = 0; i < kUnitSlotCount; ++i) {
    const std::size_t slot = kUnitSlotOffset + kUnitSlotSize * i;
    if (!IsLoadableUnitCode(WordText(bytes, slot).View())) continue;
    // A unit without a known army would have no row; leaving it out keeps row k on unit k,
    // which copying from the list relies on.
    if (hc.ArmyIndex(WordText(bytes, slot + 8).View()) == kNoMatch) continue;
    LoadedUnit unit{HexText(bytes, slot, 2), HexText(bytes, slot + 2, 2),
                    HexText(bytes, slot + 4, 2), HexText(bytes, slot + 6, 2),
                    HexText(bytes, slot + 8, 2)};
    contents.rows.push_back(LoadedUnitRow(unit));
    contents.units.push_back(std::move(unit));
  }
  return contents;
}

FileCause LoadStartGroup(const std::string& path, StartGroupContents& contents) {
  FileAccess file;
  if (const FileCause cause = file.Open(path); cause != FileCause::None) return cause;
  std::vector<std::uint8_t> bytes;
  if (const FileCause cause = file.ReadAt(0, kLayoutSize, bytes); cause != FileCause::None)
    return cause;
  // Nothing was written, so a failing close cannot cost data; the bytes read stand.
  file.Close();
  contents = ParseStartGroup(bytes);
  return FileCause::None;
}

std::string UnitDigits(std::span<const std::string> lines) {
  std::string digits;
  const std::size_t count = std::min(lines.size(), kUnitSlotCount);
  for (std::size_t i = 0; i < count; ++i)
    for (int g = 0; g < 5; ++g) digits.append(LineGroup(lines[i], g));
  return digits;
}

std::vector<std::uint8_t> HexPairsToBytes(std::string_view digits) {
  std::vector<std::uint8_t> bytes(digits.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = HexPairByte(digits.substr(2 * i, 2));
  return bytes;
}

std::array<std::uint8_t, kSaveSize> PatchedSaveRange(std::span<const std::uint8_t> original,
                                                     std::string_view aiWord,
                                                     std::span<const std::string> lines) {
  std::array<std::uint8_t, kSaveSize> range{};
  std::copy_n(original.begin(), std::min(original.size(), range.size()), range.begin());

  range[0] = HexPairByte(aiWord.substr(0, 2));
  range[1] = HexPairByte(aiWord.size() >= 2 ? aiWord.substr(aiWord.size() - 2) : aiWord);

  for (std::size_t i = 0; i < kUnitSlotCount; ++i)
    std::copy(kEmptySlot.begin(), kEmptySlot.end(),
              range.begin() + static_cast<std::ptrdiff_t>(kSaveSlotsAt + kUnitSlotSize * i));
  const std::vector<std::uint8_t> units = HexPairsToBytes(UnitDigits(lines));
  std::copy_n(units.begin(), std::min(units.size(), kUnitAreaSize),
              range.begin() + static_cast<std::ptrdiff_t>(kSaveSlotsAt));

  std::copy(kFixedGroup.begin(), kFixedGroup.end(),
            range.begin() + static_cast<std::ptrdiff_t>(kFixedGroupOffset - kSaveOffset));
  range[kFixedByteOffset - kSaveOffset] = kFixedByte;
  return range;
}

SaveResult SaveStartGroup(FileAccess& file, std::string_view aiWord,
                          std::span<const std::string> lines) {
  // The file is patched in place, so its old bytes are kept first: a failed save puts them
  // back instead of leaving half a save behind.
  std::vector<std::uint8_t> original;
  if (const FileCause cause = file.ReadAt(kSaveOffset, kSaveSize, original);
      cause != FileCause::None)
    return {cause};
  // The length a failed save cuts a grown file back to. A read that stops short found the end;
  // one that finds nothing leaves the length the open saw, which the lock has kept ours since.
  const std::uint64_t length = original.empty()
                                   ? std::min<std::uint64_t>(file.OpenedLength(), kSaveOffset)
                                   : kSaveOffset + original.size();

  const auto patched = PatchedSaveRange(original, aiWord, lines);
  std::size_t written = 0;
  FileCause cause = file.WriteAt(kSaveOffset, patched, &written);
  if (cause == FileCause::None) cause = file.Sync();
  if (cause == FileCause::None) return {};

  // Only the bytes that reached the file are put back: a write refused past some size would
  // refuse the same place again. Every step of the undo is tried, and each must succeed for
  // the author to be told that the file is as it was.
  const std::size_t changed = std::min(written, original.size());
  bool restored = file.WriteAt(kSaveOffset, std::span(original).first(changed)) == FileCause::None;
  if (length < kLayoutSize) restored = file.Truncate(length) == FileCause::None && restored;
  restored = file.Sync() == FileCause::None && restored;
  return {cause, restored};
}

}  // namespace vrax
