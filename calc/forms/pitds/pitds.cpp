/*
 * Calculates and checks a PIT/DS annex, from single branch sections up to totals over the annexes
 * of one list. A jointly run section first cuts its whole revenue and costs down to the taxpayer's
 * share; the first annex of the list then adds those parts to the amounts of individually run
 * branches, and income or loss follows from the two totals. Checks of a section's fields meet in
 * its SprawdzPole, which picks the rule by the field it is given and by which sibling fields are
 * filled. Fields find their siblings through the parent pointer, so InitializeChilds has to run
 * before any calculation or check.
 */
#include "calc/forms/pitds/pitds.h"

#include <initializer_list>
#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/money/rounding.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

bool Wypelnione(TPoleFormularza* pPole) { return !pPole->Empty(); }

// pPomin is compared by address, so a field under check can be passed along with its whole section
// without counting as a reason to ask for itself. The default null leaves no field out.
bool KtorekolwiekWypelnione(std::initializer_list<TPoleFormularza*> pPola,
                            const TPoleFormularza* pPomin = nullptr) {
  for (TPoleFormularza* pole : pPola)
    if (pole != pPomin && Wypelnione(pole)) return true;
  return false;
}

// The message goes out without format arguments, so pKomunikat must not contain a %s placeholder.
void BrakDanej(TPoleFormularza* pPole, const char* pKomunikat) {
  pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

// The place, kind, number and size of a section are asked for once another
// of its fields is filled.
void SprawdzOpisDzialu(TPoleFormularza* pPole, TPoleFormularza* pMiejsce, TPoleFormularza* pRodzaj,
                       TPoleFormularza* pNumer, TPFNumeryczne* pRozmiar,
                       std::initializer_list<TPoleFormularza*> pPolaSekcji) {
  const bool inne = KtorekolwiekWypelnione(pPolaSekcji, pPole);
  if (pPole->Empty()) {
    // A section with nothing filled in stays silent; without this return, unused sections of the
    // annex would each report missing data.
    if (!inne) return;
    // The field is recognised by pointer identity, so at most one of these four messages is added.
    // A field that is none of the four gets no message here, which is why the joint section
    // handles the taxpayer's share itself.
    if (pPole == pMiejsce) BrakDanej(pPole, "Nie podano miejsca prowadzenia działu (adresu).");
    if (pPole == pRodzaj) BrakDanej(pPole, "Nie podano rodzaju produkcji.");
    if (pPole == pNumer) BrakDanej(pPole, "Nie podano numeru działu.");
    if (pPole == pRozmiar) BrakDanej(pPole, "Nie podano rozmiaru.");
    return;
  }
  // Reached only for a filled field, so the value read here was really entered. A size of 0
  // passes; -1 is reported.
  if (pPole == pRozmiar && pRozmiar->Value() < 0)
    pPole->AddErr(errLow, TUserMsg{"W poz. %s wpisano ujemny rozmiar.", {}}, {pPole->NumerPola()});
}

// The cast is unchecked: pPole must be a direct child of a joint section. Calling this from a
// field of an individual section, or from a deeper node, would read the wrong object.
TPITDS_DaneDotyczaceDSPRWspolLubSp* SekcjaWspolna(const TFormNode* pPole) {
  return static_cast<TPITDS_DaneDotyczaceDSPRWspolLubSp*>(pPole->Parent());
}

}  // namespace

// Null is accepted and gives null, and callers also test the result, since a field need not have
// an annex as its context.
TPITDS* PITDSWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPITDS>() : nullptr;
}

// ---------------------------------------------------------------------------
// A branch run alone

void TPITDS_DochodStrataDSPRIndywid::DoCalculate() {
  TKwota2::DoCalculate();
  auto* sekcja = static_cast<TPITDS_DaneDotyczaceDSPRIndywid*>(Parent());
  // Costs are taken from revenue and a loss shares the field with income: 1000.00 less 1200.00 is
  // stored as -200.00.
  SetAsVariant(
      EmptyAwareDifference(sekcja->PITDS_PrzychDSPRIndywid, {sekcja->PITDS_KosztyDSPRIndywid}));
}

