// The head of the return: the tax office it is addressed to, the check of
// the two title strike-outs and the declarations of an enterprise in
// inheritance that adds back an art. 44 ust. 7a exemption.
#include "calc/forms/pit_skala/header/header_declarations.h"

#include "calc/engine/set/form_set_queries.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {

TZapytaniaOsoby* TPITSkalaUrzadSkarbowy::OsobaUrzeduWspolnego() const {
  TFormSetQueries* zestaw = FormSetOf(this);
  if (zestaw == nullptr || zestaw->_RodzajRozliczenia() != rroMalzonkowRazem) return nullptr;
  auto wskazany = [](TZapytaniaOsoby* pOsoba) {
    return pOsoba != nullptr && pOsoba->UrzadNaWspolnymRozliczeniu()->Value();
  };
  TZapytaniaOsoby* malzonek = OsobaZestawu(this, kdMal);
  if (wskazany(malzonek)) return malzonek;
  TZapytaniaOsoby* podatnik = OsobaZestawu(this, kdPod);
  return wskazany(podatnik) ? podatnik : nullptr;
}

// The shared rule of the office (synchronisation off on every joint return)
// is replaced, not run before this one: both together would switch the
// synchronisation on and off on every pass.
void TPITSkalaUrzadSkarbowy::DoCalculate() {
  TPFTekst240::DoCalculate();
  TZapytaniaOsoby* osoba = OsobaUrzeduWspolnego();
  if (osoba == nullptr) {
    SetSynchronization(true);
    return;
  }
  SetSynchronization(false);
  TPFTekst* urzad_osoby = osoba->UrzadSkarbowyOsoby();
  if (ShortLock()) {
    urzad_osoby->SetValue(Value());
    urzad_osoby->SetIsResultField(false);
  } else if (urzad_osoby->Empty()) {
    SetEmpty(true);
  } else {
    TPFTekst240::SetValue(urzad_osoby->Value());
  }
  SetIsResultField(false);
}

void TPITSkalaUrzadSkarbowy::SetValue(const std::string& Value) {
  // Tied to a person's office, the return's office is not the return's
  // own person's: it reaches that person through the calculation.
  if (OsobaUrzeduWspolnego() != nullptr)
    TPFTekst240::SetValue(Value);
  else
    TUrzadSkarbowy::SetValue(Value);
}

void TPITSkala_SkresleniePIT36::DoCheckErrors() {
  TSkreslenieNS::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  // A PIT-37 has neither title to strike out.
  if (pit.JestPIT37() || pit.PITSkala_SkresleniePIT36S == nullptr) return;
  const bool skreslony36 = Value();
  const bool skreslony36s = pit.PITSkala_SkresleniePIT36S->Value();
  if (skreslony36 && skreslony36s)
    AddErr(errHigh, TUserMsg{"Skreślono jednocześnie \"PIT-36\" i \"PIT-36S\".", {}});
  else if (!skreslony36 && !skreslony36s)
    AddErr(errHigh, TUserMsg{"Nie skreślono żadnego z \"PIT-36\" i \"PIT-36S\".", {}});
}

void TPIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  TPIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds* rok = pit.PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds;
  if (pit.JestPIT37() || rok == nullptr) return;
  if (rok->Wypelniono() && !Value())
    AddErr(
        errLow,
        TUserMsg{"Nie zaznaczono kwadratu w poz. %s albo niepotrzebnie podano rok w poz. %s.", {}},
        {NumerPola(), rok->NumerPola()});
}

void TPIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  TPIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku* doliczenie =
      pit.PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku;
  if (pit.JestPIT37() || doliczenie == nullptr || !doliczenie->Value()) return;
  if (!Wypelniono()) {
    AddErr(errLow,
           TUserMsg{"Nie wypełniono poz. %s albo w poz. %s niepotrzebnie zaznaczono kwadrat.", {}},
           {NumerPola(), doliczenie->NumerPola()});
    return;
  }
  // The add-back runs for the five years right after the year of the
  // exemption.
  const std::int32_t rok = Value();
  if (CheckAllErrors() && (rok > RokPodatkowy() - 1 || rok < RokPodatkowy() - 5))
    AddErr(errLow, TUserMsg{"Zwolnienie na podstawie art. 44 ust. 7a ustawy, można doliczać przez "
                            "5 lat następujących bezpośrednio po roku, w którym korzystano ze "
                            "zwolnienia.",
                            {}});
}

}  // namespace calc
