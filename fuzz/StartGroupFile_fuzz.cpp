// Fuzz target of the start-group loader: any bytes give at most 26 units, each with its own
// row, and what a save writes of them loads back as the same units.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "codes/Hconvert.h"
#include "editor/model/StartGroupFile.h"
#include "editor/model/UnitLine.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool SameUnit(const vrax::LoadedUnit& a, const vrax::LoadedUnit& b) {
  return a.m_strCode == b.m_strCode && a.m_strXWord == b.m_strXWord &&
         a.m_strYWord == b.m_strYWord && a.m_strTargetWord == b.m_strTargetWord &&
         a.m_strArmy == b.m_strArmy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const vrax::StartGroupContents got = vrax::ParseStartGroup(bytes);
  const vrax::CHconvert hc;

  Check(got.units.size() <= vrax::kUnitSlotCount);
  Check(got.rows.size() == got.units.size());
  Check(got.ai == vrax::HexText(bytes, vrax::kAIWordOffset, vrax::kAIWordSize));
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < got.units.size(); ++k) {
    const auto& u = got.units[k];
    const auto& row = got.rows[k];
    const int kind = hc.UnitIndex(u.m_strCode);
    const int army = hc.ArmyIndex(u.m_strArmy);
    Check(vrax::IsLoadableUnitCode(u.m_strCode) && army != vrax::kNoMatch);
    Check(row.text == vrax::UnitNameAt(kind));
    Check(row.image == vrax::UnitImageIndex(kind, army));
    Check(row.xy == std::to_string(vrax::HexWordToCoord(u.m_strXWord)) + ", " +
                        std::to_string(vrax::HexWordToCoord(u.m_strYWord)));
    lines.push_back(u.m_strCode + ' ' + u.m_strXWord + ' ' + u.m_strYWord + ' ' +
                    u.m_strTargetWord + ' ' + u.m_strArmy);
  }

  // Saving the loaded units into the same bytes and loading again gives them back.
  std::vector<std::uint8_t> file(data, data + size);
  if (file.size() < vrax::kLayoutSize) file.resize(vrax::kLayoutSize, 0);
  const auto original = std::span(file).subspan(vrax::kSaveOffset, vrax::kSaveSize);
  const auto patched = vrax::PatchedSaveRange(original, got.ai, lines);
  std::copy(patched.begin(), patched.end(), original.begin());
  const vrax::StartGroupContents again = vrax::ParseStartGroup(file);
  Check(again.units.size() == got.units.size());
  for (std::size_t k = 0; k < got.units.size(); ++k) Check(SameUnit(again.units[k], got.units[k]));
  if (got.ai.size() == 4) Check(again.ai == got.ai);
  // Nothing outside the save range moved.
  for (std::size_t i = 0; i < size; ++i)
    if (i < vrax::kSaveOffset || i >= vrax::kLayoutSize) Check(file[i] == data[i]);
  return 0;
}
