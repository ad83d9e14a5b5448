#pragma once
// Class references of form nodes: every node class has a name (used in saved
// trees, in class paths and in the position placeholders of messages), knows
// its parent class for is-a tests, and can make a node of itself from the
// three constructor arguments (parent, caption, enabled).
//
// A node class declares itself with VAXO_NODE_CLASS(TName, TParentName) in its
// body; a class that leaves it out answers its parent's name.
#include <string>
#include <string_view>
#include <type_traits>

namespace calc {

class TFormNode;

using TNodeCreateFn = TFormNode* (*)(TFormNode* AParent, const std::string& ACaption,
                                     bool AEnabled);

struct TNodeClass {
  std::string_view name;
  const TNodeClass* parent;  // nullptr for TFormNode
  TNodeCreateFn create;      // nullptr when the class cannot be made this way

  // The class itself or a descendant of `other`.
  bool InheritsFrom(const TNodeClass& other) const {
    for (const TNodeClass* c = this; c != nullptr; c = c->parent)
      if (c == &other) return true;
    return false;
  }
  // Makes a node through the class's constructor and its construction
  // epilogue. Throws vaxo::Exception for a class without one.
  TFormNode* CreateObj(TFormNode* AParent, const std::string& ACaption, bool AEnabled) const;
};

template <typename T, typename... Args>
T* MakeNode(Args&&... args);

namespace node_class_detail {
// Runs the construction epilogue of a node just made with `new`. Kept out of
// line and untemplated: every header of node classes instantiates Create for
// each class it declares, and that must stay cheap.
TFormNode* FinishNode(TFormNode* ANode);
template <typename T>
TFormNode* Create(TFormNode* AParent, const std::string& ACaption, bool AEnabled) {
  return FinishNode(new T(AParent, ACaption, AEnabled));
}
template <typename T>
constexpr TNodeCreateFn FactoryOf() {
  if constexpr (!std::is_abstract_v<T> &&
                std::is_constructible_v<T, TFormNode*, const std::string&, bool>)
    return &Create<T>;
  else
    return nullptr;
}
}  // namespace node_class_detail

}  // namespace calc

#define VAXO_NODE_CLASS(Name, ParentName)                                                 \
 public:                                                                                  \
  static const ::calc::TNodeClass& StaticClass() {                                        \
    static const ::calc::TNodeClass kClass{#Name, &ParentName::StaticClass(),             \
                                           ::calc::node_class_detail::FactoryOf<Name>()}; \
    return kClass;                                                                        \
  }                                                                                       \
  const ::calc::TNodeClass& ClassType() const override { return StaticClass(); }          \
                                                                                          \
 private:
