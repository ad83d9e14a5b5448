// The PIT/ZG map: the person and the country, the PIT-36 column by source
// (parts A and B, each income with its revenue and cost sub-positions, the
// cost choices as option groups whose boxes are numbered from the group),
// its totals, and the columns of PIT-36L, PIT-38 and PIT-39. The positions
// are numbered on from one to the next, so the form of 2017, which lacks the
// art. 27 ust. 8 business revenue and the unregistered activity, numbers
// them one lower from the business income on and letters the remaining
// sub-positions without gaps. On an annex of a PIT-36 the first choice of
// each cost group and the two statements on the art. 27g relief start
// ticked.
#include <string>

#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/maps/annex_maps.h"

namespace calc {

namespace {

using namespace wiersze;

constexpr TAliasSciezki kAliasyMapyPITZG[] = {
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
    {"Rok", "TPITZG_Rok"},
};

// The rows of one form, numbered as they are added.
class TBudowaPITZG {
 public:
  TBudowaPITZG(TWierszeGenerowane& AWiersze, bool AForma2018)
      : FWiersze(AWiersze), FForma2018(AForma2018) {}

  bool Forma2018() const noexcept { return FForma2018; }

  // The next numbered position, on the field APole.
  void Pozycja(std::string_view APole) {
    ++FNumer;
    FRodzic = FWiersze.Tekst(std::to_string(FNumer));
    FLitera = 'a';
    FWiersze.Dodaj(wiersze::Pozycja(static_cast<std::uint16_t>(FNumer), Tekst(APole)));
  }
  // A position whose number the form gives out of sequence.
  void Pozycja(int ANumer, std::string_view APole) {
    OdNumeru(ANumer);
    Pozycja(APole);
  }
  // The next position is numbered ANumer.
  void OdNumeru(int ANumer) { FNumer = ANumer - 1; }
  // The next sub-position of the last position.
  void Podpozycja(std::string_view APole,
                  TWartoscPoczatkowa APoczatkowa = TWartoscPoczatkowa::Brak) {
    const std::string_view litera = NastepnaLitera();
    FWiersze.Dodaj(ZPoczatkowa(wiersze::Podpozycja(FRodzic, litera, Tekst(APole)), APoczatkowa));
  }
  // The next sub-position as an option group (APole without its kind),
  // followed by its two options; on a PIT-36 the first starts chosen.
  void Grupa(std::string_view APole, std::string_view AOpcja1, std::string_view AOpcja2) {
    const std::string_view litera = NastepnaLitera();
    FWiersze.Dodaj(
        wiersze::Podpozycja(FRodzic, litera, Tekst(std::string(APole) + ".Wyliczeniowy")));
    const std::string grupa = TMapaTransferu::SymbolWiersza(FWiersze.Wiersze().back(), FRodzic);
    Opcja(grupa, litera, "_1", APole, AOpcja1, TWartoscPoczatkowa::NaPIT36);
    Opcja(grupa, litera, "_2", APole, AOpcja2, TWartoscPoczatkowa::Brak);
  }

 private:
  std::string_view NastepnaLitera() { return FWiersze.Tekst(std::string(FRodzic) + FLitera++); }
  std::string_view Tekst(std::string_view APole) { return FWiersze.Tekst(std::string(APole)); }
  void Opcja(const std::string& AGrupa, std::string_view ALitera, const char* AKoncowka,
             std::string_view APole, std::string_view AOpcja, TWartoscPoczatkowa APoczatkowa) {
    FWiersze.Dodaj(
        Kratka(FWiersze.Tekst(AGrupa + AKoncowka), FWiersze.Tekst(std::string(ALitera) + AKoncowka),
               Tekst(std::string(APole) + "." + std::string(AOpcja) + ".Logiczny"), APoczatkowa));
  }

