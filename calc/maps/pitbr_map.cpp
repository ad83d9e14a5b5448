// The PIT/BR map: the person and the document number, the research-centre
// status and the size of the business (Tak/Nie groups), the qualified
// costs in pairs without and with the status (13 to 32), the deductions
// (33 to 51), the company, the kinds of research, and three research
// institutions (part F, captioned "F.1.63" to "F.3.73" in blocks of
// twenty). Every row of the position table names its position by a symbol
// and carries no number. The 2017 library binds the form of version 2.
#include <string>

#include "calc/engine/year/tax_year.h"
#include "calc/maps/annex_maps.h"

namespace calc {

namespace {

using namespace wiersze;

constexpr TAliasSciezki kAliasyMapyPITBR[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TPITBR_DaneIdentyfikacyjneOsobyFizycznej"},
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
    {"NrDokumentu", "TPITBR_NrDokumentu"},
    {"Rok", "TPITBR_Rok"},
    {"Tak", "^TItemTak"},
    {"Nie", "^TItemNie"},
    {"Kraj", "TKraj_JN"},
    {"Wojewodztwo", "TWojewodztwo_JN"},
    {"Powiat", "TPowiat_JN"},
    {"Gmina", "TGmina_JN"},
    {"Ulica", "TUlica_JN"},
    {"NrDomu", "TNrDomu_JN"},
    {"NrLokalu", "TNrLokalu_JN"},
    {"Miejscowosc", "TMiejscowosc_JN"},
    {"KodPocztowy", "TKodPocztowy_JN"},
    {"Poczta", "TPoczta_JN"},
};

// The kinds of qualified costs, each without and with the status.
constexpr std::string_view kKosztyKwalifikowane[] = {
    "NalISklArt26eUst2Pkt1I1a", "NabMatISurArt26eUst2Pkt2",   "NabSprzSpecjArt26eUst2Pkt2a",
    "EkspOpiArt26eUst2Pkt3",    "OdplKorzAparArt26eUst2Pkt4", "NabUslWykAparArt26eUst2Pkt4a",
    "PatentWzorArt26eUst2Pkt5", "AmortKosztRozwArt26eUst2a",  "AmortArt26eUst3",
};

constexpr std::string_view kOdliczenia[] = {
    "PITBR_DodatKwOdliczArt26eUst7Pkt1",
    "PITBR_DodatKwOdliczArt26eUst7Pkt2",
    "PITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1",
    "PITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2",
    "PITBR_RazemDodatkOdlicz",
    "PITBR_LacznaKwOdliczArt26eUst7Pkt3",
    "PITBR_LacznaKwOdliczArt26eUst7Pkt1I2",
    "PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst",
    "PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk",
    "PITBR_LacznaKwPodlegOdlicz",
    "PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG",
    "PITBR_KwArt26eaUst1I2",
    "PITBR_KwZwrotDoUrzSkarbArt26eaUst5a",
    "PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst",
    "PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk",
    "PITBR_KwOdliczZTytPracRozwoj",
    "PITBR_KwOdliczZTytBadPodstaw",
    "PITBR_KwOdliczZTytBadAplikac",
    "PITBR_KwOdliczZTytPatenWzor",
};

constexpr std::string_view kOdliczeniaSpolki[] = {
    "PITBR_SpolkaKwOdliczZTytPracRozwoj",
    "PITBR_SpolkaKwOdliczZTytBadPodstaw",
    "PITBR_SpolkaKwOdliczZTytBadAplikac",
    "PITBR_SpolkaKwOdliczZTytPatenWzor",
};

constexpr std::string_view kAdresJednostki[] = {
    "Kraj",   "Wojewodztwo", "Powiat",      "Gmina",       "Ulica",
    "NrDomu", "NrLokalu",    "Miejscowosc", "KodPocztowy", "Poczta",
};

constexpr int kLiczbaJednostek = 3;

void DodajWierszePITBR(TWierszeGenerowane& AWiersze) {
  auto pozycja = [&AWiersze](int ANr, std::string APodpis, std::string ASciezka) {
    AWiersze.Dodaj(
        PozycjaWgSymbolu(static_cast<std::uint16_t>(ANr), AWiersze.Tekst(std::to_string(ANr)),
                         AWiersze.Tekst(std::move(APodpis)), AWiersze.Tekst(std::move(ASciezka))));
  };
  // A Tak/Nie question: the group's boxes.
  auto pytanie = [&AWiersze](int ANr, const std::string& AGrupa) {
    const std::string nr = std::to_string(ANr);
    AWiersze.Dodaj(Kratka(AWiersze.Tekst(nr + "_1"), AWiersze.Tekst(AGrupa + ".Tak.Logiczny")));
    AWiersze.Dodaj(Kratka(AWiersze.Tekst(nr + "_2"), AWiersze.Tekst(AGrupa + ".Nie.Logiczny")));
  };
  const std::string osoba = "DaneIdentyfikacyjneOsobyFizycznej.";
  pozycja(1, {}, osoba + "NumerID.Tekst");
  pozycja(600, "2. Nr dok", "NrDokumentu.Tekst");
  pozycja(4, {}, "Rok.Rok");
  pozycja(5, {}, "PITBR_LacznaLiczbaPITBR.Liczba");
  pozycja(6, {}, osoba + "Nazwisko.Tekst");
  pozycja(7, {}, osoba + "Imie.Tekst");
  pozycja(8, {}, osoba + "DataUr.Data");
  pytanie(9, "PITBR_PodatPosiadStatusCBR");
  pozycja(10, {}, "PITBR_PodatPosiadStatusCBROd.Data");
  pozycja(11, {}, "PITBR_PodatPosiadStatusCBRDo.Data");
  pytanie(12, "PITBR_PodatnikMikroprzedsiebiorMalySredni");
  int nr = 13;
  for (std::string_view rodzaj : kKosztyKwalifikowane) {
    pozycja(nr++, {}, "PITBR_KK" + std::string(rodzaj) + "BezCBR.Kwota");
    pozycja(nr++, {}, "PITBR_KK" + std::string(rodzaj) + "ZCBR.Kwota");
  }
  pozycja(nr++, {}, "PITBR_RazemKKBezCBR.Kwota");
  pozycja(nr++, {}, "PITBR_RazemKKZCBR.Kwota");
  for (std::string_view pole : kOdliczenia) pozycja(nr++, {}, std::string(pole) + ".Kwota");
  pozycja(52, {}, "PITBR_DaneSpolka.PITBR_NazwaPelna.Tekst");
  pozycja(53, {}, "PITBR_DaneSpolka.PITBR_IdPodatkNIP.Tekst");
  pytanie(54, "PITBR_DaneSpolka.PITBR_SpolkaJestMikroMalySredniPrzeds");
  nr = 55;
  for (std::string_view pole : kOdliczeniaSpolki)
    pozycja(nr++, {}, "PITBR_SpolkaKwOdliczen." + std::string(pole) + ".Kwota");
  pytanie(59, "PITBR_BadaniaNaukowe");
  pytanie(60, "PITBR_PraceRozwojowe");
  AWiersze.Dodaj(Kratka("61_1", "PITBR_RodzBadaniaPodstawowe.Logiczny"));
  AWiersze.Dodaj(Kratka("62_1", "PITBR_RodzBadaniaAplikacyjne.Logiczny"));
  for (int jednostka = 1; jednostka <= kLiczbaJednostek; ++jednostka) {
    const std::string blok = "PITBR_DaneJednostkiNaukowej[" + std::to_string(jednostka) + "].";
    const std::string podpis = "F." + std::to_string(jednostka) + ".";
    const int pierwsza = 20 * (jednostka - 1) + 63;
    pozycja(pierwsza, podpis + "63", blok + "PITBR_NazwaPelnaJednostkiNaukowej.Tekst");
    for (std::size_t k = 0; k < std::size(kAdresJednostki); ++k) {
      const int pole = 64 + static_cast<int>(k);
      pozycja(pierwsza + 1 + static_cast<int>(k), podpis + std::to_string(pole),
              blok + "PITBR_AdresSiedzibyJednostkiNaukowej." + std::string(kAdresJednostki[k]) +
                  ".Tekst");
    }
  }
}

const TWierszeGenerowane& WierszePITBR() {
  static const TWierszeGenerowane wiersze(&DodajWierszePITBR);
  return wiersze;
}

// Version 2: the costs of art. 26e ust. 2 pkt 1 with their deduction (8, 9),
// pkt 2 to 4 and ust. 3 with theirs (10 to 14) and their total (15), the
// patent costs with theirs (16, 17), then the year's total, the costs left
// from earlier years, the deduction before and after the income limit and
// the refund (18 to 22). The deductions and the refund carry the question
// whether the program fills them ("9a", "14a", "17a", "22a"). The research
// institutions are part D, captioned "D.1.28" to "D.3.38" in blocks of
// twenty.
void DodajWierszePITBR2017(TWierszeGenerowane& AWiersze) {
  auto pozycja = [&AWiersze](int ANr, std::string APodpis, std::string ASciezka) {
    AWiersze.Dodaj(
        PozycjaWgSymbolu(static_cast<std::uint16_t>(ANr), AWiersze.Tekst(std::to_string(ANr)),
                         AWiersze.Tekst(std::move(APodpis)), AWiersze.Tekst(std::move(ASciezka))));
  };
  auto pytanie = [&AWiersze](int ANr, const std::string& AGrupa) {
    const std::string nr = std::to_string(ANr);
    AWiersze.Dodaj(Kratka(AWiersze.Tekst(nr + "_1"), AWiersze.Tekst(AGrupa + ".Tak.Logiczny")));
    AWiersze.Dodaj(Kratka(AWiersze.Tekst(nr + "_2"), AWiersze.Tekst(AGrupa + ".Nie.Logiczny")));
  };
  // A position the program may fill, with its question as the sub-position
  // "a" (the group numbered 1000 + the position).
  auto na_zadanie = [&AWiersze, &pozycja](int ANr, const std::string& APole) {
    pozycja(ANr, {}, APole + ".Kwota");
    const std::string nr = std::to_string(ANr);
    const std::string grupa = APole + "." + APole + "_DodatkDzialan";
    AWiersze.Dodaj(Podpozycja(AWiersze.Tekst(nr), AWiersze.Tekst(nr + "a"), AWiersze.Tekst(grupa)));
    const std::string numer_grupy = std::to_string(1000 + ANr);
    AWiersze.Dodaj(Kratka(AWiersze.Tekst(numer_grupy + "_1"), AWiersze.Tekst(nr + "a_1"),
                          AWiersze.Tekst(grupa + ".Tak.Logiczny")));
    AWiersze.Dodaj(Kratka(AWiersze.Tekst(numer_grupy + "_2"), AWiersze.Tekst(nr + "a_2"),
                          AWiersze.Tekst(grupa + ".Nie.Logiczny")));
  };
  const std::string osoba = "DaneIdentyfikacyjneOsobyFizycznej.";
  pozycja(1, {}, osoba + "NumerID.Tekst");
  pozycja(2, {}, "Rok.Rok");
  pozycja(3, {}, "PITBR_LacznaLiczbaPITBR.Liczba");
  pozycja(4, {}, osoba + "Nazwisko.Tekst");
  pozycja(5, {}, osoba + "Imie.Tekst");
  pozycja(6, {}, osoba + "DataUr.Data");
  pytanie(7, "PITBR_PodatnikMikroprzedsiebiorMalySredni");
  pozycja(8, {}, "PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1.Kwota");
  na_zadanie(9, "PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita");
  pozycja(10, {}, "PITBR_KosztKwalifikNabycMaterialowSurowcowArt26eUst2Pkt2.Kwota");
  pozycja(11, {}, "PITBR_KosztKwalifikEkspertyzOpiniiUslugDoradczychArt26eUst2Pkt3.Kwota");
  pozycja(12, {}, "PITBR_KosztKwalifikOdplatnKorzystZAparaturNaukBadawArt26eUst2Pkt4.Kwota");
  pozycja(13, {}, "PITBR_KosztKwalifikOdpisowAmortyzArt26eUst3.Kwota");
  na_zadanie(14, "PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb");
  pozycja(15, {}, "PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3.Kwota");
  pozycja(16, {}, "PITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5.Kwota");
  na_zadanie(17, "PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1");
  pozycja(18, {}, "PITBR_LacznaKwOdliczZaRokPodatk.Kwota");
  pozycja(19, {}, "PITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8.Kwota");
  pozycja(20, {}, "PITBR_KwKosztKwalifikPodlegOdlicz.Kwota");
  pozycja(21, {}, "PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG.Kwota");
  na_zadanie(22, "PITBR_KwDoZwrotu");
  pytanie(23, "PITBR_BadaniaNaukowe");
  pytanie(24, "PITBR_PraceRozwojowe");
  AWiersze.Dodaj(Kratka("25_1", "PITBR_RodzBadaniaPodstawowe.Logiczny"));
  AWiersze.Dodaj(Kratka("26_1", "PITBR_RodzBadaniaStosowane.Logiczny"));
  AWiersze.Dodaj(Kratka("27_1", "PITBR_RodzBadaniaPrzemyslowe.Logiczny"));
  for (int jednostka = 1; jednostka <= kLiczbaJednostek; ++jednostka) {
    const std::string blok = "PITBR_DaneJednostkiNaukowej[" + std::to_string(jednostka) + "].";
    const std::string podpis = "D." + std::to_string(jednostka) + ".";
    const int pierwsza = 20 * (jednostka - 1) + 38;
    pozycja(pierwsza, podpis + "28", blok + "PITBR_NazwaPelnaJednostkiNaukowej.Tekst");
    for (std::size_t k = 0; k < std::size(kAdresJednostki); ++k) {
      const int pole = 29 + static_cast<int>(k);
      pozycja(pierwsza + 1 + static_cast<int>(k), podpis + std::to_string(pole),
              blok + "PITBR_AdresSiedzibyJednostkiNaukowej." + std::string(kAdresJednostki[k]) +
                  ".Tekst");
    }
  }
}

const TWierszeGenerowane& WierszePITBR2017() {
  static const TWierszeGenerowane wiersze(&DodajWierszePITBR2017);
  return wiersze;
}

}  // namespace

const TMapaTransferu& MapaPITBR2017() {
  static const TMapaTransferu mapa("TransferPITBR", {{"PITBR.", {WierszePITBR2017().Wiersze()}}},
                                   kAliasyMapyPITBR);
  return mapa;
}

const TMapaTransferu& MapaPITBR() {
  static const TMapaTransferu mapa("TransferPITBR", {{"PITBR.", {WierszePITBR().Wiersze()}}},
                                   kAliasyMapyPITBR);
  return mapa;
}

void TransferPITBR(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // Each library models the form of its year.
  (ThisYear().ModelPITBR ? MapaPITBR() : MapaPITBR2017()).Uruchom(0, AForm, AWrapper, false);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyPITBR(MapaPITBR(), &TransferPITBR);
// Made at load time too, so that its rows are checked.
const TMapaTransferu& kSprawdzonaMapaPITBR2017 = MapaPITBR2017();

}  // namespace

}  // namespace calc
