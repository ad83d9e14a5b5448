/*
 * Declares the quarterly declaration as a tree of typed fields under one form node. The form
 * inherits its frame from TDeklaracjaSkladki, which calls back for the number of periods and for
 * the paid and deducted field of each. The totals do not look their quarters up: they hold
 * pointers that the form sets once its fields exist. Calculation then runs from the quarters to
 * the totals, and the check of the art. 27b amount reads the deducted total.
 */
#pragma once
// The PIT-19A declaration of the health contribution of a clergyman taxed
// at the flat rate: the place of the pastoral functions, the contributions
// paid and deducted quarter by quarter with their totals, and the part of
// them that art. 27b ust. 1 pkt 2 counts.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/address.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/flat_return_queries.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/common/signature.h"
#include "calc/forms/pit16a19a/health_declaration.h"

namespace calc {

VAXO_POZYCJA(TPIT19A_Rok, TRok)
VAXO_POZYCJA(TPIT19A_US, TUrzadDeklaracjiSkladki)
VAXO_POZYCJA(TPIT19A_CelZlozeniaFormularza, TCelZlozeniaDeklaracji)

// Where the pastoral functions are performed; never filled from the
// person's residence.
class TPIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim : public TAdresZKrajem {
  VAXO_NODE_CLASS(TPIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim, TAdresZKrajem)
 public:
  using TAdresZKrajem::TAdresZKrajem;
  void DoCheckErrors() override;
};

// One class per quarter, unlike the PIT-16A, where a single class serves all twelve months.
VAXO_POZYCJA(TPIT19A_ZaplaconaKwotaSkladkiIKw, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT19A_ZaplaconaKwotaSkladkiIIKw, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT19A_ZaplaconaKwotaSkladkiIIIKw, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT19A_ZaplaconaKwotaSkladkiIVKw, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT19A_OdliczonaKwotaSkladkiIKw, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT19A_OdliczonaKwotaSkladkiIIKw, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT19A_OdliczonaKwotaSkladkiIIIKw, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT19A_OdliczonaKwotaSkladkiIVKw, TKwota2Nieujemna)

// A total of the four quarters; empty when all four are.
class TPIT19A_SumaKwartalow : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT19A_SumaKwartalow, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  TPFKwotowe* Kwartaly[4] = {};
};

// Both totals calculate alike; they differ only in the quarters their Kwartaly point to.
VAXO_POZYCJA(TPIT19A_ZaplaconaKwotaSkladkiRazem, TPIT19A_SumaKwartalow)
VAXO_POZYCJA(TPIT19A_OdliczonaKwotaSkladkiRazem, TPIT19A_SumaKwartalow)

class TPIT19A_SkladkaArt27bUst1Pkt2 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT19A_SkladkaArt27bUst1Pkt2, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // Compares the amount with the deducted total, not with the paid one.
  void DoCheckErrors() override;
};

VAXO_PODPIS_PODATNIKA(TPIT19A_PodpisPodatnika, TPFTekst240)

VAXO_POZYCJA(TPIT19A_ImieNazwiskoPelnomocnika, TPFTekst240)

class TPIT19A : public TDeklaracjaSkladki<TPIT19A> {
  // The node base named here is TFormularzKogoData, although the C++ base is the template, because
  // TDeklaracjaSkladki declares no node class of its own.
  VAXO_NODE_CLASS(TPIT19A, TFormularzKogoData)

 public:
  using TDeklaracjaSkladki::TDeklaracjaSkladki;
  void InitializeChilds() override;

  // Bounds the loop of the paid-against-deducted check, so it must agree with the range that the
  // two accessors below answer.
  int LiczbaOkresow() const override { return 4; }
  // The quarter q, 1 to 4.
  TPFKwotowe* ZaplaconaKwotaSkladki(int q) const override;
  TPFKwotowe* OdliczonaKwotaSkladki(int q) const override;

  // The field pointers from here on stay null until InitializeChilds has run.
  TPFTekst* NrDokumentu = nullptr;
  TPIT19A_Rok* Rok = nullptr;
  TPIT19A_US* UrzadSkarbowy = nullptr;
  // TDeklaracjaSkladki reaches this member by name: IsKorekta reads its KorektaZeznania, so the
  // form must be initialised before it is asked whether it is a correction.
  TPIT19A_CelZlozeniaFormularza* CelZlozenia = nullptr;
  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  TPIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim*
      PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim = nullptr;
  TPIT19A_ZaplaconaKwotaSkladkiIKw* PIT19A_ZaplaconaKwotaSkladkiIKw = nullptr;
  TPIT19A_ZaplaconaKwotaSkladkiIIKw* PIT19A_ZaplaconaKwotaSkladkiIIKw = nullptr;
  TPIT19A_ZaplaconaKwotaSkladkiIIIKw* PIT19A_ZaplaconaKwotaSkladkiIIIKw = nullptr;
  TPIT19A_ZaplaconaKwotaSkladkiIVKw* PIT19A_ZaplaconaKwotaSkladkiIVKw = nullptr;
  // Has to exist before the quarters are wired in, as InitializeChilds writes straight into its
  // Kwartaly.
  TPIT19A_ZaplaconaKwotaSkladkiRazem* PIT19A_ZaplaconaKwotaSkladkiRazem = nullptr;
  TPIT19A_OdliczonaKwotaSkladkiIKw* PIT19A_OdliczonaKwotaSkladkiIKw = nullptr;
  TPIT19A_OdliczonaKwotaSkladkiIIKw* PIT19A_OdliczonaKwotaSkladkiIIKw = nullptr;
  TPIT19A_OdliczonaKwotaSkladkiIIIKw* PIT19A_OdliczonaKwotaSkladkiIIIKw = nullptr;
  TPIT19A_OdliczonaKwotaSkladkiIVKw* PIT19A_OdliczonaKwotaSkladkiIVKw = nullptr;
  // The yearly limit for PIT19A_SkladkaArt27bUst1Pkt2, besides being a position of the form.
  TPIT19A_OdliczonaKwotaSkladkiRazem* PIT19A_OdliczonaKwotaSkladkiRazem = nullptr;
  TPIT19A_SkladkaArt27bUst1Pkt2* PIT19A_SkladkaArt27bUst1Pkt2 = nullptr;
  TPIT19A_PodpisPodatnika* PodpisPodatnika = nullptr;
  TPIT19A_ImieNazwiskoPelnomocnika* ImieNazwiskoPelnomocnika = nullptr;
  // Also required by name in TDeklaracjaSkladki, whose RecreateZalaczniki passes it on when the
  // annexes are rebuilt.
  TORDZUy* ORDZUy = nullptr;
};

}  // namespace calc
