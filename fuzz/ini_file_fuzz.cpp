// Fuzzing of the program's INI file reader (the register of open files
// underneath): any bytes in a file must open as sections and keys that can
// all be listed and read in every type, and the content written back must
// open again as the same text. The first byte chooses the open options; the
// seeds in fuzz/corpus/ini_file_fuzz are files the INI classes wrote.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/framework/ini/ini_file.h"
#include "fuzz/support/fuzz_input.h"
#include "shared/exception.h"

namespace {

void ReadEverything(app::TIniFile& ini) {
  QStringList sections;
  ini.ReadSections(sections);
  for (const QString& section : sections) {
    QStringList keys, values;
    ini.ReadSection(section, keys);
    ini.ReadSectionValues(section, values);
    static_cast<void>(ini.SectionCount(section));
    static_cast<void>(ini.LineSection(section, 0));
    for (const QString& key : keys) {
      static_cast<void>(ini.ReadString(section, key, QString()));
      static_cast<void>(ini.ReadInteger(section, key, 7));
      static_cast<void>(ini.ReadFloat(section, key, 7));
      static_cast<void>(ini.ReadBool(section, key, true));
      std::vector<app::TIniRecordValue> read;
      try {
        ini.ReadRecord(section, key, {0, false, QChar(u'x'), 0.0L, QString()}, read);
      } catch (const vaxo::Exception&) {
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::string path = fuzz::ScratchFolder() + "/plik.ini";
  static const std::string copy = fuzz::ScratchFolder() + "/kopia.ini";
  fuzz::WriteWholeFile(path, fuzz::AsText(data + 1, size - 1));
  // Only the option that empties a content on open, and the scratch store
  // that writes nothing but by Flush.
  const int param = data[0] & (app::kIniClearOnOpen | app::kIniNeverSave);
  QStringList saved;
  {
    app::TIniFile ini(QString::fromStdString(path), param);
    ReadEverything(ini);
    ini.SaveToStrings(saved);
    if ((data[0] & 1) != 0) {
      QStringList sections;
      ini.ReadSections(sections);
      if (!sections.isEmpty()) {
        ini.RenameSection(sections.front(), QStringLiteral("Nowa"));
        ini.CopySection(QStringLiteral("Kopia"), &ini, QStringLiteral("Nowa"));
        ini.WriteString(QStringLiteral("Kopia"), QStringLiteral("zażółć"), QStringLiteral("1"));
        saved.clear();
        ini.SaveToStrings(saved);
      }
    }
  }
  // What was written reads back as the same text through a file.
  {
    app::TIniFile out(QString::fromStdString(copy), 0);
    out.Clear();
    out.LoadFromStrings(saved);
    out.Flush();
  }
  app::TIniFile back(QString::fromStdString(copy), 0);
  QStringList again;
  back.SaveToStrings(again);
  if (again != saved) std::abort();
  return 0;
}
