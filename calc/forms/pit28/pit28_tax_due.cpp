// The lump-sum tax due of the PIT-28 (114 to 119, art. 11 ust. 1 and art. 13
// of the lump-sum act): the tax after the foreign credit (113) is reduced in
// a fixed order, first by the health contribution, then by the PIT/O
// deductions and last by the housing relief, each at most what the earlier
// ones leave. With it the exempt part of the tax due of a new business
// (119a, art. 21 ust. 6-13), and the checks of the exemption and of the
// repayment of an earlier one (120 to 122).
#include <string>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/money/rounding.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/capped_amount.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28_amounts.h"

namespace calc {
namespace {

bool WypelnionaNaleznegoPIT28(TPoleFormularza* pPole) {
  return pPole != nullptr && !pPole->AsVariant().IsUnassigned();
}

bool DodatniaNaleznegoPIT28(TPoleFormularza* pPole) {
  return WypelnionaNaleznegoPIT28(pPole) && FieldAmount(pPole) > 0;
}

Currency NieujemnaPIT28(Currency pKwota) { return pKwota > 0 ? pKwota : 0; }

// What the health contribution and the PIT/O deductions leave of 113.
Currency ZostajeNaUlgeMieszkaniowaPIT28(TPIT28* pit) {
  return NieujemnaPIT28(
      AmountSub(AmountSub(FieldAmount(pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych),
                          FieldAmount(pit->PIT28_SkladkaZdrowotna)),
                FieldAmount(pit->PIT28_OdliczeniaRyczaltuPITO)));
}

// The housing relief deducted from the tax this year, in either form of the
// positions.
TPoleFormularza* UlgaMieszkaniowaOdliczonaPIT28(TPIT28* pit) {
  if (pit->PIT28_OdliczMieszkOdPodPoLimicie != nullptr)
    return pit->PIT28_OdliczMieszkOdPodPoLimicie;
  if (pit->PIT28_OdliczeniaMieszkanioweOdRyczaltu != nullptr)
    return pit->PIT28_OdliczeniaMieszkanioweOdRyczaltu->PIT28_UlgiMieszkDoOdliczWRokuPodatk;
  return nullptr;
}

// The first switched-on PIT/O numbered 1 of the return; nullptr when there
// is none.
TZapytaniaPITO* PITOOdliczenOdPodatkuPIT28(TPIT28* pit) {
  TVaxoO* lista = pit->PIT28_VaxoO;
  for (int i = 0; i < lista->Count(); ++i) {
    TFormularz* form = lista->Item(i);
    if (form == nullptr || !form->Enabled()) continue;
    auto* pito = dynamic_cast<TZapytaniaPITO*>(static_cast<TFormNode*>(form));
    if (pito != nullptr && pito->NrZalacznikaPITO() == 1) return pito;
  }
  return nullptr;
}

// A user's amount in place of the PIT/O deductions, or of the tax after
// them, is taken over from the PIT/O all the same.
TOwned<TError> RozbieznoscZPITOPIT28(TPIT28* pit, TPoleFormularza* pPole) {
  if (pit->PIT28_VaxoO->Count() > 0)
    return BladPozycjiPIT28(errHigh,
                            "Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/O. "
                            "Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/O.",
                            {pPole->NumerPola()});
  return BladPozycjiPIT28(errHigh,
                          "Nie załączono załącznika(-ów) PIT/O. Do poz. %s zostanie przeniesiona "
                          "kwota z załącznika PIT/O - proszę załączyć PIT/O i wypełnić na nim "
                          "odpowiednie pozycje.",
                          {pPole->NumerPola()});
}

// The exempt revenue from Poland ("c") and from abroad ("d") of the rates
// that have it.
struct TZwolnionyPrzychodPIT28 {
  const TStawkaPIT28* stawka = nullptr;
  TPoleFormularza* c = nullptr;
  TPoleFormularza* d = nullptr;
};

std::vector<TZwolnionyPrzychodPIT28> ZwolnionePrzychodyPIT28(
    const std::vector<TStawkaPIT28>& pStawki) {
  std::vector<TZwolnionyPrzychodPIT28> wynik;
  for (const TStawkaPIT28& s : pStawki)
    if (s.przychod_zwolniony_c != nullptr && s.przychod_zagranica_d != nullptr)
      wynik.push_back({&s, s.przychod_zwolniony_c, s.przychod_zagranica_d});
  return wynik;
}

bool JestZwolnionyPrzychodPIT28(TPIT28* pit) {
  const std::vector<TStawkaPIT28> stawki = StawkiPIT28(pit);
  for (const TZwolnionyPrzychodPIT28& z : ZwolnionePrzychodyPIT28(stawki))
    if (WypelnionaNaleznegoPIT28(z.c) || WypelnionaNaleznegoPIT28(z.d)) return true;
  return false;
}

}  // namespace

bool ZwolnionyPrzychodPIT28Wypelniony(TPIT28* pPIT28) { return JestZwolnionyPrzychodPIT28(pPIT28); }

// ---------------------------------------------------------------------------
// Health contribution

void TPIT28_SkladkaZdrowotna::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WypelnionaNaleznegoPIT28(PIT28_ppSkladkaZdrowotna)) {
    SetEmpty(true);
    return;
  }
  const Currency skladka = PIT28_ppSkladkaZdrowotna->Value();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) {
    SetValue(skladka);
    return;
  }
  TPoleFormularza* ryczalt = pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych;
  // Art. 13 ust. 1: the contribution reduces the tax only as far as it goes.
  KwotaDoLimitu(*this, skladka, FieldAmount(ryczalt), *ryczalt, *PIT28_ppSkladkaZdrowotna,
                TUserMsg{"Skorygowano kwotę składki na ubezpieczenie zdrowotne (tj. kwotę %m) do "
                         "wysokości kwoty z poz. %s.",
                         {}});
}

