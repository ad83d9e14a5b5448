#pragma once
// TOSDP: the statement that the taxpayer has prepared the tax documentation
// of transactions with related parties. It is a paper form addressed to a
// tax office: the model fills the declarant's name and address from the
// identification data, keeps the office's name and address linked to the
// library's table of tax offices (tax_office_table.h) and, when asked, to
// the tax office and address of the annual return, and fixes the
// strike-outs that apply to a natural person.
//
// The statement is a form of its own: the set holds it for a person beside
// any return, and a return holds its statements in its list TVaxoOSDP
// (annex_lists.h), which finds this class by name in the registry of kinds.
#include <string>

#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/address.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/info_returns/input_form_fields.h"

namespace calc {

class TOSDP;

// A position that must be given when the full check is on.
void SprawdzWymaganyOSDP(TPoleFormularza* pPole, const char* pKomunikat);

class TOSDP_Miejscowosc : public TPFTekst240 {
  VAXO_NODE_CLASS(TOSDP_Miejscowosc, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
  void DoCheckErrors() override;
};

class TOSDP_Data : public TPFData {
  VAXO_NODE_CLASS(TOSDP_Data, TPFData)

 public:
  using TPFData::TPFData;
  void DoCheckErrors() override;
};

// The declarant's name, from the identification: the first name and the
// surname. A name longer than a line continues in the second line.
class TOSDP_ImieNazwiskoNazwa1 : public TPFTekst {
  VAXO_NODE_CLASS(TOSDP_ImieNazwiskoNazwa1, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCalculate() override;
  void SetValue(const std::string& Value) override;
};

// The strike-outs that apply to a natural person, fixed by the model.
#define VAXO_OSDP_SKRESLENIE(Name, Wartosc) \
  class Name : public TPFLogiczne {         \
    VAXO_NODE_CLASS(Name, TPFLogiczne)      \
   public:                                  \
    using TPFLogiczne::TPFLogiczne;         \
    void DoCalculate() override {           \
      TPFLogiczne::DoCalculate();           \
      SetValue(Wartosc);                    \
    }                                       \
  };
VAXO_OSDP_SKRESLENIE(TOSDP_ImieNazwiskoSkr, false)
VAXO_OSDP_SKRESLENIE(TOSDP_NazwaSkr, true)
VAXO_OSDP_SKRESLENIE(TOSDP_Art25aUst7PDoFSkr, false)
VAXO_OSDP_SKRESLENIE(TOSDP_Art9aUst7PDoPSkr, true)
VAXO_OSDP_SKRESLENIE(TOSDP_Art25aUst1PDoFSkr, false)
VAXO_OSDP_SKRESLENIE(TOSDP_Art9aUst1PDoPSkr, true)
#undef VAXO_OSDP_SKRESLENIE

// "Adres taki sam jak adres zamieszkania na zeznaniu rocznym": links the
// statement's address fields with the person's address.
class TOSDP_AdresTakiSam : public TPFLogiczne {
  VAXO_NODE_CLASS(TOSDP_AdresTakiSam, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void SetValue(bool Value) override;
};

// The declarant's address as printed, built from the address fields: one
// line (split over two when too long) for an address abroad, the street
// and the postal line otherwise.
class TOSDP_Adres1 : public TPFTekst {
  VAXO_NODE_CLASS(TOSDP_Adres1, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void InitializeChilds() override;
  void DoCalculate() override;
  void SetValue(const std::string& Value) override;

  TOSDP_AdresTakiSam* AdresTakiSam = nullptr;
};

class TOSDP_Adres2 : public TPFTekst {
  VAXO_NODE_CLASS(TOSDP_Adres2, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void SetValue(const std::string& Value) override;
};

// "Nazwa i adres urzędu taki sam jak na zeznaniu rocznym ...": links the
// office's name with the person's tax office.
class TOSDP_NazwaIAdresUrzeduTakiSam : public TPFLogiczne {
  VAXO_NODE_CLASS(TOSDP_NazwaIAdresUrzeduTakiSam, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void SetValue(bool Value) override;
};

// The office's name. A name typed as an office of the table becomes the
// office's own name with its address; a long name continues in the second
// line. Linked with the annual return, the name sets the person's tax
// office and follows it.
class TOSDP_NazwaUrzedu1 : public TPFTekst240 {
  VAXO_NODE_CLASS(TOSDP_NazwaUrzedu1, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void SetValue(const std::string& Value) override;
  void SetEmpty(bool Value) override;
  void SetSynchronization(bool Value) override;
  std::string GetContextData() override;
  std::string SynchroTypes() override;

  TOSDP_NazwaIAdresUrzeduTakiSam* OSDP_NazwaIAdresUrzeduTakiSam = nullptr;

 private:
  // Sets the person's tax office from the name typed, while linked.
  void PowiazUrzad(const std::string& pTekst);
  std::string FInputUserValue;
};

class TOSDP_AdresUrzedu1 : public TPFTekst {
  VAXO_NODE_CLASS(TOSDP_AdresUrzedu1, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
  void SetEmpty(bool Value) override;
};

class TOSDP_ImieNazwiskoPodpisujacego : public TPFTekst {
  VAXO_NODE_CLASS(TOSDP_ImieNazwiskoPodpisujacego, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

class TOSDP_Podpis : public TPFTekst {
  VAXO_NODE_CLASS(TOSDP_Podpis, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

// The statement's address fields. They start unlinked; while "Adres taki
// sam" is marked they take part in the set's address synchronisation and
// a value written into them reaches the person's address.
template <typename Base>
class TOSDP_PoleAdresu : public Base {
 public:
  using Base::Base;
  bool Synchronizowane() override;
  // The kind key of the shared address field while linked, none otherwise:
  // an unlinked statement's address is no person's.
  std::string SynchroTypes() override;
  void SetValue(const std::string& Value) override;
  // Joins (pPolacz) or leaves the set's address data.
  void Polacz(bool pPolacz);
  void DoCheckErrors() override;

 protected:
  // The message of a missing value under the identification messages;
  // nullptr for none.
  virtual const char* KomunikatBraku() const { return nullptr; }
  // Asked for only for an address in Poland.
  virtual bool TylkoPolska() const { return false; }
};

#define VAXO_OSDP_ADRES(Name, Base, Komunikat, Polska)                \
  class Name : public TOSDP_PoleAdresu<Base> {                        \
    VAXO_NODE_CLASS(Name, Base)                                       \
   public:                                                            \
    using TOSDP_PoleAdresu<Base>::TOSDP_PoleAdresu;                   \
                                                                      \
   protected:                                                         \
    const char* KomunikatBraku() const override { return Komunikat; } \
    bool TylkoPolska() const override { return Polska; }              \
  };
VAXO_OSDP_ADRES(TOSDP_Adres_Kraj, TKraj, nullptr, false)
VAXO_OSDP_ADRES(TOSDP_Adres_Ulica, TUlica, nullptr, false)
VAXO_OSDP_ADRES(TOSDP_Adres_Miejscowosc, TMiejscowosc, "Nie podano miejscowości.", false)
VAXO_OSDP_ADRES(TOSDP_Adres_NrDomu, TNrDomu, "Nie podano numeru domu.", false)
VAXO_OSDP_ADRES(TOSDP_Adres_NrLokalu, TNrLokalu, nullptr, false)
VAXO_OSDP_ADRES(TOSDP_Adres_Poczta, TPoczta, "Nie podano poczty.", true)
#undef VAXO_OSDP_ADRES

class TOSDP_Adres_KodPocztowy : public TOSDP_PoleAdresu<TKodPocztowy> {
  VAXO_NODE_CLASS(TOSDP_Adres_KodPocztowy, TKodPocztowy)

 public:
  using TOSDP_PoleAdresu<TKodPocztowy>::TOSDP_PoleAdresu;
  void DoCheckErrors() override;

 protected:
  const char* KomunikatBraku() const override { return "Nie podano kodu pocztowego."; }
};

class TOSDP : public TFormularzKogoData {
  VAXO_NODE_CLASS(TOSDP, TFormularzKogoData)

 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  void DoCheckErrors() override;
  // Read back into a return's list, the statement comes from another tree:
  // the identifiers it was saved with are offset as its own element says.
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;
  // The country is given and is not Poland.
  bool AdresZagraniczny();
  // Links or unlinks the seven address fields.
  void PolaczAdres(bool pPolacz);

  TOSDP_Miejscowosc* OSDP_Miejscowosc = nullptr;
  TOSDP_Data* OSDP_Data = nullptr;
  wspolne_pola::TDaneIdentOsFiz* DaneIdentOsFiz = nullptr;
  TOSDP_ImieNazwiskoNazwa1* OSDP_ImieNazwiskoNazwa1 = nullptr;
  TPFTekst* OSDP_ImieNazwiskoNazwa2 = nullptr;
  TOSDP_ImieNazwiskoSkr* OSDP_ImieNazwiskoSkr = nullptr;
  TOSDP_NazwaSkr* OSDP_NazwaSkr = nullptr;
  TOSDP_Adres1* OSDP_Adres1 = nullptr;
  TOSDP_Adres2* OSDP_Adres2 = nullptr;
  TPFTekst240* OSDP_Telefon = nullptr;
  TOSDP_NazwaUrzedu1* OSDP_NazwaUrzedu1 = nullptr;
  TPFTekst* OSDP_NazwaUrzedu2 = nullptr;
  TOSDP_AdresUrzedu1* OSDP_AdresUrzedu1 = nullptr;
  TPFTekst* OSDP_AdresUrzedu2 = nullptr;
  TOSDP_Art25aUst7PDoFSkr* OSDP_Art25aUst7PDoFSkr = nullptr;
  TOSDP_Art9aUst7PDoPSkr* OSDP_Art9aUst7PDoPSkr = nullptr;
  TOSDP_Art25aUst1PDoFSkr* OSDP_Art25aUst1PDoFSkr = nullptr;
  TOSDP_Art9aUst1PDoPSkr* OSDP_Art9aUst1PDoPSkr = nullptr;
  wspolne_pola::TRokPodatkowy* RokPodatkowy = nullptr;
  TOSDP_ImieNazwiskoPodpisujacego* OSDP_ImieNazwiskoPodpisujacego = nullptr;
  TPFTekst* OSDP_StanowiskoPodpisujacego = nullptr;
  TOSDP_Podpis* OSDP_Podpis = nullptr;
  TOSDP_Adres_Kraj* OSDP_Adres_Kraj = nullptr;
  TOSDP_Adres_Ulica* OSDP_Adres_Ulica = nullptr;
  TOSDP_Adres_Miejscowosc* OSDP_Adres_Miejscowosc = nullptr;
  TOSDP_Adres_NrDomu* OSDP_Adres_NrDomu = nullptr;
  TOSDP_Adres_NrLokalu* OSDP_Adres_NrLokalu = nullptr;
  TOSDP_Adres_KodPocztowy* OSDP_Adres_KodPocztowy = nullptr;
  TOSDP_Adres_Poczta* OSDP_Adres_Poczta = nullptr;
};

}  // namespace calc
