// The split of the health contributions of the person's PIT-11 and
// PIT-40A/11A forms between his PIT-36/PIT-37, PIT-28 and PIT-36L, each up
// to the tax it can take, and the limit routines the split of spouses filing
// jointly drives (health_split_spouses.h).
#include <algorithm>
#include <vector>

#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/set/person/person_split_support.h"
#include "calc/forms/set/person/person_splits.h"

namespace calc {
namespace {

// SprawdzPodzial picks these by index, so their order is fixed: 0 for shares given without a
// total, 1 for a total without any share, 2 for shares adding up to more than the total.
constexpr const char* const kKontroleSkladekZdrowotnych[3] = {
    "Podano kwotę składek na ubezpieczenie zdrowotne odliczaną od podatku na PIT-36/PIT-37 lub/i "
    "od ryczałtu na PIT-28 lub/i od podatku na PIT-36L a nie wykazano kwoty składek na "
    "formularzu(-ach) PIT-11 lub/i PIT-40A/11A.",
    "Nie podano podziału łącznej kwoty składek na ubezpieczenie zdrowotne.",
    "Suma kwot \"z tego\" składek na ubezpieczenie zdrowotne odliczanych od podatku na "
    "PIT-36/PIT-37 lub/i od ryczałtu na PIT-28 lub/i od podatku na PIT-36L przekracza łączną "
    "kwotę składek zdrowotnych."};
constexpr const char* kOpisSkladekZdrowotnych = "Dane z PIT-11 lub/i PIT-40A/11A";

// The person's PIT-36L when it is the library's model; nullptr otherwise.
TPIT36L* PIT36LOsoby(TCalcPodatnik* pOsoba) {
  TCustomFormularzKogoData* form = pOsoba->PIT36L();
  return form != nullptr && form->Is<TPIT36L>() ? static_cast<TPIT36L*>(form) : nullptr;
}

// The health contribution of the person in column pKolumna of the return
// (1 the owner, 2 the other spouse).
TPIT36PIT37_SkladkaZdrowotna* SkladkaZdrowotnaKolumnyPIT(TPITSkala* pPIT, int pKolumna) {
  return pPIT->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pKolumna)
      ->PIT36PIT37_SkladkaZdrowotna;
}

// The user's own health entries of a column.
Currency WlasneSkladkiKolumnyPIT(TPITSkala* pPIT, int pKolumna) {
  return podzial::WpisyWlasne(
      SkladkaZdrowotnaKolumnyPIT(pPIT, pKolumna)->PIT36PIT37_ppSkladkaZdrowotna);
}

// The tax of the return the health contributions are deducted from.
Currency PodatekPITSkala(TPITSkala* pPIT) {
  TObliczeniePodatku* obliczenie = pPIT->ObliczeniePodatku;
  if (ThisYear().LimitSkladkiZdrowotnejZJednegoPodatku || !pPIT->JestPIT37())
    return podzial::Kwota(obliczenie->PIT36_Podatek);
  return AmountAdd(podzial::Kwota(obliczenie->PIT36PIT37_ObliczonyPodatek),
                   podzial::Kwota(obliczenie->PIT36PIT37_DoliczeniaDoPodatku));
}

// A limit is never below 0.
void UstawLimitSkladki(TPFKwotowe* pLimit, Currency pKwota) {
  // With a tax of 300 and own entries of 450 the difference is -150 and the limit becomes 0; a
  // negative room would otherwise push extra money onto the next return in Podziel.
  pLimit->SetValue(std::max<Currency>(pKwota, 0));
}

}  // namespace

void TPodzialSkladekZdrowotnychRazemPITWejsc::InitializeChilds() {
  TFormNode::InitializeChilds();
  RazemKwSkladekZdrowotnychPITWejsc = MakeNode<TRazemKwSkladekZdrowotnychPITWejsc>(
      this,
      "Łączna kwota składek na ubezpieczenie zdrowotne (wykazanych na form. wejściowych np. "
      "PIT-11)");
  KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 =
      MakeNode<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37>(
          this,
          "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od podatku na PIT-36 / "
          "PIT-37");
  KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L =
      MakeNode<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L>(
          this, "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od podatku na PIT-36L");
  KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 =
      MakeNode<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28>(
          this, "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od ryczałtu na PIT-28");
  PodzialKwSkladekZdrowotnychPITWejscObliczAuto =
      MakeNode<TPodzialKwSkladekZdrowotnychPITWejscObliczAuto>(
          this, "Łączną kwotę składek podziel na kwoty \"z tego\" automatycznie");
}

