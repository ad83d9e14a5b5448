// The data-transfer exports.
#include "calc/transfer/exports/data_transfer_exports.h"

#include "calc/engine/fields/fields_date.h"
#include "calc/transfer/positions/position_numbers.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"
#include "calc/transfer/upo/upo_receipt.h"
#include "calc/transfer/var_field_tree.h"
#include "shared/exception.h"

namespace calc {
namespace {

// The set behind an interface made by this library file; throws for any
// other object.
TDataTransferSet& ZestawTejBiblioteki(vaxo::IDataTransferSet* ASet) {
  // Checked before the dereference, as a reference cannot stand for "no set". Callers that accept
  // a null set must test for it before they call.
  auto* set = ImplOf<TDataTransferSet>(ASet);
  if (set == nullptr)
    throw vaxo::Exception(
        "Nieprawidłowe rzutowanie: zestaw formularzy nie pochodzi z tej biblioteki.");
  return *set;
}

}  // namespace
}  // namespace calc

// The settlement kind arrives as a plain byte and is cast without a range check here;
// NewDataTransferSet decides what an unknown number means.
VAXO_EXPORT VaxoResult CreateDataTransferSet(vaxo::IDataTransferSet** Result,
                                             std::uint8_t ARodzajRozliczenia) noexcept {
  return calc::RunExport([&] {
    // Tested before the set is made, so that a null Result fails while there is nothing yet to
    // release.
    vaxo::IDataTransferSet*& result = calc::ResultArgument(Result);
    calc::TDataTransferSet* set = calc::NewDataTransferSet(
        static_cast<vaxo::TDataTransfer_RodzajRozliczenia>(ARodzajRozliczenia));
    // The smart pointer holds the interface until Detach, which gives its reference to the caller
    // without releasing it.
    vaxo::IPtr<vaxo::IDataTransferSet> intf(set->DataTransferSetIntf());
    result = intf.Detach();
  });
}

// The number is worked out again on each call. For a two-byte text a capacity of 2 gives an empty
// text and length 2; the caller asks again with at least 3, for the NUL.
VAXO_EXPORT VaxoResult ConvertAnalyticToFieldNumber(char* Result, std::size_t Capacity,
                                                    std::size_t* Length,
                                                    const char* Analytic) noexcept {
  return calc::RunExport([&] {
    calc::WriteTextResult(calc::ConvertAnalyticToFieldNumber(calc::TextArgument(Analytic)), Result,
                          Capacity, Length);
  });
}

VAXO_EXPORT VaxoResult FindIntegerValue(const char* Analytics, std::int32_t* Value,
                                        std::uint8_t* Found) noexcept {
  return calc::RunExport([&] {
    // Both pointers are tested before the lookup, so a null Found fails with Value unchanged. The
    // lookup writes straight into the caller's variable through this reference.
    std::int32_t& value = calc::ResultArgument(Value);
    std::uint8_t& found = calc::ResultArgument(Found);
    found = calc::FindIntegerValue(calc::TextArgument(Analytics), value) ? 1 : 0;
  });
}

VAXO_EXPORT VaxoResult ConvertErrorText(char* Result, std::size_t Capacity, std::size_t* Length,
                                        vaxo::ICustomDataTransferSet* Set, const char* Text,
                                        std::int32_t) noexcept {
  return calc::RunExport([&] {
    const calc::TPozResolver* set = calc::ImplOf<calc::TCustomDataTransferSet>(Set);
    calc::WriteTextResult(calc::ConvertErrorText(set, calc::TextArgument(Text)), Result, Capacity,
                          Length);
  });
}

// With no VaxoResult to answer, this stays outside RunExport and leaves the thread's failure
// message alone. The catch is needed because an exception leaving a noexcept function ends the
// process.
VAXO_EXPORT void SetDateFormatSettings(char DateSeparator, const char* ShortDateFormat) noexcept {
  try {
    calc::SetLibraryDateFormatSettings(DateSeparator,
                                       std::string(calc::TextArgument(ShortDateFormat)));
  } catch (...) {
    // Storing two values fails only when memory runs out; the previous
    // settings stay.
  }
}

VAXO_EXPORT VaxoResult CreateVarFieldsTree(vaxo::IVarFieldTree** Result,
                                           vaxo::IDataTransferSet* Set) noexcept {
  return calc::RunExport([&] {
    vaxo::IVarFieldTree*& result = calc::ResultArgument(Result);
    // A null Set is passed on as null, while a set of another library file throws.
    calc::TDataTransferSet* set = Set != nullptr ? &calc::ZestawTejBiblioteki(Set) : nullptr;
    result = calc::CreateVarFieldsTree(set).Detach();
  });
}

VAXO_EXPORT VaxoResult ExtractCurrentUPO(char* Result, std::size_t Capacity, std::size_t* Length,
                                         const char* UPOData) noexcept {
  return calc::RunExport([&] {
    calc::WriteTextResult(calc::ExtractCurrentUPO(calc::TextArgument(UPOData)), Result, Capacity,
                          Length);
  });
}
