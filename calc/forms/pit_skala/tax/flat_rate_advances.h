#pragma once
// Flat-rate taxes of the persons and their monthly tables of taxes, interest and
// advances.
#include <cstdint>
#include <string>

#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36_pp1ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_pp1ZryczPodDochArt29_30_30a, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  TRoundType RoundType() override { return rtUp; }
};

VAXO_POZYCJA(TPIT36_pp2ZryczPodDochArt29_30_30a, TKwotaCNieujemna)

// PIT-36: the flat-rate taxes of art. 29, 30 and 30a, the sum of its two
// sub-positions.
class TPIT36_ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ZryczPodDochArt29_30_30a, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_pp1ZryczPodDochArt29_30_30a* PIT36_pp1ZryczPodDochArt29_30_30a = nullptr;
  TPIT36_pp2ZryczPodDochArt29_30_30a* PIT36_pp2ZryczPodDochArt29_30_30a = nullptr;
};

class TPIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  TRoundType RoundType() override { return rtUp; }
};

VAXO_POZYCJA(TPIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5, TKwota2Nieujemna)

// PIT-36: the flat-rate tax on foreign income of art. 30a ust. 1 pkt 1-5,
// the sum of its two sub-positions.
class TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5*
      PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 = nullptr;
  TPIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5*
      PIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 = nullptr;
};

VAXO_POZYCJA(TPIT36_pp1PodZaplaconyZaGranicaArt30aUst9, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_pp2PodZaplaconyZaGranicaArt30aUst9, TKwota2Nieujemna)

// PIT-36: the tax paid abroad that may be deducted from the flat-rate tax on
// foreign income, each part at most its flat-rate tax.
class TPIT36_PodZaplaconyZaGranicaArt30aUst9 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_PodZaplaconyZaGranicaArt30aUst9, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_pp1PodZaplaconyZaGranicaArt30aUst9* PIT36_pp1PodZaplaconyZaGranicaArt30aUst9 = nullptr;
  TPIT36_pp2PodZaplaconyZaGranicaArt30aUst9* PIT36_pp2PodZaplaconyZaGranicaArt30aUst9 = nullptr;
};

// PIT-36: the flat-rate tax on foreign income less the tax paid abroad; the
// part of art. 30a ust. 1 pkt 1-3 keeps its grosze, the other is in whole
// złoty.
class TPIT36_RoznicaPomZryczPodAPodZaplZaGranica : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_RoznicaPomZryczPodAPodZaplZaGranica, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  // An amount with grosze is explained by the footnote of the form.
  void DoCheckErrors() override;
};

// One person's flat-rate taxes not collected by a payer and the foreign tax deducted from them.
class TPIT36_KwotaDoZaplatyOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36_KwotaDoZaplatyOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_ZryczPodDochArt29_30_30a* PIT36_ZryczPodDochArt29_30_30a = nullptr;
  TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5* PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 =
      nullptr;
  TPIT36_PodZaplaconyZaGranicaArt30aUst9* PIT36_PodZaplaconyZaGranicaArt30aUst9 = nullptr;
  TPIT36_RoznicaPomZryczPodAPodZaplZaGranica* PIT36_RoznicaPomZryczPodAPodZaplZaGranica = nullptr;
};

VAXO_PARA_MALZONKOW(TPIT36_KwotaDoZaplatyMalzonkow, TPIT36_KwotaDoZaplatyOsoby, GetKwotaDoZaplaty,
                    KwotaDoZaplatyOsoby)

// ---------------------------------------------------------------------------
// Monthly tables: one person's twelve whole-złoty amounts, one per month,
// captioned with the table's text, the month and the kind of amount; some
// tables end with their yearly total.
class TTabelaMiesieczna : public TFormulKogoData {
 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;
  // The amount of the month (1 to 12). Throws vaxo::Exception for another
  // month.
  TKwotaCNieujemna* GetKwotyWMiesiacach(int pMiesiac) const;

 protected:
  // The text before the month, ending with a line break.
  virtual std::string Przedrostek() const = 0;
  // The kind of amount, after the month.
  virtual std::string Przyrostek() const = 0;
  // The quarters are named with their last months.
  virtual bool Kwartaly() const { return false; }

 private:
  TKwotaCNieujemna* FKwotyWMiesiacach[12] = {};
};

