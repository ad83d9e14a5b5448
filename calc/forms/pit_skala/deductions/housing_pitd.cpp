// The housing amounts the set's generator brings from PIT/D, and the
// positions of the spouse who attached the PIT/D to another return.
#include "calc/forms/pit_skala/deductions/housing_pitd.h"

#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/deductions/tax_deductions.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

// The PIT/D lists of a form hold an annex, at any depth below the form (not
// below its annexes).
bool FormularzMaPITD(TFormNode* pNode) {
  for (TFormNode* child : pNode->Childs()) {
    if (child->IsForm()) {
      if (JestWezlemKlasy(child, klasy::kPITD)) return true;
      continue;
    }
    if (child->Is<TPoleFormularza>()) continue;
    if (child->Is<TFormulDataList>()) static_cast<TFormulDataList*>(child)->Count();
    if (FormularzMaPITD(child)) return true;
  }
  return false;
}

// The set holding the node; nullptr outside one.
TFormulDataList* ZestawWezlaPITD(const TFormNode* pNode) {
  for (TFormNode* node = pNode->Parent(); node != nullptr; node = node->Parent())
    if (node->NodeKind() == TNodeKind::nkZestawFormularzy)
      return static_cast<TFormulDataList*>(node);
  return nullptr;
}

// A form of the class named, of the person, in the set, carrying a PIT/D.
bool FormularzOsobyZPITD(const TFormNode* pNode, std::string_view pKlasa, TKogoDane pOsoba) {
  TFormulDataList* zestaw = ZestawWezlaPITD(pNode);
  if (zestaw == nullptr) return false;
  const int ile = zestaw->Count();
  for (int i = 0; i < ile; ++i) {
    TFormularz* form = zestaw->GetItem(i);
    if (form != nullptr && JestWezlemKlasy(form, pKlasa) && form->GetKogoForm() == pOsoba &&
        FormularzMaPITD(form))
      return true;
  }
  return false;
}

// Nobody says the PIT/D went with another return.
bool NiktNieDolaczaPITD(TPITSkala& pPIT) {
  TPIT36PIT37_ZalacznikPITDDolacza* kto = pPIT.PIT36PIT37_ZalacznikPITDDolacza;
  return kto == nullptr || kto->Empty() || (!kto->Podatnik->Value() && !kto->Malzonek->Value());
}

bool MalzonekDolaczaPITD(TPITSkala& pPIT) {
  TPIT36PIT37_ZalacznikPITDDolacza* kto = pPIT.PIT36PIT37_ZalacznikPITDDolacza;
  return kto != nullptr && !kto->Empty() && kto->Malzonek->Value();
}

std::string PozycjaKtoDolaczaPITD(TPITSkala& pPIT) {
  return pPIT.PIT36PIT37_ZalacznikPITDDolacza != nullptr
             ? pPIT.PIT36PIT37_ZalacznikPITDDolacza->NumerPola()
             : std::string();
}

// A value the calculation once wrote goes; a typed or loaded one stays.
void PorzucWartoscObliczona(TPoleFormularza* pPole) {
  if (!FazaObliczen(pPole) || pPole->LastUpdateBy() != lubCalculations) return;
  pPole->SetEmpty(true);
  pPole->SetIsResultField(false);
}

// Under the full check: the spouse's data asked for and missing, or given
// and not asked for.
void SprawdzDanaMalzonkaPITD(TPoleFormularza* pPole, bool pWypelniona, const char* pBrak,
                             const char* pNiepotrzebna) {
  if (!pPole->CheckAllErrors()) return;
  const bool malzonek = MalzonekDolaczaPITD(ZeznanieWezla(pPole));
  if (malzonek && !pWypelniona) pPole->AddErr(errLow, TUserMsg{pBrak, {}});
  if (!malzonek && pWypelniona) pPole->AddErr(errLow, TUserMsg{pNiepotrzebna, {}});
}

}  // namespace

