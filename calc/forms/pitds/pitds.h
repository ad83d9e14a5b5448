#pragma once
// TPITDS: the PIT/DS annex (version "2"), on which a person shows the
// revenue, costs and income or loss of special branches of agricultural
// production: up to three branches run alone and three run jointly or in a
// partnership, of which only the person's share counts.
//
// A person may need more annexes than one: the first of the person's list
// (TVaxoDS, annex_lists.h) carries the totals of them all, which the PIT-36
// takes over by the class names of its total positions.
#include <cstdint>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/documentation_duty.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"

namespace calc {

class TPITDS;

// The annex of a node; nullptr outside one.
TPITDS* PITDSWezla(const TFormNode* pNode);

// A branch section: the missing-data rules of its fields, which each field
// asks for in its own check.
class TSekcjaDzialuDS : public TFormNode {
  VAXO_NODE_CLASS(TSekcjaDzialuDS, TFormNode)

 public:
  using TFormNode::TFormNode;
  virtual void SprawdzPole(TPoleFormularza* pPole) = 0;
};

// A field of a branch section, checked by its section after its own rules.
#define VAXO_POLE_DZIALU_DS(Name, Base)                           \
  class Name : public Base {                                      \
    VAXO_NODE_CLASS(Name, Base)                                   \
   public:                                                        \
    using Base::Base;                                             \
    void DoCheckErrors() override {                               \
      Base::DoCheckErrors();                                      \
      static_cast<TSekcjaDzialuDS*>(Parent())->SprawdzPole(this); \
    }                                                             \
  };

// The computed income or loss of a section (signed, checked by its base).
#define VAXO_WYNIK_DZIALU_DS(Name) \
  class Name : public TKwota2 {    \
    VAXO_NODE_CLASS(Name, TKwota2) \
   public:                         \
    using TKwota2::TKwota2;        \
    void DoCalculate() override;   \
  };

// ---------------------------------------------------------------------------
// A branch run alone

VAXO_POLE_DZIALU_DS(TPITDS_MiejsceProwadzeniaDSPRIndywid, TPFTekst)
VAXO_POLE_DZIALU_DS(TPITDS_RodzajDSPRIndywid, TPFTekst)
VAXO_POLE_DZIALU_DS(TPITDS_NrDSPRIndywid, TPFTekst)
VAXO_POLE_DZIALU_DS(TPITDS_RozmiarDSPRIndywid, TPFNumeryczne)
VAXO_POLE_DZIALU_DS(TPITDS_PrzychDSPRIndywid, TKwota2Nieujemna)
VAXO_POLE_DZIALU_DS(TPITDS_KosztyDSPRIndywid, TKwota2Nieujemna)
VAXO_WYNIK_DZIALU_DS(TPITDS_DochodStrataDSPRIndywid)

class TPITDS_DaneDotyczaceDSPRIndywid : public TSekcjaDzialuDS {
  VAXO_NODE_CLASS(TPITDS_DaneDotyczaceDSPRIndywid, TSekcjaDzialuDS)

 public:
  using TSekcjaDzialuDS::TSekcjaDzialuDS;
  void InitializeChilds() override;
  void SprawdzPole(TPoleFormularza* pPole) override;

