/*
 * Builds the annex's tree of positions, checks the identification of the two persons and maps each
 * of the six splits to its total and its two shares. The split routines reach the amounts through
 * RazemPodzialu and UdzialOsoby, so the switch for totals and the switch for shares must cover the
 * same set of splits. Calculation fills defaults into the persons' halves and empties the spouse's
 * half under a separation order; the checks then compare identification, separation mark, shares
 * and the return's way of taxation. The child pointers start as nullptr and are used untested, so
 * InitializeChilds has to run before the other methods.
 */
#include "calc/forms/pitd/pitd.h"

#include <initializer_list>
#include <string>

#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {

// A null node gives nullptr just as a node outside a PIT/D does, so callers handle both cases with
// one test.
TPITD* PITDWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPITD>() : nullptr;
}

// ---------------------------------------------------------------------------
// Identification of the two persons

void TPITD_DaneIdentyfikacyjneOsobyFizycznej::InitializeChilds() {
  // NrIdent is inherited and dereferenced right below, so the base has to build its children
  // first.
  TCustomDaneIdentyfikacyjneOsobyFizycznej::InitializeChilds();
  NrIdent->SetNIPEnabled(true);
  NrIdent->SetPESELEnabled(true);
}

// Strike-outs do not count as data here: a half in which the NIP is merely struck out is still
// empty for PodanoDaneMalzonka and for the rules over the whole annex.
bool TPITD_DaneIdentyfikacyjneOsobyFizycznej::DaneOsobyPuste() {
  return NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Empty() && Nazwisko->Empty() &&
         PierwszeImie->Empty() && DataUrodzenia->Empty();
}

// The stricter test of the two. With the four fields blank and SkreslenieNIP set it returns false
// while DaneOsobyPuste returns true, so DoCheckErrors goes on to check such a spouse's half unless
// separation is marked.
bool TPITD_DaneIdentyfikacyjneOsobyFizycznej::BrakDanychOsoby() {
  return DaneOsobyPuste() && !NrIdent->SkreslenieNIP->Value() && !NrIdent->SkresleniePESEL->Value();
}

void TPITD_DaneIdentyfikacyjneOsobyFizycznej::DoCalculate() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCalculate();
  // Defaults go to the owner's half, or to a spouse's half that already holds something. A default
  // strike-out set on a blank spouse's half would turn BrakDanychOsoby false and bring on the
  // checks of a person nobody entered.
  if (PodatnikOnForm() || !DeepEmpty()) {
    NrIdent->SetDefaultSkreslenia();
    SetDefaultDataUrodzenia();
  }
  TPITD* pitd = PITDWezla(this);
  // The owner's half leaves here whatever the separation mark says, as does a node outside a
  // PIT/D. The emptying follows the defaults, so it acts on the half as they have left it.
  if (PodatnikOnForm() || pitd == nullptr || !pitd->PITD_OrzeczenieSeparacji->Value()) return;
  // Separated spouses file separately: the annex carries nothing of the
  // other spouse that the user does not hold.
  OproznijDaneNieTrzymanePrzezUzytkownika();
}

void TPITD_DaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors();
  // The owner goes straight to the four checks below, even with a blank half. The spouse's half
  // reaches them when it holds data or a strike-out and no separation is marked.
  if (!PodatnikOnForm()) {
    TPITD* pitd = PITDWezla(this);
    if (BrakDanychOsoby()) return;
    if (pitd != nullptr && pitd->PITD_OrzeczenieSeparacji->Value()) return;
  }
  NrIdent->CheckNumerIdentyfikacyjny();
  CheckNazwisko();
  CheckPierwszeImie();
  CheckDataUrodzenia();
}

