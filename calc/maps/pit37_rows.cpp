// The rows of the PIT-36/PIT-37 map: PIT-37. Paths are written without
// the part's prefix ("PIT36.PIT36PIT37.", "PIT37.PIT36PIT37.").
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/maps/pit_skala_rows.h"

namespace calc {

namespace {
using namespace wiersze;
}  // namespace

// PIT-37: the identifiers and the document number (before the rows both
// returns share, WierszeNaglowkaPITSkali).
std::span<const TWierszMapy> WierszePIT37Naglowek() {
  // The array is static, so the span returned below still points at live rows after the call ends;
  // as a plain local it would dangle. Being constexpr, it is built at compile time, so each row
  // helper used here has to be usable in a constant expression. A person's two strike-out boxes
  // stand before that person's identifier: 201_1 and 202_1 before position 1, 203_1 and 204_1
  // before position 2. Each Alias repeats the number of the Pozycja just above it, so renumbering
  // one means renumbering both. The key and the label may differ: position 600 is labelled "3. Nr
  // dok".
  static constexpr TWierszMapy kWiersze[] = {
      KratkaZPodpisem("201_1", "skr.1/1",
                      "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
      KratkaZPodpisem("202_1", "skr.1/2",
                      "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"),
      Pozycja(1, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
      Alias("1", "NumerIdentPodatnika"),
      KratkaZPodpisem("203_1", "skr.2/1",
                      "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
      KratkaZPodpisem("204_1", "skr.2/2",
                      "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"),
      Pozycja(2, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
      Alias("2", "NumerIdentMalzonka"),
      Pozycja(600, "3. Nr dok", "NrDokumentu.Tekst"),
  };
  // The span takes its length from the array type, so a row can be added or removed above without
  // a count to keep in step. It is a view and owns nothing: every call hands out the same
  // read-only rows, and the caller has nothing to free.
  return kWiersze;
}

// PIT-37: every position after the taxpayer's postal code, in the printed
// order.
std::span<const TWierszMapy> WierszePIT37() {
  // Box keys under a lettered sub-position are built as the letter's place in the alphabet times
  // 1000 plus the position, then the choice: 36b gives 2 * 1000 + 36, so 2036_1 and 2036_2, and
  // 46f gives 6046_1. The spouse's income block repeats the taxpayer's 31 positions later with the
  // same letters: 35 becomes 66, 46c becomes 77c, 65 becomes 96. A change in one block usually
  // needs its twin changed, but the starting value differs: the first box of a pair under 36 and
  // 46 has Zawsze, under 67 and 77 MalzonkowieRazem.
  static constexpr TWierszMapy kWiersze[] = {
      Pozycja(23, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
      Alias("23", "NazwiskoMalzonka"),
      Pozycja(24, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
      Alias("24", "ImieMalzonka"),
      Pozycja(25, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
      Alias("25", "DataUrMalzonka"),
      Pozycja(26, "Malzonek.AdresOsobyFizycznej.Kraj.Tekst"),
      Podpozycja("26", "26a",
                 "Malzonek.AdresOsobyFizycznej.AdresZamieszMalzonkTakiSamJakPodatn.Logiczny"),
      Alias("26", "KrajMalzonka"),
      Pozycja(27, "Malzonek.AdresOsobyFizycznej.Wojewodztwo.Tekst"),
      Alias("27", "WojMalzonka"),
      Pozycja(28, "Malzonek.AdresOsobyFizycznej.Powiat.Tekst"),
      Alias("28", "PowMalzonka"),
      Pozycja(29, "Malzonek.AdresOsobyFizycznej.Gmina.Tekst"),
      Alias("29", "GmiMalzonka"),
      Pozycja(30, "Malzonek.AdresOsobyFizycznej.Ulica.Tekst"),
      Alias("30", "UliMalzonka"),
      Pozycja(31, "Malzonek.AdresOsobyFizycznej.NrDomu.Tekst"),
      Alias("31", "NrDMalzonka"),
      Pozycja(32, "Malzonek.AdresOsobyFizycznej.NrLokalu.Tekst"),
      Alias("32", "NrLMalzonka"),
      Pozycja(33, "Malzonek.AdresOsobyFizycznej.Miejscowosc.Tekst"),
      Alias("33", "MieMalzonka"),
      Pozycja(34, "Malzonek.AdresOsobyFizycznej.KodPocztowy.Tekst"),
      Alias("34", "KodPMalzonka"),
      Pozycja(35, "Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota"),
      Pozycja(36, "Podatnik.PIT36PIT37_KosztySP.Kwota"),
      Podpozycja(
          "36", "36a",
          "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw.PIT36PIT37_ppKosztySPKwKraj.Kwota"),
      PodpozycjaBezWiersza("36", "36b",
                           "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPIloscSP.Wyliczeniowy"),
      Kratka("2036_1", "36b_1",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPIloscSP.ZJednegoSP.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("2036_2", "36b_2",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPIloscSP.ZWieluSP.Logiczny"),
      PodpozycjaBezWiersza("36", "36c",
                           "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPInfoDojazd.Wyliczeniowy"),
      Kratka("3036_1", "36c_1",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPInfoDojazd.BezDojazdu.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("3036_2", "36c_2",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPInfoDojazd.ZDojazdem.Logiczny"),
      PodpozycjaBezWiersza("36", "36d",
                           "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPDodatekZaRozlake.Wyliczeniowy"),
      Kratka("4036_1", "36d_1",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPDodatekZaRozlake.NieBylWyplDodatekZaRozlake.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("4036_2", "36d_2",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPDodatekZaRozlake.BylWyplDodatekZaRozlake.Logiczny"),
      Podpozycja("36", "36e",
                 "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBilety.PIT36PIT37_"
                 "ppKosztySPKrajBilety.Kwota"),
      Podpozycja("36", "36f",
                 "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPAutorskie.PIT36PIT37_"
                 "ppKosztySPAutorskieKraj.Kwota"),
      Pozycja(37, "Podatnik.PIT36PIT37_DochodSP.Kwota"),
      Pozycja(38, "Podatnik.PIT36PIT37_StrataSP.Kwota"),
      Pozycja(39, "Podatnik.PIT36PIT37_ZalSP.Kwota"),
      Pozycja(
          40,
          "Podatnik.PIT36PIT37_PrzychSP50ProcKoszty.PIT36PIT37_ppPrzychSP50ProcKosztyKraj.Kwota"),
      Pozycja(41, "Podatnik.PIT36PIT37_KosztySP50Proc.PIT36PIT37_ppKosztySP50ProcKraj.Kwota"),
      Pozycja(42, "Podatnik.PIT36PIT37_PrzychEmer.Kwota"),
      Pozycja(43, "Podatnik.PIT36PIT37_DochodEmer.Kwota"),
      Pozycja(44, "Podatnik.PIT36PIT37_ZalEmer.Kwota"),
      Pozycja(45, "Podatnik.PIT36PIT37_PrzychDzialOsob.PIT36PIT37_ppKrajPrzychDzialOsob.Kwota"),
      Pozycja(46, "Podatnik.PIT36PIT37_KosztyDzialOsob.Kwota"),
      Podpozycja("46", "46a",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8."
                 "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj.Kwota"),
      PodpozycjaBezWiersza("46", "46b",
                           "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm.Wyliczeniowy"),
      Kratka("2046_1", "46b_1",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt5IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("2046_2", "46b_2",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt5IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("46", "46c",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt5KwKraj.Kwota"),
      PodpozycjaBezWiersza("46", "46d",
                           "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm.Wyliczeniowy"),
      Kratka("4046_1", "46d_1",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt7IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("4046_2", "46d_2",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt7IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("46", "46e",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt7KwKraj.Kwota"),
      PodpozycjaBezWiersza("46", "46f",
                           "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm.Wyliczeniowy"),
      Kratka("6046_1", "46f_1",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt9IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("6046_2", "46f_2",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt9IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("46", "46g",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt9KwKraj.Kwota"),
      Pozycja(47, "Podatnik.PIT36PIT37_DochodDzialOsob.Kwota"),
      Pozycja(48, "Podatnik.PIT36PIT37_StrataDzialOsob.Kwota"),
      Pozycja(49, "Podatnik.PIT36PIT37_ZalDzialOsob.Kwota"),
      Pozycja(50, "Podatnik.PIT36PIT37_PrzychPrawa.PIT36PIT37_ppKrajPrzychPrawa.Kwota"),
      Pozycja(51, "Podatnik.PIT36PIT37_KosztyPrawa.PIT36PIT37_ppKrajKosztyPrawa.Kwota"),
      Pozycja(52, "Podatnik.PIT36PIT37_DochodPrawa.Kwota"),
      Pozycja(53, "Podatnik.PIT36PIT37_StrataPrawa.Kwota"),
      Pozycja(54, "Podatnik.PIT36PIT37_ZalPrawa.Kwota"),
      Pozycja(55,
              "Podatnik.PIT36PIT37_PrzychPrawa50ProcKoszty.PIT36PIT37_"
              "ppKrajPrzychPrawa50ProcKoszty.Kwota"),
      Pozycja(56, "Podatnik.PIT36PIT37_KosztyPrawa50Proc.PIT36PIT37_ppKrajKosztyPrawa50Proc.Kwota"),
      Pozycja(57, "Podatnik.PIT36PIT37_PrzychInneZrodla.PIT36PIT37_ppKrajPrzychInneZrodla.Kwota"),
      Pozycja(58, "Podatnik.PIT36PIT37_KosztyInneZrodla.PIT36PIT37_ppKrajKosztyInneZrodla.Kwota"),
      Pozycja(59, "Podatnik.PIT36PIT37_DochodInneZrodla.Kwota"),
      Pozycja(60, "Podatnik.PIT36PIT37_StrataInneZrodla.Kwota"),
      Pozycja(61, "Podatnik.PIT36PIT37_ZalInneZrodla.Kwota"),
      Pozycja(62, "Podatnik.PIT36PIT37_RazemPrzych.Kwota"),
      Pozycja(63, "Podatnik.PIT36PIT37_RazemKoszty.Kwota"),
      Pozycja(64, "Podatnik.PIT36PIT37_RazemDochod.Kwota"),
      Alias("64", "RazemDochodPodatnika"),
      Pozycja(65, "Podatnik.PIT36PIT37_RazemZal.Kwota"),
      Pozycja(66, "Malzonek.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota"),
      Pozycja(67, "Malzonek.PIT36PIT37_KosztySP.Kwota"),
      Podpozycja(
          "67", "67a",
          "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw.PIT36PIT37_ppKosztySPKwKraj.Kwota"),
      PodpozycjaBezWiersza("67", "67b",
                           "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPIloscSP.Wyliczeniowy"),
      Kratka("2067_1", "67b_1",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPIloscSP.ZJednegoSP.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("2067_2", "67b_2",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPIloscSP.ZWieluSP.Logiczny"),
      PodpozycjaBezWiersza("67", "67c",
                           "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPInfoDojazd.Wyliczeniowy"),
      Kratka("3067_1", "67c_1",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPInfoDojazd.BezDojazdu.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("3067_2", "67c_2",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPInfoDojazd.ZDojazdem.Logiczny"),
      PodpozycjaBezWiersza("67", "67d",
                           "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPDodatekZaRozlake.Wyliczeniowy"),
      Kratka("4067_1", "67d_1",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPDodatekZaRozlake.NieBylWyplDodatekZaRozlake.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("4067_2", "67d_2",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPDodatekZaRozlake.BylWyplDodatekZaRozlake.Logiczny"),
      Podpozycja("67", "67e",
                 "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBilety.PIT36PIT37_"
                 "ppKosztySPKrajBilety.Kwota"),
      Podpozycja("67", "67f",
                 "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPAutorskie.PIT36PIT37_"
                 "ppKosztySPAutorskieKraj.Kwota"),
      Pozycja(68, "Malzonek.PIT36PIT37_DochodSP.Kwota"),
      Pozycja(69, "Malzonek.PIT36PIT37_StrataSP.Kwota"),
      Pozycja(70, "Malzonek.PIT36PIT37_ZalSP.Kwota"),
      Pozycja(
          71,
          "Malzonek.PIT36PIT37_PrzychSP50ProcKoszty.PIT36PIT37_ppPrzychSP50ProcKosztyKraj.Kwota"),
      Pozycja(72, "Malzonek.PIT36PIT37_KosztySP50Proc.PIT36PIT37_ppKosztySP50ProcKraj.Kwota"),
      Pozycja(73, "Malzonek.PIT36PIT37_PrzychEmer.Kwota"),
      Pozycja(74, "Malzonek.PIT36PIT37_DochodEmer.Kwota"),
      Pozycja(75, "Malzonek.PIT36PIT37_ZalEmer.Kwota"),
      Pozycja(76, "Malzonek.PIT36PIT37_PrzychDzialOsob.PIT36PIT37_ppKrajPrzychDzialOsob.Kwota"),
      Pozycja(77, "Malzonek.PIT36PIT37_KosztyDzialOsob.Kwota"),
      Podpozycja("77", "77a",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8."
                 "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj.Kwota"),
      PodpozycjaBezWiersza("77", "77b",
                           "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm.Wyliczeniowy"),
      Kratka("2077_1", "77b_1",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt5IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("2077_2", "77b_2",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt5IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("77", "77c",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt5KwKraj.Kwota"),
      PodpozycjaBezWiersza("77", "77d",
                           "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm.Wyliczeniowy"),
      Kratka("4077_1", "77d_1",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt7IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("4077_2", "77d_2",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt7IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("77", "77e",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt7KwKraj.Kwota"),
      PodpozycjaBezWiersza("77", "77f",
                           "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm.Wyliczeniowy"),
      Kratka("6077_1", "77f_1",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt9IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("6077_2", "77f_2",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt9IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("77", "77g",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt9KwKraj.Kwota"),
      Pozycja(78, "Malzonek.PIT36PIT37_DochodDzialOsob.Kwota"),
      Pozycja(79, "Malzonek.PIT36PIT37_StrataDzialOsob.Kwota"),
      Pozycja(80, "Malzonek.PIT36PIT37_ZalDzialOsob.Kwota"),
      Pozycja(81, "Malzonek.PIT36PIT37_PrzychPrawa.PIT36PIT37_ppKrajPrzychPrawa.Kwota"),
      Pozycja(82, "Malzonek.PIT36PIT37_KosztyPrawa.PIT36PIT37_ppKrajKosztyPrawa.Kwota"),
      Pozycja(83, "Malzonek.PIT36PIT37_DochodPrawa.Kwota"),
      Pozycja(84, "Malzonek.PIT36PIT37_StrataPrawa.Kwota"),
      Pozycja(85, "Malzonek.PIT36PIT37_ZalPrawa.Kwota"),
      Pozycja(86,
              "Malzonek.PIT36PIT37_PrzychPrawa50ProcKoszty.PIT36PIT37_"
              "ppKrajPrzychPrawa50ProcKoszty.Kwota"),
      Pozycja(87, "Malzonek.PIT36PIT37_KosztyPrawa50Proc.PIT36PIT37_ppKrajKosztyPrawa50Proc.Kwota"),
      Pozycja(88, "Malzonek.PIT36PIT37_PrzychInneZrodla.PIT36PIT37_ppKrajPrzychInneZrodla.Kwota"),
      Pozycja(89, "Malzonek.PIT36PIT37_KosztyInneZrodla.PIT36PIT37_ppKrajKosztyInneZrodla.Kwota"),
      Pozycja(90, "Malzonek.PIT36PIT37_DochodInneZrodla.Kwota"),
      Pozycja(91, "Malzonek.PIT36PIT37_StrataInneZrodla.Kwota"),
      Pozycja(92, "Malzonek.PIT36PIT37_ZalInneZrodla.Kwota"),
      Pozycja(93, "Malzonek.PIT36PIT37_RazemPrzych.Kwota"),
      Pozycja(94, "Malzonek.PIT36PIT37_RazemKoszty.Kwota"),
      Pozycja(95, "Malzonek.PIT36PIT37_RazemDochod.Kwota"),
      Alias("95", "RazemDochodMalzonka"),
      Pozycja(96, "Malzonek.PIT36PIT37_RazemZal.Kwota"),
      Pozycja(97, "Podatnik.PIT36PIT37_SkladkaZUS.Kwota"),
      Podpozycja("97", "97a", "Podatnik.PIT36PIT37_SkladkaZUS.PIT36PIT37_ppSkladkaZUS.Kwota"),
      Pozycja(98, "Malzonek.PIT36PIT37_SkladkaZUS.Kwota"),
      Podpozycja("98", "98a", "Malzonek.PIT36PIT37_SkladkaZUS.PIT36PIT37_ppSkladkaZUS.Kwota"),
      Pozycja(99, "Podatnik.PIT36PIT37_OdliczeniaOdDochodu.Kwota"),
      Pozycja(100, "Malzonek.PIT36PIT37_OdliczeniaOdDochodu.Kwota"),
      Pozycja(101, "PIT36PIT37_OdsetkiOdKredytu.Kwota"),
      Pozycja(102, "PIT36PIT37_DochodPoOdliczeniach.Kwota"),
      Pozycja(103, "PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.Kwota"),
      Podpozycja("103", "103a",
                 "PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
                 "OdliczeniaMieszkanioweOdDochodu.Kwota"),
      Podpozycja("103", "103b",
                 "PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
                 "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"),
      Pozycja(104, "PIT36PIT37_PodstawaObliczeniaPodatku.Kwota"),
      Pozycja(105, "PIT36PIT37_ObliczonyPodatek.Kwota"),
      Pozycja(106, "PIT36PIT37_DoliczeniaDoPodatku.Kwota"),
      // The deductions from the tax come straight off 105 + 106: the PIT-37
      // has no box for the tax itself.
      Pozycja(107, "Podatnik.PIT36PIT37_SkladkaZdrowotna.Kwota"),
      Podpozycja("107", "107a",
                 "Podatnik.PIT36PIT37_SkladkaZdrowotna.PIT36PIT37_ppSkladkaZdrowotna.Kwota"),
      Pozycja(108, "Malzonek.PIT36PIT37_SkladkaZdrowotna.Kwota"),
      Podpozycja("108", "108a",
                 "Malzonek.PIT36PIT37_SkladkaZdrowotna.PIT36PIT37_ppSkladkaZdrowotna.Kwota"),
      Pozycja(109, "Podatnik.PIT36PIT37_OdliczeniaOdPodatku.Kwota"),
      Pozycja(110, "Malzonek.PIT36PIT37_OdliczeniaOdPodatku.Kwota"),
      Pozycja(111, "PIT36PIT37_PodatekPoOdliczeniach.Kwota"),
      Pozycja(112, "PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.Kwota"),
      Podpozycja("112", "112a",
                 "PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
                 "OdliczeniaMieszkanioweOdPodatku.Kwota"),
      Podpozycja("112", "112b",
                 "PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
                 "UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"),
      Pozycja(113, "PIT36PIT37_PodatekNalezny.Kwota"),
      Alias("113", "PodatekNalezny"),
      Pozycja(114, "PIT36PIT37_KwotaDoZaplaty.Kwota"),
      Pozycja(115, "PIT36PIT37_Nadplata.Kwota"),
      Pozycja(116, "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.Kwota"),
      PodpozycjaBezWiersza("116", "116a",
                           "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                           "ppSkladNaUbezpSpoleczIZdrow.Wyliczeniowy"),
      Kratka("1116_1", "116a_1",
             "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow."
             "Tak.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("1116_2", "116a_2",
             "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow."
             "Nie.Logiczny"),
      Podpozycja("116", "116b",
                 "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpSpoleczPIT36PIT37.Kwota"),
      Podpozycja("116", "116c",
                 "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpSpoleczPIT36L.Kwota"),
      Podpozycja("116", "116d",
                 "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpSpoleczPIT28.Kwota"),
      Podpozycja("116", "116e",
                 "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpZdrowPIT36PIT37.Kwota"),
      Podpozycja("116", "116f",
                 "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpZdrowPIT36L.Kwota"),
      Podpozycja("116", "116g",
                 "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpZdrowPIT28.Kwota"),
      Podpozycja("116", "116h",
                 "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpZdrowPIT16A.Kwota"),
      Podpozycja("116", "116i",
                 "Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpZdrowPIT19A.Kwota"),
      Pozycja(117, "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.Kwota"),
      PodpozycjaBezWiersza("117", "117a",
                           "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                           "ppSkladNaUbezpSpoleczIZdrow.Wyliczeniowy"),
      Kratka("1117_1", "117a_1",
             "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow."
             "Tak.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("1117_2", "117a_2",
             "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow."
             "Nie.Logiczny"),
      Podpozycja("117", "117b",
                 "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpSpoleczPIT36PIT37.Kwota"),
      Podpozycja("117", "117c",
                 "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpSpoleczPIT36L.Kwota"),
      Podpozycja("117", "117d",
                 "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpSpoleczPIT28.Kwota"),
      Podpozycja("117", "117e",
                 "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpZdrowPIT36PIT37.Kwota"),
      Podpozycja("117", "117f",
                 "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpZdrowPIT36L.Kwota"),
      Podpozycja("117", "117g",
                 "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpZdrowPIT28.Kwota"),
      Podpozycja("117", "117h",
                 "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpZdrowPIT16A.Kwota"),
      Podpozycja("117", "117i",
                 "Malzonek.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                 "ppSkladNaUbezpZdrowPIT19A.Kwota"),
      Pozycja(118, "Podatnik.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod.Kwota"),
      PodpozycjaBezWiersza("118", "118a",
                           "Podatnik.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod.PIT36PIT37_"
                           "ppObliczKwDodatkZwrotUlgaNaDzieci.Wyliczeniowy"),
      Kratka(
          "1118_1", "118a_1",
          "Podatnik.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod.PIT36PIT37_"
          "ppObliczKwDodatkZwrotUlgaNaDzieci.KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram.Logiczny",
          TWartoscPoczatkowa::Zawsze),
      Kratka(
          "1118_2", "118a_2",
          "Podatnik.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod.PIT36PIT37_"
          "ppObliczKwDodatkZwrotUlgaNaDzieci.KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie.Logiczny"),
      Pozycja(119, "Malzonek.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod.Kwota"),
      Pozycja(120, "PIT36PIT37_PrzyslugKwRoznicy.Kwota"),
      Podpozycja("120", "120a",
                 "PIT36PIT37_PrzyslugKwRoznicy.PIT36PIT37_ppPrzyslugKwRoznicy.Kwota"),
      Pozycja(121, "PIT36PIT37_LacznaKwZwrotu.Kwota"),
      Pozycja(122, "PIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c.Kwota"),
      Pozycja(123, "KRSOPP.Tekst"),
      Podpozycja("123", "123a", "KRSOPP.NazwaOPP.Tekst"),
      SamaSiebie("123"),
      Alias("123", "OPP_KRS"),
      Alias("1123", "OPP_Nazwa"),
      Pozycja(124, "WnioskowanaKwotaOPP.Kwota"),
      Podpozycja("124", "124a", "WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"),
      Pozycja(125, "CelSzczegolowyOPP.Tekst"),
      Alias("125", "OPP_Cel"),
      Kratka("126_1", "PrzekazanieOPPDanych.Logiczny"),
      Pozycja(127, "PITSkala_InneInformacje.Tekst"),
      Pozycja(128, "PIT36PIT37_IloscPITO.Liczba"),
      Pozycja(129, "PIT36PIT37_CertyfikatRezydencji.Liczba"),
      Pozycja(130, "PIT36PIT37_IloscPIT2K.Liczba"),
      Pozycja(131, "PIT36PIT37_IloscPITD.Liczba"),
      Kratka("132_1", "PIT36PIT37_ZalacznikPITDDolacza.Podatnik.Logiczny"),
      Kratka("132_2", "PIT36PIT37_ZalacznikPITDDolacza.Malzonek.Logiczny"),
      Kratka("133_1", "PIT36PIT37_KodFormularzaDlaPITD.KodFormularzaPIT28.Logiczny"),
      Kratka("133_2", "PIT36PIT37_KodFormularzaDlaPITD.KodFormularzaPIT36.Logiczny"),
      Kratka("133_3", "PIT36PIT37_KodFormularzaDlaPITD.KodFormularzaPIT37.Logiczny"),
      Pozycja(134, "134a",
              "PIT36PIT37_InforOZalacznikachDaneMalzonka.PIT36PIT37_NumerIDMalzonka.Tekst"),
      Pozycja(234, "134b",
              "PIT36PIT37_InforOZalacznikachDaneMalzonka.PIT36PIT37_ppImieNazwiskoMalzonka.Tekst"),
      Pozycja(235, "134c",
              "PIT36PIT37_InforOZalacznikachDaneMalzonka.PIT36PIT37_ppUSMalzonka.Tekst"),
      Kratka("135_1", "PIT37_OsobaZglaszajacaRachunek.PIT37_PodatnikZglaszajRachunek.Logiczny"),
      Kratka("135_2", "PIT37_OsobaZglaszajacaRachunek.PIT37_MalzonekZglaszajRachunek.Logiczny"),
      Pozycja(136, "PIT37_PosiadaczRachunku.Tekst"),
      Pozycja(137, "PIT37_KrajSiedzibyBankuOddz.Tekst"),
      Pozycja(138, "138.1", "PIT37_PelnyNumerRach.PIT37_NumerIBAN.Tekst"),
      Pozycja(238, "138.2", "PIT37_PelnyNumerRach.PIT37_KodSWIFT.Tekst"),
      Kratka("139_1", "PIT36PIT37_PosiadaWaznKDR.PIT36PIT37_PodatnikPosiadaWaznKDR.Logiczny"),
      Kratka("139_2", "PIT36PIT37_PosiadaWaznKDR.PIT36PIT37_MalzonekPosiadaWaznKDR.Logiczny"),
      Pozycja(140, "Podatnik.PIT36PIT37_Podpis.Tekst"),
      Pozycja(141, "Malzonek.PIT36PIT37_Podpis.Tekst"),
      Pozycja(142, "PITSkala_ImieINazwiskoPelnomocnika.Tekst"),
  };
  // The rows go out in the order written above, which is not the order of their numbers: 234 and
  // 235 follow 134 because they are labelled 134b and 134c, and 238 follows 138 as 138.2. Code
  // that needs the printed order should therefore walk the span as it stands and not sort by
  // number. The alias key 1123 follows the thousands rule too, 1 * 1000 + 123 for sub-position
  // 123a. As in the header rows, the span only views a static array, so it stays valid after the
  // return.
  return kWiersze;
}

}  // namespace calc
