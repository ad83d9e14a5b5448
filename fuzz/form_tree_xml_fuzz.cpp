// Fuzzing of the loader of saved form trees: any text must either be refused
// with the loader's message or load into a set of forms that can then be
// calculated, saved and freed; nothing else may happen. The set holds the
// library's own return models (PIT-36/PIT-37 with PIT/O and PIT/D, PIT-11,
// PIT-8C, PIT-40A/11A, PIT-R), as the program loads a saved return; the
// seeds in fuzz/corpus/form_tree_xml_fuzz are returns saved by them.
// A text that is not well-formed XML is refused before the set is looked
// at, so it is parsed before a set is made: building the set of forms was
// most of the time of such an input, and most mutated texts are of that kind.
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string_view>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/set/form_set.h"
#include "fuzz/support/library_tables.h"
#include "shared/exception.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::BuildLibraryTables();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  pugi::xml_document document;
  try {
    calc::ParseXmlText(text, document);
  } catch (const vaxo::Exception&) {
    return 0;
  }
  const calc::TOwned<calc::TZestawFormularzy> set(
      calc::TZestawFormularzy::Create(calc::rroUndefined));
  try {
    calc::LoadFromElement(*set, document.document_element());
  } catch (const vaxo::Exception&) {
    return 0;
  }
  set->GlobalSettings().PerformCalculations();
  static_cast<void>(calc::SaveToXmlText(*set));
  return 0;
}
