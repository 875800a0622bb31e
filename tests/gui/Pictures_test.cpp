// Pictures by id and name: sizes, army tints, content, caching and the null answers.
// With VRAX_CONTACT_SHEET=file.png set, PictureSheet also draws every picture onto one sheet.
#include "platform/Pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/UnitPictures.h"

namespace vrax {
namespace {

using platform::ApplicationIcon;
using platform::BitmapPixmap;
using platform::IconPixmap;
using platform::NamedBitmap;

// Army names are indexed like the columns of UnitIconTable and used only in failure messages and
// sheet file names.
constexpr std::array<const char*, 4> kArmies{"Blue", "Green", "Red", "Yellow"};
// Hue in degrees that each army's pictures are meant to show, in army-list order.
constexpr std::array<double, 4> kArmyHues{220, 125, 2, 50};

// A GunCase ties a gun bitmap id to the UnitIconTable row and column whose small icon it must
// reproduce over black.
struct GunCase {
  int bitmapId;
  int unitPosition;  // in UnitCodeTable
  int armyPosition;
};
constexpr std::array<GunCase, 8> kGunCases{{
    {137, 6, 0},  // Howitzer, blue
    {352, 4, 0},  // GunMissile, blue
    {355, 3, 0},  // Gun, blue
    {354, 1, 0},  // Gatling, blue
    {360, 6, 2},
    {359, 4, 2},
    {358, 3, 2},
    {357, 1, 2},
}};

// 16 names, direction letter first: "RU", "RD", "RF", "RX", then L, D and T the same way.
std::vector<std::string> ArrowNames() {
  std::vector<std::string> names;
  for (char direction : std::string("RLDT"))
    for (char state : std::string("UDFX")) names.push_back({direction, state});
  return names;
}

// Converting to ARGB32 makes pixel() carry alpha next to the colour, whatever format the pixmap
// holds.
QImage Argb(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts pixels whose alpha is above 128, that is, more than half opaque.
int OpaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 128;
  return count;
}

// Hue distance around the colour circle: 350 and 2 differ by 348, which folds to 12.
double HueDistance(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

// Among the clearly coloured pixels, the share whose hue lies nearest to the given army's.
double ShareNearestToArmy(const QImage& image, int armyPosition, int* coloured = nullptr) {
  int total = 0, near = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = image.pixel(x, y);
      if (qAlpha(rgb) < 128) continue;
      const QColor c = QColor::fromRgb(rgb);
      // Pixels that are mostly transparent, greyish (saturation under 0.35) or dark (value under
      // 0.25) are skipped, so outlines and shading don't vote.
      if (c.hsvSaturationF() < 0.35f || c.valueF() < 0.25f) continue;
      ++total;
      int best = 0;
      // The nearest army hue wins. A hue of 30 is 20 from yellow's 50 and 28 from red's 2, so it
      // counts for yellow. A tie keeps the earlier army.
      for (int a = 1; a < 4; ++a)
        if (HueDistance(c.hsvHue(), kArmyHues[a]) < HueDistance(c.hsvHue(), kArmyHues[best]))
          best = a;
      near += best == armyPosition;
    }
  if (coloured) *coloured = total;
  // With no coloured pixel the share is 0, which fails every threshold below.
  return total ? static_cast<double>(near) / total : 0.0;
}

// b is read at a's coordinates, so b must be at least as large as a.
int DifferingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

// First use of every picture; the time is only reported (speed lives in the benchmarks).
TEST(Pictures, RenderTimeOfAllPictures) {
  QElapsedTimer clock;
  clock.start();
  int count = 0;
  // 17 kinds × 4 armies × 2 sizes = 136 icons. With 3 fixed icons, 8 gun bitmaps, 3 other bitmaps
  // and 16 arrows, that makes 166, the count checked below.
  for (const auto& row : UnitIconTable)
    for (const UnitIconIds ids : row)
      count += !IconPixmap(ids.large).isNull() + !IconPixmap(ids.small).isNull();
  for (int id : {kAboutIcon, kPlaceholderIconLarge, kPlaceholderIconSmall})
    count += !IconPixmap(id).isNull();
  for (const GunCase& gun : kGunCases) count += !BitmapPixmap(gun.bitmapId).isNull();
  for (int id : {332, 333, 334}) count += !BitmapPixmap(id).isNull();
  for (const std::string& name : ArrowNames()) count += !NamedBitmap(name).isNull();
  std::printf("[ timing   ] %d pictures rendered in %.1f ms (first use in this process)\n", count,
              static_cast<double>(clock.nsecsElapsed()) / 1e6);
  EXPECT_EQ(count, 17 * 4 * 2 + 3 + 8 + 3 + 16);
}

TEST(Pictures, EveryIconIdGivesAPictureOfItsSize) {
  struct Case {
    int id;
    int side;
  };
  // The about icon and the large placeholder are 32 pixels square; the small placeholder is 16.
  std::vector<Case> cases{
      {kAboutIcon, 32}, {kPlaceholderIconLarge, 32}, {kPlaceholderIconSmall, 16}};
  for (const auto& row : UnitIconTable)
    for (const UnitIconIds ids : row) {
      cases.push_back({ids.large, 32});
      cases.push_back({ids.small, 16});
    }
  for (const Case& c : cases) {
    const QPixmap pixmap = IconPixmap(c.id);
    ASSERT_FALSE(pixmap.isNull()) << "icon " << c.id;
    EXPECT_EQ(pixmap.size(), QSize(c.side, c.side)) << "icon " << c.id;
    // A sixth of the square at least is drawn: no picture is a blank or a speck.
    EXPECT_GE(OpaquePixels(Argb(pixmap)), c.side * c.side / 6) << "icon " << c.id;
  }
}

TEST(Pictures, UnitPicturesShowTheirArmysColour) {
  // For every kind, army and size, at least a twelfth of the square must be clearly coloured (85
  // of 1024 pixels at 32, 21 of 256 at 16). At least two thirds of those pixels must lie nearest
  // the army's hue.
  for (std::size_t p = 0; p < UnitIconTable.size(); ++p)
    for (int a = 0; a < 4; ++a)
      for (bool large : {true, false}) {
        const UnitIconIds ids = UnitIconTable[p][static_cast<std::size_t>(a)];
        const QImage image = Argb(IconPixmap(large ? ids.large : ids.small));
        int coloured = 0;
        const double share = ShareNearestToArmy(image, a, &coloured);
        const std::string what =
            UnitNameAt(static_cast<int>(p)) + " " + kArmies[a] + (large ? " 32" : " 16");
        EXPECT_GE(coloured, image.width() * image.height() / 12) << what;
        EXPECT_GE(share, 2.0 / 3) << what;
      }
}

// Every pair of armies of one kind must differ in at least 102 of the 1024 pixels of the large
// icon.
TEST(Pictures, EachArmyAndEachKindHasItsOwnLook) {
  for (std::size_t p = 0; p < UnitIconTable.size(); ++p) {
    const auto& row = UnitIconTable[p];
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) {
        const QImage one = Argb(IconPixmap(row[static_cast<std::size_t>(a)].large));
        const QImage other = Argb(IconPixmap(row[static_cast<std::size_t>(b)].large));
        EXPECT_GE(DifferingPixels(one, other), 32 * 32 / 10)
            << UnitNameAt(static_cast<int>(p)) << " " << kArmies[a] << "/" << kArmies[b];
      }
  }
  // Every unit kind has its own drawing, in each size.
  for (bool large : {true, false})
    for (std::size_t p = 0; p < UnitIconTable.size(); ++p)
      for (std::size_t q = p + 1; q < UnitIconTable.size(); ++q) {
        // Kinds are compared through their blue pictures only, column 0.
        const QImage one =
            Argb(IconPixmap(large ? UnitIconTable[p][0].large : UnitIconTable[p][0].small));
        const QImage other =
            Argb(IconPixmap(large ? UnitIconTable[q][0].large : UnitIconTable[q][0].small));
        EXPECT_GE(DifferingPixels(one, other), one.width() * one.height() / 10)
            << UnitNameAt(static_cast<int>(p)) << " / " << UnitNameAt(static_cast<int>(q));
      }
}

// A gun bitmap must be an opaque 16×16 image equal, pixel for pixel, to its unit's small icon
// drawn over black, and mostly in its army's hue.
TEST(Pictures, GunBitmapsAreTheirUnitOnBlackInTheirArmysColour) {
  for (const GunCase& gun : kGunCases) {
    const QPixmap pixmap = BitmapPixmap(gun.bitmapId);
    ASSERT_FALSE(pixmap.isNull()) << gun.bitmapId;
    ASSERT_EQ(pixmap.size(), QSize(16, 16)) << gun.bitmapId;
    EXPECT_FALSE(pixmap.hasAlphaChannel()) << gun.bitmapId;

    QImage expected(16, 16, QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
      // The painter ends at the closing brace, before the expected image is compared.
      QPainter painter(&expected);
      const auto ids = UnitIconTable[static_cast<std::size_t>(gun.unitPosition)]
                                    [static_cast<std::size_t>(gun.armyPosition)];
      painter.drawPixmap(0, 0, IconPixmap(ids.small));
    }
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(DifferingPixels(image, expected), 0) << gun.bitmapId;
    EXPECT_GE(ShareNearestToArmy(image, gun.armyPosition), 0.75) << gun.bitmapId;
  }
}

TEST(Pictures, BitmapsAndArrowsHaveTheirSizes) {
  struct Case {
    int id;
    QSize size;
  };
  // 332 is the 350×352 background. 333 and 334 are judged below as red (army 2) and blue (army 0).
  const Case cases[] = {{332, {350, 352}}, {333, {21, 32}}, {334, {20, 32}}};
  for (const Case& c : cases) {
    const QPixmap pixmap = BitmapPixmap(c.id);
    ASSERT_FALSE(pixmap.isNull()) << c.id;
    EXPECT_EQ(pixmap.size(), c.size) << c.id;
  }
  EXPECT_GE(ShareNearestToArmy(Argb(BitmapPixmap(333)), 2), 0.75);
  EXPECT_GE(ShareNearestToArmy(Argb(BitmapPixmap(334)), 0), 0.75);

  std::vector<QImage> arrows;
  for (const std::string& name : ArrowNames()) {
    const QPixmap pixmap = NamedBitmap(name);
    ASSERT_FALSE(pixmap.isNull()) << name;
    EXPECT_EQ(pixmap.size(), QSize(34, 36)) << name;
    arrows.push_back(Argb(pixmap));
  }
  // Each direction and each state looks different from every other.
  for (std::size_t i = 0; i < arrows.size(); ++i)
    for (std::size_t j = i + 1; j < arrows.size(); ++j)
      EXPECT_GE(DifferingPixels(arrows[i], arrows[j]), 40)
          << ArrowNames()[i] << " / " << ArrowNames()[j];
}

TEST(Pictures, BackgroundLeavesTheGunListBandBlack) {
  // The top 80 rows must be pure black across the whole width. The mask drops alpha, so only the
  // RGB value counts.
  const QImage image = BitmapPixmap(332).toImage().convertToFormat(QImage::Format_RGB32);
  int lit = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < image.width(); ++x) lit += (image.pixel(x, y) & 0xffffff) != 0;
  EXPECT_EQ(lit, 0);
  // Below the band lies the fortress, not more black.
  EXPECT_NE(image.pixel(175, 220) & 0xffffff, 0u);
}

