// Fuzzing of the catalogue of saved returns as it reads every saved file of
// its folder: the input is one saved file (the file's bytes, or block texts
// the container's writer frames, see return_files.h), taken into the
// catalogue by the rebuild of the folder's index and then once more on its
// own, as a save adds it. This year's forms name their taxpayers through
// this year's tables, last year's through last year's library. A file the
// catalogue cannot read adds what was read before; nothing else may come of
// it, and every file the index lists lies in the folder.
#include <QDir>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/windows/catalogue/saved_returns_index.h"
#include "fuzz/support/program_libraries.h"
#include "fuzz/support/return_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BindProgramLibraries();
  static const std::string folder = fuzz::ScratchFolder() + "/katalog/";
  static const bool made = QDir().mkpath(QString::fromStdString(folder));
  if (!made) std::abort();
  const std::string file = folder + "zeznanie.VAXO2018NG";
  fuzz::WriteReturnFile(file, data, size);
  const QString dir = QString::fromStdString(folder);
  app::TSavedReturnsIndex index(dir, QStringLiteral("VAXO2018NG"));
  if (!index.Rebuild(true)) std::abort();
  index.AddFile(QString::fromStdString(file));
  const auto before = [](const QString& line) { return line.left(line.indexOf(u'=')); };
  for (const QString& taxpayer : index.Taxpayers())
    for (const QString& listed : index.FilesOf(before(taxpayer))) {
      if (before(listed) != QLatin1String("zeznanie.VAXO2018NG")) std::abort();
      static_cast<void>(index.FileStatus(before(listed), nullptr));
    }
  return 0;
}
