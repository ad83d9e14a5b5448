#pragma once
// What a PIT-36L asks of its PIT/ZG annexes. The annex model lies above the
// return's model (it reads the return's PIT/B annexes), so the return asks
// its annexes through this interface.
#include <string>

namespace calc {

class TPFKwotowe;

class TZapytaniaPITZG {
 public:
  // The country as typed; empty text when the field is empty.
  virtual std::string PanstwoUzyskaniaDochodu() = 0;
  // Part C.2: the foreign revenue and costs of the business taxed at the
  // flat rate, and the tax paid abroad on its income.
  virtual TPFKwotowe* PrzychodDGLiniowy() = 0;
  virtual TPFKwotowe* KosztyDGLiniowy() = 0;
  virtual TPFKwotowe* PodatekDGLiniowy() = 0;

 protected:
  ~TZapytaniaPITZG() = default;
};

}  // namespace calc
