#include "calc/forms/pit_skala/annexes/attachments.h"

#include "calc/engine/set/return_set_queries.h"
#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {

void TPIT36PIT37_ZalacznikPITDDolacza::InitializeChilds() {
  TPFEnum::InitializeChilds();
  Podatnik = AddEnum<TPodatnikEnumItem>();
  Podatnik->SetCaption("podatnik");
  Malzonek = AddEnum<TMalzonekEnumItem>();
  Malzonek->SetCaption("małżonek");
}

void TPIT36PIT37_KodFormularzaDlaPITD::InitializeChilds() {
  TPFEnum::InitializeChilds();
  PIT28 = AddEnum<TKodFormularzaPIT28>();
  PIT28->SetCaption("PIT-28");
  PIT36 = AddEnum<TKodFormularzaPIT36>();
  PIT36->SetCaption("PIT-36");
  PIT37 = AddEnum<TKodFormularzaPIT37>();
  PIT37->SetCaption("PIT-37");
}

void TPIT36PIT37_InforOZalacznikachDaneMalzonka::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_NumerIDMalzonka =
      MakeNode<TPIT36PIT37_NumerIDMalzonka>(this, "Identyfikator podatkowy małżonka");
  PIT36PIT37_ppImieNazwiskoMalzonka =
      MakeNode<TPIT36PIT37_ppImieNazwiskoMalzonka>(this, "Nazwisko i imię małżonka");
  PIT36PIT37_ppUSMalzonka =
      MakeNode<TPIT36PIT37_ppUSMalzonka>(this, "Urząd, do którego został złożony załącznik PIT/D");
}

// ---------------------------------------------------------------------------
// A PIT/D attached to another return

namespace {

// The return has a PIT/D of its own (the information on another one's is
// then not checked).
bool ZeznanieMaPITD(const TFormNode* pNode) {
  TPITSkala* pit = PITSkalaWezla(pNode);
  return pit == nullptr || pit->VaxoD->Count() > 0;
}

void DodajBrakZaznaczeniaPITD(TPoleFormularza* pPole, TPoleFormularza* pZaznaczone) {
  pPole->AddErr(
      errLow,
      TUserMsg{"W poz. %s zaznaczono jeden z kwadratów, a nie określono zaznaczenia w poz. %s.",
               {}},
      {pZaznaczone->NumerPola(), pPole->NumerPola()});
}

}  // namespace

void TPIT36PIT37_ZalacznikPITDDolacza::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  if (!CheckAllErrors() || ZeznanieMaPITD(this)) return;
  TPIT36PIT37_KodFormularzaDlaPITD* kod = PITSkalaWezla(this)->PIT36PIT37_KodFormularzaDlaPITD;
  if (!kod->Empty() && !Podatnik->Value() && !Malzonek->Value())
    DodajBrakZaznaczeniaPITD(this, kod);
}

void TPIT36PIT37_KodFormularzaDlaPITD::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  if (!CheckAllErrors() || ZeznanieMaPITD(this)) return;
  TPIT36PIT37_ZalacznikPITDDolacza* dolacza = PITSkalaWezla(this)->PIT36PIT37_ZalacznikPITDDolacza;
  if ((dolacza->Podatnik->Value() || dolacza->Malzonek->Value()) && Empty())
    DodajBrakZaznaczeniaPITD(this, dolacza);
}

// ---------------------------------------------------------------------------
// Annex lists

namespace {

// The list is the spouse's column of its pair.
bool ListaDrugiejOsoby(const TFormNode* pLista) {
  return pLista->Parent() != nullptr && pLista->Parent()->GetChilds(1) == pLista;
}

// The rules the lists of the annexes of a PIT-36 share: LastError cleared;
// no set: refused silently; no form kind: 1; the spouse's list while the
// spouses do not file jointly (unless !pTylkoWspolnie): 1 without a
// settlement kind, else 2; a PIT-37: 2 with pOdmowaPIT37. True when the
// annex may be added.
bool ZalacznikPIT36Dozwolony(TFormNode* pLista, const char* pOdmowaPIT37,
                             bool pTylkoWspolnie = true) {
  pLista->SetLastError(0, {});
  TFormSetQueries* zestaw = FormSetOf(pLista);
  TPITSkala* pit = PITSkalaWezla(pLista);
  if (zestaw == nullptr || pit == nullptr) return false;
  if (pit->PITSkala_CzymJestem->Empty()) {
    pLista->SetLastError(1, "Nie określono typu formularza");
    return false;
  }
  const TEnumRodzajRozliczenia rodzaj = zestaw->_RodzajRozliczenia();
  if (pTylkoWspolnie && ListaDrugiejOsoby(pLista) && rodzaj != rroMalzonkowRazem) {
    if (rodzaj == rroUndefined)
      pLista->SetLastError(1, "Nie określono rodzaju rozliczenia.");
    else
      pLista->SetLastError(
          2, "Tworzenie załączników małżonka dozwolone tylko przy rozliczeniu wspólnym małżonków.");
    return false;
  }
  if (pit->JestPIT37()) {
    pLista->SetLastError(2, pOdmowaPIT37);
    return false;
  }
  return true;
}

}  // namespace

TFormularz* TPIT36_VaxoB::AddPITB() {
  if (!ZalacznikPIT36Dozwolony(this, "Do formularza PIT37 nie można załączać formularza PIT/B"))
    return nullptr;
  return TVaxoB::AddPITB();
}

