// Load File and Save end to end: the real open dialog, the loaded-units list, the intelligence
// dialog answered on OK, the file's bytes afterwards, and every failure with its box.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>

#include <csignal>
#include <memory>

#include "codes/MessageProg.h"
#include "editor/Speed_AI.h"
#include "editor/model/StartGroupFile.h"
#include "support/FaultyCalls.h"
#include "support/MainDialogDriver.h"
#include "support/MainDialogState.h"
#include "support/TempFiles.h"

namespace vrax {
namespace {

using test::Bytes;
using test::PutSlot;
using test::SampleStartGroup;

using DialogAct = std::function<void(CSpeed_AI*)>;

const Bytes kHowitzer{0x0E, 0x01, 0xA0, 0x01, 0x00, 0x01, 0x00, 0x05, 0x01, 0x00};
const std::string kHowitzerLine = "0E01 A001 0001 0005 0100";

// A file with a Gatling, an APC (passed over), a Neutral Gun, a Red Crane and a Jeep of an
// army outside the table (left out).
Bytes FileWithUnits() {
  Bytes b = SampleStartGroup();
  PutSlot(b, 0, {0x0A, 0x01, 0xA0, 0x00, 0x10, 0x00, 0x00, 0x03, 0x01, 0x00});
  PutSlot(b, 1, {0xFF, 0x01, 0x10, 0x00, 0x10, 0x00, 0x00, 0x01, 0x01, 0x00});
  PutSlot(b, 4, {0x00, 0x01, 0x00, 0x08, 0x20, 0x00, 0x00, 0x02, 0x04, 0x00});
  PutSlot(b, 7, {0x10, 0x01, 0x30, 0x01, 0x40, 0x02, 0x00, 0x04, 0x00, 0x00});
  PutSlot(b, 9, {0x0B, 0x01, 0x10, 0x00, 0x10, 0x00, 0x00, 0x01, 0x09, 0x00});
  return b;
}

// The box a file error brings.
void ExpectFileErrorBox(const MessageBoxSpec& box, const std::string& text, const QWidget* owner) {
  EXPECT_EQ(box.text, text);
  EXPECT_EQ(box.caption, "");  // the application's title
  EXPECT_EQ(box.icon, BoxIcon::Stop);
  EXPECT_EQ(box.buttons, BoxButtons::Ok);
  EXPECT_EQ(box.owner, static_cast<OwnerWindow>(const_cast<QWidget*>(owner)));
}

class LoadSave : public test::MainDialogTest {
 protected:
  std::string Write(const char* name, const Bytes& bytes) {
    const std::string path = dir.Path(name);
    test::WriteBytes(path, bytes);
    return path;
  }

  // Chooses a menu item as a user does: the menu's title, then the item.
  void ChooseMenuItem(int commandId) {
    QAction* action = dlg->MenuAction(commandId);
    ASSERT_NE(action, nullptr);
    auto* menu = qobject_cast<QMenu*>(action->parent());
    QMenuBar* bar = dlg->MenuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu; }, 2000));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
  }

  // Arms the answer of the open dialog: choose path, or cancel for "". The dialog itself is
  // tested on its own below; here only the choice matters.
  void AnswerOpenDialog(const std::string& path) { test::AnswerNextFileDialog(path); }

  // Load File through the menu, choosing path in the open dialog.
  void LoadThroughDialog(const std::string& path) {
    AnswerOpenDialog(path);
    ChooseMenuItem(MainCommand::LoadFile);
    // The main dialog takes the keyboard back once the open dialog has gone, as a desktop's
    // window manager would do (offscreen leaves no window active).
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
  }

  // Arms the intelligence dialogs a save is to open, one after the other.
  void ArmDialogs(std::shared_ptr<std::vector<DialogAct>> acts, std::size_t i = 0) {
    if (i >= acts->size()) return;
    test::WhenModal<CSpeed_AI>([this, acts, i](CSpeed_AI* d) {
      ++dialogsSeen;
      seenWords.push_back(d->m_editValue->text().toStdString());
      seenOwners.push_back(d->parentWidget());
      ArmDialogs(acts, i + 1);
      (*acts)[i](d);
    });
  }

  // OK on the main dialog, with the intelligence dialogs it opens answered by acts.
  void SaveWith(std::vector<DialogAct> acts) {
    ArmDialogs(std::make_shared<std::vector<DialogAct>>(std::move(acts)));
    ClickButton(MainId::OK);
  }

  static void KeepWord(CSpeed_AI* d) { QTest::mouseClick(d->Button(1), Qt::LeftButton); }
  static void CancelWord(CSpeed_AI* d) { QTest::mouseClick(d->Button(2), Qt::LeftButton); }
  // Moves the slider with the keys to a position, then OK.
  static DialogAct ChooseLevel(int position) {
    return [position](CSpeed_AI* d) {
      d->m_slider->setFocus();
      QTest::keyClick(d->m_slider, Qt::Key_Home);
      for (int p = 1; p < position; ++p) QTest::keyClick(d->m_slider, Qt::Key_Right);
      QTest::mouseClick(d->Button(1), Qt::LeftButton);
    };
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& b : boxes.boxes) captions.push_back(b.caption);
    return captions;
  }

  test::TempDir dir;
  int dialogsSeen = 0;
  std::vector<std::string> seenWords;
  std::vector<QWidget*> seenOwners;
};

