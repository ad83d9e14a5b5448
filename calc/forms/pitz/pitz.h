#pragma once
// TPITZ: the PIT/Z annex (version "6a"). A business taxpayer who used the
// art. 44 ust. 7a exemption shows in part B the business revenue, costs,
// income and loss split into the activity covered by the exemption and the
// rest, and in the five years after the exempt year shows in part C the
// amounts added back under art. 44 ust. 7f and 7l. The totals of part B come
// from the person's first PIT/B; the PIT-36 then reads the part B or part C
// totals of the PIT/Z by the person's exemption boxes. On a PIT-36L only
// part C is filled, by the return's own boxes.
//
// A return holds the annex in its list TVaxoZ (annex_lists.h), which finds
// this class by name in the registry of kinds.
#include <cstdint>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TPITB;
class TPITZ;
class TPITSkala;
class TPIT36L;

// The PIT/Z the node lies on; nullptr outside one.
TPITZ* PITZWezla(const TFormNode* pNode);

// What an amount copied from PIT/B is, for the message explaining a typed
// value.
enum class TRodzajKwotyPITB : std::uint8_t { Przychod, Koszty, Dochod, Strata };

// ---------------------------------------------------------------------------
// Kinds of positions

// The empty-aware sum of a domestic and a foreign sub-position.
class TPITZ_Suma : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZ_Suma, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  TPoleFormularza* Skladnik1 = nullptr;
  TPoleFormularza* Skladnik2 = nullptr;
};

// A copy of another position of the annex, empty included.
class TPITZ_Kopia : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZ_Kopia, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  TPoleFormularza* Zrodlo = nullptr;
};

// The income (Dochod) or the loss of a revenue and its costs: both empty
// when neither is given; income when the costs do not exceed the revenue,
// loss when the revenue does not exceed the costs.
class TPITZ_WynikDzialalnosci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZ_WynikDzialalnosci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  TPoleFormularza* Przychod = nullptr;
  TPoleFormularza* Koszty = nullptr;
  bool Dochod = true;
};

// A revenue or its costs in part B typed by the user; under the full check
// one of the two given without the other is reported.
class TPITZ_KwotaUzytkownika : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZ_KwotaUzytkownika, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;

  TPoleFormularza* Para = nullptr;
  bool Przychod = true;
  // The total of the whole business (position 6 or 7) and the other part
  // of it, checked on the first of the two parts only.
  TPoleFormularza* Calosc = nullptr;
  TPoleFormularza* DrugaCzesc = nullptr;
};

// An amount taken from the totals of the person's first PIT/B.
class TPITZ_ZPITB : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZ_ZPITB, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;

  TPoleFormularza* (*PoleZPITB)(TPITB*) = nullptr;
  TRodzajKwotyPITB Rodzaj = TRodzajKwotyPITB::Przychod;
  // Part C (the add-back) rather than part B.
  bool CzescC = false;

 private:
  // The amount is taken from PIT/B at all in the annex's situation.
  bool PrzenoszonaZPITB();
};

// ---------------------------------------------------------------------------
// Part B

#define VAXO_PITZ_SUMA(Name) VAXO_POZYCJA(Name, TPITZ_Suma)
#define VAXO_PITZ_KOPIA(Name) VAXO_POZYCJA(Name, TPITZ_Kopia)
#define VAXO_PITZ_WYNIK(Name) VAXO_POZYCJA(Name, TPITZ_WynikDzialalnosci)
#define VAXO_PITZ_ZPITB(Name) VAXO_POZYCJA(Name, TPITZ_ZPITB)
#define VAXO_PITZ_UZYTKOWNIKA(Name) VAXO_POZYCJA(Name, TPITZ_KwotaUzytkownika)

