// The plain-Qt lists of the main dialog: a list widget for the unit lines, tree widgets for
// the Output list and the loaded units, a button, a context menu.
#include "PlainMainLists.h"

#include <QCursor>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "PlainPictures.h"

namespace vrax::bench::plain {
namespace {

// The placeholder row's text: OnSelect and OnLoadedRightClick treat a top Output row whose first
// column reads this as the placeholder and remove it.
const QString kEmpty = QStringLiteral("Empty");

// Builds the Output and loaded-units trees the same way, apart from the selection mode: single for
// Output, extended for the loaded units.
QTreeWidget* UnitTree(const MainListsPlan& plan, const QRect& place,
                      QAbstractItemView::SelectionMode selection, QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setGeometry(place);
  tree->setColumnCount(2);
  tree->setHeaderLabels({QStringLiteral("Unit"), QStringLiteral("X,Y")});
  tree->headerItem()->setTextAlignment(0, Qt::AlignCenter);
  tree->headerItem()->setTextAlignment(1, Qt::AlignCenter);
  tree->setRootIsDecorated(false);
  tree->setItemsExpandable(false);
  tree->setUniformRowHeights(true);
  tree->header()->setSectionsClickable(false);
  tree->header()->setSectionsMovable(false);
  // Without stretching, the X,Y column keeps plan.xyColumn instead of filling the remaining width.
  tree->header()->setStretchLastSection(false);
  tree->setColumnWidth(0, plan.unitColumn);
  tree->setColumnWidth(1, plan.xyColumn);
  // 16 x 16 matches the small pictures from UnitPicture(..., false) and PlaceholderPicture(false),
  // so they are shown unscaled.
  tree->setIconSize(QSize(16, 16));
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree->setSelectionMode(selection);
  tree->setFocusPolicy(Qt::ClickFocus);
  // Yellow on black, the header in the window's own colours.
  QPalette colours = tree->palette();
  colours.setColor(QPalette::Base, Qt::black);
  colours.setColor(QPalette::AlternateBase, Qt::black);
  colours.setColor(QPalette::Text, QColor(250, 250, 0));
  tree->setPalette(colours);
  // The header takes the parent's palette so it is not drawn black and yellow; parent is
  // dereferenced here and must not be null.
  tree->header()->setPalette(parent->palette());
  return tree;
}

}  // namespace

// Builds the widgets at the plan's places; m_placeholder must be set before Reset, which puts the
// placeholder's icon on the first Output row.
PlainMainLists::PlainMainLists(const MainListsPlan& plan) {
  setWindowTitle(QStringLiteral("CPUPLR  .DAT //Start Group"));
  setFont(plan.font);
  setFixedSize(plan.window);

  m_select = new QPushButton(QStringLiteral("=Select=>"), this);
  m_select->setGeometry(plan.select);
  connect(m_select, &QPushButton::clicked, this, [this] { OnSelect(); });

  m_lines = new QListWidget(this);
  m_lines->setGeometry(plan.lines);
  m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
  m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_lines->setUniformItemSizes(true);
  m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  m_output = UnitTree(plan, plan.output, QAbstractItemView::SingleSelection, this);
  m_loaded = UnitTree(plan, plan.loaded, QAbstractItemView::ExtendedSelection, this);
  // The right button's release opens the menu, over the row its press selected.
  struct RightClicks : QObject {
    PlainMainLists* lists;
    explicit RightClicks(PlainMainLists* owner) : QObject(owner), lists(owner) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::MouseButtonRelease &&
          static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        lists->OnLoadedRightClick();
        return true;
      }
      return false;
    }
  };
  m_loaded->viewport()->installEventFilter(new RightClicks(this));

  // Drawn once here and reused by every Reset.
  m_placeholder = QIcon(PlaceholderPicture(false));
  Reset();
}

// The item is created without a tree; the tree that receives it through add or insert takes
// ownership.
QTreeWidgetItem* PlainMainLists::Row(const QString& text, const QString& xy,
                                     const QIcon& icon) const {
  auto* row = new QTreeWidgetItem({text, xy});
  row->setIcon(0, icon);
  row->setTextAlignment(0, Qt::AlignCenter);
  row->setTextAlignment(1, Qt::AlignCenter);
  return row;
}

// Only the lines and Output are emptied; the loaded-units tree and m_loadedLines keep their
// contents.
void PlainMainLists::Reset() {
  m_lines->clear();
  m_output->clear();
  m_output->addTopLevelItem(Row(kEmpty, QStringLiteral("00 00"), m_placeholder));
}

void PlainMainLists::SetComposed(const PlainUnit& unit) {
  m_composed = unit;
  // A null icon marks the picture as stale, so the next OnSelect draws it for the new unit.
  m_composedIcon = QIcon();
}

void PlainMainLists::ShowLoaded(const std::vector<PlainUnit>& units) {
  m_loaded->clear();
  m_loadedLines.clear();
  for (const PlainUnit& unit : units) {
    m_loaded->addTopLevelItem(
        Row(unit.text, unit.xy, QIcon(UnitPicture(unit.unit, unit.army, false))));
    // m_loadedLines runs parallel to m_loaded's rows: index r in both is the same unit, which
    // OnLoadedRightClick relies on.
    m_loadedLines.push_back(unit.line);
  }
}

void PlainMainLists::OnSelect() {
  if (m_composedIcon.isNull())
    m_composedIcon = QIcon(UnitPicture(m_composed.unit, m_composed.army, false));
  const QTreeWidgetItem* top = m_output->topLevelItem(0);
  // takeTopLevelItem hands the item back to the caller, so it is deleted here.
  if (top && top->text(0) == kEmpty) delete m_output->takeTopLevelItem(0);
  // Both inserts go to index 0, so the newest entry is on top: pressing with A composed and then
  // with B leaves Output reading B, A.
  m_lines->insertItem(0, m_composed.line);
  m_output->insertTopLevelItem(0, Row(m_composed.text, m_composed.xy, m_composedIcon));
}

void PlainMainLists::OnLoadedRightClick() {
  QMenu menu(m_loaded);
  QAction* moveUnit = menu.addAction(QStringLiteral("Move Unit"));
  QAction* moveAll = menu.addAction(QStringLiteral("Move All"));
  moveUnit->setEnabled(!m_loaded->selectedItems().isEmpty());
  // exec blocks until the menu closes and returns the chosen action, or null when it is dismissed;
  // anything but Move All returns here.
  if (menu.exec(QCursor::pos()) != moveAll) return;
  const QTreeWidgetItem* top = m_output->topLevelItem(0);
  if (top && top->text(0) == kEmpty) m_output->clear();
  QList<QTreeWidgetItem*> rows;
  for (int r = 0; r < m_loaded->topLevelItemCount(); ++r) {
    const QTreeWidgetItem* loaded = m_loaded->topLevelItem(r);
    // The rows are copied, text and icon, so the loaded-units tree keeps its rows and no picture
    // is drawn again.
    rows << Row(loaded->text(0), loaded->text(1), loaded->icon(0));
    m_lines->addItem(m_loadedLines[static_cast<std::size_t>(r)]);
  }
  // All copies are appended in one call after the loop.
  m_output->addTopLevelItems(rows);
}

}  // namespace vrax::bench::plain
