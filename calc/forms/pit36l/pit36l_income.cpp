/*
 * Carries the return from the annex totals to the income to be taxed. Revenue and costs come from
 * PIT/B, or from PIT/Z in the addition variant, and from PIT/DS for the special branches; each
 * source then gets an income or a loss. The deductions are cut one after another to the income the
 * earlier ones leave, so their order decides the amounts and a new one has to be added to the
 * lists of those after it. Finally the research deduction is taken off and the lost reliefs are
 * added. Amounts mostly travel as Variant, which keeps an empty position apart from a 0.
 */
#include "calc/forms/pit36l/pit36l_income.h"

#include <string>
#include <string_view>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/capped_amount.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_amounts.h"

namespace calc {
namespace {

using pit36l::PoleKlasy;
using pit36l::Wartosc;
using pit36l::Wypelniona;

// Every text passed here has a single %s for the position number, in line with the one argument
// built below.
TOwned<TError> BladZrodla(const char* pTekst, const std::string& pPozycja) {
  const TFormatArg argumenty[] = {TFormatArg(pPozycja)};
  return NewObject<TError>(errHigh, TUserMsg{pTekst, {}}, TFormatArgs(argumenty, 1));
}

// The first annex of the list, enabled or not; nullptr without one.
TFormularz* Pierwszy(TFormulDataList* pLista) {
  return pLista->Count() > 0 ? pLista->GetItem(0) : nullptr;
}

// The one enabled annex of the list; nullptr unless there is exactly one.
TFormularz* JedynyWlaczony(TFormulDataList* pLista) {
  // Two enabled annexes give the same answer as none: the callers then treat the amount as not
  // available instead of picking one of them.
  if (pLista->CountEnabled() != 1) return nullptr;
  // The list is searched because a disabled annex may stand before the enabled one.
  for (int i = 0; i < pLista->Count(); ++i)
    if (TFormularz* item = pLista->GetItem(i); item != nullptr && item->Enabled()) return item;
  return nullptr;
}

// Gives an unassigned value when the field is not found, so callers need no null test. The class
// is named by a string, so a renamed annex class is not caught by the compiler and would read as
// empty.
Variant WartoscPolaKlasy(TFormNode* pWezel, std::string_view pKlasa) {
  TPoleFormularza* pole = PoleKlasy(pWezel, pKlasa);
  return pole != nullptr ? pole->AsVariant() : Variant();
}

// A result of a calculation, emptied when it is nothing.
void Zapisz(TPoleFormularza* pPole, const Variant& pWartosc) { pPole->SetAsVariant(pWartosc); }

// The income of both sources (15 + 20), 0 when they hold none.
Currency Dochod(TPIT36L& pPit) {
  return AmountAdd(Wartosc(pPit.PIT36L_DochodDG), Wartosc(pPit.PIT36L_DochodDSPR));
}

// The amount typed in pKwota, at most the limit pLimit() gives; nothing when
// pKwota is empty, and then the limit is not read.
template <class TLimit>
void WpisanaDoLimitu(TKwota2Nieujemna& pPozycja, TPoleFormularza* pKwota, TLimit pLimit) {
  if (!Wypelniona(pKwota)) {
    pPozycja.SetEmpty(true);
    return;
  }
  // With 5,000 typed and 3,000 left the position gets 3,000; with 2,000 typed it gets 2,000.
  KwotaDoLimitu(pPozycja, Wartosc(pKwota), pLimit());
}

// A loss of one source deducted above that source's taxable income.
void SprawdzStrateDoDochodu(TKwota2Nieujemna& pStrata, Currency (*pDochod)(TPIT36L&),
                            const char* pTekst) {
  // Only tells the user; the typed loss stays as it is. An empty loss is not examined.
  TPIT36L* pit = PIT36LWezla(&pStrata);
  if (pit == nullptr || !Wypelniona(&pStrata)) return;
  Currency dochod = pDochod(*pit);
  // A negative income is shown as 0, so the message never asks for a reduction to a negative
  // amount.
  if (dochod < 0) dochod = 0;
  if (Wartosc(&pStrata) > dochod)
    pStrata.AddErr(errLow, TUserMsg{pTekst, {}}, {pStrata.NumerPola(), TFormatArg::Amount(dochod)});
}

// Gives the income of the special branches the signature SprawdzStrateDoDochodu expects for its
// function pointer.
Currency DochodDSPR(TPIT36L& pPit) { return Wartosc(pPit.PIT36L_DochodDSPR); }

}  // namespace

// Decides where the business figures come from: PIT/B, or PIT/Z when this returns true. The
// calculations, the explanations and the income all ask here, so they cannot disagree about the
// variant. Outside a PIT-36L the flag is another field, which may not exist; a missing one counts
// as no.
bool PIT36LDoliczenieArt44Ust7f(TPIT36L& pPit) {
  if (pPit.CzyPIT36L()) return pPit.PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->Value();
  return pPit.PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku != nullptr &&
         pPit.PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku->Value();
}

// ---------------------------------------------------------------------------
// Business revenue and costs

void TPIT36L_KwotaKrajowaDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  if (PIT36LDoliczenieArt44Ust7f(*pit)) {
    // In this variant the PIT/B is not used as a fallback: unless exactly one PIT/Z is enabled,
    // the amount is empty.
    TFormularz* pitz = JedynyWlaczony(pit->PIT36L_VaxoZ);
    Zapisz(this, pitz == nullptr
                     ? Variant()
                     : WartoscPolaKlasy(pitz, Przychod() ? "TPITZ_ppKrajLacznyPrzychArt44Ust7f"
                                                         : "TPITZ_ppKrajLaczneKosztyArt44Ust7f"));
    return;
  }
  // One enabled PIT/B anywhere in the list is enough to go on.
  if (pit->PIT36L_VaxoB->CountEnabled() == 0) {
    SetEmpty(true);
    return;
  }
  // The totals are read from the first PIT/B alone. They are not summed over the list, so further
  // annexes add nothing here.
  Zapisz(this,
         WartoscPolaKlasy(Pierwszy(pit->PIT36L_VaxoB),
                          Przychod() ? "TPITB_ppKrajLacznyPrzych" : "TPITB_ppKrajLaczneKoszty"));
}

