/*
 * Runs the work that spans several returns of one set: the abolition relief, the payment orders,
 * then two checks that report forms the chosen settlement rules out. The generator is a node in
 * the set's own tree, so it reaches the set through the root and hands it by reference to each
 * step. The payment orders are filled after the relief steps have run. The two checks change no
 * field; they read the forms and add errors to the set.
 */
#include "calc/forms/set/cross_form_generator2.h"

#include <array>
#include <string>
#include <string_view>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/set/abolition_relief.h"
#include "calc/forms/set/cross_form_support.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/generator2_finders.h"
#include "calc/forms/set/payment_orders.h"

namespace calc {
namespace {

// The type is tested before the cast because a tree's root need not be a set; under another root
// the result is null and DoCalculate stops after the base step.
TZestawFormularzy* ZestawGeneratora2(TFormNode* pNode) {
  TFormNode* root = pNode->Root();
  return root != nullptr && root->Is<TZestawFormularzy>() ? static_cast<TZestawFormularzy*>(root)
                                                          : nullptr;
}

// The returns a deceased spouse does not file, with their names.
struct TFormularzZmarlego {
  std::string_view klasa;
  std::string_view nazwa;
};
// A form takes the name of the first entry its class matches or descends from, so a derived class
// has to stand before its base if both are ever listed.
constexpr std::array kFormularzeZmarlego = {
    TFormularzZmarlego{klasy::kPIT38, "PIT-38"},   TFormularzZmarlego{klasy::kPIT39, "PIT-39"},
    TFormularzZmarlego{klasy::kPIT19A, "PIT-19A"}, TFormularzZmarlego{klasy::kPIT16A, "PIT-16A"},
    TFormularzZmarlego{klasy::kPIT36L, "PIT-36L"}, TFormularzZmarlego{klasy::kPIT28, "PIT-28"},
    TFormularzZmarlego{klasy::kZAP3, "ZAP-3"},     TFormularzZmarlego{klasy::kPITCFC, "PIT-CFC"},
};

constexpr const char* kFormularzeZmarlegoMalzonka =
    "Na PIT-36 / PIT-37 wybrano sposób opodatkowania \"w sposób przewidziany dla wdów i wdowców\" "
    "i jednocześnie wypełniono formularze %s dla osoby zmarłej (pełniącej rolę \"małżonek\" na "
    "PIT-36 / PIT-37). Dla osoby zmarłej nie wypełnia się tych formularzy.";

constexpr const char* kPIT28ASamotnie =
    "Wybrano rozliczenie osoby samotnie wychowującej dziecko i jednocześnie na PIT-28/A wykazano "
    "inne przychody niż z najmu, podnajmu, dzierżawy, poddzierżawy - w takim przypadku nie można "
    "skorzystać z rozliczenia osoby samotnie wychowującej dziecko.";
constexpr const char* kPIT28ARazem =
    "Wybrano rozliczenie małżonków RAZEM i jednocześnie na PIT-28/A wykazano inne przychody niż "
    "z najmu, podnajmu, dzierżawy, poddzierżawy - w takim przypadku nie można skorzystać z "
    "rozliczenia małżonków RAZEM.";

}  // namespace

void TMiniGenerator2::AfterConstruction() {
  TFormNode::AfterConstruction();
  SetSysObject(true);
}

void TMiniGenerator2::DoCalculate() {
  TFormNode::DoCalculate();
  TZestawFormularzy* zestaw = ZestawGeneratora2(this);
  if (zestaw == nullptr) return;
  generator2::ObliczUlgeAbolicyjna(*zestaw);
  generator2::ObliczUlgeAbolicyjnaPIT36L(*zestaw);
  generator2::WypelnijPrzelewy(*zestaw);
  SprawdzFormularzeZmarlegoMalzonka(*zestaw);
  SprawdzPIT28AWobecRodzajuRozliczenia(*zestaw);
}

void TMiniGenerator2::SprawdzFormularzeZmarlegoMalzonka(TZestawFormularzy& pZestaw) {
  for (TCustomFormularzKogoData* pit : FormularzeZestawu(&pZestaw, klasy::kPITSkala)) {
    TPFEnum* sposob = SposobOpodatkowaniaPIT(pit);
    if (sposob == nullptr || sposob->Empty() ||
        !sposob->GetItems(soOpodatkowWspolnieZMalzonkiemZmarlym)->Value())
      continue;
    std::string lista;
    const int count = pZestaw.Count();
    for (int i = 0; i < count; ++i) {
      TFormularz* form = pZestaw.GetItem(i);
      // Forms of the return's own owner are skipped: on this return the other person is the
      // deceased one, and it is that person's forms that are looked for.
      if (form == nullptr || !form->Is<TCustomFormularzKogoData>() ||
          static_cast<TCustomFormularzKogoData*>(form)->KogoDane() == pit->KogoDane())
        continue;
      for (const TFormularzZmarlego& rodzaj : kFormularzeZmarlego) {
        if (!KlasaDziedziczyPoNazwie(form->ClassType(), rodzaj.klasa)) continue;
        if (!lista.empty()) lista += ", ";
        lista += rodzaj.nazwa;
        // One name per form, in the set's order rather than the table's: a PIT-28 followed by a
        // PIT-38 gives "PIT-28, PIT-38".
        break;
      }
    }
    if (!lista.empty()) pZestaw.AddErr(errMid, TUserMsg{kFormularzeZmarlegoMalzonka, {}}, {lista});
  }
}

void TMiniGenerator2::SprawdzPIT28AWobecRodzajuRozliczenia(TZestawFormularzy& pZestaw) {
  TCustomRodzajRozliczenia& rodzaj = *pZestaw.RodzajRozliczenia;
  const bool samotnie = rodzaj.RozliczenieOsobySamotnieWychowujacejDziecko->Value();
  if (!samotnie && !rodzaj.RozliczenieMalzonkowRazem->Value()) return;
  for (TCustomFormularzKogoData* pit28 : FormularzeZestawu(&pZestaw, klasy::kPIT28)) {
    for (TFormularz* pit28a : generator2::ZalacznikiZeznania(pit28, "TPIT28A")) {
      if (!PIT28AZPrzychodemInnymNizNajem(pit28a)) continue;
      pZestaw.AddErr(errHigh, TUserMsg{samotnie ? kPIT28ASamotnie : kPIT28ARazem, {}});
      // The settlement kind is one for the whole set, so the first annex that conflicts with it
      // ends the search and the message appears once.
      return;
    }
  }
}

}  // namespace calc
