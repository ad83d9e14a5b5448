/*
 * Builds the tree that carries each person's foreign income and the return's tax, and computes the
 * way from income to tax. Foreign income is gathered by source by two methods: one raises the tax
 * rate, the other gives a capped credit for the tax paid abroad. The income to be taxed gives the
 * base, halved unless the person is taxed individually, and the base gives the scale tax; the
 * credit is worked out from that tax and then taken off it. The nodes share their state through
 * the tree, so an amount is right once those it reads are current.
 */
#include "calc/forms/pit_skala/tax_computation.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/engine/money/rounding.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/annex_fields.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

// The options are kept as typed pointers because WyborKosztowZagranicznych copies them into the
// bundle that the shared employee cost functions work from.
void TPIT36_IloscStosunkowPracy::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZJednegoSP = AddEnum<TZJednegoSP>();
  ZJednegoSP->SetCaption("Z jednego stosunku pracy");
  ZWieluSP = AddEnum<TZWieluSP>();
  ZWieluSP->SetCaption("Z wielu stosunków pracy");
}

// The commuting answer goes into the same bundle as the number of employments, so both questions
// are needed wherever foreign employee costs are limited.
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

// ZWieluSP is the option the calculation asks for: TPIT36_ZagranicaKosztyDzialOsobMetProgres takes
// the limit for several entities when it is set and the limit for one entity otherwise, also when
// the question is unanswered.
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

// The after-limit cost node casts its Parent() to this class to reach the raw costs and the
// answers. It has to stay a direct child of this group, or that static_cast would yield a pointer
// to the wrong type.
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

// Revenue with 50 per cent costs is kept in a group of its own; the income from employment joins
// both groups again in its DoCalculate.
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

// DochodZagranicznyPrzezProgram tests the second option. With the first one, or with no choice
// made, the foreign income is the user's own figure.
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

// Raw and after-limit costs come in pairs by points of art. 13. DoCalculate carries a raw amount
// to its partner, cut to a limit for points 5, 7 and 9, and sums the partners.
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

// Two kinds of costs hang here beside a single revenue; DoCalculate takes both off it.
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
  // The choice casts its Parent() to this class when it calculates, so it has to be made with this
  // node as its parent.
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
  // The three questions about the number of entities belong to the whole block and not to the
  // costs node that uses them; that node finds them through DochodyZagraniczneWezla.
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
  // In years without the flag no node is made, and the sum in DoCalculate is given the pointer as
  // it stands. Code that dereferences it needs the same test of the year.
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

// The parent rule of the progression group holds here too:
// TPIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon casts its Parent() to this class.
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

// This choice is separate from the one of the progression method, so a person can let the program
// add up one foreign income and type the other.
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
  // The word for the block's person goes into the captions of the income and tax positions below,
  // so that the blocks of the two persons can be told apart.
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
  // This position and the next one feed the credit: the income is the numerator of its cap, and
  // the tax is what was paid. The income node casts its Parent() to this class, so it has to
  // remain a direct child.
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
  // The after-limit amounts of art. 13 hang directly from the block here, while the progression
  // method keeps them under its costs node. Code written for one method can't take the path of the
  // other.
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

// A person's block holds both methods side by side. BlokPodatkuOsoby casts a person's section to
// this class, and the helpers of either method start from one of these two pointers.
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

// TObliczaniePodatkuSkali writes the tax-reducing amount through this pointer without a null test,
// so the child has to exist before the first calculation.
void TPIT36PIT37_ObliczonyPodatek::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_KwZmniejszajacaPodatek =
      MakeNode<TPIT36PIT37_KwZmniejszajacaPodatek>(this, std::string());
}

// The nodes are made in the order in which the amounts build on one another: income, base, scale
// tax, additions, final tax. The first is used on a PIT-36; a PIT-37 takes its base straight from
// the deductions.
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

// ---------------------------------------------------------------------------
// Foreign income by the progression method

namespace {

TObliczeniePodatkuOsoby* BlokPodatkuOsoby(const TFormNode* pNode) {
  // The cast is unchecked, so the node passed in has to lie inside a TObliczeniePodatkuOsoby. A
  // node of another section would give a wrong pointer without any sign of it.
  return static_cast<TObliczeniePodatkuOsoby*>(SekcjaOsoby(pNode));
}

TPIT36_DochodyOsiagnieteZaGranica* DochodyZagraniczneWezla(const TFormNode* pNode) {
  return BlokPodatkuOsoby(pNode)->PIT36_DochodyOsiagnieteZaGranica;
}

// The program adds the foreign income up from the person's PIT/ZG.
bool DochodZagranicznyPrzezProgram(TPIT36_DochodyOsiagnieteZaGranica* pDochody) {
  TPIT36_ppDochodyOsiagnieteZaGranica* wybor = pDochody->PIT36_ppDochodyOsiagnieteZaGranica;
  // An unanswered choice counts as no, so the program adds nothing up until it is asked to.
  return !wybor->Empty() && wybor->DochodyOsiagnieteZaGranicaPrzezProgram->Value();
}

std::vector<TFormularz*> PITZGOsoby(const TFormNode* pNode) {
  // The person of the node decides which list is read: a node in the spouse's block gets the
  // spouse's annexes.
  return ZalacznikiListy(KolumnaOsobyWezla(pNode, &TPITSkala::VaxoZG));
}

// Revenue less costs of a foreign source: empty on a PIT-37 and when both
// are empty, 0 when the costs are above the revenue.
void WyliczDochodZagraniczny(TKwota2Nieujemna* pDochod, TPoleFormularza* pPrzychod,
                             std::initializer_list<TPoleFormularza*> pKoszty) {
  // The sum stays unassigned when no cost field is filled, which lets the next test tell missing
  // costs from costs of 0.
  const Variant koszty = EmptyAwareSum(pKoszty);
  if (ZeznanieJestPIT37(pDochod) || (!PoleMaWartosc(pPrzychod) && koszty.IsUnassigned())) {
    pDochod->SetEmpty(true);
    return;
  }
  // Revenue of 1000 with costs of 300 gives 700. Costs of 1200 give 0 and not -200, so a loss from
  // one foreign source doesn't lower the sum of the others.
  if (VarToAmount(koszty) <= KwotaPola(pPrzychod))
    pDochod->SetAsVariant(VarSub(pPrzychod->AsVariant(), koszty));
  else
    pDochod->SetValue(0);
}

}  // namespace

TPoleFormularza* PierwszyPrzychodArt27Ust8ZPITZG(const TFormNode* pBlokOsoby) {
  for (TFormularz* pitzg : PITZGOsoby(pBlokOsoby)) {
    // The result names a position in a warning, so the first filled one is enough. An annex
    // without this field gives null and is passed over.
    TPoleFormularza* przychod = PoleZalacznika(pitzg, "TPITZG_RazemPrzychArt27Ust8");
    if (przychod != nullptr && !przychod->Empty()) return przychod;
  }
  return nullptr;
}

