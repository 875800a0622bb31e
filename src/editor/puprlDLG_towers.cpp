// The main dialog's "Towers Gun": runs the towers-gun dialog and adds the towers it hands back
// to the Output list and the unit-line list.
#include "codes/MessageProg.h"
#include "editor/model/TowerHandover.h"
#include "editor/puprlDLG.h"
#include "editor/puprlDLG_lists.h"
#include "towers/cpuFORT.h"
#include "platform/QtMessageBox.h"

namespace vrax {

void CpuprlDLG::OnTowersGun() {
  CcpuFORT towers;  // no owner window
  // The main dialog stays on top of other windows; an unowned dialog would otherwise open
  // behind it while the main dialog waits for it.
  towers.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (towers.DoModal() != QDialog::Accepted) return;
  m_towers = towers.m_towers;
  AddTowers();
}

void CpuprlDLG::AddTowers() {
  if (HasPlaceholderAtTop(*m_listOutput)) m_listOutput->DeleteRow(0);
  const TowerHandover handover = HandOverTowers(m_towers, m_listUnits->GetCount());
  for (std::size_t i = 0; i < handover.rows.size(); ++i) {
    m_listOutput->InsertRow(m_listOutput->RowCount(), handover.rows[i]);
    m_listUnits->AddString(handover.lines[i]);
    m_listUnits->SelectString(-1, handover.lines[i]);
  }
  // The 26 unit slots of the start-group file hold no more.
  if (handover.overLimit)
    ShowBox(FixedMessageBox(FixedMessage::UnitLimit, platform::OwnerOf(this)));
  DoDataExchange();
}

}  // namespace vrax
