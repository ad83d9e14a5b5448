// The child relief's answers: their construction, their interfaces and the
// rules that keep them consistent while the user edits them.
#include <utility>

#include "calc/assistant/modules/deductions/ulga_na_dzieci_forms.h"
#include "calc/assistant/modules/deductions/ulga_na_dzieci_nodes.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"

namespace calc::assistant {
namespace {

// Builds the child relief's answers and keeps them consistent while they are edited. A changed
// answer first reaches the person's node, which settles the person's own methods, limits and
// contributions and, for spouses taxed separately, the other spouse's methods. It then passes the
// change on, and the module adjusts its own choice and the children's amounts. The nodes share a
// muting flag, which keeps their own writes from starting the rules again, and the root's modified
// field, from which Mirror learns what to copy between the spouses.
class TUlgaNaDzieciPodatnikFacade : public TAsyNodeFacade<vaxo::IUlgaNaDzieciPodatnik> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, SposobObliczaniaSamodzielnie)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, SposobObliczaniaPrzezProgramMiesiace)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, SposobObliczaniaPrzezProgram)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DochodMalzonkowWZwiazkuPrzezCalyRok)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DochodOsSamotnieWychowujacejDziecko)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DochodOsNiePozostajacejWZwiazku)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_SkladNaUbezpSpoleczIZdrow)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, PIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, PIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_ppSkladNaUbezpSpoleczPIT36L)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_ppSkladNaUbezpSpoleczPIT28)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_ppSkladNaUbezpZdrowPIT36L)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_ppSkladNaUbezpZdrowPIT28)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_ppSkladNaUbezpZdrowPIT16A)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_ppSkladNaUbezpZdrowPIT19A)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_PrzyslugKwRoznicy)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PIT36PIT37_ppPrzyslugKwRoznicy)

 protected:
  ~TUlgaNaDzieciPodatnikFacade() = default;
  // The cast is unchecked. It holds because NewUlgaNaDzieciPodatnik pairs this facade with a
  // TUlgaNaDzieciPodatnik node; pairing it with another node class would be undefined behaviour.
  TUlgaNaDzieciPodatnik& ItemNode() noexcept {
    return static_cast<TUlgaNaDzieciPodatnik&>(this->Node());
  }
};

class TUlgaNaDzieciFacade : public TAsyNodeFacade<vaxo::IUlgaNaDzieci> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie)
  VAXO_ASY_ITEM_ANSWER(IUlgaNaDzieciPodatnik, Podatnik)
  VAXO_ASY_ITEM_ANSWER(IUlgaNaDzieciPodatnik, Malzonek)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, KwotaDzielonaMiedzyMalzonkow)
  VAXO_ASY_ITEM_ANSWER(IUlgaNaDzieciDzieckoCol, Dzieci)

 protected:
  ~TUlgaNaDzieciFacade() = default;
  // Unchecked as well, and valid through the pairing made in NewUlgaNaDzieci.
  TUlgaNaDzieci& ItemNode() noexcept { return static_cast<TUlgaNaDzieci&>(this->Node()); }
};

// Compares node identity and the present value; no earlier value is known here. A notification
// about the same answer being switched off gives false, so callers need a separate test for that
// case.
bool UndBecameTrue(const TSysNode* pNode, TAsyBoolean* pAnswer) {
  return pNode == pAnswer && pAnswer->Value();
}

bool UndIsOneOf(const TSysNode* pNode, std::initializer_list<const TAsyField*> pAnswers) {
  for (const TAsyField* answer : pAnswers)
    if (pNode == answer) return true;
  return false;
}

void UndEmpty(TAsyField* pAnswer) { pAnswer->SetAsVariant({}); }
// Enabled is asked at the moment of the call, so the answers it depends on must have been set
// before.
void UndEmptyWhereDisabled(TAsyField* pAnswer) {
  if (!pAnswer->Enabled()) UndEmpty(pAnswer);
}
void UndClearWhereDisabled(TAsyField* pAnswer) {
  if (!pAnswer->Enabled()) pAnswer->Clear();
}
// Removes a calculated amount and keeps one that is not marked as a result, such as an amount the
// user typed.
void UndClearIfResult(TAsyField* pAnswer) {
  if (pAnswer->IsResult()) pAnswer->Clear();
}

