// The checks of PIT-11: foreign data refused in the domestic scope, and the
// rules of every row, option group and contribution. A rule that reports
// missing data runs only under the set's full check, unless it says
// otherwise.
#include "calc/engine/money/rounding.h"
#include "calc/forms/info_returns/pit11.h"

namespace calc {
namespace pit11 {
namespace {

// The %s marks in these messages are filled from the argument list passed to the longer BladPIT11,
// so each call must pass as many field numbers as the text has marks, in the order in which the
// sentence names them.
constexpr const char* kNiePodanoPrzychoduWPoz = "Nie podano kwoty przychodu w poz. %s.";
constexpr const char* kNiePodanoPrzychoduWPozLubPoz =
    "Nie podano kwoty przychodu w poz. %s lub/i w poz. %s.";
constexpr const char* kNieOkreslonoKosztow50 =
    "Nie określono jakie koszty w ramach uzyskanych przychodów będą uwzględnione w rozliczeniu "
    "rocznym (tj. 50% czy faktyczne).";
constexpr const char* kNieOkreslonoKosztow20 =
    "Nie określono jakie koszty w ramach uzyskanych przychodów będą uwzględnione w rozliczeniu "
    "rocznym (tj. 20% czy faktyczne).";
// Messages that go through the argument list write the percent sign as %%. The two texts about
// undetermined costs are reported without arguments and carry a single %, so moving a text from
// one BladPIT11 overload to the other means looking at its percent signs too.
constexpr const char* kPozycjaPrzy50Procentach =
    "Nie należy wypełniać poz. %s jeśli w poz. %s zaznaczono kwadrat \"50%%\".";
constexpr const char* kKosztyPonad50Procent =
    "Kwota kosztów uzyskania przychodów przekracza 50%% kwoty przychodów z poz. %s.";
constexpr const char* kNieOkreslonoRodzajuPrzychodu = "Nie określono rodzaju uzyskanego przychodu.";
constexpr const char* kNieOkreslonoIlosciStosunkow = "Nie określono ilości stosunków prawnych.";

// Filled means that Empty() says no; the amount itself is not looked at.
bool WypelnionoPIT11(TFormNode* pPole) { return !pPole->Empty(); }

// True as soon as one of the fields is filled, and false for an empty list. The pointers are
// dereferenced unchecked, so every field passed must exist.
bool KtorekolwiekWypelnionePIT11(std::initializer_list<TFormNode*> pPola) {
  for (TFormNode* pole : pPola)
    if (WypelnionoPIT11(pole)) return true;
  return false;
}

// Half the revenue, rounded half away from zero to the grosz: the most the
// 50 % costs may be.
Currency PolowaPrzychoduPIT11(TPFKwotowe* pPrzychod) {
  // The halving is done on the extended value because half of an odd number of grosze is not a
  // whole grosz. Revenue of 33.33 gives 16.665, which becomes 16.67, so costs of 16.67 still fit.
  return RoundCurrencyByType(rtNearest, 0.01, CurrencyToExtended(pPrzychod->Value()) / 2);
}

// The error is attached to the node given, so the choice of pPole decides which field is marked,
// whatever fields the text mentions.
void BladPIT11(TFormNode* pPole, TErrorWeight pWaga, const char* pKomunikat) {
  pPole->AddErr(pWaga, TUserMsg{pKomunikat, {}});
}

void BladPIT11(TFormNode* pPole, TErrorWeight pWaga, const char* pKomunikat,
               std::initializer_list<TFormatArg> pArgumenty) {
  pPole->AddErr(pWaga, TUserMsg{pKomunikat, {}}, pArgumenty);
}

// The placement of actual costs and the cost kind of a row with 50 % costs:
// unanswered when the row has amounts, and a placement beside 50 % costs.
void SprawdzKosztyFaktycznePIT11(bool pKwoty, wspolne_pola::TRodzajKosztowFakt50Procent* pRodzaj,
                                 wspolne_pola::TWierszNaFormKosztFakt* pWiersz,
                                 const char* pBrakWiersza) {
  // This rule is not tied to the full check: as soon as the row has an amount, an unanswered cost
  // kind is reported.
  if (pKwoty && pRodzaj->Empty()) BladPIT11(pRodzaj, errLow, kNieOkreslonoKosztow50);
  // The full check is asked of pRodzaj here, since the helper does not get the caller's flag. The
  // placement is demanded only once actual costs are ticked, because only they need a place in the
  // return.
  if (pRodzaj->CheckAllErrors() && pKwoty && pRodzaj->Faktyczne->Value() && pWiersz->Empty())
    BladPIT11(pWiersz, errLow, pBrakWiersza);
  // Here data is present that should not be, so the rule depends neither on the full check nor on
  // pKwoty: a placement beside the 50 % box is refused even in a row without amounts. The first
  // argument is the field to clear, the second the one holding the box.
  if (!pWiersz->Empty() && pRodzaj->Procentowe->Value())
    BladPIT11(pWiersz, errMid, kPozycjaPrzy50Procentach,
              {pWiersz->NumerPola(), pRodzaj->NumerPola()});
}

}  // namespace

// ---------------------------------------------------------------------------
// Employment

void TSP::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  TPIT11* form = GetContextClass<TPIT11>();
  TSPKraj* kraj = form->SPKraj;
  const bool pelne = CheckAllErrors();
  const bool krajowy = form->ZakresKrajowy();

