/*
 * Builds the ZAP-3 form and checks what the user entered in it. The tax year picks one of two
 * editions, which decides both the fields that exist and the rules and wording of several checks.
 * Fields reach each other through the form, found from their context. Two pairs of strike-out
 * boxes steer the later parts: the signature pair tells whether the submitter or the
 * representative signs, and so whether the representative's data are wanted, and the NIP/PESEL
 * pair is set from the representative's number and then checked against it.
 */
#include "calc/forms/zap3/zap3.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/tables/bank_accounts.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "shared/polish_text.h"

namespace calc {
namespace {

// The callers that start a check or a calculation test the result for nullptr; the helpers of the
// representative's number rely on their caller having done so.
TZAP3* FormularzZAP3Pola(TFormNode* pPole) { return pPole->GetContextClass<TZAP3>(); }

// The edition of the year's ZAP-3: the newer asks for the parents' names and
// the NIP, the older for the bank's name.
bool NowszeWydanieZAP3() { return ThisYear().ZAP3ZImionamiRodzicowINIP; }

// 26 digits: a Polish account number (NRB) without its country code.
bool RachunekNRBZAP3(std::string_view pTekst) {
  // Length and digits are both required, so a number still holding spaces or dashes fails, and so
  // does one with "PL" in front.
  return pTekst.size() == 26 && pTekst.find_first_not_of("0123456789") == std::string_view::npos;
}

// The first two characters are Latin letters, as a country code is.
bool ZaczynaSieKodemKrajuZAP3(std::string_view pTekst) {
  // Compares plain A–Z and a–z, so the answer does not depend on the locale and Polish letters do
  // not count.
  auto litera = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  return pTekst.size() >= 2 && litera(pTekst[0]) && litera(pTekst[1]);
}

// Drops dashes and spaces and nothing else: "PL 12-34" becomes "PL1234", while a dot or a slash
// stays and can still make the number fail its check.
std::string BezSeparatorowRachunkuZAP3(std::string_view pTekst) {
  std::string wynik;
  for (const char c : pTekst)
    if (c != '-' && c != ' ') wynik.push_back(c);
  return wynik;
}

// The representative's data are superfluous when the submitter signs and
// wanted when the representative does.
void SprawdzDanaOsobyReprezentujacejZAP3(TPoleFormularza* pPole, const char* pNiepotrzebna,
                                         const char* pBrak) {
  // A box that is set means the phrase is struck out, so that party does not sign. With both
  // struck the first branch wins and filled data are called superfluous. With neither struck
  // nothing is said here; the signature box reports that state itself.
  TZAP3* zap3 = FormularzZAP3Pola(pPole);
  if (zap3 == nullptr || !pPole->CheckAllErrors()) return;
  if (zap3->SkreslonoOsobeReprezentujaca()) {
    if (pPole->Wypelniono()) pPole->AddErr(errLow, TUserMsg{pNiepotrzebna, {}});
  } else if (zap3->SkreslonoSkladajacego()) {
    if (!pPole->Wypelniono()) pPole->AddErr(errLow, TUserMsg{pBrak, {}});
  }
}

// Writes a strike-out box from the calculation, unless the user is editing it.
void UstawSkreslenieZAP3(TPFLogiczne* pPole, bool pWartosc) {
  if (!pPole->ShortLock()) pPole->SetValue(pWartosc);
}

// Empties the box instead of writing false, because CheckIdentyfikator asks separately whether
// both boxes are empty. A box the user is editing is left alone here too.
void OproznijSkreslenieZAP3(TPFLogiczne* pPole) {
  if (!pPole->ShortLock()) pPole->SetEmpty(true);
}

}  // namespace

// ---------------------------------------------------------------------------
// Identification

void TZAP3_ImieOjca::DoCheckErrors() {
  // The parents' names go together: one without the other is reported on the blank field, and two
  // blanks are accepted. ZAP3_ImieMatki is used without a null test, which holds because the
  // edition makes both fields or neither.
  TPFTekst::DoCheckErrors();
  TZAP3* zap3 = FormularzZAP3Pola(this);
  if (zap3 == nullptr || !CheckAllErrors()) return;
  if (zap3->ZAP3_ImieMatki->Wypelniono() && !Wypelniono())
    AddErr(errLow, TUserMsg{"Nie podano imienia ojca pomimo podania imienia matki.", {}});
}

// The mirror of the father's check, so that whichever name is left out carries the message.
void TZAP3_ImieMatki::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TZAP3* zap3 = FormularzZAP3Pola(this);
  if (zap3 == nullptr || !CheckAllErrors()) return;
  if (zap3->ZAP3_ImieOjca->Wypelniono() && !Wypelniono())
    AddErr(errLow, TUserMsg{"Nie podano imienia matki pomimo podania imienia ojca.", {}});
}

