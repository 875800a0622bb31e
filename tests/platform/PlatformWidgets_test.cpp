// The platform widgets the dialogs stand on: list box prefix search and user-only selection
// signals, list view clicks and right-press selection, popup menus, edit-field rules, picture
// lists and the status bar.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "codes/MessageBox.h"
#include "platform/EditField.h"
#include "platform/FileDialogs.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"
#include "platform/MenuTemplate.h"
#include "platform/PictureList.h"
#include "platform/PopupMenu.h"
#include "platform/Resources.h"
#include "platform/StatusBar.h"
#include "support/GuiTestSupport.h"

namespace vrax::platform {
namespace {

TEST(ListBoxSearch, SelectsTheFirstLineAfterTheStartThenFromTheTop) {
  struct Case {
    int startAfter;
    const char* prefix;
    int expected;  // -1: not found, selection unchanged
  };
  const Case cases[] = {
      {-1, "0a01", 0},                                  // case ignored
      {0, "0A01", 1},                                   // after line 0
      {1, "0a01", 0},                                   // wraps to the top
      {3, "0001", 2},                                   // from the last line: the top
      {2, "0001", 2},                                   // the start line itself comes last
      {-1, "0E01", -1}, {-1, "0A01 X", 0}, {2, "", 3},  // the empty prefix fits every line
      {9, "0801", 3},
  };
  ListBox box;
  for (const char* line : {"0A01 x", "0a01 y", "0001 z", "0801"}) box.AddString(line);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startAfter) + " " + c.prefix);
    box.SetCurSel(1);
    const int found = box.SelectString(c.startAfter, c.prefix);
    EXPECT_EQ(found, c.expected);
    EXPECT_EQ(box.GetCurSel(), c.expected >= 0 ? c.expected : 1);
  }
  ListBox empty;
  // An empty list finds nothing, even for the empty prefix that every line of a filled list
  // matches.
  EXPECT_EQ(empty.SelectString(-1, ""), -1);
}

// Changes made through the list's own calls (adding, inserting, setting the selection, searching,
// deleting, clearing) must never raise SelChangedByUser. Only the mouse click and the arrow key
// below may raise it.
TEST(ListBoxSignal, ReportsTheUsersChangesOnly) {
  ListBox box;
  box.resize(200, 200);
  box.show();
  // The window must be active before the synthetic click and key press further down can reach the
  // list.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  QSignalSpy spy(&box, &ListBox::SelChangedByUser);
  for (const char* line : {"APC", "Gatling", "Gun", "Jeep"}) box.AddString(line);
  box.InsertString(0, "Crane");
  box.SetCurSel(2);
  box.SelectString(-1, "Jeep");
  box.DeleteString(box.GetCurSel());  // the selected line goes
  box.SetCurSel(-1);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(box.GetCurSel(), -1);

  // After the deletion the lines are Crane, APC, Gatling and Gun, so this click selects APC at
  // index 1.
  QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(box.item(1)).center());
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(box.GetCurSel(), 1);
  // Down moves the selection from APC at 1 to Gatling at 2, and the user's key press counts as the
  // second change.
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(box.GetText(box.GetCurSel()), "Gatling");
  box.ResetContent();
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(box.GetCount(), 0);
  // An index with no line gives empty text rather than failing.
  EXPECT_EQ(box.GetText(0), "");
  // With no lines, index 1 is past the end, so the insert is refused with -1 and nothing is
  // appended.
  EXPECT_EQ(box.InsertString(1, "past the end"), -1);
}

