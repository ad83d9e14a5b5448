#pragma once
// The box in which a return says that the person holds a valid large family
// card (KDR).
#include "calc/engine/fields/fields_logical.h"

namespace calc {

class TPosiadaWaznKDR : public TPFLogiczne {
  VAXO_NODE_CLASS(TPosiadaWaznKDR, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
};

}  // namespace calc
