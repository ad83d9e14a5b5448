// The person node's queries over the forms of the set: which forms the
// person has, of which version and scope, and which returns he files.
#include <algorithm>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {
namespace {

// The person's forms of class T (by whose-data), in the set's order, until
// pVisit answers true.
template <typename T, typename Visit>
bool PrzejdzFormularzeKlasyOsoby(const TCalcPodatnik* pPodatnik, Visit&& pVisit) {
  // The cast holds because the walk passes on only forms whose class inherits from T. The result
  // is true only when pVisit stopped the walk, so a visitor that collects and never stops yields
  // false even if it saw forms.
  return pPodatnik->PrzejdzFormularzeKlasy(T::StaticClass(), [&](TCustomFormularzKogoData* form) {
    return form->KogoDane() == pPodatnik->KogoDane() && pVisit(static_cast<T*>(form));
  });
}

// The same for a kind the set knows by class name only.
template <typename Visit>
bool PrzejdzFormularzeNazwyOsoby(const TCalcPodatnik* pPodatnik, std::string_view pNazwa,
                                 Visit&& pVisit) {
  // No cast to a concrete type here: the visitor gets the general form and can use only what that
  // type offers.
  return pPodatnik->PrzejdzFormularzeNazwy(pNazwa, [&](TCustomFormularzKogoData* form) {
    return form->KogoDane() == pPodatnik->KogoDane() && pVisit(form);
  });
}

// Appends the form to the list; answers whether the walk may stop (no list).
template <typename T>
bool DopiszFormularzOsoby(std::vector<T*>* vList, T* pForm) {
  // Without a list the caller wants only a yes or no, so the first match is enough; with a list
  // the walk must go on to gather the rest.
  if (vList == nullptr) return true;
  vList->push_back(pForm);
  return false;
}

// A typed query's answer as forms of the engine's kind.
template <typename T, typename Query>
bool JakoFormularze(std::vector<TFormularz*>* pLista, Query&& pQuery) {
  // The missing list is handed on as null, so that the typed query keeps its early stop.
  if (pLista == nullptr) return pQuery(static_cast<std::vector<T*>*>(nullptr));
  // A vector of T pointers cannot stand in for a vector of TFormularz pointers, so the forms are
  // gathered in a typed list and then appended. What pLista already holds stays: two entries and
  // three found forms make five.
  std::vector<T*> lista;
  const bool jest = pQuery(&lista);
  pLista->insert(pLista->end(), lista.begin(), lista.end());
  return jest;
}

}  // namespace

bool TCalcPodatnik::FormularzePlatnika(TFormularzePlatnikaOsoby pRodzaj,
                                       std::vector<TFormularz*>* pLista, std::string_view pWersja) {
  // The version narrows only the PIT-11 and PIT-8C queries; for the other kinds it is ignored.
  switch (pRodzaj) {
    case TFormularzePlatnikaOsoby::PIT11:
      return JakoFormularze<TPIT11>(pLista, [&](auto* l) { return PIT11Exists(l, pWersja); });
    case TFormularzePlatnikaOsoby::PIT8C:
      return JakoFormularze<TPIT8C>(pLista, [&](auto* l) { return PIT8CExists(l, pWersja); });
    case TFormularzePlatnikaOsoby::PIT40A11A:
      return JakoFormularze<TPIT40A11A>(pLista, [&](auto* l) { return PIT40A11AExists(l); });
    case TFormularzePlatnikaOsoby::PITRGlowny:
      return JakoFormularze<TPITR>(pLista, [&](auto* l) { return PITRGlownyExists(l); });
    case TFormularzePlatnikaOsoby::PITRZalacznik:
      return JakoFormularze<TPITR>(pLista, [&](auto* l) { return PITRZalacznikExists(l); });
  }
  // Reached only by a value outside the listed kinds; the list is then left untouched.
  return false;
}

