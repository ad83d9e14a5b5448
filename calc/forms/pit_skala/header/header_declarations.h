#pragma once
// The head of the return: the tax office it is addressed to, the strike-out of
// the PIT-36 title and the declarations of an enterprise in inheritance that
// adds back an art. 44 ust. 7a exemption.
#include <string>

#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/strike_out_pair.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TZapytaniaOsoby;

// The strike-outs of the title "PIT-36" (the return is a PIT-36S, filed for
// an enterprise in inheritance) and of the title "PIT-36S".
class TPITSkala_SkresleniePIT36 : public TSkreslenieNS {
  VAXO_NODE_CLASS(TPITSkala_SkresleniePIT36, TSkreslenieNS)

 public:
  using TSkreslenieNS::TSkreslenieNS;
  // Exactly one of the two titles is struck out.
  void DoCheckErrors() override;
};

// The PIT-36S add-back of an enterprise in inheritance and the year of the
// exemption the deceased entrepreneur used.
class TPIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku : public TPFLogiczne {
  VAXO_NODE_CLASS(TPIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCheckErrors() override;
};

class TPIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds : public TPFNumeryczne {
  VAXO_NODE_CLASS(TPIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  void DoCheckErrors() override;
};

// The tax office of the return. It follows the person's tax office on the
// other forms, except on a joint settlement where a person's office is to
// be shown on the joint return: then it is tied to that person's office
// both ways.
class TPITSkalaUrzadSkarbowy : public TUrzadSkarbowy {
  VAXO_NODE_CLASS(TPITSkalaUrzadSkarbowy, TUrzadSkarbowy)

 public:
  using TUrzadSkarbowy::TUrzadSkarbowy;
  void DoCalculate() override;
  void SetValue(const std::string& Value) override;

 private:
  // The person whose office the joint return shows; nullptr when the
  // office follows the return's own person.
  TZapytaniaOsoby* OsobaUrzeduWspolnego() const;
};

}  // namespace calc
