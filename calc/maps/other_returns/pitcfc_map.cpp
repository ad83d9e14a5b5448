// The PIT/CFC map: the return on the income of a controlled foreign company.
// It gives the tax due and the 1 % block their aliases, none to the
// taxpayer's data.
#include "calc/maps/other_returns/other_returns_maps.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;
using namespace wiersze_zeznan;

// The left column holds segment names as the rows below spell them in their paths, so renaming a
// segment in one place means renaming it in the other. The last two entries differ only in the
// index after the same name, [1] for the other information and [2] for the proxy's name; swapping
// the indexes would swap positions 49 and 51.
constexpr TAliasSciezki kAliasyWlasnePITCFC[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania"},
    {"NrDokumentu", "^TPFTekst"},
    {"UrzadAdresowaniaZeznRocznPIT", "TPITCFC_US"},
    {"CelZlozenia", "TPITCFC_CelZlozeniaFormularza"},
    {"PITCFC_InneInformacje", "^TPFTekst3500[1]"},
    {"PITCFC_ImieINazwiskoPelnomocnika", "^TPFTekst3500[2]"},
};
// The rows also use address segments that the form's own table does not list, so the shared
// aliases of a person's data are joined to it. The join is a constant expression and is therefore
// ready before any map is built at load.
constexpr auto kAliasyMapyPITCFC = PolaczAliasy(kAliasyWlasnePITCFC, kAliasyDanychOsoby);

