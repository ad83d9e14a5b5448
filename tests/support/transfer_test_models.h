/*
 * Builds small form trees out of the library's field classes and hands them to the transfer
 * wrappers through tables of names and function pointers. Each class makes its fields and lists in
 * InitializeChilds, after the base has made its own, and keeps raw pointers to them that are null
 * until then. VAXO_TEST_LISTA turns a model's list member into a descriptor holding one function
 * to find the list and one to add to it, while the map functions bind the fields to position
 * numbers, symbols and analytic paths. Models and maps are registered by two separate objects,
 * TModeleTransferu and TMapyTestowe, so a test that needs positions must keep both alive.
 */
#pragma once
// Small return models for the wrapper tests, named like the library's kinds
// (TPITSkala, TPIT36L, TPIT28, TPIT11, TUSPW ...) so that the set's rules and
// the wrappers' rules apply to them, with the access a model gives the
// wrappers to their attachment lists and a transfer map that registers the
// PIT-36/PIT-37 positions by hand the way the library's map will. Their
// PIT/B, PIT/Z and PIT-2K lists hold the library's own annex models.
// TModeleTransferu registers all of it for a test's life.
#include <array>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/tree/errors.h"
#include "calc/forms/pit2k/pit2k.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitz/pitz.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/wrappers/model_access.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc::test::wrappers {

// ---------------------------------------------------------------------------
// Attachments: an amount each (the PIT-R also its version), US/PW a page
// option, SSE-R its own lists.

template <typename Self>
class TTestZalacznik : public TZalacznikKogoData {
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  // Kwota has to stay a direct child of the form: KwotaTestowaZalacznika looks for the amount
  // among the direct children only, and without it the attachment map would add no position 1.
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    Kwota = MakeNode<TKwota2>(this, "Kwota");
  }
  TKwota2* Kwota = nullptr;
};

// Self is the class being defined, so each attachment gets a base of its own. The node class names
// TZalacznikKogoData as its parent because the template between them declares no node class. The
// macro already ends with the closing semicolon, so its uses carry none.
#define VAXO_TEST_ZALACZNIK(Name)               \
  class Name : public TTestZalacznik<Name> {    \
    VAXO_NODE_CLASS(Name, TZalacznikKogoData)   \
   public:                                      \
    using TTestZalacznik<Name>::TTestZalacznik; \
  };

VAXO_TEST_ZALACZNIK(TPITD)
VAXO_TEST_ZALACZNIK(TSSERA)
VAXO_TEST_ZALACZNIK(TSSEA)
VAXO_TEST_ZALACZNIK(TPITR)
#undef VAXO_TEST_ZALACZNIK

// A list of one kind of attachment; `pozwala` false makes its adder refuse.
template <typename T>
class TTestLista : public TFormulDataListKogoData {
  VAXO_NODE_CLASS(TTestLista, TFormulDataListKogoData)
 public:
  using TFormulDataListKogoData::TFormulDataListKogoData;
  // The new item is asked for by T's node class name. The condition ignores the settlement kind it
  // is given and reads pozwala through the list when it is called, so a test can switch the flag
  // at any time between two calls.
  T* Dodaj() {
    return AddTypedItem<T>(std::string(T::StaticClass().name),
                           [this](TEnumRodzajRozliczenia) { return pozwala; });
  }
  bool pozwala = true;
};

// Options are indexed from 0 in the order they are added: "1 odc." is item 0 and "2 odc." is item
// 1.
class TUSPW_Odcinek : public TPFEnum {
  VAXO_NODE_CLASS(TUSPW_Odcinek, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    AddEnum<TEnumItem>()->SetCaption("1 odc.");
    AddEnum<TEnumItem>()->SetCaption("2 odc.");
  }
};

