#include "calc/forms/pit_skala/header/header.h"

#include <initializer_list>
#include <string_view>

#include "calc/engine/set/form_set_queries.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/annexes/attachment_counts.h"
#include "calc/forms/pit_skala/deductions/losses_description.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

// The caption of a person's art. 29 ust. 4 flag names the person absolutely.
std::string PodpisArt29ust4(TKogoDane pKogoDane) {
  constexpr const char* kPoczatek = "w sposób przewidziany w art. 29 ust. 4 ustawy - ";
  if (pKogoDane == kdPod) return std::string(kPoczatek) + "podatnik";
  if (pKogoDane == kdMal) return std::string(kPoczatek) + "małżonek";
  return {};
}

}  // namespace

// ---------------------------------------------------------------------------
// Form kind

void TPITSkala_CzymJestem::InitializeChilds() {
  TPFEnum::InitializeChilds();
  JestemPIT37 = AddEnum<TPITSkala_JestemPIT37>();
  JestemPIT37->SetCaption("PIT-37");
  JestemPIT36 = AddEnum<TPITSkala_JestemPIT36>();
  JestemPIT36->SetCaption("PIT-36");
}

void TPITSkala_CzymJestem::SetValue(std::uint8_t Value) {
  TPFEnum::SetValue(Value);
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit != nullptr && pit->PITSkala_AktualizacjaPolPIT36PIT37 != nullptr)
    pit->PITSkala_AktualizacjaPolPIT36PIT37->AktualizacjaPolPIT36PIT37();
}

namespace {

// How a part of the return is switched with the form kind: the node itself,
// the positions of that class within it, or those within each column of a
// spouses' pair (column 1, then column 2).
enum class TZakresPrzelaczenia { zpCalosc, zpWSekcji, zpWKolumnach };

struct TCzescPIT36 {
  TFormNode* wezel;
  TZakresPrzelaczenia zakres;
  std::initializer_list<std::string_view> klasy;
};

// The first node of the class within the branch (forms below it are not
// searched).
TFormNode* WezelKlasyWGalezi(TFormNode* pGalaz, std::string_view pKlasa) {
  for (TFormNode* child : pGalaz->Childs()) {
    if (child->IsForm()) continue;
    if (child->ClassName() == pKlasa) return child;
    if (TFormNode* found = WezelKlasyWGalezi(child, pKlasa)) return found;
  }
  return nullptr;
}

void PrzelaczPozycjeWGalezi(TFormNode* pGalaz, std::initializer_list<std::string_view> pKlasy,
                            bool pWlacz) {
  for (const std::string_view klasa : pKlasy)
    if (TFormNode* pozycja = WezelKlasyWGalezi(pGalaz, klasa)) pozycja->SetEnabled(pWlacz);
}

}  // namespace

