// The health-contribution declarations: PIT-16A (tax card, per month) and
// PIT-19A (the clergy's flat tax, per quarter with totals), the check of the
// contribution of art. 27b ust. 1 pkt 2 against the contributions deducted
// over the year, their other checks, and both saved and loaded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit16a19a/pit16a.h"
#include "calc/forms/pit16a19a/pit19a.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::deklaracje_skladki {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using wartosci::MaBlad;

// grosze as an amount: Gr(1234) is 12,34 zł.
constexpr Currency Gr(std::int64_t pGrosze) { return pGrosze * 100; }

// The %s takes the position number of the checked field. PIT-16A and PIT-19A are both expected to
// give this same text, so a change of wording in one form breaks a test here.
const std::string kSkladkaArt27b =
    "Kwota z poz. %s jest większa od sumy odliczonych kwot składek z całego roku podatkowego.";

// Adds the form for the taxpayer. The cast is unchecked, so pKlasa must name the class given as T,
// as in Dodaj<TPIT16A>(zestaw, "TPIT16A"). EXPECT_NE records a refusal but does not stop the test,
// and the null pointer is still returned.
template <typename T>
T* Dodaj(Zestaw& pZestaw, const char* pKlasa) {
  auto* form = static_cast<T*>(pZestaw->AddForm(pKlasa, kdPod));
  EXPECT_NE(form, nullptr);
  return form;
}

TEST(PIT16A, TheArt27bContributionMayNotExceedTheMonthsDeducted) {
  Zestaw zestaw(rroPodatnika);
  auto* pit = Dodaj<TPIT16A>(zestaw, "TPIT16A");
  EXPECT_EQ(pit->Caption(), "PIT-16A");
  EXPECT_EQ(pit->Version(), "9");
  // Deducted from the tax card: 20,00 zł in March and 20,00 zł in April.
  pit->OdliczonaKwotaSkladki(3)->SetValue(Zlote(20));
  pit->OdliczonaKwotaSkladki(4)->SetValue(Zlote(20));
  struct TPrzypadek {
    Currency skladka;
    bool blad;
  };
  // 50,00 > 20,00 + 20,00 is reported; 40,00 is not.
  for (const TPrzypadek p : {TPrzypadek{Zlote(50), true}, TPrzypadek{Zlote(40), false}}) {
    // Both rounds work on the same form, so the second one also shows that the earlier report goes
    // away once the amount drops to 40,00, which equals the sum of the two months.
    pit->PIT16A_SkladkaArt27bUst1Pkt2->SetValue(p.skladka);
    zestaw.Sprawdz();
    // Comparing with p.blad covers presence and absence in one line. The text is built from the
    // field's own position number, so renumbering the form does not break the test.
    EXPECT_EQ(MaBlad(pit->PIT16A_SkladkaArt27bUst1Pkt2, errLow,
                     pit_skala::Z(kSkladkaArt27b, pit->PIT16A_SkladkaArt27bUst1Pkt2->NumerPola())),
              p.blad);
  }
}

// The contribution deducted from the tax of a period is at most the one
// paid in it: 300,00 deducted against 100,00 paid is reported on the
// deducted one; 100,00 against 100,00 is not.
TEST(DeklaracjeSkladki, AContributionDeductedAboveThePaidOneIsReported) {
  // With two placeholders the text goes through Z twice: the inner call gives the number of the
  // deducted position, the outer one the number of the paid position.
  const std::string tekst =
      "Kwota odliczonej składki z poz. %s przekracza kwotę zapłaconej składki z poz. %s.";
  struct TPrzypadek {
    Currency odliczona;
    bool blad;
  };
  // The equal amounts of the second case pin the boundary: the check is "greater than", not "at
  // least".
  for (const TPrzypadek p : {TPrzypadek{Zlote(300), true}, TPrzypadek{Zlote(100), false}}) {
    SCOPED_TRACE(p.odliczona);
    Zestaw zestaw(rroPodatnika);
    auto* pit16a = Dodaj<TPIT16A>(zestaw, "TPIT16A");
    pit16a->ZaplaconaKwotaSkladki(5)->SetValue(Zlote(100));
    pit16a->OdliczonaKwotaSkladki(5)->SetValue(p.odliczona);
    zestaw.Sprawdz();
    EXPECT_EQ(
        MaBlad(pit16a->OdliczonaKwotaSkladki(5), errMid,
               pit_skala::Z(pit_skala::Z(tekst, pit16a->OdliczonaKwotaSkladki(5)->NumerPola()),
                            pit16a->ZaplaconaKwotaSkladki(5)->NumerPola())),
        p.blad);
    // PIT-19A gets a set of its own, so its outcome does not depend on the PIT-16A filled above.
    // Its index counts quarters, where that of PIT-16A counts months: 2 is the second quarter, 5
    // was May.
    Zestaw zestaw19(rroPodatnika);
    auto* pit19a = Dodaj<TPIT19A>(zestaw19, "TPIT19A");
    pit19a->ZaplaconaKwotaSkladki(2)->SetValue(Zlote(100));
    pit19a->OdliczonaKwotaSkladki(2)->SetValue(p.odliczona);
    zestaw19.Sprawdz();
    EXPECT_EQ(
        MaBlad(pit19a->OdliczonaKwotaSkladki(2), errMid,
               pit_skala::Z(pit_skala::Z(tekst, pit19a->OdliczonaKwotaSkladki(2)->NumerPola()),
                            pit19a->ZaplaconaKwotaSkladki(2)->NumerPola())),
        p.blad);
  }
}

