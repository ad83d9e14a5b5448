// The income modules as a host reaches them: answers in through the
// library file's interfaces, the return read back through its map.
#include <gtest/gtest.h>

#include <string>

#include "calc/assistant/exports/assistant_exports.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/assistant_interfaces.h"
#include "shared/module_loader.h"
#include "support/assistant_host_fixture.h"
#include "support/test_paths.h"

namespace {

constexpr vaxo::Currency kIncZl = vaxo::testhost::kOdlZl;

class IncomeModules : public vaxo::testhost::AssistantHostTest {
 protected:
  static void Tak(const vaxo::IPtr<vaxo::IAsyBoolean>& answer) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetValue(true), vaxo::S_OK);
  }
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
  ASSERT_EQ(col->AddPolska(vaxo::kogo_malzonka, &mal), vaxo::S_OK) << calc::LastLibraryError(lib);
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

// A pension as a PIT-40A shows it: revenue and advance, nothing to deduct.
// Revenue 30 000,00, income the same; advance 2 700,00.
TEST_F(IncomeModules, DomesticPensionFillsThePensionRow) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IEmeryturaCol> col = asystent->GetEmerytura();
  vaxo::IPtr<vaxo::IEmeryturaPolska> item;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->GetPolska());
  Kwota(item->GetPrzychod(), 30000 * kIncZl);
  Kwota(item->GetZaliczka(), 2700 * kIncZl);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Pozycja(skala.get(), "42"), 30000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "43"), 30000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "44"), 2700 * kIncZl);
  EXPECT_TRUE(col->HasData(vaxo::kogo_podatnika));
  EXPECT_FALSE(col->HasData(vaxo::kogo_malzonka));
}

// A contract of mandate (art. 13 pkt 8) of 10 000,00 with 20 % costs,
// 2 000,00 (art. 22 ust. 9 pkt 4), and a seat on a board (art. 13 pkt 7) of
// 10 000,00 with costs 1 500,00, capped for one legal relationship at
// 1 335,00 (art. 22 ust. 9 pkt 5 with ust. 2 pkt 1). Revenue 20 000,00,
// costs 2 000,00 + 1 335,00 = 3 335,00, income 16 665,00.
TEST_F(IncomeModules, PersonalActivityCostsByPointOfArticle13) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialalnoscOsobistaCol> col = asystent->GetDzialalnoscOsobista();
  vaxo::IPtr<vaxo::IDzialalnoscOsobistaPolska> item;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  ASSERT_TRUE(item);
  // A new item starts with one relationship for points 5, 7 and 9.
  EXPECT_TRUE(item->GetKosztyArt5IloscStosunkowJeden()->GetValue());
  EXPECT_TRUE(item->GetKosztyArt7IloscStosunkowJeden()->GetValue());
  EXPECT_TRUE(item->GetKosztyArt9IloscStosunkowJeden()->GetValue());
  Kwota(item->GetPrzychod(), 20000 * kIncZl);
  Kwota(item->GetKosztyArt2(), 2000 * kIncZl);
  Kwota(item->GetKosztyArt7(), 1500 * kIncZl);
  Kwota(item->GetZaliczka(), 1200 * kIncZl);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Pozycja(skala.get(), "45"), 20000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "46"), 3335 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "47"), 16665 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "49"), 1200 * kIncZl);
  EXPECT_EQ(Odczyt(item->GetDochod()), 16665 * kIncZl);

  // Several relationships for point 7 clear only point 7's "one": the cap is
  // then 2 002,05 (ust. 2 pkt 2), above the costs: 2 000,00 + 1 500,00 =
  // 3 500,00, income 16 500,00.
  Tak(item->GetKosztyArt7IloscStosunkowWiele());
  EXPECT_FALSE(item->GetKosztyArt7IloscStosunkowJeden()->GetValue());
  EXPECT_TRUE(item->GetKosztyArt5IloscStosunkowJeden()->GetValue());
  EXPECT_TRUE(item->GetKosztyArt9IloscStosunkowJeden()->GetValue());
  EXPECT_EQ(Pozycja(skala.get(), "46"), 3500 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "47"), 16500 * kIncZl);
}

// Author's rights with the 50 % costs (art. 22 ust. 9 pkt 3) up to their
// 2018 limit (art. 22 ust. 9a): half of 85 528,00, 42 764,00. Revenue with
// 50 % costs 100 000,00, its costs 42 764,00; other rights revenue
// 10 000,00 with 20 % costs, 2 000,00 (art. 22 ust. 9 pkt 2). Income
// 100 000,00 + 10 000,00 − 42 764,00 − 2 000,00 = 65 236,00. A second
// domestic add gives the same item.
TEST_F(IncomeModules, AuthorsRightsWithFiftyPercentCosts) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IPrawaAutorskieCol> col = asystent->GetPrawaAutorskie();
  vaxo::IPtr<vaxo::IPrawaAutorskiePolska> item;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  ASSERT_TRUE(item);
  Kwota(item->GetPrzychod(), 10000 * kIncZl);
  Kwota(item->GetPrzychod50Proc(), 100000 * kIncZl);
  Kwota(item->GetKoszty(), 2000 * kIncZl);
  Kwota(item->GetKoszty50Proc(), 42764 * kIncZl);
  Kwota(item->GetZaliczka(), 10300 * kIncZl);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Pozycja(skala.get(), "50"), 10000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "51"), 2000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "52"), 65236 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "54"), 10300 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "55"), 100000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "56"), 42764 * kIncZl);

  vaxo::IPtr<vaxo::IPrawaAutorskiePolska> again;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &again), vaxo::S_OK);
  EXPECT_EQ(again, item);
  EXPECT_EQ(col->GetItemCount(), 1);
}

