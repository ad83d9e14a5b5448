// What every advances module shares.
#include "calc/assistant/modules/advances/zaliczki_base.h"

#include <cstdio>

#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/modules/advances/zaliczki_facades.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/year/tax_year.h"

namespace calc::assistant {
namespace {

// Adds the paid advance to the four amounts of the base facade; Impl must be a class with
// FZaliczka.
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

// The interface offers both forms of the advance due, although a source holds only the fields that
// its year has.
class TZaliczkiDzialGospFacade
    : public TZaliczkiZrodloBaseFacade<TZaliczkiDzialGosp, vaxo::IZaliczkiDzialGospPodpozycje> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DochodDG)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Zaliczka)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaliczkaNalezna)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, SumaNaleznychZaliczek)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaliczkiMetodaUproszczona)

 protected:
  ~TZaliczkiDzialGospFacade() = default;
};

class TZaliczkiDGLiniowkaFacade
    : public TZaliczkiZrodloBaseFacade<TZaliczkiDGLiniowka, vaxo::IZaliczkiDGLiniowkaPodpozycje> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaliczkaNalezna)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, pp1ZaliczkaDG)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, pp2ZaliczkaDG)

 protected:
  ~TZaliczkiDGLiniowkaFacade() = default;
};

TPoleDisabled* NewPoleDisabled(TSysNode* pParent) {
  // The node is a TPoleDisabled, but the host sees it as an ordinary IAsyCurrency.
  TPoleDisabled* pole = NewNode<TNodeObject<TPoleDisabled, TAsyFloatFacade<vaxo::IAsyCurrency>>>(
      pParent, std::string());
  // The class itself only refuses form errors; the read-only state has to be set on each new
  // field.
  pole->SetReadOnly(true);
  return pole;
}

}  // namespace

void TZaliczkiZrodloBase::CreateChildren() {
  TSubNode::CreateChildren();
  FPrzychod = NewPoleDisabled(this);
  FKoszty = NewPoleDisabled(this);
  FDochod = NewPoleDisabled(this);
  FStrata = NewPoleDisabled(this);
}

// Update and SetNull work through this list alone. A subclass that makes a further answer must add
// it in its own override, or the answer is neither refreshed nor cleared.
std::vector<TAsyField*> TZaliczkiZrodloBase::Answers() const {
  return {FPrzychod, FKoszty, FDochod, FStrata};
}

void TZaliczkiZrodloBase::Update() {
  TSubNode::Update();
  // No form field is passed, so each answer is read back from the position it is bound to, with
  // its messages.
  for (TAsyField* answer : Answers()) answer->Update(nullptr, true);
}

void TZaliczkiZrodloBase::SetNull() {
  for (TAsyField* answer : Answers()) answer->SetAsVariant({});
}

void TZaliczkiZrodlo::CreateChildren() {
  TZaliczkiZrodloBase::CreateChildren();
  FZaliczka = NewAsyCurrency(this);
}

std::vector<TAsyField*> TZaliczkiZrodlo::Answers() const {
  // The base answers come first, which keeps the list in the order in which CreateChildren made
  // them.
  std::vector<TAsyField*> answers = TZaliczkiZrodloBase::Answers();
  answers.push_back(FZaliczka);
  return answers;
}

void TZaliczkiZrodloArt22Ust9::CreateChildren() {
  TZaliczkiZrodlo::CreateChildren();
  FPrzychod50Proc = NewPoleDisabled(this);
  FKoszty50Proc = NewPoleDisabled(this);
}

std::vector<TAsyField*> TZaliczkiZrodloArt22Ust9::Answers() const {
  std::vector<TAsyField*> answers = TZaliczkiZrodlo::Answers();
  answers.push_back(FPrzychod50Proc);
  answers.push_back(FKoszty50Proc);
  return answers;
}

namespace {

// The answers that the year has.
void AppendMade(std::vector<TAsyField*>& pAnswers, std::initializer_list<TAsyField*> pMore) {
  // Leaving out the nullptr fields here lets Update and SetNull call every listed answer without a
  // check.
  for (TAsyField* answer : pMore)
    if (answer != nullptr) pAnswers.push_back(answer);
}

bool MadeEmpty(std::initializer_list<const TAsyField*> pAnswers) {
  // A field the year does not have counts as empty, so a list of nothing but nullptr gives true.
  for (const TAsyField* answer : pAnswers)
    if (answer != nullptr && !answer->Empty()) return false;
  return true;
}

}  // namespace

