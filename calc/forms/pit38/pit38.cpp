/*
 * Computes the positions of a PIT-38. Amounts from the person's PIT-8C forms and PIT/ZG annexes
 * run through the totals of income and costs into the income or loss, the base, the 19 % tax, the
 * credit for tax paid abroad and the tax due; the flat-rate taxes join them in the amount to pay.
 * Positions hold no links to one another: they read their inputs through the return, found by
 * PIT38Wezla, so the tree TPIT38::InitializeChilds makes has to stand before anything is
 * calculated. Values are set in DoCalculate, while checks of one field against another mostly wait
 * for DoCheckErrors. Empty and zero are kept apart along the way, since an empty position and 0,00
 * mean different things on the form.
 */
#include "calc/forms/pit38/pit38.h"

#include <string_view>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/money/rounding.h"
#include "calc/forms/common/capped_amount.h"
#include "calc/forms/common/flat_return_parts.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/common/shared_calcs.h"

namespace calc {
namespace {

// The pair check asks whether a field is empty, not whether it is zero, which is why the texts
// tell the user to type 0,00.
constexpr const char* kBrakPrzychodu =
    "Podano koszty uzyskania przychodu, a nie podano kwoty przychodu. Jeśli przychodu nie było, "
    "wpisz 0,00.";
constexpr const char* kBrakKosztow =
    "Podano przychód, a nie podano kwoty kosztów uzyskania przychodu. Jeśli kosztów uzyskania "
    "przychodu nie było, wpisz 0,00.";
// Put on the foreign income field, though it is the credit for tax paid abroad that finds the
// income missing.
constexpr const char* kBrakPrzychoduZagranicznego =
    "Nie wykazano kwoty przychodu uzyskanego za granicą, pomimo podania kwoty podatku.";

// One amount filled without its partner, under the full check.
void SprawdzPare(TPoleFormularza* pPole, TPoleFormularza* pPartner, const char* pTekst) {
  // The message lands on the empty field, not on the filled one: costs of 500,00 with no income
  // mark the income. A pair with both fields empty or both filled tells nothing.
  if (pPole->CheckAllErrors() && pPole->Empty() && !pPartner->Empty())
    pPole->AddErr(errLow, TUserMsg{pTekst, {}});
}

// A position of a PIT-8C by its class (the information return's model lies
// beside this one); nullptr when the form has none.
TPoleFormularza* PolePIT8C(TFormNode& pGalaz, std::string_view pKlasa) {
  // Depth first: a child is tested before its own subtree, and the first match ends the search.
  // The class name is compared only on nodes that are fields, so the cast below holds.
  for (TFormNode* dziecko : pGalaz.Childs()) {
    if (dziecko->Is<TPoleFormularza>() && JestWezlemKlasy(dziecko, pKlasa))
      return static_cast<TPoleFormularza*>(dziecko);
    // A subtree without the class gives nullptr and the loop goes on to the next sibling.
    if (TPoleFormularza* pole = PolePIT8C(*dziecko, pKlasa)) return pole;
  }
  return nullptr;
}

// A position the form lacks gives an unassigned Variant, not 0, so DodajDaneZPIT8C can tell "no
// amount anywhere" from a sum of zero.
Variant Wartosc(TFormularz& pForm, std::string_view pKlasa) {
  TPoleFormularza* pole = PolePIT8C(pForm, pKlasa);
  return pole != nullptr ? pole->AsVariant() : Variant();
}

// The securities of art. 19 the PIT-8C shows as taxable in whole or in
// part.
bool PapieryOpodatkowane(TFormularz& pForm) {
  // Either option set is enough. An option that is missing or is not a logical field counts as not
  // set, so a form with neither brings in no art. 19 amounts.
  for (std::string_view opcja : {"TPodlegaOpodatkCalosc", "TPodlegaOpodatkCzesc"}) {
    TPoleFormularza* pole = PolePIT8C(pForm, opcja);
    if (pole != nullptr && pole->Is<TPFLogiczne>() && static_cast<TPFLogiczne*>(pole)->Value())
      return true;
  }
  return false;
}

}  // namespace

// A null node gives nullptr back instead of being dereferenced.
TPIT38* PIT38Wezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPIT38>() : nullptr;
}

// ---------------------------------------------------------------------------
// Amounts the person's PIT-8C forms bring in

