/*
 * Works out how much of each deduction one person may take off income (or revenue on a PIT-28),
 * and adds the ten rows into a total. A row reads its input, sums the rows numbered below it and
 * hands both to the virtual Ogranicz, which writes the capped amount and tells the user when it
 * was cut. The caps are two fields of the same section, filled from the main return. Rows find
 * each other only through the section's Wiersz, so the section must have built its children and
 * its row table before anything is calculated. The description and the amount of the other reliefs
 * check each other, so neither can be given alone.
 */
#include "calc/forms/pito/deductions_income.h"

#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pito/pito.h"

namespace calc::pito {
namespace {

// 6 % of an amount, to the nearest unit (half away from zero).
// Computed on the hundreds and the rest apart, so that the product never
// leaves 64 bits, not even for the largest amount: 6 × k / 100 is
// 6 × (k / 100) plus 6 × (k % 100) / 100, both parts of the same sign.
Currency SzescProcent(Currency pKwota) {
  // For 12345, setki is 123 and reszta 45: 123 × 6 = 738, and (270 + 50) / 100 = 3, giving 741 for
  // the exact 740.7. For -12345 the rest is -45 and (-270 - 50) / 100 = -3, giving -741. The half
  // added must follow the sign of the amount because integer division truncates towards zero.
  const Currency setki = pKwota / 100;
  const Currency reszta = pKwota % 100;
  return AmountAdd(AmountMul(setki, 6),
                   AmountAdd(AmountMul(reszta, 6), pKwota >= 0 ? 50 : -50) / 100);
}

// A limit of the tax year as an amount, and as the text messages show.
Currency KwotaLimituPITO(std::uint8_t pLimit) {
  return KwotaLimituPodatkowego(pLimit, RokPodatkowy());
}

std::string TekstLimituPITO(const TFormNode* pNode, std::uint8_t pLimit) {
  return pNode->GlobalSettings().LimitPodatkowyAsText(pLimit, RokPodatkowy());
}

// "P(1), P(2) i P(3)": the positions of rows 1 to pDo of the section.
std::string PozycjeWierszy(const TOdliczeniaOdDochodu* pSekcja, int pDo) {
  std::string tekst;
  // The last row is joined with " i " and the ones before it with ", "; with pDo = 1 no joiner is
  // written, and with pDo = 0 the text stays empty. Each row is dereferenced, so this may run only
  // once the section's row table is filled.
  for (int nr = 1; nr <= pDo; ++nr) {
    if (nr > 1) tekst += nr == pDo ? " i " : ", ";
    tekst += pSekcja->Wiersz(nr)->NumerPola();
  }
  return tekst;
}

}  // namespace

// ---------------------------------------------------------------------------
// Capping notices

// The notices are the shared ones of the form models, worded by the main
// form.
void KomunikatOdliczeniaDlaOsoby(bool pPomniejszone, TPoleFormularza* pWejscie,
                                 TRodzajZeznaniaPITO pZeznanie, bool pPolowaWlasciciela) {
  // rzBrak means there is no main return to word the notice, so nothing is posted. ZeznanieGlowne
  // is looked up only after this test.
  if (pZeznanie == rzBrak) return;
  calc::KomunikatOdliczeniaDlaOsoby(pPomniejszone, pWejscie, ZeznanieGlowne(pWejscie),
                                    pPolowaWlasciciela);
}

void KomunikatOdliczeniaDlaFormularza(bool pPomniejszone, TPoleFormularza* pWejscie,
                                      TRodzajZeznaniaPITO pZeznanie, TFormulKogoData* pSekcja) {
  if (pZeznanie == rzBrak) return;
  calc::KomunikatOdliczeniaDlaFormularza(pPomniejszone, pWejscie, ZeznanieGlowne(pWejscie),
                                         pSekcja);
}

// ---------------------------------------------------------------------------
// Caps

void TPITO_Limit6ProcDarowizn::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WezelLiczony(this)) return;
  Variant suma;
  if (RodzajZeznaniaGlownego(this) == rzPIT28) {
    // On a PIT-28 the donations are deducted from revenue.
    suma = PrzychodPIT28(this);
  } else {
    // Both amounts come from the main return for the person of this section, and either pointer
    // may be null. The method then leaves without setting a value, as half of the sum would give a
    // wrong limit.
    TPFKwotowe* dochod = RazemDochodOsoby(this, KogoDane());
    TPFKwotowe* dzieci = DochodMaloletnichDzieciOsoby(this, KogoDane());
    if (dochod == nullptr || dzieci == nullptr) return;
    suma = VarAdd(dochod->AsVariant(), dzieci->AsVariant());
  }
  // An unassigned sum is kept apart from a sum of zero: the limit becomes empty instead of 0, and
  // VarToAmount is not asked to convert a missing value.
  if (suma.IsUnassigned()) {
    SetEmpty(true);
    return;
  }
  SetValue(SzescProcent(VarToAmount(suma)));
}

