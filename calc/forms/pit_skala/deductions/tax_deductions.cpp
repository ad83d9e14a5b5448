#include "calc/forms/pit_skala/deductions/tax_deductions.h"

#include <string>

#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/deductions/foreign_contributions.h"
#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

void TPIT36PIT37_SkladkaZdrowotna::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string P =
      KogoDanePrzodka(this) == kdPod ? std::string("podatnika") : std::string("małżonka");
  PIT36PIT37_ppSkladkaZdrowotna = MakeNode<TPIT36PIT37_ppSkladkaZdrowotna>(
      this, "Składki na ubezpieczenie zdrowotne " + P +
                "\r\nKwota składek na ubezpieczenie zdrowotne " + P +
                ", o które zmniejsza się podatek, nie może przekroczyć 7,75% podstawy wymiaru tych "
                "składek.");
}

void TPIT36_ZagraniczneSkladkaZdrowotna::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ppZagraniczneSkladkaZdrowotna = MakeNode<TPIT36_ppZagraniczneSkladkaZdrowotna>(
      this, "w tym zagraniczne " + W + ", o których mowa w art. 27b ust. 1 pkt 2 ustawy");
}

void TPIT36_OdliczeniaOdPodatkuOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_SkladkaZdrowotna =
      MakeNode<TPIT36PIT37_SkladkaZdrowotna>(this, "Składki na ubezpieczenie zdrowotne");
  PIT36_ZagraniczneSkladkaZdrowotna = MakeNode<TPIT36_ZagraniczneSkladkaZdrowotna>(
      this, "w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy");
  PIT36PIT37_OdliczeniaOdPodatku = MakeNode<TPIT36PIT37_OdliczeniaOdPodatku>(
      this, "Odliczenia od podatku - wykazane w części: odliczenia od podatku załącznika PIT/O");
}

void TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_OdliczeniaMieszkanioweOdPodatku =
      MakeNode<TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku>(
          this,
          "Odliczenia od podatku wydatków mieszkaniowych - wykazane w części: kwota przypadająca "
          "do odliczenia od podatku w roku podatkowym załącznika PIT/D");
  PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych =
      MakeNode<TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych>(
          this, "Ulgi mieszkaniowe do odliczenia w latach następnych");
}

void TPIT36_OdliczeniaOdPodatku::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_PodatekPoOdliczeniach =
      MakeNode<TPIT36PIT37_PodatekPoOdliczeniach>(this, "Podatek po odliczeniach");
  PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat =
      MakeNode<TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat>(
          this, "Ulgi mieszkaniowe do odliczenia w roku podatkowym");
}

// ---------------------------------------------------------------------------
// The tax the deductions come from

namespace {

// The positions of the tax section the deductions are taken from: the
// computed tax and its additions (a PIT-37 deducts from their sum) and the
// tax (a PIT-36 deducts from it, the tax paid abroad already taken off).
struct TPodatekDoOdliczen {
  explicit TPodatekDoOdliczen(TPITSkala& pPIT)
      : PIT37(pPIT.JestPIT37()),
        Obliczony(pPIT.ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek),
        Doliczenia(pPIT.ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku),
        Podatek(pPIT.ObliczeniePodatku->PIT36_Podatek) {}

  // The tax as a number.
  Currency Kwota() const {
    return PIT37 ? AmountAdd(KwotaPola(Obliczony), KwotaPola(Doliczenia)) : KwotaPola(Podatek);
  }
  // The tax as an empty-aware value.
  Variant Wartosc() const {
    return PIT37 ? EmptyAwareSum({Obliczony, Doliczenia}) : Podatek->AsVariant();
  }

  bool PIT37;
  TPoleFormularza* Obliczony;
  TPoleFormularza* Doliczenia;
  TPoleFormularza* Podatek;
};

TPIT36_OdliczeniaOdPodatkuOsoby* OdliczeniaOdPodatkuMiejsca(TPITSkala& pPIT, int pMiejsce) {
  return pPIT.OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pMiejsce);
}

