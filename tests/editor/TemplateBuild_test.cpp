// Built dialogs against their templates: every control's id, kind, text and pixel rectangle.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "editor/AboutDlg.h"
#include "editor/puprlDLG.h"
#include "support/TemplateControls.h"

namespace vrax {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using test::IsOfKind;
using test::TextOf;

// One parameter of the suite: a name shown in listings and used as the test-name suffix, and a
// factory that builds a fresh dialog for each run, so no dialog state carries over between cases.
struct DialogCase {
  const char* name;
  std::function<std::unique_ptr<platform::TemplateDialog>()> make;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class BuiltDialog : public ::testing::TestWithParam<DialogCase> {};

// The dialog is shown first so that layout has run and the geometries are final. Then the caption,
// the client size converted from dialog units, and each control are compared in template order.
TEST_P(BuiltDialog, MatchesItsTemplate) {
  const std::unique_ptr<platform::TemplateDialog> dialog = GetParam().make();
  dialog->show();
  const platform::DialogTemplate& tmpl = dialog->Template();
  EXPECT_EQ(dialog->windowTitle().toStdString(), tmpl.caption);
  EXPECT_EQ(dialog->ClientArea()->size(),
            QSize(platform::DluToPixelsX(tmpl.width), platform::DluToPixelsY(tmpl.height)));
  // This is an ASSERT rather than an EXPECT because the loop below indexes Controls() by template
  // position, and a count mismatch would read out of range.
  ASSERT_EQ(dialog->Controls().size(), tmpl.controls.size());
  for (std::size_t k = 0; k < tmpl.controls.size(); ++k) {
    const ControlTemplate& c = tmpl.controls[k];
    QWidget* w = dialog->Controls()[k].widget;
    SCOPED_TRACE(std::to_string(k) + ": " + std::to_string(c.id) + " " + std::string(c.text));
    EXPECT_EQ(w->parentWidget(), dialog->ClientArea());
    EXPECT_EQ(w->property("controlId").toInt(), c.id);
    // Controls without an id carry a negative id and cannot be looked up by Control(), so only
    // controls with ids are checked for a round trip through the lookup.
    if (c.id >= 0) {
      EXPECT_EQ(dialog->Control(c.id), w);
    }
    EXPECT_TRUE(IsOfKind(w, c.kind));
    if (c.kind != ControlKind::Edit) {  // the fields show what the initialisation put there
      EXPECT_EQ(TextOf(w).toStdString(), c.text);
    }
    const QRect expected = platform::PixelRect(c);
    const QRect actual = w->geometry();
    EXPECT_EQ(actual.topLeft(), expected.topLeft());
    if (c.kind == ControlKind::Icon) {
      EXPECT_EQ(actual.size(), QSize(32, 32));  // an icon takes its own size
    } else if (c.kind == ControlKind::Label) {
      // A one-line label may grow to the right so that no text is cut off.
      EXPECT_EQ(actual.height(), expected.height());
      // Only the width may differ. A single-line label must be at least as wide as its text's
      // advance, and a word-wrapped label must fit its text's height at the width it actually got.
      EXPECT_GE(actual.width(), expected.width());
      auto* label = qobject_cast<QLabel*>(w);
      if (!label->wordWrap()) {
        EXPECT_GE(actual.width(), label->fontMetrics().horizontalAdvance(label->text()));
      } else {
        EXPECT_LE(label->heightForWidth(actual.width()), actual.height());
      }
    } else if (c.kind == ControlKind::ListBox) {
      // A list box shrinks to whole lines, from the bottom.
      EXPECT_EQ(actual.topLeft(), expected.topLeft());
      EXPECT_EQ(actual.width(), expected.width());
      EXPECT_LE(actual.height(), expected.height());
      // With the check above, the height lies in (expected - line height - 4, expected]. For
      // example, an expected height of 57 and a 13-pixel line gives 40 < h <= 57.
      EXPECT_GT(actual.height(), expected.height() - w->fontMetrics().height() - 4);
    } else {
      EXPECT_EQ(actual, expected);
    }
    // Labels and icons are skipped below because they never take focus, whatever their style bits
    // say.
    const bool tabStop = (c.style & platform::Style::TabStop) != 0;
    if (c.kind != ControlKind::Label && c.kind != ControlKind::Icon) {
      EXPECT_EQ((w->focusPolicy() & Qt::TabFocus) != 0, tabStop);
    }
    // qobject_cast yields null for every other widget type, so only push buttons are checked for
    // the default flag.
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      EXPECT_EQ(button->isDefault(), (c.style & platform::Style::Default) != 0);
    }
    // EditField mirrors two style bits: Digits becomes DigitsOnly(), and Centered becomes
    // horizontal centring.
    if (auto* edit = qobject_cast<platform::EditField*>(w)) {
      EXPECT_EQ(edit->DigitsOnly(), (c.style & platform::Style::Digits) != 0);
      EXPECT_EQ((edit->alignment() & Qt::AlignHCenter) != 0,
                (c.style & platform::Style::Centered) != 0);
    }
  }
}

// The name generator turns each case into a readable suffix, such as
// Templates/BuiltDialog.MatchesItsTemplate/Main131.
INSTANTIATE_TEST_SUITE_P(
    Templates, BuiltDialog,
    ::testing::Values(DialogCase{"Main131", [] { return std::make_unique<CpuprlDLG>(); }},
                      DialogCase{"About100", [] { return std::make_unique<CAboutDlg>(); }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Each edge is converted separately, rounding half up. For OK, 228*6/4 = 342, and the right edge
// is 275*6/4 = 412.5, which rounds to 413, giving a width of 71. The 1x1 label becomes 1.5→2 and
// 3, so its width is 1 pixel and not 2.
TEST(DialogUnits, ConvertEachEdgeWithBaseUnits6By13) {
  struct Case {
    ControlTemplate control;
    QRect pixels;
  };
  const Case cases[] = {
      {{1, ControlKind::PushButton, "OK", 228, 127, 47, 14}, QRect(342, 206, 71, 23)},
      {{1041, ControlKind::ListView, "", 280, 15, 110, 151}, QRect(420, 24, 165, 246)},
      {{1032, ControlKind::Edit, "", 252, 13, 23, 14}, QRect(378, 21, 35, 23)},
      {{-1, ControlKind::Label, "", 1, 1, 1, 1}, QRect(2, 2, 1, 1)},
  };
  // PixelRect must reproduce each hand-computed rectangle exactly.
  for (const Case& c : cases) EXPECT_EQ(platform::PixelRect(c.control), c.pixels);
}

}  // namespace
}  // namespace vrax
