/*
 * Declares the return as a tree of typed nodes, with TPITCFC at the root and a class for each
 * position that has behaviour of its own. Typed-in positions mostly override DoCheckErrors,
 * calculated ones DoCalculate, and positions without either are declared by macros. The parents
 * keep plain pointers to their children, which stay null until InitializeChilds fills them.
 * Positions reach one another through those pointers, starting from PITCFCWezla or from the
 * nearest enclosing node, so a pointer's name and type are part of what other positions depend on.
 */
#pragma once
// The PIT/CFC return on the income of one controlled foreign company
// (art. 30f): the company and the taxpayer's share in it, the company's
// revenue and income, the income falling to the taxpayer less the
// dividends, the proceeds of the sale of the share and the amounts not
// deducted before, the 19 % tax, the tax the company paid set off up to
// that tax, the 1 % for a public-benefit organisation, and the lists of
// ORD-ZU and US/PW annexes. A person files one for each company.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/address.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/opp.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/common/signature.h"

namespace calc {

// Declared ahead because PITCFCWezla names the type while the full class, which needs the position
// types, can come only at the end.
class TPITCFC;

// The PIT/CFC the node lies on; nullptr outside one.
TPITCFC* PITCFCWezla(const TFormNode* pNode);

// A position the full check asks for with its own message.
class TPITCFC_Wymagany : public TPFTekst3500 {
  VAXO_NODE_CLASS(TPITCFC_Wymagany, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
  // Runs the text field's own check first, then asks for a value with the text from
  // KomunikatBraku.
  void DoCheckErrors() override;

 protected:
  // Pure virtual, so a required position cannot be created without its own message. The overrides
  // below return string literals, which live as long as the program and must not be freed.
  virtual const char* KomunikatBraku() const = 0;
};

// Makes a required position whose only difference is its message. The macro is undefined right
// after its three uses, so it cannot be picked up by other headers.
#define VAXO_PITCFC_WYMAGANY(Name, pKomunikat)                         \
  class Name : public TPITCFC_Wymagany {                               \
    VAXO_NODE_CLASS(Name, TPFTekst3500)                                \
   public:                                                             \
    using TPITCFC_Wymagany::TPITCFC_Wymagany;                          \
                                                                       \
   protected:                                                          \
    const char* KomunikatBraku() const override { return pKomunikat; } \
  };
VAXO_PITCFC_WYMAGANY(TPITCFC_NazwaZagrSpKontrolow, "Nie podano nazwy pełnej.")
VAXO_PITCFC_WYMAGANY(TPITCFC_KodKrajuWydaniaNrIdentZagrSpKontrolow,
                     "Nie podano kodu kraju wydania numeru identyfikacyjnego.")
VAXO_PITCFC_WYMAGANY(TPITCFC_NrIdentZagrSpKontrolow, "Nie podano numeru identyfikacyjnego.")
#undef VAXO_PITCFC_WYMAGANY

// The period of the company's tax year.
class TPITCFC_DataOd : public TPFData {
  VAXO_NODE_CLASS(TPITCFC_DataOd, TPFData)
 public:
  using TPFData::TPFData;
  // Asks only for a missing date; the comparison with the end date belongs to TPITCFC_DataDo.
  void DoCheckErrors() override;
};

class TPITCFC_DataDo : public TPFData {
  VAXO_NODE_CLASS(TPITCFC_DataDo, TPFData)
 public:
  using TPFData::TPFData;
  // Besides a missing date it reports, under the full check, an end earlier than the start.
  void DoCheckErrors() override;
};

VAXO_POZYCJA(TPITCFC_US, TUrzadSkarbowy)
VAXO_POZYCJA(TPITCFC_CelZlozeniaFormularza, TCelZlozeniaFormularza)

// A share in percent, kept to nine decimals for exact calculation.
class TPITCFC_Udzial : public TPFProcent {
  VAXO_NODE_CLASS(TPITCFC_Udzial, TPFProcent)
 public:
  using TPFProcent::TPFProcent;
  // The precision matters in the product with the income: a third of 300 000,00 taken as 33.33 %
  // gives 99 990,00, while 33.333333333 % comes to 100 000,00 within a fraction of a grosz.
  double Digit() override { return 1e-9; }
  // Reports a missing share and adds a note when the typed value has more than two decimals; the
  // value itself is left as it is.
  void DoCheckErrors() override;

 protected:
  // Each share supplies its own text for the missing value; the class stays abstract until it
  // does.
  virtual const char* KomunikatBraku() const = 0;
};

// The taxpayer's share before reduction. It serves as the upper limit of the reduced share and
// takes no part in the calculation of the income.
class TPITCFC_UdzialPodatnikWZagrSpKontrolow : public TPITCFC_Udzial {
  VAXO_NODE_CLASS(TPITCFC_UdzialPodatnikWZagrSpKontrolow, TPFProcent)
 public:
  using TPITCFC_Udzial::TPITCFC_Udzial;

