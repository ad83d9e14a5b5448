// The child relief module as a host reaches it: answers in through the
// library file's interfaces, PIT/O and PIT-37 read back through their maps.
//
// The 2018 act, art. 27f: per child and month 92,67 zł for the first and the
// second child, 166,67 zł for the third, 225,00 zł for the fourth and
// further; for a single child only within the income limit (112 000 zł for
// spouses married all year and for a single parent, 56 000 zł for a person
// not married). The part of the relief the tax cannot take is paid back up
// to the social and health contributions (ust. 8).
//
// The tax scale of art. 27 ust. 1 (2018): 18 % less the tax-reducing amount,
// which is 556,02 zł for a base from 13 000 to 85 528 zł and, for a base
// from 8 000 to 13 000 zł, 1 440,00 zł less 883,98 zł × (base − 8 000) ÷
// 5 000. Spouses and a single parent pay twice the tax of half the income
// (art. 6 ust. 2 and 4).
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "support/assistant_host_fixture.h"

namespace {

using vaxo::testhost::kOdlGr;
using vaxo::testhost::kOdlZl;

const char* const kImieZastepcze =
    "Wartość pola została określona przez program, wprowadź poprawne imię dziecka lub podaj "
    "tylko jego numer PESEL.\n";

class ChildReliefModule : public vaxo::testhost::AssistantHostTest {
 protected:
  vaxo::IPtr<vaxo::IUlgaNaDzieci> Ulga() {
    vaxo::IPtr<vaxo::IUlgaNaDzieciCol> col = asystent->GetUlgaNaDzieci();
    EXPECT_TRUE(col);
    vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga;
    EXPECT_EQ(col->Add(&ulga), vaxo::S_OK) << calc::LastLibraryError(lib);
    EXPECT_TRUE(ulga);
    return ulga;
  }

  // A child with its first name, surname and birth date (no PESEL).
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> Dziecko(const vaxo::IPtr<vaxo::IUlgaNaDzieci>& ulga,
                                                 const std::string& imie,
                                                 const std::string& nazwisko, int rok, int miesiac,
                                                 int dzien) {
    vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> dziecko;
    EXPECT_EQ(ulga->GetDzieci()->Add(&dziecko), vaxo::S_OK) << calc::LastLibraryError(lib);
    if (!dziecko) return dziecko;
    Tekst(dziecko->GetImie(), imie);
    Tekst(dziecko->GetNazwisko(), nazwisko);
    EXPECT_EQ(dziecko->GetDataUrodzenia()->SetAsVariant(
                  vaxo::TAsyDateValue{calc::EncodeDate(rok, miesiac, dzien)}),
              vaxo::S_OK);
    return dziecko;
  }

  static void Tak(const vaxo::IPtr<vaxo::IAsyBoolean>& answer) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetValue(true), vaxo::S_OK);
  }

  static std::string Tekstowo(const vaxo::IPtr<vaxo::IAsyText>& answer) {
    const vaxo::TAsyVariant v = answer->GetAsVariant();
    const auto* text = std::get_if<std::string>(&v);
    return text != nullptr ? *text : std::string();
  }

  static std::int32_t Liczba(vaxo::IDataTransferForm* form, std::string_view symbol) {
    if (form == nullptr) return -2;
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << symbol;
    std::int32_t value = -1;
    if (item) {
      EXPECT_EQ(item->GetAsInt(&value), vaxo::S_OK) << symbol;
    }
    return value;
  }

  // The settlement of the return the assistant holds: a conversion gives
  // it a new set.
  int Rodzaj() {
    vaxo::TDataTransfer_RodzajRozliczenia kind{};
    vaxo::IPtr<vaxo::IDataTransferSet> held = asystent->GetZestaw();
    EXPECT_TRUE(held);
    if (held) {
      EXPECT_EQ(held->GetRodzajRozliczenia(&kind), vaxo::S_OK);
    }
    return static_cast<int>(kind);
  }
};

// ---- A couple with three children ----

