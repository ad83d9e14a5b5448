#pragma once
// The set of forms: one return with every form and annex that belongs to it,
// the root of its node tree. Its items are the main forms of the return, each
// made for the taxpayer or for the spouse; around them it holds what belongs
// to the return as a whole: the settlement kind, the switches the host turns
// on and off, the default OPP organisation, the two persons (person/), and
// the global settings through which every node reaches the tax-limit table
// and the calculation pass.
//
// TCustomZestawFormularzy is the engine's view of a set (the settlement kind
// and the switches, all off); TZestawFormularzy is the set of the library's
// tax year.
//
// Forms are created by kind through the registry of the return models
// (form_kind_registry.h). A form that may not be added is refused through
// LastError and LastErrorMessage, never by an exception:
//   1 the form says for nobody (kdUndef);
//   2 the settlement kind forbids it (a spouse's form in an individual or
//     single-parent return; PIT-36L, PIT-16A or PIT-19A of a single parent
//     or of spouses filing jointly);
//   3 only one form of that kind per person (PIT-36/PIT-37, PIT-CFC,
//     PIT-11, PIT-40A/11A, PIT-R, PIT-8C and PIT/TP may repeat), and one
//     PIT-36/PIT-37 per return unless the spouses file separately;
//   4 the library has no model of that kind.
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/forms.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/set/application_type.h"
#include "calc/engine/set/custom_form_set.h"
#include "calc/engine/set/form_set_queries.h"
#include "calc/engine/set/return_set_queries.h"

namespace calc {

class TAdresSynchro;
class TCustomRodzajRozliczenia;
class TGlobalSettings;
class TIndywidualnaKwUlgiNaDzieciMalzonkow;
class TMiniGenerator;
class TMiniGenerator2;
class TPFTekst;
class TPIT28;
class TPITO_KwWspolnaUlgaNaDzieci;
class TPodatnicy;
class TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow;
class TRozliczCzyje;
class TUlgaInternetowaDoOdliczeniaOgolemMalzonkow;
class TWplatyNaIKZEOgolemMalzonkow;

namespace generator2 {
class TLustroUlgiAbolicyjnej;
}

class TZestawFormularzy : public TCustomZestawFormularzy, public TZapytaniaZestawu {
  VAXO_NODE_CLASS(TZestawFormularzy, TCustomZestawFormularzy)

 public:
  // What the set says when the spouses' rental revenue at 8,5 % passes the
  // one limit they share; empty while it does not.
  std::string KomunikatLimituNajmuMalzonkow();
  // A new set of the given settlement kind (rroUndefined leaves the kind
  // unchosen). A set is always the root of its tree.
  TZestawFormularzy(TEnumRodzajRozliczenia ARodzajRozliczenia, bool AEnabled = true,
                    const std::string& ACaption = {});
  // A set that, once built, loads the saved return in pFileName (nothing
  // when there is no such file). Its calculation starts disabled.
  TZestawFormularzy(TEnumRodzajRozliczenia ARodzajRozliczenia, bool AEnabled,
                    const std::string& ACaption, const std::string& pFileName);
  ~TZestawFormularzy() override;

  static TOwned<TZestawFormularzy> Create(TEnumRodzajRozliczenia ARodzajRozliczenia,
                                          bool AEnabled = true, const std::string& ACaption = {});
  // Throws vaxo::Exception for a file that exists but does not hold a saved
  // set of forms.
  static TOwned<TZestawFormularzy> Recreate(TEnumRodzajRozliczenia ARodzajRozliczenia,
                                            bool AEnabled, const std::string& ACaption,
                                            const std::string& pFileName);

  // ---- Adding forms ----
  // The form of that class for the person, loaded from pNode when given;
  // nullptr when refused (LastError, LastErrorMessage). A new form is the
  // last item of the set and is due to be calculated.
  TCustomFormularzKogoData* AddForm(const TFormularzKogoDataClass& pForm, TKogoDane pKogoDane,
                                    pugi::xml_node pNode = {});
  // The same by the kind's class name, through the library's registry.
  TCustomFormularzKogoData* AddForm(std::string_view pNazwaKlasy, TKogoDane pKogoDane,
                                    pugi::xml_node pNode = {});

