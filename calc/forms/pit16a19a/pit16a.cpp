/*
 * Builds the twelve-month declaration and checks its amounts. InitializeChilds creates the fields,
 * and the month accessors then give the shared paid-against-deducted check one pair per month. The
 * art. 27b field climbs to the declaration that holds it and adds up the deducted months itself,
 * because this form keeps no total field.
 */
#include "calc/forms/pit16a19a/pit16a.h"

#include "calc/engine/fields/field_arithmetic.h"

namespace calc {
namespace {

// Caption suffixes indexed from 0, so month m of the accessors carries kMiesiace[m - 1]; month 4
// is "IV".
constexpr const char* kMiesiace[12] = {"I",   "II",   "III", "IV", "V",  "VI",
                                       "VII", "VIII", "IX",  "X",  "XI", "XII"};

}  // namespace

void TPIT16A_KwotaSkladki::DoCheckErrors() {
  TKwota2::DoCheckErrors();
  // Zero is accepted and an empty field is not examined; only an entered amount below zero is
  // reported.
  if (!Empty() && Value() < 0) AddErr(errMid, TUserMsg{"Kwota nie może być ujemna.", {}});
}

void TPIT16A_SkladkaArt27bUst1Pkt2::DoCheckErrors() {
  TPIT16A_KwotaSkladki::DoCheckErrors();
  auto* pit = GetContextClass<TPIT16A>();
  // Outside a TPIT16A there is nothing to compare with, so only the inherited checks, including
  // the one for negative amounts, have run by this point.
  if (pit == nullptr) return;
  Currency odliczone = 0;
  for (int m = 1; m <= 12; ++m)
    odliczone = AmountAdd(odliczone, FieldAmount(pit->OdliczonaKwotaSkladki(m)));
  // With 100 deducted in each month the limit is 1200.
  SprawdzSkladkeArt27b(this, odliczone);
}

void TPIT16A::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-16A");
  SetVersion("9");
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  Rok = MakeNode<TPIT16A_Rok>(this, "Rok");
  UrzadSkarbowy = MakeNode<TPIT16A_US>(this, "Urząd, do którego jest adresowana deklaracja");
  CelZlozenia = MakeNode<TPIT16A_CelZlozeniaFormularza>(this, "Cel złożenia formularza");
  DaneIdentyfikacyjneIAdres =
      MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne podatnika");
  // The declarant is identified here by NIP alone, so PESEL is switched off and the caption is
  // narrowed to match.
  DaneIdentyfikacyjneIAdres->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjneIAdres->NrIdent->SetPESELEnabled(false);
  DaneIdentyfikacyjneIAdres->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetCaption(
      "Identyfikator podatkowy NIP");
  for (int m = 0; m < 12; ++m)
    PIT16A_ZaplaconaKwotaSkladki[m] = MakeNode<TPIT16A_ZaplaconaKwotaSkladki>(
        this, std::string("Zapłacona kwota składki ") + kMiesiace[m]);
  PIT16A_SkladkaArt27bUst1Pkt2 = MakeNode<TPIT16A_SkladkaArt27bUst1Pkt2>(
      this,
      "w tym składka, o której mowa w art. 27b ust. 1 pkt 2 ustawy z dnia 26 lipca 1991 r. o "
      "podatku dochodowym od osób fizycznych (Dz. U. z 2018 r. poz. 1509, z późn. zm.) w "
      "związku z art. 31 ust. 6 ustawy, odliczona od karty podatkowej");
  for (int m = 0; m < 12; ++m)
    PIT16A_OdliczonaKwotaSkladki[m] = MakeNode<TPIT16A_OdliczonaKwotaSkladki>(
        this, std::string("Odliczona kwota składki ") + kMiesiace[m]);
  PodpisPodatnika = MakeNode<TPIT16A_PodpisPodatnika>(this, "Podpis podatnika");
  ImieNazwiskoPelnomocnika =
      MakeNode<TPIT16A_ImieNazwiskoPelnomocnika>(this, "Imię i nazwisko oraz podpis pełnomocnika");
  ORDZUy = MakeNode<TORDZUy>(this, std::string());
}

// Months count from 1 while the array counts from 0: month 12 reads index 11, and 0 or 13 gives
// nullptr, which the paid-against-deducted check skips.
TPIT16A_ZaplaconaKwotaSkladki* TPIT16A::ZaplaconaKwotaSkladki(int m) const {
  return m >= 1 && m <= 12 ? PIT16A_ZaplaconaKwotaSkladki[m - 1] : nullptr;
}

TPIT16A_OdliczonaKwotaSkladki* TPIT16A::OdliczonaKwotaSkladki(int m) const {
  return m >= 1 && m <= 12 ? PIT16A_OdliczonaKwotaSkladki[m - 1] : nullptr;
}

}  // namespace calc
