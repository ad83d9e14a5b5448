// The US/PW map: the payment order's positions in the printed order, with
// the two-digit captions of the printed order ("01" ... "13", "14a", "14b").
// Position 4 of the printed order has no field; position 6 is bound as 26,
// its two sources as 1026 ("06a") and 2026 ("06b"). A new order writes its
// amount in words in full unless the box already has a value.
//
// The order's copy (first or second) is reached by the wrapper through the
// order's own option, registered here for the life of the library.
#include "calc/forms/uspw/uspw.h"
#include "calc/maps/maps.h"
#include "calc/transfer/wrappers/model_access.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;

constexpr TWierszMapy kWierszeMapyUSPW[] = {
    Pozycja(1, "01", "USPW_US1.Tekst"),
    Pozycja(2, "02", "USPW_US2.Tekst"),
    Pozycja(3, "03", "USPW_NrRachunku.Tekst"),
    Pozycja(5, "05", "USPW_Kwota.Kwota"),
    Podpozycja("5", "05a", "USPW_Kwota.USPW_ppFormaPlatnosci"),
    Kratka("1005_1", "05a_1",
           "USPW_Kwota.USPW_ppFormaPlatnosci.PrzelewKwotyDoOrganuPodatk.Logiczny"),
    Kratka("1005_2", "05a_2",
           "USPW_Kwota.USPW_ppFormaPlatnosci.WplataKwotyDoOrganuPodatk.Logiczny"),
    Podpozycja("5", "05b", "USPW_Kwota.USPW_ppZapisKwotySlownie"),
    Kratka("2005_1", "05b_1",
           "USPW_Kwota.USPW_ppZapisKwotySlownie.TrzyliterowaKwotaSlownie.Logiczny"),
    Kratka("2005_2", "05b_2", "USPW_Kwota.USPW_ppZapisKwotySlownie.PelnaKwotaSlownie.Logiczny",
           TWartoscPoczatkowa::Zawsze),
    Pozycja(26, "06", "USPW_NrRachunkuLubKwotaSlownie.Tekst"),
    Podpozycja("26", "06a", "USPW_NrRachunkuLubKwotaSlownie.USPW_ppNrRachunkuZobowiazanego.Tekst"),
    Podpozycja("26", "06b", "USPW_NrRachunkuLubKwotaSlownie.USPW_ppKwotaSlownie.Tekst"),
    Pozycja(7, "07", "USPW_Nazwa1.Tekst"),
    Pozycja(8, "08", "USPW_Nazwa2.Tekst"),
    Pozycja(9, "09", "USPW_Identyfikator.Tekst"),
    Pozycja(10, "10", "USPW_TypIdentyfikatora.Tekst"),
    Pozycja(11, "11", "USPW_Okres.Tekst"),
    Pozycja(12, "12", "USPW_SymbolFormularza.Tekst"),
    Pozycja(13, "13", "USPW_IdentyfikacjaZobowiazania.Tekst"),
    Pozycja(14, "14a", "USPW_PieczecDataPodpisZobowiazanego.USPW_ppData.Data"),
    Pozycja(15, "14b", "USPW_PieczecDataPodpisZobowiazanego.USPW_ppPodpis.Tekst"),
};

TPFEnum* OdcinekPolecenia(TFormularz* AForm) {
  auto* polecenie = dynamic_cast<TUSPW*>(AForm);
  return polecenie != nullptr ? polecenie->CzymJestemUSPW : nullptr;
}

constexpr TStronyUSPWModelu kOdcinkiUSPW{"TUSPW", &OdcinekPolecenia};

}  // namespace

const TMapaTransferu& MapaUSPW() {
  static const TMapaTransferu mapa("TransferUSPW", {{"USPW.", {kWierszeMapyUSPW}}}, {});
  return mapa;
}

void TransferUSPW(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaUSPW().Uruchom(0, AForm, AWrapper, false);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyUSPW(MapaUSPW(), &TransferUSPW);
const TRejestracjaDostepuDoModelu<TStronyUSPWModelu> kRejestracjaOdcinkowUSPW(kOdcinkiUSPW);

}  // namespace

}  // namespace calc
