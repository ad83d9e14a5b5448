// A kind's registrations remembered by place: answered only at the place
// they were made and only over the position tables they were found in,
// recorded only by the first form of the kind, kept once.
#include "calc/transfer/forms/kind_registrations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "calc/transfer/transfer_global_lists.h"

namespace calc::test {
namespace {

TSharedPositionTable Tablica(const std::string& ASciezka) {
  return std::make_shared<const TPositionTable>(
      std::vector<vaxo::TNrPola_Analytic_Record>{{12, "", "Przychód", ASciezka}});
}

// A registration of a kept path, as a form of the kind made it.
TKindRegistration Rejestracja(const std::string& ASciezka, const std::string& ASymbol) {
  TSharedTexts& teksty = GlobalSharedTexts();
  const std::string& sciezka = teksty.ShareAsGiven(ASciezka);
  const std::string& symbol = teksty.ShareAsGiven(ASymbol);
  TKindRegistration r;
  r.Analytic = &sciezka;
  r.Symbol = ASymbol;
  r.AnalyticKey = teksty.KeyOfKept(sciezka);
  r.KeptSymbol = &symbol;
  r.SymbolKey = teksty.KeyOfKept(symbol);
  return r;
}

struct RejestracjeRodzaju : ::testing::Test {
  TSharedPositionTable tablica = Tablica("TEST.Rodzaj.Przychód");
  std::vector<TSharedPositionTable> tablice{tablica};

