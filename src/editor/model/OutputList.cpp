/*
 * Keeps the output list's display rows and its composed unit lines in step, along with the
 * selected row and the selected line, and works out and carries out the loaded-list and
 * output-list menu commands. Every insert and erase goes through helpers that move the stored
 * selection with its entry. A placeholder row stands in for an empty list and is dropped before
 * real rows arrive. Lines are capped at kMaxUnitLines, and a command runs only when the enabled
 * flags computed from the current state allow it.
 */
#include "editor/model/OutputList.h"

#include <algorithm>

#include "codes/Hconvert.h"
#include "editor/model/TowerHandover.h"
#include "editor/model/UnitLine.h"

namespace vrax {

namespace {

int Size(const auto& container) { return static_cast<int>(container.size()); }

// Whether the item with that command is enabled, the flags following the items' order.
template <std::size_t N>
bool IsEnabled(const std::array<MenuItemSpec, N>& items, const std::array<bool, N>& enabled,
               int command) {
  // An unknown command finds no item and counts as grayed.
  for (std::size_t i = 0; i < N; ++i)
    if (items[i].id == command) return enabled[i];
  return false;
}

// Element i of a list whose places are counted in int, as the controls count them.
decltype(auto) At(auto& container, int i) { return container[static_cast<std::size_t>(i)]; }

// Folds ASCII letters only; every other byte must match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool BeginsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  return true;
}

// Inserting before or at a selected entry pushes the selection down with its entry; erasing the
// selected entry leaves none selected.
void ShiftOnInsert(int& selected, int at) {
  // Example: with row 2 selected, inserting at 2 makes it 3, while inserting at 3 leaves it at 2.
  if (selected >= at) ++selected;
}
void ShiftOnErase(int& selected, int at) {
  if (selected == at)
    selected = -1;
  else if (selected > at)
    --selected;
}

// at must lie in 0..size: the iterator arithmetic here is not checked.
void InsertRow(OutputLists& lists, int at, ListRow row) {
  lists.rows.insert(lists.rows.begin() + at, std::move(row));
  ShiftOnInsert(lists.selectedRow, at);
}
void EraseRow(OutputLists& lists, int at) {
  lists.rows.erase(lists.rows.begin() + at);
  ShiftOnErase(lists.selectedRow, at);
}
void InsertLine(OutputLists& lists, int at, std::string line) {
  lists.lines.insert(lists.lines.begin() + at, std::move(line));
  ShiftOnInsert(lists.selectedLine, at);
}
void EraseLine(OutputLists& lists, int at) {
  lists.lines.erase(lists.lines.begin() + at);
  ShiftOnErase(lists.selectedLine, at);
}

bool HasIndex(const auto& container, int index) { return index >= 0 && index < Size(container); }

bool RowIsPlaceholder(const OutputLists& lists, int r) {
  return HasIndex(lists.rows, r) && At(lists.rows, r).text == kPlaceholderText;
}

bool AppendLoadedUnit(OutputLists& lists, const LoadedUnit& unit, std::string_view xy) {
  // The limit counts lines. When it is reached, neither a row nor a line is added, so both lists
  // keep their pairing.
  if (lists.lines.size() >= kMaxUnitLines) return false;
  lists.rows.push_back(RowOfLoadedUnit(unit, xy));
  // The slot's five words exactly as they were read.
  lists.lines.push_back(JoinUnitLine(unit.m_strCode, unit.m_strXWord, unit.m_strYWord,
                                     unit.m_strTargetWord, unit.m_strArmy));
  return true;
}

ListRow RowOfSnapshot(const OutputRow& snapshot) {
  return {snapshot.m_strName, snapshot.m_strXY, snapshot.m_nImage};
}

// Line p has just arrived at its new place. The list box's search starts below it and wraps, so
// the moved line is reached last and an equal line elsewhere wins; that is the behaviour
// authors know, so it stays.
void ReselectMovedLine(OutputLists& lists, int p) {
  lists.selectedLine = FindLineByPrefix(lists.lines, p + 1, At(lists.lines, p));
}

void MoveRowUp(OutputLists& lists, int r) {
  // Trace for r = 3: the copy goes in at 2, which pushes the original to 4, and erasing 4 leaves
  // the copy one place up. The snapshot has to be taken before the insert moves the row.
  const OutputRow moved = SnapshotRow(lists, r);
  InsertRow(lists, r - 1, RowOfSnapshot(moved));
  EraseRow(lists, r + 1);
  if (HasIndex(lists.lines, r)) {
    std::swap(At(lists.lines, r - 1), At(lists.lines, r));
    ReselectMovedLine(lists, r - 1);
  }
  // Any selection that the shifts left behind is dropped.
  lists.selectedRow = -1;
}

void MoveRowDown(OutputLists& lists, int r) {
  // Both rows are snapshotted before anything is erased. Erasing r + 1 first keeps index r valid.
  // The two inserts then put the pair back in swapped order.
  const std::array<OutputRow, 2> pair{SnapshotRow(lists, r), SnapshotRow(lists, r + 1)};
  EraseRow(lists, r + 1);
  EraseRow(lists, r);
  InsertRow(lists, r, RowOfSnapshot(pair[1]));
  InsertRow(lists, r + 1, RowOfSnapshot(pair[0]));
  if (HasIndex(lists.lines, r + 1)) {
    std::swap(At(lists.lines, r), At(lists.lines, r + 1));
    ReselectMovedLine(lists, r + 1);
  }
  lists.selectedRow = -1;
}

}  // namespace