void TPIT28_SkladkaZdrowotna::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // Only 7,75 % of the base is deducted, of the 9 % paid; the base is not on
  // the return, so an amount above the deductible part at the lowest base
  // is told rather than cut.
  const Currency najnizsza = ThisYear().OdliczalnaSkladkaZdrowotnaPrzyNajnizszejPodstawie;
  if (najnizsza <= 0 || PIT28_ppSkladkaZdrowotna->Empty()) return;
  const Currency wpisana = PIT28_ppSkladkaZdrowotna->Value();
  if (wpisana > najnizsza)
    PIT28_ppSkladkaZdrowotna->AddInfo(
        TUserMsg{"Kwota składki na ubezpieczenie zdrowotne (tj. kwota %m) przekracza kwotę %m, "
                 "czyli 7,75%% najniższej podstawy wymiaru tej składki. Od ryczałtu odlicza się "
                 "składkę w wysokości 7,75%% podstawy wymiaru, a nie całą zapłaconą składkę (9%%) "
                 "- sprawdź wpisaną kwotę.",
                 {}},
        {TFormatArg::Amount(wpisana), TFormatArg::Amount(najnizsza)});
}

void TPIT28_WtymSkladkaZdrowotnaZagraniczna::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WypelnionaNaleznegoPIT28(PIT28_ppWtymSkladkaZdrowotnaZagraniczna)) {
    SetEmpty(true);
    return;
  }
  TPIT28* pit = PIT28Wezla(this);
  CzescDoKwotyPozycji(
      *this, PIT28_ppWtymSkladkaZdrowotnaZagraniczna->Value(),
      pit != nullptr ? pit->PIT28_SkladkaZdrowotna : nullptr,
      TUserMsg{"Kwotę zagranicznych składek na ubezpieczenie zdrowotne (tj. kwotę %m) "
               "skorygowano do wysokości kwoty z poz. %s.",
               {}});
}

// ---------------------------------------------------------------------------
// PIT/O deductions and the tax after them

void TPIT28_OdliczeniaRyczaltuPITO::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  TZapytaniaPITO* pito = PITOOdliczenOdPodatkuPIT28(pit);
  if (pito == nullptr) {
    SetEmpty(true);
    return;
  }
  TPFKwotowe* razem = pito->RazemOdliczeniaOdPodatku(pit->GetKogoForm());
  const Variant odliczenia = razem != nullptr ? razem->AsVariant() : Variant();
  TPoleFormularza* p113 = pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych;
  TPoleFormularza* p114 = pit->PIT28_SkladkaZdrowotna;
  const Currency pozostaly = AmountSub(FieldAmount(p113), FieldAmount(p114));
  if (VarToAmount(odliczenia) <= pozostaly) {
    SetAsVariant(odliczenia);
    return;
  }
  SetValue(NieujemnaPIT28(pozostaly));
  AddInfo(TUserMsg{"Skorygowano kwotę w poz. %s do wysokości kwoty ryczałtu z poz. %s "
                   "pomniejszonej o kwotę z poz. %s.",
                   {}},
          {NumerPola(), p113->NumerPola(), p114->NumerPola()});
}

