// Entry point of the offscreen GUI tests: one QApplication for all of them, in a home of their own.
#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include "res/Pictures.h"
#include "support/PrivateHome.h"

int main(int argc, char** argv) {
  const vrax::test::PrivateHome home;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  const vrax::res::InstalledCatalogue resources;
  QApplication::setApplicationName(QStringLiteral("Vrax_Tools"));
  return RUN_ALL_TESTS();
}
