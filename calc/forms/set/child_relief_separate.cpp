// The spouses' child relief on separate returns: each spouse claims the
// child on his own PIT/O, and the part of the child's maxima that falls in
// the shared months is divided between the two returns, in halves when both
// ask for it, else in proportion to the room each has left in the tax.
// A spouse who computes the relief himself keeps his own figures; the other
// then takes half of each shared part and is told to watch the rest.
#include <array>
#include <initializer_list>
#include <string>

#include "calc/engine/money/rounding.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/child_relief_context.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/set/child_relief_division.h"
#include "calc/forms/set/child_relief_spouses.h"
#include "calc/forms/set/form_set.h"

namespace calc::ulga_dzieci {
namespace {

// Chooses a route by which spouses have the relief computed automatically, then works through the
// child blocks of their annexes. A lone automatic spouse is computed independently, a
// self-computing one has only his figures added up, and two automatic spouses have the shared
// parts divided child by child. Amounts are read and written through the run object, so a later
// step sees what an earlier one wrote although no field has been stored yet. That fixes the order:
// surpluses and unshared children first, then the shared children, and the persons' totals last.
constexpr const char* kCzescWspolnaDrugiLiczySam =
    "W ramach wspólnej kwoty ulgi w kwocie %f zł os. fizycznej przypisano %f zł. Ponieważ drugi z "
    "małżonków oblicza ulgę samodzielnie należy pilnować aby nie odliczył on większej kwoty niż "
    "kwota pozostała do odliczenia z części wspólnej na to dziecko.";
constexpr const char* kRozneWyboryPoPolowie =
    "Aby program mógł poprawnie obliczyć kwotę przysługującej ulgi na dzieci w sekcji(-ach), dla "
    "której(-ych) dane dziecka na PIT/O podatnika i małżonka są takie same dane w poz. %s  na "
    "PIT/O nr 1 podatnika i małżonka muszą być zgodne. Popraw wprowadzone dane.";

using P = TPrzebiegUlgiNaDzieci;
using TBlok = pito::TPITO_DaneIdentyfikacyjneDziecka;

// Works on the run it refers to and must not outlive it. The two flags at the end remember the
// comparison of the spouses' switches, so that it is made once for the whole division.
class TPodzialOsobno {
 public:
  explicit TPodzialOsobno(TPrzebiegUlgiNaDzieci& pPrzebieg) : FP(pPrzebieg) {}

  void Wykonaj(Currency pWspolna) {
    const bool auto1 = Automatycznie(kdPod);
    const bool auto2 = Automatycznie(kdMal);
    // Both automatic: with no shared amount each spouse is computed alone and PoPolowie gives him
    // his full maxima, since w = 0 makes r = 0 and the deduction z - 0 + 0 = z.
    if (auto1 && auto2) {
      if (pWspolna <= 0) {
        Niezaleznie(kdPod);
        Niezaleznie(kdMal);
      } else {
        PodzialWspolny();
      }
      return;
    }
    // The self-computing spouse's deductions per child are not rewritten, only summed into his
    // total. A spouse who is neither automatic nor self-computing gets nothing written.
    if (auto1) {
      Niezaleznie(kdPod);
      if (Samodzielnie(kdMal)) Sumy(kdMal);
      return;
    }
    if (Samodzielnie(kdPod)) Sumy(kdPod);
    if (auto2)
      Niezaleznie(kdMal);
    else if (Samodzielnie(kdMal))
      Sumy(kdMal);
  }

