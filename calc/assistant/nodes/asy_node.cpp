// The passes, demands and identity of the assistant's nodes.
#include "calc/assistant/nodes/asy_node.h"

#include <vector>

#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "shared/exception.h"

namespace calc::assistant {
namespace {

// The children of a node that are assistant nodes, copied: a pass may make
// or let go of nodes.
std::vector<TAsyNode*> AsyChildren(const TSysNode& node) {
  std::vector<TAsyNode*> result;
  for (TSysNode* child : node.Childs())
    if (auto* asy = dynamic_cast<TAsyNode*>(child)) result.push_back(asy);
  return result;
}

// Narrower than AsyChildren: the Deep checks and UpdateForms use this list, while ClearForms,
// CheckErrors and the demands use the wider one.
std::vector<TSubNode*> SubChildren(const TSysNode& node) {
  std::vector<TSubNode*> result;
  for (TSysNode* child : node.Childs())
    if (auto* sub = dynamic_cast<TSubNode*>(child)) result.push_back(sub);
  return result;
}

}  // namespace

TSysNode* NodeOf(vaxo::IInterface* Intf) noexcept {
  // Casts across from the interface to the node within the same object; an interface whose object
  // is not a node gives nullptr.
  return Intf != nullptr ? dynamic_cast<TSysNode*>(Intf) : nullptr;
}

TAsyNode::TAsyNode(TSysNode* pParent, bool pAutoFree, std::string pTextId)
    : TSysNode(pParent, pAutoFree), FTextId(std::move(pTextId)) {}

// Until this has run UserMessageCls() is nullptr, which is why ClearUserMessages tests the
// pointer.
void TAsyNode::CreateChildren() { FUserMessages = NewUserMessages(this); }

std::string TAsyNode::ReferenceErrorText() const {
  return "liczba referencji do obietu " + FTextId + " = " + std::to_string(RefCount());
}

void TAsyNode::SetInitialized(bool Value) {
  // The flag cannot be taken back: false is ignored. A repeated true also stops here and does not
  // go down to the children again.
  if (FInitialized || !Value) return;
  FInitialized = true;
  for (std::int32_t i = 0; i < ChildCount(); ++i)
    if (auto* child = dynamic_cast<TAsyNode*>(Child(i))) child->SetInitialized(true);
}

TEnumRodzajRozliczenia TAsyNode::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) {
  const std::vector<TAsyNode*> children = AsyChildren(*this);
  // Each child receives the answer of the one asked before it, so the first child has the last
  // word. If the last child turns the value into rroMalzonkowRazem, an earlier one may still
  // replace it.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    pValue = (*it)->RequiredRodzajRozliczenia(pValue);
  return pValue;
}

vaxo::TPITSkalaRodzajPowiazan TAsyNode::RequiredSkalaType(TKogoDane pKD,
                                                          vaxo::TPITSkalaRodzajPowiazan pValue) {
  // PIT-36 wins over PIT-37, and PIT-37 over no demand. A PIT-36 demanded
  // already stands: a child asked with it must not turn it back into a
  // PIT-37.
  if (pValue == vaxo::rp_PIT36) return pValue;
  const std::vector<TAsyNode*> children = AsyChildren(*this);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const vaxo::TPITSkalaRodzajPowiazan answer = (*it)->RequiredSkalaType(pKD, pValue);
    // With no demand so far the child's answer is taken as it is, and an rp_Default leaves the
    // question open for the next child.
    if (pValue == vaxo::rp_Default) {
      pValue = answer;
    } else if (answer == vaxo::rp_PIT36) {
      // Ends the walk at once. For instance, after answers of PIT-37 and rp_Default, a PIT-36 is
      // returned and the remaining children are not asked.
      return vaxo::rp_PIT36;
    } else if (answer != vaxo::rp_Default) {
      pValue = vaxo::rp_PIT37;
    }
  }
  return pValue;
}

bool TAsyNode::DeepEmpty() {
  for (TSubNode* child : SubChildren(*this))
    if (!child->DeepEmpty()) return false;
  return true;
}

bool TAsyNode::DeepNull() {
  for (TSubNode* child : SubChildren(*this))
    if (!child->DeepNull()) return false;
  return true;
}

bool TAsyNode::DeepNullNotResultFields() {
  for (TSubNode* child : SubChildren(*this))
    if (!child->DeepNullNotResultFields()) return false;
  return true;
}

// The base only marks the node and those below it as initialised; reading form fields is up to the
// overrides.
void TAsyNode::Update() { SetInitialized(true); }

void TAsyNode::ClearForms() {
  for (TAsyNode* child : AsyChildren(*this)) child->ClearForms();
}

void TAsyNode::UpdateForms() {
  for (TSubNode* child : SubChildren(*this)) child->UpdateForms();
}

void TAsyNode::ClearUserMessages() {
  if (FUserMessages != nullptr) FUserMessages->Clear();
  for (TAsyNode* child : AsyChildren(*this)) child->ClearUserMessages();
}

void TAsyNode::CheckErrors() {
  for (TAsyNode* child : AsyChildren(*this)) child->CheckErrors();
}

void TAsyNode::Delete() {
  auto* parent = dynamic_cast<TAsyNode*>(Parent());
  // Once the parent answers true the node is out of the tree, so nothing more is done with it
  // here. With no assistant node as parent, or with a refusal, the node is set to free itself.
  if (parent != nullptr && parent->DeleteChild(this)) return;
  SetAutoFree(true);
}

TSysNode* TSubNode::CheckedParent(TSysNode* pParent) {
  // Called while the base's arguments are worked out, so the exception comes before any part of
  // the node is built.
  if (pParent == nullptr) throw vaxo::Exception("niespełnione warunki początkowe");
  return pParent;
}

TSubNode::TSubNode(TSysNode* pParent, std::string pTextId)
    : TAsyNode(CheckedParent(pParent), false, std::move(pTextId)) {
  // Without a root the node keeps Id 0 and stays uninitialised.
  if (TAsystent* root = Asystent()) {
    FId = root->GetNextFreeId();
    // Nodes made while the tree is rebuilt from the forms may write into
    // the forms at once; those the user adds wait for their first Update.
    if (root->Reconstruction()) SetInitialized(true);
  }
}

TAsystent* TSubNode::Asystent() const noexcept {
  if (auto* root = dynamic_cast<TAsystent*>(Parent())) return root;
  return FindParent<TAsystent>();
}

THZestaw* TSubNode::Holder() const noexcept {
  TAsystent* root = Asystent();
  return root != nullptr ? root->Holder() : nullptr;
}

void TSubNode::AktualizujDaneFormularzy(bool pCzysc) {
  const std::vector<TSubNode*> children = SubChildren(*this);
  // The base refreshes nothing itself and only passes the call down, so a node without sub-nodes
  // does nothing unless it overrides this.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    (*it)->AktualizujDaneFormularzy(pCzysc);
}

void TSubNode::UpdateForms() { TAsyNode::UpdateForms(); }

}  // namespace calc::assistant
