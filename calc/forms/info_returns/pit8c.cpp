/*
 * Totals and cross-checks the separate parts of a PIT-8C. Revenue rows and five capital-gains
 * sections feed form-level sums, and the summed revenue and costs then yield either an income or a
 * loss. The scholarship section computes its own remainder, and the part on securities derives its
 * taxable revenue from the user's answer on how far it is taxed. Sums travel as Variants, because
 * a missing amount must stay distinct from a typed 0, on which many of the checks depend.
 */
#include "calc/forms/info_returns/pit8c.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/engine/year/tax_year.h"

namespace calc {
namespace pit8c {
namespace {

// Finds the form by its type instead of casting the direct parent. Callers use the result at once
// without a null test, so the node passed in must belong to a TPIT8C.
TPIT8C* FormularzPIT8C(const TFormNode* pNode) { return pNode->GetContextClass<TPIT8C>(); }

}  // namespace

// ---------------------------------------------------------------------------
// Revenue under art. 20 ust. 1

void TPIT8C_InforPrzychodArt20Ust1::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT8C_RodzajPrzychod = MakeNode<TPIT8C_RodzajPrzychod>(this, "Rodzaj przychodu (wymienić):");
  PIT8C_KwPrzychodArt20Ust1 = MakeNode<TPIT8C_KwPrzychodArt20Ust1>(this, "Przychód");
}

void TPIT8C_InforPrzychodArt20Ust1::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  // The row makes this check because it holds both fields, but the error goes to the amount, where
  // the user has to type. An amount without a kind is not reported here.
  if (!PIT8C_RodzajPrzychod->Empty() && PIT8C_KwPrzychodArt20Ust1->Empty())
    PIT8C_KwPrzychodArt20Ust1->AddErr(
        errLow,
        TUserMsg{"Nie podano kwoty przychodu pomimo podania rodzaju przychodu w poz. %s.", {}},
        {PIT8C_RodzajPrzychod->NumerPola()});
}

void TPIT8C_RazemPrzychodArt20Ust1::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Starts unassigned instead of at 0, and the rows are added as Variants, so rows left blank are
  // not turned into typed zeros on the way to the total.
  Variant suma;
  for (TPIT8C_InforPrzychodArt20Ust1* wiersz : FormularzPIT8C(this)->PIT8C_InforPrzychodArt20Ust1)
    suma = VarAdd(suma, wiersz->PIT8C_KwPrzychodArt20Ust1->AsVariant());
  SetAsVariant(suma);
}

// ---------------------------------------------------------------------------
// Scholarship

void TPIT8C_Stypendium::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT8C_WyplaconaKwStypendium = MakeNode<TPIT8C_WyplaconaKwStypendium>(this, "Kwota wypłacona");
  PIT8C_KwWolnaStypendium = MakeNode<TPIT8C_KwWolnaStypendium>(
      this, "Kwota wolna od podatku dochodowego na podstawie art. 21 ust. 1 pkt 40b ustawy");
  // This field gets its value from DoCalculate() of the section, which has both the paid and the
  // exempt amount at hand.
  PIT8C_KwStypendiumPoOdliczKwWolnej = MakeNode<TPIT8C_KwStypendiumPoOdliczKwWolnej>(
      this, "Kwota po odliczeniu kwoty wolnej od podatku");
  PIT8C_StypendiumZalPobranaPrzezPlatnika =
      MakeNode<TPIT8C_StypendiumZalPobranaPrzezPlatnika>(this, "Zaliczka pobrana przez płatnika");
}

void TPIT8C_Stypendium::DoCalculate() {
  TFormNode::DoCalculate();
  const Variant wyplacona = PIT8C_WyplaconaKwStypendium->AsVariant();
  const Variant wolna = PIT8C_KwWolnaStypendium->AsVariant();
  // Nothing entered leaves the result empty. A single entry is enough to compute it, so a paid
  // amount without an exempt one still gives a figure while the check phase asks for the rest.
  if (wyplacona.IsUnassigned() && wolna.IsUnassigned()) {
    PIT8C_KwStypendiumPoOdliczKwWolnej->SetEmpty(true);
    return;
  }
  // Paid 5000 with 3800 exempt leaves 1200. Paid 3000 with 3800 exempt gives 0 and not -800;
  // DoCheckErrors() reports the excess.
  const Currency kwota = VarToAmount(wyplacona);
  const Currency wolne = VarToAmount(wolna);
  PIT8C_KwStypendiumPoOdliczKwWolnej->SetValue(wolne <= kwota ? AmountSub(kwota, wolne) : 0);
}

