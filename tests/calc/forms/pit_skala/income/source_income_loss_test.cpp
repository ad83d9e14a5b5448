// The income and the loss of each source of PIT-36 from its revenue and
// costs: revenue less costs when the revenue is not below the costs, costs
// less revenue when the costs are not below the revenue, both 0,00 when they
// are equal.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "calc/forms/pit_skala/income/agricultural_branches.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "support/pit_skala_test_support.h"
#include "support/user_entry_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Runs each row of kWierszeZrodel against each source in kZrodla, on a return built for that pair
// alone. The return is calculated once with nothing typed, when income and loss must both be
// empty, and again after revenue and costs are typed. The accessors of ZrodloDochodu find the four
// positions on whichever return is current. Results are compared as optionals, so an empty
// position and one holding 0,00 count as different answers; kBrakZrodla is the expected empty one.
constexpr std::optional<Currency> kBrakZrodla = std::nullopt;

// Empty() is asked before Value(), because a bare amount could not tell an empty position from a
// zero. With revenue and costs of 1 000 each, both results must be Zlote(0); with 5 000 and 1 000
// the loss must be nullopt.
std::optional<Currency> KwotaZrodlaDochodu(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// One source: where its revenue and costs are typed and its income and loss.
struct ZrodloDochodu {
  const char* nazwa;
  // The positions are kept as functions of the return, not as pointers, because each run destroys
  // its return at the end and a stored pointer would then dangle.
  std::function<TPFKwotowe*(TPITSkala*)> przychod;
  std::function<TPFKwotowe*(TPITSkala*)> koszty;
  std::function<TPFKwotowe*(TPITSkala*)> dochod;
  std::function<TPFKwotowe*(TPITSkala*)> strata;
};

// Each accessor reads column 1 of its section. Six sources by three rows give eighteen runs.
const ZrodloDochodu kZrodla[] = {
    {"stosunek pracy",
     [](TPITSkala* p) {
       return p->DochodyStosunekPracy->GetDochody(1)
           ->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj;
     },
     [](TPITSkala* p) {
       // The costs go into a sub-position two levels down, while income and loss are read directly
       // in the column, so the typed amount has to be carried up before it can reach them.
       return p->DochodyStosunekPracy->GetDochody(1)
           ->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj;
     },
     [](TPITSkala* p) { return p->DochodyStosunekPracy->GetDochody(1)->PIT36PIT37_DochodSP; },
     [](TPITSkala* p) { return p->DochodyStosunekPracy->GetDochody(1)->PIT36PIT37_StrataSP; }},
    {"działy specjalne",
     [](TPITSkala* p) {
       return p->DochodyDSPR->GetDochody(1)->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR;
     },
     [](TPITSkala* p) { return p->DochodyDSPR->GetDochody(1)->PIT36_KosztyDSPR; },
     [](TPITSkala* p) { return p->DochodyDSPR->GetDochody(1)->PIT36_DochodDSPR; },
     [](TPITSkala* p) { return p->DochodyDSPR->GetDochody(1)->PIT36_StrataDSPR; }},
    {"działalność wykonywana osobiście",
     [](TPITSkala* p) {
       return p->DochodyDzialOsob->GetDochody(1)
           ->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob;
     },
     [](TPITSkala* p) {
       return p->DochodyDzialOsob->GetDochody(1)
           ->PIT36PIT37_KosztyDzialOsob->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8
           ->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj;
     },
     [](TPITSkala* p) { return p->DochodyDzialOsob->GetDochody(1)->PIT36PIT37_DochodDzialOsob; },
     [](TPITSkala* p) { return p->DochodyDzialOsob->GetDochody(1)->PIT36PIT37_StrataDzialOsob; }},
    {"najem",
     [](TPITSkala* p) {
       return p->DochodyNajem->GetDochody(1)->PIT36_PrzychNajem->PIT36_ppPrzychNajem;
     },
     [](TPITSkala* p) {
       return p->DochodyNajem->GetDochody(1)->PIT36_KosztyNajem->PIT36_ppKosztyNajem;
     },
     [](TPITSkala* p) { return p->DochodyNajem->GetDochody(1)->PIT36_DochodNajem; },
     [](TPITSkala* p) { return p->DochodyNajem->GetDochody(1)->PIT36_StrataNajem; }},
    {"prawa autorskie",
     [](TPITSkala* p) {
       return p->DochodyPrawa->GetDochody(1)->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa;
     },
     [](TPITSkala* p) {
       return p->DochodyPrawa->GetDochody(1)->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa;
     },
     [](TPITSkala* p) { return p->DochodyPrawa->GetDochody(1)->PIT36PIT37_DochodPrawa; },
     [](TPITSkala* p) { return p->DochodyPrawa->GetDochody(1)->PIT36PIT37_StrataPrawa; }},
    {"inne źródła",
     [](TPITSkala* p) {
       return p->DochodyInneZrodla->GetDochody(1)
           ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla;
     },
     [](TPITSkala* p) {
       return p->DochodyInneZrodla->GetDochody(1)
           ->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla;
     },
     [](TPITSkala* p) {
       // Here the income is read one level below the income position, while the loss is the
       // position itself. The other five sources read both at the same level.
       return p->DochodyInneZrodla->GetDochody(1)
           ->PIT36PIT37_DochodInneZrodla->PIT36_DochodPozostaleInneZrodla;
     },
     [](TPITSkala* p) { return p->DochodyInneZrodla->GetDochody(1)->PIT36PIT37_StrataInneZrodla; }},
};

struct WierszZrodla {
  Currency przychod, koszty;
  // nullopt demands an empty position; Zlote(0) demands a filled one that holds zero.
  std::optional<Currency> dochod, strata;
};

// The costs stay within the employee costs' limit of 1 335,00 zł, so that the
// employment costs are the typed ones.
const WierszZrodla kWierszeZrodel[] = {
    {Zlote(5000), Zlote(1000), Zlote(4000), kBrakZrodla},  // 5 000 − 1 000
    {Zlote(1000), Zlote(1000), Zlote(0), Zlote(0)},        // equal: 0,00 in both
    {Zlote(800), Zlote(1000), kBrakZrodla, Zlote(200)},    // 1 000 − 800
};

TEST(DochodStrataZrodla, RevenueAboveEqualToAndBelowTheCosts) {
  for (const ZrodloDochodu& zrodlo : kZrodla) {
    for (const WierszZrodla& w : kWierszeZrodel) {
      SCOPED_TRACE(zrodlo.nazwa);
      SCOPED_TRACE(w.przychod);
      // A new return for each row keeps the amounts and results of the previous row out of this
      // one.
      Zeznanie z;
      // The kind is chosen explicitly, so the test does not rest on what a new return starts as.
      z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
      // Calculating before anything is typed makes the two checks for emptiness cover the
      // calculation too, not just untouched positions.
      z.zestaw.Licz();
      // Nothing typed: both empty.
      EXPECT_TRUE(zrodlo.dochod(z.pit)->Empty());
      EXPECT_TRUE(zrodlo.strata(z.pit)->Empty());
      WpiszWlasne(zrodlo.przychod(z.pit), w.przychod);
      WpiszWlasne(zrodlo.koszty(z.pit), w.koszty);
      // Both amounts are in place before this calculation, so a state with revenue but no costs is
      // not calculated in between.
      z.zestaw.Licz();
      // For 800 and 1 000 the income reads as nullopt, equal to kBrakZrodla, and the loss below as
      // 200.
      EXPECT_EQ(KwotaZrodlaDochodu(zrodlo.dochod(z.pit)), w.dochod);
      EXPECT_EQ(KwotaZrodlaDochodu(zrodlo.strata(z.pit)), w.strata);
    }
  }
}

}  // namespace
}  // namespace calc::test::pit_skala
