// The ZAP-3: its tree, the account number it stores without separators, the
// strike-outs of the representative's identifier, every check it makes of
// what was typed, and the form saved and loaded back.
//
// The identifiers below were checked by hand: PESEL 44051401359 (weights
// 1 3 7 9 1 3 7 9 1 3 give 101, check digit 10 - 1 = 9), NIP 1234563218
// (weights 6 5 7 2 3 4 5 6 7 give 118, 118 mod 11 = 8), account
// 61 1090 1014 0000 0712 1981 2874 (10901014 0000071219812874 2521 61
// gives 1 modulo 97).
#include "calc/forms/zap3/zap3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "support/input_form_test_support.h"

namespace calc::test::zap3 {
namespace {

using wejsciowe::Teksty;

constexpr const char* kPESEL = "44051401359";
// The PESEL above with its check digit lowered from 9 to 8.
constexpr const char* kZlyPESEL = "44051401358";
constexpr const char* kNIP = "1234563218";
// The NIP above with its check digit raised from 8 to 9.
constexpr const char* kZlyNIP = "1234563219";
// The account of the header comment with its blanks removed, 26 digits: the form in which the
// field stores it.
constexpr const char* kRachunek = "61109010140000071219812874";

// The expected value where no message is due. It has the type that Teksty() is compared with, so
// it can be one branch of a conditional.
const std::vector<std::string> kBrak = {};

// A taxpayer's ZAP-3 made by the set through the registry of kinds.
struct Zgloszenie {
  // The form is asked for by its class name, so the cast relies on the registry giving a TZAP3 for
  // "TZAP3". A failure is recorded with the set's own error text but doesn't stop the test:
  // ASSERT_NE returns from the function and can't be used in a constructor.
  Zgloszenie() : zestaw(rroPodatnika) {
    z = static_cast<TZAP3*>(zestaw->AddForm("TZAP3", kdPod));
    EXPECT_NE(z, nullptr) << zestaw->LastErrorMessage();
    zestaw.Licz();
  }
  // Calculates with the full check and the identification messages on.
  void Sprawdz() const {
    // Both switches stay on after the call. A test that wants to see the form without the full
    // check has to turn it off and calculate through zestaw, since calling Sprawdz() again would
    // turn it back on.
    zestaw.PelneSprawdzenie(true);
    zestaw->SetKomunikatyDanychIdentyfikacyjnychAktywne(true);
    zestaw.Licz();
  }