void TPIT8C_Stypendium::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  // Any one of the three amounts makes the other two required, and the gaps are reported
  // separately. With just the advance typed, both the paid and the exempt amount are asked for;
  // with all three empty the section is silent.
  const bool wyplacona = !PIT8C_WyplaconaKwStypendium->Empty();
  const bool wolna = !PIT8C_KwWolnaStypendium->Empty();
  const bool zaliczka = !PIT8C_StypendiumZalPobranaPrzezPlatnika->Empty();

  if (!wyplacona && (wolna || zaliczka))
    PIT8C_WyplaconaKwStypendium->AddErr(errLow,
                                        TUserMsg{"Nie podano wypłaconej kwoty stypendium.", {}});
  // A typed 0 counts as given, so the user can state that there was no exempt amount. The two
  // upper bounds below apply only once the field is filled.
  if (!wolna) {
    if (wyplacona || zaliczka)
      PIT8C_KwWolnaStypendium->AddErr(
          errLow, TUserMsg{"Nie podano kwoty wolnej od podatku dochodowego na podstawie art. 21 "
                           "ust. 1 pkt 40b ustawy. Jeśli takiej kwoty nie było, wpisz 0,00.",
                           {}});
  } else {
    // Compared only when the paid amount is there; if it is missing, that has been reported above
    // and a second error against an empty field would mislead.
    if (wyplacona && PIT8C_WyplaconaKwStypendium->Value() < PIT8C_KwWolnaStypendium->Value())
      PIT8C_KwWolnaStypendium->AddErr(
          errHigh,
          TUserMsg{"Kwot wolna na podstawie art. 21 ust. 1 pkt 40b ustawy nie może przekroczyć "
                   "wypłaconej kwoty stypendium z poz. %s.",
                   {}},
          {PIT8C_WyplaconaKwStypendium->NumerPola()});
    // The limit is looked up for the tax year, so the same entry may pass in one year and fail in
    // another. An amount equal to the limit passes. This test is independent of the one above:
    // paid 3500 and exempt 4000 under a limit of 3800 raise both errors.
    const Currency limit =
        KwotaLimituPodatkowego(lpLimitRocznyStypendDlaUczniowIStudent, RokPodatkowy());
    if (PIT8C_KwWolnaStypendium->Value() > limit)
      PIT8C_KwWolnaStypendium->AddErr(
          errHigh,
          TUserMsg{"Kwota wolna na podstawie art. 21 ust. 1 pkt 40b ustawy przekracza roczny "
                   "limit zwolnienia w wysokości %s zł.",
                   {}},
          {CurrencyToText(limit)});
  }
  if (!zaliczka && (wyplacona || wolna))
    PIT8C_StypendiumZalPobranaPrzezPlatnika->AddErr(errLow,
                                                    TUserMsg{wspolne_pola::kNiePodanoZaliczki, {}});
}

// ---------------------------------------------------------------------------
// Capital gains

void TPIT8C_SekcjaZyskowKapitalowych::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  // Costs of either kind need a revenue beside them, while a revenue without costs is accepted. A
  // typed revenue of 0 is enough to satisfy the check.
  if (Przychod->Empty() && (!Koszt->Empty() || !InnyKoszt->Empty()))
    Przychod->AddErr(errLow, TUserMsg{wspolne_pola::kNiePodanoPrzychodu, {}});
}

// Sums one kind of amount over the capital-gains sections. pSuma has two roles: it receives the
// total, and it is the node from which the form is found, so it must already belong to the form.
void SumujSekcjePIT8C(TKwota2Nieujemna* pSuma, TKwotaSekcjiPIT8C pKwota) {
  Variant suma;
  for (TPIT8C_SekcjaZyskowKapitalowych* sekcja :
       FormularzPIT8C(pSuma)->SekcjeZyskowKapitalowych()) {
    // The last arm takes whatever is neither ksPrzychod nor ksKoszt. A further kind added to the
    // enumeration would be summed as InnyKoszt until it gets an arm here.
    TKwota2Nieujemna* kwota = pKwota == ksPrzychod ? sekcja->Przychod
                              : pKwota == ksKoszt  ? sekcja->Koszt
                                                   : sekcja->InnyKoszt;
    suma = VarAdd(suma, kwota->AsVariant());
  }
  pSuma->SetAsVariant(suma);
}

