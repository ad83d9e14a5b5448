/*
 * Fills the foreign income positions of a PIT-36 for both methods of avoiding double taxation. For
 * progression, one shared calculation adds up column A fields over the person's PIT/ZG annexes,
 * and each position only names its fields. For the proportional method the amounts come from the
 * return's own foreign sub-positions: employment ones are copied, other sources are reduced to
 * revenue less costs, never below zero. Personal activity also writes the capped costs of each
 * art. 13 point into the block of foreign tax. Sections and positions that may be absent are
 * passed along as null pointers.
 */
#include "calc/forms/pit_skala/foreign/foreign_methods.h"

#include <string>

#include "calc/engine/money/rounding.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/foreign/foreign_income.h"
#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/foreign/foreign_options.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/business_rental.h"
#include "calc/forms/pit_skala/income/employment.h"
#include "calc/forms/pit_skala/income/pensions_other_sources.h"
#include "calc/forms/pit_skala/income/personal_activity.h"
#include "calc/forms/pit_skala/income/property_rights.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

// ---------------------------------------------------------------------------
// Progression method: totals of column A of the person's PIT/ZG

void TSumaKolumnyAPITZG::DoCalculate() {
  // The only place where column A is summed; the derived positions differ just in what CechySumy
  // returns. Outside the calculation phase the method stops after the base step and leaves the
  // value alone.
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  const TCechySumyKolumnyA cechy = CechySumy();
  // On a PIT-37 nothing is summed. The position is emptied only if its traits say so and otherwise
  // keeps what it had.
  if (ZeznanieJestPIT37(this)) {
    if (cechy.PustaNaPIT37) SetEmpty(true);
    return;
  }
  if (cechy.TylkoPIT36 && !PITSkalaJestPIT36(this)) return;
  // Starts as an unassigned Variant and not as 0, so a person whose annexes lack the field does
  // not get a computed zero.
  Variant suma;
  // Both classes of a position go into one total. If one annex has 1 000 in Klasa and 500 in
  // Klasa2 and another has 200 in Klasa, the result is 1 700. An empty Klasa2 is skipped, and so
  // is an annex for which the field is not found.
  for (TFormularz* pitzg : ZalacznikiListy(ListaPITZGOsoby(this)))
    for (std::string_view klasa : {cechy.Klasa, cechy.Klasa2})
      if (!klasa.empty())
        if (TPoleFormularza* pole = PoleZalacznika(pitzg, klasa))
          suma = VarAdd(suma, pole->AsVariant());
  SetAsVariant(suma);
}

// The arguments initialise TCechySumyKolumnyA by position, so they must follow the order of its
// members; a {} leaves the second class empty and trailing arguments may be left out.
#define VAXO_CECHY_SUMY(Name, ...) \
  TCechySumyKolumnyA Name::CechySumy() const { return {__VA_ARGS__}; }

// The class names are plain strings resolved at run time. A name that matches no annex field adds
// nothing to the sum instead of stopping the build, so a new or changed row needs checking against
// the annex classes.
VAXO_CECHY_SUMY(TPIT36_ZagranicaPrzychodSPMetProgres, "TPITZG_ppAPrzychSP")
VAXO_CECHY_SUMY(TPIT36_ZagranicaKosztySPKwMetProgres, "TPITZG_ppAKosztySPKw")
VAXO_CECHY_SUMY(TPIT36_ZagranicaKosztySPBiletyMetProgres, "TPITZG_ppAKosztySPBilety")
VAXO_CECHY_SUMY(TPIT36_ZagranicaKosztySPAutorskieMetProgres, "TPITZG_ppAKosztySPAutorskie")
VAXO_CECHY_SUMY(TPIT36_ZagranicaPrzychodSP50ProcMetProgres, "TPITZG_ppAPrzychSP50ProcKoszty")
VAXO_CECHY_SUMY(TPIT36_Zagranica50ProcKosztySPMetProgres, "TPITZG_ppAKosztySP50Proc")
VAXO_CECHY_SUMY(TPIT36_ZagranicaPrzychodDGMetProgres, "TPITZG_ppAPrzychDG")
VAXO_CECHY_SUMY(TPIT36_ZagranicaKosztyDGMetProgres, "TPITZG_ppAKosztyDG")
VAXO_CECHY_SUMY(TPIT36_ZagranicaPrzychodDzialOsobMetProgres, "TPITZG_ppAPrzychDzialOsob")
VAXO_CECHY_SUMY(TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres,
                "TPITZG_ppAKosztyDzialOsob_Art13Pkt5Kw")