 private:
  // ---- The person's forms ----
  std::vector<pito::TPITO*> WlasnaLista(TKogoDane pOsoba) const {
    // Takes the annexes of the person's first form only, while BlokiOsoby goes through all his
    // forms.
    const std::vector<TPITSkala*> skale = FP.SkaleOsoby(pOsoba);
    return skale.empty() ? std::vector<pito::TPITO*>{} : P::Zalaczniki(skale.front());
  }
  pito::TPITO* Nr1WlasnejListy(TKogoDane pOsoba) const {
    for (pito::TPITO* pito : WlasnaLista(pOsoba))
      if (pito->NrZalacznikaPITO() == 1) return pito;
    return nullptr;
  }
  // Unlike Nr1WlasnejListy, passes over forms without annexes and takes the first annex found
  // whatever its number.
  pito::TPITO* PierwszyZalacznik(TKogoDane pOsoba) const {
    for (TPITSkala* pit : FP.SkaleOsoby(pOsoba)) {
      const std::vector<pito::TPITO*> zalaczniki = P::Zalaczniki(pit);
      if (!zalaczniki.empty()) return zalaczniki.front();
    }
    return nullptr;
  }
  // Every child block of every annex of the person's forms.
  std::vector<TBlok*> BlokiOsoby(TKogoDane pOsoba) const {
    std::vector<TBlok*> bloki;
    for (TPITSkala* pit : FP.SkaleOsoby(pOsoba))
      for (pito::TPITO* pito : P::Zalaczniki(pit))
        bloki.insert(bloki.end(), pito->PITO_DaneIdentyfikacyjneDziecka.begin(),
                     pito->PITO_DaneIdentyfikacyjneDziecka.end());
    return bloki;
  }
  static std::vector<TBlok*> BlokiListy(const std::vector<pito::TPITO*>& pLista) {
    std::vector<TBlok*> bloki;
    for (pito::TPITO* pito : pLista)
      bloki.insert(bloki.end(), pito->PITO_DaneIdentyfikacyjneDziecka.begin(),
                   pito->PITO_DaneIdentyfikacyjneDziecka.end());
    return bloki;
  }

  bool Automatycznie(TKogoDane pOsoba) const {
    for (TPITSkala* pit : FP.SkaleOsoby(pOsoba))
      if (pito::TPITO* nr1 = P::ZalacznikNr1(pit))
        if (nr1->PITO_UlgaNaDzieciObliczanaAutomatycznie->Value()) return true;
    return false;
  }
  // Asks only annex 1 of the first form; no such annex counts as not self-computing.
  bool Samodzielnie(TKogoDane pOsoba) const {
    pito::TPITO* nr1 = Nr1WlasnejListy(pOsoba);
    return nr1 != nullptr && nr1->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci
                                 ->UlgaNaDzieciObliczanaSamodzielnie->Value();
  }
  // An unfilled number of children is nullopt, which does not equal 1, so it does not count as a
  // single child.
  bool JednoDziecko(TKogoDane pOsoba) const {
    for (TPITSkala* pit : FP.SkaleOsoby(pOsoba))
      if (pito::TPITO* nr1 = P::ZalacznikNr1(pit))
        if (P::LiczbaDzieci(nr1) == 1) return true;
    return false;
  }

  // ---- Values of a child ----
  Currency W(TBlok* pBlok) const { return FP.CzytajZero(pBlok->PITO_MaxKwUlgiNaDzieckoWspolna); }
  // Returns the field and not its amount, because some callers must tell an empty maximum from a
  // zero one.
  TPFKwotowe* Z(TBlok* pBlok, TKogoDane pOsoba) const {
    return P::Osoba(pBlok, pOsoba)->PITO_MaxKwUlgiNaDzieckoZSekcji;
  }
  TPFKwotowe* D(TBlok* pBlok, TKogoDane pOsoba) const {
    return P::Osoba(pBlok, pOsoba)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
  }
  TPFKwotowe* Ind(TKogoDane pOsoba) const {
    return FP.Zestaw()
        ->IndywidualnaKwUlgiNaDzieci->GetIndywidualnaKwUlgiNaDzieci(pOsoba)
        ->IndywidualnaKwUlgiNaDzieci;
  }

  // ---- Steps ----
  // The person's total on the first form whose first annex has children.
  void Sumy(TKogoDane pOsoba) {
    for (TPITSkala* pit : FP.SkaleOsoby(pOsoba)) {
      const std::vector<pito::TPITO*> zalaczniki = P::Zalaczniki(pit);
      // An unfilled count is treated like zero children, and the search goes on to the person's
      // next form.
      if (zalaczniki.empty() || P::LiczbaDzieci(zalaczniki.front()).value_or(0) <= 0) continue;
      // Starts empty, so a person without any deduction gets an empty total and not 0.
      TKwota suma;
      for (TBlok* blok : BlokiListy(zalaczniki)) suma = Dodaj(suma, FP.Czytaj(D(blok, pOsoba)));
      FP.Zapisz(P::Suma(zalaczniki.front(), pOsoba), suma);
      return;
    }
  }