// The node's notifications off for the scope, as they were before after it.
class TUndSilence {
 public:
  // A raised flag makes the node's NotifyChange return at once. A null node is accepted and does
  // nothing.
  explicit TUndSilence(TSysNode* pNode)
      : FNode(pNode), FWas(pNode != nullptr && pNode->ChangeNotificationProcessing()) {
    if (FNode != nullptr) FNode->SetChangeNotificationProcessing(true);
  }
  ~TUndSilence() {
    // Restores the earlier state rather than plain false, so an inner scope on a node that was
    // already muted does not unmute it for the outer one.
    if (FNode != nullptr) FNode->SetChangeNotificationProcessing(FWas);
  }
  // A copy would restore the flag a second time, at the end of its own life, and could unmute the
  // node too early.
  TUndSilence(const TUndSilence&) = delete;
  TUndSilence& operator=(const TUndSilence&) = delete;

 private:
  TSysNode* FNode;
  bool FWas;
};

// Writes the three answers as given and does not check that at most one is true; that is up to the
// caller. For instance (false, true, false) selects the monthly method.
void UndSetMethods(TUlgaNaDzieciPodatnik* pOsoba, bool pSamo, bool pMiesiace, bool pProgram) {
  pOsoba->FSposobObliczaniaSamodzielnie->SetValue(pSamo);
  pOsoba->FSposobObliczaniaPrzezProgramMiesiace->SetValue(pMiesiace);
  pOsoba->FSposobObliczaniaPrzezProgram->SetValue(pProgram);
}

// One spouse's change of a method or of the married-all-year limit, copied
// to the other.
void UndCopyChange(TUlgaNaDzieciPodatnik* pFrom, TUlgaNaDzieciPodatnik* pTo,
                   const TAsyField* pChanged) {
  // A copied method sets the other two to false. If the monthly method was switched off, its value
  // false is passed and the other spouse ends with no method at all. Of the limits just the
  // married-all-year one has a branch; a change of the other two copies nothing.
  if (pChanged == pFrom->FSposobObliczaniaSamodzielnie)
    UndSetMethods(pTo, pFrom->FSposobObliczaniaSamodzielnie->Value(), false, false);
  else if (pChanged == pFrom->FSposobObliczaniaPrzezProgramMiesiace)
    UndSetMethods(pTo, false, pFrom->FSposobObliczaniaPrzezProgramMiesiace->Value(), false);
  else if (pChanged == pFrom->FSposobObliczaniaPrzezProgram)
    UndSetMethods(pTo, false, false, pFrom->FSposobObliczaniaPrzezProgram->Value());
  else if (pChanged == pFrom->FDochodMalzonkowWZwiazkuPrzezCalyRok)
    pTo->FDochodMalzonkowWZwiazkuPrzezCalyRok->SetValue(
        pFrom->FDochodMalzonkowWZwiazkuPrzezCalyRok->Value());
}

// Matches all three limits, also the two that UndCopyChange does not copy.
bool UndMethodOrLimit(TUlgaNaDzieciPodatnik* pOsoba, const TAsyField* pField) {
  for (TAsyBoolean* answer : pOsoba->Metody())
    if (answer == pField) return true;
  for (TAsyBoolean* answer : pOsoba->Limity())
    if (answer == pField) return true;
  return false;
}

}  // namespace

// ---- Person ----

TUlgaNaDzieciPodatnik::TUlgaNaDzieciPodatnik(TSysNode* pParent, bool pPodatnikOnForm,
                                             std::string pTextId)
    : TSubNode(pParent, std::move(pTextId)),
      FPodatnikOnForm(pPodatnikOnForm),
      FKogoDane(pPodatnikOnForm ? kdPod : kdMal) {}

