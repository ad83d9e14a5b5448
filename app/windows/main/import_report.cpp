/*
 * Keeps the report's lines in one list, created at first use and shared by the whole process.
 */
#include "app/windows/main/import_report.h"

namespace app {
namespace {

QStringList& ImportReportLines() {
  static QStringList lines;
  return lines;
}

}  // namespace

void RaportClear() { ImportReportLines().clear(); }
void RaportAdd(const QString& Text) { ImportReportLines().append(Text); }
const QStringList& RaportLines() { return ImportReportLines(); }

}  // namespace app
