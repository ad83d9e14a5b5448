// The checks of the PIT-37 refund account and of the large family card.
#include "calc/forms/pit_skala/settlement/refund_account.h"

#include <algorithm>
#include <string>

#include "calc/engine/tables/bank_accounts.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/settlement/child_relief_refund.h"
#include "calc/forms/pit_skala/settlement/refund_signatures.h"

namespace calc {
namespace {

// Only ASCII letters are raised, so "Polska" and "polska" both compare equal to "POLSKA", while
// the other bytes, such as those of Polish letters, pass through unchanged. Blanks are not
// trimmed.
std::string WielkieLiteryKrajuBanku(std::string pTekst) {
  std::transform(pTekst.begin(), pTekst.end(), pTekst.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  return pTekst;
}

// Both cases are accepted, as the account number is not raised to capitals before the country code
// is tested.
bool LiteraKoduKrajuRachunku(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// An overpayment or a total refund greater than 0.
bool ZwrotNaleznyNaRachunek(TPITSkala& pPIT) {
  return KwotaPola(pPIT.KwDoZaplaty->PIT36PIT37_Nadplata) > 0 ||
         KwotaPola(pPIT.KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu) > 0;
}

// The bank country is empty or Poland.
bool RachunekPolski(TPITSkala& pPIT) {
  TPIT37_KrajSiedzibyBankuOddz* kraj = pPIT.PIT37_KrajSiedzibyBankuOddz;
  return kraj->Empty() || WielkieLiteryKrajuBanku(kraj->Value()) == "POLSKA";
}

// Asks for the one option of joint taxation with a living spouse; another way of taxation, chosen
// or not, does not count. The account and the family card checks share this condition.
bool RachunekOpodatkowanieZZyjacymMalzonkiem(TPITSkala& pPIT) {
  return WybranoSposobOpodatkowania(
      pPIT, pPIT.PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym);
}

}  // namespace

// Looks first for account data without a reporting person, then for a spouse's tick that the way
// of taxation does not allow. The second check depends neither on a refund nor on the full check.
void TPIT37_OsobaZglaszajacaRachunek::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!pit.JestPIT37()) return;
  const bool zaznaczono =
      PIT37_PodatnikZglaszajRachunek->Value() || PIT37_MalzonekZglaszajRachunek->Value();
  TPIT37_PelnyNumerRach* numer = pit.PIT37_PelnyNumerRach;
  // One filled item among the holder, the country, the IBAN and the SWIFT code is enough to count
  // as account data.
  const bool dane = pit.PIT37_PosiadaczRachunku->Wypelniono() ||
                    pit.PIT37_KrajSiedzibyBankuOddz->Wypelniono() ||
                    numer->PIT37_NumerIBAN->Wypelniono() || numer->PIT37_KodSWIFT->Wypelniono();
  // The return stands outside the inner test, so the method ends here even when the message is
  // held back. Nothing is lost: with neither box ticked the spouse check below could not apply.
  if (ZwrotNaleznyNaRachunek(pit) && dane && !zaznaczono) {
    if (CheckAllErrors())
      PIT37_PodatnikZglaszajRachunek->AddErr(
          errLow, TUserMsg{"Nie określono osoby zgłaszającej rachunek.", {}});
    return;
  }
  if (PIT37_MalzonekZglaszajRachunek->Value() && !RachunekOpodatkowanieZZyjacymMalzonkiem(pit))
    PIT37_MalzonekZglaszajRachunek->AddErr(
        errMid,
        TUserMsg{"Wskazanie rachunku, którego posiadaczem (współposiadaczem) nie jest podatnik, a "
                 "jest nim małżonek, jest możliwe jedynie w przypadku wybrania jako sposób "
                 "opodatkowania \"wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w "
                 "art. 6 ust. 2 ustawy\" - popraw dane.",
                 {}});
}

// The check runs on a copy without dashes and blanks, and that copy is stored only if it passes. A
// number that fails is stored exactly as given, so the user finds their own typing and not a
// half-changed form of it.
void TPIT37_NumerIBAN::SetValue(const std::string& Value) {
  std::string bez_odstepow;
  for (char c : Value)
    if (c != '-' && c != ' ') bez_odstepow.push_back(c);
  TPFTekst::SetValue(KontrolaNumeruRachunku(bez_odstepow) == kRachunekPoprawny ? bez_odstepow
                                                                               : Value);
}

void TPIT37_NumerIBAN::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!pit.JestPIT37()) return;
  const std::string numer = Value();
  if (CheckAllErrors()) {
    TPIT37_OsobaZglaszajacaRachunek* osoba = pit.PIT37_OsobaZglaszajacaRachunek;
    // Any other sign that an account is being given makes the IBAN required: a ticked person, the
    // holder, the bank's country or the filled number node. Without one, an empty IBAN is accepted
    // even when a refund is due.
    const bool wskazano = osoba->PIT37_PodatnikZglaszajRachunek->Value() ||
                          osoba->PIT37_MalzonekZglaszajRachunek->Value() ||
                          pit.PIT37_PosiadaczRachunku->Wypelniono() ||
                          pit.PIT37_KrajSiedzibyBankuOddz->Wypelniono() ||
                          pit.PIT37_PelnyNumerRach->Wypelniono();
    if (ZwrotNaleznyNaRachunek(pit) && wskazano && Empty())
      AddErr(errLow, TUserMsg{"Nie podano numeru IBAN.", {}});
    else if (!Empty() && (numer.size() < 3 || !LiteraKoduKrajuRachunku(numer[0]) ||
                          !LiteraKoduKrajuRachunku(numer[1])))
      AddErr(errLow,
             TUserMsg{"Numer rachunku w poz. %s powinien zaczynać się od dwuliterowego kodu kraju.",
                      {}},
             {NumerPola()});
  }
  // This check also runs outside the full check. An empty country counts as Poland, so a foreign
  // number entered without its country is tested too; a filled foreign country turns the test off.
  if (!Empty() && RachunekPolski(pit) && KontrolaNumeruRachunku(numer) != kRachunekPoprawny)
    AddErr(errMid, TUserMsg{"Pełny numer rachunku wydaje się niepoprawny.", {}});
}

