#pragma once
// The sections of the PIT-36 column of the PIT/ZG annex after employment:
// business, personal activity under art. 13 with its statutory cost caps,
// rent, author's and other rights with the data of the abolition relief
// (art. 27g), and other sources (foreign pensions, sale of things, other
// income, unregistered activity). Each has a part A income (exempt with
// progression), a part B income (proportional deduction) and the part B
// tax paid abroad.
#include <string>
#include <utility>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pit_skala/pit_skala_base.h"
#include "calc/forms/pitzg/pitzg_from_pitb.h"
#include "calc/forms/pitzg/pitzg_kinds.h"

namespace calc {

// ---------------------------------------------------------------------------
// Business

// Revenue under art. 27 ust. 8: in no total; filled on an annex of another
// return than PIT-36/PIT-37 while the column's totals are empty, it says
// where part C.1 belongs.
class TPITZG_APrzychDGArt27Ust8 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_APrzychDGArt27Ust8, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

VAXO_POZYCJA(TPITZG_ppAPrzychDG, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_ppAKosztyDG, TKwota2Nieujemna)

class TPITZG_ADochodDG : public TPITZG_DochodZPary {
  VAXO_NODE_CLASS(TPITZG_ADochodDG, TPITZG_DochodZPary)

 public:
  using TPITZG_DochodZPary::TPITZG_DochodZPary;
  void InitializeChilds() override;

  TPITZG_ppAPrzychDG* PITZG_ppAPrzychDG = nullptr;
  TPITZG_ppAKosztyDG* PITZG_ppAKosztyDG = nullptr;
};

class TPITZG_BDochodDG : public TPITZG_DochodZPary {
  VAXO_NODE_CLASS(TPITZG_BDochodDG, TPITZG_DochodZPary)

 public:
  using TPITZG_DochodZPary::TPITZG_DochodZPary;
  void InitializeChilds() override;

  TPITZG_ppBPrzychDG* PITZG_ppBPrzychDG = nullptr;
  TPITZG_ppBKosztyDG* PITZG_ppBKosztyDG = nullptr;
};

VAXO_POZYCJA(TPITZG_BPodatekDG, TPITZG_PodatekB)

class TPITZG_DG : public TFormNode {
  VAXO_NODE_CLASS(TPITZG_DG, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  // Only in the years with unregistered activity.
  TPITZG_APrzychDGArt27Ust8* PITZG_APrzychDGArt27Ust8 = nullptr;
  TPITZG_ADochodDG* PITZG_ADochodDG = nullptr;
  TPITZG_BDochodDG* PITZG_BDochodDG = nullptr;
  TPITZG_BPodatekDG* PITZG_BPodatekDG = nullptr;
};

// ---------------------------------------------------------------------------
// Personal activity

// The number of legal relationships of one point of art. 13.
class TPITZG_IloscPodmiotow : public TPFEnum {
  VAXO_NODE_CLASS(TPITZG_IloscPodmiotow, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  // Not chosen while its costs are given (full check).
  void DoCheckErrors() override;

  TZJednegoStosunkuPrawnego* ZJednegoStosunkuPrawnego = nullptr;
  TZKilkuStosunkowPrawnych* ZKilkuStosunkowPrawnych = nullptr;
  TPoleFormularza* Koszty = nullptr;
  int Punkt = 0;
};

// The costs of one point of art. 13, capped by the limit of one or of
// several relationships.
class TPITZG_KosztyArt13 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_KosztyArt13, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // The information that the costs were capped.
  void DoCheckErrors() override;
  // The costs after the cap; 0 when empty.
  Currency PoLimicie();

  TPITZG_IloscPodmiotow* Ilosc = nullptr;
  int Punkt = 0;

 private:
  bool KilkaStosunkow();
};

// The costs of the activity: the costs of art. 13 pkt 2, 4, 6 i 8 and the
// three capped amounts; empty when none of the four is given.
class TPITZG_KosztyDzialOsob : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_KosztyDzialOsob, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;