  // Declared before z, which points to a form made by this set and is of use only as long as the
  // set lives.
  wejsciowe::Zestaw zestaw;
  TZAP3* z = nullptr;
};

// The texts of the node's messages that contain the fragment.
std::vector<std::string> Z(TFormNode* pNode, const std::string& pFragment) {
  // Narrows the check to one message, so another one on the same field, such as a missing account
  // holder or a wrong length, doesn't disturb the comparison.
  std::vector<std::string> texts;
  for (const std::string& text : Teksty(pNode))
    if (text.find(pFragment) != std::string::npos) texts.push_back(text);
  return texts;
}

TEST(ZAP3, ANewFormIsVersionFourWithItsPositionsInCreationOrder) {
  Zgloszenie g;
  // The constructor only records a missing form; this stops the test before the pointer is used.
  ASSERT_NE(g.z, nullptr);
  EXPECT_EQ(g.z->GetCaption(), "ZAP-3");
  EXPECT_EQ(g.z->Version(), "4");
  // The expected order of the form's positions. A field added or moved in the form has to be put
  // in the same place here.
  const std::vector<TFormNode*> kolejnosc = {g.z->DaneIdentyfikacyjneIAdres,
                                             g.z->NrDokumentu,
                                             g.z->NaczelnikAdresowaniaZgloszenia,
                                             g.z->ZAP3_ImieOjca,
                                             g.z->ZAP3_ImieMatki,
                                             g.z->ZAP3_NumerIDNIP,
                                             g.z->ZAP3_Telefon,
                                             g.z->ZAP3_Fax,
                                             g.z->ZAP3_Email,
                                             g.z->ZAP3_AdresElektroniczny,
                                             g.z->ZAP3_RezygnacjaZAdresElektroniczny,
                                             g.z->ZAP3_AdresDoKorespondencji,
                                             g.z->ZAP3_UtrataAktualnAdresDoKorespond,
                                             g.z->ZAP3_KrajSiedzibyBanku,
                                             g.z->ZAP3_PosiadaczRachunku,
                                             g.z->ZAP3_NumerIBAN,
                                             g.z->ZAP3_KodSWIFT,
                                             g.z->ZAP3_RezygnacjaZwrotNadplatyPodatku,
                                             g.z->ZAP3_Podpis,
                                             g.z->ZAP3_SkresleniePodpisSkladajacego,
                                             g.z->ZAP3_SkresleniePodpisOsReprezentujSklad,
                                             g.z->ZAP3_ImieOsReprezentujacej,
                                             g.z->ZAP3_AdresOsReprezentujacej,
                                             g.z->ZAP3_NazwiskoOsReprezentujacej,
                                             g.z->ZAP3_DataWypZgloszenia,
                                             g.z->ZAP3_NumerIDOsReprezentujacej,
                                             g.z->ZAP3_SkreslenieNIPOsReprezentujacej,
                                             g.z->ZAP3_SkresleniePESELOsReprezentujacej};
  // Takes the form's children in their real order and keeps those listed above. Comparing the two
  // lists then shows a changed order and also a listed field that is no direct child, while
  // children not listed are passed over.
  std::vector<TFormNode*> dzieci;
  for (TFormNode* dziecko : g.z->Childs())
    if (std::find(kolejnosc.begin(), kolejnosc.end(), dziecko) != kolejnosc.end())
      dzieci.push_back(dziecko);
  EXPECT_EQ(dzieci, kolejnosc);
  auto* ident = g.z->DaneIdentyfikacyjneIAdres;
  // The submitter identifies himself by PESEL here: the NIP choice is off, and so is the date of
  // birth. The NIP has a field of its own, ZAP3_NumerIDNIP.
  EXPECT_TRUE(ident->NrIdent->PESELEnabled());
  EXPECT_FALSE(ident->NrIdent->NIPEnabled());
  EXPECT_EQ(ident->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->GetCaption(),
            "Identyfikator podatkowy numer PESEL");
  EXPECT_FALSE(ident->DataUrodzenia->Enabled());
  EXPECT_EQ(g.z->ZAP3_UtrataAktualnAdresDoKorespond->GetCaption(),
            "Utrata aktualności ostatnio wskazanego adresu do korespondencji, innego niż adres w "
            "części \"Adres miejsca zamieszkania\".");
  EXPECT_EQ(g.z->ZAP3_SkresleniePodpisOsReprezentujSklad->GetCaption(),
            "Skreśl: \"osoby reprezentującej składającego\"");
}

// ---------------------------------------------------------------------------
// Identifiers, e-mail and parents' names

TEST(ZAP3, TheNIPIsCheckedByItsCheckDigit) {
  // One typed text and whether it has to be reported.
  struct Wiersz {
    const char* nip;
    bool bledny;
  };
  // Dashes don't spoil a good number. The bad ones fail in different ways: a wrong check digit,
  // nine digits instead of ten, and no digits at all.
  for (const Wiersz& w :
       {Wiersz{kNIP, false}, Wiersz{"123-456-32-18", false}, Wiersz{kZlyNIP, true},
        Wiersz{"123456321", true}, Wiersz{"NIP nieznany", true}}) {
    SCOPED_TRACE(w.nip);
    // A new form for each row, so nothing typed for the previous one can affect the result.
    Zgloszenie g;
    g.z->ZAP3_NumerIDNIP->SetValue(w.nip);
    g.zestaw.Licz();
    EXPECT_EQ(Teksty(g.z->ZAP3_NumerIDNIP),
              w.bledny ? std::vector<std::string>{"Wpisano błędny NIP."} : kBrak);
  }
}

TEST(ZAP3, AnEMailThatDoesNotLookLikeOneIsReported) {
  struct Wiersz {
    const char* email;
    bool bledny;
  };
  // Dots before and after the sign are accepted. The failing rows lack the @, or have nothing
  // before it.
  for (const Wiersz& w :
       {Wiersz{"jan.zielinski@example.pl", false}, Wiersz{"zofia@poczta.example.com", false},
        Wiersz{"jan.kowalski(at)example.pl", true}, Wiersz{"@example.pl", true},
        Wiersz{"bez małpy", true}}) {
    SCOPED_TRACE(w.email);
    Zgloszenie g;
    g.z->ZAP3_Email->SetValue(w.email);
    // Reported in an ordinary calculation, without the full check.
    g.zestaw.Licz();
    EXPECT_EQ(
        Teksty(g.z->ZAP3_Email),
        w.bledny ? std::vector<std::string>{"Wpisany e-mail wydaje się niepoprawny."} : kBrak);
  }
}

TEST(ZAP3, OneParentsNameWithoutTheOtherIsReportedOnTheMissingOneUnderTheFullCheck) {
  Zgloszenie g;
  // One name is enough to ask for the other. The message goes on the empty field and the filled
  // one stays silent.
  g.z->ZAP3_ImieOjca->SetValue("Józef");
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_ImieMatki),
            std::vector<std::string>{"Nie podano imienia matki pomimo podania imienia ojca."});
  EXPECT_EQ(Teksty(g.z->ZAP3_ImieOjca), kBrak);
  // The first name has to be emptied before the second is typed, or both would be given and there
  // would be nothing to report.
  g.z->ZAP3_ImieOjca->SetEmpty(true);
  g.z->ZAP3_ImieMatki->SetValue("Łucja");
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_ImieOjca),
            std::vector<std::string>{"Nie podano imienia ojca pomimo podania imienia matki."});
  EXPECT_EQ(Teksty(g.z->ZAP3_ImieMatki), kBrak);
  // Without the full check nothing is said.
  g.zestaw.PelneSprawdzenie(false);
  // Calculated directly and not through Sprawdz(), which would switch the full check on again.
  g.zestaw.Licz();
  EXPECT_EQ(Teksty(g.z->ZAP3_ImieOjca), kBrak);
}

// ---------------------------------------------------------------------------
// Account for refunds