TOwned<TError> TPIT28_OdliczeniaRyczaltuPITO::ValueNotEqualMessage() {
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return TKwota2Nieujemna::ValueNotEqualMessage();
  return RozbieznoscZPITOPIT28(pit, this);
}

void TPIT28_RyczaltPoOdliczeniach::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* p113 = pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych;
  TPoleFormularza* p114 = pit->PIT28_SkladkaZdrowotna;
  TPoleFormularza* p116 = pit->PIT28_OdliczeniaRyczaltuPITO;
  if (!WypelnionaNaleznegoPIT28(p113) && !WypelnionaNaleznegoPIT28(p114) &&
      !WypelnionaNaleznegoPIT28(p116)) {
    SetEmpty(true);
    return;
  }
  SetValue(NieujemnaPIT28(
      AmountSub(FieldAmount(p113), AmountAdd(FieldAmount(p116), FieldAmount(p114)))));
}

TOwned<TError> TPIT28_RyczaltPoOdliczeniach::ValueNotEqualMessage() {
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return TKwota2Nieujemna::ValueNotEqualMessage();
  return RozbieznoscZPITOPIT28(pit, this);
}

// ---------------------------------------------------------------------------
// Housing relief from the tax

void TPIT28_OdliczMieszkOdPodPoLimicie::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* przed_limitem = PIT28_OdliczMieszkOdPodPrzedLimitem;
  if (!WypelnionaNaleznegoPIT28(przed_limitem)) {
    PIT28_UlgiMieszkDoOdliczOdPodWLatachNast->SetEmpty(true);
    SetEmpty(true);
    return;
  }
  const Currency ulga = FieldAmount(przed_limitem);
  const Currency miejsce = ZostajeNaUlgeMieszkaniowaPIT28(pit);
  SetValue(ulga <= miejsce ? ulga : miejsce);
  PIT28_UlgiMieszkDoOdliczOdPodWLatachNast->SetValue(AmountSub(ulga, Value()));
}

void TPIT28_OdliczeniaMieszkanioweOdRyczaltu::DoCalculate() {
  TPIT28_GeneratorCalcs::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  if (!WypelnionaNaleznegoPIT28(this)) {
    PIT28_UlgiMieszkDoOdliczWRokuPodatk->SetEmpty(true);
    PIT28_UlgiMieszkDoOdliczWLatachNast->SetEmpty(true);
    return;
  }
  const Currency ulga = FieldAmount(this);
  const Currency miejsce = ZostajeNaUlgeMieszkaniowaPIT28(pit);
  const Currency w_roku = ulga <= miejsce ? ulga : miejsce;
  PIT28_UlgiMieszkDoOdliczWRokuPodatk->SetValue(w_roku);
  PIT28_UlgiMieszkDoOdliczWLatachNast->SetValue(AmountSub(ulga, w_roku));
}

// ---------------------------------------------------------------------------
// Tax due and its exempt part

void TPIT28_KwotaNaleznegoRyczaltu::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* mieszkaniowa = UlgaMieszkaniowaOdliczonaPIT28(pit);
  TPoleFormularza* po_odliczeniach = pit->PIT28_RyczaltPoOdliczeniach;
  if (po_odliczeniach == nullptr) {
    // The older form has no tax after the deductions, and always a tax due.
    const Currency odliczenia = AmountAdd(AmountAdd(FieldAmount(pit->PIT28_SkladkaZdrowotna),
                                                    FieldAmount(pit->PIT28_OdliczeniaRyczaltuPITO)),
                                          FieldAmount(mieszkaniowa));
    SetValue(NieujemnaPIT28(
        AmountSub(FieldAmount(pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych), odliczenia)));
    return;
  }
  if (!WypelnionaNaleznegoPIT28(po_odliczeniach) && !WypelnionaNaleznegoPIT28(mieszkaniowa)) {
    SetEmpty(true);
    return;
  }
  SetValue(NieujemnaPIT28(AmountSub(FieldAmount(po_odliczeniach), FieldAmount(mieszkaniowa))));
}

