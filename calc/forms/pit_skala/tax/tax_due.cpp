/*
 * Creates the nodes for the tax due, the advances and the closing balance of a return, and
 * computes their amounts. The tax due comes from the deductions from tax; it is set against the
 * advances due and then, with the art. 30g and flat-rate taxes, against the advances paid, which
 * leaves an amount to pay or an overpayment. A PIT-37 goes a shorter way and sets its tax due
 * directly against both persons' advance totals. A node reads the others' current values through
 * the return it belongs to, so the tree has to be built before a calculation runs.
 */
#include "calc/forms/pit_skala/tax/tax_due.h"

#include <utility>

#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/settlement/child_relief_refund.h"
#include "calc/forms/pit_skala/tax/flat_rate_advances.h"

namespace calc {

void TPIT36_ObliczenieZobowiazaniaPodatkowego::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_PodatekNalezny = MakeNode<TPIT36PIT37_PodatekNalezny>(this, "Podatek należny");
  PIT36_SumaNaleznychZaliczek = MakeNode<TPIT36_SumaNaleznychZaliczek>(
      this, "Suma należnych zaliczek za rok podatkowy, w tym zaliczek pobranych przez płatników");
  // This node and the next are a pair: UstawRozniceZaliczek fills both from the same two amounts,
  // subtracted in opposite directions.
  PIT36_RoznicaPomPodatkiemASumaZalNal = MakeNode<TPIT36_RoznicaPomPodatkiemASumaZalNal>(
      this,
      "Różnica między podatkiem należnym a sumą należnych zaliczek za rok podatkowy, w tym "
      "zaliczek pobranych przez płatników");
  PIT36_RoznicaPomSumaZalNalAPodatkiem = MakeNode<TPIT36_RoznicaPomSumaZalNalAPodatkiem>(
      this,
      "Różnica między sumą należnych zaliczek za rok podatkowy, w tym zaliczek pobranych przez "
      "płatników, a podatkiem należnym");
}

void TPIT36_SumaWplaconychZaliczek::InitializeChilds() {
  TKwotaCNieujemna::InitializeChilds();
  // The yes/no question is a child of the amount it governs. DoCalculate reads the answer through
  // this pointer without a null test, so the node has to exist before the first calculation.
  PIT36_SumaWplaconychZaliczek_DodatkDzialan =
      MakeNode<TPIT36_SumaWplaconychZaliczek_DodatkDzialan>(this, std::string());
}

void TPIT36PIT37_KwDoZaplaty::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36_SumaWplaconychZaliczek = MakeNode<TPIT36_SumaWplaconychZaliczek>(
      this,
      "Suma wpłaconych zaliczek, zaliczek pobranych przez płatników oraz wpłaconego podatku, o "
      "którym mowa w art. 30g ustawy");
  // In a year without this flag the pointer keeps the null of its declaration, and
  // PodatkiPozaSkalaPIT36 hands it to KwotaPola as it is. Code that dereferences the node has to
  // test it first.
  if (ThisYear().MiesieczneZaliczkiIPodatekArt30g)
    PIT36_RoznNaleznPodatArt30gAPodatkNalezn = MakeNode<TPIT36_RoznNaleznPodatArt30gAPodatkNalezn>(
        this,
        "Różnica między należnym podatkiem, o którym mowa w art. 30g ustawy, a podatkiem należnym");
  PIT36PIT37_KwotaDoZaplaty = MakeNode<TPIT36PIT37_KwotaDoZaplaty>(this, "KWOTA DO ZAPŁATY");
  PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy = MakeNode<TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy>(
      this, "Kwota do zapłaty pomniejszona o przysługującą kwotę różnicy");
  PIT36PIT37_Nadplata = MakeNode<TPIT36PIT37_Nadplata>(this, "NADPŁATA");
  PIT36PIT37_LacznaKwZwrotu = MakeNode<TPIT36PIT37_LacznaKwZwrotu>(this, "Łączna kwota zwrotu");
}

