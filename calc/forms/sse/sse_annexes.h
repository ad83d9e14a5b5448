#pragma once
// The two annexes of an SSE-R information: SSE/A (TSSEA, version "2"), on
// which a taxpayer lists seven further partnerships running zone activity,
// and SSE-R/A (TSSERA, version "3"), with six blocks of public aid received
// and twenty-six blocks of discounted qualifying costs. Each SSE-R holds them
// in its own lists TSSEAy and TSSERAy and numbers them "place/count".
//
// Also the parts the SSE-R shares with its annexes: the submitter text
// composed from an identification section, the partnership fields and the
// rule that a block asks for its missing fields once any of them is filled.
#include <optional>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

// ---------------------------------------------------------------------------
// Shared parts

// The submitter's text: surname and first name, then ", " and the birth
// date in the library's date format; nothing when all three are empty.
std::optional<std::string> TekstSkladajacegoSSE(TCustomDaneIdentyfikacyjneOsobyFizycznej* pDane);

// The submitter of an SSE form: a text composed from its own identification
// section (NIP only). A text typed over the composed one stands unexplained.
class TDaneSkladajacegoSSE : public TPFTekst {
  VAXO_NODE_CLASS(TDaneSkladajacegoSSE, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void InitializeChilds() override;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override { return nullptr; }

  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneOsobyFizycznej = nullptr;

 protected:
  // The surname keeps its own caption unless the form names it otherwise.
  virtual bool NazwaPelnaWPodpisieNazwiska() const { return true; }
};

// Under the full check, errLow with pKomunikat on an empty field whose block
// holds any other data.
void SprawdzBrakWBlokuSSE(TPoleFormularza* pPole, const char* pKomunikat);
// A filled NIP of a partnership that fails the NIP check.
void SprawdzNIPSpolkiSSE(TPFTekst* pNIP);
// A filled share below 0 or above 100.
void SprawdzUdzialSpolkiSSE(TPFDouble* pUdzial);

// A field of a block that asks for itself once the block holds data.
#define VAXO_POLE_BLOKU_SSE(Name, Base, Brak) \
  class Name : public Base {                  \
    VAXO_NODE_CLASS(Name, Base)               \
   public:                                    \
    using Base::Base;                         \
    void DoCheckErrors() override {           \
      Base::DoCheckErrors();                  \
      SprawdzBrakWBlokuSSE(this, Brak);       \
    }                                         \
  };

// A text field of at most pDlugosc characters of such a block.
#define VAXO_TEKST_BLOKU_SSE(Name, pDlugosc, Brak) \
  class Name : public TPFTekst {                   \
    VAXO_NODE_CLASS(Name, TPFTekst)                \
   public:                                         \
    using TPFTekst::TPFTekst;                      \
    int GetMaxLen() override { return pDlugosc; }  \
    void DoCheckErrors() override {                \
      TPFTekst::DoCheckErrors();                   \
      SprawdzBrakWBlokuSSE(this, Brak);            \
    }                                              \
  };

// The partnership fields of the SSE-R and the SSE/A, named by their form's
// prefix: NIP, share, full name, zone code and seat.
#define VAXO_POLA_SPOLKI_SSE(Prefix)                                                                  \
  class T##Prefix##_NIPSpolki : public TPFTekst {                                                     \
    VAXO_NODE_CLASS(T##Prefix##_NIPSpolki, TPFTekst)                                                  \
   public:                                                                                            \
    using TPFTekst::TPFTekst;                                                                         \
    int GetMaxLen() override { return 10; }                                                           \
    void DoCheckErrors() override {                                                                   \
      TPFTekst::DoCheckErrors();                                                                      \
      SprawdzNIPSpolkiSSE(this);                                                                      \
      SprawdzBrakWBlokuSSE(this, "Nie podano identyfikatora podatkowego NIP spółki.");                \
    }                                                                                                 \
  };                                                                                                  \
  class T##Prefix##_Udzial : public TPFDouble {                                                       \
    VAXO_NODE_CLASS(T##Prefix##_Udzial, TPFDouble)                                                    \
   public:                                                                                            \
    using TPFDouble::TPFDouble;                                                                       \
    std::string OutputFormat() override { return "0.00"; }                                            \
    void DoCheckErrors() override {                                                                   \
      TPFDouble::DoCheckErrors();                                                                     \
      SprawdzUdzialSpolkiSSE(this);                                                                   \
      SprawdzBrakWBlokuSSE(this, "Nie podano udziału (w %).");                                        \
    }                                                                                                 \
  };                                                                                                  \
  VAXO_POLE_BLOKU_SSE(T##Prefix##_NazwaPelnaSpolki, TPFTekst, "Nie podano nazwy pełnej.")             \
  VAXO_TEKST_BLOKU_SSE(T##Prefix##_KodStrefyDGSpolki, 2,                                              \
                       "Nie podano kodu strefy, na której terenie spółka prowadzi działalność " \
                       "gospodarczą na podstawie zezwolenia wydanego przed dniem 01.01.2001 r.")      \
  VAXO_POLE_BLOKU_SSE(T##Prefix##_AdresSiedzibySpolki, TPFTekst,                                      \
                      "Nie podano adresu siedziby spółki.")

// The number of an annex among its list's: "place/count", two digits each
// ("01/03"); nothing outside a list.
std::optional<std::string> NumerZalacznikaSSE(const TFormularz* pZalacznik);

// An annex's number, written from its place in its list. A typed number
// has no explanation of its own: it draws only the check that it differs.
class TNrZalacznikaSSE : public TPFTekst {
  VAXO_NODE_CLASS(TNrZalacznikaSSE, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  int GetMaxLen() override { return 5; }
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override { return nullptr; }

 protected:
  // The annexes' symbol in the messages, "SSE/A" or "SSE-R/A".
  virtual const char* SymbolZalacznikow() const = 0;
};

// ---------------------------------------------------------------------------
// SSE/A

class TSSEA_DaneSkladajacego : public TDaneSkladajacegoSSE {
  VAXO_NODE_CLASS(TSSEA_DaneSkladajacego, TDaneSkladajacegoSSE)

 public:
  using TDaneSkladajacegoSSE::TDaneSkladajacegoSSE;

 protected:
  bool NazwaPelnaWPodpisieNazwiska() const override { return false; }
};

class TSSEA_NrZalacznika : public TNrZalacznikaSSE {
  VAXO_NODE_CLASS(TSSEA_NrZalacznika, TNrZalacznikaSSE)

 public:
  using TNrZalacznikaSSE::TNrZalacznikaSSE;

 protected:
  const char* SymbolZalacznikow() const override { return "SSE/A"; }
};

VAXO_POLA_SPOLKI_SSE(SSEA)

class TSSEA_DaneSpolkiIAdresSiedziby : public TFormNode {
  VAXO_NODE_CLASS(TSSEA_DaneSpolkiIAdresSiedziby, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TSSEA_NIPSpolki* SSEA_NIPSpolki = nullptr;
  TSSEA_Udzial* SSEA_Udzial = nullptr;
  TSSEA_NazwaPelnaSpolki* SSEA_NazwaPelnaSpolki = nullptr;
  TSSEA_KodStrefyDGSpolki* SSEA_KodStrefyDGSpolki = nullptr;
  TSSEA_AdresSiedzibySpolki* SSEA_AdresSiedzibySpolki = nullptr;
};

class TSSEA : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TSSEA, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;

  static constexpr int kSpolki = 7;
  TSSEA_DaneSkladajacego* SSEA_DaneSkladajacego = nullptr;
  TPFTekst* NrDokumentu = nullptr;
  TSSEA_NrZalacznika* SSEA_NrZalacznika = nullptr;
  // Partnership n (1-7) is SSEA_DaneSpolkiIAdresSiedziby[n - 1].
  TSSEA_DaneSpolkiIAdresSiedziby* SSEA_DaneSpolkiIAdresSiedziby[kSpolki] = {};
};

// ---------------------------------------------------------------------------
// SSE-R/A

class TSSERA_DaneSkladajacego : public TDaneSkladajacegoSSE {
  VAXO_NODE_CLASS(TSSERA_DaneSkladajacego, TDaneSkladajacegoSSE)

 public:
  using TDaneSkladajacegoSSE::TDaneSkladajacegoSSE;
};

class TSSERA_NrZalacznika : public TNrZalacznikaSSE {
  VAXO_NODE_CLASS(TSSERA_NrZalacznika, TNrZalacznikaSSE)

 public:
  using TNrZalacznikaSSE::TNrZalacznikaSSE;

 protected:
  const char* SymbolZalacznikow() const override { return "SSE-R/A"; }
};

VAXO_POLE_BLOKU_SSE(TSSERA_PodstawaPrawnaUdzieleniaPomocy, TPFTekst,
                    "Nie podano podstawy prawnej udzielenia pomocy.")
VAXO_POLE_BLOKU_SSE(TSSERA_DzienUdzieleniaPomocy, TPFData, "Nie podano dnia udzielenia pomocy.")
VAXO_POLE_BLOKU_SSE(TSSERA_WartoscUdzielonejPomocy, TKwota2Nieujemna,
                    "Nie podano wartości udzielonej pomocy.")
VAXO_POLE_BLOKU_SSE(TSSERA_ZdyskontowanaWartoscPomocy, TKwota2Nieujemna,
                    "Nie podano zdyskontowanej wartości pomocy na dzień uzyskania zezwolenia.")
VAXO_POLE_BLOKU_SSE(TSSERA_RodzajPodatku, TPFTekst,
                    "Nie podano rodzaju podatku lub innego wsparcia objętego pomocą.")

class TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej : public TFormNode {
  VAXO_NODE_CLASS(TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TSSERA_PodstawaPrawnaUdzieleniaPomocy* SSERA_PodstawaPrawnaUdzieleniaPomocy = nullptr;
  TSSERA_DzienUdzieleniaPomocy* SSERA_DzienUdzieleniaPomocy = nullptr;
  TSSERA_WartoscUdzielonejPomocy* SSERA_WartoscUdzielonejPomocy = nullptr;
  TSSERA_ZdyskontowanaWartoscPomocy* SSERA_ZdyskontowanaWartoscPomocy = nullptr;
  TSSERA_RodzajPodatku* SSERA_RodzajPodatku = nullptr;
};

// The month of a cost: a filled month outside 1..12 is wrong on every check.
class TSSERA_OkresObjeciaPomocaMiesiac : public TPFNumeryczne {
  VAXO_NODE_CLASS(TSSERA_OkresObjeciaPomocaMiesiac, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  void DoCheckErrors() override;
};

VAXO_POLE_BLOKU_SSE(TSSERA_OkresObjeciaPomocaRok, TABSRok,
                    "Nie podano roku poniesienia kosztu kwalifikującego się do objęcia pomocą.")
VAXO_POLE_BLOKU_SSE(TSSERA_WartoscKosztu, TKwota2Nieujemna, "Nie podano wartości kosztu.")
VAXO_POLE_BLOKU_SSE(TSSERA_ZdyskontowanaWartoscKosztu, TKwota2Nieujemna,
                    "Nie podano zdyskontowanej wartości kosztu na dzień uzyskania zezwolenia.")
VAXO_POLE_BLOKU_SSE(TSSERA_RodzajKosztu, TABSLiczba, "Nie podano rodzaju kosztu.")

class TSSERA_RozliczenieZdyskontowanejWartosciKosztow : public TFormNode {
  VAXO_NODE_CLASS(TSSERA_RozliczenieZdyskontowanejWartosciKosztow, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TSSERA_OkresObjeciaPomocaMiesiac* SSERA_OkresObjeciaPomocaMiesiac = nullptr;
  TSSERA_OkresObjeciaPomocaRok* SSERA_OkresObjeciaPomocaRok = nullptr;
  TSSERA_WartoscKosztu* SSERA_WartoscKosztu = nullptr;
  TSSERA_ZdyskontowanaWartoscKosztu* SSERA_ZdyskontowanaWartoscKosztu = nullptr;
  TSSERA_RodzajKosztu* SSERA_RodzajKosztu = nullptr;
};

class TSSERA : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TSSERA, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;
  // Large enterprises only: the SSE-R of a small or medium one is told.
  void DoCheckErrors() override;

  static constexpr int kPomoce = 6;
  static constexpr int kKoszty = 26;
  TSSERA_DaneSkladajacego* SSERA_DaneSkladajacego = nullptr;
  TPFTekst* NrDokumentu = nullptr;
  TSSERA_NrZalacznika* SSERA_NrZalacznika = nullptr;
  // Block n (1-6, 1-26) is at index n - 1.
  TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej*
      SSERA_DaneDotyczaceOtrzymanejPomocyPublicznej[kPomoce] = {};
  TSSERA_RozliczenieZdyskontowanejWartosciKosztow*
      SSERA_RozliczenieZdyskontowanejWartosciKosztow[kKoszty] = {};
};

// ---------------------------------------------------------------------------
// The lists of one SSE-R: at most 99 annexes of each kind; the hundredth is
// refused without a message.

inline constexpr int kMaksZalacznikowSSE = 99;

class TSSEAy : public TFormulDataListKogoData {
  VAXO_NODE_CLASS(TSSEAy, TFormulDataListKogoData)

 public:
  using TFormulDataListKogoData::TFormulDataListKogoData;
  virtual TSSEA* AddSSEA();
};

class TSSERAy : public TFormulDataListKogoData {
  VAXO_NODE_CLASS(TSSERAy, TFormulDataListKogoData)

 public:
  using TFormulDataListKogoData::TFormulDataListKogoData;
  virtual TSSERA* AddSSERA();
};

}  // namespace calc
