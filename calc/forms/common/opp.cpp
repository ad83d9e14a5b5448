#include "calc/forms/common/opp.h"

#include <chrono>
#include <string_view>

#include "calc/engine/year/year_settings.h"
#include "calc/forms/common/person_context.h"
#include "shared/exception.h"
#include "shared/utf8.h"

namespace calc {

// ---------------------------------------------------------------------------
// The register and the clock

namespace {

TGetBazaKRS gGetBazaKRS = nullptr;
TDataBiezaca gDataBiezacaOPP = nullptr;

TDateTime DataSystemowaOPP() {
  using namespace std::chrono;
  const year_month_day dzien{floor<days>(system_clock::now())};
  return DateSerial(static_cast<int>(dzien.year()), static_cast<int>(unsigned(dzien.month())),
                    static_cast<int>(unsigned(dzien.day())));
}

// The date is not after the last day of the filing period of the library's
// year.
bool WOkresieRozliczenOPP() {
  return DatePart(DataBiezacaOPP()) <= DatePart(OkresRozliczenBiezacy().Stop);
}

// The text without the blanks and control characters around it.
std::string_view PrzytnijNrKRS(std::string_view pTekst) {
  while (!pTekst.empty() && static_cast<unsigned char>(pTekst.front()) <= ' ')
    pTekst.remove_prefix(1);
  while (!pTekst.empty() && static_cast<unsigned char>(pTekst.back()) <= ' ')
    pTekst.remove_suffix(1);
  return pTekst;
}

// The number with leading zeros to at least ten characters, as the register
// keeps it.
std::string PoszerzNrKRS(const std::string& pKRS) {
  const std::size_t znaki = vaxo::Utf8Length(pKRS);
  return znaki >= 10 ? pKRS : std::string(10 - znaki, '0') + pKRS;
}

// The number holds nothing but blanks, or nothing.
bool NrKRSPusty(TKRSOPP* pKRS) { return pKRS->Empty() || PrzytnijNrKRS(pKRS->Value()).empty(); }

bool ZnalezionyWRejestrzeKRS(const std::string& pKRS) {
  IBazaKRS* baza = GetBazaKRS();
  return baza != nullptr && baza->FindOPP(pKRS);
}

// The set's default organisation: its KRS number and its name (empty texts
// outside a set).
struct TDomyslnaOPP {
  std::string KRS;
  std::string Nazwa;
};

TDomyslnaOPP DomyslnaOPPZestawu(const TFormNode* pNode) {
  TZapytaniaZestawu* set = ZapytaniaZestawu(pNode);
  if (set == nullptr) return {};
  return {set->DomyslnyKRSOPP(), set->DomyslnaNazwaOPP()};
}

// The returns with a tax due, by class name, and the class of their tax due.
struct TPodatekNaleznyZeznania {
  std::string_view Zeznanie;
  std::string_view Podatek;
};
constexpr TPodatekNaleznyZeznania kPodatkiNalezneZeznan[] = {
    {"TPIT38", "TPIT38_PodatekNalezny"},
    {"TPIT39", "TPIT39_PodatekNalezny"},
    {"TPIT36L", "TPIT36L_PodatekNalezny"},
    {"TPITSkala", "TPIT36PIT37_PodatekNalezny"},
    {"TPIT28", "TPIT28_KwotaNaleznegoRyczaltu"},
    {"TPITCFC", "TPITCFC_PodatekNaleznyPoOdliczZaRokPodatk"},
};

// The first field of the branch, depth first, of the class named.
TPoleFormularza* PoleKlasyOPP(TFormNode* pGalaz, std::string_view pKlasa) {
  for (TFormNode* child : pGalaz->Childs()) {
    if (child->Is<TPoleFormularza>() && JestWezlemKlasy(child, pKlasa))
      return static_cast<TPoleFormularza*>(child);
    if (TPoleFormularza* pole = PoleKlasyOPP(child, pKlasa)) return pole;
  }
  return nullptr;
}

const std::string kBrakJednegoProcentu =
    "Podano dane dotyczące wniosku o przekazanie 1% podatku należnego na rzecz OPP pomimo "
    "niewystąpienia 1% podatku należnego.";

TOPP& SekcjaOPP(const TFormNode* pNode) {
  TOPP* opp = pNode->GetContextClass<TOPP>();
  if (opp == nullptr) throw vaxo::Exception("Pozycja wniosku o przekazanie 1% poza jego sekcją");
  return *opp;
}

}  // namespace

void UstawGetBazaKRS(TGetBazaKRS pGetBazaKRS) { gGetBazaKRS = pGetBazaKRS; }

IBazaKRS* GetBazaKRS() { return gGetBazaKRS != nullptr ? gGetBazaKRS() : nullptr; }

void UstawDateBiezacaOPP(TDataBiezaca pDataBiezaca) { gDataBiezacaOPP = pDataBiezaca; }

TDateTime DataBiezacaOPP() {
  return gDataBiezacaOPP != nullptr ? gDataBiezacaOPP() : DataSystemowaOPP();
}

// ---------------------------------------------------------------------------
// The section

void TNrKRS::InitializeChilds() {
  TPFTekst240::InitializeChilds();
  if (TFormNode::GetCaption().empty()) SetCaption("Numer KRS");
}

void TNrKRS::SetValue(const std::string& Value) {
  const std::string_view przyciety = PrzytnijNrKRS(Value);
  TPFTekst240::SetValue(przyciety.empty() ? Value : std::string(przyciety));
}

void TKRSOPP::InitializeChilds() {
  TNrKRS::InitializeChilds();
  NazwaOPP = MakeNode<TNazwaOPP>(this, "Nazwa organizacji pożytku publicznego");
}

void TWnioskowanaKwotaOPP::InitializeChilds() {
  TKwota1Nieujemna::InitializeChilds();
  ppWnioskowanaKwotaOPPmax = MakeNode<TppWnioskowanaKwotaOPPmax>(
      this,
      "Maksymalna kwota jaką podatnik chce przekazać dla OPP (wypełnić w przypadku wnioskowania "
      "niższej kwoty niż limit 1% podatku)");
}

void TOPP::InitializeChilds() {
  TFormNode::InitializeChilds();
  KRSOPP = MakeNode<TKRSOPP>(this, "Numer KRS");
  WnioskowanaKwotaOPP = MakeNode<TWnioskowanaKwotaOPP>(this, "Wnioskowana kwota");
  CelSzczegolowyOPP = MakeNode<TCelSzczegolowyOPP>(this, "Cel szczegółowy 1%");
  PrzekazanieOPPDanych = MakeNode<TPrzekazanieOPPDanych>(this, "Wyrażam zgodę");
}

Currency TOPP::PodatekNalezny() {
  if (FPodatekNalezny == nullptr) {
    TFormNode* zeznanie = GetContextKind(TNodeKind::nkFormularz);
    if (zeznanie == nullptr) return 0;
    for (const TPodatekNaleznyZeznania& p : kPodatkiNalezneZeznan)
      if (JestWezlemKlasy(zeznanie, p.Zeznanie)) {
        FPodatekNalezny = PoleKlasyOPP(zeznanie, p.Podatek);
        break;
      }
    if (FPodatekNalezny == nullptr) return 0;
  }
  const Variant podatek = FPodatekNalezny->AsVariant();
  return podatek.IsUnassigned() ? 0 : podatek.AsCurrency();
}

Currency TOPP::MaxKwotaOPP() {
  // A tenth of a złoty is a thousand units of an amount.
  return PodatekNalezny() / 100 / 1000 * 1000;
}

// ---------------------------------------------------------------------------
// The organisation

void TKRSOPP::WyszukajWRejestrze() {
  const std::string krs = Value();
  const std::string poszerzony = PoszerzNrKRS(krs);
  if (!ZnalezionyWRejestrzeKRS(poszerzony)) {
    NazwaOPP->SetEmpty(true);
    return;
  }
  IBazaKRS* baza = GetBazaKRS();
  const std::string nazwa = baza->Nazwa() + " " + baza->Miejscowosc();
  if (poszerzony != krs) {
    // The user's number is completed, not refused as the user's value.
    const bool blokada = ShortLock();
    SetShortLock(false);
    SetValue(poszerzony);
    SetShortLock(blokada);
  }
  NazwaOPP->SetValue(nazwa);
}

bool TKRSOPP::WpisanyNowyNumer() {
  // The name the user is typing, or has locked, is the user's; so is one
  // the user typed for the number as it stands.
  if (LastUpdateBy() != lubExternal || !ShortLock()) return false;
  if (NazwaOPP->ShortLock() || NazwaOPP->CalcLockByUser()) return false;
  return Value() != FNumerNazwy || NazwaOPP->Empty();
}

void TKRSOPP::NazwaDlaNumeru() {
  if (NrKRSPusty(this))
    NazwaOPP->SetEmpty(true);
  else
    WyszukajWRejestrze();
}

void TKRSOPP::DoCalculate() {
  TNrKRS::DoCalculate();
  ObliczOrganizacje();
  FNumerNazwy = Value();
}

void TKRSOPP::ObliczOrganizacje() {
  TOPP& opp = SekcjaOPP(this);
  const TDomyslnaOPP domyslna = DomyslnaOPPZestawu(this);
  auto wyczyscWyniki = [this] {
    SetIsResultField(false);
    NazwaOPP->SetIsResultField(false);
  };
  // Each number the user types brings its own organisation's name, and an
  // emptied number takes the name away.
  const bool wpisanyPrzezUzytkownika = WpisanyNowyNumer();

  if (domyslna.KRS.empty()) {
    if (wpisanyPrzezUzytkownika) NazwaDlaNumeru();
    wyczyscWyniki();
    return;
  }
  const Currency jedenProcent = opp.MaxKwotaOPP();
  if (jedenProcent <= 0) {
    if (LastUpdateBy() == lubCalculations && Value() == domyslna.KRS &&
        NazwaOPP->Value() == domyslna.Nazwa) {
      SetEmpty(true);
      NazwaOPP->SetEmpty(true);
      wyczyscWyniki();
      return;
    }
    if (wpisanyPrzezUzytkownika) NazwaDlaNumeru();
  } else if (opp.CelSzczegolowyOPP->Empty()) {
    if (Null() && NazwaOPP->Null() && !ShortLock() && !NazwaOPP->ShortLock()) {
      if (WOkresieRozliczenOPP() && LastUpdateBy() != lubExternal) {
        SetValue(domyslna.KRS);
        NazwaOPP->SetValue(domyslna.Nazwa);
      }
    } else if (wpisanyPrzezUzytkownika) {
      NazwaDlaNumeru();
    }
  }
  wyczyscWyniki();
}

void TKRSOPP::DoCheckErrors() {
  TNrKRS::DoCheckErrors();
  if (!CheckAllErrors()) return;
  const Currency jedenProcent = SekcjaOPP(this).MaxKwotaOPP();
  const bool pusty = NrKRSPusty(this);
  if (jedenProcent <= 0) {
    if (!pusty) AddErr(errLow, TUserMsg{kBrakJednegoProcentu, {}});
    return;
  }
  if (pusty) {
    if (WOkresieRozliczenOPP() && CzyKomunikatPrzekazanieDlaOPP())
      AddErr(errMid,
             TUserMsg{"Wykorzystaj prawo do wskazania organizacji pożytku publicznego, której "
                      "Urząd Skarbowy przekaże 1%% podatku! Dla OPP możesz przeznaczyć %m!",
                      {}},
             {TFormatArg::Amount(jedenProcent)});
    return;
  }
  if (!ZnalezionyWRejestrzeKRS(Value()))
    AddErr(errLow, TUserMsg{"Wpisany numer KRS nie został odnaleziony w aktualnym wykazie "
                            "prowadzonym na podstawie odrębnych przepisów.",
                            {}});
}

// ---------------------------------------------------------------------------
// The amount asked for

void TWnioskowanaKwotaOPP::DoCalculate() {
  TKwota1Nieujemna::DoCalculate();
  TOPP& opp = SekcjaOPP(this);
  TppWnioskowanaKwotaOPPmax* limit = ppWnioskowanaKwotaOPPmax;
  const Currency jedenProcent = opp.MaxKwotaOPP();
  if (jedenProcent <= 0) {
    SetEmpty(true);
    if (NrKRSPusty(opp.KRSOPP) && limit->Wypelniono() && CheckAllErrors())
      limit->AddErr(errLow, TUserMsg{kBrakJednegoProcentu, {}});
    return;
  }
  if (NrKRSPusty(opp.KRSOPP)) {
    SetEmpty(true);
    return;
  }
  if (limit->Wypelniono() && jedenProcent > limit->Value()) {
    SetValue(limit->Value());
    if (CheckAllErrors())
      limit->AddInfo(TUserMsg{"Możesz przekazać dla organizacji pożytku publicznego kwotę %m, "
                              "czyli większą niż wnioskowana!",
                              {}},
                     {TFormatArg::Amount(jedenProcent)});
    return;
  }
  SetValue(jedenProcent);
}

void TppWnioskowanaKwotaOPPmax::DoCheckErrors() {
  TKwota1Nieujemna::DoCheckErrors();
  if (!CheckAllErrors()) return;
  TOPP& opp = SekcjaOPP(this);
  if (opp.MaxKwotaOPP() > 0 && Wypelniono() && NrKRSPusty(opp.KRSOPP))
    AddErr(errLow,
           TUserMsg{"Wypełniono poz. %s, a nie wpisano numeru KRS organizacji pożytku publicznego.",
                    {}},
           {NumerPola()});
}

void TCelSzczegolowyOPP::DoCheckErrors() {
  TPFTekst240::DoCheckErrors();
  if (!CheckAllErrors() || !Wypelniono()) return;
  TOPP& opp = SekcjaOPP(this);
  if (!NrKRSPusty(opp.KRSOPP)) return;
  if (opp.MaxKwotaOPP() > 0)
    AddErr(errLow,
           TUserMsg{"Wpisano cel szczegółowy, a nie wpisano numeru KRS organizacji pożytku "
                    "publicznego w poz. %s.",
                    {}},
           {opp.KRSOPP->NumerPola()});
  else if (!opp.WnioskowanaKwotaOPP->ppWnioskowanaKwotaOPPmax->Wypelniono())
    AddErr(errLow, TUserMsg{kBrakJednegoProcentu, {}});
}

void TPrzekazanieOPPDanych::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  if (!CheckAllErrors() || !Value()) return;
  TOPP& opp = SekcjaOPP(this);
  if (opp.MaxKwotaOPP() > 0) {
    if (!opp.WnioskowanaKwotaOPP->Wypelniono())
      AddErr(errLow, TUserMsg{"Zaznaczono \"Wyrażam zgodę\" (na przekazanie OPP danych), a nie "
                              "wpisano wnioskowanej kwoty dla OPP.",
                              {}});
    return;
  }
  if (NrKRSPusty(opp.KRSOPP) && !opp.WnioskowanaKwotaOPP->ppWnioskowanaKwotaOPPmax->Wypelniono() &&
      !opp.CelSzczegolowyOPP->Wypelniono())
    AddErr(errLow, TUserMsg{kBrakJednegoProcentu, {}});
}

}  // namespace calc