bool DaneZPITDZeznania(const TFormNode* pNode) {
  TPITSkala& pit = ZeznanieWezla(pNode);
  if (!ZalacznikiListy(pit.VaxoD).empty()) return true;
  TPIT36PIT37_ZalacznikPITDDolacza* kto = pit.PIT36PIT37_ZalacznikPITDDolacza;
  if (kto == nullptr || kto->Empty()) return false;
  TPIT36PIT37_KodFormularzaDlaPITD* kod = pit.PIT36PIT37_KodFormularzaDlaPITD;
  const bool wybranyKod = kod != nullptr && !kod->Empty();
  const TKogoDane wlasciciel = pit.GetKogoForm();
  if (kto->Podatnik->Value())
    return wybranyKod && kod->PIT28->Value() &&
           FormularzOsobyZPITD(&pit, klasy::kPIT28, wlasciciel);
  if (!kto->Malzonek->Value() || !wybranyKod) return false;
  const TKogoDane drugi = wlasciciel == kdPod ? kdMal : kdPod;
  if (kod->PIT28->Value()) return FormularzOsobyZPITD(&pit, klasy::kPIT28, drugi);
  return FormularzOsobyZPITD(&pit, klasy::kPITSkala, drugi);
}

TOwned<TError> TPITSkala_GeneratorCalcs::ValueNotEqualMessage() {
  if (Empty()) return nullptr;
  if (DaneZPITDZeznania(this))
    AddErr(errHigh,
           TUserMsg{"Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/D. Proszę "
                    "wypełnić odpowiednie pozycje w załączniku PIT/D.",
                    {}},
           {NumerPola()});
  return nullptr;
}

void TPITSkala_GeneratorCalcs::SprawdzKwoteBezPITD(const char* pKwotaCzego) {
  if (LastUpdateBy() != lubExternal || !Wypelniono()) return;
  TPITSkala& pit = ZeznanieWezla(this);
  if (!ZalacznikiListy(pit.VaxoD).empty() || !NiktNieDolaczaPITD(pit)) return;
  AddErr(
      errMid,
      TUserMsg{"Kwotę %s wpisuje się na załączniku PIT/D. Proszę dołączyć i wypełnić PIT/D o ile "
               "nie zrobił tego podatnik lub małżonek w osobnym zeznaniu. W takim przypadku "
               "należy zaznaczyć kwadrat w poz. %s.",
               {}},
      {std::string(pKwotaCzego), PozycjaKtoDolaczaPITD(pit)});
}

void TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu::DoCheckErrors() {
  TPITSkala_GeneratorCalcs::DoCheckErrors();
  SprawdzKwoteBezPITD("odliczeń mieszkaniowych od dochodu");
}

void TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku::DoCheckErrors() {
  TPITSkala_GeneratorCalcs::DoCheckErrors();
  SprawdzKwoteBezPITD("odliczeń mieszkaniowych od podatku");
}

// ---------------------------------------------------------------------------
// The spouse who attached the PIT/D

void TPIT36PIT37_NumerIDMalzonka::DoCalculate() {
  TPFTekst::DoCalculate();
  PorzucWartoscObliczona(this);
}

void TPIT36PIT37_NumerIDMalzonka::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  if (!Empty() && !CheckPESEL(Value()) && !CheckNIP(Value()))
    AddErr(errLow,
           TUserMsg{"Identyfikator podatkowy wpisany w poz. %s nie został rozpoznany jako NIP lub "
                    "numer PESEL.",
                    {}},
           {NumerPola()});
  SprawdzDanaMalzonkaPITD(this, Wypelniono(), "Nie podano identyfikatora podatkowego małżonka.",
                          "Niepotrzebnie podano identyfikator podatkowy małżonka.");
}

void TPIT36PIT37_ppImieNazwiskoMalzonka::DoCalculate() {
  TPFTekst::DoCalculate();
  PorzucWartoscObliczona(this);
}

void TPIT36PIT37_ppImieNazwiskoMalzonka::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  SprawdzDanaMalzonkaPITD(this, Wypelniono(), "Nie podano nazwiska i imienia małżonka.",
                          "Niepotrzebnie podano nazwisko i imię małżonka.");
}

void TPIT36PIT37_ppUSMalzonka::DoCalculate() {
  TPFTekst::DoCalculate();
  PorzucWartoscObliczona(this);
}

void TPIT36PIT37_ppUSMalzonka::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  SprawdzDanaMalzonkaPITD(this, Wypelniono(),
                          "Nie podano urzędu, do którego został złożony załącznik PIT/D.",
                          "Niepotrzebnie podano urząd, do którego został złożony załącznik PIT/D.");
}

}  // namespace calc
