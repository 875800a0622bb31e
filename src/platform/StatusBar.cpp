// A status bar with text panes along the bottom of its parent.
#include "platform/StatusBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "platform/Resources.h"

namespace vrax::platform {

StatusBar::StatusBar(QWidget* parent, int id) : QWidget(parent), m_id(id) {
  setObjectName(QStringLiteral("statusBar"));
  setProperty("controlId", id);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  // The bar follows its parent's size through this filter; without it, Place would run only at
  // construction and on SetIndicators.
  if (parent) parent->installEventFilter(this);
  Place();
}

void StatusBar::SetIndicators(std::span<const int> indicators) {
  // The old panes are deleted first, so pane indices always follow the order of the latest
  // indicator list.
  for (QLabel* pane : m_panes) delete pane;
  m_panes.clear();
  auto* row = static_cast<QHBoxLayout*>(layout());
  for (const int indicator : indicators) {
    auto* pane = new QLabel(this);
    pane->setTextFormat(Qt::PlainText);
    pane->setProperty("indicatorId", indicator);
    // Only indicator 0 gets stretch 1 and takes the leftover width; the other panes stay at their
    // fixed width.
    if (indicator == 0) {
      row->addWidget(pane, 1);
    } else {
      pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      pane->setText(QString::fromUtf8(LoadStringResource(indicator)));
      pane->setMargin(1);
      const int textWidth = pane->fontMetrics().horizontalAdvance(pane->text());
      // The width is the text plus the frame and margin on both sides plus 4 pixels: text 40,
      // frame 1, margin 1 gives 40+2+2+4 = 48.
      pane->setFixedWidth(textWidth + 2 * pane->frameWidth() + 2 * pane->margin() + 4);
      row->addWidget(pane, 0);
    }
    m_panes.push_back(pane);
  }
  Place();
}

void StatusBar::SetPaneText(int pane, const std::string& text) {
  if (QLabel* label = Pane(pane)) label->setText(QString::fromStdString(text));
}

std::string StatusBar::PaneText(int pane) const {
  const QLabel* label = Pane(pane);
  return label ? label->text().toStdString() : std::string();
}

QLabel* StatusBar::Pane(int pane) const {
  // An index outside the panes gives null, so SetPaneText does nothing and PaneText returns "".
  if (pane < 0 || pane >= PaneCount()) return nullptr;
  return m_panes[static_cast<std::size_t>(pane)];
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) Place();
  return QWidget::eventFilter(watched, event);
}

void StatusBar::Place() {
  QWidget* parent = parentWidget();
  if (!parent) return;
  // The bar is one font line plus 9 pixels high, at the parent's bottom edge. raise puts it above
  // any siblings that exist at that moment.
  const int height = fontMetrics().height() + 9;
  setGeometry(0, parent->height() - height, parent->width(), height);
  raise();
}

}  // namespace vrax::platform
