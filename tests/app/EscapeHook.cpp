// Preloaded into Vrax_Tools by the process test: a user who waits for the first frame of the
// modal dialog and presses Escape on whatever has the focus. It prints "escape <dialog>
// <focus widget>" (their object names) first, so the test knows what was on the screen.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class PressEscape : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (m_pressed || event->type() != QEvent::Paint) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || window != QApplication::activeModalWidget()) return false;
    m_pressed = true;
    // After the paint, as a user sees the frame before pressing a key.
    QTimer::singleShot(0, window, [window] {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
      std::printf("escape %s %s\n", qPrintable(window->objectName()),
                  qPrintable(target->objectName()));
      std::fflush(stdout);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &release);
    });
    return false;
  }

 private:
  bool m_pressed = false;
};

void Install() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new PressEscape(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
