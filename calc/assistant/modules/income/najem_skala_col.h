#pragma once
// The module of rental income taxed on the scale: domestic items write the
// rental row of the person's PIT-36, foreign ones carry the method of
// avoiding double taxation.
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/modules/income/najem_item.h"

namespace calc {
class TPIT36_Najem;
}

namespace calc::assistant {

class TNajemSkalaPolska : public TNajem {
 public:
  TAsyCurrency* FKoszty = nullptr;
  TAsyCurrency* FZaliczka = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void WriteDomestic(TPIT36_Najem* pRow);

 protected:
  TNajemSkalaPolska(TSysNode* pParent, TKogoDane pKogo)
      : TNajem(pParent, "TNajemSkalaPolska", pKogo, true) {}
  void CreateChildren() override;
};

class TNajemSkalaZagranica : public TNajem {
 public:
  TAsyText* FKraj = nullptr;
  TAsyBoolean* FProporcja = nullptr;
  TAsyBoolean* FProgresja = nullptr;
  TAsyCurrency* FKoszty = nullptr;
  TAsyCurrency* FPodatek = nullptr;

  TAsyForeignMethod Method() const { return {FKraj, FProporcja, FProgresja}; }
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;
  // Writes the item into a PIT/ZG annex of the person under that return.
  void WriteForeign(THolder* pSkala);

 protected:
  TNajemSkalaZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TNajem(pParent, "TNajemSkalaZagranica", pKogo, false) {}
  void CreateChildren() override;
};

class TNajemSkalaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Najem (skala)";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }
  TNajemSkalaPolska* AddPolska(TKogoDane pKogo);
  TNajemSkalaZagranica* AddZagranica(TKogoDane pKogo);

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void Update() override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TNajemSkalaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TNajemSkalaCol* NewNajemSkalaCol(TSysNode* parent);

}  // namespace calc::assistant
