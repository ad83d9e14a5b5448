// The PIT/B map: the person, two business activities and three partnership
// shares (each block numbered on from the one before), the totals and the
// two questions on tax documentation. The annex has no position table, so
// every item is captioned with its number or its letter symbol. The
// country of foreign revenue is one field shown again, as a duplicate, at
// the costs of its activity and at the taxpayer's share and the costs of
// its partnership.
#include <string>

#include "calc/forms/pitb/pitb.h"
#include "calc/maps/annex_maps.h"

namespace calc {

namespace {

using namespace wiersze;

constexpr TAliasSciezki kAliasyMapyPITB[] = {
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
    {"Rok", "TPITB_Rok"},
    // The country is one field of the partnership block, shown at four
    // positions under paths of their own.
    {"PITB_ppZagrPrzychIKosztPodatnikaKraj_SP", "TPITB_ppZagrPrzychIKosztPodatnikaKraj"},
    {"Tak", "^TItemTak"},
    {"Nie", "^TItemNie"},
};

constexpr int kLiczbaDzialalnosci = 2;
constexpr int kLiczbaSpolek = 3;

// Rows of one block, numbered and captioned by the map (no table).
class TBlokPITB {
 public:
  TBlokPITB(TWierszeGenerowane& AWiersze, std::string ABlok)
      : FWiersze(AWiersze), FBlok(std::move(ABlok)) {}

  // Position ANr on the block's field APole; returns its symbol.
  std::string_view Pozycja(int ANr, std::string_view APole) {
    const std::string_view symbol = FWiersze.Tekst(std::to_string(ANr));
    FWiersze.Dodaj(
        BezWiersza(wiersze::Pozycja(static_cast<std::uint16_t>(ANr), symbol, Sciezka(APole))));
    return symbol;
  }
  // The sub-position of ARodzic with the letter ALitera; returns its symbol.
  std::string_view Podpozycja(std::string_view ARodzic, char ALitera, std::string_view APole) {
    const std::string_view litera = FWiersze.Tekst(std::string(ARodzic) + ALitera);
    FWiersze.Dodaj(BezWiersza(wiersze::Podpozycja(ARodzic, litera, Sciezka(APole))));
    return FWiersze.Tekst(TMapaTransferu::SymbolWiersza(FWiersze.Wiersze().back(), ARodzic));
  }
  // The field of the item AZrodlo shown again under ARodzic.
  void Duplikat(std::string_view ARodzic, char ALitera, std::string_view AZrodlo,
                std::string_view APole) {
    FWiersze.Dodaj(BezWiersza(wiersze::Duplikat(
        ARodzic, FWiersze.Tekst(std::string(ARodzic) + ALitera), AZrodlo, Sciezka(APole))));
  }

 private:
  std::string_view Sciezka(std::string_view APole) {
    return FWiersze.Tekst(FBlok + std::string(APole));
  }

