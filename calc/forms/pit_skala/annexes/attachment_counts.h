#pragma once
// The counts of the annexes attached to the return and of the residence
// certificates.
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// Counts of the annexes attached, each captioned with the annex's symbol.
// Most are computed from the return's annex lists and explain a typed count
// that differs from the lists.
#define VAXO_ILOSC_ZALACZNIKOW(Name)                \
  class Name : public TABSLiczba {                  \
    VAXO_NODE_CLASS(Name, TABSLiczba)               \
   public:                                          \
    using TABSLiczba::TABSLiczba;                   \
    void DoCalculate() override;                    \
    TOwned<TError> ValueNotEqualMessage() override; \
  };
VAXO_ILOSC_ZALACZNIKOW(TPIT36_IloscPITB)
VAXO_ILOSC_ZALACZNIKOW(TPIT36_IloscPITM)
VAXO_ILOSC_ZALACZNIKOW(TPIT36PIT37_IloscPITO)
VAXO_ILOSC_ZALACZNIKOW(TPIT36_IloscPITZG)
VAXO_ILOSC_ZALACZNIKOW(TPIT36_IloscPITMIT)
VAXO_ILOSC_ZALACZNIKOW(TPIT36_IloscPITZ)
VAXO_ILOSC_ZALACZNIKOW(TPIT36_IloscPITBR)
VAXO_ILOSC_ZALACZNIKOW(TPIT36_IloscPITDS)
VAXO_ILOSC_ZALACZNIKOW(TPIT36_IloscSSER)
VAXO_ILOSC_ZALACZNIKOW(TPIT36_IloscSprOUstalaniuCeny)
#undef VAXO_ILOSC_ZALACZNIKOW
VAXO_POZYCJA(TPIT36_IloscPITTP, TABSLiczba)

// Typed by the user: a count that does not match the return's PIT/D is
// explained.
class TPIT36PIT37_IloscPITD : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT36PIT37_IloscPITD, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  TOwned<TError> ValueNotEqualMessage() override;
};

// Typed by the user: explained like the PIT/D count, and checked against
// the PIT/D count and the interest relief.
class TPIT36PIT37_IloscPIT2K : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT36PIT37_IloscPIT2K, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  TOwned<TError> ValueNotEqualMessage() override;
  void DoCheckErrors() override;
};

// The number of residence certificates, checked against the persons'
// boxes of taxation as art. 29 ust. 4 provides.
class TPIT36PIT37_CertyfikatRezydencji : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT36PIT37_CertyfikatRezydencji, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  void DoCheckErrors() override;
};

}  // namespace calc