VAXO_PITZ_ZPITB(TPITZ_ppKrajWszystkiePrzychody)
VAXO_PITZ_ZPITB(TPITZ_ppZagrWszystkiePrzychody)
VAXO_PITZ_ZPITB(TPITZ_ppKrajWszystkieKoszty)
VAXO_PITZ_ZPITB(TPITZ_ppZagrWszystkieKoszty)
VAXO_PITZ_ZPITB(TPITZ_WszystkieDochody)
VAXO_PITZ_ZPITB(TPITZ_WszystkieStraty)
VAXO_PITZ_SUMA(TPITZ_WszystkiePrzychody)
VAXO_PITZ_SUMA(TPITZ_WszystkieKoszty)
VAXO_PITZ_UZYTKOWNIKA(TPITZ_PrzychodyNiezwolnione)
VAXO_PITZ_UZYTKOWNIKA(TPITZ_KosztyNiezwolnione)
VAXO_PITZ_WYNIK(TPITZ_DochodyNiezwolnione)
VAXO_PITZ_WYNIK(TPITZ_StratyNiezwolnione)
VAXO_PITZ_UZYTKOWNIKA(TPITZ_PrzychodyZwolnione)
VAXO_PITZ_UZYTKOWNIKA(TPITZ_KosztyZwolnione)
VAXO_PITZ_WYNIK(TPITZ_DochodyZwolnione)
VAXO_PITZ_WYNIK(TPITZ_StratyZwolnione)
VAXO_PITZ_KOPIA(TPITZ_ppKrajLacznyPrzych)
VAXO_PITZ_KOPIA(TPITZ_ppZagrLacznyPrzych)
VAXO_PITZ_KOPIA(TPITZ_ppKrajLaczneKoszty)
VAXO_PITZ_KOPIA(TPITZ_ppZagrLaczneKoszty)
VAXO_PITZ_SUMA(TPITZ_LacznyPrzych)
VAXO_PITZ_SUMA(TPITZ_LaczneKoszty)
VAXO_PITZ_KOPIA(TPITZ_LacznyDochod)
VAXO_PITZ_SUMA(TPITZ_LacznaStrata)
VAXO_PITZ_KOPIA(TPITZ_LacznyDochodObjetyZwolnieniem)

// ---------------------------------------------------------------------------
// Part C

VAXO_PITZ_ZPITB(TPITZ_ppKrajPrzychodZPITB)
VAXO_PITZ_ZPITB(TPITZ_ppZagrPrzychodZPITB)
VAXO_PITZ_ZPITB(TPITZ_ppKrajKosztyZPITB)
VAXO_PITZ_ZPITB(TPITZ_ppZagrKosztyZPITB)
VAXO_PITZ_ZPITB(TPITZ_DochodZPITB)
VAXO_PITZ_ZPITB(TPITZ_StrataZPITB)
VAXO_PITZ_SUMA(TPITZ_PrzychodZPITB)
VAXO_PITZ_SUMA(TPITZ_KosztyZPITB)
VAXO_POZYCJA(TPITZ_KwotaSplatyKredytuPodatkowego, TKwota2Nieujemna)
VAXO_PITZ_KOPIA(TPITZ_ppKrajLacznyPrzychArt44Ust7f)
VAXO_PITZ_KOPIA(TPITZ_ppZagrLacznyPrzychArt44Ust7f)
VAXO_PITZ_KOPIA(TPITZ_ppKrajLaczneKosztyArt44Ust7f)
VAXO_PITZ_KOPIA(TPITZ_ppZagrLaczneKosztyArt44Ust7f)
VAXO_PITZ_SUMA(TPITZ_LacznyPrzychArt44Ust7f)
VAXO_PITZ_SUMA(TPITZ_LaczneKosztyArt44Ust7f)
VAXO_PITZ_KOPIA(TPITZ_LacznyDochodArt44Ust7f)
VAXO_PITZ_KOPIA(TPITZ_LacznaStrataArt44Ust7f)

#undef VAXO_PITZ_SUMA
#undef VAXO_PITZ_KOPIA
#undef VAXO_PITZ_WYNIK
#undef VAXO_PITZ_ZPITB
#undef VAXO_PITZ_UZYTKOWNIKA

// The year the exemption was used: kept equal to the year the return states
// for the same case, in both directions; asked for while part C applies.
class TPITZ_RokObjetyZwolnieniem : public TPFNumeryczne {
  VAXO_NODE_CLASS(TPITZ_RokObjetyZwolnieniem, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// Loss after the add-back (26 − 28) and income to add back (28 − 26),
// neither below 0.
class TPITZ_PoDoliczeniu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZ_PoDoliczeniu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  TPoleFormularza* Odjemna = nullptr;
  TPoleFormularza* Odjemnik = nullptr;
};

VAXO_POZYCJA(TPITZ_StrataDGArt44Ust7f, TPITZ_PoDoliczeniu)
VAXO_POZYCJA(TPITZ_DochPodlegajacyDolDoDGArt44ust7f, TPITZ_PoDoliczeniu)

// Income after the add-back: the income to add back plus the PIT/B income.
class TPITZ_DochDGPoDoliczeniuArt44Ust7f : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZ_DochDGPoDoliczeniuArt44Ust7f, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// Sections

// A plain subsection of a part.
class TPITZ_Podsekcja : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITZ_Podsekcja, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
};

VAXO_POZYCJA(
    TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejWTymObjetejZwolnieniemNaPodstawieArt44Ust7aUstawy,
    TPITZ_Podsekcja)
VAXO_POZYCJA(
    TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNieobjetejZwolnieniemNaPodstawieArt44Ust7aUstawy,
    TPITZ_Podsekcja)
