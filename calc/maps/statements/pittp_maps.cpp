// The maps of the PIT/TP reports on transactions with related entities:
// the report of the older layout and the report of 2018, which is either the
// main report or a further sheet for one more related entity. Both are made
// almost wholly of yes/no boxes in groups (value bands, whether a
// transaction was made only with related entities, function profiles), each
// followed by the numbered positions of its block. The body is the same in
// both layouts; the report of 2018 numbers it five higher and names its
// nodes with "PITTPNew_" where the older one has "PITTP_".
//
// In the report of 2018 every kind of transaction is a node of its
// section's class, told apart by its place on the form; the path names the
// kind and then its section, and the aliases find the kind by its place.
#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/form/forms.h"
#include "calc/maps/statements/statement_maps.h"

namespace calc {

namespace {

using namespace wiersze;

// ---------------------------------------------------------------------------
// The body both layouts share

// The yes/no questions of the general part (groups 8 to 13 of the older
// layout).
constexpr std::string_view kPowiazaniaPITTP[] = {"UdzialWKapitInnePodmNieMniejNiz25Proc",
                                                 "UdzialWKapitInnePodmNieMniejNiz50Proc",
                                                 "UdzialWZarzadzaniuLubKontrolPodmiot",
                                                 "WystepPowiazOCharakterRodzin",
                                                 "PosiadaZagranicznyZaklad",
                                                 "JestZakladZagranicznPodmiot"};

// Restructuring and compensations (groups 23 to 28).
constexpr std::string_view kRestrukturyzacjaPITTP[] = {
    "ZmienilStruktureLubFormePrawna",        "ZmianWFunkcjachRyzykachAktywach",
    "RekompPieniezZaPrzenNaRzeczPodmPowiaz", "RekompNiePieniezZaPrzenNaRzeczPodmPowiaz",
    "RekompPieniezZaPrzejeteOdPodmPowiaz",   "RekompNiePieniezZaPrzejeteOdPodmPowiaz"};

constexpr std::string_view kTransakcjePITTP[] = {
    "SprzedTowar", "NabycTowar",   "OtrzWynKom",   "OtrzWynProd",  "OtrzWynKontr", "WyplWynKom",
    "WyplWynProd", "WyplWynKontr", "OtrzWynNajem", "WyplWynNajem", "OtrzWynUslug", "WyplWynUslug"};
constexpr std::string_view kFinansowePITTP[] = {"PrzychZTytNalezn", "KosztyZTytZobow",
                                                "PrzychZTytUdzielGwaran", "KosztyOtrzymGwaran"};
constexpr std::string_view kAktywaPITTP[] = {
    "SprzedRzeczAktywTrwalych", "NabycRzeczAktywTrwalych",      "SprzedAktywNiematerialn",
    "NabycAktywNiematerialn",   "OtrzymNaleznLicenc",           "WyplacNaleznLicenc",
    "ZbycieUdzialowAkcji",      "NabycZorganizCzesciPrzedsieb", "SprzedZorganizCzesciPrzedsieb",
    "ObjecUdzialowAkcjiWPodm",  "SprzedDlugotermAktywFinans",   "NabycDlugotermAktywFinans"};
constexpr std::string_view kCCAPITTP[] = {"WartoscCCA", "WysWkladPodatnDoCCA",
                                          "PrzychZTytUczestWCCA", "WysWyplPrzezPodatDoplatCCA",
                                          "WysOtrzymPrzezPodatDoplatCCA"};
constexpr std::string_view kCCAPITTPNew[] = {
    "WartoscCCA", "WysWkladPodmDoCCA", "PrzychPodmZTytUczestWCCA", "WysWyplPrzezPodmDoplatCCA",
    "WysOtrzymPrzezPodmDoplatCCA"};
constexpr std::string_view kPozostalePITTP[] = {"OtrzymWynagrZTytInnychNizPowyzsze",
                                                "WyplacWynagrZTytInnychNizPowyzsze"};

// Services and goods without remuneration (groups 135 to 140).
constexpr std::string_view kNieodplatnePITTP[] = {"PodatWykUslug",      "PodmPowWykUslug",
                                                  "PodatDokPrzekTow",   "PodmPowDokPrzekTow",
                                                  "PodatOtrzymNieodpl", "PodatDokNieodplatPrzekaz"};
constexpr std::string_view kNieodplatnePITTPNew[] = {
    "PodmWykUslugNaRzeczPodmPow",    "PodmPowWykUslugNaRzeczPodm", "PodmDokPrzekTowNaRzeczPodmPow",
    "PodmPowDokPrzekTowNaRzeczPodm", "PodmOtrzymNieodpl",          "PodmDokNieodplatPrzekaz"};

// The columns of a block: the value band, the only-related answer (empty in
// two-number blocks), the share and the country codes.
struct TKolumnyPITTP {
  std::string_view Wartosc;
  std::string_view Wylacznie;
  std::string_view Udzial;
  std::string_view Kody;
};

struct TUkladPITTP {
  std::string_view Przedrostek;
  // Added to the numbers of the older layout.
  int Przesuniecie;
  std::string_view SiedzibaRP;
  std::string_view SiedzibaInne;
  std::span<const std::string_view> CCA;
  std::span<const std::string_view> Nieodplatne;
  // The columns by section.
  TKolumnyPITTP Transakcje;
  TKolumnyPITTP Finansowe;
  TKolumnyPITTP Aktywa;
  TKolumnyPITTP UmowyCCA;
};

constexpr TKolumnyPITTP kKolumnyPITTP{"WartTransak", "TransWylZPodmPowiaz", "ProcUdzial",
                                      "KodyPanstw"};

constexpr TUkladPITTP kUkladPITTP{"PITTP_",
                                  0,
                                  "MajacSiedzibeNaTerytoriumRP",
                                  "MajacSiedzibeWInnymPanstwLubInnymTeryt",
                                  kCCAPITTP,
                                  kNieodplatnePITTP,
                                  kKolumnyPITTP,
                                  kKolumnyPITTP,
                                  {"WartTransak", {}, {}, "KodyPanstw"},
                                  {"WartTransak", {}, {}, "KodyPanstw"}};

// The financial transactions of the report of 2018 keep the older column
// names; the others name the other events as well.
constexpr TUkladPITTP kUkladPITTPNew{
    "PITTPNew_",
    5,
    "LiczPodmPowSiedzibNaTerytRP",
    "LiczPodmPowSiedzibWInnyPansInnyTeryt",
    kCCAPITTPNew,
    kNieodplatnePITTPNew,
    {"WartTransakInnychZdarz", "TransInneZdarzWylZPodmPowiaz", "ProcUdzial",
     "KodyPanstwStronTransakInnychZdarz"},
    {"WartTransak", "TransWylZPodmPowiaz", "ProcUdzial", "KodyPanstwStronTransak"},
    {"WartTransakInnychZdarz", {}, {}, "KodyPanstwStronTransakInnychZdarz"},
    {"WartTransak", {}, {}, "KodyPanstwStronTransak"}};

class TBudowaPITTP {
 public:
  TBudowaPITTP(TWierszeGenerowane& AWiersze, const TUkladPITTP& AUklad)
      : FWiersze(AWiersze), FUklad(AUklad) {}

