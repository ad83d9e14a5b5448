#pragma once
// Personally performed activity (art. 13) of the persons.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/income/domestic_foreign_total.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_ppKrajPrzychDzialOsob;
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj;
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj;
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj;
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj;
class TPIT36PIT37_ZalDzialOsob;

VAXO_SUMA_KRAJ_ZAGR(TPIT36PIT37_PrzychDzialOsob, PIT36PIT37_ppKrajPrzychDzialOsob,
                    PIT36_ppZagrPrzychDzialOsob)

// The positions of one point of art. 13 whose costs are capped (5, 7 or 9),
// as the point's rules read them.
struct TPunktKosztowArt13 {
  int Punkt = 0;
  TKwota2Nieujemna* Kraj = nullptr;
  TKwota2Nieujemna* Zagr = nullptr;
  TKwota2Nieujemna* PoLimicie = nullptr;
  TPFEnum* Grupa = nullptr;
  TEnumItem* Jeden = nullptr;
  TEnumItem* Kilka = nullptr;
};

// One or several legal relationships of the costs of a capped point: chosen
// from the person's PIT-11 unless the user chose, and checked against the
// PIT-11 and PIT/ZG.
class TIloscPodmiotowArt13 : public TPFEnum {
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TZJednegoStosunkuPrawnego* ZJednegoStosunkuPrawnego = nullptr;
  TZKilkuStosunkowPrawnych* ZKilkuStosunkowPrawnych = nullptr;
};

// The costs of a capped point: domestic, the number of legal relationships,
// foreign, and after the limit.
class TKosztyPunktuArt13 : public TFormNode {
 public:
  using TFormNode::TFormNode;
  virtual TPunktKosztowArt13 Punkt() const = 0;
};

// The positions of capped point N; the classes keep the names the saved
// returns and the analytic paths read.
#define VAXO_KOSZTY_PUNKTU_ART13(N)                                                             \
  class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt##N##IloscPodm : public TIloscPodmiotowArt13 {    \
    VAXO_NODE_CLASS(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt##N##IloscPodm, TPFEnum)              \
   public:                                                                                      \
    using TIloscPodmiotowArt13::TIloscPodmiotowArt13;                                           \
  };                                                                                            \
  VAXO_POZYCJA_Z_PITZG(TPIT36_ppKosztyDzialOsob_Art13Pkt##N##KwZagr)                            \
  VAXO_ZMIENNA(TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt##N##Kw, TKwota2Nieujemna)               \
  class TPIT36_ppKosztyDzialOsob_Art13Pkt##N : public TKosztyPunktuArt13 {                      \
    VAXO_NODE_CLASS(TPIT36_ppKosztyDzialOsob_Art13Pkt##N, TFormNode)                            \
   public:                                                                                      \
    using TKosztyPunktuArt13::TKosztyPunktuArt13;                                               \
    void InitializeChilds() override;                                                           \
    TPunktKosztowArt13 Punkt() const override;                                                  \
                                                                                                \
    TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt##N##KwKraj*                                          \
        PIT36PIT37_ppKosztyDzialOsob_Art13Pkt##N##KwKraj = nullptr;                             \
    TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt##N##IloscPodm*                                       \
        PIT36PIT37_ppKosztyDzialOsob_Art13Pkt##N##IloscPodm = nullptr;                          \
    TPIT36_ppKosztyDzialOsob_Art13Pkt##N##KwZagr* PIT36_ppKosztyDzialOsob_Art13Pkt##N##KwZagr = \
        nullptr;                                                                                \
    TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt##N##Kw*                                            \
        PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt##N##Kw = nullptr;                               \
  };
VAXO_KOSZTY_PUNKTU_ART13(5)
VAXO_KOSZTY_PUNKTU_ART13(7)
VAXO_KOSZTY_PUNKTU_ART13(9)
#undef VAXO_KOSZTY_PUNKTU_ART13

VAXO_POZYCJA_Z_PITZG(TPIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr)
VAXO_ZMIENNA(TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw, TKwota2Nieujemna)

class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8 : public TFormNode {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj*
      PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj = nullptr;
  TPIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr* PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr =
      nullptr;
  TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw*
      PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw = nullptr;
};

// The costs by point of art. 13: those of the points 5, 7 and 9 capped at
// the limit of one or of several legal relationships, those of the points 2,
// 4, 6 and 8 as entered; empty when no point has costs.
class TPIT36PIT37_KosztyDzialOsob : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_KosztyDzialOsob, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppKosztyDzialOsob_Art13Pkt5* PIT36_ppKosztyDzialOsob_Art13Pkt5 = nullptr;
  TPIT36_ppKosztyDzialOsob_Art13Pkt7* PIT36_ppKosztyDzialOsob_Art13Pkt7 = nullptr;
  TPIT36_ppKosztyDzialOsob_Art13Pkt9* PIT36_ppKosztyDzialOsob_Art13Pkt9 = nullptr;
  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8* PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8 =
      nullptr;
};

// Revenue less costs when the costs are not above the revenue; empty
// otherwise and when both are empty.
class TPIT36PIT37_DochodDzialOsob : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_DochodDzialOsob, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Costs less revenue when the revenue is not above the costs; empty
// otherwise and when both are empty.
class TPIT36PIT37_StrataDzialOsob : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_StrataDzialOsob, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Personally performed activity (art. 13) of one person, with the costs by point of art. 13.
class TPIT36PIT37_DzialOsob : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36PIT37_DzialOsob, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36PIT37_PrzychDzialOsob* PIT36PIT37_PrzychDzialOsob = nullptr;
  TPIT36PIT37_KosztyDzialOsob* PIT36PIT37_KosztyDzialOsob = nullptr;
  TPIT36PIT37_DochodDzialOsob* PIT36PIT37_DochodDzialOsob = nullptr;
  TPIT36PIT37_StrataDzialOsob* PIT36PIT37_StrataDzialOsob = nullptr;
  TPIT36PIT37_ZalDzialOsob* PIT36PIT37_ZalDzialOsob = nullptr;
};

VAXO_PARA_MALZONKOW(TPIT36PIT37_DzialOsobMalzonkow, TPIT36PIT37_DzialOsob, GetDochody, DochodyOsoby)

}  // namespace calc