void TPIT38_KwotaZPIT8C::DoCalculate() {
  TPrzychody::DoCalculate();
  // The forms are read only while a calculation is running; at other times the adding machine
  // keeps the item it has.
  if (GlobalSettings().Calculation()) DodajDaneZPIT8C();
}

// Puts the sum over the person's PIT-8C forms into the adding machine as one item. Which amount of
// a form counts is left to KwotaPIT8C of the derived position. The old item is cleared before the
// early returns, so it goes away also when the person or the forms can no longer be found;
// clearing later would leave a stale amount, and not clearing would count the forms twice.
void TPIT38_KwotaZPIT8C::DodajDaneZPIT8C() {
  // A loaded return brings the item it saved; the forms give it anew.
  if (Sumator() != nullptr) Sumator()->ClearCalculated(this, 0);
  TZapytaniaOsoby* osoba = OsobaZestawu(this, GetKogoDane());
  if (osoba == nullptr) return;
  std::vector<TFormularz*> formularze;
  if (!osoba->FormularzePlatnika(TFormularzePlatnikaOsoby::PIT8C, &formularze)) return;
  // Starts unassigned rather than at 0: if no form gives an amount, no item is added and the forms
  // do not turn an empty position into 0,00. Forms that do show zero still add their item.
  Variant suma;
  for (TFormularz* form : formularze) suma = VarAdd(suma, KwotaPIT8C(*form));
  if (!suma.IsUnassigned()) SumatorAdd(suma, "Dane z PIT-8C", true);
}

Variant TPIT38_PrzychPIT8C::KwotaPIT8C(TFormularz& pForm) {
  return Wartosc(pForm, "TPIT8C_PrzychodRazemArt30bUst2");
}

// Tells of costs without income. TPIT38_KosztyPIT8C makes the reverse check with its own text, so
// whichever of the two is empty carries the message.
void TPIT38_PrzychPIT8C::DoCheckErrors() {
  TPIT38_KwotaZPIT8C::DoCheckErrors();
  if (TPIT38* pit = PIT38Wezla(this))
    SprawdzPare(this, pit->PrzychodyPIT8C->PIT38_KosztyPIT8C, kBrakPrzychodu);
}

// The PIT-8C shows these costs in two positions, the return in one: 300,00 and 20,00 there come in
// as 320,00.
Variant TPIT38_KosztyPIT8C::KwotaPIT8C(TFormularz& pForm) {
  return VarAdd(Wartosc(pForm, "TPIT8C_KosztUzyskPrzychRazemArt30bUst2"),
                Wartosc(pForm, "TPIT8C_InnyKosztUzyskPrzychRazemArt30bUst2"));
}

void TPIT38_KosztyPIT8C::DoCheckErrors() {
  TPIT38_KwotaZPIT8C::DoCheckErrors();
  if (TPIT38* pit = PIT38Wezla(this))
    SprawdzPare(this, pit->PrzychodyPIT8C->PIT38_PrzychPIT8C, kBrakKosztow);
}

Variant TPIT38_ppInnePrzychody_Przych::KwotaPIT8C(TFormularz& pForm) {
  // The costs of the same securities stand behind the same condition. The two must stay alike, or
  // a form would bring in income without its costs or costs without their income.
  if (!PapieryOpodatkowane(pForm)) return {};
  return Wartosc(pForm, "TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19");
}

void TPIT38_ppInnePrzychody_Przych::DoCheckErrors() {
  TPIT38_KwotaZPIT8C::DoCheckErrors();
  // The partner is the sub-position fed by the PIT-8C forms, not the sum above it, so foreign
  // costs from PIT/ZG do not call for an income here.
  if (TPIT38* pit = PIT38Wezla(this))
    SprawdzPare(this, pit->InnePrzychody->PIT38_InnePrzychody_Koszty->PIT38_ppInnePrzychody_Koszty,
                kBrakPrzychodu);
}

Variant TPIT38_ppInnePrzychody_Koszty::KwotaPIT8C(TFormularz& pForm) {
  // An untaxed form gives an unassigned amount, which leaves the sum as it was, instead of a zero
  // that would fill the position.
  if (!PapieryOpodatkowane(pForm)) return {};
  return Wartosc(pForm, "TPIT8C_KosztZbyciePapierWartoscArt19");
}

