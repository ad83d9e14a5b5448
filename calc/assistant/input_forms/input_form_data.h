#pragma once
// Whether an input form the user copied from a payer's information return
// holds data, and what kind of income a PIT-8C shows. Only the positions
// that carry income, advances or contributions count: the payer's and the
// person's identification, the year and the notes do not.
#include "calc/assistant/holders/holder.h"

namespace calc {
class TFormularz;
class TPIT8C;
}  // namespace calc

namespace calc::assistant {

// The data test of the form's own kind (PIT-11, PIT-R, PIT-40A/11A,
// PIT-8C); false for any other form.
bool InputFormHasData(TFormularz* form);
// Art. 20 ust. 1 revenue.
bool PIT8CHasPrzychodArt20Ust1(TPIT8C* form);
// A scholarship section with data.
bool PIT8CHasStypendium(TPIT8C* form);
// Capital income that goes on a PIT-38.
bool PIT8CHasDaneKapitalowe(TPIT8C* form);

}  // namespace calc::assistant
