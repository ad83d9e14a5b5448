#pragma once
// The module of the child relief: the root's collection of its one item,
// which routes the answers between the tree and PIT/O (the children, the
// method, the income limit, the split between spouses) and PIT-36/PIT-37
// (the extra refund); the forms compute the amounts.
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/modules/deductions/ulga_na_dzieci_nodes.h"

namespace calc::assistant {

class TUlgaNaDzieciCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Ulga na dzieci";

  // The module's one item, made when there is none; nullptr when the root
  // refuses it.
  TUlgaNaDzieci* AddUlga();
  // The item; nullptr while there is none.
  TUlgaNaDzieci* Ulga() const;

  std::int32_t GetItemMax() override { return 1; }
  TItemFactory ItemClass() override;
  void Update() override;
  using TAsyNode::Update;
  void ClearForms() override;

 protected:
  explicit TUlgaNaDzieciCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TUlgaNaDzieciCol* NewUlgaNaDzieciCol(TSysNode* parent);

}  // namespace calc::assistant
