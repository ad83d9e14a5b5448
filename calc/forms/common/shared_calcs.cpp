#include "calc/forms/common/shared_calcs.h"

#include <optional>
#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"

namespace calc {

namespace {

bool Wybrano(TEnumItem* pItem) { return pItem != nullptr && pItem->Value(); }
bool GrupaPusta(TPFEnum* pGrupa) { return pGrupa == nullptr || pGrupa->Empty(); }

// The employee-cost limit of the choices, first match wins; none for any
// other combination.
std::optional<TLimitPodatkowy> LimitKosztowPracowniczych(const TWyborKosztowPracowniczych& w) {
  const bool dojazd = Wybrano(w.ZDojazdem);
  const bool bezDojazdu = Wybrano(w.BezDojazdu) || GrupaPusta(w.InfoDojazd);
  const bool wiele = Wybrano(w.ZWieluSP);
  const bool jeden = Wybrano(w.ZJednegoSP) || GrupaPusta(w.IloscSP);
  if (dojazd && wiele) return lpLimitRocznyKUPSPKilkaStosunkowDojazd;
  if (dojazd && jeden) return lpLimitRocznyKUPSPJedenStosunekDojazd;
  if (wiele && bezDojazdu) return lpLimitRocznyKUPSPKilkaStosunkowBezDojazdu;
  if ((Wybrano(w.ZJednegoSP) && bezDojazdu) || (GrupaPusta(w.IloscSP) && GrupaPusta(w.InfoDojazd)))
    return lpLimitRocznyKUPSPJedenStosunekBezDojazdu;
  return std::nullopt;
}

Currency KwotaLimitu(TGlobalSettings& pGS, TLimitPodatkowy pLimit) {
  return ExtendedToCurrency(pGS.LimitPodatkowy(pLimit, RokPodatkowy()));
}

const char* TekstLimituKosztowPracowniczych(TLimitPodatkowy pLimit) {
  switch (pLimit) {
    case lpLimitRocznyKUPSPKilkaStosunkowDojazd:
      return "Kwotę kosztów uzyskania przychodu ograniczono do przysługującego limitu kosztów z "
             "wielu stosunków pracy z dojazdem w wysokości ";
    case lpLimitRocznyKUPSPJedenStosunekDojazd:
      return "Kwotę kosztów uzyskania przychodu ograniczono do przysługującego limitu kosztów z "
             "jednego stosunku pracy z dojazdem w wysokości ";
    case lpLimitRocznyKUPSPKilkaStosunkowBezDojazdu:
      return "Kwotę kosztów uzyskania przychodu ograniczono do przysługującego limitu kosztów z "
             "wielu stosunków pracy w wysokości ";
    default:
      return "Kwotę kosztów uzyskania przychodu ograniczono do przysługującego limitu kosztów z "
             "jednego stosunku pracy w wysokości ";
  }
}

Currency KwotaLubZero(TPFKwotowe* pPole) {
  return pPole != nullptr ? VarToAmount(pPole->AsVariant()) : 0;
}
bool KwotaPusta(TPFKwotowe* pPole) { return pPole == nullptr || pPole->AsVariant().IsUnassigned(); }

}  // namespace

void UstawKosztyZLimitu(const TWyborKosztowPracowniczych& pWybor, TGlobalSettings& pGS,
                        TPFKwotowe* pKosztyPoLimicie, TPFKwotowe* pKoszty) {
  if (KwotaPusta(pKoszty)) {
    pKosztyPoLimicie->SetEmpty(true);
    return;
  }
  const std::optional<TLimitPodatkowy> limit = LimitKosztowPracowniczych(pWybor);
  if (!limit) {
    pKosztyPoLimicie->SetEmpty(true);
    return;
  }
  const Currency koszty = KwotaLubZero(pKoszty);
  const Currency kwotaLimitu = KwotaLimitu(pGS, *limit);
  pKosztyPoLimicie->SetValue(koszty <= kwotaLimitu ? koszty : kwotaLimitu);
}

void OgraniczKosztyDoLimitu(const TWyborKosztowPracowniczych& pWybor, TGlobalSettings& pGS,
                            TPoleFormularza* pPoleKomunikatu, TPFKwotowe* pKosztyPoLimicie,
                            TPFKwotowe* pKosztyBilety, TPFKwotowe* pKoszty) {
  if (KwotaPusta(pKoszty)) return;
  if (KwotaLubZero(pKosztyBilety) > KwotaLubZero(pKosztyPoLimicie)) return;
  const std::optional<TLimitPodatkowy> limit = LimitKosztowPracowniczych(pWybor);
  if (!limit || KwotaLubZero(pKoszty) <= KwotaLimitu(pGS, *limit)) return;
  pPoleKomunikatu->AddInfo(TUserMsg{std::string(TekstLimituKosztowPracowniczych(*limit)) +
                                        pGS.LimitPodatkowyAsText(*limit, RokPodatkowy()) + " zł.",
                                    {}});
}

void WyliczKwoteZSzesciuKwot(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pKosztyBilety,
                             TPFKwotowe* pDochod, TPFKwotowe* pKosztyPoLimicie,
                             TPFKwotowe* pKoszty50Proc, TPFKwotowe* pPrzychod50Proc,
                             TPFKwotowe* pKosztyAutorskie) {
  if (KwotaPusta(pPrzychod) && KwotaPusta(pKoszty) && KwotaPusta(pKosztyBilety) &&
      KwotaPusta(pKosztyAutorskie) && KwotaPusta(pPrzychod50Proc) && KwotaPusta(pKoszty50Proc)) {
    pDochod->SetEmpty(true);
    return;
  }
  const Currency poLimicie = KwotaLubZero(pKosztyPoLimicie);
  const Currency bilety = KwotaLubZero(pKosztyBilety);
  const Currency koszty = bilety <= poLimicie ? poLimicie : bilety;
  const Currency dochod = KwotaLubZero(pPrzychod50Proc) + KwotaLubZero(pPrzychod) -
                          (KwotaLubZero(pKosztyAutorskie) + koszty + KwotaLubZero(pKoszty50Proc));
  pDochod->SetValue(dochod >= 0 ? dochod : 0);
}

}  // namespace calc
