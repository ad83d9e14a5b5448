#pragma once
// What the two modules of other deductions share: per person an amount and
// a description for the scale return and for the lump-sum return (both on
// PIT/O, which has one description per annex) and an amount for the
// PIT-36L. The modules differ in the fields they fill.
#include <functional>

#include "calc/assistant/modules/deductions/odliczenia_osoby.h"

namespace calc {
class TPIT36L;
}

namespace calc::assistant {

class TOdlInne : public TOdlOsoba {
 public:
  TAsyCurrency* FKwotaSkala = nullptr;
  TAsyText* FOpisSkala = nullptr;
  TAsyCurrency* FKwotaRyczalt = nullptr;
  TAsyText* FOpisRyczalt = nullptr;
  TAsyCurrency* FPIT36L = nullptr;

  std::vector<TAsyField*> Answers() const override {
    return {FKwotaSkala, FOpisSkala, FKwotaRyczalt, FOpisRyczalt, FPIT36L};
  }
  void CheckErrors() override;

 protected:
  using TOdlOsoba::TOdlOsoba;
  void CreateChildren() override;
};

class TOdlInneCol : public TOdlOsobaCol {
 public:
  // The fields a module fills: the amount of a PIT/O column, the annex's
  // description and the PIT-36L amount.
  struct TPola {
    TOdlPole Kwota;
    std::function<TPoleFormularza*(pito::TPITO*)> Opis;
    std::function<TPoleFormularza*(TPIT36L*)> PIT36L;
  };

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  TOdlInneCol(TSysNode* pParent, std::string pCaption, TPola pPola)
      : TOdlOsobaCol(pParent, std::move(pCaption)), FPola(std::move(pPola)) {}
  // The add of the members: nullptr also while the collection handles a
  // change of its own.
  TOdlOsoba* AddInne(TKogoDane pKogo, const TItemFactory& pFactory);
  void Rebuild() override;

 private:
  void WriteGroup(TOdlInne* pItem, bool pRyczalt);
  TPoleFormularza* PIT36LPole(THolder* pForm) const;

  TPola FPola;
};

}  // namespace calc::assistant
