// The main dialog's context menus of the loaded-units list and the Output list, and the menu
// bar's "DeleteAll Output": copying, deleting and reordering units in both lists.
#include <optional>

#include "codes/MessageProg.h"
#include "editor/model/OutputList.h"
#include "editor/puprlDLG.h"
#include "editor/puprlDLG_lists.h"
#include "platform/PopupMenu.h"
#include "platform/QtMessageBox.h"

namespace vrax {

namespace {

template <std::size_t N>
platform::PopupMenu BuildMenu(const std::array<MenuItemSpec, N>& items,
                              const std::array<bool, N>& enabled) {
  platform::PopupMenu menu;
  for (std::size_t i = 0; i < N; ++i)
    menu.AppendItem(items[i].id, std::string(items[i].text), !enabled[i]);
  return menu;
}

std::optional<int> Picked(int command) {
  return command == 0 ? std::nullopt : std::optional<int>(command);
}

}  // namespace

void CpuprlDLG::OnRclickLoaded() {
  const std::vector<LoadedListRow> loaded = ReadLoadedRows(*m_listLoaded);
  const auto menu = BuildMenu(kLoadedMenuItems, LoadedMenuEnabled(loaded));
  const std::optional<int> command = Picked(menu.TrackAtCursor(m_listLoaded));

  const CopyOutcome outcome = EditOutputLists(*m_listOutput, *m_listUnits, [&](OutputLists& lists) {
    return PerformLoadedMenu(lists, loaded, m_units, command);
  });
  DoDataExchange();
  // What fitted is copied; the author learns why the rest is not.
  if (outcome.limitReached)
    ShowBox(FixedMessageBox(FixedMessage::UnitLimit, platform::OwnerOf(this)));
}

void CpuprlDLG::OnRclickOutput() {
  const auto menu =
      BuildMenu(kOutputMenuItems, OutputMenuEnabled(ReadOutputLists(*m_listOutput, *m_listUnits)));
  // The row is loaded before the menu shows, whatever is picked afterwards.
  if (m_listOutput->SelectedRow() >= 0) OnClickOutput();
  const std::optional<int> command = Picked(menu.TrackAtCursor(m_listOutput));

  EditOutputLists(*m_listOutput, *m_listUnits,
                  [&](OutputLists& lists) { PerformOutputMenu(lists, command); });
  DoDataExchange();
}

void CpuprlDLG::OnDeleteAllOutput() {
  EditOutputLists(*m_listOutput, *m_listUnits, DeleteAllOutputRows);
}

// The Output list takes no label edits; should one end anyway, its text is refused and the row
// keeps its name.
void CpuprlDLG::OnEndlabeleditOutput() {}

}  // namespace vrax
