#pragma once
// The transfer maps of the statements and reports a return carries beside
// its annexes: the special-economic-zone information SSE-R with its annexes
// SSE-R/A and SSE/A, the transfer-pricing reports PIT/TP (the older layout
// and the report of 2018), the receipt UPO-A, the 1 % statement PIT-OP and
// the two text-only forms PIT-OP bis and PIT-WZ. Each runs once on a new
// wrapper and is registered by name when the library loads
// (transfer_map.h).
#include <cstddef>

#include "calc/maps/transfer_map.h"

namespace calc {

class TDataTransferForm;
class TFormularz;

// SSE-R: no position table; every caption is the map's own.
const TMapaTransferu& MapaSSER();
void TransferSSER(TFormularz* AForm, TDataTransferForm* AWrapper);

// SSE-R/A: six blocks of public aid and twenty-six blocks of costs.
const TMapaTransferu& MapaSSERA();
void TransferSSERA(TFormularz* AForm, TDataTransferForm* AWrapper);

// SSE/A: seven partnerships.
const TMapaTransferu& MapaSSEA();
void TransferSSEA(TFormularz* AForm, TDataTransferForm* AWrapper);

// PIT/TP of the older layout, the annex of a PIT-36 or PIT-36L.
const TMapaTransferu& MapaPITTP();
void TransferPITTP(TFormularz* AForm, TDataTransferForm* AWrapper);

// The PIT/TP report of 2018: one position table, two parts. The main
// report binds its header and the first entity; a further sheet (one per
// further related entity) binds the entity alone.
inline constexpr std::size_t kCzescPITTPGlowny = 0;
inline constexpr std::size_t kCzescPITTPZalacznik = 1;
const TMapaTransferu& MapaPITTPNew();
// Binds the main part when the report is chosen as the main one, the
// further sheet otherwise; nothing for a form that is not the report.
void TransferPITTPNew(TFormularz* AForm, TDataTransferForm* AWrapper);

// UPO-A: free-standing text items the receipt fills, named by the numbers
// of the receipt's values.
const TMapaTransferu& MapaUPOA();
void TransferUPOA(TFormularz* AForm, TDataTransferForm* AWrapper);

// PIT-OP, the statement naming the organisation that receives 1 %.
const TMapaTransferu& MapaPITOP();
void TransferPITOP(TFormularz* AForm, TDataTransferForm* AWrapper);

// PIT-OP bis and PIT-WZ: free-standing text items whatever the caller
// stores in them.
const TMapaTransferu& MapaPITOPBIS();
void TransferPITOPBIS(TFormularz* AForm, TDataTransferForm* AWrapper);
const TMapaTransferu& MapaPITWZ();
void TransferPITWZ(TFormularz* AForm, TDataTransferForm* AWrapper);

}  // namespace calc
