// The research and development relief of a person on PIT-36 (art. 26e):
// the qualified costs shown on the person's first PIT/BR, this year's
// deduction up to the income after the earlier deductions, the costs left
// for the following years, and the request for a refund (art. 26ea).
#include "calc/forms/pit_skala/deductions/rd_relief.h"

#include <string>
#include <vector>

#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

// The PIT/BR fields the relief reads, by the annex model's class names.
constexpr const char* kBRKosztyWRoku = "TPITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG";
constexpr const char* kBRLacznaKwota = "TPITBR_LacznaKwPodlegOdlicz";
constexpr const char* kBRKwotaDoZwrotu = "TPITBR_KwDoZwrotu";

// The PIT/BR amount the refund under art. 26ea asks for: a position of its
// own on the form with the research-centre status, the amount to refund on
// the older form.
const char* KlasaKwotyArt26ea() {
  return ThisYear().ModelPITBR ? "TPITBR_KwArt26eaUst1I2" : kBRKwotaDoZwrotu;
}
constexpr const char* kBRKosztyDoOdliczenia = "TPITBR_KwKosztKwalifikPodlegOdlicz";
constexpr const char* kBRKosztyZPoprzednichLat =
    "TPITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8";

// The block of the node's person may hold data: the return's own person, or
// the spouses file jointly.
bool BlokUlgiBROtwarty(const TFormNode* pNode) {
  return PodatnikOnFormSekcji(pNode) || ZeznanieWezla(pNode).WypelnianiePolMalzonkaDozwolone();
}

std::vector<TFormularz*> PITBROsoby(const TFormNode* pNode) {
  TPITSkala& pit = ZeznanieWezla(pNode);
  if (pit.VaxoBR == nullptr) return {};
  return ZalacznikiListy(pit.VaxoBR->VaxoBROsoby(OsobaWezla(pNode)));
}

// A field of the person's first PIT/BR; nullptr without an annex or field.
TPoleFormularza* PolePierwszegoPITBR(const TFormNode* pNode, const char* pKlasa) {
  const std::vector<TFormularz*> br = PITBROsoby(pNode);
  return br.empty() ? nullptr : PoleZalacznika(br.front(), pKlasa);
}

Variant WartoscPITBR(const TFormNode* pNode, const char* pKlasa) {
  TPoleFormularza* pole = PolePierwszegoPITBR(pNode, pKlasa);
  return pole != nullptr ? pole->AsVariant() : Variant();
}

std::string PozycjaPolaBR(TPoleFormularza* pPole) {
  return pPole != nullptr ? pPole->NumerPola() : std::string();
}

TOdliczeniaOdDochoduOsoby* BlokOdliczen(const TFormNode* pNode) {
  return KolumnaOsobyWezla(pNode, &TPITSkala::OdliczeniaOdDochoduMalzonkow);
}

// The income after the exempt income, the losses and the contributions (D)
// and its position; the years without the position compute it.
TPoleFormularza* PozycjaDochoduCzesci(const TFormNode* pNode) {
  return KolumnaOsobyWezla(pNode, &TPITSkala::OdliczeniaOdDochoduStratMalzonkow)
      ->PIT36_DochodPoOdliczenCzesc;
}

// D − O: the room for this year's deduction.
Currency LimitOdliczeniaBR(const TFormNode* pNode) {
  TPoleFormularza* czesc = PozycjaDochoduCzesci(pNode);
  const Currency d = czesc != nullptr
                         ? KwotaPola(czesc)
                         : DochodPoOdliczeniuCzesciOsoby(ZeznanieWezla(pNode), OsobaWezla(pNode));
  return AmountSub(d, KwotaPola(BlokOdliczen(pNode)->PIT36PIT37_OdliczeniaOdDochodu));
}

bool OstatnioZObliczen(TPoleFormularza* pPole) {
  return pPole->GetLastUpdateBy() == lubCalculations;
}

}  // namespace

// ---------------------------------------------------------------------------
// Qualified costs shown on PIT/BR

void TPIT36_KwKosztKwalifikWykazNaPITBR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!BlokUlgiBROtwarty(this) || ZeznanieJestPIT37(this)) return;
  if (PITBROsoby(this).empty())
    SetEmpty(true);
  else
    SetAsVariant(WartoscPITBR(this, kBRKosztyWRoku));
}