// SprawdzPole and the income calculation use these pointers without a null test, so a field added
// to the section has to be created here too. Passing this as the parent is what makes the cast of
// Parent() in the calculation valid.
void TPITDS_DaneDotyczaceDSPRIndywid::InitializeChilds() {
  TSekcjaDzialuDS::InitializeChilds();
  PITDS_MiejsceProwadzeniaDSPRIndywid =
      MakeNode<TPITDS_MiejsceProwadzeniaDSPRIndywid>(this, "Miejsce prowadzenia działu (adres)");
  PITDS_RodzajDSPRIndywid = MakeNode<TPITDS_RodzajDSPRIndywid>(this, "Rodzaj produkcji");
  PITDS_NrDSPRIndywid = MakeNode<TPITDS_NrDSPRIndywid>(this, "Numer działu");
  PITDS_RozmiarDSPRIndywid = MakeNode<TPITDS_RozmiarDSPRIndywid>(this, "Rozmiar");
  PITDS_PrzychDSPRIndywid = MakeNode<TPITDS_PrzychDSPRIndywid>(this, "Przychód");
  PITDS_KosztyDSPRIndywid = MakeNode<TPITDS_KosztyDSPRIndywid>(this, "Koszty uzyskania przychodu");
  PITDS_DochodStrataDSPRIndywid = MakeNode<TPITDS_DochodStrataDSPRIndywid>(this, "Dochód / strata");
}

void TPITDS_DaneDotyczaceDSPRIndywid::SprawdzPole(TPoleFormularza* pPole) {
  // Missing data, and also a negative size, are reported only when the full check is on; otherwise
  // a partly filled section passes without a message.
  if (!CheckAllErrors()) return;
  TPoleFormularza* przychod = PITDS_PrzychDSPRIndywid;
  TPoleFormularza* koszty = PITDS_KosztyDSPRIndywid;
  // Revenue and costs share out their messages so that one gap is not reported twice. With costs
  // alone filled, revenue complains; with revenue alone, costs complain; with neither but, say,
  // the kind of production given, only revenue reports that both are missing.
  if (pPole == przychod) {
    if (Wypelnione(przychod)) return;
    if (Wypelnione(koszty)) {
      pPole->AddErr(errLow,
                    TUserMsg{"Podano koszty uzyskania przychodu w poz. %s a nie podano kwoty "
                             "przychodu w poz. %s. Jeśli przychodu nie było, wpisz 0,00.",
                             {}},
                    {koszty->NumerPola(), przychod->NumerPola()});
    } else if (KtorekolwiekWypelnione({PITDS_MiejsceProwadzeniaDSPRIndywid, PITDS_RodzajDSPRIndywid,
                                       PITDS_NrDSPRIndywid, PITDS_RozmiarDSPRIndywid})) {
      BrakDanej(pPole, "Nie podano przychodu i kosztów uzyskania przychodu.");
    }
    return;
  }
  if (pPole == koszty) {
    // When both amounts are empty the costs stay silent, because the revenue field has already
    // taken over that case.
    if (Wypelnione(koszty) || !Wypelnione(przychod)) return;
    pPole->AddErr(errLow,
                  TUserMsg{"Podano przychód w poz. %s a nie podano kwoty kosztów uzyskania "
                           "przychodu w poz. %s. Jeśli kosztów uzyskania przychodu nie było, "
                           "wpisz 0,00.",
                           {}},
                  {przychod->NumerPola(), koszty->NumerPola()});
    return;
  }
  // The list holds both the description and the two amounts, so revenue typed alone makes the
  // place, kind, number and size each report that they are missing.
  SprawdzOpisDzialu(pPole, PITDS_MiejsceProwadzeniaDSPRIndywid, PITDS_RodzajDSPRIndywid,
                    PITDS_NrDSPRIndywid, PITDS_RozmiarDSPRIndywid,
                    {PITDS_MiejsceProwadzeniaDSPRIndywid, PITDS_RodzajDSPRIndywid,
                     PITDS_NrDSPRIndywid, PITDS_RozmiarDSPRIndywid, przychod, koszty});
}

