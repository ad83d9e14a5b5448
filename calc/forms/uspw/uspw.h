#pragma once
// The payment order US/PW ("Wpłata gotówkowa / Polecenie przelewu na
// rachunek organu podatkowego") attached to a return, so that the amount to
// pay can be paid with it at a bank or the office's desk.
//
// The set of forms fills most of an order from its return in every pass
// (calc/forms/set/payment_orders.h): the amount, the form symbol, the tax
// office, the payer's name and address and his identifier with its kind.
// The order itself computes the office's account (from the address
// dictionary's table of tax offices, when the library holds one), the
// period, the amount in words for a cash payment and the position that shows
// either the payer's account or the amount in words; it splits a long office
// name and a long payer's name over two lines, and checks what it holds.
//
// Which copy of the printed order it is (the first or the second) is an
// option of the order itself, the first when it is made.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/form/whose_data.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TUSPW;

// The message of a position the order takes from its return (or computes)
// when the user's value differs, naming the return.
TOwned<TError> KomunikatNiezgodnosciUSPW(TPoleFormularza* pPole);

// A text the order takes from its return: a value the user typed that
// differs from the return's is reported, naming the return.
class TUSPW_PoleZZeznania : public TPFTekst {
  VAXO_NODE_CLASS(TUSPW_PoleZZeznania, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  TOwned<TError> ValueNotEqualMessage() override;

 protected:
  // The order the field is on; nullptr outside one.
  TUSPW* Polecenie() const;
};

// A name printed on two lines: a text too long for the first line is split
// into it and its continuation, except while saved data are loaded; emptying
// the first line empties the continuation.
class TUSPW_NazwaDwuliniowa : public TUSPW_PoleZZeznania {
  VAXO_NODE_CLASS(TUSPW_NazwaDwuliniowa, TUSPW_PoleZZeznania)

 public:
  using TUSPW_PoleZZeznania::TUSPW_PoleZZeznania;
  void SetValue(const std::string& Value) override;
  void SetEmpty(bool Value) override;
  void SetNull(bool Value) override;

 protected:
  // The first line's length and the continuation field.
  virtual int DlugoscLinii() const = 0;
  virtual TPFTekst* Kontynuacja() const = 0;
  // Called after each write outside loading.
  virtual void PoZapisie() {}
};

// ---------------------------------------------------------------------------
// The tax office

class TUSPW_US1 : public TUSPW_NazwaDwuliniowa {
  VAXO_NODE_CLASS(TUSPW_US1, TUSPW_NazwaDwuliniowa)

 public:
  using TUSPW_NazwaDwuliniowa::TUSPW_NazwaDwuliniowa;
  void DoCheckErrors() override;

 protected:
  int DlugoscLinii() const override { return 55; }
  TPFTekst* Kontynuacja() const override;
  // The office's account follows its name.
  void PoZapisie() override;
};

VAXO_POZYCJA(TUSPW_US2, TUSPW_PoleZZeznania)

// An account number, kept without dashes and spaces; one typed with a wrong
// check number is reported.
class TUSPW_NumerRachunku : public TPFTekst {
  VAXO_NODE_CLASS(TUSPW_NumerRachunku, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  int GetMaxLen() override { return 26; }
  void SetValue(const std::string& Value) override;
  void DoCheckErrors() override;
};

// The office's account, looked up by the office's name in the tax-office
// table of the address dictionary; without the table only what the user
// types.
class TUSPW_NrRachunku : public TUSPW_NumerRachunku {
  VAXO_NODE_CLASS(TUSPW_NrRachunku, TUSPW_NumerRachunku)