TEST(ZAP3, AnAccountThatChecksIsStoredWithoutBlanksAndDashesAndAnyOtherAsTyped) {
  // The text as typed, the text the field should hold afterwards, and whether the number is
  // reported.
  struct Wiersz {
    const char* wpisany;
    const char* zapisany;
    bool bledny;
  };
  // Separators are dropped only when the check digits hold. The number ending in 2874 comes out as
  // 26 digits from all three spellings, while the one ending in 2875 keeps its blanks. The account
  // fields of the US/PW order differ in this: they drop separators from a wrong number too.
  for (const Wiersz& w :
       {Wiersz{"61 1090 1014 0000 0712 1981 2874", kRachunek, false},
        Wiersz{"61-1090-1014-0000-0712-1981-2874", kRachunek, false},
        Wiersz{kRachunek, kRachunek, false},
        // The last digit changed: the account fails its check digits.
        Wiersz{"61 1090 1014 0000 0712 1981 2875", "61 1090 1014 0000 0712 1981 2875", true},
        Wiersz{"61109010140000071219812875", "61109010140000071219812875", true}}) {
    SCOPED_TRACE(w.wpisany);
    Zgloszenie g;
    g.z->ZAP3_NumerIBAN->SetValue(w.wpisany);
    g.zestaw.Licz();
    EXPECT_EQ(g.z->ZAP3_NumerIBAN->Value(), w.zapisany);
    // Filtered by a fragment of the text, as only the message about the check digits matters here.
    EXPECT_EQ(Z(g.z->ZAP3_NumerIBAN, "wydaje się niepoprawny"),
              w.bledny ? std::vector<std::string>{"Pełny numer rachunku wydaje się niepoprawny."}
                       : kBrak);
  }
}

TEST(ZAP3, TheAccountCheckDigitsAreAskedForOnlyOfADomesticAccount) {
  // An empty country counts as domestic, and so does Poland in either case; any other name makes
  // the account foreign.
  for (const char* kraj : {"", "Polska", "POLSKA", "Niemcy"}) {
    SCOPED_TRACE(kraj);
    Zgloszenie g;
    g.z->ZAP3_KrajSiedzibyBanku->SetValue(kraj);
    // Ends in 5 instead of 4 and so fails the check digits; whether that is reported depends on
    // the country alone.
    g.z->ZAP3_NumerIBAN->SetValue("61109010140000071219812875");
    g.zestaw.Licz();
    const bool krajowy = std::string(kraj) != "Niemcy";
    // The size is unsigned, hence the U on both numbers.
    EXPECT_EQ(Z(g.z->ZAP3_NumerIBAN, "wydaje się niepoprawny").size(), krajowy ? 1U : 0U);
  }
}

TEST(ZAP3, AForeignAccountOfDigitsOnlyIsToBeginWithTheCountryCode) {
  Zgloszenie g;
  // Country, holder and SWIFT code are all filled in, so under the full check the missing country
  // code is the one thing left to report about the account.
  g.z->ZAP3_KrajSiedzibyBanku->SetValue("Niemcy");
  g.z->ZAP3_PosiadaczRachunku->SetValue("Łukasz Żółtowski");
  g.z->ZAP3_KodSWIFT->SetValue("COBADEFFXXX");
  g.z->ZAP3_NumerIBAN->SetValue("89370400440532013000");
  g.Sprawdz();
  // The message names the field by its position on the form; asking the field for it keeps the
  // test free of the numbering.
  const std::string pozycja = g.z->ZAP3_NumerIBAN->NumerPola();
  EXPECT_EQ(
      Teksty(g.z->ZAP3_NumerIBAN),
      std::vector<std::string>{"W przypadku wysyłki elektronicznej numer rachunku w poz. " +
                               pozycja + " powinien zaczynać się od dwuliterowego kodu kraju."});
  // The same digits with "DE" in front; the other three fields are then checked to be silent as
  // well.
  g.z->ZAP3_NumerIBAN->SetValue("DE89370400440532013000");
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_NumerIBAN), kBrak);
  EXPECT_EQ(Teksty(g.z->ZAP3_KodSWIFT), kBrak);
  EXPECT_EQ(Teksty(g.z->ZAP3_KrajSiedzibyBanku), kBrak);
  EXPECT_EQ(Teksty(g.z->ZAP3_PosiadaczRachunku), kBrak);
}

