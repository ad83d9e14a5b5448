/*
 * Exercises the tree behaviour of form nodes: creation and identifiers, states and locks that
 * spread over a branch, lookups up and down the tree, freeing, links between nodes and casts to
 * side interfaces. A test builds its own small tree through TestTree and MakeNode, drives it
 * through the nodes and the tree's shared settings object gs(), and reads the result back from
 * either. New nodes start out due for calculation and listed in gs().UpdatedObjectSet(), so a test
 * that looks for later changes has to run PerformCalculations first. Several tests end with one
 * more calculation, or rely on a sanitizer build, to show that freed nodes are no longer reached.
 */
#include "calc/engine/tree/form_node.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "calc/engine/tree/cross_cast.h"
#include "shared/exception.h"
#include "support/engine_test_nodes.h"

namespace calc::test {
namespace {

// A section that builds two levels of children below itself.
class TNestedSection : public TFormNode {
  VAXO_NODE_CLASS(TNestedSection, TFormNode)
 public:
  TNestedSection(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true,
                 int ADepth = 2)
      : TFormNode(AParent, ACaption, AEnabled), depth_(ADepth) {}
  // Each level passes on a depth one smaller, and depth 0 ends the recursion. With the default of
  // 2 the tree has 1 + 2 + 4 = 7 nodes. Captions extend the parent's with the child's index, so
  // "root" has "root.0" and "root.1".
  void InitializeChilds() override {
    if (depth_ == 0) return;
    for (int i = 0; i < 2; ++i)
      MakeNode<TNestedSection>(this, Caption() + "." + std::to_string(i), true, depth_ - 1);
  }

