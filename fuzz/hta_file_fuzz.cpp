// Fuzzing of the help's page archives: an archive of any bytes (a plain
// "HTA01" archive, or one wrapped in the document container) is read, and
// every page its index names is copied out. A damaged archive or a page
// that points outside it raises the archive's own error; nothing else may
// happen.
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "app/framework/help/hta_file.h"
#include "shared/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QBuffer in;
  in.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  in.open(QIODevice::ReadOnly);
  app::tHTAFile archive;
  try {
    archive.LoadFromStream(&in);
  } catch (const vaxo::Exception&) {
    return 0;
  }
  for (const QString& name : archive.EntryNames()) {
    if (!archive.HasEntry(name)) continue;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    try {
      archive.CopyToStream(out, name);
    } catch (const vaxo::Exception&) {
      // A page outside the archive: its own error.
    }
  }
  return 0;
}
