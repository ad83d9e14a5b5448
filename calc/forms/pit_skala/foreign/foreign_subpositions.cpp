/*
 * Fills and checks positions of the return whose amounts are summed from the person's PIT/ZG
 * annexes. One class serves them all: Cechy() tells which annex amount to add, on which forms, in
 * which phase and how the spouse's field is checked. The calculation lets the base run first and
 * then replaces its value with the sum. When the entered value differs, the message built here
 * sends the user to the annexes, in place of the general one or beside it.
 */
#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

bool FormaPITZGSpelniona(const TFormNode* pNode, TFormaPITZG pForma) {
  switch (pForma) {
    case TFormaPITZG::fpPIT36:
      return PITSkalaJestPIT36(pNode);
    case TFormaPITZG::fpNiePIT37:
      return !ZeznanieJestPIT37(pNode);
    case TFormaPITZG::fpDowolna:
      return true;
  }
  // Reached only by a value outside the three enumerators; it counts as a form that does not fit.
  return false;
}

}  // namespace

Variant TPozycjaZPITZG::SumaZPITZG() {
  // Stays unassigned when no annex has the field, which lets the caller tell "nothing to add" from
  // a sum of zero.
  Variant suma;
  const std::string_view klasa = Cechy().KlasaKwoty;
  for (TFormularz* pitzg : ZalacznikiListy(ListaPITZGOsoby(this)))
    if (TPoleFormularza* pole = PoleZalacznika(pitzg, klasa))
      suma = VarAdd(suma, pole->AsVariant());
  return suma;
}

void TPozycjaZPITZG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  const TCechyPozycjiZPITZG cechy = Cechy();
  // The spouse's field is checked only outside the calculation phase, and at most once, as
  // KontrolaMalzonka names a single moment for it.
  const bool faza_kontroli = !FazaObliczen(this);
  const bool zamknieta = !KolumnaOtwarta(SekcjaOsoby(this));
  if (faza_kontroli && zamknieta && cechy.KontrolaMalzonka == TKontrolaMalzonkaPITZG::kmPrzedSuma)
    SprawdzPoleMalzonka(this);
  // With kmZamiastSumy a closed column gets no sum in either phase.
  if (zamknieta && cechy.KontrolaMalzonka == TKontrolaMalzonkaPITZG::kmZamiastSumy) {
    if (faza_kontroli) SprawdzPoleMalzonka(this);
  } else if (!FormaPITZGSpelniona(this, cechy.Suma)) {
    // On a form that does not fit, a position without PustaPozaForma keeps what the base
    // calculation left.
    if (cechy.PustaPozaForma) SetEmpty(true);
  } else if (!cechy.TylkoFazaObliczen || !faza_kontroli) {
    Variant suma = SumaZPITZG();
    // Amounts of 0 and 0 on two annexes leave such a position empty instead of showing 0. The
    // unassigned case is excluded before the value is read as currency.
    if (cechy.ZeroJakoPuste && !suma.IsUnassigned() && suma.AsCurrency() == 0) suma = Variant();
    SetAsVariant(suma);
  }
  // Comes last so that the check runs on the position after the sum has been written.
  if (faza_kontroli && zamknieta && cechy.KontrolaMalzonka == TKontrolaMalzonkaPITZG::kmPoSumie)
    SprawdzPoleMalzonka(this);
}

TOwned<TError> TPozycjaZPITZG::KomunikatPITZG() {
  const TCechyPozycjiZPITZG cechy = Cechy();
  // A null result means that there is no message for this form or for a closed column.
  if (!FormaPITZGSpelniona(this, cechy.Komunikaty) || !KolumnaOtwarta(SekcjaOsoby(this)))
    return nullptr;
  const std::string osoba = SlowoOsobyWezla(this, dekDopKogoCzego);
  TPIT36_VaxoZG* lista = ListaPITZGOsoby(this);
  // Without any annex the user is told to attach one; with annexes present the messages below ask
  // for the amounts on them.
  if (lista == nullptr || lista->Count() == 0) {
    const TFormatArg argumenty[] = {osoba, NumerPola(), osoba, osoba};
    return NewObject<TError>(
        errHigh,
        TUserMsg{"Nie załączono załącznika(-ów) PIT/ZG %s. Do poz. %s zostanie przeniesiona kwota "
                 "z załącznika PIT/ZG %s - proszę załączyć PIT/ZG %s i wypełnić na nim "
                 "odpowiednie pozycje.",
                 {}},
        TFormatArgs(argumenty));
  }
  const TFormatArg argumenty[] = {NumerPola(), osoba, osoba};
  if (cechy.Przychod)
    return NewObject<TError>(
        errHigh,
        TUserMsg{"Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG %s. "
                 "Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/ZG %s.",
                 {}},
        TFormatArgs(argumenty));
  return NewObject<TError>(
      errHigh,
      TUserMsg{"Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
               "załącznika(-ów) PIT/ZG %s. Proszę wpisać kwotę kosztów uzyskania przychodu w "
               "załączniku(-ach) PIT/ZG %s.",
               {}},
      TFormatArgs(argumenty));
}

TOwned<TError> TPozycjaZPITZG::ValueNotEqualMessage() {
  switch (Cechy().Komunikat) {
    case TKomunikatPITZG::kpZwracany:
      return KomunikatPITZG();
    case TKomunikatPITZG::kpObokOgolnego:
      // The annex message is added directly and the general one returned, so both can appear;
      // kpZamiastOgolnego below returns none.
      AddErr(KomunikatPITZG());
      return TKwota2Nieujemna::ValueNotEqualMessage();
    case TKomunikatPITZG::kpZamiastOgolnego:
      AddErr(KomunikatPITZG());
      return nullptr;
  }
  return nullptr;
}

bool TPozycjaZPITZG::ZmiennaFormularza() {
  const TCechyPozycjiZPITZG cechy = Cechy();
  // Tested first, so BezZmiennej wins even over ZawszeZmienna.
  if (cechy.BezZmiennej) return false;
  return cechy.ZawszeZmienna || PITSkalaJestPIT36(this);
}

}  // namespace calc