// Joint settlement. Incomes (revenue alone entered): taxpayer 14 000,00,
// spouse 4 000,00; base 18 000, half of it 9 000.
//   tax-reducing amount 1 440,00 − 883,98 × 1 000 ÷ 5 000 = 1 263,20
//   tax 2 × (9 000 × 18 % − 1 263,20) = 2 × 356,80 = 713,60
// The taxpayer claims three children by the months method:
//   Zofia (born 2010) the whole year, 1st child: 12 × 92,67 = 1 112,04
//   Jan (born 2013) the whole year, 2nd child:   12 × 92,67 = 1 112,04
//   Ewa (born 10.06.2018) June to December, the 3rd child in those months:
//                                                 7 × 166,67 = 1 166,69
//   relief due                                               = 3 390,77
// The tax takes 713,60 of it (row 39 of PIT/O and row 109 of PIT-37); the
// difference 3 390,77 − 713,60 = 2 677,17 (row 118) is paid back up to the
// contributions the taxpayer states, social 1 500,00 + health 300,00 =
// 1 800,00 (row 116): extra refund 1 800,00 (rows 120 and 121).
TEST_F(ChildReliefModule, CoupleWithThreeChildrenOneForPartOfTheYear) {
  Start(vaxo::rrMalzonkowRazem);
  Praca(vaxo::kogo_podatnika, 14000 * kOdlZl);
  Praca(vaxo::kogo_malzonka, 4000 * kOdlZl);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga = Ulga();
  ASSERT_TRUE(ulga);
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> zofia = Dziecko(ulga, "Zofia", "Wójcik", 2010, 4, 12);
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> jan = Dziecko(ulga, "Jan", "Wójcik", 2013, 9, 1);
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> ewa = Dziecko(ulga, "Ewa", "Wójcik", 2018, 6, 10);
  ASSERT_TRUE(zofia && jan && ewa);
  Tak(zofia->GetPodatnik()->GetOdliczenieCalyRok());
  Tak(jan->GetPodatnik()->GetOdliczenieCalyRok());
  for (int miesiac = 6; miesiac <= 12; ++miesiac)
    Tak(ewa->GetPodatnik()->GetOdliczenieMiesiac(miesiac));
  vaxo::IPtr<vaxo::IUlgaNaDzieciPodatnik> pod = ulga->GetPodatnik();
  Tak(pod->GetPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie());
  Kwota(pod->GetPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37(), 1500 * kOdlZl);
  Kwota(pod->GetPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37(), 300 * kOdlZl);

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  ASSERT_EQ(skala->ChildFormCount(), 1);
  vaxo::IPtr<vaxo::IDataTransferForm> pito = Zalacznik(skala.get(), 0);
  ASSERT_TRUE(pito);
  // Part E: the children in the order given, the taxpayer's amounts.
  EXPECT_EQ(TekstPozycji(pito.get(), "152"), "Zofia");
  EXPECT_EQ(TekstPozycji(pito.get(), "153"), "Wójcik");
  EXPECT_EQ(TekstPozycji(pito.get(), "162"), "Jan");
  EXPECT_EQ(TekstPozycji(pito.get(), "172"), "Ewa");
  EXPECT_EQ(Pozycja(pito.get(), "157"), 1112 * kOdlZl + 4 * kOdlGr);
  EXPECT_EQ(Pozycja(pito.get(), "167"), 1112 * kOdlZl + 4 * kOdlGr);
  EXPECT_EQ(Pozycja(pito.get(), "177"), 1166 * kOdlZl + 69 * kOdlGr);
  EXPECT_EQ(Liczba(pito.get(), "38"), 3);
  EXPECT_EQ(Pozycja(pito.get(), "39"), 713 * kOdlZl + 60 * kOdlGr);
  // Row 105 the tax, 109 the relief, 113 the tax due.
  EXPECT_EQ(Pozycja(skala.get(), "105"), 713 * kOdlZl + 60 * kOdlGr);
  EXPECT_EQ(Pozycja(skala.get(), "109"), 713 * kOdlZl + 60 * kOdlGr);
  EXPECT_EQ(Pozycja(skala.get(), "113"), 0);
  EXPECT_EQ(Pozycja(skala.get(), "116"), 1800 * kOdlZl);
  EXPECT_EQ(Pozycja(skala.get(), "118"), 2677 * kOdlZl + 17 * kOdlGr);
  EXPECT_EQ(Pozycja(skala.get(), "120"), 1800 * kOdlZl);
  EXPECT_EQ(Pozycja(skala.get(), "121"), 1800 * kOdlZl);
  // The worked-out difference comes back into the answer.
  EXPECT_EQ(Odczyt(pod->GetPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod()),
            2677 * kOdlZl + 17 * kOdlGr);

  // A second assistant over the return rebuilds the module from PIT/O.
  skala.reset();
  pito.reset();
  vaxo::IAsystent* raw = nullptr;
  calc::RaiseIfFailed(lib, create_asystent(&raw));
  vaxo::IPtr<vaxo::IAsystent> drugi = vaxo::IPtr<vaxo::IAsystent>::Adopt(raw);
  ASSERT_EQ(drugi->SetZestaw(set.get()), vaxo::S_OK);
  ASSERT_EQ(drugi->Update(), vaxo::S_OK);
  vaxo::IPtr<vaxo::IUlgaNaDzieciCol> col = drugi->GetUlgaNaDzieci();
  ASSERT_EQ(col->GetItemCount(), 1);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> odbudowana;
  ASSERT_EQ(col->Add(&odbudowana), vaxo::S_OK);
  ASSERT_EQ(odbudowana->GetDzieci()->GetItemCount(), 3);
  vaxo::IPtr<vaxo::IAsyNode> node;
  ASSERT_EQ(odbudowana->GetDzieci()->GetItem(2, &node), vaxo::S_OK);
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> trzecie = node.As<vaxo::IUlgaNaDzieciDziecko>();
  ASSERT_TRUE(trzecie);
  EXPECT_EQ(Tekstowo(trzecie->GetImie()), "Ewa");
  EXPECT_FALSE(trzecie->GetPodatnik()->GetOdliczenieMiesiac(5)->GetValue());
  EXPECT_TRUE(trzecie->GetPodatnik()->GetOdliczenieMiesiac(6)->GetValue());
  EXPECT_TRUE(trzecie->GetPodatnik()->GetOdliczenieMiesiac(12)->GetValue());
  EXPECT_TRUE(odbudowana->GetPodatnik()->GetSposobObliczaniaPrzezProgramMiesiace()->GetValue());
  EXPECT_TRUE(
      odbudowana->GetPodatnik()->GetPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie()->GetValue());
  EXPECT_EQ(Odczyt(odbudowana->GetPodatnik()->GetPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37()),
            1500 * kOdlZl);
}