 protected:
  const char* KomunikatBraku() const override {
    return "Nie podano udziału podatnika w zagranicznej spółce kontrolowanej.";
  }
};

// The share that the taxpayer's income is calculated from, so a change to it moves the base, the
// tax and the cap on the deduction.
class TPITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow : public TPITCFC_Udzial {
  VAXO_NODE_CLASS(TPITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow, TPFProcent)
 public:
  using TPITCFC_Udzial::TPITCFC_Udzial;
  // Adds the comparison with the unreduced share to the checks common to both shares.
  void DoCheckErrors() override;

 protected:
  const char* KomunikatBraku() const override {
    return "Nie podano udziału podatnika po pomniejszeniu (art. 30f ust. 12 ustawy).";
  }
};

// The company: its name, identification, address (never filled from the
// taxpayer's) and the taxpayer's shares.
class TPITCFC_ZagrSpolkaKontrolowana : public TFormNode {
  VAXO_NODE_CLASS(TPITCFC_ZagrSpolkaKontrolowana, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // Checks the address on behalf of its fields, while the name, the identification and the shares
  // check themselves.
  void DoCheckErrors() override;

  // These pointers are set once, in InitializeChilds, and refer to child nodes made with this node
  // as the parent.
  TPITCFC_NazwaZagrSpKontrolow* PITCFC_NazwaZagrSpKontrolow = nullptr;
  TPITCFC_KodKrajuWydaniaNrIdentZagrSpKontrolow* PITCFC_KodKrajuWydaniaNrIdentZagrSpKontrolow =
      nullptr;
  TPITCFC_NrIdentZagrSpKontrolow* PITCFC_NrIdentZagrSpKontrolow = nullptr;
  TKraj* Kraj = nullptr;
  TMiejscowosc* Miejscowosc = nullptr;
  TKodPocztowy* KodPocztowy = nullptr;
  TUlica* Ulica = nullptr;
  TNrDomu* NrDomu = nullptr;
  TNrLokalu* NrLokalu = nullptr;
  TPITCFC_UdzialPodatnikWZagrSpKontrolow* PITCFC_UdzialPodatnikWZagrSpKontrolow = nullptr;
  TPITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow*
      PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow = nullptr;
};

// The company's revenue (32) and the revenue of art. 30f ust. 3 pkt 3
// lit. b (33): each asked for when the other is given.
class TPITCFC_LacznePrzychZagrSpKontrolow : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITCFC_LacznePrzychZagrSpKontrolow, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // Complains about this position when only the art. 30f ust. 3 revenue is given; the reverse case
  // is reported by that position.
  void DoCheckErrors() override;
};

class TPITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// Calculated from the two revenues above, and empty when either is missing or the total is 0,00.
class TPITCFC_UdzialPrzychWLacznePrzychZagrSpKontrolow : public TPFProcent {
  VAXO_NODE_CLASS(TPITCFC_UdzialPrzychWLacznePrzychZagrSpKontrolow, TPFProcent)
 public:
  using TPFProcent::TPFProcent;
  void DoCalculate() override;
  // Two decimals in the output only: a ratio of one third is written as 33.33, and this override
  // leaves the stored value alone.
  std::string OutputFormat() override { return "0.00"; }
};

// The income (35) is used in two places: multiplied by the reduced share it gives the taxpayer's
// income, and it is the divisor in the deduction of the company's tax. An empty value and 0,00
// both leave that deduction empty, but only the empty one is reported when 43a is filled.
class TPITCFC_DochodZagrSpKontrolowArt30fUst7 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITCFC_DochodZagrSpKontrolowArt30fUst7, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// The income (35) times the reduced share; a missing share counts as 0 here.
class TPITCFC_DochodPrzypadajNaPodatnika : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITCFC_DochodPrzypadajNaPodatnika, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The three deductions are plain typed-in amounts. They meet in TPITCFC_RazemOdliczenia, which the
// tax base then subtracts.
VAXO_POZYCJA(TPITCFC_DywidOtrzymOdZagrSpKontrolow, TKwota2Nieujemna)
VAXO_POZYCJA(TPITCFC_KwZOdplatZbycUdzialWZagrSpKontrolow, TKwota2Nieujemna)
VAXO_POZYCJA(TPITCFC_KwNieodliczWLatachPoprzedArt30fUst6, TKwota2Nieujemna)

class TPITCFC_RazemOdliczenia : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITCFC_RazemOdliczenia, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The taxpayer's income less the total of deductions, or 0 when the deductions are larger.
class TPITCFC_PodstawaOpodatkowania : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPITCFC_PodstawaOpodatkowania, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// 19 % of the base. It is also the highest deduction allowed for the tax paid by the company.
class TPITCFC_ObliczonyPodatekArt30fUst1St19Proc : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITCFC_ObliczonyPodatekArt30fUst1St19Proc, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// 43a: the company's whole income tax; 43b: its income of art. 30f ust. 5.
class TPITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // Asks for 43a when 43b is filled, under the full check.
  void DoCheckErrors() override;
};

// Goes into the deduction as the numerator over 35. It is asked for when 43a is filled, and in
// turn asks for 43a when it is filled itself.
class TPITCFC_ppDochodUstalonyZgodnieZArt30fUst5Ustawy : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITCFC_ppDochodUstalonyZgodnieZArt30fUst5Ustawy, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// The deduction before its cap by the tax (43b / 35 × 43a).
VAXO_ZMIENNA(TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolowPrzedPrzycDoLimit, TKwota2)

class TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  // Fills both this position and the uncapped amount below, and empties both when an input is
  // missing or 35 is 0,00. When the tax is lower than the uncapped amount, the tax is taken and a
  // note is added.
  void DoCalculate() override;

  TPITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow*
      PITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow = nullptr;
  TPITCFC_ppDochodUstalonyZgodnieZArt30fUst5Ustawy*
      PITCFC_ppDochodUstalonyZgodnieZArt30fUst5Ustawy = nullptr;
  // Keeps the amount from before the cap, so that a lowered deduction can still be compared with
  // what the formula gave.
  TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolowPrzedPrzycDoLimit*
      PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolowPrzedPrzycDoLimit = nullptr;
};

// The 19 % tax less the deduction, never below 0. This is the end of the calculation on this form.
class TPITCFC_PodatekNaleznyPoOdliczZaRokPodatk : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPITCFC_PodatekNaleznyPoOdliczZaRokPodatk, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

VAXO_PODPIS_PODATNIKA(TPITCFC_PodpisPodatnika, TPFTekst240)

class TPITCFC : public TFormularzKogoData {
  // The root of the tree, which GetContextClass looks for when a position asks for its return.
  VAXO_NODE_CLASS(TPITCFC, TFormularzKogoData)

 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  // Hands the lists ORDZUy and USPWy to the common routine after the base class has done its part.
  void RecreateZalaczniki() override;
  bool IsKorekta() override;

  // Null until InitializeChilds has run; checks and calculations of the positions read their
  // inputs through these pointers.
  TPFTekst* NrDokumentu = nullptr;
  TPITCFC_DataOd* PITCFC_DataOd = nullptr;
  TPITCFC_DataDo* PITCFC_DataDo = nullptr;
  TPITCFC_US* UrzadSkarbowy = nullptr;
  TPITCFC_CelZlozeniaFormularza* CelZlozenia = nullptr;
  TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjne = nullptr;
  TPITCFC_ZagrSpolkaKontrolowana* PITCFC_ZagrSpolkaKontrolowana = nullptr;
  TPITCFC_LacznePrzychZagrSpKontrolow* PITCFC_LacznePrzychZagrSpKontrolow = nullptr;
  TPITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb* PITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb =
      nullptr;
  TPITCFC_UdzialPrzychWLacznePrzychZagrSpKontrolow*
      PITCFC_UdzialPrzychWLacznePrzychZagrSpKontrolow = nullptr;
  // From here to the tax due the fields follow the order in which the amounts build on one
  // another.
  TPITCFC_DochodZagrSpKontrolowArt30fUst7* PITCFC_DochodZagrSpKontrolowArt30fUst7 = nullptr;
  TPITCFC_DochodPrzypadajNaPodatnika* PITCFC_DochodPrzypadajNaPodatnika = nullptr;
  TPITCFC_DywidOtrzymOdZagrSpKontrolow* PITCFC_DywidOtrzymOdZagrSpKontrolow = nullptr;
  TPITCFC_KwZOdplatZbycUdzialWZagrSpKontrolow* PITCFC_KwZOdplatZbycUdzialWZagrSpKontrolow = nullptr;
  TPITCFC_KwNieodliczWLatachPoprzedArt30fUst6* PITCFC_KwNieodliczWLatachPoprzedArt30fUst6 = nullptr;
  TPITCFC_RazemOdliczenia* PITCFC_RazemOdliczenia = nullptr;
  TPITCFC_PodstawaOpodatkowania* PITCFC_PodstawaOpodatkowania = nullptr;
  TPITCFC_ObliczonyPodatekArt30fUst1St19Proc* PITCFC_ObliczonyPodatekArt30fUst1St19Proc = nullptr;
  TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow* PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow =
      nullptr;
  TPITCFC_PodatekNaleznyPoOdliczZaRokPodatk* PITCFC_PodatekNaleznyPoOdliczZaRokPodatk = nullptr;
  TOPP* PITCFC_OPP = nullptr;
  TPFTekst3500* PITCFC_InneInformacje = nullptr;
  TPITCFC_PodpisPodatnika* PITCFC_PodpisPodatnika = nullptr;
  TPFTekst3500* PITCFC_ImieINazwiskoPelnomocnika = nullptr;
  // The two annex lists are children like the positions, and RecreateZalaczniki passes on both of
  // them.
  TORDZUy* ORDZUy = nullptr;
  TUSPWy* USPWy = nullptr;
};

// Registers the PIT/CFC as a kind the set creates.
void RejestrujPITCFC(TRejestrRodzajowFormularzy& pRejestr);

}  // namespace calc
