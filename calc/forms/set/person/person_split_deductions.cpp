// The split of the deductions from income or revenue that the person's
// PIT-40A/11A forms show (the refund of art. 34 ust. 10-10b the pension
// authority did not take into account) between the PIT/O of his PIT-36/
// PIT-37 and the PIT/O of his PIT-28.
#include <vector>

#include "calc/engine/set/application_type.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/set/person/person_split_support.h"
#include "calc/forms/set/person/person_splits.h"

namespace calc {
namespace {

// UstalKwoteRazem picks among the first three texts by the route it takes. Each has one %s, for
// which the person's description is passed along with the message.
constexpr const char* kOdliczeniaBezPITOPIT36PIT37 =
    "Na formularzu(-ach) PIT-40A/11A %s podano kwotę odliczenia od dochodu/przychodu a nie "
    "utworzono załącznika(-ów) PIT/O. Dołącz załącznik PIT/O do PIT-36/PIT-37 lub/i do PIT-28!";
constexpr const char* kOdliczeniaBezPITOPIT36 =
    "Na formularzu(-ach) PIT-40A/11A %s podano kwotę odliczenia od dochodu/przychodu a nie "
    "utworzono załącznika(-ów) PIT/O. Dołącz załącznik PIT/O do PIT-36 lub/i do PIT-28!";
constexpr const char* kOdliczeniaBezPITOIPITOP =
    "Na formularzu PIT-40A %s podano kwotę odliczenia od dochodu/przychodu a nie utworzono "
    "załącznika(-ów) PIT/O lub formularza PIT-OP. Dołącz załącznik PIT/O do PIT-36/PIT-37 lub "
    "utwórz formularz PIT-OP!";
// This text and the next belong to PrzeniesDoPITO, one for each return whose share has no PIT/O to
// go to.
constexpr const char* kUdzialBezPITOPIT36PIT37 =
    "Na formularzu(-ach) PIT-40A/11A %s podano kwotę odliczenia od dochodu/przychodu, którą "
    "program w całości/części przypisał do odliczenia na PIT/O do PIT-36/PIT-37. Dołącz załącznik "
    "PIT/O do PIT-36/PIT-37!";
constexpr const char* kUdzialBezPITOPIT28 =
    "Na formularzu(-ach) PIT-40A/11A %s podano kwotę odliczenia od dochodu/przychodu, którą "
    "program w całości/części przypisał do odliczenia na PIT/O do PIT-28. Dołącz załącznik PIT/O "
    "do PIT-28!";
constexpr const char* kOpisPIT40A11A = "Dane z PIT-40A/11A";

// The texts are handed to SprawdzPodzial as a bare array, so their order and number must stay what
// that method expects.
constexpr const char* const kKontroleOdliczen[3] = {
    "Podano kwotę odliczeń odliczaną od dochodu na PIT-36/PIT-37 lub/i od przychodu na PIT-28 "
    "pomimo braku kwoty do podziału w polu \"Łączna kwota odliczeń od dochodu/przychodu ...\"",
    "Nie podano podziału łącznej kwoty odliczeń od dochodu / przychodu.",
    "Suma kwot \"z tego\" odliczeń odliczanych od dochodu na PIT-36/PIT-37 lub/i od przychodu na "
    "PIT-28 przekracza łączną kwotę odliczeń od dochodu/przychodu."};

// A PIT-40A/11A counts when exactly one of its titles is struck out.
bool PIT40A11AOkreslony(TPIT40A11A* pForm) {
  return pForm->SkresleniePIT40A->Value() != pForm->SkresleniePIT11A->Value();
}

// The first PIT/O of a list; nullptr for an empty or missing list.
pito::TPITO* PierwszyPITOListy(TVaxoO* pLista) {
  // An empty list gives nullptr, as does a first item that is not a PIT/O; later items are not
  // tried.
  if (pLista == nullptr || pLista->Count() == 0) return nullptr;
  TFormularz* pierwszy = pLista->GetItem(0);
  return pierwszy != nullptr && pierwszy->Is<pito::TPITO>() ? static_cast<pito::TPITO*>(pierwszy)
                                                            : nullptr;
}

// Some PIT-36/PIT-37 or PIT-28 of the set, whoever's, has a PIT/O.
bool ZestawMaPITO(TCalcPodatnik* pOsoba) {
  return pOsoba->PrzejdzFormularze([](TCustomFormularzKogoData* form) {
    if (form->Is<TPITSkala>()) return static_cast<TPITSkala*>(form)->VaxoO->Count() > 0;
    if (form->Is<TPIT28>()) return static_cast<TPIT28*>(form)->PIT28_VaxoO->Count() > 0;
    return false;
  });
}

}  // namespace

// The total, its two shares and the switch for the automatic split are sibling nodes, which the
// methods below read and write directly.
void TPodzialOdliczOdDochPrzychRazemPITWejsc::InitializeChilds() {
  TFormNode::InitializeChilds();
  RazemKwOdliczenOdDochPrzychPITWejsc = MakeNode<TRazemKwOdliczenOdDochPrzychPITWejsc>(
      this,
      "Łączna kwota odliczeń od dochodu / przychodu (wykazanych na form. wejściowych np. PIT-40A)");
  KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 =
      MakeNode<TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37>(
          this, "z tego kwota odliczana: od dochodu na PIT/O dołączonym do PIT-36 / PIT-37");
  KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 =
      MakeNode<TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28>(
          this, "z tego kwota odliczana: od przychodu na PIT/O dołączonym do PIT-28");
  PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto =
      MakeNode<TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto>(
          this, "Łączną kwotę odliczeń podziel na kwoty \"z tego\" automatycznie");
}

void TPodzialOdliczOdDochPrzychRazemPITWejsc::DoCalculate() {
  TPodzialKwotyPITWejsc::DoCalculate();
  if (!GlobalSettings().Calculation() || Osoba() == nullptr) return;
  // The order matters: own entries are removed before the limits are read from the PIT/O and new
  // shares are added there, and the total must be set before Podziel divides it.
  UsunWlasneWpisy();
  UstalKwoteRazem(true);
  Podziel(true);
}

void TPodzialOdliczOdDochPrzychRazemPITWejsc::DoCheckErrors() {
  TPodzialKwotyPITWejsc::DoCheckErrors();
  if (Osoba() == nullptr) return;
  SprawdzPodzial(RazemKwOdliczenOdDochPrzychPITWejsc,
                 {KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37,
                  KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28},
                 PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto, kKontroleOdliczen);
  // The same two methods run again with false: they then write no amounts and only report
  // messages, while the calculating pass writes and stays silent. Both passes so follow the same
  // branches.
  UstalKwoteRazem(false);
  Podziel(false);
}

pito::TPITO* TPodzialOdliczOdDochPrzychRazemPITWejsc::PITODoPITSkala(TCalcPodatnik* pOsoba) const {
  TPITSkala* pit = pOsoba->PITSkala();
  return pit != nullptr ? PierwszyPITOListy(pit->VaxoO) : nullptr;
}

pito::TPITO* TPodzialOdliczOdDochPrzychRazemPITWejsc::PITODoPIT28(TCalcPodatnik* pOsoba) const {
  TPIT28* pit = pOsoba->PIT28();
  return pit != nullptr ? PierwszyPITOListy(pit->PIT28_VaxoO) : nullptr;
}

// ---------------------------------------------------------------------------
// The total

void TPodzialOdliczOdDochPrzychRazemPITWejsc::UstalKwoteRazem(bool pLicz) {
  TCalcPodatnik* osoba = Osoba();
  TZestawFormularzy* zestaw = osoba->Zestaw();
  TPFKwotowe* razem = RazemKwOdliczenOdDochPrzychPITWejsc;

  // Only forms with exactly one title struck out and with a value in the refund position enter the
  // sum. For example, refunds of 100.00 and 50.00 give 150.00, and a third form with both titles
  // struck out adds nothing.
  std::vector<TPIT40A11A*> formy;
  osoba->PIT40A11AExists(&formy);
  // Two separate facts: wypelniona says some form had a value, even 0, and decides between an
  // amount and an empty total; dodatnia says some form had a refund above 0 and decides whether
  // the routes below are tried at all.
  bool wypelniona = false;
  bool dodatnia = false;
  Currency suma = 0;
  for (TPIT40A11A* form : formy) {
    if (!PIT40A11AOkreslony(form) || !podzial::MaWartosc(form->ZwrotPotracenieArt34Ust10Ust10b))
      continue;
    const Currency zwrot = podzial::Kwota(form->ZwrotPotracenieArt34Ust10Ust10b);
    wypelniona = true;
    suma = AmountAdd(suma, zwrot);
    if (zwrot > 0) dodatnia = true;
  }

  // An empty total is kept apart from a total of 0, because Podziel branches on Empty().
  auto wypelnij = [&] {
    if (!pLicz) return;
    if (wypelniona)
      razem->SetValue(suma);
    else
      razem->SetEmpty(true);
  };
  auto wyczysc = [&] {
    if (pLicz) razem->SetEmpty(true);
  };
  // Messages come only from the checking pass, so a calculation does not report them a second
  // time.
  auto komunikat = [&](const char* pTekst) {
    if (pLicz || zestaw == nullptr) return;
    zestaw->AddErr(errMid, TUserMsg{pTekst, {}}, {osoba->Opis(dekDopKogoCzego)});
  };
  // The route for a person who settles by a return of his own: the total is filled, and a missing
  // PIT/O is reported only with the automatic split off. With it on, PrzeniesDoPITO reports the
  // share that has nowhere to go.
  auto droga = [&](const char* pTekst) {
    wypelnij();
    if (!ZestawMaPITO(osoba) && !PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto->Value())
      komunikat(pTekst);
  };

  // Outside atPIT the total simply follows the forms, including a total of 0, and none of the
  // routes or their messages apply.
  if (ApplicationType() != atPIT) {
    wypelnij();
    return;
  }
  // Refunds of 0 end here with an emptied total, not with an amount of 0.
  if (!dodatnia) {
    wyczysc();
    return;
  }
  // Must come before the other routes, since its message names PIT-36 alone while theirs offer
  // PIT-36/PIT-37.
  if (osoba->PrzychodArt20Ust1ZPIT8CLubPIT11()) {
    droga(kOdliczeniaBezPITOPIT36);
    return;
  }
  // Passing this point means there is a single PIT-40A and no data on the other payers' forms;
  // only then can the PIT/R forms, an existing return or a PIT-OP decide.
  if (!osoba->JedenPIT40A() || osoba->DaneZFormularzyPlatnikow()) {
    droga(kOdliczeniaBezPITOPIT36PIT37);
    return;
  }
  if (osoba->KilkaPITR()) {
    // With several PIT/R forms, the person's joint amount is asked instead of the single forms. If
    // it is 0, control goes on to the check for a return below.
    if (podzial::Kwota(osoba->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj) != 0) {
      droga(kOdliczeniaBezPITOPIT36PIT37);
      return;
    }
  } else if (osoba->JedenPITR()) {
    // With one PIT/R, its amount after the exempt part or the CzynSpol revenue on any PIT-11 is
    // enough. If both are 0, the check for a return below decides.
    std::vector<TPITR*> pitr;
    osoba->PITRGlownyExists(&pitr);
    bool kwoty = false;
    for (TPITR* form : pitr)
      if (podzial::Kwota(form->RazemKwPoOdliczKwWolnychKraj) != 0) kwoty = true;
    std::vector<TPIT11*> pit11;
    osoba->PIT11Exists(&pit11);
    for (TPIT11* form : pit11)
      if (podzial::Kwota(form->CzynSpol->PrzychodCzynnSpolKraj) != 0) kwoty = true;
    if (kwoty) {
      droga(kOdliczeniaBezPITOPIT36PIT37);
      return;
    }
  }
  // PITSkala answers a joint return for either spouse.
  if (osoba->PITSkala() != nullptr) {
    droga(kOdliczeniaBezPITOPIT36PIT37);
    return;
  }
  // A PIT-OP needs no split, so the total is emptied and no message is given; Podziel then finds
  // nothing to divide.
  if (osoba->PITOPExists(nullptr)) {
    wyczysc();
    return;
  }
  // Neither a return nor a PIT-OP was found. The total is emptied, and the checking pass asks for
  // one or the other.
  wyczysc();
  komunikat(kOdliczeniaBezPITOIPITOP);
}

// ---------------------------------------------------------------------------
// The split

void TPodzialOdliczOdDochPrzychRazemPITWejsc::ZerujWyliczone(bool pLicz) {
  if (!pLicz) return;
  // Only shares last written by the calculation are emptied; amounts entered by the user stay. The
  // casts give both list items one type, which the braced list in a range-based for needs.
  for (TPFKwotowe* udzial :
       {static_cast<TPFKwotowe*>(KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37),
        static_cast<TPFKwotowe*>(KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28)})
    if (udzial->LastUpdateBy() == lubCalculations && !udzial->Empty()) udzial->SetEmpty(true);
}

void TPodzialOdliczOdDochPrzychRazemPITWejsc::Podziel(bool pLicz) {
  TCalcPodatnik* osoba = Osoba();
  TPFKwotowe* skala = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37;
  TPFKwotowe* pit28 = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28;
  const bool automatycznie = PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto->Value();
  // Taken before anything below empties a share, because the last step still depends on it.
  const bool wpisane = UdzialWpisany({skala, pit28});

  if (RazemKwOdliczenOdDochPrzychPITWejsc->Empty()) {
    // Without a total, entered shares are left in place, where SprawdzPodzial can see them, unless
    // the split is automatic; then the calculation empties both.
    if (wpisane) {
      if (automatycznie && pLicz) {
        skala->SetEmpty(true);
        pit28->SetEmpty(true);
      }
      return;
    }
    ZerujWyliczone(pLicz);
    return;
  }
  // With neither return there is nothing to carry a share to, so only calculated shares are
  // emptied and entered ones remain.
  if (osoba->PITSkala() == nullptr && osoba->PIT28() == nullptr) {
    ZerujWyliczone(pLicz);
    return;
  }
  if (automatycznie) {
    // Only the calculating pass sets new shares; the checking pass goes on with the ones already
    // set and looks for a missing PIT/O.
    if (pLicz) PodzielAutomatycznie();
    PrzeniesDoPITO(pLicz);
    return;
  }
  // Clears what an earlier automatic split left behind once the switch is off. Entered shares are
  // then carried to the PIT/O as they are, without being fitted to the limits.
  ZerujWyliczone(pLicz);
  if (wpisane) PrzeniesDoPITO(pLicz);
}

pito::TOdliczeniaOdDochodu* TPodzialOdliczOdDochPrzychRazemPITWejsc::OdliczeniaOsoby(
    pito::TPITO* pPITO) const {
  // A PIT/O holds a block for each spouse, so the person's own has to be picked; on a joint return
  // both spouses can reach the same PIT/O.
  return pPITO->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(Osoba()->KogoDane());
}

Currency TPodzialOdliczOdDochPrzychRazemPITWejsc::LimitPITO(pito::TPITO* pPITO) {
  if (pPITO == nullptr) return 0;
  pito::TOdliczeniaOdDochodu* blok = OdliczeniaOsoby(pPITO);
  using podzial::Kwota;
  // What the other deductions already use up is taken off the maximum. With a maximum of 1000 and
  // deductions of 300 and 200, 500 is left; with a maximum of 400 the difference is -100 and the
  // limit is 0.
  Currency pokryte = 0;
  for (const Currency kwota :
       {Kwota(blok->PITO_DarowiznaLimitowanaPozytekPubliczny),
        Kwota(blok->PITO_DarowiznaLimitowanaKultReligijny),
        Kwota(blok->PITO_DarowiznaLimitowanaKrwiodawstwo), Kwota(blok->PITO_DarowiznaOdrebneUstawy),
        Kwota(blok->PITO_Rehabilitacyjne),
        podzial::WpisyWlasne(blok->PITO_ZwrotSwiadczen->PITO_pp1ZwrotSwiadczen)})
    pokryte = AmountAdd(pokryte, kwota);
  const Currency limit =
      podzial::DoGrosza(AmountSub(Kwota(blok->PITO_MaxKwOdliczeniaOdDochodu), pokryte));
  return limit > 0 ? limit : 0;
}

Currency TPodzialOdliczOdDochPrzychRazemPITWejsc::LimitPITSkala() {
  return LimitPITO(PITODoPITSkala(Osoba()));
}

Currency TPodzialOdliczOdDochPrzychRazemPITWejsc::LimitPIT28() {
  return LimitPITO(PITODoPIT28(Osoba()));
}

Currency TPodzialOdliczOdDochPrzychRazemPITWejsc::LimitPIT28BezPITO() {
  TPIT28* pit = Osoba()->PIT28();
  if (pit == nullptr) return 0;
  using podzial::Kwota;
  // Without a PIT/O the room is worked out from the PIT-28 itself: both revenues less losses and
  // contributions, and never below 0. For example, 10000 + 2000 - 1500 - 500 leaves 10000.
  const Currency limit = AmountSub(AmountSub(AmountAdd(Kwota(pit->PIT28_RazemOgolemPrzychody),
                                                       Kwota(pit->PIT28_Art17PrzychodyOgolem)),
                                             Kwota(pit->PIT28_StratyZLatUbieglych)),
                                   Kwota(pit->PIT28_SkladkiZUS));
  return limit > 0 ? limit : 0;
}

Currency TPodzialOdliczOdDochPrzychRazemPITWejsc::LimitPITSkalaBezPITO() {
  TCalcPodatnik* osoba = Osoba();
  TPITSkala* pit = osoba->PITSkala();
  if (pit == nullptr) return 0;
  using podzial::Kwota;
  // In years with this setting the amount comes from a position of the whole return, so KogoDane
  // plays no part; otherwise the person's own amounts are used.
  if (ThisYear().PodzialOdliczenPITWejscDoDochoduPoOdliczeniach)
    return Kwota(pit->OdliczeniaOdDochodu->PIT36PIT37_DochodPoOdliczeniach);
  const TKogoDane kogo = osoba->KogoDane();
  TOdliczeniaOdDochoduStratOsoby* straty =
      pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kogo);
  if (!pit->JestPIT37()) return Kwota(straty->PIT36_DochodPoOdliczenCzesc);
  // A PIT-37 takes the person's income less the ZUS contributions. This result is not raised to 0
  // as in LimitPITO, so PodzielAutomatycznie has to cope with a negative one.
  return AmountSub(Kwota(pit->RazemDochodyMalzonkow->DochodyOsoby(kogo)->PIT36PIT37_RazemDochod),
                   Kwota(straty->PIT36PIT37_SkladkaZUS));
}

