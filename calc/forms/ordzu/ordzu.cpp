/*
 * Builds the tree of the annex and checks the two entities it names. Each rule turns on
 * TORDZU_Podmiot::Istotny: a relevant entity has its data synchronised, asked for and validated,
 * while a filled field of an irrelevant one is reported as needless. The identifier drives the
 * rest of an entity, since its form decides which of the two words is struck out and a valid PESEL
 * supplies the birth date. GetContextData and SynchroTypes name the person and the kind of datum
 * under which a field is kept in step.
 */
#include "calc/forms/ordzu/ordzu.h"

#include <array>
#include <string_view>

#include "calc/engine/format/date_time.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/person_context.h"

namespace calc {
namespace {

// The returns whose filer is a natural person named by surname, first name
// and birth date.
constexpr std::array<std::string_view, 8> kZeznaniaOsob = {
    "TPIT28", "TPIT36L", "TPITSkala", "TPIT38", "TPIT39", "TPITCFC", "TPIT16A", "TPIT19A"};

// Answers false without a main form too, so an annex that stands alone gets the wordings that
// allow a firm.
bool NaZeznaniuOsoby(const TFormNode* pNode) {
  TFormNode* glowny = pNode->GetContextMainForm();
  if (glowny == nullptr) return false;
  for (std::string_view klasa : kZeznaniaOsob)
    if (JestWezlemKlasy(glowny, klasa)) return true;
  return false;
}

// A person's own data are asked for: on a return of a natural person with
// identification messages on.
bool DaneOsobyWymagane(TFormNode* pNode) {
  return NaZeznaniuOsoby(pNode) && pNode->KomunikatyDanychIdentyfikacyjnychAktywne();
}

// Callers use the answer without a null test, so a field that calls this must sit under a
// TORDZU_Podmiot.
TORDZU_Podmiot* PodmiotPola(const TFormNode* pNode) {
  return pNode->GetContextClass<TORDZU_Podmiot>();
}

// A filled datum of an entity that does not concern the return.
void SprawdzZbedne(TPoleFormularza* pPole, bool pWypelnione) {
  // Callers run this for relevant entities too; the last condition makes it do nothing there.
  if (!pPole->CheckAllErrors() || !pWypelnione || PodmiotPola(pPole)->Istotny()) return;
  pPole->AddErr(errLow,
                TUserMsg{"Zbędnie wypełniono poz. %s - formularza nie załączono do wspólnego "
                         "zeznania małżonków.",
                         {}},
                {pPole->NumerPola()});
}

// An empty name of a relevant entity: the person's wording on a return of a
// natural person, else the wording that allows a firm.
void SprawdzNazwe(TPoleFormularza* pPole, const char* pOsoby, const char* pOgolny) {
  if (!pPole->CheckAllErrors() || !pPole->Empty()) return;
  // The test picks the wording only. With identification messages switched off, an empty name is
  // still reported, in the general wording.
  pPole->AddErr(errLow, TUserMsg{DaneOsobyWymagane(pPole) ? pOsoby : pOgolny, {}});
}

// Writes a strike-out worked out from the identifier, unless the user is
// ticking it: a write refused there would still mark the user's tick as
// worked out, and a conversion would then leave it behind.
void UstawSkreslenie(TPFLogiczne* pPole, bool pWartosc) {
  if (!pPole->ShortLock()) pPole->SetValue(pWartosc);
}

}  // namespace

// The template's members are defined in this source file, so only the fields defined here can use
// them. A class in another file deriving from TORDZU_PoleOsoby would not find them at link time.
template <typename Base>
TORDZU_Podmiot* TORDZU_PoleOsoby<Base>::Podmiot() const {
  return PodmiotPola(this);
}

template <typename Base>
bool TORDZU_PoleOsoby<Base>::UstawSynchronizacje() {
  // Asked anew at each calculation, because a change to joint filing makes the spouse's entity
  // relevant or irrelevant.
  const bool istotny = Podmiot()->Istotny();
  this->SetSynchronization(istotny);
  return istotny;
}

// ---------------------------------------------------------------------------
// The identifier

void TORDZU_NumerID::DoCalculate() {
  TPFTekst::DoCalculate();
  // An irrelevant entity keeps its strike-outs as they are; DoCheckErrors reports the ticked ones.
  if (!UstawSynchronizacje()) return;
  TORDZU_Podmiot* p = Podmiot();
  TPFLogiczne* nip = p->ORDZU_SkreslenieNIP;
  TPFLogiczne* pesel = p->ORDZU_SkresleniePESEL;
  if (Empty()) {
    // No identifier rules a word out: the user's strike-out stays, and
    // only one the program made for an identifier since removed goes.
    // Leaving the user's tick to the short lock alone would untick it on
    // the first read after the next edit, a save's among them.
    for (TPFLogiczne* pole : {pesel, nip})
      if (pole->Value() && pole->LastUpdateBy() != lubExternal) UstawSkreslenie(pole, false);
    return;
  }
  // The word that does not apply is struck out: a NIP strikes "numer PESEL" and frees "NIP", a
  // PESEL the reverse. A text that is neither changes no strike-out, so the user's own marks can
  // still tell which number was meant.
  if (CheckNIPText(Value())) {
    UstawSkreslenie(pesel, true);
    UstawSkreslenie(nip, false);
  } else if (CheckPESELText(Value())) {
    UstawSkreslenie(nip, true);
    UstawSkreslenie(pesel, false);
  }
}

void TORDZU_NumerID::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TORDZU_Podmiot* p = Podmiot();
  // Has to come before the relevance test, since an irrelevant entity is the very case it reports
  // and the next line leaves the method for it.
  SprawdzZbedne(this, !Empty());
  if (!p->Istotny()) return;
  if (Empty()) {
    // A missing identifier is a low error shown in a full check only; the errors about a wrong one
    // below are not tied to CheckAllErrors.
    if (CheckAllErrors() && KomunikatyDanychIdentyfikacyjnychAktywne())
      AddErr(errLow, TUserMsg{"Nie podano identyfikatora podatkowego NIP / numer PESEL.", {}});
    return;
  }
  const bool nip = p->ORDZU_SkreslenieNIP->Value();
  const bool pesel = p->ORDZU_SkresleniePESEL->Value();
  const std::string numer = Value();
  const TUserMsg blednyNIP{"Wpisano błędny NIP.", {}};
  const TUserMsg blednyPESEL{"Wpisano błędny numer PESEL.", {}};
  // CheckNIPText recognises the kind of number, CheckNIP then judges the number itself. A
  // contradicting strike-out is reported first and instead of a wrong number, never together with
  // it.
  if (CheckNIPText(numer)) {
    if (nip)
      AddErr(errMid, TUserMsg{"Przekreślono napis \"NIP\", mimo że w poz. %s wpisano NIP.", {}},
             {NumerPola()});
    else if (!CheckNIP(numer))
      AddErr(errMid, blednyNIP);
  } else if (CheckPESELText(numer)) {
    if (pesel)
      AddErr(errMid,
             TUserMsg{"Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano numer PESEL.",
                      {}},
             {NumerPola()});
    else if (!CheckPESEL(numer))
      AddErr(errMid, blednyPESEL);
  } else if (!nip && !pesel) {
    AddErr(errMid, TUserMsg{"Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub "
                            "numer PESEL.",
                            {}});
  } else if (nip && pesel) {
    AddErr(errMid, TUserMsg{"Wpisano identyfikator podatkowy oraz skreślono jednocześnie "
                            "\"NIP\" i \"numer PESEL\".",
                            {}});
  } else {
    // Exactly one word is struck here, so the other tells what the user meant: with "NIP" struck
    // the number must be a PESEL, and it is reported as a wrong PESEL.
    AddErr(errMid, nip ? blednyPESEL : blednyNIP);
  }
}

