// Pictures by id and name: sizes, army tints, content, caching and the null answers.
#include "res/Pictures.h"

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

#include <gtest/gtest.h>

#include "codes/UnitPictures.h"

namespace vrax {
namespace {

using res::ApplicationIcon;
using res::BitmapPixmap;
using res::IconPixmap;
using res::NamedBitmap;

// Army names used only in failure messages; index a here is also the column of UnitIconTable and
// the index into kArmyHues.
constexpr std::array<const char*, 4> kArmies{"Blue", "Green", "Red", "Yellow"};
// Hue in degrees that each army's pictures are meant to show, in army-list order.
constexpr std::array<double, 4> kArmyHues{220, 125, 2, 50};

// One 16 x 16 gun bitmap and the UnitIconTable row and army column whose small icon it must
// reproduce pixel for pixel on a black ground.
struct GunCase {
  int bitmapId;
  int unitPosition;  // in UnitCodeTable
  int armyPosition;
};
// The first four cases are army 0 and the last four army 2, with the same unit rows 6, 4, 3 and 1
// in both halves.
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

// Sixteen two-letter names, a direction letter from "RLDT" followed by a state letter from "UDFX":
// "RU", "RD", "RF", "RX", "LU" and so on up to "TX". The order is direction first, and later tests
// index this list to name a failing pair.
std::vector<std::string> ArrowNames() {
  std::vector<std::string> names;
  for (char direction : std::string("RLDT"))
    for (char state : std::string("UDFX")) names.push_back({direction, state});
  return names;
}

// Converting to ARGB32 gives every picture the same pixel layout, so qAlpha and pixel-by-pixel
// comparisons mean the same thing whatever the pixmap's own format.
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

// Shortest distance around the hue circle: for 350 and 2, fmod gives 348, which is over 180, so
// the result is 12.
double HueDistance(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

// Among the clearly coloured pixels, the share whose hue lies nearest to the given army's.
double ShareNearestToArmy(const QImage& image, int armyPosition, int* coloured = nullptr) {
  // total counts the coloured pixels and near counts those whose closest army hue is the one asked
  // for.
  int total = 0, near = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = image.pixel(x, y);
      if (qAlpha(rgb) < 128) continue;
      const QColor c = QColor::fromRgb(rgb);
      // Grey and dark pixels are skipped because their hue says little. Achromatic pixels have
      // saturation 0, so the hue of -1 that Qt gives them never reaches the comparison.
      if (c.hsvSaturationF() < 0.35f || c.valueF() < 0.25f) continue;
      ++total;
      int best = 0;
      // The strict less-than keeps the earlier army on a tie. Hue 87.5 lies 37.5 from both 125 and
      // 50, so army 1 wins.
      for (int a = 1; a < 4; ++a)
        if (HueDistance(c.hsvHue(), kArmyHues[a]) < HueDistance(c.hsvHue(), kArmyHues[best]))
          best = a;
      near += best == armyPosition;
    }
  if (coloured) *coloured = total;
  // An image with no coloured pixel gives 0, so it fails any share threshold.
  return total ? static_cast<double>(near) / total : 0.0;
}

// Walks a's width and height; every caller passes two images of the same size.
int DifferingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

// First use of every picture; the time is only reported (speed lives in the benchmarks).
TEST(Pictures, RenderTimeOfAllPictures) {
  // The clock starts before the first request, so it measures rendering on first use and not a
  // cache hit.
  QElapsedTimer clock;
  clock.start();
  int count = 0;
  for (const auto& row : UnitIconTable)
    for (const UnitIconIds ids : row)
      count += !IconPixmap(ids.large).isNull() + !IconPixmap(ids.small).isNull();
  for (int id : {kAboutIcon, kPlaceholderIconLarge, kPlaceholderIconSmall})
    count += !IconPixmap(id).isNull();
  for (const GunCase& gun : kGunCases) count += !BitmapPixmap(gun.bitmapId).isNull();
  // The background (350 x 352) and the two 21- and 20-wide bitmaps checked in
  // BitmapsAndArrowsHaveTheirSizes.
  for (int id : {332, 333, 334}) count += !BitmapPixmap(id).isNull();
  for (const std::string& name : ArrowNames()) count += !NamedBitmap(name).isNull();
  std::printf("[ timing   ] %d pictures rendered in %.1f ms (first use in this process)\n", count,
              static_cast<double>(clock.nsecsElapsed()) / 1e6);
  // Assumes 17 unit rows: 17 x 4 armies x 2 sizes = 136, plus 3 lone icons, 8 guns, 3 bitmaps and
  // 16 arrows, which is 166.
  EXPECT_EQ(count, 17 * 4 * 2 + 3 + 8 + 3 + 16);
}

TEST(Pictures, EveryIconIdGivesAPictureOfItsSize) {
  struct Case {
    int id;
    int side;
  };
  // The three icons that are not in UnitIconTable, with their sides.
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
  for (std::size_t p = 0; p < UnitIconTable.size(); ++p)
    for (int a = 0; a < 4; ++a)
      for (bool large : {true, false}) {
        const UnitIconIds ids = UnitIconTable[p][static_cast<std::size_t>(a)];
        const QImage image = Argb(IconPixmap(large ? ids.large : ids.small));
        int coloured = 0;
        const double share = ShareNearestToArmy(image, a, &coloured);
        const std::string what =
            UnitNameAt(static_cast<int>(p)) + " " + kArmies[a] + (large ? " 32" : " 16");
        // At least a twelfth of the square must be coloured: 85 of 1024 pixels at 32 and 21 of 256
        // at 16, after integer division.
        EXPECT_GE(coloured, image.width() * image.height() / 12) << what;
        // Two thirds of those coloured pixels must be nearest the icon's own army hue.
        EXPECT_GE(share, 2.0 / 3) << what;
      }
}

TEST(Pictures, EachArmyAndEachKindHasItsOwnLook) {
  for (std::size_t p = 0; p < UnitIconTable.size(); ++p) {
    const auto& row = UnitIconTable[p];
    // Each unordered pair of armies is compared once, six pairs per unit, using the large icons
    // only.
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) {
        const QImage one = Argb(IconPixmap(row[static_cast<std::size_t>(a)].large));
        const QImage other = Argb(IconPixmap(row[static_cast<std::size_t>(b)].large));
        // 32 * 32 / 10 is 102 differing pixels at least.
        EXPECT_GE(DifferingPixels(one, other), 32 * 32 / 10)
            << UnitNameAt(static_cast<int>(p)) << " " << kArmies[a] << "/" << kArmies[b];
      }
  }
  // Every unit kind has its own drawing, in each size.
  for (bool large : {true, false})
    for (std::size_t p = 0; p < UnitIconTable.size(); ++p)
      for (std::size_t q = p + 1; q < UnitIconTable.size(); ++q) {
        // Kinds are compared in army column 0 only. At 16 the threshold is 16 * 16 / 10 = 25
        // pixels.
        const QImage one =
            Argb(IconPixmap(large ? UnitIconTable[p][0].large : UnitIconTable[p][0].small));
        const QImage other =
            Argb(IconPixmap(large ? UnitIconTable[q][0].large : UnitIconTable[q][0].small));
        EXPECT_GE(DifferingPixels(one, other), one.width() * one.height() / 10)
            << UnitNameAt(static_cast<int>(p)) << " / " << UnitNameAt(static_cast<int>(q));
      }
}

TEST(Pictures, GunBitmapsAreTheirUnitOnBlackInTheirArmysColour) {
  for (const GunCase& gun : kGunCases) {
    const QPixmap pixmap = BitmapPixmap(gun.bitmapId);
    ASSERT_FALSE(pixmap.isNull()) << gun.bitmapId;
    ASSERT_EQ(pixmap.size(), QSize(16, 16)) << gun.bitmapId;
    EXPECT_FALSE(pixmap.hasAlphaChannel()) << gun.bitmapId;

    // The expected bitmap is the unit's small icon drawn over opaque black, with no alpha channel.
    QImage expected(16, 16, QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
      QPainter painter(&expected);
      const auto ids = UnitIconTable[static_cast<std::size_t>(gun.unitPosition)]
                                    [static_cast<std::size_t>(gun.armyPosition)];
      painter.drawPixmap(0, 0, IconPixmap(ids.small));
    }
    // RGB32 drops alpha, so a bitmap with no alpha compares with expected on colour alone.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(DifferingPixels(image, expected), 0) << gun.bitmapId;
    // A stricter 0.75 than the icon test's two thirds.
    EXPECT_GE(ShareNearestToArmy(image, gun.armyPosition), 0.75) << gun.bitmapId;
  }
}

TEST(Pictures, BitmapsAndArrowsHaveTheirSizes) {
  struct Case {
    int id;
    QSize size;
  };
  const Case cases[] = {{332, {350, 352}}, {333, {21, 32}}, {334, {20, 32}}};
  for (const Case& c : cases) {
    const QPixmap pixmap = BitmapPixmap(c.id);
    ASSERT_FALSE(pixmap.isNull()) << c.id;
    EXPECT_EQ(pixmap.size(), c.size) << c.id;
  }
  // 333 must lean to army 2's hue and 334 to army 0's.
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
  // In RGB32 the top byte is always 0xff, so the mask below tests only red, green and blue.
  const QImage image = BitmapPixmap(332).toImage().convertToFormat(QImage::Format_RGB32);
  int lit = 0;
  // The band is the top 80 rows across the full width.
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < image.width(); ++x) lit += (image.pixel(x, y) & 0xffffff) != 0;
  EXPECT_EQ(lit, 0);
  // Below the band lies the fortress, not more black.
  EXPECT_NE(image.pixel(175, 220) & 0xffffff, 0u);
}