int FindLineByPrefix(std::span<const std::string> lines, int start, std::string_view prefix) {
  const int n = Size(lines);
  if (n == 0) return -1;
  if (start < 0 || start >= n) start = 0;
  for (int step = 0; step < n; ++step) {
    const int i = (start + step) % n;
    if (BeginsWithIgnoringCase(At(lines, i), prefix)) return i;
  }
  return -1;
}

ListRow ComposedRow(std::string_view kindText, int kindRow, int armyRow, std::string_view xy,
                    std::string_view line) {
  return {std::string(kindText), std::string(xy),
          ListedUnitPicture(kindRow, armyRow, LineGroup(line, 0), LineGroup(line, 4))};
}

bool AddComposedLine(OutputLists& lists, std::string line) {
  if (lists.lines.size() >= kMaxUnitLines) return false;
  InsertLine(lists, 0, std::move(line));
  return true;
}

void AddOutputRowAtTop(OutputLists& lists, ListRow row) {
  // Only the row goes in at the top. AddComposedLine also inserts at 0, so a new row and its new
  // line share index 0.
  if (StartsWithPlaceholder(lists.rows)) EraseRow(lists, 0);
  InsertRow(lists, 0, std::move(row));
}

ListRow RowOfLoadedUnit(const LoadedUnit& unit, std::string_view xy) {
  ListRow row = LoadedUnitRow(unit);
  row.xy = xy;
  return row;
}

std::array<bool, 2> LoadedMenuEnabled(const std::vector<LoadedListRow>& loaded) {
  const bool placeholder = StartsWithPlaceholder(loaded);
  const bool anySelected =
      std::any_of(loaded.begin(), loaded.end(), [](const LoadedListRow& r) { return r.selected; });
  // Flags in kLoadedMenuItems order: the first needs a real list with a selected row, the second
  // only a real list.
  return {!placeholder && anySelected, !placeholder};
}

std::array<bool, 4> OutputMenuEnabled(const OutputLists& lists) {
  const int r = lists.selectedRow;
  const bool placeholder = StartsWithPlaceholder(lists.rows);
  const bool rowUsable = !placeholder && HasIndex(lists.rows, r) && !RowIsPlaceholder(lists, r);
  const bool movable = rowUsable && lists.rows.size() != 1;
  // Flags in kOutputMenuItems order: a real list; a usable selected row; a usable row that is not
  // the first; a usable row that is not the last. A lone row never moves.
  return {!placeholder, rowUsable, movable && r != 0, movable && r != Size(lists.rows) - 1};
}

CopyOutcome PerformLoadedMenu(OutputLists& lists, const std::vector<LoadedListRow>& loaded,
                              std::span<const LoadedUnit> units, std::optional<int> command) {
  // The placeholder is cleared even when no command was picked. Only rows are cleared, never
  // lines.
  const bool picked = command && IsEnabled(kLoadedMenuItems, LoadedMenuEnabled(loaded), *command);
  if (StartsWithPlaceholder(lists.rows)) {
    lists.rows.clear();
    lists.selectedRow = -1;
  }
  std::vector<int> which;
  if (picked && command == kCmdMoveUnit) {
    // Only the last selected row is copied, found by scanning from the end.
    for (int k = Size(loaded) - 1; k >= 0; --k)
      if (At(loaded, k).selected) {
        which.push_back(k);
        break;
      }
  } else if (picked && command == kCmdMoveAll) {
    for (int k = 0; k < Size(loaded); ++k) which.push_back(k);
  }
  CopyOutcome outcome;
  for (const int k : which) {
    // A row without its unit (more rows than loaded units) has nothing to copy.
    if (!HasIndex(units, k)) continue;
    // Copying stops at the first refusal. Example: with room for 3 lines and Move all over 5 rows,
    // copied is 3 and limitReached is true.
    if (!AppendLoadedUnit(lists, At(units, k), At(loaded, k).xy)) {
      outcome.limitReached = true;
      break;
    }
    ++outcome.copied;
  }
  return outcome;
}

