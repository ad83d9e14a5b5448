#pragma once
// The program's numeric input: an edit box for a decimal number with a
// fixed number of decimals, a prefix and a suffix the user cannot type
// over, and plus and minus buttons that step the value, repeating while a
// button is held. Other code reads and writes the number through Value and
// sets the limits through Min and Max.
#include <QAbstractSpinBox>
#include <QString>
#include <QStyle>

#include "shared/exception.h"

class QTimer;

namespace app {

enum TSpinButtonAlign { sba_Left, sba_Right };
enum TSpinButtonPressState {
  sbps_None,
  sbps_Plus,
  sbps_PlusPressed,
  sbps_Minus,
  sbps_MinusPressed
};

class TSpinFloatEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit TSpinFloatEdit(QWidget* AOwner = nullptr);

  double Value() const { return static_cast<double>(FValue); }
  // Stored and shown as given: no limit applies.
  void SetValue(double value);
  long double Increment() const { return FIncrement; }
  void SetIncrement(long double v) { FIncrement = v; }
  long double MaxIncrement() const { return FMaxIncrement; }
  void SetMaxIncrement(long double v) { FMaxIncrement = v; }
  long double Min() const { return FMin; }
  void SetMin(long double v);
  long double Max() const { return FMax; }
  void SetMax(long double v);
  int Decimal() const { return FDecimal; }
  void SetDecimal(int v);
  bool ThousandSep() const { return FThousandSep; }
  void SetThousandSep(bool v);
  QString Prefix() const { return FPrefix; }
  void SetPrefix(const QString& v);
  QString Suffix() const { return FSuffix; }
  void SetSuffix(const QString& v);
  int RepeatStartTime() const { return FRepeatStartTime; }
  void SetRepeatStartTime(int ms) { FRepeatStartTime = ms; }
  int RepeatTime() const { return FRepeatTime; }
  void SetRepeatTime(int ms) { FRepeatTime = ms; }
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool v) { FAutoSelect = v; }
  TSpinButtonPressState PressState() const { return FPressState; }

  void DoIncrement(long double delta);
  // The number of a number text; throws vaxo::Exception "'…' nie jest
  // dozwoloną liczbą".
  long double TextToValue(const QString& text) const;
  QString NumberText() const;
  // The auto-repeat timer (the test drives it: see RepeatTimerTick).
  QTimer* RepeatTimer() const { return FTimer; }
  // The inner edit.
  QLineEdit* Edit() const { return lineEdit(); }
  void RepeatTimerTick();
  void CutToClipboard();
  void PasteFromClipboard();

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

 signals:
  void OnChange();

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void UpdateText();
  void SetTextInternal(const QString& text);
  void Change();
  void LimitSelection();
  QStyle::SubControl HitButton(const QPoint& pos) const;
  QChar DecSep() const;
  QChar ThSep() const;

  QTimer* FTimer;
  TSpinButtonPressState FPressState = sbps_None;
  int FIntChngCnt = 0;
  long double FValue = 0;
  long double FIncrement = 1;
  long double FMaxIncrement = 5;
  long double FMin = 0;
  long double FMax = 0;
  int FDecimal = 2;
  bool FThousandSep = false;
  QString FPrefix;
  QString FSuffix;
  int FRepeatStartTime = 500;
  int FRepeatTime = 100;
  bool FAutoSelect = true;
  bool FPressOut = false;
};

}  // namespace app
