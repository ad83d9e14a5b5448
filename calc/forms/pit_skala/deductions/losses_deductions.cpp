/*
 * Builds the positions for deductions from income and calculates them for the taxpayer's and the
 * spouse's columns. The InitializeChilds methods create the nodes, leaving out some that the tax
 * year lacks, and the DoCalculate methods cap amounts or work out limits. On PIT-36 the caps form
 * a chain: income with the minor children's, less exempt incomes, losses, the deceased
 * entrepreneur's losses and social contributions, gives the income after deductions in part. That
 * amount limits the person's later deductions and feeds the return's income after deductions,
 * which in turn caps the housing expenses. A cap reads the results of earlier links, so those must
 * be current when it runs.
 */
#include "calc/forms/pit_skala/deductions/losses_deductions.h"

#include <string>
#include <vector>

#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/deductions/foreign_contributions.h"
#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/deductions/losses_description.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

// The child holds the amount as entered and this position the amount after the cap; DoCalculate
// reads the first and writes the second. The loss, contribution and deceased entrepreneur's
// positions below are split in the same way.
void TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63a =
      MakeNode<TPIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63a>(
          this,
          "Dochód " + W + " zwolniony od podatku - na podstawie art. 21 ust. 1 pkt 63a ustawy");
}

void TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63b =
      MakeNode<TPIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63b>(
          this,
          "Dochód " + W + " zwolniony od podatku - na podstawie art. 21 ust. 1 pkt 63b ustawy");
}

void TPIT36_StratyZLatUbieglychSP::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppStratyZLatUbieglychSP = MakeNode<TPIT36_ppStratyZLatUbieglychSP>(
      this,
      "Straty z lat ubiegłych ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej");
}

void TPIT36_StratyZLatUbieglychDG::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppStratyZLatUbieglychDG = MakeNode<TPIT36_ppStratyZLatUbieglychDG>(
      this, "Straty z lat ubiegłych z pozarolniczej działalności gospodarczej");
}

void TPIT36_StratyZLatUbieglychDSPR::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppStratyZLatUbieglychDSPR = MakeNode<TPIT36_ppStratyZLatUbieglychDSPR>(
      this, "Straty z lat ubiegłych z działów specjalnych produkcji rolnej");
}

void TPIT36_StratyZLatUbieglychDzialOsob::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppStratyZLatUbieglychDzialOsob = MakeNode<TPIT36_ppStratyZLatUbieglychDzialOsob>(
      this, "Straty z lat ubiegłych z działalności wykonywanej osobiście");
}

void TPIT36_StratyZLatUbieglychNajem::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppStratyZLatUbieglychNajem = MakeNode<TPIT36_ppStratyZLatUbieglychNajem>(
      this, "Straty z lat ubiegłych z najmu i dzierżawy");
}

void TPIT36_StratyZLatUbieglychPrawaAutorskie::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppStratyZLatUbieglychPrawaAutorskie = MakeNode<TPIT36_ppStratyZLatUbieglychPrawaAutorskie>(
      this, "Straty z praw autorskich i innych praw, o których mowa w art. 18 ustawy");
}

void TPIT36_StratyZLatUbieglychInneZrodla::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppStratyZLatUbieglychInneZrodla = MakeNode<TPIT36_ppStratyZLatUbieglychInneZrodla>(
      this, "Straty z lat ubiegłych z pozostałych innych źródeł");
}

void TPIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppStratyZLatUbieglychDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_ppStratyZLatUbieglychDzialNierejestrArt20Ust1ba>(
          this, "Straty z działalności nierejestrowanej, określonej w art. 20 ust. 1ba ustawy");
}

// The positions of the separate sources must stay direct children of this node:
// OgraniczStrateZrodla casts their Parent() to this type without a check and writes the correction
// marks into it. TPIT36_StratyZLatUbieglychOgol relies on the same when it adds its siblings up.
void TPIT36_StratyZLatUbieglych::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_StratyZLatUbieglychOgol =
      MakeNode<TPIT36_StratyZLatUbieglychOgol>(this, "Straty z lat ubiegłych " + W);
  PIT36_StratyZLatUbieglychSP = MakeNode<TPIT36_StratyZLatUbieglychSP>(
      this,
      "Straty z lat ubiegłych ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej "
      "- w wysokości nieprzekraczającej dochodu");
  PIT36_StratyZLatUbieglychDG = MakeNode<TPIT36_StratyZLatUbieglychDG>(
      this,
      "Straty z lat ubiegłych z pozarolniczej działalności gospodarczej - w wysokości "
      "nieprzekraczającej dochodu");
  PIT36_StratyZLatUbieglychDSPR = MakeNode<TPIT36_StratyZLatUbieglychDSPR>(
      this,
      "Straty z lat ubiegłych z działów specjalnych produkcji rolnej - w wysokości "
      "nieprzekraczającej dochodu");
  PIT36_StratyZLatUbieglychDzialOsob = MakeNode<TPIT36_StratyZLatUbieglychDzialOsob>(
      this,
      "Straty z lat ubiegłych z działalności wykonywanej osobiście - w wysokości "
      "nieprzekraczającej dochodu");
  PIT36_StratyZLatUbieglychNajem = MakeNode<TPIT36_StratyZLatUbieglychNajem>(
      this, "Straty z najmu i dzierżawy - w wysokości nieprzekraczającej dochodu");
  PIT36_StratyZLatUbieglychPrawaAutorskie = MakeNode<TPIT36_StratyZLatUbieglychPrawaAutorskie>(
      this,
      "Straty z praw autorskich i innych praw, o których mowa w art. 18 ustawy - w wysokości "
      "nieprzekraczającej dochodu");
  PIT36_StratyZLatUbieglychInneZrodla = MakeNode<TPIT36_StratyZLatUbieglychInneZrodla>(
      this,
      "Straty z lat ubiegłych z pozostałych innych źródeł - w wysokości nieprzekraczającej "
      "dochodu");
  // The position exists only in years with unregistered activity. Code that goes through the
  // sources lists it all the same, so a new use must reckon with an absent position.
  if (ThisYear().DzialalnoscNierejestrowana)
    PIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba =
        MakeNode<TPIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba>(
            this,
            "Straty z działalności nierejestrowanej, określonej w art. 20 ust. 1ba ustawy - w "
            "wysokości nieprzekraczającej dochodu");
}

void TPIT36_StratNieodliczPrzezZmarlPrzeds::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppStratNieodliczPrzezZmarlPrzeds = MakeNode<TPIT36_ppStratNieodliczPrzezZmarlPrzeds>(
      this, "Strata nieodliczona przez zmarłego przedsiębiorcę");
}

void TPIT36PIT37_SkladkaZUS::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36PIT37_ppSkladkaZUS =
      MakeNode<TPIT36PIT37_ppSkladkaZUS>(this, "Składki na ubezpieczenia społeczne " + W);
}

void TPIT36_ZagranicznaSkladkaZUS::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ppZagranicznaSkladkaZUS = MakeNode<TPIT36_ppZagranicznaSkladkaZUS>(
      this, "w tym zagraniczne " + W + ", o których mowa w art. 26 ust. 1 pkt 2a ustawy");
}

void TOdliczeniaOdDochoduStratOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a = MakeNode<
      TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a>(
      this,
      "Dochód zwolniony od podatku " + W +
          " - na podstawie art. 21 ust. 1 pkt 63a ustawy - w wysokości nieprzekraczającej dochodu");
  // This position and PIT36_DochodPoOdliczenCzesc depend on the same flag.
  // DochodPoOdliczeniuCzesciOsoby counts on that: when the second is absent it computes the income
  // without looking for the 63b exemption.
  if (ThisYear().BlokStratRozszerzony)
    PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b =
        MakeNode<TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b>(
            this, "Dochód zwolniony od podatku " + W +
                      " - na podstawie art. 21 ust. 1 pkt 63b ustawy (z nowej inwestycji "
                      "określonej w decyzji o wsparciu) - w wysokości nieprzekraczającej "
                      "dochodu");
  PIT36_StratyZLatUbieglych = MakeNode<TPIT36_StratyZLatUbieglych>(
      this, "Straty z lat ubiegłych " + W + " - w wysokości nieprzekraczającej dochodu");
  // This depends on a flag of its own, apart from the one for the extended block of losses, so the
  // two sets of positions have to be tested separately.
  if (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku)
    PIT36_StratNieodliczPrzezZmarlPrzeds = MakeNode<TPIT36_StratNieodliczPrzezZmarlPrzeds>(
        this,
        "Straty nieodliczone przez zmarłego przedsiębiorcę - w wysokości nieprzekraczającej "
        "dochodu");
  PIT36PIT37_SkladkaZUS =
      MakeNode<TPIT36PIT37_SkladkaZUS>(this, "Składki na ubezpieczenia społeczne " + W);
  // The caption quotes the number of PIT36PIT37_SkladkaZUS, so that position has to be created
  // first.
  PIT36_ZagranicznaSkladkaZUS = MakeNode<TPIT36_ZagranicznaSkladkaZUS>(
      this, "w tym zagraniczne " + W +
                ", o których mowa w art. 26 ust. 1 pkt 2a ustawy - w wysokości nieprzekraczającej "
                "kwoty z poz. " +
                PIT36PIT37_SkladkaZUS->NumerPola());
  if (ThisYear().BlokStratRozszerzony)
    PIT36_DochodPoOdliczenCzesc = MakeNode<TPIT36_DochodPoOdliczenCzesc>(
        this,
        "Dochód po odliczeniu dochodu zwolnionego, strat i składek na ubezpieczenia społeczne");
}

// Here the roles are turned round compared with the losses: this position carries the amount
// claimed, and the child carries the limit that its own DoCalculate works out.
void TPIT36_DodatkowaObnizkaDochod::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ppDodatkowaObnizkaDochod = MakeNode<TPIT36_ppDodatkowaObnizkaDochod>(
      this,
      "Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 stycznia 1995 r. "
      "(Dz. U. Nr 14, poz. 63, z późn. zm.) - zgodnie z art. 5 ust. 2 ustawy z dnia 21 listopada "
      "1996 r. (Dz. U. Nr 137, poz. 638, z późn. zm.) - " +
          W);
}

// The child shows the limit, which this position's DoCalculate writes into it; the claimed amount
// stands in this position itself.
void TPIT36_DochodZwolnionyOdPodatku::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ppDochodZwolnionyOdPodatku = MakeNode<TPIT36_ppDochodZwolnionyOdPodatku>(
      this,
      "Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy z dnia 20 "
      "października 1994 r. o specjalnych strefach ekonomicznych (Dz. U. z 2017 r. poz. 1010) " +
          W);
}

void TOdliczeniaOdDochoduOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36PIT37_OdliczeniaOdDochodu = MakeNode<TPIT36PIT37_OdliczeniaOdDochodu>(
      this,
      "Odliczenia od dochodu - wykazane w części: odliczenia od dochodu (przychodu) załącznika "
      "PIT/O");
  // The caption is supplied by TOdliczeniaOdDochoduOsoby::DoCalculate, which puts the number of
  // the PIT/BR position into it.
  PIT36_KwKosztKwalifikWykazNaPITBR =
      MakeNode<TPIT36_KwKosztKwalifikWykazNaPITBR>(this, std::string());
  PIT36_OdliczZTytKosztKwalifikWRokuPodatk = MakeNode<TPIT36_OdliczZTytKosztKwalifikWRokuPodatk>(
      this, "Odliczenie z tytułu kosztów kwalifikowanych w roku podatkowym");
  PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8 =
      MakeNode<TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8>(
          this,
          "Kwota kosztów kwalifikowanych do odliczenia w latach następnych zgodnie z art. 26e ust. "
          "8 ustawy");
  PIT36_DodatkowaObnizkaDochod = MakeNode<TPIT36_DodatkowaObnizkaDochod>(
      this,
      "Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 stycznia 1995 r. "
      "(Dz. U. Nr 14, poz. 63, z późn. zm.) - zgodnie z art. 5 ust. 2 ustawy z dnia 21 listopada "
      "1996 r. (Dz. U. Nr 137, poz. 638, z późn. zm.) - " +
          W + " - w wysokości nieprzekraczającej limitu");
  PIT36_DochodZwolnionyOdPodatku = MakeNode<TPIT36_DochodZwolnionyOdPodatku>(
      this,
      "Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy z dnia 20 "
      "października 1994 r. o specjalnych strefach ekonomicznych (Dz. U. z 2017 r. poz. 1010) - " +
          W + " - w wysokości nieprzekraczającej limitu");
  // The two shares stand in the person's block, while the amounts they are divided from belong to
  // the whole return and are created in TOdliczeniaOdDochodu::InitializeChilds.
  PIT36_ppOdsetkiOdKredytu = MakeNode<TPIT36_ppOdsetkiOdKredytu>(
      this, "Odsetki od kredytu (pożyczki) mieszkaniowego przypadające na " + W);
  PIT36_ppWydatkiMieszkDoOdliczOdDochodu = MakeNode<TPIT36_ppWydatkiMieszkDoOdliczOdDochodu>(
      this, "Wydatki mieszkaniowe przypadające na " + W + " do odliczenia w roku podatkowym");
}

// Three amounts work together: the first child holds the expenses before the cap, this position
// the part deducted this year, and the second child the difference that is carried over.
void TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_OdliczeniaMieszkanioweOdDochodu =
      MakeNode<TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu>(
          this,
          "Odliczenia od dochodu wydatków mieszkaniowych (z PIT/D) przed przycięciem do limitu");
  PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych =
      MakeNode<TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych>(
          this, "Wydatki mieszkaniowe do odliczenia w latach następnych");
}

void TOdliczeniaOdDochodu::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_OdsetkiOdKredytu = MakeNode<TPIT36PIT37_OdsetkiOdKredytu>(
      this,
      "Ulga odsetkowa - wykazana w części: ulga odsetkowa z tytułu spłaty odsetek od kredytu "
      "(pożyczki) zaciągniętego na cele mieszkaniowe załącznika PIT/D");
  PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu = MakeNode<TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu>(
      this,
      "Odliczenia od dochodu wydatków mieszkaniowych wykazane w części: \"kwota przypadająca do "
      "odliczenia od dochodu (przychodu) w roku podatkowym\" załącznika PIT/D - kwota odliczana w "
      "tym roku podatkowym");
  // The housing expenses read this sibling through their Parent() as their cap, so both have to
  // stay children of the same TOdliczeniaOdDochodu.
  PIT36PIT37_DochodPoOdliczeniach =
      MakeNode<TPIT36PIT37_DochodPoOdliczeniach>(this, "Dochód po odliczeniach");
}

