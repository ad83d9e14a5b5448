#pragma once
// Pensions, other sources, the paid disposal of other things and the unregistered
// activity of the persons.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The person's domestic pensions of his PIT-40A forms, then of his PIT-11A
// forms.
VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_PrzychEmer, TKwota2Nieujemna)
// Pension income is the pension revenue.
class TPIT36PIT37_DochodEmer : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_DochodEmer, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};
// The person's pension advance: the advances of his PIT-40A and PIT-11A
// forms added to its adding machine (pit40a11a_amounts.cpp).
class TPIT36PIT37_ZalEmer : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_ZalEmer, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// Pensions of one person; under the full check revenue and advance are
// asked for together.
class TPIT36PIT37_Emer : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36PIT37_Emer, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  TPIT36PIT37_PrzychEmer* PIT36PIT37_PrzychEmer = nullptr;
  TPIT36PIT37_DochodEmer* PIT36PIT37_DochodEmer = nullptr;
  TPIT36PIT37_ZalEmer* PIT36PIT37_ZalEmer = nullptr;
};

VAXO_POZYCJA_Z_PITZG(TPIT36_ppE1PrzychInneZrodla)
VAXO_POZYCJA_Z_PITZG_KONTROLA(TPIT36_ppE2PrzychInneZrodla)
// The person's domestic revenue of other sources: the sickness benefits of
// his PIT-11A forms, then the revenues of other sources of his PIT-11 forms
// and the art. 20 ust. 1 revenue of his PIT-8C and PIT-11 forms, added to
// its adding machine (pit40a11a_amounts.cpp, info_return_rules.h).
class TPIT36PIT37_ppKrajPrzychInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKrajPrzychInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};
VAXO_POZYCJA_Z_PITZG(TPIT36_ppZagrPrzychInneZrodla)
VAXO_POZYCJA(TPIT36_ppE3PrzychInneZrodla, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_ppE4PrzychInneZrodla, TKwota2Nieujemna)

// PIT-37: the domestic revenue; PIT-36: the foreign pensions, the domestic
// and the foreign revenue.
class TPIT36PIT37_PrzychInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PrzychInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppE1PrzychInneZrodla* PIT36_ppE1PrzychInneZrodla = nullptr;
  TPIT36_ppE2PrzychInneZrodla* PIT36_ppE2PrzychInneZrodla = nullptr;
  TPIT36PIT37_ppKrajPrzychInneZrodla* PIT36PIT37_ppKrajPrzychInneZrodla = nullptr;
  TPIT36_ppZagrPrzychInneZrodla* PIT36_ppZagrPrzychInneZrodla = nullptr;
  TPIT36_ppE3PrzychInneZrodla* PIT36_ppE3PrzychInneZrodla = nullptr;
  TPIT36_ppE4PrzychInneZrodla* PIT36_ppE4PrzychInneZrodla = nullptr;
};

// The costs of the activation agreements of the person's PIT-11 forms; its
// caption follows the form kind.
class TPIT36PIT37_ppKrajKosztyInneZrodla : public TPozycjaZInformacji<TKwota2Nieujemna> {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKrajKosztyInneZrodla, TKwota2Nieujemna)

 public:
  using TPozycjaZInformacji<TKwota2Nieujemna>::TPozycjaZInformacji;

 protected:
  void UstawPodpis() override;
  void DodajZInformacji() override;
};
VAXO_POZYCJA_Z_PITZG(TPIT36_ppZagrKosztyInneZrodla)

// PIT-37: the domestic costs; PIT-36: domestic and foreign.
class TPIT36PIT37_KosztyInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_KosztyInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36PIT37_ppKrajKosztyInneZrodla* PIT36PIT37_ppKrajKosztyInneZrodla = nullptr;
  TPIT36_ppZagrKosztyInneZrodla* PIT36_ppZagrKosztyInneZrodla = nullptr;
};

// PIT-36: the income of the other sources but the foreign pensions, domestic
// and foreign revenue less costs (empty for a loss).
class TPIT36_DochodPozostaleInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodPozostaleInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void DoCalculate() override;
};

// PIT-37: domestic revenue less costs (empty for a loss); PIT-36: the
// foreign pensions in full and the income of the other sources.
class TPIT36PIT37_DochodInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_DochodInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_DochodPozostaleInneZrodla* PIT36_DochodPozostaleInneZrodla = nullptr;
};

// Costs less revenue of the other sources (PIT-37: domestic only), empty
// when negative or when nothing is entered.
class TPIT36PIT37_StrataInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_StrataInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The advances of other sources: the advance on cash benefits of the
// person's PIT-11A forms, the advances of other sources of his PIT-11 forms
// and the scholarship advance of his PIT-8C forms; its caption follows the
// form kind.
class TPIT36PIT37_ZalInneZrodla : public TPozycjaZInformacji<TKwotaCNieujemna> {
  VAXO_NODE_CLASS(TPIT36PIT37_ZalInneZrodla, TKwotaCNieujemna)

