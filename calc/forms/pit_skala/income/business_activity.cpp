// The business activity of a person on PIT-36: domestic figures from PIT/B
// or, under the art. 44 ust. 7a exemption or the art. 44 ust. 7f add-back,
// from PIT/Z; the foreign figures checked against PIT/B; the income, the
// exempt income and the loss under the regime the person's boxes choose; and
// the rental advance that must not repeat the business advance.
#include "calc/forms/pit_skala/income/business_activity.h"

#include <string>

#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/income/business_rental.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

// The figures of the person's first PIT/B and PIT/Z and his boxes, as one
// rule of the business section reads them.
class TDaneDzialalnosciOsoby {
 public:
  explicit TDaneDzialalnosciOsoby(const TFormNode* pNode)
      : FPIT(ZeznanieWezla(pNode)), FOsoba(OsobaWezla(pNode)) {
    // The lists open and close in their pairs' calculation.
    FPIT.VaxoB->Enabled();
    FPIT.VaxoZ->Enabled();
    FPITB = PierwszyZalacznikDG(FPIT.VaxoB->VaxoBOsoby(FOsoba));
    FPITZ = PierwszyZalacznikDG(FPIT.VaxoZ->VaxoZOsoby(FOsoba));
    TDodatkoweInformacjePodatnika* informacje =
        FPIT.DodatkoweInformacje->DodatkoweInformacjeOsoby(FOsoba);
    FRokZwolnienia = informacje->PIT36_InfDodat_RokZwolnienieArt44Ust7a->Value();
    FPiecLat = informacje->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->Value();
    FPIT36S = FPIT.STypeFormul();
    FDoliczenieWSpadku = FPIT.PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku != nullptr &&
                         FPIT.PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku->Value();
  }

  bool MaPITB() const { return FPITB != nullptr; }
  bool MaPITZ() const { return FPITZ != nullptr; }
  bool RokZwolnienia() const { return FRokZwolnienia; }
  bool PiecLat() const { return FPiecLat; }
  bool PIT36S() const { return FPIT36S; }
  bool DoliczenieWSpadku() const { return FDoliczenieWSpadku; }
  TPITSkala& PIT() const { return FPIT; }
  TKogoDane Osoba() const { return FOsoba; }

  // An amount of the annex by its class; no value without the annex.
  Variant PITB(std::string_view pKlasa) const { return KwotaZalacznikaDG(FPITB, pKlasa); }
  Variant PITZ(std::string_view pKlasa) const { return KwotaZalacznikaDG(FPITZ, pKlasa); }

  // The domestic figures come from PIT/B: a PIT-36S without the add-back of
  // an enterprise in inheritance, or a person using no exemption.
  bool ZPITB() const {
    if (FPIT36S) return !FDoliczenieWSpadku;
    return !FRokZwolnienia && !FPiecLat;
  }

  // The regime of the income and the loss: on a PIT-36S the add-back box
  // chooses; otherwise the add-back goes before the exemption when both
  // boxes are ticked (which is reported as an error of its own).
  enum class TRezim : std::uint8_t { rZwykly, rArt44Ust7f, rArt44Ust7a };
  TRezim Rezim() const {
    if (FPIT36S) return FDoliczenieWSpadku ? TRezim::rArt44Ust7f : TRezim::rZwykly;
    if (FPiecLat) return TRezim::rArt44Ust7f;
    if (FRokZwolnienia) return TRezim::rArt44Ust7a;
    return TRezim::rZwykly;
  }

 private:
  static TFormularz* PierwszyZalacznikDG(TFormulDataList* pLista) {
    const std::vector<TFormularz*> zalaczniki = ZalacznikiListy(pLista);
    return zalaczniki.empty() ? nullptr : zalaczniki.front();
  }
  static Variant KwotaZalacznikaDG(TFormularz* pZalacznik, std::string_view pKlasa) {
    TPoleFormularza* pole = PoleZalacznika(pZalacznik, pKlasa);
    return pole != nullptr ? pole->AsVariant() : Variant();
  }

  TPITSkala& FPIT;
  TKogoDane FOsoba;
  TFormularz* FPITB = nullptr;
  TFormularz* FPITZ = nullptr;
  bool FRokZwolnienia = false;
  bool FPiecLat = false;
  bool FPIT36S = false;
  bool FDoliczenieWSpadku = false;
};

using TRezimDG = TDaneDzialalnosciOsoby::TRezim;

TPIT36_DG* SekcjaDG(const TFormNode* pNode) {
  return KolumnaOsobyWezla(pNode, &TPITSkala::DochodyDG);
}

