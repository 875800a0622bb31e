// The Output list and the unit-line list as plain data, with every operation that changes their
// entries (composing, copying loaded units, handing over towers, deleting, reordering), loading a
// row back, and the graying of their menus. Once start-up has put the placeholder in, the main
// dialog changes the entries of its two lists by these alone.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codes/ListRow.h"
#include "editor/model/LoadedUnit.h"
#include "editor/model/PlaceholderRow.h"
#include "editor/model/UnitLimit.h"
#include "towers/model/TowerGroup.h"
#include "res/ids.h"

namespace vrax {

struct MenuItemSpec {
  std::string_view text;
  int id;
};
inline constexpr std::array<MenuItemSpec, 2> kLoadedMenuItems{{
    {"Move Unit", kCmdMoveUnit},
    {"Move All", kCmdMoveAll},
}};
inline constexpr std::array<MenuItemSpec, 4> kOutputMenuItems{{
    {"Delete All", kCmdDeleteAll},
    {"Delete Unit", kCmdDeleteUnit},
    {"Move unit UP", kCmdMoveUp},
    {"Move unit DOWN", kCmdMoveDown},
}};

// The Output list view and the unit-line list box side by side; row i and line i describe the
// same unit. A selection is an index, -1 for none; inserting and erasing move it as the
// controls do.
struct OutputLists {
  std::vector<ListRow> rows;
  std::vector<std::string> lines;
  int selectedRow = -1;
  int selectedLine = -1;
};

// One row of the loaded-units list view as its menu sees it.
struct LoadedListRow {
  std::string text;
  std::string xy;
  bool selected = false;
};

// A snapshot of one Output row, taken to rebuild it at another place.
struct OutputRow {
  std::string m_strName;
  std::string m_strXY;
  int m_nArmy = 0;
  int m_nImage = 0;
  int m_nUnit = 0;
};

// Whether row 0 is the "Empty" placeholder (the text compared exactly, case included), in the
// Output list or the loaded-units list.
template <class Row>
bool StartsWithPlaceholder(const std::vector<Row>& rows) {
  return !rows.empty() && rows.front().text == kPlaceholderText;
}

// The first line, from start to the end and then from the top, whose text begins with prefix,
// letters compared without regard to case; -1 when none does.
int FindLineByPrefix(std::span<const std::string> lines, int start, std::string_view prefix);

// The row of a composition: the unit-kind row's text and the picture of the two lists' rows (-1
// for a list without selection enters the index unchanged), none when the composed line holds
// a code that is not in its table.
ListRow ComposedRow(std::string_view kindText, int kindRow, int armyRow, std::string_view xy,
                    std::string_view line);

// "=Select=>" in its two steps, the line first: the composed line takes place 0 of the
// unit-line list; false, and nothing changed, when that list is full. Then the composition's row
// takes place 0 of the Output list, the placeholder going first. The new entries are not
// selected; a selection moves down with its entry.
bool AddComposedLine(OutputLists& lists, std::string line);
void AddOutputRowAtTop(OutputLists& lists, ListRow row);

// A loaded unit as an Output row: its name, the given "X, Y" text of its loaded-units row, its
// picture.
ListRow RowOfLoadedUnit(const LoadedUnit& unit, std::string_view xy);

// Enabled state of the items of kLoadedMenuItems / kOutputMenuItems, in their order.
std::array<bool, 2> LoadedMenuEnabled(const std::vector<LoadedListRow>& loaded);
std::array<bool, 4> OutputMenuEnabled(const OutputLists& lists);

struct CopyOutcome {
  int copied = 0;
  // Some unit was not copied because the unit-line list was full: show the limit box.
  bool limitReached = false;
};

// What the loaded-units menu does once it has closed, with the picked command or none: the
// Output list's placeholder goes whatever was picked, then "Move Unit" copies the last selected
// row's unit and "Move All" every row's unit to the end of both lists, as long as they fit.
// units[k] is the unit of loaded row k. A grayed command does nothing.
CopyOutcome PerformLoadedMenu(OutputLists& lists, const std::vector<LoadedListRow>& loaded,
                              std::span<const LoadedUnit> units, std::optional<int> command);

// The hand-over of a towers-gun dialog's records: the placeholder goes first, then the usable
// towers' rows and lines are appended in record order, as far as the unit-line list has room;
// each appended line is selected by its text as it arrives (the first line from the top that
// begins with it, so an equal line above wins).
CopyOutcome AppendTowers(OutputLists& lists, const TowerGroup& towers);

// What the Output menu does with the picked command on the selected row. A grayed command does
// nothing.
void PerformOutputMenu(OutputLists& lists, std::optional<int> command);

// The snapshot of row r, its picture computed from the codes of line r (none for a code that is
// not in its table).
OutputRow SnapshotRow(const OutputLists& lists, int r);

// The menu bar's "DeleteAll Output": the Output rows go, the unit lines stay.
void DeleteAllOutputRows(OutputLists& lists);

// What a click on the selected Output row loads back into the editor. The two lists, the preview
// and the current line then describe the same unit, so that the next "=Select=>" adds a row whose
// name and picture match its line.
struct OutputRowLoad {
  int line = -1;         // the unit line loaded; it becomes selected
  std::string unitData;  // its text: the new current line
  // The rows to select; -1 leaves the list without a selection: the line's code is not in the
  // table, so no row describes it.
  int unitKindRow = -1;
  int armyRow = -1;
  // A Neutral unit: the army list does not offer that colour, so its selection stays as the
  // author left it, and armyRow (-1) enters the preview's picture.
  bool keepArmySelection = false;
  std::string previewText;
  int previewImage = -1;
  std::string target;
  std::string xy;
};

// Nothing without a selected row or on the placeholder. The line is the first one, from the
// row's own index and then from the top, that begins with the code of the row's unit kind. A row
// without such a line (a tower row names no unit kind) loads its own line; nothing when that line
// does not exist either. The lists' rows and the preview's picture follow the loaded line's codes.
std::optional<OutputRowLoad> LoadOutputRow(const OutputLists& lists);

}  // namespace vrax
