// The checks of the PIT-36/PIT-37 as a whole and of its persons'
// identification: the positions of the PIT-36 and PIT-36S variants, the
// spouse's data without joint taxation, the art. 44 ust. 7a exemption
// against the PIT/Z annexes, the identification of the spouse and of an
// enterprise in inheritance, and the signatures.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pitz/pitz.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Each test fills positions of a return, runs Licz() or Sprawdz(), and compares the messages left
// on a position as pairs of weight and text. Licz() is the ordinary calculation; Sprawdz() is the
// fuller check, which adds messages such as those for missing data. Comparing the whole list also
// proves that no further message is there. Expected texts take their numbers from NumerPola(), so
// they follow the form's numbering. Several tests change one choice on the same return and
// calculate again, to show that an earlier message goes away.
constexpr const char* kDaneMalzonka =
    "Wpisano dane małżonka w poz. %s. Należy zmienić sposób rozliczenia (na rozliczenie małżonków "
    "razem) lub usunąć dane małżonka.";

// ---------------------------------------------------------------------------
// The PIT-36 and PIT-36S variants

TEST(WariantPIT36, StrikingOutOneTitleClearsTheOther) {
  Zeznanie z;
  // No calculation follows, so setting one box must itself change the other at once.
  z.pit->PITSkala_SkresleniePIT36S->SetValue(true);
  EXPECT_FALSE(z.pit->PITSkala_SkresleniePIT36->Value());
  // Value() being false would not be enough, since the test has to tell a box set to false from an
  // empty one. The other title must hold an actual false.
  EXPECT_FALSE(z.pit->PITSkala_SkresleniePIT36->Empty());
  // STypeFormul() answers whether the return is the PIT-36S. With "PIT-36S" struck out the PIT-36
  // remains, hence false; with "PIT-36" struck out, further down, it is true.
  EXPECT_FALSE(z.pit->STypeFormul());
  z.pit->PITSkala_SkresleniePIT36->SetValue(true);
  EXPECT_FALSE(z.pit->PITSkala_SkresleniePIT36S->Value());
  EXPECT_TRUE(z.pit->STypeFormul());
  // Only a PIT-36 can be the variant.
  z.pit->PITSkala_CzymJestem->SetValue(0);
  // The title "PIT-36" is still struck out here; the kind alone, now 0 for PIT-37, turns the
  // answer to false.
  EXPECT_FALSE(z.pit->STypeFormul());
}

TEST(WariantPIT36, APIT36SNamesEveryFilledPositionItMustNotHaveOnTheFirst) {
  Zeznanie z;
  z.PIT36S();
  TDochodyStosunekPracy* praca2 = z.pit->DochodyStosunekPracy->GetDochody(2);
  TOdliczeniaOdDochoduOsoby* odliczenia1 = z.pit->OdliczeniaOdDochoduMalzonkow->GetDochody(1);
  // Only the domestic wage is entered. The totals and the income after deductions are filled by
  // Licz(), and they count as filled positions just like the typed one.
  praca2->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(Zlote(1000));
  // The interest relief: the filer's share of it is filled.
  z.pit->OdliczeniaOdDochodu->PIT36PIT37_OdsetkiOdKredytu->SetValue(Zlote(200));
  // The surname is entered last but must be named first: the message follows the order of the
  // list, not the order of entry.
  z.Dane(2)->Nazwisko->SetValue("Nowak");
  z.zestaw.Licz();

  // In the list's order: the spouse's surname, then the wage with the
  // revenue, income, totals and income after deductions it gives, then the
  // mortgage interest and the filer's share of it.
  TFormNode* pierwsze = z.Dane(2)->Nazwisko;
  TPIT36PIT37_RazemDochody* razem2 = z.pit->RazemDochodyMalzonkow->GetDochody(2);
  // Nine numbers come from three entries: one from the surname, six from the wage and two from the
  // interest.
  const std::string pozycje =
      z.Dane(2)->Nazwisko->NumerPola() + ", " +
      praca2->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->NumerPola() + ", " +
      praca2->PIT36PIT37_PrzychSP->NumerPola() + ", " + praca2->PIT36PIT37_DochodSP->NumerPola() +
      ", " + razem2->PIT36PIT37_RazemPrzych->NumerPola() + ", " +
      razem2->PIT36PIT37_RazemDochod->NumerPola() + ", " +
      z.pit->OdliczeniaOdDochoduStratMalzonkow->GetDochody(2)
          ->PIT36_DochodPoOdliczenCzesc->NumerPola() +
      ", " + z.pit->OdliczeniaOdDochodu->PIT36PIT37_OdsetkiOdKredytu->NumerPola() + ", " +
      odliczenia1->PIT36_ppOdsetkiOdKredytu->NumerPola();
  const TBledy oczekiwane = {
      {errHigh, Z("Skreślono \"PIT-36\" i wypełniono poz. %s - popraw dane.", pozycje)}};
  TBledy bledy;
  // Only messages of weight errHigh are kept, so that a message of another weight on the surname
  // does not disturb the comparison.
  for (const auto& blad : Bledy(pierwsze))
    if (blad.first == errHigh) bledy.push_back(blad);
  EXPECT_EQ(bledy, oczekiwane);
  // The one message sits on the first filled position. This position is named in the text but
  // carries no message of its own.
  EXPECT_EQ(odliczenia1->PIT36_ppOdsetkiOdKredytu->ErrorCount(), 0);
}