// The NIP is optional here; just a filled one is checked.
void TZAP3_NumerIDNIP::DoCheckErrors() {
  TNIP::DoCheckErrors();
  if (Wypelniono() && !CheckNIP(Value())) AddErr(errMid, TUserMsg{"Wpisano błędny NIP.", {}});
}

// ---------------------------------------------------------------------------
// Contact and correspondence address

int TZAP3_Telefon::GetMaxLen() { return NowszeWydanieZAP3() ? TPFTekst::GetMaxLen() : 16; }

void TZAP3_Email::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  if (!Empty() && !CheckEmail(Value()))
    AddErr(errMid, TUserMsg{"Wpisany e-mail wydaje się niepoprawny.", {}});
}

void TZAP3_AdresDoKorespondencji::DoCheckErrors() {
  TAdresZKrajem::DoCheckErrors();
  // An untouched correspondence address is left out of the form, not
  // missing.
  if (DeepEmpty()) return;
  // These run as soon as one part of the address is filled, so a half-typed address is checked as
  // a whole.
  CheckNrDomu();
  CheckMiejscowosc();
  CheckKodPocztowy();
  CheckWojewodztwo();
  CheckPowiat();
  CheckGmina();
  CheckPoczta();
  CheckKraj();

  TZAP3* zap3 = FormularzZAP3Pola(this);
  if (zap3 == nullptr || !CheckAllErrors()) return;
  TAdresZKrajem* dom = zap3->DaneIdentyfikacyjneIAdres->AdresZamieszkania;
  // Each part is paired with its counterpart in the home address. Poczta is not among them, so two
  // addresses that differ in it alone count as the same.
  const std::pair<TPFTekst*, TPFTekst*> pary[] = {{Kraj, dom->Kraj},
                                                  {Wojewodztwo, dom->Wojewodztwo},
                                                  {Powiat, dom->Powiat},
                                                  {Gmina, dom->Gmina},
                                                  {Ulica, dom->Ulica},
                                                  {NrDomu, dom->NrDomu},
                                                  {NrLokalu, dom->NrLokalu},
                                                  {Miejscowosc, dom->Miejscowosc},
                                                  {KodPocztowy, dom->KodPocztowy}};
  // The first difference ends the check. Letter case does not matter, two blanks are equal, and a
  // blank against a filled part is a difference.
  for (const auto& [pole, domowe] : pary)
    if (!vaxo::AnsiSameText(pole->Value(), domowe->Value())) return;
  // The message concerns the whole address but is put on one field, so that it appears once.
  Miejscowosc->AddErr(errMid,
                      TUserMsg{"Adres do korespondencji jest taki sam jak adres miejsca "
                               "zamieszkania - w takim przypadku nie wypełnia się części na adres "
                               "do korespondencji.",
                               {}});
}

// ---------------------------------------------------------------------------
// Account for refunds