  // A numbered position at the older layout's number.
  void Pozycja(int AStary, const std::string& ASciezka) {
    FWiersze.Dodaj(wiersze::Pozycja(Numer(AStary), FWiersze.Tekst(ASciezka)));
  }
  // The boxes of group n, one per option: n_1, n_2 ...
  void Kratki(int AStary, const std::string& AWezel,
              std::initializer_list<std::string_view> AOpcje) {
    const std::string grupa = std::to_string(Numer(AStary));
    int bit = 1;
    for (std::string_view opcja : AOpcje)
      FWiersze.Dodaj(
          wiersze::Kratka(FWiersze.Tekst(grupa + "_" + std::to_string(bit++)),
                          FWiersze.Tekst(AWezel + "." + std::string(opcja) + ".Logiczny")));
  }
  void TakNie(int AStary, std::string_view APytanie) {
    Kratki(AStary, Wezel(APytanie), {"Tak", "Nie"});
  }
  std::string Wezel(std::string_view ANazwa) const {
    return std::string(FUklad.Przedrostek) + std::string(ANazwa);
  }

  // The blocks of the kinds of one section from the older layout's number
  // n on; returns the number after them.
  int Bloki(int AStary, std::span<const std::string_view> ARodzaje, std::string_view ASekcja,
            const TKolumnyPITTP& AKolumny) {
    for (std::string_view rodzaj : ARodzaje) {
      const std::string blok = Wezel(rodzaj) + "." + Wezel(ASekcja) + ".";
      Kratki(AStary, blok + Wezel(AKolumny.Wartosc), {"OdPolDo10", "Powyz10Do50", "Powyz50"});
      if (!AKolumny.Wylacznie.empty()) {
        Kratki(AStary + 1, blok + Wezel(AKolumny.Wylacznie), {"Tak", "Nie"});
        Pozycja(AStary + 2, blok + Wezel(AKolumny.Udzial) + ".Procent");
        Pozycja(AStary + 3, blok + Wezel(AKolumny.Kody) + ".Tekst");
        AStary += 4;
      } else {
        Pozycja(AStary + 1, blok + Wezel(AKolumny.Kody) + ".Tekst");
        AStary += 2;
      }
    }
    return AStary;
  }