void TUlgaNaDzieciPodatnik::CreateChildren() {
  TSubNode::CreateChildren();
  FSposobObliczaniaSamodzielnie = NewAsyBoolean(this);
  FSposobObliczaniaPrzezProgramMiesiace = NewAsyBoolean(this);
  FSposobObliczaniaPrzezProgram = NewAsyBoolean(this);
  FDochodMalzonkowWZwiazkuPrzezCalyRok =
      NewAsyBoolean(this, "FDochodMalzonkowWZwiazkuPrzezCalyRok: TAsyBoolean");
  FDochodOsSamotnieWychowujacejDziecko =
      NewAsyBoolean(this, "FDochodOsSamotnieWychowujacejDziecko: TAsyBoolean");
  FDochodOsNiePozostajacejWZwiazku =
      NewAsyBoolean(this, "FDochodOsNiePozostajacejWZwiazku: TAsyBoolean");
  FPIT36PIT37_SkladNaUbezpSpoleczIZdrow =
      NewAsyCurrency(this, "FPIT36PIT37_SkladNaUbezpSpoleczIZdrow: TAsyCurrency");
  FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak = NewAsyBoolean(this);
  FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie = NewAsyBoolean(this);
  FPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37 =
      NewAsyCurrency(this, "FPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37: TAsyCurrency");
  FPIT36PIT37_ppSkladNaUbezpSpoleczPIT36L =
      NewAsyCurrency(this, "FPIT36PIT37_ppSkladNaUbezpSpoleczPIT36L: TAsyCurrency");
  FPIT36PIT37_ppSkladNaUbezpSpoleczPIT28 =
      NewAsyCurrency(this, "FPIT36PIT37_ppSkladNaUbezpSpoleczPIT28: TAsyCurrency");
  FPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37 =
      NewAsyCurrency(this, "FPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37: TAsyCurrency");
  FPIT36PIT37_ppSkladNaUbezpZdrowPIT36L =
      NewAsyCurrency(this, "FPIT36PIT37_ppSkladNaUbezpZdrowPIT36L: TAsyCurrency");
  FPIT36PIT37_ppSkladNaUbezpZdrowPIT28 =
      NewAsyCurrency(this, "FPIT36PIT37_ppSkladNaUbezpZdrowPIT28: TAsyCurrency");
  FPIT36PIT37_ppSkladNaUbezpZdrowPIT16A =
      NewAsyCurrency(this, "FPIT36PIT37_ppSkladNaUbezpZdrowPIT16A: TAsyCurrency");
  FPIT36PIT37_ppSkladNaUbezpZdrowPIT19A =
      NewAsyCurrency(this, "FPIT36PIT37_ppSkladNaUbezpZdrowPIT19A: TAsyCurrency");
  FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod =
      NewAsyCurrency(this, "FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod: TAsyCurrency");
  FPIT36PIT37_PrzyslugKwRoznicy =
      NewAsyCurrency(this, "FPIT36PIT37_PrzyslugKwRoznicy: TAsyCurrency");
  FPIT36PIT37_ppPrzyslugKwRoznicy =
      NewAsyCurrency(this, "FPIT36PIT37_ppPrzyslugKwRoznicy: TAsyCurrency");
  TAsystent* root = Asystent();
  // The contributions question starts as yes, except during a reconstruction. DeepNull leaves this
  // answer out, so the default alone does not make a person look filled in.
  if (root == nullptr || !root->Reconstruction())
    FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak->SetValue(true);
}

// Callers use the result without a null test, so a person must stand directly under a
// TUlgaNaDzieci.
TUlgaNaDzieci* TUlgaNaDzieciPodatnik::Modul() const {
  if (Parent() == nullptr)
    VAXO_UND_ASSERT_FAILED("Właściwość Parent = nil dla obiektu klasy TUlgaNaDzieciPodatnik");
  auto* modul = dynamic_cast<TUlgaNaDzieci*>(Parent());
  if (modul == nullptr)
    VAXO_UND_ASSERT_FAILED("Właściwość Parent nie jest spodziewanego typu TUlgaNaDzieci");
  return modul;
}