// The order matters: old entries go first, then the total is read from the forms, then Podziel
// shares out that total and writes fresh entries.
void TPodzialSkladekZdrowotnychRazemPITWejsc::DoCalculate() {
  TPodzialKwotyPITWejsc::DoCalculate();
  TCalcPodatnik* osoba = Osoba();
  if (!GlobalSettings().Calculation() || osoba == nullptr) return;
  // The entries of an earlier pass go first, also when the spouses have
  // since chosen to file jointly and the set's split takes over: otherwise
  // they would stay deducted beside the set's.
  UsunWlasneWpisy();
  TZestawFormularzy* zestaw = osoba->Zestaw();
  // For joint filing the pass ends here, before the total and the shares are touched, so nothing
  // below may be relied on to have run for such a couple.
  if (zestaw != nullptr && zestaw->_RodzajRozliczenia() == rroMalzonkowRazem) return;
  UstalKwoteRazem();
  Podziel();
  // With no input form and the automatic split off, the PIT-36/PIT-37 share is emptied and is no
  // longer a result field. This comes after Podziel so that it has the last word on that field.
  if (!osoba->PIT11Istnieje() && !osoba->PIT40A11AIstnieje() &&
      !PodzialKwSkladekZdrowotnychPITWejscObliczAuto->Value()) {
    KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37->SetEmpty(true);
    KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37->SetIsResultField(false);
  }
}

void TPodzialSkladekZdrowotnychRazemPITWejsc::DoCheckErrors() {
  TPodzialKwotyPITWejsc::DoCheckErrors();
  // The order of the shares decides where a message lands: on the first one filled in, or on the
  // last one listed, here PIT-28, when none is.
  SprawdzPodzial(RazemKwSkladekZdrowotnychPITWejsc,
                 {KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37,
                  KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L,
                  KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28},
                 PodzialKwSkladekZdrowotnychPITWejscObliczAuto, kKontroleSkladekZdrowotnych);
}

// A filled-in 0 and a missing amount are kept apart: one PIT-11 with 0 gives a total of 0, while
// forms with no amount at all give an empty total, which Podziel handles on a separate path.
void TPodzialSkladekZdrowotnychRazemPITWejsc::UstalKwoteRazem() {
  TCalcPodatnik* osoba = Osoba();
  bool wypelniona = false;
  Currency suma = 0;
  auto dodaj = [&](TPoleFormularza* pSkladka) {
    if (!podzial::MaWartosc(pSkladka)) return;
    wypelniona = true;
    suma = AmountAdd(suma, podzial::Kwota(pSkladka));
  };
  // In the set's order, PIT-11 and PIT-40A/11A as they come.
  osoba->PrzejdzFormularze([&](TCustomFormularzKogoData* form) {
    // The walk also meets forms of the other spouse; only those whose KogoDane matches this person
    // count towards his total.
    if (form->KogoDane() != osoba->KogoDane()) return false;
    if (form->Is<TPIT11>()) dodaj(static_cast<TPIT11*>(form)->SkladkaZdrowotna);
    if (form->Is<TPIT40A11A>()) {
      auto* pit40a = static_cast<TPIT40A11A*>(form);
      // The form counts only when the two strike-out fields differ, that is when exactly one of
      // them is set. With both or neither set it is not clear which form it is, and its
      // contribution stays out of the total.
      if (pit40a->SkresleniePIT40A->Value() != pit40a->SkresleniePIT11A->Value())
        dodaj(pit40a->SkladkaZdrowotna);
    }
    return false;
  });
  if (wypelniona)
    RazemKwSkladekZdrowotnychPITWejsc->SetValue(suma);
  else
    RazemKwSkladekZdrowotnychPITWejsc->SetEmpty(true);
}

// Clears only the shares the calculation wrote last; an amount the user typed has another
// LastUpdateBy and survives. The cleared fields take their result-field state from the automatic
// option.
void TPodzialSkladekZdrowotnychRazemPITWejsc::ZerujWyliczone() {
  const bool automatycznie = PodzialKwSkladekZdrowotnychPITWejscObliczAuto->Value();
  for (TPFKwotowe* udzial :
       {static_cast<TPFKwotowe*>(KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37),
        static_cast<TPFKwotowe*>(KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L),
        static_cast<TPFKwotowe*>(KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28)}) {
    if (udzial->LastUpdateBy() != lubCalculations) continue;
    udzial->SetEmpty(true);
    udzial->SetIsResultField(automatycznie);
  }
}

