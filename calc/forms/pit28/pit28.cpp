#include "calc/forms/pit28/pit28.h"

#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "calc/engine/set/return_set_queries.h"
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

TPIT28* PIT28Wezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPIT28>() : nullptr;
}

// ---------------------------------------------------------------------------
// Annex lists

TFormularz* TPIT28_VaxoD::AddPITD() {
  SetLastError(0, {});
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(this);
  if (zestaw == nullptr) return nullptr;
  if (zestaw->PITDExist()) {
    SetLastError(2, "Do rozliczenia można dołączyć tylko jednen załącznik PIT/D");
    return nullptr;
  }
  return TVaxoD::AddPITD();
}

bool TPIT28_VaxoD::RemoveItem(int Index) {
  SetLastError(0, {});
  TPIT28* pit28 = PIT28Wezla(this);
  if (pit28 != nullptr && Count() == 1 && pit28->PIT28_Vaxo2K->Count() > 0) {
    SetLastError(2, "Załącznik PIT-2K nie może istnieć bez załącznika PIT/D.");
    return false;
  }
  return TVaxoD::RemoveItem(Index);
}

TFormularz* TPIT28_Vaxo2K::AddPIT2K() {
  SetLastError(0, {});
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(this);
  if (zestaw == nullptr) return nullptr;
  if (zestaw->PIT2KExist()) {
    SetLastError(2, "Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K.");
    return nullptr;
  }
  TPIT28* pit28 = PIT28Wezla(this);
  if (pit28 != nullptr && pit28->PIT28_VaxoD->Count() > 0) return TVaxo2K::AddPIT2K();
  // The PIT-2K goes with the PIT/D: the user is sent to it, or to the return
  // that holds it.
  SetLastError(2, zestaw->PITDExist()
                      ? "Załącznik PIT-2K należy dodać do tego samego zeznania do którego "
                        "załączono PIT/D."
                      : "Przed dodaniem załącznika PIT-2K należy dodać załącznik PIT/D.");
  return nullptr;
}

// ---------------------------------------------------------------------------
// Positions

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
  PIT28_VaxoD = MakeNode<TPIT28_VaxoD>(this, "PIT/D");
  PIT28_Vaxo2K = MakeNode<TPIT28_Vaxo2K>(this, "PIT/2K");
}

void TPIT28::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  std::vector<pugi::xml_node> wezly;
  ZbierzWezlyZalacznikow(Node(), wezly);
  // The PIT/D nodes come before the PIT-2K ones, as the lists are saved; an
  // annex its list refuses is skipped and the rest of the return loads.
  for (const pugi::xml_node& wezel : wezly) {
    const std::string_view nazwa = wezel.name();
    TFormularz* zalacznik = nullptr;
    if (nazwa == PIT28_VaxoO->NazwaKlasyZalacznika())
      zalacznik = PIT28_VaxoO->AddPITO();
    else if (nazwa == PIT28_VaxoD->NazwaKlasyZalacznika())
      zalacznik = PIT28_VaxoD->AddPITD();
    else if (nazwa == PIT28_Vaxo2K->NazwaKlasyZalacznika())
      zalacznik = PIT28_Vaxo2K->AddPIT2K();
    if (zalacznik != nullptr) zalacznik->LoadFromNode(wezel, 0);
  }
}

}  // namespace calc
