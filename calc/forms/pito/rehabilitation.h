#pragma once
// The rehabilitation expenses of one person on PIT/O (the input of row 5 of
// the deductions from income): medicine bought month by month, of which
// only the part above the monthly limit is deducted; the upkeep of a guide
// dog, the use of a car and the pay of a guide, each capped by its yearly
// limit; and the expenses deducted without a limit. The input is the sum of
// what may be deducted.
//
// A person may claim these on several PIT/O annexes of the set (on a
// PIT-36/PIT-37 and on a PIT-28); the checks add up the person's amounts
// over all of them.
#include <array>
#include <cstdint>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/forms/pito/pito_base.h"

namespace calc::pito {

class TPITO_pp1Rehabilitacyjne;

// Medicine bought in a month (1 to 12).
class TPITO_ppLeki : public TWpisPITO<TKwota2Nieujemna> {
  VAXO_NODE_CLASS(TPITO_ppLeki, TKwota2Nieujemna)

 public:
  using TWpisPITO<TKwota2Nieujemna>::TWpisPITO;
  int Miesiac = 0;
};

// The month's amount of medicine to deduct: from the amount spent in the
// month, or, with the switch "Nie obliczaj automatycznie", as the user
// enters it; with the full check, the person's amounts of the month on every
// PIT/O of the set against each other (the shared routine of the models).
class TPITO_ppLekiDoOdliczenia : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_ppLekiDoOdliczenia, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
  int Miesiac = 0;
};

#define VAXO_WPIS_REHABILITACJI(Name)               \
  class Name : public TWpisPITO<TKwota2Nieujemna> { \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)         \
   public:                                          \
    using TWpisPITO<TKwota2Nieujemna>::TWpisPITO;   \
  };

VAXO_WPIS_REHABILITACJI(TPITO_PiesAsystujacy)
VAXO_WPIS_REHABILITACJI(TPITO_SamochodOsobowy)
VAXO_WPIS_REHABILITACJI(TPITO_Przewodnik)
VAXO_WPIS_REHABILITACJI(TPITO_OdliczeniaRehabilitacyjneBezLimitu)
#undef VAXO_WPIS_REHABILITACJI

// One of the three items capped by a yearly limit, as deducted (a form
// variable).
class TPITO_WydatekRehabilitacyjnyDoOdliczenia : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_WydatekRehabilitacyjnyDoOdliczenia, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;

 protected:
  // The item as the user entered it.
  virtual TPFKwotowe* Wydatek() const = 0;
  virtual TLimitPodatkowy Limit() const = 0;
  // The information that the item was cut to the limit (person word,
  // limit), and the error that the person's items on all annexes exceed it
  // (limit, person).
  virtual const char* KomunikatPrzycieciaDoLimitu() const = 0;
  virtual const char* KomunikatPrzekroczeniaLimitu() const = 0;
  // The same item of the person's rehabilitation on another annex.
  virtual TPFKwotowe* TakiSamNaInnymZalaczniku(TPITO_pp1Rehabilitacyjne* pRehabilitacja) const = 0;
};

class TPITO_PiesAsystujacyDoOdliczenia : public TPITO_WydatekRehabilitacyjnyDoOdliczenia {
  VAXO_NODE_CLASS(TPITO_PiesAsystujacyDoOdliczenia, TPITO_WydatekRehabilitacyjnyDoOdliczenia)

 public:
  using TPITO_WydatekRehabilitacyjnyDoOdliczenia::TPITO_WydatekRehabilitacyjnyDoOdliczenia;

 protected:
  TPFKwotowe* Wydatek() const override;
  TLimitPodatkowy Limit() const override { return lpLimitRocznyUtrzymaniePsaPrzewodnika; }
  const char* KomunikatPrzycieciaDoLimitu() const override;
  const char* KomunikatPrzekroczeniaLimitu() const override;
  TPFKwotowe* TakiSamNaInnymZalaczniku(TPITO_pp1Rehabilitacyjne* pRehabilitacja) const override;
};

