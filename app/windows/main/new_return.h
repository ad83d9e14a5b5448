#pragma once
// What the new-return wizard answers, and the one place through which the
// main window runs it: the wizard lives in a layer of its own and is
// plugged in at start.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace app {

class TForm_PITWindow;

// One form of the chosen set: its role, its project symbol and the roles
// of the main forms it is attached to (none for a main form).
struct TNewReturnDocument {
  QString Alias;
  QString FileName;
  QStringList MainFormuls;
};

// The six settlement-kind flags of the wizard.
struct TSettlementFlags {
  bool Podatnika = false;
  bool Samotne = false;
  bool Wspolne = false;
  bool WspolneWdow = false;
  bool Malzonkow = false;
  bool Separacja = false;
};

// The stored settlement-kind code of the flags: 1 by default; the later
// flag of single parent, jointly, widow, separately, separation wins.
int SettlementKindOfFlags(const TSettlementFlags& flags);
// The flags of a stored code (an unknown code: the taxpayer alone).
TSettlementFlags FlagsOfSettlementKind(int kind);

struct TNewReturnChoice {
  std::vector<TNewReturnDocument> Documents;
  QStringList LinkSymbolData;
  TSettlementFlags Flags;
  // True when the set is changed rather than made anew.
  bool Change = false;
  // The wizard let the library's set of the open return go.
  bool DropHolder = false;
};

// Runs the wizard over the window; true when the user confirmed, then the
// choice holds the forms, the flags and the identification values.
using TNewReturnWizard = std::function<bool(TForm_PITWindow& window, TNewReturnChoice& choice)>;
// The wizard in use; none until one is plugged in. Returns the one before.
TNewReturnWizard SetNewReturnWizard(TNewReturnWizard wizard);
const TNewReturnWizard& NewReturnWizard();
// The program's own wizard ("Tworzenie rozliczenia"), plugged in at start.
bool RunNewReturnWizard(TForm_PITWindow& window, TNewReturnChoice& choice);

}  // namespace app
