// Message boxes as values, and the one function that shows them.
#pragma once

#include <string>

namespace vrax {

enum class BoxIcon { None, Stop, Exclamation, Question, Information };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

// The platform's window that owns a box, opaque to the core; null for a box without owner.
using OwnerWindow = void*;

struct MessageBoxSpec {
  std::string caption;  // empty: the application's title
  std::string text;
  BoxIcon icon = BoxIcon::None;
  BoxButtons buttons = BoxButtons::Ok;
  OwnerWindow owner = nullptr;
  bool systemModal = true;
};

// Shows a box and returns the button pressed. The platform installs the real one at start-up;
// tests install one that records and answers from a script.
class BoxPresenter {
 public:
  virtual ~BoxPresenter() = default;
  virtual BoxAnswer Present(const MessageBoxSpec& box) = 0;
};

// Installs a presenter (null: none) and returns the one it replaces.
BoxPresenter* SetBoxPresenter(BoxPresenter* presenter);
BoxPresenter* CurrentBoxPresenter();

// Shows the box through the installed presenter; with none installed it answers as if the
// first button had been pressed (Ok, or Yes).
BoxAnswer ShowBox(const MessageBoxSpec& box);

// True while a box shown by ShowBox waits for its answer. A box takes the keyboard focus from
// whatever field had it; that is no user leaving the field, and its checks must not run.
bool BoxIsOpen();

}  // namespace vrax
