/*
 * Builds the nodes of a donee block, adds up each person's donation and reports what is missing. A
 * block holds a name, a country, in some years an address, and the amounts of two persons, each
 * split into four kinds. Calculation runs upwards, from the kinds into the person's amount. The
 * checks look up the enclosing block first: those of the text fields stay silent while the block
 * is empty, that of the amount while both name and country are null. The country also decides
 * whether the postal code's format and the post office are checked.
 */
#include "calc/forms/pito/donees.h"

#include <string>
#include <string_view>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pito/main_return.h"
#include "calc/forms/pito/pito.h"

namespace calc::pito {
namespace {

// The country is Poland, the letters A-Z compared without regard to case.
bool KrajObdarowanegoPolska(std::string_view pKraj) {
  constexpr std::string_view kPolska = "POLSKA";
  // Equal lengths are required before the loop, which indexes both texts with the same i. "Polska"
  // and "polska" match; "Polska " with a trailing space does not.
  if (pKraj.size() != kPolska.size()) return false;
  for (std::size_t i = 0; i < pKraj.size(); ++i) {
    char znak = pKraj[i];
    if (znak >= 'a' && znak <= 'z') znak = static_cast<char>(znak - 'a' + 'A');
    if (znak != kPolska[i]) return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// The donee

TPITO_InformacjaOObdarowanymIDarowiznie* TPolePITOObdarowanego::Blok() const {
  // Found through the node's context rather than stored; the callers test the result for nullptr
  // before using it.
  return GetContextClass<TPITO_InformacjaOObdarowanymIDarowiznie>();
}

void TPolePITOObdarowanego::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPITO_InformacjaOObdarowanymIDarowiznie* blok = Blok();
  // A field is required only once something else in the block is filled, so an unused block gives
  // no messages.
  if (blok == nullptr || !CheckAllErrors() || blok->SekcjaJestPusta() || !Null()) return;
  AddErr(errLow, TUserMsg{KomunikatBraku(), {}});
}

void TPITO_KodPocztObdarowanego::DoCheckErrors() {
  TPolePITOObdarowanego::DoCheckErrors();
  TPITO_InformacjaOObdarowanymIDarowiznie* blok = Blok();
  // An empty code leaves here, because the format check is meant only for a code that was entered;
  // the base check above deals with a missing one.
  if (blok == nullptr || !CheckAllErrors() || blok->SekcjaJestPusta() || Empty()) return;
  // The country node is made in every year, so it can be read here without a test for nullptr. A
  // donee abroad may have a code in any format.
  if (KrajObdarowanegoPolska(blok->PITO_KrajObdarowanego->Value()) && !IsValidKodPocztowy(Value()))
    AddErr(errLow, TUserMsg{"Wpisano niepoprawny kod pocztowy.", {}});
}

void TPITO_PocztaObdarowanego::DoCheckErrors() {
  // The base is the plain text field, not TPolePITOObdarowanego, whose check would demand a post
  // office of donees abroad too.
  TPFTekst::DoCheckErrors();
  auto* blok = GetContextClass<TPITO_InformacjaOObdarowanymIDarowiznie>();
  if (blok == nullptr || !CheckAllErrors() || blok->SekcjaJestPusta() || !Null()) return;
  if (KrajObdarowanegoPolska(blok->PITO_KrajObdarowanego->Value()))
    AddErr(errLow, TUserMsg{"Nie podano poczty.", {}});
}

// ---------------------------------------------------------------------------
// The person's donation

void TPITO_KwotaDarowizny::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string przez = "Kwota darowizny przekazana obdarowanemu przez " + SlowoPolowy(this);
  PITO_ppDarowiznaLimitowanaPozytekPublicznyKw =
      MakeNode<TPITO_ppDarowiznaLimitowanaPozytekPublicznyKw>(
          this, przez +
                    " organizacjom na prowadzoną przez nie działalność pożytku publicznego w "
                    "sferze zadań publicznych, o których mowa w art. 26 ust. 1 pkt 9 lit. a "
                    "ustawy");
  PITO_ppDarowiznaLimitowanaKultReligijnyKw = MakeNode<TPITO_ppDarowiznaLimitowanaKultReligijnyKw>(
      this,
      przez + " na cele kultu religijnego, o których mowa w art. 26 ust. 1 pkt 9 lit. b ustawy");
  PITO_ppDarowiznaLimitowanaKrwiodawstwoKw = MakeNode<TPITO_ppDarowiznaLimitowanaKrwiodawstwoKw>(
      this, przez + " na cele krwiodawstwa, o których mowa w art. 26 ust. 1 pkt 9 lit. c ustawy");
  PITO_ppDarowiznaOdrebneUstawyKw =
      MakeNode<TPITO_ppDarowiznaOdrebneUstawyKw>(this, przez + " wynikająca z odrębnych ustaw");
}

// The kinds are numbered from 0, so callers can loop up to kLiczbaRodzajowDarowizn. That count is
// not a kind: it has a case of its own only to reach the throw below. A new kind needs a case
// here, or the loops over the kinds will throw.
TKwota2Nieujemna* TPITO_KwotaDarowizny::Rodzaj(TRodzajDarowizny pRodzaj) const {
  switch (pRodzaj) {
    case rdPozytekPubliczny:
      return PITO_ppDarowiznaLimitowanaPozytekPublicznyKw;
    case rdKultReligijny:
      return PITO_ppDarowiznaLimitowanaKultReligijnyKw;
    case rdKrwiodawstwo:
      return PITO_ppDarowiznaLimitowanaKrwiodawstwoKw;
    case rdOdrebneUstawy:
      return PITO_ppDarowiznaOdrebneUstawyKw;
    case kLiczbaRodzajowDarowizn:
      break;
  }
  throw vaxo::Exception("Wartość indeksu jest poza zakresem");
}

void TPITO_KwotaDarowizny::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // A node that is not calculated keeps the value it has.
  if (!WezelLiczony(this)) return;
  // The sum starts as an unset Variant, not as 0, and what unfilled kinds add up to is left to
  // VarAdd. Kinds of 100, 50, 0 and 0 give 150.
  Variant suma;
  for (int rodzaj = 0; rodzaj < kLiczbaRodzajowDarowizn; ++rodzaj)
    suma = VarAdd(suma, Rodzaj(static_cast<TRodzajDarowizny>(rodzaj))->AsVariant());
  SetAsVariant(suma);
}

void TPITO_KwotaDarowizny::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  auto* blok = GetContextClass<TPITO_InformacjaOObdarowanymIDarowiznie>();
  if (blok == nullptr || !CheckAllErrors() || !WezelLiczony(this)) return;
  // Amounts alone do not start this check; the missing name and country are then reported by their
  // own fields.
  if (blok->PITO_NazwaObdarowanego->Null() && blok->PITO_KrajObdarowanego->Null()) return;
  TPITO_KwotaDarowiznyMalzonkow* para = blok->PITO_KwotaDarowiznyMalzonkow;
  TPITO_KwotaDarowizny* kwota1 = para->GetKwotaDarowizny(1)->PITO_KwotaDarowizny;
  TPITO_KwotaDarowizny* kwota2 = para->GetKwotaDarowizny(2)->PITO_KwotaDarowizny;
  // Reported on the first kind of the owner's donation.
  TPoleFormularza* cel = kwota1->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw;
  const TUserMsg brak_kwoty{"Nie podano kwoty darowizny w odpowiednim podpolu do poz. %s.", {}};
  const TRodzajZeznaniaPITO zeznanie = RodzajZeznaniaGlownego(this);
  if (zeznanie == rzPIT28) {
    // The check runs for the amount of either person, so the comparison with this lets only the
    // owner's node add the message.
    if (this == kwota1 && kwota1->Empty()) cel->AddErr(errLow, brak_kwoty, {kwota1->NumerPola()});
  } else if (NaZeznaniuSkala(zeznanie)) {
    // With joint taxation a donation by either spouse is enough: an empty first amount and 200 in
    // the second give no message. Without it only the owner's amount counts, and the same figures
    // are reported.
    if (OpodatkowanieWspolneZeznania(this)) {
      if (kwota1->Empty() && kwota2->Empty())
        cel->AddErr(errLow,
                    TUserMsg{"Nie podano kwoty darowizny w odpowiednim podpolu do poz. %s i/lub "
                             "poz. %s.",
                             {}},
                    {kwota1->NumerPola(), kwota2->NumerPola()});
    } else if (kwota1->Empty()) {
      cel->AddErr(errLow, brak_kwoty, {kwota1->NumerPola()});
    }
  }
}

