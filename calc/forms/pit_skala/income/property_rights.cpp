#include "calc/forms/pit_skala/income/property_rights.h"

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {

void TPIT36PIT37_PrzychPrawa50ProcKoszty::InitializeChilds() {
  TSumaKrajZagr::InitializeChilds();
  UtworzKrajZagr(
      PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty,
      "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. "
      "9 pkt 1-3 ustawy - uzyskany na terytorium RP",
      PIT36_ppZagrPrzychPrawa50ProcKoszty,
      "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. "
      "9 pkt 1-3 ustawy - uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36PIT37_PrzychPrawa::InitializeChilds() {
  TSumaKrajZagr::InitializeChilds();
  UtworzKrajZagr(PIT36PIT37_ppKrajPrzychPrawa, "Przychód uzyskany na terytorium RP",
                 PIT36_ppZagrPrzychPrawa,
                 "Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36PIT37_KosztyPrawa50Proc::InitializeChilds() {
  TSumaKrajZagr::InitializeChilds();
  UtworzKrajZagr(
      PIT36PIT37_ppKrajKosztyPrawa50Proc,
      "Koszty uzyskania przychodów odliczane na podstawie art. 22 ust. 9 pkt 1-3 ustawy - "
      "poniesione w celu osiągnięcia przychodów uzyskane na terytorium RP",
      PIT36_ppZagrKosztyPrawa50Proc,
      "Koszty uzyskania przychodów odliczane na podstawie art. 22 ust. 9 pkt 1-3 ustawy - "
      "poniesione w celu osiągnięcia przychodów z zagranicy wykazane w informacji PIT/ZG");
}

void TPIT36PIT37_KosztyPrawa::InitializeChilds() {
  TSumaKrajZagr::InitializeChilds();
  UtworzKrajZagr(
      PIT36PIT37_ppKrajKosztyPrawa,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów uzyskanych "
      "na terytorium RP",
      PIT36_ppZagrKosztyPrawa,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów z zagranicy "
      "wykazanych w informacji PIT/ZG");
}

void TPIT36PIT37_Prawa::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_PrzychPrawa50ProcKoszty = MakeNode<TPIT36PIT37_PrzychPrawa50ProcKoszty>(
      this,
      "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy\r\nPrzychód, do którego "
      "stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy");
  PIT36PIT37_PrzychPrawa = MakeNode<TPIT36PIT37_PrzychPrawa>(
      this, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy\r\nPrzychód");
  PIT36PIT37_KosztyPrawa50Proc = MakeNode<TPIT36PIT37_KosztyPrawa50Proc>(
      this,
      "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy\r\nKoszty uzyskania "
      "przychodów odliczane na podstawie art. 22 ust. 9 pkt 1-3 ustawy");
  PIT36PIT37_KosztyPrawa =
      MakeNode<TPIT36PIT37_KosztyPrawa>(this,
                                        "Prawa autorskie i inne prawa, o których mowa w art. 18 "
                                        "ustawy\r\nKoszty uzyskania przychodów");
  PIT36PIT37_DochodPrawa = MakeNode<TPIT36PIT37_DochodPrawa>(
      this, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy\r\nDochód");
  PIT36PIT37_StrataPrawa = MakeNode<TPIT36PIT37_StrataPrawa>(
      this, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy\r\nStrata");
  PIT36PIT37_ZalPrawa = MakeNode<TPIT36PIT37_ZalPrawa>(this, std::string());
}

// ---------------------------------------------------------------------------
// Rules

void TPIT36PIT37_KosztyPrawa50Proc::DoCheckErrors() {
  TSumaKrajZagr::DoCheckErrors();
  if (!Wypelniono()) return;
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit == nullptr) return;
  const auto* prawa = static_cast<TPIT36PIT37_Prawa*>(Parent());
  TPIT36PIT37_KosztySP50Proc* koszty_sp =
      pit->DochodyStosunekPracy->DochodyOsoby(prawa->KogoDane())->PIT36PIT37_KosztySP50Proc;
  TGlobalSettings& ustawienia = GlobalSettings();
  const long double limit =
      ustawienia.LimitPodatkowy(lpLimitRocznyKUPPrawaAutorskieIPokrewne, RokPodatkowy());
  if (limit >= kBrakLimitu) return;
  const Currency kwota_limitu = ExtendedToCurrency(limit);
  const std::string tekst_limitu =
      ustawienia.LimitPodatkowyAsText(lpLimitRocznyKUPPrawaAutorskieIPokrewne, RokPodatkowy());
  // The cap is a warning: the amounts stay as entered.
  if (koszty_sp->Empty()) {
    if (Value() > kwota_limitu)
      PIT36PIT37_ppKrajKosztyPrawa50Proc->AddErr(
          errLow,
          TUserMsg{"Przekroczono limit %s zł dla kosztów uzyskania przychodów, dla których można "
                   "zastosować 50%% koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt "
                   "1-3 ustawy - wpisana kwota może pozostać w poz. %s, jeśli są to koszty "
                   "uzyskania przychodów faktycznie poniesione.",
                   {}},
          {tekst_limitu, NumerPola()});
    return;
  }
  // Compared without forming the sum, which could leave the amount range.
  if (Value() > AmountSub(kwota_limitu, koszty_sp->Value()))
    PIT36PIT37_ppKrajKosztyPrawa50Proc->AddErr(
        errLow,
        TUserMsg{"Przekroczono limit %s zł dla kosztów uzyskania przychodów, dla których można "
                 "zastosować 50%% koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 "
                 "ustawy - wpisane kwoty mogą pozostać w poz. %s i %s, jeśli są to koszty "
                 "uzyskania przychodów faktycznie poniesione.",
                 {}},
        {tekst_limitu, NumerPola(), koszty_sp->NumerPola()});
}

void TPIT36PIT37_DochodPrawa::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  auto* sekcja = static_cast<TPIT36PIT37_Prawa*>(Parent());
  UstawDochodZrodla(this,
                    {sekcja->PIT36PIT37_PrzychPrawa, sekcja->PIT36PIT37_PrzychPrawa50ProcKoszty},
                    {sekcja->PIT36PIT37_KosztyPrawa, sekcja->PIT36PIT37_KosztyPrawa50Proc});
}

void TPIT36PIT37_StrataPrawa::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  auto* sekcja = static_cast<TPIT36PIT37_Prawa*>(Parent());
  UstawStrateZrodla(this,
                    {sekcja->PIT36PIT37_PrzychPrawa, sekcja->PIT36PIT37_PrzychPrawa50ProcKoszty},
                    {sekcja->PIT36PIT37_KosztyPrawa, sekcja->PIT36PIT37_KosztyPrawa50Proc});
}

// ---------------------------------------------------------------------------
// Foreign sub-positions from the PIT/ZG annexes

TCechyPozycjiZPITZG TPIT36_ppZagrPrzychPrawa50ProcKoszty::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBPrzychPrawa50ProcKoszty",
          .Przychod = true,
          .TylkoFazaObliczen = true,
          .Komunikat = TKomunikatPITZG::kpZamiastOgolnego};
}

TCechyPozycjiZPITZG TPIT36_ppZagrPrzychPrawa::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBPrzychPrawa", .Przychod = true, .TylkoFazaObliczen = true};
}

TCechyPozycjiZPITZG TPIT36_ppZagrKosztyPrawa50Proc::Cechy() const {
  return {
      .KlasaKwoty = "TPITZG_ppBKosztyPrawa50Proc", .Przychod = false, .TylkoFazaObliczen = true};
}

TCechyPozycjiZPITZG TPIT36_ppZagrKosztyPrawa::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztyPrawa", .Przychod = false, .TylkoFazaObliczen = true};
}

}  // namespace calc