// ---------------------------------------------------------------------------
// A branch run jointly or in a partnership

void TPITDS_UdzialDSPRWspolLubSp::DoCheckErrors() {
  TPFDouble::DoCheckErrors();
  if (!Empty()) {
    // The bounds themselves are accepted: 0 and 100 pass, while -1 and 101 are errors. The note on
    // decimals is independent of that test, so 100.125 gets both the error and the note.
    const long double udzial = Value();
    if (udzial < 0)
      AddErr(errMid, TUserMsg{"Wpisany procent udziału nie może być ujemny.", {}});
    else if (udzial > 100)
      AddErr(errMid, TUserMsg{"Wpisany procent udziału przekracza 100.", {}});
    // The share is kept exact for the products, but e-filing sends two
    // decimals.
    if (LiczbaMiejscDziesietnych(udzial) > 2)
      AddInfo(TUserMsg{"W poz. %s dopuszczono wprowadzenie udziału podatnika z dowolną ilością "
                       "miejsc po przecinku (w celu wykonania dokładnych obliczeń), a wysyłka do "
                       "systemu e-Deklaracje zaokrągla tę wartość do dwóch miejsc po przecinku.",
                       {}},
              {NumerPola()});
  }
  // Called for an empty share as well, because the section is what reports a missing share.
  SekcjaWspolna(this)->SprawdzPole(this);
}

void TCzescPodatnikaDS::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPoleFormularza* wspolna = KwotaWspolna();
  TPITDS_UdzialDSPRWspolLubSp* udzial = SekcjaWspolna(this)->PITDS_UdzialDSPRWspolLubSp;
  // The part is cleared when either factor is missing, so an amount calculated earlier does not
  // outlive the data it came from.
  if (wspolna->Empty() || udzial->Empty()) {
    SetEmpty(true);
    return;
  }
  // The share is a percentage and is used unrounded; only the product is rounded, to the nearest
  // 0.01. For example 1000.00 at 33.333 % gives 333.33, whereas a share cut to 33.33 first would
  // give 333.30.
  SetValue(RoundCurrencyByType(rtNearest, 0.01,
                               CurrencyToExtended(FieldAmount(wspolna)) * (udzial->Value() / 100)));
}

// Supplies the whole amount that TCzescPodatnikaDS::DoCalculate multiplies; the costs field
// differs from this one only in the amount it returns.
TPoleFormularza* TPITDS_PrzychDSPRPodatnika::KwotaWspolna() {
  return SekcjaWspolna(this)->PITDS_PrzychDSPRWspolLubSp;
}

TPoleFormularza* TPITDS_KosztyDSPRPodatnika::KwotaWspolna() {
  return SekcjaWspolna(this)->PITDS_KosztyDSPRWspolLubSp;
}

void TPITDS_DochodStrataDSPRWspolLubSp::DoCalculate() {
  TKwota2::DoCalculate();
  auto* sekcja = SekcjaWspolna(this);
  // Uses the amounts of all partners together, before the share is applied; the annex totals do
  // not read this result.
  SetAsVariant(EmptyAwareDifference(sekcja->PITDS_PrzychDSPRWspolLubSp,
                                    {sekcja->PITDS_KosztyDSPRWspolLubSp}));
}

