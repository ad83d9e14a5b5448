#pragma once
// A pair of strike-out boxes with which the filer crosses out one of two
// variants of a form's title (PIT-36 or PIT-36S, PIT-28 or PIT-28S, ...):
// writing one box writes the opposite into its partner on the same form, so
// after an edit exactly one of them is marked.
#include <string>

#include "calc/engine/fields/fields_logical.h"

namespace calc {

class TSkreslenieNS : public TPFLogiczne {
  VAXO_NODE_CLASS(TSkreslenieNS, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  // Sets the value, then the partner (the first other box of this family
  // among the children of the form) to the opposite, as entered by the
  // user. A write the partner passes back is ignored.
  void SetValue(bool Value) override;
  std::string SynchroTypes() override { return "{1F9A2986-7AB7-4485-BD2E-E2ADB9CD4A2F}"; }

 private:
  TSkreslenieNS* Partner();

  bool FSetValueLock = false;
  TSkreslenieNS* FObject = nullptr;
};

// The pairs of the returns that have a variant filed by an enterprise in
// inheritance. The PIT-36/PIT-37's pair is in its header (pit_skala).
class TPIT28_SkresleniePIT28 : public TSkreslenieNS {
  VAXO_NODE_CLASS(TPIT28_SkresleniePIT28, TSkreslenieNS)
 public:
  using TSkreslenieNS::TSkreslenieNS;
};

class TPIT28_SkresleniePIT28S : public TSkreslenieNS {
  VAXO_NODE_CLASS(TPIT28_SkresleniePIT28S, TSkreslenieNS)
 public:
  using TSkreslenieNS::TSkreslenieNS;
};

class TPIT36L_SkresleniePIT36L : public TSkreslenieNS {
  VAXO_NODE_CLASS(TPIT36L_SkresleniePIT36L, TSkreslenieNS)
 public:
  using TSkreslenieNS::TSkreslenieNS;
};

class TPIT36L_SkresleniePIT36LS : public TSkreslenieNS {
  VAXO_NODE_CLASS(TPIT36L_SkresleniePIT36LS, TSkreslenieNS)
 public:
  using TSkreslenieNS::TSkreslenieNS;
};

}  // namespace calc
