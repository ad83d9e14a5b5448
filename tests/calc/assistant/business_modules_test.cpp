// The business modules as a host reaches them: answers in through the
// library file's interfaces, the returns read back through their maps.
// Amounts are in units of 1/10000 zł.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "calc/assistant/exports/assistant_exports.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/assistant_interfaces.h"
#include "shared/module_loader.h"
#include "support/assistant_host_fixture.h"
#include "support/test_paths.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;

// Fixture for the business tests: the host fixture beneath it supplies Start, set, asystent and
// the row readers, and this class adds shortcuts for ticking an answer, reading a checkbox row and
// fetching the PIT-36L and PIT-28. Each test calls Start first, answers through asystent's
// collections and then reads the returns back from set.
class BusinessModules : public vaxo::testhost::AssistantHostTest {
 protected:
  // Ticks a yes/no answer. The ASSERT macros leave only the function they stand in, so this has to
  // return void, and after a failure here the calling test still runs on with the failure
  // recorded.
  static void Tak(const vaxo::IPtr<vaxo::IAsyBoolean>& answer) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetValue(true), vaxo::S_OK);
  }
  // Reads a checkbox row of a return. It uses EXPECT because ASSERT cannot stand in a function
  // that returns a value. A missing row yields false but also records a failure, so EXPECT_FALSE
  // on a misspelt symbol does not pass unnoticed.
  static bool Zaznaczone(vaxo::IDataTransferForm* form, std::string_view symbol) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << symbol;
    bool value = false;
    if (item) {
      EXPECT_EQ(item->GetAsBool(&value), vaxo::S_OK) << symbol;
    }
    return value;
  }

  // The status of GetPIT36L is not looked at: the pointer itself tells whether the set holds the
  // return, and the caller asserts on it before reading rows.
  vaxo::IPtr<vaxo::IDataTransferPIT36L> Liniowy() {
    vaxo::IPtr<vaxo::IDataTransferPIT36L> pit36l;
    set->GetPIT36L(vaxo::kogo_podatnika, false, &pit36l);
    return pit36l;
  }
  // Works as Liniowy does, for the PIT-28 of the given person. Asking leaves the set as it is: the
  // art. 21 test counts on an empty pointer here while no lump-sum answer has been given.
  vaxo::IPtr<vaxo::IDataTransferPIT28> Ryczalt(vaxo::TKogoDanePIT kogo = vaxo::kogo_podatnika) {
    vaxo::IPtr<vaxo::IDataTransferPIT28> pit28;
    set->GetPIT28(kogo, false, &pit28);
    return pit28;
  }
};

// A sole proprietorship on the tax scale goes to PIT/B of a PIT-36; switched
// to the flat rate it moves to a PIT-36L with its PIT/B, and the PIT-36 the
// assistant made goes. Art. 27 ust. 1 and art. 30c ust. 1 of the act, 2018.
TEST_F(BusinessModules, ScaleBusinessMovesToThePit36lWhenTheFlatRateIsChosen) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolneCol> col = asystent->GetDGZasadyOgolne();
  ASSERT_TRUE(col);
  // The second argument of HasData picks the tax form: false asks for data on the scale, true for
  // data on the flat rate. A new assistant holds neither, and after the answers below only the
  // scale side turns true.
  EXPECT_FALSE(col->HasData(vaxo::kogo_podatnika, false));
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> dg;
  // The second argument of Add makes the item domestic. Such an item comes with the country filled
  // in as "Polska" and locked, while one added with false has an open country answer, as the
  // foreign items of the later tests show.
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(dg);
  EXPECT_TRUE(dg->GetPolska());
  EXPECT_EQ(std::get<std::string>(dg->GetKraj()->GetAsVariant()), "Polska");
  EXPECT_FALSE(dg->GetKraj()->GetEnabled());
  // Both the tax form and the form of activity have to be chosen. The message table at the end
  // shows what an item raises when either one is left open.
  Tak(dg->GetFormaOpodatSkala());
  Tak(dg->GetDzialalnoscJednoosobowa());
  Tekst(dg->GetRodzajDzialalnosci(), "Usługi księgowe");
  Tekst(dg->GetMiejsceProwadzenia(), "Łódź");
  Kwota(dg->GetPrzychod(), 120000 * kZl);
  Kwota(dg->GetKoszty(), 45000 * kZl);
  EXPECT_TRUE(col->HasData(vaxo::kogo_podatnika, false));
  EXPECT_FALSE(col->HasData(vaxo::kogo_podatnika, true));

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  auto pitb = Zalaczniki(skala.get(), "B");
  ASSERT_EQ(pitb.size(), 1u);
  EXPECT_EQ(TekstPozycji(pitb[0].get(), "7"), "Usługi księgowe");
  EXPECT_EQ(TekstPozycji(pitb[0].get(), "9"), "Łódź");
  // The last argument of Podpozycja picks a column of the row. In rows 10 and 11 of PIT/B column 0
  // holds the domestic amount and column 1 the foreign one, which the test with the Czech item
  // fills.
  EXPECT_EQ(Podpozycja(pitb[0].get(), "10", 0), 120000 * kZl);
  EXPECT_EQ(Podpozycja(pitb[0].get(), "11", 0), 45000 * kZl);
  // 120 000,00 − 45 000,00 = 75 000,00.
  EXPECT_EQ(Pozycja(pitb[0].get(), "12"), 75000 * kZl);
  // The PIT-36 takes the annex's figures over into its own rows: revenue in 53, costs in 54 and
  // income in 55.
  EXPECT_EQ(Pozycja(skala.get(), "53"), 120000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "54"), 45000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "55"), 75000 * kZl);
  // Scale of 2018: 18 % × 75 000 − 556,02 = 13 500,00 − 556,02 = 12 943,98.
  EXPECT_EQ(Pozycja(skala.get(), "201"), 75000 * kZl);
  // The tax ends in grosze, so it is written out in units: 12 943,98 zł × 10 000 = 129 439 800.
  EXPECT_EQ(Pozycja(skala.get(), "202"), 129439800);
  // The income is never entered. The item gives it back as an answer worked out from the revenue
  // and the costs.
  EXPECT_EQ(Odczyt(dg->GetDochodStrata()), 75000 * kZl);
  // The annex and the return are let go before the switch that removes the PIT-36, so the checks
  // after it go through newly fetched pointers and not through ones kept from before.
  pitb.clear();
  skala.reset();

  // The flat rate clears the scale.
  Tak(dg->GetFormaOpodatLiniowka());
  EXPECT_FALSE(dg->GetFormaOpodatSkala()->GetValue());
  EXPECT_FALSE(Skala(vaxo::kogo_podatnika));
  vaxo::IPtr<vaxo::IDataTransferPIT36L> pit36l = Liniowy();
  ASSERT_TRUE(pit36l);
  auto pitb36l = Zalaczniki(pit36l.get(), "B");
  ASSERT_EQ(pitb36l.size(), 1u);
  EXPECT_EQ(TekstPozycji(pitb36l[0].get(), "7"), "Usługi księgowe");
  EXPECT_EQ(Podpozycja(pitb36l[0].get(), "10", 0), 120000 * kZl);
  EXPECT_EQ(Pozycja(pitb36l[0].get(), "12"), 75000 * kZl);
  // The PIT-36L numbers its rows differently: 13, 14 and 15 hold the revenue, costs and income
  // that stood in 53, 54 and 55 of the PIT-36.
  EXPECT_EQ(Pozycja(pit36l.get(), "13"), 120000 * kZl);
  EXPECT_EQ(Pozycja(pit36l.get(), "14"), 45000 * kZl);
  EXPECT_EQ(Pozycja(pit36l.get(), "15"), 75000 * kZl);
  // Flat rate: 19 % × 75 000 = 14 250,00.
  EXPECT_EQ(Pozycja(pit36l.get(), "42"), 75000 * kZl);
  EXPECT_EQ(Pozycja(pit36l.get(), "43"), 14250 * kZl);
  // The item is still in the collection, but its data no longer counts as data on the scale. The
  // next test checks the other side, that it now counts as data on the flat rate.
  EXPECT_FALSE(col->HasData(vaxo::kogo_podatnika, false));
}

