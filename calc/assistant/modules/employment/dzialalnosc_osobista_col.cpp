// The module of income from personal activity.
#include "calc/assistant/modules/employment/dzialalnosc_osobista_col.h"

#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc::assistant {
namespace {

template <typename Impl, typename I>
class TDzialalnoscOsobistaFacade : public TAsyNodeFacade<I> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KosztyArt2)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KosztyArt5)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, KosztyArt5IloscStosunkowJeden)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, KosztyArt5IloscStosunkowWiele)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KosztyArt7)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, KosztyArt7IloscStosunkowJeden)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, KosztyArt7IloscStosunkowWiele)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KosztyArt9)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, KosztyArt9IloscStosunkowJeden)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, KosztyArt9IloscStosunkowWiele)

 protected:
  ~TDzialalnoscOsobistaFacade() = default;
  Impl& ItemNode() noexcept { return static_cast<Impl&>(this->Node()); }
};

class TDzialalnoscOsobistaPolskaFacade
    : public TDzialalnoscOsobistaFacade<TDzialalnoscOsobistaPolska,
                                        vaxo::IDzialalnoscOsobistaPolska> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Dochod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Strata)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Zaliczka)

 protected:
  ~TDzialalnoscOsobistaPolskaFacade() = default;
};

class TDzialalnoscOsobistaZagranicaFacade
    : public TDzialalnoscOsobistaFacade<TDzialalnoscOsobistaZagranica,
                                        vaxo::IDzialalnoscOsobistaZagranica> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyText, Kraj)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Proporcja)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Progresja)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Podatek)

 protected:
  ~TDzialalnoscOsobistaZagranicaFacade() = default;
};

class TDzialalnoscOsobistaColFacade : public TAsyCollectionFacade<vaxo::IDzialalnoscOsobistaCol> {
 public:
  VAXO_ASY_COL_ADDS(TDzialalnoscOsobistaCol, IDzialalnoscOsobistaPolska,
                    IDzialalnoscOsobistaZagranica)

 protected:
  ~TDzialalnoscOsobistaColFacade() = default;
};

// The amount and the number of legal relationships of a capped point.
void AsyWriteArt13Point(TAsyCurrency* pKwota, TPoleFormularza* pKwotaField, TAsyBoolean* pJeden,
                        TAsyBoolean* pWiele, TIloscPodmiotowArt13* pGroup) {
  AsyWrite(pKwota, pKwotaField);
  AsyWritePair(pJeden, pGroup->ZJednegoStosunkuPrawnego, pWiele, pGroup->ZKilkuStosunkowPrawnych);
}

}  // namespace

void TDzialalnoscOsobista::CreateChildren() {
  TAsyIncomeItem::CreateChildren();
  FPrzychod = NewAsyCurrency(this);
  FKosztyArt2 = NewAsyCurrency(this);
  FKosztyArt5 = NewAsyCurrency(this);
  FKosztyArt5IloscStosunkowJeden = NewAsyBoolean(this);
  FKosztyArt5IloscStosunkowWiele = NewAsyBoolean(this);
  FKosztyArt7 = NewAsyCurrency(this);
  FKosztyArt7IloscStosunkowJeden = NewAsyBoolean(this);
  FKosztyArt7IloscStosunkowWiele = NewAsyBoolean(this);
  FKosztyArt9 = NewAsyCurrency(this);
  FKosztyArt9IloscStosunkowJeden = NewAsyBoolean(this);
  FKosztyArt9IloscStosunkowWiele = NewAsyBoolean(this);
  FKosztyArt5IloscStosunkowJeden->SetValue(true);
  FKosztyArt7IloscStosunkowJeden->SetValue(true);
  FKosztyArt9IloscStosunkowJeden->SetValue(true);
}

void TDzialalnoscOsobista::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  if (ChangeNotificationProcessing()) return;
  SetChangeNotificationProcessing(true);
  try {
    if (!AsyExcludePair(Node, FKosztyArt5IloscStosunkowJeden, FKosztyArt5IloscStosunkowWiele) &&
        !AsyExcludePair(Node, FKosztyArt7IloscStosunkowJeden, FKosztyArt7IloscStosunkowWiele))
      AsyExcludePair(Node, FKosztyArt9IloscStosunkowJeden, FKosztyArt9IloscStosunkowWiele);
  } catch (...) {
    SetChangeNotificationProcessing(false);
    throw;
  }
  SetChangeNotificationProcessing(false);
  TAsyIncomeItem::NotifyChange(Sender, Node, Accept);
}

void TDzialalnoscOsobista::Update() {
  TAsyIncomeItem::Update();
  AsyReadBack({FPrzychod, FKosztyArt2, FKosztyArt5, FKosztyArt5IloscStosunkowJeden,
               FKosztyArt5IloscStosunkowWiele, FKosztyArt7, FKosztyArt7IloscStosunkowJeden,
               FKosztyArt7IloscStosunkowWiele, FKosztyArt9, FKosztyArt9IloscStosunkowJeden,
               FKosztyArt9IloscStosunkowWiele});
}

