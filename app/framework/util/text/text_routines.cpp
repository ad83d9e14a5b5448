#include "app/framework/util/text/text_routines.h"

#include <QLocale>
#include <algorithm>

#include "shared/polish_text.h"
#include "shared/string_list.h"

namespace app {
namespace {

qsizetype CodePoints(const QString& text) {
  qsizetype n = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    ++n;
  }
  return n;
}

QString Repeat(QChar ch, qsizetype n) { return n > 0 ? QString(n, ch) : QString(); }

}  // namespace

QString GetNamePart(const QString& text) {
  const qsizetype eq = text.indexOf(u'=');
  return eq < 0 ? text : text.left(eq);
}

QString GetValuePart(const QString& text) {
  const qsizetype eq = text.indexOf(u'=');
  return eq < 0 ? QString() : text.mid(eq + 1);
}

QString ToCommaText(const QStringList& items) {
  // Written straight from the texts: the form data and every undo snapshot
  // are lines of comma text, thousands of them for each form, and going
  // through the string list's UTF-8 copies cost more than the writing.
  // A stray surrogate half is mended by that way, so such a text still
  // goes through it.
  const auto strayHalf = [](const QString& item) {
    return std::any_of(item.cbegin(), item.cend(), [](QChar c) { return c.isSurrogate(); });
  };
  if (std::any_of(items.cbegin(), items.cend(), strayHalf)) {
    vaxo::TStringList list;
    for (const QString& item : items) list.Add(item.toStdString());
    return QString::fromStdString(list.CommaText());
  }
  if (items.size() == 1 && items.front().isEmpty()) return QStringLiteral("\"\"");
  // Quoted where a blank or a control character, a comma or a quote
  // would split the item, as the string list quotes.
  const auto quoted = [](const QString& item) {
    return std::any_of(item.cbegin(), item.cend(),
                       [](QChar c) { return c.unicode() <= u' ' || c == u',' || c == u'"'; });
  };
  qsizetype size = items.size();
  for (const QString& item : items) size += item.size() + 2;
  QString text;
  text.reserve(size);
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (i > 0) text += u',';
    const QString& item = items[i];
    if (!quoted(item)) {
      text += item;
      continue;
    }
    text += u'"';
    for (const QChar c : item) {
      if (c == u'"') text += u'"';
      text += c;
    }
    text += u'"';
  }
  return text;
}

QStringList FromCommaText(const QString& text) {
  vaxo::TStringList list;
  list.SetCommaText(text.toStdString());
  QStringList items;
  for (int i = 0; i < list.Count(); ++i) items.append(QString::fromStdString(list[i]));
  return items;
}

QString PadLeftChar(QChar ch, const QString& text, int n) {
  return Repeat(ch, n - CodePoints(text)) + text;
}

QString ZeroPad(const QString& text, int n) { return PadLeftChar(u'0', text, n); }

QString PadLeftWide(const QString& text, int n) { return PadLeftChar(u' ', text, n); }

QString PadLeftWideChar(const QString& text, int n, QChar ch) { return PadLeftChar(ch, text, n); }

QString TrimCharSet(const QString& text, const QString& chars) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && chars.contains(text[first])) ++first;
  while (last > first && chars.contains(text[last - 1])) --last;
  return text.mid(first, last - first);
}

QString StripSpaces(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text)
    if (c != u' ' && c != QChar(0x00A0)) out += c;
  return out;
}

QString RemoveChar(const QString& text, QChar ch) {
  QString out = text;
  out.remove(ch);
  return out;
}

QString PWideCharToStr(const char16_t* text) {
  return text == nullptr ? QString() : QString::fromUtf16(text);
}

