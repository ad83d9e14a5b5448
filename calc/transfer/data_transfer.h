#pragma once
// TDataTransfer: the common base of items and forms (IDataTransfer): a tag
// for the program, the identifier query by text, the error list, and an
// object number unique in the loaded library.
#include <cstdint>
#include <string_view>

#include "calc/transfer/interface_calls.h"
#include "calc/transfer/transfer_object.h"
#include "shared/data_transfer_interfaces.h"

namespace calc {

class TDataTransfer : public TMainInterfacedObjectWithEvents {
 public:
  void SetTag(std::uint16_t Value) noexcept { FTag = Value; }
  std::uint16_t GetTag() const noexcept { return FTag; }

  // Parses IID in registry form ("{" 8-4-4-4-12 hexadecimal digits "}") and
  // answers as QueryInterface. Throws vaxo::Exception for any other text.
  vaxo::HResult QueryInterfaceStr(std::string_view IID, void** Obj);

  // Items and forms override both; the base has no errors.
  virtual std::int32_t ErrorCount();
  // Nil for an index out of range.
  virtual vaxo::IPtr<vaxo::IDataTransferError> GetError(std::int32_t Index);

  // Given on the first request from a library-wide counter (the first object
  // asked gets 1) and kept for the object's life.
  std::int32_t IDObj() noexcept;

  // The object as IDataTransfer (its binding answers).
  virtual vaxo::IDataTransfer* DataTransferInterface() noexcept = 0;

 private:
  std::uint16_t FTag = 0;
  std::int32_t FIDObj = 0;
};

// Binding of a TDataTransfer implementation Impl showing interface I (which
// extends IDataTransfer); the item and form bindings derive from it.
template <typename Impl, typename I>
class TDataTransferBinding : public TEventsBinding<Impl, I> {
  using Base = TEventsBinding<Impl, I>;

 public:
  using Base::Base;
  using Impl::GetError;

  vaxo::IDataTransfer* DataTransferInterface() noexcept override { return static_cast<I*>(this); }

  void SetTag(std::uint16_t Value) noexcept override { Impl::SetTag(Value); }
  std::uint16_t GetTag() noexcept override { return Impl::GetTag(); }
  vaxo::HResult QueryInterfaceStr(std::string_view IID, void** Obj) noexcept override {
    vaxo::HResult answer = vaxo::E_FAIL;
    const vaxo::HResult hr = RunInterfaceCall([&] { answer = Impl::QueryInterfaceStr(IID, Obj); });
    return hr == vaxo::S_OK ? answer : hr;
  }
  std::int32_t ErrorCount() noexcept override {
    try {
      return Impl::ErrorCount();
    } catch (...) {
      return 0;
    }
  }
  vaxo::HResult GetError(std::int32_t Index,
                         vaxo::IPtr<vaxo::IDataTransferError>* Result) noexcept override {
    return RunInterfaceCall([&] { ResultArgument(Result) = Impl::GetError(Index); });
  }
};

}  // namespace calc
