// The module of rental income taxed as a registered lump sum.
#include "calc/assistant/modules/income/najem_ryczalt_col.h"

#include <cstdio>

#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"
#include "calc/assistant/state/return_access.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28a/pit28a.h"
#include "calc/forms/set/form_set.h"

namespace calc::assistant {
namespace {

// Turns lump-sum rental answers into rows of PIT-28/A annexes and back. Rebuild walks the annexes
// of a person's PIT-28 and makes an item for a side, domestic or foreign, that holds data;
// WritePerson goes the other way and picks or creates an annex by kind of activity. Both
// directions rest on one fixed order of four rows, which Rows, Write and RebuildFromAnnex must
// keep alike. ClearForms empties the rental rows, while Update and CheckErrors attach the form's
// and the module's own messages to the items and their answers.
constexpr int kNajemRyczaltRok = 2018;

class TNajemRyczaltFacade : public TAsyNodeFacade<vaxo::INajemRyczalt> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyText, RodzajDzialalnosci)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PrzychodArt17)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod_125)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PrzychodArt17_125)

 protected:
  ~TNajemRyczaltFacade() = default;
  TNajemRyczalt& ItemNode() noexcept { return static_cast<TNajemRyczalt&>(this->Node()); }
};

class TNajemRyczaltColFacade : public TAsyCollectionFacade<vaxo::INajemRyczaltCol> {
 public:
  VAXO_ASY_COL_ADDS(TNajemRyczaltCol, INajemRyczalt, INajemRyczalt)

 protected:
  ~TNajemRyczaltColFacade() = default;
};

// The text of a text answer or field; empty for none.
std::string AsyNajemText(TAsyText* pAnswer) {
  const vaxo::TAsyVariant v = pAnswer->GetAsVariant();
  // std::get_if gives null when the variant holds something other than a string, so such a value
  // yields an empty text instead of the exception std::get would throw.
  const auto* text = std::get_if<std::string>(&v);
  return text != nullptr ? *text : std::string();
}

std::string AsyNajemDeceasedText() {
  const char* format =
      "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem zeznania "
      "podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" - za osobę zmarłą nie składa "
      "się do urzędu skarbowego jej odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.";
  char text[512];
  // The year fills both %d places: "w trakcie 2018 r. lub po upływie 2018 r."; the ## marker holds
  // no percent sign and passes through unchanged. A longer text would be cut to fit the buffer.
  std::snprintf(text, sizeof text, format, kNajemRyczaltRok, kNajemRyczaltRok);
  return text;
}

}  // namespace

void TNajemRyczalt::CreateChildren() {
  TNajem::CreateChildren();
  FRodzajDzialalnosci = NewAsyText(this);
  FPrzychodArt17 = NewAsyCurrency(this);
  FPrzychod_125 = NewAsyCurrency(this);
  FPrzychodArt17_125 = NewAsyCurrency(this);
}

void TNajemRyczalt::Update() {
  TNajem::Update();
  AsyReadBack({FRodzajDzialalnosci, FPrzychodArt17, FPrzychod_125, FPrzychodArt17_125});
  // The PIT-28 checks the limit of the 8,5 % rate on the person's total
  // of every annex: what it says belongs to each revenue given here.
  THZestaw* holder = Holder();
  if (holder == nullptr || FPrzychod->IsNull()) return;
  // The false asks for a PIT-28 that already exists: reading messages must not add a return to the
  // set.
  if (auto* pit28 =
          HolderForm<TPIT28>(holder->FHolder(THPIT28, Kogo(), false, 0, vaxo::rp_Default)))
    FPrzychod->LoadFormErrorsOf(pit28->PIT28_PrzychNajem85);
  // The spouses share one limit: the set says so, and each spouse's
  // revenue given here hears it.
  TZestawFormularzy* zestaw = ZestawOf(holder);
  TUserMessages* messages = FPrzychod->UserMessageCls();
  if (zestaw == nullptr || messages == nullptr) return;
  const std::string komunikat = zestaw->KomunikatLimituNajmuMalzonkow();
  // HasText keeps one text from being added twice to the same answer.
  if (!komunikat.empty() && !messages->HasText(komunikat)) messages->Add(komunikat, vaxo::err_High);
}

