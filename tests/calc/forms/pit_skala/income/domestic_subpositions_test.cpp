// The domestic sub-positions, advances and additions of the PIT-36/PIT-37
// that gather their amounts from the person's information returns: one
// calculated item per rule, described after the form it comes from, beside
// the user's own items; the person, form and data gates; the spouse's
// column; the advances' captions and checks by the form kind.
//
// Limits of 2018 used below: the yearly cap of the 50 % costs 85 528 zł;
// the employee costs of one employment with commuting 12 × 139,06 =
// 1 668,72 zł.
#include "calc/forms/pit_skala/income/domestic_subpositions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/engine/fields/sumator.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/set/person/person_node.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Turns whole grosze into Currency, for amounts that Zlote cannot write as a round number:
// Gr(166872) is 1 668,72 zł.
constexpr Currency Gr(std::int64_t pGrosze) { return pGrosze * (kCurrencyUnitsPerZloty / 100); }

// One item of an adding machine.
struct Pozycja {
  // Equality compares description, amount and origin together, so a right amount under the wrong
  // description still fails a test.
  std::string opis;
  Currency kwota = 0;
  // Defaults to true, so a two-value entry such as {"Dane z PIT-11", amount} means a gathered
  // item. An item of the user's own has to state false.
  bool obliczona = true;
  friend bool operator==(const Pozycja&, const Pozycja&) = default;
  // GoogleTest finds this function by argument-dependent lookup and uses it when a comparison
  // fails. The amount is printed in raw Currency units, not in złoty.
  friend void PrintTo(const Pozycja& p, std::ostream* os) {
    *os << "{\"" << p.opis << "\", " << p.kwota << ", " << p.obliczona << "}";
  }
};
using TPozycje = std::vector<Pozycja>;

// Copies the adding machine in its own order, the user's items included. Comparing the result with
// a list therefore also checks the order of the items and that there are no extra ones.
TPozycje Pozycje(TPoleFormularza* pPole) {
  TPozycje pozycje;
  for (int i = 0; i < pPole->Sumator()->Count(); ++i) {
    const TSumatorItem* item = pPole->Sumator()->GetItem(i);
    Currency kwota = 0;
    bool poza_zakresem = false;
    // An item's value has to be converted before it can be compared as an amount. The expectation
    // is not fatal: an unreadable item fails the test, but the remaining items are still listed
    // and the raw value is shown.
    EXPECT_TRUE(SumatorItemAmount(item->Value(), kwota, poza_zakresem)) << item->Value();
    pozycje.push_back({item->Description(), kwota, item->Calculated()});
  }
  return pozycje;
}

