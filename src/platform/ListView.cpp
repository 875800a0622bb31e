// A list view in report or icon view over a two-column item model.
#include "platform/ListView.h"

#include <QHeaderView>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "platform/FrameOnTop.h"
#include "platform/PictureList.h"

namespace vrax::platform {
namespace {

// The picture index is stored on each row's column-0 item, apart from the pixmap in
// DecorationRole. SetRowPicture can therefore resolve the index again whenever the picture lists
// change.
constexpr int kImageRole = Qt::UserRole + 1;

// Left and right alignment are also centred vertically; Center covers both directions.
Qt::Alignment AlignmentOf(ColumnAlign align) {
  switch (align) {
    case ColumnAlign::Center:
      return Qt::AlignCenter;
    case ColumnAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlign::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// The inner views report mouse clicks to the list view after they have set the selection, so
// that a click handler reads the selection the click left.
template <class Base>
class ClickView : public Base {
 public:
  using Handler = std::function<void(QMouseEvent*, bool press)>;
  explicit ClickView(Handler rightButton, Handler leftButton)
      : m_right(std::move(rightButton)), m_left(std::move(leftButton)) {}

 protected:
  // A right press never reaches the base view, so Qt neither selects nor moves the current index.
  // The right handler applies list-view selection itself. A left press goes to the base first, so
  // the handler sees the selection the press made.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::RightButton) {
      m_right(event, true);
      event->accept();
      return;
    }
    Base::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
      m_leftDown = true;
      m_left(event, true);
    }
  }
  // The left handler runs on release only after a left press on this view. A release that follows
  // a press begun elsewhere emits nothing.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::RightButton) {
      m_right(event, false);
      event->accept();
      return;
    }
    Base::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_leftDown) {
      m_leftDown = false;
      m_left(event, false);
    }
  }
  // The context menu event is swallowed. A right click reaches the owner only through the
  // RightClicked signal sent on release.
  void contextMenuEvent(QContextMenuEvent* event) override { event->accept(); }

 private:
  Handler m_right, m_left;
  bool m_leftDown = false;
};

}  // namespace

ListView::ListView(Mode mode, Selection selection, QWidget* parent)
    : QWidget(parent), m_mode(mode), m_bk(Qt::white), m_textBk(Qt::white), m_text(Qt::black) {
  // The model starts with two columns, so every row has a column-1 item for SetSubText even before
  // any InsertColumn.
  m_model = new QStandardItemModel(0, 2, this);
  const auto right = [this](QMouseEvent* event, bool press) {
    // An item view's mouse handlers get positions in viewport coordinates, which is what RowAt
    // expects.
    const int row = RowAt(event->position().toPoint());
    if (press) {
      m_pressed = Qt::RightButton;
      MarkRow(row);
      // A press on an unselected row selects it alone; on a selected row the selection stays;
      // on no row nothing stays selected.
      if (row < 0) {
        ClearSelection();
      } else if (!IsSelected(row)) {
        View()->selectionModel()->setCurrentIndex(
            m_model->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      }
    } else if (m_pressed == Qt::RightButton) {
      // m_pressed limits the signal to a release that follows a right press on this view, and only
      // once per press.
      m_pressed = Qt::NoButton;
      emit RightClicked(row);
    }
  };
  const auto left = [this](QMouseEvent* event, bool press) {
    // The press only marks the row. The release reports the row under the cursor at release time,
    // which may differ from the pressed row or be -1.
    const int row = RowAt(event->position().toPoint());
    if (press)
      MarkRow(row);
    else
      emit LeftClicked(row);
  };
  QAbstractItemView* view = nullptr;
  if (mode == Mode::Report) {
    // In report view the tree view acts as a flat table: no root decoration or expanding, and the
    // header is fixed.
    m_tree = new ClickView<QTreeView>(right, left);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setSortingEnabled(false);
    m_tree->header()->setSectionsClickable(false);
    m_tree->header()->setSectionsMovable(false);
    m_tree->header()->setStretchLastSection(false);
    m_tree->setIconSize(QSize(16, 16));
    m_tree->setModel(m_model);
    view = m_tree;
  } else {
    m_list = new ClickView<QListView>(right, left);
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setWrapping(true);
    m_list->setIconSize(QSize(32, 32));
    m_list->setSpacing(2);
    m_list->setModel(m_model);
    m_list->setModelColumn(0);
    view = m_list;
  }
  // These settings apply to whichever inner view was built, since View() returns the one that
  // exists.
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setDragEnabled(false);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(selection == Selection::Single ? QAbstractItemView::SingleSelection
                                                        : QAbstractItemView::ExtendedSelection);
  view->setFrameShape(QFrame::StyledPanel);
  // Focus given to the ListView goes to the inner view.
  setFocusProxy(view);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  KeepFrameOnTop(view);
  // ApplyColours goes through View(), so it must run after the inner view exists.
  ApplyColours();
}

ListView::~ListView() = default;

QAbstractItemView* ListView::View() const {
  // The constructor sets exactly one of m_tree and m_list.
  return m_tree ? static_cast<QAbstractItemView*>(m_tree) : m_list;
}

QWidget* ListView::Viewport() const { return View()->viewport(); }

void ListView::SetImageLists(const PictureList* large, const PictureList* small) {
  m_large = large;
  m_small = small;
  // Every row's picture is resolved again from its stored index. A null list clears the pictures
  // but keeps the indexes.
  for (int r = 0; r < RowCount(); ++r) SetRowPicture(r);
}

const PictureList* ListView::ShownList() const { return m_mode == Mode::Icon ? m_large : m_small; }

void ListView::SetBkColor(const QColor& colour) {
  m_bk = colour;
  ApplyColours();
}
void ListView::SetTextBkColor(const QColor& colour) {
  m_textBk = colour;
  ApplyColours();
}
void ListView::SetTextColor(const QColor& colour) {
  m_text = colour;
  ApplyColours();
}
QColor ListView::BkColor() const { return m_bk; }
QColor ListView::TextBkColor() const { return m_textBk; }
QColor ListView::TextColor() const { return m_text; }

// All three colour groups get the same colours, so the list looks the same when its window is
// inactive or disabled. The viewport gets the palette too, because it paints the background.
void ListView::ApplyColours() {
  QAbstractItemView* view = View();
  QPalette palette = view->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, m_bk);
    palette.setColor(group, QPalette::AlternateBase, m_textBk);
    palette.setColor(group, QPalette::Text, m_text);
  }
  view->setPalette(palette);
  view->viewport()->setPalette(palette);
  // The header keeps the window's own colours, as a list view's header does.
  if (m_tree) m_tree->header()->setPalette(this->palette());
}