namespace {

// The person's blocks of the deductions, and the incomes the deductions are
// capped at.
TOdliczeniaOdDochoduStratOsoby* StratyIZwolnieniaOsoby(const TFormNode* pNode) {
  return KolumnaOsobyWezla(pNode, &TPITSkala::OdliczeniaOdDochoduStratMalzonkow);
}
TOdliczeniaOdDochoduOsoby* OdliczeniaOdDochoduOsobyWezla(const TFormNode* pNode) {
  return KolumnaOsobyWezla(pNode, &TPITSkala::OdliczeniaOdDochoduMalzonkow);
}
TPIT36PIT37_RazemDochod* RazemDochodOsoby(const TFormNode* pNode) {
  return KolumnaOsobyWezla(pNode, &TPITSkala::RazemDochodyMalzonkow)->PIT36PIT37_RazemDochod;
}
TPIT36_DochodMaloletnichDzieci* DochodDzieciOsoby(const TFormNode* pNode) {
  return KolumnaOsobyWezla(pNode, &TPITSkala::DochodMaloletnichDzieciMalzonkow)
      ->PIT36_DochodMaloletnichDzieci;
}

// The position's placeholder; nothing for a position the year has not.
std::string PozycjaPola(TPoleFormularza* pPole) {
  // Messages with a fixed number of placeholders still get an argument for an absent position; the
  // text is then empty.
  return pPole != nullptr ? pPole->NumerPola() : std::string();
}

// The column may hold data: it is the own person's, or the spouses are taxed
// jointly.
bool KolumnaDozwolona(const TFormNode* pNode) {
  // The spouse's column counts only when the return lets the spouse's fields be filled; the
  // taxpayer's own column passes without that test.
  return PodatnikOnFormSekcji(pNode) || ZeznanieWezla(pNode).WypelnianiePolMalzonkaDozwolone();
}

std::string Kwota(Currency pKwota) { return FormatMessage("%m", {TFormatArg::Amount(pKwota)}); }

// A typed amount capped at pLimit: the typed amount when it is not above
// the cap, else the cap with the information pTekst (the typed amount first
// among its arguments) on the typed position. Empty when nothing is typed.
void OgraniczWpisanaKwote(TKwota2Nieujemna* pPole, TPoleFormularza* pWpisana, Currency pLimit,
                          const std::string& pTekst, std::initializer_list<TFormatArg> pDalsze) {
  // An empty entry clears the result instead of making it 0, so that a position nobody filled in
  // does not look like a declared zero.
  if (!PoleMaWartosc(pWpisana)) {
    pPole->SetEmpty(true);
    return;
  }
  const Currency wpisana = KwotaPola(pWpisana);
  if (wpisana <= pLimit) {
    pPole->SetValue(wpisana);
    return;
  }
  // The entry itself is left alone and gets the information, so the user still sees what was
  // typed. With 50000 typed and a cap of 43000, this position becomes 43000 and the message quotes
  // 50000.
  pPole->SetValue(pLimit);
  // The typed amount goes in front, so the first placeholder of pTekst must be the one for an
  // amount and pDalsze must follow the order of the rest.
  std::vector<TFormatArg> argumenty{TFormatArg::Amount(wpisana)};
  argumenty.insert(argumenty.end(), pDalsze.begin(), pDalsze.end());
  pWpisana->AddInfo(TUserMsg{pTekst, {}}, TFormatArgs(argumenty.data(), argumenty.size()));
}

// The exempt incomes and the deceased entrepreneur's losses change only on
// a PIT-36 and in a column that may hold data.
bool LiczZwolnieniaKolumny(const TFormNode* pNode) {
  return KolumnaDozwolona(pNode) && !ZeznanieJestPIT37(pNode);
}

// The person's income with the minor children's.
Currency DochodZDziecmi(const TFormNode* pNode) {
  // This is the starting point of the PIT-36 caps. The PIT-37 branches use the person's own income
  // without the children's.
  return AmountAdd(KwotaPola(RazemDochodOsoby(pNode)), KwotaPola(DochodDzieciOsoby(pNode)));
}

}  // namespace

// The person's income after the exempt income, the losses and the social
// contributions. The years without that position in the person's block
// (2017) compute it here the same way, without the positions they lack.
Currency DochodPoOdliczeniuCzesciOsoby(TPITSkala& pPIT, TKogoDane pOsoba) {
  TOdliczeniaOdDochoduStratOsoby* straty =
      pPIT.OdliczeniaOdDochoduStratMalzonkow->KolumnaOsoby(pOsoba);
  // Where the position exists its value is taken as it stands, including one that was not
  // calculated here, so callers agree with what the return shows.
  if (straty->PIT36_DochodPoOdliczenCzesc != nullptr)
    return KwotaPola(straty->PIT36_DochodPoOdliczenCzesc);
  Currency dochod =
      AmountAdd(KwotaPola(pPIT.RazemDochodyMalzonkow->KolumnaOsoby(pOsoba)->PIT36PIT37_RazemDochod),
                KwotaPola(pPIT.DochodMaloletnichDzieciMalzonkow->KolumnaOsoby(pOsoba)
                              ->PIT36_DochodMaloletnichDzieci));
  // The amounts taken off are the capped positions and not the typed ones. With income 30000,
  // losses 5000 and contributions 4000 the result is 21000.
  for (TPoleFormularza* odliczenie :
       {static_cast<TPoleFormularza*>(straty->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a),
        static_cast<TPoleFormularza*>(straty->PIT36_StratyZLatUbieglych),
        static_cast<TPoleFormularza*>(straty->PIT36PIT37_SkladkaZUS)})
    dochod = AmountSub(dochod, KwotaPola(odliczenie));
  // Deductions above the income give 0, since a negative part would otherwise lower the limits
  // built on it a second time.
  return dochod > 0 ? dochod : 0;
}

// ---------------------------------------------------------------------------
// Exempt income and the deceased entrepreneur's losses

void TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // On PIT-37 or in a spouse's column that may not be filled, the position keeps what the base
  // calculation left; it is not cleared here.
  if (!LiczZwolnieniaKolumny(this)) return;
  OgraniczWpisanaKwote(this, PIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63a, DochodZDziecmi(this),
                       "Kwotę dochodu zwolnionego od podatku na podstawie art. 21 ust. 1 pkt 63a "
                       "ustawy (tj. kwotę %m zł) skorygowano do wysokości dochodu z poz. %s i %s.",
                       {RazemDochodOsoby(this)->NumerPola(), DochodDzieciOsoby(this)->NumerPola()});
}

void TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczZwolnieniaKolumny(this)) return;
  TOdliczeniaOdDochoduStratOsoby* straty = StratyIZwolnieniaOsoby(this);
  // The 63a exemption comes first and 63b gets what it leaves. With income 100000 and 70000 under
  // 63a, a typed 50000 under 63b is cut to 30000. The capped 63a position is read, so it must be
  // calculated before this one.
  const Currency limit = AmountSub(
      DochodZDziecmi(this), KwotaPola(straty->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a));
  OgraniczWpisanaKwote(this, PIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63b, limit,
                       "Kwotę dochodu zwolnionego od podatku na podstawie art. 21 ust. 1 pkt 63b "
                       "ustawy (tj. kwotę %m zł) skorygowano do wysokości dochodu z poz. %s i %s "
                       "pomniejszonego o kwotę z poz. %s.",
                       {RazemDochodOsoby(this)->NumerPola(), DochodDzieciOsoby(this)->NumerPola(),
                        straty->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a->NumerPola()});
}

