#pragma once
// The header, identification and closing parts of the PIT-28 return: the
// identification with the residence address, the tax year, the counts of
// the annexes attached, the PIT/D attached to another return of the set
// (who attaches it, to which return, and the spouse's data), the
// signatures, and the PIT/D and PIT-2K lists with their rules.
#include <initializer_list>
#include <string>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/common/signature.h"

namespace calc {

// The error of an explanation or a check of the return.
TOwned<TError> BladPozycjiPIT28(TErrorWeight pWaga, const char* pTekst,
                                std::initializer_list<TFormatArg> pArgumenty);

// ---------------------------------------------------------------------------
// Identification and year

// Positions 1 and 7 to 19. A return of an enterprise in inheritance is
// filed under the NIP of the deceased and shows no address.
class TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania
    : public TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania {
  VAXO_NODE_CLASS(TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania,
                  TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania)
 public:
  using TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::
      TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

class TPIT28_Rok : public TRok {
  VAXO_NODE_CLASS(TPIT28_Rok, TRok)
 public:
  using TRok::TRok;
  std::int32_t Min() override { return 0; }
};

// ---------------------------------------------------------------------------
// Counts of the annexes

// Positions 144, 147 and 148: the enabled annexes of one list, empty when
// there is none.
class TPIT28_IloscZalacznikow : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT28_IloscZalacznikow, TABSLiczba)
 public:
  using TABSLiczba::TABSLiczba;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;

 protected:
  // The list counted, and the annex's symbol as the explanations name it.
  virtual TFormulDataList* Lista() = 0;
  virtual const char* Symbol() const = 0;
};

#define VAXO_PIT28_ILOSC(Name)                              \
  class Name : public TPIT28_IloscZalacznikow {             \
    VAXO_NODE_CLASS(Name, TPIT28_IloscZalacznikow)          \
   public:                                                  \
    using TPIT28_IloscZalacznikow::TPIT28_IloscZalacznikow; \
                                                            \
   protected:                                               \
    TFormulDataList* Lista() override;                      \
    const char* Symbol() const override;                    \
  };
VAXO_PIT28_ILOSC(TPIT28_IloscPITO)
VAXO_PIT28_ILOSC(TPIT28_IloscPIT28A)
VAXO_PIT28_ILOSC(TPIT28_IloscPIT28B)
#undef VAXO_PIT28_ILOSC

// Position 145: written by the set's generator.
class TPIT28_IloscPITD : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT28_IloscPITD, TABSLiczba)
 public:
  using TABSLiczba::TABSLiczba;
  TOwned<TError> ValueNotEqualMessage() override;
};

// Position 146: written by the set's generator.
class TPIT28_IloscPIT2K : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT28_IloscPIT2K, TABSLiczba)
 public:
  using TABSLiczba::TABSLiczba;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// Position 152: the SPR/MT statements, enabled or not.
class TPIT28_IloscSprOUstalaniuCeny : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT28_IloscSprOUstalaniuCeny, TABSLiczba)
 public:
  using TABSLiczba::TABSLiczba;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// ---------------------------------------------------------------------------
// A PIT/D attached to another return

// The items of who attaches the PIT/D, named as the PIT-36/PIT-37's (which
// lies above this model and has its own classes of those names).
namespace pit28 {
VAXO_ELEMENT_WYBORU(TPodatnikEnumItem)
VAXO_ELEMENT_WYBORU(TMalzonekEnumItem)
}  // namespace pit28
VAXO_ELEMENT_WYBORU(TPIT28EnumItem)
VAXO_ELEMENT_WYBORU(TPIT36EnumItem)
VAXO_ELEMENT_WYBORU(TPIT37EnumItem)

// Position 149: who attaches the PIT/D (box 1 the taxpayer, box 2 the
// spouse).
class TPIT28_ZalacznikPITDDolacza : public TPFEnum {
  VAXO_NODE_CLASS(TPIT28_ZalacznikPITDDolacza, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  pit28::TPodatnikEnumItem* PodatnikEnumItem = nullptr;
  pit28::TMalzonekEnumItem* MalzonekEnumItem = nullptr;
};

// Position 150: the return it is attached to.
class TPIT28_KodFormularzaDlaPITD : public TPFEnum {
  VAXO_NODE_CLASS(TPIT28_KodFormularzaDlaPITD, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  TPIT28EnumItem* PIT28EnumItem = nullptr;
  TPIT36EnumItem* PIT36EnumItem = nullptr;
  TPIT37EnumItem* PIT37EnumItem = nullptr;
};

// 151a to 151c: asked for exactly when the spouse attaches the PIT/D.
class TPIT28_DanaMalzonka : public TPFTekst {
  VAXO_NODE_CLASS(TPIT28_DanaMalzonka, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;

 protected:
  virtual const char* KomunikatBrak() const = 0;
  virtual const char* KomunikatNiepotrzebnie() const = 0;
};

class TPIT28_ppNumerIDMalzonka : public TPIT28_DanaMalzonka {
  VAXO_NODE_CLASS(TPIT28_ppNumerIDMalzonka, TPIT28_DanaMalzonka)
 public:
  using TPIT28_DanaMalzonka::TPIT28_DanaMalzonka;
  void DoCheckErrors() override;

