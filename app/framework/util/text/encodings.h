#pragma once
// Hexadecimal, Base64 and UTF-8 encodings, and the packed texts (a zlib
// stream of the UTF-16LE text written as hexadecimal or Base64) in which some
// settings are stored. An "ANSI" text is a byte string in code page 1250.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace app {

// Standard Base64; decoding allows line breaks, encoding breaks lines (CR LF)
// after every 76 characters.
QByteArray Base64DecodeToBytes(const QByteArray& text);
QByteArray Base64EncodeBytes(const QByteArray& data);

// Two upper-case hexadecimal digits per byte.
QString BufferToHex(const QByteArray& data);
QByteArray StrToUtf8Hex(const QString& text);
QByteArray AnsiToUtf8Hex(const QByteArray& ansi);
// Decodes the hexadecimal (length div 2 bytes, up to the first pair that is
// not hexadecimal) and reads the bytes as UTF-8.
QString Utf8HexToStr(const QByteArray& hex);
QString Utf8HexToWideStr(const QByteArray& hex);
// Lines kept as one UTF-8 hex text, each ended by CR LF (the stored texts
// of print profiles and field-position corrections), and back.
QByteArray LinesToUtf8Hex(const QStringList& lines);
QStringList Utf8HexToLines(const QByteArray& hex);
QByteArray TextToUtf8(const QString& text);

// Packs a text: zlib at level 9 of its UTF-16LE bytes, written as upper-case
// hexadecimal (hexFlag) or as Base64 without line breaks. Empty gives empty.
QByteArray StrToHexOrBase64(const QString& text, bool hexFlag);
// Unpacks a text made by StrToHexOrBase64. Throws vaxo::Exception with
// "HexToBin Error" for hexadecimal holding another character (a last odd
// digit is ignored) and with the decompression error for damaged data.
QString HexOrBase64ToStr(const QByteArray& text, bool hexFlag);

}  // namespace app
