#pragma once
// The facades of the advances modules: the sources, the monthly amounts
// and the collections' typed add.
#include "calc/assistant/modules/advances/zaliczki_base.h"
#include "calc/assistant/modules/income/income_facades.h"

// The month's amount of table Name of the item class ItemNode() returns.
#define VAXO_ASY_ITEM_MONTH(Name)                                                       \
  vaxo::IPtr<vaxo::IAsyCurrency> Get##Name(vaxo::TMiesiac pMiesiac) noexcept override { \
    return ::calc::assistant::IntfOf<vaxo::IAsyCurrency>(                               \
        ::calc::assistant::Miesiac(ItemNode().F##Name, pMiesiac));                      \
  }

namespace calc::assistant {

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

// The item of an advances module with its person.
template <typename Impl, typename I>
class TZaliczkiFacade : public TAsyNodeFacade<I> {
 public:
  vaxo::TKogoDanePIT GetKogo() noexcept override { return THolder::Convert(ItemNode().Kogo()); }

 protected:
  ~TZaliczkiFacade() = default;
  Impl& ItemNode() noexcept { return static_cast<Impl&>(this->Node()); }
};

// The collection of an advances module: Add and Exist of the person.
template <typename Col, typename I, typename IItem>
class TZaliczkiColFacade : public TAsyCollectionFacade<I> {
 public:
  using TAsyCollectionFacade<I>::Add;
  vaxo::HResult Add(vaxo::TKogoDanePIT pKogo, vaxo::IPtr<IItem>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result = IntfOf<IItem>(static_cast<Col&>(this->Collection()).Add(THolder::Convert(pKogo)));
    });
  }
  bool Exist(vaxo::TKogoDanePIT pKogo) noexcept override {
    return this->Read(
        [&] { return static_cast<Col&>(this->Collection()).Exist(THolder::Convert(pKogo)); });
  }

 protected:
  ~TZaliczkiColFacade() = default;
};

}  // namespace calc::assistant