  void Tresc() {
    for (std::size_t i = 0; i < std::size(kPowiazaniaPITTP); ++i)
      TakNie(8 + static_cast<int>(i), kPowiazaniaPITTP[i]);
    Pozycja(14, Wezel(FUklad.SiedzibaRP) + ".Liczba");
    Pozycja(15, Wezel(FUklad.SiedzibaInne) + ".Liczba");
    Pozycja(16, Wezel("KodPodstawDzialalnWgPKD1") + ".Tekst");
    Pozycja(17, Wezel("KodPodstawDzialalnWgPKD2") + ".Tekst");
    Kratki(18, Wezel("Produkcja"),
           {"RozbudowaneFunkcjeIRyzyka", "OgraniczoneRyzyka", "ProstaUslugaProdukcyjna"});
    Kratki(19, Wezel("Dystrybucja"),
           {"RozbudowaneFunkcjeIRyzyka", "OgraniczoneRyzyka", "Komisant"});
    Kratki(20, Wezel("BadaniaIRozwoj"), {"RozbudowaneFunkcjeIRyzyka", "OgraniczoneRyzyka"});
    Kratki(21, Wezel("Finanse"),
           {"Bank", "PozabankowaDzialalnFinans", "Ubezpieczenia", "PosrednictwoFinansowe"});
    Kratki(22, Wezel("Uslugi"),
           {"RozbudowaneFunkcjeIRyzyka", "OgraniczoneRyzyka", "UslugiONiskiejWartosciDodanej"});
    for (std::size_t i = 0; i < std::size(kRestrukturyzacjaPITTP); ++i)
      TakNie(23 + static_cast<int>(i), kRestrukturyzacjaPITTP[i]);
    int nr = Bloki(29, kTransakcjePITTP, "TransLubInneZdarz", FUklad.Transakcje);
    nr = Bloki(nr, kFinansowePITTP, "TransakcjeFinansowe", FUklad.Finansowe);
    nr = Bloki(nr, kAktywaPITTP, "TransakcjeDotAktywow", FUklad.Aktywa);
    nr = Bloki(nr, FUklad.CCA, "UmowOPodzKosztWytwWartNiemat", FUklad.UmowyCCA);
    nr = Bloki(nr, kPozostalePITTP, "PozostTransak", FUklad.Transakcje);
    for (std::size_t i = 0; i < FUklad.Nieodplatne.size(); ++i)
      TakNie(nr + static_cast<int>(i), FUklad.Nieodplatne[i]);
  }

 private:
  std::uint16_t Numer(int AStary) const {
    return static_cast<std::uint16_t>(AStary + FUklad.Przesuniecie);
  }