bool TPIT36_VaxoB::RemoveItem(int Index) {
  SetLastError(0, {});
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit != nullptr && Count() == 1) {
    if (pit->VaxoZ->VaxoZOsoby(KogoDane())->Count() > 0) {
      SetLastError(2, "Załącznik PIT/Z nie może istnieć bez załącznika PIT/B.");
      return false;
    }
    if (pit->VaxoBR->VaxoBROsoby(KogoDane())->Count() > 0) {
      SetLastError(2, "Załącznik PIT/BR nie może istnieć bez załącznika PIT/B.");
      return false;
    }
  }
  return TVaxoB::RemoveItem(Index);
}

TFormularz* TPIT36_VaxoZ::AddPITZ() {
  if (!ZalacznikPIT36Dozwolony(this, "Do formularza PIT37 nie można załączać formularza PIT/Z."))
    return nullptr;
  if (PITSkalaWezla(this)->VaxoB->VaxoBOsoby(KogoDane())->Count() == 0) {
    SetLastError(2, "Przed dodaniem załącznika PIT/Z należy dodać załącznik PIT/B.");
    return nullptr;
  }
  if (Count() > 0) {
    SetLastError(2, "Możliwe jest dodanie tylko jednego załącznika PIT/Z.");
    return nullptr;
  }
  return TVaxoZ::AddPITZ();
}

TFormularz* TPIT36_VaxoZG::AddPITZG() {
  if (!ZalacznikPIT36Dozwolony(this, "Do formularza PIT37 nie można załączać formularza PIT/ZG"))
    return nullptr;
  return TVaxoZG::AddPITZG();
}

TFormularz* TPIT36_VaxoM::AddPITM() {
  if (!ZalacznikPIT36Dozwolony(this, "Do formularza PIT37 nie można załączać formularza PIT/M."))
    return nullptr;
  if (Count() > 0) {
    SetLastError(2, "Dla każdego z podatników można dołączyć maksymalnie 1 załącznik PIT/M.");
    return nullptr;
  }
  return TVaxoM::AddPITM();
}

TFormularz* TPIT36_VaxoDS::AddPITDS() {
  if (!ZalacznikPIT36Dozwolony(this, "Do formularza PIT37 nie można załączać formularza PIT/DS"))
    return nullptr;
  return TVaxoDS::AddPITDS();
}

TFormularz* TPIT36_VaxoBR::AddPITBR() {
  if (!ZalacznikPIT36Dozwolony(this, "Do formularza PIT37 nie można załączać formularza PIT/BR."))
    return nullptr;
  if (PITSkalaWezla(this)->VaxoB->VaxoBOsoby(KogoDane())->Count() == 0) {
    SetLastError(2, "Przed dodaniem załącznika PIT/BR należy dodać załącznik PIT/B.");
    return nullptr;
  }
  return TVaxoBR::AddPITBR();
}

TFormularz* TPIT36_VaxoTP::AddPITTP() {
  if (!ZalacznikPIT36Dozwolony(this, "Do formularza PIT37 nie można załączać formularza PIT/TP.",
                               false))
    return nullptr;
  if (Count() == 1) {
    SetLastError(2, "Możliwe jest dodanie tylko jednego załącznika PIT/TP.");
    return nullptr;
  }
  return TVaxoTP::AddPITTP();
}

TFormularz* TPIT36_VaxoTPNew::AddPITTPNew() {
  if (!ZalacznikPIT36Dozwolony(this, "Do formularza PIT37 nie można załączać formularza PIT-TP.",
                               false))
    return nullptr;
  return TVaxoTPNew::AddPITTPNew();
}

TFormularz* TPIT36_VaxoMIT::AddPITMIT() {
  if (!ZalacznikPIT36Dozwolony(this, "Do formularza PIT37 nie można załączać formularza PIT/MIT.",
                               false))
    return nullptr;
  return TVaxoMIT::AddPITMIT();
}

TFormularz* TPIT36_VaxoOSDP::AddOSDP() {
  if (!ZalacznikPIT36Dozwolony(this, "Do formularza PIT37 nie można załączać formularza OSDP"))
    return nullptr;
  return TVaxoOSDP::AddOSDP();
}

TFormularz* TPIT36_SPRMTy::AddSPRMT() {
  if (!ZalacznikPIT36Dozwolony(this, "Do formularza PIT37 nie można załączać formularza SPR/MT"))
    return nullptr;
  return TSPRMTy::AddSPRMT();
}

TFormularz* TPIT36_VaxoD::AddPITD() {
  SetLastError(0, {});
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(this);
  if (zestaw != nullptr && zestaw->PITDExist()) {
    SetLastError(2, "Do rozliczenia można dołączyć tylko jednen załącznik PIT/D");
    return nullptr;
  }
  return TVaxoD::AddPITD();
}

bool TPIT36_VaxoD::RemoveItem(int Index) {
  SetLastError(0, {});
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit != nullptr && Count() == 1 && pit->Vaxo2K->Count() > 0) {
    SetLastError(2, "Załącznik PIT-2K nie może istnieć bez załącznika PIT/D.");
    return false;
  }
  return TVaxoD::RemoveItem(Index);
}

TFormularz* TPIT36_Vaxo2K::AddPIT2K() {
  SetLastError(0, {});
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(this);
  if (zestaw != nullptr && zestaw->PIT2KExist()) {
    SetLastError(2, "Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K.");
    return nullptr;
  }
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit != nullptr && pit->VaxoD->Count() > 0) return TVaxo2K::AddPIT2K();
  // Without a PIT/D of the return there is nothing the PIT-2K could go with;
  // the user is sent to the return that holds one, if any does.
  SetLastError(2, zestaw != nullptr && zestaw->PITDExist()
                      ? "Załącznik PIT-2K należy dodać do tego samego zeznania do którego "
                        "załączono PIT/D."
                      : "Przed dodaniem załącznika PIT-2K należy dodać załącznik PIT/D.");
  return nullptr;
}

}  // namespace calc