TUlgaNaDzieciPodatnik* TUlgaNaDzieciPodatnik::Malzonek() const {
  TUlgaNaDzieci* modul = Modul();
  // Any person other than FPodatnik gets FPodatnik. The result is usable once the module has
  // created both persons; before that it can be null.
  return modul->FPodatnik == this ? modul->FMalzonek : modul->FPodatnik;
}

// The order is the same as that of the parameters of UndSetMethods.
std::array<TAsyBoolean*, 3> TUlgaNaDzieciPodatnik::Metody() const {
  return {FSposobObliczaniaSamodzielnie, FSposobObliczaniaPrzezProgramMiesiace,
          FSposobObliczaniaPrzezProgram};
}

std::array<TAsyBoolean*, 3> TUlgaNaDzieciPodatnik::Limity() const {
  return {FDochodMalzonkowWZwiazkuPrzezCalyRok, FDochodOsSamotnieWychowujacejDziecko,
          FDochodOsNiePozostajacejWZwiazku};
}

// Three social contributions followed by five health contributions. The total
// FPIT36PIT37_SkladNaUbezpSpoleczIZdrow is not among them, so ClearSkladkiIfResult leaves it
// alone.
std::array<TAsyCurrency*, 8> TUlgaNaDzieciPodatnik::Skladki() const {
  return {FPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37, FPIT36PIT37_ppSkladNaUbezpSpoleczPIT36L,
          FPIT36PIT37_ppSkladNaUbezpSpoleczPIT28,      FPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37,
          FPIT36PIT37_ppSkladNaUbezpZdrowPIT36L,       FPIT36PIT37_ppSkladNaUbezpZdrowPIT28,
          FPIT36PIT37_ppSkladNaUbezpZdrowPIT16A,       FPIT36PIT37_ppSkladNaUbezpZdrowPIT19A};
}

void TUlgaNaDzieciPodatnik::ClearSkladkiIfResult() {
  for (TAsyCurrency* amount : Skladki()) UndClearIfResult(amount);
}

// Empties this person's FPrzyslugujacaKwota for each child. The silent form mutes one amount for
// the length of its own write; otherwise the amount may announce the change.
void TUlgaNaDzieciPodatnik::EmptyKwoty(bool pSilently) {
  for (TUlgaNaDzieciDziecko* child : Modul()->Dzieci()) {
    TAsyCurrency* amount = child->PodatnikInfoOf(FKogoDane)->FPrzyslugujacaKwota;
    if (pSilently) {
      TUndSilence silence(amount);
      UndEmpty(amount);
    } else {
      UndEmpty(amount);
    }
  }
}

bool TUlgaNaDzieciPodatnik::DeepNull() {
  for (TSysNode* child : Childs()) {
    auto* answer = dynamic_cast<TAsyField*>(child);
    // The yes/no pair and the difference do not count as data, and neither do children that are
    // not fields. A person with nothing but the default yes is therefore null, while one typed
    // contribution makes the result false.
    if (answer == nullptr || answer == FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak ||
        answer == FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie ||
        answer == FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod)
      continue;
    if (!answer->IsNull()) return false;
  }
  return true;
}

bool TUlgaNaDzieciPodatnik::PrzyslugujeOdliczenieNaDzieci() {
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  // Without a settlement kind nobody can be entitled.
  if (rodzaj == rroUndefined) return false;
  // The decision is left to the checker, which gets the settlement kind, the whole module and this
  // person, as it may depend on more than this person's answers.
  return TSprawdzCzyUlgaNaDzieciPrzyslugujePodatnikowi(rodzaj, Modul())
      .PrzyslugujeUlgaNaDzieci(this);
}

