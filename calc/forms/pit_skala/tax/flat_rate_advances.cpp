/*
 * Calculates the flat-rate tax part of a PIT-36 for each person and checks the monthly advances
 * against the amounts in the income sections. Flat-rate tax and tax paid abroad are each split
 * into two parts, and part 1 of one is set only against part 1 of the other, likewise part 2. The
 * difference of the two feeds the amount to pay, with a different rounding for each part. The
 * monthly tables supply their twelve fields to a total and to the checks, which report mismatches
 * and leave the amounts as they are.
 */
#include "calc/forms/pit_skala/tax/flat_rate_advances.h"

#include "calc/engine/money/rounding.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/income/agricultural_branches.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/income/pitds_revenue.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

// The two parts are the summands of this field's own calculation and get empty captions.
void TPIT36_ZryczPodDochArt29_30_30a::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_pp1ZryczPodDochArt29_30_30a =
      MakeNode<TPIT36_pp1ZryczPodDochArt29_30_30a>(this, std::string());
  PIT36_pp2ZryczPodDochArt29_30_30a =
      MakeNode<TPIT36_pp2ZryczPodDochArt29_30_30a>(this, std::string());
}

// Part 1 covers points 1-3 and part 2 the rest of points 1-5. The split matters later, since the
// difference to pay keeps grosze for part 1 and is rounded to whole złoty for part 2.
void TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 =
      MakeNode<TPIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5>(
          this,
          "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a "
          "ust. 1 pkt 1-3 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej");
  PIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 =
      MakeNode<TPIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5>(
          this,
          "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a "
          "ust. 1 pkt 1-5 (Z WYJĄTKIEM art. 30a ust. 1 pkt 1-3) ustawy, uzyskanych poza granicami "
          "Rzeczypospolitej Polskiej");
}

// Split along the same points as the flat-rate tax, so that each part has a counterpart that
// limits it. The word for the person, taken from the column the node lies in, is built into both
// captions.
void TPIT36_PodZaplaconyZaGranicaArt30aUst9::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_pp1PodZaplaconyZaGranicaArt30aUst9 = MakeNode<TPIT36_pp1PodZaplaconyZaGranicaArt30aUst9>(
      this, "Podatek zapłacony za granicą przez " + W +
                ", o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote) dotyczący "
                "przychodów (dochodów) wymienionych w art. 30a ust. 1 pkt 1-3 ustawy");
  PIT36_pp2PodZaplaconyZaGranicaArt30aUst9 = MakeNode<TPIT36_pp2PodZaplaconyZaGranicaArt30aUst9>(
      this, "Podatek zapłacony za granicą przez " + W +
                ", o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote) dotyczący "
                "przychodów (dochodów) INNYCH NIŻ wymienione w art. 30a ust. 1 pkt 1-3 ustawy");
}

// The fields created here find each other through their common parent, so they must remain direct
// children of this node.
void TPIT36_KwotaDoZaplatyOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ZryczPodDochArt29_30_30a = MakeNode<TPIT36_ZryczPodDochArt29_30_30a>(this, std::string());
  PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 =
      MakeNode<TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5>(
          this,
          "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a "
          "ust. 1 pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej");
  PIT36_PodZaplaconyZaGranicaArt30aUst9 = MakeNode<TPIT36_PodZaplaconyZaGranicaArt30aUst9>(
      this,
      "Podatek zapłacony za granicą przez " + W +
          ", o którym mowa w art. 30a ust. 9 ustawy - możliwy do odliczenia przeliczony na złote");
  PIT36_RoznicaPomZryczPodAPodZaplZaGranica = MakeNode<TPIT36_RoznicaPomZryczPodAPodZaplZaGranica>(
      this, "Różnica między zryczałtowanym podatkiem a podatkiem zapłaconym za granicą");
}

