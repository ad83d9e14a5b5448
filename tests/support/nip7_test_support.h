#pragma once
// A person's NIP-7 notification in a set of forms of one taxpayer, and the
// messages of its nodes as (weight, text).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/forms/nip7/nip7.h"
#include "support/input_form_test_support.h"

namespace calc::test::nip7 {

using calc::nip7::TNIP7;

// Identifiers whose check digits are worked out by hand.
// NIP weights 6 5 7 2 3 4 5 6 7:
// 5·6+2·5+6·7+0·2+2·3+5·4+0·5+9·6+9·7 = 225 ≡ 5 (mod 11), the tenth digit.
inline constexpr const char* kDobryNIP = "5260250995";
// PESEL weights 1 3 7 9 1 3 7 9 1 3:
// 4+12+0+45+1+12+0+9+3+15 = 101, 10 − 1 = 9, the eleventh digit; born 14 May 1944.
inline constexpr const char* kDobryPESEL = "44051401359";

using TBledyNIP7 = std::vector<std::pair<TErrorWeight, std::string>>;

inline TBledyNIP7 BledyNIP7(TFormNode* pNode) {
  TBledyNIP7 bledy;
  for (int i = 0; i < pNode->ErrorCount(); ++i) {
    const TError* error = pNode->Errors()->GetError(i);
    bledy.emplace_back(error->Weight(), error->Text());
  }
  return bledy;
}

// The text with its "%s" replaced by the position a message names.
inline std::string ZPozycja(std::string pTekst, const std::string& pPozycja) {
  const std::size_t at = pTekst.find("%s");
  if (at != std::string::npos) pTekst.replace(at, 2, pPozycja);
  return pTekst;
}

struct Zgloszenie {
  Zgloszenie() : zestaw(rroPodatnika) {
    f = zestaw.Dodaj<TNIP7>(kdPod);
    zestaw.Licz();
  }
  // A calculation with the full check on or off; the messages on the
  // identification data are off unless asked for, so that only this form's
  // own rules speak.
  void Sprawdz(bool pPelne, bool pIdentyfikacja = false) const {
    zestaw.PelneSprawdzenie(pPelne);
    zestaw->SetKomunikatyDanychIdentyfikacyjnychAktywne(pIdentyfikacja);
    zestaw.Licz();
  }
  void Identyfikacyjne() const { f->NIP7_PrzeznFormul->ZgloszenIdent->SetValue(true); }
  void Aktualizacyjne() const { f->NIP7_PrzeznFormul->ZgloszenAktual->SetValue(true); }

  wejsciowe::Zestaw zestaw;
  TNIP7* f = nullptr;
};

}  // namespace calc::test::nip7
