#include "calc/forms/pit_skala/header/identification.h"

#include "calc/engine/tables/identifier_checks.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {

bool TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::Sprawdzany() {
  if (PodatnikOnForm()) return true;
  const TPITSkala* pit = PITSkalaWezla(this);
  return pit != nullptr && pit->WypelnianiePolMalzonkaDozwolone();
}

void TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate() {
  TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate();
  if (!Sprawdzany()) return;
  NrIdent->SetDefaultSkreslenia();
  SetDefaultDataUrodzenia();
}

void TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors() {
  TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors();
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit == nullptr) return;
  if (!Sprawdzany()) return;
  NrIdent->CheckNumerIdentyfikacyjny();
  CheckNazwisko();
  CheckPierwszeImie();
  CheckDataUrodzenia();

  const bool pit36s = pit->STypeFormul();
  const bool malzonek_zmarly = !PodatnikOnForm() && pit->OpodatkowanieZMalzonkiemZmarlym();
  if (!pit36s && !malzonek_zmarly) CheckAdres();
  if (malzonek_zmarly && CheckAllErrors()) {
    TKodPocztowy* kod = AdresZamieszkania->KodPocztowy;
    if (AdresZamieszkania->Polski() && !kod->Empty() && !IsValidKodPocztowy(kod->Value()))
      kod->AddErr(errMid, TUserMsg{"Wpisano niepoprawny kod pocztowy.", {}});
  }
  TNumerIdentyfikacyjny* numer = NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
  if (CheckAllErrors() && pit36s && CheckPESEL(numer->Value()))
    numer->AddErr(errMid,
                  TUserMsg{"W przypadku przedsiębiorstwa w spadku, w zeznaniu i składanych "
                           "załącznikach, należy wpisać identyfikator podatkowy NIP zmarłego "
                           "przedsiębiorcy.",
                           {}});
}

// On joint taxation the spouse's column is asked for by the checks of its own
// fields ("Nie podano nazwiska." and the like), which know what an address
// needs: no street or flat number where there is none, no address while the
// same-address box is on or for a deceased spouse. So no required flag is
// put on those fields: it would only repeat each of those messages in the
// engine's general words, and ask for what the return must not carry.
void TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania::DoCheckErrors() {
  TParaMalzonkow::DoCheckErrors();
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit == nullptr || pit->WypelnianiePolMalzonkaDozwolone()) return;
  // The spouse's birth date is reported by the return itself, and the
  // same-address box says nothing without the spouse's address.
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* malzonek = Kolumna(2);
  TAdresZKrajem* adres = malzonek->AdresZamieszkania;
  for (TPoleFormularza* pole :
       {static_cast<TPoleFormularza*>(malzonek->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej),
        static_cast<TPoleFormularza*>(malzonek->NrIdent->SkreslenieNIP),
        static_cast<TPoleFormularza*>(malzonek->NrIdent->SkresleniePESEL),
        static_cast<TPoleFormularza*>(malzonek->Nazwisko),
        static_cast<TPoleFormularza*>(malzonek->PierwszeImie),
        static_cast<TPoleFormularza*>(adres->Kraj),
        static_cast<TPoleFormularza*>(adres->Wojewodztwo),
        static_cast<TPoleFormularza*>(adres->Powiat), static_cast<TPoleFormularza*>(adres->Gmina),
        static_cast<TPoleFormularza*>(adres->Ulica), static_cast<TPoleFormularza*>(adres->NrDomu),
        static_cast<TPoleFormularza*>(adres->NrLokalu),
        static_cast<TPoleFormularza*>(adres->Miejscowosc),
        static_cast<TPoleFormularza*>(adres->KodPocztowy),
        static_cast<TPoleFormularza*>(adres->Poczta)})
    pit->DodajBladDanychMalzonka(pole);
}

void TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania::InitializeChilds() {
  TParaMalzonkow::InitializeChilds();
  for (int miejsce = 1; miejsce <= 2; ++miejsce) {
    Kolumna(miejsce)->NrIdent->SetNIPEnabled(true);
    Kolumna(miejsce)->NrIdent->SetPESELEnabled(true);
  }
}

}  // namespace calc
