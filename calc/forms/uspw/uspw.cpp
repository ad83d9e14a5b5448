/*
 * Builds, calculates and checks the positions of a payment order. A position finds its order by
 * climbing the parent chain and reaches its siblings through the order's pointers; outside an
 * order that lookup gives nullptr and work that needs siblings is skipped. Writing the first line
 * of the office's name also fills the second and marks the account for recalculation, which reads
 * both lines back. The payment form and the style of words, both kept under the amount, decide
 * whether the combined position shows the payer's account or the words.
 */
#include "calc/forms/uspw/uspw.h"

#include <string>
#include <string_view>

#include "calc/engine/format/char_classes.h"
#include "calc/engine/format/text_helpers.h"
#include "calc/engine/tables/bank_accounts.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/tax_office_table.h"
#include "calc/forms/uspw/amount_in_words.h"
#include "shared/exception.h"
#include "shared/polish_text.h"

namespace calc {

namespace {

// The climb starts at the parent, so the node passed in is not itself considered. A null node
// gives nullptr as well, and callers take nullptr to mean "not on an order".
TUSPW* PolecenieWezla(const TFormNode* pWezel) {
  for (TFormNode* n = pWezel != nullptr ? pWezel->Parent() : nullptr; n != nullptr; n = n->Parent())
    if (n->Is<TUSPW>()) return static_cast<TUSPW*>(n);
  return nullptr;
}

// Either flag counts as loading. pWezel is dereferenced at once, so it must not be null.
bool WczytywanieDanychUSPW(TFormNode* pWezel) {
  const TGlobalSettings& gs = pWezel->GlobalSettings();
  return gs.Loading() || gs.LoadingData();
}

// The field holds a value the order computed itself (not the user's).
bool WartoscWyliczonaUSPW(TPoleFormularza* pPole) {
  // An empty field is not a computed one, whatever its flags say. For a filled one either sign is
  // enough: the result flag, or a last write by the calculation. Emptiness is read without
  // calculation because this is asked from inside DoCalculate.
  return !pPole->GetIsEmptyWithoutCalculation() &&
         (pPole->GetIsResultField() || pPole->LastUpdateBy() == lubCalculations);
}

// A value the order computed before goes; the user's stays.
void UsunWartoscWyliczonaUSPW(TPoleFormularza* pPole) {
  if (!WartoscWyliczonaUSPW(pPole)) return;
  pPole->SetEmpty(true);
  // With the flag left set, a value put here later would pass the test above as computed, and the
  // next clearing would remove it.
  pPole->SetIsResultField(false);
}

// Speaks up just in a full check (CheckAllErrors). pKomunikat is sent without arguments, so it
// must not contain a "%s".
void BrakDanychUSPW(TPoleFormularza* pPole, const char* pKomunikat) {
  if (pPole->CheckAllErrors() && pPole->Empty()) pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

// The amount is used without a null test, so the order's InitializeChilds must have made
// USPW_Kwota before this is called.
TUSPW_ppFormaPlatnosci* FormaPlatnosciUSPW(const TFormNode* pWezel) {
  TUSPW* polecenie = PolecenieWezla(pWezel);
  return polecenie != nullptr ? polecenie->USPW_Kwota->USPW_ppFormaPlatnosci : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Positions taken from the return

TOwned<TError> KomunikatNiezgodnosciUSPW(TPoleFormularza* pPole) {
  // The arguments fill the two "%s" in order: the position's number, then the return's caption.
  // Position 5 on an order of a return captioned "PIT-37" gives "Wpis w poz. 5 … z zeznania
  // PIT-37." Outside an order the caption is an empty text.
  TUSPW* polecenie = PolecenieWezla(pPole);
  const std::string zeznanie = polecenie != nullptr ? polecenie->PodpisZeznania() : std::string();
  const TFormatArg argumenty[] = {TFormatArg(pPole->NumerPola()), TFormatArg(zeznanie)};
  return NewObject<TError>(
      errHigh, TUserMsg{"Wpis w poz. %s jest niezgodny z danymi pochodzącymi z zeznania %s.", {}},
      TFormatArgs(argumenty));
}

TOwned<TError> TUSPW_PoleZZeznania::ValueNotEqualMessage() {
  return KomunikatNiezgodnosciUSPW(this);
}

TUSPW* TUSPW_PoleZZeznania::Polecenie() const { return PolecenieWezla(this); }

// Splits the text at DlugoscLinii(), writes the continuation first, then the first line, and calls
// PoZapisie last, so that whatever it sets off finds both lines in their new state.
void TUSPW_NazwaDwuliniowa::SetValue(const std::string& Value) {
  // A loaded value is stored whole. Splitting it here would write or empty the continuation, which
  // is a field of its own with its own saved value.
  if (InCheckPhase() || WczytywanieDanychUSPW(this)) {
    TUSPW_PoleZZeznania::SetValue(Value);
    return;
  }
  PodzialNaDwaPola podzial = PodzielNaDwaPola(Value, DlugoscLinii());
  // An action other than these two leaves the continuation as it is. A class may also return no
  // continuation, and then just the first part of the text is kept.
  if (TPFTekst* kontynuacja = Kontynuacja()) {
    if (podzial.action == PodzialNaDwaPola::kUstaw)
      kontynuacja->SetValue(podzial.second);
    else if (podzial.action == PodzialNaDwaPola::kWyczysc)
      kontynuacja->SetEmpty(true);
  }
  // Read without the read hook: the writer does not come to depend on it.
  const bool zmiana = GetIsEmptyWithoutCalculation() || ValueText() != podzial.first;
  // The comparison has to come before this write; after it the stored text would equal
  // podzial.first and no change would be seen.
  TUSPW_PoleZZeznania::SetValue(podzial.first);
  if (zmiana) PoZapisie();
}

// Whether there was anything to empty is read before the base class empties it. SetEmpty(false)
// goes to the base class alone and leaves the continuation untouched.
void TUSPW_NazwaDwuliniowa::SetEmpty(bool Value) {
  const bool zmiana = Value && !GetIsEmptyWithoutCalculation();
  TUSPW_PoleZZeznania::SetEmpty(Value);
  if (!Value || InCheckPhase() || WczytywanieDanychUSPW(this)) return;
  // The continuation goes even when the first line was already empty, so no second half of a name
  // is left standing alone. PoZapisie, in contrast, waits for a real change.
  if (TPFTekst* kontynuacja = Kontynuacja()) kontynuacja->SetEmpty(true);
  if (zmiana) PoZapisie();
}

// Works like SetEmpty, but makes no comparison with the earlier state: SetNull(true) outside
// checking and loading calls PoZapisie each time.
void TUSPW_NazwaDwuliniowa::SetNull(bool Value) {
  TUSPW_PoleZZeznania::SetNull(Value);
  if (!Value || InCheckPhase() || WczytywanieDanychUSPW(this)) return;
  if (TPFTekst* kontynuacja = Kontynuacja()) kontynuacja->SetNull(true);
  PoZapisie();
}

// ---------------------------------------------------------------------------
// The tax office

TPFTekst* TUSPW_US1::Kontynuacja() const {
  TUSPW* polecenie = Polecenie();
  return polecenie != nullptr ? polecenie->USPW_US2 : nullptr;
}

// USPW_US1 is made before USPW_NrRachunku, so a name written while the order is still being built
// finds no account to mark; hence the second null test.
void TUSPW_US1::PoZapisie() {
  TUSPW* polecenie = Polecenie();
  if (polecenie != nullptr && polecenie->USPW_NrRachunku != nullptr)
    polecenie->USPW_NrRachunku->SetToCalculate(true);
}

void TUSPW_US1::DoCheckErrors() {
  TUSPW_NazwaDwuliniowa::DoCheckErrors();
  BrakDanychUSPW(this, "Nie podano nazwy organu podatkowego.");
}

// Keeps the bare number that the length limit and CheckNRB work on: 26 digits typed in the usual
// groups with six spaces take 32 characters and are stored as 26.
void TUSPW_NumerRachunku::SetValue(const std::string& Value) {
  TPFTekst::SetValue(UsunSpacje(UsunMyslniki(Value)));
}

// Finds the office by its name and derives the account for PIT from its record. When no account
// comes out, a computed one is withdrawn and one typed by the user stays.
void TUSPW_NrRachunku::DoCalculate() {
  TUSPW_NumerRachunku::DoCalculate();
  // Without the dictionary's offices the account is the user's alone.
  const TTabelaUrzedowSkarbowych& tabela = TabUrzedowSkarbowych();
  TUSPW* polecenie = PolecenieWezla(this);
  if (tabela.empty() || polecenie == nullptr) return;
  // Stays empty when no name is given, no office matches or the office has no account; all three
  // end in the clearing branch below.
  std::string rachunek;
  if (!polecenie->USPW_US1->Empty()) {
    std::string nazwa = polecenie->USPW_US1->Value();
    const std::string dalej = polecenie->USPW_US2->Value();
    // Undoes the split over two lines with a single space, as the table holds the name in one
    // piece. A blank second line adds nothing, since a trailing space would spoil the comparison.
    if (!TrimBlanks(dalej).empty()) nazwa += " " + dalej;
    // The first matching record in table order wins. The name may equal either the record's Adres
    // or its Nazwa, letter case aside.
    for (const TUrzadSkarbowyRecord& urzad : tabela) {
      if (!vaxo::AnsiSameText(urzad.Adres, nazwa) && !vaxo::AnsiSameText(urzad.Nazwa, nazwa))
        continue;
      const std::string_view podstawa = TrimBlanks(urzad.RachDoch);
      // The account built from RachDoch is preferred; RachPit serves when RachDoch is blank.
      rachunek =
          !podstawa.empty() ? BudujNumerRachunkuPodatkowego(podstawa, "PIT", true) : urzad.RachPit;
      break;
    }
  }
  if (!TrimBlanks(rachunek).empty())
    SetValue(rachunek);
  else
    UsunWartoscWyliczonaUSPW(this);
}

// An empty number is not an error at this level. The derived accounts decide for themselves when
// one is required.
void TUSPW_NumerRachunku::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  if (!Empty() && !CheckNRB(Value())) AddErr(errMid, TUserMsg{"Błędny numer rachunku.", {}});
}

void TUSPW_NrRachunku::DoCheckErrors() {
  TUSPW_NumerRachunku::DoCheckErrors();
  BrakDanychUSPW(this, "Nie podano numeru rachunku bankowego organu podatkowego.");
}

// This class does not descend from TUSPW_PoleZZeznania, so it needs its own override to give the
// same message.
TOwned<TError> TUSPW_NrRachunku::ValueNotEqualMessage() { return KomunikatNiezgodnosciUSPW(this); }

// ---------------------------------------------------------------------------
// The amount and how it is paid

void TUSPW_ppFormaPlatnosci::InitializeChilds() {
  TPFEnum::InitializeChilds();
  PrzelewKwotyDoOrganuPodatk = AddEnum<TPrzelewKwotyDoOrganuPodatk>();
  PrzelewKwotyDoOrganuPodatk->SetCaption("przelew");
  WplataKwotyDoOrganuPodatk = AddEnum<TWplataKwotyDoOrganuPodatk>();
  WplataKwotyDoOrganuPodatk->SetCaption("wpłata");
}

// A form of payment is demanded for an amount above zero: 0.01 with neither box chosen is
// reported, 0.00 is not.
void TUSPW_ppFormaPlatnosci::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TUSPW* polecenie = PolecenieWezla(this);
  if (!CheckAllErrors() || polecenie == nullptr) return;
  if (polecenie->USPW_Kwota->Value() > 0 && !Przelew() && !Wplata())
    AddErr(errLow, TUserMsg{"Nie określono formy płatności.", {}});
}

void TUSPW_ppZapisKwotySlownie::InitializeChilds() {
  TPFEnum::InitializeChilds();
  TrzyliterowaKwotaSlownie = AddEnum<TTrzyliterowaKwotaSlownie>();
  TrzyliterowaKwotaSlownie->SetCaption("trzyliterowe skróty");
  PelnaKwotaSlownie = AddEnum<TPelnaKwotaSlownie>();
  PelnaKwotaSlownie->SetCaption("pełna kwota słownie");
}

// Ties the style of words to the payment form: a transfer must have none, a cash payment must have
// one. With no payment form chosen nothing is said here, as that is for the payment form's own
// check.
void TUSPW_ppZapisKwotySlownie::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TUSPW_ppFormaPlatnosci* forma = FormaPlatnosciUSPW(this);
  if (!CheckAllErrors() || forma == nullptr) return;
  const bool styl = TrzyliterowaKwotaSlownie->Value() || PelnaKwotaSlownie->Value();
  if (forma->Przelew() && styl)
    AddErr(errLow,
           TUserMsg{"Określono formę zapisu kwoty słownie a jednocześnie określono, że będzie "
                    "przelew kwoty do organu podatkowego.",
                    {}});
  if (forma->Wplata() && !styl)
    AddErr(errLow, TUserMsg{"Nie określono formy zapisu kwoty słownie.", {}});
}

void TUSPW_Kwota::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  USPW_ppFormaPlatnosci = MakeNode<TUSPW_ppFormaPlatnosci>(this, "forma płatności");
  USPW_ppZapisKwotySlownie = MakeNode<TUSPW_ppZapisKwotySlownie>(this, "zapis kwoty słownie");
}

