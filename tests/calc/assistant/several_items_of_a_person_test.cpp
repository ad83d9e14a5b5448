// Several domestic items of one person for one source: the row of the
// return holds their total, and the assistant keeps each item as given.
#include <gtest/gtest.h>

#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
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
  static void Wpisz(vaxo::IDataTransferForm* form, std::string_view symbol, vaxo::Currency kwota) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    ASSERT_EQ(item->SetAsCurr(kwota), vaxo::S_OK) << symbol;
  }
  // The message on each answer of a row whose figure the user typed on
  // the form.
  static std::string NieSumujaSie(const char* pozycja, const char* wpisana, const char* suma) {
    return std::string("Kwota ") + wpisana + " zł wpisana w poz. " + pozycja +
           " zeznania nie jest sumą kwot podanych na module \"##NazwaFormatkiAsystent##\" (" +
           suma +
           " zł). W zeznaniu pozostaje kwota wpisana - popraw odpowiedzi lub kwotę w zeznaniu.\n";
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

  // A second assistant over the return finds each employment again, with
  // its own amounts, and the row as it was.
  Attach();
  vaxo::IPtr<vaxo::IStosunekPracyCol> col = asystent->GetStosunekPracy();
  ASSERT_EQ(col->GetItemCount(), 2);
  const vaxo::Currency przychody[] = {60000 * kZl, 25000 * kZl};
  const vaxo::Currency koszty[] = {1335 * kZl, 667 * kZl};
  const vaxo::Currency zaliczki[] = {5000 * kZl, 1500 * kZl};
  for (std::int32_t i = 0; i < 2; ++i) {
    vaxo::IPtr<vaxo::IAsyNode> node;
    ASSERT_EQ(col->GetItem(i, &node), vaxo::S_OK);
    vaxo::IPtr<vaxo::IStosunekPracy> praca = node.As<vaxo::IStosunekPracy>();
    ASSERT_TRUE(praca);
    EXPECT_EQ(Odczyt(praca->GetPrzychod()), przychody[i]) << i;
    EXPECT_EQ(Odczyt(praca->GetKoszty()), koszty[i]) << i;
    EXPECT_EQ(Odczyt(praca->GetZaliczka()), zaliczki[i]) << i;
    EXPECT_TRUE(praca->GetIloscSPWiele()->GetValue()) << i;
  }
  skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(Pozycja(skala.get(), "35"), 85000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "36"), 2002 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "39"), 6500 * kZl);
}

// The same two employers, B with costs 667,00 and an advance of 1 600,00:
// the row holds 80 000,00, 2 002,00 and 6 600,00. The user types over the
// row on the form 85 000,00 at 35 and 7 000,00 at 39, which the return
// keeps:
//   income 85 000,00 − 2 002,00                               = 82 998,00
//   tax 18 % × 82 998 − 556,02 = 14 939,64 − 556,02           = 14 383,62
//   tax due rounded to full złoty                             = 14 384
// Each answer keeps what was given, and the answers of the row are told
// that they no longer add up to the figure of the return.
TEST_F(SeveralItemsOfAPerson, AFigureTypedOverTheRowStaysAndTheAnswersAreTold) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IStosunekPracy> a = Praca(60000 * kZl, 1335 * kZl, 5000 * kZl);
  vaxo::IPtr<vaxo::IStosunekPracy> b = Praca(20000 * kZl, 667 * kZl, 1600 * kZl);
  ASSERT_TRUE(a && b);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  ASSERT_EQ(Pozycja(skala.get(), "35"), 80000 * kZl);
  ASSERT_EQ(Pozycja(skala.get(), "39"), 6600 * kZl);

  Wpisz(skala.get(), "35", 85000 * kZl);
  Wpisz(skala.get(), "39", 7000 * kZl);
  for (int raz = 0; raz < 2; ++raz) {
    SCOPED_TRACE(raz == 0 ? "the host's Update after the edits" : "the next Update");
    ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(Pozycja(skala.get(), "35"), 85000 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "36"), 2002 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "37"), 82998 * kZl);  // 85 000 − 2 002
    EXPECT_EQ(Pozycja(skala.get(), "39"), 7000 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "113"), 14384 * kZl);
    EXPECT_EQ(Odczyt(a->GetPrzychod()), 60000 * kZl);
    EXPECT_EQ(Odczyt(b->GetPrzychod()), 20000 * kZl);
    EXPECT_EQ(Odczyt(a->GetZaliczka()), 5000 * kZl);
    EXPECT_EQ(Odczyt(b->GetZaliczka()), 1600 * kZl);
    for (const auto& praca : {a, b}) {
      EXPECT_EQ(Komunikaty(praca->GetPrzychod().get()),
                NieSumujaSie("35", "85 000,00", "80 000,00"));
      EXPECT_EQ(Komunikaty(praca->GetZaliczka().get()), NieSumujaSie("39", "7 000,00", "6 600,00"));
      EXPECT_EQ(Komunikaty(praca->GetKoszty().get()), "");
    }
  }

  // Another answer keeps the figures typed; the message gives the new sum.
  Kwota(a->GetZaliczka(), 5100 * kZl);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(Pozycja(skala.get(), "35"), 85000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "39"), 7000 * kZl);
  EXPECT_EQ(Komunikaty(b->GetZaliczka().get()), NieSumujaSie("39", "7 000,00", "6 700,00"));

  // Typed back to the sum of the answers, the row is theirs again.
  Wpisz(skala.get(), "35", 80000 * kZl);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  EXPECT_EQ(Pozycja(skala.get(), "35"), 80000 * kZl);
  EXPECT_EQ(Komunikaty(a->GetPrzychod().get()), "");
  Kwota(b->GetPrzychod(), 25000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "35"), 85000 * kZl);  // 60 000 + 25 000
}

