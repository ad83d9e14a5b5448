#include "calc/forms/pit_skala/foreign/foreign_income.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/engine/money/rounding.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/foreign/foreign_methods.h"
#include "calc/forms/pit_skala/foreign/foreign_options.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/tax/unit_rounding.h"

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

// The members of the employment part of each method, in their order in the
// tree.
#define VAXO_CZLONKOWIE_SP_METODY(Met, BezAutors)                                        \
  void TPIT36_ZagranicaKosztySPBezAutorskDodatkInf##Met::InitializeChilds() {            \
    TFormNode::InitializeChilds();                                                       \
    PIT36_ZagranicaKosztySPIloscSP##Met =                                                \
        MakeNode<TPIT36_ZagranicaKosztySPIloscSP##Met>(this, std::string());             \
    PIT36_ZagranicaKosztySPInfoDojazd##Met =                                             \
        MakeNode<TPIT36_ZagranicaKosztySPInfoDojazd##Met>(this, std::string());          \
    PIT36_ZagranicaKosztySPDodatekZaRozlake##Met =                                       \
        MakeNode<TPIT36_ZagranicaKosztySPDodatekZaRozlake##Met>(this, std::string());    \
  }                                                                                      \
  void T##BezAutors::InitializeChilds() {                                                \
    TFormNode::InitializeChilds();                                                       \
    PIT36_ZagranicaPrzychodSP##Met =                                                     \
        MakeNode<TPIT36_ZagranicaPrzychodSP##Met>(this, std::string());                  \
    PIT36_ZagranicaKosztySPKw##Met =                                                     \
        MakeNode<TPIT36_ZagranicaKosztySPKw##Met>(this, std::string());                  \
    PIT36_ZagranicaKosztySPKwPoLimicie##Met =                                            \
        MakeNode<TPIT36_ZagranicaKosztySPKwPoLimicie##Met>(this, std::string());         \
    PIT36_ZagranicaKosztySPBezAutorskDodatkInf##Met =                                    \
        MakeNode<TPIT36_ZagranicaKosztySPBezAutorskDodatkInf##Met>(this, std::string()); \
    PIT36_ZagranicaKosztySPBilety##Met =                                                 \
        MakeNode<TPIT36_ZagranicaKosztySPBilety##Met>(this, std::string());              \
    PIT36_ZagranicaKosztySPAutorskie##Met =                                              \
        MakeNode<TPIT36_ZagranicaKosztySPAutorskie##Met>(this, std::string());           \
  }                                                                                      \
  void TPIT36_ZagranicaSPZAutors50Proc##Met::InitializeChilds() {                        \
    TFormNode::InitializeChilds();                                                       \
    PIT36_ZagranicaPrzychodSP50Proc##Met =                                               \
        MakeNode<TPIT36_ZagranicaPrzychodSP50Proc##Met>(this, std::string());            \
    PIT36_Zagranica50ProcKosztySP##Met =                                                 \
        MakeNode<TPIT36_Zagranica50ProcKosztySP##Met>(this, std::string());              \
  }                                                                                      \
  void TPIT36_ZagranicaDochodSP##Met::InitializeChilds() {                               \
    TKwota2Nieujemna::InitializeChilds();                                                \
    BezAutors = MakeNode<T##BezAutors>(this, std::string());                             \
    PIT36_ZagranicaSPZAutors50Proc##Met =                                                \
        MakeNode<TPIT36_ZagranicaSPZAutors50Proc##Met>(this, std::string());             \
  }
VAXO_CZLONKOWIE_SP_METODY(MetProgres, PIT36_ZagranicaSPBezAutors50ProcMetProgres)
VAXO_CZLONKOWIE_SP_METODY(MetProporcjon, PIT36_ZagranicaSPBezAutors50ProcProporcjon)
#undef VAXO_CZLONKOWIE_SP_METODY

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

void TPIT36_ZagranicaDochodPrawaAutorskieMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ZagranicaPrzychodPrawaAutorskieMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodPrawaAutorskieMetProgres>(this, std::string());
  PIT36_ZagranicaKosztyPrawaAutorskieMetProgres =
      MakeNode<TPIT36_ZagranicaKosztyPrawaAutorskieMetProgres>(this, std::string());
  PIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres =
      MakeNode<TPIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres>(this, std::string());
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

// ---------------------------------------------------------------------------
// Foreign income by the progression method

