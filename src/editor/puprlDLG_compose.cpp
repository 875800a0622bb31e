// The main dialog's composing side: the unit-kind and army lists, the target and "X, Y"
// fields, the preview, "=Select=>" and loading an Output row back into the editor.
#include "codes/Hconvert.h"
#include "codes/MessageProg.h"
#include "editor/model/OutputList.h"
#include "editor/model/UnitLine.h"
#include "editor/puprlDLG.h"
#include "editor/puprlDLG_lists.h"
#include "platform/QtMessageBox.h"

namespace vrax {

namespace {

// The Output row of the unit being composed: the unit-kind row's text and the picture of the two
// lists' rows, -1 standing for a list without selection; none while the current line holds a
// code that is not in its table.
ListRow ComposedRowOf(const CpuprlDLG& dlg) {
  const int k = dlg.m_listUnitKind->GetCurSel();
  return ComposedRow(dlg.m_listUnitKind->GetText(k), k, dlg.m_listArmy->GetCurSel(), dlg.m_strXY,
                     dlg.m_strUnitData);
}

}  // namespace

std::string CpuprlDLG::UnitNameByIndex(int position) const {
  const auto member = UnitNameMember(position);
  return member ? this->*member : std::string();
}

void CpuprlDLG::OnSelchangeUnitKind() {
  // A Ctrl+click can leave no row selected: -1 names no code, and the line keeps its own.
  m_strUnitData = SetLineUnitCode(m_strUnitData, m_listUnitKind->GetCurSel());
  UpdateView();
  DoDataExchange();
}

void CpuprlDLG::OnSelchangeArmy() {
  m_strUnitData = SetLineArmyCode(m_strUnitData, m_listArmy->GetCurSel());
  UpdateView();
  DoDataExchange();
}

void CpuprlDLG::OnKillfocusTarget() {
  m_editTarget->selectAll();
  const std::string text = m_editTarget->Text();
  // An emptied field applies the previous target again.
  if (!text.empty()) m_strTarget = text;
  const LineResult result = SetLineTarget(m_strUnitData, m_strTarget);
  if (result.refusal) {
    // No refresh: the field keeps what was typed, so the author can mend it.
    CMessageProg().Show(*result.refusal);
    return;
  }
  m_strUnitData = result.line;
  DoDataExchange();
}

void CpuprlDLG::OnKillfocusXY() {
  m_editXY->selectAll();
  m_strScratch = m_editXY->Text();
  if (m_strScratch.empty()) return;
  m_strXY = m_strScratch;
  const LineResult result = SetLinePosition(m_strUnitData, m_strXY);
  if (result.refusal) {
    CMessageProg().Show(*result.refusal);
    return;
  }
  m_strUnitData = result.line;
  UpdateView();
  DoDataExchange();
}

void CpuprlDLG::UpdateView() {
  const int k = m_listUnitKind->GetCurSel();
  if (k < 0) return;
  const int a = m_listArmy->GetCurSel();
  if (a < 0) return;
  // The preview shows the row that "=Select=>" would add.
  m_listView->DeleteRow(0);
  m_listView->InsertRow(0, ComposedRowOf(*this));
}

void CpuprlDLG::OnSelect() {
  // Whatever the current line holds is added as it stands; fields and selections stay, so the
  // next unit starts from this one.
  const bool added = EditOutputLists(*m_listOutput, *m_listUnits, [&](OutputLists& lists) {
    return AddComposedLine(lists, m_strUnitData);
  });
  if (!added) {
    ShowBox(FixedMessageBox(FixedMessage::UnitLimit, platform::OwnerOf(this)));
    return;
  }
  AddToOutput();
  DoDataExchange();
}

void CpuprlDLG::AddToOutput() {
  EditOutputLists(*m_listOutput, *m_listUnits,
                  [&](OutputLists& lists) { AddOutputRowAtTop(lists, ComposedRowOf(*this)); });
}

void CpuprlDLG::OnClickOutput() {
  const auto load = LoadOutputRow(ReadOutputLists(*m_listOutput, *m_listUnits));
  if (!load) return;
  // The program's own selections, cleared ones included: the lists' selection handlers must not
  // run for them.
  m_listUnits->SetCurSel(load->line);
  m_strUnitData = load->unitData;
  m_listUnitKind->SetCurSel(load->unitKindRow);
  if (!load->keepArmySelection) m_listArmy->SetCurSel(load->armyRow);
  m_listView->DeleteRow(0);
  m_listView->InsertRow(0, load->previewText, load->previewImage);
  m_strTarget = load->target;
  m_strXY = load->xy;
  DoDataExchange();
}

}  // namespace vrax
