#pragma once
// The settlement kind of a return and the plain yes/no option group.
//
// TRodzajRozliczenia is the one option group of a set of forms that says
// whether the return is settled for one taxpayer, for a single parent, for
// spouses jointly or for spouses separately. Its calculation keeps the
// manner-of-taxation choice printed on every PIT-36/PIT-37 of the set in
// line with that kind, unless the user has just changed the choice.
//
// TPoleLogiczneTakNie is the "Tak"/"Nie" option group many positions of the
// forms derive from.
#include "calc/engine/fields/fields_enum.h"

namespace calc {

class TFormularz;

class TRozliczeniePodatnika : public TEnumItem {
  VAXO_NODE_CLASS(TRozliczeniePodatnika, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

class TRozliczenieOsobySamotnieWychowujacejDziecko : public TEnumItem {
  VAXO_NODE_CLASS(TRozliczenieOsobySamotnieWychowujacejDziecko, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

class TRozliczenieMalzonkowRazem : public TEnumItem {
  VAXO_NODE_CLASS(TRozliczenieMalzonkowRazem, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

class TRozliczenieMalzonkowOsobno : public TEnumItem {
  VAXO_NODE_CLASS(TRozliczenieMalzonkowOsobno, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

// The engine's settlement-kind group: the four items, made by the set's
// group (TRodzajRozliczenia). The item order is the order of the kinds in
// TEnumRodzajRozliczenia.
class TCustomRodzajRozliczenia : public TPFEnum {
  VAXO_NODE_CLASS(TCustomRodzajRozliczenia, TPFEnum)
 public:
  using TPFEnum::TPFEnum;

  TRozliczeniePodatnika* RozliczeniePodatnika = nullptr;
  TRozliczenieOsobySamotnieWychowujacejDziecko* RozliczenieOsobySamotnieWychowujacejDziecko =
      nullptr;
  TRozliczenieMalzonkowRazem* RozliczenieMalzonkowRazem = nullptr;
  TRozliczenieMalzonkowOsobno* RozliczenieMalzonkowOsobno = nullptr;
};

class TRodzajRozliczenia : public TCustomRodzajRozliczenia {
  VAXO_NODE_CLASS(TRodzajRozliczenia, TCustomRodzajRozliczenia)
 public:
  using TCustomRodzajRozliczenia::TCustomRodzajRozliczenia;

  // Aligns the manner of taxation of every PIT-36/PIT-37 of the set with
  // the chosen kind; nothing while no kind is chosen.
  void DoCalculate() override;
  // Emptying the whole set keeps the settlement kind.
  void SetDeepEmpty(bool Value) override;
  void InitializeChilds() override;
};

// Items of the manner-of-taxation group of a PIT-36/PIT-37, by index.
enum TSposobOpodatkowania : int {
  soOpodatkowIndywidualne = 0,
  soOpodatkowWspolnieZMalzonkiemZyjacym = 1,
  soOpodatkowWspolnieZMalzonkiemZmarlym = 2,
  soOpodatkowJakoOsSamotnieWychowDzieci = 3,
};

// The manner-of-taxation option group of a PIT-36/PIT-37 (its child of
// class TPIT36PIT37_SposOpodatkowania with the four items); nullptr for a
// form that has none.
TPFEnum* SposobOpodatkowaniaPIT(const TFormularz* pPIT);

class TItemTak : public TEnumItem {
  VAXO_NODE_CLASS(TItemTak, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

class TItemNie : public TEnumItem {
  VAXO_NODE_CLASS(TItemNie, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

class TPoleLogiczneTakNie : public TPFEnum {
  VAXO_NODE_CLASS(TPoleLogiczneTakNie, TPFEnum)
 public:
  using TPFEnum::TPFEnum;

  // Index 0 "Tak", index 1 "Nie".
  void InitializeChilds() override;

  TItemTak* Tak = nullptr;
  TItemNie* Nie = nullptr;
};

}  // namespace calc