// Reports an amount not given, which is not the same as an amount of zero.
void TUSPW_Kwota::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  BrakDanychUSPW(this, "Nie podano kwoty.");
}

// ---------------------------------------------------------------------------
// The payer's account or the amount in words

void TUSPW_ppNrRachunkuZobowiazanego::DoCheckErrors() {
  // A wrong check number is reported by the base class whatever the payment form; a missing
  // account is reported for a transfer alone.
  TUSPW_NumerRachunku::DoCheckErrors();
  TUSPW_ppFormaPlatnosci* forma = FormaPlatnosciUSPW(this);
  if (CheckAllErrors() && forma != nullptr && forma->Przelew() && Empty())
    AddErr(errLow, TUserMsg{"Nie podano numeru rachunku bankowego zobowiązanego.", {}});
}

void TUSPW_ppKwotaSlownie::DoCalculate() {
  TPFTekst::DoCalculate();
  TUSPW* polecenie = PolecenieWezla(this);
  if (polecenie == nullptr) return;
  TUSPW_Kwota* kwota = polecenie->USPW_Kwota;
  TUSPW_ppZapisKwotySlownie* styl = kwota->USPW_ppZapisKwotySlownie;
  // The result is dropped on purpose. Reading the group as well as its boxes lets a choice made
  // through the group bring about a recalculation here, as in Przelew() and Wplata().
  static_cast<void>(styl->Value());
  // Words of an amount not given would pass for "zero".
  if (kwota->USPW_ppFormaPlatnosci->Wplata() && !kwota->Empty()) {
    // The three-letter style is tried first. For 12.50 it gives "jed*dwa*zł*pie*zer*gr", while the
    // full style gives "dwanaście 50/100". The call below is the free function, not the box of the
    // same name in styl.
    if (styl->TrzyliterowaKwotaSlownie->Value()) {
      SetValue(TrzyliterowaKwotaSlownie(kwota->Value()));
      return;
    }
    if (styl->PelnaKwotaSlownie->Value()) {
      SetValue(PelnaKwotaSlownie(kwota->Value()));
      return;
    }
  }
  // Reached for a transfer, for no chosen style and for an amount not given. Words typed by the
  // user survive it.
  UsunWartoscWyliczonaUSPW(this);
}

