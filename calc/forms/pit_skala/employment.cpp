#include "calc/forms/pit_skala/employment.h"

namespace calc {

void TPIT36PIT37_PrzychSP::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppPrzychSPKraj =
      MakeNode<TPIT36PIT37_ppPrzychSPKraj>(this, "Przychód - uzyskany na terytorium RP");
  PIT36_ppPrzychSPZagr = MakeNode<TPIT36_ppPrzychSPZagr>(
      this, "Przychód - uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36PIT37_PrzychSP50ProcKoszty::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppPrzychSP50ProcKosztyKraj = MakeNode<TPIT36PIT37_ppPrzychSP50ProcKosztyKraj>(
      this,
      "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. "
      "9 pkt 3 ustawy - uzyskany na terytorium RP");
  PIT36_ppPrzychSP50ProcKosztyZagr = MakeNode<TPIT36_ppPrzychSP50ProcKosztyZagr>(
      this,
      "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. "
      "9 pkt 3 ustawy - uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36PIT37_ppKosztySPIloscSP::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZJednegoSP = AddEnum<TZJednegoSP>();
  ZJednegoSP->SetCaption("Z jednego stosunku pracy");
  ZWieluSP = AddEnum<TZWieluSP>();
  ZWieluSP->SetCaption("Z wielu stosunków pracy");
}

void TPIT36PIT37_ppKosztySPInfoDojazd::InitializeChilds() {
  TPFEnum::InitializeChilds();
  BezDojazdu = AddEnum<TBezDojazdu>();
  BezDojazdu->SetCaption("Bez dojazdu z innej miejscowości");
  ZDojazdem = AddEnum<TZDojazdem>();
  ZDojazdem->SetCaption("Dojazd z innej miejscowości");
}

void TPIT36PIT37_ppKosztySPDodatekZaRozlake::InitializeChilds() {
  TPFEnum::InitializeChilds();
  NieBylWyplDodatekZaRozlake = AddEnum<TNieBylWyplDodatekZaRozlake>();
  NieBylWyplDodatekZaRozlake->SetCaption("Nie był wypłacany dodatek za rozłąkę");
  BylWyplDodatekZaRozlake = AddEnum<TBylWyplDodatekZaRozlake>();
  BylWyplDodatekZaRozlake->SetCaption("Był wypłacany dodatek za rozłąkę");
}

void TPIT36PIT37_ppKosztySPBezAutorskDodatkInf::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_ppKosztySPIloscSP = MakeNode<TPIT36PIT37_ppKosztySPIloscSP>(this, std::string());
  PIT36PIT37_ppKosztySPInfoDojazd = MakeNode<TPIT36PIT37_ppKosztySPInfoDojazd>(this, std::string());
  PIT36PIT37_ppKosztySPDodatekZaRozlake =
      MakeNode<TPIT36PIT37_ppKosztySPDodatekZaRozlake>(this, std::string());
}

void TPIT36PIT37_ppKosztySPAutorskie::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKosztySPAutorskieKraj = MakeNode<TPIT36PIT37_ppKosztySPAutorskieKraj>(
      this,
      "Faktycznie poniesione koszty uzyskania przychodów z Polski (art. 22 ust. 9 pkt 3 ustawy) z "
      "tytułu korzystania przez twórców z praw autorskich i artystów wykonawców z praw pokrewnych, "
      "w rozumieniu odrębnych przepisów, lub rozporządzania przez nich tymi prawami");
  PIT36_ppKosztySPAutorskieZagr = MakeNode<TPIT36_ppKosztySPAutorskieZagr>(
      this,
      "Faktycznie poniesione koszty uzyskania przychodów z zagranicy (art. 22 ust. 9 pkt 3 ustawy) "
      "z tytułu korzystania przez twórców z praw autorskich i artystów wykonawców z praw "
      "pokrewnych, w rozumieniu odrębnych przepisów, lub rozporządzania przez nich tymi prawami");
}

