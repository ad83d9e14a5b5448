#pragma once
// The module of the persons' identification data: one item per person.
// Unlike the other modules it writes not into a form of the return but into
// the taxpayer list of the set (the data every form shares), plus two flags
// of the PIT/D and PIT/O annexes, and it does so after the other modules
// have written the forms.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TAsyDaneIdentyfikacyjne;

class TAsyDaneIdentyfikacyjneCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "Dane identyfikacyjne";

  // The person's item, made when missing.
  TAsyDaneIdentyfikacyjne* Add(TKogoDane kogo);
  using TAsyCollection::Add;
  TAsyDaneIdentyfikacyjne* GetItemByKogo(TKogoDane kogo) const;
  // Writes the answers into the taxpayer list of the set and the two
  // annex flags; the root calls it after the forms are written.
  void UpdateForms_Direct();
  // The item's answers follow the return again.
  static void ClearLocks(TAsyDaneIdentyfikacyjne* item);

  TItemFactory ItemClass() override;
  void Update() override;
  // The module writes nothing on the ordinary pass.
  void UpdateForms() override {}
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia value) override;
  void CheckErrors() override;

 protected:
  explicit TAsyDaneIdentyfikacyjneCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}

 private:
  // The person has data in the return that calls for an item.
  bool OsobaMaDane(TKogoDane kogo) const;
  void UpdateItem(TAsyDaneIdentyfikacyjne& item);
};

TAsyDaneIdentyfikacyjneCol* NewAsyDaneIdentyfikacyjneCol(TSysNode* parent);

}  // namespace calc::assistant
