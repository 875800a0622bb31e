// The real Vrax_Tools from start to end: its main dialog comes up as the one modal window with
// the focus on "OK", Escape ends the dialog, and the process ends by itself, cleanly. A sanitizer
// build checks the way out as well: nothing of Qt may be left to destroy after the QApplication.
#include <QProcess>
#include <QProcessEnvironment>

#include <string>

#include <gtest/gtest.h>

namespace vrax {
namespace {

TEST(Process, ShowsTheMainDialogAndEndsCleanlyOnEscape) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VRAX_ESCAPE_HOOK));
  // The preloaded hook comes before the sanitizer's runtime in the list of libraries; it
  // replaces no function of that runtime, so the order does not matter here.
  QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
  env.insert(QStringLiteral("ASAN_OPTIONS"),
             asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
  QProcess tool;
  tool.setProcessEnvironment(env);
  tool.start(QStringLiteral(VRAX_TOOL), {});
  ASSERT_TRUE(tool.waitForStarted(10000));
  if (!tool.waitForFinished(60000)) {
    tool.kill();
    tool.waitForFinished();
    FAIL() << "Vrax_Tools did not end after Escape";
  }
  const std::string out = tool.readAllStandardOutput().toStdString();
  const std::string err = tool.readAllStandardError().toStdString();
  EXPECT_EQ(out, "escape CpuprlDLG control1\n");  // the focus on "OK"
  EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit) << err;
  EXPECT_EQ(tool.exitCode(), 0) << err;
  // Nothing to say either: no sanitizer report and no warning of Qt's, such as those of a
  // widget or timer destroyed after the application has ended.
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace vrax
