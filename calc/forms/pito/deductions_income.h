#pragma once
// Part B of the PIT/O annex: one person's deductions from income (from
// revenue on a PIT-28). Each row turns what the user claims (its input
// sub-position) into the amount that may be deducted, capped by the income
// left after the rows above it, the first three kinds of donations also by
// 6 % of income, and the internet expenses and IKZE payments by their
// yearly limits. The donation inputs are the sums of the donee blocks of all
// the return's annexes; the rehabilitation input is built from monthly
// medicine amounts and three capped items (rehabilitation.h).
//
// Only the first annex computes the part; the return reads the person's
// total (PITO_RazemOdliczeniaOdDochodu).
#include <array>
#include <cstdint>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/pito/main_return.h"
#include "calc/forms/pito/pito_base.h"
#include "calc/forms/pito/rehabilitation.h"

namespace calc::pito {

class TOdliczeniaOdDochodu;

// The four kinds of donations, in the order of their rows.
enum TRodzajDarowizny : std::uint8_t {
  rdPozytekPubliczny,
  rdKultReligijny,
  rdKrwiodawstwo,
  rdOdrebneUstawy,
  kLiczbaRodzajowDarowizn
};

// The notices of a deduction cut to the cap: to the person's income (after
// the rows above when pPomniejszone), or to 6 % of it. They go to the
// row's input as information.
void KomunikatOdliczeniaDlaOsoby(bool pPomniejszone, TPoleFormularza* pWejscie,
                                 TRodzajZeznaniaPITO pZeznanie, bool pPolowaWlasciciela);
void KomunikatOdliczeniaDlaFormularza(bool pPomniejszone, TPoleFormularza* pWejscie,
                                      TRodzajZeznaniaPITO pZeznanie, TFormulKogoData* pSekcja);

// ---------------------------------------------------------------------------
// Caps of the person (form variables)

// 6 % of the person's income (with the income of the minor children).
class TPITO_Limit6ProcDarowizn : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_Limit6ProcDarowizn, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

// The person's income the deductions may use up.
class TPITO_MaxKwOdliczeniaOdDochodu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_MaxKwOdliczeniaOdDochodu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// Inputs

// A donation input: the person's donations of its kind over the donee
// blocks of every annex of the return.
class TPITO_pp1DarowiznaWgRodzaju : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_pp1DarowiznaWgRodzaju, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
  // The amount comes from the donee blocks: the user is sent there.
  TOwned<TError> ValueNotEqualMessage() override;
  virtual TRodzajDarowizny Rodzaj() const = 0;
};

#define VAXO_PP1_DAROWIZNA(Name, RodzajDarowizny)                        \
  class Name : public TPITO_pp1DarowiznaWgRodzaju {                      \
    VAXO_NODE_CLASS(Name, TPITO_pp1DarowiznaWgRodzaju)                   \
   public:                                                               \
    using TPITO_pp1DarowiznaWgRodzaju::TPITO_pp1DarowiznaWgRodzaju;      \
    TRodzajDarowizny Rodzaj() const override { return RodzajDarowizny; } \
  };

VAXO_PP1_DAROWIZNA(TPITO_pp1DarowiznaLimitowanaPozytekPubliczny, rdPozytekPubliczny)
VAXO_PP1_DAROWIZNA(TPITO_pp1DarowiznaLimitowanaKultReligijny, rdKultReligijny)
VAXO_PP1_DAROWIZNA(TPITO_pp1DarowiznaLimitowanaKrwiodawstwo, rdKrwiodawstwo)
VAXO_PP1_DAROWIZNA(TPITO_pp1DarowiznaOdrebneUstawy, rdOdrebneUstawy)
#undef VAXO_PP1_DAROWIZNA

class TPITO_pp1ZwrotSwiadczen : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_pp1ZwrotSwiadczen, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The person used the internet relief in the years before the last one:
// no deduction is left.
class TPITO_ppUlgaInternetowa : public TWpisPITO<TPFLogiczne> {
  VAXO_NODE_CLASS(TPITO_ppUlgaInternetowa, TPFLogiczne)

