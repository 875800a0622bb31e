// The string table: the texts of the main dialog's status-bar panes, by id.
#pragma once

#include <array>

#include "platform/MenuTemplate.h"

namespace vrax::res {

inline constexpr std::array<platform::StringResource, 2> kStringTable{{
    {1, "Open File"},
    {105, "\"àãà, àãà\""},
}};

}  // namespace vrax::res
