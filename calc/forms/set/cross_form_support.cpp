/*
 * Finds returns, fields and annexes by class name for the rules that join several forms of a set.
 * Two recursive walks do the searching, one for annexes and one for fields; the public functions
 * wrap them and, given a TShapeLookups, keep the answer under the node, the class name and a
 * variant number. Answers that depend on annex lists or on the set's forms also read the counts
 * again when reused, which keeps the reader dependent on them. Small tests on options, values and
 * PIT-28/A revenue complete the set of tools.
 */
#include "calc/forms/set/cross_form_support.h"

#include <array>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/tree/shape_lookups.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace {

// The questions kept in a TShapeLookups: any field of a class, and the field
// of a class in a person's column (this variant plus the person).
constexpr int kDowolnePole = -1;
// Variants that add a person need a gap after them: 16 plus the person must stay under 32, or a
// column's field and a person's form kept for the same node and class would share a key.
constexpr int kPoleOsoby = 16;
constexpr int kZalacznik = 8;
constexpr int kFormularzOsoby = 32;

// The first annex of the class under pNode, listing the annex lists it
// read on the way in vCzytane.
TFormularz* PierwszyZalacznikWezla(TFormNode* pNode, std::string_view pKlasa,
                                   std::vector<TFormNode*>& vCzytane) {
  for (TFormNode* child : pNode->Childs()) {
    // A form ends the descent here whether it matches or not, so an annex of another annex is not
    // found.
    if (child->IsForm()) {
      if (JestWezlemKlasy(child, pKlasa)) return static_cast<TFormularz*>(child);
      continue;
    }
    if (child->Is<TPoleFormularza>()) continue;
    if (child->Is<TFormulDataList>()) {
      // The count is read for the dependency, not for its number. Lists after the found annex stay
      // unread: an annex added there could not come first.
      static_cast<TFormulDataList*>(child)->Count();
      vCzytane.push_back(child);
    }
    if (TFormularz* found = PierwszyZalacznikWezla(child, pKlasa, vCzytane)) return found;
  }
  return nullptr;
}

template <typename Accept>
TPoleFormularza* PierwszePoleNaFormularzu(TFormNode* pNode, std::string_view pKlasa,
                                          const Accept& pAccept) {
  for (TFormNode* child : pNode->Childs()) {
    // An annex's positions are the annex's, not the return's.
    if (child->IsForm()) continue;
    if (child->Is<TPoleFormularza>() && JestWezlemKlasy(child, pKlasa) && pAccept(child))
      return static_cast<TPoleFormularza*>(child);
    // A field that does not match is entered too, as it may have child nodes of its own; a parent
    // is tested before its children.
    if (TPoleFormularza* pole = PierwszePoleNaFormularzu(child, pKlasa, pAccept)) return pole;
  }
  return nullptr;
}

}  // namespace

std::vector<TCustomFormularzKogoData*> FormularzeZestawu(TZestawFormularzy* pZestaw,
                                                         std::string_view pKlasa,
                                                         TKogoDane pKogoDane) {
  std::vector<TCustomFormularzKogoData*> formy;
  if (pZestaw == nullptr) return formy;
  // A set holds many forms of few classes (a hundred PIT-11 forms, say) and
  // is walked on every pass: the set keeps its forms of the class named.
  pZestaw->Count();
  for (TFormularz* form : *pZestaw->ItemsOfClassName(pKlasa)) {
    if (!form->Is<TCustomFormularzKogoData>()) continue;
    auto* kogo_data = static_cast<TCustomFormularzKogoData*>(form);
    if (pKogoDane == kdUndef || kogo_data->KogoDane() == pKogoDane) formy.push_back(kogo_data);
  }
  return formy;
}

TPoleFormularza* PoleFormularza(TFormNode* pForm, std::string_view pKlasa,
                                TShapeLookups* pZnalezione) {
  if (pForm == nullptr) return nullptr;
  auto szukaj = [&] {
    return PierwszePoleNaFormularzu(pForm, pKlasa, [](TFormNode*) { return true; });
  };
  if (pZnalezione == nullptr) return szukaj();
  return static_cast<TPoleFormularza*>(pZnalezione->Find(pForm, pKlasa, kDowolnePole, szukaj));
}

TPoleFormularza* PoleFormularzaWKolumnie(TFormularz* pForm, std::string_view pKlasa, int pMiejsce,
                                         TShapeLookups* pZnalezione) {
  if (pForm == nullptr) return nullptr;
  const TKogoDane wlasciciel = KogoDanePrzodka(pForm);
  // Place 1 is the form's owner, whoever that is, so on a form owned by kdMal it reads the column
  // of kdMal; any other number takes the other person.
  const TKogoDane osoba = pMiejsce == 1 ? wlasciciel : InnaOsoba(wlasciciel);
  auto szukaj = [&] {
    return PierwszePoleNaFormularzu(
        pForm, pKlasa, [osoba](TFormNode* pPole) { return KogoDanePrzodka(pPole) == osoba; });
  };
  if (pZnalezione == nullptr) return szukaj();
  // A node's person is fixed when it is built: the column's field lasts as
  // long as any other find by shape.
  return static_cast<TPoleFormularza*>(
      pZnalezione->Find(pForm, pKlasa, kPoleOsoby + osoba, szukaj));
}