void TUlgaNaDzieciPodatnik::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  TUlgaNaDzieci* modul = dynamic_cast<TUlgaNaDzieci*>(Parent());
  TAsystent* root = Asystent();
  // Leaving here also means that the change is not passed on. This stops the notifications caused
  // by the writes below. The module's flag is tested too, so what React and Mirror write to a
  // person's answers does not start these rules either.
  if (ChangeNotificationProcessing() || modul == nullptr || modul->ChangeNotificationProcessing() ||
      root == nullptr || root->Reconstruction() || root->InNodeUpdating() || State() != osActive)
    return;
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  const bool osobno = rodzaj == rroMalzonkowOsobno;
  TUlgaNaDzieciPodatnik* other = Malzonek();
  bool remembered_married = false;
  bool remembered_single = false;
  {
    // Both mutes last to the end of this block and not to the end of the method: the module's own
    // NotifyChange returns while its flag is raised, so it could not react to the change passed on
    // below.
    TUndSilence self(this);
    // The effects on the children reach the root with this change, once.
    TUndSilence module(modul);
    // Method group.
    if (UndBecameTrue(Node, FSposobObliczaniaSamodzielnie)) {
      // The three methods exclude each other. Switching one on clears the rest here; switching one
      // off picks no replacement.
      FSposobObliczaniaPrzezProgramMiesiace->SetValue(false);
      FSposobObliczaniaPrzezProgram->SetValue(false);
      // With spouses taxed separately, a person without a scale return with PIT/O has the income
      // limits reset when choosing the own computation.
      if (osobno && !UndHasSkalaWithPITO(*this, FKogoDane))
        for (TAsyBoolean* limit : Limity()) limit->SetValue(false);
    } else if (UndBecameTrue(Node, FSposobObliczaniaPrzezProgram) ||
               UndBecameTrue(Node, FSposobObliczaniaPrzezProgramMiesiace)) {
      // The two program methods share this branch, so the one that was not chosen has to be found
      // before it is cleared.
      if (Node == FSposobObliczaniaPrzezProgram)
        FSposobObliczaniaPrzezProgramMiesiace->SetValue(false);
      else
        FSposobObliczaniaPrzezProgram->SetValue(false);
      FSposobObliczaniaSamodzielnie->SetValue(false);
      if (osobno) EmptyKwoty(true);
    }
    // Must follow the method group above. When a program method was just switched on, the own
    // computation is already false by now, so the second half does not hold. It holds when a
    // program method is switched off while the own computation stays chosen.
    if ((Node == FSposobObliczaniaSamodzielnie && !FSposobObliczaniaSamodzielnie->Value()) ||
        (UndIsOneOf(Node, {FSposobObliczaniaPrzezProgramMiesiace, FSposobObliczaniaPrzezProgram}) &&
         FSposobObliczaniaSamodzielnie->Value()))
      EmptyKwoty(false);
    if (osobno) {
      // The other spouse is muted as well, otherwise the writes to those methods would start the
      // same rules there and act back on this person.
      TUndSilence silent_other(other);
      if (FSposobObliczaniaPrzezProgram->Value()) {
        // For spouses taxed separately the full program method is a joint matter: if this person
        // has it, the other gets it too.
        UndSetMethods(other, false, false, true);
      } else if (other->FSposobObliczaniaPrzezProgram->Value()) {
        // This person has left the full program method and the other still has it, so the other
        // falls back to the monthly method. With both on it and this one switched to own
        // computation, the other ends as (false, true, false) and loses the calculated
        // contributions.
        UndSetMethods(other, false, true, false);
        other->ClearSkladkiIfResult();
      }
    }
    // Income group.
    remembered_married = FDochodMalzonkowWZwiazkuPrzezCalyRok->Value();
    remembered_single = FDochodOsSamotnieWychowujacejDziecko->Value();
    const std::array<TAsyBoolean*, 3> limity = Limity();
    // Reacts to a limit being switched on. Switching one off changes no other limit here, so none
    // of the three need be chosen.
    for (TAsyBoolean* limit : limity)
      if (UndBecameTrue(Node, limit))
        for (TAsyBoolean* inny : limity)
          if (inny != limit) inny->SetValue(false);
    // Recorded before the change is passed on, because Mirror reads this field to learn what to
    // copy. A node that is not a field leaves the earlier record in place.
    if (auto* field = dynamic_cast<TAsyField*>(Node)) root->SetModifiedField(field);
    // Contributions.
    if (UndBecameTrue(Node, FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak)) {
      // Yes and no exclude each other, but switching one off does not switch the other on, so both
      // can be false.
      FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie->SetValue(false);
    } else if (UndBecameTrue(Node, FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie)) {
      FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak->SetValue(false);
      // After a no, calculated contributions have no place; those not marked as results stay.
      ClearSkladkiIfResult();
    }
    if (UndIsOneOf(Node, {FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie, FSposobObliczaniaSamodzielnie,
                          FSposobObliczaniaPrzezProgramMiesiace, FSposobObliczaniaPrzezProgram}) &&
        !FSposobObliczaniaPrzezProgram->Value()) {
      // Reached when the answer no or a method has changed and the full program method is not in
      // force. Going from the full program to the monthly method with no unchecked drops the
      // calculated contributions. With no checked they are left, having been cleared when it was
      // switched on.
      if (!FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie->Value()) ClearSkladkiIfResult();
      // In a single settlement the taxpayer's change also clears the results held by the spouse's
      // node, unless that node has the answer no.
      if (FPodatnikOnForm && UndSingle(rodzaj) &&
          !other->FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie->Value())
        other->ClearSkladkiIfResult();
    }
    if (rodzaj != rroMalzonkowRazem && Node == FSposobObliczaniaPrzezProgram &&
        !FSposobObliczaniaPrzezProgram->Value())
      for (TUlgaNaDzieciDziecko* child : modul->Dzieci()) {
        // Switching the full program method off makes the calculated amounts per child stale. With
        // separate returns the method was shared, so both spouses' amounts go; otherwise this
        // person's alone. A joint settlement does not come here.
        if (osobno) {
          UndClearIfResult(child->FPodatnik->FppPrzyslugujacaKwota);
          UndClearIfResult(child->FMalzonek->FppPrzyslugujacaKwota);
        } else {
          UndClearIfResult(child->PodatnikInfoOf(FKogoDane)->FppPrzyslugujacaKwota);
        }
      }
  }
  // Called after the block so that both mutes are lifted and the module can react to the change.
  TSubNode::NotifyChange(Sender, Node, Accept);
  if (Accept) return;
  TUndSilence self(this);
  TAsyField* modified = root->GetModifiedField();
  if (modified != FDochodMalzonkowWZwiazkuPrzezCalyRok)
    FDochodMalzonkowWZwiazkuPrzezCalyRok->SetValue(remembered_married);
  if (modified != FDochodOsSamotnieWychowujacejDziecko)
    FDochodOsSamotnieWychowujacejDziecko->SetValue(remembered_single);
  // With no modified field recorded, Mirror returns at once until a later change sets one.
  root->SetModifiedField(nullptr);
}