// Paths omit the "PITCFC." prefix, which MapaPITCFC supplies for the whole list. The document
// number is keyed 600 but printed as "2. Nr dok", so a key and its printed label may differ. The
// table must stop at 44, because the generated block takes over at 45.
constexpr TWierszMapy kWierszePITCFC[] = {
    KratkaZPodpisem("101_1", "skr.1/1", "DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("102_1", "skr.1/2",
                    "DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"),
    Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"),
    Pozycja(4, "PITCFC_DataOd.Data"),
    Pozycja(5, "PITCFC_DataDo.Data"),
    Pozycja(6, "UrzadAdresowaniaZeznRocznPIT.Tekst"),
    Kratka("7_1", "CelZlozenia.ZlozenieZeznania.Logiczny"),
    Kratka("7_2", "CelZlozenia.KorektaZeznania.Logiczny"),
    Pozycja(8, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Pozycja(9, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Pozycja(10, "DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Pozycja(11, "AdresOsobyFizycznej.Kraj.Tekst"),
    Pozycja(12, "AdresOsobyFizycznej.Wojewodztwo.Tekst"),
    Pozycja(13, "AdresOsobyFizycznej.Powiat.Tekst"),
    Pozycja(14, "AdresOsobyFizycznej.Gmina.Tekst"),
    Pozycja(15, "AdresOsobyFizycznej.Ulica.Tekst"),
    Pozycja(16, "AdresOsobyFizycznej.NrDomu.Tekst"),
    Pozycja(17, "AdresOsobyFizycznej.NrLokalu.Tekst"),
    Pozycja(18, "AdresOsobyFizycznej.Miejscowosc.Tekst"),
    Pozycja(19, "AdresOsobyFizycznej.KodPocztowy.Tekst"),
    Pozycja(20, "AdresOsobyFizycznej.Poczta.Tekst"),
    Pozycja(21, "PITCFC_ZagrSpolkaKontrolowana.PITCFC_NazwaZagrSpKontrolow.Tekst"),
    Pozycja(22, "PITCFC_ZagrSpolkaKontrolowana.PITCFC_KodKrajuWydaniaNrIdentZagrSpKontrolow.Tekst"),
    Pozycja(23, "PITCFC_ZagrSpolkaKontrolowana.PITCFC_NrIdentZagrSpKontrolow.Tekst"),
    Pozycja(24, "PITCFC_ZagrSpolkaKontrolowana.Kraj.Tekst"),
    Pozycja(25, "PITCFC_ZagrSpolkaKontrolowana.Miejscowosc.Tekst"),
    Pozycja(26, "PITCFC_ZagrSpolkaKontrolowana.KodPocztowy.Tekst"),
    Pozycja(27, "PITCFC_ZagrSpolkaKontrolowana.Ulica.Tekst"),
    Pozycja(28, "PITCFC_ZagrSpolkaKontrolowana.NrDomu.Tekst"),
    Pozycja(29, "PITCFC_ZagrSpolkaKontrolowana.NrLokalu.Tekst"),
    Pozycja(30, "PITCFC_ZagrSpolkaKontrolowana.PITCFC_UdzialPodatnikWZagrSpKontrolow.Procent"),
    Pozycja(
        31,
        "PITCFC_ZagrSpolkaKontrolowana.PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow.Procent"),
    Pozycja(32, "PITCFC_LacznePrzychZagrSpKontrolow.Kwota"),
    Pozycja(33, "PITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb.Kwota"),
    Pozycja(34, "PITCFC_UdzialPrzychWLacznePrzychZagrSpKontrolow.Procent"),
    Pozycja(35, "PITCFC_DochodZagrSpKontrolowArt30fUst7.Kwota"),
    Pozycja(36, "PITCFC_DochodPrzypadajNaPodatnika.Kwota"),
    Pozycja(37, "PITCFC_DywidOtrzymOdZagrSpKontrolow.Kwota"),
    Pozycja(38, "PITCFC_KwZOdplatZbycUdzialWZagrSpKontrolow.Kwota"),
    Pozycja(39, "PITCFC_KwNieodliczWLatachPoprzedArt30fUst6.Kwota"),
    Pozycja(40, "PITCFC_RazemOdliczenia.Kwota"),
    Pozycja(41, "PITCFC_PodstawaOpodatkowania.Kwota"),
    Pozycja(42, "PITCFC_ObliczonyPodatekArt30fUst1St19Proc.Kwota"),
    Pozycja(43, "PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow.Kwota"),
    Podpozycja("43", "43a",
               "PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow."
               "PITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow.Kwota"),
    Podpozycja("43", "43b",
               "PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow."
               "PITCFC_ppDochodUstalonyZgodnieZArt30fUst5Ustawy.Kwota"),
    Pozycja(44, "PITCFC_PodatekNaleznyPoOdliczZaRokPodatk.Kwota"),
    Alias("44", "PodatekNalezny"),
};

// The block is generated from a start number and not written out as rows. It starts at 45 and the
// closing table resumes at 49, so it has the keys 45 to 48 to itself; moving either end means
// changing both.
const TWierszeGenerowane& WierszePITCFCOPP() {
  static const TWierszeGenerowane wiersze(
      [](TWierszeGenerowane& w) { DodajBlokOPP(w, 45, TBlokOPP::Pelny); });
  return wiersze;
}

// These rows stand apart from the first table because the generated block comes between them in
// the printed order.
constexpr TWierszMapy kWierszePITCFCZakonczenie[] = {
    Pozycja(49, "PITCFC_InneInformacje.Tekst"),
    Pozycja(50, "PITCFC_PodpisPodatnika.Tekst"),
    Pozycja(51, "PITCFC_ImieINazwiskoPelnomocnika.Tekst"),
};

}  // namespace

// The map is built on the first call, which the registration at the end of the file makes during
// load. Being a function-local static, it does not depend on the order in which the
// namespace-scope objects are initialised.
const TMapaTransferu& MapaPITCFC() {
  // The three lists share one prefix, so "PITCFC_DataOd.Data" is addressed as
  // "PITCFC.PITCFC_DataOd.Data". Their sequence gives 1 to 44, the generated block, then 49 to 51.
  static const TMapaTransferu mapa(
      "TransferPITCFC",
      {{"PITCFC.", {kWierszePITCFC, WierszePITCFCOPP().Wiersze(), kWierszePITCFCZakonczenie}}},
      kAliasyMapyPITCFC);
  return mapa;
}

void TransferPITCFC(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaPITCFC().Uruchom(0, AForm, AWrapper, false);
}

namespace {

// Nothing refers to this object by name; its constructor does the work when the library loads,
// tying the map to the handler that runs it.
const TRejestracjaMapy kRejestracjaMapyPITCFC(MapaPITCFC(), &TransferPITCFC);

}  // namespace

}  // namespace calc
