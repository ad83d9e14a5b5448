#pragma once
// Small return models for the set-of-forms tests, named like the library's
// returns the set knows by kind (TPITSkala, TPIT11, TPIT36L ...), so that
// the set's rules apply to them. Each test registers them for its own life
// (TestModele), together with the PIT-28 class of the library, which carries
// only what the set reads, and the library's PIT-40A/11A model.
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit2k/pit2k.h"
#include "calc/forms/pit38/pit38.h"
#include "calc/forms/set/form_set.h"
#include "shared/exception.h"

namespace calc::test::zestaw {

// ---------------------------------------------------------------------------
// Annexes and their list (the PIT-2K is the library's own model)

class TPITO : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITO, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    SetCaption("PIT/O");
    Kwota = MakeNode<TKwota2>(this, "Kwota");
  }
  TKwota2* Kwota = nullptr;
};

class TPITD : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITD, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
};

class TTestZalaczniki : public TFormulDataListKogoData {
  VAXO_NODE_CLASS(TTestZalaczniki, TFormulDataListKogoData)
 public:
  using TFormulDataListKogoData::TFormulDataListKogoData;
  template <typename T>
  T* Dodaj() {
    return AddTypedItem<T>(std::string(T::StaticClass().name),
                           [](TEnumRodzajRozliczenia) { return true; });
  }
  // Rebuilds the annexes saved below pNode.
  void Odtworz(const std::vector<pugi::xml_node>& pWezly) {
    for (const pugi::xml_node& node : pWezly) {
      const std::string_view name = node.name();
      TFormularz* annex = nullptr;
      if (name == "TPITO") annex = Dodaj<TPITO>();
      if (name == "TPITD") annex = Dodaj<TPITD>();
      if (name == "TPIT2K") annex = Dodaj<TPIT2K>();
      if (annex != nullptr) annex->LoadFromNode(node, 0);
    }
  }
};

// ---------------------------------------------------------------------------
// The PIT-36/PIT-37 stand-in: the manner-of-taxation group, an amount and
// an annex list inside a section.

class TPIT36PIT37_SposOpodatkowania : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_SposOpodatkowania, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    for (const char* caption :
         {"OpodatkowIndywidualne", "OpodatkowWspolnieZMalzonkiemZyjacym",
          "OpodatkowWspolnieZMalzonkiemZmarlym", "OpodatkowJakoOsSamotnieWychowDzieci"})
      AddEnum<TEnumItem>()->SetCaption(caption);
  }
};

class TPITSkala : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPITSkala, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    SetCaption("PIT-37");
    SetVersion("24");
    Przychod = MakeNode<TKwota2>(this, "Przychód");
    PIT36PIT37_SposOpodatkowania =
        MakeNode<TPIT36PIT37_SposOpodatkowania>(this, "Wybór sposobu opodatkowania");
    Sekcja = MakeNode<TFormNode>(this, "Załączniki zeznania");
    Zalaczniki = MakeNode<TTestZalaczniki>(Sekcja, "Załączniki");
  }
  std::string SymbolFormularza() override { return "PIT-37"; }
  void RecreateZalaczniki() override {
    std::vector<pugi::xml_node> nodes;
    ZbierzWezlyZalacznikow(Node(), nodes);
    Zalaczniki->Odtworz(nodes);
  }
  TEnumItem* Sposob(int pIndex) const { return PIT36PIT37_SposOpodatkowania->GetItems(pIndex); }

  TKwota2* Przychod = nullptr;
  TPIT36PIT37_SposOpodatkowania* PIT36PIT37_SposOpodatkowania = nullptr;
  TFormNode* Sekcja = nullptr;
  TTestZalaczniki* Zalaczniki = nullptr;
};

// ---------------------------------------------------------------------------
// Other returns: an amount and a text each.

template <typename Self>
class TTestZeznanie : public TFormularzKogoData {
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    Kwota = MakeNode<TKwota2>(this, "Kwota");
    Opis = MakeNode<TPFTekst>(this, "Opis");
  }
  TKwota2* Kwota = nullptr;
  TPFTekst* Opis = nullptr;
};

#define VAXO_TEST_ZEZNANIE(Name)              \
  class Name : public TTestZeznanie<Name> {   \
    VAXO_NODE_CLASS(Name, TFormularzKogoData) \
   public:                                    \
    using TTestZeznanie<Name>::TTestZeznanie; \
  };

