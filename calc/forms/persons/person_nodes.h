#pragma once
// The two persons of a return as the set of forms holds them: TPodatnicy,
// the set's node with the taxpayer's and the spouse's TCalcPodatnik. Each
// person node keeps the master copy of the person's identification data and
// residence address (TDaneIdentyfikacyjnePodatnika), the person's tax office
// and whether it is the one shown on the spouses' joint return, and the
// three splits of the deductions and contributions taken over from the input
// forms between the person's returns. The program reads and writes these
// fields through the person views of its data-transfer set.
//
// What is here is the part the program reaches: the fields, their classes
// and captions, and the synchronisation keys that pair the identification
// fields with the same fields on the person's forms. The person's queries
// over its forms, the per-person totals and limits, the checks of the
// identification data and the splitting rules are not built yet.
#include <array>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/whose_data.h"
#include "calc/forms/common/identification.h"

namespace calc {

// ---------------------------------------------------------------------------
// Identification data of a person

// A field of the person's master copy: paired for synchronisation with the
// fields of the same kind on the person's forms by its kind key and the key
// of its person.
template <typename TBase>
class TPolePodatnika : public TBase {
 public:
  using TBase::TBase;
  // The person key of the nearest node that says whose data it holds.
  std::string GetContextData() override;
};

#define VAXO_POLE_PODATNIKA(Name, Base)         \
  class Name : public TPolePodatnika<Base> {    \
    VAXO_NODE_CLASS(Name, Base)                 \
   public:                                      \
    using TPolePodatnika<Base>::TPolePodatnika; \
    std::string SynchroTypes() override;        \
    bool Synchronizowane() override;            \
  };

VAXO_POLE_PODATNIKA(TNumerIdentyfikacyjnyPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TDataUrodzeniaPodatnika, TPFData)
VAXO_POLE_PODATNIKA(TNazwiskoPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TPierwszeImiePodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TKrajPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TWojewodztwoPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TPowiatPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TGminaPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TUlicaPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TNrDomuPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TNrLokaluPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TMiejscowoscPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TKodPocztowyPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TPocztaPodatnika, TPFTekst)
VAXO_POLE_PODATNIKA(TUrzadSkarbowyPodatnika, TPFTekst)
#undef VAXO_POLE_PODATNIKA

class TDaneIdentyfikacyjnePodatnika : public TFormNode {
  VAXO_NODE_CLASS(TDaneIdentyfikacyjnePodatnika, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TNumerIdentyfikacyjnyPodatnika* NrIdent = nullptr;
  TDataUrodzeniaPodatnika* DataUrodzenia = nullptr;
  TNazwiskoPodatnika* Nazwisko = nullptr;
  TPierwszeImiePodatnika* PierwszeImie = nullptr;
  TKrajPodatnika* Kraj = nullptr;
  TWojewodztwoPodatnika* Wojewodztwo = nullptr;
  TPowiatPodatnika* Powiat = nullptr;
  TGminaPodatnika* Gmina = nullptr;
  TUlicaPodatnika* Ulica = nullptr;
  TNrDomuPodatnika* NrDomu = nullptr;
  TNrLokaluPodatnika* NrLokalu = nullptr;
  TMiejscowoscPodatnika* Miejscowosc = nullptr;
  TKodPocztowyPodatnika* KodPocztowy = nullptr;
  TPocztaPodatnika* Poczta = nullptr;
  // The person flags, without their own rules yet; KwotyTylkoNa36 only in
  // the years that have it.
  TPodatnBezMalzonk* PodatnikBezMalzonek = nullptr;
  TPFLogiczne* MalzonekZmarl = nullptr;
  TPFLogiczne* BrakWspolnMajatkow = nullptr;
  TPFLogiczne* AdresZamieszMalzonkTakiSamJakPodatn = nullptr;
  TPFLogiczne* KwotyTylkoNa36 = nullptr;

  // The fourteen fields that the set's identification-data buffer
  // synchronises with the person's forms, in the order above.
  std::array<TPoleFormularza*, 14> PolaIdentyfikacyjne() const;
};

// ---------------------------------------------------------------------------
// Splits of the input forms' deductions and contributions

#define VAXO_POLE_PODZIALU(Name, Base) \
  class Name : public Base {           \
    VAXO_NODE_CLASS(Name, Base)        \
   public:                             \
    using Base::Base;                  \
  };

VAXO_POLE_PODZIALU(TRazemKwOdliczenOdDochPrzychPITWejsc, TKwota2)
VAXO_POLE_PODZIALU(TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37, TKwota2)
VAXO_POLE_PODZIALU(TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28, TKwota2)
VAXO_POLE_PODZIALU(TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto, TPFLogiczne)
VAXO_POLE_PODZIALU(TRazemKwSkladekZUSPITWejsc, TKwota2)
VAXO_POLE_PODZIALU(TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37, TKwota2)
VAXO_POLE_PODZIALU(TKwSkladekZUSPITWejscZTegoOdliczNaPIT28, TKwota2)
VAXO_POLE_PODZIALU(TPodzialKwSkladekZUSPITWejscObliczAuto, TPFLogiczne)
VAXO_POLE_PODZIALU(TRazemKwSkladekZdrowotnychPITWejsc, TKwota2)
VAXO_POLE_PODZIALU(TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37, TKwota2)
VAXO_POLE_PODZIALU(TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L, TKwota2)
VAXO_POLE_PODZIALU(TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28, TKwota2)
VAXO_POLE_PODZIALU(TPodzialKwSkladekZdrowotnychPITWejscObliczAuto, TPFLogiczne)
#undef VAXO_POLE_PODZIALU

class TPodzialOdliczOdDochPrzychRazemPITWejsc : public TFormNode {
  VAXO_NODE_CLASS(TPodzialOdliczOdDochPrzychRazemPITWejsc, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TRazemKwOdliczenOdDochPrzychPITWejsc* RazemKwOdliczenOdDochPrzychPITWejsc = nullptr;
  TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37*
      KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
  TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28*
      KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 = nullptr;
  TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto*
      PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto = nullptr;
};

class TPodzialSkladekZUSRazemPITWejsc : public TFormNode {
  VAXO_NODE_CLASS(TPodzialSkladekZUSRazemPITWejsc, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TRazemKwSkladekZUSPITWejsc* RazemKwSkladekZUSPITWejsc = nullptr;
  TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37* KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 =
      nullptr;
  TKwSkladekZUSPITWejscZTegoOdliczNaPIT28* KwSkladekZUSPITWejscZTegoOdliczNaPIT28 = nullptr;
  TPodzialKwSkladekZUSPITWejscObliczAuto* PodzialKwSkladekZUSPITWejscObliczAuto = nullptr;
};

class TPodzialSkladekZdrowotnychRazemPITWejsc : public TFormNode {
  VAXO_NODE_CLASS(TPodzialSkladekZdrowotnychRazemPITWejsc, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TRazemKwSkladekZdrowotnychPITWejsc* RazemKwSkladekZdrowotnychPITWejsc = nullptr;
  TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37*
      KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
  TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L*
      KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L = nullptr;
  TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28* KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 =
      nullptr;
  TPodzialKwSkladekZdrowotnychPITWejscObliczAuto* PodzialKwSkladekZdrowotnychPITWejscObliczAuto =
      nullptr;
};

// ---------------------------------------------------------------------------
// The persons

class TCalcPodatnik : public TFormulKogoData {
  VAXO_NODE_CLASS(TCalcPodatnik, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TDaneIdentyfikacyjnePodatnika* DaneIdentyfikacyjne = nullptr;
  TUrzadSkarbowyPodatnika* UrzadSkarbowy = nullptr;
  TPFLogiczne* Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków = nullptr;
  TPodzialOdliczOdDochPrzychRazemPITWejsc* PodzialOdliczOdDochPrzychRazemPITWejsc = nullptr;
  TPodzialSkladekZUSRazemPITWejsc* PodzialSkladekZUSRazemPITWejsc = nullptr;
  TPodzialSkladekZdrowotnychRazemPITWejsc* PodzialSkladekZdrowotnychRazemPITWejsc = nullptr;
};

class TPodatnicy : public TFormNode {
  VAXO_NODE_CLASS(TPodatnicy, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  // The taxpayer's node for kdPod, the spouse's for kdMal; nullptr otherwise.
  TCalcPodatnik* GetPodatnik(TKogoDane pKogoDane) const;

  // Switches the synchronisation of both persons' identification fields and
  // tax offices with the fields of their forms.
  void UstawSynchronizacjeDanychIdentyfikacyjnych(bool pWlacz);
  // Writes a value loaded into a form's field of that kind (by its
  // synchronisation key) into the person's own copy; nothing for a kind the
  // copy does not hold.
  void ZapiszDaneOsoby(TKogoDane pKogoDane, std::string_view pKluczRodzaju,
                       const Variant& pWartosc);

 private:
  std::array<TCalcPodatnik*, 3> FPodatnicy{};
};

}  // namespace calc
