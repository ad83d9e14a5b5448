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

}  // namespace calc
