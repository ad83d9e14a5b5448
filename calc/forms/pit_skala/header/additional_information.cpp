// The checks of a person's additional information on PIT-36: the boxes of
// the foreign pension as the only revenue, of the transfer-pricing
// documentation and of the art. 44 ust. 7a exemption, and the foreign
// pension amounts that the first box calls for.
#include "calc/forms/pit_skala/header/additional_information.h"

#include <array>
#include <initializer_list>
#include <string>

#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pit_skala/income/business_rental.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/employment.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/income/pensions_other_sources.h"
#include "calc/forms/pit_skala/income/personal_activity.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/income/property_rights.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

TDodatkoweInformacjePodatnika* InformacjeDodatkoweBoxu(const TFormNode* pBox) {
  return static_cast<TDodatkoweInformacjePodatnika*>(pBox->Parent());
}

// What every box checks first: a box of the spouse's closed column is the
// spouse's data entered without joint taxation.
void SprawdzBoxInformacjiDodatkowych(TPFLogiczne* pBox) {
  if (!KolumnaOtwarta(InformacjeDodatkoweBoxu(pBox))) SprawdzPoleMalzonka(pBox);
}

// The four rows of the person's foreign pensions.
struct TEmeryturyZagraniczne {
  explicit TEmeryturyZagraniczne(const TFormNode* pNode) {
    TPIT36PIT37_PrzychInneZrodla* przychod =
        KolumnaOsobyWezla(pNode, &TPITSkala::DochodyInneZrodla)->PIT36PIT37_PrzychInneZrodla;
    E = {przychod->PIT36_ppE1PrzychInneZrodla, przychod->PIT36_ppE2PrzychInneZrodla,
         przychod->PIT36_ppE3PrzychInneZrodla, przychod->PIT36_ppE4PrzychInneZrodla};
  }
  bool Puste() const {
    for (TPoleFormularza* wiersz : E)
      if (PoleMaWartosc(wiersz)) return false;
    return true;
  }
  std::array<TPoleFormularza*, 4> E{};
};

// The person has revenue other than the foreign pensions.
bool InnePrzychodyOsoby(const TFormNode* pNode) {
  TPITSkala& pit = ZeznanieWezla(pNode);
  const TKogoDane osoba = OsobaWezla(pNode);
  TDochodyStosunekPracy* praca = pit.DochodyStosunekPracy->DochodyOsoby(osoba);
  TPIT36PIT37_Prawa* prawa = pit.DochodyPrawa->DochodyOsoby(osoba);
  TPIT36PIT37_InneZrodla* inne = pit.DochodyInneZrodla->DochodyOsoby(osoba);
  const std::initializer_list<TPoleFormularza*> przychody = {
      praca->PIT36PIT37_PrzychSP,
      praca->PIT36PIT37_PrzychSP50ProcKoszty,
      pit.DochodyEmerytura->DochodyOsoby(osoba)->PIT36PIT37_PrzychEmer,
      pit.DochodyDG->DochodyOsoby(osoba)->PIT36_PrzychDG,
      pit.DochodyDSPR->DochodyOsoby(osoba)->PIT36_PrzychDSPR,
      pit.DochodyDzialOsob->DochodyOsoby(osoba)->PIT36PIT37_PrzychDzialOsob,
      pit.DochodyNajem->DochodyOsoby(osoba)->PIT36_PrzychNajem,
      prawa->PIT36PIT37_PrzychPrawa,
      prawa->PIT36PIT37_PrzychPrawa50ProcKoszty,
      pit.DochodyOdplatZbycInnychRzeczy->DochodyOsoby(osoba)->PIT36_PrzychOdplatZbycInnychRzeczy,
      inne->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla,
      inne->PIT36PIT37_PrzychInneZrodla->PIT36_ppZagrPrzychInneZrodla};
  for (TPoleFormularza* przychod : przychody)
    if (PoleMaWartosc(przychod)) return true;
  // Unregistered activity is on the return from 2018 only.
  return pit.DzialNierejestrArt20Ust1baPakietMalzonkow != nullptr &&
         PoleMaWartosc(pit.DzialNierejestrArt20Ust1baPakietMalzonkow->DochodyOsoby(osoba)
                           ->PIT36_PrzychDzialNierejestrArt20Ust1ba);
}

}  // namespace

