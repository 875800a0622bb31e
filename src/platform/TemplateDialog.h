// A dialog built from a dialog template: its controls placed in dialog units, looked up by id,
// tab order in template order, an optional menu bar whose commands go to registered handlers.
#pragma once

#include <QDialog>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/MenuTemplate.h"
#include "platform/Resources.h"

class QMenuBar;
class QPushButton;

namespace vrax::platform {

// One control as built: its template and its widget.
struct BuiltControl {
  const ControlTemplate* tmpl;
  QWidget* widget;
};

// The dialog font: the family asked for where present, else Liberation Sans, else the system
// sans, at the size asked for. Dialog units follow whatever font this gives.
QFont DialogFont(std::string_view family = "MS Sans Serif", int pointSize = 8);

// A font that every template dialog built while this lives takes instead of its template's:
// for a larger dialog font, and for tests that lay the dialogs out in other fonts.
struct DialogFontRequest {
  std::string family;
  int pointSize = 8;
};
class ScopedDialogFont {
 public:
  explicit ScopedDialogFont(DialogFontRequest request);
  ~ScopedDialogFont();
  ScopedDialogFont(const ScopedDialogFont&) = delete;
  ScopedDialogFont& operator=(const ScopedDialogFont&) = delete;

 private:
  std::optional<DialogFontRequest> m_previous;
};

// A font's base units: the rounded average advance of the 52 letters A-Z and a-z, and its
// height in whole pixels.
BaseUnits MeasureBaseUnits(const QFont& font);

// Grows what was planned in pixels at the plan base units 6 x 13 with a dialog's own base
// units, per axis: 1 at the plan font.
struct PlanScale {
  explicit PlanScale(BaseUnits units);
  int X(int px) const { return static_cast<int>(std::lround(px * x)); }
  int Y(int px) const { return static_cast<int>(std::lround(px * y)); }
  QRect Rect(const QRect& plan) const;
  double x, y;
};

// Builds the controls of a template as children of parent, in template order (which becomes
// the tab order), placed with the base units given; pictures are drawn for that device pixel
// ratio. Widgets by kind: PushButton QPushButton, OwnerDrawButton PictureButton,
// CheckBox QCheckBox, Edit EditField, ListBox ListBox, ListView ListView, Slider QSlider,
// Label/Icon/Bitmap QLabel, BlackFrame QFrame. Each widget's "controlId" property holds its id.
// List boxes show whole rows; a one-line label too narrow for its text grows to the right
// into free room, never over a neighbour.
std::vector<BuiltControl> BuildControls(const DialogTemplate& tmpl, QWidget* parent,
                                        BaseUnits units = kPlanBaseUnits,
                                        double devicePixelRatio = 1.0);

// The pixel rectangle of a control with the base units given.
QRect PixelRect(const ControlTemplate& control, BaseUnits units = kPlanBaseUnits);

// Builds a menu bar from a menu template; each action's data() is its command id.
QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent);

class TemplateDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TemplateDialog(const DialogTemplate& tmpl, QWidget* parent = nullptr);
  ~TemplateDialog() override;

  const DialogTemplate& Template() const { return m_tmpl; }
  // The base units of the dialog's font, and the scale of what is planned in pixels.
  BaseUnits Units() const { return m_units; }
  PlanScale Plan() const { return PlanScale(m_units); }
  // Pictures planned in pixels, at the dialog's scale and for the screen it is on.
  PictureScale Pictures() const;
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
  // The Cancel button ends the dialog with Cancel at once: a click rejects it, and the focus
  // the button takes on the way runs no field's check.
  void UseCancelButton(QPushButton* cancel);

  void showEvent(QShowEvent* event) override;

 private:
  void FitToTemplate();

  const DialogTemplate& m_tmpl;
  BaseUnits m_units;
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
