/*
 * Builds the field trees of the SSE/A and SSE-R/A annexes and supplies the calculations and checks
 * their fields share. A submitter's text is composed from the identification section below it, and
 * an annex's number comes from its place in the list that holds it. Block fields check themselves,
 * and the missing-field rule looks up to the parent block to see whether the rest of it is in use.
 * The two lists create the annexes and stop at a fixed maximum, which also keeps the two-digit
 * numbering within its width.
 */
#include "calc/forms/sse/sse_annexes.h"

#include <cstdio>
#include <string>

#include "calc/engine/format/char_classes.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/forms/sse/sser.h"

namespace calc {

// ---------------------------------------------------------------------------
// Shared parts

std::optional<std::string> TekstSkladajacegoSSE(TCustomDaneIdentyfikacyjneOsobyFizycznej* pDane) {
  // Emptiness is read from the three fields up front, because the joined text below always
  // contains a separating space and cannot show it.
  const bool bez_nazwiska = pDane->Nazwisko->Empty();
  const bool bez_imienia = pDane->PierwszeImie->Empty();
  const bool bez_daty = pDane->DataUrodzenia->Empty();
  if (bez_nazwiska && bez_imienia && bez_daty) return std::nullopt;
  // Trimming removes the space left over when one name is missing: an empty surname with "Jan"
  // gives "Jan", not " Jan".
  std::string tekst(
      TrimBlanks(pDane->Nazwisko->GetValue() + " " + pDane->PierwszeImie->GetValue()));
  if (!bez_daty) {
    // The comma belongs between a name and the date, so a birth date on its own is written without
    // it.
    if (!tekst.empty()) tekst += ", ";
    tekst += DateToText(pDane->DataUrodzenia->Value());
  }
  return tekst;
}

void TDaneSkladajacegoSSE::InitializeChilds() {
  TPFTekst::InitializeChilds();
  DaneIdentyfikacyjneOsobyFizycznej =
      MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  DaneIdentyfikacyjneOsobyFizycznej->NrIdent->SetCaption(
      "Identyfikator podatkowy NIP składającego");
  // The section identifies the submitter by NIP alone, so PESEL is switched off to match the
  // caption set above.
  DaneIdentyfikacyjneOsobyFizycznej->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjneOsobyFizycznej->NrIdent->SetPESELEnabled(false);
  // The condition is a virtual call, so each form's subclass decides here; the SSE/A answers false
  // and its surname caption is left as the section made it.
  if (NazwaPelnaWPodpisieNazwiska())
    DaneIdentyfikacyjneOsobyFizycznej->Nazwisko->SetCaption("Nazwa pełna / Nazwisko");
}

// Runs again on each calculation, so clearing the identification section also empties the text
// instead of leaving the previous one.
void TDaneSkladajacegoSSE::DoCalculate() {
  TPFTekst::DoCalculate();
  const std::optional<std::string> tekst = TekstSkladajacegoSSE(DaneIdentyfikacyjneOsobyFizycznej);
  if (tekst)
    SetValue(*tekst);
  else
    SetEmpty(true);
}

void SprawdzBrakWBlokuSSE(TPoleFormularza* pPole, const char* pKomunikat) {
  // A filled field has nothing to report, and outside the full check a half-filled block is
  // accepted, so both cases leave before the block is examined.
  if (!pPole->CheckAllErrors() || !pPole->Empty()) return;
  TFormNode* blok = pPole->Parent();
  // The field itself is known to be empty here, so a block that is not deeply empty holds data in
  // some other field. A field without a parent has no block to be measured against.
  if (blok == nullptr || blok->DeepEmpty()) return;
  pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

// An empty NIP passes, since the missing-field rule called after this one deals with it; one field
// therefore never draws both messages.
void SprawdzNIPSpolkiSSE(TPFTekst* pNIP) {
  if (!pNIP->Empty() && !CheckNIP(pNIP->GetValue()))
    pNIP->AddErr(errMid, TUserMsg{"Wpisano błędny NIP.", {}});
}

void SprawdzUdzialSpolkiSSE(TPFDouble* pUdzial) {
  if (pUdzial->Empty()) return;
  // Both limits are allowed: 0 and 100 pass, while -0.01 and 100.01 are each reported.
  const long double udzial = pUdzial->Value();
  if (udzial < 0)
    pUdzial->AddErr(errMid, TUserMsg{"Wpisany procent udziału nie może być ujemny.", {}});
  else if (udzial > 100)
    pUdzial->AddErr(errMid, TUserMsg{"Wpisany procent udziału przekracza 100.", {}});
}

std::optional<std::string> NumerZalacznikaSSE(const TFormularz* pZalacznik) {
  TFormNode* rodzic = pZalacznik != nullptr ? pZalacznik->Parent() : nullptr;
  // The list type is tested before the cast below; a form whose parent is something else, or that
  // has no parent, simply has no number.
  if (rodzic == nullptr || !rodzic->Is<TFormulDataList>()) return std::nullopt;
  auto* lista = static_cast<TFormulDataList*>(rodzic);
  const int miejsce = lista->ItemIndex(pZalacznik);
  // A negative place means the list does not count this form among its items, so there is nothing
  // to number.
  if (miejsce < 0) return std::nullopt;
  char numer[16];
  // Places count from 0 and the printed number from 1: the first of three annexes gives "01/03".
  // The count is part of the text, so adding or removing one annex changes the number of all the
  // others.
  std::snprintf(numer, sizeof numer, "%02d/%02d", miejsce + 1, lista->Count());
  return std::string(numer);
}

void TNrZalacznikaSSE::DoCalculate() {
  TPFTekst::DoCalculate();
  const std::optional<std::string> numer =
      NumerZalacznikaSSE(static_cast<TFormularz*>(GetContextForm()));
  if (numer)
    SetValue(*numer);
  else
    SetEmpty(true);
}

// The checks go from missing, through badly written, to different from the annex's real place. The
// first two are made only under the full check, the last one on every check.
void TNrZalacznikaSSE::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  if (Empty()) {
    if (CheckAllErrors()) AddErr(errLow, TUserMsg{"Nie podano numeru załącznika.", {}});
    // An empty number ends the checks even outside the full check, otherwise it would be compared
    // with the calculated one and reported as different.
    return;
  }
  const std::string numer = GetValue();
  // Only the length and the slash are tested, which also makes the access to index 2 valid because
  // the size comes first. "1/3" fails on its length; "ab/cd" passes here and is caught by the
  // comparison below when the annex is in a list.
  if (CheckAllErrors() && (numer.size() != 5 || numer[2] != '/'))
    AddErr(errMid, TUserMsg{std::string("Nieprawidłowy format danych - należy podać kolejny numer "
                                        "załącznika w ogólnej liczbie składanych załączników ") +
                                SymbolZalacznikow() + ", tj. XX/YY.",
                            {}});
  // The SSE-R's own rule on the numbers of its annexes.
  const std::optional<std::string> wyliczony =
      NumerZalacznikaSSE(static_cast<TFormularz*>(GetContextForm()));
  // Outside a list there is no calculated number and any typed one is left alone. In a list the
  // texts must match exactly: "01/02" on the first of three annexes differs from "01/03".
  if (wyliczony && *wyliczony != numer)
    AddErr(errMid,
           TUserMsg{std::string("Podano liczbę składanych załączników ") + SymbolZalacznikow() +
                        " niezgodną z ilością faktycznie załączonych.",
                    {}});
}

// ---------------------------------------------------------------------------
// SSE/A

void TSSEA_DaneSpolkiIAdresSiedziby::InitializeChilds() {
  TFormNode::InitializeChilds();
  SSEA_NIPSpolki = MakeNode<TSSEA_NIPSpolki>(this, "Identyfikator podatkowy NIP spółki");
  SSEA_Udzial = MakeNode<TSSEA_Udzial>(this, "Udział w %");
  SSEA_NazwaPelnaSpolki = MakeNode<TSSEA_NazwaPelnaSpolki>(this, "Nazwa pełna");
  SSEA_KodStrefyDGSpolki = MakeNode<TSSEA_KodStrefyDGSpolki>(
      this,
      "Kod strefy, na której terenie spółka prowadzi działalność gospodarczą na podstawie "
      "zezwolenia wydanego przed dniem 01.01.2001 r.");
  SSEA_AdresSiedzibySpolki = MakeNode<TSSEA_AdresSiedzibySpolki>(this, "Adres siedziby spółki");
}

void TSSEA::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("SSE/A");
  SetVersion("2");
  SSEA_DaneSkladajacego = MakeNode<TSSEA_DaneSkladajacego>(
      this, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia");
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  SSEA_NrZalacznika = MakeNode<TSSEA_NrZalacznika>(this, "Nr załącznika");
  // Captions number the blocks from 1 while the array starts at 0, so block 7 is stored at index
  // 6.
  for (int n = 1; n <= kSpolki; ++n)
    SSEA_DaneSpolkiIAdresSiedziby[n - 1] = MakeNode<TSSEA_DaneSpolkiIAdresSiedziby>(
        this, "Dane spółki i adres siedziby (" + std::to_string(n) + ")");
}

// ---------------------------------------------------------------------------
// SSE-R/A

void TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej::InitializeChilds() {
  TFormNode::InitializeChilds();
  SSERA_PodstawaPrawnaUdzieleniaPomocy =
      MakeNode<TSSERA_PodstawaPrawnaUdzieleniaPomocy>(this, "Podstawa prawna udzielenia pomocy");
  SSERA_DzienUdzieleniaPomocy =
      MakeNode<TSSERA_DzienUdzieleniaPomocy>(this, "Dzień udzielenia pomocy");
  SSERA_WartoscUdzielonejPomocy =
      MakeNode<TSSERA_WartoscUdzielonejPomocy>(this, "Wartość udzielonej pomocy");
  SSERA_ZdyskontowanaWartoscPomocy = MakeNode<TSSERA_ZdyskontowanaWartoscPomocy>(
      this, "Zdyskontowana wartość pomocy na dzień uzyskania zezwolenia");
  SSERA_RodzajPodatku =
      MakeNode<TSSERA_RodzajPodatku>(this, "Rodzaj podatku lub inne wsparcie objęte pomocą");
}

void TSSERA_OkresObjeciaPomocaMiesiac::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  // The range is tested only on a filled month; an empty one goes to the block rule below, which
  // asks for it when the rest of the cost block holds data.
  if (!Empty() && (Value() < 1 || Value() > 12))
    AddErr(errMid, TUserMsg{"Wprowadzony miesiąc nie jest prawidłowy.", {}});
  SprawdzBrakWBlokuSSE(
      this, "Nie podano miesiąca poniesienia kosztu kwalifikującego się do objęcia pomocą.");
}