// A figure typed over the row and followed by another answer, before the
// host's Update, is the user's figure all the same: 53 000,00 typed at 35
// over 52 000,00 (40 000,00 + 12 000,00) stays.
TEST_F(SeveralItemsOfAPerson, AFigureTypedOverTheRowStaysWhenAnotherAnswerFollows) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IStosunekPracy> a = Praca(40000 * kZl, 1335 * kZl, 3000 * kZl);
  vaxo::IPtr<vaxo::IStosunekPracy> b = Praca(12000 * kZl, 667 * kZl, 900 * kZl);
  ASSERT_TRUE(a && b);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  ASSERT_EQ(Pozycja(skala.get(), "35"), 52000 * kZl);

  Wpisz(skala.get(), "35", 53000 * kZl);
  Kwota(b->GetZaliczka(), 1000 * kZl);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(Pozycja(skala.get(), "35"), 53000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "39"), 4000 * kZl);  // 3 000 + 1 000
  EXPECT_EQ(Odczyt(a->GetPrzychod()), 40000 * kZl);
  EXPECT_EQ(Odczyt(b->GetPrzychod()), 12000 * kZl);
  EXPECT_EQ(Komunikaty(a->GetPrzychod().get()), NieSumujaSie("35", "53 000,00", "52 000,00"));
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  EXPECT_EQ(Pozycja(skala.get(), "35"), 53000 * kZl);
}

