/*
 * Computes the three housing reliefs, splits each into a PIT-28 part and the rest for a
 * PIT-36/PIT-37, and divides those parts between the spouses. Amounts flow one way: typed details
 * give a relief, reliefs and earlier uncovered deductions give the totals, the typed PIT-28 part
 * is subtracted, and the results go to PodzielMiedzyMalzonkow. The positions share no state but
 * the annex itself, which they find through PITDWezla, so a source has to be calculated before the
 * position that reads it. An empty position is kept distinct from zero throughout, though in
 * arithmetic it counts as 0.
 */
#include "calc/forms/pitd/pitd_reliefs.h"

#include <algorithm>
#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/format/message_format.h"
#include "calc/engine/format/number_format.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pitd/pitd.h"

namespace calc {
namespace {

// The savings-fund relief: its rates and amounts are fixed by the
// acquired-rights rules themselves, not by a yearly limit.
constexpr long double kStawkaKasyMieszkaniowej = 0.3L;
// Applied to repaid interest, and the result lowers the limit instead of adding to the relief: 1
// 000 zł of interest takes 190 zł off what is left.
constexpr long double kStawkaOdsetekKasyMieszkaniowej = 0.19L;
// The ceiling for all years together, from which the limit used in earlier years is subtracted.
constexpr Currency kLimitKasyMieszkaniowej = Zlote(35910);
// The ceiling for a single year. It is reached at 37 800 zł of savings, as 30% of that is 11 340
// zł.
constexpr Currency kRocznyLimitKasyMieszkaniowej = Zlote(11340);

std::string RokPITD() { return std::to_string(RokPodatkowy()); }

// The position holds a value (is neither empty nor disabled).
bool MaWartoscPITD(TPoleFormularza* pPole) { return !pPole->AsVariant().IsUnassigned(); }

// The amount in złoty as an extended value, 0 for an empty position.
long double ZlotePITD(TPoleFormularza* pPole) { return CurrencyToExtended(FieldAmount(pPole)); }

// Counterpart of ZlotePITD for comparing, adding and subtracting, which stay in Currency. The
// extended form is used where a rate or a proportion is applied.
Currency KwotaPITD(TPoleFormularza* pPole) { return FieldAmount(pPole); }

// A computed amount, or the position emptied.
void UstawUlgePITD(TPFKwotowe* pPole, const std::optional<Currency>& pKwota) {
  // No value and a zero are different results: nullopt leaves the position blank, while a computed
  // 0 is written as 0.
  if (pKwota.has_value())
    pPole->SetValue(*pKwota);
  else
    pPole->SetEmpty(true);
}

// "Kwota z poz. X jest większa od kwoty odliczeń z poz. Y! ...": a part
// typed for the PIT-28 above the relief it comes from.
void SprawdzCzescPIT28(TPFKwotowe* pCzesc, TPFKwotowe* pUlga) {
  // A blank part is not checked and an equal one passes. A blank relief counts as 0, so a positive
  // part typed without a relief is reported; so is 1 000 against a relief of 800.
  if (!MaWartoscPITD(pCzesc) || KwotaPITD(pUlga) >= KwotaPITD(pCzesc)) return;
  pCzesc->AddErr(errMid,
                 TUserMsg{"Kwota z poz. %s jest większa od kwoty odliczeń z poz. %s! Należy "
                          "zmniejszyć kwotę z poz. %s.",
                          {}},
                 {pCzesc->NumerPola(), pUlga->NumerPola(), pCzesc->NumerPola()});
}

}  // namespace

// ---------------------------------------------------------------------------
// Interest on a housing loan

void TPITD_ppRokZakonczeniaInwestycji::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  // A missing year is not an error in itself. TPITD_OdliczOdDoch_Odsetki::Ulga reports it when
  // loan or expense amounts have been typed beside it.
  if (Empty()) return;
  const std::int32_t rok = Value();
  const std::int32_t rok_podatkowy = RokPodatkowy();
  // Both ends are allowed: for tax year 2010 the years 2002 to 2010 pass. A year outside the range
  // is not compared with the PIT-2K as well, so it gives one message.
  if (rok < 2002 || rok > rok_podatkowy) {
    AddErr(errMid,
           TUserMsg{"Odliczenie stosuje się, jeżeli inwestycja dotyczy budynku mieszkalnego lub "
                    "lokalu mieszkalnego, którego budowa została zakończona w latach 2002-%d.",
                    {}},
           {rok_podatkowy});
    return;
  }
  // The PIT-2K of the same return states the year of completion as well.
  auto* odsetki = static_cast<TPITD_OdliczOdDoch_Odsetki*>(Parent());
  TPITD* pitd = PITDWezla(this);
  // The search starts from the annex's parent, because the PIT-2K is an annex of the return that
  // holds this PIT/D and not of the PIT/D itself.
  TFormularz* zeznanie = pitd != nullptr ? FormularzWezla(pitd->Parent()) : nullptr;
  if (zeznanie == nullptr) return;
  // The annex is asked through an interface, hence the dynamic_cast: it gives nullptr for a null
  // pointer and for an object that does not implement the questions, and the comparison is then
  // dropped.
  auto* pit2k = dynamic_cast<TZapytaniaPIT2K*>(
      static_cast<TFormNode*>(PierwszyZalacznikKlasy(zeznanie, klasy::kPIT2K)));
  if (pit2k == nullptr) return;
  // With an amount computed by the user, Ulga does not use the year at all, so a difference from
  // the PIT-2K would not affect the relief.
  if (KwotaPITD(odsetki->PITD_ppKwotaUlgiObliczonaSamodzielnie) > 0) return;
  // The year matters once at least one of the four amounts behind the relief is positive; a year
  // standing alone is not compared.
  const bool kwoty = KwotaPITD(odsetki->PITD_ppKwotaKredytu) > 0 ||
                     KwotaPITD(odsetki->PITD_ppKwotaZaplaconychOdsetek) > 0 ||
                     KwotaPITD(odsetki->PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz) > 0 ||
                     KwotaPITD(odsetki->PITD_ppLacznaKwotaPoniesionychWydatkow) > 0;
  if (!kwoty) return;
  const std::optional<std::int32_t> rok_pit2k = pit2k->RokZakonczeniaBudowyPIT2K();
  // A PIT-2K without a year cannot disagree, so silence there passes as agreement.
  if (!rok_pit2k.has_value() || *rok_pit2k == rok) return;
  AddErr(errMid,
         TUserMsg{"Rok zakończenia inwestycji wpisany w poz. %s jest niezgodny z podanym w "
                  "załączniku PIT-2K.",
                  {}},
         {NumerPola()});
}

