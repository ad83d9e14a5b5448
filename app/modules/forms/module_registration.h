#pragma once
// Registration of the form modules at start: the program opens exactly the
// form versions whose module is registered. The modules register in the
// order of one table, each with the registration routine and the pending
// flags of its row; a form version gets its row's module once its module
// exists.
#include <QString>
#include <span>

namespace app {

class TFormModule;

// How a module's row registers it.
enum class TRegistrationRoutine {
  ByInfo,    // RegisterFormulUnit: the symbol is the module's answer to request 1
  BySymbol,  // RegisterFormulUnitBySymbol with the row's symbol
  Simple,    // RegisterFormulUnitSimple: no class, no field-event procedure
};

struct TFormModuleEntry {
  const char16_t* Symbol;
  TRegistrationRoutine Routine;
  bool AutoWchodzenieWPodpola;  // raised before the call
  bool OdstepPrzedGroszami;     // raised before the call
  // The module of the row; nil while the form version has none.
  const TFormModule* (*Module)();
  // What the row does after its registration (default field parameters);
  // may be nil.
  void (*AfterRegistration)();
};

// The rows in the order of registration.
std::span<const TFormModuleEntry> FormModuleTable();

// Registers the module of one row: raises its flags, calls its routine and
// what follows it. Nothing for a row without a module.
void RegisterFormModule(const TFormModuleEntry& Entry);

// Registers the modules of every row, once: a repeated call does nothing.
// The registry then marks the current version of each family.
void RegisterFormModules();

// Lets the next RegisterFormModules run again; for tests, after
// ResetFormulUnitRegistry.
void ResetFormModuleRegistration();

}  // namespace app