// The base of the cap depends on the kind of main return. This is the amount before any row of
// this section is taken off, since each row subtracts the rows above it by itself. Deducting them
// here as well would count them twice.
void TPITO_MaxKwOdliczeniaOdDochodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WezelLiczony(this)) return;
  const TKogoDane kogo = KogoDane();
  switch (RodzajZeznaniaGlownego(this)) {
    case rzPIT36:
      SetAsVariant(WartoscDochoduPoOdliczenCzesci(this, kogo));
      break;
    case rzPIT37: {
      // On a PIT-37 the cap is the person's total income less the social insurance contributions.
      // Both fields are needed: when one is missing no value is set here, and what the base
      // calculation left stays.
      TPFKwotowe* dochod = RazemDochodOsoby(this, kogo);
      TPFKwotowe* skladki = SkladkaZUSOsoby(this, kogo);
      if (dochod != nullptr && skladki != nullptr)
        SetAsVariant(VarSub(dochod->AsVariant(), skladki->AsVariant()));
      break;
    }
    case rzPIT28:
      // The revenue of the owner, who files the PIT-28 (the other half takes
      // no part there).
      SetAsVariant(PrzychodPoOdliczeniachPIT28(this));
      break;
    case rzBrak:
      break;
  }
}

// ---------------------------------------------------------------------------
// Donation inputs

void TPITO_pp1DarowiznaWgRodzaju::DoCalculate() {
  // The input is not typed in but gathered from the donee blocks. The base calculation runs first,
  // and the sum is set only when this annex is the one that calculates and a main return exists.
  TKwota2Nieujemna::DoCalculate();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr || !pito->CzyWykonacObliczenia(this) || ZeznanieGlowne(this) == nullptr)
    return;
  const TKogoDane kogo = KogoDane();
  Variant suma;
  // The outer loop covers the annexes of the return and the inner one the donee blocks of each.
  // From a block it takes the share of this section's person, then the one kind named by the
  // virtual Rodzaj(), so the four donation inputs share this code and differ only in that kind.
  for (TPITO* zalacznik : pito->ZalacznikiListy())
    for (TPITO_InformacjaOObdarowanymIDarowiznie* blok :
         zalacznik->PITO_InformacjaOObdarowanymIDarowiznie)
      suma = VarAdd(suma, blok->PITO_KwotaDarowiznyMalzonkow->KwotaDarowiznyOsoby(kogo)
                              ->PITO_KwotaDarowizny->Rodzaj(Rodzaj())
                              ->AsVariant());
  SetAsVariant(suma);
}

void TPITO_pp1DarowiznaWgRodzaju::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  static_cast<void>(WezelLiczony(this));
}

TOwned<TError> TPITO_pp1DarowiznaWgRodzaju::ValueNotEqualMessage() {
  const TFormatArg pozycja[] = {NumerPola()};
  return NewObject<TError>(errMid,
                           TUserMsg{"Kwota w poz. %s zostanie obliczona na podstawie kwot "
                                    "wpisanych w części(-ach) D. Proszę wypełnić część(-ci) D na "
                                    "PIT/O.",
                                    {}},
                           TFormatArgs(pozycja));
}

// ---------------------------------------------------------------------------
// The internet question of the older years

void TPITO_OkresKorzystZUlgiInternet::InitializeChilds() {
  TPFEnum::InitializeChilds();
  // The order of the two items matters: the captions number them 1 and 2, and the message of the
  // internet row tells the user that square no. 2 is ticked when it finds ZaLataPoprzRokUbiegly
  // set.
  ZaRokUbiegly = AddEnum<TOkresKorzystZUlgiInternetZaRokUbiegly>();
  ZaRokUbiegly->SetCaption("1. za rok ubiegły");
  ZaLataPoprzRokUbiegly = AddEnum<TOkresKorzystZUlgiInternetZaLataPoprzRokUbiegly>();
  ZaLataPoprzRokUbiegly->SetCaption("2. za rok (lata) poprzedzający(e) rok ubiegły");
}

void TPITO_OkresKorzystZUlgiInternet::DoCheckErrors() {
  if (WezelLiczony(this)) TPFEnum::DoCheckErrors();
}

// ---------------------------------------------------------------------------
// Rows

TOdliczeniaOdDochodu* TPITO_WierszOdliczenOdDochodu::Sekcja() const {
  // The cast is unchecked. It holds because the section creates its rows with itself as the
  // parent; a row placed under another node would break each method that calls Sekcja().
  return static_cast<TOdliczeniaOdDochodu*>(Parent());
}