namespace {

TObliczeniePodatkuOsoby* BlokPodatkuOsoby(const TFormNode* pNode) {
  return static_cast<TObliczeniePodatkuOsoby*>(SekcjaOsoby(pNode));
}

TPIT36_DochodyOsiagnieteZaGranica* DochodyZagraniczneWezla(const TFormNode* pNode) {
  return BlokPodatkuOsoby(pNode)->PIT36_DochodyOsiagnieteZaGranica;
}

// The program adds the foreign income up from the person's PIT/ZG.
bool DochodZagranicznyPrzezProgram(TPIT36_DochodyOsiagnieteZaGranica* pDochody) {
  TPIT36_ppDochodyOsiagnieteZaGranica* wybor = pDochody->PIT36_ppDochodyOsiagnieteZaGranica;
  return !wybor->Empty() && wybor->DochodyOsiagnieteZaGranicaPrzezProgram->Value();
}

std::vector<TFormularz*> PITZGOsoby(const TFormNode* pNode) {
  return ZalacznikiListy(KolumnaOsobyWezla(pNode, &TPITSkala::VaxoZG));
}

// Revenue less costs of a foreign source: empty on a PIT-37 and when both
// are empty, 0 when the costs are above the revenue.
void WyliczDochodZagraniczny(TKwota2Nieujemna* pDochod, TPoleFormularza* pPrzychod,
                             std::initializer_list<TPoleFormularza*> pKoszty) {
  const Variant koszty = EmptyAwareSum(pKoszty);
  if (ZeznanieJestPIT37(pDochod) || (!PoleMaWartosc(pPrzychod) && koszty.IsUnassigned())) {
    pDochod->SetEmpty(true);
    return;
  }
  if (VarToAmount(koszty) <= KwotaPola(pPrzychod))
    pDochod->SetAsVariant(VarSub(pPrzychod->AsVariant(), koszty));
  else
    pDochod->SetValue(0);
}

}  // namespace

TPoleFormularza* PierwszyPrzychodArt27Ust8ZPITZG(const TFormNode* pBlokOsoby) {
  for (TFormularz* pitzg : PITZGOsoby(pBlokOsoby)) {
    TPoleFormularza* przychod = PoleZalacznika(pitzg, "TPITZG_RazemPrzychArt27Ust8");
    if (przychod != nullptr && !przychod->Empty()) return przychod;
  }
  return nullptr;
}

void TPIT36_DochodyOsiagnieteZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  const bool przezProgram = DochodZagranicznyPrzezProgram(this);
  if (ZeznanieJestPIT37(this)) {
    SetEmpty(true);
  } else if (przezProgram) {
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
    if (LastUpdateBy() == lubCalculations) SetEmpty(true);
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
  if (!PodatnikOnFormSekcji(this) && !pit.WypelnianiePolMalzonkaDozwolone()) return nullptr;
  const std::string kto = SlowoOsobyKolumny(this);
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

void TPIT36_ZagranicaDochodPrawaAutorskieMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  WyliczDochodZagraniczny(this, PIT36_ZagranicaPrzychodPrawaAutorskieMetProgres,
                          {PIT36_ZagranicaKosztyPrawaAutorskieMetProgres,
                           PIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres});
}

// The members and the income of each source of the progression method with
// one revenue and one costs.
#define VAXO_DOCHOD_ZRODLA_MET_PROGRES(Zrodlo)                                       \
  void TPIT36_ZagranicaDochod##Zrodlo##MetProgres::InitializeChilds() {              \
    TKwota2Nieujemna::InitializeChilds();                                            \
    PIT36_ZagranicaPrzychod##Zrodlo##MetProgres =                                    \
        MakeNode<TPIT36_ZagranicaPrzychod##Zrodlo##MetProgres>(this, std::string()); \
    PIT36_ZagranicaKoszty##Zrodlo##MetProgres =                                      \
        MakeNode<TPIT36_ZagranicaKoszty##Zrodlo##MetProgres>(this, std::string());   \
  }                                                                                  \
  void TPIT36_ZagranicaDochod##Zrodlo##MetProgres::DoCalculate() {                   \
    TKwota2Nieujemna::DoCalculate();                                                 \
    WyliczDochodZagraniczny(this, PIT36_ZagranicaPrzychod##Zrodlo##MetProgres,       \
                            {PIT36_ZagranicaKoszty##Zrodlo##MetProgres});            \
  }
VAXO_DOCHOD_ZRODLA_MET_PROGRES(DG)
VAXO_DOCHOD_ZRODLA_MET_PROGRES(DzialOsob)
VAXO_DOCHOD_ZRODLA_MET_PROGRES(Najem)
VAXO_DOCHOD_ZRODLA_MET_PROGRES(PozostaleInneZrodla)
#undef VAXO_DOCHOD_ZRODLA_MET_PROGRES

TWyborKosztowPracowniczych WyborKosztowZagranicznych(TPIT36_IloscStosunkowPracy* pIloscSP,
                                                     TPIT36_InfoDojazd* pInfoDojazd) {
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
  auto* grupa = static_cast<TPIT36_ZagranicaSPBezAutors50ProcMetProgres*>(Parent());
  TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres* info =
      grupa->PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres;
  UstawKosztyZLimitu(WyborKosztowZagranicznych(info->PIT36_ZagranicaKosztySPIloscSPMetProgres,
                                               info->PIT36_ZagranicaKosztySPInfoDojazdMetProgres),
                     GlobalSettings(), this, grupa->PIT36_ZagranicaKosztySPKwMetProgres);
}

void TPIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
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
  if (!DochodZagranicznyPrzezProgram(DochodyZagraniczneWezla(this))) {
    SetEmpty(true);
    return;
  }
  TPIT36_ZagranicaSPBezAutors50ProcMetProgres* sp = PIT36_ZagranicaSPBezAutors50ProcMetProgres;
  TPIT36_ZagranicaSPZAutors50ProcMetProgres* sp50 = PIT36_ZagranicaSPZAutors50ProcMetProgres;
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
  if (!PITSkalaJestPIT36(this) || !DochodZagranicznyPrzezProgram(dochody)) return;
  TPIT36_ZagranicaSPBezAutors50ProcMetProgres* sp = PIT36_ZagranicaSPBezAutors50ProcMetProgres;
  TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres* info =
      sp->PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres;
  OgraniczKosztyDoLimitu(
      WyborKosztowZagranicznych(info->PIT36_ZagranicaKosztySPIloscSPMetProgres,
                                info->PIT36_ZagranicaKosztySPInfoDojazdMetProgres),
      GlobalSettings(), dochody, sp->PIT36_ZagranicaKosztySPKwPoLimicieMetProgres,
      sp->PIT36_ZagranicaKosztySPBiletyMetProgres, sp->PIT36_ZagranicaKosztySPKwMetProgres);
}

