#pragma once
// The base of every node of the assistant's tree: a reference count with an
// "auto free" switch, a parent and children, and the change notification
// that climbs from a changed node to the root.
//
// Life. A node is alive while its count is above 0 or while its AutoFree is
// off. The root is made with AutoFree on and so lives as long as the host
// holds it; every other node is made with AutoFree off and is let go by its
// parent, its collection or Delete, which switch AutoFree on. A node made
// with NewNode has count 0 once its children exist.
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shared/assistant_interfaces.h"

namespace calc::assistant {

enum TEnumObjectState : std::uint8_t { osConstruction = 0, osActive = 1, osDestruction = 2 };

class TSysInterfaced {
 public:
  TSysInterfaced(const TSysInterfaced&) = delete;
  TSysInterfaced& operator=(const TSysInterfaced&) = delete;

  // Answer the new count.
  std::int32_t _AddRef() noexcept;
  std::int32_t _Release() noexcept;
  // On with a count of 0 destroys the object at once.
  virtual void SetAutoFree(bool Value);

  std::int32_t RefCount() const noexcept { return FRefCount.load(); }
  bool AutoFree() const noexcept { return FAutoFree; }
  TEnumObjectState State() const noexcept { return FState; }

  // The end of construction, once the most derived class is whole: the
  // node's own children are made, the node becomes active and the count of
  // the construction is given back.
  void FinishConstruction();

 protected:
  explicit TSysInterfaced(bool pAutoFree) : FAutoFree(pAutoFree) {}
  virtual ~TSysInterfaced() = default;

  // Runs while the object is still whole, before it is freed.
  virtual void BeforeDestruction() {}
  virtual void CreateChildren() {}
  // The text of the error raised when an object still referenced is freed.
  virtual std::string ReferenceErrorText() const;

 private:
  void DestroySelf() noexcept;

  TEnumObjectState FState = osConstruction;
  std::atomic<std::int32_t> FRefCount{1};
  bool FAutoFree;
};

class TSysNode : public TSysInterfaced {
 public:
  TSysNode* Parent() const noexcept { return FParent; }
  const std::vector<TSysNode*>& Childs() const noexcept { return FChilds; }
  std::int32_t ChildCount() const noexcept { return static_cast<std::int32_t>(FChilds.size()); }
  // Nullptr outside 0..ChildCount-1.
  TSysNode* Child(std::int32_t pIndex) const noexcept;
  bool ChangeNotificationProcessing() const noexcept { return FChangeNotificationProcessing; }

  // Throws "niespełnione warunki początkowe" for nullptr and "wskazany
  // element znajduje się już na liście" for a child listed already.
  void AddChild(TSysNode* Item);
  virtual void RemoveChild(TSysNode* AObject);
  // Takes the child out of the tree at once, without a notification, and
  // lets it go; one the host still holds lives on outside the tree.
  void DetachChild(TSysNode* AChild);
  // The same, with the node reacting to the child's leaving as to any
  // child's (RemoveChild): a child deleted while the host still holds it
  // writes nothing more and is not found any more.
  void ReleaseChild(TSysNode* AChild);
  // Node is where the change happened, Sender the node passing it on;
  // Accept in: whether to react, out: whether the change stands.
  virtual void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept);
  virtual void SetChangeNotificationProcessing(bool Value) {
    FChangeNotificationProcessing = Value;
  }
  virtual bool DeepEmpty();
  virtual bool DeepNull();
  virtual bool DeepNullNotResultFields();
  virtual void DeepClear();

  // The nearest ancestor of class T; nullptr when there is none.
  template <typename T>
  T* FindParent() const noexcept {
    for (TSysNode* p = FParent; p != nullptr; p = p->FParent)
      if (auto* found = dynamic_cast<T*>(p)) return found;
    return nullptr;
  }

  // The interface the host sees; given by the most derived class.
  virtual vaxo::ISysNode* SysIntf() noexcept = 0;
  // The interface answering IID, without a reference; nullptr when none.
  virtual void* FindInterface(const vaxo::GUID& IID) noexcept;
  vaxo::HResult NodeQueryInterface(const vaxo::GUID& IID, void** Obj) noexcept;

 protected:
  TSysNode(TSysNode* pParent, bool pAutoFree);
  void BeforeDestruction() override;

 private:
  TSysNode* FParent;
  std::vector<TSysNode*> FChilds;
  bool FChangeNotificationProcessing = false;
};

// Makes a node of the most derived class T and finishes its construction.
template <typename T, typename... Args>
T* NewNode(Args&&... args) {
  T* node = new T(std::forward<Args>(args)...);
  node->FinishConstruction();
  return node;
}

}  // namespace calc::assistant