 private:
  // Levels still to be built below this node; 0 makes it a leaf.
  int depth_;
};

// Lists the branch with a node ahead of its children and the children in list order, the starting
// node included. The tests use it both to reach a whole branch and to compare positions with
// identifiers.
std::vector<TFormNode*> PreOrder(TFormNode* node) {
  std::vector<TFormNode*> out{node};
  for (TFormNode* child : node->Childs()) {
    auto below = PreOrder(child);
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

TEST(FormNodeTest, IdentifiersFollowCreationOrderDepthFirst) {
  TestTree<TNestedSection> tree;
  const auto nodes = PreOrder(tree.root.get());
  ASSERT_EQ(nodes.size(), 7u);
  // Children are made inside their parent's InitializeChilds, depth first.
  for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i]->ID(), int(i) + 1);
  // The order is root, root.0, root.0.0, root.0.1, root.1, root.1.0, root.1.1, so index 2 is the
  // first leaf.
  EXPECT_EQ(nodes[2]->Caption(), "root.0.0");
  // The parent, root.0.1, sits in the middle of the tree, yet the new node's identifier is above
  // all the others: identifiers follow the time of creation, not the position, and existing ones
  // are not renumbered.
  TFormNode* later = MakeNode<TTestSection>(nodes[3], "later");
  for (TFormNode* node : nodes) EXPECT_GT(later->ID(), node->ID());
  EXPECT_EQ(tree.gs().LastId(), later->ID());
}

TEST(FormNodeTest, NewNodeIsEnabledDueAndEmptyWithItsOwnGuid) {
  TestTree<> tree;
  // One node is asked for with the enabled argument off and the other takes the default; the loop
  // below holds both to the same expectations.
  TFormNode* a = MakeNode<TTestSection>(tree.root.get(), "a", /*AEnabled=*/false);
  TFormNode* b = MakeNode<TTestSection>(tree.root.get(), "b");
  for (TFormNode* node : {a, b}) {
    // Masking first means that every bit of kNewNodeStates must be set, while further bits a node
    // may carry do not fail the test.
    EXPECT_EQ(node->States() & kNewNodeStates, kNewNodeStates);
    // The construction invalidates the branch, so its errors are due too.
    EXPECT_TRUE(node->ToCheckErrors());
    EXPECT_FALSE(node->ObjGuid().IsNull());
    EXPECT_TRUE(node->Synchronized());
    EXPECT_TRUE(tree.gs().UpdatedObjectSet().Contains(node));
  }
  EXPECT_NE(a->ObjGuid(), b->ObjGuid());
  // Asked again, a node answers the same.
  const vaxo::GUID first = a->ObjGuid();
  EXPECT_EQ(a->ObjGuid(), first);
  EXPECT_EQ(a->RefCount(), 1);  // its own reference
}

TEST(FormNodeTest, CallerReferencesNeverFreeANode) {
  TestTree<> tree;
  TFormNode* node = MakeNode<TTestSection>(tree.root.get(), "n");
  {
    // Each smart pointer adds a reference to the node's own one: 1 + held + queried = 3. Leaving
    // the block releases two, and the count of 1 that remains belongs to the node, which the tree
    // goes on owning.
    vaxo::IPtr<vaxo::IInterface> held(node);
    vaxo::IPtr<vaxo::IInterface> queried = held.As<vaxo::IInterface>();
    EXPECT_EQ(node->RefCount(), 3);
  }
  EXPECT_EQ(node->RefCount(), 1);
  EXPECT_EQ(node->Caption(), "n");  // still alive; ASan would object otherwise
  EXPECT_EQ(tree.root->ChildCount(), 1);
}

TEST(FormNodeTest, EmptyOfADisabledNodeIsTrueWhateverItsEmptyBit) {
  struct Case {
    bool enabled;
    bool filled;
    bool empty;
  };
  // In the order enabled, filled, expected Empty(). The last row is the telling one: a disabled
  // field that holds a value still reports itself empty.
  const Case cases[] = {
      {true, false, true}, {true, true, false}, {false, false, true}, {false, true, true}};
  for (const Case& c : cases) {
    TestTree<> tree;
    auto* field = MakeNode<TTestKwota>(tree.root.get(), "f");
    tree.gs().PerformCalculations();
    if (c.filled) field->SetValue(Zlote(5));
    field->SetEnabled(c.enabled);
    EXPECT_EQ(field->Empty(), c.empty) << c.enabled << c.filled;
    // This query ignores the enabled state and tells only whether a value was stored, so for the
    // disabled, filled field it is false while Empty() is true.
    EXPECT_EQ(field->GetIsEmptyWithoutCalculation(), !c.filled);
    // A disabled amount reads as its null value.
    EXPECT_EQ(field->Value(), c.enabled && c.filled ? Zlote(5) : 0);
  }
}

TEST(FormNodeTest, EnabledAndRequiredReachTheWholeBranch) {
  TestTree<TNestedSection> tree;
  TFormNode* branch = tree.root->GetChilds(0);
  branch->SetEnabled(false);
  for (TFormNode* node : PreOrder(branch)) EXPECT_FALSE(node->Enabled());
  for (TFormNode* node : PreOrder(tree.root->GetChilds(1))) EXPECT_TRUE(node->Enabled());
  // Disabling marks nothing as changed.
  tree.gs().PerformCalculations();
  // The calculation just before has emptied the updated set, which construction had filled;
  // without it the check below could not tell an old entry from one added by SetEnabled.
  branch->SetEnabled(true);
  EXPECT_TRUE(tree.gs().UpdatedObjectSet().Empty());

  branch->SetRequired(true);
  for (TFormNode* node : PreOrder(branch)) EXPECT_TRUE(node->Required());
  // The flag spreads downwards only, so the parent of the branch keeps its own.
  EXPECT_FALSE(tree.root->Required());
}

TEST(FormNodeTest, StateWritersAreIgnoredDuringTheCheckPhase) {
  TestTree<> tree;
  TFormNode* node = MakeNode<TTestSection>(tree.root.get(), "n");
  tree.gs().PerformCalculations();
  // Pretend a node is being checked.
  tree.gs().SetCalculation(false);
  // The check phase is imitated by two things together: calculation switched off and a node
  // registered as the one being worked on. Both are undone before the states are read, and the
  // registration has to be paired with UnregisterCalculating.
  tree.gs().RegisterCalculating(tree.root.get());
  node->SetEnabled(false);
  node->SetRequired(true);
  node->SetCalcLockByUser(true);
  tree.gs().UnregisterCalculating();
  tree.gs().SetCalculation(true);
  EXPECT_TRUE(node->Enabled());
  EXPECT_FALSE(node->Required());
  EXPECT_FALSE(node->CalcLockByUser());
}

TEST(FormNodeTest, GetContextClassNeverAnswersTheNodeItself) {
  TestTree<TTestSubSection> tree;
  auto* plain = MakeNode<TTestSection>(tree.root.get(), "plain");
  auto* sub = MakeNode<TTestSubSection>(plain, "sub");
  auto* leaf = MakeNode<TTestKwota>(sub, "leaf");

  // The node asked is itself a TTestSubSection, so an answer of sub would mean the search began at
  // the node and not at its parent.
  EXPECT_EQ(sub->GetContextClass<TTestSubSection>(), tree.root.get());
  EXPECT_EQ(leaf->GetContextClass<TTestSubSection>(), sub);
  // A descendant class counts as the asked one.
  EXPECT_EQ(leaf->GetContextClass<TTestSection>(), sub);
  EXPECT_EQ(sub->GetContextClass<TTestSection>(), plain);
  EXPECT_EQ(tree.root->GetContextClass<TTestSubSection>(), nullptr);
  EXPECT_EQ(leaf->GetContextClass<TTestForm>(), nullptr);
  // The same search with the class given at run time. Since every node is a TFormNode, the nearest
  // ancestor is the answer.
  EXPECT_EQ(leaf->GetContextClass(TFormNode::StaticClass()), sub);
}

TEST(FormNodeTest, NavigationFindsFormsAndTheMainForm) {
  // The shape is set > form "PIT" > section > annex > field, with outside directly below the set
  // and so under no form. Each lookup below starts from a node with a different mix of forms above
  // it.
  TestTree<TTestSet> tree;
  auto* form = MakeNode<TTestForm>(tree.root.get(), "PIT");
  auto* section = MakeNode<TTestSection>(form, "section");
  auto* annex = MakeNode<TTestAnnex>(section, "annex");
  auto* field = MakeNode<TTestKwota>(annex, "field");
  auto* outside = MakeNode<TTestKwota>(tree.root.get(), "outside");

  EXPECT_EQ(field->GetContextForm(), annex);
  EXPECT_EQ(field->GetContextMainForm(), form);
  EXPECT_EQ(annex->GetContextMainForm(), form);
  EXPECT_EQ(annex->GetContextForm(), form);
  EXPECT_EQ(form->GetContextForm(), nullptr);
  EXPECT_EQ(field->GetContextKind(TNodeKind::nkZestawFormularzy), tree.root.get());
  // Caught by hand because the message itself is compared; ADD_FAILURE covers the case where the
  // call returns normally.
  try {
    outside->GetContextMainForm();
    ADD_FAILURE() << "no exception";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(),
              "Nie odnaleziono głównego formularza, prawdopodobnie nie określono FNodeKind dla "
              "formularza");
  }
  // A form is not its own main form: the search looks above it, finds only the set and throws.
  EXPECT_THROW(form->GetContextMainForm(), vaxo::Exception);

