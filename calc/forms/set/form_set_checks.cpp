// The set's own check: rules that join several forms of the return. Every
// message goes to the set itself.
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {

// The base class's own checks run first. Two of the set's four rules hang on flags of the tax
// year, so a year without the flag skips the rule altogether; the other two run for every year.
void TZestawFormularzy::DoCheckErrors() {
  TCustomZestawFormularzy::DoCheckErrors();
  if (ThisYear().ZastapieniePIT40A) SprawdzZastapieniePIT40A();
  SprawdzIdentyfikatoryMalzonkow();
  SprawdzPITOPiPITSkala();
  if (ThisYear().LimitNajmuMalzonkow) SprawdzLimitNajmuMalzonkow();
}

void TZestawFormularzy::SprawdzZastapieniePIT40A() {
  if (!CheckAllErrors()) return;
  // Each person is judged alone: a PIT-11A of the taxpayer together with a PIT-40A of the spouse
  // raises nothing. The same person must have both.
  for (const TKogoDane osoba : {kdPod, kdMal}) {
    bool pit11a_zastepuje = false;
    bool pit40a = false;
    const int count = GetCountWithoutCalcInvok();
    for (int i = 0; i < count; ++i) {
      TPIT40A11A* form = ItemAs<TPIT40A11A>(i);
      if (form == nullptr || form->KogoDane() != osoba) continue;
      // Both flags are gathered over the whole list before they are compared, so the order in
      // which the two forms were added does not matter.
      if (form->JestPIT11A() && form->ZastapieniePIT40A->Value()) pit11a_zastepuje = true;
      if (form->JestPIT40A()) pit40a = true;
    }
    if (!pit11a_zastepuje || !pit40a) continue;
    const char* slowo = osoba == kdPod ? "podatnika" : "małżonka";
    AddErr(
        errMid,
        TUserMsg{"Na PIT-11A %s zaznaczono \"Zastąpienie PIT-40A\" a także dołączono PIT-40A %s - "
                 "jeśli te dane dotyczą tego samego źródła przychodu i płatnika to wykaż je "
                 "tylko raz, aby program policzył je tylko raz na zeznaniu rocznym.",
                 {}},
        {slowo, slowo});
  }
}

// Tells whether the spouse's data matter in this set. One form is enough: one that belongs to the
// spouse, a PIT-36/PIT-37 under a spouses' settlement, or a PIT-36/PIT-37 or PIT-28 with a PIT/O
// or PIT/D annex, even if the form itself is the taxpayer's.
bool TZestawFormularzy::PokazujeDaneMalzonka() {
  const bool malzonkowie = RozliczenieMalzonkow(_RodzajRozliczenia());
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    TCustomFormularzKogoData* form = FormularzNr(i);
    if (form == nullptr) continue;
    if (form->KogoDane() == kdMal) return true;
    const bool pit_skala = KlasaDziedziczyPoNazwie(form->ClassType(), klasy::kPITSkala);
    if (pit_skala && malzonkowie) return true;
    if ((pit_skala || KlasaDziedziczyPoNazwie(form->ClassType(), klasy::kPIT28)) &&
        (FormularzMaZalacznik(form, klasy::kPITO) || FormularzMaZalacznik(form, klasy::kPITD)))
      return true;
  }
  return false;
}

void TZestawFormularzy::SprawdzIdentyfikatoryMalzonkow() {
  if (Podatnicy == nullptr) return;
  TNumerIdentyfikacyjnyPodatnika* podatnika =
      Podatnicy->GetPodatnik(kdPod)->DaneIdentyfikacyjne->NrIdent;
  TNumerIdentyfikacyjnyPodatnika* malzonka =
      Podatnicy->GetPodatnik(kdMal)->DaneIdentyfikacyjne->NrIdent;
  // Both identifiers must be filled in before they are compared; otherwise two blank ones could
  // count as equal and be reported.
  if (podatnika->Empty() || malzonka->Empty() || podatnika->Value() != malzonka->Value()) return;
  // Equal identifiers are reported only where the spouse plays a part: with the assistant active,
  // with a form that shows the spouse's data, or with the summary tab's messages active under a
  // spouses' settlement.
  const bool zglaszany =
      AsystentAktywny() || PokazujeDaneMalzonka() ||
      (KomunikatyNaZakladcePodsumowaniaAktywne() && RozliczenieMalzonkow(_RodzajRozliczenia()));
  if (zglaszany)
    AddErr(errMid,
           TUserMsg{"Identyfikator podatkowy NIP / numer PESEL podatnika i małżonka są takie same.",
                    {}});
}

