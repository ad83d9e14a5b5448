#pragma once
// The positions of an income source that total a domestic sub-position and a
// foreign one read from the person's PIT/ZG annexes; a PIT-37 takes the
// domestic one alone.
#include <string>

#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TSumaKrajZagr : public TKwota2Nieujemna {
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;

 protected:
  // Makes the two sub-positions, the domestic one first, and keeps them for
  // the total.
  template <typename TKraj, typename TZagr>
  void UtworzKrajZagr(TKraj*& kraj, const std::string& podpis_kraj, TZagr*& zagr,
                      const std::string& podpis_zagr) {
    kraj = MakeNode<TKraj>(this, podpis_kraj);
    zagr = MakeNode<TZagr>(this, podpis_zagr);
    FKraj = kraj;
    FZagr = zagr;
  }

 private:
  TPoleFormularza* FKraj = nullptr;
  TPoleFormularza* FZagr = nullptr;
};

// A total of the domestic sub-position Kraj and the foreign one Zagr (whose
// class is declared here); the classes and members keep the names the saved
// returns and the analytic paths read.
#define VAXO_SUMA_KRAJ_ZAGR(Name, Kraj, Zagr) \
  VAXO_POZYCJA_Z_PITZG(T##Zagr)               \
  class Name : public TSumaKrajZagr {         \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)   \
   public:                                    \
    using TSumaKrajZagr::TSumaKrajZagr;       \
    void InitializeChilds() override;         \
                                              \
    T##Kraj* Kraj = nullptr;                  \
    T##Zagr* Zagr = nullptr;                  \
  };

// The same with a check of its own.
#define VAXO_SUMA_KRAJ_ZAGR_KONTROLA(Name, Kraj, Zagr) \
  VAXO_POZYCJA_Z_PITZG(T##Zagr)                        \
  class Name : public TSumaKrajZagr {                  \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)            \
   public:                                             \
    using TSumaKrajZagr::TSumaKrajZagr;                \
    void InitializeChilds() override;                  \
    void DoCheckErrors() override;                     \
                                                       \
    T##Kraj* Kraj = nullptr;                           \
    T##Zagr* Zagr = nullptr;                           \
  };

}  // namespace calc