void TDzialalnoscOsobistaPolska::CreateChildren() {
  TDzialalnoscOsobista::CreateChildren();
  FDochod = NewAsyCurrency(this);
  FStrata = NewAsyCurrency(this);
  FZaliczka = NewAsyCurrency(this);
}

void TDzialalnoscOsobistaPolska::Update() {
  TDzialalnoscOsobista::Update();
  AsyReadBack({FDochod, FStrata, FZaliczka});
}

void TDzialalnoscOsobistaPolska::WriteDomestic(TPIT36PIT37_DzialOsob* pRow) {
  TPIT36PIT37_KosztyDzialOsob* koszty = pRow->PIT36PIT37_KosztyDzialOsob;
  AsyWrite(FPrzychod, pRow->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob);
  AsyWrite(FKosztyArt2, koszty->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8
                            ->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj);
  auto* pkt5 = koszty->PIT36_ppKosztyDzialOsob_Art13Pkt5;
  AsyWriteArt13Point(FKosztyArt5, pkt5->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj,
                     FKosztyArt5IloscStosunkowJeden, FKosztyArt5IloscStosunkowWiele,
                     pkt5->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm);
  auto* pkt7 = koszty->PIT36_ppKosztyDzialOsob_Art13Pkt7;
  AsyWriteArt13Point(FKosztyArt7, pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj,
                     FKosztyArt7IloscStosunkowJeden, FKosztyArt7IloscStosunkowWiele,
                     pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm);
  auto* pkt9 = koszty->PIT36_ppKosztyDzialOsob_Art13Pkt9;
  AsyWriteArt13Point(FKosztyArt9, pkt9->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj,
                     FKosztyArt9IloscStosunkowJeden, FKosztyArt9IloscStosunkowWiele,
                     pkt9->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm);
  AsyWrite(FDochod, pRow->PIT36PIT37_DochodDzialOsob);
  AsyWrite(FStrata, pRow->PIT36PIT37_StrataDzialOsob);
  // The row's advance is emptied with the rest, so the answer goes back
  // like those of the employment and pension rows.
  AsyWrite(FZaliczka, pRow->PIT36PIT37_ZalDzialOsob);
}

void TDzialalnoscOsobistaZagranica::CreateChildren() {
  TDzialalnoscOsobista::CreateChildren();
  FKraj = NewAsyText(this);
  FProporcja = NewAsyBoolean(this);
  FProgresja = NewAsyBoolean(this);
  FPodatek = NewAsyCurrency(this);
}

void TDzialalnoscOsobistaZagranica::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  if (ChangeNotificationProcessing()) return;
  SetChangeNotificationProcessing(true);
  try {
    Method().Exclude(Node);
  } catch (...) {
    SetChangeNotificationProcessing(false);
    throw;
  }
  SetChangeNotificationProcessing(false);
  TDzialalnoscOsobista::NotifyChange(Sender, Node, Accept);
}

void TDzialalnoscOsobistaZagranica::Update() {
  TDzialalnoscOsobista::Update();
  AsyReadBack({FKraj, FProporcja, FProgresja, FPodatek});
}

void TDzialalnoscOsobistaZagranica::CheckErrors() {
  TDzialalnoscOsobista::CheckErrors();
  Method().Check(*this);
}

TDzialalnoscOsobistaPolska* TDzialalnoscOsobistaCol::AddPolska(TKogoDane pKogo) {
  return static_cast<TDzialalnoscOsobistaPolska*>(
      AddItem([pKogo](TAsyCollection* parent) -> TSubNode* {
        return NewNode<TNodeObject<TDzialalnoscOsobistaPolska, TDzialalnoscOsobistaPolskaFacade>>(
            parent, pKogo);
      }));
}

TDzialalnoscOsobistaZagranica* TDzialalnoscOsobistaCol::AddZagranica(TKogoDane pKogo) {
  return static_cast<TDzialalnoscOsobistaZagranica*>(AddItem([pKogo](TAsyCollection* parent)
                                                                 -> TSubNode* {
    return NewNode<TNodeObject<TDzialalnoscOsobistaZagranica, TDzialalnoscOsobistaZagranicaFacade>>(
        parent, pKogo);
  }));
}

TEnumRodzajRozliczenia TDzialalnoscOsobistaCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  return AsyJointForSpouse(pValue, AsyHasAnyItem(*this, kdMal));
}

vaxo::TPITSkalaRodzajPowiazan TDzialalnoscOsobistaCol::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  const TKogoDane kogo = AsySettlement(*this) == rroMalzonkowRazem ? kdUndef : pKD;
  if (AsyHasItem(*this, kogo, false)) return vaxo::rp_PIT36;
  if (AsyHasItem(*this, kogo, true)) return vaxo::rp_PIT37;
  return pValue;
}

