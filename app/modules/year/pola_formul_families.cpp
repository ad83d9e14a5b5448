#include "app/modules/year/pola_formul_families.h"

#include <QtGlobal>

namespace app {

TPolaFormulVaxoCalc* TFormulCollection::GetFormulItem(int Index) const {
  Q_ASSERT(Index >= 0 && Index < Count());
  return FList[static_cast<std::size_t>(Index)];
}

TPolaFormulPITBR* TPITBRCollection_Impl::GetPITBR(int Index) const {
  return dynamic_cast<TPolaFormulPITBR*>(GetFormulItem(Index));
}

}  // namespace app
