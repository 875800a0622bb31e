// The plain-Qt towers-gun dialog. Places and sizes are typed in pixels as the tool lays the
// dialog out in its font (Liberation Sans 8 pt); the benchmark compares them with the tool's
// dialog after each run, so the two cannot drift apart unseen.
#include "PlainTowersDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <array>

#include "PlainPictures.h"

namespace vrax::bench::plain {
namespace {

// A button that shows one of four pictures by its state, as a picture button does.
class ArrowButton : public QAbstractButton {
 public:
  // All four pictures are drawn once at construction; painting only picks one of them.
  ArrowButton(char direction, QWidget* parent)
      : QAbstractButton(parent),
        m_up(ArrowPicture(direction, 'U')),
        m_down(ArrowPicture(direction, 'D')),
        m_focused(ArrowPicture(direction, 'F')),
        m_disabled(ArrowPicture(direction, 'X')) {}
  // The up picture is 34 x 36, like the others.
  QSize sizeHint() const override { return m_up.size(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // A disabled state wins over down, and down over focus: a pressed, focused button shows
    // m_down.
    const QPixmap& shown = !isEnabled() ? m_disabled
                           : isDown()   ? m_down
                           : hasFocus() ? m_focused
                                        : m_up;
    // Centres the picture in the widget: in a 40 x 40 widget a 34 x 36 picture is drawn at (3, 2).
    // At the placed 34 x 36 rectangles the offset is 0.
    QPainter(this).drawPixmap(
        QRect(QPoint(0, 0), shown.size())
            .translated((width() - shown.width()) / 2, (height() - shown.height()) / 2),
        shown);
  }

 private:
  QPixmap m_up, m_down, m_focused, m_disabled;
};

QLineEdit* Field(const char* text, bool readOnly, QWidget* parent) {
  auto* field = new QLineEdit(QString::fromLatin1(text), parent);
  // Read-only fields are the four corner coordinates; the "00, 00" field stays editable.
  field->setAlignment(Qt::AlignCenter);
  field->setReadOnly(readOnly);
  return field;
}

QPushButton* Button(const char* text, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  // With autoDefault, a focused button becomes the default, so Enter presses it.
  button->setAutoDefault(true);
  return button;
}

QCheckBox* Box(const char* text, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromLatin1(text), parent);
  box->setChecked(checked);
  return box;
}

QLabel* Picture(const QPixmap& picture, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(picture);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Mouse events pass through the picture labels to whatever lies beneath them.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

PlainTowersDialog::PlainTowersDialog() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
  setWindowTitle(QStringLiteral("Towers Gun"));
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(8);
  setFont(font);
  // The fixed size matches the frame's full-window rectangle.
  setFixedSize(350, 353);

  auto* saveSelect = Button("Save Select", this);
  saveSelect->setDefault(true);
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  QPalette black = frame->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  frame->setPalette(black);
  // The frame covers the whole dialog, so it ignores the mouse and clicks reach the dialog
  // instead.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* background = Picture(FortressPicture(), this);
  std::array<QCheckBox*, 4> corners{Box("LT", true, this), Box("LB", false, this),
                                    Box("RT", false, this), Box("RB", false, this)};
  // The check boxes fill their own background, so they are not see-through over the fortress
  // picture.
  for (QCheckBox* corner : corners) corner->setAutoFillBackground(true);

  struct Placed {
    QWidget* widget;
    QRect rect;
  };
  // The array's order is both Controls()' order and the tab order. m_guns is made after the loop,
  // so it is in neither.
  const std::array<Placed, 22> placed{{
      {saveSelect, {258, 296, 80, 42}},
      {Button("Cancel", this), {12, 315, 75, 23}},
      {Field("00, 00", false, this), {44, 111, 55, 19}},
      {Button("Get towers gun (X, Y)", this), {101, 315, 145, 23}},
      {Field("0, 0", true, this), {27, 176, 56, 19}},
      {Field("0, 0", true, this), {29, 257, 55, 19}},
      {Field("0, 0", true, this), {267, 177, 56, 20}},
      {Field("0, 0", true, this), {267, 257, 56, 19}},
      {new ArrowButton('R', this), {303, 91, 34, 36}},
      {new ArrowButton('L', this), {242, 91, 34, 36}},
      {new ArrowButton('D', this), {272, 106, 34, 36}},
      {new ArrowButton('T', this), {272, 75, 34, 36}},
      {Box("IDB_BITMAP_RedFlag", false, this), {312, 18, 12, 13}},
      {Box("", true, this), {312, 47, 12, 13}},
      {frame, {0, 0, 350, 353}},
      {Picture(FlagPicture(true), this), {327, 5, 21, 32}},
      {Picture(FlagPicture(false), this), {327, 37, 20, 33}},
      {background, {0, 0, 350, 352}},
      {corners[0], {50, 156, 38, 16}},
      {corners[1], {50, 236, 39, 16}},
      {corners[2], {266, 156, 40, 16}},
      {corners[3], {266, 236, 41, 16}},
  }};
  QWidget* previous = nullptr;
  for (const Placed& p : placed) {
    p.widget->setGeometry(p.rect);
    m_controls.push_back(p.widget);
    // Widgets that take no focus, the labels and the frame, stay in Controls() but are left out of
    // the tab chain.
    if (p.widget->focusPolicy() == Qt::NoFocus) continue;
    // Each focusable widget follows the previous one: Save Select, then Cancel, then the "00, 00"
    // field, and so on.
    if (previous) setTabOrder(previous, p.widget);
    previous = p.widget;
  }

  // The guns in the black band at the top: yellow names under their pictures.
  m_guns = new QListWidget(this);
  m_guns->setGeometry(6, 12, 302, 60);
  m_guns->setViewMode(QListView::IconMode);
  m_guns->setMovement(QListView::Static);
  // Adjust lays the icons out again when the list is resized; wrapping flows them into further
  // rows.
  m_guns->setResizeMode(QListView::Adjust);
  m_guns->setWrapping(true);
  // 32 x 32 matches the large pictures from UnitPicture(..., true).
  m_guns->setIconSize(QSize(32, 32));
  m_guns->setSpacing(2);
  m_guns->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_guns->setFocusPolicy(Qt::ClickFocus);
  QPalette guns = m_guns->palette();
  guns.setColor(QPalette::Base, Qt::black);
  guns.setColor(QPalette::Text, QColor(250, 250, 0));
  m_guns->setPalette(guns);
  // Howitzer, GunMissile, Gun and Gatling, blue.
  constexpr std::array<std::pair<const char*, int>, 4> kGuns{
      {{"Howitzer", 6}, {"GunMissile", 4}, {"Gun", 3}, {"Gatling", 1}}};
  for (const auto& [name, unit] : kGuns)
    m_guns->addItem(
        new QListWidgetItem(QIcon(UnitPicture(unit, 0, true)), QString::fromLatin1(name)));

  // Lowering the frame first and then the background puts the fortress at the very bottom. The
  // frame's box sits just above it, under every other control.
  frame->lower();
  background->lower();
  // Save Select holds the focus when the dialog first opens.
  saveSelect->setFocus();
}

}  // namespace vrax::bench::plain