void TPIT38_ppInnePrzychody_Koszty::DoCheckErrors() {
  TPIT38_KwotaZPIT8C::DoCheckErrors();
  if (TPIT38* pit = PIT38Wezla(this))
    SprawdzPare(this, pit->InnePrzychody->PIT38_InnePrzychody_Przych->PIT38_ppInnePrzychody_Przych,
                kBrakKosztow);
}

void TPrzychodyPIT8C::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT38_PrzychPIT8C = MakeNode<TPIT38_PrzychPIT8C>(this, "Przychód");
  PIT38_KosztyPIT8C = MakeNode<TPIT38_KosztyPIT8C>(this, "Koszty uzyskania przychodów");
}

// ---------------------------------------------------------------------------
// Amounts the PIT/ZG annexes bring in

void TPIT38_KwotaZPITZG::DoCalculate() {
  TPodatekWGr::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  if (pit == nullptr) return;
  // One class serves three columns of the annexes through a pointer to member. The tax is the
  // fallback: a column that is neither income nor costs is summed as tax.
  TKolumnaPITZG kolumna = &TZapytaniaPITZGKapitalowe::PodatekPapiery;
  if (Kolumna() == TKolumna::Przychod) kolumna = &TZapytaniaPITZGKapitalowe::PrzychodPapiery;
  if (Kolumna() == TKolumna::Koszty) kolumna = &TZapytaniaPITZGKapitalowe::KosztyPapiery;
  SetAsVariant(SumaKolumnyPITZG(pit->InnePrzychody->VaxoZG, kolumna));
}

TOwned<TError> TPIT38_KwotaZPITZG::ValueNotEqualMessage() {
  TPIT38* pit = PIT38Wezla(this);
  if (pit == nullptr) return nullptr;
  // Given the same annexes and the same column as DoCalculate, so the message speaks of the sum
  // the value was compared with.
  return RozbieznoscKwotyPITZG(this, pit->InnePrzychody->VaxoZG, Kolumna());
}

// ---------------------------------------------------------------------------
// Sums

void TPIT38_InnePrzychody_Przych::InitializeChilds() {
  TPIT38_SumaDwoch::InitializeChilds();
  PIT38_ppInnePrzychody_Przych =
      MakeNode<TPIT38_ppInnePrzychody_Przych>(this, "Przychód - inne przychody");
  // The foreign income is kept in a sub-position of its own because the credit for tax paid abroad
  // needs it apart from the rest.
  PIT38_ppInnePrzychody_PrzychZZagranicy = MakeNode<TPIT38_ppInnePrzychody_PrzychZZagranicy>(
      this,
      "Przychód uzyskany z zagranicy, o którym mowa w art. 30b ust. 5a i 5b ustawy wykazany w "
      "informacji PIT/ZG");
}

void TPIT38_InnePrzychody_Koszty::InitializeChilds() {
  TPIT38_SumaDwoch::InitializeChilds();
  PIT38_ppInnePrzychody_Koszty =
      MakeNode<TPIT38_ppInnePrzychody_Koszty>(this, "Koszty uzyskania przychodów - inne przychody");
  // Read together with the foreign income by TPIT38_PodatekZaplZaGranicaArt30bUst5a5b, which
  // credits tax only against income less these costs.
  PIT38_ppInnePrzychody_KosztyZZagranicy = MakeNode<TPIT38_ppInnePrzychody_KosztyZZagranicy>(
      this,
      "Koszty uzyskania przychodów z zagranicy, o których mowa w art. 30b ust. 5a i 5b ustawy "
      "wykazany w informacji PIT/ZG");
}

void TInnePrzychody::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT38_InnePrzychody_Przych =
      MakeNode<TPIT38_InnePrzychody_Przych>(this, "Inne przychody - przychód");
  PIT38_InnePrzychody_Koszty =
      MakeNode<TPIT38_InnePrzychody_Koszty>(this, "Inne przychody - koszty uzyskania przychodów");
  // The PIT/ZG annexes hang here and not directly on the return; the foreign amounts, the count of
  // annexes and TPIT38::RecreateZalaczniki all reach them through InnePrzychody.
  VaxoZG = MakeNode<TVaxoZG>(this, "PIT/ZG");
}

