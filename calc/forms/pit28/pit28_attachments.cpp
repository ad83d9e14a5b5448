/*
 * Fills, checks and explains the fields of a PIT-28 return that depend on its annexes, and decides
 * when a PIT/D or PIT-2K may be added or removed. A field finds its return through PIT28Wezla,
 * which can give null, and then reads the annex lists and sibling fields held there; those lists
 * are the state the parts share. Calculation writes counts taken from the lists, the error checks
 * compare fields with one another, and ValueNotEqualMessage words the mismatch between a count and
 * its list. The two annex lists refuse a change by setting the last error and returning null or
 * false, so a PIT/D has to be added before the PIT-2K and removed after it.
 */
#include "calc/forms/pit28/pit28_attachments.h"

#include <cstdint>

#include "calc/engine/fields/field_selection.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit28/pit28.h"

namespace calc {
namespace {

// The tail of the explanations of a count typed while no annex is attached;
// the form of the years with the PIT-28S words it anew.
std::string NieDolaczono() {
  // Both variants bring their own separator in front and a space at the end, so callers append
  // them directly to the symbol and go straight on with the next word.
  return ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku ? ", a faktycznie nie dołączono do zestawu "
                                                    : " a faktycznie nie załączono do zestawu ";
}

// No annexes gives an empty field, not a 0. Code that tests a count with Empty() relies on this
// difference.
void UstawIlosc(TABSLiczba* pIlosc, int n) {
  if (n > 0)
    pIlosc->SetValue(n);
  else
    pIlosc->SetEmpty(true);
}

}  // namespace

TOwned<TError> BladPozycjiPIT28(TErrorWeight pWaga, const char* pTekst,
                                std::initializer_list<TFormatArg> pArgumenty) {
  // Each %s in pTekst needs its own entry in pArgumenty, in the same order; a text without
  // placeholders is passed with an empty list.
  return NewObject<TError>(pWaga, TUserMsg{pTekst, {}},
                           TFormatArgs(pArgumenty.begin(), pArgumenty.size()));
}

// ---------------------------------------------------------------------------
// Identification and year

void TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate() {
  // The inherited calculation and the defaults come first, so the number tested below is the one
  // left after them. The error is raised only for an inheritance return under the full check, and
  // only when the number passes as a PESEL; any other wrong number is left to DoCheckErrors.
  TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate();
  NrIdent->SetDefaultSkreslenia();
  SetDefaultDataUrodzenia();
  TPIT28* pit = PIT28Wezla(this);
  TNumerIdentyfikacyjny* numer = NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
  if (pit != nullptr && CheckAllErrors() && pit->STypeFormul() && CheckPESEL(numer->Value()))
    numer->AddErr(errMid,
                  TUserMsg{"W przypadku przedsiębiorstwa w spadku, w zeznaniu i składanych "
                           "załącznikach, należy wpisać identyfikator podatkowy NIP zmarłego "
                           "przedsiębiorcy.",
                           {}});
}

void TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors() {
  TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors();
  NrIdent->CheckNumerIdentyfikacyjny();
  CheckNazwisko();
  CheckPierwszeImie();
  CheckDataUrodzenia();
  // An enterprise in inheritance has no residence.
  TPIT28* pit = PIT28Wezla(this);
  // A node that finds no PIT-28 above it still has its address checked; only a known inheritance
  // return skips it.
  if (pit == nullptr || !pit->STypeFormul()) CheckAdres();
}

// ---------------------------------------------------------------------------
// Counts of the annexes

void TPIT28_IloscZalacznikow::DoCalculate() {
  TABSLiczba::DoCalculate();
  // Only enabled annexes count: three on the list with one disabled give 2. Without a list the
  // field keeps the value it had.
  if (TFormulDataList* lista = Lista()) UstawIlosc(this, lista->CountEnabled());
}

// Picks the text by the state of the list, without comparing the numbers itself. With 2 enabled
// annexes and 3 typed it says the count does not match; with none enabled and 1 typed it says
// nothing was attached; with none enabled and 0 typed the text stays empty and null is returned.
TOwned<TError> TPIT28_IloscZalacznikow::ValueNotEqualMessage() {
  TFormulDataList* lista = Lista();
  if (lista == nullptr) return nullptr;
  const std::string symbol = Symbol();
  const std::string tekst =
      lista->CountEnabled() > 0
          ? "Podano liczbę załączników niezgodną z ilością faktycznie załączonych " + symbol +
                " do tego PIT-28."
      : Value() > 0 ? "Podano liczbę załączników " + symbol + NieDolaczono() +
                          "żadnego załącznika " + symbol + "."
                    : std::string();
  if (tekst.empty()) return nullptr;
  return NewObject<TError>(errHigh, TUserMsg{tekst, {}}, TFormatArgs());
}

// Null outside a PIT-28 is a valid answer: the base class tests for it both when counting and when
// explaining. The other two lists follow the same rule.
TFormulDataList* TPIT28_IloscPITO::Lista() {
  TPIT28* pit = PIT28Wezla(this);
  return pit != nullptr ? pit->PIT28_VaxoO : nullptr;
}
const char* TPIT28_IloscPITO::Symbol() const { return "PIT/O"; }

TFormulDataList* TPIT28_IloscPIT28A::Lista() {
  TPIT28* pit = PIT28Wezla(this);
  return pit != nullptr ? pit->PIT28_Vaxo28A : nullptr;
}
const char* TPIT28_IloscPIT28A::Symbol() const { return "PIT-28/A"; }

TFormulDataList* TPIT28_IloscPIT28B::Lista() {
  TPIT28* pit = PIT28Wezla(this);
  return pit != nullptr ? pit->PIT28_Vaxo28B : nullptr;
}
const char* TPIT28_IloscPIT28B::Symbol() const { return "PIT-28/B"; }

namespace {

// The explanation of the count of a PIT/D or a PIT-2K, which is 1 with the
// annex and nothing without.
TOwned<TError> WyjasnienieJednegoZalacznika(TABSLiczba* pIlosc, TFormulDataList* pLista,
                                            const std::string& pSymbol) {
  // The symbol is joined into the text here, while %s stays in it for the position number passed
  // as the argument. Disabled annexes count too, since this uses Count() and not CountEnabled().
  if (pLista->Count() > 0)
    return BladPozycjiPIT28(
        errMid, ("Liczba załączników " + pSymbol + " w poz. %s jest różna od 1.").c_str(),
        {pIlosc->NumerPola()});
  // Reached only with an empty list, so any positive count is unfounded. A count of 0 or less gets
  // no explanation.
  if (pIlosc->Value() > 0)
    return NewObject<TError>(errMid,
                             TUserMsg{"Podano liczbę załączników " + pSymbol + NieDolaczono() +
                                          "załącznika " + pSymbol + ".",
                                      {}},
                             TFormatArgs());
  return nullptr;
}

}  // namespace

TOwned<TError> TPIT28_IloscPITD::ValueNotEqualMessage() {
  TPIT28* pit = PIT28Wezla(this);
  return pit != nullptr ? WyjasnienieJednegoZalacznika(this, pit->PIT28_VaxoD, "PIT/D") : nullptr;
}

TOwned<TError> TPIT28_IloscPIT2K::ValueNotEqualMessage() {
  TPIT28* pit = PIT28Wezla(this);
  return pit != nullptr ? WyjasnienieJednegoZalacznika(this, pit->PIT28_Vaxo2K, "PIT-2K") : nullptr;
}

void TPIT28_IloscPIT2K::DoCheckErrors() {
  TABSLiczba::DoCheckErrors();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr || !CheckAllErrors()) return;
  // A PIT-2K counts as given when one is on the list or when a number above 0 was typed; a typed 0
  // does not count. The PIT/D side is judged by its count field alone, not by its list.
  const bool podana = pit->PIT28_Vaxo2K->Count() > 0 || (!Empty() && Value() > 0);
  if (podana && pit->PIT28_IloscPITD->Empty())
    AddErr(errLow,
           TUserMsg{"Nie podano liczby załączników PIT/D a podano liczbę załączników PIT-2K.", {}});
}

