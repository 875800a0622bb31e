// A list box: lines of text, one selected line at most, select-by-prefix, and a selection
// signal that reports only the user's own changes.
#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace vrax::platform {

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);

  int Id() const { return m_id; }
  void SetId(int id) { m_id = id; }

  // Returns the index of the new line.
  int AddString(const std::string& text);
  // index -1 appends; returns the index taken, or -1 past the end.
  int InsertString(int index, const std::string& text);
  // Returns the number of lines left, or -1 for an index outside.
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const;
  std::string GetText(int index) const;    // "" outside
  std::vector<std::string> Lines() const;  // every line, from the top

  int GetCurSel() const;  // -1 without a selection
  // Programmatic: -1 clears; returns the index selected or -1. Not reported.
  int SetCurSel(int index);
  // Selects the first line after startAfter (to the end, then from the top up to startAfter),
  // whose text begins with prefix, letter case ignored; startAfter -1 searches from the top.
  // Returns the line selected, or -1 (the selection is then unchanged). Not reported.
  int SelectString(int startAfter, const std::string& prefix);
  // The same search without selecting.
  int FindString(int startAfter, const std::string& prefix) const;

  // The height of one line in the list's font, and the largest height up to `height` that
  // shows whole lines only (one line at least), frame included.
  int RowHeight() const;
  int WholeRowsHeight(int height) const;

 signals:
  // The user chose a line (mouse or keyboard), also a click on the line already selected;
  // never raised by the calls above.
  void SelChangedByUser();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // One line stays selected once the user has chosen one: Ctrl+click, Ctrl+Space and a click
  // beside the lines never leave the list without a selection.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  int m_id = 0;
  int m_quiet = 0;  // > 0 while the program itself changes the selection
};

}  // namespace vrax::platform