// ---------------------------------------------------------------- Load File

TEST_F(LoadSave, TheOpenDialogAsProposedAndCancelChangesNothing) {
  const auto before = test::MainDialogState(*dlg);
  QString name, suffix;
  QStringList labels;
  bool native = true, open = false, anyFile = false, owned = false;
  test::WhenModal<QFileDialog>([&](QFileDialog* fd) {
    native = !fd->testOption(QFileDialog::DontUseNativeDialog);
    open = fd->acceptMode() == QFileDialog::AcceptOpen;
    anyFile = fd->fileMode() == QFileDialog::AnyFile;
    owned = fd->parentWidget() == dlg.get();
    suffix = fd->defaultSuffix();
    if (auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name = edit->text();
    if (auto* types = fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
      for (int i = 0; i < types->count(); ++i) labels << types->itemText(i);
    fd->reject();
  });
  ChooseMenuItem(MainCommand::LoadFile);
  EXPECT_FALSE(native);
  EXPECT_TRUE(open);
  EXPECT_TRUE(anyFile);  // the file need not exist
  EXPECT_TRUE(owned);
  EXPECT_EQ(name, QStringLiteral("CPUPLR"));
  EXPECT_EQ(suffix, QStringLiteral("DAT"));
  EXPECT_EQ(labels, (QStringList{QStringLiteral("Start Groups (CPUPLR*.DAT)"),
                                 QStringLiteral("All Files (*.*)")}));
  EXPECT_EQ(test::MainDialogState(*dlg), before);
  EXPECT_TRUE(boxes.boxes.empty());
}

// A folder whose name is not plain ASCII reaches the file layer as the same bytes, both ways.
TEST_F(LoadSave, APathWithNonAsciiNamesLoadsAndSaves) {
  const std::string folder = dir.Path("\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD1\x8B \xC3\xA9t\xC3\xA9");
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  const std::string path = folder + "/CPUPLR01.DAT";
  const Bytes before = SampleStartGroup();
  test::WriteBytes(path, before);
  LoadThroughDialog(path);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(dlg->m_strFilePath, path);
  Compose(6, 0, "5", "26, 16");
  SaveWith({KeepWord});
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].caption, "Complete");
  EXPECT_EQ(test::ReadBytes(path), test::SavedImage(before, {0x46, 0x28}, {kHowitzer}));
}

