/*
 * Calculates and checks the PIT/Z annex, which hangs under a scale return (TPITSkala) or a
 * flat-rate one (TPIT36L). The InitializeChilds methods of the two sections create the positions
 * and then link them by pointers; sums, copies and differences work through those links, so the
 * wiring must be complete before a calculation. Amounts flow from the person's PIT/B into the
 * transferred positions and on to the totals. On the way the positions ask TPITZ which return this
 * is, which boxes are ticked and which PIT/B to read.
 */
#include "calc/forms/pitz/pitz.h"

#include <string>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitb/pitb.h"

namespace calc {
namespace {

// Filled means that the variant is assigned, not that the amount differs from zero. The checks for
// missing entries depend on this, as their messages tell the user to enter 0,00 where there was
// nothing.
bool MaWartosc(TPoleFormularza* pPole) { return !pPole->AsVariant().IsUnassigned(); }

// These captions are shared by matching positions of parts B and C, so a change of text here shows
// in several places. The art. 27 pair goes with a scale return.
const char* const kPrzychodyArt27 =
    "Przychody uzyskane z zagranicy, o których mowa w art. 27 ust. 9 i 9a ustawy (wykazane "
    "także w informacji PIT/ZG)";
const char* const kKosztyArt27 =
    "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów, o którym "
    "mowa w art. 27 ust. 9 i 9a ustawy (wykazanych także w informacji PIT/ZG)";
// Used in part C alone, when no scale return is found above the annex; part B leaves its foreign
// captions blank in that case.
const char* const kPrzychodyArt30c =
    "Przychody uzyskane z zagranicy, o których mowa w art. 30c ust. 4 i 5 ustawy (wykazane "
    "także w informacji PIT/ZG)";
const char* const kKosztyArt30c =
    "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów, o którym "
    "mowa w art. 30c ust. 4 i 5 ustawy (wykazanych także w informacji PIT/ZG)";
const char* const kPrzychodyKraj = "Przychody uzyskane na terytorium RP";
const char* const kKosztyKraj =
    "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów uzyskanych "
    "na terytorium RP";

// Finds the additional information of the person this annex belongs to, chosen by GetKogoForm.
// Without a scale return the result is null, which RokZwolnienia and PiecLat read as an unticked
// box.
TDodatkoweInformacjePodatnika* InformacjeOsoby(const TPITZ* pPITZ) {
  TPITSkala* pit = pPITZ->Zeznanie();
  if (pit == nullptr) return nullptr;
  return pit->DodatkoweInformacje->DodatkoweInformacjeOsoby(pPITZ->GetKogoForm());
}

// The first filled position, in the order given.
TPoleFormularza* PierwszaWypelniona(const std::vector<TPoleFormularza*>& pPozycje) {
  // The order of the list decides which position receives a placement error, since the error is
  // attached to the one returned here.
  for (TPoleFormularza* pole : pPozycje)
    if (MaWartosc(pole)) return pole;
  return nullptr;
}

// The year of the exemption lies in the five years before the tax year.
bool RokWPieciuLatach(std::int32_t pRok) {
  // Both ends are included and the tax year itself is not: for tax year 2023 the years 2018 to
  // 2022 pass, while 2017 and 2023 fail.
  const std::int32_t rok = RokPodatkowy();
  return pRok >= rok - 5 && pRok <= rok - 1;
}

}  // namespace

// Accepts a null node and may return null, so each caller tests the result before using the annex.
TPITZ* PITZWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPITZ>() : nullptr;
}

// ---------------------------------------------------------------------------
// Kinds of positions

void TPITZ_Suma::DoCalculate() {
  // As in the other DoCalculate methods here, the base calculation goes first, so that the value
  // set afterwards is the one that stays.
  TKwota2Nieujemna::DoCalculate();
  SetAsVariant(EmptyAwareSum({Skladnik1, Skladnik2}));
}

void TPITZ_Kopia::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Copying the variant instead of the amount carries an unassigned source over as unassigned, not
  // as 0,00.
  SetAsVariant(Zrodlo->AsVariant());
}

// One class serves as both the income and the loss position of the same revenue and costs, and the
// flag Dochod picks the side. Revenue 100 and costs 60 give an income of 40 and an empty loss; 60
// and 100 give an empty income and a loss of 40. Equal amounts give 0 in both, because both
// comparisons include equality.
void TPITZ_WynikDzialalnosci::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!MaWartosc(Przychod) && !MaWartosc(Koszty)) {
    SetEmpty(true);
    return;
  }
  const Currency przychod = FieldAmount(Przychod);
  const Currency koszty = FieldAmount(Koszty);
  if (Dochod) {
    if (koszty <= przychod)
      SetValue(AmountSub(przychod, koszty));
    else
      SetEmpty(true);
  } else {
    if (przychod <= koszty)
      SetValue(AmountSub(koszty, przychod));
    else
      SetEmpty(true);
  }
}

// Runs two checks on the amounts the user splits by hand, and just when the exemption-year box is
// ticked. The first compares the two parts with the total: 100 against 70 and 20 is an error,
// since the parts make 90. The second looks for a missing half of a revenue and costs pair.
void TPITZ_KwotaUzytkownika::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITZ* pitz = PITZWezla(this);
  if (!CheckAllErrors() || pitz == nullptr || !pitz->RokZwolnienia()) return;
  // The business totals must split into the two parts.
  if (Calosc != nullptr && pitz->Zeznanie() != nullptr &&
      FieldAmount(Calosc) != AmountAdd(FieldAmount(this), FieldAmount(DrugaCzesc)))
    AddErr(errMid,
           TUserMsg{"Suma kwot z poz. %s i %s nie jest równa kwocie z poz. %s - popraw "
                    "wprowadzone dane.",
                    {}},
           {NumerPola(), DrugaCzesc->NumerPola(), Calosc->NumerPola()});
  // This check fires on the empty position while its partner is filled; two empty positions raise
  // nothing. Przychod describes the position that is empty, so an empty revenue position gets the
  // text about costs standing alone.
  if (!pitz->PrzypadekPIT36() || MaWartosc(this) || !MaWartosc(Para)) return;
  AddErr(errLow,
         TUserMsg{Przychod ? "Podano koszty uzyskania przychodu, a nie podano kwoty przychodu. "
                             "Jeśli przychodu nie było, wpisz 0,00."
                           : "Podano przychód, a nie podano kwoty kosztów uzyskania przychodu. "
                             "Jeśli kosztów uzyskania przychodu nie było, wpisz 0,00.",
                  {}});
}