void TPIT28_ppKwotaNaleznegoRyczaltu::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const std::vector<TStawkaPIT28> stawki = StawkiPIT28(pit);
  const std::vector<TZwolnionyPrzychodPIT28> zwolnione = ZwolnionePrzychodyPIT28(stawki);
  bool wypelniony = false;
  for (const TZwolnionyPrzychodPIT28& z : zwolnione)
    wypelniony = wypelniony || WypelnionaNaleznegoPIT28(z.c) || WypelnionaNaleznegoPIT28(z.d);
  if (!wypelniony) {
    SetEmpty(true);
    return;
  }
  // The tax of each rate that falls on its exempt revenue, by the share of
  // that revenue in the rate's revenue.
  Currency zwolniony_ryczalt = 0;
  for (const TZwolnionyPrzychodPIT28& z : zwolnione) {
    if (!WypelnionaNaleznegoPIT28(z.c) && !WypelnionaNaleznegoPIT28(z.d)) continue;
    const Currency przychod = FieldAmount(z.stawka->przychod);
    if (przychod <= 0) continue;
    const Currency zwolniony = AmountAdd(FieldAmount(z.d), FieldAmount(z.c));
    const Currency podstawa = RoundAmount(
        rtNearest, 1,
        ExtendedToCurrency(CurrencyToExtended(zwolniony) / CurrencyToExtended(przychod) *
                           CurrencyToExtended(FieldAmount(z.stawka->podstawa))));
    const Currency ryczalt = RoundAmount(
        rtNearest, 0.01, ExtendedToCurrency(CurrencyToExtended(podstawa) * z.stawka->mnoznik));
    zwolniony_ryczalt = AmountAdd(zwolniony_ryczalt, ryczalt);
  }
  const bool bez_zmniejszen = !DodatniaNaleznegoPIT28(UlgaMieszkaniowaOdliczonaPIT28(pit)) &&
                              !DodatniaNaleznegoPIT28(pit->PIT28_SkladkaZdrowotna) &&
                              !DodatniaNaleznegoPIT28(pit->PIT28_DoliczeniaDoRyczaltu) &&
                              !DodatniaNaleznegoPIT28(pit->PIT28_OdliczeniaRyczaltuPITO) &&
                              !DodatniaNaleznegoPIT28(pit->PIT28_PodatekZaplaconyZaGranica);
  if (bez_zmniejszen) {
    SetValue(zwolniony_ryczalt);
    return;
  }
  // Otherwise the tax due is shared in the proportion of the exempt tax in
  // the whole tax, a proportion of two decimals.
  const Currency ryczalt = FieldAmount(pit->PIT28_Ryczalt);
  const long double udzial =
      ryczalt > 0 ? ZaokraglijPolowaOdZera(
                        -2, CurrencyToExtended(zwolniony_ryczalt) / CurrencyToExtended(ryczalt))
                  : 0.0L;
  SetValue(ExtendedToCurrency(CurrencyToExtended(FieldAmount(pit->PIT28_KwotaNaleznegoRyczaltu)) *
                              udzial));
}

// ---------------------------------------------------------------------------
// Amounts the set's generator brings from the PIT/D

void TPIT28_GeneratorCalcs::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const bool odsetki = dynamic_cast<TPIT28_UlgaOdsetkowa*>(this) != nullptr;
  if (odsetki && CheckAllErrors()) {
    TPoleFormularza* p77 = pit->PIT28_PrzychodPoOdliczeniach;
    if (FieldAmount(p77) < FieldAmount(this))
      AddErr(errLow, TUserMsg{"Kwota z poz. %s nie może być większa niż kwota z poz. %s.", {}},
             {NumerPola(), p77->NumerPola()});
  }
  if (!WypelnionaNaleznegoPIT28(this) || pit->PIT28_VaxoD->Count() > 0) return;
  TPIT28_ZalacznikPITDDolacza* dolacza = pit->PIT28_ZalacznikPITDDolacza;
  if (dolacza->PodatnikEnumItem->Value() || dolacza->MalzonekEnumItem->Value()) return;
  const bool od_ryczaltu = dynamic_cast<TPIT28_OdliczMieszkOdPodPrzedLimitem*>(this) != nullptr ||
                           dynamic_cast<TPIT28_OdliczeniaMieszkanioweOdRyczaltu*>(this) != nullptr;
  const char* slowa = odsetki       ? "ulgi"
                      : od_ryczaltu ? "odliczeń mieszkaniowych od ryczałtu"
                                    : "odliczeń mieszkaniowych od przychodu";
  AddErr(errMid,
         TUserMsg{"Kwotę %s wpisuje się na załączniku PIT/D. Proszę dołączyć i wypełnić PIT/D o "
                  "ile nie zrobił tego podatnik lub małżonek w osobnym zeznaniu. W takim "
                  "przypadku należy zaznaczyć kwadrat w poz. %s.",
                  {}},
         {std::string(slowa), dolacza->NumerPola()});
}

// ---------------------------------------------------------------------------
// Exemption of a new business and repayment of an earlier one

