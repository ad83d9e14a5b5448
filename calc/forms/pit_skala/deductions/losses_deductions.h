#pragma once
// Losses of previous years, exempt income, social insurance contributions and the
// deductions from income, per person and for the whole return.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_OdliczeniaOdDochodu;
class TPIT36PIT37_OdsetkiOdKredytu;
class TPIT36_ppOdsetkiOdKredytu;
class TPIT36_ppWydatkiMieszkDoOdliczOdDochodu;

class TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu;

class TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8;
class TPIT36_KwKosztKwalifikWykazNaPITBR;
class TPIT36_OdliczZTytKosztKwalifikWRokuPodatk;
class TPIT36_ppZagranicznaSkladkaZUS;

// The sources whose loss of previous years stands capped at the source's
// income (the set TPIT36_StratyZLatUbieglych::FWystapieniaKorekt).
enum TWystapienieKorekty : std::uint8_t {
  wkSP = 1 << 0,
  wkDG = 1 << 1,
  wkDSPR = 1 << 2,
  wkDO = 1 << 3,
  wkNajem = 1 << 4,
  wkPrawa = 1 << 5,
  wkInneZrodla = 1 << 6,
  wkDzialNierejestrArt20Ust1ba = 1 << 7,
};

VAXO_POZYCJA(TPIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63a, TKwota2Nieujemna)

class TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63a*
      PIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63a = nullptr;
};

VAXO_POZYCJA(TPIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63b, TKwota2Nieujemna)

class TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63b*
      PIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63b = nullptr;
};

// PIT-36: the person's losses of previous years, each capped at its
// source's income, added up.
class TPIT36_StratyZLatUbieglychOgol : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglychOgol, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void DoCalculate() override;
};
VAXO_POZYCJA(TPIT36_ppStratyZLatUbieglychSP, TKwota2Nieujemna)

class TPIT36_StratyZLatUbieglychSP : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglychSP, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppStratyZLatUbieglychSP* PIT36_ppStratyZLatUbieglychSP = nullptr;
};

VAXO_POZYCJA(TPIT36_ppStratyZLatUbieglychDG, TKwota2Nieujemna)

class TPIT36_StratyZLatUbieglychDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglychDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppStratyZLatUbieglychDG* PIT36_ppStratyZLatUbieglychDG = nullptr;
};

VAXO_POZYCJA(TPIT36_ppStratyZLatUbieglychDSPR, TKwota2Nieujemna)

class TPIT36_StratyZLatUbieglychDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglychDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppStratyZLatUbieglychDSPR* PIT36_ppStratyZLatUbieglychDSPR = nullptr;
};

VAXO_POZYCJA(TPIT36_ppStratyZLatUbieglychDzialOsob, TKwota2Nieujemna)

class TPIT36_StratyZLatUbieglychDzialOsob : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglychDzialOsob, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppStratyZLatUbieglychDzialOsob* PIT36_ppStratyZLatUbieglychDzialOsob = nullptr;
};

VAXO_POZYCJA(TPIT36_ppStratyZLatUbieglychNajem, TKwota2Nieujemna)

class TPIT36_StratyZLatUbieglychNajem : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglychNajem, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppStratyZLatUbieglychNajem* PIT36_ppStratyZLatUbieglychNajem = nullptr;
};

VAXO_POZYCJA(TPIT36_ppStratyZLatUbieglychPrawaAutorskie, TKwota2Nieujemna)

class TPIT36_StratyZLatUbieglychPrawaAutorskie : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglychPrawaAutorskie, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppStratyZLatUbieglychPrawaAutorskie* PIT36_ppStratyZLatUbieglychPrawaAutorskie = nullptr;
};

VAXO_POZYCJA(TPIT36_ppStratyZLatUbieglychInneZrodla, TKwota2Nieujemna)