void TZAP3_KrajSiedzibyBanku::DoCheckErrors() {
  // The country is meant for a foreign account, so entering Poland is reported. Both editions use
  // the same condition and differ in wording.
  TPFTekst3500::DoCheckErrors();
  if (!CheckAllErrors() || !JestPolska(Value())) return;
  if (NowszeWydanieZAP3())
    AddErr(errLow, TUserMsg{"Kraj siedziby banku (oddziału) wypełnia się wyłącznie dla rachunku "
                            "zagranicznego - popraw wprowadzone dane.",
                            {}});
  else
    AddErr(errLow, TUserMsg{"Kraj siedziby banku (oddziału) podać, gdy rachunek jest prowadzony "
                            "za granicą - popraw wprowadzone dane.",
                            {}});
}

// The name is wanted as soon as another account field is filled; an untouched account part gives
// no message.
void TZAP3_NazwaBanku::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  TZAP3* zap3 = FormularzZAP3Pola(this);
  if (zap3 == nullptr || !CheckAllErrors() || !Empty()) return;
  if (zap3->PodanoDaneRachunku(this))
    AddErr(errLow, TUserMsg{"Nie podano pełnej nazwy banku (oddziału) / SKOK.", {}});
}

void TZAP3_PosiadaczRachunku::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  TZAP3* zap3 = FormularzZAP3Pola(this);
  if (zap3 == nullptr || !CheckAllErrors() || !Empty()) return;
  if (zap3->PodanoDaneRachunku(this))
    AddErr(errLow, TUserMsg{"Nie podano posiadacza rachunku.", {}});
}

// An IBAN has at most 34 characters (the country code, two check digits and
// up to 30 of the account); a Polish one is "PL" and 26 digits.
int TZAP3_NumerIBAN::GetMaxLen() { return NowszeWydanieZAP3() ? 34 : TPFTekst3500::GetMaxLen(); }

// Separators are removed just when the bare number passes the account check. Anything else is
// stored as typed, so the user sees his own entry when the error is reported.
void TZAP3_NumerIBAN::SetValue(const std::string& Value) {
  const std::string bez_separatorow = BezSeparatorowRachunkuZAP3(Value);
  if (KontrolaNumeruRachunku(bez_separatorow) == kRachunekPoprawny)
    TPFTekst3500::SetValue(bez_separatorow);
  else
    TPFTekst3500::SetValue(Value);
}

void TZAP3_NumerIBAN::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  TZAP3* zap3 = FormularzZAP3Pola(this);
  if (zap3 == nullptr) return;
  // Runs outside a full check as well. It covers domestic accounts, a blank country included; a
  // number with a foreign country is not put to this test.
  if (!Empty() && zap3->RachunekKrajowy() && KontrolaNumeruRachunku(Value()) != kRachunekPoprawny)
    AddErr(errMid, TUserMsg{"Pełny numer rachunku wydaje się niepoprawny.", {}});
  // The rules below apply once another account field is filled. The field passes itself to be
  // skipped, so a number standing alone goes no further.
  if (!CheckAllErrors() || !zap3->PodanoDaneRachunku(this)) return;
  if (Empty()) {
    AddErr(errLow, TUserMsg{"Nie podano numeru IBAN.", {}});
  } else if (ZaczynaSieKodemKrajuZAP3(Value())) {
    // A country code at the front satisfies both editions, whatever the country field says.
    return;
  } else if (NowszeWydanieZAP3() && zap3->RachunekKrajowy() && RachunekNRBZAP3(Value())) {
    // A Polish account of 26 digits is whole without its "PL".
    return;
  } else if (NowszeWydanieZAP3()) {
    // Two cases arrive here: a number without a code for a foreign account, even one of 26 digits,
    // and a domestic number that is not exactly 26 digits.
    AddErr(errLow,
           TUserMsg{"W przypadku wysyłki elektronicznej numer rachunku w poz. %s powinien "
                    "zaczynać się od dwuliterowego kodu kraju.",
                    {}},
           {NumerPola()});
  } else if (vaxo::AnsiUpperCase(zap3->ZAP3_KrajSiedzibyBanku->Value()) == "POLSKA") {
    // The older edition asks for the country code only of an account the
    // user has said is kept in Poland.
    AddErr(
        errLow,
        TUserMsg{"Numer rachunku w poz. %s powinien zaczynać się od dwuliterowego kodu kraju.", {}},
        {NumerPola()});
  }
}

