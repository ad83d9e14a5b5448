#pragma once
// The module of donations: one item per donation, with the donee and the
// amounts of both persons for the scale return and for the lump-sum return,
// written into the donation sections of PIT/O annexes, five per annex.
#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/modules/asy_collection.h"

namespace calc::pito {
class TPITO_KwotaDarowizny;
}

namespace calc::assistant {

class THolder;

// The amounts of one person for one kind of return.
class TKwotyDarowizny : public TSubNode {
 public:
  // Offered to the host only: the forms take the deducted parts.
  TAsyCurrency* FKwotaDarowizny = nullptr;
  TAsyCurrency* FDarowiznaLimitowanaPozytekPublicznyKw = nullptr;
  TAsyCurrency* FDarowiznaLimitowanaKultReligijnyKw = nullptr;
  TAsyCurrency* FDarowiznaLimitowanaKrwiodawstwoKw = nullptr;
  TAsyCurrency* FDarowiznaOdrebneUstawyKw = nullptr;

  bool HasAmounts() { return !DeepEmpty(); }
  // The four deducted parts, in the order of the form.
  std::vector<TAsyField*> Deductions() const;
  void Write(pito::TPITO_KwotaDarowizny* pTarget);
  void ReadFrom(pito::TPITO_KwotaDarowizny* pSource);

 protected:
  TKwotyDarowizny(TSysNode* pParent, std::string pTextId) : TSubNode(pParent, std::move(pTextId)) {}
  void CreateChildren() override;
};

class TDarowizna : public TSubNode {
 public:
  TAsyText* FNazwaObdarowanego = nullptr;
  TAsyText* FKrajObdarowanego = nullptr;
  TKwotyDarowizny* FPodatnikSkala = nullptr;
  TKwotyDarowizny* FPodatnikRyczalt = nullptr;
  TKwotyDarowizny* FMalzonekSkala = nullptr;
  TKwotyDarowizny* FMalzonekRyczalt = nullptr;

  // The group of the person for the return kind.
  TKwotyDarowizny* Group(TKogoDane pKogo, bool pRyczalt) const;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  explicit TDarowizna(TSysNode* pParent) : TSubNode(pParent, "TDarowizna") {}
  void CreateChildren() override;
};

class TDarowiznaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Darowizny";

  // A new donation; nullptr when the root refuses it.
  TDarowizna* AddDarowizna();
  TItemFactory ItemClass() override;

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void Update() override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TDarowiznaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}

 private:
  std::vector<TDarowizna*> Donations() const;
  // Some donation that is not empty has amounts in the group.
  bool AnyGroupWithAmounts(TKogoDane pKogo, bool pRyczalt) const;
  // The k-th donation written into the return of pOwner: its section of
  // the annex number k div 5; false when no annex can be had.
  bool WriteDonation(THolder* pReturn, TKogoDane pOwner, int pK, TDarowizna* pDonation,
                     TKwotyDarowizny* pPart1, TKwotyDarowizny* pPart2);
  void WriteGroups(TKogoDane pKogo, bool pRyczalt);
  void Rebuild();
};

// A new collection under parent (the root).
TDarowiznaCol* NewDarowiznaCol(TSysNode* parent);

}  // namespace calc::assistant
