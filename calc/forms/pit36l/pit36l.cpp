/*
 * Builds the PIT-36L return and checks it in two variants: the ordinary PIT-36L and, in years that
 * have it, the PIT-36LS, told apart by which title is struck out. TPIT36L::InitializeChilds
 * creates the positions and annex lists the year allows and then links them; a position the year
 * lacks stays null. Annex counts and the PIT/Z box are worked out from the lists, and the lists
 * refuse steps that would leave a PIT/Z or PIT/BR without a PIT/B. Single fields check themselves
 * against their list or partner field, while TPIT36L::DoCheckErrors compares whole parts of the
 * form.
 */
#include "calc/forms/pit36l/pit36l.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "calc/engine/fields/field_selection.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit36l/pit36l_amounts.h"

namespace calc {
namespace {

using pit36l::Wartosc;
using pit36l::Wypelniona;

TOwned<TError> BladPozycji(TErrorWeight pWaga, const char* pTekst,
                           std::initializer_list<TFormatArg> pArgumenty) {
  return NewObject<TError>(pWaga, TUserMsg{pTekst, {}},
                           TFormatArgs(pArgumenty.begin(), pArgumenty.size()));
}

// The count takes n, or is emptied when there is none.
void UstawIlosc(TABSLiczba* pIlosc, std::int32_t n) {
  // A count of zero is shown as an empty position rather than as 0. With three annexes the
  // position holds 3; once they are gone the next calculation clears it instead of leaving the old
  // number behind.
  if (n > 0)
    pIlosc->SetValue(n);
  else
    pIlosc->SetEmpty(true);
}

// Part C (the add-back) of the PIT/Z holds no value at all.
bool CzescCPusta(TFormularz* pPITZ) {
  auto* pitz = dynamic_cast<TZapytaniaPITZ*>(pPITZ);
  // A null annex, or one whose class does not answer the PIT/Z questions, counts as having an
  // empty part C, since dynamic_cast gives nullptr in both cases. Callers can therefore pass on
  // the result of PierwszyWlaczony or GetItem without a test of their own.
  return pitz == nullptr || pitz->DaneDoliczeniaArt44Ust7fPuste();
}

// The first enabled annex of the list; nullptr when none is.
TFormularz* PierwszyWlaczony(TFormulDataList* pLista) {
  // Null and disabled entries are both passed over, so the result need not be the item at index 0.
  for (int i = 0; i < pLista->Count(); ++i)
    if (TFormularz* item = pLista->GetItem(i); item != nullptr && item->Enabled()) return item;
  return nullptr;
}

}  // namespace

TPIT36L* PIT36LWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPIT36L>() : nullptr;
}

// ---------------------------------------------------------------------------
// The art. 44 ust. 7a exemption

void TPIT36L_BoksDoliczenia::DoCalculate() {
  TPFLogiczne::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // GetSTypeFormul is true on a PIT-36LS and WariantSpadku on box 11b. On a PIT-36L (false) box 11
  // (false) is worked out and box 11b (true) is emptied; on a PIT-36LS it is the other way round.
  // Without the emptying, a tick made under one variant would stay behind when the struck title
  // changes.
  if (pit->GetSTypeFormul() != WariantSpadku()) {
    SetEmpty(true);
    return;
  }
  SetValue(pit->PIT36L_VaxoZ->Count() > 0);
}

void TPIT36L_BoksDoliczenia::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  const bool spadek = WariantSpadku();
  // Box 11b is checked on a PIT-36LS only.
  if (spadek && !pit->GetSTypeFormul()) return;
  TPIT36L_VaxoZ* lista = pit->PIT36L_VaxoZ;
  // Box 11 looks at the enabled PIT/Z, box 11b at the whole list.
  const int pitz = spadek ? lista->Count() : lista->CountEnabled();
  // With no PIT/Z the one possible mistake is a ticked box with no annex behind it, and it is
  // reported even without the full check. Returning here also guarantees that the 11b branch below
  // finds an item at index 0.
  if (pitz == 0) {
    if (Value())
      AddErr(errLow, TUserMsg{"Zaznaczono kwadrat w poz. %s a nie dołączono do zestawu PIT/Z.", {}},
             {NumerPola()});
    return;
  }
  // From here on a PIT/Z is attached and a ticked box agrees with it. Only an unticked box, under
  // the full check, raises the question whether the tick is missing or the annex superfluous.
  if (!CheckAllErrors() || Value()) return;
  // A PIT-36L asks when its one PIT/Z adds nothing back, a PIT-36LS when
  // its first PIT/Z does.
  const bool brak_pola =
      spadek ? !CzescCPusta(lista->GetItem(0))
             : pitz == 1 && pit->CzyPIT36L() && CzescCPusta(PierwszyWlaczony(lista));
  if (brak_pola)
    AddErr(errLow,
           TUserMsg{"Nie zaznaczono kwadratu w poz. %s lub niepotrzebnie dołączono do zestawu "
                    "PIT/Z.",
                    {}},
           {NumerPola()});
}

void TPIT36L_RokZwolnieniaArt44Ust7a::DoCalculate() {
  TPFNumeryczne::DoCalculate();
  // No value is worked out here; after the base step the field is marked again as not being a
  // result.
  SetIsResultField(false);
}

void TPIT36L_RokZwolnieniaArt44Ust7a::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  // A PIT-36LS must leave this position empty altogether. SprawdzWariant sees to that through
  // FListaNieWypelnianychPolPIT36LS, so the rules on the year and its box are skipped.
  if (pit == nullptr || !CheckAllErrors() || pit->GetSTypeFormul()) return;
  TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f* boks =
      pit->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f;
  // The year and the box go together. An empty year with a ticked box is reported; with both
  // absent the exemption was simply not used and nothing is said. The range rule below needs a
  // year, so this branch returns either way.
  if (Empty()) {
    if (boks->Value())
      AddErr(errLow,
             TUserMsg{"Nie podano roku, w którym podatnik korzystał ze zwolnienia na podstawie "
                      "art. 44 ust. 7a ustawy albo niepotrzebnie zaznaczono kwadrat w poz. %s.",
                      {}},
             {boks->NumerPola()});
    return;
  }
  // A year without the tick does not end the check: the range rule still runs, so a wrong year
  // beside an unticked box gives two messages.
  if (!boks->Value())
    AddErr(errLow,
           TUserMsg{"Nie zaznaczono kwadratu w poz. %s albo niepotrzebnie podano rok, w którym "
                    "podatnik korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy.",
                    {}},
           {boks->NumerPola()});
  // The add-back runs in the five years right after the exempt one.
  const std::int32_t rok = RokPodatkowy();
  // Both limits are inclusive. For tax year 2018 the years 2013 to 2017 pass; 2012 lies six years
  // back and 2018 is the tax year itself, so both are reported.
  if (Value() < rok - 5 || Value() > rok - 1)
    AddErr(errLow, TUserMsg{"Zwolnienie, o którym mowa w art. 44 ust. 7a ustawy, można doliczać "
                            "przez 5 lat następujących bezpośrednio po roku, w którym korzystano "
                            "ze zwolnienia.",
                            {}});
}

// ---------------------------------------------------------------------------
// The header

// ---------------------------------------------------------------------------
// Annex lists and their counts

