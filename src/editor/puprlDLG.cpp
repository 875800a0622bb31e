// The main dialog's frame: creation, initial state, pictures, refresh and the message map.
#include "editor/puprlDLG.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include "codes/Hconvert.h"
#include "codes/UnitPictures.h"
#include "editor/AboutDlg.h"
#include "editor/model/PlaceholderRow.h"
#include "editor/model/UnitLine.h"
#include "editor/puprlDLG_lists.h"
#include "towers/cpuFORT.h"
#include "platform/Resources.h"
#include "res/dialog131.h"
#include "res/menu323.h"

namespace vrax {
namespace {

// The status bar's panes: a plain one, then strings 1 and 105.
constexpr std::array<int, 3> kIndicators{0, StringId::OpenFile, StringId::Pane2};
constexpr const char* kFirstPaneText = "фига себе";
constexpr const char* kInitialXY = "000, 000";
constexpr const char* kInitialTarget = "00";
constexpr int kTargetLimit = 2;
constexpr int kXYLimit = 10;

// The three list views: black, with yellow text.
const QColor kListBackground(0, 0, 0);
const QColor kListText(250, 250, 0);
constexpr int kUnitColumnWidth = 100;
constexpr int kXYColumnWidth = 61;

// Run-time list views, in pixels of the client area (left, top, right, bottom).
struct RunTimeList {
  int id;
  platform::ListView::Mode mode;
  int left, top, right, bottom;
};
constexpr RunTimeList kPreviewList{
    MainId::PreviewList, platform::ListView::Mode::Icon, 12, 20, 98, 78};
constexpr RunTimeList kLoadedList{
    MainId::LoadedList, platform::ListView::Mode::Report, 12, 88, 174, 260};

// Name members in UnitCodeTable order.
constexpr std::array<std::string CpuprlDLG::*, 17> kNameMembers{
    &CpuprlDLG::m_strAPC,       &CpuprlDLG::m_strGatling,    &CpuprlDLG::m_strGrunts,
    &CpuprlDLG::m_strGun,       &CpuprlDLG::m_strGunMissile, &CpuprlDLG::m_strHeavyTank,
    &CpuprlDLG::m_strHowitzer,  &CpuprlDLG::m_strJeep,       &CpuprlDLG::m_strLasers,
    &CpuprlDLG::m_strLightTank, &CpuprlDLG::m_strMediumTank, &CpuprlDLG::m_strMobileMissile,
    &CpuprlDLG::m_strPsychos,   &CpuprlDLG::m_strPyros,      &CpuprlDLG::m_strSnipers,
    &CpuprlDLG::m_strToughs,    &CpuprlDLG::m_strCrane};

// Colour members in ArmyCodeTable order (Neutral is not offered).
constexpr std::array<std::string CpuprlDLG::*, 4> kArmyMembers{
    &CpuprlDLG::m_strBlue, &CpuprlDLG::m_strGreen, &CpuprlDLG::m_strRed, &CpuprlDLG::m_strYellow};

platform::ListView* MakeRunTimeList(const RunTimeList& spec, const platform::PlanScale& plan,
                                    QWidget* parent) {
  auto* view = new platform::ListView(spec.mode, platform::ListView::Selection::Multiple, parent);
  view->SetId(spec.id);
  view->setObjectName(QStringLiteral("control%1").arg(spec.id));
  view->setProperty("controlId", spec.id);
  // Planned in pixels for the template's font: it grows with the dialog's own.
  view->setGeometry(plan.Rect(
      QRect(QPoint(spec.left, spec.top), QPoint(spec.right, spec.bottom)).adjusted(0, 0, -1, -1)));
  view->setFocusPolicy(Qt::ClickFocus);
  view->View()->setFocusPolicy(Qt::ClickFocus);
  view->show();
  return view;
}

}  // namespace

std::string CpuprlDLG::*CpuprlDLG::UnitNameMember(int position) {
  if (position < 0 || position >= static_cast<int>(kNameMembers.size())) return nullptr;
  return kNameMembers[static_cast<std::size_t>(position)];
}

CpuprlDLG::CpuprlDLG(QWidget* pParent) : TemplateDialog(res::kDialog131, pParent) {
  setObjectName(QStringLiteral("CpuprlDLG"));
  Create();
}

CpuprlDLG::~CpuprlDLG() = default;

int CpuprlDLG::OnCreate() {
  m_wndStatusBar = new platform::StatusBar(ClientArea(), platform::kStatusBarId);
  m_wndStatusBar->SetIndicators(kIndicators);
  m_wndStatusBar->SetPaneText(0, kFirstPaneText);
  return 0;
}

bool CpuprlDLG::OnInitDialog() {
  m_listOutput = ControlAs<platform::ListView>(MainId::Output);
  m_listUnits = ControlAs<platform::ListBox>(MainId::Units);
  m_editUnitData = ControlAs<platform::EditField>(MainId::UnitData);
  m_editTarget = ControlAs<platform::EditField>(MainId::Target);
  m_editXY = ControlAs<platform::EditField>(MainId::XY);
  m_listArmy = ControlAs<platform::ListBox>(MainId::Army);
  m_listUnitKind = ControlAs<platform::ListBox>(MainId::UnitKind);
  DoDataExchange();

  AttachMenu(res::kMenu323);

  for (std::size_t p = 0; p < kNameMembers.size(); ++p)
    this->*kNameMembers[p] = UnitNameAt(static_cast<int>(p));
  for (const auto member : kNameMembers) m_listUnitKind->AddString(this->*member);

  for (std::size_t a = 0; a < kArmyMembers.size(); ++a)
    this->*kArmyMembers[a] = std::string(ArmyCodeTable[a].name);
  for (const auto member : kArmyMembers) m_listArmy->AddString(this->*member);

  m_editTarget->SetLimitText(kTargetLimit);
  m_strTarget = kInitialTarget;
  m_strUnitData = kDefaultUnitLine;
  m_strXY = kInitialXY;
  m_strScratch.clear();
  m_editXY->SetLimitText(kXYLimit);

  m_imgLarge = platform::PictureList(32);
  m_imgSmall = platform::PictureList(16);
  m_imgLarge.SetDevicePixelRatio(devicePixelRatioF());
  m_imgSmall.SetDevicePixelRatio(devicePixelRatioF());
  LoadUnitIcons();

  const platform::PlanScale plan = Plan();
  m_listView = MakeRunTimeList(kPreviewList, plan, ClientArea());
  m_listLoaded = MakeRunTimeList(kLoadedList, plan, ClientArea());
  m_wndStatusBar->raise();

  const std::array<platform::ListView*, 3> views{m_listOutput, m_listView, m_listLoaded};
  for (auto* view : views) view->SetImageLists(&m_imgLarge, &m_imgSmall);
  for (auto* view : views) {
    view->SetBkColor(kListBackground);
    view->SetTextBkColor(kListBackground);
    view->SetTextColor(kListText);
  }
  m_lvColumn = {"Unit", plan.X(kUnitColumnWidth), platform::ColumnAlign::Center};
  for (auto* view : views) view->InsertColumn(m_lvColumn);
  m_lvColumn = {"X,Y", plan.X(kXYColumnWidth), platform::ColumnAlign::Center};
  for (auto* view : views) view->InsertColumn(m_lvColumn);

  m_lvItem = PlaceholderRow();
  for (auto* view : views) view->InsertRow(0, m_lvItem);

  ConnectMessageMap();
  DoDataExchange();
  return true;
}

bool CpuprlDLG::event(QEvent* e) {
  const bool handled = TemplateDialog::event(e);
  // Once the first frame is painted, the towers-gun dialog is made ready while the author
  // looks at this one: its pictures take longer to draw than the rest of its opening.
  if (e->type() == QEvent::Paint && !m_towersWarmed) {
    m_towersWarmed = true;
    QTimer::singleShot(0, this, [] { CcpuFORT::Warm(); });
  }
  return handled;
}

void CpuprlDLG::LoadUnitIcons() {
  // Each picture is drawn when a row first shows it.
  const auto icon = [](int id) {
    return [id](double ratio) { return platform::IconPixmap(id, {1.0, 1.0, ratio}); };
  };
  m_imgLarge.AddDeferred(icon(kPlaceholderIconLarge));
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t p = 0; p < UnitIconTable.size(); ++p)
      m_imgLarge.AddDeferred(icon(UnitIconTable[p][a].large));
  m_imgSmall.AddDeferred(icon(kPlaceholderIconSmall));
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t p = 0; p < UnitIconTable.size(); ++p)
      m_imgSmall.AddDeferred(icon(UnitIconTable[p][a].small));
}

