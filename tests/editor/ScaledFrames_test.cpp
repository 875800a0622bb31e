// The main dialog on a screen scaled by 1.5: the lists keep all four frame lines. The scale is
// set before the application starts, so this runs in a process of its own.
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/puprlDLG.h"
#include "res/Pictures.h"
#include "support/PrivateHome.h"

namespace vrax {
namespace {

TEST(ScaledMainDialog, ListsKeepTheirRightAndBottomFrameLines) {
  ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 1.5);
  CpuprlDLG dlg;
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  const QImage image = dlg.grab().toImage();
  const QColor ground = image.pixelColor(2, image.height() / 2);
  struct List {
    QWidget* widget;
    QColor inside;  // the list's own background
  };
  const List lists[] = {{dlg.m_listView, Qt::black},
                        {dlg.m_listLoaded, Qt::black},
                        {dlg.m_listOutput, Qt::black},
                        {dlg.m_listUnitKind, dlg.m_listUnitKind->palette().color(QPalette::Base)},
                        {dlg.m_listArmy, dlg.m_listArmy->palette().color(QPalette::Base)},
                        {dlg.m_listUnits, dlg.m_listUnits->palette().color(QPalette::Base)}};
  for (const List& list : lists) {
    SCOPED_TRACE(list.widget->objectName().toStdString());
    const QRect place(list.widget->mapTo(&dlg, QPoint(0, 0)), list.widget->size());
    const int midX = static_cast<int>((place.x() + place.width() / 2) * 1.5);
    const int midY = static_cast<int>((place.y() + place.height() / 2) * 1.5);
    ASSERT_EQ(image.pixelColor(midX, midY), list.inside);
    // Walking out of the middle to the right and down, the last pixel before the dialog's own
    // ground is the frame, not the list's background.
    int x = midX;
    while (x + 1 < image.width() && image.pixelColor(x + 1, midY) != ground) ++x;
    int y = midY;
    while (y + 1 < image.height() && image.pixelColor(midX, y + 1) != ground) ++y;
    EXPECT_NE(image.pixelColor(x, midY), list.inside) << "right";
    EXPECT_NE(image.pixelColor(midX, y), list.inside) << "bottom";
  }
}

}  // namespace
}  // namespace vrax

int main(int argc, char** argv) {
  const vrax::test::PrivateHome home;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "1.5");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  const vrax::res::InstalledCatalogue resources;
  return RUN_ALL_TESTS();
}
