// The set's check of the two persons' identifiers: the same NIP or PESEL
// for the taxpayer and the spouse is reported when the return shows the
// spouse's data, when the assistant works on it, or on the summary of a
// return of spouses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/person_test_support.h"

namespace calc::test::osoby {
namespace {

const std::string kTeSameIdentyfikatory =
    "Identyfikator podatkowy NIP / numer PESEL podatnika i małżonka są takie same.";

// Keeps the order of the set's error list and drops messages of other weights, so comparing the
// result with a whole vector also shows that no further errMid message was raised.
std::vector<std::string> KomunikatySrednie(TZestawFormularzy& pZestaw) {
  std::vector<std::string> texts;
  for (int i = 0; i < pZestaw.ErrorCount(); ++i) {
    const TError* error = pZestaw.Errors()->GetError(i);
    if (error->Weight() == errMid) texts.push_back(error->Text());
  }
  return texts;
}

// Only writes the two fields; the messages are read after a later Licz() on the same set.
void UstawIdentyfikatory(ZestawOsob& z, const char* pPodatnika, const char* pMalzonka) {
  z.Osoba(kdPod)->DaneIdentyfikacyjne->NrIdent->SetValue(pPodatnika);
  z.Osoba(kdMal)->DaneIdentyfikacyjne->NrIdent->SetValue(pMalzonka);
}

TEST(FormSetPersons, SpousesWithTheSameIdentifierOnAJointReturn) {
  ZestawOsob z(rroMalzonkowRazem);
  z.PIT(kdPod);
  UstawIdentyfikatory(z, "44051401359", "44051401359");
  z.Licz();
  EXPECT_EQ(KomunikatySrednie(*z.set), std::vector<std::string>{kTeSameIdentyfikatory});
  // Only the spouse's number changes, so the message has to disappear on recalculation and may not
  // linger from the first pass.
  z.Osoba(kdMal)->DaneIdentyfikacyjne->NrIdent->SetValue("1234563218");
  z.Licz();
  EXPECT_TRUE(KomunikatySrednie(*z.set).empty());
  // An empty identifier is never the same.
  z.Osoba(kdPod)->DaneIdentyfikacyjne->NrIdent->SetEmpty(true);
  // Both sides are now blank, which a bare comparison of the two values could take for a match.
  z.Osoba(kdMal)->DaneIdentyfikacyjne->NrIdent->SetEmpty(true);
  z.Licz();
  EXPECT_TRUE(KomunikatySrednie(*z.set).empty());
}

TEST(FormSetPersons, TheSameIdentifierCountsWhereTheReturnShowsTheSpouse) {
  struct Przypadek {
    const char* nazwa;
    TEnumRodzajRozliczenia rodzaj;
    bool pit_skala;
    bool formularz_malzonka;
    bool pito;
    bool podsumowanie;
    bool asystent;
    bool blad;
  };
  // Neighbouring rows differ in few switches, so each shows what tips the result. The summary
  // alone reports nothing for rroPodatnika but does for rroMalzonkowOsobno, and that kind without
  // a form or the summary stays silent.
  const Przypadek przypadki[] = {
      {"IndividualReturnOfTheTaxpayer", rroPodatnika, true, false, false, false, false, false},
      {"SummaryOfAnIndividualReturn", rroPodatnika, true, false, false, true, false, false},
      {"SummaryOfSpousesFilingSeparately", rroMalzonkowOsobno, false, false, false, true, false,
       true},
      {"SpousesFilingSeparatelyWithoutReturns", rroMalzonkowOsobno, false, false, false, false,
       false, false},
      {"AReturnOfSpousesFilingSeparately", rroMalzonkowOsobno, true, false, false, false, false,
       true},
      {"AFormOfTheSpouse", rroMalzonkowOsobno, false, true, false, false, false, true},
      {"APITOOfTheTaxpayersReturn", rroPodatnika, true, false, true, false, false, true},
      {"TheAssistant", rroPodatnika, false, false, false, false, true, true},
  };
  // Declared before the loop, so it outlives the set built for each row.
  TestPITO pito;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZestawOsob z(p.rodzaj);
    // Stays null in rows without the scale return. A row with pito set must therefore also set
    // pit_skala, because the annex is added through this pointer.
    TPITSkala* pit = p.pit_skala ? z.PIT(kdPod) : nullptr;
    if (p.formularz_malzonka) z.Dodaj<TPIT38>(kdMal);
    if (p.pito) {
      ASSERT_NE(pit->VaxoO->AddPITO(), nullptr);
    }
    z->SetKomunikatyNaZakladcePodsumowaniaAktywne(p.podsumowanie);
    z->SetAsystentAktywny(p.asystent);
    UstawIdentyfikatory(z, "1234563218", "1234563218");
    z.Licz();
    // Expects exactly one message, so reporting the same pair once per person would fail too.
    EXPECT_EQ(KomunikatySrednie(*z.set).size(), p.blad ? 1u : 0u);
    z->SetAsystentAktywny(false);
  }
}

}  // namespace
}  // namespace calc::test::osoby