bool TPodzialSkladekZdrowotnychRazemPITWejsc::UdzialyWpisane() const {
  return UdzialWpisany({KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37,
                        KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L,
                        KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28});
}

// Shares out the total t in a fixed order: PIT-36/PIT-37 up to its room s, then PIT-28 up to r,
// then PIT-36L up to l. What exceeds all the rooms goes back to PIT-36/PIT-37 when there is one,
// so the shares still add up to t. Each path that sets shares for an existing return ends in
// PrzeniesDoFormularzy.
void TPodzialSkladekZdrowotnychRazemPITWejsc::Podziel() {
  TCalcPodatnik* osoba = Osoba();
  TPFKwotowe* razem = RazemKwSkladekZdrowotnychPITWejsc;
  TPFKwotowe* skala = KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37;
  TPFKwotowe* liniowka = KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L;
  TPFKwotowe* ryczalt = KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28;
  const bool automatycznie = PodzialKwSkladekZdrowotnychPITWejscObliczAuto->Value();
  const bool wpisane = UdzialyWpisane();

  // Without a total nothing is transferred. Typed shares are wiped when the split is automatic;
  // otherwise they stay, which lets SprawdzPodzial report shares that have no total behind them.
  if (razem->Empty()) {
    if (!wpisane) {
      ZerujWyliczone();
      return;
    }
    if (automatycznie)
      for (TPFKwotowe* udzial : {skala, liniowka, ryczalt}) udzial->SetEmpty(true);
    return;
  }
  // The PIT-28 room is read near the end even when there is no PIT-28. Emptied here, it then
  // counts as 0 instead of the limit of an earlier pass.
  osoba->MaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc->SetEmpty(true);
  TPITSkala* pit = osoba->PITSkala();
  const bool ma_pit28 = osoba->PIT28() != nullptr;
  const bool ma_pit36l = osoba->PIT36L() != nullptr;
  if (pit == nullptr && !ma_pit28 && !ma_pit36l) {
    ZerujWyliczone();
    return;
  }
  // In a manual split the leftovers of an earlier automatic one are cleared before the transfer,
  // so that only typed shares reach the returns.
  if (!automatycznie) {
    ZerujWyliczone();
    if (wpisane) PrzeniesDoFormularzy();
    return;
  }

  const Currency t = razem->Value();
  TPFKwotowe* max_s = osoba->MaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc;
  TPFKwotowe* max_r = osoba->MaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc;
  TPFKwotowe* max_l = osoba->MaxKwOdliczeniaSkladkaZdrowotnaLiniowkaPITWejsc;
  // Without a scale return the share is left empty rather than 0, since an empty share is skipped
  // by the transfer and by the checks.
  auto ustaw_skale = [&](Currency pKwota) {
    if (pit != nullptr)
      skala->SetValue(pKwota);
    else
      skala->SetEmpty(true);
  };

  // With a single return there is nothing to choose between, so the whole total goes there and no
  // limit is worked out, even if the total is above the tax.
  if (pit != nullptr && !ma_pit28 && !ma_pit36l) {
    skala->SetValue(t);
    liniowka->SetEmpty(true);
    ryczalt->SetEmpty(true);
    PrzeniesDoFormularzy();
    return;
  }
  if (pit != nullptr) {
    if (ThisYear().LimitSkladkiZdrowotnejZJednegoPodatku || !pit->JestPIT37())
      UstalLimitPIT36();
    else
      UstalLimitPIT37();
    // All of it fits: t = 500 with s = 600 puts 500 here. A return that exists but gets nothing
    // shows 0, one that does not exist stays empty.
    if (t <= podzial::Kwota(max_s)) {
      skala->SetValue(t);
      if (ma_pit36l)
        liniowka->SetValue(0);
      else
        liniowka->SetEmpty(true);
      if (ma_pit28)
        ryczalt->SetValue(0);
      else
        ryczalt->SetEmpty(true);
      PrzeniesDoFormularzy();
      return;
    }
  } else {
    // Without a scale return nothing fits it: its room counts as none
    // rather than as whatever an earlier pass left.
    skala->SetEmpty(true);
    max_s->SetEmpty(true);
  }

  if (ma_pit28) {
    UstalLimitPIT28();
    const Currency s = podzial::Kwota(max_s);
    const Currency r = podzial::Kwota(max_r);
    if (ma_pit36l) {
      // PIT-28 takes what the scale return cannot, up to its own room: t = 1000, s = 500, r = 200
      // gives 200, and the other 300 is left for the steps below.
      ryczalt->SetValue(AmountSub(t, s) > r ? r : AmountSub(t, s));
    } else {
      // Two returns only. For t = 1000 and s = 600, a PIT-28 room of 500 gives 600 and 400; a room
      // of 300 cannot take the remaining 400, so PIT-28 gets 300 and the scale return 700. Without
      // a scale return the share is empty and PIT-28 takes the whole total.
      ustaw_skale(AmountSub(t, s) > r ? AmountSub(t, r) : s);
      ryczalt->SetValue(AmountSub(t, podzial::Kwota(skala)));
      liniowka->SetEmpty(true);
      PrzeniesDoFormularzy();
      return;
    }
  } else {
    ryczalt->SetEmpty(true);
  }

  // A PIT-36L remains.
  const Currency s = podzial::Kwota(max_s);
  const Currency r = podzial::Kwota(max_r);
  // When the first two rooms suffice, PIT-36L ends up with 0 and its limit need not be computed.
  if (t <= AmountAdd(s, r)) {
    ustaw_skale(AmountSub(t, podzial::Kwota(ryczalt)));
  } else {
    UstalLimitPIT36L();
    const Currency l = podzial::Kwota(max_l);
    // Continuing t = 1000, s = 500, r = 200: 300 is left. With l = 400 the scale share stays 500
    // and PIT-36L gets 300; with l = 100 the scale share rises to 700 and PIT-36L gets 100.
    ustaw_skale(AmountSub(AmountSub(t, s), r) > l ? AmountSub(AmountSub(t, r), l) : s);
  }
  // Taken as the remainder so that the three shares add up to t exactly. It must follow the other
  // two, whose fields it reads; an empty one counts as 0.
  liniowka->SetValue(AmountSub(AmountSub(t, podzial::Kwota(skala)), podzial::Kwota(ryczalt)));
  PrzeniesDoFormularzy();
}