// Which amounts a domestic position takes.
struct TKlasyKrajoweDG {
  const char* PITB;
  const char* PITZArt44Ust7a;
  const char* PITZArt44Ust7f;
};
constexpr TKlasyKrajoweDG kPrzychodKrajDG{"TPITB_ppKrajLacznyPrzych", "TPITZ_ppKrajLacznyPrzych",
                                          "TPITZ_ppKrajLacznyPrzychArt44Ust7f"};
constexpr TKlasyKrajoweDG kKosztyKrajDG{"TPITB_ppKrajLaczneKoszty", "TPITZ_ppKrajLaczneKoszty",
                                        "TPITZ_ppKrajLaczneKosztyArt44Ust7f"};

void UstawKrajoweDG(TPoleFormularza* pPole, const TKlasyKrajoweDG& pKlasy) {
  if (ZeznanieJestPIT37(pPole)) {
    pPole->SetEmpty(true);
    return;
  }
  const TDaneDzialalnosciOsoby dane(pPole);
  if (dane.ZPITB()) {
    pPole->SetAsVariant(dane.PITB(pKlasy.PITB));
    return;
  }
  // Without PIT/B the annex's amounts read as no value: the position empties.
  if (!dane.MaPITZ()) {
    pPole->SetEmpty(true);
  } else if (dane.PIT36S()) {
    pPole->SetAsVariant(dane.PITZ(pKlasy.PITZArt44Ust7f));
  } else if (dane.RokZwolnienia()) {
    pPole->SetAsVariant(dane.PITZ(pKlasy.PITZArt44Ust7a));
  } else if (dane.PiecLat()) {
    pPole->SetAsVariant(dane.PITZ(pKlasy.PITZArt44Ust7f));
  } else {
    pPole->SetEmpty(true);
  }
}

TOwned<TError> KomunikatKrajowegoDG(TPoleFormularza* pPole, bool pPrzychod) {
  if (ZeznanieJestPIT37(pPole) || !KolumnaOtwarta(SekcjaOsoby(pPole))) return nullptr;
  const TDaneDzialalnosciOsoby dane(pPole);
  const std::string osoba = SlowoOsobyKolumny(pPole);
  const std::string pozycja = pPole->NumerPola();
  if (dane.ZPITB()) {
    if (!dane.MaPITB())
      return NowyBladPozycji(errHigh,
                             "Nie załączono załącznika(-ów) PIT/B %s. Do poz. %s zostanie "
                             "przeniesiona kwota z załącznika PIT/B %s - proszę załączyć PIT/B %s "
                             "i wypełnić na nim odpowiednie pozycje.",
                             {osoba, pozycja, osoba, osoba});
    if (pPrzychod)
      return NowyBladPozycji(errHigh,
                             "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                             "PIT/B %s. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) "
                             "PIT/B %s.",
                             {pozycja, osoba, osoba});
    return NowyBladPozycji(errHigh,
                           "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                           "załącznika(-ów) PIT/B %s. Proszę wpisać kwotę kosztów uzyskania "
                           "przychodu w załączniku(-ach) PIT/B %s.",
                           {pozycja, osoba, osoba});
  }
  if (!dane.MaPITZ())
    return NowyBladPozycji(errHigh,
                           "Nie załączono załącznika PIT/Z %s. Do poz. %s zostanie przeniesiona "
                           "kwota z załącznika PIT/Z %s - proszę załączyć PIT/Z %s i wypełnić na "
                           "nim odpowiednie pozycje.",
                           {osoba, pozycja, osoba, osoba});
  if (pPrzychod)
    return NowyBladPozycji(errHigh,
                           "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika PIT/Z "
                           "%s. Proszę wypełnić odpowiednie pozycje w załączniku PIT/Z %s.",
                           {pozycja, osoba, osoba});
  return NowyBladPozycji(errHigh,
                         "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                         "załącznika PIT/Z %s. Proszę wpisać kwotę kosztów uzyskania przychodu w "
                         "załączniku PIT/Z %s.",
                         {pozycja, osoba, osoba});
}

// The foreign figure of the return against the same figure of the person's
// PIT/B, under the full check.
void SprawdzZagraniczneZPITB(TPoleFormularza* pPole, std::string_view pKlasaPITB,
                             const char* pKomunikat) {
  if (!pPole->CheckAllErrors() || !KolumnaOtwarta(SekcjaOsoby(pPole))) return;
  const TDaneDzialalnosciOsoby dane(pPole);
  if (KwotaPola(pPole) != VarToAmount(dane.PITB(pKlasaPITB)))
    pPole->AddErr(errHigh, TUserMsg{pKomunikat, {}});
}

