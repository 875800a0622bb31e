// The about box: shows template 100 and changes nothing.
#include "editor/AboutDlg.h"

#include "res/dialog100.h"

namespace vrax {

CAboutDlg::CAboutDlg(QWidget* pParent) : TemplateDialog(res::kDialog100, pParent) {
  setObjectName(QStringLiteral("CAboutDlg"));
  Create();
  UseStandardOkCancel();
}

}  // namespace vrax
