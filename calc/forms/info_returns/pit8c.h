#pragma once
// PIT-8C: the information of a payer or broker on revenue the taxpayer
// settles himself: revenue under art. 20 ust. 1, a scholarship under art. 21
// ust. 1 pkt 40b, and capital gains (securities, rights from securities,
// derivatives, shares, contributions in kind) with their totals, and the
// part on securities sold below market value (art. 19). A set may hold any
// number of them per person.
//
// One model serves the versions "8" (set when it is built) and "9" (set by
// the creator of a version-9 form).
#include <array>
#include <pugixml.hpp>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/info_returns/input_form_fields.h"

namespace calc {

class TPIT8C;

namespace pit8c {

#define VAXO_PIT8C_KWOTA(Name)                \
  class Name : public TKwota2Nieujemna {      \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)   \
   public:                                    \
    using TKwota2Nieujemna::TKwota2Nieujemna; \
  };

// ---------------------------------------------------------------------------
// Revenue under art. 20 ust. 1

class TPIT8C_RodzajPrzychod : public TPFTekst {
  VAXO_NODE_CLASS(TPIT8C_RodzajPrzychod, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
};

VAXO_PIT8C_KWOTA(TPIT8C_KwPrzychodArt20Ust1)

class TPIT8C_InforPrzychodArt20Ust1 : public TFormNode {
  VAXO_NODE_CLASS(TPIT8C_InforPrzychodArt20Ust1, TFormNode)
 public:
  using TFormNode::TFormNode;
  // A kind of revenue without its amount.
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPIT8C_RodzajPrzychod* PIT8C_RodzajPrzychod = nullptr;
  TPIT8C_KwPrzychodArt20Ust1* PIT8C_KwPrzychodArt20Ust1 = nullptr;
};

// The three amounts, counting the filled ones.
class TPIT8C_RazemPrzychodArt20Ust1 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT8C_RazemPrzychodArt20Ust1, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// Scholarship

VAXO_PIT8C_KWOTA(TPIT8C_WyplaconaKwStypendium)
VAXO_PIT8C_KWOTA(TPIT8C_KwWolnaStypendium)
VAXO_PIT8C_KWOTA(TPIT8C_KwStypendiumPoOdliczKwWolnej)

class TPIT8C_StypendiumZalPobranaPrzezPlatnika : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT8C_StypendiumZalPobranaPrzezPlatnika, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
};

class TPIT8C_Stypendium : public TFormNode {
  VAXO_NODE_CLASS(TPIT8C_Stypendium, TFormNode)
 public:
  using TFormNode::TFormNode;
  // The amount after the exemption.
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPIT8C_WyplaconaKwStypendium* PIT8C_WyplaconaKwStypendium = nullptr;
  TPIT8C_KwWolnaStypendium* PIT8C_KwWolnaStypendium = nullptr;
  TPIT8C_KwStypendiumPoOdliczKwWolnej* PIT8C_KwStypendiumPoOdliczKwWolnej = nullptr;
  TPIT8C_StypendiumZalPobranaPrzezPlatnika* PIT8C_StypendiumZalPobranaPrzezPlatnika = nullptr;
};

// ---------------------------------------------------------------------------
// Capital gains: five sections of revenue, costs shown by the payer and
// other costs the taxpayer documents.

class TPIT8C_SekcjaZyskowKapitalowych : public TFormNode {
 public:
  using TFormNode::TFormNode;
  // The revenue is missing while some cost is given.
  void DoCheckErrors() override;

  TKwota2Nieujemna* Przychod = nullptr;
  TKwota2Nieujemna* Koszt = nullptr;
  TKwota2Nieujemna* InnyKoszt = nullptr;

