// One row of a list view as the tool fills it: its text (column "Unit"), the text of the
// second column ("X,Y") and its picture index.
#pragma once

#include <string>

namespace vrax {

struct ListRow {
  std::string text;
  std::string xy;
  int image = -1;  // outside the picture lists: no picture
  bool operator==(const ListRow&) const = default;
};

}  // namespace vrax