// Tells whether the position currently takes its amount from PIT/B. DoCalculate asks this for
// income and loss in part B, and ValueNotEqualMessage asks it before using its own texts.
bool TPITZ_ZPITB::PrzenoszonaZPITB() {
  TPITZ* pitz = PITZWezla(this);
  if (pitz == nullptr) return false;
  if (CzescC)
    return (pitz->Zeznanie() != nullptr || pitz->ZeznanieLiniowe() != nullptr) &&
           pitz->CzescCDotyczy();
  // A PIT-36S found in the set of forms switches the transfer to part B off, even when this annex
  // hangs under a different return.
  return pitz->PrzypadekPIT36() && !pitz->ZestawZawieraPIT36S() && pitz->RokZwolnienia();
}

// The position ends up copied from PIT/B, emptied, or left as the base calculation had it. An
// early return is therefore not the same as an empty position, which matters for revenue and costs
// without a PIT/B.
void TPITZ_ZPITB::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITZ* pitz = PITZWezla(this);
  if (pitz == nullptr) return;
  TPITB* pitb = pitz->PITBOsoby();
  // Separates revenue and costs from income and loss, because the two groups follow different
  // rules when there is no PIT/B.
  const bool sumy = Rodzaj == TRodzajKwotyPITB::Przychod || Rodzaj == TRodzajKwotyPITB::Koszty;
  if (CzescC) {
    if (pitz->Zeznanie() == nullptr && pitz->ZeznanieLiniowe() == nullptr) return;
    // Emptying the position when part C does not apply keeps an amount from an earlier tick of the
    // box from lingering.
    if (!pitz->CzescCDotyczy()) {
      SetEmpty(true);
    } else if (pitb != nullptr) {
      SetAsVariant(PoleZPITB(pitb)->AsVariant());
    } else if (!sumy && ThisYear().KwotyCzesciCPITZBezPITBPuste) {
      // Reached when part C applies but there is no PIT/B. Income and loss are emptied in tax
      // years that set this flag, while revenue and costs keep their value whatever the flag says.
      SetEmpty(true);
    }
    return;
  }
  if (!pitz->PrzypadekPIT36()) return;
  if (sumy) {
    // With a PIT-36S in the set revenue and costs stay as they are, whereas income and loss are
    // emptied further down, since PrzenoszonaZPITB is false then.
    if (pitz->ZestawZawieraPIT36S()) return;
    if (!pitz->RokZwolnienia())
      SetEmpty(true);
    else if (pitb != nullptr)
      SetAsVariant(PoleZPITB(pitb)->AsVariant());
    // In an exemption year without a PIT/B control gets here with revenue and costs unchanged.
    return;
  }
  // Income and loss are emptied first: only the situation copies them.
  if (PrzenoszonaZPITB() && pitb != nullptr)
    SetAsVariant(PoleZPITB(pitb)->AsVariant());
  else
    SetEmpty(true);
}

// Replaces the standard mismatch message with one that sends the user to PIT/B, for positions
// whose amount is transferred from there. In other cases the base class supplies the message.
TOwned<TError> TPITZ_ZPITB::ValueNotEqualMessage() {
  TPITZ* pitz = PITZWezla(this);
  if (pitz == nullptr || !PrzenoszonaZPITB()) return TKwota2Nieujemna::ValueNotEqualMessage();
  const TFormatArg argumenty[] = {TFormatArg(NumerPola())};
  // The two parts ask differently: part C whether the list has an entry, enabled or not, part B
  // whether PITBOsoby finds one. On a flat-rate return with one disabled annex, part C thus asks
  // the user to fill in the PIT/B and not to attach it.
  const bool brak = CzescC ? !pitz->ListaPITBNiepusta() : pitz->PITBOsoby() == nullptr;
  const char* tekst = nullptr;
  if (brak) {
    tekst =
        "Nie załączono załącznika(-ów) PIT/B. Do poz. %s zostanie przeniesiona kwota z "
        "załącznika(-ów) PIT/B - proszę załączyć PIT/B i wypełnić na nim odpowiednie pozycje.";
  } else {
    // A kind without a case would leave tekst null, so a new value of the enum needs its own text
    // here.
    switch (Rodzaj) {
      case TRodzajKwotyPITB::Przychod:
        tekst =
            "Do poz. %s zostanie przeniesiona kwota przychodów z załącznika(-ów) PIT/B. Proszę "
            "wypełnić załącznik PIT/B.";
        break;
      case TRodzajKwotyPITB::Koszty:
        tekst =
            "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodów z "
            "załącznika(-ów) PIT/B. Proszę wypełnić załącznik PIT/B.";
        break;
      case TRodzajKwotyPITB::Dochod:
        tekst =
            "Do poz. %s zostanie przeniesiona kwota dochodu z załącznika(-ów) PIT/B. Proszę "
            "wypełnić załącznik PIT/B.";
        break;
      case TRodzajKwotyPITB::Strata:
        tekst =
            "Do poz. %s zostanie przeniesiona kwota straty z załącznika(-ów) PIT/B. Proszę "
            "wypełnić załącznik PIT/B.";
        break;
    }
  }
  // Each text holds a single %s, filled with this position's number; a text with a second one
  // would need another entry in argumenty.
  return NewObject<TError>(errHigh, TUserMsg{tekst, {}}, TFormatArgs(argumenty));
}

// ---------------------------------------------------------------------------
// Part C