// After the switch to the flat rate the revenue and cost answers read back
// the amounts the PIT-36L's PIT/B holds, so the next rewrite keeps them.
TEST_F(BusinessModules, AnswersKeepTheirAmountsAfterTheSwitchToTheFlatRate) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolneCol> col = asystent->GetDGZasadyOgolne();
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> dg;
  // The item is added and answered on the scale first, since the point is what happens to amounts
  // entered before the flat rate is chosen.
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK);
  Tak(dg->GetFormaOpodatSkala());
  Tak(dg->GetDzialalnoscJednoosobowa());
  Kwota(dg->GetPrzychod(), 120000 * kZl);
  Kwota(dg->GetKoszty(), 45000 * kZl);
  Tak(dg->GetFormaOpodatLiniowka());
  // An answer without an amount reads as -1, so amounts lost in the move from one PIT/B to the
  // other would show here. No new amount is entered between the switch and these two reads.
  EXPECT_EQ(Odczyt(dg->GetPrzychod()), 120000 * kZl);
  EXPECT_EQ(Odczyt(dg->GetKoszty()), 45000 * kZl);
  EXPECT_TRUE(col->HasData(vaxo::kogo_podatnika, true));
}

// A domestic and a foreign proportional item of the same activity share one
// PIT/B section; three partnerships fill the three partnership sections.
TEST_F(BusinessModules, ForeignProportionalItemSharesTheSectionOfItsActivity) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolneCol> col = asystent->GetDGZasadyOgolne();
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> polska;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, true, &polska), vaxo::S_OK);
  Tak(polska->GetFormaOpodatSkala());
  Tak(polska->GetDzialalnoscJednoosobowa());
  Tekst(polska->GetRodzajDzialalnosci(), "Handel");
  Kwota(polska->GetPrzychod(), 50000 * kZl);
  Kwota(polska->GetKoszty(), 20000 * kZl);
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> czechy;
  // The second item of the same person is a foreign one, so its country can be edited and a method
  // of avoiding double taxation has to be chosen.
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, false, &czechy), vaxo::S_OK);
  EXPECT_TRUE(czechy->GetKraj()->GetEnabled());
  Tak(czechy->GetFormaOpodatSkala());
  Tak(czechy->GetDzialalnoscJednoosobowa());
  Tak(czechy->GetProporcja());
  Tekst(czechy->GetKraj(), "Czechy");
  // The text is the same as the domestic item's. That shared activity is what brings both items
  // into one section, the domestic amounts in column 0 and the foreign ones in column 1.
  Tekst(czechy->GetRodzajDzialalnosci(), "Handel");
  Kwota(czechy->GetPrzychod(), 10000 * kZl);
  Kwota(czechy->GetKoszty(), 4000 * kZl);
  // The method just chosen clears the other.
  Tak(czechy->GetProgresja());
  EXPECT_FALSE(czechy->GetProporcja()->GetValue());
  // The proportional method has to be the final choice here, because the checks below expect the
  // foreign amounts inside PIT/B. Under exemption with progression that column stays empty, as the
  // later progression test shows.
  Tak(czechy->GetProporcja());
  EXPECT_FALSE(czechy->GetProgresja()->GetValue());

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  auto pitb = Zalaczniki(skala.get(), "B");
  ASSERT_EQ(pitb.size(), 1u);
  EXPECT_EQ(Podpozycja(pitb[0].get(), "10", 0), 50000 * kZl);
  EXPECT_EQ(Podpozycja(pitb[0].get(), "10", 1), 10000 * kZl);
  EXPECT_EQ(Podpozycja(pitb[0].get(), "11", 1), 4000 * kZl);
  // (50 000 + 10 000) − (20 000 + 4 000) = 36 000,00.
  EXPECT_EQ(Pozycja(pitb[0].get(), "12"), 36000 * kZl);
  // The readers give -1 for a row without an amount, which keeps an empty row apart from one that
  // holds 0,00.
  EXPECT_EQ(Pozycja(pitb[0].get(), "16"), -1);
  // The foreign item also brings one PIT/ZG for its country, next to its share in PIT/B.
  EXPECT_EQ(Zalaczniki(skala.get(), "ZG").size(), 1u);
}

