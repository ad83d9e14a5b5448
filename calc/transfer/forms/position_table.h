#pragma once
// A table of position rows: the printed number, symbol and caption of each
// analytic path of a form. A transfer map makes its table once, when the
// library loads, and every wrapper of its form kind shares it: no row is
// copied and no path folded per form. Paths are compared ignoring letter
// case; where a path repeats, its first row is the one found.
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/transfer/text_key_map.h"
#include "shared/data_transfer_types.h"

namespace calc {

class TPositionTable {
 public:
  explicit TPositionTable(std::vector<vaxo::TNrPola_Analytic_Record> ARows);
  TPositionTable(const TPositionTable&) = delete;
  TPositionTable& operator=(const TPositionTable&) = delete;

  const std::vector<vaxo::TNrPola_Analytic_Record>& Rows() const noexcept { return FRows; }
  // The first row of the path; nullptr when the table has none.
  const vaxo::TNrPola_Analytic_Record* Find(std::string_view AAnalytic) const;
  const vaxo::TNrPola_Analytic_Record* Find(const TTextKey& AAnalytic) const;
  // The first row whose path repeats the path of a row before it; nullptr
  // when every path is named once.
  const vaxo::TNrPola_Analytic_Record* FirstRepeat() const noexcept {
    return FFirstRepeat ? &FRows[*FFirstRepeat] : nullptr;
  }

 private:
  std::vector<vaxo::TNrPola_Analytic_Record> FRows;
  TTextKeyMap<std::size_t> FIndex;
  std::optional<std::size_t> FFirstRepeat;
};

using TSharedPositionTable = std::shared_ptr<const TPositionTable>;

}  // namespace calc
