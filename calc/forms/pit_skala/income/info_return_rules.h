#pragma once
// The rules by which a position of the PIT-36/PIT-37 gathers an amount from
// the information returns of its person (gathered_positions.h). A rule runs
// through three gates and then adds one calculated item with the sum of its
// source positions over the person's forms:
// - the person: the position's column is the return's own person, or the
//   spouses file jointly (then each spouse's column is fed from that
//   spouse's own forms);
// - the forms: the person has payers' information that matters (Check1), a
//   PIT-36 or PIT-37, and a form of the rule's kind;
// - the data: some form of that kind has a source position filled.
// An empty source position, or one disabled on its form, adds nothing to
// the sum; the sums are exact, the position stores them by its own type.
// Included by the sources of the sections only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/form_field.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/forms/pit_skala/income/pit11_entries.h"

namespace calc {

class TZapytaniaOsoby;
class TFormNode;
class TPIT11;
class TPIT40A11A;
class TPoleFormularza;

// The descriptions of the items.
inline constexpr const char* kOpisDanePIT11 = "Dane z PIT-11";
inline constexpr const char* kOpisDanePIT40A = "Dane z PIT-40A";
inline constexpr const char* kOpisDanePIT11A = "Dane z PIT-11A";
inline constexpr const char* kOpisDanePIT8C = "Dane z PIT-8C";
inline constexpr const char* kOpisDanePIT11LubPITR = "Dane z PIT-11 lub/i PIT/R";
inline constexpr const char* kOpisDanePIT8CLubPIT11 = "Dane z PIT-8C i/lub PIT-11";

// The person node whose forms feed the position: nullptr when the
// position's column takes nothing from information returns (the spouse's
// column of a return the spouses do not file jointly) or lies outside a set.
TZapytaniaOsoby* PodatnikZbierajacy(const TFormNode* pPozycja);

// The person has payers' information to take over and a PIT-36 or PIT-37.
bool PrzenosiInformacje(TZapytaniaOsoby* pPodatnik);

// The source positions a rule reads on one form; a form the rule's filter
// leaves out gives none.
template <typename TForm>
using TPolaInformacji = std::function<std::vector<TPoleFormularza*>(TForm*)>;

// The sum over the forms of their source positions; unassigned when no
// source position holds a value. vDane (when given) tells whether some
// source position is filled at all.
template <typename TForm>
Variant SumaPolInformacji(const std::vector<TForm*>& pFormularze,
                          const TPolaInformacji<TForm>& pPola, bool* vDane = nullptr) {
  Variant suma;
  bool dane = false;
  for (TForm* formularz : pFormularze)
    for (TPoleFormularza* pole : pPola(formularz)) {
      if (pole == nullptr || pole->Empty()) continue;
      dane = true;
      suma = VarAdd(suma, pole->AsVariant());
    }
  if (vDane != nullptr) *vDane = dane;
  return suma;
}

// Adds the calculated item when the sum has a value (0.00 included).
void DodajPozycjeInformacji(TPoleFormularza* pPozycja, const Variant& pSuma,
                            const std::string& pOpis);

// The plain PIT-11 rule: the person has a PIT-11 of the domestic scope, and
// the sum runs over all of the person's PIT-11 forms, whatever their scope.
void RegulaPIT11(TPoleFormularza* pPozycja, const TPolaInformacji<TPIT11>& pPola,
                 const std::string& pOpis = kOpisDanePIT11);

// The same rule over one member of the person's records of his PIT-11
// forms (pit11_entries.h), which the records of the concern keep.
void RegulaWpisowPIT11(TPoleFormularza* pPozycja, TZakresWpisowPIT11 pZakres,
                       std::optional<Variant> TWpisPIT11::*pPole);

// Which of its two forms a PIT-40A/11A is read as. A form with both titles
// struck out, or neither, is of no kind and never read.
enum class TRodzajInformacjiZUS { PIT40A, PIT11A };

// The person's PIT-40A/11A forms of the kind, in the set's order.
std::vector<TPIT40A11A*> FormularzeRodzaju(TZapytaniaOsoby* pPodatnik,
                                           TRodzajInformacjiZUS pRodzaj);

// The person has a PIT-40A/11A of the kind.
bool IstniejeFormularzRodzaju(TZapytaniaOsoby* pPodatnik, TRodzajInformacjiZUS pRodzaj);

// The sum of one position over the person's forms of the kind when one of
// them has it filled (the data gate); unassigned otherwise.
Variant SumaZFormularzyRodzaju(TZapytaniaOsoby* pPodatnik, TRodzajInformacjiZUS pRodzaj,
                               TPoleFormularza* (*pPole)(TPIT40A11A*));

// The rule of a PIT-40A/11A position: the person and form gates, then the
// sum over the forms of the kind, described pOpis.
void RegulaPIT40A11A(TPoleFormularza* pPozycja, TRodzajInformacjiZUS pRodzaj,
                     TPoleFormularza* (*pPole)(TPIT40A11A*), const std::string& pOpis);

// The two rules of the domestic revenue of other sources that follow its
// PIT-11A rule: the plain rule over the five revenues of other sources on
// PIT-11 ("Dane z PIT-11"), then the art. 20 ust. 1 revenue of the PIT-8C
// and PIT-11 forms of the year's versions with the person's scholarships
// above the free limit ("Dane z PIT-8C i/lub PIT-11").
void DodajPrzychodyInnychZrodelZPIT11IPIT8C(TPoleFormularza* pPozycja);

// The second rules of the domestic revenues of employment and of rights
// (fifty_percent_costs.cpp): the revenue with 50 % costs of the PIT-11
// forms that show it, with actual costs, in the upper positions.
void DodajPrzychodSP50ProcWGornychPozycjach(TPoleFormularza* pPozycja);
void DodajPrzychodPrawa50ProcWGornychPozycjach(TPoleFormularza* pPozycja);

}  // namespace calc
