#pragma once
// The address of a person (TAdres) and the address with its country
// (TAdresZKrajem): the shared sections every form that names a person's
// residence builds, with their "missing" checks.
//
// The address fields do not keep in step through the engine's
// synchronisation (they switch it off on every calculation): the set of
// forms holds them in its list of address data, where its address
// synchronisation finds them, and each answers Synchronizowane — whether
// that synchronisation fills it.
#include <string>
#include <string_view>

#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/tree/form_node.h"

namespace calc {

// The country reads "Polska", ignoring the case of the letters a-z.
bool JestPolska(std::string_view pKraj);

// Common part of the ten address fields: the person's key, no engine
// synchronisation, the master copy while loading. It has no class name of
// its own: each field answers its name and derives from TPFTekst240.
class TPoleAdresu : public TPFTekst240 {
 public:
  using TPFTekst240::TPFTekst240;
  // Switches its own synchronisation off; nothing else.
  void DoCalculate() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(KluczRodzaju()); }
  bool Synchronizowane() override;
  // Stores the value; while a saved return is loaded also into the person's
  // master copy, unless the field lies in an address that is not the
  // person's residence.
  void SetValue(const std::string& Value) override;
  virtual std::string_view KluczRodzaju() const = 0;

 protected:
  // The master copy takes the value of this field.
  virtual bool DoKopiiOsoby();
};

#define VAXO_POLE_ADRESU(Name, Key)                                          \
  class Name : public TPoleAdresu {                                          \
    VAXO_NODE_CLASS(Name, TPFTekst240)                                       \
   public:                                                                   \
    static constexpr std::string_view kKluczRodzaju = Key;                   \
    using TPoleAdresu::TPoleAdresu;                                          \
    std::string_view KluczRodzaju() const override { return kKluczRodzaju; } \
  };

VAXO_POLE_ADRESU(TWojewodztwo, "{51334286-E585-4BAC-9BD0-759E8D10861F}")
VAXO_POLE_ADRESU(TPowiat, "{CFD2E41A-0D9E-46C6-BD63-502BDB428FBA}")
VAXO_POLE_ADRESU(TGmina, "{D9BE93AD-C1F0-4C73-81A6-7760B1F73E1E}")
VAXO_POLE_ADRESU(TUlica, "{0894A53D-1F0F-40A1-8550-6E510061BFD7}")
VAXO_POLE_ADRESU(TNrDomu, "{5A026AF0-9F8D-4A5E-8CD6-19B98A47EA6A}")
VAXO_POLE_ADRESU(TNrLokalu, "{561288F0-79E2-4672-AC68-3120C0CEDDF5}")
VAXO_POLE_ADRESU(TKodPocztowy, "{A8B2112B-40CC-49BA-8CAC-25D271CBF24D}")
#undef VAXO_POLE_ADRESU

class TKraj : public TPoleAdresu {
  VAXO_NODE_CLASS(TKraj, TPFTekst240)

 public:
  static constexpr std::string_view kKluczRodzaju = "{98E123B5-BBBB-4812-B230-A115CDC4965A}";
  using TPoleAdresu::TPoleAdresu;
  void InitializeChilds() override;
  std::string_view KluczRodzaju() const override { return kKluczRodzaju; }
  bool Synchronizowane() override;

 protected:
  bool DoKopiiOsoby() override;
};

class TMiejscowosc : public TPoleAdresu {
  VAXO_NODE_CLASS(TMiejscowosc, TPFTekst240)

 public:
  static constexpr std::string_view kKluczRodzaju = "{B26A2B27-BE7F-4E78-9A0C-B2F554968A9C}";
  using TPoleAdresu::TPoleAdresu;
  void InitializeChilds() override;
  std::string_view KluczRodzaju() const override { return kKluczRodzaju; }
};

class TPoczta : public TPoleAdresu {
  VAXO_NODE_CLASS(TPoczta, TPFTekst240)

 public:
  static constexpr std::string_view kKluczRodzaju = "{B8BA2493-BF8F-498C-833E-E67A8108AECC}";
  using TPoleAdresu::TPoleAdresu;
  std::string_view KluczRodzaju() const override { return kKluczRodzaju; }

 protected:
  bool DoKopiiOsoby() override;
};

// "The spouse's current address is the taxpayer's" on the spouse's address
// of a joint PIT-36/PIT-37 (every address section carries the box; only
// that one is shown). The set's address synchronisation (address_sync.h)
// does what it says to the addresses; the person's own box of the same
// meaning (person_identification.h) follows it.
class TAdresZamieszMalzonkTakiSamJakPodatn : public TPFLogiczne {
  VAXO_NODE_CLASS(TAdresZamieszMalzonkTakiSamJakPodatn, TPFLogiczne)

 public:
  static constexpr std::string_view kKluczRodzaju = "{5ED71028-EAC7-4B12-9989-9366DB2DA956}";
  using TPFLogiczne::TPFLogiczne;
  // While a saved return is loaded the person's own box takes the value
  // too, so that a return saved before the person kept one reads the same.
  void SetValue(bool Value) override;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(kKluczRodzaju); }
  // Filled by the synchronisation only on a PIT-36/PIT-37, and there only
  // in the form's own person's address or when the spouses file jointly.
  bool Synchronizowane() override;
};

class TAdres : public TFormNode {
  VAXO_NODE_CLASS(TAdres, TFormNode)

 public:
  using TFormNode::TFormNode;
  // Makes the fields and enters them (with a country made before) in the
  // set's list of address data, unless this is the correspondence address
  // of a ZAP-3.
  void InitializeChilds() override;

  // ---- Virtual operations added, in slot order ----
  virtual void CheckKodPocztowy();

  void CheckNrDomu();
  void CheckMiejscowosc();

  TWojewodztwo* Wojewodztwo = nullptr;
  TPowiat* Powiat = nullptr;
  TGmina* Gmina = nullptr;
  TUlica* Ulica = nullptr;
  TNrDomu* NrDomu = nullptr;
  TNrLokalu* NrLokalu = nullptr;
  TMiejscowosc* Miejscowosc = nullptr;
  TKodPocztowy* KodPocztowy = nullptr;
  TPoczta* Poczta = nullptr;
  TAdresZamieszMalzonkTakiSamJakPodatn* AdresZamieszMalzonkTakiSamJakPodatn = nullptr;

 protected:
  void BeforeDestruction() override;
  // The common condition of the "missing" messages: the identification
  // messages are on and the address is not the spouse's address left out of
  // a joint PIT-36/PIT-37 as the taxpayer's.
  bool KomunikatyAdresu();
  // The message on the field when it is empty, the full check is on and
  // KomunikatyAdresu holds.
  void SprawdzBrak(TPoleFormularza* pPole, const char* pKomunikat);
};

class TAdresZKrajem : public TAdres {
  VAXO_NODE_CLASS(TAdresZKrajem, TAdres)

 public:
  using TAdres::TAdres;
  // The country first, then the address.
  void InitializeChilds() override;
  // The inherited check, and a malformed Polish postal code.
  void CheckKodPocztowy() override;
  void CheckKraj();
  void CheckWojewodztwo();
  void CheckPowiat();
  void CheckGmina();
  void CheckPoczta();
  // The country reads "Polska".
  bool Polski();

  TKraj* Kraj = nullptr;

 private:
  // SprawdzBrak for a Polish address only.
  void SprawdzBrakPolski(TPoleFormularza* pPole, const char* pKomunikat);
};

}  // namespace calc
