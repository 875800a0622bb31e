// Dialog templates as data: each control's id, kind, text, place in dialog units and styles,
// in template order (which is the tab order). No Qt here, so templates can be plain constants.
#pragma once

#include <span>
#include <string_view>

namespace vrax::platform {

enum class ControlKind {
  PushButton,       // a push button; Style::Default makes it the default button
  OwnerDrawButton,  // a picture button (drawn from bitmaps by state)
  CheckBox,         // an automatic check box
  Edit,             // a one-line edit field
  ListBox,          // a list box
  ListView,         // a list view (report or icon view)
  Slider,           // a horizontal slider (trackbar)
  Label,            // a static text, left-aligned unless Style::Centered
  Icon,             // a static picture showing icon resourceId
  Bitmap,           // a static picture showing bitmap resourceId
  BlackFrame,       // a static black frame
};

// Style flags; combine with |.
namespace Style {
inline constexpr unsigned None = 0;
inline constexpr unsigned TabStop = 1u << 0;
inline constexpr unsigned Default = 1u << 1;      // default push button
inline constexpr unsigned Centered = 1u << 2;     // centred text
inline constexpr unsigned ReadOnly = 1u << 3;     // read-only edit
inline constexpr unsigned Border = 1u << 4;       // a border around the control
inline constexpr unsigned Digits = 1u << 5;       // edit takes digits only
inline constexpr unsigned AutoHScroll = 1u << 6;  // edit scrolls sideways
inline constexpr unsigned VScroll = 1u << 7;      // vertical scroll bar
inline constexpr unsigned Notify = 1u << 8;       // reports selection changes / clicks
inline constexpr unsigned Transparent = 1u << 9;  // the dialog's background shows through
inline constexpr unsigned ReportView = 1u << 10;  // list view in report view (else icon view)
inline constexpr unsigned SingleSel = 1u << 11;   // list view: one selected row at most
inline constexpr unsigned NoSortHeader = 1u << 12;
inline constexpr unsigned TicksBoth = 1u << 13;  // slider: ticks on both sides
inline constexpr unsigned WordWrap = 1u << 14;   // label wraps at word boundaries
inline constexpr unsigned RealSize = 1u << 15;   // picture takes the size of its picture
}  // namespace Style

struct ControlTemplate {
  int id;  // -1 for a control without id
  ControlKind kind;
  std::string_view text;
  int x, y, width, height;  // dialog units
  unsigned style = Style::None;
  int resourceId = 0;  // picture of Icon / Bitmap controls
};

// Window styles of the dialog itself.
namespace DialogStyle {
inline constexpr unsigned None = 0;
inline constexpr unsigned SystemMenu = 1u << 0;
inline constexpr unsigned MinimizeBox = 1u << 1;
inline constexpr unsigned MaximizeBox = 1u << 2;
inline constexpr unsigned StaysOnTop = 1u << 3;  // system-modal template style
// Opens centred over its owner, or on the screen without one; Qt places modal dialogs so by
// itself, which the tests check.
inline constexpr unsigned Centered = 1u << 4;
}  // namespace DialogStyle

struct DialogTemplate {
  int id;
  std::string_view caption;
  int width, height;  // dialog units
  unsigned style;
  std::string_view fontFamily;  // "MS Sans Serif"
  int fontPointSize;            // 8
  std::span<const ControlTemplate> controls;
};

// A dialog font's base units in pixels: its average character width and its height. Every
// dialog unit of a template is a quarter of the one across and an eighth of the other, so a
// larger font grows the whole dialog with its text.
struct BaseUnits {
  int x = 6;
  int y = 13;
  friend constexpr bool operator==(const BaseUnits&, const BaseUnits&) = default;
};
// The base units of the font the templates were drawn for. What the dialogs give in pixels
// (pictures, run-time lists, column widths) was planned at these and grows in proportion.
inline constexpr BaseUnits kPlanBaseUnits{6, 13};

// Dialog units to pixels, rounded.
constexpr int DluToPixelsX(int x, int baseX = kPlanBaseUnits.x) { return (x * baseX + 2) / 4; }
constexpr int DluToPixelsY(int y, int baseY = kPlanBaseUnits.y) { return (y * baseY + 4) / 8; }

}  // namespace vrax::platform
