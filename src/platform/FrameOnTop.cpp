/*
 * Draws a frame's sunken border on a transparent child widget kept above the frame's other
 * children, so a header or scroll bars added later cannot cover it. KeepFrameOnTop makes the
 * overlay for any frame that has a shape. The overlay watches the frame's resizes and added
 * children to take its size again and raise itself, and it lets mouse input pass through to what
 * lies beneath.
 */
#include "platform/FrameOnTop.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QStyleOptionFrame>

namespace vrax::platform {
namespace {

class FrameOnTop : public QWidget {
 public:
  explicit FrameOnTop(QFrame* frame) : QWidget(frame), m_frame(frame) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    frame->installEventFilter(this);
    Follow();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // New children (a header, scroll bars) would otherwise come to lie above it.
    if (watched == m_frame &&
        (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
      Follow();
    // False lets the frame still handle each event it is shown.
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(m_frame);
    option.rect = rect();
    option.lineWidth = m_frame->lineWidth();
    option.midLineWidth = m_frame->midLineWidth();
    option.frameShape = m_frame->frameShape();
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, m_frame);
  }

 private:
  void Follow() {
    setGeometry(m_frame->rect());
    raise();
  }

  QFrame* m_frame;
};

}  // namespace

void KeepFrameOnTop(QFrame* frame) {
  // The overlay is the frame's child, so Qt deletes it with the frame; a NoFrame frame gets none.
  if (frame && frame->frameShape() != QFrame::NoFrame) new FrameOnTop(frame);
}

}  // namespace vrax::platform
