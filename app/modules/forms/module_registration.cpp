/*
 * Ties each form version's symbol to its module, routine and flags in one constexpr table, and
 * walks that table to fill the registry of form units. RegisterFormModules drives the run and
 * hands each row to RegisterFormModule, which fetches the module, checks it against the row,
 * raises the flags and moves the module's procedures into the chosen routine. The pending flags
 * are state shared with the routines, so they must be raised before the call; the row's own step
 * and the generated sub-fields come after it. The registry is refreshed last, when the whole table
 * has been walked.
 */
#include "app/modules/forms/module_registration.h"

#include <QtGlobal>
#include <array>

#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/annex/pit2k_8d.h"
#include "app/modules/forms/annex/pitd_27.h"
#include "app/modules/forms/annex/pito_23.h"
#include "app/modules/forms/annex/usp1_3.h"
#include "app/modules/forms/annex/usp5_3.h"
#include "app/modules/forms/declarations/pit16a_9b.h"
#include "app/modules/forms/declarations/pit19a_8b.h"
#include "app/modules/forms/declarations/pitop_1b.h"
#include "app/modules/forms/declarations/zap3_5.h"
#include "app/modules/forms/economic_zone/sse_modules.h"
#include "app/modules/forms/form_module.h"
#include "app/modules/forms/generated_sub_fields.h"
#include "app/modules/forms/income/pitb_16.h"
#include "app/modules/forms/income/pitbr_3.h"
#include "app/modules/forms/income/pitds_3.h"
#include "app/modules/forms/income/pitz_7.h"
#include "app/modules/forms/income/pitzg_6.h"
#include "app/modules/forms/lump_sum/p28_21.h"
#include "app/modules/forms/lump_sum/pit28_annexes.h"
#include "app/modules/forms/other_returns/capital_returns.h"
#include "app/modules/forms/other_returns/p36l_15.h"
#include "app/modules/forms/other_returns/pcfc_2.h"
#include "app/modules/forms/receipts/orzu_2b.h"
#include "app/modules/forms/receipts/upoa_4.h"
#include "app/modules/forms/reports/report_modules.h"
#include "app/modules/forms/skala/pit36_26.h"
#include "app/modules/forms/skala/pit37_25.h"

