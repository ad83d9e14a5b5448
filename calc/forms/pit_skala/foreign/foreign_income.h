#pragma once
// The foreign income of the persons on PIT-36: the choices of the foreign
// employment and art. 13 costs, the foreign income by the progression method
// (which raises the rate of the scale tax) and by the proportional method
// (with the tax paid abroad that may be deducted).
#include <cstdint>
#include <string>

#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/foreign/foreign_methods.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres;
class TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProgres;
class TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon;
class TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres;
class TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon;
class TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres;
class TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon;
class TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres;
class TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres;
class TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon;
class TPIT36_ZagranicaKosztySPIloscSPMetProgres;
class TPIT36_ZagranicaKosztySPIloscSPMetProporcjon;
class TPIT36_ZagranicaKosztySPInfoDojazdMetProgres;
class TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon;
class TPIT36_pp1aPodatekZaplaconyZaGranica;
class TPIT36_ppDochodyOsiagnieteZaGranica;

// Choices of the foreign employment costs and art. 13 costs; the choices of both methods derive
// from them.
class TPIT36_IloscStosunkowPracy : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36_IloscStosunkowPracy, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TZJednegoSP* ZJednegoSP = nullptr;
  TZWieluSP* ZWieluSP = nullptr;
};

class TPIT36_InfoDojazd : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36_InfoDojazd, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TBezDojazdu* BezDojazdu = nullptr;
  TZDojazdem* ZDojazdem = nullptr;
};

// The foreign employment-cost choices of one method, as the cost limits
// read them.
TWyborKosztowPracowniczych WyborKosztowZagranicznych(TPIT36_IloscStosunkowPracy* pIloscSP,
                                                     TPIT36_InfoDojazd* pInfoDojazd);

class TPIT36_DodatekZaRozlake : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36_DodatekZaRozlake, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TBylWyplDodatekZaRozlake* BylWyplDodatekZaRozlake = nullptr;
  TNieBylWyplDodatekZaRozlake* NieBylWyplDodatekZaRozlake = nullptr;
};

class TPIT36_IloscStosunkowPrawnych : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36_IloscStosunkowPrawnych, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TZJednegoSP* ZJednegoSP = nullptr;
  TZWieluSP* ZWieluSP = nullptr;
};

