// The child relief of the PIT/O: per child and person the child's number and
// maximum in each month, the person's maximum for the child, the number of
// months and the allowed amount; per person the maximum from part E, the
// income tested by the condition of a single child and the row of the
// deductions from tax capped by the tax left after the other rows.
//
// The children of every annex of a return count together, in the order of
// the list and E.1 to E.6 within an annex; the person totals live on the
// first annex. Where the spouses share the relief (joint filing, or separate
// filing with PIT/O annexes on both sides) the set writes the allowed amounts
// and the maxima from part E; the annex only sums what the user enters with
// option 1.
#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/format/message_format.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pito/child_relief_context.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/main_return.h"
#include "calc/forms/pito/pito.h"
#include "shared/polish_text.h"

namespace calc::pito {
namespace {

Currency LimitUlgiNaDzieci(std::uint8_t pLimit) {
  return KwotaLimituPodatkowego(pLimit, RokPodatkowy());
}

// A limit in the information texts, as the engine writes amounts in texts.
std::string TekstLimituUlgiNaDzieci(std::uint8_t pLimit) {
  return CurrencyToText(LimitUlgiNaDzieci(pLimit));
}

TPITO_OdliczeniePITOsoby* OsobaDzieckaWezla(const TFormNode* pNode) {
  return pNode->GetContextClass<TPITO_OdliczeniePITOsoby>();
}

TPITO_DaneIdentyfikacyjneDziecka* BlokDzieckaWezla(const TFormNode* pNode) {
  return pNode->GetContextClass<TPITO_DaneIdentyfikacyjneDziecka>();
}

// The relief of the person's column is the program's on this return: no
// option 1 and the spouses do not share it through the set.
bool UlgaLiczonaPrzezPITO(const TFormNode* pNode) {
  return UlgaNaDzieciAutomatycznaListy(pNode) && !UlgaNaDzieciDzielonaPrzezZestaw(pNode);
}

// The settlement allows the other guardian's amount: one taxpayer, or
// spouses of whom only one attaches PIT/O annexes.
bool RozliczenieJednegoOpiekuna(const TFormNode* pNode) {
  switch (RodzajRozliczeniaZestawu(pNode)) {
    case rroPodatnika:
    case rroOsobySamotnieWychowujacejDziecko:
    case rroMalzonkowOsobno:
      return PITOWylacznieJednejOsoby(pNode);
    default:
      return false;
  }
}

// The sum of the person's allowed amounts over every child of the return;
// empty when none has a value.
Variant SumaKwotPrzyslugujacych(const TFormNode* pNode, int pKolumna) {
  Variant suma;
  for (TPITO_DaneIdentyfikacyjneDziecka* blok : BlokiDzieciListy(pNode))
    suma = VarAdd(suma, blok->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(pKolumna)
                            ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->AsVariant());
  return suma;
}

// The sum, over the months in which both monthly maxima are above 0, of the
// lower one; empty when there is no such month.
Variant SumaNizszychMaksimow(TPITO_OdliczeniePITOsoby* pPierwsza,
                             TPITO_OdliczeniePITOsoby* pDruga) {
  Variant suma;
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    const Currency a = pPierwsza->PITO_MaxKwUlgiNaDzieckoMiesiacami->GetMiesiac(miesiac)->Value();
    const Currency b = pDruga->PITO_MaxKwUlgiNaDzieckoMiesiacami->GetMiesiac(miesiac)->Value();
    if (a > 0 && b > 0) suma = VarAdd(suma, Variant::FromCurrency(a < b ? a : b));
  }
  return suma;
}

}  // namespace

bool TenSamBlokDziecka(TPITO_DaneIdentyfikacyjneDziecka* pA, TPITO_DaneIdentyfikacyjneDziecka* pB) {
  return vaxo::AnsiSameText(pA->PITO_NazwiskoDziecka->Value(), pB->PITO_NazwiskoDziecka->Value()) &&
         vaxo::AnsiSameText(pA->PITO_ImieDziecka->Value(), pB->PITO_ImieDziecka->Value()) &&
         pA->PITO_PESELDziecka->Value() == pB->PITO_PESELDziecka->Value() &&
         pA->PITO_DataUrDziecka->Value() == pB->PITO_DataUrDziecka->Value() &&
         pA->PITO_WymaganeDaneDziecka->Value() == pB->PITO_WymaganeDaneDziecka->Value();
}