// ---- Module ----

void TUlgaNaDzieci::CreateChildren() {
  TSubNode::CreateChildren();
  TAsystent* root = Asystent();
  // The defaults are no change of the user's.
  TAsyField* modified = root != nullptr ? root->GetModifiedField() : nullptr;
  FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram = NewAsyBoolean(this);
  FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie = NewAsyBoolean(this);
  // The flag decides the person: true gives kdPod, false gives kdMal.
  FPodatnik = NewUlgaNaDzieciPodatnik(this, true, "FPodatnik: TUlgaNaDzieciPodatnik");
  FMalzonek = NewUlgaNaDzieciPodatnik(this, false, "Malzonek: TUlgaNaDzieciPodatnik");
  FKwotaDzielonaMiedzyMalzonkow = NewAsyBoolean(this, "FKwotaDzielonaMiedzyMalzonkow: TAsyBoolean");
  FDzieci = NewUlgaNaDzieciDzieckoCol(this);
  // Set for the taxpayer in a reconstruction too, unlike the default below. The persons must exist
  // by now.
  FPodatnik->FSposobObliczaniaPrzezProgramMiesiace->SetValue(true);
  if (root == nullptr || !root->Reconstruction())
    FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram->SetValue(true);
  // Puts back the field saved at the start, so that Mirror does not take a default for the user's
  // last edit.
  if (root != nullptr) root->SetModifiedField(modified);
}

