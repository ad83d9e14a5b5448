// Fuzzing of the register of open INI files and of the content it keeps: a
// text (lines cut at LF) is opened through the register, changed by the
// operations the rest of the input names (writes, key deletions, section
// erasures and renames, another opener) and closed. The content must be
// written as bytes that read back as the same lines: a save must not lose
// or change what the content held. The first byte is the number of
// operations; each operation is three bytes.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/framework/ini/ini_register.h"
#include "app/framework/util/text/code_page.h"
#include "fuzz/support/fuzz_input.h"

namespace {

const QString kName = QStringLiteral("rejestr.ini");

// The names the operations use: a few the text may hold too.
QString Name(std::uint8_t b) {
  static const QString names[] = {QString(),
                                  QStringLiteral("S"),
                                  QStringLiteral("s"),
                                  QStringLiteral("Zażółć"),
                                  QStringLiteral("ZAŻÓŁĆ"),
                                  QStringLiteral("a=b"),
                                  QStringLiteral("[x]"),
                                  QStringLiteral(" S ")};
  return names[b % 8];
}

QStringList Lines(const QByteArray& bytes) {
  return app::AnsiToString(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QByteArray Saved(const QStringList& lines) {
  app::tListaIni content(QStringLiteral("b"), QString(), app::kIniNeverSave);
  content.LoadFromStrings(lines);
  return content.SavedBytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t operations = data[0] % 16;
  std::size_t at = 1;
  const std::size_t textStart = 1 + operations * 3 > size ? size : 1 + operations * 3;
  const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data) + textStart,
                                              static_cast<qsizetype>(size - textStart))
                                .split(u'\n');
  app::tPlikiIni& register_ = app::PlikiIni();
  app::tListaIni& content = register_.OtworzPlik(kName, &lines, app::kIniNeverSave);
  for (std::size_t n = 0; n < operations && at + 3 <= textStart; ++n, at += 3) {
    const QString section = Name(data[at + 1]);
    // A key that begins with "[" is read back as a section header: the INI
    // format cannot hold it, so the writes leave it out.
    QString key = Name(data[at + 2]);
    if (key.startsWith(u'[')) key.remove(0, 1);
    switch (data[at] % 6) {
      case 0:
        content.SectionForWrite(section).Add(key + QStringLiteral("=wartość"));
        break;
      case 1:
        if (app::tDaneSekcji* s = content.FindSection(section)) {
          const int position = s->IndexOfKey(app::IniUpper(key));
          if (position >= 0) s->DeleteKey(position);
        }
        break;
      case 2:
        content.EraseSection(section);
        break;
      case 3:
        content.MoveSection(section, key);
        break;
      case 4:
        register_.OtworzPlik(kName, nullptr, app::kIniNeverSave);
        register_.ZamknijPlik(kName);
        break;
      default:
        content.ClearSections();
        break;
    }
  }
  const QByteArray bytes = content.SavedBytes();
  if (!register_.ZamknijPlik(kName) || register_.ListaIni(kName) != nullptr) std::abort();
  const QByteArray again = Saved(app::AnsiToString(bytes).split(QStringLiteral("\r\n")));
  // Blank lines are layout (an empty section without a name is written as
  // one); every other line must come back in its place.
  if (Lines(again) != Lines(bytes)) {
    std::fprintf(stderr, "saved:\n%s\nread back and saved:\n%s\n", bytes.toHex(' ').constData(),
                 again.toHex(' ').constData());
    std::abort();
  }
  return 0;
}