 public:
  using TPozycjaZInformacji<TKwotaCNieujemna>::TPozycjaZInformacji;

 protected:
  void UstawPodpis() override;
  void DodajZInformacji() override;
};

// Other sources of one person, with the foreign pensions of PIT-36.
class TPIT36PIT37_InneZrodla : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36PIT37_InneZrodla, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36PIT37_PrzychInneZrodla* PIT36PIT37_PrzychInneZrodla = nullptr;
  TPIT36PIT37_KosztyInneZrodla* PIT36PIT37_KosztyInneZrodla = nullptr;
  TPIT36PIT37_DochodInneZrodla* PIT36PIT37_DochodInneZrodla = nullptr;
  TPIT36PIT37_StrataInneZrodla* PIT36PIT37_StrataInneZrodla = nullptr;
  TPIT36PIT37_ZalInneZrodla* PIT36PIT37_ZalInneZrodla = nullptr;
};

class TPIT36_PrzychOdplatZbycInnychRzeczy : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_PrzychOdplatZbycInnychRzeczy, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  // Domestic + foreign on a PIT-36.
  void DoCalculate() override;
  bool ZmiennaFormularza() override;

  TPIT36_ppKrajPrzychOdplatZbycInnychRzeczy* PIT36_ppKrajPrzychOdplatZbycInnychRzeczy = nullptr;
  TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy* PIT36_ppZagrPrzychOdplatZbycInnychRzeczy = nullptr;
};

class TPIT36_KosztyOdplatZbycInnychRzeczy : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KosztyOdplatZbycInnychRzeczy, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  // Domestic + foreign on a PIT-36.
  void DoCalculate() override;
  bool ZmiennaFormularza() override;

  TPIT36_ppKrajKosztyOdplatZbycInnychRzeczy* PIT36_ppKrajKosztyOdplatZbycInnychRzeczy = nullptr;
  TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy* PIT36_ppZagrKosztyOdplatZbycInnychRzeczy = nullptr;
};

// Paid disposal of other things (art. 10 ust. 1 pkt 8 lit. d) of one person.
class TPIT36_OdplatZbycInnychRzeczy : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36_OdplatZbycInnychRzeczy, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_PrzychOdplatZbycInnychRzeczy* PIT36_PrzychOdplatZbycInnychRzeczy = nullptr;
  TPIT36_KosztyOdplatZbycInnychRzeczy* PIT36_KosztyOdplatZbycInnychRzeczy = nullptr;
  TPIT36_DochodOdplatZbycInnychRzeczy* PIT36_DochodOdplatZbycInnychRzeczy = nullptr;
  TPIT36_StrataOdplatZbycInnychRzeczy* PIT36_StrataOdplatZbycInnychRzeczy = nullptr;
};

class TPIT36_PrzychDzialNierejestrArt20Ust1ba : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_PrzychDzialNierejestrArt20Ust1ba, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  // Domestic + foreign on a PIT-36.
  void DoCalculate() override;
  bool ZmiennaFormularza() override;

  TPIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba* PIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba =
      nullptr;
  TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba* PIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba =
      nullptr;
};

class TPIT36_KosztyDzialNierejestrArt20Ust1ba : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KosztyDzialNierejestrArt20Ust1ba, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  // Domestic + foreign on a PIT-36.
  void DoCalculate() override;
  bool ZmiennaFormularza() override;

  TPIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba* PIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba =
      nullptr;
  TPIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba* PIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba =
      nullptr;
};

// Unregistered activity (art. 20 ust. 1ba) of one person.
class TPIT36_DzialNierejestrArt20Ust1baPakiet : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36_DzialNierejestrArt20Ust1baPakiet, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_PrzychDzialNierejestrArt20Ust1ba* PIT36_PrzychDzialNierejestrArt20Ust1ba = nullptr;
  TPIT36_KosztyDzialNierejestrArt20Ust1ba* PIT36_KosztyDzialNierejestrArt20Ust1ba = nullptr;
  TPIT36_DochodDzialNierejestrArt20Ust1ba* PIT36_DochodDzialNierejestrArt20Ust1ba = nullptr;
  TPIT36_StrataDzialNierejestrArt20Ust1ba* PIT36_StrataDzialNierejestrArt20Ust1ba = nullptr;
};

VAXO_PARA_MALZONKOW(TPIT36PIT37_EmerMalzonkow, TPIT36PIT37_Emer, GetDochody, DochodyOsoby)
VAXO_PARA_MALZONKOW(TPIT36PIT37_InneZrodlaMalzonkow, TPIT36PIT37_InneZrodla, GetDochody,
                    DochodyOsoby)
VAXO_PARA_MALZONKOW(TPIT36_OdplatZbycInnychRzeczyMalzonkow, TPIT36_OdplatZbycInnychRzeczy,
                    GetDochody, DochodyOsoby)
VAXO_PARA_MALZONKOW(TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow,
                    TPIT36_DzialNierejestrArt20Ust1baPakiet, GetKogo, DochodyOsoby)

}  // namespace calc
