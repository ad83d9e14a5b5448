#pragma once
// Parts the PIT-38 and the PIT-39 share: the positions summing two
// sub-positions, the amounts they take from their PIT/ZG annexes and the
// count of those annexes, the tax due after the tax paid abroad, the
// flat-rate taxes of art. 29, 30 and 30a with those of art. 30a earned
// abroad less the tax paid there (art. 30a ust. 9), and the note on the
// whole-złoty rounding of that difference in the additional information.
#include <string>
#include <string_view>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/forms/common/pitzg_flat_queries.h"

namespace calc {

// A column of the PIT/ZG annexes, as a return reads it.
using TKolumnaPITZG = TPFKwotowe* (TZapytaniaPITZGKapitalowe::*)();

// The column summed over the enabled annexes of the list; empty when no
// annex is enabled or all of them leave the column empty.
Variant SumaKolumnyPITZG(TFormulDataList* pLista, TKolumnaPITZG pKolumna);

// A position summing its two sub-positions; empty when both are.
template <class TBaza>
class TSumaPodpozycji : public TBaza {
 public:
  using TBaza::TBaza;
  void DoCalculate() override {
    TBaza::DoCalculate();
    this->SetAsVariant(EmptyAwareSum({Pierwsza(), Druga()}));
  }

 protected:
  virtual TPoleFormularza* Pierwsza() = 0;
  virtual TPoleFormularza* Druga() = 0;
};

// The kinds of amount a return takes from its PIT/ZG annexes.
enum class TRodzajKwotyPITZG { Przychod, Koszty, Odpisy, Podatek };

// The number of enabled annexes of the list; emptied when there is none.
void UstawIloscPITZG(TABSLiczba* pIlosc, TFormulDataList* pLista);

// The explanation of a user's amount of the kind pRodzaj that differs from
// the one taken from the PIT/ZG: without an enabled annex, that one is to
// be attached; otherwise the amount is to be typed in the annexes.
TOwned<TError> RozbieznoscKwotyPITZG(TPoleFormularza* pPole, TFormulDataList* pLista,
                                     TRodzajKwotyPITZG pRodzaj);

// The explanation of a count of PIT/ZG annexes that differs from the
// annexes attached to the return pSymbol ("PIT-38").
TOwned<TError> RozbieznoscIlosciPITZG(TABSLiczba* pIlosc, TFormulDataList* pLista,
                                      const std::string& pSymbol);

// The tax less the tax paid abroad set off against it, never below 0;
// emptied when both are empty.
void UstawPodatekNalezny(TPFKwotowe* pNalezny, TPFKwotowe* pPodatek, TPFKwotowe* pZagraniczny);

// The two parts of the flat-rate taxes of art. 29, 30 and 30a that no payer
// collected (art. 30a ust. 1 pkt 1-3, and the rest), and of those earned
// abroad, and the tax paid abroad on each, made under their section with
// the captions of the form.
template <class TCzesc1, class TCzesc2>
void UtworzCzesciZryczaltowanego(TFormNode* pSekcja, TCzesc1*& pCzesc1, TCzesc2*& pCzesc2) {
  pCzesc1 = MakeNode<TCzesc1>(pSekcja, std::string());
  pCzesc2 = MakeNode<TCzesc2>(pSekcja, std::string());
}
extern const char* const kZryczaltowanyZagranicznyArt30aUst1Pkt1_3;
extern const char* const kZryczaltowanyZagranicznyPozostaly;
template <class TCzesc1, class TCzesc2>
void UtworzCzesciZryczaltowanegoZagranicznego(TFormNode* pSekcja, TCzesc1*& pCzesc1,
                                              TCzesc2*& pCzesc2) {
  pCzesc1 = MakeNode<TCzesc1>(pSekcja, kZryczaltowanyZagranicznyArt30aUst1Pkt1_3);
  pCzesc2 = MakeNode<TCzesc2>(pSekcja, kZryczaltowanyZagranicznyPozostaly);
}
extern const char* const kZaplaconyZaGranicaArt30aUst1Pkt1_3;
extern const char* const kZaplaconyZaGranicaPozostaly;
template <class TCzesc1, class TCzesc2>
void UtworzCzesciZaplaconegoZaGranica(TFormNode* pSekcja, TCzesc1*& pCzesc1, TCzesc2*& pCzesc2) {
  pCzesc1 = MakeNode<TCzesc1>(pSekcja, kZaplaconyZaGranicaArt30aUst1Pkt1_3);
  pCzesc2 = MakeNode<TCzesc2>(pSekcja, kZaplaconyZaGranicaPozostaly);
}

// The captions of the flat-rate taxes of art. 29, 30 and 30a and of their
// two parts, which end by naming the positions of the taxes earned abroad
// (pPozycje, such as " 34 i 35").
void OpiszZryczaltowany(TPoleFormularza* pRazem, TPoleFormularza* pCzesc1, TPoleFormularza* pCzesc2,
                        const std::string& pPozycje);

// The tax paid abroad that may be set off against a flat-rate tax
// (art. 30a ust. 9): the tax paid (pZaplacony), at most the flat-rate tax
// (pZryczaltowany); empty when nothing was paid. The cut is told on the
// tax paid, naming the total (pRazem), under the full check.
Variant OdliczalnyPodatekZagraniczny(TPFKwotowe* pZryczaltowany, TPFKwotowe* pZaplacony,
                                     TPoleFormularza* pRazem);

// The flat-rate tax less the tax paid abroad, rounded to pKrok (0.01 or
// whole złoty) half away from zero; 0 when the tax paid exceeds it or
// neither amount is filled.
Currency RoznicaPodatkuZagranicznego(TPFKwotowe* pZryczaltowany, TPFKwotowe* pZaplacony,
                                     double pKrok);

// The tax paid abroad set off against both parts of the flat-rate tax,
// into pRazem.
void UstawOdliczalnyPodatekZagraniczny(TPFKwotowe* pRazem, TPFKwotowe* pZryczaltowany1,
                                       TPFKwotowe* pZaplacony1, TPFKwotowe* pZryczaltowany2,
                                       TPFKwotowe* pZaplacony2);

// The differences of both parts: the first to the grosz, the second in
// whole złoty.
struct TRoznicePodatkuZagranicznego {
  Currency czesc1 = 0;
  Currency czesc2 = 0;
};
TRoznicePodatkuZagranicznego RoznicePodatkuZagranicznego(TPFKwotowe* pZryczaltowany1,
                                                         TPFKwotowe* pZaplacony1,
                                                         TPFKwotowe* pZryczaltowany2,
                                                         TPFKwotowe* pZaplacony2);

// A positive amount that is not a whole number of złoty.
bool KwotaZGroszami(Currency pKwota);

// The additional information keeps the note on the footnote of the
// difference: every earlier copy of pNota is taken out (the field is
// emptied when nothing else is left), and pNota is appended again when
// pDodaj. What the user wrote stays; the text is never a computed result.
void UstawAdnotacje(TPFTekst* pPole, const std::string& pNota, bool pDodaj);

// The note pTekst with its %s replaced by the number of the position at
// pSciezka.
std::string NotaPozycji(std::string pTekst, std::string_view pSciezka);

}  // namespace calc