  TWierszeGenerowane& FWiersze;
  const TUkladPITTP& FUklad;
};

// ---------------------------------------------------------------------------
// PIT/TP of the older layout

constexpr TAliasSciezki kAliasyMapyPITTP[] = {
    {"NumerID", "TNumerIdentyfikacyjny"}, {"Imie", "TPierwszeImie"}, {"DataUr", "TDataUrodzenia"},
    {"NrDokumentu", "^TPFTekst"},         {"Tak", "^TItemTak"},      {"Nie", "^TItemNie"},
};

void DodajWierszePITTP(TWierszeGenerowane& AWiersze) {
  AWiersze.Dodaj(Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"));
  AWiersze.Dodaj(Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"));
  AWiersze.Dodaj(Pozycja(4, "Rok.Rok"));
  AWiersze.Dodaj(Pozycja(5, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"));
  AWiersze.Dodaj(Pozycja(6, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"));
  AWiersze.Dodaj(Pozycja(7, "DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"));
  TBudowaPITTP(AWiersze, kUkladPITTP).Tresc();
}

const TWierszeGenerowane& WierszePITTP() {
  static const TWierszeGenerowane wiersze(&DodajWierszePITTP);
  return wiersze;
}

// ---------------------------------------------------------------------------
// The report of 2018

// The aliases of the report: its header's shared fields, its options, and
// every kind of transaction by its place among its section's nodes.
class TAliasyPITTPNew {
 public:
  TAliasyPITTPNew() {
    for (const TAliasSciezki& a : std::initializer_list<TAliasSciezki>{
             {"DaneIdentOsFiz", "TDaneIdentyfikacyjneOsobyFizycznej"},
             {"IdPESELLubNIP", "TNumerIdentyfikacyjny"},
             {"Imie", "TPierwszeImie"},
             {"RokPodatkowy", "TRok_NowaAnaliza"},
             {"UrzadSkarbowy", "TPITTPNew_UrzadSkarbowy"},
             {"NrDokumentu", "^TPFTekst"},
             {"ZlozenieSprawozdania", "^TZlozenieZeznania"},
             {"KorektaSprawozdania", "^TKorektaZeznania"},
             {"Tak", "^TPITSkala_Tak"},
             {"Nie", "^TPITSkala_Nie"},
             {"Bank", "^Tbank"}})
      FAliasy.push_back(a);
    Sekcja("TransLubInneZdarz", kTransakcjePITTP);
    Sekcja("TransakcjeFinansowe", kFinansowePITTP);
    Sekcja("TransakcjeDotAktywow", kAktywaPITTP);
    Sekcja("UmowOPodzKosztWytwWartNiemat", kCCAPITTPNew);
    Sekcja("PozostTransak", kPozostalePITTP);
  }
  TAliasyPITTPNew(const TAliasyPITTPNew&) = delete;
  TAliasyPITTPNew& operator=(const TAliasyPITTPNew&) = delete;

  std::span<const TAliasSciezki> Aliasy() const { return FAliasy; }

 private:
  // The kinds of a section, each its section's node at its place; the
  // section's own segment names that node again and takes no step.
  void Sekcja(std::string_view ASekcja, std::span<const std::string_view> ARodzaje) {
    const std::string klasa = "^TPITTPNew_" + std::string(ASekcja);
    for (std::size_t i = 0; i < ARodzaje.size(); ++i)
      FAliasy.push_back({Tekst("PITTPNew_" + std::string(ARodzaje[i])),
                         Tekst(klasa + "[" + std::to_string(i + 1) + "]")});
    FAliasy.push_back({Tekst("PITTPNew_" + std::string(ASekcja)), ""});
  }
  std::string_view Tekst(std::string ATekst) { return FTeksty.emplace_back(std::move(ATekst)); }

  std::deque<std::string> FTeksty;
  std::vector<TAliasSciezki> FAliasy;
};

const TAliasyPITTPNew& AliasyPITTPNew() {
  static const TAliasyPITTPNew aliasy;
  return aliasy;
}

// The entity the sheet concerns and the body: the whole of a further sheet.
void DodajPodmiotPITTPNew(TWierszeGenerowane& AWiersze) {
  AWiersze.Dodaj(Pozycja(201, "C.", "PITTPNew_DaneIdentyfPodmNr.Tekst"));
  AWiersze.Dodaj(Pozycja(11, "PITTPNew_NazwaPelna.Tekst"));
  AWiersze.Dodaj(Pozycja(12, "PITTPNew_IdNIP.Tekst"));
  TBudowaPITTP(AWiersze, kUkladPITTPNew).Tresc();
}

void DodajWierszePITTPNewGlowny(TWierszeGenerowane& AWiersze) {
  AWiersze.Dodaj(Pozycja(1, "DaneIdentOsFiz.IdPESELLubNIP.Tekst"));
  AWiersze.Dodaj(Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"));
  AWiersze.Dodaj(Pozycja(4, "RokPodatkowy.Rok"));
  AWiersze.Dodaj(Pozycja(5, "PITTPNew_LacznaLiczbaPodmiot.Liczba"));
  AWiersze.Dodaj(Pozycja(6, "UrzadSkarbowy.Tekst"));
  AWiersze.Dodaj(Kratka("7_1", "PITTPNew_CelZlozeniaSprawozdania.ZlozenieSprawozdania.Logiczny"));
  AWiersze.Dodaj(Kratka("7_2", "PITTPNew_CelZlozeniaSprawozdania.KorektaSprawozdania.Logiczny"));
  AWiersze.Dodaj(Pozycja(8, "DaneIdentOsFiz.Nazwisko.Tekst"));
  AWiersze.Dodaj(Pozycja(9, "DaneIdentOsFiz.Imie.Tekst"));
  AWiersze.Dodaj(Pozycja(10, "DaneIdentOsFiz.DataUrodzenia.Data"));
  DodajPodmiotPITTPNew(AWiersze);
}

const TWierszeGenerowane& WierszePITTPNewGlowny() {
  static const TWierszeGenerowane wiersze(&DodajWierszePITTPNewGlowny);
  return wiersze;
}
const TWierszeGenerowane& WierszePITTPNewZalacznik() {
  static const TWierszeGenerowane wiersze(&DodajPodmiotPITTPNew);
  return wiersze;
}

}  // namespace

const TMapaTransferu& MapaPITTP() {
  static const TMapaTransferu mapa("TransferPITTP", {{"PITTP.", {WierszePITTP().Wiersze()}}},
                                   kAliasyMapyPITTP);
  return mapa;
}

void TransferPITTP(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaPITTP().Uruchom(0, AForm, AWrapper, false);
}

const TMapaTransferu& MapaPITTPNew() {
  static const TMapaTransferu mapa(
      "TransferPITTPNew",
      {{"GlowWStosDoPITTP.PITTPNew.", {WierszePITTPNewGlowny().Wiersze()}},
       {"ZalWStosDoPITTP.PITTPNew.", {WierszePITTPNewZalacznik().Wiersze()}}},
      AliasyPITTPNew().Aliasy());
  return mapa;
}

void TransferPITTPNew(TFormularz* AForm, TDataTransferForm* AWrapper) {
  if (AForm == nullptr || AForm->ClassName() != "TPITTPNew") return;
  // Read once: a sheet keeps its bindings whatever the choice becomes.
  const TRozwiazywaczSciezek sciezki(AForm, {});
  auto* wybor =
      static_cast<TPFLogiczne*>(sciezki.Pole("CzymJestemWStosDoPITTP.GlowWStosDoPITTP.Logiczny"));
  const bool glowny = wybor != nullptr && wybor->Value();
  MapaPITTPNew().Uruchom(glowny ? kCzescPITTPGlowny : kCzescPITTPZalacznik, AForm, AWrapper, false);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyPITTP(MapaPITTP(), &TransferPITTP);
const TRejestracjaMapy kRejestracjaMapyPITTPNew(MapaPITTPNew(), &TransferPITTPNew);

}  // namespace

}  // namespace calc
