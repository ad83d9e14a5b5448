/*
 * Builds and checks a person's identification data and the option groups of an input form, and
 * supplies the routines its rows use on amounts. An identifier is first sorted by its shape into
 * NIP, PESEL or neither; TDaneIdentOsFiz then uses that kind to set the strike-out boxes, derive
 * the birth date and pick the messages. The kind is only as fresh as the identifier's last
 * calculation, so the checks depend on the calculation having run. Identifier, names and birth
 * date share their values through synchronisation keys, with KontekstOsoby telling taxpayer from
 * spouse. The row routines work only on the fields passed to them and keep no state.
 */
#include "calc/forms/info_returns/input_form_fields.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/identification.h"

namespace calc::wspolne_pola {
namespace {

// Synchronisation keys the person's identification fields share with the
// identification sections of every other form and with the person's own
// copy of the data.
constexpr const char* kKluczIdentyfikatora = "{9469CAA6-D5A4-4EC5-832E-855B63F2D0CE}";
constexpr const char* kKluczNazwiska = "{7BB816B3-1D2C-4AD2-9CE2-15B79C4213ED}";
constexpr const char* kKluczImienia = "{3A7141AC-7675-434A-B02A-EC5D7AEBC60C}";
constexpr const char* kKluczDatyUrodzenia = "{5B53E886-61D7-4BAA-886A-196FE08CF2B0}";

// The field keys above are the same for both persons, so these context keys keep the taxpayer's
// data apart from the spouse's.
constexpr const char* kKontekstPodatnika = "{D6E6207C-286C-44E8-9CA1-F43EF77A0F5D}";
constexpr const char* kKontekstMalzonka = "{7DFE8B52-8F1D-426B-B12E-18ADF556493F}";

// The whole text is a signed decimal number that fits 64 bits.
bool IdentyfikatorJestLiczba(std::string_view pText) {
  // std::from_chars accepts a minus but not a plus, so a leading plus is removed first.
  if (!pText.empty() && pText.front() == '+') pText.remove_prefix(1);
  if (pText.empty()) return false;
  std::int64_t value = 0;
  const auto result = std::from_chars(pText.data(), pText.data() + pText.size(), value);
  // A number too large for 64 bits fails through ec; trailing characters, as in "123a", leave ptr
  // short of the end. Both give false.
  return result.ec == std::errc() && result.ptr == pText.data() + pText.size();
}

// Positions count from 1, so position 4 is index 3. The length is tested first, which keeps a
// short text from being read past its end.
bool MyslnikiNa(std::string_view pText, std::initializer_list<std::size_t> pPozycje) {
  for (const std::size_t pozycja : pPozycje)
    if (pText.size() < pozycja || pText[pozycja - 1] != '-') return false;
  return true;
}

// Matches the class by name through its ancestors, so a form derived from the named one counts
// too. A null form matches nothing.
bool FormularzKlasy(const TFormNode* pForm, std::string_view pNazwa) {
  return pForm != nullptr && KlasaDziedziczyPoNazwie(pForm->ClassType(), pNazwa);
}

// A form answers for itself and any other node for the form around it, so the tests below work
// from a section as well as from a field.
const TFormNode* FormularzPolaWejsciowego(const TFormNode* pNode) {
  if (pNode == nullptr) return nullptr;
  return pNode->IsForm() ? pNode : pNode->GetContextForm();
}

bool WFormularzuOswiadczen(const TFormNode* pNode) {
  const TFormNode* form = FormularzPolaWejsciowego(pNode);
  return FormularzKlasy(form, klasy::kPITOP) || FormularzKlasy(form, "TOSDP");
}

}  // namespace

// A node with no person around it, or with a person other than taxpayer or spouse, gets an empty
// context.
std::string KontekstOsoby(const TFormNode* pNode) {
  const vaxo::IPtr<IKogoDane> kogo = pNode->GetContextInterface<IKogoDane>();
  if (!kogo) return {};
  switch (kogo->GetKogoDane()) {
    case kdPod:
      return kKontekstPodatnika;
    case kdMal:
      return kKontekstMalzonka;
    default:
      return {};
  }
}

// Appends the attribute without looking for an existing one, so call it once for an element. An
// empty version leaves no attribute at all.
void ZapiszWersjeFormularza(pugi::xml_node pElement, const std::string& pWersja) {
  if (pElement && !pWersja.empty()) pElement.append_attribute("version").set_value(pWersja.c_str());
}

// A missing element and a missing attribute both give an empty text, so the caller can't tell them
// apart.
std::string WersjaZapisanegoFormularza(pugi::xml_node pElement) {
  return pElement ? pElement.attribute("version").value() : std::string();
}

// On these forms the messages about missing identification data are withheld; TIdPESELLubNIP and
// CheckBrakDanych both ask here first.
bool WFormularzuWejsciowym(const TFormNode* pNode) {
  const TFormNode* form = FormularzPolaWejsciowego(pNode);
  return FormularzKlasy(form, klasy::kPIT11) || FormularzKlasy(form, klasy::kPIT40A11A) ||
         FormularzKlasy(form, klasy::kPIT8C) || FormularzKlasy(form, klasy::kPITR);
}

// ---------------------------------------------------------------------------
// Identifier

bool JestNIP(std::string_view pText) {
  // Tests the shape only; the check digit is left to CheckNIP. Ten digits pass without dashes, or
  // with dashes grouped as in 123-45-67-890 (positions 4, 7 and 10) or 123-456-78-90 (positions 4,
  // 8 and 11).
  std::string digits;
  for (const char c : pText)
    if (c != '-') digits.push_back(c);
  if (digits.size() != 10 || !IdentyfikatorJestLiczba(digits)) return false;
  if (pText.size() == 10) return true;
  return MyslnikiNa(pText, {4, 7, 10}) || MyslnikiNa(pText, {4, 8, 11});
}

// Tests length and digits only, so a number with a wrong check digit still counts as a PESEL and
// CheckIdentyfikator can name the mistake precisely.
bool JestPESEL(std::string_view pText) {
  return pText.size() == 11 && IdentyfikatorJestLiczba(pText);
}

TRodzajIdentyfikatora TIdPESELLubNIP::RodzajIdentyfikatora() {
  // The kind is a plain member, not a field value, so the read has to be announced here for the
  // reader to be linked to this field.
  NotifyRead();
  return FRodzajIdentyfikatora;
}

void TIdPESELLubNIP::AfterConstruction() {
  TPFTekst240::AfterConstruction();
  SetSynchronization(true);
}

// Sorts the current text by shape and stores the kind for the section. An empty text ends as
// riUndefined, so removing the identifier also drops the earlier kind.
void TIdPESELLubNIP::DoCalculate() {
  TPFTekst240::DoCalculate();
  const std::string text = Value();
  if (JestNIP(text))
    FRodzajIdentyfikatora = riNip;
  else if (JestPESEL(text))
    FRodzajIdentyfikatora = riPesel;
  else
    FRodzajIdentyfikatora = riUndefined;
}

void TIdPESELLubNIP::DoCheckErrors() {
  TPFTekst240::DoCheckErrors();
  // The missing identifier is reported only in a full check and outside the input forms. On the
  // statement forms it also needs the identification messages switched on; other forms don't ask
  // for that switch here, unlike CheckBrakDanych.
  if (!CheckAllErrors() || !Empty() || WFormularzuWejsciowym(this)) return;
  if (WFormularzuOswiadczen(this) && !KomunikatyDanychIdentyfikacyjnychAktywne()) return;
  AddErr(errLow, TUserMsg{"Nie podano identyfikatora podatkowego NIP / numer PESEL.", {}});
}

std::string TIdPESELLubNIP::SynchroTypes() { return kKluczIdentyfikatora; }
std::string TIdPESELLubNIP::GetContextData() { return KontekstOsoby(this); }

std::string TNazwisko::SynchroTypes() { return kKluczNazwiska; }
std::string TNazwisko::GetContextData() { return KontekstOsoby(this); }

std::string TImie::SynchroTypes() { return kKluczImienia; }
std::string TImie::GetContextData() { return KontekstOsoby(this); }

std::string TDataUrodzenia::SynchroTypes() { return kKluczDatyUrodzenia; }

void TIdPESELLubNIP::SetValue(const std::string& Value) {
  TPFTekst240::SetValue(Value);
  // Only a filled text goes to the person's copy, so clearing the identifier through this call
  // doesn't wipe the copy. The surname and first name follow the same rule.
  if (!Value.empty()) ZapiszDoKopiiOsoby(this, kKluczIdentyfikatora, Variant::FromString(Value));
}

void TNazwisko::SetValue(const std::string& Value) {
  TPFTekst240::SetValue(Value);
  if (!Value.empty()) ZapiszDoKopiiOsoby(this, kKluczNazwiska, Variant::FromString(Value));
}

void TImie::SetValue(const std::string& Value) {
  TPFTekst240::SetValue(Value);
  if (!Value.empty()) ZapiszDoKopiiOsoby(this, kKluczImienia, Variant::FromString(Value));
}

void TDataUrodzenia::SetValue(TDateTime Value) {
  TPFData::SetValue(Value);
  // Each written date is passed on without a test for emptiness, as the variant read back after
  // the base class has stored it.
  ZapiszDoKopiiOsoby(this, kKluczDatyUrodzenia, AsVariant());
}
std::string TDataUrodzenia::GetContextData() { return KontekstOsoby(this); }
TDateTime TDataUrodzenia::Min() { return NajwczesniejszaDataUrodzenia(); }
TDateTime TDataUrodzenia::Max() { return NajpozniejszaDataUrodzenia(); }

void TDataUrodzenia::DoCheckErrors() {
  TPFData::DoCheckErrors();
  SprawdzZakresDaty(*this, "Data urodzenia");
}

// ---------------------------------------------------------------------------
// Identification section

void TDaneIdentOsFiz::InitializeChilds() {
  // The other methods of the section use these pointers without a null test, so all six fields
  // must be created here before any calculation or check.
  TFormNode::InitializeChilds();
  SkreslenieNIP = MakeNode<TSkreslenieNIP>(this, "Skreśl: \"NIP\"");
  SkresleniePESEL = MakeNode<TSkresleniePESEL>(this, "Skreśl: \"numer PESEL\"");
  IdPESELLubNIP = MakeNode<TIdPESELLubNIP>(this, "Identyfikator podatkowy NIP / numer PESEL");
  Nazwisko = MakeNode<TNazwisko>(this, "Nazwisko");
  Imie = MakeNode<TImie>(this, "Pierwsze imię");
  DataUrodzenia = MakeNode<TDataUrodzenia>(this, "Data urodzenia");
  // TIdPESELLubNIP switches its own synchronisation on in AfterConstruction; these three fields
  // depend on the section doing it.
  Nazwisko->SetSynchronization(true);
  Imie->SetSynchronization(true);
  DataUrodzenia->SetSynchronization(true);
}

void TDaneIdentOsFiz::DoCalculate() {
  TFormNode::DoCalculate();
  UstawSkreslenia(IdPESELLubNIP->RodzajIdentyfikatora());
  UstawDateUrodzeniaZPESEL();
}

// Strikes out the word that does not apply: a PESEL marks the NIP box, a NIP marks the PESEL box,
// and an unrecognised identifier unmarks both.
void TDaneIdentOsFiz::UstawSkreslenia(TRodzajIdentyfikatora pRodzaj) {
  SkreslenieNIP->SetValue(pRodzaj == riPesel);
  SkresleniePESEL->SetValue(pRodzaj == riNip);
}

void TDaneIdentOsFiz::UstawDateUrodzeniaZPESEL() {
  if (IdPESELLubNIP->RodzajIdentyfikatora() != riPesel) return;
  const std::string pesel = IdPESELLubNIP->Value();
  // A number with the right length but a wrong check digit must not supply a birth date, nor be
  // compared with one.
  if (!CheckPESEL(pesel)) return;
  const TDateTime zakodowana = PESELToBirthDate(pesel);
  // Fills in only an empty, unlocked date, so a date already given is never overwritten. It is
  // then marked as not a result, and nothing here clears it if the PESEL is later removed.
  if (DataUrodzenia->Empty() && !DataUrodzenia->ShortLock()) {
    DataUrodzenia->SetValue(zakodowana);
    // Rounding down drops the time of day, so 36526.75 and 36526 count as the same date. A date
    // just filled in from the PESEL therefore agrees with it.
    DataUrodzenia->SetIsResultField(false);
  }
  // Added in the check phase; the calculation phase drops it.
  if (!DataUrodzenia->Empty() && std::floor(DataUrodzenia->Value()) != std::floor(zakodowana))
    DataUrodzenia->AddErr(
        errMid, TUserMsg{"Data urodzenia i numer PESEL podany w poz. %s są niezgodne.", {}},
        {IdPESELLubNIP->NumerPola()});
}

void TDaneIdentOsFiz::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  CheckBrakDanych(Nazwisko, "Nie podano nazwiska.");
  CheckBrakDanych(DataUrodzenia, "Nie podano daty urodzenia.");
  CheckBrakDanych(Imie, "Nie podano pierwszego imienia.");
  CheckIdentyfikator();
}