// A foreign rights item: the relief amounts are the form's while it works
// them out, and the methods exclude each other.
TEST_F(IncomeModules, ForeignAuthorsRightsReliefAmounts) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IPrawaAutorskieCol> col = asystent->GetPrawaAutorskie();
  vaxo::IPtr<vaxo::IPrawaAutorskieZagranica> item;
  ASSERT_EQ(col->AddZagranica(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->GetUlgaAbolObliczanie()->GetValue());
  ASSERT_EQ(item->GetUlgaAbolObliczanie()->SetValue(false), vaxo::S_OK);
  Kwota(item->GetUlgaAbolPrzychod(), 5000 * kIncZl);
  EXPECT_EQ(Odczyt(item->GetUlgaAbolPrzychod()), 5000 * kIncZl);
  ASSERT_EQ(item->GetUlgaAbolObliczanie()->SetValue(true), vaxo::S_OK);
  EXPECT_TRUE(item->GetUlgaAbolPrzychod()->GetEmpty());
  Tak(item->GetProgresja());
  Tak(item->GetProporcja());
  EXPECT_FALSE(item->GetProgresja()->GetValue());
}

// Rental on the scale goes to PIT-36: revenue 36 000,00, costs 4 000,00,
// income 32 000,00, advances 5 760,00.
TEST_F(IncomeModules, RentalOnTheScaleFillsTheRentalRowOfPit36) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::INajemSkalaCol> col = asystent->GetNajemSkala();
  vaxo::IPtr<vaxo::INajemSkalaPolska> item;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  ASSERT_TRUE(item);
  Kwota(item->GetPrzychod(), 36000 * kIncZl);
  Kwota(item->GetKoszty(), 4000 * kIncZl);
  Kwota(item->GetZaliczka(), 5760 * kIncZl);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  EXPECT_EQ(Pozycja(skala.get(), "69"), 36000 * kIncZl);
  EXPECT_EQ(Podpozycja(skala.get(), "69", 0), 36000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "70"), 4000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "71"), 32000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "73"), 5760 * kIncZl);
}

// Foreign rental on the scale with the proportional deduction goes to a
// PIT/ZG of its country, which the PIT-36 adds in: domestic revenue
// 36 000,00 and foreign 12 000,00, together 48 000,00; costs 4 000,00 and
// 2 000,00, together 6 000,00. A second item of the same country and
// method gets an annex of its own.
TEST_F(IncomeModules, ForeignRentalGoesToAPitZgOfItsCountry) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::INajemSkalaCol> col = asystent->GetNajemSkala();
  vaxo::IPtr<vaxo::INajemSkalaPolska> polska;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &polska), vaxo::S_OK);
  Kwota(polska->GetPrzychod(), 36000 * kIncZl);
  Kwota(polska->GetKoszty(), 4000 * kIncZl);
  vaxo::IPtr<vaxo::INajemSkalaZagranica> item;
  ASSERT_EQ(col->AddZagranica(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  ASSERT_TRUE(item);
  ASSERT_EQ(item->GetKraj()->SetAsVariant(std::string("Niemcy")), vaxo::S_OK);
  Tak(item->GetProporcja());
  Kwota(item->GetPrzychod(), 12000 * kIncZl);
  Kwota(item->GetKoszty(), 2000 * kIncZl);

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  ASSERT_EQ(skala->ChildFormCount(), 1);
  vaxo::IPtr<vaxo::IDataTransferForm> zg;
  ASSERT_EQ(skala->GetChildForm(0, &zg), vaxo::S_OK);
  EXPECT_EQ(TekstPozycji(zg.get(), "6"), "Niemcy");
  zg.reset();
  EXPECT_EQ(Pozycja(skala.get(), "69"), 48000 * kIncZl);
  EXPECT_EQ(Podpozycja(skala.get(), "69", 1), 12000 * kIncZl);
  EXPECT_EQ(Pozycja(skala.get(), "70"), 6000 * kIncZl);

  vaxo::IPtr<vaxo::INajemSkalaZagranica> druga;
  ASSERT_EQ(col->AddZagranica(vaxo::kogo_podatnika, &druga), vaxo::S_OK);
  ASSERT_EQ(druga->GetKraj()->SetAsVariant(std::string("Niemcy")), vaxo::S_OK);
  Tak(druga->GetProporcja());
  Kwota(druga->GetPrzychod(), 1000 * kIncZl);
  EXPECT_EQ(skala->ChildFormCount(), 2);
  // 12 000,00 + 1 000,00 = 13 000,00.
  EXPECT_EQ(Podpozycja(skala.get(), "69", 1), 13000 * kIncZl);
}

// Rental as a registered lump sum goes to a PIT-28/A of the kind of
// activity: 24 000,00 at 8,5 % (tax 2 040,00, worked out by the return),
// domestic and foreign sides of one annex; a second domestic item of the
// same kind gets an annex of its own.
TEST_F(IncomeModules, RentalAsALumpSumFillsPit28AnnexesByKindAndSide) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::INajemRyczaltCol> col = asystent->GetNajemRyczalt();
  vaxo::IPtr<vaxo::INajemRyczalt> polska;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &polska), vaxo::S_OK);
  ASSERT_TRUE(polska);
  EXPECT_TRUE(polska->GetPolska());
  ASSERT_EQ(polska->GetRodzajDzialalnosci()->SetAsVariant(std::string("Najem mieszkania")),
            vaxo::S_OK);
  Kwota(polska->GetPrzychod(), 24000 * kIncZl);
  vaxo::IPtr<vaxo::INajemRyczalt> zagranica;
  ASSERT_EQ(col->AddZagranica(vaxo::kogo_podatnika, &zagranica), vaxo::S_OK);
  ASSERT_TRUE(zagranica);
  EXPECT_FALSE(zagranica->GetPolska());
  ASSERT_EQ(zagranica->GetRodzajDzialalnosci()->SetAsVariant(std::string("Najem mieszkania")),
            vaxo::S_OK);
  Kwota(zagranica->GetPrzychod_125(), 150000 * kIncZl);

  vaxo::IPtr<vaxo::IDataTransferPIT28> pit28;
  ASSERT_EQ(set->GetPIT28(vaxo::kogo_podatnika, false, &pit28), vaxo::S_OK);
  ASSERT_TRUE(pit28);
  ASSERT_EQ(pit28->ChildFormCount(), 1);
  vaxo::IPtr<vaxo::IDataTransferForm> annex;
  ASSERT_EQ(pit28->GetChildForm(0, &annex), vaxo::S_OK);
  EXPECT_EQ(TekstPozycji(annex.get(), "6"), "Najem mieszkania");
  EXPECT_EQ(Podpozycja(annex.get(), "14", 0), 24000 * kIncZl);
  EXPECT_EQ(Podpozycja(annex.get(), "14", 1), -1);
  EXPECT_EQ(Podpozycja(annex.get(), "15", 1), 150000 * kIncZl);
  annex.reset();

  vaxo::IPtr<vaxo::INajemRyczalt> druga;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &druga), vaxo::S_OK);
  ASSERT_EQ(druga->GetRodzajDzialalnosci()->SetAsVariant(std::string("Najem mieszkania")),
            vaxo::S_OK);
  Kwota(druga->GetPrzychod(), 12000 * kIncZl);
  EXPECT_EQ(pit28->ChildFormCount(), 2);
}