void TUlgaNaDzieci::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  TAsystent* root = Asystent();
  // A muted module stops the change here without passing it on, which is how a person's writes to
  // the children's amounts stay internal.
  if (ChangeNotificationProcessing() || root == nullptr || root->InNodeUpdating() ||
      root->Reconstruction() || State() != osActive)
    return;
  // The change goes on to the root also when a reaction fails.
  try {
    // Raised while React works, so that its writes to the module's, the persons' and the
    // children's answers do not come back in as new changes.
    SetChangeNotificationProcessing(true);
    React(Node);
  } catch (...) {
    // Plain false is the right state to return to, since the guard above lets through just a
    // module that was not muted. It must come before the change is passed on.
    SetChangeNotificationProcessing(false);
    TSubNode::NotifyChange(Sender, Node, Accept);
    throw;
  }
  SetChangeNotificationProcessing(false);
  TSubNode::NotifyChange(Sender, Node, Accept);
}

void TUlgaNaDzieci::React(TSysNode* Node) {
  TAsyBoolean* program = FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram;
  TAsyBoolean* samo = FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie;
  // The pair excludes each other by emptying the counterpart, not by setting it to false. If one
  // is switched off the other stays as it is.
  if (UndBecameTrue(Node, program)) UndEmpty(samo);
  if (UndBecameTrue(Node, samo)) UndEmpty(program);
  const std::vector<TUlgaNaDzieciDziecko*> dzieci = Dzieci();
  // Choosing the monthly method empties that person's FppPrzyslugujacaKwota for children where the
  // field is now disabled; enabled ones keep their amount.
  for (TKogoDane kogo : {kdPod, kdMal})
    if (UndBecameTrue(Node, Osoba(kogo)->FSposobObliczaniaPrzezProgramMiesiace))
      for (TUlgaNaDzieciDziecko* child : dzieci)
        UndEmptyWhereDisabled(child->PodatnikInfoOf(kogo)->FppPrzyslugujacaKwota);
  // Whichever spouse chose the full program method, the amounts of both are emptied for each
  // child, enabled or not.
  if (UndBecameTrue(Node, FPodatnik->FSposobObliczaniaPrzezProgram) ||
      UndBecameTrue(Node, FMalzonek->FSposobObliczaniaPrzezProgram))
    for (TUlgaNaDzieciDziecko* child : dzieci) {
      UndEmpty(child->FPodatnik->FPrzyslugujacaKwota);
      UndEmpty(child->FMalzonek->FPrzyslugujacaKwota);
    }
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  if (UndBecameTrue(Node, samo)) {
    // The flags name the amounts to treat: the difference, the amount due from it, and the pp
    // amount, which is cleared rather than emptied. An amount that is still enabled is kept.
    auto empty_person = [&](TUlgaNaDzieciPodatnik* osoba, bool roznica, bool zwrot, bool pp) {
      if (roznica) UndEmptyWhereDisabled(osoba->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod);
      if (zwrot) UndEmptyWhereDisabled(osoba->FPIT36PIT37_PrzyslugKwRoznicy);
      if (pp) UndClearWhereDisabled(osoba->FPIT36PIT37_ppPrzyslugKwRoznicy);
    };
    if (UndSingle(rodzaj)) {
      if (UndHasSkala(*this, kdPod)) empty_person(FPodatnik, true, true, false);
    } else if (rodzaj == rroMalzonkowRazem) {
      // In a joint settlement the taxpayer's scale return decides for both. The difference is
      // handled for each spouse, the other two amounts for the taxpayer alone.
      if (UndHasSkala(*this, kdPod)) {
        empty_person(FPodatnik, true, true, false);
        empty_person(FMalzonek, true, false, false);
        empty_person(FPodatnik, false, false, true);
      }
    } else if (rodzaj == rroMalzonkowOsobno) {
      // With separate returns each spouse is judged by their own scale return and has all three
      // amounts handled.
      for (TKogoDane kogo : {kdPod, kdMal})
        if (UndHasSkala(*this, kogo)) empty_person(Osoba(kogo), true, true, true);
    }
  }
  // Tests which answer changed and not its value, so switching a method off comes here as well as
  // switching it on.
  if (UndIsOneOf(
          Node, {program, samo, FPodatnik->FSposobObliczaniaSamodzielnie,
                 FPodatnik->FSposobObliczaniaPrzezProgramMiesiace,
                 FPodatnik->FSposobObliczaniaPrzezProgram, FMalzonek->FSposobObliczaniaSamodzielnie,
                 FMalzonek->FSposobObliczaniaPrzezProgramMiesiace,
                 FMalzonek->FSposobObliczaniaPrzezProgram}))
    for (TKogoDane kogo : {kdPod, kdMal}) {
      TUlgaNaDzieciPodatnik* osoba = Osoba(kogo);
      // The pp amount is left alone in one case: the own computation is not chosen, this person
      // uses the full program method and the other has no scale return. Otherwise it is cleared if
      // disabled.
      if (samo->Value() || !osoba->FSposobObliczaniaPrzezProgram->Value() ||
          UndHasSkala(*this, UndOther(kogo)))
        UndClearWhereDisabled(osoba->FPIT36PIT37_ppPrzyslugKwRoznicy);
    }
}