// Follows the branches of DoCalculate: first the variant, then whether the annex is attached, then
// revenue or costs. A change of source there needs the matching text here.
TOwned<TError> TPIT36L_KwotaKrajowaDG::ValueNotEqualMessage() {
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return nullptr;
  if (PIT36LDoliczenieArt44Ust7f(*pit)) {
    // Only a missing PIT/Z is reported as such. With two enabled the amount is empty too, but the
    // user gets the text about filling in the annex.
    if (pit->PIT36L_VaxoZ->CountEnabled() == 0)
      return BladZrodla(
          "Nie załączono załącznika PIT/Z. Do poz. %s zostanie przeniesiona kwota z załącznika "
          "PIT/Z - proszę załączyć PIT/Z i wypełnić na nim odpowiednie pozycje.",
          NumerPola());
    return BladZrodla(Przychod()
                          ? "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika PIT/Z. "
                            "Proszę wypełnić odpowiednie pozycje w załączniku PIT/Z."
                          : "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu "
                            "z załącznika PIT/Z. Proszę wypełnić odpowiednie pozycje w "
                            "załączniku PIT/Z.",
                      NumerPola());
  }
  if (pit->PIT36L_VaxoB->CountEnabled() == 0)
    return BladZrodla(
        "Nie załączono załącznika(-ów) PIT/B. Do poz. %s zostanie przeniesiona kwota z "
        "załącznika(-ów) PIT/B - proszę załączyć PIT/B i wypełnić na nim odpowiednie pozycje.",
        NumerPola());
  return BladZrodla(Przychod()
                        ? "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                          "PIT/B. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/B."
                        : "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                          "załącznika(-ów) PIT/B. Proszę wypełnić odpowiednie pozycje w "
                          "załączniku(-ach) PIT/B.",
                    NumerPola());
}

void TPIT36L_WynikPITZArt44Ust7F::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // Outside the addition variant there is no PIT/Z to read, and the position is emptied.
  TFormularz* pitz = PIT36LDoliczenieArt44Ust7f(*pit) ? JedynyWlaczony(pit->PIT36L_VaxoZ) : nullptr;
  if (pitz == nullptr) {
    SetEmpty(true);
    return;
  }
  TFormularz* pitb = Pierwszy(pit->PIT36L_VaxoB);
  // The domestic result of the PIT/Z: its income less its loss, less the
  // foreign income of the PIT/B it includes.
  const Variant dochod = VarAdd(WartoscPolaKlasy(pitz, "TPITZ_LacznyDochodArt44Ust7f"),
                                WartoscPolaKlasy(pitb, "TPITB_ppZagrLaczneKoszty"));
  const Variant strata = VarAdd(WartoscPolaKlasy(pitz, "TPITZ_LacznaStrataArt44Ust7f"),
                                WartoscPolaKlasy(pitb, "TPITB_ppZagrLacznyPrzych"));
  // Foreign costs are added to the income side and foreign revenue to the loss side, which
  // subtracts the foreign income without a negative step. With a PIT/Z income of 100, foreign
  // revenue of 30 and foreign costs of 10, the sides are 110 and 30: the income position gets 80,
  // that is 100 less 20, and the loss position stays empty.
  const Variant& wiekszy = Dochod() ? dochod : strata;
  const Variant& mniejszy = Dochod() ? strata : dochod;
  // The comparison is strict, so equal sides leave both positions empty. DochodLubStrata differs
  // here: it gives 0 to both.
  if (VarCompare(wiekszy, mniejszy) > 0)
    Zapisz(this, VarSub(wiekszy, mniejszy));
  else
    SetEmpty(true);
}

