// The module of other deductions from tax.
#include "calc/assistant/modules/deductions/inne_odliczenia_od_podatku_col.h"

#include "calc/assistant/modules/deductions/inne_odliczenia_facades.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_tax.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// Supplies the shared amount-and-description module with the form fields for deductions from tax.
// PolaOdPodatku gives the base collection its three lookups at construction: the amount by PIT/O
// column, the description by annex and the PIT-36L amount. Both ways of adding an item, for a
// given person or for none yet, end in the same helper, so every item made here gets the facade
// declared below.
class TInneOdliczeniaOdPodatkuFacade
    : public TOdlInneFacade<vaxo::IInneOdliczeniaOdPodatku, TInneOdliczeniaOdPodatku> {
 public:
  // Exposes the base item's FPIT36L under the name this interface uses for the tax deduction.
  vaxo::IPtr<vaxo::IAsyCurrency> GetPIT36L_ppInneOdliczenOdPodatkNiewymPowyzej() noexcept override {
    return IntfOf<vaxo::IAsyCurrency>(this->ItemNode().FPIT36L);
  }

 protected:
  ~TInneOdliczeniaOdPodatkuFacade() = default;
};

TInneOdliczeniaOdPodatku* NewInneOdliczeniaOdPodatku(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TInneOdliczeniaOdPodatku, TInneOdliczeniaOdPodatkuFacade>>(pParent,
                                                                                        pKogo);
}

// A missing form branch makes a lookup return nullptr rather than fail, so the result has to be
// tested before use.
TOdlInneCol::TPola PolaOdPodatku() {
  return {[](pito::TPITO* pPito, int pColumn) -> TPoleFormularza* {
            pito::TOdliczeniaOdPodatku* part = OdlTaxPart(pPito, pColumn);
            return part != nullptr && part->PITO_InneUlgiOdPodatku != nullptr
                       ? part->PITO_InneUlgiOdPodatku->PITO_pp1InneUlgiOdPodatku
                       : nullptr;
          },
          [](pito::TPITO* pPito) -> TPoleFormularza* {
            // The description hangs on the annex's tax-deduction node, not on either person's
            // column, hence the extra null test and no column argument.
            return pPito != nullptr && pPito->PITO_OdliczeniaOdPodatku != nullptr
                       ? pPito->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis
                       : nullptr;
          },
          [](TPIT36L* pPit) -> TPoleFormularza* {
            // pPit itself is not tested, so the caller must pass an existing PIT-36L.
            return pPit->PIT36L_InneOdliczenOdPodatkNiewymPowyzej != nullptr
                       ? pPit->PIT36L_InneOdliczenOdPodatkNiewymPowyzej
                             ->PIT36L_ppInneOdliczenOdPodatkNiewymPowyzej
                       : nullptr;
          }};
}

}  // namespace

TInneOdliczeniaOdPodatkuCol::TInneOdliczeniaOdPodatkuCol(TSysNode* parent)
    : TOdlInneCol(parent, kCaption, PolaOdPodatku()) {}

// The lambda copies pKogo, so the person is fixed in the factory before the base class decides
// whether to run it.
TOdlOsoba* TInneOdliczeniaOdPodatkuCol::AddKogo(TKogoDane pKogo) {
  return AddInne(pKogo, [pKogo](TAsyCollection* parent) -> TSubNode* {
    return NewInneOdliczeniaOdPodatku(parent, pKogo);
  });
}

// An item made this way belongs to kdUndef, not to the taxpayer or the spouse.
TAsyCollection::TItemFactory TInneOdliczeniaOdPodatkuCol::ItemClass() {
  return [](TAsyCollection* parent) -> TSubNode* {
    return NewInneOdliczeniaOdPodatku(parent, kdUndef);
  };
}

TInneOdliczeniaOdPodatkuCol* NewInneOdliczeniaOdPodatkuCol(TSysNode* parent) {
  return NewNode<
      TNodeObject<TInneOdliczeniaOdPodatkuCol, TOdlOsobaColFacade<vaxo::IInneOdliczeniaOdPodatkuCol,
                                                                  vaxo::IInneOdliczeniaOdPodatku>>>(
      parent);
}

}  // namespace calc::assistant