#define VAXO_TABELA_MIESIECZNA(Name, Tekst, Kwota, ZKwartalami)       \
  class Name : public TTabelaMiesieczna {                             \
    VAXO_NODE_CLASS(Name, TFormulKogoData)                            \
   public:                                                            \
    using TTabelaMiesieczna::TTabelaMiesieczna;                       \
                                                                      \
   protected:                                                         \
    std::string Przedrostek() const override { return Tekst "\r\n"; } \
    std::string Przyrostek() const override { return Kwota; }         \
    bool Kwartaly() const override { return ZKwartalami; }            \
  };

// The yearly total of a monthly table: on a PIT-36 the sum of the months
// (empty when every month is); another return leaves it as it is.
class TRazemTabeliMiesiecznej : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TRazemTabeliMiesiecznej, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// A monthly table with its yearly total (class TRazem), made after the months.
#define VAXO_TABELA_MIESIECZNA_Z_RAZEM(Name, TRazem, Razem, Tekst, Kwota) \
  VAXO_POZYCJA(TRazem, TRazemTabeliMiesiecznej)                           \
  class Name : public TTabelaMiesieczna {                                 \
    VAXO_NODE_CLASS(Name, TFormulKogoData)                                \
   public:                                                                \
    using TTabelaMiesieczna::TTabelaMiesieczna;                           \
    void InitializeChilds() override {                                    \
      TTabelaMiesieczna::InitializeChilds();                              \
      Razem = MakeNode<TRazem>(this, std::string());                      \
    }                                                                     \
    TRazem* Razem = nullptr;                                              \
                                                                          \
   protected:                                                             \
    std::string Przedrostek() const override { return Tekst "\r\n"; }     \
    std::string Przyrostek() const override { return Kwota; }             \
    bool Kwartaly() const override { return true; }                       \
  };

VAXO_TABELA_MIESIECZNA(TPIT36_ZryczPodDochArt44Ust1bOsoby,
                       "Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy",
                       "Kwota podatku", false)
VAXO_TABELA_MIESIECZNA(TPIT36_OdsetkiArt22eUst1Pkt4IUst2Osoby,
                       "Odsetki naliczone zgodnie z art. 22e ust. 1 pkt 4 i ust. 2 ustawy",
                       "Kwota odsetek", false)
VAXO_POZYCJA(TPIT36_NaleznZalArt44Ust1Razem, TRazemTabeliMiesiecznej)

// The art. 44 ust. 1 advances due by month: on a PIT-36 their total is
// checked against the business, rental and special-branch advances of the
// person, and the person's art. 30g tax against his PIT/MIT annex.
class TPIT36_NaleznZalArt44Ust1M : public TTabelaMiesieczna {
  VAXO_NODE_CLASS(TPIT36_NaleznZalArt44Ust1M, TFormulKogoData)

 public:
  using TTabelaMiesieczna::TTabelaMiesieczna;
  void InitializeChilds() override {
    TTabelaMiesieczna::InitializeChilds();
    PIT36_NaleznZalArt44Ust1Razem = MakeNode<TPIT36_NaleznZalArt44Ust1Razem>(this, std::string());
  }
  void DoCheckErrors() override;

  TPIT36_NaleznZalArt44Ust1Razem* PIT36_NaleznZalArt44Ust1Razem = nullptr;

 protected:
  std::string Przedrostek() const override {
    return "Należne zaliczki, o których mowa w art. 44 ust. 1 ustawy\r\n";
  }
  std::string Przyrostek() const override { return "Należna zaliczka"; }
  bool Kwartaly() const override { return true; }
};
VAXO_TABELA_MIESIECZNA_Z_RAZEM(TPIT36_NaleznPodatekArt30gM, TPIT36_NaleznPodatekArt30gRazem,
                               PIT36_NaleznPodatekArt30gRazem,
                               "Należne zaliczki, o których mowa w art. 44 ust. 1 ustawy",
                               "Należna zaliczka")
VAXO_TABELA_MIESIECZNA_Z_RAZEM(TPIT36_ZaplaconPodatekArt30gM, TPIT36_ZaplaconPodatekArt30gRazem,
                               PIT36_ZaplaconPodatekArt30gRazem,
                               "Należne zaliczki, o których mowa w art. 44 ust. 1 ustawy",
                               "Należna zaliczka")
