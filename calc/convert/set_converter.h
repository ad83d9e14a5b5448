#pragma once
// TKonwerterZestawu: converts a whole return to another settlement kind,
// after listing what prevents the change.
//
// Not built yet: the list of obstacles and the conversion itself belong to
// the settlement-kind converter. Until then every conversion is reported as
// not available, so no return is changed by a conversion that does not
// exist.
#include <string>

#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_set.h"

namespace calc {

class TKonwerterZestawu {
 public:
  // The converter reads pSource; the source set is left as it was.
  explicit TKonwerterZestawu(TDataTransferSet& pSource) : FZrodlo(pSource) {}

  // What prevents the conversion to pRodzajRozliczenia; blank when nothing
  // does.
  std::string CheckConversionTo(vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia,
                                bool pAbsolute);
  // A new set of that kind holding the converted forms; throws
  // vaxo::Exception when the return cannot be converted.
  vaxo::IPtr<vaxo::IDataTransferSet> KonwertujDo(
      vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia);

 private:
  TDataTransferSet& FZrodlo;
};

}  // namespace calc
