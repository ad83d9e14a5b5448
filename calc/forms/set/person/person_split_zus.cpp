// The split of the social-insurance contributions of the person's PIT-11
// forms between his PIT-36/PIT-37 (deducted from income) and his PIT-28
// (deducted from revenue).
#include <vector>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/set/person/person_split_support.h"
#include "calc/forms/set/person/person_splits.h"

namespace calc {
namespace {

// The order is the one SprawdzPodzial expects: shares without a total, a total without shares,
// shares above the total.
constexpr const char* const kKontroleSkladekZUS[3] = {
    "Podano kwotę składek na ubezpieczenia społeczne odliczaną od dochodu na PIT-36/PIT-37 lub/i "
    "od przychodu na PIT-28 a nie wykazano kwoty składek na formularzu(-ach) PIT-11.",
    "Nie podano podziału łącznej kwoty składek na ubezpieczenia społeczne.",
    "Suma kwot \"z tego\" składek na ubezpieczenia społeczne odliczanych od dochodu na "
    "PIT-36/PIT-37 i/lub od przychodu na PIT-28 przekracza łączną kwotę składek społecznych."};
constexpr const char* kOpisPIT11 = "Dane z PIT-11";

}  // namespace

void TPodzialSkladekZUSRazemPITWejsc::InitializeChilds() {
  TFormNode::InitializeChilds();
  RazemKwSkladekZUSPITWejsc = MakeNode<TRazemKwSkladekZUSPITWejsc>(
      this,
      "Łączna kwota składek na ubezpieczenie społeczne (wykazanych na form. wejściowych np. "
      "PIT-11)");
  KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 =
      MakeNode<TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37>(
          this,
          "z tego kwota składki na ubezpieczenie społeczne odliczana: od dochodu na PIT-36 / "
          "PIT-37");
  KwSkladekZUSPITWejscZTegoOdliczNaPIT28 = MakeNode<TKwSkladekZUSPITWejscZTegoOdliczNaPIT28>(
      this, "z tego kwota składki na ubezpieczenie społeczne odliczana: od przychodu na PIT-28");
  PodzialKwSkladekZUSPITWejscObliczAuto = MakeNode<TPodzialKwSkladekZUSPITWejscObliczAuto>(
      this, "Łączną kwotę składek podziel na kwoty \"z tego\" automatycznie");
}

// The node's old entries have to go before Podziel adds new ones, or each recalculation would
// raise the deduction again. Joint filing makes no difference here, because every person is
// limited by the income in his own column.
void TPodzialSkladekZUSRazemPITWejsc::DoCalculate() {
  TPodzialKwotyPITWejsc::DoCalculate();
  if (!GlobalSettings().Calculation() || Osoba() == nullptr) return;
  UsunWlasneWpisy();
  UstalKwoteRazem();
  Podziel();
}

void TPodzialSkladekZUSRazemPITWejsc::DoCheckErrors() {
  TPodzialKwotyPITWejsc::DoCheckErrors();
  SprawdzPodzial(
      RazemKwSkladekZUSPITWejsc,
      {KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37, KwSkladekZUSPITWejscZTegoOdliczNaPIT28},
      PodzialKwSkladekZUSPITWejscObliczAuto, kKontroleSkladekZUS);
}

// Forms with no amount are skipped, and the total is empty only if all of them are: 120 and a
// blank give 120, a single 0 gives 0. Podziel treats the empty total as a case of its own.
void TPodzialSkladekZUSRazemPITWejsc::UstalKwoteRazem() {
  std::vector<TPIT11*> formy;
  Osoba()->PIT11Exists(&formy);
  bool wypelniona = false;
  Currency suma = 0;
  for (TPIT11* form : formy) {
    if (!podzial::MaWartosc(form->SkladkaZUS)) continue;
    wypelniona = true;
    suma = AmountAdd(suma, podzial::Kwota(form->SkladkaZUS));
  }
  if (wypelniona)
    RazemKwSkladekZUSPITWejsc->SetValue(suma);
  else
    RazemKwSkladekZUSPITWejsc->SetEmpty(true);
}

// Typed shares are left alone; only those last written by the calculation are emptied.
void TPodzialSkladekZUSRazemPITWejsc::ZerujWyliczone() {
  for (TPFKwotowe* udzial : {static_cast<TPFKwotowe*>(KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37),
                             static_cast<TPFKwotowe*>(KwSkladekZUSPITWejscZTegoOdliczNaPIT28)})
    if (udzial->LastUpdateBy() == lubCalculations && !udzial->Empty()) udzial->SetEmpty(true);
}

// Chooses between clearing, the automatic split and the transfer of typed shares. Entries reach
// the returns only if there is a total and at least one return to take it.
void TPodzialSkladekZUSRazemPITWejsc::Podziel() {
  TCalcPodatnik* osoba = Osoba();
  // A spouse's contributions are split only on a return of spouses.
  if (!osoba->Kwalifikuje()) return;
  TPFKwotowe* skala = KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37;
  TPFKwotowe* pit28 = KwSkladekZUSPITWejscZTegoOdliczNaPIT28;
  const bool automatycznie = PodzialKwSkladekZUSPITWejscObliczAuto->Value();
  const bool wpisane = UdzialWpisany({skala, pit28});

  // With no total, typed shares are emptied under the automatic split and kept under the manual
  // one, where SprawdzPodzial reports them. Neither case transfers anything.
  if (RazemKwSkladekZUSPITWejsc->Empty()) {
    if (!wpisane) {
      ZerujWyliczone();
      return;
    }
    if (automatycznie) {
      skala->SetEmpty(true);
      pit28->SetEmpty(true);
    }
    return;
  }
  if (osoba->PITSkala() == nullptr && osoba->PIT28() == nullptr) {
    ZerujWyliczone();
    return;
  }
  if (automatycznie) {
    PodzielAutomatycznie();
    PrzeniesDoFormularzy();
    return;
  }
  // Shares left over from an automatic split are emptied first, so that they are not transferred
  // along with the typed ones.
  ZerujWyliczone();
  if (wpisane) PrzeniesDoFormularzy();
}

// The room is the person's own income on the return less what the user already deducts there. The
// result is rounded to the grosz and is 0 when there is no return or nothing is left.
Currency TPodzialSkladekZUSRazemPITWejsc::LimitPITSkala() {
  TCalcPodatnik* osoba = Osoba();
  TPITSkala* pit = osoba->PITSkala();
  if (pit == nullptr) return 0;
  using podzial::Kwota;
  const TKogoDane kogo = osoba->KogoDane();
  TOdliczeniaOdDochoduStratOsoby* straty =
      pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kogo);
  Currency limit = Kwota(pit->RazemDochodyMalzonkow->DochodyOsoby(kogo)->PIT36PIT37_RazemDochod);
  // These positions count on a PIT-36 only. For example, income of 5000 plus 300 from the
  // children's position, less 200 and 100 from the two reductions and own entries of 400, gives
  // 4600; on a PIT-37 the same income and entries give 4600 as 5000 - 400.
  if (!pit->JestPIT37()) {
    limit = AmountAdd(limit, Kwota(pit->DochodMaloletnichDzieciMalzonkow->DochodyOsoby(kogo)
                                       ->PIT36_DochodMaloletnichDzieci));
    limit = AmountSub(limit, AmountAdd(Kwota(straty->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a),
                                       Kwota(straty->PIT36_StratyZLatUbieglych)));
  }
  limit = AmountSub(limit,
                    podzial::WpisyWlasne(straty->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS));
  return limit > 0 ? podzial::DoGrosza(limit) : 0;
}