// The first PIT/O of the return whose number is 1, as it answers the
// return's questions; nullptr when there is none.
TZapytaniaPITO* PierwszyPITOZeznania(TPITSkala& pPIT) {
  for (TFormularz* pito : ZalacznikiListy(pPIT.VaxoO)) {
    auto* zapytania = dynamic_cast<TZapytaniaPITO*>(pito);
    if (zapytania != nullptr && zapytania->NrZalacznikaPITO() == 1) return zapytania;
  }
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Health contributions

void TPIT36PIT37_SkladkaZdrowotna::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!ThisYear().SkladkaZdrowotnaDoWysokosciPodatku) return;
  TPITSkala& pit = ZeznanieWezla(this);
  const TPodatekDoOdliczen podatek(pit);
  TPIT36PIT37_ppSkladkaZdrowotna* wpisana = PIT36PIT37_ppSkladkaZdrowotna;
  const std::string C = podatek.Obliczony->NumerPola();
  const std::string A = podatek.Doliczenia->NumerPola();
  const std::string T = podatek.Podatek->NumerPola();

  if (PodatnikOnFormSekcji(this)) {
    if (!wpisana->Wypelniono()) {
      SetEmpty(true);
      return;
    }
    const Currency E1 = KwotaPola(wpisana);
    if (podatek.PIT37) {
      if (E1 >= podatek.Kwota()) {
        SetAsVariant(podatek.Wartosc());
        AddInfo(TUserMsg{"Skorygowano kwotę składek na ubezpieczenie zdrowotne podatnika do "
                         "wysokości sumy kwot z poz. %s i %s.",
                         {}},
                {C, A});
      } else {
        SetAsVariant(wpisana->AsVariant());
      }
    } else if (podatek.Kwota() < E1) {
      SetAsVariant(podatek.Wartosc());
      AddInfo(TUserMsg{"Skorygowano kwotę składek na ubezpieczenie zdrowotne podatnika do "
                       "wysokości podatku z poz. %s.",
                       {}},
              {T});
    } else {
      SetAsVariant(wpisana->AsVariant());
    }
    return;
  }

  if (!pit.WypelnianiePolMalzonkaDozwolone()) return;
  if (!wpisana->Wypelniono()) {
    SetEmpty(true);
    return;
  }
  TPIT36PIT37_SkladkaZdrowotna* H1 =
      OdliczeniaOdPodatkuMiejsca(pit, 1)->PIT36PIT37_SkladkaZdrowotna;
  const Currency E2 = KwotaPola(wpisana);
  const Currency reszta = AmountSub(podatek.Kwota(), KwotaPola(H1));
  const Variant resztaWartosc = VarSub(podatek.Wartosc(), H1->AsVariant());
  if (podatek.PIT37) {
    if (reszta > E2) {
      SetAsVariant(wpisana->AsVariant());
    } else {
      SetAsVariant(resztaWartosc);
      AddInfo(TUserMsg{"Skorygowano kwotę składek na ubezpieczenie zdrowotne małżonka do "
                       "wysokości sumy kwot z poz. %s i %s pomniejszonej o kwotę z poz. %s.",
                       {}},
              {C, A, H1->NumerPola()});
    }
  } else if (reszta >= E2) {
    SetAsVariant(wpisana->AsVariant());
  } else {
    SetAsVariant(resztaWartosc);
    AddInfo(TUserMsg{"Skorygowano kwotę składek na ubezpieczenie zdrowotne małżonka do wysokości "
                     "podatku z poz. %s pomniejszonego o kwotę z poz. %s.",
                     {}},
            {T, H1->NumerPola()});
  }
}

