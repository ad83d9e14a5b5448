#include "calc/forms/pit_skala/flat_rate_advances.h"

namespace calc {

void TPIT36_ZryczPodDochArt29_30_30a::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_pp1ZryczPodDochArt29_30_30a =
      MakeNode<TPIT36_pp1ZryczPodDochArt29_30_30a>(this, std::string());
  PIT36_pp2ZryczPodDochArt29_30_30a =
      MakeNode<TPIT36_pp2ZryczPodDochArt29_30_30a>(this, std::string());
}

void TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 =
      MakeNode<TPIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5>(
          this,
          "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a "
          "ust. 1 pkt 1-3 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej");
  PIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 =
      MakeNode<TPIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5>(
          this,
          "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a "
          "ust. 1 pkt 1-5 (Z WYJĄTKIEM art. 30a ust. 1 pkt 1-3) ustawy, uzyskanych poza granicami "
          "Rzeczypospolitej Polskiej");
}

void TPIT36_PodZaplaconyZaGranicaArt30aUst9::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_pp1PodZaplaconyZaGranicaArt30aUst9 = MakeNode<TPIT36_pp1PodZaplaconyZaGranicaArt30aUst9>(
      this, "Podatek zapłacony za granicą przez " + W +
                ", o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote) dotyczący "
                "przychodów (dochodów) wymienionych w art. 30a ust. 1 pkt 1-3 ustawy");
  PIT36_pp2PodZaplaconyZaGranicaArt30aUst9 = MakeNode<TPIT36_pp2PodZaplaconyZaGranicaArt30aUst9>(
      this, "Podatek zapłacony za granicą przez " + W +
                ", o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote) dotyczący "
                "przychodów (dochodów) INNYCH NIŻ wymienione w art. 30a ust. 1 pkt 1-3 ustawy");
}

void TPIT36_KwotaDoZaplatyOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ZryczPodDochArt29_30_30a = MakeNode<TPIT36_ZryczPodDochArt29_30_30a>(this, std::string());
  PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 =
      MakeNode<TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5>(
          this,
          "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a "
          "ust. 1 pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej");
  PIT36_PodZaplaconyZaGranicaArt30aUst9 = MakeNode<TPIT36_PodZaplaconyZaGranicaArt30aUst9>(
      this,
      "Podatek zapłacony za granicą przez " + W +
          ", o którym mowa w art. 30a ust. 9 ustawy - możliwy do odliczenia przeliczony na złote");
  PIT36_RoznicaPomZryczPodAPodZaplZaGranica = MakeNode<TPIT36_RoznicaPomZryczPodAPodZaplZaGranica>(
      this, "Różnica między zryczałtowanym podatkiem a podatkiem zapłaconym za granicą");
}

namespace {

// The month as the tables print it; quarters named with their last month.
std::string EtykietaMiesiaca(int pMiesiac, bool pKwartaly) {
  static constexpr const char* kMiesiace[12] = {"I",   "II",   "III", "IV", "V",  "VI",
                                                "VII", "VIII", "IX",  "X",  "XI", "XII"};
  static constexpr const char* kKwartaly[4] = {"I", "II", "III", "IV"};
  std::string etykieta = kMiesiace[pMiesiac - 1];
  if (pKwartaly && pMiesiac % 3 == 0)
    etykieta += std::string(" / ") + kKwartaly[pMiesiac / 3 - 1] + " kwartał";
  return etykieta;
}

}  // namespace

void TTabelaMiesieczna::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  for (int miesiac = 1; miesiac <= 12; ++miesiac)
    FKwotyWMiesiacach[miesiac - 1] = MakeNode<TKwotaCNieujemna>(
        this, Przedrostek() + EtykietaMiesiaca(miesiac, Kwartaly()) + "\r\n" + Przyrostek());
}

TKwotaCNieujemna* TTabelaMiesieczna::GetKwotyWMiesiacach(int pMiesiac) const {
  if (pMiesiac < 1 || pMiesiac > 12) throw vaxo::Exception("Wartość indeksu jest poza zakresem");
  return FKwotyWMiesiacach[pMiesiac - 1];
}

}  // namespace calc