// The common course of the rows: the input and the rows above are collected here, and Ogranicz
// decides the amount. A derived row normally overrides Ogranicz alone, so that the handling of
// empty inputs and of the rows above stays the same for the whole section.
void TPITO_WierszOdliczenOdDochodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WezelLiczony(this)) return;
  const TRodzajZeznaniaPITO zeznanie = RodzajZeznaniaGlownego(this);
  if (zeznanie == rzBrak) return;
  TPFKwotowe* wejscie = Wejscie();
  // An empty input makes an empty row, not a zero one. The rows below skip it, so it does not make
  // their notices speak of amounts already deducted above.
  if (wejscie->Empty()) {
    SetEmpty(true);
    return;
  }
  TOdliczeniaOdDochodu* sekcja = Sekcja();
  Currency powyzej = 0;
  bool sa_powyzej = false;
  // Only rows with a lower number are read, so the rows depend on each other in one direction and
  // never in a circle. For row 1 the loop does not run. A row above that holds 0 adds nothing to
  // the sum but still sets sa_powyzej, which selects the wording of the notices.
  for (int nr = 1; nr < NrWiersza(); ++nr) {
    TPITO_WierszOdliczenOdDochodu* wiersz = sekcja->Wiersz(nr);
    if (wiersz->Empty()) continue;
    sa_powyzej = true;
    powyzej = AmountAdd(powyzej, wiersz->Value());
  }
  Ogranicz(wejscie->Value(), powyzej, sa_powyzej, zeznanie);
}

void TPITO_WierszOdliczenOdDochodu::Ogranicz(Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                                             TRodzajZeznaniaPITO pZeznanie) {
  OgraniczDoDochodu(pKwota, pPowyzej, pSaPowyzej, pZeznanie);
}

// Writes the smaller of the claim and the income left, never less than 0, and returns what it
// wrote so that a caller can test it further, as row 8 does. With a cap of 10000, rows above of
// 7000 and a claim of 5000, the row becomes 3000 and the input gets a notice; a claim of exactly
// 3000 passes without one.
Currency TPITO_WierszOdliczenOdDochodu::OgraniczDoDochodu(Currency pKwota, Currency pPowyzej,
                                                          bool pSaPowyzej,
                                                          TRodzajZeznaniaPITO pZeznanie) {
  TOdliczeniaOdDochodu* sekcja = Sekcja();
  const Currency dostepne = AmountSub(sekcja->PITO_MaxKwOdliczeniaOdDochodu->Value(), pPowyzej);
  // When the rows above already exceed the cap the difference is negative, and the row is held at
  // 0 instead of taking over the negative amount.
  if (dostepne < 0) {
    SetValue(0);
    return 0;
  }
  if (pKwota <= dostepne) {
    SetValue(pKwota);
    return pKwota;
  }
  SetValue(dostepne);
  KomunikatOdliczeniaDlaOsoby(pSaPowyzej, Wejscie(), pZeznanie, sekcja->PodatnikOnForm());
  return dostepne;
}

void TPITO_WierszOdliczenOdDochodu::OgraniczDoLimitu(std::uint8_t pLimit, Currency pKwota,
                                                     Currency pPowyzej, bool pSaPowyzej,
                                                     TRodzajZeznaniaPITO pZeznanie) {
  // The tighter of the yearly limit and the income left decides, and with it the notice shown.
  // With a limit of 1000 and 4000 left, a claim of 1500 becomes 1000 with the row's own limit
  // notice. With only 600 left the same claim becomes 600 with the income notice. When both are
  // equal the income cap is used.
  const Currency limit = KwotaLimituPITO(pLimit);
  const Currency dostepne = AmountSub(Sekcja()->PITO_MaxKwOdliczeniaOdDochodu->Value(), pPowyzej);
  if (limit >= dostepne) {
    OgraniczDoDochodu(pKwota, pPowyzej, pSaPowyzej, pZeznanie);
  } else if (pKwota <= limit) {
    SetValue(pKwota);
  } else {
    SetValue(limit);
    KomunikatLimitu(TekstLimituPITO(this, pLimit));
  }
}

// Does nothing, so that rows which do not call OgraniczDoLimitu need no notice of their own. A row
// that does call it has to override this, or the cut to the limit goes unexplained.
void TPITO_WierszOdliczenOdDochodu::KomunikatLimitu(const std::string&) {}

