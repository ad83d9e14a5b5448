// The ZAP-3 of the 2017 library: the edition without the parents' names,
// the NIP and the loss of the correspondence address, with the bank's name,
// a telephone of at most sixteen characters, an account number of the text
// field's length, and its own wording of the account checks; and the
// TZAP3Old of the edition before, the same form under a class of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/forms/zap3/zap3.h"
#include "support/input_form_test_support.h"

namespace calc::test::zap3_2017 {
namespace {

using wejsciowe::Teksty;

const std::vector<std::string> kBrak = {};

// A taxpayer's ZAP-3 of the kind named, made by the set through the
// registry of kinds.
struct Zgloszenie2017 {
  explicit Zgloszenie2017(const char* pKlasa = "TZAP3") : zestaw(rroPodatnika) {
    z = dynamic_cast<TZAP3*>(zestaw->AddForm(pKlasa, kdPod));
    EXPECT_NE(z, nullptr) << zestaw->LastErrorMessage();
    zestaw.Licz();
  }
  void Sprawdz() const {
    zestaw.PelneSprawdzenie(true);
    zestaw.Licz();
  }

  wejsciowe::Zestaw zestaw;
  TZAP3* z = nullptr;
};

TEST(ZAP3_2017, TheFormAsksForTheBankNameAndNotForTheParentsNorTheNIP) {
  for (const char* klasa : {"TZAP3", "TZAP3Old"}) {
    SCOPED_TRACE(klasa);
    Zgloszenie2017 g(klasa);
    ASSERT_NE(g.z, nullptr);
    EXPECT_EQ(g.z->ClassName(), klasa);
    EXPECT_EQ(g.z->GetCaption(), "ZAP-3");
    EXPECT_EQ(g.z->Version(), "4");
    EXPECT_EQ(g.z->ZAP3_ImieOjca, nullptr);
    EXPECT_EQ(g.z->ZAP3_ImieMatki, nullptr);
    EXPECT_EQ(g.z->ZAP3_NumerIDNIP, nullptr);
    EXPECT_EQ(g.z->ZAP3_UtrataAktualnAdresDoKorespond, nullptr);
    ASSERT_NE(g.z->ZAP3_NazwaBanku, nullptr);
    EXPECT_EQ(g.z->ZAP3_NazwaBanku->GetCaption(), "Pełna nazwa banku (oddziału) / SKOK");
    EXPECT_EQ(g.z->ZAP3_NumerIBAN->GetCaption(),
              "Numer IBAN: Pełny numer rachunku (w przypadku rachunku zagranicznego numer "
              "rachunku powinien zawierać kod SWIFT)");
    // The bank's name stands between its country and the holder.
    const std::vector<TFormNode*> kolejnosc = {g.z->ZAP3_KrajSiedzibyBanku, g.z->ZAP3_NazwaBanku,
                                               g.z->ZAP3_PosiadaczRachunku, g.z->ZAP3_NumerIBAN};
    std::vector<TFormNode*> dzieci;
    for (TFormNode* dziecko : g.z->Childs())
      if (std::find(kolejnosc.begin(), kolejnosc.end(), dziecko) != kolejnosc.end())
        dzieci.push_back(dziecko);
    EXPECT_EQ(dzieci, kolejnosc);
  }
}

TEST(ZAP3_2017, ThePhoneHoldsSixteenCharactersAndTheAccountTheTextFieldsLength) {
  const std::string zaDlugi = "Przekroczenie zakresu ilości znaków.";
  struct Wiersz {
    const char* opis;
    std::string telefon;
    std::string rachunek;
    bool telefonZaDlugi;
  };
  const Wiersz wiersze[] = {
      {"16 znaków", "+48 22 694 55 55", "", false},
      {"17 znaków", "+48 22 694 55 555", "", true},
      // Thirty characters: more than an IBAN of 26, within the text field.
      {"rachunek 30 znaków", "", "DE89 3704 0044 0532 0130 00 Łódź", false},
  };
  for (const Wiersz& w : wiersze) {
    SCOPED_TRACE(w.opis);
    Zgloszenie2017 g;
    if (!w.telefon.empty()) g.z->ZAP3_Telefon->SetValue(w.telefon);
    if (!w.rachunek.empty()) g.z->ZAP3_NumerIBAN->SetValue(w.rachunek);
    g.zestaw.Licz();
    EXPECT_EQ(g.z->ZAP3_Telefon->MaxLen(), 16);
    EXPECT_EQ(Teksty(g.z->ZAP3_Telefon),
              w.telefonZaDlugi ? std::vector<std::string>{zaDlugi} : kBrak);
    for (const std::string& tekst : Teksty(g.z->ZAP3_NumerIBAN)) EXPECT_NE(tekst, zaDlugi);
  }
}

TEST(ZAP3_2017, AnyOtherAccountDataAskForTheBankNameUnderTheFullCheck) {
  const std::vector<std::string> brakNazwy = {"Nie podano pełnej nazwy banku (oddziału) / SKOK."};
  struct Wiersz {
    const char* opis;
    TPFTekst* (*pole)(TZAP3*);
    const char* wartosc;
  };
  const Wiersz wiersze[] = {
      {"kraj", [](TZAP3* z) -> TPFTekst* { return z->ZAP3_KrajSiedzibyBanku; }, "Niemcy"},
      {"posiadacz", [](TZAP3* z) -> TPFTekst* { return z->ZAP3_PosiadaczRachunku; },
       "Grażyna Łęcka"},
      {"IBAN", [](TZAP3* z) -> TPFTekst* { return z->ZAP3_NumerIBAN; },
       "PL61109010140000071219812874"},
      {"SWIFT", [](TZAP3* z) -> TPFTekst* { return z->ZAP3_KodSWIFT; }, "COBADEFFXXX"},
  };
  for (const Wiersz& w : wiersze) {
    SCOPED_TRACE(w.opis);
    Zgloszenie2017 g;
    w.pole(g.z)->SetValue(w.wartosc);
    g.Sprawdz();
    EXPECT_EQ(Teksty(g.z->ZAP3_NazwaBanku), brakNazwy);
    g.zestaw.PelneSprawdzenie(false);
    g.zestaw.Licz();
    EXPECT_EQ(Teksty(g.z->ZAP3_NazwaBanku), kBrak);
  }
  // Nothing of the account given: nothing asked.
  Zgloszenie2017 pusty;
  pusty.Sprawdz();
  EXPECT_EQ(Teksty(pusty.z->ZAP3_NazwaBanku), kBrak);
  // The bank's name alone asks for the holder and the number.
  Zgloszenie2017 g;
  g.z->ZAP3_NazwaBanku->SetValue("Bank Spółdzielczy w Żninie");
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_NazwaBanku), kBrak);
  EXPECT_EQ(Teksty(g.z->ZAP3_PosiadaczRachunku),
            std::vector<std::string>{"Nie podano posiadacza rachunku."});
  EXPECT_EQ(Teksty(g.z->ZAP3_NumerIBAN), std::vector<std::string>{"Nie podano numeru IBAN."});
}

