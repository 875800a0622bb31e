// Builds dialogs from templates: controls in dialog units, by id, in tab order; menu bars.
#include "platform/TemplateDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

#include "platform/EditField.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"
#include "platform/PictureButton.h"
#include "platform/Resources.h"

namespace vrax::platform {
namespace {

bool Has(unsigned style, unsigned flag) { return (style & flag) != 0; }

QWidget* MakeControl(const ControlTemplate& c, QWidget* parent) {
  const QString text = QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size()));
  switch (c.kind) {
    case ControlKind::PushButton: {
      auto* button = new QPushButton(text, parent);
      button->setAutoDefault(true);  // Enter runs the focused button, as dialogs do
      button->setDefault(Has(c.style, Style::Default));
      return button;
    }
    case ControlKind::OwnerDrawButton: {
      auto* button = new PictureButton(parent);
      button->SetId(c.id);
      return button;
    }
    case ControlKind::CheckBox:
      return new QCheckBox(text, parent);
    case ControlKind::Edit: {
      auto* edit = new EditField(parent);
      edit->SetId(c.id);
      edit->setText(text);
      edit->setAlignment(Has(c.style, Style::Centered) ? Qt::AlignCenter
                                                       : Qt::AlignLeft | Qt::AlignVCenter);
      edit->setReadOnly(Has(c.style, Style::ReadOnly));
      edit->SetDigitsOnly(Has(c.style, Style::Digits));
      edit->setFrame(Has(c.style, Style::Border));
      return edit;
    }
    case ControlKind::ListBox: {
      auto* list = new ListBox(parent);
      list->SetId(c.id);
      list->setVerticalScrollBarPolicy(Has(c.style, Style::VScroll) ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
      list->setFrameShape(Has(c.style, Style::Border) ? QFrame::StyledPanel : QFrame::NoFrame);
      return list;
    }
    case ControlKind::ListView: {
      auto* view = new ListView(
          Has(c.style, Style::ReportView) ? ListView::Mode::Report : ListView::Mode::Icon,
          Has(c.style, Style::SingleSel) ? ListView::Selection::Single
                                         : ListView::Selection::Multiple,
          parent);
      view->SetId(c.id);
      return view;
    }
    case ControlKind::Slider: {
      auto* slider = new QSlider(Qt::Horizontal, parent);
      if (Has(c.style, Style::TicksBoth)) slider->setTickPosition(QSlider::TicksBothSides);
      return slider;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(text, parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment((Has(c.style, Style::Centered) ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignTop);
      label->setWordWrap(Has(c.style, Style::WordWrap));
      return label;
    }
    case ControlKind::Icon:
    case ControlKind::Bitmap: {
      auto* label = new QLabel(parent);
      label->setPixmap(c.kind == ControlKind::Icon ? IconPixmap(c.resourceId)
                                                   : BitmapPixmap(c.resourceId));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::BlackFrame: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::Box);
      QPalette palette = frame->palette();
      palette.setColor(QPalette::WindowText, Qt::black);
      frame->setPalette(palette);
      return frame;
    }
  }
  return new QWidget(parent);
}

bool TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::Icon:
    case ControlKind::Bitmap:
    case ControlKind::BlackFrame:
      return false;
    default:
      return true;
  }
}

// Templates were laid out for a narrower font than ours: a one-line label whose text would be
// cut off grows to the right to show all of it (0 when it fits or has room for more lines).
int OneLineWidth(QLabel& label, const QRect& rect) {
  const QFontMetrics metrics(label.font());
  if (rect.height() >= 2 * metrics.lineSpacing()) return 0;
  const int needed = metrics.horizontalAdvance(label.text()) + 1;
  if (needed <= rect.width()) return 0;
  label.setWordWrap(false);
  return needed;
}

}  // namespace

QFont DialogFont(std::string_view family, int pointSize) {
  QFont font;
  const QString wanted = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
  const QStringList families = QFontDatabase::families();
  if (families.contains(wanted, Qt::CaseInsensitive))
    font.setFamily(wanted);
  else if (families.contains(QStringLiteral("Liberation Sans")))
    font.setFamily(QStringLiteral("Liberation Sans"));
  else
    font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSize(pointSize);
  return font;
}

QRect PixelRect(const ControlTemplate& c) {
  // Each edge is converted on its own, so neighbouring controls meet as they do in units.
  const int left = DluToPixelsX(c.x), top = DluToPixelsY(c.y);
  const int right = DluToPixelsX(c.x + c.width), bottom = DluToPixelsY(c.y + c.height);
  return QRect(left, top, right - left, bottom - top);
}