// Keeps an empty position apart from one holding 0. The column tests rely on this, as a column
// that gathers nothing must stay empty.
std::optional<Currency> Wartosc(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// A return with the information returns of its persons.
struct Informacje {
  // Starts as a taxpayer's own PIT-37 unless told otherwise. The form kind is set before any
  // information return is added, and a test may switch it later.
  explicit Informacje(bool pPIT37 = true, TEnumRodzajRozliczenia pRodzaj = rroPodatnika)
      : z(pRodzaj) {
    // The kind is an index: 0 is PIT-37 and 1 is PIT-36.
    z.pit->PITSkala_CzymJestem->SetValue(pPIT37 ? 0 : 1);
  }
  template <typename T>
  T* Dodaj(const char* pKlasa, TKogoDane pKogo) const {
    // The cast is unchecked, so pKlasa and T have to name the same form. If the set refuses the
    // form, its own error message is added to the failure.
    auto* form = static_cast<T*>(z.zestaw->AddForm(pKlasa, pKogo));
    EXPECT_NE(form, nullptr) << z.zestaw->LastErrorMessage();
    return form;
  }
  // Each call adds a new form to the set; it does not look up an earlier one. A test that wants to
  // change a form later has to keep the returned pointer, and two calls stand for two payers.
  TPIT11* PIT11(TKogoDane pKogo = kdPod) const { return Dodaj<TPIT11>("TPIT11", pKogo); }
  // A PIT-40A: the title "PIT-11A" struck out.
  TPIT40A11A* PIT40A(TKogoDane pKogo = kdPod) const {
    TPIT40A11A* form = Dodaj<TPIT40A11A>("TPIT40A11A", pKogo);
    form->SkresleniePIT11A->SetValue(true);
    return form;
  }
  // The mirror image of PIT40A: one form class serves both titles, and the title left standing
  // decides which of the two rules reads it.
  TPIT40A11A* PIT11A(TKogoDane pKogo = kdPod) const {
    TPIT40A11A* form = Dodaj<TPIT40A11A>("TPIT40A11A", pKogo);
    form->SkresleniePIT40A->SetValue(true);
    return form;
  }
  TPIT8C* PIT8C(TKogoDane pKogo = kdPod) const { return Dodaj<TPIT8C>("TPIT8C", pKogo); }
  void Licz() const { z.zestaw.Licz(); }
  // Tests also call this straight after changing a form, without Licz, and expect the new amounts
  // to be gathered. The check therefore has to bring the calculation up to date too.
  void Sprawdz() const { z.zestaw.Sprawdz(false); }

  // In all the accessors below k is the column: 1 for the taxpayer, 2 for the spouse.
  TDochodyStosunekPracy* Praca(int k = 1) const {
    return z.pit->DochodyStosunekPracy->GetDochody(k);
  }
  // This node is both a group and a position: its parts hold the gathered costs, and its own value
  // is the costs total that the income subtracts.
  TPIT36PIT37_KosztySP* KosztyPracy(int k = 1) const { return Praca(k)->PIT36PIT37_KosztySP; }
  TPIT36PIT37_DzialOsob* DzialOsob(int k = 1) const {
    return z.pit->DochodyDzialOsob->GetDochody(k);
  }
  TPIT36PIT37_KosztyDzialOsob* KosztyDzialOsob(int k = 1) const {
    return DzialOsob(k)->PIT36PIT37_KosztyDzialOsob;
  }
  TPIT36PIT37_Prawa* Prawa(int k = 1) const { return z.pit->DochodyPrawa->GetDochody(k); }
  TPIT36PIT37_InneZrodla* Inne(int k = 1) const { return z.pit->DochodyInneZrodla->GetDochody(k); }
  TPIT36PIT37_Emer* Emer(int k = 1) const { return z.pit->DochodyEmerytura->GetDochody(k); }

  // The positions most tests read.
  TPIT36PIT37_ppPrzychSPKraj* PrzychodSP(int k = 1) const {
    return Praca(k)->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj;
  }
  TPIT36PIT37_ppKrajPrzychInneZrodla* PrzychodInny(int k = 1) const {
    return Inne(k)->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla;
  }
  // The costs that belong to Przychod50SP. They stay apart from the ordinary employment costs
  // until the income is computed.
  TPIT36PIT37_ppKosztySP50ProcKraj* Koszty50SP(int k = 1) const {
    return Praca(k)->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj;
  }
  TPIT36PIT37_ppPrzychSP50ProcKosztyKraj* Przychod50SP(int k = 1) const {
    return Praca(k)->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj;
  }
  TPIT36PIT37_ppKrajPrzychPrawa* PrzychodPrawa(int k = 1) const {
    return Prawa(k)->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa;
  }
  TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty* Przychod50Prawa(int k = 1) const {
    return Prawa(k)->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty;
  }
  TPIT36PIT37_ppKrajKosztyPrawa50Proc* Koszty50Prawa(int k = 1) const {
    return Prawa(k)->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc;
  }
  TPIT36PIT37_ppKrajKosztyPrawa* KosztyPrawa(int k = 1) const {
    return Prawa(k)->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa;
  }

  Zeznanie z;
};

// The expected result when a position has no items at all, neither gathered nor typed.
const TPozycje kBrak{};

// ---------------------------------------------------------------------------
// Two employers and the pension authority

// Employer A: revenue 60 000,00, costs of one employment 1 335,00, advance
// 3 500 zł, and authors' revenue 40 000,00 under employment with the 50 %
// costs 20 000,00. Employer B: revenue 24 000,00, costs with commuting
// 1 668,72, tickets 1 800,00, advance 1 200 zł. The pension authority's
// PIT-40A: pensions 18 000,00 and a refunded health contribution 150,00.
struct DwochPracodawcowIEmerytura : Informacje {
  // Fills the three forms on a default PIT-37 with individual filing and calculates once, so a
  // test can read the positions at once. Whatever a test changes afterwards needs its own Licz or
  // Sprawdz.
  DwochPracodawcowIEmerytura() {
    pit11_a = PIT11();
    pit11::TSPKraj* a = pit11_a->SPKraj;
    a->PrzychodSP->SetValue(Zlote(60000));
    a->KosztUstawaSP->SetValue(Zlote(1335));
    // The number of employments is a separate choice from the amount of the costs. "One" here and
    // "one with commuting" at employer B together decide the limit that is later put on the summed
    // costs.
    a->IloscStosPracaSP->Jeden->Check();
    a->Przychod50ProcKosztySPKraj->SetValue(Zlote(40000));
    a->Koszty50ProcSPKraj->SetValue(Zlote(20000));
    // Marks employer A's row as one that uses the 50 % costs. The first test relies on it to find
    // the 20 000,00 in the 50 % positions and nothing in the position for authors' costs.
    pit11_a->SP->RodzajStosKosztSP->Procentowe->Check();
    pit11_a->SP->ZaliczkaSP->SetValue(Zlote(3500));

    pit11_b = PIT11();
    pit11::TSPKraj* b = pit11_b->SPKraj;
    b->PrzychodSP->SetValue(Zlote(24000));
    b->KosztUstawaSP->SetValue(Gr(166872));
    b->IloscStosPracaSP->JedenZDojazdem->Check();
    b->KosztBiletySP->SetValue(Zlote(1800));
    pit11_b->SP->ZaliczkaSP->SetValue(Zlote(1200));

    pit40a = PIT40A();
    pit40a->PrzychodEmerytKraj->SetValue(Zlote(18000));
    // The refund is no part of the pension income: it ends among the additions to the tax, in
    // another section of the return.
    pit40a->ZwrotSkladkaZdrowotna->SetValue(Zlote(150));
    Licz();
  }
  TPIT11* pit11_a = nullptr;
  TPIT11* pit11_b = nullptr;
  TPIT40A11A* pit40a = nullptr;
};

// Follows the amounts from the forms to the derived values: first the gathered items, then the
// options and limits taken from them, and last the income. A wrong item at the top therefore shows
// in the later expectations as well.
TEST(ZbieranieZInformacji, TwoEmployersAndAPensionFillEveryPosition) {
  DwochPracodawcowIEmerytura r;
  TPIT36PIT37_KosztySP* koszty = r.KosztyPracy();
  // 60 000,00 + 24 000,00
  EXPECT_EQ(Pozycje(r.PrzychodSP()), (TPozycje{{"Dane z PIT-11", Zlote(84000)}}));
  // The value of a position is the sum of its items, so it is checked beside the list.
  EXPECT_EQ(r.PrzychodSP()->Value(), Zlote(84000));
  // 1 335,00 + 1 668,72
  EXPECT_EQ(Pozycje(koszty->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj),
            (TPozycje{{"Dane z PIT-11", Gr(300372)}}));
  EXPECT_EQ(Pozycje(koszty->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety),
            (TPozycje{{"Dane z PIT-11", Zlote(1800)}}));
  // 3 500 + 1 200
  EXPECT_EQ(Pozycje(r.Praca()->PIT36PIT37_ZalSP), (TPozycje{{"Dane z PIT-11", Zlote(4700)}}));
  EXPECT_EQ(r.Praca()->PIT36PIT37_ZalSP->Value(), Zlote(4700));

  // Every row with 50 % data asks for the 50 % costs and 20 000,00 is below
  // the cap: the 50 % positions take them as they are.
  EXPECT_EQ(Pozycje(r.Przychod50SP()), (TPozycje{{"Dane z PIT-11", Zlote(40000)}}));
  EXPECT_EQ(Pozycje(r.Koszty50SP()), (TPozycje{{"Dane z PIT-11", Zlote(20000)}}));
  EXPECT_EQ(Pozycje(koszty->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj),
            kBrak);

  // "One" and "one with commuting": one employment with commuting, whose
  // limit is 1 668,72 < 3 003,72; the tickets 1 800,00 are higher.
  TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* opcje =
      koszty->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
  EXPECT_TRUE(opcje->PIT36PIT37_ppKosztySPIloscSP->ZJednegoSP->Value());
  EXPECT_TRUE(opcje->PIT36PIT37_ppKosztySPInfoDojazd->ZDojazdem->Value());
  EXPECT_EQ(Wartosc(koszty->PIT36PIT37_ppKosztySPKwPoLimicie), Gr(166872));
  // The gathered 3 003,72 is first cut to the limit of 1 668,72 and then compared with the
  // tickets, and the higher amount wins. Without the cut the total would be 3 003,72 and the
  // tickets would never count.
  EXPECT_EQ(Wartosc(koszty), Zlote(1800));
  // (84 000,00 + 40 000,00) − (1 800,00 + 20 000,00) = 102 200,00
  EXPECT_EQ(Wartosc(r.Praca()->PIT36PIT37_DochodSP), Zlote(102200));

  EXPECT_EQ(Pozycje(r.Emer()->PIT36PIT37_PrzychEmer), (TPozycje{{"Dane z PIT-40A", Zlote(18000)}}));
  // No costs are set against a pension, so its income equals its revenue.
  EXPECT_EQ(Wartosc(r.Emer()->PIT36PIT37_DochodEmer), Zlote(18000));
  // Individual filing names nobody.
  EXPECT_EQ(Pozycje(r.z.pit->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku),
            (TPozycje{{"Dane z PIT-40A", Zlote(150)}}));
}

// Recalculating rewrites the gathered item and leaves the user's alone, so repeated calculations
// must not pile up items.
TEST(ZbieranieZInformacji, ItemsFollowTheFormsAndTheUsersItemsStay) {
  DwochPracodawcowIEmerytura r;
  // Added by hand, with the amount given as text. The expected lists show it as not calculated and
  // standing before the gathered item.
  r.PrzychodSP()->Sumator()->AddItem(std::string_view("200"), "premia", 0, false);
  // Raises employer B from 24 000,00 to 25 000,00. The single gathered item must change to 85
  // 000,00; a second item beside the old 84 000,00 would count the wages twice.
  r.pit11_b->SPKraj->PrzychodSP->SetValue(Zlote(25000));
  r.Licz();
  // 200,00 + (60 000,00 + 25 000,00)
  EXPECT_EQ(Pozycje(r.PrzychodSP()),
            (TPozycje{{"premia", Zlote(200), false}, {"Dane z PIT-11", Zlote(85000)}}));
  EXPECT_EQ(r.PrzychodSP()->Value(), Zlote(85200));
  // A deleted form takes its item away at the next calculation.
  r.pit11_a->SPKraj->PrzychodSP->SetEmpty(true);
  // Both revenues are emptied while the forms themselves stay in the set. A rule that finds no
  // amount leaves no item, rather than an item of 0.
  r.pit11_b->SPKraj->PrzychodSP->SetEmpty(true);
  r.Licz();
  EXPECT_EQ(Pozycje(r.PrzychodSP()), (TPozycje{{"premia", Zlote(200), false}}));
  EXPECT_EQ(r.PrzychodSP()->Value(), Zlote(200));
  // The check phase neither adds nor removes an item.
  r.pit11_a->SPKraj->PrzychodSP->SetValue(Zlote(1000));
  // The new 1 000,00 must be gathered exactly once, although calculation and check both pass over
  // the position.
  r.Sprawdz();
  EXPECT_EQ(Pozycje(r.PrzychodSP()),
            (TPozycje{{"premia", Zlote(200), false}, {"Dane z PIT-11", Zlote(1000)}}));
}

// The amount is set on the position before the first calculation, when it has no items yet.
// Gathering turns it into a user's item with an empty description, so the typed amount is neither
// overwritten nor lost from the sum.
TEST(ZbieranieZInformacji, ATypedAmountBecomesAnItemBesideTheGatheredOne) {
  Informacje r;
  r.PIT11()->PrAutor->PrzychodPrAutorKraj->SetValue(Zlote(1000));
  r.PrzychodPrawa()->SetValue(Zlote(300));
  r.Licz();
  // 300,00 typed + 1 000,00 gathered
  EXPECT_EQ(Pozycje(r.PrzychodPrawa()),
            (TPozycje{{"", Zlote(300), false}, {"Dane z PIT-11", Zlote(1000)}}));
  EXPECT_EQ(r.PrzychodPrawa()->Value(), Zlote(1300));
}

// The pension income is derived by a formula and has no gathered items, so a typed amount cannot
// stand beside the computed one. The typed amount wins and the difference is reported as a high
// error.
TEST(ZbieranieZInformacji, ATypedValueUnlikeTheComputedStaysWithItsMessage) {
  DwochPracodawcowIEmerytura r;
  TPIT36PIT37_DochodEmer* dochod = r.Emer()->PIT36PIT37_DochodEmer;
  dochod->SetValue(Zlote(17000));
  r.Sprawdz();
  // The pension income is the revenue, 18 000,00; the user's 17 000,00 stays.
  EXPECT_EQ(dochod->Value(), Zlote(17000));
  // The message names the position by the number the form gives it, so the expected text is built
  // from NumerPola.
  EXPECT_EQ(Bledy(dochod), (TBledy{{errHigh, "W poz. " + dochod->NumerPola() +
                                                 " wartość jest niezgodna z obliczoną."}}));
  // A value typed in a gathered position that has no item of its own is
  // not touched while no rule fires.
  TPIT36PIT37_ppKrajKosztyInneZrodla* koszty =
      r.Inne()->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla;
  koszty->SetValue(Zlote(500));
  r.Sprawdz();
  EXPECT_EQ(Wartosc(koszty), Zlote(500));
  EXPECT_EQ(koszty->ErrorCount(), 0);
}

// ---------------------------------------------------------------------------
// Gates

TEST(ZbieranieZInformacji, OnlyAPIT11OfTheDomesticScopeOpensThePlainRule) {
  Informacje r;
  TPIT11* rozszerzony = r.PIT11();
  // The scope, not the amount, keeps this form from being gathered: its 700,00 is filled in, yet
  // the position stays empty.
  rozszerzony->Zakres->Rozszerzony->Check();
  rozszerzony->PrAutor->PrzychodPrAutorKraj->SetValue(Zlote(700));
  r.Licz();
  EXPECT_EQ(Pozycje(r.PrzychodPrawa()), kBrak);
  EXPECT_TRUE(r.PrzychodPrawa()->Empty());

  // A domestic one opens it, and both forms are summed; an empty position
  // on the second adds nothing.
  TPIT11* krajowy = r.PIT11();
  // The gate looks at the person's forms together. Once one domestic PIT-11 exists, the form of
  // the wider scope counts too, so the sum is 1 700,00 and not 1 000,00.
  krajowy->PrAutor->PrzychodPrAutorKraj->SetValue(Zlote(1000));
  r.PIT11()->PrAutor->ZaliczkaPrAutor->SetValue(Zlote(10));
  r.Licz();
  // 700,00 + 1 000,00
  EXPECT_EQ(Pozycje(r.PrzychodPrawa()), (TPozycje{{"Dane z PIT-11", Zlote(1700)}}));
}

// One filing kind with the columns expected to gather under it.
struct WierszKolumny {
  TEnumRodzajRozliczenia rodzaj;
  bool podatnik;  // the taxpayer's column gathers
  bool malzonek;  // the spouse's column gathers
};

class KolumnyZbieraniaTest : public testing::TestWithParam<WierszKolumny> {};

// The two persons get different amounts, so a column that read the other person's form would show
// the wrong figure and not pass by chance.
TEST_P(KolumnyZbieraniaTest, EachColumnGathersTheFormsOfItsOwnPerson) {
  const WierszKolumny& w = GetParam();
  Informacje r(true, w.rodzaj);
  r.PIT11(kdPod)->SPKraj->PrzychodSP->SetValue(Zlote(1000));
  // The spouse's form is added under separate filing as well. Column 2 must then stay empty
  // because of the filing kind, not for lack of data.
  r.PIT11(kdMal)->SPKraj->PrzychodSP->SetValue(Zlote(2000));
  r.Licz();
  // The explicit std::optional gives both branches a common type; a bare amount and nullopt have
  // none.
  EXPECT_EQ(Wartosc(r.PrzychodSP(1)), w.podatnik ? std::optional(Zlote(1000)) : std::nullopt);
  EXPECT_EQ(Wartosc(r.PrzychodSP(2)), w.malzonek ? std::optional(Zlote(2000)) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rozliczenia, KolumnyZbieraniaTest,
                         testing::Values(WierszKolumny{rroMalzonkowOsobno, true, false},
                                         WierszKolumny{rroMalzonkowRazem, true, true}));

// ---------------------------------------------------------------------------
// Personal activity

TEST(DzialalnoscOsobista, CostsOfPoints579FollowTheKindOfEachRow) {
  // Revenues and advances of the points are summed into one position each, while the costs go to a
  // separate position for each point. Three payers with different kinds show both at once.
  Informacje r;
  TPIT11* p7 = r.PIT11();
  p7->DzialOs->RodzajDzialWykOs->Art13Pkt7->Check();
  p7->DzialOs->PrzychodDzialOsKraj->SetValue(Zlote(5000));
  p7->DzialOs->KosztyDzialOsKraj->SetValue(Zlote(1000));
  p7->DzialOs->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(288));
  TPIT11* p9 = r.PIT11();
  p9->DzialOs->RodzajDzialWykOs->Art13Pkt9->Check();
  p9->DzialOs->PrzychodDzialOsKraj->SetValue(Zlote(3000));
  p9->DzialOs->KosztyDzialOsKraj->SetValue(Zlote(600));
  TPIT11* p5 = r.PIT11();
  // The civic-duty row has costs and an advance but no revenue, so no civic item appears beside
  // the 8 000,00 in the revenue position.
  p5->CzynSpol->RodzajCzynnSpol->Art13Pkt5->Check();
  p5->CzynSpol->KosztyCzynnSpolKraj->SetValue(Zlote(400));
  p5->CzynSpol->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(12));
  r.Licz();
  TPIT36PIT37_KosztyDzialOsob* koszty = r.KosztyDzialOsob();
  // 5 000,00 + 3 000,00
  EXPECT_EQ(Pozycje(r.DzialOsob()->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob),
            (TPozycje{{"Dane z PIT-11", Zlote(8000)}}));
  EXPECT_EQ(
      Pozycje(
          koszty->PIT36_ppKosztyDzialOsob_Art13Pkt5->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj),
      (TPozycje{{"Dane z PIT-11", Zlote(400)}}));
  EXPECT_EQ(
      Pozycje(
          koszty->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj),
      (TPozycje{{"Dane z PIT-11", Zlote(1000)}}));
  EXPECT_EQ(
      Pozycje(
          koszty->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj),
      (TPozycje{{"Dane z PIT-11", Zlote(600)}}));
  // 288 + 12, from the activity row and the civic-duty row
  EXPECT_EQ(Pozycje(r.DzialOsob()->PIT36PIT37_ZalDzialOsob),
            (TPozycje{{"Dane z PIT-11", Zlote(300)}}));
}

