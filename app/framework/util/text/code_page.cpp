/*
 * Converts between 8-bit text and QString by passing UTF-8 through the shared code page functions,
 * and splits decoded text into lines.
 */
#include "app/framework/util/text/code_page.h"

#include <string_view>

#include "shared/codepage1250.h"

namespace app {
namespace {

// The view borrows the bytes, so the array must outlive it; StringToAnsi keeps its UTF-8 in a
// local for that reason.
std::string_view View(const QByteArray& bytes) {
  return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

QString AnsiToString(const QByteArray& cp1250) {
  return QString::fromStdString(vaxo::Cp1250ToUtf8(View(cp1250)));
}

QByteArray StringToAnsi(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return QByteArray::fromStdString(vaxo::Utf8ToCp1250(View(utf8)));
}

QString DecodeTextBytes(const QByteArray& bytes) {
  return QString::fromStdString(vaxo::TextBytesToUtf8(View(bytes)));
}

QStringList DecodeTextLines(const QByteArray& bytes) {
  const QString text = DecodeTextBytes(bytes);
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines << text.mid(start, i - start);
    // Skipping the LF of a CR LF pair avoids a false empty line: "a", CR LF, CR LF, "b" gives "a",
    // "" and "b".
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines << text.mid(start);
  return lines;
}

}  // namespace app
