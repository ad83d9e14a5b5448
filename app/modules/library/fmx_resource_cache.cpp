/*
 * Turns a named text resource into a control tree and lends out pointers to it. A request scans
 * the process-wide list first; on a miss it loads the lines, parses them and stores the tree.
 * Failures are not stored, so the next request tries again.
 */
#include "app/modules/library/fmx_resource_cache.h"

#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "app/modules/fmx/fmx_text_reader.h"

namespace app {
namespace {

struct TCacheEntry {
  QString Name;
  std::unique_ptr<fmx::TFMXControl> Root;
};

// Insertion order, names compared without case; main thread only.
std::vector<TCacheEntry>& Cache() {
  static std::vector<TCacheEntry> cache;
  return cache;
}

}  // namespace

TFMXResourceRead CreateComponentsFromResource(TResourceFinder First, const QString& ResName) {
  TFMXResourceRead result;
  for (const TCacheEntry& e : Cache())
    if (e.Name.compare(ResName, Qt::CaseInsensitive) == 0) {
      result.Root = e.Root.get();
      return result;
    }
  QStringList lines;
  if (!LoadResourceToStringsFrom(ResName, lines, First, CalcLibResourceFinder())) {
    result.Missing = true;
    result.Error = QStringLiteral("Brak zasobu ") + ResName;
    return result;
  }
  fmx::TFMXReadResult read = fmx::ReadFMXText(lines.join(u'\n').toStdString());
  if (!read.Root) {
    result.Error = QString::fromStdString(read.Error);
    return result;
  }
  // Moving the unique_ptr, or the vector growing later, leaves the tree at its heap address, so
  // this pointer stays valid.
  result.Root = read.Root.get();
  Cache().push_back(TCacheEntry{ResName, std::move(read.Root)});
  return result;
}

// Root pointers handed out earlier must not be used after this.
void ClearFMXResourceCache() { Cache().clear(); }

}  // namespace app
