#pragma once
// Personally performed activity (art. 13) of the persons.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_ppKrajPrzychDzialOsob;
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj;
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj;
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj;
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj;
class TPIT36PIT37_ZalDzialOsob;

VAXO_POZYCJA_Z_PITZG(TPIT36_ppZagrPrzychDzialOsob)

class TPIT36PIT37_PrzychDzialOsob : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PrzychDzialOsob, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;
  // PIT-37: the domestic revenue; PIT-36: domestic and foreign.
  void DoCalculate() override;

  TPIT36PIT37_ppKrajPrzychDzialOsob* PIT36PIT37_ppKrajPrzychDzialOsob = nullptr;
  TPIT36_ppZagrPrzychDzialOsob* PIT36_ppZagrPrzychDzialOsob = nullptr;
};

// One or several legal relationships of the costs of art. 13 pkt 5: chosen
// from the person's PIT-11 unless the user chose, and checked against the
// PIT-11 and PIT/ZG.
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TZJednegoStosunkuPrawnego* ZJednegoStosunkuPrawnego = nullptr;
  TZKilkuStosunkowPrawnych* ZKilkuStosunkowPrawnych = nullptr;
};

VAXO_POZYCJA_Z_PITZG(TPIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr)
VAXO_ZMIENNA(TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt5Kw, TKwota2Nieujemna)

class TPIT36_ppKosztyDzialOsob_Art13Pkt5 : public TFormNode {
  VAXO_NODE_CLASS(TPIT36_ppKosztyDzialOsob_Art13Pkt5, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj* PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj =
      nullptr;
  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm*
      PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm = nullptr;
  TPIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr* PIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr = nullptr;
  TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt5Kw* PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt5Kw = nullptr;
};

// One or several legal relationships of the costs of art. 13 pkt 7: chosen
// from the person's PIT-11 unless the user chose, and checked against the
// PIT-11 and PIT/ZG.
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TZJednegoStosunkuPrawnego* ZJednegoStosunkuPrawnego = nullptr;
  TZKilkuStosunkowPrawnych* ZKilkuStosunkowPrawnych = nullptr;
};

VAXO_POZYCJA_Z_PITZG(TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr)
VAXO_ZMIENNA(TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw, TKwota2Nieujemna)

class TPIT36_ppKosztyDzialOsob_Art13Pkt7 : public TFormNode {
  VAXO_NODE_CLASS(TPIT36_ppKosztyDzialOsob_Art13Pkt7, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj* PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj =
      nullptr;
  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm*
      PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm = nullptr;
  TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr* PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr = nullptr;
  TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw* PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw = nullptr;
};

// One or several legal relationships of the costs of art. 13 pkt 9: chosen
// from the person's PIT-11 unless the user chose, and checked against the
// PIT-11 and PIT/ZG.
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TZJednegoStosunkuPrawnego* ZJednegoStosunkuPrawnego = nullptr;
  TZKilkuStosunkowPrawnych* ZKilkuStosunkowPrawnych = nullptr;
};

VAXO_POZYCJA_Z_PITZG(TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr)
VAXO_ZMIENNA(TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw, TKwota2Nieujemna)

class TPIT36_ppKosztyDzialOsob_Art13Pkt9 : public TFormNode {
  VAXO_NODE_CLASS(TPIT36_ppKosztyDzialOsob_Art13Pkt9, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj* PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj =
      nullptr;
  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm*
      PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm = nullptr;
  TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr* PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr = nullptr;
  TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw* PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw = nullptr;
};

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