void TSSERA_RozliczenieZdyskontowanejWartosciKosztow::InitializeChilds() {
  TFormNode::InitializeChilds();
  SSERA_OkresObjeciaPomocaMiesiac = MakeNode<TSSERA_OkresObjeciaPomocaMiesiac>(
      this, "Okres poniesienia kosztu kwalifikującego się do objęcia pomocą - miesiąc");
  SSERA_OkresObjeciaPomocaRok = MakeNode<TSSERA_OkresObjeciaPomocaRok>(
      this, "Okres poniesienia kosztu kwalifikującego się do objęcia pomocą - rok");
  SSERA_WartoscKosztu = MakeNode<TSSERA_WartoscKosztu>(this, "Wartość kosztu");
  SSERA_ZdyskontowanaWartoscKosztu = MakeNode<TSSERA_ZdyskontowanaWartoscKosztu>(
      this, "Zdyskontowana wartość kosztu na dzień uzyskania zezwolenia");
  SSERA_RodzajKosztu = MakeNode<TSSERA_RodzajKosztu>(this, "Rodzaj kosztu");
}

void TSSERA::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("SSE-R/A");
  SetVersion("3");
  SSERA_DaneSkladajacego = MakeNode<TSSERA_DaneSkladajacego>(
      this, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia");
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  SSERA_NrZalacznika = MakeNode<TSSERA_NrZalacznika>(this, "Nr załącznika");
  for (int n = 1; n <= kPomoce; ++n)
    SSERA_DaneDotyczaceOtrzymanejPomocyPublicznej[n - 1] =
        MakeNode<TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej>(
            this, "Dane dotyczące otrzymanej pomocy publicznej (" + std::to_string(n) + ")");
  for (int n = 1; n <= kKoszty; ++n)
    SSERA_RozliczenieZdyskontowanejWartosciKosztow[n - 1] =
        MakeNode<TSSERA_RozliczenieZdyskontowanejWartosciKosztow>(
            this,
            "Rozliczenie zdyskontowanej wartości kosztów kwalifikujących się do objęcia pomocą, "
            "poniesionych od dnia uzyskania zezwolenia (" +
                std::to_string(n) + ")");
}