CopyOutcome AppendTowers(OutputLists& lists, const TowerGroup& towers) {
  if (StartsWithPlaceholder(lists.rows)) EraseRow(lists, 0);
  TowerHandover handover = HandOverTowers(towers, lists.lines.size());
  for (std::size_t i = 0; i < handover.rows.size(); ++i) {
    // Row i and line i are pushed together, so their indexes stay paired.
    lists.rows.push_back(std::move(handover.rows[i]));
    lists.lines.push_back(std::move(handover.lines[i]));
    // Found as the list box finds it, from the top: an equal line above is the one selected.
    lists.selectedLine = FindLineByPrefix(lists.lines, 0, lists.lines.back());
  }
  // The count is every row handed over, together with the handover's overLimit flag.
  return {Size(handover.rows), handover.overLimit};
}

void PerformOutputMenu(OutputLists& lists, std::optional<int> command) {
  // A grayed command does nothing.
  if (!command || !IsEnabled(kOutputMenuItems, OutputMenuEnabled(lists), *command)) return;
  const int r = lists.selectedRow;
  switch (*command) {
    case kCmdDeleteAll:
      lists.rows.clear();
      lists.lines.clear();
      lists.selectedRow = -1;
      lists.selectedLine = -1;
      return;
    case kCmdDeleteUnit:
      // The line at the same index goes with the row only when one exists; rows beyond the lines
      // leave the lines alone.
      EraseRow(lists, r);
      if (HasIndex(lists.lines, r)) EraseLine(lists, r);
      return;
    case kCmdMoveUp:
      MoveRowUp(lists, r);
      return;
    case kCmdMoveDown:
      MoveRowDown(lists, r);
      return;
    default:
      return;
  }
}

OutputRow SnapshotRow(const OutputLists& lists, int r) {
  OutputRow snapshot;
  if (HasIndex(lists.rows, r)) {
    snapshot.m_strName = At(lists.rows, r).text;
    snapshot.m_strXY = At(lists.rows, r).xy;
  }
  const std::string_view line =
      HasIndex(lists.lines, r) ? std::string_view(At(lists.lines, r)) : "";
  const std::string_view unitCode = line.substr(0, 4);
  // A line shorter than 4 characters gives the whole line for both codes, and an empty line gives
  // empty codes. Otherwise the unit code is the first four characters and the army code the last
  // four.
  const std::string_view armyCode = line.substr(line.size() < 4 ? 0 : line.size() - 4);
  const CHconvert hc;
  snapshot.m_nArmy = hc.ArmyIndex(armyCode);
  // One more than the unit's index.
  snapshot.m_nUnit = hc.UnitIndex(unitCode) + 1;
  // For codes in the tables this is m_nUnit + 17 × m_nArmy.
  snapshot.m_nImage = UnitPicture(unitCode, armyCode);
  return snapshot;
}

void DeleteAllOutputRows(OutputLists& lists) {
  lists.rows.clear();
  lists.selectedRow = -1;
}

std::optional<OutputRowLoad> LoadOutputRow(const OutputLists& lists) {
  const int i = lists.selectedRow;
  if (!HasIndex(lists.rows, i) || RowIsPlaceholder(lists, i)) return std::nullopt;
  const CHconvert hc;
  const std::string& name = At(lists.rows, i).text;
  const std::string code = hc.UnitCodeByName(name);

  OutputRowLoad load;
  // Searches for a line beginning with the unit's code, starting at the row's own index and
  // wrapping. Without a match it falls back to line i, and with no line i nothing loads.
  load.line = code.empty() ? -1 : FindLineByPrefix(lists.lines, i, code);
  if (load.line < 0) {
    if (!HasIndex(lists.lines, i)) return std::nullopt;
    load.line = i;
  }
  load.unitData = At(lists.lines, load.line);

  const std::string_view unitCode = LineGroup(load.unitData, 0);
  const std::string_view armyCode = LineGroup(load.unitData, 4);
  const int unit = hc.UnitIndex(unitCode);
  const int army = hc.ArmyIndex(armyCode);
  // -1 means no selection in the unit-kind list.
  load.unitKindRow = unit == kNoMatch ? -1 : unit;
  // The army list offers every colour but Neutral; a Neutral unit leaves its selection as it is.
  load.keepArmySelection = army == ArmyPositionByName("Neutral");
  load.armyRow = (army == kNoMatch || load.keepArmySelection) ? -1 : army;

  load.previewText = name;
  load.previewImage = ListedUnitPicture(load.unitKindRow, load.armyRow, unitCode, armyCode);
  load.target = LineToTargetText(load.unitData);
  load.xy = LineToCoordText(load.unitData);
  return load;
}

}  // namespace vrax
