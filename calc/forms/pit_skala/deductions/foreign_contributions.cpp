#include "calc/forms/pit_skala/deductions/foreign_contributions.h"

#include <string>

#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/deductions/tax_deductions.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

// The column may hold data: the return's own person's, or the spouses file
// jointly.
bool KolumnaSkladekOtwarta(const TFormNode* pNode) {
  return PodatnikOnFormSekcji(pNode) || ZeznanieWezla(pNode).WypelnianiePolMalzonkaDozwolone();
}

// A foreign part typed above the contributions it is part of: the excess
// is reported on the foreign part.
void SprawdzCzescZagraniczna(TPoleFormularza* pZagraniczne, TPoleFormularza* pRazem,
                             const std::string& pTekst) {
  if (!pZagraniczne->CheckAllErrors() || !KolumnaSkladekOtwarta(pZagraniczne) ||
      !PoleMaWartosc(pZagraniczne))
    return;
  const Currency zagraniczne = KwotaPola(pZagraniczne);
  const Currency razem = KwotaPola(pRazem);
  if (razem >= zagraniczne) return;
  pZagraniczne->AddErr(errHigh, TUserMsg{pTekst, {}},
                       {SlowoOsobyKolumny(pZagraniczne), pRazem->NumerPola(),
                        TFormatArg::Amount(AmountSub(zagraniczne, razem))});
}

}  // namespace

void TPIT36_ppZagranicznaSkladkaZUS::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  SprawdzCzescZagraniczna(
      this,
      KolumnaOsobyWezla(this, &TPITSkala::OdliczeniaOdDochoduStratMalzonkow)
          ->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS,
      "Kwota zagranicznych składek na ubezpieczenia społeczne %s przekracza kwotę składek na "
      "ubezpieczenia społeczne z poz. %s o %m.");
}

void TPIT36_ppZagraniczneSkladkaZdrowotna::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  SprawdzCzescZagraniczna(
      this,
      KolumnaOsobyWezla(this, &TPITSkala::OdliczeniaOdPodatkuMalzonkow)
          ->PIT36PIT37_SkladkaZdrowotna->PIT36PIT37_ppSkladkaZdrowotna,
      "Kwota zagranicznych składek na ubezpieczenie zdrowotne %s przekracza kwotę składek na "
      "ubezpieczenie zdrowotne z poz. %s o %m.");
}

}  // namespace calc
