// Lookup in the tool's string table.
#include "platform/MenuTemplate.h"
#include "res/strings.h"

namespace vrax::platform {

std::string_view LoadStringResource(int id) {
  for (const auto& entry : res::kStringTable)
    if (entry.id == id) return entry.text;
  return {};
}

}  // namespace vrax::platform
