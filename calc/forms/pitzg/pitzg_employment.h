#pragma once
// The employment section of the PIT-36 column of the PIT/ZG annex: foreign
// pay of an employment and similar relationships, once for income exempt
// with progression (part A, art. 27 ust. 8) and once for income under the
// proportional deduction (part B, art. 27 ust. 9 i 9a) with the tax paid
// abroad. The statutory employee costs follow the number of employments and
// commuting, or the season tickets when these are higher, plus the authors'
// costs; the 50 % costs share the yearly cap with the rights section.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/pit_skala_base.h"
#include "calc/forms/pitzg/pitzg_kinds.h"

namespace calc {

// ---------------------------------------------------------------------------
// Kinds shared by both parts

class TPITZG_IloscSP : public TPFEnum {
  VAXO_NODE_CLASS(TPITZG_IloscSP, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TZJednegoSP* ZJednegoSP = nullptr;
  TZWieluSP* ZWieluSP = nullptr;
};

class TPITZG_InfoDojazd : public TPFEnum {
  VAXO_NODE_CLASS(TPITZG_InfoDojazd, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TBezDojazdu* BezDojazdu = nullptr;
  TZDojazdem* ZDojazdem = nullptr;
};

class TPITZG_DodatekZaRozlake : public TPFEnum {
  VAXO_NODE_CLASS(TPITZG_DodatekZaRozlake, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TNieBylWyplDodatekZaRozlake* NieBylWyplDodatekZaRozlake = nullptr;
  TBylWyplDodatekZaRozlake* BylWyplDodatekZaRozlake = nullptr;
};

// The three choices on the costs of a part.
class TPITZG_InformacjeKosztowSP : public TFormNode {
  VAXO_NODE_CLASS(TPITZG_InformacjeKosztowSP, TFormNode)

 public:
  using TFormNode::TFormNode;
  TWyborKosztowPracowniczych OpcjeKosztow() const;

  TPITZG_IloscSP* KosztySPIloscSP = nullptr;
  TPITZG_InfoDojazd* KosztySPInfoDojazd = nullptr;
  TPITZG_DodatekZaRozlake* KosztySPDodatekZaRozlake = nullptr;
};

// The statutory costs after the limit the choices select.
class TPITZG_KosztySPKwPoLimicie : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_KosztySPKwPoLimicie, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

// The pay the 50 % costs are not applied to, with its costs.
class TPITZG_SPBezAutors50Proc : public TFormNode {
  VAXO_NODE_CLASS(TPITZG_SPBezAutors50Proc, TFormNode)

 public:
  using TFormNode::TFormNode;

  TPITZG_PrzychodB* PrzychSP = nullptr;
  TKwota2Nieujemna* KosztySPKw = nullptr;
  TPITZG_KosztySPKwPoLimicie* KosztySPKwPoLimicie = nullptr;
  TPITZG_InformacjeKosztowSP* Informacje = nullptr;
  TKwota2Nieujemna* KosztySPBilety = nullptr;
  TKwota2Nieujemna* KosztySPAutorskie = nullptr;
};

// The 50 % costs of a part: not with the authors' costs of the same part,
// and within the yearly cap shared with the rights section.
class TPITZG_KosztySP50Proc : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_KosztySP50Proc, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// The pay the 50 % costs are applied to, with those costs.
class TPITZG_SPZAutors50Proc : public TFormNode {
  VAXO_NODE_CLASS(TPITZG_SPZAutors50Proc, TFormNode)

 public:
  using TFormNode::TFormNode;