void TPIT36PIT37_SkladkaZdrowotna::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // Where the return holds the contribution as typed (no paid amount
  // beside it), an amount past the tax is told: only as much as the tax
  // is deducted, the taxpayer's first and the spouse's from what is left.
  if (ThisYear().SkladkaZdrowotnaDoWysokosciPodatku || Empty()) return;
  TPITSkala& pit = ZeznanieWezla(this);
  const TPodatekDoOdliczen podatek(pit);
  const std::string T =
      podatek.PIT37 ? podatek.Obliczony->NumerPola() + " i " + podatek.Doliczenia->NumerPola()
                    : podatek.Podatek->NumerPola();
  if (PodatnikOnFormSekcji(this)) {
    if (KwotaPola(this) > podatek.Kwota())
      AddInfo(TUserMsg{"Kwota składek na ubezpieczenie zdrowotne podatnika przekracza podatek "
                       "(poz. %s) - od podatku odlicza się składki tylko do jego wysokości.",
                       {}},
              {T});
    return;
  }
  TPIT36PIT37_SkladkaZdrowotna* H1 =
      OdliczeniaOdPodatkuMiejsca(pit, 1)->PIT36PIT37_SkladkaZdrowotna;
  Currency reszta = AmountSub(podatek.Kwota(), KwotaPola(H1));
  if (reszta < 0) reszta = 0;
  if (KwotaPola(this) > reszta)
    AddInfo(TUserMsg{"Kwota składek na ubezpieczenie zdrowotne małżonka przekracza podatek "
                     "(poz. %s) pomniejszony o kwotę z poz. %s - od podatku odlicza się składki "
                     "tylko do jego wysokości.",
                     {}},
            {T, H1->NumerPola()});
}

void TPIT36_ZagraniczneSkladkaZdrowotna::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PodatnikOnFormSekcji(this) && !ZeznanieWezla(this).WypelnianiePolMalzonkaDozwolone()) return;
  TPIT36_ppZagraniczneSkladkaZdrowotna* zagraniczne = PIT36_ppZagraniczneSkladkaZdrowotna;
  if (!zagraniczne->Wypelniono()) {
    SetEmpty(true);
    return;
  }
  TPIT36PIT37_SkladkaZdrowotna* skladka =
      static_cast<TPIT36_OdliczeniaOdPodatkuOsoby*>(Parent())->PIT36PIT37_SkladkaZdrowotna;
  const Currency kwota = KwotaPola(zagraniczne);
  if (kwota <= KwotaPola(skladka)) {
    SetAsVariant(zagraniczne->AsVariant());
    return;
  }
  SetAsVariant(skladka->AsVariant());
  zagraniczne->AddInfo(TUserMsg{"Kwotę zagranicznych składek na ubezpieczenie zdrowotne %s (tj. "
                                "kwotę %m) skorygowano do wysokości kwoty z poz. %s.",
                                {}},
                       {SlowoOsobyKolumny(this), TFormatArg::Amount(kwota), skladka->NumerPola()});
}

// ---------------------------------------------------------------------------
// Deductions of the PIT/O

