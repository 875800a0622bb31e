// The main dialog's "Towers Gun": runs the towers-gun dialog and adds the towers it hands back
// to the Output list and the unit-line list.
#include "codes/MessageProg.h"
#include "editor/model/OutputList.h"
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
  const CopyOutcome outcome = EditOutputLists(*m_listOutput, *m_listUnits, [&](OutputLists& lists) {
    return AppendTowers(lists, m_towers);
  });
  // The 26 unit slots of the start-group file hold no more; the towers that fitted stay.
  if (outcome.limitReached)
    ShowBox(FixedMessageBox(FixedMessage::UnitLimit, platform::OwnerOf(this)));
  DoDataExchange();
}

}  // namespace vrax
