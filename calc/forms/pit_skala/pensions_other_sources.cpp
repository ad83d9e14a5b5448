#include "calc/forms/pit_skala/pensions_other_sources.h"

namespace calc {

void TPIT36PIT37_Emer::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_PrzychEmer =
      MakeNode<TPIT36PIT37_PrzychEmer>(this,
                                       "Emerytury - renty oraz inne krajowe świadczenia, o których "
                                       "mowa w art. 34 ust. 7 ustawy\r\nPrzychód");
  PIT36PIT37_DochodEmer = MakeNode<TPIT36PIT37_DochodEmer>(this, "Dochód");
  PIT36PIT37_ZalEmer = MakeNode<TPIT36PIT37_ZalEmer>(this, std::string());
}

void TPIT36PIT37_PrzychInneZrodla::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppE1PrzychInneZrodla = MakeNode<TPIT36_ppE1PrzychInneZrodla>(
      this,
      "Emerytury - renty zagraniczne nieubruttowione stosownie do art. 55 ust. 6 ustawy\r\n(prawo "
      "do emer. - renty i obowiązek podatkowy istniał w dniu 1 stycznia 1992 r. lub po tym "
      "dniu)\r\n(wybierz właściwe podpole)");
  PIT36_ppE2PrzychInneZrodla = MakeNode<TPIT36_ppE2PrzychInneZrodla>(
      this,
      "Emerytury - renty zagraniczne, do których nie stosuje się art. 55 ust. 6 ustawy\r\n(prawo "
      "do emer. - renty i obowiązek podatkowy istniały przed dniem 1 stycznia 1992 r.)\r\n(wybierz "
      "właściwe podpole)");
  PIT36PIT37_ppKrajPrzychInneZrodla =
      MakeNode<TPIT36PIT37_ppKrajPrzychInneZrodla>(this, std::string());
  PIT36_ppZagrPrzychInneZrodla = MakeNode<TPIT36_ppZagrPrzychInneZrodla>(
      this,
      "Przychody z zagranicy z innych źródeł, niewymienionych w wierszach powyższych i w podpolach "
      "powyższych\r\n(wybierz właściwe podpole)");
  PIT36_ppE3PrzychInneZrodla = MakeNode<TPIT36_ppE3PrzychInneZrodla>(this, std::string());
  PIT36_ppE4PrzychInneZrodla = MakeNode<TPIT36_ppE4PrzychInneZrodla>(this, std::string());
}

void TPIT36PIT37_KosztyInneZrodla::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKrajKosztyInneZrodla =
      MakeNode<TPIT36PIT37_ppKrajKosztyInneZrodla>(this, std::string());
  PIT36_ppZagrKosztyInneZrodla = MakeNode<TPIT36_ppZagrKosztyInneZrodla>(
      this,
      "Koszty uzyskania przychodów z zagranicy z innych źródeł, niewymienionych w wierszach "
      "powyższych\r\n(wybierz właściwe podpole)");
}

void TPIT36PIT37_DochodInneZrodla::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_DochodPozostaleInneZrodla = MakeNode<TPIT36_DochodPozostaleInneZrodla>(
      this, "Dochód z wyjątkiem emerytur - rent z zagranicy");
}

void TPIT36PIT37_InneZrodla::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_PrzychInneZrodla = MakeNode<TPIT36PIT37_PrzychInneZrodla>(
      this, "Inne źródła, niewymienione w wierszach powyższych\r\nPrzychód");
  PIT36PIT37_KosztyInneZrodla = MakeNode<TPIT36PIT37_KosztyInneZrodla>(
      this, "Inne źródła, niewymienione w wierszach powyższych\r\nKoszty uzyskania przychodów");
  PIT36PIT37_DochodInneZrodla = MakeNode<TPIT36PIT37_DochodInneZrodla>(
      this, "Inne źródła, niewymienione w wierszach powyższych\r\nDochód");
  PIT36PIT37_StrataInneZrodla = MakeNode<TPIT36PIT37_StrataInneZrodla>(
      this, "Inne źródła, niewymienione w wierszach powyższych\r\nStrata");
  PIT36PIT37_ZalInneZrodla = MakeNode<TPIT36PIT37_ZalInneZrodla>(this, std::string());
}

void TPIT36_PrzychOdplatZbycInnychRzeczy::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppKrajPrzychOdplatZbycInnychRzeczy = MakeNode<TPIT36_ppKrajPrzychOdplatZbycInnychRzeczy>(
      this, "Przychód uzyskany na terytorium RP");
  PIT36_ppZagrPrzychOdplatZbycInnychRzeczy = MakeNode<TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy>(
      this, "Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36_KosztyOdplatZbycInnychRzeczy::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppKrajKosztyOdplatZbycInnychRzeczy = MakeNode<TPIT36_ppKrajKosztyOdplatZbycInnychRzeczy>(
      this,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów uzyskanych "
      "na terytorium RP");
  PIT36_ppZagrKosztyOdplatZbycInnychRzeczy = MakeNode<TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy>(
      this,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów z zagranicy "
      "wykazanych w informacji PIT/ZG");
}

void TPIT36_OdplatZbycInnychRzeczy::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36_PrzychOdplatZbycInnychRzeczy = MakeNode<TPIT36_PrzychOdplatZbycInnychRzeczy>(
      this, "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy\r\nPrzychód");
  PIT36_KosztyOdplatZbycInnychRzeczy = MakeNode<TPIT36_KosztyOdplatZbycInnychRzeczy>(
      this,
      "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy\r\nKoszty uzyskania "
      "przychodów");
  PIT36_DochodOdplatZbycInnychRzeczy = MakeNode<TPIT36_DochodOdplatZbycInnychRzeczy>(
      this, "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy\r\nDochód");
  PIT36_StrataOdplatZbycInnychRzeczy = MakeNode<TPIT36_StrataOdplatZbycInnychRzeczy>(
      this, "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy\r\nStrata");
}

void TPIT36_PrzychDzialNierejestrArt20Ust1ba::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba>(this,
                                                              "Przychód uzyskany na terytorium RP");
  PIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba>(
          this, "Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36_KosztyDzialNierejestrArt20Ust1ba::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba>(this, std::string());
  PIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba>(this, std::string());
}

void TPIT36_DzialNierejestrArt20Ust1baPakiet::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36_PrzychDzialNierejestrArt20Ust1ba = MakeNode<TPIT36_PrzychDzialNierejestrArt20Ust1ba>(
      this, "Działalność nierejestrowana, określona w art. 20 ust. 1ba ustawy");
  PIT36_KosztyDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_KosztyDzialNierejestrArt20Ust1ba>(this, "Koszty uzyskania przychodów");
  PIT36_DochodDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_DochodDzialNierejestrArt20Ust1ba>(this, "Dochód");
  PIT36_StrataDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_StrataDzialNierejestrArt20Ust1ba>(this, "Strata");
}

// @@HANDWRITTEN@@

}  // namespace calc
