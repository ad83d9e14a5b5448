#include "calc/forms/set/person/person_totals.h"

#include <vector>

#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {
namespace {

// The version of the forms of the tax year that carry the scholarship.
constexpr std::string_view kWersjaPIT8CStypendium = "8";
constexpr std::string_view kWersjaPIT11Stypendium = "24";

TCalcPodatnik* PodatnikPolaSumy(const TFormNode* pPole) {
  return pPole->GetContextClass<TCalcPodatnik>();
}

// A limit of the set's table for the tax year, in złoty.
long double LimitOsoby(const TFormNode* pPole, TLimitPodatkowy pLimit) {
  return pPole->GlobalSettings().LimitPodatkowy(pLimit, RokPodatkowy());
}

// The sum of the filled positions of the person's PIT-11 forms; empty when
// none is filled.
template <typename Pozycja>
void SumujPIT11Osoby(TKwota2Nieujemna* pPole, Pozycja&& pPozycja) {
  TCalcPodatnik* podatnik = PodatnikPolaSumy(pPole);
  std::vector<TPIT11*> formularze;
  if (podatnik != nullptr) podatnik->PIT11Exists(&formularze);
  Currency suma = 0;
  bool wypelniona = false;
  for (TPIT11* form : formularze) {
    TPFKwotowe* pozycja = pPozycja(form);
    if (pozycja->Empty()) continue;
    suma = AmountAdd(suma, pozycja->Value());
    wypelniona = true;
  }
  if (wypelniona)
    pPole->SetValue(suma);
  else
    pPole->SetEmpty(true);
}

}  // namespace

// ---------------------------------------------------------------------------
// 50 % costs of the PIT-11 forms

void TLaczneKoszty50ProcPrAutorKraj::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SumujPIT11Osoby(this, [](TPIT11* form) { return form->PrAutor->Koszty50ProcPrAutorKraj; });
}

void TLaczne50ProcSPKraj::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SumujPIT11Osoby(this, [](TPIT11* form) { return form->SPKraj->Koszty50ProcSPKraj; });
}

// ---------------------------------------------------------------------------
// The cost kind of a row of the PIT-11 forms

bool RodzajKosztowPIT11JednakowyWFormularzach(TCalcPodatnik* pPodatnik,
                                              TWierszKosztowPIT11 pWiersz) {
  std::vector<TPIT11*> formularze;
  if (pPodatnik != nullptr) pPodatnik->PIT11Exists(&formularze);
  // The choice of the row's option group: -1 when none.
  auto wybor = [pWiersz](TPIT11* form) {
    TPFEnum* grupa = pWiersz == TWierszKosztowPIT11::StosunekPracy
                         ? static_cast<TPFEnum*>(form->SP->RodzajStosKosztSP)
                         : static_cast<TPFEnum*>(form->PrAutor->RodzajStosKosztPrAutor);
    return grupa->Empty() ? -1 : static_cast<int>(grupa->Value());
  };
  // Two forms that differ settle it: the forms after them need not be read.
  for (std::size_t i = 1; i < formularze.size(); ++i)
    if (wybor(formularze[i]) != wybor(formularze[0])) return false;
  return true;
}

void TRodzajKosztowPIT11Jednakowy::DoCalculate() {
  TPFLogiczne::DoCalculate();
  SetValue(RodzajKosztowPIT11JednakowyWFormularzach(PodatnikPolaSumy(this), Wiersz));
}

// ---------------------------------------------------------------------------
// Payers of the scholarship

void TIloscPlatnikow::InitializeChilds() {
  TPFEnum::InitializeChilds();
  SetCaption("Ilość płatników");
  JedenPlatnik = AddEnum<TJedenPlatnik>();
  JedenPlatnik->SetCaption("jeden płatnik");
  KilkuPlatnikow = AddEnum<TKilkuPlatnikow>();
  KilkuPlatnikow->SetCaption("kilku płatników");
}

int TIloscPlatnikowStypendiumArt21Ust1Pkt40b::FormularzeZeStypendium() {
  TCalcPodatnik* podatnik = PodatnikPolaSumy(this);
  std::vector<TPIT8C*> formularze;
  if (podatnik != nullptr) podatnik->PIT8CExists(&formularze);
  int count = 0;
  for (TPIT8C* form : formularze) {
    pit8c::TPIT8C_Stypendium* stypendium = form->PIT8C_Stypendium;
    if (!stypendium->PIT8C_WyplaconaKwStypendium->Empty() ||
        !stypendium->PIT8C_KwWolnaStypendium->Empty() ||
        !stypendium->PIT8C_KwStypendiumPoOdliczKwWolnej->Empty() ||
        !stypendium->PIT8C_StypendiumZalPobranaPrzezPlatnika->Empty())
      ++count;
  }
  return count;
}

