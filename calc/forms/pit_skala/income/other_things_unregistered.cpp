/*
 * Works out, per person, the revenue, costs, income and loss of two sources, the sale of other
 * things and unregistered activity, and their foreign income under the rate-raising and the
 * proportional method. Foreign parts come from the person's PIT/ZG annexes and are added to the
 * domestic parts; income and loss are then derived from these totals. The proportional income
 * reads the foreign parts back from the revenue and cost nodes, whereas the rate-raising income
 * has its own two parts summed from other annex amounts. The sources differ where a position does
 * not apply: other things empty it, while unregistered activity often just assigns nothing.
 */
#include "calc/forms/pit_skala/income/other_things_unregistered.h"

#include <string_view>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

// The node lies in the spouse's column while the spouses are not taxed
// jointly.
bool ZrodloWZamknietejKolumnie(const TFormNode* pNode) {
  return !KolumnaOtwarta(SekcjaOsoby(pNode));
}

// The sum of an amount over the PIT/ZG annexes of the node's person, in
// list order; unassigned when no annex gives one.
Variant SumaKwotyPITZGOsoby(const TFormNode* pNode, std::string_view pKlasa) {
  Variant suma;
  // An annex without the asked position is passed over: annexes giving 100.00, no such position
  // and 50.00 sum to 150.00.
  for (TFormularz* pitzg : ZalacznikiListy(ListaPITZGOsoby(pNode)))
    if (TPoleFormularza* pole = PoleZalacznika(pitzg, pKlasa))
      suma = VarAdd(suma, pole->AsVariant());
  return suma;
}

// Foreign revenue less foreign costs: empty when both are, 0 when the
// costs exceed the revenue.
void UstawDochodZagranicznyZrodla(TKwota2Nieujemna* pDochod, TPoleFormularza* pPrzychod,
                                  TPoleFormularza* pKoszty) {
  // Emptiness has to be settled first, because the comparison below ends in a value either way and
  // two empty parts would then show a number instead of nothing.
  if (!PoleMaWartosc(pPrzychod) && !PoleMaWartosc(pKoszty)) {
    pDochod->SetEmpty(true);
    return;
  }
  // Comparing before subtracting keeps the difference from going below zero. Revenue of 1000.00
  // with costs of 300.00 gives 700.00, and with costs of 1200.00 gives 0; the excess of 200.00 is
  // not recorded here.
  if (KwotaPola(pKoszty) <= KwotaPola(pPrzychod))
    pDochod->SetValue(AmountSub(KwotaPola(pPrzychod), KwotaPola(pKoszty)));
  else
    pDochod->SetValue(0);
}

// The pair of packages is used directly, so it has to exist on the return before this is called.
// The unregistered activity below is different, as its pair may be absent.
TPIT36_OdplatZbycInnychRzeczy* RzeczyOsoby(const TFormNode* pNode) {
  return ZeznanieWezla(pNode).DochodyOdplatZbycInnychRzeczy->DochodyOsoby(OsobaWezla(pNode));
}

// The unregistered activity of the node's person; nullptr in the years
// without it.
TPIT36_DzialNierejestrArt20Ust1baPakiet* NierejestrowanaOsoby(const TFormNode* pNode) {
  // Callers have to test the result before reaching for the revenue or the costs, since a missing
  // pair is passed on to them as nullptr.
  TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow* para =
      ZeznanieWezla(pNode).DzialNierejestrArt20Ust1baPakietMalzonkow;
  return para != nullptr ? para->DochodyOsoby(OsobaWezla(pNode)) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Domestic parts

void TPIT36_ppKrajPrzychOdplatZbycInnychRzeczy::DoCheckErrors() {
  // The checks of the amount type run in either case; a closed column adds the spouse's field
  // check on top. The four domestic parts each carry this rule separately, so a change to it has
  // to be made in all four.
  TKwota2Nieujemna::DoCheckErrors();
  if (ZrodloWZamknietejKolumnie(this)) SprawdzPoleMalzonka(this);
}

void TPIT36_ppKrajKosztyOdplatZbycInnychRzeczy::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (ZrodloWZamknietejKolumnie(this)) SprawdzPoleMalzonka(this);
}

void TPIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (ZrodloWZamknietejKolumnie(this)) SprawdzPoleMalzonka(this);
}

void TPIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (ZrodloWZamknietejKolumnie(this)) SprawdzPoleMalzonka(this);
}

// ---------------------------------------------------------------------------
// Foreign parts from the PIT/ZG (column B)

// Other things: a closed column holds no foreign part; a typed value there
// or on another return gets the general report.
TCechyPozycjiZPITZG TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy::Cechy() const {
  // KlasaKwoty names the annex position to collect, and Przychod tells revenue from costs. The
  // name is plain text, so a misspelling is not caught when compiling.
  return {.KlasaKwoty = "TPITZG_pp5BInneZrodla", .Przychod = true, .PustaPozaForma = true};
}

void TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy::DoCalculate() {
  // In a closed column the qualified call below goes straight to the amount type, past the annex
  // handling of TPozycjaZPITZG, and the field is then emptied. An amount gathered while the
  // spouses filed jointly therefore does not linger after they switch to filing alone.
  if (!ZrodloWZamknietejKolumnie(this)) {
    TPozycjaZPITZG::DoCalculate();
    return;
  }
  TKwota2Nieujemna::DoCalculate();
  SetEmpty(true);
}

TOwned<TError> TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy::ValueNotEqualMessage() {
  // The annex report takes precedence, and the general one is asked for only when there is none,
  // so a single mismatch yields one error, not two.
  if (TOwned<TError> blad = TPozycjaZPITZG::ValueNotEqualMessage()) return blad;
  return TKwota2Nieujemna::ValueNotEqualMessage();
}

TCechyPozycjiZPITZG TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy::Cechy() const {
  return {.KlasaKwoty = "TPITZG_pp6BInneZrodla", .Przychod = false, .PustaPozaForma = true};
}

// Has to stay in step with the revenue position: if only one of them emptied itself in a closed
// column, a foreign amount would remain in one total without its counterpart in the other.
void TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy::DoCalculate() {
  if (!ZrodloWZamknietejKolumnie(this)) {
    TPozycjaZPITZG::DoCalculate();
    return;
  }
  TKwota2Nieujemna::DoCalculate();
  SetEmpty(true);
}

TOwned<TError> TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy::ValueNotEqualMessage() {
  if (TOwned<TError> blad = TPozycjaZPITZG::ValueNotEqualMessage()) return blad;
  return TKwota2Nieujemna::ValueNotEqualMessage();
}

// Unregistered activity: summed while calculating, in every column (the
// spouse's annexes are his own even when he files alone); no report in a
// closed column or on another return.
TCechyPozycjiZPITZG TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba::Cechy() const {
  return {.KlasaKwoty = "TPITZG_pp9BInneZrodla", .Przychod = true, .TylkoFazaObliczen = true};
}

void TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba::DoCalculate() { TPozycjaZPITZG::DoCalculate(); }

// There is no fallback to the amount type here, so an empty result means that no mismatch is
// reported. For other things the same empty result leads on to the general report.
TOwned<TError> TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba::ValueNotEqualMessage() {
  return TPozycjaZPITZG::ValueNotEqualMessage();
}

TCechyPozycjiZPITZG TPIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba::Cechy() const {
  return {.KlasaKwoty = "TPITZG_pp10BInneZrodla", .Przychod = false, .TylkoFazaObliczen = true};
}

void TPIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba::DoCalculate() { TPozycjaZPITZG::DoCalculate(); }

TOwned<TError> TPIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba::ValueNotEqualMessage() {
  return TPozycjaZPITZG::ValueNotEqualMessage();
}

// ---------------------------------------------------------------------------
// Revenue and costs

