// The monthly medicine deduction of the PIT/O annex: the amount to deduct
// of a month from the amount spent, and the month checked across all the
// person's PIT/O annexes of the set (the 100 zł threshold applies once a
// month, however many returns carry a PIT/O).
#include <string>
#include <string_view>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/shared_calcs.h"

namespace calc {
namespace {

// The person's position of month pMiesiac among the positions of the class
// named in the annex: each person's twelve of a class stand in month order.
// nullptr when the annex has fewer.
TPFKwotowe* SzukajPozycjiLekow(TFormNode* pWezel, std::string_view pKlasa, TKogoDane pOsoba,
                               int& pPozostalo) {
  for (TFormNode* child : pWezel->Childs()) {
    if (child->IsForm()) continue;
    if (child->Is<TPFKwotowe>() && JestWezlemKlasy(child, pKlasa) &&
        KogoDanePrzodka(child) == pOsoba) {
      if (--pPozostalo == 0) return static_cast<TPFKwotowe*>(child);
      continue;
    }
    if (TPFKwotowe* found = SzukajPozycjiLekow(child, pKlasa, pOsoba, pPozostalo)) return found;
  }
  return nullptr;
}

TPFKwotowe* PozycjaLekowMiesiaca(TFormNode* pZalacznik, std::string_view pKlasa, TKogoDane pOsoba,
                                 int pMiesiac) {
  int pozostalo = pMiesiac;
  return SzukajPozycjiLekow(pZalacznik, pKlasa, pOsoba, pozostalo);
}

constexpr std::string_view kKlasaLekowWydanych = "TPITO_ppLeki";
constexpr std::string_view kKlasaLekowDoOdliczenia = "TPITO_ppLekiDoOdliczenia";

// Adds the month's amounts of every PIT/O below the node. The lists on the
// way are read, so the sums are redone when annexes come and go.
void DodajLekiZalacznikow(TFormNode* pWezel, TKogoDane pOsoba, int pMiesiac, TSumyLekow& pSumy) {
  for (TFormNode* child : pWezel->Childs()) {
    if (child->Is<TPoleFormularza>()) continue;
    if (child->IsForm()) {
      if (JestWezlemKlasy(child, klasy::kPITO)) {
        TPFKwotowe* wydane = PozycjaLekowMiesiaca(child, kKlasaLekowWydanych, pOsoba, pMiesiac);
        TPFKwotowe* do_odliczenia =
            PozycjaLekowMiesiaca(child, kKlasaLekowDoOdliczenia, pOsoba, pMiesiac);
        if (wydane != nullptr) pSumy.Wydane = AmountAdd(pSumy.Wydane, wydane->Value());
        if (do_odliczenia != nullptr) {
          pSumy.DoOdliczenia = AmountAdd(pSumy.DoOdliczenia, do_odliczenia->Value());
          if (do_odliczenia->Wypelniono()) ++pSumy.Licznik;
        }
      }
      continue;
    }
    if (child->Is<TFormulDataList>()) static_cast<TFormulDataList*>(child)->Count();
    DodajLekiZalacznikow(child, pOsoba, pMiesiac, pSumy);
  }
}

constexpr const char* kLekiPonizejProgu =
    "Na leki wydano w danym miesiącu mniej niż %f zł - odliczenie za dany miesiąc nie "
    "przysługuje.";

}  // namespace

TSumyLekow SumyLekow(TFormNode* pZestaw, TKogoDane pOsoba, int pMiesiac) {
  TSumyLekow sumy;
  if (pZestaw == nullptr) return sumy;
  if (pZestaw->Is<TFormulDataList>()) static_cast<TFormulDataList*>(pZestaw)->Count();
  for (TFormNode* form : pZestaw->Childs())
    if (JestWezlemJednejZKlas(form, {klasy::kPITSkala, klasy::kPIT28}))
      DodajLekiZalacznikow(form, pOsoba, pMiesiac, sumy);
  return sumy;
}

int LicznikMiesiecyLekowDoOdliczenia(TFormNode* pZestaw, TKogoDane pOsoba, int pMiesiac) {
  return SumyLekow(pZestaw, pOsoba, pMiesiac).Licznik;
}

void ObliczOdliczenieLeki(TPFKwotowe* pWydane, TPFKwotowe* pDoOdliczenia,
                          TPFLogiczne* pNieObliczajAutomatem, TFormNode* pFormularzGlowny,
                          int pMiesiac, bool pPelneSprawdzenie, TFormNode* pZestaw,
                          TKogoDane pOsoba, Currency pProg) {
  if (pNieObliczajAutomatem->Value()) {
    // The user's own amount: what the calculation wrote before goes.
    if (pDoOdliczenia->LastUpdateBy() == lubCalculations) pDoOdliczenia->SetEmpty(true);
    pDoOdliczenia->SetIsResultField(false);
  } else if (pWydane->Empty()) {
    pDoOdliczenia->SetEmpty(true);
  } else {
    const Currency wydane = pWydane->Value();
    pDoOdliczenia->SetValue(wydane <= pProg ? 0 : AmountSub(wydane, pProg));
  }
  // The messages of the month are the check phase's; the calculation has
  // no need to read the other annexes.
  if (!pPelneSprawdzenie || pDoOdliczenia->GlobalSettings().Calculation()) return;

  const TSumyLekow sumy = SumyLekow(pZestaw, pOsoba, pMiesiac);
  const long double prog = CurrencyToExtended(pProg);
  const bool ponizej_progu = pProg > sumy.Wydane && sumy.DoOdliczenia > 0;
  const Currency nadwyzka = AmountSub(AmountSub(sumy.Wydane, pProg), sumy.DoOdliczenia);
  if (sumy.Licznik < 2) {
    if (ponizej_progu) {
      pDoOdliczenia->AddErr(errMid, TUserMsg{kLekiPonizejProgu, {}}, {prog});
    } else if (sumy.Licznik == 1) {
      if (sumy.Wydane < sumy.DoOdliczenia) {
        pDoOdliczenia->AddErr(errMid,
                              TUserMsg{"Kwota do odliczenia za dany miesiąc przekracza kwotę "
                                       "wydaną na leki w danym miesiącu.",
                                       {}});
      } else if (nadwyzka < 0) {
        const bool skala = JestWezlemKlasy(pFormularzGlowny, klasy::kPITSkala);
        pDoOdliczenia->AddErr(
            errMid,
            TUserMsg{"W danym miesiącu można odliczyć tylko nadwyżkę ponad %f zł - jeśli nie "
                     "odliczyłeś %f zł przy innym PIT/O załączonym do %s to popraw kwotę.",
                     {}},
            {prog, prog, skala ? "PIT-28/PIT-28S" : "PIT-36/PIT-36S lub PIT-37"});
      }
    }
  } else if (ponizej_progu) {
    pDoOdliczenia->AddErr(errMid, TUserMsg{kLekiPonizejProgu, {}}, {prog});
  } else if (nadwyzka < 0) {
    pDoOdliczenia->AddErr(errMid,
                          TUserMsg{"Suma kwot do odliczenia za dany miesiąc przekracza sumę kwot "
                                   "wydaną na leki w danym miesiącu pomniejszoną o %f zł.",
                                   {}},
                          {prog});
  }

  if (pWydane->Wypelniono() && !pDoOdliczenia->Wypelniono())
    pDoOdliczenia->AddErr(errLow, TUserMsg{"Podano kwotę wydaną na leki a nie podano kwoty do "
                                           "odliczenia za ten sam miesiąc - jeśli kwoty nie "
                                           "chcesz odliczać, wpisz 0.",
                                           {}});
  else if (pDoOdliczenia->Wypelniono() && !pWydane->Wypelniono())
    pWydane->AddErr(errLow, TUserMsg{"Podano kwotę do odliczenia, a nie podano kwoty wydanej na "
                                     "leki za ten sam miesiąc.",
                                     {}});
}

}  // namespace calc
