// The module of business income on general rules (scale or flat rate).
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"

#include "calc/assistant/fields/asy_field_binding.h"
#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/modules/business/dzial_gosp_zaliczka_formy.h"
#include "calc/assistant/modules/deductions/podatek_zagranica_col.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/forms/pitzg/pitzg_sources.h"

namespace calc::assistant {
namespace {

// Answers are exposed by the item macros, while the duplicate test goes through Read like the
// other facade queries, because the interface method is noexcept and has to hand back a plain
// bool.
class TDzialGospZasadyOgolneFacade : public TAsyNodeFacade<vaxo::IDzialGospZasadyOgolne> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyText, Kraj)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Progresja)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Proporcja)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, FormaOpodatSkala)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, FormaOpodatLiniowka)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DzialalnoscJednoosobowa)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DzialalnoscSpolka)
  VAXO_ASY_ITEM_ANSWER(IAsyText, RodzajDzialalnosci)
  VAXO_ASY_ITEM_ANSWER(IAsyText, Regon)
  VAXO_ASY_ITEM_ANSWER(IAsyText, MiejsceProwadzenia)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, IgnorujUdzialProcentPrzych)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, IgnorujUdzialProcentKoszty)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DochodStrata)
  VAXO_ASY_ITEM_ANSWER(IAsyText, NazwaSpolki)
  VAXO_ASY_ITEM_ANSWER(IAsyFloat, Udzial)
  VAXO_ASY_ITEM_ANSWER(IAsyText, IdentyfikatorPodatkowy)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PrzychodSpolki)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KosztySpolki)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DochodStrataSpolki)
  bool IstniejeJuzDGZagSkalaProgresjaZTakimKrajem() noexcept override {
    return this->Read([&] { return ItemNode().IstniejeJuzDGZagSkalaProgresjaZTakimKrajem(); });
  }

 protected:
  ~TDzialGospZasadyOgolneFacade() = default;
  // The cast is unchecked. It holds because the collection's Add pairs this facade with
  // TDzialGospZasadyOgolne in one TNodeObject; pairing the facade with another node class would
  // make it undefined behaviour.
  TDzialGospZasadyOgolne& ItemNode() noexcept {
    return static_cast<TDzialGospZasadyOgolne&>(this->Node());
  }
};

// Callers of the interface use their own person enumeration, so both methods translate it with
// THolder::Convert before they reach the collection.
class TDzialGospZasadyOgolneColFacade
    : public TAsyCollectionFacade<vaxo::IDzialGospZasadyOgolneCol> {
 public:
  using TAsyCollectionFacade<vaxo::IDzialGospZasadyOgolneCol>::Add;
  vaxo::HResult Add(vaxo::TKogoDanePIT Kogo, bool Polska,
                    vaxo::IPtr<vaxo::IDzialGospZasadyOgolne>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result = IntfOf<vaxo::IDzialGospZasadyOgolne>(Col().Add(THolder::Convert(Kogo), Polska));
    });
  }
  bool HasData(vaxo::TKogoDanePIT Kogo, bool Liniowka) noexcept override {
    return this->Read([&] { return Col().HasData(THolder::Convert(Kogo), Liniowka); });
  }

 protected:
  ~TDzialGospZasadyOgolneColFacade() = default;
  TDzialGospZasadyOgolneCol& Col() noexcept {
    return static_cast<TDzialGospZasadyOgolneCol&>(this->Collection());
  }
};

constexpr const char* kDGDuplikat =
    "Istnieje już DG z danego kraju dla danej osoby, kontynuacja spowoduje wygenerowanie odrębnych "
    "PITZG dla każdej z nich. Kontynuować ?";
// The text still holds two %d marks and a ##...## mark, so it is not ready to show; CheckErrors
// passes it through DGDeceasedText first.
constexpr const char* kDGZmarlyLiniowy =
    "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem zeznania "
    "podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" z zaznaczeniem \"podatek "
    "liniowy\" - za osobę zmarłą nie składa się do urzędu skarbowego jej odrębnych zeznań. Usuń "
    "dane trafiające na odrębne zeznania lub zmień na \"skala podatkowa\".";

// The old form of taxation (0 none, 1 scale, 2 flat rate) or method (0
// none, 1 proportional, 2 progression) of a pair of answers A (1) and B
// (2) as the change of one of them left it.
int DGOldChoice(const TSysNode* pChanged, TAsyBoolean* pA, TAsyBoolean* pB) {
  // The changed answer already holds its new value, so the old choice is read from its partner. If
  // A has just been ticked while B is still true, the result is 2; with B false it is 1. Zero
  // comes out only when some other answer changed and neither of the pair is set.
  if (pChanged == pA) return pB->Value() ? 2 : 1;
  if (pChanged == pB) return pA->Value() ? 1 : 2;
  return pA->Value() ? 1 : (pB->Value() ? 2 : 0);
}

// Null stands both for a missing holder and for a holder of another kind of form, so callers need
// a single test.
TPITB* DGPITB(THolder* pHolder) {
  return pHolder != nullptr ? dynamic_cast<TPITB*>(pHolder->Form()) : nullptr;
}

TPITZG* DGPITZG(THolder* pHolder) {
  return pHolder != nullptr ? dynamic_cast<TPITZG*>(pHolder->Form()) : nullptr;
}

// The text is tested after DGTrimmedLower, so a field whose text is empty after that step counts
// as having none. A null field is accepted and counts as empty.
bool DGFieldText(TPoleFormularza* pField) {
  return pField != nullptr && !DGTrimmedLower(pField->AsVariant().AsString()).empty();
}

}  // namespace

// The item reports a foreign business in "Polska" with its own message in CheckErrors, so the
// form's message about the same mistake is refused here. The match is on the wording of that
// message: if the wording changes, this filter stops working without any compile error.
bool TDGKraj::AcceptFormError(const calc::TError& pError) {
  if (pError.Text().find("Wpisano \"Polska\"") != std::string::npos) return false;
  return TAsyText::AcceptFormError(pError);
}

