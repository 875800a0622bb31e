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

QPixmap IconPixmap(int iconId) { return g_source ? g_source->Icon(iconId) : QPixmap(); }

QPixmap BitmapPixmap(int bitmapId) { return g_source ? g_source->Bitmap(bitmapId) : QPixmap(); }

QPixmap NamedBitmap(std::string_view name) {
  return g_source ? g_source->NamedBitmap(name) : QPixmap();
}

std::string_view LoadStringResource(int id) { return g_source ? g_source->String(id) : ""; }

}  // namespace vrax::platform