TEST(WariantPIT36, AnOrdinaryPIT36MustLeaveTheEnterprisesPositionsEmpty) {
  Zeznanie z;
  z.pit->PITSkala_SkresleniePIT36S->SetValue(true);
  z.pit->PIT36_ImieNazwPodpisZarzadcySukcesyj->SetValue("Jan Kowalski");
  z.zestaw.Licz();
  // With a single filled position the list in the text is just its number, without a comma.
  EXPECT_EQ(Bledy(z.pit->PIT36_ImieNazwPodpisZarzadcySukcesyj),
            (TBledy{{errHigh, Z("Skreślono \"PIT-36S\" i wypełniono poz. %s - popraw dane.",
                                z.pit->PIT36_ImieNazwPodpisZarzadcySukcesyj->NumerPola())}}));

  // Neither title struck out: the variant is not known, nothing is said.
  z.pit->PITSkala_SkresleniePIT36S->SetEmpty(true);
  // Both boxes are emptied, not set to false. The position with the name stays filled, so the
  // message can only go away because the variant is unknown.
  z.pit->PITSkala_SkresleniePIT36->SetEmpty(true);
  z.zestaw.Licz();
  EXPECT_EQ(z.pit->PIT36_ImieNazwPodpisZarzadcySukcesyj->ErrorCount(), 0);
}

TEST(WariantPIT36, ListsOfTheVariantsHoldTheirPositionsOnce) {
  Zeznanie z;
  const std::vector<TFormNode*>& l36 = z.pit->ListaNieWypelnianychPolPIT36();
  // An assertion that stops the test, because front() and back() on an empty vector are undefined.
  ASSERT_EQ(l36.size(), 5u);
  EXPECT_EQ(l36.front(), z.pit->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku);
  EXPECT_EQ(l36.back(), z.pit->PIT36_ImieNazwPodpisZarzadcySukcesyj);
  const std::vector<TFormNode*>& l36s = z.pit->ListaNieWypelnianychPolPIT36S();
  EXPECT_EQ(l36s.front(), z.Dane(2)->NrIdent->SkreslenieNIP);
  EXPECT_EQ(l36s.back(), z.pit->PITSkala_PodpisMalzonkow->GetPodpis(2)->PIT36PIT37_Podpis);
  // Compares each entry with those after it. A position held twice could have its number named
  // twice in the message to the user.
  for (std::size_t i = 0; i < l36s.size(); ++i) {
    ASSERT_NE(l36s[i], nullptr) << i;
    for (std::size_t j = i + 1; j < l36s.size(); ++j) EXPECT_NE(l36s[i], l36s[j]) << i << " " << j;
  }
}

