// The module of income from personal activity.
#include "calc/assistant/modules/employment/dzialalnosc_osobista_col.h"

#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc::assistant {
namespace {

// Holds income from personal activity and moves it between the answers and the forms: domestic
// items use a person's row on the PIT-36/PIT-37, foreign ones part A or B of a PIT/ZG annex.
// TCzescZG gathers the fields of either annex part, so one WritePart and one ReadPart serve both.
// The rebuild methods make items from filled rows and parts, the write methods send the answers
// back, and the two directions must cover the same fields. ClearForms empties the places on every
// return and annex. The facades expose the answers through the interfaces.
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
  // The cast is unchecked and holds only because NewItem pairs each node class with the facade
  // made for it. A new kind of item needs its own pairing there.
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
template <typename TGroup>
void AsyWriteArt13Point(TAsyCurrency* pKwota, TPoleFormularza* pKwotaField, TAsyBoolean* pJeden,
                        TAsyBoolean* pWiele, TGroup* pGroup) {
  // TGroup can be any type with the two relationship switches, which lets the rows of the return
  // and the annex parts share this helper.
  AsyWrite(pKwota, pKwotaField);
  AsyWritePair(pJeden, pGroup->ZJednegoStosunkuPrawnego, pWiele, pGroup->ZKilkuStosunkowPrawnych);
}

TPITZG_IloscPodmiotow* AsyIlosc(TPoleFormularza* pGroup) {
  // The cast is unchecked: pGroup must be one of the IloscPodm groups that AsyCzescA and AsyCzescB
  // put into TCzescZG, never an amount field.
  return static_cast<TPITZG_IloscPodmiotow*>(pGroup);
}

TDzialalnoscOsobista::TCzescZG AsyCzescA(TPITZG_DzialOsob* pSekcja) {
  TPITZG_ADochodDzialOsob* a = pSekcja->PITZG_ADochodDzialOsob;
  // The struct is filled by position: revenue, the cost of points 2, 4, 6 and 8, then an amount
  // and its relationship group for each of points 5, 7 and 9. An entry out of order would send an
  // amount to the wrong answer. AsyCzescB must keep the same order.
  return {a->PITZG_ppAPrzychDzialOsob,
          a->PITZG_ppAKosztyDzialOsob_Art13Pkt2i4i6i8Kw,
          a->PITZG_ppAKosztyDzialOsob_Art13Pkt5Kw,
          a->PITZG_ppAKosztyDzialOsob_Art13Pkt5IloscPodm,
          a->PITZG_ppAKosztyDzialOsob_Art13Pkt7Kw,
          a->PITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm,
          a->PITZG_ppAKosztyDzialOsob_Art13Pkt9Kw,
          a->PITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm};
}

TDzialalnoscOsobista::TCzescZG AsyCzescB(TPITZG_DzialOsob* pSekcja) {
  TPITZG_BDochodDzialOsob* b = pSekcja->PITZG_BDochodDzialOsob;
  return {b->PITZG_ppBPrzychDzialOsob,
          b->PITZG_ppBKosztyDzialOsob_Art13Pkt2i4i6i8Kw,
          b->PITZG_ppBKosztyDzialOsob_Art13Pkt5Kw,
          b->PITZG_ppBKosztyDzialOsob_Art13Pkt5IloscPodm,
          b->PITZG_ppBKosztyDzialOsob_Art13Pkt7Kw,
          b->PITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm,
          b->PITZG_ppBKosztyDzialOsob_Art13Pkt9Kw,
          b->PITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm};
}

// Revenue or some of the four costs of the part hold data.
bool AsyCzescFilled(const TDzialalnoscOsobista::TCzescZG& pPart) {
  // The relationship switches are left out on purpose of the test: a part where just "one
  // relationship" is ticked, with no revenue and no cost, does not count as filled and gives no
  // item on a rebuild.
  return AsyAnyFilled(
      {pPart.Przychod, pPart.KosztyArt2, pPart.KosztyArt5, pPart.KosztyArt7, pPart.KosztyArt9});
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
  // Each capped point starts with one legal relationship, so a new item has a definite choice in
  // every pair before the user touches it. Reading from a form later replaces both switches of a
  // pair.
  FKosztyArt5IloscStosunkowJeden->SetValue(true);
  FKosztyArt7IloscStosunkowJeden->SetValue(true);
  FKosztyArt9IloscStosunkowJeden->SetValue(true);
}

void TDzialalnoscOsobista::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  // Settling a pair may change its other switch, which would come back here as a new change. The
  // early return and the block without notifications keep that from running in circles.
  if (ChangeNotificationProcessing()) return;
  AsyWithoutNotifications(*this, [&] {
    // The chain stops at the first pair that Node belongs to, so a change at point 5 leaves the
    // pairs of points 7 and 9 alone. A change of an amount matches none of them and goes straight
    // on to the base class.
    if (!AsyExcludePair(Node, FKosztyArt5IloscStosunkowJeden, FKosztyArt5IloscStosunkowWiele) &&
        !AsyExcludePair(Node, FKosztyArt7IloscStosunkowJeden, FKosztyArt7IloscStosunkowWiele))
      AsyExcludePair(Node, FKosztyArt9IloscStosunkowJeden, FKosztyArt9IloscStosunkowWiele);
  });
  // Passed on last, so that whoever handles the change further up finds the pair already settled.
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
  // Amounts go to the domestic (Kraj) fields of the row. The KwZagr and ppii fields beside them
  // are not written here, though ClearForms empties them too. RebuildDomestic reads the same
  // fourteen fields back, so a field added here has to be added there as well.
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

// Works for part A and part B alike, as the caller has already chosen the fields. The country and
// the tax paid abroad lie outside TCzescZG and must be handled by the callers.
void TDzialalnoscOsobista::WritePart(const TCzescZG& pPart) {
  AsyWrite(FPrzychod, pPart.Przychod);
  AsyWrite(FKosztyArt2, pPart.KosztyArt2);
  AsyWriteArt13Point(FKosztyArt5, pPart.KosztyArt5, FKosztyArt5IloscStosunkowJeden,
                     FKosztyArt5IloscStosunkowWiele, AsyIlosc(pPart.IloscArt5));
  AsyWriteArt13Point(FKosztyArt7, pPart.KosztyArt7, FKosztyArt7IloscStosunkowJeden,
                     FKosztyArt7IloscStosunkowWiele, AsyIlosc(pPart.IloscArt7));
  AsyWriteArt13Point(FKosztyArt9, pPart.KosztyArt9, FKosztyArt9IloscStosunkowJeden,
                     FKosztyArt9IloscStosunkowWiele, AsyIlosc(pPart.IloscArt9));
}

void TDzialalnoscOsobista::ReadPart(const TCzescZG& pPart) {
  TPITZG_IloscPodmiotow* g5 = AsyIlosc(pPart.IloscArt5);
  TPITZG_IloscPodmiotow* g7 = AsyIlosc(pPart.IloscArt7);
  TPITZG_IloscPodmiotow* g9 = AsyIlosc(pPart.IloscArt9);
  // Mirrors WritePart field for field, eleven in number; an answer missing from this list would be
  // written to the annex but lost on the next rebuild. Both switches of each pair are read,
  // because a fresh item already has "one relationship" ticked.
  AsyReadFrom({{FPrzychod, pPart.Przychod},
               {FKosztyArt2, pPart.KosztyArt2},
               {FKosztyArt5, pPart.KosztyArt5},
               {FKosztyArt5IloscStosunkowJeden, g5->ZJednegoStosunkuPrawnego},
               {FKosztyArt5IloscStosunkowWiele, g5->ZKilkuStosunkowPrawnych},
               {FKosztyArt7, pPart.KosztyArt7},
               {FKosztyArt7IloscStosunkowJeden, g7->ZJednegoStosunkuPrawnego},
               {FKosztyArt7IloscStosunkowWiele, g7->ZKilkuStosunkowPrawnych},
               {FKosztyArt9, pPart.KosztyArt9},
               {FKosztyArt9IloscStosunkowJeden, g9->ZJednegoStosunkuPrawnego},
               {FKosztyArt9IloscStosunkowWiele, g9->ZKilkuStosunkowPrawnych}});
}

void TDzialalnoscOsobistaZagranica::CreateChildren() {
  TAsyZagranica::CreateChildren();
  CreateMethod();
  FPodatek = NewAsyCurrency(this);
}

void TDzialalnoscOsobistaZagranica::Update() {
  TAsyZagranica::Update();
  AsyReadBack({FKraj, FProporcja, FProgresja, FPodatek});
}

void TDzialalnoscOsobistaZagranica::WriteForeign(THolder* pSkala) {
  // The two tests tell PlaceForeign whether part A or part B of a given annex is still without
  // user data, so that an item can be given a free part. They look at the personal activity
  // section alone; what other sections of the annex hold does not matter to them.
  TPITZG* annex = PlaceForeign(
      pSkala,
      [](TPITZG* pZG) {
        return pZG->PIT36->DzialOsob->PITZG_ADochodDzialOsob->BrakDanychUzytkownika();
      },
      [](TPITZG* pZG) {
        return pZG->PIT36->DzialOsob->PITZG_BDochodDzialOsob->BrakDanychUzytkownika();
      });
  // Without an annex there is nowhere to write, and the item's answers stay as they are.
  if (annex == nullptr) return;
  TPITZG_DzialOsob* sekcja = annex->PIT36->DzialOsob;
  // The method decides the part: progression goes to A, proportion to B. Tax paid abroad is
  // written with B alone, since A has no counterpart among the fields used here. With neither
  // method ticked no amount is written.
  if (FProgresja->Value()) {
    WritePart(AsyCzescA(sekcja));
  } else if (FProporcja->Value()) {
    WritePart(AsyCzescB(sekcja));
    AsyWrite(FPodatek, sekcja->PITZG_BPodatekDzialOsob);
  }
}

TSubNode* TDzialalnoscOsobistaCol::NewItem(TKogoDane pKogo, bool pPolska) {
  if (pPolska)
    return NewNode<TNodeObject<TDzialalnoscOsobistaPolska, TDzialalnoscOsobistaPolskaFacade>>(
        this, pKogo);
  return NewNode<TNodeObject<TDzialalnoscOsobistaZagranica, TDzialalnoscOsobistaZagranicaFacade>>(
      this, pKogo);
}

void TDzialalnoscOsobistaCol::RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
  // The row is taken by column here, whereas WriteDomestic and ClearForms find it by person; pKogo
  // must therefore be the person that pKolumna stands for. A form without such a row is skipped.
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
  // Tested before the item is made, as otherwise each blank row would leave an empty item behind.
  // Revenue or one of the four costs is needed: a row holding, say, an advance of 300 and nothing
  // else makes no item.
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
}