namespace app {
namespace {

// Returned by reference, so that RegisterFormModules counts up and ResetFormModuleRegistration
// clears the same number.
int& RegistrationCounter() {
  static int counter = 0;
  return counter;
}

}  // namespace

namespace module_rows {

// These short names keep the two flag columns of the table readable: A or n in the first, O or n
// in the second. PIT16A_9B raises both, P28_21 only the first, USP1_3 neither.
constexpr bool A = true;   // cursor enters the sub-fields
constexpr bool O = true;   // a gap before the grosze
constexpr bool n = false;  // flag not raised

using R = TRegistrationRoutine;

// Every form version the program knows, in the order of registration, each
// with its module.
constexpr std::array<TFormModuleEntry, 33> kTable{{
    {u"USP1_3", R::BySymbol, n, n, &Usp13Module, nullptr},
    {u"USP5_3", R::BySymbol, n, n, &Usp53Module, nullptr},
    {u"PIT16A_9B", R::ByInfo, A, O, &Pit16A9BModule, nullptr},
    {u"PIT19A_8B", R::ByInfo, A, O, &Pit19A8BModule, nullptr},
    {u"P28_21", R::ByInfo, A, n, &Pit28_21Module, &Pit28_21DefaultFields},
    {u"P28A_18", R::ByInfo, A, n, &Pit28A_18Module, nullptr},
    {u"P28B_15", R::ByInfo, A, n, &Pit28B_15Module, nullptr},
    {u"PITD_27", R::ByInfo, A, n, &PitD27Module, &PitD27DefaultFields},
    {u"PIT2K_8D", R::ByInfo, n, n, &Pit2K8DModule, nullptr},
    {u"PITO_23", R::ByInfo, A, n, &PitO23Module, nullptr},
    {u"PIT36_26", R::ByInfo, n, n, &Pit36_26Module, nullptr},
    {u"P36L_15", R::ByInfo, A, n, &Pit36L_15Module, nullptr},
    {u"PIT37_25", R::ByInfo, n, n, &Pit37_25Module, nullptr},
    {u"PIT38_13", R::ByInfo, A, n, &Pit38_13Module, nullptr},
    {u"PIT39_9", R::ByInfo, n, n, &Pit39_9Module, nullptr},
    {u"PCFC_2", R::ByInfo, A, n, &PitCFC_2Module, nullptr},
    {u"PITZG_6", R::ByInfo, n, n, &PitZG6Module, nullptr},
    {u"PITB_16", R::ByInfo, A, n, &PitB16Module, nullptr},
    {u"PITZ_7", R::ByInfo, A, n, &PitZ7Module, nullptr},
    {u"SSER_5A", R::ByInfo, A, n, &SSER5AModule, nullptr},
    {u"SSEA_2", R::ByInfo, A, n, &SSEA2Module, nullptr},
    {u"SERA_3A", R::ByInfo, A, n, &SERA3AModule, nullptr},
    {u"PITM_7C", R::ByInfo, A, n, &PitM7CModule, nullptr},
    {u"PITDS_3", R::ByInfo, A, n, &PitDS3Module, nullptr},
    {u"PITBR_3", R::ByInfo, A, n, &PitBR3Module, nullptr},
    {u"Zap3_5", R::ByInfo, A, n, &Zap3_5Module, nullptr},
    {u"PITOP_1B", R::ByInfo, A, n, &PitOP1BModule, nullptr},
    {u"ORZU_2B", R::ByInfo, A, n, &OrZU2BModule, nullptr},
    {u"UPOA_4", R::ByInfo, n, n, &UpoA4Module, nullptr},
    {u"UPOB_4", R::Simple, n, n, &UpoB4Module, nullptr},
    {u"SPROF_1", R::ByInfo, A, n, &SPROF1Module, nullptr},
    {u"PITTP_2", R::ByInfo, A, n, &PitTP2Module, nullptr},
    {u"PITMIT_1", R::ByInfo, A, n, &PitMIT1Module, nullptr},
}};

}  // namespace module_rows

// The span views a constexpr array of static storage, so it stays valid for the whole run.
std::span<const TFormModuleEntry> FormModuleTable() { return module_rows::kTable; }

void RegisterFormModule(const TFormModuleEntry& Entry) {
  // Leaving here, before the flags are touched, keeps a row without a module from raising a flag
  // that a later row's routine would find.
  const TFormModule* module = Entry.Module ? Entry.Module() : nullptr;
  if (!module) return;
  // A row names the symbol its module registers under; a module put on the
  // wrong row is a fault of the program.
  if (module->Identity().ProjectSymbol != QString::fromUtf16(Entry.Symbol))
    qFatal("%s:%d: the module of %s stands on the row of %s", __FILE__, __LINE__,
           qPrintable(module->Identity().ProjectSymbol),
           qPrintable(QString::fromUtf16(Entry.Symbol)));
  // A flag is only raised here, never lowered: a row with n leaves it as it stands.
  if (Entry.AutoWchodzenieWPodpola) PendingAutoWchodzenieWPodpola = true;
  if (Entry.OdstepPrzedGroszami) PendingOdstepPrzedGroszami = true;
  // p is this call's own object, so its procedures can be moved out; only one case runs, so none
  // is moved twice.
  TFormModuleProcs p = module->Procs();
  switch (Entry.Routine) {
    // The row's symbol is not passed on here, which is why the check above against the module's
    // identity matters.
    case TRegistrationRoutine::ByInfo:
      RegisterFormulUnit(std::move(p.Obliczenia), std::move(p.Formatowanie), std::move(p.Info),
                         std::move(p.FieldEvents), std::move(p.CalcClass));
      break;
    case TRegistrationRoutine::BySymbol:
      RegisterFormulUnitBySymbolW(Entry.Symbol, std::move(p.Obliczenia), std::move(p.Formatowanie),
                                  std::move(p.Info), std::move(p.FieldEvents),
                                  std::move(p.CalcClass));
      break;
    case TRegistrationRoutine::Simple:
      RegisterFormulUnitSimple(std::move(p.Obliczenia), std::move(p.Formatowanie),
                               std::move(p.Info));
      break;
  }
  // Runs after the routine, so the unit has already been handed to the registry; P28_21 and
  // PITD_27 set their default fields this way.
  if (Entry.AfterRegistration) Entry.AfterRegistration();
  RegisterGeneratedSubFields(QString::fromUtf16(Entry.Symbol), ProgramResourceFinder());
}

void RegisterFormModules() {
  // The post-increment lets only the call that finds 0 through. The counter is already 1 while the
  // rows register, so a nested call would return at once too.
  if (RegistrationCounter()++ != 0) return;
  for (const TFormModuleEntry& entry : FormModuleTable()) RegisterFormModule(entry);
  if (TPITUnitManager* registry = FormulUnitManager()) registry->RefreshActual();
}

// Clears the counter and nothing else: units already registered stay, and the next run would
// register the same rows over them unless the registry is emptied first.
void ResetFormModuleRegistration() { RegistrationCounter() = 0; }

}  // namespace app