void TPITZ_RokObjetyZwolnieniem::DoCalculate() {
  // Keeps this year equal to the matching year on the return. ShortLock() gives the direction:
  // when it holds, this value is written to the partner, otherwise the partner's value is read.
  // The return and the ticked box select the partner, and with no fitting box nothing is
  // exchanged.
  TPFNumeryczne::DoCalculate();
  TPITZ* pitz = PITZWezla(this);
  TPITSkala* pit = pitz != nullptr ? pitz->Zeznanie() : nullptr;
  if (TPIT36L* pit36l = pitz != nullptr ? pitz->ZeznanieLiniowe() : nullptr) {
    // The flat-rate return's year of the same variant; only a year, never
    // an empty one, passes between them.
    TPFNumeryczne* partner = nullptr;
    // Each box counts just on its own kind of return: the five-year box on an ordinary one, the
    // estate box on a PIT-36LS. A box ticked on the other kind finds no partner.
    if (pitz->PiecLat() && !pitz->ZeznaniePIT36LS())
      partner = pit36l->PIT36L_RokZwolnieniaArt44Ust7a;
    else if (pitz->DoliczenieWSpadku() && pitz->ZeznaniePIT36LS())
      partner = pit36l->PIT36L_RokZwolnieniaArt44Ust7aZmarlPrzeds;
    if (partner != nullptr) {
      if (ShortLock()) {
        // A partner whose CalcLock() holds is not overwritten, and an empty year is not sent, so
        // clearing this position leaves the return's year standing.
        if (!partner->CalcLock() && !Empty()) partner->SetAsVariant(AsVariant());
      } else if (!partner->Empty()) {
        // An empty partner is skipped as well, so a year already entered here survives the
        // reading.
        SetAsVariant(partner->AsVariant());
      }
    }
  } else if (pit != nullptr && pitz->PrzypadekPIT36()) {
    // The return's year of the same case.
    TPFNumeryczne* partner = nullptr;
    // Remembers that the partner is the estate year, whose result flag has to be cleared after
    // writing.
    bool spadek = false;
    if (pitz->PiecLat() && !pitz->ZeznaniePIT36S()) {
      if (TDodatkoweInformacjePodatnika* informacje = InformacjeOsoby(pitz))
        partner = informacje->PIT36_RokZwolnieniaArt44Ust7a;
    } else if (pitz->DoliczenieWSpadku() && pitz->ZeznaniePIT36S()) {
      partner = pit->PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds;
      spadek = true;
    }
    if (partner != nullptr) {
      // Unlike the flat-rate branch, this one passes empty values too, so clearing the source
      // clears the receiver. CalcLock() is tested on the receiving side: on the partner when
      // writing, on this position when reading.
      if (ShortLock()) {
        if (!partner->CalcLock()) {
          partner->SetAsVariant(AsVariant());
          if (spadek) partner->SetIsResultField(false);
        }
      } else if (!CalcLock()) {
        SetAsVariant(partner->AsVariant());
      }
    }
  }
  // Cleared on every path, with or without a partner, so that a year copied above is not left
  // marked as a result.
  SetIsResultField(false);
}

// Checks the year just when part C applies. On a PIT-36 or flat-rate return a year entered outside
// that case is caught by TPITZ::DoCheckErrors, which counts it as a filled position of part C.
void TPITZ_RokObjetyZwolnieniem::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  TPITZ* pitz = PITZWezla(this);
  if (!CheckAllErrors() || pitz == nullptr || !pitz->CzescCDotyczy()) return;
  // The empty case has to leave before the range test, or a missing year could be reported as a
  // wrong one as well.
  if (Empty()) {
    AddErr(errLow, TUserMsg{"Nie podano roku, w którym podatnik korzystał ze zwolnienia na "
                            "podstawie art. 44 ust. 7a ustawy.",
                            {}});
    return;
  }
  if (RokWPieciuLatach(Value())) return;
  // The wording comes from the settings of the tax year, while the range is fixed in
  // RokWPieciuLatach, so the two have to agree.
  AddErr(errLow, TUserMsg{ThisYear().KomunikatPieciuLatArt44Ust7a, {}});
}

// Subtracts and cuts off at zero. Part C has two such positions with the operands swapped, the
// loss from PIT/B and the 20% amount: a loss of 50 and an amount of 200 leave a loss of 0 and 150
// to add to income, while 300 and 200 leave a loss of 100 and 0 to add.
void TPITZ_PoDoliczeniu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Two empty operands must give an empty result; a 0 would count as a filled position of part C
  // and could raise a placement error.
  if (!MaWartosc(Odjemna) && !MaWartosc(Odjemnik)) {
    SetEmpty(true);
    return;
  }
  const Currency roznica = AmountSub(FieldAmount(Odjemna), FieldAmount(Odjemnik));
  SetValue(roznica > 0 ? roznica : 0);
}

// Adds what the loss did not absorb to the income from PIT/B: an income of 1000 and 200 left to
// add give 1200.
void TPITZ_DochDGPoDoliczeniuArt44Ust7f::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The operands are found through the enclosing section, not through linked pointers, so the
  // wiring in InitializeChilds does not mention them. Outside that section the position is left
  // alone.
  auto* czesc = GetContextClass<TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy>();
  if (czesc == nullptr) return;
  SetAsVariant(
      EmptyAwareSum({czesc->PITZ_DochPodlegajacyDolDoDGArt44ust7f, czesc->PITZ_DochodZPITB}));
}

// ---------------------------------------------------------------------------
// Sections

void TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej::InitializeChilds() {
  // Builds part B in steps: the four blocks, the positions inside them, then the links between
  // positions. The links copy the pointers stored before, so a new position has to be created
  // above the line that first refers to it.
  TFormulKogoData::InitializeChilds();
  // True as soon as a scale return is found above, which is a wider test than PrzypadekPIT36(). It
  // is evaluated once, so the foreign captions are fixed when the section is built.
  const bool pit36 = PITSkalaWezla(this) != nullptr;
  auto* b1 = MakeNode<
      TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejWTymObjetejZwolnieniemNaPodstawieArt44Ust7aUstawy>(
      this,
      "Łączny przychód, koszty, dochód lub strata podatnika z działalności gospodarczej, w tym "
      "objętej zwolnieniem na podstawie art. 44 ust. 7a ustawy");
  PITZ_LacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejWTymObjetejZwolnieniemNaPodstawieArt44Ust7aUstawy =
      b1;
  auto* b2 = MakeNode<
      TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNieobjetejZwolnieniemNaPodstawieArt44Ust7aUstawy>(
      this,
      "Przychód, koszty, dochód lub strata podatnika z działalności gospodarczej nieobjętej "
      "zwolnieniem na podstawie art. 44 ust. 7a ustawy");
  PrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNieobjetejZwolnieniemNaPodstawieArt44Ust7aUstawy =
      b2;
  auto* b3 = MakeNode<
      TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7austawy>(
      this,
      "Przychód, koszty, dochód lub strata podatnika z działalności gospodarczej objętej "
      "zwolnieniem na podstawie art. 44 ust. 7a ustawy");
  PrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7austawy =
      b3;
  auto* b4 = MakeNode<
      TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejZWyodrebnieniemDochoduZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7AUstawy>(
      this,
      "Łączny przychód, koszty, dochód lub strata podatnika z działalności gospodarczej, z "
      "wyodrębnieniem dochodu z działalności gospodarczej objętej zwolnieniem na podstawie "
      "art. 44 ust. 7a ustawy");
  LacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejZWyodrebnieniemDochoduZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7AUstawy =
      b4;

  // B.1: the totals of the person's PIT/B.
  PITZ_WszystkiePrzychody = MakeNode<TPITZ_WszystkiePrzychody>(b1, "Przychody");
  PITZ_ppKrajWszystkiePrzychody =
      MakeNode<TPITZ_ppKrajWszystkiePrzychody>(PITZ_WszystkiePrzychody, kPrzychodyKraj);
  PITZ_ppZagrWszystkiePrzychody = MakeNode<TPITZ_ppZagrWszystkiePrzychody>(
      PITZ_WszystkiePrzychody, pit36 ? kPrzychodyArt27 : "");
  PITZ_WszystkieKoszty = MakeNode<TPITZ_WszystkieKoszty>(b1, "Koszty uzyskania przychodów");
  PITZ_ppKrajWszystkieKoszty =
      MakeNode<TPITZ_ppKrajWszystkieKoszty>(PITZ_WszystkieKoszty, kKosztyKraj);
  PITZ_ppZagrWszystkieKoszty =
      MakeNode<TPITZ_ppZagrWszystkieKoszty>(PITZ_WszystkieKoszty, pit36 ? kKosztyArt27 : "");
  PITZ_WszystkieDochody = MakeNode<TPITZ_WszystkieDochody>(b1, "Dochód");
  PITZ_WszystkieStraty = MakeNode<TPITZ_WszystkieStraty>(b1, "Strata");
  // B.2 and B.3: typed by the user.
  PITZ_PrzychodyNiezwolnione = MakeNode<TPITZ_PrzychodyNiezwolnione>(b2, "Przychód");
  PITZ_KosztyNiezwolnione = MakeNode<TPITZ_KosztyNiezwolnione>(b2, "Koszty uzyskania przychodu");
  PITZ_DochodyNiezwolnione = MakeNode<TPITZ_DochodyNiezwolnione>(b2, "Dochód");
  PITZ_StratyNiezwolnione = MakeNode<TPITZ_StratyNiezwolnione>(b2, "Strata");
  PITZ_PrzychodyZwolnione = MakeNode<TPITZ_PrzychodyZwolnione>(b3, "Przychód");
  PITZ_KosztyZwolnione = MakeNode<TPITZ_KosztyZwolnione>(b3, "Koszty uzyskania przychodu");
  PITZ_DochodyZwolnione = MakeNode<TPITZ_DochodyZwolnione>(b3, "Dochód");
  PITZ_StratyZwolnione = MakeNode<TPITZ_StratyZwolnione>(b3, "Strata");
  // B.4: the totals with the exempt income apart.
  PITZ_LacznyPrzych = MakeNode<TPITZ_LacznyPrzych>(b4, "Przychody");
  PITZ_ppKrajLacznyPrzych = MakeNode<TPITZ_ppKrajLacznyPrzych>(PITZ_LacznyPrzych, kPrzychodyKraj);
  PITZ_ppZagrLacznyPrzych =
      MakeNode<TPITZ_ppZagrLacznyPrzych>(PITZ_LacznyPrzych, pit36 ? kPrzychodyArt27 : "");
  PITZ_LaczneKoszty = MakeNode<TPITZ_LaczneKoszty>(b4, "Koszty uzyskania przychodów");
  PITZ_ppKrajLaczneKoszty = MakeNode<TPITZ_ppKrajLaczneKoszty>(PITZ_LaczneKoszty, kKosztyKraj);
  PITZ_ppZagrLaczneKoszty =
      MakeNode<TPITZ_ppZagrLaczneKoszty>(PITZ_LaczneKoszty, pit36 ? kKosztyArt27 : "");
  PITZ_LacznyDochod = MakeNode<TPITZ_LacznyDochod>(b4, "Dochód");
  PITZ_LacznaStrata = MakeNode<TPITZ_LacznaStrata>(b4, "Strata");
  PITZ_LacznyDochodObjetyZwolnieniem =
      MakeNode<TPITZ_LacznyDochodObjetyZwolnieniem>(b4, "Dochód objęty zwolnieniem");

  // Stores a function instead of a position, because the PIT/B is looked up anew at each
  // calculation and there may be none. The lambdas passed in capture nothing, as conversion to a
  // plain function pointer requires.
  const auto zpitb = [](TPITZ_ZPITB* pPole, TPoleFormularza* (*pZrodlo)(TPITB*),
                        TRodzajKwotyPITB pRodzaj) {
    pPole->PoleZPITB = pZrodlo;
    pPole->Rodzaj = pRodzaj;
  };
  zpitb(
      PITZ_ppKrajWszystkiePrzychody,
      [](TPITB* p) -> TPoleFormularza* {
        return p->PITB_LaczneKwoty->PITB_LacznyPrzych->PITB_ppKrajLacznyPrzych;
      },
      TRodzajKwotyPITB::Przychod);
  zpitb(
      PITZ_ppZagrWszystkiePrzychody,
      [](TPITB* p) -> TPoleFormularza* {
        return p->PITB_LaczneKwoty->PITB_LacznyPrzych->PITB_ppZagrLacznyPrzych;
      },
      TRodzajKwotyPITB::Przychod);
  zpitb(
      PITZ_ppKrajWszystkieKoszty,
      [](TPITB* p) -> TPoleFormularza* {
        return p->PITB_LaczneKwoty->PITB_LaczneKoszty->PITB_ppKrajLaczneKoszty;
      },
      TRodzajKwotyPITB::Koszty);
  zpitb(
      PITZ_ppZagrWszystkieKoszty,
      [](TPITB* p) -> TPoleFormularza* {
        return p->PITB_LaczneKwoty->PITB_LaczneKoszty->PITB_ppZagrLaczneKoszty;
      },
      TRodzajKwotyPITB::Koszty);
  zpitb(
      PITZ_WszystkieDochody,
      [](TPITB* p) -> TPoleFormularza* { return p->PITB_LaczneKwoty->PITB_LacznyDochod; },
      TRodzajKwotyPITB::Dochod);
  zpitb(
      PITZ_WszystkieStraty,
      [](TPITB* p) -> TPoleFormularza* { return p->PITB_LaczneKwoty->PITB_LacznaStrata; },
      TRodzajKwotyPITB::Strata);

  // The revenue and cost totals are added up here from their two transferred parts, not copied
  // from PIT/B.
  PITZ_WszystkiePrzychody->Skladnik1 = PITZ_ppKrajWszystkiePrzychody;
  PITZ_WszystkiePrzychody->Skladnik2 = PITZ_ppZagrWszystkiePrzychody;
  PITZ_WszystkieKoszty->Skladnik1 = PITZ_ppKrajWszystkieKoszty;
  PITZ_WszystkieKoszty->Skladnik2 = PITZ_ppZagrWszystkieKoszty;

  // Called twice for each revenue and costs pair, with true for the income and false for the loss,
  // so both results read the same two amounts.
  const auto wynik = [](TPITZ_WynikDzialalnosci* pPole, TPoleFormularza* pPrzychod,
                        TPoleFormularza* pKoszty, bool pDochod) {
    pPole->Przychod = pPrzychod;
    pPole->Koszty = pKoszty;
    pPole->Dochod = pDochod;
  };
  wynik(PITZ_DochodyNiezwolnione, PITZ_PrzychodyNiezwolnione, PITZ_KosztyNiezwolnione, true);
  wynik(PITZ_StratyNiezwolnione, PITZ_PrzychodyNiezwolnione, PITZ_KosztyNiezwolnione, false);
  wynik(PITZ_DochodyZwolnione, PITZ_PrzychodyZwolnione, PITZ_KosztyZwolnione, true);
  wynik(PITZ_StratyZwolnione, PITZ_PrzychodyZwolnione, PITZ_KosztyZwolnione, false);

  // The link goes both ways, which lets the pair check run from whichever of the two positions is
  // empty.
  const auto para = [](TPITZ_KwotaUzytkownika* pPrzychod, TPITZ_KwotaUzytkownika* pKoszty) {
    pPrzychod->Para = pKoszty;
    pPrzychod->Przychod = true;
    pKoszty->Para = pPrzychod;
    pKoszty->Przychod = false;
  };
  para(PITZ_PrzychodyNiezwolnione, PITZ_KosztyNiezwolnione);
  para(PITZ_PrzychodyZwolnione, PITZ_KosztyZwolnione);
  // Just the non-exempt positions are given a total to compare with. Linking the exempt ones too
  // would report the same mismatch twice.
  PITZ_PrzychodyNiezwolnione->Calosc = PITZ_WszystkiePrzychody;
  PITZ_PrzychodyNiezwolnione->DrugaCzesc = PITZ_PrzychodyZwolnione;
  PITZ_KosztyNiezwolnione->Calosc = PITZ_WszystkieKoszty;
  PITZ_KosztyNiezwolnione->DrugaCzesc = PITZ_KosztyZwolnione;

  // B.4 copies the amounts of B.1 instead of reading PIT/B again, so the two blocks follow the
  // same source.
  PITZ_ppKrajLacznyPrzych->Zrodlo = PITZ_ppKrajWszystkiePrzychody;
  PITZ_ppZagrLacznyPrzych->Zrodlo = PITZ_ppZagrWszystkiePrzychody;
  PITZ_ppKrajLaczneKoszty->Zrodlo = PITZ_ppKrajWszystkieKoszty;
  PITZ_ppZagrLaczneKoszty->Zrodlo = PITZ_ppZagrWszystkieKoszty;
  PITZ_LacznyPrzych->Skladnik1 = PITZ_ppKrajLacznyPrzych;
  PITZ_LacznyPrzych->Skladnik2 = PITZ_ppZagrLacznyPrzych;
  PITZ_LaczneKoszty->Skladnik1 = PITZ_ppKrajLaczneKoszty;
  PITZ_LaczneKoszty->Skladnik2 = PITZ_ppZagrLaczneKoszty;
  // The total income is the non-exempt income alone, as the exempt income has a position of its
  // own. The losses of both parts are added and not set off: a non-exempt income of 40 with an
  // exempt loss of 30 gives income 40 and loss 30, not a net 10.
  PITZ_LacznyDochod->Zrodlo = PITZ_DochodyNiezwolnione;
  PITZ_LacznaStrata->Skladnik1 = PITZ_StratyZwolnione;
  PITZ_LacznaStrata->Skladnik2 = PITZ_StratyNiezwolnione;
  PITZ_LacznyDochodObjetyZwolnieniem->Zrodlo = PITZ_DochodyZwolnione;
}

