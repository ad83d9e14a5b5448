#pragma once
// A number or a date typed as text, converted once when first read and
// kept until the text changes.
#include <QDate>
#include <QString>

namespace app {

enum TFormulaState : unsigned { fs_calculated = 1 };

class TFormula {
 public:
  QString Formula() const { return FFormula; }
  // A different text is kept; its value is worked out again when read.
  void SetFormula(const QString& value);
  // 0 for an empty text; else the text, without surrounding blanks, as a
  // plain decimal number ("." as the decimal point, optional sign and
  // exponent). A text that is not wholly such a number gives 0 and Err.
  long double ResultValue();
  bool Err() const { return FErr; }
  unsigned State() const { return FState; }

 private:
  QString FFormula;
  long double FResultValue = 0;
  unsigned FState = 0;
  bool FErr = false;
};

class TDateAnalyze {
 public:
  QString DateText() const { return FDateText; }
  void SetDateText(const QString& value);
  QString DateFormat() const { return FDateFormat; }
  void SetDateFormat(const QString& value);
  // Kept, not used by the conversion.
  QString DateSeparator() const { return FDateSeparator; }
  void SetDateSeparator(const QString& value) { FDateSeparator = value; }
  // A null date for an empty text; else the text read by the picture. A
  // text that is no date gives a null date and Err.
  QDate ResultValue();
  bool Err() const { return FErr; }
  unsigned State() const { return FState; }

 private:
  QString FDateText;
  QString FDateFormat;
  QString FDateSeparator;
  QDate FResultValue;
  unsigned FState = 0;
  bool FErr = false;
};

}  // namespace app
