/*
 * Builds a PIT-R, works out its amounts and reports entries that contradict each other. Each month
 * yields what was paid less two exemptions, and the yearly total adds up those twelve results, so
 * the months must be calculated before the total can be right. The calculating nodes reach their
 * neighbours by casting Parent(), which ties them to the tree built by the two InitializeChilds
 * methods. TVaxoR appends such forms and rebuilds them from saved XML, where the element name
 * identifies a form and the element carries its version.
 */
#include "calc/forms/info_returns/pitr.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"
#include "shared/exception.h"

namespace calc {
namespace pitr {

// An untouched month stays empty instead of showing 0; one filled amount is enough to produce a
// number. With 500 paid and exemptions of 200 and 100 the result is 200.
void TKwPoOdliczKwWolnychKraj::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The cast is unchecked, so this node may only be made as a direct child of a month.
  auto* miesiac = static_cast<TInforKwWyplMiesiacami*>(Parent());
  const Variant wyplacona = miesiac->KwWyplaconaKraj->AsVariant();
  const Variant wolna16 = miesiac->KwWolnaArt21Ust1Pkt16LitBKraj->AsVariant();
  const Variant wolna17 = miesiac->KwWolnaArt21Ust1Pkt17Kraj->AsVariant();
  if (wyplacona.IsUnassigned() && wolna16.IsUnassigned() && wolna17.IsUnassigned()) {
    SetEmpty(true);
    return;
  }
  const Currency wolne = AmountAdd(VarToAmount(wolna16), VarToAmount(wolna17));
  const Currency kwota = VarToAmount(wyplacona);
  // Comparing before subtracting keeps the result from going negative: 100 paid against 150 exempt
  // gives 0, not -50.
  SetValue(wolne > kwota ? 0 : AmountSub(kwota, wolne));
}

void TInforKwWyplMiesiacami::InitializeChilds() {
  TFormNode::InitializeChilds();
  KwWyplaconaKraj = MakeNode<TKwWyplaconaKraj>(this, "Kwota wypłacona");
  KwWolnaArt21Ust1Pkt16LitBKraj = MakeNode<TKwWolnaArt21Ust1Pkt16LitBKraj>(
      this, "Kwota wolna od podatku dochodowego na podstawie art. 21 ust. 1 pkt 16 lit. b ustawy");
  KwWolnaArt21Ust1Pkt17Kraj = MakeNode<TKwWolnaArt21Ust1Pkt17Kraj>(
      this, "Kwota wolna od podatku dochodowego na podstawie art. 21 ust. 1 pkt 17 ustawy");
  KwPoOdliczKwWolnychKraj =
      MakeNode<TKwPoOdliczKwWolnychKraj>(this, "Kwota po odliczeniu kwot wolnych od podatku");
}

void TInforKwWyplMiesiacami::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  auto* form = GetContextClass<TPITR>();
  // Outside the domestic scope none of the checks below run.
  if (form == nullptr || !form->ZakresKrajowy()) return;
  const bool wolna16 = !KwWolnaArt21Ust1Pkt16LitBKraj->Empty();
  const bool wolna17 = !KwWolnaArt21Ust1Pkt17Kraj->Empty();
  const bool wyplacona = !KwWyplaconaKraj->Empty();

  // Equal amounts pass, so 300 paid with 300 exempt is accepted. A missing paid amount is not
  // treated as 0 here; the last check of this method deals with it.
  if ((wolna16 || wolna17) && wyplacona &&
      KwWyplaconaKraj->Value() <
          AmountAdd(KwWolnaArt21Ust1Pkt16LitBKraj->Value(), KwWolnaArt21Ust1Pkt17Kraj->Value())) {
    // One error covers both exemptions and is attached to the first filled one. The cast gives the
    // two branches a common pointer type.
    TPoleFormularza* pole = wolna16 ? static_cast<TPoleFormularza*>(KwWolnaArt21Ust1Pkt16LitBKraj)
                                    : KwWolnaArt21Ust1Pkt17Kraj;
    pole->AddErr(errHigh,
                 TUserMsg{"Suma kwot wolnych od podatku z poz. %s i poz. %s nie może przekroczyć "
                          "kwoty wypłaconej z poz. %s.",
                          {}},
                 {KwWolnaArt21Ust1Pkt16LitBKraj->NumerPola(),
                  KwWolnaArt21Ust1Pkt17Kraj->NumerPola(), KwWyplaconaKraj->NumerPola()});
  }
  const int rok = RokPodatkowy();
  constexpr auto kLimit = lpLimitMiesiecznyDietIKwStanowZwrotKosztOtrzymPrzezOsWykonCzynSpolIObywat;
  // The monthly limit depends on the tax year and is tested against this exemption alone, whether
  // or not a paid amount was given. Reaching the limit exactly is allowed.
  if (wolna17 && KwWolnaArt21Ust1Pkt17Kraj->Value() > KwotaLimituPodatkowego(kLimit, rok))
    KwWolnaArt21Ust1Pkt17Kraj->AddErr(
        errHigh,
        TUserMsg{"Kwota wolna od podatku dochodowego na podstawie art. 21 ust. 1 pkt 17 ustawy "
                 "przekracza miesięczny limit zwolnienia w wysokości %f zł.",
                 {}},
        {WartoscLimituPodatkowego(kLimit, rok)});
  if (CheckAllErrors() && (wolna16 || wolna17) && !wyplacona)
    KwWyplaconaKraj->AddErr(errLow, TUserMsg{"Nie podano kwoty wypłaconej.", {}});
}

