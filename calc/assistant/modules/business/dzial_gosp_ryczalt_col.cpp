// The module of business income taxed as a lump sum.
#include "calc/assistant/modules/business/dzial_gosp_ryczalt_col.h"

#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/modules/business/business_support.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/forms/pit28/pit28a/pit28a.h"
#include "calc/forms/pit28/pit28b/pit28b.h"

namespace calc::assistant {
namespace {

// The macros declare the answers, and ItemNode() supplies the object behind them. Its static_cast
// is unchecked, so this facade may only be paired with a TRyczaltStawka node, as DGNewStawka does.
class TRyczaltStawkaFacade : public TAsyNodeFacade<vaxo::IRyczaltStawka> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, BezZwolnienia)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZeZwolnieniem)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Art17)

 protected:
  ~TRyczaltStawkaFacade() = default;
  TRyczaltStawka& ItemNode() noexcept { return static_cast<TRyczaltStawka&>(this->Node()); }
};

// Paired with TDzialGospRyczalt in TDzialGospRyczaltCol::Add, which is what makes the unchecked
// cast in ItemNode() valid. The protected destructor keeps outside code from deleting an item
// through its facade type.
class TDzialGospRyczaltFacade : public TAsyNodeFacade<vaxo::IDzialGospRyczalt> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DzialalnoscJednoosobowa)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DzialalnoscSpolka)
  VAXO_ASY_ITEM_ANSWER(IAsyText, RodzajDzialal)
  VAXO_ASY_ITEM_ANSWER(IAsyText, MiejsceDzialal)
  VAXO_ASY_ITEM_ANSWER(IAsyText, NazwaSpolki)
  VAXO_ASY_ITEM_ANSWER(IAsyText, NipSpolki)
  VAXO_ASY_ITEM_ANSWER(IAsyFloat, UdzialPodatnika)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka3Podatnik)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka5Podatnik)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka8Podatnik)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka10Podatnik)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka17Podatnik)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka20Podatnik)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka3Spolka)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka5Spolka)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka8Spolka)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka10Spolka)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka17Spolka)
  VAXO_ASY_ITEM_ANSWER(IRyczaltStawka, Stawka20Spolka)

 protected:
  ~TDzialGospRyczaltFacade() = default;
  TDzialGospRyczalt& ItemNode() noexcept { return static_cast<TDzialGospRyczalt&>(this->Node()); }
};

// The using declaration below keeps the inherited Add overloads visible, as the three-parameter
// Add would otherwise hide them.
class TDzialGospRyczaltColFacade : public TAsyCollectionFacade<vaxo::IDzialGospRyczaltCol> {
 public:
  using TAsyCollectionFacade<vaxo::IDzialGospRyczaltCol>::Add;
  vaxo::HResult Add(vaxo::TKogoDanePIT Kogo, bool Polska,
                    vaxo::IPtr<vaxo::IDzialGospRyczalt>* Result) noexcept override {
    // The method is noexcept, so an exception leaving it would end the program. The work therefore
    // runs inside RunInterfaceCall, and failure is reported through the returned HResult.
    return RunInterfaceCall([&] {
      *Result = IntfOf<vaxo::IDzialGospRyczalt>(Col().Add(THolder::Convert(Kogo), Polska));
    });
  }
  bool HasData(vaxo::TKogoDanePIT Kogo) noexcept override {
    return this->Read([&] { return Col().HasData(THolder::Convert(Kogo)); });
  }

 protected:
  ~TDzialGospRyczaltColFacade() = default;
  TDzialGospRyczaltCol& Col() noexcept {
    return static_cast<TDzialGospRyczaltCol&>(this->Collection());
  }
};

// Holds two %d slots and a name marker, so it is passed through DGDeceasedText before it is shown.
// A reworded text has to keep both slots.
constexpr const char* kDGRyczaltZmarly =
    "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem zeznania "
    "podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" - za osobę zmarłą nie składa "
    "się do urzędu skarbowego jej odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.";
