#pragma once
// What every advances module shares: the person's item, the income sources
// with their amounts as the return shows them, the twelve monthly amounts,
// and the collection with its typed add.
#include <array>
#include <functional>
#include <initializer_list>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/modules/asy_collection.h"
#include "calc/engine/set/settlement_kind.h"

namespace calc::assistant {

// An amount the return works out: it never takes over an error of its form
// field.
class TPoleDisabled : public TAsyCurrency {
 public:
  bool AcceptFormError(const calc::TError& /*pError*/) override { return false; }

 protected:
  using TAsyCurrency::TAsyCurrency;
};

// One income source of the advances: its amounts as the return shows them,
// read-only.
class TZaliczkiZrodloBase : public TSubNode {
 public:
  TPoleDisabled* FPrzychod = nullptr;
  TPoleDisabled* FKoszty = nullptr;
  TPoleDisabled* FDochod = nullptr;
  TPoleDisabled* FStrata = nullptr;

  void Update() override;
  using TAsyNode::Update;
  // Every answer of the source set to no answer.
  void SetNull();

 protected:
  explicit TZaliczkiZrodloBase(TSysNode* pParent) : TSubNode(pParent, {}) {}
  void CreateChildren() override;
  // The source's own answers, in the order they were made.
  virtual std::vector<TAsyField*> Answers() const;
};

// A source with the advance the person gives.
class TZaliczkiZrodlo : public TZaliczkiZrodloBase {
 public:
  TAsyCurrency* FZaliczka = nullptr;

 protected:
  using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
  void CreateChildren() override;
  std::vector<TAsyField*> Answers() const override;
};

// A source with the 50 % deductible costs.
class TZaliczkiZrodloArt22Ust9 : public TZaliczkiZrodlo {
 public:
  TPoleDisabled* FPrzychod50Proc = nullptr;
  TPoleDisabled* FKoszty50Proc = nullptr;

 protected:
  using TZaliczkiZrodlo::TZaliczkiZrodlo;
  void CreateChildren() override;
  std::vector<TAsyField*> Answers() const override;
};

// The business source of the scale return. The advance due is one amount,
// or in a year whose return splits it (YearTraits::ZaliczkaDGZPodpozycjami)
// the sum of the advances due and those of the simplified method; the
// answers the year has not stay nullptr.
class TZaliczkiDzialGosp : public TZaliczkiZrodloBase {
 public:
  TAsyCurrency* FDochodDG = nullptr;
  TAsyCurrency* FZaliczka = nullptr;
  TAsyCurrency* FZaliczkaNalezna = nullptr;
  TAsyCurrency* FSumaNaleznychZaliczek = nullptr;
  TAsyCurrency* FZaliczkiMetodaUproszczona = nullptr;

  // No advance due is answered.
  bool NaleznaEmpty() const;

 protected:
  using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
  void CreateChildren() override;
  std::vector<TAsyField*> Answers() const override;
};

// The business source of the PIT-36L with the advance due: one amount, or
// its two sub-positions in a year whose return splits it.
class TZaliczkiDGLiniowka : public TZaliczkiZrodloBase {
 public:
  TAsyCurrency* FZaliczkaNalezna = nullptr;
  TAsyCurrency* Fpp1ZaliczkaDG = nullptr;
  TAsyCurrency* Fpp2ZaliczkaDG = nullptr;

  // No advance due is answered.
  bool NaleznaEmpty() const;

 protected:
  using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
  void CreateChildren() override;
  std::vector<TAsyField*> Answers() const override;
};

TZaliczkiZrodlo* NewZaliczkiZrodlo(TSysNode* pParent);
TZaliczkiZrodloArt22Ust9* NewZaliczkiZrodloArt22Ust9(TSysNode* pParent);
TZaliczkiDzialGosp* NewZaliczkiDzialGosp(TSysNode* pParent);
TZaliczkiDGLiniowka* NewZaliczkiDGLiniowka(TSysNode* pParent);

// Twelve monthly amounts, January first; all nullptr for a table the
// year's return has not (the helpers below pass such a table by).
using TMiesiace = std::array<TAsyCurrency*, 12>;

// Makes the amounts of the tables month by month: January of each table in
// turn, then February, and so on.
void NewMiesiace(TSysNode* pParent, std::initializer_list<TMiesiace*> pTabele);
// Every amount of the tables is empty.
bool MiesiaceEmpty(std::initializer_list<const TMiesiace*> pTabele);
// The month's amount (1 to 12); nullptr for another month.
TAsyCurrency* Miesiac(const TMiesiace& pTabela, int pMiesiac);
// Writes each month into the position pPozycja gives for it (nothing where
// it gives none).
void WriteMiesiace(const TMiesiace& pTabela, const std::function<TPoleFormularza*(int)>& pPozycja);
// Reads each month back from the position it was bound to.
void ReadBackMiesiace(std::initializer_list<const TMiesiace*> pTabele);
// Reads each month from the position pPozycja gives for it.
void ReadMiesiace(TMiesiace& pTabela, const std::function<TPoleFormularza*(int)>& pPozycja);
// Sets every amount of the tables to no answer.
void NullMiesiace(std::initializer_list<const TMiesiace*> pTabele);

// The advances a person paid with the yes / no that goes with them on the
// return: "Tak" lets the return add the paid sum up from the advances due,
// "Nie" makes it the user's own.
struct TWplacone {
  TAsyBoolean* Tak = nullptr;
  TAsyBoolean* Nie = nullptr;
  TAsyCurrency* Suma = nullptr;

  // The pair or the sum is the user's last change and reaches the return.
  bool LastChangeToWrite(const TSubNode& pItem) const;
  // Writes the chosen answer of the pair (with neither the group is
  // emptied) and binds both; the sum is written only with "Nie", otherwise
  // it is bound to the position that the return fills.
  void WriteTo(TPoleLogiczneTakNie* pPytanie, TPoleFormularza* pSuma) const;
  // Reads the three back from the positions.
  void ReadFrom(TPoleLogiczneTakNie* pPytanie, TPoleFormularza* pSuma, bool pMessages) const;
  // One answer of the pair chosen clears the other; "Nie" chosen clears
  // the sum. pNode is the changed answer.
  void Changed(const TSysNode* pNode) const;
};

// The advances of one person.
class TZaliczki : public TKogoNode {
 protected:
  using TKogoNode::TKogoNode;
  // The message of a spouse's item while the spouse is marked deceased: no
  // separate return is filed for a deceased person.
  void CheckDeceasedSpouse();
};

// The base of every advances module: items made only for a person.
class TZaliczkiCollection : public TAsyCollection {
 public:
  bool Exist(TKogoDane pKogo) const { return FirstItemOf(pKogo) != nullptr; }

 protected:
  using TAsyCollection::TAsyCollection;
  // A new item of the person, even beside one the person has; nullptr when
  // the root refuses it.
  TSubNode* AddFor(TKogoDane pKogo) {
    return AddItem([this, pKogo](TAsyCollection*) { return NewItem(pKogo); });
  }
  virtual TSubNode* NewItem(TKogoDane pKogo) = 0;
  // The items of the person, in order.
  template <typename TItem>
  std::vector<TItem*> ItemsOf(TKogoDane pKogo) const {
    std::vector<TItem*> found;
    for (TSubNode* node : Items())
      if (auto* item = dynamic_cast<TItem*>(node); item != nullptr && item->Kogo() == pKogo)
        found.push_back(item);
    return found;
  }
};

}  // namespace calc::assistant
