#pragma once
// The transfer maps of the library's forms. Each is registered by name in
// the registry of maps (calc/transfer/wrappers/transfer_maps.h) when the
// library loads, and checked then (transfer_map.h).
#include <vector>

#include "calc/maps/transfer_map.h"

namespace calc {

class TDataTransferForm;
class TFormularz;

// PIT/D: one part, for a PIT/D attached to a PIT-36/PIT-37 or a PIT-28.
const TMapaTransferu& MapaPITD();
void TransferPITD(TFormularz* AForm, TDataTransferForm* AWrapper);

// PIT-2K: one part, for a PIT-2K attached to a PIT-36/PIT-37 or a PIT-28.
const TMapaTransferu& MapaPIT2K();
void TransferPIT2K(TFormularz* AForm, TDataTransferForm* AWrapper);

// PIT-36/PIT-37: one position table, two parts.
inline constexpr std::size_t kCzescPIT36 = 0;
inline constexpr std::size_t kCzescPIT37 = 1;
const TMapaTransferu& MapaPITSkala();
// Binds the PIT-36 part when the return has JestemPIT36 chosen, the PIT-37
// part otherwise (also while no kind is chosen). Nothing for a form that is
// not the PIT-36/PIT-37 model.
void TransferPITSkala(TFormularz* AForm, TDataTransferForm* AWrapper);
void TransferPITSkala_PIT36(TFormularz* AForm, TDataTransferForm* AWrapper);
void TransferPITSkala_PIT37(TFormularz* AForm, TDataTransferForm* AWrapper);
// The set the wrapper belongs to settles the spouses jointly.
bool TransferPITSkala_IsMalzonkowRazem(TDataTransferForm* AWrapper);

// PIT/O: one part, for a PIT/O attached to a PIT-36/PIT-37 or a PIT-28.
const TMapaTransferu& MapaPITO();
void TransferPITO(TFormularz* AForm, TDataTransferForm* AWrapper);
// The set the wrapper belongs to settles the spouses jointly.
bool TransferPITO_IsMalzonkowRazem(TDataTransferForm* AWrapper);

// The information returns: one part per official version, the older
// first; the form's version text picks the part ("24" PIT-11, "19" PIT-R
// and PIT-40A/11A, any other text the older version; "8" PIT-8C, any other
// text the newer version).
inline constexpr std::size_t kWersjaStarsza = 0;
inline constexpr std::size_t kWersjaNowsza = 1;
const TMapaTransferu& MapaPIT11();
void TransferPIT11(TFormularz* AForm, TDataTransferForm* AWrapper);
const TMapaTransferu& MapaPITR();
void TransferPITR(TFormularz* AForm, TDataTransferForm* AWrapper);
const TMapaTransferu& MapaPIT40A11A();
void TransferPIT40A11A(TFormularz* AForm, TDataTransferForm* AWrapper);
const TMapaTransferu& MapaPIT8C();
void TransferPIT8C(TFormularz* AForm, TDataTransferForm* AWrapper);

// The maps of the information returns in a year whose forms have one
// version each (the 2017 library): each has one part, run whatever the
// form's version text. The library file of the year gives them
// (calc/year/<year>/); nullptr in a year whose forms come in versions.
struct TMapyInformacjiRoku {
  const TMapaTransferu* PIT11 = nullptr;
  const TMapaTransferu* PITR = nullptr;
  const TMapaTransferu* PIT40A11A = nullptr;
  const TMapaTransferu* PIT8C = nullptr;
};
const TMapyInformacjiRoku* MapyInformacjiRoku();

// The maps of the returns whose positions a year numbers otherwise than
// the 2018 forms (the 2017 library): the PIT-36/PIT-37 in two parts as
// MapaPITSkala, and the PIT/O; and of PIT-28, PIT-28/A, PIT-36L, PIT-38 and
// ZAP-3, which show no positions in a year that has no map of its own for
// them; and the ZAP-3 of the edition before the year's, which only such a
// year knows.
// The library file of the year gives them (calc/year/<year>/); nullptr
// where the 2018 maps serve.
struct TMapyZeznanRoku {
  const TMapaTransferu* PITSkala = nullptr;
  const TMapaTransferu* PITO = nullptr;
  const TMapaTransferu* PIT28 = nullptr;
  const TMapaTransferu* PIT28A = nullptr;
  const TMapaTransferu* PIT36L = nullptr;
  const TMapaTransferu* PIT38 = nullptr;
  const TMapaTransferu* ZAP3 = nullptr;
  const TMapaTransferu* ZAP3Old = nullptr;
};
const TMapyZeznanRoku* MapyZeznanRoku();

// US/PW: one part, for an order attached to any return that holds one.
const TMapaTransferu& MapaUSPW();
void TransferUSPW(TFormularz* AForm, TDataTransferForm* AWrapper);

// Every map of the library.
std::vector<const TMapaTransferu*> MapyBiblioteki();
// The maps the library runs in its year: every map of the library but the
// 2018 maps of the forms a year numbers otherwise (TMapyZeznanRoku,
// TMapyInformacjiRoku), which give way to the year's own maps, or to none
// where the year has none of its own.
std::vector<const TMapaTransferu*> MapyRoku();

}  // namespace calc
