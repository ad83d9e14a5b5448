#pragma once
// PIT-11: the information a payer (employer, contracting party, fund) gives
// the taxpayer about the revenue, costs, income and advances of one year. The
// user copies every PIT-11 received into the set of forms, any number per
// person; the returns take the amounts over from there.
//
// The scope option Zakres decides how the form is filled: in the domestic
// scope (Uproszczony, chosen when the form is made) the user types the
// domestic positions (the names ending in Kraj) and the rows copy them into
// their general positions, and foreign data are reported; in the extended
// scope (Rozszerzony) the user types the general positions and nothing is
// copied.
//
// One model serves the versions "23" (set when it is built) and "24" (set by
// the creator of a version-24 form). A PIT-11 may carry PIT-R forms (VaxoR).
//
// The checks of the form are in pit11_checks.cpp.
#include <pugixml.hpp>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/info_returns/input_form_fields.h"
#include "calc/forms/info_returns/pitr.h"

namespace calc {

class TPIT11;

namespace pit11 {

// Every revenue, cost, income and contribution position is an amount in
// grosze that is never negative; every advance one in whole złoty.
#define VAXO_PIT11_AMOUNT(Name, Base) \
  class Name : public Base {          \
    VAXO_NODE_CLASS(Name, Base)       \
   public:                            \
    using Base::Base;                 \
  };
#define VAXO_PIT11_KWOTA(Name) VAXO_PIT11_AMOUNT(Name, TKwota2Nieujemna)
#define VAXO_PIT11_ZALICZKA(Name) VAXO_PIT11_AMOUNT(Name, TKwotaCNieujemna)

// ---------------------------------------------------------------------------
// Employment

VAXO_PIT11_KWOTA(TPrzychodSP)
VAXO_PIT11_KWOTA(TPrzychod50ProcKosztySP)
VAXO_PIT11_KWOTA(TKosztySP)
VAXO_PIT11_KWOTA(TKoszty50ProcSP)
VAXO_PIT11_KWOTA(TDochodSP)
VAXO_PIT11_KWOTA(TDochodZwolnionySP)
VAXO_PIT11_ZALICZKA(TZaliczkaSP)

// Where the return shows the revenue and actual costs of related rights;
// one choice per person across the person's PIT-11 forms.
class TWierszPrzychodKosztyZKosztamiFaktSP : public wspolne_pola::TWierszNaFormKosztFakt {
  VAXO_NODE_CLASS(TWierszPrzychodKosztyZKosztamiFaktSP, wspolne_pola::TWierszNaFormKosztFakt)
 public:
  using wspolne_pola::TWierszNaFormKosztFakt::TWierszNaFormKosztFakt;
  std::string GetContextData() override;
  std::string SynchroTypes() override;
};

// 50 % or actual costs; one choice per person, shared with the author's
// rights row, across the person's PIT-11 forms.
class TRodzajStosKosztSP : public wspolne_pola::TRodzajKosztowFakt50Procent {
  VAXO_NODE_CLASS(TRodzajStosKosztSP, wspolne_pola::TRodzajKosztowFakt50Procent)
 public:
  using wspolne_pola::TRodzajKosztowFakt50Procent::TRodzajKosztowFakt50Procent;
  std::string GetContextData() override;
  std::string SynchroTypes() override;
};

class TSP : public TFormNode {
  VAXO_NODE_CLASS(TSP, TFormNode)
 public:
  using TFormNode::TFormNode;
  // Brings what it read last time up to date before its own step.
  void CalculateStep() override;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPrzychodSP* PrzychodSP = nullptr;
  TPrzychod50ProcKosztySP* Przychod50ProcKosztySP = nullptr;
  TKosztySP* KosztySP = nullptr;
  TKoszty50ProcSP* Koszty50ProcSP = nullptr;
  TDochodSP* DochodSP = nullptr;
  TDochodZwolnionySP* DochodZwolnionyOdPodatku = nullptr;
  TZaliczkaSP* ZaliczkaSP = nullptr;
  TWierszPrzychodKosztyZKosztamiFaktSP* WierszPrzychodKosztyZKosztamiFaktSP = nullptr;
  TRodzajStosKosztSP* RodzajStosKosztSP = nullptr;
};

VAXO_PIT11_KWOTA(TPrzychodSPKraj)
VAXO_PIT11_KWOTA(TPrzychod50ProcKosztySPKraj)
VAXO_PIT11_KWOTA(TKoszty50ProcSPKraj)
VAXO_PIT11_KWOTA(TKosztyFaktSPKraj)
VAXO_PIT11_KWOTA(TKosztySPUstawoweKraj)
VAXO_PIT11_KWOTA(TKosztyImienneBiletyKraj)

class TKosztySPIloscStosPracyKraj : public wspolne_pola::TRodzajKosztSP {
  VAXO_NODE_CLASS(TKosztySPIloscStosPracyKraj, wspolne_pola::TRodzajKosztSP)
 public:
  using wspolne_pola::TRodzajKosztSP::TRodzajKosztSP;
};

class TKosztySPDodatekRozlakaKraj : public wspolne_pola::TKosztyADodatekRozlaka {
  VAXO_NODE_CLASS(TKosztySPDodatekRozlakaKraj, wspolne_pola::TKosztyADodatekRozlaka)
 public:
  using wspolne_pola::TKosztyADodatekRozlaka::TKosztyADodatekRozlaka;
};

// The employment revenue earned in Poland, as the payer shows it.
class TSPKraj : public TFormNode {
  VAXO_NODE_CLASS(TSPKraj, TFormNode)
 public:
  using TFormNode::TFormNode;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPrzychodSPKraj* PrzychodSP = nullptr;
  TPrzychod50ProcKosztySPKraj* Przychod50ProcKosztySPKraj = nullptr;
  TKoszty50ProcSPKraj* Koszty50ProcSPKraj = nullptr;
  TKosztyFaktSPKraj* KosztyFaktSPKraj = nullptr;
  TKosztySPUstawoweKraj* KosztUstawaSP = nullptr;
  TKosztyImienneBiletyKraj* KosztBiletySP = nullptr;
  TKosztySPIloscStosPracyKraj* IloscStosPracaSP = nullptr;
  TKosztySPDodatekRozlakaKraj* KosztDodatekRozlakaSP = nullptr;
};

// ---------------------------------------------------------------------------
// Rows without costs: the income is the revenue.

class TWierszBezKosztow : public TFormNode {
 public:
  using TFormNode::TFormNode;
  // The income is a copy of the revenue.
  void DoCalculate() override;