// Tax paid abroad on foreign business income deducted by the proportional
// method (art. 27 ust. 9 of the act, 2018): the tax abroad entered on the
// abroad module's entry for the country goes to PIT/ZG, and the PIT-36
// deducts it up to the part of the Polish tax that falls on the foreign
// income.
//   income: (100 000 + 50 000) − (40 000 + 10 000)      = 100 000,00
//   tax (art. 27 ust. 1, base between 85 528 and 127 000):
//     85 528 × 18 %                                      =  15 395,04
//     + (100 000 − 85 528) × 32 % = 14 472 × 32 %        =   4 631,04
//     − (556,02 − 556,02 × 14 472 / 41 472)
//       = − (556,02 − 194,03)                            =    − 361,99
//                                                          19 664,09
//   limit: 19 664,09 × 40 000 / 100 000 = 7 865,636      =   7 865,64
//   tax abroad 9 000,00, above the limit: deducted          7 865,64
//   tax abroad 5 000,00, below the limit: deducted          5 000,00
TEST_F(BusinessModules, TaxPaidAbroadIsDeductedUpToTheProportionalLimit) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolneCol> col = asystent->GetDGZasadyOgolne();
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> polska;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, true, &polska), vaxo::S_OK);
  Tak(polska->GetFormaOpodatSkala());
  Tak(polska->GetDzialalnoscJednoosobowa());
  Tekst(polska->GetRodzajDzialalnosci(), "Usługi informatyczne");
  Kwota(polska->GetPrzychod(), 100000 * kZl);
  Kwota(polska->GetKoszty(), 40000 * kZl);
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> czechy;
  // The foreign item uses the proportional method, so its income is taxed in Poland together with
  // the domestic one and the tax paid abroad can be deducted from the result.
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, false, &czechy), vaxo::S_OK);
  Tak(czechy->GetFormaOpodatSkala());
  Tak(czechy->GetDzialalnoscJednoosobowa());
  Tak(czechy->GetProporcja());
  Tekst(czechy->GetKraj(), "Czechy");
  Tekst(czechy->GetRodzajDzialalnosci(), "Usługi informatyczne");
  Kwota(czechy->GetPrzychod(), 50000 * kZl);
  Kwota(czechy->GetKoszty(), 10000 * kZl);

  // The abroad module holds one entry for the taxpayer and the country.
  vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranicaCol> zagranica =
      asystent->GetPodatekZaplaconyZaGranica();
  // Nothing was added to this collection by hand: the entry comes from the proportional foreign
  // item answered above. With exemption with progression the collection stays empty.
  ASSERT_EQ(zagranica->GetItemCount(), 1);
  vaxo::IPtr<vaxo::IAsyNode> node;
  ASSERT_EQ(zagranica->GetItem(0, &node), vaxo::S_OK);
  // The abroad module is nested: the collection holds a node for the person, and that node holds
  // the entries for the countries. GetItem hands out plain nodes, so each level is converted with
  // As and checked before use. The variable node is reused for the second level, while osoba keeps
  // the person.
  vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranica> osoba = node.As<vaxo::IPodatekZaplaconyZaGranica>();
  ASSERT_TRUE(osoba);
  ASSERT_EQ(osoba->GetItemCount(), 1);
  ASSERT_EQ(osoba->GetItem(0, &node), vaxo::S_OK);
  vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranicaItem> wpis =
      node.As<vaxo::IPodatekZaplaconyZaGranicaItem>();
  ASSERT_TRUE(wpis);
  const vaxo::TAsyVariant kraj = wpis->GetKraj()->GetAsVariant();
  // The alternative is checked first because std::get throws when the variant holds another type,
  // which would end the test without a clear message.
  ASSERT_TRUE(std::holds_alternative<std::string>(kraj));
  EXPECT_EQ(std::get<std::string>(kraj), "Czechy");
  // 9 000,00 lies above the limit of 7 865,64, so it is the limit and not the amount entered that
  // decides the deduction.
  Kwota(wpis->GetPodatekSkala(), 9000 * kZl);

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  auto zg = Zalaczniki(skala.get(), "ZG");
  ASSERT_EQ(zg.size(), 1u);
  EXPECT_EQ(TekstPozycji(zg[0].get(), "6"), "Czechy");
  EXPECT_EQ(Pozycja(zg[0].get(), "13"), 40000 * kZl);  // 50 000 − 10 000
  // The annex shows the whole tax paid abroad. The limit is applied only on the PIT-36, in row
  // 204.
  EXPECT_EQ(Pozycja(zg[0].get(), "14"), 9000 * kZl);

  // The base holds both incomes, 60 000 + 40 000 = 100 000, as the proportional method leaves the
  // foreign one taxable. Row 202 is the tax before the deduction, and the deducted part stands
  // apart in row 204.
  EXPECT_EQ(Pozycja(skala.get(), "201"), 100000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "202"), 1966409 * kGr);  // 19 664,09
  EXPECT_EQ(Pozycja(skala.get(), "204"), 786564 * kGr);   // 7 865,64
}