// Three cases share the field: it is empty on a PIT-37, it holds the program's sum, or it keeps
// the user's figure. The sum reads the child nodes, so their amounts have to be current first.
void TPIT36_DochodyOsiagnieteZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  const bool przezProgram = DochodZagranicznyPrzezProgram(this);
  if (ZeznanieJestPIT37(this)) {
    SetEmpty(true);
  } else if (przezProgram) {
    // Without a PIT/ZG the position is emptied, whatever the child nodes still hold.
    if (PITZGOsoby(this).empty())
      SetEmpty(true);
    else
      SetAsVariant(EmptyAwareSum(
          {PIT36_ZagranicaDochodSPMetProgres, PIT36_ZagranicaDochodDGMetProgres,
           PIT36_ZagranicaDochodDzialOsobMetProgres, PIT36_ZagranicaDochodNajemMetProgres,
           PIT36_ZagranicaDochodPrawaAutorskieMetProgres, PIT36_ZagranicaDochodEmerytRentMetProgres,
           PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres,
           PIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres,
           PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres}));
  } else {
    // After a switch from the program's sum to the user's own figure the old sum would look typed.
    // It is dropped if the calculations wrote it last; a typed value stays.
    if (LastUpdateBy() == lubCalculations) SetEmpty(true);
    // The reminder is given outside the calculation phase, and just when an annex shows foreign
    // revenue while this position is empty.
    if (!FazaObliczen(this) && CheckAllErrors() && Empty())
      if (TPoleFormularza* przychod = PierwszyPrzychodArt27Ust8ZPITZG(this))
        AddErr(
            errLow,
            TUserMsg{"Nie wypełniono poz. %s pomimo załączenia PIT/ZG z wypełnioną poz. %s.", {}},
            {NumerPola(), przychod->NumerPola()});
  }
  SetIsResultField(przezProgram);
}

TOwned<TError> TPIT36_DochodyOsiagnieteZaGranica::ValueNotEqualMessage() {
  TPITSkala& pit = ZeznanieWezla(this);
  if (pit.JestPIT37()) return nullptr;
  // The spouse's column gets no message while its fields are closed to typing.
  if (!PodatnikOnFormSekcji(this) && !pit.WypelnianiePolMalzonkaDozwolone()) return nullptr;
  const std::string kto = SlowoOsobyKolumny(this);
  // Without an annex the user is told to attach one, with an annex to fill it in. The arguments
  // match the placeholders one for one, which is why the person's word is passed three times.
  if (PITZGOsoby(this).empty())
    return NowyBladPozycji(errHigh,
                           "Nie załączono załącznika(-ów) PIT/ZG %s. Do poz. %s zostanie "
                           "przeniesiona kwota z załącznika PIT/ZG %s - proszę załączyć PIT/ZG "
                           "%s i wypełnić na nim odpowiednie pozycje.",
                           {kto, NumerPola(), kto, kto});
  return NowyBladPozycji(errHigh,
                         "Do poz. %s zostanie przeniesiona kwota dochodu uzyskanego za granicą z "
                         "załącznika(-ów) PIT/ZG %s. Proszę wypełnić odpowiednie pozycje w "
                         "załączniku(-ach) PIT/ZG %s.",
                         {NumerPola(), kto, kto});
}

void TPIT36_ppDochodyOsiagnieteZaGranica::DoCalculate() {
  TPFEnum::DoCalculate();
  // The block's total stops being a result as soon as the program's option is not set. Setting the
  // mark again is left to the total's own DoCalculate.
  if (!DochodyOsiagnieteZaGranicaPrzezProgram->Value())
    static_cast<TPIT36_DochodyOsiagnieteZaGranica*>(Parent())->SetIsResultField(false);
}

void TPIT36_ZagranicaDochodDGMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Computed whether or not the program's option is chosen; the block's total takes the amount in
  // just when it is.
  WyliczDochodZagraniczny(this, PIT36_ZagranicaPrzychodDGMetProgres,
                          {PIT36_ZagranicaKosztyDGMetProgres});
}

void TPIT36_ZagranicaDochodDzialOsobMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The costs node holds the sum after the limits, so what comes off the revenue is the limited
  // costs and not the raw ones.
  WyliczDochodZagraniczny(this, PIT36_ZagranicaPrzychodDzialOsobMetProgres,
                          {PIT36_ZagranicaKosztyDzialOsobMetProgres});
}

void TPIT36_ZagranicaDochodNajemMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  WyliczDochodZagraniczny(this, PIT36_ZagranicaPrzychodNajemMetProgres,
                          {PIT36_ZagranicaKosztyNajemMetProgres});
}

void TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  WyliczDochodZagraniczny(this, PIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres,
                          {PIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres});
}

void TPIT36_ZagranicaDochodPrawaAutorskieMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Both kinds of costs come off the same revenue: 1000 less 100 of ordinary and 450 of 50 per
  // cent costs gives 450.
  WyliczDochodZagraniczny(this, PIT36_ZagranicaPrzychodPrawaAutorskieMetProgres,
                          {PIT36_ZagranicaKosztyPrawaAutorskieMetProgres,
                           PIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres});
}

TWyborKosztowPracowniczych WyborKosztowZagranicznych(TPIT36_IloscStosunkowPracy* pIloscSP,
                                                     TPIT36_InfoDojazd* pInfoDojazd) {
  // The bundle lets one set of cost functions serve both foreign methods, which keep their answers
  // in different nodes. Both questions have to exist already, since their options are read here
  // without a null test.
  TWyborKosztowPracowniczych wybor;
  wybor.IloscSP = pIloscSP;
  wybor.InfoDojazd = pInfoDojazd;
  wybor.ZJednegoSP = pIloscSP->ZJednegoSP;
  wybor.ZWieluSP = pIloscSP->ZWieluSP;
  wybor.ZDojazdem = pInfoDojazd->ZDojazdem;
  wybor.BezDojazdu = pInfoDojazd->BezDojazdu;
  return wybor;
}

void TPIT36_ZagranicaKosztySPKwPoLimicieMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this) || ZeznanieJestPIT37(this)) return;
  // Raw costs and answers are not this node's own children; it reaches them through the group that
  // holds it, which is why the type of the parent matters.
  auto* grupa = static_cast<TPIT36_ZagranicaSPBezAutors50ProcMetProgres*>(Parent());
  TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres* info =
      grupa->PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres;
  UstawKosztyZLimitu(WyborKosztowZagranicznych(info->PIT36_ZagranicaKosztySPIloscSPMetProgres,
                                               info->PIT36_ZagranicaKosztySPInfoDojazdMetProgres),
                     GlobalSettings(), this, grupa->PIT36_ZagranicaKosztySPKwMetProgres);
}

void TPIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // This has no test of the phase, unlike the progression method's node, so the limited costs are
  // set again outside the calculation phase too.
  if (ZeznanieJestPIT37(this)) return;
  auto* grupa = static_cast<TPIT36_ZagranicaSPBezAutors50ProcProporcjon*>(Parent());
  TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon* info =
      grupa->PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon;
  UstawKosztyZLimitu(
      WyborKosztowZagranicznych(info->PIT36_ZagranicaKosztySPIloscSPMetProporcjon,
                                info->PIT36_ZagranicaKosztySPInfoDojazdMetProporcjon),
      GlobalSettings(), this, grupa->PIT36_ZagranicaKosztySPKwMetProporcjon);
}