constexpr const char* kDGRyczaltBrakPrzychodu =
    "Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00 w odpowiednim polu.";

TRyczaltStawka* DGNewStawka(TSysNode* pParent) {
  return NewNode<TNodeObject<TRyczaltStawka, TRyczaltStawkaFacade>>(pParent);
}

// One row with data at any rate makes the answer false, so a business with revenue only at 17 %
// counts as having revenue.
bool DGRowsDeepEmpty(const std::array<TRyczaltStawka*, kDGStawki>& pRows) {
  for (TRyczaltStawka* row : pRows)
    if (!row->DeepEmpty()) return false;
  return true;
}

// A nullptr field counts as empty, so the all-nullptr row returned for an unknown rate index is
// empty too. The writers use this test to find a free place on an annex.
bool DGFieldsEmpty(const TDGWierszStawki& pRow) {
  for (TPoleFormularza* field : pRow)
    if (field != nullptr && !field->Empty()) return false;
  return true;
}

// Not the plain negation of DGFieldsEmpty: it asks EmptyForAsystent() instead of Empty(). The
// rebuild uses it to decide whether a row is worth an item.
bool DGFieldsFilled(const TDGWierszStawki& pRow) {
  for (TPoleFormularza* field : pRow)
    if (field != nullptr && !field->EmptyForAsystent()) return true;
  return false;
}

// Any number other than 1 gives the second section, so callers have to keep to 1 and 2.
TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* DGSekcja(TPIT28B* pAnnex, int pNr) {
  return pNr == 1 ? pAnnex->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1
                  : pAnnex->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki2;
}

// The partnership rows of the side of a PIT-28/B section are all empty.
bool DGSekcjaWolna(TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* pSection,
                   bool pPolska) {
  // Only the side given by pPolska is examined. A section whose domestic rows are taken is still
  // free for a foreign item, which lets both items of one partnership share it.
  for (int r = 0; r < kDGStawki; ++r)
    if (!DGFieldsEmpty(DGWierszPIT28BSpolki(pSection, r, pPolska))) return false;
  return true;
}

}  // namespace

// The three pointers are nullptr until this has run, and Kwoty(), Write and ReadFrom hand them on
// without a check.
void TRyczaltStawka::CreateChildren() {
  TSubNode::CreateChildren();
  FBezZwolnienia = NewAsyCurrency(this);
  FZeZwolnieniem = NewAsyCurrency(this);
  FArt17 = NewAsyCurrency(this);
}

// The positions follow TDGWierszStawki: 0 is the amount without the exemption, 1 the amount with
// it, 2 the art. 17 amount. ReadFrom has to use the same pairing, or amounts would change columns
// between writing and rebuilding.
void TRyczaltStawka::Write(const TDGWierszStawki& pRow) {
  AsyWrite(FBezZwolnienia, pRow[0]);
  AsyWrite(FZeZwolnieniem, pRow[1]);
  AsyWrite(FArt17, pRow[2]);
}

void TRyczaltStawka::ReadFrom(const TDGWierszStawki& pRow) {
  AsyReadFrom({{FZeZwolnieniem, pRow[1]}, {FBezZwolnienia, pRow[0]}, {FArt17, pRow[2]}});
}

void TDzialGospRyczalt::CreateChildren() {
  TKogoNode::CreateChildren();
  FDzialalnoscJednoosobowa = NewAsyBoolean(this);
  FDzialalnoscSpolka = NewAsyBoolean(this);
  FRodzajDzialal = NewAsyText(this);
  FMiejsceDzialal = NewAsyText(this);
  FNazwaSpolki = NewAsyText(this);
  FNipSpolki = NewAsyText(this);
  FUdzialPodatnika = NewAsyFloat(this);
  // The loop goes over the addresses of the members, so each of the twelve pointers receives a row
  // of its own: six for the person and six for the partnership.
  for (TRyczaltStawka** row :
       {&FStawka3Podatnik, &FStawka5Podatnik, &FStawka8Podatnik, &FStawka10Podatnik,
        &FStawka17Podatnik, &FStawka20Podatnik, &FStawka3Spolka, &FStawka5Spolka, &FStawka8Spolka,
        &FStawka10Spolka, &FStawka17Spolka, &FStawka20Spolka})
    *row = DGNewStawka(this);
}