void TDzialGospZasadyOgolne::CreateChildren() {
  TKogoNode::CreateChildren();
  FFormaOpodatSkala = NewAsyBoolean(this);
  // The country needs its own node class, because only TDGKraj overrides AcceptFormError; a plain
  // NewAsyText would let the form's message about "Polska" through.
  FKraj = NewNode<TNodeObject<TDGKraj, TAsyFieldFacade<vaxo::IAsyText>>>(this, "Kraj");
  FProgresja = NewAsyBoolean(this);
  FProporcja = NewAsyBoolean(this);
  FFormaOpodatLiniowka = NewAsyBoolean(this);
  FDzialalnoscJednoosobowa = NewAsyBoolean(this);
  FDzialalnoscSpolka = NewAsyBoolean(this);
  FRodzajDzialalnosci = NewAsyText(this);
  FRegon = NewAsyText(this);
  FMiejsceProwadzenia = NewAsyText(this);
  FPrzychod = NewAsyCurrency(this);
  FIgnorujUdzialProcentPrzych = NewAsyBoolean(this);
  FKoszty = NewAsyCurrency(this);
  FIgnorujUdzialProcentKoszty = NewAsyBoolean(this);
  FDochodStrata = NewAsyCurrency(this, "DochodStrata");
  FNazwaSpolki = NewAsyText(this);
  FUdzial = NewAsyFloat(this);
  FIdentyfikatorPodatkowy = NewAsyText(this);
  FPrzychodSpolki = NewAsyCurrency(this);
  FKosztySpolki = NewAsyCurrency(this);
  FDochodStrataSpolki = NewAsyCurrency(this);
}

// Fixes whether the business is domestic. The notification flag is raised around the writes so
// that filling in the country is not taken by NotifyChange for a user's change, and it is then put
// back to what it was, not simply cleared. A domestic item gets "Polska" and a locked country; a
// foreign one keeps its text and stays editable.
void TDzialGospZasadyOgolne::SetPolska(bool pValue) {
  FPolska = pValue;
  const bool processing = ChangeNotificationProcessing();
  SetChangeNotificationProcessing(true);
  if (pValue) FKraj->SetAsVariant(std::string("Polska"));
  FKraj->SetEnabled(!pValue);
  SetChangeNotificationProcessing(processing);
  // NotifyChange was silenced above, so the remembered country has to be set by hand; it is the
  // old value handed on when the country is next changed.
  FKrajPoprzedni = DGText(FKraj);
}

std::string TDzialGospZasadyOgolne::DGKraj() const { return DGText(FKraj); }

std::string TDzialGospZasadyOgolne::DGTrimmedLowerKraj() const {
  return DGTrimmedLower(DGText(FKraj));
}

// Gives null when the parent is not this collection, which callers must test.
TDzialGospZasadyOgolneCol* TDzialGospZasadyOgolne::Col() const {
  return dynamic_cast<TDzialGospZasadyOgolneCol*>(Parent());
}

bool TDzialGospZasadyOgolne::IstniejeJuzDGZagSkalaProgresjaZTakimKrajem() {
  TDzialGospZasadyOgolneCol* col = Col();
  return col != nullptr && col->IstniejeJuzDGZagSkalaProgresjaZTakimKrajem(this);
}

// Handles a change in three stages: exclusive answers are settled and the tax paid abroad is
// synchronised, then the advances move, and last the base class is told. A refusal at the first
// stage stops the other two, and a refusal by the base class undoes the move of the advances.
void TDzialGospZasadyOgolne::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  // The SetValue calls below change answers of this same item and would come back here; the flag
  // ends that recursion at once.
  if (ChangeNotificationProcessing()) return;
  SetChangeNotificationProcessing(true);
  TAsystent* root = Asystent();
  TSysNode* abroad = root != nullptr ? root->PodatekZaplaconyZaGranica() : nullptr;
  const bool abroad_processing = abroad != nullptr && abroad->ChangeNotificationProcessing();
  // The tax paid abroad is silenced as well while it is being synchronised. Its earlier flag is
  // kept, because a caller further out may already have silenced it.
  if (abroad != nullptr) abroad->SetChangeNotificationProcessing(true);
  bool accept = true;
  int old_form = 0;
  try {
    // When the country itself changed, the field already shows the new text, so the old one comes
    // from FKrajPoprzedni. For a change of any other answer the field still holds the valid
    // country.
    const std::string previous = Node == FKraj ? FKrajPoprzedni : DGText(FKraj);
    // The old form and method have to be worked out before AsyExcludePair runs, since DGOldChoice
    // reads the partner answer and needs it as it was before the pair was settled.
    old_form = DGOldChoice(Node, FFormaOpodatSkala, FFormaOpodatLiniowka);
    const int old_method = DGOldChoice(Node, FProporcja, FProgresja);
    // These two values are kept for a "no" to the duplicate question. Example: an item with the
    // flat rate and progression has the scale ticked; the flat rate is still true here, and after
    // a "no" it is set to true again. The changed answer itself is left to the refusal reported
    // through Accept.
    const bool liniowka = FFormaOpodatLiniowka->Value();
    const bool proporcja = FProporcja->Value();
    AsyExcludePair(Node, FFormaOpodatSkala, FFormaOpodatLiniowka);
    AsyExcludePair(Node, FDzialalnoscJednoosobowa, FDzialalnoscSpolka);
    AsyExcludePair(Node, FProgresja, FProporcja);
    const bool watched = Node == FFormaOpodatSkala || Node == FFormaOpodatLiniowka ||
                         Node == FProporcja || Node == FProgresja || Node == FKraj;
    // During a rebuild the answers are set by code from the returns, so neither the question nor
    // the synchronisation may run then.
    if (watched && !AsyRebuilding(*this)) {
      if (IstniejeJuzDGZagSkalaProgresjaZTakimKrajem()) {
        vaxo::IPtr<vaxo::IAsystentDialogs> dialogs =
            root != nullptr ? root->AsystentDialogs() : nullptr;
        // Without a dialog service nobody can be asked, and the change goes on as if the answer
        // were yes.
        const bool yes = !dialogs || dialogs->PytanieTakNie(kDGDuplikat);
        if (yes) {
          accept = SynchronizujPodatekZagranica(old_form, old_method, previous);
        } else {
          accept = false;
          FFormaOpodatLiniowka->SetValue(liniowka);
          FProporcja->SetValue(proporcja);
        }
      } else {
        accept = SynchronizujPodatekZagranica(old_form, old_method, previous);
      }
    }
  } catch (...) {
    // Both flags must be restored on an exception too. If the item's own flag stayed raised, the
    // guard at the top would make it ignore every later change.
    SetChangeNotificationProcessing(false);
    if (abroad != nullptr) abroad->SetChangeNotificationProcessing(abroad_processing);
    throw;
  }
  SetChangeNotificationProcessing(false);
  if (abroad != nullptr) abroad->SetChangeNotificationProcessing(abroad_processing);
  // Leaving here keeps FKrajPoprzedni at the country from before the refused change, and nothing
  // has yet been moved among the advances.
  if (!accept) {
    Accept = false;
    return;
  }
  // The advance due of the business goes with it to the return of its
  // new form of taxation, before the change is synchronised.
  const bool na_liniowke =
      Node == FFormaOpodatLiniowka && FFormaOpodatLiniowka->Value() && old_form == 1;
  // Both directions need the new form ticked and the other one set before. Ticking the flat rate
  // over a chosen scale gives old_form 1 and moves the advance; unticking it leaves its value
  // false, and ticking it with no scale set does not give 1, so neither case moves anything.
  const bool na_skale = Node == FFormaOpodatSkala && FFormaOpodatSkala->Value() && old_form == 2;
  const bool przeniesiona = (na_liniowke || na_skale) && root != nullptr && !AsyRebuilding(*this) &&
                            PrzeniesZaliczkeDG(*root, Kogo(), na_liniowke);
  // The base class may clear Accept, so the result has to be looked at again after this call even
  // though the first stage agreed.
  TKogoNode::NotifyChange(Sender, Node, Accept);
  if (!Accept) {
    // A refused switch to the flat rate leaves the scale chosen.
    if (Node == FFormaOpodatLiniowka && old_form == 1) {
      SetChangeNotificationProcessing(true);
      FFormaOpodatSkala->SetValue(true);
      SetChangeNotificationProcessing(false);
    }
    // The direction is inverted: a move to the flat rate is answered with false, a move to the
    // scale with true. The root needs no test here, because przeniesiona can be true only if it
    // was not null.
    if (przeniesiona) PrzeniesZaliczkeDG(*root, Kogo(), !na_liniowke);
    return;
  }
  // Reached only when the change was accepted, so the remembered country is the last accepted one.
  FKrajPoprzedni = DGText(FKraj);
}

