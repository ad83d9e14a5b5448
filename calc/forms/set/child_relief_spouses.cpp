// The shared amount of the spouses' child relief: the driver, the division
// on a joint return and the income criterion of a single child. The
// division between separate returns is in child_relief_separate.cpp.
#include "calc/forms/set/child_relief_spouses.h"

#include <string>

#include "calc/engine/money/rounding.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/set/child_relief_division.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace ulga_dzieci {
namespace {

// Runs the division of the relief from the node of the shared amount, in the calculation phase to
// store values and in the check phase to give messages. Each run collects the PIT-36/PIT-37 forms,
// withdraws what the program wrote before, divides according to the kind of settlement and finally
// stores the pending values. All steps share one list of pending writes, which Czytaj consults
// before the fields themselves. Withdrawal must therefore come before the division, and storing
// after it. The shared amount is not put on that list but returned to the node, which sets its own
// value.
constexpr const char* kDochodRodzicowPonadLimit =
    "Ponieważ kwota dochodów rodziców/opiekunów wykazana na PIT i pomniejszona o składki ZUS "
    "przekracza limit %s zł odliczenie ulgi na dziecko nie przysługuje.";
constexpr const char* kDochodPonadLimit =
    "Ponieważ kwota dochodów wykazana na PIT i pomniejszona o składki ZUS przekracza limit %s zł "
    "odliczenie ulgi na dziecko nie przysługuje.";
constexpr const char* kDochodSamotnegoPonadLimit =
    "Ponieważ kwota dochodów osoby samotnie wychowującej dziecko wykazana na PIT i pomniejszona o "
    "składki ZUS przekracza limit %s zł odliczenie ulgi na dziecko nie przysługuje.";
constexpr const char* kBrakKryterium =
    "Nie zaznaczono kwadratu w poz. %s, program przyjął, że spełnione jest kryterium dochodowe "
    "warunkujące prawo do ulgi w przypadku wychowywania jednego dziecka.";

}  // namespace

// ---------------------------------------------------------------------------
// The returns and their annexes

TPrzebiegUlgiNaDzieci::TPrzebiegUlgiNaDzieci(TZestawFormularzy* pZestaw, bool pKomunikaty)
    : FZestaw(pZestaw), FKomunikaty(pKomunikaty) {
  pZestaw->Count();
  // Collected once, so every step of the run walks the same forms in the same order.
  for (TFormularz* form : *pZestaw->ItemsOfClass(TPITSkala::StaticClass()))
    FSkale.push_back(static_cast<TPITSkala*>(form));
}

std::vector<TPITSkala*> TPrzebiegUlgiNaDzieci::SkaleOsoby(TKogoDane pOsoba,
                                                          bool pLubWspolne) const {
  // On a joint settlement the caller may ask for every form, whoever's data it carries; otherwise
  // only forms of the person asked are taken.
  const bool wszystkie = pLubWspolne && FZestaw->_RodzajRozliczenia() == rroMalzonkowRazem;
  std::vector<TPITSkala*> skale;
  for (TPITSkala* pit : FSkale)
    if (wszystkie || pit->KogoDane() == pOsoba) skale.push_back(pit);
  return skale;
}

std::vector<pito::TPITO*> TPrzebiegUlgiNaDzieci::Zalaczniki(TPITSkala* pPIT) {
  std::vector<pito::TPITO*> zalaczniki;
  const int count = pPIT->VaxoO->Count();
  for (int i = 0; i < count; ++i) {
    TFormularz* annex = pPIT->VaxoO->GetItem(i);
    // The list of annexes may hold empty places and annexes of other types; both are passed over
    // and the order is kept.
    if (annex != nullptr && annex->Is<pito::TPITO>())
      zalaczniki.push_back(static_cast<pito::TPITO*>(annex));
  }
  return zalaczniki;
}

// Goes by the annex's own number and not its place in the list, so annex 1 is found even when it
// is not first.
pito::TPITO* TPrzebiegUlgiNaDzieci::ZalacznikNr1(TPITSkala* pPIT) {
  for (pito::TPITO* pito : Zalaczniki(pPIT))
    if (pito->NrZalacznikaPITO() == 1) return pito;
  return nullptr;
}

