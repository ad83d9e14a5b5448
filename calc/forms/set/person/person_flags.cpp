/*
 * Puts the person's flags to work against the set of forms. The deceased-spouse box searches the
 * set for returns and notices kept for the spouse and reports them, the same-address box stays
 * enrolled in the set's address data while it exists, and the PIT-36-only box may untick itself
 * during calculation. Each finds the set or the person through its context and leaves that part of
 * its work out when there is none. The deceased and PIT-36-only boxes also clear their result
 * mark, so that their values count as entered data.
 */
#include "calc/forms/set/person/person_flags.h"

#include <algorithm>
#include <array>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {
namespace {

// Returns a deceased spouse files none of, compared by exact class.
constexpr std::array kZeznaniaNieDlaZmarlego = {
    klasy::kPIT36L, klasy::kPIT38,  klasy::kPIT39, klasy::kPITCFC,
    klasy::kPIT16A, klasy::kPIT19A, klasy::kPIT28,
};

bool ZeznanieNieDlaZmarlego(const TCustomFormularzKogoData* pForm) {
  return std::find(kZeznaniaNieDlaZmarlego.begin(), kZeznaniaNieDlaZmarlego.end(),
                   pForm->ClassName()) != kZeznaniaNieDlaZmarlego.end();
}

}  // namespace

// ---------------------------------------------------------------------------
// The deceased person

void TMalzonekZmarl::SetValue(bool Value) {
  // The mark is cleared after the base call, so that it ends up cleared whatever the base does
  // with it.
  TPFLogiczne::SetValue(Value);
  SetIsResultField(false);
}

// Both persons are asked, because the joint return may stand under either one; the first match
// settles it. The class is tested before the cast because the query returns the more general form
// type.
bool TMalzonekZmarl::OpodatkowanieZeZmarlym(TZestawFormularzy* pZestaw) {
  for (const TKogoDane osoba : {kdPod, kdMal}) {
    TCustomFormularzKogoData* form = pZestaw->PITSkalaWKtorymPodatnikJestPodatnikiem(osoba);
    if (form != nullptr && form->Is<TPITSkala>() &&
        static_cast<TPITSkala*>(form)->OpodatkowanieZMalzonkiemZmarlym())
      return true;
  }
  return false;
}

void TMalzonekZmarl::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  auto* zestaw = GetContextClass<TZestawFormularzy>();
  // A joint return with a deceased spouse ends the whole check here, so none of the three messages
  // below can appear beside it.
  if (zestaw == nullptr || !Value() || OpodatkowanieZeZmarlym(zestaw)) return;
  const int rok = RokPodatkowy();

  const int count = zestaw->Count();
  for (int i = 0; i < count; ++i) {
    TFormularz* item = zestaw->GetItem(i);
    if (item == nullptr || !item->Is<TCustomFormularzKogoData>()) continue;
    auto* form = static_cast<TCustomFormularzKogoData*>(item);
    if (form->KogoDane() != kdMal || !ZeznanieNieDlaZmarlego(form)) continue;
    // The error goes to the set, not to the form, and the year is passed twice because the text
    // has two placeholders for it.
    zestaw->AddErr(errHigh2,
                   TUserMsg{"Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. "
                            "przed złożeniem zeznania podatkowego i utworzono odrębne zeznania "
                            "małżonka zmarłego - za osobę zmarłą nie składa się do urzędu "
                            "skarbowego jej odrębnych zeznań. Usuń formularze.",
                            {}},
                   {rok, rok});
    // One message speaks for all such returns: a spouse with a PIT-38 and a PIT-28 gives one
    // error, not two.
    break;
  }

  // Asked only when the spouses file separately, and reported on the spouse's own return.
  if (zestaw->_IsRodzajRozliczenia(rroMalzonkowOsobno)) {
    if (TCustomFormularzKogoData* pit = zestaw->PITSkalaWKtorymPodatnikJestPodatnikiem(kdMal))
      pit->AddErr(errHigh2,
                  TUserMsg{"Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. "
                           "przed złożeniem zeznania podatkowego i utworzono odrębne zeznanie "
                           "PIT-36/PIT-37 małżonka zmarłego - za osobę zmarłą nie składa się do "
                           "urzędu skarbowego jej odrębnych zeznań a jedynie można złożyć wspólny "
                           "PIT-36/PIT-37. Usuń formularze lub zmień sposób rozliczenia.",
                           {}},
                  {rok, rok});
  }

  // Unlike the step above, this does not depend on how the spouses settle.
  if (TCustomFormularzKogoData* zap3 = zestaw->FormularzOsoby(klasy::kZAP3, kdMal))
    zap3->AddErr(errHigh2,
                 TUserMsg{"Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. "
                          "przed złożeniem zeznania podatkowego i utworzono ZAP-3 małżonka "
                          "zmarłego - za osobę zmarłą nie składa się do urzędu skarbowego jej "
                          "ZAP-3. Usuń formularze.",
                          {}},
                 {rok, rok});
}

// ---------------------------------------------------------------------------
// The person's same-address box

std::string TAdrZamieszMalzonkTakiSamJakPodatn::GetContextData() { return KluczOsoby(this); }

void TAdrZamieszMalzonkTakiSamJakPodatn::AfterConstruction() {
  TPFLogiczne::AfterConstruction();
  if (auto* zestaw = GetContextClass<TZestawFormularzy>()) zestaw->DodajDaneAdresowe(this);
}

void TAdrZamieszMalzonkTakiSamJakPodatn::BeforeDestruction() {
  // Withdrawn before the base teardown, in the reverse order of construction, so that the set does
  // not go on listing a field that is gone.
  if (auto* zestaw = GetContextClass<TZestawFormularzy>()) zestaw->UsunDaneAdresowe(this);
  TPFLogiczne::BeforeDestruction();
}

// ---------------------------------------------------------------------------
// Amounts only on the PIT-36

void TKwotyTylkoNa36::DoCalculate() {
  TPFLogiczne::DoCalculate();
  if (!GlobalSettings().Calculation()) return;
  auto* osoba = GetContextClass<TCalcPodatnik>();
  // This can only switch the box off, never on. PIT36Istnieje also accepts a joint PIT-36 kept
  // under the other person.
  if (osoba != nullptr && !osoba->PIT36Istnieje() && Value()) SetValue(false);
  SetIsResultField(false);
}

}  // namespace calc
