/*
 * Supplies the rules that the two contribution declarations have in common. The field classes
 * adjust what they inherit when the tree is built, while the two free functions compare amounts
 * handed to them by a declaration or by one of its fields. Findings go out through AddErr on the
 * field concerned, and no amount is changed.
 */
#include "calc/forms/pit16a19a/health_declaration.h"

#include "calc/engine/fields/field_arithmetic.h"

namespace calc {

void TUrzadDeklaracjiSkladki::InitializeChilds() {
  TPFTekst3500::InitializeChilds();
  // The declaration names its own office, whatever the person's returns name.
  SetSynchronization(false);
}

void TUrzadDeklaracjiSkladki::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  if (Empty() && CheckAllErrors() && KomunikatyDanychIdentyfikacyjnychAktywne())
    AddErr(errLow, TUserMsg{"Nie podano urzędu, do którego jest adresowana deklaracja.", {}});
}

void TCelZlozeniaDeklaracji::InitializeChilds() {
  TCelZlozeniaFormularza::InitializeChilds();
  ZlozenieZeznania->SetCaption("Złożenie deklaracji");
  KorektaZeznania->SetCaption("Korekta deklaracji");
}

void SprawdzSkladkeArt27b(TPFKwotowe* pSkladka, Currency pOdliczoneRazem) {
  if (!pSkladka->CheckAllErrors() || pSkladka->Empty()) return;
  // Equality passes: against a yearly sum of 1200, a field of 1200 is accepted and 1201 gets
  // errLow.
  if (pSkladka->Value() > pOdliczoneRazem)
    pSkladka->AddErr(errLow,
                     TUserMsg{"Kwota z poz. %s jest większa od sumy odliczonych kwot składek z "
                              "całego roku podatkowego.",
                              {}},
                     {pSkladka->NumerPola()});
}

// Each period stands alone, so a surplus paid in one does not cover another: 100 and 500 paid
// against 200 and 400 deducted still reports the first period.
void SprawdzOdliczoneDoZaplaconych(const TZapytaniaDeklaracjiSkladki& pDeklaracja) {
  for (int n = 1; n <= pDeklaracja.LiczbaOkresow(); ++n) {
    TPFKwotowe* zaplacona = pDeklaracja.ZaplaconaKwotaSkladki(n);
    TPFKwotowe* odliczona = pDeklaracja.OdliczonaKwotaSkladki(n);
    if (zaplacona == nullptr || odliczona == nullptr || odliczona->Empty()) continue;
    if (odliczona->Value() > FieldAmount(zaplacona))
      odliczona->AddErr(errMid,
                        TUserMsg{"Kwota odliczonej składki z poz. %s przekracza kwotę zapłaconej "
                                 "składki z poz. %s.",
                                 {}},
                        {odliczona->NumerPola(), zaplacona->NumerPola()});
  }
}

}  // namespace calc