// Separate settlement: a child only the spouse claims goes only to the
// spouse's PIT/O (its block's first part holds the spouse's claim); a child
// both claim goes to both.
TEST_F(ChildReliefModule, SeparateSettlementPlacesEachChildWithItsParents) {
  Start(vaxo::rrMalzonkowOsobno);
  Praca(vaxo::kogo_podatnika, 40000 * kOdlZl);
  Praca(vaxo::kogo_malzonka, 30000 * kOdlZl);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga = Ulga();
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> kuba = Dziecko(ulga, "Kuba", "Lisiecki", 2012, 10, 5);
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> lena = Dziecko(ulga, "Lena", "Lisiecka", 2014, 4, 30);
  ASSERT_TRUE(kuba && lena);
  Tak(kuba->GetMalzonek()->GetOdliczenieCalyRok());
  Tak(lena->GetPodatnik()->GetOdliczenieCalyRok());
  Tak(lena->GetMalzonek()->GetOdliczenieCalyRok());
  EXPECT_EQ(Rodzaj(), static_cast<int>(vaxo::rrMalzonkowOsobno));

  vaxo::IPtr<vaxo::IDataTransferForm> pito_pod = Zalacznik(Skala(vaxo::kogo_podatnika).get(), 0);
  vaxo::IPtr<vaxo::IDataTransferForm> pito_mal = Zalacznik(Skala(vaxo::kogo_malzonka).get(), 0);
  ASSERT_TRUE(pito_pod);
  ASSERT_TRUE(pito_mal);
  EXPECT_EQ(TekstPozycji(pito_pod.get(), "152"), "Lena");
  EXPECT_EQ(TekstPozycji(pito_pod.get(), "162"), "");
  EXPECT_EQ(TekstPozycji(pito_mal.get(), "152"), "Kuba");
  EXPECT_EQ(TekstPozycji(pito_mal.get(), "162"), "Lena");
  // The spouse's claim for Kuba in the first part of the spouse's block:
  // the whole year, sub-position 155a.
  vaxo::IPtr<vaxo::IDataTransferItem> caly_rok = pito_mal->FindItem("155");
  ASSERT_TRUE(caly_rok);
  vaxo::IPtr<vaxo::IDataTransferItem> zaznaczenie = caly_rok->GetSubField(0);
  ASSERT_TRUE(zaznaczenie);
  bool rok = false;
  ASSERT_EQ(zaznaczenie->GetAsBool(&rok), vaxo::S_OK);
  EXPECT_TRUE(rok);
}

