#pragma once
// The module of the abolition relief (art. 27g): per person and per form of
// taxation how the relief is worked out, the social contributions that
// concern it and its amount; on the scale and the lump sum through PIT/O
// (deductions from tax), on the linear tax in the PIT-36L itself.
#include "calc/assistant/modules/deductions/odliczenia_osoby.h"

namespace calc::assistant {

// The four answers of one form of taxation.
struct TUlgaAbolicyjnaGrupa {
  TAsyBoolean* PrzezProgram = nullptr;
  TAsyBoolean* Samodzielnie = nullptr;
  TAsyCurrency* Skladki = nullptr;
  TAsyCurrency* Kwota = nullptr;

  bool Given() const;
};

class TUlgaAbolicyjna : public TOdlOsoba {
 public:
  TAsyBoolean* FSposobSkalaPrzezProgram = nullptr;
  TAsyBoolean* FSposobSkalaSamodzielnie = nullptr;
  TAsyCurrency* FSkladkSpolecznDotUlgArt27gSkala = nullptr;
  TAsyCurrency* FKwotaSkala = nullptr;
  TAsyBoolean* FSposobRyczaltPrzezProgram = nullptr;
  TAsyBoolean* FSposobRyczaltSamodzielnie = nullptr;
  TAsyCurrency* FSkladkSpolecznDotUlgArt27gRyczalt = nullptr;
  TAsyCurrency* FKwotaRyczalt = nullptr;
  TAsyBoolean* FSposobLiniowkaPrzezProgram = nullptr;
  TAsyBoolean* FSposobLiniowkaSamodzielnie = nullptr;
  TAsyCurrency* FSkladkSpolecznDotUlgArt27gLiniowka = nullptr;
  TAsyCurrency* FKwotaLiniowka = nullptr;

  TUlgaAbolicyjnaGrupa Skala() const;
  TUlgaAbolicyjnaGrupa Ryczalt() const;
  TUlgaAbolicyjnaGrupa Liniowka() const;
  std::vector<TAsyField*> Answers() const override;
  // A linear answer holds data.
  bool HasLinear();
  void CheckErrors() override;

 protected:
  TUlgaAbolicyjna(TSysNode* pParent, TKogoDane pKogo)
      : TOdlOsoba(pParent, "TUlgaAbolicyjna", pKogo) {}
  void CreateChildren() override;
};

class TUlgaAbolicyjnaCol : public TOdlOsobaCol {
 public:
  static constexpr const char* kCaption = "ODL: Ulga abolicyjna";

  TOdlOsoba* AddKogo(TKogoDane pKogo) override;
  TItemFactory ItemClass() override;
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TUlgaAbolicyjnaCol(TSysNode* parent) : TOdlOsobaCol(parent, kCaption) {}
  void Rebuild() override;

 private:
  void WritePITO(TUlgaAbolicyjna* pItem, bool pRyczalt);
  void WritePIT36L(TUlgaAbolicyjna* pItem);
};

// A new collection under parent (the root).
TUlgaAbolicyjnaCol* NewUlgaAbolicyjnaCol(TSysNode* parent);

}  // namespace calc::assistant
