#include "codes/MessageBox.h"

namespace vrax {
namespace {
BoxPresenter* g_presenter = nullptr;
}

BoxPresenter* SetBoxPresenter(BoxPresenter* presenter) {
  BoxPresenter* previous = g_presenter;
  g_presenter = presenter;
  return previous;
}

BoxPresenter* CurrentBoxPresenter() { return g_presenter; }

BoxAnswer ShowBox(const MessageBoxSpec& box) {
  if (g_presenter) return g_presenter->Present(box);
  return box.buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
}

}  // namespace vrax