// Once a line is chosen the list never goes without one, whatever the user presses.
TEST(ListBoxSingleSelection, NoUserActionLeavesTheListWithoutASelection) {
  struct Case {
    const char* what;
    std::function<void(ListBox&)> act;
    int selected;
  };
  // The click lands on the viewport at a point in its own coordinates, optionally with modifier
  // keys held.
  const auto click = [](ListBox& b, QPoint at, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(b.viewport(), Qt::LeftButton, mods, at);
  };
  const Case cases[] = {
      {"Ctrl+click on the selected line",
       [&](ListBox& b) { click(b, b.visualItemRect(b.item(1)).center(), Qt::ControlModifier); }, 1},
      {"click on the selected line",
       [&](ListBox& b) { click(b, b.visualItemRect(b.item(1)).center()); }, 1},
      {"click below the lines",
       [&](ListBox& b) { click(b, QPoint(10, b.visualItemRect(b.item(2)).bottom() + 30)); }, 1},
      {"Space", [](ListBox& b) { QTest::keyClick(&b, Qt::Key_Space); }, 1},
      {"Ctrl+Space", [](ListBox& b) { QTest::keyClick(&b, Qt::Key_Space, Qt::ControlModifier); },
       1},
      {"Ctrl+click on another line",
       [&](ListBox& b) { click(b, b.visualItemRect(b.item(2)).center(), Qt::ControlModifier); }, 2},
  };
  // Each case builds a fresh list and selects Green with a real click first, so every action
  // starts from one selection the user made.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListBox box;
    box.resize(200, 200);
    for (const char* line : {"Blue", "Green", "Red"}) box.AddString(line);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(box.item(1)).center());
    ASSERT_EQ(box.GetCurSel(), 1);
    c.act(box);
    EXPECT_EQ(box.GetCurSel(), c.selected);
    // Counting the selected items shows that Ctrl never adds a second line, so the list stays
    // single-selection.
    EXPECT_EQ(box.selectedItems().size(), 1);
  }
}

// The fixture builds a report-mode view with two columns and four rows, where row r uses image
// r+1. It waits for the view to be active so synthetic clicks reach it.
class ListViewClicks : public ::testing::Test {
 protected:
  void Make(ListView::Selection selection) {
    view = std::make_unique<ListView>(ListView::Mode::Report, selection);
    view->InsertColumn({"Unit", 100, ColumnAlign::Center});
    view->InsertColumn({"X,Y", 61, ColumnAlign::Center});
    for (int r = 0; r < 4; ++r) view->InsertRow(r, "row " + std::to_string(r), r + 1);
    view->resize(200, 200);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  }
  // A negative row asks for a point in the empty area under the last of the four rows.
  QPoint At(int row) const {
    return row >= 0 ? view->RowRect(row).center()
                    : QPoint(10, view->RowRect(3).bottom() + 40);  // below the rows
  }
  std::unique_ptr<ListView> view;
};

// Each case selects some rows, right-presses on a row or below the rows, and checks both the row
// RightClicked reports and the selection its handler already sees. This shows the selection is set
// before the signal goes out.
TEST_F(ListViewClicks, RightPressSetsTheSelectionAsListViewsDo) {
  struct Case {
    ListView::Selection mode;
    std::vector<int> selectedBefore;
    int pressed;
    std::vector<int> selectedAfter;
  };
  using S = ListView::Selection;
  const Case cases[] = {
      {S::Multiple, {}, 2, {2}},         // unselected row: selected alone
      {S::Multiple, {0, 3}, 1, {1}},     //
      {S::Multiple, {1, 3}, 3, {1, 3}},  // selected row: the selection stays
      {S::Multiple, {1, 3}, -1, {}},     // no row: nothing stays selected
      {S::Single, {0}, 2, {2}},          //
      {S::Single, {2}, 2, {2}},          //
      {S::Single, {2}, -1, {}},          //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.selectedBefore) + " press " +
                 std::to_string(c.pressed));
    Make(c.mode);
    for (int r : c.selectedBefore) view->SelectRow(r);
    std::vector<int> seenInHandler;
    // -2 is neither a row nor the -1 that a press below the rows reports, so a signal that never
    // came shows up as a mismatch.
    int reported = -2;
    QObject::connect(view.get(), &ListView::RightClicked, [&](int row) {
      reported = row;
      seenInHandler = view->SelectedRows();
    });
    QTest::mouseClick(view->Viewport(), Qt::RightButton, {}, At(c.pressed));
    EXPECT_EQ(reported, c.pressed);
    EXPECT_EQ(seenInHandler, c.selectedAfter);
    EXPECT_EQ(view->SelectedRows(), c.selectedAfter);
  }
}