// The return above with the tax abroad changed afterwards to 5 000,00, below
// the limit, after the host has read the return and while it still holds
// the PIT-36 and its PIT/ZG: the annex it holds and the deduction follow
// the new amount.
TEST_F(BusinessModules, AChangedTaxAbroadReplacesTheFirstAmount) {
  // The answers repeat those of the previous test, so its working holds here too: tax of 19 664,09
  // and a limit of 7 865,64.
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolneCol> col = asystent->GetDGZasadyOgolne();
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> polska;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, true, &polska), vaxo::S_OK);
  Tak(polska->GetFormaOpodatSkala());
  Tak(polska->GetDzialalnoscJednoosobowa());
  Tekst(polska->GetRodzajDzialalnosci(), "Usługi informatyczne");
  Kwota(polska->GetPrzychod(), 100000 * kZl);
  Kwota(polska->GetKoszty(), 40000 * kZl);
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> czechy;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, false, &czechy), vaxo::S_OK);
  Tak(czechy->GetFormaOpodatSkala());
  Tak(czechy->GetDzialalnoscJednoosobowa());
  Tak(czechy->GetProporcja());
  Tekst(czechy->GetKraj(), "Czechy");
  Tekst(czechy->GetRodzajDzialalnosci(), "Usługi informatyczne");
  Kwota(czechy->GetPrzychod(), 50000 * kZl);
  Kwota(czechy->GetKoszty(), 10000 * kZl);
  vaxo::IPtr<vaxo::IAsyNode> node;
  // The first node of the abroad module is the taxpayer's and the first node inside it the entry
  // for the country, the same two steps as in the previous test.
  ASSERT_EQ(asystent->GetPodatekZaplaconyZaGranica()->GetItem(0, &node), vaxo::S_OK);
  vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranica> osoba = node.As<vaxo::IPodatekZaplaconyZaGranica>();
  ASSERT_TRUE(osoba);
  ASSERT_EQ(osoba->GetItem(0, &node), vaxo::S_OK);
  vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranicaItem> wpis =
      node.As<vaxo::IPodatekZaplaconyZaGranicaItem>();
  ASSERT_TRUE(wpis);
  Kwota(wpis->GetPodatekSkala(), 9000 * kZl);
  // The host reads the return between the two answers.
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  auto zg = Zalaczniki(skala.get(), "ZG");
  ASSERT_EQ(zg.size(), 1u);
  EXPECT_EQ(Pozycja(zg[0].get(), "14"), 9000 * kZl);
  // Before the change the limit applies: of the 9 000,00 entered only 7 865,64 is deducted. This
  // fixes the starting point that the second amount has to replace.
  EXPECT_EQ(Pozycja(skala.get(), "204"), 786564 * kGr);  // 7 865,64
  // The second amount is entered while skala and zg are still held. They are not fetched again
  // below, because the test is about the objects the host already has.
  Kwota(wpis->GetPodatekSkala(), 5000 * kZl);

  // The count is read anew and must stay at one, so the change adds no second annex. The rows
  // after it are read through the old pointer zg[0]: an annex swapped for a new one would leave 9
  // 000,00 there.
  EXPECT_EQ(Zalaczniki(skala.get(), "ZG").size(), 1u);
  EXPECT_EQ(TekstPozycji(zg[0].get(), "6"), "Czechy");
  EXPECT_EQ(Pozycja(zg[0].get(), "14"), 5000 * kZl);
  // Below the limit of 7 865,64 worked out above: deducted whole.
  EXPECT_EQ(Pozycja(skala.get(), "204"), 5000 * kZl);
}

// Foreign business income exempt with progression (art. 27 ust. 8 of the
// act, 2018): the foreign income is not taxed, but the domestic income is
// taxed at the rate of the scale tax on both together.
//   domestic income: 100 000 − 40 000                = 60 000,00 (198, 201)
//   foreign income:   50 000 − 10 000                = 40 000,00 (199)
//   scale tax on 60 000 + 40 000 = 100 000 (worked out above)  = 19 664,09
//   rate: 19 664,09 / 100 000 = 19,66409 %           → 19,66 %
//   tax: 60 000 × 19,66 %                             = 11 796,00 (202)
// (Without the foreign income: 18 % × 60 000 − 556,02 = 10 243,98.)
TEST_F(BusinessModules, ForeignIncomeExemptWithProgressionRaisesTheRate) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolneCol> col = asystent->GetDGZasadyOgolne();
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> polska;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, true, &polska), vaxo::S_OK);
  Tak(polska->GetFormaOpodatSkala());
  Tak(polska->GetDzialalnoscJednoosobowa());
  Kwota(polska->GetPrzychod(), 100000 * kZl);
  Kwota(polska->GetKoszty(), 40000 * kZl);
  // This item differs from the Czech one of the earlier tests in its method: exemption with
  // progression in place of the proportional one. The amounts are the same, so the two ways of
  // taxing can be compared.
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> niemcy;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, false, &niemcy), vaxo::S_OK);
  Tak(niemcy->GetFormaOpodatSkala());
  Tak(niemcy->GetDzialalnoscJednoosobowa());
  Tak(niemcy->GetProgresja());
  Tekst(niemcy->GetKraj(), "Niemcy");
  Kwota(niemcy->GetPrzychod(), 50000 * kZl);
  Kwota(niemcy->GetKoszty(), 10000 * kZl);
  // Progression deducts no tax paid abroad: the module holds no entry.
  EXPECT_EQ(asystent->GetPodatekZaplaconyZaGranica()->GetItemCount(), 0);

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  auto zg = Zalaczniki(skala.get(), "ZG");
  ASSERT_EQ(zg.size(), 1u);
  EXPECT_EQ(TekstPozycji(zg[0].get(), "6"), "Niemcy");
  // The foreign income goes to PIT/ZG alone, not to the foreign columns of
  // PIT/B.
  auto pitb = Zalaczniki(skala.get(), "B");
  ASSERT_EQ(pitb.size(), 1u);
  // Column 1 of row 10 holds no amount, where the proportional item had its foreign revenue. The
  // single PIT/B is there for the domestic item.
  EXPECT_EQ(Podpozycja(pitb[0].get(), "10", 1), -1);
  // The item still reads back its own income, 50 000 − 10 000, although none of it is entered in
  // PIT/B.
  EXPECT_EQ(Odczyt(niemcy->GetDochodStrata()), 40000 * kZl);
  // The two incomes stand in separate rows, and the base in 201 repeats the domestic one alone.
  // The foreign 40 000,00 affects only the rate.
  EXPECT_EQ(Pozycja(skala.get(), "198"), 60000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "199"), 40000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "201"), 60000 * kZl);
  // The rate is rounded to two places before it is applied: 60 000 × 19,66 % = 11 796,00. With the
  // unrounded 19,66409 % the tax would come to 11 798,45, so the order of rounding shows in this
  // row.
  EXPECT_EQ(Pozycja(skala.get(), "202"), 11796 * kZl);
}

