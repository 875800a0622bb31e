// A dialog built from a dialog template: its controls placed in dialog units, looked up by id,
// tab order in template order, an optional menu bar whose commands go to registered handlers.
#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/MenuTemplate.h"

class QMenuBar;
class QPushButton;

namespace vrax::platform {

// One control as built: its template and its widget.
struct BuiltControl {
  const ControlTemplate* tmpl;
  QWidget* widget;
};

// The dialog font: "MS Sans Serif" 8 pt where present, else Liberation Sans, else the system
// sans; the dialog-unit conversion assumes a font of this size.
QFont DialogFont(std::string_view family = "MS Sans Serif", int pointSize = 8);

// Builds the controls of a template as children of parent, in template order (which becomes
// the tab order). Widgets by kind: PushButton QPushButton, OwnerDrawButton PictureButton,
// CheckBox QCheckBox, Edit EditField, ListBox ListBox, ListView ListView, Slider QSlider,
// Label/Icon/Bitmap QLabel, BlackFrame QFrame. Each widget's "controlId" property holds its id.
std::vector<BuiltControl> BuildControls(const DialogTemplate& tmpl, QWidget* parent);

// The template's pixel rectangle of a control.
QRect PixelRect(const ControlTemplate& control);

// Builds a menu bar from a menu template; each action's data() is its command id.
QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent);

class TemplateDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TemplateDialog(const DialogTemplate& tmpl, QWidget* parent = nullptr);
  ~TemplateDialog() override;

  const DialogTemplate& Template() const { return m_tmpl; }
  // The area that holds the template's controls (below the menu bar, if there is one).
  QWidget* ClientArea() const { return m_client; }
  // The control with that id (the first, if several share it), or nullptr.
  QWidget* Control(int id) const;
  template <class T>
  T* ControlAs(int id) const {
    return qobject_cast<T*>(Control(id));
  }
  QPushButton* Button(int id) const;
  const std::vector<BuiltControl>& Controls() const { return m_controls; }

  QMenuBar* MenuBar() const { return m_menuBar; }
  // The menu action of a command id, or nullptr.
  QAction* MenuAction(int commandId) const;
  // Registers the handler of a menu command; commands without one do nothing.
  void OnCommand(int commandId, std::function<void()> handler);
  // Runs a command as if it were chosen; false when it has no handler.
  bool SendCommand(int commandId);

  // Window creation: OnCreate, then the controls, then OnInitDialog. Subclass constructors call
  // it once at their end. False when OnCreate refused (-1); the dialog then does not open.
  bool Create();
  bool IsCreated() const { return m_created; }
  // Runs the dialog modally: -1 when it could not be created, else the result of exec().
  virtual int DoModal();

 protected:
  // Before the controls exist; return -1 to stop the creation.
  virtual int OnCreate() { return 0; }
  // After the controls exist. Returns true to put the focus on the first tab stop.
  virtual bool OnInitDialog() { return true; }
  // Attaches a menu bar built from the template above the client area.
  void AttachMenu(const MenuTemplate& menu);
  // Button 1 accepts and button 2 rejects: the standard actions of simple boxes.
  void UseStandardOkCancel();

  void showEvent(QShowEvent* event) override;

 private:
  void FitToTemplate();

  const DialogTemplate& m_tmpl;
  QWidget* m_client = nullptr;
  QMenuBar* m_menuBar = nullptr;
  std::vector<BuiltControl> m_controls;
  std::map<int, std::function<void()>> m_commands;
  bool m_created = false;
  bool m_createFailed = false;
  bool m_focusFirst = true;
  bool m_shownOnce = false;
};

}  // namespace vrax::platform
