#include "app/controls/spin/spin_float_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QWheelEvent>

#include "app/framework/util/text/numbers.h"
#include "app/framework/util/text/text_routines.h"

namespace app {

TSpinFloatEdit::TSpinFloatEdit(QWidget* AOwner)
    : QAbstractSpinBox(AOwner), FTimer(new QTimer(this)) {
  resize(50, 22);
  setButtonSymbols(QAbstractSpinBox::PlusMinus);
  setKeyboardTracking(true);
  connect(FTimer, &QTimer::timeout, this, &TSpinFloatEdit::RepeatTimerTick);
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] { Change(); });
  UpdateText();
}

QChar TSpinFloatEdit::DecSep() const { return GetDefaultFormatSettings().DecimalSeparator; }
QChar TSpinFloatEdit::ThSep() const { return GetDefaultFormatSettings().ThousandSeparator; }

void TSpinFloatEdit::SetValue(double value) {
  if (static_cast<long double>(value) == FValue) return;
  FValue = value;
  UpdateText();
}

void TSpinFloatEdit::SetMin(long double v) {
  FMin = v;
  if ((FMin != 0 || FMax != 0) && FValue < FMin) SetValue(static_cast<double>(FMin));
}

void TSpinFloatEdit::SetMax(long double v) {
  FMax = v;
  if ((FMin != 0 || FMax != 0) && FValue > FMax) SetValue(static_cast<double>(FMax));
}

void TSpinFloatEdit::SetDecimal(int v) {
  Q_ASSERT(v >= 0 && v <= 6);
  if (v == FDecimal) return;
  FDecimal = v;
  UpdateText();
}

void TSpinFloatEdit::SetThousandSep(bool v) {
  if (v == FThousandSep) return;
  FThousandSep = v;
  UpdateText();
}

void TSpinFloatEdit::SetPrefix(const QString& v) {
  if (v == FPrefix) return;
  FPrefix = v;
  UpdateText();
}

void TSpinFloatEdit::SetSuffix(const QString& v) {
  if (v == FSuffix) return;
  FSuffix = v;
  UpdateText();
}

void TSpinFloatEdit::SetTextInternal(const QString& text) {
  ++FIntChngCnt;
  struct Lower {
    int& n;
    ~Lower() { --n; }
  } lower{FIntChngCnt};
  lineEdit()->setText(text);
}

void TSpinFloatEdit::UpdateText() {
  QString number = QString::number(static_cast<double>(FValue), 'f', FDecimal);
  QString sign;
  if (number.startsWith(u'-')) {
    sign = QStringLiteral("-");
    number.remove(0, 1);
  }
  const qsizetype dot = number.indexOf(u'.');
  QString whole = dot < 0 ? number : number.left(dot);
  const QString fraction = dot < 0 ? QString() : number.mid(dot + 1);
  if (FThousandSep && !lineEdit()->hasFocus()) whole = GroupThousands(whole, ThSep());
  number = sign + whole + (FDecimal > 0 ? QString(DecSep()) + fraction : QString());
  SetTextInternal(FPrefix + number + FSuffix);
  if (lineEdit()->hasFocus()) lineEdit()->setCursorPosition(static_cast<int>(FPrefix.size()));
}

QString TSpinFloatEdit::NumberText() const {
  const QString text = lineEdit()->text();
  return text.mid(FPrefix.size(), text.size() - FPrefix.size() - FSuffix.size());
}

long double TSpinFloatEdit::TextToValue(const QString& text) const {
  long double sign = 1, value = 0, factor = 1;
  bool started = false, decimal = false;
  const QChar dec = DecSep(), th = ThSep();
  auto fail = [&]() {
    throw vaxo::Exception(QStringLiteral("'%1' nie jest dozwoloną liczbą").arg(text).toStdString());
  };
  for (const QChar c : text) {
    if (c == u' ') continue;
    if (c == u'+' || c == u'-') {
      if (started) fail();
      if (c == u'-') sign = -1;
    } else if (!th.isNull() && c == th) {
    } else if (!decimal) {
      if (c.isDigit())
        value = value * 10 + c.digitValue();
      else if (c == dec)
        decimal = true;
      else
        fail();
    } else {
      if (!c.isDigit()) fail();
      factor *= 0.1L;
      value += c.digitValue() * factor;
    }
    started = true;
  }
  return sign * value;
}

void TSpinFloatEdit::Change() {
  if (FIntChngCnt == 0) {
    try {
      FValue = TextToValue(NumberText());
    } catch (const vaxo::Exception&) {
      // The number keeps its last good value; typing goes on.
    }
  }
  emit OnChange();
}