void TDzialGospZasadyOgolne::Update() {
  TKogoNode::Update();
  // A foreign item with both the flat rate and progression is written to no annex: WritePITB wants
  // the proportional method and WritePITZGProgresja wants the scale. There are no fields to read
  // it back from, so its answers are left as they stand.
  if (!(FFormaOpodatLiniowka->Value() && FProgresja->Value()))
    AsyReadBack({FRodzajDzialalnosci, FRegon, FMiejsceProwadzenia, FKraj, FPrzychod,
                 FIgnorujUdzialProcentPrzych, FKoszty, FIgnorujUdzialProcentKoszty, FDochodStrata,
                 FNazwaSpolki, FUdzial, FIdentyfikatorPodatkowy, FPrzychodSpolki, FKosztySpolki,
                 FDochodStrataSpolki});
  // Reading back may have brought another country from the form, and the remembered one has to
  // follow it.
  FKrajPoprzedni = DGText(FKraj);
}

void TDzialGospZasadyOgolne::CheckErrors() {
  TKogoNode::CheckErrors();
  // Choices not yet made are reported only in a full check; the contradictions further down are
  // reported in each check. The method of avoiding double taxation is asked for only when the
  // business is foreign.
  if (AsyFullCheck(*this)) {
    if (!MaForme())
      FFormaOpodatSkala->UserMessageCls()->Add("Nie wybrano formy opodatkowania.", vaxo::err_Mid);
    if (!FDzialalnoscJednoosobowa->Value() && !FDzialalnoscSpolka->Value())
      FDzialalnoscJednoosobowa->UserMessageCls()->Add(
          "Nie wybrano formy działalności gospodarczej.", vaxo::err_Mid);
    if (!FPolska && !FProporcja->Value() && !FProgresja->Value())
      FProporcja->UserMessageCls()->Add("Nie wybrano metody unikania podwójnego opodatkowania.",
                                        vaxo::err_Mid);
  }
  if (!FPolska) {
    const std::string kraj = DGTrimmedLowerKraj();
    if (kraj == "polska")
      FKraj->UserMessageCls()->Add(
          "Wybrano moduł dla przychodów zagranicznych i jednocześnie wpisano kraj \"Polska\" - "
          "popraw wprowadzone dane.",
          vaxo::err_Mid);
    // Either amount is enough to silence this message: with progression, costs of 100 and no
    // revenue pass, while both left empty do not. It also waits until a form of taxation and a
    // country are given.
    if (MaForme() && !kraj.empty() && FProgresja->Value() && FPrzychod->Empty() && FKoszty->Empty())
      FPrzychod->UserMessageCls()->Add("Nie podano kwoty przychodu.", vaxo::err_Mid);
    if (FFormaOpodatLiniowka->Value() && FProgresja->Value())
      FProgresja->UserMessageCls()->Add(
          "Wybrano jednocześnie \"podatek liniowy\" i \"wyłączenia z progresją\" - w takim "
          "przypadku tych danych nie wykazuje się w zeznaniu rocznym. Dane zostaną utracone po "
          "przełączeniu się na \"Rozliczenie\".",
          vaxo::err_Mid);
  }
  // Only the spouse's flat rate is concerned, because TargetReturn always gives it a return of the
  // spouse's own, while income on the scale can go to the joint return.
  if (Kogo() == kdMal && FFormaOpodatLiniowka->Value() && AsySpouseDeceased(*this))
    FFormaOpodatLiniowka->UserMessageCls()->Add(DGDeceasedText(kDGZmarlyLiniowy), vaxo::err_Mid);
}

void TDzialGospZasadyOgolne::Delete() {
  // The root, the origin and the person are read before TKogoNode::Delete, and after it only these
  // locals are used, because the item may no longer be usable by then.
  TAsystent* root = Asystent();
  const bool foreign = !FPolska;
  const TKogoDane kogo = Kogo();
  TKogoNode::Delete();
  if (!foreign || root == nullptr) return;
  TPodatekZaplaconyZaGranicaCol* abroad = root->PodatekZaplaconyZaGranica();
  vaxo::IPtr<vaxo::IAsystentDialogs> dialogs = root->AsystentDialogs();
  // The user is addressed only when a foreign business went away and there are entries of tax paid
  // abroad that it may concern.
  if (abroad != nullptr && abroad->ItemCount() > 0 && dialogs)
    dialogs->PytanieOOsobe(kDGZaktualizuj, THolder::Convert(kogo));
}

