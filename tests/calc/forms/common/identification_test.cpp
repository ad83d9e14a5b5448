// The shared identification of a person on the forms of a set: the
// identifier with its strike-outs, the names and birth date, the address,
// the tax office, the tax year and the purpose of filing; their defaults,
// their checks (and the messages that only the identification messages
// switch on), and how they keep in step between the forms of one person.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

// ---------------------------------------------------------------------------
// The identifier

struct PrzypadekNumeru {
  const char* nazwa;
  const char* numer;
  bool skreslony_nip;
  bool skreslony_pesel;
  TBledy oczekiwane;  // "%s" stands for the identifier's position
};

class NumerIdentyfikacyjny : public ::testing::TestWithParam<PrzypadekNumeru> {};

TEST_P(NumerIdentyfikacyjny, IsCheckedAgainstItsStrikeOuts) {
  const PrzypadekNumeru& p = GetParam();
  Zeznanie z;
  TCustomNumerIdenyfikacyjnyOsobyFizycznej* nr = z.Dane(1)->NrIdent;
  if (p.numer[0] != '\0') nr->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(p.numer);
  // The user's boxes hold against the defaults the calculation sets.
  for (auto [pole, wartosc] : {std::pair<TPFLogiczne*, bool>{nr->SkreslenieNIP, p.skreslony_nip},
                               {nr->SkresleniePESEL, p.skreslony_pesel}}) {
    pole->SetCalcLockByUser(true);
    pole->SetValue(wartosc);
  }
  z.zestaw.Sprawdz();

  TBledy oczekiwane;
  for (const auto& [waga, tekst] : p.oczekiwane)
    oczekiwane.emplace_back(waga, Z(tekst, nr->NumerIdentyfikacyjnyOsobyFizycznej->NumerPola()));
  EXPECT_EQ(Bledy(nr->NumerIdentyfikacyjnyOsobyFizycznej), oczekiwane);
}

const char* const kBlednyNip = "Wpisano błędny NIP.";
const char* const kBlednyPesel = "Wpisano błędny numer PESEL.";

INSTANTIATE_TEST_SUITE_P(
    Przypadki, NumerIdentyfikacyjny,
    ::testing::Values(
        PrzypadekNumeru{"ValidNip", kNip, false, false, {}},
        PrzypadekNumeru{"ValidNipPeselStruck", kNip, false, true, {}},
        PrzypadekNumeru{"WrongNip", "1234563217", false, false, {{errMid, kBlednyNip}}},
        PrzypadekNumeru{"WrongNipPeselStruck", "1234563217", false, true, {{errMid, kBlednyNip}}},
        PrzypadekNumeru{"NipStruckOut",
                        kNip,
                        true,
                        false,
                        {{errMid, "Przekreślono napis \"NIP\", mimo że w poz. %s wpisano NIP."}}},
        PrzypadekNumeru{"NipAndPeselStruckOut",
                        kNip,
                        true,
                        true,
                        {{errMid, "Przekreślono napis \"NIP\", mimo że w poz. %s wpisano NIP."}}},
        PrzypadekNumeru{"NipWithDashes3332", "123-456-32-18", false, true, {}},
        PrzypadekNumeru{"NipWithDashes3223", "123-45-63-218", false, true, {}},
        PrzypadekNumeru{"ValidPesel", kPesel, true, false, {}},
        PrzypadekNumeru{"WrongPesel", "44051401358", false, false, {{errMid, kBlednyPesel}}},
        PrzypadekNumeru{"PeselStruckOut",
                        kPesel,
                        false,
                        true,
                        {{errMid,
                          "Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano numer "
                          "PESEL."}}},
        PrzypadekNumeru{
            "DashesElsewhere",
            "12-34-563-218",
            false,
            false,
            {{errMid,
              "Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer "
              "PESEL."}}},
        PrzypadekNumeru{"UnknownBothStruck",
                        "ABC",
                        true,
                        true,
                        {{errMid,
                          "Wpisano identyfikator podatkowy oraz skreślono jednocześnie \"NIP\" i "
                          "\"numer PESEL\"."}}},
        PrzypadekNumeru{"UnknownNipStruck", "ABC", true, false, {{errMid, kBlednyPesel}}},
        PrzypadekNumeru{"UnknownPeselStruck", "ABC", false, true, {{errMid, kBlednyNip}}},
        PrzypadekNumeru{"Missing",
                        "",
                        false,
                        false,
                        {{errLow, "Nie podano identyfikatora podatkowego NIP / numer PESEL."}}}),
    [](const ::testing::TestParamInfo<PrzypadekNumeru>& info) { return info.param.nazwa; });

