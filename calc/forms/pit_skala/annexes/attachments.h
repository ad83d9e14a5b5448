#pragma once
// The attachment counts, the annex lists of the return and the information on a PIT/D
// attached to another return.
#include <cstdint>
#include <string>

#include "calc/forms/common/annex_lists.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_NumerIDMalzonka;
class TPIT36PIT37_ppImieNazwiskoMalzonka;
class TPIT36PIT37_ppUSMalzonka;

VAXO_ELEMENT_WYBORU(TPodatnikEnumItem)
VAXO_ELEMENT_WYBORU(TMalzonekEnumItem)

// Who attached the PIT/D to another return of the spouses, and to which form.
class TPIT36PIT37_ZalacznikPITDDolacza : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_ZalacznikPITDDolacza, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  // Without a PIT/D on the return: a form code chosen asks who attached it.
  void DoCheckErrors() override;

  TPodatnikEnumItem* Podatnik = nullptr;
  TMalzonekEnumItem* Malzonek = nullptr;
};

VAXO_ELEMENT_WYBORU(TKodFormularzaPIT28)
VAXO_ELEMENT_WYBORU(TKodFormularzaPIT36)
VAXO_ELEMENT_WYBORU(TKodFormularzaPIT37)

class TPIT36PIT37_KodFormularzaDlaPITD : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_KodFormularzaDlaPITD, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  // Without a PIT/D on the return: the person who attached it asks for the
  // form code.
  void DoCheckErrors() override;

  TKodFormularzaPIT28* PIT28 = nullptr;
  TKodFormularzaPIT36* PIT36 = nullptr;
  TKodFormularzaPIT37* PIT37 = nullptr;
};

// The spouse who filed the PIT/D: identifier, name and tax office.
class TPIT36PIT37_InforOZalacznikachDaneMalzonka : public TFormNode {
  VAXO_NODE_CLASS(TPIT36PIT37_InforOZalacznikachDaneMalzonka, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT36PIT37_NumerIDMalzonka* PIT36PIT37_NumerIDMalzonka = nullptr;
  TPIT36PIT37_ppImieNazwiskoMalzonka* PIT36PIT37_ppImieNazwiskoMalzonka = nullptr;
  TPIT36PIT37_ppUSMalzonka* PIT36PIT37_ppUSMalzonka = nullptr;
};

// ---------------------------------------------------------------------------
// Annex lists of the return. Besides what every list refuses (annex_lists.h),
// a refusal sets LastError 1 when something is missing (the form kind, the
// settlement kind) and 2 when the annex is not allowed, with the message.

// PIT/B, PIT/ZG, PIT/Z and PIT/M go with a PIT-36 only, the spouse's only
// on a joint return; a PIT/Z needs the person's PIT/B and there is one PIT/Z
// and one PIT/M per person. The last PIT/B stays while the person has a PIT/Z
// or PIT/BR.
class TPIT36_VaxoB : public TVaxoB {
  VAXO_NODE_CLASS(TPIT36_VaxoB, TVaxoB)

 public:
  using TVaxoB::TVaxoB;
  TFormularz* AddPITB() override;
  bool RemoveItem(int Index) override;
};

class TPIT36_VaxoZ : public TVaxoZ {
  VAXO_NODE_CLASS(TPIT36_VaxoZ, TVaxoZ)

 public:
  using TVaxoZ::TVaxoZ;
  TFormularz* AddPITZ() override;
};

class TPIT36_VaxoZG : public TVaxoZG {
  VAXO_NODE_CLASS(TPIT36_VaxoZG, TVaxoZG)

 public:
  using TVaxoZG::TVaxoZG;
  TFormularz* AddPITZG() override;
};

// One PIT/D in the whole set; the last one stays while the return has a
// PIT-2K.
class TPIT36_VaxoD : public TVaxoD {
  VAXO_NODE_CLASS(TPIT36_VaxoD, TVaxoD)

 public:
  using TVaxoD::TVaxoD;
  TFormularz* AddPITD() override;
  bool RemoveItem(int Index) override;
};

// One PIT-2K in the whole set, and only beside the return's PIT/D.
class TPIT36_Vaxo2K : public TVaxo2K {
  VAXO_NODE_CLASS(TPIT36_Vaxo2K, TVaxo2K)

 public:
  using TVaxo2K::TVaxo2K;
  TFormularz* AddPIT2K() override;
};

class TPIT36_VaxoM : public TVaxoM {
  VAXO_NODE_CLASS(TPIT36_VaxoM, TVaxoM)

 public:
  using TVaxoM::TVaxoM;
  TFormularz* AddPITM() override;
};

// The PIT/O annexes; a removal first clears what the last refusal said.
class TPIT36_TVaxoO : public TVaxoO {
  VAXO_NODE_CLASS(TPIT36_TVaxoO, TVaxoO)