// The position in the array is the pStawka index of the DGWiersz functions: 0 is 3 %, 2 is 8,5 %
// and 5 is 20 %. Reordering the rows here alone would write revenue under another rate.
std::array<TRyczaltStawka*, kDGStawki> TDzialGospRyczalt::Podatnik() const {
  return {FStawka3Podatnik,  FStawka5Podatnik,  FStawka8Podatnik,
          FStawka10Podatnik, FStawka17Podatnik, FStawka20Podatnik};
}

// Has to keep the same order as Podatnik(), because AdjustAnswers and WritePIT28B pair the two
// arrays by index.
std::array<TRyczaltStawka*, kDGStawki> TDzialGospRyczalt::Spolka() const {
  return {FStawka3Spolka,  FStawka5Spolka,  FStawka8Spolka,
          FStawka10Spolka, FStawka17Spolka, FStawka20Spolka};
}

// Brings the dependent answers into line after pChanged has changed: first the two forms of
// business exclude each other, then the answers of the form not chosen are disabled and emptied,
// and last the person's amounts without a partnership amount are cleared.
void TDzialGospRyczalt::AdjustAnswers(TSysNode* pChanged) {
  // The person's rows serve both forms: the whole revenue of a sole proprietorship, or the
  // person's part of a partnership's. Amounts entered under the other meaning are dropped when the
  // sole form is chosen.
  if (pChanged == FDzialalnoscJednoosobowa && FDzialalnoscJednoosobowa->Value()) {
    FDzialalnoscSpolka->SetValue(false);
    for (TRyczaltStawka* row : Podatnik())
      for (TAsyCurrency* amount : row->Kwoty()) amount->SetAsVariant(vaxo::TAsyVariant{});
  } else if (pChanged == FDzialalnoscSpolka && FDzialalnoscSpolka->Value()) {
    FDzialalnoscJednoosobowa->SetValue(false);
  }
  // A disabled answer is also emptied, so a value the user can no longer edit does not go on to
  // the forms.
  auto enable = [](TAsyField* answer, bool enabled) {
    answer->SetEnabled(enabled);
    if (!enabled) answer->SetAsVariant(vaxo::TAsyVariant{});
  };
  // With neither form chosen both flags are true and the answers of both stay open. With only the
  // partnership chosen, spolka is true and jednoosobowa is false, so the kind and place of the
  // business are closed.
  const bool spolka = FDzialalnoscSpolka->Value() || !FDzialalnoscJednoosobowa->Value();
  const bool jednoosobowa = FDzialalnoscJednoosobowa->Value() || !FDzialalnoscSpolka->Value();
  enable(FNazwaSpolki, spolka);
  enable(FNipSpolki, spolka);
  enable(FUdzialPodatnika, spolka);
  for (TRyczaltStawka* row : Spolka())
    for (TAsyCurrency* amount : row->Kwoty()) enable(amount, spolka);
  enable(FRodzajDzialal, jednoosobowa);
  enable(FMiejsceDzialal, jednoosobowa);
  // For a sole proprietorship the partnership amounts have just been emptied, so going on to the
  // loop below would erase all the person's revenue.
  if (!spolka) return;
  // The person's part of a partnership's revenue exists only beside the
  // partnership's own.
  const auto podatnik = Podatnik();
  const auto spolki = Spolka();
  // Compared cell by cell, not by row totals. With 10 000,00 in the partnership's 8,5 % cell the
  // person's 4 000,00 beside it stays; once the partnership's cell is null, the person's is
  // cleared.
  for (int r = 0; r < kDGStawki; ++r) {
    const auto own = podatnik[r]->Kwoty();
    const auto whole = spolki[r]->Kwoty();
    for (std::size_t c = 0; c < own.size(); ++c)
      if (whole[c]->IsNull()) own[c]->Clear();
  }
}