TEST(ZAP3, ACorrectPolishAccountWithOrWithoutItsCountryCodeDrawsNoMessage) {
  // 26 digits of a Polish account (NRB), the same with "PL" (28 characters)
  // and grouped by blanks; an IBAN may have up to 34 characters.
  for (const char* rachunek :
       {"61109010140000071219812874", "PL61109010140000071219812874",
        "PL61 1090 1014 0000 0712 1981 2874", "61 1090 1014 0000 0712 1981 2874"}) {
    // Only the account field is looked at below. "Polska" with a domestic account does draw a
    // message, but on the country field, as a later test shows.
    for (const char* kraj : {"", "Polska"}) {
      SCOPED_TRACE(std::string(rachunek) + " / " + kraj);
      Zgloszenie g;
      g.z->ZAP3_KrajSiedzibyBanku->SetValue(kraj);
      // The holder is filled in so that the account data are complete in that respect.
      g.z->ZAP3_PosiadaczRachunku->SetValue("Grażyna Łęcka");
      g.z->ZAP3_NumerIBAN->SetValue(rachunek);
      g.Sprawdz();
      EXPECT_EQ(Teksty(g.z->ZAP3_NumerIBAN), kBrak);
    }
  }
  // A foreign IBAN of 34 characters fits; one more does not.
  Zgloszenie g;
  // With a foreign country the Polish check digits are not asked for, which leaves the length as
  // the rule under test.
  g.z->ZAP3_KrajSiedzibyBanku->SetValue("Malta");
  g.z->ZAP3_PosiadaczRachunku->SetValue("Grażyna Łęcka");
  g.z->ZAP3_KodSWIFT->SetValue("MALTMTMT");
  g.z->ZAP3_NumerIBAN->SetValue("MT84MALT011000012345MTLCAST001S12");  // 33
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_NumerIBAN), kBrak);
  // The number begins with LC while the country is still Malta and no message follows: the two
  // letters have to be there but are not compared with the country's name.
  g.z->ZAP3_NumerIBAN->SetValue("LC55HEMM000100010012001200023015X1");  // 34
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_NumerIBAN), kBrak);
  // One character past the limit: 34 passes and 35 is reported.
  g.z->ZAP3_NumerIBAN->SetValue("LC55HEMM000100010012001200023015X12");  // 35
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_NumerIBAN),
            std::vector<std::string>{"Przekroczenie zakresu ilości znaków."});
}

TEST(ZAP3, TheBankCountryAndTheSWIFTCodeAreForAForeignAccountOnly) {
  Zgloszenie g;
  // Written in lower case and still taken as Poland, so the account is domestic and both this
  // field and the SWIFT code are superfluous. Each gets its own message.
  g.z->ZAP3_KrajSiedzibyBanku->SetValue("polska");
  g.z->ZAP3_KodSWIFT->SetValue("BPKOPLPW");
  g.z->ZAP3_PosiadaczRachunku->SetValue("Grażyna Łęcka");
  g.z->ZAP3_NumerIBAN->SetValue("PL61109010140000071219812874");
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_KrajSiedzibyBanku),
            std::vector<std::string>{"Kraj siedziby banku (oddziału) wypełnia się wyłącznie dla "
                                     "rachunku zagranicznego - popraw wprowadzone dane."});
  EXPECT_EQ(Teksty(g.z->ZAP3_KodSWIFT),
            std::vector<std::string>{"Kod SWIFT wypełnia się wyłącznie dla rachunku "
                                     "zagranicznego - popraw wprowadzone dane."});
  // The Polish IBAN itself is whole.
  EXPECT_EQ(Teksty(g.z->ZAP3_NumerIBAN), kBrak);
  // A foreign account without its SWIFT code.
  g.z->ZAP3_KrajSiedzibyBanku->SetValue("Czechy");
  // The number still begins with PL. The country alone makes the account foreign: its own message
  // goes away and the SWIFT code, superfluous a moment ago, is now missing.
  g.z->ZAP3_KodSWIFT->SetEmpty(true);
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_KrajSiedzibyBanku), kBrak);
  EXPECT_EQ(Teksty(g.z->ZAP3_KodSWIFT),
            std::vector<std::string>{"Nie podano kodu SWIFT dla rachunku zagranicznego."});
}

TEST(ZAP3, AnyAccountDataAskForTheHolderAndTheNumberUnderTheFullCheck) {
  Zgloszenie g;
  // Neither the holder nor the number is typed. The SWIFT code and the country are enough for the
  // account to count as begun, and the two missing fields are then asked for.
  g.z->ZAP3_KodSWIFT->SetValue("COBADEFFXXX");
  g.z->ZAP3_KrajSiedzibyBanku->SetValue("Niemcy");
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_PosiadaczRachunku),
            std::vector<std::string>{"Nie podano posiadacza rachunku."});
  EXPECT_EQ(Teksty(g.z->ZAP3_NumerIBAN), std::vector<std::string>{"Nie podano numeru IBAN."});
  // Both messages belong to the full check, so an ordinary calculation must clear them.
  g.zestaw.PelneSprawdzenie(false);
  g.zestaw.Licz();
  EXPECT_EQ(Teksty(g.z->ZAP3_PosiadaczRachunku), kBrak);
  EXPECT_EQ(Teksty(g.z->ZAP3_NumerIBAN), kBrak);
}

// ---------------------------------------------------------------------------
// Correspondence address

void WpiszAdres(TAdresZKrajem* pAdres, const char* pKraj, const char* pMiejscowosc) {
  // Fills ten fields of which the caller chooses two, the country and the town. Two addresses
  // written by this function therefore agree in the other eight, which the comparison test below
  // needs.
  pAdres->Kraj->SetValue(pKraj);
  pAdres->Wojewodztwo->SetValue("łódzkie");
  pAdres->Powiat->SetValue("łódzki wschodni");
  pAdres->Gmina->SetValue("Koluszki");
  pAdres->Ulica->SetValue("Żwirki");
  pAdres->NrDomu->SetValue("12a");
  pAdres->NrLokalu->SetValue("3");
  pAdres->Miejscowosc->SetValue(pMiejscowosc);
  pAdres->KodPocztowy->SetValue("95-040");
  pAdres->Poczta->SetValue("Koluszki");
}

