// The module of the social and health contributions as a host reaches it:
// the contributions of a person given per form of taxation, the returns
// they go to read back through their maps, and the results the returns
// compute shown on the module's result answers.
#include <gtest/gtest.h>

#include <string>

#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;
using vaxo::testhost::kZmarlyMalzonekKwota;

const char* const kNieUsuwaj =
    "Nie można usunąć modułu \"Składki ZUS / KRUS\" - podanie tych danych jest wymagane jak "
    "istnieją inne moduły źródeł przychodów.";

class ContributionModules : public vaxo::testhost::AssistantLibraryHost {
 protected:
  vaxo::IPtr<vaxo::ISkladkiZusItem> Skladki() {
    vaxo::IPtr<vaxo::ISkladkiZusCol> col = asystent->GetSkladkiZus();
    EXPECT_TRUE(col);
    vaxo::IPtr<vaxo::ISkladkiZusItem> item;
    if (col) {
      EXPECT_EQ(col->Add(&item), vaxo::S_OK) << calc::LastLibraryError(lib);
    }
    return item;
  }
  // A domestic sole proprietorship of the taxpayer at the linear rate.
  void LiniowaDzialalnosc(vaxo::Currency przychod, vaxo::Currency koszty) {
    vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> dg;
    ASSERT_EQ(asystent->GetDGZasadyOgolne()->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(dg);
    Tak(dg->GetFormaOpodatLiniowka());
    Tak(dg->GetDzialalnoscJednoosobowa());
    Kwota(dg->GetPrzychod(), przychod);
    Kwota(dg->GetKoszty(), koszty);
  }
};

TEST_F(ContributionModules, WithoutSourcesThereIsNoItemAndASecondAddGivesTheSame) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::ISkladkiZusCol> col = asystent->GetSkladkiZus();
  ASSERT_TRUE(col);
  EXPECT_EQ(col->GetItemCount(), 0);
  Praca(vaxo::kogo_podatnika, 30000 * kZl);
  ASSERT_EQ(asystent->WygenerujSkladkiZUS(), vaxo::S_OK);
  ASSERT_EQ(col->GetItemCount(), 1) << "an income source calls for the contributions";
  vaxo::IPtr<vaxo::ISkladkiZusItem> first = Skladki();
  vaxo::IPtr<vaxo::ISkladkiZusItem> second = Skladki();
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(col->GetItemCount(), 1);
  EXPECT_EQ(first->SkladkiPodatnika(vaxo::kogo_malzonka).get(), first->GetMalzonek().get());
}

// A PIT-11 with a health contribution alone calls for the module when the
// assistant rebuilds its answers.
TEST_F(ContributionModules, AHealthContributionOnAPIT11CallsForTheModule) {
  Start(vaxo::rrPodatnika);
  bool added = false;
  ASSERT_EQ(asystent->DodajPIT11("24", vaxo::kogo_podatnika, &added), vaxo::S_OK)
      << calc::LastLibraryError(lib);
  ASSERT_TRUE(added);
  vaxo::IPtr<vaxo::IDataTransferPIT11> pit11;
  ASSERT_EQ(set->GetPIT11_24(vaxo::kogo_podatnika, 0, false, &pit11), vaxo::S_OK);
  ASSERT_TRUE(pit11);
  ASSERT_EQ(pit11->FindItem("72")->SetAsCurr(500 * kZl), vaxo::S_OK);
  Attach();
  EXPECT_EQ(asystent->GetSkladkiZus()->GetItemCount(), 1);
}

