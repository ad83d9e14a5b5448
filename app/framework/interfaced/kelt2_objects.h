#pragma once
// Reference-counted bases of the objects behind the interfaces the program
// exports (the print-module and embedding objects): a count that starts at
// 0 and frees the object at its last release, no-op dispatch operations,
// and the main objects with their error lines and child objects, where a
// child keeps its parent alive and counts its ancestors' errors as its own.
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "shared/exception.h"
#include "shared/interface.h"

namespace app {

// The errors of a main object and its ancestors.
class IBase : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{1EF4779A-00E4-4E10-8CD3-5B48ECE7445D}");
  virtual std::int32_t ErrorCount() = 0;
  virtual vaxo::HResult ErrorsClear() = 0;
  // *code: the error's code, 0 for an index out of range.
  virtual vaxo::HResult Get_Errors(std::int32_t Index, std::int32_t* code) = 0;

 protected:
  ~IBase() = default;
};

inline constexpr vaxo::HResult E_UNEXPECTED = static_cast<vaxo::HResult>(0x8000FFFFu);
inline constexpr char kInvalidPointerMessage[] = "Nieprawidłowa operacja na wskaźniku.";

template <typename... Interfaces>
class TKelt2LibInterfacedObject : public Interfaces... {
  static_assert(sizeof...(Interfaces) > 0);

 public:
  vaxo::HResult QueryInterface(const vaxo::GUID& iid, void** obj) override {
    if (obj == nullptr) return vaxo::E_POINTER;
    *obj = nullptr;
    if (iid == vaxo::IInterface::IID) {
      *obj = static_cast<vaxo::IInterface*>(static_cast<First*>(this));
    } else {
      ((*obj == nullptr && vaxo::interface_detail::Answers<Interfaces>(iid)
            ? void(*obj = static_cast<Interfaces*>(this))
            : void()),
       ...);
    }
    if (*obj == nullptr) return vaxo::E_NOINTERFACE;
    AddRef();
    return vaxo::S_OK;
  }
  std::int32_t AddRef() override { return ++FRefCount; }
  std::int32_t Release() override {
    if (FIsDestroyed) return FRefCount;
    const std::int32_t left = --FRefCount;
    if (left == 0) {
      FIsDestroyed = true;
      delete this;
    }
    return left;
  }
  std::int32_t RefCount() const { return FRefCount; }
  bool IsDestroyed() const { return FIsDestroyed; }

  // Frees an object that no reference holds; one still referenced is
  // refused (vaxo::Exception) and stays.
  void Free() {
    if (FRefCount != 0) throw vaxo::Exception(kInvalidPointerMessage);
    FIsDestroyed = true;
    delete this;
  }

 protected:
  TKelt2LibInterfacedObject() = default;
  virtual ~TKelt2LibInterfacedObject() { FIsDestroyed = true; }
  TKelt2LibInterfacedObject(const TKelt2LibInterfacedObject&) = delete;
  TKelt2LibInterfacedObject& operator=(const TKelt2LibInterfacedObject&) = delete;

 private:
  using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
  std::atomic<bool> FIsDestroyed{false};
  std::atomic<std::int32_t> FRefCount{0};
};

// For descendants that implement dispatch interfaces: nothing is resolved
// and nothing can be invoked late-bound.
template <typename... Interfaces>
class TKelt2AutoObjectNoCOM : public TKelt2LibInterfacedObject<Interfaces...> {
 public:
  vaxo::HResult GetIDsOfNames() { return vaxo::S_OK; }
  vaxo::HResult GetTypeInfo() { return vaxo::S_OK; }
  vaxo::HResult GetTypeInfoCount() { return vaxo::S_OK; }
  vaxo::HResult Invoke() { return vaxo::S_OK; }
};

// What every main object holds, whatever interfaces it implements.
class TKelt2MainObjectState {
 public:
  // Takes one reference on this object (the parent), then keeps `obj`.
  int AddObj(TKelt2MainObjectState* obj);
  // Forgets `obj`, then drops that reference (which may free this object).
  void RemoveObj(TKelt2MainObjectState* obj);
  int ObjectCount() const { return static_cast<int>(FObjList.size()); }
  TKelt2MainObjectState* GetObjects(int index) const;
  TKelt2MainObjectState* Parent() const { return FParent; }

  // "code=texts joined by a space", unless an equal line (ignoring case)
  // is there.
  void AddError(int ErrID, const QStringList& texts = {});
  const QStringList& Errors() const { return FErrors; }
  QString GetErrorLine(int index) const { return FErrors.value(index); }

  // Own lines plus all the ancestors'.
  std::int32_t CountErrors() const;
  void ClearErrors();
  std::int32_t ErrorCode(std::int32_t Index) const;

 protected:
  // `noParentRef`: the object does not register with its parent.
  TKelt2MainObjectState(TKelt2MainObjectState* Parent, bool noParentRef);
  virtual ~TKelt2MainObjectState();
  TKelt2MainObjectState(const TKelt2MainObjectState&) = delete;
  TKelt2MainObjectState& operator=(const TKelt2MainObjectState&) = delete;

  virtual std::int32_t StateAddRef() = 0;
  virtual std::int32_t StateRelease() = 0;

  // Registers with the parent; run by the most derived constructor, once
  // the object can be referenced.
  void AttachToParent();

 private:
  QStringList FErrors;
  std::vector<TKelt2MainObjectState*> FObjList;  // not owned
  TKelt2MainObjectState* FParent;
  bool noParentRef;
  bool attached_ = false;
};

// A main object implementing IBase, or an interface I derived from it.
template <typename I = IBase>
class TKelt2MainObjectNOCOM : public TKelt2AutoObjectNoCOM<I>, public TKelt2MainObjectState {
  static_assert(std::is_base_of_v<IBase, I>);

 public:
  std::int32_t ErrorCount() override { return CountErrors(); }
  vaxo::HResult ErrorsClear() override {
    try {
      ClearErrors();
      return vaxo::S_OK;
    } catch (...) {
      return E_UNEXPECTED;
    }
  }
  vaxo::HResult Get_Errors(std::int32_t Index, std::int32_t* code) override {
    if (code == nullptr) return vaxo::E_POINTER;
    try {
      *code = ErrorCode(Index);
      return vaxo::S_OK;
    } catch (...) {
      *code = 0;
      return E_UNEXPECTED;
    }
  }

 protected:
  explicit TKelt2MainObjectNOCOM(TKelt2MainObjectState* Parent, bool noParentRef = false)
      : TKelt2MainObjectState(Parent, noParentRef) {
    AttachToParent();
  }

  std::int32_t StateAddRef() override { return this->AddRef(); }
  std::int32_t StateRelease() override { return this->Release(); }
};

}  // namespace app
