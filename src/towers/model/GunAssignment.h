// Gun assignment and the close test of the towers-gun dialog: which records a gun click writes,
// which pictures it paints where, and whether "Save Select" may end the dialog.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "towers/model/GunKindTable.h"
#include "towers/model/TowerGroup.h"

namespace vrax {

struct CornerRow {
  std::string_view place;
  int pictureX, pictureY;  // top-left pixel of the painted 16 x 16 gun, in the dialog's client
};

// Indexed like the records. The picture positions draw a fixed plan of the group, whatever the
// corners' map positions are.
inline constexpr std::array<CornerRow, kCornerCount> CornerTable{{
    {"LT", 120, 130},
    {"LB", 120, 180},
    {"RT", 216, 130},
    {"RB", 216, 180},
}};

inline constexpr std::string_view kBlueArmyCode = "0100";
inline constexpr std::string_view kRedArmyCode = "0000";

struct GunClick {
  std::optional<int> gunPosition;  // the marked gun-list item; none before any is marked
  bool blue = true;                // the blue army box is checked
  CornerChecks checked{};
  CornerTexts cornerTexts;
  std::string army;  // the code new guns receive
};

struct GunPainting {
  std::size_t corner = 0;
  int bitmapId = kNoGunBitmap;  // kNoGunBitmap: the corner shows no picture
  int x = 0, y = 0;
};

struct GunAssignment {
  TowerGroup towers;
  std::vector<GunPainting> paintings;  // one per checked corner, in corner order
};

// Writes every field of the checked corners' records; the others stay as they were.
GunAssignment AssignGun(const TowerGroup& towers, const GunClick& click);

struct CloseTest {
  bool noGuns = false;    // show MsgNoGuns
  bool noCoords = false;  // show MsgNoCoords (after MsgNoGuns)
  bool closes = false;
};

// A group may close once some record names a gun and some record has a position; the two need
// not be the same record (the main dialog picks the usable towers).
CloseTest TestClose(const TowerGroup& towers);

// A record's position counts when its X or Y part reads as a number other than 0.
bool HasPosition(std::string_view coords);

}  // namespace vrax