namespace {

// A walk over a view of the set's forms, in the set's order, visiting the
// whose-data forms pTest lets through. The callers read the set's count
// first, so that the reader follows every change of the set's forms.
template <typename Test>
bool PrzejdzWidok(const TFormulDataList::TItemsView& pWidok, Test&& pTest,
                  const std::function<bool(TCustomFormularzKogoData*)>& pVisit) {
  // The test runs before the cast, so pTest must reject every form that is not a whose-data form
  // unless the view already guarantees it.
  for (TFormularz* form : *pWidok)
    if (pTest(form) && pVisit(static_cast<TCustomFormularzKogoData*>(form))) return true;
  return false;
}

}  // namespace

bool TCalcPodatnik::PrzejdzFormularze(
    const std::function<bool(TCustomFormularzKogoData*)>& pVisit) const {
  // Forms of both persons are visited. A caller that wants only this person's forms has to compare
  // KogoDane itself.
  return PrzejdzFormularzeKlasy(TCustomFormularzKogoData::StaticClass(), pVisit);
}

bool TCalcPodatnik::PrzejdzFormularzeKlasy(
    const TNodeClass& pKlasa, const std::function<bool(TCustomFormularzKogoData*)>& pVisit) const {
  TZestawFormularzy* zestaw = Zestaw();
  if (zestaw == nullptr) return false;
  // The value is dropped on purpose; the read itself is what matters and has to stay ahead of the
  // walk.
  zestaw->Count();
  const TNodeClass& kogo_data = TCustomFormularzKogoData::StaticClass();
  // A class below the whose-data class has its own view, in which each form may be cast without a
  // further test.
  if (pKlasa.InheritsFrom(kogo_data))
    return PrzejdzWidok(
        zestaw->ItemsOfClass(pKlasa), [](TFormularz*) { return true; }, pVisit);
  // For any other class the walk starts from the whose-data forms and filters them by pKlasa,
  // which keeps the cast in PrzejdzWidok valid.
  return PrzejdzWidok(
      zestaw->ItemsOfClass(kogo_data),
      [&pKlasa](TFormularz* form) { return form->InheritsFrom(pKlasa); }, pVisit);
}

bool TCalcPodatnik::PrzejdzFormularzeNazwy(
    std::string_view pNazwa, const std::function<bool(TCustomFormularzKogoData*)>& pVisit) const {
  TZestawFormularzy* zestaw = Zestaw();
  if (zestaw == nullptr) return false;
  zestaw->Count();
  // A class name alone does not prove the C++ type, so each form is tested before it is cast.
  return PrzejdzWidok(
      zestaw->ItemsOfClassName(pNazwa),
      [](TFormularz* form) { return form->Is<TCustomFormularzKogoData>(); }, pVisit);
}

// An empty result means that any version will do. In a year without versions of input forms,
// asking for "8" therefore matches a form of any version.
std::string_view TCalcPodatnik::WersjaRoku(std::string_view pVersion) {
  return ThisYear().WersjeFormularzyWejsciowych ? pVersion : std::string_view();
}

// ---------------------------------------------------------------------------
// Forms with lists

bool TCalcPodatnik::PIT11Exists(std::vector<TPIT11*>* vList, std::string_view pVersion) {
  const std::string_view wersja = WersjaRoku(pVersion);
  // The answer is kept apart from the walk's result, because with a list the visitor never stops
  // and the walk itself would return false.
  bool found = false;
  PrzejdzFormularzeKlasyOsoby<TPIT11>(this, [&](TPIT11* form) {
    // A form of another version is passed over, not taken as the end: the walk goes on to the next
    // one.
    if (!wersja.empty() && form->Version() != wersja) return false;
    found = true;
    return DopiszFormularzOsoby(vList, form);
  });
  return found;
}

bool TCalcPodatnik::PIT8CExists(std::vector<TPIT8C*>* vList, std::string_view pVersion) {
  const std::string_view wersja = WersjaRoku(pVersion);
  bool found = false;
  PrzejdzFormularzeKlasyOsoby<TPIT8C>(this, [&](TPIT8C* form) {
    if (!wersja.empty() && form->Version() != wersja) return false;
    found = true;
    return DopiszFormularzOsoby(vList, form);
  });
  return found;
}

bool TCalcPodatnik::PIT38Exists(std::vector<TCustomFormularzKogoData*>* vList) {
  bool found = false;
  PrzejdzFormularzeNazwyOsoby(this, klasy::kPIT38, [&](TCustomFormularzKogoData* form) {
    found = true;
    return DopiszFormularzOsoby(vList, form);
  });
  return found;
}