void TPIT36_ZagranicaDochodSPMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (ZeznanieJestPIT37(this)) return;
  // When the user types the total, this income enters no sum. It is emptied so that an old amount
  // doesn't linger in the details.
  if (!DochodZagranicznyPrzezProgram(DochodyZagraniczneWezla(this))) {
    SetEmpty(true);
    return;
  }
  TPIT36_ZagranicaSPBezAutors50ProcMetProgres* sp = PIT36_ZagranicaSPBezAutors50ProcMetProgres;
  TPIT36_ZagranicaSPZAutors50ProcMetProgres* sp50 = PIT36_ZagranicaSPZAutors50ProcMetProgres;
  // The arguments are told apart by their place. The result node stands fourth, among the inputs,
  // and the 50 per cent costs come before their revenue, the reverse of the first pair, so take
  // care when changing the list.
  WyliczKwoteZSzesciuKwot(sp->PIT36_ZagranicaPrzychodSPMetProgres,
                          sp->PIT36_ZagranicaKosztySPKwMetProgres,
                          sp->PIT36_ZagranicaKosztySPBiletyMetProgres, this,
                          sp->PIT36_ZagranicaKosztySPKwPoLimicieMetProgres,
                          sp50->PIT36_Zagranica50ProcKosztySPMetProgres,
                          sp50->PIT36_ZagranicaPrzychodSP50ProcMetProgres,
                          sp->PIT36_ZagranicaKosztySPAutorskieMetProgres);
}

void TPIT36_ZagranicaDochodSPMetProgres::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36_DochodyOsiagnieteZaGranica* dochody = DochodyZagraniczneWezla(this);
  // The limit concerns a PIT-36 whose foreign income the program adds up. With a typed total the
  // employment income is empty and its costs play no part.
  if (!PITSkalaJestPIT36(this) || !DochodZagranicznyPrzezProgram(dochody)) return;
  TPIT36_ZagranicaSPBezAutors50ProcMetProgres* sp = PIT36_ZagranicaSPBezAutors50ProcMetProgres;
  TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres* info =
      sp->PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres;
  // The block's total is passed next to the after-limit costs, the tickets and the raw costs; the
  // proportional method passes its own income position in that place.
  OgraniczKosztyDoLimitu(
      WyborKosztowZagranicznych(info->PIT36_ZagranicaKosztySPIloscSPMetProgres,
                                info->PIT36_ZagranicaKosztySPInfoDojazdMetProgres),
      GlobalSettings(), dochody, sp->PIT36_ZagranicaKosztySPKwPoLimicieMetProgres,
      sp->PIT36_ZagranicaKosztySPBiletyMetProgres, sp->PIT36_ZagranicaKosztySPKwMetProgres);
}

void TPIT36_ZagranicaKosztyDzialOsobMetProgres::WyczyscKosztyPoLimicie() {
  // The list type is spelled out because the pointers are of four different classes, and a bare
  // braced list could not settle on one element type.
  for (TKwota2Nieujemna* poLimicie : std::initializer_list<TKwota2Nieujemna*>{
           PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres,
           PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres,
           PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres,
           PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres})
    poLimicie->SetEmpty(true);
}

void TPIT36_ZagranicaKosztyDzialOsobMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // On a form other than a PIT-36 the after-limit amounts are dropped, so that those of an earlier
  // calculation as a PIT-36 don't stay behind.
  if (!PITSkalaJestPIT36(this)) {
    WyczyscKosztyPoLimicie();
    return;
  }
  if (!PoleMaWartosc(PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres) &&
      !PoleMaWartosc(PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres) &&
      !PoleMaWartosc(PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres) &&
      !PoleMaWartosc(PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres)) {
    // With no costs at all the node is empty and not 0, which lets WyliczDochodZagraniczny leave
    // the income empty when the revenue is missing too.
    SetEmpty(true);
    WyczyscKosztyPoLimicie();
    return;
  }
  TPIT36_DochodyOsiagnieteZaGranica* dochody = DochodyZagraniczneWezla(this);
  // One row for each limited point lets a single loop apply the rule to all three. Nr goes into
  // the message alone; the pointers tie the raw costs to their after-limit partner and to the
  // question that picks the limit.
  struct TPunkt {
    int Nr;
    TPoleFormularza* Koszty;
    TKwota2Nieujemna* PoLimicie;
    TPIT36_IloscStosunkowPrawnych* Ilosc;
  };
  const TPunkt punkty[] = {{5, PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres,
                            PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres,
                            dochody->PIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProgres},
                           {7, PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres,
                            PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres,
                            dochody->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres},
                           {9, PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres,
                            PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres,
                            dochody->PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres}};
  TGlobalSettings& gs = GlobalSettings();
  for (const TPunkt& p : punkty) {
    // An unfilled point is emptied and not just skipped, or its amount from the last calculation
    // would still be summed below.
    if (!PoleMaWartosc(p.Koszty)) {
      p.PoLimicie->SetEmpty(true);
      continue;
    }
    // The test is for several relationships, so one relationship and a missing answer both lead to
    // the limit for one entity.
    const bool kilka = p.Ilosc->ZWieluSP->Value();
    const TLimitPodatkowy id = kilka ? lpLimitRocznyKUPDzialOsobistaKilkaPodmiotow
                                     : lpLimitRocznyKUPDzialOsobistaJedenPodmiot;
    // The limit depends on the tax year and has to be converted to an amount before it can be
    // compared with the costs.
    const Currency limit = ExtendedToCurrency(gs.LimitPodatkowy(id, RokPodatkowy()));
    const Currency koszty = KwotaPola(p.Koszty);
    // With a limit of 1000, costs of 800 and of 1000 pass unchanged and without a message, while
    // 1500 goes on as 1000.
    if (koszty <= limit) {
      p.PoLimicie->SetValue(koszty);
      continue;
    }
    p.PoLimicie->SetValue(limit);
    // The cut value is set before this test, so it holds in either phase. The message is kept for
    // the time outside the calculation phase and for a total the program adds up.
    if (FazaObliczen(this) || !DochodZagranicznyPrzezProgram(dochody)) continue;
    // The number of the point is joined into the text itself, while the placeholders stay for the
    // raw costs and the limit, in that order.
    const std::string tekst =
        std::string(kilka ? "Kwotę kosztów uzyskania przychodu z kilku stosunków prawnych art. 13 "
                            "pkt "
                          : "Kwotę kosztów uzyskania przychodu z tytułu jednego stosunku prawnego "
                            "art. 13 pkt ") +
        std::to_string(p.Nr) +
        " ustawy (tj. kwotę %m) ograniczono do przysługującego limitu kosztów w wysokości %s zł.";
    dochody->AddInfo(TUserMsg{tekst, {}},
                     {TFormatArg::Amount(koszty), gs.LimitPodatkowyAsText(id, RokPodatkowy())});
  }
  // Points 2, 4, 6 and 8 have no limit here and are copied as they are. They still pass through an
  // after-limit node, so the sum reads one kind of field.
  PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres->SetAsVariant(
      PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres->AsVariant());
  // With a limit of 1000, costs of 1500 and 800 for points 5 and 7, none for 9 and 300 for the
  // rest give 1000 + 800 + 300 = 2100. The limit is applied to each point apart and not to their
  // total.
  SetAsVariant(EmptyAwareSum({PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres,
                              PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres,
                              PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres,
                              PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres}));
}

