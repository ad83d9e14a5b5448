#pragma once
// The foreign sub-positions of the income sections: on PIT-36 each sums one
// amount over the person's PIT/ZG annexes (the income under the
// proportional method), so a foreign amount is entered on the annex, not on
// the return. The amount is found in an annex by its class name, as the
// return reads every annex field (annex_fields.h). A value the user types in their place is
// reported with where the amount would come from. The members differ in when they sum, whether a
// zero sum counts as nothing, and how they report; each states it in its TCechyPozycjiZPITZG.
#include <cstdint>
#include <string_view>

#include "calc/engine/fields/fields_amount.h"

namespace calc {

// Which returns a rule applies on.
enum class TFormaPITZG : std::uint8_t {
  fpPIT36,     // JestemPIT36 chosen
  fpNiePIT37,  // anything but JestemPIT37 chosen, no kind included
  fpDowolna,   // every return
};

// How the value-not-equal report of a member reaches the position.
enum class TKomunikatPITZG : std::uint8_t {
  kpZwracany,         // answered as the value-not-equal error
  kpObokOgolnego,     // added beside the general value-not-equal error
  kpZamiastOgolnego,  // added in place of any value-not-equal error
};

// When the spouse-data check runs on a member in the spouse's closed column,
// in the check phase; kmZamiastSumy leaves such a member's value alone.
enum class TKontrolaMalzonkaPITZG : std::uint8_t { kmBrak, kmPrzedSuma, kmPoSumie, kmZamiastSumy };

struct TCechyPozycjiZPITZG {
  std::string_view KlasaKwoty;  // the class of the annex's amount

  bool Przychod;  // a revenue member (its report speaks of revenue, else of costs)
  TFormaPITZG Suma = TFormaPITZG::fpPIT36;
  bool PustaPozaForma = false;     // on other returns the sum empties the position
  bool TylkoFazaObliczen = false;  // the sum runs only in the calculation phase
  bool ZeroJakoPuste = false;      // a sum of 0 empties the position
  TKontrolaMalzonkaPITZG KontrolaMalzonka = TKontrolaMalzonkaPITZG::kmBrak;
  TFormaPITZG Komunikaty = TFormaPITZG::fpPIT36;
  TKomunikatPITZG Komunikat = TKomunikatPITZG::kpZwracany;
  bool ZawszeZmienna = false;  // a form variable on every return, not only on PIT-36
  bool BezZmiennej = false;    // never a form variable
};

class TPozycjaZPITZG : public TKwota2Nieujemna {
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;

  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
  bool ZmiennaFormularza() override;

  // The sum of the member's amount over the person's PIT/ZG annexes;
  // unassigned when no annex gives one.
  Variant SumaZPITZG();

 protected:
  virtual TCechyPozycjiZPITZG Cechy() const = 0;

 private:
  // The report of a value typed in place of the sum; nullptr on a return or
  // in a column that gets none.
  TOwned<TError> KomunikatPITZG();
};

// A member: its class, with its traits defined beside its rule.
#define VAXO_POZYCJA_Z_PITZG(Name)              \
  class Name : public TPozycjaZPITZG {          \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)     \
   public:                                      \
    using TPozycjaZPITZG::TPozycjaZPITZG;       \
                                                \
   protected:                                   \
    TCechyPozycjiZPITZG Cechy() const override; \
  };

// A member that checks its value as well.
#define VAXO_POZYCJA_Z_PITZG_KONTROLA(Name)     \
  class Name : public TPozycjaZPITZG {          \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)     \
   public:                                      \
    using TPozycjaZPITZG::TPozycjaZPITZG;       \
    void DoCheckErrors() override;              \
                                                \
   protected:                                   \
    TCechyPozycjiZPITZG Cechy() const override; \
  };

}  // namespace calc
