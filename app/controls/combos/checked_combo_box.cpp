#include "app/controls/combos/checked_combo_box.h"

#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "app/framework/util/dialogs/message_boxes.h"

namespace app {

namespace {

constexpr int kMinDropDownLines = 6;
constexpr int kMaxDropDownLines = 50;
constexpr int kButtonWidth = 16;

bool OpensTheList(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  switch (key.key()) {
    case Qt::Key_F4:
    case Qt::Key_Space:
      return mods == Qt::NoModifier;
    case Qt::Key_Down:
    case Qt::Key_Up:
      return mods == Qt::AltModifier;
    default:
      return false;
  }
}

}  // namespace

TCheckedComboBox::TCheckedComboBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  resize(121, 24);
  FEdit = new QLineEdit(this);
  FEdit->setReadOnly(true);
  FEdit->setFrame(false);
  FEdit->installEventFilter(this);
  FButton = new QToolButton(this);
  FButton->setArrowType(Qt::DownArrow);
  FButton->setFixedWidth(kButtonWidth);
  FButton->setFocusPolicy(Qt::NoFocus);
  connect(FButton, &QToolButton::clicked, this, &TCheckedComboBox::DropDown);

  FPrivForm = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
  FPrivForm->setAttribute(Qt::WA_NoMouseReplay);
  FPrivForm->setBackgroundRole(QPalette::Base);
  FPrivForm->installEventFilter(this);
  auto* layout = new QVBoxLayout(FPrivForm);
  layout->setContentsMargins(0, 0, 0, 0);
  FListBox = new QListWidget(FPrivForm);
  FListBox->setFrameShape(QFrame::NoFrame);
  FListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  FListBox->installEventFilter(this);
  layout->addWidget(FListBox);
  connect(FListBox, &QListWidget::itemChanged, this, &TCheckedComboBox::ListItemChanged);

  FPopup = new QMenu(FListBox);
  FSelectAll = FPopup->addAction(FCapSelAll);
  FDeSelectAll = FPopup->addAction(FCapDeselAll);
  connect(FSelectAll, &QAction::triggered, this, &TCheckedComboBox::SetCheckedAll);
  connect(FDeSelectAll, &QAction::triggered, this, &TCheckedComboBox::SetUnCheckedAll);
  connect(FListBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    FSelectAll->setText(FCapSelAll);
    FDeSelectAll->setText(FCapDeselAll);
    FPopup->popup(FListBox->viewport()->mapToGlobal(p));
  });
  SetNotFocusColor(FNotFocusColor);
  LayoutParts();
}

TCheckedComboBox::~TCheckedComboBox() = default;

void TCheckedComboBox::SetItems(const QStringList& items) {
  FItems = items;
  if (FSorted) FItems.sort();
  ItemsChanged();
}

void TCheckedComboBox::ItemsChanged() {
  FUpdating = true;
  FListBox->clear();
  for (const QString& entry : FItems) {
    auto* item = new QListWidgetItem(entry, FListBox);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
  }
  FUpdating = false;
  FEdit->clear();
}

void TCheckedComboBox::SetNotFocusColor(const QColor& value) {
  FNotFocusColor = value;
  if (!FEdit->hasFocus()) {
    QPalette p = FEdit->palette();
    p.setColor(QPalette::Base, value);
    FEdit->setPalette(p);
  }
}

void TCheckedComboBox::SetSorted(bool value) {
  if (value == FSorted) return;
  FSorted = value;
  if (value) SetItems(FItems);
}

void TCheckedComboBox::SetColumns(int value) {
  if (value == FColumns) return;
  FColumns = value;
  FListBox->setFlow(QListView::TopToBottom);
  FListBox->setWrapping(value > 1);
}

void TCheckedComboBox::SetDropDownLines(int value) {
  if (value != FDropDownLines && value >= kMinDropDownLines && value <= kMaxDropDownLines)
    FDropDownLines = value;
}