// ---------------------------------------------------------------------------
// Foreign income by the proportional method and the tax paid abroad

namespace {

// A value in units of an amount to a whole unit, ties to even.
Currency DoJednostkiKwoty(long double pJednostki) {
  // The floor goes down for negative values too, so the remainder lies between 0 and 1 for either
  // sign: -2.4 splits into -3 and 0.6 and rounds to -2.
  long double calosc = std::floor(pJednostki);
  const long double reszta = pJednostki - calosc;
  // A tie moves up from an odd number and stays on an even one: 2.5 becomes 2 and 3.5 becomes 4.
  // fmod is compared with 0 and not with 1 because it gives -1 for odd negatives: -2.5 has the
  // floor -3 and becomes -2.
  if (reszta > 0.5L || (reszta == 0.5L && std::fmod(calosc, 2.0L) != 0)) calosc += 1;
  // Also false for NaN.
  if (!(std::fabs(calosc) <= static_cast<long double>(kMaxCurrency))) ThrowAmountOutOfRange();
  // The value is whole and within range by now, so the conversion cuts nothing off.
  return static_cast<Currency>(calosc);
}

TPIT36_PodatekZaplaconyZaGranica* PodatekZagranicznyWezla(const TFormNode* pNode) {
  return BlokPodatkuOsoby(pNode)->PIT36_PodatekZaplaconyZaGranica;
}

// The program adds the foreign income of the proportional method up.
bool DochodProporcjonalnyPrzezProgram(TPIT36_PodatekZaplaconyZaGranica* pBlok) {
  TPIT36_pp1aPodatekZaplaconyZaGranica* wybor = pBlok->PIT36_pp1aPodatekZaplaconyZaGranica;
  // As with the progression method, a missing choice leaves the income to the user.
  return !wybor->Empty() && wybor->DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram->Value();
}

// The first tax paid abroad filled on the PIT/ZG annexes of the person of
// the node, in list order; nullptr when there is none.
TPoleFormularza* PierwszyPodatekZaplaconyZPITZG(const TFormNode* pNode) {
  for (TFormularz* pitzg : PITZGOsoby(pNode)) {
    TPoleFormularza* podatek = PoleZalacznika(pitzg, "TPITZG_RazemPodatekZaplaconyZaGranica");
    if (podatek != nullptr && !podatek->Empty()) return podatek;
  }
  return nullptr;
}

// The message of a position filled from the person's PIT/ZG whose typed
// value differs: none in the spouse's column while it is closed.
TOwned<TError> KomunikatKwotyZPITZG(TPoleFormularza* pPole, const char* pTekstZZalacznikiem) {
  // The text passed in has to hold exactly three placeholders, for the position's number and twice
  // the person's word, because the arguments at the end are fixed. The case without an annex has
  // its own text with four.
  if (!PodatnikOnFormSekcji(pPole) && !ZeznanieWezla(pPole).WypelnianiePolMalzonkaDozwolone())
    return nullptr;
  const std::string kto = SlowoOsobyKolumny(pPole);
  if (PITZGOsoby(pPole).empty())
    return NowyBladPozycji(errHigh,
                           "Nie załączono załącznika(-ów) PIT/ZG %s. Do poz. %s zostanie "
                           "przeniesiona kwota z załącznika PIT/ZG %s - proszę załączyć PIT/ZG "
                           "%s i wypełnić na nim odpowiednie pozycje.",
                           {kto, pPole->NumerPola(), kto, kto});
  return NowyBladPozycji(errHigh, pTekstZZalacznikiem, {pPole->NumerPola(), kto, kto});
}

}  // namespace

void TPIT36_ZagranicaDochodSPMetProporcjon::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36_PodatekZaplaconyZaGranica* blok = PodatekZagranicznyWezla(this);
  // The return leaves the node without emptying it. That does no harm to the sum, which doesn't
  // read this node on a PIT-37 or while the program's option is off.
  if (ZeznanieJestPIT37(this) || !DochodProporcjonalnyPrzezProgram(blok)) return;
  TPIT36_ZagranicaSPBezAutors50ProcProporcjon* sp = PIT36_ZagranicaSPBezAutors50ProcProporcjon;
  TPIT36_ZagranicaSPZAutors50ProcMetProporcjon* sp50 = PIT36_ZagranicaSPZAutors50ProcMetProporcjon;
  WyliczKwoteZSzesciuKwot(sp->PIT36_ZagranicaPrzychodSPMetProporcjon,
                          sp->PIT36_ZagranicaKosztySPKwMetProporcjon,
                          sp->PIT36_ZagranicaKosztySPBiletyMetProporcjon, this,
                          sp->PIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon,
                          sp50->PIT36_Zagranica50ProcKosztySPMetProporcjon,
                          sp50->PIT36_ZagranicaPrzychodSP50ProcMetProporcjon,
                          sp->PIT36_ZagranicaKosztySPAutorskieMetProporcjon);
  TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon* info =
      sp->PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon;
  // The limit step follows the income within the same method, while the progression method leaves
  // it to DoCheckErrors. It is given the income position of this block.
  OgraniczKosztyDoLimitu(
      WyborKosztowZagranicznych(info->PIT36_ZagranicaKosztySPIloscSPMetProporcjon,
                                info->PIT36_ZagranicaKosztySPInfoDojazdMetProporcjon),
      GlobalSettings(), blok->PIT36_pp1PodatekZaplaconyZaGranica,
      sp->PIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon,
      sp->PIT36_ZagranicaKosztySPBiletyMetProporcjon, sp->PIT36_ZagranicaKosztySPKwMetProporcjon);
}

