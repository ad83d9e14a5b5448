/*
 * Turns an engine error into the object the program reads through IDataTransferError.
 * MakeDataTransferError creates the object, expands the message's placeholders against the set and
 * stores text and mapped weight with SetError; the binding class then answers the interface from
 * those fields.
 */
#include "calc/transfer/errors/data_transfer_error.h"

#include <utility>

namespace calc {

namespace {

class TDataTransferErrorObject final
    : public TInterfaceBinding<TDataTransferError, vaxo::IDataTransferError> {
 public:
  vaxo::IDataTransferError* ErrorInterface() noexcept override { return this; }
  std::string GetText() noexcept override { return Text(); }
  vaxo::TErrorWeight GetWeight() noexcept override { return Weight(); }
};

}  // namespace

void TDataTransferError::SetError(std::string Text, vaxo::TErrorWeight Weight) {
  FText = std::move(Text);
  FWeight = Weight;
}

TDataTransferError* NewDataTransferError() { return NewTransferObject<TDataTransferErrorObject>(); }

// Variants for null and non-null children fold into their base step: errMidForNullChild gives
// err_Mid. A new engine weight falls to err_Info until it gets a case here.
vaxo::TErrorWeight TransferErrorWeight(TErrorWeight AWeight) {
  switch (AWeight) {
    case errLow:
    case errLowForNullChild:
    case errLowForNotNullChild:
      return vaxo::err_Low;
    case errMid:
    case errMidForNullChild:
    case errMidForNotNullChild:
      return vaxo::err_Mid;
    case errHigh:
    case errHigh2:
    case errHighForNullChild:
    case errHighForNotNullChild:
      return vaxo::err_High;
    default:
      return vaxo::err_Info;
  }
}

vaxo::IPtr<vaxo::IDataTransferError> MakeDataTransferError(const TPozResolver* ASet,
                                                           const TError& AError,
                                                           TPozExpandMode AMode, bool AAsystent) {
  TDataTransferError* error = NewDataTransferError();
  // Taken into result before anything else, so the early return and an exception during expansion
  // both leave the object with an owner.
  vaxo::IPtr<vaxo::IDataTransferError> result(error->ErrorInterface());
  if (ASet == nullptr) return result;
  const std::string& text = AAsystent ? AError.TextAsystent() : AError.Text();
  error->SetError(ExpandPozPlaceholders(ASet, text, AMode), TransferErrorWeight(AError.Weight()));
  return result;
}

}  // namespace calc