void TPITO_WierszDarowiznyLimitowanej::Ogranicz(Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                                                TRodzajZeznaniaPITO pZeznanie) {
  TOdliczeniaOdDochodu* sekcja = Sekcja();
  // Rows 1 to 3 share one pool of 6 %, as the rows above them are donations of the same group and
  // are taken off whichever cap is lower. With income of 50000 and no children's income, the pool
  // is 3000; if row 1 took 2000, a claim of 1500 in row 2 becomes 1000. Adding another kind of row
  // above these three would wrongly use up the pool.
  const Currency szesc_procent = sekcja->PITO_Limit6ProcDarowizn->Value();
  const Currency dochod = sekcja->PITO_MaxKwOdliczeniaOdDochodu->Value();
  const bool limit_szesciu_procent = szesc_procent < dochod;
  const Currency dostepne = AmountSub(limit_szesciu_procent ? szesc_procent : dochod, pPowyzej);
  if (dostepne < 0) {
    SetValue(0);
  } else if (pKwota <= dostepne) {
    SetValue(pKwota);
  } else {
    SetValue(dostepne);
    // The notice has to name the cap that really applied. When both caps are equal the flag is
    // false, and the user is told about the income, not about the 6 %.
    if (limit_szesciu_procent)
      KomunikatOdliczeniaDlaFormularza(pSaPowyzej, Wejscie(), pZeznanie, sekcja);
    else
      KomunikatOdliczeniaDlaOsoby(pSaPowyzej, Wejscie(), pZeznanie, sekcja->PodatnikOnForm());
  }
}

// Row 7

void TPITO_UlgaInternetowa::Ogranicz(Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                                     TRodzajZeznaniaPITO pZeznanie) {
  // The question about earlier use of the relief exists in one of two forms, chosen by the year:
  // this single square in the row or the option group of the section. The other pointer stays
  // null, so both are tested before use. A ticked square sets the row to 0 before any cap is
  // looked at, and the notice names the square as the reason.
  if (PITO_ppUlgaInternetowa != nullptr && PITO_ppUlgaInternetowa->Value()) {
    SetValue(0);
    AddInfo(TUserMsg{"Odliczenie wydatków poniesionych z tytułu użytkowania sieci Internet %s nie "
                     "przysługuje, ponieważ zaznaczono kwadrat w poz. %s.",
                     {}},
            {SlowoPolowy(this), PITO_ppUlgaInternetowa->NumerPola()});
    return;
  }
  // In the years with the option group only its second item rules the relief out. With item 1, or
  // with nothing chosen, the claim goes on to the yearly limit.
  TPITO_OkresKorzystZUlgiInternet* okres = Sekcja()->PITO_OkresKorzystZUlgiInternet;
  if (okres != nullptr && okres->ZaLataPoprzRokUbiegly->Value()) {
    SetValue(0);
    AddInfo(TUserMsg{"Odliczenie wydatków poniesionych z tytułu użytkowania sieci Internet %s nie "
                     "przysługuje, ponieważ w poz. %s zaznaczono kwadrat nr 2.",
                     {}},
            {SlowoPolowy(this), okres->NumerPola()});
    return;
  }
  OgraniczDoLimitu(lpLimitRocznyWydatekNaInternet, pKwota, pPowyzej, pSaPowyzej, pZeznanie);
}

// Called by OgraniczDoLimitu only when the yearly limit itself cut the claim. The notice is
// attached to the input, where the user typed the larger amount, and pLimit is already text ready
// for display.
void TPITO_UlgaInternetowa::KomunikatLimitu(const std::string& pLimit) {
  PITO_pp1UlgaInternetowa->AddInfo(
      TUserMsg{"Skorygowano kwotę wydatków poniesionych z tytułu użytkowania sieci Internet %s do "
               "%s zł.",
               {}},
      {SlowoPolowy(this), pLimit});
}

// Row 8

void TPITO_Technologie::DoCalculate() {
  // The row is calculated first, as on the other returns, and the PIT-28 test comes after it. That
  // test looks at the input and not at the row, so an entered 0 is reported too; the error does
  // not change the calculated amount.
  TPITO_WierszOdliczenOdDochodu::DoCalculate();
  // On a PIT-28 the row is not filled at all.
  if (RodzajZeznaniaGlownego(this) == rzPIT28 && WezelLiczony(this) &&
      !PITO_pp1Technologie->Empty())
    PITO_pp1Technologie->AddErr(
        errMid,
        TUserMsg{std::string("Poz. %s nie wypełniają podatnicy składający załącznik PIT/O wraz z "
                             "zeznaniem ") +
                     (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku ? "PIT-28/PIT-28S." : "PIT-28."),
                 {}},
        {PITO_pp1Technologie->NumerPola()});
}

