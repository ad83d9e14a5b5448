#include "calc/forms/pit36l/pit36l_settlement.h"

#include <array>
#include <string>
#include <string_view>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/money/rounding.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_amounts.h"

namespace calc {
namespace {

using pit36l::Wartosc;
using pit36l::Wypelniona;

// The footnote of the printed form that lets 113 keep its grosze: 5) on
// the form of version 15, 4) on the older one.
std::string Przypis(TPIT36L& pPit) { return pPit.Version() == "14" ? "4)" : "5)"; }

// The amount holds grosze.
bool ZGroszami(Currency pKwota) { return pKwota != RoundAmount(rtNearest, 1, pKwota); }

std::string Przytnij(std::string_view pTekst) {
  constexpr std::string_view kBiale = " \t\r\n";
  const std::size_t poczatek = pTekst.find_first_not_of(kBiale);
  if (poczatek == std::string_view::npos) return {};
  const std::size_t koniec = pTekst.find_last_not_of(kBiale);
  return std::string(pTekst.substr(poczatek, koniec - poczatek + 1));
}

std::string BezZdania(std::string pTekst, const std::string& pZdanie) {
  for (std::size_t at = pTekst.find(pZdanie); at != std::string::npos; at = pTekst.find(pZdanie))
    pTekst.erase(at, pZdanie.size());
  return pTekst;
}

// One part of 112: the tax paid abroad, at most the flat-rate tax it is
// deducted from; 0 when it is not given.
Currency CzescOdliczenia(TPoleFormularza* pPodatek, TPoleFormularza* pZaplacony) {
  if (!Wypelniona(pZaplacony)) return 0;
  return Wartosc(pPodatek) < Wartosc(pZaplacony) ? Wartosc(pPodatek) : Wartosc(pZaplacony);
}

// One part of 113: the flat-rate tax less the tax paid abroad, rounded to
// the step of its part; 0 when neither is given or more was paid.
Currency CzescRoznicy(TPoleFormularza* pPodatek, TPoleFormularza* pZaplacony, double pKrok) {
  if (!Wypelniona(pPodatek) && !Wypelniona(pZaplacony)) return 0;
  if (Wartosc(pPodatek) < Wartosc(pZaplacony)) return 0;
  return RoundAmount(rtNearest, pKrok, AmountSub(Wartosc(pPodatek), Wartosc(pZaplacony)));
}

}  // namespace

std::string PIT36LNazwaMiesiaca(int pMiesiac, bool pKwartaly) {
  static constexpr std::array<const char*, 12> kRzymskie = {
      "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  static constexpr std::array<const char*, 4> kKwartaly = {"I", "II", "III", "IV"};
  std::string nazwa = kRzymskie.at(static_cast<std::size_t>(pMiesiac - 1));
  if (pKwartaly && pMiesiac % 3 == 0)
    nazwa +=
        std::string(" / ") + kKwartaly.at(static_cast<std::size_t>(pMiesiac / 3 - 1)) + " kwartał";
  return nazwa;
}

// ---------------------------------------------------------------------------
// Advances and the tax due

double TPIT36L_SumaNaleznychZaliczekZaRok::Digit() {
  return ThisYear().MiesieczneZaliczkiIPodatekArt30g ? TKwotaCNieujemna::Digit() : 0.01;
}

std::string TPIT36L_SumaNaleznychZaliczekZaRok::OutputFormat() {
  return ThisYear().MiesieczneZaliczkiIPodatekArt30g ? TKwotaCNieujemna::OutputFormat() : "0.00";
}

void TPIT36L_SumaNaleznychZaliczekZaRok::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  if (TPIT36L* pit = PIT36LWezla(this))
    SetAsVariant(EmptyAwareSum({pit->PIT36L_ZaliczkaDG, pit->PIT36L_ZaliczkaDSPR}));
}

void TPIT36L_RoznicaPodatkuIZaliczek::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* podatek = pit->PIT36L_PodatekNalezny;
  TPoleFormularza* zaliczki = pit->PIT36L_SumaNaleznychZaliczekZaRok;
  if (!Wypelniona(podatek) && !Wypelniona(zaliczki)) {
    SetEmpty(true);
    return;
  }
  const Currency roznica = PodatekPonadZaliczki() ? AmountSub(Wartosc(podatek), Wartosc(zaliczki))
                                                  : AmountSub(Wartosc(zaliczki), Wartosc(podatek));
  SetValue(roznica > 0 ? roznica : 0);
}