void TPITO_KwotaDarowiznyOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PITO_KwotaDarowizny = MakeNode<TPITO_KwotaDarowizny>(
      this, "Kwota darowizny przekazana obdarowanemu przez " + SlowoSekcji(this) + ".");
}

// ---------------------------------------------------------------------------
// The block

void TPITO_InformacjaOObdarowanymIDarowiznie::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITO_NazwaObdarowanego = MakeNode<TPITO_NazwaObdarowanego>(this, "Nazwa pełna");
  PITO_KrajObdarowanego = MakeNode<TPITO_KrajObdarowanego>(this, "Kraj");
  // In other years these nodes do not exist, so neither do their checks; code that reaches them
  // from outside must allow for nullptr.
  if (ThisYear().AdresObdarowanegoNaPITO) {
    PITO_MiejscObdarowanego = MakeNode<TPITO_MiejscObdarowanego>(this, "Miejscowość");
    PITO_UlicaObdarowanego = MakeNode<TPITO_UlicaObdarowanego>(this, "Ulica");
    PITO_NrDomuObdarowanego = MakeNode<TPITO_NrDomuObdarowanego>(this, "Nr domu");
    PITO_NrLokObdarowanego = MakeNode<TPITO_NrLokObdarowanego>(this, "Nr lokalu");
    PITO_KodPocztObdarowanego = MakeNode<TPITO_KodPocztObdarowanego>(this, "Kod pocztowy");
    PITO_PocztaObdarowanego = MakeNode<TPITO_PocztaObdarowanego>(this, "Poczta");
  }
  PITO_KwotaDarowiznyMalzonkow =
      MakeNode<TPITO_KwotaDarowiznyMalzonkow>(this, "Kwota przekazanej darowizny małżonków");
}

// The address is not looked at, so this works in years without address nodes, and a block with
// only a street filled in counts as empty.
bool TPITO_InformacjaOObdarowanymIDarowiznie::SekcjaJestPusta() {
  if (!PITO_NazwaObdarowanego->Null() || !PITO_KrajObdarowanego->Null()) return false;
  for (int kolumna = 1; kolumna <= 2; ++kolumna) {
    TPITO_KwotaDarowizny* kwota =
        PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(kolumna)->PITO_KwotaDarowizny;
    // The total and its kinds are tested separately, so an amount typed into a kind counts even
    // before DoCalculate has added it to the total.
    if (!kwota->Null()) return false;
    for (int rodzaj = 0; rodzaj < kLiczbaRodzajowDarowizn; ++rodzaj)
      if (!kwota->Rodzaj(static_cast<TRodzajDarowizny>(rodzaj))->Null()) return false;
  }
  return true;
}

}  // namespace calc::pito