// ---------------------------------------------------------------------------
// The list

TPITO* PierwszyPITOListy(const TFormNode* pNode) {
  TPITO* pito = PITOWezla(pNode);
  return pito != nullptr ? pito->PierwszyZalacznik() : nullptr;
}

TPITO_pp1UlgaNaDzieci* SposobUlgiNaDzieciListy(const TFormNode* pNode) {
  TPITO* pierwszy = PierwszyPITOListy(pNode);
  return pierwszy != nullptr ? pierwszy->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci : nullptr;
}

TPITO_pp1UlgaNaDzieci_pod* SposobUlgiNaDzieciPodatnikaListy(const TFormNode* pNode) {
  TPITO_pp1UlgaNaDzieci* sposob = SposobUlgiNaDzieciListy(pNode);
  return sposob != nullptr ? sposob->PITO_pp1UlgaNaDzieci_pod : nullptr;
}

bool UlgaNaDzieciAutomatycznaListy(const TFormNode* pNode) {
  TPITO* pierwszy = PierwszyPITOListy(pNode);
  return pierwszy != nullptr && pierwszy->PITO_UlgaNaDzieciObliczanaAutomatycznie->Value();
}

int LiczbaDzieciListy(const TFormNode* pNode) {
  TPITO* pierwszy = PierwszyPITOListy(pNode);
  return pierwszy != nullptr ? pierwszy->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->Value() : 0;
}

std::vector<TPITO_DaneIdentyfikacyjneDziecka*> BlokiDzieciListy(const TFormNode* pNode) {
  std::vector<TPITO_DaneIdentyfikacyjneDziecka*> bloki;
  TPITO* pito = PITOWezla(pNode);
  if (pito == nullptr) return bloki;
  for (TPITO* zalacznik : pito->ZalacznikiListy())
    bloki.insert(bloki.end(), zalacznik->PITO_DaneIdentyfikacyjneDziecka.begin(),
                 zalacznik->PITO_DaneIdentyfikacyjneDziecka.end());
  return bloki;
}

int MiesiacPolaPITO(const TFormNode* pNode) {
  const TChildNodes miesiace = pNode->Parent()->Childs();
  for (std::size_t i = 0; i < miesiace.size(); ++i)
    if (miesiace[i] == pNode) return static_cast<int>(i) + 1;
  throw vaxo::Exception("Pole miesiąca poza swoją sekcją (" + std::string(__FILE__) + ":" +
                        std::to_string(__LINE__) + ")");
}

int KolumnaPolowy(const TFormNode* pNode) { return PodatnikOnFormSekcji(pNode) ? 1 : 2; }

