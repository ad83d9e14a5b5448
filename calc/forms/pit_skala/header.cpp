#include "calc/forms/pit_skala/header.h"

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

void TPITSkala_CzymJestem::InitializeChilds() {
  TPFEnum::InitializeChilds();
  JestemPIT37 = AddEnum<TPITSkala_JestemPIT37>();
  JestemPIT37->SetCaption("PIT-37");
  JestemPIT36 = AddEnum<TPITSkala_JestemPIT36>();
  JestemPIT36->SetCaption("PIT-36");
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

}  // namespace calc
