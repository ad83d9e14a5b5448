// An item the host deletes while it still holds the item's interface (as a
// host showing the item's screen does): the item leaves the assistant at
// once, the return is written again without it, and nothing of it comes
// back at a later synchronisation; the other items keep what they wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;

class DeletedItemHeld : public vaxo::testhost::AssistantLibraryHost {
 protected:
  vaxo::IPtr<vaxo::IInternet> Internet(vaxo::TKogoDanePIT kogo, vaxo::Currency kwota) {
    vaxo::IPtr<vaxo::IInternet> item;
    EXPECT_EQ(asystent->GetInternet()->Add(kogo, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
    if (item) Kwota(item->GetSkala(), kwota);
    return item;
  }
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> Dziecko(vaxo::IUlgaNaDzieci* ulga, const char* imie,
                                                 int rok) {
    vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> dziecko;
    EXPECT_EQ(ulga->GetDzieci()->Add(&dziecko), vaxo::S_OK) << calc::LastLibraryError(lib);
    if (!dziecko) return dziecko;
    Tekst(dziecko->GetImie(), imie);
    Tekst(dziecko->GetNazwisko(), "Wójcik");
    EXPECT_EQ(
        dziecko->GetDataUrodzenia()->SetAsVariant(vaxo::TAsyDateValue{calc::EncodeDate(rok, 6, 1)}),
        vaxo::S_OK);
    Tak(dziecko->GetPodatnik()->GetOdliczenieCalyRok());
    return dziecko;
  }
};

// Spouses settling jointly, each with employment revenue alone (the
// income is the revenue): the taxpayer 60 000,00 with an internet relief
// of 600,00, the spouse 30 000,00 with one of 400,00 (art. 26 ust. 1
// pkt 6a).
//   both reliefs: 59 400 + 29 600 = 89 000; half 44 500:
//     18 % × 44 500 − 556,02 = 7 453,98; × 2 = 14 907,96, due 14 908
//   the spouse's relief deleted: 59 400 + 30 000 = 89 400; half 44 700:
//     18 % × 44 700 − 556,02 = 7 489,98; × 2 = 14 979,96, due 14 980
TEST_F(DeletedItemHeld, TheSpousesReliefGoesAndTheTaxpayersStays) {
  Start(vaxo::rrMalzonkowRazem);
  Praca(vaxo::kogo_podatnika, 60000 * kZl);
  Praca(vaxo::kogo_malzonka, 30000 * kZl);
  vaxo::IPtr<vaxo::IInternet> pod = Internet(vaxo::kogo_podatnika, 600 * kZl);
  vaxo::IPtr<vaxo::IInternet> mal = Internet(vaxo::kogo_malzonka, 400 * kZl);
  ASSERT_TRUE(pod && mal);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(Pozycja(skala.get(), "102"), 89000 * kZl);
  ASSERT_EQ(Pozycja(skala.get(), "113"), 14908 * kZl);

  vaxo::IPtr<vaxo::IInternetCol> col = asystent->GetInternet();
  ASSERT_EQ(col->GetItemCount(), 2);
  ASSERT_EQ(col->DeleteAt(1), vaxo::S_OK) << calc::LastLibraryError(lib);
  EXPECT_EQ(col->GetItemCount(), 1);
  const auto sprawdz = [&](const char* kiedy) {
    SCOPED_TRACE(kiedy);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(Pozycja(skala.get(), "99"), 600 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "100"), -1);
    EXPECT_EQ(Pozycja(skala.get(), "102"), 89400 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "113"), 14980 * kZl);
  };
  sprawdz("at once");

  // Answers of the item the host still shows change nothing any more.
  Kwota(mal->GetSkala(), 700 * kZl);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  sprawdz("after the host's Update");
  mal = nullptr;
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  sprawdz("after the host let the item go");
}

