// The state checks that read the return's forms: contribution and income
// amounts by form of taxation.
#include <gtest/gtest.h>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "calc/assistant/state/form_info.h"
#include "calc/assistant/state/forms_state_check.h"
#include "calc/assistant/state/return_access.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/form_field.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/transfer/sets/data_transfer_set.h"

namespace calc::assistant {
namespace {

// A PIT-28 amount found by its class, set to whole złoty.
void AsyStateKwota(THolder* holder, const char* class_name, std::int64_t zlote) {
  auto* pole = dynamic_cast<TPFKwotowe*>(FormNodeOfClass(holder->Form(), class_name));
  ASSERT_NE(pole, nullptr) << class_name;
  pole->SetValue(zlote * 10000);
}

TEST(AsyStateChecks, ThePIT28sContributionsAndIncomeRowsCountAsTheTableSays) {
  TAsystent* root = NewAsystent();
  vaxo::IPtr<vaxo::IAsystent> asystent = IntfOf<vaxo::IAsystent>(root);
  vaxo::IPtr<vaxo::IDataTransferSet> set(
      NewDataTransferSet(vaxo::rrPodatnika)->DataTransferSetIntf());
  root->SetZestaw(set.get());
  const TFormsStateCheck check(root->Holder());
  EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foRyczalt)) << "no PIT-28";

  THolder* pit28 = root->Holder()->FHolder(THPIT28, kdPod, true, 0, vaxo::rp_Default);
  ASSERT_NE(pit28, nullptr);
  EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foRyczalt));
  AsyStateKwota(pit28, "TPIT28_WtymSkladki", 1200);
  EXPECT_TRUE(check.IstniejaKwotySkladekSpolecznych(kdPod, foRyczalt));
  EXPECT_FALSE(check.IstniejaKwotySkladekZdrowotnych(kdPod, foRyczalt));
  EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdMal, foRyczalt)) << "the spouse's own";
  EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foSkala));
  EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foLiniowka));

  // Rental revenue at 12,5 % is no income amount here; at 8,5 % it is.
  AsyStateKwota(pit28, "TPIT28_PrzychNajem125", 20000);
  EXPECT_FALSE(check.IstniejaKwotyWZrodlachPrzychodu(kdPod, foRyczalt));
  AsyStateKwota(pit28, "TPIT28_PrzychNajem85", 10000);
  EXPECT_TRUE(check.IstniejaKwotyWZrodlachPrzychodu(kdPod, foRyczalt));
  root->ReleseZestaw();
}

// A field of that class below root, typed in as the user would.
void AsyStateTekst(TFormNode* root, const char* class_name, const std::string& text) {
  auto* pole = dynamic_cast<TPoleFormularza*>(FormNodeOfClass(root, class_name));
  ASSERT_NE(pole, nullptr) << class_name;
  pole->SetAsText(text);
}

// An assistant over a new return of that settlement kind; the host's
// reference keeps it alive.
struct TAsyStateReturn {
  explicit TAsyStateReturn(vaxo::TDataTransfer_RodzajRozliczenia kind)
      : root(NewAsystent()),
        asystent(IntfOf<vaxo::IAsystent>(root)),
        set(NewDataTransferSet(kind)->DataTransferSetIntf()) {
    root->SetZestaw(set.get());
  }
  ~TAsyStateReturn() { root->ReleseZestaw(); }
  TPITSkala* Skala(TKogoDane kogo) {
    THolder* holder = root->Holder()->FHolder(THPITSkala, kogo, true, 0, vaxo::rp_PIT37);
    return holder != nullptr ? dynamic_cast<TPITSkala*>(holder->Form()) : nullptr;
  }

  TAsystent* root;
  vaxo::IPtr<vaxo::IAsystent> asystent;
  vaxo::IPtr<vaxo::IDataTransferSet> set;
};

// The spouse's scale contributions (2 400 zł social, 900 zł health) are
// read from her column of the joint return, the taxpayer's, and from her
// own return when the spouses settle separately.
TEST(AsyStateChecks, TheSpousesScaleContributionsAreReadWhereHerIncomeIsCarried) {
  {
    TAsyStateReturn joint(vaxo::rrMalzonkowRazem);
    const TFormsStateCheck check(joint.root->Holder());
    TPITSkala* pit = joint.Skala(kdPod);
    ASSERT_NE(pit, nullptr);
    AsyStateTekst(pit->OdliczeniaOdDochoduStratMalzonkow->KolumnaOsoby(kdMal),
                  "TPIT36PIT37_ppSkladkaZUS", "2400");
    EXPECT_TRUE(check.IstniejaKwotySkladekSpolecznych(kdMal, foSkala));
    EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foSkala)) << "her column only";
    EXPECT_FALSE(check.IstniejaKwotySkladekZdrowotnych(kdMal, foSkala));
    AsyStateTekst(pit->OdliczeniaOdPodatkuMalzonkow->KolumnaOsoby(kdMal),
                  "TPIT36PIT37_ppSkladkaZdrowotna", "900");
    EXPECT_TRUE(check.IstniejaKwotySkladekZdrowotnych(kdMal, foSkala));
    EXPECT_FALSE(check.IstniejaKwotySkladekZdrowotnych(kdPod, foSkala));
  }
  {
    TAsyStateReturn separate(vaxo::rrMalzonkowOsobno);
    const TFormsStateCheck check(separate.root->Holder());
    TPITSkala* jej = separate.Skala(kdMal);
    ASSERT_NE(jej, nullptr);
    AsyStateTekst(jej->OdliczeniaOdDochoduStratMalzonkow->KolumnaOsoby(kdMal),
                  "TPIT36PIT37_ppSkladkaZUS", "2400");
    EXPECT_TRUE(check.IstniejaKwotySkladekSpolecznych(kdMal, foSkala));
    EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foSkala)) << "he has no return";
  }
}

// The questions about the scale returns and their PIT/O: none without a
// return; a PIT/O under the return counts as a PIT/O, and one that names a
// child (Zofia) carries child-relief information.
TEST(AsyStateChecks, TheFormInfoFindsThePITOUnderAScaleReturnAndTheChildItNames) {
  TAsyStateReturn r(vaxo::rrPodatnika);
  TFormInfo* fi = r.root->FI();
  ASSERT_NE(fi, nullptr);
  EXPECT_FALSE(fi->IstniejeConajmniejJedenPITO());
  EXPECT_FALSE(fi->IstniejeInformacjaDotyczacaUlgiNaDzieciNaPITOPodlaczonymDoPITSkala());
  EXPECT_FALSE(fi->IstniejaDaneNaPITSkalaWykazywaneWKontekscieUlgiNaDzieci());

  THolder* skala = r.root->Holder()->FHolder(THPITSkala, kdPod, true, 0, vaxo::rp_PIT37);
  ASSERT_NE(skala, nullptr);
  EXPECT_FALSE(fi->IstniejeConajmniejJedenPITO());
  THolder* pito = skala->FHolder(THPITO, kdPod, true, 0, vaxo::rp_Default);
  ASSERT_NE(pito, nullptr);
  EXPECT_TRUE(fi->IstniejeConajmniejJedenPITO());
  // The first child block's first name.
  AsyStateTekst(pito->Form(), "TPITO_ImieDziecka", "Zofia");
  EXPECT_TRUE(fi->IstniejeInformacjaDotyczacaUlgiNaDzieciNaPITOPodlaczonymDoPITSkala());
}

}  // namespace
}  // namespace calc::assistant