// A foreign account needs the code in both editions. For a domestic one the newer edition reports
// a filled code as superfluous.
void TZAP3_KodSWIFT::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  TZAP3* zap3 = FormularzZAP3Pola(this);
  if (zap3 == nullptr || !CheckAllErrors()) return;
  if (!NowszeWydanieZAP3()) {
    // The older edition does not object to a SWIFT code of a domestic
    // account.
    if (!zap3->RachunekKrajowy() && Empty())
      AddErr(errLow, TUserMsg{"W przypadku rachunku zagranicznego numer rachunku powinien "
                              "zawierać kod SWIFT.",
                              {}});
  } else if (!zap3->RachunekKrajowy()) {
    // An account counts as foreign when a country other than Poland is entered, so this is not
    // reached with the whole account part blank.
    if (Empty()) AddErr(errLow, TUserMsg{"Nie podano kodu SWIFT dla rachunku zagranicznego.", {}});
  } else if (!Empty()) {
    // A blank country counts as domestic, so a code entered without a country is reported as well.
    AddErr(errLow, TUserMsg{"Kod SWIFT wypełnia się wyłącznie dla rachunku zagranicznego - popraw "
                            "wprowadzone dane.",
                            {}});
  }
}

// ---------------------------------------------------------------------------
// Signature and representative

void TZAP3_Podpis::DoCheckErrors() {
  // The message appears when the field is filled, and its wording follows the signature boxes to
  // name who has to sign on paper.
  TPFTekst240::DoCheckErrors();
  TZAP3* zap3 = FormularzZAP3Pola(this);
  if (zap3 == nullptr || !Wypelniono()) return;
  // Both flags mean "struck out": skladajacy being true says that the submitter does not sign and
  // the representative does.
  const bool skladajacy = zap3->SkreslonoSkladajacego();
  const bool reprezentant = zap3->SkreslonoOsobeReprezentujaca();
  // Equal flags mean both or neither phrase is struck, so the signer is unknown and the message
  // names both.
  if (skladajacy == reprezentant)
    AddErr(errMid, TUserMsg{"Na formularzu papierowym składający / osoba reprezentująca "
                            "składającego powinna złożyć własnoręczny podpis.",
                            {}});
  else if (skladajacy)
    AddErr(errMid, TUserMsg{"Na formularzu papierowym osoba reprezentująca składającego powinna "
                            "złożyć własnoręczny podpis.",
                            {}});
  else
    AddErr(
        errMid,
        TUserMsg{"Na formularzu papierowym składający powinien złożyć własnoręczny podpis.", {}});
}

// Exactly one of the two phrases should be struck. The check covers the pair, and its message is
// put on this box.
void TZAP3_SkresleniePodpisSkladajacego::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  TZAP3* zap3 = FormularzZAP3Pola(this);
  if (zap3 == nullptr || !CheckAllErrors()) return;
  const bool skladajacy = zap3->SkreslonoSkladajacego();
  const bool reprezentant = zap3->SkreslonoOsobeReprezentujaca();
  if (skladajacy && reprezentant)
    AddErr(errLow, TUserMsg{"Skreślono jednocześnie podpis \"składającego\" i \"osoby "
                            "reprezentującej składającego\".",
                            {}});
  else if (!skladajacy && !reprezentant)
    AddErr(errLow, TUserMsg{"Nie skreślono żadnej możliwości: podpis \"składającego\" lub \"osoby "
                            "reprezentującej składającego\".",
                            {}});
}

// This field, the surname and the address below share one rule and differ in their messages: the
// first is for data given needlessly, the second for data left out.
void TZAP3_ImieOsReprezentujacej::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  SprawdzDanaOsobyReprezentujacejZAP3(
      this,
      "Niepotrzebnie podano imię osoby reprezentującej składającego (skreślono \"osoby "
      "reprezentującej składającego\").",
      "Nie podano imienia osoby reprezentującej składającego.");
}

