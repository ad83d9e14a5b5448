/*
 * Picks the annex traits by the library's own tax year: 2017 has its own set, and any other year
 * gets the 2018 one.
 */
#include "calc/engine/year/annex_traits.h"

#include "calc/engine/year/tax_year.h"

namespace calc {
namespace {

constexpr AnnexYearTraits kAnnexes2017{
    .OswiadczenieDokumentacjiNaPITDS = true,
    .ModelPITBR = false,
};

constexpr AnnexYearTraits kAnnexes2018{
    .OswiadczenieDokumentacjiNaPITDS = false,
    .ModelPITBR = true,
};

}  // namespace

const AnnexYearTraits& ThisYearAnnexes() {
  return RokPodatkowy() == 2017 ? kAnnexes2017 : kAnnexes2018;
}

}  // namespace calc
