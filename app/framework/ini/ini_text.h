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
// The key under which the register holds an INI file: the name as the file
// system compares it (letter case matters here, so "dane.ini" and
// "DANE.ini" are two files).
QString IniFileKey(const QString& fileName);
// (The key and the value of a line are GetNamePart and GetValuePart of
// app/framework/util/text/text_routines.h: nothing is trimmed.)

// Orders upper-cased names as the program's sorted lists do (Polish order).
struct TIniNameLess {
  bool operator()(const QString& a, const QString& b) const;
};

}  // namespace app