void TPIT28_IloscSprOUstalaniuCeny::DoCalculate() {
  TABSLiczba::DoCalculate();
  if (TPIT28* pit = PIT28Wezla(this)) UstawIlosc(this, pit->PIT28_SPRMTy->Count());
}

TOwned<TError> TPIT28_IloscSprOUstalaniuCeny::ValueNotEqualMessage() {
  TPIT28* pit = PIT28Wezla(this);
  // Unlike the other counts, this one explains nothing unless the full check is on.
  if (pit == nullptr || !CheckAllErrors()) return nullptr;
  if (pit->PIT28_SPRMTy->Count() > 0)
    return BladPozycjiPIT28(errLow,
                            "Podano liczbę załączników niezgodną z ilością faktycznie "
                            "załączonych sprawozdań o realizacji uznanej metody ustalania ceny "
                            "transakcyjnej do tego PIT-28.",
                            {});
  if (Value() > 0)
    return NewObject<TError>(errLow,
                             TUserMsg{"Podano liczbę załączników sprawozdań o realizacji uznanej "
                                      "metody ustalania ceny transakcyjnej" +
                                          NieDolaczono() + "żadnego załącznika SPR/MT.",
                                      {}},
                             TFormatArgs());
  return nullptr;
}

// ---------------------------------------------------------------------------
// A PIT/D attached to another return

