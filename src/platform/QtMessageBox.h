// The message-box presenter of the running tool: a real QMessageBox.
#pragma once

#include <QString>

#include "codes/MessageBox.h"

class QMessageBox;
class QWidget;

namespace vrax::platform {

// Builds (does not show) the QMessageBox for a box: caption, text, icon, buttons, owner; boxes
// stay on top of the tool's other windows.
QMessageBox* BuildMessageBox(const MessageBoxSpec& box);

// Shows boxes as application-modal QMessageBoxes that stay on top.
class QtBoxPresenter final : public BoxPresenter {
 public:
  BoxAnswer Present(const MessageBoxSpec& box) override;
};

// Core texts are UTF-8.
inline QString FromCore(const std::string& text) { return QString::fromStdString(text); }

// The owner handle the core passes around for a widget, and back.
inline OwnerWindow OwnerOf(QWidget* widget) { return widget; }
inline QWidget* WidgetOf(OwnerWindow owner) { return static_cast<QWidget*>(owner); }

}  // namespace vrax::platform
