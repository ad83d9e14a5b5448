// The module of other deductions from income.
#include "calc/assistant/modules/deductions/inne_odliczenia_od_dochodu_col.h"

#include "calc/assistant/modules/deductions/inne_odliczenia_facades.h"
#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_income.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// Fills the shared amount-and-description module with the form fields for deductions from income.
// PolaOdDochodu supplies three lookups that the base class receives at construction, so the
// collection here holds no form logic of its own. Items are made through one helper, which pairs
// the item with its facade; AddKogo passes it a known person, ItemClass an undefined one.
class TInneOdliczeniaOdDochoduFacade
    : public TOdlInneFacade<vaxo::IInneOdliczeniaOdDochodu, TInneOdliczeniaOdDochodu> {
 public:
  // The amount sits in the base item's general FPIT36L; just the interface name is particular to
  // this module.
  vaxo::IPtr<vaxo::IAsyCurrency> GetPIT36L_ppInneOdliczenNiewymPowyzej() noexcept override {
    return IntfOf<vaxo::IAsyCurrency>(this->ItemNode().FPIT36L);
  }

 protected:
  ~TInneOdliczeniaOdDochoduFacade() = default;
};

TInneOdliczeniaOdDochodu* NewInneOdliczeniaOdDochodu(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TInneOdliczeniaOdDochodu, TInneOdliczeniaOdDochoduFacade>>(pParent,
                                                                                        pKogo);
}

// Each lookup yields nullptr when a branch of the form is absent, so callers must expect to get no
// field.
TOdlInneCol::TPola PolaOdDochodu() {
  return {[](pito::TPITO* pPito, int pColumn) -> TPoleFormularza* {
            // Column 1 is the taxpayer's part and column 2 the spouse's in a joint settlement;
            // OdlPart also copes with a null annex.
            pito::TOdliczeniaOdDochodu* part = OdlPart(pPito, pColumn);
            return part != nullptr && part->PITO_InneUlgiOdDochodu != nullptr
                       ? part->PITO_InneUlgiOdDochodu->PITO_pp1InneUlgiOdDochodu
                       : nullptr;
          },
          [](pito::TPITO* pPito) -> TPoleFormularza* {
            return pPito != nullptr ? pPito->PITO_InneUlgiOdDochodu_opis : nullptr;
          },
          [](TPIT36L* pPit) -> TPoleFormularza* {
            // Unlike the two PIT/O lookups, this one dereferences its form unchecked, so pPit must
            // not be null.
            return pPit->PIT36L_InneOdliczenNiewymPowyzej != nullptr
                       ? pPit->PIT36L_InneOdliczenNiewymPowyzej->PIT36L_ppInneOdliczenNiewymPowyzej
                       : nullptr;
          }};
}

}  // namespace

TInneOdliczeniaOdDochoduCol::TInneOdliczeniaOdDochoduCol(TSysNode* parent)
    : TOdlInneCol(parent, kCaption, PolaOdDochodu()) {}

TOdlOsoba* TInneOdliczeniaOdDochoduCol::AddKogo(TKogoDane pKogo) {
  return AddInne(pKogo, [pKogo](TAsyCollection* parent) -> TSubNode* {
    return NewInneOdliczeniaOdDochodu(parent, pKogo);
  });
}

// No person is known at this point, so the item starts with kdUndef.
TAsyCollection::TItemFactory TInneOdliczeniaOdDochoduCol::ItemClass() {
  return [](TAsyCollection* parent) -> TSubNode* {
    return NewInneOdliczeniaOdDochodu(parent, kdUndef);
  };
}

TInneOdliczeniaOdDochoduCol* NewInneOdliczeniaOdDochoduCol(TSysNode* parent) {
  return NewNode<
      TNodeObject<TInneOdliczeniaOdDochoduCol, TOdlOsobaColFacade<vaxo::IInneOdliczeniaOdDochoduCol,
                                                                  vaxo::IInneOdliczeniaOdDochodu>>>(
      parent);
}

}  // namespace calc::assistant