 public:
  using TWpisPITO<TPFLogiczne>::TWpisPITO;
};

// The older question: in which period the person used the internet relief
// (item 2: the years before the last one).
class TOkresKorzystZUlgiInternetZaRokUbiegly : public TEnumItem {
  VAXO_NODE_CLASS(TOkresKorzystZUlgiInternetZaRokUbiegly, TEnumItem)

 public:
  using TEnumItem::TEnumItem;
};

class TOkresKorzystZUlgiInternetZaLataPoprzRokUbiegly : public TEnumItem {
  VAXO_NODE_CLASS(TOkresKorzystZUlgiInternetZaLataPoprzRokUbiegly, TEnumItem)

 public:
  using TEnumItem::TEnumItem;
};

class TPITO_OkresKorzystZUlgiInternet : public TPFEnum {
  VAXO_NODE_CLASS(TPITO_OkresKorzystZUlgiInternet, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  TOkresKorzystZUlgiInternetZaRokUbiegly* ZaRokUbiegly = nullptr;
  TOkresKorzystZUlgiInternetZaLataPoprzRokUbiegly* ZaLataPoprzRokUbiegly = nullptr;
};

#define VAXO_WPIS_KWOTY_PITO(Name)                  \
  class Name : public TWpisPITO<TKwota2Nieujemna> { \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)         \
   public:                                          \
    using TWpisPITO<TKwota2Nieujemna>::TWpisPITO;   \
  };

VAXO_WPIS_KWOTY_PITO(TPITO_pp1UlgaInternetowa)
VAXO_WPIS_KWOTY_PITO(TPITO_pp1Technologie)
VAXO_WPIS_KWOTY_PITO(TPITO_ppWplatyNaIKZE)
VAXO_WPIS_KWOTY_PITO(TPITO_pp1InneUlgiOdDochodu)
#undef VAXO_WPIS_KWOTY_PITO

// ---------------------------------------------------------------------------
// Rows

// A row of deductions: empty while its input is; otherwise its input capped
// by the income left after the rows above (and by a row's own caps).
class TPITO_WierszOdliczenOdDochodu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_WierszOdliczenOdDochodu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  // The row's number, 1 to 10.
  virtual int NrWiersza() const = 0;
  // What the user claims in the row.
  virtual TPFKwotowe* Wejscie() const = 0;

 protected:
  TOdliczeniaOdDochodu* Sekcja() const;
  // The row from the claimed amount, the sum of the rows above and whether
  // any row above holds a value. By default the income cap.
  virtual void Ogranicz(Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                        TRodzajZeznaniaPITO pZeznanie);
  // The row as written.
  Currency OgraniczDoDochodu(Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                             TRodzajZeznaniaPITO pZeznanie);
  // A row capped by a yearly limit below the income left: the claimed
  // amount up to the limit; above it the limit, with the row's notice.
  void OgraniczDoLimitu(std::uint8_t pLimit, Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                        TRodzajZeznaniaPITO pZeznanie);
  virtual void KomunikatLimitu(const std::string& pLimit);
};

// Rows 1 to 3: donations capped by 6 % of income too.
class TPITO_WierszDarowiznyLimitowanej : public TPITO_WierszOdliczenOdDochodu {
  VAXO_NODE_CLASS(TPITO_WierszDarowiznyLimitowanej, TPITO_WierszOdliczenOdDochodu)

 public:
  using TPITO_WierszOdliczenOdDochodu::TPITO_WierszOdliczenOdDochodu;

 protected:
  void Ogranicz(Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                TRodzajZeznaniaPITO pZeznanie) override;
};

// A row with one input of class TWejscie, created with the row.
#define VAXO_WIERSZ_PITO(Name, Base, Nr, TWejscie, NazwaWejscia)  \
  class Name : public Base {                                      \
    VAXO_NODE_CLASS(Name, Base)                                   \
   public:                                                        \
    using Base::Base;                                             \
    void InitializeChilds() override;                             \
    int NrWiersza() const override { return Nr; }                 \
    TPFKwotowe* Wejscie() const override { return NazwaWejscia; } \
    TWejscie* NazwaWejscia = nullptr;                             \
  };