namespace {

// The month as the tables print it; quarters named with their last month.
std::string EtykietaMiesiaca(int pMiesiac, bool pKwartaly) {
  static constexpr const char* kMiesiace[12] = {"I",   "II",   "III", "IV", "V",  "VI",
                                                "VII", "VIII", "IX",  "X",  "XI", "XII"};
  static constexpr const char* kKwartaly[4] = {"I", "II", "III", "IV"};
  // The month must be 1 to 12, as the tables are indexed without a test.
  std::string etykieta = kMiesiace[pMiesiac - 1];
  // With quarters on, every third month also names its quarter: month 6 gives 6 / 3 - 1 = 1, hence
  // "VI / II kwartał", while month 5 stays "V".
  if (pKwartaly && pMiesiac % 3 == 0)
    etykieta += std::string(" / ") + kKwartaly[pMiesiac / 3 - 1] + " kwartał";
  return etykieta;
}

}  // namespace

// Month 1 goes to slot 0 of the array. The prefix, the suffix and the use of quarters come from
// the table itself, so one loop serves different tables.
void TTabelaMiesieczna::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  for (int miesiac = 1; miesiac <= 12; ++miesiac)
    FKwotyWMiesiacach[miesiac - 1] = MakeNode<TKwotaCNieujemna>(
        this, Przedrostek() + EtykietaMiesiaca(miesiac, Kwartaly()) + "\r\n" + Przyrostek());
}

TKwotaCNieujemna* TTabelaMiesieczna::GetKwotyWMiesiacach(int pMiesiac) const {
  // Months count from 1; 0 and 13 throw instead of reading beyond the array.
  if (pMiesiac < 1 || pMiesiac > 12) throw vaxo::Exception("Wartość indeksu jest poza zakresem");
  return FKwotyWMiesiacach[pMiesiac - 1];
}

// ---------------------------------------------------------------------------
// Flat-rate taxes

void TPIT36_ZryczPodDochArt29_30_30a::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // On any other return the field is left as the base calculation leaves it; it is not emptied
  // here.
  if (!PITSkalaJestPIT36(this)) return;
  SetAsVariant(
      EmptyAwareSum({PIT36_pp1ZryczPodDochArt29_30_30a, PIT36_pp2ZryczPodDochArt29_30_30a}));
}

void TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  // An empty-aware sum, so two empty parts do not turn into a 0 on the form.
  SetAsVariant(EmptyAwareSum({PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5,
                              PIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5}));
}

namespace {

// The tax paid abroad of one part that may be deducted: nothing when it is
// empty, at most the flat-rate tax of the part; a cut is told on the tax
// paid under the full check.
Currency PodatekZagranicznyDoOdliczeniaArt30a(TPoleFormularza* pPozycja,
                                              TPoleFormularza* pZaplacony,
                                              TPoleFormularza* pZryczaltowany) {
  if (pZaplacony->Empty()) return 0;
  const Currency zaplacony = KwotaPola(pZaplacony);
  const Currency zryczaltowany = KwotaPola(pZryczaltowany);
  // Paid 150 against a tax of 200 gives 150; paid 300 gives 200 and the message. Equal amounts
  // pass without one, since nothing is cut.
  if (zaplacony <= zryczaltowany) return zaplacony;
  if (pPozycja->CheckAllErrors())
    pZaplacony->AddInfo(
        TUserMsg{"Przy obliczaniu wartości w poz. %s skorygowano kwotę z poz. %s "
                 "(tj. kwotę %m) do wysokości kwoty z poz. %s (tj. kwoty %m).",
                 {}},
        {pPozycja->NumerPola(), pZaplacony->NumerPola(), TFormatArg::Amount(zaplacony),
         pZryczaltowany->NumerPola(), TFormatArg::Amount(zryczaltowany)});
  return zryczaltowany;
}

// The cast is unchecked: the node passed in must be a direct child of a person's amount-to-pay
// node, and that node's children must already exist.
TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5* ZryczaltowanyOsobyArt30a(const TFormNode* pNode) {
  return static_cast<TPIT36_KwotaDoZaplatyOsoby*>(pNode->Parent())
      ->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5;
}

}  // namespace

