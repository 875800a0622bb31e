// Dialog template 131: the main dialog, its controls in tab order.
#pragma once

#include <array>

#include "platform/DialogTemplate.h"
#include "res/ids.h"

namespace vrax::res {

namespace dialog131 {
using platform::ControlKind;
using namespace platform::Style;
// Shared by the three list boxes; of these, only Units adds TabStop.
inline constexpr unsigned kListBox = Notify | VScroll | Border;
// Twenty-one entries in tab order. Target is the only field with Digits, and Output is a
// single-selection report view whose header does not sort. Of the labels, only OutputLabel has an
// id; the other seven share kNoControlId.
inline constexpr std::array<platform::ControlTemplate, 21> kControls{{
    {MainId::OK, ControlKind::PushButton, "OK", 228, 127, 47, 14, Default | TabStop},
    {MainId::Cancel, ControlKind::PushButton, "Cancel", 228, 146, 47, 14, TabStop},
    {MainId::UnitKind, ControlKind::ListBox, "", 71, 13, 74, 35, kListBox},
    {MainId::TowersGun, ControlKind::PushButton, "Towers Gun", 203, 32, 71, 24, TabStop},
    {MainId::XY, ControlKind::Edit, "", 204, 13, 41, 14, Centered | AutoHScroll | Border | TabStop},
    {MainId::Target, ControlKind::Edit, "", 252, 13, 23, 14,
     Centered | Digits | AutoHScroll | Border | TabStop},
    {MainId::Army, ControlKind::ListBox, "", 151, 13, 48, 35, kListBox},
    {kNoControlId, ControlKind::Label, "Start Unit", 88, 3, 35, 8},
    {kNoControlId, ControlKind::Label, "X, Y", 218, 3, 14, 8},
    {kNoControlId, ControlKind::Label, "Target", 251, 3, 22, 8},
    {kNoControlId, ControlKind::Label, "Army colour ", 157, 3, 40, 8},
    {MainId::UnitData, ControlKind::Edit, "", 122, 65, 99, 12, AutoHScroll | Border | TabStop},
    {kNoControlId, ControlKind::Label, "String data Unit:", 128, 54, 52, 8},
    {MainId::Select, ControlKind::PushButton, "=Select=>", 227, 60, 48, 22, TabStop},
    {MainId::Option, ControlKind::PushButton, "Option", 228, 108, 47, 14, TabStop},
    {MainId::Units, ControlKind::ListBox, "", 122, 94, 99, 66, kListBox | TabStop},
    {kNoControlId, ControlKind::Label, "Units for CPUPRL.DAT:", 128, 83, 87, 8},
    {MainId::Txt, ControlKind::PushButton, ".TXT", 228, 89, 47, 14, TabStop},
    {MainId::Output, ControlKind::ListView, "", 280, 15, 110, 151,
     ReportView | SingleSel | NoSortHeader | Border | TabStop},
    {MainId::OutputLabel, ControlKind::Label, "Output", 315, 3, 27, 8},
    {kNoControlId, ControlKind::Label, "View", 29, 3, 18, 8},
}};
}  // namespace dialog131

// Its title is the same one the bare benchmark dialog sets. Beyond the flags of template 130 it
// adds StaysOnTop and Centered.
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