TEST_F(LoadSave, LoadingFillsTheListAndKeepsTheComposition) {
  Compose(6, 0, "5", "26, 16");
  const auto lines = Lines();
  const auto rows = Rows();
  const std::string path = Write("CPUPLR01.DAT", FileWithUnits());
  LoadThroughDialog(path);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(dlg->m_strFilePath, path);
  EXPECT_EQ(dlg->m_strAI, "4628");
  const platform::ListView* list = dlg->m_listLoaded;
  struct Row {
    const char* name;
    const char* position;
    int image;
    bool picture;
    const char* code;
    const char* army;
  };
  const Row expected[] = {{"Gatling", "10, 1", 2, true, "0A01", "0100"},
                          {"Gun", "128, 2", 72, false, "0001", "0400"},
                          {"Crane", "19, 36", 51, true, "1001", "0000"}};
  ASSERT_EQ(list->RowCount(), 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(list->RowText(k), expected[k].name) << k;
    EXPECT_EQ(list->RowSubText(k), expected[k].position) << k;
    EXPECT_EQ(list->RowImage(k), expected[k].image) << k;
    EXPECT_EQ(list->RowShowsPicture(k), expected[k].picture) << k;
    EXPECT_EQ(dlg->m_units[static_cast<std::size_t>(k)].m_strCode, expected[k].code) << k;
    EXPECT_EQ(dlg->m_units[static_cast<std::size_t>(k)].m_strArmy, expected[k].army) << k;
  }
  EXPECT_EQ(dlg->m_units[0].m_strXWord, "A000");
  EXPECT_EQ(dlg->m_units[0].m_strTargetWord, "0003");
  EXPECT_EQ(Lines(), lines);
  EXPECT_EQ(Rows(), rows);

  // A second file replaces the list and the word; an empty one leaves no row, no placeholder.
  Bytes empty = SampleStartGroup();
  empty[1920] = 0x05, empty[1921] = 0x0A;
  LoadThroughDialog(Write("cpuplr02.dat", empty));
  EXPECT_EQ(dlg->m_strAI, "050A");
  EXPECT_EQ(dlg->m_listLoaded->RowCount(), 0);
  EXPECT_EQ(Lines(), lines);
}

TEST_F(LoadSave, NamesOutsideTheRuleAreIgnoredWithoutAWord) {
  const std::string good = Write("CPUPLR01.DAT", FileWithUnits());
  LoadThroughDialog(good);
  const auto loaded = test::MainDialogState(*dlg);
  for (const char* name : {"CPUPLR1.DAT", "CPUPLR123.DAT", "OBJECT01.DAT", "CPUPLR01.TXT"}) {
    LoadThroughDialog(Write(name, SampleStartGroup()));
    EXPECT_EQ(test::MainDialogState(*dlg), loaded) << name;
  }
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(dlg->m_strFilePath, good);
}