  // A saved form the last load left out, with the reason.
  struct TPominietyFormularz {
    std::string NazwaKlasy;
    TKogoDane KogoDane = kdUndef;
    int Blad = 0;
    std::string Komunikat;
  };
  const std::vector<TPominietyFormularz>& PominieteFormularze() const { return FPominiete; }

  // ---- Queries (the forms in the order they were added; first match) ----
  // A form of the class or a descendant for the person; kdUndef matches
  // any person.
  TCustomFormularzKogoData* GetForm(const TNodeClass& pForm, TKogoDane pKogoDane);
  TCustomFormularzKogoData* GetForm(std::string_view pNazwaKlasy, TKogoDane pKogoDane);
  // A form of the class or a descendant whose person is exactly pKogoDane.
  TCustomFormularzKogoData* FormularzOsoby(const TNodeClass& pForm, TKogoDane pKogoDane);
  TCustomFormularzKogoData* FormularzOsoby(std::string_view pNazwaKlasy,
                                           TKogoDane pKogoDane) override;
  TPIT28* GetPIT28(TKogoDane KogoDane);
  // The person's PIT-36/PIT-37.
  TCustomFormularzKogoData* PITSkalaWKtorymPodatnikJestPodatnikiem(TKogoDane pKogoDane);
  // The person's PIT-36/PIT-37, or any when the spouses file jointly.
  TCustomFormularzKogoData* PITSkalaWKtorymPodatnikWykazujeSwojeDane(TKogoDane pKogoDane) override;
  // A form of the person, or a PIT-36/PIT-37 taxed jointly with a living or
  // deceased spouse.
  TCustomFormularzKogoData* FormularzZDanymiOsoby(TKogoDane pKD);
  // The first PIT/D of the first PIT-28 or PIT-36/PIT-37 that has one.
  TFormularz* PierwszyZalacznikPITD();
  bool PITDExist() override;
  bool PIT2KExist() override;
  bool IstniejaDwaFormularzePITSkala() override;
  // PIT/O annexes hang on PIT-36/PIT-37 forms of exactly one of the persons
  // (the taxpayer's forms against all others).
  bool ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow() override;
  // Some PIT-36/PIT-37 has PIT/O annexes, all such forms belong to one
  // person, and no PIT-28 has any.
  bool ZdefiniowanoTykoFormularzePITODlaJednegoZPodatnikow();
  static TKogoDane Malzonek(TKogoDane pKogoDane) { return InnaOsoba(pKogoDane); }
  // The person node of the set; nullptr for kdUndef.
  TZapytaniaOsoby* Osoba(TKogoDane pKogoDane) const override;
  // The spouses' shared child relief as it stands (0 when empty).
  Currency KwotaWspolnaUlgiNaDzieci() override;
  // The default organisation of the 1 % (empty texts when none).
  std::string DomyslnyKRSOPP() override;
  std::string DomyslnaNazwaOPP() override;

  // ---- Switches ----
  bool AsystentAktywny() override { return FAsystentAktywny; }
  bool BuforDanychIdentyfikacyjnychAktywny() override {
    return FBuforDanychIdentyfikacyjnychAktywny;
  }
  bool KomunikatyDanychIdentyfikacyjnychAktywne() override {
    return FKomunikatyDanychIdentyfikacyjnychAktywne;
  }
  bool KomunikatyNaZakladcePodsumowaniaAktywne() override {
    return FKomunikatyNaZakladcePodsumowaniaAktywne;
  }
  // A change switches the synchronisation of the persons' master copies of
  // their identification data on or off with it.
  void SetBuforDanychIdentyfikacyjnychAktywny(bool Value) override;
  // A change makes every check of the set run again.
  void SetKomunikatyDanychIdentyfikacyjnychAktywne(bool Value) override;
  void SetKomunikatyNaZakladcePodsumowaniaAktywne(bool Value) override;
  // A change is copied into the global settings and clears DodananoFormularz.
  void SetAsystentAktywny(bool Value) override;
  bool SynchronizationEnabled() const;
  void SetSynchronizationEnabled(bool Value);
  // The full check of the whole tree.
  void SetCheckAllErrors(bool Value);