void TPIT36_pp1PodatekZaplaconyZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  auto* blok = static_cast<TPIT36_PodatekZaplaconyZaGranica*>(Parent());
  const bool przezProgram = DochodProporcjonalnyPrzezProgram(blok);
  // The work is split by phase: the value and the result mark are set in the calculation phase,
  // and the reminder about a missing income is given outside it.
  if (FazaObliczen(this)) {
    // An amount typed by the user passes through this chain untouched; with the program's option
    // off, just a leftover of the calculations is cleared.
    if (!ZeznanieWezla(this).JestPIT36())
      SetEmpty(true);
    else if (przezProgram)
      SetAsVariant(EmptyAwareSum(
          {blok->PIT36_ZagranicaDochodSPMetProporcjon, blok->PIT36_ZagranicaDochodDGMetProporcjon,
           blok->PIT36_ZagranicaDochodDzialOsobMetProporcjon,
           blok->PIT36_ZagranicaDochodNajemMetProporcjon,
           blok->PIT36_ZagranicaDochodPrawaAutorskieMetProporcjon,
           blok->PIT36_ZagranicaDochodEmerytRentMetProporcjon,
           blok->PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon,
           blok->PIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon,
           blok->PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon}));
    else if (LastUpdateBy() == lubCalculations)
      SetEmpty(true);
    SetIsResultField(przezProgram);
    return;
  }
  // Tax on an annex without an income here would leave the credit's cap without its numerator, so
  // the user is pointed to both positions.
  if (przezProgram || !CheckAllErrors() || !Empty()) return;
  if (TPoleFormularza* podatek = PierwszyPodatekZaplaconyZPITZG(this))
    AddErr(errLow,
           TUserMsg{"Nie wypełniono poz. %s pomimo załączenia PIT/ZG z wypełnioną poz. %s.", {}},
           {NumerPola(), podatek->NumerPola()});
}

TOwned<TError> TPIT36_pp1PodatekZaplaconyZaGranica::ValueNotEqualMessage() {
  if (!ZeznanieWezla(this).JestPIT36()) return nullptr;
  return KomunikatKwotyZPITZG(
      this,
      "Do poz. %s zostanie przeniesiona kwota dochodu uzyskanego za granicą przeliczonego na "
      "złote z załącznika(-ów) PIT/ZG %s. Proszę wypełnić odpowiednie pozycje w "
      "załączniku(-ach) PIT/ZG %s.");
}

void TPIT36_pp2PodatekZaplaconyZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this) || ZeznanieJestPIT37(this)) return;
  // The sum begins unassigned and not at 0, so that having no annex is not written down as a tax
  // of 0. TPIT36_PodatekZaplaconyZaGranica asks whether this position is empty.
  Variant suma;
  for (TFormularz* pitzg : PITZGOsoby(this))
    if (TPoleFormularza* podatek = PoleZalacznika(pitzg, "TPITZG_RazemPodatekZaplaconyZaGranica"))
      suma = VarAdd(suma, podatek->AsVariant());
  SetAsVariant(suma);
}

TOwned<TError> TPIT36_pp2PodatekZaplaconyZaGranica::ValueNotEqualMessage() {
  if (ZeznanieJestPIT37(this)) return nullptr;
  return KomunikatKwotyZPITZG(
      this,
      "Do poz. %s zostanie przeniesiona kwota podatku zapłaconego za granicą z załącznika(-ów) "
      "PIT/ZG %s. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/ZG %s.");
}

// Gives the credit for the tax paid abroad: the smaller of the tax paid and the part of the scale
// tax that falls on the foreign income. The scale tax has to be current before this runs, and
// TPIT36_Podatek in turn takes the result off.
void TPIT36_PodatekZaplaconyZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!pit.JestPIT36()) return;
  // Without tax paid there is nothing to credit, and a missing income is no error then, so this
  // test has to come before the next one.
  if (PIT36_pp2PodatekZaplaconyZaGranica->Empty()) {
    SetEmpty(true);
    return;
  }
  // Tax without income leaves the cap without a value, so there is no credit. The error is put on
  // the income position, where the figure is missing, and is withheld for a spouse whose fields
  // are closed.
  if (PIT36_pp1PodatekZaplaconyZaGranica->Empty()) {
    SetEmpty(true);
    if (PodatnikOnFormSekcji(this) || pit.WypelnianiePolMalzonkaDozwolone())
      PIT36_pp1PodatekZaplaconyZaGranica->AddErr(
          errMid,
          TUserMsg{
              "Nie wykazano kwoty dochodu uzyskanego za granicą, pomimo podania kwoty podatku.",
              {}});
    return;
  }
  // The income of both persons, even when only one files: the second column
  // then holds nothing.
  Currency dochody = 0;
  // The denominator of the cap joins the persons' total incomes with those of their minor
  // children, at both places.
  for (int miejsce = 1; miejsce <= 2; ++miejsce)
    dochody = AmountAdd(
        dochody,
        AmountAdd(
            KwotaPola(pit.DochodMaloletnichDzieciMalzonkow->GetDochody(miejsce)
                          ->PIT36_DochodMaloletnichDzieci),
            KwotaPola(pit.RazemDochodyMalzonkow->GetDochody(miejsce)->PIT36PIT37_RazemDochod)));
  // Keeps the division below from a total of 0.
  if (dochody <= 0) {
    SetEmpty(true);
    return;
  }
  // The product is formed in long double, as two amounts multiplied as Currency could overflow. A
  // scale tax of 10000, a foreign income of 20000 and a total of 80000 give a cap of 2500.
  const Currency limit = DoJednostkiKwoty(
      static_cast<long double>(KwotaPola(pit.ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek)) *
      static_cast<long double>(KwotaPola(PIT36_pp1PodatekZaplaconyZaGranica)) /
      static_cast<long double>(dochody));
  const Currency zaplacony = KwotaPola(PIT36_pp2PodatekZaplaconyZaGranica);
  // With a cap of 2500, a tax paid of 3000 is credited as 2500 and one of 2000 in full.
  SetValue(zaplacony < limit ? zaplacony : limit);
}

// ---------------------------------------------------------------------------
// Income to be taxed, base and tax

void TPIT36_DochodDoOpodatkowania::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!pit.JestPIT36()) return;
  TOdliczeniaOdDochodu* odliczenia = pit.OdliczeniaOdDochodu;
  TPoleFormularza* dochod = odliczenia->PIT36PIT37_DochodPoOdliczeniach;
  TPoleFormularza* mieszkaniowe = odliczenia->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu;
  // The increases are gathered here but added last, after the floor at 0, so that deductions can't
  // use them up.
  const Variant zwiekszenia =
      EmptyAwareSum({pit.KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->GetDochody(1)
                         ->PIT36_KwotyWplywNaZwiekszeniePodstOpod,
                     pit.KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->GetDochody(2)
                         ->PIT36_KwotyWplywNaZwiekszeniePodstOpod});
  Variant roznica = EmptyAwareDifference(dochod, {mieszkaniowe});
  // A spouse's exempt income of a zone is part of his own income: joint
  // taxation adds the incomes, so what he claims above his own is not taken
  // off the other spouse's.
  bool skorygowano = false;
  for (TKogoDane osoba : {kdPod, kdMal}) {
    TPoleFormularza* zwolniony =
        pit.OdliczeniaOdDochoduMalzonkow->KolumnaOsoby(osoba)->PIT36_DochodZwolnionyOdPodatku;
    if (!PoleMaWartosc(zwolniony)) continue;
    const Currency limit = DochodOsobyDlaZwolnieniaSSE(pit, osoba);
    Currency kwota = KwotaPola(zwolniony);
    // A claim of 8000 against an own income of 5000 takes off 5000, and the remaining 3000 is
    // dropped. The flag remembers the cut for the message below.
    if (kwota > limit) {
      kwota = limit;
      skorygowano = true;
    }
    roznica = VarSub(roznica, Variant::FromCurrency(kwota));
  }
  // The floor comes before the increases: a difference of -2000 with increases of 3000 gives 3000
  // and not 1000. The message also appears when a claim was cut although the difference stayed
  // above 0.
  if (skorygowano || VarToAmount(roznica) < 0) {
    if (VarToAmount(roznica) < 0) roznica = Variant::FromCurrency(0);
    SetAsVariant(VarAdd(roznica, zwiekszenia));
    AddInfo(TUserMsg{"W sumowaniu poz. %s skorygowano kwotę odliczeń do wysokości kwoty z poz. %s.",
                     {}},
            {NumerPola(), dochod->NumerPola()});
    return;
  }
  SetAsVariant(VarAdd(roznica, zwiekszenia));
}