// The totals only name their two terms, the PIT-8C section first and the other income second; the
// costs below follow the same order. The node has to lie under a TPIT38.
TPoleFormularza* TPIT38_RazemPrzych::Pierwsza() {
  return PIT38Wezla(this)->PrzychodyPIT8C->PIT38_PrzychPIT8C;
}
TPoleFormularza* TPIT38_RazemPrzych::Druga() {
  return PIT38Wezla(this)->InnePrzychody->PIT38_InnePrzychody_Przych;
}
TPoleFormularza* TPIT38_RazemKoszty::Pierwsza() {
  return PIT38Wezla(this)->PrzychodyPIT8C->PIT38_KosztyPIT8C;
}
TPoleFormularza* TPIT38_RazemKoszty::Druga() {
  return PIT38Wezla(this)->InnePrzychody->PIT38_InnePrzychody_Koszty;
}

// ---------------------------------------------------------------------------
// Income, loss and the tax of art. 30b

void TPIT38_RazemDochod::DoCalculate() {
  TDochod::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  WyliczDochodZKwot(pit->PIT38_RazemPrzych->AsVariant(), pit->PIT38_RazemKoszty->AsVariant(), this);
}

void TPIT38_RazemStrata::DoCalculate() {
  TStrata::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  // Costs go first here and income second, the reverse of the order in TPIT38_RazemDochod.
  WyliczStrateZKwot(pit->PIT38_RazemKoszty->AsVariant(), pit->PIT38_RazemPrzych->AsVariant(), this);
}

// Only tells of losses above the income and changes nothing; the base stops at zero by itself.
// Equal amounts pass: with an income of 1 000,00, losses of 1 000,00 are accepted and 1 000,01 is
// reported.
void TPIT38_StratyZLatUbieglych::DoCheckErrors() {
  TStrata::DoCheckErrors();
  InformacjaOOdliczaniuStraty(this);
  TPIT38* pit = PIT38Wezla(this);
  if (pit == nullptr || Empty()) return;
  if (Value() > FieldAmount(pit->PIT38_RazemDochod))
    AddErr(errHigh, TUserMsg{"Kwota straty z lat ubiegłych przekracza dochód z poz. %s.", {}},
           {pit->PIT38_RazemDochod->NumerPola()});
}

void TPIT38_PodstawaObliczeniaPodatku::DoCalculate() {
  TPodstawaObliczeniaPodatku::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  TPFKwotowe* dochod = pit->PIT38_RazemDochod;
  TPFKwotowe* straty = pit->PIT38_StratyZLatUbieglych;
  // The base is empty only when both fields are. Losses typed without any income give a base of 0,
  // not an empty one.
  if (dochod->Empty() && straty->Empty()) {
    SetEmpty(true);
    return;
  }
  const Currency d = FieldAmount(dochod);
  // A negative loss typed is reported by its field and lowers nothing.
  const Currency s = FieldAmount(straty) > 0 ? FieldAmount(straty) : 0;
  // Compared before subtracting, so the base never goes below zero: 5 000 less losses of 1 200
  // gives 3 800, while 1 000 less 1 500 gives 0.
  SetValue(d < s ? 0 : AmountSub(d, s));
}

void TPIT38_StawkaPodatku::DoCalculate() {
  TPFProcent::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  if (pit == nullptr) return;
  // With a base of 0 the rate is still filled in below, but it is not demanded, since there is no
  // tax to work out.
  SetRequired(FieldAmount(pit->PIT38_PodstawaObliczeniaPodatku) > 0);
  // The act knows one rate; a user's other rate stays shown and reported.
  if (pit->PIT38_PodstawaObliczeniaPodatku->Empty())
    SetEmpty(true);
  else
    SetValue(kStawka);
}

TOwned<TError> TPIT38_StawkaPodatku::DataRequiredError() {
  return NewObject<TError>(errLow, TUserMsg{"Nie podano stawki podatku.", {}}, TFormatArgs());
}

// The promise in the message holds because TPIT38_PodatekOdDochArt30b multiplies by kStawka and
// does not read this field. If the tax ever took the typed rate, the text would have to change
// too.
TOwned<TError> TPIT38_StawkaPodatku::ValueNotEqualMessage() {
  return NewObject<TError>(errHigh,
                           TUserMsg{"Stawka podatku od dochodów, o których mowa w art. 30b ust. 1 "
                                    "ustawy, wynosi 19%. Podatek obliczono według tej stawki.",
                                    {}},
                           TFormatArgs());
}