bool WarunekDochodowyUlgiNaDzieci(TPITO* pPierwszy, int pKolumna, TPITO_UlgaNaDzieci* pWiersz) {
  TPITO_pp3UlgaNaDzieci* warunek = pPierwszy->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci;
  auto dochod = [pPierwszy](int pKol) {
    return pPierwszy->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pKol)
        ->PITO_UlgaNaDzieci->PITO_DochodWarunkujacyOdliczUlgiNaDzieci->Value();
  };
  std::uint8_t limit = 0;
  const char* tekst = nullptr;
  bool spelniony = true;
  if (warunek->DochodMalzonkowWZwiazkuPrzezCalyRok->Value()) {
    limit = lpLimitUlgaNaDzieckoDochodZwiazekMal;
    spelniony = AmountAdd(dochod(1), dochod(2)) <= LimitUlgiNaDzieci(limit);
    tekst =
        "Ponieważ kwota dochodów rodziców/opiekunów wykazana na PIT i pomniejszona o składki ZUS "
        "przekracza limit %s zł odliczenie ulgi na dziecko nie przysługuje.";
  } else if (warunek->DochodOsNiePozostajacejWZwiazku->Value()) {
    limit = lpLimitUlgaNaDzieckoDochodBezZwiazkuMal;
    spelniony = dochod(pKolumna) <= LimitUlgiNaDzieci(limit);
    tekst =
        "Ponieważ kwota dochodów wykazana na PIT i pomniejszona o składki ZUS przekracza limit %s "
        "zł odliczenie ulgi na dziecko nie przysługuje.";
  } else if (warunek->DochodOsSamotnieWychowujacejDziecko->Value()) {
    limit = lpLimitUlgaNaDzieckoDochodZwiazekMal;
    spelniony = dochod(pKolumna) <= LimitUlgiNaDzieci(limit);
    tekst =
        "Ponieważ kwota dochodów osoby samotnie wychowującej dziecko wykazana na PIT i "
        "pomniejszona "
        "o składki ZUS przekracza limit %s zł odliczenie ulgi na dziecko nie przysługuje.";
  }
  if (!spelniony && pWiersz != nullptr)
    pWiersz->AddInfo(TUserMsg{tekst, {}}, {TekstLimituUlgiNaDzieci(limit)});
  return spelniony;
}

// ---------------------------------------------------------------------------
// Per child and person

void TPITO_NrDziecka::DoCalculate() {
  TABSLiczba::DoCalculate();
  if (!WezelLiczony(this)) return;
  TPITO_OdliczeniePITOsoby* osoba = OsobaDzieckaWezla(this);
  TPITO_DaneIdentyfikacyjneDziecka* blok = BlokDzieckaWezla(this);
  const int miesiac = MiesiacPolaPITO(this);
  if (!NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) || !blok->PITO_WymaganeDaneDziecka->Value() ||
      !osoba->ZaznaczonoMiesiac(miesiac)) {
    SetEmpty(true);
    return;
  }
  std::int32_t numer = 1;
  for (TPITO_DaneIdentyfikacyjneDziecka* wczesniejszy : BlokiDzieciListy(this)) {
    if (wczesniejszy == blok) break;
    if (wczesniejszy->PITO_WymaganeDaneDziecka->Value() &&
        wczesniejszy->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(osoba->KogoDane())
            ->ZaznaczonoMiesiac(miesiac))
      ++numer;
  }
  SetValue(numer);
}

void TPITO_MaxKwUlgiNaDziecko::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) || !WezelLiczony(this)) return;
  TPITO_NrDziecka* numer =
      OsobaDzieckaWezla(this)->PITO_NrDzieckaMiesiacami->GetMiesiac(MiesiacPolaPITO(this));
  if (numer->Empty()) {
    SetEmpty(true);
    return;
  }
  const std::int32_t nr = numer->Value();
  SetValue(LimitUlgiNaDzieci(nr <= 2   ? lpLimitMiesiecznyNaPierwszeIDrugieDziecko
                             : nr == 3 ? lpLimitMiesiecznyNaTrzecieDziecko
                                       : lpLimitMiesiecznyNaCzwarteIKazdeKolejneDziecko));
}

void TPITO_MaxKwUlgiNaDzieckoZSekcji::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) || !WezelLiczony(this)) return;
  TPITO_MaxKwUlgiNaDzieckoMiesiacami* miesiace =
      OsobaDzieckaWezla(this)->PITO_MaxKwUlgiNaDzieckoMiesiacami;
  Variant suma;
  for (int miesiac = 1; miesiac <= 12; ++miesiac)
    suma = VarAdd(suma, miesiace->GetMiesiac(miesiac)->AsVariant());
  SetAsVariant(suma);
}