void TDzialGospRyczalt::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  // AdjustAnswers sets other answers of this item, and the notifications they raise can come back
  // here. While the flag is set they return at once, which prevents recursion; they are not passed
  // to the base class either.
  if (ChangeNotificationProcessing()) return;
  SetChangeNotificationProcessing(true);
  try {
    AdjustAnswers(Node);
  } catch (...) {
    // The flag is lowered on this path too, since otherwise the item would ignore later changes.
    // The base class still hears of the change before the exception goes on.
    SetChangeNotificationProcessing(false);
    TKogoNode::NotifyChange(Sender, Node, Accept);
    throw;
  }
  // Lowered before the base class is notified, so a change raised during that call is adjusted
  // again instead of being dropped.
  SetChangeNotificationProcessing(false);
  TKogoNode::NotifyChange(Sender, Node, Accept);
}

void TDzialGospRyczalt::Update() {
  TKogoNode::Update();
  // The two form-of-business flags are missing from the list because neither WritePIT28A nor
  // WritePIT28B writes them to a field; a rebuild derives them from the kind of annex.
  AsyReadBack({FRodzajDzialal, FMiejsceDzialal, FNazwaSpolki, FNipSpolki, FUdzialPodatnika});
  for (const auto& rows : {Podatnik(), Spolka()})
    for (TRyczaltStawka* row : rows)
      AsyReadBack({row->FZeZwolnieniem, row->FBezZwolnienia, row->FArt17});
}

void TDzialGospRyczalt::CheckErrors() {
  TKogoNode::CheckErrors();
  // The missing answers are reported only at the full check, while the message about a deceased
  // spouse below does not depend on it.
  if (AsyFullCheck(*this)) {
    const bool jednoosobowa = FDzialalnoscJednoosobowa->Value();
    const bool spolka = FDzialalnoscSpolka->Value();
    if (!jednoosobowa && !spolka)
      FDzialalnoscJednoosobowa->UserMessageCls()->Add(
          "Nie wybrano formy działalności gospodarczej.", vaxo::err_Mid);
    // Revenue is demanded only once the business has been described, so an untouched item gives no
    // such message. It is attached to the first cell of the 3 % row, although an amount at any
    // rate satisfies the check.
    if (jednoosobowa && (!DGText(FRodzajDzialal).empty() || !DGText(FMiejsceDzialal).empty()) &&
        DGRowsDeepEmpty(Podatnik()))
      FStawka3Podatnik->FBezZwolnienia->UserMessageCls()->Add(kDGRyczaltBrakPrzychodu,
                                                              vaxo::err_Mid);
    if (spolka &&
        (!DGText(FNazwaSpolki).empty() || !DGText(FNipSpolki).empty() ||
         !FUdzialPodatnika->Empty()) &&
        DGRowsDeepEmpty(Spolka()))
      FStawka3Spolka->FBezZwolnienia->UserMessageCls()->Add(kDGRyczaltBrakPrzychodu, vaxo::err_Mid);
  }
  if (Kogo() == kdMal && AsySpouseDeceased(*this))
    UserMessageCls()->Add(DGDeceasedText(kDGRyczaltZmarly), vaxo::err_Mid);
}

void TDzialGospRyczalt::WritePIT28A(TPIT28A* pAnnex) {
  AsyWrite(FRodzajDzialal, pAnnex->PIT28A_Rodzaj);
  AsyWrite(FMiejsceDzialal, pAnnex->PIT28A_MiejsceProwadzenia);
  const auto rows = Podatnik();
  // FPolska selects the side of every row, so an item fills either the domestic or the foreign
  // columns and leaves the others to another item.
  for (int r = 0; r < kDGStawki; ++r) rows[r]->Write(DGWierszPIT28A(pAnnex, r, FPolska));
}

