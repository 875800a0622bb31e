// The towers-gun dialog written with Qt alone, as the reference of its benchmark: the same 22
// controls at the same places in the same font, the gun list with its four pictures, the
// fortress and the two flags, and the four arrow buttons with their four pictures each. It
// draws every picture while it is built, as the tool does at a first opening.
#pragma once

#include <QDialog>

#include <vector>

class QListWidget;

namespace vrax::bench::plain {

class PlainTowersDialog : public QDialog {
 public:
  PlainTowersDialog();

  // The controls in the order of the tool's template, and the gun list.
  const std::vector<QWidget*>& Controls() const { return m_controls; }
  QListWidget* Guns() const { return m_guns; }

 private:
  std::vector<QWidget*> m_controls;
  QListWidget* m_guns = nullptr;
};

}  // namespace vrax::bench::plain