VAXO_POZYCJA(
    TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7austawy,
    TPITZ_Podsekcja)
VAXO_POZYCJA(
    TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejZWyodrebnieniemDochoduZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7AUstawy,
    TPITZ_Podsekcja)
VAXO_POZYCJA(TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczej, TPITZ_Podsekcja)
VAXO_POZYCJA(
    TKwotyZwiekszajaceDochodZmniejszajaceStrateZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy,
    TPITZ_Podsekcja)
VAXO_POZYCJA(
    TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy,
    TPITZ_Podsekcja)

// Part B.
class TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  // The positions in the order the placement check looks for the first
  // filled one.
  std::vector<TPoleFormularza*> PozycjeWKolejnosci() const;

  TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejWTymObjetejZwolnieniemNaPodstawieArt44Ust7aUstawy*
      PITZ_LacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejWTymObjetejZwolnieniemNaPodstawieArt44Ust7aUstawy =
          nullptr;
  TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNieobjetejZwolnieniemNaPodstawieArt44Ust7aUstawy*
      PrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNieobjetejZwolnieniemNaPodstawieArt44Ust7aUstawy =
          nullptr;
  TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7austawy*
      PrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7austawy =
          nullptr;
  TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejZWyodrebnieniemDochoduZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7AUstawy*
      LacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejZWyodrebnieniemDochoduZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7AUstawy =
          nullptr;

  TPITZ_WszystkiePrzychody* PITZ_WszystkiePrzychody = nullptr;
  TPITZ_ppKrajWszystkiePrzychody* PITZ_ppKrajWszystkiePrzychody = nullptr;
  TPITZ_ppZagrWszystkiePrzychody* PITZ_ppZagrWszystkiePrzychody = nullptr;
  TPITZ_WszystkieKoszty* PITZ_WszystkieKoszty = nullptr;
  TPITZ_ppKrajWszystkieKoszty* PITZ_ppKrajWszystkieKoszty = nullptr;
  TPITZ_ppZagrWszystkieKoszty* PITZ_ppZagrWszystkieKoszty = nullptr;
  TPITZ_WszystkieDochody* PITZ_WszystkieDochody = nullptr;
  TPITZ_WszystkieStraty* PITZ_WszystkieStraty = nullptr;
  TPITZ_PrzychodyNiezwolnione* PITZ_PrzychodyNiezwolnione = nullptr;
  TPITZ_KosztyNiezwolnione* PITZ_KosztyNiezwolnione = nullptr;
  TPITZ_DochodyNiezwolnione* PITZ_DochodyNiezwolnione = nullptr;
  TPITZ_StratyNiezwolnione* PITZ_StratyNiezwolnione = nullptr;
  TPITZ_PrzychodyZwolnione* PITZ_PrzychodyZwolnione = nullptr;
  TPITZ_KosztyZwolnione* PITZ_KosztyZwolnione = nullptr;
  TPITZ_DochodyZwolnione* PITZ_DochodyZwolnione = nullptr;
  TPITZ_StratyZwolnione* PITZ_StratyZwolnione = nullptr;
  TPITZ_LacznyPrzych* PITZ_LacznyPrzych = nullptr;
  TPITZ_ppKrajLacznyPrzych* PITZ_ppKrajLacznyPrzych = nullptr;
  TPITZ_ppZagrLacznyPrzych* PITZ_ppZagrLacznyPrzych = nullptr;
  TPITZ_LaczneKoszty* PITZ_LaczneKoszty = nullptr;
  TPITZ_ppKrajLaczneKoszty* PITZ_ppKrajLaczneKoszty = nullptr;
  TPITZ_ppZagrLaczneKoszty* PITZ_ppZagrLaczneKoszty = nullptr;
  TPITZ_LacznyDochod* PITZ_LacznyDochod = nullptr;
  TPITZ_LacznaStrata* PITZ_LacznaStrata = nullptr;
  TPITZ_LacznyDochodObjetyZwolnieniem* PITZ_LacznyDochodObjetyZwolnieniem = nullptr;
};

