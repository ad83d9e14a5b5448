/*
 * Builds a tree over a return's calculation nodes in which a branch stays only when it is, or
 * leads to, a form variable, and answers reads and writes on it. CreateVarFieldsTree makes the
 * root, whose Update records the set and collection in one shared TKontekstDrzewa and lets
 * DodajDzieci build the nodes below. A node keeps a number, not a pointer, and reaches its
 * calculation node by looking that number up through the context. Writes end in Przelicz, which
 * recalculates the return. The facade and the Object classes offer these plain methods as
 * interface calls.
 */
#include "calc/transfer/var_field_tree.h"

#include <memory>
#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/interface_calls.h"
#include "calc/transfer/items/data_transfer_item.h"
#include "shared/exception.h"

namespace calc {

namespace {

// What every node of one tree shares: the set and the collection shown.
struct TKontekstDrzewa {
  TObjectRef<TDataTransferSet> Zestaw;
  TZestawFormularzy* Kolekcja = nullptr;

  // The node of that number in the collection shown; nullptr once the
  // collection or the node is gone.
  TFormNode* Wezel(int AID) const {
    // Kolekcja is a plain pointer, so it is compared with what the set holds now before anything
    // is read through it; once the set has another collection, the old address is not followed
    // here.
    if (!Zestaw || Kolekcja == nullptr || Zestaw->Zestaw() != Kolekcja) return nullptr;
    return Szukaj(Kolekcja, AID);
  }
  // Depth-first search, the node itself before its children, so the first node with the number
  // wins. ANode must not be null, and a lookup can cost a walk over the whole tree.
  static TFormNode* Szukaj(TFormNode* ANode, int AID) {
    if (ANode->ID() == AID) return ANode;
    for (TFormNode* child : ANode->Childs())
      if (TFormNode* found = Szukaj(child, AID)) return found;
    return nullptr;
  }
  // Asking for the collection's own number makes Szukaj match at once, so root is the collection
  // itself. With no collection nothing is recalculated.
  void Przelicz() const {
    if (TFormNode* root = Wezel(Kolekcja != nullptr ? Kolekcja->ID() : 0))
      root->GlobalSettings().PerformCalculations();
  }
};

bool JestZmienna(TFormNode* ANode) {
  return ANode != nullptr && ANode->Is<TPoleFormularza>() &&
         static_cast<TPoleFormularza*>(ANode)->ZmiennaFormularza();
}

// Currency and dates travel in their own wrapper types, so WartoscSilnika can tell them from plain
// numbers on the way back. A type with no case here becomes monostate.
vaxo::TVarFieldValue WartoscWidoku(const Variant& AValue) {
  switch (AValue.Type()) {
    case TVarType::varBoolean:
      return AValue.AsBoolean();
    case TVarType::varInteger:
      return AValue.AsInteger();
    case TVarType::varExtended:
      return AValue.AsExtended();
    case TVarType::varCurrency:
      return vaxo::TVarFieldCurrency{AValue.AsCurrency()};
    case TVarType::varString:
      return AValue.AsString();
    case TVarType::varDate:
      return vaxo::TVarFieldDate{AValue.AsDate()};
    default:
      return std::monostate{};
  }
}

Variant WartoscSilnika(const vaxo::TVarFieldValue& AValue) {
  struct {
    Variant operator()(std::monostate) const { return {}; }
    Variant operator()(bool v) const { return Variant::FromBoolean(v); }
    Variant operator()(std::int64_t v) const { return Variant::FromInteger(v); }
    Variant operator()(long double v) const { return Variant::FromExtended(v); }
    Variant operator()(const vaxo::TVarFieldCurrency& v) const {
      return Variant::FromCurrency(v.Units);
    }
    Variant operator()(const std::string& v) const { return Variant::FromString(v); }
    Variant operator()(const vaxo::TVarFieldDate& v) const { return Variant::FromDate(v.Days); }
  } visit;
  return std::visit(visit, AValue);
}

// ---------------------------------------------------------------------------
// Messages

class TVarFieldMessages : public TTransferInterfacedObject {
 public:
  TVarFieldMessages(std::shared_ptr<TKontekstDrzewa> AKontekst, int AID)
      : FKontekst(std::move(AKontekst)), FID(AID) {}

  std::int32_t Count() const {
    TFormNode* node = FKontekst->Wezel(FID);
    return node != nullptr ? node->ErrorCount() : 0;
  }
  std::string GetItem(std::int32_t pIdx) const {
    TFormNode* node = FKontekst->Wezel(FID);
    // The index is checked against the count of this moment, not one read earlier: with two errors
    // 0 and 1 are valid, while 2 throws with "(2)" in the text. A node that is gone throws too.
    if (node == nullptr || pIdx < 0 || pIdx >= node->ErrorCount())
      throw vaxo::Exception("Indeks listy poza zakresem (" + std::to_string(pIdx) + ")");
    return node->Errors()->GetError(pIdx)->Text();
  }

