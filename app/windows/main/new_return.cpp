#include "app/windows/main/new_return.h"

namespace app {
namespace {

TNewReturnWizard& NewReturnWizardSlot() {
  static TNewReturnWizard wizard;
  return wizard;
}

}  // namespace

int SettlementKindOfFlags(const TSettlementFlags& flags) {
  int kind = 1;
  if (flags.Samotne) kind = 2;
  if (flags.Wspolne) kind = 3;
  if (flags.WspolneWdow) kind = 6;
  if (flags.Malzonkow) kind = 4;
  if (flags.Separacja) kind = 5;
  return kind;
}

TSettlementFlags FlagsOfSettlementKind(int kind) {
  TSettlementFlags f;
  switch (kind) {
    case 2:
      f.Samotne = true;
      break;
    case 3:
      f.Wspolne = true;
      break;
    case 4:
      f.Malzonkow = true;
      break;
    case 5:
      f.Separacja = true;
      break;
    case 6:
      f.WspolneWdow = true;
      break;
    default:
      f.Podatnika = true;
      break;
  }
  return f;
}

TNewReturnWizard SetNewReturnWizard(TNewReturnWizard wizard) {
  TNewReturnWizard previous = std::move(NewReturnWizardSlot());
  NewReturnWizardSlot() = std::move(wizard);
  return previous;
}

const TNewReturnWizard& NewReturnWizard() { return NewReturnWizardSlot(); }

}  // namespace app
