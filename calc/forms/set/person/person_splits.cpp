/*
 * Provides the common ground of the splits that divide a person's input-form amounts among his
 * returns. A split node first clears the entries it made before, then adds its current shares to
 * the adding machines of the returns, and finally checks the shares against the total. The share
 * fields find their split and person through the context classes above them and take their
 * result-field state from the split's automatic option. Shares of the PIT/O deductions also depend
 * on the first PIT/O of the return.
 */
#include "calc/forms/set/person/person_splits.h"

#include <vector>

#include "calc/engine/set/application_type.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/set/person/person_split_support.h"

namespace calc {

// The fields are found through the node's value clients, so only fields linked there are cleaned.
// They are gathered first and cleared afterwards, which keeps the walk over the slots independent
// of any change to the links made by the clearing.
void podzial::UsunWpisyWezla(TFormNode* pWezel) {
  std::vector<TPoleFormularza*> pola;
  const TCalcLinks& klienci = pWezel->ValueClients();
  for (std::size_t i = 0; i < klienci.SlotCount(); ++i) {
    TFormNode* node = klienci.Slot(i);
    if (node != nullptr && node->Is<TPoleFormularza>())
      pola.push_back(static_cast<TPoleFormularza*>(node));
  }
  for (TPoleFormularza* pole : pola)
    if (pole->Sumator() != nullptr) pole->Sumator()->ClearCalculated(pWezel, pWezel->ID());
}

// ---------------------------------------------------------------------------
// The shares

TCalcPodatnik* TUdzialPodzialuPITWejsc::Osoba() const { return GetContextClass<TCalcPodatnik>(); }

void TUdzialPodzialuPITWejsc::DoCalculate() {
  TPFKwotowe::DoCalculate();
  TCalcPodatnik* osoba = Osoba();
  if (osoba == nullptr) return;
  if (!osoba->PIT11Istnieje() && !osoba->PIT40A11AIstnieje() && !PodzialAutomatyczny()->Value()) {
    SetEmpty(true);
    SetIsResultField(false);
  }
}

// Runs after the value is settled and ties the field's state to the option: a result field when
// the split is automatic, open to the user otherwise.
void TUdzialPodzialuPITWejsc::AfterCalculate() {
  TPFKwotowe::AfterCalculate();
  SetIsResultField(PodzialAutomatyczny()->Value());
}

TPFLogiczne* TUdzialOdliczenPITWejsc::PodzialAutomatyczny() const {
  auto* podzial = GetContextClass<TPodzialOdliczOdDochPrzychRazemPITWejsc>();
  return podzial->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto;
}

// Only the first item of the list is looked at, and it must be a PIT/O numbered 1; a missing or
// empty list gives false.
bool TUdzialOdliczenPITWejsc::ZeznanieMaPITONr1() const {
  TVaxoO* lista = ListaPITO();
  if (lista == nullptr || lista->Count() == 0) return false;
  TFormularz* pierwszy = lista->GetItem(0);
  if (pierwszy == nullptr || !pierwszy->Is<pito::TPITO>()) return false;
  return static_cast<pito::TPITO*>(pierwszy)->NrZalacznikaPITO() == 1;
}

void TUdzialOdliczenPITWejsc::DoCalculate() {
  TUdzialPodzialuPITWejsc::DoCalculate();
  if (ApplicationType() == atPIT && !PodzialAutomatyczny()->Value() && !ZeznanieMaPITONr1()) {
    SetEmpty(true);
    SetIsResultField(false);
  }
}

// The base call comes first because it sets the result-field state that is read here. In the atPIT
// application a manual share is thus enabled only when the return has its PIT/O number 1.
void TUdzialOdliczenPITWejsc::AfterCalculate() {
  TUdzialPodzialuPITWejsc::AfterCalculate();
  if (ApplicationType() == atPIT) SetEnabled(IsResultField() || ZeznanieMaPITONr1());
}

TVaxoO* TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37::ListaPITO() const {
  TCalcPodatnik* osoba = Osoba();
  TPITSkala* pit = osoba != nullptr ? osoba->PITSkala() : nullptr;
  return pit != nullptr ? pit->VaxoO : nullptr;
}

TVaxoO* TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28::ListaPITO() const {
  TCalcPodatnik* osoba = Osoba();
  TPIT28* pit = osoba != nullptr ? osoba->PIT28() : nullptr;
  return pit != nullptr ? pit->PIT28_VaxoO : nullptr;
}

TPFLogiczne* TUdzialSkladekZUSPITWejsc::PodzialAutomatyczny() const {
  return GetContextClass<TPodzialSkladekZUSRazemPITWejsc>()->PodzialKwSkladekZUSPITWejscObliczAuto;
}

TPFLogiczne* TUdzialSkladekZdrowotnychPITWejsc::PodzialAutomatyczny() const {
  return GetContextClass<TPodzialSkladekZdrowotnychRazemPITWejsc>()
      ->PodzialKwSkladekZdrowotnychPITWejscObliczAuto;
}

// ---------------------------------------------------------------------------
// What the splits share

TCalcPodatnik* TPodzialKwotyPITWejsc::Osoba() const { return GetContextClass<TCalcPodatnik>(); }

void TPodzialKwotyPITWejsc::UsunWlasneWpisy() { podzial::UsunWpisyWezla(this); }

// One typed share is enough, even if the others are empty or calculated.
bool TPodzialKwotyPITWejsc::UdzialWpisany(std::initializer_list<TPFKwotowe*> pUdzialy) {
  for (TPFKwotowe* udzial : pUdzialy)
    if (udzial->LastUpdateBy() == lubExternal) return true;
  return false;
}

// An empty share adds no entry, while a share of 0 does add one.
void TPodzialKwotyPITWejsc::DodajUdzial(TPFKwotowe* pUdzial, TPoleFormularza* pPozycja,
                                        const std::string& pOpis) {
  if (pPozycja == nullptr || pUdzial->Empty()) return;
  pPozycja->SumatorAdd(Variant::FromCurrency(pUdzial->Value()), pOpis, true);
}

// A share of 0 counts as given. Shares of 300 and 250 against a total of 500 make 550 and raise
// the high error; a sum below the total raises none.
void TPodzialKwotyPITWejsc::SprawdzPodzial(TPFKwotowe* pRazem,
                                           std::initializer_list<TPFKwotowe*> pUdzialy,
                                           TPFLogiczne* pAuto, const char* const (&pTeksty)[3]) {
  TPFKwotowe* wypelniony = nullptr;
  Currency suma = 0;
  for (TPFKwotowe* udzial : pUdzialy) {
    if (udzial->Empty()) continue;
    if (wypelniony == nullptr) wypelniony = udzial;
    suma = AmountAdd(suma, udzial->Value());
  }
  // The message goes to the first share given, else to the last one.
  TPFKwotowe* miejsce = wypelniony != nullptr ? wypelniony : *(pUdzialy.end() - 1);
  if (pRazem->Empty()) {
    if (wypelniony != nullptr) miejsce->AddErr(errHigh, TUserMsg{pTeksty[0], {}});
    return;
  }
  if (wypelniony == nullptr) {
    // A missing split is only a low error, raised during a full check and when the user has to
    // divide the total himself.
    if (CheckAllErrors() && !pAuto->Value()) pRazem->AddErr(errLow, TUserMsg{pTeksty[1], {}});
    return;
  }
  if (suma > pRazem->Value()) miejsce->AddErr(errHigh, TUserMsg{pTeksty[2], {}});
}

}  // namespace calc