// Lists the positions that decide whether part B counts as filled. The four sums of domestic and
// foreign amounts are left out, as their components answer for them. A new position has to be
// added here too, or the placement checks will not see it.
std::vector<TPoleFormularza*>
TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej::PozycjeWKolejnosci() const {
  return {PITZ_ppKrajWszystkiePrzychody,
          PITZ_ppZagrWszystkiePrzychody,
          PITZ_ppKrajWszystkieKoszty,
          PITZ_ppZagrWszystkieKoszty,
          PITZ_WszystkieDochody,
          PITZ_WszystkieStraty,
          PITZ_PrzychodyNiezwolnione,
          PITZ_KosztyNiezwolnione,
          PITZ_DochodyNiezwolnione,
          PITZ_StratyNiezwolnione,
          PITZ_PrzychodyZwolnione,
          PITZ_KosztyZwolnione,
          PITZ_DochodyZwolnione,
          PITZ_StratyZwolnione,
          PITZ_ppKrajLacznyPrzych,
          PITZ_ppZagrLacznyPrzych,
          PITZ_ppKrajLaczneKoszty,
          PITZ_ppZagrLaczneKoszty,
          PITZ_LacznyDochod,
          PITZ_LacznyDochodObjetyZwolnieniem,
          PITZ_LacznaStrata};
}