// ---------------------------------------------------------------------------
// Limits

void TPodzialSkladekZdrowotnychRazemPITWejsc::UstalLimitPIT36() {
  TCalcPodatnik* osoba = Osoba();
  TPITSkala* pit = osoba->PITSkala();
  if (pit == nullptr) return;
  UstawLimitSkladki(osoba->MaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc,
                    AmountSub(podzial::Kwota(pit->ObliczeniePodatku->PIT36_Podatek),
                              WlasneSkladkiKolumnyPIT(pit, 1)));
}

// The tax here is the sum of two positions: 800 computed plus 50 added, less own entries of 100,
// leaves room for 750.
void TPodzialSkladekZdrowotnychRazemPITWejsc::UstalLimitPIT37() {
  TCalcPodatnik* osoba = Osoba();
  TPITSkala* pit = osoba->PITSkala();
  if (pit == nullptr) return;
  TObliczeniePodatku* obliczenie = pit->ObliczeniePodatku;
  UstawLimitSkladki(osoba->MaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc,
                    AmountSub(AmountAdd(podzial::Kwota(obliczenie->PIT36PIT37_ObliczonyPodatek),
                                        podzial::Kwota(obliczenie->PIT36PIT37_DoliczeniaDoPodatku)),
                              WlasneSkladkiKolumnyPIT(pit, 1)));
}

// Without a PIT-28 the limit field is left as it was, so the caller has to empty it first, as
// Podziel does.
void TPodzialSkladekZdrowotnychRazemPITWejsc::UstalLimitPIT28() {
  TCalcPodatnik* osoba = Osoba();
  TPIT28* pit = osoba->PIT28();
  if (pit == nullptr) return;
  UstawLimitSkladki(
      osoba->MaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc,
      AmountSub(podzial::Kwota(pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych),
                podzial::WpisyWlasne(pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna)));
}