// With separation marked, the spouse's identification or a share in either half is enough for the
// error. The first person's shares count too, since a share exists only as part of the spouses'
// split: 500 typed there alone is reported. A bare strike-out of the spouse's identifier is not.
void TPITD_OrzeczenieSeparacji::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  TPITD* pitd = PITDWezla(this);
  if (pitd == nullptr || !Value()) return;
  if (!pitd->PodanoDaneMalzonka() &&
      !pitd->PITD_DaneMalzonkow->DaneOsobyFizycznej(1)->UdzialyWypelnione() &&
      !pitd->PITD_DaneMalzonkow->DaneOsobyFizycznej(2)->UdzialyWypelnione())
    return;
  AddErr(errHigh,
         TUserMsg{"Jeśli w stosunku do małżonków została orzeczona separacja (trwająca w roku "
                  "podatkowym), należy wypełnić dwa odrębne zeznania podatnika i nie podawać na "
                  "PIT/D danych i kwot małżonka.",
                  {}});
}

// ---------------------------------------------------------------------------
// The spouses' shares

void TPITD_DaneOsobyFizycznej::InitializeChilds() {
  // The six nodes must exist before Udzial hands them out, because UdzialyWypelnione and the split
  // routines call them without a null test. Each gets this person as its parent, which is how
  // TPITD_Udzial::DoCheckErrors finds out whose share it is.
  TFormulKogoData::InitializeChilds();
  PITD_KwotaOdliczOdDoch_Odsetki_PIT28 = MakeNode<TPITD_KwotaOdliczOdDoch_Odsetki_PIT28>(
      this, "Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28");
  PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37 = MakeNode<TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37>(
      this, "Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub w PIT-37");
  PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28 = MakeNode<TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28>(
      this, "Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28");
  PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37 =
      MakeNode<TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37>(
          this, "Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub w PIT-37");
  PITD_KwotaOdliczOdPod_PIT28 = MakeNode<TPITD_KwotaOdliczOdPod_PIT28>(
      this, "Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-28");
  PITD_KwotaOdliczOdPod_PIT36PIT37 = MakeNode<TPITD_KwotaOdliczOdPod_PIT36PIT37>(
      this, "Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-36 lub w PIT-37");
}

// Keeps in step with TPITD::RazemPodzialu: for the same split this returns the person's part and
// that one the total it is measured against. There is no default branch, so a value outside the
// enumeration falls through to the exception.
TPITD_Udzial* TPITD_DaneOsobyFizycznej::Udzial(TPodzialPITD pPodzial) const {
  switch (pPodzial) {
    case TPodzialPITD::OdsetkiPIT28:
      return PITD_KwotaOdliczOdDoch_Odsetki_PIT28;
    case TPodzialPITD::OdsetkiPIT36PIT37:
      return PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37;
    case TPodzialPITD::PrawaNabytePIT28:
      return PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28;
    case TPodzialPITD::PrawaNabytePIT36PIT37:
      return PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37;
    case TPodzialPITD::PodatekPIT28:
      return PITD_KwotaOdliczOdPod_PIT28;
    case TPodzialPITD::PodatekPIT36PIT37:
      return PITD_KwotaOdliczOdPod_PIT36PIT37;
  }
  throw vaxo::Exception("Nieznany podział PIT/D");
}

// Stops at the first filled share. A new split has to be added to kPodzialyPITD as well as to the
// switch in Udzial, or filling it would go unnoticed by the separation, joint taxation and
// no-spouse rules.
bool TPITD_DaneOsobyFizycznej::UdzialyWypelnione() const {
  for (TPodzialPITD podzial : kPodzialyPITD)
    if (Udzial(podzial)->Wypelniono()) return true;
  return false;
}

void TPITD_DaneOsobyFizycznej::DoCalculate() {
  TFormulKogoData::DoCalculate();
  // TPITD_RazemPodzialu::PodzielRazem leaves this one split out, so it is started from the
  // persons' halves instead. The other five are started by their totals.
  PodzielMiedzyMalzonkow(PITDWezla(this), TPodzialPITD::PodatekPIT36PIT37);
}