void TPIT36_PrzychOdplatZbycInnychRzeczy::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Domestic revenue of 800.00 and annex revenue of 200.00 give 1000.00. On a return of another
  // kind the total is emptied, even if its parts still hold amounts.
  if (PITSkalaJestPIT36(this))
    SetAsVariant(EmptyAwareSum(
        {PIT36_ppKrajPrzychOdplatZbycInnychRzeczy, PIT36_ppZagrPrzychOdplatZbycInnychRzeczy}));
  else
    SetEmpty(true);
}

// Uses the same test as DoCalculate: wherever this gives false, the calculation has emptied the
// position. The two have to change together.
bool TPIT36_PrzychOdplatZbycInnychRzeczy::ZmiennaFormularza() { return PITSkalaJestPIT36(this); }

void TPIT36_KosztyOdplatZbycInnychRzeczy::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (PITSkalaJestPIT36(this))
    SetAsVariant(EmptyAwareSum(
        {PIT36_ppKrajKosztyOdplatZbycInnychRzeczy, PIT36_ppZagrKosztyOdplatZbycInnychRzeczy}));
  else
    SetEmpty(true);
}

bool TPIT36_KosztyOdplatZbycInnychRzeczy::ZmiennaFormularza() { return PITSkalaJestPIT36(this); }

// Unlike the total of other things, this one has no emptying branch. On a return that is not a
// PIT-36 nothing is assigned after the calculation of the amount type.
void TPIT36_PrzychDzialNierejestrArt20Ust1ba::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (PITSkalaJestPIT36(this))
    SetAsVariant(EmptyAwareSum({PIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba,
                                PIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba}));
}

bool TPIT36_PrzychDzialNierejestrArt20Ust1ba::ZmiennaFormularza() {
  return PITSkalaJestPIT36(this);
}

void TPIT36_KosztyDzialNierejestrArt20Ust1ba::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (PITSkalaJestPIT36(this))
    SetAsVariant(EmptyAwareSum({PIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba,
                                PIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba}));
}

bool TPIT36_KosztyDzialNierejestrArt20Ust1ba::ZmiennaFormularza() {
  return PITSkalaJestPIT36(this);
}

// ---------------------------------------------------------------------------
// Income and loss

void TPIT36_DochodOdplatZbycInnychRzeczy::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The cast is unchecked and relies on this node being a direct child of the source package, as
  // InitializeChilds of TPIT36_OdplatZbycInnychRzeczy creates it. Moving the node elsewhere in the
  // tree would make it read its siblings through the wrong type.
  auto* zrodlo = static_cast<TPIT36_OdplatZbycInnychRzeczy*>(Parent());
  if (PITSkalaJestPIT36(this))
    UstawDochodZrodla(this, {zrodlo->PIT36_PrzychOdplatZbycInnychRzeczy},
                      {zrodlo->PIT36_KosztyOdplatZbycInnychRzeczy});
  else
    SetEmpty(true);
}

void TPIT36_StrataOdplatZbycInnychRzeczy::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  auto* zrodlo = static_cast<TPIT36_OdplatZbycInnychRzeczy*>(Parent());
  if (PITSkalaJestPIT36(this))
    UstawStrateZrodla(this, {zrodlo->PIT36_PrzychOdplatZbycInnychRzeczy},
                      {zrodlo->PIT36_KosztyOdplatZbycInnychRzeczy});
  else
    SetEmpty(true);
}

void TPIT36_DochodDzialNierejestrArt20Ust1ba::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The parent is the package of one person, not the pair for both spouses, so the income comes
  // from that person's totals alone.
  auto* zrodlo = static_cast<TPIT36_DzialNierejestrArt20Ust1baPakiet*>(Parent());
  if (PITSkalaJestPIT36(this))
    UstawDochodZrodla(this, {zrodlo->PIT36_PrzychDzialNierejestrArt20Ust1ba},
                      {zrodlo->PIT36_KosztyDzialNierejestrArt20Ust1ba});
}