void TUSPW_ppKwotaSlownie::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TUSPW_ppFormaPlatnosci* forma = FormaPlatnosciUSPW(this);
  if (CheckAllErrors() && forma != nullptr && forma->Wplata() && Empty())
    AddErr(errLow, TUserMsg{"Nie podano kwoty słownie.", {}});
}

void TUSPW_NrRachunkuLubKwotaSlownie::InitializeChilds() {
  TPFTekst::InitializeChilds();
  USPW_ppNrRachunkuZobowiazanego = MakeNode<TUSPW_ppNrRachunkuZobowiazanego>(
      this, "nr rachunku bankowego zobowiązanego (przelew)");
  USPW_ppKwotaSlownie = MakeNode<TUSPW_ppKwotaSlownie>(this, "kwota słownie (wpłata)");
}

void TUSPW_NrRachunkuLubKwotaSlownie::DoCalculate() {
  TPFTekst::DoCalculate();
  TUSPW_ppFormaPlatnosci* forma = FormaPlatnosciUSPW(this);
  if (forma == nullptr) return;
  // The words are the source also when no payment form has been chosen yet.
  TPFTekst* zrodlo = forma->Przelew() ? static_cast<TPFTekst*>(USPW_ppNrRachunkuZobowiazanego)
                                      : static_cast<TPFTekst*>(USPW_ppKwotaSlownie);
  if (zrodlo->Empty()) {
    // Unlike the two sources, this position is emptied whoever wrote it, because it just mirrors
    // them. The test spares an already empty field another write.
    if (!GetIsEmptyWithoutCalculation()) SetEmpty(true);
    return;
  }
  SetValue(zrodlo->Value());
}