// All four conditions must allow the message: a full check, an empty field, a form that is not an
// input form and identification messages switched on.
void TDaneIdentOsFiz::CheckBrakDanych(TPoleFormularza* pPole, const char* pKomunikat) {
  if (!CheckAllErrors() || !pPole->Empty() || WFormularzuWejsciowym(this) ||
      !KomunikatyDanychIdentyfikacyjnychAktywne())
    return;
  pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

void TDaneIdentOsFiz::CheckIdentyfikator() {
  // A missing identifier is reported by the field itself, so this check deals only with a filled
  // one.
  if (IdPESELLubNIP->Empty()) return;
  const std::string numer = IdPESELLubNIP->Value();
  const bool skreslony_nip = SkreslenieNIP->Value();
  const bool skreslony_pesel = SkresleniePESEL->Value();
  // Selects between two wordings of the strike-out messages for the year; the conditions that
  // raise them are the same.
  const bool mimo_ze = ThisYear().SkreslenieIdentyfikatoraMimoZe;
  auto blad = [this](const char* pKomunikat) {
    IdPESELLubNIP->AddErr(errMid, TUserMsg{pKomunikat, {}});
  };
  auto blad_pozycji = [this](const char* pKomunikat) {
    IdPESELLubNIP->AddErr(errMid, TUserMsg{pKomunikat, {}}, {IdPESELLubNIP->NumerPola()});
  };
  // The struck word shows which number was meant: with "NIP" struck out, an unrecognised text is
  // reported as a wrong PESEL, and the other way round. With neither or both struck out nothing
  // can be inferred, so those cases have messages of their own.
  switch (IdPESELLubNIP->RodzajIdentyfikatora()) {
    case riUndefined:
      if (!skreslony_nip && !skreslony_pesel)
        blad("Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer PESEL.");
      else if (skreslony_nip && skreslony_pesel)
        blad(
            "Wpisano identyfikator podatkowy oraz skreślono jednocześnie \"NIP\" i \"numer "
            "PESEL\".");
      else if (skreslony_nip)
        blad("Wpisano błędny numer PESEL.");
      else
        blad("Wpisano błędny NIP.");
      break;
    case riPesel:
      // Validity is tested only while the word PESEL stands, so one number gets one message:
      // either a wrong number or a contradictory strike-out. The NIP case works the same way.
      if (!skreslony_pesel && !CheckPESEL(numer)) blad("Wpisano błędny numer PESEL.");
      if (skreslony_pesel)
        blad_pozycji(mimo_ze ? "Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano "
                               "numer PESEL."
                             : "Przekreślono napis \"numer PESEL\" chociaż w poz. %s wpisano "
                               "numer PESEL.");
      break;
    case riNip:
      if (!skreslony_nip && !CheckNIP(numer)) blad("Wpisano błędny NIP.");
      if (skreslony_nip)
        blad_pozycji(mimo_ze ? "Przekreślono napis \"NIP\", mimo że chociaż w poz. %s wpisano NIP."
                             : "Przekreślono napis \"NIP\" chociaż w poz. %s wpisano NIP.");
      break;
  }
}

// ---------------------------------------------------------------------------
// Year

void TRok::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  // Judged by the length of the printed number: 2024 passes, while 24 and 20240 are reported.
  if (!Empty() && std::to_string(Value()).size() != 4)
    AddErr(errMid, TUserMsg{"Wprowadzony rok nie jest prawidłowy.", {}});
}

