// A person's additional information on PIT-36: the boxes of the foreign
// pension as the only revenue and of the art. 44 ust. 7a exemption, with the
// pension rows the first box calls for.
#include "calc/forms/pit_skala/header/additional_information.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/pit_skala_test_support.h"
#include "support/user_entry_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Holds the full message expected when the spouse's column is filled without joint taxation. The
// %s takes the field's position number, and the tests compare whole strings, so a change of
// wording in the form has to be repeated here.
const std::string kDaneMalzonka =
    "Wpisano dane małżonka w poz. %s. Należy zmienić sposób rozliczenia (na rozliczenie "
    "małżonków razem) lub usunąć dane małżonka.";

// Starts each test from a PIT-36, because a PIT-37 asks nothing of the pension box and the
// expected errors would not appear. The accessors take a column number: 1 is the filer, 2 the
// spouse.
struct InformacjeDodatkowe {
  explicit InformacjeDodatkowe(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : z(pRodzaj) {
    z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
  }
  TDodatkoweInformacjePodatnika* Informacje(int pKolumna = 1) const {
    return z.pit->DodatkoweInformacje->GetDodatkoweInformacje(pKolumna);
  }
  TPIT36_InfDodat_PrzychWylacznieZEmerZagr* Emerytura(int pKolumna = 1) const {
    return Informacje(pKolumna)->PIT36_InfDodat_PrzychWylacznieZEmerZagr;
  }
  TPIT36PIT37_PrzychInneZrodla* Inne(int pKolumna = 1) const {
    return z.pit->DochodyInneZrodla->GetDochody(pKolumna)->PIT36PIT37_PrzychInneZrodla;
  }
  // Licz runs the calculation and Sprawdz the full check. Several rules speak only under the
  // second, so a test that expects silence after Licz and an error after Sprawdz depends on
  // calling them in that order.
  void Licz() const { z.zestaw.Licz(); }
  void Sprawdz() const { z.zestaw.Sprawdz(); }

  Zeznanie z;
};

TEST(InformacjeDodatkowe, AForeignPensionAsTheOnlyRevenueAsksForTheBox) {
  InformacjeDodatkowe p;
  // The 20 000 in row E1 is the only revenue on the return, which is the condition for asking for
  // the box.
  WpiszWlasne(p.Inne()->PIT36_ppE1PrzychInneZrodla, Zlote(20000));
  p.Licz();
  EXPECT_EQ(p.Emerytura()->ErrorCount(), 0);  // only under the full check
  p.Sprawdz();
  EXPECT_EQ(Bledy(p.Emerytura()),
            (TBledy{{errLow, "Nie zaznaczono kwadratu w poz. " + p.Emerytura()->NumerPola() +
                                 " podatnika chociaż wpisana kwota emerytury - renty zagr. jest "
                                 "jedynym przychodem."}}));
  // E1 holds the pension: the rows are not reported.
  EXPECT_EQ(p.Inne()->PIT36_ppE4PrzychInneZrodla->ErrorCount(), 0);
  // Ticking the box settles the message while the amount in E1 stays as it was.
  p.Emerytura()->SetValue(true);
  p.Sprawdz();
  EXPECT_EQ(p.Emerytura()->ErrorCount(), 0);
}

TEST(InformacjeDodatkowe, ATickedBoxWithoutAnyPensionReportsTheRows) {
  InformacjeDodatkowe p;
  // No pension row is filled here. The message names all four rows, but it is attached to E4
  // alone, and the box itself stays without an error.
  p.Emerytura()->SetValue(true);
  p.Licz();
  TPIT36_ppE4PrzychInneZrodla* e4 = p.Inne()->PIT36_ppE4PrzychInneZrodla;
  EXPECT_EQ(e4->ErrorCount(), 0);  // only under the full check
  p.Sprawdz();
  EXPECT_EQ(Bledy(e4),
            (TBledy{{errMid, "W poz. " + p.Inne()->PIT36_ppE1PrzychInneZrodla->NumerPola() + ", " +
                                 p.Inne()->PIT36_ppE2PrzychInneZrodla->NumerPola() + ", " +
                                 p.Inne()->PIT36_ppE3PrzychInneZrodla->NumerPola() + " lub " +
                                 e4->NumerPola() +
                                 " nie wpisano kwoty emerytury - renty zagranicznej "
                                 "lub niepotrzebnie zaznaczono kwadrat w poz. " +
                                 p.Emerytura()->NumerPola() + "."}}));
  EXPECT_EQ(p.Emerytura()->ErrorCount(), 0);
}

TEST(InformacjeDodatkowe, ATickedBoxBesideOtherRevenueIsNeedlessAlsoWithoutTheFullCheck) {
  InformacjeDodatkowe p;
  p.Emerytura()->SetValue(true);
  // Rental revenue of 1 000 is enough to contradict "only revenue". Unlike the two cases above,
  // this message already comes with Licz.
  p.z.pit->DochodyNajem->GetDochody(1)->PIT36_PrzychNajem->PIT36_ppPrzychNajem->SetValue(
      Zlote(1000));
  p.Licz();
  EXPECT_EQ(
      Bledy(p.Emerytura()),
      (TBledy{{errLow, "Niepotrzebnie zaznaczono kwadrat w poz. " + p.Emerytura()->NumerPola() +
                           " podatnika. Przychody z emerytury - renty zagr. nie są jedynymi "
                           "uzyskanymi przychodami."}}));
  // A PIT-37 asks nothing of the box.
  p.z.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  // The box and the rental revenue are left in place, so only the change of form kind can account
  // for the missing error.
  p.Licz();
  EXPECT_EQ(p.Emerytura()->ErrorCount(), 0);
}

TEST(InformacjeDodatkowe, AYearWithoutTheFiveYearsBoxIsReported) {
  InformacjeDodatkowe p;
  TDodatkoweInformacjePodatnika* d = p.Informacje();
  // 2015 is a year the range rule accepts (2013 to 2017), so the one thing wrong is the missing
  // box. The error sits on the box, not on the year.
  d->PIT36_RokZwolnieniaArt44Ust7a->SetValue(2015);
  p.Licz();
  TPIT36_InfDodat_5LatZwolnienieArt44Ust7a* piec_lat = d->PIT36_InfDodat_5LatZwolnienieArt44Ust7a;
  EXPECT_EQ(Bledy(piec_lat),
            (TBledy{{errLow, "Nie zaznaczono kwadratu w poz. " + piec_lat->NumerPola() +
                                 " albo niepotrzebnie podano rok w poz. " +
                                 d->PIT36_RokZwolnieniaArt44Ust7a->NumerPola() + "."}}));
}

TEST(InformacjeDodatkowe, TheSpousesBoxInAClosedColumnIsTheSpousesData) {
  // Spouses settling separately leave column 2 closed. The same box is ticked in both columns, so
  // that column 1 serves as the control: only the spouse's tick may be reported.
  InformacjeDodatkowe p(rroMalzonkowOsobno);
  TPIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1* dokumentacja =
      p.Informacje(2)->PIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1;
  dokumentacja->SetValue(true);
  p.Informacje(1)->PIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1->SetValue(true);
  p.Licz();
  EXPECT_EQ(Bledy(dokumentacja), (TBledy{{errMid, Z(kDaneMalzonka, dokumentacja->NumerPola())}}));
  EXPECT_EQ(p.Informacje(1)->PIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1->ErrorCount(), 0);
}

}  // namespace
}  // namespace calc::test::pit_skala