// Two flats let by the taxpayer, taxed on the scale (art. 9a ust. 1) on
// the PIT-36 rental row:
//   flat A: revenue 36 000,00, costs 4 000,00, advances 5 760,00
//   flat B: revenue 12 000,00, costs 2 000,00, advances 1 800,00
//   revenue 48 000,00 − costs 6 000,00 = income 42 000,00; advances 7 560,00
TEST_F(SeveralItemsOfAPerson, TwoRentalsOnTheScaleAddIntoTheRow) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::INajemSkalaCol> col = asystent->GetNajemSkala();
  vaxo::IPtr<vaxo::INajemSkalaPolska> a;
  vaxo::IPtr<vaxo::INajemSkalaPolska> b;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &a), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &b), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(a && b);
  Kwota(a->GetPrzychod(), 36000 * kZl);
  Kwota(a->GetKoszty(), 4000 * kZl);
  Kwota(a->GetZaliczka(), 5760 * kZl);
  Kwota(b->GetPrzychod(), 12000 * kZl);
  Kwota(b->GetKoszty(), 2000 * kZl);
  Kwota(b->GetZaliczka(), 1800 * kZl);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Pozycja(skala.get(), "69"), 48000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "70"), 6000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "71"), 42000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "73"), 7560 * kZl);
  EXPECT_EQ(Odczyt(a->GetPrzychod()), 36000 * kZl);
  EXPECT_EQ(Odczyt(b->GetPrzychod()), 12000 * kZl);
  EXPECT_EQ(Odczyt(b->GetKoszty()), 2000 * kZl);

  // A second assistant over the return finds each flat again, with its own
  // amounts, and the row as it was.
  Attach();
  col = asystent->GetNajemSkala();
  ASSERT_EQ(col->GetItemCount(), 2);
  const vaxo::Currency przychody[] = {36000 * kZl, 12000 * kZl};
  const vaxo::Currency koszty[] = {4000 * kZl, 2000 * kZl};
  const vaxo::Currency zaliczki[] = {5760 * kZl, 1800 * kZl};
  for (std::int32_t i = 0; i < 2; ++i) {
    vaxo::IPtr<vaxo::IAsyNode> node;
    ASSERT_EQ(col->GetItem(i, &node), vaxo::S_OK);
    vaxo::IPtr<vaxo::INajemSkalaPolska> najem = node.As<vaxo::INajemSkalaPolska>();
    ASSERT_TRUE(najem);
    EXPECT_EQ(Odczyt(najem->GetPrzychod()), przychody[i]) << i;
    EXPECT_EQ(Odczyt(najem->GetKoszty()), koszty[i]) << i;
    EXPECT_EQ(Odczyt(najem->GetZaliczka()), zaliczki[i]) << i;
  }
  skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Pozycja(skala.get(), "69"), 48000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "71"), 42000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "73"), 7560 * kZl);
}

// Two sales of shares shown on PIT-8C (art. 30b ust. 1, 19 %):
//   50 000,00 − 30 000,00 and 10 000,00 − 4 000,00
//   revenue 60 000,00 − costs 34 000,00 = income 26 000,00
//   tax 19 % × 26 000 = 4 940,00 — the rate the library fills itself
TEST_F(SeveralItemsOfAPerson, TwoSalesOfSharesAddIntoThePit38) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IZrodloPIT38Col> col = asystent->GetZrodlaPIT38();
  vaxo::IPtr<vaxo::IZrodloPIT38_WierszPIT8C> a;
  vaxo::IPtr<vaxo::IZrodloPIT38_WierszPIT8C> b;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &a), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &b), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(a && b);
  Kwota(a->GetPrzychodPIT8C(), 50000 * kZl);
  Kwota(a->GetKosztyPIT8C(), 30000 * kZl);
  Kwota(b->GetPrzychodPIT8C(), 10000 * kZl);
  Kwota(b->GetKosztyPIT8C(), 4000 * kZl);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);

  vaxo::IPtr<vaxo::IDataTransferPIT38> pit38;
  ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, false, &pit38), vaxo::S_OK);
  ASSERT_TRUE(pit38);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(Pozycja(pit38.get(), "19"), 60000 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "20"), 34000 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "25"), 26000 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "28"), 26000 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "30"), 4940 * kZl);
  EXPECT_EQ(Odczyt(a->GetPrzychodPIT8C()), 50000 * kZl);
  EXPECT_EQ(Odczyt(b->GetPrzychodPIT8C()), 10000 * kZl);

  // A second assistant over the return finds each sale again.
  Attach();
  col = asystent->GetZrodlaPIT38();
  ASSERT_EQ(col->GetItemCount(), 2);
  std::vector<vaxo::IPtr<vaxo::IZrodloPIT38_WierszPIT8C>> sprzedaze;
  for (std::int32_t i = 0; i < 2; ++i) {
    vaxo::IPtr<vaxo::IAsyNode> node;
    ASSERT_EQ(col->GetItem(i, &node), vaxo::S_OK);
    sprzedaze.push_back(node.As<vaxo::IZrodloPIT38_WierszPIT8C>());
    ASSERT_TRUE(sprzedaze.back());
  }
  EXPECT_EQ(Odczyt(sprzedaze[0]->GetPrzychodPIT8C()), 50000 * kZl);
  EXPECT_EQ(Odczyt(sprzedaze[0]->GetKosztyPIT8C()), 30000 * kZl);
  EXPECT_EQ(Odczyt(sprzedaze[1]->GetPrzychodPIT8C()), 10000 * kZl);
  EXPECT_EQ(Odczyt(sprzedaze[1]->GetKosztyPIT8C()), 4000 * kZl);
  ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, false, &pit38), vaxo::S_OK);
  ASSERT_TRUE(pit38);
  EXPECT_EQ(Pozycja(pit38.get(), "19"), 60000 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "20"), 34000 * kZl);

  // The revenue typed over on the form, 61 000,00, stays the return's:
  //   income 61 000,00 − 34 000,00 = 27 000,00; tax 19 % = 5 130,00
  Wpisz(pit38.get(), "19", 61000 * kZl);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(Pozycja(pit38.get(), "19"), 61000 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "25"), 27000 * kZl);
  EXPECT_EQ(Pozycja(pit38.get(), "30"), 5130 * kZl);
  for (const auto& sprzedaz : sprzedaze)
    EXPECT_EQ(Komunikaty(sprzedaz->GetPrzychodPIT8C().get()),
              NieSumujaSie("19", "61 000,00", "60 000,00"));
  EXPECT_EQ(Odczyt(sprzedaze[0]->GetPrzychodPIT8C()), 50000 * kZl);
}

