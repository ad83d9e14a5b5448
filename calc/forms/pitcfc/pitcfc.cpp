/*
 * Builds the tree of a PIT/CFC return, checks its positions and works out the calculated ones. The
 * positions share no state but the tree itself: a position finds the return above it with
 * PITCFCWezla and reads its neighbours through the pointers set in InitializeChilds, so the
 * children must be made before a check or calculation runs. The amounts form a chain: the income
 * times the reduced share, less the deductions, gives the base, the base gives the 19 % tax, and
 * the tax caps the deduction for tax paid abroad and leaves the tax due. Checks attach messages to
 * positions and change no amounts.
 */
#include "calc/forms/pitcfc/pitcfc.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/money/rounding.h"
#include "calc/engine/tables/identifier_checks.h"

namespace calc {
namespace {

// The first %s takes the number of the empty position and the second that of the filled one;
// SprawdzPare passes them in that order.
constexpr const char* kBrakPozycji = "Nie wypełniono poz. %s pomimo wypełnienia poz. %s.";

// The empty field is reported under the full check.
void SprawdzBrak(TPoleFormularza* pPole, const char* pKomunikat) {
  // Outside the full check a gap stays silent, so a half-filled form is not flooded with messages.
  // The message goes to the field passed in, which lets a parent node check its children with the
  // same helper.
  if (pPole->Empty() && pPole->CheckAllErrors()) pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

// One of a pair filled without the other, under the full check.
void SprawdzPare(TPoleFormularza* pPole, TPoleFormularza* pPartner) {
  // Only the empty side is reported. With 32 filled and 33 empty, the call made for 33 adds the
  // error and the call made for 32 adds nothing; with both empty or both filled neither does.
  if (pPole->Empty() && !pPartner->Empty() && pPole->CheckAllErrors())
    pPole->AddErr(errLow, TUserMsg{kBrakPozycji, {}}, {pPole->NumerPola(), pPartner->NumerPola()});
}

}  // namespace

// Accepts a null node and then returns null. The checks treat a null result as "not on a PIT/CFC"
// and skip the comparison with other positions.
TPITCFC* PITCFCWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPITCFC>() : nullptr;
}

// The text comes from the virtual KomunikatBraku, so one check serves the company's name, the
// country code and the identification number. The base check runs first and its findings are kept.
void TPITCFC_Wymagany::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  SprawdzBrak(this, KomunikatBraku());
}

void TPITCFC_DataOd::DoCheckErrors() {
  TPFData::DoCheckErrors();
  SprawdzBrak(this, "Nie podano daty \"Od\".");
}

// The order of the two dates is tested here and not in TPITCFC_DataOd, so a reversed period is
// reported once, on the end date.
void TPITCFC_DataDo::DoCheckErrors() {
  TPFData::DoCheckErrors();
  SprawdzBrak(this, "Nie podano daty \"Do\".");
  TPITCFC* pit = PITCFCWezla(this);
  // The comparison needs both dates; a missing one is already reported by its own position.
  if (pit == nullptr || Empty() || pit->PITCFC_DataOd->Empty() || !CheckAllErrors()) return;
  // The test is strict, so a period that starts and ends on the same day passes.
  if (pit->PITCFC_DataOd->Value() > Value())
    AddErr(errMid,
           TUserMsg{"Data \"Do\" jest wcześniejsza od daty \"Od\" - popraw wprowadzone dane.", {}});
}

// Shared by both share positions, which differ here in the text for a missing share. Beyond that
// it only informs: extra decimals are allowed and raise no error.
void TPITCFC_Udzial::DoCheckErrors() {
  TPFProcent::DoCheckErrors();
  SprawdzBrak(this, KomunikatBraku());
  if (Empty()) return;
  // The input value is used because the note concerns what was typed. For 33.3333 the rounded
  // 33.33 differs from the input and the note appears; for 33.5 both sides are 33.50 and it does
  // not. A share outside 0 to 100 gets no note.
  const long double udzial = InputValue();
  // A share within range may have more decimals than the e-filing keeps.
  if (udzial >= 0 && udzial <= 100 &&
      RoundCurrencyByType(rtNearest, 0.01, udzial) != ExtendedToCurrency(udzial))
    AddInfo(TUserMsg{"W poz. %s dopuszczono wprowadzenie udziału podatnika z dowolną ilością "
                     "miejsc po przecinku (w celu wykonania dokładnych obliczeń), a wysyłka do "
                     "systemu e-Deklaracje zaokrągla tę wartość do dwóch miejsc po przecinku.",
                     {}},
            {NumerPola()});
}