// The messages of a lump-sum rental item: no revenue for a kind of activity
// (under the full check only), and the spouse's item when the spouse is
// marked deceased.
TEST_F(IncomeModules, LumpSumRentalMessages) {
  Start(vaxo::rrMalzonkowRazem);
  vaxo::IPtr<vaxo::INajemRyczaltCol> col = asystent->GetNajemRyczalt();
  vaxo::IPtr<vaxo::INajemRyczalt> item;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  ASSERT_EQ(item->GetRodzajDzialalnosci()->SetAsVariant(std::string("Dzierżawa gruntu")),
            vaxo::S_OK);
  EXPECT_EQ(Komunikaty(item->GetPrzychod().get()), "");
  ASSERT_EQ(set->SetCheckAllErrors(true), vaxo::S_OK);
  ASSERT_EQ(item->GetRodzajDzialalnosci()->SetAsVariant(std::string("Dzierżawa łąki")), vaxo::S_OK);
  EXPECT_EQ(Komunikaty(item->GetPrzychod().get()),
            "Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00 w odpowiednim "
            "polu.\n");
  Kwota(item->GetPrzychod(), 0);
  EXPECT_EQ(Komunikaty(item->GetPrzychod().get()), "");

  vaxo::IPtr<vaxo::IPodatnik> malzonek = set->GetPodatnik(vaxo::kogo_malzonka);
  ASSERT_TRUE(malzonek);
  ASSERT_EQ(malzonek->GetMalzonekZmarl()->SetAsBool(true), vaxo::S_OK);
  vaxo::IPtr<vaxo::INajemRyczalt> mal;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_malzonka, &mal), vaxo::S_OK);
  ASSERT_TRUE(mal);
  Kwota(mal->GetPrzychod(), 1000 * kIncZl);
  EXPECT_EQ(Komunikaty(mal.get()),
            "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed "
            "złożeniem zeznania podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" - za "
            "osobę zmarłą nie składa się do urzędu skarbowego jej odrębnych zeznań. Usuń dane "
            "trafiające na odrębne zeznania.\n");
  EXPECT_EQ(Komunikaty(item.get()), "");
}

// The settlement kind a spouse's item needs: the host is asked for the
// spouses' settlement and, refusing, keeps the return as it was.
TEST_F(IncomeModules, ASpousesItemAsksForTheSpousesSettlement) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IStosunekPracyCol> col = asystent->GetStosunekPracy();
  vaxo::IPtr<vaxo::IStosunekPracy> mal;
  // Without the host's dialogs the proposal is taken as it stands.
  ASSERT_EQ(col->AddPolska(vaxo::kogo_malzonka, &mal), vaxo::S_OK);
  ASSERT_TRUE(mal);
  vaxo::TDataTransfer_RodzajRozliczenia kind{};
  ASSERT_EQ(asystent->GetZestaw()->GetRodzajRozliczenia(&kind), vaxo::S_OK);
  EXPECT_EQ(kind, vaxo::rrMalzonkowRazem);
}

}  // namespace

