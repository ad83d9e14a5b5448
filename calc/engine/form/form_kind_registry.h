#pragma once
// The kinds of returns a set of forms can create, by class name. The set
// never includes the return models: it asks this registry for the class of
// a kind when the library's interface adds a form by name and when a saved
// return is loaded. A kind whose model the library does not have is refused
// by the set (TZestawFormularzy::AddForm), never created half-way.
//
// Every return model registers its class in RejestrujModeleFormularzy
// (calc/forms/set/form_kinds.cpp), which fills the registry on first use.
//
// Annex models register the same way, by node class: the annex lists of the
// returns find the class of their annex here by name, so a return model
// never includes its annexes' models, and a list refuses an annex whose
// model the library does not have.
//
// Models the engine cannot include are told apart by the class names below
// (KlasaDziedziczyPoNazwie, forms.h).
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/forms.h"

namespace calc {

// Class names of the returns the set of forms knows by kind.
namespace klasy {
inline constexpr std::string_view kPITSkala = "TPITSkala";  // PIT-36/PIT-37
inline constexpr std::string_view kPIT28 = "TPIT28";
inline constexpr std::string_view kPIT36L = "TPIT36L";
inline constexpr std::string_view kPIT38 = "TPIT38";
inline constexpr std::string_view kPIT39 = "TPIT39";
inline constexpr std::string_view kPIT16A = "TPIT16A";
inline constexpr std::string_view kPIT19A = "TPIT19A";
inline constexpr std::string_view kPITCFC = "TPITCFC";
inline constexpr std::string_view kPITTPNew = "TPITTPNew";
inline constexpr std::string_view kZAP3 = "TZAP3";
inline constexpr std::string_view kPIT11 = "TPIT11";
inline constexpr std::string_view kPIT40A11A = "TPIT40A11A";
inline constexpr std::string_view kPIT8C = "TPIT8C";
inline constexpr std::string_view kPITR = "TPITR";
inline constexpr std::string_view kPITOP = "TPITOP";
// Annexes the set looks for below its returns.
inline constexpr std::string_view kPITO = "TPITO";
inline constexpr std::string_view kPITD = "TPITD";
inline constexpr std::string_view kPIT2K = "TPIT2K";
// The manner-of-taxation option group of a PIT-36/PIT-37.
inline constexpr std::string_view kSposOpodatkowania = "TPIT36PIT37_SposOpodatkowania";
}  // namespace klasy

class TRejestrRodzajowFormularzy {
 public:
  TRejestrRodzajowFormularzy() = default;
  TRejestrRodzajowFormularzy(const TRejestrRodzajowFormularzy&) = delete;
  TRejestrRodzajowFormularzy& operator=(const TRejestrRodzajowFormularzy&) = delete;

  // The library's registry, filled with its return models on first use.
  static TRejestrRodzajowFormularzy& Biblioteki();

  // Registers the class under its class name. A later registration of the
  // same name takes its place until it is withdrawn (Wycofaj); the earlier
  // one then answers again.
  void Rejestruj(const TFormularzKogoDataClass& pKlasa);
  // Withdraws that registration; nothing when it is not registered.
  void Wycofaj(const TFormularzKogoDataClass& pKlasa);
  // The class registered under the name; nullptr for a kind the library has
  // no model of.
  const TFormularzKogoDataClass* Znajdz(std::string_view pNazwaKlasy) const;
  // Names of the registered kinds, in alphabetical order.
  std::vector<std::string> Nazwy() const;

  // Registers an annex class under its class name, with the same stacking
  // as the return kinds. Throws vaxo::Exception for a class that is not an
  // annex or that cannot be made from (parent, caption, enabled).
  void RejestrujZalacznik(const TNodeClass& pKlasa);
  void WycofajZalacznik(const TNodeClass& pKlasa);
  // The annex class registered under the name; nullptr when the library has
  // no model of that annex.
  const TNodeClass* ZnajdzZalacznik(std::string_view pNazwaKlasy) const;

 private:
  mutable std::mutex FMutex;
  std::map<std::string, std::vector<const TFormularzKogoDataClass*>, std::less<>> FKlasy;
  std::map<std::string, std::vector<const TNodeClass*>, std::less<>> FZalaczniki;
};

// Registers a class in the library's registry for the life of the object
// (a model's registration, or a stand-in a test puts in its place).
class TRejestracjaRodzajuFormularza {
 public:
  explicit TRejestracjaRodzajuFormularza(const TFormularzKogoDataClass& pKlasa);
  ~TRejestracjaRodzajuFormularza();
  TRejestracjaRodzajuFormularza(const TRejestracjaRodzajuFormularza&) = delete;
  TRejestracjaRodzajuFormularza& operator=(const TRejestracjaRodzajuFormularza&) = delete;

 private:
  const TFormularzKogoDataClass& FKlasa;
};

// Registers an annex class in the library's registry for the life of the
// object.
class TRejestracjaRodzajuZalacznika {
 public:
  explicit TRejestracjaRodzajuZalacznika(const TNodeClass& pKlasa);
  ~TRejestracjaRodzajuZalacznika();
  TRejestracjaRodzajuZalacznika(const TRejestracjaRodzajuZalacznika&) = delete;
  TRejestracjaRodzajuZalacznika& operator=(const TRejestracjaRodzajuZalacznika&) = delete;

 private:
  const TNodeClass& FKlasa;
};

// Fills the registry with the library's return and annex models (calc/forms).
void RejestrujModeleFormularzy(TRejestrRodzajowFormularzy& pRejestr);

}  // namespace calc