// The check of TPITCFC_Udzial runs first and reports a missing share, so the code after it deals
// only with a filled one. The unreduced share is found through the company node, which holds both.
void TPITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow::DoCheckErrors() {
  TPITCFC_Udzial::DoCheckErrors();
  auto* spolka = GetContextClass<TPITCFC_ZagrSpolkaKontrolowana>();
  if (spolka == nullptr || Empty()) return;
  TPITCFC_UdzialPodatnikWZagrSpKontrolow* udzial = spolka->PITCFC_UdzialPodatnikWZagrSpKontrolow;
  // The reduced share may equal the full one but not exceed it: 40 against 40 passes, 45 against
  // 40 is an error. Unlike the checks for gaps, this one does not wait for the full check.
  if (!udzial->Empty() && InputValue() > udzial->InputValue())
    AddErr(errMid,
           TUserMsg{"Udział podatnika w poz. %s nie może być większy od udziału z poz. %s.", {}},
           {NumerPola(), udzial->NumerPola()});
}

// The pointers are null until this runs, and DoCheckErrors and the calculation of the taxpayer's
// income rely on them.
void TPITCFC_ZagrSpolkaKontrolowana::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITCFC_NazwaZagrSpKontrolow = MakeNode<TPITCFC_NazwaZagrSpKontrolow>(this, "Nazwa pełna");
  PITCFC_KodKrajuWydaniaNrIdentZagrSpKontrolow =
      MakeNode<TPITCFC_KodKrajuWydaniaNrIdentZagrSpKontrolow>(
          this, "Kod kraju wydania numeru identyfikacyjnego");
  PITCFC_NrIdentZagrSpKontrolow =
      MakeNode<TPITCFC_NrIdentZagrSpKontrolow>(this, "Numer identyfikacyjny");
  Kraj = MakeNode<TKraj>(this, "Kraj");
  Miejscowosc = MakeNode<TMiejscowosc>(this, "Miejscowość");
  KodPocztowy = MakeNode<TKodPocztowy>(this, "Kod pocztowy");
  Ulica = MakeNode<TUlica>(this, "Ulica");
  NrDomu = MakeNode<TNrDomu>(this, "Nr domu");
  NrLokalu = MakeNode<TNrLokalu>(this, "Nr lokalu");
  // The company's address is its own, never the taxpayer's.
  for (TFormNode* pole : {static_cast<TFormNode*>(Kraj), static_cast<TFormNode*>(Miejscowosc),
                          static_cast<TFormNode*>(KodPocztowy), static_cast<TFormNode*>(Ulica),
                          static_cast<TFormNode*>(NrDomu), static_cast<TFormNode*>(NrLokalu)})
    pole->SetSynchronization(false);
  PITCFC_UdzialPodatnikWZagrSpKontrolow = MakeNode<TPITCFC_UdzialPodatnikWZagrSpKontrolow>(
      this, "Udział podatnika w zagranicznej spółce kontrolowanej");
  PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow =
      MakeNode<TPITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow>(
          this, "Udział podatnika po pomniejszeniu (art. 30f ust. 12 ustawy)");
}