void TPITO_LiczbaMiesiecyUlgaNaDzieci::DoCalculate() {
  TABSLiczba::DoCalculate();
  if (!NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) || !WezelLiczony(this)) return;
  TPITO_OdliczeniePITOsoby* osoba = OsobaDzieckaWezla(this);
  std::int32_t liczba = 0;
  for (int miesiac = 1; miesiac <= 12; ++miesiac)
    if (osoba->ZaznaczonoMiesiac(miesiac)) ++liczba;
  if (liczba == 0)
    SetEmpty(true);
  else
    SetValue(liczba);
}

TOwned<TError> TPITO_LiczbaMiesiecyUlgaNaDzieci::ValueNotEqualMessage() {
  TPITO_OdliczeniePITOsoby* osoba = OsobaDzieckaWezla(this);
  const TFormatArg argumenty[] = {
      TFormatArg(SlowoOsoby(osoba->KogoDane() != kdMal, dekDopKogoCzego)),
      TFormatArg(osoba->PITO_OdliczenieCalyRok->NumerPola()),
      TFormatArg(osoba->PITO_OdliczenieMiesiacami->GetMiesiac(1)->NumerPola()),
      TFormatArg(osoba->PITO_OdliczenieMiesiacami->GetMiesiac(12)->NumerPola())};
  return NewObject<TError>(
      errMid,
      TUserMsg{"Liczba miesięcy, za które przysługuje odliczenie %s jest obliczana na podstawie "
               "zaznaczenia w poz. %s lub zaznaczeń w poz. %s-%s. Należy poprawnie zaznaczyć "
               "kwadrat(-y).",
               {}},
      TFormatArgs(argumenty, 4));
}

bool TPITO_LiczbaMiesiecyUlgaNaDzieci::GetDeepEmpty() {
  return TABSLiczba::GetDeepEmpty() || Value() == 0;
}

void TPITO_MaxKwUlgiNaDzieckoWspolna::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!GlobalSettings().Calculation() || !WezelLiczony(this)) return;
  auto* blok = static_cast<TPITO_DaneIdentyfikacyjneDziecka*>(Parent());
  TPITO_OdliczeniePITMalzonkow* para = blok->PITO_OdliczeniePITMalzonkow;
  switch (RodzajRozliczeniaZestawu(this)) {
    case rroMalzonkowRazem:
      if (blok->PITO_WymaganeDaneDziecka->Value())
        SetAsVariant(SumaNizszychMaksimow(para->GetOdliczeniePIT(1), para->GetOdliczeniePIT(2)));
      else
        SetEmpty(true);
      return;
    case rroMalzonkowOsobno:
      if (!PITOWylacznieJednejOsoby(this) && blok->PodanoDaneDziecka())
        for (TFormNode* zalacznik : ZalacznikiPITODrugiejOsoby(this))
          for (TPITO_DaneIdentyfikacyjneDziecka* inny :
               static_cast<TPITO*>(zalacznik)->PITO_DaneIdentyfikacyjneDziecka)
            if (TenSamBlokDziecka(blok, inny)) {
              SetAsVariant(
                  SumaNizszychMaksimow(para->GetOdliczeniePIT(1),
                                       inny->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)));
              return;
            }
      SetEmpty(true);
      return;
    default:
      SetEmpty(true);
      return;
  }
}

void TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!GlobalSettings().Calculation() || !WezelLiczony(this) ||
      !NaZeznaniuSkala(RodzajZeznaniaGlownego(this)))
    return;
  TPITO_pp1UlgaNaDzieci_pod* sposob = SposobUlgiNaDzieciPodatnikaListy(this);
  if (sposob == nullptr) return;
  if (sposob->Samodzielnie()) {
    // The user's entry stays, unless the user has just chosen option 1.
    TPFEnum* wybor = RodzajRozliczeniaZestawu(this) == rroMalzonkowRazem
                         ? static_cast<TPFEnum*>(SposobUlgiNaDzieciListy(this))
                         : static_cast<TPFEnum*>(sposob);
    if (wybor->DeepShortLock() && GlobalSettings().ShortLockFieldCount() == 1) {
      SetEmpty(true);
      SetIsResultField(false);
    }
    return;
  }
  if (!UlgaLiczonaPrzezPITO(this)) {
    SetEmpty(true);
    SetIsResultField(false);
    return;
  }
  TPITO_OdliczeniePITOsoby* osoba = OsobaDzieckaWezla(this);
  TPITO_MaxKwUlgiNaDzieckoZSekcji* maksimum = osoba->PITO_MaxKwUlgiNaDzieckoZSekcji;
  if (maksimum->Empty()) {
    SetEmpty(true);
    return;
  }
  TPITO* pierwszy = PierwszyPITOListy(this);
  if (LiczbaDzieciListy(this) == 1 &&
      !WarunekDochodowyUlgiNaDzieci(pierwszy, KolumnaPolowy(this), nullptr)) {
    SetValue(0);
    return;
  }
  const Currency inny = PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci->Value();
  SetValue(inny < maksimum->Value() ? AmountSub(maksimum->Value(), inny) : 0);
}

void TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (!CheckAllErrors() || !WezelLiczony(this) || !NaZeznaniuSkala(RodzajZeznaniaGlownego(this)))
    return;
  TPITO_pp1UlgaNaDzieci* sposob = SposobUlgiNaDzieciListy(this);
  if (sposob == nullptr || !sposob->Samodzielnie() || !Empty()) return;
  if (!BlokDzieckaWezla(this)->PITO_WymaganeDaneDziecka->Value() ||
      !OsobaDzieckaWezla(this)->Zaznaczono())
    return;
  AddErr(errLow,
         TUserMsg{"Nie podano kwoty przysługującego odliczenia z tytułu ulgi na dzieci.", {}});
}

void TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WezelLiczony(this) || !NaZeznaniuSkala(RodzajZeznaniaGlownego(this))) return;
  const bool jeden_opiekun = RozliczenieJednegoOpiekuna(this);
  if (!UlgaNaDzieciAutomatycznaListy(this) || !jeden_opiekun) {
    SetEmpty(true);
    SetEnabled(false);
    return;
  }
  SetEnabled(true);
  TPITO_pp1UlgaNaDzieci* sposob = SposobUlgiNaDzieciListy(this);
  if (sposob != nullptr && sposob->WszystkiePITZnane())
    SetValue(0);
  else if (LastUpdateBy() != lubExternal)
    SetEmpty(true);
}

void TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (!CheckAllErrors() || !Empty() || !WezelLiczony(this) ||
      !NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) || KolumnaPolowy(this) != 1)
    return;
  if (!UlgaNaDzieciAutomatycznaListy(this) || !RozliczenieJednegoOpiekuna(this)) return;
  TPITO_OdliczeniePITOsoby* osoba = OsobaDzieckaWezla(this);
  if (!BlokDzieckaWezla(this)->PITO_WymaganeDaneDziecka->Value() || !osoba->Zaznaczono() ||
      osoba->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->Value() <= 0)
    return;
  AddErr(errLow,
         TUserMsg{"Nie podano kwoty z tytułu ulgi na dzieci odliczanej przez małżonka / drugiego "
                  "opiekuna w części przypadającej na opiekę nad podanym dzieckiem w tym samym "
                  "czasie; jeśli wskazana osoba nie korzysta z odliczenia wpisz 0,00.",
                  {}});
}

// ---------------------------------------------------------------------------
// Per person, on the first annex

void TPITO_ppUlgaNaDzieci::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WezelLiczony(this)) {
    if (IsResultField()) SetEmpty(true);
    return;
  }
  if (!NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) || NrZalacznikaWezla(this) != 1 ||
      LiczbaDzieciListy(this) <= 0) {
    SetEmpty(true);
    return;
  }
  TPITO_pp1UlgaNaDzieci* sposob = SposobUlgiNaDzieciListy(this);
  const bool samodzielnie = !UlgaNaDzieciAutomatycznaListy(this) && sposob->Samodzielnie();
  if (UlgaNaDzieciDzielonaPrzezZestaw(this)) {
    // The set shares the relief out; the annex sums only the user's amounts
    // of a joint return.
    if (samodzielnie && RodzajRozliczeniaZestawu(this) == rroMalzonkowRazem)
      SetAsVariant(SumaKwotPrzyslugujacych(this, KolumnaPolowy(this)));
    else
      SetEmpty(true);
    return;
  }
  if (UlgaNaDzieciAutomatycznaListy(this) || samodzielnie)
    SetAsVariant(SumaKwotPrzyslugujacych(this, KolumnaPolowy(this)));
}