void TUlgaNaDzieci::Mirror() {
  TAsystent* root = Asystent();
  TAsyField* modified = root != nullptr ? root->GetModifiedField() : nullptr;
  // With no recorded edit it is unknown which spouse's answers should win, so nothing is copied.
  if (modified == nullptr) return;
  // Muting the module is enough to cover both persons, because their NotifyChange tests the
  // module's flag too.
  TUndSilence self(this);
  if (UndMethodOrLimit(FPodatnik, modified)) {
    UndCopyChange(FPodatnik, FMalzonek, modified);
  } else if (UndMethodOrLimit(FMalzonek, modified)) {
    UndCopyChange(FMalzonek, FPodatnik, modified);
    // After the spouse's change has gone to the taxpayer, the taxpayer's methods are written back
    // so that the two agree. If the spouse picked the monthly method, the taxpayer gets (false,
    // true, false) and the spouse the same. This also runs when the changed limit was one that is
    // not copied.
    UndSetMethods(FMalzonek, FPodatnik->FSposobObliczaniaSamodzielnie->Value(),
                  FPodatnik->FSposobObliczaniaPrzezProgramMiesiace->Value(),
                  FPodatnik->FSposobObliczaniaPrzezProgram->Value());
    FMalzonek->FDochodMalzonkowWZwiazkuPrzezCalyRok->SetValue(
        FPodatnik->FDochodMalzonkowWZwiazkuPrzezCalyRok->Value());
  }
}

TUlgaNaDzieci* NewUlgaNaDzieci(TSysNode* pParent) {
  return NewNode<TNodeObject<TUlgaNaDzieci, TUlgaNaDzieciFacade>>(pParent);
}

// The person kind and the text id are fixed at construction; the id is moved on, so the local
// string must not be used after the call.
TUlgaNaDzieciPodatnik* NewUlgaNaDzieciPodatnik(TSysNode* pParent, bool pPodatnikOnForm,
                                               std::string pTextId) {
  return NewNode<TNodeObject<TUlgaNaDzieciPodatnik, TUlgaNaDzieciPodatnikFacade>>(
      pParent, pPodatnikOnForm, std::move(pTextId));
}

}  // namespace calc::assistant
