// Menu 323, the main dialog's menu bar, as data.
#pragma once

#include <array>

#include "platform/MenuTemplate.h"
#include "res/ids.h"

namespace vrax::res {

// The fourth row has id 0, no text and its third field true. It sits between Save As and Exit and
// names no MainCommand.
inline constexpr std::array<platform::MenuItemTemplate, 5> kMenu323File{{
    {MainCommand::LoadFile, "Load File"},
    {MainCommand::Save, "Save"},
    {MainCommand::SaveAs, "Save As"},
    {0, "", true},
    {MainCommand::Exit, "Exit"},
}};
// These take ids 106 and 107, the same numbers as the context menus' kCmdDeleteAll and
// kCmdDeleteUnit, so a handler cannot tell the two menus apart by id alone.
inline constexpr std::array<platform::MenuItemTemplate, 2> kMenu323Edit{{
    {MainCommand::DeleteAllOutput, "DeleteAll Output"},
    {MainCommand::DeleteItemOutput, "DeleteItem Output"},
}};
inline constexpr std::array<platform::MenuItemTemplate, 2> kMenu323Tools{{
    {MainCommand::Convert, "Convert"},
    {MainCommand::RightMoveUnits, "Right Move Units "},
}};
inline constexpr std::array<platform::MenuItemTemplate, 1> kMenu323Info{{
    {MainCommand::InfoLoadFile, "Info Load File"},
}};
inline constexpr std::array<platform::MenuItemTemplate, 1> kMenu323Help{{
    {MainCommand::About, "About"},
}};

// The order here is the bar's order from File to Help. Each popup refers to an item array above,
// which must therefore be defined first.
inline constexpr std::array<platform::MenuPopupTemplate, 5> kMenu323Popups{{
    {"File", kMenu323File},
    {"Edit", kMenu323Edit},
    {"Tools", kMenu323Tools},
    {"Info", kMenu323Info},
    {"Help", kMenu323Help},
}};

// Menu id 323, built from the five popups.
inline constexpr platform::MenuTemplate kMenu323{323, kMenu323Popups};

}  // namespace vrax::res