namespace {

// The forms as the foreign items fill them: the PIT/ZG annexes of the
// taxpayer's PIT-36, numbered as the 2018 form numbers its positions.
class ForeignIncomeModules : public IncomeModules {
 protected:
  static void Kraj(const vaxo::IPtr<vaxo::IAsyText>& answer, const std::string& kraj) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetAsVariant(kraj), vaxo::S_OK);
  }
  static std::string TekstOdpowiedzi(const vaxo::IPtr<vaxo::IAsyText>& answer) {
    const vaxo::TAsyVariant v = answer->GetAsVariant();
    const auto* text = std::get_if<std::string>(&v);
    return text != nullptr ? *text : std::string();
  }
  // The annex at that place of the taxpayer's PIT-36.
  vaxo::IPtr<vaxo::IDataTransferForm> Zalacznik(std::int32_t index) {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
    vaxo::IPtr<vaxo::IDataTransferForm> zg;
    if (skala) {
      EXPECT_EQ(skala->GetChildForm(index, &zg), vaxo::S_OK);
    }
    return zg;
  }
  std::int32_t IleZalacznikow() {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
    return skala ? skala->ChildFormCount() : -1;
  }
  // Writes a text position of a form as the host does.
  static void Wpisz(vaxo::IDataTransferForm* form, std::string_view symbol,
                    const std::string& text) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    ASSERT_EQ(item->SetAsString(text), vaxo::S_OK) << symbol;
  }
  // Writes an amount into a sub-position (or, for -1, the position itself).
  static void Wpisz(vaxo::IDataTransferForm* form, std::string_view symbol, std::int32_t index,
                    vaxo::Currency value) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    if (index >= 0) item = item->GetSubField(index);
    ASSERT_TRUE(item) << symbol << " " << index;
    ASSERT_EQ(item->SetAsCurr(value), vaxo::S_OK) << symbol << " " << index;
  }
  // The item at that place of a module, through its interface.
  template <typename I>
  static vaxo::IPtr<I> Element(const vaxo::IPtr<vaxo::IAsyCollection>& col, std::int32_t index) {
    vaxo::IPtr<vaxo::IAsyNode> node;
    EXPECT_EQ(col->GetItem(index, &node), vaxo::S_OK);
    return node ? node.As<I>() : nullptr;
  }
};

// A foreign employment under the proportional deduction (art. 27 ust. 9):
// revenue 50 000,00, one employment without commuting, so the costs of
// 1 500,00 are capped at 1 335,00 (art. 22 ust. 2 pkt 1); income
// 50 000,00 − 1 335,00 = 48 665,00; tax paid in Germany 8 000,00.
// A foreign pension under the exemption with progression (art. 27 ust. 8):
// 24 000,00 from Austria, income the same; its grossed-up amount and tax
// are not part of the progression and stay off the annex.
TEST_F(ForeignIncomeModules, ForeignEmploymentAndPensionGoToPitZgOfTheirCountries) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IStosunekPracyZagranica> praca;
  ASSERT_EQ(asystent->GetStosunekPracy()->AddZagranica(vaxo::kogo_podatnika, &praca), vaxo::S_OK);
  ASSERT_TRUE(praca);
  Kraj(praca->GetKraj(), "Niemcy");
  Tak(praca->GetProporcja());
  Kwota(praca->GetPrzychod(), 50000 * kIncZl);
  Kwota(praca->GetKoszty(), 1500 * kIncZl);
  Kwota(praca->GetPodatek(), 8000 * kIncZl);

  vaxo::IPtr<vaxo::IEmeryturaZagranica> emerytura;
  ASSERT_EQ(asystent->GetEmerytura()->AddZagranica(vaxo::kogo_podatnika, &emerytura), vaxo::S_OK);
  ASSERT_TRUE(emerytura);
  Kraj(emerytura->GetKraj(), "Austria");
  Tak(emerytura->GetProgresja());
  Kwota(emerytura->GetNieubruttowiona(), 24000 * kIncZl);
  Kwota(emerytura->GetUbruttowiona(), 30000 * kIncZl);
  Kwota(emerytura->GetPodatek(), 3000 * kIncZl);

  ASSERT_EQ(IleZalacznikow(), 2);
  vaxo::IPtr<vaxo::IDataTransferForm> niemcy = Zalacznik(0);
  ASSERT_TRUE(niemcy);
  EXPECT_EQ(TekstPozycji(niemcy.get(), "6"), "Niemcy");
  EXPECT_EQ(Pozycja(niemcy.get(), "8"), -1);                    // part A: nothing
  EXPECT_EQ(Podpozycja(niemcy.get(), "9", 0), 50000 * kIncZl);  // revenue
  EXPECT_EQ(Podpozycja(niemcy.get(), "9", 1), 1500 * kIncZl);   // costs given
  EXPECT_EQ(Pozycja(niemcy.get(), "9"), 486650000);             // 50 000,00 − 1 335,00
  EXPECT_EQ(Pozycja(niemcy.get(), "10"), 8000 * kIncZl);        // tax paid abroad
  EXPECT_EQ(Pozycja(niemcy.get(), "28"), 486650000);            // total of part B
  EXPECT_EQ(Pozycja(niemcy.get(), "29"), 8000 * kIncZl);        // total tax abroad
  EXPECT_EQ(Pozycja(niemcy.get(), "24"), -1);                   // no pension here

  vaxo::IPtr<vaxo::IDataTransferForm> austria = Zalacznik(1);
  ASSERT_TRUE(austria);
  EXPECT_EQ(TekstPozycji(austria.get(), "6"), "Austria");
  EXPECT_EQ(Podpozycja(austria.get(), "24", 0), 24000 * kIncZl);  // pension, part A
  EXPECT_EQ(Pozycja(austria.get(), "24"), 24000 * kIncZl);        // income = pension
  EXPECT_EQ(Pozycja(austria.get(), "27"), 24000 * kIncZl);        // total of part A
  EXPECT_EQ(Podpozycja(austria.get(), "25", 1), -1);              // grossed-up: not written
  EXPECT_EQ(Podpozycja(austria.get(), "26", 0), -1);              // tax: not written
  EXPECT_EQ(Pozycja(austria.get(), "9"), -1);                     // no employment here
}

