#include "calc/forms/common/strike_out_pair.h"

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
  if (TSkreslenieNS* partner = Partner()) {
    partner->SetValue(!Value);
    partner->SetIsResultField(false);
  }
}

}  // namespace calc