  // The advance is filled but neither revenue nor any cost is, so nothing shows which of the two
  // revenues is missing. One filled cost field is enough to make this false and leave the decision
  // to the narrower rules below.
  const bool brak_obu =
      pelne && krajowy && PrzychodSP->Empty() && Przychod50ProcKosztySP->Empty() &&
      WypelnionoPIT11(ZaliczkaSP) &&
      !KtorekolwiekWypelnionePIT11({kraj->Koszty50ProcSPKraj, kraj->KosztyFaktSPKraj,
                                    kraj->KosztUstawaSP, kraj->KosztBiletySP});
  if (brak_obu) {
    // The text names both revenue fields, but the error is attached to the first one only. The
    // emptiness was tested on this row's own fields, while the error goes to those of SPKraj.
    BladPIT11(kraj->PrzychodSP, errLow, kNiePodanoPrzychoduWPozLubPoz,
              {kraj->PrzychodSP->NumerPola(), kraj->Przychod50ProcKosztySPKraj->NumerPola()});
  } else if (pelne && krajowy) {
    // The kind of cost tells which revenue is missing: KosztUstawaSP and KosztBiletySP point to
    // PrzychodSP, the 50 % and actual costs to the revenue with 50 % costs. The two tests are
    // independent, so a row with costs of both kinds and no revenue gets two errors.
    if (PrzychodSP->Empty() &&
        KtorekolwiekWypelnionePIT11({kraj->KosztUstawaSP, kraj->KosztBiletySP}))
      BladPIT11(kraj->PrzychodSP, errLow, kNiePodanoPrzychoduWPoz, {kraj->PrzychodSP->NumerPola()});
    if (Przychod50ProcKosztySP->Empty() &&
        KtorekolwiekWypelnionePIT11({kraj->Koszty50ProcSPKraj, kraj->KosztyFaktSPKraj}))
      BladPIT11(kraj->Przychod50ProcKosztySPKraj, errLow, kNiePodanoPrzychoduWPoz,
                {kraj->Przychod50ProcKosztySPKraj->NumerPola()});
  }