VAXO_WIERSZ_PITO(TPITO_DarowiznaLimitowanaPozytekPubliczny, TPITO_WierszDarowiznyLimitowanej, 1,
                 TPITO_pp1DarowiznaLimitowanaPozytekPubliczny,
                 PITO_pp1DarowiznaLimitowanaPozytekPubliczny)
VAXO_WIERSZ_PITO(TPITO_DarowiznaLimitowanaKultReligijny, TPITO_WierszDarowiznyLimitowanej, 2,
                 TPITO_pp1DarowiznaLimitowanaKultReligijny,
                 PITO_pp1DarowiznaLimitowanaKultReligijny)
VAXO_WIERSZ_PITO(TPITO_DarowiznaLimitowanaKrwiodawstwo, TPITO_WierszDarowiznyLimitowanej, 3,
                 TPITO_pp1DarowiznaLimitowanaKrwiodawstwo, PITO_pp1DarowiznaLimitowanaKrwiodawstwo)
VAXO_WIERSZ_PITO(TPITO_DarowiznaOdrebneUstawy, TPITO_WierszOdliczenOdDochodu, 4,
                 TPITO_pp1DarowiznaOdrebneUstawy, PITO_pp1DarowiznaOdrebneUstawy)
VAXO_WIERSZ_PITO(TPITO_Rehabilitacyjne, TPITO_WierszOdliczenOdDochodu, 5, TPITO_pp1Rehabilitacyjne,
                 PITO_pp1Rehabilitacyjne)
VAXO_WIERSZ_PITO(TPITO_ZwrotSwiadczen, TPITO_WierszOdliczenOdDochodu, 6, TPITO_pp1ZwrotSwiadczen,
                 PITO_pp1ZwrotSwiadczen)
#undef VAXO_WIERSZ_PITO

// Row 7: internet expenses, up to the yearly limit; nothing when the person
// used the relief in the years before the last one.
class TPITO_UlgaInternetowa : public TPITO_WierszOdliczenOdDochodu {
  VAXO_NODE_CLASS(TPITO_UlgaInternetowa, TPITO_WierszOdliczenOdDochodu)

 public:
  using TPITO_WierszOdliczenOdDochodu::TPITO_WierszOdliczenOdDochodu;
  void InitializeChilds() override;
  int NrWiersza() const override { return 7; }
  TPFKwotowe* Wejscie() const override { return PITO_pp1UlgaInternetowa; }

  // nullptr in the years that ask with the option group of the section.
  TPITO_ppUlgaInternetowa* PITO_ppUlgaInternetowa = nullptr;
  TPITO_pp1UlgaInternetowa* PITO_pp1UlgaInternetowa = nullptr;

 protected:
  void Ogranicz(Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                TRodzajZeznaniaPITO pZeznanie) override;
  void KomunikatLimitu(const std::string& pLimit) override;
};

// Row 8: new technologies, deductible only from business income.
class TPITO_Technologie : public TPITO_WierszOdliczenOdDochodu {
  VAXO_NODE_CLASS(TPITO_Technologie, TPITO_WierszOdliczenOdDochodu)

 public:
  using TPITO_WierszOdliczenOdDochodu::TPITO_WierszOdliczenOdDochodu;
  void InitializeChilds() override;
  void DoCalculate() override;
  int NrWiersza() const override { return 8; }
  TPFKwotowe* Wejscie() const override { return PITO_pp1Technologie; }

  TPITO_pp1Technologie* PITO_pp1Technologie = nullptr;

 protected:
  void Ogranicz(Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                TRodzajZeznaniaPITO pZeznanie) override;
};

// Row 9: IKZE payments, up to the yearly limit.
class TPITO_WplatyNaIKZE : public TPITO_WierszOdliczenOdDochodu {
  VAXO_NODE_CLASS(TPITO_WplatyNaIKZE, TPITO_WierszOdliczenOdDochodu)