// Keeps the amount of the other attachments and adds the page option, which kStronyTestowegoUSPW
// hands out by a cast to this class.
class TUSPW : public TTestZalacznik<TUSPW> {
  VAXO_NODE_CLASS(TUSPW, TZalacznikKogoData)
 public:
  using TTestZalacznik<TUSPW>::TTestZalacznik;
  void InitializeChilds() override {
    TTestZalacznik<TUSPW>::InitializeChilds();
    Odcinek = MakeNode<TUSPW_Odcinek>(this, "Odcinek");
  }
  TUSPW_Odcinek* Odcinek = nullptr;
};

// An attachment that owns lists itself. For its two lists the model passed to TListaTestowa is
// therefore the SSE-R, not the return it hangs on.
class TSSER : public TTestZalacznik<TSSER> {
  VAXO_NODE_CLASS(TSSER, TZalacznikKogoData)
 public:
  using TTestZalacznik<TSSER>::TTestZalacznik;
  void InitializeChilds() override {
    TTestZalacznik<TSSER>::InitializeChilds();
    SSERA = MakeNode<TTestLista<TSSERA>>(this, "SSE-R/A");
    SSEA = MakeNode<TTestLista<TSSEA>>(this, "SSE/A");
  }
  TTestLista<TSSERA>* SSERA = nullptr;
  TTestLista<TSSEA>* SSEA = nullptr;
};

// ---------------------------------------------------------------------------
// The PIT-36/PIT-37 stand-in.

class TPITSkala_CzymJestem : public TPFEnum {
  VAXO_NODE_CLASS(TPITSkala_CzymJestem, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    AddEnum<TEnumItem>()->SetCaption("PIT-37");
    AddEnum<TEnumItem>()->SetCaption("PIT-36");
  }
};

class TTrzyOpcje : public TPFEnum {
  VAXO_NODE_CLASS(TTrzyOpcje, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    // The caption runs one ahead of the item's index: "Opcja 1" is item 0 and "Opcja 3" is item 2.
    for (int i = 1; i <= 3; ++i) AddEnum<TEnumItem>()->SetCaption("Opcja " + std::to_string(i));
  }
};

// Income: revenue less costs, computed while the revenue is filled in.
class TTestDochod : public TKwota2 {
  VAXO_NODE_CLASS(TTestDochod, TKwota2)
 public:
  using TKwota2::TKwota2;
  void DoCalculate() override;
  // Both sources are set by TPITSkala::InitializeChilds once the node exists. They must be set
  // together, as only Przychod is tested for null before the two are read.
  TKwota2* Przychod = nullptr;
  TKwota2* Koszty = nullptr;
};

// With no revenue field, or an empty one, the method returns before SetValue, so the result is
// whatever the base left. Empty is not the same as zero: a typed revenue of 0 with costs of 50
// still computes -50. Nothing here cuts the result at zero, so 1000 less 300 sets 700 and 1000
// less 1200 sets -200.
inline void TTestDochod::DoCalculate() {
  TKwota2::DoCalculate();
  if (Przychod == nullptr || Przychod->Empty()) return;
  SetValue(Przychod->Value() - Koszty->Value());
}