// ---------------------------------------------------------------------------
// The payer

TPFTekst* TUSPW_Nazwa1::Kontynuacja() const {
  TUSPW* polecenie = Polecenie();
  return polecenie != nullptr ? polecenie->USPW_Nazwa2 : nullptr;
}

void TUSPW_Nazwa1::DoCheckErrors() {
  TUSPW_NazwaDwuliniowa::DoCheckErrors();
  BrakDanychUSPW(this, "Nie podano nazwy i adresu zobowiązanego.");
}

// Judged by the last writer, not by a stored flag: once the user overwrites the value, it stops
// being a result.
bool TUSPW_Identyfikator::GetIsResultField() {
  return !GetIsEmptyWithoutCalculation() && LastUpdateBy() == lubCalculations;
}

void TUSPW_Identyfikator::DoCheckErrors() {
  TUSPW_PoleZZeznania::DoCheckErrors();
  if (Empty()) {
    BrakDanychUSPW(this, "Nie podano NIP lub identyfikatora uzupełniającego zobowiązanego.");
    return;
  }
  TUSPW* polecenie = Polecenie();
  if (polecenie == nullptr) return;
  const std::string typ = polecenie->USPW_TypIdentyfikatora->Value();
  const std::string numer = Value();
  // The kind's letter picks the check: "N", "R" or "P", in capitals. With another or no letter the
  // number is not checked.
  if (typ == "N" && !CheckNIP(numer))
    AddErr(errMid, TUserMsg{"Wpisano błędny NIP.", {}});
  else if (typ == "R" && !CheckREGON(numer))
    AddErr(errMid, TUserMsg{"Wpisano błędny REGON.", {}});
  else if (typ == "P" && !CheckPESEL(numer))
    AddErr(errMid, TUserMsg{"Wpisano błędny numer PESEL.", {}});
}