void TPITO_Technologie::Ogranicz(Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                                 TRodzajZeznaniaPITO pZeznanie) {
  // The income cap is applied first, and the tests below use its result, not the claim. They only
  // add errors: the amount in the row stays as written here.
  const Currency wiersz = OgraniczDoDochodu(pKwota, pPowyzej, pSaPowyzej, pZeznanie);
  // On a PIT-37 an amount above 0 is an error, since the expense can be set only against business
  // income. The return at the end skips the comparison with business income, which applies to the
  // other returns.
  if (pZeznanie == rzPIT37) {
    if (wiersz > 0)
      PITO_pp1Technologie->AddErr(
          errMid,
          TUserMsg{"Kwotę wydatków %s na nabycie nowych technologii można odliczyć tylko od "
                   "dochodów osiągniętych z pozarolniczej działalności gospodarczej.",
                   {}},
          {SlowoPolowy(this)});
    return;
  }
  TPFKwotowe* dochod_dg = DochodDGOsoby(this, KogoDane());
  // The row is compared with the person's whole business income; the rows above are not taken off
  // it. With business income of 2000 and a row of 3000 the error appears, while 2000 exactly
  // passes. The part of the form named in the message depends on whose section this is.
  if (dochod_dg != nullptr && wiersz > dochod_dg->Value())
    AddErr(
        errMid,
        TUserMsg{std::string("Kwota w poz. %s przekracza kwotę dochodu uzyskanego przez %s z "
                             "pozarolniczej działalności gospodarczej (wykazaną w części %s "
                             "na ") +
                     (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku ? "PIT-36/PIT-36S)." : "PIT-36)."),
                 {}},
        {NumerPola(), SlowoPolowy(this), Sekcja()->PodatnikOnForm() ? "D.1" : "D.2"});
}

// Row 9

void TPITO_WplatyNaIKZE::Ogranicz(Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                                  TRodzajZeznaniaPITO pZeznanie) {
  OgraniczDoLimitu(lpLimitMAXKwotaWplatNaIKZE, pKwota, pPowyzej, pSaPowyzej, pZeznanie);
}

void TPITO_WplatyNaIKZE::KomunikatLimitu(const std::string& pLimit) {
  PITO_ppWplatyNaIKZE->AddInfo(
      TUserMsg{"W poz. %s kwotę wpłat %s na indywidualne konto zabezpieczenia emerytalnego (IKZE) "
               "skorygowano do górnego limitu %s zł.",
               {}},
      {NumerPola(), SlowoPolowy(this), pLimit});
}

// Row 10

void TPITO_InneUlgiOdDochodu::DoCheckErrors() {
  // Reports a described relief without an amount; the description field has the opposite check. It
  // runs only on the first annex, and only when all errors are to be checked and a description is
  // given.
  TPITO_WierszOdliczenOdDochodu::DoCheckErrors();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr || !pito->CzyWykonacObliczenia(this) || pito->NrZalacznikaPITO() != 1 ||
      !CheckAllErrors() || pito->PITO_InneUlgiOdDochodu_opis->Empty())
    return;
  TPFKwotowe* wlasna = pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)
                           ->PITO_InneUlgiOdDochodu->PITO_pp1InneUlgiOdDochodu;
  TPFKwotowe* druga = pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(2)
                          ->PITO_InneUlgiOdDochodu->PITO_pp1InneUlgiOdDochodu;
  // When the couple is taxed jointly one amount from either person is enough, because the
  // description is common to both. If both are empty the error is placed on the first person's
  // input but names both positions. Otherwise only the first person's input is looked at.
  if (OpodatkowanieWspolneZeznania(this)) {
    if (wlasna->Empty() && druga->Empty())
      wlasna->AddErr(errMid, TUserMsg{"Nie podano kwoty ulgi w poz. %s lub/i %s.", {}},
                     {wlasna->NumerPola(), druga->NumerPola()});
  } else if (wlasna->Empty()) {
    wlasna->AddErr(errMid, TUserMsg{"Nie podano kwoty ulgi w poz. %s.", {}}, {wlasna->NumerPola()});
  }
}

void TPITO_RazemOdliczeniaOdDochodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WezelLiczony(this) || ZeznanieGlowne(this) == nullptr) return;
  auto* sekcja = static_cast<TOdliczeniaOdDochodu*>(Parent());
  // The sum starts unassigned and not at 0, and the rows are added as variants, so that a missing
  // value is not turned into a zero on the way. The bound of 10 must match the row table: Wiersz
  // throws beyond it, and a smaller bound would leave rows out of the total.
  Variant suma;
  for (int nr = 1; nr <= 10; ++nr) suma = VarAdd(suma, sekcja->Wiersz(nr)->AsVariant());
  SetAsVariant(suma);
}