// The employment part of the foreign income by one method (Met: MetProgres
// or MetProporcjon): the costs up to the limit of the number of employments
// and commuting (never on a PIT-37), the choices of the costs, and the
// revenue and costs without and with the 50 % authors' costs. BezAutors
// names the group without them, whose class name on the proportional method
// does not follow the pattern; the classes keep the names the saved returns
// and the analytic paths read.
#define VAXO_ZAGRANICA_SP_METODY(Met, BezAutors)                                                  \
  class TPIT36_ZagranicaKosztySPKwPoLimicie##Met : public TKwota2Nieujemna {                      \
    VAXO_NODE_CLASS(TPIT36_ZagranicaKosztySPKwPoLimicie##Met, TKwota2Nieujemna)                   \
   public:                                                                                        \
    using TKwota2Nieujemna::TKwota2Nieujemna;                                                     \
    bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }                         \
    void DoCalculate() override;                                                                  \
  };                                                                                              \
  class TPIT36_ZagranicaKosztySPBezAutorskDodatkInf##Met : public TFormNode {                     \
    VAXO_NODE_CLASS(TPIT36_ZagranicaKosztySPBezAutorskDodatkInf##Met, TFormNode)                  \
   public:                                                                                        \
    using TFormNode::TFormNode;                                                                   \
    void InitializeChilds() override;                                                             \
                                                                                                  \
    TPIT36_ZagranicaKosztySPIloscSP##Met* PIT36_ZagranicaKosztySPIloscSP##Met = nullptr;          \
    TPIT36_ZagranicaKosztySPInfoDojazd##Met* PIT36_ZagranicaKosztySPInfoDojazd##Met = nullptr;    \
    TPIT36_ZagranicaKosztySPDodatekZaRozlake##Met* PIT36_ZagranicaKosztySPDodatekZaRozlake##Met = \
        nullptr;                                                                                  \
  };                                                                                              \
  class T##BezAutors : public TFormNode {                                                         \
    VAXO_NODE_CLASS(T##BezAutors, TFormNode)                                                      \
   public:                                                                                        \
    using TFormNode::TFormNode;                                                                   \
    void InitializeChilds() override;                                                             \
                                                                                                  \
    TPIT36_ZagranicaPrzychodSP##Met* PIT36_ZagranicaPrzychodSP##Met = nullptr;                    \
    TPIT36_ZagranicaKosztySPKw##Met* PIT36_ZagranicaKosztySPKw##Met = nullptr;                    \
    TPIT36_ZagranicaKosztySPKwPoLimicie##Met* PIT36_ZagranicaKosztySPKwPoLimicie##Met = nullptr;  \
    TPIT36_ZagranicaKosztySPBezAutorskDodatkInf##Met*                                             \
        PIT36_ZagranicaKosztySPBezAutorskDodatkInf##Met = nullptr;                                \
    TPIT36_ZagranicaKosztySPBilety##Met* PIT36_ZagranicaKosztySPBilety##Met = nullptr;            \
    TPIT36_ZagranicaKosztySPAutorskie##Met* PIT36_ZagranicaKosztySPAutorskie##Met = nullptr;      \
  };                                                                                              \
  class TPIT36_ZagranicaSPZAutors50Proc##Met : public TFormNode {                                 \
    VAXO_NODE_CLASS(TPIT36_ZagranicaSPZAutors50Proc##Met, TFormNode)                              \
   public:                                                                                        \
    using TFormNode::TFormNode;                                                                   \
    void InitializeChilds() override;                                                             \
                                                                                                  \
    TPIT36_ZagranicaPrzychodSP50Proc##Met* PIT36_ZagranicaPrzychodSP50Proc##Met = nullptr;        \
    TPIT36_Zagranica50ProcKosztySP##Met* PIT36_Zagranica50ProcKosztySP##Met = nullptr;            \
  };

VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaPrzychodSPMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaKosztySPKwMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaKosztySPBiletyMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaKosztySPAutorskieMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaPrzychodSP50ProcMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_Zagranica50ProcKosztySPMetProgres)
VAXO_ZAGRANICA_SP_METODY(MetProgres, PIT36_ZagranicaSPBezAutors50ProcMetProgres)

class TPIT36_ZagranicaDochodSPMetProgres : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ZagranicaDochodSPMetProgres, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36_ZagranicaSPBezAutors50ProcMetProgres* PIT36_ZagranicaSPBezAutors50ProcMetProgres = nullptr;
  TPIT36_ZagranicaSPZAutors50ProcMetProgres* PIT36_ZagranicaSPZAutors50ProcMetProgres = nullptr;
};

// The foreign income of a source by the progression method: its revenue
// less its costs (never on a PIT-37).
#define VAXO_DOCHOD_ZRODLA_MET_PROGRES(Zrodlo)                                                  \
  class TPIT36_ZagranicaDochod##Zrodlo##MetProgres : public TKwota2Nieujemna {                  \
    VAXO_NODE_CLASS(TPIT36_ZagranicaDochod##Zrodlo##MetProgres, TKwota2Nieujemna)               \
   public:                                                                                      \
    using TKwota2Nieujemna::TKwota2Nieujemna;                                                   \
    bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }                       \
    void InitializeChilds() override;                                                           \
    void DoCalculate() override;                                                                \
                                                                                                \
    TPIT36_ZagranicaPrzychod##Zrodlo##MetProgres* PIT36_ZagranicaPrzychod##Zrodlo##MetProgres = \
        nullptr;                                                                                \
    TPIT36_ZagranicaKoszty##Zrodlo##MetProgres* PIT36_ZagranicaKoszty##Zrodlo##MetProgres =     \
        nullptr;                                                                                \
  };

VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaPrzychodDGMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaKosztyDGMetProgres)
VAXO_DOCHOD_ZRODLA_MET_PROGRES(DG)

VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaPrzychodDzialOsobMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres)
VAXO_ZMIENNA_PIT36(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres, TKwota2Nieujemna)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres)
VAXO_ZMIENNA_PIT36(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres, TKwota2Nieujemna)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres)
VAXO_ZMIENNA_PIT36(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres, TKwota2Nieujemna)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres)
VAXO_ZMIENNA_PIT36(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres,
                   TKwota2Nieujemna)

class TPIT36_ZagranicaKosztyDzialOsobMetProgres : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ZagranicaKosztyDzialOsobMetProgres, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;
  // Empties the four costs after the limit.
  void WyczyscKosztyPoLimicie();

  TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres*
      PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres = nullptr;
  TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres*
      PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres = nullptr;
  TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres*
      PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres = nullptr;
  TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres*
      PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres = nullptr;
  TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres*
      PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres = nullptr;
  TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres*
      PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres = nullptr;
  TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres*
      PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres = nullptr;
  TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres*
      PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProgres = nullptr;
};

VAXO_DOCHOD_ZRODLA_MET_PROGRES(DzialOsob)

VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaPrzychodNajemMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaKosztyNajemMetProgres)
VAXO_DOCHOD_ZRODLA_MET_PROGRES(Najem)

VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaPrzychodPrawaAutorskieMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaKosztyPrawaAutorskieMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres)

class TPIT36_ZagranicaDochodPrawaAutorskieMetProgres : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ZagranicaDochodPrawaAutorskieMetProgres, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ZagranicaPrzychodPrawaAutorskieMetProgres*
      PIT36_ZagranicaPrzychodPrawaAutorskieMetProgres = nullptr;
  TPIT36_ZagranicaKosztyPrawaAutorskieMetProgres* PIT36_ZagranicaKosztyPrawaAutorskieMetProgres =
      nullptr;
  TPIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres*
      PIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres = nullptr;
};

VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaDochodEmerytRentMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres)
VAXO_SUMA_KOLUMNY_A_PITZG(TPIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres)
VAXO_DOCHOD_ZRODLA_MET_PROGRES(PozostaleInneZrodla)
#undef VAXO_DOCHOD_ZRODLA_MET_PROGRES

class TPIT36_DochodyOsiagnieteZaGranica : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodyOsiagnieteZaGranica, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;

  TPIT36_ZagranicaDochodSPMetProgres* PIT36_ZagranicaDochodSPMetProgres = nullptr;
  TPIT36_ppDochodyOsiagnieteZaGranica* PIT36_ppDochodyOsiagnieteZaGranica = nullptr;
  TPIT36_ZagranicaDochodDGMetProgres* PIT36_ZagranicaDochodDGMetProgres = nullptr;
  TPIT36_ZagranicaDochodDzialOsobMetProgres* PIT36_ZagranicaDochodDzialOsobMetProgres = nullptr;
  TPIT36_ZagranicaDochodNajemMetProgres* PIT36_ZagranicaDochodNajemMetProgres = nullptr;
  TPIT36_ZagranicaDochodPrawaAutorskieMetProgres* PIT36_ZagranicaDochodPrawaAutorskieMetProgres =
      nullptr;
  TPIT36_ZagranicaDochodEmerytRentMetProgres* PIT36_ZagranicaDochodEmerytRentMetProgres = nullptr;
  TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres*
      PIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres = nullptr;
  TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProgres*
      PIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProgres = nullptr;
  TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres*
      PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres = nullptr;
  TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres*
      PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres = nullptr;
  TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres*
      PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres = nullptr;
  TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres*
      PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres = nullptr;
};

VAXO_ZAGRANICA_SP_METODY(MetProporcjon, PIT36_ZagranicaSPBezAutors50ProcProporcjon)
#undef VAXO_ZAGRANICA_SP_METODY

class TPIT36_ZagranicaDochodSPMetProporcjon : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ZagranicaDochodSPMetProporcjon, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  // As the employment income of the progression method, while the program
  // computes the foreign income; the cut of the costs to their limit is told
  // on the foreign income.
  void DoCalculate() override;

  TPIT36_ZagranicaSPBezAutors50ProcProporcjon* PIT36_ZagranicaSPBezAutors50ProcProporcjon = nullptr;
  TPIT36_ZagranicaSPZAutors50ProcMetProporcjon* PIT36_ZagranicaSPZAutors50ProcMetProporcjon =
      nullptr;
};