bool TUSPW_TypIdentyfikatora::GetIsResultField() {
  return !GetIsEmptyWithoutCalculation() && LastUpdateBy() == lubCalculations;
}

void TUSPW_TypIdentyfikatora::DoCheckErrors() {
  TUSPW_PoleZZeznania::DoCheckErrors();
  BrakDanychUSPW(this, "Nie podano typu identyfikatora.");
}

void TUSPW_Okres::DoCalculate() {
  TUSPW_PoleZZeznania::DoCalculate();
  // Builds the two digits one by one so that a leading zero stays: 2024 gives 24 and "24R", 2005
  // gives 5 and "05R".
  const int rok = RokPodatkowy() % 100;
  SetValue(std::string{static_cast<char>('0' + rok / 10), static_cast<char>('0' + rok % 10), 'R'});
}

void TUSPW_Okres::DoCheckErrors() {
  TUSPW_PoleZZeznania::DoCheckErrors();
  BrakDanychUSPW(this, "Nie podano okresu.");
}

void TUSPW_SymbolFormularza::DoCheckErrors() {
  TUSPW_PoleZZeznania::DoCheckErrors();
  BrakDanychUSPW(this, "Nie podano symbolu formularza lub płatności.");
}

// ---------------------------------------------------------------------------
// Stamp, date and signature; the copy

