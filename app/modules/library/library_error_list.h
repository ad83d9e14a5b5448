#pragma once
// The library's errors of one form (or of a whole set) by position number,
// 0 standing for the form or the set as a whole. Kept sorted by number;
// entries of one number keep their order.
#include <cstdint>
#include <map>

#include "shared/data_transfer_interfaces.h"

namespace app {

class TLibraryErrorList {
 public:
  void Add(std::uint16_t Nr, vaxo::IPtr<vaxo::IDataTransferError> Error) {
    FList.emplace(Nr, std::move(Error));
  }
  void Remove(std::uint16_t Nr) { FList.erase(Nr); }
  int Count() const { return static_cast<int>(FList.size()); }
  void Clear() { FList.clear(); }
  using const_iterator =
      std::multimap<std::uint16_t, vaxo::IPtr<vaxo::IDataTransferError>>::const_iterator;
  const_iterator begin() const { return FList.begin(); }
  const_iterator end() const { return FList.end(); }

 private:
  std::multimap<std::uint16_t, vaxo::IPtr<vaxo::IDataTransferError>> FList;
};

}  // namespace app