void TZaliczkiDzialGosp::CreateChildren() {
  TZaliczkiZrodloBase::CreateChildren();
  FDochodDG = NewAsyCurrency(this);
  // This is a plain TAsyCurrency made read-only, so unlike a TPoleDisabled it keeps the base
  // handling of form errors.
  FDochodDG->SetReadOnly(true);
  FZaliczka = NewAsyCurrency(this);
  // One of the two layouts is made and the fields of the other stay nullptr, so code that uses
  // them directly must check them first.
  if (ThisYear().ZaliczkaDGZPodpozycjami) {
    FSumaNaleznychZaliczek = NewAsyCurrency(this);
    FZaliczkiMetodaUproszczona = NewAsyCurrency(this);
  } else {
    FZaliczkaNalezna = NewAsyCurrency(this);
  }
}

std::vector<TAsyField*> TZaliczkiDzialGosp::Answers() const {
  std::vector<TAsyField*> answers = TZaliczkiZrodloBase::Answers();
  // Both layouts are named and AppendMade drops the one not made. In a year with sub-positions the
  // list holds the four base amounts, FDochodDG, FZaliczka and the two parts, eight in all.
  AppendMade(answers, {FDochodDG, FZaliczka, FZaliczkaNalezna, FSumaNaleznychZaliczek,
                       FZaliczkiMetodaUproszczona});
  return answers;
}

bool TZaliczkiDzialGosp::NaleznaEmpty() const {
  // FZaliczka is not asked about, so a source with only that amount filled in still answers true.
  return MadeEmpty({FZaliczkaNalezna, FSumaNaleznychZaliczek, FZaliczkiMetodaUproszczona});
}

void TZaliczkiDGLiniowka::CreateChildren() {
  TZaliczkiZrodloBase::CreateChildren();
  // The same year trait as in TZaliczkiDzialGosp picks the layout, so both business sources split
  // the advance due in the same years.
  if (ThisYear().ZaliczkaDGZPodpozycjami) {
    Fpp1ZaliczkaDG = NewAsyCurrency(this);
    Fpp2ZaliczkaDG = NewAsyCurrency(this);
  } else {
    FZaliczkaNalezna = NewAsyCurrency(this);
  }
}

std::vector<TAsyField*> TZaliczkiDGLiniowka::Answers() const {
  std::vector<TAsyField*> answers = TZaliczkiZrodloBase::Answers();
  AppendMade(answers, {FZaliczkaNalezna, Fpp1ZaliczkaDG, Fpp2ZaliczkaDG});
  return answers;
}

bool TZaliczkiDGLiniowka::NaleznaEmpty() const {
  return MadeEmpty({FZaliczkaNalezna, Fpp1ZaliczkaDG, Fpp2ZaliczkaDG});
}

TZaliczkiZrodlo* NewZaliczkiZrodlo(TSysNode* pParent) {
  // Node class and facade must name the same Impl, because the facade reaches its node by an
  // unchecked cast.
  return NewNode<
      TNodeObject<TZaliczkiZrodlo, TZaliczkiZrodloFacade<TZaliczkiZrodlo, vaxo::IZaliczkiZrodlo>>>(
      pParent);
}

TZaliczkiZrodloArt22Ust9* NewZaliczkiZrodloArt22Ust9(TSysNode* pParent) {
  return NewNode<TNodeObject<TZaliczkiZrodloArt22Ust9, TZaliczkiZrodloArt22Ust9Facade>>(pParent);
}

TZaliczkiDzialGosp* NewZaliczkiDzialGosp(TSysNode* pParent) {
  return NewNode<TNodeObject<TZaliczkiDzialGosp, TZaliczkiDzialGospFacade>>(pParent);
}

TZaliczkiDGLiniowka* NewZaliczkiDGLiniowka(TSysNode* pParent) {
  return NewNode<TNodeObject<TZaliczkiDGLiniowka, TZaliczkiDGLiniowkaFacade>>(pParent);
}

void NewMiesiace(TSysNode* pParent, std::initializer_list<TMiesiace*> pTabele) {
  // The month is the outer loop, so with two tables the fourth amount made is February of the
  // second. All twelve places of a table are filled, so a table the year has not must be left out
  // of the call.
  for (std::size_t m = 0; m < 12; ++m)
    for (TMiesiace* tabela : pTabele) (*tabela)[m] = NewAsyCurrency(pParent);
}

bool MiesiaceEmpty(std::initializer_list<const TMiesiace*> pTabele) {
  for (const TMiesiace* tabela : pTabele)
    for (TAsyCurrency* kwota : *tabela)
      if (kwota != nullptr && !kwota->Empty()) return false;
  return true;
}

TAsyCurrency* Miesiac(const TMiesiace& pTabela, int pMiesiac) {
  // The range is checked before the subtraction, since month 0 would otherwise turn into a huge
  // unsigned index. December, 12, reads place 11.
  if (pMiesiac < 1 || pMiesiac > 12) return nullptr;
  return pTabela[static_cast<std::size_t>(pMiesiac - 1)];
}

