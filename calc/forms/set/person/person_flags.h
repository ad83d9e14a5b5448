#pragma once
// The facts about a person kept with his identification data (beside the
// no-spouse box, which is shared with the forms' identification sections):
// the person died, the spouses had no joint property, his amounts go only
// to the PIT-36, and his box "the spouse's address is the taxpayer's".
#include <string>
#include <string_view>

#include "calc/engine/fields/fields_logical.h"
#include "calc/forms/common/address.h"

namespace calc {

class TZestawFormularzy;

// The person died during the tax year or after it, before the return was
// filed. A value written into it always counts as data, not as a result.
// The check guards against returns filed for a deceased spouse: with the
// box ticked (either person's box: the forms looked at are always the
// spouse's) and no joint return with a deceased spouse, the spouse may have
// no return of his own, no separate PIT-36/PIT-37 and no ZAP-3.
class TMalzonekZmarl : public TPFLogiczne {
  VAXO_NODE_CLASS(TMalzonekZmarl, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void SetValue(bool Value) override;
  void DoCheckErrors() override;
  bool ZmiennaFormularza() override { return true; }

 private:
  // A return of the taxpayer or of the spouse is taxed jointly with a
  // deceased spouse.
  static bool OpodatkowanieZeZmarlym(TZestawFormularzy* pZestaw);
};

// The spouses had no joint property throughout the year.
class TBrakWspolnMajatkow : public TPFLogiczne {
  VAXO_NODE_CLASS(TBrakWspolnMajatkow, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  bool ZmiennaFormularza() override { return true; }
};

// The person's box "the spouse's current address is the taxpayer's", kept
// in step with the box of the joint PIT-36/PIT-37 by the set's address
// synchronisation, which finds it in its list of address data.
class TAdrZamieszMalzonkTakiSamJakPodatn : public TPFLogiczne {
  VAXO_NODE_CLASS(TAdrZamieszMalzonkTakiSamJakPodatn, TPFLogiczne)

 public:
  static constexpr std::string_view kKluczRodzaju =
      TAdresZamieszMalzonkTakiSamJakPodatn::kKluczRodzaju;
  using TPFLogiczne::TPFLogiczne;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(kKluczRodzaju); }
  bool Synchronizowane() override { return true; }

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
};

// The person's amounts are shown only on the PIT-36 (read by the library's
// interface and the assistant). Without a PIT-36 that could show them (the
// person's, or any when the spouses file jointly) it is switched off; it is
// never a computed value and a value the user keeps is not reported.
class TKwotyTylkoNa36 : public TPFLogiczne {
  VAXO_NODE_CLASS(TKwotyTylkoNa36, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override { return nullptr; }
};

}  // namespace calc
