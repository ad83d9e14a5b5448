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

// PIT-36: the lost deductions and exemption of the person, the sum of the
// three parts.
class TPIT36_UtrataPrawDoOdliczen : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_UtrataPrawDoOdliczen, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36_pp1UtrataPrawDoOdliczen* PIT36_pp1UtrataPrawDoOdliczen = nullptr;
  TPIT36_pp2UtrataPrawDoOdliczen* PIT36_pp2UtrataPrawDoOdliczen = nullptr;
  TPIT36_pp3UtrataPrawDoOdliczen* PIT36_pp3UtrataPrawDoOdliczen = nullptr;
  TPIT36_UtrataPrawDoOdliczen_DodatkDzialan* PIT36_UtrataPrawDoOdliczen_DodatkDzialan = nullptr;
};

// The lost amounts of business and of special branches of agriculture that
// remain after they were set against the source's loss: they increase the
// base (PIT-36, when the program may split them).
class TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void DoCalculate() override;
};

class TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void DoCalculate() override;
};

// The amounts increasing the base: computed from its two parts when the
// program may split the lost amounts, typed by the user otherwise.
class TPIT36_KwotyWplywNaZwiekszeniePodstOpod : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KwotyWplywNaZwiekszeniePodstOpod, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG* PIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG = nullptr;
  TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR* PIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR =
      nullptr;
};

// The lost amounts set against the loss of business (special branches) and
// the loss that remains; computed when the program may split the lost
// amounts, typed by the user otherwise.
class TPIT36_KwotyWplywNaZmniejszenieStratyDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KwotyWplywNaZmniejszenieStratyDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36_KwotyWplywNaZmniejszenieStratyDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KwotyWplywNaZmniejszenieStratyDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36_StrataDGPoZmniejszeniach : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StrataDGPoZmniejszeniach, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36_StrataDSPRPoZmniejszeniach : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StrataDSPRPoZmniejszeniach, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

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

}  // namespace calc
