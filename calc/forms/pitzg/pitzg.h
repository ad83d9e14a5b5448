#pragma once
// TPITZG: the PIT/ZG annex (version "5b"), in which a person shows the
// income, costs and tax paid abroad from one country; a person with income
// from several countries attaches one annex per country. The annex is
// shared by PIT-36 (part C.1, column PIT36), PIT-36L (C.2), PIT-38 (C.3)
// and PIT-39 (C.4); each return reads its own column, the PIT-36 summing
// the input amounts of every annex of the person by class name, the PIT-36L
// asking part C.2 through TZapytaniaPITZG.
//
// A return holds the annexes in its list TVaxoZG (annex_lists.h), which
// finds this class by name in the registry of kinds.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/pitzg_flat_queries.h"
#include "calc/forms/common/pitzg_queries.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pitzg/pitzg_employment.h"
#include "calc/forms/pitzg/pitzg_flat_columns.h"
#include "calc/forms/pitzg/pitzg_kinds.h"
#include "calc/forms/pitzg/pitzg_sources.h"

namespace calc {

// The captions of the rows every section of the PIT-36 column repeats.
enum class TWierszPITZG : std::uint8_t { DochodA, DochodB, PodatekB };
std::string PodpisWierszaPITZG(TWierszPITZG pWiersz);

// The message of a part C.1 filled on an annex of another return.
const char* KomunikatCzesciC1PITZG();

// The yearly cap on the 50 % costs (art. 22 ust. 9 pkt 1-3) over the two
// employment and the two rights amounts of the annex: reported, on the
// field the rule names, when pPole is that field.
void SprawdzLimit50ProcPITZG(TPoleFormularza* pPole);

VAXO_POZYCJA(TPITZG_Rok, TRok)

// The country: asked for under the full check, and one annex per country
// in a list.
class TPITZG_Panstwo : public TPFTekst240 {
  VAXO_NODE_CLASS(TPITZG_Panstwo, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
  void DoCheckErrors() override;
};

// A column total of the PIT-36 column: filled on an annex of a return other
// than PIT-36 (while the totals to its right are empty) it says where part
// C.1 belongs.
class TPITZG_RazemKolumnyPIT36 : public TPITZG_Suma {
  VAXO_NODE_CLASS(TPITZG_RazemKolumnyPIT36, TPITZG_Suma)

 public:
  using TPITZG_Suma::TPITZG_Suma;
  void DoCheckErrors() override;

  std::vector<TPoleFormularza*> NaPrawo;
};

VAXO_POZYCJA(TPITZG_RazemPrzychArt27Ust8, TPITZG_RazemKolumnyPIT36)
VAXO_POZYCJA(TPITZG_RazemPrzychArt27Ust9i9a, TPITZG_RazemKolumnyPIT36)
VAXO_POZYCJA(TPITZG_RazemPodatekZaplaconyZaGranica, TPITZG_RazemKolumnyPIT36)

class TDochodyZG_PIT36 : public TFormNode {
  VAXO_NODE_CLASS(TDochodyZG_PIT36, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITZG_StosunekPracy* StosunekPracy = nullptr;
  TPITZG_DG* DG = nullptr;
  TPITZG_DzialOsob* DzialOsob = nullptr;
  TPITZG_Najem* Najem = nullptr;
  TPITZG_Prawa* Prawa = nullptr;
  TPITZG_InneZrodlaIEmer* InneZrodla = nullptr;
  TPITZG_RazemPrzychArt27Ust8* PITZG_RazemPrzychArt27Ust8 = nullptr;
  TPITZG_RazemPrzychArt27Ust9i9a* PITZG_RazemPrzychArt27Ust9i9a = nullptr;
  TPITZG_RazemPodatekZaplaconyZaGranica* PITZG_RazemPodatekZaplaconyZaGranica = nullptr;
};

class TPITZG : public TZalacznikKogoData, public TZapytaniaPITZG, public TZapytaniaPITZGKapitalowe {
  VAXO_NODE_CLASS(TPITZG, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;
  std::string PanstwoUzyskaniaDochodu() override;
  TPFKwotowe* PrzychodDGLiniowy() override;
  TPFKwotowe* KosztyDGLiniowy() override;
  TPFKwotowe* PodatekDGLiniowy() override;
  TPFKwotowe* PrzychodPapiery() override;
  TPFKwotowe* KosztyPapiery() override;
  TPFKwotowe* PodatekPapiery() override;
  TPFKwotowe* PrzychodNieruchomosci() override;
  TPFKwotowe* KosztyNieruchomosci() override;
  TPFKwotowe* OdpisyNieruchomosci() override;
  TPFKwotowe* PodatekNieruchomosci() override;
  // A struck-out PIT-36 (filed as PIT-36S) takes none of the positions of
  // the column but business and the totals.
  void DoCheckErrors() override;

  // The annexes of the list the annex lies in, in order (only itself
  // outside a list).
  std::vector<TPITZG*> PITZGListy() const;
  // The four amounts under the yearly cap on the 50 % costs, in the order
  // the cap names them.
  std::vector<TPoleFormularza*> Koszty50Proc() const;

  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  TPITZG_Rok* RokPodatkowy = nullptr;
  TPITZG_Panstwo* Panstwo = nullptr;
  TDochodyZG_PIT36* PIT36 = nullptr;
  TDochodyZG_PIT36L* PIT36L = nullptr;
  TDochodyZG_PIT38* PIT38 = nullptr;
  TDochodyZG_PIT39* PIT39 = nullptr;

 private:
  // The positions a PIT-36S must leave empty (empty in the years without
  // it); the list only observes fields of the tree.
  std::vector<TFormNode*> FListaNieWypelnianychPolPITZGPIT36S;
  void UtworzListePIT36S();
};

}  // namespace calc
