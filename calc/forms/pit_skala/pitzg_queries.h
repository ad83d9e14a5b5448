#pragma once
// What the PIT-36/PIT-37 asks of its PIT/ZG annexes (the annex model derives
// from TZapytaniaPITZG and answers). Until the library has that model no
// annex answers, and the checks that compare the return with its PIT/ZG
// annexes find nothing to compare.
#include <cstdint>

namespace calc {

class TPFEnum;

// The option groups of the employment costs in the annex's income under the
// proportional method.
enum class TGrupaKosztowSPPITZG : std::uint8_t {
  gkIloscSP,           // number of employments (items ZJednegoSP, ZWieluSP)
  gkInfoDojazd,        // commuting (BezDojazdu, ZDojazdem)
  gkDodatekZaRozlake,  // separation allowance (NieBylWypl…, BylWyplDodatekZaRozlake)
};

class TZapytaniaPITZG {
 public:
  // The group asked; nullptr when the annex has none.
  virtual TPFEnum* GrupaKosztowSP(TGrupaKosztowSPPITZG pGrupa) = 0;

 protected:
  ~TZapytaniaPITZG() = default;
};

}  // namespace calc
