// Loaded into a program with LD_PRELOAD by the start-up benchmark. Writes "painted" to stdout
// once the program's first window has painted its first frame (the window and the children in
// it, which Qt paints in the same pass), then "idle <peak RSS KiB>" once the event loop is first
// idle after that frame (whatever the program does right after its first frame, before it can
// take input, lies between the two), and ends the process. The program itself is not changed,
// so what is measured is its own start.
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "Idle.h"

namespace {

class FirstFrame : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_seen) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isWindow()) {
        m_seen = true;
        // The children are painted after their window in the same pass: the frame is whole
        // when the event loop turns again.
        QTimer::singleShot(0, [] {
          std::printf("painted\n");
          std::fflush(stdout);
          vrax::bench::WhenIdle([] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("idle %ld\n", usage.ru_maxrss);
            std::fflush(stdout);
            _exit(0);
          });
        });
      }
    }
    return false;
  }

 private:
  bool m_seen = false;
};

void Install() { QCoreApplication::instance()->installEventFilter(new FirstFrame); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