VAXO_CECHY_SUMY(TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres,
                "TPITZG_ppAKosztyDzialOsob_Art13Pkt7Kw")
VAXO_CECHY_SUMY(TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres,
                "TPITZG_ppAKosztyDzialOsob_Art13Pkt9Kw")
VAXO_CECHY_SUMY(TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres,
                "TPITZG_ppAKosztyDzialOsob_Art13Pkt2i4i6i8Kw")
VAXO_CECHY_SUMY(TPIT36_ZagranicaPrzychodNajemMetProgres, "TPITZG_ppAPrzychNajem")
VAXO_CECHY_SUMY(TPIT36_ZagranicaKosztyNajemMetProgres, "TPITZG_ppAKosztyNajem")
VAXO_CECHY_SUMY(TPIT36_ZagranicaPrzychodPrawaAutorskieMetProgres, "TPITZG_ppAPrzychPrawa",
                "TPITZG_ppAPrzychPrawa50ProcKoszty")
VAXO_CECHY_SUMY(TPIT36_ZagranicaKosztyPrawaAutorskieMetProgres, "TPITZG_ppAKosztyPrawa", {}, true)
VAXO_CECHY_SUMY(TPIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres, "TPITZG_ppAKosztyPrawa50Proc")
VAXO_CECHY_SUMY(TPIT36_ZagranicaDochodEmerytRentMetProgres, "TPITZG_pp1APrzychEmer", {}, false,
                true)
VAXO_CECHY_SUMY(TPIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres, "TPITZG_pp6AInneZrodla")
VAXO_CECHY_SUMY(TPIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres, "TPITZG_pp7AInneZrodla")

#undef VAXO_CECHY_SUMY

// ---------------------------------------------------------------------------
// Proportional method: the person's foreign sub-positions

namespace {

// The member pointer selects the source on the return, and KolumnaOsoby then picks the filer's or
// the spouse's column according to the node that asks. TSekcja has to be written out by the
// caller, while TPara is deduced.
template <typename TSekcja, typename TPara>
TSekcja* SekcjaDochodowOsoby(const TFormNode* pNode, TPara* TPITSkala::*pPara) {
  TPara* para = ZeznanieWezla(pNode).*pPara;
  return para != nullptr ? para->KolumnaOsoby(OsobaWezla(pNode)) : nullptr;
}

// A child position of a parent that a year may not have.
template <typename TRodzic, typename TDziecko>
TPoleFormularza* PoleDziecka(TRodzic* pRodzic, TDziecko* TRodzic::*pDziecko) {
  // Makes the last step of a path safe when the parent is null. Earlier steps are guarded by the
  // callers, so a gap anywhere on the path ends as a null field and not as a crash.
  return pRodzic != nullptr ? pRodzic->*pDziecko : nullptr;
}

// Revenue less costs of a source on PIT-36. pPustaGdyBrak: with neither the
// position empties itself (else keeps its value); pJakoLiczby: the costs are
// taken away as numbers.
void DochodProporcjonalny(TKwota2Nieujemna* pDochod, TPoleFormularza* pPrzychod,
                          TPoleFormularza* pKoszty, bool pPustaGdyBrak, bool pJakoLiczby) {
  // Only when both sides lack a value is there nothing to compute; one filled side is enough to go
  // on, with the other counted as nothing.
  const bool brak = !PoleMaWartosc(pPrzychod) && !PoleMaWartosc(pKoszty);
  if (brak) {
    if (pPustaGdyBrak) pDochod->SetEmpty(true);
    return;
  }
  // A loss is not shown as a negative amount: revenue of 100 and costs of 150 give 0. With costs
  // equal to revenue the subtraction below yields the zero.
  if (KwotaPola(pKoszty) > KwotaPola(pPrzychod)) {
    pDochod->SetValue(0);
    return;
  }
  // Both ways give 700 for revenue of 1 000 and costs of 300. They differ in the operands:
  // AmountSub gets amounts, while VarSub gets the fields' Variants, with an unassigned one
  // standing in for an absent field.
  if (pJakoLiczby)
    pDochod->SetValue(AmountSub(KwotaPola(pPrzychod), KwotaPola(pKoszty)));
  else
    pDochod->SetAsVariant(VarSub(pPrzychod != nullptr ? pPrzychod->AsVariant() : Variant(),
                                 pKoszty != nullptr ? pKoszty->AsVariant() : Variant()));
}

// The static_cast is unchecked, so this may be called only for nodes whose person section is a
// TObliczeniePodatkuOsoby.
TPIT36_PodatekZaplaconyZaGranica* BlokProporcjonalnyWezla(const TFormNode* pNode) {
  return static_cast<TObliczeniePodatkuOsoby*>(SekcjaOsoby(pNode))->PIT36_PodatekZaplaconyZaGranica;
}

// An empty choice gives false, the same as the user's own amount.
bool ProporcjonalnyPrzezProgram(TPIT36_PodatekZaplaconyZaGranica* pBlok) {
  TPIT36_pp1aPodatekZaplaconyZaGranica* wybor = pBlok->PIT36_pp1aPodatekZaplaconyZaGranica;
  return !wybor->Empty() && wybor->DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram->Value();
}

}  // namespace

