#pragma once
// The state checks that look at the forms of the return rather than at the
// answers: whether a person's return of a form of taxation holds
// contribution amounts or income amounts. The contributions module keeps
// one; TAsystentStateCheck is the base of the checks that ask the tree.
#include <cstdint>

#include "calc/engine/form/whose_data.h"

namespace calc {
class TFormularz;
}

namespace calc::assistant {

class TAsystent;
class THZestaw;

// The form of taxation.
enum TFormaOpodatkowania : std::uint8_t { foSkala = 0, foLiniowka = 1, foRyczalt = 2 };

class TFormsStateCheck {
 public:
  explicit TFormsStateCheck(THZestaw* holder) : FZestawHolder(holder) {}

  bool IstniejaKwotySkladekSpolecznych(TKogoDane osoba, TFormaOpodatkowania forma) const;
  bool IstniejaKwotySkladekZdrowotnych(TKogoDane osoba, TFormaOpodatkowania forma) const;
  bool IstniejaKwotyWZrodlachPrzychodu(TKogoDane osoba, TFormaOpodatkowania forma) const;

 private:
  // The person's first return of that form of taxation; nullptr without one.
  TFormularz* Zeznanie(TKogoDane osoba, TFormaOpodatkowania forma) const;

  THZestaw* FZestawHolder;
};

class TAsystentStateCheck {
 public:
  explicit TAsystentStateCheck(TAsystent* asystent) : FAsystent(asystent) {}

 protected:
  TAsystent* Asystent() const noexcept { return FAsystent; }

 private:
  TAsystent* FAsystent;
};

}  // namespace calc::assistant
