// The cuts of the deductions from the tax of a PIT-36L, told in the check
// step of the position they are told on: a message a position adds to
// another while computing is dropped when the other one is checked.
#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_amounts.h"
#include "calc/forms/pit36l/pit36l_tax.h"

namespace calc {
namespace {

using pit36l::Wartosc;
using pit36l::Wypelniona;

}  // namespace

void TPIT36L_SkladkaZdrowotna::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  TPoleFormularza* skladka = PIT36L_ppSkladkaZdrowotna;
  if (pit == nullptr || !Wypelniona(skladka)) return;
  TPoleFormularza* podatek = pit->PIT36L_Podatek;
  if (Wartosc(skladka) > Wartosc(podatek))
    AddInfo(TUserMsg{"Skorygowano kwotę składek na ubezpieczenie zdrowotne (tj. kwotę %m) do "
                     "wysokości podatku z poz. %s.",
                     {}},
            {TFormatArg::Amount(Wartosc(skladka)), podatek->NumerPola()});
}

void TPIT36L_pp1UlgaArt27g::DoCheckErrors() {
  TUlgaAbolicyjnaObliczonaPrzez::DoCheckErrors();
  auto* ulga = dynamic_cast<TPIT36L_UlgaArt27g*>(Parent());
  if (ulga == nullptr || PrzezProgram() || Samodzielnie()) return;
  // Only once the relief is asked for: a way chosen or a maximum given.
  if (!Empty() || Wypelniona(ulga->PIT36L_ppUlgaArt27g))
    AddErr(errLow, TUserMsg{"Nie wybrano sposobu obliczenia ulgi, o której mowa w art. 27g "
                            "ustawy (przez program / samodzielnie).",
                            {}});
}

void TPIT36L_UlgaArt27g::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  TPoleFormularza* maksymalna = PIT36L_ppUlgaArt27g;
  if (pit == nullptr || !Wypelniona(maksymalna)) return;
  const Currency limit =
      AmountSub(Wartosc(pit->PIT36L_Podatek), Wartosc(pit->PIT36L_SkladkaZdrowotna));
  if ((limit > 0 ? limit : 0) < Wartosc(maksymalna))
    AddInfo(TUserMsg{"Skorygowano kwotę ulgi, o której mowa w art. 27g ustawy (tj. kwotę %m) do "
                     "wysokości podatku pomniejszonego o kwotę składek na ubezpieczenie "
                     "zdrowotne.",
                     {}},
            {TFormatArg::Amount(Wartosc(maksymalna))});
}

void TPIT36L_InneOdliczenOdPodatkNiewymPowyzej::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  TPoleFormularza* inne = PIT36L_ppInneOdliczenOdPodatkNiewymPowyzej;
  if (pit == nullptr || !Wypelniona(inne)) return;
  const Currency pozostaly = VarToAmount(
      VarSub(VarSub(pit->PIT36L_Podatek->AsVariant(), pit->PIT36L_SkladkaZdrowotna->AsVariant()),
             pit->PIT36L_UlgaArt27g->AsVariant()));
  // Equal to the tax left is told too: nothing is left to pay.
  if (Wartosc(inne) >= pozostaly)
    AddInfo(TUserMsg{"Skorygowano kwotę innych odliczeń od podatku (tj. kwotę %n zł) do "
                     "wysokości podatku pomniejszonego o składki na ubezpieczenie zdrowotne i "
                     "ulgę, o której mowa w art. 27g ustawy.",
                     {}},
            {TFormatArg::Amount(Wartosc(inne))});
}

}  // namespace calc