// Adds the deductible tax of both parts, each limited by its own flat-rate tax. With 300 paid
// against 200 in part 1 and 50 against 100 in part 2 the result is 200 + 50 = 250; limiting the
// totals instead would give 300, because the excess of one part would use up the room of the
// other.
void TPIT36_PodZaplaconyZaGranicaArt30aUst9::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  TPoleFormularza* P1 = PIT36_pp1PodZaplaconyZaGranicaArt30aUst9;
  TPoleFormularza* P2 = PIT36_pp2PodZaplaconyZaGranicaArt30aUst9;
  // Empty only when both parts are; otherwise an empty part counts as 0.
  if (P1->Empty() && P2->Empty()) {
    SetEmpty(true);
    return;
  }
  TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5* zryczaltowany = ZryczaltowanyOsobyArt30a(this);
  SetValue(
      AmountAdd(PodatekZagranicznyDoOdliczeniaArt30a(
                    this, P1, zryczaltowany->PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5),
                PodatekZagranicznyDoOdliczeniaArt30a(
                    this, P2, zryczaltowany->PIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5)));
}

// Works from the raw parts and not from the limited deduction above. Each part's difference is
// floored at 0, so an excess paid abroad in one part does not lower the other: 100 - 0 and 50 - 80
// give 100, not 70.
void TPIT36_RoznicaPomZryczPodAPodZaplZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!pit.JestPIT36()) return;
  // While the spouse's column is closed, an earlier amount must not remain there.
  if (!PodatnikOnFormSekcji(this) && !pit.WypelnianiePolMalzonkaDozwolone()) {
    SetEmpty(true);
    return;
  }
  auto* osoba = static_cast<TPIT36_KwotaDoZaplatyOsoby*>(Parent());
  TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5* zryczaltowany =
      osoba->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5;
  TPIT36_PodZaplaconyZaGranicaArt30aUst9* zaplacony = osoba->PIT36_PodZaplaconyZaGranicaArt30aUst9;
  TPoleFormularza* T1 = zryczaltowany->PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5;
  TPoleFormularza* T2 = zryczaltowany->PIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5;
  TPoleFormularza* P1 = zaplacony->PIT36_pp1PodZaplaconyZaGranicaArt30aUst9;
  TPoleFormularza* P2 = zaplacony->PIT36_pp2PodZaplaconyZaGranicaArt30aUst9;
  // A part with nothing filled, or with no positive difference, stays 0. An open column therefore
  // ends with a number, at least 0, and not with an empty field.
  Currency czesc1 = 0;
  if (T1->Wypelniono() || P1->Wypelniono()) {
    const Currency roznica = AmountSub(KwotaPola(T1), KwotaPola(P1));
    // Part 1 keeps its grosze: 100.50 - 20.20 gives 80.30.
    if (roznica > 0) czesc1 = RoundAmount(rtNearest, 0.01, roznica);
  }
  Currency czesc2 = 0;
  if (T2->Wypelniono() || P2->Wypelniono()) {
    const Currency roznica = AmountSub(KwotaPola(T2), KwotaPola(P2));
    // Part 2 goes to whole złoty: 50.70 - 10.00 gives 41, and together with the 80.30 of part 1
    // the field shows 121.30.
    if (roznica > 0) czesc2 = RoundAmount(rtNearest, 1, roznica);
  }
  SetValue(AmountAdd(czesc1, czesc2));
}

void TPIT36_RoznicaPomZryczPodAPodZaplZaGranica::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (!CheckAllErrors() || !PITSkalaJestPIT36(this)) return;
  const Currency kwota = KwotaPola(this);
  // Only part 1 can bring in grosze, so a fraction in the total shows that its finer rounding took
  // effect. The text of other information uses the same test to name the position; keep the two
  // alike.
  if (kwota > 0 && kwota != RoundAmount(rtNearest, 1, kwota))
    AddInfo(
        TUserMsg{"Kwota została obliczona z uwzględnieniem przypisu 9) - szczegóły w tekście "
                 "pomocy dołączonym do pola.",
                 {}});
}

// ---------------------------------------------------------------------------
// Totals of the monthly tables and of the advances