  TPITDS_MiejsceProwadzeniaDSPRIndywid* PITDS_MiejsceProwadzeniaDSPRIndywid = nullptr;
  TPITDS_RodzajDSPRIndywid* PITDS_RodzajDSPRIndywid = nullptr;
  TPITDS_NrDSPRIndywid* PITDS_NrDSPRIndywid = nullptr;
  TPITDS_RozmiarDSPRIndywid* PITDS_RozmiarDSPRIndywid = nullptr;
  TPITDS_PrzychDSPRIndywid* PITDS_PrzychDSPRIndywid = nullptr;
  TPITDS_KosztyDSPRIndywid* PITDS_KosztyDSPRIndywid = nullptr;
  TPITDS_DochodStrataDSPRIndywid* PITDS_DochodStrataDSPRIndywid = nullptr;
};

// ---------------------------------------------------------------------------
// A branch run jointly or in a partnership

VAXO_POLE_DZIALU_DS(TPITDS_MiejsceProwadzeniaDSPRWspolLubSp, TPFTekst)
VAXO_POLE_DZIALU_DS(TPITDS_RodzajDSPRWspolLubSp, TPFTekst)
VAXO_POLE_DZIALU_DS(TPITDS_NrDSPRWspolLubSp, TPFTekst)
VAXO_POLE_DZIALU_DS(TPITDS_RozmiarDSPRWspolLubSp, TPFNumeryczne)
VAXO_POLE_DZIALU_DS(TPITDS_PrzychDSPRWspolLubSp, TKwota2Nieujemna)
VAXO_POLE_DZIALU_DS(TPITDS_KosztyDSPRWspolLubSp, TKwota2Nieujemna)
VAXO_WYNIK_DZIALU_DS(TPITDS_DochodStrataDSPRWspolLubSp)
VAXO_WYNIK_DZIALU_DS(TPITDS_DochodStrataDSPRPodatnika)

// The person's share in per cent, kept exact enough for the products.
class TPITDS_UdzialDSPRWspolLubSp : public TPFDouble {
  VAXO_NODE_CLASS(TPITDS_UdzialDSPRWspolLubSp, TPFDouble)

 public:
  using TPFDouble::TPFDouble;
  double Digit() override { return 1e-9; }
  TRoundType RoundType() override { return rtNearest; }
  void DoCheckErrors() override;
};

// The person's part of a joint amount: the joint amount times the share.
class TCzescPodatnikaDS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TCzescPodatnikaDS, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

 protected:
  virtual TPoleFormularza* KwotaWspolna() = 0;
};

class TPITDS_PrzychDSPRPodatnika : public TCzescPodatnikaDS {
  VAXO_NODE_CLASS(TPITDS_PrzychDSPRPodatnika, TCzescPodatnikaDS)

 public:
  using TCzescPodatnikaDS::TCzescPodatnikaDS;

 protected:
  TPoleFormularza* KwotaWspolna() override;
};

class TPITDS_KosztyDSPRPodatnika : public TCzescPodatnikaDS {
  VAXO_NODE_CLASS(TPITDS_KosztyDSPRPodatnika, TCzescPodatnikaDS)

 public:
  using TCzescPodatnikaDS::TCzescPodatnikaDS;

 protected:
  TPoleFormularza* KwotaWspolna() override;
};

class TPITDS_DaneDotyczaceDSPRWspolLubSp : public TSekcjaDzialuDS {
  VAXO_NODE_CLASS(TPITDS_DaneDotyczaceDSPRWspolLubSp, TSekcjaDzialuDS)

 public:
  using TSekcjaDzialuDS::TSekcjaDzialuDS;
  void InitializeChilds() override;
  void SprawdzPole(TPoleFormularza* pPole) override;

  TPITDS_MiejsceProwadzeniaDSPRWspolLubSp* PITDS_MiejsceProwadzeniaDSPRWspolLubSp = nullptr;
  TPITDS_RodzajDSPRWspolLubSp* PITDS_RodzajDSPRWspolLubSp = nullptr;
  TPITDS_NrDSPRWspolLubSp* PITDS_NrDSPRWspolLubSp = nullptr;
  TPITDS_RozmiarDSPRWspolLubSp* PITDS_RozmiarDSPRWspolLubSp = nullptr;
  TPITDS_UdzialDSPRWspolLubSp* PITDS_UdzialDSPRWspolLubSp = nullptr;
  TPITDS_PrzychDSPRWspolLubSp* PITDS_PrzychDSPRWspolLubSp = nullptr;
  TPITDS_PrzychDSPRPodatnika* PITDS_PrzychDSPRPodatnika = nullptr;
  TPITDS_KosztyDSPRWspolLubSp* PITDS_KosztyDSPRWspolLubSp = nullptr;
  TPITDS_KosztyDSPRPodatnika* PITDS_KosztyDSPRPodatnika = nullptr;
  TPITDS_DochodStrataDSPRWspolLubSp* PITDS_DochodStrataDSPRWspolLubSp = nullptr;
  TPITDS_DochodStrataDSPRPodatnika* PITDS_DochodStrataDSPRPodatnika = nullptr;
};