// The address fields are of types shared with other forms, so the demand that they be filled is
// made here, by their parent. Street and flat number are not asked for, as an address may have
// neither.
void TPITCFC_ZagrSpolkaKontrolowana::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  SprawdzBrak(Kraj, "Nie podano kraju.");
  SprawdzBrak(NrDomu, "Nie podano numeru domu.");
  SprawdzBrak(Miejscowosc, "Nie podano miejscowości.");
  SprawdzBrak(KodPocztowy, "Nie podano kodu pocztowego.");
  // The format test applies only to a Polish address, since other countries write their codes
  // differently; for those a filled code is enough. An empty code is left out because the line
  // above has already reported it.
  if (CheckAllErrors() && JestPolska(Kraj->Value()) && !KodPocztowy->Empty() &&
      !IsValidKodPocztowy(KodPocztowy->Value()))
    KodPocztowy->AddErr(errMid, TUserMsg{"Wpisano niepoprawny kod pocztowy.", {}});
}

// This check and the one of the art. 30f ust. 3 position mirror each other: each looks at its own
// emptiness and the partner's content, so the error lands on the position still to be filled.
void TPITCFC_LacznePrzychZagrSpKontrolow::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (TPITCFC* pit = PITCFCWezla(this))
    SprawdzPare(this, pit->PITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb);
}

void TPITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (TPITCFC* pit = PITCFCWezla(this)) SprawdzPare(this, pit->PITCFC_LacznePrzychZagrSpKontrolow);
}

// A derived percentage: revenue of 25 000,00 out of 100 000,00 gives 25. It does not enter the
// calculation of the tax.
void TPITCFC_UdzialPrzychWLacznePrzychZagrSpKontrolow::DoCalculate() {
  TPFProcent::DoCalculate();
  TPITCFC* pit = PITCFCWezla(this);
  TPFKwotowe* laczne = pit->PITCFC_LacznePrzychZagrSpKontrolow;
  TPFKwotowe* przychody = pit->PITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb;
  // No share of a revenue of 0,00: the ratio has no value.
  if (laczne->Empty() || przychody->Empty() || laczne->Value() == 0) {
    // Emptying the position also removes a share left from an earlier calculation, and it keeps
    // "no ratio" apart from a true share of 0.
    SetEmpty(true);
    return;
  }
  // Both amounts are turned into floating point before the division, so the quotient is not cut to
  // the decimals of a currency amount before it is multiplied by 100.
  SetValue(CurrencyToExtended(przychody->Value()) / CurrencyToExtended(laczne->Value()) * 100);
}

// Ties this income to the company's tax: once the whole tax (43a) is given, the income is needed
// as the divisor of the deduction. An entered 0,00 counts as filled and satisfies the check.
void TPITCFC_DochodZagrSpKontrolowArt30fUst7::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITCFC* pit = PITCFCWezla(this);
  if (pit == nullptr || !Empty() || !CheckAllErrors()) return;
  if (!pit->PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow
           ->PITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow->Empty())
    AddErr(errLow,
           TUserMsg{"Nie podano dochodu zagranicznej spółki kontrolowanej ustalonego zgodnie z "
                    "art. 30f ust. 7 ustawy pomimo podania całkowitego podatku dochodowego "
                    "zapłaconego przez zagraniczną spółkę kontrolowaną. Jeśli dochodu nie było, "
                    "wpisz 0,00.",
                    {}});
}

// Uses the share after reduction, not the full one: 40 % of 10 000,00 gives 4 000,00.
void TPITCFC_DochodPrzypadajNaPodatnika::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITCFC* pit = PITCFCWezla(this);
  TPITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow* udzial =
      pit->PITCFC_ZagrSpolkaKontrolowana->PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow;
  // A missing share counts as 0, so the income comes out as 0,00 and the later steps still have an
  // amount to work with.
  const long double procent = udzial->Empty() ? 0 : udzial->Value();
  SetValue(ExtendedToCurrency(
      procent / 100 *
      CurrencyToExtended(FieldAmount(pit->PITCFC_DochodZagrSpKontrolowArt30fUst7))));
}

