#pragma once
// TSPRMT: the SPR/MT annex, the report of a taxpayer holding an advance
// pricing decision on how the transfer-pricing method it accepted was
// applied in the tax year: the period, the decision, the related entity, the
// method, the sales and prices, changes with their financial effects, and
// the report's dates. It computes nothing; its positions check that the
// report is complete and consistent.
//
// A return holds its SPR/MT annexes in its list TSPRMTy (annex_lists.h),
// which finds this class by name in the registry of kinds. The address of
// the related entity has classes of its own, saved under the same plain
// names as the shared address fields (TKraj, ...), so they live in a
// namespace of their own.
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"

namespace calc::sprmt {

// ---------------------------------------------------------------------------
// Identification: a NIP only.

class TSPRMT_DaneIdentyfikacyjneOsobyFizycznej : public TCustomDaneIdentyfikacyjneOsobyFizycznej {
  VAXO_NODE_CLASS(TSPRMT_DaneIdentyfikacyjneOsobyFizycznej,
                  TCustomDaneIdentyfikacyjneOsobyFizycznej)

 public:
  using TCustomDaneIdentyfikacyjneOsobyFizycznej::TCustomDaneIdentyfikacyjneOsobyFizycznej;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// A text position that must be given when the full check is on.
void SprawdzWymagany(TPoleFormularza* pPole, const char* pKomunikat);

#define VAXO_SPRMT_WYMAGANY(Name, Komunikat) \
  class Name : public TPFTekst3500 {         \
    VAXO_NODE_CLASS(Name, TPFTekst3500)      \
   public:                                   \
    using TPFTekst3500::TPFTekst3500;        \
    void DoCheckErrors() override {          \
      TPFTekst3500::DoCheckErrors();         \
      SprawdzWymagany(this, Komunikat);      \
    }                                        \
  };

// ---------------------------------------------------------------------------
// Period and decision

class TSPRMT_DataOd : public TPFData {
  VAXO_NODE_CLASS(TSPRMT_DataOd, TPFData)

 public:
  using TPFData::TPFData;
  void DoCheckErrors() override;
};

class TSPRMT_DataDo : public TPFData {
  VAXO_NODE_CLASS(TSPRMT_DataDo, TPFData)

 public:
  using TPFData::TPFData;
  void DoCheckErrors() override;
};

class TSPRMT_DataDecyzji : public TPFData {
  VAXO_NODE_CLASS(TSPRMT_DataDecyzji, TPFData)

 public:
  using TPFData::TPFData;
  void DoCheckErrors() override;
};

class TSPRMT_NumerDecyzji : public TPFTekst240 {
  VAXO_NODE_CLASS(TSPRMT_NumerDecyzji, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
  void DoCheckErrors() override;
};

class TSPRMT_OkrObowDecyzOd : public TPFData {
  VAXO_NODE_CLASS(TSPRMT_OkrObowDecyzOd, TPFData)

 public:
  using TPFData::TPFData;
  void DoCheckErrors() override;
};

class TSPRMT_OkrObowDecyzDo : public TPFData {
  VAXO_NODE_CLASS(TSPRMT_OkrObowDecyzDo, TPFData)