std::optional<int> TPrzebiegUlgiNaDzieci::LiczbaDzieci(pito::TPITO* pPITO) {
  pito::TPITO_LiczbaDzieci* liczba = pPITO->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci;
  // Keeps "not filled" apart from 0: a comparison with 1 is false for nullopt, and callers who
  // want a number choose their own default.
  if (liczba->Empty()) return std::nullopt;
  return static_cast<int>(liczba->Value());
}

pito::TPITO_OdliczeniePITOsoby* TPrzebiegUlgiNaDzieci::Osoba(
    pito::TPITO_DaneIdentyfikacyjneDziecka* pBlok, TKogoDane pOsoba) {
  return pBlok->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(pOsoba);
}

// Takes the entry by its position, 1 or 2, where Osoba asks for it by person.
pito::TPITO_OdliczeniePITOsoby* TPrzebiegUlgiNaDzieci::Pozycja(
    pito::TPITO_DaneIdentyfikacyjneDziecka* pBlok, int pPozycja) {
  return pBlok->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(pPozycja);
}

// The person's relief row holds his total, the income the criterion reads and the refusal message.
pito::TPITO_UlgaNaDzieci* TPrzebiegUlgiNaDzieci::Wiersz(pito::TPITO* pPITO, TKogoDane pOsoba) {
  return pPITO->PITO_OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(pOsoba)
      ->PITO_UlgaNaDzieci;
}

TPFKwotowe* TPrzebiegUlgiNaDzieci::Suma(pito::TPITO* pPITO, TKogoDane pOsoba) {
  return Wiersz(pPITO, pOsoba)->PITO_ppUlgaNaDzieci;
}

// ---------------------------------------------------------------------------
// Values

TPrzebiegUlgiNaDzieci::TWpis* TPrzebiegUlgiNaDzieci::Wpis(TPFKwotowe* pPole) {
  for (TWpis& wpis : FWpisy)
    if (wpis.pole == pPole) return &wpis;
  return nullptr;
}

const TPrzebiegUlgiNaDzieci::TWpis* TPrzebiegUlgiNaDzieci::Wpis(TPFKwotowe* pPole) const {
  for (const TWpis& wpis : FWpisy)
    if (wpis.pole == pPole) return &wpis;
  return nullptr;
}

