// Every dialog read as its user reads it, at the template font, at a font half as large again
// and at the fonts a machine without the template's font falls back to: each label, button,
// check box and field is large enough for its whole text, no two controls overlap unless their
// planned places do, and list boxes show whole lines.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/AboutDlg.h"
#include "editor/Speed_AI.h"
#include "editor/puprlDLG.h"
#include "towers/cpuFORT.h"
#include "platform/ListBox.h"
#include "platform/StatusBar.h"

namespace vrax {
namespace {

using platform::ControlKind;
using platform::DialogFontRequest;

struct FontCase {
  const char* name;
  std::optional<DialogFontRequest> font;  // none: the template's own
};
const FontCase kFonts[] = {
    {"TemplateFont", std::nullopt},
    {"HalfAsLargeAgain", DialogFontRequest{"MS Sans Serif", 12}},
    {"MissingFamily", DialogFontRequest{"No Such Family Here", 8}},
    {"SystemSansFallback", DialogFontRequest{"DejaVu Sans", 8}},
};

// A control the dialog makes at run time, planned in pixels (left, top, right, bottom) at the
// template font's 6 x 13 base units; an empty plan may overlap nothing at all.
struct RunTimeControl {
  int id;
  QRect planPixels;
};

struct DialogCase {
  const char* name;
  std::function<std::unique_ptr<platform::TemplateDialog>()> make;
  std::vector<RunTimeControl> runTime;
};
// Name the cases in test listings instead of dumping their bytes.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

constexpr int kStatusBarId = 0xE801;
const DialogCase kDialogs[] = {
    {"Main131",
     [] { return std::make_unique<CpuprlDLG>(); },
     {{101, QRect(QPoint(12, 20), QPoint(97, 77))},
      {102, QRect(QPoint(12, 88), QPoint(173, 259))},
      {kStatusBarId, QRect()}}},
    {"About100", [] { return std::make_unique<CAboutDlg>(); }, {}},
    {"SpeedAI361",
     [] {
       auto d = std::make_unique<CSpeed_AI>();
       d->Create();
       return d;
     },
     {}},
    {"Towers130",
     [] { return std::make_unique<CcpuFORT>(); },
     {{101, QRect(QPoint(6, 12), QPoint(307, 71))}}},
};

struct Checked {
  QWidget* widget;
  std::string name;
  std::optional<QRectF> plan;  // in dialog units; none: overlaps nothing
  bool picture = false;        // shown at its picture's size: may overlap by design
};

std::string NameOf(const platform::ControlTemplate& c) {
  return "id " + std::to_string(c.id) + " \"" + std::string(c.text) + "\" (" + std::to_string(c.x) +
         "," + std::to_string(c.y) + ")";
}

std::vector<Checked> ControlsOf(const platform::TemplateDialog& dialog,
                                const std::vector<RunTimeControl>& runTime) {
  std::vector<Checked> all;
  for (const auto& c : dialog.Controls()) {
    const bool picture = c.tmpl->kind == ControlKind::Icon || c.tmpl->kind == ControlKind::Bitmap ||
                         c.tmpl->kind == ControlKind::OwnerDrawButton;
    all.push_back({c.widget, NameOf(*c.tmpl),
                   QRectF(c.tmpl->x, c.tmpl->y, c.tmpl->width, c.tmpl->height), picture});
  }
  for (const RunTimeControl& r : runTime) {
    QWidget* w = nullptr;
    for (QWidget* child : dialog.ClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->property("controlId").toInt() == r.id) w = child;
    if (!w) {
      ADD_FAILURE() << "no run-time control " << r.id;
      continue;
    }
    std::optional<QRectF> plan;
    if (!r.planPixels.isNull()) {
      const QRectF px(r.planPixels);
      plan = QRectF(px.x() * 4 / 6, px.y() * 8 / 13, (px.width()) * 4 / 6, (px.height()) * 8 / 13);
    }
    all.push_back({w, "run-time " + std::to_string(r.id), plan});
  }
  return all;
}

// Interiors meet (touching edges do not count).
bool Meet(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() &&
         b.top() < a.bottom();
}

void ExpectTextFits(QWidget* w, const std::string& name, const QRectF& plan) {
  SCOPED_TRACE(name);
  const QFontMetrics fm(w->font());
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (!label->pixmap().isNull() || label->text().isEmpty()) return;
    const QRect room = label->contentsRect();
    const QRect needed = fm.boundingRect(
        room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
    EXPECT_LE(needed.width(), room.width()) << "label text cut at the right";
    EXPECT_LE(needed.height(), room.height()) << "label text cut at the bottom";
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_LE(fm.horizontalAdvance(button->text()), room.width()) << "button caption cut";
    EXPECT_LE(fm.height(), room.height()) << "button caption cut";
  } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
    // A box planned no wider than high is the check mark alone: its caption is not meant to show.
    if (box->text().isEmpty() || plan.width() <= plan.height()) return;
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    EXPECT_LE(fm.horizontalAdvance(box->text()), room.width()) << "check box caption cut";
    EXPECT_LE(fm.height(), box->height()) << "check box caption cut";
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    // The line edit keeps 2 pixels inside its contents on either side, and 1 above and below.
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins())
                           .adjusted(2, 1, -2, -1);
    EXPECT_LE(fm.horizontalAdvance(edit->text()), room.width())
        << "field text \"" << edit->text().toStdString() << "\" cut";
    EXPECT_LE(fm.height(), room.height()) << "field text cut at the bottom";
  }
}