void TRazemTabeliMiesiecznej::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  // The total must be a direct child of its monthly table, as the cast is not checked.
  auto* tabela = static_cast<TTabelaMiesieczna*>(Parent());
  // Starts unassigned and not at 0, and the months are added as variants, so the summing itself
  // sees which months are empty.
  Variant suma;
  for (int miesiac = 1; miesiac <= 12; ++miesiac)
    suma = VarAdd(suma, tabela->GetKwotyWMiesiacach(miesiac)->AsVariant());
  SetAsVariant(suma);
}

void TPIT36PIT37_RazemZal::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  // With neither return chosen the caption stays as it was, but the sum below still runs and takes
  // the longer list of sources.
  if (pit.JestPIT36())
    SetCaption("RAZEM\r\nNależna zaliczka, w tym zaliczka pobrana przez płatnika");
  else if (pit.JestPIT37())
    SetCaption("RAZEM\r\nZaliczka pobrana przez płatnika");
  const TKogoDane osoba = OsobaWezla(this);
  TPoleFormularza* sp = pit.DochodyStosunekPracy->DochodyOsoby(osoba)->PIT36PIT37_ZalSP;
  TPoleFormularza* emerytury = pit.DochodyEmerytura->DochodyOsoby(osoba)->PIT36PIT37_ZalEmer;
  TPoleFormularza* dzialOsob = pit.DochodyDzialOsob->DochodyOsoby(osoba)->PIT36PIT37_ZalDzialOsob;
  TPoleFormularza* prawa = pit.DochodyPrawa->DochodyOsoby(osoba)->PIT36PIT37_ZalPrawa;
  TPoleFormularza* inne = pit.DochodyInneZrodla->DochodyOsoby(osoba)->PIT36PIT37_ZalInneZrodla;
  // PIT-37 has five sources of advances; the other branch adds business activity, special
  // agricultural branches and rental to them.
  if (pit.JestPIT37()) {
    SetAsVariant(EmptyAwareSum({sp, emerytury, dzialOsob, prawa, inne}));
    return;
  }
  SetAsVariant(EmptyAwareSum({sp, emerytury, pit.DochodyDG->DochodyOsoby(osoba)->PIT36_ZalDG,
                              pit.DochodyDSPR->DochodyOsoby(osoba)->PIT36_ZalDSPR, dzialOsob,
                              pit.DochodyNajem->DochodyOsoby(osoba)->PIT36_ZalNajem, prawa, inne}));
}

// ---------------------------------------------------------------------------
// Check of the art. 44 ust. 1 advances by month