  TKwota2Nieujemna* Przychod = nullptr;
  TKwota2Nieujemna* Dochod = nullptr;
  TKwotaCNieujemna* ZaliczkaPobranaPrzezPlatnika = nullptr;

 protected:
  template <typename TPrzychodRow, typename TDochodRow>
  void UtworzPrzychodIDochod() {
    Przychod = MakeNode<TPrzychodRow>(this, "Przychód");
    Dochod = MakeNode<TDochodRow>(this, "Dochód");
  }
  template <typename TZaliczkaRow>
  void UtworzZaliczke() {
    ZaliczkaPobranaPrzezPlatnika = MakeNode<TZaliczkaRow>(this, "Zaliczka pobrana przez płatnika");
  }
  // The missing revenue or advance of a row, under the full check.
  void SprawdzPrzychodIZaliczke();
};

VAXO_PIT11_KWOTA(TPrzychodNalSpoldzielnia)
VAXO_PIT11_KWOTA(TDochodNalSpoldzielnia)
VAXO_PIT11_ZALICZKA(TZaliczkaNalSpoldzielnia)

class TNalSpoldzielnia : public TWierszBezKosztow {
  VAXO_NODE_CLASS(TNalSpoldzielnia, TFormNode)
 public:
  using TWierszBezKosztow::TWierszBezKosztow;
  void DoCheckErrors() override;
  void InitializeChilds() override;
};

VAXO_PIT11_KWOTA(TPrzychodEmerytRentaZagr)
VAXO_PIT11_KWOTA(TDochodEmerytRentaZagr)
VAXO_PIT11_KWOTA(TDochodZwolnionyEmerytRentaZagr)
VAXO_PIT11_ZALICZKA(TZaliczkaEmerytRentaZagr)

class TEmeryturaRentaZagr : public TWierszBezKosztow {
  VAXO_NODE_CLASS(TEmeryturaRentaZagr, TFormNode)
 public:
  using TWierszBezKosztow::TWierszBezKosztow;
  void InitializeChilds() override;