// The five amounts and the year are inputs of Ulga. The year position casts its parent to this
// class with static_cast and reads its siblings, so it must not be created under another parent.
void TPITD_OdliczOdDoch_Odsetki::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PITD_ppRokZakonczeniaInwestycji =
      MakeNode<TPITD_ppRokZakonczeniaInwestycji>(this, "Rok zakończenia inwestycji");
  PITD_ppKwotaKredytu = MakeNode<TPITD_ppKwotaKredytu>(
      this,
      "Kwota zaciągniętego kredytu (pożyczki) udzielonego podatnikowi po dniu 1 stycznia 2002 r. "
      "a przed dniem 1 stycznia 2007 r. przeznaczona na własne potrzeby mieszkaniowe");
  PITD_ppKwotaZaplaconychOdsetek = MakeNode<TPITD_ppKwotaZaplaconychOdsetek>(
      this,
      "Kwota zapłaconych odsetek od kredytu (pożyczki) przeznaczonego na własne potrzeby "
      "mieszkaniowe (jeszcze nieodliczonych w poprzednich latach)");
  PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz = MakeNode<TPITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz>(
      this,
      "Kwota kredytu (pożyczki) przeznaczona na wydatki niepodlegające odliczeniu, zakup "
      "gruntu");
  PITD_ppLacznaKwotaPoniesionychWydatkow = MakeNode<TPITD_ppLacznaKwotaPoniesionychWydatkow>(
      this, "Łączna kwota wydatków poniesionych w związku z inwestycją");
  PITD_ppKwotaUlgiObliczonaSamodzielnie =
      MakeNode<TPITD_ppKwotaUlgiObliczonaSamodzielnie>(this, "Kwota obliczona samodzielnie");
}