// One person, employment on the scale (PIT-37) and business at the linear
// rate (PIT-36L, its income given through the business module); the
// contributions of each go to their own return.
//   PIT-37: income 60 000,00 − social 8 226,00           = 51 774,00 (102)
//           51 774 × 18 % = 9 319,32 − 556,02           =  8 763,30 (105)
//           − health 3 000,00                           =  5 763,30 → 5 763 (113)
//   PIT-36L: income 120 000,00 − 45 000,00              = 75 000,00 (15)
//           − social 12 000,00 (27)                     = 63 000,00 (31, 41, 42)
//           19 % × 63 000 (art. 30c ust. 1)              = 11 970,00 (43, 46)
//           − health 12 × 275,51 = 3 306,12 (47)         =  8 663,88 (51) → 8 664 (52)
TEST_F(ContributionModules, ContributionsAreSplitOverThePIT37AndThePIT36L) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 60000 * kZl);
  LiniowaDzialalnosc(120000 * kZl, 45000 * kZl);
  vaxo::IPtr<vaxo::ISkladkiZusItem> item = Skladki();
  ASSERT_TRUE(item);
  vaxo::IPtr<vaxo::ISkladkiZusPodatnika> pod = item->GetPodatnik();
  ASSERT_TRUE(pod);
  Kwota(pod->GetSkala()->GetSpoleczne(), 8226 * kZl);
  Kwota(pod->GetSkala()->GetZdrowotne(), 3000 * kZl);
  Kwota(pod->GetLiniowka()->GetSpoleczne(), 12000 * kZl);
  Kwota(pod->GetLiniowka()->GetZdrowotne(), 3306 * kZl + 12 * kGr);

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Podpozycja(skala.get(), "97", 0), 8226 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "97"), 8226 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "102"), 51774 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "105"), 8763 * kZl + 30 * kGr);
  EXPECT_EQ(Pozycja(skala.get(), "107"), 3000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "113"), 5763 * kZl);

  vaxo::IPtr<vaxo::IDataTransferPIT36L> pit = PIT36L(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit);
  EXPECT_EQ(Pozycja(pit.get(), "13"), 120000 * kZl);
  EXPECT_EQ(Pozycja(pit.get(), "15"), 75000 * kZl);
  EXPECT_EQ(Podpozycja(pit.get(), "27", 0), 12000 * kZl);
  EXPECT_EQ(Pozycja(pit.get(), "31"), 63000 * kZl);
  EXPECT_EQ(Pozycja(pit.get(), "42"), 63000 * kZl);
  EXPECT_EQ(Pozycja(pit.get(), "43"), 11970 * kZl);
  EXPECT_EQ(Podpozycja(pit.get(), "47", 0), 3306 * kZl + 12 * kGr);
  EXPECT_EQ(Pozycja(pit.get(), "47"), 3306 * kZl + 12 * kGr);
  EXPECT_EQ(Pozycja(pit.get(), "51"), 8663 * kZl + 88 * kGr);
  EXPECT_EQ(Pozycja(pit.get(), "52"), 8664 * kZl);

  // The results the returns computed, on the result answers.
  EXPECT_EQ(Odczyt(pod->GetSkala()->GetDochodDoOpodatkowania()), 51774 * kZl);
  EXPECT_EQ(Odczyt(pod->GetSkala()->GetPodatekNalezny()), 5763 * kZl);
  EXPECT_TRUE(pod->GetSkala()->GetPodatekNalezny()->GetIsResult());
  EXPECT_EQ(Odczyt(pod->GetLiniowka()->GetDochodDoOpodatkowania()), 63000 * kZl);
  EXPECT_EQ(Odczyt(pod->GetLiniowka()->GetPodatekNalezny()), 8664 * kZl);
  // The linear section reads the PIT-36L back.
  EXPECT_EQ(Odczyt(pod->GetLiniowka()->GetSpoleczne()), 12000 * kZl);
  // No lump sum: nothing calls for a PIT-28.
  EXPECT_FALSE(PIT28(vaxo::kogo_podatnika));
  EXPECT_FALSE(pod->GetRyczalt()->GetSpoleczne()->GetEnabled());
}

// A linear health contribution above the linear tax is deducted only up to
// it: income 30 000 − 10 000 = 20 000,00; 19 % = 3 800,00 (43, 46); the
// 3 900,00 given is cut to 3 800,00 (47) and nothing is due (51, 52).
TEST_F(ContributionModules, TheLinearHealthContributionIsDeductedUpToTheTax) {
  Start(vaxo::rrPodatnika);
  LiniowaDzialalnosc(30000 * kZl, 10000 * kZl);
  vaxo::IPtr<vaxo::ISkladkiZusItem> item = Skladki();
  ASSERT_TRUE(item);
  Kwota(item->GetPodatnik()->GetLiniowka()->GetZdrowotne(), 3900 * kZl);
  vaxo::IPtr<vaxo::IDataTransferPIT36L> pit = PIT36L(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit);
  EXPECT_EQ(Pozycja(pit.get(), "46"), 3800 * kZl);
  EXPECT_EQ(Podpozycja(pit.get(), "47", 0), 3900 * kZl);
  EXPECT_EQ(Pozycja(pit.get(), "47"), 3800 * kZl);
  EXPECT_EQ(Pozycja(pit.get(), "51"), 0);
  EXPECT_EQ(Pozycja(pit.get(), "52"), 0);
}