VAXO_TEST_ZEZNANIE(TPIT11)
VAXO_TEST_ZEZNANIE(TPIT36L)
VAXO_TEST_ZEZNANIE(TPIT16A)
VAXO_TEST_ZEZNANIE(TPIT19A)
VAXO_TEST_ZEZNANIE(TPITCFC)
VAXO_TEST_ZEZNANIE(TPITOP)
VAXO_TEST_ZEZNANIE(TZAP3)
VAXO_TEST_ZEZNANIE(TPIT38)  // not registered by TestModele
#undef VAXO_TEST_ZEZNANIE

// A PIT-28 with an annex list, as the complete model will have.
class TTestPIT28 : public TPIT28 {
 public:
  using TPIT28::TPIT28;
  void InitializeChilds() override {
    TPIT28::InitializeChilds();
    Zalaczniki = MakeNode<TTestZalaczniki>(this, "Załączniki");
  }
  void RecreateZalaczniki() override {
    std::vector<pugi::xml_node> nodes;
    ZbierzWezlyZalacznikow(Node(), nodes);
    Zalaczniki->Odtworz(nodes);
  }
  TTestZalaczniki* Zalaczniki = nullptr;
};

// A model that fails while it is built.
class TPIT39 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT39, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    MakeNode<TKwota2>(this, "Kwota");
    throw vaxo::Exception("Błąd modelu");
  }
};

// The test models registered as the library's kinds while the object
// lives; PIT-38 stays without a model (its class here is registered only by
// the tests that say so).
struct TestModele {
  // The library's PIT-38 is withdrawn while the models live, so that its
  // kind stands for one the library has no model of.
  struct TBezModeluPIT38 {
    TBezModeluPIT38() {
      TRejestrRodzajowFormularzy::Biblioteki().Wycofaj(FormularzKogoDataClass<calc::TPIT38>());
    }
    ~TBezModeluPIT38() {
      TRejestrRodzajowFormularzy::Biblioteki().Rejestruj(FormularzKogoDataClass<calc::TPIT38>());
    }
    TBezModeluPIT38(const TBezModeluPIT38&) = delete;
    TBezModeluPIT38& operator=(const TBezModeluPIT38&) = delete;
  } bez_pit38;
  TRejestracjaRodzajuFormularza pit_skala{FormularzKogoDataClass<TPITSkala>()};
  TRejestracjaRodzajuFormularza pit11{FormularzKogoDataClass<TPIT11>()};
  TRejestracjaRodzajuFormularza pit36l{FormularzKogoDataClass<TPIT36L>()};
  TRejestracjaRodzajuFormularza pit16a{FormularzKogoDataClass<TPIT16A>()};
  TRejestracjaRodzajuFormularza pit19a{FormularzKogoDataClass<TPIT19A>()};
  TRejestracjaRodzajuFormularza pitcfc{FormularzKogoDataClass<TPITCFC>()};
  TRejestracjaRodzajuFormularza pitop{FormularzKogoDataClass<TPITOP>()};
  TRejestracjaRodzajuFormularza zap3{FormularzKogoDataClass<TZAP3>()};
  TRejestracjaRodzajuFormularza pit39{FormularzKogoDataClass<TPIT39>()};
  TRejestracjaRodzajuFormularza pit28{FormularzKogoDataClass<TTestPIT28>()};
  TRejestracjaRodzajuFormularza pit40a11a{FormularzKogoDataClass<TPIT40A11A>()};
};

// Owner of a set.
struct Zestaw {
  explicit Zestaw(TEnumRodzajRozliczenia pRodzaj) : set(TZestawFormularzy::Create(pRodzaj)) {}
  explicit Zestaw(TOwned<TZestawFormularzy> pSet) : set(std::move(pSet)) {}
  TZestawFormularzy* operator->() const { return set.get(); }
  TZestawFormularzy& operator*() const { return *set; }
  TGlobalSettings& gs() const { return set->GlobalSettings(); }

  template <typename T>
  T* Dodaj(TKogoDane pKogo) {
    return static_cast<T*>(set->AddForm(T::StaticClass().name, pKogo));
  }
  // Chooses the kind as the user does.
  void Rodzaj(TEnumRodzajRozliczenia pRodzaj) const {
    set->RodzajRozliczenia->SetValue(static_cast<std::uint8_t>(pRodzaj));
  }
  void Licz() const { gs().PerformCalculations(); }

  TOwned<TZestawFormularzy> set;
};

}  // namespace calc::test::zestaw