// Adds up the dividends, the proceeds of the sale and the amounts not deducted before. A further
// kind of deduction has to join this list to reach the tax base.
void TPITCFC_RazemOdliczenia::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITCFC* pit = PITCFCWezla(this);
  SetAsVariant(EmptyAwareSum({pit->PITCFC_DywidOtrzymOdZagrSpKontrolow,
                              pit->PITCFC_KwZOdplatZbycUdzialWZagrSpKontrolow,
                              pit->PITCFC_KwNieodliczWLatachPoprzedArt30fUst6}));
}

// Income of 4 000,00 less deductions of 1 500,00 leaves a base of 2 500,00. Deductions of 5 000,00
// would give 0, and the 1 000,00 over is not stored by this step.
void TPITCFC_PodstawaOpodatkowania::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPITCFC* pit = PITCFCWezla(this);
  const Currency dochod = FieldAmount(pit->PITCFC_DochodPrzypadajNaPodatnika);
  const Currency odliczenia = FieldAmount(pit->PITCFC_RazemOdliczenia);
  SetValue(odliczenia <= dochod ? AmountSub(dochod, odliczenia) : 0);
}

// A base of 2 500,00 gives 475,00. This result is used twice later: as the cap on the deduction
// and as the amount the deduction is taken from.
void TPITCFC_ObliczonyPodatekArt30fUst1St19Proc::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITCFC* pit = PITCFCWezla(this);
  SetValue(ExtendedToCurrency(CurrencyToExtended(FieldAmount(pit->PITCFC_PodstawaOpodatkowania)) *
                              0.19L));
}

// Counterpart of the check on the art. 30f ust. 5 income below: the deduction needs both values,
// so either one filled alone brings an error on the other. They meet through the deduction node,
// their common parent.
void TPITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  auto* odliczenie = GetContextClass<TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow>();
  if (odliczenie == nullptr || !Empty() || !CheckAllErrors()) return;
  if (!odliczenie->PITCFC_ppDochodUstalonyZgodnieZArt30fUst5Ustawy->Empty())
    AddErr(errLow,
           TUserMsg{"Nie podano całkowitego podatku dochodowego zapłaconego przez zagraniczną "
                    "spółkę kontrolowaną pomimo podania dochodu ustalonego zgodnie z art. 30f "
                    "ust. 5 ustawy.",
                    {}});
}

void TPITCFC_ppDochodUstalonyZgodnieZArt30fUst5Ustawy::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  auto* odliczenie = GetContextClass<TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow>();
  if (odliczenie == nullptr || !Empty() || !CheckAllErrors()) return;
  // When 43a is filled, this check asks for 43b and the check of the art. 30f ust. 7 income asks
  // for 35, so the inputs of the deduction are requested together.
  if (!odliczenie->PITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow->Empty())
    AddErr(errLow, TUserMsg{"Nie podano dochodu ustalonego zgodnie z art. 30f ust. 5 ustawy pomimo "
                            "podania całkowitego podatku dochodowego zapłaconego przez zagraniczną "
                            "spółkę kontrolowaną.",
                            {}});
}

// The two inputs and the uncapped result are children of the deduction, and DoCalculate reads and
// writes them straight through these pointers.
void TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow =
      MakeNode<TPITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow>(
          this, "Całkowity podatek dochodowy zapłacony przez zagraniczną spółkę kontrolowaną");
  PITCFC_ppDochodUstalonyZgodnieZArt30fUst5Ustawy =
      MakeNode<TPITCFC_ppDochodUstalonyZgodnieZArt30fUst5Ustawy>(
          this, "Dochód ustalony zgodnie z art. 30f ust. 5 ustawy");
  PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolowPrzedPrzycDoLimit =
      MakeNode<TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolowPrzedPrzycDoLimit>(this,
                                                                                 std::string());
}