namespace {

// The return has no PIT/D of its own, and the full check is on: then 149
// and 150 say where it is.
bool SprawdzacPITDInnegoZeznania(TFormNode* pPole, TPIT28*& vPIT) {
  // vPIT is set even when the result is false and may then be null, so callers may use it only
  // after a true result. The null test must stay first, because the later conditions read through
  // the pointer.
  vPIT = PIT28Wezla(pPole);
  return vPIT != nullptr && pPole->CheckAllErrors() && vPIT->PIT28_VaxoD->Count() == 0;
}

// The first %s is the position that was filled in, the second the one left blank; both callers
// pass their arguments in that order.
constexpr const char* kBrakDrugiegoZaznaczenia =
    "W poz. %s zaznaczono jeden z kwadratów, a nie określono zaznaczenia w poz. %s.";

}  // namespace

void TPIT28_ZalacznikPITDDolacza::InitializeChilds() {
  TPFEnum::InitializeChilds();
  PodatnikEnumItem = AddEnum<pit28::TPodatnikEnumItem>();
  PodatnikEnumItem->SetCaption("podatnik");
  MalzonekEnumItem = AddEnum<pit28::TMalzonekEnumItem>();
  MalzonekEnumItem->SetCaption("małżonek");
}

// Together with the check in TPIT28_KodFormularzaDlaPITD this requires both choices or neither.
// The error lands on the blank field, so at most one of the two reports: with 150 chosen and 149
// blank, it appears here and names 150, then 149.
void TPIT28_ZalacznikPITDDolacza::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TPIT28* pit = nullptr;
  if (!SprawdzacPITDInnegoZeznania(this, pit)) return;
  TPIT28_KodFormularzaDlaPITD* kod = pit->PIT28_KodFormularzaDlaPITD;
  if (!kod->Empty() && Empty())
    AddErr(errLow, TUserMsg{kBrakDrugiegoZaznaczenia, {}}, {kod->NumerPola(), NumerPola()});
}

void TPIT28_KodFormularzaDlaPITD::InitializeChilds() {
  TPFEnum::InitializeChilds();
  // The year changes only the captions; the same three items exist in every year, and PIT-37 has
  // no S variant.
  const bool warianty_s = ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku;
  PIT28EnumItem = AddEnum<TPIT28EnumItem>();
  PIT28EnumItem->SetCaption(warianty_s ? "PIT-28/PIT-28S" : "PIT-28");
  PIT36EnumItem = AddEnum<TPIT36EnumItem>();
  PIT36EnumItem->SetCaption(warianty_s ? "PIT-36/PIT-36S" : "PIT-36");
  PIT37EnumItem = AddEnum<TPIT37EnumItem>();
  PIT37EnumItem->SetCaption("PIT-37");
}

// The mirror of the check in TPIT28_ZalacznikPITDDolacza: it reports here when 149 is chosen and
// 150 is blank.
void TPIT28_KodFormularzaDlaPITD::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TPIT28* pit = nullptr;
  if (!SprawdzacPITDInnegoZeznania(this, pit)) return;
  TPIT28_ZalacznikPITDDolacza* dolacza = pit->PIT28_ZalacznikPITDDolacza;
  if (!dolacza->Empty() && Empty())
    AddErr(errLow, TUserMsg{kBrakDrugiegoZaznaczenia, {}}, {dolacza->NumerPola(), NumerPola()});
}

void TPIT28_DanaMalzonka::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr || !CheckAllErrors()) return;
  // With no box chosen this is false, just as for the taxpayer, so any spouse data entered is then
  // reported as unnecessary.
  const bool malzonek = pit->PIT28_ZalacznikPITDDolacza->MalzonekEnumItem->Value();
  if (malzonek && Empty())
    AddErr(errLow, TUserMsg{KomunikatBrak(), {}});
  else if (!malzonek && !Empty())
    AddErr(errLow, TUserMsg{KomunikatNiepotrzebnie(), {}});
}

void TPIT28_ppNumerIDMalzonka::DoCheckErrors() {
  TPIT28_DanaMalzonka::DoCheckErrors();
  // This runs even when the full check is off, and also on a number the base class has just called
  // unnecessary, so one field can get both errors. Passing either test is enough; a blank field is
  // left to the base class.
  if (!Empty() && !CheckPESEL(Value()) && !CheckNIP(Value()))
    AddErr(errLow,
           TUserMsg{"Identyfikator podatkowy wpisany w poz. %s nie został rozpoznany jako NIP lub "
                    "numer PESEL.",
                    {}},
           {NumerPola()});
}

