// What the widget layer takes from the tool's resources by id: pictures and strings. The tool
// installs its catalogue at start-up; with none installed every lookup answers empty.
#pragma once

#include <QPixmap>

#include <string_view>

namespace vrax::platform {

class ResourceSource {
 public:
  virtual ~ResourceSource() = default;
  // An icon at its own size; a null pixmap for an unknown id.
  virtual QPixmap Icon(int id) const = 0;
  // A bitmap by id; a null pixmap for an unknown id.
  virtual QPixmap Bitmap(int id) const = 0;
  // A bitmap by name; a null pixmap for an unknown name.
  virtual QPixmap NamedBitmap(std::string_view name) const = 0;
  // A string of the string table (UTF-8); "" for an unknown id.
  virtual std::string_view String(int id) const = 0;
};

// Installs a source (null: none) and returns the one it replaces. Not owned.
ResourceSource* SetResourceSource(ResourceSource* source);

QPixmap IconPixmap(int iconId);
QPixmap BitmapPixmap(int bitmapId);
QPixmap NamedBitmap(std::string_view name);
std::string_view LoadStringResource(int id);

}  // namespace vrax::platform
