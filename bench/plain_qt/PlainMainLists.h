// The main dialog's list work written with Qt alone, as the reference of the "=Select=>" and
// "Move All" benchmarks: a window of the main dialog's size and font with the "=Select=>"
// button, the unit-line list, the Output list and the loaded-units list at the tool's places,
// with the tool's columns, colours and picture size. Its button inserts the composed line and
// row at the top of both lists; a right click on the loaded-units list opens a menu whose
// "Move All" appends every loaded row and line.
#pragma once

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QString>

#include <vector>

class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vrax::bench::plain {

// Read off the tool's main dialog and passed as plain numbers: places in window pixels.
struct MainListsPlan {
  QSize window;
  QFont font;
  QRect select, lines, output, loaded;
  int unitColumn = 0, xyColumn = 0;
};

// One unit as a list row and a unit line; its picture by unit kind and army (see
// PlainPictures.h).
struct PlainUnit {
  QString text, xy, line;
  int unit = 0, army = 0;
};

class PlainMainLists : public QDialog {
 public:
  explicit PlainMainLists(const MainListsPlan& plan);

  // What the button adds; its picture is drawn at the first press that needs it.
  void SetComposed(const PlainUnit& unit);
  // The loaded-units list's rows, pictures drawn.
  void ShowLoaded(const std::vector<PlainUnit>& units);
  // Back to the start: both lists without entries, the Output list with its "Empty" row.
  void Reset();

  QPushButton* SelectButton() const { return m_select; }
  QListWidget* Lines() const { return m_lines; }
  QTreeWidget* Output() const { return m_output; }
  QTreeWidget* Loaded() const { return m_loaded; }

 private:
  void OnSelect();
  void OnLoadedRightClick();
  QTreeWidgetItem* Row(const QString& text, const QString& xy, const QIcon& icon) const;

  QPushButton* m_select;
  QListWidget* m_lines;
  QTreeWidget* m_output;
  QTreeWidget* m_loaded;
  PlainUnit m_composed;
  QIcon m_composedIcon;
  QIcon m_placeholder;
  std::vector<QString> m_loadedLines;
};

}  // namespace vrax::bench::plain
