#pragma once
// What the modules of deductions on PIT/O share: the return a person's
// amounts go to (the scale return or the lump-sum one), the PIT/O annexes
// under it, the person part of an annex and the message about amounts
// bound for a deceased spouse's separate return.
#include <functional>
#include <string>
#include <vector>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/nodes/asy_node.h"

namespace calc::pito {
class TPITO;
class TOdliczeniaOdDochodu;
}  // namespace calc::pito

namespace calc::assistant {

class TAsyField;

// The owner of the scale return that takes the scale amounts of person P:
// the spouse's own return only when the spouses settle separately.
TKogoDane OdlSkalaOwner(const TSubNode& pNode, TKogoDane pKogo);
// The person part (1 or 2) of that return's PIT/O: 2 only for the spouse's
// scale amounts in a joint settlement.
int OdlSkalaPart(const TSubNode& pNode, TKogoDane pKogo);
// The scale return (pRyczalt false) or the PIT-28 of pOwner; with pCreate a
// missing one is made, the scale return of the kind the root demands.
THolder* OdlReturn(const TSubNode& pNode, TKogoDane pOwner, bool pRyczalt, bool pCreate);
// The pIndex-th PIT/O of pOwner under the return; nullptr when there is none
// and none may be made.
pito::TPITO* OdlPITO(THolder* pReturn, TKogoDane pOwner, int pIndex, bool pCreate);
// The person part (1 or 2) of the income deductions of a PIT/O.
pito::TOdliczeniaOdDochodu* OdlPart(pito::TPITO* pPito, int pPart);
// Every PIT/O under every form of the return.
std::vector<pito::TPITO*> OdlAllPITO(const TSubNode& pNode);
// Every PIT/O under every form of the return, with its form's holder; with
// pFirstOnly only the first PIT/O of each form.
void OdlForEachPITO(const TSubNode& pNode,
                    const std::function<void(THolder*, pito::TPITO*)>& pVisit,
                    bool pFirstOnly = false);
// Each form of the return that has a PIT/O, with its first PIT/O.
void OdlForEachFirstPITO(const TSubNode& pNode,
                         const std::function<void(THolder*, pito::TPITO*)>& pVisit);
// The settlement kind is the spouses' joint one.
bool OdlJoint(const TSubNode& pNode);
// The message for an amount that would go to a deceased spouse's separate
// return.
std::string OdlDeceasedSpouseText();
// Adds that message to each answer that holds a value.
void OdlWarnDeceasedSpouse(const std::vector<TAsyField*>& pAnswers);

}  // namespace calc::assistant