void TPIT36_StratNieodliczPrzezZmarlPrzeds::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczZwolnieniaKolumny(this)) return;
  TOdliczeniaOdDochoduStratOsoby* straty = StratyIZwolnieniaOsoby(this);
  // The deceased entrepreneur's losses come after both exemptions and after the person's own
  // losses, and get what those leave of the income. Contributions are not taken off here because
  // TPIT36PIT37_SkladkaZUS in turn takes these losses off its own limit; doing both would make the
  // two depend on each other.
  const Currency limit = AmountSub(
      AmountSub(AmountSub(DochodZDziecmi(this),
                          KwotaPola(straty->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a)),
                KwotaPola(straty->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b)),
      KwotaPola(straty->PIT36_StratyZLatUbieglych));
  OgraniczWpisanaKwote(
      this, PIT36_ppStratNieodliczPrzezZmarlPrzeds, limit,
      "Kwotę strat nieodliczonych przez zmarłego przedsiębiorcę (tj. kwotę %m zł) skorygowano do "
      "wysokości dochodu z poz. %s i %s pomniejszonego o kwoty z poz. %s, %s i %s.",
      {RazemDochodOsoby(this)->NumerPola(), DochodDzieciOsoby(this)->NumerPola(),
       PozycjaPola(straty->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a),
       PozycjaPola(straty->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b),
       straty->PIT36_StratyZLatUbieglych->NumerPola()});
}

// ---------------------------------------------------------------------------
// Losses of previous years

namespace {

// One source's loss as entered, capped at the person's income of the source
// (PIT-36 only); the parent records which sources stand capped.
void OgraniczStrateZrodla(TKwota2Nieujemna* pPole, TPoleFormularza* pWpisana, Currency pDochod,
                          std::uint8_t pZrodlo, const char* pTekst) {
  if (!PITSkalaJestPIT36(pPole)) return;
  auto* straty = static_cast<TPIT36_StratyZLatUbieglych*>(pPole->Parent());
  // The source's mark is cleared before anything is decided. Otherwise a mark from an earlier
  // calculation would stay after the entry was emptied or lowered, and the parent would word its
  // message for a correction that no longer applies. Eight sources use these marks, so one more
  // would need a type wider than std::uint8_t if each is to have its own bit.
  straty->FWystapieniaKorekt = static_cast<std::uint8_t>(straty->FWystapieniaKorekt & ~pZrodlo);
  if (!PoleMaWartosc(pWpisana)) {
    pPole->SetEmpty(true);
    return;
  }
  // A loss can be set off against income of its own source and no further. An entry of 15000
  // against an income of 12000 gives 12000, sets the source's mark and puts the information on the
  // entry; a loss equal to the income passes uncorrected.
  if (pDochod < KwotaPola(pWpisana)) {
    pPole->SetValue(pDochod);
    straty->FWystapieniaKorekt = static_cast<std::uint8_t>(straty->FWystapieniaKorekt | pZrodlo);
    pWpisana->AddInfo(TUserMsg{pTekst, {}}, {TFormatArg::Amount(pDochod)});
    return;
  }
  // The Variant is copied as it is, without a detour through Currency.
  pPole->SetAsVariant(pWpisana->AsVariant());
}

// The pair column of the loss's person, nullptr for a source the year has not.
template <typename TPara>
auto* ZrodloStraty(const TFormNode* pNode, TPara* TPITSkala::*pPara) {
  // The pointer to member picks the pair of columns for one source, and OsobaWezla picks the side.
  // Callers that dereference the result directly depend on the source being present on the return;
  // only the unregistered activity below tests for nullptr.
  TPara* para = ZeznanieWezla(pNode).*pPara;
  return para != nullptr ? para->KolumnaOsoby(OsobaWezla(pNode)) : nullptr;
}

}  // namespace

void TPIT36_StratyZLatUbieglychSP::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // OgraniczStrateZrodla makes the same test, but its arguments are evaluated before the call and
  // already read the source's column. The test therefore has to stand here too, as in the other
  // sources below.
  if (!PITSkalaJestPIT36(this)) return;
  OgraniczStrateZrodla(
      this, PIT36_ppStratyZLatUbieglychSP,
      KwotaPola(ZrodloStraty(this, &TPITSkala::DochodyStosunekPracy)->PIT36PIT37_DochodSP), wkSP,
      "Kwotę strat z lat ubiegłych ze stosunku: pracy, służbowego, spółdzielczego i z pracy "
      "nakładczej skorygowano do wysokości dochodu z tego źródła (tj. do kwoty %m).");
}

void TPIT36_StratyZLatUbieglychDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  // Business income is held in two positions, and the loss may use up both: 10000 in
  // PIT36_DochodDG and 2000 in PIT36_DochodDGZwol allow a loss of up to 12000.
  TPIT36_DG* dg = ZrodloStraty(this, &TPITSkala::DochodyDG);
  OgraniczStrateZrodla(this, PIT36_ppStratyZLatUbieglychDG,
                       AmountAdd(KwotaPola(dg->PIT36_DochodDG), KwotaPola(dg->PIT36_DochodDGZwol)),
                       wkDG,
                       "Kwotę strat z lat ubiegłych z pozarolniczej działalności gospodarczej "
                       "skorygowano do wysokości dochodu z tego źródła (tj. do kwoty %m).");
}

void TPIT36_StratyZLatUbieglychDSPR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  OgraniczStrateZrodla(
      this, PIT36_ppStratyZLatUbieglychDSPR,
      KwotaPola(ZrodloStraty(this, &TPITSkala::DochodyDSPR)->PIT36_DochodDSPR), wkDSPR,
      "Kwotę straty z lat ubiegłych z działów specjalnych produkcji rolnej skorygowano do "
      "wysokości dochodu z tego źródła (tj. do kwoty %m).");
}

void TPIT36_StratyZLatUbieglychDzialOsob::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  OgraniczStrateZrodla(
      this, PIT36_ppStratyZLatUbieglychDzialOsob,
      KwotaPola(ZrodloStraty(this, &TPITSkala::DochodyDzialOsob)->PIT36PIT37_DochodDzialOsob), wkDO,
      "Kwotę strat z lat ubiegłych z działalności wykonywanej osobiście, o której mowa w art. 13 "
      "ustawy skorygowano do wysokości dochodu z tego źródła (tj. do kwoty %m).");
}

void TPIT36_StratyZLatUbieglychNajem::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  OgraniczStrateZrodla(this, PIT36_ppStratyZLatUbieglychNajem,
                       KwotaPola(ZrodloStraty(this, &TPITSkala::DochodyNajem)->PIT36_DochodNajem),
                       wkNajem,
                       "Kwotę strat z lat ubiegłych z najmu i dzierżawy skorygowano do wysokości "
                       "dochodu z tego źródła (tj. do kwoty %m).");
}

void TPIT36_StratyZLatUbieglychPrawaAutorskie::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  OgraniczStrateZrodla(
      this, PIT36_ppStratyZLatUbieglychPrawaAutorskie,
      KwotaPola(ZrodloStraty(this, &TPITSkala::DochodyPrawa)->PIT36PIT37_DochodPrawa), wkPrawa,
      "Kwotę strat z lat ubiegłych z praw autorskich i innych praw, o których mowa w art. 18 "
      "ustawy skorygowano do wysokości dochodu z tego źródła (tj. do kwoty %m).");
}

void TPIT36_StratyZLatUbieglychInneZrodla::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The cap is PIT36_DochodPozostaleInneZrodla, one component nested in the income from other
  // sources, and not the total of that group.
  if (!PITSkalaJestPIT36(this)) return;
  OgraniczStrateZrodla(
      this, PIT36_ppStratyZLatUbieglychInneZrodla,
      KwotaPola(ZrodloStraty(this, &TPITSkala::DochodyInneZrodla)
                    ->PIT36PIT37_DochodInneZrodla->PIT36_DochodPozostaleInneZrodla),
      wkInneZrodla,
      "Kwotę straty z lat ubiegłych z innych źrodeł skorygowano do wysokości "
      "dochodu z tego źródła (tj. do kwoty %m).");
}

void TPIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  // The column can be missing. The cap is then 0, so an entered loss is reduced to nothing instead
  // of passing without a limit.
  auto* zrodlo = ZrodloStraty(this, &TPITSkala::DzialNierejestrArt20Ust1baPakietMalzonkow);
  OgraniczStrateZrodla(
      this, PIT36_ppStratyZLatUbieglychDzialNierejestrArt20Ust1ba,
      zrodlo != nullptr ? KwotaPola(zrodlo->PIT36_DochodDzialNierejestrArt20Ust1ba) : 0,
      wkDzialNierejestrArt20Ust1ba,
      "Kwotę strat z lat ubiegłych z działalności nierejestrowanej, określonej w art. 20 ust. 1ba "
      "ustawy skorygowano do wysokości dochodu z tego źródła (tj. do kwoty %m zł).");
}

void TPIT36_StratyZLatUbieglychOgol::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The total is formed in the calculation phase from the capped amounts of the sources and not
  // from the entries, so a loss cut at its source does not come back through the sum.
  if (!FazaObliczen(this) || !PITSkalaJestPIT36(this)) return;
  auto* straty = static_cast<TPIT36_StratyZLatUbieglych*>(Parent());
  SetAsVariant(EmptyAwareSum(
      {straty->PIT36_StratyZLatUbieglychSP, straty->PIT36_StratyZLatUbieglychDG,
       straty->PIT36_StratyZLatUbieglychDSPR, straty->PIT36_StratyZLatUbieglychDzialOsob,
       straty->PIT36_StratyZLatUbieglychNajem, straty->PIT36_StratyZLatUbieglychPrawaAutorskie,
       straty->PIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba,
       straty->PIT36_StratyZLatUbieglychInneZrodla}));
}

void TPIT36_StratyZLatUbieglych::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  // The test is on the total: when no source gives it a value, this position is emptied and the
  // second cap is not reached.
  if (!PoleMaWartosc(PIT36_StratyZLatUbieglychOgol)) {
    SetEmpty(true);
    return;
  }
  TOdliczeniaOdDochoduStratOsoby* blok = StratyIZwolnieniaOsoby(this);
  // This is the second cap, over all sources together. The losses already fit the income of their
  // sources, but the exemptions may have used part of it: income 80000 less 30000 under 63a leaves
  // 50000, so total losses of 60000 become 50000.
  const Currency limit =
      AmountSub(AmountSub(DochodZDziecmi(this),
                          KwotaPola(blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a)),
                KwotaPola(blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b));
  const Currency ogolem = KwotaPola(PIT36_StratyZLatUbieglychOgol);
  if (ogolem <= limit) {
    SetValue(ogolem);
    return;
  }
  SetValue(limit);
  std::string kwoty;
  // The marks set by OgraniczStrateZrodla decide the wording. If at least one source was cut, the
  // message lists the amounts that make up the total, such as 10000 + 2500, so the user can match
  // it with the corrected sources; otherwise the total alone is quoted.
  if (FWystapieniaKorekt != 0) {
    for (TPoleFormularza* pole : std::initializer_list<TPoleFormularza*>{
             PIT36_StratyZLatUbieglychSP, PIT36_StratyZLatUbieglychDG,
             PIT36_StratyZLatUbieglychDSPR, PIT36_StratyZLatUbieglychDzialOsob,
             PIT36_StratyZLatUbieglychNajem, PIT36_StratyZLatUbieglychPrawaAutorskie,
             PIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba,
             PIT36_StratyZLatUbieglychInneZrodla}) {
      // Sources without a positive amount are left out, and the plus sign is put in only once
      // something stands before it, so the list neither starts nor ends with a plus.
      if (KwotaPola(pole) <= 0) continue;
      if (!kwoty.empty()) kwoty += " + ";
      kwoty += Kwota(KwotaPola(pole));
    }
  } else {
    kwoty = "kwotę " + Kwota(ogolem);
  }
  AddInfo(TUserMsg{"Łączną kwotę strat z lat ubiegłych %s (tj. %s) skorygowano do wysokości "
                   "dochodu pomniejszonego o odliczenia.",
                   {}},
          {SlowoOsobyKolumny(this), kwoty});
}

void TPIT36_StratyZLatUbieglych::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // This information is asked for before the form is tested, so it is not limited to PIT-36 as the
  // checks below are.
  InformacjaOOdliczaniuStraty(this);
  if (!PITSkalaJestPIT36(this)) return;
  TOdliczeniaOdDochoduStratOsoby* blok = StratyIZwolnieniaOsoby(this);
  TPoleFormularza* zw63a = blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a;
  TPoleFormularza* zw63b = blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b;
  TPoleFormularza* dochod = RazemDochodOsoby(this);
  TPoleFormularza* dzieci = DochodDzieciOsoby(this);
  TPoleFormularza* cel = nullptr;
  // One position carries the error for the whole group: the first one filled in, in the order 63a,
  // 63b, losses. When all three are empty there is nothing to check and cel stays nullptr.
  for (TPoleFormularza* pole : {zw63a, zw63b, static_cast<TPoleFormularza*>(this)})
    if (cel == nullptr && pole != nullptr && !pole->Empty()) cel = pole;
  if (cel != nullptr) {
    // No income at all gets a message of its own, because naming the excess over 0 would merely
    // repeat the deductions. The else branch thus deals with returns where at least one of the two
    // incomes is not 0.
    if (KwotaPola(dochod) == 0 && KwotaPola(dzieci) == 0) {
      cel->AddErr(errMid,
                  TUserMsg{"W poz. %s i/lub %s, i/lub %s wpisano odliczenia, chociaż w poz. %s "
                           "i/lub %s nie wystąpił dochód.",
                           {}},
                  {PozycjaPola(zw63a), PozycjaPola(zw63b), NumerPola(), dochod->NumerPola(),
                   dzieci->NumerPola()});
    } else {
      // The caps in DoCalculate do not make this check redundant, since it looks at the values
      // that stand in the positions now. With 20000 under 63a, losses of 15000 and income of
      // 30000, the reported excess is 5000.
      const Currency odliczenia =
          AmountAdd(AmountAdd(KwotaPola(zw63b), KwotaPola(zw63a)), KwotaPola(this));
      const Currency dochody = AmountAdd(KwotaPola(dzieci), KwotaPola(dochod));
      if (odliczenia > dochody)
        cel->AddErr(errMid,
                    TUserMsg{"Suma odliczeń z poz. %s, %s i %s przekracza dochód %s wykazany w "
                             "poz. %s i %s o %m zł. Należy zmniejszyć kwotę odliczenia.",
                             {}},
                    {PozycjaPola(zw63a), PozycjaPola(zw63b), NumerPola(), SlowoOsobyKolumny(this),
                     dochod->NumerPola(), dzieci->NumerPola(),
                     TFormatArg::Amount(AmountSub(odliczenia, dochody))});
    }
  }

  // From here on the opposite case is checked: no loss amount, yet a description of losses for the
  // same person. It is part of the full check and is skipped as soon as this position has a value.
  if (!CheckAllErrors() || !Empty()) return;
  TPITSkala& pit = ZeznanieWezla(this);
  TPIT36_ppStratyZLatUbieglychOpis* opis =
      pit.PIT36_StratyZLatUbieglychOpis->StratyZLatUbieglychOpisMalzonkow
          ->StratyOpisOsoby(OsobaWezla(this))
          ->PIT36_ppStratyZLatUbieglychOpis;
  if (opis->Empty()) return;
  // Both marks must exist on the return, with PITSkala_SkresleniePIT36 set and
  // PITSkala_SkresleniePIT36S not set; any other combination counts as the ordinary variant.
  const bool wariantPIT36S =
      pit.PITSkala_SkresleniePIT36 != nullptr && pit.PITSkala_SkresleniePIT36S != nullptr &&
      pit.PITSkala_SkresleniePIT36->Value() && !pit.PITSkala_SkresleniePIT36S->Value();
  // The message goes to a field where a loss is entered and not to this calculated total: the
  // business activity entry in the variant above, otherwise the entry for other sources. The casts
  // give both arms of the conditional one common type.
  TPoleFormularza* adresat =
      wariantPIT36S
          ? static_cast<TPoleFormularza*>(
                PIT36_StratyZLatUbieglychDG->PIT36_ppStratyZLatUbieglychDG)
          : static_cast<TPoleFormularza*>(
                PIT36_StratyZLatUbieglychInneZrodla->PIT36_ppStratyZLatUbieglychInneZrodla);
  adresat->AddErr(
      errLow,
      TUserMsg{"Nie wpisano kwoty w poz. %s lub niepotrzebnie wpisano tekst w poz. %s.", {}},
      {NumerPola(), opis->NumerPola()});
}