bool TPIT36L_VaxoB::RemoveItem(int Index) {
  // The last error is cleared first, so that the reason of an earlier refusal is not read as the
  // outcome of this call.
  SetLastError(0, {});
  TPIT36L* pit = PIT36LWezla(this);
  // PIT/Z and PIT/BR may stand only beside a PIT/B, so the last PIT/B cannot go while either list
  // holds an item; the dependants have to be removed first. With two PIT/B annexes the rule does
  // not apply, since one remains. PIT/Z is tested first, so when both dependants are present its
  // message is the one given.
  if (pit != nullptr && Count() == 1) {
    if (pit->PIT36L_VaxoZ->Count() > 0) {
      SetLastError(2, "Załącznik PIT/Z nie może istnieć bez załącznika PIT/B.");
      return false;
    }
    if (pit->PIT36L_VaxoBR->Count() > 0) {
      SetLastError(2, "Załącznik PIT/BR nie może istnieć bez załącznika PIT/B.");
      return false;
    }
  }
  // The loop has to follow the removal, since only then do Count() and GetItem() describe the
  // shortened list; hence the result is kept and returned at the end. When the item at index 0
  // goes, the former second one takes its place and must be calculated anew as the carrier of the
  // totals.
  const bool usunieto = TVaxoB::RemoveItem(Index);
  // The annex now first carries the totals of the list.
  for (int i = 0; i < Count(); ++i)
    if (TFormularz* item = GetItem(i)) item->InvalidateBranch();
  return usunieto;
}

// Adding is refused when the return has no PIT/B, and then when a PIT/Z is already there; nullptr
// together with the last error tells the caller that nothing was added. The first rule is the
// counterpart of TPIT36L_VaxoB::RemoveItem: the one stops a PIT/Z from coming in without a PIT/B,
// the other stops the PIT/B from leaving it behind. Both tests use Count(), so a disabled annex
// counts as present.
TFormularz* TPIT36L_VaxoZ::AddPITZ() {
  SetLastError(0, {});
  TPIT36L* pit = PIT36LWezla(this);
  if (pit != nullptr && pit->PIT36L_VaxoB->Count() == 0) {
    SetLastError(2, "Przed dodaniem załącznika PIT/Z należy dodać załącznik PIT/B.");
    return nullptr;
  }
  if (Count() > 0) {
    SetLastError(2, "Możliwe jest dodanie tylko jednego załącznika PIT/Z.");
    return nullptr;
  }
  return TVaxoZ::AddPITZ();
}

// The PIT/B condition is the same as in AddPITZ, but no limit of one is set here.
TFormularz* TPIT36L_VaxoBR::AddPITBR() {
  SetLastError(0, {});
  TPIT36L* pit = PIT36LWezla(this);
  if (pit != nullptr && pit->PIT36L_VaxoB->Count() == 0) {
    SetLastError(2, "Przed dodaniem załącznika PIT/BR należy dodać załącznik PIT/B.");
    return nullptr;
  }
  return TVaxoBR::AddPITBR();
}

TFormularz* TPIT36L_VaxoOSDP::AddOSDP() {
  SetLastError(0, {});
  // No PIT/B is asked for here, unlike with PIT/Z and PIT/BR. The limit of one applies to this
  // list, and since TPIT36L_VaxoOSDPMalzonkow gives each spouse a separate list, it is counted for
  // each person on their own.
  if (Count() > 0) {
    SetLastError(2, "Możliwe jest dodanie tylko jednego załącznika OSDP.");
    return nullptr;
  }
  return TVaxoOSDP::AddOSDP();
}

void TPIT36L_VaxoOSDPMalzonkow::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  // A person other than kdPod is taken as kdMal, so the owner is settled as one of the two before
  // the lists are made. The first list is the owner's, the second that of InnaOsoba of the owner.
  const TKogoDane osoba = KogoDane() == kdPod ? kdPod : kdMal;
  FOsoby = MakeNode<TPIT36L_VaxoOSDP>(this, osoba, true, "OSDP podatnik");
  FMalzonka = MakeNode<TPIT36L_VaxoOSDP>(this, InnaOsoba(osoba), false, "OSDP malzonek");
}

TPIT36L_VaxoOSDP* TPIT36L_VaxoOSDPMalzonkow::GetVaxoOSDP(int pIndex) const {
  // Places are counted from 1: the owner's list is 1 and the other spouse's 2. Any other index, 0
  // included, gives nullptr, which the caller has to expect.
  return pIndex == 1 ? FOsoby : pIndex == 2 ? FMalzonka : nullptr;
}

TPIT36L_VaxoOSDP* TPIT36L_VaxoOSDPMalzonkow::VaxoOSDPOsoby(TKogoDane pKogo) const {
  // Only the first list is asked for its person; whatever does not match falls to the second, so
  // an unexpected pKogo gets FMalzonka rather than nullptr. FOsoby is dereferenced, so
  // InitializeChilds must have run.
  return FOsoby->KogoDane() == pKogo ? FOsoby : FMalzonka;
}

// The derived count classes supply Opis, which names the list and the messages, and this class
// does the counting and the choice of message for them. Both methods pick Count() or
// CountEnabled() by the same Wszystkie flag. They have to agree, or a number just calculated here
// would be judged against a different one there. A null list leaves the position as it stands.
void TPIT36L_IloscZalacznikow::DoCalculate() {
  TABSLiczba::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  const TOpisIlosci opis = Opis(*pit);
  if (opis.Lista != nullptr)
    UstawIlosc(this, opis.Wszystkie ? opis.Lista->Count() : opis.Lista->CountEnabled());
}

TOwned<TError> TPIT36L_IloscZalacznikow::ValueNotEqualMessage() {
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return nullptr;
  const TOpisIlosci opis = Opis(*pit);
  // nullptr means that there is nothing to report: the list does not exist, or the description
  // wants the full check and this is not one.
  if (opis.Lista == nullptr || (opis.TylkoPelneSprawdzenie && !CheckAllErrors())) return nullptr;
  const int ilosc = opis.Wszystkie ? opis.Lista->Count() : opis.Lista->CountEnabled();
  // Value() is not compared with the count here; the method only picks the wording, so the
  // difference has to be known before it is called. With two annexes attached and 3 entered the
  // text is Niezgodna; with 3 entered and no annex it is BrakZalacznikow; with no annex and
  // nothing entered there is no error.
  if (ilosc > 0) return BladPozycji(opis.Waga, opis.Niezgodna, {});
  if (Value() > 0) return BladPozycji(opis.Waga, opis.BrakZalacznikow, {});
  return nullptr;
}

auto TPIT36L_IloscPITB::Opis(TPIT36L& pPit) -> TOpisIlosci {
  // Members not named here, such as Waga and Wszystkie, keep the defaults of TOpisIlosci.
  // Designated initializers must follow the order in which the struct declares its members, here
  // and in the descriptions below.
  return {.Lista = pPit.PIT36L_VaxoB,
          .Niezgodna =
              "Podano liczbę załączników niezgodną z ilością faktycznie załączonych "
              "PIT/B do tego PIT-36L/PIT-36LS.",
          .BrakZalacznikow =
              "Podano liczbę załączników PIT/B a faktycznie nie załączono do "
              "zestawu żadnego załącznika PIT/B."};
}

auto TPIT36L_IloscPITBR::Opis(TPIT36L& pPit) -> TOpisIlosci {
  return {.Lista = pPit.PIT36L_VaxoBR,
          .Niezgodna =
              "Podano liczbę załączników niezgodną z ilością faktycznie załączonych "
              "PIT/BR do tego PIT-36L/PIT-36LS.",
          .BrakZalacznikow =
              "Podano liczbę załączników PIT/BR a faktycznie nie załączono do "
              "zestawu żadnego załącznika PIT/BR."};
}

