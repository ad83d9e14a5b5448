// The assistant asks for another settlement kind only with the kinds its
// answers allow: an answer the question did not offer is refused, and the
// return is converted only when nothing in it prevents the new kind.
#include <gtest/gtest.h>

#include <string>

#include "calc/transfer/errors/library_errors_client.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kZl;

class AssistantConversionAnswers : public vaxo::testhost::AssistantLibraryHost {
 protected:
  vaxo::IPtr<vaxo::IIKZE> IKZE(vaxo::TKogoDanePIT kogo) {
    vaxo::IPtr<vaxo::IIKZECol> col = asystent->GetIKZE();
    EXPECT_TRUE(col);
    vaxo::IPtr<vaxo::IIKZE> item;
    if (col) {
      EXPECT_EQ(col->Add(kogo, &item), vaxo::S_OK) << calc::LastLibraryError(lib);
    }
    return item;
  }
  vaxo::TDataTransfer_RodzajRozliczenia Rodzaj() {
    vaxo::TDataTransfer_RodzajRozliczenia kind = vaxo::rrUndefined;
    vaxo::IPtr<vaxo::IDataTransferSet> zestaw = asystent->GetZestaw();
    EXPECT_TRUE(zestaw);
    if (zestaw) {
      EXPECT_EQ(zestaw->GetRodzajRozliczenia(&kind), vaxo::S_OK);
    }
    return kind;
  }
};

// The taxpayer files alone with a PIT-36L (payments to an IKZE of 3 000 zł
// deducted from the flat-rate income). The spouse's own IKZE on the flat
// rate needs the spouses' separate settlement, which is all the question
// offers; the host answers "jointly" anyway. The answer is refused: the
// return stays the taxpayer's own, with its PIT-36L, and the spouse's
// amount is not taken.
TEST_F(AssistantConversionAnswers, AnAnswerTheQuestionDidNotOfferIsRefused) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IIKZE> podatnika = IKZE(vaxo::kogo_podatnika);
  ASSERT_TRUE(podatnika);
  Kwota(podatnika->GetLiniowka(), 3000 * kZl);
  ASSERT_TRUE(PIT36L(vaxo::kogo_podatnika));

  dialogs->Konwersja = 0;  // jointly
  vaxo::IPtr<vaxo::IIKZE> malzonka = IKZE(vaxo::kogo_malzonka);
  ASSERT_TRUE(malzonka);
  dialogs->Konwersje.clear();
  malzonka->GetLiniowka()->SetAsVariant(vaxo::TAsyAmount{2000 * kZl});
  ASSERT_EQ(dialogs->Konwersje.size(), 1u);
  EXPECT_EQ(dialogs->Konwersje[0], "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW OSOBNO.");
  EXPECT_EQ(Rodzaj(), vaxo::rrPodatnika);
  EXPECT_TRUE(PIT36L(vaxo::kogo_podatnika)) << "the taxpayer's PIT-36L stays";
  EXPECT_TRUE(malzonka->GetLiniowka()->GetEmpty()) << "refused, the answer is not taken";
}

// The same taxpayer with the PIT-36L; the spouse's new-technology amount
// asks for the spouses' settlement, jointly or separately, and the host
// answers "jointly", as offered. A joint return cannot hold the PIT-36L:
// the assistant checks first, as the program does, names what prevents the
// joint settlement and converts nothing.
TEST_F(AssistantConversionAnswers, AnOfferedKindIsCheckedBeforeTheReturnIsConverted) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IIKZE> podatnika = IKZE(vaxo::kogo_podatnika);
  ASSERT_TRUE(podatnika);
  Kwota(podatnika->GetLiniowka(), 3000 * kZl);
  ASSERT_TRUE(PIT36L(vaxo::kogo_podatnika));

  dialogs->Konwersja = 0;  // jointly
  vaxo::IPtr<vaxo::INoweTechnologieCol> col = asystent->GetNoweTechnologie();
  ASSERT_TRUE(col);
  vaxo::IPtr<vaxo::INoweTechnologie> tech;
  ASSERT_EQ(col->Add(vaxo::kogo_malzonka, &tech), vaxo::S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(tech);
  dialogs->Konwersje.clear();
  dialogs->Komunikaty.clear();
  tech->GetKwota()->SetAsVariant(vaxo::TAsyAmount{1000 * kZl});
  ASSERT_EQ(dialogs->Konwersje.size(), 1u);
  EXPECT_EQ(Rodzaj(), vaxo::rrPodatnika);
  EXPECT_TRUE(PIT36L(vaxo::kogo_podatnika)) << "the taxpayer's PIT-36L stays";
  std::string komunikaty;
  for (const std::string& k : dialogs->Komunikaty) komunikaty += k + "\n";
  EXPECT_NE(komunikaty.find("W rozliczeniu występują dane uniemożliwiające rozliczenie wspólne "
                            "małżonków:"),
            std::string::npos)
      << komunikaty;
  EXPECT_NE(komunikaty.find("formularz PIT-36L"), std::string::npos) << komunikaty;
}

}  // namespace