bool TCalcPodatnik::PIT40A11AExists(std::vector<TPIT40A11A*>* vList) {
  bool found = false;
  PrzejdzFormularzeKlasyOsoby<TPIT40A11A>(this, [&](TPIT40A11A* form) {
    found = true;
    return DopiszFormularzOsoby(vList, form);
  });
  return found;
}

bool TCalcPodatnik::PITOPExists(std::vector<TCustomFormularzKogoData*>* vList) {
  bool found = false;
  PrzejdzFormularzeNazwyOsoby(this, klasy::kPITOP, [&](TCustomFormularzKogoData* form) {
    found = true;
    return DopiszFormularzOsoby(vList, form);
  });
  return found;
}

bool TCalcPodatnik::PITRGlownyExists(std::vector<TPITR*>* vList) {
  bool found = false;
  PrzejdzFormularzeKlasyOsoby<TPITR>(this, [&](TPITR* form) {
    found = true;
    return DopiszFormularzOsoby(vList, form);
  });
  return found;
}

// Finds the PIT/R forms attached to the person's PIT-11 forms, which the walk over TPITR in
// PITRGlownyExists is not used for. The answer rests on the attachment count of each PIT-11.
bool TCalcPodatnik::PITRZalacznikExists(std::vector<TPITR*>* vList) {
  bool found = false;
  PrzejdzFormularzeKlasyOsoby<TPIT11>(this, [&](TPIT11* form) {
    const int count = form->VaxoR->Count();
    if (count == 0) return false;
    found = true;
    // With no list to fill, one PIT-11 with an attachment already answers the question.
    if (vList == nullptr) return true;
    // An index that yields no form is skipped, so the list may hold fewer entries than the count,
    // even though the answer is true.
    for (int i = 0; i < count; ++i)
      if (TPITR* pitr = form->VaxoR->PITR(i)) vList->push_back(pitr);
    return false;
  });
  return found;
}

// Gathers standalone and attached PIT/R forms in one walk, so the list follows the set's order
// with attachments in the place of their PIT-11. For a PIT/R, then a PIT-11 with two attachments,
// then another PIT/R, the list gets four entries in that order.
bool TCalcPodatnik::PITRGlownyZalacznikExists(std::vector<TPITR*>* vList) {
  bool found = false;
  PrzejdzFormularze([&](TCustomFormularzKogoData* form) {
    if (form->KogoDane() != KogoDane()) return false;
    if (form->Is<TPITR>()) {
      found = true;
      return DopiszFormularzOsoby(vList, static_cast<TPITR*>(form));
    }
    // What is left is of interest only if it is a PIT-11, the one kind whose attachments are read
    // here.
    if (!form->Is<TPIT11>()) return false;
    TVaxoR* lista = static_cast<TPIT11*>(form)->VaxoR;
    const int count = lista->Count();
    if (count == 0) return false;
    found = true;
    if (vList == nullptr) return true;
    for (int i = 0; i < count; ++i)
      if (TPITR* pitr = lista->PITR(i)) vList->push_back(pitr);
    return false;
  });
  return found;
}

// ---------------------------------------------------------------------------
// Forms by their scope and kind

bool TCalcPodatnik::PIT11Istnieje() {
  // Narrower than PIT11Exists: a PIT-11 counts only if ZakresKrajowy holds for it, so the two can
  // differ for the same person.
  return PrzejdzFormularzeKlasyOsoby<TPIT11>(this,
                                             [](TPIT11* form) { return form->ZakresKrajowy(); });
}

bool TCalcPodatnik::PITRGlownyIstnieje() {
  return PrzejdzFormularzeKlasyOsoby<TPITR>(this,
                                            [](TPITR* form) { return form->ZakresKrajowy(); });
}

// All attachments are gathered first, since the scope has to be asked of each PIT/R and the query
// alone would stop at the first PIT-11 that has any.
bool TCalcPodatnik::PITRZalaczIstnieje() {
  std::vector<TPITR*> zalaczniki;
  PITRZalacznikExists(&zalaczniki);
  return std::any_of(zalaczniki.begin(), zalaczniki.end(),
                     [](TPITR* pitr) { return pitr->ZakresKrajowy(); });
}