TEST(Pictures, UnknownIdsAndNamesGiveNoPicture) {
  // Zero, a negative id, and ids that lie next to the valid ones used above; each must give a null
  // pixmap.
  for (int id : {0, -1, 180, 205, 311, 322, 330, 1000})
    EXPECT_TRUE(IconPixmap(id).isNull()) << "icon " << id;
  // 231 is a valid icon id, but icon and bitmap ids are separate, so as a bitmap it gives nothing.
  for (int id : {0, -1, 136, 138, 331, 335, 351, 353, 356, 361, 231})
    EXPECT_TRUE(BitmapPixmap(id).isNull()) << "bitmap " << id;
  // Rejected names are empty, too short or too long, in lower case, with a letter outside its set,
  // or with the state letter before the direction letter.
  for (const char* name : {"", "R", "RUX", "ru", "Ru", "XU", "RZ", "UR", "DR"})
    EXPECT_TRUE(NamedBitmap(name).isNull()) << "name \"" << name << "\"";
  // A zero size gives no icon.
  EXPECT_TRUE(ApplicationIcon(0).isNull());
}

TEST(Pictures, EachPictureIsRenderedOnceAndKept) {
  // Equal cacheKeys mean both calls returned the same shared pixmap data, not two separate
  // renderings.
  EXPECT_EQ(IconPixmap(231).cacheKey(), IconPixmap(231).cacheKey());
  EXPECT_EQ(BitmapPixmap(332).cacheKey(), BitmapPixmap(332).cacheKey());
  EXPECT_EQ(NamedBitmap("TF").cacheKey(), NamedBitmap("TF").cacheKey());
  // The application icon has no id; it is asked for by size and must be at least a third opaque.
  const QPixmap icon = ApplicationIcon(48);
  EXPECT_EQ(icon.size(), QSize(48, 48));
  EXPECT_GE(OpaquePixels(Argb(icon)), 48 * 48 / 3);
}

