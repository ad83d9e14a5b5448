#pragma once
// What the PIT-36/PIT-37 asks of its PIT/ZG annexes (the annex model derives
// from TZapytaniaPITZG and answers). Until the library has that model no
// annex answers: the foreign sub-positions find no amounts, and the checks
// that compare the return with its PIT/ZG annexes find nothing to compare.
#include <cstdint>

namespace calc {

class TPFEnum;
class TPFKwotowe;

// The option groups of the employment costs in the annex's income under the
// proportional method.
enum class TGrupaKosztowSPPITZG : std::uint8_t {
  gkIloscSP,           // number of employments (items ZJednegoSP, ZWieluSP)
  gkInfoDojazd,        // commuting (BezDojazdu, ZDojazdem)
  gkDodatekZaRozlake,  // separation allowance (NieBylWypl…, BylWyplDodatekZaRozlake)
};

// The amounts of the annex's income under the proportional method that the
// return's foreign sub-positions add up, by source (the annex's part and
// position).
enum class TKwotaPITZG : std::uint8_t {
  kzPrzychSP,                   // employment without 50 % costs: revenue
  kzKosztySPKw,                 //   statutory costs
  kzKosztySPBilety,             //   tickets
  kzKosztySPAutorskie,          //   authors' actual costs
  kzPrzychSP50ProcKoszty,       // employment with 50 % costs: revenue
  kzKosztySP50Proc,             //   costs
  kzPrzychDG,                   // business: revenue
  kzKosztyDG,                   //   costs
  kzPrzychDzialOsob,            // personal activity: revenue
  kzKosztyDzialOsobPkt2i4i6i8,  //  costs of art. 13 pkt 2, 4, 6 and 8
  kzKosztyDzialOsobPkt5,        //   costs of art. 13 pkt 5
  kzKosztyDzialOsobPkt7,        //   costs of art. 13 pkt 7
  kzKosztyDzialOsobPkt9,        //   costs of art. 13 pkt 9
  kzPrzychNajem,                // rental: revenue
  kzKosztyNajem,                //   costs
  kzPrzychPrawa,                // property rights: revenue
  kzKosztyPrawa,                //   costs
  kzPrzychPrawa50ProcKoszty,    //   revenue with 50 % costs
  kzKosztyPrawa50Proc,          //   50 % costs
  kzPrzychEmer1,                // pensions grossed up (art. 55 ust. 6)
  kzPrzychEmer2,                // pensions not grossed up
  kzPrzychInneZrodla,           // other sources: revenue
  kzKosztyInneZrodla,           //   costs
};

class TZapytaniaPITZG {
 public:
  // The group asked; nullptr when the annex has none.
  virtual TPFEnum* GrupaKosztowSP(TGrupaKosztowSPPITZG pGrupa) = 0;
  // The amount asked; nullptr when the annex has none.
  virtual TPFKwotowe* KwotaDochoduZagranicznego(TKwotaPITZG pKwota) = 0;

 protected:
  ~TZapytaniaPITZG() = default;
};

}  // namespace calc