// The rows of points 2, 4, 6 and 8 as the payers report them.
struct WierszArt13 {
  int punkt;                 // of art. 13
  bool czynnosci_spoleczne;  // the civic-duty row (point 6 only)
  int metoda;                // 0 none, 1 lump-sum, 2 actual
  // Empty means that the field is left unfilled, which is not the same as entering 0. This holds
  // for all three amounts.
  std::optional<Currency> koszty;
  // Used with the actual method: 70,00 here and nothing in koszty gives an item of 70,00.
  std::optional<Currency> koszty_faktyczne;
  // A row with a revenue but no costs still takes part in the agreement on the method. A lump-sum
  // row of 100,00 beside an actual-method row with only a revenue of 300,00 leaves the point
  // without an item.
  std::optional<Currency> przychod;
};

struct PrzypadekArt13 {
  // Becomes the suffix of the test's name, so it has to be unique and consist of letters and
  // digits.
  const char* nazwa;
  std::vector<WierszArt13> wiersze;
  std::vector<Currency> pozycje;  // the items, in the order of the points
};

class KosztyArt13Test : public testing::TestWithParam<PrzypadekArt13> {};

// Each row's method is held as the payer reported it (locked by the user):
// the set would otherwise make the person's rows of one point agree.
void UstawWierszArt13(TPIT11* pForm, const WierszArt13& w) {
  // Takes the base type for convenience and casts down unchecked, so it may be given amount fields
  // only. An empty optional leaves the field untouched.
  auto ustaw = [](TPoleFormularza* pPole, std::optional<Currency> pKwota) {
    if (pKwota) static_cast<TPFKwotowe*>(pPole)->SetValue(*pKwota);
  };
  // The civic-duty row sits in another part of the form with its own fields. It is set to point 6
  // without looking at punkt, and the early return keeps the activity row empty.
  if (w.czynnosci_spoleczne) {
    pit11::TCzynSpol* c = pForm->CzynSpol;
    c->RodzajCzynnSpol->Art13Pkt6->Check();
    if (w.metoda == 1) c->RodzajStosKosztCzynnSpolKraj->Procentowe->Check();
    if (w.metoda == 2) c->RodzajStosKosztCzynnSpolKraj->Faktyczne->Check();
    c->RodzajStosKosztCzynnSpolKraj->SetCalcLockByUser(true);
    ustaw(c->KosztyCzynnSpolKraj, w.koszty);
    ustaw(c->KosztyFaktyczneCzynnSpolKraj, w.koszty_faktyczne);
    ustaw(c->PrzychodCzynnSpolKraj, w.przychod);
    return;
  }
  pit11::TDzialOs* d = pForm->DzialOs;
  pit11::TPIT11_RodzajDzialWykOs* rodzaj = d->RodzajDzialWykOs;
  // Only the points 2, 4, 6 and 8 are matched. A table row with another number would leave the
  // kind unchosen.
  if (w.punkt == 2) rodzaj->Art13Pkt2->Check();
  if (w.punkt == 4) rodzaj->Art13Pkt4->Check();
  if (w.punkt == 6) rodzaj->Art13Pkt6->Check();
  if (w.punkt == 8) rodzaj->Art13Pkt8->Check();
  if (w.metoda == 1) d->RodzajStosKosztDzialOsKraj->Procentowe->Check();
  if (w.metoda == 2) d->RodzajStosKosztDzialOsKraj->Faktyczne->Check();
  // The lock is set even when no method was chosen, which keeps the choice empty. The case in
  // which a row without a method blocks its point depends on this.
  d->RodzajStosKosztDzialOsKraj->SetCalcLockByUser(true);
  ustaw(d->KosztyDzialOsKraj, w.koszty);
  ustaw(d->KosztyFaktyczneDzialOsKraj, w.koszty_faktyczne);
  ustaw(d->PrzychodDzialOsKraj, w.przychod);
}