void TPITDS_DochodStrataDSPRPodatnika::DoCalculate() {
  TKwota2::DoCalculate();
  auto* sekcja = SekcjaWspolna(this);
  // Works from the two parts already rounded, not from a share of the joint result, and the two
  // ways can differ by 0.01. With revenue 1.02, costs 0.01 and a share of 33 %, the parts are 0.34
  // and 0.00, so the result is 0.34, while 33 % of 1.01 would round to 0.33.
  SetAsVariant(
      EmptyAwareDifference(sekcja->PITDS_PrzychDSPRPodatnika, {sekcja->PITDS_KosztyDSPRPodatnika}));
}

// The section is passed as the parent of its fields, and SekcjaWspolna relies on that when it
// casts Parent() back to this type.
void TPITDS_DaneDotyczaceDSPRWspolLubSp::InitializeChilds() {
  TSekcjaDzialuDS::InitializeChilds();
  PITDS_MiejsceProwadzeniaDSPRWspolLubSp =
      MakeNode<TPITDS_MiejsceProwadzeniaDSPRWspolLubSp>(this, "Miejsce prowadzenia działu (adres)");
  PITDS_RodzajDSPRWspolLubSp = MakeNode<TPITDS_RodzajDSPRWspolLubSp>(this, "Rodzaj produkcji");
  PITDS_NrDSPRWspolLubSp = MakeNode<TPITDS_NrDSPRWspolLubSp>(this, "Numer działu");
  PITDS_RozmiarDSPRWspolLubSp = MakeNode<TPITDS_RozmiarDSPRWspolLubSp>(this, "Rozmiar");
  PITDS_UdzialDSPRWspolLubSp = MakeNode<TPITDS_UdzialDSPRWspolLubSp>(this, "Udział podatnika");
  PITDS_PrzychDSPRWspolLubSp = MakeNode<TPITDS_PrzychDSPRWspolLubSp>(this, "Przychód łączny");
  PITDS_PrzychDSPRPodatnika =
      MakeNode<TPITDS_PrzychDSPRPodatnika>(this, "Przychód przypadający na podatnika");
  PITDS_KosztyDSPRWspolLubSp =
      MakeNode<TPITDS_KosztyDSPRWspolLubSp>(this, "Koszty uzyskania przychodu łączne");
  PITDS_KosztyDSPRPodatnika = MakeNode<TPITDS_KosztyDSPRPodatnika>(
      this, "Koszty uzyskania przychodu przypadające na podatnika");
  PITDS_DochodStrataDSPRWspolLubSp =
      MakeNode<TPITDS_DochodStrataDSPRWspolLubSp>(this, "Dochód/strata łączny(-na)");
  PITDS_DochodStrataDSPRPodatnika = MakeNode<TPITDS_DochodStrataDSPRPodatnika>(
      this, "Dochód/strata przypadający(-ca) na podatnika");
}