// Personal activity abroad: a contract of mandate (art. 13 pkt 8) in the
// Czech Republic, 10 000,00 with 20 % costs, 2 000,00 (art. 22 ust. 9
// pkt 4); income 8 000,00, tax paid there 1 500,00. Author's rights in
// France with 50 % costs (art. 22 ust. 9 pkt 3): 20 000,00, costs
// 10 000,00, income 10 000,00, exempt with progression.
TEST_F(ForeignIncomeModules, PersonalActivityAndAuthorsRightsAbroad) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialalnoscOsobistaZagranica> zlecenie;
  ASSERT_EQ(asystent->GetDzialalnoscOsobista()->AddZagranica(vaxo::kogo_podatnika, &zlecenie),
            vaxo::S_OK);
  ASSERT_TRUE(zlecenie);
  Kraj(zlecenie->GetKraj(), "Czechy");
  Tak(zlecenie->GetProporcja());
  Kwota(zlecenie->GetPrzychod(), 10000 * kIncZl);
  Kwota(zlecenie->GetKosztyArt2(), 2000 * kIncZl);
  Kwota(zlecenie->GetPodatek(), 1500 * kIncZl);

  vaxo::IPtr<vaxo::IPrawaAutorskieZagranica> prawa;
  ASSERT_EQ(asystent->GetPrawaAutorskie()->AddZagranica(vaxo::kogo_podatnika, &prawa), vaxo::S_OK);
  ASSERT_TRUE(prawa);
  Kraj(prawa->GetKraj(), "Francja");
  Tak(prawa->GetProgresja());
  Kwota(prawa->GetPrzychod50Proc(), 20000 * kIncZl);
  Kwota(prawa->GetKoszty50Proc(), 10000 * kIncZl);

  ASSERT_EQ(IleZalacznikow(), 2);
  vaxo::IPtr<vaxo::IDataTransferForm> czechy = Zalacznik(0);
  ASSERT_TRUE(czechy);
  EXPECT_EQ(TekstPozycji(czechy.get(), "6"), "Czechy");
  EXPECT_EQ(Podpozycja(czechy.get(), "16", 0), 10000 * kIncZl);  // revenue
  EXPECT_EQ(Podpozycja(czechy.get(), "16", 1), 2000 * kIncZl);   // 20 % of 10 000,00
  EXPECT_EQ(Pozycja(czechy.get(), "16"), 8000 * kIncZl);         // 10 000,00 − 2 000,00
  EXPECT_EQ(Pozycja(czechy.get(), "17"), 1500 * kIncZl);         // tax paid abroad
  EXPECT_EQ(Pozycja(czechy.get(), "15"), -1);                    // part A: nothing

  vaxo::IPtr<vaxo::IDataTransferForm> francja = Zalacznik(1);
  ASSERT_TRUE(francja);
  EXPECT_EQ(TekstPozycji(francja.get(), "6"), "Francja");
  EXPECT_EQ(Podpozycja(francja.get(), "21", 2), 20000 * kIncZl);  // revenue, 50 % costs
  EXPECT_EQ(Podpozycja(francja.get(), "21", 3), 10000 * kIncZl);  // 50 % of 20 000,00
  EXPECT_EQ(Pozycja(francja.get(), "21"), 10000 * kIncZl);        // 20 000,00 − 10 000,00
  EXPECT_EQ(Pozycja(francja.get(), "27"), 10000 * kIncZl);        // total of part A
  EXPECT_EQ(Pozycja(francja.get(), "22"), -1);                    // part B: nothing
}

// One country, two employments: progression and proportional deduction
// share an annex (parts A and B); a second proportional one gets its own.
TEST_F(ForeignIncomeModules, ForeignEmploymentsShareAnAnnexByMethod) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IStosunekPracyCol> col = asystent->GetStosunekPracy();
  const auto dodaj = [&](bool proporcja, vaxo::Currency przychod, vaxo::Currency podatek) {
    vaxo::IPtr<vaxo::IStosunekPracyZagranica> item;
    EXPECT_EQ(col->AddZagranica(vaxo::kogo_podatnika, &item), vaxo::S_OK);
    Kraj(item->GetKraj(), "Norwegia");
    Tak(proporcja ? item->GetProporcja() : item->GetProgresja());
    Kwota(item->GetPrzychod(), przychod);
    if (podatek > 0) Kwota(item->GetPodatek(), podatek);
  };
  dodaj(false, 12000 * kIncZl, 0);
  dodaj(true, 20000 * kIncZl, 3000 * kIncZl);
  dodaj(true, 5000 * kIncZl, 700 * kIncZl);
  ASSERT_EQ(IleZalacznikow(), 2);
  EXPECT_EQ(Podpozycja(Zalacznik(0).get(), "8", 0), 12000 * kIncZl);
  EXPECT_EQ(Podpozycja(Zalacznik(0).get(), "9", 0), 20000 * kIncZl);
  EXPECT_EQ(Pozycja(Zalacznik(0).get(), "10"), 3000 * kIncZl);
  EXPECT_EQ(Podpozycja(Zalacznik(1).get(), "8", 0), -1);
  EXPECT_EQ(Podpozycja(Zalacznik(1).get(), "9", 0), 5000 * kIncZl);
  EXPECT_EQ(Pozycja(Zalacznik(1).get(), "10"), 700 * kIncZl);
}

