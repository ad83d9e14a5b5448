#pragma once
// What the modules with one item per person on the PIT/O share: the item
// and collection base (one item per person, the answers read back from the
// forms, rebuilt from the forms while the root reconstructs), the PIT/O and
// its column an amount of a person goes to, the walk over the PIT/O columns
// the reconstruction reads and the messages for data bound for a deceased
// spouse's separate return.
#include <functional>
#include <string>
#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/modules/asy_collection.h"

namespace calc::pito {
class TPITO;
class TOdliczeniaOdDochodu;
class TOdliczeniaOdPodatku;
}  // namespace calc::pito

namespace calc::assistant {

class THolder;

// An item of one person; its answers are read back from the fields they
// were last bound to.
class TOdlOsoba : public TKogoNode {
 public:
  // Every answer of the item, in order.
  virtual std::vector<TAsyField*> Answers() const = 0;
  void Update() override;
  using TAsyNode::Update;

 protected:
  TOdlOsoba(TSysNode* pParent, std::string pTextId, TKogoDane pKogo)
      : TKogoNode(pParent, std::move(pTextId), pKogo) {}
};

class TOdlOsobaCol : public TAsyCollection {
 public:
  TOdlOsoba* GetItemByKogo(TKogoDane pKogo) const;
  // The person's item, made when missing (nullptr when refused).
  TOdlOsoba* ItemFor(TKogoDane pKogo);
  // A new item of the person; nullptr when the person has one or the root
  // refuses it.
  virtual TOdlOsoba* AddKogo(TKogoDane pKogo) = 0;
  void Update() override;
  using TAsyNode::Update;

 protected:
  using TAsyCollection::TAsyCollection;
  // Reads the items back from the forms while the root reconstructs.
  virtual void Rebuild() = 0;
  // The add of AddKogo: nullptr when the person has an item.
  TOdlOsoba* AddOsoba(TKogoDane pKogo, const TItemFactory& pFactory);
};

// The PIT/O an amount of person P goes to: under P's PIT-28 (pRyczalt) or
// under the scale return of the owner the settlement gives; made when
// missing. Nullptr when none can be had.
pito::TPITO* OdlTargetPITO(const TSubNode& pNode, TKogoDane pKogo, bool pRyczalt);
// Its column: 2 only for the spouse's scale amount in a joint settlement.
int OdlTargetColumn(const TSubNode& pNode, TKogoDane pKogo, bool pRyczalt);
// The deductions from tax of a column (1 or 2) of a PIT/O.
pito::TOdliczeniaOdPodatku* OdlTaxPart(pito::TPITO* pPito, int pPart);
// The columns the reconstruction reads: for each form with a PIT/O (only the
// scale returns with pSkalaOnly), its first PIT/O and each column with the
// person whose amount it holds and whether it is a lump-sum one.
void OdlForEachRebuildColumn(const TSubNode& pNode, bool pSkalaOnly,
                             const std::function<void(TKogoDane pKogo, bool pRyczalt,
                                                      pito::TPITO* pPito, int pColumn)>& pRead);
// One field of a column (1 or 2) of a PIT/O; nullptr when it has none.
using TOdlPole = std::function<TPoleFormularza*(pito::TPITO* pPito, int pColumn)>;
// Writes the answer of person P into the field of the PIT/O and column its
// amounts go to (made when missing).
void OdlWrite(const TSubNode& pNode, TKogoDane pKogo, bool pRyczalt, TAsyField* pAnswer,
              const TOdlPole& pPole);
// Empties the field (with its branch) in both columns of every PIT/O.
void OdlClearEverywhere(const TSubNode& pNode, const TOdlPole& pPole);
// Reconstruction of one amount per form: every column whose field passes
// pHasData gives the person's item (made when missing) the answer pAnswer
// names, read from the field.
void OdlRebuildAmounts(TOdlOsobaCol& pCol, bool pSkalaOnly, const TOdlPole& pPole,
                       const std::function<bool(TPoleFormularza*)>& pHasData,
                       const std::function<TAsyField*(TOdlOsoba*, bool pRyczalt)>& pAnswer);

// The message for data other than amounts bound for a deceased spouse's
// separate return.
std::string OdlDeceasedSpouseDataText();
// The amount message on each answer that is not empty, the data message on
// each yes/no that is true and each text that is not empty.
void OdlWarnDeceased(const std::vector<TAsyField*>& pAmounts, const std::vector<TAsyField*>& pData);
// The rules of the modules with a linear answer: L(P) P's linear answer
// holds data, S the spouse holds data.
TEnumRodzajRozliczenia OdlLinearDemand(TEnumRodzajRozliczenia pValue, bool pSpouse, bool pLinPod,
                                       bool pLinMal);

}  // namespace calc::assistant