void TPITDS_DaneDotyczaceDSPRWspolLubSp::SprawdzPole(TPoleFormularza* pPole) {
  if (!CheckAllErrors()) return;
  TPoleFormularza* przychod = PITDS_PrzychDSPRWspolLubSp;
  TPoleFormularza* koszty = PITDS_KosztyDSPRWspolLubSp;
  // The share belongs to the description here, so a section with nothing but a share still asks
  // for the joint revenue and costs. A named initializer_list keeps its array alive as long as the
  // variable, so it may be passed on within this method but not stored beyond it.
  const std::initializer_list<TPoleFormularza*> opis = {
      PITDS_MiejsceProwadzeniaDSPRWspolLubSp, PITDS_RodzajDSPRWspolLubSp, PITDS_NrDSPRWspolLubSp,
      PITDS_RozmiarDSPRWspolLubSp, PITDS_UdzialDSPRWspolLubSp};
  // The same division of messages as in the individual section, applied to the joint amounts the
  // user enters.
  if (pPole == przychod) {
    if (Wypelnione(przychod)) return;
    if (Wypelnione(koszty)) {
      pPole->AddErr(
          errLow,
          TUserMsg{"Podano łączne koszty uzyskania przychodu (wspólne / spółki) w poz. %s a nie "
                   "podano łącznego przychodu (wspólnego / spółki) w poz. %s. Jeśli wspólnicy / "
                   "spółka nie osiągnęli łącznego przychodu, wpisz 0,00.",
                   {}},
          {koszty->NumerPola(), przychod->NumerPola()});
    } else if (KtorekolwiekWypelnione(opis)) {
      BrakDanej(pPole, "Nie podano przychodu i kosztów uzyskania przychodu wspólnych / spółki.");
    }
    return;
  }
  if (pPole == koszty) {
    if (Wypelnione(koszty) || !Wypelnione(przychod)) return;
    pPole->AddErr(errLow,
                  TUserMsg{"Podano łączny przychód (wspólny / spółki) w poz. %s a nie podano "
                           "łącznych kosztów uzyskania przychodu (wspólnych / spółki) w poz. %s. "
                           "Jeśli wspólnicy / spółka nie mieli łącznych kosztów uzyskania "
                           "przychodu, wpisz 0,00.",
                           {}},
                  {przychod->NumerPola(), koszty->NumerPola()});
    return;
  }
  // The taxpayer's parts and the results are left out because they are calculated from fields
  // already listed.
  const std::initializer_list<TPoleFormularza*> sekcja = {PITDS_MiejsceProwadzeniaDSPRWspolLubSp,
                                                          PITDS_RodzajDSPRWspolLubSp,
                                                          PITDS_NrDSPRWspolLubSp,
                                                          PITDS_RozmiarDSPRWspolLubSp,
                                                          PITDS_UdzialDSPRWspolLubSp,
                                                          przychod,
                                                          koszty};
  // Has to come before SprawdzOpisDzialu, which knows no message for the share and would let an
  // empty one pass unnoticed. The range of a filled share is checked in the field's own
  // DoCheckErrors.
  if (pPole == PITDS_UdzialDSPRWspolLubSp) {
    if (pPole->Empty() && KtorekolwiekWypelnione(sekcja, pPole))
      BrakDanej(pPole, "Nie podano udziału podatnika (w %).");
    return;
  }
  SprawdzOpisDzialu(pPole, PITDS_MiejsceProwadzeniaDSPRWspolLubSp, PITDS_RodzajDSPRWspolLubSp,
                    PITDS_NrDSPRWspolLubSp, PITDS_RozmiarDSPRWspolLubSp, sekcja);
}

// ---------------------------------------------------------------------------
// Count and totals

void TPITDS_LacznaLiczbaPITDS::DoCalculate() {
  TABSLiczba::DoCalculate();
  TPITDS* pitds = PITDSWezla(this);
  // Without an annex, a return or its list, the method ends without setting a number of its own.
  if (pitds == nullptr) return;
  if (TPITSkala* pit = PITSkalaWezla(this)) {
    // On this return the annexes are kept per person, so only those of the person this annex
    // belongs to are counted; the PIT-36L branch below has a single list.
    if (pit->VaxoDS != nullptr) SetValue(pit->VaxoDS->VaxoDSOsoby(pitds->GetKogoForm())->Count());
  } else if (TPIT36L* pit36l = PIT36LWezla(this)) {
    if (pit36l->PIT36L_VaxoDS != nullptr) SetValue(pit36l->PIT36L_VaxoDS->Count());
  }
}

void TPITDS_LacznaLiczbaPITDS::DoCheckErrors() {
  TABSLiczba::DoCheckErrors();
  if (Empty()) {
    // A missing number is an error only in the full check, while the length limit below applies
    // whenever a number is present.
    if (CheckAllErrors())
      AddErr(errLow, TUserMsg{"Nie podano łącznej liczby składanych załączników PIT/DS.", {}});
    return;
  }
  // The limit of two characters is tested on the value: 99 passes, 100 does not.
  if (Value() >= 100)
    AddErr(errLow, TUserMsg{"W poz. " + NumerPola() +
                                " tekst jest zbyt długi. Maksymalna długość tekstu to 2 zn.",
                            {}});
}