TEST(NumerIdentyfikacyjnyJednegoRodzaju, NipOnlyAndPeselOnlyPositions) {
  TestPIT38 model;
  Zestaw zestaw(rroPodatnika);
  auto* pit38 = static_cast<TPIT38*>(zestaw->AddForm("TPIT38", kdPod));
  ASSERT_NE(pit38, nullptr);
  TNumerIdentyfikacyjny* nip = pit38->NrIdentNIP->NumerIdentyfikacyjnyOsobyFizycznej;
  TNumerIdentyfikacyjny* pesel = pit38->NrIdentPESEL->NumerIdentyfikacyjnyOsobyFizycznej;
  EXPECT_EQ(pit38->NrIdentNIP->Caption(), "Numer podatkowy NIP");
  EXPECT_EQ(pit38->NrIdentPESEL->Caption(), "Numer PESEL");
  // The strike-outs take part only when both kinds are accepted.
  EXPECT_FALSE(pit38->NrIdentNIP->SkreslenieNIP->Enabled());
  EXPECT_TRUE(pit38->DaneIdentyfikacyjneIAdres->NrIdent->SkreslenieNIP->Enabled());

  zestaw.Sprawdz();
  EXPECT_EQ(Bledy(nip), (TBledy{{errLow, "Nie podano identyfikatora podatkowego NIP."}}));
  EXPECT_EQ(Bledy(pesel), (TBledy{{errLow, "Nie podano identyfikatora podatkowego numer PESEL."}}));

  // The identifiers of one person keep in step: each position judges the
  // same text by the kinds it accepts.
  nip->SetValue(kPesel);
  zestaw.Licz();
  EXPECT_EQ(pesel->Value(), kPesel);
  EXPECT_EQ(Bledy(nip), (TBledy{{errMid, kBlednyNip}}));
  EXPECT_EQ(pesel->ErrorCount(), 0);
  nip->SetValue(kNip);
  zestaw.Licz();
  EXPECT_EQ(nip->ErrorCount(), 0);
  EXPECT_EQ(Bledy(pesel), (TBledy{{errMid, kBlednyPesel}}));
}

TEST(DomyslneSkreslenia, StrikeOutTheWordThatDoesNotMatchTheIdentifier) {
  Zeznanie z;
  TCustomNumerIdenyfikacyjnyOsobyFizycznej* nr = z.Dane(1)->NrIdent;
  z.Numer()->SetValue(kNip);
  z.zestaw.Licz();
  EXPECT_TRUE(nr->SkresleniePESEL->Value());
  EXPECT_FALSE(nr->SkreslenieNIP->Value());
  // They count as entered by the user.
  EXPECT_FALSE(nr->SkresleniePESEL->IsResultField());

  z.Numer()->SetValue(kPesel);
  z.zestaw.Licz();
  EXPECT_TRUE(nr->SkreslenieNIP->Value());
  EXPECT_FALSE(nr->SkresleniePESEL->Value());
}

// ---------------------------------------------------------------------------
// Names and birth date

TEST(DataUrodzenia, ComesFromAValidPeselAndIsComparedWithIt) {
  Zeznanie z;
  TDataUrodzenia* data = z.Dane(1)->DataUrodzenia;
  z.Numer()->SetValue(kPesel);
  z.zestaw.Licz();
  EXPECT_EQ(data->Value(), EncodeDate(1944, 5, 14));
  EXPECT_FALSE(data->IsResultField());

  data->SetValue(EncodeDate(1950, 1, 1));
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(data),
            (TBledy{{errLow, Z("Data urodzenia i numer PESEL podany w poz. %s są niezgodne.",
                               z.Numer()->NumerPola())}}));
  ASSERT_EQ(data->ErrorCount(), 1);
  EXPECT_EQ(data->Errors()->GetError(0)->TextAsystent(),
            "Data urodzenia i numer PESEL są niezgodne.");

  // A user who empties the date keeps it empty while editing it.
  data->SetEmpty(true);
  z.zestaw.Licz();
  EXPECT_TRUE(data->Empty());
}