void TPIT36_KwKosztKwalifikWykazNaPITBR::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (!BlokUlgiBROtwarty(this)) SprawdzPoleMalzonka(this);
}

TOwned<TError> TPIT36_KwKosztKwalifikWykazNaPITBR::ValueNotEqualMessage() {
  const std::string W = OsobaWezla(this) == kdPod ? "podatnika" : "małżonka";
  if (PITBROsoby(this).empty())
    return NowyBladPozycji(
        errHigh,
        "Nie załączono załącznika(-ów) PIT/BR %s. Do poz. %s zostanie przeniesiona kwota z "
        "załącznika PIT/BR %s - proszę załączyć PIT/BR %s i wypełnić na nim odpowiednie pozycje.",
        {W, NumerPola(), W, W});
  return NowyBladPozycji(errHigh,
                         "Do poz. %s zostanie przeniesiona kwota kosztów kwalifikowanych z "
                         "załącznika PIT/BR %s. Proszę wypełnić odpowiednie pozycje w załączniku "
                         "PIT/BR %s.",
                         {NumerPola(), W, W});
}

// ---------------------------------------------------------------------------
// This year's deduction

void TPIT36_OdliczZTytKosztKwalifikWRokuPodatk::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SetIsResultField(false);
  if (BlokUlgiBROtwarty(this) && !ZeznanieJestPIT37(this)) {
    TOdliczeniaOdDochoduOsoby* blok = BlokOdliczen(this);
    TPIT36_KwKosztKwalifikWykazNaPITBR* koszty = blok->PIT36_KwKosztKwalifikWykazNaPITBR;
    const bool program = PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Tak->Value();
    const Currency limit = LimitOdliczeniaBR(this);
    if (!PoleMaWartosc(koszty)) {
      if (program) SetEmpty(true);
    } else if (program) {
      if (limit >= KwotaPola(koszty)) {
        SetAsVariant(koszty->AsVariant());
        if (CheckAllErrors())
          AddInfo(
              TUserMsg{"Program obliczył maksymalną kwotę (tj. przepisał kwotę z poz. %s).", {}},
              {koszty->NumerPola()});
      } else {
        SetValue(limit);
        if (CheckAllErrors())
          AddInfo(TUserMsg{"Program obliczył maksymalną kwotę (tj. kwotę z poz. %s ograniczył do "
                           "limitu z poz. %s pomniejszonego o kwotę z poz. %s).",
                           {}},
                  {koszty->NumerPola(), PozycjaPolaBR(PozycjaDochoduCzesci(this)),
                   blok->PIT36PIT37_OdliczeniaOdDochodu->NumerPola()});
      }
    } else {
      // The user's own amount; one the program computed before goes.
      if (OstatnioZObliczen(this)) SetEmpty(true);
      if (Empty() && CheckAllErrors())
        AddErr(errLow,
               TUserMsg{"Nie podano kwoty odliczenia z tytułu kosztów kwalifikowanych w roku "
                        "podatkowym pomimo wypełnienia poz. %s. Jeśli kwota nie podlega odliczeniu "
                        "w roku podatkowym, wpisz 0,00.",
                        {}},
               {koszty->NumerPola()});
      if (Empty()) return;
    }
    if (KwotaPola(this) > 0 && KwotaPola(this) > limit)
      AddErr(errHigh,
             TUserMsg{"Odliczenie nie może przekroczyć kwoty z poz. %s pomniejszonej o kwotę z "
                      "poz. %s.",
                      {}},
             {PozycjaPolaBR(PozycjaDochoduCzesci(this)),
              blok->PIT36PIT37_OdliczeniaOdDochodu->NumerPola()});
  }
  PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->SetCaption(
      "Czy program ma obliczyć kwotę w poz. " +
      NumerPozycjiAnalitycznej(
          "PIT36PIT37PITOsobaFizyczna.PIT36_OdliczZTytKosztKwalifikWRokuPodatk.Kwota") +
      " (tj. przepisać kwotę z poz. " +
      NumerPozycjiAnalitycznej(
          "PIT36PIT37PITOsobaFizyczna.PIT36_KwKosztKwalifikWykazNaPITBR.Kwota") +
      " ewentualnie przyciętą do limitu z poz. " +
      NumerPozycjiAnalitycznej("PIT36PIT37PITOsobaFizyczna.PIT36_DochodPoOdliczenCzesc.Kwota") +
      " pomniejszonego o kwotę z poz. " +
      NumerPozycjiAnalitycznej("PIT36PIT37PITOsobaFizyczna.PIT36PIT37_OdliczeniaOdDochodu.Kwota") +
      ")?\r\nUwaga: zweryfikuj stan faktyczny z warunkami wymienionymi w art. 26e ustawy "
      "możliwości zastosowania tego sposobu obliczeń.");
}