auto TPIT36L_IloscPITDS::Opis(TPIT36L& pPit) -> TOpisIlosci {
  return {.Lista = pPit.PIT36L_VaxoDS,
          .Niezgodna =
              "Podano liczbę załączników niezgodną z ilością faktycznie załączonych "
              "PIT/DS do tego PIT-36L.",
          .BrakZalacznikow =
              "Podano liczbę załączników PIT/DS a faktycznie nie załączono do "
              "zestawu żadnego załącznika PIT/DS."};
}

auto TPIT36L_IloscSprOUstalaniuCeny::Opis(TPIT36L& pPit) -> TOpisIlosci {
  // Unlike the other descriptions here, this one sets the counting and the severity itself: the
  // whole list is counted, disabled reports included, and a wrong number is told with low weight
  // and only under the full check.
  return {.Lista = pPit.PIT36L_SPRMTy,
          .Wszystkie = true,
          .Niezgodna =
              "Podano liczbę załączników niezgodną z ilością faktycznie załączonych "
              "sprawozdań o realizacji uznanej metody ustalania ceny transakcyjnej do "
              "tego PIT-36L/PIT-36LS.",
          .BrakZalacznikow =
              "Podano liczbę załączników sprawozdań o realizacji uznanej metody "
              "ustalania ceny transakcyjnej a faktycznie nie załączono do zestawu "
              "żadnego załącznika SPR/MT.",
          .Waga = errLow,
          .TylkoPelneSprawdzenie = true};
}

auto TPIT36L_IloscPITMIT::Opis(TPIT36L& pPit) -> TOpisIlosci {
  // The list exists only in years with FormularzPITMIT. The position is created under the same
  // flag, so once the form is built the two are either both there or both absent.
  return {.Lista = pPit.PIT36L_VaxoMIT,
          .Niezgodna =
              "Podano liczbę załączników niezgodną z ilością faktycznie załączonych "
              "PIT/MIT do tego PIT-36L/PIT-36LS.",
          .BrakZalacznikow =
              "Podano liczbę załączników PIT/MIT, a faktycznie nie załączono do "
              "zestawu załącznika PIT/MIT."};
}

void TPIT36L_IloscPITZ::DoCalculate() {
  TABSLiczba::DoCalculate();
  // Disabled PIT/Z annexes are counted too. The class overrides both methods instead of describing
  // itself through Opis, because its two messages differ in weight and one of them takes
  // arguments.
  if (TPIT36L* pit = PIT36LWezla(this)) UstawIlosc(this, pit->PIT36L_VaxoZ->Count());
}

TOwned<TError> TPIT36L_IloscPITZ::ValueNotEqualMessage() {
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return nullptr;
  // With a PIT/Z attached the mild message quotes the position and the number entered, for example
  // 2, and recalls that one annex is the limit. A number entered with no PIT/Z in the list weighs
  // errHigh, because the return would announce an annex it does not carry.
  if (pit->PIT36L_VaxoZ->Count() > 0)
    return BladPozycji(errLow, "W poz. %s wpisano %d. Można załączyć tylko jeden PIT/Z.",
                       {NumerPola(), TFormatArg(static_cast<std::int64_t>(Value()))});
  if (Value() > 0)
    return BladPozycji(errHigh,
                       "Podano liczbę załączników PIT/Z a faktycznie nie załączono do zestawu "
                       "załącznika PIT/Z.",
                       {});
  return nullptr;
}

// ---------------------------------------------------------------------------
// The return

namespace {

// Being a std::string, it can be joined by + with a literal such as "PIT/B "; two plain literals
// could not be added.
const std::string kIloscZalacznikow = "... należy podać liczbę załączników";

}  // namespace

