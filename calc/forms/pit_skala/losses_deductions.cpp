#include "calc/forms/pit_skala/losses_deductions.h"

namespace calc {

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
  if (ThisYear().BlokStratRozszerzony)
    PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b =
        MakeNode<TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b>(this, "TODO");
  PIT36_StratyZLatUbieglych = MakeNode<TPIT36_StratyZLatUbieglych>(
      this, "Straty z lat ubiegłych " + W + " - w wysokości nieprzekraczającej dochodu");
  if (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku)
    PIT36_StratNieodliczPrzezZmarlPrzeds =
        MakeNode<TPIT36_StratNieodliczPrzezZmarlPrzeds>(this, "TODO");
  PIT36PIT37_SkladkaZUS =
      MakeNode<TPIT36PIT37_SkladkaZUS>(this, "Składki na ubezpieczenia społeczne " + W);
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

void TPIT36_OdliczZTytKosztKwalifikWRokuPodatk::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan =
      MakeNode<TPIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan>(this, std::string());
}

void TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan =
      MakeNode<TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan>(this,
                                                                                    std::string());
}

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
  PIT36_ppOdsetkiOdKredytu = MakeNode<TPIT36_ppOdsetkiOdKredytu>(
      this, "Odsetki od kredytu (pożyczki) mieszkaniowego przypadające na " + W);
  PIT36_ppWydatkiMieszkDoOdliczOdDochodu = MakeNode<TPIT36_ppWydatkiMieszkDoOdliczOdDochodu>(
      this, "Wydatki mieszkaniowe przypadające na " + W + " do odliczenia w roku podatkowym");
}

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
  PIT36PIT37_DochodPoOdliczeniach =
      MakeNode<TPIT36PIT37_DochodPoOdliczeniach>(this, "Dochód po odliczeniach");
}

void TPIT36_StratyZLatUbieglychOpisOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ppStratyZLatUbieglychOpis = MakeNode<TPIT36_ppStratyZLatUbieglychOpis>(
      this, "Straty z lat ubiegłych " + W + " (wymienić źródła):");
}

void TPIT36_StratyZLatUbieglychOpis::InitializeChilds() {
  TPFTekst::InitializeChilds();
  StratyZLatUbieglychOpisMalzonkow =
      MakeNode<TPIT36_StratyZLatUbieglychOpisMalzonkow>(this, std::string());
}

}  // namespace calc