void TPIT36_InfDodat_PrzychWylacznieZEmerZagr::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  SprawdzBoxInformacjiDodatkowych(this);
  if (ZeznanieJestPIT37(this)) return;
  const std::string osoba = SlowoOsobyKolumny(this);
  if (InnePrzychodyOsoby(this)) {
    if (Value())
      AddErr(errLow,
             TUserMsg{"Niepotrzebnie zaznaczono kwadrat w poz. %s %s. Przychody z emerytury - "
                      "renty zagr. nie są jedynymi uzyskanymi przychodami.",
                      {}},
             {NumerPola(), osoba});
    return;
  }
  if (Value() || !CheckAllErrors() || TEmeryturyZagraniczne(this).Puste()) return;
  AddErr(errLow,
         TUserMsg{"Nie zaznaczono kwadratu w poz. %s %s chociaż wpisana kwota emerytury - renty "
                  "zagr. jest jedynym przychodem.",
                  {}},
         {NumerPola(), osoba});
}

void TPIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  SprawdzBoxInformacjiDodatkowych(this);
}

void TPIT36_InfDodat_RokZwolnienieArt44Ust7a::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  SprawdzBoxInformacjiDodatkowych(this);
}

void TPIT36_InfDodat_5LatZwolnienieArt44Ust7a::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  SprawdzBoxInformacjiDodatkowych(this);
  if (ZeznanieJestPIT37(this)) return;
  TDodatkoweInformacjePodatnika* informacje = InformacjeDodatkoweBoxu(this);
  TPIT36_InfDodat_RokZwolnienieArt44Ust7a* rok_zwolnienia =
      informacje->PIT36_InfDodat_RokZwolnienieArt44Ust7a;
  if (rok_zwolnienia->Value() && Value()) {
    AddErr(errMid,
           TUserMsg{"Zaznaczono kwadraty w poz. %s i %s. Można zaznaczyć tylko jeden z nich.", {}},
           {rok_zwolnienia->NumerPola(), NumerPola()});
    return;
  }
  TPIT36_RokZwolnieniaArt44Ust7a* rok = informacje->PIT36_RokZwolnieniaArt44Ust7a;
  if (!rok->Empty() && !Value())
    AddErr(
        errLow,
        TUserMsg{"Nie zaznaczono kwadratu w poz. %s albo niepotrzebnie podano rok w poz. %s.", {}},
        {NumerPola(), rok->NumerPola()});
}

// The rows of foreign pensions must hold the pension that the person's box
// declares as the only revenue.
void TPIT36_ppE2PrzychInneZrodla::DoCheckErrors() {
  TPozycjaZPITZG::DoCheckErrors();
  if (!KolumnaOtwarta(SekcjaOsoby(this)) || !CheckAllErrors() || ZeznanieJestPIT37(this)) return;
  TPITSkala& pit = ZeznanieWezla(this);
  TPIT36_InfDodat_PrzychWylacznieZEmerZagr* box =
      pit.DodatkoweInformacje->DodatkoweInformacjeOsoby(OsobaWezla(this))
          ->PIT36_InfDodat_PrzychWylacznieZEmerZagr;
  const TEmeryturyZagraniczne emerytury(this);
  if (!box->Value() || !emerytury.Puste()) return;
  emerytury.E[3]->AddErr(
      errMid,
      TUserMsg{"W poz. %s, %s, %s lub %s nie wpisano kwoty emerytury - renty "
               "zagranicznej lub niepotrzebnie zaznaczono kwadrat w poz. %s.",
               {}},
      {emerytury.E[0]->NumerPola(), emerytury.E[1]->NumerPola(), emerytury.E[2]->NumerPola(),
       emerytury.E[3]->NumerPola(), box->NumerPola()});
}

}  // namespace calc