// Columns are always appended. The model already has two columns, so the first two calls only set
// header data; from the third on, the model grows. Example: after two columns, index 2 raises the
// column count to 3. Existing rows have no item in a newly grown column, so the loop skips them.
int ListView::InsertColumn(const ListViewColumn& column) {
  const int index = static_cast<int>(m_columns.size());
  m_columns.push_back(column);
  if (m_model->columnCount() < index + 1) m_model->setColumnCount(index + 1);
  m_model->setHeaderData(index, Qt::Horizontal, QString::fromStdString(column.text));
  m_model->setHeaderData(index, Qt::Horizontal, QVariant::fromValue(AlignmentOf(column.align)),
                         Qt::TextAlignmentRole);
  if (m_tree) m_tree->setColumnWidth(index, column.width);
  for (int r = 0; r < RowCount(); ++r)
    if (QStandardItem* item = m_model->item(r, index))
      item->setTextAlignment(AlignmentOf(column.align));
  return index;
}

int ListView::ColumnCount() const { return static_cast<int>(m_columns.size()); }

ListViewColumn ListView::Column(int index) const {
  // An index outside the list returns a default column: empty text, width 0, left aligned.
  if (index < 0 || index >= ColumnCount()) return {};
  return m_columns[static_cast<std::size_t>(index)];
}

int ListView::InsertRow(int index, const std::string& text, int image) {
  // Example with 3 rows: index 10 inserts at 3, -1 at 0. One item is made per model column, not
  // per declared column, so column 1 exists even with no columns declared. Alignment is applied
  // only to declared columns.
  const int at = std::clamp(index, 0, RowCount());
  QList<QStandardItem*> items;
  for (int c = 0; c < m_model->columnCount(); ++c) {
    auto* item = new QStandardItem(c == 0 ? QString::fromStdString(text) : QString());
    item->setEditable(false);
    if (c < ColumnCount()) item->setTextAlignment(AlignmentOf(m_columns[std::size_t(c)].align));
    items << item;
  }
  items.front()->setData(image, kImageRole);
  m_model->insertRow(at, items);
  SetRowPicture(at);
  return at;
}