 private:
  std::shared_ptr<TKontekstDrzewa> FKontekst;
  int FID;
};

class TVarFieldMessagesObject final
    : public TInterfaceBinding<TVarFieldMessages, vaxo::IVarFieldMessages> {
 public:
  using TInterfaceBinding::TInterfaceBinding;
  vaxo::HResult GetItem(std::int32_t pIdx, std::string* Result) noexcept override {
    return RunInterfaceCall([&] {
      std::string text = TVarFieldMessages::GetItem(pIdx);
      ResultArgument(Result) = std::move(text);
    });
  }
  // This call has no result code to report a failure with, so an exception becomes a count of 0.
  std::int32_t Count() noexcept override {
    try {
      return TVarFieldMessages::Count();
    } catch (...) {
      return 0;
    }
  }
};

// ---------------------------------------------------------------------------
// Nodes

class TVarFieldTreeNode : public TTransferInterfacedObject {
 public:
  TVarFieldTreeNode(std::shared_ptr<TKontekstDrzewa> AKontekst, TFormNode* ANode)
      : FKontekst(std::move(AKontekst)),
        FID(ANode != nullptr ? ANode->ID() : 0),
        FJest(ANode != nullptr) {}

  virtual vaxo::IVarFieldTreeNode* NodeInterface() noexcept = 0;

  // FJest is tested first because FID is 0 for a node that shows nothing, and that 0 must not be
  // looked up as a real number.
  TFormNode* Node() const { return FJest ? FKontekst->Wezel(FID) : nullptr; }
  std::string NazwaKlasy() const {
    TFormNode* node = Node();
    return node != nullptr ? std::string(node->ClassName()) : std::string("nil");
  }
  std::string NazwaObiektu() const {
    TFormNode* node = Node();
    return node != nullptr ? node->Caption() : std::string();
  }
  bool IsField() const {
    TFormNode* node = Node();
    return node != nullptr && node->Is<TPoleFormularza>();
  }
  bool IsVarField() const { return JestZmienna(Node()); }
  vaxo::TVarFieldValue Value() const {
    TFormNode* node = Node();
    if (node == nullptr || !node->Is<TPoleFormularza>()) return std::monostate{};
    return WartoscWidoku(static_cast<TPoleFormularza*>(node)->AsVariant());
  }
  // Any form field is accepted, not just a form variable; other nodes ignore the call. The value
  // goes in as text, through a Variant of its own type, and the return is then recalculated.
  void SetValue(const vaxo::TVarFieldValue& AValue) {
    TFormNode* node = Node();
    if (node == nullptr || !node->Is<TPoleFormularza>()) return;
    node->SetAsText(WartoscSilnika(AValue).AsString());
    FKontekst->Przelicz();
  }
  bool Locked() const {
    TFormNode* node = Node();
    return node != nullptr && node->CalcLockByUser();
  }
  void SetLocked(bool AValue) {
    TFormNode* node = Node();
    if (node == nullptr) return;
    node->SetCalcLockByUser(AValue);
    FKontekst->Przelicz();
  }
  // The number is given without a lookup, so it stays the same after the calculation node has
  // gone.
  std::int32_t FID_() const { return FJest ? FID : 0; }
  std::int32_t ItemCount() const { return static_cast<std::int32_t>(FChilds.size()); }
  // Children are those found when the tree was built, and an index outside them gives an empty
  // pointer instead of an exception.
  vaxo::IPtr<vaxo::IVarFieldTreeNode> Item(std::int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= ItemCount()) return {};
    return FChilds[static_cast<std::size_t>(AIndex)];
  }
  // TVarFieldMessages has no FJest of its own, so a node that shows nothing hands it -1 in place
  // of the 0 in FID.
  vaxo::IPtr<vaxo::IVarFieldMessages> UsrMessages() const {
    return vaxo::IPtr<vaxo::IVarFieldMessages>(
        NewTransferObject<TVarFieldMessagesObject>(FKontekst, FJest ? FID : -1));
  }

  // Adds a child node for every child of ANode that leads to a form
  // variable; true when ANode itself is one or leads to one.
  bool DodajDzieci(TFormNode* ANode);

 protected:
  std::shared_ptr<TKontekstDrzewa> FKontekst;

  void UstawWezel(TFormNode* ANode) {
    FID = ANode != nullptr ? ANode->ID() : 0;
    FJest = ANode != nullptr;
  }

