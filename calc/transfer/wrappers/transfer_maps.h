#pragma once
// The transfer maps by name ("TransferPITB", "TransferPITSkala" ...): the
// routines that fill a freshly made wrapper with the items of its form. A
// wrapper finds its kind's map here, as the set of forms finds the return
// models in the registry of form kinds. The maps register themselves (for
// the life of a registration object); a kind without a registered map gets
// no items.
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

class TCustomDataTransferParams;
class TDataTransferForm;
class TFormularz;
class TZestawFormularzy;

// AForm is the wrapper's calculation form (nullptr for wrappers without one).
using TTransferMap = void (*)(TFormularz* AForm, TDataTransferForm* AWrapper);

class TRejestrMapTransferu {
 public:
  TRejestrMapTransferu() = default;
  TRejestrMapTransferu(const TRejestrMapTransferu&) = delete;
  TRejestrMapTransferu& operator=(const TRejestrMapTransferu&) = delete;

  // The library's registry.
  static TRejestrMapTransferu& Biblioteki();

  // A later registration of a name takes the place of an earlier one until
  // it is withdrawn.
  void Rejestruj(std::string_view pNazwa, TTransferMap pMapa);
  void Wycofaj(std::string_view pNazwa, TTransferMap pMapa);
  // nullptr when no map of that name is registered.
  TTransferMap Znajdz(std::string_view pNazwa) const;

 private:
  mutable std::mutex FMutex;
  std::map<std::string, std::vector<TTransferMap>, std::less<>> FMapy;
};

// Registers a map in the library's registry for the life of the object.
class TRejestracjaMapyTransferu {
 public:
  TRejestracjaMapyTransferu(std::string_view pNazwa, TTransferMap pMapa);
  ~TRejestracjaMapyTransferu();
  TRejestracjaMapyTransferu(const TRejestracjaMapyTransferu&) = delete;
  TRejestracjaMapyTransferu& operator=(const TRejestracjaMapyTransferu&) = delete;

 private:
  std::string FNazwa;
  TTransferMap FMapa;
};

// Runs the map of that name on the wrapper; nothing when none is registered.
void UruchomMapeTransferu(std::string_view pNazwa, TFormularz* AForm, TDataTransferForm* AWrapper);

// The map of a set's named parameters ("TransferParametry"): fills the
// parameter list of a new set from its form collection. One is in force at a
// time: a later registration takes the place of an earlier one until it is
// withdrawn.
using TParamsMap = void (*)(TCustomDataTransferParams* AParams, TZestawFormularzy* AZestaw);

class TRejestracjaMapyParametrow {
 public:
  explicit TRejestracjaMapyParametrow(TParamsMap pMapa);
  ~TRejestracjaMapyParametrow();
  TRejestracjaMapyParametrow(const TRejestracjaMapyParametrow&) = delete;
  TRejestracjaMapyParametrow& operator=(const TRejestracjaMapyParametrow&) = delete;

 private:
  TParamsMap FMapa;
};

// Runs the parameter map in force; nothing when none is registered.
void UruchomMapeParametrow(TCustomDataTransferParams* AParams, TZestawFormularzy* AZestaw);

}  // namespace calc