TEST_F(LoadSave, ATypedNameWithoutExtensionGetsDat) {
  const std::string path = Write("CPUPLR05.DAT", FileWithUnits());
  test::WhenModal<QFileDialog>([&](QFileDialog* fd) {
    auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    // Keys go to the completer's popup when it is up, as they would from a keyboard.
    for (QChar c : QString::fromStdString(dir.Path("CPUPLR05"))) {
      QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                      : QApplication::focusWidget();
      QTest::keyClicks(to, QString(c));
    }
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  ChooseMenuItem(MainCommand::LoadFile);
  EXPECT_EQ(dlg->m_strFilePath, path);
  EXPECT_EQ(dlg->m_listLoaded->RowCount(), 3);
}

TEST_F(LoadSave, LoadFailuresShowTheFileErrorBoxAndKeepTheEarlierLoad) {
  LoadThroughDialog(Write("CPUPLR01.DAT", FileWithUnits()));
  const auto loaded = test::MainDialogState(*dlg);
  struct Case {
    const char* what;
    std::function<std::string()> path;  // through the dialog when the name passes
    std::string text;
  };
  const std::string missing = dir.Path("CPUPLR09.DAT");
  const std::string fifo = dir.Path("CPUPLR10.DAT");
  ::mkfifo(fifo.c_str(), 0666);
  const std::string gone = Write("CPUPLR11.DAT", FileWithUnits());
  const Case cases[] = {
      {"missing file", [&] { return missing; }, missing + " was not found."},
      {"pipe", [&] { return fifo; }, FileCauseText(FileCause::NotRegularFile, fifo)},
      {"deleted after loading",
       [&] {
         dlg->LoadStartGroupFile(gone);
         std::filesystem::remove(gone);
         return gone;
       },
       gone + " was not found."},
  };
  for (const auto& c : cases) {
    boxes.boxes.clear();
    const std::string path = c.path();
    LoadThroughDialog(path);
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
    ExpectFileErrorBox(boxes.boxes[0], c.text, dlg.get());
    // The path is taken before the load fails; the rest stays as the earlier load left it.
    EXPECT_EQ(dlg->m_strFilePath, path) << c.what;
    auto state = test::MainDialogState(*dlg);
    auto expected = loaded;
    std::erase_if(state, [](const std::string& s) { return s.starts_with("m_strFilePath="); });
    std::erase_if(expected, [](const std::string& s) { return s.starts_with("m_strFilePath="); });
    EXPECT_EQ(state, expected) << c.what;
  }
}

// A pipe named like a start group, with a reader waiting on it: neither Load File nor Save
// opens it, so the reader never sees a writer come and go; both name the cause.
TEST_F(LoadSave, APipeWithAReaderIsNeitherLoadedNorSavedNorOpened) {
  const std::string fifo = dir.Path("CPUPLR05.DAT");
  const test::PipeWithReader pipe(fifo);
  const std::string cause = fifo + " is not a regular file (it is a folder, a pipe or a device).";
  LoadThroughDialog(fifo);
  EXPECT_FALSE(pipe.AWriterCameAndWent()) << "load";
  ASSERT_EQ(dlg->m_strFilePath, fifo);
  Compose(6, 0, "5", "26, 16");
  SaveWith({});
  EXPECT_FALSE(pipe.AWriterCameAndWent()) << "save";
  ASSERT_EQ(boxes.boxes.size(), 2u);
  ExpectFileErrorBox(boxes.boxes[0], cause, dlg.get());
  ExpectFileErrorBox(boxes.boxes[1], cause, dlg.get());
  EXPECT_EQ(dialogsSeen, 0);
}

TEST_F(LoadSave, FilesHeldElsewhereOrReadOnlyOrFoldersCannotBeLoaded) {
  const std::string held = Write("CPUPLR03.DAT", FileWithUnits());
  {
    test::LockHolder other(held);
    ASSERT_TRUE(other.Locked());
    dlg->LoadStartGroupFile(held);
  }
  dlg->LoadStartGroupFile(dir.Folder());
  ASSERT_EQ(boxes.boxes.size(), 2u);
  ExpectFileErrorBox(boxes.boxes[0], "A sharing violation occurred while accessing " + held + ".",
                     dlg.get());
  ExpectFileErrorBox(boxes.boxes[1], FileCauseText(FileCause::NotRegularFile, dir.Folder()),
                     dlg.get());
  ASSERT_EQ(dlg->m_listLoaded->RowCount(), 1);
  EXPECT_EQ(dlg->m_listLoaded->RowText(0), "Empty");
  EXPECT_EQ(dlg->m_strAI, "");

  const std::string readOnly = Write("CPUPLR04.DAT", FileWithUnits());
  test::MakeReadOnlyForAll(dir.Folder(), readOnly);
  {
    test::AsUnprivilegedUser user;
    if (!user.Active()) GTEST_SKIP() << "running as root and unable to drop to another user";
    dlg->LoadStartGroupFile(readOnly);
  }
  ASSERT_EQ(boxes.boxes.size(), 3u);
  ExpectFileErrorBox(boxes.boxes[2], "Access to " + readOnly + " was denied.", dlg.get());
}

// ---------------------------------------------------------------- Save

TEST_F(LoadSave, SaveWritesTheWordTheLineAndTheFixedBytes) {
  const Bytes before = SampleStartGroup(3000);
  const std::string path = Write("CPUPLR01.DAT", before);
  LoadThroughDialog(path);
  Compose(6, 0, "5", "26, 16");
  ASSERT_EQ(Lines(), std::vector<std::string>{kHowitzerLine});
  SaveWith({ChooseLevel(7)});
  EXPECT_EQ(dialogsSeen, 1);
  EXPECT_EQ(seenWords, std::vector<std::string>{"4628"});
  // The intelligence dialog opens over the main dialog, which owns it for the run only.
  EXPECT_EQ(seenOwners, std::vector<QWidget*>{dlg.get()});
  EXPECT_EQ(dlg->m_strAI, "5028");
  EXPECT_EQ(test::ReadBytes(path), test::SavedImage(before, {0x50, 0x28}, {kHowitzer}));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  const MessageBoxSpec& done = boxes.boxes[0];
  EXPECT_EQ(done.caption, "Complete");
  EXPECT_EQ(done.text, "Your order is self-executing!");
  EXPECT_EQ(done.icon, BoxIcon::Information);
  EXPECT_EQ(done.buttons, BoxButtons::Ok);
  EXPECT_TRUE(done.systemModal);
  EXPECT_EQ(done.owner, static_cast<OwnerWindow>(dlg.get()));
  EXPECT_TRUE(dlg->isVisible());

  // Enter saves again; the dialog opens on the word of the first save; the file is the same.
  const Bytes first = test::ReadBytes(path);
  ArmDialogs(std::make_shared<std::vector<DialogAct>>(std::vector<DialogAct>{KeepWord}));
  QTest::keyClick(dlg->Button(MainId::OK), Qt::Key_Return);
  EXPECT_EQ(seenWords, (std::vector<std::string>{"4628", "5028"}));
  EXPECT_EQ(test::ReadBytes(path), first);
}

// Enter in a field that holds a refused text saves. The intelligence dialog takes the focus
// from the field; that is no author leaving it, so the field's refusal does not come up over
// the dialog: Save's own box is the only one.
TEST_F(LoadSave, EnterInAFieldWithARefusedTextSavesWithSavesBoxOnly) {
  const Bytes before = SampleStartGroup(3000);
  const std::string path = Write("CPUPLR01.DAT", before);
  LoadThroughDialog(path);
  Compose(6, 0, "5", "26, 16");
  const struct {
    platform::EditField* field;
    const char* text;
    const char* valid;  // the field's text before, typed back after the case
  } cases[] = {{dlg->m_editXY, "0, 5", "26, 16"}, {dlg->m_editTarget, "99", "5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    boxes.boxes.clear();
    dialogsSeen = 0;
    TypeInto(c.field, c.text);
    ASSERT_TRUE(c.field->hasFocus());
    ArmDialogs(std::make_shared<std::vector<DialogAct>>(std::vector<DialogAct>{KeepWord}));
    QTest::keyClick(c.field, Qt::Key_Return);
    EXPECT_EQ(dialogsSeen, 1);
    EXPECT_EQ(Captions(), std::vector<std::string>{"Complete"});
    EXPECT_EQ(test::ReadBytes(path), test::SavedImage(before, {0x46, 0x28}, {kHowitzer}));
    TakeTheKeyboardBack();
    ASSERT_TRUE(c.field->hasFocus());
    TypeInto(c.field, c.valid);
    Leave(c.field);
  }
}

TEST_F(LoadSave, LoadedUnitsMovedAllAreSavedBackIntoTheFirstSlots) {
  const Bytes before = FileWithUnits();
  const std::string path = Write("CPUPLR01.DAT", before);
  LoadThroughDialog(path);
  RightClick(dlg->m_listLoaded, 0, kCmdMoveAll);
  ASSERT_EQ(Lines().size(), 3u);
  SaveWith({KeepWord});
  const Bytes gatling{0x0A, 0x01, 0xA0, 0x00, 0x10, 0x00, 0x00, 0x03, 0x01, 0x00};
  const Bytes gun{0x00, 0x01, 0x00, 0x08, 0x20, 0x00, 0x00, 0x02, 0x04, 0x00};
  const Bytes crane{0x10, 0x01, 0x30, 0x01, 0x40, 0x02, 0x00, 0x04, 0x00, 0x00};
  EXPECT_EQ(test::ReadBytes(path), test::SavedImage(before, {0x46, 0x28}, {gatling, gun, crane}));
}

TEST_F(LoadSave, SaveWithoutAFileAsksFirst) {
  Compose(6, 0, "5", "26, 16");
  const auto state = test::MainDialogState(*dlg);
  // No: nothing happens.
  boxes.answers = {BoxAnswer::No};
  SaveWith({});
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "The file CPU is not loaded!\nYou want to load a file?");
  EXPECT_EQ(boxes.boxes[0].caption, "");
  EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Question);
  EXPECT_EQ(boxes.boxes[0].buttons, BoxButtons::YesNo);
  EXPECT_TRUE(boxes.boxes[0].systemModal);
  EXPECT_EQ(test::MainDialogState(*dlg), state);

  // Yes, then the open dialog cancelled: the open fails on the empty path.
  boxes.boxes.clear();
  boxes.answers = {BoxAnswer::Yes};
  AnswerOpenDialog("");
  SaveWith({});
  ASSERT_EQ(boxes.boxes.size(), 2u);
  const MessageBoxSpec& error = boxes.boxes[1];
  EXPECT_EQ(error.caption, "ERROR open file");
  EXPECT_EQ(error.text,
            "ERROR: File not found!\nERROR: All or part of the path is invalid. \nfilePath = ");
  EXPECT_EQ(error.icon, BoxIcon::Stop);
  EXPECT_EQ(error.buttons, BoxButtons::Ok);
  EXPECT_TRUE(error.systemModal);
  EXPECT_EQ(error.owner, static_cast<OwnerWindow>(dlg.get()));
  EXPECT_EQ(dialogsSeen, 0);

  // Yes, then a file chosen: it is loaded and the save goes on into it.
  boxes.boxes.clear();
  boxes.answers = {BoxAnswer::Yes};
  const Bytes before = SampleStartGroup();
  const std::string path = Write("CPUPLR07.DAT", before);
  AnswerOpenDialog(path);
  SaveWith({KeepWord});
  EXPECT_EQ(dlg->m_strFilePath, path);
  EXPECT_EQ(test::ReadBytes(path), test::SavedImage(before, {0x46, 0x28}, {kHowitzer}));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"", "Complete"}));
}

