#pragma once
// A set with a person's PIT-28 as the library builds it, and helpers for
// its variants, its annexes and the messages of its positions.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28a/pit28a.h"
#include "calc/forms/pit28/pit28b/pit28b.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::ryczalt {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Z;
using pit_skala::Zestaw;

struct ZeznaniePIT28 {
  explicit ZeznaniePIT28(TEnumRodzajRozliczenia pRodzaj = rroPodatnika, TKogoDane pKogo = kdPod)
      : zestaw(pRodzaj) {
    pit = static_cast<TPIT28*>(zestaw->AddForm("TPIT28", pKogo));
    zestaw.Licz();
  }
  // "PIT-28" struck out (the return of an enterprise in inheritance), or
  // "PIT-28S".
  void PIT28S() const { pit->PIT28_SkresleniePIT28->SetValue(true); }
  void ZwyklyPIT28() const { pit->PIT28_SkresleniePIT28S->SetValue(true); }

  TPIT28A* DodajPIT28A() const {
    auto* annex = static_cast<TPIT28A*>(pit->PIT28_Vaxo28A->AddPIT28A());
    EXPECT_NE(annex, nullptr) << pit->PIT28_Vaxo28A->LastErrorMessage();
    return annex;
  }
  TPIT28B* DodajPIT28B() const {
    auto* annex = static_cast<TPIT28B*>(pit->PIT28_Vaxo28B->AddPIT28B());
    EXPECT_NE(annex, nullptr) << pit->PIT28_Vaxo28B->LastErrorMessage();
    return annex;
  }
  void Licz() const { zestaw.Licz(); }
  // The full check, without the messages on the identification data.
  void Sprawdz() const { zestaw.Sprawdz(false); }

  Zestaw zestaw;
  TPIT28* pit = nullptr;
};

// The position placeholders of the fields joined by ", ", as a message
// lists the filled positions.
inline std::string Pozycje(std::initializer_list<TPoleFormularza*> pPola) {
  std::string tekst;
  for (TPoleFormularza* pole : pPola) {
    if (!tekst.empty()) tekst += ", ";
    tekst += pole->NumerPola();
  }
  return tekst;
}

// The errors of the weight on a node.
inline TBledy BledyWagi(TFormNode* pNode, TErrorWeight pWaga) {
  TBledy wszystkie = Bledy(pNode);
  TBledy bledy;
  for (const auto& blad : wszystkie)
    if (blad.first == pWaga) bledy.push_back(blad);
  return bledy;
}

// The node carries the error (among others).
inline bool MaBlad(TFormNode* pNode, TErrorWeight pWaga, const std::string& pTekst) {
  for (const auto& blad : Bledy(pNode))
    if (blad.first == pWaga && blad.second == pTekst) return true;
  return false;
}

}  // namespace calc::test::ryczalt