void TPIT36L_SumaZaliczekWplaconych::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The question names 53, made after this position: the root words it.
  PIT36L_SumaZaliczekWplaconych_DodatkDzialan =
      MakeNode<TPIT36L_SumaZaliczekWplaconych_DodatkDzialan>(this, std::string());
}

void TPIT36L_SumaZaliczekWplaconych::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  const bool program = PIT36L_SumaZaliczekWplaconych_DodatkDzialan->Tak->Value();
  // An amount the program carried goes when the filer is to type it.
  if (!program && LastUpdateBy() == lubCalculations) SetEmpty(true);
  if (program) SetAsVariant(pit->PIT36L_SumaNaleznychZaliczekZaRok->AsVariant());
  SetIsResultField(program);
}

void TPIT36L_RazemMiesiecy::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  if (Miesiace == nullptr) return;
  bool wypelniony = false;
  Currency suma = 0;
  for (TKwotaCNieujemna* miesiac : *Miesiace) {
    wypelniony = wypelniony || Wypelniona(miesiac);
    suma = AmountAdd(suma, Wartosc(miesiac));
  }
  if (wypelniony)
    SetValue(suma);
  else
    SetEmpty(true);
}

void TPIT36L_SumaWplatDokonPrzezPodatn::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  if (TPIT36L* pit = PIT36LWezla(this))
    SetAsVariant(EmptyAwareSum(
        {pit->PIT36L_ZaplaconPodatekArt30gRazem, pit->PIT36L_ZaplaconZalArt44Ust1Pkt1Razem}));
}

void TPIT36L_RoznicaNalPodArt30gAPodatNalezn::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* art30g = pit->PIT36L_NaleznPodatekArt30gRazem;
  TPoleFormularza* podatek = pit->PIT36L_PodatekNalezny;
  if (!Wypelniona(art30g) && !Wypelniona(podatek)) {
    SetEmpty(true);
    return;
  }
  const Currency roznica = AmountSub(Wartosc(art30g), Wartosc(podatek));
  SetValue(roznica > 0 ? roznica : 0);
}

// ---------------------------------------------------------------------------
// Flat-rate taxes

void TPIT36L_ZryczPodDochArt29_30_30a::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The captions name 111 and 112, which come after: the root gives them.
  PIT36L_pp1ZryczPodDochArt29_30_30a =
      MakeNode<TPIT36L_pp1ZryczPodDochArt29_30_30a>(this, std::string());
  PIT36L_pp2ZryczPodDochArt29_30_30a =
      MakeNode<TPIT36L_pp2ZryczPodDochArt29_30_30a>(this, std::string());
}

void TPIT36L_ZryczPodDochArt29_30_30a::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SetAsVariant(
      EmptyAwareSum({PIT36L_pp1ZryczPodDochArt29_30_30a, PIT36L_pp2ZryczPodDochArt29_30_30a}));
}

void TPIT36L_ZryczPodObliczOdPrzychPozaRP::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_pp1ZryczPodObliczOdPrzychPozaRP = MakeNode<TPIT36L_pp1ZryczPodObliczOdPrzychPozaRP>(
      this,
      "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1 "
      "pkt 1-3 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej");
  PIT36L_pp2ZryczPodObliczOdPrzychPozaRP = MakeNode<TPIT36L_pp2ZryczPodObliczOdPrzychPozaRP>(
      this,
      "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1 "
      "pkt 1-5 (Z WYJĄTKIEM art. 30a ust. 1 pkt 1-3) ustawy, uzyskanych poza granicami "
      "Rzeczypospolitej Polskiej");
}

void TPIT36L_ZryczPodObliczOdPrzychPozaRP::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SetAsVariant(EmptyAwareSum(
      {PIT36L_pp1ZryczPodObliczOdPrzychPozaRP, PIT36L_pp2ZryczPodObliczOdPrzychPozaRP}));
}

