// Fuzzing of the text form of a tree ("ID=value" lines): whatever text is
// written into a form with SetAsText, the form takes what it can and reports
// the rest as errors of its positions; it can then be calculated and written
// back as text. The first byte chooses the form: a set holding every return
// below (the text goes to the set), or a set holding one return (the text
// goes to that return): a PIT-37 stand-in with two annexes, the library's
// PIT-28 or its PIT-40A/11A.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/form_set_test_models.h"

namespace {

using calc::test::zestaw::TestModele;
using calc::test::zestaw::Zestaw;

calc::TFormNode* DodajPITSkala(Zestaw& set) {
  auto* pit = set.Dodaj<calc::test::zestaw::TPITSkala>(calc::kdPod);
  pit->Zalaczniki->Dodaj<calc::test::zestaw::TPITO>();
  pit->Zalaczniki->Dodaj<calc::test::zestaw::TPITD>();
  return pit;
}

calc::TFormNode* DodajPIT28(Zestaw& set) {
  return set.Dodaj<calc::test::zestaw::TTestPIT28>(calc::kdPod);
}

calc::TFormNode* DodajPIT40A11A(Zestaw& set) { return set.Dodaj<calc::TPIT40A11A>(calc::kdMal); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TestModele kModele;
  if (size == 0) return 0;
  Zestaw set(calc::rroMalzonkowRazem);
  calc::TFormNode* form = nullptr;
  switch (data[0] % 4) {
    case 0:
      DodajPITSkala(set);
      DodajPIT28(set);
      DodajPIT40A11A(set);
      form = set.set.get();
      break;
    case 1:
      form = DodajPITSkala(set);
      break;
    case 2:
      form = DodajPIT28(set);
      break;
    default:
      form = DodajPIT40A11A(set);
      break;
  }
  form->SetAsText(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  set.Licz();
  static_cast<void>(form->GetAsText());
  return 0;
}
