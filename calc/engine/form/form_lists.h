#pragma once
// Lists of forms: TFormulDataList, an extendable list of annexes (its forms
// are also its children), and TFormulDataListKogoData, the list of one
// person's annexes that the models' annex lists derive from.
//
// A model's list declares typed adders (AddPITO, AddPITD, ...). Each has one
// shape: clear LastError; no enclosing set of forms: nothing; a settlement
// kind that does not allow the annex: LastError 2 with its message, nothing;
// otherwise the annex is made, appended and invalidated. AddTypedItem is that
// shape; adders with rules of their own check them and call CreateItem.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/forms.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/set/form_set_queries.h"
#include "calc/engine/tree/form_node.h"

namespace calc {

inline constexpr const char* kNiedozwoloneRodzajRozliczenia =
    "Niedozwolone przy danym rodzaju rozliczenia";

class TFormulDataList : public TFormNode {
  VAXO_NODE_CLASS(TFormulDataList, TFormNode)

 public:
  using TFormNode::TFormNode;

  // ---- Virtual operations added by the list, in slot order ----
  // Appends a ready form (made with the list as its parent), releases all
  // short locks and marks the list to be calculated. Never refuses.
  virtual TFormularz* AddItem(TFormularz* AItem);
  // Removes and frees the form at the index; false for a negative index. An
  // index past the end removes nothing but still answers true.
  virtual bool RemoveItem(int Index);

  // These run the list's read hook first (pending calculation is done).
  int Count();
  int CountEnabled();
  // -1 when the form is not in the list.
  int ItemIndex(const TFormularz* pItem);
  // Without the read hook.
  int GetCountWithoutCalcInvok() const { return static_cast<int>(FList.size()); }
  // nullptr outside the list.
  TFormularz* GetItem(int Index) const;
  TFormularz* Item(int Index) const { return GetItem(Index); }
  template <typename T>
  T* ItemAs(int Index) const {
    TFormularz* item = GetItem(Index);
    return item != nullptr && item->Is<T>() ? static_cast<T*>(item) : nullptr;
  }
  // The forms of the class (or a descendant; by reference or by name), in
  // the list's order and without the read hook: a set holds many forms of
  // few classes and is walked for one class many times a pass, so each view
  // is made once until the list changes. A walk keeps its view alive.
  using TItemsView = std::shared_ptr<const std::vector<TFormularz*>>;
  TItemsView ItemsOfClass(const TNodeClass& AClass) const;
  TItemsView ItemsOfClassName(std::string_view AClassName) const;

 protected:
  // The shape of a typed adder: pDozwolone(settlement kind) tells whether the
  // kind allows the annex; the annex is made with caption ACaption.
  template <typename T, typename Allowed>
  T* AddTypedItem(const std::string& ACaption, Allowed&& pDozwolone) {
    SetLastError(0, {});
    TFormSetQueries* set = FormSetOf(this);
    if (set == nullptr) return nullptr;
    if (!pDozwolone(set->_RodzajRozliczenia())) {
      SetLastError(2, kNiedozwoloneRodzajRozliczenia);
      return nullptr;
    }
    return CreateItem<T>(ACaption);
  }
  // Makes an annex of class T in the list (enabled), appends it and marks
  // its branch to be calculated.
  template <typename T>
  T* CreateItem(const std::string& ACaption) {
    T* item = MakeNode<T>(static_cast<TFormNode*>(this), ACaption, true);
    AddItem(item);
    item->InvalidateBranch();
    return item;
  }
  // The same for an annex class known only by its class reference (a model
  // found in the registry of kinds). Throws vaxo::Exception for a class that
  // is not a form or cannot be made from (parent, caption, enabled).
  TFormularz* CreateItemOfClass(const TNodeClass& pKlasa, const std::string& ACaption);
  void BeforeDestruction() override;
  // A form freed on its own leaves the list as well as the children.
  void RemoveChildNode(TFormNode* ANode) override;

 private:
  struct TClassView {
    const TNodeClass* klass;  // nullptr for a view by name
    std::string name;
    TItemsView items;
  };
  template <typename Matches>
  TItemsView View(const TNodeClass* AClass, std::string_view AName, Matches&& AMatches) const;
  void ListChanged() { FClassViews.clear(); }

  std::vector<TFormularz*> FList;
  mutable std::vector<TClassView> FClassViews;
};

// A list of one person's annexes.
class TFormulDataListKogoData : public TKogoDaneNode<TFormulDataList> {
  VAXO_NODE_CLASS(TFormulDataListKogoData, TFormulDataList)

 public:
  // APodatnikOnForm is not used: the list's annexes answer their own.
  TFormulDataListKogoData(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm,
                          const std::string& ACaption, bool AEnable = true);
  // Takes the whose-data from the nearest ancestor answering IKogoDane;
  // throws vaxo::Exception when there is none.
  TFormulDataListKogoData(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true);
};

}  // namespace calc
