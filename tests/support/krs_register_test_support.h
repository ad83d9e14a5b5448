#pragma once
// A register of made-up public-benefit organisations, by KRS numbers with
// their zeros, and a test clock for the filing period: what the 1 % code
// reads through its hooks.
#include <map>
#include <string>
#include <utility>

#include "calc/engine/format/date_time.h"
#include "calc/forms/common/opp.h"

namespace calc::test {

class TTestowyRejestrKRS : public IBazaKRS {
 public:
  bool FindOPP(const std::string& pKRS) override {
    const auto it = FWiersze.find(pKRS);
    if (it == FWiersze.end()) return false;
    FBiezacy = it->second;
    return true;
  }
  std::string Nazwa() override { return FBiezacy.first; }
  std::string Miejscowosc() override { return FBiezacy.second; }

 private:
  std::map<std::string, std::pair<std::string, std::string>> FWiersze = {
      {"0000000123", {"Fundacja Testowa Pierwsza", "Miasto Testowe"}},
      {"0000004567", {"Stowarzyszenie Testowe Drugie", "Wieś Testowa"}},
      {"0000012345", {"Fundacja Źródło Nadziei", "Łódź"}},
      {"0000000777", {"Stowarzyszenie Przyjaciół Żubrów", "Białowieża"}},
  };
  std::pair<std::string, std::string> FBiezacy;
};

inline IBazaKRS* TestowyRejestrKRS() {
  static TTestowyRejestrKRS rejestr;
  return &rejestr;
}

// The day the 1 % code takes for today; set by the test.
inline TDateTime& DzisiajWTescie() {
  static TDateTime dzisiaj = 0;
  return dzisiaj;
}
inline TDateTime DzisiajTestowe() { return DzisiajWTescie(); }

// Puts the test register (or none) and the test clock on the given day in
// place for its lifetime, and takes both away after.
class TRejestrIZegarKRS {
 public:
  explicit TRejestrIZegarKRS(TDateTime pDzisiaj, bool pZRejestrem = true) {
    UstawGetBazaKRS(pZRejestrem ? &TestowyRejestrKRS : nullptr);
    DzisiajWTescie() = pDzisiaj;
    UstawDateBiezacaOPP(&DzisiajTestowe);
  }
  ~TRejestrIZegarKRS() {
    UstawGetBazaKRS(nullptr);
    UstawDateBiezacaOPP(nullptr);
  }
  TRejestrIZegarKRS(const TRejestrIZegarKRS&) = delete;
  TRejestrIZegarKRS& operator=(const TRejestrIZegarKRS&) = delete;
};

}  // namespace calc::test