void TPITSkala_AktualizacjaPolPIT36PIT37::AktualizacjaPolPIT36PIT37() {
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit == nullptr || pit->PITSkala_CzymJestem == nullptr) return;
  TPITSkala_CzymJestem* rodzaj = pit->PITSkala_CzymJestem;
  const bool wlaczone = !(!rodzaj->Empty() && rodzaj->JestemPIT37->Value());

  using Z = TZakresPrzelaczenia;
  // In the years without the monthly table, the pair of art. 44 ust. 1
  // advances due stands in its place.
  TFormNode* zaliczki_art44 = pit->PIT36_NaleznZalArt44Ust1MMalzonkow != nullptr
                                  ? static_cast<TFormNode*>(pit->PIT36_NaleznZalArt44Ust1MMalzonkow)
                                  : pit->NalezneZalArt44Ust1Malzonkow;
  const TCzescPIT36 czesci[] = {
      {pit->DodatkoweInformacje, Z::zpCalosc, {}},
      {pit->DochodyStosunekPracy,
       Z::zpWKolumnach,
       {"TPIT36_ppPrzychSPZagr", "TPIT36_ppPrzychSP50ProcKosztyZagr",
        "TPIT36_ppKosztySPAutorskieZagr", "TPIT36PIT37_ppKosztySPZagrBilety",
        "TPIT36_ppKosztySPKwZagr", "TPIT36_ppKosztySP50ProcZagr"}},
      {pit->DochodyDG, Z::zpCalosc, {}},
      {pit->DochodyDSPR, Z::zpCalosc, {}},
      {pit->DochodyDzialOsob,
       Z::zpWKolumnach,
       {"TPIT36_ppZagrPrzychDzialOsob", "TPIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr",
        "TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr", "TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr",
        "TPIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr"}},
      {pit->DochodyNajem, Z::zpCalosc, {}},
      {pit->DochodyPrawa,
       Z::zpWKolumnach,
       {"TPIT36_ppZagrPrzychPrawa50ProcKoszty", "TPIT36_ppZagrPrzychPrawa",
        "TPIT36_ppZagrKosztyPrawa50Proc", "TPIT36_ppZagrKosztyPrawa"}},
      {pit->DochodyInneZrodla,
       Z::zpWKolumnach,
       {"TPIT36_ppE1PrzychInneZrodla", "TPIT36_ppE2PrzychInneZrodla",
        "TPIT36_ppZagrPrzychInneZrodla", "TPIT36_ppZagrKosztyInneZrodla",
        "TPIT36_DochodPozostaleInneZrodla"}},
      {pit->DochodMaloletnichDzieciMalzonkow, Z::zpCalosc, {}},
      {pit->PIT36_StratyZLatUbieglychOpis, Z::zpCalosc, {}},
      {pit->OdliczeniaOdDochoduStratMalzonkow,
       Z::zpWKolumnach,
       {"TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a", "TPIT36_StratyZLatUbieglych"}},
      {pit->OdliczeniaOdDochoduMalzonkow,
       Z::zpWKolumnach,
       {"TPIT36_DodatkowaObnizkaDochod", "TPIT36_DochodZwolnionyOdPodatku",
        "TPIT36_ppOdsetkiOdKredytu", "TPIT36_ppWydatkiMieszkDoOdliczOdDochodu"}},
      {pit->KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow, Z::zpCalosc, {}},
      {pit->ObliczeniePodatku, Z::zpWSekcji, {"TPIT36_DochodDoOpodatkowania"}},
      {pit->ObliczeniePodatkuMalzonkow,
       Z::zpWKolumnach,
       {"TPIT36_DochodyOsiagnieteZaGranica", "TPIT36_PodatekZaplaconyZaGranica"}},
      {pit->ObliczenieZobowiazaniaPodatkowego,
       Z::zpWSekcji,
       {"TPIT36_RoznicaPomPodatkiemASumaZalNal", "TPIT36_RoznicaPomSumaZalNalAPodatkiem"}},
      {pit->KwDoZaplaty,
       Z::zpWSekcji,
       {"TPIT36_SumaWplaconychZaliczek", "TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy"}},
      {pit->KwotaDoZaplatyMalzonkow, Z::zpCalosc, {}},
      {pit->ZryczPodDochArt44Ust1bMalzonkow, Z::zpCalosc, {}},
      {pit->OdsetkiArt22eUst1Pkt4IUst2Malzonkow, Z::zpCalosc, {}},
      {zaliczki_art44, Z::zpCalosc, {}},
      {pit->NalezneZalArt44Ust1a1cI7UstawyMalzonkow, Z::zpCalosc, {}},
      {pit->PIT36_IloscPITB, Z::zpCalosc, {}},
      {pit->PIT36_IloscPITM, Z::zpCalosc, {}},
      {pit->PIT36_IloscPITZG, Z::zpCalosc, {}},
      {pit->PIT36_IloscPITZ, Z::zpCalosc, {}},
      {pit->PIT36_IloscSSER, Z::zpCalosc, {}},
      {pit->PIT36_IloscSprOUstalaniuCeny, Z::zpCalosc, {}},
  };
  for (const TCzescPIT36& czesc : czesci) {
    if (czesc.wezel == nullptr) continue;
    switch (czesc.zakres) {
      case Z::zpCalosc:
        czesc.wezel->SetEnabled(wlaczone);
        break;
      case Z::zpWSekcji:
        PrzelaczPozycjeWGalezi(czesc.wezel, czesc.klasy, wlaczone);
        break;
      case Z::zpWKolumnach:
        for (TFormNode* kolumna : czesc.wezel->Childs())
          PrzelaczPozycjeWGalezi(kolumna, czesc.klasy, wlaczone);
        break;
    }
  }
}

