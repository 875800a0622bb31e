// A one-line edit field with a typing limit, an optional digits-only rule and a signal for the
// loss of the keyboard focus.
#pragma once

#include <QLineEdit>

#include <string>

namespace vrax::platform {

// Marks a control that ends its dialog at once, fields unread (a Cancel button): the focus
// moving to it is no leaving of a field, so no field's check stands in its way.
void MarkEndsDialogUnchecked(QWidget* control);

// The limit and the digits rule hold for what the user types, pastes or drops; the program may
// set any text (a longer text stays whole, as the user may only shorten it).
class EditField : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditField(QWidget* parent = nullptr);

  int Id() const { return m_id; }
  void SetId(int id) { m_id = id; }

  void SetLimitText(int maxChars);  // 0: no limit
  void SetDigitsOnly(bool on) { m_digitsOnly = on; }
  bool DigitsOnly() const { return m_digitsOnly; }

  std::string Text() const;
  void SetText(const std::string& text);

 signals:
  // The user left the field: the keyboard focus went to another control of its window, or to
  // another application. Not raised for a popup menu, a box or a modal dialog opened over the
  // field, a control that ends the dialog unchecked, or a window that is closing.
  void FocusLost();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // What may be inserted of typed text while kept characters of the field stay; "" when
  // nothing may.
  QString Admit(const QString& typed, qsizetype kept) const;
  // The same for text brought in whole from elsewhere, pasted or dropped: without its line
  // breaks, refused when it breaks the digits rule, and cut to the room the limit leaves.
  QString AdmitBroughtIn(QString text, qsizetype kept) const;
  QString AdmitDropped(const QDropEvent& event) const;
  // Ignores a drag whose text the field would refuse whole; true when it did.
  bool RefusedWhole(QDropEvent* event) const;
  // What stays of the text when the selection is replaced.
  qsizetype KeptBesideSelection() const;
  // A digits-only field takes no text with anything but digits in it.
  bool BreaksDigitsRule(const QString& text) const;
  void PasteAdmitted();
  // Whether a loss of the focus is the user leaving the field.
  bool LeftByUser(const QFocusEvent& event) const;

  int m_id = 0;
  int m_limit = 0;
  bool m_digitsOnly = false;
};

}  // namespace vrax::platform
