// Helpers of the GUI tests: a box recorder that answers from a script, and a way to act on a
// modal dialog or popup once it is up.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codes/MessageBox.h"
#include "platform/FileDialogs.h"
#include "platform/QtMessageBox.h"

namespace vrax::test {

// Records every box and answers from a script (default: the first button). Installs itself
// for its lifetime.
class RecordingPresenter : public BoxPresenter {
 public:
  RecordingPresenter() : previous_(SetBoxPresenter(this)) {}
  ~RecordingPresenter() override { SetBoxPresenter(previous_); }
  RecordingPresenter(const RecordingPresenter&) = delete;
  RecordingPresenter& operator=(const RecordingPresenter&) = delete;

  BoxAnswer Present(const MessageBoxSpec& box) override {
    boxes.push_back(box);
    if (onBox) onBox(box);
    if (!answers.empty()) {
      const BoxAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    return box.buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
  }

  std::vector<MessageBoxSpec> boxes;
  std::deque<BoxAnswer> answers;
  std::function<void(const MessageBoxSpec&)> onBox;  // runs while the box "is open"

 private:
  BoxPresenter* previous_;
};

// Shows every box as the running tool does, a real QMessageBox that takes the focus, and
// answers it with a mouse click once it is the active window: No to a question, else OK.
// Records what each box showed, in order. Installs itself for its lifetime.
class RealBoxes {
 public:
  struct Seen {
    std::string caption;
    std::string text;
    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& box, std::ostream* os) {
      *os << '"' << box.caption << "\": \"" << box.text << '"';
    }
  };

  RealBoxes() : previous_(SetBoxPresenter(&presenter_)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerTheBoxUp(); });
    timer_.start();
  }
  ~RealBoxes() { SetBoxPresenter(previous_); }
  RealBoxes(const RealBoxes&) = delete;
  RealBoxes& operator=(const RealBoxes&) = delete;

  std::vector<Seen> seen;
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const Seen& box : seen) captions.push_back(box.caption);
    return captions;
  }

 private:
  void AnswerTheBoxUp() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      waiting_.invalidate();
      return;
    }
    if (!waiting_.isValid()) waiting_.start();
    if (QApplication::activeWindow() == box && QApplication::focusWidget()) {
      waiting_.invalidate();
      seen.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
      QAbstractButton* answer = box->button(QMessageBox::No);
      if (!answer) answer = box->button(QMessageBox::Ok);
      QTest::mouseClick(answer, Qt::LeftButton);
      return;
    }
    if (waiting_.elapsed() > 5000) {
      ADD_FAILURE() << "a box never took the focus: " << box->windowTitle().toStdString();
      box->reject();
    }
  }

  platform::QtBoxPresenter presenter_;
  BoxPresenter* previous_;
  QTimer timer_;
  QElapsedTimer waiting_;
};

// Runs act(w) once a modal widget of type T is active and has the focus; fails the test and
// closes whatever is left after ms.
template <class T>
void WhenModal(std::function<void(T*)> act, int ms = 5000) {
  auto* timer = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [=] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (w && QApplication::activeWindow() == w && QApplication::focusWidget()) {
      timer->stop();
      timer->deleteLater();
      delete clock;
      act(w);
      return;
    }
    if (clock->elapsed() > ms) {
      timer->stop();
      timer->deleteLater();
      delete clock;
      ADD_FAILURE() << "no modal dialog appeared";
      while (auto* m = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(m))
          d->reject();
        else
          m->close();
      }
    }
  });
  timer->start();
}

// Answers the next file dialog in place of the real one, for tests that are about what follows
// the choice rather than the dialog: path chosen as given, or "" for Cancel. Every dialog after
// that one is the real dialog again. The spec the dialog was asked with goes to *asked.
inline void AnswerNextFileDialog(std::string path, platform::FileDialogSpec* asked = nullptr) {
  platform::SetFileDialogStandIn(
      [path, asked](QWidget*, const platform::FileDialogSpec& spec,
                    platform::FileDialogMode) -> std::optional<std::string> {
        platform::SetFileDialogStandIn({});
        if (asked) *asked = spec;
        if (path.empty()) return std::nullopt;
        return path;
      });
}

// Offscreen makes a popup the active window a moment after it opens. A popup closed before
// that leaves no window active when the activation comes, as no desktop does: the field it was
// opened from then reports losing the focus. Tests that are about the focus wait for it.
inline void LetThePopupSettle(QMenu* menu) {
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == menu->windowHandle(); }, 2000))
      << "the popup never became the active window";
}

// Runs act(menu) once a popup menu is up; fails and closes it after ms.
inline void WhenPopup(std::function<void(QMenu*)> act, int ms = 5000) {
  auto* timer = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [=] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      timer->stop();
      timer->deleteLater();
      delete clock;
      act(menu);
      return;
    }
    if (clock->elapsed() > ms) {
      timer->stop();
      timer->deleteLater();
      delete clock;
      ADD_FAILURE() << "no popup menu appeared";
    }
  });
  timer->start();
}

}  // namespace vrax::test