void TPITD_DaneOsobyFizycznej::DoCheckErrors() {
  TFormulKogoData::DoCheckErrors();
  // The owner's half reports nothing here; messages about a pair of shares go to the share in the
  // other spouse's half.
  if (PodatnikOnForm()) return;
  TPITD* pitd = PITDWezla(this);
  for (TPodzialPITD podzial : {TPodzialPITD::OdsetkiPIT28, TPodzialPITD::PrawaNabytePIT28,
                               TPodzialPITD::PodatekPIT36PIT37})
    SprawdzPodzial(pitd, podzial, Udzial(podzial));
}

// ---------------------------------------------------------------------------
// The annex

void TPITD::InitializeChilds() {
  // The positions are created after the base has set itself up, in the order in which the header
  // declares them. The identification and the shares are pairs whose place 1 is the owner and
  // place 2 the spouse.
  TZalacznikKogoData::InitializeChilds();
  SetCaption("PIT/D");
  SetVersion("25");
  // The tax year is written into the captions when the tree is built, so they show the year in
  // force at that moment.
  const std::string rok = std::to_string(RokPodatkowy());
  PITD_DaneIdentyfikacyjne =
      MakeNode<TPITD_DaneIdentyfikacyjneMalzonkow>(this, "Dane identyfikacyjne");
  PITD_Rok = MakeNode<TRok>(this, "Rok");
  PITD_OrzeczenieSeparacji = MakeNode<TPITD_OrzeczenieSeparacji>(
      this, "W stosunku do małżonków została orzeczona separacja (trwająca w roku podatkowym)");
  PITD_OdliczOdDoch_Odsetki = MakeNode<TPITD_OdliczOdDoch_Odsetki>(
      this,
      "Wydatki poniesione na spłatę odsetek od kredytu (pożyczki), przypadające do "
      "odliczenia w roku podatkowym");
  PITD_OdliczOdDoch_Odsetki_PIT28 = MakeNode<TPITD_OdliczOdDoch_Odsetki_PIT28>(
      this, "Kwota wydatków przypadająca do odliczenia od przychodu w PIT-28");
  PITD_OdliczOdDoch_Odsetki_PIT36PIT37 = MakeNode<TPITD_OdliczOdDoch_Odsetki_PIT36PIT37>(
      this, "Kwota przypadająca do odliczenia od dochodu w PIT-36 lub w PIT-37");
  PITD_WydatkiMieszkaniowe_opis = MakeNode<TPITD_WydatkiMieszkaniowe_opis>(
      this, "Wydatki mieszkaniowe poniesione w roku podatkowym - \"Podać rodzaj\"");
  PITD_WydatkiMieszkaniowe = MakeNode<TPITD_WydatkiMieszkaniowe>(
      this, "Kwota wydatków mieszkaniowych poniesionych w " + rok +
                " r.\r\nOGRANICZONA DO PRZYSŁUGUJĄCEGO LIMITU");
  PITD_OdliczBezPokryciaWDochodzie = MakeNode<TPITD_OdliczBezPokryciaWDochodzie>(
      this, "Odliczenia, które nie znalazły pokrycia w dochodzie (przychodzie) za lata ubiegłe");
  PITD_OgolemDoOdliczeniaOdDochodu =
      MakeNode<TPITD_OgolemDoOdliczeniaOdDochodu>(this, "Ogółem do odliczenia w roku podatkowym");
  PITD_OdliczOdDoch_PrawaNabyte_PIT28 = MakeNode<TPITD_OdliczOdDoch_PrawaNabyte_PIT28>(
      this, "Kwota przypadająca do odliczenia od przychodu w PIT-28");
  PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37 = MakeNode<TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37>(
      this, "Kwota przypadająca do odliczenia od dochodu w PIT-36 lub w PIT-37");
  PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa =
      MakeNode<TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa>(
          this,
          "Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia w roku "
          "podatkowym oszczędności na jednym rachunku oszczędnościowo-kredytowym i w jednym "
          "banku prowadzącym kasę mieszkaniową");
  PITD_KwotaOdliczBezPokryciaWLatachUbieglych =
      MakeNode<TPITD_KwotaOdliczBezPokryciaWLatachUbieglych>(this, "Kwota odliczenia");
  PITD_OgolemDoOdliczeniaOdPodatku =
      MakeNode<TPITD_OgolemDoOdliczeniaOdPodatku>(this, "Ogółem do odliczenia w roku podatkowym");
  PITD_OdliczOdPod_PIT28 = MakeNode<TPITD_OdliczOdPod_PIT28>(
      this, "Kwota przypadająca do odliczenia od podatku w PIT-28");
  PITD_OdliczOdPod_PIT36PIT37 = MakeNode<TPITD_OdliczOdPod_PIT36PIT37>(
      this, "Kwota przypadająca do odliczenia od podatku w PIT-36 lub w PIT-37");
  // Both housing subtrees exist by now. The caption set below reads a position number from a child
  // of PITD_WydatkiMieszkaniowe and writes to a child of the savings fund position, so it cannot
  // move above their creation.
  PITD_DaneMalzonkow = MakeNode<TPITD_DaneMalzonkow>(this, "Dane małżonków");
  // The repaid interest counts within the full housing expenses: its
  // caption names their position.
  PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa->PITD_ppKwotaSplaconychOdsetek_KasaMieszk->SetCaption(
      "Kwota spłaconych w " + rok +
      " r. odsetek od kredytu bankowego lub pożyczki z zakładu pracy otrzymanych w latach "
      "1992-1993 na cele mieszkaniowe (zawierająca się w kwocie z poz. " +
      PITD_WydatkiMieszkaniowe->PITD_ppPoniesioneWydatkiMieszkaniowe->NumerPola() +
      ") - w celu ustalenia przysługującego limitu odliczeń");
}

