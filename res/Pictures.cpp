// The tool's pictures by resource id, drawn from our own SVG sources on first use and kept.
// Unit drawings and flags carry marker colours that are swapped for the army's before rendering.
#include "res/Pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <optional>

#include "codes/UnitPictures.h"
#include "towers/model/GunKindTable.h"
#include "res/ids.h"
#include "res/strings.h"

// The pictures live in a static library: nothing would pull their resource data into the
// program unless it is named once (and the macro works only outside a namespace).
static void InitPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace vrax::res {
namespace {

// File stems of the unit drawings (res/pictures/unit-STEM.svg, and unit-STEM-16.svg for the
// simpler small one), in unit-kind order.
constexpr std::array<const char*, 17> kUnitDrawings{
    "apc",      "gatling", "grunts",  "gun",        "gun-missile", "heavy-tank",
    "howitzer", "jeep",    "lasers",  "light-tank", "medium-tank", "mobile-missile",
    "psychos",  "pyros",   "snipers", "toughs",     "crane"};
static_assert(kUnitDrawings.size() == UnitCodeTable.size());

// A drawing paints army parts in three marker colours; each army has its own three.
struct ArmyColours {
  const char* main;
  const char* dark;
  const char* light;
};
constexpr ArmyColours kMarkerColours{"#ff00ff", "#990099", "#ff99ff"};
// Armies in list order: Blue, Green, Red, Yellow.
constexpr std::array<ArmyColours, 4> kArmyColours{{
    {"#2f6fe8", "#1f4aa8", "#9cc0ff"},
    {"#2ea83c", "#1d7a2a", "#9ae6a2"},
    {"#dc2c24", "#9a1c16", "#ff9c94"},
    {"#ecc21c", "#a08210", "#fff096"},
}};

// What a gun bitmap of the towers dialog shows: the small drawing of its kind and army.
struct GunPicture {
  std::string_view unit;
  int armyPosition;
};
std::optional<GunPicture> GunPictureOf(int bitmapId) {
  for (const GunKindRow& row : GunKindTable) {
    if (row.blueBitmap == bitmapId) return GunPicture{row.kind, kGunBlueArmyPosition};
    if (row.redBitmap == bitmapId) return GunPicture{row.kind, kGunRedArmyPosition};
  }
  return std::nullopt;
}

constexpr int kBackgroundBitmap = PictureId::Background;
constexpr int kRedFlagBitmap = PictureId::RedFlag;
constexpr int kBlueFlagBitmap = PictureId::BlueFlag;
constexpr QSize kArrowButtonSize{34, 36};

// Every picture is rendered once and kept. Pixmaps must not outlive the application, so the
// cache is emptied when it ends (and filled anew should another one start).
QHash<QString, QPixmap>& Cache() {
  static QHash<QString, QPixmap> cache;
  return cache;
}
void ClearCache() { Cache().clear(); }

template <class Make>
QPixmap Cached(const QString& key, Make make) {
  auto& cache = Cache();
  const auto found = cache.constFind(key);
  if (found != cache.constEnd()) return *found;
  if (cache.isEmpty()) qAddPostRoutine(ClearCache);
  QPixmap made = QPixmap::fromImage(make());
  cache.insert(key, made);
  return made;
}

QByteArray ReadResource(const QString& path) {
  static const bool loaded = [] {
    InitPictureResources();
    return true;
  }();
  (void)loaded;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QByteArray ReadSvg(const QString& name) {
  return ReadResource(QStringLiteral(":/pictures/") + name);
}

QByteArray Tinted(QByteArray svg, int armyPosition) {
  const ArmyColours& army = kArmyColours[static_cast<std::size_t>(armyPosition)];
  svg.replace(kMarkerColours.main, army.main);
  svg.replace(kMarkerColours.dark, army.dark);
  svg.replace(kMarkerColours.light, army.light);
  return svg;
}

// Renders the drawing scaled into target, over whatever the image already holds.
void Paint(QImage& image, const QByteArray& svg, const QRectF& target) {
  QSvgRenderer renderer(svg);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, target);
}

QImage Transparent(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage Opaque(QSize size, const QColor& colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QImage UnitImage(int unitPosition, int armyPosition, bool large) {
  const QString stem = QString::fromLatin1(kUnitDrawings[static_cast<std::size_t>(unitPosition)]);
  const QByteArray svg =
      Tinted(ReadSvg(QStringLiteral("unit-") + stem +
                     (large ? QStringLiteral(".svg") : QStringLiteral("-16.svg"))),
             armyPosition);
  const int side = large ? 32 : 16;
  QImage image = Transparent({side, side});
  Paint(image, svg, QRectF(0, 0, side, side));
  return image;
}

QImage PlainImage(const QByteArray& svg, QSize size) {
  QImage image = Transparent(size);
  Paint(image, svg, QRectF(QPointF(0, 0), size));
  return image;
}

QImage GunImage(const GunPicture& gun) {
  QImage image = Opaque({16, 16}, Qt::black);
  QPainter painter(&image);
  painter.drawImage(0, 0, UnitImage(UnitPositionByName(gun.unit), gun.armyPosition, false));
  return image;
}

QImage FlagImage(std::string_view army, QSize size) {
  // The flags stand in the black band of the towers dialog, so they are drawn on black.
  QImage image = Opaque(size, Qt::black);
  Paint(image, Tinted(ReadSvg(QStringLiteral("flag.svg")), ArmyPositionByName(army)),
        QRectF(QPointF(0, 0), size));
  return image;
}

QImage BackgroundImage() {
  QImage image = Opaque({350, 352}, Qt::black);
  Paint(image, ReadSvg(QStringLiteral("background.svg")), QRectF(0, 0, 350, 352));
  return image;
}

// The look of the stone slab behind the arrow in each button state.
struct ArrowState {
  char letter;
  QColor face, lit, shade;  // slab, its lit edge, its shaded edge
  int shift;                // the arrow sinks by this many pixels
  QColor overArrow;         // laid over the arrow (transparent for none)
  QColor rim;               // inner rim (transparent for none)
};
const std::array<ArrowState, 4>& ArrowStates() {
  static const std::array<ArrowState, 4> states{{
      {'U', QColor(74, 70, 62), QColor(146, 140, 126), QColor(30, 28, 24), 0, Qt::transparent,
       Qt::transparent},
      {'D', QColor(52, 49, 43), QColor(24, 22, 19), QColor(110, 104, 92), 1, QColor(0, 0, 0, 80),
       Qt::transparent},
      {'F', QColor(74, 70, 62), QColor(146, 140, 126), QColor(30, 28, 24), 0, Qt::transparent,
       QColor(255, 208, 64)},
      {'X', QColor(112, 112, 112), QColor(150, 150, 150), QColor(84, 84, 84), 0,
       QColor(150, 150, 150, 210), Qt::transparent},
  }};
  return states;
}

// Degrees clockwise from the drawing, which points right.
int ArrowTurn(char direction) {
  switch (direction) {
    case 'R':
      return 0;
    case 'D':
      return 90;
    case 'L':
      return 180;
    case 'T':
      return 270;
    default:
      return -1;
  }
}

QImage ArrowImage(int turn, const ArrowState& state) {
  const int w = kArrowButtonSize.width();
  const int h = kArrowButtonSize.height();
  QImage image = Opaque(kArrowButtonSize, state.face);
  QPainter painter(&image);
  // Two-pixel bevel: lit top and left, shaded bottom and right (swapped when pressed).
  for (int i = 0; i < 2; ++i) {
    painter.setPen(state.lit);
    painter.drawLine(i, i, w - 1 - i, i);
    painter.drawLine(i, i, i, h - 1 - i);
    painter.setPen(state.shade);
    painter.drawLine(i, h - 1 - i, w - 1 - i, h - 1 - i);
    painter.drawLine(w - 1 - i, i, w - 1 - i, h - 1 - i);
  }
  if (state.rim.alpha() > 0) {
    painter.setPen(QPen(state.rim, 2));
    painter.drawRect(QRectF(3, 3, w - 6, h - 6));
  }

  QImage arrow = Transparent({28, 28});
  {
    QPainter arrowPainter(&arrow);
    arrowPainter.setRenderHint(QPainter::Antialiasing);
    arrowPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    arrowPainter.translate(14, 14);
    arrowPainter.rotate(turn);
    QSvgRenderer(ReadSvg(QStringLiteral("arrow.svg")))
        .render(&arrowPainter, QRectF(-14, -14, 28, 28));
    if (state.overArrow.alpha() > 0) {
      arrowPainter.resetTransform();
      arrowPainter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
      arrowPainter.fillRect(arrow.rect(), state.overArrow);
    }
  }
  painter.drawImage((w - 28) / 2 + state.shift, (h - 28) / 2 + state.shift, arrow);
  return image;
}

}  // namespace

QPixmap IconPixmap(int iconId) {
  if (iconId == kAboutIcon) return ApplicationIcon(32);
  if (iconId == kPlaceholderIconLarge || iconId == kPlaceholderIconSmall) {
    const bool large = iconId == kPlaceholderIconLarge;
    return Cached(QStringLiteral("icon:%1").arg(iconId), [large] {
      const int side = large ? 32 : 16;
      return PlainImage(
          ReadSvg(large ? QStringLiteral("placeholder.svg") : QStringLiteral("placeholder-16.svg")),
          {side, side});
    });
  }
  UnitIconOwner owner;
  if (!FindUnitIcon(iconId, owner)) return {};
  return Cached(QStringLiteral("icon:%1").arg(iconId),
                [owner] { return UnitImage(owner.unitPosition, owner.armyPosition, owner.large); });
}

QPixmap BitmapPixmap(int bitmapId) {
  const QString key = QStringLiteral("bitmap:%1").arg(bitmapId);
  if (const auto gun = GunPictureOf(bitmapId))
    return Cached(key, [g = *gun] { return GunImage(g); });
  switch (bitmapId) {
    case kBackgroundBitmap:
      return Cached(key, BackgroundImage);
    case kRedFlagBitmap:
      return Cached(key, [] { return FlagImage("Red", {21, 32}); });
    case kBlueFlagBitmap:
      return Cached(key, [] { return FlagImage("Blue", {20, 32}); });
    default:
      return {};
  }
}

QPixmap NamedBitmap(std::string_view name) {
  if (name.size() != 2) return {};
  const int turn = ArrowTurn(name[0]);
  if (turn < 0) return {};
  for (const ArrowState& state : ArrowStates())
    if (state.letter == name[1])
      return Cached(QStringLiteral("named:") + QLatin1StringView(name.data(), 2),
                    [turn, &state] { return ArrowImage(turn, state); });
  return {};
}

QPixmap ApplicationIcon(int size) {
  if (size <= 0) return {};
  return Cached(QStringLiteral("app:%1").arg(size), [size] {
    return PlainImage(ReadResource(QStringLiteral(":/icons/Vrax_Tools.svg")), {size, size});
  });
}

std::string_view Catalogue::String(int id) const {
  for (const auto& entry : kStringTable)
    if (entry.id == id) return entry.text;
  return {};
}

}  // namespace vrax::res
