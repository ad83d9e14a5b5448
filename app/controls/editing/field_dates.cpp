#include "app/controls/editing/field_dates.h"

#include "app/framework/util/text/int_lists_and_dates.h"

namespace app {

QString FormatFieldDate(const QDate& date, const QString& picture, QChar separator) {
  if (!date.isValid()) return QString();
  return FormatDateByPicture(date, picture.isEmpty() ? QStringLiteral("dd-mm-yyyy") : picture,
                             separator);
}

}  // namespace app