// ---------------------------------------------------------------------------
// Social insurance contributions

void TPIT36PIT37_SkladkaZUS::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPoleFormularza* wpisana = PIT36PIT37_ppSkladkaZUS;
  // No entry means an empty position on both forms, before any income is looked at.
  if (!PoleMaWartosc(wpisana)) {
    SetEmpty(true);
    return;
  }
  const Currency skladki = KwotaPola(wpisana);
  TPIT36PIT37_RazemDochod* dochod = RazemDochodOsoby(this);
  const char* tekst =
      "Skorygowano kwotę składki na ubezpieczenia społeczne %s do wysokości dochodu z poz. %s.";
  // On PIT-37 the cap is the person's income alone: contributions of 6000 against an income of
  // 5000 become 5000. The method ends here, so the PIT-36 chain of deductions does not touch this
  // form.
  if (ZeznanieJestPIT37(this)) {
    if (KwotaPola(dochod) < skladki) {
      SetValue(KwotaPola(dochod));
      wpisana->AddInfo(TUserMsg{tekst, {}}, {SlowoOsobyKolumny(this), dochod->NumerPola()});
    } else {
      SetValue(skladki);
    }
    return;
  }
  TOdliczeniaOdDochoduStratOsoby* blok = StratyIZwolnieniaOsoby(this);
  // On PIT-36 the contributions get what the exemptions and the losses leave. Income of 40000 less
  // 10000 exempt and 25000 of losses leaves 5000, so an entry of 6000 is cut to 5000. The capped
  // positions are read and must be calculated first.
  Currency limit = DochodZDziecmi(this);
  for (TPoleFormularza* odliczenie :
       {static_cast<TPoleFormularza*>(blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a),
        static_cast<TPoleFormularza*>(blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b),
        static_cast<TPoleFormularza*>(blok->PIT36_StratyZLatUbieglych)})
    limit = AmountSub(limit, KwotaPola(odliczenie));
  // The deceased entrepreneur's losses lower the limit in the taxpayer's own column only.
  // TPIT36_DochodPoOdliczenCzesc makes the same distinction, and the two have to agree, or the
  // contributions allowed here would not fit the income computed there.
  if (PodatnikOnFormSekcji(this))
    limit = AmountSub(limit, KwotaPola(blok->PIT36_StratNieodliczPrzezZmarlPrzeds));
  if (skladki <= limit) {
    SetValue(skladki);
    return;
  }
  SetValue(limit);
  // The text is shared with PIT-37 and has one placeholder for the income, so both position
  // numbers and the words about the deductions are joined into that single argument.
  wpisana->AddInfo(
      TUserMsg{tekst, {}},
      {SlowoOsobyKolumny(this), dochod->NumerPola() + " i " + DochodDzieciOsoby(this)->NumerPola() +
                                    " pomniejszonego o odliczenia"});
}

void TPIT36_ZagranicznaSkladkaZUS::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // PIT-37 has this position in use only in years that allow foreign contributions there; PIT-36
  // passes in any year, provided the column may hold data.
  if ((ZeznanieJestPIT37(this) && !ThisYear().ZagraniczneSkladkiNaPIT37) || !KolumnaDozwolona(this))
    return;
  // The foreign contributions are a part of the social contributions, so the cap is that position
  // after its own reduction. If 6000 was cut to 5000 there, at most 5000 can be foreign.
  TPIT36PIT37_SkladkaZUS* skladki = StratyIZwolnieniaOsoby(this)->PIT36PIT37_SkladkaZUS;
  // The word for the person is built into the text because OgraniczWpisanaKwote puts the typed
  // amount first among the arguments, and this word stands before the amount in the sentence.
  OgraniczWpisanaKwote(this, PIT36_ppZagranicznaSkladkaZUS, KwotaPola(skladki),
                       "Kwotę zagranicznych składek na ubezpieczenia społeczne " +
                           SlowoOsobyKolumny(this) +
                           " (tj. kwotę %m) skorygowano do wysokości kwoty z poz. %s.",
                       {skladki->NumerPola()});
}

// ---------------------------------------------------------------------------
// Income after deductions in part

void TPIT36_DochodPoOdliczenCzesc::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  // The caption follows the form and is set on each calculation, so it changes with the return
  // when the form does. This happens before the exit for PIT-37, where the caption is all that is
  // set here.
  if (pit.JestPIT36())
    SetCaption(
        "Dochód po odliczeniu dochodu zwolnionego, strat i składek na ubezpieczenia "
        "społeczne");
  else if (pit.JestPIT37())
    SetCaption("Dochód po odliczeniu składek na ubezpieczenia społeczne");
  if (pit.JestPIT37()) return;

  auto* blok = static_cast<TOdliczeniaOdDochoduStratOsoby*>(Parent());
  TPoleFormularza* dochod = RazemDochodOsoby(this);
  TPoleFormularza* dzieci = DochodDzieciOsoby(this);
  const bool wlasna = PodatnikOnFormSekcji(this);
  // The subtraction is done on Variants, so that the result is handed on in the state
  // EmptyAwareSum and VarSub give it instead of being forced into an amount.
  Variant v = EmptyAwareSum({dochod, dzieci});
  v = VarSub(v, EmptyAwareSum({blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a,
                               blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b,
                               blok->PIT36_StratyZLatUbieglych, blok->PIT36PIT37_SkladkaZUS,
                               wlasna ? blok->PIT36_StratNieodliczPrzezZmarlPrzeds : nullptr}));
  // An exact 0 passes without a message. Only deductions above the income reach the correction
  // below: income 20000 with deductions of 23000 gives 0 and not -3000.
  if (VarToAmount(v) >= 0) {
    SetAsVariant(v);
    return;
  }
  SetValue(0);
  // The taxpayer's message names five deductions and the spouse's four, matching the sum above,
  // where the deceased entrepreneur's losses are taken off in the own column alone.
  if (wlasna)
    AddInfo(TUserMsg{"W poz. %s skorygowano sumę odliczeń z poz. %s, %s, %s, %s i %s do wysokości "
                     "sumy dochodów z poz. %s i %s.",
                     {}},
            {NumerPola(), PozycjaPola(blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a),
             PozycjaPola(blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b),
             blok->PIT36_StratyZLatUbieglych->NumerPola(),
             PozycjaPola(blok->PIT36_StratNieodliczPrzezZmarlPrzeds),
             blok->PIT36PIT37_SkladkaZUS->NumerPola(), dochod->NumerPola(), dzieci->NumerPola()});
  else
    AddInfo(TUserMsg{"W poz. %s skorygowano sumę odliczeń z poz. %s, %s, %s i %s do wysokości "
                     "sumy dochodów z poz. %s i %s.",
                     {}},
            {NumerPola(), PozycjaPola(blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a),
             PozycjaPola(blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b),
             blok->PIT36_StratyZLatUbieglych->NumerPola(), blok->PIT36PIT37_SkladkaZUS->NumerPola(),
             dochod->NumerPola(), dzieci->NumerPola()});
}