void TPIT36_StrataDzialNierejestrArt20Ust1ba::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  auto* zrodlo = static_cast<TPIT36_DzialNierejestrArt20Ust1baPakiet*>(Parent());
  if (PITSkalaJestPIT36(this))
    UstawStrateZrodla(this, {zrodlo->PIT36_PrzychDzialNierejestrArt20Ust1ba},
                      {zrodlo->PIT36_KosztyDzialNierejestrArt20Ust1ba});
}

// ---------------------------------------------------------------------------
// Income raising the rate (column A)

void TPIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The test excludes a PIT-37, whereas the totals above require a PIT-36. Before exchanging one
  // test for the other, check which kinds of return each lets through.
  if (ZrodloWZamknietejKolumnie(this) || ZeznanieJestPIT37(this))
    SetEmpty(true);
  else
    SetAsVariant(SumaKwotyPITZGOsoby(this, "TPITZG_pp4AInneZrodla"));
}

void TPIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (ZrodloWZamknietejKolumnie(this) || ZeznanieJestPIT37(this))
    SetEmpty(true);
  else
    SetAsVariant(SumaKwotyPITZGOsoby(this, "TPITZG_pp5AInneZrodla"));
}

void TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The two parts empty themselves under the same condition. Testing it again here makes the
  // result independent of whether they have already been calculated in this pass.
  if (ZrodloWZamknietejKolumnie(this) || ZeznanieJestPIT37(this)) {
    SetEmpty(true);
    return;
  }
  UstawDochodZagranicznyZrodla(this, PIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres,
                               PIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres);
}

void TPIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Outside the calculation phase the annexes are not summed again and nothing is assigned. A
  // closed column is not tested, so the annexes of the spouse are summed there too.
  if (FazaObliczen(this) && !ZeznanieJestPIT37(this))
    SetAsVariant(SumaKwotyPITZGOsoby(this, "TPITZG_pp9AInneZrodla"));
}

void TPIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (FazaObliczen(this) && !ZeznanieJestPIT37(this))
    SetAsVariant(SumaKwotyPITZGOsoby(this, "TPITZG_pp10AInneZrodla"));
}

void TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // There is no phase test here although both parts are summed only while calculating; in another
  // phase the income is derived again from the values they hold. Revenue of 500.00 and costs of
  // 200.00 give 300.00 in either phase.
  if (ZeznanieJestPIT37(this)) {
    SetEmpty(true);
    return;
  }
  UstawDochodZagranicznyZrodla(this, PIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres,
                               PIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres);
}

// ---------------------------------------------------------------------------
// Income of the proportional method (the return's own foreign parts)

void TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Leaving here also means that the package of other things is not looked up for a closed column
  // or another kind of return.
  if (ZrodloWZamknietejKolumnie(this) || !PITSkalaJestPIT36(this)) {
    SetEmpty(true);
    return;
  }
  TPIT36_OdplatZbycInnychRzeczy* zrodlo = RzeczyOsoby(this);
  // Reads the foreign sub-positions and not the totals, so domestic amounts stay out. With 800.00
  // earned at home, 200.00 abroad and foreign costs of 50.00, the result is 150.00.
  UstawDochodZagranicznyZrodla(
      this, zrodlo->PIT36_PrzychOdplatZbycInnychRzeczy->PIT36_ppZagrPrzychOdplatZbycInnychRzeczy,
      zrodlo->PIT36_KosztyOdplatZbycInnychRzeczy->PIT36_ppZagrKosztyOdplatZbycInnychRzeczy);
}

void TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Each early return in this method leaves the position without an assignment, whereas the other
  // things above empty it when it does not apply.
  if (!FazaObliczen(this) || !PITSkalaJestPIT36(this)) return;
  TPIT36_DzialNierejestrArt20Ust1baPakiet* zrodlo = NierejestrowanaOsoby(this);
  if (zrodlo == nullptr) return;
  TPoleFormularza* przychod =
      zrodlo->PIT36_PrzychDzialNierejestrArt20Ust1ba->PIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba;
  TPoleFormularza* koszty =
      zrodlo->PIT36_KosztyDzialNierejestrArt20Ust1ba->PIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba;
  // Both parts empty: what the position holds stays.
  if (!PoleMaWartosc(przychod) && !PoleMaWartosc(koszty)) return;
  // At least one part has a value by now, so the emptying branch of the helper cannot be reached
  // and an amount, possibly 0, is set.
  UstawDochodZagranicznyZrodla(this, przychod, koszty);
}