void TPIT8C_DochodRazemArt30bUst2::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT8C* form = FormularzPIT8C(this);
  // Reads the two totals, so they have to be up to date first. The total of the other costs is not
  // part of this difference.
  const Variant przychod = form->PIT8C_PrzychodRazemArt30bUst2->AsVariant();
  const Variant koszty = form->PIT8C_KosztUzyskPrzychRazemArt30bUst2->AsVariant();
  const Currency p = VarToAmount(przychod);
  const Currency k = VarToAmount(koszty);
  // Revenue 10000 and costs 7000 give an income of 3000 and an empty loss. Costs above the revenue
  // leave this field empty, and the difference goes to TPIT8C_StrataRazemArt30bUst2.
  if ((przychod.IsUnassigned() && koszty.IsUnassigned()) || k > p)
    SetEmpty(true);
  else
    SetValue(AmountSub(p, k));
}

void TPIT8C_StrataRazemArt30bUst2::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT8C* form = FormularzPIT8C(this);
  const Variant przychod = form->PIT8C_PrzychodRazemArt30bUst2->AsVariant();
  const Variant koszty = form->PIT8C_KosztUzyskPrzychRazemArt30bUst2->AsVariant();
  const Currency p = VarToAmount(przychod);
  const Currency k = VarToAmount(koszty);
  // Mirrors the income with the comparison turned round: revenue 7000 and costs 10000 give a loss
  // of 3000. Both comparisons are strict, so equal totals such as 5000 and 5000 put 0 in both
  // fields, while two missing totals leave both empty.
  if ((przychod.IsUnassigned() && koszty.IsUnassigned()) || p > k)
    SetEmpty(true);
  else
    SetValue(AmountSub(k, p));
}

// ---------------------------------------------------------------------------
// Securities sold below market value

void TPIT8C_PrzychodZbyciePapierWartoscArt19::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT8C* form = FormularzPIT8C(this);
  // Any other entry in this part, the answer on taxation included, calls for the revenue. A typed
  // 0 is not empty and passes.
  if (Empty() && (!form->PIT8C_KosztZbyciePapierWartoscArt19->Empty() ||
                  !form->PIT8C_InformPrzychodPapierWartoscAOpodatk->Empty() ||
                  !form->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19->Empty()))
    AddErr(errLow,
           TUserMsg{"Podano dane dot. odpłatnego zbycia papierów wartościowych w części G a nie "
                    "podano kwoty przychodu w poz. %s.",
                    {}},
           {NumerPola()});
}

// No answer is preselected here, so the question can stay open; DoCheckErrors() below deals with
// that.
void TPIT8C_InformPrzychodPapierWartoscAOpodatk::InitializeChilds() {
  TPFEnum::InitializeChilds();
  PodlegaOpodatkCalosc = AddEnum<TPodlegaOpodatkCalosc>();
  PodlegaOpodatkCalosc->SetCaption("podlega opodatkowaniu w całości");
  PodlegaOpodatkCzesc = AddEnum<TPodlegaOpodatkCzesc>();
  PodlegaOpodatkCzesc->SetCaption("podlega opodatkowaniu w części");
  NIEPodlegaOpodatk = AddEnum<TNIEPodlegaOpodatk>();
  NIEPodlegaOpodatk->SetCaption("NIE podlega opodatkowaniu");
}

void TPIT8C_InformPrzychodPapierWartoscAOpodatk::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  // An answer is demanded only for a revenue above 0; with no revenue there is nothing to
  // classify.
  if (!Empty() || FormularzPIT8C(this)->PIT8C_PrzychodZbyciePapierWartoscArt19->Value() <= 0)
    return;
  // The error is put on all three choices and not on the group. The casts give the braced list one
  // element type, which the loop needs to deduce it.
  for (TEnumItem* item :
       {static_cast<TEnumItem*>(PodlegaOpodatkCalosc), static_cast<TEnumItem*>(PodlegaOpodatkCzesc),
        static_cast<TEnumItem*>(NIEPodlegaOpodatk)})
    item->AddErr(errLow,
                 TUserMsg{"Nie określono informacji czy przychód z odpłatnego zbycia papierów "
                          "wartościowych wykazany na PIT-8C podlega opodatkowaniu.",
                          {}});
}

void TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT8C* form = FormularzPIT8C(this);
  TPIT8C_InformPrzychodPapierWartoscAOpodatk* opodatkowanie =
      form->PIT8C_InformPrzychodPapierWartoscAOpodatk;
  // The answer "in part" is not read here: it shares the last branch below with the case of no
  // answer at all.
  const bool calosc = opodatkowanie->PodlegaOpodatkCalosc->Value();
  const bool nie = opodatkowanie->NIEPodlegaOpodatk->Value();
  // The source of the last update separates a typed amount from one left over from another answer.
  // With revenue 8000 taxed in whole, 8000 is copied here; after a change to "in part" that copy
  // is dropped, since the user did not enter it. A 3000 typed afterwards is external and survives
  // later passes.
  if (calosc)
    wspolne_pola::CopyAmountOrEmpty(form->PIT8C_PrzychodZbyciePapierWartoscArt19, this);
  else if (nie)
    SetEmpty(true);
  else if (LastUpdateBy() != lubExternal)
    SetEmpty(true);
  // Taxable in part: the amount is the user's own entry.
  SetIsResultField(calosc || nie);
}

void TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT8C* form = FormularzPIT8C(this);
  TPIT8C_InformPrzychodPapierWartoscAOpodatk* opodatkowanie =
      form->PIT8C_InformPrzychodPapierWartoscAOpodatk;
  // The other answers need no check, as DoCalculate() then copies or empties the amount itself.
  if (!opodatkowanie->PodlegaOpodatkCzesc->Value()) return;
  TPIT8C_PrzychodZbyciePapierWartoscArt19* przychod = form->PIT8C_PrzychodZbyciePapierWartoscArt19;
  const std::string czesc = opodatkowanie->PodlegaOpodatkCzesc->NumerPola();
  if (!przychod->Empty() && Empty()) {
    AddErr(errLow,
           TUserMsg{"W poz. %s zaznaczono kwadrat \"podlega opodatkowaniu w części\" a w poz. %s "
                    "nie podano kwoty przychodu podlegającej opodatkowaniu.",
                    {}},
           {czesc, NumerPola()});
    // The comparisons below would have no amount to work on.
    return;
  }
  // A missing revenue is reported by the revenue field, for which the ticked answer is reason
  // enough.
  if (przychod->Empty() || Empty()) return;
  // "In part" means strictly less than the revenue. Against 8000, an amount of 3000 passes, 9000
  // is reported as exceeding it, and 8000 is reported as equal, since that would be taxation in
  // whole.
  if (przychod->Value() < Value())
    AddErr(
        errMid,
        TUserMsg{"W poz. %s zaznaczono kwadrat \"podlega opodatkowaniu w części\" a kwota z poz. "
                 "%s przekracza kwotę z poz. %s.",
                 {}},
        {czesc, NumerPola(), przychod->NumerPola()});
  else if (przychod->Value() == Value())
    AddErr(
        errMid,
        TUserMsg{"W poz. %s zaznaczono kwadrat \"podlega opodatkowaniu w części\" a kwota z poz. "
                 "%s jest równa kwocie z poz. %s.",
                 {}},
        {czesc, NumerPola(), przychod->NumerPola()});
}

}  // namespace pit8c

// ---------------------------------------------------------------------------
// The form

