/*
 * Builds the pension and other-source sections of one person and calculates their revenue, costs,
 * income and loss. InitializeChilds creates the positions and sets the pointers through which the
 * DoCalculate rules later read their siblings, so the tree has to stand before a rule runs. On a
 * PIT-37 the rules take domestic parts alone; otherwise foreign parts described by the Cechy
 * traits join them. Foreign pensions enter the income in full, while the remaining sources enter
 * as revenue less costs, with a negative result going to the loss position instead.
 */
#include "calc/forms/pit_skala/income/pensions_other_sources.h"

#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

void TPIT36PIT37_Emer::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_PrzychEmer =
      MakeNode<TPIT36PIT37_PrzychEmer>(this,
                                       "Emerytury - renty oraz inne krajowe świadczenia, o których "
                                       "mowa w art. 34 ust. 7 ustawy\r\nPrzychód");
  PIT36PIT37_DochodEmer = MakeNode<TPIT36PIT37_DochodEmer>(this, "Dochód");
  PIT36PIT37_ZalEmer = MakeNode<TPIT36PIT37_ZalEmer>(this, std::string());
}

// The foreign parts are created whatever the kind of return. DoCalculate decides which of them
// count, so on a PIT-37 they exist but stay out of the total.
void TPIT36PIT37_PrzychInneZrodla::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppE1PrzychInneZrodla = MakeNode<TPIT36_ppE1PrzychInneZrodla>(
      this,
      "Emerytury - renty zagraniczne nieubruttowione stosownie do art. 55 ust. 6 ustawy\r\n(prawo "
      "do emer. - renty i obowiązek podatkowy istniał w dniu 1 stycznia 1992 r. lub po tym "
      "dniu)\r\n(wybierz właściwe podpole)");
  PIT36_ppE2PrzychInneZrodla = MakeNode<TPIT36_ppE2PrzychInneZrodla>(
      this,
      "Emerytury - renty zagraniczne, do których nie stosuje się art. 55 ust. 6 ustawy\r\n(prawo "
      "do emer. - renty i obowiązek podatkowy istniały przed dniem 1 stycznia 1992 r.)\r\n(wybierz "
      "właściwe podpole)");
  PIT36PIT37_ppKrajPrzychInneZrodla =
      MakeNode<TPIT36PIT37_ppKrajPrzychInneZrodla>(this, std::string());
  PIT36_ppZagrPrzychInneZrodla = MakeNode<TPIT36_ppZagrPrzychInneZrodla>(
      this,
      "Przychody z zagranicy z innych źródeł, niewymienionych w wierszach powyższych i w podpolach "
      "powyższych\r\n(wybierz właściwe podpole)");
  PIT36_ppE3PrzychInneZrodla = MakeNode<TPIT36_ppE3PrzychInneZrodla>(this, std::string());
  PIT36_ppE4PrzychInneZrodla = MakeNode<TPIT36_ppE4PrzychInneZrodla>(this, std::string());
}

void TPIT36PIT37_KosztyInneZrodla::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKrajKosztyInneZrodla =
      MakeNode<TPIT36PIT37_ppKrajKosztyInneZrodla>(this, std::string());
  PIT36_ppZagrKosztyInneZrodla = MakeNode<TPIT36_ppZagrKosztyInneZrodla>(
      this,
      "Koszty uzyskania przychodów z zagranicy z innych źródeł, niewymienionych w wierszach "
      "powyższych\r\n(wybierz właściwe podpole)");
}

// The remaining income hangs one level deeper than its siblings in the section. Its rule therefore
// cannot reach the section with a single Parent() and goes through InneZrodlaOsoby.
void TPIT36PIT37_DochodInneZrodla::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_DochodPozostaleInneZrodla = MakeNode<TPIT36_DochodPozostaleInneZrodla>(
      this, "Dochód z wyjątkiem emerytur - rent z zagranicy");
}

void TPIT36PIT37_InneZrodla::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_PrzychInneZrodla = MakeNode<TPIT36PIT37_PrzychInneZrodla>(
      this, "Inne źródła, niewymienione w wierszach powyższych\r\nPrzychód");
  PIT36PIT37_KosztyInneZrodla = MakeNode<TPIT36PIT37_KosztyInneZrodla>(
      this, "Inne źródła, niewymienione w wierszach powyższych\r\nKoszty uzyskania przychodów");
  PIT36PIT37_DochodInneZrodla = MakeNode<TPIT36PIT37_DochodInneZrodla>(
      this, "Inne źródła, niewymienione w wierszach powyższych\r\nDochód");
  PIT36PIT37_StrataInneZrodla = MakeNode<TPIT36PIT37_StrataInneZrodla>(
      this, "Inne źródła, niewymienione w wierszach powyższych\r\nStrata");
  PIT36PIT37_ZalInneZrodla = MakeNode<TPIT36PIT37_ZalInneZrodla>(this, std::string());
}

// ---------------------------------------------------------------------------
// Pensions

