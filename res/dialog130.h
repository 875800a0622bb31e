// Dialog template 130: the towers-gun dialog, its controls in tab order over the fortress
// background.
#pragma once

#include <array>

#include "platform/DialogTemplate.h"

namespace vrax::res {

namespace dialog130 {
using platform::ControlKind;
using namespace platform::Style;
inline constexpr unsigned kCornerField =
    Centered | AutoHScroll | ReadOnly | Border | TabStop | Transparent;
inline constexpr unsigned kArrowButton = Notify | TabStop | Transparent;
inline constexpr std::array<platform::ControlTemplate, 22> kControls{{
    {1, ControlKind::PushButton, "Save Select", 172, 182, 53, 26, Default | TabStop | Transparent},
    {2, ControlKind::PushButton, "Cancel", 8, 194, 50, 14, TabStop | Transparent},
    {1003, ControlKind::Edit, "", 29, 68, 37, 12,
     Centered | AutoHScroll | Border | TabStop | Transparent},
    {1004, ControlKind::PushButton, "Get towers gun (X, Y)", 67, 194, 97, 14,
     TabStop | Transparent},
    {1005, ControlKind::Edit, "", 18, 108, 37, 12, kCornerField},
    {1006, ControlKind::Edit, "", 19, 158, 37, 12, kCornerField},
    {1007, ControlKind::Edit, "", 178, 109, 37, 12, kCornerField},
    {1008, ControlKind::Edit, "", 178, 158, 37, 12, kCornerField},
    {1011, ControlKind::OwnerDrawButton, "R", 202, 56, 19, 15, kArrowButton},
    {1012, ControlKind::OwnerDrawButton, "L", 161, 56, 19, 15, kArrowButton},
    {1015, ControlKind::OwnerDrawButton, "D", 181, 65, 19, 15, kArrowButton},
    {1016, ControlKind::OwnerDrawButton, "T", 181, 46, 19, 15, kArrowButton},
    // The red box is too small to show its caption.
    {1025, ControlKind::CheckBox, "IDB_BITMAP_RedFlag", 208, 11, 8, 8,
     Notify | TabStop | Transparent},
    {1026, ControlKind::CheckBox, "", 208, 29, 8, 8, Notify | Transparent},
    {1044, ControlKind::BlackFrame, "", 0, 0, 233, 217},
    {-1, ControlKind::Bitmap, "", 218, 3, 14, 20, Transparent, 333},
    {-1, ControlKind::Bitmap, "", 218, 23, 13, 20, Transparent, 334},
    {1045, ControlKind::Bitmap, "", 0, 0, 20, 20, RealSize, 332},
    {1021, ControlKind::CheckBox, "LT", 33, 96, 23, 10, TabStop},
    {1022, ControlKind::CheckBox, "LB", 33, 145, 23, 10, TabStop},
    {1023, ControlKind::CheckBox, "RT", 177, 96, 23, 10, TabStop},
    {1024, ControlKind::CheckBox, "RB", 177, 145, 23, 10, TabStop},
}};
}  // namespace dialog130

inline constexpr platform::DialogTemplate kDialog130{130,
                                                     "Towers Gun",
                                                     233,
                                                     217,
                                                     platform::DialogStyle::SystemMenu |
                                                         platform::DialogStyle::MinimizeBox |
                                                         platform::DialogStyle::MaximizeBox,
                                                     "MS Sans Serif",
                                                     8,
                                                     dialog130::kControls};

}  // namespace vrax::res