void TDzialGospRyczalt::WritePIT28B(
    TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* pSection) {
  AsyWrite(FNazwaSpolki, pSection->PIT28B_NazwaSpolki);
  AsyWrite(FNipSpolki, pSection->PIT28B_NIPSP);
  AsyWrite(FUdzialPodatnika, pSection->PIT28B_Udzial);
  const auto spolki = Spolka();
  const auto podatnik = Podatnik();
  for (int r = 0; r < kDGStawki; ++r) {
    spolki[r]->Write(DGWierszPIT28BSpolki(pSection, r, FPolska));
    podatnik[r]->Write(DGWierszPIT28BPodatnika(pSection, r, FPolska));
  }
}

// ---------------------------------------------------------------------------
// The collection

TDzialGospRyczalt* TDzialGospRyczaltCol::Add(TKogoDane pKogo, bool pPolska) {
  // The cast needs no check, as the factory passed to AddItem makes nothing but TDzialGospRyczalt
  // nodes, and a nullptr passes through it unchanged.
  return static_cast<TDzialGospRyczalt*>(AddItem([pKogo,
                                                  pPolska](TAsyCollection* parent) -> TSubNode* {
    return NewNode<TNodeObject<TDzialGospRyczalt, TDzialGospRyczaltFacade>>(parent, pKogo, pPolska);
  }));
}

// The choice is left to DGLumpSumSettlement, which receives the proposed value and, for each
// spouse, whether an item of theirs exists.
TEnumRodzajRozliczenia TDzialGospRyczaltCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  return DGLumpSumSettlement(pValue, DGHasItemOf(*this, kdMal), DGHasItemOf(*this, kdPod));
}

// Gives each sole proprietorship of the person a PIT-28/A annex. An item joins an existing annex
// if the kind and place agree and its own side is empty; otherwise a new annex is requested.
void TDzialGospRyczaltCol::WritePIT28A(TKogoDane pKogo) {
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  std::int32_t running = 0;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TDzialGospRyczalt*>(node);
    if (item == nullptr || item->Kogo() != pKogo || !item->FDzialalnoscJednoosobowa->Value())
      continue;
    THolder* pit28 = holder->FHolder(THPIT28, pKogo, true, 0, vaxo::rp_Default);
    if (pit28 == nullptr) continue;
    const std::string rodzaj = DGText(item->FRodzajDzialal);
    const std::string miejsce = DGText(item->FMiejsceDzialal);
    TPIT28A* annex = nullptr;
    // The counter is kept between items and does not move when an annex is found. A domestic item
    // written to annex 0 is thus followed by a foreign one with the same texts that tries annex 0
    // again and shares it, while a different business moves on to index 1.
    for (;; ++running) {
      TPIT28A* candidate =
          HolderForm<TPIT28A>(pit28->FHolder(THPIT28A, pKogo, false, running, vaxo::rp_Default));
      if (candidate == nullptr) break;
      if (candidate->PIT28A_Rodzaj->AsVariant().AsString() != rodzaj ||
          candidate->PIT28A_MiejsceProwadzenia->AsVariant().AsString() != miejsce)
        continue;
      bool free = true;
      for (int r = 0; r < kDGStawki; ++r)
        free = free && DGFieldsEmpty(DGWierszPIT28A(candidate, r, item->Polska()));
      if (free) {
        annex = candidate;
        break;
      }
    }
    // The search ended at the first missing index, so running is the number of the annex to be
    // made.
    if (annex == nullptr)
      annex = HolderForm<TPIT28A>(pit28->FHolder(THPIT28A, pKogo, true, running, vaxo::rp_Default));
    if (annex != nullptr) item->WritePIT28A(annex);
  }
}