void TPIT36PIT37_DochodEmer::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The value passes as a variant, not as an amount, so an unassigned revenue is not turned into a
  // number on the way. The cast is unchecked and needs this node to be a direct child of the
  // pension section.
  SetAsVariant(static_cast<TPIT36PIT37_Emer*>(Parent())->PIT36PIT37_PrzychEmer->AsVariant());
}

void TPIT36PIT37_Emer::DoCheckErrors() {
  TFormulKogoData::DoCheckErrors();
  if (!CheckAllErrors()) return;
  // The first message names the advance twice and the second once, which is why the same text is
  // passed as two arguments there and as one argument below.
  const char* zaliczki =
      ZeznanieJestPIT37(this) ? "zaliczki pobranej przez płatnika" : "należnej zaliczki";
  // The message goes to the field that is missing, not to the one filled in. Revenue of 12 000
  // with no advance marks the advance; an advance with no revenue marks the revenue. Both empty or
  // both filled gives no message.
  if (PIT36PIT37_ZalEmer->Empty() && !PIT36PIT37_PrzychEmer->Empty())
    PIT36PIT37_ZalEmer->AddErr(
        errLow, TUserMsg{"Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.", {}},
        {zaliczki, zaliczki});
  else if (PIT36PIT37_PrzychEmer->Empty() && !PIT36PIT37_ZalEmer->Empty())
    PIT36PIT37_PrzychEmer->AddErr(errLow,
                                  TUserMsg{"Podano kwotę %s, a nie podano kwoty przychodu. Jeśli "
                                           "przychodu nie było, wpisz 0,00.",
                                           {}},
                                  {zaliczki});
}

// ---------------------------------------------------------------------------
// Other sources

void TPIT36PIT37_PrzychInneZrodla::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // With domestic revenue of 1000, foreign revenue of 200 and a foreign pension of 500, a PIT-37
  // shows 1000 and a PIT-36 shows 1700.
  if (ZeznanieJestPIT37(this))
    SetAsVariant(PIT36PIT37_ppKrajPrzychInneZrodla->AsVariant());
  else
    SetAsVariant(EmptyAwareSum({PIT36_ppE1PrzychInneZrodla, PIT36_ppE2PrzychInneZrodla,
                                PIT36PIT37_ppKrajPrzychInneZrodla, PIT36_ppZagrPrzychInneZrodla,
                                PIT36_ppE3PrzychInneZrodla, PIT36_ppE4PrzychInneZrodla}));
}

// The foreign pensions have no cost position of their own, so two parts make up the whole sum
// here, against six in the revenue.
void TPIT36PIT37_KosztyInneZrodla::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (ZeznanieJestPIT37(this))
    SetAsVariant(PIT36PIT37_ppKrajKosztyInneZrodla->AsVariant());
  else
    SetAsVariant(EmptyAwareSum({PIT36PIT37_ppKrajKosztyInneZrodla, PIT36_ppZagrKosztyInneZrodla}));
}

namespace {

// Finds the section through the return and the person of the node, so it works from whatever depth
// the node sits at. Callers dereference the result at once and rely on the section being there.
TPIT36PIT37_InneZrodla* InneZrodlaOsoby(const TFormNode* pNode) {
  return KolumnaOsobyWezla(pNode, &TPITSkala::DochodyInneZrodla);
}

}  // namespace

void TPIT36_DochodPozostaleInneZrodla::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  TPIT36PIT37_InneZrodla* zrodla = InneZrodlaOsoby(this);
  TPIT36PIT37_PrzychInneZrodla* przychod = zrodla->PIT36PIT37_PrzychInneZrodla;
  TPIT36PIT37_KosztyInneZrodla* koszty = zrodla->PIT36PIT37_KosztyInneZrodla;
  // The four pension parts are left out on purpose: the costs below belong to the remaining
  // revenue alone and must not reduce a pension.
  const Variant p = EmptyAwareSum(
      {przychod->PIT36PIT37_ppKrajPrzychInneZrodla, przychod->PIT36_ppZagrPrzychInneZrodla});
  const Variant k = EmptyAwareSum(
      {koszty->PIT36PIT37_ppKrajKosztyInneZrodla, koszty->PIT36_ppZagrKosztyInneZrodla});
  // Revenue 1000 and costs 300 give 700. Revenue 300 and costs 1000 leave this position empty, and
  // the loss position shows the 700. Equal amounts are not caught here and give 0.
  if (ZeznanieJestPIT37(this) || (p.IsUnassigned() && k.IsUnassigned()) ||
      VarToAmount(p) < VarToAmount(k)) {
    SetEmpty(true);
    return;
  }
  SetValue(AmountSub(VarToAmount(p), VarToAmount(k)));
}