// Lump sum at two rates: 8,5 % of 100 000,00 = 8 500,00 and 5,5 % of
// 40 000,00 = 2 200,00, together 10 700,00 (art. 12 ust. 1 of the lump-sum
// act, 2018). The art. 21 exemption item follows the revenue.
TEST_F(BusinessModules, LumpSumAtTwoRatesFillsPit28A) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialGospRyczaltCol> col = asystent->GetDGRyczalt();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IDzialGospRyczalt> dg;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(dg);
  Tak(dg->GetDzialalnoscJednoosobowa());
  // A sole proprietorship has no partnership to name, so that answer is locked. Choosing a
  // partnership locks the kind of activity instead, as the next test checks.
  EXPECT_FALSE(dg->GetNazwaSpolki()->GetEnabled());
  Tekst(dg->GetRodzajDzialal(), "Usługi remontowe");
  Tekst(dg->GetMiejsceDzialal(), "Kraków");
  // The 8 in the name stands for the 8,5 % rate and the 5 below for 5,5 %, which the lump sums at
  // the end confirm. A sole proprietorship enters its revenue in the person's answers, the ones
  // ending in Podatnik.
  Kwota(dg->GetStawka8Podatnik()->GetBezZwolnienia(), 100000 * kZl);
  Kwota(dg->GetStawka5Podatnik()->GetBezZwolnienia(), 40000 * kZl);
  EXPECT_TRUE(col->HasData(vaxo::kogo_podatnika));

  vaxo::IPtr<vaxo::IDataTransferPIT28> pit28 = Ryczalt();
  ASSERT_TRUE(pit28);
  auto pit28a = Zalaczniki(pit28.get(), "A");
  ASSERT_EQ(pit28a.size(), 1u);
  EXPECT_EQ(TekstPozycji(pit28a[0].get(), "6"), "Usługi remontowe");
  EXPECT_EQ(TekstPozycji(pit28a[0].get(), "7"), "Kraków");
  // Each rate has its own row: 5,5 % is row 9 of the annex and 103 of the PIT-28, 8,5 % is row 10
  // and 104. Row 110 adds the two lump sums, 2 200 + 8 500 = 10 700.
  EXPECT_EQ(Podpozycja(pit28a[0].get(), "9", 0), 40000 * kZl);
  EXPECT_EQ(Podpozycja(pit28a[0].get(), "10", 0), 100000 * kZl);
  EXPECT_EQ(Pozycja(pit28.get(), "103"), 2200 * kZl);
  EXPECT_EQ(Pozycja(pit28.get(), "104"), 8500 * kZl);
  EXPECT_EQ(Pozycja(pit28.get(), "110"), 10700 * kZl);

  vaxo::IPtr<vaxo::IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> zwolnienie =
      asystent->GetZwolnienieRyczalt();
  ASSERT_TRUE(zwolnienie);
  // No Add was called on this collection. The item is there because the lump-sum business is.
  EXPECT_EQ(zwolnienie->GetItemCount(), 1);
}

// A partnership share goes to a PIT-28/B section; switching the item to a
// sole proprietorship empties the person's rows and the partnership's
// answers, and the revenue moves to a PIT-28/A.
TEST_F(BusinessModules, LumpSumPartnershipSwitchedToSoleProprietorship) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialGospRyczaltCol> col = asystent->GetDGRyczalt();
  vaxo::IPtr<vaxo::IDzialGospRyczalt> dg;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK);
  Tak(dg->GetDzialalnoscSpolka());
  EXPECT_FALSE(dg->GetRodzajDzialal()->GetEnabled());
  Tekst(dg->GetNazwaSpolki(), "Kowalscy s.c.");
  // The partnership's amount goes in before the person's for the same rate. The other order would
  // not work: a person's amount with no partnership amount beside it is dropped, as the next rate
  // shows.
  Kwota(dg->GetStawka8Spolka()->GetBezZwolnienia(), 200000 * kZl);
  Kwota(dg->GetStawka8Podatnik()->GetBezZwolnienia(), 100000 * kZl);
  // Without the partnership's amount the person's part goes.
  Kwota(dg->GetStawka3Podatnik()->GetBezZwolnienia(), 5000 * kZl);
  EXPECT_EQ(Odczyt(dg->GetStawka3Podatnik()->GetBezZwolnienia()), -1);

  vaxo::IPtr<vaxo::IDataTransferPIT28> pit28 = Ryczalt();
  ASSERT_TRUE(pit28);
  EXPECT_EQ(Zalaczniki(pit28.get(), "B").size(), 1u);

  // Switching the form of activity empties the amounts of both the partnership and the person, so
  // the 100 000,00 is not carried over and the revenue has to be entered again.
  Tak(dg->GetDzialalnoscJednoosobowa());
  EXPECT_FALSE(dg->GetDzialalnoscSpolka()->GetValue());
  EXPECT_EQ(Odczyt(dg->GetStawka8Podatnik()->GetBezZwolnienia()), -1);
  EXPECT_EQ(Odczyt(dg->GetStawka8Spolka()->GetBezZwolnienia()), -1);
  EXPECT_FALSE(dg->GetNazwaSpolki()->GetEnabled());
  // In a sole proprietorship the person's amount stands alone. The rule that dropped the 5 000,00
  // above applies to partnerships only.
  Kwota(dg->GetStawka8Podatnik()->GetBezZwolnienia(), 60000 * kZl);
  // The return is fetched again after the switch, and the new revenue is looked for in an annex A,
  // where a B was found before.
  pit28 = Ryczalt();
  ASSERT_TRUE(pit28);
  auto pit28a = Zalaczniki(pit28.get(), "A");
  ASSERT_EQ(pit28a.size(), 1u);
  EXPECT_EQ(Podpozycja(pit28a[0].get(), "10", 0), 60000 * kZl);
  // 8,5 % × 60 000,00 = 5 100,00.
  EXPECT_EQ(Pozycja(pit28.get(), "104"), 5100 * kZl);
}

// A lump-sum partnership: the partnership's and the person's revenue of a
// PIT-28/B section read back, and the rate's lump sum reaches PIT-28.
TEST_F(BusinessModules, LumpSumPartnershipReachesThePit28) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialGospRyczalt> dg;
  ASSERT_EQ(asystent->GetDGRyczalt()->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK);
  Tak(dg->GetDzialalnoscSpolka());
  Tekst(dg->GetNazwaSpolki(), "Kowalscy s.c.");
  Kwota(dg->GetStawka8Spolka()->GetBezZwolnienia(), 200000 * kZl);
  // The lump sum is due on the person's revenue and not on the partnership's: 8,5 % × 100 000 = 8
  // 500, whereas the partnership's 200 000 would give 17 000.
  Kwota(dg->GetStawka8Podatnik()->GetBezZwolnienia(), 100000 * kZl);
  EXPECT_EQ(Odczyt(dg->GetStawka8Podatnik()->GetBezZwolnienia()), 100000 * kZl);
  // 8,5 % × 100 000,00 = 8 500,00.
  EXPECT_EQ(Pozycja(Ryczalt().get(), "104"), 8500 * kZl);
}

