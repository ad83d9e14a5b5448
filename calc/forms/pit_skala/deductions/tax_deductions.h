#pragma once
// Deductions from the tax: the persons' health contributions and PIT/O deductions and the
// return's housing reliefs.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku;

class TPIT36_ppZagraniczneSkladkaZdrowotna;

VAXO_POZYCJA(TPIT36PIT37_ppSkladkaZdrowotna, TKwota2Nieujemna)

// The health contribution the person deducts from the tax: the amount
// entered, cut to the tax of the return; on a joint return the taxpayer's
// is served first and the spouse's gets what is left.
class TPIT36PIT37_SkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_SkladkaZdrowotna, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36PIT37_ppSkladkaZdrowotna* PIT36PIT37_ppSkladkaZdrowotna = nullptr;
};

// The foreign part of the person's health contribution, at most the
// contribution deducted.
class TPIT36_ZagraniczneSkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ZagraniczneSkladkaZdrowotna, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppZagraniczneSkladkaZdrowotna* PIT36_ppZagraniczneSkladkaZdrowotna = nullptr;
};

// The person's deductions from the tax of the first PIT/O annex, cut to the
// tax left after the health contributions (and, for the spouse, after the
// taxpayer's deductions).
class TPIT36PIT37_OdliczeniaOdPodatku : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_OdliczeniaOdPodatku, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  // A typed amount is pointed to the PIT/O and checked against the tax.
  void DoCheckErrors() override;
};

// Deductions from the tax of one person: health contributions (domestic and foreign) and the
// PIT/O deductions.
class TPIT36_OdliczeniaOdPodatkuOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36_OdliczeniaOdPodatkuOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36PIT37_SkladkaZdrowotna* PIT36PIT37_SkladkaZdrowotna = nullptr;
  TPIT36_ZagraniczneSkladkaZdrowotna* PIT36_ZagraniczneSkladkaZdrowotna = nullptr;
  TPIT36PIT37_OdliczeniaOdPodatku* PIT36PIT37_OdliczeniaOdPodatku = nullptr;
};

// The tax less both persons' health contributions and deductions.
class TPIT36PIT37_PodatekPoOdliczeniach : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PodatekPoOdliczeniach, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// What is left of the housing reliefs for the following years.
class TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The housing reliefs of the PIT/D deducted in the tax year, at most the tax
// after deductions.
class TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku* PIT36PIT37_OdliczeniaMieszkanioweOdPodatku = nullptr;
  TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych*
      PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych = nullptr;
};

// The return's tax after deductions and its housing reliefs deducted from the tax.
class TPIT36_OdliczeniaOdPodatku : public TFormNode {
  VAXO_NODE_CLASS(TPIT36_OdliczeniaOdPodatku, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT36PIT37_PodatekPoOdliczeniach* PIT36PIT37_PodatekPoOdliczeniach = nullptr;
  TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat*
      PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat = nullptr;
};

VAXO_PARA_MALZONKOW(TPIT36_OdliczeniaOdPodatkuMalzonkow, TPIT36_OdliczeniaOdPodatkuOsoby,
                    GetOdliczeniaOdPodatku, OdliczeniaOdPodatkuOsoby)

}  // namespace calc