std::string TORDZU_NumerID::GetContextData() { return KluczOsoby(this); }
// Uses the kind key of TNumerIdentyfikacyjny, so the field is matched with the person's
// identifier. Another key here would tie it to a different datum.
std::string TORDZU_NumerID::SynchroTypes() {
  return std::string(TNumerIdentyfikacyjny::kKluczRodzaju);
}

void TORDZU_SkreslenieNIP::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  SprawdzZbedne(this, Value());
}

void TORDZU_SkresleniePESEL::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  SprawdzZbedne(this, Value());
}

// ---------------------------------------------------------------------------
// Names

void TORDZU_NazwaPelnaNazwisko::DoCalculate() {
  TPFTekst3500::DoCalculate();
  // The relevance it returns is not needed: a name has nothing further to work out.
  UstawSynchronizacje();
}

void TORDZU_NazwaPelnaNazwisko::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  SprawdzZbedne(this, !Empty());
  if (Podmiot()->Istotny())
    SprawdzNazwe(this, "Nie podano nazwiska.", "Nie podano nazwy pełnej lub nazwiska.");
}

std::string TORDZU_NazwaPelnaNazwisko::GetContextData() { return KluczOsoby(this); }
std::string TORDZU_NazwaPelnaNazwisko::SynchroTypes() {
  return std::string(TNazwisko::kKluczRodzaju);
}