void TPIT38_PodatekOdDochArt30b::DoCalculate() {
  TPodatekWGr::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  TPFKwotowe* podstawa = pit->PIT38_PodstawaObliczeniaPodatku;
  // An empty base leaves the tax empty, while a base of 0 gives a tax of 0,00. With a base of 3
  // 801 the tax below is 3 801 × 19 / 100 = 722,19.
  if (podstawa->Empty()) {
    SetEmpty(true);
    return;
  }
  // Art. 30b ust. 1: 19 % whatever rate was typed at 29. The base is in
  // whole złoty, so the tax is exact to the grosz.
  SetValue(AmountMul(podstawa->Value(), TPIT38_StawkaPodatku::kStawka) / 100);
}

void TPIT38_PodatekZaplZaGranicaArt30bUst5a5b::InitializeChilds() {
  TPodatekWGr::InitializeChilds();
  // Holds the whole tax paid abroad; the position above it holds only the part that may be
  // credited.
  PIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b =
      MakeNode<TPIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b>(
          this, "Podatek zapłacony za granicą przeliczony na złote (art. 30b ust. 5a i 5b ustawy)");
}

// The credit is the lower of the tax paid abroad and the share of the tax at 19 % that falls on
// the foreign income. Say foreign income is 2 000 with costs of 500, total income 6 000 and the
// tax 1 140: the limit is 1 500 / 6 000 of 1 140, that is 285. Then 300 paid abroad is credited as
// 285, and 200 as 200.
void TPIT38_PodatekZaplZaGranicaArt30bUst5a5b::DoCalculate() {
  TPodatekWGr::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  TPFKwotowe* zaplacony = PIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b;
  // Tested first, so a return without foreign tax stays empty here and is not asked for foreign
  // income.
  if (zaplacony->Empty()) {
    SetEmpty(true);
    return;
  }
  TPIT38_InnePrzychody_Przych* przych = pit->InnePrzychody->PIT38_InnePrzychody_Przych;
  TPFKwotowe* przychod = przych->PIT38_ppInnePrzychody_PrzychZZagranicy;
  TPFKwotowe* koszty =
      pit->InnePrzychody->PIT38_InnePrzychody_Koszty->PIT38_ppInnePrzychody_KosztyZZagranicy;
  // Tax was paid abroad, but no foreign income or costs are shown: the income field gets the error
  // and nothing is credited.
  if (przychod->Empty() && koszty->Empty()) {
    przychod->AddErr(errHigh, TUserMsg{kBrakPrzychoduZagranicznego, {}});
    SetValue(0);
    return;
  }
  const Currency p = FieldAmount(przychod);
  const Currency k = FieldAmount(koszty);
  // A foreign loss leaves no income to credit the tax against. An empty income with costs filled
  // in also ends here, and only then is the missing income reported; an income typed below its
  // costs is a plain loss. Equal amounts pass on with a foreign income of 0.
  if (k > p) {
    if (przychod->Empty()) przychod->AddErr(errHigh, TUserMsg{kBrakPrzychoduZagranicznego, {}});
    SetValue(0);
    return;
  }
  // The share is measured against the total income of the return, so without any there is nothing
  // to credit and the limit is not worked out. This happens when domestic losses use up the
  // foreign income.
  const Currency dochod = FieldAmount(pit->PIT38_RazemDochod);
  if (dochod <= 0) {
    SetValue(0);
    return;
  }
  // The part of the tax that falls on the foreign income, never more than
  // the tax (art. 30b ust. 5a).
  const Currency l = LimitPodatkuZagranicznego(AmountSub(p, k),
                                               FieldAmount(pit->PIT38_PodatekOdDochArt30b), dochod);
  SetValue(zaplacony->Value() <= l ? zaplacony->Value() : l);
}

void TPIT38_PodatekNalezny::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  // Takes the credit already cut to its limit, not the tax paid abroad as entered in its
  // sub-position.
  UstawPodatekNalezny(this, pit->PIT38_PodatekOdDochArt30b,
                      pit->PIT38_PodatekZaplZaGranicaArt30bUst5a5b);
}

// ---------------------------------------------------------------------------
// Flat-rate taxes of art. 29, 30 and 30a

void TPIT38_ZryczPodDochArt29_30_30a::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The two parts made here are the ones TPIT38::InitializeChilds later hands to
  // OpiszZryczaltowany for their captions.
  UtworzCzesciZryczaltowanego(this, PIT38_pp1ZryczPodDochArt29_30_30a,
                              PIT38_pp2ZryczPodDochArt29_30_30a);
}