void TRazemKwPoOdliczKwWolnychKraj::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  auto* form = static_cast<TPITR*>(Parent());
  // Starts unassigned, not at 0, so that the sum itself does not put a 0 into a year with nothing
  // filled in.
  Variant suma;
  for (TInforKwWyplMiesiacami* miesiac : form->InforKwWyplMiesiacami)
    suma = VarAdd(suma, miesiac->KwPoOdliczKwWolnychKraj->AsVariant());
  SetAsVariant(suma);
}

}  // namespace pitr

void TPITR::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-R");
  // A saved form comes back in the version it was saved in.
  const std::string wersja = wspolne_pola::WersjaZapisanegoFormularza(Node());
  SetVersion(wersja.empty() ? "18" : wersja);
  // The child nodes and the default scope are set up between the two SetInitializing calls, so new
  // nodes belong inside this bracket.
  SetInitializing(true);
  Zakres = MakeNode<wspolne_pola::TZakresPIT>(this, std::string());
  RokPodatkowy = MakeNode<wspolne_pola::TRokPodatkowy>(this, "Rok");
  NazwaOpisPlatnika = MakeNode<wspolne_pola::TNazwaOpisPlatnika>(
      this, "Dane skrótowe (opis) płatnika (np. nazwa pełna, REGON)");
  DaneIdentOsFiz = MakeNode<wspolne_pola::TDaneIdentOsFiz>(this, std::string());
  // The loop variable is a reference to the array slot, so each new month is stored in the array.
  for (pitr::TInforKwWyplMiesiacami*& miesiac : InforKwWyplMiesiacami)
    miesiac = MakeNode<pitr::TInforKwWyplMiesiacami>(this, std::string());
  RazemKwPoOdliczKwWolnychKraj = MakeNode<pitr::TRazemKwPoOdliczKwWolnychKraj>(this, "Razem");
  // The domestic scope is the starting choice, which also switches on the monthly checks. Zakres
  // must exist by now.
  Zakres->Uproszczony->Check();
  SetInitializing(false);
}

// Months count from 1 while the array counts from 0: month 3 is index 2. Numbers outside 1 to 12
// throw.
pitr::TInforKwWyplMiesiacami* TPITR::Miesiac(int pMiesiac) const {
  if (pMiesiac < 1 || pMiesiac > 12)
    throw vaxo::Exception("Nieprawidłowy numer miesiąca: " + std::to_string(pMiesiac));
  return InforKwWyplMiesiacami[static_cast<std::size_t>(pMiesiac - 1)];
}

// The last error is cleared first, and the branch is invalidated only once the form is in the
// list.
TPITR* TVaxoR::AddPITR(pugi::xml_node pNode) {
  SetLastError(0, {});
  auto* pitr = MakeNode<TPITR>(static_cast<TFormNode*>(this), KogoDane(), "PIT/R", true, pNode);
  AddItem(pitr);
  pitr->InvalidateBranch();
  return pitr;
}

// Searches the whole subtree at any depth and appends in document order. It does not clear the
// list, so a second call on the same element would add the forms again.
void TVaxoR::Odtworz(pugi::xml_node pNode) {
  for (pugi::xml_node element = pNode.first_child(); element; element = element.next_sibling()) {
    if (element.type() != pugi::node_element) continue;
    if (std::string_view(element.name()) == TPITR::StaticClass().name)
      AddPITR(element);
    else
      Odtworz(element);
  }
}

// The version can be written only after the base class has made the element. InitializeChilds
// reads it back when the form is loaded.
pugi::xml_node TPITR::CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) {
  pugi::xml_node element = TFormularzKogoData::CreateNode(pDocument, pNode);
  wspolne_pola::ZapiszWersjeFormularza(element, Version());
  return element;
}

}  // namespace calc