// Both revenue positions are added, then losses and the user's own entries come off: 3000 + 200 -
// 500 - 100 = 2600. A negative result becomes 0.
Currency TPodzialSkladekZUSRazemPITWejsc::LimitPIT28() {
  TPIT28* pit = Osoba()->PIT28();
  if (pit == nullptr) return 0;
  using podzial::Kwota;
  const Currency limit = AmountSub(AmountSub(AmountAdd(Kwota(pit->PIT28_RazemOgolemPrzychody),
                                                       Kwota(pit->PIT28_Art17PrzychodyOgolem)),
                                             Kwota(pit->PIT28_StratyZLatUbieglych)),
                                   podzial::WpisyWlasne(pit->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS));
  return limit > 0 ? podzial::DoGrosza(limit) : 0;
}

// Fills PIT-36/PIT-37 first and gives PIT-28 the rest, so the shares set always add up to the
// total.
void TPodzialSkladekZUSRazemPITWejsc::PodzielAutomatycznie() {
  TCalcPodatnik* osoba = Osoba();
  TPFKwotowe* skala = KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37;
  TPFKwotowe* pit28 = KwSkladekZUSPITWejscZTegoOdliczNaPIT28;
  const Currency razem = RazemKwSkladekZUSPITWejsc->Value();
  const bool ma_pit28 = osoba->PIT28() != nullptr;
  Currency na_skale = 0;
  if (osoba->PITSkala() == nullptr) {
    skala->SetEmpty(true);
  } else {
    na_skale = razem;
    // Limits matter only when there is a second return to move money to; a scale return alone gets
    // the whole total, whatever its income.
    if (ma_pit28) {
      const Currency g = LimitPITSkala();
      if (razem > g) {
        const Currency h = LimitPIT28();
        // For a total of 1000 and g = 600, h = 500 leaves 600 here and 400 for PIT-28. With h =
        // 300 the rest of 400 does not fit, so PIT-28 is filled to 300 and this return takes 700,
        // above its own limit.
        na_skale = AmountSub(razem, g) > h ? AmountSub(razem, h) : g;
      }
    }
    skala->SetValue(na_skale);
  }
  // Without a scale return na_skale is still 0, so PIT-28 receives the full total.
  if (ma_pit28)
    pit28->SetValue(AmountSub(razem, na_skale));
  else
    pit28->SetEmpty(true);
}

// KogoDane selects the person's own column on PIT-36/PIT-37, so the amounts of two spouses do not
// mix. The entries stay until UsunWlasneWpisy takes them off in the next pass.
void TPodzialSkladekZUSRazemPITWejsc::PrzeniesDoFormularzy() {
  TCalcPodatnik* osoba = Osoba();
  if (TPITSkala* pit = osoba->PITSkala()) {
    TOdliczeniaOdDochoduStratOsoby* straty =
        pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(osoba->KogoDane());
    DodajUdzial(KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37,
                straty->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS, kOpisPIT11);
  }
  if (TPIT28* pit = osoba->PIT28())
    DodajUdzial(KwSkladekZUSPITWejscZTegoOdliczNaPIT28, pit->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS,
                kOpisPIT11);
}

}  // namespace calc
