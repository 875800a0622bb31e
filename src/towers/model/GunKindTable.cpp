// The gun kinds' lookups by gun-list position.
#include "towers/model/GunKindTable.h"

namespace vrax {

// Answers lookups on GunKindTable by gun-list position: a kind's name, its blue or red picture id,
// and whether a text names a kind; out-of-range positions give an empty name or kNoGunBitmap.
std::string GunKindName(int position) {
  if (position < 0 || position >= static_cast<int>(GunKindTable.size())) return {};
  return std::string(GunKindTable[static_cast<std::size_t>(position)].kind);
}

int GunBitmapId(int position) {
  constexpr int kKinds = static_cast<int>(GunKindTable.size());
  if (position < 0 || position >= 2 * kKinds) return kNoGunBitmap;
  // The modulo lets positions 4..7 reuse rows 0..3, so position 5 reads row 1 and, being past
  // kKinds, takes its red picture 359.
  const auto& row = GunKindTable[static_cast<std::size_t>(position % kKinds)];
  return position < kKinds ? row.blueBitmap : row.redBitmap;
}

bool IsGunKind(std::string_view kind) {
  for (const auto& row : GunKindTable)
    if (row.kind == kind) return true;
  return false;
}

}  // namespace vrax