// ---------------------------------------------------------------------------
// Deductions from income of a person

namespace {

// The income after deductions in part less the deductions the reduction and
// the exempt income come after, of the node's person.
TPoleFormularza* DochodPoOdliczenCzesciOsoby(const TFormNode* pNode) {
  return StratyIZwolnieniaOsoby(pNode)->PIT36_DochodPoOdliczenCzesc;
}
// Its value, computed for the years without the position.
Variant WartoscDochoduPoOdliczenCzesci(const TFormNode* pNode) {
  // The position's own Variant is preferred where the year has it, so its state is kept; the
  // computed substitute is an amount in any case, even when nothing was entered.
  if (TPoleFormularza* czesc = DochodPoOdliczenCzesciOsoby(pNode)) return czesc->AsVariant();
  return Variant::FromCurrency(
      DochodPoOdliczeniuCzesciOsoby(ZeznanieWezla(pNode), OsobaWezla(pNode)));
}

// The part of the joint income the position of a reduction belongs to.
std::string CzescMalzonkow(const TFormNode* pNode) {
  // The addition is empty unless the spouse's fields may be filled, as a message about a single
  // person needs no mention of whose part is meant.
  if (!ZeznanieWezla(pNode).WypelnianiePolMalzonkaDozwolone()) return {};
  return PodatnikOnFormSekcji(pNode) ? " (w części przypadającej na podatnika)"
                                     : " (w części przypadającej na małżonka)";
}

}  // namespace

void TOdliczeniaOdDochoduOsoby::DoCalculate() {
  TFormulKogoData::DoCalculate();
  // The position number is looked up at calculation time, which is why the node could be created
  // without a caption.
  PIT36_KwKosztKwalifikWykazNaPITBR->SetCaption(
      "Kwota kosztów kwalifikowanych wykazana w poz. " +
      NumerPozycjiAnalitycznej("PITBR.PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG.Kwota") +
      " załącznika PIT/BR");
}

void TPIT36_ppDodatkowaObnizkaDochod::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  // The limit is shown only next to a claimed reduction; while the parent is empty the limit is
  // emptied as well. The type is tested before the cast because Parent() is a plain node.
  if (Parent()->Is<TPoleFormularza>() && static_cast<TPoleFormularza*>(Parent())->Empty()) {
    SetEmpty(true);
    return;
  }
  TOdliczeniaOdDochoduOsoby* odliczenia = OdliczeniaOdDochoduOsobyWezla(this);
  // The reduction comes after the PIT/O deductions, the qualified costs and the person's interest
  // share. An income of 50000 less 5000, 3000 and 2000 gives a limit of 40000.
  const Variant limit = VarSub(WartoscDochoduPoOdliczenCzesci(this),
                               EmptyAwareSum({odliczenia->PIT36PIT37_OdliczeniaOdDochodu,
                                              odliczenia->PIT36_OdliczZTytKosztKwalifikWRokuPodatk,
                                              odliczenia->PIT36_ppOdsetkiOdKredytu}));
  // An unassigned result is told apart from zero and passed on as it is, while a zero or negative
  // one is stored as a plain 0.
  if (!limit.IsUnassigned() && VarToAmount(limit) <= 0)
    SetValue(0);
  else
    SetAsVariant(limit);
}

void TPIT36_DodatkowaObnizkaDochod::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The test is the reverse of the one in the child: the child computes the limit in the
  // calculation phase, and this method checks the claim outside it, when the amounts it compares
  // with have been worked out.
  if (FazaObliczen(this)) return;
  if (!KolumnaDozwolona(this) || !PITSkalaJestPIT36(this) || Empty()) return;
  auto* odliczenia = static_cast<TOdliczeniaOdDochoduOsoby*>(Parent());
  TPoleFormularza* czesc = DochodPoOdliczenCzesciOsoby(this);
  const Variant roznica =
      VarSub(WartoscDochoduPoOdliczenCzesci(this),
             EmptyAwareSum({odliczenia->PIT36PIT37_OdliczeniaOdDochodu,
                            odliczenia->PIT36_OdliczZTytKosztKwalifikWRokuPodatk,
                            odliczenia->PIT36_ppOdsetkiOdKredytu}));
  // The limit is worked out afresh with the same deductions as in TPIT36_ppDodatkowaObnizkaDochod,
  // so a change to one list has to be made in the other. A negative difference counts as 0, and
  // any positive claim is then too high.
  const Currency limit = VarToAmount(roznica) < 0 ? 0 : VarToAmount(roznica);
  if (KwotaPola(this) <= limit) return;
  // The claimed amount is not cut, unlike losses and contributions; the user gets the limit and
  // has to lower the amount. The part of the joint income is appended to the last position number,
  // since the text has no placeholder for it.
  AddErr(errMid,
         TUserMsg{"Kwota obniżki z poz. %s jest większa od kwoty dochodu z poz. %s po odliczeniu "
                  "sumy kwot z poz. %s, %s i %s. Należy pomniejszyć obniżkę do kwoty %m!",
                  {}},
         {NumerPola(), PozycjaPola(czesc), odliczenia->PIT36PIT37_OdliczeniaOdDochodu->NumerPola(),
          odliczenia->PIT36_OdliczZTytKosztKwalifikWRokuPodatk->NumerPola(),
          odliczenia->PIT36_ppOdsetkiOdKredytu->NumerPola() + CzescMalzonkow(this),
          TFormatArg::Amount(limit)});
}

void TPIT36_DochodZwolnionyOdPodatku::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!KolumnaDozwolona(this) || !PITSkalaJestPIT36(this)) return;
  auto* odliczenia = static_cast<TOdliczeniaOdDochoduOsoby*>(Parent());
  TPoleFormularza* zw63a =
      StratyIZwolnieniaOsoby(this)->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a;
  // The exemption excludes two others, the 63a income and the additional reduction. Each pair is
  // tested separately, so a return with all three filled in gets both messages. What counts is
  // whether a position is filled, and an entered 0 may therefore be enough.
  if (!Empty() && !zw63a->Empty())
    AddErr(errMid,
           TUserMsg{"Jednocześnie wpisano kwoty w poz. %s oraz %s. Nie można jednocześnie "
                    "korzystać z odliczenia dwóch różnych dochodów zwolnionych od podatku.",
                    {}},
           {NumerPola(), zw63a->NumerPola()});
  if (!Empty() && !odliczenia->PIT36_DodatkowaObnizkaDochod->Empty())
    AddErr(errMid,
           TUserMsg{"Jednocześnie wpisano kwoty w poz. %s oraz %s. Nie można jednocześnie "
                    "korzystać z odliczenia dochodu zwolnionego i dodatkowej obniżki.",
                    {}},
           {NumerPola(), odliczenia->PIT36_DodatkowaObnizkaDochod->NumerPola()});

  TPoleFormularza* czesc = DochodPoOdliczenCzesciOsoby(this);
  const Currency limit = DochodOsobyDlaZwolnieniaSSE(ZeznanieWezla(this), OsobaWezla(this));
  // The limit is written before the test for an empty claim, so the user can see how much may be
  // exempt without having entered anything.
  PIT36_ppDochodZwolnionyOdPodatku->SetValue(limit);
  if (Empty() || KwotaPola(this) <= limit) return;
  TOdliczeniaOdDochodu* formularza = ZeznanieWezla(this).OdliczeniaOdDochodu;
  // The text names the interest and housing positions of the whole return, while the limit takes
  // off only the person's shares of them; the ending from CzescMalzonkow tells the user that a
  // spouse's part is meant.
  AddErr(errMid,
         TUserMsg{"Kwota dochodu zwolnionego od podatku z poz. %s jest większa od kwoty dochodu z "
                  "poz. %s po odliczeniu sumy kwot z poz. %s, %s, %s i %s. Należy pomniejszyć "
                  "kwotę dochodu zwolnionego do kwoty %m!",
                  {}},
         {NumerPola(), PozycjaPola(czesc), odliczenia->PIT36PIT37_OdliczeniaOdDochodu->NumerPola(),
          odliczenia->PIT36_OdliczZTytKosztKwalifikWRokuPodatk->NumerPola(),
          formularza->PIT36PIT37_OdsetkiOdKredytu->NumerPola(),
          formularza->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu->NumerPola() + CzescMalzonkow(this),
          TFormatArg::Amount(limit)});
}