// The health contribution (art. 27b): the 7,75 % of its base the person
// gives, deducted up to the tax (positions 105 + 106 of PIT-37).
struct TZdrowotnaCase {
  const char* name;
  vaxo::Currency przychod;
  vaxo::Currency spoleczne;
  vaxo::Currency zdrowotna;
  vaxo::Currency odliczona;  // 107
  vaxo::Currency nalezny;    // 113
};

TEST_F(ContributionModules, TheHealthContributionIsDeductedUpToTheTax) {
  const TZdrowotnaCase cases[] = {
      // 30 000 − 4 113 = 25 887; × 18 % = 4 659,66 − 556,02 = 4 103,64;
      // 7,75 % × 25 887 = 2 006,24; 4 103,64 − 2 006,24 = 2 097,40 → 2 097
      {"7,75 % of the base, below the tax", 30000 * kZl, 4113 * kZl, 2006 * kZl + 24 * kGr,
       2006 * kZl + 24 * kGr, 2097 * kZl},
      // 14 000 × 18 % = 2 520,00 − 556,02 = 1 963,98; 7,75 % × 12 000 = 930,00;
      // 1 963,98 − 930,00 = 1 033,98 → 1 034
      {"7,75 % of a base of 12 000", 14000 * kZl, 0, 930 * kZl, 930 * kZl, 1034 * kZl},
      // the same tax of 1 963,98; 2 200,00 given, only the tax deducted
      {"above the tax", 14000 * kZl, 0, 2200 * kZl, 1963 * kZl + 98 * kGr, 0},
  };
  for (const TZdrowotnaCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(vaxo::rrPodatnika);
    Praca(vaxo::kogo_podatnika, c.przychod);
    vaxo::IPtr<vaxo::ISkladkiZusItem> item = Skladki();
    ASSERT_TRUE(item);
    vaxo::IPtr<vaxo::ISkladkiZus> skala = item->GetPodatnik()->GetSkala();
    if (c.spoleczne != 0) Kwota(skala->GetSpoleczne(), c.spoleczne);
    Kwota(skala->GetZdrowotne(), c.zdrowotna);
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit = Skala(vaxo::kogo_podatnika);
    ASSERT_TRUE(pit);
    EXPECT_EQ(Podpozycja(pit.get(), "107", 0), c.zdrowotna);
    EXPECT_EQ(Pozycja(pit.get(), "107"), c.odliczona);
    EXPECT_EQ(Pozycja(pit.get(), "113"), c.nalezny);
  }
}

// Jointly the spouse's scale contributions take the spouse's column of the
// taxpayer's return; the spouse's scale results stay empty (the return's
// results are the couple's).
//   income 40 000 − 5 000 + 30 000 − 4 000 = 61 000 (102)
TEST_F(ContributionModules, JointlyTheSpousesContributionsTakeTheSpousesColumn) {
  Start(vaxo::rrMalzonkowRazem);
  Praca(vaxo::kogo_podatnika, 40000 * kZl);
  Praca(vaxo::kogo_malzonka, 30000 * kZl);
  vaxo::IPtr<vaxo::ISkladkiZusItem> item = Skladki();
  ASSERT_TRUE(item);
  Kwota(item->GetPodatnik()->GetSkala()->GetSpoleczne(), 5000 * kZl);
  Kwota(item->GetMalzonek()->GetSkala()->GetSpoleczne(), 4000 * kZl);
  Kwota(item->GetMalzonek()->GetSkala()->GetZdrowotne(), 1000 * kZl);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_FALSE(Skala(vaxo::kogo_malzonka));
  EXPECT_EQ(Pozycja(skala.get(), "97"), 5000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "98"), 4000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "108"), 1000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "102"), 61000 * kZl);
  EXPECT_EQ(Odczyt(item->GetPodatnik()->GetSkala()->GetDochodDoOpodatkowania()), 61000 * kZl);
  EXPECT_TRUE(item->GetMalzonek()->GetSkala()->GetDochodDoOpodatkowania()->GetEmpty());
  EXPECT_TRUE(item->GetMalzonek()->GetSkala()->GetPodatekNalezny()->GetEmpty());
}