void TZAP3_NazwiskoOsReprezentujacej::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  SprawdzDanaOsobyReprezentujacejZAP3(
      this,
      "Niepotrzebnie podano nazwisko osoby reprezentującej składającego (skreślono \"osoby "
      "reprezentującej składającego\").",
      "Nie podano nazwiska osoby reprezentującej składającego.");
}

void TZAP3_AdresOsReprezentujacej::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  SprawdzDanaOsobyReprezentujacejZAP3(
      this,
      "Niepotrzebnie podano adres do korespondencji osoby reprezentującej składającego "
      "(skreślono \"osoby reprezentującej składającego\").",
      "Nie podano adresu do korespondencji osoby reprezentującej składającego.");
}

void TZAP3_DataWypZgloszenia::DoCheckErrors() {
  TPFData::DoCheckErrors();
  if (CheckAllErrors() && Empty())
    AddErr(errLow, TUserMsg{"Nie podano daty wypełnienia zgłoszenia.", {}});
}

// Keeps the NIP/PESEL boxes in step with the number and reports on it in the same pass. Who signs
// picks the branch: a struck representative makes the number superfluous, a struck submitter makes
// it required and checked, and with neither struck just the boxes are kept up. With both struck
// the first branch applies.
void TZAP3_NumerIDOsReprezentujacej::DoCalculate() {
  TPFTekst240::DoCalculate();
  TZAP3* zap3 = FormularzZAP3Pola(this);
  if (zap3 == nullptr) return;
  if (zap3->SkreslonoOsobeReprezentujaca()) {
    if (CheckAllErrors() && !Empty())
      AddErr(errLow, TUserMsg{"Niepotrzebnie podano identyfikator podatkowy NIP / numer PESEL "
                              "osoby reprezentującej składającego (skreślono \"osoby "
                              "reprezentującej składającego\").",
                              {}});
    // The boxes are not set from a superfluous number, but a strike-out left behind by a deleted
    // one is still taken back.
    KasujSkreslenia();
  } else if (zap3->SkreslonoSkladajacego()) {
    // The two calls share the work: the first acts on a filled number, the second on an empty one,
    // so at most one of them changes anything in a pass.
    UstawSkreslenia();
    KasujSkreslenia();
    if (CheckAllErrors() && Empty())
      AddErr(errLow, TUserMsg{"Nie podano identyfikatora podatkowego NIP / numer PESEL osoby "
                              "reprezentującej składającego.",
                              {}});
    // Has to follow the update of the boxes. Read before it, a box set for the previous number
    // could contradict a new and correct one.
    CheckIdentyfikator();
  } else {
    UstawSkreslenia();
    KasujSkreslenia();
  }
}

// Strikes out the kind the number is not: a valid NIP strikes "numer PESEL" and empties the other
// box, a valid PESEL does the opposite. A number that passes neither check leaves both boxes as
// they are, and CheckIdentyfikator judges it against them.
void TZAP3_NumerIDOsReprezentujacej::UstawSkreslenia() {
  TZAP3* zap3 = FormularzZAP3Pola(this);
  // Boxes are written during calculation alone, so that a plain check changes no data.
  if (!Calculating() || Empty()) return;
  const std::string numer = Value();
  if (CheckNIP(numer)) {
    UstawSkreslenieZAP3(zap3->ZAP3_SkresleniePESELOsReprezentujacej, true);
    OproznijSkreslenieZAP3(zap3->ZAP3_SkreslenieNIPOsReprezentujacej);
  } else if (CheckPESEL(numer)) {
    UstawSkreslenieZAP3(zap3->ZAP3_SkreslenieNIPOsReprezentujacej, true);
    OproznijSkreslenieZAP3(zap3->ZAP3_SkresleniePESELOsReprezentujacej);
  }
}

