// The income modules as a host reaches them: answers in through the
// library file's interfaces, the return read back through its map.
#include <gtest/gtest.h>

#include <string>

#include "calc/assistant/exports/assistant_exports.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "calc/transfer/library_errors_client.h"
#include "shared/assistant_interfaces.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace {

constexpr vaxo::Currency kIncZl = 10000;

class IncomeModules : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lib.Loaded()) << lib.LastError();
    ASSERT_TRUE(lib.Bind("CreateAsystent", create_asystent));
    ASSERT_TRUE(lib.Bind("CreateDataTransferSet", create_set));
  }

  // A new assistant over a new return of that settlement kind.
  void Start(vaxo::TDataTransfer_RodzajRozliczenia kind) {
    vaxo::IDataTransferSet* raw_set = nullptr;
    calc::RaiseIfFailed(lib, create_set(&raw_set, kind));
    set = vaxo::IPtr<vaxo::IDataTransferSet>::Adopt(raw_set);
    vaxo::IAsystent* raw = nullptr;
    calc::RaiseIfFailed(lib, create_asystent(&raw));
    asystent = vaxo::IPtr<vaxo::IAsystent>::Adopt(raw);
    ASSERT_EQ(asystent->SetZestaw(set.get()), vaxo::S_OK);
    ASSERT_EQ(asystent->Update(), vaxo::S_OK);
  }

  static void Kwota(const vaxo::IPtr<vaxo::IAsyCurrency>& answer, vaxo::Currency value) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetAsVariant(vaxo::TAsyAmount{value}), vaxo::S_OK);
  }
  static void Tak(const vaxo::IPtr<vaxo::IAsyBoolean>& answer) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetValue(true), vaxo::S_OK);
  }
  static vaxo::Currency Odczyt(const vaxo::IPtr<vaxo::IAsyCurrency>& answer) {
    const vaxo::TAsyVariant v = answer->GetAsVariant();
    const auto* amount = std::get_if<vaxo::TAsyAmount>(&v);
    return amount != nullptr ? amount->Units : -1;
  }

  vaxo::IPtr<vaxo::IDataTransferPITSkala> Skala(vaxo::TKogoDanePIT kogo) {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
    EXPECT_EQ(set->GetPITSkala(kogo, false, vaxo::rp_Default, &skala), vaxo::S_OK);
    return skala;
  }
  // The amount of a position of the form; -1 when it has none.
  static vaxo::Currency Pozycja(vaxo::IDataTransferForm* form, std::string_view symbol) {
    if (form == nullptr) return -2;
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << symbol;
    vaxo::Currency value = -1;
    if (item) {
      bool empty = false;
      if (item->GetIsEmpty(&empty) == vaxo::S_OK && empty) return -1;
      EXPECT_EQ(item->GetAsCurr(&value), vaxo::S_OK) << symbol;
    }
    return value;
  }
  static std::string Komunikaty(vaxo::IAsyNode* node) {
    std::string texts;
    vaxo::IPtr<vaxo::IUserMessagesCol> list = node->GetUserMessages();
    for (std::int32_t i = 0; list && i < list->GetItemCount(); ++i)
      texts += list->GetItem(i)->GetText() + "\n";
    return texts;
  }

  vaxo::Module lib{vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so"};
  CreateAsystentFunc create_asystent = nullptr;
  CreateDataTransferSetFunc create_set = nullptr;
  vaxo::IPtr<vaxo::IDataTransferSet> set;
  vaxo::IPtr<vaxo::IAsystent> asystent;
};