TEST_P(KosztyArt13Test, OneItemPerPointWhoseRowsAgreeOnTheMethod) {
  const PrzypadekArt13& p = GetParam();
  Informacje r;
  // Each row gets its own PIT-11, so agreement on a method is tested between payers of the same
  // person.
  for (const WierszArt13& w : p.wiersze) UstawWierszArt13(r.PIT11(), w);
  r.Licz();
  TPozycje oczekiwane;
  // The items share one description, so the amounts and their order alone tell which point gave
  // which item.
  for (const Currency kwota : p.pozycje) oczekiwane.push_back({"Dane z PIT-11", kwota});
  EXPECT_EQ(Pozycje(r.KosztyDzialOsob()
                        ->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8
                        ->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj),
            oczekiwane);
}

// Stands for an unfilled amount in the table below.
const std::optional<Currency> kPusto;

// In the last case point 2 loses even its valid 40,00, because another row of that point has no
// method. Point 4 still gives 30,00 and point 8 gives 20,00 from its actual costs, in the order of
// the points.
INSTANTIATE_TEST_SUITE_P(
    Punkty, KosztyArt13Test,
    testing::Values(
        // 100,00 + 50,00
        PrzypadekArt13{"DwaRyczaltowe",
                       {{8, false, 1, Zlote(100), kPusto, Zlote(500)},
                        {8, false, 1, Zlote(50), kPusto, Zlote(250)}},
                       {Zlote(150)}},
        PrzypadekArt13{"RyczaltowyIFaktycznyZPrzychodem",
                       {{8, false, 1, Zlote(100), kPusto, Zlote(500)},
                        {8, false, 2, kPusto, kPusto, Zlote(300)}},
                       {}},
        PrzypadekArt13{
            "FaktyczneBezPrzychodu", {{8, false, 2, kPusto, Zlote(70), kPusto}}, {Zlote(70)}},
        // 120,00 from the activity row + 80,00 from the civic-duty row
        PrzypadekArt13{
            "Punkt6WObuWierszach",
            {{6, false, 1, Zlote(120), kPusto, kPusto}, {6, true, 1, Zlote(80), kPusto, kPusto}},
            {Zlote(200)}},
        // Point 2's row without a method blocks point 2 only.
        PrzypadekArt13{"BezMetodyBlokujeTylkoSwojPunkt",
                       {{2, false, 1, Zlote(40), kPusto, kPusto},
                        {2, false, 0, kPusto, kPusto, Zlote(10)},
                        {4, false, 1, Zlote(30), kPusto, kPusto},
                        {8, false, 2, kPusto, Zlote(20), kPusto}},
                       {Zlote(30), Zlote(20)}}),
    [](const testing::TestParamInfo<PrzypadekArt13>& i) { return std::string(i.param.nazwa); });

