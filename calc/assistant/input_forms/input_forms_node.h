#pragma once
// TAstObslugatorFormularzyWejsciowych: the consequences of the input forms
// the user fills in (PIT-11, PIT-R, PIT-40A/11A, PIT-8C). A person whose
// input forms hold data needs a PIT-36 or PIT-37 (for capital income on a
// PIT-8C also a PIT-38) and an item in the scale advances, and a spouse with
// such data makes the return a spouses' settlement. The node asks nothing
// and keeps nothing between passes: it reads the forms as they stand. Only
// the top-level forms count; a PIT-R attached to a PIT-11 does not.
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/nodes/asy_node.h"

namespace calc::assistant {

class TAstObslugatorFormularzyWejsciowych : public TSubNode {
 public:
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia value) override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane kogo,
                                                  vaxo::TPITSkalaRodzajPowiazan value) override;
  void UpdateForms() override;

  // Some top-level form of that kind of the person holds data.
  bool IstniejaDaneNaFormularzuWejsciowym(THolderKind holder_class, TKogoDane kogo) const;
  bool MalzonekMaDaneNaFormularzachWejsciowych() const;
  bool IstniejePrzychodArt20Ust1NaPIT8C(TKogoDane kogo) const;
  bool IstniejeStypendiumNaPIT8C(TKogoDane kogo) const;
  bool IstniejaDaneKapitaloweNaPIT8C(TKogoDane kogo) const;

 protected:
  explicit TAstObslugatorFormularzyWejsciowych(TSysNode* parent) : TSubNode(parent, "") {}

 private:
  // Wages, pensions or benefits: a PIT-11, PIT-R or PIT-40A/11A with data.
  bool MaDanePlacowe(TKogoDane kogo) const;
  // The person's scale return, made when missing, of the kind the tree
  // demands for kind_of with start as the first guess.
  void ZapewnijPITSkala(TKogoDane kogo, TKogoDane kind_of, vaxo::TPITSkalaRodzajPowiazan start);
  // The person's item in the scale advances, added when missing.
  void ZapewnijZaliczki(TKogoDane kogo);
  void UpdateFormsPIT8C(TKogoDane kogo, TEnumRodzajRozliczenia demanded);
};

TAstObslugatorFormularzyWejsciowych* NewObslugatorFormularzyWejsciowych(TSysNode* parent);

}  // namespace calc::assistant