void TPIT36PIT37_DochodInneZrodla::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36PIT37_InneZrodla* zrodla = InneZrodlaOsoby(this);
  TPIT36PIT37_PrzychInneZrodla* przychod = zrodla->PIT36PIT37_PrzychInneZrodla;
  if (ZeznanieJestPIT37(this)) {
    TPoleFormularza* p = przychod->PIT36PIT37_ppKrajPrzychInneZrodla;
    TPoleFormularza* k = zrodla->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla;
    // The comparison comes before the subtraction so that a negative difference is never written.
    // Costs of 600 against revenue of 500 leave the income empty; costs of 500 give 0.
    if (KwotaPola(k) <= KwotaPola(p))
      SetAsVariant(EmptyAwareDifference(p, {k}));
    else
      SetEmpty(true);
    return;
  }
  // An empty remaining income adds nothing, so a loss there does not lower the pensions. With
  // pensions of 5000, other revenue of 200 and costs of 900, the income is 5000 and the loss is
  // 700. The remaining income is read as it stands, so it has to be calculated before this sum.
  SetAsVariant(
      EmptyAwareSum({przychod->PIT36_ppE1PrzychInneZrodla, przychod->PIT36_ppE2PrzychInneZrodla,
                     przychod->PIT36_ppE3PrzychInneZrodla, przychod->PIT36_ppE4PrzychInneZrodla,
                     PIT36_DochodPozostaleInneZrodla}));
}

void TPIT36PIT37_StrataInneZrodla::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  TPIT36PIT37_InneZrodla* zrodla = static_cast<TPIT36PIT37_InneZrodla*>(Parent());
  TPIT36PIT37_PrzychInneZrodla* przychod = zrodla->PIT36PIT37_PrzychInneZrodla;
  TPIT36PIT37_KosztyInneZrodla* koszty = zrodla->PIT36PIT37_KosztyInneZrodla;
  // The non-PIT-37 branch uses the same four parts as the remaining income, with the sides
  // swapped. If a part is added to one rule it must be added to the other, or income and loss stop
  // matching.
  const Variant strata = ZeznanieJestPIT37(this)
                             ? EmptyAwareDifference(koszty->PIT36PIT37_ppKrajKosztyInneZrodla,
                                                    {przychod->PIT36PIT37_ppKrajPrzychInneZrodla})
                             : VarSub(EmptyAwareSum({koszty->PIT36PIT37_ppKrajKosztyInneZrodla,
                                                     koszty->PIT36_ppZagrKosztyInneZrodla}),
                                      EmptyAwareSum({przychod->PIT36PIT37_ppKrajPrzychInneZrodla,
                                                     przychod->PIT36_ppZagrPrzychInneZrodla}));
  // Zero passes this test, so equal revenue and costs show 0 as income and 0 as loss.
  if (strata.IsUnassigned() || VarToAmount(strata) < 0)
    SetEmpty(true);
  else
    SetAsVariant(strata);
}

// ---------------------------------------------------------------------------
// Foreign sub-positions from the PIT/ZG annexes

// The foreign pensions are not form variables: they are printed rows.
TCechyPozycjiZPITZG TPIT36_ppE1PrzychInneZrodla::Cechy() const {
  // The annex field is named by its class name as text, so the compiler does not notice when that
  // class is renamed. The designated initializers have to keep the order in which the struct
  // declares its members.
  return {.KlasaKwoty = "TPITZG_pp1BPrzychEmer",
          .Przychod = true,
          .Suma = TFormaPITZG::fpNiePIT37,
          .TylkoFazaObliczen = true,
          .Komunikaty = TFormaPITZG::fpNiePIT37,
          .BezZmiennej = true};
}

TCechyPozycjiZPITZG TPIT36_ppE2PrzychInneZrodla::Cechy() const {
  return {.KlasaKwoty = "TPITZG_pp2BPrzychEmer",
          .Przychod = true,
          .Suma = TFormaPITZG::fpNiePIT37,
          .TylkoFazaObliczen = true,
          .Komunikaty = TFormaPITZG::fpNiePIT37,
          .BezZmiennej = true};
}

// Unlike the two pension rows above, BezZmiennej is not set here.
TCechyPozycjiZPITZG TPIT36_ppZagrPrzychInneZrodla::Cechy() const {
  return {.KlasaKwoty = "TPITZG_pp7BInneZrodla",
          .Przychod = true,
          .Suma = TFormaPITZG::fpNiePIT37,
          .TylkoFazaObliczen = true,
          .Komunikaty = TFormaPITZG::fpNiePIT37};
}

// Apart from the field name, Przychod is the one trait that differs from the foreign revenue. The
// shared conditions keep both sides of the income and loss differences summed in the same phase
// and on the same returns.
TCechyPozycjiZPITZG TPIT36_ppZagrKosztyInneZrodla::Cechy() const {
  return {.KlasaKwoty = "TPITZG_pp8BInneZrodla",
          .Przychod = false,
          .Suma = TFormaPITZG::fpNiePIT37,
          .TylkoFazaObliczen = true,
          .Komunikaty = TFormaPITZG::fpNiePIT37};
}

}  // namespace calc