  void Niezaleznie(TKogoDane pOsoba) {
    pito::TPITO* nr1 = Nr1WlasnejListy(pOsoba);
    if (nr1 == nullptr) return;
    const std::optional<int> dzieci = P::LiczbaDzieci(nr1);
    if (!dzieci) return;
    // The income criterion is asked only for exactly one child; with two or more the condition is
    // settled before the call, so no refusal message can appear.
    if (*dzieci != 1 || FP.KryteriumDochodowe(pOsoba, false))
      PoPolowie(pOsoba);
    else
      ZeroPierwszy(pOsoba);
  }

  void PoPolowie(TKogoDane pOsoba) {
    bool byly = false;
    for (TBlok* blok : BlokiListy(WlasnaLista(pOsoba))) {
      const Currency z = FP.CzytajZero(Z(blok, pOsoba));
      // A child without a maximum is left as it stands, and if no child has one the total is not
      // touched either.
      if (z <= 0) continue;
      byly = true;
      const Currency w = W(blok);
      // The spouse who computes alone is told to take no more than the rest,
      // w - r, so the two halves never exceed the child's amount.
      const Currency r = PolowaWGroszach(w);
      // The person's own surplus over the shared part plus half of that part: z = 100 and w = 60
      // give 100 - 60 + 30 = 70, while z = w = 60 gives 30.
      FP.Zapisz(D(blok, pOsoba), w == z ? r : AmountAdd(AmountSub(z, w), r));
      if (w > 0 && FP.Komunikaty())
        static_cast<TPoleFormularza*>(D(blok, pOsoba))
            ->AddInfo(TUserMsg{kCzescWspolnaDrugiLiczySam, {}},
                      {TFormatArg::Amount(w), TFormatArg::Amount(r)});
    }
    if (byly) Sumy(pOsoba);
  }

  void ZeroPierwszy(TKogoDane pOsoba) {
    bool zero = false;
    for (TBlok* blok : BlokiListy(WlasnaLista(pOsoba))) {
      // An empty maximum leaves an empty deduction; a filled one, even 0, gets a zero deduction
      // that shows the refusal.
      if (!FP.Czytaj(Z(blok, pOsoba))) {
        FP.Zapisz(D(blok, pOsoba), std::nullopt);
        continue;
      }
      FP.Zapisz(D(blok, pOsoba), 0);
      zero = true;
    }
    // The total becomes 0 only when some child received a zero; otherwise it is not written.
    if (zero)
      if (pito::TPITO* nr1 = Nr1WlasnejListy(pOsoba)) FP.Zapisz(P::Suma(nr1, pOsoba), 0);
  }

  // Gives the person his maxima whole, shared parts included. PodzialWspolny uses it only where
  // the other spouse is set to zero, so no shared part is deducted twice.
  void WlasneMaksimum(TKogoDane pOsoba) {
    const std::vector<pito::TPITO*> lista = WlasnaLista(pOsoba);
    TKwota suma;
    for (TBlok* blok : BlokiListy(lista)) {
      const TKwota z = FP.Czytaj(Z(blok, pOsoba));
      FP.Zapisz(D(blok, pOsoba), z);
      suma = Dodaj(suma, z);
    }
    if (!lista.empty()) FP.Zapisz(P::Suma(lista.front(), pOsoba), suma);
  }

  void Zero(TKogoDane pOsoba) {
    const std::vector<pito::TPITO*> lista = WlasnaLista(pOsoba);
    TKwota suma;
    for (TBlok* blok : BlokiListy(lista)) {
      // Zero where the person has a maximum, empty elsewhere. The total follows through Dodaj: 0
      // and empty add up to 0, but only empties leave it empty.
      const TKwota d = FP.Czytaj(Z(blok, pOsoba)) ? TKwota(0) : std::nullopt;
      FP.Zapisz(D(blok, pOsoba), d);
      suma = Dodaj(suma, d);
    }
    for (pito::TPITO* pito : lista)
      if (pito->NrZalacznikaPITO() == 1) FP.Zapisz(P::Suma(pito, pOsoba), suma);
  }