TKwota TPrzebiegUlgiNaDzieci::Czytaj(TPFKwotowe* pPole) const {
  // A pending entry wins even when it is empty, so a withdrawn result reads as nothing although
  // the field still holds its old amount.
  if (const TWpis* wpis = Wpis(pPole)) return wpis->kwota;
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

void TPrzebiegUlgiNaDzieci::Zapisz(TPFKwotowe* pPole, TKwota pKwota) {
  // Kept as the field keeps it, so that later reads of the run see the
  // stored value.
  if (pKwota) *pKwota = RoundAmount(rtNearest, 0.01, *pKwota);
  // A second write replaces the first, which keeps one entry per field. It also clears the
  // withdrawal mark, so a value withdrawn and then computed anew remains a result.
  if (TWpis* wpis = Wpis(pPole)) {
    wpis->kwota = pKwota;
    wpis->bez_wyniku = false;
    return;
  }
  FWpisy.push_back({pPole, pKwota, false});
}

void TPrzebiegUlgiNaDzieci::UsunWynik(TPFKwotowe* pPole) {
  // Writing first guarantees that an entry exists for the next line to find. The mark must be set
  // afterwards, since Zapisz resets it.
  Zapisz(pPole, std::nullopt);
  Wpis(pPole)->bez_wyniku = true;
}

void TPrzebiegUlgiNaDzieci::UsunWyniki(bool pDzielone) {
  // An individual amount the program wrote before goes in any case.
  for (int osoba = 1; osoba <= 2; ++osoba) {
    TPFKwotowe* ind = FZestaw->IndywidualnaKwUlgiNaDzieci->GetIndywidualnaKwUlgiNaDzieci(osoba)
                          ->IndywidualnaKwUlgiNaDzieci;
    if (ind->IsResultField()) UsunWynik(ind);
  }
  // When the set does not divide the relief, the annexes keep their own deductions and totals.
  if (!pDzielone) return;
  const bool razem = FZestaw->_RodzajRozliczenia() == rroMalzonkowRazem;
  for (TPITSkala* pit : FSkale) {
    const std::vector<pito::TPITO*> zalaczniki = Zalaczniki(pit);
    for (pito::TPITO* pito : zalaczniki)
      for (pito::TPITO_DaneIdentyfikacyjneDziecka* blok : pito->PITO_DaneIdentyfikacyjneDziecka)
        for (int pozycja = 1; pozycja <= 2; ++pozycja) {
          TPFKwotowe* d = Pozycja(blok, pozycja)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
          // Only results are withdrawn; an amount typed by the user does not carry the mark and
          // survives for later sums.
          if (d->IsResultField()) UsunWynik(d);
        }
    // A total the division does not write again holds what the annex
    // itself makes of it: on a joint return computed by the user the sum
    // of the user's amounts, else nothing.
    pito::TPITO* nr1 = ZalacznikNr1(pit);
    if (nr1 == nullptr) continue;
    // True only on a joint settlement where annex 1 is not automatic, is marked as computed by the
    // user and has at least one child.
    const bool samodzielnie = razem && !nr1->PITO_UlgaNaDzieciObliczanaAutomatycznie->Value() &&
                              nr1->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci->Samodzielnie() &&
                              LiczbaDzieci(nr1).value_or(0) > 0;
    for (int pozycja = 1; pozycja <= 2; ++pozycja) {
      TPFKwotowe* t = nr1->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pozycja)
                          ->PITO_UlgaNaDzieci->PITO_ppUlgaNaDzieci;
      if (!t->IsResultField()) continue;
      if (!samodzielnie) {
        UsunWynik(t);
        continue;
      }
      // Summed after the withdrawals above, so only the user's amounts count: a typed 100 beside a
      // withdrawn result of 50 gives 100.
      TKwota suma;
      for (pito::TPITO* pito : zalaczniki)
        for (pito::TPITO_DaneIdentyfikacyjneDziecka* blok : pito->PITO_DaneIdentyfikacyjneDziecka)
          suma =
              Dodaj(suma, Czytaj(Pozycja(blok, pozycja)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci));
      Zapisz(t, suma);
    }
  }
}

void TPrzebiegUlgiNaDzieci::Zatwierdz() {
  // In the check phase the pending values are simply dropped with the run object, and the fields
  // stay as they were.
  if (FKomunikaty) return;
  for (const TWpis& wpis : FWpisy) {
    if (wpis.kwota) {
      wpis.pole->SetValue(*wpis.kwota);
      continue;
    }
    wpis.pole->SetEmpty(true);
    // Only a withdrawn result gives up its mark. A field the division itself left empty does not
    // have it cleared here.
    if (wpis.bez_wyniku) wpis.pole->SetIsResultField(false);
  }
  // Emptied so that a second call would store nothing again.
  FWpisy.clear();
}

// ---------------------------------------------------------------------------
// The income criterion of a single child

Currency TPrzebiegUlgiNaDzieci::DochodWarunkujacy(pito::TPITO* pPITO, int pPozycja) const {
  return CzytajZero(pPITO->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pPozycja)
                        ->PITO_UlgaNaDzieci->PITO_DochodWarunkujacyOdliczUlgiNaDzieci);
}

