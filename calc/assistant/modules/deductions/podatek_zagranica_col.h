#pragma once
// The module of the tax paid abroad on foreign business income: per person
// a collection of countries, each with the tax paid there on the income
// taxed on the scale and on the income taxed at the linear rate. The
// countries follow the foreign business items; the amounts go to the
// PIT/ZG annexes of the country, under the scale return and under the
// PIT-36L.
#include <string>
#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/modules/asy_collection.h"

namespace calc {
class TPITZG;
}

namespace calc::assistant {

class TDGZagranicaView;
class THolder;

// The country of an entry: set from the business items, never by the host.
class TPodatekKraj : public TAsyText {
 public:
  bool GetEnabled() override { return false; }

 protected:
  explicit TPodatekKraj(TSysNode* pParent) : TAsyText(pParent, {}) {}
};

class TPodatekZaplaconyZaGranicaItem : public TSubNode {
 public:
  TPodatekKraj* FKraj = nullptr;
  TAsyCurrency* FPodatekSkala = nullptr;
  TAsyCurrency* FPodatekLiniowka = nullptr;

  // The country trimmed, in lower case.
  std::string KrajLower() const;
  void SetKraj(const std::string& pKraj);
  void Update() override;
  using TAsyNode::Update;

 protected:
  explicit TPodatekZaplaconyZaGranicaItem(TSysNode* pParent)
      : TSubNode(pParent, "TPodatekZaplaconyZaGranicaItem") {}
  void CreateChildren() override;
};

// The countries of one person.
class TPodatekZaplaconyZaGranica : public TAsyCollection {
 public:
  TKogoDane Kogo() const noexcept { return FKogo; }
  void SetKogo(TKogoDane pKogo) noexcept { FKogo = pKogo; }

  // Always a new entry; nullptr when the change is refused or the entry
  // went again while the change was handled.
  TPodatekZaplaconyZaGranicaItem* AddEntry();
  TPodatekZaplaconyZaGranicaItem* Entry(std::int32_t pIndex) const;
  // The entry of the country (letter case ignored); nullptr when none.
  TPodatekZaplaconyZaGranicaItem* GetItemKraj(const std::string& pKraj) const;
  bool HasData(bool pSkala) const;
  // Entries for exactly the countries of the person's foreign business
  // items.
  void UpdateOnDGChange();

  void Update() override;
  using TAsyNode::Update;
  // Refused while a business item of the person deducts the tax abroad
  // proportionally.
  void Delete() override;

 protected:
  explicit TPodatekZaplaconyZaGranica(TSysNode* pParent)
      : TAsyCollection(pParent, "TPodatekZaplaconyZaGranica") {}

 private:
  TKogoDane FKogo = kdUndef;
};

class TPodatekZaplaconyZaGranicaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "";

  // Always a new collection of the person; nullptr as AddEntry.
  TPodatekZaplaconyZaGranica* AddKogo(TKogoDane pKogo);
  using TAsyCollection::Add;
  std::vector<TPodatekZaplaconyZaGranica*> CollectionsOf(TKogoDane pKogo) const;
  TKogoDane ItemKogo(const TSubNode* item) const override;

  // An entry for the country of every proportional business item that has
  // none.
  void UtworzBrakujacePodatki();
  // Entries without amounts and without a business item that needs them
  // go, and so do collections left empty.
  void UsunZbednePodatki();
  void UpdateOnDGChange();
  bool HasData(TKogoDane pKogo, bool pSkala) const;
  // The business items as this module reads them.
  std::vector<const TDGZagranicaView*> BusinessItems() const;

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void UpdateForms() override;
  void ClearForms() override;
  void AfterDelete() override { UpdateOnDGChange(); }
  void RemoveChild(TSysNode* AObject) override;

 protected:
  explicit TPodatekZaplaconyZaGranicaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}

 private:
  void Rebuild();
  void ReadSide(THolder* pReturn, TKogoDane pKogo, bool pSkala);
  void WriteEntry(TKogoDane pKogo, TPodatekZaplaconyZaGranicaItem* pEntry, bool pSkala);
};

// A new collection under parent (the root).
TPodatekZaplaconyZaGranicaCol* NewPodatekZaplaconyZaGranicaCol(TSysNode* parent);

}  // namespace calc::assistant
