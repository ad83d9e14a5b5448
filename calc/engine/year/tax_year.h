#pragma once
// What differs between the tax years the library is built for. Both library
// files are built from the same code; each carries one definition of
// ThisYear() (calc/year/<year>/), and every difference between the years is
// a member here rather than a branch on the year in the code that reads it.
namespace calc {

struct YearTraits {
  // The tax year of the returns: 2018, or 2017 in the library that reads
  // last year's returns.
  int Rok = 0;
  // Nodes get a fresh GUID when built (the 2017 models had none).
  bool WezlyMajaGuid = false;
  // Writes under an assistant's calculation lock are refused.
  bool BlokadaAsystenta = false;
  // A message drops the second "zł" of "zł zł" (an amount formatted with its
  // currency meeting a template that carries one).
  bool PojedynczeZl = false;
  // The annex-name list of a return includes the names that only returns
  // (not annexes) know.
  bool ZalacznikiTylkoDlaZeznan = false;
  // The tax-limit table reads an identifier from its low 7 bits.
  bool IdentyfikatorLimituSiedemBitow = false;
  // The new PIT/TP form exists and may repeat per person.
  bool FormularzPITTPNew = false;
  // The PIT/MIT annex exists.
  bool FormularzPITMIT = false;
  // PIT-11A can replace PIT-40A (its "Zastąpienie PIT-40A" box and the set's
  // check of the pair).
  bool ZastapieniePIT40A = false;
  // The set checks the spouses' lump-sum rental income against the joint cap.
  bool LimitNajmuMalzonkow = false;
  // PIT-11 carries the scholarship, the harvest-help pay and the revenue
  // under art. 20 ust. 1 with its total.
  bool PIT11PrzychodyArt20Ust1 = false;
  // The messages on a struck-out identifier word say "mimo że" (the older
  // wording says "chociaż").
  bool SkreslenieIdentyfikatoraMimoZe = false;
  // A person of the return has the switch "amounts only on PIT-36".
  bool KwotyTylkoNa36 = false;
  // The NIP-7 form exists.
  bool FormularzNIP7 = false;
  // A return may settle an enterprise in inheritance.
  bool RozliczeniePrzedsiebiorstwaWSpadku = false;
};

// The traits of the library's own tax year.
const YearTraits& ThisYear();

// The traits of a year the library knows (2017 or 2018); throws
// vaxo::Exception for another year.
const YearTraits& YearTraitsFor(int rok);

// ThisYear().Rok.
int RokPodatkowy();

}  // namespace calc