// Tries the three statements in order: married all year, not married, bringing up the child alone.
// The first one ticked decides with its own limit and message, and the others are not looked at.
bool TPrzebiegUlgiNaDzieci::KryteriumDochodowe(TKogoDane pOsoba, bool pWariantB) {
  const std::vector<TPITSkala*> skale = SkaleOsoby(pOsoba, true);
  const std::vector<TPITSkala*> wlasne = SkaleOsoby(pOsoba);
  auto pierwszy_nr1 = [](const std::vector<TPITSkala*>& pSkale) -> pito::TPITO* {
    for (TPITSkala* pit : pSkale)
      if (pito::TPITO* nr1 = ZalacznikNr1(pit)) return nr1;
    return nullptr;
  };
  auto warunek = [](pito::TPITO* pPITO) {
    return pPITO->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci;
  };

  // The income of the spouses: position 1 of every annex, and position 2
  // where the first annex says the spouses were married all year.
  auto dochod_malzonkow = [&] {
    Currency dochod = 0;
    for (TPITSkala* pit : skale) {
      const std::vector<pito::TPITO*> zalaczniki = Zalaczniki(pit);
      if (zalaczniki.empty()) continue;
      // Read from the form's first annex and applied to all annexes of that form. Incomes of 60000
      // and 40000 then count as 100000, and without the tick as 60000.
      const bool z_malzonkiem =
          warunek(zalaczniki.front())
              ->PITO_pp3UlgaNaDzieci_pod->DochodMalzonkowWZwiazkuPrzezCalyRok->Value();
      for (pito::TPITO* pito : zalaczniki) {
        dochod = AmountAdd(dochod, DochodWarunkujacy(pito, 1));
        if (z_malzonkiem) dochod = AmountAdd(dochod, DochodWarunkujacy(pito, 2));
      }
    }
    return dochod;
  };
  // The reason goes on the person's relief row of the first annex numbered
  // 1 with a single child on each of the forms.
  auto odmowa = [&](const char* pTekst, std::uint8_t pLimit) {
    // Returns false on every path, so a caller can refuse and report in one statement; outside the
    // check phase no text is prepared.
    if (!FKomunikaty) return false;
    const std::string limit = LimitPodatkowyJakoTekst(pLimit, RokPodatkowy());
    for (TPITSkala* pit : skale)
      for (pito::TPITO* pito : Zalaczniki(pit))
        if (pito->NrZalacznikaPITO() == 1 && LiczbaDzieci(pito) == 1) {
          Wiersz(pito, pOsoba)->AddInfo(TUserMsg{pTekst, {}}, {limit});
          // Leaves only the loop over annexes: one message per form, and the next form is still
          // visited.
          break;
        }
    return false;
  };
  auto w_limicie = [](Currency pDochod, std::uint8_t pLimit) {
    // The limit itself still qualifies; only an income above it is refused. It is looked up for
    // the current tax year.
    return pDochod <= KwotaLimituPodatkowego(pLimit, RokPodatkowy());
  };

  pito::TPITO* nr1 = pierwszy_nr1(skale);
  // Searched on the wider list of forms, so on a joint return the statement is found even when the
  // form does not carry this person's data.
  if (nr1 != nullptr && warunek(nr1)->DochodMalzonkowWZwiazkuPrzezCalyRok->Value()) {
    if (w_limicie(dochod_malzonkow(), lpLimitUlgaNaDzieckoDochodZwiazekMal)) return true;
    return odmowa(kDochodRodzicowPonadLimit, lpLimitUlgaNaDzieckoDochodZwiazekMal);
  }
  pito::TPITO* wlasny_nr1 = pierwszy_nr1(wlasne);
  auto dochod_osoby = [&] {
    // With pWariantB the income is added up over the annexes of the forms; without it only the
    // person's row on his own annex 1 is read. That row needs wlasny_nr1, so the function is
    // called only after the check for nullptr.
    if (pWariantB) return dochod_malzonkow();
    return CzytajZero(Wiersz(wlasny_nr1, pOsoba)->PITO_DochodWarunkujacyOdliczUlgiNaDzieci);
  };
  if (wlasny_nr1 != nullptr && warunek(wlasny_nr1)->DochodOsNiePozostajacejWZwiazku->Value()) {
    if (w_limicie(dochod_osoby(), lpLimitUlgaNaDzieckoDochodBezZwiazkuMal)) return true;
    return odmowa(kDochodPonadLimit, lpLimitUlgaNaDzieckoDochodBezZwiazkuMal);
  }
  if (wlasny_nr1 != nullptr && warunek(wlasny_nr1)->DochodOsSamotnieWychowujacejDziecko->Value()) {
    // A lone parent is measured against the same limit as a married couple, but gets a message of
    // his own.
    if (w_limicie(dochod_osoby(), lpLimitUlgaNaDzieckoDochodZwiazekMal)) return true;
    return odmowa(kDochodSamotnegoPonadLimit, lpLimitUlgaNaDzieckoDochodZwiazekMal);
  }

  // Nothing chosen: the criterion is taken as met, and the person is told.
  if (FKomunikaty) {
    for (TPITSkala* pit : FSkale)
      for (pito::TPITO* pito : Zalaczniki(pit)) {
        if (pito->NrZalacznikaPITO() != 1 || LiczbaDzieci(pito) != 1) continue;
        // Only an annex carrying this person's data gets the warning, so a run for one spouse does
        // not mark the other's annex.
        if (pito->KogoDane() == pOsoba) {
          pito::TPITO_pp3UlgaNaDzieci* grupa = warunek(pito);
          // The choice exists in two copies; the warning goes only to a copy the annex says it
          // computes with.
          for (TPFEnum* kopia : {static_cast<TPFEnum*>(grupa->PITO_pp3UlgaNaDzieci_pod),
                                 static_cast<TPFEnum*>(grupa->PITO_pp3UlgaNaDzieci_mal)})
            if (pito->CzyWykonacObliczenia(kopia))
              kopia->AddErr(errLow, TUserMsg{kBrakKryterium, {}}, {kopia->NumerPola()});
        }
        // Ends the search at the first annex 1 with a single child, whether or not it was this
        // person's.
        break;
      }
  }
  return true;
}