// ---------------------------------------------------------------------------
// What the amounts of the return's settlement read

namespace {

// Both persons' totals of advances, by place.
Variant ZaliczkiOsobZeznania(TPITSkala& pPIT) {
  return EmptyAwareSum({pPIT.RazemDochodyMalzonkow->GetDochody(1)->PIT36PIT37_RazemZal,
                        pPIT.RazemDochodyMalzonkow->GetDochody(2)->PIT36PIT37_RazemZal});
}

// The art. 30g tax paid by the person of the place; nullptr in the years
// without it.
TPoleFormularza* PodatekArt30gZaplacony(TPITSkala& pPIT, int pMiejsce) {
  // Callers have to test the result, or the flag of the year, before they call a method on it.
  if (pPIT.PIT36_ZaplaconPodatekArt30gMMalzonkow == nullptr) return nullptr;
  return pPIT.PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(pMiejsce)
      ->PIT36_ZaplaconPodatekArt30gRazem;
}

TPIT36PIT37_PodatekNalezny* PodatekNaleznyZeznania(TPITSkala& pPIT) {
  return pPIT.ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
}

// What a PIT-36 settles besides its tax due: the art. 30g tax above it and
// both persons' flat-rate taxes with their differences after the tax paid
// abroad.
Currency PodatkiPozaSkalaPIT36(TPITSkala& pPIT) {
  // This term is the part of the art. 30g tax above the tax due, so adding the tax due later gives
  // the larger of the two, not their sum. Art. 30g tax of 1100 and a tax due of 800 give 300 here
  // and 1100 in the end; 500 and 800 give 0 here and 800 in the end.
  Currency suma = KwotaPola(pPIT.KwDoZaplaty->PIT36_RoznNaleznPodatArt30gAPodatkNalezn);
  for (int miejsce = 1; miejsce <= 2; ++miejsce) {
    TPIT36_KwotaDoZaplatyOsoby* osoba = pPIT.KwotaDoZaplatyMalzonkow->GetKwotaDoZaplaty(miejsce);
    suma = AmountAdd(AmountAdd(suma, KwotaPola(osoba->PIT36_ZryczPodDochArt29_30_30a)),
                     KwotaPola(osoba->PIT36_RoznicaPomZryczPodAPodZaplZaGranica));
  }
  return suma;
}

// Whole złoty on a PIT-37, grosze otherwise.
bool KwotaWZlotychPIT37(const TFormNode* pNode) {
  // A node outside such a return gets null and falls to the grosze format. Digit and OutputFormat
  // of the amount to pay and of the overpayment both ask this function, so the step and the shown
  // decimals agree.
  TPITSkala* pit = PITSkalaWezla(pNode);
  return pit != nullptr && pit->JestPIT37();
}

}  // namespace

// ---------------------------------------------------------------------------
// Tax due and the advances due

void TPIT36PIT37_PodatekNalezny::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  // Outside the calculation phase the position keeps what the base class's step left.
  if (!FazaObliczen(this)) return;
  TPIT36_OdliczeniaOdPodatku* odliczenia = ZeznanieWezla(this).OdliczeniaOdPodatku;
  SetAsVariant(
      EmptyAwareDifference(odliczenia->PIT36PIT37_PodatekPoOdliczeniach,
                           {odliczenia->PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat}));
}

