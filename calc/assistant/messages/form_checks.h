#pragma once
// TKontrolaFormularza: which forms of a person the return holds among its
// top-level forms, and the removal of surplus ones. Without a form holder
// every check answers false (or 0).
#include <cstdint>
#include <string>

#include "calc/assistant/holders/holder.h"

namespace calc {
class TFormularz;
}

namespace calc::assistant {

class TKontrolaFormularza {
 public:
  // Some part of the PIT-OP carries data.
  bool PITOPHasDataDW(TFormularz* pForm) const;
  // A form of pHolder's kind of pKogo: any PIT-OP; a PIT-36/PIT-37 that is
  // the return pNazwaForm names ("PIT36" or "PIT37"); a PIT-40A/11A that is
  // a PIT-11A for "PIT11A", a PIT-40A for any other name.
  bool CzyIstniejeFormularz(const THZestaw* vZHolder, THolderKind pHolder,
                            const std::string& pNazwaForm, TKogoDane pKogo) const;
  // A PIT-OP of pKogo that carries data.
  bool CzyIstniejeFormularz_i_Dane(const THZestaw* vZHolder, THolderKind pHolder,
                                   TKogoDane pKogo) const;
  std::int32_t IleJestPITOP(const THZestaw* vZHolder, TKogoDane pKogo) const;
  // Remove the person's first PIT-OP, or PIT-36/PIT-37; true when there was one.
  bool JakJestPITOPToUsun(THZestaw* vZHolder, TKogoDane pKogo) const;
  bool JakJestPITSkalaToUsun(THZestaw* vZHolder, TKogoDane pKogo) const;

 private:
  static THolder* FirstOf(const THZestaw* vZHolder, THolderKind pKind, TKogoDane pKogo);
};

}  // namespace calc::assistant