TEST(ZAP3, ACorrespondenceAddressRepeatingTheHomeAddressInOtherCaseIsReportedOnItsTown) {
  const std::string taki_sam =
      "Adres do korespondencji jest taki sam jak adres miejsca zamieszkania - w takim przypadku "
      "nie wypełnia się części na adres do korespondencji.";
  Zgloszenie g;
  // The two addresses differ in nothing but the case of the country and the town, so they are the
  // same when case is ignored for Ł and Ó too.
  WpiszAdres(g.z->DaneIdentyfikacyjneIAdres->AdresZamieszkania, "Polska", "Łaznów");
  WpiszAdres(g.z->ZAP3_AdresDoKorespondencji, "POLSKA", "ŁAZNÓW");
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_AdresDoKorespondencji->Miejscowosc),
            std::vector<std::string>{taki_sam});
  // One different field is enough for the address to count as another one; the message then goes
  // away although nine fields still agree.
  g.z->ZAP3_AdresDoKorespondencji->Miejscowosc->SetValue("Łaznówek");
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_AdresDoKorespondencji->Miejscowosc), kBrak);
}

TEST(ZAP3, AStartedCorrespondenceAddressIsCheckedAndAnUntouchedOneIsNot) {
  Zgloszenie g;
  // The full check is on and the address has not been touched, so none of its missing fields may
  // be reported.
  g.Sprawdz();
  std::vector<wejsciowe::Komunikat> puste = wejsciowe::Komunikaty(g.z->ZAP3_AdresDoKorespondencji);
  EXPECT_TRUE(puste.empty());

  auto* adres = g.z->ZAP3_AdresDoKorespondencji;
  // Typing any of these begins the address, and from then on its gaps are reported on the fields
  // they concern.
  adres->Kraj->SetValue("Polska");
  adres->Miejscowosc->SetValue("Gdańsk");
  // Not of the form 80-200, two digits, a dash and three digits, so it is reported as wrong and
  // not as missing.
  adres->KodPocztowy->SetValue("80 2");
  g.Sprawdz();
  EXPECT_EQ(Teksty(adres->NrDomu), std::vector<std::string>{"Nie podano numeru domu."});
  EXPECT_EQ(Teksty(adres->Wojewodztwo), std::vector<std::string>{"Nie podano województwa."});
  EXPECT_EQ(Teksty(adres->Powiat), std::vector<std::string>{"Nie podano powiatu."});
  EXPECT_EQ(Teksty(adres->Gmina), std::vector<std::string>{"Nie podano gminy."});
  EXPECT_EQ(Teksty(adres->Poczta), std::vector<std::string>{"Nie podano poczty."});
  EXPECT_EQ(Teksty(adres->KodPocztowy),
            std::vector<std::string>{"Wpisano niepoprawny kod pocztowy."});
  // The fields that were filled in properly stay silent.
  EXPECT_EQ(Teksty(adres->Miejscowosc), kBrak);
  EXPECT_EQ(Teksty(adres->Kraj), kBrak);
}

// ---------------------------------------------------------------------------
// Signature and representative

struct Podpisy {
  // True means that the words are struck out, so the person whose flag is false is the one who
  // signs: {true, false} is the representative, {false, true} the submitter.
  bool skladajacy;
  bool reprezentant;
};

void Skresl(TZAP3* pZ, Podpisy pPodpisy) {
  // Both fields get a value, also when it is false, so neither is left empty.
  pZ->ZAP3_SkresleniePodpisSkladajacego->SetValue(pPodpisy.skladajacy);
  pZ->ZAP3_SkresleniePodpisOsReprezentujSklad->SetValue(pPodpisy.reprezentant);
}

TEST(ZAP3, TheSignatureStrikeOutsAndATypedSignatureSayWhoSignsByHand) {
  // Expected when both are struck out. This text and the next one are looked for on the
  // submitter's strike-out field, not on the representative's.
  const std::string oba =
      "Skreślono jednocześnie podpis \"składającego\" i \"osoby "
      "reprezentującej składającego\".";
  const std::string zaden =
      "Nie skreślono żadnej możliwości: podpis \"składającego\" lub \"osoby "
      "reprezentującej składającego\".";
  // Expected when the strike-outs don't tell who signs, that is with both or neither struck out.
  const std::string papier_obaj =
      "Na formularzu papierowym składający / osoba reprezentująca "
      "składającego powinna złożyć własnoręczny podpis.";
  const std::string papier_reprezentant =
      "Na formularzu papierowym osoba reprezentująca składającego powinna złożyć własnoręczny "
      "podpis.";
  const std::string papier_skladajacy =
      "Na formularzu papierowym składający powinien złożyć własnoręczny podpis.";
  struct Wiersz {
    // The strike-outs, the messages they draw (an empty list for none), and the one message on the
    // typed signature.
    Podpisy podpisy;
    std::vector<std::string> skreslenie;
    std::string podpis;
  };
  // The four possible pairs. The two with exactly one strike-out are consistent and name the
  // person who is left; the other two are reported and leave the signer open.
  for (const Wiersz& w :
       {Wiersz{{true, true}, {oba}, papier_obaj}, Wiersz{{false, false}, {zaden}, papier_obaj},
        Wiersz{{true, false}, {}, papier_reprezentant},
        Wiersz{{false, true}, {}, papier_skladajacy}}) {
    SCOPED_TRACE(std::to_string(w.podpisy.skladajacy) + std::to_string(w.podpisy.reprezentant));
    Zgloszenie g;
    Skresl(g.z, w.podpisy);
    // A signature typed in the form draws the reminder that the paper form is to be signed by
    // hand; whom it names follows from the strike-outs.
    g.z->ZAP3_Podpis->SetValue("Bożena Wójcik");
    g.Sprawdz();
    EXPECT_EQ(Teksty(g.z->ZAP3_SkresleniePodpisSkladajacego), w.skreslenie);
    EXPECT_EQ(Teksty(g.z->ZAP3_Podpis), std::vector<std::string>{w.podpis});
  }
}

