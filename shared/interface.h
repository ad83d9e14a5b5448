#pragma once
// Reference-counted interfaces of the library boundary, as COM-style objects:
// QueryInterface by GUID, AddRef and Release. Interfaces are abstract classes
// of pure virtual functions derived from IInterface; each declares its
// `static constexpr GUID IID` and, when it extends another interface than
// IInterface, `using BaseInterface = IParent;` so queries for the parent's IID
// are answered too. Objects are freed by their last Release, never by delete.
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "shared/guid.h"

namespace vaxo {

using HResult = std::int32_t;
inline constexpr HResult S_OK = 0;
inline constexpr HResult E_NOINTERFACE = static_cast<HResult>(0x80004002u);
inline constexpr HResult E_POINTER = static_cast<HResult>(0x80004003u);

class IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{00000000-0000-0000-C000-000000000046}");
  // On success *obj holds the interface with one reference added.
  virtual HResult QueryInterface(const GUID& iid, void** obj) = 0;
  virtual std::int32_t AddRef() = 0;
  virtual std::int32_t Release() = 0;

 protected:
  ~IInterface() = default;
};

namespace interface_detail {
template <typename I>
concept HasBase = requires {
  typename I::BaseInterface;
};

// True when a query for `iid` is answered by interface I (or one it extends).
template <typename I>
constexpr bool Answers(const GUID& iid) {
  if (iid == I::IID) return true;
  if constexpr (HasBase<I>) return Answers<typename I::BaseInterface>(iid);
  return false;
}
}  // namespace interface_detail

// Implements IInterface for a class that implements `Interfaces...`.
// The count starts at 0; the first holder's AddRef makes it 1.
template <typename... Interfaces>
class TInterfacedObject : public Interfaces... {
  static_assert(sizeof...(Interfaces) > 0);

 public:
  HResult QueryInterface(const GUID& iid, void** obj) override {
    if (obj == nullptr) return E_POINTER;
    *obj = nullptr;
    if (iid == IInterface::IID) {
      *obj = FirstInterface();
    } else {
      ((*obj == nullptr && interface_detail::Answers<Interfaces>(iid)
            ? void(*obj = static_cast<Interfaces*>(this))
            : void()),
       ...);
      if (*obj == nullptr) *obj = QueryOther(iid);
    }
    if (*obj == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  std::int32_t AddRef() override { return ++refs_; }
  std::int32_t Release() override {
    const std::int32_t left = --refs_;
    if (left == 0) Destroy();
    return left;
  }
  std::int32_t RefCount() const { return refs_; }

 protected:
  TInterfacedObject() = default;
  virtual ~TInterfacedObject() = default;
  TInterfacedObject(const TInterfacedObject&) = delete;
  TInterfacedObject& operator=(const TInterfacedObject&) = delete;

  // Further interfaces a derived class answers (already cast); nullptr if none.
  virtual void* QueryOther(const GUID&) { return nullptr; }
  // Called when the count reaches 0.
  virtual void Destroy() { delete this; }

 private:
  using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
  void* FirstInterface() { return static_cast<IInterface*>(static_cast<First*>(this)); }

  std::atomic<std::int32_t> refs_{0};
};

// Intrusive smart pointer of an interface (or of an implementing class).
template <typename T>
class IPtr {
 public:
  IPtr() = default;
  IPtr(std::nullptr_t) {}
  // Takes a new reference to p.
  IPtr(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  IPtr(const IPtr& o) : IPtr(o.p_) {}
  IPtr(IPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> IPtr(const IPtr<U>& o) : IPtr(static_cast<T*>(o.get())) {}
  ~IPtr() { reset(); }

  IPtr& operator=(IPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  // Adopts p without adding a reference (p came with one).
  static IPtr Adopt(T* p) {
    IPtr r;
    r.p_ = p;
    return r;
  }
  // Gives up the reference to the caller.
  T* Detach() { return std::exchange(p_, nullptr); }

  void reset() {
    if (T* p = std::exchange(p_, nullptr)) p->Release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  friend bool operator==(const IPtr& a, const IPtr& b) { return a.p_ == b.p_; }

  // Queries the object for interface U; empty when it does not answer.
  template <typename U>
  IPtr<U> As() const {
    if (!p_) return {};
    void* out = nullptr;
    if (p_->QueryInterface(U::IID, &out) != S_OK) return {};
    return IPtr<U>::Adopt(static_cast<U*>(out));
  }

 private:
  T* p_ = nullptr;
};

// Makes a new object held by a pointer (count 1).
template <typename T, typename... Args>
IPtr<T> MakeInterfaced(Args&&... args) {
  return IPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace vaxo