void TPITO_InneUlgiOdDochodu_opis::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr || !pito->CzyWykonacObliczenia(this) || pito->NrZalacznikaPITO() != 1 ||
      !CheckAllErrors() || !Empty())
    return;
  TOdliczeniaOdDochoduMalzonkow* odliczenia = pito->PITO_OdliczeniaOdDochoduMalzonkow;
  // Looks at the calculated rows, which are empty exactly when their inputs are empty. The second
  // person's row counts only under joint taxation, so without it an amount there does not demand a
  // description.
  bool jest_ulga = !odliczenia->GetOdliczeniaOdDochodu(1)->PITO_InneUlgiOdDochodu->Empty();
  if (OpodatkowanieWspolneZeznania(this))
    jest_ulga =
        jest_ulga || !odliczenia->GetOdliczeniaOdDochodu(2)->PITO_InneUlgiOdDochodu->Empty();
  if (jest_ulga) AddErr(errMid, TUserMsg{"Nie podano rodzaju ulgi.", {}});
}

// ---------------------------------------------------------------------------
// Inputs of the rows, created with them

void TPITO_DarowiznaLimitowanaPozytekPubliczny::InitializeChilds() {
  // The input is created together with its row because Wejscie() returns this pointer and
  // DoCalculate uses it without a null test. The same holds for the rows below. SlowoPolowy puts
  // the person into the caption, so the two sections of a couple read differently.
  TPITO_WierszDarowiznyLimitowanej::InitializeChilds();
  PITO_pp1DarowiznaLimitowanaPozytekPubliczny =
      MakeNode<TPITO_pp1DarowiznaLimitowanaPozytekPubliczny>(
          this,
          "Darowizny przekazane przez " + SlowoPolowy(this) +
              ":- organizacjom na prowadzoną przez nie działalność pożytku publicznego w sferze "
              "zadań publicznych, o których mowa w art. 26 ust. 1 pkt 9 lit. a ustawy");
}

void TPITO_DarowiznaLimitowanaKultReligijny::InitializeChilds() {
  TPITO_WierszDarowiznyLimitowanej::InitializeChilds();
  PITO_pp1DarowiznaLimitowanaKultReligijny = MakeNode<TPITO_pp1DarowiznaLimitowanaKultReligijny>(
      this, "Darowizny przekazane przez " + SlowoPolowy(this) +
                ":- na cele kultu religijnego, o których mowa w art. 26 ust. 1 pkt 9 lit. b "
                "ustawy");
}

void TPITO_DarowiznaLimitowanaKrwiodawstwo::InitializeChilds() {
  TPITO_WierszDarowiznyLimitowanej::InitializeChilds();
  PITO_pp1DarowiznaLimitowanaKrwiodawstwo = MakeNode<TPITO_pp1DarowiznaLimitowanaKrwiodawstwo>(
      this, "Darowizny przekazane przez " + SlowoPolowy(this) +
                ":- na cele krwiodawstwa, o których mowa w art. 26 ust. 1 pkt 9 lit. c ustawy");
}

void TPITO_DarowiznaOdrebneUstawy::InitializeChilds() {
  TPITO_WierszOdliczenOdDochodu::InitializeChilds();
  PITO_pp1DarowiznaOdrebneUstawy = MakeNode<TPITO_pp1DarowiznaOdrebneUstawy>(
      this, "Darowizny " + SlowoPolowy(this) + " wynikające z odrębnych ustaw");
}

void TPITO_Rehabilitacyjne::InitializeChilds() {
  TPITO_WierszOdliczenOdDochodu::InitializeChilds();
  PITO_pp1Rehabilitacyjne = MakeNode<TPITO_pp1Rehabilitacyjne>(
      this, "Wydatki " + SlowoPolowy(this) +
                " na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania "
                "czynności życiowych");
}

void TPITO_ZwrotSwiadczen::InitializeChilds() {
  TPITO_WierszOdliczenOdDochodu::InitializeChilds();
  PITO_pp1ZwrotSwiadczen = MakeNode<TPITO_pp1ZwrotSwiadczen>(
      this, "Zwrot nienależnie pobranych świadczeń, które uprzednio zwiększyły dochód " +
                SlowoPolowy(this) +
                " podlegający opodatkowaniu (w kwotach uwzględniających podatek), jeżeli nie "
                "zostały one potrącone przez płatnika");
}