class TPIT36_StratyZLatUbieglychInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglychInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppStratyZLatUbieglychInneZrodla* PIT36_ppStratyZLatUbieglychInneZrodla = nullptr;
};

VAXO_POZYCJA(TPIT36_ppStratyZLatUbieglychDzialNierejestrArt20Ust1ba, TKwota2Nieujemna)

class TPIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppStratyZLatUbieglychDzialNierejestrArt20Ust1ba*
      PIT36_ppStratyZLatUbieglychDzialNierejestrArt20Ust1ba = nullptr;
};

class TPIT36_StratyZLatUbieglych : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglych, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  // PIT-36: the losses capped at the income less the exempt income, with
  // the information which amounts the cap cut.
  void DoCalculate() override;
  void DoCheckErrors() override;
  // The sources whose loss stands capped at the source's income.
  std::uint8_t FWystapieniaKorekt = 0;

  TPIT36_StratyZLatUbieglychOgol* PIT36_StratyZLatUbieglychOgol = nullptr;
  TPIT36_StratyZLatUbieglychSP* PIT36_StratyZLatUbieglychSP = nullptr;
  TPIT36_StratyZLatUbieglychDG* PIT36_StratyZLatUbieglychDG = nullptr;
  TPIT36_StratyZLatUbieglychDSPR* PIT36_StratyZLatUbieglychDSPR = nullptr;
  TPIT36_StratyZLatUbieglychDzialOsob* PIT36_StratyZLatUbieglychDzialOsob = nullptr;
  TPIT36_StratyZLatUbieglychNajem* PIT36_StratyZLatUbieglychNajem = nullptr;
  TPIT36_StratyZLatUbieglychPrawaAutorskie* PIT36_StratyZLatUbieglychPrawaAutorskie = nullptr;
  TPIT36_StratyZLatUbieglychInneZrodla* PIT36_StratyZLatUbieglychInneZrodla = nullptr;
  TPIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba*
      PIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba = nullptr;
};

VAXO_POZYCJA(TPIT36_ppStratNieodliczPrzezZmarlPrzeds, TKwota2Nieujemna)

class TPIT36_StratNieodliczPrzezZmarlPrzeds : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StratNieodliczPrzezZmarlPrzeds, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppStratNieodliczPrzezZmarlPrzeds* PIT36_ppStratNieodliczPrzezZmarlPrzeds = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_ppSkladkaZUS, TKwota2Nieujemna)

class TPIT36PIT37_SkladkaZUS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_SkladkaZUS, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36PIT37_ppSkladkaZUS* PIT36PIT37_ppSkladkaZUS = nullptr;
};

class TPIT36_ZagranicznaSkladkaZUS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ZagranicznaSkladkaZUS, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppZagranicznaSkladkaZUS* PIT36_ppZagranicznaSkladkaZUS = nullptr;
};

// PIT-36: the person's income and the minor children's less the exempt
// income, the losses and the social contributions (0 at the lowest, with an
// information).
class TPIT36_DochodPoOdliczenCzesc : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodPoOdliczenCzesc, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Exempt income, losses of previous years and social insurance contributions of one person.
class TOdliczeniaOdDochoduStratOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TOdliczeniaOdDochoduStratOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a* PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a =
      nullptr;
  TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b* PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b =
      nullptr;
  TPIT36_StratyZLatUbieglych* PIT36_StratyZLatUbieglych = nullptr;
  TPIT36_StratNieodliczPrzezZmarlPrzeds* PIT36_StratNieodliczPrzezZmarlPrzeds = nullptr;
  TPIT36PIT37_SkladkaZUS* PIT36PIT37_SkladkaZUS = nullptr;
  TPIT36_ZagranicznaSkladkaZUS* PIT36_ZagranicznaSkladkaZUS = nullptr;
  TPIT36_DochodPoOdliczenCzesc* PIT36_DochodPoOdliczenCzesc = nullptr;
};