// Returns nullopt when there is nothing to compute from, which DoCalculate turns into an empty
// position. Otherwise the interest is first reduced by the non-deductible part of the expenses and
// then by the ratio of the limit to the loan.
std::optional<Currency> TPITD_OdliczOdDoch_Odsetki::Ulga() {
  // The user's own amount replaces the whole computation, even when it is 0; the year and the
  // other amounts are then not looked at.
  if (MaWartoscPITD(PITD_ppKwotaUlgiObliczonaSamodzielnie))
    return KwotaPITD(PITD_ppKwotaUlgiObliczonaSamodzielnie);
  TPoleFormularza* kredyt = PITD_ppKwotaKredytu;
  TPoleFormularza* odsetki = PITD_ppKwotaZaplaconychOdsetek;
  TPoleFormularza* niepodlegajace = PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz;
  TPoleFormularza* wydatki = PITD_ppLacznaKwotaPoniesionychWydatkow;
  if (!MaWartoscPITD(PITD_ppRokZakonczeniaInwestycji)) {
    // The year is asked for once one of the amounts is present. A wholly blank section stays
    // quiet.
    if (MaWartoscPITD(kredyt) || MaWartoscPITD(odsetki) || MaWartoscPITD(niepodlegajace) ||
        MaWartoscPITD(wydatki))
      PITD_ppRokZakonczeniaInwestycji->AddErr(
          errMid, TUserMsg{"Nie wpisano roku zakończenia inwestycji mieszkaniowej.", {}});
    return std::nullopt;
  }
  // Either of the two suffices. Interest without a loan amount gives K = 0, which is within the
  // limit, so the interest is taken whole; a loan without interest gives 0.
  if (!MaWartoscPITD(kredyt) && !MaWartoscPITD(odsetki)) return std::nullopt;
  // The loan up to which interest is deductible is that of the year the
  // investment was completed, not of the tax year.
  const long double L = CurrencyToExtended(
      KwotaLimituPodatkowego(lpLimitRocznyUlgaOdsetkowa, PITD_ppRokZakonczeniaInwestycji->Value()));
  const long double K = ZlotePITD(kredyt);
  const long double O = ZlotePITD(odsetki);
  const long double N = ZlotePITD(niepodlegajace);
  const long double W = ZlotePITD(wydatki);
  // The reduction needs both amounts. If one is blank, the interest is scaled by the loan limit
  // alone, as at the end of the method.
  if (MaWartoscPITD(niepodlegajace) && MaWartoscPITD(wydatki)) {
    // A non-deductible part above the total expenses would make the reduced interest negative. It
    // is left out of the computation and the user is warned.
    if (W < N) {
      niepodlegajace->AddErr(
          errLow, TUserMsg{"Kwota przeznaczona na wydatki niepodlegające odliczeniu sfinansowana "
                           "częścią kredytu (pożyczki) jest większa od łącznej kwoty wydatków "
                           "poniesionych w związku z inwestycją.",
                           {}});
      if (K <= L) return ExtendedToCurrency(O);
      // K is above a non-negative L here, so it is positive and the division is defined.
      return ExtendedToCurrency(L * O / K);
    }
    // The division by W below needs it to be non-zero. W = 0 gets this far when N is 0 too, since
    // a positive N was caught by the branch above.
    if (L == 0 || W == 0) return std::nullopt;
    // Interest is reduced in proportion to the non-deductible expenses: O = 10 000, N = 50 000 and
    // W = 500 000 give 10 000 - 1 000 = 9 000.
    const long double odsetki_od_wydatkow = O - N * O / W;
    if (K <= L) return ExtendedToCurrency(odsetki_od_wydatkow);
    // Continues the reduction for a loan above the limit: with an assumed L = 200 000 and K = 400
    // 000, the 9 000 becomes 4 500.
    return ExtendedToCurrency(L * odsetki_od_wydatkow / K);
  }
  if (L == 0) return std::nullopt;
  if (K <= L) return ExtendedToCurrency(O);
  // The same scaling with no expenses to subtract: interest of 10 000 on a loan twice the limit
  // gives 5 000.
  return ExtendedToCurrency(L * O / K);
}

void TPITD_OdliczOdDoch_Odsetki::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The result is written on each calculation, so a relief whose inputs have been cleared does not
  // keep its former amount.
  UstawUlgePITD(this, Ulga());
}

void TPITD_OdliczOdDoch_Odsetki::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // A blank total counts as 0 here. In that case Ulga cannot apply the non-deductible part and
  // deducts the interest without it, which is why the total is asked for.
  if (KwotaPITD(PITD_ppLacznaKwotaPoniesionychWydatkow) <= 0 &&
      KwotaPITD(PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz) > 0)
    PITD_ppLacznaKwotaPoniesionychWydatkow->AddErr(
        errLow, TUserMsg{"Podano kwotę wydatków niepodlegających odliczeniu sfinansowaną częścią "
                         "kredytu (pożyczki). Aby program mógł poprawnie obliczyć kwotę odsetek "
                         "od kredytu (pożyczki) przypadającą do odliczenia w " +
                             RokPITD() +
                             " r., należy podać łączną kwotę wydatków poniesionych w związku z "
                             "inwestycją.",
                         {}});
}