// Unlike WritePIT28A, the search starts from annex 0 for every item, since each annex offers two
// sections and a partnership may already stand in an earlier one.
void TDzialGospRyczaltCol::WritePIT28B(TKogoDane pKogo) {
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  std::int32_t counter = 0;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TDzialGospRyczalt*>(node);
    if (item == nullptr || item->Kogo() != pKogo || !item->FDzialalnoscSpolka->Value()) continue;
    THolder* pit28 = holder->FHolder(THPIT28, pKogo, true, 0, vaxo::rp_Default);
    if (pit28 == nullptr) continue;
    const std::string nazwa = DGText(item->FNazwaSpolki);
    const std::string nip = DGText(item->FNipSpolki);
    TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* section = nullptr;
    for (std::int32_t index = 0; section == nullptr; ++index) {
      TPIT28B* annex =
          HolderForm<TPIT28B>(pit28->FHolder(THPIT28B, pKogo, false, index, vaxo::rp_Default));
      if (annex == nullptr) break;
      for (int nr : {1, 2}) {
        auto* candidate = DGSekcja(annex, nr);
        // Both the name and the NIP have to agree, so two partnerships with the same name are kept
        // apart by their numbers.
        if (candidate->PIT28B_NazwaSpolki->AsVariant().AsString() == nazwa &&
            candidate->PIT28B_NIPSP->AsVariant().AsString() == nip &&
            DGSekcjaWolna(candidate, item->Polska())) {
          section = candidate;
          break;
        }
      }
    }
    // The counter runs over sections, not annexes: 0 and 1 are the two sections of annex 0, and 2
    // is the first section of annex 1. Items that joined an existing section do not advance it.
    if (section == nullptr) {
      TPIT28B* annex =
          HolderForm<TPIT28B>(pit28->FHolder(THPIT28B, pKogo, true, counter / 2, vaxo::rp_Default));
      if (annex != nullptr) section = DGSekcja(annex, counter % 2 == 0 ? 1 : 2);
      ++counter;
    }
    if (section != nullptr) item->WritePIT28B(section);
  }
}

// The writers take only places whose rows are empty, so they rely on ClearForms to remove amounts
// of an earlier write.
void TDzialGospRyczaltCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  WritePIT28A(kdPod);
  WritePIT28A(kdMal);
  WritePIT28B(kdPod);
  WritePIT28B(kdMal);
}

void TDzialGospRyczaltCol::ClearForms() {
  TAsyCollection::ClearForms();
  DGForEachAnnex(*this, THPIT28, THPIT28A, [](THolder* holder) {
    TPIT28A* a = HolderForm<TPIT28A>(holder);
    if (a == nullptr) return;
    // Whole rows are listed rather than single columns, because each row node holds both the
    // domestic and the foreign fields.
    for (TFormNode* node : std::initializer_list<TFormNode*>{
             a->PIT28A_Rodzaj, a->PIT28A_MiejsceProwadzenia, a->PIT28A_PrzychDG30,
             a->PIT28A_PrzychDG55, a->PIT28A_PrzychDG85, a->PIT28A_PrzychDG100,
             a->PIT28A_PrzychDG170, a->PIT28A_PrzychDG200, a->PIT28A_Przych20art17,
             a->PIT28A_Przych30art17, a->PIT28A_Przych55art17, a->PIT28A_Przych85art17,
             a->PIT28A_Przych100art17, a->PIT28A_Przych170art17, a->PIT28A_Przych200art17})
      AsyEmptyNode(node, true);
  });
  DGForEachAnnex(*this, THPIT28, THPIT28B, [](THolder* holder) {
    TPIT28B* b = HolderForm<TPIT28B>(holder);
    if (b == nullptr) return;
    AsyEmptyNode(DGSekcja(b, 1), true);
    AsyEmptyNode(DGSekcja(b, 2), true);
  });
}

