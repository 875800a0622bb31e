// A list of same-sized pictures addressed by index, drawn on first use where deferred.
#include "platform/PictureList.h"

namespace vrax::platform {

// The target size in physical pixels is size * ratio, rounded. Example: size 32, ratio 1.5 gives
// 48 pixels, shown at 32 logical. KeepAspectRatio leaves a non-square source short on one side.
QPixmap PictureList::Fit(const QPixmap& picture) const {
  const int pixels = qRound(m_size * m_ratio);
  if (picture.isNull()) {
    QPixmap blank(pixels, pixels);
    blank.setDevicePixelRatio(m_ratio);
    blank.fill(Qt::transparent);
    return blank;
  }
  if (picture.width() == pixels && picture.height() == pixels &&
      picture.devicePixelRatio() == m_ratio)
    return picture;
  QPixmap fitted = picture.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  fitted.setDevicePixelRatio(m_ratio);
  return fitted;
}

void PictureList::SetDevicePixelRatio(double ratio) {
  // A ratio of zero or less, or the same ratio, is ignored. Deferred entries are emptied so At
  // redraws them; the others are fitted again from their current, already fitted pixmap.
  if (ratio <= 0 || ratio == m_ratio) return;
  m_ratio = ratio;
  for (Entry& entry : m_pictures) entry.picture = entry.draw ? QPixmap() : Fit(entry.picture);
}

int PictureList::Add(const QPixmap& picture) {
  m_pictures.push_back({Fit(picture), {}});
  return Count() - 1;
}

int PictureList::AddDeferred(std::function<QPixmap(double ratio)> draw) {
  m_pictures.push_back({QPixmap(), std::move(draw)});
  return Count() - 1;
}

int PictureList::AddDeferred(std::function<QPixmap()> draw) {
  // The drawing ignores the ratio; Fit scales its result to the list's ratio.
  return AddDeferred([draw = std::move(draw)](double) { return draw(); });
}

QPixmap PictureList::At(int index) const {
  if (!Contains(index)) return {};
  const Entry& entry = m_pictures[static_cast<std::size_t>(index)];
  // The picture is drawn on first use and cached; the mutable member allows this in a const
  // method. A null drawing becomes a blank picture through Fit, so it is not drawn again.
  if (entry.picture.isNull() && entry.draw) entry.picture = Fit(entry.draw(m_ratio));
  return entry.picture;
}

}  // namespace vrax::platform