// ---------------------------------------------------------------------------
// Parts of the reliefs for the returns

void TPITD_RazemPodzialu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  PodzielRazem();
}

// The PIT-36/PIT-37 tax deduction is excluded because TPITD_DaneOsobyFizycznej::DoCalculate runs
// that split. The total's own value must be final before this call, as the computed share is taken
// from it.
void TPITD_RazemPodzialu::PodzielRazem() {
  if (Podzial() != TPodzialPITD::PodatekPIT36PIT37)
    PodzielMiedzyMalzonkow(PITDWezla(this), Podzial());
}

void TPITD_CzescPIT28::DoCheckErrors() {
  TPITD_RazemPodzialu::DoCheckErrors();
  SprawdzCzescPIT28(this, Ulga());
  // The check of the total reports the spouses' shares of the acquired
  // rights and of the tax deduction; the interest shares report themselves.
  if (Podzial() == TPodzialPITD::OdsetkiPIT28) return;
  TPITD* pitd = PITDWezla(this);
  // Place 2 makes the message land on the spouse's share, although the total is the one that runs
  // the check.
  if (pitd != nullptr) SprawdzPodzial(pitd, Podzial(), pitd->UdzialOsoby(Podzial(), 2));
}

// Calls TKwota2Nieujemna directly, passing over TPITD_RazemPodzialu::DoCalculate: that one would
// divide the amount between the spouses before the new remainder is set.
void TPITD_CzescPITSkala::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPFKwotowe* ulga = Ulga();
  TPFKwotowe* pit28 = CzescPIT28();
  // The remainder is blank when both sources are blank. With one of them filled it is a number: 5
  // 000 less 2 000 gives 3 000, and a PIT-28 part of 6 000 gives 0, not -1 000, while
  // SprawdzCzescPIT28 reports the excess.
  if (!MaWartoscPITD(ulga) && !MaWartoscPITD(pit28))
    SetEmpty(true);
  else
    SetValue(std::max<Currency>(0, AmountSub(KwotaPITD(ulga), KwotaPITD(pit28))));
  // Comes last, so that the spouses' shares are taken from the remainder just computed.
  PodzielRazem();
}

// This and the overrides below need a PIT/D above the node: the result of PITDWezla is
// dereferenced at once. For each relief the PIT-28 part and the PIT-36/PIT-37 part must name the
// same source, or the two would not add up to it.
TPFKwotowe* TPITD_OdliczOdDoch_Odsetki_PIT28::Ulga() const {
  return PITDWezla(this)->PITD_OdliczOdDoch_Odsetki;
}
TPFKwotowe* TPITD_OdliczOdDoch_Odsetki_PIT36PIT37::Ulga() const {
  return PITDWezla(this)->PITD_OdliczOdDoch_Odsetki;
}
TPFKwotowe* TPITD_OdliczOdDoch_Odsetki_PIT36PIT37::CzescPIT28() const {
  return PITDWezla(this)->PITD_OdliczOdDoch_Odsetki_PIT28;
}
// The acquired rights are divided from the total that includes deductions uncovered in earlier
// years, not from this year's expenses alone.
TPFKwotowe* TPITD_OdliczOdDoch_PrawaNabyte_PIT28::Ulga() const {
  return PITDWezla(this)->PITD_OgolemDoOdliczeniaOdDochodu;
}
TPFKwotowe* TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37::Ulga() const {
  return PITDWezla(this)->PITD_OgolemDoOdliczeniaOdDochodu;
}
TPFKwotowe* TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37::CzescPIT28() const {
  return PITDWezla(this)->PITD_OdliczOdDoch_PrawaNabyte_PIT28;
}
// The tax deduction likewise starts from its total, which joins the savings fund relief with the
// earlier uncovered amount.
TPFKwotowe* TPITD_OdliczOdPod_PIT28::Ulga() const {
  return PITDWezla(this)->PITD_OgolemDoOdliczeniaOdPodatku;
}
TPFKwotowe* TPITD_OdliczOdPod_PIT36PIT37::Ulga() const {
  return PITDWezla(this)->PITD_OgolemDoOdliczeniaOdPodatku;
}
TPFKwotowe* TPITD_OdliczOdPod_PIT36PIT37::CzescPIT28() const {
  return PITDWezla(this)->PITD_OdliczOdPod_PIT28;
}

