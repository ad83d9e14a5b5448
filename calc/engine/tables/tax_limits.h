#pragma once
// The yearly amounts, rates, thresholds and deadlines fixed by the tax law, by
// limit identifier and tax year. Form models never hold such numbers: they
// ask for a limit of their tax year and multiply amounts into Currency.
//
// The identifiers below name the limits inside the library, the same in both
// builds. Callers outside the library number the limits of their build from 1
// in table order: the 2017 build has one more limit (the PIT-WZ deadline as
// its number 2, so every later number is one higher), lacks the rental
// lump-sum cap and has no values from 2018 on. LimitZNumeru and NumerLimitu
// translate between the two.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "calc/engine/money/amount.h"

namespace calc {

enum TLimitPodatkowy : std::uint8_t {
  lpDataZlozeniaZeznSkalaMax = 1,
  lpLimitRocznyKUPDzialOsobistaJedenPodmiot,
  lpLimitRocznyKUPDzialOsobistaKilkaPodmiotow,
  lpLimitMAXKwotaWplatNaIKZE,
  lpLimitRocznyUlgaOdsetkowa,
  lpLimitRocznyKUPPrawaAutorskieIPokrewne,
  lpLimitRocznyKUPSPKilkaStosunkowDojazd,
  lpLimitRocznyKUPSPJedenStosunekDojazd,
  lpLimitRocznyKUPSPKilkaStosunkowBezDojazdu,
  lpLimitRocznyKUPSPJedenStosunekBezDojazdu,
  lpLimitMiesiecznyWydatekNaLeki,
  lpLimitRocznyUtrzymaniePsaPrzewodnika,
  lpLimitRocznyWydatekNaSamochodOsobowy,
  lpLimitRocznyOplaceniePrzewodnikow,
  lpLimitRocznyWydatekNaInternet,
  lpLimitUlgaNaDzieckoDochodZwiazekMal,
  lpLimitUlgaNaDzieckoDochodBezZwiazkuMal,
  lpLimitMiesiecznyNaPierwszeIDrugieDziecko,
  lpLimitMiesiecznyNaTrzecieDziecko,
  lpLimitMiesiecznyNaCzwarteIKazdeKolejneDziecko,
  lpSkalaPodatkowaPierwszyPrzedzial,
  lpSkalaPodatkowaDrugiPrzedzial,
  lpPierwszyProgPodatkowy,
  lpKwotaZmniejszajacaPodatek,
  lpLimitDochodNiePowodujacyZaplatyPodatku,
  lpLimitProcentSkladkiNaUbezpZdrowotne,
  lpLimitRocznyDochodOsobyNiepelnosprawnej,
  lpLimitMiesiecznyKUPSPJedenStosunekBezDojazdu,
  lpLimitMiesiecznyKUPSPJedenStosunekDojazd,
  lpLimitMiesiecznyKUPDzialOsobistaJedenPodmiot,
  lpLimitMiesiecznyDietIKwStanowZwrotKosztOtrzymPrzezOsWykonCzynSpolIObywat,
  lpLimitRocznyStypendDlaUczniowIStudent,
  lpPodstObliczPodatRocznegoPierwszyPrzedz,
  lpPodstObliczPodatRocznegoDrugiPrzedz,
  lpPodstObliczPodatRocznegoTrzeciPrzedz,
  lpPodstObliczPodatRocznegoCzwartyPrzedz,
  lpKwZmniejszPodatRocznOblPodatPierwszyPrzedz,
  lpKwZmniejszPodatRocznOblPodatDrugiPrzedzWspol1,
  lpKwZmniejszPodatRocznOblPodatDrugiPrzedzWspol2,
  lpKwZmniejszPodatRocznOblPodatTrzeciPrzedz,
  lpKwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol1,
  lpKwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol2,
  lpKwZmniejszPodatZaliczkOblPodatPierwszyPrzedzSkalPodatk,
  lpLimitDziennyNaPierwszeIDrugieDziecko,
  lpLimitDziennyNaTrzecieDziecko,
  lpLimitDziennyNaCzwarteIKazdeKolejneDziecko,
  lpLimitRocznyNaPierwszeIDrugieDziecko,
  lpLimitRocznyNaTrzecieDziecko,
  lpLimitRocznyNaCzwarteIKazdeKolejneDziecko,
  lpLimitRocznyDochodUlgaNaDzieciPelnoletnieUczaceSie,
  lpLimitRocznyNajemRyczalt,     // 2018 only
  lpDataZlozeniaWnioskPITWZmax,  // 2017 only
  lpOstatni,                     // one past the last identifier of the table
};

// How a limit is shown; rlBrak when the year has no value.
enum TRodzajLimitu : std::uint8_t { rlBrak = 0, rlLiczba = 1, rlKwota = 2, rlData = 3 };

// The value of a year without a limit: the largest finite extended value.
inline constexpr long double kBrakLimitu = std::numeric_limits<long double>::max();

inline constexpr const char* kNierozpoznanyRodzajLimitu = "Nierozpoznany rodzaj limitu";

// The limit in its natural unit: złoty, a plain number (18 for 18 %), or a
// date (days since 30 December 1899). `kind` and `format` ("0", "0.00",
// "dd.mm.yyyy") describe its display; the format is set even for a year
// without a value. An identifier that is not a limit of the library's build
// throws vaxo::Exception with kNierozpoznanyRodzajLimitu, after `kind` and
// `format` were cleared.
long double WartoscLimituPodatkowego(std::uint8_t id, std::uint8_t& kind, std::string& format,
                                     std::int32_t year);
long double WartoscLimituPodatkowego(std::uint8_t id, std::int32_t year);

// An amount limit as Currency (×10000, to the nearest unit).
Currency KwotaLimituPodatkowego(std::uint8_t id, std::int32_t year);

// The display text: "<BRAK LIMITU>" for a year without a value, else the
// value in its format (numbers with the process's decimal separator).
std::string LimitPodatkowyJakoTekst(std::uint8_t id, std::int32_t year);

// The identifier of a limit's name, letters a-z compared without regard to
// case; 0 for a name that is not a limit of the build. "lpDataZlozeniaZeznSkalaMax"
// is a second name of the first limit.
std::uint8_t LimitPodatkowyIdByName(std::string_view name);

// The name of an identifier; empty for one that is not a limit of the build.
std::string_view NazwaLimituPodatkowego(std::uint8_t id);

// The identifier of the build's limit number `numer` (as callers outside the
// library number them); the 2018 build reads the number from its low 7 bits.
// A number outside the build's table throws as above.
std::uint8_t LimitZNumeru(std::uint8_t numer);
// The build's number of a limit identifier; 0 when the build has no such limit.
std::uint8_t NumerLimitu(std::uint8_t id);
// How many limits the build has.
std::size_t LiczbaLimitow();

// The tax-reducing amount of the tax scale for a tax base, from the four
// bracket bounds and their coefficients of the library's tax year.
Currency KwotaZmniejszajacaPodatek2018(Currency base);

}  // namespace calc