void TORDZU_NazwaSkrocPierwszeImie::DoCalculate() {
  TPFTekst3500::DoCalculate();
  UstawSynchronizacje();
}

void TORDZU_NazwaSkrocPierwszeImie::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  SprawdzZbedne(this, !Empty());
  if (Podmiot()->Istotny())
    SprawdzNazwe(this, "Nie podano pierwszego imienia.",
                 "Nie podano nazwy skróconej lub pierwszego imienia.");
}

std::string TORDZU_NazwaSkrocPierwszeImie::GetContextData() { return KluczOsoby(this); }
std::string TORDZU_NazwaSkrocPierwszeImie::SynchroTypes() {
  return std::string(TPierwszeImie::kKluczRodzaju);
}

// ---------------------------------------------------------------------------
// Birth date and REGON

void TORDZU_DataUrodzenia::DoCalculate() {
  TPFData::DoCalculate();
  if (!UstawSynchronizacje()) return;
  const std::string numer = Podmiot()->ORDZU_NumerID->Value();
  // An empty or wrong number gives no date, and the date already in the field then stays.
  if (!CheckPESEL(numer)) return;
  UstawDateUrodzeniaZPESEL(this, PESELToBirthDate(numer));
}

void TORDZU_DataUrodzenia::DoCheckErrors() {
  TPFData::DoCheckErrors();
  TORDZU_Podmiot* p = Podmiot();
  SprawdzZbedne(this, !Empty());
  if (!p->Istotny() || !CheckAllErrors()) return;
  const std::string numer = p->ORDZU_NumerID->Value();
  const bool regon = !p->ORDZU_REGON->Empty();
  if (Empty()) {
    // On a natural person's return the date is asked for only with identification messages on. On
    // other returns a REGON may stand in for it, so only the lack of both is reported.
    if (DaneOsobyWymagane(this))
      AddErr(errLow, TUserMsg{"Nie podano daty urodzenia.", {}});
    else if (!NaZeznaniuOsoby(this) && !regon)
      AddErr(errLow, TUserMsg{"Nie podano daty urodzenia lub REGON.", {}});
    return;
  }
  // Compares whole days: a time of day in either value must not count as a disagreement.
  if (CheckPESEL(numer) && DatePart(Value()) != DatePart(PESELToBirthDate(numer)))
    AddErr(errLow,
           TUserMsg{"Data urodzenia i numer PESEL podany w poz. %s są niezgodne.",
                    "Data urodzenia i numer PESEL są niezgodne."},
           {p->ORDZU_NumerID->NumerPola()});
  // Having both is an error only in tax years whose settings say so.
  if (regon && ThisYear().ORDZUDataUrodzeniaIREGON)
    AddErr(errLow, TUserMsg{"Podano jednocześnie datę urodzenia i REGON.", {}});
}

std::string TORDZU_DataUrodzenia::GetContextData() { return KluczOsoby(this); }
std::string TORDZU_DataUrodzenia::SynchroTypes() {
  return std::string(TDataUrodzenia::kKluczRodzaju);
}

