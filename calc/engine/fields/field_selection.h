#pragma once
// Helpers of the form models that work on fields: whether a box or position
// is filled, the rule "only one of these positions may be filled", names
// printed on two lines, and a list of nodes keyed by their identifiers.
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/main_interfaced_object.h"
#include "shared/string_list.h"

namespace calc {

class TFormNode;
class TPoleFormularza;

// A chosen option item, a yes/no field that is true, or any other field that
// is not empty. False for nodes that are not fields.
bool CzyZaznaczone(TFormNode* pPole);

// The first filled field of the list (nullptr when none) and, in `pText`, the
// position placeholders of all filled fields joined by ", ", each once.
TPoleFormularza* ListaZaznaczonychPozycji(const std::vector<TFormNode*>& pLista,
                                          std::string& pText);

// When some field of the list is filled, adds to the first one an errHigh
// error from the message, with the list of filled positions as its argument.
void AddErrorToFirstChecked(const std::vector<TFormNode*>& pLista, const TUserMsg& pMessage);

// Puts a name that does not fit one line into `pFirst` and its continuation
// field: see PodzielTekstNaDwie. A blank text leaves the continuation as it is;
// a text that fits empties it.
void SplitTextIntoTwoFields(std::string_view pText, int pMinimum, TPoleFormularza* pSecond,
                            std::string& pFirst);

// Nodes in order of addition, found by identifier.
class TCustomObjectList : public TMainInterfacedObject {
 public:
  TCustomObjectList();

  // The node's index, or -1 (and nothing added) when a node with its
  // identifier is already listed. nullptr throws vaxo::Exception.
  int Add(TFormNode* obj);
  void Clear();
  int Count() const { return static_cast<int>(FList.size()); }
  // True when a node has the identifier (decimal text); `index` is then its
  // index in the list.
  bool Find(std::string_view SID, int& index) const;
  // Throws vaxo::Exception for an index outside the list.
  TFormNode* GetItems(int index) const;
  TFormNode* Items(int index) const { return GetItems(index); }

 protected:
  ~TCustomObjectList() override = default;

 private:
  vaxo::TStringList FSortList;  // identifiers, sorted, with the index in FList
  std::vector<TFormNode*> FList;
};

}  // namespace calc
