#include "calc/forms/pit36l/pit36l_tax.h"

#include <cmath>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_amounts.h"

namespace calc {
namespace {

using pit36l::Wartosc;
using pit36l::Wypelniona;

// The tax rate of art. 30c ust. 1, in percent.
constexpr Currency kStawkaProcent = 19;

}  // namespace

void TPIT36L_PodstawaObliczeniaPodatku::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  if (TPIT36L* pit = PIT36LWezla(this))
    SetAsVariant(pit->PIT36L_DochodDoOpodatkowania->AsVariant());
}

void TPIT36L_ObliczonyPodatek::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* podstawa = pit->PIT36L_PodstawaObliczeniaPodatku;
  if (!Wypelniona(podstawa)) {
    SetEmpty(true);
    return;
  }
  // The base is in whole złoty, so 19 % of it is exact to the grosz.
  SetValue(AmountMul(Wartosc(podstawa), kStawkaProcent) / 100);
}

void TPIT36L_Podatek::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* obliczony = pit->PIT36L_ObliczonyPodatek;
  TPoleFormularza* doliczenia = pit->PIT36L_DoliczeniaDoPodatku;
  TPoleFormularza* zagranica = pit->PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5;
  if (!Wypelniona(obliczony) && !Wypelniona(doliczenia) && !Wypelniona(zagranica)) {
    SetEmpty(true);
    return;
  }
  const Currency podatek =
      AmountSub(AmountAdd(Wartosc(obliczony), Wartosc(doliczenia)), Wartosc(zagranica));
  SetValue(podatek > 0 ? podatek : 0);
}

void TPIT36L_SkladkaZdrowotna::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppSkladkaZdrowotna = MakeNode<TPIT36L_ppSkladkaZdrowotna>(
      this,
      "Składki na ubezpieczenie zdrowotne\r\nKwota składki na ubezpieczenie zdrowotne, o którą "
      "zmniejsza się podatek, nie może przekroczyć 7,75% podstawy wymiaru tej składki.");
}

void TPIT36L_SkladkaZdrowotna::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPoleFormularza* skladka = PIT36L_ppSkladkaZdrowotna;
  if (!Wypelniona(skladka)) {
    SetEmpty(true);
    return;
  }
  TPIT36L* pit = PIT36LWezla(this);
  TPoleFormularza* podatek = pit != nullptr ? pit->PIT36L_Podatek : nullptr;
  if (podatek == nullptr || Wartosc(skladka) <= Wartosc(podatek)) {
    SetValue(Wartosc(skladka));
    return;
  }
  SetValue(Wartosc(podatek));
}

void TPIT36L_ppZagranicznaSkladkaZdrowotna::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !Wypelniona(this)) return;
  // The cut of 48 is told here: messages of the calculation pass are not
  // kept.
  TPoleFormularza* p47 = pit->PIT36L_SkladkaZdrowotna;
  if (Wartosc(p47) < Wartosc(this))
    AddInfo(TUserMsg{"Kwotę zagranicznych składek na ubezpieczenie zdrowotne (tj. kwotę %m) "
                     "skorygowano do wysokości kwoty z poz. %s.",
                     {}},
            {TFormatArg::Amount(Wartosc(this)), p47->NumerPola()});
  if (!CheckAllErrors()) return;
  TPoleFormularza* skladka = pit->PIT36L_SkladkaZdrowotna->PIT36L_ppSkladkaZdrowotna;
  if (Wartosc(skladka) < Wartosc(this))
    AddErr(errHigh,
           TUserMsg{"Kwota zagranicznych składek na ubezpieczenie zdrowotne z poz. %s przekracza "
                    "kwotę z poz. %s o %m.",
                    {}},
           {NumerPola(), skladka->NumerPola(),
            TFormatArg::Amount(AmountSub(Wartosc(this), Wartosc(skladka)))});
}

void TPIT36L_ZagranicznaSkladkaZdrowotna::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppZagranicznaSkladkaZdrowotna = MakeNode<TPIT36L_ppZagranicznaSkladkaZdrowotna>(
      this, "w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy");
}

void TPIT36L_ZagranicznaSkladkaZdrowotna::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* zagraniczna = PIT36L_ppZagranicznaSkladkaZdrowotna;
  if (!Wypelniona(zagraniczna)) {
    SetEmpty(true);
    return;
  }
  TPoleFormularza* skladka = pit->PIT36L_SkladkaZdrowotna;
  SetValue(Wartosc(skladka) < Wartosc(zagraniczna) ? Wartosc(skladka) : Wartosc(zagraniczna));
}

// ---------------------------------------------------------------------------
// The abolition relief

bool TPIT36L_pp1UlgaArt27g::PrzezProgram() {
  return !Empty() && UlgaAbolicyjnaObliczonaPrzezProgram->Value();
}

bool TPIT36L_pp1UlgaArt27g::Samodzielnie() {
  return !Empty() && UlgaAbolicyjnaObliczonaSamodzielnie->Value();
}

void TPIT36L_pp1UlgaArt27g::DoCalculate() {
  TUlgaAbolicyjnaObliczonaPrzez::DoCalculate();
  if (PrzezProgram()) return;
  if (auto* ulga = dynamic_cast<TPIT36L_UlgaArt27g*>(Parent()))
    ulga->PIT36L_ppUlgaArt27g->SetIsResultField(false);
}