TEST_F(LoadSave, SaveEndsWhenTheFileItAskedForFailsToLoad) {
  Compose(6, 0, "5", "26, 16");
  const std::string missing = dir.Path("CPUPLR09.DAT");
  boxes.answers = {BoxAnswer::Yes};
  AnswerOpenDialog(missing);
  SaveWith({});
  // The question, then the load's own box; no second box from the save, nothing created.
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, missing + " was not found.");
  EXPECT_EQ(boxes.boxes[1].icon, BoxIcon::Stop);
  EXPECT_EQ(dlg->m_strFilePath, missing);
  EXPECT_EQ(dialogsSeen, 0);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing)));
}

TEST_F(LoadSave, SaveThatCannotOpenTheFileNamesTheCauseAndWritesNothing) {
  const Bytes before = FileWithUnits();
  const std::string path = Write("CPUPLR01.DAT", before);
  LoadThroughDialog(path);
  Compose(6, 0, "5", "26, 16");

  {  // held by another program: the file-error box, where the open used to fail silently
    test::LockHolder other(path);
    ASSERT_TRUE(other.Locked());
    SaveWith({});
  }
  ASSERT_EQ(boxes.boxes.size(), 1u);
  ExpectFileErrorBox(boxes.boxes[0], "A sharing violation occurred while accessing " + path + ".",
                     dlg.get());
  EXPECT_EQ(test::ReadBytes(path), before);

  // Deleted after loading: the open-error box naming the path.
  boxes.boxes.clear();
  std::filesystem::remove(path);
  SaveWith({});
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].caption, "ERROR open file");
  EXPECT_EQ(
      boxes.boxes[0].text,
      "ERROR: File not found!\nERROR: All or part of the path is invalid. \nfilePath = " + path);
  EXPECT_FALSE(std::filesystem::exists(path));  // never created
  EXPECT_EQ(dialogsSeen, 0);
}

