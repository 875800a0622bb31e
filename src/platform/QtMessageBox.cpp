/*
 * Turns a MessageBoxSpec into a QMessageBox and runs it. BuildMessageBox only configures the box
 * and hands it to the caller unshown. Present builds it, blocks in exec until it closes, deletes
 * it, and maps the pressed standard button to a BoxAnswer.
 */
#include "platform/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vrax::platform {

QMessageBox* BuildMessageBox(const MessageBoxSpec& box) {
  QWidget* owner = WidgetOf(box.owner);
  auto* mb = new QMessageBox(owner);
  // An empty caption falls back to the application's name.
  mb->setWindowTitle(box.caption.empty() ? QCoreApplication::applicationName()
                                         : FromCore(box.caption));
  mb->setText(FromCore(box.text));
  mb->setTextFormat(Qt::PlainText);
  switch (box.icon) {
    case BoxIcon::None:
      mb->setIcon(QMessageBox::NoIcon);
      break;
    case BoxIcon::Stop:
      mb->setIcon(QMessageBox::Critical);
      break;
    case BoxIcon::Exclamation:
      mb->setIcon(QMessageBox::Warning);
      break;
    case BoxIcon::Question:
      mb->setIcon(QMessageBox::Question);
      break;
    case BoxIcon::Information:
      mb->setIcon(QMessageBox::Information);
      break;
  }
  if (box.buttons == BoxButtons::YesNo) {
    mb->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    mb->setDefaultButton(QMessageBox::Yes);
  } else {
    mb->setStandardButtons(QMessageBox::Ok);
  }
  mb->setWindowModality(Qt::ApplicationModal);
  // A box with no owner widget is also kept on top, so it does not open behind the tool's windows.
  if (box.systemModal || !owner) mb->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  return mb;
}

BoxAnswer QtBoxPresenter::Present(const MessageBoxSpec& box) {
  QMessageBox* mb = BuildMessageBox(box);
  const int pressed = mb->exec();
  // The box was created with new and is deleted as soon as exec returns, so it does not pile up
  // under its owner.
  delete mb;
  if (box.buttons == BoxButtons::YesNo)
    return pressed == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
  return BoxAnswer::Ok;
}

}  // namespace vrax::platform