VAXO_TABELA_MIESIECZNA_Z_RAZEM(TPIT36_ZaplaconZalArt44Ust1M, TPIT36_ZaplaconZalArt44Ust1Razem,
                               PIT36_ZaplaconZalArt44Ust1Razem,
                               "Należne zaliczki, o których mowa w art. 44 ust. 1 ustawy",
                               "Należna zaliczka")
// The art. 44 ust. 1a, 1c and 7 advances; the year without the monthly
// tables of art. 44 ust. 1 names its quarters.
class TPIT36_NalezneZalArt44Ust1a1cI7UstawyOsoby : public TTabelaMiesieczna {
  VAXO_NODE_CLASS(TPIT36_NalezneZalArt44Ust1a1cI7UstawyOsoby, TFormulKogoData)

 public:
  using TTabelaMiesieczna::TTabelaMiesieczna;

 protected:
  std::string Przedrostek() const override {
    return "Należne zaliczki, o których mowa w art. 44 ust. 1a, 1c i 7 ustawy\r\n";
  }
  std::string Przyrostek() const override { return "Należna zaliczka"; }
  bool Kwartaly() const override { return !ThisYear().MiesieczneZaliczkiIPodatekArt30g; }
};
// The art. 44 ust. 1 advances due of the year without the monthly tables
// of art. 30g: the months themselves are checked against the business and
// rental advances of the person on a PIT-36.
class TPIT36_NalezneZalArt44Ust1Osoby : public TTabelaMiesieczna {
  VAXO_NODE_CLASS(TPIT36_NalezneZalArt44Ust1Osoby, TFormulKogoData)

 public:
  using TTabelaMiesieczna::TTabelaMiesieczna;
  void DoCheckErrors() override;

 protected:
  std::string Przedrostek() const override {
    return "Należne zaliczki, o których mowa w art. 44 ust. 1 ustawy\r\n";
  }
  std::string Przyrostek() const override { return "Należna zaliczka"; }
};
#undef VAXO_TABELA_MIESIECZNA
#undef VAXO_TABELA_MIESIECZNA_Z_RAZEM

VAXO_PARA_MALZONKOW(TPIT36_ZryczPodDochArt44Ust1bMalzonkow, TPIT36_ZryczPodDochArt44Ust1bOsoby,
                    GetZryczPodDoch, ZryczPodDochOsoby)
VAXO_PARA_MALZONKOW(TPIT36_OdsetkiArt22eUst1Pkt4IUst2Malzonkow,
                    TPIT36_OdsetkiArt22eUst1Pkt4IUst2Osoby, GetOdsetki, OdsetkiOsoby)
VAXO_PARA_MALZONKOW(TPIT36_NaleznZalArt44Ust1MMalzonkow, TPIT36_NaleznZalArt44Ust1M, GetKogo,
                    KogoOsoby)
VAXO_PARA_MALZONKOW(TPIT36_NaleznPodatekArt30gMMalzonkow, TPIT36_NaleznPodatekArt30gM, GetKogo,
                    KogoOsoby)
VAXO_PARA_MALZONKOW(TPIT36_ZaplaconPodatekArt30gMMalzonkow, TPIT36_ZaplaconPodatekArt30gM, GetKogo,
                    KogoOsoby)
VAXO_PARA_MALZONKOW(TPIT36_ZaplaconZalArt44Ust1MMalzonkow, TPIT36_ZaplaconZalArt44Ust1M, GetKogo,
                    KogoOsoby)
VAXO_PARA_MALZONKOW(TPIT36_NalezneZalArt44Ust1a1cI7UstawyMalzonkow,
                    TPIT36_NalezneZalArt44Ust1a1cI7UstawyOsoby, GetNalezneZaliczki,
                    NalezneZaliczkiOsoby)
VAXO_PARA_MALZONKOW(TPIT36_NalezneZalArt44Ust1Malzonkow, TPIT36_NalezneZalArt44Ust1Osoby,
                    GetNalezneZaliczki, NalezneZaliczkiOsoby)

// The person's advances of all sources: a PIT-37 adds those of its sources,
// any other return those of every source.
class TPIT36PIT37_RazemZal : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_RazemZal, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

}  // namespace calc