// ---------------------------------------------------------------------------
// Housing expenses under acquired rights

void TPITD_WydatkiMieszkaniowe_opis::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPITD* pitd = PITDWezla(this);
  // Looks at the amount after the limit, not at the typed expenses: when the limit brings it down
  // to 0, the kind of expense is not asked for. The reverse case, a kind without an amount, is
  // reported by TPITD_WydatkiMieszkaniowe.
  if (pitd == nullptr || !Empty() || KwotaPITD(pitd->PITD_WydatkiMieszkaniowe) <= 0) return;
  AddErr(errLow, TUserMsg{"Nie wpisano rodzaju wydatków poniesionych w " + RokPITD() +
                              " r. pomimo wpisania kwoty wydatków.",
                          {}});
}

void TPITD_ppPrzyslugujacyLimitOdliczen::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  auto* wydatki = static_cast<TPITD_WydatkiMieszkaniowe*>(Parent());
  // The missing limit matters once expenses are typed, because without it
  // TPITD_WydatkiMieszkaniowe::DoCalculate arrives at 0.
  if (!Empty() || KwotaPITD(wydatki->PITD_ppPoniesioneWydatkiMieszkaniowe) <= 0) return;
  const std::string rok = RokPITD();
  AddErr(errLow,
         TUserMsg{"Wpisano kwotę wydatków poniesionych w " + rok +
                      " r. pomimo niepodania limitu przysługującego w latach 1992-" + rok + ".",
                  {}});
}

void TPITD_ppWykorzystanyLimitOdliczen::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  auto* wydatki = static_cast<TPITD_WydatkiMieszkaniowe*>(Parent());
  // Using up the limit exactly is allowed. A blank limit counts as 0, so any positive used amount
  // then exceeds it.
  if (Empty() || KwotaPITD(wydatki->PITD_ppPrzyslugujacyLimitOdliczen) >= KwotaPITD(this)) return;
  AddErr(errMid,
         TUserMsg{"Kwota limitu odliczeń wykorzystanego w latach 1992-" +
                      std::to_string(RokPodatkowy() - 1) +
                      " przekracza przysługujący limit odliczeń w latach 1992-" + RokPITD() + ".",
                  {}});
}

// The limit runs to the tax year and the used part to the year before: for 2010 the captions read
// 1992-2010 and 1992-2009. The three children are the inputs of DoCalculate.
void TPITD_WydatkiMieszkaniowe::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string rok = RokPITD();
  PITD_ppPrzyslugujacyLimitOdliczen = MakeNode<TPITD_ppPrzyslugujacyLimitOdliczen>(
      this, "Przysługujący podatnikowi (i/lub małżonkowi) limit odliczeń w latach 1992-" + rok);
  PITD_ppWykorzystanyLimitOdliczen = MakeNode<TPITD_ppWykorzystanyLimitOdliczen>(
      this, "Limit odliczeń wykorzystany w latach 1992-" + std::to_string(RokPodatkowy() - 1));
  PITD_ppPoniesioneWydatkiMieszkaniowe = MakeNode<TPITD_ppPoniesioneWydatkiMieszkaniowe>(
      this, "Kwota wydatków mieszkaniowych poniesionych w " + rok +
                " r. (na zasadzie praw nabytych) - wpisz pełną kwotę");
}

void TPITD_WydatkiMieszkaniowe::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPoleFormularza* przyslugujacy = PITD_ppPrzyslugujacyLimitOdliczen;
  TPoleFormularza* wykorzystany = PITD_ppWykorzystanyLimitOdliczen;
  TPoleFormularza* wydatki = PITD_ppPoniesioneWydatkiMieszkaniowe;
  // With no expenses typed the result is blank, even if the limits are filled in.
  if (!MaWartoscPITD(wydatki)) {
    SetEmpty(true);
    return;
  }
  // Expenses without either limit give 0, not the full amount: nothing is deductible until a limit
  // is shown.
  if (!MaWartoscPITD(przyslugujacy) && !MaWartoscPITD(wykorzystany)) {
    SetValue(0);
    return;
  }
  const Currency P = KwotaPITD(przyslugujacy);
  const Currency U = KwotaPITD(wykorzystany);
  const Currency E = KwotaPITD(wydatki);
  // An overdrawn limit leaves nothing to deduct. Returning here also keeps the difference below
  // from being negative.
  if (U > P) {
    SetValue(0);
    return;
  }
  const Currency pozostaly = AmountSub(P, U);
  // With a limit of 70 000 and 65 000 used, 5 000 is left: expenses of 4 000 pass whole and
  // expenses of 8 000 are cut to 5 000.
  if (E <= pozostaly) {
    SetValue(E);
    return;
  }
  SetValue(pozostaly);
  // The cut itself is made in any case; the note about it is informational and given in a full
  // check. It is attached to the typed expenses, which keep their full amount.
  if (CheckAllErrors()) {
    const std::string rok = RokPITD();
    wydatki->AddErr(errInfo,
                    TUserMsg{"Pełna kwota wydatków mieszkaniowych poniesionych w " + rok +
                                 " roku (na zasadzie praw nabytych) przekracza przysługujący "
                                 "limit. Kwota wydatków mieszkaniowych poniesionych w " +
                                 rok + " roku została ograniczona do przysługującego limitu.",
                             {}});
  }
}

