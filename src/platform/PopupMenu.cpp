// A popup menu tracked at the cursor.
#include "platform/PopupMenu.h"

#include <QCursor>
#include <QMenu>

namespace vrax::platform {

void PopupMenu::AppendItem(int commandId, const std::string& text, bool grayed) {
  m_items.push_back({commandId, text, grayed});
}

int PopupMenu::TrackAtCursor(QWidget* owner) const {
  const QPoint at = QCursor::pos();  // where the click was, before anything moves
  QMenu menu(owner);
  for (const Item& item : m_items) {
    QAction* action = menu.addAction(QString::fromStdString(item.text));
    action->setData(item.id);
    action->setEnabled(!item.grayed);
  }
  const QAction* picked = menu.exec(at);
  return picked ? picked->data().toInt() : 0;
}

}  // namespace vrax::platform