// ---------------------------------------------------------------------------
// Business income and loss

namespace {

// The revenue and costs that make the business income: 13 and 14, or in
// the addition variant 13c + 13b + the PIT/Z income and 14b + its loss.
struct TPrzychodIKoszty {
  // Tells a source where nothing was entered from one whose amounts are 0. The first gives an
  // empty result, the second a 0.
  bool wszystkiePuste = true;
  Variant przychod;
  Variant koszty;
};

TPrzychodIKoszty PrzychodIKosztyDG(TPIT36L& pPit) {
  TPIT36L_PrzychDG* p13 = pPit.PIT36L_PrzychDG;
  TPIT36L_KosztyDG* p14 = pPit.PIT36L_KosztyDG;
  TPrzychodIKoszty wynik;
  // In the usual case 13 and 14 already hold everything, domestic and foreign.
  if (!PIT36LDoliczenieArt44Ust7f(pPit)) {
    wynik.wszystkiePuste = !Wypelniona(p13) && !Wypelniona(p14);
    wynik.przychod = p13->AsVariant();
    wynik.koszty = p14->AsVariant();
    return wynik;
  }
  // The two PIT/Z results are tested separately because the sums of 13 and 14 do not contain them.
  wynik.wszystkiePuste = !Wypelniona(p13) && !Wypelniona(p14) &&
                         !Wypelniona(p13->PIT36L_LacznyDochodPITZArt44Ust7F) &&
                         !Wypelniona(p14->PIT36L_LacznaStrataPITZArt44Ust7F);
  // 13a is not among the terms, and 14a is missing from the costs below: the net PIT/Z result
  // stands in for the domestic part, and adding them would count it twice. With 13b at 30, a PIT/Z
  // income of 80 and 14b at 10, the sides are 110 and 10, and the business income is 100.
  wynik.przychod =
      EmptyAwareSum({p13->PIT36L_ppPrzychDGUtrataPrawIDoliczen, p13->PIT36L_ppPrzychDGZZagr,
                     p13->PIT36L_LacznyDochodPITZArt44Ust7F});
  wynik.koszty =
      EmptyAwareSum({p14->PIT36L_ppKosztyDGZZagr, p14->PIT36L_LacznaStrataPITZArt44Ust7F});
  return wynik;
}

// The revenue and costs of the special branches: 18 and 19.
TPrzychodIKoszty PrzychodIKosztyDSPR(TPIT36L& pPit) {
  TPoleFormularza* p18 = pPit.PIT36L_PrzychDSPR;
  TPoleFormularza* p19 = pPit.PIT36L_KosztyDSPR;
  // The braces fill the struct in the order of its members: the flag, the revenue, the costs.
  // Reordering the members would change the meaning here without notice if both amounts changed
  // places.
  return {!Wypelniona(p18) && !Wypelniona(p19), p18->AsVariant(), p19->AsVariant()};
}

// The income (pDochod) or the loss of a source from its revenue and costs:
// empty when both are empty or the other one is higher; equal amounts give
// 0 to both.
void DochodLubStrata(TKwota2Nieujemna& pPole, TPrzychodIKoszty (*pZrodlo)(TPIT36L&), bool pDochod) {
  TPIT36L* pit = PIT36LWezla(&pPole);
  if (pit == nullptr) return;
  const TPrzychodIKoszty zrodlo = pZrodlo(*pit);
  // Has to come before the comparison, where two empty sides could pass for equal ones and produce
  // a 0 nobody entered.
  if (zrodlo.wszystkiePuste) {
    pPole.SetEmpty(true);
    return;
  }
  // The loss is the same subtraction with the sides exchanged. With a revenue of 500 and costs of
  // 700, the income position is emptied and the loss position gets 200.
  const Variant& wiekszy = pDochod ? zrodlo.przychod : zrodlo.koszty;
  const Variant& mniejszy = pDochod ? zrodlo.koszty : zrodlo.przychod;
  if (VarCompare(mniejszy, wiekszy) <= 0)
    Zapisz(&pPole, VarSub(wiekszy, mniejszy));
  else
    pPole.SetEmpty(true);
}

}  // namespace

void TPIT36L_DochodDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  DochodLubStrata(*this, PrzychodIKosztyDG, true);
}

// Reads the same source as the income, so the two cannot both hold an amount above 0.
void TPIT36L_StrataDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  DochodLubStrata(*this, PrzychodIKosztyDG, false);
}

