// The main dialog's ".TXT" button: the save dialog for the text report, and the writing of
// the report with the file-error box when the file cannot take it.
#include "editor/model/FileErrorBox.h"
#include "editor/model/TextReport.h"
#include "editor/puprlDLG.h"
#include "platform/FileDialogs.h"
#include "platform/QtMessageBox.h"

namespace vrax {

void CpuprlDLG::OnTxt() {
  platform::FileDialogSpec spec;
  spec.initialName = std::string(kReportProposedName);
  spec.defaultSuffix = std::string(kReportDefaultSuffix);
  // "*" and not "*.*": the latter would hide names without a dot here.
  spec.filters = {{"Text (*.txt)", {"*.txt"}}, {"All Files (*.*)", {"*"}}};
  spec.selectedFilter = 0;
  if (const auto path = platform::ShowSaveFileDialog(this, spec)) WriteTextReport(*path);
}

void CpuprlDLG::WriteTextReport(const std::string& path) {
  const std::string bytes = BuildTextReport(platform::FileDisplayTitle(path), m_listUnits->Lines());
  const FileCause cause = WriteReportFile(path, bytes);
  if (cause != FileCause::None) ShowBox(FileErrorBox(cause, path, platform::OwnerOf(this)));
}

}  // namespace vrax