  // A throw-away copy made to compute an alternative.
  bool Mirror() const { return FMirror; }
  void SetMirror(bool Value) { FMirror = Value; }
  // The copy the abolition relief keeps between calculations; nullptr while
  // there is none. Replacing it frees the one before first.
  generator2::TLustroUlgiAbolicyjnej* LustroUlgiAbolicyjnej() const { return FLustroUlgi.get(); }
  void SetLustroUlgiAbolicyjnej(std::unique_ptr<generator2::TLustroUlgiAbolicyjnej> pLustro);
  // A form or annex was built in the set since the flag was last cleared.
  bool DodananoFormularz() const { return FDodananoFormularz; }
  void SetDodananoFormularz(bool Value) { FDodananoFormularz = Value; }
  // The settlement kind the set was created with.
  TEnumRodzajRozliczenia RodzajRozliczeniaPoczatkowy() const { return FRodzajRozliczenia; }
  const std::string& FileName() const { return FFileName; }

  // Address fields that follow the persons' addresses; they add themselves
  // when built and remove themselves when freed. Not owned.
  const std::vector<TFormNode*>& ListaDanychAdresowych() const { return FListaDanychAdresowych; }
  void DodajDaneAdresowe(TFormNode* pPole) override;
  void UsunDaneAdresowe(TFormNode* pPole) override;

  // The spouses file jointly and, on the taxpayer's PIT-36/PIT-37, the
  // spouse's address is declared the same as the taxpayer's (so it is left
  // out there).
  bool AdresZamieszMalzonkTakiSamJakPodatn() override;
  // The spouses file jointly and, on the taxpayer's PIT-36/PIT-37, some part
  // of the spouse's address is filled and some part differs as text from
  // the taxpayer's address there.
  bool AdresZamieszMalzonkZawieraDaneIJestInnyOdAdresuPodatnika();

  // Who files the return (nullptr in the years without returns of an
  // enterprise in inheritance).
  TRozliczCzyje* RozliczCzyje() const { return FRozliczCzyje; }
  // The address synchronisation of the persons.
  TAdresSynchro* AdresSynchro() const { return FAdresSynchro; }

  // Each person's totals of IKZE payments and internet-use deductions over
  // all his forms, checked against the yearly caps.
  TWplatyNaIKZEOgolemMalzonkow* WplatyNaIKZEOgolem = nullptr;
  TUlgaInternetowaDoOdliczeniaOgolemMalzonkow* UlgaInternetowaDoOdliczeniaOgolemMalzonkow = nullptr;
  // The spouses' shared child relief, whose calculation divides it between
  // their PIT/O annexes, and each person's individual amount of it.
  TPITO_KwWspolnaUlgaNaDzieci* PITO_KwWspolnaUlgaNaDzieci = nullptr;
  TIndywidualnaKwUlgiNaDzieciMalzonkow* IndywidualnaKwUlgiNaDzieci = nullptr;
  // Default OPP organisation of the return.
  TPFTekst* OPP_DefaultKRS = nullptr;
  TPFTekst* OPP_DefaultName = nullptr;
  // The taxpayer and the spouse.
  TPodatnicy* Podatnicy = nullptr;
  // The health-contribution split of spouses filing jointly.
  TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow*
      PodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow = nullptr;

  // ---- Overrides ----
  // Notes the form for the address synchronisation, which hands the
  // persons' addresses to it in the next calculation.
  void FormularzDodany(TFormularz* pForm) override;
  void InitializeChilds() override;
  // While the calculation runs: a spouse's form is enabled only when the
  // spouses settle jointly or separately, and a PIT-36L, PIT-16A or PIT-19A
  // only when the return is neither joint nor a single parent's.
  void DoCalculate() override;
  // Cross-form checks (form_set_checks.cpp).
  void DoCheckErrors() override;
  // The element "TZestawFormularzy".
  pugi::xml_node CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) override;
  // The set's own children, then every saved return of a known kind, added
  // for the person in its "kogodata"; refused ones are left out and listed
  // in PominieteFormularze. A return saved switched off that the saved kind
  // keeps switched off comes back switched off, with its values.
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;

 protected:
  void AfterConstruction() override;

