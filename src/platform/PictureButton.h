// A push button drawn from pictures: normal, pressed, focused and disabled.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace vrax::platform {

class PictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit PictureButton(QWidget* parent = nullptr);

  int Id() const { return m_id; }
  void SetId(int id) { m_id = id; }
  // Missing pictures fall back to the normal one.
  void SetBitmaps(const QPixmap& normal, const QPixmap& pressed, const QPixmap& focused = {},
                  const QPixmap& disabled = {});
  // The picture for the current state.
  QPixmap CurrentPicture() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_id = 0;
  QPixmap m_normal, m_pressed, m_focused, m_disabled;
};

}  // namespace vrax::platform