  TWierszeGenerowane& FWiersze;
  std::string FBlok;
};

void DodajDzialalnosci(TWierszeGenerowane& AWiersze) {
  AWiersze.Dodaj(
      LiczbaSekcji(kLiczbaDzialalnosci, "cPITB.PITB.DaneDotyczaceDzialalnosciGospodarczej.%N"));
  for (int n = 1; n <= kLiczbaDzialalnosci; ++n) {
    TBlokPITB blok(AWiersze,
                   "PITB_DaneDotyczaceDzialalnosciGospodarczej[" + std::to_string(n) + "].");
    const int b = 7 + 6 * (n - 1);
    blok.Pozycja(b, "PITB_RodzajDG.Tekst");
    blok.Pozycja(b + 1, "PITB_REGONDG.Tekst");
    blok.Pozycja(b + 2, "PITB_MiejsceProwadzeniaDG.Tekst");
    const std::string_view przychod = blok.Pozycja(b + 3, "PITB_PrzychDG.Kwota");
    blok.Podpozycja(przychod, 'a', "PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota");
    blok.Podpozycja(przychod, 'b', "PITB_PrzychDG.PITB_ppZagrPrzychDG.Kwota");
    const std::string_view kraj =
        blok.Podpozycja(przychod, 'c', "PITB_PrzychDG.PITB_ppZagrKraj.Tekst");
    const std::string_view koszty = blok.Pozycja(b + 4, "PITB_KosztyDG.Kwota");
    blok.Podpozycja(koszty, 'a', "PITB_KosztyDG.PITB_ppKrajKosztyDG.Kwota");
    blok.Podpozycja(koszty, 'b', "PITB_KosztyDG.PITB_ppZagrKosztyDG.Kwota");
    blok.Duplikat(koszty, 'c', kraj, "PITB_KosztyDG.PITB_ppZagrKraj_koszty.Tekst");
    blok.Pozycja(b + 5, "PITB_DochodDG.Kwota");
  }
}

void DodajSpolki(TWierszeGenerowane& AWiersze) {
  AWiersze.Dodaj(LiczbaSekcji(kLiczbaSpolek,
                              "cPITB.PITB.DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce.%N"));
  for (int n = 1; n <= kLiczbaSpolek; ++n) {
    TBlokPITB blok(AWiersze, "PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[" +
                                 std::to_string(n) + "].");
    const int b = 19 + 11 * (n - 1);
    blok.Pozycja(b, "PITB_NazwaSpolki.Tekst");
    blok.Pozycja(b + 1, "PITB_Udzial.Procent");
    blok.Pozycja(b + 2, "PITB_NIPSP.Tekst");
    blok.Pozycja(b + 3, "PITB_REGONSP.Tekst");
    blok.Pozycja(b + 4, "PITB_MiejsceProwadzeniaSP.Tekst");
    const std::string_view przychodSP = blok.Pozycja(b + 5, "PITB_PrzychSP.Kwota");
    blok.Podpozycja(przychodSP, 'a', "PITB_PrzychSP.PITB_ppKrajPrzychSP.Kwota");
    blok.Podpozycja(przychodSP, 'b', "PITB_PrzychSP.PITB_ppZagrPrzychSP.Kwota");
    const std::string_view kraj =
        blok.Podpozycja(przychodSP, 'c', "PITB_ppZagrPrzychIKosztPodatnikaKraj_SP.Tekst");
    const std::string_view przychod = blok.Pozycja(b + 6, "PITB_PrzychPodatnika.Kwota");
    blok.Podpozycja(przychod, 'a',
                    "PITB_PrzychPodatnika.PITB_ppIgnorujUdzialProcentPrzych.Logiczny");
    blok.Podpozycja(przychod, 'b', "PITB_PrzychPodatnika.PITB_ppKrajPrzychPodatnika.Kwota");
    blok.Podpozycja(przychod, 'c', "PITB_PrzychPodatnika.PITB_ppZagrPrzychPodatnika.Kwota");
    blok.Duplikat(przychod, 'd', kraj,
                  "PITB_PrzychPodatnika.PITB_ppZagrPrzychIKosztPodatnikaKraj.Tekst");
    const std::string_view kosztySP = blok.Pozycja(b + 7, "PITB_KosztySP.Kwota");
    blok.Podpozycja(kosztySP, 'a', "PITB_KosztySP.PITB_ppKrajKosztySP.Kwota");
    blok.Podpozycja(kosztySP, 'b', "PITB_KosztySP.PITB_ppZagrKosztySP.Kwota");
    blok.Duplikat(kosztySP, 'c', kraj,
                  "PITB_KosztySP.PITB_ppZagrPrzychIKosztPodatnikaKraj_kosztySP.Tekst");
    const std::string_view koszty = blok.Pozycja(b + 8, "PITB_KosztyPodatnika.Kwota");
    blok.Podpozycja(koszty, 'a', "PITB_KosztyPodatnika.PITB_ppIgnorujUdzialProcentKoszty.Logiczny");
    blok.Podpozycja(koszty, 'b', "PITB_KosztyPodatnika.PITB_ppKrajKosztyPodatnika.Kwota");
    blok.Podpozycja(koszty, 'c', "PITB_KosztyPodatnika.PITB_ppZagrKosztyPodatnika.Kwota");
    blok.Duplikat(koszty, 'd', kraj,
                  "PITB_KosztyPodatnika.PITB_ppZagrPrzychIKosztPodatnikaKraj_koszty.Tekst");
    blok.Pozycja(b + 9, "PITB_DochodSP.Kwota");
    blok.Pozycja(b + 10, "PITB_DochodPodatnika.Kwota");
  }
}

// The person, the activities, the partnerships and the totals: the same in
// both forms.
void DodajWierszeWspolne(TWierszeGenerowane& AWiersze) {
  TBlokPITB naglowek(AWiersze, {});
  naglowek.Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
  naglowek.Pozycja(2, "Rok.Rok");
  naglowek.Pozycja(3, "PITB_LacznaLiczbaPITB.Liczba");
  naglowek.Pozycja(4, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
  naglowek.Pozycja(5, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst");
  naglowek.Pozycja(6, "DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data");
  DodajDzialalnosci(AWiersze);
  DodajSpolki(AWiersze);
  const std::string_view przychod = naglowek.Pozycja(52, "PITB_LacznyPrzych.Kwota");
  naglowek.Podpozycja(przychod, 'a', "PITB_LacznyPrzych.PITB_ppKrajLacznyPrzych.Kwota");
  naglowek.Podpozycja(przychod, 'b', "PITB_LacznyPrzych.PITB_ppZagrLacznyPrzych.Kwota");
  const std::string_view koszty = naglowek.Pozycja(53, "PITB_LaczneKoszty.Kwota");
  naglowek.Podpozycja(koszty, 'a', "PITB_LaczneKoszty.PITB_ppKrajLaczneKoszty.Kwota");
  naglowek.Podpozycja(koszty, 'b', "PITB_LaczneKoszty.PITB_ppZagrLaczneKoszty.Kwota");
  naglowek.Pozycja(54, "PITB_LacznyDochod.Kwota");
  naglowek.Pozycja(55, "PITB_LacznaStrata.Kwota");
}

// The documentation questions, each pair of boxes the options of one group.
constexpr TWierszMapy kPytaniaPITB[] = {
    BezWiersza(Kratka("56_1", "ObowSporzElemDokumPodatkArt25aUst2d.Tak.Logiczny")),
    BezWiersza(Kratka("56_2", "ObowSporzElemDokumPodatkArt25aUst2d.Nie.Logiczny")),
    BezWiersza(Kratka("57_1", "ObowSporzElemDokumPodatkArt25aUst2bPkt2.Tak.Logiczny")),
    BezWiersza(Kratka("57_2", "ObowSporzElemDokumPodatkArt25aUst2bPkt2.Nie.Logiczny")),
};

// The 2017 form asks first for the statement on tax documentation.
constexpr TWierszMapy kPytaniaPITB2017[] = {
    BezWiersza(Kratka("56_1", "OswiadDokumPodatkArt25aUst7.Tak.Logiczny")),
    BezWiersza(Kratka("56_2", "OswiadDokumPodatkArt25aUst7.Nie.Logiczny")),
    BezWiersza(Kratka("57_1", "ObowSporzElemDokumPodatkArt25aUst2d.Tak.Logiczny")),
    BezWiersza(Kratka("57_2", "ObowSporzElemDokumPodatkArt25aUst2d.Nie.Logiczny")),
    BezWiersza(Kratka("58_1", "ObowSporzElemDokumPodatkArt25aUst2bPkt2.Tak.Logiczny")),
    BezWiersza(Kratka("58_2", "ObowSporzElemDokumPodatkArt25aUst2bPkt2.Nie.Logiczny")),
};

const TWierszeGenerowane& WierszeWspolnePITB() {
  static const TWierszeGenerowane wiersze(&DodajWierszeWspolne);
  return wiersze;
}

}  // namespace

const TMapaTransferu& MapaPITB() {
  static const TMapaTransferu mapa(
      "TransferPITB", {{"PITB.", {WierszeWspolnePITB().Wiersze(), kPytaniaPITB}}}, kAliasyMapyPITB);
  return mapa;
}

const TMapaTransferu& MapaPITB2017() {
  static const TMapaTransferu mapa("TransferPITB",
                                   {{"PITB.", {WierszeWspolnePITB().Wiersze(), kPytaniaPITB2017}}},
                                   kAliasyMapyPITB);
  return mapa;
}

void TransferPITB(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // The form of 2017 is the one whose model asks for the statement.
  auto* pitb = dynamic_cast<TPITB*>(AForm);
  const bool forma2017 = pitb != nullptr && pitb->OswiadDokumPodatkArt25aUst7 != nullptr;
  (forma2017 ? MapaPITB2017() : MapaPITB()).Uruchom(0, AForm, AWrapper, false);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyPITB(MapaPITB(), &TransferPITB);
// Checked when the library loads as the map of 2018 is.
const TMapaTransferu& kSprawdzonaMapaPITB2017 = MapaPITB2017();

}  // namespace

}  // namespace calc