// ---- One child near the income limit ----

struct TLimitCase {
  const char* Nazwa;
  vaxo::TDataTransfer_RodzajRozliczenia Rodzaj;
  bool SamotnieWychowujacy;  // else the person is not married
  vaxo::Currency Dochod;
  vaxo::Currency Podatek;  // row 105
  vaxo::Currency Ulga;     // row 39 of PIT/O and 109 of PIT-37; 0 for none
  vaxo::Currency Nalezny;  // row 113
};

// One child (Antoni, born 2015) the whole year: 12 × 92,67 = 1 112,04 when
// the income is within the limit.
const TLimitCase kLimitCases[] = {
    // Single parent, 111 500 ≤ 112 000; half 55 750:
    // 2 × (55 750 × 18 % − 556,02) = 2 × 9 478,98 = 18 957,96;
    // 18 957,96 − 1 112,04 = 17 845,92 → 17 846.
    {"samotny_rodzic_w_limicie", vaxo::rrOsobySamotnieWychowujacejDziecko, true, 111500 * kOdlZl,
     18957 * kOdlZl + 96 * kOdlGr, 1112 * kOdlZl + 4 * kOdlGr, 17846 * kOdlZl},
    // Single parent, 112 500 > 112 000: no relief; half 56 250:
    // 2 × (56 250 × 18 % − 556,02) = 2 × 9 568,98 = 19 137,96 → 19 138.
    {"samotny_rodzic_ponad_limit", vaxo::rrOsobySamotnieWychowujacejDziecko, true, 112500 * kOdlZl,
     19137 * kOdlZl + 96 * kOdlGr, 0, 19138 * kOdlZl},
    // Not married, 55 500 ≤ 56 000: 55 500 × 18 % − 556,02 = 9 433,98;
    // 9 433,98 − 1 112,04 = 8 321,94 → 8 322.
    {"osoba_samotna_w_limicie", vaxo::rrPodatnika, false, 55500 * kOdlZl,
     9433 * kOdlZl + 98 * kOdlGr, 1112 * kOdlZl + 4 * kOdlGr, 8322 * kOdlZl},
    // Not married, 56 500 > 56 000: no relief;
    // 56 500 × 18 % − 556,02 = 9 613,98 → 9 614.
    {"osoba_samotna_ponad_limit", vaxo::rrPodatnika, false, 56500 * kOdlZl,
     9613 * kOdlZl + 98 * kOdlGr, 0, 9614 * kOdlZl},
};

class ChildReliefLimit : public ChildReliefModule,
                         public ::testing::WithParamInterface<TLimitCase> {};

TEST_P(ChildReliefLimit, OneChildNearTheIncomeLimit) {
  const TLimitCase& c = GetParam();
  Start(c.Rodzaj);
  Praca(vaxo::kogo_podatnika, c.Dochod);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga = Ulga();
  ASSERT_TRUE(ulga);
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> antoni = Dziecko(ulga, "Antoni", "Żurawski", 2015, 2, 20);
  ASSERT_TRUE(antoni);
  Tak(antoni->GetPodatnik()->GetOdliczenieCalyRok());
  vaxo::IPtr<vaxo::IUlgaNaDzieciPodatnik> pod = ulga->GetPodatnik();
  // One child: the income limit is asked.
  EXPECT_TRUE(pod->GetDochodOsSamotnieWychowujacejDziecko()->GetEnabled());
  Tak(c.SamotnieWychowujacy ? pod->GetDochodOsSamotnieWychowujacejDziecko()
                            : pod->GetDochodOsNiePozostajacejWZwiazku());
  EXPECT_EQ(Rodzaj(), static_cast<int>(c.Rodzaj));

  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  vaxo::IPtr<vaxo::IDataTransferForm> pito = Zalacznik(skala.get(), 0);
  ASSERT_TRUE(pito);
  EXPECT_EQ(TekstPozycji(pito.get(), "152"), "Antoni");
  EXPECT_EQ(Liczba(pito.get(), "38"), 1);
  EXPECT_EQ(std::max<vaxo::Currency>(Pozycja(pito.get(), "39"), 0), c.Ulga);
  EXPECT_EQ(Pozycja(skala.get(), "105"), c.Podatek);
  EXPECT_EQ(std::max<vaxo::Currency>(Pozycja(skala.get(), "109"), 0), c.Ulga);
  EXPECT_EQ(Pozycja(skala.get(), "113"), c.Nalezny);
}