// Takes the part of the company's tax that matches 43b out of 35, then caps it by the 19 % tax.
// With 43b at 2 000,00, 35 at 10 000,00 and 43a at 3 000,00 the part is 600,00; against a tax of
// 475,00 the deduction becomes 475,00.
void TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITCFC* pit = PITCFCWezla(this);
  TPFKwotowe* podatek = PITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow;
  TPFKwotowe* dochod5 = PITCFC_ppDochodUstalonyZgodnieZArt30fUst5Ustawy;
  TPFKwotowe* dochod7 = pit->PITCFC_DochodZagrSpKontrolowArt30fUst7;
  // No part of the company's tax falls on an income of 0,00.
  if (podatek->Empty() || dochod5->Empty() || dochod7->Empty() || dochod7->Value() == 0) {
    // Both results are emptied together, otherwise an uncapped amount from an earlier calculation
    // would remain beside an empty deduction.
    PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolowPrzedPrzycDoLimit->SetEmpty(true);
    SetEmpty(true);
    return;
  }
  // The ratio stays in floating point until the end and is turned into an amount once, after the
  // multiplication.
  const Currency przed = ExtendedToCurrency(CurrencyToExtended(dochod5->Value()) /
                                            CurrencyToExtended(dochod7->Value()) *
                                            CurrencyToExtended(podatek->Value()));
  // The uncapped amount is stored before the cap is applied, so it keeps 600,00 even when the
  // deduction is lowered to 475,00.
  PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolowPrzedPrzycDoLimit->SetValue(przed);
  TPFKwotowe* obliczony = pit->PITCFC_ObliczonyPodatekArt30fUst1St19Proc;
  const Currency limit = FieldAmount(obliczony);
  // Only a tax strictly below the computed part triggers the cap and the note; when they are equal
  // the amount stands unchanged and nothing is said. The note is attached to 43a but names the
  // deduction and the tax position.
  if (limit < przed) {
    podatek->AddInfo(TUserMsg{"Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s.", {}},
                     {NumerPola(), obliczony->NumerPola()});
    SetValue(limit);
    return;
  }
  SetValue(przed);
}

// Last step of the chain: a tax of 475,00 less a deduction of 475,00 leaves 0. The floor keeps the
// result from going below 0 should the deduction exceed the tax.
void TPITCFC_PodatekNaleznyPoOdliczZaRokPodatk::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPITCFC* pit = PITCFCWezla(this);
  const Currency nalezny =
      AmountSub(FieldAmount(pit->PITCFC_ObliczonyPodatekArt30fUst1St19Proc),
                FieldAmount(pit->PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow));
  SetValue(nalezny < 0 ? 0 : nalezny);
}

