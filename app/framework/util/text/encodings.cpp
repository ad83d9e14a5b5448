/*
 * Turns text and bytes into hexadecimal or Base64 and back. The Utf8Hex functions write the UTF-8
 * bytes of a text as upper-case digits. StrToHexOrBase64 instead compresses the UTF-16 bytes
 * before encoding them, and HexOrBase64ToStr undoes these steps in reverse order, so both need the
 * same flag.
 */
#include "app/framework/util/text/encodings.h"

#include "app/framework/util/resources/zlib_data.h"
#include "app/framework/util/text/code_page.h"
#include "shared/exception.h"

namespace app {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Decodes pairs of digits; false at the first pair that is not hexadecimal
// (the bytes before it are kept in `out`).
bool HexToBytes(const QByteArray& hex, QByteArray& out) {
  out.clear();
  // An odd last digit has no partner and is ignored.
  const qsizetype pairs = hex.size() / 2;
  out.reserve(pairs);
  for (qsizetype i = 0; i < pairs; ++i) {
    const int hi = HexValue(hex[2 * i]);
    const int lo = HexValue(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.append(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

// Writes the low byte first on every machine: "A" (U+0041) gives 41 00.
QByteArray Utf16LeBytes(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size() * 2);
  for (const QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  return bytes;
}

QString FromUtf16LeBytes(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size() / 2);
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    // Without the unsigned cast a byte from 0x80 up could be sign-extended and overwrite the high
    // byte.
    const auto lo = static_cast<unsigned char>(bytes[i]);
    const auto hi = static_cast<unsigned char>(bytes[i + 1]);
    text.append(QChar(static_cast<char16_t>(lo | (hi << 8))));
  }
  return text;
}

}  // namespace

// By default Qt skips characters outside the Base64 alphabet, so the line breaks of
// Base64EncodeBytes do no harm here.
QByteArray Base64DecodeToBytes(const QByteArray& text) { return QByteArray::fromBase64(text); }

// Breaks the text into lines of 76 characters with none after the last: 100 characters give 76, CR
// LF and 24.
QByteArray Base64EncodeBytes(const QByteArray& data) {
  const QByteArray plain = data.toBase64();
  QByteArray out;
  out.reserve(plain.size() + plain.size() / 76 * 2);
  for (qsizetype i = 0; i < plain.size(); i += 76) {
    if (i > 0) out.append("\r\n");
    out.append(plain.mid(i, 76));
  }
  return out;
}

QString BufferToHex(const QByteArray& data) { return QString::fromLatin1(data.toHex().toUpper()); }

QByteArray StrToUtf8Hex(const QString& text) { return text.toUtf8().toHex().toUpper(); }

QByteArray AnsiToUtf8Hex(const QByteArray& ansi) { return StrToUtf8Hex(AnsiToString(ansi)); }

QString Utf8HexToStr(const QByteArray& hex) {
  QByteArray bytes;
  // The result is ignored on purpose of keeping what was decoded before a bad pair: "41ZZ42" gives
  // "A".
  HexToBytes(hex, bytes);
  return QString::fromUtf8(bytes);
}

QString Utf8HexToWideStr(const QByteArray& hex) { return Utf8HexToStr(hex); }

QByteArray LinesToUtf8Hex(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return StrToUtf8Hex(text);
}

QStringList Utf8HexToLines(const QByteArray& hex) {
  QStringList lines = Utf8HexToStr(hex).split(QStringLiteral("\r\n"));
  // LinesToUtf8Hex ends every line with CR LF, so the split leaves an empty element at the end.
  // Removing just that one keeps real empty lines and turns empty input into an empty list.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QByteArray TextToUtf8(const QString& text) { return text.toUtf8(); }

QByteArray StrToHexOrBase64(const QString& text, bool hexFlag) {
  if (text.isEmpty()) return {};
  const QByteArray packed = DeflateZlib(Utf16LeBytes(text), 9);
  return hexFlag ? packed.toHex().toUpper() : packed.toBase64();
}

// Empty text stays empty in both directions without passing through zlib. A bad hexadecimal pair
// or a failed decompression throws vaxo::Exception, so callers must be ready for it.
QString HexOrBase64ToStr(const QByteArray& text, bool hexFlag) {
  if (text.isEmpty()) return {};
  QByteArray packed;
  if (hexFlag) {
    if (!HexToBytes(text, packed)) throw vaxo::Exception("HexToBin Error");
  } else {
    packed = QByteArray::fromBase64(text);
  }
  QByteArray plain;
  QString error;
  if (!InflateZlib(packed, plain, &error)) throw vaxo::Exception(error.toStdString());
  return FromUtf16LeBytes(plain);
}

}  // namespace app