// Decides whether a domestic item deserves a place in PIT/B; WritePITB skips it otherwise, so that
// an untouched item claims no annex. The answers looked at depend on the form of business, and
// with neither form chosen the result is false even if some answers are filled in.
bool TDzialGospZasadyOgolne::DomesticHasData() {
  if (FDzialalnoscJednoosobowa->Value())
    return !FRodzajDzialalnosci->IsNull() || !FRegon->IsNull() || !FMiejsceProwadzenia->IsNull() ||
           !FPrzychod->Empty() || !FKoszty->Empty() || !FDochodStrata->Empty();
  if (FDzialalnoscSpolka->Value())
    for (TAsyField* answer :
         std::initializer_list<TAsyField*>{FNazwaSpolki, FUdzial, FIdentyfikatorPodatkowy, FRegon,
                                           FMiejsceProwadzenia, FPrzychodSpolki, FKosztySpolki,
                                           FDochodStrataSpolki, FPrzychod, FKoszty, FDochodStrata})
      if (!answer->IsNull()) return true;
  return false;
}

// Tells whether a foreign item may share a block already filled in. The kind of business, REGON
// and place must be equal character for character, and the foreign revenue, costs and country must
// still be empty, so one block takes at most one foreign business beside a domestic one.
bool TDzialGospZasadyOgolne::SameDzialalnosc(TPITB_DaneDotyczaceDzialalnosciGospodarczej* pS) {
  return pS->PITB_RodzajDG->AsVariant().AsString() == DGText(FRodzajDzialalnosci) &&
         pS->PITB_REGONDG->AsVariant().AsString() == DGText(FRegon) &&
         pS->PITB_MiejsceProwadzeniaDG->AsVariant().AsString() == DGText(FMiejsceProwadzenia) &&
         pS->PITB_PrzychDG->PITB_ppZagrPrzychDG->Empty() &&
         pS->PITB_KosztyDG->PITB_ppZagrKosztyDG->Empty() &&
         pS->PITB_PrzychDG->PITB_ppZagrKraj->Empty();
}

// Works like SameDzialalnosc, but the share and both ignore flags must agree too: the block has a
// single place for each of them, and a different value would overwrite the one the first item
// relies on.
bool TDzialGospZasadyOgolne::SameSpolka(
    TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* pS) {
  const vaxo::TAsyVariant udzial = FUdzial->GetAsVariant();
  const auto* share = std::get_if<long double>(&udzial);
  // A share that holds no number matches only an empty field, and a number matches only the
  // exactly equal value, without any tolerance.
  const bool same_share = share != nullptr ? (!pS->PITB_Udzial->Empty() &&
                                              pS->PITB_Udzial->AsVariant().AsExtended() == *share)
                                           : pS->PITB_Udzial->Empty();
  return pS->PITB_NazwaSpolki->AsVariant().AsString() == DGText(FNazwaSpolki) && same_share &&
         pS->PITB_NIPSP->AsVariant().AsString() == DGText(FIdentyfikatorPodatkowy) &&
         pS->PITB_REGONSP->AsVariant().AsString() == DGText(FRegon) &&
         pS->PITB_MiejsceProwadzeniaSP->AsVariant().AsString() == DGText(FMiejsceProwadzenia) &&
         pS->PITB_PrzychPodatnika->PITB_ppIgnorujUdzialProcentPrzych->AsVariant().AsBoolean() ==
             FIgnorujUdzialProcentPrzych->Value() &&
         pS->PITB_KosztyPodatnika->PITB_ppIgnorujUdzialProcentKoszty->AsVariant().AsBoolean() ==
             FIgnorujUdzialProcentKoszty->Value() &&
         pS->PITB_PrzychSP->PITB_ppZagrPrzychSP->Empty() &&
         pS->PITB_KosztySP->PITB_ppZagrKosztySP->Empty() &&
         pS->PITB_PrzychPodatnika->PITB_ppZagrPrzychIKosztPodatnikaKraj->Empty();
}

// Domestic and foreign amounts have separate fields in the same block, which is what lets two
// items share it. The income is only bound to its field; no value of the answer is written to it
// here.
void TDzialGospZasadyOgolne::WriteDzialalnosc(TPITB_DaneDotyczaceDzialalnosciGospodarczej* pS) {
  AsyWrite(FRodzajDzialalnosci, pS->PITB_RodzajDG);
  AsyWrite(FRegon, pS->PITB_REGONDG);
  AsyWrite(FMiejsceProwadzenia, pS->PITB_MiejsceProwadzeniaDG);
  if (FPolska) {
    AsyWrite(FPrzychod, pS->PITB_PrzychDG->PITB_ppKrajPrzychDG);
    AsyWrite(FKoszty, pS->PITB_KosztyDG->PITB_ppKrajKosztyDG);
  } else {
    AsyWrite(FPrzychod, pS->PITB_PrzychDG->PITB_ppZagrPrzychDG);
    AsyWrite(FKoszty, pS->PITB_KosztyDG->PITB_ppZagrKosztyDG);
    AsyWrite(FKraj, pS->PITB_PrzychDG->PITB_ppZagrKraj);
  }
  FDochodStrata->Bind(pS->PITB_DochodDG);
}

void TDzialGospZasadyOgolne::WriteSpolka(
    TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* pS) {
  AsyWrite(FNazwaSpolki, pS->PITB_NazwaSpolki);
  AsyWrite(FUdzial, pS->PITB_Udzial);
  AsyWrite(FIdentyfikatorPodatkowy, pS->PITB_NIPSP);
  AsyWrite(FRegon, pS->PITB_REGONSP);
  AsyWrite(FMiejsceProwadzenia, pS->PITB_MiejsceProwadzeniaSP);
  // Each ignore flag belongs to one side, revenue or costs, and applies to domestic and foreign
  // amounts alike, so it is written before the branch below.
  AsyWrite(FIgnorujUdzialProcentPrzych,
           pS->PITB_PrzychPodatnika->PITB_ppIgnorujUdzialProcentPrzych);
  AsyWrite(FIgnorujUdzialProcentKoszty,
           pS->PITB_KosztyPodatnika->PITB_ppIgnorujUdzialProcentKoszty);
  if (FPolska) {
    AsyWrite(FPrzychodSpolki, pS->PITB_PrzychSP->PITB_ppKrajPrzychSP);
    AsyWrite(FPrzychod, pS->PITB_PrzychPodatnika->PITB_ppKrajPrzychPodatnika);
    AsyWrite(FKosztySpolki, pS->PITB_KosztySP->PITB_ppKrajKosztySP);
    AsyWrite(FKoszty, pS->PITB_KosztyPodatnika->PITB_ppKrajKosztyPodatnika);
  } else {
    AsyWrite(FPrzychodSpolki, pS->PITB_PrzychSP->PITB_ppZagrPrzychSP);
    // The taxpayer's foreign revenue goes through UpdateField with the ignore flag of its own
    // side, and the costs below do the same with theirs; mixing up the two flags would treat one
    // amount by the other's rule.
    FPrzychod->UpdateField(pS->PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika,
                           FIgnorujUdzialProcentPrzych->Value(), false);
    AsyWrite(FKosztySpolki, pS->PITB_KosztySP->PITB_ppZagrKosztySP);
    FKoszty->UpdateField(pS->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika,
                         FIgnorujUdzialProcentKoszty->Value(), false);
    AsyWrite(FKraj, pS->PITB_PrzychPodatnika->PITB_ppZagrPrzychIKosztPodatnikaKraj);
  }
  FDochodStrataSpolki->Bind(pS->PITB_DochodSP);
  FDochodStrata->Bind(pS->PITB_DochodPodatnika);
}