void TPITD_WydatkiMieszkaniowe::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  const std::string rok = RokPITD();
  // DoCalculate leaves this position blank when there are no expenses, so a value here did not
  // come from it. The message tells the user which amount to type instead.
  if (MaWartoscPITD(this) && !MaWartoscPITD(PITD_ppPoniesioneWydatkiMieszkaniowe))
    AddErr(errLow, TUserMsg{"Kwota przysługującego odliczenia z tytułu wydatków mieszkaniowych "
                            "poniesionych w " +
                                rok +
                                " r. zostanie obliczona przez program po podaniu pełnej kwoty "
                                "wydatków mieszkaniowych poniesionych w " +
                                rok + " roku (na zasadzie praw nabytych).",
                            {}});
  TPITD* pitd = PITDWezla(this);
  // The mirror of the check in TPITD_WydatkiMieszkaniowe_opis. It waits for a full check, since
  // the description may be typed before the amount.
  if (Empty() && CheckAllErrors() && pitd != nullptr &&
      !pitd->PITD_WydatkiMieszkaniowe_opis->Empty())
    AddErr(errLow, TUserMsg{"Nie wpisano kwot wydatków mieszkaniowych poniesionych w " + rok +
                                " r. pomimo wpisania rodzaju wydatku mieszkaniowego (na zasadzie "
                                "praw nabytych).",
                            {}});
}

void TPITD_OgolemDoOdliczeniaOdDochodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITD* pitd = PITDWezla(this);
  // Takes the expenses as already cut to the limit, not the full amount typed. The sum is the
  // source of both acquired-rights parts.
  SetAsVariant(
      EmptyAwareSum({pitd->PITD_WydatkiMieszkaniowe, pitd->PITD_OdliczBezPokryciaWDochodzie}));
}

// ---------------------------------------------------------------------------
// Housing savings fund

void TPITD_ppKwotaSplaconychOdsetek_KasaMieszk::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITD* pitd = PITDWezla(this);
  if (pitd == nullptr || Empty()) return;
  // The comparison is with the full expenses, before the limit, because the interest is a portion
  // of what was spent and not of what may be deducted.
  TPFKwotowe* wydatki = pitd->PITD_WydatkiMieszkaniowe->PITD_ppPoniesioneWydatkiMieszkaniowe;
  const Currency nadwyzka = AmountSub(KwotaPITD(this), KwotaPITD(wydatki));
  // Interest equal to the expenses is accepted. Interest of 3 000 against expenses of 2 500 is
  // reported with the difference of 500; blank expenses count as 0.
  if (nadwyzka <= 0) return;
  const std::string rok = RokPITD();
  AddErr(errMid,
         TUserMsg{"Kwota spłaconych w " + rok +
                      " r. odsetek od kredytu bankowego lub pożyczki z zakładu pracy otrzymanych "
                      "w latach 1992-1993 na cele mieszkaniowe jest większa od pełnej kwoty "
                      "wydatków mieszkaniowych poniesionych w " +
                      rok + " r. (na zasadzie praw nabytych) wykazanych w poz. " +
                      wydatki->NumerPola() + " o " +
                      FormatFloatGeneral(CurrencyToExtended(nadwyzka)) + " zł.",
                  {}});
}

