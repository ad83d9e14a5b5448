/*
 * Works out the IKZE deduction and the research and development relief of a return, and tells the
 * filer when an amount was cut, computed or left out. The calculation steps store amounts, while
 * the check steps work the same figures out again through the shared helpers and add messages.
 * IKZE payments are capped first by the income left after other deductions, then by the yearly
 * limit. The relief is a chain: costs copied from the first PIT/BR, this year's deduction bounded
 * by the income left, and the rest carried to later years. Each link reads the stored value of the
 * one before, so that one has to be calculated first.
 */
#include "calc/forms/pit36l/pit36l_deductions.h"

#include <string>

#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_amounts.h"

namespace calc {
namespace {

using pit36l::PoleKlasy;
using pit36l::Wartosc;
using pit36l::Wypelniona;

// The PIT/BR fields the relief reads, by the annex model's class names.
constexpr const char* kBRKosztyWRoku = "TPITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG";
constexpr const char* kBRLacznaKwota = "TPITBR_LacznaKwPodlegOdlicz";
// An amount above 0 here silences the reminder to answer the carry-over question and, on a
// PIT-36L, calls for the refund box to be ticked.
constexpr const char* kBRKwotaArt26ea = "TPITBR_KwArt26eaUst1I2";
// The PIT/BR of version 2 (the year before).
constexpr const char* kBRKwotaDoZwrotu = "TPITBR_KwDoZwrotu";
constexpr const char* kBRKosztyDoOdliczenia = "TPITBR_KwKosztKwalifikPodlegOdlicz";
constexpr const char* kBRKosztyZPoprzednichLat =
    "TPITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8";

// The first PIT/BR of the return, enabled or not; nullptr without one.
TFormularz* PierwszyPITBR(TPIT36L& pPit) {
  TFormulDataList* lista = pPit.PIT36L_VaxoBR;
  // Only item 0 feeds the relief, so amounts on a second PIT/BR have no effect on these positions.
  return lista != nullptr && lista->Count() > 0 ? lista->GetItem(0) : nullptr;
}

// Gives nullptr both without a PIT/BR and when the annex has no field of that class. Callers may
// pass the result straight on, as Wartosc reads nullptr as 0 and Wypelniona as not filled.
TPoleFormularza* PolePITBR(TPIT36L& pPit, const char* pKlasa) {
  return PoleKlasy(PierwszyPITBR(pPit), pKlasa);
}

std::string NumerPolaLubNic(TPoleFormularza* pPole) {
  return pPole != nullptr ? pPole->NumerPola() : std::string();
}

// The costs of the first PIT/BR that 34 carries on before this year's
// deduction is taken off them.
Currency KosztyDoOdliczenia(TPIT36L& pPit) {
  // The branches here and in PoleKosztowDoOdliczenia must stay the same, or the message would name
  // a position other than the one the amount came from.
  if (ThisYear().ModelPITBR) return Wartosc(PolePITBR(pPit, kBRLacznaKwota));
  // The PIT/BR of version 2 asking for a refund carries on the costs left
  // from the earlier years.
  if (Wypelniona(PolePITBR(pPit, kBRKwotaDoZwrotu)))
    return Wartosc(PolePITBR(pPit, kBRKosztyZPoprzednichLat));
  return Wartosc(PolePITBR(pPit, kBRKosztyDoOdliczenia));
}

// The PIT/BR position 34 is told to come from.
TPoleFormularza* PoleKosztowDoOdliczenia(TPIT36L& pPit) {
  if (ThisYear().ModelPITBR) return PolePITBR(pPit, kBRLacznaKwota);
  // The test is whether the refund position is filled, not whether it is above 0, so a refund of
  // 0,00 also selects the costs of the earlier years.
  if (Wypelniona(PolePITBR(pPit, kBRKwotaDoZwrotu)))
    return PolePITBR(pPit, kBRKosztyZPoprzednichLat);
  return PolePITBR(pPit, kBRKosztyDoOdliczenia);
}

// The costs left for the following years: the costs to deduct less this
// year's deduction, 0 when it takes them all.
Currency KosztyNastepnychLat(TPIT36L& pPit) {
  // With costs of 1 000 and a deduction of 400 this leaves 600; with a deduction of 1 200 the
  // difference is below 0 and the result is 0. Without a PIT/BR the costs count as 0, so the
  // result is 0 as well.
  const Currency reszta =
      AmountSub(KosztyDoOdliczenia(pPit), Wartosc(pPit.PIT36L_OdliczZTytKosztKwalifikWRokuPodatk));
  return reszta > 0 ? reszta : 0;
}

// The IKZE payments against the income left and the yearly limit.
struct TWplatyIKZE {
  Currency Wplaty = 0;
  // The income of both sources, and what is left of it after 23, 25, 26
  // and 27.
  Currency Dochod = 0;
  // Not floored at 0 here, as the deductions may exceed the income; the floor is applied in
  // PrzedLimitem.
  Currency Pozostaly = 0;
  // The payments up to the income left (never below 0).
  Currency PrzedLimitem = 0;
  Currency Limit = 0;
};

// Shared by the calculation and the check, so the message always matches the cut made. For
// example, income of 50 000 less deductions of 45 000 leaves 5 000; payments of 8 000 then give
// PrzedLimitem of 5 000, and a limit of 4 000 would bring the deduction to 4 000.
TWplatyIKZE WplatyIKZE(TPIT36L& pPit, TPoleFormularza* pWplaty) {
  TWplatyIKZE w;
  w.Wplaty = Wartosc(pWplaty);
  w.Dochod = AmountAdd(Wartosc(pPit.PIT36L_DochodDG), Wartosc(pPit.PIT36L_DochodDSPR));
  w.Pozostaly = w.Dochod;
  // The positions are of different classes, so the casts give the braced list the single element
  // type it needs.
  for (TPoleFormularza* odliczenie :
       {static_cast<TPoleFormularza*>(pPit.PIT36L_DochZwolOdPodArt21Ust1Pkt63b),
        static_cast<TPoleFormularza*>(pPit.PIT36L_StrataNieodliczPrzezZmarlPrzeds),
        static_cast<TPoleFormularza*>(pPit.PIT36L_StratyZLatUbieglych),
        static_cast<TPoleFormularza*>(pPit.PIT36L_SkladkiZUS)})
    w.Pozostaly = AmountSub(w.Pozostaly, Wartosc(odliczenie));
  // Wplaty is never below 0, so this branch is taken only when the income left is not negative
  // either.
  if (w.Wplaty <= w.Pozostaly)
    w.PrzedLimitem = w.Wplaty;
  else
    w.PrzedLimitem = w.Pozostaly > 0 ? w.Pozostaly : 0;
  // The limit is only looked up here and applied by the callers, which lets the check tell a cut
  // to the limit from a cut to the income.
  w.Limit = KwotaLimituPodatkowego(lpLimitMAXKwotaWplatNaIKZE, RokPodatkowy());
  return w;
}

}  // namespace

// ---------------------------------------------------------------------------
// IKZE payments

void TPIT36L_WplatyNaKontoIKZE::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppWplatyNaKontoIKZE = MakeNode<TPIT36L_ppWplatyNaKontoIKZE>(
      this, "Wpłaty na indywidualne konto zabezpieczenia emerytalnego (IKZE)");
  // Keeps the payments after the cut to income but before the yearly limit. DoCalculate writes to
  // it without a null check, so it has to exist before the first calculation.
  PIT36L_WplatyNaKontoIKZEPrzedLimitem =
      MakeNode<TPIT36L_WplatyNaKontoIKZEPrzedLimitem>(this, std::string());
}