// Unregistered activity goes to the person's rows of a PIT-36: 10 000,00 −
// 2 000,00 = 8 000,00 (art. 20 ust. 1ba of the act, 2018).
TEST_F(BusinessModules, UnregisteredActivityGoesToPit36) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDzialalnoscNierejestrowanaCol> col = asystent->GetDzialalnoscNierejestrowana();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IDzialalnoscNierejestrowana> item;
  // Domestic and foreign activity are added by separate methods that give different interfaces.
  // Only the foreign one is asked below for a country and a method.
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->GetPolska());
  Kwota(item->GetPrzychod(), 10000 * kZl);
  Kwota(item->GetKoszty(), 2000 * kZl);
  EXPECT_TRUE(col->HasData(vaxo::kogo_podatnika));
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  // These rows belong to the PIT-36 itself, so no annex is fetched: revenue in 85, costs in 86 and
  // income in 87.
  EXPECT_EQ(Podpozycja(skala.get(), "85", 0), 10000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "86"), 2000 * kZl);
  EXPECT_EQ(Pozycja(skala.get(), "87"), 8000 * kZl);

  vaxo::IPtr<vaxo::IDzialalnoscNierejestrowanaZagranica> zagr;
  ASSERT_EQ(col->AddZagranica(vaxo::kogo_podatnika, &zagr), vaxo::S_OK);
  ASSERT_TRUE(zagr);
  EXPECT_FALSE(zagr->GetPolska());
  Tekst(zagr->GetKraj(), "Niemcy");
  Tak(zagr->GetProgresja());
  Kwota(zagr->GetPrzychod(), 3000 * kZl);
  // The PIT-36 fetched before the foreign item was added is still held, and the new annex shows up
  // under it.
  EXPECT_EQ(Zalaczniki(skala.get(), "ZG").size(), 1u);
  // The two methods exclude each other here as they do for a business: ticking one clears the
  // other.
  Tak(zagr->GetProporcja());
  EXPECT_FALSE(zagr->GetProgresja()->GetValue());
}

// Processed agricultural products at 2 %: 50 000,00 × 2 % = 1 000,00.
TEST_F(BusinessModules, ProcessedProductsAtTwoPercent) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::ISprzPrzetProdRosZwierzRyczaltCol> col =
      asystent->GetSprzPrzetProdRosZwierzRyczal();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::ISprzPrzetProdRosZwierzRyczalt> item;
  ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &item), vaxo::S_OK);
  Tekst(item->GetRodzajDzialalnosci(), "Przetwórstwo owoców");
  Kwota(item->GetPrzychod(), 50000 * kZl);
  vaxo::IPtr<vaxo::IDataTransferPIT28> pit28 = Ryczalt();
  ASSERT_TRUE(pit28);
  auto pit28a = Zalaczniki(pit28.get(), "A");
  ASSERT_EQ(pit28a.size(), 1u);
  EXPECT_EQ(TekstPozycji(pit28a[0].get(), "6"), "Przetwórstwo owoców");
  // These sales use the same PIT-28/A as a lump-sum business but a row of their own, 16, and their
  // lump sum goes to row 101 of the PIT-28.
  EXPECT_EQ(Podpozycja(pit28a[0].get(), "16", 0), 50000 * kZl);
  EXPECT_EQ(Pozycja(pit28.get(), "101"), 1000 * kZl);
}

// The art. 21 answer goes to the PIT-28; a second Add gives the first item,
// and the item cannot go while another lump-sum module holds the person.
TEST_F(BusinessModules, Art21ExemptionAnswerAndItsDeletion) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> col =
      asystent->GetZwolnienieRyczalt();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::IOsobaKorzystaZeZwolnieniaArt21Ryczalt> item;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(item);
  // Nothing answered, no PIT-28 and no lump-sum rental: the set stays as
  // it was.
  EXPECT_FALSE(Ryczalt());
  vaxo::IPtr<vaxo::IOsobaKorzystaZeZwolnieniaArt21Ryczalt> again;
  ASSERT_EQ(col->Add(vaxo::kogo_podatnika, &again), vaxo::S_OK);
  // The pointers are compared, not the contents: the second Add has to hand out the very object
  // the first one gave. The count below confirms that no second item was made.
  EXPECT_EQ(again.get(), item.get());
  EXPECT_EQ(col->GetItemCount(), 1);

  // This first answer is what brings the PIT-28 into the set. The item alone did not.
  Tak(item->GetNie());
  vaxo::IPtr<vaxo::IDataTransferPIT28> pit28 = Ryczalt();
  ASSERT_TRUE(pit28);
  // Answering no ticks 122_3 and leaves 122_1 clear. Zaznaczone records a failure for a missing
  // row, so the false below means a box that exists and is not ticked.
  EXPECT_TRUE(Zaznaczone(pit28.get(), "122_3"));
  EXPECT_FALSE(Zaznaczone(pit28.get(), "122_1"));

  vaxo::IPtr<vaxo::ISprzPrzetProdRosZwierzRyczaltCol> produkty =
      asystent->GetSprzPrzetProdRosZwierzRyczal();
  vaxo::IPtr<vaxo::ISprzPrzetProdRosZwierzRyczalt> produkt;
  // The product item carries no revenue and still blocks the deletion: its presence for the same
  // person is enough.
  ASSERT_EQ(produkty->AddPolska(vaxo::kogo_podatnika, &produkt), vaxo::S_OK);
  // Refused: the call succeeds (the message goes to the host's dialogs)
  // and the item stays.
  EXPECT_EQ(col->DeleteAt(0), vaxo::S_OK);
  // DeleteAt gives S_OK whether it deletes or refuses, so only the count tells the two apart. Once
  // the product item is gone, the same call takes the item away and the count drops to 0.
  EXPECT_EQ(col->GetItemCount(), 1);
  ASSERT_EQ(produkty->DeleteAt(0), vaxo::S_OK);
  EXPECT_EQ(col->DeleteAt(0), vaxo::S_OK);
  EXPECT_EQ(col->GetItemCount(), 0);
}

// Each message of the business modules, raised by the smallest set of
// answers that shows it.
struct TMessageCase {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters and digits, as GoogleTest requires of parameter names.
  const char* name;
  // Passed to Start before setup runs. The cases about a deceased spouse need a settlement that
  // includes the spouse, so they use rrMalzonkowOsobno.
  vaxo::TDataTransfer_RodzajRozliczenia kind;
  // Sets the answers up and gives the node the message is expected on.
  std::function<vaxo::IPtr<vaxo::IAsyNode>(vaxo::IAsystent*, vaxo::IDataTransferSet*)> setup;
  // One whole message with its closing newline. The test searches for it as a complete line, so
  // the newline is part of what is compared.
  const char* text;
};