TOwned<TError> TPITDS_LacznaLiczbaPITDS::ValueNotEqualMessage() {
  // An empty number yields no mismatch error; DoCheckErrors reports it as missing instead, with a
  // lower severity.
  if (Empty()) return nullptr;
  return NewObject<TError>(
      errHigh,
      TUserMsg{"Podano liczbę składanych załączników PIT/DS niezgodną z ilością faktycznie "
               "załączonych.",
               {}},
      TFormatArgs());
}

void TSumaPITDS::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITDS* pitds = PITDSWezla(this);
  // A further annex keeps what the user typed; its check reports it.
  if (pitds == nullptr || !pitds->PierwszyZalacznik()) return;
  Variant suma;
  // The first annex gathers the components of the whole list, its own included. With branch
  // revenue of 1000.00 on the first annex and 500.00 on the second, the first shows 1500.00.
  for (TPITDS* zalacznik : pitds->ZalacznikiListy())
    for (TPoleFormularza* skladnik : Skladniki(zalacznik))
      suma = VarAdd(suma, skladnik->AsVariant());
  SetAsVariant(suma);
}

void TSumaPITDS::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITDS* pitds = PITDSWezla(this);
  if (pitds == nullptr || pitds->PierwszyZalacznik() || Empty()) return;
  // Any filled value on a further annex is reported, even one that equals the correct total.
  AddErr(errLow, TUserMsg{"Poz. %s wypełnia się tylko na pierwszym PIT/DS.", {}}, {NumerPola()});
}

// Joint sections contribute the taxpayer's part, not the joint revenue, which would count the
// partners' money too. TPITDS_LaczneKoszty::Skladniki must cover the same sections, or income
// would compare unlike totals. The pointers returned still belong to the annex.
std::vector<TPoleFormularza*> TPITDS_LacznyPrzych::Skladniki(TPITDS* pZalacznik) {
  std::vector<TPoleFormularza*> skladniki;
  for (auto* sekcja : pZalacznik->PITDS_DaneDotyczaceDSPRIndywid)
    skladniki.push_back(sekcja->PITDS_PrzychDSPRIndywid);
  for (auto* sekcja : pZalacznik->PITDS_DaneDotyczaceDSPRWspolLubSp)
    skladniki.push_back(sekcja->PITDS_PrzychDSPRPodatnika);
  return skladniki;
}

std::vector<TPoleFormularza*> TPITDS_LaczneKoszty::Skladniki(TPITDS* pZalacznik) {
  std::vector<TPoleFormularza*> skladniki;
  for (auto* sekcja : pZalacznik->PITDS_DaneDotyczaceDSPRIndywid)
    skladniki.push_back(sekcja->PITDS_KosztyDSPRIndywid);
  for (auto* sekcja : pZalacznik->PITDS_DaneDotyczaceDSPRWspolLubSp)
    skladniki.push_back(sekcja->PITDS_KosztyDSPRPodatnika);
  return skladniki;
}

void TPITDS_LacznyDochod::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITDS* pitds = PITDSWezla(this);
  if (pitds == nullptr) return;
  TPoleFormularza* przychod = pitds->PITDS_LacznyPrzych;
  TPoleFormularza* koszty = pitds->PITDS_LaczneKoszty;
  // Income and loss exclude each other except when the totals are equal: 1000.00 and 1000.00 give
  // 0.00 in both fields. Costs of 1200.00 against revenue of 1000.00 leave income empty and put
  // 200.00 in the loss. The strict comparison also keeps the difference from going below 0 in a
  // field meant for non-negative amounts.
  if ((przychod->Empty() && koszty->Empty()) || FieldAmount(koszty) > FieldAmount(przychod))
    SetEmpty(true);
  else
    SetValue(AmountSub(FieldAmount(przychod), FieldAmount(koszty)));
}