TPFEnum* GrupaFormularza(TFormNode* pForm, std::string_view pKlasa, TShapeLookups* pZnalezione) {
  TPoleFormularza* pole = PoleFormularza(pForm, pKlasa, pZnalezione);
  // The type is tested on the first field of the class; if that one is no option group, no later
  // field is tried.
  return pole != nullptr && pole->Is<TPFEnum>() ? static_cast<TPFEnum*>(pole) : nullptr;
}

TFormularz* ZalacznikFormularza(TFormNode* pForm, std::string_view pKlasa,
                                TShapeLookups* pZnalezione) {
  if (pForm == nullptr) return nullptr;
  if (pZnalezione == nullptr) return PierwszyZalacznikKlasy(pForm, pKlasa);
  return static_cast<TFormularz*>(pZnalezione->FindReading(
      pForm, pKlasa, kZalacznik,
      [&](std::vector<TFormNode*>& vCzytane) {
        return PierwszyZalacznikWezla(pForm, pKlasa, vCzytane);
      },
      [](TFormNode* pLista) { static_cast<TFormulDataList*>(pLista)->Count(); }));
}

TCustomFormularzKogoData* FormularzOsobyZestawu(TZestawFormularzy* pZestaw, std::string_view pKlasa,
                                                TKogoDane pKogoDane, TShapeLookups* pZnalezione) {
  if (pZestaw == nullptr) return nullptr;
  if (pZnalezione == nullptr) return pZestaw->FormularzOsoby(pKlasa, pKogoDane);
  // The walk reads the set's count, and a kept answer reads it again; a
  // form's person is fixed when it is made.
  return static_cast<TCustomFormularzKogoData*>(pZnalezione->FindReading(
      pZestaw, pKlasa, kFormularzOsoby + pKogoDane,
      [&](std::vector<TFormNode*>& vCzytane) {
        // The set is itself the list to read again: a form added or removed changes its count,
        // which is what lets a reader of the kept answer be recalculated.
        vCzytane.push_back(pZestaw);
        return pZestaw->FormularzOsoby(pKlasa, pKogoDane);
      },
      [](TFormNode* pLista) { static_cast<TFormulDataList*>(pLista)->Count(); }));
}

TFormularz* PierwszyZalacznikPITDZestawu(TZestawFormularzy* pZestaw, TShapeLookups* pZnalezione) {
  if (pZestaw == nullptr) return nullptr;
  if (pZnalezione == nullptr) return pZestaw->PierwszyZalacznikPITD();
  // The loop over the set runs on each call; what is kept is the annex walk of each return. A
  // return without a PIT/D leads on to the next one.
  const int count = pZestaw->Count();
  for (int i = 0; i < count; ++i) {
    TFormularz* form = pZestaw->GetItem(i);
    if (form == nullptr || !form->Is<TCustomFormularzKogoData>() ||
        !JestWezlemJednejZKlas(form, {klasy::kPITSkala, klasy::kPIT28}))
      continue;
    if (TFormularz* pitd = ZalacznikFormularza(form, klasy::kPITD, pZnalezione)) return pitd;
  }
  return nullptr;
}

bool WybranoElement(TPFEnum* pGrupa, int pIndex) {
  return pGrupa != nullptr && pIndex >= 0 && pIndex < pGrupa->EnumCount() &&
         pGrupa->GetItems(pIndex)->Value();
}

bool PoleWypelnione(TPoleFormularza* pPole) {
  return pPole != nullptr && !pPole->AsVariant().IsUnassigned();
}

void WyczyscWynik(TPoleFormularza* pPole) {
  // The mark goes along with the value, so a second call finds no mark and leaves the field alone.
  if (pPole == nullptr || !pPole->IsResultField()) return;
  pPole->SetEmpty(true);
  pPole->SetIsResultField(false);
}

namespace {

// The check sees no position outside this list, so a further kind of revenue on PIT-28/A has to be
// added here by its class name.
constexpr std::array<std::string_view, 15> kPrzychodyPIT28ANieNajem = {
    "TPIT28A_PrzychDG30",
    "TPIT28A_PrzychDG55",
    "TPIT28A_PrzychDG85",
    "TPIT28A_PrzychDG100",
    "TPIT28A_PrzychDG170",
    "TPIT28A_PrzychDG200",
    "TPIT28A_PrzychSprzedProdRosliZwierz20",
    "TPIT28A_Przych20art17",
    "TPIT28A_Przych30art17",
    "TPIT28A_Przych55art17",
    "TPIT28A_ppPrzych85art17DGPolska",
    "TPIT28A_ppPrzych85art17DGZagranica",
    "TPIT28A_Przych100art17",
    "TPIT28A_Przych170art17",
    "TPIT28A_Przych200art17",
};

}  // namespace

bool PIT28AZPrzychodemInnymNizNajem(TFormNode* pPIT28A) {
  for (std::string_view klasa : kPrzychodyPIT28ANieNajem) {
    TPoleFormularza* pole = PoleZalacznika(pPIT28A, klasa);
    // A position absent from the annex counts as not filled in, and the first filled one settles
    // the answer.
    if (pole != nullptr && pole->Wypelniono()) return true;
  }
  return false;
}

}  // namespace calc
