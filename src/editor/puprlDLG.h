// The main dialog: composes the computer player's start units, loads and saves start-group
// files, and holds all editing state for the whole run.
#pragma once

#include <array>
#include <string>

#include "codes/ListRow.h"
#include "codes/MessageProg.h"
#include "editor/model/LoadedUnit.h"
#include "towers/model/TowerGun.h"
#include "platform/EditField.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"
#include "platform/PictureList.h"
#include "platform/StatusBar.h"
#include "platform/TemplateDialog.h"
#include "res/ids.h"

namespace vrax {

// The handlers and the GUI tests reach the members directly.
class CpuprlDLG : public platform::TemplateDialog {
  Q_OBJECT
 public:
  explicit CpuprlDLG(QWidget* pParent = nullptr);
  ~CpuprlDLG() override;

  std::array<LoadedUnit, 26> m_units;
  std::array<TowerGun, 4> m_towers;  // 0 LT, 1 LB, 2 RT, 3 RB
  std::string m_strAI;
  platform::ListView* m_listOutput = nullptr;     // 1041
  platform::ListBox* m_listUnits = nullptr;       // 1038
  platform::EditField* m_editUnitData = nullptr;  // 1034
  platform::EditField* m_editTarget = nullptr;    // 1032
  platform::EditField* m_editXY = nullptr;        // 1031
  platform::ListBox* m_listArmy = nullptr;        // 1033
  platform::ListBox* m_listUnitKind = nullptr;    // 1029
  std::string m_strXY;
  std::string m_strTarget;
  std::string m_strUnitData;
  std::string m_strGatling;
  std::string m_strGun;
  std::string m_strHowitzer;
  std::string m_strGunMissile;
  std::string m_strGrunts;
  std::string m_strPsychos;
  std::string m_strToughs;
  std::string m_strSnipers;
  std::string m_strPyros;
  std::string m_strLasers;
  std::string m_strJeep;
  std::string m_strLightTank;
  std::string m_strMediumTank;
  std::string m_strHeavyTank;
  std::string m_strCrane;
  std::string m_strAPC;
  std::string m_strMobileMissile;
  std::string m_strRed;
  std::string m_strBlue;
  std::string m_strGreen;
  std::string m_strYellow;
  std::string m_strScratch;
  platform::StatusBar* m_wndStatusBar = nullptr;
  platform::PictureList m_imgLarge{32};
  platform::PictureList m_imgSmall{16};
  platform::ListViewColumn m_lvColumn;
  platform::ListView* m_listView = nullptr;    // 101, the preview
  platform::ListView* m_listLoaded = nullptr;  // 102, the loaded units
  ListRow m_lvItem;                            // the placeholder row, as OnInitDialog adds it
  std::string m_strFilePath;

  // The data exchange, which only ever runs in the writing direction: fields 1031, 1032 and
  // 1034 show m_strXY, m_strTarget and m_strUnitData; list selections stay. Raises no handler.
  void DoDataExchange();

  // Handlers (message map) and the operations they share.
  void OnSelchangeUnitKind();
  void OnTowersGun();
  void OnSelchangeArmy();
  void OnKillfocusTarget();
  void OnSelect();
  void OnKillfocusXY();
  void OnTxt();
  void OnEndlabeleditOutput();
  void OnAbout();
  void OnLoadFile();
  void OnDeleteAllOutput();
  void OnRclickOutput();
  void OnClickOutput();
  void OnSave();
  void OnRclickLoaded();

  // True when the file was read; on failure its box has been shown and nothing changed.
  bool LoadStartGroupFile(const std::string& path);
  // The Load File command; false only when a chosen file failed to load.
  bool RunLoadFile();
  void UpdateView();
  // The Output row of the current composition, at the top; the placeholder goes first.
  void AddToOutput();
  std::string UnitNameByIndex(int position) const;
  void AddTowers();
  void WriteTextReport(const std::string& path);
  void LoadUnitIcons();

  // The name member of a unit-kind position (UnitCodeTable order), nullptr outside 0..16.
  static std::string CpuprlDLG::*UnitNameMember(int position);

 protected:
  int OnCreate() override;
  bool event(QEvent* e) override;
  bool OnInitDialog() override;

 private:
  // Binds every control event and menu command to its handler.
  void ConnectMessageMap();
  bool m_towersWarmed = false;
};

}  // namespace vrax
