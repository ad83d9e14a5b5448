#pragma once
// Helpers of the tests of the PIT-36/PIT-37 calculation: a return of a
// settlement kind and form kind with its sections by column, amounts in
// grosze; the PIT/M and PIT/ZG annexes are the library's own models.
#include <cstdint>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pitm/pitm.h"
#include "calc/forms/pitzg/pitzg.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {

// An amount written in grosze: Gr(1443018) is 14 430,18 zł.
constexpr Currency Gr(std::int64_t pGrosze) { return pGrosze * 100; }

// The amount of a position, or -1 when it is empty (no position here is
// ever negative).
inline Currency KwotaLubPusta(TPFKwotowe* pPole) {
  return pPole->Empty() ? Currency{-1} : pPole->Value();
}
inline constexpr Currency kPusta = -1;

// ---------------------------------------------------------------------------
// A return of the taxpayer of a set of the settlement kind, a PIT-37 or a
// PIT-36, calculated once.
struct Rozliczenie {
  Rozliczenie(TEnumRodzajRozliczenia pRodzaj, bool pPIT37) : zestaw(pRodzaj) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->SetValue(pPIT37 ? 0 : 1);
    zestaw.Licz();
  }
  void Licz() const { zestaw.Licz(); }

  // The sections of a column (1 the taxpayer, 2 the spouse).
  TPIT36PIT37_InneZrodla* Inne(int pKolumna) const {
    return pit->DochodyInneZrodla->GetDochody(pKolumna);
  }
  TPIT36PIT37_DzialOsob* DzialOsob(int pKolumna) const {
    return pit->DochodyDzialOsob->GetDochody(pKolumna);
  }
  TPIT36PIT37_Emer* Emerytury(int pKolumna) const {
    return pit->DochodyEmerytura->GetDochody(pKolumna);
  }
  TPIT36PIT37_RazemDochody* Razem(int pKolumna) const {
    return pit->RazemDochodyMalzonkow->GetDochody(pKolumna);
  }
  TOdliczeniaOdDochoduStratOsoby* Straty(int pKolumna) const {
    return pit->OdliczeniaOdDochoduStratMalzonkow->GetDochody(pKolumna);
  }
  TOdliczeniaOdDochoduOsoby* Odliczenia(int pKolumna) const {
    return pit->OdliczeniaOdDochoduMalzonkow->GetDochody(pKolumna);
  }
  TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby* Zwiekszenia(int pKolumna) const {
    return pit->KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->GetDochody(pKolumna);
  }
  TObliczeniePodatkuOsoby* PodatekOsoby(int pKolumna) const {
    return pit->ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(pKolumna);
  }

  // Domestic revenue of other sources (no costs: the income equals it).
  void PrzychodInny(int pKolumna, Currency pKwota) const {
    Inne(pKolumna)->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->SetValue(
        pKwota);
  }
  // Social insurance contributions as entered.
  void Skladki(int pKolumna, Currency pKwota) const {
    Straty(pKolumna)->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS->SetValue(pKwota);
  }
  // The foreign income raising the rate, typed by the user.
  void ZagranicaWpisana(int pKolumna, Currency pKwota) const {
    TPIT36_DochodyOsiagnieteZaGranica* zagranica =
        PodatekOsoby(pKolumna)->PIT36_DochodyOsiagnieteZaGranica;
    zagranica->PIT36_ppDochodyOsiagnieteZaGranica->DochodyOsiagnieteZaGranicaSamodzielnie->SetValue(
        true);
    zagranica->SetValue(pKwota);
  }

  TPIT36PIT37_PodstawaObliczeniaPodatku* Podstawa() const {
    return pit->ObliczeniePodatku->PIT36PIT37_PodstawaObliczeniaPodatku;
  }
  TPIT36PIT37_ObliczonyPodatek* Obliczony() const {
    return pit->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek;
  }
  TPIT36PIT37_KwZmniejszajacaPodatek* KwotaZmniejszajaca() const {
    return Obliczony()->PIT36PIT37_KwZmniejszajacaPodatek;
  }
  TPIT36_Podatek* Podatek() const { return pit->ObliczeniePodatku->PIT36_Podatek; }
  TPIT36PIT37_DochodPoOdliczeniach* DochodPoOdliczeniach() const {
    return pit->OdliczeniaOdDochodu->PIT36PIT37_DochodPoOdliczeniach;
  }

  Zestaw zestaw;
  TPITSkala* pit = nullptr;
};

}  // namespace calc::test::pit_skala
