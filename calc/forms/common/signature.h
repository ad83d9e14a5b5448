#pragma once
// The taxpayer's signature on a return or declaration signed by hand: a
// name typed into it is reported, since the paper form wants the
// taxpayer's own hand.
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/tree/node_class.h"

namespace calc {

// A signature typed on a form the taxpayer signs by hand (errMid).
void SprawdzPodpis(TPFTekst* pPodpis);

template <class TBaza>
class TPodpisWlasnoreczny : public TBaza {
 public:
  using TBaza::TBaza;
  void DoCheckErrors() override {
    TBaza::DoCheckErrors();
    SprawdzPodpis(this);
  }
};

}  // namespace calc

// The signature position of class Name on a text field of class Base.
#define VAXO_PODPIS_PODATNIKA(Name, Base)                         \
  class Name : public ::calc::TPodpisWlasnoreczny<Base> {         \
    VAXO_NODE_CLASS(Name, Base)                                   \
   public:                                                        \
    using ::calc::TPodpisWlasnoreczny<Base>::TPodpisWlasnoreczny; \
  };
