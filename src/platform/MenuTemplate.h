// Menus and the string table as data: no Qt here, so they can be plain constants in res/.
#pragma once

#include <span>
#include <string_view>

namespace vrax::platform {

struct MenuItemTemplate {
  int id;  // command id; 0 for a separator
  std::string_view text;
  bool separator = false;
};

struct MenuPopupTemplate {
  std::string_view title;
  std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
  int id;
  std::span<const MenuPopupTemplate> popups;
};

struct StringResource {
  int id;
  std::string_view text;  // UTF-8
};

}  // namespace vrax::platform