bool TCheckedComboBox::IsChecked(int index) const {
  QListWidgetItem* item = FListBox->item(index);
  return item != nullptr && item->checkState() == Qt::Checked;
}

bool TCheckedComboBox::GetChecked(int index) const {
  if (index < 0 || index >= FListBox->count()) return false;
  return IsChecked(index);
}

void TCheckedComboBox::SetItemCheck(int index, bool checked) {
  FUpdating = true;
  FListBox->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  FUpdating = false;
}

void TCheckedComboBox::ShowText(const QString& text) {
  FEdit->setText(text);
  FEdit->setCursorPosition(0);
}

void TCheckedComboBox::SetChecked(int index, bool checked) {
  if (index < 0 || index >= FListBox->count()) return;
  QString text = FEdit->text();
  const QString entry = FListBox->item(index)->text();
  bool changed = false;
  if (checked && !IsChecked(index))
    changed = AddToList(entry, text);
  else if (!checked && IsChecked(index))
    changed = RemoveFromList(entry, text);
  if (!changed) return;
  SetItemCheck(index, checked);
  FCheckedCount += checked ? 1 : -1;
  ShowText(text);
  if (OnChange) OnChange(this);
}

void TCheckedComboBox::ListItemChanged(QListWidgetItem* item) {
  if (FUpdating) return;
  const bool checked = item->checkState() == Qt::Checked;
  QString text = FEdit->text();
  const bool changed = checked ? AddToList(item->text(), text) : RemoveFromList(item->text(), text);
  if (changed) {
    FCheckedCount += checked ? 1 : -1;
    ShowText(text);
    if (OnChange) OnChange(this);
  } else if (checked) {
    // An entry that does not fit stays unchecked.
    SetItemCheck(FListBox->row(item), false);
  }
}

void TCheckedComboBox::SetCheckedAll() {
  for (int i = 0; i < FListBox->count(); ++i) SetItemCheck(i, true);
  QStringList all;
  for (int i = 0; i < FListBox->count(); ++i) all << FListBox->item(i)->text();
  ShowText(all.join(u','));
  FCheckedCount = FListBox->count();
  if (OnChange) OnChange(this);
}

void TCheckedComboBox::SetUnCheckedAll() {
  FCheckedCount = 0;
  for (int i = 0; i < FListBox->count(); ++i) SetItemCheck(i, false);
  ShowText(QString());
  if (OnChange) OnChange(this);
}

QString TCheckedComboBox::GetText() const {
  const QString text = FEdit->text();
  if (text.isEmpty() || FQuoteStyle == qsNone) return text;
  const QString q = FQuoteStyle == qsSingle ? QStringLiteral("'") : QStringLiteral("\"");
  return q + QString(text).replace(u',', q + u',' + q) + q;
}

void TCheckedComboBox::Clear() {
  FEdit->clear();
  FItems.clear();
  FListBox->clear();
}

bool TCheckedComboBox::AddToList(const QString& entry, QString& text) {
  if (entry.size() + text.size() + 1 >= kCheckedTextLimit) {
    ShowMessageBoxEx(QStringLiteral("Brak miejsca na więcej zaznaczeń."),
                     QGuiApplication::applicationDisplayName(), MB_OK);
    return false;
  }
  if (text.isEmpty()) {
    text = entry;
    return true;
  }
  if (text == entry) return false;
  for (const QString& part : text.left(kCheckedTextLimit).split(u','))
    if (part == entry) return false;
  text += u',' + entry;
  return true;
}

bool TCheckedComboBox::RemoveFromList(const QString& entry, QString& text) {
  if (text.isEmpty()) return false;
  QString wrapped = u',' + text + u',';
  const qsizetype at = wrapped.indexOf(u',' + entry + u',');
  if (at < 0) return false;
  wrapped.remove(at, entry.size() + 1);
  const QString result = wrapped.mid(1, wrapped.size() - 2);
  if (result == text) return false;
  text = result;
  return true;
}