void TPITO_UlgaInternetowa::InitializeChilds() {
  TPITO_WierszOdliczenOdDochodu::InitializeChilds();
  const bool wlasna = PodatnikOnFormSekcji(this);
  // The opposite of the condition under which the section creates its option group, so each year
  // asks the question exactly once. If the two conditions drifted apart, the user would be asked
  // twice or not at all.
  if (!ThisYear().OkresUlgiInternetowejWyborem)
    PITO_ppUlgaInternetowa = MakeNode<TPITO_ppUlgaInternetowa>(
        this, std::string(wlasna ? "Podatnik" : "Małżonek") +
                  " korzystał z ulgi internetowej w rozliczeniach za rok (lata) poprzedzający(e) "
                  "rok ubiegły");
  PITO_pp1UlgaInternetowa = MakeNode<TPITO_pp1UlgaInternetowa>(
      this, "Wydatki " + SlowoPolowy(this) + " z tytułu użytkowania sieci Internet");
}

void TPITO_Technologie::InitializeChilds() {
  TPITO_WierszOdliczenOdDochodu::InitializeChilds();
  PITO_pp1Technologie = MakeNode<TPITO_pp1Technologie>(
      this, "Wydatki " + SlowoPolowy(this) + " na nabycie nowych technologii");
}

void TPITO_WplatyNaIKZE::InitializeChilds() {
  TPITO_WierszOdliczenOdDochodu::InitializeChilds();
  PITO_ppWplatyNaIKZE = MakeNode<TPITO_ppWplatyNaIKZE>(
      this,
      "Wpłaty " + SlowoPolowy(this) + " na indywidualne konto zabezpieczenia emerytalnego (IKZE)");
}

void TPITO_InneUlgiOdDochodu::InitializeChilds() {
  TPITO_WierszOdliczenOdDochodu::InitializeChilds();
  PITO_pp1InneUlgiOdDochodu = MakeNode<TPITO_pp1InneUlgiOdDochodu>(
      this, "Inne ulgi " + SlowoPolowy(this) + ", niewymienione w wierszach powyższych");
}

// ---------------------------------------------------------------------------
// The section

void TOdliczeniaOdDochodu::InitializeChilds() {
  // Most children get an empty caption at first: the captions of the rows quote the positions of
  // other rows, so they can be written only when all the rows exist.
  TFormulKogoData::InitializeChilds();
  PITO_Limit6ProcDarowizn = MakeNode<TPITO_Limit6ProcDarowizn>(this, std::string());
  PITO_DarowiznaLimitowanaPozytekPubliczny =
      MakeNode<TPITO_DarowiznaLimitowanaPozytekPubliczny>(this, std::string());
  PITO_DarowiznaLimitowanaKultReligijny =
      MakeNode<TPITO_DarowiznaLimitowanaKultReligijny>(this, std::string());
  PITO_DarowiznaLimitowanaKrwiodawstwo =
      MakeNode<TPITO_DarowiznaLimitowanaKrwiodawstwo>(this, std::string());
  PITO_DarowiznaOdrebneUstawy = MakeNode<TPITO_DarowiznaOdrebneUstawy>(this, std::string());
  PITO_Rehabilitacyjne = MakeNode<TPITO_Rehabilitacyjne>(this, std::string());
  PITO_ZwrotSwiadczen = MakeNode<TPITO_ZwrotSwiadczen>(this, std::string());
  if (ThisYear().OkresUlgiInternetowejWyborem)
    PITO_OkresKorzystZUlgiInternet = MakeNode<TPITO_OkresKorzystZUlgiInternet>(
        this, std::string(PodatnikOnForm() ? "Podatnik" : "Małżonek") +
                  " korzystał z ulgi internetowej w rozliczeniach");
  PITO_UlgaInternetowa = MakeNode<TPITO_UlgaInternetowa>(this, std::string());
  PITO_Technologie = MakeNode<TPITO_Technologie>(this, std::string());
  PITO_WplatyNaIKZE = MakeNode<TPITO_WplatyNaIKZE>(this, std::string());
  PITO_InneUlgiOdDochodu = MakeNode<TPITO_InneUlgiOdDochodu>(this, std::string());
  PITO_RazemOdliczeniaOdDochodu =
      MakeNode<TPITO_RazemOdliczeniaOdDochodu>(this, "Razem odliczenia od dochodu (przychodu)");
  PITO_MaxKwOdliczeniaOdDochodu = MakeNode<TPITO_MaxKwOdliczeniaOdDochodu>(
      this, "Maksymalna kwota odliczeń od dochodu/przychodu");
  // The place in this table must agree with each row's NrWiersza(): index 0 holds row 1 and index
  // 9 holds row 10. The rows above are found by that number, so swapping two entries without
  // changing their numbers would take the wrong amounts off the income.
  FWiersze = {PITO_DarowiznaLimitowanaPozytekPubliczny,
              PITO_DarowiznaLimitowanaKultReligijny,
              PITO_DarowiznaLimitowanaKrwiodawstwo,
              PITO_DarowiznaOdrebneUstawy,
              PITO_Rehabilitacyjne,
              PITO_ZwrotSwiadczen,
              PITO_UlgaInternetowa,
              PITO_Technologie,
              PITO_WplatyNaIKZE,
              PITO_InneUlgiOdDochodu};
  // Has to come after the table is filled, as the captions reach the rows through Wiersz, which
  // would return null pointers before that.
  UstawPodpisyWierszy();
}

