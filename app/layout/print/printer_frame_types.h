#pragma once
// What the layout engine's print frame and its host exchange: the kinds of
// stored settings, what is done with them, and the run that the frame's
// run button starts.
#include <cstdint>

namespace app {

// The kind of a stored text (not the library's data type of the same name).
enum TDataTransferType : std::int32_t {
  dtt_PrinterProfile = 0,
  dtt_FormulPrintSetup = 1,
  dtt_FormulFieldsCorrect = 2,
  dtt_WindowParam = 3,
};

enum TDataTransferAction : std::int32_t { dta_Load = 0, dta_Save = 1, dta_Delete = 2 };

enum TDefaultPrintAction : std::int32_t {
  dpa_Print = 0,
  dpa_CreatePDF = 1,
  dpa_CreatePDFAndEmail = 2,
};

}  // namespace app