TEST_F(LoadSave, SaveWithoutUnitLinesShowsNoGunsAndWritesNothing) {
  const Bytes before = FileWithUnits();
  const std::string path = Write("CPUPLR01.DAT", before);
  LoadThroughDialog(path);
  SaveWith({});
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, FixedMessageBox(FixedMessage::MsgNoGuns).text);
  EXPECT_EQ(dialogsSeen, 0);
  EXPECT_EQ(test::ReadBytes(path), before);
}

// The file is opened before the unit lines are looked at: a file deleted after loading gives
// the open-error box even when there are no lines, and no "No GUNS!" after it. Both come before
// the intelligence dialog, which a save that ends here never shows.
TEST_F(LoadSave, SaveOpensTheFileBeforeItLooksForUnitLines) {
  const std::string path = Write("CPUPLR01.DAT", FileWithUnits());
  LoadThroughDialog(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(Lines().empty());
  // Should an intelligence dialog open all the same, it is answered, so that the test ends.
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [this] {
    if (auto* d = qobject_cast<CSpeed_AI*>(QApplication::activeModalWidget())) {
      ++dialogsSeen;
      KeepWord(d);
    }
  });
  answer.start();
  ClickButton(MainId::OK);
  answer.stop();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].caption, "ERROR open file");
  EXPECT_EQ(
      boxes.boxes[0].text,
      "ERROR: File not found!\nERROR: All or part of the path is invalid. \nfilePath = " + path);
  EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Stop);
  EXPECT_EQ(dialogsSeen, 0);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LoadSave, ZeroIntelligenceAsksAndNeverEndsTheProgram) {
  struct Case {
    const char* what;
    std::deque<BoxAnswer> answers;
    std::vector<DialogAct> dialogs;
    std::vector<FixedMessage> fixed;  // fixed boxes in order, before any "Complete"
    bool written;
    const char* ai;
  };
  const Case cases[] = {
      {"Cancel, No", {BoxAnswer::No}, {CancelWord}, {FixedMessage::AskZeroAI}, false, "0000"},
      {"Cancel, Yes, Cancel",
       {BoxAnswer::Yes},
       {CancelWord, CancelWord},
       {FixedMessage::AskZeroAI, FixedMessage::MsgNoBrains},
       false,
       "0000"},
      {"Cancel, Yes, a level",
       {BoxAnswer::Yes},
       {CancelWord, ChooseLevel(15)},
       {FixedMessage::AskZeroAI},
       true,
       "7F46"},
  };
  for (const auto& c : cases) {
    Bytes before = SampleStartGroup();
    before[1920] = 0, before[1921] = 0;
    const std::string path = Write("CPUPLR01.DAT", before);
    LoadThroughDialog(path);
    if (Lines().empty()) Compose(6, 0, "5", "26, 16");
    const auto state = test::MainDialogState(*dlg);
    boxes.boxes.clear();
    boxes.answers = c.answers;
    dialogsSeen = 0;
    seenWords.clear();
    SaveWith(c.dialogs);
    EXPECT_EQ(dialogsSeen, static_cast<int>(c.dialogs.size())) << c.what;
    for (const auto& w : seenWords) EXPECT_EQ(w, "0000") << c.what;
    ASSERT_GE(boxes.boxes.size(), c.fixed.size()) << c.what;
    for (std::size_t i = 0; i < c.fixed.size(); ++i)
      EXPECT_EQ(boxes.boxes[i].text, FixedMessageBox(c.fixed[i]).text) << c.what << i;
    EXPECT_EQ(boxes.boxes.size(), c.fixed.size() + (c.written ? 1 : 0)) << c.what;
    EXPECT_EQ(dlg->m_strAI, c.ai) << c.what;
    EXPECT_TRUE(dlg->isVisible()) << c.what;
    if (c.written) {
      EXPECT_EQ(test::ReadBytes(path), test::SavedImage(before, {0x7F, 0x46}, {kHowitzer}));
    } else {
      EXPECT_EQ(test::ReadBytes(path), before) << c.what;
      // Everything composed is still there.
      auto now = test::MainDialogState(*dlg);
      EXPECT_EQ(now, state) << c.what;
    }
  }
}