// Each report pairs the clicked row with the selection at the moment LeftClicked arrives. The
// first report, {1, 1}, shows the row was selected before the signal. The Down key then moves the
// selection to row 2 without any report, and a click below the rows reports -1.
TEST_F(ListViewClicks, LeftClickReportsAfterSelectingAndKeysDoNot) {
  Make(ListView::Selection::Single);
  std::vector<std::pair<int, int>> reports;  // row, selected row seen by the handler
  QObject::connect(view.get(), &ListView::LeftClicked,
                   [&](int row) { reports.emplace_back(row, view->SelectedRow()); });
  QTest::mouseClick(view->Viewport(), Qt::LeftButton, {}, At(1));
  QTest::keyClick(view->View(), Qt::Key_Down);
  EXPECT_EQ(view->SelectedRow(), 2);
  QTest::mouseClick(view->Viewport(), Qt::LeftButton, {}, At(-1));
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 1}, {-1, view->SelectedRow()}}));
}

// Both picture lists hold 69 pictures, numbered 0 to 68. A row shows a picture only when its index
// falls in that range, but it keeps whatever index it was given, including 69, 85 and negative
// ones.
TEST(ListViewRows, PlaceholderPicturesAndDeletion) {
  PictureList large(32), small(16);
  for (int k = 0; k < 69; ++k) {
    QPixmap p(16, 16);
    p.fill(QColor(k, 0, 0));
    large.Add(p);  // scaled up to the list's size
    small.Add(p);
  }
  ListView view(ListView::Mode::Report, ListView::Selection::Single);
  view.InsertColumn({"Unit", 100, ColumnAlign::Center});
  view.InsertColumn({"X,Y", 61, ColumnAlign::Center});
  view.SetImageLists(&large, &small);
  view.InsertRow(0, "Empty", 0);
  view.SetSubText(0, "00 00");
  EXPECT_EQ(view.RowText(0), "Empty");
  EXPECT_EQ(view.RowSubText(0), "00 00");
  struct Case {
    int image;
    bool shows;
  };
  for (const Case c : {Case{0, true}, Case{68, true}, Case{69, false}, Case{85, false},
                       Case{-1, false}, Case{-16, false}}) {
    const int row = view.InsertRow(view.RowCount(), "unit", c.image);
    EXPECT_EQ(view.RowShowsPicture(row), c.shows) << c.image;
    EXPECT_EQ(view.RowImage(row), c.image);
  }
  // Row 0 plus the six case rows make seven rows, so an insert at 99 is clamped to the end and
  // lands at index 7.
  EXPECT_EQ(view.InsertRow(99, "clamped", 1), 7);
  view.SelectRow(3);
  // Deleting row 0 shifts every later row up one, so the selected row 3 becomes row 2.
  EXPECT_TRUE(view.DeleteRow(0));
  EXPECT_NE(view.RowText(0), "Empty");
  EXPECT_EQ(view.SelectedRow(), 2);
  // Eight rows less one leaves indexes 0 to 6, so index 7 is refused.
  EXPECT_FALSE(view.DeleteRow(7));
  view.DeleteAllRows();
  EXPECT_EQ(view.RowCount(), 0);
  EXPECT_EQ(view.RowText(0), "");
  EXPECT_EQ(view.SelectedRow(), -1);
}

