// The tool's pictures by resource id, drawn from our own SVG sources on first use.
// (First cut: blank pictures of the right sizes until the drawings land.)
#include "platform/Pictures.h"

#include <string>

#include "editor/UnitPictures.h"

namespace vrax::platform {
namespace {
QPixmap Blank(int w, int h) {
  QPixmap p(w, h);
  p.fill(Qt::transparent);
  return p;
}
}  // namespace

QPixmap IconPixmap(int iconId) {
  if (iconId == kPlaceholderIconLarge || iconId == kAboutIcon) return Blank(32, 32);
  if (iconId == kPlaceholderIconSmall) return Blank(16, 16);
  UnitIconOwner owner;
  if (!FindUnitIcon(iconId, owner)) return {};
  return owner.large ? Blank(32, 32) : Blank(16, 16);
}

QPixmap BitmapPixmap(int bitmapId) {
  switch (bitmapId) {
    case 137:
    case 352:
    case 353:
    case 354:
    case 355:
    case 356:
    case 357:
    case 358:
    case 359:
    case 360:
      return Blank(16, 16);
    case 332:
      return Blank(350, 352);
    case 333:
      return Blank(21, 32);
    case 334:
      return Blank(20, 32);
    default:
      return {};
  }
}

QPixmap NamedBitmap(std::string_view name) {
  if (name.size() != 2) return {};
  if (std::string("RLDT").find(name[0]) == std::string::npos) return {};
  if (std::string("UDFX").find(name[1]) == std::string::npos) return {};
  return Blank(34, 36);
}

QPixmap ApplicationIcon(int size) { return Blank(size, size); }

}  // namespace vrax::platform
