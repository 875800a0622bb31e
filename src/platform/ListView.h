// A list view in report or icon view: rows with a text, a second-column text and a picture
// from one of two picture lists, in the colours its owner sets. It shows the rows it is given
// and adds none of its own.
#pragma once

#include <QPersistentModelIndex>
#include <QWidget>

#include <string>
#include <vector>

#include "codes/ListRow.h"

class QAbstractItemView;
class QListView;
class QStandardItemModel;
class QTreeView;

namespace vrax::platform {

class PictureList;

enum class ColumnAlign { Left, Center, Right };

// A column as it is added: header text, width in pixels, alignment.
struct ListViewColumn {
  std::string text;
  int width = 0;
  ColumnAlign align = ColumnAlign::Left;
};

class ListView : public QWidget {
  Q_OBJECT
 public:
  enum class Mode { Report, Icon };
  enum class Selection { Single, Multiple };

  ListView(Mode mode, Selection selection, QWidget* parent = nullptr);
  ~ListView() override;

  Mode ViewMode() const { return m_mode; }
  int Id() const { return m_id; }
  void SetId(int id) { m_id = id; }

  // The picture lists are not owned; they must outlive the view. Report view draws the small
  // pictures, icon view the large ones.
  void SetImageLists(const PictureList* large, const PictureList* small);
  void SetBkColor(const QColor& colour);
  void SetTextBkColor(const QColor& colour);
  void SetTextColor(const QColor& colour);
  QColor BkColor() const;
  QColor TextBkColor() const;
  QColor TextColor() const;

  // Appends a column; returns its index.
  int InsertColumn(const ListViewColumn& column);
  int ColumnCount() const;
  ListViewColumn Column(int index) const;

  // Inserts at index (clamped to 0..RowCount()): a text and a picture index (outside the
  // picture list: none), or a whole row with its second column; returns the index it took.
  int InsertRow(int index, const std::string& text, int image);
  int InsertRow(int index, const ListRow& row);
  void SetSubText(int row, const std::string& text);  // column 1
  bool DeleteRow(int row);
  void DeleteAllRows();
  int RowCount() const;
  std::string RowText(int row) const;     // "" outside
  std::string RowSubText(int row) const;  // "" outside
  int RowImage(int row) const;            // -1 outside
  bool RowShowsPicture(int row) const;    // false when the index names no picture

  // The first selected row, or -1; all selected rows in ascending order.
  int SelectedRow() const;
  std::vector<int> SelectedRows() const;
  bool IsSelected(int row) const;
  // The row last pressed with the mouse (-1 before any and once that row is deleted); it moves
  // with insertions above it. A press on empty space, keys and programmatic selection keep it.
  int SelectionMark() const;
  // Programmatic selection: never reported through the click signals.
  void SelectRow(int row, bool selected = true);
  void ClearSelection();

  // For tests and event filters: the inner view, its viewport and a row's rectangle in
  // viewport coordinates (empty outside).
  QAbstractItemView* View() const;
  QWidget* Viewport() const;
  QRect RowRect(int row) const;
  // The row under a viewport point, or -1.
  int RowAt(const QPoint& viewportPos) const;

 signals:
  // Left button released after a press on the view (mouse only): row under the cursor or -1.
  void LeftClicked(int row);
  // Right button released after a press on the view; the press has set the selection as list
  // views do (unselected row: selected alone; selected row: kept; no row: cleared).
  void RightClicked(int row);

 private:
  void ApplyColours();
  void SetRowPicture(int row);
  void MarkRow(int row);
  const PictureList* ShownList() const;

  Mode m_mode;
  int m_id = 0;
  QStandardItemModel* m_model = nullptr;
  QTreeView* m_tree = nullptr;  // report view
  QListView* m_list = nullptr;  // icon view
  const PictureList* m_large = nullptr;
  const PictureList* m_small = nullptr;
  QColor m_bk, m_textBk, m_text;
  std::vector<ListViewColumn> m_columns;
  Qt::MouseButton m_pressed = Qt::NoButton;
  QPersistentModelIndex m_mark;
};

}  // namespace vrax::platform