void TSpinFloatEdit::DoIncrement(long double delta) {
  long double a = FValue + delta;
  if (FMin != 0 || FMax != 0) {
    if (delta >= 0 && a > FMax) a = FMax;
    if (delta < 0 && a < FMin) a = FMin;
  }
  if (a != FValue) SetValue(static_cast<double>(a));
}

void TSpinFloatEdit::stepBy(int steps) { DoIncrement(steps * FIncrement); }

QValidator::State TSpinFloatEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

QStyle::SubControl TSpinFloatEdit::HitButton(const QPoint& pos) const {
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  return style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, pos, this);
}

void TSpinFloatEdit::mousePressEvent(QMouseEvent* e) {
  const QStyle::SubControl hit = HitButton(e->position().toPoint());
  if (hit != QStyle::SC_SpinBoxUp && hit != QStyle::SC_SpinBoxDown) {
    QAbstractSpinBox::mousePressEvent(e);
    return;
  }
  lineEdit()->setFocus();
  if (e->button() != Qt::LeftButton) return;
  FPressOut = false;
  const bool plus = hit == QStyle::SC_SpinBoxUp;
  DoIncrement(plus ? FIncrement : -FIncrement);
  FPressState = plus ? sbps_Plus : sbps_Minus;
  FTimer->setInterval(FRepeatStartTime);
  FTimer->start();
  update();
}