void CpuprlDLG::DoDataExchange() {
  // Setting a field's text raises no handler: the handlers listen to focus loss and to the
  // user's own selections only.
  m_editXY->SetText(m_strXY);
  m_editTarget->SetText(m_strTarget);
  m_editUnitData->SetText(m_strUnitData);
}

void CpuprlDLG::OnAbout() {
  CAboutDlg about(this);
  about.DoModal();
}

// ------------------------------------------------------------------------------------------
// Message map: one line per connection. Controls and commands without a line do nothing;
// "OK" and Enter are taken by Save, so they never close the dialog.
void CpuprlDLG::ConnectMessageMap() {
  // Unit-kind and army lists (user selections only)
  connect(m_listUnitKind, &platform::ListBox::SelChangedByUser, this,
          &CpuprlDLG::OnSelchangeUnitKind);
  connect(m_listArmy, &platform::ListBox::SelChangedByUser, this, &CpuprlDLG::OnSelchangeArmy);

  // Fields: focus lost
  connect(m_editTarget, &platform::EditField::FocusLost, this, &CpuprlDLG::OnKillfocusTarget);
  connect(m_editXY, &platform::EditField::FocusLost, this, &CpuprlDLG::OnKillfocusXY);

  // Buttons
  connect(Button(MainId::Select), &QPushButton::clicked, this, &CpuprlDLG::OnSelect);
  connect(Button(MainId::Txt), &QPushButton::clicked, this, &CpuprlDLG::OnTxt);
  connect(Button(MainId::TowersGun), &QPushButton::clicked, this, &CpuprlDLG::OnTowersGun);
  UseCancelButton(Button(MainId::Cancel));

  // Output list and loaded-units list: clicks
  connect(m_listOutput, &platform::ListView::LeftClicked, this, &CpuprlDLG::OnClickOutput);
  connect(m_listOutput, &platform::ListView::RightClicked, this, &CpuprlDLG::OnRclickOutput);
  connect(m_listLoaded, &platform::ListView::RightClicked, this, &CpuprlDLG::OnRclickLoaded);

  // Start-group file: Save on OK (Enter too, OK being the default button), and Load File
  connect(Button(MainId::OK), &QPushButton::clicked, this, &CpuprlDLG::OnSave);
  OnCommand(MainCommand::LoadFile, [this] { OnLoadFile(); });

  // Menu commands
  OnCommand(MainCommand::DeleteAllOutput, [this] { OnDeleteAllOutput(); });
  OnCommand(MainCommand::About, [this] { OnAbout(); });
}
// ------------------------------------------------------------------------------------------

}  // namespace vrax