void TDzialalnoscOsobistaCol::RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) {
  TPITZG_DzialOsob* sekcja = pAnnex->PIT36->DzialOsob;
  // One annex can yield two items, one from each part, and both take the annex's single country.
  // The flag given to AddForeignOfPart is false for A and true for B; the item's method has to
  // match it, because WriteForeign picks the part by the method.
  const TDzialalnoscOsobista::TCzescZG a = AsyCzescA(sekcja);
  if (AsyCzescFilled(a)) {
    if (TDzialalnoscOsobistaZagranica* item = AddForeignOfPart(pKogo, false)) {
      item->ReadPart(a);
      AsyReadFrom({{item->FKraj, pAnnex->Panstwo}});
    }
  }
  const TDzialalnoscOsobista::TCzescZG b = AsyCzescB(sekcja);
  // For part B the foreign tax is enough by itself. Example: no revenue, no costs and a tax of 500
  // still make an item with FPodatek 500, which would otherwise drop out of the answers.
  if (AsyCzescFilled(b) || !sekcja->PITZG_BPodatekDzialOsob->Empty()) {
    if (TDzialalnoscOsobistaZagranica* item = AddForeignOfPart(pKogo, true)) {
      item->ReadPart(b);
      AsyReadFrom(
          {{item->FKraj, pAnnex->Panstwo}, {item->FPodatek, sekcja->PITZG_BPodatekDzialOsob}});
    }
  }
}