class DialogFit : public ::testing::TestWithParam<std::tuple<DialogCase, FontCase>> {};

TEST_P(DialogFit, EveryTextWholeNoOverlapWholeLines) {
  const auto& [dialogCase, fontCase] = GetParam();
  std::optional<platform::ScopedDialogFont> font;
  if (fontCase.font) font.emplace(*fontCase.font);
  const std::unique_ptr<platform::TemplateDialog> dialog = dialogCase.make();
  dialog->show();
  const std::vector<Checked> controls = ControlsOf(*dialog, dialogCase.runTime);

  const QRect client = dialog->ClientArea()->rect();
  for (const Checked& c : controls) {
    if (c.plan) ExpectTextFits(c.widget, c.name, *c.plan);
    if (!c.picture) {
      EXPECT_TRUE(client.contains(c.widget->geometry())) << c.name << " leaves the dialog";
    }
  }

  for (std::size_t a = 0; a < controls.size(); ++a) {
    for (std::size_t b = a + 1; b < controls.size(); ++b) {
      const Checked& one = controls[a];
      const Checked& other = controls[b];
      if (one.picture || other.picture) continue;
      const bool planned = one.plan && other.plan && Meet(*one.plan, *other.plan);
      if (planned) continue;
      EXPECT_FALSE(Meet(QRectF(one.widget->geometry()), QRectF(other.widget->geometry())))
          << one.name << " overlaps " << other.name;
    }
  }

  for (const auto& c : dialog->Controls()) {
    auto* list = qobject_cast<platform::ListBox*>(c.widget);
    if (!list) continue;
    SCOPED_TRACE(NameOf(*c.tmpl));
    if (list->GetCount() == 0) list->AddString("0000 0000 0000 0000 0000");
    const int line = list->visualItemRect(list->item(0)).height();
    ASSERT_GT(line, 0);
    EXPECT_EQ(list->viewport()->height() % line, 0) << "a part line at the bottom";
    EXPECT_GE(list->viewport()->height(), line);
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFit,
                         ::testing::Combine(::testing::ValuesIn(kDialogs),
                                            ::testing::ValuesIn(kFonts)),
                         [](const auto& caseInfo) {
                           return std::string(std::get<0>(caseInfo.param).name) + "_" +
                                  std::get<1>(caseInfo.param).name;
                         });

// A font half as large again grows the main dialog half as much again, both ways, from its
// 596 x 327 pixels at the template font.
TEST(DialogFitLarger, MainDialogGrowsWithItsFont) {
  CpuprlDLG normal;
  EXPECT_EQ(normal.ClientArea()->size(), QSize(596, 327));
  const platform::ScopedDialogFont font(DialogFontRequest{"MS Sans Serif", 12});
  CpuprlDLG larger;
  const QSize size = larger.ClientArea()->size();
  EXPECT_GE(size.width(), 596 * 14 / 10);
  EXPECT_LE(size.width(), 596 * 16 / 10);
  EXPECT_GE(size.height(), 327 * 14 / 10);
  EXPECT_LE(size.height(), 327 * 16 / 10);
  // What the dialog places in pixels grows with it.
  EXPECT_GE(larger.m_listLoaded->geometry().bottom(), 260 * 14 / 10);
  EXPECT_GE(larger.m_listOutput->Column(0).width, 100 * 14 / 10);
}

}  // namespace
}  // namespace vrax