// Adds a scale or flat-rate item for the table's cases. It checks with EXPECT because it returns
// the item.
vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> NowaDG(vaxo::IAsystent* a, vaxo::TKogoDanePIT kogo,
                                                bool polska) {
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> dg;
  EXPECT_EQ(a->GetDGZasadyOgolne()->Add(kogo, polska, &dg), vaxo::S_OK);
  return dg;
}

// Marks the spouse as deceased in the set's personal data. The cases call it before they add the
// item, because the check runs when an answer changes and has to find the mark already in place.
void ZmarlyMalzonek(vaxo::IDataTransferSet* s) {
  vaxo::IPtr<vaxo::IPodatnik> malzonek = s->GetPodatnik(vaxo::kogo_malzonka);
  ASSERT_TRUE(malzonek);
  ASSERT_EQ(malzonek->GetMalzonekZmarl()->SetAsBool(true), vaxo::S_OK);
}

const char* const kBrakPrzychoduRyczalt =
    "Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00 w odpowiednim polu.\n";
const char* const kKrajPolska =
    "Wybrano moduł dla przychodów zagranicznych i jednocześnie wpisano kraj \"Polska\" - popraw "
    "wprowadzone dane.\n";
// The ##NazwaFormatkiAsystent## mark is part of the expected text: the message is compared with
// the mark still in it, not with a module name put in its place.
const char* const kZmarly =
    "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem "
    "zeznania podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" - za osobę zmarłą nie "
    "składa się do urzędu skarbowego jej odrębnych zeznań. Usuń dane trafiające na odrębne "
    "zeznania.\n";

