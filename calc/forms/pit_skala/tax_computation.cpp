#include "calc/forms/pit_skala/tax_computation.h"

namespace calc {

void TPIT36_IloscStosunkowPracy::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZJednegoSP = AddEnum<TZJednegoSP>();
  ZJednegoSP->SetCaption("Z jednego stosunku pracy");
  ZWieluSP = AddEnum<TZWieluSP>();
  ZWieluSP->SetCaption("Z wielu stosunków pracy");
}

void TPIT36_InfoDojazd::InitializeChilds() {
  TPFEnum::InitializeChilds();
  BezDojazdu = AddEnum<TBezDojazdu>();
  BezDojazdu->SetCaption("Bez dojazdu z innej miejscowości");
  ZDojazdem = AddEnum<TZDojazdem>();
  ZDojazdem->SetCaption("Dojazd z innej miejscowości");
}

void TPIT36_DodatekZaRozlake::InitializeChilds() {
  TPFEnum::InitializeChilds();
  BylWyplDodatekZaRozlake = AddEnum<TBylWyplDodatekZaRozlake>();
  BylWyplDodatekZaRozlake->SetCaption("Był wypłacany dodatek za rozłąkę");
  NieBylWyplDodatekZaRozlake = AddEnum<TNieBylWyplDodatekZaRozlake>();
  NieBylWyplDodatekZaRozlake->SetCaption("Nie był wypłacany dodatek za rozłąkę");
}

void TPIT36_IloscStosunkowPrawnych::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZJednegoSP = AddEnum<TZJednegoSP>();
  ZJednegoSP->SetCaption("Z JEDNEGO stosunku prawnego");
  ZWieluSP = AddEnum<TZWieluSP>();
  ZWieluSP->SetCaption(
      "Od więcej niż jednego podmiotu albo od tego samego podmiotu, ale z tytułu KILKU stosunków "
      "prawnych");
}

void TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36_ZagranicaKosztySPIloscSPMetProgres =
      MakeNode<TPIT36_ZagranicaKosztySPIloscSPMetProgres>(this, std::string());
  PIT36_ZagranicaKosztySPInfoDojazdMetProgres =
      MakeNode<TPIT36_ZagranicaKosztySPInfoDojazdMetProgres>(this, std::string());
  PIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres =
      MakeNode<TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres>(this, std::string());
}

void TPIT36_ZagranicaSPBezAutors50ProcMetProgres::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36_ZagranicaPrzychodSPMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodSPMetProgres>(this, std::string());
  PIT36_ZagranicaKosztySPKwMetProgres =
      MakeNode<TPIT36_ZagranicaKosztySPKwMetProgres>(this, std::string());
  PIT36_ZagranicaKosztySPKwPoLimicieMetProgres =
      MakeNode<TPIT36_ZagranicaKosztySPKwPoLimicieMetProgres>(this, std::string());
  PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres =
      MakeNode<TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres>(this, std::string());
  PIT36_ZagranicaKosztySPBiletyMetProgres =
      MakeNode<TPIT36_ZagranicaKosztySPBiletyMetProgres>(this, std::string());
  PIT36_ZagranicaKosztySPAutorskieMetProgres =
      MakeNode<TPIT36_ZagranicaKosztySPAutorskieMetProgres>(this, std::string());
}

void TPIT36_ZagranicaSPZAutors50ProcMetProgres::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36_ZagranicaPrzychodSP50ProcMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodSP50ProcMetProgres>(this, std::string());
  PIT36_Zagranica50ProcKosztySPMetProgres =
      MakeNode<TPIT36_Zagranica50ProcKosztySPMetProgres>(this, std::string());
}

void TPIT36_ZagranicaDochodSPMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ZagranicaSPBezAutors50ProcMetProgres =
      MakeNode<TPIT36_ZagranicaSPBezAutors50ProcMetProgres>(this, std::string());
  PIT36_ZagranicaSPZAutors50ProcMetProgres =
      MakeNode<TPIT36_ZagranicaSPZAutors50ProcMetProgres>(this, std::string());
}

