/*
 * Builds the positions of the SPR/MT annex and checks them. TSPRMT creates the nodes and presets
 * the reporting period; afterwards each position checks itself in DoCheckErrors and reaches its
 * neighbours through the enclosing annex or related entity. In the checks written here a missing
 * value is an errLow message given only under the full check, while a contradictory or malformed
 * value is errMid. Where several positions depend on each other, the checks are divided so that
 * one mistake does not produce the same complaint twice.
 */
#include "calc/forms/sprmt/sprmt.h"

#include <string>

#include "calc/engine/format/date_time.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "shared/polish_text.h"

namespace calc::sprmt {
namespace {

// Callers use the result without a null test, so a position that calls this must sit under a
// TSPRMT node.
TSPRMT* AnnexOf(const TFormNode* pNode) { return pNode->GetContextClass<TSPRMT>(); }

// The same condition holds here: the address and identifier positions work only inside a
// TSPRMT_PodmiotPowiazany.
TSPRMT_PodmiotPowiazany* PodmiotWezla(const TFormNode* pNode) {
  return pNode->GetContextClass<TSPRMT_PodmiotPowiazany>();
}

// "Od" later than "Do" (both dates given).
bool OdPoDo(TPFData* pOd, TPFData* pDo) {
  // DatePart drops the time of day, so a period that starts and ends on the same day is in order.
  // With either date empty the answer is false, leaving the gap to the missing-date messages.
  return !pOd->Empty() && !pDo->Empty() && DatePart(pOd->Value()) > DatePart(pDo->Value());
}

// The main form is one of the returns whose tax year the period must cover:
// a PIT-28, a PIT-36L or a PIT-36.
bool ZeznanieZRokiemOkresu(const TFormNode* pNode) {
  TFormNode* glowny = pNode->GetContextMainForm();
  // Without a main form there is no return to compare the period with, so the year check is
  // skipped.
  if (glowny == nullptr) return false;
  if (JestWezlemKlasy(glowny, "TPIT28") || JestWezlemKlasy(glowny, "TPIT36L")) return true;
  // The class covers PIT-37 too, hence the question about the form kind; a PIT-37 gets no year
  // check.
  TPITSkala* pit = PITSkalaWezla(pNode);
  return pit != nullptr && pit->JestPIT36();
}

// The date counterpart of SprawdzWymagany, kept local because only the date positions of this file
// use it.
void BrakDaty(TPFData* pPole, const char* pKomunikat) {
  if (pPole->CheckAllErrors() && pPole->Empty()) pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

constexpr const char* kDoPrzedOd =
    "Data \"Do\" jest wcześniejsza od daty \"Od\" - popraw wprowadzone dane.";

}  // namespace

// Declared in the header, unlike BrakDaty, because the classes generated there by
// VAXO_SPRMT_WYMAGANY call it.
void SprawdzWymagany(TPoleFormularza* pPole, const char* pKomunikat) {
  if (pPole->CheckAllErrors() && pPole->Empty()) pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

// ---------------------------------------------------------------------------
// Identification

void TSPRMT_DaneIdentyfikacyjneOsobyFizycznej::InitializeChilds() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::InitializeChilds();
  // NrIdent is inherited, so the base setup runs before it is configured. The caption has to agree
  // with the two switches: with PESEL off, it names the NIP alone.
  NrIdent->SetNIPEnabled(true);
  NrIdent->SetPESELEnabled(false);
  NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetCaption("Identyfikator podatkowy NIP podatnika");
}

void TSPRMT_DaneIdentyfikacyjneOsobyFizycznej::DoCalculate() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCalculate();
  NrIdent->SetDefaultSkreslenia();
  SetDefaultDataUrodzenia();
}

void TSPRMT_DaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors();
  NrIdent->CheckNumerIdentyfikacyjny();
  CheckNazwisko();
  CheckPierwszeImie();
  CheckDataUrodzenia();
}

// ---------------------------------------------------------------------------
// Period and decision

