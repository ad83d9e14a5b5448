#pragma once
// The program treats every 8-bit text as Windows code page 1250, whatever
// the system's locale: INI files, text resources, text files without a
// byte-order mark and "ANSI" strings. These are the conversions at that
// boundary; inside the program texts are QString.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace app {

// The code page of every 8-bit text of the program.
inline constexpr int kAnsiCodePage = 1250;

QString AnsiToString(const QByteArray& cp1250);
// Characters the code page cannot hold become "?".
QByteArray StringToAnsi(const QString& text);

// The bytes of a text file or resource as the Windows text loading reads
// them: a byte-order mark selects UTF-8 or UTF-16 (and is dropped), otherwise
// the bytes are code page 1250.
QString DecodeTextBytes(const QByteArray& bytes);
// The same split into lines at CR LF, CR or LF; a final line break adds no
// empty line.
QStringList DecodeTextLines(const QByteArray& bytes);

}  // namespace app