void TPIT36_NaleznZalArt44Ust1M::DoCheckErrors() {
  // Compares the yearly total of the monthly advances with the advances stated for business,
  // rental and special agricultural branches. Which of them belong to the sum depends on the third
  // sub-position of the agricultural revenue. A closed spouse's column, another return or a check
  // that is not full ends the method before the art. 30g part too.
  TTabelaMiesieczna::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!CheckAllErrors() || !pit.JestPIT36()) return;
  if (!PodatnikOnForm() && !pit.WypelnianiePolMalzonkaDozwolone()) return;
  const TKogoDane osoba = KogoDane();
  const std::string P = SlowoOsobyKolumny(this);
  TPoleFormularza* G = pit.DochodyDG->DochodyOsoby(osoba)->PIT36_ZalDG;
  TPoleFormularza* R = pit.DochodyNajem->DochodyOsoby(osoba)->PIT36_ZalNajem;
  TPIT36_DSPR* dspr = pit.DochodyDSPR->DochodyOsoby(osoba);
  TPoleFormularza* S = dspr->PIT36_ZalDSPR;
  TPoleFormularza* S1 = dspr->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR;
  // Above 0, this revenue brings the agricultural advance into the comparison; at 0 the total has
  // to match business and rental alone.
  const Currency S3 = KwotaPola(dspr->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR);
  TPoleFormularza* Y = pit.DodatkoweInformacje->DodatkoweInformacjeOsoby(osoba)
                           ->PIT36_InfDodat_RokZwolnienieArt44Ust7a;
  TPoleFormularza* T = PIT36_NaleznZalArt44Ust1Razem;

  // No business or rental advance, and no agricultural one that would count by itself. A total is
  // then reported as having no source, unless the exemption field is filled or some agricultural
  // advance is given.
  if (G->Empty() && R->Empty() && !(S->Wypelniono() && S3 > 0 && S1->Empty())) {
    if (T->Wypelniono() && !Y->Wypelniono() && S->Empty())
      T->AddErr(errMid,
                TUserMsg{"Wykazano należne zaliczki %s w poz. %s a nie podano kwoty w poz. %s lub "
                         "poz. %s, lub/i poz. %s.",
                         {}},
                {P, T->NumerPola(), G->NumerPola(), R->NumerPola(), S->NumerPola()});
  } else if (T->Wypelniono() && S3 <= 0) {
    // With 1000 for business and 200 for rental the total has to be 1200. A filled exemption field
    // turns this comparison off.
    if (!Y->Wypelniono() && KwotaPola(T) != AmountAdd(KwotaPola(G), KwotaPola(R)))
      T->AddErr(errMid,
                TUserMsg{"Kwota z poz. %s różni się od kwoty wykazanej w poz. %s lub poz. %s.", {}},
                {T->NumerPola(), G->NumerPola(), R->NumerPola()});
  } else if (T->Wypelniono()) {
    // The same figures with an agricultural advance of 300 need 1500. The exemption field plays no
    // part here.
    if (KwotaPola(T) != AmountAdd(AmountAdd(KwotaPola(G), KwotaPola(R)), KwotaPola(S)))
      T->AddErr(
          errMid,
          TUserMsg{"Kwota z poz. %s różni się od sumy kwot z poz. %s, poz. %s i poz. %s.", {}},
          {T->NumerPola(), G->NumerPola(), R->NumerPola(), S->NumerPola()});
  } else {
    // The total is empty here, so the advances that should have been split into months are added
    // up instead. A sum above 0 is reported on the first month, where the filling in starts.
    Currency zaliczki = AmountAdd(KwotaPola(G), KwotaPola(R));
    if (S3 > 0 && S1->Empty()) zaliczki = AmountAdd(zaliczki, KwotaPola(S));
    if (zaliczki > 0 && (osoba == kdPod || pit.WypelnianiePolMalzonkaDozwolone()))
      GetKwotyWMiesiacach(1)->AddErr(errLow, TUserMsg{"Nie podano należnych zaliczek "
                                                      "miesięcznych/kwartalnych z działalności "
                                                      "gospodarczej i/lub najmu.",
                                                      {}});
  }

  // The rest concerns the art. 30g tax and needs nodes that can be null; without them the check is
  // finished.
  if (pit.PIT36_NaleznPodatekArt30gMMalzonkow == nullptr || pit.VaxoMIT == nullptr) return;
  TPoleFormularza* nalezny =
      pit.PIT36_NaleznPodatekArt30gMMalzonkow->KogoOsoby(osoba)->PIT36_NaleznPodatekArt30gRazem;
  TPoleFormularza* zaplacony =
      pit.PIT36_ZaplaconPodatekArt30gMMalzonkow->KogoOsoby(osoba)->PIT36_ZaplaconPodatekArt30gRazem;
  // Either the tax due or the tax paid is enough to require a PIT/MIT. One attached for this
  // person settles the matter; otherwise the message goes to the due total if it is filled and to
  // the paid total if not.
  if (!nalezny->Wypelniono() && !zaplacony->Wypelniono()) return;
  if (!ZalacznikiListy(pit.VaxoMIT->VaxoMITOsoby(osoba)).empty()) return;
  const char* kto = osoba == kdPod ? "podatnika" : "małżonka";
  (nalezny->Wypelniono() ? nalezny : zaplacony)
      ->AddErr(errLow,
               TUserMsg{"Podano dla %s kwoty należnego i/lub zapłaconego podatku, o którym mowa w "
                        "art. 30g ustawy a nie załączono PIT/MIT %s.",
                        {}},
               {kto, kto});
}

