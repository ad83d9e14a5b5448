/*
 * Cuts typed deductions to a limit and, in the variants given a message, attaches it as
 * information when the cut happened.
 */
#include "calc/forms/common/capped_amount.h"

#include "calc/engine/fields/field_arithmetic.h"

namespace calc {

bool KwotaDoLimitu(TKwota2Nieujemna& pPole, Currency pWpisana, Currency pLimit) {
  if (pWpisana <= pLimit) {
    pPole.SetValue(pWpisana);
    return false;
  }
  // A negative limit becomes 0: typed 50 against a limit of -20 shows 0 and still counts as cut.
  pPole.SetValue(pLimit > 0 ? pLimit : 0);
  return true;
}

void KwotaDoLimitu(TKwota2Nieujemna& pPole, Currency pWpisana, Currency pLimit,
                   const TPoleFormularza& pPoleLimitu, TPoleFormularza& pWyjasniane,
                   const TUserMsg& pKomunikat) {
  if (KwotaDoLimitu(pPole, pWpisana, pLimit))
    pWyjasniane.AddInfo(pKomunikat, {TFormatArg::Amount(pWpisana), pPoleLimitu.NumerPola()});
}

void CzescDoKwotyPozycji(TKwota2Nieujemna& pPole, Currency pWpisana, TPoleFormularza* pPozycja,
                         const TUserMsg& pKomunikat) {
  if (pPozycja == nullptr) {
    pPole.SetValue(pWpisana);
    return;
  }
  // The part itself is both the field set and the field that carries the explanation.
  KwotaDoLimitu(pPole, pWpisana, FieldAmount(pPozycja), *pPozycja, pPole, pKomunikat);
}

Currency LimitPodatkuZagranicznego(Currency pDochodZagraniczny, Currency pPodatek,
                                   Currency pDochod) {
  const Currency udzial = AmountProportionToGrosz(pDochodZagraniczny, pPodatek, pDochod);
  // Foreign income 120 of a whole 100 with tax 30 gives a share of 36, so 30 is returned.
  return udzial < pPodatek ? udzial : pPodatek;
}

}  // namespace calc