int ListView::InsertRow(int index, const ListRow& row) {
  const int at = InsertRow(index, row.text, row.image);
  // The row's second-column text goes into model column 1, which InsertRow has just created.
  SetSubText(at, row.xy);
  return at;
}

// When there is no list, or the index is outside it, the decoration is cleared. The stored index
// stays, so a later SetImageLists can show the picture.
void ListView::SetRowPicture(int row) {
  QStandardItem* item = m_model->item(row, 0);
  if (!item) return;
  const PictureList* list = ShownList();
  const int image = item->data(kImageRole).toInt();
  if (list && list->Contains(image))
    item->setData(list->At(image), Qt::DecorationRole);
  else
    item->setData(QVariant(), Qt::DecorationRole);
}

void ListView::SetSubText(int row, const std::string& text) {
  if (row < 0 || row >= RowCount()) return;
  if (QStandardItem* item = m_model->item(row, 1)) item->setText(QString::fromStdString(text));
}

// If the deleted row was the mark, m_mark becomes invalid and SelectionMark returns -1.
bool ListView::DeleteRow(int row) {
  if (row < 0 || row >= RowCount()) return false;
  m_model->removeRow(row);
  return true;
}

void ListView::DeleteAllRows() { m_model->removeRows(0, m_model->rowCount()); }

int ListView::RowCount() const { return m_model->rowCount(); }

std::string ListView::RowText(int row) const {
  const QStandardItem* item = m_model->item(row, 0);
  return item ? item->text().toStdString() : std::string();
}

std::string ListView::RowSubText(int row) const {
  const QStandardItem* item = m_model->item(row, 1);
  return item ? item->text().toStdString() : std::string();
}

int ListView::RowImage(int row) const {
  const QStandardItem* item = m_model->item(row, 0);
  return item ? item->data(kImageRole).toInt() : -1;
}

bool ListView::RowShowsPicture(int row) const {
  const QStandardItem* item = m_model->item(row, 0);
  return item && !item->data(Qt::DecorationRole).isNull();
}

int ListView::SelectedRow() const {
  const std::vector<int> rows = SelectedRows();
  return rows.empty() ? -1 : rows.front();
}

// Rows are scanned from the top, so the result is ascending. Selection is by whole rows, so column
// 0 stands for the row.
std::vector<int> ListView::SelectedRows() const {
  std::vector<int> rows;
  const QItemSelectionModel* selection = View()->selectionModel();
  for (int r = 0; r < RowCount(); ++r)
    if (selection->isSelected(m_model->index(r, 0))) rows.push_back(r);
  return rows;
}

// m_mark is a persistent index, so it follows rows shifted by insertions and deletions.
int ListView::SelectionMark() const { return m_mark.isValid() ? m_mark.row() : -1; }

void ListView::MarkRow(int row) {
  // Not the view's current index: focus and arrow keys move that one, and a click beside the
  // items must not pick up what the keyboard left there.
  if (row >= 0) m_mark = QPersistentModelIndex(m_model->index(row, 0));
}

bool ListView::IsSelected(int row) const {
  return row >= 0 && row < RowCount() &&
         View()->selectionModel()->isSelected(m_model->index(row, 0));
}

// The selection model does not enforce single selection on its own. In single mode, selecting uses
// ClearAndSelect so only one row stays selected, and the current index moves with it. In multiple
// mode, select and deselect affect only this row.
void ListView::SelectRow(int row, bool selected) {
  if (row < 0 || row >= RowCount()) return;
  QItemSelectionModel* selection = View()->selectionModel();
  const QModelIndex index = m_model->index(row, 0);
  if (selected && View()->selectionMode() == QAbstractItemView::SingleSelection)
    selection->setCurrentIndex(index,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  else
    selection->select(index,
                      (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                          QItemSelectionModel::Rows);
}

// Only the selection is cleared; the current index and the mark stay.
void ListView::ClearSelection() { View()->selectionModel()->clearSelection(); }

QRect ListView::RowRect(int row) const {
  if (row < 0 || row >= RowCount()) return {};
  return View()->visualRect(m_model->index(row, 0));
}

// A point over no item gives an invalid index, which is reported as -1.
int ListView::RowAt(const QPoint& viewportPos) const {
  const QModelIndex index = View()->indexAt(viewportPos);
  return index.isValid() ? index.row() : -1;
}

}  // namespace vrax::platform
