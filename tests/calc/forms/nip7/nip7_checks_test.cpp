// The rules of the NIP-7 notification: wrong identifiers and dates, the NIP
// and PESEL each purpose asks for, the data a person without a PESEL gives,
// the items marked as changed, the identity document and the status.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "support/nip7_test_support.h"

namespace calc::test::nip7 {
namespace {

// One row of the NIP and PESEL tables below: the text typed in and whether it should pass without
// a message.
struct TIdentyfikator {
  const char* tekst;
  bool dobry;
};

const char* const kBlednyNIP = "Wpisano błędny NIP.";
const char* const kBlednyPESEL = "Wpisano błędny numer PESEL.";

TEST(NIP7Identyfikatory, AWrongNIPOrPESELIsReportedWithoutTheFullCheck) {
  // The weighted sum of the first nine digits 526025099 is 30 + 10 + 42 + 0 + 6 + 20 + 0 + 54 + 63
  // = 225, and 225 mod 11 = 5, so only a final 5 fits. Hyphens are accepted, while texts of five
  // and eleven digits fail on length.
  const std::vector<TIdentyfikator> nipy = {
      {kDobryNIP, true},     {"526-025-09-95", true},
      {"5260250994", false},  // check digit 4 where 225 ≡ 5 asks for 5
      {"12345", false},      {"52602509950", false},
  };
  for (const TIdentyfikator& nip : nipy) {
    SCOPED_TRACE(nip.tekst);
    Zgloszenie z;
    z.f->NIP7_IdNIP->SetValue(nip.tekst);
    z.Sprawdz(false);
    // The whole list of messages is compared, so a good number must give none and a wrong one
    // exactly one, of level errMid.
    EXPECT_EQ(BledyNIP7(z.f->NIP7_IdNIP),
              (nip.dobry ? TBledyNIP7{} : TBledyNIP7{{errMid, kBlednyNIP}}));
  }
  // The first ten digits 4405140135 give the weighted sum 101, and 10 - 101 mod 10 = 9. The last
  // two rows fail for their shape: one has ten digits, the other a letter in place of the check
  // digit.
  const std::vector<TIdentyfikator> pesele = {
      {kDobryPESEL, true},
      {"44051401358", false},  // check digit 8 where 101 asks for 9
      {"4405140135", false},
      {"4405140135X", false},
  };
  for (const TIdentyfikator& pesel : pesele) {
    SCOPED_TRACE(pesel.tekst);
    Zgloszenie z;
    z.f->NIP7_PESEL->SetValue(pesel.tekst);
    z.Sprawdz(false);
    EXPECT_EQ(BledyNIP7(z.f->NIP7_PESEL),
              (pesel.dobry ? TBledyNIP7{} : TBledyNIP7{{errMid, kBlednyPESEL}}));
  }
}

TEST(NIP7Identyfikatory, ThePersonsIdentifierKeepsTheRulesOfTheSharedIdentification) {
  struct TPrzypadek {
    const char* tekst;
    TBledyNIP7 bledy;
  };
  // This field takes either identifier, so the message depends on what the text looks like. Eleven
  // digits are judged as a PESEL and ten as a NIP, while 12345 is neither and gets the message
  // about an unrecognised identifier. In NIP7_IdNIP the same 12345 is simply a wrong NIP.
  const std::vector<TPrzypadek> przypadki = {
      {kDobryPESEL, {}},
      {kDobryNIP, {}},
      {"44051401358", {{errMid, kBlednyPESEL}}},
      {"5260250994", {{errMid, kBlednyNIP}}},
      {"12345",
       {{errMid,
         "Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer "
         "PESEL."}}},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    Zgloszenie z;
    z.f->DaneIdentOsFiz->IdPESELLubNIP->SetValue(p.tekst);
    z.Sprawdz(false);
    EXPECT_EQ(BledyNIP7(z.f->DaneIdentOsFiz->IdPESELLubNIP), p.bledy);
  }
}

TEST(NIP7Daty, ADayThatDoesNotExistIsABadFormatInEveryDatePosition) {
  struct TData {
    const char* tekst;
    bool dobra;
  };
  // The pair of 29 February rows tests leap years: 2016 has that day and 2018 does not. The other
  // bad rows have a day past the end of February, a thirteenth month and a word that is no date.
  const std::vector<TData> daty = {
      {"2018-02-28", true},  {"2016-02-29", true},  {"2018-02-29", false},
      {"2018-02-30", false}, {"2018-13-01", false}, {"jutro", false},
  };
  for (const TData& d : daty) {
    SCOPED_TRACE(d.tekst);
    Zgloszenie z;
    std::vector<TPFData*> pola = {z.f->NIP7_DataDzialaln, z.f->NIP7_DataRejestLubDataZmian,
                                  z.f->NIP7_DataWypZgloszenia};
    // The dates go in as text because a day that does not exist has no date value to pass to
    // SetValue. The three fields are filled together and each must report on its own.
    for (TPFData* pole : pola) pole->SetAsText(d.tekst);
    z.Sprawdz(false);
    for (TPFData* pole : pola)
      EXPECT_EQ(BledyNIP7(pole),
                (d.dobra ? TBledyNIP7{} : TBledyNIP7{{errHigh, "Niepoprawny format danych."}}));
  }
  // A missing message does not show that the text was read correctly, so one good date is also
  // compared as a value.
  Zgloszenie z;
  z.f->NIP7_DataDzialaln->SetAsText("2018-02-28");
  z.Sprawdz(false);
  EXPECT_EQ(z.f->NIP7_DataDzialaln->Value(), EncodeDate(2018, 2, 28));
}

TEST(NIP7Daty, ABirthDateThatDisagreesWithThePESELIsReported) {
  Zgloszenie z;
  z.f->DaneIdentOsFiz->IdPESELLubNIP->SetValue(kDobryPESEL);
  // The PESEL carries the birth date in its first six digits, here 14 May 1944, so a date one day
  // later must be reported. The message sits on the date and names the position of the identifier.
  z.f->DaneIdentOsFiz->DataUrodzenia->SetValue(EncodeDate(1944, 5, 15));
  z.Sprawdz(false);
  EXPECT_EQ(BledyNIP7(z.f->DaneIdentOsFiz->DataUrodzenia),
            (TBledyNIP7{{errMid, ZPozycja("Data urodzenia i numer PESEL podany w poz. %s są "
                                          "niezgodne.",
                                          z.f->DaneIdentOsFiz->IdPESELLubNIP->NumerPola())}}));
  // Correcting the date on the same form and checking again must remove the message, so results of
  // an earlier run may not linger.
  z.f->DaneIdentOsFiz->DataUrodzenia->SetValue(EncodeDate(1944, 5, 14));
  z.Sprawdz(false);
  EXPECT_EQ(BledyNIP7(z.f->DaneIdentOsFiz->DataUrodzenia), TBledyNIP7{});
}

// ---------------------------------------------------------------------------
// NIP and PESEL by purpose

TEST(NIP7Przeznaczenie, AnUpdateWithoutANIPNamesThePurposeAndAnIdentificationDoesNot) {
  {
    Zgloszenie z;
    z.Aktualizacyjne();
    z.Sprawdz(true);
    EXPECT_EQ(BledyNIP7(z.f->NIP7_IdNIP),
              (TBledyNIP7{{errLow, ZPozycja("Nie podano identyfikatora podatkowego NIP pomimo "
                                            "zaznaczenia \"zgłoszenie aktualizacyjne\" w poz. "
                                            "%s.",
                                            z.f->NIP7_PrzeznFormul->NumerPola())}}));
    // The demand for a NIP belongs to the full check alone: the same form without a NIP passes
    // when checked with false.
    z.Sprawdz(false);
    EXPECT_EQ(BledyNIP7(z.f->NIP7_IdNIP), TBledyNIP7{});
    z.f->NIP7_IdNIP->SetValue(kDobryNIP);
    z.Sprawdz(true);
    EXPECT_EQ(BledyNIP7(z.f->NIP7_IdNIP), TBledyNIP7{});
  }
  // The second pass marks no purpose at all. Neither an identification nor an unmarked form may
  // ask for the NIP, so the demand depends on the update being marked.
  for (bool identyfikacyjne : {true, false}) {
    Zgloszenie z;
    if (identyfikacyjne) z.Identyfikacyjne();
    z.Sprawdz(true);
    EXPECT_EQ(BledyNIP7(z.f->NIP7_IdNIP), TBledyNIP7{}) << identyfikacyjne;
  }
}

TEST(NIP7Przeznaczenie, WithoutAPESELTheDemandMovesToTheDataOfAPersonWithoutOne) {
  Zgloszenie z;
  z.Identyfikacyjne();
  z.Sprawdz(true);
  // The message points to the box that would lift the demand, so its position number is read from
  // that box and not from the PESEL field.
  const std::string pole_bez_pesel =
      z.f->NIP7_StatusEwidenc->NIP7_PodatnNieobjetyRejPESEL->NumerPola();
  EXPECT_EQ(BledyNIP7(z.f->NIP7_PESEL),
            (TBledyNIP7{{errLow, ZPozycja("Nie podano numeru PESEL pomimo niezaznaczenia "
                                          "\"podatnik nieobjęty rejestrem PESEL\" w poz. %s.",
                                          pole_bez_pesel)}}));
  auto* dane = z.f->PozostDaneIdentOsFiz;
  // The nodes are held as TFormNode because Plec is a group of boxes with its own message, unlike
  // the text fields beside it. The same table drives the three passes below: box unmarked, box
  // marked, data given.
  const std::vector<std::pair<TFormNode*, const char*>> dane_bez_pesel = {
      {dane->ImieOjca, "Nie podano imienia ojca."},
      {dane->ImieMatki, "Nie podano imienia matki."},
      {dane->MiejsceUrodzenia, "Nie podano miejsca (miejscowości) urodzenia."},
      {dane->NazwiskoRodowe, "Nie podano nazwiska rodowego."},
      {dane->Plec, "Nie podano płci."},
  };
  // While the box is unmarked only the PESEL is asked for. The five items must stay silent
  // although they are empty, so the person is not asked for both sets of data.
  for (const auto& [pole, tekst] : dane_bez_pesel) EXPECT_EQ(BledyNIP7(pole), TBledyNIP7{});

  // Marking the box reverses the demand: the PESEL message goes and each of the five items now
  // reports its own lack.
  z.f->NIP7_StatusEwidenc->NIP7_PodatnNieobjetyRejPESEL->SetValue(true);
  z.Sprawdz(true);
  EXPECT_EQ(BledyNIP7(z.f->NIP7_PESEL), TBledyNIP7{});
  for (const auto& [pole, tekst] : dane_bez_pesel)
    EXPECT_EQ(BledyNIP7(pole), (TBledyNIP7{{errLow, tekst}})) << tekst;

  // Given, they are asked for no more; nor on an update.
  dane->ImieOjca->SetValue("Bożydar");
  dane->ImieMatki->SetValue("Żaneta");
  dane->MiejsceUrodzenia->SetValue("Łęczyca");
  dane->NazwiskoRodowe->SetValue("Źdźbło");
  // The sex is given by choosing one box of the group, and the message that was expected on the
  // group itself must then disappear.
  dane->Plec->Kobieta->SetValue(true);
  z.Sprawdz(true);
  for (const auto& [pole, tekst] : dane_bez_pesel) EXPECT_EQ(BledyNIP7(pole), TBledyNIP7{});
  // A fresh notification is used so that the data typed above cannot hide a demand. Here the box
  // is marked and the items are empty, yet an update asks for neither the PESEL nor the data.
  Zgloszenie u;
  u.Aktualizacyjne();
  u.f->NIP7_StatusEwidenc->NIP7_PodatnNieobjetyRejPESEL->SetValue(true);
  u.Sprawdz(true);
  EXPECT_EQ(BledyNIP7(u.f->NIP7_PESEL), TBledyNIP7{});
  EXPECT_EQ(BledyNIP7(u.f->PozostDaneIdentOsFiz->ImieOjca), TBledyNIP7{});
  EXPECT_EQ(BledyNIP7(u.f->PozostDaneIdentOsFiz->Plec), TBledyNIP7{});
}

// ---------------------------------------------------------------------------
// Items marked as changed

TEST(NIP7Zmiany, AnItemMarkedAsChangedIsAskedForWhateverThePurpose) {
  // Both purposes run through the same steps, since the demand must come from the mark alone and
  // not from the purpose.
  for (bool identyfikacyjne : {true, false}) {
    SCOPED_TRACE(identyfikacyjne);
    Zgloszenie z;
    if (identyfikacyjne)
      z.Identyfikacyjne();
    else
      z.Aktualizacyjne();
    TNIP7* f = z.f;
    auto* dane = f->PozostDaneIdentOsFiz;
    // Each row ties a mark to the field it makes obligatory and to the message expected on that
    // field, not on the mark.
    const std::vector<std::tuple<TPFLogiczne*, TFormNode*, const char*>> zmiany = {
        {f->NIP7_ZmianaDrugieImie, dane->DrugieImie,
         "Nie podano drugiego imienia pomimo zaznaczenia \"Zmiana\"."},
        {f->NIP7_ZmianaImieOjca, dane->ImieOjca,
         "Nie podano imienia ojca pomimo zaznaczenia \"Zmiana\"."},
        {f->NIP7_ZmianaImieMatki, dane->ImieMatki,
         "Nie podano imienia matki pomimo zaznaczenia \"Zmiana\"."},
        {f->NIP7_ZmianaMiejsceUrodzenia, dane->MiejsceUrodzenia,
         "Nie podano miejsca (miejscowości) urodzenia pomimo zaznaczenia \"Zmiana\"."},
        {f->NIP7_ZmianaNazwiskoRodowe, dane->NazwiskoRodowe,
         "Nie podano nazwiska rodowego pomimo zaznaczenia \"Zmiana\"."},
        {f->NIP7_ZmianaRodzDokStwierdzTozsamosc,
         dane->DokStwierdzTozsamosc->RodzDokStwierdzTozsamosc,
         "Nie podano rodzaju dokumentu stwierdzającego tożsamość pomimo zaznaczenia "
         "\"Zmiana\"."},
        {f->NIP7_ZmianaSeriaINrDokStwierdzTozsamosc,
         dane->DokStwierdzTozsamosc->SeriaINrDokStwierdzTozsamosc,
         "Nie podano serii i numeru dokumentu stwierdzającego tożsamość pomimo zaznaczenia "
         "\"Zmiana\"."},
    };
    // A PESEL, so that only the marks ask.
    f->NIP7_PESEL->SetValue(kDobryPESEL);
    // This run before any mark is set proves that the fields are silent at first, so the messages
    // in the next run can come only from the marks.
    z.Sprawdz(true);
    for (const auto& [zmiana, pole, tekst] : zmiany) EXPECT_EQ(BledyNIP7(pole), TBledyNIP7{});
    // The seven marks are set together, so one demand may not suppress another. Each field must
    // hold exactly one message, the one that mentions the change.
    for (const auto& [zmiana, pole, tekst] : zmiany) zmiana->SetValue(true);
    z.Sprawdz(true);
    for (const auto& [zmiana, pole, tekst] : zmiany)
      EXPECT_EQ(BledyNIP7(pole), (TBledyNIP7{{errLow, tekst}})) << tekst;
    // Only under the full check.
    z.Sprawdz(false);
    for (const auto& [zmiana, pole, tekst] : zmiany) EXPECT_EQ(BledyNIP7(pole), TBledyNIP7{});
  }
}

TEST(NIP7Zmiany, TheMarksOfSurnameFirstNameAndBirthDateAddNoRule) {
  Zgloszenie z;
  z.Aktualizacyjne();
  z.f->NIP7_ZmianaNazwisko->SetValue(true);
  z.f->NIP7_ZmianaImie->SetValue(true);
  z.f->NIP7_ZmianaDataUrodzenia->SetValue(true);
  z.Sprawdz(true);
  auto* dane = z.f->DaneIdentOsFiz;
  // The three data fields and their three marks are all looked at, because a message could be
  // placed on either side. The test types in no surname, first name or birth date, so a rule tied
  // to these marks would have something to report.
  for (TFormNode* pole : std::vector<TFormNode*>{dane->Nazwisko, dane->Imie, dane->DataUrodzenia,
                                                 z.f->NIP7_ZmianaNazwisko, z.f->NIP7_ZmianaImie,
                                                 z.f->NIP7_ZmianaDataUrodzenia})
    EXPECT_EQ(BledyNIP7(pole), TBledyNIP7{}) << pole->ClassName();
}

TEST(NIP7Dokument, OneItemOfTheIdentityDocumentAsksForTheOther) {
  const char* const kBrakRodzaju = "Nie podano rodzaju dokumentu stwierdzającego tożsamość.";
  const char* const kBrakSerii = "Nie podano serii i numeru dokumentu stwierdzającego tożsamość.";
  struct TPrzypadek {
    const char* rodzaj;
    const char* seria;
    TBledyNIP7 bledy_rodzaju;
    TBledyNIP7 bledy_serii;
  };
  // The message belongs to the item that is missing, not to the one that was given. Both missing
  // and both given are equally acceptable, so the document as a whole is not demanded here.
  const std::vector<TPrzypadek> przypadki = {
      {"", "", {}, {}},
      {"dowód osobisty", "", {}, {{errLow, kBrakSerii}}},
      {"", "ŻAB 123456", {{errLow, kBrakRodzaju}}, {}},
      {"dowód osobisty", "ŻAB 123456", {}, {}},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.rodzaj) + "|" + p.seria);
    Zgloszenie z;
    auto* dok = z.f->PozostDaneIdentOsFiz->DokStwierdzTozsamosc;
    // SetValue is called only when the row has a text, so a missing item is a field never touched.
    if (*p.rodzaj != '\0') dok->RodzDokStwierdzTozsamosc->SetValue(p.rodzaj);
    if (*p.seria != '\0') dok->SeriaINrDokStwierdzTozsamosc->SetValue(p.seria);
    z.Sprawdz(true);
    EXPECT_EQ(BledyNIP7(dok->RodzDokStwierdzTozsamosc), p.bledy_rodzaju);
    EXPECT_EQ(BledyNIP7(dok->SeriaINrDokStwierdzTozsamosc), p.bledy_serii);
  }
}

