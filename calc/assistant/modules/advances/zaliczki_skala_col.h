#pragma once
// The module of the advances of the scale return: per person the advances
// of each income source. The sources and the persons' items are here; the
// writing, reading back and rebuilding of the advances are not yet.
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

// One income source of the advances: its amounts as the return shows them.
class TZaliczkiZrodloBase : public TSubNode {
 public:
  TPoleDisabled* FPrzychod = nullptr;
  TPoleDisabled* FKoszty = nullptr;
  TPoleDisabled* FDochod = nullptr;
  TPoleDisabled* FStrata = nullptr;

  void Update() override;
  using TAsyNode::Update;

 protected:
  explicit TZaliczkiZrodloBase(TSysNode* pParent) : TSubNode(pParent, {}) {}
  void CreateChildren() override;
};

// A source with the advance the person gives.
class TZaliczkiZrodlo : public TZaliczkiZrodloBase {
 public:
  TAsyCurrency* FZaliczka = nullptr;

  void Update() override;
  using TAsyNode::Update;

 protected:
  using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
  void CreateChildren() override;
};

// A source with the 50 % deductible costs.
class TZaliczkiZrodloArt22Ust9 : public TZaliczkiZrodlo {
 public:
  TPoleDisabled* FPrzychod50Proc = nullptr;
  TPoleDisabled* FKoszty50Proc = nullptr;

  void Update() override;
  using TAsyNode::Update;

 protected:
  using TZaliczkiZrodlo::TZaliczkiZrodlo;
  void CreateChildren() override;
};

// The business source.
class TZaliczkiDzialGosp : public TZaliczkiZrodloBase {
 public:
  TAsyCurrency* FDochodDG = nullptr;
  TAsyCurrency* FZaliczka = nullptr;
  TAsyCurrency* FZaliczkaNalezna = nullptr;

  void Update() override;
  using TAsyNode::Update;

 protected:
  using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
  void CreateChildren() override;
};

// The advances of one person.
class TZaliczki : public TKogoNode {
 protected:
  using TKogoNode::TKogoNode;
};

// The advances of one person on the scale return, by income source.
class TZaliczkiSkala : public TZaliczki {
 public:
  TZaliczkiZrodloArt22Ust9* FStosunekPracy = nullptr;
  TZaliczkiZrodlo* FEmeryturaKraj = nullptr;
  TZaliczkiDzialGosp* FDzialGosp = nullptr;
  TZaliczkiZrodlo* FDSPR = nullptr;
  TZaliczkiZrodlo* FDzialOsob = nullptr;
  TZaliczkiZrodlo* FNajem = nullptr;
  TZaliczkiZrodloArt22Ust9* FPrawaAutor = nullptr;
  TZaliczkiZrodlo* FOdplatneZbycie = nullptr;
  TZaliczkiZrodlo* FInneZrodla = nullptr;

 protected:
  TZaliczkiSkala(TSysNode* pParent, TKogoDane pKogo)
      : TZaliczki(pParent, "Zaliczki - skala", pKogo) {}
  void CreateChildren() override;
};

// The base of every advances module.
class TZaliczkiCollection : public TAsyCollection {
 protected:
  using TAsyCollection::TAsyCollection;
};

class TZaliczkiSkalaCol : public TZaliczkiCollection {
 public:
  static constexpr const char* kCaption = "Zaliczki (skala)";

  bool Exist(TKogoDane kogo) const { return FirstItemOf(kogo) != nullptr; }
  // A new item of the person; nullptr when the root refuses it.
  TZaliczkiSkala* Add(TKogoDane kogo);
  using TAsyCollection::Add;
  // Empties the advance that pZrodlo picks in every item of the person.
  void EmptyAdvance(TKogoDane pKogo, TZaliczkiZrodlo* (*pZrodlo)(TZaliczkiSkala&));

 protected:
  explicit TZaliczkiSkalaCol(TSysNode* parent) : TZaliczkiCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TZaliczkiSkalaCol* NewZaliczkiSkalaCol(TSysNode* parent);

}  // namespace calc::assistant
