// The intelligence dialog: shows the computer player's intelligence word as one of 15 levels
// on a slider, or as "0000", and hands out the word shown when it closes.
#pragma once

#include <array>
#include <string>

#include "platform/EditField.h"
#include "platform/TemplateDialog.h"
#include "res/ids.h"

class QSlider;

namespace vrax {

// The caller sets m_strInput, runs DoModal and reads m_strResult; the same object may run
// again, each run starting afresh from m_strInput.
class CSpeed_AI : public platform::TemplateDialog {
  Q_OBJECT
 public:
  explicit CSpeed_AI(QWidget* pParent = nullptr);
  ~CSpeed_AI() override;

  // Runs the dialog modally; every run opens from m_strInput. The result is that of exec().
  int DoModal() override;

  std::string m_strResult;
  std::string m_strInput;
  QSlider* m_slider = nullptr;                 // 1054
  platform::EditField* m_editValue = nullptr;  // 1053
  int m_nPos = 0;
  std::string m_strValue;
  std::array<std::string, 15> m_strTable;
  std::string m_strCurrent;

  // Moves data between the members and the controls: true reads the controls back, false
  // refreshes them. Control notifications are not passed on while it runs.
  void UpdateData(bool saveAndValidate);

  void ShowValue(int value);
  int NearestPosition(int value);
  void OnHScroll();
  void OnUpdateValue();
  void OnOK();
  void OnCancel();

  // Escape and the close box come here: they cancel as the Cancel button does.
  void reject() override;
  void accept() override;

 protected:
  bool OnInitDialog() override;
  void showEvent(QShowEvent* event) override;

 private:
  void DoDataExchange(bool saveAndValidate);
  void ConnectMessageMap();

  bool m_exchanging = false;
  bool m_connected = false;
};

}  // namespace vrax
