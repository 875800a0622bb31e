// What a built template control is and shows: the widget class of each control kind, and the
// text a button or label carries.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>

#include "platform/DialogTemplate.h"
#include "platform/EditField.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"
#include "platform/PictureButton.h"

namespace vrax::test {

inline bool IsOfKind(QWidget* w, platform::ControlKind kind) {
  using platform::ControlKind;
  switch (kind) {
    case ControlKind::PushButton:
      return qobject_cast<QPushButton*>(w);
    case ControlKind::OwnerDrawButton:
      return qobject_cast<platform::PictureButton*>(w);
    case ControlKind::CheckBox:
      return qobject_cast<QCheckBox*>(w);
    case ControlKind::Edit:
      return qobject_cast<platform::EditField*>(w);
    case ControlKind::ListBox:
      return qobject_cast<platform::ListBox*>(w);
    case ControlKind::ListView:
      return qobject_cast<platform::ListView*>(w);
    case ControlKind::Slider:
      return qobject_cast<QSlider*>(w);
    case ControlKind::Label:
    case ControlKind::Icon:
    case ControlKind::Bitmap:
      return qobject_cast<QLabel*>(w);
    case ControlKind::BlackFrame:
      return qobject_cast<QFrame*>(w);
  }
  return false;
}

// The caption of a button or the text of a label; empty for other controls.
inline QString TextOf(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return {};
}

}  // namespace vrax::test