#undef VAXO_POLE_DZIALU_DS
#undef VAXO_WYNIK_DZIALU_DS

// ---------------------------------------------------------------------------
// The annex

class TPITDS_Rok : public TRok {
  VAXO_NODE_CLASS(TPITDS_Rok, TRok)

 public:
  using TRok::TRok;
  std::int32_t Min() override { return 0; }
};

// The number of the person's PIT/DS annexes.
class TPITDS_LacznaLiczbaPITDS : public TABSLiczba {
  VAXO_NODE_CLASS(TPITDS_LacznaLiczbaPITDS, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  std::int32_t Max() override { return 2147483647; }
  std::int32_t Min() override { return -2147483647; }
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// A total of all the person's annexes, computed on the first one only.
class TSumaPITDS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TSumaPITDS, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;

 protected:
  // The amounts of one annex that go into the total, in their order.
  virtual std::vector<TPoleFormularza*> Skladniki(TPITDS* pZalacznik) = 0;
};

class TPITDS_LacznyPrzych : public TSumaPITDS {
  VAXO_NODE_CLASS(TPITDS_LacznyPrzych, TSumaPITDS)

 public:
  using TSumaPITDS::TSumaPITDS;

 protected:
  std::vector<TPoleFormularza*> Skladniki(TPITDS* pZalacznik) override;
};

class TPITDS_LaczneKoszty : public TSumaPITDS {
  VAXO_NODE_CLASS(TPITDS_LaczneKoszty, TSumaPITDS)

 public:
  using TSumaPITDS::TSumaPITDS;

 protected:
  std::vector<TPoleFormularza*> Skladniki(TPITDS* pZalacznik) override;
};

class TPITDS_LacznyDochod : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITDS_LacznyDochod, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPITDS_LacznaStrata : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITDS_LacznaStrata, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPITDS : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITDS, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;

  // The annex is the first item of its list; an annex outside a list is not.
  bool PierwszyZalacznik() const;
  // The annexes of the annex's list in their order (itself alone outside one).
  std::vector<TPITDS*> ZalacznikiListy() const;

  static constexpr int kSekcje = 3;
  TDaneIdentyfikacyjneOsobyFizycznej* PITDS_DaneIdentyfikacyjne = nullptr;
  TPITDS_Rok* PITDS_Rok = nullptr;
  TPITDS_LacznaLiczbaPITDS* PITDS_LacznaLiczbaPITDS = nullptr;
  TPITDS_DaneDotyczaceDSPRIndywid* PITDS_DaneDotyczaceDSPRIndywid[kSekcje] = {};
  TPITDS_DaneDotyczaceDSPRWspolLubSp* PITDS_DaneDotyczaceDSPRWspolLubSp[kSekcje] = {};
  TPITDS_LacznyPrzych* PITDS_LacznyPrzych = nullptr;
  TPITDS_LaczneKoszty* PITDS_LaczneKoszty = nullptr;
  TPITDS_LacznyDochod* PITDS_LacznyDochod = nullptr;
  TPITDS_LacznaStrata* PITDS_LacznaStrata = nullptr;
  // Only in the years whose form asks for the statement.
  TOswiadDokumPodatkArt25aUst7* OswiadDokumPodatkArt25aUst7 = nullptr;
  TObowSporzElemDokumPodatkArt25aUst2d* ObowSporzElemDokumPodatkArt25aUst2d = nullptr;
  TObowSporzElemDokumPodatkArt25aUst2bPkt2* ObowSporzElemDokumPodatkArt25aUst2bPkt2 = nullptr;
};

}  // namespace calc