// Links between nodes are set after the nodes they join, because a link copies a pointer that has
// to be filled by then. A node created under a year condition leaves its member null in other
// years, so code that reads such a member needs a null test or has to run under the same flag. The
// order of creation matters beyond this method too, as the note at the PIT/B list says.
void TPIT36L::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-36L");
  SetVersion(ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku ? "15" : "14");
  const YearTraits& rok = ThisYear();
  const bool spadek = rok.ZeznaniaPrzedsiebiorstwaWSpadku;
  const bool rozszerzone = rok.PIT36LOdliczeniaRozszerzone;
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  PIT36L_Rok = MakeNode<TPIT36L_Rok>(this, "Rok");
  PIT36L_Rok->SetRequired(true);
  UrzadSkarbowy = MakeNode<TUrzadSkarbowy>(
      this,
      "Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, a gdy "
      "zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - według "
      "ostatniego miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w sprawach "
      "opodatkowania osób zagranicznych)");
  CelZlozenia = MakeNode<TCelZlozeniaFormularza>(this, "Cel złożenia formularza");
  // The two strike-out boxes exist only in years with a PIT-36LS. In other years both stay null
  // and GetSTypeFormul answers false, so the return counts as a PIT-36L throughout.
  if (spadek) {
    PIT36L_SkresleniePIT36L = MakeNode<TPIT36L_SkresleniePIT36L>(this, std::string());
    PIT36L_SkresleniePIT36LS = MakeNode<TPIT36L_SkresleniePIT36LS>(this, std::string());
  }
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
  DaneIdentyfikacyjne->NrIdent->SetCaption("Identyfikator podatkowy NIP");
  PIT36L_InfDodatDokumentacjaArt25aUst1 = MakeNode<TPIT36L_InfDodatDokumentacjaArt25aUst1>(
      this,
      "podatnik był obowiązany do sporządzania dokumentacji, o której mowa w art. 25a ust. 1 "
      "ustawy");
  PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f =
      MakeNode<TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f>(
          this,
          "podatnik korzystał w jednym z pięciu lat poprzedzających rok, za który składane jest "
          "zeznanie, ze zwolnienia na podstawie art. 44 ust. 7a ustawy i w roku podatkowym, za "
          "który składane jest zeznanie, dokonuje doliczenia na podstawie art. 44 ust. 7f "
          "ustawy");
  if (spadek)
    PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku =
        MakeNode<TPIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku>(this, std::string());
  PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea =
      MakeNode<TPIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea>(
          this,
          "podatnik występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy");
  PIT36L_RokZwolnieniaArt44Ust7a = MakeNode<TPIT36L_RokZwolnieniaArt44Ust7a>(
      this, "Rok (w którym podatnik korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)");
  if (spadek)
    PIT36L_RokZwolnieniaArt44Ust7aZmarlPrzeds =
        MakeNode<TPIT36L_RokZwolnieniaArt44Ust7aZmarlPrzeds>(this, std::string());
  PIT36L_PrzychDG =
      MakeNode<TPIT36L_PrzychDG>(this, "Pozarolnicza działalność gospodarcza - przychód");
  PIT36L_KosztyDG = MakeNode<TPIT36L_KosztyDG>(
      this, "Pozarolnicza działalność gospodarcza - koszty uzyskania przychodów");
  PIT36L_DochodDG =
      MakeNode<TPIT36L_DochodDG>(this, "Pozarolnicza działalność gospodarcza - dochód");
  PIT36L_StrataDG =
      MakeNode<TPIT36L_StrataDG>(this, "Pozarolnicza działalność gospodarcza - strata");
  PIT36L_ZaliczkaDG =
      MakeNode<TPIT36L_ZaliczkaDG>(this, "Pozarolnicza działalność gospodarcza - należna zaliczka");
  PIT36L_PrzychDSPR =
      MakeNode<TPIT36L_PrzychDSPR>(this, "Działy specjalne produkcji rolnej - przychód");
  PIT36L_KosztyDSPR = MakeNode<TPIT36L_KosztyDSPR>(
      this, "Działy specjalne produkcji rolnej - koszty uzyskania przychodów");
  PIT36L_DochodDSPR =
      MakeNode<TPIT36L_DochodDSPR>(this, "Działy specjalne produkcji rolnej - dochód");
  PIT36L_StrataDSPR =
      MakeNode<TPIT36L_StrataDSPR>(this, "Działy specjalne produkcji rolnej - strata");
  PIT36L_ZaliczkaDSPR =
      MakeNode<TPIT36L_ZaliczkaDSPR>(this, "Działy specjalne produkcji rolnej - należna zaliczka");
  // This position exists only in years with the extended deductions. The captions of the losses
  // and of the social contributions below switch on the same flag, because the ceilings they state
  // are then reduced by this exempt income as well.
  if (rozszerzone)
    PIT36L_DochZwolOdPodArt21Ust1Pkt63b = MakeNode<TPIT36L_DochZwolOdPodArt21Ust1Pkt63b>(
        this,
        "Dochód zwolniony od podatku - na podstawie art. 21 ust. 1 pkt 63b ustawy - w wysokości "
        "nieprzekraczającej dochodu");
  PIT36L_StratyZLatUbieglych_zrodla = MakeNode<TPIT36L_StratyZLatUbieglych_zrodla>(
      this, "Straty z lat ubiegłych (wymienić źródła):");
  PIT36L_StratyZLatUbieglych = MakeNode<TPIT36L_StratyZLatUbieglych>(
      this, rozszerzone
                ? "Straty z lat ubiegłych - w wysokości nieprzekraczającej dochodu "
                  "pomniejszonego o dochód zwolniony od podatku na podstawie art. 21 ust. 1 pkt "
                  "63b ustawy"
                : "Straty z lat ubiegłych");
  PIT36L_SkladkiZUS = MakeNode<TPIT36L_SkladkiZUS>(
      this, rozszerzone
                ? "Składki na ubezpieczenia społeczne - w wysokości nieprzekraczającej dochodu "
                  "pomniejszonego o dochód zwolniony od podatku na podstawie art. 21 ust.1 pkt "
                  "63b ustawy, straty z lat ubiegłych i straty nieodliczone przez zmarłego "
                  "przedsiębiorcę"
                : "Składki na ubezpieczenia społeczne - w wysokości nieprzekraczającej dochodu "
                  "pomniejszonego o straty z lat ubiegłych");
  PIT36L_ZagraniczneSkladkiZUS = MakeNode<TPIT36L_ZagraniczneSkladkiZUS>(
      this,
      "w tym zagraniczne, o których mowa w art. 26 ust. 1 pkt 2a ustawy - w wysokości "
      "nieprzekraczającej kwoty z poz. PIT36L_SkladkiZUS");
  PIT36L_WplatyNaKontoIKZE = MakeNode<TPIT36L_WplatyNaKontoIKZE>(
      this,
      "Wpłaty na indywidualne konto zabezpieczenia emerytalnego (IKZE) - w wysokości "
      "nieprzekraczającej dochodu pomniejszonego o dochód zwolniony od podatku na podstawie art. "
      "21 ust.1 pkt 63b ustawy, straty z lat ubiegłych, straty nieodliczone przez zmarłego "
      "przedsiębiorcę i składki na ubezpieczenia społeczne");
  PIT36L_DochodPoOdliczeniach =
      MakeNode<TPIT36L_DochodPoOdliczeniach>(this, "Dochód po odliczeniach");
  PIT36L_KwKosztKwalifikWykazNaPITBR = MakeNode<TPIT36L_KwKosztKwalifikWykazNaPITBR>(
      this, "Kwota kosztów kwalifikowanych wykazana w poz. 18 załącznika PIT/BR");
  PIT36L_OdliczZTytKosztKwalifikWRokuPodatk = MakeNode<TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk>(
      this, "Odliczenie z tytułu kosztów kwalifikowanych w roku podatkowym");
  PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8 =
      MakeNode<TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8>(
          this,
          "Kwota kosztów kwalifikowanych do odliczenia w latach następnych zgodnie z art. 26e ust. "
          "8 ustawy");
  PIT36L_OdliczeniaDoKtorychUtraconoPrawo = MakeNode<TPIT36L_OdliczeniaDoKtorychUtraconoPrawo>(
      this,
      "Utrata prawa do odliczeń z tytułu ulg inwestycyjnych lub utrata prawa do odliczeń "
      "związanych z nabyciem nowych technologii albo utrata prawa do zwolnienia na podstawie "
      "przepisów wykonawczych do ustawy z dnia 20 października 1994 r. o specjalnych strefach "
      "ekonomicznych (Dz. U. z 2017 r. poz. 1010, z późn. zm.) lub art. 21 ust. 5b-5c ustawy");
  PIT36L_ZwiekszeniePodstOpodatkowania = MakeNode<TPIT36L_ZwiekszeniePodstOpodatkowania>(
      this, "Kwoty wpływające na zwiększenie podstawy opodatkowania");
  PIT36L_ZmniejszenieStratyDG = MakeNode<TPIT36L_ZmniejszenieStratyDG>(
      this, "Kwoty wpływające na zmniejszenie straty z pozarolniczej działalności gospodarczej");
  PIT36L_ZmniejszenieStratyDSPR = MakeNode<TPIT36L_ZmniejszenieStratyDSPR>(
      this, "Kwoty wpływające na zmniejszenie straty z działów specjalnych produkcji rolnej");
  PIT36L_StrataDGPoZmniejszeniach = MakeNode<TPIT36L_StrataDGPoZmniejszeniach>(
      this, "Strata z pozarolniczej działalności gospodarczej po zmniejszeniach");
  PIT36L_StrataDSPRPoZmniejszeniach = MakeNode<TPIT36L_StrataDSPRPoZmniejszeniach>(
      this, "Strata z działów specjalnych produkcji rolnej po zmniejszeniach");
  PIT36L_DochodDoOpodatkowania =
      MakeNode<TPIT36L_DochodDoOpodatkowania>(this, "Dochód do opodatkowania");
  PIT36L_PodstawaObliczeniaPodatku =
      MakeNode<TPIT36L_PodstawaObliczeniaPodatku>(this, "Podstawa obliczenia podatku");
  PIT36L_ObliczonyPodatek = MakeNode<TPIT36L_ObliczonyPodatek>(
      this, "Obliczony podatek - zgodnie z art. 30c ust. 1 ustawy przy zastosowaniu stawki 19%");
  PIT36L_DoliczeniaDoPodatku = MakeNode<TPIT36L_DoliczeniaDoPodatku>(this, "Doliczenia do podatku");
  PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5 =
      MakeNode<TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5>(
          this, "Podatek zapłacony za granicą - zgodnie z art. 30c ust. 4 i 5 ustawy");
  PIT36L_Podatek = MakeNode<TPIT36L_Podatek>(this, "Podatek");
  PIT36L_SkladkaZdrowotna = MakeNode<TPIT36L_SkladkaZdrowotna>(
      this, "Składki na ubezpieczenie zdrowotne - w wysokości nieprzekraczającej podatku");
  PIT36L_ZagranicznaSkladkaZdrowotna = MakeNode<TPIT36L_ZagranicznaSkladkaZdrowotna>(
      this,
      "w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy - w wysokości "
      "nieprzekraczającej kwoty z poz. PIT36L_SkladkaZdrowotna");
  PIT36L_UlgaArt27g = MakeNode<TPIT36L_UlgaArt27g>(
      this,
      "Ulga, o której mowa w art. 27g ustawy - w wysokości nieprzekraczającej podatku "
      "pomniejszonego o składkę na ubezpieczenie zdrowotne");
  PIT36L_PodatekPoOdliczeniu =
      MakeNode<TPIT36L_PodatekPoOdliczeniu>(this, "Podatek po odliczeniach");
  PIT36L_PodatekNalezny = MakeNode<TPIT36L_PodatekNalezny>(this, "Podatek należny");
  PIT36L_SumaNaleznychZaliczekZaRok = MakeNode<TPIT36L_SumaNaleznychZaliczekZaRok>(
      this, "Suma należnych zaliczek za rok podatkowy");
  PIT36L_RoznicaPomPodatkiemNalASumaZaliczek =
      MakeNode<TPIT36L_RoznicaPomPodatkiemNalASumaZaliczek>(
          this, "Różnica pomiędzy podatkiem należnym a sumą należnych zaliczek za rok podatkowy");
  PIT36L_RoznicaPomSumaZaliczekAPodatkiemNal =
      MakeNode<TPIT36L_RoznicaPomSumaZaliczekAPodatkiemNal>(
          this, "Różnica pomiędzy sumą należnych zaliczek za rok podatkowy a podatkiem należnym");
  // This position and the monthly tables exclude each other: it is made only when
  // MiesieczneZaliczkiIPodatekArt30g is off. The caption of its question, set near the end, is
  // therefore guarded by a null test.
  if (!rok.MiesieczneZaliczkiIPodatekArt30g)
    PIT36L_SumaZaliczekWplaconych =
        MakeNode<TPIT36L_SumaZaliczekWplaconych>(this, "Suma zaliczek wpłaconych przez podatnika");
  PIT36L_ZryczPodDochArt29_30_30a = MakeNode<TPIT36L_ZryczPodDochArt29_30_30a>(this, std::string());
  PIT36L_ZryczPodObliczOdPrzychPozaRP = MakeNode<TPIT36L_ZryczPodObliczOdPrzychPozaRP>(
      this,
      "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust.  "
      "pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej");
  PIT36L_PodatekZaplZaGranicaArt30aUst9 = MakeNode<TPIT36L_PodatekZaplZaGranicaArt30aUst9>(
      this,
      "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy - możliwy do "
      "odliczenia przeliczony na złote");
  PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica =
      MakeNode<TPIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica>(
          this, "Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą");
  PIT36L_KwotaDoZaplaty = MakeNode<TPIT36L_KwotaDoZaplaty>(this, "KWOTA DO ZAPŁATY");
  PIT36L_Nadplata = MakeNode<TPIT36L_Nadplata>(this, "NADPŁATA");
  PIT36L_DochPrzychWykazNaPodstArt45Ust3c =
      MakeNode<TPIT36L_DochPrzychWykazNaPodstArt45Ust3c>(this, "Kwota dochodów (przychodów)");
  OPP = MakeNode<TOPP>(this,
                       "Wniosek o przekazanie 1% podatku należnego na rzecz organizacji pożytku "
                       "publicznego (OPP)");
  PIT36L_InneInformacje = MakeNode<TPIT36L_InneInformacje>(
      this, "... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)");
  PIT36L_IloscPITB = MakeNode<TPIT36L_IloscPITB>(this, "PIT/B " + kIloscZalacznikow);
  PIT36L_IloscPITZ = MakeNode<TPIT36L_IloscPITZ>(this, "PIT/Z " + kIloscZalacznikow);
  PIT36L_IloscPITZG = MakeNode<TPIT36L_IloscPITZG>(this, "PIT/ZG " + kIloscZalacznikow);
  PIT36L_IloscPITBR = MakeNode<TPIT36L_IloscPITBR>(this, "PIT/BR\r\n" + kIloscZalacznikow);
  PIT36L_IloscPITDS = MakeNode<TPIT36L_IloscPITDS>(this, "PIT/DS\r\n" + kIloscZalacznikow);
  if (rok.FormularzPITMIT)
    PIT36L_IloscPITMIT = MakeNode<TPIT36L_IloscPITMIT>(this, "PIT/MIT\r\n" + kIloscZalacznikow);
  PIT36L_IloscSprOUstalaniuCeny = MakeNode<TPIT36L_IloscSprOUstalaniuCeny>(
      this,
      "Sprawozdanie o realizacji uznanej metody ustalania ceny transakcyjnej " + kIloscZalacznikow);
  // The PIT/TP count is dropped in years with the new PIT-TP form, while the PIT36L_VaxoTP list is
  // still created every year; the new form gets its own list beside it.
  if (!rok.FormularzPITTPNew)
    PIT36L_IloscPITTP = MakeNode<TPIT36L_IloscPITTP>(this, "PIT/TP\r\n" + kIloscZalacznikow);
  PIT36L_PodpisPodatnika = MakeNode<TPIT36L_PodpisPodatnika>(this, "Podpis podatnika");
  PIT36L_ImieINazwiskoPelnomocnika =
      MakeNode<TPIT36L_ImieINazwiskoPelnomocnika>(this, "Imię i nazwisko oraz podpis pełnomocnika");
  // The PIT/B list comes before the PIT/Z and PIT/BR ones, so that a saved
  // return lists its PIT/B annexes first.
  PIT36L_VaxoB = MakeNode<TPIT36L_VaxoB>(this, GetKogoForm(), true, "PIT/B");
  PIT36L_VaxoZ = MakeNode<TPIT36L_VaxoZ>(this, GetKogoForm(), true, "PIT/Z");
  PIT36L_VaxoZG = MakeNode<TVaxoZG>(this, GetKogoForm(), true, "PIT/ZG");
  PIT36L_SPRMTy = MakeNode<TSPRMTy>(this, GetKogoForm(), true, "SPR/MTy");
  ORDZUy = MakeNode<TORDZUy>(this, std::string());
  USPWy = MakeNode<TUSPWy>(this, "USPWy");
  PIT36L_VaxoDS = MakeNode<TVaxoDS>(this, "PIT/DS");
  PIT36L_VaxoBR = MakeNode<TPIT36L_VaxoBR>(this, "PIT/BR");
  PIT36L_VaxoTP = MakeNode<TVaxoTP>(this, "PIT/TP");
  if (rok.FormularzPITTPNew) PIT36L_VaxoTPNew = MakeNode<TVaxoTPNew>(this, "PIT-TP");
  if (rok.FormularzPITMIT) PIT36L_VaxoMIT = MakeNode<TVaxoMIT>(this, "PIT/MIT");
  VaxoOSDP = MakeNode<TPIT36L_VaxoOSDPMalzonkow>(this, GetKogoForm(), true, "Vaxo OSPD");
  PIT36L_Progresja = MakeNode<TPIT36L_Progresja>(this, std::string());
  PIT36L_Progresja->SetValue(false);
  PIT36L_Progresja->SetInitialValueAndSetLastUpdateToUndef();
  // The captions of 110 name 111 and 112, made before them.
  const std::string p111 = PIT36L_ZryczPodObliczOdPrzychPozaRP->NumerPola();
  const std::string p112 = PIT36L_PodatekZaplZaGranicaArt30aUst9->NumerPola();
  // The phrase is composed once and goes into three captions, so that they name the same
  // exceptions. The numbers come from the fields themselves: with 111 and 112 it reads "poz. 111,
  // 112 i w części L".
  const std::string wyjatek = "poz. " + p111 + ", " + p112 + " i w części L";
  PIT36L_ZryczPodDochArt29_30_30a->SetCaption(
      "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek "
      "ten nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w " +
      wyjatek);
  PIT36L_ZryczPodDochArt29_30_30a->PIT36L_pp1ZryczPodDochArt29_30_30a->SetCaption(
      "Zryczałtowany podatek dochodowy, o którym mowa w art. 30a ust. 1 pkt 1-3 ustawy, jeżeli "
      "podatek ten nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w " +
      wyjatek + " (w zł i gr - zgodnie z przypisem \"5)\")");
  PIT36L_ZryczPodDochArt29_30_30a->PIT36L_pp2ZryczPodDochArt29_30_30a->SetCaption(
      "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a (Z WYJĄTKIEM art. 30a "
      "ust. 1 pkt 1-3) ustawy, jeżeli podatek ten nie został pobrany przez płatnika, z wyjątkiem "
      "podatku wykazanego w " +
      wyjatek + " (po zaokrągleniu do pełnych złotych)");
  if (rozszerzone) {
    PIT36L_StrataNieodliczPrzezZmarlPrzeds = MakeNode<TPIT36L_StrataNieodliczPrzezZmarlPrzeds>(
        this,
        "Strata nieodliczona przez zmarłego przedsiębiorcę - w wysokości nieprzekraczającej "
        "dochodu pomniejszonego o dochód zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63b "
        "ustawy i straty z lat ubiegłych");
    PIT36L_InneOdliczenNiewymPowyzej = MakeNode<TPIT36L_InneOdliczenNiewymPowyzej>(
        this,
        "Inne odliczenia, niewymienione w pozycjach powyższych - w wysokości nieprzekraczającej "
        "dochodu pomniejszonego o dochód zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63b "
        "ustawy, straty z lat ubiegłych, straty nieodliczone przez zmarłego przedsiębiorcę, "
        "składki na ubezpieczenia społeczne i wpłaty na indywidualne konto zabezpieczenia "
        "emerytalnego (IKZE)");
    PIT36L_InneOdliczenOdPodatkNiewymPowyzej = MakeNode<TPIT36L_InneOdliczenOdPodatkNiewymPowyzej>(
        this,
        "Inne odliczenia, niewymienione w pozycjach powyższych - w wysokości "
        "nieprzekraczającej podatku pomniejszonego o składkę na ubezpieczenie zdrowotne i "
        "ulgę, o której mowa w art. 27g ustawy");
  }
  // One of two shapes is created: the monthly tables with their totals, or the single
  // PIT36L_ZalArt44Ust1Pkt1. The checks use the pointers to the totals as the sign of which one
  // applies, null meaning a year without tables.
  if (rok.MiesieczneZaliczkiIPodatekArt30g)
    UtworzTabeleMiesieczne();
  else
    PIT36L_ZalArt44Ust1Pkt1 = MakeNode<TPIT36L_ZalArt44Ust1Pkt1>(
        this, "Należne zaliczki, o których mowa w art. 44 ust. 1 pkt 1 ustawy");
  PIT36L_ZryczPodDochArt44Ust1b = MakeNode<TPIT36L_ZryczPodDochArt44Ust1b>(
      this, "Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy");
  PIT36L_OdsetkiArt22eUst1Pkt4IUst2 = MakeNode<TPIT36L_OdsetkiArt22eUst1Pkt4IUst2>(
      this, "Odsetki naliczone zgodnie z art. 22e ust. 1 pkt 4 i ust. 2 ustawy");
  if (rok.MiesieczneZaliczkiIPodatekArt30g) {
    PIT36L_SumaWplatDokonPrzezPodatn =
        MakeNode<TPIT36L_SumaWplatDokonPrzezPodatn>(this, "Suma wpłat dokonanych przez podatnika");
    PIT36L_RoznicaNalPodArt30gAPodatNalezn = MakeNode<TPIT36L_RoznicaNalPodArt30gAPodatNalezn>(
        this,
        "Różnica między należnym podatkiem, o którym mowa w art. 30g ustawy, a podatkiem "
        "należnym");
  }
  if (rok.RachunekZwrotuIKDR)
    PosiadaWaznKDR = MakeNode<TPosiadaWaznKDR>(this, "... posiada ważną KDR");
  if (spadek)
    PIT36L_ImieNazwPodpisZarzadcySukcesyj = MakeNode<TPIT36L_ImieNazwPodpisZarzadcySukcesyj>(
        this,
        "Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej do "
        "podpisania zeznania w imieniu przedsiębiorstwa w spadku");
  // The lost reliefs are read against the losses of their sources.
  using TRodzaj = TPIT36L_KwotaUtraconejUlgi::TRodzaj;
  TPIT36L_OdliczeniaDoKtorychUtraconoPrawo* utracone = PIT36L_OdliczeniaDoKtorychUtraconoPrawo;
  // Each pair joins the relief lost for one source with the loss of that same source. The pointers
  // are taken now, so both positions must already exist, and every position below gets the pair of
  // its own source. Mixing them up would set the loss of the farming branches against the reliefs
  // of the business.
  const TUtraconaUlga dg{utracone->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG, PIT36L_StrataDG};
  const TUtraconaUlga dspr{utracone->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR,
                           PIT36L_StrataDSPR};
  PIT36L_ZmniejszenieStratyDG->Zrodlo = dg;
  PIT36L_ZmniejszenieStratyDSPR->Zrodlo = dspr;
  // The loss after reductions needs three things: the pair of its source, the kind StrataPo, and
  // the reduction position of the same source. The reduction positions themselves get only the
  // pair and keep their default kind.
  PIT36L_StrataDGPoZmniejszeniach->Zrodlo = dg;
  PIT36L_StrataDGPoZmniejszeniach->Rodzaj = TRodzaj::StrataPo;
  PIT36L_StrataDGPoZmniejszeniach->Zmniejszenie = PIT36L_ZmniejszenieStratyDG;
  PIT36L_StrataDSPRPoZmniejszeniach->Zrodlo = dspr;
  PIT36L_StrataDSPRPoZmniejszeniach->Rodzaj = TRodzaj::StrataPo;
  PIT36L_StrataDSPRPoZmniejszeniach->Zmniejszenie = PIT36L_ZmniejszenieStratyDSPR;
  PIT36L_ZwiekszeniePodstOpodatkowania->PIT36L_ZwiekszeniePodstOpodatkowaniaDG->Zrodlo = dg;
  PIT36L_ZwiekszeniePodstOpodatkowania->PIT36L_ZwiekszeniePodstOpodatkowaniaDSPR->Zrodlo = dspr;
  if (PIT36L_SumaZaliczekWplaconych != nullptr)
    PIT36L_SumaZaliczekWplaconych->PIT36L_SumaZaliczekWplaconych_DodatkDzialan->SetCaption(
        "Czy przenieść do poz. " + PIT36L_SumaZaliczekWplaconych->NumerPola() +
        " sumę należnych zaliczek za rok podatkowy z poz. " +
        PIT36L_SumaNaleznychZaliczekZaRok->NumerPola() + "?");
  // This comes last because the lists store copies of the pointers. A field created afterwards
  // would be entered as nullptr and dropped, and so would not be checked for the wrong variant.
  BudujListyNieWypelnianychPol();
}