TEST(PIT16A, AMonthBelowZeroAndASignatureAreReported) {
  Zestaw zestaw(rroPodatnika);
  auto* pit = Dodaj<TPIT16A>(zestaw, "TPIT16A");
  // Minus one grosz, the smallest amount below zero.
  pit->ZaplaconaKwotaSkladki(7)->SetValue(-Gr(1));
  pit->PodpisPodatnika->SetValue("Jan Kowalski");
  zestaw.Sprawdz();
  EXPECT_TRUE(MaBlad(pit->ZaplaconaKwotaSkladki(7), errMid, "Kwota nie może być ujemna."));
  EXPECT_TRUE(MaBlad(pit->PodpisPodatnika, errMid,
                     "Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis."));
  // The tax office and the purpose of filing were left blank. Such omissions weigh errLow, while
  // the negative amount and the typed signature above weigh errMid.
  EXPECT_TRUE(MaBlad(pit->UrzadSkarbowy, errLow,
                     "Nie podano urzędu, do którego jest adresowana deklaracja."));
  EXPECT_TRUE(MaBlad(pit->CelZlozenia, errLow, "Nie podano celu złożenia formularza."));
}

TEST(PIT16A, IsRefusedOnAJointReturnAndLoadedBack) {
  Zestaw wspolne(rroMalzonkowRazem);
  // AddForm is called directly because a null result is what is wanted here; Dodaj would record it
  // as a failure.
  EXPECT_EQ(wspolne->AddForm("TPIT16A", kdPod), nullptr);

  Zestaw zestaw(rroPodatnika);
  auto* pit = Dodaj<TPIT16A>(zestaw, "TPIT16A");
  pit->ZaplaconaKwotaSkladki(12)->SetValue(Gr(31940));
  pit->OdliczonaKwotaSkladki(12)->SetValue(Gr(27504));
  // The correction mark and the ORD-ZU are set besides the amounts, so that a ticked option and an
  // attached form are also carried through the saved text.
  pit->CelZlozenia->KorektaZeznania->SetValue(true);
  ASSERT_NE(pit->ORDZUy->AddORDZU(), nullptr);
  zestaw.Licz();
  const std::string tekst = SaveToXmlText(*zestaw.set);

  // The receiving set starts with an undefined settlement kind. Nothing about the taxpayer's own
  // return is prepared in it before loading.
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  ASSERT_EQ(wczytany->Count(), 1);
  // The item's class is part of what is being tested, so the cast is a checked one; the count
  // asserted before it guards the index 0.
  auto* pit2 = dynamic_cast<TPIT16A*>(wczytany->GetItem(0));
  ASSERT_NE(pit2, nullptr);
  EXPECT_EQ(pit2->ZaplaconaKwotaSkladki(12)->Value(), Gr(31940));
  EXPECT_EQ(pit2->OdliczonaKwotaSkladki(12)->Value(), Gr(27504));
  EXPECT_TRUE(pit2->IsKorekta());
  EXPECT_EQ(pit2->ORDZUy->Count(), 1);
}

TEST(PIT19A, TheQuartersAddUpAndAnEmptyColumnStaysEmpty) {
  Zestaw zestaw(rroPodatnika);
  auto* pit = Dodaj<TPIT19A>(zestaw, "TPIT19A");
  EXPECT_EQ(pit->Version(), "8");
  // One quarter is enough for a total: 100,00 in the second quarter gives 100,00 for the year.
  pit->PIT19A_ZaplaconaKwotaSkladkiIIKw->SetValue(Zlote(100));
  zestaw.Licz();
  EXPECT_EQ(pit->PIT19A_ZaplaconaKwotaSkladkiRazem->Value(), Zlote(100));
  // No quarter of the deducted column is filled, so its total is empty, which differs from a total
  // of 0,00.
  EXPECT_TRUE(pit->PIT19A_OdliczonaKwotaSkladkiRazem->Empty());
  // 297,32 + 297,32 + 297,32 + 297,33 = 1 189,29.
  for (int q = 1; q <= 4; ++q) pit->OdliczonaKwotaSkladki(q)->SetValue(Gr(q == 4 ? 29733 : 29732));
  zestaw.Licz();
  EXPECT_EQ(pit->PIT19A_OdliczonaKwotaSkladkiRazem->Value(), Gr(118929));
}