void TPIT36PIT37_PodstawaObliczeniaPodatku::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  TPITSkala& pit = ZeznanieWezla(this);
  // What is halved here is doubled again after the scale by TObliczaniePodatkuSkali. Both ask
  // OpodatkowanieIndywidualne and have to keep doing so, or the tax would come out at half or
  // twice its height.
  const bool indywidualnie = OpodatkowanieIndywidualne(pit);
  if (pit.JestPIT37()) {
    TOdliczeniaOdDochodu* odliczenia = pit.OdliczeniaOdDochodu;
    // A PIT-37 skips the income to be taxed and starts from the income after deductions less the
    // housing expenses.
    const Variant podstawa =
        EmptyAwareDifference(odliczenia->PIT36PIT37_DochodPoOdliczeniach,
                             {odliczenia->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu});
    // The individual case passes the Variant on, the halved one writes a number. An income of
    // 80001 gives 40000.50 here; the helper rounds to a unit of an amount and not to whole złoty.
    if (indywidualnie)
      SetAsVariant(podstawa);
    else
      SetValue(DoJednostkiKwoty(static_cast<long double>(VarToAmount(podstawa)) / 2));
    return;
  }
  TPoleFormularza* dochod = pit.ObliczeniePodatku->PIT36_DochodDoOpodatkowania;
  // An empty income leaves the base empty; SetValue would turn it into a number.
  if (!PoleMaWartosc(dochod))
    SetEmpty(true);
  else if (indywidualnie)
    SetValue(KwotaPola(dochod));
  else
    SetValue(DoJednostkiKwoty(0.5L * static_cast<long double>(KwotaPola(dochod))));
}

void TPIT36_Podatek::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  TPITSkala& pit = ZeznanieWezla(this);
  TObliczeniePodatku* sekcja = pit.ObliczeniePodatku;
  const Variant podatek =
      EmptyAwareSum({sekcja->PIT36PIT37_ObliczonyPodatek, sekcja->PIT36PIT37_DoliczeniaDoPodatku});
  // The PIT-37 ends with the sum of the computed tax and the additions; the credits for tax paid
  // abroad concern the PIT-36.
  if (pit.JestPIT37()) {
    SetAsVariant(podatek);
    return;
  }
  // Both persons' credits come off the one common tax: 5000 and 200 of additions less 1500 and
  // 4000 is -300, and the position gets 0.
  const Currency poOdliczeniu =
      VarToAmount(podatek) -
      KwotaPola(pit.ObliczeniePodatkuMalzonkow->ObliczeniePodatkuOsoby(kdPod)
                    ->PIT36_PodatekZaplaconyZaGranica) -
      KwotaPola(pit.ObliczeniePodatkuMalzonkow->ObliczeniePodatkuOsoby(kdMal)
                    ->PIT36_PodatekZaplaconyZaGranica);
  SetValue(poOdliczeniu > 0 ? poOdliczeniu : 0);
}

// ---------------------------------------------------------------------------
// The tax on the scale

namespace {

// The scale of the tax year: the two rates in per cent and the threshold.
struct TSkalaPodatku {
  // A rate in per cent and not a fraction, hence the divisions by 100 in the formulas.
  long double StawkaNizsza = 0;
  long double StawkaWyzsza = 0;
  // Kept in units of an amount, so that it compares directly with the base.
  Currency Prog = 0;
};

TSkalaPodatku SkalaPodatkuRoku(TGlobalSettings& pGS) {
  const int rok = RokPodatkowy();
  // The braces fill the fields in the order of their declaration, so swapping the two rates in the
  // struct would swap them here without an error.
  return {pGS.LimitPodatkowy(lpSkalaPodatkowaPierwszyPrzedzial, rok),
          pGS.LimitPodatkowy(lpSkalaPodatkowaDrugiPrzedzial, rok),
          ExtendedToCurrency(pGS.LimitPodatkowy(lpPierwszyProgPodatkowy, rok))};
}

// The tax on the base by the scale, less the tax-reducing amount, before any
// floor at 0.
Currency PodatekZeSkali(const TSkalaPodatku& pSkala, Currency pPodstawa, Currency pKwotaZmn) {
  const long double b = static_cast<long double>(pPodstawa);
  const long double p = static_cast<long double>(pSkala.Prog);
  // The threshold itself belongs to the lower bracket, and the two formulas agree there. With
  // rates of 10 and 20 per cent, a threshold of 100 and a reducing amount of 5, a base of 150
  // gives 10 + 10 - 5 = 15. A base of 40 gives -1, which the callers have to raise to 0.
  if (pPodstawa <= pSkala.Prog) return DoJednostkiKwoty(pSkala.StawkaNizsza / 100 * b - pKwotaZmn);
  return DoJednostkiKwoty(p * pSkala.StawkaNizsza / 100 + pSkala.StawkaWyzsza / 100 * (b - p) -
                          pKwotaZmn);
}

// A value in złoty rounded to grosze half away from zero, back in units.
Currency DoGroszy(long double pZlote) {
  // The rounded złoty can miss a whole unit by a binary fraction once multiplied, so the product
  // is rounded again to a unit.
  return DoJednostkiKwoty(
      static_cast<long double>(RoundDouble(rtNearest, 0.01, static_cast<double>(pZlote))) *
      kCurrencyUnitsPerZloty);
}

// Works out one scale tax for one calculation: the constructor takes the base, the scale and the
// way of taxation, and Oblicz picks the formula. It points into the tree and owns nothing there,
// and DoCalculate makes a new one each time because the values are not refreshed later.
class TObliczaniePodatkuSkali {
 public:
  // The base is read once, here, so it has to be current before the object is made.
  explicit TObliczaniePodatkuSkali(TPIT36PIT37_ObliczonyPodatek* pPozycja)
      : FPozycja(pPozycja),
        FPIT(ZeznanieWezla(pPozycja)),
        FSkala(SkalaPodatkuRoku(pPozycja->GlobalSettings())),
        FIndywidualnie(OpodatkowanieIndywidualne(FPIT)),
        FPodstawa(KwotaPola(FPIT.ObliczeniePodatku->PIT36PIT37_PodstawaObliczeniaPodatku)) {}

