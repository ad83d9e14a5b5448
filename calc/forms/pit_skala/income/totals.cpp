#include "calc/forms/pit_skala/income/totals.h"

#include <vector>

#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/income/agricultural_branches.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/tax/flat_rate_advances.h"

namespace calc {

void TPIT36PIT37_RazemDochody::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_RazemPrzych = MakeNode<TPIT36PIT37_RazemPrzych>(this, "RAZEM\r\nPrzychód");
  PIT36PIT37_RazemKoszty =
      MakeNode<TPIT36PIT37_RazemKoszty>(this, "RAZEM\r\nKoszty uzyskania przychodów");
  PIT36PIT37_RazemDochod = MakeNode<TPIT36PIT37_RazemDochod>(this, "RAZEM\r\nDochód");
  PIT36PIT37_RazemZal = MakeNode<TPIT36PIT37_RazemZal>(this, std::string());
}

void TPIT36_DochodyMaloletnichDzieci::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36_DochodMaloletnichDzieci =
      MakeNode<TPIT36_DochodMaloletnichDzieci>(this, "Dochód - wykazany w załączniku PIT/M");
  PIT36_ZalMaloletnichDzieci = MakeNode<TPIT36_ZalMaloletnichDzieci>(
      this,
      "Należna zaliczka, w tym zaliczka pobrana przez płatnika - wykazana w załączniku PIT/M");
}

// ---------------------------------------------------------------------------
// Totals of the sources