// Turns each filled side of an annex into an item, so an annex with domestic and foreign revenue
// gives two items with the same kind and place. Texts without any amount give none.
void TDzialGospRyczaltCol::RebuildPIT28A(THolder* pPIT28, TKogoDane pKogo) {
  for (std::int32_t index = 0;; ++index) {
    TPIT28A* annex =
        HolderForm<TPIT28A>(pPIT28->FHolder(THPIT28A, pKogo, false, index, vaxo::rp_Default));
    if (annex == nullptr) break;
    for (bool polska : {true, false}) {
      bool filled = false;
      for (int r = 0; r < kDGStawki; ++r)
        filled = filled || DGFieldsFilled(DGWierszPIT28A(annex, r, polska));
      if (!filled) continue;
      TDzialGospRyczalt* item = Add(pKogo, polska);
      if (item == nullptr) continue;
      // Set before the amounts are read, because AdjustAnswers reacts to this flag by clearing the
      // person's rows.
      item->FDzialalnoscJednoosobowa->SetValue(true);
      AsyReadFrom({{item->FRodzajDzialal, annex->PIT28A_Rodzaj},
                   {item->FMiejsceDzialal, annex->PIT28A_MiejsceProwadzenia}});
      const auto rows = item->Podatnik();
      for (int r = 0; r < kDGStawki; ++r) rows[r]->ReadFrom(DGWierszPIT28A(annex, r, polska));
    }
  }
}

// Each section can give two items, one for each side. Only the partnership's rows decide whether a
// side is filled; amounts in the person's rows alone bring no item.
void TDzialGospRyczaltCol::RebuildPIT28B(THolder* pPIT28, TKogoDane pKogo) {
  for (std::int32_t index = 0;; ++index) {
    TPIT28B* annex =
        HolderForm<TPIT28B>(pPIT28->FHolder(THPIT28B, pKogo, false, index, vaxo::rp_Default));
    if (annex == nullptr) break;
    for (bool polska : {true, false}) {
      for (int nr : {1, 2}) {
        auto* section = DGSekcja(annex, nr);
        bool filled = false;
        for (int r = 0; r < kDGStawki; ++r)
          filled = filled || DGFieldsFilled(DGWierszPIT28BSpolki(section, r, polska));
        if (!filled) continue;
        TDzialGospRyczalt* item = Add(pKogo, polska);
        if (item == nullptr) continue;
        item->FDzialalnoscSpolka->SetValue(true);
        AsyReadFrom({{item->FNazwaSpolki, section->PIT28B_NazwaSpolki},
                     {item->FNipSpolki, section->PIT28B_NIPSP},
                     {item->FUdzialPodatnika, section->PIT28B_Udzial}});
        const auto spolki = item->Spolka();
        const auto podatnik = item->Podatnik();
        for (int r = 0; r < kDGStawki; ++r) {
          // The partnership's row is read before the person's, since AdjustAnswers clears a
          // person's amount that has no partnership amount beside it.
          spolki[r]->ReadFrom(DGWierszPIT28BSpolki(section, r, polska));
          podatnik[r]->ReadFrom(DGWierszPIT28BPodatnika(section, r, polska));
        }
      }
    }
  }
}

void TDzialGospRyczaltCol::Update() {
  TAsyCollection::Update();
  // Outside a rebuild the items exist already and only refresh their answers; during one they are
  // made from the annexes instead.
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  // The owner is taken from each PIT-28 found, so the returns of both spouses are handled in one
  // pass.
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* pit28 = holder->GetItem(i);
    if (pit28->Kind() != THPIT28) continue;
    RebuildPIT28A(pit28, pit28->KogoForm());
    RebuildPIT28B(pit28, pit28->KogoForm());
  }
}

TDzialGospRyczaltCol* NewDzialGospRyczaltCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDzialGospRyczaltCol, TDzialGospRyczaltColFacade>>(parent);
}

}  // namespace calc::assistant
