/*
 * Turns each country code that NieznaneKodyPanstw returns for the position's text into an error on
 * that position.
 */
#include "calc/forms/pittp/tp_country_codes.h"

#include <string>
#include <vector>

#include "calc/engine/tables/country_codes.h"

namespace calc {

void SprawdzKodyPanstwTransakcjiTP(TPFTekst* pPole) {
  // An empty position passes, so a missing code goes unreported here.
  if (pPole->Empty()) return;
  for (const std::string& kod : NieznaneKodyPanstw(pPole->Value()))
    pPole->AddErr(errMid,
                  TUserMsg{"W poz. %s wpisano kod państwa \"%s\", którego nie ma w słowniku kodów "
                           "krajów (ISO 3166).",
                           {}},
                  {pPole->NumerPola(), kod});
}

}  // namespace calc