void TPIT36_ZagranicaKosztyDzialOsobMetProgres::WyczyscKosztyPoLimicie() {
  for (TKwota2Nieujemna* poLimicie : std::initializer_list<TKwota2Nieujemna*>{
           PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres,
           PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres,
           PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres,
           PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres})
    poLimicie->SetEmpty(true);
}

void TPIT36_ZagranicaKosztyDzialOsobMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) {
    WyczyscKosztyPoLimicie();
    return;
  }
  if (!PoleMaWartosc(PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres) &&
      !PoleMaWartosc(PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres) &&
      !PoleMaWartosc(PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres) &&
      !PoleMaWartosc(PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres)) {
    SetEmpty(true);
    WyczyscKosztyPoLimicie();
    return;
  }
  TPIT36_DochodyOsiagnieteZaGranica* dochody = DochodyZagraniczneWezla(this);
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
    if (!PoleMaWartosc(p.Koszty)) {
      p.PoLimicie->SetEmpty(true);
      continue;
    }
    const bool kilka = p.Ilosc->ZWieluSP->Value();
    const TLimitPodatkowy id = kilka ? lpLimitRocznyKUPDzialOsobistaKilkaPodmiotow
                                     : lpLimitRocznyKUPDzialOsobistaJedenPodmiot;
    const Currency limit = ExtendedToCurrency(gs.LimitPodatkowy(id, RokPodatkowy()));
    const Currency koszty = KwotaPola(p.Koszty);
    if (koszty <= limit) {
      p.PoLimicie->SetValue(koszty);
      continue;
    }
    p.PoLimicie->SetValue(limit);
    if (FazaObliczen(this) || !DochodZagranicznyPrzezProgram(dochody)) continue;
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
  PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres->SetAsVariant(
      PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres->AsVariant());
  SetAsVariant(EmptyAwareSum({PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres,
                              PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres,
                              PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres,
                              PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres}));
}

// ---------------------------------------------------------------------------
// Foreign income by the proportional method and the tax paid abroad

namespace {

TPIT36_PodatekZaplaconyZaGranica* PodatekZagranicznyWezla(const TFormNode* pNode) {
  return BlokPodatkuOsoby(pNode)->PIT36_PodatekZaplaconyZaGranica;
}

// The program adds the foreign income of the proportional method up.
bool DochodProporcjonalnyPrzezProgram(TPIT36_PodatekZaplaconyZaGranica* pBlok) {
  TPIT36_pp1aPodatekZaplaconyZaGranica* wybor = pBlok->PIT36_pp1aPodatekZaplaconyZaGranica;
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
  if (FazaObliczen(this)) {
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

void TPIT36_PodatekZaplaconyZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!pit.JestPIT36()) return;
  if (PIT36_pp2PodatekZaplaconyZaGranica->Empty()) {
    SetEmpty(true);
    return;
  }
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
  for (int miejsce = 1; miejsce <= 2; ++miejsce)
    dochody = AmountAdd(
        dochody,
        AmountAdd(
            KwotaPola(pit.DochodMaloletnichDzieciMalzonkow->GetDochody(miejsce)
                          ->PIT36_DochodMaloletnichDzieci),
            KwotaPola(pit.RazemDochodyMalzonkow->GetDochody(miejsce)->PIT36PIT37_RazemDochod)));
  if (dochody <= 0) {
    SetEmpty(true);
    return;
  }
  const Currency limit = DoJednostkiKwoty(
      static_cast<long double>(KwotaPola(pit.ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek)) *
      static_cast<long double>(KwotaPola(PIT36_pp1PodatekZaplaconyZaGranica)) /
      static_cast<long double>(dochody));
  const Currency zaplacony = KwotaPola(PIT36_pp2PodatekZaplaconyZaGranica);
  SetValue(zaplacony < limit ? zaplacony : limit);
}

}  // namespace calc