TEST(PIT19A, TheArt27bContributionMayNotExceedTheTotalDeducted) {
  Zestaw zestaw(rroPodatnika);
  auto* pit = Dodaj<TPIT19A>(zestaw, "TPIT19A");
  pit->PIT19A_OdliczonaKwotaSkladkiIKw->SetValue(Zlote(200));
  pit->PIT19A_OdliczonaKwotaSkladkiIIIKw->SetValue(Zlote(150));
  // 350,01 > 200,00 + 150,00.
  pit->PIT19A_SkladkaArt27bUst1Pkt2->SetValue(Gr(35001));
  // No separate Licz is needed after the quarters are entered: the sum of 350,00 is already in
  // place when the check reads it. Otherwise the 350,00 entered further down would be reported
  // too.
  zestaw.Sprawdz();
  const std::string blad =
      pit_skala::Z(kSkladkaArt27b, pit->PIT19A_SkladkaArt27bUst1Pkt2->NumerPola());
  EXPECT_TRUE(MaBlad(pit->PIT19A_SkladkaArt27bUst1Pkt2, errLow, blad));
  // Equal to the total, one grosz below the amount that was reported.
  pit->PIT19A_SkladkaArt27bUst1Pkt2->SetValue(Zlote(350));
  zestaw.Sprawdz();
  EXPECT_FALSE(MaBlad(pit->PIT19A_SkladkaArt27bUst1Pkt2, errLow, blad));
}

// The country decides which address checks run. The same blank province and post office are passed
// over for a foreign address and reported for a Polish one.
TEST(PIT19A, ThePastoralAddressIsCheckedAsPolishOnlyInPoland) {
  Zestaw zestaw(rroPodatnika);
  auto* pit = Dodaj<TPIT19A>(zestaw, "TPIT19A");
  TPIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim* adres =
      pit->PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim;
  adres->Kraj->SetValue("Niemcy");
  adres->KodPocztowy->SetValue("80331");
  zestaw.Sprawdz();
  EXPECT_EQ(Bledy(adres->Wojewodztwo), TBledy{});
  EXPECT_EQ(Bledy(adres->Poczta), TBledy{});
  EXPECT_EQ(Bledy(adres->KodPocztowy), TBledy{});
  // The house number is asked for abroad as well, so a foreign country does not switch off the
  // whole address check.
  EXPECT_TRUE(MaBlad(adres->NrDomu, errLow, "Nie podano numeru domu."));

  // Written in small letters on purpose: the country is recognised as Poland regardless of the
  // capital.
  adres->Kraj->SetValue("polska");
  // One digit too many for the Polish pattern of two digits, a hyphen and three digits. A wrong
  // code weighs errMid, while the blank fields around it weigh errLow.
  adres->KodPocztowy->SetValue("42-2000");
  zestaw.Sprawdz();
  EXPECT_TRUE(MaBlad(adres->Wojewodztwo, errLow, "Nie podano województwa."));
  EXPECT_TRUE(MaBlad(adres->Powiat, errLow, "Nie podano powiatu."));
  EXPECT_TRUE(MaBlad(adres->Gmina, errLow, "Nie podano gminy."));
  EXPECT_TRUE(MaBlad(adres->Poczta, errLow, "Nie podano poczty."));
  EXPECT_TRUE(MaBlad(adres->KodPocztowy, errMid, "Wpisano niepoprawny kod pocztowy."));
}

TEST(PIT19A, IsLoadedBackWithItsAmounts) {
  Zestaw zestaw(rroPodatnika);
  auto* pit = Dodaj<TPIT19A>(zestaw, "TPIT19A");
  // The Polish letters show that the text keeps its characters through saving and loading.
  pit->PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim->Miejscowosc->SetValue("Częstochowa");
  pit->PIT19A_ZaplaconaKwotaSkladkiIVKw->SetValue(Gr(95791));
  zestaw.Licz();
  const std::string tekst = SaveToXmlText(*zestaw.set);
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  ASSERT_EQ(wczytany->Count(), 1);
  auto* pit2 = dynamic_cast<TPIT19A*>(wczytany->GetItem(0));
  ASSERT_NE(pit2, nullptr);
  EXPECT_EQ(pit2->PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim->Miejscowosc->Value(),
            "Częstochowa");
  // Only the fourth quarter was filled, so the total after loading must equal it: 957,91.
  EXPECT_EQ(pit2->PIT19A_ZaplaconaKwotaSkladkiRazem->Value(), Gr(95791));
}

}  // namespace
}  // namespace calc::test::deklaracje_skladki