// ---------------------------------------------------------------------------
// The spouse's data without joint taxation

TEST(DaneMalzonka, AreReportedFieldByFieldOnlyInTheCheckAndOnlyWhereTheUserEnteredThem) {
  Zeznanie z(rroPodatnika);
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* malzonek = z.Dane(2);
  malzonek->Nazwisko->SetValue("Nowak");
  malzonek->DataUrodzenia->SetValue(EncodeDate(1980, 1, 1));
  malzonek->NrIdent->SkreslenieNIP->SetValue(false);
  z.zestaw.Licz();
  EXPECT_FALSE(z.pit->WypelnianiePolMalzonkaDozwolone());
  // Each position gets its own message with its own number, unlike the variants' check, which
  // gathers all numbers into one message on the first position.
  EXPECT_EQ(Bledy(malzonek->Nazwisko),
            (TBledy{{errMid, Z(kDaneMalzonka, malzonek->Nazwisko->NumerPola())}}));
  EXPECT_EQ(Bledy(malzonek->DataUrodzenia),
            (TBledy{{errMid, Z(kDaneMalzonka, malzonek->DataUrodzenia->NumerPola())}}));
  // An unticked box is no data; nor are the spouse's identification checks run.
  EXPECT_EQ(malzonek->NrIdent->SkreslenieNIP->ErrorCount(), 0);
  // The full check would report an empty first name if the spouse were checked as a person, as the
  // next test shows. Here the first name and the country are empty and must stay without a
  // message.
  z.zestaw.Sprawdz();
  EXPECT_EQ(malzonek->PierwszeImie->ErrorCount(), 0);
  EXPECT_EQ(malzonek->AdresZamieszkania->Kraj->ErrorCount(), 0);
}

TEST(DaneMalzonka, JointTaxationOpensTheColumnAndChecksTheSpouseAsAPerson) {
  Zeznanie z(rroMalzonkowRazem);
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* malzonek = z.Dane(2);
  malzonek->Nazwisko->SetValue("Nowak");
  z.zestaw.Sprawdz();
  EXPECT_TRUE(z.pit->WypelnianiePolMalzonkaDozwolone());
  // The same surname that gives errMid under individual filing is accepted here, because the
  // spouse's column is open.
  EXPECT_EQ(malzonek->Nazwisko->ErrorCount(), 0);
  EXPECT_EQ(Bledy(malzonek->PierwszeImie), (TBledy{{errLow, "Nie podano pierwszego imienia."}}));
}

TEST(DaneMalzonka, AComputedValueIsNotTheUsersData) {
  Zeznanie z(rroPodatnika);
  TPoleFormularza* data = z.Dane(2)->DataUrodzenia;
  // The spouse's PESEL would give the date, but the closed column computes
  // no defaults.
  z.Dane(2)->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(kPesel);
  z.zestaw.Licz();
  EXPECT_TRUE(data->Empty());
  // The method is called directly, so the result does not depend on whether the calculation
  // reaches this position. An empty position must not gain a message.
  z.pit->DodajBladDanychMalzonka(data);
  EXPECT_EQ(data->ErrorCount(), 0);
}

// ---------------------------------------------------------------------------
// Identification of the spouse and of an enterprise in inheritance

TEST(IdentyfikacjaPIT, ADeceasedSpousesAddressIsNotCheckedButAPolishPostalCodeMustBeValid) {
  Zeznanie z(rroMalzonkowRazem);
  z.pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->Check();
  // The choice marks the spouse as deceased in the persons' data, which
  // keeps it once the user edits elsewhere.
  z.zestaw.Licz();
  TAdresZKrajem* adres = z.Dane(2)->AdresZamieszkania;
  adres->Kraj->SetValue("POLSKA");
  // Four digits, where a Polish postal code has five.
  adres->KodPocztowy->SetValue("1234");
  z.zestaw.Sprawdz();
  // The voivodeship and the house number were left empty, so a check of the whole address would
  // have reported them; only the wrong postal code may give a message.
  EXPECT_EQ(adres->Wojewodztwo->ErrorCount(), 0);
  EXPECT_EQ(adres->NrDomu->ErrorCount(), 0);
  EXPECT_EQ(Bledy(adres->KodPocztowy), (TBledy{{errMid, "Wpisano niepoprawny kod pocztowy."}}));
  // The spouse's identity is still checked.
  EXPECT_EQ(Bledy(z.Dane(2)->Nazwisko), (TBledy{{errLow, "Nie podano nazwiska."}}));
  // The filer's address is.
  EXPECT_EQ(Bledy(z.Dane(1)->AdresZamieszkania->Kraj), (TBledy{{errLow, "Nie podano kraju."}}));
}

