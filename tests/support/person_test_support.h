#pragma once
// Helpers of the tests of the persons of a set: stand-ins of the returns
// the person node knows by class name only, a PIT/O that tells whether it
// carries the other spouse's data, and a set owner that reaches the person
// nodes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"

namespace calc::test::osoby {

// Returns without a model of their own yet, by the class names the set and
// the person node know them by.
#define VAXO_TEST_ZEZNANIE_OSOBY(Name)            \
  class Name : public TFormularzKogoData {        \
    VAXO_NODE_CLASS(Name, TFormularzKogoData)     \
   public:                                        \
    using TFormularzKogoData::TFormularzKogoData; \
  };

VAXO_TEST_ZEZNANIE_OSOBY(TPIT16A)
VAXO_TEST_ZEZNANIE_OSOBY(TPIT19A)
VAXO_TEST_ZEZNANIE_OSOBY(TPIT36L)
VAXO_TEST_ZEZNANIE_OSOBY(TPITOP)
VAXO_TEST_ZEZNANIE_OSOBY(TZAP3)
VAXO_TEST_ZEZNANIE_OSOBY(TPIT38)
#undef VAXO_TEST_ZEZNANIE_OSOBY

// A PIT/O whose block of the other spouse holds data once its surname is
// typed.
class TPITO : public TZalacznikKogoData, public TZapytaniaPITO {
  VAXO_NODE_CLASS(TPITO, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    NazwiskoMalzonka = MakeNode<TPFTekst>(this, "Nazwisko małżonka");
    NieWypelniam = MakeNode<TPFLogiczne>(this, "Nie wypełniam danych małżonka");
  }
  int NrZalacznikaPITO() override { return 1; }
  bool NieWypelniamDanychMalzonkaNaPITO() override { return NieWypelniam->Value(); }
  bool CzyWykonacObliczenia(TFormNode*) override { return true; }
  bool ZawieraDaneOsoby(TKogoDane) override { return false; }
  bool DaneIdentyfikacyjneDrugiejOsobyWypelnione() override { return !NazwiskoMalzonka->Empty(); }

  TPFTekst* NazwiskoMalzonka = nullptr;
  TPFLogiczne* NieWypelniam = nullptr;
};

struct TestPITO {
  TRejestracjaRodzajuZalacznika pito{TPITO::StaticClass()};
};

// The owner of a set of forms.
struct ZestawOsob {
  explicit ZestawOsob(TEnumRodzajRozliczenia pRodzaj) : set(TZestawFormularzy::Create(pRodzaj)) {}
  TZestawFormularzy* operator->() const { return set.get(); }
  TGlobalSettings& gs() const { return set->GlobalSettings(); }

  template <typename T>
  T* Dodaj(TKogoDane pKogo) {
    auto* form = static_cast<T*>(set->AddForm(FormularzKogoDataClass<T>(), pKogo));
    EXPECT_NE(form, nullptr) << set->LastErrorMessage();
    return form;
  }
  TPITSkala* PIT(TKogoDane pKogo) {
    auto* pit = static_cast<TPITSkala*>(set->AddForm("TPITSkala", pKogo));
    EXPECT_NE(pit, nullptr) << set->LastErrorMessage();
    return pit;
  }
  TCalcPodatnik* Osoba(TKogoDane pKogo) const { return set->Podatnicy->GetPodatnik(pKogo); }
  // Changes the settlement kind of the set, as the user does.
  void Rodzaj(TEnumRodzajRozliczenia pRodzaj) const {
    set->RodzajRozliczenia->SetValue(static_cast<std::uint8_t>(pRodzaj));
  }
  void Licz() const { gs().PerformCalculations(); }
  // The full check with the identification messages as asked.
  void Sprawdz(bool pKomunikatyIdentyfikacyjne = true) const {
    set->SetKomunikatyDanychIdentyfikacyjnychAktywne(pKomunikatyIdentyfikacyjne);
    set->SetCheckAllErrors(true);
    Licz();
  }

  TOwned<TZestawFormularzy> set;
};

// Errors of a node as (weight, text), in order.
using TBledyOsoby = std::vector<std::pair<TErrorWeight, std::string>>;
inline TBledyOsoby BledyOsoby(TFormNode* pNode) {
  TBledyOsoby bledy;
  for (int i = 0; i < pNode->ErrorCount(); ++i) {
    const TError* error = pNode->Errors()->GetError(i);
    bledy.emplace_back(error->Weight(), error->Text());
  }
  return bledy;
}

// An amount given in grosze: Gr(11125) is 111,25 zł.
constexpr Currency Gr(std::int64_t pGrosze) { return pGrosze * 100; }

}  // namespace calc::test::osoby
