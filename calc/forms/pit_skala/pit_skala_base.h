#pragma once
// What every section of the PIT-36/PIT-37 model shares: the spouses' pair (a
// section with one column per person), the one-line declarations of
// positions, the form-variable answer "on PIT-36", the option items several
// groups use, and the base of the positions the set's generator fills.
//
// The model serves both returns; the root's option group
// PITSkala_CzymJestem says which one the return is (pit_skala.h).
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/position_macros.h"
#include "shared/exception.h"

namespace calc {

class TPITSkala;

// The PIT-36/PIT-37 the node lies on; nullptr outside one.
TPITSkala* PITSkalaWezla(const TFormNode* pNode);
// The return the node lies on is a PIT-36: its form kind has the item
// JestemPIT36 chosen (false on a PIT-37 and while no kind is chosen).
bool PITSkalaJestPIT36(const TFormNode* pNode);

// A named intermediate value on a PIT-36, a printed position otherwise.
#define VAXO_ZMIENNA_PIT36(Name, Base)                                    \
  class Name : public Base {                                              \
    VAXO_NODE_CLASS(Name, Base)                                           \
   public:                                                                \
    using Base::Base;                                                     \
    bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); } \
  };

// ---------------------------------------------------------------------------
// Spouses' pairs

// What a pair of the return adds to its own calculation and check, by which
// pair of the root it is (pit_skala_pairs.cpp): the annex lists of PIT/ZG,
// PIT/B and PIT/Z open with the form kind and the settlement kind, and the
// income pairs report the data typed in the spouse's closed column.
void ParaMalzonkowPoObliczeniu(TFormulKogoData* pPara, TFormNode* pKolumna1, TFormNode* pKolumna2);
void ParaMalzonkowPoSprawdzeniu(TFormulKogoData* pPara, TFormNode* pKolumna2);

// A section of the return with one column per person, both of class
// TKolumna: column 1 holds the person the return belongs to ("podatnik"),
// column 2 the other spouse ("małżonek"). The pair's person is the
// return's; on the spouse's return the columns' persons are swapped. A pair
// is reached by place (1 or 2) or by person (the column whose KogoDane is
// asked, else column 2).
template <typename TKolumna>
class TParaMalzonkow : public TFormulKogoData {
 public:
  using TFormulKogoData::TFormulKogoData;

  void InitializeChilds() override {
    TFormulKogoData::InitializeChilds();
    for (int miejsce = 1; miejsce <= 2; ++miejsce)
      FKolumny[miejsce - 1] = MakeNode<TKolumna>(this, KogoDaneKolumny(KogoDane(), miejsce),
                                                 miejsce == 1, PodpisKolumny(miejsce), true);
  }
  void DoCalculate() override {
    TFormulKogoData::DoCalculate();
    ParaMalzonkowPoObliczeniu(this, FKolumny[0], FKolumny[1]);
  }
  void DoCheckErrors() override {
    TFormulKogoData::DoCheckErrors();
    ParaMalzonkowPoSprawdzeniu(this, FKolumny[1]);
  }

  // Throws vaxo::Exception for a place other than 1 and 2.
  TKolumna* Kolumna(int pMiejsce) const {
    if (pMiejsce != 1 && pMiejsce != 2) throw vaxo::Exception("Wartość indeksu jest poza zakresem");
    return FKolumny[pMiejsce - 1];
  }
  TKolumna* KolumnaOsoby(TKogoDane pKogoDane) const {
    return calc::KolumnaOsoby(FKolumny[0], FKolumny[1], pKogoDane);
  }

 protected:
  virtual std::string PodpisKolumny(int pMiejsce) const {
    return pMiejsce == 1 ? "podatnik" : "małżonek";
  }

 private:
  TKolumna* FKolumny[2] = {nullptr, nullptr};
};

// A pair class with its accessors by place and by person.
#define VAXO_PARA_MALZONKOW(Name, TKol, PoMiejscu, PoOsobie)                      \
  class Name : public TParaMalzonkow<TKol> {                                      \
    VAXO_NODE_CLASS(Name, TFormulKogoData)                                        \
   public:                                                                        \
    using TParaMalzonkow<TKol>::TParaMalzonkow;                                   \
    TKol* PoMiejscu(int pMiejsce) const { return Kolumna(pMiejsce); }             \
    TKol* PoOsobie(TKogoDane pKogoDane) const { return KolumnaOsoby(pKogoDane); } \
  };

// The same with the captions of its two columns.
#define VAXO_PARA_MALZONKOW_PODPISY(Name, TKol, PoMiejscu, PoOsobie, Podpis1, Podpis2) \
  class Name : public TParaMalzonkow<TKol> {                                           \
    VAXO_NODE_CLASS(Name, TFormulKogoData)                                             \
   public:                                                                             \
    using TParaMalzonkow<TKol>::TParaMalzonkow;                                        \
    TKol* PoMiejscu(int pMiejsce) const { return Kolumna(pMiejsce); }                  \
    TKol* PoOsobie(TKogoDane pKogoDane) const { return KolumnaOsoby(pKogoDane); }      \
                                                                                       \
   protected:                                                                          \
    std::string PodpisKolumny(int pMiejsce) const override {                           \
      return pMiejsce == 1 ? Podpis1 : Podpis2;                                        \
    }                                                                                  \
  };

// ---------------------------------------------------------------------------
// Option items several groups share

VAXO_ELEMENT_WYBORU(TZJednegoSP)
VAXO_ELEMENT_WYBORU(TZWieluSP)
VAXO_ELEMENT_WYBORU(TBezDojazdu)
VAXO_ELEMENT_WYBORU(TZDojazdem)
VAXO_ELEMENT_WYBORU(TBylWyplDodatekZaRozlake)
VAXO_ELEMENT_WYBORU(TNieBylWyplDodatekZaRozlake)
VAXO_ELEMENT_WYBORU(TZJednegoStosunkuPrawnego)
VAXO_ELEMENT_WYBORU(TZKilkuStosunkowPrawnych)

// The return has PIT/D data: its own PIT/D, or the PIT/D of another return
// of the person or the spouse that the return names.
bool DaneZPITDZeznania(const TFormNode* pNode);

}  // namespace calc
