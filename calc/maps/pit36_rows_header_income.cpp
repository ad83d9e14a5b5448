// The rows of the PIT-36/PIT-37 map: PIT-36 header, identification, additional information and the
// income of both persons. Paths are written without the part's prefix ("PIT36.PIT36PIT37.",
// "PIT37.PIT36PIT37.").
#include "calc/forms/pit_skala/income/agricultural_branches.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/income/pitds_revenue.h"
#include "calc/maps/pit_skala_rows.h"

namespace calc {

namespace {
using namespace wiersze;
}  // namespace

// PIT-36: the identifiers, the document number and the title strike-outs
// (before the rows both returns share, WierszeNaglowkaPITSkali).
std::span<const TWierszMapy> WierszePIT36Naglowek() {
  // The strike-out boxes are keyed from 511 up, because the low hundreds are printed positions on
  // this return: 101 and 102, which the PIT/CFC and the PIT-2K use for such boxes, are the
  // spouse's loss and advance here. The label keeps the printed place, so "513_1" is shown as
  // "skr.2/1". The document number is keyed 600, as on the other returns, but printed third. An
  // Alias row repeats the number of a position listed before it and gives that position a second
  // name, so renumbering a position means changing its alias as well.
  static constexpr TWierszMapy kWiersze[] = {
      KratkaZPodpisem("511_1", "skr.1/1",
                      "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
      KratkaZPodpisem("512_1", "skr.1/2",
                      "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"),
      Pozycja(1, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
      Alias("1", "NumerIdentPodatnika"),
      KratkaZPodpisem("513_1", "skr.2/1",
                      "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
      KratkaZPodpisem("514_1", "skr.2/2",
                      "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"),
      Pozycja(2, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
      Alias("2", "NumerIdentMalzonka"),
      Pozycja(600, "3. Nr dok", "NrDokumentu.Tekst"),
      KratkaZPodpisem("519_1", "skr.5", "PITSkala_SkresleniePIT36.Logiczny"),
      KratkaZPodpisem("520_1", "skr.6", "PITSkala_SkresleniePIT36S.Logiczny"),
  };
  // The span only points at the table and takes its length from the array type, so a new row needs
  // no count to be updated. The table must stay static: a plain local array would be gone once the
  // function returned and the caller would read dead memory. Being constexpr, it is also ready for
  // any map built while the library loads.
  return kWiersze;
}

// PIT-36: the taxpayer's post office, the spouse's name and address, the
// additional information and the exemption years.
std::span<const TWierszMapy> WierszePIT36DaneOsob() {
  // In groups 37 to 41 the box number tells the person: _1 is the taxpayer and _2 the spouse,
  // whose label adds an "a", so "38_2" is shown as "38a". Box "41_3", shown as "41b", belongs to
  // neither, and its path has no person segment. Position 42 is printed in three parts, 42.1 to
  // 42.3, but 43 is already the first income row, so the second and third parts are keyed 542 and
  // 543. Row 27a is a flag within the spouse's address, saying that it is the same as the
  // taxpayer's; it hangs under the country and has no number of its own.
  static constexpr TWierszMapy kWiersze[] = {
      Pozycja(23, "Podatnik.AdresOsobyFizycznej.Poczta.Tekst"),
      Alias("23", "PocPodatnika"),
      Pozycja(24, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
      Alias("24", "NazwiskoMalzonka"),
      Pozycja(25, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
      Alias("25", "ImieMalzonka"),
      Pozycja(26, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
      Alias("26", "DataUrMalzonka"),
      Pozycja(27, "Malzonek.AdresOsobyFizycznej.Kraj.Tekst"),
      Podpozycja("27", "27a",
                 "Malzonek.AdresOsobyFizycznej.AdresZamieszMalzonkTakiSamJakPodatn.Logiczny"),
      Alias("27", "KrajMalzonka"),
      Pozycja(28, "Malzonek.AdresOsobyFizycznej.Wojewodztwo.Tekst"),
      Alias("28", "WojMalzonka"),
      Pozycja(29, "Malzonek.AdresOsobyFizycznej.Powiat.Tekst"),
      Alias("29", "PowMalzonka"),
      Pozycja(30, "Malzonek.AdresOsobyFizycznej.Gmina.Tekst"),
      Alias("30", "GmiMalzonka"),
      Pozycja(31, "Malzonek.AdresOsobyFizycznej.Ulica.Tekst"),
      Alias("31", "UliMalzonka"),
      Pozycja(32, "Malzonek.AdresOsobyFizycznej.NrDomu.Tekst"),
      Alias("32", "NrDMalzonka"),
      Pozycja(33, "Malzonek.AdresOsobyFizycznej.NrLokalu.Tekst"),
      Alias("33", "NrLMalzonka"),
      Pozycja(34, "Malzonek.AdresOsobyFizycznej.Miejscowosc.Tekst"),
      Alias("34", "MieMalzonka"),
      Pozycja(35, "Malzonek.AdresOsobyFizycznej.KodPocztowy.Tekst"),
      Alias("35", "KodPMalzonka"),
      Pozycja(36, "Malzonek.AdresOsobyFizycznej.Poczta.Tekst"),
      Alias("36", "PocMalzonka"),
      KratkaZPodpisem("37_1", "37", "Podatnik.PIT36_InfDodat_PrzychWylacznieZEmerZagr.Logiczny"),
      KratkaZPodpisem("37_2", "37a", "Malzonek.PIT36_InfDodat_PrzychWylacznieZEmerZagr.Logiczny"),
      KratkaZPodpisem("38_1", "38",
                      "Podatnik.PIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1.Logiczny"),
      KratkaZPodpisem("38_2", "38a",
                      "Malzonek.PIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1.Logiczny"),
      KratkaZPodpisem("39_1", "39", "Podatnik.PIT36_InfDodat_RokZwolnienieArt44Ust7a.Logiczny"),
      KratkaZPodpisem("39_2", "39a", "Malzonek.PIT36_InfDodat_RokZwolnienieArt44Ust7a.Logiczny"),
      KratkaZPodpisem("40_1", "40", "Podatnik.PIT36_InfDodat_5LatZwolnienieArt44Ust7a.Logiczny"),
      KratkaZPodpisem("40_2", "40a", "Malzonek.PIT36_InfDodat_5LatZwolnienieArt44Ust7a.Logiczny"),
      KratkaZPodpisem("41_1", "41",
                      "Podatnik.PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea.Logiczny"),
      KratkaZPodpisem("41_2", "41a",
                      "Malzonek.PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea.Logiczny"),
      KratkaZPodpisem("41_3", "41b", "PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku.Logiczny"),
      Pozycja(42, "42.1", "Podatnik.PIT36_RokZwolnieniaArt44Ust7a.Rok"),
      Pozycja(542, "42.2", "Malzonek.PIT36_RokZwolnieniaArt44Ust7a.Rok"),
      Pozycja(543, "42.3", "PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds.Rok"),
  };
  // The next list, WierszePIT36Dochody, starts at 43, so there is no free number after 42. A
  // further row here needs a key outside the printed range, as 542 and 543 have, with the printed
  // number given as its label.
  return kWiersze;
}

// The income of the taxpayer (43-97) and of the spouse (the same + 55).
std::span<const TWierszMapy> WierszePIT36Dochody() {
  // The offset of 55 holds for sub-rows and box groups too: 44c becomes 99c, and group 3044
  // becomes 3099. A box group's key is the place of its letter in the alphabet times 1000, plus
  // the position: 65f is 6 * 1000 + 65 = 6065, and the spouse's 120i is 9 * 1000 + 120 = 9120.
  // Such a choice takes three rows: a PodpozycjaBezWiersza for the enumerated field and two Kratka
  // rows for its answers. Only the first answer has a starting value: Zawsze for the taxpayer,
  // MalzonkowieRazem for the spouse, whose boxes depend on joint filing.
  static constexpr TWierszMapy kWiersze[] = {
      Pozycja(43, "Podatnik.PIT36PIT37_PrzychSP.Kwota"),
      Podpozycja("43", "43a", "Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota"),
      Podpozycja("43", "43b", "Podatnik.PIT36PIT37_PrzychSP.PIT36_ppPrzychSPZagr.Kwota"),
      Pozycja(44, "Podatnik.PIT36PIT37_KosztySP.Kwota"),
      Podpozycja(
          "44", "44a",
          "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw.PIT36PIT37_ppKosztySPKwKraj.Kwota"),
      Podpozycja(
          "44", "44b",
          "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw.PIT36_ppKosztySPKwZagr.Kwota"),
      PodpozycjaBezWiersza("44", "44c",
                           "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPIloscSP.Wyliczeniowy"),
      Kratka("3044_1", "44c_1",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPIloscSP.ZJednegoSP.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("3044_2", "44c_2",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPIloscSP.ZWieluSP.Logiczny"),
      PodpozycjaBezWiersza("44", "44d",
                           "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPInfoDojazd.Wyliczeniowy"),
      Kratka("4044_1", "44d_1",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPInfoDojazd.BezDojazdu.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("4044_2", "44d_2",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPInfoDojazd.ZDojazdem.Logiczny"),
      PodpozycjaBezWiersza("44", "44e",
                           "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPDodatekZaRozlake.Wyliczeniowy"),
      Kratka("5044_1", "44e_1",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPDodatekZaRozlake.NieBylWyplDodatekZaRozlake.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("5044_2", "44e_2",
             "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPDodatekZaRozlake.BylWyplDodatekZaRozlake.Logiczny"),
      Podpozycja("44", "44f",
                 "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBilety.PIT36PIT37_"
                 "ppKosztySPKrajBilety.Kwota"),
      Podpozycja("44", "44g",
                 "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBilety.PIT36PIT37_"
                 "ppKosztySPZagrBilety.Kwota"),
      Podpozycja("44", "44h",
                 "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPAutorskie.PIT36PIT37_"
                 "ppKosztySPAutorskieKraj.Kwota"),
      Podpozycja("44", "44i",
                 "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPAutorskie.PIT36_"
                 "ppKosztySPAutorskieZagr.Kwota"),
      Pozycja(45, "Podatnik.PIT36PIT37_DochodSP.Kwota"),
      Pozycja(46, "Podatnik.PIT36PIT37_StrataSP.Kwota"),
      Pozycja(47, "Podatnik.PIT36PIT37_ZalSP.Kwota"),
      Pozycja(48, "Podatnik.PIT36PIT37_PrzychSP50ProcKoszty.Kwota"),
      Podpozycja(
          "48", "48a",
          "Podatnik.PIT36PIT37_PrzychSP50ProcKoszty.PIT36PIT37_ppPrzychSP50ProcKosztyKraj.Kwota"),
      Podpozycja("48", "48b",
                 "Podatnik.PIT36PIT37_PrzychSP50ProcKoszty.PIT36_ppPrzychSP50ProcKosztyZagr.Kwota"),
      Pozycja(49, "Podatnik.PIT36PIT37_KosztySP50Proc.Kwota"),
      Podpozycja("49", "49a",
                 "Podatnik.PIT36PIT37_KosztySP50Proc.PIT36PIT37_ppKosztySP50ProcKraj.Kwota"),
      Podpozycja("49", "49b",
                 "Podatnik.PIT36PIT37_KosztySP50Proc.PIT36_ppKosztySP50ProcZagr.Kwota"),
      Pozycja(50, "Podatnik.PIT36PIT37_PrzychEmer.Kwota"),
      Pozycja(51, "Podatnik.PIT36PIT37_DochodEmer.Kwota"),
      Pozycja(52, "Podatnik.PIT36PIT37_ZalEmer.Kwota"),
      Pozycja(53, "Podatnik.PIT36_PrzychDG.Kwota"),
      Podpozycja("53", "53a", "Podatnik.PIT36_PrzychDG.PIT36_pp1PrzychDG.Kwota"),
      Podpozycja("53", "53b", "Podatnik.PIT36_PrzychDG.PIT36_pp3PrzychDG.Kwota"),
      Podpozycja("53", "53c", "Podatnik.PIT36_PrzychDG.PIT36_pp2PrzychDG.Kwota"),
      Pozycja(54, "Podatnik.PIT36_KosztyDG.Kwota"),
      Podpozycja("54", "54a", "Podatnik.PIT36_KosztyDG.PIT36_pp1KosztyDG.Kwota"),
      Podpozycja("54", "54b", "Podatnik.PIT36_KosztyDG.PIT36_pp2KosztyDG.Kwota"),
      Pozycja(55, "Podatnik.PIT36_DochodDG.Kwota"),
      Pozycja(56, "Podatnik.PIT36_StrataDG.Kwota"),
      Pozycja(57, "Podatnik.PIT36_ZalDG.Kwota"),
      Pozycja(58, "Podatnik.PIT36_DochodDGZwol.Kwota"),
      Pozycja(59, "Podatnik.PIT36_PrzychDSPR.Kwota"),
      Podpozycja("59", "59a", "Podatnik.PIT36_PrzychDSPR.PIT36_pp1PrzychDSPR.Kwota"),
      Podpozycja("59", "59b", "Podatnik.PIT36_PrzychDSPR.PIT36_pp3PrzychDSPR.Kwota"),
      Podpozycja("59", "59c", "Podatnik.PIT36_PrzychDSPR.PIT36_pp2PrzychDSPR.Kwota"),
      Pozycja(60, "Podatnik.PIT36_KosztyDSPR.Kwota"),
      Pozycja(61, "Podatnik.PIT36_DochodDSPR.Kwota"),
      Pozycja(62, "Podatnik.PIT36_StrataDSPR.Kwota"),
      Pozycja(63, "Podatnik.PIT36_ZalDSPR.Kwota"),
      Pozycja(64, "Podatnik.PIT36PIT37_PrzychDzialOsob.Kwota"),
      Podpozycja("64", "64a",
                 "Podatnik.PIT36PIT37_PrzychDzialOsob.PIT36PIT37_ppKrajPrzychDzialOsob.Kwota"),
      Podpozycja("64", "64b",
                 "Podatnik.PIT36PIT37_PrzychDzialOsob.PIT36_ppZagrPrzychDzialOsob.Kwota"),
      Pozycja(65, "Podatnik.PIT36PIT37_KosztyDzialOsob.Kwota"),
      Podpozycja("65", "65a",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8."
                 "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj.Kwota"),
      Podpozycja("65", "65b",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8."
                 "PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr.Kwota"),
      PodpozycjaBezWiersza("65", "65c",
                           "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm.Wyliczeniowy"),
      Kratka("3065_1", "65c_1",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt5IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("3065_2", "65c_2",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt5IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("65", "65d",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt5KwKraj.Kwota"),
      Podpozycja("65", "65e",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36_"
                 "ppKosztyDzialOsob_Art13Pkt5KwZagr.Kwota"),
      PodpozycjaBezWiersza("65", "65f",
                           "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm.Wyliczeniowy"),
      Kratka("6065_1", "65f_1",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt7IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("6065_2", "65f_2",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt7IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("65", "65g",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt7KwKraj.Kwota"),
      Podpozycja("65", "65h",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36_"
                 "ppKosztyDzialOsob_Art13Pkt7KwZagr.Kwota"),
      PodpozycjaBezWiersza("65", "65i",
                           "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm.Wyliczeniowy"),
      Kratka("9065_1", "65i_1",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt9IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::Zawsze),
      Kratka("9065_2", "65i_2",
             "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt9IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("65", "65j",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt9KwKraj.Kwota"),
      Podpozycja("65", "65k",
                 "Podatnik.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36_"
                 "ppKosztyDzialOsob_Art13Pkt9KwZagr.Kwota"),
      Pozycja(66, "Podatnik.PIT36PIT37_DochodDzialOsob.Kwota"),
      Pozycja(67, "Podatnik.PIT36PIT37_StrataDzialOsob.Kwota"),
      Pozycja(68, "Podatnik.PIT36PIT37_ZalDzialOsob.Kwota"),
      Pozycja(69, "Podatnik.PIT36_PrzychNajem.Kwota"),
      Podpozycja("69", "69a", "Podatnik.PIT36_PrzychNajem.PIT36_ppPrzychNajem.Kwota"),
      Podpozycja("69", "69b", "Podatnik.PIT36_PrzychNajem.PIT36_pp1PrzychNajem.Kwota"),
      Pozycja(70, "Podatnik.PIT36_KosztyNajem.Kwota"),
      Podpozycja("70", "70a", "Podatnik.PIT36_KosztyNajem.PIT36_ppKosztyNajem.Kwota"),
      Podpozycja("70", "70b", "Podatnik.PIT36_KosztyNajem.PIT36_pp1KosztyNajem.Kwota"),
      Pozycja(71, "Podatnik.PIT36_DochodNajem.Kwota"),
      Pozycja(72, "Podatnik.PIT36_StrataNajem.Kwota"),
      Pozycja(73, "Podatnik.PIT36_ZalNajem.Kwota"),
      Pozycja(74, "Podatnik.PIT36PIT37_PrzychPrawa.Kwota"),
      Podpozycja("74", "74a", "Podatnik.PIT36PIT37_PrzychPrawa.PIT36PIT37_ppKrajPrzychPrawa.Kwota"),
      Podpozycja("74", "74b", "Podatnik.PIT36PIT37_PrzychPrawa.PIT36_ppZagrPrzychPrawa.Kwota"),
      Pozycja(75, "Podatnik.PIT36PIT37_KosztyPrawa.Kwota"),
      Podpozycja("75", "75a", "Podatnik.PIT36PIT37_KosztyPrawa.PIT36PIT37_ppKrajKosztyPrawa.Kwota"),
      Podpozycja("75", "75b", "Podatnik.PIT36PIT37_KosztyPrawa.PIT36_ppZagrKosztyPrawa.Kwota"),
      Pozycja(76, "Podatnik.PIT36PIT37_DochodPrawa.Kwota"),
      Pozycja(77, "Podatnik.PIT36PIT37_StrataPrawa.Kwota"),
      Pozycja(78, "Podatnik.PIT36PIT37_ZalPrawa.Kwota"),
      Pozycja(79, "Podatnik.PIT36PIT37_PrzychPrawa50ProcKoszty.Kwota"),
      Podpozycja("79", "79a",
                 "Podatnik.PIT36PIT37_PrzychPrawa50ProcKoszty.PIT36PIT37_"
                 "ppKrajPrzychPrawa50ProcKoszty.Kwota"),
      Podpozycja(
          "79", "79b",
          "Podatnik.PIT36PIT37_PrzychPrawa50ProcKoszty.PIT36_ppZagrPrzychPrawa50ProcKoszty.Kwota"),
      Pozycja(80, "Podatnik.PIT36PIT37_KosztyPrawa50Proc.Kwota"),
      Podpozycja("80", "80a",
                 "Podatnik.PIT36PIT37_KosztyPrawa50Proc.PIT36PIT37_ppKrajKosztyPrawa50Proc.Kwota"),
      Podpozycja("80", "80b",
                 "Podatnik.PIT36PIT37_KosztyPrawa50Proc.PIT36_ppZagrKosztyPrawa50Proc.Kwota"),
      Pozycja(81, "Podatnik.PIT36_PrzychOdplatZbycInnychRzeczy.Kwota"),
      Podpozycja("81", "81a",
                 "Podatnik.PIT36_PrzychOdplatZbycInnychRzeczy.PIT36_"
                 "ppKrajPrzychOdplatZbycInnychRzeczy.Kwota"),
      Podpozycja("81", "81b",
                 "Podatnik.PIT36_PrzychOdplatZbycInnychRzeczy.PIT36_"
                 "ppZagrPrzychOdplatZbycInnychRzeczy.Kwota"),
      Pozycja(82, "Podatnik.PIT36_KosztyOdplatZbycInnychRzeczy.Kwota"),
      Podpozycja("82", "82a",
                 "Podatnik.PIT36_KosztyOdplatZbycInnychRzeczy.PIT36_"
                 "ppKrajKosztyOdplatZbycInnychRzeczy.Kwota"),
      Podpozycja("82", "82b",
                 "Podatnik.PIT36_KosztyOdplatZbycInnychRzeczy.PIT36_"
                 "ppZagrKosztyOdplatZbycInnychRzeczy.Kwota"),
      Pozycja(83, "Podatnik.PIT36_DochodOdplatZbycInnychRzeczy.Kwota"),
      Pozycja(84, "Podatnik.PIT36_StrataOdplatZbycInnychRzeczy.Kwota"),
      Pozycja(85, "Podatnik.PIT36_PrzychDzialNierejestrArt20Ust1ba.Kwota"),
      Podpozycja("85", "85a",
                 "Podatnik.PIT36_PrzychDzialNierejestrArt20Ust1ba.PIT36_"
                 "ppKrajPrzychDzialNierejestrArt20Ust1ba.Kwota"),
      Podpozycja("85", "85b",
                 "Podatnik.PIT36_PrzychDzialNierejestrArt20Ust1ba.PIT36_"
                 "ppZagrPrzychDzialNierejestrArt20Ust1ba.Kwota"),
      Pozycja(86, "Podatnik.PIT36_KosztyDzialNierejestrArt20Ust1ba.Kwota"),
      Podpozycja("86", "86a",
                 "Podatnik.PIT36_KosztyDzialNierejestrArt20Ust1ba.PIT36_"
                 "ppKrajKosztyDzialNierejestrArt20Ust1ba.Kwota"),
      Podpozycja("86", "86b",
                 "Podatnik.PIT36_KosztyDzialNierejestrArt20Ust1ba.PIT36_"
                 "ppZagrKosztyDzialNierejestrArt20Ust1ba.Kwota"),
      Pozycja(87, "Podatnik.PIT36_DochodDzialNierejestrArt20Ust1ba.Kwota"),
      Pozycja(88, "Podatnik.PIT36_StrataDzialNierejestrArt20Ust1ba.Kwota"),
      Pozycja(89, "Podatnik.PIT36PIT37_PrzychInneZrodla.Kwota"),
      Podpozycja("89", "89a",
                 "Podatnik.PIT36PIT37_PrzychInneZrodla.PIT36_ppE1PrzychInneZrodla.Kwota"),
      Podpozycja("89", "89b",
                 "Podatnik.PIT36PIT37_PrzychInneZrodla.PIT36_ppE2PrzychInneZrodla.Kwota"),
      Podpozycja("89", "89c",
                 "Podatnik.PIT36PIT37_PrzychInneZrodla.PIT36_ppE3PrzychInneZrodla.Kwota"),
      Podpozycja("89", "89d",
                 "Podatnik.PIT36PIT37_PrzychInneZrodla.PIT36_ppE4PrzychInneZrodla.Kwota"),
      Podpozycja("89", "89e",
                 "Podatnik.PIT36PIT37_PrzychInneZrodla.PIT36PIT37_ppKrajPrzychInneZrodla.Kwota"),
      Podpozycja("89", "89f",
                 "Podatnik.PIT36PIT37_PrzychInneZrodla.PIT36_ppZagrPrzychInneZrodla.Kwota"),
      Pozycja(90, "Podatnik.PIT36PIT37_KosztyInneZrodla.Kwota"),
      Podpozycja("90", "90a",
                 "Podatnik.PIT36PIT37_KosztyInneZrodla.PIT36PIT37_ppKrajKosztyInneZrodla.Kwota"),
      Podpozycja("90", "90b",
                 "Podatnik.PIT36PIT37_KosztyInneZrodla.PIT36_ppZagrKosztyInneZrodla.Kwota"),
      Pozycja(91, "Podatnik.PIT36PIT37_DochodInneZrodla.Kwota"),
      Pozycja(92, "Podatnik.PIT36PIT37_StrataInneZrodla.Kwota"),
      Pozycja(93, "Podatnik.PIT36PIT37_ZalInneZrodla.Kwota"),
      Pozycja(94, "Podatnik.PIT36PIT37_RazemPrzych.Kwota"),
      Pozycja(95, "Podatnik.PIT36PIT37_RazemKoszty.Kwota"),
      Pozycja(96, "Podatnik.PIT36PIT37_RazemDochod.Kwota"),
      Alias("96", "RazemDochodPodatnika"),
      Pozycja(97, "Podatnik.PIT36PIT37_RazemZal.Kwota"),
      Pozycja(98, "Malzonek.PIT36PIT37_PrzychSP.Kwota"),
      Podpozycja("98", "98a", "Malzonek.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota"),
      Podpozycja("98", "98b", "Malzonek.PIT36PIT37_PrzychSP.PIT36_ppPrzychSPZagr.Kwota"),
      Pozycja(99, "Malzonek.PIT36PIT37_KosztySP.Kwota"),
      Podpozycja(
          "99", "99a",
          "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw.PIT36PIT37_ppKosztySPKwKraj.Kwota"),
      Podpozycja(
          "99", "99b",
          "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw.PIT36_ppKosztySPKwZagr.Kwota"),
      PodpozycjaBezWiersza("99", "99c",
                           "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPIloscSP.Wyliczeniowy"),
      Kratka("3099_1", "99c_1",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPIloscSP.ZJednegoSP.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("3099_2", "99c_2",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPIloscSP.ZWieluSP.Logiczny"),
      PodpozycjaBezWiersza("99", "99d",
                           "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPInfoDojazd.Wyliczeniowy"),
      Kratka("4099_1", "99d_1",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPInfoDojazd.BezDojazdu.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("4099_2", "99d_2",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPInfoDojazd.ZDojazdem.Logiczny"),
      PodpozycjaBezWiersza("99", "99e",
                           "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                           "PIT36PIT37_ppKosztySPDodatekZaRozlake.Wyliczeniowy"),
      Kratka("5099_1", "99e_1",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPDodatekZaRozlake.NieBylWyplDodatekZaRozlake.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("5099_2", "99e_2",
             "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf.PIT36PIT37_"
             "ppKosztySPDodatekZaRozlake.BylWyplDodatekZaRozlake.Logiczny"),
      Podpozycja("99", "99f",
                 "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBilety.PIT36PIT37_"
                 "ppKosztySPKrajBilety.Kwota"),
      Podpozycja("99", "99g",
                 "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBilety.PIT36PIT37_"
                 "ppKosztySPZagrBilety.Kwota"),
      Podpozycja("99", "99h",
                 "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPAutorskie.PIT36PIT37_"
                 "ppKosztySPAutorskieKraj.Kwota"),
      Podpozycja("99", "99i",
                 "Malzonek.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPAutorskie.PIT36_"
                 "ppKosztySPAutorskieZagr.Kwota"),
      Pozycja(100, "Malzonek.PIT36PIT37_DochodSP.Kwota"),
      Pozycja(101, "Malzonek.PIT36PIT37_StrataSP.Kwota"),
      Pozycja(102, "Malzonek.PIT36PIT37_ZalSP.Kwota"),
      Pozycja(103, "Malzonek.PIT36PIT37_PrzychSP50ProcKoszty.Kwota"),
      Podpozycja(
          "103", "103a",
          "Malzonek.PIT36PIT37_PrzychSP50ProcKoszty.PIT36PIT37_ppPrzychSP50ProcKosztyKraj.Kwota"),
      Podpozycja("103", "103b",
                 "Malzonek.PIT36PIT37_PrzychSP50ProcKoszty.PIT36_ppPrzychSP50ProcKosztyZagr.Kwota"),
      Pozycja(104, "Malzonek.PIT36PIT37_KosztySP50Proc.Kwota"),
      Podpozycja("104", "104a",
                 "Malzonek.PIT36PIT37_KosztySP50Proc.PIT36PIT37_ppKosztySP50ProcKraj.Kwota"),
      Podpozycja("104", "104b",
                 "Malzonek.PIT36PIT37_KosztySP50Proc.PIT36_ppKosztySP50ProcZagr.Kwota"),
      Pozycja(105, "Malzonek.PIT36PIT37_PrzychEmer.Kwota"),
      Pozycja(106, "Malzonek.PIT36PIT37_DochodEmer.Kwota"),
      Pozycja(107, "Malzonek.PIT36PIT37_ZalEmer.Kwota"),
      Pozycja(108, "Malzonek.PIT36_PrzychDG.Kwota"),
      Podpozycja("108", "108a", "Malzonek.PIT36_PrzychDG.PIT36_pp1PrzychDG.Kwota"),
      Podpozycja("108", "108b", "Malzonek.PIT36_PrzychDG.PIT36_pp3PrzychDG.Kwota"),
      Podpozycja("108", "108c", "Malzonek.PIT36_PrzychDG.PIT36_pp2PrzychDG.Kwota"),
      Pozycja(109, "Malzonek.PIT36_KosztyDG.Kwota"),
      Podpozycja("109", "109a", "Malzonek.PIT36_KosztyDG.PIT36_pp1KosztyDG.Kwota"),
      Podpozycja("109", "109b", "Malzonek.PIT36_KosztyDG.PIT36_pp2KosztyDG.Kwota"),
      Pozycja(110, "Malzonek.PIT36_DochodDG.Kwota"),
      Pozycja(111, "Malzonek.PIT36_StrataDG.Kwota"),
      Pozycja(112, "Malzonek.PIT36_ZalDG.Kwota"),
      Pozycja(113, "Malzonek.PIT36_DochodDGZwol.Kwota"),
      Pozycja(114, "Malzonek.PIT36_PrzychDSPR.Kwota"),
      Podpozycja("114", "114a", "Malzonek.PIT36_PrzychDSPR.PIT36_pp1PrzychDSPR.Kwota"),
      Podpozycja("114", "114b", "Malzonek.PIT36_PrzychDSPR.PIT36_pp3PrzychDSPR.Kwota"),
      Podpozycja("114", "114c", "Malzonek.PIT36_PrzychDSPR.PIT36_pp2PrzychDSPR.Kwota"),
      Pozycja(115, "Malzonek.PIT36_KosztyDSPR.Kwota"),
      Pozycja(116, "Malzonek.PIT36_DochodDSPR.Kwota"),
      Pozycja(117, "Malzonek.PIT36_StrataDSPR.Kwota"),
      Pozycja(118, "Malzonek.PIT36_ZalDSPR.Kwota"),
      Pozycja(119, "Malzonek.PIT36PIT37_PrzychDzialOsob.Kwota"),
      Podpozycja("119", "119a",
                 "Malzonek.PIT36PIT37_PrzychDzialOsob.PIT36PIT37_ppKrajPrzychDzialOsob.Kwota"),
      Podpozycja("119", "119b",
                 "Malzonek.PIT36PIT37_PrzychDzialOsob.PIT36_ppZagrPrzychDzialOsob.Kwota"),
      Pozycja(120, "Malzonek.PIT36PIT37_KosztyDzialOsob.Kwota"),
      Podpozycja("120", "120a",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8."
                 "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj.Kwota"),
      Podpozycja("120", "120b",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8."
                 "PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr.Kwota"),
      PodpozycjaBezWiersza("120", "120c",
                           "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm.Wyliczeniowy"),
      Kratka("3120_1", "120c_1",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt5IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("3120_2", "120c_2",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt5IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("120", "120d",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt5KwKraj.Kwota"),
      Podpozycja("120", "120e",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt5.PIT36_"
                 "ppKosztyDzialOsob_Art13Pkt5KwZagr.Kwota"),
      PodpozycjaBezWiersza("120", "120f",
                           "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm.Wyliczeniowy"),
      Kratka("6120_1", "120f_1",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt7IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("6120_2", "120f_2",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt7IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("120", "120g",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt7KwKraj.Kwota"),
      Podpozycja("120", "120h",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt7.PIT36_"
                 "ppKosztyDzialOsob_Art13Pkt7KwZagr.Kwota"),
      PodpozycjaBezWiersza("120", "120i",
                           "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9."
                           "PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm.Wyliczeniowy"),
      Kratka("9120_1", "120i_1",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt9IloscPodm.ZJednegoStosunkuPrawnego.Logiczny",
             TWartoscPoczatkowa::MalzonkowieRazem),
      Kratka("9120_2", "120i_2",
             "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
             "ppKosztyDzialOsob_Art13Pkt9IloscPodm.ZKilkuStosunkowPrawnych.Logiczny"),
      Podpozycja("120", "120j",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36PIT37_"
                 "ppKosztyDzialOsob_Art13Pkt9KwKraj.Kwota"),
      Podpozycja("120", "120k",
                 "Malzonek.PIT36PIT37_KosztyDzialOsob.PIT36_ppKosztyDzialOsob_Art13Pkt9.PIT36_"
                 "ppKosztyDzialOsob_Art13Pkt9KwZagr.Kwota"),
      Pozycja(121, "Malzonek.PIT36PIT37_DochodDzialOsob.Kwota"),
      Pozycja(122, "Malzonek.PIT36PIT37_StrataDzialOsob.Kwota"),
      Pozycja(123, "Malzonek.PIT36PIT37_ZalDzialOsob.Kwota"),
      Pozycja(124, "Malzonek.PIT36_PrzychNajem.Kwota"),
      Podpozycja("124", "124a", "Malzonek.PIT36_PrzychNajem.PIT36_ppPrzychNajem.Kwota"),
      Podpozycja("124", "124b", "Malzonek.PIT36_PrzychNajem.PIT36_pp1PrzychNajem.Kwota"),
      Pozycja(125, "Malzonek.PIT36_KosztyNajem.Kwota"),
      Podpozycja("125", "125a", "Malzonek.PIT36_KosztyNajem.PIT36_ppKosztyNajem.Kwota"),
      Podpozycja("125", "125b", "Malzonek.PIT36_KosztyNajem.PIT36_pp1KosztyNajem.Kwota"),
      Pozycja(126, "Malzonek.PIT36_DochodNajem.Kwota"),
      Pozycja(127, "Malzonek.PIT36_StrataNajem.Kwota"),
      Pozycja(128, "Malzonek.PIT36_ZalNajem.Kwota"),
      Pozycja(129, "Malzonek.PIT36PIT37_PrzychPrawa.Kwota"),
      Podpozycja("129", "129a",
                 "Malzonek.PIT36PIT37_PrzychPrawa.PIT36PIT37_ppKrajPrzychPrawa.Kwota"),
      Podpozycja("129", "129b", "Malzonek.PIT36PIT37_PrzychPrawa.PIT36_ppZagrPrzychPrawa.Kwota"),
      Pozycja(130, "Malzonek.PIT36PIT37_KosztyPrawa.Kwota"),
      Podpozycja("130", "130a",
                 "Malzonek.PIT36PIT37_KosztyPrawa.PIT36PIT37_ppKrajKosztyPrawa.Kwota"),
      Podpozycja("130", "130b", "Malzonek.PIT36PIT37_KosztyPrawa.PIT36_ppZagrKosztyPrawa.Kwota"),
      Pozycja(131, "Malzonek.PIT36PIT37_DochodPrawa.Kwota"),
      Pozycja(132, "Malzonek.PIT36PIT37_StrataPrawa.Kwota"),
      Pozycja(133, "Malzonek.PIT36PIT37_ZalPrawa.Kwota"),
      Pozycja(134, "Malzonek.PIT36PIT37_PrzychPrawa50ProcKoszty.Kwota"),
      Podpozycja("134", "134a",
                 "Malzonek.PIT36PIT37_PrzychPrawa50ProcKoszty.PIT36PIT37_"
                 "ppKrajPrzychPrawa50ProcKoszty.Kwota"),
      Podpozycja(
          "134", "134b",
          "Malzonek.PIT36PIT37_PrzychPrawa50ProcKoszty.PIT36_ppZagrPrzychPrawa50ProcKoszty.Kwota"),
      Pozycja(135, "Malzonek.PIT36PIT37_KosztyPrawa50Proc.Kwota"),
      Podpozycja("135", "135a",
                 "Malzonek.PIT36PIT37_KosztyPrawa50Proc.PIT36PIT37_ppKrajKosztyPrawa50Proc.Kwota"),
      Podpozycja("135", "135b",
                 "Malzonek.PIT36PIT37_KosztyPrawa50Proc.PIT36_ppZagrKosztyPrawa50Proc.Kwota"),
      Pozycja(136, "Malzonek.PIT36_PrzychOdplatZbycInnychRzeczy.Kwota"),
      Podpozycja("136", "136a",
                 "Malzonek.PIT36_PrzychOdplatZbycInnychRzeczy.PIT36_"
                 "ppKrajPrzychOdplatZbycInnychRzeczy.Kwota"),
      Podpozycja("136", "136b",
                 "Malzonek.PIT36_PrzychOdplatZbycInnychRzeczy.PIT36_"
                 "ppZagrPrzychOdplatZbycInnychRzeczy.Kwota"),
      Pozycja(137, "Malzonek.PIT36_KosztyOdplatZbycInnychRzeczy.Kwota"),
      Podpozycja("137", "137a",
                 "Malzonek.PIT36_KosztyOdplatZbycInnychRzeczy.PIT36_"
                 "ppKrajKosztyOdplatZbycInnychRzeczy.Kwota"),
      Podpozycja("137", "137b",
                 "Malzonek.PIT36_KosztyOdplatZbycInnychRzeczy.PIT36_"
                 "ppZagrKosztyOdplatZbycInnychRzeczy.Kwota"),
      Pozycja(138, "Malzonek.PIT36_DochodOdplatZbycInnychRzeczy.Kwota"),
      Pozycja(139, "Malzonek.PIT36_StrataOdplatZbycInnychRzeczy.Kwota"),
      Pozycja(140, "Malzonek.PIT36_PrzychDzialNierejestrArt20Ust1ba.Kwota"),
      Podpozycja("140", "140a",
                 "Malzonek.PIT36_PrzychDzialNierejestrArt20Ust1ba.PIT36_"
                 "ppKrajPrzychDzialNierejestrArt20Ust1ba.Kwota"),
      Podpozycja("140", "140b",
                 "Malzonek.PIT36_PrzychDzialNierejestrArt20Ust1ba.PIT36_"
                 "ppZagrPrzychDzialNierejestrArt20Ust1ba.Kwota"),
      Pozycja(141, "Malzonek.PIT36_KosztyDzialNierejestrArt20Ust1ba.Kwota"),
      Podpozycja("141", "141a",
                 "Malzonek.PIT36_KosztyDzialNierejestrArt20Ust1ba.PIT36_"
                 "ppKrajKosztyDzialNierejestrArt20Ust1ba.Kwota"),
      Podpozycja("141", "141b",
                 "Malzonek.PIT36_KosztyDzialNierejestrArt20Ust1ba.PIT36_"
                 "ppZagrKosztyDzialNierejestrArt20Ust1ba.Kwota"),
      Pozycja(142, "Malzonek.PIT36_DochodDzialNierejestrArt20Ust1ba.Kwota"),
      Pozycja(143, "Malzonek.PIT36_StrataDzialNierejestrArt20Ust1ba.Kwota"),
      Pozycja(144, "Malzonek.PIT36PIT37_PrzychInneZrodla.Kwota"),
      Podpozycja("144", "144a",
                 "Malzonek.PIT36PIT37_PrzychInneZrodla.PIT36_ppE1PrzychInneZrodla.Kwota"),
      Podpozycja("144", "144b",
                 "Malzonek.PIT36PIT37_PrzychInneZrodla.PIT36_ppE2PrzychInneZrodla.Kwota"),
      Podpozycja("144", "144c",
                 "Malzonek.PIT36PIT37_PrzychInneZrodla.PIT36_ppE3PrzychInneZrodla.Kwota"),
      Podpozycja("144", "144d",
                 "Malzonek.PIT36PIT37_PrzychInneZrodla.PIT36_ppE4PrzychInneZrodla.Kwota"),
      Podpozycja("144", "144e",
                 "Malzonek.PIT36PIT37_PrzychInneZrodla.PIT36PIT37_ppKrajPrzychInneZrodla.Kwota"),
      Podpozycja("144", "144f",
                 "Malzonek.PIT36PIT37_PrzychInneZrodla.PIT36_ppZagrPrzychInneZrodla.Kwota"),
      Pozycja(145, "Malzonek.PIT36PIT37_KosztyInneZrodla.Kwota"),
      Podpozycja("145", "145a",
                 "Malzonek.PIT36PIT37_KosztyInneZrodla.PIT36PIT37_ppKrajKosztyInneZrodla.Kwota"),
      Podpozycja("145", "145b",
                 "Malzonek.PIT36PIT37_KosztyInneZrodla.PIT36_ppZagrKosztyInneZrodla.Kwota"),
      Pozycja(146, "Malzonek.PIT36PIT37_DochodInneZrodla.Kwota"),
      Pozycja(147, "Malzonek.PIT36PIT37_StrataInneZrodla.Kwota"),
      Pozycja(148, "Malzonek.PIT36PIT37_ZalInneZrodla.Kwota"),
      Pozycja(149, "Malzonek.PIT36PIT37_RazemPrzych.Kwota"),
      Pozycja(150, "Malzonek.PIT36PIT37_RazemKoszty.Kwota"),
      Pozycja(151, "Malzonek.PIT36PIT37_RazemDochod.Kwota"),
      Alias("151", "RazemDochodMalzonka"),
      Pozycja(152, "Malzonek.PIT36PIT37_RazemZal.Kwota"),
  };
  // The two halves are written out separately, so a row added or changed for one person must be
  // repeated for the other, 55 higher and with the other person segment. Every sub-row's path runs
  // through the field of its position, as 43a lies inside the field of 43, so renaming that field
  // touches all its letters. Letters do not always follow the model's numbering: 53a, 53b and 53c
  // lead to pp1, pp3 and pp2, and 59, 108 and 114 do the same. Sorting those paths would swap the
  // amounts of b and c.
  return kWiersze;
}

}  // namespace calc