// A return whose PIT/ZG annexes the host filled in itself: each part that
// holds data becomes a foreign item of the assistant, so one annex can
// give two. Employment in Norway: 12 000,00 exempt with progression, and
// 20 000,00 with 3 000,00 of tax paid there; a second annex 5 000,00 with
// 700,00 of tax.
TEST_F(ForeignIncomeModules, PitZgAnnexesRebuildTheForeignEmployments) {
  NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &skala), vaxo::S_OK);
  ASSERT_TRUE(skala);
  vaxo::IPtr<vaxo::IDataTransferPITZG> pierwszy;
  ASSERT_EQ(skala->GetDataTransferPITZG(vaxo::kogo_podatnika, 0, true, &pierwszy), vaxo::S_OK);
  ASSERT_TRUE(pierwszy);
  Wpisz(pierwszy.get(), "6", "Norwegia");
  Wpisz(pierwszy.get(), "8", 0, 12000 * kIncZl);
  Wpisz(pierwszy.get(), "9", 0, 20000 * kIncZl);
  Wpisz(pierwszy.get(), "10", -1, 3000 * kIncZl);
  vaxo::IPtr<vaxo::IDataTransferPITZG> drugi;
  ASSERT_EQ(skala->GetDataTransferPITZG(vaxo::kogo_podatnika, 1, true, &drugi), vaxo::S_OK);
  ASSERT_TRUE(drugi);
  Wpisz(drugi.get(), "6", "Norwegia");
  Wpisz(drugi.get(), "9", 0, 5000 * kIncZl);
  Wpisz(drugi.get(), "10", -1, 700 * kIncZl);

  Attach();
  vaxo::IPtr<vaxo::IAsyCollection> lista = asystent->GetStosunekPracy();
  ASSERT_EQ(lista->GetItemCount(), 3);
  auto a = Element<vaxo::IStosunekPracyZagranica>(lista, 0);
  auto b = Element<vaxo::IStosunekPracyZagranica>(lista, 1);
  auto c = Element<vaxo::IStosunekPracyZagranica>(lista, 2);
  ASSERT_TRUE(a && b && c);
  EXPECT_FALSE(a->GetPolska());
  EXPECT_TRUE(a->GetProgresja()->GetValue());
  EXPECT_FALSE(a->GetProporcja()->GetValue());
  EXPECT_EQ(TekstOdpowiedzi(a->GetKraj()), "Norwegia");
  EXPECT_EQ(Odczyt(a->GetPrzychod()), 12000 * kIncZl);
  EXPECT_TRUE(b->GetProporcja()->GetValue());
  EXPECT_FALSE(b->GetProgresja()->GetValue());
  EXPECT_EQ(TekstOdpowiedzi(b->GetKraj()), "Norwegia");
  EXPECT_EQ(Odczyt(b->GetPrzychod()), 20000 * kIncZl);
  EXPECT_EQ(Odczyt(b->GetPodatek()), 3000 * kIncZl);
  EXPECT_TRUE(c->GetProporcja()->GetValue());
  EXPECT_EQ(Odczyt(c->GetPrzychod()), 5000 * kIncZl);
  EXPECT_EQ(Odczyt(c->GetPodatek()), 700 * kIncZl);
}

// The other modules rebuild theirs from the same kind of annex: a pension
// under the proportional deduction (9 000,00, grossed-up 10 000,00, tax
// 900,00), personal activity with only the tax paid abroad (400,00) and
// rights under the progression (revenue 6 000,00, costs 1 200,00), all in
// one Swedish annex.
TEST_F(ForeignIncomeModules, PitZgAnnexRebuildsPensionActivityAndRights) {
  NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &skala), vaxo::S_OK);
  ASSERT_TRUE(skala);
  vaxo::IPtr<vaxo::IDataTransferPITZG> zg;
  ASSERT_EQ(skala->GetDataTransferPITZG(vaxo::kogo_podatnika, 0, true, &zg), vaxo::S_OK);
  ASSERT_TRUE(zg);
  Wpisz(zg.get(), "6", "Szwecja");
  Wpisz(zg.get(), "25", 0, 9000 * kIncZl);
  Wpisz(zg.get(), "25", 1, 10000 * kIncZl);
  Wpisz(zg.get(), "26", 0, 900 * kIncZl);
  Wpisz(zg.get(), "17", -1, 400 * kIncZl);
  Wpisz(zg.get(), "21", 0, 6000 * kIncZl);
  Wpisz(zg.get(), "21", 1, 1200 * kIncZl);

  Attach();
  vaxo::IPtr<vaxo::IAsyCollection> emerytury = asystent->GetEmerytura();
  ASSERT_EQ(emerytury->GetItemCount(), 1);
  auto e = Element<vaxo::IEmeryturaZagranica>(emerytury, 0);
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->GetProporcja()->GetValue());
  EXPECT_EQ(TekstOdpowiedzi(e->GetKraj()), "Szwecja");
  EXPECT_EQ(Odczyt(e->GetNieubruttowiona()), 9000 * kIncZl);
  EXPECT_EQ(Odczyt(e->GetUbruttowiona()), 10000 * kIncZl);
  EXPECT_EQ(Odczyt(e->GetPodatek()), 900 * kIncZl);

  vaxo::IPtr<vaxo::IAsyCollection> dzialalnosc = asystent->GetDzialalnoscOsobista();
  ASSERT_EQ(dzialalnosc->GetItemCount(), 1);
  auto d = Element<vaxo::IDzialalnoscOsobistaZagranica>(dzialalnosc, 0);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->GetProporcja()->GetValue());
  EXPECT_EQ(Odczyt(d->GetPodatek()), 400 * kIncZl);

  vaxo::IPtr<vaxo::IAsyCollection> autorskie = asystent->GetPrawaAutorskie();
  ASSERT_EQ(autorskie->GetItemCount(), 1);
  auto p = Element<vaxo::IPrawaAutorskieZagranica>(autorskie, 0);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->GetProgresja()->GetValue());
  EXPECT_EQ(TekstOdpowiedzi(p->GetKraj()), "Szwecja");
  EXPECT_EQ(Odczyt(p->GetPrzychod()), 6000 * kIncZl);
  EXPECT_EQ(Odczyt(p->GetKoszty()), 1200 * kIncZl);
  EXPECT_EQ(asystent->GetStosunekPracy()->GetItemCount(), 0);
}