void TPIT36PIT37_OdliczeniaOdPodatku::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  const bool pierwsza = PodatnikOnFormSekcji(this);
  if (!pierwsza && !pit.WypelnianiePolMalzonkaDozwolone()) return;
  TZapytaniaPITO* pito = PierwszyPITOZeznania(pit);
  if (pito == nullptr) {
    SetEmpty(true);
    return;
  }
  const TPodatekDoOdliczen podatek(pit);
  TPoleFormularza* H1 = OdliczeniaOdPodatkuMiejsca(pit, 1)->PIT36PIT37_SkladkaZdrowotna;
  TPoleFormularza* H2 = OdliczeniaOdPodatkuMiejsca(pit, 2)->PIT36PIT37_SkladkaZdrowotna;
  TPoleFormularza* D1 = OdliczeniaOdPodatkuMiejsca(pit, 1)->PIT36PIT37_OdliczeniaOdPodatku;
  Currency limit = AmountSub(AmountSub(podatek.Kwota(), KwotaPola(H1)), KwotaPola(H2));
  if (!pierwsza) limit = AmountSub(limit, KwotaPola(D1));
  // The part of the annex of the column's person.
  const Currency odliczenia = KwotaPola(pito->RazemOdliczeniaOdPodatku(OsobaWezla(this)));
  if (odliczenia <= limit) {
    SetValue(odliczenia);
    return;
  }
  SetValue(limit > 0 ? limit : 0);
  if (podatek.PIT37) {
    if (pierwsza)
      AddInfo(TUserMsg{"Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s "
                       "pomniejszonej o kwoty z poz. %s i %s.",
                       {}},
              {NumerPola(), podatek.Obliczony->NumerPola(), podatek.Doliczenia->NumerPola(),
               H1->NumerPola(), H2->NumerPola()});
    else
      AddInfo(TUserMsg{"Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s "
                       "pomniejszonej o kwoty z poz. %s, %s i %s.",
                       {}},
              {NumerPola(), podatek.Obliczony->NumerPola(), podatek.Doliczenia->NumerPola(),
               H1->NumerPola(), H2->NumerPola(), D1->NumerPola()});
  } else if (pierwsza) {
    AddInfo(TUserMsg{"Skorygowano kwotę w poz. %s do wysokości kwoty podatku z poz. %s o kwoty z "
                     "poz. %s i %s.",
                     {}},
            {NumerPola(), podatek.Podatek->NumerPola(), H1->NumerPola(), H2->NumerPola()});
  } else {
    AddInfo(TUserMsg{"Skorygowano kwotę w poz. %s do wysokości kwoty podatku z poz. %s o kwoty z "
                     "poz. %s, %s i %s.",
                     {}},
            {NumerPola(), podatek.Podatek->NumerPola(), H1->NumerPola(), H2->NumerPola(),
             D1->NumerPola()});
  }
}

void TPIT36PIT37_OdliczeniaOdPodatku::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (LastUpdateBy() != lubExternal || !Wypelniono()) return;
  TPITSkala& pit = ZeznanieWezla(this);
  const bool pierwsza = PodatnikOnFormSekcji(this);
  const TPodatekDoOdliczen podatek(pit);
  TPoleFormularza* H1 = OdliczeniaOdPodatkuMiejsca(pit, 1)->PIT36PIT37_SkladkaZdrowotna;
  TPoleFormularza* H2 = OdliczeniaOdPodatkuMiejsca(pit, 2)->PIT36PIT37_SkladkaZdrowotna;
  TPoleFormularza* D1 = OdliczeniaOdPodatkuMiejsca(pit, 1)->PIT36PIT37_OdliczeniaOdPodatku;
  TPoleFormularza* D2 = OdliczeniaOdPodatkuMiejsca(pit, 2)->PIT36PIT37_OdliczeniaOdPodatku;
  const Currency dostepny = AmountSub(AmountSub(podatek.Kwota(), KwotaPola(H1)), KwotaPola(H2));

  auto odsylaczDoPITO = [&] {
    if (ZalacznikiListy(pit.VaxoO).empty())
      AddErr(errHigh,
             TUserMsg{"Nie załączono załącznika(-ów) PIT/O. Do poz. %s zostanie przeniesiona "
                      "kwota z załącznika PIT/O - proszę załączyć PIT/O i wypełnić na nim "
                      "odpowiednie pozycje.",
                      {}},
             {NumerPola()});
    else
      AddErr(errHigh,
             TUserMsg{"Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/O. Proszę "
                      "wypełnić odpowiednie pozycje w załączniku(-ach) PIT/O.",
                      {}},
             {NumerPola()});
  };

  if (pierwsza) {
    odsylaczDoPITO();
    const Currency odliczenia = KwotaPola(D1);
    // A single parent files alone as well: the deductions are his alone to fit into the tax.
    if (!OpodatkowanieOsobne(pit) || odliczenia <= dostepny) return;
    const TFormatArg nadwyzka = TFormatArg::Amount(AmountSub(odliczenia, dostepny));
    if (podatek.PIT37)
      AddErr(errMid,
             TUserMsg{"Kwota odliczeń podatnika z poz. %s jest większa od sumy kwot z poz. %s i %s "
                      "pomniejszonego o kwotę składek z poz. %s i %s o %m zł! Należy skorygować "
                      "kwotę odliczeń podatnika.",
                      {}},
             {D1->NumerPola(), podatek.Obliczony->NumerPola(), podatek.Doliczenia->NumerPola(),
              H1->NumerPola(), H2->NumerPola(), nadwyzka});
    else
      AddErr(errMid,
             TUserMsg{"Kwota odliczeń podatnika z poz. %s jest większa od kwoty podatku z poz. %s "
                      "pomniejszonego o kwotę składek z poz. %s i %s o %m zł! Należy skorygować "
                      "kwotę odliczeń podatnika.",
                      {}},
             {D1->NumerPola(), podatek.Podatek->NumerPola(), H1->NumerPola(), H2->NumerPola(),
              nadwyzka});
    return;
  }

  const Currency odliczenia = AmountAdd(KwotaPola(D1), KwotaPola(D2));
  if (!OpodatkowanieOsobne(pit) && odliczenia > dostepny) {
    const TFormatArg nadwyzka = TFormatArg::Amount(AmountSub(odliczenia, dostepny));
    if (podatek.PIT37)
      AddErr(errMid,
             TUserMsg{"Suma odliczeń z poz. %s i %s jest większa od sumy kwot z poz. %s i %s "
                      "pomniejszonej o kwotę składek z poz. %s i %s o %m zł! Należy skorygować "
                      "kwoty odliczeń.",
                      {}},
             {D1->NumerPola(), D2->NumerPola(), podatek.Obliczony->NumerPola(),
              podatek.Doliczenia->NumerPola(), H1->NumerPola(), H2->NumerPola(), nadwyzka});
    else
      AddErr(errMid,
             TUserMsg{"Suma odliczeń z poz. %s i %s jest większa od kwoty podatku z poz. %s "
                      "pomniejszonego o kwotę składek z poz. %s i %s o %m zł! Należy skorygować "
                      "kwoty odliczeń.",
                      {}},
             {D1->NumerPola(), D2->NumerPola(), podatek.Podatek->NumerPola(), H1->NumerPola(),
              H2->NumerPola(), nadwyzka});
  }
  if (pit.WypelnianiePolMalzonkaDozwolone()) odsylaczDoPITO();
}

