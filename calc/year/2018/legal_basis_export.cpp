// The legal-basis and help exports: the 2018 library carries their document,
// the 2017 one has neither.
#include <string>

#include "calc/transfer/legal_basis/legal_basis.h"

VAXO_EXPORT VaxoResult GetPodstawaPrawna(char* Result, std::size_t Capacity, std::size_t* Length,
                                         const char* pElemId, const char* pPodstawaId,
                                         vaxo::IInterface* pObject) noexcept {
  return calc::RunExport([&] {
    const std::string strona = calc::PodstawaPrawnaBiblioteki().GetPodstawaPrawna(
        calc::TextArgument(pElemId), calc::TextArgument(pPodstawaId), pObject);
    calc::WriteTextResult(strona, Result, Capacity, Length);
  });
}

VAXO_EXPORT VaxoResult GetPlikiPomocy(char* Result, std::size_t Capacity, std::size_t* Length,
                                      const char* pElemId, const char* pPodstawaId,
                                      vaxo::IInterface* pObject) noexcept {
  return calc::RunExport([&] {
    const std::string strona = calc::PodstawaPrawnaBiblioteki().GetPlikiPomocy(
        calc::TextArgument(pElemId), calc::TextArgument(pPodstawaId), pObject);
    calc::WriteTextResult(strona, Result, Capacity, Length);
  });
}
