/*
 * Splits each spouse's health contributions between the scale return and PIT-28 on a joint
 * settlement. Every calculation first removes the entries of the previous pass and ends there for
 * any other settlement kind. Both totals are then settled before either split, because the
 * taxpayer's split reads the spouse's total too. PodzielOsoby sets the shares in the person's own
 * split node and has that node carry them to the forms.
 */
#include "calc/forms/set/health_split_spouses.h"

#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/set/person/person_split_support.h"
#include "calc/forms/set/person/person_splits.h"

namespace calc {

void TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow::DoCalculate() {
  TFormNode::DoCalculate();
  if (!GlobalSettings().Calculation()) return;
  TZestawFormularzy* zestaw = GetContextClass<TZestawFormularzy>();
  // When the context lookup finds no set, the direct parent is tried, provided it is one.
  if (zestaw == nullptr && Parent() != nullptr && Parent()->Is<TZestawFormularzy>())
    zestaw = static_cast<TZestawFormularzy*>(Parent());
  if (zestaw == nullptr || zestaw->Podatnicy == nullptr) return;
  // The entries of an earlier joint pass go even when the spouses no longer
  // file jointly: each person's own split deducts the contributions then.
  podzial::UsunWpisyWezla(this);
  if (zestaw->_RodzajRozliczenia() != rroMalzonkowRazem) return;
  TCalcPodatnik* podatnik = zestaw->Podatnicy->GetPodatnik(kdPod);
  TCalcPodatnik* malzonek = zestaw->Podatnicy->GetPodatnik(kdMal);
  podatnik->PodzialSkladekZdrowotnychRazemPITWejsc->UstalKwoteRazem();
  malzonek->PodzialSkladekZdrowotnychRazemPITWejsc->UstalKwoteRazem();
  PodzielOsoby(podatnik);
  PodzielOsoby(malzonek);
}

void TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow::PodzielOsoby(TCalcPodatnik* pOsoba) {
  TPodzialSkladekZdrowotnychRazemPITWejsc* podzial = pOsoba->PodzialSkladekZdrowotnychRazemPITWejsc;
  TPFKwotowe* razem = podzial->RazemKwSkladekZdrowotnychPITWejsc;
  TPFKwotowe* skala = podzial->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37;
  TPFKwotowe* liniowka = podzial->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L;
  TPFKwotowe* ryczalt = podzial->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28;
  const bool automatycznie = podzial->PodzialKwSkladekZdrowotnychPITWejscObliczAuto->Value();

  // Called on each way out of the method. It acts only when the split is manual and the person has
  // neither a PIT-11 nor a PIT-40A/11A; the scale share is then emptied and no longer marked as a
  // result.
  auto sprzatnij = [&] {
    if (!pOsoba->PIT11Istnieje() && !pOsoba->PIT40A11AIstnieje() && !automatycznie) {
      skala->SetEmpty(true);
      skala->SetIsResultField(false);
    }
  };

  if (razem->Empty()) {
    // With no total, shares nobody entered are zeroed, entered ones are emptied under the
    // automatic split, and under the manual split they stay as typed.
    if (!podzial->UdzialyWpisane())
      podzial->ZerujWyliczone();
    else if (automatycznie)
      for (TPFKwotowe* udzial : {skala, liniowka, ryczalt}) udzial->SetEmpty(true);
    sprzatnij();
    return;
  }
  const bool ma_skale = pOsoba->PITSkala() != nullptr;
  const bool ma_pit28 = pOsoba->PIT28() != nullptr;
  if (!ma_skale && !ma_pit28 && pOsoba->PIT36L() == nullptr) {
    podzial->ZerujWyliczone();
    sprzatnij();
    return;
  }
  if (!automatycznie) {
    // Asked before ZerujWyliczone runs, so that the zeroing cannot affect the answer that decides
    // on the transfer.
    const bool wpisane = podzial->UdzialyWpisane();
    podzial->ZerujWyliczone();
    if (wpisane) podzial->PrzeniesDoFormularzy();
    sprzatnij();
    return;
  }

  // On a joint return the PIT-36L share is never filled.
  liniowka->SetEmpty(true);
  const Currency t = razem->Value();
  if (!ma_skale) {
    skala->SetEmpty(true);
    if (ma_pit28)
      ryczalt->SetValue(t);
    else
      ryczalt->SetEmpty(true);
  } else if (!ma_pit28) {
    skala->SetValue(t);
    ryczalt->SetEmpty(true);
  } else if (pOsoba->KogoDane() == kdPod) {
    podzial->UstalWspolnyLimitSkala();
    TCalcPodatnik* malzonek = pOsoba->MalzonekPodatnika();
    const Currency oboje = AmountAdd(
        t,
        podzial::Kwota(
            malzonek->PodzialSkladekZdrowotnychRazemPITWejsc->RazemKwSkladekZdrowotnychPITWejsc));
    // While both spouses' contributions fit the common scale room, the taxpayer's go wholly to the
    // scale return. With 300 and 200 against a room of 400 they do not fit, and PIT-28 has to take
    // a part.
    if (oboje <= podzial::Kwota(pOsoba->WspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc)) {
      skala->SetValue(t);
      ryczalt->SetValue(0);
    } else {
      podzial->UstalLimitRyczaltuMalzonkowRazem();
      const Currency w =
          podzial::Kwota(pOsoba->WstepnaKwSklZdrowotnychDoOdliczeniaOdRyczaltuPodatnik);
      const Currency max_r = podzial::Kwota(pOsoba->MaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc);
      // PIT-28 takes the preliminary amount up to its maximum and the scale return gets the rest.
      // For t = 300, w = 250 and max_r = 120, the shares are 120 and 180.
      const Currency r = w > max_r ? max_r : w;
      ryczalt->SetValue(r);
      skala->SetValue(AmountSub(t, r));
    }
  } else {
    podzial->UstalLimitSkalaMalzonka();
    const Currency max_s = podzial::Kwota(pOsoba->MaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc);
    // For the spouse the order is reversed: the scale return is filled first, up to what is left
    // there, and PIT-28 gets the remainder. With t = 300 and max_s = 180 the shares are 180 and
    // 120.
    const Currency s = t > max_s ? max_s : t;
    skala->SetValue(s);
    ryczalt->SetValue(AmountSub(t, s));
  }
  podzial->PrzeniesDoFormularzy();
  sprzatnij();
}

}  // namespace calc
