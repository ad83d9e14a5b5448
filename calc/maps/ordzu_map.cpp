// The ORD-ZU map: the identification of the taxpayer and of the spouse
// (each with its strike-out boxes, a group of one box each), their names,
// birth dates and REGON, and the reasons for the correction. Positions 3
// and 4 are not bound.
#include "calc/maps/annex_maps.h"

namespace calc {

namespace {

using namespace wiersze;

constexpr TWierszMapy kWierszeMapyORDZU[] = {
    KratkaZPodpisem("101_1", "skr.1/1", "Podatnik.ORDZU_SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("102_1", "skr.1/2", "Podatnik.ORDZU_SkresleniePESEL.Logiczny"),
    Pozycja(1, "Podatnik.ORDZU_NumerID.Tekst"),
    KratkaZPodpisem("201_1", "skr.2/1", "Malzonek.ORDZU_SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("202_1", "skr.2/2", "Malzonek.ORDZU_SkresleniePESEL.Logiczny"),
    Pozycja(2, "Malzonek.ORDZU_NumerID.Tekst"),
    Pozycja(5, "Podatnik.ORDZU_NazwaPelnaNazwisko.Tekst"),
    Pozycja(6, "Podatnik.ORDZU_NazwaSkrocPierwszeImie.Tekst"),
    Pozycja(7, "Podatnik.ORDZU_DataUrodzenia.Data"),
    Pozycja(8, "Podatnik.ORDZU_REGON.Tekst"),
    Pozycja(9, "Malzonek.ORDZU_NazwaPelnaNazwisko.Tekst"),
    Pozycja(10, "Malzonek.ORDZU_NazwaSkrocPierwszeImie.Tekst"),
    Pozycja(11, "Malzonek.ORDZU_DataUrodzenia.Data"),
    Pozycja(12, "Malzonek.ORDZU_REGON.Tekst"),
    Pozycja(13, "ORDZU_UzasadnPrzyczynZlozeniaKorekty.Tekst"),
};

}  // namespace

const TMapaTransferu& MapaORDZU() {
  static const TMapaTransferu mapa("TransferORDZU", {{"ORDZU.", {kWierszeMapyORDZU}}}, {});
  return mapa;
}

void TransferORDZU(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaORDZU().Uruchom(0, AForm, AWrapper, false);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyORDZU(MapaORDZU(), &TransferORDZU);

}  // namespace

}  // namespace calc