INSTANTIATE_TEST_SUITE_P(Limity, ChildReliefLimit, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.Nazwa); });

// ---- The rules of the answers ----

// A new module: the taxpayer's months method, the extra refund computed by
// the program, both persons' "Tak" for the contributions; the spouse has no
// method.
TEST_F(ChildReliefModule, NewModuleDefaults) {
  Start(vaxo::rrMalzonkowRazem);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga = Ulga();
  ASSERT_TRUE(ulga);
  EXPECT_TRUE(ulga->GetPodatnik()->GetSposobObliczaniaPrzezProgramMiesiace()->GetValue());
  EXPECT_TRUE(ulga->GetPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram()->GetValue());
  EXPECT_TRUE(ulga->GetPodatnik()->GetPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak()->GetValue());
  EXPECT_TRUE(ulga->GetMalzonek()->GetPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak()->GetValue());
  for (const auto& metoda : {ulga->GetMalzonek()->GetSposobObliczaniaSamodzielnie(),
                             ulga->GetMalzonek()->GetSposobObliczaniaPrzezProgramMiesiace(),
                             ulga->GetMalzonek()->GetSposobObliczaniaPrzezProgram()})
    EXPECT_FALSE(metoda->GetValue());
  // A second add gives the same item.
  vaxo::IPtr<vaxo::IUlgaNaDzieci> again = Ulga();
  EXPECT_EQ(again, ulga);
  EXPECT_EQ(asystent->GetUlgaNaDzieci()->GetItemCount(), 1);
  // A month outside 1..12 has no answer.
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> dziecko;
  ASSERT_EQ(ulga->GetDzieci()->Add(&dziecko), vaxo::S_OK);
  EXPECT_FALSE(dziecko->GetPodatnik()->GetOdliczenieMiesiac(0));
  EXPECT_FALSE(dziecko->GetPodatnik()->GetOdliczenieMiesiac(13));
}

// The whole year and the months of one parent exclude each other; the other
// parent's part is left alone. The methods and the limits are groups with
// at most one answer set.
TEST_F(ChildReliefModule, SwitchesExcludeEachOther) {
  Start(vaxo::rrMalzonkowRazem);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga = Ulga();
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> dziecko = Dziecko(ulga, "Ola", "Kołodziej", 2012, 5, 3);
  ASSERT_TRUE(dziecko);
  vaxo::IPtr<vaxo::IUlgaNaDzieciDzieckoPodatnikInfo> pod = dziecko->GetPodatnik();
  vaxo::IPtr<vaxo::IUlgaNaDzieciDzieckoPodatnikInfo> mal = dziecko->GetMalzonek();
  Tak(pod->GetOdliczenieMiesiac(3));
  Tak(pod->GetOdliczenieMiesiac(4));
  Tak(mal->GetOdliczenieMiesiac(3));
  Tak(pod->GetOdliczenieCalyRok());
  EXPECT_FALSE(pod->GetOdliczenieMiesiac(3)->GetValue());
  EXPECT_FALSE(pod->GetOdliczenieMiesiac(4)->GetValue());
  EXPECT_TRUE(mal->GetOdliczenieMiesiac(3)->GetValue());
  Tak(pod->GetOdliczenieMiesiac(7));
  EXPECT_FALSE(pod->GetOdliczenieCalyRok()->GetValue());

  vaxo::IPtr<vaxo::IUlgaNaDzieciPodatnik> osoba = ulga->GetPodatnik();
  Tak(osoba->GetSposobObliczaniaSamodzielnie());
  EXPECT_FALSE(osoba->GetSposobObliczaniaPrzezProgramMiesiace()->GetValue());
  EXPECT_FALSE(osoba->GetSposobObliczaniaPrzezProgram()->GetValue());
  Tak(osoba->GetDochodMalzonkowWZwiazkuPrzezCalyRok());
  Tak(osoba->GetDochodOsSamotnieWychowujacejDziecko());
  EXPECT_FALSE(osoba->GetDochodMalzonkowWZwiazkuPrzezCalyRok()->GetValue());
  Tak(osoba->GetPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie());
  EXPECT_FALSE(osoba->GetPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak()->GetValue());
}

