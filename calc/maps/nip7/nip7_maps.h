#pragma once
// The transfer maps of the NIP-7 notification and of its three kinds of
// attachments. The notification's map binds its positions in printed order;
// the attachments bind nothing, their wrappers stay without items. Each is
// registered by name when the library loads (transfer_map.h).
#include "calc/maps/transfer_map.h"

namespace calc {

class TDataTransferForm;
class TFormularz;

// NIP-7 of version 5: one part, 145 rows of the position table.
const TMapaTransferu& MapaNIP7();
void TransferNIP7(TFormularz* AForm, TDataTransferForm* AWrapper);

// The attachments: foreign identification numbers, business addresses and
// business bank accounts.
const TMapaTransferu& MapaNIP7IdZagr();
void TransferNIP7IdZagr(TFormularz* AForm, TDataTransferForm* AWrapper);
const TMapaTransferu& MapaNIP7AdrDzial();
void TransferNIP7AdrDzial(TFormularz* AForm, TDataTransferForm* AWrapper);
const TMapaTransferu& MapaNIP7RachDzial();
void TransferNIP7RachDzial(TFormularz* AForm, TDataTransferForm* AWrapper);

}  // namespace calc