TEST(ZAP3, TheRepresentativesDataAreWantedWhenHeSignsAndSuperfluousWhenTheSubmitterDoes) {
  struct Pole {
    // A function and not a pointer, since each case makes its own form and the field has to be
    // found in that one. The lambdas below state their return type because a lambda converts to
    // this pointer type only when the types agree exactly, and the identifier's field is of a
    // derived class.
    TPFTekst* (*pole)(TZAP3*);
    // Expected when the submitter signs and the field is filled in all the same.
    const char* niepotrzebne;
    // Expected when the representative signs and the field is empty.
    const char* brak;
  };
  const Pole pola[] = {
      {[](TZAP3* z) -> TPFTekst* { return z->ZAP3_ImieOsReprezentujacej; },
       "Niepotrzebnie podano imię osoby reprezentującej składającego (skreślono \"osoby "
       "reprezentującej składającego\").",
       "Nie podano imienia osoby reprezentującej składającego."},
      {[](TZAP3* z) -> TPFTekst* { return z->ZAP3_NazwiskoOsReprezentujacej; },
       "Niepotrzebnie podano nazwisko osoby reprezentującej składającego (skreślono \"osoby "
       "reprezentującej składającego\").",
       "Nie podano nazwiska osoby reprezentującej składającego."},
      {[](TZAP3* z) -> TPFTekst* { return z->ZAP3_AdresOsReprezentujacej; },
       "Niepotrzebnie podano adres do korespondencji osoby reprezentującej składającego "
       "(skreślono \"osoby reprezentującej składającego\").",
       "Nie podano adresu do korespondencji osoby reprezentującej składającego."},
      {[](TZAP3* z) -> TPFTekst* { return z->ZAP3_NumerIDOsReprezentujacej; },
       "Niepotrzebnie podano identyfikator podatkowy NIP / numer PESEL osoby reprezentującej "
       "składającego (skreślono \"osoby reprezentującej składającego\").",
       "Nie podano identyfikatora podatkowego NIP / numer PESEL osoby reprezentującej "
       "składającego."},
  };
  for (const Pole& p : pola) {
    SCOPED_TRACE(p.brak);
    {
      // The representative signs and his data are missing.
      Zgloszenie g;
      // The submitter is struck out, so the representative signs and has to be described.
      Skresl(g.z, {true, false});
      g.Sprawdz();
      EXPECT_EQ(Teksty(p.pole(g.z)), std::vector<std::string>{p.brak});
    }
    {
      // The submitter signs and the representative's data are given.
      Zgloszenie g;
      Skresl(g.z, {false, true});
      // A correct PESEL is typed into whichever field is under test. For a name or an address any
      // text would do, but the identifier's own check would add a second message if the number
      // were wrong.
      p.pole(g.z)->SetValue(kPESEL);
      g.Sprawdz();
      EXPECT_EQ(Teksty(p.pole(g.z)), std::vector<std::string>{p.niepotrzebne});
      // Without the full check nothing is said.
      g.zestaw.PelneSprawdzenie(false);
      // Not through Sprawdz(), which would turn the full check back on.
      g.zestaw.Licz();
      EXPECT_EQ(Teksty(p.pole(g.z)), kBrak);
    }
  }
}

TEST(ZAP3, TheRepresentativesIdentifierStrikesOutTheWordThatDoesNotMatchIt) {
  Zgloszenie g;
  // The representative signs, so his identifier is wanted and isn't reported as superfluous at the
  // end of the test.
  Skresl(g.z, {true, false});
  TZAP3_NumerIDOsReprezentujacej* numer = g.z->ZAP3_NumerIDOsReprezentujacej;
  TPFLogiczne* nip = g.z->ZAP3_SkreslenieNIPOsReprezentujacej;
  TPFLogiczne* pesel = g.z->ZAP3_SkresleniePESELOsReprezentujacej;

  // A number recognised as a PESEL strikes out the word "NIP". The other strike-out is not set to
  // false but stays empty.
  numer->SetValue(kPESEL);
  g.zestaw.Licz();
  EXPECT_TRUE(nip->Value());
  EXPECT_TRUE(pesel->Empty());

  // Erasing the identifier takes the strike-out back.
  numer->SetEmpty(true);
  g.zestaw.Licz();
  // After the erasure the field is false and not empty. These fields have three states, and the
  // calculation takes back its own strike-out by writing false.
  EXPECT_FALSE(nip->Empty());
  EXPECT_FALSE(nip->Value());

  // Now the other word is struck out, and the earlier strike-out goes from false to empty.
  numer->SetValue(kNIP);
  g.zestaw.Licz();
  EXPECT_TRUE(pesel->Value());
  EXPECT_TRUE(nip->Empty());
  g.Sprawdz();
  // With the strike-outs left to the calculation a correct number draws no message even under the
  // full check.
  EXPECT_EQ(Teksty(numer), kBrak);
}