// The interest caption given here is a first version: TPITD::InitializeChilds replaces it with one
// naming the position of the full expenses, whose number is not available from this node's own
// children.
void TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string rok = RokPITD();
  PITD_ppWykorzystanyLimit_KasaMieszk = MakeNode<TPITD_ppWykorzystanyLimit_KasaMieszk>(
      this,
      "Limit odliczeń wykorzystany w latach ubiegłych 1992-" + std::to_string(RokPodatkowy() - 1));
  PITD_ppKwotaDalszychWydatkow_KasaMieszk = MakeNode<TPITD_ppKwotaDalszychWydatkow_KasaMieszk>(
      this, "Kwota dalszych wydatków poniesionych w " + rok +
                " r. na kontynuację systemat. gromadzenia oszczędności w kasie mieszkaniowej");
  PITD_ppKwotaSplaconychOdsetek_KasaMieszk = MakeNode<TPITD_ppKwotaSplaconychOdsetek_KasaMieszk>(
      this, "Kwota spłaconych w " + rok +
                " r. odsetek od kredytu bankowego lub pożyczki z zakładu pracy "
                "otrzymanych w latach 1992-1993 na cele mieszkaniowe - w celu ustalenia "
                "przysługującego limitu odliczeń");
}

void TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPoleFormularza* dalsze = PITD_ppKwotaDalszychWydatkow_KasaMieszk;
  TPoleFormularza* wykorzystany = PITD_ppWykorzystanyLimit_KasaMieszk;
  TPoleFormularza* splacone = PITD_ppKwotaSplaconychOdsetek_KasaMieszk;
  // The year's savings are what gives the right to the relief. Without them the used limit and the
  // interest yield a blank position, not a zero.
  if (!MaWartoscPITD(dalsze)) {
    SetEmpty(true);
    return;
  }
  Currency ulga = ExtendedToCurrency(kStawkaKasyMieszkaniowej * ZlotePITD(dalsze));
  // Skipping this when both are blank does not change the result: the whole 35 910 would be left,
  // more than the yearly ceiling applied at the end.
  if (MaWartoscPITD(wykorzystany) || MaWartoscPITD(splacone)) {
    // With 33 000 used and 1 000 of interest, 35 910 - 33 000 - 190 leaves 2 720. The floor of 0
    // covers a limit already overdrawn.
    const Currency pozostaly = std::max<Currency>(
        0, AmountSub(AmountSub(kLimitKasyMieszkaniowej, KwotaPITD(wykorzystany)),
                     ExtendedToCurrency(kStawkaOdsetekKasyMieszkaniowej * ZlotePITD(splacone))));
    // Savings of 20 000 give 6 000, which the 2 720 left in that example cuts down to 2 720.
    ulga = std::min(ulga, pozostaly);
  }
  // The yearly ceiling comes on top of the remaining limit: savings of 50 000 give 15 000, and 11
  // 340 is what is set.
  SetValue(std::min(ulga, kRocznyLimitKasyMieszkaniowej));
}

void TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // As DoCalculate blanks the position when there are no savings, a value without them was not
  // computed here, and the user is asked for the savings.
  if (!MaWartoscPITD(this) || MaWartoscPITD(PITD_ppKwotaDalszychWydatkow_KasaMieszk)) return;
  const std::string rok = RokPITD();
  AddErr(errLow, TUserMsg{"Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia "
                          "w " +
                              rok +
                              " r. oszczędności zostanie obliczona przez program po podaniu kwoty "
                              "dalszych wydatków poniesionych w " +
                              rok +
                              " r. na kontynuację systematycznego gromadzenia oszczędności w "
                              "kasie mieszkaniowej.",
                          {}});
}

void TPITD_OgolemDoOdliczeniaOdPodatku::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITD* pitd = PITDWezla(this);
  // The relief enters after both of its ceilings; the deduction carried from earlier years is
  // added on top and is not limited again.
  SetAsVariant(EmptyAwareSum({pitd->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa,
                              pitd->PITD_KwotaOdliczBezPokryciaWLatachUbieglych}));
}

// ---------------------------------------------------------------------------
// Spouses' shares

