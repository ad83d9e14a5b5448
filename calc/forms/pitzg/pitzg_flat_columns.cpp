/*
 * Builds the three flat-return columns of the annex, C.2 to C.4, and runs their income
 * calculations and checks. Each InitializeChilds creates the nodes of a section and then gives
 * them pointers to one another: the income receives its revenue and cost fields, and an amount
 * receives the fields that stand before it. DoCalculate and DoCheckErrors later work only through
 * those pointers, so a node has to exist before its address is stored. A column filled on the
 * wrong return is reported through SprawdzKolumneZeznania, at the first filled amount of the
 * column.
 */
#include "calc/forms/pitzg/pitzg_flat_columns.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc {
namespace {

// These texts become Brak of the amounts made by Kwota and appear as errLow on the column's own
// return. The C.2 revenue and costs have no such text, as their check passes nullptr.
const char* const kBrakPrzychodu =
    "Nie podano kwoty przychodu z zagranicy. Jeśli przychodu nie było, wpisz 0,00.";
const char* const kBrakKosztow =
    "Nie podano kwoty kosztów uzyskania przychodu z zagranicy. Jeśli kosztów uzyskania "
    "przychodu nie było, wpisz 0,00.";
const char* const kBrakOdpisow =
    "Nie podano sumy odpisów amortyzacyjnych. Jeśli kwoty odpisów amortyzacyjnych nie było, "
    "wpisz 0,00.";
const char* const kBrakPodatku =
    "Nie podano kwoty podatku zapłaconego za granicą. Jeśli nie zapłacono podatku za granicą, "
    "wpisz 0,00.";

// The text follows the return that owns the column, not the one the annex lies on. PITSkala and
// Brak own no column here and give an empty text.
const char* KomunikatCzesci(TZeznaniePITZG pZeznanie) {
  switch (pZeznanie) {
    case TZeznaniePITZG::PIT36L:
      return ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku
                 ? "Jeśli wypełniono część C.2 na PIT/ZG, załącznik PIT/ZG dołącza się do "
                   "zeznania PIT-36L/PIT-36LS."
                 : "Jeśli wypełniono część C.2 na PIT/ZG, załącznik PIT/ZG dołącza się do "
                   "zeznania PIT-36L.";
    case TZeznaniePITZG::PIT38:
      return "Jeśli wypełniono część C.3 na PIT/ZG, załącznik PIT/ZG dołącza się do zeznania "
             "PIT-38.";
    case TZeznaniePITZG::PIT39:
      return "Jeśli wypełniono część C.4 na PIT/ZG, załącznik PIT/ZG dołącza się do zeznania "
             "PIT-39.";
    default:
      return "";
  }
}

// A column amount of the return, with the amounts before it in the column.
template <typename T>
T* Kwota(TFormNode* pRodzic, const char* pPodpis, TZeznaniePITZG pZeznanie,
         std::vector<TPoleFormularza*> pPoprzednie, const char* pBrak) {
  // The links are set after MakeNode returns, so code that runs while the node is being created
  // still sees the defaults: Brak as the return, no earlier fields and no text.
  T* pole = MakeNode<T>(pRodzic, pPodpis);
  pole->Zeznanie = pZeznanie;
  pole->Poprzednie = std::move(pPoprzednie);
  pole->Brak = pBrak;
  return pole;
}

}  // namespace

void SprawdzKolumneZeznania(TPoleFormularza* pPole, TZeznaniePITZG pWlasne,
                            const std::vector<TPoleFormularza*>& pPoprzednie, const char* pBrak) {
  const TZeznaniePITZG zeznanie = ZeznaniePITZG(pPole);
  // Outside the four known returns there is nothing to compare the column with, so neither message
  // is given.
  if (zeznanie == TZeznaniePITZG::Brak) return;
  if (zeznanie == pWlasne) {
    // Emptiness is tested, not zero, so a typed 0,00 counts as an answer and ends the request.
    if (pBrak != nullptr && pPole->CheckAllErrors() && !PITZGWypelniona(pPole))
      pPole->AddErr(errLow, TUserMsg{pBrak, {}});
    return;
  }
  if (!PITZGWypelniona(pPole)) return;
  // One message per column is enough. With C.3 revenue 100 and costs 40 on a PIT-39, the revenue
  // has no earlier fields and reports, while the costs find the revenue filled and return. If the
  // revenue is empty, the costs report instead.
  for (TPoleFormularza* poprzednie : pPoprzednie)
    if (PITZGWypelniona(poprzednie)) return;
  pPole->AddErr(errHigh, TUserMsg{KomunikatCzesci(pWlasne), {}});
}

void TPITZG_KwotaKolumny::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  SprawdzKolumneZeznania(this, Zeznanie, Poprzednie, Brak);
}

void TPITZG_DochodZOdpisami::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // One typed 0,00 is enough to make the income 0 rather than empty.
  if (!PITZGWypelniona(Przychod) && !PITZGWypelniona(Koszty) && !PITZGWypelniona(Odpisy)) {
    SetEmpty(true);
    return;
  }
  // The floor at 0 applies to the final result, not to revenue minus costs alone: 100 − 130 + 50
  // gives 20, while 100 − 130 + 20 gives −10 and is stored as 0.
  const Currency dochod =
      AmountAdd(AmountSub(FieldAmount(Przychod), FieldAmount(Koszty)), FieldAmount(Odpisy));
  SetValue(dochod < 0 ? 0 : dochod);
}