 public:
  using TUSPW_NumerRachunku::TUSPW_NumerRachunku;
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// ---------------------------------------------------------------------------
// The amount and how it is paid

VAXO_ELEMENT_WYBORU(TPrzelewKwotyDoOrganuPodatk)
VAXO_ELEMENT_WYBORU(TWplataKwotyDoOrganuPodatk)

class TUSPW_ppFormaPlatnosci : public TPFEnum {
  VAXO_NODE_CLASS(TUSPW_ppFormaPlatnosci, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCheckErrors() override;
  // The group is read as well as the box: a choice made through either
  // reaches what depends on it.
  bool Przelew() {
    static_cast<void>(Value());
    return PrzelewKwotyDoOrganuPodatk->Value();
  }
  bool Wplata() {
    static_cast<void>(Value());
    return WplataKwotyDoOrganuPodatk->Value();
  }

  TPrzelewKwotyDoOrganuPodatk* PrzelewKwotyDoOrganuPodatk = nullptr;
  TWplataKwotyDoOrganuPodatk* WplataKwotyDoOrganuPodatk = nullptr;
};

VAXO_ELEMENT_WYBORU(TTrzyliterowaKwotaSlownie)
VAXO_ELEMENT_WYBORU(TPelnaKwotaSlownie)

class TUSPW_ppZapisKwotySlownie : public TPFEnum {
  VAXO_NODE_CLASS(TUSPW_ppZapisKwotySlownie, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  TTrzyliterowaKwotaSlownie* TrzyliterowaKwotaSlownie = nullptr;
  TPelnaKwotaSlownie* PelnaKwotaSlownie = nullptr;
};

class TUSPW_Kwota : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TUSPW_Kwota, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  TUSPW_ppFormaPlatnosci* USPW_ppFormaPlatnosci = nullptr;
  TUSPW_ppZapisKwotySlownie* USPW_ppZapisKwotySlownie = nullptr;
};

// ---------------------------------------------------------------------------
// The payer's account (transfer) or the amount in words (cash payment)

class TUSPW_ppNrRachunkuZobowiazanego : public TUSPW_NumerRachunku {
  VAXO_NODE_CLASS(TUSPW_ppNrRachunkuZobowiazanego, TUSPW_NumerRachunku)