// Removing an employment empties the employment advance of the same person
// in the advances of the scale return, even while another employment of
// the person stays; the spouse's advance and the taxpayer's pension
// advance keep their amounts (2 100,00, 1 400,00 and 600,00).
TEST_F(ForeignIncomeModules, RemovingAnEmploymentEmptiesThePersonsAdvance) {
  Start(vaxo::rrMalzonkowRazem);
  vaxo::IPtr<vaxo::IStosunekPracyCol> col = asystent->GetStosunekPracy();
  const auto praca = [&](vaxo::TKogoDanePIT kogo, vaxo::Currency przychod) {
    vaxo::IPtr<vaxo::IStosunekPracy> item;
    EXPECT_EQ(col->AddPolska(kogo, &item), vaxo::S_OK);
    Kwota(item->GetPrzychod(), przychod);
  };
  praca(vaxo::kogo_podatnika, 30000 * kIncZl);
  praca(vaxo::kogo_podatnika, 8000 * kIncZl);
  praca(vaxo::kogo_malzonka, 25000 * kIncZl);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK) << calc::LastLibraryError(lib);
  vaxo::IPtr<vaxo::IAsyCollection> zaliczki = asystent->GetZaliczkiSkala();
  ASSERT_EQ(zaliczki->GetItemCount(), 2);
  auto pod = Element<vaxo::IZaliczkiSkala>(zaliczki, 0);
  auto mal = Element<vaxo::IZaliczkiSkala>(zaliczki, 1);
  ASSERT_TRUE(pod && mal);
  EXPECT_EQ(pod->GetKogo(), vaxo::kogo_podatnika);
  EXPECT_EQ(mal->GetKogo(), vaxo::kogo_malzonka);
  Kwota(pod->GetStosunekPracy()->GetZaliczka(), 2100 * kIncZl);
  Kwota(pod->GetEmeryturaKraj()->GetZaliczka(), 600 * kIncZl);
  Kwota(mal->GetStosunekPracy()->GetZaliczka(), 1400 * kIncZl);
  // Another change leaves the advances as they are.
  praca(vaxo::kogo_malzonka, 1000 * kIncZl);
  EXPECT_EQ(Odczyt(pod->GetStosunekPracy()->GetZaliczka()), 2100 * kIncZl);

  ASSERT_EQ(col->DeleteAt(0), vaxo::S_OK);
  EXPECT_EQ(col->GetItemCount(), 3);
  EXPECT_TRUE(pod->GetStosunekPracy()->GetZaliczka()->GetEmpty());
  EXPECT_EQ(Odczyt(pod->GetEmeryturaKraj()->GetZaliczka()), 600 * kIncZl);
  EXPECT_EQ(Odczyt(mal->GetStosunekPracy()->GetZaliczka()), 1400 * kIncZl);
}

// A foreign pension and a foreign rights item empty the advance of their
// own source: the pension advance (900,00) and the rights advance
// (1 100,00); the employment advance (300,00) stays.
TEST_F(ForeignIncomeModules, RemovingAPensionOrRightsEmptiesTheirAdvances) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IEmeryturaPolska> emerytura;
  ASSERT_EQ(asystent->GetEmerytura()->AddPolska(vaxo::kogo_podatnika, &emerytura), vaxo::S_OK);
  Kwota(emerytura->GetPrzychod(), 20000 * kIncZl);
  vaxo::IPtr<vaxo::IPrawaAutorskieZagranica> prawa;
  ASSERT_EQ(asystent->GetPrawaAutorskie()->AddZagranica(vaxo::kogo_podatnika, &prawa), vaxo::S_OK);
  Kraj(prawa->GetKraj(), "Włochy");
  Tak(prawa->GetProgresja());
  Kwota(prawa->GetPrzychod(), 4000 * kIncZl);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK);
  vaxo::IPtr<vaxo::IAsyCollection> zaliczki = asystent->GetZaliczkiSkala();
  ASSERT_EQ(zaliczki->GetItemCount(), 1);
  auto pod = Element<vaxo::IZaliczkiSkala>(zaliczki, 0);
  ASSERT_TRUE(pod);
  Kwota(pod->GetEmeryturaKraj()->GetZaliczka(), 900 * kIncZl);
  Kwota(pod->GetPrawaAutor()->GetZaliczka(), 1100 * kIncZl);
  Kwota(pod->GetStosunekPracy()->GetZaliczka(), 300 * kIncZl);

  prawa.reset();
  ASSERT_EQ(asystent->GetPrawaAutorskie()->DeleteAt(0), vaxo::S_OK);
  EXPECT_TRUE(pod->GetPrawaAutor()->GetZaliczka()->GetEmpty());
  EXPECT_EQ(Odczyt(pod->GetEmeryturaKraj()->GetZaliczka()), 900 * kIncZl);
  emerytura.reset();
  ASSERT_EQ(asystent->GetEmerytura()->DeleteAt(0), vaxo::S_OK);
  EXPECT_TRUE(pod->GetEmeryturaKraj()->GetZaliczka()->GetEmpty());
  EXPECT_EQ(Odczyt(pod->GetStosunekPracy()->GetZaliczka()), 300 * kIncZl);
}

