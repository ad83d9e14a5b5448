#pragma once
// TPITMIT: the PIT/MIT annex, in which a business lists the residential
// buildings it holds as fixed assets: up to four assets per annex, each with
// its name, initial value, a changed initial value and the revenue of each
// month. The annex computes one value only, the number of PIT/MIT annexes
// its person files, and checks that each asset it lists is complete.
//
// A return holds its PIT/MIT annexes in its list TVaxoMIT (annex_lists.h),
// which finds this class by name in the registry of kinds. Tax year 2018
// only.
#include <array>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TPITMIT_InformOSrodkTrw;

// The number of PIT/MIT annexes the person files, counted from the
// return's list; a different number typed by the user stays and is
// reported.
class TPITMIT_LacznaLiczbaPodmiot : public TPFNumeryczne {
  VAXO_NODE_CLASS(TPITMIT_LacznaLiczbaPodmiot, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// An asset's data that asks for the others: each checks its own absence
// against the rest of its asset.
class TPITMIT_NazwSrodkTrw : public TPFTekst {
  VAXO_NODE_CLASS(TPITMIT_NazwSrodkTrw, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

class TPITMIT_WartPoczSrodkTrw : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPITMIT_WartPoczSrodkTrw, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCheckErrors() override;
};

class TPITMIT_WartPoczZmianaWTrakRokPodatk : public TPFLogiczne {
  VAXO_NODE_CLASS(TPITMIT_WartPoczZmianaWTrakRokPodatk, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCheckErrors() override;
};

class TPITMIT_ZmienionaWartPocz : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPITMIT_ZmienionaWartPocz, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCheckErrors() override;
};

class TPITMIT_NazwIWartSrodkTrw : public TFormNode {
  VAXO_NODE_CLASS(TPITMIT_NazwIWartSrodkTrw, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITMIT_NazwSrodkTrw* PITMIT_NazwSrodkTrw = nullptr;
  TPITMIT_WartPoczSrodkTrw* PITMIT_WartPoczSrodkTrw = nullptr;
  TPITMIT_WartPoczZmianaWTrakRokPodatk* PITMIT_WartPoczZmianaWTrakRokPodatk = nullptr;
  TPITMIT_ZmienionaWartPocz* PITMIT_ZmienionaWartPocz = nullptr;
};

class TPITMIT_PrzychWPoszczMiesiac : public TFormNode {
  VAXO_NODE_CLASS(TPITMIT_PrzychWPoszczMiesiac, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // Any month's revenue is filled.
  bool Wypelniony() const;

  // Month m (1-12) is Przychod[m - 1].
  std::array<TKwotaCNieujemna*, 12> Przychod{};
};

// One asset.
class TPITMIT_InformOSrodkTrw : public TFormNode {
  VAXO_NODE_CLASS(TPITMIT_InformOSrodkTrw, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITMIT_NazwIWartSrodkTrw* PITMIT_NazwIWartSrodkTrw = nullptr;
  TPITMIT_PrzychWPoszczMiesiac* PITMIT_PrzychWPoszczMiesiac = nullptr;
};

class TPITMIT : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITMIT, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;

  // Asset n (1-4).
  TPITMIT_InformOSrodkTrw* SrodekTrwaly(int n) const;

  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  TPFTekst* NrDokumentu = nullptr;
  TRok_NowaAnaliza* Rok = nullptr;
  TPITMIT_LacznaLiczbaPodmiot* PITMIT_LacznaLiczbaPodmiot = nullptr;
  TPITMIT_InformOSrodkTrw* PITMIT_InformOSrodkTrw1 = nullptr;
  TPITMIT_InformOSrodkTrw* PITMIT_InformOSrodkTrw2 = nullptr;
  TPITMIT_InformOSrodkTrw* PITMIT_InformOSrodkTrw3 = nullptr;
  TPITMIT_InformOSrodkTrw* PITMIT_InformOSrodkTrw4 = nullptr;
};

}  // namespace calc