void TRokPodatkowy::DoCalculate() {
  TRok::DoCalculate();
  // A locked field keeps its year; otherwise the program's tax year is written as a calculated
  // value.
  if (!ShortLock()) UstawWartoscWyliczona(RokPodatkowy());
}

void TRokPodatkowy::DoCheckErrors() {
  TRok::DoCheckErrors();
  if (!Empty()) {
    // A wrong year is errHigh and is reported in every check, while a missing one is errLow and
    // waits for a full check. A year such as 20240 also gets the length message from TRok.
    if (Value() != RokPodatkowy())
      AddErr(errHigh,
             TUserMsg{"Wpisano nieprawidłowy rok podatkowy. Formularz służy do wykazania danych "
                      "dotyczących %d roku.",
                      {}},
             {RokPodatkowy()});
  } else if (CheckAllErrors()) {
    AddErr(errLow, TUserMsg{"Nie podano roku podatkowego.", {}});
  }
}

// ---------------------------------------------------------------------------
// Option groups

void TZakresPIT::InitializeChilds() {
  TPFEnum::InitializeChilds();
  SetCaption({});
  Uproszczony = AddEnum<TUproszczony>();
  Uproszczony->SetCaption(
      "PIT, na którym można wykazać tylko przychody uzyskane na terytorium Polski");
  Rozszerzony = AddEnum<TRozszerzony>();
  Rozszerzony->SetCaption("PIT, na którym można wykazać przychody uzyskane za granicą");
}