// The limit of the additional reduction: the income after deductions in
// part less the deductions above it, 0 at the lowest.
class TPIT36_ppDodatkowaObnizkaDochod : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ppDodatkowaObnizkaDochod, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void DoCalculate() override;
};

class TPIT36_DodatkowaObnizkaDochod : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DodatkowaObnizkaDochod, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppDodatkowaObnizkaDochod* PIT36_ppDodatkowaObnizkaDochod = nullptr;
};

VAXO_ZMIENNA_PIT36(TPIT36_ppDochodZwolnionyOdPodatku, TKwota2Nieujemna)

class TPIT36_DochodZwolnionyOdPodatku : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodZwolnionyOdPodatku, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppDochodZwolnionyOdPodatku* PIT36_ppDochodZwolnionyOdPodatku = nullptr;
};

// Deductions from income of one person: PIT/O deductions, the research and development relief,
// the PIT-36 reductions and exempt income, and the person's share of the housing reliefs.
class TOdliczeniaOdDochoduOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TOdliczeniaOdDochoduOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;
  // Captions the qualified costs with the position of the PIT/BR they come
  // from.
  void DoCalculate() override;

  TPIT36PIT37_OdliczeniaOdDochodu* PIT36PIT37_OdliczeniaOdDochodu = nullptr;
  TPIT36_KwKosztKwalifikWykazNaPITBR* PIT36_KwKosztKwalifikWykazNaPITBR = nullptr;
  TPIT36_OdliczZTytKosztKwalifikWRokuPodatk* PIT36_OdliczZTytKosztKwalifikWRokuPodatk = nullptr;
  TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8*
      PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8 = nullptr;
  TPIT36_DodatkowaObnizkaDochod* PIT36_DodatkowaObnizkaDochod = nullptr;
  TPIT36_DochodZwolnionyOdPodatku* PIT36_DochodZwolnionyOdPodatku = nullptr;
  TPIT36_ppOdsetkiOdKredytu* PIT36_ppOdsetkiOdKredytu = nullptr;
  TPIT36_ppWydatkiMieszkDoOdliczOdDochodu* PIT36_ppWydatkiMieszkDoOdliczOdDochodu = nullptr;
};

// The housing expenses before the cap less those deducted this year.
class TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu* PIT36PIT37_OdliczeniaMieszkanioweOdDochodu = nullptr;
  TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych*
      PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych = nullptr;
};

// The income of the return after the deductions of both persons and the
// interest relief, 0 at the lowest.
class TPIT36PIT37_DochodPoOdliczeniach : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_DochodPoOdliczeniach, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The return's housing deductions from income and the income after deductions.
class TOdliczeniaOdDochodu : public TFormNode {
  VAXO_NODE_CLASS(TOdliczeniaOdDochodu, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT36PIT37_OdsetkiOdKredytu* PIT36PIT37_OdsetkiOdKredytu = nullptr;
  TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu* PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu = nullptr;
  TPIT36PIT37_DochodPoOdliczeniach* PIT36PIT37_DochodPoOdliczeniach = nullptr;
};

VAXO_PARA_MALZONKOW(TOdliczeniaOdDochoduStratMalzonkow, TOdliczeniaOdDochoduStratOsoby, GetDochody,
                    DochodyOsoby)
VAXO_PARA_MALZONKOW(TOdliczeniaOdDochoduMalzonkow, TOdliczeniaOdDochoduOsoby, GetDochody,
                    DochodyOsoby)
// The person's income after the exempt income, the losses and the social
// contributions (computed the same way in the years without the position).
Currency DochodPoOdliczeniuCzesciOsoby(TPITSkala& pPIT, TKogoDane pOsoba);
// What the person's exempt income of a special economic zone can take off:
// his income after deductions in part less his own deductions and his shares
// of the return's interest and housing reliefs, not below 0.
Currency DochodOsobyDlaZwolnieniaSSE(TPITSkala& pPIT, TKogoDane pOsoba);

}  // namespace calc