  // The table of a first form whose row 0 registered two items and row 2
  // one, the second registration of row 0 with a path that is not kept.
  TSharedKindRegistrations Pierwszy() {
    TKindRegistrationRun pierwszy(nullptr, tablice, 3);
    EXPECT_TRUE(pierwszy.Records());
    pierwszy.BeginRow(0);
    const TKindRegistrationRun::TPlace a = pierwszy.Next(tablice);
    EXPECT_EQ(a.Known, nullptr);
    pierwszy.Record(a, Rejestracja("TEST.Rodzaj.Przychód", "12"));
    pierwszy.Next(tablice);
    pierwszy.BeginRow(2);
    pierwszy.Record(pierwszy.Next(tablice), Rejestracja("TEST.Rodzaj.Koszty", "13"));
    return pierwszy.Finish();
  }
};

TEST_F(RejestracjeRodzaju, TheNextFormTakesEachAnswerAtThePlaceItWasMade) {
  const TSharedKindRegistrations rodzaj = Pierwszy();
  ASSERT_NE(rodzaj, nullptr);
  EXPECT_EQ(rodzaj->Count(), 2u);

  TKindRegistrationRun nastepny(rodzaj, tablice, 3);
  EXPECT_FALSE(nastepny.Records());
  // Place by place: the row's turn, the unrecorded turn answering nothing,
  // a row without registrations, a turn beyond the recorded ones.
  struct TPrzypadek {
    std::size_t wiersz;
    int kolejnych;                     // registrations asked in the row
    std::vector<std::string> symbole;  // the answers in turn, "" for none
  };
  const std::vector<TPrzypadek> przypadki = {
      {0, 3, {"12", "", ""}},
      {1, 1, {""}},
      {2, 2, {"13", ""}},
  };
  for (const TPrzypadek& p : przypadki) {
    nastepny.BeginRow(p.wiersz);
    for (int i = 0; i < p.kolejnych; ++i) {
      const TKindRegistrationRun::TPlace miejsce = nastepny.Next(tablice);
      EXPECT_EQ(miejsce.Row, p.wiersz);
      EXPECT_EQ(miejsce.Index, static_cast<std::size_t>(i));
      const std::string odpowiedz = miejsce.Known != nullptr ? *miejsce.Known->KeptSymbol : "";
      EXPECT_EQ(odpowiedz, p.symbole[static_cast<std::size_t>(i)])
          << "row " << p.wiersz << ", turn " << i;
    }
  }
  // A row's path is found whatever its turn; another path's is not.
  nastepny.BeginRow(2);
  const TKindRegistration* sciezki =
      nastepny.OfPath(GlobalSharedTexts().ShareAsGiven("TEST.Rodzaj.Koszty"), tablice);
  ASSERT_NE(sciezki, nullptr);
  EXPECT_EQ(*sciezki->KeptSymbol, "13");
  EXPECT_EQ(nastepny.OfPath(GlobalSharedTexts().ShareAsGiven("TEST.Rodzaj.Przychód"), tablice),
            nullptr);
  // A form of a kind that has its table records nothing.
  EXPECT_EQ(nastepny.Finish(), nullptr);
}

TEST_F(RejestracjeRodzaju, NoAnswerHoldsOverOtherPositionTables) {
  const TSharedKindRegistrations rodzaj = Pierwszy();
  ASSERT_NE(rodzaj, nullptr);
  const std::vector<TSharedPositionTable> inne{Tablica("TEST.Rodzaj.Przychód")};
  const std::vector<TSharedPositionTable> wiecej{tablica, inne.front()};

  // A form whose tables are others from the start.
  TKindRegistrationRun obcy(rodzaj, inne, 3);
  obcy.BeginRow(0);
  EXPECT_EQ(obcy.Next(inne).Known, nullptr);
  EXPECT_FALSE(obcy.Records());

  // A form whose tables change while the map fills it.
  TKindRegistrationRun zmieniony(rodzaj, tablice, 3);
  zmieniony.BeginRow(0);
  EXPECT_EQ(zmieniony.Next(wiecej).Known, nullptr);
  zmieniony.BeginRow(2);
  EXPECT_EQ(zmieniony.OfPath(GlobalSharedTexts().ShareAsGiven("TEST.Rodzaj.Koszty"), wiecej),
            nullptr);
}

TEST_F(RejestracjeRodzaju, TheFirstFormFilledToTheEndGivesTheKindsTable) {
  TKindRegistrationsSlot miejsce;
  EXPECT_EQ(miejsce.Get(), nullptr);
  // A form that recorded nothing gives no table.
  TKindRegistrationRun pusty(nullptr, tablice, 2);
  miejsce.Offer(pusty.Finish());
  EXPECT_EQ(miejsce.Get(), nullptr);

  const TSharedKindRegistrations pierwszy = Pierwszy();
  const TSharedKindRegistrations drugi = Pierwszy();
  miejsce.Offer(pierwszy);
  miejsce.Offer(drugi);
  EXPECT_EQ(miejsce.Get(), pierwszy);
}

// Forms of one kind filled on several threads at once: each offers its
// table, and every one of them, once it has offered, is handed the same.
TEST_F(RejestracjeRodzaju, FormsFilledOnSeveralThreadsAreHandedOneTable) {
  constexpr int kWatki = 8;
  std::vector<TSharedKindRegistrations> tabele;
  for (int i = 0; i < kWatki; ++i) tabele.push_back(Pierwszy());
  TKindRegistrationsSlot miejsce;
  std::vector<TSharedKindRegistrations> wreczone(kWatki);
  std::vector<std::thread> watki;
  for (int i = 0; i < kWatki; ++i)
    watki.emplace_back([&, i] {
      miejsce.Offer(tabele[static_cast<std::size_t>(i)]);
      wreczone[static_cast<std::size_t>(i)] = miejsce.Get();
    });
  for (std::thread& w : watki) w.join();
  ASSERT_NE(wreczone.front(), nullptr);
  EXPECT_NE(std::find(tabele.begin(), tabele.end(), wreczone.front()), tabele.end());
  for (const TSharedKindRegistrations& t : wreczone) EXPECT_EQ(t, wreczone.front());
  EXPECT_EQ(miejsce.Get(), wreczone.front());
}

}  // namespace
}  // namespace calc::test