  // Where the shared part is not divided, each keeps his own part of it.
  void ZatrzymajWlasne(TKogoDane pOsoba) {
    for (TBlok* blok : BlokiOsoby(pOsoba)) {
      const Currency z = FP.CzytajZero(Z(blok, pOsoba));
      // Children with a shared part are emptied here and filled later by PodzielDziecko; they stay
      // empty if the spouses' switches disagree.
      if (W(blok) == 0 && z > 0)
        FP.Zapisz(D(blok, pOsoba), z);
      else
        FP.Zapisz(D(blok, pOsoba), std::nullopt);
    }
  }

  // The part of the person's maxima above the shared parts.
  Currency Nadwyzka(TKogoDane pOsoba) const {
    Currency suma = 0;
    for (TBlok* blok : BlokiOsoby(pOsoba)) {
      const Currency z = FP.CzytajZero(P::Pozycja(blok, 1)->PITO_MaxKwUlgiNaDzieckoZSekcji);
      const Currency w = W(blok);
      // With z = 100 and w = 60 the child adds 40; a child whose whole maximum is shared adds
      // nothing.
      if (z > 0 && w < z) suma = AmountAdd(suma, AmountSub(z, w));
    }
    return suma;
  }

  // Divides unless a parent with a single child fails the income criterion. That parent then gets
  // zero and the other his full maxima, or both get zero when both have a single child and both
  // fail.
  void PodzialWspolny() {
    const bool c1 = FP.KryteriumDochodowe(kdPod, true);
    const bool c2 = FP.KryteriumDochodowe(kdMal, true);
    const bool one1 = JednoDziecko(kdPod);
    const bool one2 = JednoDziecko(kdMal);
    bool dziel = false;
    bool max1 = false, max2 = false, zero1 = false, zero2 = false;
    if (one1 && one2) {
      if (c1 && c2)
        dziel = true;
      else if (c2)
        zero1 = max2 = true;
      else if (c1)
        max1 = zero2 = true;
      else
        zero1 = zero2 = true;
    } else if (one1) {
      // Only the parent with the single child is judged; the other spouse's criterion has no
      // influence here.
      if (c1)
        dziel = true;
      else
        zero1 = max2 = true;
    } else if (one2) {
      if (c2)
        dziel = true;
      else
        max1 = zero2 = true;
    } else {
      dziel = true;
    }
    if (!dziel) {
      if (max1) WlasneMaksimum(kdPod);
      if (max2) WlasneMaksimum(kdMal);
      if (zero1) Zero(kdPod);
      if (zero2) Zero(kdMal);
      return;
    }

    // The individual amounts must start from the surpluses before any child is divided, because
    // Miejsce subtracts them and PodzielDziecko adds to them.
    FP.Zapisz(Ind(kdPod), Nadwyzka(kdPod));
    ZatrzymajWlasne(kdPod);
    FP.Zapisz(Ind(kdMal), Nadwyzka(kdMal));
    ZatrzymajWlasne(kdMal);
    FPrzelacznikiPorownane = false;
    for (TBlok* blok : BlokiOsoby(kdPod)) PodzielDziecko(blok);
    Sumy(kdPod);
    Sumy(kdMal);
  }

  // The switch of halves of the person's relief row on his first annex.
  pito::TPITO_pp2UlgaNaDzieci* PoPolowieOsoby(TKogoDane pOsoba) const {
    // Returns nullptr when the person has no annex; PodzielDziecko reads that as a switch that is
    // off.
    pito::TPITO* pierwszy = PierwszyZalacznik(pOsoba);
    return pierwszy != nullptr
               ? pierwszy->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)
                     ->PITO_UlgaNaDzieci->PITO_pp2UlgaNaDzieci
               : nullptr;
  }

  // The person's room in the tax for the rest of the shared parts.
  Currency Miejsce(TKogoDane pOsoba) const {
    pito::TPITO* pierwszy = PierwszyZalacznik(pOsoba);
    if (pierwszy == nullptr) return 0;
    pito::TOdliczeniaOdPodatku* wiersze =
        pierwszy->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1);
    Currency inne = 0;
    for (TPFKwotowe* pole : std::initializer_list<TPFKwotowe*>{
             wiersze->PITO_UlgaZaWyszkolenieUczniow, wiersze->PITO_SkladkiZUSAktywiz,
             wiersze->PITO_UlgaArt27g, wiersze->PITO_InneUlgiOdPodatku})
      inne = AmountAdd(inne, FP.CzytajZero(pole));
    // The limit less the other deductions and the individual amount so far: 1000 - 200 - 300
    // leaves 500. An overdrawn limit counts as no room, which keeps the share between 0 and 1.
    const Currency miejsce = AmountSub(
        AmountSub(FP.CzytajZero(pierwszy->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku),
                  inne),
        FP.CzytajZero(Ind(pOsoba)));
    return miejsce > 0 ? miejsce : 0;
  }

