// The root's settlement rules as a host meets them through the library
// file: a return with a health-contribution declaration (PIT-16A, PIT-19A)
// cannot be a joint one, so a spouse's answer asks for the separate
// settlement only.
#include <gtest/gtest.h>

#include <string>

#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kZl;

constexpr const char* kOsobno = "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW OSOBNO.";

class RootSettlementRules : public vaxo::testhost::AssistantLibraryHost {
 protected:
  // A new-technology item of the spouse, its amount answered; the host
  // cancels the conversion, so only the question is left to look at.
  void KwotaMalzonka() {
    vaxo::IPtr<vaxo::INoweTechnologie> tech;
    ASSERT_EQ(asystent->GetNoweTechnologie()->Add(vaxo::kogo_malzonka, &tech), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(tech);
    dialogs->Konwersje.clear();
    tech->GetKwota()->SetAsVariant(vaxo::TAsyAmount{1000 * kZl});
  }
};

// The declaration holds nothing but a street of the address of the
// pastoral work (position 14 of PIT-19A) or the tax office (position 5 of
// PIT-16A): it is the user's form all the same, and the return that holds
// it is no joint return.
TEST_F(RootSettlementRules, ADeclarationOfHealthContributionsAsksForTheSeparateSettlement) {
  {
    SCOPED_TRACE("PIT-19A");
    NewSet(vaxo::rrPodatnika);
    vaxo::IPtr<vaxo::IDataTransferPIT19A> pit19a;
    ASSERT_EQ(set->GetPIT19A(vaxo::kogo_podatnika, true, &pit19a), vaxo::S_OK);
    ASSERT_TRUE(pit19a);
    vaxo::IPtr<vaxo::IDataTransferItem> ulica = pit19a->FindItem("14");
    ASSERT_TRUE(ulica);
    ASSERT_EQ(ulica->SetAsString("Świętokrzyska"), vaxo::S_OK);
    Attach();
    dialogs->Konwersja = 2;
    KwotaMalzonka();
    ASSERT_EQ(dialogs->Konwersje.size(), 1u);
    EXPECT_EQ(dialogs->Konwersje[0], kOsobno);
  }
  {
    SCOPED_TRACE("PIT-16A");
    NewSet(vaxo::rrPodatnika);
    vaxo::IPtr<vaxo::IDataTransferPIT16A> pit16a;
    ASSERT_EQ(set->GetPIT16A(vaxo::kogo_podatnika, true, &pit16a), vaxo::S_OK);
    ASSERT_TRUE(pit16a);
    vaxo::IPtr<vaxo::IDataTransferItem> urzad = pit16a->FindItem("5");
    ASSERT_TRUE(urzad);
    ASSERT_EQ(urzad->SetAsString("Urząd Skarbowy w Żyrardowie"), vaxo::S_OK);
    Attach();
    dialogs->Konwersja = 2;
    KwotaMalzonka();
    ASSERT_EQ(dialogs->Konwersje.size(), 1u);
    EXPECT_EQ(dialogs->Konwersje[0], kOsobno);
  }
}

// A spouse's input form added to such a return asks for the separate
// settlement only, the joint one not offered.
TEST_F(RootSettlementRules, ASpousesInputFormBesideAPIT19AAsksForTheSeparateSettlement) {
  NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPIT19A> pit19a;
  ASSERT_EQ(set->GetPIT19A(vaxo::kogo_podatnika, true, &pit19a), vaxo::S_OK);
  ASSERT_TRUE(pit19a);
  ASSERT_EQ(pit19a->FindItem("14")->SetAsString("Świętokrzyska"), vaxo::S_OK);
  Attach();
  dialogs->Konwersja = 2;
  dialogs->Konwersje.clear();
  bool added = true;
  ASSERT_EQ(asystent->DodajPIT40A11A(vaxo::kogo_malzonka, &added), vaxo::S_OK)
      << calc::LastLibraryError(lib);
  EXPECT_FALSE(added) << "the host cancelled";
  ASSERT_EQ(dialogs->Konwersje.size(), 1u);
  EXPECT_EQ(dialogs->Konwersje[0], kOsobno);
}

// The declaration typed in while the assistant holds the return counts
// the same as one the return came with.
TEST_F(RootSettlementRules, ADeclarationAddedWhileTheAssistantHoldsTheReturnCountsToo) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPIT19A> pit19a;
  ASSERT_EQ(set->GetPIT19A(vaxo::kogo_podatnika, true, &pit19a), vaxo::S_OK);
  ASSERT_TRUE(pit19a);
  ASSERT_EQ(pit19a->FindItem("14")->SetAsString("Świętokrzyska"), vaxo::S_OK);
  dialogs->Konwersja = 2;
  KwotaMalzonka();
  ASSERT_EQ(dialogs->Konwersje.size(), 1u);
  EXPECT_EQ(dialogs->Konwersje[0], kOsobno);
}

// Without such a declaration the same answer offers both spouses'
// settlements: the rule above is the declaration's doing.
TEST_F(RootSettlementRules, WithoutADeclarationTheSpousesAnswerOffersBothSettlements) {
  Start(vaxo::rrPodatnika);
  dialogs->Konwersja = 2;
  KwotaMalzonka();
  ASSERT_EQ(dialogs->Konwersje.size(), 1u);
  EXPECT_EQ(dialogs->Konwersje[0],
            "Wymagana jest konwersja na rozliczenie MAŁŻONKÓW RAZEM lub MAŁŻONKÓW OSOBNO.");
}

}  // namespace