  // Any one of the three amounts counts, revenue or cost, and the scope is not asked, so the
  // questions about cost kind and placement apply outside the domestic scope as well.
  const bool kwoty_50 = KtorekolwiekWypelnionePIT11(
      {kraj->Przychod50ProcKosztySPKraj, kraj->Koszty50ProcSPKraj, kraj->KosztyFaktSPKraj});
  SprawdzKosztyFaktycznePIT11(kwoty_50, RodzajStosKosztSP, WierszPrzychodKosztyZKosztamiFaktSP,
                              "Nie określono gdzie wpisać na zeznaniu kwotę przychodów i kosztów z "
                              "praw pokrewnych w ramach stosunku pracy.");

  // The reverse of the rules above: either revenue calls for an advance. It holds in both scopes,
  // unlike the rules on missing revenue.
  if (pelne && ZaliczkaSP->Empty() &&
      KtorekolwiekWypelnionePIT11({PrzychodSP, Przychod50ProcKosztySP}))
    BladPIT11(ZaliczkaSP, errLow, wspolne_pola::kNiePodanoZaliczki);
}

void TSPKraj::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  const bool pelne = CheckAllErrors();
  // Both shared checks receive the same revenue and cost fields and the number of employment
  // relations; the second also takes the separation allowance field.
  wspolne_pola::CheckIloscStosPracyPodana(PrzychodSP, KosztBiletySP, KosztUstawaSP, pelne,
                                          IloscStosPracaSP);
  wspolne_pola::CheckDojazdWymagaRozlaki(PrzychodSP, KosztBiletySP, KosztUstawaSP, pelne,
                                         IloscStosPracaSP, KosztDodatekRozlakaSP);
  // Costs equal to the limit pass, since only a greater amount is refused: with revenue of
  // 1000.00, costs of 500.00 are accepted and 500.01 gives an error. The error marks the costs,
  // while the text points to the revenue they were measured against.
  if (pelne && GetContextClass<TPIT11>()->ZakresKrajowy() && WypelnionoPIT11(Koszty50ProcSPKraj) &&
      Koszty50ProcSPKraj->Value() > PolowaPrzychoduPIT11(Przychod50ProcKosztySPKraj))
    BladPIT11(Koszty50ProcSPKraj, errMid, kKosztyPonad50Procent,
              {Przychod50ProcKosztySPKraj->NumerPola()});
}

// ---------------------------------------------------------------------------
// Rows without costs

void TWierszBezKosztow::SprawdzPrzychodIZaliczke() {
  // The same two fields go to both checks, one for an advance without revenue and one for revenue
  // without an advance. The row classes below call this after their base checks.
  const bool pelne = CheckAllErrors();
  wspolne_pola::CheckPrzychodPodanyDlaZaliczki(Przychod, ZaliczkaPobranaPrzezPlatnika, pelne);
  wspolne_pola::CheckZaliczkaPodanaDlaPrzychodu(Przychod, ZaliczkaPobranaPrzezPlatnika, pelne);
}

void TNalSpoldzielnia::DoCheckErrors() {
  TWierszBezKosztow::DoCheckErrors();
  SprawdzPrzychodIZaliczke();
}

void TNalAreszt::DoCheckErrors() {
  TWierszBezKosztow::DoCheckErrors();
  SprawdzPrzychodIZaliczke();
}

void TSwZFunduszow::DoCheckErrors() {
  TWierszBezKosztow::DoCheckErrors();
  SprawdzPrzychodIZaliczke();
}

// ---------------------------------------------------------------------------
// Activity performed personally