  EXPECT_EQ(field->Root(), tree.root.get());
  EXPECT_TRUE(field->IsInContextOf(form));
  EXPECT_FALSE(field->IsInContextOf(field));
  // The second argument chooses the reach: false accepts direct children only, true accepts any
  // depth. The field is two levels below the section, so it passes only with true.
  EXPECT_TRUE(section->IsMyChild(annex, false));
  EXPECT_FALSE(section->IsMyChild(field, false));
  EXPECT_TRUE(section->IsMyChild(field, true));
  EXPECT_FALSE(section->IsMyChild(outside, true));
  // Unlike IsInContextOf, this query counts the node as containing itself.
  EXPECT_TRUE(section->ZawieraObiekt(section));
  EXPECT_TRUE(section->ZawieraObiekt(field));
  EXPECT_FALSE(section->ZawieraObiekt(form));
  EXPECT_EQ(field->ClassPath(), "TTestSet.TTestForm.TTestSection.TTestAnnex.TTestKwota");
  EXPECT_EQ(tree.root->GetDescription(nullptr, annex->ID()), "annex");
  // The class matches, but outside is not in the section's branch, and a search that finds nothing
  // gives an empty string. In the line above, a null class puts no limit on the class.
  EXPECT_EQ(section->GetDescription(&TTestKwota::StaticClass(), outside->ID()), "");