// Deliberately empty body: a clearing that arrives through this call leaves the chosen scope as it
// is.
void TZakresPIT::SetDeepEmpty(bool) {}

void TRodzajKosztowFakt50Procent::InitializeChilds() {
  TPFEnum::InitializeChilds();
  SetCaption("Rodzaj kosztów");
  Faktyczne = AddEnum<TFaktyczne>();
  Faktyczne->SetCaption("faktyczne");
  Procentowe = AddEnum<TProcentowe>();
  Procentowe->SetCaption("ryczałtowe (50%)");
}

// The four items pair one or several employments with commuting or none. CheckDojazdWymagaRozlaki
// reads the two commuting items, so a new commuting variant has to be added there too.
void TRodzajKosztSP::InitializeChilds() {
  TPFEnum::InitializeChilds();
  SetCaption("Koszty uzyskania przychodów ze stosunku pracy przysługują z tytułu");
  Jeden = AddEnum<TJeden>();
  Jeden->SetCaption("z jednego stosunku pracy (stosunków pokrewnych)");
  WiecejNizJeden = AddEnum<TWiecejNizJeden>();
  WiecejNizJeden->SetCaption("z więcej niż jednego stosunku pracy (stosunków pkrewnych)");
  JedenZDojazdem = AddEnum<TJedenZDojazdem>();
  JedenZDojazdem->SetCaption(
      "z jednego stosunku pracy (stosunków pokrewnych), podwyższone w związku z zamieszkiwaniem "
      "podatnika poza miejscowością, w której znajduje się zakład pracy");
  WiecejNizJedenZDojazdem = AddEnum<TWiecejNizJedenZDojazdem>();
  WiecejNizJedenZDojazdem->SetCaption(
      "z więcej niż jednego stosunku pracy (stosunków pokrewnych), podwyższone w związku z "
      "zamieszkiwaniem podatnika poza miejscowością, w której znajduje się zakład pracy");
}