namespace {

void SprawdzZaliczke(TPoleFormularza* pZaliczka, TPoleFormularza* pPrzychod) {
  // A typed 0 counts as filled and ends the reminder, which is what the message asks for. Without
  // revenue no advance is expected.
  if (!pZaliczka->CheckAllErrors() || Wypelniona(pZaliczka) || !Wypelniona(pPrzychod)) return;
  pZaliczka->AddErr(
      errLow, TUserMsg{"Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.", {}},
      {"należnej zaliczki", "należnej zaliczki"});
}

}  // namespace

void TPIT36L_ZaliczkaDG::InitializeChilds() {
  TKwotaCNieujemna::InitializeChilds();
  // In years without the sub-positions both pointers stay null and the advance has no children to
  // add up.
  if (!ThisYear().ZaliczkaDGZPodpozycjami) return;
  PIT36L_pp1ZaliczkaDG = MakeNode<TPIT36L_pp1ZaliczkaDG>(this, "Suma należnych zaliczek");
  PIT36L_pp2ZaliczkaDG = MakeNode<TPIT36L_pp2ZaliczkaDG>(
      this,
      "Kwota zaliczek, jeśli podatnik obliczał zaliczkę metodą uproszczoną lub korzystał w roku "
      "podatkowym ze zwolnienia (art. 44 ust. 7a ustawy)");
}

void TPIT36L_ZaliczkaDG::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  // Testing the first pointer is enough, because InitializeChilds creates both or neither. Without
  // them the position is not overwritten by a sum.
  if (PIT36L_pp1ZaliczkaDG != nullptr)
    SetAsVariant(EmptyAwareSum({PIT36L_pp1ZaliczkaDG, PIT36L_pp2ZaliczkaDG}));
}

void TPIT36L_ZaliczkaDG::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  // The revenue looked at is the domestic 13a, not the whole of 13, so foreign revenue alone does
  // not ask for an advance.
  if (TPIT36L* pit = PIT36LWezla(this))
    SprawdzZaliczke(this, pit->PIT36L_PrzychDG->PIT36L_ppPrzychDG);
}

void TPIT36L_ZaliczkaDSPR::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  // Here too the amount taken from the annex is tested, not the full revenue of the special
  // branches.
  if (TPIT36L* pit = PIT36LWezla(this))
    SprawdzZaliczke(this, pit->PIT36L_PrzychDSPR->PIT36L_ppPrzychDSPR);
}

// ---------------------------------------------------------------------------
// Special branches of agricultural production

void TPIT36L_KwotaPITDS::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // One PIT/DS supplies both amounts: the first in the list, with no adding up over the others.
  TFormularz* pitds = Pierwszy(pit->PIT36L_VaxoDS);
  if (pitds == nullptr) {
    SetEmpty(true);
    return;
  }
  Zapisz(this, WartoscPolaKlasy(pitds, Przychod() ? "TPITDS_LacznyPrzych" : "TPITDS_LaczneKoszty"));
}

// Tells a missing annex from one that is attached but lacks the amounts, and words the second case
// separately for revenue and for costs.
TOwned<TError> TPIT36L_KwotaPITDS::ValueNotEqualMessage() {
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return nullptr;
  if (pit->PIT36L_VaxoDS->CountEnabled() == 0)
    return BladZrodla(
        "Nie załączono załącznika(-ów) PIT/DS. Do poz. %s zostanie przeniesiona kwota z "
        "załącznika(-ów) PIT/DS - proszę załączyć PIT/DS i wypełnić na nim odpowiednie pozycje.",
        NumerPola());
  return BladZrodla(Przychod()
                        ? "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                          "PIT/DS. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/DS."
                        : "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                          "załącznika(-ów) PIT/DS. Proszę wypełnić odpowiednie pozycje w "
                          "załączniku(-ach) PIT/DS.",
                    NumerPola());
}

void TPIT36L_PrzychDSPR::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppPrzychDSPR = MakeNode<TPIT36L_ppPrzychDSPR>(
      this, "Przychód z działów specjalnych produkcji rolnej wykazany w informacji PIT/DS");
  PIT36L_ppPrzychDSPRUtrataPrawIDoliczen = MakeNode<TPIT36L_ppPrzychDSPRUtrataPrawIDoliczen>(
      this,
      "Kwoty zwiększające przychód z tytułu utraty przez podatnika prawa do ulg inwestycyjnych, "
      "w związku z art. 7 ust. 19 i 20 ustawy z dnia 9 listopada 2000 r. (Dz. U. Nr 104, poz. "
      "1104, z późn. zm.) - jeśli tej kwoty nie wykazano w przychodzie w załączniku PIT/DS - i "
      "doliczenia do dochodu z tytułów wymienionych w art. 45 ust. 3a ustawy (tj. otrzymania "
      "zwrotu uprzednio odliczonych od dochodu kwot), w wysokości uprzednio odliczonej od "
      "źródła przychodów");
}

