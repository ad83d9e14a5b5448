#pragma once
// The module of the advances of the PIT-36L: per person the advances due of
// the business and the special branches of agricultural production, the
// monthly amounts and the sum the person paid. A year whose return settles
// against one typed sum of the advances paid (without the art. 30g tables)
// asks the yes / no of that sum and has only the first three monthly tables
// and no totals; the answers the year has not stay nullptr.
#include "calc/assistant/modules/advances/zaliczki_base.h"

namespace calc {
class TPIT36L;
}

namespace calc::assistant {

class TZaliczkiPIT36L : public TZaliczki {
 public:
  TZaliczkiDGLiniowka* FDzialGosp = nullptr;
  TZaliczkiZrodlo* FDSPR = nullptr;
  TAsyCurrency* FZaliczkiWplacone = nullptr;
  TAsyBoolean* FZaliczkiWplacone_DodatkDzialan_Tak = nullptr;
  TAsyBoolean* FZaliczkiWplacone_DodatkDzialan_Nie = nullptr;
  TMiesiace FPodatekArt44ust1b{};
  TMiesiace FOdsetkiArt22eUst1{};
  TMiesiace FZaliczkiArt44ust1{};
  TMiesiace FNaleznPodatekArt30gM{};
  TMiesiace FZaplaconPodatekArt30gM{};
  TMiesiace FZaplaconZalArt44Ust1Pkt1M{};
  TAsyCurrency* FZaliczkiArt44ust1Razem = nullptr;
  TAsyCurrency* FNaleznPodatekArt30gRazem = nullptr;
  TAsyCurrency* FZaplaconPodatekArt30gRazem = nullptr;
  TAsyCurrency* FZaplaconZalArt44Ust1Pkt1Razem = nullptr;

  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;
  void Delete() override;

  // Nothing of the item reaches the return.
  bool NothingToWrite();
  void WriteTo(TPIT36L& pForm);
  // Reads every answer from its position, with its messages.
  void ReadFrom(TPIT36L& pForm);
  // The six monthly tables, in the order they are made (a year without
  // the art. 30g tables leaves the last three nullptr-filled).
  std::array<TMiesiace*, 6> Tabele();
  // The four yearly totals (nullptr in a year without them).
  std::array<TAsyCurrency*, 4> Razem() const;

 protected:
  TZaliczkiPIT36L(TSysNode* pParent, TKogoDane pKogo)
      : TZaliczki(pParent, "Zaliczki - PIT-36L", pKogo) {}
  void CreateChildren() override;

 private:
  // The paid sum with its yes / no, in the year that asks it.
  bool MaPytanieWplacone() const { return FZaliczkiWplacone_DodatkDzialan_Tak != nullptr; }
  TWplacone Wplacone() const {
    return {FZaliczkiWplacone_DodatkDzialan_Tak, FZaliczkiWplacone_DodatkDzialan_Nie,
            FZaliczkiWplacone};
  }
};

class TZaliczkiPIT36LCol : public TZaliczkiCollection {
 public:
  static constexpr const char* kCaption = "Zalczki (PIT-36L)";

  // A new item of the person; nullptr when the root refuses it.
  TZaliczkiPIT36L* Add(TKogoDane kogo) { return static_cast<TZaliczkiPIT36L*>(AddFor(kogo)); }
  using TAsyCollection::Add;

  TItemFactory ItemClass() override;
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void Update() override;
  void ClearForms() override;
  void UpdateForms() override;

 protected:
  explicit TZaliczkiPIT36LCol(TSysNode* parent) : TZaliczkiCollection(parent, kCaption) {}
  TSubNode* NewItem(TKogoDane pKogo) override;
};

// A new collection under parent (the root).
TZaliczkiPIT36LCol* NewZaliczkiPIT36LCol(TSysNode* parent);

}  // namespace calc::assistant