// The PIT/Z income and loss of the regime, each no value when it has none.
struct TWynikPITZ {
  Variant Dochod;
  Variant Strata;
};

TWynikPITZ WynikPITZ(const TDaneDzialalnosciOsoby& pDane, bool pArt44Ust7a) {
  if (pArt44Ust7a) return {pDane.PITZ("TPITZ_LacznyDochod"), pDane.PITZ("TPITZ_LacznaStrata")};
  return {pDane.PITZ("TPITZ_LacznyDochodArt44Ust7f"), pDane.PITZ("TPITZ_LacznaStrataArt44Ust7f")};
}

// The PIT/Z income (pDochod) or loss net of the PIT/B foreign figures.
void UstawPITZNettoDG(TKwota2Nieujemna* pPole, bool pDochod) {
  if (ZeznanieJestPIT37(pPole) || !KolumnaOtwarta(SekcjaOsoby(pPole))) return;
  const TDaneDzialalnosciOsoby dane(pPole);
  const Variant zp = dane.PITB("TPITB_ppZagrLacznyPrzych");
  const Variant zk = dane.PITB("TPITB_ppZagrLaczneKoszty");
  if (dane.PIT36S()) {
    if (!dane.DoliczenieWSpadku()) {
      pPole->SetEmpty(true);
      return;
    }
    const TWynikPITZ z = WynikPITZ(dane, false);
    const Variant x = VarAdd(z.Dochod, zk);
    const Variant y = VarAdd(z.Strata, zp);
    if (x.IsUnassigned() && y.IsUnassigned()) {
      pPole->SetEmpty(true);
      return;
    }
    // A negative difference is stored as 0.
    pPole->SetValue(pDochod ? AmountSub(VarToAmount(x), VarToAmount(y))
                            : AmountSub(VarToAmount(y), VarToAmount(x)));
    return;
  }
  if (!dane.RokZwolnienia() && !dane.PiecLat()) {
    pPole->SetEmpty(true);
    return;
  }
  const TWynikPITZ z = WynikPITZ(dane, dane.RokZwolnienia());
  const Currency x = AmountAdd(VarToAmount(z.Dochod), VarToAmount(zk));
  const Currency y = AmountAdd(VarToAmount(z.Strata), VarToAmount(zp));
  const Currency roznica = pDochod ? AmountSub(x, y) : AmountSub(y, x);
  if (roznica > 0)
    pPole->SetValue(roznica);
  else
    pPole->SetEmpty(true);
}

// What the exemption regimes make of the PIT/Z income D, loss L and the
// increases P2 of the revenue. The income: D + P2 when the PIT/Z shows an
// income; without one, the increases above the PIT/Z loss. The loss: the
// PIT/Z loss when there is an income, otherwise the loss above the
// increases. Both rules decide the case of increases above the loss alike,
// so that neither has to write into the other's position.
struct TDochodStrataZwolnienia {
  Variant Dochod;
  Variant Strata;
};

TDochodStrataZwolnienia DochodStrataZwolnienia(const TDaneDzialalnosciOsoby& pDane, TRezimDG pRezim,
                                               const Variant& pP2) {
  TDochodStrataZwolnienia wynik;
  const bool art7a = pRezim == TRezimDG::rArt44Ust7a;
  const TWynikPITZ z = WynikPITZ(pDane, art7a);
  const Currency d = VarToAmount(z.Dochod);
  const Currency l = VarToAmount(z.Strata);
  const Currency p2 = VarToAmount(pP2);
  const bool p2_wypelnione = !pP2.IsUnassigned();
  // The PIT/Z shows an income: under art. 44 ust. 7f one above 0, under
  // art. 44 ust. 7a any filled one.
  const bool jest_dochod = pDane.MaPITZ() && (art7a ? !z.Dochod.IsUnassigned() : d > 0);
  const bool jest_strata = pDane.MaPITZ() && (art7a ? !z.Strata.IsUnassigned() : l > 0);
  if (jest_dochod) {
    if (d > 0 || p2 > 0) wynik.Dochod = VarAdd(z.Dochod, pP2);
    if (jest_strata) wynik.Strata = z.Strata;
    return wynik;
  }
  if (jest_strata) {
    if (l > p2)
      wynik.Strata = Variant::FromCurrency(AmountSub(l, p2));
    else if (l < p2)
      wynik.Dochod = Variant::FromCurrency(AmountSub(p2, l));
    return wynik;
  }
  // No loss either: the increases alone. Under art. 44 ust. 7f the PIT/Z
  // must be there; under art. 44 ust. 7a a missing one counts as no loss.
  if (!art7a && !pDane.MaPITZ()) return wynik;
  if (p2_wypelnione && p2 > 0) wynik.Dochod = VarAdd(z.Dochod, pP2);
  return wynik;
}

}  // namespace

