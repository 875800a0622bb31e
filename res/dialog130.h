// Dialog template 130: the towers-gun dialog, its controls in tab order over the fortress
// background.
#pragma once

#include <array>

#include "platform/DialogTemplate.h"
#include "res/ids.h"

namespace vrax::res {

namespace dialog130 {
using platform::ControlKind;
using namespace platform::Style;
// Shared by the four corner fields LT, LB, RT and RB. It gives them the same look as the XY field
// plus ReadOnly, so XY is the only editable field here.
inline constexpr unsigned kCornerField =
    Centered | AutoHScroll | ReadOnly | Border | TabStop | Transparent;
// Style of the four arrow buttons. Their captions R, L, D and T are the direction letters that
// NamedBitmap reads first in names such as "TU". Notify is set on them and on both flag boxes.
inline constexpr unsigned kArrowButton = Notify | TabStop | Transparent;
// Twenty-two entries in the declared order. The frame spans 0, 0 by 233, 217, the same size as the
// dialog itself. The background bitmap is listed at 20 by 20 with RealSize, while BitmapPixmap
// draws PictureId::Background at 350 by 352. Red keeps TabStop and Blue does not.
inline constexpr std::array<platform::ControlTemplate, 22> kControls{{
    {TowersId::SaveSelect, ControlKind::PushButton, "Save Select", 172, 182, 53, 26,
     Default | TabStop | Transparent},
    {TowersId::Cancel, ControlKind::PushButton, "Cancel", 8, 194, 50, 14, TabStop | Transparent},
    {TowersId::XY, ControlKind::Edit, "", 29, 68, 37, 12,
     Centered | AutoHScroll | Border | TabStop | Transparent},
    {TowersId::GetTowersGun, ControlKind::PushButton, "Get towers gun (X, Y)", 67, 194, 97, 14,
     TabStop | Transparent},
    {TowersId::LT, ControlKind::Edit, "", 18, 108, 37, 12, kCornerField},
    {TowersId::LB, ControlKind::Edit, "", 19, 158, 37, 12, kCornerField},
    {TowersId::RT, ControlKind::Edit, "", 178, 109, 37, 12, kCornerField},
    {TowersId::RB, ControlKind::Edit, "", 178, 158, 37, 12, kCornerField},
    {TowersId::Right, ControlKind::OwnerDrawButton, "R", 202, 56, 19, 15, kArrowButton},
    {TowersId::Left, ControlKind::OwnerDrawButton, "L", 161, 56, 19, 15, kArrowButton},
    {TowersId::Down, ControlKind::OwnerDrawButton, "D", 181, 65, 19, 15, kArrowButton},
    {TowersId::Up, ControlKind::OwnerDrawButton, "T", 181, 46, 19, 15, kArrowButton},
    // The red box is too small to show its caption.
    {TowersId::Red, ControlKind::CheckBox, "IDB_BITMAP_RedFlag", 208, 11, 8, 8,
     Notify | TabStop | Transparent},
    {TowersId::Blue, ControlKind::CheckBox, "", 208, 29, 8, 8, Notify | Transparent},
    {TowersId::Frame, ControlKind::BlackFrame, "", 0, 0, 233, 217},
    {kNoControlId, ControlKind::Bitmap, "", 218, 3, 14, 20, Transparent, PictureId::RedFlag},
    {kNoControlId, ControlKind::Bitmap, "", 218, 23, 13, 20, Transparent, PictureId::BlueFlag},
    {TowersId::Background, ControlKind::Bitmap, "", 0, 0, 20, 20, RealSize, PictureId::Background},
    {TowersId::CheckLT, ControlKind::CheckBox, "LT", 33, 96, 23, 10, TabStop},
    {TowersId::CheckLB, ControlKind::CheckBox, "LB", 33, 145, 23, 10, TabStop},
    {TowersId::CheckRT, ControlKind::CheckBox, "RT", 177, 96, 23, 10, TabStop},
    {TowersId::CheckRB, ControlKind::CheckBox, "RB", 177, 145, 23, 10, TabStop},
}};
}  // namespace dialog130

// Unlike templates 100 and 131 it has no Centered flag, but it adds minimize and maximize boxes.
// Its 233 by 217 matches the Frame control that covers it.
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
