#pragma once
// What the modules share whose item holds one amount for the scale return
// and one for the lump-sum return, both deducted from tax on PIT/O (the
// relief for training apprentices and the social contributions paid under
// an activation contract): a spouse's amount asks for the spouses' joint
// settlement.
#include "calc/assistant/modules/deductions/odliczenia_osoby.h"
#include "calc/assistant/modules/deductions/odliczenia_osoby_facades.h"

namespace calc::assistant {

class TOdlSkalaRyczalt : public TOdlOsoba {
 public:
  TAsyCurrency* FSkala = nullptr;
  TAsyCurrency* FRyczalt = nullptr;

  std::vector<TAsyField*> Answers() const override { return {FSkala, FRyczalt}; }
  void CheckErrors() override;

 protected:
  using TOdlOsoba::TOdlOsoba;
  void CreateChildren() override;
};

// The facade of such an item: its person and its two amounts.
template <typename I>
class TOdlSkalaRyczaltFacade : public TOdlOsobaFacade<I, TOdlSkalaRyczalt> {
 public:
  vaxo::IPtr<vaxo::IAsyCurrency> GetSkala() noexcept override {
    return IntfOf<vaxo::IAsyCurrency>(this->ItemNode().FSkala);
  }
  vaxo::IPtr<vaxo::IAsyCurrency> GetRyczalt() noexcept override {
    return IntfOf<vaxo::IAsyCurrency>(this->ItemNode().FRyczalt);
  }

 protected:
  ~TOdlSkalaRyczaltFacade() = default;
};

class TOdlSkalaRyczaltCol : public TOdlOsobaCol {
 public:
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  TOdlSkalaRyczaltCol(TSysNode* pParent, std::string pCaption, TOdlPole pPole)
      : TOdlOsobaCol(pParent, std::move(pCaption)), FPole(std::move(pPole)) {}
  void Rebuild() override;

 private:
  TOdlPole FPole;
};

}  // namespace calc::assistant