// Makes the positions from the head of the form to the annex lists. A new position needs its
// pointer in the class and its node made here before other positions may read it.
void TPITCFC::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-CFC");
  SetVersion("2");
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  PITCFC_DataOd = MakeNode<TPITCFC_DataOd>(this, "Od");
  PITCFC_DataDo = MakeNode<TPITCFC_DataDo>(this, "Do");
  UrzadSkarbowy = MakeNode<TPITCFC_US>(
      this,
      "Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, a "
      "gdy zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - według "
      "ostatniego miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w sprawach "
      "opodatkowania osób zagranicznych)");
  CelZlozenia = MakeNode<TPITCFC_CelZlozeniaFormularza>(this, "Cel złożenia formularza");
  DaneIdentyfikacyjne =
      MakeNode<TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(this, "Dane identyfikacyjne");
  // Allows the taxpayer to be identified by either NIP or PESEL. The calls must follow the
  // creation of DaneIdentyfikacyjne, because they go through its NrIdent child.
  DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
  PITCFC_ZagrSpolkaKontrolowana = MakeNode<TPITCFC_ZagrSpolkaKontrolowana>(this, std::string());
  PITCFC_LacznePrzychZagrSpKontrolow = MakeNode<TPITCFC_LacznePrzychZagrSpKontrolow>(
      this, "Łączne przychody zagranicznej spółki kontrolowanej");
  PITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb =
      MakeNode<TPITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb>(
          this,
          "Przychody zagranicznej spółki kontrolowanej, o których mowa w art. 30f ust. 3 pkt 3 "
          "lit. b ustawy");
  // The caption refers to the other revenue by its field name, so renaming that field means
  // changing this text too.
  PITCFC_UdzialPrzychWLacznePrzychZagrSpKontrolow =
      MakeNode<TPITCFC_UdzialPrzychWLacznePrzychZagrSpKontrolow>(
          this,
          "Udział przychodów z poz. PITCFC.PITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb w "
          "łącznych przychodach zagranicznej spółki kontrolowanej");
  PITCFC_DochodZagrSpKontrolowArt30fUst7 = MakeNode<TPITCFC_DochodZagrSpKontrolowArt30fUst7>(
      this, "Dochód zagranicznej spółki kontrolowanej ustalony zgodnie z art. 30f ust. 7 ustawy");
  PITCFC_DochodPrzypadajNaPodatnika =
      MakeNode<TPITCFC_DochodPrzypadajNaPodatnika>(this, "Dochód przypadający na podatnika");
  PITCFC_DywidOtrzymOdZagrSpKontrolow = MakeNode<TPITCFC_DywidOtrzymOdZagrSpKontrolow>(
      this, "Dywidendy otrzymane od zagranicznej spółki kontrolowanej");
  PITCFC_KwZOdplatZbycUdzialWZagrSpKontrolow =
      MakeNode<TPITCFC_KwZOdplatZbycUdzialWZagrSpKontrolow>(
          this, "Kwota z odpłatnego zbycia udziału w zagranicznej spółce kontrolowanej");
  PITCFC_KwNieodliczWLatachPoprzedArt30fUst6 =
      MakeNode<TPITCFC_KwNieodliczWLatachPoprzedArt30fUst6>(
          this, "Kwoty nieodliczone w latach poprzednich, o których mowa w art. 30f ust. 6 ustawy");
  PITCFC_RazemOdliczenia = MakeNode<TPITCFC_RazemOdliczenia>(this, "Razem odliczenia");
  PITCFC_PodstawaOpodatkowania =
      MakeNode<TPITCFC_PodstawaOpodatkowania>(this, "Podstawa opodatkowania");
  PITCFC_ObliczonyPodatekArt30fUst1St19Proc = MakeNode<TPITCFC_ObliczonyPodatekArt30fUst1St19Proc>(
      this, "Obliczony podatek – zgodnie art. 30f ust. 1 ustawy przy zastosowaniu stawki 19%");
  PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow =
      MakeNode<TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow>(
          this,
          "Odliczenie podatku zapłaconego przez zagraniczną spółke kontrolowaną (art. 30f ust. "
          "13 ustawy)");
  PITCFC_PodatekNaleznyPoOdliczZaRokPodatk = MakeNode<TPITCFC_PodatekNaleznyPoOdliczZaRokPodatk>(
      this, "Podatek należny po odliczeniach za rok podatkowy");
  PITCFC_OPP = MakeNode<TOPP>(this, std::string());
  PITCFC_InneInformacje = MakeNode<TPFTekst3500>(
      this, "... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)");
  PITCFC_PodpisPodatnika = MakeNode<TPITCFC_PodpisPodatnika>(this, "Podpis podatnika");
  PITCFC_ImieINazwiskoPelnomocnika =
      MakeNode<TPFTekst3500>(this, "Imię i nazwisko oraz podpis pełnomocnika");
  ORDZUy = MakeNode<TORDZUy>(this, std::string());
  USPWy = MakeNode<TUSPWy>(this, "USPWy");
}

// Whether the return is a correction is read from the purpose-of-filing field each time, so no
// second flag has to be kept in step.
bool TPITCFC::IsKorekta() { return CelZlozenia->KorektaZeznania->Value(); }

void TPITCFC::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  // Both annex lists are handed over here; a further list added to the form must be named in this
  // call as well to be rebuilt.
  OdtworzZalaczniki(*this, Node(), {ORDZUy, USPWy});
}

void RejestrujPITCFC(TRejestrRodzajowFormularzy& pRejestr) {
  pRejestr.Rejestruj(FormularzKogoDataClass<TPITCFC>());
}

}  // namespace calc