 public:
  using TPITO_WierszOdliczenOdDochodu::TPITO_WierszOdliczenOdDochodu;
  void InitializeChilds() override;
  int NrWiersza() const override { return 9; }
  TPFKwotowe* Wejscie() const override { return PITO_ppWplatyNaIKZE; }

  TPITO_ppWplatyNaIKZE* PITO_ppWplatyNaIKZE = nullptr;

 protected:
  void Ogranicz(Currency pKwota, Currency pPowyzej, bool pSaPowyzej,
                TRodzajZeznaniaPITO pZeznanie) override;
  void KomunikatLimitu(const std::string& pLimit) override;
};

// Row 10: other deductions; their kind is described once for both persons.
class TPITO_InneUlgiOdDochodu : public TPITO_WierszOdliczenOdDochodu {
  VAXO_NODE_CLASS(TPITO_InneUlgiOdDochodu, TPITO_WierszOdliczenOdDochodu)

 public:
  using TPITO_WierszOdliczenOdDochodu::TPITO_WierszOdliczenOdDochodu;
  void InitializeChilds() override;
  void DoCheckErrors() override;
  int NrWiersza() const override { return 10; }
  TPFKwotowe* Wejscie() const override { return PITO_pp1InneUlgiOdDochodu; }

  TPITO_pp1InneUlgiOdDochodu* PITO_pp1InneUlgiOdDochodu = nullptr;
};

class TPITO_RazemOdliczeniaOdDochodu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_RazemOdliczeniaOdDochodu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The kind of the other deductions, one text for both persons.
class TPITO_InneUlgiOdDochodu_opis : public TPFTekst {
  VAXO_NODE_CLASS(TPITO_InneUlgiOdDochodu_opis, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

// ---------------------------------------------------------------------------
// The person's section

class TOdliczeniaOdDochodu : public TFormulKogoData {
  VAXO_NODE_CLASS(TOdliczeniaOdDochodu, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  // Row 1 to 10; throws vaxo::Exception for another number.
  TPITO_WierszOdliczenOdDochodu* Wiersz(int pNr) const;

  TPITO_Limit6ProcDarowizn* PITO_Limit6ProcDarowizn = nullptr;
  TPITO_DarowiznaLimitowanaPozytekPubliczny* PITO_DarowiznaLimitowanaPozytekPubliczny = nullptr;
  TPITO_DarowiznaLimitowanaKultReligijny* PITO_DarowiznaLimitowanaKultReligijny = nullptr;
  TPITO_DarowiznaLimitowanaKrwiodawstwo* PITO_DarowiznaLimitowanaKrwiodawstwo = nullptr;
  TPITO_DarowiznaOdrebneUstawy* PITO_DarowiznaOdrebneUstawy = nullptr;
  TPITO_Rehabilitacyjne* PITO_Rehabilitacyjne = nullptr;
  TPITO_ZwrotSwiadczen* PITO_ZwrotSwiadczen = nullptr;
  // In the years that ask with an option group (nullptr otherwise).
  TPITO_OkresKorzystZUlgiInternet* PITO_OkresKorzystZUlgiInternet = nullptr;
  TPITO_UlgaInternetowa* PITO_UlgaInternetowa = nullptr;
  TPITO_Technologie* PITO_Technologie = nullptr;
  TPITO_WplatyNaIKZE* PITO_WplatyNaIKZE = nullptr;
  TPITO_InneUlgiOdDochodu* PITO_InneUlgiOdDochodu = nullptr;
  TPITO_RazemOdliczeniaOdDochodu* PITO_RazemOdliczeniaOdDochodu = nullptr;
  TPITO_MaxKwOdliczeniaOdDochodu* PITO_MaxKwOdliczeniaOdDochodu = nullptr;

 private:
  // Captions naming the positions of the rows above.
  void UstawPodpisyWierszy();
  std::array<TPITO_WierszOdliczenOdDochodu*, 10> FWiersze{};
};

VAXO_PARA_PITO(TOdliczeniaOdDochoduMalzonkow, TOdliczeniaOdDochodu, GetOdliczeniaOdDochodu,
               OdliczeniaOdDochoduOsoby)

}  // namespace calc::pito
