#pragma once
// One person's choice of cost type (actual costs or the flat 20 %) for
// income from activity performed personally must be the same on all his
// PIT-11 forms of one kind of activity (art. 13 pkt 2, 4, 6 and 8). These
// set-level nodes keep it so: a choice the user has just made on one PIT-11
// goes to the person's other PIT-11 forms of that activity; without such an
// edit, the first choice found for the taxpayer, and the first for the
// spouse, is spread the same way. The pkt 6 rule ties the personal-activity
// row and the social-activity row together.
//
// They hold no value. Reading the option groups links a synchroniser to
// them, so a change of a choice (and a new form) brings it back into the
// calculation, and an edit elsewhere in the set does not.
#include "calc/engine/tree/form_node.h"

namespace calc {

class TEnumItem;
class TPFEnum;
class TPIT11;
class TZestawFormularzy;
namespace wspolne_pola {
class TRodzajDzialWykOs;
}

// The item of the activity-type group that a rule looks for.
using TAktywnoscSynchro = TEnumItem* (*)(wspolne_pola::TRodzajDzialWykOs*);

class TCustomSynchro : public TFormNode {
  VAXO_NODE_CLASS(TCustomSynchro, TFormNode)

 public:
  using TFormNode::TFormNode;
  // Only in the calculation phase: a fresh edit wins; else the taxpayer's
  // first choice and then the spouse's are spread.
  void DoCalculate() override;

  // ---- Virtual operations added, in slot order ----
  // Gives pTarget the choice of pSource, unless the user holds pTarget or
  // it has that choice already; pTarget keeps its result-field mark.
  virtual void CopyEnumSelection(TPFEnum* pSource, TPFEnum* pTarget);
  // The leading cost-type group: in pass 0 the one the user has just
  // edited, in pass 1 the taxpayer's first chosen one, in pass 2 the
  // spouse's; nullptr when none.
  virtual TPFEnum* FindSource(int pPass) = 0;
  // Copies the source's choice to the same person's other groups of the
  // rule's activity; nothing without a source.
  virtual void ApplyToOthers(TPFEnum* pSource) = 0;

 protected:
  // The PIT-11 forms of the set in list order (reading the list links the
  // synchroniser to it).
  template <typename Visit>
  void ForEachPIT11(Visit&& pVisit);
  // The enclosing set, looked up once.
  TZestawFormularzy* Zestaw();
  // FindSource and ApplyToOthers of a rule that reads the personal-activity
  // row alone.
  TPFEnum* ZnajdzZrodloDzialOs(int pPass, TAktywnoscSynchro pAktywnosc);
  void RozprowadzDzialOs(TPFEnum* pSource, TAktywnoscSynchro pAktywnosc);

 private:
  TZestawFormularzy* FZestaw = nullptr;
};

// The rules of art. 13 pkt 2, 4 and 8: the personal-activity row only.
class TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art2 : public TCustomSynchro {
  VAXO_NODE_CLASS(TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art2, TCustomSynchro)

 public:
  using TCustomSynchro::TCustomSynchro;
  TPFEnum* FindSource(int pPass) override;
  void ApplyToOthers(TPFEnum* pSource) override;
};

class TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art4 : public TCustomSynchro {
  VAXO_NODE_CLASS(TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art4, TCustomSynchro)

 public:
  using TCustomSynchro::TCustomSynchro;
  TPFEnum* FindSource(int pPass) override;
  void ApplyToOthers(TPFEnum* pSource) override;
};

class TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art8 : public TCustomSynchro {
  VAXO_NODE_CLASS(TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art8, TCustomSynchro)

 public:
  using TCustomSynchro::TCustomSynchro;
  TPFEnum* FindSource(int pPass) override;
  void ApplyToOthers(TPFEnum* pSource) override;
};

// The rule of art. 13 pkt 6: the personal-activity and the social-activity
// rows share one choice.
class TSynchro_PIT11_RodzajStosKosztDzialOsKraj_RodzajStosKosztCzynnSpolKraj_Art6
    : public TCustomSynchro {
  VAXO_NODE_CLASS(TSynchro_PIT11_RodzajStosKosztDzialOsKraj_RodzajStosKosztCzynnSpolKraj_Art6,
                  TCustomSynchro)

 public:
  using TCustomSynchro::TCustomSynchro;
  TPFEnum* FindSource(int pPass) override;
  void ApplyToOthers(TPFEnum* pSource) override;
};

// The four rules, made in the order pkt 2, 4, 6, 8.
class TSynchroContainer : public TFormNode {
  VAXO_NODE_CLASS(TSynchroContainer, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
};

}  // namespace calc
