#pragma once
// The two PIT-36 sources whose positions are the return's own: the paid
// disposal of other things (art. 10 ust. 1 pkt 8 lit. d) and the
// unregistered activity (art. 20 ust. 1ba). Their domestic parts are typed,
// their foreign parts come from the person's PIT/ZG annexes (column B for the
// return, column A for the income raising the rate), and the income or loss
// follows from the totals. The unregistered activity is the newer of the
// two: it leaves its positions alone on other returns instead of emptying
// them, and its foreign parts know no closed column.
#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// A domestic part typed by the user; in the spouse's closed column it is
// reported.
#define VAXO_KRAJ_ZRODLA_PIT36(Name)          \
  class Name : public TKwota2Nieujemna {      \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)   \
   public:                                    \
    using TKwota2Nieujemna::TKwota2Nieujemna; \
    void DoCheckErrors() override;            \
  };

// A foreign part summed from the PIT/ZG (traits beside the rule).
#define VAXO_ZAGR_ZRODLA_PIT36(Name)                \
  class Name : public TPozycjaZPITZG {              \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)         \
   public:                                          \
    using TPozycjaZPITZG::TPozycjaZPITZG;           \
    void DoCalculate() override;                    \
    TOwned<TError> ValueNotEqualMessage() override; \
                                                    \
   protected:                                       \
    TCechyPozycjiZPITZG Cechy() const override;     \
  };

// A position with its own rule, a form variable on a PIT-36.
#define VAXO_KWOTA_ZRODLA_PIT36(Name)                                     \
  class Name : public TKwota2Nieujemna {                                  \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)                               \
   public:                                                                \
    using TKwota2Nieujemna::TKwota2Nieujemna;                             \
    void DoCalculate() override;                                          \
    bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); } \
  };

// A position with its own rule that is printed.
#define VAXO_WYNIK_ZRODLA_PIT36(Name)         \
  class Name : public TKwota2Nieujemna {      \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)   \
   public:                                    \
    using TKwota2Nieujemna::TKwota2Nieujemna; \
    void DoCalculate() override;              \
  };

// Paid disposal of other things.
VAXO_KRAJ_ZRODLA_PIT36(TPIT36_ppKrajPrzychOdplatZbycInnychRzeczy)
VAXO_ZAGR_ZRODLA_PIT36(TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy)
VAXO_KRAJ_ZRODLA_PIT36(TPIT36_ppKrajKosztyOdplatZbycInnychRzeczy)
VAXO_ZAGR_ZRODLA_PIT36(TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy)
VAXO_WYNIK_ZRODLA_PIT36(TPIT36_DochodOdplatZbycInnychRzeczy)
VAXO_WYNIK_ZRODLA_PIT36(TPIT36_StrataOdplatZbycInnychRzeczy)
VAXO_KWOTA_ZRODLA_PIT36(TPIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres)
VAXO_KWOTA_ZRODLA_PIT36(TPIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres)
VAXO_KWOTA_ZRODLA_PIT36(TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon)

// Unregistered activity.
VAXO_KRAJ_ZRODLA_PIT36(TPIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba)
VAXO_ZAGR_ZRODLA_PIT36(TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba)
VAXO_KRAJ_ZRODLA_PIT36(TPIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba)
VAXO_ZAGR_ZRODLA_PIT36(TPIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba)
VAXO_WYNIK_ZRODLA_PIT36(TPIT36_DochodDzialNierejestrArt20Ust1ba)
VAXO_WYNIK_ZRODLA_PIT36(TPIT36_StrataDzialNierejestrArt20Ust1ba)
VAXO_KWOTA_ZRODLA_PIT36(TPIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres)
VAXO_KWOTA_ZRODLA_PIT36(TPIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres)
VAXO_KWOTA_ZRODLA_PIT36(TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon)

#undef VAXO_KRAJ_ZRODLA_PIT36
#undef VAXO_ZAGR_ZRODLA_PIT36
#undef VAXO_KWOTA_ZRODLA_PIT36
#undef VAXO_WYNIK_ZRODLA_PIT36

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

VAXO_PARA_MALZONKOW(TPIT36_OdplatZbycInnychRzeczyMalzonkow, TPIT36_OdplatZbycInnychRzeczy,
                    GetDochody, DochodyOsoby)

VAXO_PARA_MALZONKOW(TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow,
                    TPIT36_DzialNierejestrArt20Ust1baPakiet, GetKogo, DochodyOsoby)

class TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres*
      PIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres = nullptr;
  TPIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres*
      PIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres = nullptr;
};

class TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres*
      PIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres = nullptr;
  TPIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres*
      PIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres = nullptr;
};

}  // namespace calc
