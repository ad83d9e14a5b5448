// The module of the advances of the scale return.
#include "calc/assistant/modules/advances/zaliczki_skala_col.h"

#include "calc/assistant/fields/asy_field_binding.h"
#include "calc/assistant/modules/asy_collection_binding.h"
#include "calc/assistant/modules/income/income_facades.h"

namespace calc::assistant {
namespace {

template <typename Impl, typename I>
class TZaliczkiZrodloBaseFacade : public TAsyNodeFacade<I> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Dochod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Strata)

 protected:
  ~TZaliczkiZrodloBaseFacade() = default;
  Impl& ItemNode() noexcept { return static_cast<Impl&>(this->Node()); }
};

template <typename Impl, typename I>
class TZaliczkiZrodloFacade : public TZaliczkiZrodloBaseFacade<Impl, I> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Zaliczka)

 protected:
  ~TZaliczkiZrodloFacade() = default;
  using TZaliczkiZrodloBaseFacade<Impl, I>::ItemNode;
};

class TZaliczkiZrodloArt22Ust9Facade
    : public TZaliczkiZrodloFacade<TZaliczkiZrodloArt22Ust9, vaxo::IZaliczkiZrodloArt22Ust9> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod50Proc)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty50Proc)

 protected:
  ~TZaliczkiZrodloArt22Ust9Facade() = default;
};

class TZaliczkiDzialGospFacade
    : public TZaliczkiZrodloBaseFacade<TZaliczkiDzialGosp, vaxo::IZaliczkiDzialGosp> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DochodDG)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Zaliczka)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaliczkaNalezna)

 protected:
  ~TZaliczkiDzialGospFacade() = default;
};

class TZaliczkiSkalaFacade : public TAsyNodeFacade<vaxo::IZaliczkiSkala> {
 public:
  vaxo::TKogoDanePIT GetKogo() noexcept override { return THolder::Convert(ItemNode().Kogo()); }
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodloArt22Ust9, StosunekPracy)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, EmeryturaKraj)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiDzialGosp, DzialGosp)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, DSPR)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, DzialOsob)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, Najem)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodloArt22Ust9, PrawaAutor)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, OdplatneZbycie)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, InneZrodla)

 protected:
  ~TZaliczkiSkalaFacade() = default;
  TZaliczkiSkala& ItemNode() noexcept { return static_cast<TZaliczkiSkala&>(this->Node()); }
};

TPoleDisabled* NewPoleDisabled(TSysNode* pParent) {
  return NewNode<TNodeObject<TPoleDisabled, TAsyFloatFacade<vaxo::IAsyCurrency>>>(pParent,
                                                                                  std::string());
}

TZaliczkiZrodlo* NewZaliczkiZrodlo(TSysNode* pParent) {
  return NewNode<
      TNodeObject<TZaliczkiZrodlo, TZaliczkiZrodloFacade<TZaliczkiZrodlo, vaxo::IZaliczkiZrodlo>>>(
      pParent);
}

TZaliczkiZrodloArt22Ust9* NewZaliczkiZrodloArt22Ust9(TSysNode* pParent) {
  return NewNode<TNodeObject<TZaliczkiZrodloArt22Ust9, TZaliczkiZrodloArt22Ust9Facade>>(pParent);
}

}  // namespace

void TZaliczkiZrodloBase::CreateChildren() {
  TSubNode::CreateChildren();
  FPrzychod = NewPoleDisabled(this);
  FKoszty = NewPoleDisabled(this);
  FDochod = NewPoleDisabled(this);
  FStrata = NewPoleDisabled(this);
}

void TZaliczkiZrodloBase::Update() {
  TSubNode::Update();
  for (TAsyField* answer : std::initializer_list<TAsyField*>{FPrzychod, FKoszty, FDochod, FStrata})
    answer->Update(nullptr, true);
}

void TZaliczkiZrodlo::CreateChildren() {
  TZaliczkiZrodloBase::CreateChildren();
  FZaliczka = NewAsyCurrency(this);
}

void TZaliczkiZrodlo::Update() {
  TZaliczkiZrodloBase::Update();
  FZaliczka->Update(nullptr, true);
}

void TZaliczkiZrodloArt22Ust9::CreateChildren() {
  TZaliczkiZrodlo::CreateChildren();
  FPrzychod50Proc = NewPoleDisabled(this);
  FKoszty50Proc = NewPoleDisabled(this);
}

void TZaliczkiZrodloArt22Ust9::Update() {
  TZaliczkiZrodlo::Update();
  FPrzychod50Proc->Update(nullptr, true);
  FKoszty50Proc->Update(nullptr, true);
}

void TZaliczkiDzialGosp::CreateChildren() {
  TZaliczkiZrodloBase::CreateChildren();
  FDochodDG = NewAsyCurrency(this);
  FZaliczka = NewAsyCurrency(this);
  FZaliczkaNalezna = NewAsyCurrency(this);
}

void TZaliczkiDzialGosp::Update() {
  TZaliczkiZrodloBase::Update();
  for (TAsyField* answer :
       std::initializer_list<TAsyField*>{FDochodDG, FZaliczka, FZaliczkaNalezna})
    answer->Update(nullptr, true);
}

void TZaliczkiSkala::CreateChildren() {
  TZaliczki::CreateChildren();
  FStosunekPracy = NewZaliczkiZrodloArt22Ust9(this);
  FEmeryturaKraj = NewZaliczkiZrodlo(this);
  FDzialGosp = NewNode<TNodeObject<TZaliczkiDzialGosp, TZaliczkiDzialGospFacade>>(this);
  FDSPR = NewZaliczkiZrodlo(this);
  FDzialOsob = NewZaliczkiZrodlo(this);
  FNajem = NewZaliczkiZrodlo(this);
  FPrawaAutor = NewZaliczkiZrodloArt22Ust9(this);
  FOdplatneZbycie = NewZaliczkiZrodlo(this);
  FInneZrodla = NewZaliczkiZrodlo(this);
}

TZaliczkiSkala* TZaliczkiSkalaCol::Add(TKogoDane kogo) {
  return static_cast<TZaliczkiSkala*>(AddItem([kogo](TAsyCollection* parent) -> TSubNode* {
    return NewNode<TNodeObject<TZaliczkiSkala, TZaliczkiSkalaFacade>>(parent, kogo);
  }));
}

void TZaliczkiSkalaCol::EmptyAdvance(TKogoDane pKogo,
                                     TZaliczkiZrodlo* (*pZrodlo)(TZaliczkiSkala&)) {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TZaliczkiSkala*>(node);
    if (item != nullptr && item->Kogo() == pKogo) pZrodlo(*item)->FZaliczka->SetAsVariant({});
  }
}

TZaliczkiSkalaCol* NewZaliczkiSkalaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TZaliczkiSkalaCol, TAsyCollectionFacade<vaxo::IZaliczkiSkalaCol>>>(
      parent);
}

}  // namespace calc::assistant