TEST(IdentyfikacjaPIT, AnEnterpriseInInheritanceGivesTheNipOfTheDeceased) {
  Zeznanie z;
  z.PIT36S();
  TNumerIdentyfikacyjny* numer = z.Dane(1)->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
  // A PESEL is a valid identifier for a person, so the message below comes from the variant and
  // not from a malformed number.
  numer->SetValue(kPesel);
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(numer),
            (TBledy{{errMid,
                     "W przypadku przedsiębiorstwa w spadku, w zeznaniu i składanych "
                     "załącznikach, należy wpisać identyfikator podatkowy NIP zmarłego "
                     "przedsiębiorcy."}}));
  // The country is empty, which gives errLow for the filer of an ordinary return in the test
  // above; with the PIT-36S it must not.
  EXPECT_EQ(z.Dane(1)->AdresZamieszkania->Kraj->ErrorCount(), 0);
  // A NIP with a correct check digit: the weights 6, 5, 7, 2, 3, 4, 5, 6, 7 give 118, and 118 mod
  // 11 is 8, the last digit.
  numer->SetValue("1234563218");
  z.zestaw.Licz();
  EXPECT_EQ(numer->ErrorCount(), 0);
}

TEST(IdentyfikacjaPIT, ASignatureTypedReminds) {
  Zeznanie z(rroMalzonkowRazem);
  TPFTekst* podpis1 = z.pit->PITSkala_PodpisMalzonkow->GetPodpis(1)->PIT36PIT37_Podpis;
  TPFTekst* podpis2 = z.pit->PITSkala_PodpisMalzonkow->GetPodpis(2)->PIT36PIT37_Podpis;
  EXPECT_EQ(podpis1->Caption(), "Podpis podatnika");
  EXPECT_EQ(podpis2->Caption(), "Podpis małżonka");
  z.zestaw.Licz();
  // Empty signatures give no message; the reminder depends on something being typed.
  EXPECT_EQ(podpis1->ErrorCount(), 0);
  podpis1->SetValue("Jan Kowalski");
  podpis2->SetValue("Anna Kowalska");
  z.zestaw.Licz();
  EXPECT_EQ(
      Bledy(podpis1),
      (TBledy{{errMid, "Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis."}}));
  EXPECT_EQ(
      Bledy(podpis2),
      (TBledy{{errMid, "Na formularzu papierowym małżonek powinien złożyć własnoręczny podpis."}}));
  // The spouse's signature stays typed. Once the spouse is marked as deceased, the reminder must
  // be replaced, not joined, by the message that the position is not to be filled.
  z.pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->Check();
  z.zestaw.Licz();
  EXPECT_EQ(Bledy(podpis2),
            (TBledy{{errMid, Z("Nie należy wypełniać poz. %s.", podpis2->NumerPola())}}));
}

// ---------------------------------------------------------------------------
// The art. 44 ust. 7a exemption against the PIT/Z annexes

