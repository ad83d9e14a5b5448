#pragma once
// What every advances module shares: the person's item, the income sources
// with their amounts as the return shows them, the twelve monthly amounts,
// and the collection with its typed add.
#include <array>
#include <functional>
#include <initializer_list>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/modules/asy_collection.h"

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

// The business source of the scale return.
class TZaliczkiDzialGosp : public TZaliczkiZrodloBase {
 public:
  TAsyCurrency* FDochodDG = nullptr;
  TAsyCurrency* FZaliczka = nullptr;
  TAsyCurrency* FZaliczkaNalezna = nullptr;

 protected:
  using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
  void CreateChildren() override;
  std::vector<TAsyField*> Answers() const override;
};

// The business source of the PIT-36L with the advance due.
class TZaliczkiDGLiniowka : public TZaliczkiZrodloBase {
 public:
  TAsyCurrency* FZaliczkaNalezna = nullptr;

 protected:
  using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
  void CreateChildren() override;
  std::vector<TAsyField*> Answers() const override;
};

TZaliczkiZrodlo* NewZaliczkiZrodlo(TSysNode* pParent);
TZaliczkiZrodloArt22Ust9* NewZaliczkiZrodloArt22Ust9(TSysNode* pParent);
TZaliczkiDzialGosp* NewZaliczkiDzialGosp(TSysNode* pParent);
TZaliczkiDGLiniowka* NewZaliczkiDGLiniowka(TSysNode* pParent);

// Twelve monthly amounts, January first.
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
