// Several domestic items of one person for one source: the row of the
// return holds their total, and the assistant keeps each item as given.
#include <gtest/gtest.h>

#include "calc/transfer/library_errors_client.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;

class SeveralItemsOfAPerson : public vaxo::testhost::AssistantLibraryHost {
 protected:
  vaxo::IPtr<vaxo::IStosunekPracy> Praca(vaxo::Currency przychod, vaxo::Currency koszty,
                                         vaxo::Currency zaliczka) {
    vaxo::IPtr<vaxo::IStosunekPracy> item;
    EXPECT_EQ(asystent->GetStosunekPracy()->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    if (!item) return item;
    Kwota(item->GetPrzychod(), przychod);
    Kwota(item->GetKoszty(), koszty);
    Tak(item->GetIloscSPWiele());
    Tak(item->GetInfoDojazdBezDojazdu());
    Kwota(item->GetZaliczka(), zaliczka);
    return item;
  }
};

// Two employers of the taxpayer in 2018 (art. 22 ust. 2 pkt 2: several
// employments without commuting, costs up to 2 002,05):
//   employer A: revenue 60 000,00, costs 1 335,00, advance 5 000,00
//   employer B: revenue 20 000,00, costs   667,00, advance 1 500,00
//   revenue 80 000,00 − costs 2 002,00                        = 77 998,00
//   tax 18 % × 77 998 − 556,02 = 14 039,64 − 556,02           = 13 483,62
//   tax due rounded to full złoty                             = 13 484
//   advances 5 000,00 + 1 500,00                              =  6 500,00
TEST_F(SeveralItemsOfAPerson, TwoEmploymentsAddIntoTheRowAndStayTwoItems) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IStosunekPracy> a = Praca(60000 * kZl, 1335 * kZl, 5000 * kZl);
  vaxo::IPtr<vaxo::IStosunekPracy> b = Praca(20000 * kZl, 667 * kZl, 1500 * kZl);
  ASSERT_TRUE(a && b);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(Pozycja(skala.get(), "35"), 80000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "36"), 2002 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "37"), 77998 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "39"), 6500 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "105"), 13483 * kZl + 62 * kGr);
  EXPECT_EQ(Pozycja(skala.get(), "113"), 13484 * kZl);

  // The live assistant keeps each employment as given.
  EXPECT_EQ(Odczyt(a->GetPrzychod()), 60000 * kZl);
  EXPECT_EQ(Odczyt(b->GetPrzychod()), 20000 * kZl);
  EXPECT_EQ(Odczyt(a->GetZaliczka()), 5000 * kZl);
  EXPECT_EQ(Odczyt(b->GetZaliczka()), 1500 * kZl);

  // A change of one of them moves the total; the other stays.
  Kwota(b->GetPrzychod(), 25000 * kZl);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  EXPECT_EQ(Pozycja(skala.get(), "35"), 85000 * kZl);
  EXPECT_EQ(Odczyt(a->GetPrzychod()), 60000 * kZl);

  // A second assistant over the return finds the person's whole row.
  Attach();
  vaxo::IPtr<vaxo::IStosunekPracyCol> col = asystent->GetStosunekPracy();
  ASSERT_EQ(col->GetItemCount(), 1);
  vaxo::IPtr<vaxo::IAsyNode> node;
  ASSERT_EQ(col->GetItem(0, &node), vaxo::S_OK);
  vaxo::IPtr<vaxo::IStosunekPracy> razem = node.As<vaxo::IStosunekPracy>();
  ASSERT_TRUE(razem);
  EXPECT_EQ(Odczyt(razem->GetPrzychod()), 85000 * kZl);
  EXPECT_EQ(Odczyt(razem->GetZaliczka()), 6500 * kZl);
  EXPECT_TRUE(razem->GetIloscSPWiele()->GetValue());
}

}  // namespace
