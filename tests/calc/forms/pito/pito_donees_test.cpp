// The donee blocks of PIT/O: the person's donation as the sum of its four
// kinds, the captions of each person's amounts, and the warnings of a block
// filled in part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pito_test_support.h"

namespace calc::test::pito_obdarowani {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::Tekst;
using pito_wspolne::ZeznanieZPITO;

// The %s takes the number of the person's donation field, not that of the subfield on which the
// warning is shown.
constexpr const char* kBrakKwoty = "Nie podano kwoty darowizny w odpowiednim podpolu do poz. %s.";

TEST(PITOObdarowany, ThePersonsDonationIsTheSumOfItsKinds) {
  ZeznanieZPITO z;
  // Darowizna takes the donee block first and the person second, both counted from 1. The total is
  // empty until at least one kind is entered.
  pito::TPITO_KwotaDarowizny* kwota = z.Darowizna(1, 1);
  EXPECT_TRUE(kwota->Empty());
  kwota->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(100));
  // An entered zero is a value and differs from an empty kind, but it leaves the sum at 100.
  kwota->PITO_ppDarowiznaLimitowanaKultReligijnyKw->SetValue(0);
  z.Licz();
  EXPECT_EQ(kwota->Value(), Zlote(100));  // 100 + 0, two kinds empty
  // The 3400 is added in raw Currency units, not in złoty or grosze, so the sum must carry the
  // fraction exactly: 100 + 0 + 12 zł and the same 3400 units.
  kwota->PITO_ppDarowiznaOdrebneUstawyKw->SetValue(Zlote(12) + 3400);
  z.Licz();
  EXPECT_EQ(kwota->Value(), Zlote(112) + 3400);
}

TEST(PITOObdarowany, EachPersonsAmountsNameThePerson) {
  ZeznanieZPITO z;
  EXPECT_EQ(z.Darowizna(1, 1)->Caption(),
            "Kwota darowizny przekazana obdarowanemu przez podatnika.");
  EXPECT_EQ(z.Darowizna(1, 2)->Caption(),
            "Kwota darowizny przekazana obdarowanemu przez małżonka.");
  // The caption of a kind extends the person's caption, without its full stop, so the person must
  // be named correctly at both levels.
  EXPECT_EQ(z.Darowizna(1, 2)->PITO_ppDarowiznaOdrebneUstawyKw->Caption(),
            "Kwota darowizny przekazana obdarowanemu przez małżonka wynikająca z odrębnych ustaw");
  EXPECT_EQ(z.zal->InformacjaOObdarowanym(5)->Caption(), "Obdarowany");
}

TEST(PITOObdarowany, ABlockWithOnlyANameMissesItsCountryAndAmount) {
  ZeznanieZPITO z;
  pito::TPITO_InformacjaOObdarowanymIDarowiznie* blok = z.zal->InformacjaOObdarowanym(2);
  EXPECT_TRUE(blok->SekcjaJestPusta());
  blok->PITO_NazwaObdarowanego->SetValue("Stowarzyszenie Pomocy");
  z.Sprawdz();
  EXPECT_FALSE(blok->SekcjaJestPusta());
  EXPECT_TRUE(Komunikaty(blok->PITO_NazwaObdarowanego, errLow).empty());
  EXPECT_EQ(Komunikaty(blok->PITO_KrajObdarowanego, errLow),
            (std::vector<std::string>{"Nie podano kraju."}));
  // The missing amount is reported on the subfield of the first kind, whichever kind the filer
  // means to use. Tests for this warning must look there.
  EXPECT_EQ(Komunikaty(z.Darowizna(2, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw, errLow),
            (std::vector<std::string>{Tekst(kBrakKwoty, {z.Darowizna(2, 1)->NumerPola()})}));

  // An amount only: the name is missing, the country too.
  pito::TPITO_InformacjaOObdarowanymIDarowiznie* drugi = z.zal->InformacjaOObdarowanym(3);
  // An amount of a different kind also makes the block count as begun, so the name becomes
  // required.
  z.Darowizna(3, 1)->PITO_ppDarowiznaOdrebneUstawyKw->SetValue(Zlote(5));
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(drugi->PITO_NazwaObdarowanego, errLow),
            (std::vector<std::string>{"Nie podano nazwy pełnej."}));
}

