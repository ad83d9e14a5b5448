#include "app/controls/editing/field_dates.h"

namespace app {

QString FormatFieldDate(const QDate& date, const QString& picture, QChar separator) {
  if (!date.isValid()) return QString();
  const QString p = picture.isEmpty() ? QStringLiteral("dd-mm-yyyy") : picture;
  QString out;
  for (qsizetype i = 0; i < p.size();) {
    const QChar c = p[i].toLower();
    qsizetype run = 1;
    while (i + run < p.size() && p[i + run].toLower() == c) ++run;
    if (c == u'd') {
      out += run >= 2 ? QStringLiteral("%1").arg(date.day(), 2, 10, QChar(u'0'))
                      : QString::number(date.day());
    } else if (c == u'm') {
      out += run >= 2 ? QStringLiteral("%1").arg(date.month(), 2, 10, QChar(u'0'))
                      : QString::number(date.month());
    } else if (c == u'y') {
      out += run <= 2 ? QStringLiteral("%1").arg(date.year() % 100, 2, 10, QChar(u'0'))
                      : QString::number(date.year());
    } else if (c == u'/') {
      out += QString(run, separator);
    } else {
      out += p.mid(i, run);
    }
    i += run;
  }
  return out;
}

}  // namespace app
