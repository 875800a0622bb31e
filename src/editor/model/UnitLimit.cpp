// The bound on composed units: one unit line per unit slot of the start-group file.
#include "editor/model/UnitLimit.h"

namespace vrax {

MessageBoxSpec UnitLimitBox(OwnerWindow owner) {
  MessageBoxSpec spec;
  spec.text = "Превышено максимальное количество юнитов на карте!";
  spec.icon = BoxIcon::None;
  spec.buttons = BoxButtons::Ok;
  spec.owner = owner;
  spec.systemModal = false;
  return spec;
}

}  // namespace vrax