// Works on an empty number and takes back at most one strike-out per call: that of "numer PESEL"
// first, that of "NIP" when the former is not set.
void TZAP3_NumerIDOsReprezentujacej::KasujSkreslenia() {
  TZAP3* zap3 = FormularzZAP3Pola(this);
  if (!Empty()) return;
  if (zap3->ZAP3_SkresleniePESELOsReprezentujacej->Value())
    zap3->ZAP3_SkresleniePESELOsReprezentujacej->SetValue(false);
  else if (zap3->ZAP3_SkreslenieNIPOsReprezentujacej->Value())
    zap3->ZAP3_SkreslenieNIPOsReprezentujacej->SetValue(false);
}

// First sorts the number by its form, as a NIP, as a PESEL or as neither, and then compares that
// with the boxes. At most one message is added, and an empty number is left to the caller.
void TZAP3_NumerIDOsReprezentujacej::CheckIdentyfikator() {
  if (Empty()) return;
  TZAP3* zap3 = FormularzZAP3Pola(this);
  TPFLogiczne* nip = zap3->ZAP3_SkreslenieNIPOsReprezentujacej;
  TPFLogiczne* pesel = zap3->ZAP3_SkresleniePESELOsReprezentujacej;
  // With both boxes empty there is no statement about the kind, so the number's form alone decides
  // what it is checked as.
  const bool oba_puste = nip->Empty() && pesel->Empty();
  const bool nip_skreslony = nip->Value();
  const bool pesel_skreslony = pesel->Value();
  const std::string numer = Value();
  const TUserMsg bledny_nip{"Wpisano błędny NIP.", {}};
  const TUserMsg bledny_pesel{"Wpisano błędny numer PESEL.", {}};
  if (CheckNIPText(numer)) {
    if (oba_puste) {
      // The form alone has been recognised so far; CheckNIP is the stricter test, and a number can
      // have the form and still fail it.
      if (!CheckNIP(numer)) AddErr(errMid, bledny_nip);
    } else if (nip_skreslony) {
      // The contradiction is reported in place of the number's own validity, because it is unclear
      // which of the two entries is the mistaken one.
      AddErr(errMid, TUserMsg{"Przekreślono napis \"NIP\", mimo że w poz. %s wpisano NIP.", {}},
             {NumerPola()});
    } else if (!CheckNIP(numer)) {
      AddErr(errMid, bledny_nip);
    }
  } else if (CheckPESELText(numer)) {
    // The same three cases as for a NIP, with the condition turned round: the number is checked
    // unless "numer PESEL" is struck, and otherwise the contradiction is reported.
    if (oba_puste || !pesel_skreslony) {
      if (!CheckPESEL(numer)) AddErr(errMid, bledny_pesel);
    } else {
      AddErr(errMid,
             TUserMsg{"Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano numer PESEL.",
                      {}},
             {NumerPola()});
    }
  } else if (oba_puste) {
    // From here on the number has the form of neither kind, so the boxes are the one remaining
    // hint at what was meant.
    AddErr(errMid, TUserMsg{"Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub "
                            "numer PESEL.",
                            {}});
  } else if (nip_skreslony && pesel_skreslony) {
    AddErr(errMid, TUserMsg{"Wpisano identyfikator podatkowy oraz skreślono jednocześnie \"NIP\" "
                            "i \"numer PESEL\".",
                            {}});
  } else if (nip_skreslony) {
    // With "NIP" struck a PESEL was meant, so the unrecognised number is called a wrong PESEL.
    AddErr(errMid, bledny_pesel);
  } else {
    // Covers "numer PESEL" struck out, and also boxes that are not both empty but of which neither
    // is set.
    AddErr(errMid, bledny_nip);
  }
}

// ---------------------------------------------------------------------------
// The form

bool TZAP3::RachunekKrajowy() {
  // A blank country means a domestic account, since the form asks for the country of foreign ones.
  // The account number is then checked as a Polish one, and the newer edition objects to a SWIFT
  // code.
  const std::string kraj = ZAP3_KrajSiedzibyBanku->Value();
  return kraj.empty() || JestPolska(kraj);
}