// ---------------------------------------------------------------------------
// The collection

TDzialGospZasadyOgolne* TDzialGospZasadyOgolneCol::Add(TKogoDane pKogo, bool pPolska) {
  return static_cast<TDzialGospZasadyOgolne*>(
      AddItem([pKogo, pPolska](TAsyCollection* parent) -> TSubNode* {
        // The item gets its origin inside the factory, so it already knows whether it is domestic
        // and has its country settled when AddItem receives it. The factory makes only this type,
        // which is what makes the static_cast around it valid.
        auto* item = NewNode<TNodeObject<TDzialGospZasadyOgolne, TDzialGospZasadyOgolneFacade>>(
            parent, pKogo);
        item->SetPolska(pPolska);
        return item;
      }));
}

// kdUndef selects the items of all persons. The order of the collection is kept, and it decides
// which item is offered a free block first when the annexes are written.
std::vector<TDzialGospZasadyOgolne*> TDzialGospZasadyOgolneCol::ItemsOf(TKogoDane pKogo) const {
  std::vector<TDzialGospZasadyOgolne*> items;
  for (TSubNode* node : Items())
    if (auto* item = dynamic_cast<TDzialGospZasadyOgolne*>(node))
      if (pKogo == kdUndef || item->Kogo() == pKogo) items.push_back(item);
  return items;
}

// An item counts only if the asked form of taxation is ticked and the item is not empty
// throughout; one without a chosen form counts for neither.
bool TDzialGospZasadyOgolneCol::HasData(TKogoDane kogo, bool liniowka) {
  for (TDzialGospZasadyOgolne* item : ItemsOf(kogo)) {
    const bool form =
        liniowka ? item->FFormaOpodatLiniowka->Value() : item->FFormaOpodatSkala->Value();
    if (form && !item->DeepEmpty()) return true;
  }
  return false;
}

bool TDzialGospZasadyOgolneCol::HasItem(TKogoDane pKogo) const { return !ItemsOf(pKogo).empty(); }

// Looks for a second foreign business of the same person with scale, progression and the same
// country. Countries are compared in the form DGTrimmedLower gives, and an empty country is
// compared like any other, so two items still without a country count as duplicates of each other.
bool TDzialGospZasadyOgolneCol::IstniejeJuzDGZagSkalaProgresjaZTakimKrajem(
    TDzialGospZasadyOgolne* pDG) {
  if (pDG->Polska() || !pDG->FFormaOpodatSkala->Value() || !pDG->FProgresja->Value()) return false;
  const std::string kraj = pDG->DGTrimmedLowerKraj();
  for (TDzialGospZasadyOgolne* item : ItemsOf(pDG->Kogo()))
    if (item != pDG && item->FFormaOpodatSkala->Value() && item->FProgresja->Value() &&
        item->DGTrimmedLowerKraj() == kraj)
      return true;
  return false;
}

// Fits the way of filing to the businesses. With an item of the spouse, a flat rate of either
// person or a request for separate filing gives separate returns, and anything else becomes joint.
// Without one, a flat rate turns joint filing into separate and filing as a single parent into
// filing as the taxpayer; other values pass unchanged.
TEnumRodzajRozliczenia TDzialGospZasadyOgolneCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  const bool spouse = HasItem(kdMal);
  bool liniowka = false;
  for (TDzialGospZasadyOgolne* item : ItemsOf(kdUndef))
    liniowka = liniowka || item->FFormaOpodatLiniowka->Value();
  if (spouse && (liniowka || pValue == rroMalzonkowOsobno)) return rroMalzonkowOsobno;
  if (spouse) return rroMalzonkowRazem;
  if (pValue == rroMalzonkowRazem && liniowka) return rroMalzonkowOsobno;
  if (pValue == rroOsobySamotnieWychowujacejDziecko && liniowka) return rroPodatnika;
  return pValue;
}

// Business data on the scale forces PIT-36; items taxed only at the flat rate do not affect the
// type, since they go to PIT-36L.
vaxo::TPITSkalaRodzajPowiazan TDzialGospZasadyOgolneCol::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  return HasData(pKD, false) ? vaxo::rp_PIT36 : pValue;
}

void TDzialGospZasadyOgolneCol::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  TAsyCollection::NotifyChange(Sender, Node, Accept);
  // An entry of tax paid abroad that no business item needs any more goes;
  // its own notification stays out of it so that it does not recreate
  // what it is removing.
  TAsystent* root = Asystent();
  TPodatekZaplaconyZaGranicaCol* abroad =
      root != nullptr ? root->PodatekZaplaconyZaGranica() : nullptr;
  if (abroad == nullptr) return;
  // If a caller has already silenced the entries, the removal runs directly under that caller's
  // flag; otherwise they are silenced just for this call.
  if (abroad->ChangeNotificationProcessing())
    abroad->UsunZbednePodatki();
  else
    AsyWithoutNotifications(*abroad, [&] { abroad->UsunZbednePodatki(); });
}

void TDzialGospZasadyOgolneCol::AfterDelete() {
  TAsyCollection::AfterDelete();
  // The entries of tax paid abroad follow the business items that remain.
  TAsystent* root = Asystent();
  if (root != nullptr && root->PodatekZaplaconyZaGranica() != nullptr)
    root->PodatekZaplaconyZaGranica()->UpdateOnDGChange();
}