  TWierszeGenerowane& FWiersze;
  bool FForma2018;
  int FNumer = 0;
  std::string_view FRodzic;
  char FLitera = 'a';
};

void DodajNaglowekPITZG(TBudowaPITZG& AB, TWierszeGenerowane& AWiersze) {
  AWiersze.Dodaj(KratkaZPodpisem("101_1", "skr.1/1",
                                 "DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"));
  AWiersze.Dodaj(KratkaZPodpisem("102_1", "skr.1/2",
                                 "DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"));
  AB.Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
  AB.Pozycja("Rok.Rok");
  AB.Pozycja("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
  AB.Pozycja("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst");
  AB.Pozycja("DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data");
  AB.Pozycja("PITZG_Panstwo.Tekst");
}

// Employment of part A or B (positions 8 and 9).
void DodajStosunekPracyPITZG(TBudowaPITZG& AB, char ACzesc) {
  const std::string x(1, ACzesc);
  const std::string dochod = "PITZG_" + x + "DochodSP";
  const std::string bez = dochod + ".PITZG_pp" + x + "SPBezAutors50Proc.";
  const std::string inf = bez + "PITZG_pp" + x + "KosztySPBezAutorskDodatkInf.";
  const std::string z = dochod + ".PITZG_pp" + x + "SPZAutors50Proc.";
  AB.Pozycja(dochod + ".Kwota");
  AB.Podpozycja(bez + "PITZG_pp" + x + "PrzychSP.Kwota");
  AB.Podpozycja(bez + "PITZG_pp" + x + "KosztySPKw.Kwota");
  AB.Grupa(inf + "PITZG_pp" + x + "KosztySPIloscSP", "ZJednegoSP", "ZWieluSP");
  AB.Grupa(inf + "PITZG_pp" + x + "KosztySPInfoDojazd", "BezDojazdu", "ZDojazdem");
  AB.Grupa(inf + "PITZG_pp" + x + "KosztySPDodatekZaRozlake", "NieBylWyplDodatekZaRozlake",
           "BylWyplDodatekZaRozlake");
  AB.Podpozycja(bez + "PITZG_pp" + x + "KosztySPBilety.Kwota");
  AB.Podpozycja(bez + "PITZG_pp" + x + "KosztySPAutorskie.Kwota");
  AB.Podpozycja(z + "PITZG_pp" + x + "PrzychSP50ProcKoszty.Kwota");
  AB.Podpozycja(z + "PITZG_pp" + x + "KosztySP50Proc.Kwota");
}

// Personal activity of part A or B (positions 15 and 16 of 2018).
void DodajDzialalnoscOsobistaPITZG(TBudowaPITZG& AB, char ACzesc) {
  const std::string x(1, ACzesc);
  const std::string dochod = "PITZG_" + x + "DochodDzialOsob";
  const std::string koszty = dochod + ".PITZG_pp" + x + "KosztyDzialOsob_";
  AB.Pozycja(dochod + ".Kwota");
  AB.Podpozycja(dochod + ".PITZG_pp" + x + "PrzychDzialOsob.Kwota");
  AB.Podpozycja(koszty + "Art13Pkt2i4i6i8Kw.Kwota");
  for (const char* punkt : {"5", "7", "9"}) {
    AB.Grupa(koszty + "Art13Pkt" + punkt + "IloscPodm", "ZJednegoStosunkuPrawnego",
             "ZKilkuStosunkowPrawnych");
    AB.Podpozycja(koszty + "Art13Pkt" + punkt + "Kw.Kwota");
  }
}

// An income of part A or B with its revenue and costs.
void DodajDochodZParyPITZG(TBudowaPITZG& AB, const std::string& ADochod,
                           const std::string& APrzychod, const std::string& AKoszty) {
  AB.Pozycja(ADochod + ".Kwota");
  AB.Podpozycja(ADochod + "." + APrzychod + ".Kwota");
  AB.Podpozycja(ADochod + "." + AKoszty + ".Kwota");
}

void DodajPrawaPITZG(TBudowaPITZG& AB) {
  constexpr std::string_view a = "PITZG_ADochodPrawa.";
  constexpr std::string_view b = "PITZG_BDochodPrawa.";
  constexpr std::string_view oswiadczenie =
      "PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn.";
  const std::string sa(a);
  const std::string sb(b);
  const std::string so(oswiadczenie);
  AB.Pozycja("PITZG_ADochodPrawa.Kwota");
  AB.Podpozycja(sa + "PITZG_ppAPrzychPrawa.Kwota");
  AB.Podpozycja(sa + "PITZG_ppAKosztyPrawa.Kwota");
  AB.Podpozycja(sa + "PITZG_ppAPrzychPrawa50ProcKoszty.Kwota");
  AB.Podpozycja(sa + "PITZG_ppAKosztyPrawa50Proc.Kwota");
  AB.Pozycja("PITZG_BDochodPrawa.Kwota");
  AB.Podpozycja(sb + "PITZG_ppBPrzychPrawa.Kwota");
  AB.Podpozycja(sb + "PITZG_ppBKosztyPrawa.Kwota");
  AB.Podpozycja(sb + "PITZG_ppBPrzychPrawa50ProcKoszty.Kwota");
  AB.Podpozycja(sb + "PITZG_ppBKosztyPrawa50Proc.Kwota");
  AB.Podpozycja(so + "PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod.Logiczny",
                TWartoscPoczatkowa::NaPIT36);
  AB.Podpozycja(sb + "PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn.Kwota");
  AB.Podpozycja(sb + "PITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn.Kwota");
  AB.Podpozycja(sb + "PITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn.Kwota");
  AB.Podpozycja(sb + "PITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn.Kwota");
  AB.Pozycja("PITZG_BPodatekPrawa.Kwota");
  AB.Podpozycja(so + "PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek.Logiczny",
                TWartoscPoczatkowa::NaPIT36);
  AB.Podpozycja("PITZG_BPodatekPrawa.PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn.Kwota");
}

// Other sources and pensions; the form of 2018 adds the unregistered
// activity of art. 20 ust. 1ba to each position.
void DodajInneZrodlaPITZG(TBudowaPITZG& AB) {
  const bool nowa = AB.Forma2018();
  const std::string a = "PITZG_ADochodInneZrodlaIEmer.";
  const std::string b = "PITZG_BDochodInneZrodlaIEmer.";
  const std::string p = "PITZG_PodatekInneZrodlaIEmer.";
  AB.Pozycja(a + "Kwota");
  AB.Podpozycja(a + "PITZG_pp1APrzychEmer.Kwota");
  AB.Podpozycja(a + "PITZG_pp4AInneZrodla.Kwota");
  AB.Podpozycja(a + "PITZG_pp5AInneZrodla.Kwota");
  if (nowa) {
    AB.Podpozycja(a + "PITZG_pp9AInneZrodla.Kwota");
    AB.Podpozycja(a + "PITZG_pp10AInneZrodla.Kwota");
  }
  AB.Podpozycja(a + "PITZG_pp6AInneZrodla.Kwota");
  AB.Podpozycja(a + "PITZG_pp7AInneZrodla.Kwota");
  AB.Pozycja(b + "Kwota");
  AB.Podpozycja(b + "PITZG_pp1BPrzychEmer.Kwota");
  AB.Podpozycja(b + "PITZG_pp2BPrzychEmer.Kwota");
  AB.Podpozycja(b + "PITZG_pp5BInneZrodla.Kwota");
  AB.Podpozycja(b + "PITZG_pp6BInneZrodla.Kwota");
  if (nowa) {
    AB.Podpozycja(b + "PITZG_pp9BInneZrodla.Kwota");
    AB.Podpozycja(b + "PITZG_pp10BInneZrodla.Kwota");
  }
  AB.Podpozycja(b + "PITZG_pp7BInneZrodla.Kwota");
  AB.Podpozycja(b + "PITZG_pp8BInneZrodla.Kwota");
  AB.Pozycja(p + "Kwota");
  AB.Podpozycja(p + "PITZG_pp1PodatekEmerytury.Kwota");
  AB.Podpozycja(p + "PITZG_pp2PodatekOdplatneZbycie.Kwota");
  if (nowa) AB.Podpozycja(p + "PITZG_pp4PodatekDzialNierejestrArt20Ust1ba.Kwota");
  AB.Podpozycja(p + "PITZG_pp3PodatekInneZrodla.Kwota");
}

void DodajWierszePITZG(TWierszeGenerowane& AWiersze, bool AForma2018) {
  TBudowaPITZG b(AWiersze, AForma2018);
  DodajNaglowekPITZG(b, AWiersze);
  // Position 7 (the return the annex goes with) is not bound.
  b.OdNumeru(8);
  DodajStosunekPracyPITZG(b, 'A');
  DodajStosunekPracyPITZG(b, 'B');
  b.Pozycja("PITZG_PodatekSP.Kwota");
  if (AForma2018) b.Pozycja("PITZG_APrzychDGArt27Ust8.Kwota");
  DodajDochodZParyPITZG(b, "PITZG_ADochodDG", "PITZG_ppAPrzychDG", "PITZG_ppAKosztyDG");
  DodajDochodZParyPITZG(b, "PITZG_BDochodDG", "PITZG_ppBPrzychDG", "PITZG_ppBKosztyDG");
  b.Pozycja("PITZG_BPodatekDG.Kwota");
  DodajDzialalnoscOsobistaPITZG(b, 'A');
  DodajDzialalnoscOsobistaPITZG(b, 'B');
  b.Pozycja("PITZG_BPodatekDzialOsob.Kwota");
  DodajDochodZParyPITZG(b, "PITZG_ADochodNajem", "PITZG_ppAPrzychNajem", "PITZG_ppAKosztyNajem");
  DodajDochodZParyPITZG(b, "PITZG_BDochodNajem", "PITZG_ppBPrzychNajem", "PITZG_ppBKosztyNajem");
  b.Pozycja("PITZG_BPodatekNajem.Kwota");
  DodajPrawaPITZG(b);
  DodajInneZrodlaPITZG(b);
  b.Pozycja("PITZG_RazemPrzychArt27Ust8.Kwota");
  b.Pozycja("PITZG_RazemPrzychArt27Ust9i9a.Kwota");
  b.Pozycja("PITZG_RazemPodatekZaplaconyZaGranica.Kwota");
  // The columns of PIT-36L, PIT-38 and PIT-39.
  DodajDochodZParyPITZG(b, "PITZG_DochodDGLin", "PITZG_ppBPrzychDGLin", "PITZG_ppBKosztyDGLin");
  b.Pozycja("PITZG_PodatekDGLin.Kwota");
  DodajDochodZParyPITZG(b, "PITZG_DochodPapiery", "PITZG_ppBPrzychPapiery",
                        "PITZG_ppBKosztyPapiery");
  b.Pozycja("PITZG_PodatekPapiery.Kwota");
  DodajDochodZParyPITZG(b, "PITZG_DochodNieruchomosci", "PITZG_ppBPrzychNieruchomosci",
                        "PITZG_ppBKosztyNieruchomosci");
  b.Podpozycja("PITZG_DochodNieruchomosci.PITZG_ppBSumaOdpisowAmort.Kwota");
  b.Pozycja("PITZG_PodatekNieruchomosci.Kwota");
}

const TWierszeGenerowane& WierszePITZG() {
  static const TWierszeGenerowane wiersze(
      [](TWierszeGenerowane& AWiersze) { DodajWierszePITZG(AWiersze, true); });
  return wiersze;
}

const TWierszeGenerowane& WierszePITZG2017() {
  static const TWierszeGenerowane wiersze(
      [](TWierszeGenerowane& AWiersze) { DodajWierszePITZG(AWiersze, false); });
  return wiersze;
}

// Leaves the form's initialisation state however the map ends.
class TInicjalizacjaPITZG {
 public:
  explicit TInicjalizacjaPITZG(TFormularz* AForm) : FForm(AForm) {
    if (FForm != nullptr) FForm->SetInitializing(true);
  }
  ~TInicjalizacjaPITZG() {
    if (FForm != nullptr) FForm->SetInitializing(false);
  }
  TInicjalizacjaPITZG(const TInicjalizacjaPITZG&) = delete;
  TInicjalizacjaPITZG& operator=(const TInicjalizacjaPITZG&) = delete;

 private:
  TFormularz* FForm;
};

}  // namespace

const TMapaTransferu& MapaPITZG() {
  static const TMapaTransferu mapa("TransferPITZG", {{"PITZG.", {WierszePITZG().Wiersze()}}},
                                   kAliasyMapyPITZG);
  return mapa;
}

const TMapaTransferu& MapaPITZG2017() {
  static const TMapaTransferu mapa("TransferPITZG", {{"PITZG.", {WierszePITZG2017().Wiersze()}}},
                                   kAliasyMapyPITZG);
  return mapa;
}

bool TransferPITZG_IsPIT36(TFormularz* AForm) {
  auto* zalacznik = dynamic_cast<TZalacznik*>(AForm);
  TFormularz* glowny = zalacznik != nullptr ? zalacznik->FormularzGlowny() : nullptr;
  return glowny != nullptr && glowny->Is<TPITSkala>() &&
         static_cast<TPITSkala*>(glowny)->JestPIT36();
}

void TransferPITZG(TFormularz* AForm, TDataTransferForm* AWrapper) {
  auto* zg = dynamic_cast<TPITZG*>(AForm);
  // The form of 2017 is the one whose model has no art. 27 ust. 8 business
  // revenue.
  const bool forma2017 = zg != nullptr && zg->PIT36 != nullptr && zg->PIT36->DG != nullptr &&
                         zg->PIT36->DG->PITZG_APrzychDGArt27Ust8 == nullptr;
  const TInicjalizacjaPITZG inicjalizacja(AForm);
  (forma2017 ? MapaPITZG2017() : MapaPITZG())
      .Uruchom(0, AForm, AWrapper, false, TransferPITZG_IsPIT36(AForm));
}

namespace {

const TRejestracjaMapy kRejestracjaMapyPITZG(MapaPITZG(), &TransferPITZG);
// Checked when the library loads as the map of 2018 is.
const TMapaTransferu& kSprawdzonaMapaPITZG2017 = MapaPITZG2017();

}  // namespace

}  // namespace calc
