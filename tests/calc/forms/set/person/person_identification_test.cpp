// A person's master copy of his identification, address and tax office:
// its fields, the missing values it reports once per person, and how it
// follows the forms (while a saved return is loaded, and with the set's
// buffer of identification data on).
#include "calc/forms/set/person/person_identification.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tables/identifier_checks.h"
#include "support/person_test_support.h"

namespace calc::test::osoby {
namespace {

// The first six digits, 440514, are year, month and day. The check digit holds as well: the
// weighted sum of the first ten digits is 101, and 10 - 1 gives the final 9. The tests need a
// number that passes, because the birth date is taken from it.
constexpr const char* kPeselOsoby = "44051401359";  // born 14 May 1944

// Builds a list of exactly one low-weight message, so a comparison also fails on any extra
// message. Tests that expect errMid write their list out in full.
TBledyOsoby Blad(const char* pTekst) { return {{errLow, pTekst}}; }

TEST(PersonData, FieldsPairWithTheFormsByTheirKindAndThePersonsKey) {
  ZestawOsob z(rroPodatnika);
  TDaneIdentyfikacyjnePodatnika* dane = z.Osoba(kdMal)->DaneIdentyfikacyjne;
  EXPECT_EQ(dane->Nazwisko->SynchroTypes(), std::string(TNazwisko::kKluczRodzaju));
  // The key names the person and not the form: the spouse's surname carries the spouse's key, and
  // the taxpayer's tax office carries the taxpayer's.
  EXPECT_EQ(dane->Nazwisko->GetContextData(), std::string(kKluczOsobyMalzonka));
  EXPECT_EQ(z.Osoba(kdPod)->UrzadSkarbowy->GetContextData(), std::string(kKluczOsobyPodatnika));
  // The lookup goes by the kind of the field and reaches both the tax office, which hangs directly
  // on the person, and the fields inside his identification block.
  EXPECT_EQ(z.Osoba(kdPod)->PoleKopiiDanych(TUrzadSkarbowy::kKluczRodzaju),
            z.Osoba(kdPod)->UrzadSkarbowy);
  EXPECT_EQ(z.Osoba(kdPod)->PoleKopiiDanych(TKodPocztowy::kKluczRodzaju),
            z.Osoba(kdPod)->DaneIdentyfikacyjne->KodPocztowy);
  EXPECT_EQ(z.Osoba(kdPod)->PoleKopiiDanych("{00000000-0000-0000-0000-000000000000}"), nullptr);
  EXPECT_TRUE(dane->Ulica->Synchronizowane());
  // The identifier is the exception here: the street takes part in keeping in step, while NrIdent
  // does not.
  EXPECT_FALSE(dane->NrIdent->Synchronizowane());
  EXPECT_EQ(dane->MalzonekZmarl->Caption(),
            "Zmarł(-a) w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem zeznania "
            "podatkowego");
  EXPECT_EQ(dane->BrakWspolnMajatkow->Caption(),
            "Między małżonkami NIE było wspólności majątkowej przez cały 2018 r.");
  EXPECT_NE(dane->KwotyTylkoNa36, nullptr);
}

TEST(PersonData, APersonWithoutFormsIsAskedForNothing) {
  ZestawOsob z(rroPodatnika);
  z.Sprawdz();
  // Both persons are checked, and by walking the children instead of naming them, so a field added
  // later is covered too. The class name in the output tells which one complained.
  for (TCalcPodatnik* osoba : {z.Osoba(kdPod), z.Osoba(kdMal)}) {
    for (TFormNode* pole : osoba->DaneIdentyfikacyjne->Childs())
      EXPECT_EQ(pole->ErrorCount(), 0) << pole->ClassName();
    EXPECT_EQ(osoba->UrzadSkarbowy->ErrorCount(), 0);
  }
}

TEST(PersonData, TheSpouseOfAJointReturnIsAskedForHisData) {
  ZestawOsob z(rroMalzonkowRazem);
  // The one return is added for the taxpayer. It is the joint manner that makes the spouse's empty
  // fields count as missing.
  z.PIT(kdPod);
  z.Sprawdz();
  TDaneIdentyfikacyjnePodatnika* dane = z.Osoba(kdMal)->DaneIdentyfikacyjne;
  EXPECT_EQ(BledyOsoby(dane->NrIdent),
            Blad("Nie podano identyfikatora podatkowego NIP / numer PESEL."));
  EXPECT_EQ(BledyOsoby(dane->DataUrodzenia), Blad("Nie podano daty urodzenia."));
  EXPECT_EQ(BledyOsoby(dane->Nazwisko), Blad("Nie podano nazwiska."));
  EXPECT_EQ(BledyOsoby(dane->PierwszeImie), Blad("Nie podano pierwszego imienia."));
  EXPECT_EQ(BledyOsoby(dane->Kraj), Blad("Nie podano kraju."));
  EXPECT_EQ(BledyOsoby(dane->NrDomu), Blad("Nie podano numeru domu."));
  EXPECT_EQ(BledyOsoby(dane->Miejscowosc), Blad("Nie podano miejscowości."));
  EXPECT_EQ(BledyOsoby(dane->KodPocztowy), Blad("Nie podano kodu pocztowego."));
  // Street and flat number may be left blank: they are as empty as the fields above, but bring no
  // message.
  EXPECT_TRUE(BledyOsoby(dane->Ulica).empty());
  EXPECT_TRUE(BledyOsoby(dane->NrLokalu).empty());
  // Without a country the Polish parts are not asked for.
  EXPECT_TRUE(BledyOsoby(dane->Wojewodztwo).empty());
  EXPECT_EQ(BledyOsoby(z.Osoba(kdMal)->UrzadSkarbowy),
            Blad("Nie podano urzędu, do którego jest adresowane zeznanie."));

  // Without the identification messages nothing is asked for here.
  z.Sprawdz(false);
  EXPECT_TRUE(BledyOsoby(dane->Nazwisko).empty());
  EXPECT_TRUE(BledyOsoby(dane->Kraj).empty());
}

TEST(PersonData, TheSpousesDataOnAnAnnexAreAskedForEvenWithoutMessages) {
  // Declared before the set, so it is built first and destroyed last, and is in place when AddPITO
  // is called.
  TestPITO pito;
  ZestawOsob z(rroPodatnika);
  TPITSkala* pit = z.PIT(kdPod);
  auto* annex = static_cast<TPITO*>(pit->VaxoO->AddPITO());
  ASSERT_NE(annex, nullptr) << pit->VaxoO->LastErrorMessage();
  // The identification messages are off for the rest of this test. Later steps call Licz alone, so
  // what appears below comes from the annex in spite of that setting.
  z.Sprawdz(false);
  TDaneIdentyfikacyjnePodatnika* dane = z.Osoba(kdMal)->DaneIdentyfikacyjne;
  EXPECT_TRUE(BledyOsoby(dane->Nazwisko).empty());
  // A surname is enough to bring the spouse into the return. From then on his identifier and birth
  // date are asked for, although his own copy was silent just before.
  annex->NazwiskoMalzonka->SetValue("Kowalska");
  z.Licz();
  EXPECT_EQ(BledyOsoby(dane->NrIdent),
            Blad("Nie podano identyfikatora podatkowego NIP / numer PESEL."));
  EXPECT_EQ(BledyOsoby(dane->DataUrodzenia), Blad("Nie podano daty urodzenia."));
  // Only the identity is asked for, and the taxpayer is not.
  EXPECT_TRUE(BledyOsoby(dane->Kraj).empty());
  EXPECT_TRUE(BledyOsoby(z.Osoba(kdPod)->DaneIdentyfikacyjne->Nazwisko).empty());
  // Data the PIT/O says it leaves out do not count.
  annex->NieWypelniam->SetValue(true);
  z.Licz();
  EXPECT_TRUE(BledyOsoby(dane->NrIdent).empty());
}

TEST(PersonData, APolishAddressNeedsItsPartsAndAValidPostalCode) {
  ZestawOsob z(rroPodatnika);
  z.PIT(kdPod);
  TDaneIdentyfikacyjnePodatnika* dane = z.Osoba(kdPod)->DaneIdentyfikacyjne;
  // The code is wrong for a Polish address and is set once, before any country. It stays in the
  // field through all the steps, so only the country changes the outcome.
  dane->KodPocztowy->SetValue("123");
  // Both spellings must be recognised as Poland; the country in the output tells which one failed.
  for (const char* kraj : {"POLSKA", "Polska"}) {
    dane->Kraj->SetValue(kraj);
    z.Sprawdz();
    EXPECT_EQ(BledyOsoby(dane->Wojewodztwo), Blad("Nie podano województwa.")) << kraj;
    EXPECT_EQ(BledyOsoby(dane->Powiat), Blad("Nie podano powiatu."));
    EXPECT_EQ(BledyOsoby(dane->Gmina), Blad("Nie podano gminy."));
    EXPECT_EQ(BledyOsoby(dane->Poczta), Blad("Nie podano poczty."));
    EXPECT_EQ(BledyOsoby(dane->KodPocztowy),
              (TBledyOsoby{{errMid, "Wpisano niepoprawny kod pocztowy."}}));
  }
  // With a foreign country the Polish parts may stay empty, and the same "123" is no longer an
  // error, since the Polish format does not apply.
  dane->Kraj->SetValue("Niemcy");
  z.Sprawdz();
  EXPECT_TRUE(BledyOsoby(dane->Wojewodztwo).empty());
  EXPECT_TRUE(BledyOsoby(dane->Poczta).empty());
  EXPECT_TRUE(BledyOsoby(dane->KodPocztowy).empty());
}

TEST(PersonData, TheAddressAndTheOfficeLeaveOutDifferentKindsOfReturn) {
  ZestawOsob z(rroPodatnika);
  // With just a PIT-36L and a PIT-OP the address is not asked for, while the tax office and the
  // surname are. The two groups of fields must therefore not share one condition.
  z.Dodaj<TPIT36L>(kdPod);
  z.Dodaj<TPITOP>(kdPod);
  z.Sprawdz();
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  EXPECT_TRUE(BledyOsoby(osoba->DaneIdentyfikacyjne->Kraj).empty());
  EXPECT_EQ(BledyOsoby(osoba->UrzadSkarbowy),
            Blad("Nie podano urzędu, do którego jest adresowane zeznanie."));
  EXPECT_EQ(BledyOsoby(osoba->DaneIdentyfikacyjne->Nazwisko), Blad("Nie podano nazwiska."));
}

TEST(PersonData, ADeceasedSpouseIsNotAskedForAnAddress) {
  ZestawOsob z(rroMalzonkowOsobno);
  z.Dodaj<TPIT38>(kdMal);
  TDaneIdentyfikacyjnePodatnika* dane = z.Osoba(kdMal)->DaneIdentyfikacyjne;
  z.Sprawdz();
  // This check comes first to show that the country is asked for before the box is ticked; without
  // it the empty result below would prove nothing.
  EXPECT_EQ(BledyOsoby(dane->Kraj), Blad("Nie podano kraju."));
  dane->MalzonekZmarl->SetValue(true);
  z.Sprawdz();
  EXPECT_TRUE(BledyOsoby(dane->Kraj).empty());
  // The box lifts the address only. The deceased spouse's name is still required.
  EXPECT_EQ(BledyOsoby(dane->Nazwisko), Blad("Nie podano nazwiska."));
}

TEST(PersonData, TheIdentifierAndTheBirthDate) {
  ZestawOsob z(rroPodatnika);
  TDaneIdentyfikacyjnePodatnika* dane = z.Osoba(kdPod)->DaneIdentyfikacyjne;
  dane->NrIdent->SetValue("12345");
  z.Sprawdz();
  EXPECT_EQ(BledyOsoby(dane->NrIdent),
            (TBledyOsoby{{errMid,
                          "Wpisany identyfikator podatkowy nie został rozpoznany jako "
                          "NIP lub numer PESEL."}}));
  // An identifier that is not recognised must not produce a birth date.
  EXPECT_TRUE(dane->DataUrodzenia->Empty());

  dane->NrIdent->SetValue(kPeselOsoby);
  z.Sprawdz();
  EXPECT_TRUE(BledyOsoby(dane->NrIdent).empty());
  EXPECT_EQ(dane->DataUrodzenia->Value(), PESELToBirthDate(kPeselOsoby));
  // The date derived from the PESEL is stored as data and not as a result, and the next step
  // replaces it with a typed one.
  EXPECT_FALSE(dane->DataUrodzenia->IsResultField());

  // A date the user types that the PESEL contradicts.
  dane->DataUrodzenia->SetValue(PESELToBirthDate(kPeselOsoby) + 1);
  z.Sprawdz();
  EXPECT_EQ(BledyOsoby(dane->DataUrodzenia),
            (TBledyOsoby{{errLow, "Data urodzenia i numer PESEL podany w poz. " +
                                      dane->NrIdent->NumerPola() + " są niezgodne."}}));
  // A valid NIP is an identifier too.
  dane->NrIdent->SetValue("1234563218");
  z.Sprawdz();
  EXPECT_TRUE(BledyOsoby(dane->NrIdent).empty());
  EXPECT_TRUE(BledyOsoby(dane->DataUrodzenia).empty());
}

TEST(PersonData, ALoadedReturnWritesItsIdentificationIntoTheCopy) {
  // Declared outside the block, so the saved text is the one thing that outlives the first set;
  // the second set can learn the values from it alone.
  std::string zapis;
  {
    ZestawOsob z(rroMalzonkowRazem);
    TPITSkala* pit = z.PIT(kdPod);
    // The new return takes the persons' addresses first, as in the program.
    z.Licz();
    // Column 2 is the spouse's block, so these values belong in the spouse's copy, while the tax
    // office set below belongs to the taxpayer.
    TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* malzonka =
        pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(2);
    malzonka->Nazwisko->SetValue("Nowak");
    malzonka->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(kPeselOsoby);
    malzonka->AdresZamieszkania->Miejscowosc->SetValue("Łódź");
    pit->UrzadSkarbowy->SetValue("Urząd Skarbowy Łódź-Bałuty");
    z.Licz();
    // Without the buffer the copy does not follow an edit.
    EXPECT_TRUE(z.Osoba(kdMal)->DaneIdentyfikacyjne->Nazwisko->Empty());
    zapis = SaveToXmlText(*z.set);
  }
  ZestawOsob z(rroMalzonkowRazem);
  // The copy takes values from the forms during loading, so the flag must be up before the text is
  // read. It is lowered straight after, so that later edits are not treated as loaded data.
  z.gs().SetLoadingData(true);
  LoadFromXmlText(*z.set, zapis);
  z.gs().SetLoadingData(false);
  TDaneIdentyfikacyjnePodatnika* dane = z.Osoba(kdMal)->DaneIdentyfikacyjne;
  EXPECT_EQ(dane->Nazwisko->Value(), "Nowak");
  EXPECT_EQ(dane->NrIdent->Value(), kPeselOsoby);
  EXPECT_EQ(dane->Miejscowosc->Value(), "Łódź");
  EXPECT_EQ(z.Osoba(kdPod)->UrzadSkarbowy->Value(), "Urząd Skarbowy Łódź-Bałuty");
  // The taxpayer's surname was never entered, and the spouse's "Nowak" must not end up in his
  // copy.
  EXPECT_TRUE(z.Osoba(kdPod)->DaneIdentyfikacyjne->Nazwisko->Empty());
}

TEST(PersonData, WithTheBufferOnTheCopyFollowsTheForms) {
  ZestawOsob z(rroPodatnika);
  TPITSkala* pit = z.PIT(kdPod);
  z.Licz();
  z->SetBuforDanychIdentyfikacyjnychAktywny(true);
  TDaneIdentyfikacyjnePodatnika* dane = z.Osoba(kdPod)->DaneIdentyfikacyjne;
  // Switching the buffer on links the fields of both persons at once, though the spouse has no
  // form.
  EXPECT_TRUE(dane->Nazwisko->Synchronization());
  EXPECT_TRUE(z.Osoba(kdMal)->UrzadSkarbowy->Synchronization());
  pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->Nazwisko->SetValue(
      "Wiśniewski");
  z.Licz();
  EXPECT_EQ(dane->Nazwisko->Value(), "Wiśniewski");
  // Switching it off cuts the link but does not clear the copy: it keeps "Wiśniewski" while the
  // return moves on to "Zieliński".
  z->SetBuforDanychIdentyfikacyjnychAktywny(false);
  EXPECT_FALSE(dane->Nazwisko->Synchronization());
  pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->Nazwisko->SetValue(
      "Zieliński");
  z.Licz();
  EXPECT_EQ(dane->Nazwisko->Value(), "Wiśniewski");
}

}  // namespace
}  // namespace calc::test::osoby