void TDzialOs::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  const bool pelne = CheckAllErrors();
  const bool krajowy = GetContextClass<TPIT11>()->ZakresKrajowy();
  wspolne_pola::TRodzajDzialWykOs* rodzaj = RodzajDzialWykOs;
  // The ticked point decides which fields belong to the row. Points 2, 4, 6 and 8 go with a cost
  // kind and allow actual costs; points 7 and 9 go with the number of legal relations. With
  // nothing ticked both flags are false and only the rules that ignore the kind apply.
  const bool pkt_2_4_6_8 = rodzaj->Art13Pkt2->Value() || rodzaj->Art13Pkt4->Value() ||
                           rodzaj->Art13Pkt6->Value() || rodzaj->Art13Pkt8->Value();
  const bool pkt_7_9 = rodzaj->Art13Pkt7->Value() || rodzaj->Art13Pkt9->Value();

  // The advance is not among the triggers, so an advance alone does not ask for the kind of
  // revenue; it does ask for the revenue itself in the next rule.
  if (pelne && rodzaj->Empty() &&
      KtorekolwiekWypelnionePIT11(
          {PrzychodDzialOsKraj, KosztyFaktyczneDzialOsKraj, KosztyDzialOsKraj}))
    BladPIT11(rodzaj, errLow, kNieOkreslonoRodzajuPrzychodu);
  // Tested on the row's Przychod but reported on the domestic revenue field, which is the one to
  // be filled in.
  if (pelne && krajowy && Przychod->Empty() &&
      KtorekolwiekWypelnionePIT11(
          {KosztyDzialOsKraj, ZaliczkaPobranaPrzezPlatnika, KosztyFaktyczneDzialOsKraj}))
    BladPIT11(PrzychodDzialOsKraj, errLow, wspolne_pola::kNiePodanoPrzychodu);
  // Actual costs are left out of the triggers because the next rule refuses them for points 7 and
  // 9 anyway.
  if (pelne && pkt_7_9 && IloscStosPrawDzialOsKraj->Empty() &&
      KtorekolwiekWypelnionePIT11({KosztyDzialOsKraj, PrzychodDzialOsKraj}))
    BladPIT11(IloscStosPrawDzialOsKraj, errLow, kNieOkreslonoIlosciStosunkow);
  // Wrong data rather than missing data, hence errMid and no wait for the full check.
  if (pkt_7_9 && WypelnionoPIT11(KosztyFaktyczneDzialOsKraj))
    BladPIT11(KosztyFaktyczneDzialOsKraj, errMid,
              "Faktycznie poniesione koszty uzyskania przychodów dotyczą tylko przychodów z "
              "dział. wykonywanej osobiście, o której mowa w art. 13 pkt 2, 4, 6 i 8 ustawy. Usuń "
              "wprowadzone dane.");
  // This one reports a missing answer, yet runs without the full check, like the cost kind in
  // SprawdzKosztyFaktycznePIT11.
  if (pkt_2_4_6_8 && RodzajStosKosztDzialOsKraj->Empty() &&
      KtorekolwiekWypelnionePIT11(
          {PrzychodDzialOsKraj, KosztyDzialOsKraj, KosztyFaktyczneDzialOsKraj}))
    BladPIT11(RodzajStosKosztDzialOsKraj, errLow, kNieOkreslonoKosztow20);
  // This rule and the next mirror each other: each group of points refuses the field that belongs
  // to the other group. In both, the first argument is the field to clear and the second the one
  // with the ticked point.
  if (pkt_2_4_6_8 && !IloscStosPrawDzialOsKraj->Empty())
    BladPIT11(IloscStosPrawDzialOsKraj, errMid,
              "Nie należy wypełniać poz. %s jeśli w poz. %s zaznaczono kwadrat dotyczący źródeł "
              "przychodów, o których mowa w art. 13 pkt 2, 4, 6 lub 8 ustawy.",
              {IloscStosPrawDzialOsKraj->NumerPola(), rodzaj->NumerPola()});
  if (pkt_7_9 && !RodzajStosKosztDzialOsKraj->Empty())
    BladPIT11(RodzajStosKosztDzialOsKraj, errMid,
              "Nie należy wypełniać poz. %s jeśli w poz. %s zaznaczono kwadrat dotyczący źródeł "
              "przychodów, o których mowa w art. 13 pkt 7 lub 9 ustawy.",
              {RodzajStosKosztDzialOsKraj->NumerPola(), rodzaj->NumerPola()});
  wspolne_pola::CheckZaliczkaPodanaDlaDochodu(Przychod, ZaliczkaPobranaPrzezPlatnika, pelne);
}