void TPodzialOdliczOdDochPrzychRazemPITWejsc::PodzielAutomatycznie() {
  TCalcPodatnik* osoba = Osoba();
  TPFKwotowe* skala = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37;
  TPFKwotowe* pit28 = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28;
  const Currency razem = RazemKwOdliczenOdDochPrzychPITWejsc->Value();
  auto calosc_na_skale = [&] {
    skala->SetValue(razem);
    pit28->SetEmpty(true);
  };
  if (osoba->PITSkala() != nullptr) {
    // g is the room on the PIT-36/PIT-37 and h, below, the room on the PIT-28, each taken from the
    // PIT/O if there is one and otherwise estimated from the return.
    const Currency g = PITODoPITSkala(osoba) != nullptr ? LimitPITSkala() : LimitPITSkalaBezPITO();
    // The PIT-36/PIT-37 comes first: the PIT-28 gets a share only when the total exceeds g.
    // Without a PIT-28 the whole total goes here, even above g.
    if (razem <= g || osoba->PIT28() == nullptr) {
      calosc_na_skale();
      return;
    }
    const Currency h = PITODoPIT28(osoba) != nullptr ? LimitPIT28() : LimitPIT28BezPITO();
    if (h <= 0) {
      calosc_na_skale();
      return;
    }
    // Safe to reach only after h was found positive: with no room on either return, the check
    // above has already put the whole total on the PIT-36/PIT-37.
    if (g <= 0) {
      skala->SetEmpty(true);
      pit28->SetValue(razem);
      return;
    }
    // The PIT-28 takes the excess over g, but no more than h; whatever fits neither goes back to
    // the PIT-36/PIT-37. With a total of 1000 and g of 600, h of 500 gives 600 and 400, while h of
    // 300 gives 700 and 300.
    const Currency na_skale = AmountSub(razem, g) > h ? AmountSub(razem, h) : g;
    skala->SetValue(na_skale);
    // Taken as the remainder, so that the two shares add up exactly to the total.
    pit28->SetValue(AmountSub(razem, na_skale));
    return;
  }
  if (osoba->PIT28() != nullptr) {
    skala->SetEmpty(true);
    pit28->SetValue(razem);
    return;
  }
  calosc_na_skale();
}