void TPIT36L::UtworzTabeleMiesieczne() {
  struct TTabela {
    TKwotyMiesieczne* Kwoty;
    const char* Podpis;
  };
  // The entries hold addresses of the form's own arrays, so the loop fills the members and not
  // copies. Month m goes to index m - 1: the pass with od = 1 fills indexes 0 to 5 of one table
  // after another, the pass with od = 7 fills 6 to 11, 48 fields in all. The halves of one table
  // are thus not adjacent, which is why SprawdzZaliczkiMiesieczne names two ranges of positions
  // for it.
  const std::array<TTabela, 4> tabele = {{
      {&PIT36L_NaleznZalArt44Ust1Pkt1M, "Należna zaliczka"},
      {&PIT36L_NaleznPodatekArt30gM, "Należny podatek, o którym mowa w art. 30g ustawy"},
      {&PIT36L_ZaplaconPodatekArt30gM, "Zapłacony podatek, o którym mowa w art. 30g ustawy"},
      {&PIT36L_ZaplaconZalArt44Ust1Pkt1M, "Zapłacona zaliczka"},
  }};
  // Months I to VI of the four tables, then VII to XII, as the form prints
  // them.
  for (int od : {1, 7})
    for (const TTabela& tabela : tabele)
      for (int m = od; m < od + 6; ++m)
        tabela.Kwoty->at(static_cast<std::size_t>(m - 1)) = MakeNode<TKwotaCNieujemna>(
            this, std::string(tabela.Podpis) + " " + PIT36LNazwaMiesiaca(m, true));
  PIT36L_NaleznZalArt44Ust1Pkt1Razem =
      MakeNode<TPIT36L_NaleznZalArt44Ust1Pkt1Razem>(this, "Należna zaliczka Razem");
  PIT36L_NaleznPodatekArt30gRazem = MakeNode<TPIT36L_NaleznPodatekArt30gRazem>(
      this, "Należny podatek, o którym mowa w art. 30g ustawy Razem");
  PIT36L_ZaplaconPodatekArt30gRazem = MakeNode<TPIT36L_ZaplaconPodatekArt30gRazem>(
      this, "Zapłacony podatek, o którym mowa w art. 30g ustawy Razem");
  PIT36L_ZaplaconZalArt44Ust1Pkt1Razem =
      MakeNode<TPIT36L_ZaplaconZalArt44Ust1Pkt1Razem>(this, "Zapłacona zaliczka Razem");
  // Each total gets the address of its month array, not the amounts, so it can read what the
  // months hold at the time it is calculated. The arrays are members of this form and live as long
  // as it does.
  PIT36L_NaleznZalArt44Ust1Pkt1Razem->Miesiace = &PIT36L_NaleznZalArt44Ust1Pkt1M;
  PIT36L_NaleznPodatekArt30gRazem->Miesiace = &PIT36L_NaleznPodatekArt30gM;
  PIT36L_ZaplaconPodatekArt30gRazem->Miesiace = &PIT36L_ZaplaconPodatekArt30gM;
  PIT36L_ZaplaconZalArt44Ust1Pkt1Razem->Miesiace = &PIT36L_ZaplaconZalArt44Ust1Pkt1M;
}

