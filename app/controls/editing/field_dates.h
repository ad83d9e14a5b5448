#pragma once
// Dates written in a field's picture ("dd-mm-yyyy", "yyyy-mm-dd": d day, m
// month, y year, "/" the date separator).
#include <QDate>
#include <QString>

namespace app {

// The date in the picture, "/" written as `separator`; an empty picture is
// "dd-mm-yyyy". A null date gives an empty text.
QString FormatFieldDate(const QDate& date, const QString& picture, QChar separator);

}  // namespace app