namespace {

// ---------------------------------------------------------------------------
// The joint return

// The shared part of a child goes half to each spouse; each keeps the part
// of his own maximum that is not shared. Together they deduct the child's
// amount once (art. 27f ust. 2 and 2b): one half rounded, the other the
// rest.
void PodzielDzieckoRazem(TPrzebiegUlgiNaDzieci& pPrzebieg,
                         pito::TPITO_DaneIdentyfikacyjneDziecka* pBlok) {
  const Currency w = pPrzebieg.CzytajZero(pBlok->PITO_MaxKwUlgiNaDzieckoWspolna);
  // With w = 100.01 the half is 50.01. If both maxima are also 100.01, the taxpayer deducts 50.01
  // and the spouse 100.01 - 50.01 = 50.00, together the whole amount.
  const Currency r = PolowaWGroszach(w);
  pito::TPITO_OdliczeniePITOsoby* podatnik = TPrzebiegUlgiNaDzieci::Osoba(pBlok, kdPod);
  pito::TPITO_OdliczeniePITOsoby* malzonek = TPrzebiegUlgiNaDzieci::Osoba(pBlok, kdMal);
  const Currency z1 = pPrzebieg.CzytajZero(podatnik->PITO_MaxKwUlgiNaDzieckoZSekcji);
  const Currency z2 = pPrzebieg.CzytajZero(malzonek->PITO_MaxKwUlgiNaDzieckoZSekcji);
  TPFKwotowe* d1 = podatnik->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
  TPFKwotowe* d2 = malzonek->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
  // A spouse without a maximum gets an empty deduction, not a zero or negative one; the other
  // still gets only his half of the shared part.
  if (z1 <= 0)
    pPrzebieg.Zapisz(d1, std::nullopt);
  else
    pPrzebieg.Zapisz(d1, AmountAdd(AmountSub(z1, w), r));
  if (z2 <= 0)
    pPrzebieg.Zapisz(d2, std::nullopt);
  else
    pPrzebieg.Zapisz(d2, AmountSub(z2, r));
}

// Returns the shared amount shown; nullopt when there is none.
TKwota PodzialRazem(TPrzebiegUlgiNaDzieci& pPrzebieg) {
  using P = TPrzebiegUlgiNaDzieci;
  bool sa_pito = false;
  for (TPITSkala* pit : pPrzebieg.Skale())
    if (!P::Zalaczniki(pit).empty()) sa_pito = true;
  // Without any PIT/O there is nothing to show, and nullopt makes the node empty itself.
  if (!sa_pito) return std::nullopt;

  // The form variable shows the shared part of every child, as on separate
  // returns.
  TKwota wspolna;
  for (TPITSkala* pit : pPrzebieg.Skale())
    for (pito::TPITO* pito : P::Zalaczniki(pit))
      for (pito::TPITO_DaneIdentyfikacyjneDziecka* blok : pito->PITO_DaneIdentyfikacyjneDziecka)
        wspolna = Dodaj(wspolna, pPrzebieg.Czytaj(blok->PITO_MaxKwUlgiNaDzieckoWspolna));

  bool automatycznie = false;
  std::optional<int> dzieci;
  bool jedno = false;
  for (TPITSkala* pit : pPrzebieg.Skale())
    if (pito::TPITO* nr1 = P::ZalacznikNr1(pit)) {
      // With several forms the last one that has an annex 1 decides these two values, while jedno
      // stays true once any form has a single child.
      automatycznie = nr1->PITO_UlgaNaDzieciObliczanaAutomatycznie->Value();
      dzieci = P::LiczbaDzieci(nr1);
      if (dzieci == 1) jedno = true;
    }
  // The shared amount is still returned for display when the user computes the relief himself; the
  // deductions and totals then stay as UsunWyniki left them.
  if (!automatycznie || dzieci.value_or(0) <= 0) return wspolna;
  // For a single child both spouses must meet the criterion. When the taxpayer fails, the spouse
  // is no longer asked, so only the taxpayer's refusal is reported.
  if (jedno &&
      !(pPrzebieg.KryteriumDochodowe(kdPod, false) && pPrzebieg.KryteriumDochodowe(kdMal, false)))
    return wspolna;

  for (TPITSkala* pit : pPrzebieg.Skale())
    for (pito::TPITO* pito : P::Zalaczniki(pit))
      for (pito::TPITO_DaneIdentyfikacyjneDziecka* blok : pito->PITO_DaneIdentyfikacyjneDziecka) {
        const Currency z1 =
            pPrzebieg.CzytajZero(P::Osoba(blok, kdPod)->PITO_MaxKwUlgiNaDzieckoZSekcji);
        const Currency z2 =
            pPrzebieg.CzytajZero(P::Osoba(blok, kdMal)->PITO_MaxKwUlgiNaDzieckoZSekcji);
        // A child for whom neither spouse has a maximum is not written at all.
        if (z1 > 0 || z2 > 0) PodzielDzieckoRazem(pPrzebieg, blok);
      }

  // Added up only after every child has been divided, because the sums read the pending
  // deductions. They start empty, so a spouse without deductions gets an empty total.
  TKwota sumy[2];
  for (int osoba = 0; osoba < 2; ++osoba) {
    const TKogoDane kogo = osoba == 0 ? kdPod : kdMal;
    for (TPITSkala* pit : pPrzebieg.Skale())
      for (pito::TPITO* pito : P::Zalaczniki(pit))
        for (pito::TPITO_DaneIdentyfikacyjneDziecka* blok : pito->PITO_DaneIdentyfikacyjneDziecka)
          sumy[osoba] = Dodaj(
              sumy[osoba],
              pPrzebieg.Czytaj(P::Osoba(blok, kogo)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci));
  }
  for (TPITSkala* pit : pPrzebieg.Skale())
    if (pito::TPITO* nr1 = P::ZalacznikNr1(pit)) {
      // The sums cover all forms of the set, and the same pair goes to annex 1 of each form that
      // has one.
      pPrzebieg.Zapisz(P::Suma(nr1, kdPod), sumy[0]);
      pPrzebieg.Zapisz(P::Suma(nr1, kdMal), sumy[1]);
    }
  return wspolna;
}

// Gives nullptr when the node's tree is not rooted in a set; both phases of the node then skip the
// division.
TZestawFormularzy* ZestawUlgiNaDzieci(TFormNode* pNode) {
  TFormNode* root = pNode->Root();
  return root != nullptr && root->Is<TZestawFormularzy>() ? static_cast<TZestawFormularzy*>(root)
                                                          : nullptr;
}

// One run of the driver; returns the shared amount.
TKwota Przebieg(TZestawFormularzy* pZestaw, bool pKomunikaty) {
  using P = TPrzebiegUlgiNaDzieci;
  TPrzebiegUlgiNaDzieci przebieg(pZestaw, pKomunikaty);
  auto z_pito = [&](TKogoDane pOsoba) {
    for (TPITSkala* pit : przebieg.SkaleOsoby(pOsoba))
      if (!P::Zalaczniki(pit).empty()) return true;
    return false;
  };
  const TEnumRodzajRozliczenia rodzaj = pZestaw->_RodzajRozliczenia();
  // Separate returns are divided only when each spouse has a PIT/O on a form of his own. Otherwise
  // there is no second return to share with, and the deductions on the annexes are left alone.
  const bool osobno = rodzaj == rroMalzonkowOsobno && z_pito(kdPod) && z_pito(kdMal);
  // What the division wrote before goes; what the user typed stays.
  przebieg.UsunWyniki(rodzaj == rroMalzonkowRazem || osobno);
  TKwota wspolna;
  switch (rodzaj) {
    case rroMalzonkowRazem:
      wspolna = PodzialRazem(przebieg);
      break;
    case rroMalzonkowOsobno: {
      if (!osobno) break;
      // Only the taxpayer's annexes are summed: a shared child stands on the spouse's PIT/O as
      // well, and adding both would count its shared part twice.
      for (TPITSkala* pit : przebieg.SkaleOsoby(kdPod))
        for (pito::TPITO* pito : P::Zalaczniki(pit))
          for (pito::TPITO_DaneIdentyfikacyjneDziecka* blok : pito->PITO_DaneIdentyfikacyjneDziecka)
            wspolna = Dodaj(wspolna, przebieg.Czytaj(blok->PITO_MaxKwUlgiNaDzieckoWspolna));
      przebieg.PodzialOsobno(wspolna.value_or(0));
      break;
    }
    // For other kinds of settlement the run only withdraws individual amounts the program wrote
    // earlier.
    default:
      break;
  }
  // The only place where fields change, after all reading is done; in the check phase it stores
  // nothing.
  przebieg.Zatwierdz();
  return wspolna;
}

}  // namespace
}  // namespace ulga_dzieci