bool TPIT36_pp1PrzychDG::Warunek1() { return TDaneDzialalnosciOsoby(this).ZPITB(); }
bool TPIT36_pp1KosztyDG::Warunek1() { return TDaneDzialalnosciOsoby(this).ZPITB(); }

void TPIT36_pp1PrzychDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  UstawKrajoweDG(this, kPrzychodKrajDG);
}

TOwned<TError> TPIT36_pp1PrzychDG::ValueNotEqualMessage() {
  return KomunikatKrajowegoDG(this, true);
}

void TPIT36_pp1KosztyDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  UstawKrajoweDG(this, kKosztyKrajDG);
}

TOwned<TError> TPIT36_pp1KosztyDG::ValueNotEqualMessage() {
  return KomunikatKrajowegoDG(this, false);
}

TCechyPozycjiZPITZG TPIT36_pp3PrzychDG::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBPrzychDG", .Przychod = true};
}

TCechyPozycjiZPITZG TPIT36_pp2KosztyDG::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztyDG", .Przychod = false};
}

void TPIT36_pp3PrzychDG::DoCheckErrors() {
  TPozycjaZPITZG::DoCheckErrors();
  SprawdzZagraniczneZPITB(this, "TPITB_ppZagrLacznyPrzych",
                          "Sumy przychodów uzyskanych z zagranicy, o których mowa w art. 27 ust. 9 "
                          "i 9a ustawy wykazane na PIT/B i PIT/ZG nie są sobie równe - popraw "
                          "wprowadzone dane.");
}

void TPIT36_pp2KosztyDG::DoCheckErrors() {
  TPozycjaZPITZG::DoCheckErrors();
  SprawdzZagraniczneZPITB(this, "TPITB_ppZagrLaczneKoszty",
                          "Sumy kosztów uzyskania przychodów z zagranicy, o których mowa w art. 27 "
                          "ust. 9 i 9a ustawy wykazane na PIT/B i PIT/ZG nie są sobie równe - "
                          "popraw wprowadzone dane.");
}

void TPIT36_DochodPITZArt44Ust7A::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  UstawPITZNettoDG(this, true);
}

void TPIT36_StrataPITZArt44Ust7A::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  UstawPITZNettoDG(this, false);
}

void TPIT36_DochodDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (ZeznanieJestPIT37(this)) return;
  const TDaneDzialalnosciOsoby dane(this);
  TPIT36_DG* sekcja = SekcjaDG(this);
  const TRezimDG rezim = dane.Rezim();
  if (rezim != TRezimDG::rZwykly) {
    SetAsVariant(
        DochodStrataZwolnienia(dane, rezim, sekcja->PIT36_PrzychDG->PIT36_pp2PrzychDG->AsVariant())
            .Dochod);
    return;
  }
  const Variant przychod = sekcja->PIT36_PrzychDG->AsVariant();
  const Variant koszty = sekcja->PIT36_KosztyDG->AsVariant();
  const int porownanie = VarCompare(przychod, koszty);
  if ((przychod.IsUnassigned() && koszty.IsUnassigned()) || porownanie < 0 ||
      (porownanie == 0 && !ThisYear().DochodDGPrzyRownychKwotach))
    SetEmpty(true);
  else
    SetValue(AmountSub(VarToAmount(przychod), VarToAmount(koszty)));
}

void TPIT36_StrataDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (ZeznanieJestPIT37(this)) return;
  const TDaneDzialalnosciOsoby dane(this);
  TPIT36_DG* sekcja = SekcjaDG(this);
  const TRezimDG rezim = dane.Rezim();
  if (rezim != TRezimDG::rZwykly) {
    SetAsVariant(
        DochodStrataZwolnienia(dane, rezim, sekcja->PIT36_PrzychDG->PIT36_pp2PrzychDG->AsVariant())
            .Strata);
    return;
  }
  UstawStrateZrodla(this, {sekcja->PIT36_PrzychDG}, {sekcja->PIT36_KosztyDG});
}

