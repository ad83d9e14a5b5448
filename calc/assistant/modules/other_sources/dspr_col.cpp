// The module of special branches of agricultural production kept in books.
#include "calc/assistant/modules/other_sources/dspr_col.h"

#include "calc/assistant/modules/business/business_support.h"
#include "calc/assistant/modules/income/income_facades.h"

namespace calc::assistant {
namespace {

class TDsprFacade : public TAsyNodeFacade<vaxo::IDzialySpecjalneProdukcjiRolnej> {
 public:
  vaxo::TKogoDanePIT GetKogo() noexcept override { return THolder::Convert(ItemNode().Kogo()); }
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, FormaOpodatSkala)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, FormaOpodatLiniowka)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DzialalnoscJednoosobowa)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DzialalnoscSpolka)
  VAXO_ASY_ITEM_ANSWER(IAsyText, MiejsceProwadzenia)
  VAXO_ASY_ITEM_ANSWER(IAsyText, Rodzaj)
  VAXO_ASY_ITEM_ANSWER(IAsyText, Numer)
  VAXO_ASY_ITEM_ANSWER(IAsyInteger, Rozmiar)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DochodStrata)
  VAXO_ASY_ITEM_ANSWER(IAsyFloat, Udzial)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PrzychodSpolki)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KosztySpolki)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DochodStrataSpolki)

 protected:
  ~TDsprFacade() = default;
  TDzialySpecjalneProdukcjiRolnej& ItemNode() noexcept {
    return static_cast<TDzialySpecjalneProdukcjiRolnej&>(this->Node());
  }
};

class TDsprColFacade : public TAsyCollectionFacade<vaxo::IDzialySpecjalneProdukcjiRolnejCol> {
 public:
  using TAsyCollectionFacade::Add;
  vaxo::HResult Add(vaxo::TKogoDanePIT Kogo,
                    vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result = IntfOf<vaxo::IDzialySpecjalneProdukcjiRolnej>(Col().Add(THolder::Convert(Kogo)));
    });
  }
  bool HasData(vaxo::TKogoDanePIT Kogo, bool Liniowka) noexcept override {
    return this->Read([&] { return Col().HasData(THolder::Convert(Kogo), Liniowka); });
  }

 protected:
  ~TDsprColFacade() = default;
  TDzialySpecjalneProdukcjiRolnejCol& Col() noexcept {
    return static_cast<TDzialySpecjalneProdukcjiRolnejCol&>(this->Collection());
  }
};

TDzialySpecjalneProdukcjiRolnej* NewItemOf(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TDzialySpecjalneProdukcjiRolnej, TDsprFacade>>(pParent, pKogo);
}

}  // namespace

void TDzialySpecjalneProdukcjiRolnej::CreateChildren() {
  TKogoNode::CreateChildren();
  FFormaOpodatSkala = NewAsyBoolean(this);
  FFormaOpodatLiniowka = NewAsyBoolean(this);
  FDzialalnoscJednoosobowa = NewAsyBoolean(this);
  FDzialalnoscSpolka = NewAsyBoolean(this);
  FMiejsceProwadzenia = NewAsyText(this);
  FRodzaj = NewAsyText(this);
  FNumer = NewAsyText(this);
  FRozmiar = NewAsyInteger(this);
  FPrzychod = NewAsyCurrency(this);
  FKoszty = NewAsyCurrency(this);
  FDochodStrata = NewAsyCurrency(this);
  FUdzial = NewAsyFloat(this);
  FPrzychodSpolki = NewAsyCurrency(this);
  FKosztySpolki = NewAsyCurrency(this);
  FDochodStrataSpolki = NewAsyCurrency(this);
}

void TDzialySpecjalneProdukcjiRolnej::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  if (!ChangeNotificationProcessing())
    AsyWithoutNotifications(*this, [&] {
      AsyExcludePair(Node, FFormaOpodatSkala, FFormaOpodatLiniowka);
      AsyExcludePair(Node, FDzialalnoscJednoosobowa, FDzialalnoscSpolka);
    });
  TKogoNode::NotifyChange(Sender, Node, Accept);
}

void TDzialySpecjalneProdukcjiRolnej::CheckErrors() {
  TKogoNode::CheckErrors();
  if (AsyFullCheck(*this)) {
    if (!FFormaOpodatSkala->Value() && !FFormaOpodatLiniowka->Value())
      FFormaOpodatSkala->UserMessageCls()->Add("Nie wybrano formy opodatkowania.", vaxo::err_Mid);
    if (!FDzialalnoscJednoosobowa->Value() && !FDzialalnoscSpolka->Value())
      FDzialalnoscJednoosobowa->UserMessageCls()->Add(
          "Nie wybrano formy działalności gospodarczej.", vaxo::err_Mid);
  }
  if (Kogo() == kdMal && FFormaOpodatLiniowka->Value() && AsySpouseDeceased(*this))
    FFormaOpodatLiniowka->UserMessageCls()->Add(
        DGDeceasedText(
            "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem "
            "zeznania podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" z zaznaczeniem "
            "\"podatek liniowy\" - za osobę zmarłą nie składa się do urzędu skarbowego jej "
            "odrębnych zeznań. Usuń dane trafiające na odrębne zeznania lub zmień na \"skala "
            "podatkowa\"."),
        vaxo::err_Mid);
}

TDzialySpecjalneProdukcjiRolnej* TDzialySpecjalneProdukcjiRolnejCol::Add(TKogoDane pKogo) {
  return static_cast<TDzialySpecjalneProdukcjiRolnej*>(
      AddItem([pKogo](TAsyCollection* pParent) { return NewItemOf(pParent, pKogo); }));
}

TAsyCollection::TItemFactory TDzialySpecjalneProdukcjiRolnejCol::ItemClass() {
  return [](TAsyCollection* pParent) { return NewItemOf(pParent, kdUndef); };
}

bool TDzialySpecjalneProdukcjiRolnejCol::HasData(TKogoDane kogo, bool liniowka) {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TDzialySpecjalneProdukcjiRolnej*>(node);
    if (item == nullptr || (kogo != kdUndef && item->Kogo() != kogo)) continue;
    const bool forma =
        liniowka ? item->FFormaOpodatLiniowka->Value() : item->FFormaOpodatSkala->Value();
    if (forma && (item->FDzialalnoscJednoosobowa->Value() || item->FDzialalnoscSpolka->Value()))
      return true;
  }
  return false;
}

TDzialySpecjalneProdukcjiRolnejCol* NewDzialySpecjalneProdukcjiRolnejCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDzialySpecjalneProdukcjiRolnejCol, TDsprColFacade>>(parent);
}

}  // namespace calc::assistant
