// The tool's pictures by resource id, drawn from our own SVG sources on first use, and the
// catalogue that hands them and the string table to the widget layer.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string_view>

#include "platform/Resources.h"

namespace vrax::res {

// Icons by id at their own size: the unit pictures (32 x 32 and 16 x 16 ids of the unit icon
// table), the placeholder (312 large, 313 small) and the about icon 310 (32 x 32). A null
// pixmap for an unknown id.
QPixmap IconPixmap(int iconId, const platform::PictureScale& scale = {});

// Bitmaps by id: the towers dialog's gun pictures (137, 352..360; 16 x 16), the background
// (332; 350 x 352) and the flags (333; 21 x 32, 334; 20 x 32). A null pixmap for an unknown id.
QPixmap BitmapPixmap(int bitmapId, const platform::PictureScale& scale = {});

// Bitmaps by name: the picture buttons' arrows "RU", "RD", "RF", "RX", "LU" ... "TX"
// (34 x 36). A null pixmap for an unknown name.
QPixmap NamedBitmap(std::string_view name, const platform::PictureScale& scale = {});

// Each at its own size times the scale, drawn for the scale's device pixel ratio and cached per
// size and ratio.

// The application's own icon drawn at one size (for the desktop entry and the about box).
QPixmap ApplicationIcon(int size);
// The window icon, drawn from the drawing itself at every size the desktop asks for.
QIcon ApplicationWindowIcon();

// The pictures above and the string table, by id, for the widget layer.
class Catalogue : public platform::ResourceSource {
 public:
  QPixmap Icon(int id, const platform::PictureScale& scale) const override {
    return res::IconPixmap(id, scale);
  }
  QPixmap Bitmap(int id, const platform::PictureScale& scale) const override {
    return res::BitmapPixmap(id, scale);
  }
  QPixmap NamedBitmap(std::string_view name, const platform::PictureScale& scale) const override {
    return res::NamedBitmap(name, scale);
  }
  std::string_view String(int id) const override;
};

// Installs a catalogue as the widget layer's resource source for as long as it lives.
class InstalledCatalogue {
 public:
  InstalledCatalogue() : previous_(platform::SetResourceSource(&catalogue_)) {}
  ~InstalledCatalogue() { platform::SetResourceSource(previous_); }
  InstalledCatalogue(const InstalledCatalogue&) = delete;
  InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

 private:
  Catalogue catalogue_;
  platform::ResourceSource* previous_;
};

}  // namespace vrax::res