// These texts are added without format arguments, so an override must return one with no %s in it.
const char* TPIT28_ppNumerIDMalzonka::KomunikatBrak() const {
  return "Nie podano identyfikatora podatkowego małżonka.";
}
const char* TPIT28_ppNumerIDMalzonka::KomunikatNiepotrzebnie() const {
  return "Niepotrzebnie podano identyfikator podatkowy małżonka.";
}
const char* TPIT28_ppImieNazwiskoMalzonka::KomunikatBrak() const {
  return "Nie podano nazwiska i imienia małżonka.";
}
const char* TPIT28_ppImieNazwiskoMalzonka::KomunikatNiepotrzebnie() const {
  return "Niepotrzebnie podano nazwisko i imię małżonka.";
}
const char* TPIT28_ppUSMalzonka::KomunikatBrak() const {
  return "Nie podano urzędu, do którego został złożony załącznik PIT/D.";
}
const char* TPIT28_ppUSMalzonka::KomunikatNiepotrzebnie() const {
  return "Niepotrzebnie podano urząd, do którego został złożony załącznik PIT/D.";
}

void TPIT28_InforOZalacznikachDaneMalzonka::InitializeChilds() {
  TPFTekst::InitializeChilds();
  PIT28_ppNumerIDMalzonka =
      MakeNode<TPIT28_ppNumerIDMalzonka>(this, "Identyfikator podatkowy małżonka");
  PIT28_ppImieNazwiskoMalzonka =
      MakeNode<TPIT28_ppImieNazwiskoMalzonka>(this, "Nazwisko i imię małżonka");
  PIT28_ppUSMalzonka =
      MakeNode<TPIT28_ppUSMalzonka>(this, "Urząd, do którego został złożony załącznik PIT/D");
}

// ---------------------------------------------------------------------------
// Contact and signatures

// ---------------------------------------------------------------------------
// Annex lists

TFormularz* TPIT28_VaxoD::AddPITD() {
  // Clears the message of an earlier refusal, so that what is found after the call belongs to this
  // attempt.
  SetLastError(0, {});
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(this);
  // No set means no annex and no message: the caller gets null with the last error still cleared.
  if (zestaw == nullptr) return nullptr;
  // While a saved return is rebuilt the set does not hold it yet: its own
  // list counts as well.
  if (Count() > 0 || zestaw->PITDExist()) {
    SetLastError(2, "Do rozliczenia można dołączyć tylko jednen załącznik PIT/D");
    return nullptr;
  }
  return TVaxoD::AddPITD();
}

bool TPIT28_VaxoD::RemoveItem(int Index) {
  SetLastError(0, {});
  TPIT28* pit28 = PIT28Wezla(this);
  // Only the removal of the last PIT/D is blocked, whatever Index says. With two on the list one
  // can still go, because the PIT-2K keeps a PIT/D beside it.
  if (pit28 != nullptr && Count() == 1 && pit28->PIT28_Vaxo2K->Count() > 0) {
    SetLastError(2, "Załącznik PIT-2K nie może istnieć bez załącznika PIT/D.");
    return false;
  }
  return TVaxoD::RemoveItem(Index);
}

TFormularz* TPIT28_Vaxo2K::AddPIT2K() {
  SetLastError(0, {});
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(this);
  if (zestaw == nullptr) return nullptr;
  // Tested before the PIT/D rule, so a second PIT-2K is refused as a duplicate even in a return
  // that has no PIT/D.
  if (Count() > 0 || zestaw->PIT2KExist()) {
    SetLastError(2, "Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K.");
    return nullptr;
  }
  TPIT28* pit28 = PIT28Wezla(this);
  // The PIT/D must be in this very return. If another return of the set holds it, the call falls
  // through to the refusal that points there; a list outside a PIT-28 is refused as well.
  if (pit28 != nullptr && pit28->PIT28_VaxoD->Count() > 0) return TVaxo2K::AddPIT2K();
  // The PIT-2K goes with the PIT/D: the user is sent to it, or to the return
  // that holds it.
  SetLastError(2, zestaw->PITDExist()
                      ? "Załącznik PIT-2K należy dodać do tego samego zeznania do którego "
                        "załączono PIT/D."
                      : "Przed dodaniem załącznika PIT-2K należy dodać załącznik PIT/D.");
  return nullptr;
}

}  // namespace calc