void TPIT36L_WplatyNaKontoIKZE::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // Both results are emptied, not set to 0, so no earlier amount lingers and later Wypelniona
  // tests see no deduction at all.
  if (!Wypelniona(PIT36L_ppWplatyNaKontoIKZE)) {
    SetEmpty(true);
    PIT36L_WplatyNaKontoIKZEPrzedLimitem->SetEmpty(true);
    return;
  }
  const TWplatyIKZE w = WplatyIKZE(*pit, PIT36L_ppWplatyNaKontoIKZE);
  PIT36L_WplatyNaKontoIKZEPrzedLimitem->SetValue(w.PrzedLimitem);
  SetValue(w.PrzedLimitem <= w.Limit ? w.PrzedLimitem : w.Limit);
}

void TPIT36L_ppWplatyNaKontoIKZE::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !Wypelniona(this)) return;
  const TWplatyIKZE w = WplatyIKZE(*pit, this);
  // Compares the amount already cut to income, not the payments typed. Payments of 12 000 with 5
  // 000 of income left and a limit of 9 000 are therefore told as cut to the income. The return
  // below keeps it to one message.
  if (w.PrzedLimitem > w.Limit) {
    AddInfo(TUserMsg{"Kwotę wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE) "
                     "skorygowano do wysokości limitu %s zł.",
                     {}},
            {GlobalSettings().LimitPodatkowyAsText(lpLimitMAXKwotaWplatNaIKZE, RokPodatkowy())});
    return;
  }
  // What counts is whether a position is filled: a deduction of 0,00 already selects the longer
  // wording. With none filled, Pozostaly equals Dochod, so the two branches differ in text only.
  const bool bez_odliczen = !Wypelniona(pit->PIT36L_StratyZLatUbieglych) &&
                            !Wypelniona(pit->PIT36L_SkladkiZUS) &&
                            !Wypelniona(pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b) &&
                            !Wypelniona(pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds);
  if (bez_odliczen && w.Wplaty > w.Dochod)
    AddInfo(
        TUserMsg{"Kwotę wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE) "
                 "skorygowano do wysokości dochodu.",
                 {}});
  else if (!bez_odliczen && w.Wplaty > w.Pozostaly)
    AddInfo(
        TUserMsg{"Kwotę wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE) "
                 "skorygowano do wysokości dochodu pomniejszonego o dochód zwolniony od "
                 "podatku na podstawie art. 21 ust. 1 pkt 63b ustawy, straty z lat "
                 "ubiegłych, straty nieodliczone przez zmarłego przedsiębiorcę i składki na "
                 "ubezpieczenia społeczne.",
                 {}});
}