// Finds the return an item belongs to and puts its owner in pOwner. The flat rate goes to the
// person's own PIT-36L. On the scale, a spouse filing jointly is sent to the taxpayer's return, so
// pOwner becomes kdPod although the item belongs to kdMal. With no form chosen the result is null
// and pOwner stays untouched.
THolder* TDzialGospZasadyOgolneCol::TargetReturn(TDzialGospZasadyOgolne* pItem, TKogoDane& pOwner) {
  THZestaw* holder = Holder();
  TAsystent* root = Asystent();
  if (holder == nullptr || root == nullptr) return nullptr;
  if (pItem->FFormaOpodatLiniowka->Value()) {
    pOwner = pItem->Kogo();
    return holder->FHolder(THPIT36L, pOwner, true, 0, vaxo::rp_Default);
  }
  if (!pItem->FFormaOpodatSkala->Value()) return nullptr;
  pOwner = pItem->Kogo() == kdMal && holder->GetRodzajRozliczenia() == rroMalzonkowRazem
               ? kdPod
               : pItem->Kogo();
  // The type of the scale return is asked for its owner, who on a joint return is not the person
  // of the spouse's item.
  return holder->FHolder(THPITSkala, pOwner, true, 0,
                         root->RequiredSkalaType(pOwner, vaxo::rp_PIT36));
}

// Places the person's businesses in the blocks of PIT/B. The annex is looked up for pKogo even
// when the return belongs to the taxpayer, so both spouses keep annexes of their own on a joint
// return.
void TDzialGospZasadyOgolneCol::WritePITB(TKogoDane pKogo) {
  // Domestic items go first, so that a foreign item with the same details finds their block filled
  // in and can join it. In the opposite order the domestic item would accept only an empty block
  // and the two would be split.
  for (bool domestic : {true, false}) {
    for (TDzialGospZasadyOgolne* item : ItemsOf(pKogo)) {
      if (item->Polska() != domestic || !item->MaForme()) continue;
      // Foreign income under progression does not belong in PIT/B; WritePITZGProgresja puts it in
      // PIT/ZG.
      if (!domestic && !item->FProporcja->Value()) continue;
      if (domestic && !item->DomesticHasData()) continue;
      const bool jednoosobowa = item->FDzialalnoscJednoosobowa->Value();
      if (!jednoosobowa && !item->FDzialalnoscSpolka->Value()) continue;
      TKogoDane owner = kdUndef;
      THolder* target = TargetReturn(item, owner);
      if (target == nullptr) continue;
      if (jednoosobowa) {
        TPITB_DaneDotyczaceDzialalnosciGospodarczej* section = nullptr;
        // Besides answering whether the annex has room, the predicate remembers the block in
        // section, so the block need not be searched for again after DGPlaceAnnex returns.
        auto take = [&](THolder* annex) {
          TPITB* pitb = DGPITB(annex);
          if (pitb == nullptr) return false;
          for (int blok : {1, 2}) {
            auto* candidate = pitb->Dzialalnosc(blok);
            if (candidate->DeepEmpty() || (!domestic && item->SameDzialalnosc(candidate))) {
              section = candidate;
              return true;
            }
          }
          return false;
        };
        TPITB* pitb = DGPITB(DGPlaceAnnex(target, THPITB, pKogo, take));
        // No block was accepted, so the first one of the annex returned is used. Example: of three
        // domestic sole businesses with data, two fill blocks 1 and 2, the third is refused by
        // that annex and lands in block 1 of the one DGPlaceAnnex gives.
        if (section == nullptr && pitb != nullptr) section = pitb->Dzialalnosc(1);
        if (section != nullptr) item->WriteDzialalnosc(section);
      } else {
        TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* section = nullptr;
        auto take = [&](THolder* annex) {
          TPITB* pitb = DGPITB(annex);
          if (pitb == nullptr) return false;
          // Partnerships have three blocks in each annex, against two for sole businesses;
          // otherwise the search is the same.
          for (int blok : {1, 2, 3}) {
            auto* candidate = pitb->Spolka(blok);
            if (candidate->DeepEmpty() || (!domestic && item->SameSpolka(candidate))) {
              section = candidate;
              return true;
            }
          }
          return false;
        };
        TPITB* pitb = DGPITB(DGPlaceAnnex(target, THPITB, pKogo, take));
        if (section == nullptr && pitb != nullptr) section = pitb->Spolka(1);
        if (section != nullptr) item->WriteSpolka(section);
      }
    }
  }
}

// Under the proportional method the amounts are in PIT/B, and here only a PIT/ZG for the country
// is secured. Items of the same country share one annex, since the country is all that is matched.
void TDzialGospZasadyOgolneCol::CreatePITZGProporcja(TKogoDane pKogo) {
  for (TDzialGospZasadyOgolne* item : ItemsOf(pKogo)) {
    if (item->Polska() || item->DGTrimmedLowerKraj() == "polska") continue;
    if (!item->FProporcja->Value() || !item->MaForme()) continue;
    TKogoDane owner = kdUndef;
    THolder* target = TargetReturn(item, owner);
    const std::string kraj = item->DGTrimmedLowerKraj();
    THolder* annex = DGPlaceAnnex(target, THPITZG, pKogo, [&](THolder* candidate) {
      TPITZG* pitzg = DGPITZG(candidate);
      return pitzg != nullptr && DGTrimmedLower(pitzg->Panstwo->AsVariant().AsString()) == kraj;
    });
    TPITZG* pitzg = DGPITZG(annex);
    // An annex found by its country already shows it; the answer is written only where the annex
    // returned carries another country or none.
    if (pitzg != nullptr && DGTrimmedLower(pitzg->Panstwo->AsVariant().AsString()) != kraj)
      AsyWrite(item->FKraj, pitzg->Panstwo);
  }
}