void TPITO_ppUlgaNaDzieci::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (Empty() || KolumnaPolowy(this) != 1 || NrZalacznikaWezla(this) != 1 || !WezelLiczony(this))
    return;
  const TRodzajZeznaniaPITO zeznanie = RodzajZeznaniaGlownego(this);
  if (!NaZeznaniuSkala(zeznanie)) return;
  TPITO* pito = PITOWezla(this);
  TOdliczeniaOdPodatkuMalzonkow* para = pito->PITO_OdliczeniaOdPodatkuMalzonkow;
  for (int nr : {1, 2, 4, 5})
    for (int kolumna = 1; kolumna <= 2; ++kolumna)
      if (!para->GetOdliczeniaOdPodatku(kolumna)->Wiersz(nr)->Empty()) return;
  const Currency max = pito->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->Value();
  if (max >= Value()) return;
  AddInfo(TUserMsg{"Skorygowano kwotę odliczenia %s z tytułu ulgi na dzieci (tj. kwotę %m) do "
                   "wysokości %s.",
                   {}},
          {SlowoOsoby(true, dekDopKogoCzego), TFormatArg::Amount(Value()),
           OpisPodatkuPITO(zeznanie, false)});
}

void TPITO_DochodWarunkujacyOdliczUlgiNaDzieci::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The field decides itself whether it is in use, so that whoever reads it
  // (the set's division of the spouses' relief as well) pulls that decision
  // and depends on what it rests on, whatever order the set calculates in.
  TPITO* wlasny = PITOWezla(this);
  SetEnabled(wlasny != nullptr && wlasny->NrZalacznikaPITO() == 1 &&
             wlasny->PITO_UlgaNaDzieciObliczanaAutomatycznie->Value() &&
             wlasny->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->Value() == 1);
  // Not subject to the annex's scope: the condition of the owner's single
  // child reads the other spouse's income as well.
  if (!NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) || NrZalacznikaWezla(this) != 1 ||
      LiczbaDzieciListy(this) != 1)
    return;
  TPITO* pito = PITOWezla(this);
  SetValue(DochodWarunkujacyUlgeNaDzieciOsoby(
      this, KogoDaneKolumny(pito->KogoDane(), KolumnaPolowy(this))));
}

void TPITO_pp2UlgaNaDzieci::DoCalculate() {
  TPFLogiczne::DoCalculate();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr) return;
  if (KwotaWspolnaUlgiNaDzieciZestawu(this) > 0 &&
      RodzajRozliczeniaZestawu(this) == rroMalzonkowOsobno &&
      NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) && pito->NrZalacznikaPITO() == 1 &&
      pito->PITO_UlgaNaDzieciObliczanaAutomatycznie->Value()) {
    // The other person's first PIT/O decides whether the split may be chosen.
    for (TFormNode* zalacznik : ZalacznikiPITODrugiejOsoby(this)) {
      auto* inny = static_cast<TPITO*>(zalacznik);
      if (inny->NrZalacznikaPITO() != 1) continue;
      if (inny->PITO_UlgaNaDzieciObliczanaAutomatycznie->Value()) {
        SetEnabled(true);
        return;
      }
      break;
    }
  }
  if (Value()) SetValue(false);
  SetIsResultField(false);
  SetEnabled(false);
}

// ---------------------------------------------------------------------------
// The row

