#pragma once
// Text routines used all over the program: name=value parts, filling texts to
// a length, trimming, line splitting and small HTML conversions.
// Lengths count characters (code points).
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace app {

// Text before the first "=" (all of it when there is none) / after it
// (empty when there is none).
QString GetNamePart(const QString& text);
QString GetValuePart(const QString& text);

// Prefixes `ch` until the text is `n` characters long; a longer text stays.
QString PadLeftChar(QChar ch, const QString& text, int n);
QString ZeroPad(const QString& text, int n);
QString PadLeftWide(const QString& text, int n);
QString PadLeftWideChar(const QString& text, int n, QChar ch);

// A list as one comma text (items with blanks, commas or quotes quoted) and
// back, by the rules of the shared string lists.
QString ToCommaText(const QStringList& items);
QStringList FromCommaText(const QString& text);

// Removes leading and trailing characters found in `chars`.
QString TrimCharSet(const QString& text, const QString& chars);
// Removes every blank and non-breaking space.
QString StripSpaces(const QString& text);
QString RemoveChar(const QString& text, QChar ch);
QString PWideCharToStr(const char16_t* text);

// Splits a text into at most `n` lines of about equal length at blanks,
// which become CR LF.
QString SplitTextLines(const QString& text, int n);
// "\r\n- " items become an HTML list, other line breaks "<BR>".
QString BulletTextToHtml(const QString& text);

bool SameStringArrays(const QStringList& a, const QStringList& b);
void AddVariant(const QVariant& value, QVariantList& list);

// Upper case by the Unicode tables / by the Polish locale rules.
QString WideStrUpper(const QString& text);
QString WideToAnsiUpper(const QString& text);

// The process-wide number, currency, date and time settings (the program
// runs in the Polish locale whatever the system's).
struct TFormatSettings {
  quint8 CurrencyFormat = 3;  // amount, blank, currency text
  quint8 NegCurrFormat = 8;   // -amount, blank, currency text
  quint8 CurrencyDecimals = 2;
  QChar ThousandSeparator;
  QChar DecimalSeparator;
  QChar DateSeparator;
  QChar TimeSeparator;
  QChar ListSeparator;
  QString CurrencyString;
  QString ShortDateFormat;
  QString LongDateFormat;
  QString TimeAMString;
  QString TimePMString;
  QString ShortTimeFormat;
  QString LongTimeFormat;
  QStringList ShortMonthNames;  // 12 entries
  QStringList LongMonthNames;
  QStringList ShortDayNames;  // 7 entries, Sunday first
  QStringList LongDayNames;
  int TwoDigitYearCenturyWindow = 95;
};
TFormatSettings GetDefaultFormatSettings();

}  // namespace app
