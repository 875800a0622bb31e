// The towers-gun dialog on template 130: the fortress background with its controls in front,
// the gun list, the data exchange and the handlers that drive the corner and gun logic.
#include "towers/cpuFORT.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "codes/MessageProg.h"
#include "platform/EditField.h"
#include "platform/PictureButton.h"
#include "platform/QtMessageBox.h"
#include "platform/Resources.h"
#include "res/dialog130.h"

namespace vrax {

// Draws the gun pictures clicked in so far over the background, under every control, so that
// they survive repaints; it takes no mouse input.
class GunPlan : public QWidget {
 public:
  GunPlan(const std::array<GunPainting, kCornerCount>& painted, platform::PlanScale plan,
          QWidget* parent)
      : QWidget(parent), m_painted(painted), m_plan(plan) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The places are planned on the background at its own size; both grow with the dialog.
    const platform::PictureScale scale{m_plan.x, m_plan.y, devicePixelRatioF()};
    for (const GunPainting& p : m_painted) {
      if (p.bitmapId == kNoGunBitmap) continue;
      const QPixmap picture = platform::BitmapPixmap(p.bitmapId, scale);
      // A plain copy of the pixels, drawn for this screen so that nothing is resampled.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      if (!picture.isNull()) painter.drawPixmap(m_plan.X(p.x), m_plan.Y(p.y), picture);
    }
  }

 private:
  const std::array<GunPainting, kCornerCount>& m_painted;
  platform::PlanScale m_plan;
};

namespace {

using platform::EditField;

// The five bound texts, in the order the exchange binds them.
struct BoundText {
  int id;
  std::string CcpuFORT::*member;
};
constexpr std::array<BoundText, 5> kBoundTexts{{
    {TowersId::LB, &CcpuFORT::m_strLB},
    {TowersId::LT, &CcpuFORT::m_strLT},
    {TowersId::RB, &CcpuFORT::m_strRB},
    {TowersId::RT, &CcpuFORT::m_strRT},
    {TowersId::XY, &CcpuFORT::m_strXY},
}};

// Per corner, in record order LT, LB, RT, RB.
constexpr std::array<std::string CcpuFORT::*, kCornerCount> kCornerTexts{
    &CcpuFORT::m_strLT, &CcpuFORT::m_strLB, &CcpuFORT::m_strRT, &CcpuFORT::m_strRB};
constexpr std::array<std::string CcpuFORT::*, kCornerCount> kCornerParts{
    &CcpuFORT::m_strPartLT, &CcpuFORT::m_strPartLB, &CcpuFORT::m_strPartRT, &CcpuFORT::m_strPartRB};
constexpr std::array<QCheckBox * CcpuFORT::*, kCornerCount> kCornerBoxes{
    &CcpuFORT::m_checkLT, &CcpuFORT::m_checkLB, &CcpuFORT::m_checkRT, &CcpuFORT::m_checkRB};

// The item texts by gun-list position (the gun table's order).
constexpr std::array<std::string CcpuFORT::*, 4> kGunNames{
    &CcpuFORT::m_strHowitzer, &CcpuFORT::m_strGunMissile, &CcpuFORT::m_strGun,
    &CcpuFORT::m_strGatling};

// The gun list lies in the black band at the top of the background, in client pixels.
constexpr QRect kGunListRect(QPoint(6, 12), QPoint(308 - 1, 72 - 1));
const QColor kGunTextColour(250, 250, 0);
constexpr int kGunColumnWidth = 60;

}  // namespace

CcpuFORT::CcpuFORT(QWidget* pParent) : TemplateDialog(res::kDialog130, pParent) { Create(); }

CcpuFORT::~CcpuFORT() {
  // The controls outlive this part of the object and may still report (a field losing the
  // focus as the window goes), so nothing may reach the handlers any more.
  for (const auto& c : Controls()) c.widget->disconnect(this);
  if (m_listGuns) m_listGuns->disconnect(this);
  // The view draws from the picture lists, which go before the widgets do.
  delete m_listGuns;
  m_listGuns = nullptr;
}

