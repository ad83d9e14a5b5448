#include "calc/transfer/data_transfer.h"

#include <atomic>
#include <string>

#include "shared/exception.h"

namespace calc {

namespace {

// Numbers objects for the whole loaded library.
std::atomic<std::int32_t> g_lastIDObj{0};

}  // namespace

vaxo::HResult TDataTransfer::QueryInterfaceStr(std::string_view IID, void** Obj) {
  // Only the braced form is an identifier here, although the parser also
  // takes a bare one.
  const bool braced = IID.size() == 38 && IID.front() == '{' && IID.back() == '}';
  const auto guid = braced ? vaxo::GUID::TryParse(IID) : std::nullopt;
  if (!guid)
    throw vaxo::Exception("Tekst \"" + std::string(IID) +
                          "\" nie jest poprawnym identyfikatorem GUID.");
  return ObjQueryInterface(*guid, Obj);
}

std::int32_t TDataTransfer::ErrorCount() { return 0; }

vaxo::IPtr<vaxo::IDataTransferError> TDataTransfer::GetError(std::int32_t) { return {}; }

std::int32_t TDataTransfer::IDObj() noexcept {
  if (FIDObj == 0) FIDObj = ++g_lastIDObj;
  return FIDObj;
}

}  // namespace calc
