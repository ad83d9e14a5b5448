// The PIT/MIT annex: the number of the person's annexes, computed from the
// return's list, and the checks that each listed asset is complete.
#include "calc/forms/pitmit/pitmit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/pit_skala_test_support.h"

namespace calc::test::pitmit {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;

// A person's PIT-36 in a set of the settlement kind.
struct PIT36 {
  // The default suits a person settling alone. A spouse's annexes need rroMalzonkowRazem, with
  // joint taxation then ticked by the test itself.
  explicit PIT36(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : zestaw(pRodzaj) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT36->Check();
    zestaw.Licz();
  }
  // The person chosen decides which list the annex joins, and so which annexes are counted
  // together.
  TPITMIT* Dodaj(TKogoDane pKogo = kdPod) const {
    return static_cast<TPITMIT*>(pit->VaxoMIT->VaxoMITOsoby(pKogo)->AddPITMIT());
  }

  pit_skala::Zestaw zestaw;
  // Points to a form held by zestaw, so it may be used only as long as this object lives.
  TPITSkala* pit = nullptr;
};

const std::string kNiezgodna =
    "Podano liczbę składanych załączników PIT/MIT niezgodną z ilością faktycznie załączonych.";

TEST(PITMITLiczba, EachAnnexCountsThePersonsAnnexesAndATypedNumberThatDiffersIsReported) {
  PIT36 z;
  TPITMIT* a = z.Dodaj();
  TPITMIT* b = z.Dodaj();
  TPITMIT* c = z.Dodaj();
  z.zestaw.Licz();
  // The number is not a running one: all three annexes show 3, the first as well as the last.
  for (TPITMIT* m : {a, b, c}) EXPECT_EQ(m->PITMIT_LacznaLiczbaPodmiot->Value(), 3);

  // A typed 2 against three annexes is kept and reported, not corrected. The first annex, still at
  // its computed number, must stay free of the message.
  b->PITMIT_LacznaLiczbaPodmiot->SetValue(2);
  z.zestaw.Sprawdz();
  EXPECT_EQ(b->PITMIT_LacznaLiczbaPodmiot->Value(), 2);
  EXPECT_EQ(Bledy(b->PITMIT_LacznaLiczbaPodmiot), (TBledy{{errHigh, kNiezgodna}}));
  EXPECT_EQ(Bledy(a->PITMIT_LacznaLiczbaPodmiot), TBledy{});
}

TEST(PITMITLiczba, OnAJointReturnEachSpouseCountsOwnAnnexes) {
  PIT36 z(rroMalzonkowRazem);
  // Joint taxation is chosen before the spouse's annex is added. With two annexes for one and one
  // for the other, a count shared by both would show 3 instead of 2 and 1.
  z.pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->Check();
  TPITMIT* pod = z.Dodaj(kdPod);
  z.Dodaj(kdPod);
  TPITMIT* mal = z.Dodaj(kdMal);
  z.zestaw.Licz();
  EXPECT_EQ(pod->PITMIT_LacznaLiczbaPodmiot->Value(), 2);
  EXPECT_EQ(mal->PITMIT_LacznaLiczbaPodmiot->Value(), 1);
}

TEST(PITMITLiczba, AnEmptyCountIsAskedForUnderTheFullCheck) {
  PIT36 z;
  TPITMIT* a = z.Dodaj();
  z.zestaw.Sprawdz();
  a->PITMIT_LacznaLiczbaPodmiot->SetEmpty(true);
  // The lock marks the emptiness as the user's choice, so the calculation does not put the number
  // 1 back before the check looks for it.
  a->PITMIT_LacznaLiczbaPodmiot->SetCalcLockByUser(true);
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(a->PITMIT_LacznaLiczbaPodmiot),
            (TBledy{{errLow, "Nie podano łącznej liczby składanych załączników PIT/MIT."}}));
}

// ---------------------------------------------------------------------------
// The assets

const std::string kBrakNazwy =
    "Nie podano nazwy środka trwałego pomimo podania innych danych dotyczących tego środka "
    "trwałego.";
const std::string kBrakWartosci =
    "Nie podano wartości początkowej środka trwałego pomimo podania innych danych dotyczących "
    "tego środka trwałego.";
// Expected on the "tak" mark itself, when a changed value stands without it.
const std::string kBrakTak =
    "Nie zaznaczono \"tak\" pomimo podania zmienionej wartości początkowej.";
// The reverse case, expected on the position for the changed value.
const std::string kBrakZmienionej =
    "Nie podano zmienionej wartości początkowej pomimo zaznaczenia \"tak\".";

struct PrzypadekSrodka {
  const char* opis;
  // Makes the entries for one asset; the rest of the annex is left untouched.
  std::function<void(TPITMIT_InformOSrodkTrw*)> wpisz;
  // Given in the order name, initial value, change mark, changed value. An empty list is an
  // expectation too: that position must have no message.
  std::vector<std::string> nazwa, wartosc, zmiana, zmieniona;  // the messages of each position
};

class PITMITSrodek : public ::testing::TestWithParam<PrzypadekSrodka> {};

// Reduces the messages to their texts so that the cases can list texts alone. The weight is
// verified on the way without stopping, so a wrong one is reported and the texts are still
// compared.
std::vector<std::string> Teksty(TFormNode* pNode) {
  std::vector<std::string> t;
  for (const auto& [waga, tekst] : Bledy(pNode)) {
    EXPECT_EQ(waga, errLow) << tekst;
    t.push_back(tekst);
  }
  return t;
}

