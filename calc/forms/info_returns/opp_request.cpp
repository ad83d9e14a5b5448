/*
 * Builds the section that names a public benefit organisation by its KRS number and keeps the
 * organisation's name in step with that number. On calculation, an empty section may take the
 * set's default organisation, while a locked number from an external update is looked up in the
 * KRS base. The check then reports a number that is blank or not found there.
 */
#include "calc/forms/info_returns/opp_request.h"

#include <string_view>

#include "calc/engine/set/return_set_queries.h"
#include "calc/engine/year/year_settings.h"
#include "shared/utf8.h"

namespace calc::wspolne_pola {
namespace {

// The date is not after the last day of the filing period of the library's
// year.
bool WOkresieRozliczenBezKwoty() {
  return DatePart(DataBiezacaOPP()) <= DatePart(OkresRozliczenBiezacy().Stop);
}

// The cast to unsigned keeps bytes of multi-byte UTF-8 letters above the space, so they count as
// text; an empty string counts as blank.
bool PustyPoPrzycieciuBezKwoty(std::string_view pTekst) {
  for (const char znak : pTekst)
    if (static_cast<unsigned char>(znak) > ' ') return false;
  return true;
}

}  // namespace

void TKRSOPPBezKwoty::InitializeChilds() {
  TPFTekst240::InitializeChilds();
  NazwaOPP = MakeNode<calc::TNazwaOPP>(this, "Nazwa organizacji pożytku publicznego");
}

void TKRSOPPBezKwoty::WyszukajOPPBezKwoty() {
  const std::string krs = Value();
  if (krs.empty()) {
    NazwaOPP->SetEmpty(true);
    return;
  }
  const std::size_t znaki = vaxo::Utf8Length(krs);
  // Pads with leading zeros to ten characters: "12345" gives "0000012345". Longer input passes
  // unchanged.
  const std::string poszerzony = znaki >= 10 ? krs : std::string(10 - znaki, '0') + krs;
  IBazaKRS* baza = GetBazaKRS();
  if (baza == nullptr || !baza->FindOPP(poszerzony)) {
    // A failed lookup clears the name but leaves the number as it was typed.
    NazwaOPP->SetEmpty(true);
    return;
  }
  if (poszerzony != krs) {
    // The user's number is completed, not refused as the user's value.
    const bool blokada = ShortLock();
    SetShortLock(false);
    SetValue(poszerzony);
    SetShortLock(blokada);
  }
  NazwaOPP->SetValue(baza->Nazwa() + " " + baza->Miejscowosc());
}

void TKRSOPPBezKwoty::DoCalculate() {
  TPFTekst240::DoCalculate();
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(this);
  const std::string domyslny_krs = zestaw != nullptr ? zestaw->DomyslnyKRSOPP() : std::string();
  // Without a default organisation the number is the user's alone.
  if (domyslny_krs.empty()) return;
  auto* dane = dynamic_cast<TDaneOPP*>(Parent());
  if (dane != nullptr && dane->CelSzczegolowyOPP->Empty()) {
    // Both fields must be empty and unlocked, so the default never replaces an entry or half of
    // one.
    if (Empty() && NazwaOPP->Empty() && !ShortLock() && !NazwaOPP->ShortLock()) {
      if (WOkresieRozliczenBezKwoty() && LastUpdateBy() != lubExternal) {
        SetValue(domyslny_krs);
        NazwaOPP->SetValue(zestaw->DomyslnaNazwaOPP());
      }
    } else if (LastUpdateBy() == lubExternal && ShortLock() && !NazwaOPP->ShortLock()) {
      WyszukajOPPBezKwoty();
    }
  }
  // Reached only when the set has a default organisation, even if nothing was filled in above.
  SetIsResultField(false);
  NazwaOPP->SetIsResultField(false);
}

void TKRSOPPBezKwoty::DoCheckErrors() {
  TPFTekst240::DoCheckErrors();
  if (!CheckAllErrors()) return;
  // Returning here keeps a blank number from also being reported as not found.
  if (Empty() || PustyPoPrzycieciuBezKwoty(Value())) {
    AddErr(errLow, TUserMsg{"Nie podano numeru KRS.", {}});
    return;
  }
  IBazaKRS* baza = GetBazaKRS();
  if (baza == nullptr || !baza->FindOPP(Value()))
    AddErr(errLow, TUserMsg{"Wpisany numer KRS nie został odnaleziony w aktualnym wykazie "
                            "prowadzonym na podstawie odrębnych przepisów.",
                            {}});
}

void TDaneOPP::InitializeChilds() {
  TFormNode::InitializeChilds();
  KRSOPP = MakeNode<TKRSOPPBezKwoty>(this, "Numer KRS");
  CelSzczegolowyOPP = MakeNode<TCelSzczegolowyOPP>(this, "Cel szczegółowy 1%");
  PrzekazanieOPPDanych = MakeNode<TPrzekazanieOPPDanych>(this, "Wyrażam zgodę");
}

}  // namespace calc::wspolne_pola
