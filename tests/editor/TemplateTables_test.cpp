// The four dialog templates written out by hand: caption, size, and every control's id, kind,
// text and place in dialog units, in template (tab) order. Each table is checked twice: against
// the template data, and against the dialog built from it. The numbers and texts here are typed,
// never taken from res/, so a slipped digit or a renamed button in the data fails.
#include <QLabel>

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "editor/AboutDlg.h"
#include "editor/Speed_AI.h"
#include "editor/puprlDLG.h"
#include "towers/cpuFORT.h"
#include "res/dialog100.h"
#include "res/dialog130.h"
#include "res/dialog131.h"
#include "res/dialog361.h"
#include "support/TemplateControls.h"

namespace vrax {
namespace {

using Kind = platform::ControlKind;

constexpr bool kTab = true;  // a tab stop
constexpr bool kNoTab = false;

struct Row {
  int id;  // -1: a control without id
  Kind kind;
  const char* text;  // nullptr: a text of our own choosing; any non-empty one will do
  int x, y, cx, cy;  // dialog units
  bool tabStop;
  int picture = 0;  // the icon or bitmap an Icon / Bitmap control shows
  QSize shown{};    // a picture shown in its own size (pixels) instead of the template's
};

struct Table {
  int id;
  const char* caption;
  int cx, cy;  // dialog units
  std::span<const Row> rows;
};

// ---------------------------------------------------------------- main dialog
const Row kMain131[] = {
    {1, Kind::PushButton, "OK", 228, 127, 47, 14, kTab},
    {2, Kind::PushButton, "Cancel", 228, 146, 47, 14, kTab},
    {1029, Kind::ListBox, "", 71, 13, 74, 35, kNoTab},
    {1030, Kind::PushButton, "Towers Gun", 203, 32, 71, 24, kTab},
    {1031, Kind::Edit, "", 204, 13, 41, 14, kTab},
    {1032, Kind::Edit, "", 252, 13, 23, 14, kTab},
    {1033, Kind::ListBox, "", 151, 13, 48, 35, kNoTab},
    {-1, Kind::Label, "Start Unit", 88, 3, 35, 8, kNoTab},
    {-1, Kind::Label, "X, Y", 218, 3, 14, 8, kNoTab},
    {-1, Kind::Label, "Target", 251, 3, 22, 8, kNoTab},
    {-1, Kind::Label, "Army colour ", 157, 3, 40, 8, kNoTab},
    {1034, Kind::Edit, "", 122, 65, 99, 12, kTab},
    {-1, Kind::Label, "String data Unit:", 128, 54, 52, 8, kNoTab},
    {1035, Kind::PushButton, "=Select=>", 227, 60, 48, 22, kTab},
    {1036, Kind::PushButton, "Option", 228, 108, 47, 14, kTab},
    {1038, Kind::ListBox, "", 122, 94, 99, 66, kTab},
    {-1, Kind::Label, "Units for CPUPRL.DAT:", 128, 83, 87, 8, kNoTab},
    {1039, Kind::PushButton, ".TXT", 228, 89, 47, 14, kTab},
    {1041, Kind::ListView, "", 280, 15, 110, 151, kTab},
    {1043, Kind::Label, "Output", 315, 3, 27, 8, kNoTab},
    {-1, Kind::Label, "View", 29, 3, 18, 8, kNoTab},
};
const Table kTable131{131, "CPUPLR  .DAT //Start Group", 397, 201, kMain131};

// ---------------------------------------------------------------- about box
const Row kAbout100[] = {
    {-1, Kind::Icon, "", 7, 7, 21, 20, kNoTab, 310, {32, 32}},
    {-1, Kind::Label, "Vrax_Tools   v. beta_0.8", 67, 7, 75, 8, kNoTab},
    {1, Kind::PushButton, "OK", 160, 102, 50, 14, kTab},
    {-1, Kind::Label, "Hi, Vrax people!", 79, 18, 42, 8, kNoTab},
    {-1, Kind::Label,
     "Vrax _ Tools and VraxEditor (Vrax95) allow to create new single levels for game Vrax (any "
     "versions - DOS, VUVU DOS, VUVU XP, add-on Vrax95). In beta the versions are absent files "
     "of the help. Some items of the menu temporarily are switched - off. ",
     7, 29, 209, 34, kNoTab},
    {-1, Kind::Label, nullptr, 7, 108, 149, 8, kNoTab},  // the credits line
    {-1, Kind::Label, nullptr, 7, 66, 209, 34, kNoTab},  // the credits text
};
const Table kTable100{100, "About Vrax_Tools", 223, 123, kAbout100};

// ---------------------------------------------------------------- intelligence dialog
const Row kSpeedAI361[] = {
    {1, Kind::PushButton, "OK", 129, 69, 50, 14, kTab},
    {2, Kind::PushButton, "Cancel", 6, 69, 50, 14, kTab},
    {1053, Kind::Edit, "", 69, 60, 40, 14, kTab},
    {-1, Kind::Label, "Dim-witted", 13, 13, 41, 11, kNoTab},
    {-1, Kind::Label, "Ordinarily", 70, 13, 41, 11, kNoTab},
    {-1, Kind::Label, "Intelligent", 125, 13, 41, 11, kNoTab},
    {1054, Kind::Slider, "", 22, 31, 136, 26, kTab},
};
const Table kTable361{361, "Speed AI", 186, 90, kSpeedAI361};

// ---------------------------------------------------------------- towers-gun dialog
// The arrow buttons show their 34 x 36 "U" pictures instead of their captions; the background
// takes the size of its 350 x 352 picture.
const Row kTowers130[] = {
    {1, Kind::PushButton, "Save Select", 172, 182, 53, 26, kTab},
    {2, Kind::PushButton, "Cancel", 8, 194, 50, 14, kTab},
    {1003, Kind::Edit, "", 29, 68, 37, 12, kTab},
    {1004, Kind::PushButton, "Get towers gun (X, Y)", 67, 194, 97, 14, kTab},
    {1005, Kind::Edit, "", 18, 108, 37, 12, kTab},
    {1006, Kind::Edit, "", 19, 158, 37, 12, kTab},
    {1007, Kind::Edit, "", 178, 109, 37, 12, kTab},
    {1008, Kind::Edit, "", 178, 158, 37, 12, kTab},
    {1011, Kind::OwnerDrawButton, "R", 202, 56, 19, 15, kTab, 0, {34, 36}},
    {1012, Kind::OwnerDrawButton, "L", 161, 56, 19, 15, kTab, 0, {34, 36}},
    {1015, Kind::OwnerDrawButton, "D", 181, 65, 19, 15, kTab, 0, {34, 36}},
    {1016, Kind::OwnerDrawButton, "T", 181, 46, 19, 15, kTab, 0, {34, 36}},
    {1025, Kind::CheckBox, "IDB_BITMAP_RedFlag", 208, 11, 8, 8, kTab},
    {1026, Kind::CheckBox, "", 208, 29, 8, 8, kNoTab},
    {1044, Kind::BlackFrame, "", 0, 0, 233, 217, kNoTab},
    {-1, Kind::Bitmap, "", 218, 3, 14, 20, kNoTab, 333},
    {-1, Kind::Bitmap, "", 218, 23, 13, 20, kNoTab, 334},
    {1045, Kind::Bitmap, "", 0, 0, 20, 20, kNoTab, 332, {350, 352}},
    {1021, Kind::CheckBox, "LT", 33, 96, 23, 10, kTab},
    {1022, Kind::CheckBox, "LB", 33, 145, 23, 10, kTab},
    {1023, Kind::CheckBox, "RT", 177, 96, 23, 10, kTab},
    {1024, Kind::CheckBox, "RB", 177, 145, 23, 10, kTab},
};
const Table kTable130{130, "Towers Gun", 233, 217, kTowers130};

// ---------------------------------------------------------------- checks

std::string Trace(std::size_t k, const Row& row) {
  return "control " + std::to_string(k) + " (id " + std::to_string(row.id) + ", " +
         (row.text ? row.text : "own text") + ")";
}

// The template data holds exactly the rows, in their order.
void ExpectData(const Table& want, const platform::DialogTemplate& data) {
  EXPECT_EQ(data.id, want.id);
  EXPECT_EQ(data.caption, std::string_view(want.caption));
  EXPECT_EQ(data.width, want.cx);
  EXPECT_EQ(data.height, want.cy);
  EXPECT_EQ(data.fontFamily, "MS Sans Serif");
  EXPECT_EQ(data.fontPointSize, 8);
  ASSERT_EQ(data.controls.size(), want.rows.size());
  for (std::size_t k = 0; k < want.rows.size(); ++k) {
    const Row& row = want.rows[k];
    const platform::ControlTemplate& c = data.controls[k];
    SCOPED_TRACE("data, " + Trace(k, row));
    EXPECT_EQ(c.id, row.id);
    EXPECT_EQ(c.kind, row.kind);
    if (row.text) {
      EXPECT_EQ(c.text, std::string_view(row.text));
    } else {
      EXPECT_FALSE(c.text.empty());
    }
    EXPECT_EQ(c.x, row.x);
    EXPECT_EQ(c.y, row.y);
    EXPECT_EQ(c.width, row.cx);
    EXPECT_EQ(c.height, row.cy);
    EXPECT_EQ((c.style & platform::Style::TabStop) != 0, row.tabStop);
    EXPECT_EQ(c.resourceId, row.picture);
  }
}

// Dialog units to pixels with the base units 6 x 13, rounded half up.
int RoundedDiv(int n, int d) { return (2 * n + d) / (2 * d); }
int PixelsX(int units) { return RoundedDiv(units * 6, 4); }
int PixelsY(int units) { return RoundedDiv(units * 13, 8); }
// Each edge on its own, so that controls meeting in units meet in pixels.
QRect Pixels(const Row& row) {
  const int left = PixelsX(row.x), top = PixelsY(row.y);
  return {left, top, PixelsX(row.x + row.cx) - left, PixelsY(row.y + row.cy) - top};
}

// The ids of the controls the Tab key visits, in the order it visits them.
std::vector<int> TabOrder(platform::TemplateDialog& dialog) {
  std::set<QWidget*> controls;
  for (const auto& c : dialog.Controls()) controls.insert(c.widget);
  std::vector<int> ids;
  QWidget* w = dialog.nextInFocusChain();
  for (int guard = 0; w != &dialog && guard < 1000; ++guard, w = w->nextInFocusChain()) {
    if (controls.count(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible())
      ids.push_back(w->property("controlId").toInt());
  }
  return ids;
}

// The built dialog shows the rows: caption, client size, and each control's widget, text and
// place, and Tab visits the tab stops in table order.
void ExpectBuilt(const Table& want, const platform::DialogTemplate& data,
                 platform::TemplateDialog& dialog) {
  EXPECT_EQ(&dialog.Template(), &data);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle().toStdString(), want.caption);
  EXPECT_EQ(dialog.ClientArea()->width(), PixelsX(want.cx));
  EXPECT_EQ(dialog.ClientArea()->height(), PixelsY(want.cy));
  ASSERT_EQ(dialog.Controls().size(), want.rows.size());
  std::vector<int> tabStops;
  for (std::size_t k = 0; k < want.rows.size(); ++k) {
    const Row& row = want.rows[k];
    QWidget* w = dialog.Controls()[k].widget;
    SCOPED_TRACE("built, " + Trace(k, row));
    if (row.tabStop) tabStops.push_back(row.id);
    EXPECT_EQ(w->property("controlId").toInt(), row.id);
    if (row.id >= 0) {
      EXPECT_EQ(dialog.Control(row.id), w);
    }
    EXPECT_TRUE(test::IsOfKind(w, row.kind));
    switch (row.kind) {
      case Kind::PushButton:
      case Kind::CheckBox:
      case Kind::Label:
        if (row.text) {
          EXPECT_EQ(test::TextOf(w).toStdString(), std::string_view(row.text));
        } else {
          EXPECT_FALSE(test::TextOf(w).isEmpty());
        }
        break;
      case Kind::Icon:
      case Kind::Bitmap: {
        auto* label = qobject_cast<QLabel*>(w);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->pixmap().isNull());
        break;
      }
      default:  // fields show what the opening put there; arrow buttons draw pictures
        break;
    }
    const QRect expected = Pixels(row);
    const QRect actual = w->geometry();
    EXPECT_EQ(actual.x(), expected.x());
    EXPECT_EQ(actual.y(), expected.y());
    if (row.shown.isValid()) {
      EXPECT_EQ(actual.width(), row.shown.width());
      EXPECT_EQ(actual.height(), row.shown.height());
    } else if (row.kind == Kind::Label || row.kind == Kind::CheckBox) {
      // A label or check box may grow to the right so that its text is not cut off.
      EXPECT_GE(actual.width(), expected.width());
      EXPECT_EQ(actual.height(), expected.height());
    } else if (row.kind == Kind::ListBox) {
      // A list box shrinks to whole lines: less than one line shorter than the template.
      EXPECT_EQ(actual.width(), expected.width());
      EXPECT_LE(actual.height(), expected.height());
      EXPECT_GT(actual.height(), expected.height() - w->fontMetrics().height() - 4);
    } else {
      EXPECT_EQ(actual.width(), expected.width());
      EXPECT_EQ(actual.height(), expected.height());
    }
  }
  EXPECT_EQ(TabOrder(dialog), tabStops);
}

TEST(TemplateTables, MainDialog131) {
  ExpectData(kTable131, res::kDialog131);
  CpuprlDLG dialog;
  ExpectBuilt(kTable131, res::kDialog131, dialog);
}

TEST(TemplateTables, AboutBox100) {
  ExpectData(kTable100, res::kDialog100);
  CAboutDlg dialog;
  ExpectBuilt(kTable100, res::kDialog100, dialog);
}

TEST(TemplateTables, IntelligenceDialog361) {
  ExpectData(kTable361, res::kDialog361);
  CSpeed_AI dialog;  // builds its controls when it first opens
  ASSERT_TRUE(dialog.Create());
  ExpectBuilt(kTable361, res::kDialog361, dialog);
}

TEST(TemplateTables, TowersGunDialog130) {
  ExpectData(kTable130, res::kDialog130);
  CcpuFORT dialog;
  ExpectBuilt(kTable130, res::kDialog130, dialog);
}

}  // namespace
}  // namespace vrax