void TPIT36_DochodDGZwol::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  const TDaneDzialalnosciOsoby dane(this);
  if (ZeznanieJestPIT37(this) || dane.PIT36S() || !dane.MaPITZ() || !dane.RokZwolnienia())
    SetEmpty(true);
  else
    SetAsVariant(dane.PITZ("TPITZ_LacznyDochodObjetyZwolnieniem"));
}

void TPIT36_DochodDGZwol::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (!KolumnaOtwarta(SekcjaOsoby(this))) return;
  const TDaneDzialalnosciOsoby dane(this);
  if (dane.PIT36S() || !dane.RokZwolnienia() || !dane.MaPITZ()) return;
  TPIT36_DG* sekcja = SekcjaDG(this);
  if (!PoleMaWartosc(sekcja->PIT36_PrzychDG->PIT36_pp3PrzychDG) &&
      !PoleMaWartosc(sekcja->PIT36_KosztyDG->PIT36_pp2KosztyDG))
    return;
  AddInfo(TUserMsg{"W tej wersji program nie obsługuje przypadku korzystania ze zwolnienia na "
                   "podstawie art. 44 ust. 7a ustawy w stosunku do dochodów z zagranicy - przy "
                   "obliczaniu wartości w poz. %s, %s i %s program przyjmuje, że nie wystąpiła "
                   "taka sytuacja.",
                   {}},
          {sekcja->PIT36_DochodDG->NumerPola(), sekcja->PIT36_StrataDG->NumerPola(), NumerPola()});
}

TOwned<TError> TPIT36_DochodDGZwol::ValueNotEqualMessage() {
  const TDaneDzialalnosciOsoby dane(this);
  if (ZeznanieJestPIT37(this) || dane.PIT36S()) return nullptr;
  const std::string osoba = SlowoOsobyKolumny(this);
  if (!dane.MaPITZ())
    return NowyBladPozycji(errHigh,
                           "Nie załączono załącznika PIT/Z %s. Do poz. %s zostanie przeniesiona "
                           "kwota z załącznika PIT/Z %s - proszę załączyć PIT/Z %s i wypełnić na "
                           "nim odpowiednie pozycje.",
                           {osoba, NumerPola(), osoba, osoba});
  return NowyBladPozycji(errHigh,
                         "Do poz. %s zostanie przeniesiona kwota dochodu objętego zwolnieniem z "
                         "załącznika PIT/Z %s - proszę załączyć PIT/Z %s i wypełnić na nim "
                         "odpowiednie pozycje.",
                         {NumerPola(), osoba, osoba});
}

void TPIT36_ZalNajem::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!pit.JestPIT36()) return;
  TPIT36_DG* dzialalnosc = SekcjaDG(this);
  // In the year of the advance's sub-positions the business advance is its
  // first one, and the two never stand together.
  const bool podpozycje = ThisYear().ZaliczkaDGZPodpozycjami;
  TPoleFormularza* zaliczka_dg =
      podpozycje ? static_cast<TPoleFormularza*>(dzialalnosc->PIT36_ZalDG->PIT36_pp1ZalDG)
                 : dzialalnosc->PIT36_ZalDG;
  if (Wypelniono() && zaliczka_dg->Wypelniono()) {
    const bool zwolnienie = pit.DodatkoweInformacje->DodatkoweInformacjeOsoby(OsobaWezla(this))
                                ->PIT36_InfDodat_RokZwolnienieArt44Ust7a->Value();
    if (podpozycje || !zwolnienie)
      AddErr(errMid,
             TUserMsg{"Kwotę zaliczek z dział. gosp. %s oraz najmu i dzierżawy należy wpisać w "
                      "jednej z poz. %s lub poz. %s.",
                      {}},
             {SlowoOsobyKolumny(this), zaliczka_dg->NumerPola(), NumerPola()});
    return;
  }
  if (!CheckAllErrors()) return;
  if (PoleMaWartosc(dzialalnosc->PIT36_PrzychDG->PIT36_pp1PrzychDG) ||
      PoleMaWartosc(dzialalnosc->PIT36_PrzychDG->PIT36_pp3PrzychDG))
    return;
  TPIT36_PrzychNajem* najem = KolumnaOsobyWezla(this, &TPITSkala::DochodyNajem)->PIT36_PrzychNajem;
  if (!PoleMaWartosc(najem->PIT36_ppPrzychNajem) && !PoleMaWartosc(najem->PIT36_pp1PrzychNajem))
    return;
  if (Empty())
    AddErr(errLow,
           TUserMsg{"Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.", {}},
           {"należnej zaliczki", "należnej zaliczki"});
}

}  // namespace calc