TEST(DaneOsoby, MissingNamesAndDateAreReportedOnlyWithTheIdentificationMessages) {
  Zeznanie z;
  z.Numer()->SetValue(kNip);
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.Dane(1)->Nazwisko), (TBledy{{errLow, "Nie podano nazwiska."}}));
  EXPECT_EQ(Bledy(z.Dane(1)->PierwszeImie), (TBledy{{errLow, "Nie podano pierwszego imienia."}}));
  EXPECT_EQ(Bledy(z.Dane(1)->DataUrodzenia), (TBledy{{errLow, "Nie podano daty urodzenia."}}));
  EXPECT_EQ(Bledy(z.pit->UrzadSkarbowy),
            (TBledy{{errLow, "Nie podano urzędu, do którego jest adresowane zeznanie."}}));

  z.zestaw.Sprawdz(false);
  for (TFormNode* pole : std::initializer_list<TFormNode*>{
           z.Numer(), z.Dane(1)->Nazwisko, z.Dane(1)->PierwszeImie, z.Dane(1)->DataUrodzenia,
           z.Dane(1)->AdresZamieszkania->Kraj, z.Dane(1)->AdresZamieszkania->Miejscowosc,
           z.pit->UrzadSkarbowy})
    EXPECT_EQ(pole->ErrorCount(), 0) << pole->ClassName();
}

// ---------------------------------------------------------------------------
// Address

TEST(Adres, MissingPartsOfAPolishAddress) {
  for (const char* kraj : {"Polska", "POLSKA", "polska"}) {
    SCOPED_TRACE(kraj);
    Zeznanie z;
    TAdresZKrajem* adres = z.Dane(1)->AdresZamieszkania;
    adres->Kraj->SetValue(kraj);
    z.zestaw.Sprawdz();
    EXPECT_EQ(Bledy(adres->Wojewodztwo), (TBledy{{errLow, "Nie podano województwa."}}));
    EXPECT_EQ(Bledy(adres->Powiat), (TBledy{{errLow, "Nie podano powiatu."}}));
    EXPECT_EQ(Bledy(adres->Gmina), (TBledy{{errLow, "Nie podano gminy."}}));
    EXPECT_EQ(Bledy(adres->Poczta), (TBledy{{errLow, "Nie podano poczty."}}));
    EXPECT_EQ(Bledy(adres->KodPocztowy), (TBledy{{errLow, "Nie podano kodu pocztowego."}}));
    EXPECT_EQ(Bledy(adres->NrDomu), (TBledy{{errLow, "Nie podano numeru domu."}}));
    EXPECT_EQ(Bledy(adres->Miejscowosc), (TBledy{{errLow, "Nie podano miejscowości."}}));
    EXPECT_EQ(adres->Kraj->ErrorCount(), 0);
    EXPECT_EQ(adres->Ulica->ErrorCount(), 0);
  }
}

TEST(Adres, AForeignAddressNeedsNoProvinceNorAPolishPostalCode) {
  Zeznanie z;
  TAdresZKrajem* adres = z.Dane(1)->AdresZamieszkania;
  // A trailing blank makes it another country.
  adres->Kraj->SetValue("Polska ");
  adres->KodPocztowy->SetValue("D-10115");
  z.zestaw.Sprawdz();
  EXPECT_EQ(adres->Wojewodztwo->ErrorCount(), 0);
  EXPECT_EQ(adres->Poczta->ErrorCount(), 0);
  EXPECT_EQ(adres->KodPocztowy->ErrorCount(), 0);
  EXPECT_EQ(Bledy(adres->NrDomu), (TBledy{{errLow, "Nie podano numeru domu."}}));

  adres->Kraj->SetEmpty(true);
  z.zestaw.Licz();
  EXPECT_EQ(Bledy(adres->Kraj), (TBledy{{errLow, "Nie podano kraju."}}));
}

TEST(Adres, AMalformedPolishPostalCodeIsReportedAlsoWithoutTheIdentificationMessages) {
  for (const bool komunikaty : {true, false}) {
    SCOPED_TRACE(komunikaty);
    Zeznanie z;
    TAdresZKrajem* adres = z.Dane(1)->AdresZamieszkania;
    adres->Kraj->SetValue("Polska");
    adres->KodPocztowy->SetValue("00-95");
    z.zestaw.Sprawdz(komunikaty);
    EXPECT_EQ(Bledy(adres->KodPocztowy), (TBledy{{errMid, "Wpisano niepoprawny kod pocztowy."}}));
    adres->KodPocztowy->SetValue("00-950");
    z.zestaw.Licz();
    EXPECT_EQ(adres->KodPocztowy->ErrorCount(), 0);
  }
}