// Three children added at once are named "dziecko 1" to "dziecko 3";
// deleting the second renames the third; a surname typed for a child with
// such a name empties the name.
TEST_F(ChildReliefModule, PlaceholderNamesFollowTheList) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga = Ulga();
  ASSERT_TRUE(ulga);
  std::vector<vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko>> dzieci;
  ASSERT_EQ(ulga->GetDzieci()->Add(3, &dzieci), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_EQ(dzieci.size(), 3u);
  EXPECT_EQ(Tekstowo(dzieci[0]->GetImie()), "dziecko 1");
  EXPECT_EQ(Tekstowo(dzieci[1]->GetImie()), "dziecko 2");
  EXPECT_EQ(Tekstowo(dzieci[2]->GetImie()), "dziecko 3");
  ASSERT_EQ(ulga->GetDzieci()->DeleteItem(dzieci[1].get()), vaxo::S_OK);
  // The child leaves the list at once, though the host still holds it.
  EXPECT_EQ(ulga->GetDzieci()->GetItemCount(), 2);
  dzieci.erase(dzieci.begin() + 1);
  EXPECT_EQ(Tekstowo(dzieci[1]->GetImie()), "dziecko 2");
  Tekst(dzieci[1]->GetNazwisko(), "Grześkowiak");
  EXPECT_TRUE(dzieci[1]->GetImie()->GetEmpty());
  EXPECT_EQ(Tekstowo(dzieci[0]->GetImie()), "dziecko 1");
}

// The message of a first name the program gave, or one with the word
// "dziecko" in any letter case, under the set's full check.
struct TImieCase {
  const char* Nazwa;
  const char* Imie;  // nullptr keeps the program's name
  bool Komunikat;
};

const TImieCase kImieCases[] = {
    {"nadane_przez_program", nullptr, true}, {"wpisane_malymi", "dziecko Kasi", true},
    {"wpisane_wielkimi", "DZIECKO", true},   {"wpisane_mieszane", "Dziecko Łucji", true},
    {"prawdziwe_imie", "Zośka", false},
};

class ChildReliefName : public ChildReliefModule,
                        public ::testing::WithParamInterface<TImieCase> {};

TEST_P(ChildReliefName, PlaceholderNameIsReported) {
  const TImieCase& c = GetParam();
  Start(vaxo::rrPodatnika);
  ASSERT_EQ(set->SetCheckAllErrors(true), vaxo::S_OK);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga = Ulga();
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> dziecko;
  ASSERT_EQ(ulga->GetDzieci()->Add(&dziecko), vaxo::S_OK);
  ASSERT_TRUE(dziecko);
  if (c.Imie != nullptr) Tekst(dziecko->GetImie(), c.Imie);
  Tak(dziecko->GetPodatnik()->GetOdliczenieCalyRok());
  EXPECT_EQ(Komunikaty(dziecko->GetImie().get()), c.Komunikat ? kImieZastepcze : "");
}

INSTANTIATE_TEST_SUITE_P(Imiona, ChildReliefName, ::testing::ValuesIn(kImieCases),
                         [](const auto& info) { return std::string(info.param.Nazwa); });

// A single parent's return whose taxpayer answers the married-all-year
// limit needs the spouses' joint settlement, the unmarried limit the
// individual one (there is no spouse); the single-parent limit keeps it.
struct TRodzajCase {
  const char* Nazwa;
  int Limit;  // 0 married all year, 1 single parent, 2 not married
  vaxo::TDataTransfer_RodzajRozliczenia Wynik;
};

const TRodzajCase kRodzajCases[] = {
    {"malzonkowie_caly_rok", 0, vaxo::rrMalzonkowRazem},
    {"samotny_rodzic", 1, vaxo::rrOsobySamotnieWychowujacejDziecko},
    {"niepozostajacy_w_zwiazku", 2, vaxo::rrPodatnika},
};

