#pragma once
// What the PIT-38 and PIT-39 ask of their PIT/ZG annexes: the annex's
// columns of capital income (part C.3) and of the sale of real estate
// (part C.4). The annex model lies above the returns' models, so the
// returns ask their annexes through this interface.

namespace calc {

class TPFKwotowe;

class TZapytaniaPITZGKapitalowe {
 public:
  // Part C.3: the foreign revenue and costs of the disposal of securities
  // and the tax paid abroad on that income.
  virtual TPFKwotowe* PrzychodPapiery() = 0;
  virtual TPFKwotowe* KosztyPapiery() = 0;
  virtual TPFKwotowe* PodatekPapiery() = 0;
  // Part C.4: the foreign revenue, costs and depreciation write-offs of the
  // sale of real estate and the tax paid abroad on that income.
  virtual TPFKwotowe* PrzychodNieruchomosci() = 0;
  virtual TPFKwotowe* KosztyNieruchomosci() = 0;
  virtual TPFKwotowe* OdpisyNieruchomosci() = 0;
  virtual TPFKwotowe* PodatekNieruchomosci() = 0;

 protected:
  ~TZapytaniaPITZGKapitalowe() = default;
};

}  // namespace calc