void TPIT36L::BudujListyNieWypelnianychPol() {
  FListaNieWypelnianychPolPIT36L.clear();
  FListaNieWypelnianychPolPIT36LS.clear();
  // A year with a single variant has no positions of the wrong one, so both lists stay empty.
  if (!ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku) return;
  // These positions belong to the PIT-36LS and must be empty on a PIT-36L.
  // PIT36L_StrataNieodliczPrzezZmarlPrzeds is dereferenced although it is created under
  // PIT36LOdliczeniaRozszerzone, so a year with ZeznaniaPrzedsiebiorstwaWSpadku needs that flag
  // set as well.
  FListaNieWypelnianychPolPIT36L = {
      PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku,
      PIT36L_RokZwolnieniaArt44Ust7aZmarlPrzeds,
      PIT36L_StrataNieodliczPrzezZmarlPrzeds->PIT36L_ppStrataNieodliczPrzezZmarlPrzeds,
      PIT36L_StrataNieodliczPrzezZmarlPrzeds,
      PIT36L_ImieNazwPodpisZarzadcySukcesyj,
  };
  TPIT36L_PrzychDSPR* p18 = PIT36L_PrzychDSPR;
  // The reverse list holds what a PIT-36LS must leave empty. Where a whole position is barred, its
  // listed parts stand before it. Where only a part is barred, the part is listed without its
  // position, as with the DSPR part of PIT36L_StratyZLatUbieglych.
  FListaNieWypelnianychPolPIT36LS = {
      PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f,
      PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea,
      PIT36L_RokZwolnieniaArt44Ust7a,
      p18->PIT36L_ppPrzychDSPR,
      p18->PIT36L_ppPrzychDSPRUtrataPrawIDoliczen,
      p18,
      PIT36L_KosztyDSPR,
      PIT36L_DochodDSPR,
      PIT36L_StrataDSPR,
      PIT36L_ZaliczkaDSPR,
      PIT36L_StratyZLatUbieglych->PIT36L_ppStratyZLatUbieglychDSPR,
      PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS,
      PIT36L_SkladkiZUS,
      PIT36L_ZagraniczneSkladkiZUS->PIT36L_ppZagraniczneSkladkiZUS,
      PIT36L_ZagraniczneSkladkiZUS,
      PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE,
      PIT36L_WplatyNaKontoIKZE,
      PIT36L_OdliczeniaDoKtorychUtraconoPrawo->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR,
      PIT36L_ZmniejszenieStratyDSPR,
      PIT36L_StrataDSPRPoZmniejszeniach,
      PIT36L_SkladkaZdrowotna->PIT36L_ppSkladkaZdrowotna,
      PIT36L_SkladkaZdrowotna,
      PIT36L_ZagranicznaSkladkaZdrowotna->PIT36L_ppZagranicznaSkladkaZdrowotna,
      PIT36L_ZagranicznaSkladkaZdrowotna,
      PIT36L_UlgaArt27g->PIT36L_ppSkladkSpolecznDotUlgArt27g,
      PIT36L_IloscPITDS,
      PosiadaWaznKDR,
      PIT36L_PodpisPodatnika,
  };
  // A position a year does not have is not on the lists.
  for (auto* lista : {&FListaNieWypelnianychPolPIT36L, &FListaNieWypelnianychPolPIT36LS})
    std::erase(*lista, nullptr);
}