bool TPITD::OrzeczenieSeparacji() { return PITD_OrzeczenieSeparacji->Value(); }

// A struck-out identifier counts as filled here, unlike in PodanoDaneMalzonka: for a half with
// nothing but the NIP struck out this returns true and that one false.
bool TPITD::DaneIdentyfikacyjneDrugiejOsobyWypelnione() {
  return !PITD_DaneIdentyfikacyjne->DaneIdentyfikacyjne(2)->BrakDanychOsoby();
}

bool TPITD::PodanoDaneMalzonka() const {
  return !PITD_DaneIdentyfikacyjne->DaneIdentyfikacyjne(2)->DaneOsobyPuste();
}

// The totals' side of the mapping whose shares' side is TPITD_DaneOsobyFizycznej::Udzial.
// PodzielMiedzyMalzonkow and SprawdzPodzial take both sides for one split, so a mismatched pair
// would divide one relief by the amount of another.
TPFKwotowe* TPITD::RazemPodzialu(TPodzialPITD pPodzial) const {
  switch (pPodzial) {
    case TPodzialPITD::OdsetkiPIT28:
      return PITD_OdliczOdDoch_Odsetki_PIT28;
    case TPodzialPITD::OdsetkiPIT36PIT37:
      return PITD_OdliczOdDoch_Odsetki_PIT36PIT37;
    case TPodzialPITD::PrawaNabytePIT28:
      return PITD_OdliczOdDoch_PrawaNabyte_PIT28;
    case TPodzialPITD::PrawaNabytePIT36PIT37:
      return PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37;
    case TPodzialPITD::PodatekPIT28:
      return PITD_OdliczOdPod_PIT28;
    case TPodzialPITD::PodatekPIT36PIT37:
      return PITD_OdliczOdPod_PIT36PIT37;
  }
  throw vaxo::Exception("Nieznany podział PIT/D");
}

// Place 1 is the owner and 2 the spouse. The shares are the same nodes whichever half starts the
// calculation.
TPITD_Udzial* TPITD::UdzialOsoby(TPodzialPITD pPodzial, int pMiejsce) const {
  return PITD_DaneMalzonkow->DaneOsobyFizycznej(pMiejsce)->Udzial(pPodzial);
}