class TPITSkala : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPITSkala, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    SetCaption("PIT-37");
    SetVersion("24");
    CzymJestem = MakeNode<TPITSkala_CzymJestem>(this, "Czym jestem");
    Przychod = MakeNode<TKwota2>(this, "Przychód");
    Koszty = MakeNode<TKwota2>(this, "Koszty");
    Dochod = MakeNode<TTestDochod>(this, "Dochód w poz. %SYM%");
    // The sources can be wired only now, after all three nodes are made; until this is done the
    // income's DoCalculate returns early.
    Dochod->Przychod = Przychod;
    Dochod->Koszty = Koszty;
    // A plain node that puts the boxes and the surname one level deeper than the other fields,
    // which is why their analytic paths in the map carry the extra "Sekcja" step.
    Sekcja = MakeNode<TFormNode>(this, "Sekcja");
    Pole6_1 = MakeNode<TPFLogiczne>(Sekcja, "Pole 6_1");
    Pole6_2 = MakeNode<TPFLogiczne>(Sekcja, "Pole 6_2");
    Nazwisko = MakeNode<TPFTekst>(Sekcja, "Nazwisko");
    Opcje = MakeNode<TTrzyOpcje>(this, "Opcje");
    Liczba = MakeNode<TPFNumeryczne>(this, "Liczba");
    Wolne = MakeNode<TKwota2>(this, "Wolne");
    // Slot 0 belongs to the filer (kdPod) and slot 1 to the spouse (kdMal). The VAXO_TEST_LISTA
    // lines for these lists pick the slot by the same rule, so a change of order here has to be
    // made there too.
    for (std::size_t i = 0; i < 2; ++i) {
      const TKogoDane kogo = i == 0 ? kdPod : kdMal;
      VaxoB[i] = MakeNode<TTestLista<TPITB>>(this, kogo, i == 0, "PIT/B");
      VaxoZ[i] = MakeNode<TTestLista<TPITZ>>(this, kogo, i == 0, "PIT/Z");
      VaxoSSER[i] = MakeNode<TTestLista<TSSER>>(this, kogo, i == 0, "SSE-R");
    }
    // These three lists serve the whole return: they are made without a person, and their
    // descriptors give the same list whichever person is asked for.
    VaxoD = MakeNode<TTestLista<TPITD>>(this, "PIT/D");
    Vaxo2K = MakeNode<TTestLista<TPIT2K>>(this, "PIT-2/K");
    USPWy = MakeNode<TTestLista<TUSPW>>(this, "USPWy");
  }
  // A constant, so checking "PIT-36" in CzymJestem does not change the symbol.
  std::string SymbolFormularza() override { return "PIT-37"; }
  // Costs above the revenue are reported on the form, naming both.
  void DoCheckErrors() override {
    TFormularzKogoData::DoCheckErrors();
    // An empty revenue reports nothing, even when costs are filled in. Equal amounts pass: revenue
    // 100 with costs 100 is accepted, with costs 101 it is an error. The position numbers in the
    // message are asked of the fields when the check runs.
    if (!Przychod->Empty() && Koszty->Value() > Przychod->Value())
      AddErr(errHigh, TUserMsg{"Koszty z poz. " + Koszty->NumerPola() +
                                   " przekraczają przychód z poz. " + Przychod->NumerPola() + ".",
                               {}});
  }
  // The index counts from 0 to 2, so Opcja(0) is the box the map registers as 15_1.
  TEnumItem* Opcja(int pIndex) const { return Opcje->GetItems(pIndex); }

  TPITSkala_CzymJestem* CzymJestem = nullptr;
  TKwota2* Przychod = nullptr;
  TKwota2* Koszty = nullptr;
  TTestDochod* Dochod = nullptr;
  TFormNode* Sekcja = nullptr;
  TPFLogiczne* Pole6_1 = nullptr;
  TPFLogiczne* Pole6_2 = nullptr;
  TPFTekst* Nazwisko = nullptr;
  TTrzyOpcje* Opcje = nullptr;
  TPFNumeryczne* Liczba = nullptr;
  // A position no map registers.
  TKwota2* Wolne = nullptr;
  std::array<TTestLista<TPITB>*, 2> VaxoB{};
  std::array<TTestLista<TPITZ>*, 2> VaxoZ{};
  std::array<TTestLista<TSSER>*, 2> VaxoSSER{};
  TTestLista<TPITD>* VaxoD = nullptr;
  TTestLista<TPIT2K>* Vaxo2K = nullptr;
  TTestLista<TUSPW>* USPWy = nullptr;
};

// ---------------------------------------------------------------------------
// Other returns: an amount and a text each; PIT-36L and PIT-11 with their
// attachment lists, PIT-28 with PIT/D and PIT-2/K.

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