// One payer's civic revenue can be taken as it stands; with two payers the taxable amount is no
// longer their sum.
TEST(DzialalnoscOsobista, CivicRevenueOfOnePayerWithoutPITR) {
  Informacje r;
  // Wages on a domestic PIT-11 open the forms; the civic revenue is typed on
  // PIT-11 forms of the foreign scope, which keep it without a PIT-R.
  r.PIT11()->SPKraj->PrzychodSP->SetValue(Zlote(10000));
  TPIT11* pierwszy = r.PIT11();
  pierwszy->Zakres->Rozszerzony->Check();
  pierwszy->CzynSpol->PrzychodCzynnSpolKraj->SetValue(Zlote(900));
  r.Licz();
  TPoleFormularza* przychod =
      r.DzialOsob()->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob;
  // The description differs from the plain "Dane z PIT-11": civic revenue comes from a rule of its
  // own, even when no PIT-R is present.
  EXPECT_EQ(Pozycje(przychod), (TPozycje{{"Dane z PIT-11 lub/i PIT/R", Zlote(900)}}));
  // A second payer's civic revenue without PIT-R: each payer deducted a free
  // amount, so the user enters the taxable total.
  TPIT11* drugi = r.PIT11();
  drugi->Zakres->Rozszerzony->Check();
  // The second payer does not raise the item to 1 300,00. It withdraws the 900,00 gathered before,
  // so the position ends without items.
  drugi->CzynSpol->PrzychodCzynnSpolKraj->SetValue(Zlote(400));
  r.Licz();
  EXPECT_EQ(Pozycje(przychod), kBrak);
}