namespace {

// The rows used before the relief of a column, in the order of use: rows 1
// and 2 of both persons, row 4 and row 5 of the owner then of the other
// spouse, and for the other spouse also the owner's relief.
std::vector<TPFKwotowe*> WierszePrzedUlgaNaDzieci(TPITO* pPITO, int pKolumna) {
  TOdliczeniaOdPodatkuMalzonkow* para = pPITO->PITO_OdliczeniaOdPodatkuMalzonkow;
  std::vector<TPFKwotowe*> wiersze;
  for (int nr : {1, 2, 4, 5})
    for (int kolumna = 1; kolumna <= 2; ++kolumna)
      wiersze.push_back(para->GetOdliczeniaOdPodatku(kolumna)->Wiersz(nr));
  if (pKolumna == 2) wiersze.push_back(para->GetOdliczeniaOdPodatku(1)->PITO_UlgaNaDzieci);
  return wiersze;
}

// "a, b, …, g i h" for the owner; "a, b, …, g, h i relief" for the other
// spouse.
std::string PozycjeWierszyPrzedUlgaNaDzieci(const std::vector<TPFKwotowe*>& pWiersze) {
  std::string tekst;
  for (std::size_t i = 0; i < pWiersze.size(); ++i) {
    if (i > 0) tekst += i + 1 == pWiersze.size() ? " i " : ", ";
    tekst += pWiersze[i]->NumerPola();
  }
  return tekst;
}

}  // namespace

void TPITO_UlgaNaDzieci::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr) return;
  const bool pierwszy = pito->NrZalacznikaPITO() == 1;
  if (!pierwszy || !pito->CzyWykonacObliczenia(this)) return;
  const TRodzajZeznaniaPITO zeznanie = RodzajZeznaniaGlownego(this);
  if (!NaZeznaniuSkala(zeznanie)) return;
  const int kolumna = KolumnaPolowy(this);
  // Why a single child's relief is 0.
  if (UlgaLiczonaPrzezPITO(this) && LiczbaDzieciListy(this) == 1)
    WarunekDochodowyUlgiNaDzieci(pito, kolumna, this);

  TPITO_ppUlgaNaDzieci* pp = PITO_ppUlgaNaDzieci;
  if (pp->Empty()) {
    SetEmpty(true);
    return;
  }
  const Currency kwota = pp->Value();
  const Currency max = pito->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->Value();
  const std::vector<TPFKwotowe*> poprzednie = WierszePrzedUlgaNaDzieci(pito, kolumna);
  bool wszystkie_puste = true;
  Currency wykorzystane = 0;
  for (TPFKwotowe* wiersz : poprzednie)
    if (!wiersz->Empty()) {
      wszystkie_puste = false;
      wykorzystane = AmountAdd(wykorzystane, wiersz->Value());
    }
  const std::string osoba = SlowoOsoby(kolumna == 1, dekDopKogoCzego);
  if (wszystkie_puste) {
    if (kwota <= max) {
      SetValue(kwota);
      return;
    }
    SetValue(max);
    // The owner's correction is reported by the check of the maximum.
    if (kolumna == 2)
      pp->AddInfo(TUserMsg{"Skorygowano kwotę odliczenia %s z tytułu ulgi na dzieci (tj. kwotę "
                           "%m) do wysokości %s.",
                           {}},
                  {osoba, TFormatArg::Amount(kwota), OpisPodatkuPITO(zeznanie, false)});
    return;
  }
  Currency reszta = AmountSub(max, wykorzystane);
  if (reszta < 0) reszta = 0;
  if (kwota <= reszta) {
    SetValue(kwota);
    return;
  }
  SetValue(reszta);
  pp->AddInfo(TUserMsg{"Skorygowano kwotę odliczenia %s z tytułu ulgi na dzieci (tj. kwotę %m) do "
                       "wysokości %s o odliczenia z poz. %s.",
                       {}},
              {osoba, TFormatArg::Amount(kwota), OpisPodatkuPITO(zeznanie, true),
               PozycjeWierszyPrzedUlgaNaDzieci(poprzednie)});
}

void TPITO_UlgaNaDzieci::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // A further annex computes no row, but is told what it should not hold.
  static_cast<void>(WezelLiczony(this));
}

}  // namespace calc::pito