void TPIT36_OdliczZTytKosztKwalifikWRokuPodatk::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (!BlokUlgiBROtwarty(this)) SprawdzPoleMalzonka(this);
}

void TPIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan::DoCheckErrors() {
  TPoleLogiczneTakNie::DoCheckErrors();
  if (!BlokUlgiBROtwarty(this)) {
    SprawdzPoleMalzonka(this);
    return;
  }
  if (ZeznanieJestPIT37(this) || !CheckAllErrors() || !Empty()) return;
  if (PoleMaWartosc(BlokOdliczen(this)->PIT36_KwKosztKwalifikWykazNaPITBR))
    AddErr(errLow, TUserMsg{"Nie dokonano wyboru w poz. %s.", {}}, {NumerPola()});
}

// ---------------------------------------------------------------------------
// Costs left for the following years

namespace {

// The earlier rule: only in an open block of a PIT-36 and on request, by
// the published interpretation of the refund case.
void KosztyNastepnychLatWgInterpretacji(TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8* pN,
                                        bool pProgram) {
  bool ustawiono = false;
  if (BlokUlgiBROtwarty(pN) && !ZeznanieJestPIT37(pN) && pProgram) {
    const std::vector<TFormularz*> br = PITBROsoby(pN);
    if (br.empty()) {
      pN->SetEmpty(true);
      ustawiono = true;
      if (pN->CheckAllErrors())
        pN->AddErr(errLow,
                   TUserMsg{"Nie załączono PIT/BR %s - program nie może obliczyć kwoty w poz. %s "
                            "(zgodnie z interpretacją opisaną w pliku pomocy).",
                            {}},
                   {SlowoOsobyKolumny(pN), pN->NumerPola()});
    } else {
      bool zwrot = false;
      for (TFormularz* zalacznik : br)
        zwrot = zwrot || PoleMaWartosc(PoleZalacznika(zalacznik, kBRKwotaDoZwrotu));
      const Currency odliczenie =
          KwotaPola(BlokOdliczen(pN)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk);
      if (!zwrot) {
        pN->SetValue(AmountSub(VarToAmount(WartoscPITBR(pN, kBRKosztyDoOdliczenia)), odliczenie));
      } else {
        const Currency pozostale = VarToAmount(WartoscPITBR(pN, kBRKosztyZPoprzednichLat));
        pN->SetValue(pozostale > odliczenie ? AmountSub(pozostale, odliczenie) : 0);
      }
      ustawiono = true;
      if (pN->CheckAllErrors())
        pN->AddInfo(TUserMsg{"Program obliczył kwotę w poz. %s zgodnie z interpretacją opisaną w "
                             "pliku pomocy.",
                             {}},
                    {pN->NumerPola()});
    }
  }
  if (!ustawiono && OstatnioZObliczen(pN)) pN->SetEmpty(true);
  pN->SetIsResultField(false);
}

}  // namespace

void TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  auto* pytanie = PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan;
  const bool program = pytanie->Tak->Value();
  if (ThisYear().KosztyKwalifikowaneNastepnychLatWgInterpretacji) {
    KosztyNastepnychLatWgInterpretacji(this, program);
    return;
  }
  if (!BlokUlgiBROtwarty(this)) SprawdzPoleMalzonka(this);
  const Currency odliczenie =
      KwotaPola(BlokOdliczen(this)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk);
  bool ustawiono = false;
  if (program) {
    if (PITBROsoby(this).empty()) {
      SetEmpty(true);
      ustawiono = true;
      AddErr(errLow,
             TUserMsg{"Nie załączono PIT/BR - program nie może obliczyć kwoty w poz. %s.", {}},
             {NumerPola()});
    } else {
      TPoleFormularza* laczna = PolePierwszegoPITBR(this, kBRLacznaKwota);
      SetValue(AmountSub(KwotaPola(laczna), odliczenie));
      ustawiono = true;
      if (CheckAllErrors())
        AddInfo(TUserMsg{"Program obliczył kwotę w poz. %s jako różnicę kwot z poz. %s PIT/BR %s "
                         "i poz. %s z PIT-36/PIT-36S.",
                         {}},
                {NumerPola(), PozycjaPolaBR(laczna), SlowoOsobyKolumny(this),
                 BlokOdliczen(this)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk->NumerPola()});
    }
  }
  if (!ustawiono && OstatnioZObliczen(this)) SetEmpty(true);
  if (pytanie->Nie->Value() && CheckAllErrors() && !PITBROsoby(this).empty() &&
      KwotaPola(PolePierwszegoPITBR(this, kBRLacznaKwota)) > odliczenie && Empty())
    AddErr(errLow,
           TUserMsg{"Nie podano kwoty kosztów kwalifikowanych do odliczenia w latach następnych "
                    "zgodnie z art. 26e ust. 8 ustawy. Jeśli kwota nie będzie odliczana, wpisz "
                    "0,00.",
                    {}},
           {});
  SetIsResultField(program);
}

void TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan::DoCalculate() {
  TPoleLogiczneTakNie::DoCalculate();
  if (!CheckAllErrors() || Tak->Value() || Nie->Value() || PITBROsoby(this).empty()) return;
  const Currency odliczenie =
      KwotaPola(BlokOdliczen(this)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk);
  if (KwotaPola(PolePierwszegoPITBR(this, kBRLacznaKwota)) > odliczenie &&
      KwotaPola(PolePierwszegoPITBR(this, KlasaKwotyArt26ea())) <= 0)
    AddErr(errLow, TUserMsg{"Nie dokonano wyboru w poz. %s.", {}}, {NumerPola()});
}

// ---------------------------------------------------------------------------
// Request for a refund (art. 26ea)

void TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!CheckAllErrors() || !pit.JestPIT36()) return;
  const std::string W = SlowoOsobyKolumny(this);
  const bool brak = PITBROsoby(this).empty();
  TPoleFormularza* kwota = PolePierwszegoPITBR(this, KlasaKwotyArt26ea());
  if (Value()) {
    if (brak)
      AddErr(errLow,
             TUserMsg{"Zaznaczono kwadrat w poz. %s a nie dołączono do zestawu PIT/BR %s.", {}},
             {NumerPola(), W});
    else if (!PoleMaWartosc(kwota))
      AddErr(errLow,
             TUserMsg{"Zaznaczono kwadrat w poz. %s a na pierwszym PIT/BR %s nie podano kwoty w "
                      "poz. %s.",
                      {}},
             {NumerPola(), W, PozycjaPolaBR(kwota)});
    return;
  }
  if (brak || KwotaPola(kwota) <= 0) return;
  const bool tylkoPIT36S =
      pit.PITSkala_SkresleniePIT36 != nullptr && pit.PITSkala_SkresleniePIT36S != nullptr &&
      pit.PITSkala_SkresleniePIT36->Value() && !pit.PITSkala_SkresleniePIT36S->Value();
  if (tylkoPIT36S) return;
  AddErr(errLow,
         TUserMsg{ThisYear().KomunikatArt26eaZPrzecinkiem
                      ? "Nie zaznaczono kwadratu w poz. %s, a na pierwszym PIT/BR %s podano "
                        "kwotę w poz. %s."
                      : "Nie zaznaczono kwadratu w poz. %s a na pierwszym PIT/BR %s podano kwotę "
                        "w poz. %s.",
                  {}},
         {NumerPola(), W, PozycjaPolaBR(kwota)});
}

void TPIT36_OdliczZTytKosztKwalifikWRokuPodatk::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan =
      MakeNode<TPIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan>(this, std::string());
}

void TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan =
      MakeNode<TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan>(this,
                                                                                    std::string());
}

}  // namespace calc
