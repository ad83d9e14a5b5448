#pragma once
// Where the child relief lives on the forms: the persons' PIT-36/PIT-37
// returns and their PIT/O annexes, the child blocks of part E and the
// extra-refund section, looked up without making anything unless asked.
#include <string>
#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/nodes/asy_node.h"

namespace calc {
class TPITSkala;
class TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby;
}  // namespace calc

namespace calc::pito {
class TPITO;
class TPITO_DaneIdentyfikacyjneDziecka;
class TPITO_OdliczeniePITOsoby;
}  // namespace calc::pito

namespace calc::assistant {

// A broken invariant of the module: a programming error, stopped with the
// place it was found.
[[noreturn]] void UndAssertFailed(const std::string& pText, const char* pFile, int pLine);
#define VAXO_UND_ASSERT_FAILED(pText) ::calc::assistant::UndAssertFailed(pText, __FILE__, __LINE__)

// The settlement of the held return (rroUndefined without one).
TEnumRodzajRozliczenia UndRodzaj(const TSubNode& pNode);
bool UndSingle(TEnumRodzajRozliczenia pRodzaj);
TKogoDane UndOther(TKogoDane pKogo);

// The person's PIT-36/PIT-37 holder, only looked up; nullptr when none.
THolder* UndSkalaHolder(const TSubNode& pNode, TKogoDane pKogo);
// That holder, made when missing, of the kind the root demands.
THolder* UndSkalaCreate(const TSubNode& pNode, TKogoDane pKogo);
TPITSkala* UndSkalaOf(THolder* pHolder);
// Every PIT-36/PIT-37 holder of the set.
std::vector<THolder*> UndAllSkala(const TSubNode& pNode);
// The PIT/O annexes under a return, in list order.
std::vector<pito::TPITO*> UndPITOs(THolder* pSkala);
// The first of them; nullptr when none.
pito::TPITO* UndFirstPITO(THolder* pSkala);
// The person has a PIT-36/PIT-37, and one with a PIT/O under it.
bool UndHasSkala(const TSubNode& pNode, TKogoDane pKogo);
bool UndHasSkalaWithPITO(const TSubNode& pNode, TKogoDane pKogo);

// A child block's parent part (1 or 2).
pito::TPITO_OdliczeniePITOsoby* UndBlockPart(pito::TPITO_DaneIdentyfikacyjneDziecka* pBlock,
                                             int pPart);
// The first free block (no identity typed) of the annexes under the return,
// a new annex made after the last when none has one; nullptr when no annex
// can be had.
pito::TPITO_DaneIdentyfikacyjneDziecka* UndNextFreeBlock(THolder* pSkala, TKogoDane pOwner);
// The block holds no identity and no relief of either parent.
bool UndBlockDeepNull(pito::TPITO_DaneIdentyfikacyjneDziecka* pBlock);

// The extra-refund part of a return for a person (kdPod, kdMal of the set).
TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* UndRefundPart(TPITSkala* pSkala, TKogoDane pKogo);
// Its part by place (1: the return owner's, 2: the other spouse's).
TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* UndRefundPlace(TPITSkala* pSkala, int pPlace);

// The text or date an answer or a form field holds; empty or 0 when none.
std::string UndText(TAsyField* pAnswer);
std::string UndFieldText(TPoleFormularza* pField);
vaxo::TDateTime UndDate(TAsyDate* pAnswer);
vaxo::TDateTime UndFieldDate(TPoleFormularza* pField);

// The set's calculations are brought up to date.
void UndCalculatePending(const TSubNode& pNode);
// The spouses' joint child amount of the set; 0 without one.
Currency UndKwotaWspolna(const TSubNode& pNode);

}  // namespace calc::assistant