void TDzialalnoscOsobistaCol::WriteDomestic(TKogoDane pKogo) {
  // ForEachDomestic supplies each item with the return it belongs on. A return that has no row for
  // the person is passed over without an error.
  ForEachDomestic(pKogo, [pKogo](TDzialalnoscOsobistaPolska& pItem, TPITSkala& pForm) {
    if (TPIT36PIT37_DzialOsob* row = pForm.DochodyDzialOsob->DochodyOsoby(pKogo))
      pItem.WriteDomestic(row);
  });
}

void TDzialalnoscOsobistaCol::ClearForms() {
  TAsyCollection::ClearForms();
  // Visits both persons on every return, whether or not an item exists for them, so figures of a
  // removed item go as well.
  for (TPITSkala* form : AsyAllSkala(*this)) {
    for (TKogoDane kogo : {kdPod, kdMal}) {
      TPIT36PIT37_DzialOsob* row = form->DochodyDzialOsob->DochodyOsoby(kogo);
      if (row == nullptr) continue;
      AsyEmptyNode(row->PIT36PIT37_PrzychDzialOsob, true);
      TPIT36PIT37_KosztyDzialOsob* koszty = row->PIT36PIT37_KosztyDzialOsob;
      AsyEmptyNode(koszty, false);
      // Each point's cost amounts are named one by one, in three fields: domestic, foreign and the
      // ppii one. The relationship groups are not named in this list. A new amount field in the
      // row needs a line of its own here.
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
  for (TPITZG* annex : AsyAllPITZG(*this)) {
    // The country belongs to the whole annex, while of its sections just the personal activity one
    // is emptied here. RebuildForeign takes the country from this same field.
    AsyEmptyNode(annex->Panstwo, false);
    AsyEmptyNode(annex->PIT36->DzialOsob, true);
  }
}

TDzialalnoscOsobistaCol* NewDzialalnoscOsobistaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDzialalnoscOsobistaCol, TDzialalnoscOsobistaColFacade>>(parent);
}

}  // namespace calc::assistant