  std::vector<TPITZG_KosztyArt13*> Ograniczone;
  TPoleFormularza* Pozostale = nullptr;
};

#define VAXO_PITZG_CZESC_DZIALOSOB(X, PrzychodBase)                                                \
  VAXO_POZYCJA(TPITZG_pp##X##PrzychDzialOsob, PrzychodBase)                                        \
  VAXO_POZYCJA(TPITZG_pp##X##KosztyDzialOsob, TPITZG_KosztyDzialOsob)                              \
  VAXO_POZYCJA(TPITZG_pp##X##KosztyDzialOsob_Art13Pkt5IloscPodm, TPITZG_IloscPodmiotow)            \
  VAXO_POZYCJA(TPITZG_pp##X##KosztyDzialOsob_Art13Pkt7IloscPodm, TPITZG_IloscPodmiotow)            \
  VAXO_POZYCJA(TPITZG_pp##X##KosztyDzialOsob_Art13Pkt9IloscPodm, TPITZG_IloscPodmiotow)            \
  VAXO_POZYCJA(TPITZG_pp##X##KosztyDzialOsob_Art13Pkt5Kw, TPITZG_KosztyArt13)                      \
  VAXO_POZYCJA(TPITZG_pp##X##KosztyDzialOsob_Art13Pkt7Kw, TPITZG_KosztyArt13)                      \
  VAXO_POZYCJA(TPITZG_pp##X##KosztyDzialOsob_Art13Pkt9Kw, TPITZG_KosztyArt13)                      \
  VAXO_POZYCJA(TPITZG_pp##X##KosztyDzialOsob_Art13Pkt2i4i6i8Kw, TKwota2Nieujemna)                  \
  class TPITZG_##X##DochodDzialOsob : public TPITZG_DochodZPary {                                  \
    VAXO_NODE_CLASS(TPITZG_##X##DochodDzialOsob, TPITZG_DochodZPary)                               \
   public:                                                                                         \
    using TPITZG_DochodZPary::TPITZG_DochodZPary;                                                  \
    void InitializeChilds() override;                                                              \
    TPITZG_pp##X##PrzychDzialOsob* PITZG_pp##X##PrzychDzialOsob = nullptr;                         \
    TPITZG_pp##X##KosztyDzialOsob* PITZG_pp##X##KosztyDzialOsob = nullptr;                         \
    TPITZG_pp##X##KosztyDzialOsob_Art13Pkt5IloscPodm*                                              \
        PITZG_pp##X##KosztyDzialOsob_Art13Pkt5IloscPodm = nullptr;                                 \
    TPITZG_pp##X##KosztyDzialOsob_Art13Pkt5Kw* PITZG_pp##X##KosztyDzialOsob_Art13Pkt5Kw = nullptr; \
    TPITZG_pp##X##KosztyDzialOsob_Art13Pkt7IloscPodm*                                              \
        PITZG_pp##X##KosztyDzialOsob_Art13Pkt7IloscPodm = nullptr;                                 \
    TPITZG_pp##X##KosztyDzialOsob_Art13Pkt7Kw* PITZG_pp##X##KosztyDzialOsob_Art13Pkt7Kw = nullptr; \
    TPITZG_pp##X##KosztyDzialOsob_Art13Pkt9IloscPodm*                                              \
        PITZG_pp##X##KosztyDzialOsob_Art13Pkt9IloscPodm = nullptr;                                 \
    TPITZG_pp##X##KosztyDzialOsob_Art13Pkt9Kw* PITZG_pp##X##KosztyDzialOsob_Art13Pkt9Kw = nullptr; \
    TPITZG_pp##X##KosztyDzialOsob_Art13Pkt2i4i6i8Kw*                                               \
        PITZG_pp##X##KosztyDzialOsob_Art13Pkt2i4i6i8Kw = nullptr;                                  \
  };

VAXO_PITZG_CZESC_DZIALOSOB(A, TKwota2Nieujemna)
VAXO_PITZG_CZESC_DZIALOSOB(B, TPITZG_PrzychodB)
#undef VAXO_PITZG_CZESC_DZIALOSOB

VAXO_POZYCJA(TPITZG_BPodatekDzialOsob, TPITZG_PodatekB)

class TPITZG_DzialOsob : public TFormNode {
  VAXO_NODE_CLASS(TPITZG_DzialOsob, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITZG_ADochodDzialOsob* PITZG_ADochodDzialOsob = nullptr;
  TPITZG_BDochodDzialOsob* PITZG_BDochodDzialOsob = nullptr;
  TPITZG_BPodatekDzialOsob* PITZG_BPodatekDzialOsob = nullptr;
};

// ---------------------------------------------------------------------------
// Rent

VAXO_POZYCJA(TPITZG_ppAPrzychNajem, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_ppAKosztyNajem, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_ppBPrzychNajem, TPITZG_PrzychodB)
VAXO_POZYCJA(TPITZG_ppBKosztyNajem, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_ADochodNajem, TPITZG_DochodZPary)
VAXO_POZYCJA(TPITZG_BDochodNajem, TPITZG_DochodZPary)
VAXO_POZYCJA(TPITZG_BPodatekNajem, TPITZG_PodatekB)

class TPITZG_Najem : public TFormNode {
  VAXO_NODE_CLASS(TPITZG_Najem, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITZG_ADochodNajem* PITZG_ADochodNajem = nullptr;
  TPITZG_ppAPrzychNajem* PITZG_ppAPrzychNajem = nullptr;
  TPITZG_ppAKosztyNajem* PITZG_ppAKosztyNajem = nullptr;
  TPITZG_BDochodNajem* PITZG_BDochodNajem = nullptr;
  TPITZG_ppBPrzychNajem* PITZG_ppBPrzychNajem = nullptr;
  TPITZG_ppBKosztyNajem* PITZG_ppBKosztyNajem = nullptr;
  TPITZG_BPodatekNajem* PITZG_BPodatekNajem = nullptr;
};

// ---------------------------------------------------------------------------
// Rights

class TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn;

// The 50 % costs of rights, within the yearly cap shared with employment.
class TPITZG_KosztyPrawa50Proc : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_KosztyPrawa50Proc, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// The part of its parent amount that allows the abolition relief to be
// computed: the whole parent while the statement says so, else typed.
class TPITZG_KwotaArt27g : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_KwotaArt27g, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPoleFormularza* Rodzic = nullptr;
  TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn* Oswiadczenie = nullptr;
};

VAXO_POZYCJA(TPITZG_ppAPrzychPrawa, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_ppAKosztyPrawa, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_ppAPrzychPrawa50ProcKoszty, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_ppAKosztyPrawa50Proc, TPITZG_KosztyPrawa50Proc)
VAXO_POZYCJA(TPITZG_ppBPrzychPrawa, TPITZG_PrzychodB)
VAXO_POZYCJA(TPITZG_ppBKosztyPrawa, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_ppBPrzychPrawa50ProcKoszty, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_ppBKosztyPrawa50Proc, TPITZG_KosztyPrawa50Proc)
VAXO_POZYCJA(TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn, TPITZG_KwotaArt27g)
VAXO_POZYCJA(TPITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn, TPITZG_KwotaArt27g)
VAXO_POZYCJA(TPITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn, TPITZG_KwotaArt27g)
VAXO_POZYCJA(TPITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn, TPITZG_KwotaArt27g)
VAXO_POZYCJA(TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn, TPITZG_KwotaArt27g)
VAXO_POZYCJA(TPITZG_BPodatekPrawa, TPITZG_PodatekB)

class TPITZG_ADochodPrawa : public TPITZG_DochodZPary {
  VAXO_NODE_CLASS(TPITZG_ADochodPrawa, TPITZG_DochodZPary)

 public:
  using TPITZG_DochodZPary::TPITZG_DochodZPary;
  void InitializeChilds() override;

  TPITZG_ppAPrzychPrawa* PITZG_ppAPrzychPrawa = nullptr;
  TPITZG_ppAKosztyPrawa* PITZG_ppAKosztyPrawa = nullptr;
  TPITZG_ppAPrzychPrawa50ProcKoszty* PITZG_ppAPrzychPrawa50ProcKoszty = nullptr;
  TPITZG_ppAKosztyPrawa50Proc* PITZG_ppAKosztyPrawa50Proc = nullptr;
};

class TPITZG_BDochodPrawa : public TPITZG_DochodZPary {
  VAXO_NODE_CLASS(TPITZG_BDochodPrawa, TPITZG_DochodZPary)

 public:
  using TPITZG_DochodZPary::TPITZG_DochodZPary;
  void InitializeChilds() override;

  TPITZG_ppBPrzychPrawa* PITZG_ppBPrzychPrawa = nullptr;
  TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn* PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn = nullptr;
  TPITZG_ppBKosztyPrawa* PITZG_ppBKosztyPrawa = nullptr;
  TPITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn* PITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn = nullptr;
  TPITZG_ppBPrzychPrawa50ProcKoszty* PITZG_ppBPrzychPrawa50ProcKoszty = nullptr;
  TPITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn*
      PITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn = nullptr;
  TPITZG_ppBKosztyPrawa50Proc* PITZG_ppBKosztyPrawa50Proc = nullptr;
  TPITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn* PITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn =
      nullptr;
};

// A printed copy of the art. 27g statement: what is written to it is
// written to the statement and to the other copy as well.
class TPITZG_KopiaOswiadczeniaArt27g : public TPFLogiczne {
  VAXO_NODE_CLASS(TPITZG_KopiaOswiadczeniaArt27g, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void SetValue(bool Value) override;
  void SetEmpty(bool Value) override;

 private:
  void Przekaz();
  bool FPrzekazywanie = false;
};

VAXO_POZYCJA(TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod,
             TPITZG_KopiaOswiadczeniaArt27g)
VAXO_POZYCJA(TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek,
             TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod)

// The statement that the whole income and tax of rights allow the relief.
class TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn : public TPFLogiczne {
  VAXO_NODE_CLASS(TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod* Kopia_dochod = nullptr;
  TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek* Kopia_podatek = nullptr;
  // The five art. 27g amounts, which become input fields while it is not yes.
  std::vector<TPITZG_KwotaArt27g*> Kwoty;
};

class TPITZG_Prawa : public TFormNode {
  VAXO_NODE_CLASS(TPITZG_Prawa, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITZG_ADochodPrawa* PITZG_ADochodPrawa = nullptr;
  TPITZG_BDochodPrawa* PITZG_BDochodPrawa = nullptr;
  TPITZG_BPodatekPrawa* PITZG_BPodatekPrawa = nullptr;
  TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn* PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn = nullptr;
  TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn*
      PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn = nullptr;
};

// ---------------------------------------------------------------------------
// Other sources

// Pensions as they are, plus the income of each revenue and cost pair (0
// when the costs are higher); empty when every input is.
class TPITZG_DochodInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_DochodInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  std::vector<TPoleFormularza*> Emerytury;
  std::vector<std::pair<TPoleFormularza*, TPoleFormularza*>> Pary;
};

VAXO_POZYCJA(TPITZG_pp1APrzychEmer, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_pp4AInneZrodla, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_pp5AInneZrodla, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_pp6AInneZrodla, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_pp7AInneZrodla, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_pp9AInneZrodla, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_pp10AInneZrodla, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_pp1BPrzychEmer, TPITZG_PrzychodB)
VAXO_POZYCJA(TPITZG_pp2BPrzychEmer, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_pp5BInneZrodla, TPITZG_PrzychodB)
VAXO_POZYCJA(TPITZG_pp6BInneZrodla, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_pp7BInneZrodla, TPITZG_PrzychodB)
VAXO_POZYCJA(TPITZG_pp8BInneZrodla, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_pp9BInneZrodla, TPITZG_PrzychodB)
VAXO_POZYCJA(TPITZG_pp10BInneZrodla, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_pp1PodatekEmerytury, TPITZG_PodatekB)
VAXO_POZYCJA(TPITZG_pp2PodatekOdplatneZbycie, TPITZG_PodatekB)
VAXO_POZYCJA(TPITZG_pp3PodatekInneZrodla, TPITZG_PodatekB)
VAXO_POZYCJA(TPITZG_pp4PodatekDzialNierejestrArt20Ust1ba, TKwota2Nieujemna)
VAXO_POZYCJA(TPITZG_ADochodInneZrodlaIEmer, TPITZG_DochodInneZrodla)
VAXO_POZYCJA(TPITZG_BDochodInneZrodlaIEmer, TPITZG_DochodInneZrodla)
VAXO_POZYCJA(TPITZG_PodatekInneZrodlaIEmer, TPITZG_PodatekBSuma)

class TPITZG_InneZrodlaIEmer : public TFormNode {
  VAXO_NODE_CLASS(TPITZG_InneZrodlaIEmer, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITZG_ADochodInneZrodlaIEmer* PITZG_ADochodInneZrodlaIEmer = nullptr;
  TPITZG_pp1APrzychEmer* PITZG_pp1APrzychEmer = nullptr;
  TPITZG_pp4AInneZrodla* PITZG_pp4AInneZrodla = nullptr;
  TPITZG_pp5AInneZrodla* PITZG_pp5AInneZrodla = nullptr;
  TPITZG_pp6AInneZrodla* PITZG_pp6AInneZrodla = nullptr;
  TPITZG_pp7AInneZrodla* PITZG_pp7AInneZrodla = nullptr;
  // Unregistered activity: only in the years that know it.
  TPITZG_pp9AInneZrodla* PITZG_pp9AInneZrodla = nullptr;
  TPITZG_pp10AInneZrodla* PITZG_pp10AInneZrodla = nullptr;
  TPITZG_BDochodInneZrodlaIEmer* PITZG_BDochodInneZrodlaIEmer = nullptr;
  TPITZG_pp1BPrzychEmer* PITZG_pp1BPrzychEmer = nullptr;
  TPITZG_pp2BPrzychEmer* PITZG_pp2BPrzychEmer = nullptr;
  TPITZG_pp5BInneZrodla* PITZG_pp5BInneZrodla = nullptr;
  TPITZG_pp6BInneZrodla* PITZG_pp6BInneZrodla = nullptr;
  TPITZG_pp7BInneZrodla* PITZG_pp7BInneZrodla = nullptr;
  TPITZG_pp8BInneZrodla* PITZG_pp8BInneZrodla = nullptr;
  TPITZG_pp9BInneZrodla* PITZG_pp9BInneZrodla = nullptr;
  TPITZG_pp10BInneZrodla* PITZG_pp10BInneZrodla = nullptr;
  TPITZG_PodatekInneZrodlaIEmer* PITZG_PodatekInneZrodlaIEmer = nullptr;
  TPITZG_pp1PodatekEmerytury* PITZG_pp1PodatekEmerytury = nullptr;
  TPITZG_pp2PodatekOdplatneZbycie* PITZG_pp2PodatekOdplatneZbycie = nullptr;
  TPITZG_pp3PodatekInneZrodla* PITZG_pp3PodatekInneZrodla = nullptr;
  TPITZG_pp4PodatekDzialNierejestrArt20Ust1ba* PITZG_pp4PodatekDzialNierejestrArt20Ust1ba = nullptr;
};

}  // namespace calc