std::string CcpuFORT::GunKindName(int position) { return vrax::GunKindName(position); }

int CcpuFORT::GunBitmapId(int position) { return vrax::GunBitmapId(position); }

void CcpuFORT::LoadGunIcons() {
  // Drawn when the list first shows them, as the main dialog's pictures are.
  for (int i = 0; i < kGunImageCount; ++i)
    m_imgLarge.AddDeferred([i](double ratio) {
      return platform::IconPixmap(GunIconIds(i).large, {1.0, 1.0, ratio});
    });
  for (int i = 0; i < kGunImageCount; ++i)
    m_imgSmall.AddDeferred([i](double ratio) {
      return platform::IconPixmap(GunIconIds(i).small, {1.0, 1.0, ratio});
    });
}

void CcpuFORT::Warm() {
  CcpuFORT dialog;
  for (int i = 0; i < kGunImageCount; ++i) {
    dialog.m_imgLarge.At(i);
    dialog.m_imgSmall.At(i);
  }
}

void CcpuFORT::DoDataExchange(bool readBack) {
  m_exchanging = true;
  m_btnOK = Button(TowersId::SaveSelect);
  m_editXY = ControlAs<EditField>(TowersId::XY);
  m_checkBlue = ControlAs<QCheckBox>(TowersId::Blue);
  m_checkRed = ControlAs<QCheckBox>(TowersId::Red);
  for (const BoundText& bound : kBoundTexts) {
    auto* field = ControlAs<EditField>(bound.id);
    if (!field) continue;
    if (readBack)
      this->*bound.member = field->Text();
    else
      field->SetText(this->*bound.member);
  }
  m_checkLT = ControlAs<QCheckBox>(TowersId::CheckLT);
  m_checkRT = ControlAs<QCheckBox>(TowersId::CheckRT);
  m_checkLB = ControlAs<QCheckBox>(TowersId::CheckLB);
  m_checkRB = ControlAs<QCheckBox>(TowersId::CheckRB);
  m_exchanging = false;
}

void CcpuFORT::AttachPictureButton(platform::PictureButton*& member, int id) {
  member = ControlAs<platform::PictureButton>(id);
  if (!member) return;
  const QWidget* control = member;
  std::string caption;
  for (const auto& c : Controls())
    if (c.widget == control) caption = c.tmpl->text;
  // The arrows are planned in pixels like the background they stand on, and grow with it.
  const platform::PictureScale scale = Pictures();
  const QPixmap normal = platform::NamedBitmap(caption + "U", scale);
  member->SetBitmaps(normal, platform::NamedBitmap(caption + "D", scale),
                     platform::NamedBitmap(caption + "F", scale),
                     platform::NamedBitmap(caption + "X", scale));
  if (!normal.isNull()) member->resize(normal.deviceIndependentSize().toSize());
}

void CcpuFORT::FillGunList(bool blue) {
  m_listGuns->DeleteAllRows();
  // Each item goes in at the front, Gatling first, so that the list reads in the gun table's
  // order and an item's position is its kind's position.
  for (int p = static_cast<int>(kGunNames.size()) - 1; p >= 0; --p)
    m_listGuns->InsertRow(0, this->*kGunNames[static_cast<std::size_t>(p)], GunListImage(p, blue));
}

