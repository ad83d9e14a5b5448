#include "app/controls/editing/field_toolbar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace app {
namespace {

QToolButton* MakeButton(QWidget* parent, const char* name, int tag, const char* hint,
                        QStyle::StandardPixmap picture) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoRaise(true);
  button->setFixedSize(14, 16);
  button->setIconSize(QSize(10, 10));
  button->setIcon(parent->style()->standardIcon(picture));
  button->setToolTip(QString::fromUtf8(hint));
  button->setFocusPolicy(Qt::NoFocus);
  button->setProperty("Tag", tag);
  return button;
}

}  // namespace

TFrame_FieldToolbar::TFrame_FieldToolbar(QWidget* AOwner) : QFrame(AOwner) {
  setFrameShape(QFrame::Box);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  setPalette(palette);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  // The row's order: help, calendar, choice list, lock, adding machine,
  // note, special function.
  b_Help = MakeButton(this, "b_Help", 2,
                      "Otwiera pomoc dla dokumentu. Przeważnie tekst dotyczy otwartego pola.",
                      QStyle::SP_DialogHelpButton);
  b_Calendar = MakeButton(this, "b_Calendar", 3, "Otwiera kalendarz do wyboru daty.",
                          QStyle::SP_FileDialogDetailedView);
  b_SelectList = MakeButton(this, "b_SelectList", 4, "Otwiera listę do wyboru.",
                            QStyle::SP_FileDialogListView);
  b_FieldLock = MakeButton(this, "b_FieldLock", 5, "Blokuje lub odblokowuje obliczenia pola.",
                           QStyle::SP_BrowserStop);
  b_AdderField = MakeButton(this, "b_AdderField", 6, "Otwiera okno sumatora.", QStyle::SP_ArrowUp);
  b_NoteField = MakeButton(this, "b_NoteField", 7, "Otwiera okno notatki.", QStyle::SP_FileIcon);
  b_Exclamation =
      MakeButton(this, "b_Exclamation", 1, "Otwiera funkcję specjalną lub ważną informację.",
                 QStyle::SP_MessageBoxWarning);
  for (QToolButton* button :
       {b_Help, b_Calendar, b_SelectList, b_FieldLock, b_AdderField, b_NoteField, b_Exclamation}) {
    const int tag = button->property("Tag").toInt();
    ButtonList.push_back(TRButton{tag, button});
    connect(button, &QToolButton::clicked, this, [this, tag] { b_Click(tag); });
    button->hide();
  }
  hide();
  setFixedSize(1, 1);
}

QToolButton* TFrame_FieldToolbar::ButtonByIndex(int index) const {
  for (const TRButton& b : ButtonList)
    if (b.index == index) return b.Button;
  return nullptr;
}

void TFrame_FieldToolbar::SetButtons(TToolbarButtons value) {
  if (value == FButtons) return;
  FButtons = value;
  UpdateFrame();
}

void TFrame_FieldToolbar::UpdateFrame() {
  ++layout_count_;
  int x = 1;
  int right = 0;
  int height = 0;
  for (const TRButton& b : ButtonList) {
    const bool shown = (FButtons & ToolbarButton(b.index)) != 0;
    if (shown) {
      b.Button->move(x, 1);
      x += b.Button->width();
      right = std::max(right, x);
      height = std::max(height, b.Button->height() + 1);
    }
    b.Button->setVisible(shown);
  }
  setFixedSize(right + 1, height + 1);
}

void TFrame_FieldToolbar::b_Click(int tag) {
  if (FOnButtonClick) FOnButtonClick(this, tag);
}

TSizeCheckBox::TSizeCheckBox(QWidget* AOwner) : QAbstractButton(AOwner) {
  setCheckable(true);
  resize(13, 13);
  setFocusPolicy(Qt::StrongFocus);
}

void TSizeCheckBox::SetEnabled(bool value) {
  setEnabled(value);
  setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
  update();
}

void TSizeCheckBox::paintEvent(QPaintEvent*) {
  if (parentWidget() == nullptr) return;
  QPainter painter(this);
  QStyleOptionButton option;
  option.initFrom(this);
  // The box grows with the control's height.
  option.rect = QRect(1, 1, std::max(1, height() - 1), std::max(1, height() - 1));
  option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
  if (!isEnabled()) option.state &= ~QStyle::State_Enabled;
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
}

void TSizeCheckBox::focusInEvent(QFocusEvent* e) {
  update();
  QAbstractButton::focusInEvent(e);
}

void TSizeCheckBox::focusOutEvent(QFocusEvent* e) {
  update();
  QAbstractButton::focusOutEvent(e);
}

}  // namespace app