// The box leaves out the spouse's address only: the taxpayer's, which the
// spouse's then stands for, is still asked for.
TEST(Adres, TheSpousesAddressDeclaredTheTaxpayersSilencesTheSpousesAddressOnly) {
  Zeznanie z(rroMalzonkowRazem);
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.Dane(1)->AdresZamieszkania->Kraj), (TBledy{{errLow, "Nie podano kraju."}}));
  EXPECT_EQ(Bledy(z.Dane(2)->AdresZamieszkania->Kraj), (TBledy{{errLow, "Nie podano kraju."}}));

  z.Dane(2)->AdresZamieszkania->AdresZamieszMalzonkTakiSamJakPodatn->SetValue(true);
  z.zestaw.Licz();
  EXPECT_TRUE(z.zestaw->AdresZamieszMalzonkTakiSamJakPodatn());
  TAdresZKrajem* podatnika = z.Dane(1)->AdresZamieszkania;
  EXPECT_EQ(Bledy(podatnika->Kraj), (TBledy{{errLow, "Nie podano kraju."}}));
  EXPECT_EQ(Bledy(podatnika->NrDomu), (TBledy{{errLow, "Nie podano numeru domu."}}));
  EXPECT_EQ(Bledy(podatnika->Miejscowosc), (TBledy{{errLow, "Nie podano miejscowości."}}));
  EXPECT_EQ(Bledy(podatnika->KodPocztowy), (TBledy{{errLow, "Nie podano kodu pocztowego."}}));
  for (TFormNode* pole : z.Dane(2)->AdresZamieszkania->Childs())
    EXPECT_EQ(pole->ErrorCount(), 0) << pole->ClassName();

  // A Polish taxpayer's address is asked for its Polish parts too.
  podatnika->Kraj->SetValue("Polska");
  z.zestaw.Licz();
  EXPECT_EQ(Bledy(podatnika->Wojewodztwo), (TBledy{{errLow, "Nie podano województwa."}}));
  EXPECT_EQ(Bledy(podatnika->Poczta), (TBledy{{errLow, "Nie podano poczty."}}));
  for (TFormNode* pole : z.Dane(2)->AdresZamieszkania->Childs())
    EXPECT_EQ(pole->ErrorCount(), 0) << pole->ClassName();
}

TEST(Adres, FieldsEnterTheSetsListOfAddressDataAndLeaveItWithTheirForm) {
  Zestaw zestaw(rroMalzonkowOsobno);
  TPITSkala* pit = zestaw.PIT(kdPod);
  ASSERT_NE(pit, nullptr);
  // The two persons' master copies of their address: ten fields and the
  // same-address box each.
  constexpr std::size_t kKopieOsob = 22;
  // Two persons' addresses on a return: the country, nine parts and the
  // switch each.
  EXPECT_EQ(zestaw->ListaDanychAdresowych().size(), kKopieOsob + 22u);
  TPITSkala* pit_mal = zestaw.PIT(kdMal);
  ASSERT_NE(pit_mal, nullptr);
  EXPECT_EQ(zestaw->ListaDanychAdresowych().size(), kKopieOsob + 44u);
  zestaw->RemoveItem(zestaw->ItemIndex(pit_mal));
  EXPECT_EQ(zestaw->ListaDanychAdresowych().size(), kKopieOsob + 22u);
}

// ---------------------------------------------------------------------------
// Tax year and purpose of filing

TEST(Rok, IsTheLibrarysYear) {
  Zeznanie z;
  EXPECT_EQ(z.pit->Rok->Value(), 2018);
  z.pit->Rok->SetValue(2017);
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.pit->Rok),
            (TBledy{{errHigh,
                     "Wpisano nieprawidłowy rok podatkowy, za który dokonywane jest rozliczenie. "
                     "Formularz służy do rozliczenia 2018 roku."}}));
  z.pit->Rok->SetValue(999);
  z.zestaw.Licz();
  EXPECT_EQ(Bledy(z.pit->Rok),
            (TBledy{{errMid, "Wprowadzony rok nie jest prawidłowy."},
                    {errHigh,
                     "Wpisano nieprawidłowy rok podatkowy, za który dokonywane jest rozliczenie. "
                     "Formularz służy do rozliczenia 2018 roku."}}));
  z.pit->Rok->SetEmpty(true);
  z.zestaw.Licz();
  EXPECT_EQ(
      Bledy(z.pit->Rok),
      (TBledy{{errLow, "Nie podano roku podatkowego, za który dokonywane jest rozliczenie."}}));
}

