#pragma once
// Small text rules shared by the program's INI classes.
#include <QString>
#include <QStringList>

namespace app {

// The text as it is after a trip through code page 1250: characters the code
// page cannot hold are lost ("?").
QString AnsiLimited(const QString& text);
// Upper case by the Polish rules; keys and section names are compared so.
QString IniUpper(const QString& text);
// The key of a line: the text before its first "=", all of it when it has
// none. Nothing is trimmed.
QString IniLineName(const QString& line);
// The text after the first "=", empty when there is none.
QString IniLineValue(const QString& line);
// Orders upper-cased names as the program's sorted lists do (Polish order).
struct TIniNameLess {
  bool operator()(const QString& a, const QString& b) const;
};

}  // namespace app