QString SplitTextLines(const QString& source, int n) {
  if (n <= 1) return source;
  // Works on code points, so a character outside the basic plane counts once.
  QList<uint> text = source.toUcs4();
  const qsizetype line = text.size() / n;
  auto next_blank = [&](qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i)
      if (text[i] == u' ') return i;
    return qsizetype{-1};
  };
  qsizetype start = 0;
  for (int breaks = 0; breaks < n - 1; ++breaks) {
    const qsizetype break_point = start + line;
    if (break_point >= text.size()) break;
    qsizetype previous = -1;
    qsizetype next = next_blank(start);
    // Walk the blanks up to the break point; a line that would stay short
    // (under two thirds) may run past it when the next blank is far away.
    while (next >= 0) {
      const qsizetype line_so_far = (previous < 0 ? 0 : previous - start);
      const qsizetype gap = next - (previous < 0 ? start : previous);
      if (next <= break_point || (gap > line && line_so_far < (line / 3) * 2)) {
        previous = next;
        next = next_blank(next + 1);
      } else {
        break;
      }
    }
    qsizetype at = -1;
    if (next >= 0 && (previous < 0 || next - break_point < break_point - previous)) {
      at = next;
    } else {
      at = previous;
    }
    if (at < 0) break;
    text[at] = u'\r';
    text.insert(at + 1, u'\n');
    start = at + 2;
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(text.constData()), text.size());
}

QString BulletTextToHtml(const QString& text) {
  static const QString kBullet = QStringLiteral("\r\n- ");
  static const QString kBreak = QStringLiteral("\r\n");
  QString out;
  qsizetype pos = 0;
  bool in_list = false;
  for (;;) {
    const qsizetype bullet = text.indexOf(kBullet, pos);
    if (bullet < 0) {
      out += text.mid(pos);
      break;
    }
    out += text.mid(pos, bullet - pos);
    out += in_list ? QStringLiteral("<li>") : QStringLiteral("<ul><li>");
    in_list = true;
    pos = bullet + kBullet.size();
    const qsizetype end = text.indexOf(kBreak, pos);
    if (end < 0) {
      out += text.mid(pos) + QStringLiteral("</li></ul>");
      pos = text.size();
      in_list = false;
      break;
    }
    out += text.mid(pos, end - pos);
    if (text.mid(end, kBullet.size()) == kBullet) {
      out += QStringLiteral("</li>");
      pos = end;
    } else {
      out += QStringLiteral("</li></ul>");
      in_list = false;
      pos = end + kBreak.size();
    }
  }
  out.replace(kBreak, QStringLiteral("<BR>"));
  return out;
}

bool SameStringArrays(const QStringList& a, const QStringList& b) { return a == b; }

void AddVariant(const QVariant& value, QVariantList& list) { list.append(value); }

QString WideStrUpper(const QString& text) { return text.toUpper(); }

QString WideToAnsiUpper(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return QString::fromStdString(
      vaxo::AnsiUpperCase(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))));
}

namespace {

TFormatSettings MakeDefaultFormatSettings() {
  const QLocale pl(QLocale::Polish, QLocale::Poland);
  TFormatSettings s;
  s.ThousandSeparator = QChar(0x00A0);
  s.DecimalSeparator = u',';
  s.DateSeparator = u'-';
  s.TimeSeparator = u':';
  s.ListSeparator = u';';
  s.CurrencyString = QStringLiteral("zł");
  s.ShortDateFormat = QStringLiteral("dd-MM-yyyy");
  s.LongDateFormat = pl.dateFormat(QLocale::LongFormat);
  s.ShortTimeFormat = QStringLiteral("HH:mm");
  s.LongTimeFormat = QStringLiteral("HH:mm:ss");
  for (int m = 1; m <= 12; ++m) {
    s.ShortMonthNames << pl.monthName(m, QLocale::ShortFormat);
    s.LongMonthNames << pl.standaloneMonthName(m, QLocale::LongFormat);
  }
  for (int d : {7, 1, 2, 3, 4, 5, 6}) {
    s.ShortDayNames << pl.dayName(d, QLocale::ShortFormat);
    s.LongDayNames << pl.dayName(d, QLocale::LongFormat);
  }
  return s;
}

}  // namespace

// The settings do not change while the program runs, and every amount
// formatted for a page asks for them: the locale's names are read once.
TFormatSettings GetDefaultFormatSettings() {
  static const TFormatSettings settings = MakeDefaultFormatSettings();
  return settings;
}

}  // namespace app