// ---------------------------------------------------------------------------
// Check of the art. 44 ust. 1 advances by month, in the year without their
// total: the months against the business advance and the rental advance

void TPIT36_NalezneZalArt44Ust1Osoby::DoCheckErrors() {
  // This table has no total field, so the months are summed here and every message is put on the
  // first month, naming the range from month 1 to month 12. Only the first sub-position of the
  // business advance and the rental advance are compared with them.
  TTabelaMiesieczna::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!CheckAllErrors() || !pit.JestPIT36()) return;
  if (!PodatnikOnForm() && !pit.WypelnianiePolMalzonkaDozwolone()) return;
  const TKogoDane osoba = KogoDane();
  TPIT36_ZalDG* zaliczkaDG = pit.DochodyDG->DochodyOsoby(osoba)->PIT36_ZalDG;
  // The advance's sub-positions exist only in the year that has this table.
  TPoleFormularza* G1 = zaliczkaDG->PIT36_pp1ZalDG;
  TPoleFormularza* G2 = zaliczkaDG->PIT36_pp2ZalDG;
  if (G1 == nullptr || G2 == nullptr) return;
  TPoleFormularza* R = pit.DochodyNajem->DochodyOsoby(osoba)->PIT36_ZalNajem;
  TPoleFormularza* Y = pit.DodatkoweInformacje->DodatkoweInformacjeOsoby(osoba)
                           ->PIT36_InfDodat_RokZwolnienieArt44Ust7a;
  TKwotaCNieujemna* pierwszy = GetKwotyWMiesiacach(1);
  const std::string od = pierwszy->NumerPola();
  const std::string doMiesiaca = GetKwotyWMiesiacach(12)->NumerPola();
  const std::string P = SlowoOsobyKolumny(this);
  // Kept apart from the sum, which starts at 0 and could not tell by itself whether any month was
  // filled.
  bool wypelnionyMiesiac = false;
  Currency sumaMiesiecy = 0;
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    TKwotaCNieujemna* kwota = GetKwotyWMiesiacach(miesiac);
    wypelnionyMiesiac = wypelnionyMiesiac || kwota->Wypelniono();
    sumaMiesiecy = AmountAdd(sumaMiesiecy, KwotaPola(kwota));
  }

  // Without either advance there is nothing to compare, so the method ends here. Filled months are
  // reported only if neither the second business sub-position nor the exemption field explains
  // them.
  if (G1->Empty() && R->Empty()) {
    if (wypelnionyMiesiac && !G2->Wypelniono() && !Y->Wypelniono())
      pierwszy->AddErr(errMid,
                       TUserMsg{"Wykazano należne zaliczki %s w części zawierającej poz. %s-%s a "
                                "nie podano kwoty w poz. %s lub poz. %s.",
                                {}},
                       {P, od, doMiesiaca, G1->NumerPola(), R->NumerPola()});
    return;
  }
  // An advance is stated but no month is filled. Returning here keeps the mismatch message below
  // from being added to this one.
  if (!wypelnionyMiesiac) {
    pierwszy->AddErr(errLow,
                     TUserMsg{"Nie wypełniono części zawierającej poz. %s-%s - należnych zaliczek "
                              "miesięcznych/kwartalnych z pozarolniczej działalności gospodarczej "
                              "i/lub najmu.",
                              {}},
                     {od, doMiesiaca});
    return;
  }
  // With 1200 for business and 600 for rental the months have to give exactly 1800. The second
  // business sub-position does not enter the sum, and the exemption field does not suppress this
  // message.
  if (sumaMiesiecy != AmountAdd(KwotaPola(G1), KwotaPola(R)))
    pierwszy->AddErr(errMid,
                     TUserMsg{"Suma należnych zaliczek %s z części zawierającej poz. %s-%s różni "
                              "się od kwoty wykazanej w poz. %s lub poz. %s.",
                              {}},
                     {P, od, doMiesiaca, G1->NumerPola(), R->NumerPola()});
}

}  // namespace calc
