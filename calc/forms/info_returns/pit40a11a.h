#pragma once
// PIT-40A/11A: the pension authority's form for a pensioner, either the
// annual tax calculation (PIT-40A: the title "PIT-11A" struck out) or the
// information on income and advances (PIT-11A: the title "PIT-40A" struck
// out). Only a PIT-40A computes the tax part: the tax base, what is left to
// pay or overpaid, and the advance adjusted by it. A set may hold any number
// of them per person.
//
// One model serves the versions "18" (set when it is built) and "19" (set by
// the creator of a version-19 form).
#include <pugixml.hpp>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/info_returns/input_form_fields.h"

namespace calc {

class TPIT40A11A;

namespace pit40a11a {

// Ticking one title strike-out clears the other.
class TSkresleniePIT40A : public TPFLogiczne {
  VAXO_NODE_CLASS(TSkresleniePIT40A, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
  // Neither or both titles struck out.
  void DoCheckErrors() override;
};

class TSkresleniePIT11A : public TPFLogiczne {
  VAXO_NODE_CLASS(TSkresleniePIT11A, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
};

// Yes exactly for a PIT-11A.
class TSkreslenieRoczneObliczPodatku : public TPFLogiczne {
  VAXO_NODE_CLASS(TSkreslenieRoczneObliczPodatku, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
};

// Yes exactly for a PIT-40A.
class TSkreslenieInforOdOrgRentowego : public TPFLogiczne {
  VAXO_NODE_CLASS(TSkreslenieInforOdOrgRentowego, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
};

// A PIT-11A replacing a PIT-40A; reported on a PIT-40A.
class TZastapieniePIT40A : public TPFLogiczne {
  VAXO_NODE_CLASS(TZastapieniePIT40A, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
};

// Pensions and other domestic benefits: revenue (income) and advance.
class TPrzychodEmerytKraj : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPrzychodEmerytKraj, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

class TZaliczkaEmerytKraj : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TZaliczkaEmerytKraj, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCheckErrors() override;
};

// Social-insurance benefits: revenue (income) and advance; a PIT-40A has none.
class TPrzychodZasilekPieniezny : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPrzychodZasilekPieniezny, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

class TZaliczkaZasilekPieniezny : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TZaliczkaZasilekPieniezny, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCheckErrors() override;
};

class TZwrotPotracenieArt34Ust10Ust10b : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TZwrotPotracenieArt34Ust10Ust10b, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TSkladkaZdrowotna, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TZwrotSkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TZwrotSkladkaZdrowotna, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPrzychodZwolArt21Ust1Pkt2Pkt75Pkt100 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPrzychodZwolArt21Ust1Pkt2Pkt75Pkt100, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The pension revenue less the return under art. 34 ust. 10-10b.
class TPodstObliczPodatku : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPodstObliczPodatku, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// Typed on a PIT-40A, empty otherwise.
class TPodatekNalezny : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPodatekNalezny, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// The tax above the advances: to pay.
class TRoznicaPodatekNalAZaliczka : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TRoznicaPodatekNalAZaliczka, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// The advances above the tax: overpaid.
class TRoznicaZaliczkaAPodatekNal : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TRoznicaZaliczkaAPodatekNal, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// The pension advance with the amount to pay added or the overpayment taken
// off: what the return counts as the advance of a PIT-40A.
class TZaliczkaNaPodatekZNadplZapl : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TZaliczkaNaPodatekZNadplZapl, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

}  // namespace pit40a11a

class TPIT40A11A : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT40A11A, TFormularzKogoData)
 public:
  // The first PIT-11 or PIT-40A/11A of a person added to a set switches the
  // automatic split of the amounts of input forms on for the person.
  TPIT40A11A(TFormNode* AParent, TKogoDane AKogoDane, const std::string& ACaption,
             bool AEnable = true, pugi::xml_node pNode = {});
  TPIT40A11A(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true);

  void InitializeChilds() override;
  // The element of the form carries its version.
  pugi::xml_node CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) override;

  // A PIT-40A: the PIT-11A title struck out and the PIT-40A one not.
  bool JestPIT40A() { return SkresleniePIT11A->Value() && !SkresleniePIT40A->Value(); }
  // A PIT-11A: the mirror case.
  bool JestPIT11A() { return SkresleniePIT40A->Value() && !SkresleniePIT11A->Value(); }

  pit40a11a::TSkresleniePIT40A* SkresleniePIT40A = nullptr;
  pit40a11a::TSkresleniePIT11A* SkresleniePIT11A = nullptr;
  pit40a11a::TSkreslenieRoczneObliczPodatku* SkreslenieRoczneObliczPodatku = nullptr;
  pit40a11a::TSkreslenieInforOdOrgRentowego* SkreslenieInforOdOrgRentowego = nullptr;
  wspolne_pola::TRokPodatkowy* RokPodatkowy = nullptr;
  // Only in the years that have it (nullptr otherwise).
  pit40a11a::TZastapieniePIT40A* ZastapieniePIT40A = nullptr;
  wspolne_pola::TNazwaOpisPlatnika* NazwaOpisPlatnika = nullptr;
  wspolne_pola::TDaneIdentOsFiz* DaneIdentOsFiz = nullptr;
  pit40a11a::TPrzychodEmerytKraj* PrzychodEmerytKraj = nullptr;
  pit40a11a::TZaliczkaEmerytKraj* ZaliczkaEmerytKraj = nullptr;
  pit40a11a::TPrzychodZasilekPieniezny* PrzychodZasilekPieniezny = nullptr;
  pit40a11a::TZaliczkaZasilekPieniezny* ZaliczkaZasilekPieniezny = nullptr;
  pit40a11a::TZwrotPotracenieArt34Ust10Ust10b* ZwrotPotracenieArt34Ust10Ust10b = nullptr;
  pit40a11a::TSkladkaZdrowotna* SkladkaZdrowotna = nullptr;
  pit40a11a::TZwrotSkladkaZdrowotna* ZwrotSkladkaZdrowotna = nullptr;
  pit40a11a::TPrzychodZwolArt21Ust1Pkt2Pkt75Pkt100* PrzychodZwolArt21Ust1Pkt2Pkt75Pkt100 = nullptr;
  pit40a11a::TPodstObliczPodatku* PodstObliczPodatku = nullptr;
  pit40a11a::TPodatekNalezny* PodatekNalezny = nullptr;
  pit40a11a::TRoznicaPodatekNalAZaliczka* RoznicaPodatekNalAZaliczka = nullptr;
  pit40a11a::TRoznicaZaliczkaAPodatekNal* RoznicaZaliczkaAPodatekNal = nullptr;
  pit40a11a::TZaliczkaNaPodatekZNadplZapl* ZaliczkaNaPodatekZNadplZapl = nullptr;
};

}  // namespace calc
