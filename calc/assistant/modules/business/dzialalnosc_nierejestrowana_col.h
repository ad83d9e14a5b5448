/*
 * Keeps a person's unregistered activity as items and moves their amounts between those items and
 * the tax forms. The collection creates a domestic or a foreign item, and the foreign one adds a
 * country, a method of avoiding double taxation and the tax. UpdateForms writes items out,
 * ClearForms empties the same amounts, and Update either refreshes the items or, in a rebuild,
 * recreates them from the forms. Because the method is not stored on a form, writing and
 * rebuilding must agree on which annex rows stand for which method.
 */
#pragma once
// The module of unregistered activity (art. 20 ust. 1ba): domestic items
// go to the person's rows of the PIT-36, foreign ones to a PIT/ZG annex of
// the country under it.
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/modules/income/income_support.h"

namespace calc::assistant {

class TDzialalnoscNierejestrowana : public TAsyIncomeItem {
 public:
  // The field pointers stay null until CreateChildren has run, so they must not be used in a
  // constructor.
  TAsyCurrency* FPrzychod = nullptr;
  TAsyCurrency* FKoszty = nullptr;

  void Update() override;
  using TAsyNode::Update;

 protected:
  TDzialalnoscNierejestrowana(TSysNode* pParent, std::string pTextId, TKogoDane pKogo, bool pPolska)
      : TAsyIncomeItem(pParent, std::move(pTextId), pKogo, pPolska) {}
  void CreateChildren() override;
};

class TDzialalnoscNierejestrowanaPolska : public TDzialalnoscNierejestrowana {
 protected:
  TDzialalnoscNierejestrowanaPolska(TSysNode* pParent, TKogoDane pKogo)
      : TDzialalnoscNierejestrowana(pParent, "TDzialalnoscNierejestrowanaPolska", pKogo, true) {}
};

class TDzialalnoscNierejestrowanaZagranica : public TDzialalnoscNierejestrowana {
 public:
  TAsyText* FKraj = nullptr;
  TAsyBoolean* FProporcja = nullptr;
  TAsyBoolean* FProgresja = nullptr;
  TAsyCurrency* FPodatek = nullptr;

  // Built afresh on each call from pointers to this item's own fields, so it is usable only after
  // CreateChildren and while the item lives.
  TAsyForeignMethod Method() const { return {FKraj, FProporcja, FProgresja}; }
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  TDzialalnoscNierejestrowanaZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TDzialalnoscNierejestrowana(pParent, "TDzialalnoscNierejestrowanaZagranica", pKogo, false) {
  }
  void CreateChildren() override;
};

class TDzialalnoscNierejestrowanaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Działalność niezarejestrowana";

  TDzialalnoscNierejestrowana* AddPolska(TKogoDane pKogo);
  TDzialalnoscNierejestrowanaZagranica* AddZagranica(TKogoDane pKogo);
  bool HasData(TKogoDane pKogo) { return HasItemDataOf(pKogo); }
  bool HasItem(TKogoDane pKogo) const { return AsyHasAnyItem(*this, pKogo); }

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  // Asks for PIT-36 as soon as an item exists, even one without amounts, because it tests HasItem
  // and not HasData.
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void Update() override;
  using TAsyNode::Update;
  void UpdateForms() override;
  void ClearForms() override;
  void RemoveChild(TSysNode* AObject) override;

 protected:
  explicit TDzialalnoscNierejestrowanaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}

 private:
  void WriteDomestic(TKogoDane pKogo);
  void WriteForeign(TKogoDane pKogo);
  void RebuildForeign();
};

// A new collection under parent (the root).
TDzialalnoscNierejestrowanaCol* NewDzialalnoscNierejestrowanaCol(TSysNode* parent);

}  // namespace calc::assistant
