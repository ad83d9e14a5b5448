/*
 * Indexes position rows by path and finds them by text or by ready key, returning pointers into
 * the table's own rows.
 */
#include "calc/transfer/forms/position_table.h"

#include <utility>

namespace calc {

TPositionTable::TPositionTable(std::vector<vaxo::TNrPola_Analytic_Record> ARows)
    : FRows(std::move(ARows)) {
  // emplace leaves an earlier entry in place, so the first row wins; paths "A", "B", "a" set
  // FFirstRepeat to 2.
  for (std::size_t i = 0; i < FRows.size(); ++i)
    if (!FIndex.emplace(FRows[i].AnalyticID, i).second && !FFirstRepeat) FFirstRepeat = i;
}

const vaxo::TNrPola_Analytic_Record* TPositionTable::Find(std::string_view AAnalytic) const {
  const auto found = FIndex.find(AAnalytic);
  return found != FIndex.end() ? &FRows[found->second] : nullptr;
}

const vaxo::TNrPola_Analytic_Record* TPositionTable::Find(const TTextKey& AAnalytic) const {
  const auto found = FIndex.find(AAnalytic);
  return found != FIndex.end() ? &FRows[found->second] : nullptr;
}

}  // namespace calc