void TSPRMT_DataOd::DoCheckErrors() {
  TPFData::DoCheckErrors();
  BrakDaty(this, "Nie podano daty \"Od\".");
}

// Checks the period as a whole. The order and the year are reported on "Do" only, so a bad pair
// gives one message; "Od" reports just its own absence.
void TSPRMT_DataDo::DoCheckErrors() {
  TPFData::DoCheckErrors();
  // Here the full check also governs the order and year tests, not only the missing date.
  if (!CheckAllErrors()) return;
  BrakDaty(this, "Nie podano daty \"Do\".");
  TSPRMT_DataOd* od = AnnexOf(this)->SPRMT_DataOd;
  if (od->Empty() || Empty()) return;
  if (OdPoDo(od, this)) {
    AddErr(errMid, TUserMsg{kDoPrzedOd, {}});
    // A reversed period stops here, otherwise the year test below could add a second message about
    // the same dates.
    return;
  }
  const int rok = RokPodatkowy();
  // The period must touch the tax year, not lie within it. For rok 2020, a period from July 2019
  // to June 2021 passes, since 2019 is not after 2020 and 2021 is not before it. A start in 2021
  // or an end in 2019 is reported.
  if (ZeznanieZRokiemOkresu(this) &&
      (DecodeDate(od->Value()).year > rok || DecodeDate(Value()).year < rok))
    AddErr(errMid, TUserMsg{"Podane daty \"Od\" - \"Do\" nie zawierają roku podatkowego, za który "
                            "składane jest zeznanie.",
                            {}});
}

void TSPRMT_DataDecyzji::DoCheckErrors() {
  TPFData::DoCheckErrors();
  BrakDaty(this, "Nie podano daty decyzji.");
}

void TSPRMT_NumerDecyzji::DoCheckErrors() {
  TPFTekst240::DoCheckErrors();
  SprawdzWymagany(this, "Nie podano numeru decyzji.");
}

void TSPRMT_OkrObowDecyzOd::DoCheckErrors() {
  TPFData::DoCheckErrors();
  BrakDaty(this, "Nie podano okresu obowiązywania decyzji: \"Od\".");
}

void TSPRMT_OkrObowDecyzDo::DoCheckErrors() {
  TPFData::DoCheckErrors();
  if (!CheckAllErrors()) return;
  BrakDaty(this, "Nie podano okresu obowiązywania decyzji: \"Do\".");
  // OdPoDo is false when a date is missing, so no separate test for empty dates is needed. The
  // validity period is not compared with the tax year.
  if (OdPoDo(AnnexOf(this)->SPRMT_OkrObowDecyzOd, this)) AddErr(errMid, TUserMsg{kDoPrzedOd, {}});
}

void TSPRMT_RodzajPorozumienia::InitializeChilds() {
  TPFEnum::InitializeChilds();
  Porozumienie_Jednostronne = AddEnum<TPorozumienie_Jednostronne>();
  Porozumienie_Jednostronne->SetCaption("jednostronne");
  Porozumienie_Dwustronne = AddEnum<TPorozumienie_Dwustronne>();
  Porozumienie_Dwustronne->SetCaption("dwustronne");
  Porozumienie_Wielostronne = AddEnum<TPorozumienie_Wielostronne>();
  Porozumienie_Wielostronne->SetCaption("wielostronne");
}

void TSPRMT_RodzajPorozumienia::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  // No kind is preselected when the annex is built, so an untouched annex is asked for it under
  // the full check.
  if (CheckAllErrors() && NothingChosen())
    AddErr(errLow, TUserMsg{"Nie podano rodzaju porozumienia.", {}});
}

// ---------------------------------------------------------------------------
// The related entity