void TPITSkala_AktualizacjaPolPIT36PIT37::DoCalculate() {
  TFormNode::DoCalculate();
  AktualizacjaPolPIT36PIT37();
}

// ---------------------------------------------------------------------------
// Manner of taxation

void TPIT36PIT37_SposOpodatkowania::DoCalculate() {
  TPFEnum::DoCalculate();
  TFormSetQueries* zestaw = FormSetOf(this);
  if (zestaw == nullptr || zestaw->_RodzajRozliczenia() != rroMalzonkowRazem) return;
  TZapytaniaOsoby* malzonek = OsobaZestawu(this, kdMal);
  if (malzonek == nullptr) return;
  TPFLogiczne* zmarl = malzonek->MalzonekZmarl();
  if (!DeepShortLock() && !DeepUserLock()) {
    if (zmarl->Value())
      OpodatkowWspolnieZMalzonkiemZmarlym->Check();
    else
      OpodatkowWspolnieZMalzonkiemZyjacym->Check();
  }
  // The deceased flag follows the choice, the user's one included.
  if (OpodatkowWspolnieZMalzonkiemZmarlym->Value())
    zmarl->SetValue(true);
  else if (OpodatkowWspolnieZMalzonkiemZyjacym->Value())
    zmarl->SetValue(false);
}

void TPIT36PIT37_SposOpodatkowania::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit == nullptr || !pit->JestPIT36() || pit->PITSkala_SkresleniePIT36 == nullptr ||
      pit->PITSkala_SkresleniePIT36S == nullptr)
    return;
  if (pit->PITSkala_SkresleniePIT36->Value() && !pit->PITSkala_SkresleniePIT36S->Value() &&
      !OpodatkowIndywidualne->Value())
    AddErr(errHigh,
           TUserMsg{"Skreślono \"PIT-36\" a w poz. %s nie zaznaczono \"indywidualnie\" - popraw "
                    "dane.",
                    {}},
           {OpodatkowIndywidualne->NumerPola()});
}

void TPIT36PIT37_SposOpodatkowania::InitializeChilds() {
  TPFEnum::InitializeChilds();
  OpodatkowIndywidualne = AddEnum<TOpodatkowIndywidualne>();
  OpodatkowIndywidualne->SetCaption("OpodatkowIndywidualne");
  OpodatkowWspolnieZMalzonkiemZyjacym = AddEnum<TOpodatkowWspolnieZMalzonkiemZyjacym>();
  OpodatkowWspolnieZMalzonkiemZyjacym->SetCaption("OpodatkowWspolnieZMalzonkiemZyjacym");
  OpodatkowWspolnieZMalzonkiemZmarlym = AddEnum<TOpodatkowWspolnieZMalzonkiemZmarlym>();
  OpodatkowWspolnieZMalzonkiemZmarlym->SetCaption("OpodatkowWspolnieZMalzonkiemZmarlym");
  OpodatkowJakoOsSamotnieWychowDzieci = AddEnum<TOpodatkowJakoOsSamotnieWychowDzieci>();
  OpodatkowJakoOsSamotnieWychowDzieci->SetCaption("OpodatkowJakoOsSamotnieWychowDzieci");
}

void TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika::DoCheckErrors() {
  TFormulKogoData::DoCheckErrors();
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit != nullptr && !PodatnikOnForm() && !pit->WypelnianiePolMalzonkaDozwolone())
    pit->DodajBladDanychMalzonka(PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy);
}

void TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy =
      MakeNode<TPFLogiczne>(this, PodpisArt29ust4(KogoDane()));
}

void TDodatkoweInformacjePodatnika::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  const std::string W2 = SlowoOsobyWezla(this, dekMianKtoCo);
  PIT36_InfDodat_PrzychWylacznieZEmerZagr = MakeNode<TPIT36_InfDodat_PrzychWylacznieZEmerZagr>(
      this, "uzyskiwał przychody wyłącznie z emerytury - renty zagranicznej");
  PIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1 =
      MakeNode<TPIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1>(
          this,
          "był obowiązany do sporządzania dokumentacji, o której mowa w art. 25a ust. 1 ustawy");
  PIT36_InfDodat_RokZwolnienieArt44Ust7a = MakeNode<TPIT36_InfDodat_RokZwolnienieArt44Ust7a>(
      this,
      "korzysta, w roku podatkowym, za który składane jest zeznanie, ze zwolnienia na podstawie "
      "art. 44 ust. 7a ustawy");
  PIT36_InfDodat_5LatZwolnienieArt44Ust7a = MakeNode<TPIT36_InfDodat_5LatZwolnienieArt44Ust7a>(
      this,
      "korzystał, w jednym z pięciu lat poprzedzających rok, za który składane jest zeznanie, ze "
      "zwolnienia na podstawie art. 44 ust. 7a ustawy i w roku podatkowym, za który składane jest "
      "zeznanie, dokonuje doliczenia na podstawie art. 44 ust. 7f ustawy");
  PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea =
      MakeNode<TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea>(
          this, "występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy");
  PIT36_RokZwolnieniaArt44Ust7a = MakeNode<TPIT36_RokZwolnieniaArt44Ust7a>(
      this,
      "Rok (w którym " + W2 + " korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)");
}

void TPITSkala_AktualizacjaPolPIT36PIT37::AfterConstruction() {
  TFormNode::AfterConstruction();
  SetSysObject(true);
}

// ---------------------------------------------------------------------------
// Year of the art. 44 ust. 7a exemption

void TPIT36_RokZwolnieniaArt44Ust7a::AfterCalculate() {
  TPFNumeryczne::AfterCalculate();
  SetIsResultField(false);
}

void TPIT36_RokZwolnieniaArt44Ust7a::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  TPITSkala* pit = PITSkalaWezla(this);
  auto* kolumna = GetContextClass<TDodatkoweInformacjePodatnika>();
  if (pit == nullptr || kolumna == nullptr) return;
  const bool druga = !kolumna->PodatnikOnForm();
  if (druga && !pit->WypelnianiePolMalzonkaDozwolone()) pit->DodajBladDanychMalzonka(this);
  if (pit->JestPIT37()) return;
  TPIT36_InfDodat_5LatZwolnienieArt44Ust7a* piec_lat =
      kolumna->PIT36_InfDodat_5LatZwolnienieArt44Ust7a;
  if (!piec_lat->Value()) return;
  const char* osoba = druga ? "małżonka" : "podatnika";
  const char* osoba_mianownik = druga ? "małżonek" : "podatnik";
  if (Empty()) {
    AddErr(errLow,
           TUserMsg{"Nie wypełniono poz. %s albo w poz. %s niepotrzebnie zaznaczono kwadrat "
                    "dotyczący %s.",
                    {}},
           {NumerPola(), piec_lat->NumerPola(), osoba});
    return;
  }
  // The add-back runs for the five years right after the year of the
  // exemption.
  const std::int32_t rok = Value();
  if (CheckAllErrors() && (rok > RokPodatkowy() - 1 || rok < RokPodatkowy() - 5))
    AddErr(errLow,
           TUserMsg{"Zwolnienie %s, o którym mowa w art. 44 ust.7a ustawy, można doliczać przez 5 "
                    "lat następujących bezpośrednio po roku, w którym %s korzystał ze zwolnienia.",
                    {}},
           {osoba, osoba_mianownik});
}

}  // namespace calc