void TPIT36L_PodatekZaplZaGranicaArt30aUst9::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_pp1PodatekZaplZaGranicaArt30aUst9 = MakeNode<TPIT36L_pp1PodatekZaplZaGranicaArt30aUst9>(
      this,
      "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na "
      "złote) dotyczący przychodów (dochodów) wymienionych w art. 30a ust. 1 pkt 1-3 ustawy");
  PIT36L_pp2PodatekZaplZaGranicaArt30aUst9 = MakeNode<TPIT36L_pp2PodatekZaplZaGranicaArt30aUst9>(
      this,
      "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na "
      "złote) dotyczący przychodów (dochodów) INNYCH NIŻ wymienione w art. 30a ust. 1 pkt 1-3 "
      "ustawy");
}

void TPIT36L_PodatekZaplZaGranicaArt30aUst9::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  if (!Wypelniona(PIT36L_pp1PodatekZaplZaGranicaArt30aUst9) &&
      !Wypelniona(PIT36L_pp2PodatekZaplZaGranicaArt30aUst9)) {
    SetEmpty(true);
    return;
  }
  TPIT36L_ZryczPodObliczOdPrzychPozaRP* podatek = pit->PIT36L_ZryczPodObliczOdPrzychPozaRP;
  SetValue(AmountAdd(CzescOdliczenia(podatek->PIT36L_pp1ZryczPodObliczOdPrzychPozaRP,
                                     PIT36L_pp1PodatekZaplZaGranicaArt30aUst9),
                     CzescOdliczenia(podatek->PIT36L_pp2ZryczPodObliczOdPrzychPozaRP,
                                     PIT36L_pp2PodatekZaplZaGranicaArt30aUst9)));
}

void TPIT36L_PodatekZaplZaGranicaArt30aUst9::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !CheckAllErrors()) return;
  TPIT36L_ZryczPodObliczOdPrzychPozaRP* podatek = pit->PIT36L_ZryczPodObliczOdPrzychPozaRP;
  const std::array<std::array<TPoleFormularza*, 2>, 2> czesci = {{
      {podatek->PIT36L_pp1ZryczPodObliczOdPrzychPozaRP, PIT36L_pp1PodatekZaplZaGranicaArt30aUst9},
      {podatek->PIT36L_pp2ZryczPodObliczOdPrzychPozaRP, PIT36L_pp2PodatekZaplZaGranicaArt30aUst9},
  }};
  for (const auto& [zryczaltowany, zaplacony] : czesci)
    if (Wypelniona(zaplacony) && Wartosc(zryczaltowany) < Wartosc(zaplacony))
      AddInfo(TUserMsg{"Przy obliczaniu wartości w poz. %s skorygowano kwotę z poz. %s (tj. kwotę "
                       "%m) do wysokości kwoty z poz. %s (tj. kwoty %m).",
                       {}},
              {NumerPola(), zaplacony->NumerPola(), TFormatArg::Amount(Wartosc(zaplacony)),
               zryczaltowany->NumerPola(), TFormatArg::Amount(Wartosc(zryczaltowany))});
}

void TPIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPIT36L_ZryczPodObliczOdPrzychPozaRP* podatek = pit->PIT36L_ZryczPodObliczOdPrzychPozaRP;
  TPIT36L_PodatekZaplZaGranicaArt30aUst9* zaplacony = pit->PIT36L_PodatekZaplZaGranicaArt30aUst9;
  // The part of art. 30a ust. 1 pkt 1-3 keeps its grosze (the footnote of
  // the form); the other part is in whole złoty.
  SetValue(AmountAdd(CzescRoznicy(podatek->PIT36L_pp1ZryczPodObliczOdPrzychPozaRP,
                                  zaplacony->PIT36L_pp1PodatekZaplZaGranicaArt30aUst9, 0.01),
                     CzescRoznicy(podatek->PIT36L_pp2ZryczPodObliczOdPrzychPozaRP,
                                  zaplacony->PIT36L_pp2PodatekZaplZaGranicaArt30aUst9, 1)));
}

void TPIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !CheckAllErrors()) return;
  const Currency roznica = Wartosc(this);
  if (roznica > 0 && ZGroszami(roznica))
    AddInfo(TUserMsg{"Kwota została obliczona z uwzględnieniem przypisu " + Przypis(*pit) +
                         " - szczegóły w tekście pomocy dołączonym do pola.",
                     {}});
}

void TPIT36L_Rozliczenie::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  Currency naleznosci = Wartosc(pit->PIT36L_PodatekNalezny);
  for (TPoleFormularza* pole :
       {static_cast<TPoleFormularza*>(pit->PIT36L_RoznicaNalPodArt30gAPodatNalezn),
        static_cast<TPoleFormularza*>(pit->PIT36L_ZryczPodDochArt29_30_30a),
        static_cast<TPoleFormularza*>(pit->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica)})
    naleznosci = AmountAdd(naleznosci, Wartosc(pole));
  // The older form has no monthly payments, only their one sum.
  const Currency wplaty = pit->PIT36L_SumaZaliczekWplaconych != nullptr
                              ? Wartosc(pit->PIT36L_SumaZaliczekWplaconych)
                              : Wartosc(pit->PIT36L_SumaWplatDokonPrzezPodatn);
  const Currency wynik =
      DoZaplaty() ? AmountSub(naleznosci, wplaty) : AmountSub(wplaty, naleznosci);
  SetValue(wynik > 0 ? wynik : 0);
}

// ---------------------------------------------------------------------------
// Typed monthly amounts and the additional information

void TKwotaCNieujemnaMonthArray::InitializeChilds() {
  TFormNode::InitializeChilds();
  for (TKwotaCNieujemna*& miesiac : Miesiace)
    miesiac = MakeNode<TKwotaCNieujemna>(this, std::string());
}

void TKwotaCNieujemnaMonthArray::NazwijMiesiace(const std::string& pTekst) {
  for (int m = 1; m <= 12; ++m)
    Miesiace.at(static_cast<std::size_t>(m - 1))
        ->SetCaption(pTekst + " " + PIT36LNazwaMiesiaca(m, false));
}

void TPIT36L_ZalArt44Ust1Pkt1::InitializeChilds() {
  TKwotaCNieujemnaMonthArray::InitializeChilds();
  NazwijMiesiace(
      "Należne zaliczki, o których mowa w art. 44 ust. 1 pkt 1 ustawy - Należna zaliczka");
}

void TPIT36L_ZryczPodDochArt44Ust1b::InitializeChilds() {
  TKwotaCNieujemnaMonthArray::InitializeChilds();
  NazwijMiesiace("Kwota podatku");
}

void TPIT36L_OdsetkiArt22eUst1Pkt4IUst2::InitializeChilds() {
  TKwotaCNieujemnaMonthArray::InitializeChilds();
  NazwijMiesiace("Kwota odsetek");
}

void TPIT36L_InneInformacje::DoCalculate() {
  TPFTekst::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  // Read before anything else, so that a new difference brings the text
  // up to date even while the filer's last edit holds it.
  const Currency roznica =
      pit != nullptr ? Wartosc(pit->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica) : 0;
  if (pit != nullptr && GlobalSettings().Calculation() && !CalcLock() && !ShortLock()) {
    const std::string zdanie =
        "Kwotę w poz. " +
        NumerPozycjiAnalitycznej("PIT36L.PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica.Kwota") +
        " obliczono z zastosowaniem przypisu " + Przypis(*pit) + ".";
    const std::string stary = Empty() ? std::string() : Value();
    std::string tekst = Przytnij(BezZdania(stary, zdanie));
    if (roznica > 0 && ZGroszami(roznica)) tekst = tekst.empty() ? zdanie : tekst + " " + zdanie;
    if (tekst != stary) {
      if (tekst.empty())
        SetEmpty(true);
      else
        SetValue(tekst);
    }
  }
  // The filer's own text never differs from a computed one.
  SetIsResultField(false);
  SetAddErrorValueNotEqual(false);
}

}  // namespace calc