void TPIT37_KodSWIFT::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!CheckAllErrors() || !pit.JestPIT37()) return;
  TPIT37_KrajSiedzibyBankuOddz* kraj = pit.PIT37_KrajSiedzibyBankuOddz;
  // The code is asked for only once a foreign country is filled in. With the country empty the
  // account is treated as Polish and nothing is reported.
  if (kraj->Wypelniono() && WielkieLiteryKrajuBanku(kraj->Value()) != "POLSKA" && Empty())
    AddErr(errLow, TUserMsg{"W przypadku rachunku zagranicznego należy podać kod SWIFT.", {}});
}

// Poland is accepted as a country by the number check but reported here, because a domestic
// account is meant to leave this position empty.
void TPIT37_KrajSiedzibyBankuOddz::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (CheckAllErrors() && pit.JestPIT37() && WielkieLiteryKrajuBanku(Value()) == "POLSKA")
    AddErr(errLow, TUserMsg{"Kraj siedziby banku (oddziału) uzupełnić wyłącznie, gdy wskazano "
                            "rachunek zagraniczny.",
                            {}});
}

void TPIT36PIT37_PosiadaWaznKDR::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  // Unlike the account checks, this one is tied neither to PIT-37 nor to the full check.
  if (!PIT36PIT37_MalzonekPosiadaWaznKDR->Value() || RachunekOpodatkowanieZZyjacymMalzonkiem(pit))
    return;
  PIT36PIT37_MalzonekPosiadaWaznKDR->AddErr(
      errLow,
      TUserMsg{"W poz. %s można zaznaczyć kwadrat \"małżonek\" wyłącznie w przypadku zaznaczenia "
               "w poz. %s kwadratu nr 2.",
               {}},
      {PIT36PIT37_MalzonekPosiadaWaznKDR->NumerPola(),
       pit.PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->NumerPola()});
}

// The checks here and in the IBAN field read both boxes without a null test, so the children must
// be created before any check runs.
void TPIT37_OsobaZglaszajacaRachunek::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT37_PodatnikZglaszajRachunek = MakeNode<TPIT37_PodatnikZglaszajRachunek>(this, "Podatnik");
  PIT37_MalzonekZglaszajRachunek = MakeNode<TPIT37_MalzonekZglaszajRachunek>(this, "Małżonek");
}

// The person check and the IBAN check reach into this node from outside, so both fields must exist
// by then as well.
void TPIT37_PelnyNumerRach::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT37_NumerIBAN = MakeNode<TPIT37_NumerIBAN>(this, "Numer IBAN");
  PIT37_KodSWIFT = MakeNode<TPIT37_KodSWIFT>(this, "Kod SWIFT");
}

void TPIT36PIT37_PosiadaWaznKDR::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_PodatnikPosiadaWaznKDR =
      MakeNode<TPIT36PIT37_PodatnikPosiadaWaznKDR>(this, "podatnik");
  PIT36PIT37_MalzonekPosiadaWaznKDR =
      MakeNode<TPIT36PIT37_MalzonekPosiadaWaznKDR>(this, "małżonek");
}

}  // namespace calc