void TPIT28_RokZaciagnieciaKredytuPodatkowego::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr || !CheckAllErrors()) return;
  if (!pit->PIT28_CzyZwolnienie->NieKorzystZwolnieniePrzychPrzyRyczal->Value()) return;
  TPoleFormularza* kwota = pit->PIT28_KwotaSplatyKredytuPodatkowego;
  if (Empty() && !kwota->Empty())
    AddErr(errLow,
           TUserMsg{"Nie podano roku objętego zwolnieniem pomimo podania kwoty w poz. %s.", {}},
           {kwota->NumerPola()});
}

void TPIT28_KwotaSplatyKredytuPodatkowego::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr || !CheckAllErrors()) return;
  if (!pit->PIT28_CzyZwolnienie->NieKorzystZwolnieniePrzychPrzyRyczal->Value()) return;
  TPoleFormularza* rok = pit->PIT28_RokZaciagnieciaKredytuPodatkowego;
  if (Empty() && !rok->Empty())
    AddErr(errLow,
           TUserMsg{"Nie podano kwoty 20%% należnego ryczałtu wykazanego w zeznaniu składanym za "
                    "rok podatkowy objęty zwolnieniem pomimo podania roku w poz. %s.",
                    {}},
           {rok->NumerPola()});
}

void TPIT28_CzyZwolnienie::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const bool pelne = CheckAllErrors();
  if (pit->GetSTypeFormul()) {
    // An enterprise in inheritance cannot use the exemption of a new business.
    if (pelne && !NieKorzystZwolnieniePrzychPrzyRyczal->Value())
      AddErr(errMid, TUserMsg{"Nie zaznaczono \"nie\" w poz. %s.", {}}, {NumerPola()});
    return;
  }
  // The forms of the years before the PIT-28S ask for the choice only under
  // the full check.
  if (!pelne && !ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku) return;
  bool korzysta = false;
  if (TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal->Value()) {
    korzysta = true;
  } else if (TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal->Value()) {
    korzysta = true;
    if (pelne && !JestZwolnionyPrzychodPIT28(pit))
      AddErr(errMid,
             TUserMsg{"Zaznaczono kwadrat nr 2 w poz. %s. Aby program mógł wyliczyć kwotę "
                      "ryczałtu do zapłaty / nadpłaty należy wykazać kwotę przychodu zwolnionego "
                      "we właściwych podpolach części zawierającej poz. %s-%s.",
                      {}},
             {NumerPola(), pit->PIT28_PrzychDG30->NumerPola(),
              pit->PIT28_UdzialProcentowyPrzych200art17->NumerPola()});
  } else if (NieKorzystZwolnieniePrzychPrzyRyczal->Value()) {
    if (pelne && JestZwolnionyPrzychodPIT28(pit))
      AddErr(errLow,
             TUserMsg{"Wykazano kwotę przychodu zwolnionego w części zawierającej poz. %s-%s i "
                      "zaznaczono kwadrat nr 3 w poz. %s.",
                      {}},
             {pit->PIT28_PrzychDG30->NumerPola(),
              pit->PIT28_UdzialProcentowyPrzych200art17->NumerPola(), NumerPola()});
  } else {
    TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal->AddErr(
        errMid, TUserMsg{"Nie zaznaczono żadnego z kwadratów w poz. %s.", {}}, {NumerPola()});
  }
  if (!pelne || !korzysta) return;
  // Art. 21 ust. 6: the exemption is for one who starts a business, not for
  // one who repays an earlier one.
  TPoleFormularza* rok = pit->PIT28_RokZaciagnieciaKredytuPodatkowego;
  TPoleFormularza* kwota = pit->PIT28_KwotaSplatyKredytuPodatkowego;
  if (!rok->Empty())
    AddErr(errLow,
           TUserMsg{"Podano rok zwolnienia w poz. %s i jednocześnie w poz. %s zaznaczono kwadrat "
                    "nr 1 lub 2. Zwolnienie z art. 21 ust. 6-13 ustawy przysługuje podatnikowi "
                    "rozpoczynającemu pozarolniczą działalność gospodarczą.",
                    {}},
           {rok->NumerPola(), NumerPola()});
  if (!kwota->Empty())
    AddErr(errLow,
           TUserMsg{"Podano kwotę 20%% należnego ryczałtu w poz. %s i jednocześnie w poz. %s "
                    "zaznaczono kwadrat nr 1 lub 2. Zwolnienie z art. 21 ust. 6-13 ustawy "
                    "przysługuje podatnikowi rozpoczynającemu pozarolniczą działalność "
                    "gospodarczą.",
                    {}},
           {kwota->NumerPola(), NumerPola()});
}

}  // namespace calc
