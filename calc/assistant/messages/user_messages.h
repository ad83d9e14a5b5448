#pragma once
// The messages the host shows beside a question: the errors of the form
// fields an answer is bound to and the rules of the modules. Each node of
// the assistant owns one list, made as its child; the messages are the
// list's children in the order they were added.
#include <cstdint>
#include <string>

#include "calc/assistant/nodes/sys_node.h"

namespace calc::assistant {

class TUserMessage;

class TUserMessages : public TSysNode {
 public:
  std::int32_t ItemCount() const noexcept { return ChildCount(); }
  // Nullptr outside the list.
  TUserMessage* Item(std::int32_t pIndex) const noexcept;
  // A message with that text is listed.
  bool HasText(const std::string& pText) const noexcept;
  // A new message at the end of the list.
  TUserMessage* Add(const std::string& pMessage, vaxo::TAsyErrorWeight pWeight);
  // Destroys every message.
  void Clear();

 protected:
  explicit TUserMessages(TSysNode* pParent) : TSysNode(pParent, false) {}
};

class TUserMessage : public TSysNode {
 public:
  const std::string& Text() const noexcept { return FText; }
  vaxo::TAsyErrorWeight Weight() const noexcept { return FWeight; }

 protected:
  // Throws "niespełnione warunki początkowe" without a list.
  TUserMessage(TSysNode* pParent, std::string pMessage, vaxo::TAsyErrorWeight pWeight);

 private:
  static TSysNode* CheckedList(TSysNode* pParent);

  std::string FText;
  vaxo::TAsyErrorWeight FWeight;
};

// The classes the host reaches through interfaces.
TUserMessages* NewUserMessages(TSysNode* pParent);
TUserMessage* NewUserMessage(TSysNode* pParent, const std::string& pMessage,
                             vaxo::TAsyErrorWeight pWeight);

}  // namespace calc::assistant
