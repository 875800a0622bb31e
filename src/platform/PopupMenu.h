// A popup menu built from plain items, tracked at the cursor; it returns the picked command id.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace vrax::platform {

class PopupMenu {
 public:
  void AppendItem(int commandId, const std::string& text, bool grayed = false);

  // Opens at the cursor position over owner and waits until it closes. Returns the id of the
  // picked item, or 0 when it closed without a pick. The pick is not sent anywhere else.
  int TrackAtCursor(QWidget* owner) const;

 private:
  struct Item {
    int id;
    std::string text;
    bool grayed;
  };
  std::vector<Item> m_items;
};

}  // namespace vrax::platform
