#include "calc/forms/common/strike_out_pair.h"

#include "calc/engine/tree/global_settings.h"

namespace calc {

TSkreslenieNS* TSkreslenieNS::Partner() {
  if (FObject != nullptr) return FObject;
  TFormNode* form = GetContextForm();
  if (form == nullptr) return nullptr;
  for (TFormNode* child : form->Childs()) {
    if (child != this && child->Is<TSkreslenieNS>()) {
      FObject = static_cast<TSkreslenieNS*>(child);
      break;
    }
  }
  return FObject;
}

void TSkreslenieNS::SetValue(bool Value) {
  if (FSetValueLock) return;
  FSetValueLock = true;
  struct TZwolnienie {
    bool& lock;
    ~TZwolnienie() { lock = false; }
  } zwolnienie{FSetValueLock};
  TPFLogiczne::SetValue(Value);
  // A saved return puts back each box as it was, the partner too: neither
  // box struck out (a PIT-37, or a title not chosen yet) must come back so,
  // whatever the order the boxes are read in.
  const TGlobalSettings& gs = GlobalSettings();
  if (gs.LoadingData() || gs.ReadingSavedTree()) return;
  if (TSkreslenieNS* partner = Partner()) {
    partner->SetValue(!Value);
    partner->SetIsResultField(false);
  }
}

}  // namespace calc