void TORDZU_REGON::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  SprawdzZbedne(this, !Empty());
  // REGON is not a TORDZU_PoleOsoby and so has no Podmiot(); it finds its entity through the
  // helper. An empty number is no error here.
  if (PodmiotPola(this)->Istotny() && !Empty() && !CheckREGON(Value()))
    AddErr(errMid, TUserMsg{"Wpisano błędny REGON.", {}});
}

// ---------------------------------------------------------------------------
// Entities

void TORDZU_Podmiot::InitializeChilds() {
  // All seven pointers must be set before a calculation or check, because the fields reach one
  // another through the entity.
  TFormulKogoData::InitializeChilds();
  ORDZU_NumerID =
      MakeNode<TORDZU_NumerID>(this, "Identyfikator podatkowy NIP / numer PESEL podmiotu");
  ORDZU_SkreslenieNIP = MakeNode<TORDZU_SkreslenieNIP>(this, "NIP");
  ORDZU_SkresleniePESEL = MakeNode<TORDZU_SkresleniePESEL>(this, "numer PESEL");
  ORDZU_NazwaPelnaNazwisko =
      MakeNode<TORDZU_NazwaPelnaNazwisko>(this, "Nazwa pełna * / Nazwisko **");
  ORDZU_NazwaSkrocPierwszeImie =
      MakeNode<TORDZU_NazwaSkrocPierwszeImie>(this, "Nazwa skrócona * / Pierwsze imię **");
  ORDZU_DataUrodzenia = MakeNode<TORDZU_DataUrodzenia>(this, "Data urodzenia **");
  ORDZU_REGON = MakeNode<TORDZU_REGON>(this, "REGON *");
}

bool TORDZU_Podmiot::Istotny() const {
  if (PodatnikOnForm()) return true;
  TFormNode* glowny = GetContextMainForm();
  // The other person counts only on a TPITSkala return with joint taxation; on any other main
  // form, or with none, just the first test can make an entity relevant.
  return glowny != nullptr && JestWezlemKlasy(glowny, "TPITSkala") &&
         OpodatkowanieWspolneMalzonkow(glowny);
}

void TORDZU_Podmioty::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  // Anyone but kdPod is taken as kdMal, so the first entity is the form's own person. The captions
  // go by position: on a form of kdMal, that person stands under "Dane podatnika".
  const TKogoDane wlasny = KogoDane() == kdPod ? kdPod : kdMal;
  FPodmiot[0] = MakeNode<TORDZU_Podmiot>(this, wlasny, true, "Dane podatnika");
  FPodmiot[1] = MakeNode<TORDZU_Podmiot>(this, InnaOsoba(wlasny), false, "Dane małżonka");
}

TORDZU_Podmiot* TORDZU_Podmioty::GetPodmiotByIndex(int i) const {
  // The index counts from 1, so 0 is refused as well and never becomes position -1 of the array.
  if (i != 1 && i != 2) throw vaxo::Exception("Nieznany podmiot ORD-ZU");
  return FPodmiot[i - 1];
}

TORDZU_Podmiot* TORDZU_Podmioty::PodmiotByKogoData(TKogoDane k) const {
  return FPodmiot[0]->KogoDane() == k ? FPodmiot[0] : FPodmiot[1];
}

void TORDZU_UzasadnPrzyczynZlozeniaKorekty::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  // Does not depend on the entities: a full check always wants the text.
  if (CheckAllErrors() && Empty())
    AddErr(errLow, TUserMsg{"Nie podano treści uzasadnienia przyczyn złożenia korekty.", {}});
}

// ---------------------------------------------------------------------------
// The annex

void TORDZU::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("ORD-ZU");
  SetVersion("2");
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  // The group has no caption of its own; the two entities inside carry theirs.
  ORDZU_Podmioty = MakeNode<TORDZU_Podmioty>(this, std::string());
  ORDZU_UzasadnPrzyczynZlozeniaKorekty =
      MakeNode<TORDZU_UzasadnPrzyczynZlozeniaKorekty>(this, "Treść uzasadnienia");
}

}  // namespace calc