  TDochodZwolnionyEmerytRentaZagr* DochodZwolnionyOdPodatku = nullptr;
};

VAXO_PIT11_KWOTA(TPrzychodAreszt)
VAXO_PIT11_KWOTA(TDochodAreszt)
VAXO_PIT11_ZALICZKA(TZaliczkaAreszt)

class TNalAreszt : public TWierszBezKosztow {
  VAXO_NODE_CLASS(TNalAreszt, TFormNode)
 public:
  using TWierszBezKosztow::TWierszBezKosztow;
  void DoCheckErrors() override;
  void InitializeChilds() override;
};

VAXO_PIT11_KWOTA(TPrzychodSwZFunduszow)
VAXO_PIT11_KWOTA(TDochodSwZFunduszow)
VAXO_PIT11_ZALICZKA(TZaliczkaSwZFunduszow)

class TSwZFunduszow : public TWierszBezKosztow {
  VAXO_NODE_CLASS(TSwZFunduszow, TFormNode)
 public:
  using TWierszBezKosztow::TWierszBezKosztow;
  void DoCheckErrors() override;
  void InitializeChilds() override;
};

// ---------------------------------------------------------------------------
// Activity performed personally

class TPIT11_RodzajDzialWykOs : public wspolne_pola::TRodzajDzialWykOs {
  VAXO_NODE_CLASS(TPIT11_RodzajDzialWykOs, wspolne_pola::TRodzajDzialWykOs)
 public:
  using wspolne_pola::TRodzajDzialWykOs::TRodzajDzialWykOs;
  void InitializeChilds() override;
};

VAXO_PIT11_KWOTA(TPrzychodDzialOs)
VAXO_PIT11_KWOTA(TPrzychodDzialOsKraj)
VAXO_PIT11_KWOTA(TKosztyDzialOs)
VAXO_PIT11_KWOTA(TKosztyDzialOsKraj)
VAXO_PIT11_KWOTA(TKosztyFaktyczneDzialOsKraj)
VAXO_PIT11_KWOTA(TDochodDzialOs)
VAXO_PIT11_ZALICZKA(TZaliczkaDzialOs)

class TIloscStosPrawDzialOsKraj : public wspolne_pola::TIloscStosPrawnych {
  VAXO_NODE_CLASS(TIloscStosPrawDzialOsKraj, wspolne_pola::TIloscStosPrawnych)
 public:
  using wspolne_pola::TIloscStosPrawnych::TIloscStosPrawnych;
};

class TRodzajStosKosztDzialOsKraj : public wspolne_pola::TRodzajKosztFakt20Procent {
  VAXO_NODE_CLASS(TRodzajStosKosztDzialOsKraj, wspolne_pola::TRodzajKosztFakt20Procent)
 public:
  using wspolne_pola::TRodzajKosztFakt20Procent::TRodzajKosztFakt20Procent;
};

class TDzialOs : public TFormNode {
  VAXO_NODE_CLASS(TDzialOs, TFormNode)
 public:
  using TFormNode::TFormNode;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPIT11_RodzajDzialWykOs* RodzajDzialWykOs = nullptr;
  TPrzychodDzialOs* Przychod = nullptr;
  TPrzychodDzialOsKraj* PrzychodDzialOsKraj = nullptr;
  TKosztyDzialOs* KosztyUzyskaniaPrzychodu = nullptr;
  TKosztyDzialOsKraj* KosztyDzialOsKraj = nullptr;
  TKosztyFaktyczneDzialOsKraj* KosztyFaktyczneDzialOsKraj = nullptr;
  TIloscStosPrawDzialOsKraj* IloscStosPrawDzialOsKraj = nullptr;
  TRodzajStosKosztDzialOsKraj* RodzajStosKosztDzialOsKraj = nullptr;
  TDochodDzialOs* Dochod = nullptr;
  TZaliczkaDzialOs* ZaliczkaPobranaPrzezPlatnika = nullptr;
};

// ---------------------------------------------------------------------------
// Social or civic duties

class TPIT11_RodzajCzynnSpol : public wspolne_pola::TRodzajCzynnSpol {
  VAXO_NODE_CLASS(TPIT11_RodzajCzynnSpol, wspolne_pola::TRodzajCzynnSpol)
 public:
  using wspolne_pola::TRodzajCzynnSpol::TRodzajCzynnSpol;
};

// In the domestic scope: a copy of the domestic revenue.
class TPrzychodCzynnSpol : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPrzychodCzynnSpol, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// In the domestic scope: the yearly total of the first attached PIT-R,
// empty without one. A typed value is reported as differing.
class TPrzychodCzynnSpolKraj : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPrzychodCzynnSpolKraj, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// Yes when a PIT-R is attached to the PIT-11.
class TCzynSpolPITRIstnieje : public TPFLogiczne {
  VAXO_NODE_CLASS(TCzynSpolPITRIstnieje, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
};

VAXO_PIT11_KWOTA(TKosztyCzynnSpol)
VAXO_PIT11_KWOTA(TKosztyCzynnSpolKraj)
VAXO_PIT11_KWOTA(TKosztyFaktyczneCzynnSpolKraj)
VAXO_PIT11_KWOTA(TDochodCzynnSpol)
VAXO_PIT11_ZALICZKA(TZaliczkaCzynnSpol)

class TIloscStosPrawCzynnSpolKraj : public wspolne_pola::TIloscStosPrawnych {
  VAXO_NODE_CLASS(TIloscStosPrawCzynnSpolKraj, wspolne_pola::TIloscStosPrawnych)
 public:
  using wspolne_pola::TIloscStosPrawnych::TIloscStosPrawnych;
};

class TRodzajStosKosztCzynnSpolKraj : public wspolne_pola::TRodzajKosztFakt20Procent {
  VAXO_NODE_CLASS(TRodzajStosKosztCzynnSpolKraj, wspolne_pola::TRodzajKosztFakt20Procent)
 public:
  using wspolne_pola::TRodzajKosztFakt20Procent::TRodzajKosztFakt20Procent;
};

class TCzynSpol : public TFormNode {
  VAXO_NODE_CLASS(TCzynSpol, TFormNode)
 public:
  using TFormNode::TFormNode;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPIT11_RodzajCzynnSpol* RodzajCzynnSpol = nullptr;
  TPrzychodCzynnSpol* Przychod = nullptr;
  TPrzychodCzynnSpolKraj* PrzychodCzynnSpolKraj = nullptr;
  TCzynSpolPITRIstnieje* CzynSpolPITRIstnieje = nullptr;
  TKosztyCzynnSpol* KosztyUzyskaniaPrzychodu = nullptr;
  TKosztyCzynnSpolKraj* KosztyCzynnSpolKraj = nullptr;
  TKosztyFaktyczneCzynnSpolKraj* KosztyFaktyczneCzynnSpolKraj = nullptr;
  TIloscStosPrawCzynnSpolKraj* IloscStosPrawCzynnSpolKraj = nullptr;
  TRodzajStosKosztCzynnSpolKraj* RodzajStosKosztCzynnSpolKraj = nullptr;
  TDochodCzynnSpol* Dochod = nullptr;
  TZaliczkaCzynnSpol* ZaliczkaPobranaPrzezPlatnika = nullptr;
};

// ---------------------------------------------------------------------------
// Author's rights

VAXO_PIT11_KWOTA(TPrzychodPrAutor)
VAXO_PIT11_KWOTA(TPrzychodPrAutorKraj)
VAXO_PIT11_KWOTA(TPrzychodZKoszt50ProcPrAutor)
VAXO_PIT11_KWOTA(TPrzychodZKoszt50ProcPrAutorKraj)
VAXO_PIT11_KWOTA(TKoszty50ProcPrAutor)
VAXO_PIT11_KWOTA(TKoszty50ProcPrAutorKraj)
VAXO_PIT11_KWOTA(TKosztyFaktPrAutorKraj)
VAXO_PIT11_KWOTA(TDochodPrAutor)
VAXO_PIT11_ZALICZKA(TZaliczkaPrAutor)

class TRodzajStosKosztPrAutor : public wspolne_pola::TRodzajKosztowFakt50Procent {
  VAXO_NODE_CLASS(TRodzajStosKosztPrAutor, wspolne_pola::TRodzajKosztowFakt50Procent)
 public:
  using wspolne_pola::TRodzajKosztowFakt50Procent::TRodzajKosztowFakt50Procent;
  std::string GetContextData() override;
  std::string SynchroTypes() override;
};

class TWierszPrzychodKosztyZKosztamiFaktPrAutor : public wspolne_pola::TWierszNaFormKosztFakt {
  VAXO_NODE_CLASS(TWierszPrzychodKosztyZKosztamiFaktPrAutor, wspolne_pola::TWierszNaFormKosztFakt)
 public:
  using wspolne_pola::TWierszNaFormKosztFakt::TWierszNaFormKosztFakt;
  std::string GetContextData() override;
  std::string SynchroTypes() override;
};

class TPrAutor : public TFormNode {
  VAXO_NODE_CLASS(TPrAutor, TFormNode)
 public:
  using TFormNode::TFormNode;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPrzychodPrAutor* PrzychodPrAutor = nullptr;
  TPrzychodPrAutorKraj* PrzychodPrAutorKraj = nullptr;
  TPrzychodZKoszt50ProcPrAutor* PrzychodZKoszt50ProcPrAutor = nullptr;
  TPrzychodZKoszt50ProcPrAutorKraj* PrzychodZKoszt50ProcPrAutorKraj = nullptr;
  TKoszty50ProcPrAutor* Koszty50ProcPrAutor = nullptr;
  TKoszty50ProcPrAutorKraj* Koszty50ProcPrAutorKraj = nullptr;
  TKosztyFaktPrAutorKraj* KosztyFaktPrAutorKraj = nullptr;
  TRodzajStosKosztPrAutor* RodzajStosKosztPrAutor = nullptr;
  TWierszPrzychodKosztyZKosztamiFaktPrAutor* WierszPrzychodKosztyZKosztamiFaktPrAutor = nullptr;
  TDochodPrAutor* DochodPrAutor = nullptr;
  TZaliczkaPrAutor* ZaliczkaPrAutor = nullptr;
};

// ---------------------------------------------------------------------------
// Activation contract, other sources

VAXO_PIT11_KWOTA(TPrzychodUmowaAktywiz)
VAXO_PIT11_KWOTA(TKosztyUmowaAktywiz)
VAXO_PIT11_KWOTA(TDochodUmowaAktywiz)
VAXO_PIT11_ZALICZKA(TZaliczkaUmowaAktywiz)

class TUmowaAktywiz : public TFormNode {
  VAXO_NODE_CLASS(TUmowaAktywiz, TFormNode)
 public:
  using TFormNode::TFormNode;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPrzychodUmowaAktywiz* Przychod = nullptr;
  TKosztyUmowaAktywiz* KosztyUzyskaniaPrzychodu = nullptr;
  TDochodUmowaAktywiz* Dochod = nullptr;
  TZaliczkaUmowaAktywiz* ZaliczkaPobranaPrzezPlatnika = nullptr;
};

VAXO_PIT11_KWOTA(TPrzychodInneZrodla)
VAXO_PIT11_KWOTA(TPrzychodInneZrodlaKraj)
VAXO_PIT11_KWOTA(TDochodInneZrodla)
VAXO_PIT11_KWOTA(TDochodZwolnionyInneZrodla)
VAXO_PIT11_ZALICZKA(TZaliczkaInneZrodla)

class TInneZrodla : public TFormNode {
  VAXO_NODE_CLASS(TInneZrodla, TFormNode)
 public:
  using TFormNode::TFormNode;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPrzychodInneZrodla* Przychod = nullptr;
  TPrzychodInneZrodlaKraj* PrzychodInneZrodlaKraj = nullptr;
  TDochodInneZrodla* Dochod = nullptr;
  TDochodZwolnionyInneZrodla* DochodZwolnionyOdPodatku = nullptr;
  TZaliczkaInneZrodla* ZaliczkaPobranaPrzezPlatnika = nullptr;
};

// ---------------------------------------------------------------------------
// Contributions, foreign revenue, the PIT-R box

VAXO_PIT11_KWOTA(TSkladkaZUS)
VAXO_PIT11_KWOTA(TSkladkaZdrowotna)
VAXO_PIT11_KWOTA(TPrzychodZagrArt21Ust1Pkt74)
VAXO_PIT11_KWOTA(TPrzychodPomocZagrArt21Pkt46)

// Foreign social contributions above the total ones.
class TZagrSkladkaZUS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TZagrSkladkaZUS, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// Foreign health contributions above the total ones.
class TZagrSkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TZagrSkladkaZdrowotna, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// "Tak" when a PIT-R is attached, "Nie" otherwise, unless the user has just
// answered.
class TInformODolaczeniuPITR : public wspolne_pola::TInformODolaczForm {
  VAXO_NODE_CLASS(TInformODolaczeniuPITR, wspolne_pola::TInformODolaczForm)
 public:
  using wspolne_pola::TInformODolaczForm::TInformODolaczForm;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// ---------------------------------------------------------------------------
// Scholarship, harvest help and revenue under art. 20 ust. 1

VAXO_PIT11_KWOTA(TPIT11_PrzychStypendiumArt21Ust1Pkt40b)
VAXO_PIT11_KWOTA(TPIT11_WynUmPomocPrzyZbior)
VAXO_PIT11_KWOTA(TPIT11_KwPrzychodArt20Ust1)

class TPIT11_RodzajPrzychod : public TPFTekst {
  VAXO_NODE_CLASS(TPIT11_RodzajPrzychod, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
};

class TPIT11_InforPrzychodArt20Ust1 : public TFormNode {
  VAXO_NODE_CLASS(TPIT11_InforPrzychodArt20Ust1, TFormNode)
 public:
  using TFormNode::TFormNode;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPIT11_RodzajPrzychod* PIT11_RodzajPrzychod = nullptr;
  TPIT11_KwPrzychodArt20Ust1* PIT11_KwPrzychodArt20Ust1 = nullptr;
};

// The harvest-help pay and the three art. 20 ust. 1 amounts, counting the
// filled ones.
class TPIT11_RazemPrzychodArt20Ust1 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT11_RazemPrzychodArt20Ust1, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Keeps the payer's description equal on the PIT-11 and its first PIT-R:
// the one the user has just edited wins, else the PIT-11's.
class TSynchro_PIT11_NazwaOpisPlatnika_PITR_NazwaOpisPlatnika : public TFormNode {
  VAXO_NODE_CLASS(TSynchro_PIT11_NazwaOpisPlatnika_PITR_NazwaOpisPlatnika, TFormNode)
 public:
  using TFormNode::TFormNode;
  void DoCalculate() override;
};

#undef VAXO_PIT11_ZALICZKA
#undef VAXO_PIT11_KWOTA
#undef VAXO_PIT11_AMOUNT

}  // namespace pit11

class TPIT11 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT11, TFormularzKogoData)
 public:
  // The first PIT-11 or PIT-40A/11A of a person added to a set switches the
  // automatic split of the amounts of input forms on for the person.
  TPIT11(TFormNode* AParent, TKogoDane AKogoDane, const std::string& ACaption, bool AEnable = true,
         pugi::xml_node pNode = {});
  TPIT11(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true);