  EXPECT_FALSE(field->KomunikatyDanychIdentyfikacyjnychAktywne());
  tree.root->identification_messages = true;
  EXPECT_TRUE(field->KomunikatyDanychIdentyfikacyjnychAktywne());
}

TEST(FormNodeTest, InitializingIsTheFormsOwnBitOrTheSets) {
  TestTree<TTestSet> tree;
  auto* form = MakeNode<TTestForm>(tree.root.get(), "form");
  auto* annex = MakeNode<TTestAnnex>(form, "annex");
  auto* in_annex = MakeNode<TTestKwota>(annex, "a");
  auto* in_form = MakeNode<TTestKwota>(form, "f");
  auto* in_set = MakeNode<TTestKwota>(tree.root.get(), "s");

  // Only the form's bit is set here. The field directly in the form sees it, while the annex stops
  // it for itself and for what lies below, and the field beside the form is not reached.
  form->SetInitializing(true);
  EXPECT_TRUE(in_form->Initializing());
  EXPECT_FALSE(annex->Initializing());  // an annex answers its own bit
  EXPECT_FALSE(in_annex->Initializing());
  EXPECT_FALSE(in_set->Initializing());
  // The set's bit reaches everything below, even through the annex whose own bit is still off.
  tree.root->SetInitializing(true);
  EXPECT_TRUE(in_annex->Initializing());
  EXPECT_TRUE(in_set->Initializing());
}

TEST(FormNodeTest, ClassReferencesCreateNodesAndAnswerIsA) {
  TestTree<> tree;
  TFormNode* made = TTestKwota::StaticClass().CreateObj(tree.root.get(), "made", true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->ClassName(), "TTestKwota");
  EXPECT_EQ(made->Parent(), tree.root.get());
  EXPECT_EQ(made->Caption(), "made");
  EXPECT_TRUE(made->Is<TPoleFormularza>());
  EXPECT_TRUE(made->Is<TFormNode>());
  EXPECT_FALSE(made->Is<TTestSection>());
  EXPECT_TRUE(made->ToCalculate());
  // An abstract class has no constructor to call.
  EXPECT_THROW(TPoleFormularza::StaticClass().CreateObj(tree.root.get(), "x", true),
               vaxo::Exception);
  // Only the first creation added a child; the failed one on the abstract class left the root's
  // list as it was.
  EXPECT_EQ(tree.root->ChildCount(), 1);
}

TEST(FormNodeTest, LocksAndTheirDeepQueries) {
  TestTree<TNestedSection> tree;
  TFormNode* leaf = tree.root->GetChilds(1)->GetChilds(0);
  EXPECT_FALSE(tree.root->DeepUserLock());
  // A plain calculation lock is kept apart from the user's lock, so neither the leaf's user query
  // nor the deep one from the root reacts to it.
  leaf->SetCalcLock(true);
  EXPECT_TRUE(leaf->CalcLock());
  EXPECT_FALSE(leaf->CalcLockByUser());
  EXPECT_FALSE(tree.root->DeepUserLock());
  leaf->SetCalcLockByUser(true);
  EXPECT_TRUE(tree.root->DeepUserLock());
  // The deep queries look down from the node asked, so the sibling branch without the locked leaf
  // answers false.
  EXPECT_FALSE(tree.root->GetChilds(0)->DeepUserLock());
  leaf->SetShortLock(true);
  EXPECT_TRUE(tree.root->DeepShortLock());
  EXPECT_FALSE(tree.root->GetChilds(0)->DeepShortLock());
}

TEST(FormNodeTest, FreeChildsAndFreeingOneNodeKeepTheTreeConsistent) {
  TestTree<TNestedSection> tree;
  TFormNode* first = tree.root->GetChilds(0);
  TFormNode* second = tree.root->GetChilds(1);
  second->FreeChilds();
  EXPECT_EQ(second->ChildCount(), 0);
  EXPECT_EQ(second->GetChilds(0), nullptr);
  // A node freed on its own leaves its parent's list; only a child of the
  // node is freed by it.
  EXPECT_FALSE(second->FreeChild(first));
  EXPECT_FALSE(tree.root->FreeChild(nullptr));
  EXPECT_TRUE(tree.root->FreeChild(first));
  ASSERT_EQ(tree.root->ChildCount(), 1);
  EXPECT_EQ(tree.root->GetChilds(0), second);
  // Seven nodes were listed at first. Freeing the children of second removes 2 and freeing first
  // with its own children removes 3, which leaves 2. A freed node that stayed in the set would be
  // a dangling pointer for the calculation that follows.
  EXPECT_EQ(tree.gs().UpdatedObjectSet().Count(), 2u);  // root and second
  tree.gs().PerformCalculations();
}

// A section whose constructor fails once its base has attached it to the
// parent, after it made a child of its own.
class TFailingSection : public TFormNode {
  VAXO_NODE_CLASS(TFailingSection, TFormNode)
 public:
  // When this body throws, C++ runs the destructor of the TFormNode base but not one of
  // TFailingSection. Detaching from the parent and freeing the child made here therefore has to
  // happen without any help from the derived class.
  TFailingSection(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true)
      : TFormNode(AParent, ACaption, AEnabled) {
    MakeNode<TTestSection>(this, "made before the failure");
    throw vaxo::Exception("construction failed");
  }
};

TEST(FormNodeTest, AConstructorThatThrowsLeavesNoChildBehind) {
  TestTree<> tree;
  TFormNode* before = MakeNode<TTestSection>(tree.root.get(), "before");
  EXPECT_THROW(MakeNode<TFailingSection>(tree.root.get(), "failing"), vaxo::Exception);
  // The parent lists only what was built whole; freeing the tree afterwards
  // touches no released memory and leaks nothing (the sanitizers check).
  ASSERT_EQ(tree.root->ChildCount(), 1);
  EXPECT_EQ(tree.root->GetChilds(0), before);
  MakeNode<TTestSection>(tree.root.get(), "after");
  EXPECT_EQ(tree.root->ChildCount(), 2);
  tree.gs().PerformCalculations();
}

TEST(FormNodeTest, ARootWhoseConstructorThrowsLeavesNothing) {
  // The same failure with no parent to detach from; the child made before the throw still has to
  // be released.
  EXPECT_THROW(MakeNode<TFailingSection>(nullptr, "root"), vaxo::Exception);
}

// Every node of the tree whose eight lists mention `gone`.
std::vector<TFormNode*> NodesLinkedTo(TFormNode* root, const TFormNode* gone) {
  // A node appears once for each list that mentions gone, so the result serves to tell empty from
  // not empty, not to count nodes. The pointer is only compared here and never dereferenced, which
  // lets callers pass the address of a node already freed.
  std::vector<TFormNode*> found;
  for (TFormNode* node : PreOrder(root))
    for (int k = 0; k < kLinkKindCount; ++k)
      if (node->Links(static_cast<TLinkKind>(k)).Contains(gone)) found.push_back(node);
  return found;
}

TEST(FormNodeTest, DestroyingANodeRemovesEveryLinkToIt) {
  TestTree<> tree;
  auto* inputs = MakeNode<TTestSection>(tree.root.get(), "inputs");
  auto* a = MakeNode<TTestKwota>(inputs, "a");
  auto* b = MakeNode<TTestKwota>(inputs, "b");
  auto* total = MakeNode<TTestKwota>(tree.root.get(), "total");
  auto* target = MakeNode<TTestKwota>(tree.root.get(), "target");
  auto* noted = MakeNode<TTestKwota>(tree.root.get(), "noted");
  // a is read, written, read in the check and given messages: all eight kinds.
  total->formula = [&](TTestKwota& self) {
    // Reading a and b and writing target inside the formula is what creates the links; nothing
    // declares them separately.
    self.SetValue(a->Value() + b->Value());
    target->SetValue(self.StoredValue());
  };
  a->formula = [&](TTestKwota&) { noted->SetValue(Zlote(1)); };
  a->check = [&](TTestKwota& self) {
    (void)target->Value();
    noted->AddErr(errLow, TUserMsg{"z a", {}});
    (void)self;
  };
  b->formula = [&](TTestKwota&) { a->SetValue(Zlote(2)); };
  a->SetValue(Zlote(3));
  tree.gs().PerformCalculations();
  // Makes sure that links to a exist before it is freed; otherwise the empty results below would
  // prove nothing.
  ASSERT_FALSE(NodesLinkedTo(tree.root.get(), a).empty());
  ASSERT_EQ(noted->ErrorCount(), 1);

  // The addresses are kept only to be looked up in lists and sets after the nodes are gone.
  const TFormNode* gone = a;
  const TFormNode* gone_section = inputs;
  const TFormNode* gone_b = b;
  ASSERT_TRUE(tree.root->FreeChild(inputs));  // a and b go with their section
  EXPECT_TRUE(NodesLinkedTo(tree.root.get(), gone).empty());
  EXPECT_TRUE(NodesLinkedTo(tree.root.get(), gone_b).empty());
  EXPECT_FALSE(tree.gs().UpdatedObjectSet().Contains(gone));
  EXPECT_FALSE(tree.gs().UpdatedObjectSet().Contains(gone_section));
  EXPECT_FALSE(tree.gs().HasShortLockField(gone));

  // The rest still calculates (under ASan this would catch a dangling link).
  total->formula = [&](TTestKwota& self) {
    // The formula has to be replaced before the next calculation, because the old one reads a and
    // b, which no longer exist.
    self.SetValue(Zlote(7));
    target->SetValue(self.StoredValue());
  };
  total->ResetValue();
  tree.gs().PerformCalculations();
  EXPECT_EQ(total->Value(), Zlote(7));
  EXPECT_EQ(target->Value(), Zlote(7));
}

TEST(FormNodeTest, WhoseDataInterfaceIsFoundUpTheTree) {
  TestTree<> tree;
  auto* person = MakeNode<TTestKogoSection>(tree.root.get(), "person");
  auto* field = MakeNode<TTestKwota>(MakeNode<TTestSection>(person, "s"), "f");
  auto kogo = field->GetContextInterface<IKogoDane>();
  ASSERT_TRUE(kogo);
  EXPECT_EQ(kogo->GetKogoDane(), kdPod);
  EXPECT_EQ(field->GetContextInterfaceNode(IKogoDane::IID), person);
  // The person node provides the interface itself, but the search starts at the parent and finds
  // no other provider above.
  EXPECT_EQ(person->GetContextInterfaceNode(IKogoDane::IID), nullptr);
  // The interface pointer holds a reference to the node, so it is released before the count is
  // expected to be back at 1.
  kogo.reset();
  EXPECT_EQ(person->RefCount(), 1);
}

// Interfaces a node class may have besides its node base, at different
// places in its layout.
class IPytanie {
 public:
  virtual ~IPytanie() = default;
  virtual int Odpowiedz() const = 0;
};
class IInne {
 public:
  virtual ~IInne() = default;
  // The data gives this base a size of its own, so in a class that lists it before IPytanie the
  // latter lies further into the object than in TPytajacy.
  long dane[3] = {1, 2, 3};
};

class TPytajacy : public TFormNode, public IPytanie {
  VAXO_NODE_CLASS(TPytajacy, TFormNode)
 public:
  using TFormNode::TFormNode;
  int Odpowiedz() const override { return 1; }
};
// Has the same interface as TPytajacy but at another offset, so a place remembered for one class
// would be wrong for the other.
class TInnyPytajacy : public TFormNode, public IInne, public IPytanie {
  VAXO_NODE_CLASS(TInnyPytajacy, TFormNode)
 public:
  using TFormNode::TFormNode;
  int Odpowiedz() const override { return 2; }
};
// A class that adds nothing of its own: the same interface at its base's
// place.
class TPotomnyPytajacy : public TInnyPytajacy {
  VAXO_NODE_CLASS(TPotomnyPytajacy, TInnyPytajacy)
 public:
  using TInnyPytajacy::TInnyPytajacy;
};

TEST(CrossCast, AnswersAsTheCastForEveryObjectOfEveryClass) {
  TestTree<> tree;
  // Four classes, three objects of each, with the classes interleaved so that successive casts
  // change class. TTestSection has neither interface and covers the null answer.
  std::vector<TFormNode*> wezly;
  for (int i = 0; i < 3; ++i) {
    wezly.push_back(MakeNode<TTestSection>(tree.root.get(), "s"));
    wezly.push_back(MakeNode<TPytajacy>(tree.root.get(), "p"));
    wezly.push_back(MakeNode<TInnyPytajacy>(tree.root.get(), "i"));
    wezly.push_back(MakeNode<TPotomnyPytajacy>(tree.root.get(), "d"));
  }
  // Twice over: the first time finds each class's place, the second reads it.
  for (int runda = 0; runda < 2; ++runda)
    for (TFormNode* wezel : wezly) {
      IPytanie* pytanie = CrossCast<IPytanie>(wezel);
      // The language's own dynamic_cast is the yardstick, for a null result as well as for the
      // adjusted address.
      EXPECT_EQ(pytanie, dynamic_cast<IPytanie*>(wezel)) << wezel->Caption();
      EXPECT_EQ(CrossCast<IInne>(wezel), dynamic_cast<IInne*>(wezel)) << wezel->Caption();
      if (pytanie != nullptr) {
        // Calling through the pointer shows that it leads to the right object: only "p" nodes
        // answer 1, while "i" and "d" nodes share the answer 2.
        EXPECT_EQ(pytanie->Odpowiedz(), wezel->Caption() == "p" ? 1 : 2);
        // And back from the interface to the node.
        EXPECT_EQ(CrossCast<TFormNode>(pytanie), wezel);
      }
    }
  // A null pointer passed in comes back as null.
  EXPECT_EQ(CrossCast<IPytanie>(static_cast<TFormNode*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace calc::test