void TSPRMT_IdPodatkNIPPodmPowiaz::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  TSPRMT_PodmiotPowiazany* p = PodmiotWezla(this);
  // A NIP that was entered is verified even without the full check; only the missing-data message
  // below waits for it.
  if (!Empty() && !CheckNIP(Value())) AddErr(errMid, TUserMsg{"Wpisano błędny NIP.", {}});
  // Either the NIP or the foreign number will do. The message appears only when the country code
  // is empty too: if a code was given, the foreign number's own check already reports the gap.
  if (CheckAllErrors() && Empty() && p->SPRMT_NrIdentPodatkPodmZagrPodmPowiaz->Empty() &&
      p->SPRMT_KodKrajuIdentPodatPodmPowiaz->Empty())
    AddErr(errLow, TUserMsg{"Nie podano danych w poz. %s i/lub %s.", {}},
           {NumerPola(), p->SPRMT_NrIdentPodatkPodmZagrPodmPowiaz->NumerPola()});
}

void TSPRMT_NrIdentPodatkPodmZagrPodmPowiaz::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  TSPRMT_KodKrajuIdentPodatPodmPowiaz* kod = PodmiotWezla(this)->SPRMT_KodKrajuIdentPodatPodmPowiaz;
  // The number and the country code require each other, each reporting its own absence. With code
  // "DE" and no number the message appears here; with both empty neither position reports
  // anything.
  if (CheckAllErrors() && Empty() && !kod->Empty())
    AddErr(errLow,
           TUserMsg{"Nie podano numeru identyfikacji podatkowej podmiotu zagranicznego pomimo "
                    "podania kodu kraju w poz. %s.",
                    {}},
           {kod->NumerPola()});
}

void TSPRMT_KodKrajuIdentPodatPodmPowiaz::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  TSPRMT_NrIdentPodatkPodmZagrPodmPowiaz* numer =
      PodmiotWezla(this)->SPRMT_NrIdentPodatkPodmZagrPodmPowiaz;
  if (CheckAllErrors() && Empty() && !numer->Empty())
    AddErr(errLow,
           TUserMsg{"Nie podano kodu kraju pomimo podania numeru identyfikacji podatkowej "
                    "podmiotu zagranicznego w poz. %s.",
                    {}},
           {numer->NumerPola()});
}

void SprawdzAdresPodmiotu(TPoleFormularza* pPole, const char* pKomunikat, bool pPolska,
                          bool pIdentyfikacja) {
  if (!pPole->CheckAllErrors() || !pPole->Empty()) return;
  // An empty country is not Poland, so the data required only of Polish addresses are not asked
  // for until the country is entered. TKraj itself passes false, so its own absence is still
  // reported.
  if (pPolska && !PodmiotWezla(pPole)->KrajPolska()) return;
  if (pIdentyfikacja && !pPole->KomunikatyDanychIdentyfikacyjnychAktywne()) return;
  pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

// Does not go through SprawdzAdresPodmiotu because it has a format to check as well. The format is
// tested for Polish addresses only, but a missing code is asked for whatever the country, provided
// identification messages are on.
void TKodPocztowy::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  if (!CheckAllErrors()) return;
  if (!Empty()) {
    if (PodmiotWezla(this)->KrajPolska() && !IsValidKodPocztowy(Value()))
      AddErr(errMid, TUserMsg{"Wpisano niepoprawny kod pocztowy.", {}});
  } else if (KomunikatyDanychIdentyfikacyjnychAktywne()) {
    AddErr(errLow, TUserMsg{"Nie podano kodu pocztowego.", {}});
  }
}

