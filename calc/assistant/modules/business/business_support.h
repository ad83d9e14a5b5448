#pragma once
// What the business modules share: the text of an answer, the message of a
// deceased spouse, the walk over the annexes of one kind of a return and
// the lump-sum settlement rule.
#include <cstdint>
#include <functional>
#include <string>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/holders/holder.h"

namespace calc::assistant {

class TAsyCollection;

// The text of a text answer; empty for none.
std::string DGText(TAsyText* pAnswer);
// The text trimmed, in lower case.
std::string DGTrimmedLower(const std::string& pText);
// The deceased-spouse message of a module, formatted with the tax year;
// pFormat holds two %d.
std::string DGDeceasedText(const char* pFormat);
// The first annex of kind pKind of person P under pReturn for which pTake
// holds, else the first one without the user's data, else a new one after
// the last. Nullptr when none can be had.
THolder* DGPlaceAnnex(THolder* pReturn, THolderKind pKind, TKogoDane pKogo,
                      const std::function<bool(THolder*)>& pTake);
// Calls pVisit for every annex of kind pKind under every return of kind
// pReturnKind of the held set.
void DGForEachAnnex(const TSubNode& pNode, THolderKind pReturnKind, THolderKind pKind,
                    const std::function<void(THolder*)>& pVisit);
// A lump-sum module's settlement: a spouse's item, or the taxpayer's under
// a joint settlement, needs the spouses to settle separately; the
// taxpayer's makes a single parent's settlement an individual one.
TEnumRodzajRozliczenia DGLumpSumSettlement(TEnumRodzajRozliczenia pValue, bool pSpouseHasItem,
                                           bool pTaxpayerHasItem);
// Some item of the person (any for kdUndef) is one the collection holds.
bool DGHasItemOf(const TAsyCollection& pCol, TKogoDane pKogo);

}  // namespace calc::assistant
