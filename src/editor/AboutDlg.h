// The about box: the tool's name and version, a greeting and what the tool is for.
#pragma once

#include "platform/TemplateDialog.h"

namespace vrax {

class CAboutDlg : public platform::TemplateDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* pParent = nullptr);
};

}  // namespace vrax
