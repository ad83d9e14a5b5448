// The information returns a payer hands over, as the assistant draws their
// consequences for a host that reaches it through the library file: which
// person's return they call for, which advances item, which settlement,
// and when a PIT-8C asks for a PIT-38. The identification's joint office
// flag is checked the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/assistant_library_host.h"

namespace vaxo::testhost {
namespace {

constexpr const char* kPITRStyczen =
    "PITRwer19.PITR.PITR_InforKwWyplMiesiacami[1].PITR_KwWyplaconaKraj.Kwota";
constexpr const char* kPIT8C = "PIT8Cwer9.PIT8C.";

class InputFormsHandler : public AssistantLibraryHost {
 protected:
  void UstawKwote(IDataTransferForm* form, std::string_view path, Currency value) {
    ASSERT_NE(form, nullptr);
    IPtr<IDataTransferItem> item = form->FindItemByAnalytic(path);
    ASSERT_TRUE(item) << path;
    EXPECT_EQ(item->SetAsCurr(value), S_OK) << path << calc::LastLibraryError(lib);
  }
  void UstawTak(IDataTransferForm* form, std::string_view path, bool value) {
    ASSERT_NE(form, nullptr);
    IPtr<IDataTransferItem> item = form->FindItemByAnalytic(path);
    ASSERT_TRUE(item) << path;
    EXPECT_EQ(item->SetAsBool(value), S_OK) << path << calc::LastLibraryError(lib);
  }
  TDataTransfer_CzymJestem Rodzaj(TKogoDanePIT kogo) {
    IPtr<IDataTransferPITSkala> pit = Skala(kogo);
    TDataTransfer_CzymJestem czym = jestem_niewiem;
    if (pit) {
      EXPECT_EQ(pit->GetCzyJestem(&czym), S_OK);
    }
    return czym;
  }
  // The persons of the scale advances' items, in their order.
  std::vector<TKogoDanePIT> OsobyZaliczek() {
    std::vector<TKogoDanePIT> osoby;
    IPtr<IAsyCollection> col = asystent->GetZaliczkiSkala();
    for (std::int32_t i = 0; col && i < col->GetItemCount(); ++i) {
      IPtr<IAsyNode> node;
      EXPECT_EQ(col->GetItem(i, &node), S_OK);
      IPtr<IZaliczkiSkala> item = node.As<IZaliczkiSkala>();
      if (item) osoby.push_back(item->GetKogo());
    }
    return osoby;
  }
  IPtr<IDataTransferPIT38> PIT38(TKogoDanePIT kogo) {
    IPtr<IDataTransferPIT38> pit38;
    EXPECT_EQ(set->GetPIT38(kogo, false, &pit38), S_OK);
    return pit38;
  }
};

// A spouse whose only form is a PIT-R paid for January (1 500,00): a
// separate settlement stays as it is, without a question, and the spouse
// gets her own PIT-37 and her advances item; the taxpayer gets nothing.
TEST_F(InputFormsHandler, ASpousesPITRInASeparateSettlementMakesHerOwnReturnWithoutAQuestion) {
  Start(rrMalzonkowOsobno);
  bool added = false;
  ASSERT_EQ(asystent->DodajPITR(kogo_malzonka, &added), S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(added);
  IPtr<IDataTransferPITR> pitr;
  ASSERT_EQ(set->GetPITR_19(kogo_malzonka, 0, false, &pitr), S_OK);
  ASSERT_TRUE(pitr);
  UstawKwote(pitr.get(), kPITRStyczen, 1500 * kZl);
  ASSERT_EQ(asystent->Update(), S_OK) << calc::LastLibraryError(lib);
  EXPECT_TRUE(dialogs->Konwersje.empty()) << dialogs->Konwersje.front();
  EXPECT_EQ(Rodzaj(kogo_malzonka), jestem_PIT37);
  EXPECT_FALSE(Skala(kogo_podatnika)) << "the taxpayer has no income";
  EXPECT_EQ(OsobyZaliczek(), std::vector<TKogoDanePIT>{kogo_malzonka});
}

// Jointly, a spouse with a PIT-11 (36 000,00 of revenue) and a taxpayer
// without input forms: the joint return is the taxpayer's, and only the
// spouse gets an advances item.
TEST_F(InputFormsHandler, AJointSpousesPIT11MakesTheTaxpayersReturnAndHerAdvancesItem) {
  Start(rrMalzonkowRazem);
  bool added = false;
  ASSERT_EQ(asystent->DodajPIT11("24", kogo_malzonka, &added), S_OK) << calc::LastLibraryError(lib);
  ASSERT_TRUE(added);
  IPtr<IDataTransferPIT11> pit11;
  ASSERT_EQ(set->GetPIT11_24(kogo_malzonka, 0, false, &pit11), S_OK);
  ASSERT_TRUE(pit11);
  IPtr<IDataTransferItem> przychod = pit11->FindItem("29");
  ASSERT_TRUE(przychod);
  ASSERT_EQ(przychod->SetAsCurr(36000 * kZl), S_OK);
  ASSERT_EQ(asystent->Update(), S_OK) << calc::LastLibraryError(lib);

  EXPECT_EQ(Rodzaj(kogo_podatnika), jestem_PIT37);
  EXPECT_FALSE(Skala(kogo_malzonka));
  EXPECT_EQ(OsobyZaliczek(), std::vector<TKogoDanePIT>{kogo_malzonka});
  EXPECT_TRUE(dialogs->Konwersje.empty());
}

// The taxpayer's own PIT-R with a January payment of 900,00 calls for his
// PIT-37 and his advances item.
TEST_F(InputFormsHandler, ATaxpayersOwnPITRCallsForHisPIT37AndAdvances) {
  Start(rrPodatnika);
  bool added = false;
  ASSERT_EQ(asystent->DodajPITR(kogo_podatnika, &added), S_OK);
  ASSERT_TRUE(added);
  IPtr<IDataTransferPITR> wlasny;
  ASSERT_EQ(set->GetPITR_19(kogo_podatnika, 0, false, &wlasny), S_OK);
  ASSERT_TRUE(wlasny);
  UstawKwote(wlasny.get(), kPITRStyczen, 900 * kZl);
  ASSERT_EQ(asystent->Update(), S_OK) << calc::LastLibraryError(lib);
  EXPECT_EQ(Rodzaj(kogo_podatnika), jestem_PIT37);
  EXPECT_EQ(OsobyZaliczek(), std::vector<TKogoDanePIT>{kogo_podatnika});
}

// Revenue from selling securities under art. 19 (8 000,00, all of it named
// as taxable revenue) calls for a PIT-38 only when the PIT-8C says it is
// taxed, wholly or in part; "not taxed" calls for none.
TEST_F(InputFormsHandler, Art19RevenueMarkedNotTaxedCallsForNoPIT38) {
  const std::string przychod = std::string(kPIT8C) + "PIT8C_PrzychodZbyciePapierWartoscArt19.Kwota";
  const std::string opodatkowany =
      std::string(kPIT8C) + "PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19.Kwota";
  const std::string opcja =
      std::string(kPIT8C) + "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.";
  struct TCase {
    const char* item;
    bool pit38;
  };
  const TCase cases[] = {
      {"NIEPodlegaOpodatk", false}, {"PodlegaOpodatkCalosc", true}, {"PodlegaOpodatkCzesc", true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.item);
    Start(rrPodatnika);
    bool added = false;
    ASSERT_EQ(asystent->DodajPIT8C(kogo_podatnika, &added), S_OK);
    ASSERT_TRUE(added);
    IPtr<IDataTransferPIT8C> pit8c;
    ASSERT_EQ(set->GetPIT8C_9(kogo_podatnika, 0, false, &pit8c), S_OK);
    ASSERT_TRUE(pit8c);
    UstawKwote(pit8c.get(), przychod, 8000 * kZl);
    UstawTak(pit8c.get(), opcja + c.item + ".Logiczny", true);
    UstawKwote(pit8c.get(), opodatkowany, 8000 * kZl);
    ASSERT_EQ(asystent->Update(), S_OK) << calc::LastLibraryError(lib);
    EXPECT_EQ(static_cast<bool>(PIT38(kogo_podatnika)), c.pit38);
    EXPECT_FALSE(Skala(kogo_podatnika)) << "no art. 20 revenue, no scholarship";
  }
}

// The spouse's art. 20 ust. 1 revenue on the earlier PIT-8C (9 000,00)
// makes the joint return, the taxpayer's, a PIT-36, though the taxpayer has
// no PIT-8C; separately it is the spouse's own PIT-36.
TEST_F(InputFormsHandler, ASpousesArt20RevenueMakesTheReturnThatCarriesItAPIT36) {
  for (TDataTransfer_RodzajRozliczenia kind : {rrMalzonkowRazem, rrMalzonkowOsobno}) {
    SCOPED_TRACE(static_cast<int>(kind));
    NewSet(kind);
    IPtr<IDataTransferPIT8C> art20;
    ASSERT_EQ(set->GetPIT8C_8(kogo_malzonka, 0, true, &art20), S_OK) << calc::LastLibraryError(lib);
    ASSERT_TRUE(art20);
    IPtr<IDataTransferItem> kwota = art20->FindItem("25");
    ASSERT_TRUE(kwota);
    ASSERT_EQ(kwota->SetAsCurr(9000 * kZl), S_OK);
    Attach();
    const TKogoDanePIT carrier = kind == rrMalzonkowRazem ? kogo_podatnika : kogo_malzonka;
    const TKogoDanePIT other = kind == rrMalzonkowRazem ? kogo_malzonka : kogo_podatnika;
    EXPECT_EQ(Rodzaj(carrier), jestem_PIT36);
    EXPECT_FALSE(Skala(other));
    EXPECT_FALSE(PIT38(kogo_malzonka)) << "no capital income";
  }
}

// "Ten urząd wykaż na wspólnym rozliczeniu małżonków" answered in a
// separate settlement is reported on the answer, whichever person's it is;
// in the joint settlement it is not.
TEST_F(InputFormsHandler, TheJointOfficeFlagOutsideAJointSettlementIsReported) {
  const std::string message =
      "Wybrano inny rodzaj rozliczenia niż \"Rozliczenie małżonków razem\" i jednocześnie "
      "zaznaczono \"Ten urząd wykaż na wspólnym rozliczeniu małżonków\" - popraw wprowadzone "
      "dane.\n";
  for (TDataTransfer_RodzajRozliczenia kind : {rrMalzonkowOsobno, rrMalzonkowRazem}) {
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " " +
                   std::to_string(static_cast<int>(kogo)));
      Start(kind);
      IPtr<IDaneIdentyfikacyjne> item;
      ASSERT_EQ(
          asystent->GetDaneIdentyfikacyjne()->Add(kogo == kogo_podatnika ? kdtPod : kdtMal, &item),
          S_OK);
      ASSERT_TRUE(item);
      IPtr<IAsyBoolean> urzad = item->Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków();
      Tak(urzad);
      EXPECT_EQ(Komunikaty(urzad.get()), kind == rrMalzonkowOsobno ? message : "");
    }
  }
}

}  // namespace
}  // namespace vaxo::testhost
