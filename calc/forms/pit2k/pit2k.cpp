/*
 * Builds and checks a PIT-2K annex. TPIT2K::InitializeChilds creates the fields and keeps a
 * pointer to each, and the fields' own DoCheckErrors overrides judge them later. A rule that needs
 * another field goes from its own node to the annex with PIT2KWezla and reads the sibling through
 * those pointers, so the children have to exist before a check runs. Missing data goes through one
 * shared helper and is reported under the full check alone, while a typed signature is reported in
 * either mode. RokZakonczeniaBudowyPIT2K gives the completion year to whoever asks through the
 * interface.
 */
#include "calc/forms/pit2k/pit2k.h"

namespace calc {
namespace {

// The rules that report missing data, which run only under the full check.
void BrakDanychPIT2K(TPoleFormularza* pPole, const char* pTekst) {
  // A field that holds something passes whatever its value is; an empty one gets the low-weight
  // message. Callers need not test either condition themselves.
  if (pPole->CheckAllErrors() && pPole->Empty()) pPole->AddErr(errLow, TUserMsg{pTekst, {}});
}

// The kind of investment of the annex the node lies on.
TPIT2K_RodzajInwestycji* RodzajInwestycjiPIT2K(const TFormNode* pNode) {
  TPIT2K* pit2k = PIT2KWezla(pNode);
  return pit2k != nullptr ? pit2k->PIT2K_RodzajInwestycji : nullptr;
}

// A construction year is asked for only where the investment is a
// construction of its own.
bool LataBudowyWymagane(const TFormNode* pNode) {
  // Off an annex there is no kind to ask, so the year counts as not required. A kind not yet
  // chosen is told by its own field, not by the years.
  TPIT2K_RodzajInwestycji* rodzaj = RodzajInwestycjiPIT2K(pNode);
  return rodzaj != nullptr && rodzaj->MaLataBudowy();
}

}  // namespace

TPIT2K* PIT2KWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPIT2K>() : nullptr;
}

// ---------------------------------------------------------------------------
// Identification of the two persons

void TPIT2K_DaneIdentyfikacyjneOsobyFizycznej::InitializeChilds() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::InitializeChilds();
  // NrIdent is dereferenced here, so the base class has to run first and create the children.
  NrIdent->SetNIPEnabled(true);
  NrIdent->SetPESELEnabled(true);
}

void TPIT2K_DaneIdentyfikacyjneOsobyFizycznej::DoCalculate() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCalculate();
  // The other spouse's half is left alone while it is empty. Defaults written into it could make
  // it count as holding data, and DoCheckErrors, which has the same condition, would then ask for
  // the full identification of a person nobody entered.
  if (!PodatnikOnForm() && DeepEmpty()) return;
  NrIdent->SetDefaultSkreslenia();
  SetDefaultDataUrodzenia();
}

void TPIT2K_DaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors();
  if (!PodatnikOnForm() && DeepEmpty()) return;
  NrIdent->CheckNumerIdentyfikacyjny();
  CheckNazwisko();
  CheckPierwszeImie();
  CheckDataUrodzenia();
}

// ---------------------------------------------------------------------------
// The investment