void TSPRMT_PodmiotPowiazany::InitializeChilds() {
  TFormNode::InitializeChilds();
  SPRMT_NazwaNazwiskoPodmPowiaz =
      MakeNode<TSPRMT_NazwaNazwiskoPodmPowiaz>(this, "Nazwa pełna */ Nazwisko **");
  SPRMT_PierwszeImiePodmPowiaz = MakeNode<TSPRMT_PierwszeImiePodmPowiaz>(this, "Pierwsze imię **");
  SPRMT_IdPodatkNIPPodmPowiaz =
      MakeNode<TSPRMT_IdPodatkNIPPodmPowiaz>(this, "Identyfikator podatkowy NIP");
  SPRMT_NrIdentPodatkPodmZagrPodmPowiaz = MakeNode<TSPRMT_NrIdentPodatkPodmZagrPodmPowiaz>(
      this, "Numer identyfikacji podatkowej podmiotu zagranicznego");
  // The caption quotes the position number of the foreign identifier, so that node must be created
  // before this one.
  SPRMT_KodKrajuIdentPodatPodmPowiaz = MakeNode<TSPRMT_KodKrajuIdentPodatPodmPowiaz>(
      this,
      "Kod kraju, o którym mowa w poz. " + SPRMT_NrIdentPodatkPodmZagrPodmPowiaz->NumerPola());
  Kraj = MakeNode<TKraj>(this, "Kraj");
  Wojewodztwo = MakeNode<TWojewodztwo>(this, "Województwo");
  Powiat = MakeNode<TPowiat>(this, "Powiat");
  Gmina = MakeNode<TGmina>(this, "Gmina");
  Ulica = MakeNode<TUlica>(this, "Ulica");
  NrDomu = MakeNode<TNrDomu>(this, "Nr domu");
  NrLokalu = MakeNode<TNrLokalu>(this, "Nr lokalu");
  Miejscowosc = MakeNode<TMiejscowosc>(this, "Miejscowość");
  KodPocztowy = MakeNode<TKodPocztowy>(this, "Kod pocztowy");
  Poczta = MakeNode<TPoczta>(this, "Poczta");
}

// Compares with the whole name: "POLSKA" matches, while "PL" or an empty field does not. The
// address requirements and the postal code format both hang on this answer.
bool TSPRMT_PodmiotPowiazany::KrajPolska() { return vaxo::AnsiSameText(Kraj->Value(), "Polska"); }

// ---------------------------------------------------------------------------
// Changes, dates of the report

void SprawdzDanaZmiany(TPoleFormularza* pPole, const char* pKomunikat) {
  if (!pPole->CheckAllErrors() || !pPole->Empty()) return;
  TSPRMT* z = AnnexOf(pPole);
  // The three positions have different classes, so the casts give the list one common element
  // type.
  for (TPoleFormularza* inna : {static_cast<TPoleFormularza*>(z->SPRMT_RodzajZmiany),
                                static_cast<TPoleFormularza*>(z->SPRMT_PrzyczynaZmiany),
                                static_cast<TPoleFormularza*>(z->SPRMT_SkutkiFinansowe)})
    if (inna != pPole && !inna->Empty()) {
      // One message is enough even when both other data are given. If only the kind of change is
      // filled in, the cause and the effects each report themselves once; if all three are empty,
      // no change is being declared and nothing is reported.
      pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
      return;
    }
}

void TSPRMT_DataWypelnSprawozd::DoCheckErrors() {
  TPFData::DoCheckErrors();
  // Either date satisfies the check. The message is given on this position only, since the
  // submission date has no check of its own.
  if (CheckAllErrors() && Empty() && AnnexOf(this)->SPRMT_DataZlozeniaSprawozd->Empty())
    AddErr(errLow, TUserMsg{"Nie podano daty wypełnienia sprawozdania (dot. e-Deklaracji) lub "
                            "daty złożenia sprawozdania (dot. wersji papierowej).",
                            {}});
}

void TSPRMT_PodpisOsobySkladajacejSprawozd::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  // The reverse of the other checks: a filled position is reported and an empty one is accepted,
  // with or without the full check.
  if (!Empty())
    AddErr(errMid, TUserMsg{"Na formularzu papierowym osoba składająca sprawozdanie powinna "
                            "złożyć własnoręczny podpis.",
                            {}});
}

// ---------------------------------------------------------------------------
// The annex