void TPIT36L_PrzychDSPR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // An amount typed for lost investment reliefs therefore raises the revenue even when no PIT/DS
  // is attached.
  Zapisz(this, EmptyAwareSum({PIT36L_ppPrzychDSPR, PIT36L_ppPrzychDSPRUtrataPrawIDoliczen}));
}

void TPIT36L_DochodDSPR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Shares the rules of the business income, but its source function has no PIT/Z variant.
  DochodLubStrata(*this, PrzychodIKosztyDSPR, true);
}

void TPIT36L_StrataDSPR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  DochodLubStrata(*this, PrzychodIKosztyDSPR, false);
}

// ---------------------------------------------------------------------------
// Deductions from income

void TPIT36L_OdliczenieDoDochodu::OgraniczDoDochodu(bool pRaport) {
  // Serves two passes: with pRaport false it writes the cut amount, with true it only tells about
  // the cut. Both work from the same sum and the same limit, so the message cannot drift away from
  // the calculation.
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  const TOgraniczenie ograniczenie = Ograniczenie(*pit);
  bool wypelniona = false;
  Currency kwota = 0;
  for (TPoleFormularza* pole : ograniczenie.Kwoty) {
    // One filled amount is enough for the deduction to count as given, and a typed 0 is filled.
    wypelniona = wypelniona || Wypelniona(pole);
    kwota = AmountAdd(kwota, Wartosc(pole));
  }
  if (!wypelniona) {
    // The reporting pass must leave the value alone, so the position is emptied only while
    // calculating.
    if (!pRaport) SetEmpty(true);
    return;
  }
  const Currency limit = Limit(*pit, ograniczenie);
  // With typed losses of 7,000 and 6,000 and a limit of 10,000, the calculation stores 10,000 and
  // the check reports the uncut 13,000. A sum equal to the limit gives no message.
  if (!pRaport)
    KwotaDoLimitu(*this, kwota, limit);
  else if (kwota > limit)
    ograniczenie.Adresat->AddInfo(TUserMsg{ograniczenie.Komunikat, {}},
                                  {TFormatArg::Amount(kwota)});
}

// Starts from the income of both sources together and takes off the deductions that go first. An
// income of 10,000 with 4,000 already exempt leaves 6,000. It reads those positions after their
// own cut, not the amounts typed for them.
Currency TPIT36L_OdliczenieDoDochodu::Limit(TPIT36L& pPit, const TOgraniczenie& pOgraniczenie) {
  Currency limit = Dochod(pPit);
  for (TPoleFormularza* poprzednie : pOgraniczenie.Poprzednie)
    limit = AmountSub(limit, Wartosc(poprzednie));
  return limit;
}

void TPIT36L_OdliczenieDoDochodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  OgraniczDoDochodu(false);
}

void TPIT36L_OdliczenieDoDochodu::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // The message is added in the check pass because messages from the calculation pass are not
  // kept.
  OgraniczDoDochodu(true);
}

void TPIT36L_DochZwolOdPodArt21Ust1Pkt63b::InitializeChilds() {
  TPIT36L_OdliczenieDoDochodu::InitializeChilds();
  PIT36L_ppDochZwolOdPodArt21Ust1Pkt63b = MakeNode<TPIT36L_ppDochZwolOdPodArt21Ust1Pkt63b>(
      this, "Dochód zwolniony od podatku - na podstawie art. 21 ust. 1 pkt 63b ustawy");
}

auto TPIT36L_DochZwolOdPodArt21Ust1Pkt63b::Ograniczenie(TPIT36L& /*pPit*/) -> TOgraniczenie {
  // First in the order of deductions: it names no earlier ones, so its limit is the whole income.
  return {.Kwoty = {PIT36L_ppDochZwolOdPodArt21Ust1Pkt63b},
          .Adresat = PIT36L_ppDochZwolOdPodArt21Ust1Pkt63b,
          .Komunikat =
              "Kwotę dochodu zwolnionego od podatku na podstawie art. 21 ust. 1 pkt 63b "
              "ustawy (tj. kwotę %n zł) skorygowano do wysokości dochodu."};
}

void TPIT36L_StratyZLatUbieglych_zrodla::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !CheckAllErrors()) return;
  // One half of a pair: this check finds an amount of losses without their sources, and the check
  // of the loss position finds sources without an amount.
  if (Empty() && Wypelniona(pit->PIT36L_StratyZLatUbieglych))
    AddErr(errLow,
           TUserMsg{"Wpisano kwotę strat z lat ubiegłych, ale nie wymieniono ich źródeł.", {}});
}