void TPIT36_SumaNaleznychZaliczek::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  if (pit.JestPIT37()) {
    // Where a PIT-37 has its own positions, this one holds its payers'
    // advances.
    if (ThisYear().WspolneKwotyDoZaplatyPIT36PIT37) {
      // The amount to pay and the overpayment of a PIT-37 add the persons' advances themselves and
      // don't read this position, so leaving it empty doesn't change them.
      SetEmpty(true);
    } else {
      SetCaption("Suma zaliczek pobranych przez płatników");
      SetAsVariant(ZaliczkiOsobZeznania(pit));
    }
    return;
  }
  // The same node serves both forms, so the caption is set back in case an earlier calculation as
  // a PIT-37 replaced it.
  SetCaption("Suma należnych zaliczek za rok podatkowy, w tym zaliczek pobranych przez płatników");
  TPIT36_DochodMaloletnichDzieciMalzonkow* dzieci = pit.DochodMaloletnichDzieciMalzonkow;
  // The children's advances of both places join the persons' own: 1000 and 200 for the persons
  // with 150 for the children give 1350.
  SetAsVariant(VarAdd(ZaliczkiOsobZeznania(pit),
                      EmptyAwareSum({dzieci->GetDochody(1)->PIT36_ZalMaloletnichDzieci,
                                     dzieci->GetDochody(2)->PIT36_ZalMaloletnichDzieci})));
}

std::string TPIT36_SumaNaleznychZaliczek::OutputFormat() {
  return KwotaWZlotychPIT37(this) ? "0" : TKwota2Nieujemna::OutputFormat();
}

namespace {

// The tax due less the advances due, or the other way round; 0 when
// negative, empty when both are empty. Only on a PIT-36.
void UstawRozniceZaliczek(TKwota2Nieujemna* pole, bool podatek_minus_zaliczki) {
  TPITSkala& pit = ZeznanieWezla(pole);
  if (!FazaObliczen(pole) || !pit.JestPIT36()) return;
  TPoleFormularza* podatek = PodatekNaleznyZeznania(pit);
  TPoleFormularza* zaliczki = pit.ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek;
  // With both inputs empty there is nothing to compare, and the field stays empty instead of
  // showing 0. One filled input is enough for a number.
  if (podatek->Empty() && zaliczki->Empty()) {
    pole->SetEmpty(true);
    return;
  }
  // One subtraction serves both directions. With a tax of 900 and advances of 1000 the unswapped
  // call comes to -100 and writes 0, the swapped one writes 100, so at most one of the two
  // positions is above 0.
  if (!podatek_minus_zaliczki) std::swap(podatek, zaliczki);
  const Currency roznica = AmountSub(KwotaPola(podatek), KwotaPola(zaliczki));
  pole->SetValue(roznica > 0 ? roznica : 0);
}

}  // namespace

void TPIT36_RoznicaPomPodatkiemASumaZalNal::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  UstawRozniceZaliczek(this, true);
}

void TPIT36_RoznicaPomSumaZalNalAPodatkiem::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  UstawRozniceZaliczek(this, false);
}

// ---------------------------------------------------------------------------
// Advances paid

void TPIT36_SumaWplaconychZaliczek::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  TPIT36_SumaWplaconychZaliczek_DodatkDzialan* pytanie = PIT36_SumaWplaconychZaliczek_DodatkDzialan;
  TPoleFormularza* nalezne = pit.ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek;
  // Both pointers are null in years without the section. Below they are dereferenced under the
  // art30g flag, so the flag and the section have to go together.
  TPoleFormularza* art30g1 = PodatekArt30gZaplacony(pit, 1);
  TPoleFormularza* art30g2 = PodatekArt30gZaplacony(pit, 2);
  const bool tak = pytanie->Tak->Value();
  const bool nie = pytanie->Nie->Value();
  const bool art30g = ThisYear().MiesieczneZaliczkiIPodatekArt30g;
  const Variant suma = EmptyAwareSum({nalezne, art30g1, art30g2});
  // Yes lets the program fill the amount and marks it as a result. No leaves the amount to the
  // user. Without an answer the sum is still put in, but the field is not marked as a result.
  if (tak) {
    SetAsVariant(suma);
    if (CheckAllErrors()) {
      if (art30g)
        AddInfo(TUserMsg{"Obliczono kwotę w poz. %s jako sumę kwot z poz. %s, %s i %s.", {}},
                {NumerPola(), nalezne->NumerPola(), art30g1->NumerPola(), art30g2->NumerPola()});
      else
        AddInfo(TUserMsg{"Przeniesiono kwotę z poz. %s do poz. %s.", {}},
                {nalezne->NumerPola(), NumerPola()});
    }
  } else if (nie) {
    // A sum the program wrote before the answer became no would pass for a typed amount, so it is
    // cleared. A value last written in another way is kept.
    if (LastUpdateBy() == lubCalculations) SetEmpty(true);
  } else {
    SetAsVariant(suma);
  }
  // The amount paid has to cover the art. 30g tax already shown as paid: with 300 and 400 of it,
  // an amount of 500 raises the low error and 700 does not.
  if (art30g && CheckAllErrors() && VarCompare(EmptyAwareSum({art30g1, art30g2}), AsVariant()) > 0)
    AddErr(errLow, TUserMsg{"Kwota z poz. %s jest mniejsza od sumy kwot z poz. %s i %s.", {}},
           {NumerPola(), art30g1->NumerPola(), art30g2->NumerPola()});
  // The mark goes with the answer yes, so changing the answer withdraws it at the next
  // calculation.
  SetIsResultField(tak);
}