void TPIT2K_RodzajInwestycji::InitializeChilds() {
  TPFEnum::InitializeChilds();
  if (GetCaption().empty()) SetCaption("Rodzaj inwestycji");
  BudowaBudynkuMieszkaln = AddEnum<TBudowaBudynkuMieszkaln>();
  BudowaBudynkuMieszkaln->SetCaption("Budowa budynku mieszkalnego");
  WniesienieWkladuBudowlanegoLubMieszkaniow = AddEnum<TWniesienieWkladuBudowlanegoLubMieszkaniow>();
  WniesienieWkladuBudowlanegoLubMieszkaniow->SetCaption(
      "Wniesienie wkładu budowlanego lub mieszkaniowego do spółdzielni mieszkaniowej na nabycie "
      "prawa do nowo budowanego budynku mieszkalnego albo lokalu mieszkalnego w takim budynku");
  ZakupNowoWybudowBudynMieszkLubLokMieszk = AddEnum<TZakupNowoWybudowBudynMieszkLubLokMieszk>();
  ZakupNowoWybudowBudynMieszkLubLokMieszk->SetCaption(
      "Zakup nowo wybudowanego budynku mieszkalnego lub lokalu mieszkalnego w takim budynku od "
      "gminy albo od osoby, która wybudowała ten budynek w wykonywaniu działalności "
      "gospodarczej");
  NadbudLubRozbudBudynNaCeleMieszkLubPrzebud =
      AddEnum<TNadbudLubRozbudBudynNaCeleMieszkLubPrzebud>();
  NadbudLubRozbudBudynNaCeleMieszkLubPrzebud->SetCaption(
      "Nadbudowa lub rozbudowa budynku na cele mieszkalne, lub przebudowa (przystosowanie) "
      "budynku niemieszkalnego, jego części lub pomieszczenia niemieszkalnego na cele "
      "mieszkalne, w wyniku których powstanie samodzielne mieszkanie spełniające wymagania "
      "określone w przepisach prawa budowlanego");
}

bool TPIT2K_RodzajInwestycji::MaLataBudowy() {
  return BudowaBudynkuMieszkaln->Value() || NadbudLubRozbudBudynNaCeleMieszkLubPrzebud->Value();
}

void TPIT2K_RodzajInwestycji::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  BrakDanychPIT2K(this,
                  "Nie określono rodzaju inwestycji służącej zaspokojeniu własnych potrzeb "
                  "mieszkaniowych.");
}

void TPIT2K_PoniesioneWydatki::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  BrakDanychPIT2K(this, "Nie podano kwoty łącznych wydatków.");
}

void TPIT2K_PoniesioneWydatkiVAT::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT2K* pit2k = PIT2KWezla(this);
  if (!CheckAllErrors() || Empty() || pit2k == nullptr) return;
  TPIT2K_PoniesioneWydatki* wydatki = pit2k->PIT2K_PoniesioneWydatki;
  // An empty total ends the comparison, as the total's own check reports that gap. With a total of
  // 100,000 a VAT part of 100,000 passes and one of 100,001 is reported.
  if (wydatki->Empty() || wydatki->Value() >= Value()) return;
  AddErr(errLow, TUserMsg{"Podano wyższą kwotę wydatków udokumentowanych fakturami wystawionymi "
                          "przez podatników podatku od towarów i usług od kwoty łącznych "
                          "wydatków.",
                          {}});
}

void TPIT2K_RokRozpoczeciaBudowy::DoCheckErrors() {
  TABSRok::DoCheckErrors();
  if (LataBudowyWymagane(this)) BrakDanychPIT2K(this, "Nie podano roku rozpoczęcia budowy.");
}

void TPIT2K_RokZakonczeniaBudowy::DoCheckErrors() {
  TABSRok::DoCheckErrors();
  if (!CheckAllErrors()) return;
  if (Empty()) {
    if (LataBudowyWymagane(this)) BrakDanychPIT2K(this, "Nie podano roku zakończenia budowy.");
    return;
  }
  TPIT2K* pit2k = PIT2KWezla(this);
  if (pit2k == nullptr) return;
  TPIT2K_RokRozpoczeciaBudowy* poczatek = pit2k->PIT2K_RokRozpoczeciaBudowy;
  // Start and completion in the same year are accepted: 2005 with 2005 passes, a start in 2005
  // with completion in 2004 is reported. Without a start year there is nothing to compare.
  if (poczatek->Empty() || poczatek->Value() <= Value()) return;
  AddErr(errLow, TUserMsg{"Podany rok zakończenia budowy jest wcześniejszy od podanego roku "
                          "rozpoczęcia budowy.",
                          {}});
}