TEST_F(LoadSave, AWriteThatFailsShowsTheCauseAndLeavesTheFileAsItWas) {
  struct Case {
    const char* name;
    std::size_t size;
    rlim_t limit;
  };
  // A file that would have to grow past the limit, and files already larger than the limit
  // that a write in place cannot reach into: the box is true of both.
  const Case cases[] = {
      {"CPUPLR01.DAT", 2000, 2100}, {"CPUPLR02.DAT", 2217, 2100}, {"CPUPLR03.DAT", 2300, 2048}};
  Compose(6, 0, "5", "26, 16");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes before = FileWithUnits();
    before.resize(c.size, 0x5A);
    const std::string path = Write(c.name, before);
    LoadThroughDialog(path);
    boxes.boxes.clear();
    // Files may not pass the limit for a moment, so the save's write fails part of the way.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = c.limit;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveWith({ChooseLevel(3)});
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(boxes.boxes.size(), 1u);
    ExpectFileErrorBox(boxes.boxes[0],
                       path + " is, or would grow, larger than the file-size limit here allows.",
                       dlg.get());
    EXPECT_EQ(test::ReadBytes(path), before);
    EXPECT_EQ(dlg->m_strAI, "3C46");  // the word chosen stays for the next try
  }
}

// When the old bytes cannot be put back either, the box says so beside the first cause.
TEST_F(LoadSave, AFailedUndoIsNamedInTheBox) {
  const Bytes before = FileWithUnits();
  const std::string path = Write("CPUPLR01.DAT", before);
  LoadThroughDialog(path);
  Compose(6, 0, "5", "26, 16");
  {
    test::FaultyCalls faults;
    faults.fsync = {1, INT_MAX, EIO};
    SaveWith({ChooseLevel(3)});
  }
  ASSERT_EQ(boxes.boxes.size(), 1u);
  ExpectFileErrorBox(boxes.boxes[0],
                     "An error occurred while reading or writing " + path + ".\n\n" + path +
                         " could not be put back as it was: it may now hold part of the new "
                         "bytes.",
                     dlg.get());
}

}  // namespace
}  // namespace vrax