bool TCalcPodatnik::PIT38Istnieje() { return PIT38Exists(nullptr); }

bool TCalcPodatnik::PIT40A11AIstnieje() { return PIT40A11AExists(nullptr); }

bool TCalcPodatnik::PIT40AIstnieje() {
  return PrzejdzFormularzeKlasyOsoby<TPIT40A11A>(
      this, [](TPIT40A11A* form) { return form->JestPIT40A(); });
}

bool TCalcPodatnik::PIT11AIstnieje() {
  return PrzejdzFormularzeKlasyOsoby<TPIT40A11A>(
      this, [](TPIT40A11A* form) { return form->JestPIT11A(); });
}

// ---------------------------------------------------------------------------
// Returns

bool TCalcPodatnik::PITSkalaOsoby(const TFormularz* pForm) {
  // The kind is tested by class name through inheritance, so a true answer alone does not justify
  // a cast to TPITSkala; the callers here test that type themselves.
  if (!KlasaDziedziczyPoNazwie(pForm->ClassType(), klasy::kPITSkala)) return false;
  if (pForm->GetKogoForm() == KogoDane()) return true;
  TZestawFormularzy* zestaw = Zestaw();
  // When the spouses settle together, a PIT-36/PIT-37 counts for both, whichever of them it is
  // kept under.
  return zestaw != nullptr && zestaw->RodzajRozliczenia->RozliczenieMalzonkowRazem->Value();
}

// Gives the first matching return in the set's order, or null when there is none; callers have to
// handle the null.
TPITSkala* TCalcPodatnik::PITSkala() {
  TPITSkala* found = nullptr;
  PrzejdzFormularze([&](TCustomFormularzKogoData* form) {
    if (!form->Is<TPITSkala>() || !PITSkalaOsoby(form)) return false;
    found = static_cast<TPITSkala*>(form);
    return true;
  });
  return found;
}

bool TCalcPodatnik::PIT36Istnieje() {
  // A joint PIT-36 is found from either person's node, because PITSkalaOsoby accepts it for both.
  return PrzejdzFormularze([&](TCustomFormularzKogoData* form) {
    return form->Is<TPITSkala>() && PITSkalaOsoby(form) &&
           static_cast<TPITSkala*>(form)->JestPIT36();
  });
}

bool TCalcPodatnik::PIT37Istnieje() {
  return PrzejdzFormularze([&](TCustomFormularzKogoData* form) {
    return form->Is<TPITSkala>() && PITSkalaOsoby(form) &&
           static_cast<TPITSkala*>(form)->JestPIT37();
  });
}

TPIT28* TCalcPodatnik::PIT28() {
  TPIT28* found = nullptr;
  // The visitor stops at once, so of several PIT-28 forms the first in the set's order is
  // returned, and null if there is none.
  PrzejdzFormularzeKlasyOsoby<TPIT28>(this, [&](TPIT28* form) {
    found = form;
    return true;
  });
  return found;
}

TCustomFormularzKogoData* TCalcPodatnik::PIT36L() {
  TCustomFormularzKogoData* found = nullptr;
  PrzejdzFormularzeNazwyOsoby(this, klasy::kPIT36L, [&](TCustomFormularzKogoData* form) {
    found = form;
    return true;
  });
  return found;
}

// True when each of the person's forms is of a kind in pPominiete, and so also when he has no
// forms or there is no set. The walk looks for a counterexample, hence the negation: with a
// PIT-16A and a ZAP-3, NoneFormsOr16_19_Only stops at the ZAP-3 and gives false, while
// NoneFormsOr16_19_ZAP3_Only finds nothing to stop at and gives true.
bool TCalcPodatnik::BrakFormularzyPoza(std::initializer_list<std::string_view> pPominiete) {
  TZestawFormularzy* zestaw = Zestaw();
  const bool razem = zestaw != nullptr && zestaw->_RodzajRozliczenia() == rroMalzonkowRazem;
  return !PrzejdzFormularze([&](TCustomFormularzKogoData* form) {
    // Whose-data forms outside this narrower type never spoil the answer.
    if (!form->Is<TFormularzKogoData>()) return false;
    // In a joint settlement the PIT-36/PIT-37 counts as a form of both spouses, so it makes the
    // answer false for each of them unless its kind is listed.
    const bool osoby = form->KogoDane() == KogoDane() ||
                       (razem && KlasaDziedziczyPoNazwie(form->ClassType(), klasy::kPITSkala));
    if (!osoby) return false;
    return std::none_of(pPominiete.begin(), pPominiete.end(), [&](std::string_view nazwa) {
      return KlasaDziedziczyPoNazwie(form->ClassType(), nazwa);
    });
  });
}