TEST(ZwolnienieArt44Ust7a, ATickedExemptionWithoutAPITZ) {
  Zeznanie z;
  TDodatkoweInformacjePodatnika* d = z.pit->DodatkoweInformacje->GetDodatkoweInformacje(1);
  d->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
  d->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->SetValue(true);
  z.zestaw.Licz();
  auto brak_pitz = [](TPoleFormularza* pPole) {
    return std::make_pair(errLow, "Zaznaczono kwadrat w poz. " + pPole->NumerPola() +
                                      " a nie dołączono do zestawu PIT/Z podatnika.");
  };
  TPoleFormularza* rok = d->PIT36_InfDodat_RokZwolnienieArt44Ust7a;
  TPoleFormularza* piec_lat = d->PIT36_InfDodat_5LatZwolnienieArt44Ust7a;
  // The first box carries only the message about the PIT/Z. The conflict between the two boxes is
  // reported on the second box alone, before its own PIT/Z message, and the comparison depends on
  // that order.
  EXPECT_EQ(Bledy(rok), (TBledy{brak_pitz(rok)}));
  // Only one of the two boxes may be ticked.
  EXPECT_EQ(Bledy(piec_lat),
            (TBledy{{errMid, "Zaznaczono kwadraty w poz. " + rok->NumerPola() + " i " +
                                 piec_lat->NumerPola() + ". Można zaznaczyć tylko jeden z nich."},
                    brak_pitz(piec_lat)}));

  // A PIT-37 has no such exemption.
  z.pit->PITSkala_CzymJestem->SetValue(0);
  // Both boxes are still ticked; only the change of kind removes the message.
  z.zestaw.Licz();
  EXPECT_EQ(d->PIT36_InfDodat_RokZwolnienieArt44Ust7a->ErrorCount(), 0);
}

TEST(ZwolnienieArt44Ust7a, TheEnterpriseInInheritanceAddsBackWithoutAPITZ) {
  Zeznanie z;
  z.PIT36S();
  z.pit->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku->SetValue(true);
  z.zestaw.Licz();
  TPoleFormularza* doliczenie = z.pit->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku;
  const std::string oczekiwany =
      Z("Zaznaczono kwadrat w poz. %s a nie dołączono do zestawu PIT/Z.", doliczenie->NumerPola());
  // Searches for the one message instead of comparing the list, so other messages on this position
  // do not fail the test.
  bool jest = false;
  for (const auto& [waga, tekst] : Bledy(doliczenie))
    jest = jest || (waga == errLow && tekst == oczekiwany);
  EXPECT_TRUE(jest);
}

TEST(ZwolnienieArt44Ust7a, AnEmptyPITZWithNeitherBoxTickedUnderTheFullCheck) {
  // Declared before the return, so it is destroyed after it: locals go in reverse order.
  TestZalaczniki zalaczniki;
  Zeznanie z;
  ASSERT_NE(z.pit->VaxoB->GetVaxoB(1)->AddPITB(), nullptr);
  // The test stops if the annex cannot be added, because the first item of this list is
  // dereferenced further down.
  ASSERT_NE(z.pit->VaxoZ->GetVaxoZ(1)->AddPITZ(), nullptr);
  TDodatkoweInformacjePodatnika* d = z.pit->DodatkoweInformacje->GetDodatkoweInformacje(1);
  z.zestaw.Licz();
  // Silent after Licz(): a missing tick is reported only once the full check runs.
  EXPECT_EQ(d->PIT36_InfDodat_RokZwolnienieArt44Ust7a->ErrorCount(), 0);
  z.zestaw.Sprawdz();
  // One message names both boxes but sits on the first of them.
  EXPECT_EQ(Bledy(d->PIT36_InfDodat_RokZwolnienieArt44Ust7a),
            (TBledy{{errLow, "Nie zaznaczono kwadratu w poz. " +
                                 d->PIT36_InfDodat_RokZwolnienieArt44Ust7a->NumerPola() + " lub " +
                                 d->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->NumerPola() +
                                 ", lub niepotrzebnie dołączono do zestawu PIT/Z podatnika."}}));
  // A PIT/Z with data is no contradiction (position 10, typed by the user).
  static_cast<TPITZ*>(z.pit->VaxoZ->GetVaxoZ(1)->GetItem(0))
      ->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej->PITZ_PrzychodyNiezwolnione
      ->SetValue(Zlote(1));
  z.zestaw.Licz();
  EXPECT_EQ(d->PIT36_InfDodat_RokZwolnienieArt44Ust7a->ErrorCount(), 0);
}

}  // namespace
}  // namespace calc::test::pit_skala