// Has no preset answer here, so that CheckDojazdWymagaRozlaki can report a group left empty.
void TKosztyADodatekRozlaka::InitializeChilds() {
  TPFEnum::InitializeChilds();
  SetCaption("Dodatek za rozłąkę");
  ZDodatkiem = AddEnum<TZDodatkiem>();
  ZDodatkiem->SetCaption("był wypłacany");
  BezDodatku = AddEnum<TBezDodatku>();
  BezDodatku->SetCaption("NIE był wypłacany");
}

// Point 5 of art. 13 is absent here and belongs to TRodzajCzynnSpol. Point 6 stands in both
// groups, and the caption here excludes the social and civic duties.
void TRodzajDzialWykOs::InitializeChilds() {
  TPFEnum::InitializeChilds();
  SetCaption("Rodzaj działalności wykonywanej osobiście");
  Art13Pkt2 = AddEnum<TArt13Pkt2>();
  Art13Pkt2->SetCaption("- działalności artystycznej, ... (art. 13 pkt 2 ustawy)");
  Art13Pkt4 = AddEnum<TArt13Pkt4>();
  Art13Pkt4->SetCaption("- działalności polskich arbitrów ... (art. 13 pkt 4 ustawy) ");
  Art13Pkt6 = AddEnum<TArt13Pkt6>();
  Art13Pkt6->SetCaption(
      "- czynności zleconych przez organ władzy ... (z wyjątkiem czynności społecznych i "
      "obywatelskich) (art. 13 pkt 6 ustawy) ");
  Art13Pkt7 = AddEnum<TArt13Pkt7>();
  Art13Pkt7->SetCaption("- udziału w organach os. prawnej ... (art. 13 pkt 7 ustawy)  ");
  Art13Pkt8 = AddEnum<TArt13Pkt8>();
  Art13Pkt8->SetCaption("- umów zlecenia, o dzieło ... (art. 13 pkt 8 ustawy) ");
  Art13Pkt9 = AddEnum<TArt13Pkt9>();
  Art13Pkt9->SetCaption("- kontraktów menadżerskich ... (art. 13 pkt 9 ustawy)");
}