void TPIT36L_ppStratyZLatUbieglychDG::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // Compares the loss with the income of its own source. The cut in the parent position works on
  // both sources together and would not notice a loss set against the other source's income.
  SprawdzStrateDoDochodu(
      *this, &PIT36LDochodDGDoOdliczeniaStraty,
      "W poz. %s należy zmniejszyć odliczaną kwotę straty z lat ubiegłych (z pozarolniczej "
      "działalności gospodarczej) do wysokości dochodu z pozarolniczej działalności "
      "gospodarczej, czyli do kwoty %m.");
}

void TPIT36L_ppStratyZLatUbieglychDSPR::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // With a business income of 5,000 and 3,000 from the special branches, a branch loss of 4,000
  // fits the joint 8,000, yet this check asks to bring it down to 3,000.
  SprawdzStrateDoDochodu(
      *this, &DochodDSPR,
      "W poz. %s należy zmniejszyć odliczaną kwotę straty z lat ubiegłych (z działów "
      "specjalnych produkcji rolnej) do wysokości dochodu z działów specjalnych produkcji "
      "rolnej, czyli do kwoty %m.");
}

void TPIT36L_StratyZLatUbieglych::InitializeChilds() {
  TPIT36L_OdliczenieDoDochodu::InitializeChilds();
  PIT36L_ppStratyZLatUbieglychDG = MakeNode<TPIT36L_ppStratyZLatUbieglychDG>(
      this, "Straty z lat ubiegłych z pozarolniczej działalności gospodarczej");
  PIT36L_ppStratyZLatUbieglychDSPR = MakeNode<TPIT36L_ppStratyZLatUbieglychDSPR>(
      this, "Straty z lat ubiegłych z działów specjalnych produkcji rolnej");
}

auto TPIT36L_StratyZLatUbieglych::Ograniczenie(TPIT36L& pPit) -> TOgraniczenie {
  // The losses of both sources are cut as one sum, so the message goes to this position and not to
  // either of the typed fields. The cut is not divided between them.
  return {.Kwoty = {PIT36L_ppStratyZLatUbieglychDG, PIT36L_ppStratyZLatUbieglychDSPR},
          .Poprzednie = {pPit.PIT36L_DochZwolOdPodArt21Ust1Pkt63b},
          .Adresat = this,
          .Komunikat =
              "Kwotę strat z lat ubiegłych (tj. kwotę %n zł) skorygowano do wysokości "
              "dochodu pomniejszonego o dochód zwolniony od podatku na podstawie art. 21 "
              "ust. 1 pkt 63b ustawy."};
}

void TPIT36L_StratyZLatUbieglych::DoCheckErrors() {
  TPIT36L_OdliczenieDoDochodu::DoCheckErrors();
  InformacjaOOdliczaniuStraty(this);
  TPIT36L* pit = PIT36LWezla(this);
  // The notes above are given in any check; the reminder about the sources waits for the full one.
  if (pit == nullptr || !CheckAllErrors()) return;
  if (!Wypelniona(this) && !pit->PIT36L_StratyZLatUbieglych_zrodla->Empty())
    AddErr(errLow, TUserMsg{"Nie wpisano kwoty strat z lat ubiegłych lub niepotrzebnie "
                            "wymieniono źródła powstania strat.",
                            {}});
}

void TPIT36L_StrataNieodliczPrzezZmarlPrzeds::InitializeChilds() {
  TPIT36L_OdliczenieDoDochodu::InitializeChilds();
  PIT36L_ppStrataNieodliczPrzezZmarlPrzeds = MakeNode<TPIT36L_ppStrataNieodliczPrzezZmarlPrzeds>(
      this, "Strata nieodliczona przez zmarłego przedsiębiorcę");
}

auto TPIT36L_StrataNieodliczPrzezZmarlPrzeds::Ograniczenie(TPIT36L& pPit) -> TOgraniczenie {
  // Third in the order, after the exempt income and the taxpayer's own losses, so it can use only
  // what those two leave. Its single typed field receives the message.
  return {.Kwoty = {PIT36L_ppStrataNieodliczPrzezZmarlPrzeds},
          .Poprzednie = {pPit.PIT36L_DochZwolOdPodArt21Ust1Pkt63b, pPit.PIT36L_StratyZLatUbieglych},
          .Adresat = PIT36L_ppStrataNieodliczPrzezZmarlPrzeds,
          .Komunikat =
              "Kwotę strat nieodliczoną przez zmarłego przedsiębiorcę (tj. kwotę %n zł) "
              "skorygowano do wysokości dochodu pomniejszonego o dochód zwolniony od "
              "podatku na podstawie art. 21 ust. 1 pkt 63b ustawy i straty z lat "
              "ubiegłych."};
}