// Tells whether the user has started on the account part. pPomin is the field that asks, so that
// its own content does not make it demand itself.
bool TZAP3::PodanoDaneRachunku(const TFormNode* pPomin) {
  TPFTekst* pola[] = {ZAP3_KrajSiedzibyBanku, ZAP3_NazwaBanku, ZAP3_PosiadaczRachunku,
                      ZAP3_NumerIBAN, ZAP3_KodSWIFT};
  return std::any_of(std::begin(pola), std::end(pola), [pPomin](TPFTekst* pPole) {
    // The null test is needed because ZAP3_NazwaBanku is not made in the newer edition.
    return pPole != nullptr && pPole != pPomin && !pPole->Empty();
  });
}

bool TZAP3::SkreslonoSkladajacego() { return ZAP3_SkresleniePodpisSkladajacego->Value(); }

bool TZAP3::SkreslonoOsobeReprezentujaca() {
  return ZAP3_SkresleniePodpisOsReprezentujSklad->Value();
}

void TZAP3::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("ZAP-3");
  SetVersion("4");
  DaneIdentyfikacyjneIAdres =
      MakeNode<TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(this, std::string());
  // Only a person identified by PESEL files a ZAP-3; the birth date is not
  // asked for.
  DaneIdentyfikacyjneIAdres->NrIdent->SetPESELEnabled(true);
  DaneIdentyfikacyjneIAdres->NrIdent->SetNIPEnabled(false);
  DaneIdentyfikacyjneIAdres->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetCaption(
      "Identyfikator podatkowy numer PESEL");
  DaneIdentyfikacyjneIAdres->DataUrodzenia->SetEnabled(false);
  NrDokumentu = MakeNode<TZAP3_NrDokumentu>(this, "Nr dokumentu");
  NaczelnikAdresowaniaZgloszenia = MakeNode<TNaczelnikAdresowaniaZgloszenia>(
      this, "Naczelnik urzędu skarbowego, do którego jest adresowane zgłoszenie");
  // Asked once, so that all fields of the form follow one edition. The checks ask again by
  // themselves, so the year must not change between building a form and checking it.
  const bool nowsze = NowszeWydanieZAP3();
  // The parents' names are made together because the check of each reads the other. Code working
  // on the older edition must not use these three pointers.
  if (nowsze) {
    ZAP3_ImieOjca = MakeNode<TZAP3_ImieOjca>(this, "Imię ojca");
    ZAP3_ImieMatki = MakeNode<TZAP3_ImieMatki>(this, "Imię matki");
    ZAP3_NumerIDNIP = MakeNode<TZAP3_NumerIDNIP>(this, "Identyfikator podatkowy NIP");
  }
  ZAP3_Telefon = MakeNode<TZAP3_Telefon>(this, "Telefon");
  ZAP3_Fax = MakeNode<TZAP3_Fax>(this, "Fax");
  ZAP3_Email = MakeNode<TZAP3_Email>(this, "E-mail");
  ZAP3_AdresElektroniczny = MakeNode<TZAP3_AdresElektroniczny>(this, "Adres elektroniczny");
  ZAP3_RezygnacjaZAdresElektroniczny =
      MakeNode<TZAP3_RezygnacjaZAdresElektroniczny>(this, "Rezygnacja z adresu elektronicznego");
  ZAP3_AdresDoKorespondencji = MakeNode<TZAP3_AdresDoKorespondencji>(this, std::string());
  if (nowsze)
    ZAP3_UtrataAktualnAdresDoKorespond = MakeNode<TZAP3_UtrataAktualnAdresDoKorespond>(
        this,
        "Utrata aktualności ostatnio wskazanego adresu do korespondencji, innego niż adres w "
        "części \"Adres miejsca zamieszkania\".");
  ZAP3_KrajSiedzibyBanku =
      MakeNode<TZAP3_KrajSiedzibyBanku>(this, "Kraj siedziby banku (oddziału)");
  // The bank's name belongs to the older edition; code that can also run for the newer one has to
  // test the pointer first.
  if (!nowsze)
    ZAP3_NazwaBanku = MakeNode<TZAP3_NazwaBanku>(this, "Pełna nazwa banku (oddziału) / SKOK");
  ZAP3_PosiadaczRachunku = MakeNode<TZAP3_PosiadaczRachunku>(this, "Posiadacz rachunku");
  // The caption follows the edition: the older one also mentions the SWIFT code of a foreign
  // account.
  ZAP3_NumerIBAN = MakeNode<TZAP3_NumerIBAN>(
      this, nowsze ? "Pełny numer rachunku: Numer IBAN"
                   : "Numer IBAN: Pełny numer rachunku (w przypadku rachunku zagranicznego numer "
                     "rachunku powinien zawierać kod SWIFT)");
  ZAP3_KodSWIFT = MakeNode<TZAP3_KodSWIFT>(
      this,
      "Kod SWIFT: Pełny numer rachunku (w przypadku rachunku zagranicznego numer rachunku "
      "powinien zawierać kod SWIFT)");
  ZAP3_RezygnacjaZwrotNadplatyPodatku =
      MakeNode<TZAP3_RezygnacjaZwrotNadplatyPodatku>(this, "Rezygnacja");
  ZAP3_Podpis =
      MakeNode<TZAP3_Podpis>(this, "Podpis składającego / osoby reprezentującej składającego");
  // The two signature boxes are read through SkreslonoSkladajacego() and
  // SkreslonoOsobeReprezentujaca() without a null test, so they are made in both editions.
  ZAP3_SkresleniePodpisSkladajacego =
      MakeNode<TZAP3_SkresleniePodpisSkladajacego>(this, "Skreśl: \"składającego\"");
  ZAP3_SkresleniePodpisOsReprezentujSklad = MakeNode<TZAP3_SkresleniePodpisOsReprezentujSklad>(
      this, "Skreśl: \"osoby reprezentującej składającego\"");
  ZAP3_ImieOsReprezentujacej = MakeNode<TZAP3_ImieOsReprezentujacej>(this, "Imię");
  ZAP3_AdresOsReprezentujacej =
      MakeNode<TZAP3_AdresOsReprezentujacej>(this, "Adres do korespondencji");
  ZAP3_NazwiskoOsReprezentujacej = MakeNode<TZAP3_NazwiskoOsReprezentujacej>(this, "Nazwisko");
  ZAP3_DataWypZgloszenia = MakeNode<TZAP3_DataWypZgloszenia>(this, "Data wypełnienia zgłoszenia");
  ZAP3_NumerIDOsReprezentujacej =
      MakeNode<TZAP3_NumerIDOsReprezentujacej>(this, "Identyfikator podatkowy NIP / numer PESEL");
  // These two boxes are written from the calculation of ZAP3_NumerIDOsReprezentujacej, again
  // without a null test.
  ZAP3_SkreslenieNIPOsReprezentujacej =
      MakeNode<TZAP3_SkreslenieNIPOsReprezentujacej>(this, "Skreśl: \"NIP\"");
  ZAP3_SkresleniePESELOsReprezentujacej =
      MakeNode<TZAP3_SkresleniePESELOsReprezentujacej>(this, "Skreśl: \"numer PESEL\"");
}

void TZAP3Old::InitializeChilds() {
  TZAP3::InitializeChilds();
  SetVersion("4");
}

// TZAP3Old is registered just for a year with the older edition. The choice is made at the time of
// the call, so the year has to be set before the form kinds are registered.
void RejestrujZAP3(TRejestrRodzajowFormularzy& pRejestr) {
  pRejestr.Rejestruj(FormularzKogoDataClass<TZAP3>());
  if (!NowszeWydanieZAP3()) pRejestr.Rejestruj(FormularzKogoDataClass<TZAP3Old>());
}

}  // namespace calc