// ---------------------------------------------------------------------------
// Status and citizenship

TEST(NIP7Status, OneOfTheSixStatusBoxesIsAskedForUnderTheFullCheck) {
  const TBledyNIP7 brak = {{errLow, "Nie określono statusu ewidencyjnego."}};
  Zgloszenie z;
  z.Sprawdz(false);
  // The lack of a status is reported on the first box, NIP7_OsProwDG, whichever of the six could
  // satisfy it. Every expectation below therefore reads that one field.
  EXPECT_EQ(BledyNIP7(z.f->NIP7_StatusEwidenc->NIP7_OsProwDG), TBledyNIP7{});
  z.Sprawdz(true);
  EXPECT_EQ(BledyNIP7(z.f->NIP7_StatusEwidenc->NIP7_OsProwDG), brak);
  auto* s = z.f->NIP7_StatusEwidenc;
  // Each box is tried alone to show that it is enough by itself, including the one for a person
  // without a PESEL.
  for (TPFLogiczne* pole :
       std::vector<TPFLogiczne*>{s->NIP7_OsProwDG, s->NIP7_OsPodlegRejVAT, s->NIP7_PlatnikPodatkow,
                                 s->NIP7_PlatnikSkladek, s->NIP7_PodatnNieobjetyRejPESEL,
                                 s->NIP7_OsWykonDzialalnNierejestrow}) {
    pole->SetValue(true);
    z.Sprawdz(true);
    EXPECT_EQ(BledyNIP7(s->NIP7_OsProwDG), TBledyNIP7{}) << pole->ClassName();
    // The box is cleared again before the next one is tried, otherwise an earlier choice would
    // satisfy the rule for the rest of the loop. The message must also come back, so a cleared box
    // does not count as a choice.
    pole->SetValue(false);
    z.Sprawdz(true);
    EXPECT_EQ(BledyNIP7(s->NIP7_OsProwDG), brak) << pole->ClassName();
  }
}

TEST(NIP7Status, CitizenshipIsAskedForUnderTheFullCheck) {
  Zgloszenie z;
  // No purpose is marked in this test, so the demand for citizenship is shown to stand without
  // one.
  auto* obywatelstwo = z.f->PozostDaneIdentOsFiz->Obywatelstwo;
  z.Sprawdz(false);
  EXPECT_EQ(BledyNIP7(obywatelstwo), TBledyNIP7{});
  z.Sprawdz(true);
  EXPECT_EQ(BledyNIP7(obywatelstwo), (TBledyNIP7{{errLow, "Nie podano obywatelstwa."}}));
  // Two citizenships in one text are accepted, so the field is not limited to a single name.
  obywatelstwo->SetValue("polskie, węgierskie");
  z.Sprawdz(true);
  EXPECT_EQ(BledyNIP7(obywatelstwo), TBledyNIP7{});
}

}  // namespace
}  // namespace calc::test::nip7