 public:
  using TPFData::TPFData;
  void DoCheckErrors() override;
};

VAXO_ELEMENT_WYBORU(TPorozumienie_Jednostronne)
VAXO_ELEMENT_WYBORU(TPorozumienie_Dwustronne)
VAXO_ELEMENT_WYBORU(TPorozumienie_Wielostronne)

class TSPRMT_RodzajPorozumienia : public TPFEnum {
  VAXO_NODE_CLASS(TSPRMT_RodzajPorozumienia, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  TPorozumienie_Jednostronne* Porozumienie_Jednostronne = nullptr;
  TPorozumienie_Dwustronne* Porozumienie_Dwustronne = nullptr;
  TPorozumienie_Wielostronne* Porozumienie_Wielostronne = nullptr;
};

// ---------------------------------------------------------------------------
// The related entity

VAXO_SPRMT_WYMAGANY(
    TSPRMT_NazwaNazwiskoPodmPowiaz,
    "Nie podano nazwy pełnej podmiotu powiązanego, którego dotyczy decyzja lub nazwiska.")
VAXO_POZYCJA(TSPRMT_PierwszeImiePodmPowiaz, TPFTekst3500)

class TSPRMT_IdPodatkNIPPodmPowiaz : public TPFTekst3500 {
  VAXO_NODE_CLASS(TSPRMT_IdPodatkNIPPodmPowiaz, TPFTekst3500)

 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

class TSPRMT_NrIdentPodatkPodmZagrPodmPowiaz : public TPFTekst3500 {
  VAXO_NODE_CLASS(TSPRMT_NrIdentPodatkPodmZagrPodmPowiaz, TPFTekst3500)

 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

class TSPRMT_KodKrajuIdentPodatPodmPowiaz : public TPFTekst3500 {
  VAXO_NODE_CLASS(TSPRMT_KodKrajuIdentPodatPodmPowiaz, TPFTekst3500)

 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

// A missing address datum of the related entity, asked for with the full
// check: only for a Polish address (pPolska) and only with identification
// messages on (pIdentyfikacja), as the datum requires.
void SprawdzAdresPodmiotu(TPoleFormularza* pPole, const char* pKomunikat, bool pPolska,
                          bool pIdentyfikacja);

#define VAXO_SPRMT_ADRES(Name, Komunikat, Polska, Identyfikacja)    \
  class Name : public TPFTekst3500 {                                \
    VAXO_NODE_CLASS(Name, TPFTekst3500)                             \
   public:                                                          \
    using TPFTekst3500::TPFTekst3500;                               \
    void DoCheckErrors() override {                                 \
      TPFTekst3500::DoCheckErrors();                                \
      SprawdzAdresPodmiotu(this, Komunikat, Polska, Identyfikacja); \
    }                                                               \
  };

VAXO_SPRMT_ADRES(TKraj, "Nie podano kraju.", false, true)
VAXO_SPRMT_ADRES(TWojewodztwo, "Nie podano województwa.", true, false)
VAXO_SPRMT_ADRES(TPowiat, "Nie podano powiatu.", true, false)
VAXO_SPRMT_ADRES(TGmina, "Nie podano gminy.", true, false)
VAXO_SPRMT_ADRES(TNrDomu, "Nie podano numeru domu.", false, true)
VAXO_SPRMT_ADRES(TMiejscowosc, "Nie podano miejscowości.", false, true)
VAXO_SPRMT_ADRES(TPoczta, "Nie podano poczty.", true, true)
#undef VAXO_SPRMT_ADRES
VAXO_POZYCJA(TUlica, TPFTekst3500)
VAXO_POZYCJA(TNrLokalu, TPFTekst3500)

class TKodPocztowy : public TPFTekst3500 {
  VAXO_NODE_CLASS(TKodPocztowy, TPFTekst3500)

 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

class TSPRMT_PodmiotPowiazany : public TFormNode {
  VAXO_NODE_CLASS(TSPRMT_PodmiotPowiazany, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // The country is Poland, in any letter case.
  bool KrajPolska();

  TSPRMT_NazwaNazwiskoPodmPowiaz* SPRMT_NazwaNazwiskoPodmPowiaz = nullptr;
  TSPRMT_PierwszeImiePodmPowiaz* SPRMT_PierwszeImiePodmPowiaz = nullptr;
  TSPRMT_IdPodatkNIPPodmPowiaz* SPRMT_IdPodatkNIPPodmPowiaz = nullptr;
  TSPRMT_NrIdentPodatkPodmZagrPodmPowiaz* SPRMT_NrIdentPodatkPodmZagrPodmPowiaz = nullptr;
  TSPRMT_KodKrajuIdentPodatPodmPowiaz* SPRMT_KodKrajuIdentPodatPodmPowiaz = nullptr;
  TKraj* Kraj = nullptr;
  TWojewodztwo* Wojewodztwo = nullptr;
  TPowiat* Powiat = nullptr;
  TGmina* Gmina = nullptr;
  TUlica* Ulica = nullptr;
  TNrDomu* NrDomu = nullptr;
  TNrLokalu* NrLokalu = nullptr;
  TMiejscowosc* Miejscowosc = nullptr;
  TKodPocztowy* KodPocztowy = nullptr;
  TPoczta* Poczta = nullptr;
};

// ---------------------------------------------------------------------------
// The method, its application and changes

VAXO_SPRMT_WYMAGANY(TSPRMT_PrzyjWDecMetUstalCenTransak,
                    "Nie podano przyjętej w decyzji metody ustalania ceny transakcyjnej.")
VAXO_SPRMT_WYMAGANY(TSPRMT_WielkSprzedTowIUsługObjetDecyz,
                    "Nie podano wielkości sprzedaży towarów i usług objętych decyzją.")
VAXO_SPRMT_WYMAGANY(
    TSPRMT_CenyTransakObjDecyzStosowZPodmPowiaz,
    "Nie podano ceny transakcyjnej objętej decyzją stosowanej z podmiotami powiązanymi.")
VAXO_SPRMT_WYMAGANY(TSPRMT_OkresStosowMetUstalCenTransak,
                    "Nie podano okresu stosowania metody ustalania ceny transakcyjnej.")
#undef VAXO_SPRMT_WYMAGANY

// The three data of a change (kind, cause, financial effects) ask for each
// other: a missing one is reported when another is given.
void SprawdzDanaZmiany(TPoleFormularza* pPole, const char* pKomunikat);

#define VAXO_SPRMT_ZMIANA(Name, Komunikat) \
  class Name : public TPFTekst3500 {       \
    VAXO_NODE_CLASS(Name, TPFTekst3500)    \
   public:                                 \
    using TPFTekst3500::TPFTekst3500;      \
    void DoCheckErrors() override {        \
      TPFTekst3500::DoCheckErrors();       \
      SprawdzDanaZmiany(this, Komunikat);  \
    }                                      \
  };
VAXO_SPRMT_ZMIANA(TSPRMT_RodzajZmiany,
                  "Nie podano rodzaju zmiany pomimo podania innych informacji o zmianie.")
VAXO_SPRMT_ZMIANA(TSPRMT_PrzyczynaZmiany,
                  "Nie podano przyczyny zmiany pomimo podania innych informacji o zmianie.")
VAXO_SPRMT_ZMIANA(TSPRMT_SkutkiFinansowe,
                  "Nie podano skutków finansowych pomimo podania innych informacji o zmianie.")
#undef VAXO_SPRMT_ZMIANA

class TSPRMT_DataWypelnSprawozd : public TPFData {
  VAXO_NODE_CLASS(TSPRMT_DataWypelnSprawozd, TPFData)

