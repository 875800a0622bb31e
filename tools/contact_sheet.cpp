// Draws every picture of the tool onto contact sheets (PNG), to look at while drawing them:
// the unit pictures at their sizes and magnified, the other pictures, and the background with
// the towers dialog's controls where its template puts them.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cstdio>
#include <string>
#include <vector>

#include "codes/Hconvert.h"
#include "codes/UnitPictures.h"
#include "towers/model/GunKindTable.h"
#include "res/Pictures.h"

namespace vrax {
namespace {

using res::ApplicationIcon;
using res::BitmapPixmap;
using res::IconPixmap;
using res::NamedBitmap;

// Builds the sixteen two-letter arrow names, with the direction from R, L, D, T as the outer loop
// and the state from U, D, F, X as the inner one, so the order runs RU, RD, RF, RX, LU and on.
std::vector<std::string> ArrowNames() {
  std::vector<std::string> names;
  for (char direction : std::string("RLDT"))
    for (char state : std::string("UDFX")) names.push_back({direction, state});
  return names;
}

// Sheet paints into an RGB32 image on a dark ground. painter_ is declared after image_, so it is
// built after the image it paints on. Save ends the painter first so that all painting is finished
// before the image is written.
class Sheet {
 public:
  explicit Sheet(QSize size) : image_(size, QImage::Format_RGB32), painter_(&image_) {
    image_.fill(QColor(40, 40, 44));
    painter_.setPen(Qt::white);
    painter_.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  }
  // y is the text baseline, so a label sits above pictures drawn just below it.
  void Label(int x, int y, const QString& text) { painter_.drawText(x, y, text); }
  // Draws the pixmap magnified without smoothing, on the given ground.
  void Put(int x, int y, const QPixmap& pixmap, int zoom, const QColor& ground = Qt::black) {
    const QRect target(x, y, pixmap.width() * zoom, pixmap.height() * zoom);
    // The ground is filled first so that transparent pixels of the picture show it.
    painter_.fillRect(target, ground);
    painter_.drawPixmap(target, pixmap);
  }
  bool Save(const QString& path) {
    painter_.end();
    return image_.save(path);
  }

 private:
  QImage image_;
  QPainter painter_;
};

// Writes the main sheet to path and the others to names made by replacing .png in it. The first
// failed save ends the run with false.
bool DrawSheets(const QString& path) {
  // Sheet 1: every unit picture at its own size and doubled, on black (as the lists show them)
  // and on grey.
  Sheet units({17 * 70 + 20, 4 * 170 + 40});
  for (std::size_t p = 0; p < UnitIconTable.size(); ++p) {
    const int x = 10 + static_cast<int>(p) * 70;
    units.Label(x, 14, QString::fromStdString(UnitNameAt(static_cast<int>(p))).left(11));
    for (std::size_t a = 0; a < 4; ++a) {
      // Within each 170-pixel block, the large picture is doubled at the top. The small one is at
      // 66 down, doubled and at its own size. Both appear on grey at 102 and on black at 136.
      const int y = 22 + static_cast<int>(a) * 170;
      const UnitIconIds ids = UnitIconTable[p][a];
      units.Put(x, y, IconPixmap(ids.large), 2);
      units.Put(x, y + 66, IconPixmap(ids.small), 2);
      units.Put(x + 36, y + 66, IconPixmap(ids.small), 1);
      units.Put(x, y + 102, IconPixmap(ids.large), 1, QColor(200, 200, 200));
      units.Put(x + 36, y + 102, IconPixmap(ids.small), 1, QColor(200, 200, 200));
      units.Put(x, y + 136, IconPixmap(ids.large), 1);
      units.Put(x + 36, y + 136, IconPixmap(ids.small), 1);
    }
  }
  if (!units.Save(path)) return false;

  // Sheet 1b: the blue and the red pictures magnified, to judge the pixels.
  for (std::size_t a : {std::size_t{0}, std::size_t{2}}) {
    // Each picture gets a 220 by 150 cell, six to a row, three rows.
    Sheet zoomed({6 * 220 + 20, 3 * 150 + 20});
    for (std::size_t p = 0; p < UnitIconTable.size(); ++p) {
      const int x = 10 + static_cast<int>(p % 6) * 220, y = 10 + static_cast<int>(p / 6) * 150;
      zoomed.Label(x, y + 10, QString::fromStdString(UnitNameAt(static_cast<int>(p))));
      zoomed.Put(x, y + 16, IconPixmap(UnitIconTable[p][a].large), 4);
      zoomed.Put(x + 136, y + 16, IconPixmap(UnitIconTable[p][a].small), 4);
    }
    QString name = path;
    // For sheet.png and army 0 this gives sheet-zoom-, then that army's name from ArmyCodeTable,
    // then .png.
    name.replace(QStringLiteral(".png"),
                 QStringLiteral("-zoom-%1.png")
                     .arg(QString::fromUtf8(ArmyCodeTable[a].name.data(),
                                            static_cast<qsizetype>(ArmyCodeTable[a].name.size()))));
    if (!zoomed.Save(name)) return false;
  }

  // Sheet 2: the other pictures.
  Sheet other({1000, 420});
  other.Label(10, 14, QStringLiteral("310, 312, 313, app 64"));
  other.Put(10, 20, IconPixmap(kAboutIcon), 2);
  other.Put(80, 20, IconPixmap(kPlaceholderIconLarge), 2);
  other.Put(150, 20, IconPixmap(kPlaceholderIconSmall), 2);
  other.Put(190, 20, IconPixmap(kPlaceholderIconSmall), 1);
  other.Put(220, 20, ApplicationIcon(64), 1);
  other.Put(300, 20, IconPixmap(kAboutIcon), 1, QColor(200, 200, 200));
  other.Label(10, 110, QStringLiteral("guns 137 352 355 354 / 360 359 358 357"));
  // Positions 0 to 3 are the blue guns and 4 to 7 the red ones, each drawn doubled and at its own
  // size.
  for (int i = 0; i < 8; ++i) {
    other.Put(10 + i * 40, 118, BitmapPixmap(GunBitmapId(i)), 2);
    other.Put(10 + i * 40, 156, BitmapPixmap(GunBitmapId(i)), 1);
  }
  other.Label(340, 110, QStringLiteral("flags 333 334"));
  other.Put(340, 118, BitmapPixmap(333), 2);
  other.Put(390, 118, BitmapPixmap(334), 2);
  other.Label(10, 196, QStringLiteral("arrows R L D T x U D F X"));
  const auto names = ArrowNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int col = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
    // Four arrows go in each row. Odd rows shift 300 pixels right and each pair of rows shares a
    // line, so R and L sit side by side above D and T. For i = 5 (LD): column 1, row 1, at 384,
    // 204.
    other.Put(10 + col * 74 + (row % 2) * 300, 204 + (row / 2) * 78, NamedBitmap(names[i]), 2);
  }
  QString second = path;
  second.replace(QStringLiteral(".png"), QStringLiteral("-other.png"));
  if (!other.Save(second)) return false;