void TIloscStosPrawnych::InitializeChilds() {
  TPFEnum::InitializeChilds();
  SetCaption("Ilość stosunków prawnych");
  Jeden = AddEnum<TIloscStosPrawnychJeden>();
  Jeden->SetCaption("jeden");
  Kilka = AddEnum<TIloscStosPrawnychKilka>();
  Kilka->SetCaption("kilka");
}

void TRodzajKosztFakt20Procent::InitializeChilds() {
  TPFEnum::InitializeChilds();
  SetCaption("Rodzaj kosztów");
  Faktyczne = AddEnum<TFaktyczne>();
  Faktyczne->SetCaption("faktyczne");
  Procentowe = AddEnum<TProcentowe>();
  Procentowe->SetCaption("ryczałtowe (20%)");
}

void TRodzajCzynnSpol::InitializeChilds() {
  TPFEnum::InitializeChilds();
  SetCaption("Rodzaj czynności społecznych i obywatelskich");
  Art13Pkt5 = AddEnum<TArt13Pkt5>();
  Art13Pkt5->SetCaption("społecznych i obywatelskich ... (art. 13 pkt 5 ustawy)");
  Art13Pkt6 = AddEnum<TArt13Pkt6>();
  Art13Pkt6->SetCaption("zleconych przez organ władzy ... (art. 13 pkt 6 ustawy)");
}

void TWierszNaFormKosztFakt::InitializeChilds() {
  TPFEnum::InitializeChilds();
  SetCaption("Przychód i koszty faktyczne wykaż w:");
  DolnePoz = AddEnum<TDolnePoz>();
  DolnePoz->SetCaption("dolnych pozycjach");
  GornePoz = AddEnum<TGornePoz>();
  GornePoz->SetCaption("górnych pozycjach");
}

void TInformODolaczForm::InitializeChilds() {
  TPFEnum::InitializeChilds();
  SetCaption(
      "Do niniejszej informacji dołączono informację PIT-R (należy zaznaczyć właściwy kwadrat):");
  Tak = AddEnum<TTak>();
  Tak->SetCaption("Tak");
  Nie = AddEnum<TNie>();
  Nie->SetCaption("Nie");
}

// ---------------------------------------------------------------------------
// Routines of the rows

void CopyAmountOrEmpty(TPFKwotowe* pZrodlo, TPFKwotowe* pCel) {
  // Copies the variant instead of Value(), so an empty source reaches the target as unassigned and
  // not as an amount of 0.
  pCel->SetAsVariant(pZrodlo->AsVariant());
}

