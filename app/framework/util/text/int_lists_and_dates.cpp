/*
 * Parses integer lists with ranges, writes them back, and reads, writes and describes dates by
 * pictures of d, m and y groups. The list parser and the date reader each make one pass over the
 * characters, gathering digits until something closes the number, and both need a final closing
 * call after the loop because the text ends without a separator. Nothing is kept between calls;
 * today's date matters just where no current year is passed.
 */
#include "app/framework/util/text/int_lists_and_dates.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "shared/exception.h"

namespace app {
namespace {

// Largest distance between the two ends of one range: 0..1000000 still passes. The check is made
// per range, so a list of several ranges may hold more values in total.
constexpr qint64 kMaxRangeLength = 1000000;

}  // namespace

QList<int> TextToIntArray(const QString& source) {
  QString text = source;
  text.remove(u' ');
  // A range mark becomes one character so that the loop can treat it like a comma. An "x" typed in
  // the text therefore also works as a range mark.
  text.replace(QStringLiteral(".."), QStringLiteral("x"));
  QList<int> values;
  QString number;
  QChar separator;  // none, ',' or 'x'
  // Handles the number just ended according to the separator that stood before it, so the loop
  // must call this before it stores the new separator. For "1,3..5" the 1 and the 3 are appended,
  // then the closing call finds 5 after "x" and adds 4 and 5.
  auto flush = [&]() {
    // Two separators in a row add nothing, and the later one decides how the next number is used.
    if (number.isEmpty()) return;
    bool ok = false;
    const int value = number.toInt(&ok, 10);
    if (!ok)
      throw vaxo::Exception("\"" + number.toStdString() + "\" nie jest poprawną liczbą całkowitą");
    number.clear();
    if (separator != u'x') {
      values.append(value);
      return;
    }
    // The start is already in the list, so filling begins one step past it: "5..5" yields a single
    // 5, "1..3..2" yields 1,2,3,2, and "..2" yields 0,1,2.
    const int start = values.isEmpty() ? -1 : values.last();
    if (value == start) return;
    // A typed range such as 1..2000000000 must not exhaust the memory.
    if (std::abs(qint64(value) - start) > kMaxRangeLength) {
      throw vaxo::Exception("Zakres " + std::to_string(start) + ".." + std::to_string(value) +
                            " jest zbyt duży");
    }
    const int step = value > start ? 1 : -1;
    for (qint64 v = qint64(start) + step; v != value; v += step) values.append(int(v));
    values.append(value);
  };
  for (const QChar c : text) {
    if (c.isDigit() && c.unicode() < 128) {
      number += c;
    } else if (c == u'+' || c == u'-') {
      // A sign counts just as the first character of a number. A later sign, like other characters
      // without a branch here, is dropped without ending the number.
      if (number.isEmpty()) number += c;
    } else if (c == u',' || c == u'x') {
      flush();
      separator = c;
    }
  }
  flush();
  return values;
}

QString IntArrayToText(const QList<int>& values) {
  QStringList parts;
  qsizetype i = 0;
  while (i < values.size()) {
    qsizetype end = i;  // last index of the run
    if (i + 1 < values.size()) {
      // The subtraction is done in 64 bits because the distance between two int values can exceed
      // an int.
      const qint64 step = qint64(values[i + 1]) - values[i];
      if (step == 1 || step == -1) {
        end = i + 1;
        while (end + 1 < values.size() && qint64(values[end + 1]) - values[end] == step) ++end;
      }
    }
    // A pair stays as two values, since a range would be no shorter. The list 1,3,4,5 becomes
    // "1,3..5".
    if (end - i >= 2) {
      parts << QString::number(values[i]) + QStringLiteral("..") + QString::number(values[end]);
    } else {
      for (qsizetype k = i; k <= end; ++k) parts << QString::number(values[k]);
    }
    i = end + 1;
  }
  return parts.join(u',');
}

QString DateFormatToWords(const QString& picture, const QString& filler) {
  QString text = picture;
  if (!filler.isEmpty()) {
    for (QChar& c : text)
      if (c != u'd' && c != u'm' && c != u'y') c = filler[0];
  }
  auto replace_first = [&text](const QString& what, const QString& by) {
    const qsizetype at = text.indexOf(what, 0, Qt::CaseInsensitive);
    if (at >= 0) text.replace(at, what.size(), by);
  };
  auto has = [&text](const char* what) {
    return text.contains(QLatin1String(what), Qt::CaseInsensitive);
  };
  // The three replacements share one text, so an inserted word must not contain a letter searched
  // for later: "dzień" has no m or y, and "miesiąc" has no y.
  replace_first(has("dd") ? QStringLiteral("dd") : QStringLiteral("d"), QStringLiteral("dzień"));
  replace_first(has("mm") ? QStringLiteral("mm") : QStringLiteral("m"), QStringLiteral("miesiąc"));
  // The longest group is tried first; replacing "yy" inside "yyyy" would leave two letters behind
  // the word.
  if (has("yyyy")) {
    replace_first(QStringLiteral("yyyy"), QStringLiteral("rok"));
  } else if (has("yy")) {
    replace_first(QStringLiteral("yy"), QStringLiteral("rok"));
  } else {
    replace_first(QStringLiteral("y"), QStringLiteral("rok"));
  }
  return text;
}

QString FormatDateByPicture(const QDate& date, const QString& picture, QChar dateSeparator) {
  QString text;
  for (qsizetype i = 0; i < picture.size();) {
    const QChar c = picture[i].toLower();
    qsizetype run = 1;
    while (i + run < picture.size() && picture[i + run].toLower() == c) ++run;
    if (c == u'd') {
      text += run >= 2 ? QStringLiteral("%1").arg(date.day(), 2, 10, QChar(u'0'))
                       : QString::number(date.day());
    } else if (c == u'm') {
      text += run >= 2 ? QStringLiteral("%1").arg(date.month(), 2, 10, QChar(u'0'))
                       : QString::number(date.month());
    } else if (c == u'y') {
      text += run <= 2 ? QStringLiteral("%1").arg(date.year() % 100, 2, 10, QChar(u'0'))
                       : QStringLiteral("%1").arg(date.year(), 4, 10, QChar(u'0'));
    } else {
      // Copied from the picture and not from c, which is lower-cased, so literal letters keep
      // their case.
      for (qsizetype k = 0; k < run; ++k) text += c == u'/' ? dateSeparator : picture[i + k];
    }
    i += run;
  }
  return text;
}

QDate StrToDateByFormat(const QString& text, const QString& picture, int currentYear) {
  struct Field {
    int value = 0;
    int digits = 0;
  };
  // No part of a date goes beyond four digits: a longer field stands at
  // this bound, which no date takes, instead of overflowing.
  constexpr int kFieldBeyondAnyDate = 100000;
  std::vector<Field> fields;
  Field field;
  for (const QChar c : text) {
    if (c >= u'0' && c <= u'9') {
      field.value = field.value >= kFieldBeyondAnyDate / 10
                        ? kFieldBeyondAnyDate
                        : field.value * 10 + (c.unicode() - u'0');
      if (field.digits < kFieldBeyondAnyDate) ++field.digits;
    } else {
      // Every character that is not a digit closes a field, so two separators in a row leave an
      // empty field of value 0 between them.
      fields.push_back(field);
      field = Field();
    }
  }
  fields.push_back(field);

  if (currentYear == 0) currentYear = QDate::currentDate().year();
  // These values stand when the picture has no such group: "mm.yyyy" gives the first day of the
  // month.
  int day = 1;
  int month = 1;
  int year = 1900;
  std::size_t next_field = 0;
  QChar kind;  // the last of D, M, Y seen
  int letters = 0;
  auto close_group = [&]() {
    const Field f = next_field < fields.size() ? fields[next_field] : Field();
    ++next_field;
    if (kind == u'D') {
      day = f.value;
    } else if (kind == u'M') {
      month = f.value;
    } else if (kind == u'Y') {
      year = f.value;
      // The digit count separates "24" from "0024", which is taken as the year 24. With 2024 as
      // the current year, 25 becomes 2025 and 26 becomes 1926.
      if (letters == 4 && f.digits <= 2) {
        year = f.value <= (currentYear % 1000) + 1 ? (currentYear / 100) * 100 + f.value
                                                   : (currentYear / 100 - 1) * 100 + f.value;
      }
    }
    letters = 0;
  };
  for (const QChar c : picture) {
    const QChar upper = c.toUpper();
    if (upper == u'D' || upper == u'M' || upper == u'Y') {
      kind = upper;
      ++letters;
    } else {
      close_group();
    }
  }
  close_group();
  const QDate date(year, month, day);
  // QDate itself accepts years outside 1 to 9999, so the range is tested separately; this also
  // rejects a field held at the bound.
  if (!date.isValid() || year < 1 || year > 9999) {
    throw vaxo::Exception("\"" + text.toStdString() + "\" nie jest poprawną datą");
  }
  return date;
}

// Picks the year with these last two digits in the hundred years starting at currentYear - window.
// For 2024 and 95 the base is 1929: 29 stays 1929, while 28 gives 1928, lies before the base and
// becomes 2028. A window of 0 keeps the century of currentYear, and numbers outside 0 to 99 return
// unchanged.
int ExpandTwoDigitYear(int twoDigitYear, int currentYear, int window) {
  if (twoDigitYear < 0 || twoDigitYear > 99) return twoDigitYear;
  const int base = currentYear - window;
  int year = twoDigitYear + base / 100 * 100;
  if (window > 0 && year < base) year += 100;
  return year;
}

}  // namespace app