  TKwota2Nieujemna* PrzychSP50ProcKoszty = nullptr;
  TPITZG_KosztySP50Proc* KosztySP50Proc = nullptr;
};

// The income of a part: the revenues less the authors' costs, the capped
// statutory costs or the tickets when higher, and the 50 % costs; 0 below
// nothing.
class TPITZG_DochodSP : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_DochodSP, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPITZG_SPBezAutors50Proc* BezAutors = nullptr;
  TPITZG_SPZAutors50Proc* ZAutors = nullptr;
};

// ---------------------------------------------------------------------------
// The classes of each part, named after it (A or B)

#define VAXO_PITZG_CZESC_SP(X)                                                             \
  VAXO_POZYCJA(TPITZG_pp##X##PrzychSP, TPITZG_PrzychodB)                                   \
  VAXO_POZYCJA(TPITZG_pp##X##KosztySPKw, TKwota2Nieujemna)                                 \
  VAXO_POZYCJA(TPITZG_pp##X##KosztySPKwPoLimicie, TPITZG_KosztySPKwPoLimicie)              \
  VAXO_POZYCJA(TPITZG_pp##X##KosztySPIloscSP, TPITZG_IloscSP)                              \
  VAXO_POZYCJA(TPITZG_pp##X##KosztySPInfoDojazd, TPITZG_InfoDojazd)                        \
  VAXO_POZYCJA(TPITZG_pp##X##KosztySPDodatekZaRozlake, TPITZG_DodatekZaRozlake)            \
  VAXO_POZYCJA(TPITZG_pp##X##KosztySPBilety, TKwota2Nieujemna)                             \
  VAXO_POZYCJA(TPITZG_pp##X##KosztySPAutorskie, TKwota2Nieujemna)                          \
  VAXO_POZYCJA(TPITZG_pp##X##PrzychSP50ProcKoszty, TKwota2Nieujemna)                       \
  VAXO_POZYCJA(TPITZG_pp##X##KosztySP50Proc, TPITZG_KosztySP50Proc)                        \
  class TPITZG_pp##X##KosztySPBezAutorskDodatkInf : public TPITZG_InformacjeKosztowSP {    \
    VAXO_NODE_CLASS(TPITZG_pp##X##KosztySPBezAutorskDodatkInf, TPITZG_InformacjeKosztowSP) \
   public:                                                                                 \
    using TPITZG_InformacjeKosztowSP::TPITZG_InformacjeKosztowSP;                          \
    void InitializeChilds() override;                                                      \
  };                                                                                       \
  class TPITZG_pp##X##SPBezAutors50Proc : public TPITZG_SPBezAutors50Proc {                \
    VAXO_NODE_CLASS(TPITZG_pp##X##SPBezAutors50Proc, TPITZG_SPBezAutors50Proc)             \
   public:                                                                                 \
    using TPITZG_SPBezAutors50Proc::TPITZG_SPBezAutors50Proc;                              \
    void InitializeChilds() override;                                                      \
  };                                                                                       \
  class TPITZG_pp##X##SPZAutors50Proc : public TPITZG_SPZAutors50Proc {                    \
    VAXO_NODE_CLASS(TPITZG_pp##X##SPZAutors50Proc, TPITZG_SPZAutors50Proc)                 \
   public:                                                                                 \
    using TPITZG_SPZAutors50Proc::TPITZG_SPZAutors50Proc;                                  \
    void InitializeChilds() override;                                                      \
  };                                                                                       \
  class TPITZG_##X##DochodSP : public TPITZG_DochodSP {                                    \
    VAXO_NODE_CLASS(TPITZG_##X##DochodSP, TPITZG_DochodSP)                                 \
   public:                                                                                 \
    using TPITZG_DochodSP::TPITZG_DochodSP;                                                \
    void InitializeChilds() override;                                                      \
  };

VAXO_PITZG_CZESC_SP(A)
VAXO_PITZG_CZESC_SP(B)
#undef VAXO_PITZG_CZESC_SP

VAXO_POZYCJA(TPITZG_PodatekSP, TPITZG_PodatekB)

class TPITZG_StosunekPracy : public TFormNode {
  VAXO_NODE_CLASS(TPITZG_StosunekPracy, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITZG_ADochodSP* PITZG_ADochodSP = nullptr;
  TPITZG_BDochodSP* PITZG_BDochodSP = nullptr;
  TPITZG_PodatekSP* PITZG_PodatekSP = nullptr;
};

}  // namespace calc