void TNajemRyczalt::CheckErrors() {
  TNajem::CheckErrors();
  // A kind of activity without any of the four amounts looks like a forgotten figure; one filled
  // amount is enough to silence the message.
  if (AsyFullCheck(*this) && !FRodzajDzialalnosci->Empty() && FPrzychod->Empty() &&
      FPrzychodArt17->Empty() && FPrzychod_125->Empty() && FPrzychodArt17_125->Empty())
    FPrzychod->UserMessageCls()->Add(
        "Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00 w odpowiednim polu.",
        vaxo::err_Mid);
  // Concerns the spouse's items alone and lands on the item itself, because the message is about
  // all its data and not about one answer.
  if (Kogo() == kdMal && AsySpouseDeceased(*this))
    UserMessageCls()->Add(AsyNajemDeceasedText(), vaxo::err_Mid);
}

// The order is part of the contract: 8,5 % rental, 8,5 % art17, 12,5 % rental, 12,5 % art17. Write
// addresses the result by index 0 to 3, and RebuildFromAnnex builds its own list in this order, so
// a row moved here must move there too.
std::vector<TPoleFormularza*> TNajemRyczalt::Rows(TPIT28A* pAnnex) const {
  if (Polska())
    return {pAnnex->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Polska,
            pAnnex->PIT28A_Przych85art17->PIT28A_ppPrzych85art17NajemPolska,
            pAnnex->PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Polska,
            pAnnex->PIT28A_Przych125art17->PIT28A_ppPrzych125art17Polska};
  return {pAnnex->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Zagranica,
          pAnnex->PIT28A_Przych85art17->PIT28A_ppPrzych85art17NajemZagranica,
          pAnnex->PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Zagranica,
          pAnnex->PIT28A_Przych125art17->PIT28A_ppPrzych125art17Zagranica};
}

// The kind of activity belongs to the annex, not to a side, so a domestic and a foreign item of
// one kind can share an annex and write the same text to it.
void TNajemRyczalt::Write(TPIT28A* pAnnex) {
  AsyWrite(FRodzajDzialalnosci, pAnnex->PIT28A_Rodzaj);
  const std::vector<TPoleFormularza*> rows = Rows(pAnnex);
  AsyWrite(FPrzychod, rows[0]);
  AsyWrite(FPrzychodArt17, rows[1]);
  AsyWrite(FPrzychod_125, rows[2]);
  AsyWrite(FPrzychodArt17_125, rows[3]);
}

TSubNode* TNajemRyczaltCol::NewItem(TKogoDane pKogo, bool pPolska) {
  return NewNode<TNodeObject<TNajemRyczalt, TNajemRyczaltFacade>>(this, pKogo, pPolska);
}

// One item of the spouse rules out an individual settlement: every value but rroMalzonkowOsobno
// becomes rroMalzonkowRazem, while separate returns stay as chosen.
TEnumRodzajRozliczenia TNajemRyczaltCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) {
  if (AsyHasAnyItem(*this, kdMal) && pValue != rroMalzonkowOsobno) return rroMalzonkowRazem;
  return pValue;
}

void TNajemRyczaltCol::Rebuild() {
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (TKogoDane kogo : {kdPod, kdMal}) {
    THolder* pit28 = holder->FHolder(THPIT28, kogo, false, 0, vaxo::rp_Default);
    if (pit28 == nullptr) continue;
    // The side is the outer loop, so a person's domestic items are created before the foreign
    // ones; an annex filled on both sides gives two items.
    for (bool polska : {true, false}) {
      for (std::int32_t i = 0; i < pit28->Count(); ++i) {
        THolder* child = pit28->GetItem(i);
        TPIT28A* annex = child->Kind() == THPIT28A ? HolderForm<TPIT28A>(child) : nullptr;
        if (annex == nullptr) continue;
        RebuildFromAnnex(annex, kogo, polska);
      }
    }
  }
}