void TIloscPlatnikowStypendiumArt21Ust1Pkt40b::DoCalculate() {
  TIloscPlatnikow::DoCalculate();
  if (!ThisYear().IloscPlatnikowStypendiumWyliczana) return;
  const int count = FormularzeZeStypendium();
  if (count == 0)
    SetEmpty(true);
  else if (count == 1)
    JedenPlatnik->Check();
  else
    KilkuPlatnikow->Check();
}

void TIloscPlatnikowStypendiumArt21Ust1Pkt40b::DoCheckErrors() {
  TIloscPlatnikow::DoCheckErrors();
  if (!ThisYear().IloscPlatnikowStypendiumWyliczana) return;
  TCalcPodatnik* podatnik = PodatnikPolaSumy(this);
  TZestawFormularzy* zestaw = podatnik != nullptr ? podatnik->Zestaw() : nullptr;
  if (zestaw == nullptr) return;
  // Told as a notice of the set, beside the choice the count made.
  const int count = FormularzeZeStypendium();
  const std::string osoba = podatnik->Opis(dekDopKogoCzego);
  if (count == 1)
    zestaw->AddErr(errInfo,
                   TUserMsg{"Podano dane w sekcji E tylko na jednym formularzu PIT-8C %s ; program "
                            "przyjął do obliczeń, że stypendium o którym mowa w art. 21 ust. 1 pkt "
                            "40b ustawy otrzymano wyłącznie od jednego płatnika.",
                            {}},
                   {osoba});
  else if (count > 1)
    zestaw->AddErr(errInfo,
                   TUserMsg{"Przynajmniej na dwóch formularzach PIT-8C %s wykazano dane w sekcji "
                            "E; program przyjął do obliczeń, że stypendium o którym mowa w art. 21 "
                            "ust. 1 pkt 40b ustawy otrzymano od więcej niż jednego płatnika.",
                            {}},
                   {osoba});
}

// ---------------------------------------------------------------------------
// Scholarships above the yearly exempt limit

void TLacznaKwWyplStypendiumArt21Ust1Pkt40b::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TCalcPodatnik* podatnik = PodatnikPolaSumy(this);
  if (podatnik == nullptr || !podatnik->Kwalifikuje()) return;
  std::vector<TPIT11*> pit11;
  // Only the PIT-11 of the years that carry the scholarship.
  if (ThisYear().PIT11PrzychodyArt20Ust1) podatnik->PIT11Exists(&pit11, kWersjaPIT11Stypendium);
  std::vector<TPIT8C*> pit8c;
  podatnik->PIT8CExists(&pit8c, kWersjaPIT8CStypendium);
  if (pit11.empty() && pit8c.empty()) {
    SetEmpty(true);
    return;
  }
  Currency suma = 0;
  for (TPIT11* form : pit11)
    if (form->PIT11_PrzychStypendiumArt21Ust1Pkt40b != nullptr)
      suma = AmountAdd(suma, form->PIT11_PrzychStypendiumArt21Ust1Pkt40b->Value());
  for (TPIT8C* form : pit8c)
    suma = AmountAdd(suma, form->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->Value());
  const long double limit = LimitOsoby(this, lpLimitRocznyStypendDlaUczniowIStudent);
  const long double nadwyzka = CurrencyToExtended(suma) - limit;
  if (nadwyzka > 0)
    SetValue(AmountSub(suma, ExtendedToCurrency(limit)));
  else
    SetEmpty(true);
}

// ---------------------------------------------------------------------------
// Social or civic duties over several PIT-R sources

namespace {

// A PIT-11 of the person shows revenue from such duties without a PIT-R
// attached for it.
std::vector<TPIT11*> PIT11ZCzynnosciamiBezPITR(TCalcPodatnik* pPodatnik) {
  std::vector<TPIT11*> formularze;
  pPodatnik->PIT11Exists(&formularze);
  std::vector<TPIT11*> bez_pitr;
  for (TPIT11* form : formularze)
    if (!form->CzynSpol->CzynSpolPITRIstnieje->Value() &&
        !form->CzynSpol->PrzychodCzynnSpolKraj->Empty())
      bez_pitr.push_back(form);
  return bez_pitr;
}

// Month by month over all sources: the amounts after the tax-free amounts,
// and the exempt allowances above the monthly limit.
Currency KwotaDwunastuMiesiecy(const std::vector<TPITR*>& pZrodla, long double pLimit) {
  Currency razem = 0;
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    Currency po_odliczeniu = 0;
    Currency wolne = 0;
    for (TPITR* pitr : pZrodla) {
      pitr::TInforKwWyplMiesiacami* wiersz = pitr->Miesiac(miesiac);
      po_odliczeniu = AmountAdd(po_odliczeniu, wiersz->KwPoOdliczKwWolnychKraj->Value());
      wolne = AmountAdd(wolne, wiersz->KwWolnaArt21Ust1Pkt17Kraj->Value());
    }
    razem = AmountAdd(razem, po_odliczeniu);
    if (CurrencyToExtended(wolne) > pLimit)
      razem = AmountAdd(razem, AmountSub(wolne, ExtendedToCurrency(pLimit)));
  }
  return razem;
}

}  // namespace

void TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TCalcPodatnik* podatnik = PodatnikPolaSumy(this);
  if (podatnik != nullptr && GlobalSettings().Calculation() && podatnik->Kwalifikuje()) {
    std::vector<TPITR*> zrodla;
    podatnik->PITRGlownyZalacznikExists(&zrodla);
    if (zrodla.size() > 1) {
      if (!PIT11ZCzynnosciamiBezPITR(podatnik).empty())
        SetEmpty(true);
      else
        SetValue(KwotaDwunastuMiesiecy(
            zrodla,
            LimitOsoby(this,
                       lpLimitMiesiecznyDietIKwStanowZwrotKosztOtrzymPrzezOsWykonCzynSpolIObywat)));
    }
  }
  if (!Empty() && Value() == 0) SetEmpty(true);
}

void TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TCalcPodatnik* podatnik = PodatnikPolaSumy(this);
  if (podatnik == nullptr || !podatnik->PITRGlownyZalacznikExists(nullptr)) return;
  for (TPIT11* form : PIT11ZCzynnosciamiBezPITR(podatnik))
    form->CzynSpol->PrzychodCzynnSpolKraj->AddErr(
        errLow,
        TUserMsg{"Jeśli przychody z tyt. pełnienia obowiązków społecznych lub obywatelskich (art. "
                 "13 pkt 5 lub 6 ustawy) uzyskano z kilku źródeł, kwotę podlegającą opodatkowaniu "
                 "można obliczyć TYLKO na podstawie danych wykazanych z poziomu informacji PIT-R. "
                 "Proszę dołączyć PIT-R do PIT-11 z wykazanymi przychodami z tego źródła lub "
                 "samodzielnie wykazać kwotę przychodu podlegającą opodatkowaniu na PIT-36 / "
                 "PIT-37.",
                 {}});
}

// ---------------------------------------------------------------------------
// The 50 % cost cap

bool LimitKosztow50ProcDotyczy(TCalcPodatnik* pPodatnik) {
  return pPodatnik != nullptr && pPodatnik->Kwalifikuje() && pPodatnik->Check1() &&
         (pPodatnik->PIT36Istnieje() || pPodatnik->PIT37Istnieje()) &&
         pPodatnik->PIT11Exists(nullptr) && pPodatnik->F_2E8EBB10() && pPodatnik->F_A1113B92();
}

void TLaczneKosztySPIPrAutorFormWejsc::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TCalcPodatnik* podatnik = PodatnikPolaSumy(this);
  if (!GlobalSettings().Calculation() || !LimitKosztow50ProcDotyczy(podatnik)) return;
  SetValue(AmountAdd(podatnik->LaczneKoszty50ProcPrAutorKraj->Value(),
                     podatnik->Laczne50ProcSPKraj->Value()));
}

void TKoszty50ProcSPKrajLimitowane::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TCalcPodatnik* podatnik = PodatnikPolaSumy(this);
  if (!GlobalSettings().Calculation() || !LimitKosztow50ProcDotyczy(podatnik)) return;
  const Currency razem = podatnik->LaczneKosztySPIPrAutorFormWejsc->Value();
  if (razem == 0) return;
  // The cap in proportion to the employment costs, rounded as the field
  // rounds the value it is given.
  const long double limit = LimitOsoby(this, lpLimitRocznyKUPPrawaAutorskieIPokrewne);
  const long double czesc =
      limit * CurrencyToExtended(podatnik->Laczne50ProcSPKraj->Value()) / CurrencyToExtended(razem);
  SetAsVariant(Variant::FromExtended(czesc));
}

void TKoszty50ProcPrAutorKrajLimitowane::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TCalcPodatnik* podatnik = PodatnikPolaSumy(this);
  if (!GlobalSettings().Calculation() || !LimitKosztow50ProcDotyczy(podatnik)) return;
  const long double limit = LimitOsoby(this, lpLimitRocznyKUPPrawaAutorskieIPokrewne);
  SetValue(AmountSub(ExtendedToCurrency(limit), podatnik->Koszty50ProcSPKrajLimitowane->Value()));
}

}  // namespace calc