TEST(DzialalnoscOsobista, ThePersonsOwnPITRWithoutCivicRevenueOnPIT11) {
  Informacje r;
  // The PIT-R is added to the set directly, and no PIT-11 exists at all. This rule therefore needs
  // no domestic PIT-11 to open it.
  auto* pitr = r.Dodaj<TPITR>("TPITR", kdPod);
  // An amount with grosze, 1 234,56, shows that the total is carried over without rounding.
  pitr->RazemKwPoOdliczKwWolnychKraj->SetValue(Gr(123456));
  r.Licz();
  EXPECT_EQ(Pozycje(r.DzialOsob()->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob),
            (TPozycje{{"Dane z PIT-11 lub/i PIT/R", Gr(123456)}}));
}

TEST(DzialalnoscOsobista, AnAdvanceLeftEmptyBesideARevenueIsAskedForInTheFormsWords) {
  for (const bool pit37 : {true, false}) {
    SCOPED_TRACE(pit37);
    // A new return for each kind, so no message or caption is left over from the other pass.
    Informacje r(pit37);
    // The revenue is typed and there is no information return, so no advance can be gathered and
    // the position stays empty for the check.
    r.DzialOsob()->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob->SetValue(
        Zlote(1000));
    r.Sprawdz();
    // The same words occur twice in the message, once for the missing amount and once in the
    // advice to enter 0.
    const std::string slowo = pit37 ? "zaliczki pobranej przez płatnika" : "należnej zaliczki";
    EXPECT_EQ(Bledy(r.DzialOsob()->PIT36PIT37_ZalDzialOsob),
              (TBledy{{errLow, "Podano przychód, a nie podano kwoty " + slowo + ". Jeśli " + slowo +
                                   " nie było, wpisz 0."}}));
    // The first line of the caption is the same for both kinds; only the line after the break
    // follows the form.
    EXPECT_EQ(r.DzialOsob()->PIT36PIT37_ZalDzialOsob->Caption(),
              std::string("Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w "
                          "tym umowy o dzieło i zlecenia)\r\n") +
                  (pit37 ? "Zaliczka pobrana przez płatnika"
                         : "Należna zaliczka, w tym zaliczka pobrana przez płatnika"));
  }
}

// ---------------------------------------------------------------------------
// Rights and other sources