void TNajemRyczaltCol::RebuildFromAnnex(TPIT28A* pAnnex, TKogoDane pKogo, bool pPolska) {
  // The rows of the side, in the order of the answers.
  const std::vector<TPoleFormularza*> rows =
      pPolska
          ? std::vector<
                TPoleFormularza*>{pAnnex->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Polska,
                                  pAnnex->PIT28A_Przych85art17->PIT28A_ppPrzych85art17NajemPolska,
                                  pAnnex->PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Polska,
                                  pAnnex->PIT28A_Przych125art17->PIT28A_ppPrzych125art17Polska}
          : std::vector<TPoleFormularza*>{
                pAnnex->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Zagranica,
                pAnnex->PIT28A_Przych85art17->PIT28A_ppPrzych85art17NajemZagranica,
                pAnnex->PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Zagranica,
                pAnnex->PIT28A_Przych125art17->PIT28A_ppPrzych125art17Zagranica};
  bool any = false;
  for (TPoleFormularza* row : rows) any = any || !row->BrakDanychUzytkownika();
  // An annex with a kind of activity but no user data in this side's rows makes no item.
  if (!any) return;
  TNajemRyczalt* item = pPolska ? AddPolska(pKogo) : AddZagranica(pKogo);
  if (item == nullptr) return;
  AsyReadFrom({{item->FRodzajDzialalnosci, pAnnex->PIT28A_Rodzaj},
               {item->FPrzychod, rows[0]},
               {item->FPrzychodArt17, rows[1]},
               {item->FPrzychod_125, rows[2]},
               {item->FPrzychodArt17_125, rows[3]}});
}

void TNajemRyczaltCol::WritePerson(TKogoDane pKogo, bool pPolska) {
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TNajemRyczalt*>(node);
    if (item == nullptr || item->Kogo() != pKogo || item->Polska() != pPolska) continue;
    if (pPolska && item->DeepNull()) continue;
    // Here true lets the return be created. This comes after the filters, so a person without a
    // matching item gets no PIT-28 from this call.
    THolder* pit28 = holder->FHolder(THPIT28, pKogo, true, 0, vaxo::rp_Default);
    if (pit28 == nullptr) continue;
    // An annex of the same kind of activity whose rows of this side are
    // still free, else a new one after the last.
    const std::string rodzaj = AsyNajemText(item->FRodzajDzialalnosci);
    TPIT28A* annex = nullptr;
    std::int32_t index = 0;
    // Stops at a fitting annex or at the first index with none, which is then the place for a new
    // one. With annex 0 of the same kind but taken and annex 1 of another kind, the loop ends at
    // index 2 and the annex is created there. Each item is written before the next one searches,
    // so a second item of the kind sees the first one's amounts.
    for (;; ++index) {
      TPIT28A* candidate =
          HolderForm<TPIT28A>(pit28->FHolder(THPIT28A, pKogo, false, index, vaxo::rp_Default));
      if (candidate == nullptr) break;
      if (candidate->PIT28A_Rodzaj->AsVariant().AsString() != rodzaj) continue;
      bool free = true;
      for (TPoleFormularza* row : item->Rows(candidate)) free = free && row->Empty();
      if (free) {
        annex = candidate;
        break;
      }
    }
    if (annex == nullptr)
      annex = HolderForm<TPIT28A>(pit28->FHolder(THPIT28A, pKogo, true, index, vaxo::rp_Default));
    if (annex != nullptr) item->Write(annex);
  }
}

void TNajemRyczaltCol::ClearForms() {
  TAsyCollection::ClearForms();
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* pit28 = holder->GetItem(i);
    if (pit28->Kind() != THPIT28) continue;
    for (std::int32_t j = 0; j < pit28->Count(); ++j) {
      THolder* child = pit28->GetItem(j);
      TPIT28A* annex = child->Kind() == THPIT28A ? HolderForm<TPIT28A>(child) : nullptr;
      if (annex == nullptr) continue;
      // The two rental nodes are emptied whole, but under the art17 nodes just the two rows this
      // module writes. PIT28A_Rodzaj is left alone by this loop, so a later WritePerson can find
      // the annex again by its kind.
      AsyEmptyNode(annex->PIT28A_PrzychNajem85, true);
      AsyEmptyNode(annex->PIT28A_PrzychNajem125, true);
      AsyEmptyNode(annex->PIT28A_Przych85art17->PIT28A_ppPrzych85art17NajemPolska, false);
      AsyEmptyNode(annex->PIT28A_Przych85art17->PIT28A_ppPrzych85art17NajemZagranica, false);
      AsyEmptyNode(annex->PIT28A_Przych125art17->PIT28A_ppPrzych125art17Polska, false);
      AsyEmptyNode(annex->PIT28A_Przych125art17->PIT28A_ppPrzych125art17Zagranica, false);
    }
  }
}

TNajemRyczaltCol* NewNajemRyczaltCol(TSysNode* parent) {
  return NewNode<TNodeObject<TNajemRyczaltCol, TNajemRyczaltColFacade>>(parent);
}

}  // namespace calc::assistant
