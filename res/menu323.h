// Menu 323, the main dialog's menu bar, as data.
#pragma once

#include <array>

#include "platform/MenuTemplate.h"

namespace vrax::res {

inline constexpr std::array<platform::MenuItemTemplate, 5> kMenu323File{{
    {57601, "Load File"},
    {57603, "Save"},
    {32779, "Save As"},
    {0, "", true},
    {32776, "Exit"},
}};
inline constexpr std::array<platform::MenuItemTemplate, 2> kMenu323Edit{{
    {106, "DeleteAll Output"},
    {107, "DeleteItem Output"},
}};
inline constexpr std::array<platform::MenuItemTemplate, 2> kMenu323Tools{{
    {32777, "Convert"},
    {32780, "Right Move Units "},
}};
inline constexpr std::array<platform::MenuItemTemplate, 1> kMenu323Info{{
    {32778, "Info Load File"},
}};
inline constexpr std::array<platform::MenuItemTemplate, 1> kMenu323Help{{
    {32772, "About"},
}};

inline constexpr std::array<platform::MenuPopupTemplate, 5> kMenu323Popups{{
    {"File", kMenu323File},
    {"Edit", kMenu323Edit},
    {"Tools", kMenu323Tools},
    {"Info", kMenu323Info},
    {"Help", kMenu323Help},
}};

inline constexpr platform::MenuTemplate kMenu323{323, kMenu323Popups};

}  // namespace vrax::res
