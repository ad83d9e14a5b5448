#pragma once
// The foreign parts of the social and health contributions, checked against
// the person's contributions they are part of.
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The foreign social contributions as entered, checked against the
// person's contributions.
class TPIT36_ppZagranicznaSkladkaZUS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ppZagranicznaSkladkaZUS, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// The foreign health contributions as entered, checked against the
// person's health contributions.
class TPIT36_ppZagraniczneSkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ppZagraniczneSkladkaZdrowotna, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

}  // namespace calc
