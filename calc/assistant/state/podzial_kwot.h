#pragma once
// TPodzialKwot: when the return's calculation splits the deductions shown on
// the input forms between the scale return and the PIT-28, it makes sure
// that the forms which are to carry each share exist. A child of the root.
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/nodes/asy_node.h"

namespace calc::assistant {

class TAsyCurrency;

class TPodzialKwot : public TSubNode {
 public:
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia value) override {
    return value;
  }
  void UpdateForms() override;

 protected:
  explicit TPodzialKwot(TSysNode* parent) : TSubNode(parent, "") {}
  void CreateChildren() override;

 private:
  // The person has a PIT-11 or a PIT-40A/11A that counts.
  bool MaFormularzeWejsciowe(TKogoDane kogo) const;
  // The form of that kind of the person, with the person's PIT/O under it.
  void ZapewnijFormularz(THolderKind kind, TKogoDane kogo, vaxo::TPITSkalaRodzajPowiazan typ);

  // The shares of the taxpayer and of the spouse, for the scale return and
  // for the PIT-28; nothing writes or reads them.
  TAsyCurrency* FKwPod36 = nullptr;
  TAsyCurrency* FKwPod28 = nullptr;
  TAsyCurrency* FKwMal36 = nullptr;
  TAsyCurrency* FKwMal28 = nullptr;
};

TPodzialKwot* NewPodzialKwot(TSysNode* parent);

}  // namespace calc::assistant
