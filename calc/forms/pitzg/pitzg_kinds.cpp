/*
 * Finds the annex and the return a node lies on, and calculates and checks the amounts that the
 * sections are built from. The calculations add the fields listed in member vectors, while the
 * checks set income against the tax paid abroad. Sections fill those vectors and pointers after
 * creating the nodes, and a check whose Podatek is null or whose Zrodla is empty stays silent.
 */
#include "calc/forms/pitzg/pitzg_kinds.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit38/pit38.h"
#include "calc/forms/pit39/pit39.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc {
namespace {

// The sum starts unassigned, so an empty list gives an empty result and not 0.
Variant SumaPol(const std::vector<TPoleFormularza*>& pPola) {
  Variant suma;
  for (TPoleFormularza* pole : pPola) suma = VarAdd(suma, pole->AsVariant());
  return suma;
}

// An empty list also counts as all empty.
bool WszystkiePuste(const std::vector<TPoleFormularza*>& pPola) {
  for (TPoleFormularza* pole : pPola)
    if (PITZGWypelniona(pole)) return false;
  return true;
}

}  // namespace

TPITZG* PITZGWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPITZG>() : nullptr;
}

// The contexts are tried in a fixed order and the first match decides. The node must not be null,
// since the later tests call it directly.
TZeznaniePITZG ZeznaniePITZG(const TFormNode* pNode) {
  if (PITSkalaWezla(pNode) != nullptr) return TZeznaniePITZG::PITSkala;
  if (PIT36LWezla(pNode) != nullptr) return TZeznaniePITZG::PIT36L;
  if (pNode->GetContextClass<TPIT38>() != nullptr) return TZeznaniePITZG::PIT38;
  if (pNode->GetContextClass<TPIT39>() != nullptr) return TZeznaniePITZG::PIT39;
  return TZeznaniePITZG::Brak;
}

bool PITZGNaPIT36(const TFormNode* pNode) { return PITSkalaJestPIT36(pNode); }

bool PITZGWypelniona(TPoleFormularza* pPole) {
  return pPole != nullptr && !pPole->AsVariant().IsUnassigned();
}

std::string PanstwoDoPorownania(const std::string& pPanstwo) {
  std::string wynik = pPanstwo;
  // Letters outside A-Z keep their case: "ŁOTWA" and "Łotwa" compare equal, but "łotwa" differs
  // from both. Both sides of a comparison have to pass through here.
  for (char& c : wynik)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return wynik;
}

void TPITZG_DochodZPary::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  const Variant przychod = SumaPol(Przychody);
  const Variant koszty = SumaPol(Koszty);
  if (przychod.IsUnassigned() && koszty.IsUnassigned()) {
    SetEmpty(true);
    return;
  }
  const Currency dochod = AmountSub(VarToAmount(przychod), VarToAmount(koszty));
  // Revenue 80 with costs 100 is stored as 0, and that 0 counts as filled for the checks that look
  // at the income.
  SetValue(dochod < 0 ? 0 : dochod);
}

void TPITZG_Suma::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SetAsVariant(SumaPol(Skladniki));
}

void TPITZG_PrzychodB::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (Podatek == nullptr || !CheckAllErrors() || !PITZGNaPIT36(this)) return;
  if (WszystkiePuste(Dochod) && PITZGWypelniona(Podatek))
    AddErr(errLow, TUserMsg{"Nie podano dochodu, o którym mowa w art. 27 ust. 9 i 9a ustawy, a "
                            "podano kwotę podatku zapłaconego za granicą.",
                            {}});
}

void TPITZG_PodatekB::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (Zrodla.empty() || !CheckAllErrors() || !PITZGNaPIT36(this)) return;
  if (!PITZGWypelniona(this) && !WszystkiePuste(Zrodla))
    AddErr(errLow, TUserMsg{"Nie podano kwoty podatku zapłaconego za granicą. Jeśli nie "
                            "zapłacono podatku za granicą, wpisz 0,00.",
                            {}});
}

}  // namespace calc