// The two messages of every foreign item: no method chosen (under the full
// check only) and Poland given as the foreign country.
TEST_F(ForeignIncomeModules, EveryForeignItemRaisesTheMethodAndCountryMessages) {
  Start(vaxo::rrPodatnika);
  const std::string bez_metody = "Nie wybrano metody unikania podwójnego opodatkowania.\n";
  const std::string polska =
      "Wybrano moduł dla przychodów zagranicznych i jednocześnie wpisano kraj \"Polska\" - "
      "popraw wprowadzone dane.\n";
  const auto sprawdz = [&](const char* modul, vaxo::IAsyNode* item,
                           const vaxo::IPtr<vaxo::IAsyText>& kraj,
                           const vaxo::IPtr<vaxo::IAsyBoolean>& proporcja,
                           const vaxo::IPtr<vaxo::IAsyBoolean>& progresja) {
    SCOPED_TRACE(modul);
    ASSERT_TRUE(item);
    ASSERT_EQ(set->SetCheckAllErrors(false), vaxo::S_OK);
    Kraj(kraj, "POLSKA  ");
    EXPECT_EQ(Komunikaty(proporcja.get()), "");
    EXPECT_EQ(Komunikaty(kraj.get()), polska);
    ASSERT_EQ(set->SetCheckAllErrors(true), vaxo::S_OK);
    Kraj(kraj, "Polska");
    EXPECT_EQ(Komunikaty(proporcja.get()), bez_metody);
    EXPECT_EQ(Komunikaty(kraj.get()), polska);
    Tak(progresja);
    Kraj(kraj, "Litwa");
    EXPECT_EQ(Komunikaty(proporcja.get()), "");
    EXPECT_EQ(Komunikaty(kraj.get()), "");
    // The method just chosen clears the other one.
    Tak(proporcja);
    EXPECT_FALSE(progresja->GetValue());
  };
  vaxo::IPtr<vaxo::IEmeryturaZagranica> e;
  ASSERT_EQ(asystent->GetEmerytura()->AddZagranica(vaxo::kogo_podatnika, &e), vaxo::S_OK);
  sprawdz("emerytura", e.get(), e->GetKraj(), e->GetProporcja(), e->GetProgresja());
  vaxo::IPtr<vaxo::IDzialalnoscOsobistaZagranica> d;
  ASSERT_EQ(asystent->GetDzialalnoscOsobista()->AddZagranica(vaxo::kogo_podatnika, &d), vaxo::S_OK);
  sprawdz("działalność osobista", d.get(), d->GetKraj(), d->GetProporcja(), d->GetProgresja());
  vaxo::IPtr<vaxo::IPrawaAutorskieZagranica> p;
  ASSERT_EQ(asystent->GetPrawaAutorskie()->AddZagranica(vaxo::kogo_podatnika, &p), vaxo::S_OK);
  sprawdz("prawa autorskie", p.get(), p->GetKraj(), p->GetProporcja(), p->GetProgresja());
  vaxo::IPtr<vaxo::INajemSkalaZagranica> n;
  ASSERT_EQ(asystent->GetNajemSkala()->AddZagranica(vaxo::kogo_podatnika, &n), vaxo::S_OK);
  sprawdz("najem", n.get(), n->GetKraj(), n->GetProporcja(), n->GetProgresja());
}

// A foreign item with neither method gets an annex of its own holding only
// its country, even beside an annex of that country.
TEST_F(ForeignIncomeModules, AnItemWithoutAMethodGetsAnAnnexWithItsCountryOnly) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialalnoscOsobistaZagranica> pierwsza;
  ASSERT_EQ(asystent->GetDzialalnoscOsobista()->AddZagranica(vaxo::kogo_podatnika, &pierwsza),
            vaxo::S_OK);
  Kraj(pierwsza->GetKraj(), "Słowacja");
  Tak(pierwsza->GetProgresja());
  Kwota(pierwsza->GetPrzychod(), 3000 * kIncZl);
  vaxo::IPtr<vaxo::IDzialalnoscOsobistaZagranica> druga;
  ASSERT_EQ(asystent->GetDzialalnoscOsobista()->AddZagranica(vaxo::kogo_podatnika, &druga),
            vaxo::S_OK);
  Kraj(druga->GetKraj(), "Słowacja");
  Kwota(druga->GetPrzychod(), 2000 * kIncZl);
  ASSERT_EQ(IleZalacznikow(), 2);
  EXPECT_EQ(Podpozycja(Zalacznik(0).get(), "15", 0), 3000 * kIncZl);
  EXPECT_EQ(TekstPozycji(Zalacznik(1).get(), "6"), "Słowacja");
  EXPECT_EQ(Pozycja(Zalacznik(1).get(), "15"), -1);
  EXPECT_EQ(Pozycja(Zalacznik(1).get(), "16"), -1);
}

}  // namespace