// The one return here without attachment lists, so no VAXO_TEST_LISTA line names it.
class TPIT38 : public TTestZeznanie<TPIT38> {
  VAXO_NODE_CLASS(TPIT38, TFormularzKogoData)
 public:
  using TTestZeznanie<TPIT38>::TTestZeznanie;
};

// Has one list per annex kind instead of one per person, so a request for the spouse's list gets
// the same list as one for the filer's.
class TPIT36L : public TTestZeznanie<TPIT36L> {
  VAXO_NODE_CLASS(TPIT36L, TFormularzKogoData)
 public:
  using TTestZeznanie<TPIT36L>::TTestZeznanie;
  void InitializeChilds() override {
    TTestZeznanie<TPIT36L>::InitializeChilds();
    VaxoB = MakeNode<TTestLista<TPITB>>(this, "PIT/B");
    VaxoZ = MakeNode<TTestLista<TPITZ>>(this, "PIT/Z");
  }
  TTestLista<TPITB>* VaxoB = nullptr;
  TTestLista<TPITZ>* VaxoZ = nullptr;
};

class TPIT28 : public TTestZeznanie<TPIT28> {
  VAXO_NODE_CLASS(TPIT28, TFormularzKogoData)
 public:
  using TTestZeznanie<TPIT28>::TTestZeznanie;
  void InitializeChilds() override {
    TTestZeznanie<TPIT28>::InitializeChilds();
    VaxoD = MakeNode<TTestLista<TPITD>>(this, "PIT/D");
    Vaxo2K = MakeNode<TTestLista<TPIT2K>>(this, "PIT-2/K");
  }
  TTestLista<TPITD>* VaxoD = nullptr;
  TTestLista<TPIT2K>* Vaxo2K = nullptr;
};

class TPIT11 : public TTestZeznanie<TPIT11> {
  VAXO_NODE_CLASS(TPIT11, TFormularzKogoData)
 public:
  using TTestZeznanie<TPIT11>::TTestZeznanie;
  void InitializeChilds() override {
    TTestZeznanie<TPIT11>::InitializeChilds();
    SetVersion("24");
    VaxoR = MakeNode<TTestLista<TPITR>>(this, "PIT-R");
  }
  TTestLista<TPITR>* VaxoR = nullptr;
};

// ---------------------------------------------------------------------------
// The models' lists as the wrappers reach them.

template <typename Model, typename List>
struct TListaTestowa {
  // The list member of the model for a person (per-person lists are arrays).
  static TFormulDataList* Lista(TFormularz* AFormularz, TKogoDane AKogo) {
    // The cast is unchecked: the form must really be a Model. The descriptor carries the model's
    // name beside this function, and a caller has to match that name to the form first.
    return Wybierz(static_cast<Model*>(AFormularz), AKogo);
  }
  static TFormularz* Dodaj(TFormularz* AFormularz, TKogoDane AKogo) {
    // Goes through the list's own Dodaj, so a list with pozwala set to false refuses here as well.
    return Wybierz(static_cast<Model*>(AFormularz), AKogo)->Dodaj();
  }
  // Declared without a general definition. Each pair of model and list gets its body from
  // VAXO_TEST_LISTA, and using a pair that has no such line fails at link time.
  static List* Wybierz(Model* AModel, TKogoDane AKogo);
};

// Expr is written in terms of m, the model, and k, the person; the cast to void keeps k used where
// Expr leaves it out. The specialization must stand before the descriptor, because taking the
// address of Lista already uses Wybierz. For example, (TPIT28, TPITD, m->VaxoD) defines
// kListaTPIT28TPITD, with the names "TPIT28" and "TPITD" and the two functions for that list.
#define VAXO_TEST_LISTA(Model, Annex, Expr)                                                 \
  template <>                                                                               \
  inline TTestLista<Annex>* TListaTestowa<Model, TTestLista<Annex>>::Wybierz(Model* m,      \
                                                                             TKogoDane k) { \
    static_cast<void>(k);                                                                   \
    return Expr;                                                                            \
  }                                                                                         \
  inline const TListaZalacznikowModelu kLista##Model##Annex{                                \
      #Model, #Annex, &TListaTestowa<Model, TTestLista<Annex>>::Lista,                      \
      &TListaTestowa<Model, TTestLista<Annex>>::Dodaj};