void ComputeDochodNieujemny(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pDochod) {
  const Variant przychod = pPrzychod->AsVariant();
  const Variant koszty = pKoszty->AsVariant();
  // The income stays empty only when both amounts are; one filled amount is enough to produce a
  // number.
  if (przychod.IsUnassigned() && koszty.IsUnassigned()) {
    pDochod->SetEmpty(true);
    return;
  }
  const Currency p = VarToAmount(przychod);
  const Currency k = VarToAmount(koszty);
  // Revenue 1000 with costs 250 gives 750; with costs 1200 it gives 0, since a loss is not shown
  // as negative income.
  pDochod->SetValue(k <= p ? AmountSub(p, k) : 0);
}

void CheckPrzychodPodanyDlaZaliczki(TPFKwotowe* pPrzychod, TPFKwotowe* pZaliczka,
                                    bool pPelneSprawdzenie) {
  if (pPelneSprawdzenie && pPrzychod->Empty() && !pZaliczka->Empty())
    pPrzychod->AddErr(errLow, TUserMsg{kNiePodanoPrzychodu, {}});
}

// Broader than CheckPrzychodPodanyDlaZaliczki: costs alone, without an advance, are also enough to
// demand the revenue.
void CheckPrzychodUmowaAktywiz(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pZaliczka,
                               bool pPelneSprawdzenie) {
  if (pPelneSprawdzenie && pPrzychod->Empty() && (!pKoszty->Empty() || !pZaliczka->Empty()))
    pPrzychod->AddErr(errLow, TUserMsg{kNiePodanoPrzychodu, {}});
}

// The reverse of CheckPrzychodPodanyDlaZaliczki. A row that uses both gets at most one of the
// messages, since each needs one amount empty and the other filled.
void CheckZaliczkaPodanaDlaPrzychodu(TPFKwotowe* pPrzychod, TPFKwotowe* pZaliczka,
                                     bool pPelneSprawdzenie) {
  if (pPelneSprawdzenie && pZaliczka->Empty() && !pPrzychod->Empty())
    pZaliczka->AddErr(errLow, TUserMsg{kNiePodanoZaliczki, {}});
}

void CheckZaliczkaPodanaDlaDochodu(TPFKwotowe* pPrzychod, TPFKwotowe* pZaliczka,
                                   bool pPelneSprawdzenie) {
  CheckZaliczkaPodanaDlaPrzychodu(pPrzychod, pZaliczka, pPelneSprawdzenie);
}

void CheckIloscStosPracyPodana(TPFKwotowe* pPrzychod, TPFKwotowe* pBilety, TPFKwotowe* pKoszty,
                               bool pPelneSprawdzenie, TRodzajKosztSP* pIloscStosunkow) {
  // An untouched row is not questioned: the choice is demanded only once revenue, tickets or costs
  // have been filled in.
  if (!pPelneSprawdzenie || !pIloscStosunkow->Empty()) return;
  if (pPrzychod->Empty() && pBilety->Empty() && pKoszty->Empty()) return;
  pIloscStosunkow->AddErr(
      errLow,
      TUserMsg{"Nie określono informacji o kosztach uzyskania przychodów ze stosunku pracy.", {}});
}

void CheckDojazdWymagaRozlaki(TPFKwotowe* pPrzychod, TPFKwotowe* pBilety, TPFKwotowe* pKoszty,
                              bool pPelneSprawdzenie, TRodzajKosztSP* pIloscStosunkow,
                              TKosztyADodatekRozlaka* pRozlaka) {
  if (!pPelneSprawdzenie || !pRozlaka->Empty()) return;
  if (pPrzychod->Empty() && pBilety->Empty() && pKoszty->Empty()) return;
  // The allowance matters only with commuting. Without either commuting item chosen nothing is
  // reported here; a group left wholly empty is the concern of CheckIloscStosPracyPodana.
  if (!pIloscStosunkow->JedenZDojazdem->Value() &&
      !pIloscStosunkow->WiecejNizJedenZDojazdem->Value())
    return;
  pRozlaka->AddErr(errLow, TUserMsg{"Nie określono czy był wypłacany dodatek za rozłąkę.", {}});
}

}  // namespace calc::wspolne_pola
