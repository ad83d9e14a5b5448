/*
 * Finds the correction statement or the receipt that belongs to a main return. The return's
 * library form is tried as one interface after another, and the first that fits is asked for the
 * annex. Nil comes back when no interface fits.
 */
#include "app/modules/forms/receipts/receipt_parents.h"

#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

// Asks the form, viewed as I, for the annex of the kind; false when the
// form is not of that kind.
template <class I>
bool ZapytajZeznanie(const vaxo::IPtr<vaxo::IDataTransferForm>& Form, int Index,
                     TRodzajZalacznikaZeznania Rodzaj, vaxo::IPtr<vaxo::IDataTransferForm>& Wynik) {
  // A failed view is no error; false tells the caller to try the next interface.
  const vaxo::IPtr<I> zeznanie = Form.As<I>();
  if (!zeznanie) return false;
  if (Rodzaj == TRodzajZalacznikaZeznania::ORDZU) {
    // The test is made at compile time, so the template also builds for an interface that has no
    // ORD-ZU getter. For such a return the result stays nil.
    if constexpr (requires(I & i, vaxo::IPtr<vaxo::IDataTransferORDZU> * r) {
                    i.GetDataTransferORDZU(0, true, r);
                  }) {
      vaxo::IPtr<vaxo::IDataTransferORDZU> r;
      zeznanie->GetDataTransferORDZU(Index, true, &r);
      Wynik = r;
    }
  } else {
    vaxo::IPtr<vaxo::IDataTransferUPOA> r;
    zeznanie->GetDataTransferUPOA(Index, true, &r);
    Wynik = r;
  }
  // True means the kind was recognised, even if no annex was obtained, and so the search ends
  // here.
  return true;
}

}  // namespace

vaxo::IPtr<vaxo::IDataTransferForm> ZalacznikZeznania(TPolaFormulVaxoCalc* Parent, int Index,
                                                      TRodzajZalacznikaZeznania Rodzaj) {
  // A negative index is refused before the library is asked.
  if (Index < 0 || !Parent) return nullptr;
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  if (!form) return nullptr;
  // The chain is evaluated only for its short-circuit; the answer travels through this variable,
  // which stays nil if nothing matches.
  vaxo::IPtr<vaxo::IDataTransferForm> wynik;
  // First match wins, in the order of the returns' kinds.
  (void)(ZapytajZeznanie<vaxo::IDataTransferPITSkala>(form, Index, Rodzaj, wynik) ||
         ZapytajZeznanie<vaxo::IDataTransferPIT36L>(form, Index, Rodzaj, wynik) ||
         ZapytajZeznanie<vaxo::IDataTransferPIT38>(form, Index, Rodzaj, wynik) ||
         ZapytajZeznanie<vaxo::IDataTransferPIT39>(form, Index, Rodzaj, wynik) ||
         ZapytajZeznanie<vaxo::IDataTransferPIT16A>(form, Index, Rodzaj, wynik) ||
         ZapytajZeznanie<vaxo::IDataTransferPIT19A>(form, Index, Rodzaj, wynik) ||
         ZapytajZeznanie<vaxo::IDataTransferPIT28>(form, Index, Rodzaj, wynik) ||
         // Only the receipt is given for the two statements.
         (Rodzaj == TRodzajZalacznikaZeznania::UPOA &&
          (ZapytajZeznanie<vaxo::IDataTransferZAP3>(form, Index, Rodzaj, wynik) ||
           ZapytajZeznanie<vaxo::IDataTransferPITOP>(form, Index, Rodzaj, wynik))) ||
         ZapytajZeznanie<vaxo::IDataTransferPITCFC>(form, Index, Rodzaj, wynik) ||
         ZapytajZeznanie<vaxo::IDataTransferPITTPNew>(form, Index, Rodzaj, wynik));
  return wynik;
}

}  // namespace app