void TZestawFormularzy::SprawdzPITOPiPITSkala() {
  // The two places in the text take different grammatical cases of the same person, so each call
  // passes a pair such as "podatnika" and "podatnik", in that order.
  const TUserMsg komunikat{
      "Utworzono jednocześnie PIT-OP i PIT-37/PIT-36 dla %s - %s może mieć tylko jeden z tych "
      "formularzy.",
      {}};
  const bool pitop_podatnika = FormularzOsoby(klasy::kPITOP, kdPod) != nullptr;
  const bool pitop_malzonka = FormularzOsoby(klasy::kPITOP, kdMal) != nullptr;
  const bool pit_podatnika = PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod) != nullptr;
  const bool pit_malzonka = PITSkalaWKtorymPodatnikJestPodatnikiem(kdMal) != nullptr;
  if (pitop_podatnika && pit_podatnika) AddErr(errHigh, komunikat, {"podatnika", "podatnik"});
  if (pitop_malzonka && pit_malzonka) AddErr(errHigh, komunikat, {"małżonka", "małżonek"});
  // Unless the spouses file separately, the taxpayer's PIT-36/PIT-37 is the
  // spouse's return as well.
  if (pit_podatnika && pitop_malzonka && !_IsRodzajRozliczenia(rroMalzonkowOsobno))
    AddErr(errHigh, komunikat, {"małżonka", "małżonek"});
}

bool TZestawFormularzy::LimitNajmuMalzonkowPrzekroczony() {
  TPIT28* podatnika = GetPIT28(kdPod);
  TPIT28* malzonka = GetPIT28(kdMal);
  // The limit is a joint one here, so without a PIT-28 of each spouse there is nothing to add up.
  if (podatnika == nullptr || malzonka == nullptr) return false;
  // A person's revenue from both subfields. Typed amounts can be as large as
  // the amount range, so the sum is checked: one beyond the range is beyond
  // any limit and stands at the end of the range.
  auto najem85 = [](TPIT28* pit28) {
    TPIT28_PrzychNajem85* najem = pit28->PIT28_PrzychNajem85;
    const Currency polska = najem->PIT28_pp1PrzychNajem85Polska->Value();
    const Currency zagranica = najem->PIT28_pp1PrzychNajem85Zagranica->Value();
    Currency suma = 0;
    // With both amounts inside the range, the sum can leave it only when they have the same sign,
    // so the sign of the first tells which end of the range to return.
    if (__builtin_add_overflow(polska, zagranica, &suma) || suma < kMinCurrency)
      return polska > 0 ? kMaxCurrency : kMinCurrency;
    return suma;
  };
  const Currency suma_podatnika = najem85(podatnika);
  const Currency suma_malzonka = najem85(malzonka);
  // Both spouses need a positive revenue. If one has none, the answer is false however large the
  // other's is.
  if (suma_podatnika <= 0 || suma_malzonka <= 0) return false;
  const long double limit =
      GlobalSettings().LimitPodatkowy(lpLimitRocznyNajemRyczalt, RokPodatkowy());
  // The value that stands for "no limit" is caught while still a long double, before the
  // conversion to an amount.
  if (limit >= kBrakLimitu) return false;
  // With a limit of 100 000 and 60 000 on the spouse's side, 40 000 is left: a taxpayer's 40 000
  // passes, and anything more exceeds the limit.
  const Currency limit_kwota = ExtendedToCurrency(limit);
  // Compared without forming the sum, which could leave the amount range.
  return suma_podatnika > AmountSub(limit_kwota, suma_malzonka);
}

// An empty string means that the limit is not exceeded; SprawdzLimitNajmuMalzonkow relies on this
// to decide whether to report.
std::string TZestawFormularzy::KomunikatLimituNajmuMalzonkow() {
  if (!LimitNajmuMalzonkowPrzekroczony()) return {};
  return FormatMessage(
      "Suma kwot przychodów małżonków z najmu opodatkowanych stawką 8,5%% przekracza limit %s "
      "zł. Popraw kwoty na załącznikach PIT-28/A w odpowiednich podpolach. Od nadwyżki ponad tę "
      "kwotę ryczałt od przychodów ewidencjonowanych wynosi 12,5%% przychodów.",
      {GlobalSettings().LimitPodatkowyAsText(lpLimitRocznyNajemRyczalt, RokPodatkowy())});
}

void TZestawFormularzy::SprawdzLimitNajmuMalzonkow() {
  std::string komunikat = KomunikatLimituNajmuMalzonkow();
  if (!komunikat.empty()) AddErr(errHigh, TUserMsg{std::move(komunikat), {}});
}

}  // namespace calc