TEST(ZAP3, TheRepresentativesIdentifierIsCheckedAgainstItsStrikeOuts) {
  const std::string bledny_nip = "Wpisano błędny NIP.";
  const std::string bledny_pesel = "Wpisano błędny numer PESEL.";
  const std::string nierozpoznany =
      "Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer PESEL.";
  const std::string oba =
      "Wpisano identyfikator podatkowy oraz skreślono jednocześnie \"NIP\" i \"numer PESEL\".";
  // What the user does with a strike-out: kPuste leaves it to the calculation, kTak holds it
  // struck out, kNie holds it not struck out.
  enum Skreslenie { kPuste, kTak, kNie };
  struct Wiersz {
    const char* numer;
    Skreslenie nip;
    Skreslenie pesel;
    std::string komunikat;  // "%s" stands for the identifier's position
  };
  // A number recognised as a NIP or a PESEL is judged as what it is, and striking out its own word
  // is reported. For "12345", which is neither, the strike-outs decide: with "NIP" struck out it
  // is a wrong PESEL, with "numer PESEL" struck out a wrong NIP, with both the contradiction is
  // reported, and with none held it is not recognised.
  const Wiersz wiersze[] = {
      // Strike-outs left to the calculation.
      {kNIP, kPuste, kPuste, ""},
      {kZlyNIP, kPuste, kPuste, bledny_nip},
      {kPESEL, kPuste, kPuste, ""},
      {kZlyPESEL, kPuste, kPuste, bledny_pesel},
      {"12345", kPuste, kPuste, nierozpoznany},
      // Strike-outs the user holds against the identifier.
      {kNIP, kTak, kNie, "Przekreślono napis \"NIP\", mimo że w poz. %s wpisano NIP."},
      {kPESEL, kNie, kTak,
       "Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano numer PESEL."},
      {kZlyNIP, kNie, kTak, bledny_nip},
      {kZlyPESEL, kTak, kNie, bledny_pesel},
      {"12345", kTak, kTak, oba},
      {"12345", kTak, kNie, bledny_pesel},
      {"12345", kNie, kTak, bledny_nip},
  };
  for (const Wiersz& w : wiersze) {
    // The two digits in the trace are the enum's values: 0 for kPuste, 1 for kTak, 2 for kNie.
    SCOPED_TRACE(std::string(w.numer) + " " + std::to_string(w.nip) + std::to_string(w.pesel));
    Zgloszenie g;
    // Makes the representative the signer; otherwise the message about superfluous data would be
    // drawn instead.
    Skresl(g.z, {true, false});
    auto* numer = g.z->ZAP3_NumerIDOsReprezentujacej;
    auto trzymaj = [](TPFLogiczne* pPole, Skreslenie pSkreslenie) {
      // Left without value and lock, so that the calculation can set the field from the number.
      if (pSkreslenie == kPuste) return;
      pPole->SetValue(pSkreslenie == kTak);
      // Without the lock the calculation would replace the value by the one that fits the number,
      // and the contradiction under test would be gone.
      pPole->SetCalcLockByUser(true);
    };
    trzymaj(g.z->ZAP3_SkreslenieNIPOsReprezentujacej, w.nip);
    trzymaj(g.z->ZAP3_SkresleniePESELOsReprezentujacej, w.pesel);
    numer->SetValue(w.numer);
    g.Sprawdz();
    std::string oczekiwany = w.komunikat;
    // Puts the field's position in place of the two characters of "%s". A text holds at most one,
    // so a single replacement is enough.
    if (const auto at = oczekiwany.find("%s"); at != std::string::npos)
      oczekiwany.replace(at, 2, numer->NumerPola());
    EXPECT_EQ(Teksty(numer), oczekiwany.empty() ? kBrak : std::vector<std::string>{oczekiwany});
  }
}

TEST(ZAP3, TheFilingDateIsAskedForUnderTheFullCheck) {
  Zgloszenie g;
  // Nothing is typed, so this also shows that the date is wanted whatever else the form holds.
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_DataWypZgloszenia),
            std::vector<std::string>{"Nie podano daty wypełnienia zgłoszenia."});
  // Any date given is enough for the message to go; the test uses 15 April 2019.
  g.z->ZAP3_DataWypZgloszenia->SetValue(EncodeDate(2019, 4, 15));
  g.Sprawdz();
  EXPECT_EQ(Teksty(g.z->ZAP3_DataWypZgloszenia), kBrak);
}

// ---------------------------------------------------------------------------
// Saving and loading