bool TCalcPodatnik::NoneFormsOr16_19_Only() {
  return BrakFormularzyPoza({klasy::kPIT16A, klasy::kPIT19A});
}

bool TCalcPodatnik::NoneFormsOr16_19_36L_OP_Only() {
  return BrakFormularzyPoza({klasy::kPIT16A, klasy::kPIT19A, klasy::kPIT36L, klasy::kPITOP});
}

bool TCalcPodatnik::NoneFormsOr16_19_ZAP3_Only() {
  return BrakFormularzyPoza({klasy::kPIT16A, klasy::kPIT19A, klasy::kZAP3});
}

// ---------------------------------------------------------------------------
// What the payers' forms carry

bool TCalcPodatnik::PITRZKwotami() {
  // Any amount other than zero counts, a negative one included.
  const bool glowny = PrzejdzFormularzeKlasyOsoby<TPITR>(
      this, [](TPITR* form) { return form->RazemKwPoOdliczKwWolnychKraj->Value() != 0; });
  if (glowny) return true;
  // For attached PIT/R forms the amount is read from the PIT-11 that carries them, not from the
  // attachments. A PIT-11 with the amount but no PIT/R does not count.
  return PrzejdzFormularzeKlasyOsoby<TPIT11>(this, [](TPIT11* form) {
    return form->VaxoR->Count() > 0 && form->CzynSpol->PrzychodCzynnSpolKraj->Value() != 0;
  });
}

bool TCalcPodatnik::JedenPIT40A() {
  int count = 0;
  PrzejdzFormularzeKlasyOsoby<TPIT40A11A>(this, [&](TPIT40A11A* form) {
    if (form->JestPIT40A()) ++count;
    // Stops at the second PIT-40A: with three of them the count ends at 2, which is enough to rule
    // out exactly one.
    return count > 1;
  });
  return count == 1;
}

bool TCalcPodatnik::PITOPIstnieje() { return PITOPExists(nullptr); }

// Counts the gathered list, standalone and attached forms together, so one of each already makes
// two and the answer is false.
bool TCalcPodatnik::JedenPITR() {
  std::vector<TPITR*> pitr;
  PITRGlownyZalacznikExists(&pitr);
  return pitr.size() == 1;
}

bool TCalcPodatnik::KilkaPITR() {
  std::vector<TPITR*> pitr;
  PITRGlownyZalacznikExists(&pitr);
  return pitr.size() > 1;
}

// One filled field out of the three is enough, but all must be looked for on a PIT-40A; a PIT-11A
// with the same fields filled is passed over.
bool TCalcPodatnik::PIT40AZDanymi() {
  return PrzejdzFormularzeKlasyOsoby<TPIT40A11A>(this, [](TPIT40A11A* form) {
    return form->JestPIT40A() &&
           (!form->PrzychodEmerytKraj->Empty() || !form->ZwrotSkladkaZdrowotna->Empty() ||
            !form->ZaliczkaNaPodatekZNadplZapl->Empty());
  });
}

// A PIT-40A does not count here: a person who has nothing else still gets true. The PIT-8C is
// asked for in version "8", which limits the search only in years that tell versions of input
// forms apart. Attached PIT/R forms need no question of their own, as they come with a PIT-11.
bool TCalcPodatnik::BrakFormularzyPlatnikow() {
  return !PIT11Exists(nullptr) && !PITRGlownyExists(nullptr) && !PIT11AIstnieje() &&
         !PIT8CExists(nullptr, "8");
}

bool TCalcPodatnik::KwObowiazkiSpolNiezerowa() {
  return LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj->Value() != 0;
}

}  // namespace calc