  // The position's value; nothing leaves it empty.
  std::optional<Currency> Oblicz();

 private:
  // The tax-reducing amount for the base, written into its position and
  // read back from it.
  Currency KwotaZmniejszajaca(Currency pPodstawa) {
    // Oblicz runs at most one of the three formulas, and each of them calls this once, so the
    // position holds the amount of the formula that gave the tax. The progression method passes
    // the income with the foreign part and not the base.
    TPIT36PIT37_KwZmniejszajacaPodatek* kwota = FPozycja->PIT36PIT37_KwZmniejszajacaPodatek;
    kwota->SetValue(KwotaZmniejszajacaPodatek2018(pPodstawa));
    return KwotaPola(kwota);
  }
  // Doubled unless the person is taxed individually.
  Currency Podwojony(Currency pPodatek) const {
    // Counterpart of the halved base: a joint income of 160 gives a base of 80; at 10 per cent
    // less a reducing amount of 5 the tax is 3, doubled 6. The reducing amount thus counts twice.
    return FIndywidualnie ? pPodatek : DoJednostkiKwoty(2.0L * pPodatek);
  }
  Currency WgSkali();
  Currency MetodaProgresji();
  Currency ZMinimumEmerytur();
  bool ZagranicaOsoby(TKogoDane pKogo) const;
  bool PrzychodyInneNizEmeryturyZagraniczne(int pMiejsce) const;
  Currency EmeryturyZagraniczne() const;

