#pragma once
// Helpers of the tests of the address synchronisation and of the person and
// settlement flags: stand-ins of the returns and annexes whose models are
// not in the library yet, named as the set and the flags know them, each
// with only what the tests need (an address, the title strike-outs, the
// documentation questions, an annex list), and the owner of a set. PIT/B
// is the library's own model.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/common/address.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/documentation_duty.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/strike_out_pair.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/set/address_sync.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/set/who_files.h"

namespace calc::test::flagi {

// ---------------------------------------------------------------------------
// Returns

// A return with the person's identification and residence address.
template <typename Self>
class TZeznanieZAdresem : public TFormularzKogoData {
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    Dane = MakeNode<TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(this, "Dane");
  }
  TAdresZKrajem* Adres() const { return Dane->AdresZamieszkania; }
  TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* Dane = nullptr;
};

#define VAXO_TEST_ZEZNANIE_Z_ADRESEM(Name)            \
  class Name : public TZeznanieZAdresem<Name> {       \
    VAXO_NODE_CLASS(Name, TFormularzKogoData)         \
   public:                                            \
    using TZeznanieZAdresem<Name>::TZeznanieZAdresem; \
  };

VAXO_TEST_ZEZNANIE_Z_ADRESEM(TPIT38)
VAXO_TEST_ZEZNANIE_Z_ADRESEM(TPIT39)
VAXO_TEST_ZEZNANIE_Z_ADRESEM(TPIT16A)
#undef VAXO_TEST_ZEZNANIE_Z_ADRESEM

// The address sections that are not a person's residence.
class TZAP3_AdresDoKorespondencji : public TAdresZKrajem {
  VAXO_NODE_CLASS(TZAP3_AdresDoKorespondencji, TAdresZKrajem)
 public:
  using TAdresZKrajem::TAdresZKrajem;
};

class TPITCFC_ZagrSpolkaKontrolowana : public TFormNode {
  VAXO_NODE_CLASS(TPITCFC_ZagrSpolkaKontrolowana, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override {
    TFormNode::InitializeChilds();
    Adres = MakeNode<TAdresZKrajem>(this, "Adres spółki");
  }
  TAdresZKrajem* Adres = nullptr;
};

class TZAP3 : public TZeznanieZAdresem<TZAP3> {
  VAXO_NODE_CLASS(TZAP3, TFormularzKogoData)
 public:
  using TZeznanieZAdresem<TZAP3>::TZeznanieZAdresem;
  void InitializeChilds() override {
    TZeznanieZAdresem<TZAP3>::InitializeChilds();
    AdresDoKorespondencji = MakeNode<TZAP3_AdresDoKorespondencji>(this, "Adres do korespondencji");
  }
  TZAP3_AdresDoKorespondencji* AdresDoKorespondencji = nullptr;
};

class TPITCFC : public TZeznanieZAdresem<TPITCFC> {
  VAXO_NODE_CLASS(TPITCFC, TFormularzKogoData)
 public:
  using TZeznanieZAdresem<TPITCFC>::TZeznanieZAdresem;
  void InitializeChilds() override {
    TZeznanieZAdresem<TPITCFC>::InitializeChilds();
    Spolka = MakeNode<TPITCFC_ZagrSpolkaKontrolowana>(this, "Spółka");
  }
  TPITCFC_ZagrSpolkaKontrolowana* Spolka = nullptr;
};

// ---------------------------------------------------------------------------
// Annexes

// An annex that asks the documentation questions.
template <typename Self>
class TZalacznikDokumentacji : public TZalacznikKogoData {
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    Ust2d = MakeNode<TObowSporzElemDokumPodatkArt25aUst2d>(this, "Art. 25a ust. 2d");
    Ust2bPkt2 = MakeNode<TObowSporzElemDokumPodatkArt25aUst2bPkt2>(this, "Art. 25a ust. 2b pkt 2");
  }
  TObowSporzElemDokumPodatkArt25aUst2d* Ust2d = nullptr;
  TObowSporzElemDokumPodatkArt25aUst2bPkt2* Ust2bPkt2 = nullptr;
};