TEST(Pictures, UnknownIdsAndNamesGiveNoPicture) {
  // Ids right beside valid ones (136 and 138 around 137, 331 and 335 around 332..334) must give a
  // null pixmap.
  for (int id : {0, -1, 180, 205, 311, 322, 330, 1000})
    EXPECT_TRUE(IconPixmap(id).isNull()) << "icon " << id;
  for (int id : {0, -1, 136, 138, 331, 335, 351, 353, 356, 361, 231})
    EXPECT_TRUE(BitmapPixmap(id).isNull()) << "bitmap " << id;
  // Names must match exactly: two upper-case characters, direction first, then state.
  for (const char* name : {"", "R", "RUX", "ru", "Ru", "XU", "RZ", "UR", "DR"})
    EXPECT_TRUE(NamedBitmap(name).isNull()) << "name \"" << name << "\"";
  EXPECT_TRUE(ApplicationIcon(0).isNull());
}

// An equal cacheKey on two calls means the same pixmap data is handed back rather than drawn
// again.
TEST(Pictures, EachPictureIsRenderedOnceAndKept) {
  EXPECT_EQ(IconPixmap(231).cacheKey(), IconPixmap(231).cacheKey());
  EXPECT_EQ(BitmapPixmap(332).cacheKey(), BitmapPixmap(332).cacheKey());
  EXPECT_EQ(NamedBitmap("TF").cacheKey(), NamedBitmap("TF").cacheKey());
  const QPixmap icon = ApplicationIcon(48);
  EXPECT_EQ(icon.size(), QSize(48, 48));
  EXPECT_GE(OpaquePixels(Argb(icon)), 48 * 48 / 3);
}