bool CcpuFORT::OnInitDialog() {
  DoDataExchange(false);

  for (std::size_t p = 0; p < kGunNames.size(); ++p)
    this->*kGunNames[p] = GunKindName(static_cast<int>(p));

  AttachPictureButton(m_btnLeft, TowersId::Left);
  AttachPictureButton(m_btnRight, TowersId::Right);
  AttachPictureButton(m_btnUp, TowersId::Up);
  AttachPictureButton(m_btnDown, TowersId::Down);

  m_imgLarge.Clear();
  m_imgSmall.Clear();
  m_imgLarge.SetDevicePixelRatio(devicePixelRatioF());
  m_imgSmall.SetDevicePixelRatio(devicePixelRatioF());
  LoadGunIcons();

  m_listGuns = new platform::ListView(platform::ListView::Mode::Icon,
                                      platform::ListView::Selection::Single, ClientArea());
  m_listGuns->SetId(TowersId::GunList);
  m_listGuns->setObjectName(QStringLiteral("control%1").arg(TowersId::GunList));
  m_listGuns->setProperty("controlId", TowersId::GunList);
  const platform::PlanScale plan = Plan();
  m_listGuns->setGeometry(plan.Rect(kGunListRect));
  // No tab stop: the list takes the focus only from a click, as the main dialog's run-time
  // lists do, and Tab goes round the template's controls.
  m_listGuns->setFocusPolicy(Qt::ClickFocus);
  m_listGuns->View()->setFocusPolicy(Qt::ClickFocus);
  m_listGuns->SetImageLists(&m_imgLarge, &m_imgSmall);
  m_listGuns->SetBkColor(Qt::black);
  m_listGuns->SetTextBkColor(Qt::black);
  m_listGuns->SetTextColor(kGunTextColour);
  m_listGuns->show();
  m_lvColumn = {"", plan.X(kGunColumnWidth), platform::ColumnAlign::Center};
  m_listGuns->InsertColumn(m_lvColumn);
  FillGunList(true);

  m_strXY = "00, 00";
  m_strLB = m_strLT = m_strRB = m_strRT = "0, 0";
  m_strArmy = kBlueArmyCode;

  if (m_checkRed) m_checkRed->setChecked(false);
  if (m_checkBlue) m_checkBlue->setChecked(true);
  if (m_checkLT) m_checkLT->setChecked(true);

  DoDataExchange(false);

  // Every control stands in front of the background; the boxes without the transparent style
  // paint the dialog's face behind them, the others let the picture show through.
  m_gunPlan = new GunPlan(m_painted, plan, ClientArea());
  m_gunPlan->setGeometry(ClientArea()->rect());
  for (const auto& c : Controls()) {
    if (c.tmpl->kind == platform::ControlKind::CheckBox &&
        !(c.tmpl->style & platform::Style::Transparent))
      c.widget->setAutoFillBackground(true);
    if (c.tmpl->kind == platform::ControlKind::BlackFrame ||
        c.tmpl->kind == platform::ControlKind::Bitmap)
      c.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  if (QWidget* frame = Control(TowersId::Frame)) frame->lower();
  m_gunPlan->lower();
  if (QWidget* background = Control(TowersId::Background)) background->lower();

  ConnectMessageMap();
  return true;
}

void CcpuFORT::ConnectMessageMap() {
  // The dialog's own notifications are held back while the data exchange runs.
  const auto route = [this](void (CcpuFORT::*handler)()) {
    return [this, handler] {
      if (!m_exchanging) (this->*handler)();
    };
  };
  connect(m_listGuns, &platform::ListView::LeftClicked, this, route(&CcpuFORT::OnClickGunList));
  if (m_editXY) {
    connect(m_editXY, &EditField::FocusLost, this, route(&CcpuFORT::OnKillfocusXY));
    connect(m_editXY, &QLineEdit::textChanged, this, route(&CcpuFORT::OnChangeXY));
  }
  const auto clicked = [&](int id, void (CcpuFORT::*handler)()) {
    if (auto* button = ControlAs<QAbstractButton>(id))
      connect(button, &QAbstractButton::clicked, this, route(handler));
  };
  clicked(TowersId::GetTowersGun, &CcpuFORT::OnGetTowersGun);
  clicked(TowersId::Red, &CcpuFORT::OnRedArmy);
  clicked(TowersId::Blue, &CcpuFORT::OnBlueArmy);
  clicked(TowersId::Right, &CcpuFORT::OnMoveRight);
  clicked(TowersId::Down, &CcpuFORT::OnMoveDown);
  clicked(TowersId::Left, &CcpuFORT::OnMoveLeft);
  clicked(TowersId::Up, &CcpuFORT::OnMoveUp);
  clicked(TowersId::SaveSelect, &CcpuFORT::OnOK);
  UseCancelButton(Button(TowersId::Cancel));
}

CornerTexts CcpuFORT::CornerMembers() const {
  CornerTexts texts;
  for (std::size_t c = 0; c < kCornerCount; ++c) texts[c] = this->*kCornerTexts[c];
  return texts;
}

void CcpuFORT::SetCornerMembers(const CornerTexts& texts) {
  for (std::size_t c = 0; c < kCornerCount; ++c) this->*kCornerTexts[c] = texts[c];
}

CornerChecks CcpuFORT::CornerBoxes() const {
  CornerChecks checks{};
  for (std::size_t c = 0; c < kCornerCount; ++c) {
    const QCheckBox* box = this->*kCornerBoxes[c];
    checks[c] = box && box->isChecked();
  }
  return checks;
}

void CcpuFORT::OnChangeXY() { DoDataExchange(true); }

void CcpuFORT::OnKillfocusXY() {
  if (!m_editXY) return;
  if (const auto warning = CheckStartText(m_editXY->Text())) {
    const CMessageProg messages;
    messages.Show(*warning);
  }
}

void CcpuFORT::OnGetTowersGun() {
  const CornerComputation result = ComputeCorners(m_strXY);
  if (result.refusal) {
    ShowBox(FixedMessageBox(*result.refusal, platform::OwnerOf(this)));
    return;
  }
  SetCornerMembers(result.corners);
  for (std::size_t c = 0; c < kCornerCount; ++c) m_towers[c].m_strCoords = result.corners[c];
  DoDataExchange(false);
}

void CcpuFORT::MoveCheckedCorners(CornerMove move) {
  const MoveResult result = vrax::MoveCorners(CornerMembers(), CornerBoxes(), move);
  for (std::size_t c = 0; c < kCornerCount; ++c) this->*kCornerParts[c] = result.parts[c];
  // A refused move keeps the corners it shifted before the refusal, unshown until a refresh.
  SetCornerMembers(result.corners);
  if (result.refusal) {
    const CMessageProg messages;
    messages.Show(*result.refusal);
    return;
  }
  DoDataExchange(false);
}

void CcpuFORT::OnMoveRight() { MoveCheckedCorners(kMoveRight); }
void CcpuFORT::OnMoveDown() { MoveCheckedCorners(kMoveDown); }
void CcpuFORT::OnMoveLeft() { MoveCheckedCorners(kMoveLeft); }
void CcpuFORT::OnMoveUp() { MoveCheckedCorners(kMoveUp); }

void CcpuFORT::OnClickGunList() {
  GunClick click;
  // The gun under the selection mark: a click on the empty band keeps the gun chosen last.
  if (const int row = m_listGuns->SelectionMark(); row >= 0) click.gunPosition = row;
  click.blue = m_checkBlue && m_checkBlue->isChecked();
  click.checked = CornerBoxes();
  click.cornerTexts = CornerMembers();
  click.army = m_strArmy;
  const GunAssignment result = AssignGun(m_towers, click);
  m_towers = result.towers;
  for (const GunPainting& painting : result.paintings) m_painted[painting.corner] = painting;
  if (!result.paintings.empty() && m_gunPlan) m_gunPlan->update();
}

void CcpuFORT::OnRedArmy() {
  if (m_checkRed) m_checkRed->setChecked(true);
  if (m_checkBlue) m_checkBlue->setChecked(false);
  FillGunList(false);
  m_strArmy = kRedArmyCode;
}

void CcpuFORT::OnBlueArmy() {
  if (m_checkBlue) m_checkBlue->setChecked(true);
  if (m_checkRed) m_checkRed->setChecked(false);
  FillGunList(true);
  m_strArmy = kBlueArmyCode;
}

void CcpuFORT::OnOK() {
  const CloseTest test = TestClose(m_towers);
  const CMessageProg messages;
  if (test.noGuns) messages.MsgNoGuns();
  if (test.noCoords) messages.MsgNoCoords();
  if (test.closes) QDialog::accept();
}

void CcpuFORT::accept() { OnOK(); }

}  // namespace vrax
