// The PIT/MIT map: the person (with the strike-out boxes of the
// identifier, groups 401 and 402 of one box each), the document number,
// the year and the count of annexes, and four fixed assets in blocks of a
// hundred: the name and value, the box of a value changed during the year,
// the changed value and the revenue of the twelve months ("B.1.09" to
// "B.4.24").
#include <cstdio>
#include <string>

#include "calc/engine/year/tax_year.h"
#include "calc/maps/annex_maps.h"

namespace calc {

namespace {

using namespace wiersze;

constexpr TAliasSciezki kAliasyMapyPITMIT[] = {
    {"DaneIdentOsFiz", "TDaneIdentyfikacyjneOsobyFizycznej"},
    {"IdPESELLubNIP", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"NrDokumentu", "^TPFTekst"},
    {"RokPodatkowy", "TRok_NowaAnaliza"},
    {"PITMIT_LacznLiczbaSkladPITMIT", "TPITMIT_LacznaLiczbaPodmiot"},
    {"PITMIT_Przychod##", "^TKwotaCNieujemna[##]"},
};

constexpr int kLiczbaSrodkow = 4;

void DodajWierszePITMIT(TWierszeGenerowane& AWiersze) {
  // The table names the strike-outs by the symbols of the older form.
  AWiersze.Dodaj(
      KratkaZWierszem("401_1", "301_1", "skr.1/1", "DaneIdentOsFiz.SkreslenieNIP.Logiczny"));
  AWiersze.Dodaj(
      KratkaZWierszem("402_1", "302_1", "skr.1/2", "DaneIdentOsFiz.SkresleniePESEL.Logiczny"));
  AWiersze.Dodaj(Pozycja(1, "DaneIdentOsFiz.IdPESELLubNIP.Tekst"));
  AWiersze.Dodaj(Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"));
  AWiersze.Dodaj(Pozycja(4, "RokPodatkowy.Rok"));
  AWiersze.Dodaj(Pozycja(5, "PITMIT_LacznLiczbaSkladPITMIT.Liczba"));
  AWiersze.Dodaj(Pozycja(6, "DaneIdentOsFiz.Nazwisko.Tekst"));
  AWiersze.Dodaj(Pozycja(7, "DaneIdentOsFiz.Imie.Tekst"));
  AWiersze.Dodaj(Pozycja(8, "DaneIdentOsFiz.DataUrodzenia.Data"));
  for (int srodek = 1; srodek <= kLiczbaSrodkow; ++srodek) {
    const std::string blok = "PITMIT_InformOSrodkTrw[" + std::to_string(srodek) + "].";
    const std::string nazwa = blok + "PITMIT_NazwIWartSrodkTrw.";
    const int przesuniecie = 100 * (srodek - 1);
    auto podpis = [&AWiersze, srodek](int APole, const char* AKoniec) {
      char tekst[24];
      std::snprintf(tekst, sizeof tekst, "B.%d.%02d%s", srodek, APole, AKoniec);
      return AWiersze.Tekst(tekst);
    };
    auto pozycja = [&](int APole, const std::string& ASciezka) {
      AWiersze.Dodaj(Pozycja(static_cast<std::uint16_t>(przesuniecie + APole), podpis(APole, ""),
                             AWiersze.Tekst(ASciezka)));
    };
    pozycja(9, nazwa + "PITMIT_NazwSrodkTrw.Tekst");
    pozycja(10, nazwa + "PITMIT_WartPoczSrodkTrw.Kwota");
    AWiersze.Dodaj(
        KratkaZPodpisem(AWiersze.Tekst(std::to_string(przesuniecie + 11) + "_1"), podpis(11, "_1"),
                        AWiersze.Tekst(nazwa + "PITMIT_WartPoczZmianaWTrakRokPodatk.Logiczny")));
    pozycja(12, nazwa + "PITMIT_ZmienionaWartPocz.Kwota");
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      char pole[40];
      std::snprintf(pole, sizeof pole, "PITMIT_Przychod%02d.Kwota", miesiac);
      pozycja(12 + miesiac, blok + "PITMIT_PrzychWPoszczMiesiac." + pole);
    }
  }
}

const TWierszeGenerowane& WierszePITMIT() {
  static const TWierszeGenerowane wiersze(&DodajWierszePITMIT);
  return wiersze;
}

}  // namespace

const TMapaTransferu& MapaPITMIT() {
  static const TMapaTransferu mapa("TransferPITMIT", {{"PITMIT.", {WierszePITMIT().Wiersze()}}},
                                   kAliasyMapyPITMIT);
  return mapa;
}

void TransferPITMIT(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // The annex is a form of 2018; the older library has no map of it.
  if (!ThisYear().FormularzPITMIT) return;
  MapaPITMIT().Uruchom(0, AForm, AWrapper, false);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyPITMIT(MapaPITMIT(), &TransferPITMIT);

}  // namespace

}  // namespace calc