 private:
  int FID;
  // Needed beside FID, because 0 alone would not say whether a node was given.
  bool FJest;
  std::vector<vaxo::IPtr<vaxo::IVarFieldTreeNode>> FChilds;
};

// The node facade shared by inner nodes and the root.
template <typename Impl, typename I>
class TVarFieldNodeFacade : public I {
 public:
  std::string GetNazwaKlasy() noexcept override {
    try {
      return Self().NazwaKlasy();
    } catch (...) {
      return "nil";
    }
  }
  vaxo::HResult GetNazwaObiektu(std::string* Result) noexcept override {
    return RunInterfaceCall([&] {
      std::string text = Self().NazwaObiektu();
      ResultArgument(Result) = std::move(text);
    });
  }
  bool GetIsField() noexcept override { return Self().IsField(); }
  bool GetIsVarField() noexcept override {
    try {
      return Self().IsVarField();
    } catch (...) {
      return false;
    }
  }
  vaxo::HResult GetValue(vaxo::TVarFieldValue* Result) noexcept override {
    return RunInterfaceCall([&] {
      vaxo::TVarFieldValue value = Self().Value();
      ResultArgument(Result) = std::move(value);
    });
  }
  vaxo::HResult SetValue(const vaxo::TVarFieldValue& Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetValue(Value); });
  }
  bool GetLocked() noexcept override { return Self().Locked(); }
  vaxo::HResult SetLocked(bool Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetLocked(Value); });
  }
  vaxo::IPtr<vaxo::IVarFieldTreeNode> GetItem(std::int32_t pIndex) noexcept override {
    return Self().Item(pIndex);
  }
  vaxo::IPtr<vaxo::IVarFieldMessages> GetUsrMessages() noexcept override {
    try {
      return Self().UsrMessages();
    } catch (...) {
      return {};
    }
  }
  std::int32_t GetFID() noexcept override { return Self().FID_(); }
  std::int32_t ItemCount() noexcept override { return Self().ItemCount(); }

 protected:
  ~TVarFieldNodeFacade() = default;
  // The facade and the class with the real work are separate bases of one object; this leads from
  // the first to the second.
  virtual Impl& Self() noexcept = 0;
};

class TVarFieldTreeNodeObject final
    : public TInterfaceBinding<TVarFieldTreeNode,
                               TVarFieldNodeFacade<TVarFieldTreeNode, vaxo::IVarFieldTreeNode>> {
 public:
  using TInterfaceBinding::TInterfaceBinding;
  vaxo::IVarFieldTreeNode* NodeInterface() noexcept override { return this; }

 protected:
  TVarFieldTreeNode& Self() noexcept override { return *this; }
};

// A child's own subtree is built before the child is judged, so an inner node survives when only a
// deep descendant is a variable. Example: a form with a variable field A and a plain field B keeps
// one child, A, and returns true. ANode must not be null, since its children are read.
bool TVarFieldTreeNode::DodajDzieci(TFormNode* ANode) {
  bool zmienne = JestZmienna(ANode);
  for (TFormNode* child : ANode->Childs()) {
    vaxo::IPtr<vaxo::IVarFieldTreeNode> intf(
        NewTransferObject<TVarFieldTreeNodeObject>(FKontekst, child));
    auto* wezel = static_cast<TVarFieldTreeNodeObject*>(intf.get());
    if (!wezel->DodajDzieci(child)) continue;  // discarded with its reference
    FChilds.push_back(std::move(intf));
    zmienne = true;
  }
  return zmienne;
}

// ---------------------------------------------------------------------------
// The root

class TVarFieldTree : public TVarFieldTreeNode {
 public:
  TVarFieldTree() : TVarFieldTreeNode(std::make_shared<TKontekstDrzewa>(), nullptr) {}

  void Update(TDataTransferSet* ASet) {
    // Refused before the context is touched, so a failed call leaves the tree as it was.
    if (ASet == nullptr) throw vaxo::Exception("Nie podano zestawu formularzy.");
    FKontekst->Zestaw = TObjectRef<TDataTransferSet>(ASet);
    FKontekst->Kolekcja = ASet->Zestaw();
    UstawWezel(FKontekst->Kolekcja);
    if (FKontekst->Kolekcja != nullptr) DodajDzieci(FKontekst->Kolekcja);
  }
};

class TVarFieldTreeObject final
    : public TInterfaceBinding<TVarFieldTree,
                               TVarFieldNodeFacade<TVarFieldTree, vaxo::IVarFieldTree>> {
 public:
  using TInterfaceBinding::TInterfaceBinding;
  vaxo::IVarFieldTreeNode* NodeInterface() noexcept override { return this; }
  vaxo::HResult Update(vaxo::IDataTransferSet* pZestaw) noexcept override {
    return RunInterfaceCall([&] {
      auto* set = ImplOf<TDataTransferSet>(pZestaw);
      // The test on pZestaw keeps this message for an object that exists but is not a
      // TDataTransferSet of this library.
      if (pZestaw != nullptr && set == nullptr)
        throw vaxo::Exception("Zestaw formularzy nie pochodzi z tej biblioteki.");
      TVarFieldTree::Update(set);
    });
  }

 protected:
  TVarFieldTree& Self() noexcept override { return *this; }
};

}  // namespace

vaxo::IPtr<vaxo::IVarFieldTree> CreateVarFieldsTree(TDataTransferSet* ASet) {
  vaxo::IPtr<vaxo::IVarFieldTree> tree(NewTransferObject<TVarFieldTreeObject>());
  // The qualified call picks the class's own Update, which throws, and not the interface method,
  // which returns a result code.
  if (ASet != nullptr) static_cast<TVarFieldTreeObject*>(tree.get())->TVarFieldTree::Update(ASet);
  return tree;
}

}  // namespace calc
