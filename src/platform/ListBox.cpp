// A list box with select-by-prefix and a selection signal for the user's changes only.
#include "platform/ListBox.h"

#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

namespace vrax::platform {
namespace {
bool StartsWithNoCase(const QString& text, const QString& prefix) {
  return text.startsWith(prefix, Qt::CaseInsensitive);
}
}  // namespace

// Single selection, no in-place editing and no sorting, so row indexes stay the order lines were
// added in. Every Qt selection change passes through the lambda below, which reports it only while
// m_quiet is 0; each programmatic call raises m_quiet around its own change, so only the user's
// changes are reported.
ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setSortingEnabled(false);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (m_quiet == 0) emit SelChangedByUser();
  });
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  const int before = GetCurSel();
  QListWidget::mousePressEvent(event);
  // A click on the line that is already selected chooses it again: the handlers apply it once
  // more, as they would for a new choice (e.g. the army of a unit loaded back as Neutral).
  if (m_quiet == 0 && before >= 0 && GetCurSel() == before && itemAt(event->pos()) == item(before))
    emit SelChangedByUser();
}

// An invalid index (a click beside the lines) and any command that would deselect or toggle become
// NoUpdate. Once a line is selected, the user cannot leave the list empty.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
  const auto flags = QListWidget::selectionCommand(index, event);
  if (!index.isValid() ||
      flags.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
    return QItemSelectionModel::NoUpdate;
  return flags;
}

// Reserving GetCount() entries means the loop never reallocates.
std::vector<std::string> ListBox::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(GetCount()));
  for (int i = 0; i < GetCount(); ++i) lines.push_back(GetText(i));
  return lines;
}

int ListBox::AddString(const std::string& text) { return InsertString(-1, text); }

// Example with 3 lines: index 3 or any negative index inserts at 3; index 4 returns -1 and inserts
// nothing. m_quiet hides any selection change the insertion causes.
int ListBox::InsertString(int index, const std::string& text) {
  if (index > count()) return -1;
  const int at = index < 0 ? count() : index;
  ++m_quiet;
  insertItem(at, QString::fromStdString(text));
  --m_quiet;
  return at;
}

// takeItem removes the line and hands it back, so it is deleted here. Removing the selected line
// can change the selection, which m_quiet keeps from being reported. The return value is the count
// after removal.
int ListBox::DeleteString(int index) {
  if (index < 0 || index >= count()) return -1;
  ++m_quiet;
  delete takeItem(index);
  --m_quiet;
  return count();
}

void ListBox::ResetContent() {
  ++m_quiet;
  clear();
  --m_quiet;
}

int ListBox::GetCount() const { return count(); }

std::string ListBox::GetText(int index) const {
  const QListWidgetItem* line = item(index);
  return line ? line->text().toStdString() : std::string();
}

// With single selection at most one item is selected, so the first selected item is the selection.
int ListBox::GetCurSel() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

// Any index outside 0..count-1 (-1 included) clears both the selection and the current row. The
// current row is reset with NoUpdate, so that reset does not select anything.
int ListBox::SetCurSel(int index) {
  ++m_quiet;
  int result = -1;
  if (index >= 0 && index < count()) {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    result = index;
  } else {
    clearSelection();
    setCurrentRow(-1, QItemSelectionModel::NoUpdate);
  }
  --m_quiet;
  return result;
}

// The search wraps and looks at every line once, ending with startAfter itself. Example: 5 lines,
// startAfter 3: order 4, 0, 1, 2, 3. A startAfter of -1 or one past the end starts at 0.
int ListBox::FindString(int startAfter, const std::string& prefix) const {
  const int n = count();
  if (n == 0) return -1;
  const QString wanted = QString::fromStdString(prefix);
  const int first = (startAfter < 0 || startAfter >= n) ? 0 : startAfter + 1;
  for (int k = 0; k < n; ++k) {
    const int at = (first + k) % n;
    if (StartsWithNoCase(item(at)->text(), wanted)) return at;
  }
  return -1;
}

// "Xg" gives the text both a tall letter and a descender. The result is at least 1, so
// WholeRowsHeight never divides by zero.
int ListBox::RowHeight() const {
  // What the item delegate asks for a line of text, without needing a line in the list.
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.text = QStringLiteral("Xg");
  return std::max(
      1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
}

// Example: frame width 1, row height 16, height 75: frame 2, rows (75 - 2) / 16 = 4, result 2 + 64
// = 66. A height below one row still gives 1 row.
int ListBox::WholeRowsHeight(int height) const {
  const int frame = 2 * frameWidth();
  const int rows = std::max(1, (height - frame) / RowHeight());
  return frame + rows * RowHeight();
}

int ListBox::SelectString(int startAfter, const std::string& prefix) {
  // FindString does the search; SetCurSel selects under m_quiet, so nothing is reported.
  const int found = FindString(startAfter, prefix);
  if (found >= 0) SetCurSel(found);
  return found;
}

}  // namespace vrax::platform
