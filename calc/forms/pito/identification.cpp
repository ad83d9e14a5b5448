/*
 * Fills and checks the identification data of the persons on the annex, the switch that leaves out
 * the spouse's data, and the annex number. Calculation sets defaults first and then, if the switch
 * applies, empties the spouse's fields the user does not hold. The checks pass over a spouse with
 * no data or with the switch set on the first annex. The switch is itself checked against the
 * settlement kind and the annexes both persons have in the set. CzyWykonacObliczenia decides field
 * by field whether the person data are filled or checked.
 */
#include "calc/forms/pito/identification.h"

#include <initializer_list>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pito/main_return.h"
#include "calc/forms/pito/pito.h"

namespace calc::pito {

// ---------------------------------------------------------------------------
// Identification of one person

void TPITO_DaneIdentyfikacyjneOsobyFizycznej::InitializeChilds() {
  // NrIdent is not made in this class, so the base call has to come before the two lines that use
  // it.
  TCustomDaneIdentyfikacyjneOsobyFizycznej::InitializeChilds();
  NrIdent->SetNIPEnabled(true);
  NrIdent->SetPESELEnabled(true);
}

bool TPITO_DaneIdentyfikacyjneOsobyFizycznej::DaneMalzonkaPominiete() {
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr) return false;
  // The year decides whose switch counts. On the third annex it is the switch of the first annex
  // when the year's flag is set, otherwise the third annex's own.
  TPITO* wlasciwy = ThisYear().PrzelacznikMalzonkaPierwszegoPITO ? pito->PierwszyZalacznik() : pito;
  return wlasciwy != nullptr && wlasciwy->PITO_NieWypelniamDanychMalzonkaNaPITO->Value();
}

void TPITO_DaneIdentyfikacyjneOsobyFizycznej::DoCalculate() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCalculate();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr) return;
  // One call sets the default for the pair of strike-outs, so both must be open to calculation.
  if (pito->CzyWykonacObliczenia(NrIdent->SkreslenieNIP) &&
      pito->CzyWykonacObliczenia(NrIdent->SkresleniePESEL))
    NrIdent->SetDefaultSkreslenia();
  // The default date of birth is filled in on the first annex only.
  if (pito->NrZalacznikaPITO() == 1 && pito->CzyWykonacObliczenia(DataUrodzenia))
    SetDefaultDataUrodzenia();
  // This has to follow the defaults above; emptied earlier, the spouse's fields could be filled
  // again by them.
  if (PodatnikOnForm() || !DaneMalzonkaPominiete()) return;
  // The spouse's data are left out: what the user does not hold is emptied.
  OproznijDaneNieTrzymanePrzezUzytkownika();
}

// A field closed to calculation counts as missing whatever it holds. The annex is used without a
// test for nullptr, so the caller must make sure there is one, as DoCheckErrors does.
bool TPITO_DaneIdentyfikacyjneOsobyFizycznej::BrakDanych() {
  TPITO* pito = PITOWezla(this);
  auto pusty = [pito](TPoleFormularza* pPole) {
    return !pito->CzyWykonacObliczenia(pPole) || pPole->Empty();
  };
  // A strike-out is a logical field, so "not set" is judged by its value, not by Empty().
  auto nieustawiony = [pito](TPFLogiczne* pPole) {
    return !pito->CzyWykonacObliczenia(pPole) || !pPole->Value();
  };
  return pusty(NrIdent->NumerIdentyfikacyjnyOsobyFizycznej) &&
         nieustawiony(NrIdent->SkreslenieNIP) && nieustawiony(NrIdent->SkresleniePESEL) &&
         pusty(Nazwisko) && pusty(PierwszeImie) && pusty(DataUrodzenia);
}

void TPITO_DaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr) return;
  // The taxpayer's data are checked even when all are blank; a spouse's only once something has
  // been entered.
  if (!PodatnikOnForm()) {
    if (BrakDanych()) return;
    // The first annex's switch counts here in every year, whereas DaneMalzonkaPominiete chooses
    // the annex by year.
    TPITO* pierwszy = pito->PierwszyZalacznik();
    if (pierwszy != nullptr && pierwszy->PITO_NieWypelniamDanychMalzonkaNaPITO->Value()) return;
  }
  if (pito->CzyWykonacObliczenia(NrIdent->NumerIdentyfikacyjnyOsobyFizycznej))
    NrIdent->CheckNumerIdentyfikacyjny();
  if (pito->CzyWykonacObliczenia(Nazwisko)) CheckNazwisko();
  if (pito->CzyWykonacObliczenia(PierwszeImie)) CheckPierwszeImie();
  if (pito->CzyWykonacObliczenia(DataUrodzenia)) CheckDataUrodzenia();
}

