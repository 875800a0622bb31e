// The main dialog's start-group file: Load File (choose, check the name, load, list the units)
// and Save on OK (the intelligence word, the unit lines and the fixed bytes, all or nothing).
#include <vector>

#include "codes/MessageProg.h"
#include "editor/Speed_AI.h"
#include "editor/model/FileAccess.h"
#include "editor/model/FileErrorBox.h"
#include "editor/model/SpeedAITable.h"
#include "editor/model/StartGroupFile.h"
#include "editor/puprlDLG.h"
#include "platform/FileDialogs.h"
#include "platform/QtMessageBox.h"

namespace vrax {
namespace {

constexpr const char* kProposedName = "CPUPLR";
constexpr const char* kDefaultSuffix = "DAT";

}  // namespace

void CpuprlDLG::OnLoadFile() { RunLoadFile(); }

bool CpuprlDLG::RunLoadFile() {
  platform::FileDialogSpec spec;
  spec.initialName = kProposedName;
  spec.defaultSuffix = kDefaultSuffix;
  // "*" rather than "*.*", which would hide names without a dot here.
  spec.filters = {{"Start Groups (CPUPLR*.DAT)", {"CPUPLR*.DAT", "cpuplr*.dat"}},
                  {"All Files (*.*)", {"*"}}};
  spec.selectedFilter = 0;
  const auto path = platform::ShowOpenFileDialog(this, spec);
  if (!path) return true;
  // A name that is no start group's is passed over without a word.
  if (!IsStartGroupFileName(platform::FileDisplayTitle(*path))) return true;
  m_strFilePath = *path;
  return LoadStartGroupFile(m_strFilePath);
}

bool CpuprlDLG::LoadStartGroupFile(const std::string& path) {
  StartGroupContents contents;
  if (const FileCause cause = LoadStartGroup(path, contents); cause != FileCause::None) {
    ShowBox(FileErrorBox(cause, path, platform::OwnerOf(this)));
    return false;
  }
  m_strAI = contents.ai;
  for (std::size_t k = 0; k < contents.units.size(); ++k) m_units[k] = contents.units[k];
  m_listLoaded->DeleteAllRows();
  for (std::size_t k = 0; k < contents.rows.size(); ++k) {
    m_listLoaded->InsertRow(static_cast<int>(k), contents.rows[k]);
  }
  DoDataExchange();
  return true;
}

void CpuprlDLG::OnSave() {
  if (m_strFilePath.empty()) {
    if (ShowBox(FixedMessageBox(FixedMessage::AskLoadFile, platform::OwnerOf(this))) !=
        BoxAnswer::Yes)
      return;
    // A file that was chosen but failed to load has had its box: the save ends there.
    if (!RunLoadFile()) return;
  }
  // The file stays open, and locked, across the questions and the intelligence dialog.
  FileAccess file;
  if (const FileCause cause = file.Open(m_strFilePath); cause != FileCause::None) {
    if (cause == FileCause::NotFound || cause == FileCause::BadPath)
      ShowBox(FixedMessageBox(FixedMessage::OpenFileError, platform::OwnerOf(this), m_strFilePath));
    else
      ShowBox(FileErrorBox(cause, m_strFilePath, platform::OwnerOf(this)));
    return;
  }

  const std::vector<std::string> lines = m_listUnits->Lines();
  if (lines.empty()) {
    CMessageProg().MsgNoGuns();
    return;
  }

  CSpeed_AI dlgAI;
  dlgAI.m_strInput = m_strAI;
  dlgAI.DoModal();
  m_strAI = dlgAI.m_strResult;
  if (m_strAI == kNoIntelligence) {
    if (CMessageProg().AskZeroAI() != BoxAnswer::Yes) return;
    dlgAI.DoModal();
    m_strAI = dlgAI.m_strResult;
    if (m_strAI == kNoIntelligence) {
      // Nothing is written, and the author keeps everything composed so far.
      CMessageProg().MsgNoBrains();
      return;
    }
  }

  if (const SaveResult saved = SaveStartGroup(file, m_strAI, lines);
      saved.cause != FileCause::None) {
    file.Close();
    ShowBox(SaveErrorBox(saved.cause, saved.restored, m_strFilePath, platform::OwnerOf(this)));
    return;
  }
  // The new bytes are on the disk already; a close that complains cannot take them back.
  file.Close();
  ShowBox(FixedMessageBox(FixedMessage::SaveComplete, platform::OwnerOf(this)));
}

}  // namespace vrax
