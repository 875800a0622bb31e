// What the widget layer takes from the tool's resources by id, through the installed source.
#include "platform/Resources.h"

#include <utility>

namespace vrax::platform {
namespace {
ResourceSource* g_source = nullptr;
}  // namespace

ResourceSource* SetResourceSource(ResourceSource* source) {
  return std::exchange(g_source, source);
}

QPixmap IconPixmap(int iconId, const PictureScale& scale) {
  return g_source ? g_source->Icon(iconId, scale) : QPixmap();
}

QPixmap BitmapPixmap(int bitmapId, const PictureScale& scale) {
  return g_source ? g_source->Bitmap(bitmapId, scale) : QPixmap();
}

QPixmap NamedBitmap(std::string_view name, const PictureScale& scale) {
  return g_source ? g_source->NamedBitmap(name, scale) : QPixmap();
}

std::string_view LoadStringResource(int id) { return g_source ? g_source->String(id) : ""; }

}  // namespace vrax::platform