// Writes foreign income on the scale with progression. Unlike CreatePITZGProporcja it also wants
// the business group of the annex to be empty, so a second business with amounts from the same
// country gets a PIT/ZG of its own, as the duplicate question announces.
void TDzialGospZasadyOgolneCol::WritePITZGProgresja(TKogoDane pKogo) {
  for (TDzialGospZasadyOgolne* item : ItemsOf(pKogo)) {
    if (item->Polska() || item->DGTrimmedLowerKraj() == "polska") continue;
    if (!item->FProgresja->Value() || !item->FFormaOpodatSkala->Value()) continue;
    TKogoDane owner = kdUndef;
    THolder* target = TargetReturn(item, owner);
    const std::string kraj = item->DGTrimmedLowerKraj();
    TPITZG* pitzg = DGPITZG(DGPlaceAnnex(target, THPITZG, pKogo, [&](THolder* candidate) {
      TPITZG* annex = DGPITZG(candidate);
      return annex != nullptr && DGTrimmedLower(annex->Panstwo->AsVariant().AsString()) == kraj &&
             annex->PIT36->DG->PITZG_ADochodDG->DeepEmpty();
    }));
    if (pitzg == nullptr) continue;
    AsyWrite(item->FKraj, pitzg->Panstwo);
    AsyWrite(item->FPrzychod, pitzg->PIT36->DG->PITZG_ADochodDG->PITZG_ppAPrzychDG);
    AsyWrite(item->FKoszty, pitzg->PIT36->DG->PITZG_ADochodDG->PITZG_ppAKosztyDG);
    // The income answer is bound to the whole group, not to a single field in it.
    item->FDochodStrata->Bind(pitzg->PIT36->DG->PITZG_ADochodDG);
  }
}

// The writers pick blocks by their being empty, so they count on ClearForms having emptied the
// earlier contents; otherwise a domestic item would not recognise its old block and would take
// another one. PIT/ZG annexes secured for the proportional method have an empty business group,
// which the progression step after them may fill.
void TDzialGospZasadyOgolneCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  WritePITB(kdPod);
  WritePITB(kdMal);
  CreatePITZGProporcja(kdPod);
  CreatePITZGProporcja(kdMal);
  WritePITZGProgresja(kdPod);
  WritePITZGProgresja(kdMal);
}

// Returns of both forms of taxation are cleared, whatever the items say now, because an item may
// have changed its form since the last write and left its amounts in the other return. All blocks
// are emptied, matching the two and three that WritePITB fills.
void TDzialGospZasadyOgolneCol::ClearForms() {
  TAsyCollection::ClearForms();
  for (THolderKind kind : {THPITSkala, THPIT36L}) {
    DGForEachAnnex(*this, kind, THPITB, [](THolder* annex) {
      TPITB* pitb = DGPITB(annex);
      if (pitb == nullptr) return;
      for (int blok : {1, 2}) AsyEmptyNode(pitb->Dzialalnosc(blok), true);
      for (int blok : {1, 2, 3}) AsyEmptyNode(pitb->Spolka(blok), true);
    });
    DGForEachAnnex(*this, kind, THPITZG, [](THolder* annex) {
      TPITZG* pitzg = DGPITZG(annex);
      if (pitzg == nullptr) return;
      AsyEmptyNode(pitzg->Panstwo, false);
      AsyEmptyNode(pitzg->PIT36, true);
      AsyEmptyNode(pitzg->PIT36L, true);
    });
  }
}

// Turns the PIT/B annexes of one person back into items, the reverse of WritePITB. The form of
// taxation is not recorded in the annex, so the caller gives it from the kind of return.
void TDzialGospZasadyOgolneCol::RebuildFromReturn(THolder* pReturn, TKogoDane pKogo,
                                                  bool pLiniowka) {
  // Annexes are asked for by rising index without a known count; the first index that gives no
  // PIT/B ends the loop.
  for (std::int32_t index = 0;; ++index) {
    TPITB* pitb = DGPITB(pReturn->FHolder(THPITB, pKogo, false, index, vaxo::rp_Default));
    if (pitb == nullptr) break;
    auto make = [&](bool polska, bool jednoosobowa, const std::string& kraj) {
      TDzialGospZasadyOgolne* item = Add(pKogo, polska);
      if (item != nullptr) {
        item->FFormaOpodatSkala->SetValue(!pLiniowka);
        item->FFormaOpodatLiniowka->SetValue(pLiniowka);
        (jednoosobowa ? item->FDzialalnoscJednoosobowa : item->FDzialalnoscSpolka)->SetValue(true);
        // WritePITB lets in foreign income only under the proportional method, so a foreign part
        // found here can be given that method without asking.
        if (!polska) {
          item->FProporcja->SetValue(true);
          item->FKraj->SetAsVariant(kraj);
        }
      }
      return item;
    };
    for (int blok : {1, 2}) {
      auto* s = pitb->Dzialalnosc(blok);
      if (s->DeepEmpty()) continue;
      const bool foreign = !s->PITB_PrzychDG->PITB_ppZagrPrzychDG->Empty() ||
                           !s->PITB_KosztyDG->PITB_ppZagrKosztyDG->Empty() ||
                           !s->PITB_PrzychDG->PITB_ppZagrKraj->Empty();
      // A block with only descriptive text and no foreign part counts as domestic, so that its
      // details are not lost. When foreign data is present, the text alone does not make a second,
      // domestic item.
      const bool domestic = !s->PITB_PrzychDG->PITB_ppKrajPrzychDG->Empty() ||
                            !s->PITB_KosztyDG->PITB_ppKrajKosztyDG->Empty() ||
                            ((DGFieldText(s->PITB_RodzajDG) || DGFieldText(s->PITB_REGONDG) ||
                              DGFieldText(s->PITB_MiejsceProwadzeniaDG)) &&
                             !foreign);
      // One block can give two items. With domestic revenue of 100 and foreign revenue of 50, both
      // passes run and each item gets the shared REGON but its own amount, undoing the sharing
      // made through SameDzialalnosc.
      for (bool polska : {true, false}) {
        if (polska ? !domestic : !foreign) continue;
        TDzialGospZasadyOgolne* item =
            make(polska, true, s->PITB_PrzychDG->PITB_ppZagrKraj->AsVariant().AsString());
        if (item == nullptr) continue;
        AsyReadFrom({{item->FRodzajDzialalnosci, s->PITB_RodzajDG},
                     {item->FRegon, s->PITB_REGONDG},
                     {item->FMiejsceProwadzenia, s->PITB_MiejsceProwadzeniaDG},
                     {item->FPrzychod,
                      polska ? static_cast<TPoleFormularza*>(s->PITB_PrzychDG->PITB_ppKrajPrzychDG)
                             : s->PITB_PrzychDG->PITB_ppZagrPrzychDG},
                     {item->FKoszty,
                      polska ? static_cast<TPoleFormularza*>(s->PITB_KosztyDG->PITB_ppKrajKosztyDG)
                             : s->PITB_KosztyDG->PITB_ppZagrKosztyDG},
                     {item->FDochodStrata, s->PITB_DochodDG}});
      }
    }
    for (int blok : {1, 2, 3}) {
      auto* s = pitb->Spolka(blok);
      if (s->DeepEmpty()) continue;
      // For a partnership the partnership's own revenue and costs decide the origin; the
      // taxpayer's part and the country are not consulted.
      const bool foreign = !s->PITB_PrzychSP->PITB_ppZagrPrzychSP->Null() ||
                           !s->PITB_KosztySP->PITB_ppZagrKosztySP->Null();
      const bool domestic =
          !s->PITB_PrzychSP->PITB_ppKrajPrzychSP->Null() ||
          !s->PITB_KosztySP->PITB_ppKrajKosztySP->Null() ||
          ((DGFieldText(s->PITB_NazwaSpolki) || DGFieldText(s->PITB_NIPSP) ||
            DGFieldText(s->PITB_REGONSP) || DGFieldText(s->PITB_MiejsceProwadzeniaSP) ||
            !s->PITB_Udzial->Empty()) &&
           !foreign);
      for (bool polska : {true, false}) {
        if (polska ? !domestic : !foreign) continue;
        TDzialGospZasadyOgolne* item = make(
            polska, false,
            s->PITB_PrzychPodatnika->PITB_ppZagrPrzychIKosztPodatnikaKraj->AsVariant().AsString());
        if (item == nullptr) continue;
        // Picks the domestic or the foreign field by the pass being made. Both are taken as
        // TPoleFormularza*, so the two fields need not have the same class.
        auto side = [polska](TPoleFormularza* kraj, TPoleFormularza* zagr) {
          return polska ? kraj : zagr;
        };
        AsyReadFrom({{item->FNazwaSpolki, s->PITB_NazwaSpolki},
                     {item->FUdzial, s->PITB_Udzial},
                     {item->FIdentyfikatorPodatkowy, s->PITB_NIPSP},
                     {item->FRegon, s->PITB_REGONSP},
                     {item->FMiejsceProwadzenia, s->PITB_MiejsceProwadzeniaSP},
                     {item->FIgnorujUdzialProcentPrzych,
                      s->PITB_PrzychPodatnika->PITB_ppIgnorujUdzialProcentPrzych},
                     {item->FIgnorujUdzialProcentKoszty,
                      s->PITB_KosztyPodatnika->PITB_ppIgnorujUdzialProcentKoszty},
                     {item->FPrzychodSpolki, side(s->PITB_PrzychSP->PITB_ppKrajPrzychSP,
                                                  s->PITB_PrzychSP->PITB_ppZagrPrzychSP)},
                     {item->FPrzychod, side(s->PITB_PrzychPodatnika->PITB_ppKrajPrzychPodatnika,
                                            s->PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika)},
                     {item->FKosztySpolki, side(s->PITB_KosztySP->PITB_ppKrajKosztySP,
                                                s->PITB_KosztySP->PITB_ppZagrKosztySP)},
                     {item->FKoszty, side(s->PITB_KosztyPodatnika->PITB_ppKrajKosztyPodatnika,
                                          s->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika)},
                     {item->FDochodStrataSpolki, s->PITB_DochodSP},
                     {item->FDochodStrata, s->PITB_DochodPodatnika}});
      }
    }
  }
}

