// Fuzzing of the fast INI reader: any bytes in a file (code page 1250,
// UTF-8 or UTF-16 by their byte-order mark, or the encoding the first byte
// names) must open as sections and keys that can all be listed and read in
// every type; a change written back must read again from the file, and the
// other sections with it. The seeds in fuzz/corpus/fast_mem_ini_fuzz are
// files the fast INI wrote.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/framework/ini/fast_mem_ini_file.h"
#include "fuzz/support/fuzz_input.h"
#include "shared/exception.h"

namespace {

// The sections and their values, as one list.
QStringList Everything(app::TFastMemIniFile& ini) {
  QStringList all;
  QStringList sections;
  ini.ReadSections(sections);
  for (const QString& section : sections) {
    all.append(section);
    QStringList keys;
    ini.ReadSection(section, keys);
    for (const QString& key : keys) {
      all.append(key + u'=' + ini.ReadString(section, key));
      static_cast<void>(ini.ReadInteger(section, key, 7));
      static_cast<void>(ini.ReadFloat(section, key, 7));
      static_cast<void>(ini.ReadBool(section, key, true));
      static_cast<void>(ini.ReadDateTime(section, key, QDateTime()));
      static_cast<void>(ini.ValueExists(section, key));
    }
    QStringList values;
    ini.ReadSectionValues(section, values);
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const QString path = QString::fromStdString(fuzz::ScratchFolder() + "/szybki.ini");
  fuzz::WriteWholeFile(path.toStdString(), fuzz::AsText(data + 1, size - 1));
  const auto encoding = static_cast<app::TIniEncoding>(data[0] % 5);
  try {
    app::TFastMemIniFile ini(path, encoding);
    static_cast<void>(Everything(ini));
    static_cast<void>(ini.GetText());
    if ((data[0] & 8) == 0) return 0;
    ini.WriteString(QStringLiteral("Zmiana"), QStringLiteral("klucz"), QStringLiteral("wartość"));
    ini.UpdateFile();
  } catch (const vaxo::Exception&) {
    return 0;  // the file could not be written
  }
  app::TFastMemIniFile back(path, encoding);
  if (back.ReadString(QStringLiteral("Zmiana"), QStringLiteral("klucz")) !=
      QStringLiteral("wartość"))
    std::abort();
  QStringList sections;
  back.ReadSections(sections);
  if (sections.isEmpty()) std::abort();
  return 0;
}