// The person's foreign income of the proportional method: the sum of the
// incomes of the sources while the program computes it, typed otherwise.
class TPIT36_pp1PodatekZaplaconyZaGranica : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_pp1PodatekZaplaconyZaGranica, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// The tax the person paid abroad, from the person's PIT/ZG annexes.
class TPIT36_pp2PodatekZaplaconyZaGranica : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_pp2PodatekZaplaconyZaGranica, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};
VAXO_ZMIENNA_PIT36(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProporcjon, TKwota2Nieujemna)
VAXO_ZMIENNA_PIT36(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon, TKwota2Nieujemna)
VAXO_ZMIENNA_PIT36(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon, TKwota2Nieujemna)
VAXO_ZMIENNA_PIT36(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProporcjon,
                   TKwota2Nieujemna)

// PIT-36: the tax paid abroad that may be deducted, at most the share of
// the computed tax that falls on the foreign income in the income of both
// persons.
class TPIT36_PodatekZaplaconyZaGranica : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_PodatekZaplaconyZaGranica, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ZagranicaDochodSPMetProporcjon* PIT36_ZagranicaDochodSPMetProporcjon = nullptr;
  TPIT36_ZagranicaDochodDGMetProporcjon* PIT36_ZagranicaDochodDGMetProporcjon = nullptr;
  TPIT36_ZagranicaDochodDzialOsobMetProporcjon* PIT36_ZagranicaDochodDzialOsobMetProporcjon =
      nullptr;
  TPIT36_ZagranicaDochodNajemMetProporcjon* PIT36_ZagranicaDochodNajemMetProporcjon = nullptr;
  TPIT36_ZagranicaDochodPrawaAutorskieMetProporcjon*
      PIT36_ZagranicaDochodPrawaAutorskieMetProporcjon = nullptr;
  TPIT36_ZagranicaDochodEmerytRentMetProporcjon* PIT36_ZagranicaDochodEmerytRentMetProporcjon =
      nullptr;
  TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon*
      PIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon = nullptr;
  TPIT36_pp1aPodatekZaplaconyZaGranica* PIT36_pp1aPodatekZaplaconyZaGranica = nullptr;
  TPIT36_pp1PodatekZaplaconyZaGranica* PIT36_pp1PodatekZaplaconyZaGranica = nullptr;
  TPIT36_pp2PodatekZaplaconyZaGranica* PIT36_pp2PodatekZaplaconyZaGranica = nullptr;
  TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon*
      PIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon = nullptr;
  TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon*
      PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon = nullptr;
  TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon*
      PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon = nullptr;
  TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProporcjon*
      PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProporcjon = nullptr;
  TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon*
      PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon = nullptr;
  TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon*
      PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon = nullptr;
  TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProporcjon*
      PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2i4i6i8KwMetProporcjon = nullptr;
  TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon*
      PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon = nullptr;
  TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon*
      PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon = nullptr;
};

// One person's foreign income: by the progression method (raising the rate) and by the
// proportional method (the foreign tax paid).
class TObliczeniePodatkuOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TObliczeniePodatkuOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_DochodyOsiagnieteZaGranica* PIT36_DochodyOsiagnieteZaGranica = nullptr;
  TPIT36_PodatekZaplaconyZaGranica* PIT36_PodatekZaplaconyZaGranica = nullptr;
};

// The first total revenue under art. 27 ust. 8 filled on the PIT/ZG annexes
// of the person of the block, in list order; nullptr when there is none.
TPoleFormularza* PierwszyPrzychodArt27Ust8ZPITZG(const TFormNode* pBlokOsoby);

VAXO_PARA_MALZONKOW(TObliczeniePodatkuMalzonkow, TObliczeniePodatkuOsoby, GetObliczeniePodatku,
                    ObliczeniePodatkuOsoby)

}  // namespace calc