  TPIT36PIT37_ObliczonyPodatek* FPozycja;
  // Members are initialised in the order of declaration, and FIndywidualnie and FPodstawa are
  // computed from FPIT, so it has to stay above them.
  TPITSkala& FPIT;
  TSkalaPodatku FSkala;
  bool FIndywidualnie;
  Currency FPodstawa;
};

Currency TObliczaniePodatkuSkali::WgSkali() {
  const Currency r = KwotaZmniejszajaca(FPodstawa);
  const Currency t = PodatekZeSkali(FSkala, FPodstawa, r);
  // A reducing amount larger than the tax ends in 0 and not below it. The amount was already
  // written into its position, so it stands there even when the tax is 0.
  if (FPodstawa <= FSkala.Prog && t <= 0) return 0;
  return Podwojony(t);
}

// Takes the rate from the income with the foreign part and applies it to the base alone. With
// rates of 10 and 20 per cent, a threshold of 100 and a reducing amount of 5, a base of 80 and a
// foreign income of 70 give a sum of 150, a tax of 15 on it and a rate of 10 per cent, so the tax
// is 8. The plain scale would give 3.
Currency TObliczaniePodatkuSkali::MetodaProgresji() {
  TObliczeniePodatkuMalzonkow* bloki = FPIT.ObliczeniePodatkuMalzonkow;
  // The foreign income has to be added before the halving, so this starts from the income to be
  // taxed and not from the base, which may be halved already.
  const Currency dochod = KwotaPola(FPIT.ObliczeniePodatku->PIT36_DochodDoOpodatkowania);
  // Taxed individually, the sum takes the foreign income of place 1. Otherwise the foreign incomes
  // of both persons join the common income, and the whole is halved like the base.
  const Currency c =
      FIndywidualnie
          ? AmountAdd(KwotaPola(bloki->GetObliczeniePodatku(1)->PIT36_DochodyOsiagnieteZaGranica),
                      dochod)
          : DoJednostkiKwoty(
                static_cast<long double>(AmountAdd(
                    AmountAdd(
                        KwotaPola(
                            bloki->ObliczeniePodatkuOsoby(kdPod)->PIT36_DochodyOsiagnieteZaGranica),
                        dochod),
                    KwotaPola(
                        bloki->ObliczeniePodatkuOsoby(kdMal)->PIT36_DochodyOsiagnieteZaGranica))) /
                2);
  const Currency r = KwotaZmniejszajaca(c);
  const long double cc = static_cast<long double>(c);
  const long double p = static_cast<long double>(FSkala.Prog);
  // The terms are in units of an amount while DoGroszy expects złoty, so the whole expression is
  // divided once. As in PodatekZeSkali, the threshold falls into the lower bracket.
  const Currency podatekOdSumy =
      c > FSkala.Prog
          ? DoGroszy((p * FSkala.StawkaNizsza / 100 + FSkala.StawkaWyzsza / 100 * (cc - p) - r) /
                     kCurrencyUnitsPerZloty)
          : DoGroszy((cc * FSkala.StawkaNizsza / 100 - r) / kCurrencyUnitsPerZloty);
  // Also keeps a sum of 0 from the division below: its tax is then minus the reducing amount,
  // which is not above 0 as long as that amount is not negative.
  if (c <= FSkala.Prog && podatekOdSumy <= 0) return 0;
  // The rate is rounded to hundredths of a per cent before use. A tax of 1000 on 30000 gives 3.33,
  // so a base of 20000 is taxed with 666.00 and not 666.67.
  const long double stopa = RoundDouble(
      rtNearest, 0.01, static_cast<double>(static_cast<long double>(podatekOdSumy) / cc * 100));
  const long double podatek = static_cast<long double>(FPodstawa) * stopa / 100;
  // The doubling comes before the rounding, so one rounding is enough; Podwojony doubles an amount
  // that is already rounded.
  return DoJednostkiKwoty(FIndywidualnie ? podatek : podatek * 2);
}

// Lowers the scale tax so that the person keeps at least a fifth of the threshold. With a
// threshold of 100, a rate of 10 per cent and no reducing amount, a base of 22 bears 2.20 and
// would leave 19.80; the missing 0.20 comes off, the tax is 2 and 20 is left.
Currency TObliczaniePodatkuSkali::ZMinimumEmerytur() {
  const Currency r = KwotaZmniejszajaca(FPodstawa);
  const Currency t = PodatekZeSkali(FSkala, FPodstawa, r);
  if (FPodstawa <= FSkala.Prog && t <= 0) return 0;
  // Read again because the formulas below need the threshold in złoty, while FSkala.Prog is in
  // units of an amount.
  const long double prog =
      FPIT.GlobalSettings().LimitPodatkowy(lpPierwszyProgPodatkowy, RokPodatkowy());
  const Currency minimum = DoGroszy(0.2L * prog);
  const Currency reszta = AmountSub(FPodstawa, t);
  // Enough is left after the tax, so the plain scale tax stands. For a halved base the comparison
  // is made on the half, before the doubling.
  if (reszta > minimum) return Podwojony(t);
  // Taking off what the rest lacks comes to the base less a fifth of the threshold. With that
  // fifth at 20, a base of 21 gives 1, and a base of 19 gives -1, which the next line turns into
  // 0.
  const Currency t2 =
      DoJednostkiKwoty(static_cast<long double>(t) -
                       (0.2L * prog * kCurrencyUnitsPerZloty - static_cast<long double>(reszta)));
  return t2 > 0 ? Podwojony(t2) : 0;
}

bool TObliczaniePodatkuSkali::ZagranicaOsoby(TKogoDane pKogo) const {
  TPoleFormularza* zagranica = FPIT.ObliczeniePodatkuMalzonkow->ObliczeniePodatkuOsoby(pKogo)
                                   ->PIT36_DochodyOsiagnieteZaGranica;
  // A typed 0 doesn't count as foreign income, so it doesn't switch the return to the progression
  // method.
  return PoleMaWartosc(zagranica) && KwotaPola(zagranica) != 0;
}

bool TObliczaniePodatkuSkali::PrzychodyInneNizEmeryturyZagraniczne(int pMiejsce) const {
  const TPITSkala& pit = FPIT;
  auto* sp = pit.DochodyStosunekPracy->GetDochody(pMiejsce);
  auto* prawa = pit.DochodyPrawa->GetDochody(pMiejsce);
  auto* inne = pit.DochodyInneZrodla->GetDochody(pMiejsce)->PIT36PIT37_PrzychInneZrodla;
  // The positions that rule out the case of foreign pensions alone. PIT36_ppE1PrzychInneZrodla and
  // PIT36_ppE3PrzychInneZrodla are left out because EmeryturyZagraniczne counts them; adding them
  // here would make ZMinimumEmerytur unreachable. A new source of revenue has to join this list.
  std::vector<TPoleFormularza*> przychody = {
      sp->PIT36PIT37_PrzychSP,
      sp->PIT36PIT37_PrzychSP50ProcKoszty,
      pit.DochodyEmerytura->GetDochody(pMiejsce)->PIT36PIT37_PrzychEmer,
      pit.DochodyDG->GetDochody(pMiejsce)->PIT36_PrzychDG,
      pit.DochodyDSPR->GetDochody(pMiejsce)->PIT36_PrzychDSPR,
      pit.DochodyDzialOsob->GetDochody(pMiejsce)->PIT36PIT37_PrzychDzialOsob,
      pit.DochodyNajem->GetDochody(pMiejsce)->PIT36_PrzychNajem,
      prawa->PIT36PIT37_PrzychPrawa50ProcKoszty,
      prawa->PIT36PIT37_PrzychPrawa,
      inne->PIT36_ppE2PrzychInneZrodla,
      inne->PIT36PIT37_ppKrajPrzychInneZrodla,
      inne->PIT36_ppZagrPrzychInneZrodla,
      inne->PIT36_ppE4PrzychInneZrodla,
      pit.DochodyOdplatZbycInnychRzeczy->GetDochody(pMiejsce)->PIT36_PrzychOdplatZbycInnychRzeczy};
  // This package can be null, so its revenue joins the list just when the package is there.
  if (pit.DzialNierejestrArt20Ust1baPakietMalzonkow != nullptr)
    przychody.push_back(pit.DzialNierejestrArt20Ust1baPakietMalzonkow->GetKogo(pMiejsce)
                            ->PIT36_PrzychDzialNierejestrArt20Ust1ba);
  for (TPoleFormularza* przychod : przychody)
    if (KwotaPola(przychod) != 0) return true;
  return false;
}

// The foreign pensions of items 1 and 3: of the return's own person when the
// person is taxed alone (individually or as a single parent), of both
// spouses otherwise.
Currency TObliczaniePodatkuSkali::EmeryturyZagraniczne() const {
  auto emerytury = [this](TPIT36PIT37_InneZrodla* pZrodla) {
    return KwotaPola(pZrodla->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla) +
           KwotaPola(pZrodla->PIT36PIT37_PrzychInneZrodla->PIT36_ppE3PrzychInneZrodla);
  };
  TPIT36PIT37_InneZrodlaMalzonkow* inne = FPIT.DochodyInneZrodla;
  const bool osobno =
      FIndywidualnie ||
      WybranoSposobOpodatkowania(
          FPIT, FPIT.PIT36PIT37_SposOpodatkowania->OpodatkowJakoOsSamotnieWychowDzieci);
  // A person taxed alone is read by place 1, the two spouses below by person. For a single parent
  // this differs from FIndywidualnie, which is why the way of taxation is asked separately.
  if (osobno) return emerytury(inne->GetDochody(1));
  return emerytury(inne->DochodyOsoby(kdPod)) + emerytury(inne->DochodyOsoby(kdMal));
}

// The order of the tests decides the formula. Foreign income comes ahead of the rest on a PIT-36,
// then any revenue other than foreign pensions leads to the plain scale, and what remains may be a
// return with foreign pensions alone.
std::optional<Currency> TObliczaniePodatkuSkali::Oblicz() {
  if (FPIT.JestPIT37()) return WgSkali();
  if (ZagranicaOsoby(kdPod) || ZagranicaOsoby(kdMal)) return MetodaProgresji();
  if (PrzychodyInneNizEmeryturyZagraniczne(1) || PrzychodyInneNizEmeryturyZagraniczne(2))
    return WgSkali();
  // Reached when both places have no other revenue, so a positive sum means that the persons'
  // revenue is foreign pensions alone. The children's income is looked at after this and doesn't
  // prevent the minimum.
  if (EmeryturyZagraniczne() > 0) return ZMinimumEmerytur();
  TPIT36_DochodMaloletnichDzieciMalzonkow* dzieci = FPIT.DochodMaloletnichDzieciMalzonkow;
  for (TKogoDane kogo : {kdPod, kdMal}) {
    TPoleFormularza* dochod = dzieci->DochodyOsoby(kogo)->PIT36_DochodMaloletnichDzieci;
    // A child's income other than 0 is reason enough to compute a tax, so the position gets a
    // number even when the base is 0.
    if (PoleMaWartosc(dochod) && KwotaPola(dochod) != 0) return WgSkali();
  }
  // No revenue, no child's income and no base: the position stays empty instead of showing a tax
  // of 0. The tax-reducing amount is not written on this path.
  if (FPodstawa == 0) return std::nullopt;
  return WgSkali();
}

}  // namespace

void TPIT36PIT37_ObliczonyPodatek::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  // The caption depends on the form, so it is set at each calculation and follows a change between
  // PIT-36 and PIT-37.
  if (pit.JestPIT36())
    SetCaption(
        "Obliczony podatek - zgodnie z art. 27 ust. 1-8 ustawy (w przypadku uzyskania dochodów "
        "wymienionych w poz.: Dochody osiągnięte za granicą, o które zwiększona jest podstawa "
        "obliczenia podatku do ustalenia stopy procentowej należy obliczyć podatek z zastosowaniem "
        "stopy procentowej)");
  else if (pit.JestPIT37())
    SetCaption("Obliczony podatek - zgodnie z art. 27 ust. 1 ustawy");
  // A missing value is not the same as 0: it empties the position, while a computed 0 is written
  // as an amount.
  const std::optional<Currency> podatek = TObliczaniePodatkuSkali(this).Oblicz();
  if (podatek)
    SetValue(*podatek);
  else
    SetEmpty(true);
}

}  // namespace calc