TEST(ZAP3, ASavedFormComesBackWithItsPolishNamesAndAddresses) {
  Zgloszenie g;
  TZAP3* z = g.z;
  z->DaneIdentyfikacyjneIAdres->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(kPESEL);
  z->DaneIdentyfikacyjneIAdres->Nazwisko->SetValue("Żółkiewska-Ćwiek");
  z->DaneIdentyfikacyjneIAdres->PierwszeImie->SetValue("Łucja");
  // The two addresses are given different towns, here and below, so a mix-up of the two on loading
  // would show.
  WpiszAdres(z->DaneIdentyfikacyjneIAdres->AdresZamieszkania, "Polska", "Łaznów");
  z->ZAP3_ImieOjca->SetValue("Józef");
  z->ZAP3_ImieMatki->SetValue("Jadwiga");
  z->ZAP3_NumerIDNIP->SetValue(kNIP);
  z->ZAP3_Email->SetValue("łucja@example.pl");
  WpiszAdres(z->ZAP3_AdresDoKorespondencji, "Polska", "Źródła");
  // Replaces the street written by WpiszAdres, so the addresses differ in that field too.
  z->ZAP3_AdresDoKorespondencji->Ulica->SetValue("Świętokrzyska");
  z->ZAP3_PosiadaczRachunku->SetValue("Łucja Żółkiewska-Ćwiek");
  // Typed with blanks on purpose: what comes back has to be the stored form kRachunek, not the
  // text typed.
  z->ZAP3_NumerIBAN->SetValue("61 1090 1014 0000 0712 1981 2874");
  // The representative signs, which fits the data given for him in the lines that follow.
  z->ZAP3_SkresleniePodpisSkladajacego->SetValue(true);
  z->ZAP3_SkresleniePodpisOsReprezentujSklad->SetValue(false);
  z->ZAP3_ImieOsReprezentujacej->SetValue("Mścisław");
  z->ZAP3_NazwiskoOsReprezentujacej->SetValue("Gąsienica-Łabędź");
  z->ZAP3_AdresOsReprezentujacej->SetValue("ul. Ślężna 5, 50-001 Wrocław");
  // A PESEL, so the calculation strikes out "NIP"; the test doesn't set that field itself.
  z->ZAP3_NumerIDOsReprezentujacej->SetValue(kPESEL);
  z->ZAP3_DataWypZgloszenia->SetValue(EncodeDate(2019, 4, 15));
  // Calculated before saving, so the text also holds what the calculation adds to the typed data.
  g.zestaw.Licz();
  const std::string tekst = SaveToXmlText(*g.zestaw);

  // A second set with no role of its own, into which nothing is typed: what is found in it below
  // comes from the saved text or from the calculation after loading.
  wejsciowe::Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany, tekst);
  wczytany.Licz();
  auto* w = static_cast<TZAP3*>(wczytany->FormularzOsoby("TZAP3", kdPod));
  // The form is looked up in the loaded set and not added, so a null pointer means that it didn't
  // come back; the checks below would then read through it.
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->DaneIdentyfikacyjneIAdres->Nazwisko->Value(), "Żółkiewska-Ćwiek");
  EXPECT_EQ(w->DaneIdentyfikacyjneIAdres->PierwszeImie->Value(), "Łucja");
  EXPECT_EQ(w->DaneIdentyfikacyjneIAdres->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Value(),
            kPESEL);
  EXPECT_EQ(w->DaneIdentyfikacyjneIAdres->AdresZamieszkania->Miejscowosc->Value(), "Łaznów");
  EXPECT_EQ(w->DaneIdentyfikacyjneIAdres->AdresZamieszkania->Wojewodztwo->Value(), "łódzkie");
  EXPECT_EQ(w->ZAP3_ImieOjca->Value(), "Józef");
  EXPECT_EQ(w->ZAP3_NumerIDNIP->Value(), kNIP);
  EXPECT_EQ(w->ZAP3_Email->Value(), "łucja@example.pl");
  EXPECT_EQ(w->ZAP3_AdresDoKorespondencji->Miejscowosc->Value(), "Źródła");
  EXPECT_EQ(w->ZAP3_AdresDoKorespondencji->Ulica->Value(), "Świętokrzyska");
  EXPECT_EQ(w->ZAP3_AdresDoKorespondencji->Powiat->Value(), "łódzki wschodni");
  EXPECT_EQ(w->ZAP3_PosiadaczRachunku->Value(), "Łucja Żółkiewska-Ćwiek");
  EXPECT_EQ(w->ZAP3_NumerIBAN->Value(), kRachunek);
  EXPECT_TRUE(w->ZAP3_SkresleniePodpisSkladajacego->Value());
  EXPECT_FALSE(w->ZAP3_SkresleniePodpisOsReprezentujSklad->Value());
  EXPECT_EQ(w->ZAP3_ImieOsReprezentujacej->Value(), "Mścisław");
  EXPECT_EQ(w->ZAP3_NazwiskoOsReprezentujacej->Value(), "Gąsienica-Łabędź");
  EXPECT_EQ(w->ZAP3_AdresOsReprezentujacej->Value(), "ul. Ślężna 5, 50-001 Wrocław");
  EXPECT_EQ(w->ZAP3_NumerIDOsReprezentujacej->Value(), kPESEL);
  // Not typed before saving: it follows from the PESEL, whether it was read from the text or
  // worked out again after loading.
  EXPECT_TRUE(w->ZAP3_SkreslenieNIPOsReprezentujacej->Value());
  EXPECT_EQ(w->ZAP3_DataWypZgloszenia->Value(), EncodeDate(2019, 4, 15));
}

}  // namespace
}  // namespace calc::test::zap3
