// A readable snapshot of everything the author can see or lose in the main dialog, for tests
// that check that something changed nothing.
#pragma once

#include <string>
#include <vector>

#include "editor/puprlDLG.h"

namespace vrax::test {

// Every entry reads "what=value", so when two snapshots differ, the first mismatch names the field
// or row that changed.
inline std::vector<std::string> MainDialogState(const CpuprlDLG& d) {
  std::vector<std::string> s;
  const auto add = [&s](const std::string& what, const std::string& value) {
    s.push_back(what + "=" + value);
  };
  add("XY field", d.m_editXY->Text());
  add("target field", d.m_editTarget->Text());
  add("unit data field", d.m_editUnitData->Text());
  add("m_strXY", d.m_strXY);
  add("m_strTarget", d.m_strTarget);
  add("m_strUnitData", d.m_strUnitData);
  add("m_strAI", d.m_strAI);
  add("m_strFilePath", d.m_strFilePath);
  // The three list boxes, in a fixed order: each row's text, then the selected index.
  const std::pair<const char*, const platform::ListBox*> boxes[] = {
      {"unit kinds", d.m_listUnitKind}, {"armies", d.m_listArmy}, {"unit lines", d.m_listUnits}};
  for (const auto& [name, box] : boxes) {
    for (int k = 0; k < box->GetCount(); ++k) add(name, box->GetText(k));
    add(std::string(name) + " selected", std::to_string(box->GetCurSel()));
  }
  const std::pair<const char*, const platform::ListView*> views[] = {
      {"output", d.m_listOutput}, {"preview", d.m_listView}, {"loaded", d.m_listLoaded}};
  // One entry per row, with the text, subtext and image index joined by " | ", plus a " |
  // selected" mark on selected rows.
  for (const auto& [name, view] : views) {
    for (int r = 0; r < view->RowCount(); ++r)
      add(name, view->RowText(r) + " | " + view->RowSubText(r) + " | " +
                    std::to_string(view->RowImage(r)) + (view->IsSelected(r) ? " | selected" : ""));
  }
  // Slots of m_units with an empty code are left out, so unused slots add nothing to the snapshot.
  for (const LoadedUnit& u : d.m_units)
    if (!u.m_strCode.empty()) add("unit", u.m_strCode + " " + u.m_strArmy);
  return s;
}

}  // namespace vrax::test