  void DoCheckErrors() override;
  void InitializeChilds() override;
  // The element of the form carries its version.
  pugi::xml_node CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) override;
  // The PIT-R forms saved with the PIT-11.
  void RecreateZalaczniki() override;

  // The domestic scope: only revenue earned in Poland is shown.
  bool ZakresKrajowy() { return Zakres->Uproszczony->Value(); }
  // The first attached PIT-R; nullptr when there is none.
  TPITR* PierwszyPITR();

  wspolne_pola::TZakresPIT* Zakres = nullptr;
  wspolne_pola::TRokPodatkowy* Rok = nullptr;
  wspolne_pola::TNazwaOpisPlatnika* NazwaOpisPlatnika = nullptr;
  wspolne_pola::TDaneIdentOsFiz* DaneIdentOsFiz = nullptr;
  pit11::TSP* SP = nullptr;
  pit11::TSPKraj* SPKraj = nullptr;
  pit11::TNalSpoldzielnia* NalSpoldzielnia = nullptr;
  pit11::TEmeryturaRentaZagr* EmeryturaRentaZagr = nullptr;
  pit11::TNalAreszt* NalAreszt = nullptr;
  pit11::TSwZFunduszow* SwZFunduszow = nullptr;
  pit11::TDzialOs* DzialOs = nullptr;
  pit11::TCzynSpol* CzynSpol = nullptr;
  pit11::TPrAutor* PrAutor = nullptr;
  pit11::TUmowaAktywiz* UmowaAktywiz = nullptr;
  pit11::TInneZrodla* InneZrodla = nullptr;
  pit11::TSkladkaZUS* SkladkaZUS = nullptr;
  pit11::TZagrSkladkaZUS* ZagrSkladkaZUS = nullptr;
  pit11::TSkladkaZdrowotna* SkladkaZdrowotna = nullptr;
  pit11::TZagrSkladkaZdrowotna* ZagrSkladkaZdrowotna = nullptr;
  pit11::TPrzychodZagrArt21Ust1Pkt74* PrzychodZagrArt21Ust1Pkt74 = nullptr;
  pit11::TPrzychodPomocZagrArt21Pkt46* PrzychodPomocZagrArt21Pkt46 = nullptr;
  pit11::TInformODolaczeniuPITR* InformODolaczeniuPITR = nullptr;
  // These five only in the years whose form has them (nullptr otherwise).
  pit11::TPIT11_PrzychStypendiumArt21Ust1Pkt40b* PIT11_PrzychStypendiumArt21Ust1Pkt40b = nullptr;
  pit11::TPIT11_WynUmPomocPrzyZbior* PIT11_WynUmPomocPrzyZbior = nullptr;
  pit11::TPIT11_InforPrzychodArt20Ust1* PIT11_InforPrzychodArt20Ust1_1 = nullptr;
  pit11::TPIT11_InforPrzychodArt20Ust1* PIT11_InforPrzychodArt20Ust1_2 = nullptr;
  pit11::TPIT11_InforPrzychodArt20Ust1* PIT11_InforPrzychodArt20Ust1_3 = nullptr;
  pit11::TPIT11_RazemPrzychodArt20Ust1* PIT11_RazemPrzychodArt20Ust1 = nullptr;
  TVaxoR* VaxoR = nullptr;

 private:
  void SprawdzDaneZagraniczne();
};

}  // namespace calc
