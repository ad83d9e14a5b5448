#pragma once
// Amounts that increase the tax base of the persons (PIT-36 only).
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

VAXO_POZYCJA(TPIT36_pp1UtrataPrawDoOdliczen, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_pp2UtrataPrawDoOdliczen, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_pp3UtrataPrawDoOdliczen, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_UtrataPrawDoOdliczen_DodatkDzialan, TPoleLogiczneTakNie)

class TPIT36_UtrataPrawDoOdliczen : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_UtrataPrawDoOdliczen, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;

  TPIT36_pp1UtrataPrawDoOdliczen* PIT36_pp1UtrataPrawDoOdliczen = nullptr;
  TPIT36_pp2UtrataPrawDoOdliczen* PIT36_pp2UtrataPrawDoOdliczen = nullptr;
  TPIT36_pp3UtrataPrawDoOdliczen* PIT36_pp3UtrataPrawDoOdliczen = nullptr;
  TPIT36_UtrataPrawDoOdliczen_DodatkDzialan* PIT36_UtrataPrawDoOdliczen_DodatkDzialan = nullptr;
};

VAXO_ZMIENNA_PIT36(TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG, TKwota2Nieujemna)
VAXO_ZMIENNA_PIT36(TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR, TKwota2Nieujemna)

class TPIT36_KwotyWplywNaZwiekszeniePodstOpod : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KwotyWplywNaZwiekszeniePodstOpod, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;

  TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG* PIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG = nullptr;
  TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR* PIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR =
      nullptr;
};

VAXO_POZYCJA(TPIT36_KwotyWplywNaZmniejszenieStratyDG, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_KwotyWplywNaZmniejszenieStratyDSPR, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_StrataDGPoZmniejszeniach, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_StrataDSPRPoZmniejszeniach, TKwota2Nieujemna)

// Amounts of one person that increase the tax base or reduce a loss (PIT-36 only).
class TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_UtrataPrawDoOdliczen* PIT36_UtrataPrawDoOdliczen = nullptr;
  TPIT36_KwotyWplywNaZwiekszeniePodstOpod* PIT36_KwotyWplywNaZwiekszeniePodstOpod = nullptr;
  TPIT36_KwotyWplywNaZmniejszenieStratyDG* PIT36_KwotyWplywNaZmniejszenieStratyDG = nullptr;
  TPIT36_KwotyWplywNaZmniejszenieStratyDSPR* PIT36_KwotyWplywNaZmniejszenieStratyDSPR = nullptr;
  TPIT36_StrataDGPoZmniejszeniach* PIT36_StrataDGPoZmniejszeniach = nullptr;
  TPIT36_StrataDSPRPoZmniejszeniach* PIT36_StrataDSPRPoZmniejszeniach = nullptr;
};

VAXO_PARA_MALZONKOW(TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow,
                    TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby, GetDochody, DochodyOsoby)

// @@HANDWRITTEN@@

}  // namespace calc
