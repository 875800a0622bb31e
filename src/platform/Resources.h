// What the widget layer takes from the tool's resources by id: pictures and strings. The tool
// installs its catalogue at start-up; with none installed every lookup answers empty.
#pragma once

#include <QPixmap>

#include <string_view>

namespace vrax::platform {

// How a picture is wanted: its own size times x and y (rounded), drawn for a screen with that
// device pixel ratio. The pixmap carries the ratio, so it keeps its logical size and is sharp
// on the screen it was drawn for.
struct PictureScale {
  double x = 1.0;
  double y = 1.0;
  double devicePixelRatio = 1.0;
};

class ResourceSource {
 public:
  virtual ~ResourceSource() = default;
  // An icon at its own size, scaled; a null pixmap for an unknown id.
  virtual QPixmap Icon(int id, const PictureScale& scale) const = 0;
  // A bitmap by id, scaled; a null pixmap for an unknown id.
  virtual QPixmap Bitmap(int id, const PictureScale& scale) const = 0;
  // A bitmap by name, scaled; a null pixmap for an unknown name.
  virtual QPixmap NamedBitmap(std::string_view name, const PictureScale& scale) const = 0;
  // A string of the string table (UTF-8); "" for an unknown id.
  virtual std::string_view String(int id) const = 0;
};

// Installs a source (null: none) and returns the one it replaces. Not owned.
ResourceSource* SetResourceSource(ResourceSource* source);

QPixmap IconPixmap(int iconId, const PictureScale& scale = {});
QPixmap BitmapPixmap(int bitmapId, const PictureScale& scale = {});
QPixmap NamedBitmap(std::string_view name, const PictureScale& scale = {});
std::string_view LoadStringResource(int id);

}  // namespace vrax::platform
