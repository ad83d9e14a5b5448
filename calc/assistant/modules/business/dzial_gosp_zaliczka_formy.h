#pragma once
// The advances of a business (the advance due and the monthly tables)
// follow the business when its form of taxation changes, so that neither
// return is left holding advances of an income it no longer shows.
#include "calc/engine/form/whose_data.h"

namespace calc::assistant {

class TAsystent;

// Moves the person's advance due of the business and the monthly tables of
// the business from the advances of the return of the old form of taxation
// to those of the new one (pNaLiniowke:
// from the scale return to the PIT-36L; false: back), adding it to what is
// there already. Nothing moves while a business of the person is still
// taxed in the old form, or when there is nothing to move. True when
// something moved.
bool PrzeniesZaliczkeDG(TAsystent& pRoot, TKogoDane pKogo, bool pNaLiniowke);

}  // namespace calc::assistant
