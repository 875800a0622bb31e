#include "editor/puprlDLG_lists.h"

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

void WriteOutputLists(const OutputLists& before, const OutputLists& after,
                      platform::ListView& output, platform::ListBox& units) {
  if (after.rows != before.rows) {
    output.DeleteAllRows();
    for (int r = 0; r < static_cast<int>(after.rows.size()); ++r) {
      const ListRow& row = after.rows[static_cast<std::size_t>(r)];
      output.InsertRow(r, row.text, row.image);
      output.SetSubText(r, row.xy);
    }
  }
  if (after.rows != before.rows || after.selectedRow != output.SelectedRow()) {
    output.ClearSelection();
    if (after.selectedRow >= 0) output.SelectRow(after.selectedRow);
  }
  if (after.lines != before.lines) {
    units.ResetContent();
    for (const std::string& line : after.lines) units.AddString(line);
  }
  if (after.selectedLine != units.GetCurSel()) units.SetCurSel(after.selectedLine);
}

void AddPlaceholderRow(platform::ListView& view) {
  const int row = view.InsertRow(0, std::string(kPlaceholderText), kPlaceholderImage);
  view.SetSubText(row, std::string(kPlaceholderXY));
}

bool HasPlaceholderAtTop(const platform::ListView& view) {
  return view.RowCount() > 0 && view.RowText(0) == kPlaceholderText;
}

std::vector<LoadedListRow> ReadLoadedRows(const platform::ListView& loaded) {
  std::vector<LoadedListRow> rows;
  for (int r = 0; r < loaded.RowCount(); ++r)
    rows.push_back({loaded.RowText(r), loaded.RowSubText(r), loaded.IsSelected(r)});
  return rows;
}

}  // namespace vrax
