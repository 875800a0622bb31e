// A status bar along the bottom of a window, with panes of text from left to right.
#pragma once

#include <QWidget>

#include <span>
#include <string>
#include <vector>

class QLabel;

namespace vrax::platform {

inline constexpr int kStatusBarId = 0xE801;

class StatusBar : public QWidget {
  Q_OBJECT
 public:
  // Places itself along the bottom edge of parent, across its width, and follows its size.
  explicit StatusBar(QWidget* parent, int id = kStatusBarId);

  int Id() const { return m_id; }
  // One pane per indicator: 0 is a plain pane that takes the room left (no border); any other
  // id shows that string of the string table, as wide as its text.
  void SetIndicators(std::span<const int> indicators);
  void SetPaneText(int pane, const std::string& text);
  std::string PaneText(int pane) const;
  int PaneCount() const { return static_cast<int>(m_panes.size()); }
  QLabel* Pane(int pane) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  int m_id;
  std::vector<QLabel*> m_panes;
};

}  // namespace vrax::platform
