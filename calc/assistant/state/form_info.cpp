// The questions of TFormInfo about the scale returns and their PIT/O.
#include "calc/assistant/state/form_info.h"

#include <initializer_list>
#include <string_view>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/state/return_access.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// A position of that class below root holds a value.
bool PozycjaNiepusta(TFormNode* root, std::string_view class_name) {
  TFormNode* node = FormNodeOfClass(root, class_name);
  return node != nullptr && !node->Empty();
}

// An option group or a yes/no box of that class below root has a choice.
bool CosWybrano(TFormNode* root, std::string_view class_name) {
  // Both tests are needed: a field can be non-empty and still have nothing chosen. A missing node,
  // or one that is not a TPoleFormularza, counts as no choice.
  auto* pole = dynamic_cast<TPoleFormularza*>(FormNodeOfClass(root, class_name));
  return pole != nullptr && !pole->Empty() && !pole->NothingChosen();
}

// Looks first at the option fields common to the annex, then at the taxpayer's own part, and last
// at the children's identification. One hit is enough, so a named child counts even when no option
// is chosen.
bool PITOInformujeOUldzeNaDzieci(pito::TPITO* pito) {
  if (pito == nullptr) return false;
  if (CosWybrano(pito->PITO_OdliczeniaOdPodatku, "TPITO_pp1UlgaNaDzieci_pod") ||
      CosWybrano(pito->PITO_OdliczeniaOdPodatku, "TPITO_pp3UlgaNaDzieci_pod"))
    return true;
  TFormNode* podatnik =
      pito->PITO_OdliczeniaOdPodatkuMalzonkow != nullptr
          ? pito->PITO_OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdPod)
          : nullptr;
  if (CosWybrano(podatnik, "TPITO_pp2UlgaNaDzieci")) return true;
  // The bound is inclusive because the Max function gives the last index: a Max of 3 means the
  // four indexes 0 to 3. DeepNull looks below the node, so one filled detail of a child is enough.
  for (int i = 0; i <= pito::TPITO::PITO_DaneIdentyfikacyjneDziecka_Max(); ++i) {
    TFormNode* dziecko = pito->GetPITO_DaneIdentyfikacyjneDziecka(i);
    if (dziecko != nullptr && !dziecko->DeepNull()) return true;
  }
  return false;
}

}  // namespace

// The constructor of TFormInfo is protected, so the node is built through the TNodeObject wrapper,
// which also joins it to the IAsyNode facade.
TFormInfo* NewFormInfo(TSysNode* parent) {
  return NewNode<TNodeObject<TFormInfo, TAsyNodeFacade<vaxo::IAsyNode>>>(parent);
}

// Builds a fresh list on each call, in holder order; the pointers are borrowed from the set.
// Without a holder the list is empty, and the three public questions then answer false.
std::vector<THolder*> TFormInfo::ZeznaniaSkala() const {
  std::vector<THolder*> result;
  THZestaw* holder = Holder();
  if (holder == nullptr) return result;
  for (std::int32_t i = 0; i < holder->Count(); ++i)
    if (holder->GetItem(i)->Kind() == THPITSkala) result.push_back(holder->GetItem(i));
  return result;
}

bool TFormInfo::IstniejaDaneNaPITSkalaWykazywaneWKontekscieUlgiNaDzieci() const {
  for (THolder* zeznanie : ZeznaniaSkala()) {
    auto* skala = dynamic_cast<TPITSkala*>(zeznanie->Form());
    TPITSkalaPodatnik* podatnik = skala != nullptr ? skala->Podatnik(kdPod) : nullptr;
    TFormNode* czesc = podatnik != nullptr ? podatnik->DodatkowyZwrot() : nullptr;
    // The names are compared with ClassName() as text, so renaming a form class without changing
    // this list would silently stop its position from counting. A null czesc needs no check,
    // because FormNodeOfClass answers nullptr for a null root.
    for (std::string_view name :
         {"TPIT36PIT37_SkladNaUbezpSpoleczIZdrow", "TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow",
          "TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37", "TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36L",
          "TPIT36PIT37_ppSkladNaUbezpSpoleczPIT28", "TPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37",
          "TPIT36PIT37_ppSkladNaUbezpZdrowPIT36L", "TPIT36PIT37_ppSkladNaUbezpZdrowPIT28",
          "TPIT36PIT37_ppSkladNaUbezpZdrowPIT16A", "TPIT36PIT37_ppSkladNaUbezpZdrowPIT19A",
          "TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod",
          "TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci"})
      if (PozycjaNiepusta(czesc, name)) return true;
  }
  return false;
}

// The false argument makes this a pure lookup; passing true would ask for a PIT/O to be created
// while merely answering a question.
bool TFormInfo::IstniejeConajmniejJedenPITO() const {
  for (THolder* zeznanie : ZeznaniaSkala())
    if (zeznanie->FHolder(THPITO, kdUndef, false, 0, vaxo::rp_Default) != nullptr) return true;
  return false;
}

// Walks all the direct annexes of each return instead of taking the first PIT/O, so one that says
// nothing about children does not hide a later one that does.
bool TFormInfo::IstniejeInformacjaDotyczacaUlgiNaDzieciNaPITOPodlaczonymDoPITSkala() const {
  for (THolder* zeznanie : ZeznaniaSkala())
    for (std::int32_t i = 0; i < zeznanie->Count(); ++i) {
      THolder* annex = zeznanie->GetItem(i);
      if (annex->Kind() == THPITO &&
          PITOInformujeOUldzeNaDzieci(dynamic_cast<pito::TPITO*>(annex->Form())))
        return true;
    }
  return false;
}

}  // namespace calc::assistant