namespace {

// The income of both sources less the deductions given (an optional
// amount); a deduction the year does not have is skipped.
Variant DochodPomniejszony(TPIT36L& pPit, std::initializer_list<TPoleFormularza*> pOdliczenia) {
  // Works on Variant values, not on Currency, so the result can still be told apart as empty when
  // it is written straight to a position.
  Variant wynik = VarAdd(pPit.PIT36L_DochodDG->AsVariant(), pPit.PIT36L_DochodDSPR->AsVariant());
  for (TPoleFormularza* odliczenie : pOdliczenia)
    if (odliczenie != nullptr) wynik = VarSub(wynik, odliczenie->AsVariant());
  return wynik;
}

}  // namespace

void TPIT36L_SkladkiZUS::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_pp1SkladkiZUS =
      MakeNode<TPIT36L_pp1SkladkiZUS>(this, "Składki na ubezpieczenia społeczne");
}

void TPIT36L_SkladkiZUS::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // The limit is passed as a function, so the earlier deductions are read only when contributions
  // were typed. The list has to name every deduction that goes before this one.
  WpisanaDoLimitu(*this, PIT36L_pp1SkladkiZUS, [pit] {
    return VarToAmount(DochodPomniejszony(
        *pit, {pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b, pit->PIT36L_StratyZLatUbieglych,
               pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds}));
  });
}

void TPIT36L_ppZagraniczneSkladkiZUS::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !Wypelniona(this)) return;
  // The cut of 28 is told here: messages of the calculation pass are not
  // kept.
  TPoleFormularza* p27 = pit->PIT36L_SkladkiZUS;
  // Compares with 27 after its cut, while the error below compares with the contributions typed.
  // With 5,000 typed, 27 cut to 3,000 and foreign contributions of 4,000, only this note appears.
  // With foreign ones of 6,000 the full check adds the error, saying they are 1,000 too high.
  if (Wartosc(p27) < Wartosc(this))
    AddInfo(TUserMsg{"Kwotę zagranicznych składek na ubezpieczenia społeczne (tj. kwotę %m) "
                     "skorygowano do wysokości kwoty z poz. %s.",
                     {}},
            {TFormatArg::Amount(Wartosc(this)), p27->NumerPola()});
  if (!CheckAllErrors()) return;
  TPoleFormularza* skladki = pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS;
  if (Wartosc(skladki) < Wartosc(this))
    AddErr(errHigh,
           TUserMsg{"Kwota zagranicznych składek na ubezpieczenia społeczne z poz. %s przekracza "
                    "kwotę z poz. %s o %m.",
                    {}},
           {NumerPola(), skladki->NumerPola(),
            TFormatArg::Amount(AmountSub(Wartosc(this), Wartosc(skladki)))});
}

void TPIT36L_ZagraniczneSkladkiZUS::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppZagraniczneSkladkiZUS = MakeNode<TPIT36L_ppZagraniczneSkladkiZUS>(
      this, "w tym zagraniczne, o których mowa w art. 26 ust. 1 pkt 2a ustawy");
}

void TPIT36L_ZagraniczneSkladkiZUS::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // The foreign contributions are a part of 27, so their limit is what was left of 27 and not the
  // income. For the same reason 28 is missing from the later lists: taking it off would deduct it
  // twice.
  WpisanaDoLimitu(*this, PIT36L_ppZagraniczneSkladkiZUS,
                  [pit] { return Wartosc(pit->PIT36L_SkladkiZUS); });
}

void TPIT36L_InneOdliczenNiewymPowyzej::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppInneOdliczenNiewymPowyzej = MakeNode<TPIT36L_ppInneOdliczenNiewymPowyzej>(
      this, "Inne odliczenia, niewymienione w pozycjach powyższych");
}

void TPIT36L_InneOdliczenNiewymPowyzej::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // The last of the deductions, so its limit takes off all the earlier ones, the IKZE payments
  // included.
  WpisanaDoLimitu(*this, PIT36L_ppInneOdliczenNiewymPowyzej, [pit] {
    return VarToAmount(DochodPomniejszony(
        *pit, {pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b, pit->PIT36L_StratyZLatUbieglych,
               pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds, pit->PIT36L_SkladkiZUS,
               pit->PIT36L_WplatyNaKontoIKZE}));
  });
}

void TPIT36L_DochodPoOdliczeniach::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // Each deduction was already cut to what the ones before it left. An income of 10,000 with 4,000
  // exempt, losses of 3,000 and contributions of 2,000 comes out at 1,000. A deduction missing
  // from this list would be limited and shown but would not lower the tax base.
  Zapisz(this, DochodPomniejszony(
                   *pit, {pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b, pit->PIT36L_StratyZLatUbieglych,
                          pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds, pit->PIT36L_SkladkiZUS,
                          pit->PIT36L_WplatyNaKontoIKZE, pit->PIT36L_InneOdliczenNiewymPowyzej}));
}