void TDzialalnoscOsobistaCol::Update() {
  TAsyCollection::Update();
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  AsyForEachRebuildColumn(*this, [this](TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
    TPIT36PIT37_DzialOsob* row = pForm->DochodyDzialOsob->GetDochody(pKolumna);
    if (row == nullptr) return;
    TPIT36PIT37_KosztyDzialOsob* koszty = row->PIT36PIT37_KosztyDzialOsob;
    auto* pkt2 = koszty->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8;
    auto* pkt5 = koszty->PIT36_ppKosztyDzialOsob_Art13Pkt5;
    auto* pkt7 = koszty->PIT36_ppKosztyDzialOsob_Art13Pkt7;
    auto* pkt9 = koszty->PIT36_ppKosztyDzialOsob_Art13Pkt9;
    TPoleFormularza* przychod = row->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob;
    TPoleFormularza* k2 = pkt2->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj;
    TPoleFormularza* k5 = pkt5->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj;
    TPoleFormularza* k7 = pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj;
    TPoleFormularza* k9 = pkt9->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj;
    if (!AsyAnyFilled({przychod, k2, k5, k7, k9})) return;
    TDzialalnoscOsobistaPolska* item = AddPolska(pKogo);
    if (item == nullptr) return;
    auto* g5 = pkt5->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm;
    auto* g7 = pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm;
    auto* g9 = pkt9->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm;
    AsyReadFrom({{item->FPrzychod, przychod},
                 {item->FKosztyArt2, k2},
                 {item->FKosztyArt5, k5},
                 {item->FKosztyArt5IloscStosunkowJeden, g5->ZJednegoStosunkuPrawnego},
                 {item->FKosztyArt5IloscStosunkowWiele, g5->ZKilkuStosunkowPrawnych},
                 {item->FKosztyArt7, k7},
                 {item->FKosztyArt7IloscStosunkowJeden, g7->ZJednegoStosunkuPrawnego},
                 {item->FKosztyArt7IloscStosunkowWiele, g7->ZKilkuStosunkowPrawnych},
                 {item->FKosztyArt9, k9},
                 {item->FKosztyArt9IloscStosunkowJeden, g9->ZJednegoStosunkuPrawnego},
                 {item->FKosztyArt9IloscStosunkowWiele, g9->ZKilkuStosunkowPrawnych},
                 {item->FDochod, row->PIT36PIT37_DochodDzialOsob},
                 {item->FStrata, row->PIT36PIT37_StrataDzialOsob},
                 {item->FZaliczka, row->PIT36PIT37_ZalDzialOsob}});
  });
}

void TDzialalnoscOsobistaCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  for (TKogoDane kogo : {kdPod, kdMal}) {
    for (TSubNode* node : Items()) {
      auto* item = dynamic_cast<TDzialalnoscOsobistaPolska*>(node);
      if (item == nullptr || item->Kogo() != kogo) continue;
      TPITSkala* form = AsyDomesticSkala(*this, kogo);
      if (form == nullptr) continue;
      if (TPIT36PIT37_DzialOsob* row = form->DochodyDzialOsob->DochodyOsoby(kogo))
        item->WriteDomestic(row);
    }
  }
}

void TDzialalnoscOsobistaCol::ClearForms() {
  TAsyCollection::ClearForms();
  for (TPITSkala* form : AsyAllSkala(*this)) {
    for (TKogoDane kogo : {kdPod, kdMal}) {
      TPIT36PIT37_DzialOsob* row = form->DochodyDzialOsob->DochodyOsoby(kogo);
      if (row == nullptr) continue;
      AsyEmptyNode(row->PIT36PIT37_PrzychDzialOsob, true);
      TPIT36PIT37_KosztyDzialOsob* koszty = row->PIT36PIT37_KosztyDzialOsob;
      AsyEmptyNode(koszty, false);
      auto* pkt5 = koszty->PIT36_ppKosztyDzialOsob_Art13Pkt5;
      AsyEmptyNode(pkt5->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj, false);
      AsyEmptyNode(pkt5->PIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr, false);
      AsyEmptyNode(pkt5->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt5Kw, false);
      auto* pkt7 = koszty->PIT36_ppKosztyDzialOsob_Art13Pkt7;
      AsyEmptyNode(pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj, false);
      AsyEmptyNode(pkt7->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr, false);
      AsyEmptyNode(pkt7->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw, false);
      auto* pkt9 = koszty->PIT36_ppKosztyDzialOsob_Art13Pkt9;
      AsyEmptyNode(pkt9->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj, false);
      AsyEmptyNode(pkt9->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr, false);
      AsyEmptyNode(pkt9->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw, false);
      auto* pkt2 = koszty->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8;
      AsyEmptyNode(pkt2->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj, false);
      AsyEmptyNode(pkt2->PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr, false);
      AsyEmptyNode(pkt2->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw, false);
      AsyEmptyNode(row->PIT36PIT37_ZalDzialOsob, false);
    }
  }
}

TDzialalnoscOsobistaCol* NewDzialalnoscOsobistaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDzialalnoscOsobistaCol, TDzialalnoscOsobistaColFacade>>(parent);
}

}  // namespace calc::assistant
