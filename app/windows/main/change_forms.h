#pragma once
// The settlement kind a set of forms keeps, and the description of a set
// that the wizard starts from when forms are attached or detached.
#include <QString>
#include <vector>

namespace app {

class TFormulData;
class TFrame_FormulWindow;
struct TNewReturnChoice;

// Every form of a set keeps the set's settlement kind as its number here.
QString SettlementKindSymbol();
// The kind a form keeps (0 when it keeps none).
int StoredSettlementKind(const TFormulData& form);
// The forms that keep no kind take `kind` (nothing for a kind of 0).
void KeepSettlementKind(const std::vector<TFormulData*>& forms, int kind);
// The kind of a set as its forms keep it: the last form that keeps one
// decides, a joint kind refined by the form's manner of taxation; 1 (the
// taxpayer alone) when no form keeps one.
int SettlementKindOfForms(const std::vector<TFormulData*>& forms);
// The manner-of-taxation choice of PIT-36 and PIT-37 for a kind: the place
// of the "1" is the option ticked.
QString MannerOfTaxation(int kind);
// The present set as the wizard's choice: one document a form, in set
// order, with the flags of the set's kind.
TNewReturnChoice ChoiceOfSet(TFrame_FormulWindow& frame);

}  // namespace app
