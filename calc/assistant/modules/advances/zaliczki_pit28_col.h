#pragma once
// The module of the advances of the PIT-28: per person the twelve monthly
// lump-sum advances and the sum paid with its yes / no answer.
#include "calc/assistant/modules/advances/zaliczki_base.h"

namespace calc {
class TPIT28;
}

namespace calc::assistant {

class TZaliczkiPIT28 : public TZaliczki {
 public:
  TAsyCurrency* FZaliczkiWplacone = nullptr;
  TAsyBoolean* FZaliczkiWplacone_DodatkDzialan_Tak = nullptr;
  TAsyBoolean* FZaliczkiWplacone_DodatkDzialan_Nie = nullptr;
  TMiesiace FRyczalt{};

  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;
  void Delete() override;

  void WriteTo(TPIT28& pForm);
  // Reads every answer from its position, with its messages.
  void ReadFrom(TPIT28& pForm);

 protected:
  TZaliczkiPIT28(TSysNode* pParent, TKogoDane pKogo)
      : TZaliczki(pParent, "TZaliczkiPIT28", pKogo) {}
  void CreateChildren() override;
};

class TZaliczkiPIT28Col : public TZaliczkiCollection {
 public:
  static constexpr const char* kCaption = "Zaliczki (PIT-28)";

  // A new item of the person; nullptr when the root refuses it.
  TZaliczkiPIT28* Add(TKogoDane kogo) { return static_cast<TZaliczkiPIT28*>(AddFor(kogo)); }
  using TAsyCollection::Add;

  TItemFactory ItemClass() override;
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void Update() override;
  void ClearForms() override;
  void UpdateForms() override;

 protected:
  explicit TZaliczkiPIT28Col(TSysNode* parent) : TZaliczkiCollection(parent, kCaption) {}
  TSubNode* NewItem(TKogoDane pKogo) override;
};

// A new collection under parent (the root).
TZaliczkiPIT28Col* NewZaliczkiPIT28Col(TSysNode* parent);

}  // namespace calc::assistant
