// A host gives its assistant a return again, or moves it to another
// return: the answers are rebuilt from that return's forms, which lose
// nothing and gain nothing on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;

// The household: the taxpayer alone, one employment, revenue 60 000,00,
// costs 1 335,00 (art. 22 ust. 2 pkt 1), two children all year (art. 27f).
//   income 60 000,00 − 1 335,00                        = 58 665,00
//   tax 18 % × 58 665 − 556,02 = 10 559,70 − 556,02     = 10 003,68
//   child relief 2 × 12 × 92,67 = 2 × 1 112,04          =  2 224,08
//   tax due 10 003,68 − 2 224,08 = 7 779,60, rounded    =  7 780
class ReturnGivenAgain : public vaxo::testhost::AssistantLibraryHost {
 protected:
  void Rodzina() {
    Start(vaxo::rrPodatnika);
    vaxo::IPtr<vaxo::IStosunekPracy> praca =
        OneEmployment(vaxo::kogo_podatnika, 60000 * kZl, 1335 * kZl);
    ASSERT_TRUE(praca);
    vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga;
    ASSERT_EQ(asystent->GetUlgaNaDzieci()->Add(&ulga), vaxo::S_OK) << calc::LastLibraryError(lib);
    ASSERT_TRUE(ulga);
    for (const auto& [imie, rok] : {std::pair{"Łucja", 2011}, std::pair{"Jędrzej", 2015}}) {
      vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> dziecko;
      ASSERT_EQ(ulga->GetDzieci()->Add(&dziecko), vaxo::S_OK) << calc::LastLibraryError(lib);
      ASSERT_TRUE(dziecko);
      Tekst(dziecko->GetImie(), imie);
      Tekst(dziecko->GetNazwisko(), "Żółkiewska");
      ASSERT_EQ(dziecko->GetDataUrodzenia()->SetAsVariant(
                    vaxo::TAsyDateValue{calc::EncodeDate(rok, 3, 14)}),
                vaxo::S_OK);
      Tak(dziecko->GetPodatnik()->GetOdliczenieCalyRok());
    }
  }

  void SprawdzZeznanie(vaxo::IDataTransferSet* zestaw) {
    ASSERT_EQ(zestaw->UpdateCalculations(), vaxo::S_OK);
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
    ASSERT_EQ(zestaw->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &skala),
              vaxo::S_OK);
    ASSERT_TRUE(skala);
    EXPECT_EQ(Pozycja(skala.get(), "35"), 60000 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "37"), 58665 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "109"), 2224 * kZl + 8 * kGr);
    EXPECT_EQ(Pozycja(skala.get(), "113"), 7780 * kZl);
    vaxo::IPtr<vaxo::IDataTransferPITO> pito;
    ASSERT_EQ(skala->GetDataTransferPITO(0, false, &pito), vaxo::S_OK);
    ASSERT_TRUE(pito);
    vaxo::IPtr<vaxo::IDataTransferPITO> drugi;
    ASSERT_EQ(skala->GetDataTransferPITO(1, false, &drugi), vaxo::S_OK);
    EXPECT_FALSE(drugi);
    EXPECT_EQ(TekstPozycji(pito.get(), "152"), "Łucja");
    EXPECT_EQ(TekstPozycji(pito.get(), "162"), "Jędrzej");
    // Like a host with the return open, the test keeps what it read.
    otwarte.push_back(skala.As<vaxo::IDataTransferForm>());
    otwarte.push_back(pito.As<vaxo::IDataTransferForm>());
  }

  std::vector<vaxo::IPtr<vaxo::IDataTransferForm>> otwarte;

  void DajPonownie(vaxo::IDataTransferSet* zestaw) {
    ASSERT_EQ(asystent->ReleseZestaw(), vaxo::S_OK);
    ASSERT_EQ(asystent->SetZestaw(zestaw), vaxo::S_OK);
    ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  }
};

TEST_F(ReturnGivenAgain, TheSameReturnKeepsItsChildReliefEveryTime) {
  Rodzina();
  SprawdzZeznanie(set.get());
  for (int raz = 0; raz < 2; ++raz) {
    DajPonownie(set.get());
    SprawdzZeznanie(set.get());
    EXPECT_EQ(asystent->GetStosunekPracy()->GetItemCount(), 1);
    vaxo::IPtr<vaxo::IAsyNode> node;
    ASSERT_EQ(asystent->GetUlgaNaDzieci()->GetItem(0, &node), vaxo::S_OK);
    vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga = node.As<vaxo::IUlgaNaDzieci>();
    ASSERT_TRUE(ulga);
    EXPECT_EQ(ulga->GetDzieci()->GetItemCount(), 2);
  }
}

// Moved to a return its own assistant fills, the assistant takes that
// return's answers instead of its own: neither are its children erased
// nor its employment doubled.
TEST_F(ReturnGivenAgain, AnotherReturnKeepsItsChildrenAndGetsNoSecondEmployment) {
  Rodzina();
  vaxo::IPtr<vaxo::IDataTransferSet> drugi = set;
  vaxo::IPtr<vaxo::IAsystent> drugiAsystent = asystent;
  Rodzina();
  SprawdzZeznanie(drugi.get());

  DajPonownie(drugi.get());
  SprawdzZeznanie(drugi.get());
  EXPECT_EQ(asystent->GetStosunekPracy()->GetItemCount(), 1);
  // The return left behind keeps what it had.
  SprawdzZeznanie(set.get());
}

}  // namespace