TPITO_WierszOdliczenOdDochodu* TOdliczeniaOdDochodu::Wiersz(int pNr) const {
  // Row numbers start at 1 and the table at 0, so Wiersz(1) gives the first entry, while 0 and 11
  // throw. The test comes before the subtraction and keeps the index within the table.
  if (pNr < 1 || pNr > static_cast<int>(FWiersze.size()))
    throw vaxo::Exception("Wartość indeksu jest poza zakresem");
  return FWiersze[pNr - 1];
}

void TOdliczeniaOdDochodu::UstawPodpisyWierszy() {
  const std::string w = SlowoSekcji(this);
  const std::string po_odliczeniach = " po odliczeniach z poz. ";
  // Builds the common ending of the captions from row 4 on. It takes the row's own number and
  // lists the rows before it: dochod(4) names the positions of rows 1, 2 and 3. The number passed
  // must therefore be that of the captioned row, not of the last one listed.
  auto dochod = [&](int pNr) {
    return " - nie więcej niż kwota dochodu " + w + po_odliczeniach + PozycjeWierszy(this, pNr - 1);
  };
  // Row 1 has no rows above it, so its caption names no positions. Rows 2 and 3 list theirs
  // directly instead of using the common ending, because their text mentions the 6 % limit as
  // well.
  PITO_DarowiznaLimitowanaPozytekPubliczny->SetCaption(
      "Darowizny przekazane przez " + w +
      ":- organizacjom na prowadzoną przez nie działalność pożytku publicznego w sferze zadań "
      "publicznych, o których mowa w art. 26 ust. 1 pkt 9 lit. a ustawy możliwe do odliczenia - "
      "nie więcej niż 6% dochodu / kwota dochodu ... po odliczeniach");
  PITO_DarowiznaLimitowanaKultReligijny->SetCaption(
      "Darowizny przekazane przez " + w +
      ":- na cele kultu religijnego, o których mowa w art. 26 ust. 1 pkt 9 lit. b ustawy możliwe "
      "do odliczenia - nie więcej niż 6% dochodu / kwota dochodu " +
      w + " po odliczeniach, pomniejszone o kwotę z poz. " + PozycjeWierszy(this, 1));
  PITO_DarowiznaLimitowanaKrwiodawstwo->SetCaption(
      "Darowizny przekazane przez " + w +
      ":- na cele krwiodawstwa, o których mowa w art. 26 ust. 1 pkt 9 lit. c ustawy możliwe do "
      "odliczenia - nie więcej niż 6% dochodu / kwota dochodu " +
      w + " po odliczeniach, pomniejszone o kwoty z poz. " + PozycjeWierszy(this, 2));
  PITO_DarowiznaOdrebneUstawy->SetCaption(
      "Darowizny " + w + " wynikające z odrębnych ustaw możliwe do odliczenia" + dochod(4));
  PITO_Rehabilitacyjne->SetCaption(
      "Wydatki " + w +
      " na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania czynności "
      "życiowych możliwe do odliczenia" +
      dochod(5));
  PITO_ZwrotSwiadczen->SetCaption("Zwrot nienależnie pobranych świadczeń " + w +
                                  " możliwy do odliczenia" + dochod(6));
  // The limit in the caption is read for the tax year from the same table entry that caps the row,
  // so the text and the calculation agree when the yearly amount changes.
  PITO_UlgaInternetowa->SetCaption(
      "Wydatki " + w + " z tytułu użytkowania sieci Internet możliwe do odliczenia (do wysokości " +
      LimitPodatkowyJakoTekst(lpLimitRocznyWydatekNaInternet, RokPodatkowy()) + " zł rocznie)" +
      dochod(7));
  PITO_Technologie->SetCaption("Wydatki " + w +
                               " na nabycie nowych technologii możliwe do odliczenia" + dochod(8));
  PITO_WplatyNaIKZE->SetCaption(
      "Wpłaty " + w +
      " na indywidualne konto zabezpieczenia emerytalnego (IKZE) możliwe do odliczenia" +
      dochod(9));
  PITO_InneUlgiOdDochodu->SetCaption("Inne ulgi " + w + " możliwe do odliczenia" + dochod(10));
}

}  // namespace calc::pito