bool TPIT36L::GetSTypeFormul() {
  // True means a PIT-36LS: the title PIT-36L is struck out and PIT-36LS is not. Both struck,
  // neither struck and no boxes at all give false, so an undecided return is treated as a PIT-36L;
  // SprawdzSkreslenia reports the first two cases.
  return PIT36L_SkresleniePIT36L != nullptr && PIT36L_SkresleniePIT36L->Value() &&
         PIT36L_SkresleniePIT36LS != nullptr && !PIT36L_SkresleniePIT36LS->Value();
}

bool TPIT36L::IsKorekta() {
  return CelZlozenia != nullptr && !CelZlozenia->Empty() && CelZlozenia->KorektaZeznania->Value();
}

void TPIT36L::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  // PIT36L_VaxoMIT and PIT36L_VaxoTPNew are null in years without those forms and are passed on
  // all the same, so OdtworzZalaczniki has to cope with null entries. PIT36L_VaxoB stands ahead of
  // PIT/BR and PIT/Z, which AddPITBR and AddPITZ refuse while the return has no PIT/B.
  OdtworzZalaczniki(
      *this, Node(),
      {PIT36L_VaxoB, PIT36L_VaxoBR, PIT36L_VaxoZG, PIT36L_VaxoZ, PIT36L_VaxoDS, PIT36L_SPRMTy,
       ORDZUy, USPWy, PIT36L_VaxoMIT, PIT36L_VaxoTP, PIT36L_VaxoTPNew});
}

