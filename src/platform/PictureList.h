// A list of same-sized pictures addressed by index, as list views draw them.
#pragma once

#include <QPixmap>

#include <functional>
#include <vector>

namespace vrax::platform {

class PictureList {
 public:
  explicit PictureList(int size = 32) : m_size(size) {}

  int Size() const { return m_size; }
  // Appends a picture (scaled to the list's size; a null pixmap becomes a blank one, so the
  // indexes stay as counted); returns its index.
  int Add(const QPixmap& picture);
  // Appends a picture that is drawn the first time it is asked for, so a list of many pictures
  // costs nothing at start-up; returns its index.
  int AddDeferred(std::function<QPixmap()> draw);
  int Count() const { return static_cast<int>(m_pictures.size()); }
  bool Contains(int index) const { return index >= 0 && index < Count(); }
  // A null pixmap outside.
  QPixmap At(int index) const;
  void Clear() { m_pictures.clear(); }

 private:
  QPixmap Fit(const QPixmap& picture) const;

  struct Entry {
    mutable QPixmap picture;
    mutable std::function<QPixmap()> draw;  // empty once drawn
  };
  int m_size;
  std::vector<Entry> m_pictures;
};

}  // namespace vrax::platform