// ------------------------------------------------------------------ contact sheet
class Sheet {
 public:
  // image_ is declared before painter_, so the image exists when painter_ starts on it. Swapping
  // the two declarations would give the painter an unconstructed image.
  explicit Sheet(QSize size) : image_(size, QImage::Format_RGB32), painter_(&image_) {
    image_.fill(QColor(40, 40, 44));
    painter_.setPen(Qt::white);
    painter_.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  }
  void Label(int x, int y, const QString& text) { painter_.drawText(x, y, text); }
  // Draws the pixmap magnified without smoothing, on the given ground.
  void Put(int x, int y, const QPixmap& pixmap, int zoom, const QColor& ground = Qt::black) {
    // A zoom of 2 turns a 32×32 icon into a 64×64 rectangle. The ground is filled first, so
    // transparent pixels show it.
    const QRect target(x, y, pixmap.width() * zoom, pixmap.height() * zoom);
    painter_.fillRect(target, ground);
    painter_.drawPixmap(target, pixmap);
  }
  // The painter ends before saving, so all drawing is done before the image is written. After Save
  // nothing more can be drawn on the sheet.
  bool Save(const QString& path) {
    painter_.end();
    return image_.save(path);
  }

 private:
  QImage image_;
  QPainter painter_;
};

TEST(PictureSheet, DrawsEveryPictureWhenAsked) {
  const QString path = qEnvironmentVariable("VRAX_CONTACT_SHEET");
  // The test is skipped unless the variable names an output file. The extra sheets take their
  // names from it by replacing ".png".
  if (path.isEmpty()) GTEST_SKIP() << "set VRAX_CONTACT_SHEET=file.png to draw the sheet";

  // Sheet 1: every unit picture at its own size and doubled, on black (as the lists show them)
  // and on grey.
  Sheet units({17 * 70 + 20, 4 * 170 + 40});
  // Each kind gets a 70-pixel column, and each army block is 170 tall. The large icon doubled (64
  // tall) sits at y, the small doubled at y+66, the grey-ground pair at y+102 and the black pair
  // at y+136, ending by y+168.
  for (std::size_t p = 0; p < UnitIconTable.size(); ++p) {
    const int x = 10 + static_cast<int>(p) * 70;
    units.Label(x, 14, QString::fromStdString(UnitNameAt(static_cast<int>(p))).left(11));
    for (std::size_t a = 0; a < 4; ++a) {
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
  ASSERT_TRUE(units.Save(path));

  // Sheet 1b: the blue and the red pictures magnified, to judge the pixels.
  for (std::size_t a : {std::size_t{0}, std::size_t{2}}) {
    // 17 kinds in rows of 6 need 3 rows. The large icon at ×4 is 128 wide, so the small one starts
    // at x + 136.
    Sheet zoomed({6 * 220 + 20, 3 * 150 + 20});
    for (std::size_t p = 0; p < UnitIconTable.size(); ++p) {
      const int x = 10 + static_cast<int>(p % 6) * 220, y = 10 + static_cast<int>(p / 6) * 150;
      zoomed.Label(x, y + 10, QString::fromStdString(UnitNameAt(static_cast<int>(p))));
      zoomed.Put(x, y + 16, IconPixmap(UnitIconTable[p][a].large), 4);
      zoomed.Put(x + 136, y + 16, IconPixmap(UnitIconTable[p][a].small), 4);
    }
    QString name = path;
    // For "out.png" the blue sheet becomes "out-zoom-Blue.png". A path without ".png" stays
    // unchanged, so the sheets would be saved to the same file.
    name.replace(QStringLiteral(".png"), QStringLiteral("-zoom-%1.png").arg(kArmies[a]));
    ASSERT_TRUE(zoomed.Save(name));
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
  for (std::size_t i = 0; i < kGunCases.size(); ++i) {
    other.Put(10 + static_cast<int>(i) * 40, 118, BitmapPixmap(kGunCases[i].bitmapId), 2);
    other.Put(10 + static_cast<int>(i) * 40, 156, BitmapPixmap(kGunCases[i].bitmapId), 1);
  }
  other.Label(340, 110, QStringLiteral("flags 333 334"));
  other.Put(340, 118, BitmapPixmap(333), 2);
  other.Put(390, 118, BitmapPixmap(334), 2);
  other.Label(10, 196, QStringLiteral("arrows R L D T x U D F X"));
  const auto names = ArrowNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int col = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
    // Arrow rows alternate sides: R and L sit at x 10 and 310 on one line, and D and T sit 78
    // pixels lower.
    other.Put(10 + col * 74 + (row % 2) * 300, 204 + (row / 2) * 78, NamedBitmap(names[i]), 2);
  }
  QString second = path;
  second.replace(QStringLiteral(".png"), QStringLiteral("-other.png"));
  ASSERT_TRUE(other.Save(second));

  // Sheet 3: the background, plain and with the towers dialog's controls where its template
  // puts them (dialog units: x * 6 / 4, y * 13 / 8 pixels), to see that nothing hides the
  // pads, the dot or the note.
  Sheet background({350 * 4 + 40, 352 * 2 + 20});
  background.Put(10, 10, BitmapPixmap(332), 2);
  QPixmap dialog = BitmapPixmap(332);
  {
    QPainter painter(&dialog);
    painter.setPen(QColor(255, 255, 255, 220));
    // Converts dialog units to pixels: dlu(8, 194, 50, 14) becomes x 12, y 315.25, 75 wide and
    // 22.75 tall.
    const auto dlu = [](double x, double y, double w, double h) {
      return QRectF(x * 6 / 4, y * 13 / 8, w * 6 / 4, h * 13 / 8);
    };
    const QRectF controls[] = {
        dlu(172, 182, 53, 26), dlu(8, 194, 50, 14),   dlu(29, 68, 37, 12),   dlu(67, 194, 97, 14),
        dlu(18, 108, 37, 12),  dlu(19, 158, 37, 12),  dlu(178, 109, 37, 12), dlu(178, 158, 37, 12),
        dlu(208, 11, 8, 8),    dlu(208, 29, 8, 8),    dlu(33, 96, 23, 10),   dlu(33, 145, 23, 10),
        dlu(177, 96, 23, 10),  dlu(177, 145, 23, 10), QRectF(6, 12, 302, 60)};
    // Half-transparent white boxes show where each control would cover the background.
    for (const QRectF& r : controls) painter.fillRect(r, QColor(255, 255, 255, 150));
    // 218 dialog units across is 327 pixels, where both flags are placed.
    painter.drawPixmap(QPointF(218 * 6 / 4.0, 3 * 13 / 8.0), BitmapPixmap(333));
    painter.drawPixmap(QPointF(218 * 6 / 4.0, 23 * 13 / 8.0), BitmapPixmap(334));
    const struct {
      double x, y;
      const char* name;
    } arrows[] = {{202, 56, "RU"}, {161, 56, "LU"}, {181, 65, "DU"}, {181, 46, "TU"}};
    for (const auto& a : arrows)
      painter.drawPixmap(QPointF(a.x * 6 / 4, a.y * 13 / 8), NamedBitmap(a.name));
    // Four 355 gun bitmaps are placed at fixed pixel spots over the background.
    for (const QPoint at : {QPoint(120, 130), QPoint(216, 130), QPoint(120, 180), QPoint(216, 180)})
      painter.drawPixmap(at, BitmapPixmap(355));
  }
  // Each doubled copy is 700 wide. The marked one starts at 730, past the plain one at 10 and the
  // 20-pixel gap.
  background.Put(10 + 350 * 2 + 20, 10, dialog, 2);
  QString third = path;
  third.replace(QStringLiteral(".png"), QStringLiteral("-background.png"));
  ASSERT_TRUE(background.Save(third));
}

}  // namespace
}  // namespace vrax
