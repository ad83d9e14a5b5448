#pragma once
// The leaves of the foreign income of a person on PIT-36: by the progression
// method they total column A of the person's PIT/ZG annexes; by the
// proportional method they are taken from the foreign sub-positions of the
// person's income sections.
#include <string_view>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TDochodyStosunekPracy;

// The annex amount a column-A total adds up (a second one added beside it
// in each annex, when named), and the returns it runs on.
struct TCechySumyKolumnyA {
  std::string_view Klasa;
  std::string_view Klasa2 = {};
  // Runs only where JestemPIT36 is chosen (else on every return but PIT-37).
  bool TylkoPIT36 = false;
  // Empties itself on a PIT-37.
  bool PustaNaPIT37 = false;
};

class TSumaKolumnyAPITZG : public TKwota2Nieujemna {
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void DoCalculate() override;

 protected:
  virtual TCechySumyKolumnyA CechySumy() const = 0;
};

#define VAXO_SUMA_KOLUMNY_A_PITZG(Name)            \
  class Name : public TSumaKolumnyAPITZG {         \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)        \
   public:                                         \
    using TSumaKolumnyAPITZG::TSumaKolumnyAPITZG;  \
                                                   \
   protected:                                      \
    TCechySumyKolumnyA CechySumy() const override; \
  };

// A copy of a foreign sub-position of the person's employment section.
class TKopiaZagranicySPMetProporcjon : public TKwota2Nieujemna {
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void DoCalculate() override;

 protected:
  virtual TPoleFormularza* Zrodlo(TDochodyStosunekPracy* pSekcja) const = 0;
};

#define VAXO_KOPIA_ZAGRANICY_SP(Name)                                       \
  class Name : public TKopiaZagranicySPMetProporcjon {                      \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)                                 \
   public:                                                                  \
    using TKopiaZagranicySPMetProporcjon::TKopiaZagranicySPMetProporcjon;   \
                                                                            \
   protected:                                                               \
    TPoleFormularza* Zrodlo(TDochodyStosunekPracy* pSekcja) const override; \
  };

// A form variable on PIT-36 with a rule of its own.
#define VAXO_ZMIENNA_PIT36_LICZONA(Name, Base)                            \
  class Name : public Base {                                              \
    VAXO_NODE_CLASS(Name, Base)                                           \
   public:                                                                \
    using Base::Base;                                                     \
    bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); } \
    void DoCalculate() override;                                          \
  };
VAXO_KOPIA_ZAGRANICY_SP(TPIT36_ZagranicaPrzychodSPMetProporcjon)
VAXO_KOPIA_ZAGRANICY_SP(TPIT36_ZagranicaKosztySPKwMetProporcjon)
VAXO_KOPIA_ZAGRANICY_SP(TPIT36_ZagranicaKosztySPBiletyMetProporcjon)
VAXO_KOPIA_ZAGRANICY_SP(TPIT36_ZagranicaKosztySPAutorskieMetProporcjon)
VAXO_KOPIA_ZAGRANICY_SP(TPIT36_ZagranicaPrzychodSP50ProcMetProporcjon)
VAXO_KOPIA_ZAGRANICY_SP(TPIT36_Zagranica50ProcKosztySPMetProporcjon)
VAXO_ZMIENNA_PIT36_LICZONA(TPIT36_ZagranicaDochodDGMetProporcjon, TKwota2Nieujemna)
VAXO_ZMIENNA_PIT36_LICZONA(TPIT36_ZagranicaDochodDzialOsobMetProporcjon, TKwota2Nieujemna)
VAXO_ZMIENNA_PIT36_LICZONA(TPIT36_ZagranicaDochodNajemMetProporcjon, TKwota2Nieujemna)
VAXO_ZMIENNA_PIT36_LICZONA(TPIT36_ZagranicaDochodPrawaAutorskieMetProporcjon, TKwota2Nieujemna)
VAXO_ZMIENNA_PIT36_LICZONA(TPIT36_ZagranicaDochodEmerytRentMetProporcjon, TKwota2Nieujemna)
VAXO_ZMIENNA_PIT36_LICZONA(TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon, TKwota2Nieujemna)

}  // namespace calc
