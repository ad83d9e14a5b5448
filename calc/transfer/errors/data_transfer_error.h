#pragma once
// The error object handed to the program (IDataTransferError) and its making
// from an engine error: the message with its position placeholders written
// out as printed numbers, and the weight in the program's four steps.
#include <string>

#include "calc/engine/tree/errors.h"
#include "calc/transfer/positions/poz_placeholders.h"
#include "calc/transfer/transfer_object.h"
#include "shared/data_transfer_interfaces.h"

namespace calc {

class TDataTransferError : public TTransferInterfacedObject {
 public:
  void SetError(std::string Text, vaxo::TErrorWeight Weight);
  const std::string& Text() const noexcept { return FText; }
  vaxo::TErrorWeight Weight() const noexcept { return FWeight; }

  // The object as IDataTransferError (its binding answers).
  virtual vaxo::IDataTransferError* ErrorInterface() noexcept = 0;

 private:
  std::string FText;
  vaxo::TErrorWeight FWeight = vaxo::err_Info;
};

// A new error object (empty text, err_Info until SetError).
TDataTransferError* NewDataTransferError();

// The program's weight of an engine weight; errUndef and errSys (and anything
// unknown) become err_Info.
vaxo::TErrorWeight TransferErrorWeight(TErrorWeight AWeight);

// The error object of engine error AError for the program. ASet is the set
// the erring object belongs to, nullptr when none: the error then has an
// empty text and err_Info. AAsystent asks for the assistant's wording (the
// ordinary one serves when the error has none).
vaxo::IPtr<vaxo::IDataTransferError> MakeDataTransferError(const TPozResolver* ASet,
                                                           const TError& AError,
                                                           TPozExpandMode AMode, bool AAsystent);

}  // namespace calc