// The taxpayer alone, employment revenue 60 000,00, three children all
// year (art. 27f: 92,67 a month for the first two, 166,67 for the third).
//   tax 18 % × 60 000 − 556,02                          = 10 243,98
//   three children: 1 112,04 + 1 112,04 + 2 000,04 = 4 224,12:
//     10 243,98 − 4 224,12 = 6 019,86, due                 = 6 020
//   the second one deleted, two left: 2 × 1 112,04 = 2 224,08:
//     10 243,98 − 2 224,08 = 8 019,90, due                 = 8 020
struct TDeletionWay {
  const char* name;
  // Deletes the second child, whose interface the host holds.
  void (*usun)(vaxo::IAsyCollection& dzieci, vaxo::IAsyNode& dziecko);
};

TEST_F(DeletedItemHeld, ADeletedChildLeavesThePitOAtOnceAndForGood) {
  const TDeletionWay ways[] = {
      {"the collection's DeleteAt",
       [](vaxo::IAsyCollection& dzieci, vaxo::IAsyNode&) {
         ASSERT_EQ(dzieci.DeleteAt(1), vaxo::S_OK);
       }},
      {"the collection's DeleteItem",
       [](vaxo::IAsyCollection& dzieci, vaxo::IAsyNode& dziecko) {
         ASSERT_EQ(dzieci.DeleteItem(&dziecko), vaxo::S_OK);
       }},
      {"the item's own Delete",
       [](vaxo::IAsyCollection&, vaxo::IAsyNode& dziecko) {
         ASSERT_EQ(dziecko.Delete(), vaxo::S_OK);
       }},
  };
  for (const TDeletionWay& way : ways) {
    SCOPED_TRACE(way.name);
    Start(vaxo::rrPodatnika);
    Praca(vaxo::kogo_podatnika, 60000 * kZl);
    vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga;
    ASSERT_EQ(asystent->GetUlgaNaDzieci()->Add(&ulga), vaxo::S_OK) << calc::LastLibraryError(lib);
    ASSERT_TRUE(ulga);
    vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> zofia = Dziecko(ulga.get(), "Zofia", 2008);
    vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> ignacy = Dziecko(ulga.get(), "Ignacy", 2012);
    vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> zuzanna = Dziecko(ulga.get(), "Zuzanna", 2016);
    ASSERT_TRUE(zofia && ignacy && zuzanna);
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
    ASSERT_TRUE(skala);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    ASSERT_EQ(Pozycja(skala.get(), "109"), 4224 * kZl + 12 * kGr);
    ASSERT_EQ(Pozycja(skala.get(), "113"), 6020 * kZl);

    auto dzieci = ulga->GetDzieci();
    ASSERT_TRUE(dzieci);
    way.usun(*dzieci, *ignacy);
    EXPECT_EQ(dzieci->GetItemCount(), 2);
    const auto sprawdz = [&](const char* kiedy) {
      SCOPED_TRACE(kiedy);
      ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
      EXPECT_EQ(Pozycja(skala.get(), "109"), 2224 * kZl + 8 * kGr);
      EXPECT_EQ(Pozycja(skala.get(), "113"), 8020 * kZl);
      vaxo::IPtr<vaxo::IDataTransferPITO> pito;
      ASSERT_EQ(skala->GetDataTransferPITO(0, false, &pito), vaxo::S_OK);
      ASSERT_TRUE(pito);
      EXPECT_EQ(TekstPozycji(pito.get(), "152"), "Zofia");
      EXPECT_EQ(TekstPozycji(pito.get(), "162"), "Zuzanna");
      EXPECT_EQ(TekstPozycji(pito.get(), "172"), "");
    };
    sprawdz("at once");
    // A later answer synchronises again: the deleted child stays out.
    Tekst(zofia->GetNazwisko(), "Wójcik-Ślązak");
    sprawdz("at the next synchronisation");
    ignacy = nullptr;
    ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
    sprawdz("after the host let the child go");
  }
}

}  // namespace
