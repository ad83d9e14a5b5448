// The tree of a return's form variables.
#include "calc/transfer/var_field_tree.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "support/transfer_test_models.h"

namespace calc::test::wrappers {
namespace {

using vaxo::IPtr;

// A named intermediate value of a model.
class TZmiennaTestowa : public TKwota2 {
  VAXO_NODE_CLASS(TZmiennaTestowa, TKwota2)
 public:
  using TKwota2::TKwota2;
  bool ZmiennaFormularza() override { return true; }
};

struct VarFieldTree : ::testing::Test {
  TModeleTransferu modele;
  IPtr<vaxo::IDataTransferSet> set{NewDataTransferSet(vaxo::rrPodatnika)->DataTransferSetIntf()};
  TDataTransferSet& impl = *ImplOf<TDataTransferSet>(set.get());

  IPtr<vaxo::IVarFieldTree> Tree() {
    IPtr<vaxo::IVarFieldTree> tree;
    EXPECT_EQ(set->GetVarFieldTree(&tree), vaxo::S_OK);
    return tree;
  }
  // The root's child of that class; nil when the tree has none.
  static IPtr<vaxo::IVarFieldTreeNode> Child(vaxo::IVarFieldTreeNode* node,
                                             const std::string& className) {
    for (std::int32_t i = 0; i < node->ItemCount(); ++i)
      if (node->GetItem(i)->GetNazwaKlasy() == className) return node->GetItem(i);
    return {};
  }
};

TEST_F(VarFieldTree, AFormWithoutVariablesGivesNoNode) {
  IPtr<vaxo::IDataTransferPIT38> pit;
  ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, true, &pit), vaxo::S_OK);
  IPtr<vaxo::IVarFieldTree> tree = Tree();
  EXPECT_EQ(tree->GetNazwaKlasy(), "TZestawFormularzy");
  EXPECT_FALSE(Child(tree.get(), "TPIT38"));
  // The persons' flags kept with their data are variables.
  EXPECT_TRUE(Child(tree.get(), "TPodatnicy"));
  EXPECT_FALSE(tree->GetItem(tree->ItemCount()));

  // The export makes an empty tree for no set.
  vaxo::IVarFieldTree* raw = nullptr;
  ASSERT_EQ(::CreateVarFieldsTree(&raw, nullptr), kVaxoOk);
  IPtr<vaxo::IVarFieldTree> empty = IPtr<vaxo::IVarFieldTree>::Adopt(raw);
  EXPECT_EQ(empty->ItemCount(), 0);
  EXPECT_EQ(empty->GetNazwaKlasy(), "nil");
}

TEST_F(VarFieldTree, AVariableDeepInAFormGivesTheChainToItAndNothingElse) {
  IPtr<vaxo::IDataTransferPIT38> pit;
  ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, true, &pit), vaxo::S_OK);
  TFormularz* form = impl.Zestaw()->GetItem(0);
  TFormNode* section = MakeNode<TFormNode>(form, "Sekcja");
  TFormNode* inner = MakeNode<TFormNode>(section, "Podsekcja");
  auto* variable = MakeNode<TZmiennaTestowa>(inner, "Zmienna");
  MakeNode<TKwota2>(inner, "Zwykłe pole");

  IPtr<vaxo::IVarFieldTree> tree = Tree();
  IPtr<vaxo::IVarFieldTreeNode> formNode = Child(tree.get(), "TPIT38");
  ASSERT_TRUE(formNode);
  ASSERT_EQ(formNode->ItemCount(), 1);
  IPtr<vaxo::IVarFieldTreeNode> sectionNode = formNode->GetItem(0);
  std::string caption;
  ASSERT_EQ(sectionNode->GetNazwaObiektu(&caption), vaxo::S_OK);
  EXPECT_EQ(caption, "Sekcja");
  ASSERT_EQ(sectionNode->ItemCount(), 1);
  IPtr<vaxo::IVarFieldTreeNode> innerNode = sectionNode->GetItem(0);
  ASSERT_EQ(innerNode->ItemCount(), 1);
  IPtr<vaxo::IVarFieldTreeNode> field = innerNode->GetItem(0);
  EXPECT_TRUE(field->GetIsField());
  EXPECT_TRUE(field->GetIsVarField());
  EXPECT_FALSE(sectionNode->GetIsField());
  EXPECT_EQ(field->GetFID(), variable->ID());

  // A value set through the tree goes through the field's own parsing.
  ASSERT_EQ(field->SetValue(vaxo::TVarFieldCurrency{123400}), vaxo::S_OK);
  EXPECT_EQ(variable->Value(), 123400);
  vaxo::TVarFieldValue value;
  ASSERT_EQ(field->GetValue(&value), vaxo::S_OK);
  EXPECT_EQ(value, vaxo::TVarFieldValue(vaxo::TVarFieldCurrency{123400}));
  ASSERT_EQ(field->SetLocked(true), vaxo::S_OK);
  EXPECT_TRUE(variable->CalcLockByUser());
  EXPECT_TRUE(field->GetLocked());

  // A section has no value and takes none.
  ASSERT_EQ(sectionNode->GetValue(&value), vaxo::S_OK);
  EXPECT_EQ(value, vaxo::TVarFieldValue());
  ASSERT_EQ(sectionNode->SetValue(std::string("5")), vaxo::S_OK);

  // Messages of the node, as the check phase wrote them.
  variable->GlobalSettings().SetCalculation(false);
  variable->AddErr(errMid, TUserMsg{"Sprawdź " + variable->NumerPola() + ".", {}});
  variable->GlobalSettings().SetCalculation(true);
  IPtr<vaxo::IVarFieldMessages> messages = field->GetUsrMessages();
  ASSERT_EQ(messages->Count(), 1);
  std::string text;
  ASSERT_EQ(messages->GetItem(0, &text), vaxo::S_OK);
  EXPECT_EQ(text, "Sprawdź " + variable->NumerPola() + ".");
  EXPECT_EQ(messages->GetItem(1, &text), vaxo::E_FAIL);

  // Once the form has left the return the nodes show nothing.
  pit.reset();
  EXPECT_EQ(field->GetNazwaKlasy(), "nil");
  EXPECT_FALSE(field->GetIsField());
  EXPECT_EQ(messages->Count(), 0);
  ASSERT_EQ(field->SetValue(vaxo::TVarFieldCurrency{1}), vaxo::S_OK);
}

}  // namespace
}  // namespace calc::test::wrappers
