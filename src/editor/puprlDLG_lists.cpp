#include "editor/puprlDLG_lists.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <algorithm>

#include "platform/ListBox.h"
#include "platform/ListView.h"

namespace vrax {

OutputLists ReadOutputLists(const platform::ListView& output, const platform::ListBox& units) {
  OutputLists lists;
  for (int r = 0; r < output.RowCount(); ++r)
    lists.rows.push_back({output.RowText(r), output.RowSubText(r), output.RowImage(r)});
  lists.lines = units.Lines();
  lists.selectedRow = output.SelectedRow();
  lists.selectedLine = units.GetCurSel();
  return lists;
}

namespace {

// Where two versions of a list differ: entries before `first` and the last `tail` entries are
// the same in both, so only the middle needs to change.
struct ChangedSpan {
  int first = 0;
  int beforeEnd = 0;  // one past the last changed entry of before
  int afterEnd = 0;   // one past the last changed entry of after
};

template <class T>
ChangedSpan Difference(const std::vector<T>& before, const std::vector<T>& after) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t first = 0;
  while (first < shorter && before[first] == after[first]) ++first;
  std::size_t tail = 0;
  while (tail < shorter - first &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  return {static_cast<int>(first), static_cast<int>(before.size() - tail),
          static_cast<int>(after.size() - tail)};
}

}  // namespace

void WriteOutputLists(const OutputLists& before, const OutputLists& after,
                      platform::ListView& output, platform::ListBox& units) {
  // Every row inserted builds its items and its picture, and every row removed relays the
  // view out: a change costs what it changes, not what the lists hold (an author adds units
  // one at a time up to 26, and moves them one place at a time).
  const bool rowsChanged = after.rows != before.rows;
  if (rowsChanged) {
    const ChangedSpan span = Difference(before.rows, after.rows);
    for (int r = span.beforeEnd - 1; r >= span.first; --r) output.DeleteRow(r);
    for (int r = span.first; r < span.afterEnd; ++r)
      output.InsertRow(r, after.rows[static_cast<std::size_t>(r)]);
    // The row the keyboard stood on may have been rebuilt: after any edit the keyboard starts
    // from the selected row (set below), or from the top when none is selected.
    output.View()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  if (rowsChanged || after.selectedRow != output.SelectedRow()) {
    output.ClearSelection();
    if (after.selectedRow >= 0) output.SelectRow(after.selectedRow);
  }
  // A list box moves its selection along with inserted and removed lines; the result is set
  // outright, so the selection is the one the operation chose whatever the list box did.
  const bool linesChanged = after.lines != before.lines;
  if (linesChanged) {
    const ChangedSpan span = Difference(before.lines, after.lines);
    for (int i = span.beforeEnd - 1; i >= span.first; --i) units.DeleteString(i);
    for (int i = span.first; i < span.afterEnd; ++i)
      units.InsertString(i, after.lines[static_cast<std::size_t>(i)]);
  }
  if (linesChanged || after.selectedLine != units.GetCurSel()) units.SetCurSel(after.selectedLine);
}

std::vector<LoadedListRow> ReadLoadedRows(const platform::ListView& loaded) {
  std::vector<LoadedListRow> rows;
  for (int r = 0; r < loaded.RowCount(); ++r)
    rows.push_back({loaded.RowText(r), loaded.RowSubText(r), loaded.IsSelected(r)});
  return rows;
}

}  // namespace vrax