void TPodzialOdliczOdDochPrzychRazemPITWejsc::PrzeniesDoPITO(bool pLicz) {
  TCalcPodatnik* osoba = Osoba();
  TZestawFormularzy* zestaw = osoba->Zestaw();
  const bool automatycznie = PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto->Value();
  // An existing PIT/O ends the matter in both passes: the calculation adds the share to the
  // person's block and the check has nothing to report. A missing one is reported only while
  // checking, in atPIT, with the automatic split on.
  auto przenies = [&](TPFKwotowe* pUdzial, pito::TPITO* pPITO, const char* pBrakPITO) {
    if (pPITO != nullptr) {
      if (pLicz)
        DodajUdzial(pUdzial, OdliczeniaOsoby(pPITO)->PITO_ZwrotSwiadczen->PITO_pp1ZwrotSwiadczen,
                    kOpisPIT40A11A);
      return;
    }
    if (pLicz || zestaw == nullptr || ApplicationType() != atPIT || !automatycznie) return;
    // A share of 0 needs no PIT/O, so a total that went wholly to one return brings no message
    // about the other.
    if (pUdzial->Value() == 0) return;
    zestaw->AddErr(errMid, TUserMsg{pBrakPITO, {}}, {osoba->Opis(dekDopKogoCzego)});
  };
  przenies(KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37, PITODoPITSkala(osoba),
           kUdzialBezPITOPIT36PIT37);
  przenies(KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28, PITODoPIT28(osoba),
           kUdzialBezPITOPIT28);
}

}  // namespace calc
