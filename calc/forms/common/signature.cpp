/*
 * Adds an errMid message to a filled signature field and leaves its text alone.
 */
#include "calc/forms/common/signature.h"

namespace calc {

void SprawdzPodpis(TPFTekst* pPodpis) {
  if (!pPodpis->Empty())
    pPodpis->AddErr(
        errMid,
        TUserMsg{"Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis.", {}});
}

}  // namespace calc