// Builds part C: the amounts from PIT/B, the addition under art. 44, and the totals after it. As
// in part B, the positions must exist before the links are made.
void TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  const bool pit36 = PITSkalaWezla(this) != nullptr;
  auto* c1 = MakeNode<TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczej>(
      this, "Przychód, koszty, dochód lub strata podatnika z działalności gospodarczej");
  PrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczej = c1;
  auto* c2 = MakeNode<
      TKwotyZwiekszajaceDochodZmniejszajaceStrateZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy>(
      this,
      "Kwoty zwiększające dochód/zmniejszające stratę z działalności gospodarczej na podstawie "
      "art. 44 ust. 7f i 7l ustawy");
  KwotyZwiekszajaceDochodZmniejszajaceStrateZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy =
      c2;
  auto* c3 = MakeNode<
      TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy>(
      this,
      "Łączny przychód, koszty, dochód lub strata podatnika z działalności gospodarczej na "
      "podstawie art. 44 ust. 7f i 7l ustawy");
  LacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy =
      c3;

  // The art. 30c wording is the fallback when no scale return is found; the flat-rate return
  // itself is not tested for.
  const char* przychody_zagr = pit36 ? kPrzychodyArt27 : kPrzychodyArt30c;
  const char* koszty_zagr = pit36 ? kKosztyArt27 : kKosztyArt30c;
  PITZ_PrzychodZPITB = MakeNode<TPITZ_PrzychodZPITB>(c1, "Przychody");
  PITZ_ppKrajPrzychodZPITB =
      MakeNode<TPITZ_ppKrajPrzychodZPITB>(PITZ_PrzychodZPITB, kPrzychodyKraj);
  PITZ_ppZagrPrzychodZPITB =
      MakeNode<TPITZ_ppZagrPrzychodZPITB>(PITZ_PrzychodZPITB, przychody_zagr);
  PITZ_KosztyZPITB = MakeNode<TPITZ_KosztyZPITB>(c1, "Koszty uzyskania przychodu");
  PITZ_ppKrajKosztyZPITB = MakeNode<TPITZ_ppKrajKosztyZPITB>(PITZ_KosztyZPITB, kKosztyKraj);
  PITZ_ppZagrKosztyZPITB = MakeNode<TPITZ_ppZagrKosztyZPITB>(PITZ_KosztyZPITB, koszty_zagr);
  PITZ_DochodZPITB = MakeNode<TPITZ_DochodZPITB>(c1, "Dochód");
  PITZ_StrataZPITB = MakeNode<TPITZ_StrataZPITB>(c1, "Strata");

  PITZ_RokObjetyZwolnieniem = MakeNode<TPITZ_RokObjetyZwolnieniem>(
      c2, "Rok (w którym podatnik korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)");
  // No link below gives this position a source; it serves as an operand of the two subtractions.
  PITZ_KwotaSplatyKredytuPodatkowego = MakeNode<TPITZ_KwotaSplatyKredytuPodatkowego>(
      c2,
      "20% kwoty dochodu wykazanego w zeznaniu PIT-36 składanym za rok podatkowy objęty "
      "zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy");
  PITZ_StrataDGArt44Ust7f = MakeNode<TPITZ_StrataDGArt44Ust7f>(
      c2,
      "Strata z działalności gospodarczej po doliczeniu na podstawie art. 44 ust. 7f i 7l "
      "ustawy");
  PITZ_DochPodlegajacyDolDoDGArt44ust7f = MakeNode<TPITZ_DochPodlegajacyDolDoDGArt44ust7f>(
      c2,
      "Dochód podlegający doliczeniu do dochodu z działalności gospodarczej na podstawie art. "
      "44 ust. 7f i 7l ustawy");
  PITZ_DochDGPoDoliczeniuArt44Ust7f = MakeNode<TPITZ_DochDGPoDoliczeniuArt44Ust7f>(
      c2,
      "Dochód z działalności gospodarczej po doliczeniu na podstawie art. 44 ust. 7f i 7l "
      "ustawy");

  PITZ_LacznyPrzychArt44Ust7f = MakeNode<TPITZ_LacznyPrzychArt44Ust7f>(c3, "Przychody");
  PITZ_ppKrajLacznyPrzychArt44Ust7f =
      MakeNode<TPITZ_ppKrajLacznyPrzychArt44Ust7f>(PITZ_LacznyPrzychArt44Ust7f, kPrzychodyKraj);
  PITZ_ppZagrLacznyPrzychArt44Ust7f =
      MakeNode<TPITZ_ppZagrLacznyPrzychArt44Ust7f>(PITZ_LacznyPrzychArt44Ust7f, przychody_zagr);
  PITZ_LaczneKosztyArt44Ust7f =
      MakeNode<TPITZ_LaczneKosztyArt44Ust7f>(c3, "Koszty uzyskania przychodu");
  PITZ_ppKrajLaczneKosztyArt44Ust7f =
      MakeNode<TPITZ_ppKrajLaczneKosztyArt44Ust7f>(PITZ_LaczneKosztyArt44Ust7f, kKosztyKraj);
  PITZ_ppZagrLaczneKosztyArt44Ust7f =
      MakeNode<TPITZ_ppZagrLaczneKosztyArt44Ust7f>(PITZ_LaczneKosztyArt44Ust7f, koszty_zagr);
  PITZ_LacznyDochodArt44Ust7f = MakeNode<TPITZ_LacznyDochodArt44Ust7f>(c3, "Dochód");
  PITZ_LacznaStrataArt44Ust7f = MakeNode<TPITZ_LacznaStrataArt44Ust7f>(c3, "Strata");

  // Differs from the helper in part B by setting CzescC, which makes the calculation and the
  // mismatch message follow the part C rules. Without it these positions would depend on the
  // exemption-year box.
  const auto zpitb = [](TPITZ_ZPITB* pPole, TPoleFormularza* (*pZrodlo)(TPITB*),
                        TRodzajKwotyPITB pRodzaj) {
    pPole->PoleZPITB = pZrodlo;
    pPole->Rodzaj = pRodzaj;
    pPole->CzescC = true;
  };
  zpitb(
      PITZ_ppKrajPrzychodZPITB,
      [](TPITB* p) -> TPoleFormularza* {
        return p->PITB_LaczneKwoty->PITB_LacznyPrzych->PITB_ppKrajLacznyPrzych;
      },
      TRodzajKwotyPITB::Przychod);
  zpitb(
      PITZ_ppZagrPrzychodZPITB,
      [](TPITB* p) -> TPoleFormularza* {
        return p->PITB_LaczneKwoty->PITB_LacznyPrzych->PITB_ppZagrLacznyPrzych;
      },
      TRodzajKwotyPITB::Przychod);
  zpitb(
      PITZ_ppKrajKosztyZPITB,
      [](TPITB* p) -> TPoleFormularza* {
        return p->PITB_LaczneKwoty->PITB_LaczneKoszty->PITB_ppKrajLaczneKoszty;
      },
      TRodzajKwotyPITB::Koszty);
  zpitb(
      PITZ_ppZagrKosztyZPITB,
      [](TPITB* p) -> TPoleFormularza* {
        return p->PITB_LaczneKwoty->PITB_LaczneKoszty->PITB_ppZagrLaczneKoszty;
      },
      TRodzajKwotyPITB::Koszty);
  zpitb(
      PITZ_DochodZPITB,
      [](TPITB* p) -> TPoleFormularza* { return p->PITB_LaczneKwoty->PITB_LacznyDochod; },
      TRodzajKwotyPITB::Dochod);
  zpitb(
      PITZ_StrataZPITB,
      [](TPITB* p) -> TPoleFormularza* { return p->PITB_LaczneKwoty->PITB_LacznaStrata; },
      TRodzajKwotyPITB::Strata);

  PITZ_PrzychodZPITB->Skladnik1 = PITZ_ppKrajPrzychodZPITB;
  PITZ_PrzychodZPITB->Skladnik2 = PITZ_ppZagrPrzychodZPITB;
  PITZ_KosztyZPITB->Skladnik1 = PITZ_ppKrajKosztyZPITB;
  PITZ_KosztyZPITB->Skladnik2 = PITZ_ppZagrKosztyZPITB;
  // The same two operands are linked in opposite order, so after the cut at zero at most one of
  // the two results is above zero.
  PITZ_StrataDGArt44Ust7f->Odjemna = PITZ_StrataZPITB;
  PITZ_StrataDGArt44Ust7f->Odjemnik = PITZ_KwotaSplatyKredytuPodatkowego;
  PITZ_DochPodlegajacyDolDoDGArt44ust7f->Odjemna = PITZ_KwotaSplatyKredytuPodatkowego;
  PITZ_DochPodlegajacyDolDoDGArt44ust7f->Odjemnik = PITZ_StrataZPITB;
  // Revenue and costs pass to the final block unchanged, since the addition affects income and
  // loss alone; those two come from the middle block.
  PITZ_ppKrajLacznyPrzychArt44Ust7f->Zrodlo = PITZ_ppKrajPrzychodZPITB;
  PITZ_ppZagrLacznyPrzychArt44Ust7f->Zrodlo = PITZ_ppZagrPrzychodZPITB;
  PITZ_ppKrajLaczneKosztyArt44Ust7f->Zrodlo = PITZ_ppKrajKosztyZPITB;
  PITZ_ppZagrLaczneKosztyArt44Ust7f->Zrodlo = PITZ_ppZagrKosztyZPITB;
  PITZ_LacznyPrzychArt44Ust7f->Skladnik1 = PITZ_ppKrajLacznyPrzychArt44Ust7f;
  PITZ_LacznyPrzychArt44Ust7f->Skladnik2 = PITZ_ppZagrLacznyPrzychArt44Ust7f;
  PITZ_LaczneKosztyArt44Ust7f->Skladnik1 = PITZ_ppKrajLaczneKosztyArt44Ust7f;
  PITZ_LaczneKosztyArt44Ust7f->Skladnik2 = PITZ_ppZagrLaczneKosztyArt44Ust7f;
  PITZ_LacznyDochodArt44Ust7f->Zrodlo = PITZ_DochDGPoDoliczeniuArt44Ust7f;
  PITZ_LacznaStrataArt44Ust7f->Zrodlo = PITZ_StrataDGArt44Ust7f;
}

