#include "codes/MessageBox.h"

namespace vrax {
namespace {
BoxPresenter* g_presenter = nullptr;
int g_boxesOpen = 0;  // a box's handler may show another box: they nest

// Counts a box as open for as long as it is shown, also when its presenter throws.
class OpenBox {
 public:
  OpenBox() { ++g_boxesOpen; }
  ~OpenBox() { --g_boxesOpen; }
  OpenBox(const OpenBox&) = delete;
  OpenBox& operator=(const OpenBox&) = delete;
};
}  // namespace

BoxPresenter* SetBoxPresenter(BoxPresenter* presenter) {
  BoxPresenter* previous = g_presenter;
  g_presenter = presenter;
  return previous;
}

BoxPresenter* CurrentBoxPresenter() { return g_presenter; }

BoxAnswer ShowBox(const MessageBoxSpec& box) {
  if (!g_presenter) return box.buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
  const OpenBox open;
  return g_presenter->Present(box);
}

bool BoxIsOpen() { return g_boxesOpen > 0; }

}  // namespace vrax