 public:
  using TPFData::TPFData;
  void DoCheckErrors() override;
};

VAXO_POZYCJA(TSPRMT_DataZlozeniaSprawozd, TPFData)

class TSPRMT_PodpisOsobySkladajacejSprawozd : public TPFTekst3500 {
  VAXO_NODE_CLASS(TSPRMT_PodpisOsobySkladajacejSprawozd, TPFTekst3500)

 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

// ---------------------------------------------------------------------------
// The annex

class TSPRMT : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TSPRMT, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;

  TSPRMT_DaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  TSPRMT_DataOd* SPRMT_DataOd = nullptr;
  TSPRMT_DataDo* SPRMT_DataDo = nullptr;
  TSPRMT_DataDecyzji* SPRMT_DataDecyzji = nullptr;
  TSPRMT_NumerDecyzji* SPRMT_NumerDecyzji = nullptr;
  TSPRMT_OkrObowDecyzOd* SPRMT_OkrObowDecyzOd = nullptr;
  TSPRMT_OkrObowDecyzDo* SPRMT_OkrObowDecyzDo = nullptr;
  TSPRMT_RodzajPorozumienia* SPRMT_RodzajPorozumienia = nullptr;
  TSPRMT_PodmiotPowiazany* SPRMT_PodmiotPowiazany = nullptr;
  TSPRMT_PrzyjWDecMetUstalCenTransak* SPRMT_PrzyjWDecMetUstalCenTransak = nullptr;
  TSPRMT_WielkSprzedTowIUsługObjetDecyz* SPRMT_WielkSprzedTowIUsługObjetDecyz = nullptr;
  TSPRMT_CenyTransakObjDecyzStosowZPodmPowiaz* SPRMT_CenyTransakObjDecyzStosowZPodmPowiaz = nullptr;
  TSPRMT_OkresStosowMetUstalCenTransak* SPRMT_OkresStosowMetUstalCenTransak = nullptr;
  TSPRMT_RodzajZmiany* SPRMT_RodzajZmiany = nullptr;
  TSPRMT_PrzyczynaZmiany* SPRMT_PrzyczynaZmiany = nullptr;
  TSPRMT_SkutkiFinansowe* SPRMT_SkutkiFinansowe = nullptr;
  TSPRMT_DataWypelnSprawozd* SPRMT_DataWypelnSprawozd = nullptr;
  TSPRMT_DataZlozeniaSprawozd* SPRMT_DataZlozeniaSprawozd = nullptr;
  TSPRMT_PodpisOsobySkladajacejSprawozd* SPRMT_PodpisOsobySkladajacejSprawozd = nullptr;
};

}  // namespace calc::sprmt
