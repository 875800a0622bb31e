// Open- and save-file dialogs on Qt's widget dialog, and file display titles.
#include "platform/FileDialogs.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace vrax::platform {
namespace {

FileDialogStandIn& InstalledStandIn() {
  static FileDialogStandIn standIn;
  return standIn;
}

std::optional<std::string> Run(QWidget* owner, const FileDialogSpec& spec,
                               QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner);
  dialog.setObjectName(kFileDialogObjectName);
  // The same dialog on every desktop and under test; the patterns stay out of the labels, so a
  // label reads exactly as given.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!spec.title.empty()) dialog.setWindowTitle(QString::fromStdString(spec.title));
  if (!spec.directory.empty()) dialog.setDirectory(QString::fromStdString(spec.directory));
  QStringList filters;
  for (const FileFilter& filter : spec.filters) {
    QStringList patterns;
    for (const std::string& p : filter.patterns) patterns << QString::fromStdString(p);
    filters << QString::fromStdString(filter.label) + QStringLiteral(" (") +
                   patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (spec.selectedFilter >= 0 && spec.selectedFilter < filters.size())
      dialog.selectNameFilter(filters[spec.selectedFilter]);
  }
  if (!spec.defaultSuffix.empty())
    dialog.setDefaultSuffix(QString::fromStdString(spec.defaultSuffix));
  if (!spec.initialName.empty()) dialog.selectFile(QString::fromStdString(spec.initialName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  // The file layer takes the path in the file system's own encoding.
  return QFile::encodeName(QFileInfo(chosen.front()).absoluteFilePath()).toStdString();
}

}  // namespace

namespace {

std::optional<std::string> Answer(QWidget* owner, const FileDialogSpec& spec, FileDialogMode mode) {
  // A copy: the stand-in may install another one (or none) while it runs.
  if (const FileDialogStandIn standIn = InstalledStandIn()) return standIn(owner, spec, mode);
  return Run(owner, spec,
             mode == FileDialogMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
}

}  // namespace

FileDialogStandIn SetFileDialogStandIn(FileDialogStandIn standIn) {
  return std::exchange(InstalledStandIn(), std::move(standIn));
}

std::optional<std::string> ShowOpenFileDialog(QWidget* owner, const FileDialogSpec& spec) {
  return Answer(owner, spec, FileDialogMode::Open);
}

std::optional<std::string> ShowSaveFileDialog(QWidget* owner, const FileDialogSpec& spec) {
  return Answer(owner, spec, FileDialogMode::Save);
}

bool ChooseFileInDialog(QFileDialog* dialog, const std::string& path) {
  if (!dialog) return false;
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (!name || !buttons) return false;
  name->setText(QFile::decodeName(QByteArray::fromStdString(path)));
  QPushButton* press =
      buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                      : QDialogButtonBox::Open);
  if (!press) return false;
  press->click();
  return true;
}

std::string FileDisplayTitle(const std::string& path) {
  // The name is cut from the path's own bytes: a name that is not valid text in the file
  // system's encoding keeps its bytes, so the start-group name check and the report see it.
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace vrax::platform