// The exempt income of a special economic zone is part of one spouse's
// income: under joint taxation it may take that income down to 0 and never
// reach into the other spouse's.
Currency DochodOsobyDlaZwolnieniaSSE(TPITSkala& pPIT, TKogoDane pOsoba) {
  // The person's shares of the interest relief and of the housing expenses are used, not the
  // amounts of the return, so those shares must be calculated first. With 60000 left in part, 5000
  // of PIT/O deductions, 2000 of interest and 3000 of housing expenses, the limit is 50000.
  TOdliczeniaOdDochoduOsoby* odliczenia = pPIT.OdliczeniaOdDochoduMalzonkow->KolumnaOsoby(pOsoba);
  Currency dochod = DochodPoOdliczeniuCzesciOsoby(pPIT, pOsoba);
  for (TPoleFormularza* odliczenie :
       {static_cast<TPoleFormularza*>(odliczenia->PIT36PIT37_OdliczeniaOdDochodu),
        static_cast<TPoleFormularza*>(odliczenia->PIT36_ppOdsetkiOdKredytu),
        static_cast<TPoleFormularza*>(odliczenia->PIT36_OdliczZTytKosztKwalifikWRokuPodatk),
        static_cast<TPoleFormularza*>(odliczenia->PIT36_DodatkowaObnizkaDochod),
        static_cast<TPoleFormularza*>(odliczenia->PIT36_ppWydatkiMieszkDoOdliczOdDochodu)})
    dochod = AmountSub(dochod, KwotaPola(odliczenie));
  return dochod > 0 ? dochod : 0;
}

// ---------------------------------------------------------------------------
// Income after deductions and the housing expenses of the return

void TPIT36PIT37_DochodPoOdliczeniach::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  TOdliczeniaOdDochodu* sekcja = pit.OdliczeniaOdDochodu;
  // Each spouse deducts from his own income (art. 26 ust. 1): joint
  // taxation adds the incomes, not the deductions, so what a spouse's
  // deductions leave over his income is not taken off the other's.
  Currency dochod = 0;
  bool skorygowano = false;
  for (TKogoDane osoba : {kdPod, kdMal}) {
    TOdliczeniaOdDochoduStratOsoby* straty =
        pit.OdliczeniaOdDochoduStratMalzonkow->KolumnaOsoby(osoba);
    TOdliczeniaOdDochoduOsoby* osobowe = pit.OdliczeniaOdDochoduMalzonkow->KolumnaOsoby(osoba);
    Currency dochod_osoby = 0;
    Currency odliczenia_osoby = KwotaPola(osobowe->PIT36PIT37_OdliczeniaOdDochodu);
    // The forms start from different amounts. On PIT-37 the contributions have to be taken off
    // here; on PIT-36 DochodPoOdliczeniuCzesciOsoby has already done so, and what remains are the
    // qualified costs and the additional reduction.
    if (pit.JestPIT37()) {
      dochod_osoby =
          KwotaPola(pit.RazemDochodyMalzonkow->KolumnaOsoby(osoba)->PIT36PIT37_RazemDochod);
      odliczenia_osoby = AmountAdd(odliczenia_osoby, KwotaPola(straty->PIT36PIT37_SkladkaZUS));
    } else {
      dochod_osoby = DochodPoOdliczeniuCzesciOsoby(pit, osoba);
      odliczenia_osoby = AmountAdd(
          AmountAdd(odliczenia_osoby, KwotaPola(osobowe->PIT36_OdliczZTytKosztKwalifikWRokuPodatk)),
          KwotaPola(osobowe->PIT36_DodatkowaObnizkaDochod));
    }
    const Currency po_odliczeniach = AmountSub(dochod_osoby, odliczenia_osoby);
    // A spouse's shortfall adds nothing and is only remembered for the message. With 50000 less
    // 10000 for one spouse and 5000 less 8000 for the other, the sum is 40000 and not 37000.
    // Exactly 0 is not a correction.
    if (po_odliczeniach > 0)
      dochod = AmountAdd(dochod, po_odliczeniach);
    else if (po_odliczeniach < 0)
      skorygowano = true;
  }
  // The interest relief of the return is the spouses' together.
  dochod = AmountSub(dochod, KwotaPola(sekcja->PIT36PIT37_OdsetkiOdKredytu));
  // The relief can exceed the joint rest as well, and the result then stops at 0. Housing expenses
  // are not taken off here, because they use this result as their own cap.
  if (dochod < 0) {
    dochod = 0;
    skorygowano = true;
  }
  SetValue(dochod);
  // The correction is explained on PIT-36 only; the positions named in the message belong to that
  // form's chain of deductions.
  if (!skorygowano || pit.JestPIT37()) return;
  AddInfo(
      TUserMsg{"Obliczono dochód w poz. %s korygując kwotę odliczeń do wysokości sumy "
               "dochodów z poz. %s i %s.",
               {}},
      {NumerPola(),
       PozycjaPola(
           pit.OdliczeniaOdDochoduStratMalzonkow->KolumnaOsoby(kdPod)->PIT36_DochodPoOdliczenCzesc),
       PozycjaPola(pit.OdliczeniaOdDochoduStratMalzonkow->KolumnaOsoby(kdMal)
                       ->PIT36_DochodPoOdliczenCzesc)});
}

void TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  // Without expenses from the PIT/D the deduction is emptied, and the income after deductions is
  // not consulted.
  if (!PoleMaWartosc(PIT36PIT37_OdliczeniaMieszkanioweOdDochodu)) {
    SetEmpty(true);
    return;
  }
  // The cap is the income of the whole return after the other deductions, so
  // PIT36PIT37_DochodPoOdliczeniach has to be calculated before the expenses. A result below 0,
  // which could be set from outside the calculation, counts as 0.
  const Currency dochod =
      KwotaPola(static_cast<TOdliczeniaOdDochodu*>(Parent())->PIT36PIT37_DochodPoOdliczeniach);
  const Currency limit = dochod >= 0 ? dochod : 0;
  const Currency wydatki = KwotaPola(PIT36PIT37_OdliczeniaMieszkanioweOdDochodu);
  // The smaller amount wins: expenses of 12000 against an income of 9000 give a deduction of 9000.
  SetValue(wydatki < limit ? wydatki : limit);
}

void TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  auto* wydatki = static_cast<TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu*>(Parent());
  TPoleFormularza* przedLimitem = wydatki->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu;
  if (!PoleMaWartosc(przedLimitem)) {
    SetEmpty(true);
    return;
  }
  // What the cap cut off is carried over, in the example above 12000 - 9000 = 3000. The parent's
  // value must already be the capped one; an old value there would shift the wrong amount into the
  // following years.
  SetValue(AmountSub(KwotaPola(przedLimitem), KwotaPola(wydatki)));
}

}  // namespace calc