void TPITD::DoCheckErrors() {
  TZalacznikKogoData::DoCheckErrors();
  TPITD_DaneOsobyFizycznej* pierwsza = PITD_DaneMalzonkow->DaneOsobyFizycznej(1);
  TPITD_DaneOsobyFizycznej* druga = PITD_DaneMalzonkow->DaneOsobyFizycznej(2);
  // Shares in either half count, since each of them shows that the spouses' request was filled in.
  // Both rules at the end of the method use this.
  const bool udzialy = pierwsza->UdzialyWypelnione() || druga->UdzialyWypelnione();

  // The PIT-36/PIT-37 shares go to separate returns, which joint taxation
  // does not have.
  TPITSkala* zeznanie = PITSkalaWezla(this);
  // An annex with no such return around it skips this rule. The PIT-28 splits are not looked at,
  // as joint taxation concerns the PIT-36/PIT-37 shares.
  if (zeznanie != nullptr && OpodatkowanieWspolneMalzonkow(zeznanie)) {
    for (TPodzialPITD podzial :
         {TPodzialPITD::OdsetkiPIT36PIT37, TPodzialPITD::PrawaNabytePIT36PIT37,
          TPodzialPITD::PodatekPIT36PIT37}) {
      // The message goes to a filled share, the first person's when both are filled, so that it
      // points at an amount to be cleared.
      TPITD_Udzial* wypelniony = pierwsza->Udzial(podzial)->Wypelniono() ? pierwsza->Udzial(podzial)
                                 : druga->Udzial(podzial)->Wypelniono()  ? druga->Udzial(podzial)
                                                                         : nullptr;
      if (wypelniony == nullptr) continue;
      wypelniony->AddErr(
          errHigh,
          TUserMsg{"W części \"Wniosek małżonków\" wypełniono pola, z których dane trafiają na "
                   "odrębne zeznania PIT-36/PIT-37 a na zeznaniu wybrano rozliczenie wspólnie z "
                   "małżonkiem (zaznaczony kwadrat 2 lub 3 w poz. %s).",
                   {}},
          {zeznanie->PIT36PIT37_SposOpodatkowania->NumerPola()});
      // One message is enough: with the interest and the tax deduction both shared, the error
      // appears at the interest, which comes first in the list.
      break;
    }
  }

  TPITD_DaneIdentyfikacyjneOsobyFizycznej* podatnik =
      PITD_DaneIdentyfikacyjne->DaneIdentyfikacyjne(1);
  TPITD_DaneIdentyfikacyjneOsobyFizycznej* malzonek =
      PITD_DaneIdentyfikacyjne->DaneIdentyfikacyjne(2);
  const bool bez_malzonka = podatnik->PodatnBezMalzonk->Value();
  const bool separacja = PITD_OrzeczenieSeparacji->Value();
  // Separation and "no spouse" are excluded because they have errors of their own. What remains is
  // a low-level hint, given in a full check, that shares were typed for a spouse with no
  // identification; it is put on the spouse's birth date.
  if (CheckAllErrors() && !separacja && !bez_malzonka && malzonek->DaneOsobyPuste() && udzialy)
    malzonek->DataUrodzenia->AddErr(
        errLow,
        TUserMsg{"Wypełniono część \"Wniosek małżonków\" a nie podano danych małżonka.", {}});
  // One contradiction is enough: spouse's data, a separation mark, or a share in either half. A
  // separation mark counts because it presupposes a spouse.
  if (bez_malzonka && (!malzonek->DaneOsobyPuste() || separacja || udzialy))
    podatnik->PodatnBezMalzonk->AddErr(
        errHigh,
        TUserMsg{"Jeśli zaznaczono \"przez cały %d rok podatnik nie miał małżonka\" to nie należy "
                 "podawać na PIT/D danych i kwot małżonka.",
                 {}},
        {RokPodatkowy()});
}

}  // namespace calc
