// The foreign sub-positions of personally performed activity and of other
// sources, the foreign pensions among them: sums over the person's PIT/ZG
// annexes, the returns they run on, and the spouse's closed column.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "support/pit_skala_test_support.h"
#include "support/pitzg_test_support.h"

namespace calc::test::pit_skala {
namespace {

// One grosz in Currency units, so 50 of them make the 0,50 zł of the second annex below.
constexpr Currency kGroszZrodla = kCurrencyUnitsPerZloty / 100;

// Keeps an empty field apart from a typed zero. An empty field compares unequal to any expected
// amount, so a sum that was never made cannot pass for 0.
std::optional<Currency> KwotaZrodlaZG(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

struct ZagranicaZrodel {
  explicit ZagranicaZrodel(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : z(pRodzaj) {}
  // Column 1 is the taxpayer and column 2 the spouse. The same holds for Inne().
  TPIT36PIT37_DzialOsob* DzialOsob(int pKolumna = 1) const {
    return z.pit->DochodyDzialOsob->GetDochody(pKolumna);
  }
  TPIT36PIT37_InneZrodla* Inne(int pKolumna = 1) const {
    return z.pit->DochodyInneZrodla->GetDochody(pKolumna);
  }
  void Licz() const { z.zestaw.Licz(); }

  // Declared ahead of the return, so it is built before it and destroyed after it.
  pitzg::TestPITZG zg;
  Zeznanie z;
};

struct CzlonZrodla {
  const char* nazwa;
  pitzg::Kw kwota;
  // A function and not a pointer, because each row is tested on a new return and the position can
  // be looked up only once that return exists.
  std::function<TPFKwotowe*(const ZagranicaZrodel&)> pozycja;
  bool zmienna_pit36;  // a form variable of PIT-36 (the pensions never are)
};

// Each row pairs an amount of the annex with the one position of the return that must receive its
// sum. A wrong pairing shows up as an empty position, since the test fills only the amount named
// in the row.
const CzlonZrodla kCzlonyZrodel[] = {
    {"TPIT36_ppZagrPrzychDzialOsob", pitzg::Kw::PrzychDzialOsob,
     [](const ZagranicaZrodel& p) {
       return p.DzialOsob()->PIT36PIT37_PrzychDzialOsob->PIT36_ppZagrPrzychDzialOsob;
     },
     true},
    {"TPIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr", pitzg::Kw::KosztyDzialOsobPkt2i4i6i8,
     [](const ZagranicaZrodel& p) {
       return p.DzialOsob()
           ->PIT36PIT37_KosztyDzialOsob->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8
           ->PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr;
     },
     true},
    {"TPIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr", pitzg::Kw::KosztyDzialOsobPkt5,
     [](const ZagranicaZrodel& p) {
       return p.DzialOsob()
           ->PIT36PIT37_KosztyDzialOsob->PIT36_ppKosztyDzialOsob_Art13Pkt5
           ->PIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr;
     },
     true},
    {"TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr", pitzg::Kw::KosztyDzialOsobPkt7,
     [](const ZagranicaZrodel& p) {
       return p.DzialOsob()
           ->PIT36PIT37_KosztyDzialOsob->PIT36_ppKosztyDzialOsob_Art13Pkt7
           ->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr;
     },
     true},
    {"TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr", pitzg::Kw::KosztyDzialOsobPkt9,
     [](const ZagranicaZrodel& p) {
       return p.DzialOsob()
           ->PIT36PIT37_KosztyDzialOsob->PIT36_ppKosztyDzialOsob_Art13Pkt9
           ->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr;
     },
     true},
    {"TPIT36_ppE1PrzychInneZrodla", pitzg::Kw::PrzychEmerE1,
     [](const ZagranicaZrodel& p) {
       // The two pension rows, E1 and E2, lie in the revenue of other sources but have annex
       // amounts of their own. They are also the rows marked as no form variable.
       return p.Inne()->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla;
     },
     false},
    {"TPIT36_ppE2PrzychInneZrodla", pitzg::Kw::PrzychEmerE2,
     [](const ZagranicaZrodel& p) {
       return p.Inne()->PIT36PIT37_PrzychInneZrodla->PIT36_ppE2PrzychInneZrodla;
     },
     false},
    {"TPIT36_ppZagrPrzychInneZrodla", pitzg::Kw::PrzychInneZrodla,
     [](const ZagranicaZrodel& p) {
       return p.Inne()->PIT36PIT37_PrzychInneZrodla->PIT36_ppZagrPrzychInneZrodla;
     },
     true},
    {"TPIT36_ppZagrKosztyInneZrodla", pitzg::Kw::KosztyInneZrodla,
     [](const ZagranicaZrodel& p) {
       return p.Inne()->PIT36PIT37_KosztyInneZrodla->PIT36_ppZagrKosztyInneZrodla;
     },
     true},
};

TEST(ZagranicaZrodelPITZG, EachMemberSumsItsAmountOverThePersonsAnnexes) {
  for (const CzlonZrodla& czlon : kCzlonyZrodel) {
    SCOPED_TRACE(czlon.nazwa);
    // Joint settlement gives the return a second person with annexes, which the test needs to show
    // that the sums are kept apart. A new return for each row keeps the rows from affecting one
    // another.
    ZagranicaZrodel p(rroMalzonkowRazem);
    TPFKwotowe* pozycja = czlon.pozycja(p);
    p.Licz();
    // No annex: nothing.
    EXPECT_TRUE(pozycja->Empty());
    p.zg.Dodaj(p.z.pit)->Kwota(czlon.kwota)->SetValue(Zlote(100));
    p.zg.Dodaj(p.z.pit)->Kwota(czlon.kwota)->SetValue(Zlote(250) + 50 * kGroszZrodla);
    // The spouse's annex is the other person's.
    p.zg.Dodaj(p.z.pit, 2)->Kwota(czlon.kwota)->SetValue(Zlote(999));
    p.Licz();
    // With the spouse's 999 included, the sum would be 1 349,50.
    EXPECT_EQ(KwotaZrodlaZG(pozycja), Zlote(350) + 50 * kGroszZrodla);  // 100,00 + 250,50
    EXPECT_EQ(pozycja->ZmiennaFormularza(), czlon.zmienna_pit36);
  }
}

TEST(ZagranicaZrodelPITZG, OtherSourcesAreNotSummedOnPIT37) {
  ZagranicaZrodel p;
  pitzg::TPITZG* zalacznik = p.zg.Dodaj(p.z.pit);
  zalacznik->Kwota(pitzg::Kw::PrzychEmerE1)->SetValue(Zlote(300));
  zalacznik->Kwota(pitzg::Kw::PrzychInneZrodla)->SetValue(Zlote(200));
  p.Licz();
  TPIT36_ppE1PrzychInneZrodla* e1 =
      p.Inne()->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla;
  // Fixes the starting sum. The later check that the old value is kept would mean nothing without
  // it.
  ASSERT_EQ(KwotaZrodlaZG(e1), Zlote(300));
  p.z.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  // The annex is changed while the return is a PIT-37, so the kept 300 can be told from a new sum,
  // which would be 400.
  zalacznik->Kwota(pitzg::Kw::PrzychEmerE1)->SetValue(Zlote(400));
  p.Licz();
  // Switched off on PIT-37, the pension keeps its last sum.
  EXPECT_EQ(e1->InputValue(), Zlote(300));
  // Back on PIT-36 the annex counts again.
  p.z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
  // No amount is touched after the switch back. The recalculation alone picks up the 400 entered
  // in the meantime.
  p.Licz();
  EXPECT_EQ(KwotaZrodlaZG(e1), Zlote(400));
}

TEST(ZagranicaZrodelPITZG, ATypedPensionIsReportedWithWhereItComesFrom) {
  ZagranicaZrodel p;
  TPIT36_ppE2PrzychInneZrodla* e2 =
      p.Inne()->PIT36PIT37_PrzychInneZrodla->PIT36_ppE2PrzychInneZrodla;
  p.zg.Dodaj(p.z.pit)->Kwota(pitzg::Kw::PrzychEmerE2)->SetValue(Zlote(300));
  // Typed against an annex that says 300, before the first calculation. The typed 500 wins over
  // the sum, and the price is the error checked below.
  e2->SetValue(Zlote(500));
  p.Licz();
  EXPECT_EQ(KwotaZrodlaZG(e2), Zlote(500));
  EXPECT_EQ(Bledy(e2), (TBledy{{errHigh, "Do poz. " + e2->NumerPola() +
                                             " zostanie przeniesiona kwota przychodu z "
                                             "załącznika(-ów) PIT/ZG podatnika. Proszę wypełnić "
                                             "odpowiednie pozycje w załączniku(-ach) PIT/ZG "
                                             "podatnika."}}));
  TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr* koszty =
      p.DzialOsob()
          ->PIT36PIT37_KosztyDzialOsob->PIT36_ppKosztyDzialOsob_Art13Pkt9
          ->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr;
  // No annex has these costs, yet the typed amount is reported too: what matters is that it was
  // typed, not that it differs from a sum. The wording speaks of costs, where the pension's speaks
  // of revenue.
  koszty->SetValue(Zlote(70));
  p.Licz();
  EXPECT_EQ(Bledy(koszty), (TBledy{{errHigh, "Do poz. " + koszty->NumerPola() +
                                                 " zostanie przeniesiona kwota kosztów uzyskania "
                                                 "przychodu z załącznika(-ów) PIT/ZG podatnika. "
                                                 "Proszę wpisać kwotę kosztów uzyskania przychodu "
                                                 "w załączniku(-ach) PIT/ZG podatnika."}}));
}

TEST(ZagranicaZrodelPITZG, TheSpousesClosedColumnKeepsTheTypedActivityRevenue) {
  // Spouses who settle separately: the return still has the second column, but it is closed to
  // data.
  ZagranicaZrodel p(rroMalzonkowOsobno);
  TPIT36_ppZagrPrzychDzialOsob* przychod =
      p.DzialOsob(2)->PIT36PIT37_PrzychDzialOsob->PIT36_ppZagrPrzychDzialOsob;
  przychod->SetValue(Zlote(100));
  p.Licz();
  // Not summed (it would be empty) and reported as the spouse's data.
  EXPECT_EQ(KwotaZrodlaZG(przychod), Zlote(100));
  // The list must hold this message alone. The one about carrying the amount over from PIT/ZG,
  // which a typed position gets in an open column, must not appear beside it.
  EXPECT_EQ(Bledy(przychod),
            (TBledy{{errMid, Z("Wpisano dane małżonka w poz. %s. Należy zmienić sposób "
                               "rozliczenia (na rozliczenie małżonków razem) lub usunąć dane "
                               "małżonka.",
                               przychod->NumerPola())}}));
}

}  // namespace
}  // namespace calc::test::pit_skala