namespace {

enum class TRodzajSumy { Przychod, Koszty, Dochod };

// The column of the node's person in a pair the return may lack (a source
// the year has not); nullptr then.
template <typename TPara>
auto* KolumnaZrodla(const TFormNode* pNode, TPara* TPITSkala::*pPara) {
  TPara* para = ZeznanieWezla(pNode).*pPara;
  return para != nullptr ? para->KolumnaOsoby(OsobaWezla(pNode)) : nullptr;
}

// The terms of one total, in the order of the sources; a PIT-37 has only
// employment, pensions, personal activity, property rights and other
// sources.
std::vector<TPoleFormularza*> SkladnikiSumyZrodel(const TFormNode* pNode, TRodzajSumy pRodzaj) {
  const bool pit37 = ZeznanieJestPIT37(pNode);
  std::vector<TPoleFormularza*> s;
  auto dodaj = [&](std::initializer_list<TPoleFormularza*> pola) {
    for (TPoleFormularza* pole : pola) s.push_back(pole);
  };
  const TRodzajSumy r = pRodzaj;
  auto* sp = KolumnaZrodla(pNode, &TPITSkala::DochodyStosunekPracy);
  if (r == TRodzajSumy::Przychod)
    dodaj({sp->PIT36PIT37_PrzychSP, sp->PIT36PIT37_PrzychSP50ProcKoszty});
  else if (r == TRodzajSumy::Koszty)
    dodaj({sp->PIT36PIT37_KosztySP, sp->PIT36PIT37_KosztySP50Proc});
  else
    dodaj({sp->PIT36PIT37_DochodSP});

  auto* emer = KolumnaZrodla(pNode, &TPITSkala::DochodyEmerytura);
  if (r == TRodzajSumy::Przychod) dodaj({emer->PIT36PIT37_PrzychEmer});
  if (r == TRodzajSumy::Dochod) dodaj({emer->PIT36PIT37_DochodEmer});

  if (!pit37) {
    auto* dg = KolumnaZrodla(pNode, &TPITSkala::DochodyDG);
    dodaj({r == TRodzajSumy::Przychod ? static_cast<TPoleFormularza*>(dg->PIT36_PrzychDG)
           : r == TRodzajSumy::Koszty ? static_cast<TPoleFormularza*>(dg->PIT36_KosztyDG)
                                      : static_cast<TPoleFormularza*>(dg->PIT36_DochodDG)});
    auto* dspr = KolumnaZrodla(pNode, &TPITSkala::DochodyDSPR);
    dodaj({r == TRodzajSumy::Przychod ? static_cast<TPoleFormularza*>(dspr->PIT36_PrzychDSPR)
           : r == TRodzajSumy::Koszty ? static_cast<TPoleFormularza*>(dspr->PIT36_KosztyDSPR)
                                      : static_cast<TPoleFormularza*>(dspr->PIT36_DochodDSPR)});
  }

  auto* dzialOsob = KolumnaZrodla(pNode, &TPITSkala::DochodyDzialOsob);
  dodaj({r == TRodzajSumy::Przychod
             ? static_cast<TPoleFormularza*>(dzialOsob->PIT36PIT37_PrzychDzialOsob)
         : r == TRodzajSumy::Koszty
             ? static_cast<TPoleFormularza*>(dzialOsob->PIT36PIT37_KosztyDzialOsob)
             : static_cast<TPoleFormularza*>(dzialOsob->PIT36PIT37_DochodDzialOsob)});

  if (!pit37) {
    auto* najem = KolumnaZrodla(pNode, &TPITSkala::DochodyNajem);
    dodaj({r == TRodzajSumy::Przychod ? static_cast<TPoleFormularza*>(najem->PIT36_PrzychNajem)
           : r == TRodzajSumy::Koszty ? static_cast<TPoleFormularza*>(najem->PIT36_KosztyNajem)
                                      : static_cast<TPoleFormularza*>(najem->PIT36_DochodNajem)});
  }

  auto* prawa = KolumnaZrodla(pNode, &TPITSkala::DochodyPrawa);
  if (r == TRodzajSumy::Przychod)
    dodaj({prawa->PIT36PIT37_PrzychPrawa, prawa->PIT36PIT37_PrzychPrawa50ProcKoszty});
  else if (r == TRodzajSumy::Koszty)
    dodaj({prawa->PIT36PIT37_KosztyPrawa, prawa->PIT36PIT37_KosztyPrawa50Proc});
  else
    dodaj({prawa->PIT36PIT37_DochodPrawa});

  if (!pit37) {
    auto* rzeczy = KolumnaZrodla(pNode, &TPITSkala::DochodyOdplatZbycInnychRzeczy);
    dodaj({r == TRodzajSumy::Przychod
               ? static_cast<TPoleFormularza*>(rzeczy->PIT36_PrzychOdplatZbycInnychRzeczy)
           : r == TRodzajSumy::Koszty
               ? static_cast<TPoleFormularza*>(rzeczy->PIT36_KosztyOdplatZbycInnychRzeczy)
               : static_cast<TPoleFormularza*>(rzeczy->PIT36_DochodOdplatZbycInnychRzeczy)});
  }

  auto* inne = KolumnaZrodla(pNode, &TPITSkala::DochodyInneZrodla);
  dodaj({r == TRodzajSumy::Przychod
             ? static_cast<TPoleFormularza*>(inne->PIT36PIT37_PrzychInneZrodla)
         : r == TRodzajSumy::Koszty
             ? static_cast<TPoleFormularza*>(inne->PIT36PIT37_KosztyInneZrodla)
             : static_cast<TPoleFormularza*>(inne->PIT36PIT37_DochodInneZrodla)});

  if (!pit37) {
    if (auto* nierejestr =
            KolumnaZrodla(pNode, &TPITSkala::DzialNierejestrArt20Ust1baPakietMalzonkow))
      dodaj({r == TRodzajSumy::Przychod
                 ? static_cast<TPoleFormularza*>(nierejestr->PIT36_PrzychDzialNierejestrArt20Ust1ba)
             : r == TRodzajSumy::Koszty
                 ? static_cast<TPoleFormularza*>(nierejestr->PIT36_KosztyDzialNierejestrArt20Ust1ba)
                 : static_cast<TPoleFormularza*>(
                       nierejestr->PIT36_DochodDzialNierejestrArt20Ust1ba)});
  }
  return s;
}

void SumujZrodla(TKwota2Nieujemna* pSuma, TRodzajSumy pRodzaj) {
  if (!FazaObliczen(pSuma)) return;
  Variant suma;
  for (TPoleFormularza* pole : SkladnikiSumyZrodel(pSuma, pRodzaj))
    suma = VarAdd(suma, pole->AsVariant());
  pSuma->SetAsVariant(suma);
}

}  // namespace