// TrackAtCursor returns the id of the item picked, or 0 when the menu is closed without a pick.
// The third argument marks item 107 as disabled, which the first popup checks.
TEST(PopupMenuTrack, ReturnsThePickedIdOrNothing) {
  QWidget owner;
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  PopupMenu menu;
  menu.AppendItem(106, "Delete All");
  menu.AppendItem(107, "Delete Unit", true);
  menu.AppendItem(114, "Move unit UP");
  const auto click = [](QMenu* m, int index) {
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(m->actions()[index]).center());
  };
  test::WhenPopup([&](QMenu* m) {
    ASSERT_EQ(m->actions().size(), 3);
    EXPECT_FALSE(m->actions()[1]->isEnabled());
    click(m, 2);
  });
  EXPECT_EQ(menu.TrackAtCursor(&owner), 114);
  test::WhenPopup([&](QMenu* m) {
    // The click goes to item index 1, which is Delete Unit.
    click(m, 1);  // grayed: no pick, the menu stays
    EXPECT_TRUE(m->isVisible());
    QTest::keyClick(m, Qt::Key_Escape);
  });
  EXPECT_EQ(menu.TrackAtCursor(&owner), 0);
}

// The field takes at most two characters, digits only. Leaving it with Tab reports one FocusLost,
// and hiding its window reports none.
TEST(EditFieldRules, FocusLossAndPaste) {
  QWidget window;
  auto* field = new EditField(&window);
  auto* other = new EditField(&window);
  other->move(0, 40);
  field->SetLimitText(2);
  field->SetDigitsOnly(true);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSignalSpy lost(field, &EditField::FocusLost);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Tab);
  EXPECT_EQ(lost.count(), 1);
  EXPECT_TRUE(other->hasFocus());
  // Closing the window while the field has the focus reports nothing.
  field->setFocus();
  window.hide();
  QApplication::processEvents();
  EXPECT_EQ(lost.count(), 1);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  field->setFocus();
  QApplication::clipboard()->setText(QStringLiteral("789"));
  // Without a clipboard that keeps text, the paste checks cannot run, so the test is skipped
  // rather than failed.
  if (QApplication::clipboard()->text() != QStringLiteral("789"))
    GTEST_SKIP() << "no clipboard on this platform";
  field->SetText("");
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  // "789" is all digits, so it is taken but cut to two characters.
  EXPECT_EQ(field->Text(), "78");  // cut to the limit
  QApplication::clipboard()->setText(QStringLiteral("5a"));
  field->SetText("");
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  // A paste with any character that is not a digit is refused whole; no part of it is kept.
  EXPECT_EQ(field->Text(), "");  // not all digits
}