void WriteMiesiace(const TMiesiace& pTabela, const std::function<TPoleFormularza*(int)>& pPozycja) {
  // Nothing is filtered here: a nullptr amount or position goes on to AsyWrite as it is.
  for (int m = 1; m <= 12; ++m) AsyWrite(Miesiac(pTabela, m), pPozycja(m));
}

void ReadBackMiesiace(std::initializer_list<const TMiesiace*> pTabele) {
  for (const TMiesiace* tabela : pTabele)
    for (TAsyCurrency* kwota : *tabela)
      if (kwota != nullptr) kwota->Update(nullptr, true);
}

void ReadMiesiace(TMiesiace& pTabela, const std::function<TPoleFormularza*(int)>& pPozycja) {
  // pPozycja is asked for all twelve months even when the table holds only nullptr, so it must
  // cope with each month from 1 to 12.
  for (int m = 1; m <= 12; ++m) AsyReadFrom({{Miesiac(pTabela, m), pPozycja(m)}});
}

void NullMiesiace(std::initializer_list<const TMiesiace*> pTabele) {
  for (const TMiesiace* tabela : pTabele)
    for (TAsyCurrency* kwota : *tabela)
      if (kwota != nullptr) kwota->SetAsVariant({});
}

bool TWplacone::LastChangeToWrite(const TSubNode& pItem) const {
  TAsystent* root = pItem.Asystent();
  // Without a root there is no last change to speak of, and the answer is false.
  const TAsyField* modified = root != nullptr ? root->GetModifiedField() : nullptr;
  if (modified == nullptr) return false;
  // Only an answer that was set counts. If the user has just cleared "Tak", modified is Tak but
  // its value is false, and the change is not reported as one to write.
  if ((modified == Tak && Tak->Value()) || (modified == Nie && Nie->Value())) return true;
  // In the same way a sum the user has just emptied is not a change to write.
  return modified == Suma && !Suma->Empty();
}

void TWplacone::WriteTo(TPoleLogiczneTakNie* pPytanie, TPoleFormularza* pSuma) const {
  if (pPytanie != nullptr) {
    // "Tak" is looked at first, so it would win if both were set; Changed is what keeps the pair
    // exclusive.
    if (Tak->Value())
      AsyWrite(Tak, pPytanie->Tak);
    else if (Nie->Value())
      AsyWrite(Nie, pPytanie->Nie);
    else
      pPytanie->SetEmpty(true);
    // Both answers are bound whichever branch ran, so the one that was not written has its
    // position as well.
    Tak->Bind(pPytanie->Tak);
    Nie->Bind(pPytanie->Nie);
  }
  // With "Nie" the user's sum goes to the return. With "Tak" or no answer, an amount still
  // standing in Suma is not written, and the position keeps what the return puts there.
  if (Nie->Value())
    AsyWrite(Suma, pSuma);
  else
    Suma->Bind(pSuma);
}

void TWplacone::ReadFrom(TPoleLogiczneTakNie* pPytanie, TPoleFormularza* pSuma,
                         bool pMessages) const {
  // The question and the sum are read independently, so a return that lacks one of them still
  // gives back the other.
  if (pPytanie != nullptr) {
    Tak->Update(pPytanie->Tak, pMessages);
    Nie->Update(pPytanie->Nie, pMessages);
  }
  if (pSuma != nullptr) Suma->Update(pSuma, pMessages);
}

void TWplacone::Changed(const TSysNode* pNode) const {
  // The pair is settled first, so the test on the next line sees the final value of Nie.
  AsyExcludePair(pNode, Tak, Nie);
  // The sum is cleared only at the moment "Nie" is chosen, which gives the user an empty field for
  // an own amount. Clearing "Nie" or choosing "Tak" does not touch it here.
  if (pNode == Nie && Nie->Value()) Suma->SetAsVariant({});
}

void TZaliczki::CheckDeceasedSpouse() {
  // Only the spouse's item can get the message; an item of any other person returns before the
  // deceased check is made.
  if (Kogo() != kdMal || !AsySpouseDeceased(*this)) return;
  // Both %d take the tax year, so for 2020 the text names 2020 twice. The ## marks are no format
  // specifiers and reach the message unchanged.
  const char* format =
      "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem zeznania "
      "podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" - za osobę zmarłą nie składa "
      "się do urzędu skarbowego jej odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.";
  char text[512];
  // The size limit cuts off a text longer than 511 bytes, and the Polish letters take two bytes
  // each in UTF-8, so a longer wording needs a larger buffer.
  std::snprintf(text, sizeof text, format, ThisYear().Rok, ThisYear().Rok);
  // Add does not look for an equal text, so a second call without clearing the list shows the
  // message twice.
  UserMessageCls()->Add(text, vaxo::err_Mid);
}

}  // namespace calc::assistant