TEST(CelZlozenia, MissingPurposeAndAnORDZUWithoutCorrection) {
  TestZalaczniki zalaczniki;
  Zeznanie z;
  TCelZlozeniaFormularza* cel = z.pit->CelZlozenia;
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(cel), (TBledy{{errLow, "Nie podano celu złożenia formularza."}}));

  cel->ZlozenieZeznania->Check();
  z.zestaw.Licz();
  EXPECT_EQ(cel->ErrorCount(), 0);
  ASSERT_NE(z.pit->ORDZUy->AddORDZU(), nullptr);
  z.zestaw.Licz();
  EXPECT_EQ(Bledy(cel),
            (TBledy{{errLow,
                     "Załączono ORD-ZU a nie określono korekty jako celu złożenia formularza."}}));
  cel->KorektaZeznania->Check();
  z.zestaw.Licz();
  EXPECT_EQ(cel->ErrorCount(), 0);
}

TEST(NaczelnikUrzedu, IsRequiredUnderTheFullCheck) {
  TestPIT38 model;
  Zestaw zestaw(rroPodatnika);
  auto* pit38 = static_cast<TPIT38*>(zestaw->AddForm("TPIT38", kdPod));
  zestaw.Licz();
  EXPECT_EQ(pit38->Naczelnik->ErrorCount(), 0);
  zestaw.Sprawdz(false);
  EXPECT_EQ(
      Bledy(pit38->Naczelnik),
      (TBledy{
          {errLow,
           "Nie podano naczelnika urzędu skarbowego, do którego jest adresowane zgłoszenie."}}));
}

// ---------------------------------------------------------------------------
// Keeping in step between the forms of one person

TEST(Synchronizacja, IdentificationTypedOnOneFormIsFoundOnTheOtherFormsOfThePerson) {
  TestPIT38 model;
  Zeznanie z(rroMalzonkowRazem);
  auto* pit38 = static_cast<TPIT38*>(z.zestaw->AddForm("TPIT38", kdPod));
  auto* pit38_mal = static_cast<TPIT38*>(z.zestaw->AddForm("TPIT38", kdMal));
  ASSERT_NE(pit38_mal, nullptr);
  z.zestaw.Licz();

  // Typed on the return, found on the taxpayer's other form at once.
  TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* dane38 = pit38->DaneIdentyfikacyjneIAdres;
  TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* dane38_mal =
      pit38_mal->DaneIdentyfikacyjneIAdres;
  z.Numer(1)->SetValue(kPesel);
  EXPECT_EQ(dane38->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Value(), kPesel);
  z.Dane(1)->NrIdent->SkreslenieNIP->SetValue(true);
  EXPECT_TRUE(dane38->NrIdent->SkreslenieNIP->Value());
  EXPECT_FALSE(dane38_mal->NrIdent->SkreslenieNIP->Value());
  z.Dane(1)->Nazwisko->SetValue("Kowalski");
  z.Dane(1)->PierwszeImie->SetValue("Jan");
  z.Dane(1)->DataUrodzenia->SetValue(EncodeDate(1944, 5, 14));
  z.zestaw.Licz();
  EXPECT_EQ(dane38->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Value(), kPesel);
  EXPECT_EQ(dane38->Nazwisko->Value(), "Kowalski");
  EXPECT_EQ(dane38->PierwszeImie->Value(), "Jan");
  EXPECT_EQ(dane38->DataUrodzenia->Value(), EncodeDate(1944, 5, 14));
  EXPECT_TRUE(dane38->NrIdent->SkreslenieNIP->Value());

  // Typed on the other form, found on the return.
  dane38->Nazwisko->SetValue("Nowak");
  z.zestaw.Licz();
  EXPECT_EQ(z.Dane(1)->Nazwisko->Value(), "Nowak");

  // The spouse's column of the joint return pairs with the spouse's forms
  // only.
  z.Numer(2)->SetValue(kInnyNip);
  z.Dane(2)->NrIdent->SkresleniePESEL->SetValue(true);
  z.zestaw.Licz();
  EXPECT_EQ(dane38_mal->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Value(), kInnyNip);
  EXPECT_TRUE(dane38_mal->NrIdent->SkresleniePESEL->Value());
  EXPECT_EQ(dane38->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Value(), kPesel);
  EXPECT_EQ(z.Numer(1)->Value(), kPesel);
  EXPECT_TRUE(dane38_mal->Nazwisko->Empty());
}

