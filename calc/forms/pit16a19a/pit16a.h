#pragma once
// The PIT-16A declaration of the health contribution of a taxpayer on the
// tax card: the contributions paid and deducted from the tax card month by
// month, and the part of them that art. 27b ust. 1 pkt 2 counts.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/flat_return_queries.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/common/signature.h"
#include "calc/forms/pit16a19a/health_declaration.h"

namespace calc {

VAXO_POZYCJA(TPIT16A_Rok, TRok)
VAXO_POZYCJA(TPIT16A_US, TUrzadDeklaracjiSkladki)
VAXO_POZYCJA(TPIT16A_CelZlozeniaFormularza, TCelZlozeniaDeklaracji)

// A contribution of a month; the declaration shows none below zero.
class TPIT16A_KwotaSkladki : public TKwota2 {
  VAXO_NODE_CLASS(TPIT16A_KwotaSkladki, TKwota2)
 public:
  using TKwota2::TKwota2;
  void DoCheckErrors() override;
};

VAXO_POZYCJA(TPIT16A_ZaplaconaKwotaSkladki, TPIT16A_KwotaSkladki)
VAXO_POZYCJA(TPIT16A_OdliczonaKwotaSkladki, TPIT16A_KwotaSkladki)

class TPIT16A_SkladkaArt27bUst1Pkt2 : public TPIT16A_KwotaSkladki {
  VAXO_NODE_CLASS(TPIT16A_SkladkaArt27bUst1Pkt2, TPIT16A_KwotaSkladki)
 public:
  using TPIT16A_KwotaSkladki::TPIT16A_KwotaSkladki;
  void DoCheckErrors() override;
};

VAXO_PODPIS_PODATNIKA(TPIT16A_PodpisPodatnika, TPFTekst)

VAXO_POZYCJA(TPIT16A_ImieNazwiskoPelnomocnika, TPFTekst)

class TPIT16A : public TDeklaracjaSkladki<TPIT16A> {
  VAXO_NODE_CLASS(TPIT16A, TFormularzKogoData)

 public:
  using TDeklaracjaSkladki::TDeklaracjaSkladki;
  void InitializeChilds() override;

  int LiczbaOkresow() const override { return 12; }
  // The month m, 1 to 12.
  TPIT16A_ZaplaconaKwotaSkladki* ZaplaconaKwotaSkladki(int m) const override;
  TPIT16A_OdliczonaKwotaSkladki* OdliczonaKwotaSkladki(int m) const override;

  TPFTekst* NrDokumentu = nullptr;
  TPIT16A_Rok* Rok = nullptr;
  TPIT16A_US* UrzadSkarbowy = nullptr;
  TPIT16A_CelZlozeniaFormularza* CelZlozenia = nullptr;
  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneIAdres = nullptr;
  TPIT16A_ZaplaconaKwotaSkladki* PIT16A_ZaplaconaKwotaSkladki[12] = {};
  TPIT16A_SkladkaArt27bUst1Pkt2* PIT16A_SkladkaArt27bUst1Pkt2 = nullptr;
  TPIT16A_OdliczonaKwotaSkladki* PIT16A_OdliczonaKwotaSkladki[12] = {};
  TPIT16A_PodpisPodatnika* PodpisPodatnika = nullptr;
  TPIT16A_ImieNazwiskoPelnomocnika* ImieNazwiskoPelnomocnika = nullptr;
  TORDZUy* ORDZUy = nullptr;
};

// Registers the PIT-16A and PIT-19A as kinds the set creates.
void RejestrujDeklaracjeSkladki(TRejestrRodzajowFormularzy& pRejestr);

}  // namespace calc
