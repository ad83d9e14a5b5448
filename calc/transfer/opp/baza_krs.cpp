#include "calc/transfer/opp/baza_krs.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "calc/forms/common/opp.h"
#include "calc/transfer/library_resources.h"
#include "shared/polish_text.h"
#include "shared/utf8.h"

namespace calc {

namespace {

constexpr std::size_t kDlugoscNumeruKRS = 10;

bool ZnakKoncaWierszaKRS(char c) { return c == '\r' || c == '\n'; }

// A register exported from a spreadsheet breaks long fields with a single CR
// or LF; its lines end with two bytes. A run of line-break bytes keeps its
// pairs and loses a last odd byte, so a lone one joins the broken field again.
std::string ZlaczPolaWykazuKRS(std::string_view ABajty) {
  std::string wynik;
  wynik.reserve(ABajty.size());
  std::size_t i = 0;
  while (i < ABajty.size()) {
    if (!ZnakKoncaWierszaKRS(ABajty[i])) {
      wynik += ABajty[i++];
      continue;
    }
    std::size_t koniec = i;
    while (koniec < ABajty.size() && ZnakKoncaWierszaKRS(ABajty[koniec])) ++koniec;
    const std::size_t dlugosc = koniec - i;
    wynik.append(ABajty.substr(i, dlugosc - dlugosc % 2));
    i = koniec;
  }
  return wynik;
}

// Fields of a line, split at commas only (blanks belong to the field); a
// quoted field loses its quotes and keeps a doubled inner quote as one.
std::vector<std::string> PolaWierszaKRS(const std::string& AWiersz) {
  vaxo::TStringList pola;
  pola.SetStrictDelimiter(true);
  pola.SetCommaText(AWiersz);
  std::vector<std::string> wynik;
  wynik.reserve(static_cast<std::size_t>(pola.Count()));
  for (int i = 0; i < pola.Count(); ++i) wynik.push_back(pola[i]);
  return wynik;
}

std::string_view PrzytnijPoleKRS(std::string_view AText) {
  while (!AText.empty() && static_cast<unsigned char>(AText.front()) <= ' ') AText.remove_prefix(1);
  while (!AText.empty() && static_cast<unsigned char>(AText.back()) <= ' ') AText.remove_suffix(1);
  return AText;
}

// The position of the first field named ANazwa, else of the first named
// AInnaNazwa; -1 when neither.
int KolumnaWykazuKRS(const std::vector<std::string>& APola, std::string_view ANazwa,
                     std::string_view AInnaNazwa) {
  for (const std::string_view nazwa : {ANazwa, AInnaNazwa}) {
    if (nazwa.empty()) continue;
    for (std::size_t i = 0; i < APola.size(); ++i)
      if (vaxo::AnsiSameText(PrzytnijPoleKRS(APola[i]), nazwa)) return static_cast<int>(i);
  }
  return -1;
}

bool PrzedNumeremKRS(const std::pair<std::string, int>& a, std::string_view b) {
  return vaxo::AnsiCompareText(a.first, b) < 0;
}

}  // namespace

TBazaKRS::TBazaKRS(std::string_view ABajty) {
  try {
    Wczytaj(ABajty);
  } catch (const std::exception&) {
    // The register stays as far as it was read.
  }
}

void TBazaKRS::Wczytaj(std::string_view ABajty) {
  std::string tekst = ZlaczPolaWykazuKRS(ABajty);
  if (std::string_view(tekst).starts_with("\xEF\xBB\xBF")) tekst.erase(0, 3);
  FList.SetText(tekst);
  if (FList.Count() < 2) return;

  int naglowek = -1;
  for (int i = 0; i < FList.Count() && naglowek < 0; ++i) {
    const std::vector<std::string> pola = PolaWierszaKRS(FList[i]);
    const int krs = KolumnaWykazuKRS(pola, "NR KRS", "KRS");
    if (krs < 0) continue;
    naglowek = i;
    iKRS = krs;
    iNazwa = KolumnaWykazuKRS(pola, "NAZWA", {});
    iMiejscowosc = KolumnaWykazuKRS(pola, "MIEJSCOWOSC", "MIEJSCOWOŚĆ");
  }
  if (naglowek < 0) return;

  for (int i = naglowek + 1; i < FList.Count(); ++i) {
    const std::vector<std::string> pola = PolaWierszaKRS(FList[i]);
    if (static_cast<std::size_t>(iKRS) >= pola.size()) continue;
    std::string numer(PrzytnijPoleKRS(pola[static_cast<std::size_t>(iKRS)]));
    // A line without a number is no organisation that can be found.
    if (numer.empty()) continue;
    const std::size_t znaki = vaxo::Utf8Length(numer);
    if (znaki < kDlugoscNumeruKRS) numer.insert(0, kDlugoscNumeruKRS - znaki, '0');
    FSortKRS.emplace_back(std::move(numer), i);
  }
  std::stable_sort(FSortKRS.begin(), FSortKRS.end(), [](const auto& a, const auto& b) {
    return vaxo::AnsiCompareText(a.first, b.first) < 0;
  });
}

bool TBazaKRS::FindOPP(const std::string& pKRS) {
  const auto it = std::lower_bound(FSortKRS.begin(), FSortKRS.end(), pKRS, PrzedNumeremKRS);
  if (it == FSortKRS.end() || vaxo::AnsiCompareText(it->first, pKRS) != 0) return false;
  SetCurrentIndex(it->second);
  return true;
}

void TBazaKRS::SetCurrentIndex(int AIndex) {
  FCurrentRecord.clear();
  FCurrentIndex = -1;
  if (AIndex < 0 || AIndex >= FList.Count()) return;
  FCurrentIndex = AIndex;
  FCurrentRecord = PolaWierszaKRS(FList[AIndex]);
}

std::string TBazaKRS::Pole(int AKolumna) const {
  if (AKolumna < 0 || static_cast<std::size_t>(AKolumna) >= FCurrentRecord.size()) return {};
  return FCurrentRecord[static_cast<std::size_t>(AKolumna)];
}

std::string TBazaKRS::KRS() { return Pole(iKRS); }
std::string TBazaKRS::Nazwa() { return Pole(iNazwa); }
std::string TBazaKRS::Miejscowosc() { return Pole(iMiejscowosc); }

TBazaKRS& BazaKRSBiblioteki() {
  static TBazaKRS baza(ZasobBiblioteki("WYKAZ_OPP").value_or(std::string_view()));
  return baza;
}

// The 1 % section of the returns searches the register through the forms
// layer's registration point; the library registers its own register there
// when it is loaded, so a typed KRS number is named from the resource.
namespace {

class TBazaKRSSekcjiOPP final : public IBazaKRS {
 public:
  bool FindOPP(const std::string& pKRS) override { return BazaKRSBiblioteki().FindOPP(pKRS); }
  std::string Nazwa() override { return BazaKRSBiblioteki().Nazwa(); }
  std::string Miejscowosc() override { return BazaKRSBiblioteki().Miejscowosc(); }
};

IBazaKRS* BazaKRSSekcjiOPP() {
  static TBazaKRSSekcjiOPP baza;
  return &baza;
}

}  // namespace

void RejestrujBazeKRSDlaSekcjiOPP() { UstawGetBazaKRS(&BazaKRSSekcjiOPP); }

namespace {

[[maybe_unused]] const bool kBazaKRSSekcjiOPPZarejestrowana =
    (RejestrujBazeKRSDlaSekcjiOPP(), true);

}  // namespace

}  // namespace calc
