// Fuzzing of the loader of saved form trees: any text must either be refused
// with the loader's message or load into a set of forms that can then be
// calculated, saved and freed; nothing else may happen. The set holds the
// small return models of the tests (a PIT-37 stand-in with annexes, the
// information returns) and the library's PIT-28 and PIT-40A/11A.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/engine/persistence/tree_persistence.h"
#include "shared/exception.h"
#include "support/form_set_test_models.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const calc::test::zestaw::TestModele kModele;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  calc::test::zestaw::Zestaw set(calc::rroUndefined);
  try {
    calc::LoadFromXmlText(*set, text);
  } catch (const vaxo::Exception&) {
    return 0;
  }
  set.Licz();
  static_cast<void>(calc::SaveToXmlText(*set));
  return 0;
}
