#pragma once
// The options of the foreign income: the number of employments, commuting and
// the separation allowance of the employment costs, and the number of legal
// relationships of the art. 13 costs, for the progression and the
// proportional method.
#include "calc/forms/pit_skala/foreign/foreign_income.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// An option of the foreign employment costs or of the art. 13 relationships:
// chosen from the person's PIT/ZG annexes while the user has not chosen it,
// and checked against them.
#define VAXO_OPCJA_ZAGRANICY(Name, Base)                                  \
  class Name : public Base {                                              \
    VAXO_NODE_CLASS(Name, Base)                                           \
   public:                                                                \
    using Base::Base;                                                     \
    bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); } \
    void DoCalculate() override;                                          \
    void DoCheckErrors() override;                                        \
  };
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaKosztySPIloscSPMetProgres, TPIT36_IloscStosunkowPracy)
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaKosztySPInfoDojazdMetProgres, TPIT36_InfoDojazd)
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres, TPIT36_DodatekZaRozlake)
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProgres,
                     TPIT36_IloscStosunkowPrawnych)
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres,
                     TPIT36_IloscStosunkowPrawnych)
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres,
                     TPIT36_IloscStosunkowPrawnych)
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaKosztySPIloscSPMetProporcjon, TPIT36_IloscStosunkowPracy)
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon, TPIT36_InfoDojazd)
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon, TPIT36_DodatekZaRozlake)
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon,
                     TPIT36_IloscStosunkowPrawnych)
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon,
                     TPIT36_IloscStosunkowPrawnych)
VAXO_OPCJA_ZAGRANICY(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon,
                     TPIT36_IloscStosunkowPrawnych)

#undef VAXO_OPCJA_ZAGRANICY

}  // namespace calc
