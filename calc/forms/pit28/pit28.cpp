#include "calc/forms/pit28/pit28.h"

#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "calc/engine/year/tax_year.h"

namespace calc {
namespace {

// The contribution deducted: the sum of the entries of its sub-position,
// empty when the sub-position is.
void PrzeniesSkladkePIT28(TPFKwotowe* pPozycja, TPFKwotowe* pWpisana) {
  if (pWpisana->AsVariant().IsUnassigned()) {
    pPozycja->SetEmpty(true);
    return;
  }
  pPozycja->SetValue(pWpisana->Value());
}

}  // namespace

void TPIT28_PrzychNajem85::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychNajem85Polska = MakeNode<TPIT28_pp1PrzychNajem85Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychNajem85Zagranica = MakeNode<TPIT28_pp1PrzychNajem85Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
}

void TPIT28_SkladkiZUS::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_ppSkladkiZUS = MakeNode<TPIT28_ppSkladkiZUS>(this, "Składki na ubezpieczenia społeczne");
}

void TPIT28_SkladkiZUS::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  PrzeniesSkladkePIT28(this, PIT28_ppSkladkiZUS);
}

void TPIT28_SkladkaZdrowotna::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_ppSkladkaZdrowotna = MakeNode<TPIT28_ppSkladkaZdrowotna>(
      this,
      "Składka na ubezpieczenie zdrowotne\r\nKwota składki na ubezpieczenie zdrowotne, o którą "
      "zmniejsza się podatek, nie może przekroczyć 7,75% podstawy wymiaru tej składki.");
}

void TPIT28_SkladkaZdrowotna::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  PrzeniesSkladkePIT28(this, PIT28_ppSkladkaZdrowotna);
}

void TPIT28::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-28");
  SetVersion("21");
  if (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku) {
    PIT28_SkresleniePIT28 = MakeNode<TPIT28_SkresleniePIT28>(this, "Skreśl: \"PIT-28\"");
    PIT28_SkresleniePIT28S = MakeNode<TPIT28_SkresleniePIT28S>(this, "Skreśl: \"PIT-28S\"");
  }
  PIT28_PrzychNajem85 = MakeNode<TPIT28_PrzychNajem85>(
      this,
      "Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym "
      "charakterze według stawki: 8,5%");
  PIT28_RazemOgolemPrzychody = MakeNode<TPIT28_RazemOgolemPrzychody>(this, "Ogółem przychody");
  PIT28_Art17PrzychodyOgolem = MakeNode<TPIT28_Art17PrzychodyOgolem>(
      this,
      "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy Ogółem przychody");
  PIT28_StratyZLatUbieglych = MakeNode<TPIT28_StratyZLatUbieglych>(
      this, "Straty z lat ubiegłych - w wysokości nieprzekraczającej przychodu");
  PIT28_SkladkiZUS = MakeNode<TPIT28_SkladkiZUS>(
      this,
      "Składki na ubezpieczenia społeczne - w wysokości nieprzekraczającej przychodu "
      "pomniejszonego o straty z lat ubiegłych");
  PIT28_RyczaltOdPrzychodowEwidencjonowanych =
      MakeNode<TPIT28_RyczaltOdPrzychodowEwidencjonowanych>(
          this, "Ryczałt od przychodów ewidencjonowanych");
  PIT28_SkladkaZdrowotna = MakeNode<TPIT28_SkladkaZdrowotna>(
      this, "Składka na ubezpieczenie zdrowotne - w wysokości nieprzekraczajacej kwoty ryczałtu");
  PIT28_VaxoO = MakeNode<TVaxoO>(this, "Vaxo O");
}

void TPIT28::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  std::vector<pugi::xml_node> wezly;
  ZbierzWezlyZalacznikow(Node(), wezly);
  for (const pugi::xml_node& wezel : wezly) {
    if (std::string_view(wezel.name()) != PIT28_VaxoO->NazwaKlasyZalacznika()) continue;
    if (TFormularz* pito = PIT28_VaxoO->AddPITO()) pito->LoadFromNode(wezel, 0);
  }
}

}  // namespace calc
