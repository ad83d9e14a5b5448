// The message lists of the assistant's nodes and their interfaces.
#include "calc/assistant/messages/user_messages.h"

#include "calc/assistant/nodes/node_binding.h"
#include "shared/exception.h"

namespace calc::assistant {
namespace {

template <typename I>
class TUserMessageFacade : public TSysNodeFacade<I> {
 public:
  std::string GetText() noexcept override { return Message().Text(); }
  vaxo::TAsyErrorWeight GetWeight() noexcept override { return Message().Weight(); }

 protected:
  ~TUserMessageFacade() = default;
  // The cast is unchecked and rests on the pairing in TUserMessageObject below, which puts this
  // facade on a TUserMessage.
  TUserMessage& Message() noexcept { return static_cast<TUserMessage&>(this->Node()); }
};

template <typename I>
class TUserMessagesFacade : public TSysNodeFacade<I> {
 public:
  std::int32_t GetItemCount() noexcept override { return List().ItemCount(); }
  vaxo::IPtr<vaxo::IUserMessage> GetItem(std::int32_t Index) noexcept override {
    return IntfOf<vaxo::IUserMessage>(List().Item(Index));
  }

 protected:
  ~TUserMessagesFacade() = default;
  TUserMessages& List() noexcept { return static_cast<TUserMessages&>(this->Node()); }
};

using TUserMessageObject = TNodeObject<TUserMessage, TUserMessageFacade<vaxo::IUserMessage>>;
using TUserMessagesObject = TNodeObject<TUserMessages, TUserMessagesFacade<vaxo::IUserMessagesCol>>;

}  // namespace

TUserMessage* TUserMessages::Item(std::int32_t pIndex) const noexcept {
  // The cast is unchecked, so nothing but a TUserMessage may be made as a child of a list; HasText
  // relies on the same rule.
  return static_cast<TUserMessage*>(Child(pIndex));
}

// The texts are compared whole and the weight is ignored. Add does not call this, so a caller that
// wants no duplicates has to ask first.
bool TUserMessages::HasText(const std::string& pText) const noexcept {
  for (TSysNode* child : Childs())
    if (static_cast<TUserMessage*>(child)->Text() == pText) return true;
  return false;
}

TUserMessage* TUserMessages::Add(const std::string& pMessage, vaxo::TAsyErrorWeight pWeight) {
  return NewUserMessage(this, pMessage, pWeight);
}

// Taking the last child each time leaves the indexes of the others unchanged, and the count is
// read anew for each round.
void TUserMessages::Clear() {
  while (ChildCount() > 0) DetachChild(Child(ChildCount() - 1));
}

TSysNode* TUserMessage::CheckedList(TSysNode* pParent) {
  // The check runs while the base class argument is worked out, so a missing list throws before
  // any part of the message is built. It is static because no object exists yet at that point.
  if (pParent == nullptr) throw vaxo::Exception("niespełnione warunki początkowe");
  return pParent;
}

TUserMessage::TUserMessage(TSysNode* pParent, std::string pMessage, vaxo::TAsyErrorWeight pWeight)
    : TSysNode(CheckedList(pParent), false), FText(std::move(pMessage)), FWeight(pWeight) {}

TUserMessages* NewUserMessages(TSysNode* pParent) { return NewNode<TUserMessagesObject>(pParent); }

TUserMessage* NewUserMessage(TSysNode* pParent, const std::string& pMessage,
                             vaxo::TAsyErrorWeight pWeight) {
  // The node is made together with its facade, which is what lets GetItem hand the message out as
  // an IUserMessage.
  return NewNode<TUserMessageObject>(pParent, pMessage, pWeight);
}

}  // namespace calc::assistant
