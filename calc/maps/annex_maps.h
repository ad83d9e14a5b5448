#pragma once
// The transfer maps of the annexes that several returns share: PIT/B,
// ORD-ZU, PIT/Z, PIT/ZG, PIT/M, SPR/MT, and the business annexes PIT/DS,
// PIT/BR, OSDP and PIT/MIT. Each has one part, runs once on a new wrapper
// and is registered by name when the library loads (transfer_map.h).
#include "calc/maps/transfer_map.h"

namespace calc {

class TDataTransferForm;
class TFormularz;

// PIT/B, for a PIT-36/PIT-37 and a PIT-36L; the form of 2017 ends with a
// third documentation question, and its own map runs on it.
const TMapaTransferu& MapaPITB();
const TMapaTransferu& MapaPITB2017();
void TransferPITB(TFormularz* AForm, TDataTransferForm* AWrapper);

// ORD-ZU, the statement of reasons for a correction.
const TMapaTransferu& MapaORDZU();
void TransferORDZU(TFormularz* AForm, TDataTransferForm* AWrapper);

// PIT/Z, the business income exempt under art. 44 ust. 7a.
const TMapaTransferu& MapaPITZ();
void TransferPITZ(TFormularz* AForm, TDataTransferForm* AWrapper);

// PIT/ZG, the income from one foreign country, for a PIT-36/PIT-37, a
// PIT-36L, a PIT-38 and a PIT-39; the form of 2017 lacks the art. 27 ust. 8
// business revenue and the unregistered activity, and its own map runs on
// it.
const TMapaTransferu& MapaPITZG();
const TMapaTransferu& MapaPITZG2017();
void TransferPITZG(TFormularz* AForm, TDataTransferForm* AWrapper);
// The annex's main return is a PIT-36/PIT-37 chosen as a PIT-36.
bool TransferPITZG_IsPIT36(TFormularz* AForm);

// PIT/M, the income of minor children, for a PIT-36/PIT-37.
const TMapaTransferu& MapaPITM();
void TransferPITM(TFormularz* AForm, TDataTransferForm* AWrapper);

// SPR/MT, the report on an advance pricing agreement.
const TMapaTransferu& MapaSPRMT();
void TransferSPRMT(TFormularz* AForm, TDataTransferForm* AWrapper);

// PIT/DS, activity in special economic zones; the form of 2017 asks three
// documentation questions, and its own map runs on it.
const TMapaTransferu& MapaPITDS();
const TMapaTransferu& MapaPITDS2017();
void TransferPITDS(TFormularz* AForm, TDataTransferForm* AWrapper);

// PIT/BR, the research-and-development relief: the form of version 3 in
// the 2018 library, of version 2 in the 2017 library.
const TMapaTransferu& MapaPITBR();
const TMapaTransferu& MapaPITBR2017();
void TransferPITBR(TFormularz* AForm, TDataTransferForm* AWrapper);

// OSDP, the statement on the preparation of tax documentation.
const TMapaTransferu& MapaOSDP();
void TransferOSDP(TFormularz* AForm, TDataTransferForm* AWrapper);

// PIT/MIT, the tax on fixed assets (the form of 2018 only).
const TMapaTransferu& MapaPITMIT();
void TransferPITMIT(TFormularz* AForm, TDataTransferForm* AWrapper);

}  // namespace calc