TEST(ZAP3_2017, TheCountryCodeOfTheNumberIsAskedForOnlyOfAnAccountInPoland) {
  struct Wiersz {
    const char* kraj;
    const char* rachunek;
    bool kodKraju;
  };
  // A Polish account of valid check digits, with and without its country
  // code; a German one of digits only.
  const Wiersz wiersze[] = {
      {"POLSKA", "61109010140000071219812874", true},
      {"Polska", "61109010140000071219812874", true},
      {"POLSKA", "PL61109010140000071219812874", false},
      {"Niemcy", "89370400440532013000", false},
  };
  for (const Wiersz& w : wiersze) {
    SCOPED_TRACE(std::string(w.kraj) + " " + w.rachunek);
    Zgloszenie2017 g;
    g.z->ZAP3_KrajSiedzibyBanku->SetValue(w.kraj);
    g.z->ZAP3_NazwaBanku->SetValue("Bank Spółdzielczy w Żninie");
    g.z->ZAP3_PosiadaczRachunku->SetValue("Łukasz Żółtowski");
    g.z->ZAP3_NumerIBAN->SetValue(w.rachunek);
    g.Sprawdz();
    const std::string komunikat = "Numer rachunku w poz. " + g.z->ZAP3_NumerIBAN->NumerPola() +
                                  " powinien zaczynać się od dwuliterowego kodu kraju.";
    const std::vector<std::string> teksty = Teksty(g.z->ZAP3_NumerIBAN);
    EXPECT_EQ(std::count(teksty.begin(), teksty.end(), komunikat), w.kodKraju ? 1 : 0);
    for (const std::string& tekst : teksty)
      EXPECT_EQ(tekst.find("wysyłki elektronicznej"), std::string::npos) << tekst;
  }
}

TEST(ZAP3_2017, TheBankCountryAndTheSWIFTCodeHaveTheOlderWording) {
  Zgloszenie2017 g;
  g.z->ZAP3_KrajSiedzibyBanku->SetValue("polska");
  g.z->ZAP3_NazwaBanku->SetValue("Bank Spółdzielczy w Żninie");
  g.z->ZAP3_PosiadaczRachunku->SetValue("Grażyna Łęcka");
  g.z->ZAP3_NumerIBAN->SetValue("PL61109010140000071219812874");
  // A SWIFT code of a domestic account is let be.
  g.z->ZAP3_KodSWIFT->SetValue("BPKOPLPW");
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_KrajSiedzibyBanku),
            std::vector<std::string>{"Kraj siedziby banku (oddziału) podać, gdy rachunek jest "
                                     "prowadzony za granicą - popraw wprowadzone dane."});
  EXPECT_EQ(Teksty(g.z->ZAP3_KodSWIFT), kBrak);
  // A foreign account without its SWIFT code.
  g.z->ZAP3_KrajSiedzibyBanku->SetValue("Czechy");
  g.z->ZAP3_KodSWIFT->SetEmpty(true);
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_KrajSiedzibyBanku), kBrak);
  EXPECT_EQ(Teksty(g.z->ZAP3_KodSWIFT),
            std::vector<std::string>{"W przypadku rachunku zagranicznego numer rachunku "
                                     "powinien zawierać kod SWIFT."});
}

}  // namespace
}  // namespace calc::test::zap3_2017