void TPIT36PIT37_ppKosztySPBilety::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKosztySPKrajBilety = MakeNode<TPIT36PIT37_ppKosztySPKrajBilety>(
      this,
      "Wydatki z Polski (udokumentowane wyłącznie imiennymi biletami okresowymi) na dojazd do "
      "zakładu lub zakładów pracy środkami transportu autobusowego, kolejowego, promowego lub "
      "komunikacji miejskiej");
  PIT36PIT37_ppKosztySPZagrBilety = MakeNode<TPIT36PIT37_ppKosztySPZagrBilety>(
      this,
      "Wydatki z zagranicy (udokumentowane wyłącznie imiennymi biletami okresowymi) na dojazd do "
      "zakładu lub zakładów pracy środkami transportu autobusowego, kolejowego, promowego lub "
      "komunikacji miejskiej");
}

void TPIT36PIT37_ppKosztySPKw::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKosztySPKwKraj =
      MakeNode<TPIT36PIT37_ppKosztySPKwKraj>(this, "Koszty uzyskania przychodów z Polski");
  PIT36_ppKosztySPKwZagr =
      MakeNode<TPIT36_ppKosztySPKwZagr>(this, "Koszty uzyskania przychodów z zagranicy");
}

void TPIT36PIT37_KosztySP::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKosztySPBezAutorskDodatkInf = MakeNode<TPIT36PIT37_ppKosztySPBezAutorskDodatkInf>(
      this, "Informacje (łącznie z Polski i zagranicy) dotyczące kosztów uzyskania przychodów");
  PIT36PIT37_ppKosztySPAutorskie = MakeNode<TPIT36PIT37_ppKosztySPAutorskie>(this, std::string());
  PIT36PIT37_ppKosztySPBilety = MakeNode<TPIT36PIT37_ppKosztySPBilety>(this, std::string());
  PIT36PIT37_ppKosztySPKw = MakeNode<TPIT36PIT37_ppKosztySPKw>(this, std::string());
  PIT36PIT37_ppKosztySPKwPoLimicie =
      MakeNode<TPIT36PIT37_ppKosztySPKwPoLimicie>(this, std::string());
}

void TPIT36PIT37_KosztySP50Proc::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKosztySP50ProcKraj = MakeNode<TPIT36PIT37_ppKosztySP50ProcKraj>(
      this,
      "Koszty uzyskania przychodu odliczane na podstawie art. 22 ust. 9 pkt 3 ustawy - poniesione "
      "w celu osiągnięcia przychodów z kraju");
  PIT36_ppKosztySP50ProcZagr = MakeNode<TPIT36_ppKosztySP50ProcZagr>(
      this,
      "Koszty uzyskania przychodu odliczane na podstawie art. 22 ust. 9 pkt 3 ustawy - poniesione "
      "w celu osiągnięcia przychodów z zagranicy wykazanych w informacji PIT/ZG");
}

void TDochodyStosunekPracy::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_PrzychSP = MakeNode<TPIT36PIT37_PrzychSP>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nPrzychód");
  PIT36PIT37_PrzychSP50ProcKoszty = MakeNode<TPIT36PIT37_PrzychSP50ProcKoszty>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nPrzychód, do "
      "którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 3 "
      "ustawy");
  PIT36PIT37_KosztySP = MakeNode<TPIT36PIT37_KosztySP>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nKoszty "
      "uzyskania przychodów");
  PIT36PIT37_KosztySP50Proc = MakeNode<TPIT36PIT37_KosztySP50Proc>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nKoszty "
      "uzyskania przychodu odliczane na podstawie art. 22 ust. 9 pkt 3 ustawy, tj. z tytułu "
      "korzystania przez twórców z praw autorskich i artystów wykonawców z praw pokrewnych, w "
      "rozumieniu odrębnych przepisów, lub rozporządzania przez nich tymi prawami");
  PIT36PIT37_DochodSP = MakeNode<TPIT36PIT37_DochodSP>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nDochód");
  PIT36PIT37_StrataSP = MakeNode<TPIT36PIT37_StrataSP>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nStrata");
  PIT36PIT37_ZalSP = MakeNode<TPIT36PIT37_ZalSP>(this, std::string());
}

// @@HANDWRITTEN@@

}  // namespace calc