void TPIT36PIT37_RazemPrzych::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SumujZrodla(this, TRodzajSumy::Przychod);
}

void TPIT36PIT37_RazemKoszty::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SumujZrodla(this, TRodzajSumy::Koszty);
}

void TPIT36PIT37_RazemDochod::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SumujZrodla(this, TRodzajSumy::Dochod);
}

// ---------------------------------------------------------------------------
// Minor children's income and advance, from the PIT/M

namespace {

// The sum of one field over the PIT/M annexes of the node's person, empty
// without an annex or when the field is empty on every one.
Variant SumaZPITM(const TFormNode* pNode, const char* pKlasaPola) {
  Variant suma;
  for (TFormularz* pitm : ZalacznikiListy(KolumnaOsobyWezla(pNode, &TPITSkala::VaxoM)))
    if (TPoleFormularza* pole = PoleZalacznika(pitm, pKlasaPola))
      suma = VarAdd(suma, pole->AsVariant());
  return suma;
}

bool PITMOsoby(const TFormNode* pNode) {
  return !ZalacznikiListy(KolumnaOsobyWezla(pNode, &TPITSkala::VaxoM)).empty();
}

// No message in the other person's column unless the spouses are taxed
// jointly, nor on a return that is not a PIT-36.
bool KomunikatPITMDozwolony(const TFormNode* pNode) {
  TPITSkala& pit = ZeznanieWezla(pNode);
  if (!pit.JestPIT36()) return false;
  return PodatnikOnFormSekcji(pNode) || pit.WypelnianiePolMalzonkaDozwolone();
}

// Why a position taken from the person's PIT/M differs from the typed
// value: the annex is missing, or the amount (e.g. "dochodu") belongs there.
TOwned<TError> KomunikatKwotyZPITM(TPoleFormularza* pPole, const std::string& pKwota) {
  if (!KomunikatPITMDozwolony(pPole)) return nullptr;
  const std::string kto = SlowoOsobyKolumny(pPole);
  if (!PITMOsoby(pPole))
    return NowyBladPozycji(
        errHigh,
        "Nie załączono załącznika PIT/M %s. Do poz. %s zostanie przeniesiona kwota z "
        "załącznika PIT/M %s - proszę załączyć PIT/M %s i wypełnić na nim odpowiednie "
        "pozycje.",
        {kto, pPole->NumerPola(), kto, kto});
  return NowyBladPozycji(errHigh,
                         "Do poz. %s zostanie przeniesiona kwota " + pKwota +
                             " z załącznika PIT/M %s. Proszę wpisać kwotę " + pKwota +
                             " w załączniku PIT/M %s.",
                         {pPole->NumerPola(), kto, kto});
}

}  // namespace

void TPIT36_DochodMaloletnichDzieci::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  SetAsVariant(SumaZPITM(this, "TPITM_RazemDochod"));
}

TOwned<TError> TPIT36_DochodMaloletnichDzieci::ValueNotEqualMessage() {
  return KomunikatKwotyZPITM(this, "dochodu");
}

void TPIT36_ZalMaloletnichDzieci::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this) || !PITSkalaJestPIT36(this)) return;
  SetAsVariant(SumaZPITM(this, "TPITM_RazemZal"));
}

TOwned<TError> TPIT36_ZalMaloletnichDzieci::ValueNotEqualMessage() {
  return KomunikatKwotyZPITM(this, "należnej zaliczki");
}

}  // namespace calc