void TSPRMT::InitializeChilds() {
  // The member pointers are null until this method sets them, and the cross-checks read neighbours
  // such as SPRMT_DataOd without a null test, so a position dropped from here would break the
  // checks that refer to it.
  TZalacznikKogoData::InitializeChilds();
  SetCaption("SPR/MT");
  SetVersion("1");
  const int rok = RokPodatkowy();
  DaneIdentyfikacyjne =
      MakeNode<TSPRMT_DaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  SPRMT_DataOd = MakeNode<TSPRMT_DataOd>(this, "Od");
  // The period starts out as the whole tax year, 1 January to 31 December of rok, so an annex
  // whose dates are left alone passes both the order and the year test of SPRMT_DataDo.
  SPRMT_DataOd->SetValue(EncodeDate(rok, 1, 1));
  SPRMT_DataDo = MakeNode<TSPRMT_DataDo>(this, "Do");
  SPRMT_DataDo->SetValue(EncodeDate(rok, 12, 31));
  // Unlike the period, the decision's data get no preset value, so under the full check they are
  // asked for until filled in.
  SPRMT_DataDecyzji = MakeNode<TSPRMT_DataDecyzji>(this, "Data decyzji");
  SPRMT_NumerDecyzji = MakeNode<TSPRMT_NumerDecyzji>(this, "Numer decyzji");
  SPRMT_OkrObowDecyzOd = MakeNode<TSPRMT_OkrObowDecyzOd>(this, "Okres obowiązywania decyzji\r\nOd");
  SPRMT_OkrObowDecyzDo = MakeNode<TSPRMT_OkrObowDecyzDo>(this, "Okres obowiązywania decyzji\r\nDo");
  SPRMT_RodzajPorozumienia = MakeNode<TSPRMT_RodzajPorozumienia>(this, "Rodzaj porozumienia");
  SPRMT_PodmiotPowiazany = MakeNode<TSPRMT_PodmiotPowiazany>(this, std::string());
  SPRMT_PrzyjWDecMetUstalCenTransak = MakeNode<TSPRMT_PrzyjWDecMetUstalCenTransak>(
      this, "Przyjęta w decyzji metoda ustalania ceny transakcyjnej");
  SPRMT_WielkSprzedTowIUsługObjetDecyz = MakeNode<TSPRMT_WielkSprzedTowIUsługObjetDecyz>(
      this, "Wielkość sprzedaży towarów i usług objętych decyzją");
  SPRMT_CenyTransakObjDecyzStosowZPodmPowiaz =
      MakeNode<TSPRMT_CenyTransakObjDecyzStosowZPodmPowiaz>(
          this, "Ceny transakcyjne objęte decyzją stosowane z podmiotami powiązanymi");
  SPRMT_OkresStosowMetUstalCenTransak = MakeNode<TSPRMT_OkresStosowMetUstalCenTransak>(
      this, "Okres stosowania metody ustalania ceny transakcyjnej");
  // These three start empty, which the checks take as no change to report; giving a default to one
  // of them would make the other two required.
  SPRMT_RodzajZmiany = MakeNode<TSPRMT_RodzajZmiany>(this, "Rodzaj zmiany");
  SPRMT_PrzyczynaZmiany = MakeNode<TSPRMT_PrzyczynaZmiany>(this, "Przyczyna zmiany");
  SPRMT_SkutkiFinansowe = MakeNode<TSPRMT_SkutkiFinansowe>(this, "Skutki finansowe");
  SPRMT_DataWypelnSprawozd =
      MakeNode<TSPRMT_DataWypelnSprawozd>(this, "Data wypełnienia sprawozdania");
  SPRMT_DataZlozeniaSprawozd =
      MakeNode<TSPRMT_DataZlozeniaSprawozd>(this, "(data złożenia sprawozdania)");
  SPRMT_PodpisOsobySkladajacejSprawozd = MakeNode<TSPRMT_PodpisOsobySkladajacejSprawozd>(
      this, "(podpis osoby składającej sprawozdanie)");
}

}  // namespace calc::sprmt
