#pragma once
// What the parts of the PIT/O annex share: the spouses' pair of its
// sections, the questions every part asks of the annex it lies on, and the
// words for the person of a half.
//
// A PIT/O belongs to one person (the person of its return) and carries two
// halves of most of its contents: the half of that person ("Dane
// podatnika", column 1) and the half of the other spouse ("Dane małżonka",
// column 2). The first annex of a return's list (number 1) carries the
// deductions and their totals; every further annex only its repeated
// sections. Whether a node takes part in calculation is the annex's answer
// (TPITO::CzyWykonacObliczenia): a computed node asks first and keeps its
// value when the answer is no.
//
// The annex's classes live in namespace calc::pito: several of them carry
// the same names as sections of the PIT-36/PIT-37 (TOdliczeniaOdDochodu ...),
// which saved returns and messages know them by.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/form/whose_data.h"
#include "shared/exception.h"

namespace calc::pito {

class TPITO;

// The PIT/O the node lies on; nullptr outside one.
TPITO* PITOWezla(const TFormNode* pNode);
// The node takes part in calculation on its annex; false outside one.
bool WezelLiczony(TFormNode* pNode);
// The number of the annex the node lies on: its place in its return's list,
// from 1; 0 outside a list.
int NrZalacznikaWezla(const TFormNode* pNode);
// The person word of the half the node lies in: "podatnika" in the owner's
// half, "małżonka" in the other (the half's place, not its person).
std::string SlowoPolowy(const TFormNode* pNode);
// The same word for a person section itself.
inline std::string SlowoSekcji(const TFormulKogoData* pSekcja) {
  return SlowoOsoby(pSekcja->PodatnikOnForm(), dekDopKogoCzego);
}

// ---------------------------------------------------------------------------
// Spouses' pairs of the annex: two columns of one section class, the first
// for the owner of the annex ("Dane podatnika"), the second for the other
// spouse ("Dane małżonka"). Read by column (1 or 2) or by person (the column
// whose whose-data is asked, else the second).
template <typename TKolumna>
class TParaPITO : public TFormulKogoData {
 public:
  using TFormulKogoData::TFormulKogoData;

  void InitializeChilds() override {
    TFormulKogoData::InitializeChilds();
    for (int kolumna = 1; kolumna <= 2; ++kolumna)
      FKolumny[kolumna - 1] = MakeNode<TKolumna>(this, KogoDaneKolumny(KogoDane(), kolumna),
                                                 kolumna == 1, PodpisKolumny(kolumna), true);
  }

  // Throws vaxo::Exception for a column other than 1 and 2.
  TKolumna* Kolumna(int pKolumna) const {
    if (pKolumna != 1 && pKolumna != 2) throw vaxo::Exception("Wartość indeksu jest poza zakresem");
    return FKolumny[pKolumna - 1];
  }
  TKolumna* KolumnaOsoby(TKogoDane pKogoDane) const {
    return calc::KolumnaOsoby(FKolumny[0], FKolumny[1], pKogoDane);
  }

 protected:
  virtual std::string PodpisKolumny(int pKolumna) const {
    return pKolumna == 1 ? "Dane podatnika" : "Dane małżonka";
  }

 private:
  TKolumna* FKolumny[2] = {nullptr, nullptr};
};

// A pair class with its accessors by column and by person.
#define VAXO_PARA_PITO(Name, TKol, PoKolumnie, PoOsobie)                          \
  class Name : public ::calc::pito::TParaPITO<TKol> {                             \
    VAXO_NODE_CLASS(Name, TFormulKogoData)                                        \
   public:                                                                        \
    using ::calc::pito::TParaPITO<TKol>::TParaPITO;                               \
    TKol* PoKolumnie(int pKolumna) const { return Kolumna(pKolumna); }            \
    TKol* PoOsobie(TKogoDane pKogoDane) const { return KolumnaOsoby(pKogoDane); } \
  };

// ---------------------------------------------------------------------------
// An entry of the annex: after its own checks it lets the annex report data
// typed where they do not belong (the annex's answer itself is not used).
template <typename Base>
class TWpisPITO : public Base {
 public:
  using Base::Base;
  void DoCheckErrors() override {
    Base::DoCheckErrors();
    static_cast<void>(WezelLiczony(this));
  }
};

}  // namespace calc::pito
