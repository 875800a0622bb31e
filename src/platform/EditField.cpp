// An edit field with a typing limit, a digits-only rule and a focus-loss signal.
#include "platform/EditField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

#include "codes/MessageBox.h"

namespace vrax::platform {
namespace {
bool IsDigitChar(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

constexpr const char* kEndsDialogUnchecked = "endsDialogUnchecked";
}  // namespace

void MarkEndsDialogUnchecked(QWidget* control) {
  if (control) control->setProperty(kEndsDialogUnchecked, true);
}

bool EditField::BreaksDigitsRule(const QString& text) const {
  return m_digitsOnly && !std::all_of(text.begin(), text.end(), IsDigitChar);
}

EditField::EditField(QWidget* parent) : QLineEdit(parent) {}

void EditField::SetLimitText(int maxChars) { m_limit = maxChars < 0 ? 0 : maxChars; }

std::string EditField::Text() const { return text().toStdString(); }

void EditField::SetText(const std::string& value) { setText(QString::fromStdString(value)); }

QString EditField::Admit(const QString& typed, qsizetype kept) const {
  if (m_limit <= 0) return typed;
  const qsizetype room = m_limit - kept;
  return room > 0 ? typed.left(room) : QString();
}

QString EditField::AdmitBroughtIn(QString text, qsizetype kept) const {
  text.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
  return BreaksDigitsRule(text) ? QString() : Admit(text, kept);
}

qsizetype EditField::KeptBesideSelection() const { return text().size() - selectedText().size(); }

void EditField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (LeftByUser(*event)) emit FocusLost();
}

bool EditField::LeftByUser(const QFocusEvent& event) const {
  // A popup menu (the field's own context menu) takes the focus only while it is open.
  if (event.reason() == Qt::PopupFocusReason) return false;
  // A window that is closing has no one left to tell.
  if (window()->isHidden()) return false;
  // A box or a modal dialog that a handler opened over the window took the focus; it comes
  // back when they close. A check that ran now would put its own box on top of theirs.
  if (BoxIsOpen()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != window()) return false;
  // The control now in focus ends the dialog without reading its fields.
  const QWidget* next = QApplication::focusWidget();
  return !(next && next->property(kEndsDialogUnchecked).toBool());
}

void EditField::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Paste) {
    if (!isReadOnly()) PasteAdmitted();
    event->accept();
    return;
  }
  const QString typed = event->text();
  const bool inserts = !typed.isEmpty() && typed.front().isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (inserts && !isReadOnly()) {
    if (BreaksDigitsRule(typed) || Admit(typed, KeptBesideSelection()).size() < typed.size()) {
      QApplication::beep();
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void EditField::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (commit.isEmpty() || isReadOnly()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  if (BreaksDigitsRule(commit) || Admit(commit, KeptBesideSelection()).size() < commit.size()) {
    event->setCommitString(QString());
  }
  QLineEdit::inputMethodEvent(event);
}

void EditField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The standard menu's Paste inserts the clipboard as it is. Its item carries no name to know
  // it by, but only it is wired to the field's paste: that wire is taken for the admitted paste.
  for (QAction* action : menu->actions()) {
    const bool wiredToPaste = disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
                              disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
    if (wiredToPaste) connect(action, &QAction::triggered, this, &EditField::PasteAdmitted);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void EditField::PasteAdmitted() {
  const QString admitted = AdmitBroughtIn(QApplication::clipboard()->text(), KeptBesideSelection());
  if (!admitted.isEmpty()) insert(admitted);
}

// A drop inserts at the drop point and replaces nothing, so the whole text stays beside it.
QString EditField::AdmitDropped(const QDropEvent& event) const {
  return AdmitBroughtIn(event.mimeData()->text(), text().size());
}

// No drop point is shown for text the field would refuse whole.
bool EditField::RefusedWhole(QDropEvent* event) const {
  if (isReadOnly() || !event->mimeData()->hasText() || !AdmitDropped(*event).isEmpty())
    return false;
  event->ignore();
  return true;
}

void EditField::dragEnterEvent(QDragEnterEvent* event) {
  if (!RefusedWhole(event)) QLineEdit::dragEnterEvent(event);
}

void EditField::dragMoveEvent(QDragMoveEvent* event) {
  if (!RefusedWhole(event)) QLineEdit::dragMoveEvent(event);
}

void EditField::dropEvent(QDropEvent* event) {
  if (isReadOnly() || !event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  const QString admitted = AdmitDropped(*event);
  if (admitted.isEmpty()) {
    event->ignore();
    return;
  }
  // The line edit drops what it is given where it is dropped; it is given what is admitted.
  QMimeData admittedData;
  admittedData.setText(admitted);
  QDropEvent admittedDrop(event->position(), event->possibleActions(), &admittedData,
                          event->buttons(), event->modifiers());
  QLineEdit::dropEvent(&admittedDrop);
  if (admittedDrop.isAccepted())
    event->acceptProposedAction();
  else
    event->ignore();
}

}  // namespace vrax::platform
