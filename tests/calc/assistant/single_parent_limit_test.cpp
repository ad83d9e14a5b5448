// A single parent who says the income limit of a person not married
// applies has no spouse to settle with: the assistant asks for the
// individual settlement.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/engine/format/date_time.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;

// One child all year, revenue 50 000,00 without costs; after the change
// to the individual settlement (art. 27f ust. 1 pkt 2 lit. b: 56 000 zł):
//   tax 18 % × 50 000 − 556,02 = 9 000,00 − 556,02       = 8 443,98
//   relief 12 × 92,67                                    = 1 112,04
//   tax due 8 443,98 − 1 112,04 = 7 331,94, rounded      = 7 332
class SingleParentLimit : public vaxo::testhost::AssistantLibraryHost {};

TEST_F(SingleParentLimit, TheNotMarriedLimitAsksForTheIndividualSettlement) {
  Start(vaxo::rrOsobySamotnieWychowujacejDziecko);
  Praca(vaxo::kogo_podatnika, 50000 * kZl);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga;
  ASSERT_EQ(asystent->GetUlgaNaDzieci()->Add(&ulga), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(ulga);
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> dziecko;
  ASSERT_EQ(ulga->GetDzieci()->Add(&dziecko), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(dziecko);
  Tekst(dziecko->GetImie(), "Jęczmień");
  Tekst(dziecko->GetNazwisko(), "Łabędzka");
  ASSERT_EQ(
      dziecko->GetDataUrodzenia()->SetAsVariant(vaxo::TAsyDateValue{calc::EncodeDate(2014, 5, 6)}),
      vaxo::S_OK);
  Tak(dziecko->GetPodatnik()->GetOdliczenieCalyRok());
  dialogs->Konwersje.clear();
  Tak(ulga->GetPodatnik()->GetDochodOsNiePozostajacejWZwiazku());

  ASSERT_FALSE(dialogs->Konwersje.empty());
  EXPECT_EQ(dialogs->Konwersje.back(), "Wymagana jest konwersja na rozliczenie INDYWIDUALNE.");
  EXPECT_TRUE(std::none_of(
      dialogs->Konwersje.begin(), dialogs->Konwersje.end(),
      [](const std::string& tekst) { return tekst.find("MAŁŻONKÓW") != std::string::npos; }));
  // The return the assistant holds now is the converted one.
  vaxo::IPtr<vaxo::IDataTransferSet> zestaw = asystent->GetZestaw();
  ASSERT_TRUE(zestaw);
  vaxo::TDataTransfer_RodzajRozliczenia rodzaj = vaxo::rrUndefined;
  ASSERT_EQ(zestaw->GetRodzajRozliczenia(&rodzaj), vaxo::S_OK);
  EXPECT_EQ(rodzaj, vaxo::rrPodatnika);

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
  ASSERT_EQ(zestaw->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &skala), vaxo::S_OK);
  ASSERT_TRUE(skala);
  ASSERT_EQ(zestaw->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(Pozycja(skala.get(), "105"), 8443 * kZl + 98 * kGr);
  EXPECT_EQ(Pozycja(skala.get(), "109"), 1112 * kZl + 4 * kGr);
  EXPECT_EQ(Pozycja(skala.get(), "113"), 7332 * kZl);
}

}  // namespace