 public:
  using TVaxoO::TVaxoO;
  bool RemoveItem(int Index) override {
    SetLastError(0, {});
    return TVaxoO::RemoveItem(Index);
  }
};

// The PIT-36 annex lists whose adders refuse a PIT-37 and a missing form
// kind (pit36_annex_lists.cpp). PIT/DS, PIT/BR, OSDP and SPR/MT also refuse
// the spouse's list unless the spouses file jointly; a PIT/BR needs the
// person's PIT/B; one PIT/TP of the old version per person.
#define VAXO_LISTA_PIT36(Name, Base, Adder) \
  class Name : public Base {                \
    VAXO_NODE_CLASS(Name, Base)             \
   public:                                  \
    using Base::Base;                       \
    TFormularz* Adder() override;           \
  };
VAXO_LISTA_PIT36(TPIT36_VaxoDS, TVaxoDS, AddPITDS)
VAXO_LISTA_PIT36(TPIT36_VaxoBR, TVaxoBR, AddPITBR)
VAXO_LISTA_PIT36(TPIT36_VaxoTP, TVaxoTP, AddPITTP)
VAXO_LISTA_PIT36(TPIT36_VaxoTPNew, TVaxoTPNew, AddPITTPNew)
VAXO_LISTA_PIT36(TPIT36_VaxoMIT, TVaxoMIT, AddPITMIT)
VAXO_LISTA_PIT36(TPIT36_VaxoOSDP, TVaxoOSDP, AddOSDP)
VAXO_LISTA_PIT36(TPIT36_SPRMTy, TSPRMTy, AddSPRMT)
#undef VAXO_LISTA_PIT36
VAXO_POZYCJA(TPIT36_SSERy, TSSERy)

// The persons' lists of one kind of annex.
VAXO_PARA_MALZONKOW_PODPISY(TPIT36_VaxoBMalzonkow, TPIT36_VaxoB, GetVaxoB, VaxoBOsoby,
                            "PIT/B podatnik", "PIT/B malzonek")
VAXO_PARA_MALZONKOW_PODPISY(TPIT36_VaxoZMalzonkow, TPIT36_VaxoZ, GetVaxoZ, VaxoZOsoby,
                            "PIT/Z podatnik", "PIT/Z malzonek")
VAXO_PARA_MALZONKOW_PODPISY(TPIT36_VaxoZGMalzonkow, TPIT36_VaxoZG, GetVaxoZG, VaxoZGOsoby,
                            "PIT/ZG podatnik", "PIT/ZG malzonek")
VAXO_PARA_MALZONKOW_PODPISY(TPIT36_VaxoMMalzonkow, TPIT36_VaxoM, GetVaxoM, VaxoMOsoby,
                            "PIT/M podatnik", "PIT/M małżonek")
VAXO_PARA_MALZONKOW_PODPISY(TPIT36_VaxoDSMalzonkow, TPIT36_VaxoDS, GetVaxoDS, VaxoDSOsoby,
                            "PIT/DS podatnik", "PIT/DS malzonek")
VAXO_PARA_MALZONKOW_PODPISY(TPIT36_VaxoBRMalzonkow, TPIT36_VaxoBR, GetVaxoBR, VaxoBROsoby,
                            "PIT/BR podatnik", "PIT/BR malzonek")
VAXO_PARA_MALZONKOW_PODPISY(TPIT36_VaxoTPMalzonkow, TPIT36_VaxoTP, GetVaxoTP, VaxoTPOsoby,
                            "PIT/TP podatnik", "PIT/TP malzonek")
VAXO_PARA_MALZONKOW_PODPISY(TPIT36_VaxoTPNewMalzonkow, TPIT36_VaxoTPNew, GetVaxoTPNew,
                            VaxoTPNewOsoby, "PIT/TP podatnik", "PIT/TP malzonek")
VAXO_PARA_MALZONKOW_PODPISY(TPIT36_VaxoMITMalzonkow, TPIT36_VaxoMIT, GetVaxoMIT, VaxoMITOsoby,
                            "PIT/MIT podatnik", "PIT/MIT malzonek")
VAXO_PARA_MALZONKOW_PODPISY(TPIT36_VaxoOSDPMalzonkow, TPIT36_VaxoOSDP, GetVaxoOSDP, VaxoOSDPOsoby,
                            "OSDP podatnik", "OSDP malzonek")
VAXO_PARA_MALZONKOW_PODPISY(TPIT36_SPRMTyMalzonkow, TPIT36_SPRMTy, GetSPRMTy, SPRMTyOsoby,
                            "SPR/MT podatnik", "SPR/MT malzonek")
VAXO_PARA_MALZONKOW_PODPISY(TSSERyMalzonkow, TPIT36_SSERy, GetSSERy, SSERyOsoby, "SSE-R podatnik",
                            "SSE-R małżonek")

}  // namespace calc