// ---------------------------------------------------------------------------
// Research and development

void TPIT36L_KwKosztKwalifikWykazNaPITBR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // The variant is passed on instead of the amount from Wartosc, which would turn an empty annex
  // position into 0 and make the later steps treat the costs as given.
  TPoleFormularza* koszty = PolePITBR(*pit, kBRKosztyWRoku);
  if (PierwszyPITBR(*pit) == nullptr || koszty == nullptr)
    SetEmpty(true);
  else
    SetAsVariant(koszty->AsVariant());
}

TOwned<TError> TPIT36L_KwKosztKwalifikWykazNaPITBR::ValueNotEqualMessage() {
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return nullptr;
  const char* tekst =
      pit->PIT36L_VaxoBR->CountEnabled() == 0
          ? "Nie załączono załącznika(-ów) PIT/BR. Do poz. %s zostanie przeniesiona kwota z "
            "załącznika PIT/BR - proszę załączyć PIT/BR i wypełnić na nim odpowiednie pozycje."
          : "Do poz. %s zostanie przeniesiona kwota kosztów kwalifikowanych z załącznika PIT/BR. "
            "Proszę wypełnić odpowiednie pozycje w załączniku PIT/BR.";
  // Both texts hold exactly one %s, matching the single argument; a new placeholder needs the
  // array and its count changed too.
  const TFormatArg argumenty[] = {TFormatArg(NumerPola())};
  return NewObject<TError>(errHigh, TUserMsg{tekst, {}}, TFormatArgs(argumenty, 1));
}

void TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The question names its positions by fixed numbers, while the messages below ask NumerPola(),
  // so a renumbered form needs this text edited by hand.
  PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan =
      MakeNode<TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan>(
          this,
          "Czy program ma obliczyć kwotę w poz. 29 (tj. przepisać kwotę z poz. 28 ewentualnie "
          "przyciętą do limitu z poz. 27)?\r\nUwaga: zweryfikuj stan faktyczny z warunkami "
          "wymienionymi w art. 26e ustawy możliwości zastosowania tego sposobu obliczeń.");
}

// When the program is to compute, the result is the lower of the costs and the income left: costs
// of 10 000 against 7 000 of income give 7 000. Otherwise an amount typed by the filer stays.
void TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* koszty = pit->PIT36L_KwKosztKwalifikWykazNaPITBR;
  TPoleFormularza* dochod = pit->PIT36L_DochodPoOdliczeniach;
  const bool program = PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Tak->Value();
  // Without costs, an amount the filer typed is left in place when the program is not computing;
  // DoCheckErrors still holds it against the income left.
  if (!Wypelniona(koszty)) {
    if (program) SetEmpty(true);
  } else {
    // An amount the program computed goes when the filer is to type it.
    if (LastUpdateBy() == lubCalculations) SetEmpty(true);
    if (program)
      SetAsVariant(Wartosc(dochod) < Wartosc(koszty) ? dochod->AsVariant() : koszty->AsVariant());
  }
  if (!program) SetIsResultField(false);
}

void TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* koszty = pit->PIT36L_KwKosztKwalifikWykazNaPITBR;
  TPoleFormularza* dochod = pit->PIT36L_DochodPoOdliczeniach;
  const bool program = PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Tak->Value();
  if (Wypelniona(koszty)) {
    if (program) {
      // The hints wait for a full check, whereas the comparison with the income left at the end
      // runs in every check.
      if (CheckAllErrors()) {
        if (Wartosc(dochod) < Wartosc(koszty))
          AddInfo(TUserMsg{"Program obliczył maksymalną kwotę (tj. kwotę z poz. %s ograniczył "
                           "do limitu z poz. %s).",
                           {}},
                  {koszty->NumerPola(), dochod->NumerPola()});
        else
          AddInfo(
              TUserMsg{"Program obliczył maksymalną kwotę (tj. przepisał kwotę z poz. %s).", {}},
              {koszty->NumerPola()});
      }
    } else if (!Wypelniona(this)) {
      if (CheckAllErrors())
        AddErr(errLow,
               TUserMsg{"Nie podano kwoty odliczenia z tytułu kosztów kwalifikowanych w roku "
                        "podatkowym pomimo wypełnienia poz. %s. Jeśli kwota nie podlega odliczeniu "
                        "w roku podatkowym, wpisz 0,00.",
                        {}},
               {koszty->NumerPola()});
      // An empty position counts as 0 and cannot exceed the income left, so the last comparison
      // has nothing to find.
      return;
    }
  }
  // Also reached when no costs are filled in. An amount equal to the income left is accepted.
  if (Wartosc(dochod) < Wartosc(this))
    AddErr(errHigh, TUserMsg{"Odliczenie nie może przekroczyć kwoty z poz. %s.", {}},
           {dochod->NumerPola()});
}

void TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan::DoCheckErrors() {
  TPoleLogiczneTakNie::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  // Unanswered is told only when there are costs, since without them the answer decides no amount.
  if (pit == nullptr || !CheckAllErrors() || !Empty()) return;
  if (Wypelniona(pit->PIT36L_KwKosztKwalifikWykazNaPITBR))
    AddErr(errLow, TUserMsg{"Nie dokonano wyboru w poz. %s.", {}}, {NumerPola()});
}

void TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan =
      MakeNode<TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan>(this,
                                                                                     std::string());
}

void TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // Clears an amount computed earlier before the answer is looked at, so that going from yes to no
  // leaves no program figure behind. An amount typed by the filer survives.
  if (LastUpdateBy() == lubCalculations) SetEmpty(true);
  const bool program =
      PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan->Tak->Value();
  if (program) {
    // KosztyNastepnychLat would give 0 without a PIT/BR; emptying the position keeps "nothing to
    // compute from" apart from "nothing left to deduct".
    if (PierwszyPITBR(*pit) == nullptr)
      SetEmpty(true);
    else
      SetValue(KosztyNastepnychLat(*pit));
  }
  SetIsResultField(program);
}

void TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan* wybor =
      PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan;
  const bool jest_pitbr = PierwszyPITBR(*pit) != nullptr;
  if (wybor->Tak->Value()) {
    // A missing PIT/BR is reported in every check, while the note on how the amount was computed
    // waits for the full one.
    if (!jest_pitbr)
      AddErr(errLow,
             TUserMsg{"Nie załączono PIT/BR - program nie może obliczyć kwoty w poz. %s.", {}},
             {NumerPola()});
    else if (CheckAllErrors())
      AddInfo(TUserMsg{"Program obliczył kwotę w poz. %s jako różnicę kwot z poz. %s z pierwszego "
                       "PIT/BR i poz. %s z PIT-36L/PIT-36LS.",
                       {}},
              {NumerPola(), NumerPolaLubNic(PoleKosztowDoOdliczenia(*pit)),
               pit->PIT36L_OdliczZTytKosztKwalifikWRokuPodatk->NumerPola()});
    return;
  }
  // Asks for an explicit no, because an unanswered question is reported by the choice field
  // itself. Typing 0,00 fills the position and ends the reminder.
  if (CheckAllErrors() && wybor->Nie->Value() && jest_pitbr && KosztyNastepnychLat(*pit) > 0 &&
      !Wypelniona(this))
    AddErr(errLow,
           TUserMsg{"Nie podano kwoty kosztów kwalifikowanych do odliczenia w latach następnych "
                    "zgodnie z art. 26e ust. 8 ustawy. Jeśli kwota nie będzie odliczana, wpisz "
                    "0,00.",
                    {}});
}

void TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan::DoCheckErrors() {
  TPoleLogiczneTakNie::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !CheckAllErrors() || Tak->Value() || Nie->Value()) return;
  // With no costs left over there is nothing to carry on, so the missing answer is not worth a
  // message.
  if (PierwszyPITBR(*pit) == nullptr || KosztyNastepnychLat(*pit) <= 0) return;
  if (Wartosc(PolePITBR(*pit, kBRKwotaArt26ea)) <= 0)
    AddErr(errLow, TUserMsg{"Nie dokonano wyboru w poz. %s.", {}}, {NumerPola()});
}

// Compares the box with the first PIT/BR both ways: ticked without an amount to back it, and an
// amount given without the tick.
void TPIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !CheckAllErrors()) return;
  TPoleFormularza* kwota = PolePITBR(*pit, kBRKwotaArt26ea);
  const bool jest_pitbr = PierwszyPITBR(*pit) != nullptr;
  // A ticked box is satisfied by a filled position, even one of 0,00, while the reminder for an
  // unticked box needs an amount above 0.
  if (Value()) {
    if (!jest_pitbr)
      AddErr(errLow,
             TUserMsg{"Zaznaczono kwadrat w poz. %s a nie dołączono do zestawu PIT/BR.", {}},
             {NumerPola()});
    else if (!Wypelniona(kwota))
      AddErr(errLow,
             TUserMsg{"Zaznaczono kwadrat w poz. %s a na pierwszym PIT/BR nie podano kwoty w "
                      "poz. %s.",
                      {}},
             {NumerPola(), NumerPolaLubNic(kwota)});
    return;
  }
  // Returns for which CzyPIT36L() is false get no reminder to tick the box, though a tick made
  // there is still checked above.
  if (jest_pitbr && Wartosc(kwota) > 0 && pit->CzyPIT36L())
    AddErr(errLow,
           TUserMsg{"Nie zaznaczono kwadratu w poz. %s, a na pierwszym PIT/BR podano kwotę w "
                    "poz. %s.",
                    {}},
           {NumerPola(), NumerPolaLubNic(kwota)});
}

}  // namespace calc