TEST(PrawaIInneZrodla, TheRightsAdvanceIsAskedForBesideTheRevenueWith50PercentCosts) {
  Informacje r;
  // Only the revenue with the 50 % costs is filled. The ordinary revenue from rights is empty, yet
  // the advance is still asked for.
  r.Przychod50Prawa()->SetValue(Zlote(2000));
  r.Sprawdz();
  EXPECT_EQ(Bledy(r.Prawa()->PIT36PIT37_ZalPrawa),
            (TBledy{{errLow,
                     "Podano przychód, a nie podano kwoty zaliczki pobranej przez płatnika. Jeśli "
                     "zaliczki pobranej przez płatnika nie było, wpisz 0."}}));
  // The form brings nothing but the advance. Once its 180,00 is gathered the position is no longer
  // empty, and the next check drops the message.
  r.PIT11()->PrAutor->ZaliczkaPrAutor->SetValue(Zlote(180));
  r.Sprawdz();
  EXPECT_EQ(Pozycje(r.Prawa()->PIT36PIT37_ZalPrawa), (TPozycje{{"Dane z PIT-11", Zlote(180)}}));
  EXPECT_EQ(r.Prawa()->PIT36PIT37_ZalPrawa->ErrorCount(), 0);
}

TEST(PrawaIInneZrodla, FiveRevenuesOfOtherSourcesAndTheArt20RevenueAreTwoItems) {
  Informacje r;
  TPIT11* aktywizacja = r.PIT11();
  // The activation contract and the other sources below are different parts of the PIT-11, but
  // their revenues and advances end in the same item.
  aktywizacja->UmowaAktywiz->Przychod->SetValue(Zlote(1500));
  aktywizacja->UmowaAktywiz->KosztyUzyskaniaPrzychodu->SetValue(Zlote(300));
  aktywizacja->UmowaAktywiz->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(86));
  TPIT11* inne = r.PIT11();
  inne->InneZrodla->PrzychodInneZrodlaKraj->SetValue(Zlote(500));
  inne->InneZrodla->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(14));
  // A PIT-11 of the earlier version gives no art. 20 revenue.
  TPIT11* stary = r.PIT11();
  // If this amount were read, the second item would be 12 499,00 instead of 2 500,00.
  stary->PIT11_InforPrzychodArt20Ust1_1->PIT11_KwPrzychodArt20Ust1->SetValue(Zlote(9999));
  TPIT8C* pit8c = r.PIT8C();
  pit8c->PIT8C_InforPrzychodArt20Ust1[0]->PIT8C_KwPrzychodArt20Ust1->SetValue(Zlote(2500));
  // The scholarship advance gets its own item, described after the PIT-8C, and is not added to the
  // 100,00 from the PIT-11 forms.
  pit8c->PIT8C_Stypendium->PIT8C_StypendiumZalPobranaPrzezPlatnika->SetValue(Zlote(40));
  r.Licz();
  // 1 500,00 + 500,00; then the PIT-8C's 2 500,00
  EXPECT_EQ(Pozycje(r.PrzychodInny()), (TPozycje{{"Dane z PIT-11", Zlote(2000)},
                                                 {"Dane z PIT-8C i/lub PIT-11", Zlote(2500)}}));
  EXPECT_EQ(Pozycje(r.Inne()->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla),
            (TPozycje{{"Dane z PIT-11", Zlote(300)}}));
  // 86 + 14; then the scholarship advance 40
  EXPECT_EQ(Pozycje(r.Inne()->PIT36PIT37_ZalInneZrodla),
            (TPozycje{{"Dane z PIT-11", Zlote(100)}, {"Dane z PIT-8C", Zlote(40)}}));

  // A PIT-11 of the year's version adds its art. 20 total: 2 500,00 + 700,00
  TPIT11* nowy = r.PIT11();
  // The version has to be set for the art. 20 amount to count. The earlier form keeps its version,
  // so its 9 999,00 stays out and the item grows only to 3 200,00.
  nowy->SetVersion("24");
  nowy->PIT11_InforPrzychodArt20Ust1_1->PIT11_KwPrzychodArt20Ust1->SetValue(Zlote(700));
  r.Licz();
  EXPECT_EQ(Pozycje(r.PrzychodInny()), (TPozycje{{"Dane z PIT-11", Zlote(2000)},
                                                 {"Dane z PIT-8C i/lub PIT-11", Zlote(3200)}}));
}

// The items follow the order of the rules and not that in which the forms were added: the PIT-11
// is added first here, but its item comes second. The test above shows the PIT-8C item after that
// of the PIT-11.
TEST(PrawaIInneZrodla, TheAdvancesOfOtherSourcesComeFromPIT11APIT11AndPIT8CInThisOrder) {
  Informacje r;
  r.PIT11()->NalAreszt->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(25));
  r.PIT11A()->ZaliczkaZasilekPieniezny->SetValue(Zlote(60));
  // A PIT-8C whose scholarship advance is empty gives no item.
  r.PIT8C();
  r.Licz();
  EXPECT_EQ(Pozycje(r.Inne()->PIT36PIT37_ZalInneZrodla),
            (TPozycje{{"Dane z PIT-11A", Zlote(60)}, {"Dane z PIT-11", Zlote(25)}}));
}

// ---------------------------------------------------------------------------
// Pensions and the additions to the tax

