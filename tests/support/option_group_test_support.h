#pragma once
// Stand-ins of two-item option groups: annex models not built yet answer
// their option groups through classes of the names the real models give.
#include "calc/engine/fields/fields_enum.h"

// An option group Name with the items TPierwszy and TDrugi, in that order.
#define VAXO_TEST_GRUPA_DWOCH_ELEMENTOW(Name, TPierwszy, TDrugi) \
  class Name : public TPFEnum {                                  \
    VAXO_NODE_CLASS(Name, TPFEnum)                               \
   public:                                                       \
    using TPFEnum::TPFEnum;                                      \
    void InitializeChilds() override {                           \
      TPFEnum::InitializeChilds();                               \
      pierwszy = AddEnum<TPierwszy>();                           \
      drugi = AddEnum<TDrugi>();                                 \
    }                                                            \
    TPierwszy* pierwszy = nullptr;                               \
    TDrugi* drugi = nullptr;                                     \
  };