bool TCheckedComboBox::IsDroppedDown() const { return FPrivForm->isVisible(); }

void TCheckedComboBox::DropDown() {
  if (FClosedByButton) {
    FClosedByButton = false;
    return;
  }
  if (OnClick) OnClick(this);
  if (FColumns > 1) FDropDownLines = FListBox->count() / FColumns + 1;
  FDropDownLines = qBound(kMinDropDownLines, FDropDownLines, kMaxDropDownLines);
  FPrivForm->setFont(font());
  const int itemHeight = qMax(
      1, FListBox->sizeHintForRow(0) > 0 ? FListBox->sizeHintForRow(0) : fontMetrics().height());
  const int height = itemHeight * FDropDownLines + 4;
  QPoint p = mapToGlobal(QPoint(0, this->height()));
  QScreen* screen = this->screen();
  const int screenHeight = screen != nullptr ? screen->geometry().height() : 768;
  if (p.y() + height > screenHeight - 20) p.setY(mapToGlobal(QPoint(0, 0)).y() - height);
  FPrivForm->setGeometry(p.x(), p.y(), width(), height);
  FSelectAll->setText(FCapSelAll);
  FDeSelectAll->setText(FCapDeselAll);
  FPrivForm->show();
  FListBox->setFocus();
}

void TCheckedComboBox::CloseUp() { FPrivForm->hide(); }

bool TCheckedComboBox::eventFilter(QObject* watched, QEvent* e) {
  if (watched == FPrivForm && e->type() == QEvent::Hide) {
    // The click on the button that closed the list must not open it again.
    const QPoint p = FButton->mapFromGlobal(QCursor::pos());
    FClosedByButton =
        p.x() > 0 && p.y() > 0 && p.x() < FButton->width() - 1 && p.y() < FButton->height() - 1;
  } else if (watched == FListBox && e->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    FPrivForm->hide();
    FClosedByButton = false;
    return true;
  } else if (watched == FEdit && e->type() == QEvent::KeyPress &&
             OpensTheList(*static_cast<QKeyEvent*>(e))) {
    // The keys that open a combo box's list open this one too; no click on
    // the button is what closed it last.
    FClosedByButton = false;
    if (isEnabled()) DropDown();
    return true;
  } else if (watched == FEdit && e->type() == QEvent::FocusIn) {
    QPalette p = FEdit->palette();
    p.setColor(QPalette::Base, Qt::white);
    FEdit->setPalette(p);
    if (OnEnter) OnEnter(this);
  } else if (watched == FEdit && e->type() == QEvent::FocusOut) {
    QPalette p = FEdit->palette();
    p.setColor(QPalette::Base, FNotFocusColor);
    FEdit->setPalette(p);
    if (OnExit) OnExit(this);
  }
  return QFrame::eventFilter(watched, e);
}

void TCheckedComboBox::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  LayoutParts();
}

void TCheckedComboBox::changeEvent(QEvent* e) {
  QFrame::changeEvent(e);
  if (e->type() == QEvent::FontChange) LayoutParts();
}

void TCheckedComboBox::LayoutParts() {
  const int h = fontMetrics().height() + 8;
  if (height() != h) {
    resize(width(), h);
    return;  // laid out again by the resize
  }
  const QRect inner = contentsRect();
  const int editWidth = inner.width() - kButtonWidth - 1;
  FEdit->setGeometry(inner.left(), inner.top(), editWidth, inner.height());
  FButton->setGeometry(inner.left() + editWidth, inner.top(), kButtonWidth, inner.height());
}

TOrvexCheckedComboBox::TOrvexCheckedComboBox(QWidget* parent) : TCheckedComboBox(parent) {
  SetCapSelectAll(QStringLiteral("&Zaznacz wszystko"));
  SetCapDeSelectAll(QStringLiteral("&Usuń wszystkie zaznaczenia"));
}

}  // namespace app
