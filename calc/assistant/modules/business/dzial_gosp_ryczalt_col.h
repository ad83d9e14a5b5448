#pragma once
// The module of business income taxed as a lump sum: a sole proprietorship
// writes its revenue by rate into a PIT-28/A annex, a partnership share
// into a section of a PIT-28/B annex, each of the person's own PIT-28.
#include <array>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/modules/business/dzial_gosp_ryczalt_rows.h"

namespace calc {
class TPIT28A;
class TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki;
}  // namespace calc

namespace calc::assistant {

// The revenue of one rate.
class TRyczaltStawka : public TSubNode {
 public:
  TAsyCurrency* FBezZwolnienia = nullptr;
  TAsyCurrency* FZeZwolnieniem = nullptr;
  TAsyCurrency* FArt17 = nullptr;

  std::array<TAsyCurrency*, 3> Kwoty() const { return {FBezZwolnienia, FZeZwolnieniem, FArt17}; }
  void Write(const TDGWierszStawki& pRow);
  void ReadFrom(const TDGWierszStawki& pRow);

 protected:
  explicit TRyczaltStawka(TSysNode* pParent) : TSubNode(pParent, {}) {}
  void CreateChildren() override;
};

class TDzialGospRyczalt : public TKogoNode {
 public:
  TAsyBoolean* FDzialalnoscJednoosobowa = nullptr;
  TAsyBoolean* FDzialalnoscSpolka = nullptr;
  TAsyText* FRodzajDzialal = nullptr;
  TAsyText* FMiejsceDzialal = nullptr;
  TAsyText* FNazwaSpolki = nullptr;
  TAsyText* FNipSpolki = nullptr;
  TAsyFloat* FUdzialPodatnika = nullptr;
  TRyczaltStawka* FStawka3Podatnik = nullptr;
  TRyczaltStawka* FStawka5Podatnik = nullptr;
  TRyczaltStawka* FStawka8Podatnik = nullptr;
  TRyczaltStawka* FStawka10Podatnik = nullptr;
  TRyczaltStawka* FStawka17Podatnik = nullptr;
  TRyczaltStawka* FStawka20Podatnik = nullptr;
  TRyczaltStawka* FStawka3Spolka = nullptr;
  TRyczaltStawka* FStawka5Spolka = nullptr;
  TRyczaltStawka* FStawka8Spolka = nullptr;
  TRyczaltStawka* FStawka10Spolka = nullptr;
  TRyczaltStawka* FStawka17Spolka = nullptr;
  TRyczaltStawka* FStawka20Spolka = nullptr;

  bool Polska() const noexcept { return FPolska; }
  // The rate rows in the order of the rates.
  std::array<TRyczaltStawka*, kDGStawki> Podatnik() const;
  std::array<TRyczaltStawka*, kDGStawki> Spolka() const;
  void WritePIT28A(TPIT28A* pAnnex);
  void WritePIT28B(TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* pSection);

  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  TDzialGospRyczalt(TSysNode* pParent, TKogoDane pKogo, bool pPolska)
      : TKogoNode(pParent, "TDzialGospRyczalt", pKogo), FPolska(pPolska) {}
  void CreateChildren() override;

 private:
  void AdjustAnswers(TSysNode* pChanged);

  bool FPolska;
};

class TDzialGospRyczaltCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: DG (ryczalt)";

  // A new item of the person; nullptr when the change is refused.
  TDzialGospRyczalt* Add(TKogoDane pKogo, bool pPolska);
  using TAsyCollection::Add;
  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void Update() override;
  using TAsyNode::Update;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TDzialGospRyczaltCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}

 private:
  void WritePIT28A(TKogoDane pKogo);
  void WritePIT28B(TKogoDane pKogo);
  void RebuildPIT28A(THolder* pPIT28, TKogoDane pKogo);
  void RebuildPIT28B(THolder* pPIT28, TKogoDane pKogo);
};

// A new collection under parent (the root).
TDzialGospRyczaltCol* NewDzialGospRyczaltCol(TSysNode* parent);

}  // namespace calc::assistant