void PodzielMiedzyMalzonkow(TPITD* pPITD, TPodzialPITD pPodzial) {
  // Called from the totals and from the persons' halves, both of which pass on PITDWezla's result
  // untested; a node outside a PIT/D therefore divides nothing.
  if (pPITD == nullptr) return;
  TPFKwotowe* razem = pPITD->RazemPodzialu(pPodzial);
  TPITD_Udzial* pierwszy = pPITD->UdzialOsoby(pPodzial, 1);
  TPITD_Udzial* drugi = pPITD->UdzialOsoby(pPodzial, 2);
  // The split is made on the spouses' request, so two blank shares stay blank. Filling one is what
  // starts it.
  if (!pierwszy->Wypelniono() && !drugi->Wypelniono()) return;
  // The share the user typed last stays; the other takes the rest.
  const bool licz_drugi = pierwszy->ShortLock() || !drugi->ShortLock();
  // The second share is computed when the first is locked or neither is; the first is computed
  // only when the second alone is locked.
  TPITD_Udzial* staly = licz_drugi ? pierwszy : drugi;
  TPITD_Udzial* liczony = licz_drugi ? drugi : pierwszy;
  // A blank fixed share blanks the other too, so clearing it withdraws the whole split. Otherwise
  // a total of 1 000 and a fixed 400 give 600, and a fixed 1 200 gives 0, leaving the excess of
  // 200 for SprawdzPodzial to report.
  if (staly->Empty())
    liczony->SetEmpty(true);
  else
    liczony->SetValue(std::max<Currency>(0, AmountSub(KwotaPITD(razem), KwotaPITD(staly))));
  // Both shares end with the result mark off, whichever of them was computed.
  pierwszy->SetIsResultField(false);
  drugi->SetIsResultField(false);
}

// Applies three rules to one split and puts the messages on the node the caller chose: shares
// above the total, shares filled despite joint taxation, and shares missing although the spouse is
// given. It changes no amounts.
void SprawdzPodzial(TPITD* pPITD, TPodzialPITD pPodzial, TFormNode* pNaWezle) {
  if (pPITD == nullptr || pNaWezle == nullptr) return;
  TPFKwotowe* razem = pPITD->RazemPodzialu(pPodzial);
  TPITD_Udzial* a = pPITD->UdzialOsoby(pPodzial, 1);
  TPITD_Udzial* b = pPITD->UdzialOsoby(pPodzial, 2);
  const bool wypelnione = a->Wypelniono() || b->Wypelniono();
  const bool na_pit_skala = PodzialNaPITSkala(pPodzial);
  // Joint taxation is asked about for the PIT-36/PIT-37 splits alone; for a PIT-28 split this is
  // false, so its shares are expected even then.
  const bool razem_malzonkow = na_pit_skala && WybranoRozliczenieMalzonkowRazem(pPITD);
  // The PIT-28 interest allows the last unit of rounding.
  const Currency tolerancja = pPodzial == TPodzialPITD::OdsetkiPIT28 ? 1 : 0;
  // Shares of 600 and 500 against a total of 1 000 exceed it by 100. Shares below the total give a
  // negative value and are not reported.
  const Currency nadwyzka = AmountSub(AmountAdd(KwotaPITD(a), KwotaPITD(b)), KwotaPITD(razem));
  if (wypelnione && nadwyzka > tolerancja)
    pNaWezle->AddErr(
        errMid,
        TUserMsg{"Suma kwot z poz. %s i %s jest większa od kwoty z poz. %s o %m. "
                 "Kwoty należy skorygować.",
                 {}},
        {a->NumerPola(), b->NumerPola(), razem->NumerPola(), TFormatArg::Amount(nadwyzka)});
  if (wypelnione && razem_malzonkow)
    pNaWezle->AddErr(errMid,
                     TUserMsg{"Wybrano rozliczenie małżonków RAZEM - w takiej sytuacji nie "
                              "wypełnia się poz. %s i %s.",
                              {}},
                     {a->NumerPola(), b->NumerPola()});
  // Blank shares are an omission when a spouse is given, there is an amount to divide and the
  // return is not joint. This is left to the full check, as the form may still be in the course of
  // filling.
  if (!wypelnione && !razem_malzonkow && pNaWezle->CheckAllErrors() &&
      pPITD->PodanoDaneMalzonka() && KwotaPITD(razem) > 0)
    pNaWezle->AddErr(errMid,
                     TUserMsg{"Podano dane małżonka i wypełniono poz. %s a nie wypełniono poz. "
                              "%s i/lub %s.",
                              {}},
                     {razem->NumerPola(), a->NumerPola(), b->NumerPola()});
}

void TPITD_Udzial::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // The splits of the acquired rights and of the tax deduction for a PIT-28
  // are reported by their totals.
  const TPodzialPITD podzial = Podzial();
  if (podzial == TPodzialPITD::PrawaNabytePIT28 || podzial == TPodzialPITD::PodatekPIT28) return;
  // The parent tells whose share this is. The pair is checked from the spouse's side, so the
  // owner's share does not repeat the message; a parent of another kind ends the check.
  auto* osoba = dynamic_cast<TFormulKogoData*>(Parent());
  if (osoba == nullptr || osoba->KogoDane() != kdMal) return;
  SprawdzPodzial(PITDWezla(this), podzial, this);
}

}  // namespace calc