void TSSERA::DoCheckErrors() {
  TZalacznikKogoData::DoCheckErrors();
  // This is a remark on the whole annex, not on one of its fields, and it waits for the full
  // check.
  if (!CheckAllErrors()) return;
  TSSER* sser = GetContextClass<TSSER>();
  // An annex that stands outside an SSE-R has no enterprise size to compare with, so it draws no
  // remark.
  if (sser == nullptr) return;
  TSSER_InformacjaOPrzedsiebiorcy* wielkosc = sser->SSER_InformacjaOPrzedsiebiorcy;
  // An SSE-R with no size chosen, or with the large one, passes.
  if (!wielkosc->Empty() && (wielkosc->Malym->Value() || wielkosc->Srednim->Value()))
    AddErr(errLow,
           TUserMsg{"Załącznik SSE-R/A nie dotyczy małych i średnich przedsiębiorców.", {}});
}

// ---------------------------------------------------------------------------
// The lists

TSSEA* TSSEAy::AddSSEA() {
  // The limit keeps place and count at two digits each. A hundredth annex would be numbered
  // "100/100", seven characters where the field takes five. Callers must expect a null result.
  if (Count() >= kMaksZalacznikowSSE) return nullptr;
  return CreateItem<TSSEA>("SSE/A");
}

TSSERA* TSSERAy::AddSSERA() {
  if (Count() >= kMaksZalacznikowSSE) return nullptr;
  return CreateItem<TSSERA>("SSE-R/A");
}

}  // namespace calc
