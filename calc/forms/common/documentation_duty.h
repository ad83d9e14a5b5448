#pragma once
// The "Tak"/"Nie" questions on the duty to prepare elements of tax
// documentation (art. 25a of the act), asked on the PIT/DS and PIT/B
// annexes. The answer is given once per return on the first PIT/DS of its
// list, while e-filing needs it on every PIT/B. Outside these two annexes
// the questions check nothing of their own.
//
// In the 2017 forms a third question of the same kind asks about the
// statement on tax documentation (art. 25a ust. 7).
#include <string>

#include "calc/engine/set/settlement_kind.h"

namespace calc {

class TPytanieDokumentacjiPodatkowej : public TPoleLogiczneTakNie {
 public:
  using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
  // The option group's check, then the rules of the first and further
  // annexes.
  void DoCheckErrors() override;

 protected:
  // The message of a first annex that answers neither.
  virtual const char* KomunikatBrakuOdpowiedzi() const = 0;

 private:
  enum class TRodzajZalacznika { rzInny, rzPITDS, rzPITB };
  TRodzajZalacznika RodzajZalacznika() const;
  // The annex of the question is the first item of its annex list (an annex
  // outside a list counts as the first).
  bool PierwszyZalacznik() const;
};

#define VAXO_PYTANIE_DOKUMENTACJI(Name, Komunikat)                              \
  class Name : public TPytanieDokumentacjiPodatkowej {                          \
    VAXO_NODE_CLASS(Name, TPoleLogiczneTakNie)                                  \
   public:                                                                      \
    using TPytanieDokumentacjiPodatkowej::TPytanieDokumentacjiPodatkowej;       \
                                                                                \
   protected:                                                                   \
    const char* KomunikatBrakuOdpowiedzi() const override { return Komunikat; } \
  };

VAXO_PYTANIE_DOKUMENTACJI(TObowSporzElemDokumPodatkArt25aUst2d,
                          "Nie określono czy podatnik był obowiązany do sporządzenia elementu "
                          "dokumentacji podatkowej, o którym mowa w art. 25a ust. 2d ustawy.")
VAXO_PYTANIE_DOKUMENTACJI(TObowSporzElemDokumPodatkArt25aUst2bPkt2,
                          "Nie określono czy podatnik był obowiązany do sporządzenia elementu "
                          "dokumentacji podatkowej, o którym mowa w art. 25a ust. 2b pkt 2 "
                          "ustawy.")
VAXO_PYTANIE_DOKUMENTACJI(TOswiadDokumPodatkArt25aUst7,
                          "Nie określono czy jest oświadczenie o sporządzeniu dokumentacji "
                          "podatkowej, o którym mowa w art. 25a ust. 7 ustawy.")
#undef VAXO_PYTANIE_DOKUMENTACJI

// Makes the questions that close a PIT/B or a PIT/DS, in their order under
// the annex: the statement of art. 25a ust. 7 where the year's forms ask
// for it (otherwise its pointer stays nullptr), then the two questions on
// the elements of the documentation.
void UtworzPytaniaDokumentacjiPodatkowej(
    TFormNode* zalacznik, TOswiadDokumPodatkArt25aUst7*& oswiadczenie,
    TObowSporzElemDokumPodatkArt25aUst2d*& element_ust2d,
    TObowSporzElemDokumPodatkArt25aUst2bPkt2*& element_ust2b_pkt2);

}  // namespace calc
