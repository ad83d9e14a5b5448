// A form of the return that no wrapper shows (loaded with a saved return,
// or left by a wrapper while the set keeps forms) is what the next getter of
// its kind wraps: the first such form in the return's order, of the
// getter's person and version. One freed meanwhile is never offered.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/engine/form/forms.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_set.h"

namespace calc::test::nieopakowane {
namespace {

using vaxo::IPtr;

struct Zestaw {
  explicit Zestaw(vaxo::TDataTransfer_RodzajRozliczenia kind)
      : impl(NewDataTransferSet(kind)), intf(impl->DataTransferSetIntf()) {}
  int Formularzy() const { return impl->Zestaw()->GetCountWithoutCalcInvok(); }
  TDataTransferSet* impl;
  IPtr<vaxo::IDataTransferSet> intf;
};

TFormularz* Model(vaxo::IDataTransferForm* wrapper) {
  return wrapper != nullptr ? ImplOf<TDataTransferForm>(wrapper)->Formularz() : nullptr;
}

// The getter of PIT-11 in version 23 or 24 for the person and index.
IPtr<vaxo::IDataTransferPIT11> PIT11(Zestaw& set, int version, vaxo::TKogoDanePIT kogo,
                                     std::int32_t index, bool create = true) {
  IPtr<vaxo::IDataTransferPIT11> wrapper;
  const vaxo::HResult result = version == 23 ? set.intf->GetPIT11_23(kogo, index, create, &wrapper)
                                             : set.intf->GetPIT11_24(kogo, index, create, &wrapper);
  EXPECT_EQ(result, vaxo::S_OK);
  return wrapper;
}

TEST(UnwrappedForms, TheFirstFormLeftWithoutWrapperOfThePersonAndVersionIsWrappedAgain) {
  Zestaw set(vaxo::rrMalzonkowRazem);
  set.intf->SetNoRemoveForms(true);
  // The taxpayer's three PIT-11 (version 24), the spouse's one, and the
  // taxpayer's one of version 23.
  std::vector<IPtr<vaxo::IDataTransferPIT11>> podatnika;
  for (std::int32_t i = 0; i < 3; ++i) podatnika.push_back(PIT11(set, 24, vaxo::kogo_podatnika, i));
  IPtr<vaxo::IDataTransferPIT11> malzonka = PIT11(set, 24, vaxo::kogo_malzonka, 0);
  IPtr<vaxo::IDataTransferPIT11> starszy = PIT11(set, 23, vaxo::kogo_podatnika, 0);
  const std::array<TFormularz*, 3> modele = {Model(podatnika[0].get()), Model(podatnika[1].get()),
                                             Model(podatnika[2].get())};
  TFormularz* modelStarszego = Model(starszy.get());
  ASSERT_EQ(set.Formularzy(), 5);

  // The program lets go of the second and third of the taxpayer's and of the
  // older version's; the set keeps their forms.
  podatnika.resize(1);
  starszy = {};
  ASSERT_EQ(set.Formularzy(), 5);

  // The spouse's form and the other version's are not the taxpayer's forms
  // of version 24: his second and third come back, in their order.
  IPtr<vaxo::IDataTransferPIT11> drugi = PIT11(set, 24, vaxo::kogo_podatnika, 1);
  EXPECT_EQ(Model(drugi.get()), modele[1]);
  IPtr<vaxo::IDataTransferPIT11> trzeci = PIT11(set, 24, vaxo::kogo_podatnika, 2);
  EXPECT_EQ(Model(trzeci.get()), modele[2]);
  EXPECT_EQ(set.Formularzy(), 5);
  // With none left, the next one is new.
  IPtr<vaxo::IDataTransferPIT11> czwarty = PIT11(set, 24, vaxo::kogo_podatnika, 3);
  ASSERT_TRUE(czwarty);
  EXPECT_EQ(set.Formularzy(), 6);
  EXPECT_EQ(Model(PIT11(set, 23, vaxo::kogo_podatnika, 0).get()), modelStarszego);
  EXPECT_EQ(set.Formularzy(), 6);
  EXPECT_EQ(Model(malzonka.get())->GetKogoForm(), kdMal);
}

TEST(UnwrappedForms, AFormFreedWhileWithoutWrapperIsNotOffered) {
  Zestaw set(vaxo::rrPodatnika);
  set.intf->SetNoRemoveForms(true);
  IPtr<vaxo::IDataTransferPIT11> pierwszy = PIT11(set, 24, vaxo::kogo_podatnika, 0);
  IPtr<vaxo::IDataTransferPIT11> drugi = PIT11(set, 24, vaxo::kogo_podatnika, 1);
  TFormularz* modelDrugiego = Model(drugi.get());
  // Asked once while the second is held: it is known to the set as wrapped.
  EXPECT_EQ(Model(PIT11(set, 24, vaxo::kogo_podatnika, 1).get()), modelDrugiego);
  drugi = {};
  ASSERT_EQ(set.Formularzy(), 2);
  // The return lets the form go on its own.
  TZestawFormularzy* collection = set.impl->Zestaw();
  for (int i = 0; i < collection->GetCountWithoutCalcInvok(); ++i)
    if (collection->GetItem(i) == modelDrugiego) collection->RemoveItem(i);
  ASSERT_EQ(set.Formularzy(), 1);

  IPtr<vaxo::IDataTransferPIT11> nowy = PIT11(set, 24, vaxo::kogo_podatnika, 1);
  ASSERT_TRUE(nowy);
  ASSERT_NE(Model(nowy.get()), nullptr);
  EXPECT_EQ(set.Formularzy(), 2);
  EXPECT_NE(Model(nowy.get()), Model(pierwszy.get()));
  EXPECT_TRUE(Model(nowy.get())->Is<TPIT11>());
}

TEST(UnwrappedForms, AReturnLoadedAfterAKindChangeIsWrappedNotDoubled) {
  // A return of four PIT-11 saved as a tree.
  std::string tekst;
  {
    Zestaw zrodlo(vaxo::rrPodatnika);
    std::vector<IPtr<vaxo::IDataTransferPIT11>> held;
    for (std::int32_t i = 0; i < 4; ++i) held.push_back(PIT11(zrodlo, 24, vaxo::kogo_podatnika, i));
    tekst = SaveToXmlText(*zrodlo.impl->Zestaw());
  }
  // A set whose first return had forms of its own, held by the program
  // across the change of kind: the new return numbers its nodes afresh.
  Zestaw set(vaxo::rrMalzonkowRazem);
  std::vector<IPtr<vaxo::IDataTransferPIT11>> dawne;
  for (std::int32_t i = 0; i < 4; ++i) dawne.push_back(PIT11(set, 24, vaxo::kogo_podatnika, i));
  ASSERT_EQ(set.intf->SetRodzajRozliczenia(vaxo::rrPodatnika), vaxo::S_OK);
  ASSERT_EQ(set.Formularzy(), 0);

  ASSERT_EQ(set.intf->SetLoadingData(true), vaxo::S_OK);
  LoadFromXmlText(*set.impl->Zestaw(), tekst);
  ASSERT_EQ(set.intf->SetLoadingData(false), vaxo::S_OK);
  ASSERT_EQ(set.Formularzy(), 4);
  std::vector<TFormularz*> wczytane;
  for (int i = 0; i < 4; ++i) wczytane.push_back(set.impl->Zestaw()->GetItem(i));
  for (std::int32_t i = 0; i < 4; ++i) {
    IPtr<vaxo::IDataTransferPIT11> wrapper = PIT11(set, 24, vaxo::kogo_podatnika, i);
    EXPECT_EQ(Model(wrapper.get()), wczytane[static_cast<std::size_t>(i)]) << i;
    dawne.push_back(std::move(wrapper));
  }
  EXPECT_EQ(set.Formularzy(), 4);
}

// The set answers whether a wrapper is listed from its index, without a
// search of the list: the answer follows the list as wrappers come and go.
TEST(UnwrappedForms, TheIndexKnowsTheListedWrappers) {
  Zestaw set(vaxo::rrPodatnika);
  Zestaw inny(vaxo::rrPodatnika);
  std::vector<IPtr<vaxo::IDataTransferPIT11>> held;
  for (std::int32_t i = 0; i < 3; ++i) held.push_back(PIT11(set, 24, vaxo::kogo_podatnika, i));
  IPtr<vaxo::IDataTransferPIT11> obcy = PIT11(inny, 24, vaxo::kogo_podatnika, 0);
  const auto wrapper = [](const IPtr<vaxo::IDataTransferPIT11>& w) {
    return ImplOf<TDataTransferForm>(w.get());
  };
  const std::size_t listed = set.impl->Forms().size();
  ASSERT_GE(listed, 3U);
  for (const IPtr<vaxo::IDataTransferPIT11>& w : held) EXPECT_TRUE(set.impl->IsListed(wrapper(w)));
  for (TDataTransferForm* w : set.impl->Forms()) EXPECT_TRUE(set.impl->IsListed(w));
  // Another set's wrapper is not this set's.
  EXPECT_FALSE(set.impl->IsListed(wrapper(obcy)));
  EXPECT_TRUE(inny.impl->IsListed(wrapper(obcy)));

  // The second is let go of: it leaves the list, the others stay.
  held.erase(held.begin() + 1);
  EXPECT_EQ(set.impl->Forms().size(), listed - 1);
  for (const IPtr<vaxo::IDataTransferPIT11>& w : held) EXPECT_TRUE(set.impl->IsListed(wrapper(w)));
  for (TDataTransferForm* w : set.impl->Forms()) EXPECT_TRUE(set.impl->IsListed(w));
}

}  // namespace
}  // namespace calc::test::nieopakowane