void TPIT36_PrzychOdplatZbycInnychRzeczy::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // Both parts have to exist before the first calculation, because DoCalculate lists the two
  // pointers without testing them.
  PIT36_ppKrajPrzychOdplatZbycInnychRzeczy = MakeNode<TPIT36_ppKrajPrzychOdplatZbycInnychRzeczy>(
      this, "Przychód uzyskany na terytorium RP");
  PIT36_ppZagrPrzychOdplatZbycInnychRzeczy = MakeNode<TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy>(
      this, "Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36_KosztyOdplatZbycInnychRzeczy::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppKrajKosztyOdplatZbycInnychRzeczy = MakeNode<TPIT36_ppKrajKosztyOdplatZbycInnychRzeczy>(
      this,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów uzyskanych "
      "na terytorium RP");
  PIT36_ppZagrKosztyOdplatZbycInnychRzeczy = MakeNode<TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy>(
      this,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów z zagranicy "
      "wykazanych w informacji PIT/ZG");
}

void TPIT36_OdplatZbycInnychRzeczy::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  // The line break in these captions sets the source apart from the name of the amount, so the
  // four positions differ only in their last line.
  PIT36_PrzychOdplatZbycInnychRzeczy = MakeNode<TPIT36_PrzychOdplatZbycInnychRzeczy>(
      this, "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy\r\nPrzychód");
  PIT36_KosztyOdplatZbycInnychRzeczy = MakeNode<TPIT36_KosztyOdplatZbycInnychRzeczy>(
      this,
      "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy\r\nKoszty uzyskania "
      "przychodów");
  PIT36_DochodOdplatZbycInnychRzeczy = MakeNode<TPIT36_DochodOdplatZbycInnychRzeczy>(
      this, "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy\r\nDochód");
  PIT36_StrataOdplatZbycInnychRzeczy = MakeNode<TPIT36_StrataOdplatZbycInnychRzeczy>(
      this, "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy\r\nStrata");
}

void TPIT36_PrzychDzialNierejestrArt20Ust1ba::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba>(this,
                                                              "Przychód uzyskany na terytorium RP");
  PIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba>(
          this, "Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36_KosztyDzialNierejestrArt20Ust1ba::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba>(this, std::string());
  PIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba>(this, std::string());
}

void TPIT36_DzialNierejestrArt20Ust1baPakiet::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36_PrzychDzialNierejestrArt20Ust1ba = MakeNode<TPIT36_PrzychDzialNierejestrArt20Ust1ba>(
      this, "Działalność nierejestrowana, określona w art. 20 ust. 1ba ustawy");
  PIT36_KosztyDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_KosztyDzialNierejestrArt20Ust1ba>(this, "Koszty uzyskania przychodów");
  // Income and loss have to stay direct children of this package, since both cast Parent() to its
  // type to find the revenue and the costs.
  PIT36_DochodDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_DochodDzialNierejestrArt20Ust1ba>(this, "Dochód");
  PIT36_StrataDzialNierejestrArt20Ust1ba =
      MakeNode<TPIT36_StrataDzialNierejestrArt20Ust1ba>(this, "Strata");
}

void TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // Here the income owns its revenue and costs instead of standing beside them as in the source
  // packages, so its DoCalculate reaches them as members, with no cast of the parent.
  PIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres>(this, std::string());
  PIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres =
      MakeNode<TPIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres>(this, std::string());
}

void TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // These parts hold the column A amounts and are separate nodes from the foreign parts under the
  // revenue and cost totals; a change to one set does not reach the other.
  PIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres =
      MakeNode<TPIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres>(this, std::string());
  PIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres =
      MakeNode<TPIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres>(this, std::string());
}

}  // namespace calc