// Serves the placement checks of both returns. Calculated positions are listed as well, so a value
// in one of them is enough to mark part C as filled.
std::vector<TPoleFormularza*>
TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy::PozycjeWKolejnosci() const {
  return {PITZ_ppKrajPrzychodZPITB,
          PITZ_ppZagrPrzychodZPITB,
          PITZ_ppKrajKosztyZPITB,
          PITZ_ppZagrKosztyZPITB,
          PITZ_DochodZPITB,
          PITZ_StrataZPITB,
          PITZ_RokObjetyZwolnieniem,
          PITZ_KwotaSplatyKredytuPodatkowego,
          PITZ_StrataDGArt44Ust7f,
          PITZ_DochPodlegajacyDolDoDGArt44ust7f,
          PITZ_DochDGPoDoliczeniuArt44Ust7f,
          PITZ_ppKrajLacznyPrzychArt44Ust7f,
          PITZ_ppZagrLacznyPrzychArt44Ust7f,
          PITZ_ppKrajLaczneKosztyArt44Ust7f,
          PITZ_ppZagrLaczneKosztyArt44Ust7f,
          PITZ_LacznyDochodArt44Ust7f,
          PITZ_LacznaStrataArt44Ust7f};
}

// ---------------------------------------------------------------------------
// The annex

void TPITZ::InitializeChilds() {
  // Parts B and C are created whatever the return is; whether they may be filled is settled later,
  // in DoCheckErrors.
  TZalacznikKogoData::InitializeChilds();
  SetCaption("PIT/Z");
  SetVersion("6a");
  DaneIdentyfikacyjneOsobyFizycznej =
      MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  DaneIdentyfikacyjneOsobyFizycznej->NrIdent->SetCaption("Identyfikator podatkowy NIP");
  // The annex identifies the person by NIP, so that number is switched on and PESEL off on the
  // identification block.
  DaneIdentyfikacyjneOsobyFizycznej->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjneOsobyFizycznej->NrIdent->SetPESELEnabled(false);
  Rok = MakeNode<TPITZ_Rok>(this, "Rok");
  PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej =
      MakeNode<TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej>(
          this,
          "Dane dotyczące pozarolniczej działalności gospodarczej, zwanej dalej "
          "\"działalnością gospodarczą\"");
  PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy =
      MakeNode<TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy>(
          this, "Dane dotyczące doliczenia na podstawie art. 44 ust. 7f i 7l ustawy");
}

TPITSkala* TPITZ::Zeznanie() const { return PITSkalaWezla(this); }

// Null unless a flat-rate return is found above. Queries that serve both returns ask this first
// and turn to the scale return afterwards.
TPIT36L* TPITZ::ZeznanieLiniowe() const { return PIT36LWezla(this); }

// The S variant counts just in tax years whose settings include such returns; in other years the
// answer is false whatever STypeFormul() says.
bool TPITZ::ZeznaniePIT36LS() const {
  TPIT36L* pit36l = ZeznanieLiniowe();
  return ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku && pit36l != nullptr && pit36l->STypeFormul();
}

// Narrower than a non-null Zeznanie(), because a scale return need not be a PIT-36.
bool TPITZ::PrzypadekPIT36() const { return PITSkalaJestPIT36(this); }

bool TPITZ::ZeznaniePIT36S() const {
  TPITSkala* pit = Zeznanie();
  return ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku && pit != nullptr && pit->STypeFormul();
}

// Looks past the annex's own return to the whole set of forms, so a PIT-36S beside it changes how
// part B is calculated.
bool TPITZ::ZestawZawieraPIT36S() const {
  if (!ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku) return false;
  TFormNode* zestaw = GetContextKind(TNodeKind::nkZestawFormularzy);
  // With no set above it, the annex can judge its own return alone.
  if (zestaw == nullptr) return ZeznaniePIT36S();
  // A return is recognised directly in the set or one level below; the search goes no deeper.
  for (TFormNode* wezel : zestaw->Childs()) {
    if (auto* pit = dynamic_cast<TPITSkala*>(wezel); pit != nullptr && pit->STypeFormul())
      return true;
    for (TFormNode* dziecko : wezel->Childs())
      if (auto* pit = dynamic_cast<TPITSkala*>(dziecko); pit != nullptr && pit->STypeFormul())
        return true;
  }
  return false;
}

// Reads the box that opens part B. Without a scale return the answer is false, which also turns
// off the checks of the amounts typed there.
bool TPITZ::RokZwolnienia() const {
  TDodatkoweInformacjePodatnika* informacje = InformacjeOsoby(this);
  return informacje != nullptr && informacje->PIT36_InfDodat_RokZwolnienieArt44Ust7a->Value();
}

// The five-year box belongs to the form on a flat-rate return, but to the person's additional
// information on a scale return, so there it can differ from person to person.
bool TPITZ::PiecLat() const {
  if (TPIT36L* pit36l = ZeznanieLiniowe())
    return pit36l->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->Value();
  TDodatkoweInformacjePodatnika* informacje = InformacjeOsoby(this);
  return informacje != nullptr && informacje->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->Value();
}

// The estate box is read from the return itself on both kinds. Its pointer is tested before the
// value, since a return without the box has to give false.
bool TPITZ::DoliczenieWSpadku() const {
  if (!ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku) return false;
  if (TPIT36L* pit36l = ZeznanieLiniowe())
    return pit36l->PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku != nullptr &&
           pit36l->PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku->Value();
  TPITSkala* pit = Zeznanie();
  return pit != nullptr && pit->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku != nullptr &&
         pit->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku->Value();
}

