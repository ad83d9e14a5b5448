#pragma once
// The part of a return's data-transfer set that does not depend on the tax
// year: the forms the program can reach, the switches that govern how they
// are filled and kept, and searches across all of them. The set of a return
// extends it. The rules of data_transfer_types.h apply.
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/data_transfer_form.h"
#include "shared/data_transfer_interfaces.h"

namespace vaxo {

class ICustomDataTransferSet : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{9F0DEE25-5BE4-4CB9-AAA7-07041FB29C09}");

  // Lets go of every form; forms the program still holds live on detached.
  virtual HResult Clear() noexcept = 0;
  // The full check of every form.
  virtual HResult GetCheckAllErrors(bool* Result) noexcept = 0;
  virtual HResult SetCheckAllErrors(bool Value) noexcept = 0;
  // The forms the program can reach: main forms and their direct
  // attachments.
  virtual std::int32_t FormCount() noexcept = 0;
  // Nil for an index out of range.
  virtual IPtr<IDataTransferForm> GetForms(std::int32_t Index) noexcept = 0;
  // Detaches AForm and its attachments; with OnlyTransfer their calculation
  // forms stay in the return.
  virtual HResult RemoveForm(IDataTransferForm* AForm, bool OnlyTransfer) noexcept = 0;
  // Errors of the return as a whole.
  virtual std::int32_t ErrorCount() noexcept = 0;
  // Nil for an index out of range.
  virtual HResult GetError(std::int32_t Index, IPtr<IDataTransferError>* Result) noexcept = 0;
  // While on, transfer maps may propose initial values for empty positions.
  virtual void SetinitializingValues(bool Value) noexcept = 0;
  virtual bool GetinitializingValues() noexcept = 0;
  // While on, a form that the program lets go of stays in the return.
  virtual void SetNoRemoveForms(bool Value) noexcept = 0;
  virtual bool GetNoRemoveForms() noexcept = 0;
  // Frees every form (and attachment) the program no longer holds.
  virtual HResult RemoveFormWithoutDataTransfer() noexcept = 0;
  // The first hit over the forms in list order; nil when none.
  virtual IPtr<IDataTransferItem> FindItemByItemID(std::string_view ItemID) noexcept = 0;
  virtual IPtr<IDataTransferItem> FindItemByAnalytic(std::string_view Analytic) noexcept = 0;
  // One hit per form at most, in list order; true when there is any.
  virtual bool FindAllItemsByAnalytic(std::string_view Analytic,
                                      TDataTransferItems* FoundItems) noexcept = 0;
  // Any analytic path ever registered in the loaded library, with its
  // symbol and the class of the form that registered it.
  virtual bool FindByAnalytic(std::string_view Analytic, std::string* FieldSymbol,
                              std::string* FormClassName) noexcept = 0;

 protected:
  ~ICustomDataTransferSet() = default;
};

}  // namespace vaxo