 protected:
  template <typename TPrzychodSekcji, typename TKosztSekcji, typename TInnyKosztSekcji>
  void UtworzKwoty() {
    Przychod = MakeNode<TPrzychodSekcji>(this, "Przychód");
    Koszt = MakeNode<TKosztSekcji>(
        this,
        "Koszty uzyskania przychodu wykazane w informacji PIT-8C przez podmiot ją sporządzający");
    InnyKoszt = MakeNode<TInnyKosztSekcji>(
        this,
        "Inne koszty niewykazane w informacji PIT-8C przez podmiot ją sporządzający, ustalone na "
        "podst. dokumentów posiadanych przez podatnika");
  }
};

#define VAXO_PIT8C_SEKCJA(Section, Revenue, Cost, OtherCost)                \
  VAXO_PIT8C_KWOTA(T##Revenue)                                              \
  VAXO_PIT8C_KWOTA(T##Cost)                                                 \
  VAXO_PIT8C_KWOTA(T##OtherCost)                                            \
  class Section : public TPIT8C_SekcjaZyskowKapitalowych {                  \
    VAXO_NODE_CLASS(Section, TFormNode)                                     \
   public:                                                                  \
    using TPIT8C_SekcjaZyskowKapitalowych::TPIT8C_SekcjaZyskowKapitalowych; \
    void InitializeChilds() override {                                      \
      TPIT8C_SekcjaZyskowKapitalowych::InitializeChilds();                  \
      UtworzKwoty<T##Revenue, T##Cost, T##OtherCost>();                     \
      Revenue = static_cast<T##Revenue*>(Przychod);                         \
      Cost = static_cast<T##Cost*>(Koszt);                                  \
      OtherCost = static_cast<T##OtherCost*>(InnyKoszt);                    \
    }                                                                       \
    T##Revenue* Revenue = nullptr;                                          \
    T##Cost* Cost = nullptr;                                                \
    T##OtherCost* OtherCost = nullptr;                                      \
  };

VAXO_PIT8C_SEKCJA(TPIT8C_ZbyciePapierWartosc, PIT8C_PrzychodZbyciePapierWartosc,
                  PIT8C_KosztUzyskPrzychZbyciePapierWartosc,
                  PIT8C_InnyKosztUzyskPrzychZbyciePapierWartosc)
VAXO_PIT8C_SEKCJA(TPIT8C_PrawaPapierWartosc, PIT8C_PrzychodPrawaPapierWartosc,
                  PIT8C_KosztUzyskPrzychPrawaPapierWartosc,
                  PIT8C_InnyKosztUzyskPrzychPrawaPapierWartosc)
VAXO_PIT8C_SEKCJA(TPIT8C_ZbycieInstrFin, PIT8C_PrzychodZbycieInstrFin,
                  PIT8C_KosztUzyskPrzychZbycieInstrFin, PIT8C_InnyKosztUzyskPrzychZbycieInstrFin)
VAXO_PIT8C_SEKCJA(TPIT8C_ZbycieUdzialowSpolka, PIT8C_PrzychodZbycieUdzialowSpolka,
                  PIT8C_KosztUzyskPrzychZbycieUdzialowSpolka,
                  PIT8C_InnyKosztUzyskPrzychZbycieUdzialowSpolka)
VAXO_PIT8C_SEKCJA(TPIT8C_ObjecieUdzialowSpolka, PIT8C_PrzychodObjecieUdzialowSpolka,
                  PIT8C_KosztUzyskPrzychObjecieUdzialowSpolka,
                  PIT8C_InnyKosztUzyskPrzychObjecieUdzialowSpolka)

#undef VAXO_PIT8C_SEKCJA

// Which amount of the five sections a total adds up.
enum TKwotaSekcjiPIT8C : int { ksPrzychod, ksKoszt, ksInnyKoszt };

// A total of art. 30b ust. 2 over the five sections, counting the filled
// amounts.
// Writes into pSuma the sum of that amount of the five sections of the form,
// empty when all five are empty.
void SumujSekcjePIT8C(TKwota2Nieujemna* pSuma, TKwotaSekcjiPIT8C pKwota);

template <TKwotaSekcjiPIT8C Kwota>
class TPIT8C_SumaSekcji : public TKwota2Nieujemna {
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override {
    TKwota2Nieujemna::DoCalculate();
    SumujSekcjePIT8C(this, Kwota);
  }
};

class TPIT8C_PrzychodRazemArt30bUst2 : public TPIT8C_SumaSekcji<ksPrzychod> {
  VAXO_NODE_CLASS(TPIT8C_PrzychodRazemArt30bUst2, TKwota2Nieujemna)
 public:
  using TPIT8C_SumaSekcji<ksPrzychod>::TPIT8C_SumaSekcji;
};

class TPIT8C_KosztUzyskPrzychRazemArt30bUst2 : public TPIT8C_SumaSekcji<ksKoszt> {
  VAXO_NODE_CLASS(TPIT8C_KosztUzyskPrzychRazemArt30bUst2, TKwota2Nieujemna)
 public:
  using TPIT8C_SumaSekcji<ksKoszt>::TPIT8C_SumaSekcji;
};

class TPIT8C_InnyKosztUzyskPrzychRazemArt30bUst2 : public TPIT8C_SumaSekcji<ksInnyKoszt> {
  VAXO_NODE_CLASS(TPIT8C_InnyKosztUzyskPrzychRazemArt30bUst2, TKwota2Nieujemna)
 public:
  using TPIT8C_SumaSekcji<ksInnyKoszt>::TPIT8C_SumaSekcji;
};

// Revenue less costs when the costs do not exceed the revenue; the other
// costs take no part.
class TPIT8C_DochodRazemArt30bUst2 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT8C_DochodRazemArt30bUst2, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Costs less revenue when the revenue does not exceed the costs.
class TPIT8C_StrataRazemArt30bUst2 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT8C_StrataRazemArt30bUst2, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// Securities sold below market value (art. 19)

// Missing while other data of the part are given.
class TPIT8C_PrzychodZbyciePapierWartoscArt19 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT8C_PrzychodZbyciePapierWartoscArt19, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

class TPodlegaOpodatkCalosc : public TEnumItem {
  VAXO_NODE_CLASS(TPodlegaOpodatkCalosc, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

class TPodlegaOpodatkCzesc : public TEnumItem {
  VAXO_NODE_CLASS(TPodlegaOpodatkCzesc, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

class TNIEPodlegaOpodatk : public TEnumItem {
  VAXO_NODE_CLASS(TNIEPodlegaOpodatk, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

// Whether the art. 19 revenue is taxable in full, in part or not at all.
class TPIT8C_InformPrzychodPapierWartoscAOpodatk : public TPFEnum {
  VAXO_NODE_CLASS(TPIT8C_InformPrzychodPapierWartoscAOpodatk, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  // Unanswered while there is revenue.
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPodlegaOpodatkCalosc* PodlegaOpodatkCalosc = nullptr;
  TPodlegaOpodatkCzesc* PodlegaOpodatkCzesc = nullptr;
  TNIEPodlegaOpodatk* NIEPodlegaOpodatk = nullptr;
};

// The whole art. 19 revenue when taxable in full, nothing when not taxable,
// the user's own amount when taxable in part.
class TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

VAXO_PIT8C_KWOTA(TPIT8C_KosztZbyciePapierWartoscArt19)

#undef VAXO_PIT8C_KWOTA

}  // namespace pit8c

class TPIT8C : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT8C, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  // The element of the form carries its version.
  pugi::xml_node CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) override;

  // The five capital-gain sections in the order of the form.
  std::array<pit8c::TPIT8C_SekcjaZyskowKapitalowych*, 5> SekcjeZyskowKapitalowych() const;

  wspolne_pola::TRokPodatkowy* Rok = nullptr;
  wspolne_pola::TNazwaOpisPlatnika* NazwaOpisPlatnika = nullptr;
  wspolne_pola::TDaneIdentOsFiz* DaneIdentOsFiz = nullptr;
  std::array<pit8c::TPIT8C_InforPrzychodArt20Ust1*, 3> PIT8C_InforPrzychodArt20Ust1{};
  pit8c::TPIT8C_RazemPrzychodArt20Ust1* PIT8C_RazemPrzychodArt20Ust1 = nullptr;
  pit8c::TPIT8C_Stypendium* PIT8C_Stypendium = nullptr;
  pit8c::TPIT8C_ZbyciePapierWartosc* PIT8C_ZbyciePapierWartosc = nullptr;
  pit8c::TPIT8C_PrawaPapierWartosc* PIT8C_PrawaPapierWartosc = nullptr;
  pit8c::TPIT8C_ZbycieInstrFin* PIT8C_ZbycieInstrFin = nullptr;
  pit8c::TPIT8C_ZbycieUdzialowSpolka* PIT8C_ZbycieUdzialowSpolka = nullptr;
  pit8c::TPIT8C_ObjecieUdzialowSpolka* PIT8C_ObjecieUdzialowSpolka = nullptr;
  pit8c::TPIT8C_PrzychodRazemArt30bUst2* PIT8C_PrzychodRazemArt30bUst2 = nullptr;
  pit8c::TPIT8C_KosztUzyskPrzychRazemArt30bUst2* PIT8C_KosztUzyskPrzychRazemArt30bUst2 = nullptr;
  pit8c::TPIT8C_InnyKosztUzyskPrzychRazemArt30bUst2* PIT8C_InnyKosztUzyskPrzychRazemArt30bUst2 =
      nullptr;
  pit8c::TPIT8C_DochodRazemArt30bUst2* PIT8C_DochodRazemArt30bUst2 = nullptr;
  pit8c::TPIT8C_StrataRazemArt30bUst2* PIT8C_StrataRazemArt30bUst2 = nullptr;
  pit8c::TPIT8C_PrzychodZbyciePapierWartoscArt19* PIT8C_PrzychodZbyciePapierWartoscArt19 = nullptr;
  pit8c::TPIT8C_InformPrzychodPapierWartoscAOpodatk* PIT8C_InformPrzychodPapierWartoscAOpodatk =
      nullptr;
  pit8c::TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19*
      PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19 = nullptr;
  pit8c::TPIT8C_KosztZbyciePapierWartoscArt19* PIT8C_KosztZbyciePapierWartoscArt19 = nullptr;
};

}  // namespace calc