// Picks the box that opens part C: the estate box on an S variant, the five-year box on an
// ordinary return. On a PIT-36LS, for instance, a ticked five-year box changes nothing. A scale
// return other than PIT-36 has no part C.
bool TPITZ::CzescCDotyczy() const {
  if (ZeznanieLiniowe() != nullptr) return ZeznaniePIT36LS() ? DoliczenieWSpadku() : PiecLat();
  if (!PrzypadekPIT36()) return false;
  if (ZeznaniePIT36S()) return DoliczenieWSpadku();
  return PiecLat();
}

// Returns the PIT/B that transferred amounts are read from, which is the first entry even when the
// list holds several. On a scale return the list is that of the annex's person, and whether its
// entries are enabled is not asked.
TPITB* TPITZ::PITBOsoby() const {
  // On the flat-rate return the first annex counts once any is enabled.
  if (TPIT36L* pit36l = ZeznanieLiniowe()) {
    TPIT36L_VaxoB* lista = pit36l->PIT36L_VaxoB;
    return lista->CountEnabled() > 0 ? lista->ItemAs<TPITB>(0) : nullptr;
  }
  TPITSkala* pit = Zeznanie();
  if (pit == nullptr) return nullptr;
  TPIT36_VaxoB* lista = pit->VaxoB->VaxoBOsoby(GetKogoForm());
  return lista->Count() > 0 ? lista->ItemAs<TPITB>(0) : nullptr;
}

// Counts disabled entries too, so on a flat-rate return it can be true while PITBOsoby gives null.
// The mismatch message uses this to tell a missing annex from one still to be filled in.
bool TPITZ::ListaPITBNiepusta() const {
  if (TPIT36L* pit36l = ZeznanieLiniowe()) return pit36l->PIT36L_VaxoB->Count() > 0;
  TPITSkala* pit = Zeznanie();
  return pit != nullptr && pit->VaxoB->VaxoBOsoby(GetKogoForm())->Count() > 0;
}

// A calculated 0,00 in one listed position is enough to make this false.
bool TPITZ::DaneDzialalnosciPuste() {
  return PierwszaWypelniona(
             PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej->PozycjeWKolejnosci()) ==
         nullptr;
}

bool TPITZ::DaneDoliczeniaArt44Ust7fPuste() {
  return PierwszaWypelniona(
             PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy->PozycjeWKolejnosci()) ==
         nullptr;
}

// Checks that parts B and C are filled just where the ticked boxes allow it. The flat-rate return
// follows its own rules and leaves early; a scale return outside PIT-36 gets no placement check.
void TPITZ::DoCheckErrors() {
  TZalacznikKogoData::DoCheckErrors();
  if (TPIT36L* pit36l = ZeznanieLiniowe()) {
    SprawdzUmiejscowienieNaPIT36L(pit36l);
    return;
  }
  TPITSkala* pit = Zeznanie();
  if (pit == nullptr || !PrzypadekPIT36()) return;
  TDodatkoweInformacjePodatnika* informacje = InformacjeOsoby(this);
  const bool pit36s = ZeznaniePIT36S();

  // The error goes to the first filled position, so a misplaced part gives one message and not one
  // for each position. The number in it is that of the box that would permit the part, which
  // differs between PIT-36 and PIT-36S.
  if (TPoleFormularza* c = PierwszaWypelniona(
          PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy->PozycjeWKolejnosci())) {
    if (!pit36s && !PiecLat())
      c->AddErr(errMid,
                TUserMsg{"Część C na PIT/Z wypełniają podatnicy, którzy zaznaczyli na PIT-36 "
                         "kwadrat w poz. %s - popraw wprowadzone dane.",
                         {}},
                {informacje->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->NumerPola()});
    else if (pit36s && !DoliczenieWSpadku())
      c->AddErr(errMid,
                TUserMsg{"Część C na PIT/Z wypełniają podatnicy, którzy zaznaczyli na PIT-36S "
                         "kwadrat w poz. %s - popraw wprowadzone dane.",
                         {}},
                {pit->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku->NumerPola()});
  }
  // Judged independently of part C, so one annex can receive both errors. On an ordinary PIT-36
  // this part depends on the exemption-year box, not on the five-year box.
  if (TPoleFormularza* b = PierwszaWypelniona(
          PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej->PozycjeWKolejnosci())) {
    if (!pit36s && !RokZwolnienia())
      b->AddErr(errMid,
                TUserMsg{"Część B na PIT/Z wypełniają podatnicy, którzy zaznaczyli na PIT-36 "
                         "kwadrat w poz. %s - popraw wprowadzone dane.",
                         {}},
                {informacje->PIT36_InfDodat_RokZwolnienieArt44Ust7a->NumerPola()});
    else if (pit36s && !DoliczenieWSpadku())
      b->AddErr(errMid, TUserMsg{"Części B na PIT/Z nie wypełnia się, jeśli PIT/Z jest "
                                 "załącznikiem do PIT-36S.",
                                 {}});
  }
}

// Applies the placement rules of the flat-rate return. DoCheckErrors calls it with a return it has
// already found, so the pointer is not tested here.
void TPITZ::SprawdzUmiejscowienieNaPIT36L(TPIT36L* pPIT36L) {
  const bool pit36ls = ZeznaniePIT36LS();
  if (TPoleFormularza* c = PierwszaWypelniona(
          PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy->PozycjeWKolejnosci())) {
    if (!pit36ls && !PiecLat())
      c->AddErr(errMid,
                TUserMsg{"Część C na PIT/Z wypełniają podatnicy, którzy zaznaczyli na PIT-36L "
                         "kwadrat w poz. %s - popraw wprowadzone dane.",
                         {}},
                {pPIT36L->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->NumerPola()});
    else if (pit36ls && !DoliczenieWSpadku())
      c->AddErr(errMid,
                TUserMsg{"Część C na PIT/Z wypełniają podatnicy, którzy zaznaczyli na PIT-36LS "
                         "kwadrat w poz. %s - popraw wprowadzone dane.",
                         {}},
                {pPIT36L->PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku->NumerPola()});
  }
  // Part B is never the flat-rate taxpayer's, whatever the boxes say.
  if (TPoleFormularza* b = PierwszaWypelniona(
          PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej->PozycjeWKolejnosci()))
    b->AddErr(errMid, TUserMsg{"Części B nie wypełniają podatnicy, którzy są opodatkowani na "
                               "zasadach określonych w art. 30c ustawy.",
                               {}});
}

}  // namespace calc