void TPIT38_ZryczPodDochArt29_30_30a::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Passed on as a Variant, which unlike a plain amount can also say that there is no value.
  SetAsVariant(
      EmptyAwareSum({PIT38_pp1ZryczPodDochArt29_30_30a, PIT38_pp2ZryczPodDochArt29_30_30a}));
}

void TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The foreign flat-rate tax is split in two parts, and so is the tax paid abroad on it. The
  // positions below match them part by part, so the split has to stay the same in both.
  UtworzCzesciZryczaltowanegoZagranicznego(this, PIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                           PIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5);
}

void TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SetAsVariant(EmptyAwareSum(
      {PIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5, PIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5}));
}

void TPIT38_PodatekZaplZaGranicaArt30aUst9::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  UtworzCzesciZaplaconegoZaGranica(this, PIT38_pp1PodatekZaplZaGranicaArt30aUst9,
                                   PIT38_pp2PodatekZaplZaGranicaArt30aUst9);
}

void TPIT38_PodatekZaplZaGranicaArt30aUst9::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5* zryczaltowany =
      pit->PIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5;
  // Arguments go by part, the flat-rate tax before the tax paid abroad on it.
  // RoznicePodatkuZagranicznego is given its fields in the same order; swapping two of them would
  // still compile but would set a tax against the wrong payment.
  UstawOdliczalnyPodatekZagraniczny(this,
                                    zryczaltowany->PIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                    PIT38_pp1PodatekZaplZaGranicaArt30aUst9,
                                    zryczaltowany->PIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                    PIT38_pp2PodatekZaplZaGranicaArt30aUst9);
}

// Works out three values at once: the difference for each part and their sum, so differences of
// 30,00 and 12,50 give 42,50 here. The fields for the two parts lie under the return, not under
// this position, and this method is where they get their values; a change to the sum has to keep
// them in step.
void TPIT38_RoznicaPomZryczPodAPodZaplZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5* zryczaltowany =
      pit->PIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5;
  TPIT38_PodatekZaplZaGranicaArt30aUst9* zaplacony = pit->PIT38_PodatekZaplZaGranicaArt30aUst9;
  // Takes the tax paid abroad from its two sub-positions, not the deductible amount of the
  // position above them.
  const TRoznicePodatkuZagranicznego roznice =
      RoznicePodatkuZagranicznego(zryczaltowany->PIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                  zaplacony->PIT38_pp1PodatekZaplZaGranicaArt30aUst9,
                                  zryczaltowany->PIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                  zaplacony->PIT38_pp2PodatekZaplZaGranicaArt30aUst9);
  pit->PIT38_pp1RoznicaPomZryczPodAPodZaplZaGranica->SetValue(roznice.czesc1);
  pit->PIT38_pp2RoznicaPomZryczPodAPodZaplZaGranica->SetValue(roznice.czesc2);
  SetValue(AmountAdd(roznice.czesc1, roznice.czesc2));
}

void TPIT38_RoznicaPomZryczPodAPodZaplZaGranica::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // The same test of the amount decides on the note in TPIT38_InneInformacje, so the message and
  // the note go together. The message also needs the full check; the note does not.
  if (CheckAllErrors() && KwotaZGroszami(FieldAmount(this)))
    AddInfo(
        TUserMsg{"Kwota została obliczona z uwzględnieniem przypisu 5) - szczegóły w "
                 "tekście pomocy dołączonym do pola.",
                 {}});
}

void TPIT38_KwotaDoZaplaty::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  // The foreign flat-rate tax and the tax paid abroad on it are not terms of their own: they are
  // already in the difference, and adding them would count them twice.
  SetAsVariant(EmptyAwareSum({pit->PIT38_PodatekNalezny, pit->PIT38_ZryczPodDochArt29_30_30a,
                              pit->PIT38_RoznicaPomZryczPodAPodZaplZaGranica}));
}

// ---------------------------------------------------------------------------
// Other sections

void TPIT38_ZryczPodDochodArt44ust1b::InitializeChilds() {
  TFormNode::InitializeChilds();
  static constexpr const char* kRzymskie[12] = {"I",   "II",   "III", "IV", "V",  "VI",
                                                "VII", "VIII", "IX",  "X",  "XI", "XII"};
  // The array runs from 0 while months run from 1, so Miesiace[2] is the month captioned III.
  for (int m = 0; m < 12; ++m)
    Miesiace[m] = MakeNode<TPIT38_Ryczalt>(
        this,
        std::string("Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy - "
                    "Kwota podatku ") +
            kRzymskie[m]);
}

