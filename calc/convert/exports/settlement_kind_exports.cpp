// The settlement-kind exports.
#include "calc/convert/exports/settlement_kind_exports.h"

#include <algorithm>
#include <string>

#include "calc/convert/set_converter.h"
#include "calc/transfer/transfer_object.h"
#include "shared/exception.h"

namespace calc {
namespace {

// The converter works on the implementation and not on the interface, so both exports pass through
// this cast before they build one.
TDataTransferSet& ZestawDoKonwersji(vaxo::IDataTransferSet* ASet) {
  auto* set = ImplOf<TDataTransferSet>(ASet);
  if (set == nullptr)
    throw vaxo::Exception(
        "Nieprawidłowe rzutowanie: zestaw formularzy nie pochodzi z tej biblioteki.");
  return *set;
}

// A kind the library does not know would be converted "successfully" into
// a set that lost its forms: it is refused instead.
vaxo::TDataTransfer_RodzajRozliczenia ZnanyRodzaj(std::uint8_t ARodzaj) {
  // Only the upper end is tested, so rrUndefined passes and is left to the callers. The small
  // integer is promoted in to_string, so the message shows a number and not a character.
  if (ARodzaj > vaxo::rrMalzonkowOsobno)
    throw vaxo::Exception("Nieznany rodzaj rozliczenia: " + std::to_string(ARodzaj) +
                          ". Dozwolone są rodzaje od 1 do 4.");
  return static_cast<vaxo::TDataTransfer_RodzajRozliczenia>(ARodzaj);
}

// An empty text counts as blank, because all_of is true for an empty range.
bool TylkoBialeZnaki(const std::string& AText) {
  return std::all_of(AText.begin(), AText.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace
}  // namespace calc

VAXO_EXPORT VaxoResult CheckConvertRodzajRozliczenia(vaxo::IDataTransferSet* pDataTransferSet,
                                                     std::uint8_t pRodzajRozliczenia,
                                                     char* OutputMessage, std::size_t Capacity,
                                                     std::size_t* Length,
                                                     std::uint8_t* Possible) noexcept {
  // The function is noexcept, so anything that may throw belongs inside this lambda; an exception
  // raised outside it would end the process.
  return calc::RunExport([&] {
    std::uint8_t& possible = calc::ResultArgument(Possible);
    calc::TKonwerterZestawu converter(calc::ZestawDoKonwersji(pDataTransferSet));
    // The true asks for the absolute check, in which the spouse's data in a joint return counts as
    // an obstacle.
    const std::string text =
        converter.CheckConversionTo(calc::ZnanyRodzaj(pRodzajRozliczenia), true);
    calc::WriteTextResult(text, OutputMessage, Capacity, Length);
    // Set after the text has been written. Any visible character gives 0, a note on locked
    // positions alone included.
    possible = calc::TylkoBialeZnaki(text) ? 1 : 0;
  });
}

VAXO_EXPORT VaxoResult TransformZestawToRodzajRozliczenia(
    vaxo::IDataTransferSet** Result, vaxo::IDataTransferSet* pDataTransferSet,
    std::uint8_t pRodzajRozliczenia) noexcept {
  return calc::RunExport([&] {
    vaxo::IDataTransferSet*& result = calc::ResultArgument(Result);
    calc::TDataTransferSet& source = calc::ZestawDoKonwersji(pDataTransferSet);
    const vaxo::TDataTransfer_RodzajRozliczenia kind = calc::ZnanyRodzaj(pRodzajRozliczenia);
    const vaxo::TDataTransfer_RodzajRozliczenia current = source.GetRodzajRozliczenia();
    // Tested before a converter is built, so these cases do no conversion work.
    if (kind == vaxo::rrUndefined || current == vaxo::rrUndefined || kind == current) {
      result = nullptr;
      return;
    }
    calc::TKonwerterZestawu converter(source);
    // Detach hands the reference over to the caller; without it the temporary pointer would
    // release the new set at the end of this statement.
    result = converter.KonwertujDo(kind).Detach();
  });
}