// ---------------------------------------------------------------------------
// Social or civic duties

void TCzynSpol::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  TPIT11* form = GetContextClass<TPIT11>();
  const bool pelne = CheckAllErrors();
  // The same split as in TDzialOs with one point on each side: point 5 goes with the number of
  // legal relations, point 6 with the cost kind and actual costs.
  const bool pkt5 = RodzajCzynnSpol->Art13Pkt5->Value();
  const bool pkt6 = RodzajCzynnSpol->Art13Pkt6->Value();

  if (pelne && RodzajCzynnSpol->Empty() &&
      KtorekolwiekWypelnionePIT11(
          {KosztyCzynnSpolKraj, KosztyFaktyczneCzynnSpolKraj, PrzychodCzynnSpolKraj}))
    BladPIT11(RodzajCzynnSpol, errLow, kNieOkreslonoRodzajuPrzychodu);
  // An advance or either cost without revenue is enough, but only in the domestic scope.
  if (pelne && Przychod->Empty() && form->ZakresKrajowy() &&
      KtorekolwiekWypelnionePIT11(
          {KosztyCzynnSpolKraj, ZaliczkaPobranaPrzezPlatnika, KosztyFaktyczneCzynnSpolKraj})) {
    // The revenue comes from the attached PIT-R, so the user is told to attach one if there is
    // none, or to fill in the one already there. Both texts have a single %s and therefore share
    // the argument list below.
    const char* komunikat =
        form->PierwszyPITR() == nullptr
            ? "Nie podano kwoty przychodu. Do poz. %s zostanie przeniesiona kwota z załącznika "
              "PIT-R - proszę załączyć PIT-R i wypełnić na nim odpowiednie pozycje zanim na PIT-11 "
              "podasz kwoty kosztów uzyskania przychodów i zaliczki pobranej przez płatnika."
            : "Nie podano kwoty przychodu. Do poz. %s zostanie przeniesiona kwota z załącznika "
              "PIT-R - na załączonym PIT-R proszę wypełnić odpowiednie pozycje zanim na PIT-11 "
              "podasz kwoty kosztów uzyskania przychodów i zaliczki pobranej przez płatnika.";
    BladPIT11(PrzychodCzynnSpolKraj, errLow, komunikat, {PrzychodCzynnSpolKraj->NumerPola()});
  }
  // As for activity performed personally, the missing cost kind is reported without the full
  // check.
  if (pkt6 && RodzajStosKosztCzynnSpolKraj->Empty() &&
      KtorekolwiekWypelnionePIT11(
          {PrzychodCzynnSpolKraj, KosztyCzynnSpolKraj, KosztyFaktyczneCzynnSpolKraj}))
    BladPIT11(RodzajStosKosztCzynnSpolKraj, errLow, kNieOkreslonoKosztow20);
  if (pkt5 && WypelnionoPIT11(KosztyFaktyczneCzynnSpolKraj))
    BladPIT11(KosztyFaktyczneCzynnSpolKraj, errMid,
              "Faktycznie poniesione koszty uzyskania przychodów dotyczą tylko przychodów, o "
              "których mowa w art. 13 pkt 6 ustawy. Usuń wprowadzone dane.");
  // Needed only for point 5, and again actual costs do not trigger it, since the rule above
  // refuses them.
  if (pelne && pkt5 && IloscStosPrawCzynnSpolKraj->Empty() &&
      KtorekolwiekWypelnionePIT11({KosztyCzynnSpolKraj, PrzychodCzynnSpolKraj}))
    BladPIT11(IloscStosPrawCzynnSpolKraj, errLow, kNieOkreslonoIlosciStosunkow);
  // Point 6 refuses the number of relations and, in the next rule, point 5 refuses the cost kind.
  // Both react to filled fields, so they run on every check.
  if (pkt6 && !IloscStosPrawCzynnSpolKraj->Empty())
    BladPIT11(IloscStosPrawCzynnSpolKraj, errMid,
              "Nie należy wypełniać poz. %s jeśli w poz. %s zaznaczono kwadrat dotyczący źródła "
              "przychodów, o którym mowa w art. 13 pkt 6 ustawy.",
              {IloscStosPrawCzynnSpolKraj->NumerPola(), RodzajCzynnSpol->NumerPola()});
  if (pkt5 && !RodzajStosKosztCzynnSpolKraj->Empty())
    BladPIT11(RodzajStosKosztCzynnSpolKraj, errMid,
              "Nie należy wypełniać poz. %s jeśli w poz. %s zaznaczono kwadrat dotyczący źródła "
              "przychodów, o którym mowa w art. 13 pkt 5 ustawy.",
              {RodzajStosKosztCzynnSpolKraj->NumerPola(), RodzajCzynnSpol->NumerPola()});
  wspolne_pola::CheckZaliczkaPodanaDlaDochodu(Przychod, ZaliczkaPobranaPrzezPlatnika, pelne);
}

