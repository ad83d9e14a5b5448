// The settlement of the PIT-28 (123 to 138): the lump-sum advances of the
// year (art. 21 ust. 1 of the lump-sum act), the amount to pay and the
// overpayment. A taxpayer exempt from the whole revenue (122, box 1) settles
// nothing here; one exempt from a part pays the tax on the rest (box 2); one
// not exempt this year adds the repayment of an earlier exemption (box 3).
#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28_amounts.h"

namespace calc {
namespace {

bool WypelnionaRozliczeniaPIT28(TPoleFormularza* pPole) {
  return pPole != nullptr && !pPole->AsVariant().IsUnassigned();
}

// The stored whole-złoty amount; an empty one counts as 0.
Currency KwotaRozliczeniaPIT28(TPoleFormularza* pPole) { return FieldAmount(pPole); }

bool ZwolnienieOdCalosciPIT28(TPIT28* pit) {
  return pit->PIT28_CzyZwolnienie->TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal->Value();
}

bool ZwolnienieOdCzesciPIT28(TPIT28* pit) {
  return pit->PIT28_CzyZwolnienie->TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal->Value();
}

bool BezZwolnieniaPIT28(TPIT28* pit) {
  return pit->PIT28_CzyZwolnienie->NieKorzystZwolnieniePrzychPrzyRyczal->Value();
}

// A position a return exempt from the whole revenue leaves empty.
void SprawdzPustaPrzyZwolnieniuPIT28(TPoleFormularza* pPole) {
  TPIT28* pit = PIT28Wezla(pPole);
  if (pit == nullptr || pPole->Empty() || !ZwolnienieOdCalosciPIT28(pit)) return;
  pPole->AddErr(errLow,
                TUserMsg{"Zaznaczono kwadrat nr 1 w poz. %s - w tym przypadku nie wypełnia się "
                         "części zawierających poz. %s-%s i poz. %s-%s.",
                         {}},
                {pit->PIT28_CzyZwolnienie->NumerPola(),
                 pit->PIT28_SumaZaliczekWplaconych->NumerPola(), pit->PIT28_Nadplata->NumerPola(),
                 pit->PIT28_Zaliczka01->NumerPola(), pit->PIT28_Zaliczka12->NumerPola()});
}

}  // namespace

// ---------------------------------------------------------------------------
// Advances

void TPIT28_SumaZaliczek::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  if (ZwolnienieOdCalosciPIT28(pit) ||
      (!ZwolnienieOdCzesciPIT28(pit) && !BezZwolnieniaPIT28(pit))) {
    SetEmpty(true);
    return;
  }
  TPoleFormularza* m[] = {pit->PIT28_Zaliczka01, pit->PIT28_Zaliczka02, pit->PIT28_Zaliczka03,
                          pit->PIT28_Zaliczka04, pit->PIT28_Zaliczka05, pit->PIT28_Zaliczka06,
                          pit->PIT28_Zaliczka07, pit->PIT28_Zaliczka08, pit->PIT28_Zaliczka09,
                          pit->PIT28_Zaliczka10, pit->PIT28_Zaliczka11};
  bool wypelniony = false;
  Currency suma = 0;
  for (TPoleFormularza* miesiac : m) {
    wypelniony = wypelniony || WypelnionaRozliczeniaPIT28(miesiac);
    suma = AmountAdd(suma, KwotaRozliczeniaPIT28(miesiac));
  }
  if (wypelniony)
    SetValue(suma);
  else
    SetEmpty(true);
}

void TPIT28_SumaZaliczekWplaconych_DodatkDzialan::DoCalculate() {
  TPoleLogiczneTakNie::DoCalculate();
  if (Tak->Value()) return;
  auto* wplacone = dynamic_cast<TPIT28_SumaZaliczekWplaconych*>(Parent());
  if (wplacone == nullptr) return;
  // An amount the program carried goes when the filer is to type it.
  if (wplacone->LastUpdateBy() == lubCalculations) wplacone->SetEmpty(true);
  wplacone->SetIsResultField(false);
}

void TPIT28_SumaZaliczekWplaconych_DodatkDzialan::DoCheckErrors() {
  TPoleLogiczneTakNie::DoCheckErrors();
  SprawdzPustaPrzyZwolnieniuPIT28(this);
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr || !Empty() || !CheckAllErrors()) return;
  if (!WypelnionaRozliczeniaPIT28(pit->PIT28_SumaZaliczek)) return;
  if (ZwolnienieOdCzesciPIT28(pit) || BezZwolnieniaPIT28(pit))
    AddErr(errLow, TUserMsg{"Nie zaznaczono żadnego z kwadratów w poz. %s.", {}}, {NumerPola()});
}

