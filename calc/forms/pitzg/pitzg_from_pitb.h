#pragma once
// The business revenue and costs of a PIT/ZG that are taken from the PIT/B
// annexes of the same person: the foreign amounts of those PIT/B rows whose
// country is the annex's country. The amount follows the PIT/B data until
// the user types or locks it; a typed amount that cannot be matched with
// the PIT/B data is reported.
#include <cstdint>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pitzg/pitzg_kinds.h"

namespace calc {

class TPITB;

// The computed amount beside its printed position.
VAXO_ZMIENNA(TPITZG_ppBPrzychDGObliczenie, TKwota2Nieujemna)
VAXO_ZMIENNA(TPITZG_ppBKosztyDGObliczenie, TKwota2Nieujemna)
VAXO_ZMIENNA(TPITZG_ppBPrzychDGLinObliczenie, TKwota2Nieujemna)
VAXO_ZMIENNA(TPITZG_ppBKosztyDGLinObliczenie, TKwota2Nieujemna)

class TPITZG_KwotaZPITB : public TPITZG_PrzychodB {
  VAXO_NODE_CLASS(TPITZG_KwotaZPITB, TPITZG_PrzychodB)

 public:
  using TPITZG_PrzychodB::TPITZG_PrzychodB;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TKwota2Nieujemna* Obliczenie = nullptr;
  // On the PIT-36L column: the fields of the column before this one.
  std::vector<TPoleFormularza*> Poprzednie;

 protected:
  // The revenue column of the PIT/B rows (else the costs column).
  virtual bool Przychod() const = 0;
  // The member of the PIT-36L column (else of the PIT-36 column).
  virtual bool Liniowy() const = 0;

 private:
  // The annex lies on the return this member is computed for.
  bool NaSwoimZeznaniu();
  // The PIT/B annexes of the annex's person on its return.
  std::vector<TPITB*> ListaPITB();
  void Zglos(std::uint8_t pBlad);
  std::uint8_t FBlad = 0;  // the message found by the calculation, 0 none
};

#define VAXO_PITZG_KWOTA_Z_PITB(Name, pPrzychod, pLiniowy) \
  class Name : public TPITZG_KwotaZPITB {                  \
    VAXO_NODE_CLASS(Name, TPITZG_KwotaZPITB)               \
   public:                                                 \
    using TPITZG_KwotaZPITB::TPITZG_KwotaZPITB;            \
                                                           \
   protected:                                              \
    bool Przychod() const override { return pPrzychod; }   \
    bool Liniowy() const override { return pLiniowy; }     \
  };

VAXO_PITZG_KWOTA_Z_PITB(TPITZG_ppBPrzychDG, true, false)
VAXO_PITZG_KWOTA_Z_PITB(TPITZG_ppBKosztyDG, false, false)
VAXO_PITZG_KWOTA_Z_PITB(TPITZG_ppBPrzychDGLin, true, true)
VAXO_PITZG_KWOTA_Z_PITB(TPITZG_ppBKosztyDGLin, false, true)
#undef VAXO_PITZG_KWOTA_Z_PITB

}  // namespace calc
