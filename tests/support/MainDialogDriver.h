// Drives the main dialog with real input for the GUI tests: clicks on list rows, typing into
// and leaving fields, right clicks answered in the real popup menu, and the lists as data.
#pragma once

#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "codes/Hconvert.h"
#include "editor/model/OutputList.h"
#include "editor/model/UnitLine.h"
#include "editor/puprlDLG.h"
#include "support/GuiTestSupport.h"

namespace vrax::test {

// What a popup menu offered.
struct MenuSeen {
  std::vector<std::string> texts;
  std::vector<int> ids;
  std::vector<bool> enabled;
  // What the editor showed while the menu was up.
  std::string unitDataWhileOpen;
  int unitLineWhileOpen = -1;
};

class MainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dlg = std::make_unique<CpuprlDLG>();
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
  }
  void TearDown() override {
    // A stand-in for a file dialog that never opened must not answer the next test's.
    platform::SetFileDialogStandIn({});
    dlg.reset();
  }

  // A click on a line of a list box, as the author makes it.
  static void ClickLine(platform::ListBox* list, int line, Qt::KeyboardModifiers mods = {}) {
    QListWidgetItem* item = list->item(line);
    ASSERT_NE(item, nullptr) << line;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, list->visualItemRect(item).center());
  }

  // A point on a row of a list view, or below its last row for -1.
  static QPoint RowPoint(platform::ListView* view, int row) {
    if (row >= 0) {
      view->View()->scrollTo(view->View()->model()->index(row, 0));
      return view->RowRect(row).center();
    }
    return QPoint(10, view->Viewport()->height() - 3);
  }

  static void ClickRow(platform::ListView* view, int row, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(view->Viewport(), Qt::LeftButton, mods, RowPoint(view, row));
  }

  // Click into the field, replace its text by typing, and stay there.
  static void TypeInto(platform::EditField* field, const char* text) {
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QString::fromUtf8(text));
  }
  // Tab moves the focus on, so the field's focus-loss handler runs.
  static void Leave(platform::EditField* field) { QTest::keyClick(field, Qt::Key_Tab); }

  void ClickButton(int id) {
    QPushButton* button = dlg->Button(id);
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Compose with the lists and fields, then press "=Select=>".
  void Compose(int kind, int army, const char* target, const char* xy) {
    ClickLine(dlg->m_listUnitKind, kind);
    ClickLine(dlg->m_listArmy, army);
    TypeInto(dlg->m_editTarget, target);
    Leave(dlg->m_editTarget);
    TypeInto(dlg->m_editXY, xy);
    Leave(dlg->m_editXY);
    ClickButton(MainId::Select);
  }

  // Right click on a row (-1: below the rows); in the menu that opens, pick the command, or close
  // it without a pick for 0. Returns what the menu offered.
  MenuSeen RightClick(platform::ListView* view, int row, int command,
                      Qt::KeyboardModifiers mods = {}) {
    MenuSeen seen;
    bool opened = false;
    WhenPopup([&](QMenu* menu) {
      opened = true;
      seen.unitDataWhileOpen = dlg->m_strUnitData;
      seen.unitLineWhileOpen = dlg->m_listUnits->GetCurSel();
      QAction* pick = nullptr;
      for (QAction* a : menu->actions()) {
        seen.texts.push_back(a->text().toStdString());
        seen.ids.push_back(a->data().toInt());
        seen.enabled.push_back(a->isEnabled());
        if (a->data().toInt() == command) pick = a;
      }
      if (command != 0) {
        ASSERT_NE(pick, nullptr) << command;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pick).center());
      }
      // A grayed item takes no click: the menu stays open until it is closed.
      if (menu->isVisible()) menu->close();
    });
    QTest::mouseClick(view->Viewport(), Qt::RightButton, mods, RowPoint(view, row));
    EXPECT_TRUE(opened);
    // Offscreen, a closed popup does not hand the activation back as a desktop does; without
    // it, focus changes would raise no focus-loss handler.
    dlg->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    return seen;
  }

  // The main dialog takes the keyboard back from a box or dialog that has closed, as a
  // desktop's window manager would do (offscreen leaves no window active).
  void TakeTheKeyboardBack() {
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dlg.get(); }, 2000));
  }

  // The loaded-units list and m_units as a load leaves them.
  void ShowLoadedUnits(const std::vector<LoadedUnit>& units) {
    dlg->m_listLoaded->DeleteAllRows();
    for (std::size_t k = 0; k < units.size(); ++k) {
      dlg->m_units[k] = units[k];
      dlg->m_listLoaded->InsertRow(static_cast<int>(k), LoadedUnitRow(units[k]));
    }
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < dlg->m_listUnits->GetCount(); ++i)
      lines.push_back(dlg->m_listUnits->GetText(i));
    return lines;
  }
  std::vector<ListRow> Rows() const {
    std::vector<ListRow> rows;
    for (int r = 0; r < dlg->m_listOutput->RowCount(); ++r)
      rows.push_back({dlg->m_listOutput->RowText(r), dlg->m_listOutput->RowSubText(r),
                      dlg->m_listOutput->RowImage(r)});
    return rows;
  }

  RecordingPresenter boxes;
  std::unique_ptr<CpuprlDLG> dlg;
};

}  // namespace vrax::test