  // Sheet 3: the background, plain and with the towers dialog's controls where its template
  // puts them (dialog units: x * 6 / 4, y * 13 / 8 pixels), to see that nothing hides the
  // pads, the dot or the note.
  Sheet background({350 * 4 + 40, 352 * 2 + 20});
  background.Put(10, 10, BitmapPixmap(332), 2);
  QPixmap dialog = BitmapPixmap(332);
  {
    QPainter painter(&dialog);
    painter.setPen(QColor(255, 255, 255, 220));
    // Turns template dialog units into pixels. For example, dlu(172, 182, 53, 26) becomes 258,
    // 295.75, 79.5, 42.25.
    const auto dlu = [](double x, double y, double w, double h) {
      return QRectF(x * 6 / 4, y * 13 / 8, w * 6 / 4, h * 13 / 8);
    };
    const QRectF controls[] = {
        dlu(172, 182, 53, 26), dlu(8, 194, 50, 14),   dlu(29, 68, 37, 12),   dlu(67, 194, 97, 14),
        dlu(18, 108, 37, 12),  dlu(19, 158, 37, 12),  dlu(178, 109, 37, 12), dlu(178, 158, 37, 12),
        dlu(208, 11, 8, 8),    dlu(208, 29, 8, 8),    dlu(33, 96, 23, 10),   dlu(33, 145, 23, 10),
        dlu(177, 96, 23, 10),  dlu(177, 145, 23, 10), QRectF(6, 12, 302, 60)};
    // The half-transparent white boxes let the background show through where the controls lie.
    for (const QRectF& r : controls) painter.fillRect(r, QColor(255, 255, 255, 150));
    painter.drawPixmap(QPointF(218 * 6 / 4.0, 3 * 13 / 8.0), BitmapPixmap(333));
    painter.drawPixmap(QPointF(218 * 6 / 4.0, 23 * 13 / 8.0), BitmapPixmap(334));
    const struct {
      double x, y;
      const char* name;
    } arrows[] = {{202, 56, "RU"}, {161, 56, "LU"}, {181, 65, "DU"}, {181, 46, "TU"}};
    for (const auto& a : arrows)
      painter.drawPixmap(QPointF(a.x * 6 / 4, a.y * 13 / 8), NamedBitmap(a.name));
    // These are the four corner positions the gun assignment paints at, each drawn with the blue
    // Gun picture 355.
    for (const QPoint at : {QPoint(120, 130), QPoint(216, 130), QPoint(120, 180), QPoint(216, 180)})
      painter.drawPixmap(at, BitmapPixmap(355));
  }
  // The copy with controls goes to the right of the plain one: 10, plus the 700 pixels given to
  // the plain copy, plus a 20-pixel gap.
  background.Put(10 + 350 * 2 + 20, 10, dialog, 2);
  QString third = path;
  third.replace(QStringLiteral(".png"), QStringLiteral("-background.png"));
  return background.Save(third);
}

}  // namespace
}  // namespace vrax

// Picks the offscreen platform unless one is set, so the sheets can be drawn without a display.
// The QApplication must exist before any pixmap is made. The path defaults to sheet.png, and a
// failed write exits with 1.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sheet.png");
  if (!vrax::DrawSheets(path)) {
    std::fprintf(stderr, "contact-sheet: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
