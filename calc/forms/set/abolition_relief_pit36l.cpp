#include <pugixml.hpp>
#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tables/harmful_tax_countries.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/pitzg_queries.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/set/abolition_relief.h"
#include "calc/forms/set/cross_form_support.h"
#include "calc/forms/set/form_set.h"

namespace calc::generator2 {
namespace {

std::vector<TPIT36L*> ZeznaniaPIT36L(TZestawFormularzy& pZestaw) {
  std::vector<TPIT36L*> wynik;
  for (TCustomFormularzKogoData* form : FormularzeZestawu(&pZestaw, klasy::kPIT36L))
    if (form->Is<TPIT36L>()) wynik.push_back(static_cast<TPIT36L*>(form));
  return wynik;
}

// The copy leaves out the foreign income the relief covers: the annexes of
// the countries that are not on the list of harmful tax competition (an
// annex without a country stays), and the contributions paid in those
// countries, which were deducted from that income.
void PrzygotujLustroPIT36L(TZestawFormularzy& pLustro) {
  for (TPIT36L* pit : ZeznaniaPIT36L(pLustro)) {
    TVaxoZG* lista = pit->PIT36L_VaxoZG;
    for (int i = lista->Count() - 1; i >= 0; --i) {
      auto* pitzg = dynamic_cast<TZapytaniaPITZG*>(lista->GetItem(i));
      if (pitzg == nullptr) continue;
      const std::string kraj = pitzg->PanstwoUzyskaniaDochodu();
      if (!kraj.empty() && !CzyKrajSzkodliwejKonkurencjiPodatkowej(kraj, RokPodatkowy()))
        lista->RemoveItem(i);
    }
    TPIT36L_ppSkladkSpolecznDotUlgArt27g* doUlgi =
        pit->PIT36L_UlgaArt27g->PIT36L_ppSkladkSpolecznDotUlgArt27g;
    const Currency skladki = doUlgi->Value();
    for (TKwota2Nieujemna* skladka :
         {static_cast<TKwota2Nieujemna*>(pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS),
          static_cast<TKwota2Nieujemna*>(
              pit->PIT36L_ZagraniczneSkladkiZUS->PIT36L_ppZagraniczneSkladkiZUS)}) {
      const Currency reszta = AmountSub(skladka->Value(), skladki);
      skladka->SetValue(reszta > 0 ? reszta : 0);
    }
    doUlgi->SetEmpty(true);
  }
}

// The tax (46) of the person's PIT-36L in a copy of the set without the
// foreign income the relief covers; 0 when the copy has no such return.
Currency PodatekWLustrze(TZestawFormularzy& pZestaw, TPIT36L& pPit) {
  pugi::xml_document dokument;
  SaveToDocument(pZestaw, dokument);
  TOwned<TZestawFormularzy> lustro(TZestawFormularzy::Create(pZestaw._RodzajRozliczenia()));
  lustro->SetMirror(true);
  LoadFromElement(*lustro, dokument.document_element());
  dokument.reset();
  lustro->GlobalSettings().PerformCalculations();
  PrzygotujLustroPIT36L(*lustro);
  lustro->GlobalSettings().PerformCalculations();
  for (TPIT36L* kopia : ZeznaniaPIT36L(*lustro))
    if (kopia->KogoDane() == pPit.KogoDane()) return kopia->PIT36L_Podatek->Value();
  return 0;
}

}  // namespace

void ObliczUlgeAbolicyjnaPIT36L(TZestawFormularzy& pZestaw) {
  if (pZestaw.Mirror()) return;
  for (TPIT36L* pit : ZeznaniaPIT36L(pZestaw)) {
    TPIT36L_UlgaArt27g* ulga = pit->PIT36L_UlgaArt27g;
    // Read so that a changed country works the relief out again.
    TVaxoZG* lista = pit->PIT36L_VaxoZG;
    for (int i = 0; i < lista->Count(); ++i)
      if (auto* pitzg = dynamic_cast<TZapytaniaPITZG*>(lista->GetItem(i)))
        (void)pitzg->PanstwoUzyskaniaDochodu();
    if (!ulga->PIT36L_pp1UlgaArt27g->PrzezProgram()) continue;
    const Currency zeZwolnieniem = pit->PIT36L_Podatek->Value();
    const Currency bezDochodowZUlga = PodatekWLustrze(pZestaw, *pit);
    TPIT36L_ppUlgaArt27g* maksymalna = ulga->PIT36L_ppUlgaArt27g;
    const Currency roznica = AmountSub(zeZwolnieniem, bezDochodowZUlga);
    maksymalna->SetValue(roznica > 0 ? roznica : 0);
    // Marked as the program's, so that it is cleared when the user works
    // the relief out himself.
    maksymalna->SetIsResultField(true);
  }
}

}  // namespace calc::generator2