 private:
  // A class as the refusal rules see it: a registered class, or only the
  // name of a kind the library has no model of.
  struct TKlasaFormularza {
    const TNodeClass* klasa;
    std::string_view nazwa;
    bool Jest(std::string_view pNazwaBazowa) const;
  };
  // The settlement kind keeps such a form in the set switched off: a
  // spouse's form unless the spouses settle jointly or separately, and a
  // return only a person outside a union files while the return is joint
  // or a single parent's.
  bool RodzajWylacza(bool pMalzonka, bool pTylkoBezZwiazku);
  // Applies the refusal rules; false (with LastError) when refused. A form
  // saved switched off (pZapisanyWylaczony) that the kind keeps switched
  // off is not refused for the kind: the set held it so.
  bool MoznaDodac(const TKlasaFormularza& pKlasa, TKogoDane pKogoDane,
                  bool pZapisanyWylaczony = false);
  // AddForm by class name, for a saved form that says whether it was saved
  // switched off.
  TCustomFormularzKogoData* DodajWczytany(std::string_view pNazwaKlasy, TKogoDane pKogoDane,
                                          pugi::xml_node pNode, bool pZapisanyWylaczony);
  TCustomFormularzKogoData* UtworzFormularz(const TFormularzKogoDataClass& pForm,
                                            TKogoDane pKogoDane, pugi::xml_node pNode);
  TCustomFormularzKogoData* FormularzNr(int pIndex) const;
  bool FormularzMaZalacznik(TFormularz* pForm, std::string_view pNazwaZalacznika);
  bool PITSkalaOpodatkowanaWspolnie(TFormularz* pPIT);

  // Cross-form checks, in their order.
  void SprawdzZastapieniePIT40A();
  void SprawdzIdentyfikatoryMalzonkow();
  // Some form belongs to the spouse, a PIT-36/PIT-37 is filed by spouses, or
  // a PIT-36/PIT-37 or a PIT-28 has a PIT/O or PIT/D annex.
  bool PokazujeDaneMalzonka();
  void SprawdzPITOPiPITSkala();
  void SprawdzLimitNajmuMalzonkow();
  bool LimitNajmuMalzonkowPrzekroczony();

  bool FBuforDanychIdentyfikacyjnychAktywny = false;
  bool FKomunikatyDanychIdentyfikacyjnychAktywne = true;
  bool FKomunikatyNaZakladcePodsumowaniaAktywne = false;
  bool FAsystentAktywny = false;
  TEnumRodzajRozliczenia FRodzajRozliczenia = rroUndefined;
  std::string FFileName;
  bool FMirror = false;
  std::unique_ptr<generator2::TLustroUlgiAbolicyjnej> FLustroUlgi;
  bool FDodananoFormularz = false;
  std::vector<TFormNode*> FListaDanychAdresowych;
  std::vector<TPominietyFormularz> FPominiete;
  // While a saved return loads: its forms taken back switched off, which
  // no other form is compared with (they take no part in the return).
  std::vector<const TFormularz*> FWczytaneWylaczone;
  TRozliczCzyje* FRozliczCzyje = nullptr;
  // The rules joining several forms (cross_form_generator.h).
  TMiniGenerator* FMiniGenerator = nullptr;
  TFormNode* FKrajSynchro = nullptr;
  TFormNode* FWojewodztwoSynchro = nullptr;
  TFormNode* FPowiatSynchro = nullptr;
  TFormNode* FGminaSynchro = nullptr;
  TFormNode* FUlicaSynchro = nullptr;
  TFormNode* FNrDomuSynchro = nullptr;
  TFormNode* FNrLokaluSynchro = nullptr;
  TFormNode* FMiejscowoscSynchro = nullptr;
  TFormNode* FKodPocztowySynchro = nullptr;
  TFormNode* FPocztaSynchro = nullptr;
  TAdresSynchro* FAdresSynchro = nullptr;
  // The second cross-form generator (the relief of art. 27g, the payment
  // orders, the checks over several forms).
  TMiniGenerator2* FMiniGenerator2 = nullptr;
};

// The class names of the returns a saved set of forms is loaded with.
bool JestWczytywanymFormularzem(std::string_view pNazwaKlasy);

}  // namespace calc