void TPIT36L_ppSkladkSpolecznDotUlgArt27g::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  auto* ulga = dynamic_cast<TPIT36L_UlgaArt27g*>(Parent());
  if (pit == nullptr || ulga == nullptr) return;
  if (CheckAllErrors() && ulga->PIT36L_pp1UlgaArt27g->PrzezProgram() && !Wypelniona(this) &&
      pit->CzyPIT36L())
    AddErr(errLow,
           TUserMsg{"Nie podano kwoty składki na ubezpieczenia społeczne odprowadzonej w "
                    "państwach, do których stosuje się ulgę (tzw. \"ulgę na powrót\") a "
                    "zaznaczono, że ulgę ma obliczyć program - jeśli kwoty nie było lub nie chcesz "
                    "jej odliczyć przy obliczaniu ulgi, wpisz 0,00.",
                    {}});
  TPoleFormularza* zagraniczne = pit->PIT36L_ZagraniczneSkladkiZUS->PIT36L_ppZagraniczneSkladkiZUS;
  if (Wartosc(zagraniczne) < Wartosc(this))
    AddErr(errHigh,
           TUserMsg{"Kwota składek na ubezpieczenia społeczne odprowadzonych w państwach, do "
                    "których stosuje się ulgę (tzw. \"ulgę na powrót\") przekracza kwotę z poz. "
                    "%s.",
                    {}},
           {zagraniczne->NumerPola()});
}

void TPIT36L_UlgaArt27g::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppUlgaArt27g = MakeNode<TPIT36L_ppUlgaArt27g>(this, "Maksymalna kwota ulgi");
  PIT36L_pp1UlgaArt27g = MakeNode<TPIT36L_pp1UlgaArt27g>(this, "Sposób obliczenia ulgi");
  PIT36L_LimitUlgaArt27g = MakeNode<TPIT36L_LimitUlgaArt27g>(this, std::string());
  PIT36L_ppSkladkSpolecznDotUlgArt27g = MakeNode<TPIT36L_ppSkladkSpolecznDotUlgArt27g>(
      this,
      "Składki na ubezpieczenia społeczne odprowadzone w państwach, do których stosuje się ulgę "
      "(tzw. \"ulgę na powrót\")");
}

void TPIT36L_UlgaArt27g::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPIT36L_pp1UlgaArt27g* sposob = PIT36L_pp1UlgaArt27g;
  TPIT36L_ppUlgaArt27g* maksymalna = PIT36L_ppUlgaArt27g;
  if (sposob->Empty() && !Wypelniona(maksymalna)) return;
  const Currency limit =
      AmountSub(Wartosc(pit->PIT36L_Podatek), Wartosc(pit->PIT36L_SkladkaZdrowotna));
  PIT36L_LimitUlgaArt27g->SetValue(limit > 0 ? limit : 0);
  // With the program's maximum chosen the set of forms writes 49c, from a
  // copy of itself without the foreign income the relief covers.
  if (!sposob->PrzezProgram()) {
    if (maksymalna->LastUpdateBy() == lubCalculations) {
      maksymalna->SetEmpty(true);
      maksymalna->SetIsResultField(false);
      SetEmpty(true);
      SetIsResultField(false);
    }
  }
  if (!Wypelniona(maksymalna)) return;
  const Currency kwota = Wartosc(maksymalna);
  SetValue(PIT36L_LimitUlgaArt27g->Value() < kwota ? PIT36L_LimitUlgaArt27g->Value() : kwota);
}

// ---------------------------------------------------------------------------
// The tax after the deductions

void TPIT36L_InneOdliczenOdPodatkNiewymPowyzej::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppInneOdliczenOdPodatkNiewymPowyzej =
      MakeNode<TPIT36L_ppInneOdliczenOdPodatkNiewymPowyzej>(
          this, "Inne odliczenia, niewymienione w pozycjach powyższych");
}

void TPIT36L_InneOdliczenOdPodatkNiewymPowyzej::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* inne = PIT36L_ppInneOdliczenOdPodatkNiewymPowyzej;
  if (!Wypelniona(inne)) {
    SetEmpty(true);
    return;
  }
  const Currency limit = VarToAmount(
      VarSub(VarSub(pit->PIT36L_Podatek->AsVariant(), pit->PIT36L_SkladkaZdrowotna->AsVariant()),
             pit->PIT36L_UlgaArt27g->AsVariant()));
  if (Wartosc(inne) < limit) {
    SetValue(Wartosc(inne));
    return;
  }
  SetValue(limit > 0 ? limit : 0);
}

void TPIT36L_PodatekPoOdliczeniu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* podatek = pit->PIT36L_Podatek;
  TPoleFormularza* skladka = pit->PIT36L_SkladkaZdrowotna;
  TPoleFormularza* ulga = pit->PIT36L_UlgaArt27g;
  TPoleFormularza* inne = pit->PIT36L_InneOdliczenOdPodatkNiewymPowyzej;
  if (!Wypelniona(podatek) && !Wypelniona(skladka) && !Wypelniona(ulga) && !Wypelniona(inne)) {
    SetEmpty(true);
    return;
  }
  const Currency wynik =
      AmountSub(Wartosc(podatek),
                AmountAdd(AmountAdd(Wartosc(ulga), Wartosc(skladka)), inne ? Wartosc(inne) : 0));
  SetValue(wynik > 0 ? wynik : 0);
}

void TPIT36L_PodatekNalezny::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  if (TPIT36L* pit = PIT36LWezla(this)) SetAsVariant(pit->PIT36L_PodatekPoOdliczeniu->AsVariant());
}

}  // namespace calc
