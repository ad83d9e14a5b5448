#pragma once
// What the PIT-36/PIT-37 and its PIT/O annexes ask of the person's other
// returns whose models lie beside theirs: the health contributions of the
// PIT-16A and PIT-19A declarations, and the capital income of the PIT-38.
// The returns find those forms in the set by class name and ask them
// through these interfaces.

namespace calc {

class TPFKwotowe;

// A PIT-16A (twelve months) or PIT-19A (four quarters).
class TZapytaniaDeklaracjiSkladki {
 public:
  // The months or quarters of the declaration.
  virtual int LiczbaOkresow() const = 0;
  // The health contribution paid, and deducted from the flat tax, in the
  // period n (1 to LiczbaOkresow).
  virtual TPFKwotowe* ZaplaconaKwotaSkladki(int n) const = 0;
  virtual TPFKwotowe* OdliczonaKwotaSkladki(int n) const = 0;

 protected:
  ~TZapytaniaDeklaracjiSkladki() = default;
};

// A PIT-38.
class TZapytaniaPIT38 {
 public:
  // The total income of the return (its position "Razem dochód").
  virtual TPFKwotowe* RazemDochod() const = 0;

 protected:
  ~TZapytaniaPIT38() = default;
};

// A PIT-39.
class TZapytaniaPIT39 {
 public:
  // The income of the sales and the part of it exempt under art. 21 ust. 1
  // pkt 131 (positions 23 and 25).
  virtual TPFKwotowe* Dochod() const = 0;
  virtual TPFKwotowe* DochodZwolniony() const = 0;

 protected:
  ~TZapytaniaPIT39() = default;
};

}  // namespace calc
