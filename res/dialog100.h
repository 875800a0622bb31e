// Dialog template 100: the about box.
#pragma once

#include <array>

#include "platform/DialogTemplate.h"
#include "res/ids.h"

namespace vrax::res {

namespace dialog100 {
using platform::ControlKind;
using namespace platform::Style;
// Seven entries, matching the array's declared size; if fewer were listed, std::array would fill
// the rest with value-initialized controls without any error. Only the OK button has an id of its
// own, and the icon takes its picture from PictureId::AboutIcon.
inline constexpr std::array<platform::ControlTemplate, 7> kControls{{
    {kNoControlId, ControlKind::Icon, "", 7, 7, 21, 20, None, PictureId::AboutIcon},
    {kNoControlId, ControlKind::Label, "Vrax_Tools   v. beta_0.8", 67, 7, 75, 8, WordWrap},
    {ButtonId::OK, ControlKind::PushButton, "OK", 160, 102, 50, 14, Default | TabStop},
    {kNoControlId, ControlKind::Label, "Hi, Vrax people!", 79, 18, 42, 8, WordWrap},
    {kNoControlId, ControlKind::Label,
     "Vrax _ Tools and VraxEditor (Vrax95) allow to create new single levels for game Vrax (any "
     "versions - DOS, VUVU DOS, VUVU XP, add-on Vrax95). In beta the versions are absent files "
     "of the help. Some items of the menu temporarily are switched - off. ",
     7, 29, 209, 34, WordWrap},
    {kNoControlId, ControlKind::Label, "Made by the Vrax_Tools authors.", 7, 108, 149, 8, WordWrap},
    {kNoControlId, ControlKind::Label,
     "Made for level authors who place the computer player's forces by hand. Thanks to all who "
     "tried the beta and sent back their start groups.",
     7, 66, 209, 34, WordWrap},
}};
}  // namespace dialog100

// Holds id 100 to match the namespace, the window title, width and height, a centred window with a
// system menu, and the font name and size for the controls.
inline constexpr platform::DialogTemplate kDialog100{
    100,
    "About Vrax_Tools",
    223,
    123,
    platform::DialogStyle::SystemMenu | platform::DialogStyle::Centered,
    "MS Sans Serif",
    8,
    dialog100::kControls};

}  // namespace vrax::res