void TPIT8C::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-8C");
  // A saved form comes back in the version it was saved in.
  const std::string wersja = wspolne_pola::WersjaZapisanegoFormularza(Node());
  // A form without a stored version, such as a new one, starts as "8".
  SetVersion(wersja.empty() ? "8" : wersja);
  using namespace pit8c;
  Rok = MakeNode<wspolne_pola::TRokPodatkowy>(this, "Rok");
  NazwaOpisPlatnika = MakeNode<wspolne_pola::TNazwaOpisPlatnika>(this, "Opis składającego");
  DaneIdentOsFiz = MakeNode<wspolne_pola::TDaneIdentOsFiz>(this, std::string());
  // The loop variable is a reference to the array slot. With a plain pointer the nodes would be
  // made but the array would not point to them, and the sum over the rows would use unset
  // pointers.
  for (TPIT8C_InforPrzychodArt20Ust1*& wiersz : PIT8C_InforPrzychodArt20Ust1)
    wiersz = MakeNode<TPIT8C_InforPrzychodArt20Ust1>(
        this, "Informacja o wys. przychodów, o których mowa w art. 20 ust. 1 ustawy");
  PIT8C_RazemPrzychodArt20Ust1 = MakeNode<TPIT8C_RazemPrzychodArt20Ust1>(this, "Suma kwot");
  PIT8C_Stypendium = MakeNode<TPIT8C_Stypendium>(
      this,
      "Informacja o wys. wypłaconego stypendium, o którym mowa w art. 21 ust. 1 pkt 40b ustawy");
  // This section and the next four are the ones SekcjeZyskowKapitalowych() lists. All must exist
  // before a total is calculated, as SumujSekcjePIT8C() uses them without a null test.
  PIT8C_ZbyciePapierWartosc =
      MakeNode<TPIT8C_ZbyciePapierWartosc>(this, "Odpłatne zbycie papierów wartościowych");
  PIT8C_PrawaPapierWartosc = MakeNode<TPIT8C_PrawaPapierWartosc>(
      this, "Realizacja praw wynikających z papierów wartościowych");
  PIT8C_ZbycieInstrFin =
      MakeNode<TPIT8C_ZbycieInstrFin>(this, "Odpłatne zbycie pochodnych instrumentów finansowych");
  PIT8C_ZbycieUdzialowSpolka = MakeNode<TPIT8C_ZbycieUdzialowSpolka>(
      this, "Odpłatne zbycie ... udziałów (akcji) w spółkach");
  PIT8C_ObjecieUdzialowSpolka = MakeNode<TPIT8C_ObjecieUdzialowSpolka>(
      this, "Objęcie udziałów (akcji) w spółkach albo wkładów");
  PIT8C_PrzychodRazemArt30bUst2 = MakeNode<TPIT8C_PrzychodRazemArt30bUst2>(this, "Przychód");
  PIT8C_KosztUzyskPrzychRazemArt30bUst2 =
      MakeNode<TPIT8C_KosztUzyskPrzychRazemArt30bUst2>(this, "Koszty uzyskania przychodu");
  PIT8C_InnyKosztUzyskPrzychRazemArt30bUst2 = MakeNode<TPIT8C_InnyKosztUzyskPrzychRazemArt30bUst2>(
      this,
      "Inne koszty niewykazane w informacji PIT-8C przez podmiot ją sporządzający, ustalone na "
      "podst. dokumentów posiadanych przez podatnika - RAZEM");
  PIT8C_DochodRazemArt30bUst2 = MakeNode<TPIT8C_DochodRazemArt30bUst2>(this, "Dochód");
  PIT8C_StrataRazemArt30bUst2 = MakeNode<TPIT8C_StrataRazemArt30bUst2>(this, "Strata");
  PIT8C_PrzychodZbyciePapierWartoscArt19 = MakeNode<TPIT8C_PrzychodZbyciePapierWartoscArt19>(
      this, "Przychód z odpłatnego zbycia papierów wartościowych");
  PIT8C_InformPrzychodPapierWartoscAOpodatk =
      MakeNode<TPIT8C_InformPrzychodPapierWartoscAOpodatk>(this, "Przychód:");
  PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19 =
      MakeNode<TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19>(
          this, "Przychód podlegający opodatkowaniu");
  PIT8C_KosztZbyciePapierWartoscArt19 = MakeNode<TPIT8C_KosztZbyciePapierWartoscArt19>(
      this,
      "Koszty uzyskania przychodu (określone na podst. posiadanych przez podatnika dokumentów)");
}

// The one list that the section totals go through. A new section has to be added here and the
// array size raised, or its amounts stay out of the sums. The pointers are copied on each call, so
// the call is useful only after InitializeChilds().
std::array<pit8c::TPIT8C_SekcjaZyskowKapitalowych*, 5> TPIT8C::SekcjeZyskowKapitalowych() const {
  return {PIT8C_ZbyciePapierWartosc, PIT8C_PrawaPapierWartosc, PIT8C_ZbycieInstrFin,
          PIT8C_ZbycieUdzialowSpolka, PIT8C_ObjecieUdzialowSpolka};
}

pugi::xml_node TPIT8C::CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) {
  pugi::xml_node element = TFormularzKogoData::CreateNode(pDocument, pNode);
  // Stores the version on the element the base class has just made, so that InitializeChilds() can
  // restore it; without it a reloaded form would fall back to "8".
  wspolne_pola::ZapiszWersjeFormularza(element, Version());
  return element;
}

}  // namespace calc