// Text dragged onto a field and dropped there is held to the field's rules as a paste is (by key or
// from the context menu): the digits rule, the limit (the rest cut off) and no line breaks. Limits
// as the dialogs set them: the target field 2 characters, digits only; "X, Y" 10; the towers' start
// field none.
TEST(EditFieldRules, ADropIsTakenAsAPasteIs) {
  struct Case {
    const char* what;
    bool digitsOnly;
    int limit;
    const char* before;
    const char* dropped;
    const char* after;
    bool taken;
  };
  // Worked cases: for "room for one" the field holds "5" with a limit of 2, so only the "6" of
  // "67" fits, giving "56". For "room for five", "12, 3" uses 5 of the 10 characters, so "45678"
  // is taken. A full field refuses the drop outright.
  const Case cases[] = {
      {"target: letters and digits", true, 2, "", "abc123", "", false},
      {"target: two digits", true, 2, "", "12", "12", true},
      {"target: three digits, cut", true, 2, "", "123", "12", true},
      {"target: room for one", true, 2, "5", "67", "56", true},
      {"target: full", true, 2, "12", "3", "12", false},
      {"target: a line break", true, 2, "", "4\n", "4", true},
      {"X, Y: 15 characters, cut", false, 10, "", "100, 100, 10000", "100, 100, ", true},
      {"X, Y: room for five", false, 10, "12, 3", "4567890123", "12, 345678", true},
      {"X, Y: full", false, 10, "128, 128, ", "1", "128, 128, ", false},
      {"start field: no limit", false, 0, "", "122, 125 and 15 more", "122, 125 and 15 more", true},
  };
  QWidget window;
  auto* field = new EditField(&window);
  field->resize(300, 24);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Past the end of any text here, so the drop point is the end of the text.
  const QPointF end(field->width() - 4, field->height() / 2);
  // The clipboard is probed once, so the paste halves of every case can be skipped together where
  // it does not keep text.
  const bool clipboard = [] {
    QApplication::clipboard()->setText(QStringLiteral("probe"));
    return QApplication::clipboard()->text() == QStringLiteral("probe");
  }();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    field->SetDigitsOnly(c.digitsOnly);
    field->SetLimitText(c.limit);
    field->SetText(c.before);
    QMimeData data;
    data.setText(QString::fromUtf8(c.dropped));
    // The enter, move and drop events must each be accepted or each refused. A refused drop leaves
    // the text as it was.
    QDragEnterEvent enter(end.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          {});
    QApplication::sendEvent(field, &enter);
    EXPECT_EQ(enter.isAccepted(), c.taken);
    QDragMoveEvent move(end.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &move);
    EXPECT_EQ(move.isAccepted(), c.taken);
    QDropEvent drop(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &drop);
    EXPECT_EQ(drop.isAccepted(), c.taken);
    EXPECT_EQ(field->Text(), c.after);

    if (!clipboard) continue;  // the paste side needs a clipboard
    field->SetText(c.before);
    field->setFocus();
    // The cursor goes to the end without selecting, so the paste appends just as a drop past the
    // end does.
    field->end(false);
    QApplication::clipboard()->setText(QString::fromUtf8(c.dropped));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->Text(), c.after) << "pasted";

    // The same through Paste on the field's own context menu.
    field->SetText(c.before);
    field->end(false);
    // A keyboard-reason context menu opens at the field's centre, and the test waits for it to
    // become the active popup.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, field->rect().center(),
                                field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &menuEvent);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 5000));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    // The Paste entry is found by the standard paste shortcut that its text ends with, not by its
    // wording.
    for (QAction* action : menu->actions())
      if (action->text().endsWith(QKeySequence(QKeySequence::Paste).toString())) paste = action;
    ASSERT_NE(paste, nullptr) << "no Paste on the context menu";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    // The check waits until the menu has closed, so the paste has been applied before the text is
    // read.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000));
    EXPECT_EQ(field->Text(), c.after) << "pasted from the context menu";
  }
}

