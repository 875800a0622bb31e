// The tool's pictures by resource id, drawn from our own SVG sources on first use.
#pragma once

#include <QPixmap>
#include <string_view>

namespace vrax::platform {

// Icons by id at their own size: the unit pictures (32 x 32 and 16 x 16 ids of the unit icon
// table), the placeholder (312 large, 313 small) and the about icon 310 (32 x 32). A null
// pixmap for an unknown id.
QPixmap IconPixmap(int iconId);

// Bitmaps by id: the towers dialog's gun pictures (137, 352..360; 16 x 16), the background
// (332; 350 x 352) and the flags (333; 21 x 32, 334; 20 x 32). A null pixmap for an unknown id.
QPixmap BitmapPixmap(int bitmapId);

// Bitmaps by name: the picture buttons' arrows "RU", "RD", "RF", "RX", "LU" ... "TX"
// (34 x 36). A null pixmap for an unknown name.
QPixmap NamedBitmap(std::string_view name);

// The application's own icon (for the window and the desktop entry).
QPixmap ApplicationIcon(int size);

}  // namespace vrax::platform
