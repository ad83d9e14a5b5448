#pragma once
// The module of the art. 21 exemption of a lump-sum taxpayer: per person
// the answer to the PIT-28 question whether the exemption is used (for all
// revenue, for part of it, or not).
#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TOsobaKorzystaZeZwolnieniaArt21Ryczalt : public TKogoNode {
 public:
  TAsyBoolean* FTakOdCalosciPrzychodow = nullptr;
  TAsyBoolean* FTakOdCzesciPrzychodow = nullptr;
  TAsyBoolean* FNie = nullptr;

  // The message that refuses the deletion while another lump-sum module
  // holds data of the person; empty when the item may go.
  std::string DeleteRefusal();
  void Update() override;
  using TAsyNode::Update;
  // Refused (with the message shown through the host's dialogs) while
  // DeleteRefusal says so.
  void Delete() override;
  // Shows the refusal through the host's dialogs.
  void ShowRefusal(const std::string& pRefusal);

 protected:
  TOsobaKorzystaZeZwolnieniaArt21Ryczalt(TSysNode* pParent, TKogoDane pKogo)
      : TKogoNode(pParent, {}, pKogo) {}
  void CreateChildren() override;
};

class TOsobaKorzystaZeZwolnieniaArt21RyczaltCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "";

  // The person's item, or nullptr.
  TSubNode* GetItemByKogo(TKogoDane kogo) const { return FirstItemOf(kogo); }
  // The person's item, made when missing; nullptr when none can be made.
  TSubNode* Add(TKogoDane kogo);
  using TAsyCollection::Add;
  // The person answered that the exemption covers part of the revenue, or
  // that it is not used.
  bool CzescLubNieKorzysta(TKogoDane kogo);

  std::int32_t GetItemMax() override { return 2; }
  TItemFactory ItemClass() override;
  // Refused like the item's own Delete while other lump-sum data of the
  // person need the answer.
  void DeleteItem(TSysNode* pItem) override;
  void DeleteAt(std::int32_t pIndex) override;
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void Update() override;
  using TAsyNode::Update;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TOsobaKorzystaZeZwolnieniaArt21RyczaltCol(TSysNode* parent)
      : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TOsobaKorzystaZeZwolnieniaArt21RyczaltCol* NewOsobaKorzystaZeZwolnieniaArt21RyczaltCol(
    TSysNode* parent);

}  // namespace calc::assistant