// ---------------------------------------------------------------------------
// Author's rights

void TPrAutor::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  const bool pelne = CheckAllErrors();
  const bool krajowy = GetContextClass<TPIT11>()->ZakresKrajowy();
  // Read from the row's own revenue fields, not the domestic ones; three of the rules below depend
  // on it.
  const bool bez_przychodow = PrzychodPrAutor->Empty() && PrzychodZKoszt50ProcPrAutor->Empty();

  // Only an advance is filled, so the message offers both revenue fields. This cannot fire
  // together with the next rule, which needs one of the costs filled that must be empty here.
  if (pelne && bez_przychodow && krajowy && WypelnionoPIT11(ZaliczkaPrAutor) &&
      Koszty50ProcPrAutorKraj->Empty() && KosztyFaktPrAutorKraj->Empty())
    BladPIT11(PrzychodPrAutorKraj, errLow, kNiePodanoPrzychoduWPozLubPoz,
              {PrzychodPrAutorKraj->NumerPola(), PrzychodZKoszt50ProcPrAutorKraj->NumerPola()});
  // Costs without their revenue. In the domestic scope this is always reported under the full
  // check. In the other scope it is reported only when PrzychodPrAutor is filled, because the last
  // condition drops the case of a row with no revenue at all.
  if (pelne && PrzychodZKoszt50ProcPrAutor->Empty() &&
      KtorekolwiekWypelnionePIT11({Koszty50ProcPrAutorKraj, KosztyFaktPrAutorKraj}) &&
      !(bez_przychodow && !krajowy))
    BladPIT11(PrzychodZKoszt50ProcPrAutorKraj, errLow, kNiePodanoPrzychoduWPoz,
              {PrzychodZKoszt50ProcPrAutorKraj->NumerPola()});
  // The same limit as for employment: revenue of 2000.00 allows costs up to and including 1000.00.
  if (pelne && krajowy && WypelnionoPIT11(Koszty50ProcPrAutorKraj) &&
      Koszty50ProcPrAutorKraj->Value() > PolowaPrzychoduPIT11(PrzychodZKoszt50ProcPrAutorKraj))
    BladPIT11(Koszty50ProcPrAutorKraj, errMid, kKosztyPonad50Procent,
              {PrzychodZKoszt50ProcPrAutorKraj->NumerPola()});

  const bool kwoty_50 = KtorekolwiekWypelnionePIT11(
      {PrzychodZKoszt50ProcPrAutorKraj, Koszty50ProcPrAutorKraj, KosztyFaktPrAutorKraj});
  SprawdzKosztyFaktycznePIT11(
      kwoty_50, RodzajStosKosztPrAutor, WierszPrzychodKosztyZKosztamiFaktPrAutor,
      "Nie określono gdzie wpisać na zeznaniu kwotę przychodów i kosztów z praw autorskich.");

  // Either revenue calls for the advance, in both scopes.
  if (pelne && ZaliczkaPrAutor->Empty() && !bez_przychodow)
    BladPIT11(ZaliczkaPrAutor, errLow, wspolne_pola::kNiePodanoZaliczki);
}