void TPIT36_ppDochodyOsiagnieteZaGranica::InitializeChilds() {
  TPFEnum::InitializeChilds();
  DochodyOsiagnieteZaGranicaSamodzielnie = AddEnum<TDochodyOsiagnieteZaGranicaSamodzielnie>();
  DochodyOsiagnieteZaGranicaSamodzielnie->SetCaption("Kwota będzie obliczona samodzielnie.");
  DochodyOsiagnieteZaGranicaPrzezProgram = AddEnum<TDochodyOsiagnieteZaGranicaPrzezProgram>();
  DochodyOsiagnieteZaGranicaPrzezProgram->SetCaption(
      "Kwota dochodu będzie obliczona automatycznie na podstawie danych z dołączonego(-ych) "
      "załącznika(-ów) PIT/ZG\r\n\r\nW przypadkach wymienionych poniżej należy wpisać samodzielnie "
      "obliczoną kwotę dochodu z zagranicy:\r\n- przychody i koszty ze stosunku pracy uzyskane w "
      "więcej niż jednym państwie, w którym stosuje się metodę wyłączenia z progresją, w okresach "
      "nakładających się na siebie, gdy o podwyższonych limitach kosztów decydują zaznaczenia "
      "jednego stosunku pracy na poszczególnych załącznikach PIT/ZG,\r\n- przychody i koszty z "
      "działalności wykonywanej osobiście, o której mowa w art. 13 pkt 5, 7 i 9 ustawy, uzyskane w "
      "więcej niż jednym państwie, w którym stosuje się metodę wyłączenia z progresją, w okresach "
      "nakładających się na siebie, gdy o podwyższonych limitach kosztów decydują zaznaczenia "
      "jednego stosunku prawnego na poszczególnych załącznikach PIT/ZG.");
}

void TPIT36_ZagranicaDochodDGMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ZagranicaPrzychodDGMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodDGMetProgres>(this, std::string());
  PIT36_ZagranicaKosztyDGMetProgres =
      MakeNode<TPIT36_ZagranicaKosztyDGMetProgres>(this, std::string());
}

void TPIT36_ZagranicaKosztyDzialOsobMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres =
      MakeNode<TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres>(this, std::string());
  PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres =
      MakeNode<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres>(this, std::string());
  PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres =
      MakeNode<TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres>(this, std::string());
  PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres =
      MakeNode<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres>(this, std::string());
  PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres =
      MakeNode<TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres>(this, std::string());
  PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres =
      MakeNode<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres>(this, std::string());
  PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres =
      MakeNode<TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres>(this, std::string());
  PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres =
      MakeNode<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres>(this,
                                                                                std::string());
}

void TPIT36_ZagranicaDochodDzialOsobMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ZagranicaPrzychodDzialOsobMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodDzialOsobMetProgres>(this, std::string());
  PIT36_ZagranicaKosztyDzialOsobMetProgres =
      MakeNode<TPIT36_ZagranicaKosztyDzialOsobMetProgres>(this, std::string());
}

void TPIT36_ZagranicaDochodNajemMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ZagranicaPrzychodNajemMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodNajemMetProgres>(this, std::string());
  PIT36_ZagranicaKosztyNajemMetProgres =
      MakeNode<TPIT36_ZagranicaKosztyNajemMetProgres>(this, std::string());
}

void TPIT36_ZagranicaDochodPrawaAutorskieMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ZagranicaPrzychodPrawaAutorskieMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodPrawaAutorskieMetProgres>(this, std::string());
  PIT36_ZagranicaKosztyPrawaAutorskieMetProgres =
      MakeNode<TPIT36_ZagranicaKosztyPrawaAutorskieMetProgres>(this, std::string());
  PIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres =
      MakeNode<TPIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres>(this, std::string());
}

void TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres>(this, std::string());
  PIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres =
      MakeNode<TPIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres>(this, std::string());
}

void TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres>(this, std::string());
  PIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres =
      MakeNode<TPIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres>(this, std::string());
}

void TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres>(this, std::string());
  PIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres =
      MakeNode<TPIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres>(this, std::string());
}

void TPIT36_DochodyOsiagnieteZaGranica::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ZagranicaDochodSPMetProgres =
      MakeNode<TPIT36_ZagranicaDochodSPMetProgres>(this, std::string());
  PIT36_ppDochodyOsiagnieteZaGranica =
      MakeNode<TPIT36_ppDochodyOsiagnieteZaGranica>(this, std::string());
  PIT36_ZagranicaDochodDGMetProgres =
      MakeNode<TPIT36_ZagranicaDochodDGMetProgres>(this, std::string());
  PIT36_ZagranicaDochodDzialOsobMetProgres =
      MakeNode<TPIT36_ZagranicaDochodDzialOsobMetProgres>(this, std::string());
  PIT36_ZagranicaDochodNajemMetProgres =
      MakeNode<TPIT36_ZagranicaDochodNajemMetProgres>(this, std::string());
  PIT36_ZagranicaDochodPrawaAutorskieMetProgres =
      MakeNode<TPIT36_ZagranicaDochodPrawaAutorskieMetProgres>(this, std::string());
  PIT36_ZagranicaDochodEmerytRentMetProgres =
      MakeNode<TPIT36_ZagranicaDochodEmerytRentMetProgres>(this, std::string());
  PIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres =
      MakeNode<TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres>(this, std::string());
  PIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProgres =
      MakeNode<TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProgres>(
          this,
          "Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
          "wymienionych w art. 13 pkt 5 ustawy");
  PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres =
      MakeNode<TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres>(
          this,
          "Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
          "wymienionych w art. 13 pkt 7 ustawy");
  PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres =
      MakeNode<TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres>(
          this,
          "Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
          "wymienionych w art. 13 pkt 9 ustawy");
  PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres =
      MakeNode<TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres>(this, std::string());
  if (ThisYear().DzialalnoscNierejestrowana)
    PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres =
        MakeNode<TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres>(this, std::string());
}

void TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36_ZagranicaKosztySPIloscSPMetProporcjon =
      MakeNode<TPIT36_ZagranicaKosztySPIloscSPMetProporcjon>(this, std::string());
  PIT36_ZagranicaKosztySPInfoDojazdMetProporcjon =
      MakeNode<TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon>(this, std::string());
  PIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon =
      MakeNode<TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon>(this, std::string());
}

void TPIT36_ZagranicaSPBezAutors50ProcProporcjon::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36_ZagranicaPrzychodSPMetProporcjon =
      MakeNode<TPIT36_ZagranicaPrzychodSPMetProporcjon>(this, std::string());
  PIT36_ZagranicaKosztySPKwMetProporcjon =
      MakeNode<TPIT36_ZagranicaKosztySPKwMetProporcjon>(this, std::string());
  PIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon =
      MakeNode<TPIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon>(this, std::string());
  PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon =
      MakeNode<TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon>(this, std::string());
  PIT36_ZagranicaKosztySPBiletyMetProporcjon =
      MakeNode<TPIT36_ZagranicaKosztySPBiletyMetProporcjon>(this, std::string());
  PIT36_ZagranicaKosztySPAutorskieMetProporcjon =
      MakeNode<TPIT36_ZagranicaKosztySPAutorskieMetProporcjon>(this, std::string());
}

void TPIT36_ZagranicaSPZAutors50ProcMetProporcjon::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36_ZagranicaPrzychodSP50ProcMetProporcjon =
      MakeNode<TPIT36_ZagranicaPrzychodSP50ProcMetProporcjon>(this, std::string());
  PIT36_Zagranica50ProcKosztySPMetProporcjon =
      MakeNode<TPIT36_Zagranica50ProcKosztySPMetProporcjon>(this, std::string());
}

void TPIT36_ZagranicaDochodSPMetProporcjon::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ZagranicaSPBezAutors50ProcProporcjon =
      MakeNode<TPIT36_ZagranicaSPBezAutors50ProcProporcjon>(this, std::string());
  PIT36_ZagranicaSPZAutors50ProcMetProporcjon =
      MakeNode<TPIT36_ZagranicaSPZAutors50ProcMetProporcjon>(this, std::string());
}

void TPIT36_pp1aPodatekZaplaconyZaGranica::InitializeChilds() {
  TPFEnum::InitializeChilds();
  DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie =
      AddEnum<TDochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie>();
  DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie->SetCaption(
      "Kwota będzie obliczona samodzielnie.");
  DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram =
      AddEnum<TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram>();
  DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram->SetCaption(
      "Kwota dochodu będzie obliczona automatycznie na podstawie danych z dołączonego(-ych) "
      "załącznika(-ów) PIT/ZG\r\n\r\nW przypadkach wymienionych poniżej należy wpisać samodzielnie "
      "obliczoną kwotę dochodu z zagranicy:\r\n- przychody i koszty ze stosunku pracy uzyskane w "
      "więcej niż jednym państwie, w którym stosuje się metodę proporcjonalną, w okresach "
      "nakładających się na siebie, gdy o podwyższonych limitach kosztów decydują zaznaczenia "
      "jednego stosunku pracy na poszczególnych załącznikach PIT/ZG,\r\n- przychody i koszty z "
      "działalności wykonywanej osobiście, o której mowa w art. 13 pkt 5, 7 i 9 ustawy, uzyskane w "
      "więcej niż jednym państwie, w którym stosuje się metodę proporcjonalną, w okresach "
      "nakładających się na siebie, gdy o podwyższonych limitach kosztów decydują zaznaczenia "
      "jednego stosunku prawnego na poszczególnych załącznikach PIT/ZG.");
}