// Each setup gives just the answers its message needs, leaves the decisive one open or
// contradictory, and returns the node the message hangs on. The statuses of these calls are not
// checked; an answer that failed to go in would show up as a message that is not found.
const TMessageCase kMessageCases[] = {
    {"DGBezFormyOpodatkowania", vaxo::rrPodatnika,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet*) -> vaxo::IPtr<vaxo::IAsyNode> {
       auto dg = NowaDG(a, vaxo::kogo_podatnika, true);
       // Changing this answer runs the check while the tax form is still open. The message is
       // expected on the scale answer, one of the two tax forms to choose from.
       dg->GetRegon()->SetAsVariant(std::string("123456785"));
       return dg->GetFormaOpodatSkala();
     },
     "Nie wybrano formy opodatkowania.\n"},
    {"DGBezFormyDzialalnosci", vaxo::rrPodatnika,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet*) -> vaxo::IPtr<vaxo::IAsyNode> {
       auto dg = NowaDG(a, vaxo::kogo_podatnika, true);
       dg->GetFormaOpodatSkala()->SetValue(true);
       return dg->GetDzialalnoscJednoosobowa();
     },
     "Nie wybrano formy działalności gospodarczej.\n"},
    {"DGBezMetody", vaxo::rrPodatnika,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet*) -> vaxo::IPtr<vaxo::IAsyNode> {
       auto dg = NowaDG(a, vaxo::kogo_podatnika, false);
       // The country is given but neither method is ticked, and the message is expected on the
       // proportional one.
       dg->GetKraj()->SetAsVariant(std::string("Słowacja"));
       return dg->GetProporcja();
     },
     "Nie wybrano metody unikania podwójnego opodatkowania.\n"},
    {"DGKrajPolska", vaxo::rrPodatnika,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet*) -> vaxo::IPtr<vaxo::IAsyNode> {
       auto dg = NowaDG(a, vaxo::kogo_podatnika, false);
       dg->GetProporcja()->SetValue(true);
       // Extra spaces and capitals do not hide the country: this spelling has to be recognised as
       // Poland, and so does the " polska" of the unregistered activity further down.
       dg->GetKraj()->SetAsVariant(std::string("  POLSKA "));
       return dg->GetKraj();
     },
     kKrajPolska},
    {"DGProgresjaBezPrzychodu", vaxo::rrPodatnika,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet*) -> vaxo::IPtr<vaxo::IAsyNode> {
       auto dg = NowaDG(a, vaxo::kogo_podatnika, false);
       dg->GetFormaOpodatSkala()->SetValue(true);
       dg->GetKraj()->SetAsVariant(std::string("Austria"));
       // With progression chosen and no revenue entered, the message falls on the revenue answer.
       // Its text is shorter than that of the lump-sum modules, so it is written out here.
       dg->GetProgresja()->SetValue(true);
       return dg->GetPrzychod();
     },
     "Nie podano kwoty przychodu.\n"},
    {"DGLiniowyZProgresja", vaxo::rrPodatnika,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet*) -> vaxo::IPtr<vaxo::IAsyNode> {
       auto dg = NowaDG(a, vaxo::kogo_podatnika, false);
       dg->GetFormaOpodatLiniowka()->SetValue(true);
       dg->GetKraj()->SetAsVariant(std::string("Francja"));
       // The flat rate and progression are each allowed alone; the message is about the pair. It
       // is expected on the progression answer, the later of the two.
       dg->GetProgresja()->SetValue(true);
       return dg->GetProgresja();
     },
     "Wybrano jednocześnie \"podatek liniowy\" i \"wyłączenia z progresją\" - w takim przypadku "
     "tych danych nie wykazuje się w zeznaniu rocznym. Dane zostaną utracone po przełączeniu się "
     "na \"Rozliczenie\".\n"},
    {"DGLiniowyZmarlegoMalzonka", vaxo::rrMalzonkowOsobno,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet* s) -> vaxo::IPtr<vaxo::IAsyNode> {
       ZmarlyMalzonek(s);
       auto dg = NowaDG(a, vaxo::kogo_malzonka, true);
       dg->GetDzialalnoscJednoosobowa()->SetValue(true);
       // Only the flat rate needs a return of its own for the deceased spouse, so the message
       // hangs on that answer and its text offers the scale as a way out.
       dg->GetFormaOpodatLiniowka()->SetValue(true);
       return dg->GetFormaOpodatLiniowka();
     },
     "Określono, że małżonek zmarł w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem "
     "zeznania podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" z zaznaczeniem "
     "\"podatek liniowy\" - za osobę zmarłą nie składa się do urzędu skarbowego jej odrębnych "
     "zeznań. Usuń dane trafiające na odrębne zeznania lub zmień na \"skala podatkowa\".\n"},
    {"RyczaltBezFormyDzialalnosci", vaxo::rrPodatnika,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet*) -> vaxo::IPtr<vaxo::IAsyNode> {
       vaxo::IPtr<vaxo::IDzialGospRyczalt> dg;
       EXPECT_EQ(a->GetDGRyczalt()->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK);
       dg->GetRodzajDzialal()->SetAsVariant(std::string("Taksówka"));
       return dg->GetDzialalnoscJednoosobowa();
     },
     "Nie wybrano formy działalności gospodarczej.\n"},
    {"RyczaltBezPrzychodu", vaxo::rrPodatnika,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet*) -> vaxo::IPtr<vaxo::IAsyNode> {
       vaxo::IPtr<vaxo::IDzialGospRyczalt> dg;
       EXPECT_EQ(a->GetDGRyczalt()->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK);
       dg->GetDzialalnoscJednoosobowa()->SetValue(true);
       dg->GetRodzajDzialal()->SetAsVariant(std::string("Taksówka"));
       // No rate has an amount, and the single message about it is expected on the Stawka3 answer.
       return dg->GetStawka3Podatnik()->GetBezZwolnienia();
     },
     kBrakPrzychoduRyczalt},
    {"RyczaltZmarlegoMalzonka", vaxo::rrMalzonkowOsobno,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet* s) -> vaxo::IPtr<vaxo::IAsyNode> {
       ZmarlyMalzonek(s);
       vaxo::IPtr<vaxo::IDzialGospRyczalt> dg;
       EXPECT_EQ(a->GetDGRyczalt()->Add(vaxo::kogo_malzonka, true, &dg), vaxo::S_OK);
       dg->GetDzialalnoscJednoosobowa()->SetValue(true);
       // The message hangs on the item as a whole and not on one answer, unlike the flat-rate
       // case: a lump-sum module has no other tax form to switch to.
       return dg;
     },
     kZmarly},
    {"NierejestrowanaBezMetody", vaxo::rrPodatnika,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet*) -> vaxo::IPtr<vaxo::IAsyNode> {
       vaxo::IPtr<vaxo::IDzialalnoscNierejestrowanaZagranica> item;
       EXPECT_EQ(a->GetDzialalnoscNierejestrowana()->AddZagranica(vaxo::kogo_podatnika, &item),
                 vaxo::S_OK);
       item->GetKraj()->SetAsVariant(std::string("Litwa"));
       return item->GetProporcja();
     },
     "Nie wybrano metody unikania podwójnego opodatkowania.\n"},
    {"NierejestrowanaKrajPolska", vaxo::rrPodatnika,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet*) -> vaxo::IPtr<vaxo::IAsyNode> {
       vaxo::IPtr<vaxo::IDzialalnoscNierejestrowanaZagranica> item;
       EXPECT_EQ(a->GetDzialalnoscNierejestrowana()->AddZagranica(vaxo::kogo_podatnika, &item),
                 vaxo::S_OK);
       item->GetProgresja()->SetValue(true);
       item->GetKraj()->SetAsVariant(std::string(" polska"));
       return item->GetKraj();
     },
     kKrajPolska},
    {"ProduktyBezPrzychodu", vaxo::rrPodatnika,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet*) -> vaxo::IPtr<vaxo::IAsyNode> {
       vaxo::IPtr<vaxo::ISprzPrzetProdRosZwierzRyczalt> item;
       EXPECT_EQ(a->GetSprzPrzetProdRosZwierzRyczal()->AddPolska(vaxo::kogo_podatnika, &item),
                 vaxo::S_OK);
       item->GetRodzajDzialalnosci()->SetAsVariant(std::string("Wędliny"));
       return item->GetPrzychod();
     },
     kBrakPrzychoduRyczalt},
    {"ProduktyZmarlegoMalzonka", vaxo::rrMalzonkowOsobno,
     [](vaxo::IAsystent* a, vaxo::IDataTransferSet* s) -> vaxo::IPtr<vaxo::IAsyNode> {
       ZmarlyMalzonek(s);
       vaxo::IPtr<vaxo::ISprzPrzetProdRosZwierzRyczalt> item;
       EXPECT_EQ(a->GetSprzPrzetProdRosZwierzRyczal()->AddPolska(vaxo::kogo_malzonka, &item),
                 vaxo::S_OK);
       // Amounts are passed in a type of their own, TAsyAmount, where texts go in as std::string.
       // This change of answer is also the one that runs the check.
       item->GetPrzychod()->SetAsVariant(vaxo::TAsyAmount{100 * kZl});
       return item;
     },
     kZmarly},
};

// Adds the table's cases to the fixture above. It takes WithParamInterface and not TestWithParam
// because the fixture is already a GoogleTest test class, and TestWithParam would bring in a
// second copy of that base.
class BusinessMessages : public BusinessModules,
                         public ::testing::WithParamInterface<TMessageCase> {};

TEST_P(BusinessMessages, RaisesTheMessage) {
  const TMessageCase& c = GetParam();
  Start(c.kind);
  // Has to be set before setup runs, since the messages are raised while the answers are being
  // given and not when they are read.
  ASSERT_EQ(set->SetCheckAllErrors(true), vaxo::S_OK);
  vaxo::IPtr<vaxo::IAsyNode> node = c.setup(asystent.get(), set.get());
  ASSERT_TRUE(node);
  // The last answer's change ran the check; the form's own messages on
  // the bound field may stand beside it.
  const std::string messages = "\n" + Komunikaty(node.get());
  // The leading newline on both sides ties the match to the start of a line, also for the first
  // message, and the closing newline ties it to the end. So "Nie podano kwoty przychodu." does not
  // match the lump-sum message, which goes on after the same words. On failure the messages found
  // are printed.
  EXPECT_NE(messages.find("\n" + std::string(c.text)), std::string::npos) << messages;
}

// The generator names each test after its case, for example
// Table/BusinessMessages.RaisesTheMessage/DGBezMetody, so a failure points to its row and a single
// case can be run with a filter.
INSTANTIATE_TEST_SUITE_P(Table, BusinessMessages, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