// ---------------------------------------------------------------------------
// Activation contract, other sources, art. 20 ust. 1

void TUmowaAktywiz::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  const bool pelne = CheckAllErrors();
  wspolne_pola::CheckPrzychodUmowaAktywiz(Przychod, KosztyUzyskaniaPrzychodu,
                                          ZaliczkaPobranaPrzezPlatnika, pelne);
  wspolne_pola::CheckZaliczkaPodanaDlaDochodu(Przychod, ZaliczkaPobranaPrzezPlatnika, pelne);
}

void TInneZrodla::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  // Every rule of this node concerns missing data, so it leaves early without the full check. That
  // is why the last call can pass true instead of a flag; a rule meant to run on every check would
  // have to go above this line.
  if (!CheckAllErrors()) return;
  // An advance without revenue is reported only in the domestic scope, while the reverse case
  // below does not ask for the scope.
  if (WypelnionoPIT11(ZaliczkaPobranaPrzezPlatnika) && Przychod->Empty() &&
      GetContextClass<TPIT11>()->ZakresKrajowy())
    BladPIT11(PrzychodInneZrodlaKraj, errLow, wspolne_pola::kNiePodanoPrzychodu);
  wspolne_pola::CheckZaliczkaPodanaDlaPrzychodu(Przychod, ZaliczkaPobranaPrzezPlatnika, true);
}

void TPIT11_InforPrzychodArt20Ust1::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  // The error is attached to the empty amount, and the text refers to the field where the kind was
  // given.
  if (CheckAllErrors() && WypelnionoPIT11(PIT11_RodzajPrzychod) &&
      PIT11_KwPrzychodArt20Ust1->Empty())
    BladPIT11(PIT11_KwPrzychodArt20Ust1, errLow,
              "Nie podano kwoty przychodu pomimo podania rodzaju przychodu w poz. %s.",
              {PIT11_RodzajPrzychod->NumerPola()});
}

// ---------------------------------------------------------------------------
// Contributions and the PIT-R box

void TZagrSkladkaZUS::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT11* form = GetContextClass<TPIT11>();
  // The foreign part may equal the whole but not exceed it: with 250.00 in SkladkaZUS, 250.00
  // passes and 300.00 is refused. An empty field is skipped, and the full check is not needed
  // since two entered amounts are compared.
  if (WypelnionoPIT11(this) && form->SkladkaZUS->Value() < Value())
    BladPIT11(this, errMid,
              "Zagraniczne składki na ubezpieczenia społeczne przekraczają składki na "
              "ubezpieczenia społeczne z poz. %s.",
              {form->SkladkaZUS->NumerPola()});
}

void TZagrSkladkaZdrowotna::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT11* form = GetContextClass<TPIT11>();
  // The same rule as for the social insurance contributions, measured against SkladkaZdrowotna.
  if (WypelnionoPIT11(this) && form->SkladkaZdrowotna->Value() < Value())
    BladPIT11(this, errMid,
              "Zagraniczne składki na ubezpieczenie zdrowotne przekraczają składki na "
              "ubezpieczenie zdrowotne z poz. %s.",
              {form->SkladkaZdrowotna->NumerPola()});
}

