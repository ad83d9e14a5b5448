// The saved-return reader's export: the 2018 library has it, the 2017 one
// does not.
#include "calc/transfer/errors/library_errors.h"
#include "calc/transfer/saved_return_reader.h"
#include "shared/exception.h"

VAXO_EXPORT VaxoResult ReadNGFile(const char* FileName, std::uint8_t* Kind, char* Xml,
                                  std::size_t Capacity, std::size_t* Length) noexcept {
  return calc::RunExport([&] {
    std::uint8_t& kind = calc::ResultArgument(Kind);
    std::string xml, errorText;
    const bool whole =
        calc::ReadSavedReturnToXml(std::string(calc::TextArgument(FileName)), kind, xml, errorText);
    calc::WriteTextResult(xml, Xml, Capacity, Length);
    if (!whole) throw vaxo::Exception(errorText);
  });
}