void TPITZG_DochodDGLin::InitializeChilds() {
  TPITZG_DochodZPary::InitializeChilds();
  PITZG_ppBPrzychDGLin = MakeNode<TPITZG_ppBPrzychDGLin>(this, "Przychód");
  PITZG_ppBKosztyDGLin = MakeNode<TPITZG_ppBKosztyDGLin>(this, "Koszty uzyskania przychodu");
  PITZG_ppBPrzychDGLinObliczenie = MakeNode<TPITZG_ppBPrzychDGLinObliczenie>(this, std::string());
  PITZG_ppBKosztyDGLinObliczenie = MakeNode<TPITZG_ppBKosztyDGLinObliczenie>(this, std::string());
  // TPITZG_KwotaZPITB::DoCalculate writes to Obliczenie without a null test, so both links must be
  // in place before the first calculation.
  PITZG_ppBPrzychDGLin->Obliczenie = PITZG_ppBPrzychDGLinObliczenie;
  PITZG_ppBKosztyDGLin->Obliczenie = PITZG_ppBKosztyDGLinObliczenie;
  PITZG_ppBKosztyDGLin->Poprzednie = {PITZG_ppBPrzychDGLin};
  Przychody = {PITZG_ppBPrzychDGLin};
  Koszty = {PITZG_ppBKosztyDGLin};
}

void TDochodyZG_PIT36L::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITZG_DochodDGLin =
      MakeNode<TPITZG_DochodDGLin>(this, "Dochód, o którym mowa w art. 30c ust. 4 i 5 ustawy");
  // The list reads the children of PITZG_DochodDGLin, so that node must already have run its
  // InitializeChilds. Otherwise null pointers would be stored, and the tax would repeat a message
  // already given by the revenue or costs.
  PITZG_PodatekDGLin = Kwota<TPITZG_PodatekDGLin>(
      this, "Podatek zapłacony za granicą", TZeznaniePITZG::PIT36L,
      {PITZG_DochodDGLin->PITZG_ppBPrzychDGLin, PITZG_DochodDGLin->PITZG_ppBKosztyDGLin},
      kBrakPodatku);
}

void TPITZG_DochodPapiery::InitializeChilds() {
  TPITZG_DochodZPary::InitializeChilds();
  PITZG_ppBPrzychPapiery =
      Kwota<TPITZG_ppBPrzychPapiery>(this, "Przychód", TZeznaniePITZG::PIT38, {}, kBrakPrzychodu);
  PITZG_ppBKosztyPapiery =
      Kwota<TPITZG_ppBKosztyPapiery>(this, "Koszty uzyskania przychodu", TZeznaniePITZG::PIT38,
                                     {PITZG_ppBPrzychPapiery}, kBrakKosztow);
  Przychody = {PITZG_ppBPrzychPapiery};
  Koszty = {PITZG_ppBKosztyPapiery};
}

void TDochodyZG_PIT38::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITZG_DochodPapiery =
      MakeNode<TPITZG_DochodPapiery>(this, "Dochód, o którym mowa w art. 30b ust. 5a i 5b ustawy");
  PITZG_PodatekPapiery = Kwota<TPITZG_PodatekPapiery>(
      this, "Podatek zapłacony za granicą", TZeznaniePITZG::PIT38,
      {PITZG_DochodPapiery->PITZG_ppBPrzychPapiery, PITZG_DochodPapiery->PITZG_ppBKosztyPapiery},
      kBrakPodatku);
}

void TPITZG_DochodNieruchomosci::InitializeChilds() {
  TPITZG_DochodZOdpisami::InitializeChilds();
  PITZG_ppBPrzychNieruchomosci = Kwota<TPITZG_ppBPrzychNieruchomosci>(
      this, "Przychód", TZeznaniePITZG::PIT39, {}, kBrakPrzychodu);
  PITZG_ppBKosztyNieruchomosci = Kwota<TPITZG_ppBKosztyNieruchomosci>(
      this, "Koszty uzyskania przychodu", TZeznaniePITZG::PIT39, {PITZG_ppBPrzychNieruchomosci},
      kBrakKosztow);
  PITZG_ppBSumaOdpisowAmort = Kwota<TPITZG_ppBSumaOdpisowAmort>(
      this, "Suma odpisów amortyzacyjnych", TZeznaniePITZG::PIT39,
      {PITZG_ppBPrzychNieruchomosci, PITZG_ppBKosztyNieruchomosci}, kBrakOdpisow);
  Przychod = PITZG_ppBPrzychNieruchomosci;
  Koszty = PITZG_ppBKosztyNieruchomosci;
  Odpisy = PITZG_ppBSumaOdpisowAmort;
}

void TDochodyZG_PIT39::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITZG_DochodNieruchomosci = MakeNode<TPITZG_DochodNieruchomosci>(
      this, "Dochód, o którym mowa w art. 30e ust. 8 i 9 ustawy");
  TPITZG_DochodNieruchomosci* dochod = PITZG_DochodNieruchomosci;
  // The tax comes last in its column, so it reports a wrong return only when revenue, costs and
  // write-offs are all empty.
  PITZG_PodatekNieruchomosci = Kwota<TPITZG_PodatekNieruchomosci>(
      this, "Podatek zapłacony za granicą", TZeznaniePITZG::PIT39,
      {dochod->PITZG_ppBPrzychNieruchomosci, dochod->PITZG_ppBKosztyNieruchomosci,
       dochod->PITZG_ppBSumaOdpisowAmort},
      kBrakPodatku);
}

}  // namespace calc
