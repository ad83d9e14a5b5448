#pragma once
// Helpers of the PIT-36/PIT-37 tests: the owner of a set with the return of
// the library, stand-ins of annex models (registered under the names of the
// annexes the return's lists reach by name; PIT/B and PIT/Z are the
// library's own models), a stand-in of another return that carries the
// shared identification sections, and readers of the errors of a node.
#include <string>
#include <utility>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"

namespace calc::test::pit_skala {

// ---------------------------------------------------------------------------
// Annex stand-ins: an amount each, so that a loaded annex shows its data.

template <typename Self>
class TTestZalacznik : public TZalacznikKogoData {
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    Kwota = MakeNode<TKwota2>(this, "Kwota");
  }
  TKwota2* Kwota = nullptr;
};

#define VAXO_TEST_ZALACZNIK(Name)               \
  class Name : public TTestZalacznik<Name> {    \
    VAXO_NODE_CLASS(Name, TZalacznikKogoData)   \
   public:                                      \
    using TTestZalacznik<Name>::TTestZalacznik; \
  };

VAXO_TEST_ZALACZNIK(TPITD)
VAXO_TEST_ZALACZNIK(TPITO)
VAXO_TEST_ZALACZNIK(TORDZU)
#undef VAXO_TEST_ZALACZNIK

// The annex stand-ins registered as the library's annex models while the
// object lives.
struct TestZalaczniki {
  TRejestracjaRodzajuZalacznika pitd{TPITD::StaticClass()};
  TRejestracjaRodzajuZalacznika pito{TPITO::StaticClass()};
  TRejestracjaRodzajuZalacznika ordzu{TORDZU::StaticClass()};
};

// ---------------------------------------------------------------------------
// Another return of a person that carries the shared identification with
// its address and its own tax office, named like one on which a person's
// identification always keeps in step.
class TPIT38 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT38, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    DaneIdentyfikacyjneIAdres =
        MakeNode<TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(this, "Dane");
    DaneIdentyfikacyjneIAdres->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjneIAdres->NrIdent->SetPESELEnabled(true);
    UrzadSkarbowy = MakeNode<TUrzadSkarbowy>(this, std::string());
    Naczelnik = MakeNode<TNaczelnikAdresowaniaZgloszenia>(this, "Naczelnik");
    NrIdentNIP = MakeNode<TCustomNumerIdenyfikacyjnyOsobyFizycznej>(this, std::string());
    NrIdentNIP->SetNIPEnabled(true);
    NrIdentPESEL = MakeNode<TCustomNumerIdenyfikacyjnyOsobyFizycznej>(this, std::string());
    NrIdentPESEL->SetPESELEnabled(true);
  }
  // The position's identifier checks run in the form's check here.
  void DoCheckErrors() override {
    TFormularzKogoData::DoCheckErrors();
    NrIdentNIP->CheckNumerIdentyfikacyjny();
    NrIdentPESEL->CheckNumerIdentyfikacyjny();
  }
  TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjneIAdres = nullptr;
  TUrzadSkarbowy* UrzadSkarbowy = nullptr;
  TNaczelnikAdresowaniaZgloszenia* Naczelnik = nullptr;
  // Identifiers that take only a NIP, only a PESEL.
  TCustomNumerIdenyfikacyjnyOsobyFizycznej* NrIdentNIP = nullptr;
  TCustomNumerIdenyfikacyjnyOsobyFizycznej* NrIdentPESEL = nullptr;
};

struct TestPIT38 {
  TRejestracjaRodzajuFormularza pit38{FormularzKogoDataClass<TPIT38>()};
};

// ---------------------------------------------------------------------------
// Owner of a set of forms.
struct Zestaw {
  explicit Zestaw(TEnumRodzajRozliczenia pRodzaj) : set(TZestawFormularzy::Create(pRodzaj)) {}
  explicit Zestaw(TOwned<TZestawFormularzy> pSet) : set(std::move(pSet)) {}
  TZestawFormularzy* operator->() const { return set.get(); }
  TGlobalSettings& gs() const { return set->GlobalSettings(); }

  // The return of the person, made by the set through the registry of kinds.
  TPITSkala* PIT(TKogoDane pKogo) const {
    return static_cast<TPITSkala*>(set->AddForm("TPITSkala", pKogo));
  }
  // The person's return with the box pRodzaj of its form type chosen (0
  // PIT-37, 1 PIT-36; -1 leaves the type unchosen), calculated.
  TPITSkala* PITRodzaju(TKogoDane pKogo, int pRodzaj) const {
    TPITSkala* pit = PIT(pKogo);
    if (pRodzaj >= 0)
      pit->PITSkala_CzymJestem->GetItems(pRodzaj)->Check();
    else
      pit->PITSkala_CzymJestem->SetEmpty(true);
    Licz();
    return pit;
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

// A taxpayer's return in a set of the kind, calculated once.
struct Zeznanie {
  explicit Zeznanie(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : zestaw(pRodzaj) {
    pit = zestaw.PIT(kdPod);
    zestaw.Licz();
  }
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* Dane(int pKolumna) const {
    return pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(pKolumna);
  }
  TNumerIdentyfikacyjny* Numer(int pKolumna = 1) const {
    return Dane(pKolumna)->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
  }
  // The PIT-36S variant: "PIT-36" struck out, which clears "PIT-36S".
  void PIT36S() const { pit->PITSkala_SkresleniePIT36->SetValue(true); }

  Zestaw zestaw;
  TPITSkala* pit = nullptr;
};

// Identifiers that pass their checks.
inline constexpr const char* kNip = "1234563218";  // 1·6+2·5+3·7+4·2+5·3+6·4+3·5+2·6+1·7 = 118 ≡ 8
inline constexpr const char* kInnyNip = "5260250274";  // 5·6+2·5+6·7+0+2·3+5·4+0+2·6+7·7 = 169 ≡ 4
inline constexpr const char* kPesel = "44051401359";  // born 14 May 1944

// ---------------------------------------------------------------------------
// Errors of a node as (weight, text), in order.
using TBledy = std::vector<std::pair<TErrorWeight, std::string>>;
inline TBledy Bledy(TFormNode* pNode) {
  TBledy bledy;
  for (int i = 0; i < pNode->ErrorCount(); ++i) {
    const TError* error = pNode->Errors()->GetError(i);
    bledy.emplace_back(error->Weight(), error->Text());
  }
  return bledy;
}

// The text with "%s" replaced by the argument, as the message names a
// position.
inline std::string Z(std::string pTekst, const std::string& pArgument) {
  const std::size_t at = pTekst.find("%s");
  if (at != std::string::npos) pTekst.replace(at, 2, pArgument);
  return pTekst;
}

}  // namespace calc::test::pit_skala