// Only kdMal selects slot 1; every other value of the person falls to the filer's slot 0.
VAXO_TEST_LISTA(TPITSkala, TPITB, m->VaxoB[k == kdMal ? 1 : 0])
VAXO_TEST_LISTA(TPITSkala, TPITZ, m->VaxoZ[k == kdMal ? 1 : 0])
VAXO_TEST_LISTA(TPITSkala, TSSER, m->VaxoSSER[k == kdMal ? 1 : 0])
VAXO_TEST_LISTA(TPITSkala, TPITD, m->VaxoD)
VAXO_TEST_LISTA(TPITSkala, TPIT2K, m->Vaxo2K)
VAXO_TEST_LISTA(TPITSkala, TUSPW, m->USPWy)
VAXO_TEST_LISTA(TPIT36L, TPITB, m->VaxoB)
VAXO_TEST_LISTA(TPIT36L, TPITZ, m->VaxoZ)
VAXO_TEST_LISTA(TPIT28, TPITD, m->VaxoD)
VAXO_TEST_LISTA(TPIT28, TPIT2K, m->Vaxo2K)
VAXO_TEST_LISTA(TPIT11, TPITR, m->VaxoR)
VAXO_TEST_LISTA(TSSER, TSSERA, m->SSERA)
VAXO_TEST_LISTA(TSSER, TSSEA, m->SSEA)
#undef VAXO_TEST_LISTA

inline TPFEnum* StronyTestowegoUSPW(TFormularz* AFormularz) {
  return static_cast<TUSPW*>(AFormularz)->Odcinek;
}
inline const TStronyUSPWModelu kStronyTestowegoUSPW{"TUSPW", &StronyTestowegoUSPW};

// ---------------------------------------------------------------------------
// The PIT-36/PIT-37 map: positions 12 (revenue), 13 (costs), 14 (income),
// the boxes 6_1 and 6_2, the option group 15 with 15_1 .. 15_3, the surname
// 20 and the number 21.

inline void MapaTestowaPITSkala(TFormularz* AForm, TDataTransferForm* AWrapper) {
  auto* pit = static_cast<TPITSkala*>(AForm);
  // Only the positions added before FormPartEnd belong to part A: 12, 13, 14 and the two boxes.
  // The group 15 and positions 20 and 21 are added outside any part.
  AWrapper->FormPartBegin("A", "Dochody");
  AWrapper->Add(12, pit->Przychod, "PIT37.Przychod");
  AWrapper->Add(13, pit->Koszty, "PIT37.Koszty");
  AWrapper->Add(14, pit->Dochod, "PIT37.Dochod");
  AWrapper->Add("6_1", pit->Pole6_1, "PIT37.Sekcja.Pole6_1");
  AWrapper->Add("6_2", pit->Pole6_2, "PIT37.Sekcja.Pole6_2");
  AWrapper->FormPartEnd();
  // The group goes in ahead of its boxes, whose symbols name it by the prefix before the
  // underscore. The boxes 6_1 and 6_2 have such a prefix too, but this map adds no position 6.
  AWrapper->Add("15", pit->Opcje, "PIT37.Opcje");
  for (int i = 0; i < 3; ++i) {
    // The symbol is one ahead of the index and also ends the path: i = 0 binds Opcja(0) as "15_1"
    // under "PIT37.Opcje.15_1".
    const std::string symbol = "15_" + std::to_string(i + 1);
    AWrapper->Add(symbol, pit->Opcja(i), "PIT37.Opcje." + symbol);
  }
  AWrapper->Add(20, pit->Nazwisko, "PIT37.Sekcja.Nazwisko");
  AWrapper->Add(21, pit->Liczba, "PIT37.Liczba");
}