#define VAXO_TEST_ZALACZNIK_DOKUMENTACJI(Name)                  \
  class Name : public TZalacznikDokumentacji<Name> {            \
    VAXO_NODE_CLASS(Name, TZalacznikKogoData)                   \
   public:                                                      \
    using TZalacznikDokumentacji<Name>::TZalacznikDokumentacji; \
  };

VAXO_TEST_ZALACZNIK_DOKUMENTACJI(TPITDS)
// An annex of no kind of the library that asks the questions too, to show
// that they check nothing of their own on an annex other than PIT/B and
// PIT/DS.
VAXO_TEST_ZALACZNIK_DOKUMENTACJI(TZalacznikInny)
#undef VAXO_TEST_ZALACZNIK_DOKUMENTACJI

// A PIT/D with the identification and address of the person who attaches
// it.
class TPITD : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITD, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    Dane = MakeNode<TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(this, "Dane");
  }
  TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* Dane = nullptr;
};

// The annex stand-ins registered as the library's annex models while the
// object lives.
struct TestZalacznikiFlag {
  TRejestracjaRodzajuZalacznika pitds{TPITDS::StaticClass()};
  TRejestracjaRodzajuZalacznika pitd{TPITD::StaticClass()};
};

// A PIT-36L with its title strike-outs and its list of PIT/DS annexes.
class TPIT36L : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT36L, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    SkresleniePIT36L = MakeNode<TPIT36L_SkresleniePIT36L>(this, "Skreśl: \"PIT-36L\"");
    SkresleniePIT36LS = MakeNode<TPIT36L_SkresleniePIT36LS>(this, "Skreśl: \"PIT-36LS\"");
    VaxoDS = MakeNode<TVaxoDS>(this, "PIT/DS");
  }
  TPIT36L_SkresleniePIT36L* SkresleniePIT36L = nullptr;
  TPIT36L_SkresleniePIT36LS* SkresleniePIT36LS = nullptr;
  TVaxoDS* VaxoDS = nullptr;
};

// The library's PIT-28 with its lists of PIT/D and PIT-2K annexes, under the
// names the tests use.
class TPIT28ZZalacznikami : public TPIT28 {
 public:
  using TPIT28::TPIT28;
  void InitializeChilds() override {
    TPIT28::InitializeChilds();
    VaxoD = PIT28_VaxoD;
    Vaxo2K = PIT28_Vaxo2K;
  }
  TPIT28_VaxoD* VaxoD = nullptr;
  TPIT28_Vaxo2K* Vaxo2K = nullptr;
};

// ---------------------------------------------------------------------------
// The owner of a set

struct ZestawFlag {
  explicit ZestawFlag(TEnumRodzajRozliczenia pRodzaj) : set(TZestawFormularzy::Create(pRodzaj)) {}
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
  TDaneIdentyfikacyjnePodatnika* Dane(TKogoDane pKogo) const {
    return set->Podatnicy->GetPodatnik(pKogo)->DaneIdentyfikacyjne;
  }
  void Licz() const { gs().PerformCalculations(); }
  // A text typed by the user, with the calculation that follows the edit.
  void Wpisz(TPFTekst* pPole, const std::string& pTekst) const {
    pPole->SetValue(pTekst);
    Licz();
  }
  void Zaznacz(TPFLogiczne* pPole, bool pWartosc) const {
    pPole->SetValue(pWartosc);
    Licz();
  }
  void Sprawdz() const {
    set->SetCheckAllErrors(true);
    Licz();
  }

  TOwned<TZestawFormularzy> set;
};

// The address sections of a PIT-36/PIT-37: column 1 (the return's own
// person) and column 2.
inline TAdresZKrajem* AdresPIT(TPITSkala* pPit, int pKolumna) {
  return pPit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(pKolumna)
      ->AdresZamieszkania;
}

// Errors of a node as (weight, text), in order.
using TBledyFlag = std::vector<std::pair<TErrorWeight, std::string>>;
inline TBledyFlag BledyFlag(TFormNode* pNode) {
  TBledyFlag bledy;
  for (int i = 0; i < pNode->ErrorCount(); ++i) {
    const TError* error = pNode->Errors()->GetError(i);
    bledy.emplace_back(error->Weight(), error->Text());
  }
  return bledy;
}

}  // namespace calc::test::flagi