void TPIT2K_RokKredytu::DoCheckErrors() {
  TABSRok::DoCheckErrors();
  if (!CheckAllErrors()) return;
  if (Empty()) {
    BrakDanychPIT2K(this,
                    "Nie podano roku udzielenia kredytu mieszkaniowego na realizację inwestycji.");
    return;
  }
  // Both ends belong to the range, so 2002 and 2006 pass while 2001 and 2007 are reported. An
  // empty year has returned above and gets the missing-data message alone.
  if (Value() >= 2002 && Value() <= 2006) return;
  AddErr(errLow, TUserMsg{"Rok udzielenia kredytu mieszkaniowego na realizację inwestycji nie "
                          "zawiera się w przedziale 2002-2006.",
                          {}});
}

void TPIT2K_KwotaKredytu::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  BrakDanychPIT2K(this,
                  "Nie podano kwoty kredytu mieszkaniowego udzielonego na realizację inwestycji.");
}

// ---------------------------------------------------------------------------
// Signatures

void TPIT2K_Podpis::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  if (Empty()) return;
  // The wording depends on whose half the signature lies in; for a person other than kdPod and
  // kdMal nothing is added. CheckAllErrors is not asked, so the reminder does not wait for the
  // full check.
  const TKogoDane osoba = KogoDane();
  if (osoba == kdPod)
    AddErr(errMid,
           TUserMsg{"Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis.", {}});
  else if (osoba == kdMal)
    AddErr(errMid,
           TUserMsg{"Na formularzu papierowym małżonek powinien złożyć własnoręczny podpis.", {}});
}

void TPIT2K_PodpisOsobyFizycznej::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT2K_Podpis = MakeNode<TPIT2K_Podpis>(this, "Podpis");
}

// ---------------------------------------------------------------------------
// The annex

void TPIT2K::InitializeChilds() {
  // The cross-field rules follow the pointers assigned below: the VAT expenses read the total, the
  // completion year reads the start year. They dereference these siblings without a null test, so
  // a field dropped here has to go from the rules too.
  TZalacznikKogoData::InitializeChilds();
  SetCaption("PIT-2K");
  SetVersion("8b");
  DaneIdentyfikacyjne = MakeNode<TPIT2K_DaneIdentyfikacyjneMalzonkow>(this, std::string());
  PIT2K_RodzajInwestycji = MakeNode<TPIT2K_RodzajInwestycji>(this, "Rodzaj inwestycji");
  PIT2K_PoniesioneWydatki = MakeNode<TPIT2K_PoniesioneWydatki>(this, "Łączne wydatki");
  PIT2K_PoniesioneWydatkiVAT = MakeNode<TPIT2K_PoniesioneWydatkiVAT>(
      this,
      "Wydatki udokumentowane fakturami wystawionymi przez podatników podatku od towarów i "
      "usług, niekorzystających ze zwolnienia od tego podatku");
  PIT2K_RokRozpoczeciaBudowy =
      MakeNode<TPIT2K_RokRozpoczeciaBudowy>(this, "Rok rozpoczęcia budowy");
  PIT2K_RokZakonczeniaBudowy =
      MakeNode<TPIT2K_RokZakonczeniaBudowy>(this, "Rok zakończenia budowy");
  PIT2K_RokKredytu = MakeNode<TPIT2K_RokKredytu>(
      this, "Rok udzielenia kredytu mieszkaniowego na realizację inwestycji");
  PIT2K_KwotaKredytu = MakeNode<TPIT2K_KwotaKredytu>(
      this, "Kwota kredytu mieszkaniowego udzielonego na realizację inwestycji");
  PIT2K_PodpisyMalzonkow = MakeNode<TPIT2K_PodpisyMalzonkow>(this, std::string());
  PIT2K_ImieNazwiskoPelnomocnika =
      MakeNode<TPIT2K_ImieNazwiskoPelnomocnika>(this, "Imię i nazwisko oraz podpis pełnomocnika");
}

std::optional<std::int32_t> TPIT2K::RokZakonczeniaBudowyPIT2K() {
  // A missing year is nullopt, so the caller need not treat some number as "not given".
  if (PIT2K_RokZakonczeniaBudowy->Empty()) return std::nullopt;
  return PIT2K_RokZakonczeniaBudowy->Value();
}

}  // namespace calc