// ---------------------------------------------------------------------------
// Tax after deductions and the housing reliefs

void TPIT36PIT37_PodatekPoOdliczeniach::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  TPITSkala& pit = ZeznanieWezla(this);
  TPIT36_OdliczeniaOdPodatkuOsoby* osoba1 = OdliczeniaOdPodatkuMiejsca(pit, 1);
  TPIT36_OdliczeniaOdPodatkuOsoby* osoba2 = OdliczeniaOdPodatkuMiejsca(pit, 2);
  SetAsVariant(VarSub(
      TPodatekDoOdliczen(pit).Wartosc(),
      EmptyAwareSum({osoba1->PIT36PIT37_SkladkaZdrowotna, osoba2->PIT36PIT37_SkladkaZdrowotna,
                     osoba1->PIT36PIT37_OdliczeniaOdPodatku,
                     osoba2->PIT36PIT37_OdliczeniaOdPodatku})));
}

void TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  if (!PIT36PIT37_OdliczeniaMieszkanioweOdPodatku->Wypelniono()) {
    SetEmpty(true);
    return;
  }
  TPoleFormularza* poOdliczeniach =
      static_cast<TPIT36_OdliczeniaOdPodatku*>(Parent())->PIT36PIT37_PodatekPoOdliczeniach;
  if (KwotaPola(poOdliczeniach) < KwotaPola(PIT36PIT37_OdliczeniaMieszkanioweOdPodatku))
    SetAsVariant(poOdliczeniach->AsVariant());
  else
    SetAsVariant(PIT36PIT37_OdliczeniaMieszkanioweOdPodatku->AsVariant());
}

void TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  auto* wRoku = static_cast<TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat*>(Parent());
  TPoleFormularza* ulgi = wRoku->PIT36PIT37_OdliczeniaMieszkanioweOdPodatku;
  if (ulgi->Empty())
    SetEmpty(true);
  else
    SetAsVariant(EmptyAwareDifference(ulgi, {wRoku}));
}

}  // namespace calc
