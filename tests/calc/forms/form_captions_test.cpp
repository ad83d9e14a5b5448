// Every position of every form the library models carries a caption the user
// can read: no placeholder left from the making of a model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/tree/main_interfaced_object.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/sse/sser.h"

namespace calc::test::podpisy {
namespace {

// The nodes whose caption holds the placeholder, with their class names.
void ZbierzZastepcze(TFormNode* pWezel, std::vector<std::string>& pZnalezione) {
  if (pWezel->Caption().find("TODO") != std::string::npos)
    pZnalezione.push_back(std::string(pWezel->ClassName()) + ": " + pWezel->Caption());
  for (TFormNode* dziecko : pWezel->Childs()) ZbierzZastepcze(dziecko, pZnalezione);
}

TEST(FormCaptions, NoPositionOfAModelledFormIsCaptionedAsAPlaceholder) {
  // Spouses filing jointly, so that both persons' columns and forms exist.
  TOwned<TZestawFormularzy> set(TZestawFormularzy::Create(rroMalzonkowRazem));
  // The returns spouses filing jointly may not file, in a return of one.
  TOwned<TZestawFormularzy> indywidualny(TZestawFormularzy::Create(rroPodatnika));
  const std::vector<std::string> rodzaje = TRejestrRodzajowFormularzy::Biblioteki().Nazwy();
  ASSERT_FALSE(rodzaje.empty());
  for (const std::string& rodzaj : rodzaje) {
    if (set->AddForm(rodzaj, kdPod) == nullptr) {
      ASSERT_NE(indywidualny->AddForm(rodzaj, kdPod), nullptr)
          << rodzaj << ": " << indywidualny->LastErrorMessage();
      continue;
    }
    // The spouse's own forms where the joint return allows them.
    set->AddForm(rodzaj, kdMal);
  }
  indywidualny->GlobalSettings().PerformCalculations();

  // The annexes of the taxpayer's return, on a PIT-36 (whose parts hold
  // most positions).
  auto* pit = static_cast<TPITSkala*>(set->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
  ASSERT_NE(pit, nullptr);
  pit->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
  set->GlobalSettings().PerformCalculations();
  for (TFormularz* zalacznik : {pit->VaxoO->AddPITO(), pit->VaxoD->AddPITD(), pit->USPWy->AddUSPW(),
                                pit->VaxoTP->GetVaxoTP(1)->AddPITTP()})
    EXPECT_NE(zalacznik, nullptr);
  // The SSE-R with an annex of each of its kinds.
  auto* sser = static_cast<TSSER*>(pit->SSERy->GetSSERy(1)->AddSSER());
  ASSERT_NE(sser, nullptr);
  EXPECT_NE(sser->SSEAy->AddSSEA(), nullptr);
  EXPECT_NE(sser->SSERAy->AddSSERA(), nullptr);
  // Captions that the calculation sets are looked at too.
  set->GlobalSettings().PerformCalculations();

  std::vector<std::string> zastepcze;
  ZbierzZastepcze(set.get(), zastepcze);
  ZbierzZastepcze(indywidualny.get(), zastepcze);
  EXPECT_EQ(zastepcze, std::vector<std::string>{});
}

}  // namespace
}  // namespace calc::test::podpisy