void TUSPW_PieczecDataPodpisZobowiazanego::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  USPW_ppData = MakeNode<TUSPW_ppData>(this, "data");
  USPW_ppPodpis = MakeNode<TUSPW_ppPodpis>(this, "podpis zobowiązanego");
}

void TCzymJestemUSPW::InitializeChilds() {
  TPFEnum::InitializeChilds();
  USP1 = AddEnum<TUSP1>();
  USP1->SetCaption("1 odc.");
  USP2 = AddEnum<TUSP2>();
  USP2->SetCaption("2 odc.");
}

// ---------------------------------------------------------------------------
// The order

void TUSPW::InitializeChilds() {
  // The calculations and checks use most of these pointers without a null test, so a position they
  // read must be made here.
  TZalacznikKogoData::InitializeChilds();
  SetCaption("Wpłata gotówkowa / Polecenie przelewu na rachunek organu podatkowego");
  USPW_US1 = MakeNode<TUSPW_US1>(this, "nazwa organu podatkowego");
  USPW_US2 = MakeNode<TUSPW_US2>(this, "nazwa organu podatkowego cd.");
  USPW_NrRachunku = MakeNode<TUSPW_NrRachunku>(this, "nr rachunku bankowego organu podatkowego");
  USPW_Kwota = MakeNode<TUSPW_Kwota>(this, "kwota");
  USPW_NrRachunkuLubKwotaSlownie = MakeNode<TUSPW_NrRachunkuLubKwotaSlownie>(
      this, "nr rachunku bankowego zobowiązanego (przelew) / kwota słownie (wpłata)");
  USPW_Nazwa1 = MakeNode<TUSPW_Nazwa1>(this, "nazwa i adres zobowiązanego");
  USPW_Nazwa2 = MakeNode<TUSPW_Nazwa2>(this, "nazwa i adres zobowiązanego cd.");
  USPW_Identyfikator =
      MakeNode<TUSPW_Identyfikator>(this, "NIP lub identyfikator uzupełniający zobowiązanego");
  USPW_TypIdentyfikatora = MakeNode<TUSPW_TypIdentyfikatora>(this, "typ identyfikatora");
  USPW_Okres = MakeNode<TUSPW_Okres>(this, "okres (rok, typ okresu, nr okresu)");
  USPW_SymbolFormularza = MakeNode<TUSPW_SymbolFormularza>(this, "symbol formularza lub płatności");
  USPW_IdentyfikacjaZobowiazania = MakeNode<TUSPW_IdentyfikacjaZobowiazania>(
      this,
      "identyfikacja zobowiązania (rodzaj dokumentu np. decyzja, tytuł wykonawczy, "
      "postanowienie)");
  USPW_PieczecDataPodpisZobowiazanego =
      MakeNode<TUSPW_PieczecDataPodpisZobowiazanego>(this, "pieczęć, data i podpis zobowiązanego");
  CzymJestemUSPW = MakeNode<TCzymJestemUSPW>(this, std::string());
  // Checks the first copy, so that a new order has a choice without the user making one.
  CzymJestemUSPW->USP1->Check();
}

std::string TUSPW::PodpisZeznania() const {
  // Called while an error message is being put together. No return, or a vaxo::Exception from the
  // lookup, therefore gives an empty caption and the message still appears.
  try {
    TFormNode* zeznanie = GetContextMainForm();
    return zeznanie != nullptr ? zeznanie->Caption() : std::string();
  } catch (const vaxo::Exception&) {
    return {};
  }
}

}  // namespace calc
