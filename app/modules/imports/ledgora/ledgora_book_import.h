#pragma once
// The annual returns made from the income book of the accounting program
// Ledgora: the December and November PIT-5 or PIT-5L of each person that
// Ledgora saved are assembled into the layout of the other tax program's
// export, and that export's reading and conversion then run unchanged.
#include <array>
#include <optional>

#include "app/modules/imports/import_mosaik.h"
#include "app/modules/imports/ledgora/ledgora_form_choice.h"

namespace app {

class TImportPIT5zLDQ : public TImportMosaik {
 public:
  // The forms chosen for the taxpayer [0] and the spouse [1]; nil when
  // none. They are observed, and must outlive the reading.
  std::array<const TResultWyborFormularzaLDQ*, 2> Grudzien{};
  std::array<const TResultWyborFormularzaLDQ*, 2> Listopad{};

 protected:
  // The person's forms assembled in memory; none without a December form.
  // A damaged ".FRI" file throws with its name and line.
  std::optional<TMosaikExport> TworzIniFile(int p) override;
};

}  // namespace app
