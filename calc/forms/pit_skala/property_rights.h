/*
 * Declares the positions for income from property rights as a small class tree for one person and
 * a pair class for both spouses. Plain positions come from VAXO_POZYCJA, while positions with
 * sub-positions are written out as classes because they need child pointers and their own
 * InitializeChilds. The block of one person gathers the revenue, costs, income and loss, and the
 * last macro pairs two such blocks.
 */
#pragma once
// Property rights (art. 18) of the persons.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The two parts have to be declared before the position that holds them, since its members point
// to these types. The same order repeats for the three groups below.
VAXO_POZYCJA(TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_ppZagrPrzychPrawa50ProcKoszty, TKwota2Nieujemna)

class TPIT36PIT37_PrzychPrawa50ProcKoszty : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PrzychPrawa50ProcKoszty, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // The four positions that split into a domestic and a foreign part each override this to return
  // true.
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;

  // Null until InitializeChilds has run, as are the other child pointers in this header.
  TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty* PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty = nullptr;
  TPIT36_ppZagrPrzychPrawa50ProcKoszty* PIT36_ppZagrPrzychPrawa50ProcKoszty = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_ppKrajPrzychPrawa, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_ppZagrPrzychPrawa, TKwota2Nieujemna)

class TPIT36PIT37_PrzychPrawa : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PrzychPrawa, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;

  TPIT36PIT37_ppKrajPrzychPrawa* PIT36PIT37_ppKrajPrzychPrawa = nullptr;
  TPIT36_ppZagrPrzychPrawa* PIT36_ppZagrPrzychPrawa = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_ppKrajKosztyPrawa50Proc, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_ppZagrKosztyPrawa50Proc, TKwota2Nieujemna)

class TPIT36PIT37_KosztyPrawa50Proc : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_KosztyPrawa50Proc, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;

  TPIT36PIT37_ppKrajKosztyPrawa50Proc* PIT36PIT37_ppKrajKosztyPrawa50Proc = nullptr;
  TPIT36_ppZagrKosztyPrawa50Proc* PIT36_ppZagrKosztyPrawa50Proc = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_ppKrajKosztyPrawa, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_ppZagrKosztyPrawa, TKwota2Nieujemna)

class TPIT36PIT37_KosztyPrawa : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_KosztyPrawa, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;

  TPIT36PIT37_ppKrajKosztyPrawa* PIT36PIT37_ppKrajKosztyPrawa = nullptr;
  TPIT36_ppZagrKosztyPrawa* PIT36_ppZagrKosztyPrawa = nullptr;
};

// The third type derives from TKwotaCNieujemna, unlike the income and the loss, so it must not be
// treated as a TKwota2Nieujemna.
VAXO_POZYCJA(TPIT36PIT37_DochodPrawa, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_StrataPrawa, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_ZalPrawa, TKwotaCNieujemna)

// Property rights (art. 18) of one person, with the revenue and costs under the 50 % costs.
class TPIT36PIT37_Prawa : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36PIT37_Prawa, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36PIT37_PrzychPrawa50ProcKoszty* PIT36PIT37_PrzychPrawa50ProcKoszty = nullptr;
  TPIT36PIT37_PrzychPrawa* PIT36PIT37_PrzychPrawa = nullptr;
  TPIT36PIT37_KosztyPrawa50Proc* PIT36PIT37_KosztyPrawa50Proc = nullptr;
  TPIT36PIT37_KosztyPrawa* PIT36PIT37_KosztyPrawa = nullptr;
  TPIT36PIT37_DochodPrawa* PIT36PIT37_DochodPrawa = nullptr;
  TPIT36PIT37_StrataPrawa* PIT36PIT37_StrataPrawa = nullptr;
  TPIT36PIT37_ZalPrawa* PIT36PIT37_ZalPrawa = nullptr;
};

// The last two arguments name the pair's accessors. Other pairs of the return use GetDochody with
// a column number, 1 or 2, and DochodyOsoby with a TKogoDane, so callers can pick a block by place
// or by person.
VAXO_PARA_MALZONKOW(TPIT36PIT37_PrawaMalzonkow, TPIT36PIT37_Prawa, GetDochody, DochodyOsoby)

// @@HANDWRITTEN@@

}  // namespace calc
