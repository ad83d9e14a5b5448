#include "calc/forms/common/person_context.h"

#include "calc/engine/fields/form_field.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/set/custom_form_set.h"
#include "calc/engine/set/settlement_kind.h"

namespace calc {

std::string KluczOsoby(const TFormNode* pNode) {
  if (pNode == nullptr) return {};
  const vaxo::IPtr<IKogoDane> kogo = pNode->GetContextInterface<IKogoDane>();
  if (!kogo) return {};
  switch (kogo->GetKogoDane()) {
    case kdPod:
      return std::string(kKluczOsobyPodatnika);
    case kdMal:
      return std::string(kKluczOsobyMalzonka);
    default:
      return {};
  }
}

TFormularz* FormularzWezla(const TFormNode* pNode) {
  if (pNode == nullptr) return nullptr;
  TFormNode* form = pNode->GetContextForm();
  return form != nullptr && form->Is<TFormularz>() ? static_cast<TFormularz*>(form) : nullptr;
}

bool JestWezlemKlasy(const TFormNode* pNode, std::string_view pNazwaKlasy) {
  return pNode != nullptr && KlasaDziedziczyPoNazwie(pNode->ClassType(), pNazwaKlasy);
}

bool JestWezlemJednejZKlas(const TFormNode* pNode, std::span<const std::string_view> pNazwyKlas) {
  for (const std::string_view nazwa : pNazwyKlas)
    if (JestWezlemKlasy(pNode, nazwa)) return true;
  return false;
}

bool LezyWSekcji(const TFormNode* pNode, std::string_view pNazwaKlasy) {
  for (const TFormNode* n = pNode != nullptr ? pNode->Parent() : nullptr; n != nullptr;
       n = n->Parent())
    if (JestWezlemKlasy(n, pNazwaKlasy)) return true;
  return false;
}

TFormularz* PierwszyZalacznikKlasy(TFormNode* pForm, std::string_view pNazwaKlasy) {
  if (pForm == nullptr) return nullptr;
  for (TFormNode* child : pForm->Childs()) {
    if (child->IsForm()) {
      if (JestWezlemKlasy(child, pNazwaKlasy)) return static_cast<TFormularz*>(child);
      continue;
    }
    if (child->Is<TPoleFormularza>()) continue;
    if (child->Is<TFormulDataList>()) static_cast<TFormulDataList*>(child)->Count();
    if (TFormularz* found = PierwszyZalacznikKlasy(child, pNazwaKlasy)) return found;
  }
  return nullptr;
}

TFormulKogoData* SekcjaOsoby(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TFormulKogoData>() : nullptr;
}

bool PodatnikOnFormSekcji(const TFormNode* pNode) {
  const TFormulKogoData* sekcja = SekcjaOsoby(pNode);
  return sekcja != nullptr && sekcja->PodatnikOnForm();
}

std::string SlowoOsobyWezla(const TFormNode* pNode, std::uint8_t pDeklinacja) {
  const bool podatnik = pNode != nullptr && pNode->Is<TFormulKogoData>()
                            ? static_cast<const TFormulKogoData*>(pNode)->PodatnikOnForm()
                            : PodatnikOnFormSekcji(pNode);
  return SlowoOsoby(podatnik, static_cast<TDeklinacja>(pDeklinacja));
}

namespace {

// The manner of taxation of a PIT-36/PIT-37 when one is chosen; nullptr on
// another form or with none chosen. Finding the group walks the form's
// positions, so a question asking about two of its items finds it once.
TPFEnum* WybranySposobOpodatkowaniaPIT(const TFormNode* pForm) {
  if (!JestWezlemKlasy(pForm, klasy::kPITSkala) || !pForm->Is<TFormularz>()) return nullptr;
  TPFEnum* sposob = SposobOpodatkowaniaPIT(static_cast<const TFormularz*>(pForm));
  return sposob != nullptr && !sposob->Empty() ? sposob : nullptr;
}

}  // namespace

bool OpodatkowanieWspolneZZyjacymMalzonkiem(const TFormNode* pForm) {
  TPFEnum* sposob = WybranySposobOpodatkowaniaPIT(pForm);
  return sposob != nullptr && sposob->GetItems(soOpodatkowWspolnieZMalzonkiemZyjacym)->Value();
}

bool OpodatkowanieWspolneMalzonkow(const TFormNode* pForm) {
  return SposobWspolnyZMalzonkiem(WybranySposobOpodatkowaniaPIT(pForm));
}

bool SposobWspolnyZMalzonkiem(TPFEnum* pSposob) {
  return pSposob != nullptr && !pSposob->Empty() &&
         (pSposob->GetItems(soOpodatkowWspolnieZMalzonkiemZyjacym)->Value() ||
          pSposob->GetItems(soOpodatkowWspolnieZMalzonkiemZmarlym)->Value());
}

bool WybranoRozliczenieMalzonkowRazem(const TFormNode* pNode) {
  TFormNode* set =
      pNode != nullptr ? pNode->GetContextKind(TNodeKind::nkZestawFormularzy) : nullptr;
  auto* zestaw = dynamic_cast<TCustomZestawFormularzy*>(set);
  return zestaw != nullptr && zestaw->RodzajRozliczenia != nullptr &&
         static_cast<TCustomRodzajRozliczenia*>(zestaw->RodzajRozliczenia)
             ->RozliczenieMalzonkowRazem->Value();
}

}  // namespace calc