// A linear contribution in the joint settlement asks for the separate one.
TEST_F(ContributionModules, ALinearContributionAsksSpousesToSettleSeparately) {
  Start(vaxo::rrMalzonkowRazem);
  Praca(vaxo::kogo_podatnika, 40000 * kZl);
  vaxo::IPtr<vaxo::ISkladkiZusItem> item = Skladki();
  ASSERT_TRUE(item);
  dialogs->Konwersja = 2;
  dialogs->Konwersje.clear();
  item->GetPodatnik()->GetLiniowka()->GetSpoleczne()->SetAsVariant(vaxo::TAsyAmount{100 * kZl});
  ASSERT_EQ(dialogs->Konwersje.size(), 1u);
  EXPECT_EQ(dialogs->Konwersje[0], "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW OSOBNO.");
}

// A lump-sum section the user gave nothing makes no PIT-28; one amount
// does.
TEST_F(ContributionModules, OneLumpSumAmountMakesThePIT28) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 40000 * kZl);
  vaxo::IPtr<vaxo::ISkladkiZusItem> item = Skladki();
  ASSERT_TRUE(item);
  Kwota(item->GetPodatnik()->GetSkala()->GetSpoleczne(), 1000 * kZl);
  EXPECT_FALSE(PIT28(vaxo::kogo_podatnika));
  Kwota(item->GetPodatnik()->GetRyczalt()->GetSpoleczne(), 1000 * kZl);
  EXPECT_TRUE(PIT28(vaxo::kogo_podatnika));
}

// The module cannot go while an income source needs it.
TEST_F(ContributionModules, DeletingIsRefusedWhileSourcesExist) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 40000 * kZl);
  vaxo::IPtr<vaxo::ISkladkiZusItem> item = Skladki();
  ASSERT_TRUE(item);
  ASSERT_EQ(item->Delete(), vaxo::S_OK);
  ASSERT_EQ(dialogs->Komunikaty.size(), 1u);
  EXPECT_EQ(dialogs->Komunikaty[0], kNieUsuwaj);
  EXPECT_EQ(asystent->GetSkladkiZus()->GetItemCount(), 1);
}

// A deceased spouse's linear and lump-sum contributions would go to the
// spouse's own returns: each is reported; the scale ones go to the joint
// return and are not.
TEST_F(ContributionModules, DeceasedSpousesOwnReturnContributionsAreReported) {
  Start(vaxo::rrMalzonkowRazem);
  Praca(vaxo::kogo_podatnika, 40000 * kZl);
  Praca(vaxo::kogo_malzonka, 30000 * kZl);
  vaxo::IPtr<vaxo::IPodatnik> malzonek = set->GetPodatnik(vaxo::kogo_malzonka);
  ASSERT_TRUE(malzonek);
  ASSERT_EQ(malzonek->GetMalzonekZmarl()->SetAsBool(true), vaxo::S_OK);
  vaxo::IPtr<vaxo::ISkladkiZusItem> item = Skladki();
  ASSERT_TRUE(item);
  vaxo::IPtr<vaxo::ISkladkiZusPodatnika> mal = item->GetMalzonek();
  Kwota(mal->GetSkala()->GetSpoleczne(), 1000 * kZl);
  EXPECT_EQ(Komunikaty(mal->GetSkala()->GetSpoleczne().get()), "");
  Kwota(mal->GetRyczalt()->GetZdrowotne(), 100 * kZl);
  EXPECT_EQ(Komunikaty(mal->GetRyczalt()->GetZdrowotne().get()), kZmarlyMalzonekKwota);
}

}  // namespace
