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
  // The device pixel ratio of the screen the pictures are shown on: they are drawn with as
  // many pixels, so they stay sharp there. Deferred pictures are drawn anew for a new ratio.
  void SetDevicePixelRatio(double ratio);
  double DevicePixelRatio() const { return m_ratio; }
  // Appends a picture (fitted to the list's size; a null pixmap becomes a blank one, so the
  // indexes stay as counted); returns its index.
  int Add(const QPixmap& picture);
  // Appends a picture that is drawn the first time it is asked for, for the list's ratio, so a
  // list of many pictures costs nothing at start-up; returns its index.
  int AddDeferred(std::function<QPixmap(double ratio)> draw);
  // The same for a picture that is the same on every screen (fitted to the ratio).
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
    std::function<QPixmap(double ratio)> draw;  // empty for a picture added as it is
  };
  int m_size;
  double m_ratio = 1.0;
  std::vector<Entry> m_pictures;
};

}  // namespace vrax::platform