// Part C.
class TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  std::vector<TPoleFormularza*> PozycjeWKolejnosci() const;

  TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczej*
      PrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczej = nullptr;
  TKwotyZwiekszajaceDochodZmniejszajaceStrateZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy*
      KwotyZwiekszajaceDochodZmniejszajaceStrateZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy =
          nullptr;
  TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy*
      LacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy =
          nullptr;

  TPITZ_PrzychodZPITB* PITZ_PrzychodZPITB = nullptr;
  TPITZ_ppKrajPrzychodZPITB* PITZ_ppKrajPrzychodZPITB = nullptr;
  TPITZ_ppZagrPrzychodZPITB* PITZ_ppZagrPrzychodZPITB = nullptr;
  TPITZ_KosztyZPITB* PITZ_KosztyZPITB = nullptr;
  TPITZ_ppKrajKosztyZPITB* PITZ_ppKrajKosztyZPITB = nullptr;
  TPITZ_ppZagrKosztyZPITB* PITZ_ppZagrKosztyZPITB = nullptr;
  TPITZ_DochodZPITB* PITZ_DochodZPITB = nullptr;
  TPITZ_StrataZPITB* PITZ_StrataZPITB = nullptr;
  TPITZ_RokObjetyZwolnieniem* PITZ_RokObjetyZwolnieniem = nullptr;
  TPITZ_KwotaSplatyKredytuPodatkowego* PITZ_KwotaSplatyKredytuPodatkowego = nullptr;
  TPITZ_StrataDGArt44Ust7f* PITZ_StrataDGArt44Ust7f = nullptr;
  TPITZ_DochPodlegajacyDolDoDGArt44ust7f* PITZ_DochPodlegajacyDolDoDGArt44ust7f = nullptr;
  TPITZ_DochDGPoDoliczeniuArt44Ust7f* PITZ_DochDGPoDoliczeniuArt44Ust7f = nullptr;
  TPITZ_LacznyPrzychArt44Ust7f* PITZ_LacznyPrzychArt44Ust7f = nullptr;
  TPITZ_ppKrajLacznyPrzychArt44Ust7f* PITZ_ppKrajLacznyPrzychArt44Ust7f = nullptr;
  TPITZ_ppZagrLacznyPrzychArt44Ust7f* PITZ_ppZagrLacznyPrzychArt44Ust7f = nullptr;
  TPITZ_LaczneKosztyArt44Ust7f* PITZ_LaczneKosztyArt44Ust7f = nullptr;
  TPITZ_ppKrajLaczneKosztyArt44Ust7f* PITZ_ppKrajLaczneKosztyArt44Ust7f = nullptr;
  TPITZ_ppZagrLaczneKosztyArt44Ust7f* PITZ_ppZagrLaczneKosztyArt44Ust7f = nullptr;
  TPITZ_LacznyDochodArt44Ust7f* PITZ_LacznyDochodArt44Ust7f = nullptr;
  TPITZ_LacznaStrataArt44Ust7f* PITZ_LacznaStrataArt44Ust7f = nullptr;
};

// ---------------------------------------------------------------------------
// The annex

class TPITZ_Rok : public TRok {
  VAXO_NODE_CLASS(TPITZ_Rok, TRok)

 public:
  using TRok::TRok;
  std::int32_t Min() override { return 0; }
};

class TPITZ : public TZalacznikKogoData, public TZapytaniaPITZ {
  VAXO_NODE_CLASS(TPITZ, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;
  // The placement checks of parts B and C.
  void DoCheckErrors() override;

  // ---- Questions of the return ----
  bool DaneDzialalnosciPuste() override;
  bool DaneDoliczeniaArt44Ust7fPuste() override;

  // ---- The annex's situation, read from its return ----
  // The return is a PIT-36 (not a PIT-37 or another return).
  bool PrzypadekPIT36() const;
  // The return is a PIT-36S (never in the 2017 forms).
  bool ZeznaniePIT36S() const;
  // The return is a PIT-36LS (never in the 2017 forms).
  bool ZeznaniePIT36LS() const;
  // Some PIT-36/PIT-37 of the set is a PIT-36S.
  bool ZestawZawieraPIT36S() const;
  // The person's boxes of the exempt year and of the five years after it,
  // and the return's box of an enterprise in inheritance (on a PIT-36L the
  // return's own five-year and inheritance boxes).
  bool RokZwolnienia() const;
  bool PiecLat() const;
  bool DoliczenieWSpadku() const;
  // Part C applies to the person.
  bool CzescCDotyczy() const;
  // The person's first PIT/B; nullptr without one.
  TPITB* PITBOsoby() const;
  // The person's PIT/B list holds an annex.
  bool ListaPITBNiepusta() const;
  TPITSkala* Zeznanie() const;
  // The flat-rate return the annex lies on; nullptr on any other.
  TPIT36L* ZeznanieLiniowe() const;

  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneOsobyFizycznej = nullptr;
  TPITZ_Rok* Rok = nullptr;
  TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej*
      PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej = nullptr;
  TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy*
      PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy = nullptr;

 private:
  // The placement checks of parts B and C on a flat-rate return.
  void SprawdzUmiejscowienieNaPIT36L(TPIT36L* pPIT36L);
};

}  // namespace calc
