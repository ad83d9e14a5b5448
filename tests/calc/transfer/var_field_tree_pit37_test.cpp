// The form-variable tree of a PIT-37 made and calculated through the library
// file: the named intermediate values of the return with their values, and
// nothing that does not lead to one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/module_loader.h"
#include "shared/var_field_tree.h"
#include "support/test_paths.h"

namespace calc::test::var_field_tree_pit37 {
namespace {

using vaxo::IPtr;

constexpr vaxo::Currency ZlDrzewa(std::int64_t zlote) { return zlote * 10000; }

// The first node of that class below ANode, depth first; nil when none.
IPtr<vaxo::IVarFieldTreeNode> WezelKlasy(vaxo::IVarFieldTreeNode* ANode,
                                         const std::string& AKlasa) {
  for (std::int32_t i = 0; i < ANode->ItemCount(); ++i) {
    IPtr<vaxo::IVarFieldTreeNode> child = ANode->GetItem(i);
    if (child->GetNazwaKlasy() == AKlasa) return child;
    if (IPtr<vaxo::IVarFieldTreeNode> found = WezelKlasy(child.get(), AKlasa)) return found;
  }
  return {};
}

// Every node of the branch is a form variable or leads to one; counts the
// variables.
int ZmienneGalezi(vaxo::IVarFieldTreeNode* ANode, std::vector<std::string>& ABledne) {
  int zmienne = ANode->GetIsVarField() ? 1 : 0;
  if (!ANode->GetIsVarField() && ANode->ItemCount() == 0) ABledne.push_back(ANode->GetNazwaKlasy());
  for (std::int32_t i = 0; i < ANode->ItemCount(); ++i)
    zmienne += ZmienneGalezi(ANode->GetItem(i).get(), ABledne);
  return zmienne;
}

vaxo::TVarFieldValue WartoscWezla(vaxo::IVarFieldTreeNode* ANode) {
  vaxo::TVarFieldValue value;
  EXPECT_EQ(ANode->GetValue(&value), vaxo::S_OK);
  return value;
}

TEST(VarFieldTreeOfPIT37, ListsTheVariablesOfTheReturn) {
  const vaxo::Module library(vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so");
  ASSERT_TRUE(library.Loaded()) << library.LastError();
  CreateDataTransferSetFunc create = nullptr;
  CreateVarFieldsTreeFunc createTree = nullptr;
  ASSERT_TRUE(library.Bind("CreateDataTransferSet", create));
  ASSERT_TRUE(library.Bind("CreateVarFieldsTree", createTree));

  vaxo::IDataTransferSet* rawSet = nullptr;
  RaiseIfFailed(library, create(&rawSet, vaxo::rrPodatnika));
  IPtr<vaxo::IDataTransferSet> set = IPtr<vaxo::IDataTransferSet>::Adopt(rawSet);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
      << LastLibraryError(library);

  // One employment, no commuting (the return's first choice): revenue
  // 50 000,00 zł and costs of 2 000,00 zł declared.
  const std::string kosztyKraj =
      "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw."
      "PIT36PIT37_ppKosztySPKwKraj.Kwota";
  ASSERT_EQ(pit->FindItem(std::uint16_t{35})->SetAsCurr(ZlDrzewa(50000)), vaxo::S_OK);
  IPtr<vaxo::IDataTransferItem> koszty = pit->FindItemByAnalytic(kosztyKraj);
  ASSERT_TRUE(koszty);
  ASSERT_EQ(koszty->SetAsCurr(ZlDrzewa(2000)), vaxo::S_OK);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << LastLibraryError(library);

  vaxo::IVarFieldTree* rawTree = nullptr;
  RaiseIfFailed(library, createTree(&rawTree, set.get()));
  IPtr<vaxo::IVarFieldTree> tree = IPtr<vaxo::IVarFieldTree>::Adopt(rawTree);
  EXPECT_EQ(tree->GetNazwaKlasy(), "TZestawFormularzy");

  IPtr<vaxo::IVarFieldTreeNode> zeznanie = WezelKlasy(tree.get(), "TPITSkala");
  ASSERT_TRUE(zeznanie);
  EXPECT_FALSE(zeznanie->GetIsField());
  std::vector<std::string> bezZmiennych;
  EXPECT_GT(ZmienneGalezi(zeznanie.get(), bezZmiennych), 10);
  EXPECT_TRUE(bezZmiennych.empty()) << bezZmiennych.front();

  // Employment revenue: the domestic 50 000,00 + no foreign revenue.
  IPtr<vaxo::IVarFieldTreeNode> przychod = WezelKlasy(zeznanie.get(), "TPIT36PIT37_PrzychSP");
  ASSERT_TRUE(przychod);
  EXPECT_TRUE(przychod->GetIsVarField());
  EXPECT_EQ(WartoscWezla(przychod.get()),
            vaxo::TVarFieldValue(vaxo::TVarFieldCurrency{ZlDrzewa(50000)}));
  // The declared costs capped at the yearly limit of one employment without
  // commuting (art. 22 ust. 2 pkt 1): min(2 000,00; 1 335,00) = 1 335,00.
  IPtr<vaxo::IVarFieldTreeNode> poLimicie =
      WezelKlasy(zeznanie.get(), "TPIT36PIT37_ppKosztySPKwPoLimicie");
  ASSERT_TRUE(poLimicie);
  EXPECT_EQ(WartoscWezla(poLimicie.get()),
            vaxo::TVarFieldValue(vaxo::TVarFieldCurrency{ZlDrzewa(1335)}));

  // Positions printed on the form that are no variables are not listed.
  EXPECT_FALSE(WezelKlasy(zeznanie.get(), "TPIT36PIT37_ppPrzychSPKraj"));
  EXPECT_FALSE(WezelKlasy(zeznanie.get(), "TPIT36PIT37_ppKosztySPKwKraj"));
}

}  // namespace
}  // namespace calc::test::var_field_tree_pit37
