// The tool's drawings rendered with Qt alone: read from the references' own copy of the SVG
// files, army colours put in, rendered into an image of the shown size.
#include "PlainPictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>

#include <array>

// The drawings live in a static library: named once so that the linker keeps them (the macro
// works only outside a namespace).
static void LoadPlainPictures() { Q_INIT_RESOURCE(plain_pictures); }

namespace vrax::bench::plain {
namespace {

// The drawings' file stems in the order of the unit-kind list.
constexpr std::array<const char*, 17> kUnitStems{
    "apc",      "gatling", "grunts",  "gun",        "gun-missile", "heavy-tank",
    "howitzer", "jeep",    "lasers",  "light-tank", "medium-tank", "mobile-missile",
    "psychos",  "pyros",   "snipers", "toughs",     "crane"};

// The drawings paint an army's parts in three marker colours (main, dark, light).
constexpr std::array<const char*, 3> kMarkers{"#ff00ff", "#990099", "#ff99ff"};
constexpr std::array<std::array<const char*, 3>, 4> kArmies{{
    {"#2f6fe8", "#1f4aa8", "#9cc0ff"},  // blue
    {"#2ea83c", "#1d7a2a", "#9ae6a2"},  // green
    {"#dc2c24", "#9a1c16", "#ff9c94"},  // red
    {"#ecc21c", "#a08210", "#fff096"},  // yellow
}};
constexpr int kRed = 2;
constexpr int kBlue = 0;

QByteArray Drawing(const QString& name, int army = -1) {
  static const bool loaded = [] {
    LoadPlainPictures();
    return true;
  }();
  (void)loaded;
  QFile file(QStringLiteral(":/plain/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray svg = file.readAll();
  if (army >= 0)
    for (std::size_t m = 0; m < kMarkers.size(); ++m)
      svg.replace(kMarkers[m], kArmies[static_cast<std::size_t>(army)][m]);
  return svg;
}

QImage Render(const QByteArray& svg, QSize size, QImage::Format format, const QColor& ground) {
  QImage image(size, format);
  image.fill(ground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, 0), size));
  return image;
}

QPixmap OnTransparent(const QByteArray& svg, QSize size) {
  return QPixmap::fromImage(
      Render(svg, size, QImage::Format_ARGB32_Premultiplied, Qt::transparent));
}

QPixmap OnBlack(const QByteArray& svg, QSize size) {
  return QPixmap::fromImage(Render(svg, size, QImage::Format_RGB32, Qt::black));
}

}  // namespace

QPixmap UnitPicture(int unit, int army, bool large) {
  const QString stem = QString::fromLatin1(kUnitStems[static_cast<std::size_t>(unit)]);
  const QString name =
      QStringLiteral("unit-") + stem + (large ? QStringLiteral(".svg") : QStringLiteral("-16.svg"));
  const int side = large ? 32 : 16;
  return OnTransparent(Drawing(name, army), QSize(side, side));
}

QPixmap PlaceholderPicture(bool large) {
  const int side = large ? 32 : 16;
  return OnTransparent(
      Drawing(large ? QStringLiteral("placeholder.svg") : QStringLiteral("placeholder-16.svg")),
      QSize(side, side));
}

QPixmap FortressPicture() { return OnBlack(Drawing(QStringLiteral("background.svg")), {350, 352}); }

QPixmap FlagPicture(bool red) {
  return OnBlack(Drawing(QStringLiteral("flag.svg"), red ? kRed : kBlue),
                 red ? QSize(21, 32) : QSize(20, 32));
}

QPixmap ArrowPicture(char direction, char state) {
  // A stone slab with a two-pixel bevel (lit top left, shaded bottom right; the other way round
  // when pressed), the arrow drawing turned to its direction in the middle, sunk by a pixel when
  // pressed, a yellow rim when focused, greyed when disabled.
  const bool down = state == 'D', focused = state == 'F', disabled = state == 'X';
  const QColor face = disabled ? QColor(112, 112, 112)
                      : down   ? QColor(52, 49, 43)
                               : QColor(74, 70, 62);
  QColor lit = disabled ? QColor(150, 150, 150) : QColor(146, 140, 126);
  QColor shade = disabled ? QColor(84, 84, 84) : QColor(30, 28, 24);
  if (down) {
    lit = QColor(24, 22, 19);
    shade = QColor(110, 104, 92);
  }
  const QRect slab(0, 0, 34, 36);
  QImage image(slab.size(), QImage::Format_RGB32);
  image.fill(face);
  QPainter painter(&image);
  for (int edge = 0; edge < 2; ++edge) {
    const QRect ring = slab.adjusted(edge, edge, -edge, -edge);
    painter.fillRect(QRect(ring.topLeft(), QSize(ring.width(), 1)), lit);
    painter.fillRect(QRect(ring.topLeft(), QSize(1, ring.height())), lit);
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), shade);
    painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), shade);
  }
  if (focused) {
    painter.setPen(QPen(QColor(255, 208, 64), 2));
    painter.drawRect(QRectF(3, 3, 28, 30));
  }

  const int turn = direction == 'D' ? 90 : direction == 'L' ? 180 : direction == 'T' ? 270 : 0;
  QImage arrow(28, 28, QImage::Format_ARGB32_Premultiplied);
  arrow.fill(Qt::transparent);
  {
    QPainter turned(&arrow);
    turned.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    turned.setTransform(QTransform().translate(14, 14).rotate(turn).translate(-14, -14));
    QSvgRenderer(Drawing(QStringLiteral("arrow.svg"))).render(&turned, QRectF(0, 0, 28, 28));
    if (down || disabled) {
      turned.resetTransform();
      turned.setCompositionMode(QPainter::CompositionMode_SourceAtop);
      turned.fillRect(arrow.rect(), disabled ? QColor(150, 150, 150, 210) : QColor(0, 0, 0, 80));
    }
  }
  const int sink = down ? 1 : 0;
  painter.drawImage(QPoint(3 + sink, 4 + sink), arrow);
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace vrax::bench::plain