// The amount an attachment map shows as position 1: an amount the user
// types on the library's annexes (PIT/B: the domestic revenue of the first
// activity; PIT/Z: position 10), the amount of a stand-in.
inline TPFKwotowe* KwotaTestowaZalacznika(TFormularz* AForm) {
  // The library's annexes are recognised first and their field is named outright, so that the
  // search below, which takes the first amount it meets, does not choose for them.
  if (auto* pitb = dynamic_cast<::calc::TPITB*>(AForm))
    return pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1->PITB_PrzychDG->PITB_ppKrajPrzychDG;
  if (auto* pitz = dynamic_cast<::calc::TPITZ*>(AForm))
    return pitz->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej
        ->PITZ_PrzychodyNiezwolnione;
  // Looks at direct children only and takes the first amount in tree order; for the attachments
  // defined above this finds their Kwota.
  for (TFormNode* child : AForm->Childs())
    if (child->Is<TKwota2>()) return static_cast<TKwota2*>(child);
  return nullptr;
}

// An attachment map: its amount as position 1.
inline void MapaTestowaZalacznika(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // A form without an amount gives null, and the wrapper is then left without position 1 instead
  // of being given a null field.
  if (TPFKwotowe* kwota = KwotaTestowaZalacznika(AForm)) AWrapper->Add(1, kwota, "ZAL.Kwota");
}

// The models, their lists and the US/PW pages, registered while the object
// lives; PIT-39 stays without a model.
struct TModeleTransferu {
  // Only the five returns are registered as form kinds; the attachments are reached through the
  // lists. Members are destroyed in reverse order, so access to the pages and lists ends before
  // the kinds are withdrawn.
  TRejestracjaRodzajuFormularza pitskala{FormularzKogoDataClass<TPITSkala>()};
  TRejestracjaRodzajuFormularza pit38{FormularzKogoDataClass<TPIT38>()};
  TRejestracjaRodzajuFormularza pit36l{FormularzKogoDataClass<TPIT36L>()};
  TRejestracjaRodzajuFormularza pit28{FormularzKogoDataClass<TPIT28>()};
  TRejestracjaRodzajuFormularza pit11{FormularzKogoDataClass<TPIT11>()};
  // One entry for each VAXO_TEST_LISTA line, 13 in all. A new line there has no effect on the
  // wrappers until its descriptor is added here and the array size raised.
  TRejestracjaDostepuDoModelu<TListaZalacznikowModelu> listy[13] = {
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTPITSkalaTPITB),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTPITSkalaTPITZ),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTPITSkalaTSSER),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTPITSkalaTPITD),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTPITSkalaTPIT2K),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTPITSkalaTUSPW),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTPIT36LTPITB),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTPIT36LTPITZ),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTPIT28TPITD),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTPIT28TPIT2K),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTPIT11TPITR),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTSSERTSSERA),
      TRejestracjaDostepuDoModelu<TListaZalacznikowModelu>(kListaTSSERTSSEA),
  };
  TRejestracjaDostepuDoModelu<TStronyUSPWModelu> strony{kStronyTestowegoUSPW};
};

// The maps of the PIT-36/PIT-37, PIT/B and PIT/Z, registered while the
// object lives.
struct TMapyTestowe {
  // PIT/B and PIT/Z share one map function, which tells them apart by the type of the form it is
  // given.
  TRejestracjaMapyTransferu mapaPITSkala{"TransferPITSkala", &MapaTestowaPITSkala};
  TRejestracjaMapyTransferu mapaPITB{"TransferPITB", &MapaTestowaZalacznika};
  TRejestracjaMapyTransferu mapaPITZ{"TransferPITZ", &MapaTestowaZalacznika};
};

}  // namespace calc::test::wrappers
