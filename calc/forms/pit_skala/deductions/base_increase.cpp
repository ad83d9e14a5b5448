#include "calc/forms/pit_skala/deductions/base_increase.h"

#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

void TPIT36_UtrataPrawDoOdliczen::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_pp1UtrataPrawDoOdliczen = MakeNode<TPIT36_pp1UtrataPrawDoOdliczen>(
      this, "Utrata prawa " + W + " do odliczeń z pozarolniczej działalności gospodarczej");
  PIT36_pp2UtrataPrawDoOdliczen = MakeNode<TPIT36_pp2UtrataPrawDoOdliczen>(
      this, "Utrata prawa " + W + " do odliczeń z działów specjalnych produkcji rolnej");
  PIT36_pp3UtrataPrawDoOdliczen = MakeNode<TPIT36_pp3UtrataPrawDoOdliczen>(
      this, "Utrata prawa " + W +
                " do zwolnienia z pozarolniczej dział. gosp. - na podst. przepisów wykonawczych do "
                "ustawy z dnia 20 października 1994 r. o SSE lub art. 21 ust. 5b-5c ustawy");
  PIT36_UtrataPrawDoOdliczen_DodatkDzialan = MakeNode<TPIT36_UtrataPrawDoOdliczen_DodatkDzialan>(
      this, "Przy obliczaniu kwot " + W + " w części G program przyjął, że kwota wpisana w poz. " +
                NumerPola() + " dotyczy w całości przychodu " + W +
                " z pozarolniczej działalności gospodarczej lub działów specjalnych produkcji "
                "rolnej.\r\nCzy sytuacja " +
                W + " jest faktycznie zgodna z tym założeniem?");
}

void TPIT36_KwotyWplywNaZwiekszeniePodstOpod::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG =
      MakeNode<TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG>(
          this,
          "Kwoty wpływające na zwiększenie podstawy opodatkowania z pozarolniczej dział. "
          "gospodarczej " +
              W);
  PIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR =
      MakeNode<TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR>(
          this,
          "Kwoty wpływające na zwiększenie podstawy opodatkowania z działów spec. prod. rolnej " +
              W);
}

void TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36_UtrataPrawDoOdliczen = MakeNode<TPIT36_UtrataPrawDoOdliczen>(
      this,
      "Utrata prawa do odliczeń z tytułu ulg inwestycyjnych lub utrata prawa do odliczeń "
      "związanych z nabyciem nowych technologii albo utrata prawa do zwolnienia na podstawie "
      "przepisów wykonawczych do ustawy z dnia 20 października 1994 r. o specjalnych strefach "
      "ekonomicznych (Dz. U. z 2017 r. poz. 1010) lub art. 21 ust. 5b-5c ustawy");
  PIT36_KwotyWplywNaZwiekszeniePodstOpod = MakeNode<TPIT36_KwotyWplywNaZwiekszeniePodstOpod>(
      this, "Kwoty wpływające na zwiększenie podstawy opodatkowania");
  PIT36_KwotyWplywNaZmniejszenieStratyDG = MakeNode<TPIT36_KwotyWplywNaZmniejszenieStratyDG>(
      this, "Kwoty wpływające na zmniejszenie straty z pozarolniczej działalności gospodarczej");
  PIT36_KwotyWplywNaZmniejszenieStratyDSPR = MakeNode<TPIT36_KwotyWplywNaZmniejszenieStratyDSPR>(
      this, "Kwoty wpływające na zmniejszenie straty z działów specjalnych produkcji rolnej");
  PIT36_StrataDGPoZmniejszeniach = MakeNode<TPIT36_StrataDGPoZmniejszeniach>(
      this, "Strata z pozarolniczej działalności gospodarczej po zmniejszeniach");
  PIT36_StrataDSPRPoZmniejszeniach = MakeNode<TPIT36_StrataDSPRPoZmniejszeniach>(
      this, "Strata z działów specjalnych produkcji rolnej po zmniejszeniach");
}