TEST_P(PITMITSrodek, AnAssetListedInPartIsReported) {
  const PrzypadekSrodka& p = GetParam();
  PIT36 z;
  TPITMIT* m = z.Dodaj();
  // The third asset, so that the rules are seen to hold per asset.
  TPITMIT_InformOSrodkTrw* s = m->SrodekTrwaly(3);
  p.wpisz(s);
  z.zestaw.Sprawdz();
  const TPITMIT_NazwIWartSrodkTrw* n = s->PITMIT_NazwIWartSrodkTrw;
  EXPECT_EQ(Teksty(n->PITMIT_NazwSrodkTrw), p.nazwa) << p.opis;
  EXPECT_EQ(Teksty(n->PITMIT_WartPoczSrodkTrw), p.wartosc) << p.opis;
  EXPECT_EQ(Teksty(n->PITMIT_WartPoczZmianaWTrakRokPodatk), p.zmiana) << p.opis;
  EXPECT_EQ(Teksty(n->PITMIT_ZmienionaWartPocz), p.zmieniona) << p.opis;
  // The other assets are empty and must not be asked for a name because of the entries in the
  // third, which is skipped here.
  for (int i = 1; i <= 4; ++i) {
    if (i == 3) continue;
    EXPECT_EQ(Bledy(m->SrodekTrwaly(i)->PITMIT_NazwIWartSrodkTrw->PITMIT_NazwSrodkTrw), TBledy{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, PITMITSrodek,
    ::testing::Values(
        PrzypadekSrodka{"wholly empty", [](TPITMIT_InformOSrodkTrw*) {}, {}, {}, {}, {}},
        PrzypadekSrodka{"only July's revenue",
                        [](TPITMIT_InformOSrodkTrw* s) {
                          // Index 6 is July. Revenue in a single month is enough to count as other
                          // data of the asset, so both the name and the initial value are asked
                          // for.
                          s->PITMIT_PrzychWPoszczMiesiac->Przychod[6]->SetValue(Zlote(1500));
                        },
                        {kBrakNazwy},
                        {kBrakWartosci},
                        {},
                        {}},
        PrzypadekSrodka{"name and value",
                        [](TPITMIT_InformOSrodkTrw* s) {
                          s->PITMIT_NazwIWartSrodkTrw->PITMIT_NazwSrodkTrw->SetValue("Budynek");
                          s->PITMIT_NazwIWartSrodkTrw->PITMIT_WartPoczSrodkTrw->SetValue(
                              Zlote(400000));
                        },
                        {},
                        {},
                        {},
                        {}},
        PrzypadekSrodka{"only the name",
                        [](TPITMIT_InformOSrodkTrw* s) {
                          s->PITMIT_NazwIWartSrodkTrw->PITMIT_NazwSrodkTrw->SetValue("Budynek");
                        },
                        {},
                        {kBrakWartosci},
                        {},
                        {}},
        PrzypadekSrodka{"only the value",
                        [](TPITMIT_InformOSrodkTrw* s) {
                          s->PITMIT_NazwIWartSrodkTrw->PITMIT_WartPoczSrodkTrw->SetValue(
                              Zlote(400000));
                        },
                        {kBrakNazwy},
                        {},
                        {},
                        {}},
        PrzypadekSrodka{
            "change marked without the changed value",
            [](TPITMIT_InformOSrodkTrw* s) {
              // The mark counts as data by itself: besides the missing changed value, the name and
              // the initial value are asked for.
              s->PITMIT_NazwIWartSrodkTrw->PITMIT_WartPoczZmianaWTrakRokPodatk->SetValue(true);
            },
            {kBrakNazwy},
            {kBrakWartosci},
            {},
            {kBrakZmienionej}},
        PrzypadekSrodka{"changed value without the mark",
                        [](TPITMIT_InformOSrodkTrw* s) {
                          // The name and the initial value are filled in first, so that the
                          // missing mark is the only thing left to report.
                          auto* n = s->PITMIT_NazwIWartSrodkTrw;
                          n->PITMIT_NazwSrodkTrw->SetValue("Budynek");
                          n->PITMIT_WartPoczSrodkTrw->SetValue(Zlote(400000));
                          n->PITMIT_ZmienionaWartPocz->SetValue(Zlote(450000));
                        },
                        {},
                        {},
                        {kBrakTak},
                        {}}));

TEST(PITMITSrodekBezPelnegoSprawdzenia, NothingIsAskedForWithoutTheFullCheck) {
  PIT36 z;
  TPITMIT* m = z.Dodaj();
  // The kind of entry that leads to messages under the full check, a month's revenue without a
  // name, here followed by Licz() only.
  m->SrodekTrwaly(1)->PITMIT_PrzychWPoszczMiesiac->Przychod[0]->SetValue(Zlote(10));
  z.zestaw.Licz();
  EXPECT_EQ(Bledy(m->SrodekTrwaly(1)->PITMIT_NazwIWartSrodkTrw->PITMIT_NazwSrodkTrw), TBledy{});
}

TEST(PITMITAnnex, CaptionsAndNoVersion) {
  PIT36 z;
  TPITMIT* m = z.Dodaj();
  EXPECT_EQ(m->Caption(), "PIT/MIT");
  EXPECT_EQ(m->Version(), "");
  // The last month of the last asset: the caption is the index plus one, so index 11 reads "12".
  EXPECT_EQ(m->SrodekTrwaly(4)->PITMIT_PrzychWPoszczMiesiac->Przychod[11]->Caption(), "12");
  EXPECT_EQ(m->SrodekTrwaly(2)->Caption(), "Informacja o środkach trwałych");
}

}  // namespace
}  // namespace calc::test::pitmit
