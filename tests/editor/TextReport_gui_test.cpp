// The ".TXT" button end to end: the real save dialog, the question before replacing a file,
// the report's bytes on the disk, and the file-error box.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor/model/FileAccess.h"
#include "editor/model/TextReport.h"
#include "platform/FileDialogs.h"
#include "support/MainDialogDriver.h"

namespace vrax {
namespace {

// Reads the whole file as raw bytes. Binary mode keeps the report's "\n\r" pairs as written, and a
// file that cannot be opened yields an empty string.
std::string ReadFile(const QString& path) {
  std::ifstream in(std::filesystem::path(path.toStdString()), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets a fresh temporary folder and two composed units, so the report always has the
// same two lines to write.
class TextReportGui : public test::MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    // This is an ASSERT so that a temporary folder that failed to be created stops the test before
    // any path into it is used.
    ASSERT_TRUE(dir.isValid());
    Compose(6, 3, "1", "5, 26");
    Compose(1, 0, "0", "10, 1");
  }
  QString PathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

  // The file-name field as the author fills it in (selectFile leaves a focused field alone).
  static void Name(QFileDialog* fd, const QString& name) {
    // Writes straight into the non-native dialog's own name field, found by its Qt object name,
    // because selectFile would not replace a focused field's text.
    auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
  }

  static void ClickSave(QFileDialog* fd) {
    // Saving goes through the dialog's own Save button, so its accept path runs, including the
    // question before replacing a file.
    auto* buttons = fd->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
  }

  // Clicks ".TXT", and in the save dialog shows our folder and chooses name (nullptr keeps the
  // proposed one).
  void ReportInto(const char* name) {
    // The flag proves the handler ran. If the file dialog never opened modally, the test fails
    // instead of passing with nothing checked.
    bool done = false;
    // The handler must be armed before the click that opens the modal dialog.
    test::WhenModal<QFileDialog>([&, name](QFileDialog* fd) {
      // Points the dialog at the temporary folder so every report lands where the test can read it
      // and where it is removed afterwards.
      fd->setDirectory(dir.path());
      if (name) Name(fd, QString::fromUtf8(name));
      ClickSave(fd);
      done = true;
    });
    ClickButton(MainId::Txt);
    EXPECT_TRUE(done);
  }

  QTemporaryDir dir;
};

TEST_F(TextReportGui, TheSaveDialogAsProposed) {
  QString proposed, suffix;
  QStringList labels;
  int currentFilter = -1;
  bool native = true, save = false;
  // Records what the dialog offers, then cancels it.
  test::WhenModal<QFileDialog>([&](QFileDialog* fd) {
    // A non-native dialog is required: the findChild lookups here and in Name and ClickSave only
    // find widgets in it.
    native = !fd->testOption(QFileDialog::DontUseNativeDialog);
    save = fd->acceptMode() == QFileDialog::AcceptSave;
    suffix = fd->defaultSuffix();
    if (auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      proposed = edit->text();
    if (auto* types = fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
      for (int i = 0; i < types->count(); ++i) labels << types->itemText(i);
      currentFilter = types->currentIndex();
    }
    fd->reject();
  });
  ClickButton(MainId::Txt);
  EXPECT_FALSE(native);
  EXPECT_TRUE(save);
  // The proposed name has no extension; the default suffix "txt" is added on saving, as the next
  // test shows.
  EXPECT_EQ(proposed, QStringLiteral("CPUplr Start Grouping for Level_0"));
  EXPECT_EQ(labels,
            (QStringList{QStringLiteral("Text (*.txt)"), QStringLiteral("All Files (*.*)")}));
  EXPECT_EQ(currentFilter, 0);
  EXPECT_EQ(suffix, QStringLiteral("txt"));
  // Cancelled: nothing written, nothing shown.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  // Cancelling must not bring up any message box either.
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TextReportGui, TheProposedNameGetsTxtAndHoldsTheReport) {
  ReportInto(nullptr);
  // The ".txt" comes from the default suffix added to the proposed name.
  const QString path = PathOf("CPUplr Start Grouping for Level_0.txt");
  ASSERT_TRUE(QFileInfo::exists(path));
  const std::string bytes = ReadFile(path);
  // The report's title is the bare file name, not the full path.
  EXPECT_EQ(bytes, BuildTextReport("CPUplr Start Grouping for Level_0.txt", Lines()));
  EXPECT_TRUE(
      bytes.starts_with("============= CPUplr Start Grouping for Level_0.txt  "
                        "=============\n\r"));
  // The tail holds the two composed lines three ways: in spaced groups, without spaces, and joined
  // into one string.
  EXPECT_TRUE(
      bytes.ends_with("1. Look in HexWorkshkop\n"
                      "0A01 A000 1000 0000 0100\n0E01 5000 A001 0001 0300\n\n\n\n"
                      "2. Copy-Paste\n0A01A000100000000100\n0E015000A00100010300\n\n\n\n"
                      "3. FULL Copy-Paste\n"
                      "0A01A0001000000001000E015000A00100010300"));
  EXPECT_TRUE(boxes.boxes.empty());
  // The report reads the lists and changes nothing in them.
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(TextReportGui, ATitleWithPunctuationStandsInTheFirstLine) {
  // A percent sign and a hash must land in the title literally, not be read as formatting.
  ReportInto("100% (copy) #1.txt");
  const std::string bytes = ReadFile(PathOf("100% (copy) #1.txt"));
  EXPECT_TRUE(bytes.starts_with("============= 100% (copy) #1.txt  =============\n\r"));
}

TEST_F(TextReportGui, AnExistingFileIsReplacedAfterTheQuestion) {
  const QString path = PathOf("old.txt");
  // The 300 placeholder bytes are longer than the report, so an exact match afterwards proves the
  // old content was cut off and not just overwritten at the start.
  std::ofstream(std::filesystem::path(path.toStdString()), std::ios::binary)
      << std::string(300, 'x');
  QString question;
  test::WhenModal<QFileDialog>([&](QFileDialog* fd) {
    // This is nested because the replace question opens only after Save is clicked, while the file
    // dialog is still modal.
    test::WhenModal<QMessageBox>([&](QMessageBox* box) {
      question = box->text();
      QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    fd->setDirectory(dir.path());
    // A full path in the name field is accepted as it stands.
    Name(fd, path);
    ClickSave(fd);
  });
  ClickButton(MainId::Txt);
  EXPECT_TRUE(question.contains(QStringLiteral("old.txt")));
  EXPECT_EQ(ReadFile(path), BuildTextReport("old.txt", Lines()));
}

TEST_F(TextReportGui, AFileHeldElsewhereBringsTheFileErrorBox) {
  const QString path = PathOf("held.txt");
  std::ofstream(std::filesystem::path(path.toStdString()), std::ios::binary) << "theirs";
  // While this FileAccess holds the file open, the editor's own attempt to write it is refused as
  // a sharing violation.
  FileAccess holder;
  ASSERT_EQ(holder.Open(path.toStdString()), FileCause::None);
  test::WhenModal<QFileDialog>([&](QFileDialog* fd) {
    test::WhenModal<QMessageBox>(
        [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton); });
    fd->setDirectory(dir.path());
    Name(fd, path);
    ClickSave(fd);
  });
  ClickButton(MainId::Txt);
  // Released only after the click, so the lock is held for the whole write attempt.
  holder.Close();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  const MessageBoxSpec& box = boxes.boxes[0];
  EXPECT_EQ(box.text, "A sharing violation occurred while accessing " + path.toStdString() + ".");
  EXPECT_EQ(box.caption, "");
  EXPECT_EQ(box.icon, BoxIcon::Stop);
  EXPECT_EQ(box.buttons, BoxButtons::Ok);
  EXPECT_EQ(box.owner, static_cast<OwnerWindow>(dlg.get()));
  // The refused write leaves the other holder's bytes untouched.
  EXPECT_EQ(ReadFile(path), "theirs");
}

TEST_F(TextReportGui, AMissingFolderIsNamedAsAnInvalidPath) {
  const std::string path = PathOf("gone/r.txt").toStdString();
  // Called directly, without the save dialog, because the dialog would not hand back a path in a
  // missing folder.
  dlg->WriteTextReport(path);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, path + " contains an invalid path.");
}

}  // namespace
}  // namespace vrax
