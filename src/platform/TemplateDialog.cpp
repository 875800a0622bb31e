// Builds dialogs from templates: controls in dialog units, by id, in tab order; menu bars.
#include "platform/TemplateDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/EditField.h"
#include "platform/FrameOnTop.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"
#include "platform/PictureButton.h"
#include "platform/Resources.h"

namespace vrax::platform {
namespace {

bool Has(unsigned style, unsigned flag) { return (style & flag) != 0; }

QWidget* MakeControl(const ControlTemplate& c, const PictureScale& pictures, QWidget* parent) {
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
      // No template asks for a horizontal bar; one would also eat into the whole rows.
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setFrameShape(Has(c.style, Style::Border) ? QFrame::StyledPanel : QFrame::NoFrame);
      KeepFrameOnTop(list);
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
      label->setPixmap(c.kind == ControlKind::Icon ? IconPixmap(c.resourceId, pictures)
                                                   : BitmapPixmap(c.resourceId, pictures));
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

// The width a one-line label needs for its whole text, or 0 when it fits or has room for more
// lines. Our fonts set some texts wider than the 52-letter average says (spaces, capitals,
// punctuation), and our check marks stand further from their captions, so a few labels and
// check boxes need more than their template width.
int OneLineWidth(const QLabel& label, const QRect& rect) {
  const QFontMetrics metrics(label.font());
  if (rect.height() >= 2 * metrics.lineSpacing()) return 0;
  const int needed = metrics.horizontalAdvance(label.text()) + 1;
  return needed > rect.width() ? needed : 0;
}

bool Overlap(const ControlTemplate& a, const ControlTemplate& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// How far a label may grow to the right: up to the nearest control beside it that it does not
// already overlap in the template, and the client area's edge. It never grows over a neighbour.
int RoomToTheRight(const std::vector<BuiltControl>& built, const BuiltControl& label,
                   int clientWidth) {
  const QRect own = label.widget->geometry();
  int limit = clientWidth;
  for (const BuiltControl& other : built) {
    if (other.widget == label.widget || Overlap(*other.tmpl, *label.tmpl)) continue;
    const QRect r = other.widget->geometry();
    if (r.bottom() < own.top() || r.top() > own.bottom() || r.left() < own.left()) continue;
    limit = std::min(limit, r.left());
  }
  return limit - own.left();
}

std::optional<DialogFontRequest>& FontOverride() {
  static std::optional<DialogFontRequest> request;
  return request;
}

}  // namespace

ScopedDialogFont::ScopedDialogFont(DialogFontRequest request)
    : m_previous(std::exchange(FontOverride(), std::move(request))) {}

ScopedDialogFont::~ScopedDialogFont() { FontOverride() = std::move(m_previous); }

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

BaseUnits MeasureBaseUnits(const QFont& font) {
  static const QString letters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int total = QFontMetrics(font).horizontalAdvance(letters);
  const auto n = static_cast<int>(letters.size());
  // The height in whole pixels above and below the base line, each rounded up so the tallest
  // glyphs fit. QFontMetrics::height() rounds the descent to the nearest pixel instead, which
  // takes a pixel off many fonts (Liberation Sans 8 pt: 12 where its glyphs need 13); the
  // tolerance keeps an exact whole number from being pushed up by the metrics' fixed point.
  const QFontMetricsF exact(font);
  const auto up = [](qreal v) { return static_cast<int>(std::ceil(v - 1.0 / 64)); };
  return {std::max(1, (total + n / 2) / n), std::max(1, up(exact.ascent()) + up(exact.descent()))};
}

QRect PixelRect(const ControlTemplate& c, BaseUnits units) {
  // Each edge is converted on its own, so neighbouring controls meet as they do in units.
  const int left = DluToPixelsX(c.x, units.x), top = DluToPixelsY(c.y, units.y);
  const int right = DluToPixelsX(c.x + c.width, units.x);
  const int bottom = DluToPixelsY(c.y + c.height, units.y);
  return QRect(left, top, right - left, bottom - top);
}

PlanScale::PlanScale(BaseUnits units)
    : x(double(units.x) / kPlanBaseUnits.x), y(double(units.y) / kPlanBaseUnits.y) {}

QRect PlanScale::Rect(const QRect& plan) const {
  // Edges on their own, as for dialog units, so that plans that meet still meet.
  const int left = X(plan.left()), top = Y(plan.top());
  return QRect(left, top, X(plan.left() + plan.width()) - left,
               Y(plan.top() + plan.height()) - top);
}

std::vector<BuiltControl> BuildControls(const DialogTemplate& tmpl, QWidget* parent,
                                        BaseUnits units, double devicePixelRatio) {
  const PlanScale plan(units);
  const PictureScale pictures{plan.x, plan.y, devicePixelRatio};
  std::vector<BuiltControl> built;
  built.reserve(tmpl.controls.size());
  QWidget* previousStop = nullptr;
  for (const ControlTemplate& c : tmpl.controls) {
    QWidget* widget = MakeControl(c, pictures, parent);
    widget->setProperty("controlId", c.id);
    if (c.id >= 0) widget->setObjectName(QStringLiteral("control%1").arg(c.id));
    QRect rect = PixelRect(c, units);
    if (c.kind == ControlKind::Icon || Has(c.style, Style::RealSize)) {
      // Pictures take their own size, whatever the template says.
      if (const auto* label = qobject_cast<QLabel*>(widget); label && !label->pixmap().isNull())
        rect.setSize(label->pixmap().deviceIndependentSize().toSize());
    }
    if (auto* list = qobject_cast<ListBox*>(widget))
      rect.setHeight(list->WholeRowsHeight(rect.height()));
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
  // Once every control has its place, the captions that need it grow into the room beside them.
  for (const BuiltControl& b : built) {
    const QRect rect = b.widget->geometry();
    int needed = 0;
    if (auto* label = qobject_cast<QLabel*>(b.widget);
        label && b.tmpl->kind == ControlKind::Label) {
      needed = OneLineWidth(*label, rect);
      if (needed > 0) label->setWordWrap(false);
    } else if (auto* box = qobject_cast<QCheckBox*>(b.widget)) {
      // A box planned no wider than high is the check mark alone; its caption is not shown.
      if (b.tmpl->width > b.tmpl->height && box->sizeHint().width() > rect.width())
        needed = box->sizeHint().width();
    }
    if (needed == 0) continue;
    b.widget->resize(std::min(needed, RoomToTheRight(built, b, parent->width())), rect.height());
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
  if (const auto& wanted = FontOverride())
    setFont(DialogFont(wanted->family, wanted->pointSize));
  else
    setFont(DialogFont(tmpl.fontFamily, tmpl.fontPointSize));
  m_units = MeasureBaseUnits(font());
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
  const QSize client(DluToPixelsX(m_tmpl.width, m_units.x), DluToPixelsY(m_tmpl.height, m_units.y));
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
  m_controls = BuildControls(m_tmpl, m_client, m_units, devicePixelRatioF());
  m_created = true;
  m_focusFirst = OnInitDialog();
  FitToTemplate();
  return true;
}

int TemplateDialog::DoModal() {
  if (!m_created && !Create()) return -1;
  return exec();
}

PictureScale TemplateDialog::Pictures() const {
  const PlanScale plan = Plan();
  return {plan.x, plan.y, devicePixelRatioF()};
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
  UseCancelButton(Button(2));
}

void TemplateDialog::UseCancelButton(QPushButton* cancel) {
  if (!cancel) return;
  MarkEndsDialogUnchecked(cancel);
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
