// The checks of the second cross-form generator over several forms.
#include "calc/forms/set/cross_form_generator2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/person_flags_test_support.h"

namespace calc::test::flagi {
namespace {

// The whole text is compared, so a change of wording or spacing in the program's message must be
// repeated here.
constexpr const char* kZmarly =
    "Na PIT-36 / PIT-37 wybrano sposób opodatkowania \"w sposób przewidziany dla wdów i wdowców\" "
    "i jednocześnie wypełniono formularze PIT-38 dla osoby zmarłej (pełniącej rolę \"małżonek\" "
    "na PIT-36 / PIT-37). Dla osoby zmarłej nie wypełnia się tych formularzy.";

// Keeps only the texts of weight errMid, in the order of the node's error list; an empty result
// means there were none.
std::vector<std::string> KomunikatyZestawu(TFormNode* pZestaw) {
  std::vector<std::string> teksty;
  for (int i = 0; i < pZestaw->ErrorCount(); ++i)
    if (pZestaw->Errors()->GetError(i)->Weight() == errMid)
      teksty.push_back(pZestaw->Errors()->GetError(i)->Text());
  return teksty;
}

bool Zawiera(const std::vector<std::string>& pTeksty, const std::string& pTekst) {
  for (const std::string& tekst : pTeksty)
    if (tekst == pTekst) return true;
  return false;
}

// The generator is looked up by type, so the number of children ahead of it may change; what is
// fixed is that RodzajRozliczenia follows it directly.
TEST(MiniGenerator2, TheSetMakesTheGeneratorFirstAfterItsInheritedChildren) {
  ZestawFlag z(rroPodatnika);
  int pierwszy = -1;
  for (int i = 0; i < z->ChildCount(); ++i)
    if (z->GetChilds(i)->Is<TMiniGenerator2>()) {
      pierwszy = i;
      break;
    }
  // Without a match pierwszy is still -1 and must not be used as an index below.
  ASSERT_GE(pierwszy, 0);
  EXPECT_TRUE(z->GetChilds(pierwszy)->SysObject());
  EXPECT_EQ(z->GetChilds(pierwszy + 1), z->RodzajRozliczenia);
}

// One set passes through three states, so the last one also shows that a message already raised is
// withdrawn on recalculation.
TEST(MiniGenerator2, FormsOfTheDeceasedSpouseAreReported) {
  ZestawFlag z(rroMalzonkowRazem);
  TPITSkala* pit = z.PIT(kdPod);
  pit->PITSkala_CzymJestem->JestemPIT37->Check();
  z.Licz();
  auto* pit38 = z.Dodaj<TPIT38>(kdPod);
  ASSERT_NE(pit38, nullptr);
  pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->Check();
  z.Sprawdz();
  // The taxpayer's own PIT-38 is his to file.
  EXPECT_FALSE(Zawiera(KomunikatyZestawu(z.set.get()), kZmarly));

  z.Dodaj<TPIT38>(kdMal);
  z.Sprawdz();
  // The message depends on this choice, so it must have survived adding the spouse's form and
  // recalculating.
  ASSERT_TRUE(pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->Value());
  EXPECT_TRUE(Zawiera(KomunikatyZestawu(z.set.get()), kZmarly));

  // Taxed jointly with a living spouse: nothing to report.
  pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->Check();
  z.Sprawdz();
  EXPECT_FALSE(Zawiera(KomunikatyZestawu(z.set.get()), kZmarly));
}

}  // namespace
}  // namespace calc::test::flagi