// Art. 22 ust. 2 of the act, 2018: the employee's costs are capped at
// 1 335,00 zł for one employment, 1 668,72 zł with commuting from outside
// the town, 2 002,05 zł for several employments and 2 502,56 zł for several
// with commuting. The spouses settle jointly: the taxpayer's column and the
// spouse's column of one PIT-37.
TEST_F(IncomeModules, EmploymentCostsAreCappedByTheNumberOfEmploymentsAndCommuting) {
  Start(vaxo::rrMalzonkowRazem);
  vaxo::IPtr<vaxo::IStosunekPracyCol> col = asystent->GetStosunekPracy();
  ASSERT_TRUE(col);

  vaxo::IPtr<vaxo::IStosunekPracy> pod;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &pod), vaxo::S_OK);
  ASSERT_TRUE(pod);
  Kwota(pod->GetPrzychod(), 60000 * kIncZl);
  Kwota(pod->GetKoszty(), 2000 * kIncZl);
  Tak(pod->GetIloscSPJeden());
  Tak(pod->GetInfoDojazdZDojazdem());
  Kwota(pod->GetZaliczka(), 5000 * kIncZl);

  vaxo::IPtr<vaxo::IStosunekPracy> mal;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_malzonka, &mal), vaxo::S_OK);
  ASSERT_TRUE(mal);
  Kwota(mal->GetPrzychod(), 40000 * kIncZl);
  Kwota(mal->GetKoszty(), 3000 * kIncZl);
  Tak(mal->GetIloscSPWiele());
  Tak(mal->GetInfoDojazdZDojazdem());

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  // Taxpayer: 60 000,00 − 1 668,72 = 58 331,28.
  EXPECT_EQ(Pozycja(skala.get(), "35"), 60000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "36"), 16687200);
  EXPECT_EQ(Pozycja(skala.get(), "37"), 583312800);
  EXPECT_EQ(Pozycja(skala.get(), "39"), 5000 * kIncZl);
  // Spouse: 40 000,00 − 2 502,56 = 37 497,44.
  EXPECT_EQ(Pozycja(skala.get(), "66"), 40000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "67"), 25025600);
  EXPECT_EQ(Pozycja(skala.get(), "68"), 374974400);
  // The income the form works out comes back into the answers.
  EXPECT_EQ(Odczyt(pod->GetDochod()), 583312800);
  EXPECT_EQ(Odczyt(mal->GetDochod()), 374974400);

  // Without commuting, one employment: 60 000,00 − 1 335,00 = 58 665,00;
  // choosing "without" clears "with".
  Tak(pod->GetInfoDojazdBezDojazdu());
  EXPECT_FALSE(pod->GetInfoDojazdZDojazdem()->GetValue());
  EXPECT_EQ(Pozycja(skala.get(), "36"), 1335 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "37"), 58665 * kIncZl);
  // Several without commuting: 40 000,00 − 2 002,05 = 37 997,95.
  Tak(mal->GetInfoDojazdBezDojazdu());
  EXPECT_EQ(Pozycja(skala.get(), "67"), 20020500);
  EXPECT_EQ(Pozycja(skala.get(), "68"), 379979500);
}

// Removing an employment empties what it wrote, its advance included.
TEST_F(IncomeModules, RemovingAnEmploymentEmptiesItsRow) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IStosunekPracyCol> col = asystent->GetStosunekPracy();
  vaxo::IPtr<vaxo::IStosunekPracy> item;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  Kwota(item->GetPrzychod(), 30000 * kIncZl);
  Kwota(item->GetZaliczka(), 2100 * kIncZl);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Pozycja(skala.get(), "39"), 2100 * kIncZl);
  EXPECT_TRUE(col->HasData(vaxo::kogo_podatnika));

  ASSERT_EQ(col->DeleteAt(0), vaxo::S_OK);
  EXPECT_EQ(col->GetItemCount(), 0);
  EXPECT_FALSE(col->HasData(vaxo::kogo_podatnika));
  EXPECT_EQ(Pozycja(skala.get(), "35"), -1);
  EXPECT_EQ(Pozycja(skala.get(), "39"), -1);
}

// A foreign employment: the methods exclude each other, and the two
// messages of a foreign item.
TEST_F(IncomeModules, ForeignEmploymentMessages) {
  Start(vaxo::rrPodatnika);
  ASSERT_EQ(set->SetCheckAllErrors(true), vaxo::S_OK);
  vaxo::IPtr<vaxo::IStosunekPracyCol> col = asystent->GetStosunekPracy();
  vaxo::IPtr<vaxo::IStosunekPracyZagranica> item;
  ASSERT_EQ(col->AddZagranica(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->GetPolska());
  EXPECT_TRUE(item->GetIloscSPJeden()->GetValue());
  EXPECT_TRUE(item->GetInfoDojazdBezDojazdu()->GetValue());
  EXPECT_TRUE(item->GetDodatekZaRozlakeNieByl()->GetValue());

  ASSERT_EQ(item->GetKraj()->SetAsVariant(std::string(" Polska ")), vaxo::S_OK);
  EXPECT_EQ(Komunikaty(item->GetProporcja().get()),
            "Nie wybrano metody unikania podwójnego opodatkowania.\n");
  EXPECT_EQ(Komunikaty(item->GetKraj().get()),
            "Wybrano moduł dla przychodów zagranicznych i jednocześnie wpisano kraj \"Polska\" - "
            "popraw wprowadzone dane.\n");

  Tak(item->GetProporcja());
  Tak(item->GetProgresja());
  EXPECT_FALSE(item->GetProporcja()->GetValue());
  ASSERT_EQ(item->GetKraj()->SetAsVariant(std::string("Niemcy")), vaxo::S_OK);
  EXPECT_EQ(Komunikaty(item->GetProporcja().get()), "");
  EXPECT_EQ(Komunikaty(item->GetKraj().get()), "");
}

}  // namespace