void TPIT28_SumaZaliczekWplaconych::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const bool program = PIT28_SumaZaliczekWplaconych_DodatkDzialan->Tak->Value();
  if (program) {
    TPoleFormularza* suma = pit->PIT28_SumaZaliczek;
    SetAsVariant(suma->AsVariant());
    if (CheckAllErrors())
      AddInfo(TUserMsg{"Przeniesiono kwotę z poz. %s do poz. %s.", {}},
              {suma->NumerPola(), NumerPola()});
  } else if (LastUpdateBy() == lubCalculations) {
    SetEmpty(true);
  }
  SetIsResultField(program);
}

void TPIT28_SumaZaliczekWplaconych::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  SprawdzPustaPrzyZwolnieniuPIT28(this);
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr || !Empty() || !CheckAllErrors()) return;
  if (!WypelnionaRozliczeniaPIT28(pit->PIT28_SumaZaliczek)) return;
  if (!ZwolnienieOdCzesciPIT28(pit) && !BezZwolnieniaPIT28(pit)) return;
  if (!PIT28_SumaZaliczekWplaconych_DodatkDzialan->Nie->Value()) return;
  AddErr(errHigh, TUserMsg{"Nie wpisano kwoty wpłaconego ryczałtu za miesiące od stycznia do "
                           "listopada roku podatkowego lub za I, II i III kwartał roku "
                           "podatkowego.",
                           {}});
}

void TPIT28_ZaliczkaMiesiaca::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  SprawdzPustaPrzyZwolnieniuPIT28(this);
}

void TPIT28_Zaliczka12::DoCheckErrors() {
  TPIT28_ZaliczkaMiesiaca::DoCheckErrors();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr || !Empty() || !CheckAllErrors()) return;
  if (WypelnionaRozliczeniaPIT28(pit->PIT28_SumaZaliczek)) return;
  // Revenue shown on the annexes is revenue on which advances were due.
  if (pit->PIT28_IloscPIT28A->Value() <= 0 && pit->PIT28_IloscPIT28B->Value() <= 0) return;
  if (ZwolnienieOdCzesciPIT28(pit))
    AddErr(errHigh,
           TUserMsg{"W części zawierającej poz. %s-%s nie wpisano kwot zaliczek od części "
                    "niezwolnionej.",
                    {}},
           {pit->PIT28_Zaliczka01->NumerPola(), NumerPola()});
  else if (BezZwolnieniaPIT28(pit))
    AddErr(errHigh, TUserMsg{"W części zawierającej poz. %s-%s nie wpisano kwot zaliczek.", {}},
           {pit->PIT28_Zaliczka01->NumerPola(), NumerPola()});
}

// ---------------------------------------------------------------------------
// Amount to pay and overpayment

void TPIT28_Rozliczenie::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const Currency nalezny = KwotaRozliczeniaPIT28(pit->PIT28_KwotaNaleznegoRyczaltu);
  const Currency wplacony = KwotaRozliczeniaPIT28(pit->PIT28_SumaZaliczekWplaconych);
  Currency naleznosci = 0;
  if (ZwolnienieOdCzesciPIT28(pit) && ZwolnionyPrzychodPIT28Wypelniony(pit)) {
    // Only the tax on the revenue that is not exempt is due.
    naleznosci = AmountSub(
        nalezny,
        KwotaRozliczeniaPIT28(pit->PIT28_KwotaNaleznegoRyczaltu->PIT28_ppKwotaNaleznegoRyczaltu));
  } else if (BezZwolnieniaPIT28(pit)) {
    // Art. 21 ust. 12: the exemption of an earlier year is repaid with this
    // year's tax.
    naleznosci =
        AmountAdd(nalezny, KwotaRozliczeniaPIT28(pit->PIT28_KwotaSplatyKredytuPodatkowego));
  } else {
    SetEmpty(true);
    return;
  }
  const Currency roznica =
      DoZaplaty() ? AmountSub(naleznosci, wplacony) : AmountSub(wplacony, naleznosci);
  SetValue(roznica > 0 ? roznica : 0);
}

void TPIT28_Rozliczenie::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  SprawdzPustaPrzyZwolnieniuPIT28(this);
}

}  // namespace calc