// Each picture is drawn with as many pixels as the screen's ratio asks and keeps its logical
// size: at ratio 2 a 32 x 32 unit is 64 x 64 pixels, and at scale 1.5 the background is
// 525 x 528 logical pixels.
TEST(PicturesAtRatio, DrawnWithTheScreensPixelsAndTheirLogicalSize) {
  struct Case {
    const char* what;
    QPixmap pixmap;
    QSize logical;
    QSize pixels;
  };
  // Judging by the cases, the first two numbers scale the logical size and the third is the device
  // pixel ratio. The 350 x 352 background at scale 1.5 is 525 x 528 logical pixels, and 1050 x
  // 1056 device pixels at ratio 2.
  const Case cases[] = {
      {"unit 231 at 2", IconPixmap(231, {1, 1, 2}), {32, 32}, {64, 64}},
      {"unit 271 at 2", IconPixmap(271, {1, 1, 2}), {16, 16}, {32, 32}},
      {"unit 231 at 1.5", IconPixmap(231, {1, 1, 1.5}), {32, 32}, {48, 48}},
      {"gun 355 at 2", BitmapPixmap(355, {1, 1, 2}), {16, 16}, {32, 32}},
      {"flag 333 at 2", BitmapPixmap(333, {1, 1, 2}), {21, 32}, {42, 64}},
      {"arrow RU at 2", NamedBitmap("RU", {1, 1, 2}), {34, 36}, {68, 72}},
      {"background scaled 1.5", BitmapPixmap(332, {1.5, 1.5, 1}), {525, 528}, {525, 528}},
      {"background scaled 1.5 at 2", BitmapPixmap(332, {1.5, 1.5, 2}), {525, 528}, {1050, 1056}},
      {"about icon at 2", IconPixmap(310, {1, 1, 2}), {32, 32}, {64, 64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.pixmap.isNull());
    // The device-independent size is the pixel size divided by the pixmap's device pixel ratio.
    EXPECT_EQ(c.pixmap.deviceIndependentSize().toSize(), c.logical);
    EXPECT_EQ(c.pixmap.size(), c.pixels);
  }
  // Cached per ratio: the same request gives the same pixmap, another ratio another one.
  EXPECT_EQ(IconPixmap(231, {1, 1, 2}).cacheKey(), IconPixmap(231, {1, 1, 2}).cacheKey());
  // The default request is at ratio 1, a different cache entry from ratio 2.
  EXPECT_NE(IconPixmap(231, {1, 1, 2}).cacheKey(), IconPixmap(231).cacheKey());
}

}  // namespace
}  // namespace vrax
