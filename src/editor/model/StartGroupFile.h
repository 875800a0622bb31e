// The start-group file: its layout, the loader (bytes to intelligence word, units and list
// rows) and the save that patches the file in place, all or nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/FileAccess.h"
#include "editor/model/LoadedUnit.h"

namespace vrax {

inline constexpr std::size_t kAIWordOffset = 1920;
inline constexpr std::size_t kAIWordSize = 2;
inline constexpr std::size_t kUnitSlotOffset = 1938;
inline constexpr std::size_t kUnitSlotSize = 10;
inline constexpr std::size_t kUnitSlotCount = 26;
inline constexpr std::size_t kUnitAreaSize = kUnitSlotSize * kUnitSlotCount;  // ends at 2197
inline constexpr std::size_t kFixedGroupOffset = 2207;
inline constexpr std::array<std::uint8_t, 4> kFixedGroup{0x0A, 0x06, 0x07, 0x12};
inline constexpr std::size_t kFixedByteOffset = 2216;
inline constexpr std::uint8_t kFixedByte = 0x32;
inline constexpr std::array<std::uint8_t, kUnitSlotSize> kEmptySlot{0x19, 0, 0, 0, 0,
                                                                    0,    0, 0, 0, 0};
// Everything the tool reads or writes lies before this; the rest of a file is left alone.
inline constexpr std::size_t kLayoutSize = kFixedByteOffset + 1;
// A save writes this one range, from the intelligence word to the fixed byte.
inline constexpr std::size_t kSaveOffset = kAIWordOffset;
inline constexpr std::size_t kSaveSize = kLayoutSize - kSaveOffset;

// What a load gives: rows[k] always shows units[k]; at most kUnitSlotCount of each.
struct StartGroupContents {
  std::string ai;
  std::vector<LoadedUnit> units;
  std::vector<ListRow> rows;
};

// Upper-case hex digits of the bytes at offset..offset+length that the data holds.
std::string HexText(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length);

// The 15 unit kinds a load takes: every code of the unit table but the APC and the Mobile
// Missile.
bool IsLoadableUnitCode(std::string_view code);

// The names a Load File accepts: twelve characters, "CPUPLR" first and "DAT" last, case
// ignored; characters 7 to 9 are not looked at.
bool IsStartGroupFileName(std::string_view fileName);

// The loader as a function of the file's bytes. A slot enters only when its kind is loadable
// and its army is one of the army table, so every unit has its row.
StartGroupContents ParseStartGroup(std::span<const std::uint8_t> bytes);

// Opens, reads at most kLayoutSize bytes, closes, parses. Contents are set only on success.
FileCause LoadStartGroup(const std::string& path, StartGroupContents& contents);

// The digits of the unit lines that a save writes: groups 0-3, 5-8, 10-13, 15-18, 20-23 of
// each line, without the blanks; lines past the 26th have no slot and are left out.
std::string UnitDigits(std::span<const std::string> lines);

// Two digits a byte, each pair read as a base-16 number and cut to its low 8 bits.
std::vector<std::uint8_t> HexPairsToBytes(std::string_view digits);

// The bytes of the save range after a save: the word, 26 slots (the lines from the first,
// the empty pattern after them), the fixed group and byte; every other byte of the range is
// taken from original (the file's bytes at kSaveOffset, shorter for a short file: zero beyond).
std::array<std::uint8_t, kSaveSize> PatchedSaveRange(std::span<const std::uint8_t> original,
                                                     std::string_view aiWord,
                                                     std::span<const std::string> lines);

struct SaveResult {
  FileCause cause = FileCause::None;  // None: the new bytes are on the disk
  // After a failure: whether the file is as it was before the save. False when putting the old
  // bytes back (or cutting a grown file back to its length) failed as well.
  bool restored = true;
};

// Patches an open file in place: keeps the old bytes of the range, writes the whole patched
// range at once, waits for the disk. On any failure the old bytes are written back (and a
// grown file is cut back to its length) and the cause is returned with what the undo achieved.
SaveResult SaveStartGroup(FileAccess& file, std::string_view aiWord,
                          std::span<const std::string> lines);

}  // namespace vrax
