#pragma once
// A small form model built the way the library's models are: a stand-in set
// of forms (the settlement kind is the test's), a return with a spouses'
// pair and an annex list, and annexes. Class names that the engine knows by
// name (TORDZU, TPITO, TPITSkala) are taken for the stand-ins on purpose.
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/set/form_set_queries.h"
#include "calc/engine/tree/global_settings.h"

namespace calc::test::model {

// The set of forms as far as forms ask it anything.
class TTestZestaw : public TFormulDataList, public TFormSetQueries {
  VAXO_NODE_CLASS(TTestZestaw, TFormulDataList)

 public:
  TTestZestaw(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true)
      : TFormulDataList(AParent, ACaption, AEnabled) {
    SetHasRegisterChanges(true);
  }
  TNodeKind NodeKind() const override { return TNodeKind::nkZestawFormularzy; }
  TEnumRodzajRozliczenia _RodzajRozliczenia() override { return rodzaj; }
  void FormularzDodany(TFormularz* pForm) override { dodane.push_back(pForm); }

  // As the set adds a return: for a person, from a saved element when given.
  TCustomFormularzKogoData* AddForm(const TFormularzKogoDataClass& pForm, TKogoDane pKogoDane,
                                    pugi::xml_node pNode = {}) {
    TCustomFormularzKogoData* form = pForm.Create(this, pKogoDane, "", true, pNode);
    AddItem(form);
    form->InvalidateBranch();
    return form;
  }

  TEnumRodzajRozliczenia rodzaj = rroPodatnika;
  std::vector<TFormularz*> dodane;
};

// An ordinary annex: one section of its person and a section below it.
class TORDZU : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TORDZU, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    SetCaption("ORD-ZU");
    SetVersion("3");
    Sekcja = MakeNode<TFormulKogoData>(this, "Sekcja");
    Podsekcja = MakeNode<TFormulKogoData>(Sekcja, "Podsekcja");
  }

  TFormulKogoData* Sekcja = nullptr;
  TFormulKogoData* Podsekcja = nullptr;
};

// An annex the spouses share on a joint return.
class TPITO : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITO, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    SetCaption("PIT/O");
  }
};

// The model's rule: no ORD-ZU when the spouses settle separately.
class TTestORDZUy : public TFormulDataListKogoData {
  VAXO_NODE_CLASS(TTestORDZUy, TFormulDataListKogoData)

 public:
  using TFormulDataListKogoData::TFormulDataListKogoData;
  TORDZU* AddORDZU() {
    return AddTypedItem<TORDZU>(
        "ORD-ZU", [](TEnumRodzajRozliczenia pRodzaj) { return pRodzaj != rroMalzonkowOsobno; });
  }
  TPITO* AddPITO() {
    return AddTypedItem<TPITO>("PIT/O", [](TEnumRodzajRozliczenia) { return true; });
  }
};

// A spouses' pair of two whose-data columns.
class TTestParaMalzonkow : public TFormulKogoData {
  VAXO_NODE_CLASS(TTestParaMalzonkow, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override {
    TFormulKogoData::InitializeChilds();
    Kolumna1 = MakeNode<TFormulKogoData>(this, KogoDaneKolumny(KogoDane(), 1), true, "podatnik");
    Kolumna2 = MakeNode<TFormulKogoData>(this, KogoDaneKolumny(KogoDane(), 2), false, "małżonek");
    Wnetrze2 = MakeNode<TFormulKogoData>(Kolumna2, "wnętrze");
  }
  TFormulKogoData* GetKolumna(int pKolumna) const { return pKolumna == 1 ? Kolumna1 : Kolumna2; }
  TFormulKogoData* KolumnaOsoby(TKogoDane pKogoDane) const {
    return calc::KolumnaOsoby(Kolumna1, Kolumna2, pKogoDane);
  }

  TFormulKogoData* Kolumna1 = nullptr;
  TFormulKogoData* Kolumna2 = nullptr;
  TFormulKogoData* Wnetrze2 = nullptr;
};

// A return: a section of its own, a spouses' pair and a list of annexes.
// Fields are added by the tests that need them (AddFields).
class TTestZeznanie : public TFormularzKogoData {
  VAXO_NODE_CLASS(TTestZeznanie, TFormularzKogoData)

 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    SetCaption("TEST-1");
    SetVersion("7");
    Sekcja = MakeNode<TFormulKogoData>(this, "Sekcja");
    Para = MakeNode<TTestParaMalzonkow>(this, KogoDane(), true, "Para");
    Zalaczniki = MakeNode<TTestORDZUy>(this, "Załączniki");
  }
  std::string SymbolFormularza() override { return "TEST-1"; }
  // Every saved ORD-ZU and PIT/O becomes an annex loaded from its element.
  void RecreateZalaczniki() override {
    std::vector<pugi::xml_node> nodes;
    ZbierzWezlyZalacznikow(Node(), nodes);
    for (const pugi::xml_node& node : nodes) {
      TFormularz* annex = nullptr;
      if (std::string_view(node.name()) == "TORDZU") annex = Zalaczniki->AddORDZU();
      if (std::string_view(node.name()) == "TPITO") annex = Zalaczniki->AddPITO();
      if (annex != nullptr) annex->LoadFromNode(node, 0);
      odtworzone.push_back(node.name());
    }
  }

  TFormulKogoData* Sekcja = nullptr;
  TTestParaMalzonkow* Para = nullptr;
  TTestORDZUy* Zalaczniki = nullptr;
  std::vector<std::string> odtworzone;
};

// The PIT-36/PIT-37 stand-in: a return the spouses share when filing jointly.
class TPITSkala : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPITSkala, TFormularzKogoData)

 public:
  using TFormularzKogoData::TFormularzKogoData;
};

// Owner of a test set.
struct TestZestaw {
  TOwned<TTestZestaw> set{MakeNode<TTestZestaw>(nullptr, "zestaw")};
  TTestZestaw* operator->() { return set.get(); }
  TGlobalSettings& gs() { return set->GlobalSettings(); }
};

}  // namespace calc::test::model