  void PodzielDziecko(TBlok* pBlok) {
    // The spouse's child is found as the annex found it for the shared
    // part: a child matched there and missed here would lose his share.
    TBlok* blok2 = nullptr;
    for (TBlok* inny : BlokiOsoby(kdMal))
      if (pito::TenSamBlokDziecka(pBlok, inny)) {
        blok2 = inny;
        break;
      }
    const Currency w = W(pBlok);
    // Nothing shared: ZatrzymajWlasne has already settled this child.
    if (w <= 0) return;
    pito::TPITO_pp2UlgaNaDzieci* przelacznik1 = PoPolowieOsoby(kdPod);
    // Compared at the first shared child only, so the message about differing choices appears once
    // and not for each child.
    if (!FPrzelacznikiPorownane) {
      FPrzelacznikiPorownane = true;
      pito::TPITO_pp2UlgaNaDzieci* przelacznik2 = PoPolowieOsoby(kdMal);
      const bool p1 = przelacznik1 != nullptr && przelacznik1->Value();
      const bool p2 = przelacznik2 != nullptr && przelacznik2->Value();
      FPrzelacznikiZgodne = p1 == p2;
      if (!FPrzelacznikiZgodne && FP.Komunikaty())
        FP.Zestaw()->AddErr(errMid, TUserMsg{kRozneWyboryPoPolowie, {}},
                            {przelacznik1 != nullptr ? przelacznik1->NumerPola() : std::string()});
    }
    // With differing switches no shared child is divided.
    if (!FPrzelacznikiZgodne) return;

    Currency r = 0;
    if (przelacznik1 != nullptr && przelacznik1->Value()) {
      r = PolowaWGroszach(w);
    } else {
      const Currency a1 = Miejsce(kdPod);
      const Currency a2 = Miejsce(kdMal);
      const Currency a = AmountAdd(a1, a2);
      // Room of 300 and 100 gives the taxpayer 0.75, so w = 80 yields r = 60. When neither has
      // room the part is halved, which also avoids dividing by zero.
      const long double udzial = a > 0 ? CurrencyToExtended(a1) / CurrencyToExtended(a) : 0.5L;
      r = RoundCurrencyByType(rtNearest, 0.01, CurrencyToExtended(w) * udzial);
    }
    FP.Zapisz(
        D(pBlok, kdPod),
        AmountAdd(AmountSub(FP.CzytajZero(P::Pozycja(pBlok, 1)->PITO_MaxKwUlgiNaDzieckoZSekcji), w),
                  r));
    // Raising the individual amount reduces the room Miejsce finds for the next child, so the
    // order of the children affects the shares.
    FP.Zapisz(Ind(kdPod), AmountAdd(FP.CzytajZero(Ind(kdPod)), r));
    if (blok2 != nullptr) {
      // The spouse takes the remainder and not a share rounded separately: with a maximum of 80,
      // all shared, and r = 60 he gets 20, and the two parts make up 80 exactly.
      FP.Zapisz(D(blok2, kdMal), AmountSub(FP.CzytajZero(Z(blok2, kdMal)), r));
      FP.Zapisz(Ind(kdMal), AmountSub(AmountAdd(FP.CzytajZero(Ind(kdMal)), W(blok2)), r));
    }
  }

  TPrzebiegUlgiNaDzieci& FP;
  bool FPrzelacznikiPorownane = false;
  bool FPrzelacznikiZgodne = false;
};

}  // namespace

// A new object for each call, so the switch comparison never carries over from another run. The
// results stay in the run's list until Zatwierdz.
void TPrzebiegUlgiNaDzieci::PodzialOsobno(Currency pWspolna) {
  TPodzialOsobno(*this).Wykonaj(pWspolna);
}

}  // namespace calc::ulga_dzieci