class ChildReliefSettlement : public ChildReliefModule,
                              public ::testing::WithParamInterface<TRodzajCase> {};

TEST_P(ChildReliefSettlement, LimitDemandsTheSettlement) {
  const TRodzajCase& c = GetParam();
  Start(vaxo::rrOsobySamotnieWychowujacejDziecko);
  Praca(vaxo::kogo_podatnika, 40000 * kOdlZl);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga = Ulga();
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> dziecko = Dziecko(ulga, "Iga", "Szczęsna", 2016, 1, 8);
  ASSERT_TRUE(dziecko);
  Tak(dziecko->GetPodatnik()->GetOdliczenieCalyRok());
  vaxo::IPtr<vaxo::IUlgaNaDzieciPodatnik> pod = ulga->GetPodatnik();
  const vaxo::IPtr<vaxo::IAsyBoolean> limity[] = {pod->GetDochodMalzonkowWZwiazkuPrzezCalyRok(),
                                                  pod->GetDochodOsSamotnieWychowujacejDziecko(),
                                                  pod->GetDochodOsNiePozostajacejWZwiazku()};
  Tak(limity[c.Limit]);
  EXPECT_EQ(Rodzaj(), static_cast<int>(c.Wynik));
}

INSTANTIATE_TEST_SUITE_P(Rozliczenia, ChildReliefSettlement, ::testing::ValuesIn(kRodzajCases),
                         [](const auto& info) { return std::string(info.param.Nazwa); });

// With two children on the taxpayer's PIT/O no income limit applies: the
// limits are disabled and shown as the program's.
TEST_F(ChildReliefModule, TwoChildrenDisableTheIncomeLimits) {
  Start(vaxo::rrPodatnika);
  Praca(vaxo::kogo_podatnika, 40000 * kOdlZl);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga = Ulga();
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> a = Dziecko(ulga, "Maja", "Bąk", 2011, 2, 2);
  ASSERT_TRUE(a);
  Tak(a->GetPodatnik()->GetOdliczenieCalyRok());
  vaxo::IPtr<vaxo::IUlgaNaDzieciPodatnik> pod = ulga->GetPodatnik();
  EXPECT_TRUE(pod->GetDochodOsNiePozostajacejWZwiazku()->GetEnabled());
  vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> b = Dziecko(ulga, "Igor", "Bąk", 2014, 7, 7);
  ASSERT_TRUE(b);
  Tak(b->GetPodatnik()->GetOdliczenieCalyRok());
  for (const auto& limit :
       {pod->GetDochodMalzonkowWZwiazkuPrzezCalyRok(),
        pod->GetDochodOsSamotnieWychowujacejDziecko(), pod->GetDochodOsNiePozostajacejWZwiazku()}) {
    EXPECT_FALSE(limit->GetEnabled());
    EXPECT_TRUE(limit->GetIsResult());
  }
}

// Seven children fill the six blocks of the first PIT/O and the first block
// of a second one.
TEST_F(ChildReliefModule, SevenChildrenTakeTwoAnnexes) {
  Start(vaxo::rrMalzonkowRazem);
  Praca(vaxo::kogo_podatnika, 90000 * kOdlZl);
  vaxo::IPtr<vaxo::IUlgaNaDzieci> ulga = Ulga();
  const char* const imiona[] = {"Adam", "Basia", "Czesław", "Dorota", "Edward", "Łucja", "Żaneta"};
  for (int i = 0; i < 7; ++i) {
    vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko> d = Dziecko(ulga, imiona[i], "Śliwa", 2005 + i, 3, 1);
    ASSERT_TRUE(d);
    Tak(d->GetPodatnik()->GetOdliczenieCalyRok());
  }
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
  ASSERT_TRUE(skala);
  ASSERT_EQ(skala->ChildFormCount(), 2);
  EXPECT_EQ(TekstPozycji(Zalacznik(skala.get(), 0).get(), "202"), "Łucja");
  EXPECT_EQ(TekstPozycji(Zalacznik(skala.get(), 1).get(), "152"), "Żaneta");
  EXPECT_EQ(TekstPozycji(Zalacznik(skala.get(), 1).get(), "162"), "");
}

}  // namespace
