// Fuzzing of the text form of a tree ("ID=value" lines): whatever text is
// written into a form with SetAsText, the form takes what it can and reports
// the rest as errors of its positions; it can then be calculated and written
// back as text. The first byte chooses the form of a joint return of the
// library's own models: the whole set (PIT-36 with PIT/O and PIT/D, PIT-11,
// PIT-8C and PIT-40A/11A; the text goes to the set), or one of the PIT-36
// (with its PIT/O and PIT/D), the PIT-11 or the PIT-40A/11A, each in a set
// of its own. A set holds only the forms its text can reach: calculating the
// whole return for a PIT-11's text was most of the time of each input.
// Every input gets fresh forms, so an input's result never depends on the
// inputs before it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "fuzz/support/library_tables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::BuildLibraryTables();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const calc::TOwned<calc::TZestawFormularzy> set(
      calc::TZestawFormularzy::Create(calc::rroMalzonkowRazem));
  const auto addPit = [&set] {
    auto* pit = static_cast<calc::TPITSkala*>(set->AddForm("TPITSkala", calc::kdPod));
    pit->VaxoO->AddPITO();
    pit->VaxoD->AddPITD();
    return pit;
  };
  calc::TFormNode* form = nullptr;
  switch (data[0] % 4) {
    case 0:
      addPit();
      set->AddForm("TPIT11", calc::kdPod);
      set->AddForm("TPIT8C", calc::kdMal);
      set->AddForm("TPIT40A11A", calc::kdMal);
      form = set.get();
      break;
    case 1:
      form = addPit();
      break;
    case 2:
      form = set->AddForm("TPIT11", calc::kdPod);
      break;
    default:
      form = set->AddForm("TPIT40A11A", calc::kdMal);
      break;
  }
  form->SetAsText(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  set->GlobalSettings().PerformCalculations();
  static_cast<void>(form->GetAsText());
  return 0;
}
