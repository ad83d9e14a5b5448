// The PIT/DS map: the person, three individual activities in a special
// economic zone (part B, positions 7 to 33 in blocks of ten), three joint
// activities or partnerships (part C, 44 to 94 in blocks of twenty), the
// totals (part D) and the documentation questions (part E), each an option
// group item bound before its two boxes. The positions of the blocks carry
// the captions of the printed form ("B.2.09" at 19, "C.3.16" at 86).
#include <string>

#include "calc/forms/pitds/pitds.h"
#include "calc/maps/annex_maps.h"

namespace calc {

namespace {

using namespace wiersze;

constexpr TAliasSciezki kAliasyMapyPITDS[] = {
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
    {"Rok", "TPITDS_Rok"},
    {"Tak", "^TItemTak"},
    {"Nie", "^TItemNie"},
};

constexpr int kLiczbaBlokow = 3;

constexpr std::string_view kPolaIndywid[] = {
    "PITDS_MiejsceProwadzeniaDSPRIndywid.Tekst",
    "PITDS_RodzajDSPRIndywid.Tekst",
    "PITDS_NrDSPRIndywid.Tekst",
    "PITDS_RozmiarDSPRIndywid.Liczba",
    "PITDS_PrzychDSPRIndywid.Kwota",
    "PITDS_KosztyDSPRIndywid.Kwota",
    "PITDS_DochodStrataDSPRIndywid.Kwota",
};

constexpr std::string_view kPolaWspolLubSp[] = {
    "PITDS_MiejsceProwadzeniaDSPRWspolLubSp.Tekst",
    "PITDS_RodzajDSPRWspolLubSp.Tekst",
    "PITDS_NrDSPRWspolLubSp.Tekst",
    "PITDS_RozmiarDSPRWspolLubSp.Liczba",
    "PITDS_UdzialDSPRWspolLubSp.Procent",
    "PITDS_PrzychDSPRWspolLubSp.Kwota",
    "PITDS_PrzychDSPRPodatnika.Kwota",
    "PITDS_KosztyDSPRWspolLubSp.Kwota",
    "PITDS_KosztyDSPRPodatnika.Kwota",
    "PITDS_DochodStrataDSPRWspolLubSp.Kwota",
    "PITDS_DochodStrataDSPRPodatnika.Kwota",
};

// The blocks of one part: block i (1-based) numbered from AOdstep × (i − 1)
// + APierwsza, captioned with the part's letter, the block and the field
// number of the first block ("B.1.07").
void DodajBloki(TWierszeGenerowane& AWiersze, char ACzesc, std::string_view AWezel, int APierwsza,
                int AOdstep, int APierwszePole, std::span<const std::string_view> APola) {
  for (int blok = 1; blok <= kLiczbaBlokow; ++blok) {
    const std::string wezel = std::string(AWezel) + "[" + std::to_string(blok) + "].";
    for (std::size_t k = 0; k < APola.size(); ++k) {
      const int nr = AOdstep * (blok - 1) + APierwsza + static_cast<int>(k);
      const int pole = APierwszePole + static_cast<int>(k);
      const std::string podpis = std::string(1, ACzesc) + "." + std::to_string(blok) + "." +
                                 (pole < 10 ? "0" : "") + std::to_string(pole);
      AWiersze.Dodaj(Pozycja(static_cast<std::uint16_t>(nr), AWiersze.Tekst(podpis),
                             AWiersze.Tekst(wezel + std::string(APola[k]))));
    }
  }
}

void DodajWierszePITDS(TWierszeGenerowane& AWiersze) {
  AWiersze.Dodaj(Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"));
  AWiersze.Dodaj(Pozycja(2, "Rok.Rok"));
  AWiersze.Dodaj(Pozycja(3, "PITDS_LacznaLiczbaPITDS.Liczba"));
  AWiersze.Dodaj(Pozycja(4, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"));
  AWiersze.Dodaj(Pozycja(5, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"));
  AWiersze.Dodaj(Pozycja(6, "DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"));
  DodajBloki(AWiersze, 'B', "PITDS_DaneDotyczaceDSPRIndywid", 7, 10, 7, kPolaIndywid);
  DodajBloki(AWiersze, 'C', "PITDS_DaneDotyczaceDSPRWspolLubSp", 44, 20, 14, kPolaWspolLubSp);
  AWiersze.Dodaj(Pozycja(105, "D.25", "PITDS_LacznyPrzych.Kwota"));
  AWiersze.Dodaj(Pozycja(106, "D.26", "PITDS_LaczneKoszty.Kwota"));
  AWiersze.Dodaj(Pozycja(107, "D.27", "PITDS_LacznyDochod.Kwota"));
  AWiersze.Dodaj(Pozycja(108, "D.28", "PITDS_LacznaStrata.Kwota"));
}

const TWierszeGenerowane& WierszeWspolnePITDS() {
  static const TWierszeGenerowane wiersze(&DodajWierszePITDS);
  return wiersze;
}

constexpr TWierszMapy kPytaniaPITDS[] = {
    GrupaZPodpisem("120", "E.29", "ObowSporzElemDokumPodatkArt25aUst2d"),
    KratkaZPodpisem("120_1", "E.29_1", "ObowSporzElemDokumPodatkArt25aUst2d.Tak.Logiczny"),
    KratkaZPodpisem("120_2", "E.29_2", "ObowSporzElemDokumPodatkArt25aUst2d.Nie.Logiczny"),
    GrupaZPodpisem("121", "E.30", "ObowSporzElemDokumPodatkArt25aUst2bPkt2"),
    KratkaZPodpisem("121_1", "E.30_1", "ObowSporzElemDokumPodatkArt25aUst2bPkt2.Tak.Logiczny"),
    KratkaZPodpisem("121_2", "E.30_2", "ObowSporzElemDokumPodatkArt25aUst2bPkt2.Nie.Logiczny"),
};

// The 2017 form asks first for the statement on tax documentation.
constexpr TWierszMapy kPytaniaPITDS2017[] = {
    GrupaZPodpisem("119", "E.29", "OswiadDokumPodatkArt25aUst7"),
    KratkaZPodpisem("119_1", "E.29_1", "OswiadDokumPodatkArt25aUst7.Tak.Logiczny"),
    KratkaZPodpisem("119_2", "E.29_2", "OswiadDokumPodatkArt25aUst7.Nie.Logiczny"),
    GrupaZPodpisem("120", "E.30", "ObowSporzElemDokumPodatkArt25aUst2d"),
    KratkaZPodpisem("120_1", "E.30_1", "ObowSporzElemDokumPodatkArt25aUst2d.Tak.Logiczny"),
    KratkaZPodpisem("120_2", "E.30_2", "ObowSporzElemDokumPodatkArt25aUst2d.Nie.Logiczny"),
    GrupaZPodpisem("121", "E.31", "ObowSporzElemDokumPodatkArt25aUst2bPkt2"),
    KratkaZPodpisem("121_1", "E.31_1", "ObowSporzElemDokumPodatkArt25aUst2bPkt2.Tak.Logiczny"),
    KratkaZPodpisem("121_2", "E.31_2", "ObowSporzElemDokumPodatkArt25aUst2bPkt2.Nie.Logiczny"),
};

}  // namespace

const TMapaTransferu& MapaPITDS() {
  static const TMapaTransferu mapa("TransferPITDS",
                                   {{"PITDS.", {WierszeWspolnePITDS().Wiersze(), kPytaniaPITDS}}},
                                   kAliasyMapyPITDS);
  return mapa;
}

const TMapaTransferu& MapaPITDS2017() {
  static const TMapaTransferu mapa(
      "TransferPITDS", {{"PITDS.", {WierszeWspolnePITDS().Wiersze(), kPytaniaPITDS2017}}},
      kAliasyMapyPITDS);
  return mapa;
}

void TransferPITDS(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // The form of 2017 is the one whose model asks for the statement.
  auto* pitds = dynamic_cast<TPITDS*>(AForm);
  const bool forma2017 = pitds != nullptr && pitds->OswiadDokumPodatkArt25aUst7 != nullptr;
  (forma2017 ? MapaPITDS2017() : MapaPITDS()).Uruchom(0, AForm, AWrapper, false);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyPITDS(MapaPITDS(), &TransferPITDS);
// Checked when the library loads as the map of 2018 is.
const TMapaTransferu& kSprawdzonaMapaPITDS2017 = MapaPITDS2017();

}  // namespace

}  // namespace calc
