// The string table: the texts of the main dialog's status-bar panes, by id.
#pragma once

#include <array>

#include "platform/MenuTemplate.h"
#include "res/ids.h"

namespace vrax::res {

inline constexpr std::array<platform::StringResource, 2> kStringTable{{
    {StringId::OpenFile, "Open File"},
    {StringId::Pane2, "\"àãà, àãà\""},
}};

}  // namespace vrax::res
