#pragma once
// PIT-R: the payer's information on the amounts paid month by month for
// social or civic duties, with the amounts exempt from tax. A PIT-R is a form
// of the set of its own (any number per person) or an attachment of a PIT-11
// (its list VaxoR). The PIT-11 takes the yearly total after exemptions of
// its first attached PIT-R as its domestic revenue from such duties; the
// PIT-36/PIT-37 return and the person add up the totals of all the person's
// PIT-R forms.
//
// One model serves the versions "18" (set when it is built) and "19" (set by
// the creator of a version-19 form).
#include <array>
#include <pugixml.hpp>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/info_returns/input_form_fields.h"

namespace calc {

class TPITR;

namespace pitr {

class TKwWyplaconaKraj : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TKwWyplaconaKraj, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TKwWolnaArt21Ust1Pkt16LitBKraj : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TKwWolnaArt21Ust1Pkt16LitBKraj, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TKwWolnaArt21Ust1Pkt17Kraj : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TKwWolnaArt21Ust1Pkt17Kraj, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The month's amount paid less both exempt amounts, never below 0.
class TKwPoOdliczKwWolnychKraj : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TKwPoOdliczKwWolnychKraj, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// One month of the form.
class TInforKwWyplMiesiacami : public TFormNode {
  VAXO_NODE_CLASS(TInforKwWyplMiesiacami, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  void DoCalculate() override {}
  void DoCheckErrors() override;

  TKwWyplaconaKraj* KwWyplaconaKraj = nullptr;
  TKwWolnaArt21Ust1Pkt16LitBKraj* KwWolnaArt21Ust1Pkt16LitBKraj = nullptr;
  TKwWolnaArt21Ust1Pkt17Kraj* KwWolnaArt21Ust1Pkt17Kraj = nullptr;
  TKwPoOdliczKwWolnychKraj* KwPoOdliczKwWolnychKraj = nullptr;
};

// The twelve months' amounts after exemptions, counting the filled ones.
class TRazemKwPoOdliczKwWolnychKraj : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TRazemKwPoOdliczKwWolnychKraj, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

}  // namespace pitr

class TPITR : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPITR, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  // The element of the form carries its version.
  pugi::xml_node CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) override;

  // The domestic scope: only revenue earned in Poland is shown.
  bool ZakresKrajowy() { return Zakres->Uproszczony->Value(); }
  // The month (1 to 12).
  pitr::TInforKwWyplMiesiacami* Miesiac(int pMiesiac) const;

  wspolne_pola::TZakresPIT* Zakres = nullptr;
  wspolne_pola::TRokPodatkowy* RokPodatkowy = nullptr;
  wspolne_pola::TNazwaOpisPlatnika* NazwaOpisPlatnika = nullptr;
  wspolne_pola::TDaneIdentOsFiz* DaneIdentOsFiz = nullptr;
  // Index 0 is January.
  std::array<pitr::TInforKwWyplMiesiacami*, 12> InforKwWyplMiesiacami{};
  pitr::TRazemKwPoOdliczKwWolnychKraj* RazemKwPoOdliczKwWolnychKraj = nullptr;
};

// The PIT-R forms attached to a PIT-11, of the PIT-11's person.
class TVaxoR : public TFormulDataListKogoData {
  VAXO_NODE_CLASS(TVaxoR, TFormulDataListKogoData)
 public:
  using TFormulDataListKogoData::TFormulDataListKogoData;

  // A new PIT-R of the list's person, appended and due to be calculated;
  // never refused. With a saved element the PIT-R loads from it.
  TPITR* AddPITR(pugi::xml_node pNode = {});
  // The saved attachments below a PIT-11's saved element.
  void Odtworz(pugi::xml_node pNode);
  TPITR* PITR(int pIndex) const { return ItemAs<TPITR>(pIndex); }
};

}  // namespace calc