// Shared by the employment positions: the derived class names its source through Zrodlo and this
// method copies it. Zrodlo is called only with a section that exists, so the overrides do not test
// their argument.
void TKopiaZagranicySPMetProporcjon::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this) || ZeznanieJestPIT37(this)) return;
  auto* sekcja = SekcjaDochodowOsoby<TDochodyStosunekPracy>(this, &TPITSkala::DochodyStosunekPracy);
  TPoleFormularza* zrodlo = sekcja != nullptr ? Zrodlo(sekcja) : nullptr;
  // When the section or the source is absent an unassigned Variant is still written, so the
  // position does not go on holding an amount copied earlier.
  SetAsVariant(zrodlo != nullptr ? zrodlo->AsVariant() : Variant());
}

TPoleFormularza* TPIT36_ZagranicaPrzychodSPMetProporcjon::Zrodlo(TDochodyStosunekPracy* s) const {
  return PoleDziecka(s->PIT36PIT37_PrzychSP, &TPIT36PIT37_PrzychSP::PIT36_ppPrzychSPZagr);
}
TPoleFormularza* TPIT36_ZagranicaKosztySPKwMetProporcjon::Zrodlo(TDochodyStosunekPracy* s) const {
  // The path has two optional steps here, the costs and the position inside them. The first is
  // tested by hand and the second by PoleDziecka.
  TPIT36PIT37_KosztySP* koszty = s->PIT36PIT37_KosztySP;
  return PoleDziecka(koszty != nullptr ? koszty->PIT36PIT37_ppKosztySPKw : nullptr,
                     &TPIT36PIT37_ppKosztySPKw::PIT36_ppKosztySPKwZagr);
}
TPoleFormularza* TPIT36_ZagranicaKosztySPBiletyMetProporcjon::Zrodlo(
    TDochodyStosunekPracy* s) const {
  TPIT36PIT37_KosztySP* koszty = s->PIT36PIT37_KosztySP;
  return PoleDziecka(koszty != nullptr ? koszty->PIT36PIT37_ppKosztySPBilety : nullptr,
                     &TPIT36PIT37_ppKosztySPBilety::PIT36PIT37_ppKosztySPZagrBilety);
}
TPoleFormularza* TPIT36_ZagranicaKosztySPAutorskieMetProporcjon::Zrodlo(
    TDochodyStosunekPracy* s) const {
  TPIT36PIT37_KosztySP* koszty = s->PIT36PIT37_KosztySP;
  return PoleDziecka(koszty != nullptr ? koszty->PIT36PIT37_ppKosztySPAutorskie : nullptr,
                     &TPIT36PIT37_ppKosztySPAutorskie::PIT36_ppKosztySPAutorskieZagr);
}
TPoleFormularza* TPIT36_ZagranicaPrzychodSP50ProcMetProporcjon::Zrodlo(
    TDochodyStosunekPracy* s) const {
  return PoleDziecka(s->PIT36PIT37_PrzychSP50ProcKoszty,
                     &TPIT36PIT37_PrzychSP50ProcKoszty::PIT36_ppPrzychSP50ProcKosztyZagr);
}
TPoleFormularza* TPIT36_Zagranica50ProcKosztySPMetProporcjon::Zrodlo(
    TDochodyStosunekPracy* s) const {
  return PoleDziecka(s->PIT36PIT37_KosztySP50Proc,
                     &TPIT36PIT37_KosztySP50Proc::PIT36_ppKosztySP50ProcZagr);
}

