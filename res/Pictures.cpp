// The tool's pictures by resource id, drawn from our own SVG sources on first use and kept.
// Unit drawings and flags carry marker colours that are swapped for the army's before rendering.
#include "res/Pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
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
constexpr QSize kBackgroundSize{350, 352};
constexpr QSize kRedFlagSize{21, 32};
constexpr QSize kBlueFlagSize{20, 32};
constexpr QSize kGunSize{16, 16};
constexpr QSize kArrowSize{28, 28};  // the arrow inside its button

using platform::PictureScale;

// The logical size a picture of its own size `size` is shown at.
QSize Shown(QSize size, const PictureScale& scale) {
  return {std::max(1, qRound(size.width() * scale.x)),
          std::max(1, qRound(size.height() * scale.y))};
}

// Every picture is rendered once per size and screen ratio and kept. Pixmaps must not outlive
// the application, so the cache is emptied when it ends (and filled anew should another one
// start).
QHash<QString, QPixmap>& Cache() {
  static QHash<QString, QPixmap> cache;
  return cache;
}
void ClearCache() { Cache().clear(); }

QString Key(const QString& what, QSize shown, double ratio) {
  return QStringLiteral("%1@%2x%3*%4").arg(what).arg(shown.width()).arg(shown.height()).arg(ratio);
}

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

