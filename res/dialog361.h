// Dialog template 361: the intelligence dialog, a slider of 15 levels with the word it stands
// for.
#pragma once

#include <array>

#include "platform/DialogTemplate.h"
#include "res/ids.h"

namespace vrax::res {

namespace dialog361 {
using platform::ControlKind;
using namespace platform::Style;
// Seven controls, each placed in dialog units as x, y, width, height. OK and Cancel carry the
// standard button ids 1 and 2. The three bordered labels sit above the slider's span (x 22 to 158)
// at its left, middle and right. The read-only Value field sits centred beneath the slider.
inline constexpr std::array<platform::ControlTemplate, 7> kControls{{
    {SpeedAIId::OK, ControlKind::PushButton, "OK", 129, 69, 50, 14, Default | TabStop},
    {SpeedAIId::Cancel, ControlKind::PushButton, "Cancel", 6, 69, 50, 14, TabStop},
    {SpeedAIId::Value, ControlKind::Edit, "", 69, 60, 40, 14,
     ReadOnly | Centered | Border | TabStop},
    {kNoControlId, ControlKind::Label, "Dim-witted", 13, 13, 41, 11, Centered | Border},
    {kNoControlId, ControlKind::Label, "Ordinarily", 70, 13, 41, 11, Centered | Border},
    {kNoControlId, ControlKind::Label, "Intelligent", 125, 13, 41, 11, Centered | Border},
    {SpeedAIId::Slider, ControlKind::Slider, "", 22, 31, 136, 26, TicksBoth | TabStop},
}};
}  // namespace dialog361

// Template id 361, its caption, a 186 by 90 frame that holds every control (the buttons reach x
// 179 and y 83), the system-menu style, an 8-point font and the seven controls above.
inline constexpr platform::DialogTemplate kDialog361{
    361, "Speed AI",          186, 90, platform::DialogStyle::SystemMenu, "MS Sans Serif",
    8,   dialog361::kControls};

}  // namespace vrax::res