// ---------------------------------------------------------------------------
// The switch "Nie wypełniam danych małżonka na PIT/O"

void TPITO_NieWypelniamDanychMalzonkaNaPITO::DoCalculate() {
  TPFLogiczne::DoCalculate();
  // Synchronization is on only for the first annex and only while the spouses do not settle
  // jointly; it is set again at each calculation, since either condition may change.
  SetSynchronization(NrZalacznikaWezla(this) == 1 && !WybranoRozliczenieMalzonkowRazem(this));
}

std::string TPITO_NieWypelniamDanychMalzonkaNaPITO::GetContextData() { return KluczOsoby(this); }

namespace {

// The person has a PIT/O on a PIT-36/PIT-37 (the one the person's data are
// shown on), or on the person's PIT-28.
bool MaPITONaZeznaniuSkala(TZapytaniaZestawu* pZestaw, TKogoDane pOsoba) {
  // The person may have no such return, which gives false, just like a return without a PIT/O.
  TFormularz* pit = pZestaw->PITSkalaWKtorymPodatnikWykazujeSwojeDane(pOsoba);
  return pit != nullptr && PierwszyZalacznikKlasy(pit, klasy::kPITO) != nullptr;
}

bool MaPITONaPIT28(TZapytaniaZestawu* pZestaw, TKogoDane pOsoba) {
  TFormularz* pit28 = pZestaw->FormularzOsoby(klasy::kPIT28, pOsoba);
  return pit28 != nullptr && PierwszyZalacznikKlasy(pit28, klasy::kPITO) != nullptr;
}

}  // namespace

void TPITO_NieWypelniamDanychMalzonkaNaPITO::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  if (!WezelLiczony(this) || !Value()) return;
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(this);
  if (zestaw == nullptr) return;
  const bool skala_pod = MaPITONaZeznaniuSkala(zestaw, kdPod);
  const bool skala_mal = MaPITONaZeznaniuSkala(zestaw, kdMal);
  const bool pit28_pod = MaPITONaPIT28(zestaw, kdPod);
  const bool pit28_mal = MaPITONaPIT28(zestaw, kdMal);
  switch (RodzajRozliczeniaZestawu(this)) {
    case rroMalzonkowRazem:
      // One PIT/O on a PIT-36/PIT-37 of either spouse is enough, but on PIT-28 both must have one:
      // an annex on the taxpayer's PIT-28 alone gives no message.
      if (skala_pod || skala_mal || (pit28_pod && pit28_mal))
        AddErr(errMid,
               TUserMsg{"Wybrano rodzaj rozliczenia \"Rozliczenie małżonków RAZEM\" gdzie PIT/O "
                        "dołączono do PIT-36/PIT-37 lub/i odrębne PIT/O dołączono do dwóch PIT-28 "
                        "- w takim przypadku nie zaznacza się przełącznika \"Nie wypełniam danych "
                        "małżonka\".",
                        {}});
      break;
    case rroMalzonkowOsobno:
      // Each spouse needs a PIT/O on some return, and the kinds may differ: one on a PIT-37 and
      // one on a PIT-28 are reported, two annexes of the same spouse are not.
      if ((skala_pod || pit28_pod) && (skala_mal || pit28_mal))
        AddErr(errMid,
               TUserMsg{"Jeżeli małżonkowie rozliczają się indywidualnie i każdy z nich korzysta "
                        "z odliczeń, załącznik PIT/O wypełnia i dołącza do swojego zeznania każdy "
                        "z małżonków, podając w nim dane identyfikacyjne obojga małżonków - "
                        "odznacz przełącznik \"Nie wypełniam danych małżonka\".",
                        {}});
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// Annex number

void TPITO_NrZalacznika::DoCalculate() {
  TABSLiczba::DoCalculate();
  if (ZeznanieGlowne(this) == nullptr) return;
  const int numer = NrZalacznikaWezla(this);
  // Annexes are numbered from 1; with 0 or less the field keeps its value.
  if (numer > 0) SetValue(numer);
}

void TPITO_NrZalacznika::DoCheckErrors() {
  TABSLiczba::DoCheckErrors();
  if (CheckAllErrors() && Empty()) AddErr(errLow, TUserMsg{"Nie podano numeru załącznika.", {}});
}

// Only builds the error and hands its ownership to the caller; nothing is added to the field here.
TOwned<TError> TPITO_NrZalacznika::ValueNotEqualMessage() {
  return NewObject<TError>(errMid,
                           TUserMsg{"Zawartość pola jest niezgodna z obliczonym numerem.", {}});
}

}  // namespace calc::pito