TEST(Synchronizacja, TheSpousesClosedColumnDoesNotTakeTheSpousesData) {
  TestPIT38 model;
  Zestaw zestaw(rroMalzonkowOsobno);
  TPITSkala* pit = zestaw.PIT(kdPod);
  auto* pit38_mal = static_cast<TPIT38*>(zestaw->AddForm("TPIT38", kdMal));
  ASSERT_NE(pit38_mal, nullptr);
  zestaw.Licz();
  pit38_mal->DaneIdentyfikacyjneIAdres->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(
      kInnyNip);
  pit38_mal->DaneIdentyfikacyjneIAdres->Nazwisko->SetValue("Nowak");
  zestaw.Licz();
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* malzonek =
      pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(2);
  EXPECT_TRUE(malzonek->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Empty());
  // The names keep in step on the PIT only for the spouses filing jointly.
  EXPECT_TRUE(malzonek->Nazwisko->Empty());
}

// The PIT-36/PIT-37 leaves the person's office only on a joint return with
// a person's office marked for it (refund_account_header_test.cpp).
TEST(Synchronizacja, TheTaxOfficeOfThePITKeepsInStepWhileNoOfficeIsMarkedForTheJointReturn) {
  TestPIT38 model;
  for (const TEnumRodzajRozliczenia rodzaj : {rroPodatnika, rroMalzonkowRazem}) {
    SCOPED_TRACE(int(rodzaj));
    Zeznanie z(rodzaj);
    auto* pit38 = static_cast<TPIT38*>(z.zestaw->AddForm("TPIT38", kdPod));
    z.zestaw.Licz();
    pit38->UrzadSkarbowy->SetValue("Urząd Skarbowy Warszawa-Bemowo");
    z.zestaw.Licz();
    EXPECT_TRUE(z.pit->UrzadSkarbowy->Synchronization());
    EXPECT_EQ(z.pit->UrzadSkarbowy->Value(), "Urząd Skarbowy Warszawa-Bemowo");
  }
}

TEST(Synchronizacja, KeysNameTheKindOfFieldAndThePerson) {
  Zeznanie z(rroMalzonkowRazem);
  EXPECT_EQ(z.Numer(1)->SynchroTypes(), "{9469CAA6-D5A4-4EC5-832E-855B63F2D0CE}");
  EXPECT_EQ(z.Numer(1)->GetContextData(), "{D6E6207C-286C-44E8-9CA1-F43EF77A0F5D}");
  EXPECT_EQ(z.Numer(2)->GetContextData(), "{7DFE8B52-8F1D-426B-B12E-18ADF556493F}");
  EXPECT_EQ(z.Dane(1)->NrIdent->SkreslenieNIP->SynchroTypes(),
            "{17D9CF06-4D29-4D9E-AFC2-DC4EA5A76ABE}");
  EXPECT_EQ(z.Dane(2)->NrIdent->SkresleniePESEL->SynchroTypes(),
            "{9DAE5DEF-7C03-451B-ADDE-823F85C66AF2}");
  EXPECT_EQ(z.Dane(2)->NrIdent->SkresleniePESEL->GetContextData(),
            "{7DFE8B52-8F1D-426B-B12E-18ADF556493F}");
  EXPECT_EQ(z.pit->UrzadSkarbowy->GetContextData(), "{D6E6207C-286C-44E8-9CA1-F43EF77A0F5D}");
  // Address fields keep in step through the set's address synchronisation.
  EXPECT_FALSE(z.Dane(1)->AdresZamieszkania->Kraj->Synchronization());
  EXPECT_TRUE(z.Dane(2)->AdresZamieszkania->Kraj->Synchronizowane());
}

}  // namespace
}  // namespace calc::test::pit_skala