namespace {

// The person's block of the amounts increasing the base and the person's
// business and special-branches losses.
TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby* ZwiekszeniaOsoby(const TFormNode* pNode) {
  return KolumnaOsobyWezla(pNode, &TPITSkala::KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow);
}

// The lost amounts of the person and whether the program may split them
// (PIT-36, "Tak" chosen).
struct TUtrataPraw {
  TPoleFormularza* U1 = nullptr;
  TPoleFormularza* U2 = nullptr;
  TPoleFormularza* U3 = nullptr;
  Currency StrataDG = 0;
  Currency StrataDSPR = 0;
  bool Podzial = false;
  bool Tak = false;
};

TUtrataPraw UtrataPrawOsoby(const TFormNode* pNode) {
  TPIT36_UtrataPrawDoOdliczen* utrata = ZwiekszeniaOsoby(pNode)->PIT36_UtrataPrawDoOdliczen;
  TUtrataPraw u;
  u.U1 = utrata->PIT36_pp1UtrataPrawDoOdliczen;
  u.U2 = utrata->PIT36_pp2UtrataPrawDoOdliczen;
  u.U3 = utrata->PIT36_pp3UtrataPrawDoOdliczen;
  u.StrataDG = KwotaPola(KolumnaOsobyWezla(pNode, &TPITSkala::DochodyDG)->PIT36_StrataDG);
  u.StrataDSPR = KwotaPola(KolumnaOsobyWezla(pNode, &TPITSkala::DochodyDSPR)->PIT36_StrataDSPR);
  TPIT36_UtrataPrawDoOdliczen_DodatkDzialan* pytanie =
      utrata->PIT36_UtrataPrawDoOdliczen_DodatkDzialan;
  u.Tak = !pytanie->Empty() && pytanie->Tak->Value();
  u.Podzial = u.Tak && PITSkalaJestPIT36(pNode);
  return u;
}

// A position the program computes while it may split the lost amounts and
// the user types otherwise: a value the calculation wrote is dropped when
// the rule does not apply, and without "Tak" the position is the user's.
template <typename Rule>
void PozycjaPodzialuUtraty(TKwota2Nieujemna* pPole, const TUtrataPraw& pUtrata, Rule&& pRegula) {
  if (pUtrata.Podzial)
    pRegula();
  else if (pPole->LastUpdateBy() == lubCalculations)
    pPole->SetEmpty(true);
  if (!pUtrata.Tak) pPole->SetIsResultField(false);
}

}  // namespace

void TPIT36_UtrataPrawDoOdliczen::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  SetAsVariant(EmptyAwareSum({PIT36_pp1UtrataPrawDoOdliczen, PIT36_pp2UtrataPrawDoOdliczen,
                              PIT36_pp3UtrataPrawDoOdliczen}));
}

void TPIT36_UtrataPrawDoOdliczen::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!pit.JestPIT36() || !(PodatnikOnFormSekcji(this) || pit.WypelnianiePolMalzonkaDozwolone()))
    return;
  TPIT36_pp2PrzychDG* pp2DG =
      KolumnaOsobyWezla(this, &TPITSkala::DochodyDG)->PIT36_PrzychDG->PIT36_pp2PrzychDG;
  TPIT36_pp2PrzychDSPR* pp2DSPR =
      KolumnaOsobyWezla(this, &TPITSkala::DochodyDSPR)->PIT36_PrzychDSPR->PIT36_pp2PrzychDSPR;
  if (Wypelniono() && (pp2DG->Wypelniono() || pp2DSPR->Wypelniono()))
    PIT36_pp1UtrataPrawDoOdliczen->AddErr(
        errMid, TUserMsg{"Nie można jednocześnie wpisać kwot w poz. %s lub/i %s oraz %s.", {}},
        {pp2DG->NumerPola(), pp2DSPR->NumerPola(), NumerPola()});
  TPIT36_DochodZwolnionyOdPodatku* zwolniony =
      KolumnaOsobyWezla(this, &TPITSkala::OdliczeniaOdDochoduMalzonkow)
          ->PIT36_DochodZwolnionyOdPodatku;
  if (!Empty() && !zwolniony->Empty())
    PIT36_pp1UtrataPrawDoOdliczen->AddErr(
        errMid, TUserMsg{"Nie można jednocześnie wpisać kwot w poz. %s oraz %s.", {}},
        {NumerPola(), zwolniony->NumerPola()});
}

void TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  const TUtrataPraw u = UtrataPrawOsoby(this);
  if (!u.Podzial) return;
  const Variant utracone = EmptyAwareSum({u.U1, u.U3});
  if (utracone.IsUnassigned() || u.StrataDG <= 0) {
    SetAsVariant(utracone);
    return;
  }
  const Currency kwota = VarToAmount(utracone);
  SetValue(kwota >= u.StrataDG ? AmountSub(kwota, u.StrataDG) : 0);
}

void TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  const TUtrataPraw u = UtrataPrawOsoby(this);
  if (!u.Podzial) return;
  if (!PoleMaWartosc(u.U2) || u.StrataDSPR <= 0) {
    SetAsVariant(u.U2->AsVariant());
    return;
  }
  const Currency kwota = KwotaPola(u.U2);
  SetValue(kwota < u.StrataDSPR ? 0 : AmountSub(kwota, u.StrataDSPR));
}

void TPIT36_KwotyWplywNaZwiekszeniePodstOpod::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  PozycjaPodzialuUtraty(this, UtrataPrawOsoby(this), [this] {
    SetAsVariant(EmptyAwareSum({PIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG,
                                PIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR}));
  });
}

void TPIT36_KwotyWplywNaZwiekszeniePodstOpod::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!CheckAllErrors() || !pit.JestPIT36() ||
      !(PodatnikOnFormSekcji(this) || pit.WypelnianiePolMalzonkaDozwolone()))
    return;
  auto* blok = static_cast<TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby*>(Parent());
  TPIT36_UtrataPrawDoOdliczen_DodatkDzialan* pytanie =
      blok->PIT36_UtrataPrawDoOdliczen->PIT36_UtrataPrawDoOdliczen_DodatkDzialan;
  if (pytanie->Empty() || !pytanie->Nie->Value()) return;
  for (TPoleFormularza* pole : std::initializer_list<TPoleFormularza*>{
           this, blok->PIT36_KwotyWplywNaZmniejszenieStratyDG,
           blok->PIT36_KwotyWplywNaZmniejszenieStratyDSPR, blok->PIT36_StrataDGPoZmniejszeniach,
           blok->PIT36_StrataDSPRPoZmniejszeniach})
    if (!pole->Empty()) return;
  TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow* para =
      pit.KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow;
  AddErr(errLow,
         TUserMsg{"W poz. %s wybrano \"Nie\" - w takim przypadku należy samodzielnie obliczyć "
                  "kwoty w polach %s w części zawierającej poz. %s-%s.",
                  {}},
         {pytanie->NumerPola(), blok->KogoDane() == kdPod ? "podatnika" : "małżonka",
          para->GetDochody(1)->PIT36_UtrataPrawDoOdliczen->NumerPola(),
          para->GetDochody(2)->PIT36_StrataDSPRPoZmniejszeniach->NumerPola()});
}

void TPIT36_KwotyWplywNaZmniejszenieStratyDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  const TUtrataPraw u = UtrataPrawOsoby(this);
  PozycjaPodzialuUtraty(this, u, [this, &u] {
    const Variant utracone = EmptyAwareSum({u.U1, u.U3});
    if (utracone.IsUnassigned() || u.StrataDG <= 0)
      SetEmpty(true);
    else
      SetValue(VarToAmount(utracone) >= u.StrataDG ? u.StrataDG : VarToAmount(utracone));
  });
}

void TPIT36_KwotyWplywNaZmniejszenieStratyDSPR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  const TUtrataPraw u = UtrataPrawOsoby(this);
  PozycjaPodzialuUtraty(this, u, [this, &u] {
    if (!PoleMaWartosc(u.U2) || u.StrataDSPR <= 0)
      SetEmpty(true);
    else
      SetValue(KwotaPola(u.U2) < u.StrataDSPR ? KwotaPola(u.U2) : u.StrataDSPR);
  });
}

void TPIT36_StrataDGPoZmniejszeniach::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  const TUtrataPraw u = UtrataPrawOsoby(this);
  PozycjaPodzialuUtraty(this, u, [this, &u] {
    const Currency zmniejszenie =
        KwotaPola(static_cast<TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby*>(Parent())
                      ->PIT36_KwotyWplywNaZmniejszenieStratyDG);
    if (!PoleMaWartosc(u.U1) || u.StrataDG <= 0 || zmniejszenie >= u.StrataDG)
      SetEmpty(true);
    else
      SetValue(AmountSub(u.StrataDG, zmniejszenie));
  });
}

void TPIT36_StrataDSPRPoZmniejszeniach::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  const TUtrataPraw u = UtrataPrawOsoby(this);
  PozycjaPodzialuUtraty(this, u, [this, &u] {
    const Currency zmniejszenie =
        KwotaPola(static_cast<TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby*>(Parent())
                      ->PIT36_KwotyWplywNaZmniejszenieStratyDSPR);
    if (!PoleMaWartosc(u.U2) || u.StrataDSPR <= 0 || zmniejszenie >= u.StrataDSPR)
      SetEmpty(true);
    else
      SetValue(AmountSub(u.StrataDSPR, zmniejszenie));
  });
}

}  // namespace calc
