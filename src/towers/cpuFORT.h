// The towers-gun dialog: composes one group of four tower guns (positions, gun kinds, army)
// that the main dialog then turns into units.
#pragma once

#include <array>
#include <string>

#include "towers/model/GunAssignment.h"
#include "towers/model/TowerCorners.h"
#include "towers/model/TowerGroup.h"
#include "platform/ListView.h"
#include "platform/PictureList.h"
#include "platform/TemplateDialog.h"
#include "res/ids.h"

class QCheckBox;
class QPushButton;

namespace vrax {

namespace platform {
class EditField;
class PictureButton;
}  // namespace platform

class GunPlan;

// The handlers and the GUI tests reach the members directly.
class CcpuFORT : public platform::TemplateDialog {
  Q_OBJECT
 public:
  explicit CcpuFORT(QWidget* pParent = nullptr);
  ~CcpuFORT() override;

  std::string m_strPartLT;
  std::string m_strPartLB;
  std::string m_strPartRT;
  std::string m_strPartRB;
  std::string m_strArmy;
  TowerGroup m_towers;                       // the result: 0 LT, 1 LB, 2 RT, 3 RB
  platform::ListView* m_listGuns = nullptr;  // 101
  platform::PictureList m_imgLarge{32};
  platform::PictureList m_imgSmall{16};
  platform::ListViewColumn m_lvColumn;
  QPushButton* m_btnOK = nullptr;
  platform::EditField* m_editXY = nullptr;
  QCheckBox* m_checkBlue = nullptr;
  QCheckBox* m_checkRed = nullptr;
  std::string m_strLB;
  std::string m_strLT;
  std::string m_strRB;
  std::string m_strRT;
  std::string m_strXY;
  QCheckBox* m_checkLT = nullptr;
  QCheckBox* m_checkRT = nullptr;
  QCheckBox* m_checkLB = nullptr;
  QCheckBox* m_checkRB = nullptr;
  platform::PictureButton* m_btnLeft = nullptr;
  platform::PictureButton* m_btnRight = nullptr;
  platform::PictureButton* m_btnUp = nullptr;
  platform::PictureButton* m_btnDown = nullptr;
  std::string m_strGatling;
  std::string m_strGun;
  std::string m_strHowitzer;
  std::string m_strGunMissile;

  // Lookups of the gun table by gun-list position.
  static std::string GunKindName(int position);
  static int GunBitmapId(int position);
  void LoadGunIcons();
  // Builds the dialog once without showing it and draws every picture it opens with, so that
  // the first real opening finds them ready; the main dialog calls it when it is idle.
  static void Warm();

  // Both directions of the data exchange: read back copies the five bound fields into their
  // members, refresh shows the members. The dialog's own notifications are held back meanwhile.
  void DoDataExchange(bool readBack);

  // The gun picture painted at each corner so far (bitmap kNoGunBitmap: none); repaints draw
  // them again.
  const std::array<GunPainting, kCornerCount>& PaintedGuns() const { return m_painted; }

  // Handlers (message map).
  void OnClickGunList();
  void OnKillfocusXY();
  void OnChangeXY();
  void OnGetTowersGun();
  void OnRedArmy();
  void OnBlueArmy();
  void OnMoveRight();
  void OnMoveDown();
  void OnMoveLeft();
  void OnMoveUp();
  void OnOK();

  // Every road to OK goes through the close test.
  void accept() override;

 protected:
  bool OnInitDialog() override;

 private:
  void ConnectMessageMap();
  void AttachPictureButton(platform::PictureButton*& member, int id);
  void FillGunList(bool blue);
  void MoveCheckedCorners(CornerMove move);
  CornerTexts CornerMembers() const;
  void SetCornerMembers(const CornerTexts& texts);
  CornerChecks CornerBoxes() const;

  bool m_exchanging = false;
  std::array<GunPainting, kCornerCount> m_painted{};
  GunPlan* m_gunPlan = nullptr;
};

}  // namespace vrax
