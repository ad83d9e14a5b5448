// The checks that span the whole PIT-36/PIT-37: the positions a PIT-36 or a
// PIT-36S must leave empty, the art. 44 ust. 7a exemption against the PIT/Z
// annexes, and the spouse's data entered without joint taxation.
#include "calc/engine/fields/field_selection.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {

void TPITSkala::DoCheckErrors() {
  TFormularzKogoData::DoCheckErrors();
  SprawdzWariantPIT36();
  SprawdzZwolnieniaArt44Ust7a();
  if (!WypelnianiePolMalzonkaDozwolone())
    DodajBladDanychMalzonka(
        DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(2)->DataUrodzenia);
}

void TPITSkala::SprawdzWariantPIT36() {
  if (!JestPIT36() || PITSkala_SkresleniePIT36 == nullptr || PITSkala_SkresleniePIT36S == nullptr)
    return;
  const bool skreslony36 = PITSkala_SkresleniePIT36->Value();
  const bool skreslony36s = PITSkala_SkresleniePIT36S->Value();
  if (skreslony36 == skreslony36s) return;
  if (skreslony36)
    AddErrorToFirstChecked(
        FListaNieWypelnianychPolPIT36S,
        TUserMsg{"Skreślono \"PIT-36\" i wypełniono poz. %s - popraw dane.", {}});
  else
    AddErrorToFirstChecked(
        FListaNieWypelnianychPolPIT36,
        TUserMsg{"Skreślono \"PIT-36S\" i wypełniono poz. %s - popraw dane.", {}});
}

void TPITSkala::SprawdzZwolnieniaArt44Ust7a() {
  if (JestPIT37()) return;
  SprawdzZwolnieniaArt44Ust7a(1);
  if (WypelnianiePolMalzonkaDozwolone()) SprawdzZwolnieniaArt44Ust7a(2);
}

void TPITSkala::SprawdzZwolnieniaArt44Ust7a(int pKolumna) {
  const std::string w = pKolumna == 1 ? "podatnika" : "małżonka";
  TPIT36_VaxoZ* z = VaxoZ->GetVaxoZ(pKolumna);
  TDodatkoweInformacjePodatnika* d = DodatkoweInformacje->GetDodatkoweInformacje(pKolumna);
  TPoleFormularza* rok = d->PIT36_InfDodat_RokZwolnienieArt44Ust7a;
  TPoleFormularza* piec_lat = d->PIT36_InfDodat_5LatZwolnienieArt44Ust7a;
  const bool spadek = PITSkala_SkresleniePIT36 != nullptr && PITSkala_SkresleniePIT36->Value() &&
                      !PITSkala_SkresleniePIT36S->Value();
  TPoleFormularza* doliczenie = PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku;

  if (z->Count() == 0) {
    if (!spadek) {
      for (TPoleFormularza* pole : {rok, piec_lat})
        if (CzyZaznaczone(pole))
          pole->AddErr(
              errLow,
              TUserMsg{"Zaznaczono kwadrat w poz. %s a nie dołączono do zestawu PIT/Z %s.", {}},
              {pole->NumerPola(), w});
    } else if (CzyZaznaczone(doliczenie)) {
      doliczenie->AddErr(
          errLow, TUserMsg{"Zaznaczono kwadrat w poz. %s a nie dołączono do zestawu PIT/Z.", {}},
          {doliczenie->NumerPola()});
    }
    return;
  }
  // The annex's sections are asked through its model; an annex that does not
  // answer counts as filled in.
  auto* pitz = dynamic_cast<TZapytaniaPITZ*>(static_cast<TFormNode*>(z->GetItem(0)));
  if (pitz == nullptr || !pitz->DaneDzialalnosciPuste() || !pitz->DaneDoliczeniaArt44Ust7fPuste() ||
      !CheckAllErrors())
    return;
  if (!spadek) {
    if (!CzyZaznaczone(rok) && !CzyZaznaczone(piec_lat))
      rok->AddErr(
          errLow,
          TUserMsg{"Nie zaznaczono kwadratu w poz. %s lub %s, lub niepotrzebnie dołączono do "
                   "zestawu PIT/Z %s.",
                   {}},
          {rok->NumerPola(), piec_lat->NumerPola(), w});
  } else if (!CzyZaznaczone(doliczenie)) {
    doliczenie->AddErr(
        errLow,
        TUserMsg{"Nie zaznaczono kwadratu w poz. %s lub niepotrzebnie dołączono do zestawu PIT/Z.",
                 {}},
        {doliczenie->NumerPola()});
  }
}

void TPITSkala::DodajBladDanychMalzonka(TPoleFormularza* pPole) {
  if (pPole == nullptr || GlobalSettings().Calculation()) return;
  if (!CzyZaznaczone(pPole)) return;
  if (pPole->IsResultField() && !pPole->ShortLock() && !pPole->CalcLock()) return;
  pPole->AddErr(errMid,
                TUserMsg{"Wpisano dane małżonka w poz. %s. Należy zmienić sposób rozliczenia (na "
                         "rozliczenie małżonków razem) lub usunąć dane małżonka.",
                         {}},
                {pPole->NumerPola(), PIT36PIT37_SposOpodatkowania->NumerPola()});
}

void TPITSkala::AddMessages(TFormNode* pGalaz) {
  if (pGalaz == nullptr || GlobalSettings().Calculation()) return;
  for (TFormNode* child : pGalaz->Childs()) {
    if (child->Is<TPoleFormularza>()) DodajBladDanychMalzonka(static_cast<TPoleFormularza*>(child));
    if (!child->Is<TPFEnum>()) AddMessages(child);
  }
}

}  // namespace calc
