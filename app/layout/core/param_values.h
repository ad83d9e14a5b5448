#pragma once
// The values of a parameter element: the comma list of its text, each item
// converted to its key's value type, and the text written back.
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

namespace app {

// An amount in units of 1/10,000, as a key of the currency type holds it.
struct TPlexo2Currency {
  std::int64_t Value = 0;
  friend bool operator==(const TPlexo2Currency&, const TPlexo2Currency&) = default;
};

// Items separated by commas; outside double quotes a blank or a control
// character also ends an item; a quoted item keeps commas and blanks and
// reads "" as one quote; a final comma adds an empty item.
QStringList Plexo2ParamItems(const QString& text);

// Converts one item to a value type (a TPlexo2ValueType code). On failure
// `error` gets the Polish message naming `keyName` and the result is the
// integer 1; otherwise `error` is emptied.
QVariant ConvertParamValue(const QString& item, std::uint16_t valueType, const QString& keyName,
                           QString& error);

// The text of one value as writers put it between the tags.
QString ParamValueText(const QVariant& value);
// The values joined by commas, without quotes.
QString ParamValuesText(const QVariantList& values);

}  // namespace app

Q_DECLARE_METATYPE(app::TPlexo2Currency)