void TPIT36_SumaWplaconychZaliczek::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  // Concerns a PIT-36 whose user answered no and then left the amount empty. Empty differs from 0
  // here: the second message asks for a typed 0 when nothing was paid.
  if (!CheckAllErrors() || !pit.JestPIT36() || !Empty() ||
      !PIT36_SumaWplaconychZaliczek_DodatkDzialan->Nie->Value())
    return;
  // The art. 30g case comes first and returns, so one missing amount gives one message.
  if (KwotaPola(PodatekArt30gZaplacony(pit, 1)) > 0 ||
      KwotaPola(PodatekArt30gZaplacony(pit, 2)) > 0) {
    AddErr(errLow, TUserMsg{"Nie podano sumy wpłaconych zaliczek, zaliczek pobranych przez "
                            "płatników oraz wpłaconego podatku, o którym mowa w art. 30g ustawy.",
                            {}});
    return;
  }
  if (KwotaPola(pit.ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek) > 0)
    AddErr(errLow, TUserMsg{"Nie podano sumy wpłaconych zaliczek oraz pobranych przez płatników. "
                            "Jeśli zaliczki nie były wpłacane oraz pobrane przez płatników, wpisz "
                            "0.",
                            {}});
}

void TPIT36_SumaWplaconychZaliczek_DodatkDzialan::DoCheckErrors() {
  TPoleLogiczneTakNie::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!CheckAllErrors() || !pit.JestPIT36() || Tak->Value() || Nie->Value()) return;
  TPoleFormularza* art30g1 = PodatekArt30gZaplacony(pit, 1);
  TPoleFormularza* art30g2 = PodatekArt30gZaplacony(pit, 2);
  // The years without the art. 30g tax say nothing here.
  if (art30g1 == nullptr || art30g2 == nullptr) return;
  TPoleFormularza* nalezne = pit.ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek;
  // With nothing due and nothing paid the missing answer changes no amount, so there is no
  // message.
  if (KwotaPola(nalezne) <= 0 && KwotaPola(art30g1) <= 0 && KwotaPola(art30g2) <= 0) return;
  AddErr(errLow,
         TUserMsg{"Nie dokonano wyboru w poz. %s. Obliczono kwotę w poz. %s jako sumę kwot z poz. "
                  "%s, %s, %s. Aby usunąć komunikat ustaw w poz. %s \"Tak\" lub \"Nie\" i wpisz "
                  "kwotę.",
                  {}},
         {NumerPola(), pit.KwDoZaplaty->PIT36_SumaWplaconychZaliczek->NumerPola(),
          nalezne->NumerPola(), art30g1->NumerPola(), art30g2->NumerPola(), NumerPola()});
}

