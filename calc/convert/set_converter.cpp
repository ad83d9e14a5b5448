#include "calc/convert/set_converter.h"

#include "shared/exception.h"

namespace calc {

namespace {

constexpr const char* kKonwersjaNiedostepna =
    "Zmiana rodzaju rozliczenia nie jest dostępna w tej wersji programu.";

}  // namespace

std::string TKonwerterZestawu::CheckConversionTo(vaxo::TDataTransfer_RodzajRozliczenia, bool) {
  return kKonwersjaNiedostepna;
}

vaxo::IPtr<vaxo::IDataTransferSet> TKonwerterZestawu::KonwertujDo(
    vaxo::TDataTransfer_RodzajRozliczenia) {
  static_cast<void>(FZrodlo);
  throw vaxo::Exception(kKonwersjaNiedostepna);
}

}  // namespace calc