// ---------------------------------------------------------------------------
// Checks of the whole return

void TPIT36L::DoCheckErrors() {
  TFormularzKogoData::DoCheckErrors();
  // The struck titles and the positions of the wrong variant are checked in every mode, since they
  // settle which form is being filed. The comparisons of monthly amounts further down wait for the
  // full check.
  SprawdzSkreslenia();
  SprawdzWariant();
  // PIT/Z part C without box 11 is told by the PIT/Z itself, on the first
  // position of part C that is filled.
  if (!CheckAllErrors()) return;
  SprawdzZaliczkiMiesieczne();
  SprawdzPodatekArt30g();
}

void TPIT36L::SprawdzSkreslenia() {
  // Of the four combinations, the two with equal ticks are errors and both are reported on the
  // PIT-36L box. The two with different ticks are left to SprawdzWariant, which in turn skips the
  // equal ones, so a return gets a message from at most one of the two methods.
  if (PIT36L_SkresleniePIT36L == nullptr || PIT36L_SkresleniePIT36LS == nullptr) return;
  // Exactly one of the two titles is struck out.
  const bool skreslony36l = PIT36L_SkresleniePIT36L->Value();
  const bool skreslony36ls = PIT36L_SkresleniePIT36LS->Value();
  if (skreslony36l && skreslony36ls)
    PIT36L_SkresleniePIT36L->AddErr(
        errHigh, TUserMsg{"Skreślono jednocześnie \"PIT-36L\" i \"PIT-36LS\".", {}});
  else if (!skreslony36l && !skreslony36ls)
    PIT36L_SkresleniePIT36L->AddErr(
        errHigh, TUserMsg{"Nie skreślono żadnego z \"PIT-36L\" i \"PIT-36LS\".", {}});
}

void TPIT36L::SprawdzWariant() {
  if (PIT36L_SkresleniePIT36L == nullptr || PIT36L_SkresleniePIT36LS == nullptr) return;
  const bool skreslony36l = PIT36L_SkresleniePIT36L->Value();
  if (skreslony36l == PIT36L_SkresleniePIT36LS->Value()) return;
  // Striking out one title means that the other form is being filed, so the list searched is that
  // of the remaining form: with PIT-36L struck out, the positions a PIT-36LS must leave empty.
  if (skreslony36l)
    AddErrorToFirstChecked(
        FListaNieWypelnianychPolPIT36LS,
        TUserMsg{"Skreślono \"PIT-36L\" i wypełniono poz. %s - popraw dane.", {}});
  else
    AddErrorToFirstChecked(
        FListaNieWypelnianychPolPIT36L,
        TUserMsg{"Skreślono \"PIT-36LS\" i wypełniono poz. %s - popraw dane.", {}});
}

void TPIT36L::SprawdzZaliczkiMiesieczne() {
  // The total is null in years without the monthly tables. The month fields were not created then
  // either, so m must not be read before this test.
  if (PIT36L_NaleznZalArt44Ust1Pkt1Razem == nullptr) return;
  const TKwotyMiesieczne& m = PIT36L_NaleznZalArt44Ust1Pkt1M;
  TKwotaCNieujemna* pierwszy = m.front();
  const bool bez_zaliczek = !Wypelniona(PIT36L_ZaliczkaDG) && !Wypelniona(PIT36L_ZaliczkaDSPR);
  // With neither yearly advance filled, a filled month contradicts them and is reported on the
  // first month's field; with no months either, the part is simply unused. The sums below would
  // have nothing to be compared with, hence the return in both cases.
  if (bez_zaliczek) {
    const bool miesiace =
        std::any_of(m.begin(), m.end(), [](TKwotaCNieujemna* k) { return Wypelniona(k); });
    if (miesiace)
      pierwszy->AddErr(errLow,
                       TUserMsg{"Wykazano należne zaliczki podatnika w części zawierającej poz. "
                                "%s-%s i %s-%s a nie podano kwoty w poz. %s i/lub poz. %s.",
                                {}},
                       {m[0]->NumerPola(), m[5]->NumerPola(), m[6]->NumerPola(), m[11]->NumerPola(),
                        PIT36L_ZaliczkaDG->NumerPola(), PIT36L_ZaliczkaDSPR->NumerPola()});
    return;
  }
  const Currency zaliczki = AmountAdd(Wartosc(PIT36L_ZaliczkaDG), Wartosc(PIT36L_ZaliczkaDSPR));
  TPoleFormularza* razem = PIT36L_NaleznZalArt44Ust1Pkt1Razem;
  // An unfilled monthly total matters only if the advances come to more than zero; advances
  // entered as 0 need no breakdown. Returning here keeps a missing table from being reported again
  // as a difference in sums.
  if (!Wypelniona(razem)) {
    if (zaliczki > 0)
      pierwszy->AddErr(
          errLow,
          TUserMsg{"Nie wypełniono części zawierającej poz. %s-%s i %s-%s - należnych "
                   "zaliczek miesięcznych/kwartalnych z działalności gospodarczej.",
                   {}},
          {m[0]->NumerPola(), m[5]->NumerPola(), m[6]->NumerPola(), m[11]->NumerPola()});
    return;
  }
  // No tolerance is allowed. Advances of 1,000 and 500 call for a monthly total of 1,500, and
  // 1,499 is reported. The message is attached to the first month, while its text names the total
  // and both advances.
  if (zaliczki != Wartosc(razem))
    pierwszy->AddErr(
        errLow,
        TUserMsg{"Suma należnych zaliczek podatnika z poz. %s różni się od sumy kwot z poz. %s i "
                 "poz. %s.",
                 {}},
        {razem->NumerPola(), PIT36L_ZaliczkaDG->NumerPola(), PIT36L_ZaliczkaDSPR->NumerPola()});
}

void TPIT36L::SprawdzPodatekArt30g() {
  // One test serves both totals, as UtworzTabeleMiesieczne creates them together.
  if (PIT36L_NaleznPodatekArt30gRazem == nullptr) return;
  TPoleFormularza* nalezny = PIT36L_NaleznPodatekArt30gRazem;
  TPoleFormularza* zaplacony = PIT36L_ZaplaconPodatekArt30gRazem;
  // Either amount alone, due or paid, calls for a PIT/MIT. The message below goes to the tax due
  // if that is filled and otherwise to the tax paid, so it lands on a position that holds data.
  if (!Wypelniona(nalezny) && !Wypelniona(zaplacony)) return;
  // The count position is read here, not the annex list. It is absent in years without
  // FormularzPITMIT, hence the null test before its value.
  if (PIT36L_IloscPITMIT != nullptr && Wartosc(PIT36L_IloscPITMIT) > 0) return;
  (Wypelniona(nalezny) ? nalezny : zaplacony)
      ->AddErr(errLow, TUserMsg{"Podano kwoty należnego i/lub zapłaconego podatku, o którym mowa "
                                "w art. 30g ustawy a nie załączono PIT/MIT.",
                                {}});
}

}  // namespace calc