// Takes the month as 1 to 12: 3 gives Miesiace[2], while 0 or 13 gives nullptr, which the caller
// has to expect.
TPIT38_Ryczalt* TPIT38_ZryczPodDochodArt44ust1b::GetKwotyWMiesiacach(int m) const {
  return m >= 1 && m <= 12 ? Miesiace[m - 1] : nullptr;
}

namespace {

// One source for the text of the note, so that UsunAdnotacje asks to remove exactly what
// DoCalculate put in. The position is named by its path in a string, which the compiler does not
// check: renaming the node means changing it here too.
std::string NotaPrzypisu5() {
  return NotaPozycji("Kwotę w poz. %s obliczono z zastosowaniem przypisu 5).",
                     "PIT38.PIT38_RoznicaPomZryczPodAPodZaplZaGranica.Kwota");
}

}  // namespace

void TPIT38_InneInformacje::DoCalculate() {
  TPFTekst240::DoCalculate();
  TPIT38* pit = PIT38Wezla(this);
  if (pit == nullptr) return;
  // The same call sets the note or takes it away, depending on the last argument, so a note from
  // an earlier calculation does not outlive the amount that called for it.
  UstawAdnotacje(this, NotaPrzypisu5(),
                 KwotaZGroszami(FieldAmount(pit->PIT38_RoznicaPomZryczPodAPodZaplZaGranica)));
}

// Takes the note out whatever the difference is; the next DoCalculate puts it back if the amount
// still calls for it.
void TPIT38_InneInformacje::UsunAdnotacje() { UstawAdnotacje(this, NotaPrzypisu5(), false); }

void TPIT38_IloscPITZG::DoCalculate() {
  TABSLiczba::DoCalculate();
  // Counts the same annexes the foreign amounts are summed from.
  if (TPIT38* pit = PIT38Wezla(this)) UstawIloscPITZG(this, pit->InnePrzychody->VaxoZG);
}

TOwned<TError> TPIT38_IloscPITZG::ValueNotEqualMessage() {
  TPIT38* pit = PIT38Wezla(this);
  if (pit == nullptr) return nullptr;
  return RozbieznoscIlosciPITZG(this, pit->InnePrzychody->VaxoZG, "PIT-38");
}

// ---------------------------------------------------------------------------
// The return

