// A push button drawn from pictures by state.
#include "platform/PictureButton.h"

#include <QPainter>

namespace vrax::platform {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {}

// The size hint follows the normal picture, so the layout is told the geometry may have changed,
// then the button is repainted.
void PictureButton::SetBitmaps(const QPixmap& normal, const QPixmap& pressed,
                               const QPixmap& focused, const QPixmap& disabled) {
  m_normal = normal;
  m_pressed = pressed;
  m_focused = focused;
  m_disabled = disabled;
  updateGeometry();
  update();
}

// Priority is disabled, then pressed, then focused, then normal. A null picture for a state falls
// back to the normal picture.
QPixmap PictureButton::CurrentPicture() const {
  const auto orNormal = [this](const QPixmap& p) { return p.isNull() ? m_normal : p; };
  if (!isEnabled()) return orNormal(m_disabled);
  if (isDown()) return orNormal(m_pressed);
  if (hasFocus()) return orNormal(m_focused);
  return m_normal;
}

// Device-independent size: a 64 x 64 pixmap with ratio 2 gives 32 x 32. With no normal picture the
// hint is 16 x 16.
QSize PictureButton::sizeHint() const {
  return m_normal.isNull() ? QSize(16, 16) : m_normal.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPixmap picture = CurrentPicture();
  if (picture.isNull()) return;
  const QSize size = picture.deviceIndependentSize().toSize();
  // The picture is centred. If the button is smaller than the picture, the offsets go negative and
  // the picture is cut evenly on both sides.
  painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, picture);
}

}  // namespace vrax::platform