void TInformODolaczeniuPITR::DoCheckErrors() {
  wspolne_pola::TInformODolaczForm::DoCheckErrors();
  // Attached means that the form has at least a first PIT-R; its contents are not looked at here.
  const bool dolaczono = GetContextClass<TPIT11>()->PierwszyPITR() != nullptr;
  const bool tak = Tak->Value();
  const bool nie = Nie->Value();
  // The answer is compared with the attachment only when exactly one box is ticked. "Tak" without
  // a PIT-R and "nie" with one are contradictions, reported on every check; no box ticked is
  // missing data and waits for the full check.
  if (tak && !nie && !dolaczono)
    BladPIT11(this, errMid,
              "Zaznaczono \"tak\" w poz. %s a faktycznie nie dołączono załącznika PIT-R.",
              {NumerPola()});
  if (CheckAllErrors() && !tak && !nie)
    BladPIT11(this, errLow, "Nie określono zaznaczenia w poz. %s.", {NumerPola()});
  if (nie && !tak && dolaczono)
    BladPIT11(this, errMid, "Zaznaczono \"nie\" w poz. %s a faktycznie dołączono załącznik PIT-R.",
              {NumerPola()});
}

}  // namespace pit11

// ---------------------------------------------------------------------------
// The form: no foreign data in the domestic scope

void TPIT11::DoCheckErrors() {
  TFormularzKogoData::DoCheckErrors();
  // Foreign data is refused only in the domestic scope, and without regard to the full check,
  // because the fields concerned are filled rather than missing.
  if (ZakresKrajowy()) SprawdzDaneZagraniczne();
}

void TPIT11::SprawdzDaneZagraniczne() {
  // Each filled exempt income gets its own error, so up to three can appear. The casts give the
  // fields one common pointer type, which the braced list needs.
  for (TPoleFormularza* zwolniony :
       {static_cast<TPoleFormularza*>(EmeryturaRentaZagr->DochodZwolnionyOdPodatku),
        static_cast<TPoleFormularza*>(InneZrodla->DochodZwolnionyOdPodatku),
        static_cast<TPoleFormularza*>(SP->DochodZwolnionyOdPodatku)}) {
    if (!zwolniony->Empty())
      zwolniony->AddErr(
          errHigh,
          TUserMsg{"Utworzona wersja formularza PIT-11 nie obsługuje przychodów osiągniętych za "
                   "granicą, które na podstawie umowy międzynarodowej są zwolnione od podatku "
                   "(tzn. ma do nich zastosowanie metoda wyłączenia z progresją). Dane dotyczące "
                   "takich dochodów należy wykazać samodzielnie bezpośrednio w składanym "
                   "rozliczeniu rocznym.",
                   {}});
  }
  // The three fields describe one pension, so one error is enough: it goes to the first filled
  // field in this order, and the break keeps the others from repeating it.
  for (TPoleFormularza* pole :
       {static_cast<TPoleFormularza*>(EmeryturaRentaZagr->Przychod),
        static_cast<TPoleFormularza*>(EmeryturaRentaZagr->Dochod),
        static_cast<TPoleFormularza*>(EmeryturaRentaZagr->ZaliczkaPobranaPrzezPlatnika)}) {
    if (pole->Empty()) continue;
    pole->AddErr(
        errHigh,
        TUserMsg{"Utworzona wersja formularza PIT-11 nie obsługuje przychodów z tytułu emerytur - "
                 "rent zagranicznych. Dane dotyczące tych przychodów należy wykazać samodzielnie "
                 "bezpośrednio w składanym rozliczeniu rocznym.",
                 {}});
    break;
  }
  // The contributions also share one error. The health contribution is marked only when the social
  // one is empty, so with both filled the user sees the message on ZagrSkladkaZUS.
  TPoleFormularza* skladka = nullptr;
  if (!ZagrSkladkaZUS->Empty())
    skladka = ZagrSkladkaZUS;
  else if (!ZagrSkladkaZdrowotna->Empty())
    skladka = ZagrSkladkaZdrowotna;
  if (skladka != nullptr)
    skladka->AddErr(
        errHigh,
        TUserMsg{"Utworzona wersja formularza PIT-11 nie obsługuje danych zagranicznych. Dane dot. "
                 "składek zagranicznych należy wykazać samodzielnie bezpośrednio w składanym "
                 "rozliczeniu rocznym.",
                 {}});
}

}  // namespace calc