void TPIT36_PodatekZaplaconyZaGranica::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ZagranicaDochodSPMetProporcjon =
      MakeNode<TPIT36_ZagranicaDochodSPMetProporcjon>(this, std::string());
  PIT36_ZagranicaDochodDGMetProporcjon =
      MakeNode<TPIT36_ZagranicaDochodDGMetProporcjon>(this, std::string());
  PIT36_ZagranicaDochodDzialOsobMetProporcjon =
      MakeNode<TPIT36_ZagranicaDochodDzialOsobMetProporcjon>(this, std::string());
  PIT36_ZagranicaDochodNajemMetProporcjon =
      MakeNode<TPIT36_ZagranicaDochodNajemMetProporcjon>(this, std::string());
  PIT36_ZagranicaDochodPrawaAutorskieMetProporcjon =
      MakeNode<TPIT36_ZagranicaDochodPrawaAutorskieMetProporcjon>(this, std::string());
  PIT36_ZagranicaDochodEmerytRentMetProporcjon =
      MakeNode<TPIT36_ZagranicaDochodEmerytRentMetProporcjon>(this, std::string());
  PIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon =
      MakeNode<TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon>(this, std::string());
  PIT36_pp1aPodatekZaplaconyZaGranica =
      MakeNode<TPIT36_pp1aPodatekZaplaconyZaGranica>(this, std::string());
  PIT36_pp1PodatekZaplaconyZaGranica = MakeNode<TPIT36_pp1PodatekZaplaconyZaGranica>(
      this, "Dochód " + W + " uzyskany za granicą przeliczony na złote");
  PIT36_pp2PodatekZaplaconyZaGranica = MakeNode<TPIT36_pp2PodatekZaplaconyZaGranica>(
      this, "Podatek " + W + " zapłacony za granicą przeliczony na złote");
  PIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon =
      MakeNode<TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon>(
          this,
          "Ilość podmiotów dotyczących kosztów uzyskania przychodu (z zagranicy dla wszystkich "
          "państw dot. metody proporcjonalnej) z tytułu źródeł przychodów wymienionych w art. 13 "
          "pkt 5 ustawy");
  PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon =
      MakeNode<TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon>(
          this,
          "Ilość podmiotów dotyczących kosztów uzyskania przychodu (z zagranicy dla wszystkich "
          "państw dot. metody proporcjonalnej) z tytułu źródeł przychodów wymienionych w art. 13 "
          "pkt 7 ustawy");
  PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon =
      MakeNode<TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon>(
          this,
          "Ilość podmiotów dotyczących kosztów uzyskania przychodu (z zagranicy dla wszystkich "
          "państw dot. metody proporcjonalnej) z tytułu źródeł przychodów wymienionych w art. 13 "
          "pkt 9 ustawy");
  PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProporcjon =
      MakeNode<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProporcjon>(this, std::string());
  PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon =
      MakeNode<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon>(this, std::string());
  PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon =
      MakeNode<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon>(this, std::string());
  PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProporcjon =
      MakeNode<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProporcjon>(this,
                                                                                   std::string());
  PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon =
      MakeNode<TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon>(this, std::string());
  if (ThisYear().DzialalnoscNierejestrowana)
    PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon =
        MakeNode<TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon>(this,
                                                                                std::string());
}

void TObliczeniePodatkuOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36_DochodyOsiagnieteZaGranica = MakeNode<TPIT36_DochodyOsiagnieteZaGranica>(
      this,
      "Dochody osiągnięte za granicą, o które jest zwiększona podstawa obliczenia podatku do "
      "ustalenia stopy procentowej");
  PIT36_PodatekZaplaconyZaGranica = MakeNode<TPIT36_PodatekZaplaconyZaGranica>(
      this,
      "Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy - możliwy do odliczenia "
      "przeliczony na złote");
}

void TPIT36PIT37_ObliczonyPodatek::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_KwZmniejszajacaPodatek =
      MakeNode<TPIT36PIT37_KwZmniejszajacaPodatek>(this, std::string());
}

void TObliczeniePodatku::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36_DochodDoOpodatkowania =
      MakeNode<TPIT36_DochodDoOpodatkowania>(this, "Dochód do opodatkowania");
  PIT36PIT37_PodstawaObliczeniaPodatku =
      MakeNode<TPIT36PIT37_PodstawaObliczeniaPodatku>(this, "Podstawa obliczenia podatku");
  PIT36PIT37_ObliczonyPodatek = MakeNode<TPIT36PIT37_ObliczonyPodatek>(this, std::string());
  PIT36PIT37_DoliczeniaDoPodatku =
      MakeNode<TPIT36PIT37_DoliczeniaDoPodatku>(this, "Doliczenia do podatku");
  PIT36_Podatek = MakeNode<TPIT36_Podatek>(this, "Podatek");
}

// @@HANDWRITTEN@@

}  // namespace calc
