/*
 * Keeps the one new-return wizard in a function-local slot, converts settlement flags to stored
 * codes and back, and adapts the program's own wizard to TNewReturnChoice. RunNewReturnWizard
 * copies the documents into a TDocumentList, lets the wizard edit it, and copies them back only
 * after the user confirms. On the way, links to main forms change from aliases to list positions
 * and back.
 */
#include "app/windows/main/new_return.h"

#include "app/windows/main/pit_window.h"
#include "app/windows/wizard/document_list.h"
#include "app/windows/wizard/new_return_wizard.h"

namespace app {
namespace {

TNewReturnWizard& NewReturnWizardSlot() {
  static TNewReturnWizard wizard;
  return wizard;
}

}  // namespace

// The tests run in order and overwrite each other: Samotne with Separacja gives 2 and then 5.
// Podatnika is not tested, because 1 is already the starting value.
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

bool RunNewReturnWizard(TForm_PITWindow& window, TNewReturnChoice& choice) {
  TDocumentList documents;
  for (const TNewReturnDocument& d : choice.Documents) {
    std::vector<int> mains;
    // An alias is looked up only among documents already added, so a main form has to stand before
    // its attachments in the choice.
    for (const QString& alias : d.MainFormuls)
      if (const int id = documents.IndexOfAlias(alias, 0); id >= 0) mains.push_back(id);
    documents.Add(d.Alias, d.FileName, mains);
  }
  TSettlementFlags& f = choice.Flags;
  TZestawVaxoCalc* const held = window.ZestawVaxoCalc(false);
  // The wizard gets its own pointer variable to change; held keeps the earlier value, so a set let
  // go can be told from one that was never there.
  TZestawVaxoCalc* set = held;
  if (!ShowNewReturnWizard(&window, &window, &documents, choice.Change, f.Podatnika, f.Wspolne,
                           f.WspolneWdow, f.Samotne, f.Malzonkow, f.Separacja,
                           &choice.LinkSymbolData, set))
    return false;
  choice.DropHolder = held != nullptr && set == nullptr;
  // The wizard names main forms by their place in its list; the window
  // joins them by alias.
  choice.Documents.clear();
  for (int i = 0; i < documents.Count(); ++i) {
    TNewReturnDocument d{documents.GetAliases(i), documents.GetFileNames(i), {}};
    for (int k = 0; documents.GetIdMains(i, k) >= 0; ++k)
      d.MainFormuls.append(documents.GetAliases(documents.GetIdMains(i, k)));
    choice.Documents.push_back(std::move(d));
  }
  return true;
}

}  // namespace app