// ---------------------------------------------------------------------------
// The nodes

void TPITO_KwWspolnaUlgaNaDzieci::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Outside the calculation pass the node does only what its base class does, and no annex is
  // touched.
  if (!GlobalSettings().Calculation()) return;
  TZestawFormularzy* zestaw = ulga_dzieci::ZestawUlgiNaDzieci(this);
  if (zestaw == nullptr) return;
  const ulga_dzieci::TKwota wspolna = ulga_dzieci::Przebieg(zestaw, false);
  // No shared part at all empties the field, while a sum of 0 is stored as 0.
  if (wspolna)
    SetValue(*wspolna);
  else
    SetEmpty(true);
}

void TPITO_KwWspolnaUlgaNaDzieci::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // Repeats the run for its messages only; the returned amount is dropped and no field is stored.
  if (TZestawFormularzy* zestaw = ulga_dzieci::ZestawUlgiNaDzieci(this))
    ulga_dzieci::Przebieg(zestaw, true);
}

void TIndywidualnaKwUlgiNaDzieciOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  // The amount is a child node of the person's entry; the separate division writes it and the
  // withdrawal step clears it.
  IndywidualnaKwUlgiNaDzieci = MakeNode<TIndywidualnaKwUlgiNaDzieci>(this, std::string());
}

void TIndywidualnaKwUlgiNaDzieciMalzonkow::InitializeChilds() {
  TFormNode::InitializeChilds();
  // The taxpayer takes place 0 and the spouse place 1, which the lookup by index below relies on.
  FOsoby[0] = MakeNode<TIndywidualnaKwUlgiNaDzieciOsoby>(this, kdPod, true, "Dane podatnika", true);
  FOsoby[1] = MakeNode<TIndywidualnaKwUlgiNaDzieciOsoby>(this, kdMal, false, "Dane małżonka", true);
}

TIndywidualnaKwUlgiNaDzieciOsoby*
TIndywidualnaKwUlgiNaDzieciMalzonkow::GetIndywidualnaKwUlgiNaDzieci(int pIndex) const {
  // Only the low seven bits count, so 129 is read as 1. Indexes 1 and 2 map to places 0 and 1, and
  // anything else gives nullptr, which the caller must expect.
  const int index = pIndex & 0x7F;
  return index == 1 || index == 2 ? FOsoby[index - 1] : nullptr;
}

}  // namespace calc