std::vector<BuiltControl> BuildControls(const DialogTemplate& tmpl, QWidget* parent) {
  std::vector<BuiltControl> built;
  built.reserve(tmpl.controls.size());
  QWidget* previousStop = nullptr;
  for (const ControlTemplate& c : tmpl.controls) {
    QWidget* widget = MakeControl(c, parent);
    widget->setProperty("controlId", c.id);
    if (c.id >= 0) widget->setObjectName(QStringLiteral("control%1").arg(c.id));
    QRect rect = PixelRect(c);
    if (c.kind == ControlKind::Icon || Has(c.style, Style::RealSize)) {
      // Pictures take their own size, whatever the template says.
      if (const auto* label = qobject_cast<QLabel*>(widget); label && !label->pixmap().isNull())
        rect.setSize(label->pixmap().deviceIndependentSize().toSize());
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && c.kind == ControlKind::Label)
      rect.setWidth(std::max(rect.width(), OneLineWidth(*label, rect)));
    widget->setGeometry(rect);
    if (TakesFocus(c.kind)) {
      widget->setFocusPolicy(Has(c.style, Style::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
      if (previousStop) QWidget::setTabOrder(previousStop, widget);
      previousStop = widget;
    } else {
      widget->setFocusPolicy(Qt::NoFocus);
    }
    built.push_back({&c, widget});
  }
  return built;
}

QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent) {
  auto* bar = new QMenuBar(parent);
  bar->setNativeMenuBar(false);
  bar->setProperty("menuId", menu.id);
  for (const MenuPopupTemplate& popup : menu.popups) {
    QMenu* sub = bar->addMenu(
        QString::fromUtf8(popup.title.data(), static_cast<qsizetype>(popup.title.size())));
    for (const MenuItemTemplate& item : popup.items) {
      if (item.separator) {
        sub->addSeparator();
        continue;
      }
      QAction* action = sub->addAction(
          QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size())));
      action->setData(item.id);
    }
  }
  return bar;
}

TemplateDialog::TemplateDialog(const DialogTemplate& tmpl, QWidget* parent)
    : QDialog(parent), m_tmpl(tmpl) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (Has(tmpl.style, DialogStyle::SystemMenu))
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (Has(tmpl.style, DialogStyle::MinimizeBox)) flags |= Qt::WindowMinimizeButtonHint;
  if (Has(tmpl.style, DialogStyle::MaximizeBox)) flags |= Qt::WindowMaximizeButtonHint;
  if (Has(tmpl.style, DialogStyle::StaysOnTop)) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);
  setWindowTitle(
      QString::fromUtf8(tmpl.caption.data(), static_cast<qsizetype>(tmpl.caption.size())));
  setFont(DialogFont(tmpl.fontFamily, tmpl.fontPointSize));
  setSizeGripEnabled(false);
  m_client = new QWidget(this);
  m_client->setObjectName(QStringLiteral("clientArea"));
  FitToTemplate();
}

TemplateDialog::~TemplateDialog() {
  // The controls die after the subclass: a focus change while they go must not reach its
  // handlers any more.
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void TemplateDialog::FitToTemplate() {
  const QSize client(DluToPixelsX(m_tmpl.width), DluToPixelsY(m_tmpl.height));
  const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
  if (m_menuBar) m_menuBar->setGeometry(0, 0, client.width(), menuHeight);
  m_client->setGeometry(0, menuHeight, client.width(), client.height());
  setFixedSize(client.width(), client.height() + menuHeight);
}

bool TemplateDialog::Create() {
  if (m_created || m_createFailed) return m_created;
  if (OnCreate() == -1) {
    m_createFailed = true;
    return false;
  }
  m_controls = BuildControls(m_tmpl, m_client);
  m_created = true;
  m_focusFirst = OnInitDialog();
  FitToTemplate();
  return true;
}

int TemplateDialog::DoModal() {
  if (!m_created && !Create()) return -1;
  return exec();
}

QWidget* TemplateDialog::Control(int id) const {
  for (const BuiltControl& c : m_controls)
    if (c.tmpl->id == id) return c.widget;
  return nullptr;
}

QPushButton* TemplateDialog::Button(int id) const { return ControlAs<QPushButton>(id); }

QAction* TemplateDialog::MenuAction(int commandId) const {
  if (!m_menuBar) return nullptr;
  for (QAction* top : m_menuBar->actions()) {
    if (!top->menu()) continue;
    for (QAction* action : top->menu()->actions())
      if (!action->isSeparator() && action->data().toInt() == commandId) return action;
  }
  return nullptr;
}

void TemplateDialog::OnCommand(int commandId, std::function<void()> handler) {
  m_commands[commandId] = std::move(handler);
}

bool TemplateDialog::SendCommand(int commandId) {
  const auto found = m_commands.find(commandId);
  if (found == m_commands.end() || !found->second) return false;
  found->second();
  return true;
}

void TemplateDialog::AttachMenu(const MenuTemplate& menu) {
  delete m_menuBar;
  m_menuBar = BuildMenuBar(menu, this);
  connect(m_menuBar, &QMenuBar::triggered, this,
          [this](QAction* action) { SendCommand(action->data().toInt()); });
  FitToTemplate();
}

void TemplateDialog::UseStandardOkCancel() {
  if (QPushButton* ok = Button(1)) connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  if (QPushButton* cancel = Button(2))
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TemplateDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_shownOnce) return;
  m_shownOnce = true;
  if (!m_focusFirst) return;
  for (const BuiltControl& c : m_controls) {
    if (Has(c.tmpl->style, Style::TabStop) && c.widget->isEnabled() && !c.widget->isHidden()) {
      c.widget->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

}  // namespace vrax::platform