 public:
  using TUSPW_NumerRachunku::TUSPW_NumerRachunku;
  void DoCheckErrors() override;
};

// Written by the order for a cash payment in the chosen style; a value it
// wrote before goes when the order is paid by transfer or has no style.
class TUSPW_ppKwotaSlownie : public TPFTekst {
  VAXO_NODE_CLASS(TUSPW_ppKwotaSlownie, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// The payer's account for a transfer, else the amount in words.
class TUSPW_NrRachunkuLubKwotaSlownie : public TPFTekst {
  VAXO_NODE_CLASS(TUSPW_NrRachunkuLubKwotaSlownie, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void InitializeChilds() override;
  void DoCalculate() override;

  TUSPW_ppNrRachunkuZobowiazanego* USPW_ppNrRachunkuZobowiazanego = nullptr;
  TUSPW_ppKwotaSlownie* USPW_ppKwotaSlownie = nullptr;
};

// ---------------------------------------------------------------------------
// The payer

class TUSPW_Nazwa1 : public TUSPW_NazwaDwuliniowa {
  VAXO_NODE_CLASS(TUSPW_Nazwa1, TUSPW_NazwaDwuliniowa)

 public:
  using TUSPW_NazwaDwuliniowa::TUSPW_NazwaDwuliniowa;
  void DoCheckErrors() override;

 protected:
  int DlugoscLinii() const override { return 40; }
  TPFTekst* Kontynuacja() const override;
};

VAXO_POZYCJA(TUSPW_Nazwa2, TPFTekst)

// The identifier and its kind are the set's results only while they hold a
// value the calculation wrote.
class TUSPW_Identyfikator : public TUSPW_PoleZZeznania {
  VAXO_NODE_CLASS(TUSPW_Identyfikator, TUSPW_PoleZZeznania)

 public:
  using TUSPW_PoleZZeznania::TUSPW_PoleZZeznania;
  int GetMaxLen() override { return 14; }
  bool GetIsResultField() override;
  void DoCheckErrors() override;
};

class TUSPW_TypIdentyfikatora : public TUSPW_PoleZZeznania {
  VAXO_NODE_CLASS(TUSPW_TypIdentyfikatora, TUSPW_PoleZZeznania)

 public:
  using TUSPW_PoleZZeznania::TUSPW_PoleZZeznania;
  int GetMaxLen() override { return 1; }
  bool GetIsResultField() override;
  void DoCheckErrors() override;
};

// The period of the tax year's return: its last two digits and "R".
class TUSPW_Okres : public TUSPW_PoleZZeznania {
  VAXO_NODE_CLASS(TUSPW_Okres, TUSPW_PoleZZeznania)

 public:
  using TUSPW_PoleZZeznania::TUSPW_PoleZZeznania;
  int GetMaxLen() override { return 7; }
  void DoCalculate() override;
  void DoCheckErrors() override;
};

class TUSPW_SymbolFormularza : public TUSPW_PoleZZeznania {
  VAXO_NODE_CLASS(TUSPW_SymbolFormularza, TUSPW_PoleZZeznania)

 public:
  using TUSPW_PoleZZeznania::TUSPW_PoleZZeznania;
  int GetMaxLen() override { return 7; }
  void DoCheckErrors() override;
};

VAXO_POZYCJA(TUSPW_IdentyfikacjaZobowiazania, TPFTekst)

// ---------------------------------------------------------------------------
// The payer's stamp, date and signature

VAXO_POZYCJA(TUSPW_ppData, TPFData)
VAXO_POZYCJA(TUSPW_ppPodpis, TPFTekst)

class TUSPW_PieczecDataPodpisZobowiazanego : public TFormulKogoData {
  VAXO_NODE_CLASS(TUSPW_PieczecDataPodpisZobowiazanego, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TUSPW_ppData* USPW_ppData = nullptr;
  TUSPW_ppPodpis* USPW_ppPodpis = nullptr;
};

// ---------------------------------------------------------------------------
// Which copy of the printed order it is

VAXO_ELEMENT_WYBORU(TUSP1)
VAXO_ELEMENT_WYBORU(TUSP2)

class TCzymJestemUSPW : public TPFEnum {
  VAXO_NODE_CLASS(TCzymJestemUSPW, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TUSP1* USP1 = nullptr;
  TUSP2* USP2 = nullptr;
};

// ---------------------------------------------------------------------------
// The order

class TUSPW : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TUSPW, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;

  // The caption of the return the order belongs to; empty outside one.
  std::string PodpisZeznania() const;

  TUSPW_US1* USPW_US1 = nullptr;
  TUSPW_US2* USPW_US2 = nullptr;
  TUSPW_NrRachunku* USPW_NrRachunku = nullptr;
  TUSPW_Kwota* USPW_Kwota = nullptr;
  TUSPW_NrRachunkuLubKwotaSlownie* USPW_NrRachunkuLubKwotaSlownie = nullptr;
  TUSPW_Nazwa1* USPW_Nazwa1 = nullptr;
  TUSPW_Nazwa2* USPW_Nazwa2 = nullptr;
  TUSPW_Identyfikator* USPW_Identyfikator = nullptr;
  TUSPW_TypIdentyfikatora* USPW_TypIdentyfikatora = nullptr;
  TUSPW_Okres* USPW_Okres = nullptr;
  TUSPW_SymbolFormularza* USPW_SymbolFormularza = nullptr;
  TUSPW_IdentyfikacjaZobowiazania* USPW_IdentyfikacjaZobowiazania = nullptr;
  TUSPW_PieczecDataPodpisZobowiazanego* USPW_PieczecDataPodpisZobowiazanego = nullptr;
  TCzymJestemUSPW* CzymJestemUSPW = nullptr;
};

}  // namespace calc