// Restores the businesses under progression, the reverse of WritePITZGProgresja. They are always
// foreign and on the scale, because that writer accepts no others.
void TDzialGospZasadyOgolneCol::RebuildFromPITZG(THolder* pReturn, TKogoDane pKogo) {
  for (std::int32_t index = 0;; ++index) {
    TPITZG* pitzg = DGPITZG(pReturn->FHolder(THPITZG, pKogo, false, index, vaxo::rp_Default));
    if (pitzg == nullptr) break;
    auto* dochod = pitzg->PIT36->DG->PITZG_ADochodDG;
    // An annex without business income, such as one secured for the proportional method, is passed
    // over; the search goes on because later annexes may still hold some.
    if (dochod->DeepEmpty()) continue;
    TDzialGospZasadyOgolne* item = Add(pKogo, false);
    if (item == nullptr) continue;
    item->FKraj->SetAsVariant(pitzg->Panstwo->AsVariant().AsString());
    item->FProgresja->SetValue(true);
    item->FFormaOpodatSkala->SetValue(true);
    // The writer puts no form of business in PIT/ZG, so there is nothing to read it from and the
    // item is set up as a sole business.
    item->FDzialalnoscJednoosobowa->SetValue(true);
    AsyReadFrom({{item->FKraj, pitzg->Panstwo},
                 {item->FPrzychod, dochod->PITZG_ppAPrzychDG},
                 {item->FKoszty, dochod->PITZG_ppAKosztyDG}});
  }
}

// Has two modes. Normally the existing items read their answers back; during a rebuild the items
// are instead created from the returns in the set, and nothing is done if there is no set.
void TDzialGospZasadyOgolneCol::Update() {
  TAsyCollection::Update();
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    if (form->Kind() == THPIT36L) {
      RebuildFromReturn(form, form->KogoForm(), true);
    } else if (form->Kind() == THPITSkala) {
      // A joint return belongs to kdPod but carries annexes of both persons, so both are read from
      // it. With separate filing, a return of kdMal gives only the spouse's items.
      const bool joint =
          form->KogoForm() == kdPod && holder->GetRodzajRozliczenia() == rroMalzonkowRazem;
      for (TKogoDane kogo : {kdPod, kdMal}) {
        if (!joint && kogo != form->KogoForm()) continue;
        RebuildFromReturn(form, kogo, false);
        // PIT/ZG is read only under a scale return, as progression is never written with the flat
        // rate.
        RebuildFromPITZG(form, kogo);
      }
    }
  }
}

TDzialGospZasadyOgolneCol* NewDzialGospZasadyOgolneCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDzialGospZasadyOgolneCol, TDzialGospZasadyOgolneColFacade>>(parent);
}

// The pointers are borrowed from the collection's children and must not be deleted or kept after
// an item is removed.
std::vector<const TDGZagranicaView*> TDzialGospZasadyOgolneCol::Views() const {
  std::vector<const TDGZagranicaView*> views;
  for (TSysNode* child : Childs())
    if (const auto* view = dynamic_cast<const TDGZagranicaView*>(child)) views.push_back(view);
  return views;
}

}  // namespace calc::assistant
