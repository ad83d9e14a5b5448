// Which computed sub-positions of the return are form variables: nine only
// on a PIT-36, five always.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/pit_skala_test_support.h"

namespace calc::test::zmienne_formularza {
namespace {

// Every position of the return's own tree (annexes left out) by class name.
void ZbierzPola(TFormNode* pGalaz, std::map<std::string, std::vector<TPoleFormularza*>>& pPola) {
  for (TFormNode* child : pGalaz->Childs()) {
    // An annex is skipped with its whole subtree, so its fields never mix with those of the
    // return.
    if (child->IsForm()) continue;
    // Nodes that are not form fields give null and are not recorded. A class may occur several
    // times in the tree, hence a list per name.
    if (auto* pole = dynamic_cast<TPoleFormularza*>(child))
      pPola[std::string(child->ClassName())].push_back(pole);
    // Descends whether or not the child was a field, since fields can have sub-fields of their
    // own.
    ZbierzPola(child, pPola);
  }
}

TEST(ZmienneFormularza, TheMarkersFollowTheKindOfReturn) {
  // The names must equal ClassName() exactly, as they are the lookup keys.
  const std::vector<std::string_view> tylko_pit36 = {
      "TPIT36_ppDochodZwolnionyOdPodatku",
      "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres",
      "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres",
      "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres",
      "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres",
      "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProporcjon",
      "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProporcjon",
      "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon",
      "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon",
  };
  const std::vector<std::string_view> zawsze = {
      "TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt5Kw",
      "TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw",
      "TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw",
      "TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw",
      "TPIT36PIT37_KwZmniejszajacaPodatek",
  };
  pit_skala::Zeznanie z;
  std::map<std::string, std::vector<TPoleFormularza*>> pola;
  // Collected once, before the kind is switched; the pointers belong to the tree of z and are
  // reused for all three kinds.
  ZbierzPola(z.pit, pola);
  enum class TRodzaj { rPIT36, rPIT37, rNieWybrano };
  for (const TRodzaj rodzaj : {TRodzaj::rPIT36, TRodzaj::rPIT37, TRodzaj::rNieWybrano}) {
    if (rodzaj == TRodzaj::rPIT36) z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
    if (rodzaj == TRodzaj::rPIT37) z.pit->PITSkala_CzymJestem->JestemPIT37->Check();
    if (rodzaj == TRodzaj::rNieWybrano) {
      z.pit->PITSkala_CzymJestem->SetEmpty(true);
      // Without this check a kind that failed to clear would go unnoticed: the previous pass left
      // PIT-37, for which the expected markers are the same.
      ASSERT_TRUE(z.pit->PITSkala_CzymJestem->Empty());
    }
    for (const std::string_view klasa : tylko_pit36) {
      // Indexing the map with an unknown name inserts an empty list, and the loop below would then
      // pass without checking anything.
      ASSERT_FALSE(pola[std::string(klasa)].empty()) << klasa;
      for (TPoleFormularza* pole : pola[std::string(klasa)])
        EXPECT_EQ(pole->ZmiennaFormularza(), rodzaj == TRodzaj::rPIT36) << klasa;
    }
    // The expectation does not depend on rodzaj, so these markers must also hold while no kind is
    // chosen.
    for (const std::string_view klasa : zawsze) {
      ASSERT_FALSE(pola[std::string(klasa)].empty()) << klasa;
      for (TPoleFormularza* pole : pola[std::string(klasa)])
        EXPECT_TRUE(pole->ZmiennaFormularza()) << klasa;
    }
  }
}

}  // namespace
}  // namespace calc::test::zmienne_formularza