// Clears itself both when the return is not a PIT-36 and, through the first flag, when neither
// revenue nor costs are filled, so no earlier income is left standing.
void TPIT36_ZagranicaDochodDGMetProporcjon::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  if (!PITSkalaJestPIT36(this)) {
    SetEmpty(true);
    return;
  }
  auto* dg = SekcjaDochodowOsoby<TPIT36_DG>(this, &TPITSkala::DochodyDG);
  DochodProporcjonalny(this,
                       PoleDziecka(dg != nullptr ? dg->PIT36_PrzychDG : nullptr,
                                   &TPIT36_PrzychDG::PIT36_pp3PrzychDG),
                       PoleDziecka(dg != nullptr ? dg->PIT36_KosztyDG : nullptr,
                                   &TPIT36_KosztyDG::PIT36_pp2KosztyDG),
                       true, false);
}

// Differs from business activity in keeping its value on another form and when both sides are
// blank, as the first flag is false.
void TPIT36_ZagranicaDochodNajemMetProporcjon::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this) || !PITSkalaJestPIT36(this)) return;
  auto* najem = SekcjaDochodowOsoby<TPIT36_Najem>(this, &TPITSkala::DochodyNajem);
  DochodProporcjonalny(this,
                       PoleDziecka(najem != nullptr ? najem->PIT36_PrzychNajem : nullptr,
                                   &TPIT36_PrzychNajem::PIT36_pp1PrzychNajem),
                       PoleDziecka(najem != nullptr ? najem->PIT36_KosztyNajem : nullptr,
                                   &TPIT36_KosztyNajem::PIT36_pp1KosztyNajem),
                       false, false);
}

// Keeps its value in the same cases as the rental position, but the second flag makes it subtract
// plain amounts.
void TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this) || !PITSkalaJestPIT36(this)) return;
  auto* inne = SekcjaDochodowOsoby<TPIT36PIT37_InneZrodla>(this, &TPITSkala::DochodyInneZrodla);
  DochodProporcjonalny(this,
                       PoleDziecka(inne != nullptr ? inne->PIT36PIT37_PrzychInneZrodla : nullptr,
                                   &TPIT36PIT37_PrzychInneZrodla::PIT36_ppZagrPrzychInneZrodla),
                       PoleDziecka(inne != nullptr ? inne->PIT36PIT37_KosztyInneZrodla : nullptr,
                                   &TPIT36PIT37_KosztyInneZrodla::PIT36_ppZagrKosztyInneZrodla),
                       false, true);
}

// Has two revenues and two costs, the ordinary ones and those with 50% costs, so it cannot use
// DochodProporcjonalny, which takes one of each.
void TPIT36_ZagranicaDochodPrawaAutorskieMetProporcjon::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  if (!PITSkalaJestPIT36(this)) {
    SetEmpty(true);
    return;
  }
  auto* prawa = SekcjaDochodowOsoby<TPIT36PIT37_Prawa>(this, &TPITSkala::DochodyPrawa);
  if (prawa == nullptr) return;
  TPoleFormularza* przychod =
      PoleDziecka(prawa->PIT36PIT37_PrzychPrawa, &TPIT36PIT37_PrzychPrawa::PIT36_ppZagrPrzychPrawa);
  TPoleFormularza* przychod50 =
      PoleDziecka(prawa->PIT36PIT37_PrzychPrawa50ProcKoszty,
                  &TPIT36PIT37_PrzychPrawa50ProcKoszty::PIT36_ppZagrPrzychPrawa50ProcKoszty);
  TPoleFormularza* koszty =
      PoleDziecka(prawa->PIT36PIT37_KosztyPrawa, &TPIT36PIT37_KosztyPrawa::PIT36_ppZagrKosztyPrawa);
  TPoleFormularza* koszty50 =
      PoleDziecka(prawa->PIT36PIT37_KosztyPrawa50Proc,
                  &TPIT36PIT37_KosztyPrawa50Proc::PIT36_ppZagrKosztyPrawa50Proc);
  // Each pair is added before the comparison, so costs of one kind may reduce revenue of the
  // other. Revenues of 100 and 900 with costs of 150 and 450 give 1 000 - 600 = 400, while
  // separate floors at zero would give 450.
  const Variant R = EmptyAwareSum({przychod, przychod50});
  const Variant C = EmptyAwareSum({koszty, koszty50});
  // A sum is unassigned when none of its fields has a value. Both being so empties the position,
  // which keeps "nothing entered" apart from an income of 0 where costs exceed revenue.
  if (R.IsUnassigned() && C.IsUnassigned())
    SetEmpty(true);
  else if (VarToAmount(R) >= VarToAmount(C))
    SetAsVariant(VarSub(R, C));
  else
    SetValue(0);
}