 protected:
  const char* KomunikatBrak() const override;
  const char* KomunikatNiepotrzebnie() const override;
};

class TPIT28_ppImieNazwiskoMalzonka : public TPIT28_DanaMalzonka {
  VAXO_NODE_CLASS(TPIT28_ppImieNazwiskoMalzonka, TPIT28_DanaMalzonka)
 public:
  using TPIT28_DanaMalzonka::TPIT28_DanaMalzonka;

 protected:
  const char* KomunikatBrak() const override;
  const char* KomunikatNiepotrzebnie() const override;
};

class TPIT28_ppUSMalzonka : public TPIT28_DanaMalzonka {
  VAXO_NODE_CLASS(TPIT28_ppUSMalzonka, TPIT28_DanaMalzonka)
 public:
  using TPIT28_DanaMalzonka::TPIT28_DanaMalzonka;

 protected:
  const char* KomunikatBrak() const override;
  const char* KomunikatNiepotrzebnie() const override;
};

class TPIT28_InforOZalacznikachDaneMalzonka : public TPFTekst {
  VAXO_NODE_CLASS(TPIT28_InforOZalacznikachDaneMalzonka, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
  void InitializeChilds() override;

  TPIT28_ppNumerIDMalzonka* PIT28_ppNumerIDMalzonka = nullptr;
  TPIT28_ppImieNazwiskoMalzonka* PIT28_ppImieNazwiskoMalzonka = nullptr;
  TPIT28_ppUSMalzonka* PIT28_ppUSMalzonka = nullptr;
};

// ---------------------------------------------------------------------------
// Contact and signatures

VAXO_POZYCJA(TPIT28_TelFaxEmail, TPFTekst)

// Position 154: a paper return is signed by hand.
VAXO_PODPIS_PODATNIKA(TPIT28_PodpisPodatnika, TPFTekst)

VAXO_POZYCJA(TPIT28_ImieNazwiskoPelnomocnika, TPFTekst)
VAXO_POZYCJA(TPIT28_ImieNazwPodpisZarzadcySukcesyj, TPFTekst)

// ---------------------------------------------------------------------------
// Annex lists

// The lists of the PIT-28's own annexes, with the settlement kinds that
// allow them.
#define VAXO_LISTA_PIT28(Name, Adder, Klasa, Symbol, Dozwolony)                         \
  class Name : public TListaZalacznikow {                                               \
    VAXO_NODE_CLASS(Name, TListaZalacznikow)                                            \
   public:                                                                              \
    using TListaZalacznikow::TListaZalacznikow;                                         \
    virtual TFormularz* Adder() { return DodajZalacznik(); }                            \
    TFormularz* DodajOdtwarzany() override { return Adder(); }                          \
    std::string_view NazwaKlasyZalacznika() const override { return Klasa; }            \
    std::string_view SymbolZalacznika() const override { return Symbol; }               \
                                                                                        \
   protected:                                                                           \
    bool ZalacznikDozwolony([[maybe_unused]] TEnumRodzajRozliczenia pRodzaj) override { \
      return Dozwolony;                                                                 \
    }                                                                                   \
  };

VAXO_LISTA_PIT28(TVaxo28A, AddPIT28A, "TPIT28A", "PIT-28/A", true)
// A partnership's revenue is not taxed by a single parent or by spouses
// settling jointly.
VAXO_LISTA_PIT28(TVaxo28B, AddPIT28B, "TPIT28B", "PIT-28/B",
                 pRodzaj != rroOsobySamotnieWychowujacejDziecko && pRodzaj != rroMalzonkowRazem)
#undef VAXO_LISTA_PIT28

// One PIT/D in the whole set; the last one stays while the return has a
// PIT-2K.
class TPIT28_VaxoD : public TVaxoD {
  VAXO_NODE_CLASS(TPIT28_VaxoD, TVaxoD)

 public:
  using TVaxoD::TVaxoD;
  TFormularz* AddPITD() override;
  bool RemoveItem(int Index) override;
};

// One PIT-2K in the whole set, and only beside the return's PIT/D.
class TPIT28_Vaxo2K : public TVaxo2K {
  VAXO_NODE_CLASS(TPIT28_Vaxo2K, TVaxo2K)

 public:
  using TVaxo2K::TVaxo2K;
  TFormularz* AddPIT2K() override;
};

}  // namespace calc