void TPodzialSkladekZdrowotnychRazemPITWejsc::UstalLimitPIT36L() {
  TCalcPodatnik* osoba = Osoba();
  TPIT36L* pit = PIT36LOsoby(osoba);
  if (pit == nullptr) return;
  UstawLimitSkladki(
      osoba->MaxKwOdliczeniaSkladkaZdrowotnaLiniowkaPITWejsc,
      AmountSub(podzial::Kwota(pit->PIT36L_Podatek),
                podzial::WpisyWlasne(pit->PIT36L_SkladkaZdrowotna->PIT36L_ppSkladkaZdrowotna)));
}

// The joint room is kept at the person marked kdPod and is not set for anyone else. Own entries of
// both columns come off the one shared tax: 1000 less 100 and 50 leaves 850.
void TPodzialSkladekZdrowotnychRazemPITWejsc::UstalWspolnyLimitSkala() {
  TCalcPodatnik* osoba = Osoba();
  TPITSkala* pit = osoba->PITSkala();
  if (osoba->KogoDane() != kdPod || pit == nullptr) return;
  UstawLimitSkladki(osoba->WspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc,
                    AmountSub(AmountSub(PodatekPITSkala(pit), WlasneSkladkiKolumnyPIT(pit, 1)),
                              WlasneSkladkiKolumnyPIT(pit, 2)));
}

// Column 1 is subtracted with its full value, calculated entries included, unlike in the other
// limits. The owner's share must therefore already be in the return when this runs: a tax of 1000,
// 600 in column 1 and own entries of 50 in column 2 leave 350.
void TPodzialSkladekZdrowotnychRazemPITWejsc::UstalLimitSkalaMalzonka() {
  TCalcPodatnik* osoba = Osoba();
  TPITSkala* pit = osoba->PITSkala();
  if (pit == nullptr) return;
  UstawLimitSkladki(
      osoba->MaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc,
      AmountSub(AmountSub(PodatekPITSkala(pit), podzial::Kwota(SkladkaZdrowotnaKolumnyPIT(pit, 1))),
                WlasneSkladkiKolumnyPIT(pit, 2)));
}

// Needs the totals of both spouses and the joint room from UstalWspolnyLimitSkala to be set
// beforehand. Totals of 700 and 500 against a room of 900 leave 300 that the joint return cannot
// take; the person's preliminary PIT-28 amount is the smaller of his total and that rest, here
// 300. A missing spouse counts as 0.
void TPodzialSkladekZdrowotnychRazemPITWejsc::UstalLimitRyczaltuMalzonkowRazem() {
  TCalcPodatnik* osoba = Osoba();
  TCalcPodatnik* malzonek = osoba->MalzonekPodatnika();
  const Currency razem = podzial::Kwota(RazemKwSkladekZdrowotnychPITWejsc);
  const Currency razem_malzonka =
      malzonek != nullptr
          ? podzial::Kwota(
                malzonek->PodzialSkladekZdrowotnychRazemPITWejsc->RazemKwSkladekZdrowotnychPITWejsc)
          : 0;
  // The difference may be negative (the joint room exceeds both totals);
  // the field keeps 0 then, the computation goes on with the difference.
  const Currency roznica =
      AmountSub(AmountAdd(razem, razem_malzonka),
                podzial::Kwota(osoba->WspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc));
  osoba->RoznicaMaxKwPozostalaDoOdliczeniaSkala->SetValue(roznica);
  osoba->WstepnaKwSklZdrowotnychDoOdliczeniaOdRyczaltuPodatnik->SetValue(std::min(razem, roznica));
  if (osoba->PIT28() != nullptr) UstalLimitPIT28();
}

// ---------------------------------------------------------------------------
// Transfer

void TPodzialSkladekZdrowotnychRazemPITWejsc::PrzeniesDoFormularzy() {
  TCalcPodatnik* osoba = Osoba();
  if (TPITSkala* pit = osoba->PITSkala())
    DodajUdzial(KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37,
                pit->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(osoba->KogoDane())
                    ->PIT36PIT37_SkladkaZdrowotna->PIT36PIT37_ppSkladkaZdrowotna,
                kOpisSkladekZdrowotnych);
  if (TPIT28* pit = osoba->PIT28())
    DodajUdzial(KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28,
                pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna, kOpisSkladekZdrowotnych);
  if (TPIT36L* pit = PIT36LOsoby(osoba))
    DodajUdzial(KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L,
                pit->PIT36L_SkladkaZdrowotna->PIT36L_ppSkladkaZdrowotna, kOpisSkladekZdrowotnych);
}

}  // namespace calc