TEST(PITOObdarowany, AnEmptyBlockIsNotReported) {
  ZeznanieZPITO z;
  z.Sprawdz();
  // ErrorCount covers messages of all severities here, and the loop goes through every donee
  // block: a block left wholly empty must stay silent.
  for (int nr = 1; nr <= pito::TPITO::kLiczbaObdarowanych; ++nr) {
    pito::TPITO_InformacjaOObdarowanymIDarowiznie* blok = z.zal->InformacjaOObdarowanym(nr);
    EXPECT_EQ(blok->PITO_NazwaObdarowanego->ErrorCount(), 0) << nr;
    EXPECT_EQ(blok->PITO_KrajObdarowanego->ErrorCount(), 0) << nr;
    EXPECT_EQ(z.Darowizna(nr, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->ErrorCount(), 0)
        << nr;
  }
}

TEST(PITOObdarowany, OnJointTaxationEitherSpousesAmountIsEnough) {
  ZeznanieZPITO z(rroMalzonkowRazem);
  pito::TPITO_InformacjaOObdarowanymIDarowiznie* blok = z.zal->InformacjaOObdarowanym(1);
  blok->PITO_NazwaObdarowanego->SetValue("Parafia");
  blok->PITO_KrajObdarowanego->SetValue("Polska");
  z.Sprawdz();
  // The warning stays on the taxpayer's field even when the spouse could supply the amount. On a
  // joint return its text names both persons' fields with "i/lub".
  TPoleFormularza* cel = z.Darowizna(1, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw;
  EXPECT_EQ(Komunikaty(cel, errLow),
            (std::vector<std::string>{
                Tekst("Nie podano kwoty darowizny w odpowiednim podpolu do poz. %s i/lub poz. %s.",
                      {z.Darowizna(1, 1)->NumerPola(), z.Darowizna(1, 2)->NumerPola()})}));
  // The amount belongs to the other person and to another kind than the field with the warning,
  // and it still clears it.
  z.Darowizna(1, 2)->PITO_ppDarowiznaLimitowanaKultReligijnyKw->SetValue(Zlote(50));
  z.Sprawdz();
  EXPECT_TRUE(Komunikaty(cel, errLow).empty());
  EXPECT_EQ(z.Darowizna(1, 2)->Value(), Zlote(50));
  // The spouse's donation enters the spouse's deductions.
  EXPECT_EQ(z.Odliczenia(2)
                ->PITO_DarowiznaLimitowanaKultReligijny->PITO_pp1DarowiznaLimitowanaKultReligijny
                ->Value(),
            Zlote(50));
}

TEST(PITOObdarowany, WithoutJointTaxationOnlyTheOwnersAmountCounts) {
  ZeznanieZPITO z;
  pito::TPITO_InformacjaOObdarowanymIDarowiznie* blok = z.zal->InformacjaOObdarowanym(1);
  blok->PITO_NazwaObdarowanego->SetValue("Parafia");
  blok->PITO_KrajObdarowanego->SetValue("Polska");
  // The same entry that was enough on the joint return does not count here. The block is treated
  // as having no amount, and the warning names the taxpayer's field alone.
  z.Darowizna(1, 2)->PITO_ppDarowiznaLimitowanaKultReligijnyKw->SetValue(Zlote(50));
  z.Sprawdz();
  // The spouse's total is not computed and the owner's amount is missing.
  EXPECT_TRUE(z.Darowizna(1, 2)->Empty());
  EXPECT_EQ(Komunikaty(z.Darowizna(1, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw, errLow),
            (std::vector<std::string>{Tekst(kBrakKwoty, {z.Darowizna(1, 1)->NumerPola()})}));
}

}  // namespace
}  // namespace calc::test::pito_obdarowani
