// A list of same-sized pictures addressed by index, drawn on first use where deferred.
#include "platform/PictureList.h"

namespace vrax::platform {

QPixmap PictureList::Fit(const QPixmap& picture) const {
  if (picture.isNull()) {
    QPixmap blank(m_size, m_size);
    blank.fill(Qt::transparent);
    return blank;
  }
  if (picture.width() != m_size || picture.height() != m_size)
    return picture.scaled(m_size, m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return picture;
}

int PictureList::Add(const QPixmap& picture) {
  m_pictures.push_back({Fit(picture), {}});
  return Count() - 1;
}

int PictureList::AddDeferred(std::function<QPixmap()> draw) {
  m_pictures.push_back({QPixmap(), std::move(draw)});
  return Count() - 1;
}

QPixmap PictureList::At(int index) const {
  if (!Contains(index)) return {};
  const Entry& entry = m_pictures[static_cast<std::size_t>(index)];
  if (entry.draw) {
    entry.picture = Fit(entry.draw());
    entry.draw = nullptr;
  }
  return entry.picture;
}

}  // namespace vrax::platform