// An image of the logical size `shown` with as many pixels as the screen's ratio asks, so that
// painting in logical coordinates lands on whole device pixels.
QImage Canvas(QSize shown, double ratio, QImage::Format format) {
  QImage image(QSize(qRound(shown.width() * ratio), qRound(shown.height() * ratio)), format);
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage Transparent(QSize shown, double ratio = 1.0) {
  QImage image = Canvas(shown, ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage Opaque(QSize shown, const QColor& colour, double ratio = 1.0) {
  QImage image = Canvas(shown, ratio, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QImage UnitImage(int unitPosition, int armyPosition, bool large, QSize shown, double ratio) {
  const QString stem = QString::fromLatin1(kUnitDrawings[static_cast<std::size_t>(unitPosition)]);
  const QByteArray svg =
      Tinted(ReadSvg(QStringLiteral("unit-") + stem +
                     (large ? QStringLiteral(".svg") : QStringLiteral("-16.svg"))),
             armyPosition);
  QImage image = Transparent(shown, ratio);
  Paint(image, svg, QRectF(QPointF(0, 0), shown));
  return image;
}

QImage PlainImage(const QByteArray& svg, QSize shown, double ratio = 1.0) {
  QImage image = Transparent(shown, ratio);
  Paint(image, svg, QRectF(QPointF(0, 0), shown));
  return image;
}

QImage GunImage(const GunPicture& gun, QSize shown, double ratio) {
  QImage image = Opaque(shown, Qt::black, ratio);
  QPainter painter(&image);
  painter.drawImage(QPointF(0, 0),
                    UnitImage(UnitPositionByName(gun.unit), gun.armyPosition, false, shown, ratio));
  return image;
}

QImage FlagImage(std::string_view army, QSize shown, double ratio) {
  // The flags stand in the black band of the towers dialog, so they are drawn on black.
  QImage image = Opaque(shown, Qt::black, ratio);
  Paint(image, Tinted(ReadSvg(QStringLiteral("flag.svg")), ArmyPositionByName(army)),
        QRectF(QPointF(0, 0), shown));
  return image;
}

QImage BackgroundImage(QSize shown, double ratio) {
  QImage image = Opaque(shown, Qt::black, ratio);
  Paint(image, ReadSvg(QStringLiteral("background.svg")), QRectF(QPointF(0, 0), shown));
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

QImage ArrowImage(int turn, const ArrowState& state, QSize shown, double ratio) {
  const int w = kArrowButtonSize.width();
  const int h = kArrowButtonSize.height();
  const double sx = double(shown.width()) / w, sy = double(shown.height()) / h;
  QImage image = Opaque(shown, state.face, ratio);
  QPainter painter(&image);
  // Drawn in the button's own 34 x 36 plan, scaled to its shown size; the edges are filled
  // rectangles rather than lines so that they stay whole at any scale.
  painter.scale(sx, sy);
  // Two-pixel bevel: lit top and left, shaded bottom and right (swapped when pressed).
  for (int i = 0; i < 2; ++i) {
    painter.fillRect(QRectF(i, i, w - 2 * i, 1), state.lit);
    painter.fillRect(QRectF(i, i, 1, h - 2 * i), state.lit);
    painter.fillRect(QRectF(i, h - 1 - i, w - 2 * i, 1), state.shade);
    painter.fillRect(QRectF(w - 1 - i, i, 1, h - 2 * i), state.shade);
  }
  if (state.rim.alpha() > 0) {
    painter.setPen(QPen(state.rim, 2));
    painter.drawRect(QRectF(3, 3, w - 6, h - 6));
  }
  painter.resetTransform();

  const QSize arrowShown = Shown(kArrowSize, {sx, sy, ratio});
  QImage arrow = Transparent(arrowShown, ratio);
  {
    QPainter arrowPainter(&arrow);
    arrowPainter.setRenderHint(QPainter::Antialiasing);
    arrowPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    arrowPainter.scale(sx, sy);
    arrowPainter.translate(kArrowSize.width() / 2.0, kArrowSize.height() / 2.0);
    arrowPainter.rotate(turn);
    QSvgRenderer(ReadSvg(QStringLiteral("arrow.svg")))
        .render(&arrowPainter,
                QRectF(QPointF(-kArrowSize.width() / 2.0, -kArrowSize.height() / 2.0), kArrowSize));
    if (state.overArrow.alpha() > 0) {
      arrowPainter.resetTransform();
      arrowPainter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
      arrowPainter.fillRect(QRectF(QPointF(0, 0), arrowShown), state.overArrow);
    }
  }
  painter.drawImage(QPointF(qRound(((w - kArrowSize.width()) / 2 + state.shift) * sx),
                            qRound(((h - kArrowSize.height()) / 2 + state.shift) * sy)),
                    arrow);
  return image;
}

// The application's own drawing, at a shown size and screen ratio.
QPixmap AppIcon(QSize shown, double ratio) {
  return Cached(Key(QStringLiteral("app"), shown, ratio), [shown, ratio] {
    return PlainImage(ReadResource(QStringLiteral(":/icons/Vrax_Tools.svg")), shown, ratio);
  });
}

}  // namespace

QPixmap IconPixmap(int iconId, const PictureScale& scale) {
  const double ratio = scale.devicePixelRatio;
  if (iconId == kAboutIcon) return AppIcon(Shown({32, 32}, scale), ratio);
  if (iconId == kPlaceholderIconLarge || iconId == kPlaceholderIconSmall) {
    const bool large = iconId == kPlaceholderIconLarge;
    const int side = large ? 32 : 16;
    const QSize shown = Shown({side, side}, scale);
    return Cached(Key(QStringLiteral("icon:%1").arg(iconId), shown, ratio), [large, shown, ratio] {
      return PlainImage(
          ReadSvg(large ? QStringLiteral("placeholder.svg") : QStringLiteral("placeholder-16.svg")),
          shown, ratio);
    });
  }
  UnitIconOwner owner;
  if (!FindUnitIcon(iconId, owner)) return {};
  const int side = owner.large ? 32 : 16;
  const QSize shown = Shown({side, side}, scale);
  return Cached(Key(QStringLiteral("icon:%1").arg(iconId), shown, ratio), [owner, shown, ratio] {
    return UnitImage(owner.unitPosition, owner.armyPosition, owner.large, shown, ratio);
  });
}

QPixmap BitmapPixmap(int bitmapId, const PictureScale& scale) {
  const double ratio = scale.devicePixelRatio;
  const QString what = QStringLiteral("bitmap:%1").arg(bitmapId);
  if (const auto gun = GunPictureOf(bitmapId)) {
    const QSize shown = Shown(kGunSize, scale);
    return Cached(Key(what, shown, ratio),
                  [g = *gun, shown, ratio] { return GunImage(g, shown, ratio); });
  }
  switch (bitmapId) {
    case kBackgroundBitmap: {
      const QSize shown = Shown(kBackgroundSize, scale);
      return Cached(Key(what, shown, ratio),
                    [shown, ratio] { return BackgroundImage(shown, ratio); });
    }
    case kRedFlagBitmap: {
      const QSize shown = Shown(kRedFlagSize, scale);
      return Cached(Key(what, shown, ratio),
                    [shown, ratio] { return FlagImage("Red", shown, ratio); });
    }
    case kBlueFlagBitmap: {
      const QSize shown = Shown(kBlueFlagSize, scale);
      return Cached(Key(what, shown, ratio),
                    [shown, ratio] { return FlagImage("Blue", shown, ratio); });
    }
    default:
      return {};
  }
}

QPixmap NamedBitmap(std::string_view name, const PictureScale& scale) {
  if (name.size() != 2) return {};
  const int turn = ArrowTurn(name[0]);
  if (turn < 0) return {};
  const double ratio = scale.devicePixelRatio;
  const QSize shown = Shown(kArrowButtonSize, scale);
  for (const ArrowState& state : ArrowStates())
    if (state.letter == name[1])
      return Cached(Key(QStringLiteral("named:") + QLatin1StringView(name.data(), 2), shown, ratio),
                    [turn, &state, shown, ratio] { return ArrowImage(turn, state, shown, ratio); });
  return {};
}

QPixmap ApplicationIcon(int size) {
  if (size <= 0) return {};
  return AppIcon({size, size}, 1.0);
}

QIcon ApplicationWindowIcon() {
  // Read once so the resource data is registered; the icon engine then draws the drawing at
  // whatever size and ratio the desktop asks for.
  (void)ReadResource(QStringLiteral(":/icons/Vrax_Tools.svg"));
  return QIcon(QStringLiteral(":/icons/Vrax_Tools.svg"));
}

std::string_view Catalogue::String(int id) const {
  for (const auto& entry : kStringTable)
    if (entry.id == id) return entry.text;
  return {};
}

}  // namespace vrax::res
