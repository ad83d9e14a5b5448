// The amounts a PIT-36/PIT-37 takes from the pension authority's forms: the
// pension advance of PIT-11A forms and the advance of a PIT-40A after its own
// tax calculation, and the sickness benefits of PIT-11A forms, as items of
// the positions' adding machines.
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/pit_skala/income/business_rental.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace {

// Puts pension forms of the taxpayer or the spouse into the set, lets Licz() recalculate, and
// reads what reached the pension advance and the revenue of other sources. PIT11A() and PIT40A()
// both build on Informacja() and differ in the title they strike out and the amounts they fill.
// Positions are read per column, 1 for the taxpayer and 2 for the spouse. An edit to a form shows
// in them after the next Licz(), so each test recalculates between an edit and its checks.
struct ZwrotEmeryta : Zwrot {
  explicit ZwrotEmeryta(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : Zwrot(pRodzaj, true) {}

  // A form the set refuses fails the test with the set's own error text, which tells why it was
  // not added.
  TPIT40A11A* Informacja(TKogoDane pKogo) const {
    auto* form =
        static_cast<TPIT40A11A*>(zestaw->AddForm(FormularzKogoDataClass<TPIT40A11A>(), pKogo));
    EXPECT_NE(form, nullptr) << zestaw->LastErrorMessage();
    return form;
  }
  // A PIT-11A (the title "PIT-40A" struck out) with the pension advance.
  TPIT40A11A* PIT11A(TKogoDane pKogo, Currency pZaliczka) const {
    TPIT40A11A* form = Informacja(pKogo);
    form->SkresleniePIT40A->SetValue(true);
    // kPusta leaves the advance untouched, so the form has an empty advance and not one of zero.
    if (pZaliczka != kPusta) form->ZaliczkaEmerytKraj->SetValue(pZaliczka);
    return form;
  }
  // A PIT-40A with the advance and the tax due it computed.
  TPIT40A11A* PIT40A(TKogoDane pKogo, Currency pZaliczka, Currency pPodatek) const {
    TPIT40A11A* form = Informacja(pKogo);
    // The kind of form is chosen by striking out the other title, the mirror of PIT11A().
    form->SkresleniePIT11A->SetValue(true);
    form->ZaliczkaEmerytKraj->SetValue(pZaliczka);
    form->PodatekNalezny->SetValue(pPodatek);
    return form;
  }
  TPIT36PIT37_ZalEmer* Zaliczka(int pKolumna = 1) const {
    return Emerytury(pKolumna)->PIT36PIT37_ZalEmer;
  }
  TPIT36PIT37_ppKrajPrzychInneZrodla* Zasilki(int pKolumna = 1) const {
    return Inne(pKolumna)->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla;
  }
};

// The items of an adding machine as (description, value, calculated).
using TPozycje = std::vector<std::tuple<std::string, std::string, bool>>;
// Flattens the adding machine into tuples, so that one comparison covers the number of items,
// their order and whether each was calculated. The values are text with a decimal comma, such as
// "1234,56".
TPozycje Pozycje(TPoleFormularza* pPole) {
  TPozycje pozycje;
  for (int i = 0; i < pPole->Sumator()->Count(); ++i) {
    const TSumatorItem* item = pPole->Sumator()->GetItem(i);
    pozycje.emplace_back(item->Description(), item->Value(), item->Calculated());
  }
  return pozycje;
}

// Two forms of one person must merge into a single calculated item, not give one item per form.
TEST(ZaliczkaEmerytalna, ThePIT11AAdvancesAreOneItem) {
  ZwrotEmeryta r;
  r.PIT11A(kdPod, Zlote(300));
  r.PIT11A(kdPod, Zlote(450));
  r.Licz();
  // 300 + 450
  EXPECT_EQ(r.Zaliczka()->Value(), Zlote(750));
  ASSERT_EQ(r.Zaliczka()->Sumator()->Count(), 1);
  EXPECT_EQ(r.Zaliczka()->Sumator()->GetItem(0)->Description(), "Dane z PIT-11A");
  EXPECT_TRUE(r.Zaliczka()->Sumator()->GetItem(0)->Calculated());
  EXPECT_EQ(r.Zaliczka()->Caption(),
            "Emerytury - renty oraz inne krajowe świadczenia, o których mowa w art. 34 ust. 7 "
            "ustawy\r\nZaliczka pobrana przez płatnika");
  // It enters the person's advances.
  EXPECT_EQ(r.RazemZal(1)->Value(), Zlote(750));
}

TEST(ZaliczkaEmerytalna, APIT40AGivesItsAdvanceAfterItsOwnCalculation) {
  ZwrotEmeryta r;
  // The PIT-11A has no advance, so it must add no item: the count of 1 below is the PIT-40A's item
  // alone.
  r.PIT11A(kdPod, kPusta);
  // advance 2 000, tax due 2 100: 100 to pay, the advance counts 2 100
  r.PIT40A(kdPod, Zlote(2000), Zlote(2100));
  r.Licz();
  ASSERT_EQ(r.Zaliczka()->Sumator()->Count(), 1);
  EXPECT_EQ(r.Zaliczka()->Sumator()->GetItem(0)->Description(), "Dane z PIT-40A");
  EXPECT_EQ(r.Zaliczka()->Value(), Zlote(2100));
}

TEST(ZaliczkaEmerytalna, TheUsersItemsStayWhenTheItemsAreRenewed) {
  ZwrotEmeryta r;
  TPIT40A11A* pit11a = r.PIT11A(kdPod, Zlote(300));
  // Typed before the first calculation, so each later renewal has a user's item that it must leave
  // in place.
  r.Zaliczka()->Sumator()->AddItem(std::string_view("200"), "własna", 0, false);
  r.Licz();
  // 200 + 300
  EXPECT_EQ(r.Zaliczka()->Value(), Zlote(500));
  pit11a->ZaliczkaEmerytKraj->SetValue(Zlote(450));
  r.Licz();
  // 200 + 450, the item renewed
  EXPECT_EQ(r.Zaliczka()->Value(), Zlote(650));
  EXPECT_EQ(r.Zaliczka()->Sumator()->Count(), 2);
  // Emptying the only advance must drop the calculated item altogether, not keep it at zero: 200
  // remains, with one item where there were two.
  pit11a->ZaliczkaEmerytKraj->SetEmpty(true);
  r.Licz();
  EXPECT_EQ(r.Zaliczka()->Value(), Zlote(200));
  EXPECT_EQ(r.Zaliczka()->Sumator()->Count(), 1);
}

TEST(ZaliczkaEmerytalna, TheSpousesFormsFeedOnlyAJointReturn) {
  for (const TEnumRodzajRozliczenia rodzaj : {rroMalzonkowOsobno, rroMalzonkowRazem}) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    ZwrotEmeryta r(rodzaj);
    r.PIT11A(kdMal, Zlote(300));
    r.Licz();
    // Column 1 stays empty in both kinds of settlement: the spouse's advance must not land with
    // the taxpayer even when they settle jointly.
    EXPECT_TRUE(r.Zaliczka(1)->Empty());
    if (rodzaj == rroMalzonkowRazem)
      EXPECT_EQ(r.Zaliczka(2)->Value(), Zlote(300));
    else
      EXPECT_TRUE(r.Zaliczka(2)->Empty());
  }
}

TEST(ZasilkiPieniezne, TheSicknessBenefitsOfPIT11AAreARevenueOfOtherSources) {
  ZwrotEmeryta r;
  TPIT40A11A* pit11a = r.PIT11A(kdPod, kPusta);
  // 123 456 grosze are 1 234,56 zł, an amount with grosze so that the text of the item is checked
  // too.
  pit11a->PrzychodZasilekPieniezny->SetValue(Gr(123456));
  r.Licz();
  EXPECT_EQ(Pozycje(r.Zasilki()), (TPozycje{{"Dane z PIT-11A", "1234,56", true}}));
  EXPECT_EQ(r.Zasilki()->Caption(),
            "Przychody z kraju z innych źródeł, niewymienionych w wierszach powyższych");
  // A PIT-40A has no benefits to give.
  r.PIT40A(kdPod, Zlote(100), Zlote(100));
  // The same recalculation brings in the PIT-40A and the changed PITSkala_CzymJestem. The amount
  // must stay 1 234,56 while the caption gains its longer ending.
  r.pit->PITSkala_CzymJestem->SetValue(1);
  r.Licz();
  EXPECT_EQ(r.Zasilki()->Value(), Gr(123456));
  EXPECT_EQ(r.Zasilki()->Caption(),
            "Przychody z kraju z innych źródeł, niewymienionych w wierszach powyższych i w "
            "podpolach powyższych\r\n(wybierz właściwe podpole)");
}

TEST(PrzychodDG, TheIncreaseForLostInvestmentReliefsNamesThePersonOfItsColumn) {
  Zwrot r(rroMalzonkowRazem, false);
  r.Licz();
  // One caption serves both columns and differs only in the person named in its middle, so the
  // expected text is built around that word.
  for (const auto& [kolumna, osoba] : {std::pair{1, "podatnika"}, std::pair{2, "małżonka"}}) {
    EXPECT_EQ(r.pit->DochodyDG->GetDochody(kolumna)->PIT36_PrzychDG->PIT36_pp2PrzychDG->Caption(),
              std::string("Kwoty zwiększające przychód z tytułu utraty przez ") + osoba +
                  " prawa do ulg inwestycyjnych, w związku z art. 7 ust. 19 i 20 ustawy z dnia 9 "
                  "listopada 2000 r. (Dz. U. Nr 104, poz. 1104, z późn. zm.)");
  }
}

}  // namespace
}  // namespace calc::test::rozliczenie