void TPITDS_LacznaStrata::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITDS* pitds = PITDSWezla(this);
  if (pitds == nullptr) return;
  TPoleFormularza* przychod = pitds->PITDS_LacznyPrzych;
  TPoleFormularza* koszty = pitds->PITDS_LaczneKoszty;
  // The mirror of the income test; a change to how equal or empty totals are treated has to be
  // made in both methods.
  if ((przychod->Empty() && koszty->Empty()) || FieldAmount(koszty) < FieldAmount(przychod))
    SetEmpty(true);
  else
    SetValue(AmountSub(FieldAmount(koszty), FieldAmount(przychod)));
}

// ---------------------------------------------------------------------------
// The annex

void TPITDS::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("PIT/DS");
  SetVersion("2");
  PITDS_DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, std::string());
  // The identifier exists only once MakeNode has returned, so it is adjusted afterwards. This
  // annex takes the taxpayer's NIP and turns PESEL off.
  PITDS_DaneIdentyfikacyjne->NrIdent->SetCaption("Identyfikator podatkowy NIP podatnika");
  PITDS_DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  PITDS_DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
  PITDS_Rok = MakeNode<TPITDS_Rok>(this, "Rok");
  PITDS_LacznaLiczbaPITDS =
      MakeNode<TPITDS_LacznaLiczbaPITDS>(this, "Łączna liczba składanych załączników PIT/DS");
  // The loop variable is a reference to the array slot; a plain pointer copy would create the
  // sections but leave the array without them, and Skladniki walks that array.
  for (auto*& sekcja : PITDS_DaneDotyczaceDSPRIndywid)
    sekcja = MakeNode<TPITDS_DaneDotyczaceDSPRIndywid>(
        this, "Dane dotyczące działu specjalnego produkcji rolnej");
  for (auto*& sekcja : PITDS_DaneDotyczaceDSPRWspolLubSp)
    sekcja = MakeNode<TPITDS_DaneDotyczaceDSPRWspolLubSp>(
        this, "Dane dotyczące działu specjalnego produkcji rolnej");
  PITDS_LacznyPrzych = MakeNode<TPITDS_LacznyPrzych>(this, "Przychody");
  PITDS_LaczneKoszty = MakeNode<TPITDS_LaczneKoszty>(this, "Koszty uzyskania przychodów");
  PITDS_LacznyDochod = MakeNode<TPITDS_LacznyDochod>(this, "Dochód");
  PITDS_LacznaStrata = MakeNode<TPITDS_LacznaStrata>(this, "Strata");
  UtworzPytaniaDokumentacjiPodatkowej(this, OswiadDokumPodatkArt25aUst7,
                                      ObowSporzElemDokumPodatkArt25aUst2d,
                                      ObowSporzElemDokumPodatkArt25aUst2bPkt2);
}

bool TPITDS::PierwszyZalacznik() const {
  TFormNode* lista = Parent();
  if (lista == nullptr || !lista->Is<TFormulDataList>()) return false;
  // The position in the list decides, so after the first annex is removed the next one takes over
  // calculating the totals.
  return static_cast<TFormulDataList*>(lista)->ItemIndex(this) == 0;
}

std::vector<TPITDS*> TPITDS::ZalacznikiListy() const {
  TFormNode* lista = Parent();
  // An annex outside a list counts as the only one. The const_cast is needed because the method is
  // const but hands out annexes that may be modified.
  if (lista == nullptr || !lista->Is<TFormulDataList>()) return {const_cast<TPITDS*>(this)};
  auto* zalaczniki = static_cast<TFormulDataList*>(lista);
  std::vector<TPITDS*> wynik;
  for (int i = 0; i < zalaczniki->Count(); ++i)
    if (auto* pitds = zalaczniki->ItemAs<TPITDS>(i)) wynik.push_back(pitds);
  return wynik;
}

}  // namespace calc