// Pensions have no costs in this calculation: the income is simply the sum of two revenue
// positions, both read through a parent that may be absent.
void TPIT36_ZagranicaDochodEmerytRentMetProporcjon::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this) || !PITSkalaJestPIT36(this)) return;
  auto* inne = SekcjaDochodowOsoby<TPIT36PIT37_InneZrodla>(this, &TPITSkala::DochodyInneZrodla);
  TPIT36PIT37_PrzychInneZrodla* przychod =
      inne != nullptr ? inne->PIT36PIT37_PrzychInneZrodla : nullptr;
  SetAsVariant(EmptyAwareSum(
      {PoleDziecka(przychod, &TPIT36PIT37_PrzychInneZrodla::PIT36_ppE1PrzychInneZrodla),
       PoleDziecka(przychod, &TPIT36PIT37_PrzychInneZrodla::PIT36_ppE2PrzychInneZrodla)}));
}

// The costs of personal activity by point of art. 13, those of the points 5,
// 7 and 9 capped at the limit of one or of several legal relationships.
void TPIT36_ZagranicaDochodDzialOsobMetProporcjon::DoCalculate() {
  // Besides its own value this method sets four other positions of the same block, the costs after
  // the limit. They are therefore fetched before the first return, so that each early exit can
  // clear them.
  TKwota2Nieujemna::DoCalculate();
  TPIT36_PodatekZaplaconyZaGranica* blok = BlokProporcjonalnyWezla(this);
  // The index carries the meaning: 0, 1 and 2 are points 5, 7 and 9, and 3 is the joint position
  // without a limit. wpisane, ilosci and punkty use the same order and must be changed with it.
  TKwota2Nieujemna* poLimicie[4] = {
      blok->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProporcjon,
      blok->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon,
      blok->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon,
      blok->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProporcjon};
  auto wyczysc = [&] {
    for (TKwota2Nieujemna* pole : poLimicie) pole->SetEmpty(true);
  };
  // On another form the four cost positions are emptied, but the income itself is not touched.
  if (!PITSkalaJestPIT36(this)) {
    wyczysc();
    return;
  }
  auto* dzial = SekcjaDochodowOsoby<TPIT36PIT37_DzialOsob>(this, &TPITSkala::DochodyDzialOsob);
  TPoleFormularza* przychod =
      PoleDziecka(dzial != nullptr ? dzial->PIT36PIT37_PrzychDzialOsob : nullptr,
                  &TPIT36PIT37_PrzychDzialOsob::PIT36_ppZagrPrzychDzialOsob);
  TPIT36PIT37_KosztyDzialOsob* koszty =
      dzial != nullptr ? dzial->PIT36PIT37_KosztyDzialOsob : nullptr;
  TPoleFormularza* wpisane[4] = {
      PoleDziecka(koszty != nullptr ? koszty->PIT36_ppKosztyDzialOsob_Art13Pkt5 : nullptr,
                  &TPIT36_ppKosztyDzialOsob_Art13Pkt5::PIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr),
      PoleDziecka(koszty != nullptr ? koszty->PIT36_ppKosztyDzialOsob_Art13Pkt7 : nullptr,
                  &TPIT36_ppKosztyDzialOsob_Art13Pkt7::PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr),
      PoleDziecka(koszty != nullptr ? koszty->PIT36_ppKosztyDzialOsob_Art13Pkt9 : nullptr,
                  &TPIT36_ppKosztyDzialOsob_Art13Pkt9::PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr),
      PoleDziecka(
          koszty != nullptr ? koszty->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8 : nullptr,
          &TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8::
              PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr)};
  // With no revenue and no costs at all the income is emptied along with its parts, so neither
  // shows a computed zero.
  if (!PoleMaWartosc(przychod) && !PoleMaWartosc(wpisane[0]) && !PoleMaWartosc(wpisane[1]) &&
      !PoleMaWartosc(wpisane[2]) && !PoleMaWartosc(wpisane[3])) {
    SetEmpty(true);
    wyczysc();
    return;
  }
  TPIT36_IloscStosunkowPrawnych* ilosci[3] = {
      blok->PIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon,
      blok->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon,
      blok->PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon};
  const int punkty[3] = {5, 7, 9};
  TGlobalSettings& gs = GlobalSettings();
  for (int i = 0; i < 3; ++i) {
    // A point without costs is emptied on its own, which also removes a capped amount left from an
    // earlier calculation.
    if (!PoleMaWartosc(wpisane[i])) {
      poLimicie[i]->SetEmpty(true);
      continue;
    }
    // Only an explicit "several" gives the limit of several relationships; a missing answer falls
    // back to the limit of one.
    const bool kilka = !ilosci[i]->Empty() && ilosci[i]->ZWieluSP->Value();
    const TLimitPodatkowy id = kilka ? lpLimitRocznyKUPDzialOsobistaKilkaPodmiotow
                                     : lpLimitRocznyKUPDzialOsobistaJedenPodmiot;
    const Currency limit = ExtendedToCurrency(gs.LimitPodatkowy(id, RokPodatkowy()));
    const Currency kwota = KwotaPola(wpisane[i]);
    // Costs equal to the limit pass unchanged and without a message. With a limit of 1 335, costs
    // of 1 335 stay and costs of 1 500 become 1 335 below.
    if (kwota <= limit) {
      poLimicie[i]->SetValue(kwota);
      continue;
    }
    poLimicie[i]->SetValue(limit);
    // The cut is made whatever the user chose, but it is explained only when the program computes
    // the income.
    if (!ProporcjonalnyPrzezProgram(blok)) continue;
    // The text has two places, %m for the amount entered and %s for the limit, and the arguments
    // of AddInfo must come in that order.
    const std::string tekst =
        std::string(kilka ? "Kwotę kosztów uzyskania przychodu z kilku stosunków prawnych art. 13 "
                            "pkt "
                          : "Kwotę kosztów uzyskania przychodu z tytułu jednego stosunku prawnego "
                            "art. 13 pkt ") +
        std::to_string(punkty[i]) +
        " ustawy (tj. kwotę %m) ograniczono do przysługującego limitu kosztów w wysokości %s zł.";
    // The information is attached to the block's tax position and not to this income, so that is
    // where the user finds it.
    blok->PIT36_pp1PodatekZaplaconyZaGranica->AddInfo(
        TUserMsg{tekst, {}},
        {TFormatArg::Amount(kwota), gs.LimitPodatkowyAsText(id, RokPodatkowy())});
  }
  // The costs of points 2, 4, 6 and 8 are carried over in full, as the loop above limits only the
  // first three positions.
  poLimicie[3]->SetAsVariant(wpisane[3] != nullptr ? wpisane[3]->AsVariant() : Variant());
  // K is built from the capped amounts, not the entered ones. Point 5 costs of 1 500 cut to 1 335
  // and 400 in the joint position make 1 735, so revenue of 5 000 leaves 3 265 and revenue of 1
  // 700 gives 0.
  Currency K = 0;
  for (TKwota2Nieujemna* czesc : poLimicie) K = AmountAdd(K, KwotaPola(czesc));
  if (KwotaPola(przychod) < K) {
    SetValue(0);
    return;
  }
  // The same capped costs are summed again as Variants, so that blank positions stay
  // distinguishable from zeros; K served only for the comparison.
  SetAsVariant(VarSub(przychod != nullptr ? przychod->AsVariant() : Variant(),
                      EmptyAwareSum({poLimicie[0], poLimicie[1], poLimicie[2], poLimicie[3]})));
}

}  // namespace calc
