// Dialog template 131: the main dialog, its controls in tab order.
#pragma once

#include <array>

#include "platform/DialogTemplate.h"

namespace vrax::res {

namespace dialog131 {
using platform::ControlKind;
using namespace platform::Style;
inline constexpr unsigned kListBox = Notify | VScroll | Border;
inline constexpr std::array<platform::ControlTemplate, 21> kControls{{
    {1, ControlKind::PushButton, "OK", 228, 127, 47, 14, Default | TabStop},
    {2, ControlKind::PushButton, "Cancel", 228, 146, 47, 14, TabStop},
    {1029, ControlKind::ListBox, "", 71, 13, 74, 35, kListBox},
    {1030, ControlKind::PushButton, "Towers Gun", 203, 32, 71, 24, TabStop},
    {1031, ControlKind::Edit, "", 204, 13, 41, 14, Centered | AutoHScroll | Border | TabStop},
    {1032, ControlKind::Edit, "", 252, 13, 23, 14,
     Centered | Digits | AutoHScroll | Border | TabStop},
    {1033, ControlKind::ListBox, "", 151, 13, 48, 35, kListBox},
    {-1, ControlKind::Label, "Start Unit", 88, 3, 35, 8},
    {-1, ControlKind::Label, "X, Y", 218, 3, 14, 8},
    {-1, ControlKind::Label, "Target", 251, 3, 22, 8},
    {-1, ControlKind::Label, "Army colour ", 157, 3, 40, 8},
    {1034, ControlKind::Edit, "", 122, 65, 99, 12, AutoHScroll | Border | TabStop},
    {-1, ControlKind::Label, "String data Unit:", 128, 54, 52, 8},
    {1035, ControlKind::PushButton, "=Select=>", 227, 60, 48, 22, TabStop},
    {1036, ControlKind::PushButton, "Option", 228, 108, 47, 14, TabStop},
    {1038, ControlKind::ListBox, "", 122, 94, 99, 66, kListBox | TabStop},
    {-1, ControlKind::Label, "Units for CPUPRL.DAT:", 128, 83, 87, 8},
    {1039, ControlKind::PushButton, ".TXT", 228, 89, 47, 14, TabStop},
    {1041, ControlKind::ListView, "", 280, 15, 110, 151,
     ReportView | SingleSel | NoSortHeader | Border | TabStop},
    {1043, ControlKind::Label, "Output", 315, 3, 27, 8},
    {-1, ControlKind::Label, "View", 29, 3, 18, 8},
}};
}  // namespace dialog131

inline constexpr platform::DialogTemplate kDialog131{
    131,
    "CPUPLR  .DAT //Start Group",
    397,
    201,
    platform::DialogStyle::SystemMenu | platform::DialogStyle::MinimizeBox |
        platform::DialogStyle::MaximizeBox | platform::DialogStyle::StaysOnTop |
        platform::DialogStyle::Centered,
    "MS Sans Serif",
    8,
    dialog131::kControls};

}  // namespace vrax::res
