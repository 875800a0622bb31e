#include "editor/Speed_AI.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "codes/MessageProg.h"
#include "codes/Numbers.h"
#include "editor/model/SpeedAITable.h"
#include "res/dialog361.h"

namespace vrax {
namespace {

constexpr int kLineSize = 1;
constexpr int kPageSize = 5;

}  // namespace

CSpeed_AI::CSpeed_AI(QWidget* pParent) : TemplateDialog(res::kDialog361, pParent) {
  setObjectName(QStringLiteral("CSpeed_AI"));
}

CSpeed_AI::~CSpeed_AI() = default;

int CSpeed_AI::DoModal() {
  // The controls are built once; every later run opens the same way a fresh one does.
  if (!IsCreated()) {
    if (!Create()) return -1;
  } else {
    OnInitDialog();
  }
  // Without a parent the dialog belongs to the application's main window for the run, so it
  // opens over it (the main dialog stays on top of other windows). Only for the run: the
  // object is the caller's, never the window's.
  QWidget* owner = nullptr;
  if (!parentWidget()) {
    owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
  }
  if (owner) setParent(owner, windowFlags());
  const int result = exec();
  if (owner) setParent(nullptr, windowFlags());
  return result;
}

void CSpeed_AI::DoDataExchange(bool saveAndValidate) {
  if (saveAndValidate) {
    // The slider's own position: inside a slider event it is ahead of its reported value.
    m_nPos = m_slider->sliderPosition();
    m_strValue = m_editValue->Text();
  } else {
    m_slider->setValue(m_nPos);
    m_editValue->SetText(m_strValue);
  }
}

void CSpeed_AI::UpdateData(bool saveAndValidate) {
  m_exchanging = true;
  DoDataExchange(saveAndValidate);
  m_exchanging = false;
}

bool CSpeed_AI::OnInitDialog() {
  if (!m_slider) {
    m_slider = ControlAs<QSlider>(SpeedAIId::Slider);
    m_editValue = ControlAs<platform::EditField>(SpeedAIId::Value);
    for (const platform::BuiltControl& c : Controls()) {
      if (auto* label = qobject_cast<QLabel*>(c.widget);
          label && (c.tmpl->style & platform::Style::Border))
        label->setFrameShape(QFrame::Box);
    }
  }
  UpdateData(false);

  m_slider->setRange(kFirstLevelPosition, kLastLevelPosition);
  m_slider->setSingleStep(kLineSize);
  m_slider->setPageStep(kPageSize);
  m_slider->setTickInterval(1);

  for (std::size_t i = 0; i < m_strTable.size(); ++i) m_strTable[i] = std::string(SpeedAITable[i]);

  const std::int64_t value = ReadHexInteger(m_strInput);
  if (!InLevelSpan(value)) {
    m_strValue = std::string(kNoIntelligence);
  } else {
    ShowValue(static_cast<int>(value));
    m_strValue = m_strCurrent;
  }
  OnUpdateValue();

  if (!m_connected) ConnectMessageMap();
  return true;
}

void CSpeed_AI::ShowValue(int value) {
  NearestPosition(value);
  UpdateData(true);
}

int CSpeed_AI::NearestPosition(int value) {
  const int position = NearestLevelPosition(value);
  m_strValue = m_strTable[static_cast<std::size_t>(position - 1)];
  m_strCurrent = m_strValue;
  m_slider->setValue(position);
  return position;
}

void CSpeed_AI::OnHScroll() {
  const int position = m_slider->sliderPosition();
  UpdateData(true);
  m_strValue = std::string(LevelWord(position));
  UpdateData(false);
}

void CSpeed_AI::OnUpdateValue() { UpdateData(false); }

void CSpeed_AI::OnOK() {
  if (ReadHexInteger(m_strValue) <= 0) {
    CMessageProg().MsgNoBrains();
    return;
  }
  m_strResult = m_strValue;
  UpdateData(true);
  QDialog::accept();
}

void CSpeed_AI::OnCancel() {
  m_strResult = m_strValue;
  UpdateData(true);
  QDialog::reject();
}

void CSpeed_AI::accept() { OnOK(); }

void CSpeed_AI::reject() { OnCancel(); }

void CSpeed_AI::showEvent(QShowEvent* event) {
  TemplateDialog::showEvent(event);
  // Each run, not only the first, starts with the focus on OK.
  if (QPushButton* ok = Button(SpeedAIId::OK)) ok->setFocus(Qt::TabFocusReason);
}

void CSpeed_AI::ConnectMessageMap() {
  m_connected = true;
  connect(m_editValue, &QLineEdit::textChanged, this, [this] {
    if (!m_exchanging) OnUpdateValue();
  });
  // Every slider event: keys, clicks beside the thumb, dragging, and the end of a drag.
  connect(m_slider, &QSlider::actionTriggered, this, [this] {
    if (!m_exchanging) OnHScroll();
  });
  connect(m_slider, &QSlider::sliderReleased, this, [this] {
    if (!m_exchanging) OnHScroll();
  });
  connect(Button(SpeedAIId::OK), &QPushButton::clicked, this, &CSpeed_AI::OnOK);
  connect(Button(SpeedAIId::Cancel), &QPushButton::clicked, this, &CSpeed_AI::OnCancel);
}

}  // namespace vrax
