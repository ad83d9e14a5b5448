#pragma once
// What the income modules share: the item that belongs to one person and is
// either domestic or foreign, the two methods of avoiding double taxation of
// a foreign item, and the scale returns the domestic rows go to.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/nodes/asy_node.h"

namespace calc {
class TPITSkala;
class TPITZG;
}  // namespace calc

namespace calc::assistant {

class TAsyCollection;

// An income item of one person, domestic or foreign for its whole life.
class TAsyIncomeItem : public TKogoNode {
 public:
  bool Polska() const noexcept { return FPolska; }

 protected:
  TAsyIncomeItem(TSysNode* pParent, std::string pTextId, TKogoDane pKogo, bool pPolska)
      : TKogoNode(pParent, std::move(pTextId), pKogo), FPolska(pPolska) {}

 private:
  bool FPolska;
};

// The answers of a foreign item that say where the income was earned and how
// double taxation is avoided.
struct TAsyForeignMethod {
  TAsyText* Kraj = nullptr;
  TAsyBoolean* Proporcja = nullptr;
  TAsyBoolean* Progresja = nullptr;

  // The method just chosen clears the other one.
  void Exclude(const TSysNode* pChanged) const;
  // The messages of a foreign item: no method chosen (under the full check
  // only) and Poland given as the foreign country.
  void Check(const TSubNode& pItem) const;
};

// The set's full error check is on.
bool AsyFullCheck(const TSubNode& pNode);
// The taxpayer list marks the spouse deceased.
bool AsySpouseDeceased(const TSubNode& pNode);
// The settlement kind of the held return.
TEnumRodzajRozliczenia AsySettlement(const TSubNode& pNode);
// A spouse's item needs the spouses' settlement from an individual or
// undefined one.
TEnumRodzajRozliczenia AsyJointForSpouse(TEnumRodzajRozliczenia pValue, bool pSpouseHasItem);
// The scale return a domestic row of person P goes to: the spouse's own
// only when the spouses settle separately, else the taxpayer's; of the kind
// the root requires, made when missing. Nullptr when none can be had.
TPITSkala* AsyDomesticSkala(const TSubNode& pNode, TKogoDane pKogo);
// The forms of every scale return of the held set.
std::vector<TPITSkala*> AsyAllSkala(const TSubNode& pNode);
// Items of the person (any for kdUndef), domestic when pPolska.
bool AsyHasItem(const TAsyCollection& pCol, TKogoDane pKogo, bool pPolska);
bool AsyHasAnyItem(const TAsyCollection& pCol, TKogoDane pKogo);

// Writes a pair of exclusive yes/no answers into the two items of a form's
// option group: the one not chosen first, so that the chosen one stands;
// with neither chosen the group is left empty.
void AsyWritePair(TAsyBoolean* pA, TPoleFormularza* pFieldA, TAsyBoolean* pB,
                  TPoleFormularza* pFieldB);
// When pChanged is one of the pair and now chosen, the other is cleared;
// true when pChanged belongs to the pair.
bool AsyExcludePair(const TSysNode* pChanged, TAsyBoolean* pA, TAsyBoolean* pB);
// Writes an answer into its form field (nothing without one).
void AsyWrite(TAsyField* pAnswer, TPoleFormularza* pField);
// Reads the answers back from the fields they were bound to.
void AsyReadBack(std::initializer_list<TAsyField*> pAnswers);

// The scale return that holds the PIT/ZG annexes of person P: the
// taxpayer's under a joint settlement, else P's own; of kind pTyp, made
// when missing. Nullptr when none can be had.
THolder* AsyForeignSkala(const TSubNode& pNode, TKogoDane pKogo,
                         vaxo::TPITSkalaRodzajPowiazan pTyp);
// The PIT/ZG annex of person P under that return for a foreign item of
// country pKraj: the first of that country for which pFree holds, else a new
// one after the last (always a new one without pFree). Nullptr when none
// can be had. The country is written into the annex.
TPITZG* AsyPlaceForeign(THolder* pSkala, TKogoDane pKogo, TAsyText* pKraj,
                        const std::function<bool(TPITZG*)>& pFree);
// Every PIT/ZG annex under the scale returns of the held set.
std::vector<TPITZG*> AsyAllPITZG(const TSubNode& pNode);

// The root is rebuilding the answers from the forms.
bool AsyRebuilding(const TSubNode& pNode);
// The scale returns the answers are rebuilt from, with the column (1 or 2)
// that holds the person's rows: the taxpayer's column 1, under a joint
// settlement its column 2 for the spouse, under a separate one the spouse's
// own return.
void AsyForEachRebuildColumn(const TSubNode& pNode,
                             const std::function<void(TPITSkala*, int, TKogoDane)>& pRead);
// Some of the fields is not empty for the assistant.
bool AsyAnyFilled(std::initializer_list<TPoleFormularza*> pFields);
// Reads each answer from its field, with the field's messages.
void AsyReadFrom(std::initializer_list<std::pair<TAsyField*, TPoleFormularza*>> pPairs);

// Empties a form node, with everything below it when pDeep.
void AsyEmptyNode(TFormNode* pNode, bool pDeep);

}  // namespace calc::assistant