void TPIT38::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-38");
  SetVersion("12");
  DaneIdentyfikacyjneIAdres =
      MakeNode<TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(this, "Dane identyfikacyjne");
  DaneIdentyfikacyjneIAdres->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjneIAdres->NrIdent->SetPESELEnabled(true);
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  PIT38_Rok = MakeNode<TPIT38_Rok>(this, "Rok");
  PIT38_Rok->SetRequired(true);
  UrzadSkarbowy = MakeNode<TUrzadSkarbowy>(
      this,
      "Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, a "
      "gdy zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - według "
      "ostatniego miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w sprawach "
      "opodatkowania osób zagranicznych)");
  CelZlozenia = MakeNode<TCelZlozeniaFormularza>(this, "Cel złożenia formularza");
  PrzychodyPIT8C = MakeNode<TPrzychodyPIT8C>(
      this,
      "Przychody wykazane w części \"Informacja o wysokości dochodów, o których mowa w art. 30b "
      "ust. 2 ustawy\" informacji PIT-8C");
  InnePrzychody = MakeNode<TInnePrzychody>(this, "Inne przychody");
  PIT38_RazemPrzych = MakeNode<TPIT38_RazemPrzych>(this, "Razem przychód");
  PIT38_RazemKoszty = MakeNode<TPIT38_RazemKoszty>(this, "Razem koszty uzyskania przychodów");
  PIT38_RazemDochod = MakeNode<TPIT38_RazemDochod>(this, "Razem dochód");
  PIT38_RazemStrata = MakeNode<TPIT38_RazemStrata>(this, "Razem strata");
  PIT38_StratyZLatUbieglych = MakeNode<TPIT38_StratyZLatUbieglych>(this, "Straty z lat ubiegłych");
  PIT38_PodstawaObliczeniaPodatku =
      MakeNode<TPIT38_PodstawaObliczeniaPodatku>(this, "Podstawa obliczenia podatku");
  PIT38_StawkaPodatku = MakeNode<TPIT38_StawkaPodatku>(this, "Stawka podatku");
  PIT38_PodatekOdDochArt30b = MakeNode<TPIT38_PodatekOdDochArt30b>(
      this, "Podatek od dochodów, o których mowa w art. 30b ustawy");
  PIT38_PodatekZaplZaGranicaArt30bUst5a5b = MakeNode<TPIT38_PodatekZaplZaGranicaArt30bUst5a5b>(
      this, "Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5a i 5b ustawy");
  PIT38_PodatekNalezny = MakeNode<TPIT38_PodatekNalezny>(this, "Podatek należny");
  // Made without a caption: its text names the two positions made right after it, so it can be
  // written only at the end of this method.
  PIT38_ZryczPodDochArt29_30_30a = MakeNode<TPIT38_ZryczPodDochArt29_30_30a>(this, std::string());
  PIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5 = MakeNode<TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5>(
      this,
      "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. "
      "1 pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej");
  PIT38_PodatekZaplZaGranicaArt30aUst9 = MakeNode<TPIT38_PodatekZaplZaGranicaArt30aUst9>(
      this,
      "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy - możliwy do "
      "odliczenia przeliczony na złote");
  PIT38_RoznicaPomZryczPodAPodZaplZaGranica = MakeNode<TPIT38_RoznicaPomZryczPodAPodZaplZaGranica>(
      this, "Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą");
  PIT38_KwotaDoZaplaty = MakeNode<TPIT38_KwotaDoZaplaty>(this, "KWOTA DO ZAPŁATY");
  PIT38_ZryczPodDochodArt44ust1b = MakeNode<TPIT38_ZryczPodDochodArt44ust1b>(
      this, "Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy");
  PIT38_DochodyArt45Ust3c = MakeNode<TPIT38_DochodyArt45Ust3c>(this, "Kwota dochodów (przychodów)");
  PIT38_OPP = MakeNode<TOPP>(this,
                             "Wniosek o przekazanie 1% podatku należnego na rzecz organizacji "
                             "pożytku publicznego (OPP)");
  PIT38_InneInformacje = MakeNode<TPIT38_InneInformacje>(
      this, "... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)");
  PIT38_IloscPITZG =
      MakeNode<TPIT38_IloscPITZG>(this, "PIT/ZG ... należy podać liczbę załączników");
  PIT38_PodpisPodatnika = MakeNode<TPIT38_PodpisPodatnika>(this, "Podpis podatnika");
  PIT38_ImieINazwiskoPelnomocnika =
      MakeNode<TPIT38_ImieINazwiskoPelnomocnika>(this, "Imię i nazwisko oraz podpis pełnomocnika");
  ORDZUy = MakeNode<TORDZUy>(this, std::string());
  USPWy = MakeNode<TUSPWy>(this, "USPWy");
  // These two are filled by TPIT38_RoznicaPomZryczPodAPodZaplZaGranica::DoCalculate, which reaches
  // them through the return and needs both to exist.
  PIT38_pp1RoznicaPomZryczPodAPodZaplZaGranica =
      MakeNode<TPIT38_pp1RoznicaPomZryczPodAPodZaplZaGranica>(this, std::string());
  PIT38_pp2RoznicaPomZryczPodAPodZaplZaGranica =
      MakeNode<TPIT38_pp2RoznicaPomZryczPodAPodZaplZaGranica>(this, std::string());

  // The captions of 33 name 34 and 35, whose numbers the form prints.
  OpiszZryczaltowany(PIT38_ZryczPodDochArt29_30_30a,
                     PIT38_ZryczPodDochArt29_30_30a->PIT38_pp1ZryczPodDochArt29_30_30a,
                     PIT38_ZryczPodDochArt29_30_30a->PIT38_pp2ZryczPodDochArt29_30_30a,
                     " " + PIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5->NumerPola() + " i " +
                         PIT38_PodatekZaplZaGranicaArt30aUst9->NumerPola());
}

TPFKwotowe* TPIT38::RazemDochod() const { return PIT38_RazemDochod; }

bool TPIT38::IsKorekta() { return CelZlozenia->KorektaZeznania->Value(); }

void TPIT38::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  // The list names the containers of annexes to restore, wherever they lie in the tree; a new kind
  // of annex has to be added to it.
  OdtworzZalaczniki(*this, Node(), {InnePrzychody->VaxoZG, ORDZUy, USPWy});
}

}  // namespace calc
