// Fuzzing of the catalogue of saved returns: any bytes as the index file
// "VAXO2018NG.index" of a folder, read as the catalogue window reads it
// (the taxpayers, each one's files, the index's version and each file's
// e-filing status). Nothing but the catalogue's answers may come of it.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/windows/catalogue/saved_returns_index.h"
#include "fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = fuzz::ScratchFolder() + "/";
  fuzz::WriteWholeFile(folder + "VAXO2018NG.index", fuzz::AsText(data, size));
  app::TSavedReturnsIndex index(QString::fromStdString(folder), QStringLiteral("VAXO2018NG"));
  static_cast<void>(index.Version());
  // Lines "key=shown name" and "relative path=file name".
  const auto before = [](const QString& line) { return line.left(line.indexOf(u'=')); };
  for (const QString& taxpayer : index.Taxpayers())
    for (const QString& file : index.FilesOf(before(taxpayer)))
      static_cast<void>(index.FileStatus(before(file), nullptr));
  return 0;
}