// Two flats sold within five years of their purchase (art. 30e, 19 %):
//   400 000,00 − 300 000,00 = 100 000,00 and 60 000,00 − 50 000,00 = 10 000,00
//   income 110 000,00, tax 19 % = 20 900,00
TEST_F(SeveralItemsOfAPerson, TwoFlatsSoldAddIntoThePit39) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IZrodloPIT39Col> col = asystent->GetZrodlaPIT39();
  vaxo::IPtr<vaxo::IZrodloPIT39> a;
  vaxo::IPtr<vaxo::IZrodloPIT39> b;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &a), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &b), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(a && b);
  Kwota(a->GetPrzychod(), 400000 * kZl);
  Kwota(a->GetKoszty(), 300000 * kZl);
  Kwota(b->GetPrzychod(), 60000 * kZl);
  Kwota(b->GetKoszty(), 50000 * kZl);
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);

  vaxo::IPtr<vaxo::IDataTransferPIT39> pit39;
  ASSERT_EQ(set->GetPIT39(vaxo::kogo_podatnika, false, &pit39), vaxo::S_OK);
  ASSERT_TRUE(pit39);
  EXPECT_EQ(Pozycja(pit39.get(), "20"), 460000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "21"), 350000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "23"), 110000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "27"), 20900 * kZl);
  EXPECT_EQ(Odczyt(a->GetPrzychod()), 400000 * kZl);
  EXPECT_EQ(Odczyt(b->GetPrzychod()), 60000 * kZl);

  // A second assistant over the return finds each flat again.
  Attach();
  col = asystent->GetZrodlaPIT39();
  ASSERT_EQ(col->GetItemCount(), 2);
  const vaxo::Currency przychody[] = {400000 * kZl, 60000 * kZl};
  const vaxo::Currency koszty[] = {300000 * kZl, 50000 * kZl};
  for (std::int32_t i = 0; i < 2; ++i) {
    vaxo::IPtr<vaxo::IAsyNode> node;
    ASSERT_EQ(col->GetItem(i, &node), vaxo::S_OK);
    vaxo::IPtr<vaxo::IZrodloPIT39> zbycie = node.As<vaxo::IZrodloPIT39>();
    ASSERT_TRUE(zbycie);
    EXPECT_EQ(Odczyt(zbycie->GetPrzychod()), przychody[i]) << i;
    EXPECT_EQ(Odczyt(zbycie->GetKoszty()), koszty[i]) << i;
  }
  ASSERT_EQ(set->GetPIT39(vaxo::kogo_podatnika, false, &pit39), vaxo::S_OK);
  ASSERT_TRUE(pit39);
  EXPECT_EQ(Pozycja(pit39.get(), "23"), 110000 * kZl);
  EXPECT_EQ(Pozycja(pit39.get(), "27"), 20900 * kZl);
}

}  // namespace