void TPIT36_RoznNaleznPodatArt30gAPodatkNalezn::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!pit.JestPIT36() || pit.PIT36_NaleznPodatekArt30gMMalzonkow == nullptr) return;
  TPoleFormularza* G1 =
      pit.PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(1)->PIT36_NaleznPodatekArt30gRazem;
  TPoleFormularza* G2 =
      pit.PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(2)->PIT36_NaleznPodatekArt30gRazem;
  TPoleFormularza* N = PodatekNaleznyZeznania(pit);
  // One filled field of the three is enough for a number; the position is empty when none is
  // filled.
  if (!G1->Wypelniono() && !G2->Wypelniono() && !N->Wypelniono()) {
    SetEmpty(true);
    return;
  }
  // Art. 30g tax of 600 and 500 against a tax due of 800 gives 300, against 1200 it gives 0.
  // PodatkiPozaSkalaPIT36 relies on this floor for its total.
  const Currency roznica = AmountSub(AmountAdd(KwotaPola(G1), KwotaPola(G2)), KwotaPola(N));
  SetValue(roznica > 0 ? roznica : 0);
}

// ---------------------------------------------------------------------------
// Amount to pay and overpayment

void TPIT36PIT37_KwotaDoZaplaty::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  const Currency podatek = KwotaPola(PodatekNaleznyZeznania(pit));
  if (pit.JestPIT37()) {
    // A PIT-37 settles its tax due against its payers' advances, in the
    // years of the common positions as in those of its own ones.
    const Currency zaliczki = VarToAmount(ZaliczkiOsobZeznania(pit));
    // A tax of 500 against advances of 620 gives 0 here and 120 in the overpayment; equal amounts
    // give 0 in both.
    SetValue(podatek <= zaliczki ? 0 : AmountSub(podatek, zaliczki));
    return;
  }
  // A tax of 800, other taxes of 300 and 1000 paid leave 100 to pay. TPIT36PIT37_Nadplata
  // subtracts the same totals the other way round, so a term added here has to be added there too.
  const Currency kwota = AmountSub(AmountAdd(PodatkiPozaSkalaPIT36(pit), podatek),
                                   KwotaPola(pit.KwDoZaplaty->PIT36_SumaWplaconychZaliczek));
  SetValue(kwota > 0 ? kwota : 0);
}

double TPIT36PIT37_KwotaDoZaplaty::Digit() { return KwotaWZlotychPIT37(this) ? 1 : 0.01; }

std::string TPIT36PIT37_KwotaDoZaplaty::OutputFormat() {
  return KwotaWZlotychPIT37(this) ? "0" : "0.00";
}

void TPIT36PIT37_Nadplata::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Recomputed in the calculation phase alone, while the amount to pay has no such test.
  if (!FazaObliczen(this)) return;
  TPITSkala& pit = ZeznanieWezla(this);
  const Currency podatek = KwotaPola(PodatekNaleznyZeznania(pit));
  if (pit.JestPIT37()) {
    // A PIT-37 settles its tax due against its payers' advances, in the
    // years of the common positions as in those of its own ones.
    const Currency zaliczki = VarToAmount(ZaliczkiOsobZeznania(pit));
    SetValue(podatek < zaliczki ? AmountSub(zaliczki, podatek) : 0);
    return;
  }
  // 1500 paid against 300 and 800 of taxes gives an overpayment of 400.
  const Currency nadplata = AmountSub(KwotaPola(pit.KwDoZaplaty->PIT36_SumaWplaconychZaliczek),
                                      AmountAdd(PodatkiPozaSkalaPIT36(pit), podatek));
  SetValue(nadplata > 0 ? nadplata : 0);
}

double TPIT36PIT37_Nadplata::Digit() { return KwotaWZlotychPIT37(this) ? 1 : 0.01; }

std::string TPIT36PIT37_Nadplata::OutputFormat() { return KwotaWZlotychPIT37(this) ? "0" : "0.00"; }

}  // namespace calc
