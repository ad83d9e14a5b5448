#pragma once
// What differs between the tax years in the annex models of business
// taxpayers (PIT/DS, PIT/BR). Kept beside YearTraits, read through the
// library's own year.
namespace calc {

struct AnnexYearTraits {
  // PIT/DS asks for the statement on tax documentation (art. 25a ust. 7).
  bool OswiadczenieDokumentacjiNaPITDS = false;
  // The library has the year's PIT/BR model (the older form has another set
  // of positions, which the library does not model).
  bool ModelPITBR = false;
};

// The annex traits of the library's own tax year.
const AnnexYearTraits& ThisYearAnnexes();

}  // namespace calc