// ---------------------------------------------------------------------------
// Lost reliefs and the income to be taxed

void TPIT36L_OdliczeniaDoKtorychUtraconoPrawo::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG =
      MakeNode<TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG>(
          this,
          "Utrata prawa do odliczeń z pozarolniczej działalności gospodarczej albo utrata prawa "
          "do zwolnienia na podst. przepisów wykonawcz. do ustawy o SSE lub art. 21 ust. 5b-5c "
          "ustawy");
  PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR =
      MakeNode<TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR>(
          this, "Utrata prawa do odliczeń z działów specjalnych produkcji rolnej");
}

void TPIT36L_OdliczeniaDoKtorychUtraconoPrawo::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // This is the full lost relief of both sources, before any of it is set against a loss.
  Zapisz(this, EmptyAwareSum({PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG,
                              PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR}));
}

void TPIT36L_KwotaUtraconejUlgi::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The owner has to supply both the relief and the loss; until then the position is left
  // untouched.
  if (Zrodlo.Ulga == nullptr || Zrodlo.Strata == nullptr) return;
  const bool ulga = Wypelniona(Zrodlo.Ulga);
  const Currency u = Wartosc(Zrodlo.Ulga);
  const Currency s = Wartosc(Zrodlo.Strata);
  // Splits a lost relief between the loss of its source and the tax base. With a relief of 500 and
  // a loss of 800, the reduction is 500, the loss left 300 and the increase 0. With a relief of
  // 1,000 and the same loss, they are 800, empty and 200.
  switch (Rodzaj) {
    // The part of the relief that the loss absorbs: the smaller of the two, and empty without a
    // relief or a loss.
    case TRodzaj::Zmniejszenie:
      if (!ulga || s <= 0)
        SetEmpty(true);
      else
        SetValue(u < s ? u : s);
      return;
    // This kind alone reads Zmniejszenie, so that pointer must lead to the reduction of the same
    // source. A loss used up completely gives an empty position, not a 0.
    case TRodzaj::StrataPo:
      if (ulga && s > 0 && Wartosc(Zmniejszenie) < s)
        Zapisz(this, VarSub(Zrodlo.Strata->AsVariant(), Zmniejszenie->AsVariant()));
      else
        SetEmpty(true);
      return;
    // Without a loss the whole relief raises the base. A relief that the loss covers fully gives
    // 0, which shows that it was considered, while no relief at all gives empty.
    case TRodzaj::Zwiekszenie:
      // The part of the lost relief above the loss raises the tax base.
      if (!ulga)
        SetEmpty(true);
      else if (s <= 0)
        SetValue(u);
      else
        SetValue(u < s ? 0 : AmountSub(u, s));
      return;
  }
}

void TPIT36L_ZwiekszeniePodstOpodatkowania::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ZwiekszeniePodstOpodatkowaniaDG = MakeNode<TPIT36L_ZwiekszeniePodstOpodatkowaniaDG>(
      this,
      "Kwoty wpływające na zwiększenie podstawy opodatkowania z pozarolniczej dział. "
      "gospodarczej");
  PIT36L_ZwiekszeniePodstOpodatkowaniaDSPR = MakeNode<TPIT36L_ZwiekszeniePodstOpodatkowaniaDSPR>(
      this, "Kwoty wpływające na zwiększenie podstawy opodatkowania z działów spec. prod. rolnej");
  // One class computes three different amounts, so the kind has to be set on both children before
  // they are calculated.
  PIT36L_ZwiekszeniePodstOpodatkowaniaDG->Rodzaj = TPIT36L_KwotaUtraconejUlgi::TRodzaj::Zwiekszenie;
  PIT36L_ZwiekszeniePodstOpodatkowaniaDSPR->Rodzaj =
      TPIT36L_KwotaUtraconejUlgi::TRodzaj::Zwiekszenie;
}

void TPIT36L_ZwiekszeniePodstOpodatkowania::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The two sources are settled separately before this sum, so a loss of one does not absorb the
  // lost relief of the other.
  Zapisz(this, EmptyAwareSum({PIT36L_ZwiekszeniePodstOpodatkowaniaDG,
                              PIT36L_ZwiekszeniePodstOpodatkowaniaDSPR}));
}

void TPIT36L_DochodDoOpodatkowania::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // The increase is added last, so the limits of the deductions above do not count it as income.
  // With 1,000 left after deductions, 400 of research costs and an increase of 200, the result is
  // 800.
  Zapisz(this, VarAdd(VarSub(pit->PIT36L_DochodPoOdliczeniach->AsVariant(),
                             pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk->AsVariant()),
                      pit->PIT36L_ZwiekszeniePodstOpodatkowania->AsVariant()));
}

}  // namespace calc