TEST(EmeryturyIDoliczenia, PIT40AThenPIT11A) {
  // The two kinds of form give separate items in one position, and the income is taken from their
  // sum.
  Informacje r;
  r.PIT40A()->PrzychodEmerytKraj->SetValue(Zlote(800));
  r.PIT11A()->PrzychodEmerytKraj->SetValue(Zlote(200));
  // Both titles struck out: neither kind, never read.
  TPIT40A11A* zaden = r.PIT40A();
  // The helper has already struck out the other title, so this leaves none standing. Read as a
  // PIT-40A, the form would raise the first item to 5 800,00.
  zaden->SkresleniePIT40A->SetValue(true);
  zaden->SkresleniePIT11A->SetValue(true);
  zaden->PrzychodEmerytKraj->SetValue(Zlote(5000));
  r.Licz();
  EXPECT_EQ(Pozycje(r.Emer()->PIT36PIT37_PrzychEmer),
            (TPozycje{{"Dane z PIT-40A", Zlote(800)}, {"Dane z PIT-11A", Zlote(200)}}));
  // 800,00 + 200,00
  EXPECT_EQ(Wartosc(r.Emer()->PIT36PIT37_DochodEmer), Zlote(1000));
}

// The additions to the tax are one position for both spouses, so the description has to say whose
// form an amount comes from. A combination without a form, here the taxpayer's PIT-11A, gives no
// item.
TEST(EmeryturyIDoliczenia, SpousesNameWhoseRefundIsAdded) {
  Informacje razem(true, rroMalzonkowRazem);
  razem.PIT40A(kdPod)->ZwrotSkladkaZdrowotna->SetValue(Zlote(150));
  razem.PIT40A(kdMal)->ZwrotSkladkaZdrowotna->SetValue(Zlote(90));
  razem.PIT11A(kdMal)->ZwrotSkladkaZdrowotna->SetValue(Zlote(30));
  razem.Licz();
  TPIT36PIT37_DoliczeniaDoPodatku* doliczenia =
      razem.z.pit->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku;
  EXPECT_EQ(Pozycje(doliczenia), (TPozycje{{"Dane z PIT-40A podatnika", Zlote(150)},
                                           {"Dane z PIT-40A małżonka", Zlote(90)},
                                           {"Dane z PIT-11A małżonka", Zlote(30)}}));
  // 150,00 + 90,00 + 30,00
  EXPECT_EQ(doliczenia->Value(), Zlote(270));

  // Separate filing: the taxpayer's return reads only his own forms.
  Informacje osobno(true, rroMalzonkowOsobno);
  osobno.PIT40A(kdPod)->ZwrotSkladkaZdrowotna->SetValue(Zlote(150));
  // The spouse's 90,00 is in the set but must not reach the return. The taxpayer is still named in
  // the description, unlike under individual filing.
  osobno.PIT40A(kdMal)->ZwrotSkladkaZdrowotna->SetValue(Zlote(90));
  osobno.Licz();
  EXPECT_EQ(Pozycje(osobno.z.pit->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku),
            (TPozycje{{"Dane z PIT-40A podatnika", Zlote(150)}}));
}

// ---------------------------------------------------------------------------
// The form kind

TEST(RodzajZeznania, SwitchingToPIT36OpensItsPartsAndRenamesTheAdvances) {
  // Goes from PIT-37 to PIT-36 and back, as a switch must undo itself completely: enabled parts
  // and captions have to return to their first state.
  DwochPracodawcowIEmerytura r;
  TPIT36PIT37_PrzychSP* przychod = r.Praca()->PIT36PIT37_PrzychSP;
  EXPECT_EQ(r.Praca()->PIT36PIT37_ZalSP->Caption(), "Zaliczka pobrana przez płatnika");
  EXPECT_FALSE(przychod->PIT36_ppPrzychSPZagr->Enabled());
  EXPECT_FALSE(r.z.pit->DochodyDG->Enabled());
  // Typed while it is closed, the foreign revenue does not count on PIT-37.
  przychod->PIT36_ppPrzychSPZagr->SetValue(Zlote(5000));
  r.Licz();
  EXPECT_EQ(przychod->Value(), Zlote(84000));

  r.z.pit->PITSkala_CzymJestem->SetValue(1);
  // The enabled states and captions are read only after a recalculation that follows the change of
  // kind.
  r.Licz();
  EXPECT_TRUE(przychod->PIT36_ppPrzychSPZagr->Enabled());
  EXPECT_TRUE(r.z.pit->DochodyDG->Enabled());
  EXPECT_EQ(r.Praca()->PIT36PIT37_ZalSP->Caption(),
            "Należna zaliczka, w tym zaliczka pobrana przez płatnika");
  EXPECT_EQ(r.Prawa()->PIT36PIT37_ZalPrawa->Caption(),
            "Należna zaliczka, w tym zaliczka pobrana przez płatnika");
  // On a PIT-36 this caption gains a second line telling the user to choose a sub-position; on a
  // PIT-37 it ends before the break.
  EXPECT_EQ(r.Inne()->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla->Caption(),
            "Koszty uzyskania przychodów z kraju z innych źródeł, niewymienionych w wierszach "
            "powyższych\r\n(wybierz właściwe podpole)");
  // The gathered amounts stay the same.
  EXPECT_EQ(Pozycje(r.PrzychodSP()), (TPozycje{{"Dane z PIT-11", Zlote(84000)}}));

  // The first values are expected again word for word, so nothing of the PIT-36 captions may
  // remain.
  r.z.pit->PITSkala_CzymJestem->SetValue(0);
  r.Licz();
  EXPECT_FALSE(przychod->PIT36_ppPrzychSPZagr->Enabled());
  EXPECT_FALSE(r.z.pit->DochodyDG->Enabled());
  EXPECT_EQ(r.Praca()->PIT36PIT37_ZalSP->Caption(), "Zaliczka pobrana przez płatnika");
  EXPECT_EQ(r.Inne()->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla->Caption(),
            "Koszty uzyskania przychodów z kraju z innych źródeł, niewymienionych w wierszach "
            "powyższych");
}

}  // namespace
}  // namespace calc::test::pit_skala