class TPITO_SamochodOsobowyDoOdliczenia : public TPITO_WydatekRehabilitacyjnyDoOdliczenia {
  VAXO_NODE_CLASS(TPITO_SamochodOsobowyDoOdliczenia, TPITO_WydatekRehabilitacyjnyDoOdliczenia)

 public:
  using TPITO_WydatekRehabilitacyjnyDoOdliczenia::TPITO_WydatekRehabilitacyjnyDoOdliczenia;

 protected:
  TPFKwotowe* Wydatek() const override;
  TLimitPodatkowy Limit() const override { return lpLimitRocznyWydatekNaSamochodOsobowy; }
  const char* KomunikatPrzycieciaDoLimitu() const override;
  const char* KomunikatPrzekroczeniaLimitu() const override;
  TPFKwotowe* TakiSamNaInnymZalaczniku(TPITO_pp1Rehabilitacyjne* pRehabilitacja) const override;
};

class TPITO_PrzewodnikDoOdliczenia : public TPITO_WydatekRehabilitacyjnyDoOdliczenia {
  VAXO_NODE_CLASS(TPITO_PrzewodnikDoOdliczenia, TPITO_WydatekRehabilitacyjnyDoOdliczenia)

 public:
  using TPITO_WydatekRehabilitacyjnyDoOdliczenia::TPITO_WydatekRehabilitacyjnyDoOdliczenia;

 protected:
  TPFKwotowe* Wydatek() const override;
  TLimitPodatkowy Limit() const override { return lpLimitRocznyOplaceniePrzewodnikow; }
  const char* KomunikatPrzycieciaDoLimitu() const override;
  const char* KomunikatPrzekroczeniaLimitu() const override;
  TPFKwotowe* TakiSamNaInnymZalaczniku(TPITO_pp1Rehabilitacyjne* pRehabilitacja) const override;
};

// "Nie obliczaj automatycznie": the user enters the monthly amounts to
// deduct himself.
class TPITO_ppRehabNieObliczajAutomatem : public TPFLogiczne {
  VAXO_NODE_CLASS(TPITO_ppRehabNieObliczajAutomatem, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  // Lets the annex report the switch set where it does not belong.
  void DoCalculate() override;
};

// The rehabilitation input of row 5 with its details.
class TPITO_pp1Rehabilitacyjne : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_pp1Rehabilitacyjne, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  // The sum of what may be deducted; empty when every part is.
  void DoCalculate() override;

  // Month 1 to 12; throws vaxo::Exception for another month.
  TPITO_ppLeki* Leki(int pMiesiac) const;
  TPITO_ppLekiDoOdliczenia* LekiDoOdliczenia(int pMiesiac) const;

  std::array<TPITO_ppLeki*, 12> PITO_ppLeki{};
  TPITO_PiesAsystujacy* PITO_PiesAsystujacy = nullptr;
  TPITO_SamochodOsobowy* PITO_SamochodOsobowy = nullptr;
  TPITO_Przewodnik* PITO_Przewodnik = nullptr;
  TPITO_OdliczeniaRehabilitacyjneBezLimitu* PITO_OdliczeniaRehabilitacyjneBezLimitu = nullptr;
  std::array<TPITO_ppLekiDoOdliczenia*, 12> PITO_ppLekiDoOdliczenia{};
  TPITO_PiesAsystujacyDoOdliczenia* PITO_PiesAsystujacyDoOdliczenia = nullptr;
  TPITO_SamochodOsobowyDoOdliczenia* PITO_SamochodOsobowyDoOdliczenia = nullptr;
  TPITO_PrzewodnikDoOdliczenia* PITO_PrzewodnikDoOdliczenia = nullptr;
  TPITO_ppRehabNieObliczajAutomatem* PITO_ppRehabNieObliczajAutomatem = nullptr;
};

}  // namespace calc::pito
