#include "calc/forms/uspw/amount_in_words.h"

#include <array>
#include <string_view>
#include <vector>

#include "calc/engine/money/rounding.h"

namespace calc {

namespace {

constexpr std::array<std::string_view, 10> kSetki = {
    "",        "sto",      "dwieście",  "trzysta",  "czterysta",
    "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};
constexpr std::array<std::string_view, 10> kDziesiatki = {"",
                                                          "",
                                                          "dwadzieścia",
                                                          "trzydzieści",
                                                          "czterdzieści",
                                                          "pięćdziesiąt",
                                                          "sześćdziesiąt",
                                                          "siedemdziesiąt",
                                                          "osiemdziesiąt",
                                                          "dziewięćdziesiąt"};
constexpr std::array<std::string_view, 10> kJednosci = {
    "", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"};
constexpr std::array<std::string_view, 10> kNascie = {
    "dziesięć",   "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
    "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};

// The scale word of a group in its three forms: one (1), a few (2-4 but not
// 12-14) and many.
struct TSkalaLiczebnika {
  std::string_view jeden;
  std::string_view kilka;
  std::string_view wiele;
};
constexpr std::array<TSkalaLiczebnika, 5> kSkale = {{
    {"", "", ""},
    {"tysiąc", "tysiące", "tysięcy"},
    {"milion", "miliony", "milionów"},
    {"miliard", "miliardy", "miliardów"},
    {"bilion", "biliony", "bilionów"},
}};

constexpr std::array<std::string_view, 10> kKodyCyfr = {"zer", "jed", "dwa", "trz", "czt",
                                                        "pie", "sze", "sie", "osi", "dzi"};

void DopiszSlowoKwoty(std::string& pTekst, std::string_view pSlowo) {
  if (pSlowo.empty()) return;
  if (!pTekst.empty()) pTekst += ' ';
  pTekst += pSlowo;
}

// The whole grosze of the amount as written with two decimals: a half grosz
// up.
std::int64_t GroszeKwotySlownie(Currency pKwota) {
  return RoundAmount(rtNearest, 0.01, AmountAbs(pKwota)) / (kCurrencyUnitsPerZloty / 100);
}

std::string DwieCyfryGroszy(std::int64_t pLiczba) {
  return std::string{static_cast<char>('0' + pLiczba / 10), static_cast<char>('0' + pLiczba % 10)};
}

}  // namespace

std::string ZloteSlownie(std::int64_t pZlote) {
  if (pZlote < 0) pZlote = -pZlote;
  // Groups of three digits, the lowest first.
  std::vector<int> grupy;
  for (std::int64_t reszta = pZlote; reszta > 0 && grupy.size() < kSkale.size(); reszta /= 1000)
    grupy.push_back(static_cast<int>(reszta % 1000));
  std::string tekst;
  for (std::size_t i = grupy.size(); i-- > 0;) {
    const int grupa = grupy[i];
    if (grupa == 0) continue;
    const int setki = grupa / 100;
    const int dziesiatki = grupa / 10 % 10;
    const int jednosci = grupa % 10;
    DopiszSlowoKwoty(tekst, kSetki[static_cast<std::size_t>(setki)]);
    if (dziesiatki == 1) {
      DopiszSlowoKwoty(tekst, kNascie[static_cast<std::size_t>(jednosci)]);
    } else {
      DopiszSlowoKwoty(tekst, kDziesiatki[static_cast<std::size_t>(dziesiatki)]);
      DopiszSlowoKwoty(tekst, kJednosci[static_cast<std::size_t>(jednosci)]);
    }
    const TSkalaLiczebnika& skala = kSkale[i];
    if (grupa == 1)
      DopiszSlowoKwoty(tekst, skala.jeden);
    else if (jednosci >= 2 && jednosci <= 4 && dziesiatki != 1)
      DopiszSlowoKwoty(tekst, skala.kilka);
    else
      DopiszSlowoKwoty(tekst, skala.wiele);
  }
  return tekst.empty() ? std::string("zero") : tekst;
}

std::string PelnaKwotaSlownie(Currency pKwota) {
  const std::int64_t grosze = GroszeKwotySlownie(pKwota);
  return ZloteSlownie(grosze / 100) + " " + DwieCyfryGroszy(grosze % 100) + "/100";
}

std::string TrzyliterowaKwotaSlownie(Currency pKwota) {
  const std::int64_t grosze = GroszeKwotySlownie(pKwota);
  const std::string zapis = std::to_string(grosze / 100) + "." + DwieCyfryGroszy(grosze % 100);
  std::string tekst;
  for (const char znak : zapis) {
    if (!tekst.empty()) tekst += '*';
    if (znak == '.')
      tekst += "zł";
    else
      tekst += kKodyCyfr[static_cast<std::size_t>(znak - '0')];
  }
  return tekst + "*gr";
}

}  // namespace calc