void TSpinFloatEdit::mouseMoveEvent(QMouseEvent* e) {
  if (FPressState == sbps_None) {
    QAbstractSpinBox::mouseMoveEvent(e);
    return;
  }
  const bool plus = FPressState == sbps_Plus || FPressState == sbps_PlusPressed;
  const QStyle::SubControl hit = HitButton(e->position().toPoint());
  const bool inside = hit == (plus ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
  if (!inside && !FPressOut) {
    FPressOut = true;
    FTimer->stop();
    update();
  } else if (inside && FPressOut) {
    FPressOut = false;
    FTimer->start();
    update();
  }
}

void TSpinFloatEdit::mouseReleaseEvent(QMouseEvent* e) {
  if (FPressState == sbps_None) {
    QAbstractSpinBox::mouseReleaseEvent(e);
    return;
  }
  FPressState = sbps_None;
  FTimer->stop();
  update();
}

void TSpinFloatEdit::RepeatTimerTick() {
  switch (FPressState) {
    case sbps_Plus:
      FPressState = sbps_PlusPressed;
      FTimer->setInterval(FRepeatTime);
      [[fallthrough]];
    case sbps_PlusPressed:
      DoIncrement(FMaxIncrement);
      break;
    case sbps_Minus:
      FPressState = sbps_MinusPressed;
      FTimer->setInterval(FRepeatTime);
      [[fallthrough]];
    case sbps_MinusPressed:
      DoIncrement(-FMaxIncrement);
      break;
    case sbps_None:
      FTimer->stop();
      break;
  }
}

void TSpinFloatEdit::wheelEvent(QWheelEvent* e) {
  const long double step = (e->modifiers() & Qt::ControlModifier) ? FMaxIncrement : FIncrement;
  DoIncrement(e->angleDelta().y() < 0 ? -step : step);
  e->accept();
}

void TSpinFloatEdit::focusInEvent(QFocusEvent* e) {
  QAbstractSpinBox::focusInEvent(e);
  UpdateText();
  if (FAutoSelect)
    lineEdit()->setSelection(
        static_cast<int>(FPrefix.size()),
        static_cast<int>(lineEdit()->text().size() - FPrefix.size() - FSuffix.size()));
}

void TSpinFloatEdit::focusOutEvent(QFocusEvent* e) {
  QAbstractSpinBox::focusOutEvent(e);
  UpdateText();
}

void TSpinFloatEdit::LimitSelection() {
  QLineEdit* edit = lineEdit();
  if (!edit->hasSelectedText()) return;
  int start = edit->selectionStart();
  int end = start + static_cast<int>(edit->selectedText().size());
  const int lpref = static_cast<int>(FPrefix.size());
  const int limit = static_cast<int>(edit->text().size() - FSuffix.size());
  if (start < lpref) start = lpref;
  if (end > limit) end = limit;
  edit->setSelection(start, std::max(0, end - start));
}

void TSpinFloatEdit::keyPressEvent(QKeyEvent* e) {
  QLineEdit* edit = lineEdit();
  const int lpref = static_cast<int>(FPrefix.size());
  const int lsuff = static_cast<int>(FSuffix.size());
  const int length = static_cast<int>(edit->text().size());
  const int selStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  const int selLength = static_cast<int>(edit->selectedText().size());
  const int end = selStart + selLength;
  auto refuse = [&]() {
    QApplication::beep();
    e->accept();
  };
  if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down || e->key() == Qt::Key_PageUp ||
      e->key() == Qt::Key_PageDown) {
    QAbstractSpinBox::keyPressEvent(e);
    return;
  }
  if (e->key() == Qt::Key_Delete) {
    if (end < lpref || (end == lpref && selLength > 0) || selStart > length - lsuff - 1)
      return refuse();
    if (!(e->modifiers() & Qt::ShiftModifier)) LimitSelection();
    QAbstractSpinBox::keyPressEvent(e);
    return;
  }
  if (isReadOnly() || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste) ||
      e->matches(QKeySequence::Cut)) {
    if (e->matches(QKeySequence::Paste) && !isReadOnly()) return PasteFromClipboard();
    if (e->matches(QKeySequence::Cut) && !isReadOnly()) return CutToClipboard();
    QAbstractSpinBox::keyPressEvent(e);
    return;
  }
  const bool backspace = e->key() == Qt::Key_Backspace;
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  QString text = e->text();
  if (!backspace && !enter && text.isEmpty()) {
    QAbstractSpinBox::keyPressEvent(e);  // caret movement
    return;
  }
  if (text == QLatin1String(",") || text == QLatin1String(".")) text = QString(DecSep());
  const QChar c = text.isEmpty() ? QChar() : text[0];
  const bool digit = c.isDigit();
  const bool sign = c == u'+' || c == u'-';
  const bool sep = !c.isNull() && c == DecSep();
  if (!(backspace || enter || digit || sign || sep)) return refuse();
  if (!enter && (end < lpref || (end == lpref && backspace) || selStart > length - lsuff))
    return refuse();
  if (enter) {
    // The number is taken; the key goes on to the dialog, whose default
    // button it presses.
    UpdateText();
    e->ignore();
    return;
  }
  if (backspace) {
    LimitSelection();
    QAbstractSpinBox::keyPressEvent(e);
    return;
  }
  if (digit) {
    LimitSelection();
    edit->insert(text);
    return;
  }
  const QString number = NumberText();
  if (sign) {
    qsizetype d = number.indexOf(u'-') + 1;
    if (d == 0) d = number.indexOf(u'+') + 1;
    if (!(d == 0 && selStart == lpref) && (selStart >= lpref + d || lpref + d >= end))
      return refuse();
    LimitSelection();
    edit->insert(text);
    return;
  }
  const qsizetype d = number.indexOf(DecSep()) + 1;
  if (d != 0 && (selStart >= lpref + d || lpref + d >= end)) {
    QString without = number;
    without.remove(DecSep());
    SetTextInternal(FPrefix + without + FSuffix);
    const int start = selStart > lpref + d ? selStart - 1 : selStart;
    edit->setSelection(start, selLength);
    if (selLength == 0) edit->setCursorPosition(start);
  }
  LimitSelection();
  edit->insert(text);
}

void TSpinFloatEdit::CutToClipboard() {
  QLineEdit* edit = lineEdit();
  QApplication::clipboard()->setText(edit->selectedText());
  LimitSelection();
  const int start = edit->selectionStart();
  QString text = edit->text();
  if (start >= 0) text.remove(start, edit->selectedText().size());
  const QString number = text.mid(FPrefix.size(), text.size() - FPrefix.size() - FSuffix.size());
  try {
    FValue = TextToValue(number);
  } catch (const vaxo::Exception&) {
  }
  SetTextInternal(text);
  edit->setCursorPosition(std::max(start, 0));
}

void TSpinFloatEdit::PasteFromClipboard() {
  QLineEdit* edit = lineEdit();
  LimitSelection();
  const int p = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  QString text = edit->text();
  text.remove(p, edit->selectedText().size());
  long double last = FValue;
  int k = 1;
  for (const QChar c : QApplication::clipboard()->text()) {
    QString trial = text;
    trial.insert(p + k - 1, c);
    try {
      last = TextToValue(trial.mid(FPrefix.size(), trial.size() - FPrefix.size() - FSuffix.size()));
      text = trial;
      ++k;
    } catch (const vaxo::Exception&) {
    }
  }
  FValue = last;
  SetTextInternal(text);
  edit->setCursorPosition(p + k - 1);
}

}  // namespace app