// A field reports the user leaving it, and no other loss of the focus: not to its own context
// menu, not to a box or a modal dialog opened over its window, not to a control that ends the
// dialog unchecked.
TEST(EditFieldFocusLoss, ReportsOnlyTheUserLeavingTheField) {
  // The fields and buttons are children of the window, so each case's widgets go when its Window
  // does.
  struct Window {
    QWidget window;
    EditField* field = new EditField(&window);
    EditField* other = new EditField(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Apply"), &window);
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"), &window);
  };
  // Runs act while a window of its own, opened over the field's, has the focus.
  const auto whileAWindowIsUp = [](QWidget& over, const std::function<void()>& act) {
    over.show();
    over.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &over; }, 2000));
    act();
    over.hide();
  };
  // Stands in for the running tool's box: a window that takes the focus while it is up.
  struct WindowBox : BoxPresenter {
    std::function<void(QWidget&)> show;
    // Present ignores the spec it is given, shows a window through show while the box is up, and
    // always answers Ok.
    BoxAnswer Present(const MessageBoxSpec&) override {
      QWidget box;
      show(box);
      return BoxAnswer::Ok;
    }
  };
  struct Case {
    const char* road;
    std::function<void(Window&)> leave;
    int reported;
  };
  const Case cases[] = {
      {"Tab", [](Window& w) { QTest::keyClick(w.field, Qt::Key_Tab); }, 1},
      {"click on another control", [](Window& w) { QTest::mouseClick(w.button, Qt::LeftButton); },
       1},
      {"click on a Cancel button",
       [](Window& w) {
         // Once it is marked as ending the dialog unchecked, the Cancel button takes the focus
         // when clicked, yet the field must report nothing.
         MarkEndsDialogUnchecked(w.cancel);
         QTest::mouseClick(w.cancel, Qt::LeftButton);
         EXPECT_TRUE(w.cancel->hasFocus());
       },
       0},
      {"context menu",
       [](Window& w) {
         test::WhenPopup([](QMenu* menu) {
           test::LetThePopupSettle(menu);
           menu->close();
         });
         // The right click is sent through the window's handle at the field's centre, which opens
         // the field's own context menu.
         QTest::mouseClick(w.window.windowHandle(), Qt::RightButton, {},
                           w.field->mapTo(&w.window, w.field->rect().center()));
         EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000));
       },
       0},
      {"a box",
       [&](Window&) {
         WindowBox presenter;
         presenter.show = [&](QWidget& box) { whileAWindowIsUp(box, [] {}); };
         BoxPresenter* previous = SetBoxPresenter(&presenter);
         // ShowBox goes through the presenter set above, so a window takes the focus while the box
         // is up.
         ShowBox({});
         SetBoxPresenter(previous);
       },
       0},
      {"a modal dialog",
       [&](Window& w) {
         QDialog dialog(&w.window);
         dialog.setWindowModality(Qt::ApplicationModal);
         whileAWindowIsUp(dialog, [] {});
       },
       0},
      {"the window closing", [](Window& w) { w.window.hide(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    Window w;
    w.other->move(0, 40);
    w.button->move(0, 80);
    w.cancel->move(0, 120);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.field->setFocus();
    ASSERT_TRUE(w.field->hasFocus());
    QSignalSpy reported(w.field, &EditField::FocusLost);
    c.leave(w);
    // Pending focus events are processed before the count, so a late FocusLost is still seen.
    QApplication::processEvents();
    EXPECT_EQ(reported.count(), c.reported);
  }
}

// The title is the bytes after the last slash, kept as they are even when they are not valid
// UTF-8. A path with no slash is its own title, and "/" gives an empty title.
TEST(FileDisplayTitle, IsTheNameAfterTheLastSlashByteForByte) {
  struct Case {
    std::string path, title;
  };
  const Case cases[] = {
      {"/tmp/a/CPUPLR01.DAT", "CPUPLR01.DAT"},   {"/tmp/\xD0\x9A\xD0\xB0/r 50%.txt", "r 50%.txt"},
      {"/tmp/CPUPLR\xE9.DAT", "CPUPLR\xE9.DAT"},  // not valid UTF-8: the bytes stay
      {"CPUPLR02.DAT", "CPUPLR02.DAT"},          {"/", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FileDisplayTitle(c.path), c.title) << c.path;
}

// The open dialog must be Qt's widget dialog rather than the native one, show the filter labels as
// given and start with the initial name. It returns the chosen path, adds the default suffix to a
// name that has none, and returns nothing when cancelled.
TEST(FileDialogsRun, WidgetDialogWithLabelsAsGivenAndTheChosenPath) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The trailing slash lets each case add a file name straight onto the folder path.
  const std::string base = QDir(folder.path()).absolutePath().toStdString() + "/";
  FileDialogSpec spec;
  spec.initialName = "CPUPLR";
  spec.defaultSuffix = "DAT";
  spec.filters = {{"Start Groups (CPUPLR*.DAT)", {"CPUPLR*.DAT", "cpuplr*.dat"}},
                  {"All Files (*.*)", {"*"}}};
  struct Case {
    std::string typed;  // "" cancels
    std::optional<std::string> result;
  };
  const Case cases[] = {
      {base + "CPUPLR01.DAT", base + "CPUPLR01.DAT"},
      {base + "cpuplr02", base + "cpuplr02.DAT"},  // the default extension is added
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::vector<std::string> labels;
    std::string name;
    bool native = true;
    test::WhenModal<QFileDialog>([&](QFileDialog* fd) {
      native = !fd->testOption(QFileDialog::DontUseNativeDialog);
      EXPECT_EQ(fd->objectName(), kFileDialogObjectName);
      EXPECT_EQ(fd->acceptMode(), QFileDialog::AcceptOpen);
      auto* types = fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      // The loop guard covers a dialog without the file-type combo, which then leaves the labels
      // empty.
      for (int k = 0; types && k < types->count(); ++k)
        labels.push_back(types->itemText(k).toStdString());
      name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().toStdString();
      if (c.typed.empty())
        fd->reject();
      else
        EXPECT_TRUE(ChooseFileInDialog(fd, c.typed));
    });
    EXPECT_EQ(ShowOpenFileDialog(nullptr, spec), c.result);
    EXPECT_FALSE(native);
    EXPECT_EQ(name, "CPUPLR");
    EXPECT_EQ(labels, (std::vector<std::string>{"Start Groups (CPUPLR*.DAT)", "All Files (*.*)"}));
  }
  // A "%1" in a name comes back in the title as it is.
  EXPECT_EQ(FileDisplayTitle(base + "CPUPLR%1.DAT"), "CPUPLR%1.DAT");
  // With no dialog to act on, the choice fails and returns false.
  EXPECT_FALSE(ChooseFileInDialog(nullptr, "x"));
}

// Every picture is scaled to the list's size of 32. A null picture still takes its index, and an
// index outside the list gives a null picture.
TEST(PictureLists, KeepIndexesAndSize) {
  PictureList list(32);
  EXPECT_EQ(list.Add(QPixmap()), 0);  // a missing picture keeps its place
  QPixmap wide(64, 64);
  wide.fill(Qt::red);
  EXPECT_EQ(list.Add(wide), 1);
  EXPECT_EQ(list.At(0).size(), QSize(32, 32));
  EXPECT_EQ(list.At(1).size(), QSize(32, 32));
  EXPECT_TRUE(list.At(2).isNull());
  EXPECT_TRUE(list.At(-1).isNull());
  // A deferred picture is drawn once, when first asked for.
  int draws = 0;
  // AddDeferred returns the next index at once but calls the drawing function only on the first At
  // for that index; the second At reuses the picture.
  const int late = list.AddDeferred([&draws] {
    ++draws;
    return QPixmap(16, 16);
  });
  EXPECT_EQ(late, 2);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(list.At(late).size(), QSize(32, 32));
  EXPECT_EQ(list.At(late).size(), QSize(32, 32));
  EXPECT_EQ(draws, 1);
}

// An id with no string in the table gives an empty string. The panes take the texts of indicators
// 0, 1 and 105, with pane 0 set directly, and a pane that does not exist, such as 3, reads as
// empty.
TEST(StatusBarPanes, TakeTheStringTableTextsAndTheBottomEdge) {
  EXPECT_EQ(LoadStringResource(1), "Open File");
  EXPECT_EQ(LoadStringResource(105), "\"àãà, àãà\"");
  EXPECT_EQ(LoadStringResource(2), "");
  QWidget window;
  window.resize(400, 300);
  auto* bar = new StatusBar(&window);
  const int indicators[] = {0, 1, 105};
  bar->SetIndicators(indicators);
  bar->SetPaneText(0, "ready");
  window.show();
  EXPECT_EQ(bar->PaneText(0), "ready");
  EXPECT_EQ(bar->PaneText(1), "Open File");
  EXPECT_EQ(bar->PaneText(3), "");
  // A 300-pixel-high window has its last row at 299, so the bar sits on the bottom edge across the
  // full width. It follows the window when the window is resized to 500 by 320.
  EXPECT_EQ(bar->geometry().bottom(), 299);
  EXPECT_EQ(bar->width(), 400);
  window.resize(500, 320);
  EXPECT_EQ(bar->geometry().bottom(), 319);
  EXPECT_EQ(bar->width(), 500);
  // The plain pane takes the room the others leave.
  EXPECT_GT(bar->Pane(0)->width(), bar->Pane(1)->width());
}

}  // namespace
}  // namespace vrax::platform
