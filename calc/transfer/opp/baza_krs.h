#pragma once
// The register of public-benefit organisations (OPP) to which a taxpayer may
// give 1 % of the tax, as the library carries it: comma-separated UTF-8 text
// of a few title lines, a header line naming the columns ("NR KRS" or "KRS",
// "NAZWA", "MIEJSCOWOŚĆ" and others) and one line per organisation; a field
// may be enclosed in double quotes, with inner quotes doubled. The register
// is searched by KRS number; the number found makes its line the current one,
// whose fields the register then answers.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/string_list.h"

namespace calc {

class TBazaKRS {
 public:
  // The register of the text's bytes. A single CR or LF byte breaks a line
  // inside a field and is dropped; line breaks come in pairs (CR LF). A text
  // of fewer than two lines, or without a line naming a KRS column, gives an
  // empty register; nothing is raised.
  explicit TBazaKRS(std::string_view ABajty);
  TBazaKRS(const TBazaKRS&) = delete;
  TBazaKRS& operator=(const TBazaKRS&) = delete;

  // Lines of the register, title and header lines included.
  int Count() const { return FList.Count(); }
  // Looks the number up as written, letter case ignored. The register keeps
  // every number widened with "0" to ten characters, so a number is found
  // only with its leading zeros. A number found makes its line the current
  // one; one not found leaves the current line as it was.
  bool FindOPP(const std::string& pKRS);
  // Fields of the current line: empty without a current line, or where the
  // register has no such column or the line no such field.
  std::string KRS();
  std::string Nazwa();
  std::string Miejscowosc();
  // Makes line AIndex the current one; an index outside the register leaves
  // no current line.
  void SetCurrentIndex(int AIndex);

 private:
  void Wczytaj(std::string_view ABajty);
  std::string Pole(int AKolumna) const;

  vaxo::TStringList FList;
  // KRS numbers widened to ten characters with their line, in the order of
  // the Polish comparison ignoring case (equal numbers in the order of the
  // lines).
  std::vector<std::pair<std::string, int>> FSortKRS;
  std::vector<std::string> FCurrentRecord;
  int FCurrentIndex = -1;
  int iKRS = -1;
  int iNazwa = -1;
  int iMiejscowosc = -1;
};

// The library's register, read on first use from its resource "WYKAZ_OPP";
// empty when the library carries none. Lives until the library is unloaded.
TBazaKRS& BazaKRSBiblioteki();

// Registers the library's register as the one the 1 % sections of the
// returns search; done when the library is loaded.
void RejestrujBazeKRSDlaSekcjiOPP();

}  // namespace calc
