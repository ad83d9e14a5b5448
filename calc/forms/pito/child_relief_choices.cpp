// The choices of the child relief on the PIT/O: how the allowed amounts of
// part E are computed (the group of the annex and a copy for each person),
// the income condition of a single child with the items the manner of
// taxation allows, the automatic flag, and the number of children.
//
// On joint taxation the group and its copies stay equal, the one the user
// changed last winning; otherwise the group follows the owner's copy.
#include <string>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/child_relief_context.h"
#include "calc/forms/pito/main_return.h"
#include "calc/forms/pito/pito.h"

namespace calc::pito {
namespace {

// The lock can sit on the group or on a single item, so both levels are asked and one locked item
// is enough.
bool WyborUlgiNaDzieciZKrotkaBlokada(TPFEnum* pWybor) {
  if (pWybor->ShortLock()) return true;
  for (int i = 0; i < pWybor->EnumCount(); ++i)
    if (pWybor->GetItems(i)->ShortLock()) return true;
  return false;
}

// Unlike the short lock above, this asks about the calculation lock, again on the group and on its
// items. The income condition uses it to decide whether a choice may be written at all.
bool WyborUlgiNaDzieciZablokowany(TPFEnum* pWybor) {
  if (pWybor->CalcLock()) return true;
  for (int i = 0; i < pWybor->EnumCount(); ++i)
    if (pWybor->GetItems(i)->CalcLock()) return true;
  return false;
}

// Two empty choices are equal and an empty one differs from a filled one. The values are compared
// only when both are filled, so whatever Value() gives for an empty choice never counts as a
// match.
bool WyboryUlgiNaDzieciRowne(TPFEnum* pPierwszy, TPFEnum* pDrugi) {
  if (pPierwszy->Empty() || pDrugi->Empty()) return pPierwszy->Empty() == pDrugi->Empty();
  return pPierwszy->Value() == pDrugi->Value();
}

void UstawWyborUlgiNaDzieci(TPFEnum* pCel, std::uint8_t pWybor) {
  // Writes only on a difference, so a recalculation that changes nothing sets nothing. An empty
  // target is written even if its Value() happens to equal the new one.
  if (!pCel->Empty() && pCel->Value() == pWybor) return;
  pCel->SetValue(pWybor);
}

// The taxation of the main return, by item.
TPIT36PIT37_SposOpodatkowania* SposobOpodatkowaniaPITO(const TFormNode* pNode) {
  // Gives nullptr when there is no main return of the scale kind; the income condition then leaves
  // all three of its items unavailable.
  TPITSkala* pit = ZeznanieSkala(pNode);
  return pit != nullptr ? pit->PIT36PIT37_SposOpodatkowania : nullptr;
}

void UstawDostepnoscElementow(TPFEnum* pWybor, const bool (&pDostepne)[3]) {
  // The flags follow the order of the items. A group with fewer than three items is handled by the
  // second bound, and items past the third are left alone.
  for (int i = 0; i < 3 && i < pWybor->EnumCount(); ++i)
    if (pWybor->GetItems(i)->Enabled() != pDostepne[i])
      pWybor->GetItems(i)->SetEnabled(pDostepne[i]);
}

// The block holds data of column 1 (whole year, a month, the allowed
// amount) or, with pObieKolumny, of column 2 too, or identity data.
bool BlokZDanymiUlgi(TPITO_DaneIdentyfikacyjneDziecka* pBlok, bool pObieKolumny) {
  // Identity data alone is enough, whichever columns are asked about; the columns are looked at
  // only when it is missing.
  if (pBlok->PodanoDaneDziecka()) return true;
  for (int kolumna = 1; kolumna <= (pObieKolumny ? 2 : 1); ++kolumna) {
    TPITO_OdliczeniePITOsoby* osoba = pBlok->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(kolumna);
    if (osoba->Zaznaczono() || !osoba->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->Empty())
      return true;
  }
  return false;
}

constexpr const char* kNiezgodnyWyborUlgiNaDzieci =
    "Wybór w poz. %s nie jest zgodny z wyborem w poz. %s - popraw wprowadzone dane. Program do "
    "obliczeń przyjmuje, że w tych dwóch pozycjach wybrano to samo (uwzględnia wybór z poz. %s).";

// On a joint set the two copies of a choice must agree.
void SprawdzZgodnoscKopii(TPFEnum* pPod, TPFEnum* pMal) {
  // Outside a joint set the copies may differ. Inside one, a filled copy beside an empty one is a
  // mismatch too, while two empty copies agree.
  if (!WezelLiczony(pPod) || !NaZeznaniuSkala(RodzajZeznaniaGlownego(pPod)) ||
      RodzajRozliczeniaZestawu(pPod) != rroMalzonkowRazem || WyboryUlgiNaDzieciRowne(pPod, pMal))
    return;
  // The arguments fill the text in order: the other spouse's position, the owner's, and the
  // owner's again as the one the calculation is said to follow. The error itself sits on the
  // owner's copy.
  pPod->AddErr(errHigh, TUserMsg{kNiezgodnyWyborUlgiNaDzieci, {}},
               {pMal->NumerPola(), pPod->NumerPola(), pPod->NumerPola()});
}

}  // namespace

bool TWyborSposobuUlgiNaDzieci::ZKrotkaBlokada() { return WyborUlgiNaDzieciZKrotkaBlokada(this); }
bool TWyborSposobuUlgiNaDzieci::Zablokowany() { return WyborUlgiNaDzieciZablokowany(this); }
bool TWyborWarunkuDochodowegoUlgiNaDzieci::ZKrotkaBlokada() {
  return WyborUlgiNaDzieciZKrotkaBlokada(this);
}
bool TWyborWarunkuDochodowegoUlgiNaDzieci::Zablokowany() {
  return WyborUlgiNaDzieciZablokowany(this);
}

// ---------------------------------------------------------------------------
// The method

void TPITO_pp1UlgaNaDzieci::DoCalculate() {
  TWyborSposobuUlgiNaDzieci::DoCalculate();
  // Only the first annex brings the three choices into line. Further annexes, and any run outside
  // calculation, leave them as they are.
  if (NrZalacznikaWezla(this) != 1 || !GlobalSettings().Calculation()) return;
  TPITO_pp1UlgaNaDzieci_pod* pod = PITO_pp1UlgaNaDzieci_pod;
  TPITO_pp1UlgaNaDzieci_mal* mal = PITO_pp1UlgaNaDzieci_mal;
  if (OpodatkowanieWspolneZeznania(this)) {
    TWyborSposobuUlgiNaDzieci* zrodlo = this;
    // The group wins if it or one of its items has the short lock. Otherwise the other spouse's
    // copy wins when it has the short lock and the owner's copy has no calculation lock; in every
    // remaining case the owner's copy is the source.
    if (!ZKrotkaBlokada()) zrodlo = !pod->CalcLock() && mal->ZKrotkaBlokada() ? mal : pod;
    if (zrodlo->Empty()) {
      // The order matters: the owner's copy is emptied first, and the group follows only if that
      // copy really ended up empty. A short-locked owner's copy that still holds a choice
      // therefore keeps the group from going blank.
      if (!pod->DeepShortLock()) pod->SetEmpty(true);
      if (!ZKrotkaBlokada() && pod->Empty()) SetEmpty(true);
      if (!mal->DeepShortLock()) mal->SetEmpty(true);
    } else {
      // The value is read once, before any write, and then given to the two other choices. For
      // example, when the other spouse's copy has just been changed to 2, the owner's copy and the
      // group both become 2, unless one of them is locked, in which case it keeps its own value.
      const std::uint8_t wybor = zrodlo->Value();
      for (TWyborSposobuUlgiNaDzieci* cel : {static_cast<TWyborSposobuUlgiNaDzieci*>(pod),
                                             static_cast<TWyborSposobuUlgiNaDzieci*>(this),
                                             static_cast<TWyborSposobuUlgiNaDzieci*>(mal)})
        if (cel != zrodlo && !cel->DeepShortLock() && !cel->CalcLock())
          UstawWyborUlgiNaDzieci(cel, wybor);
    }
  } else if (pod->Empty()) {
    // Without joint taxation the other spouse's copy plays no part: the group mirrors the owner's
    // copy, empty or filled, and only its own calculation lock stops that.
    if (!CalcLock()) SetEmpty(true);
  } else if (!CalcLock()) {
    UstawWyborUlgiNaDzieci(this, pod->Value());
  }
  // Runs for joint and separate taxation alike, so a choice copied from another field is not
  // marked as a computed result.
  for (TPFEnum* wybor :
       {static_cast<TPFEnum*>(this), static_cast<TPFEnum*>(pod), static_cast<TPFEnum*>(mal)})
    wybor->SetIsResultField(false);
}

void TPITO_pp1UlgaNaDzieci::DoCheckErrors() {
  TWyborSposobuUlgiNaDzieci::DoCheckErrors();
  SprawdzZgodnoscKopii(PITO_pp1UlgaNaDzieci_pod, PITO_pp1UlgaNaDzieci_mal);
}

void TPITO_pp1UlgaNaDzieci_pod::DoCalculate() {
  TWyborSposobuUlgiNaDzieci::DoCalculate();
  // Nothing is computed for a copy. The call is made for its effect, and its answer is discarded.
  static_cast<void>(WezelLiczony(this));
}

void TPITO_pp1UlgaNaDzieci_pod::SetCalcLock(bool Value) {
  TWyborSposobuUlgiNaDzieci::SetCalcLock(Value);
  // The lock is passed down to the items in both directions: unlocking the copy also clears a lock
  // that was set on a single item.
  for (int i = 0; i < EnumCount(); ++i) GetItems(i)->SetCalcLock(Value);
}

void TPITO_pp1UlgaNaDzieci_pod::DoCheckErrors() {
  TWyborSposobuUlgiNaDzieci::DoCheckErrors();
  auto* grupa = static_cast<TPITO_pp1UlgaNaDzieci*>(Parent());
  // Only the instance in the owner's slot of the group goes on, so the pair is checked once; the
  // message for the other spouse's copy is added from here.
  if (this != grupa->PITO_pp1UlgaNaDzieci_pod || !CheckAllErrors() ||
      NrZalacznikaWezla(this) != 1 || !NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) ||
      !WezelLiczony(this))
    return;
  const bool razem = RodzajRozliczeniaZestawu(this) == rroMalzonkowRazem;
  TPITO_pp1UlgaNaDzieci_mal* mal = grupa->PITO_pp1UlgaNaDzieci_mal;
  // On a joint set the check goes on only when both copies are empty. One filled and one empty is
  // left to SprawdzZgodnoscKopii, which reports it as a mismatch.
  if (razem ? (!Empty() || !mal->Empty()) : !Empty()) return;
  bool dane = false;
  // Looks through the children of every annex, since the method chosen on the first annex applies
  // to them all. The first block with data settles it; column 2 counts only on a joint set.
  for (TPITO_DaneIdentyfikacyjneDziecka* blok : BlokiDzieciListy(this))
    if (BlokZDanymiUlgi(blok, razem)) {
      dane = true;
      break;
    }
  if (!dane) return;
  const TUserMsg komunikat{
      "Nie określono sposobu obliczenia przysługujących kwot odliczeń w części E pomimo podania "
      "danych w części(-ach) E na dołączonym(-ych) PIT/O.",
      "Nie określono sposobu obliczenia ulgi na dzieci pomimo podania danych dzieci."};
  AddErr(errLow, komunikat);
  if (razem) mal->AddErr(errLow, komunikat);
}

void TPITO_UlgaNaDzieciObliczanaAutomatycznie::DoCalculate() {
  TPFLogiczne::DoCalculate();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr) return;
  TPITO_pp1UlgaNaDzieci* sposob = pito->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci;
  // The flag is the plain negation of Samodzielnie() on the annex's own group, so every state in
  // which that is false turns it on. Code that needs the answer for the whole list reads the flag
  // of the first annex instead.
  SetValue(!sposob->Samodzielnie());
}

// ---------------------------------------------------------------------------
// The income condition of a single child

void TPITO_pp3UlgaNaDzieci::DoCalculate() {
  TWyborWarunkuDochodowegoUlgiNaDzieci::DoCalculate();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr) return;
  TPITO_pp3UlgaNaDzieci_pod* pod = PITO_pp3UlgaNaDzieci_pod;
  TPITO_pp3UlgaNaDzieci_pod* mal = PITO_pp3UlgaNaDzieci_mal;
  const bool pierwszy = pito->NrZalacznikaPITO() == 1;
  if (pierwszy && GlobalSettings().Calculation()) {
    // The items the manner of taxation allows.
    bool dostepne[3] = {false, false, false};
    // With no scale return the flags stay false and every item is switched off.
    if (TPIT36PIT37_SposOpodatkowania* sposob = SposobOpodatkowaniaPITO(this)) {
      const bool indywidualnie = sposob->OpodatkowIndywidualne->Value();
      const bool razem_zestaw = RodzajRozliczeniaZestawu(this) == rroMalzonkowRazem;
      // Individual taxation outside a joint set gives {true, true, true}, joint taxation {true,
      // false, false}, and a single parent {false, true, false}.
      dostepne[0] = indywidualnie || OpodatkowanieWspolneZeznania(this);
      dostepne[1] =
          (indywidualnie || sposob->OpodatkowJakoOsSamotnieWychowDzieci->Value()) && !razem_zestaw;
      dostepne[2] = indywidualnie && !razem_zestaw;
    }
    UstawDostepnoscElementow(this, dostepne);

    // A choice may be written only if it is enabled and neither it nor any of its items has the
    // calculation lock. Short locks are tested separately at each write.
    auto zapisywalny = [](TWyborWarunkuDochodowegoUlgiNaDzieci* pCel) {
      return pCel->Enabled() && !pCel->Zablokowany();
    };
    if (OpodatkowanieWspolneZeznania(this)) {
      TWyborWarunkuDochodowegoUlgiNaDzieci* zrodlo = this;
      // The source is picked by the same precedence as for the method in TPITO_pp1UlgaNaDzieci.
      if (!ZKrotkaBlokada()) zrodlo = !pod->CalcLock() && mal->ZKrotkaBlokada() ? mal : pod;
      if (zrodlo->Empty()) {
        if (zapisywalny(pod) && !pod->DeepShortLock()) pod->SetEmpty(true);
        if (zapisywalny(mal) && !mal->DeepShortLock()) mal->SetEmpty(true);
        if (zapisywalny(this) && !ZKrotkaBlokada() && pod->Empty()) SetEmpty(true);
      } else {
        const std::uint8_t wybor = zrodlo->Value();
        for (TWyborWarunkuDochodowegoUlgiNaDzieci* cel :
             {static_cast<TWyborWarunkuDochodowegoUlgiNaDzieci*>(pod),
              static_cast<TWyborWarunkuDochodowegoUlgiNaDzieci*>(mal)})
          if (cel != zrodlo && zapisywalny(cel) && !cel->DeepShortLock())
            UstawWyborUlgiNaDzieci(cel, wybor);
        // The group takes what the owner's copy now holds, not the source's value. If the other
        // spouse's copy was changed to 2 but the owner's is short-locked at 1, the group becomes
        // 1.
        if (zrodlo != this && zapisywalny(this) && !pod->Empty())
          UstawWyborUlgiNaDzieci(this, pod->Value());
      }
    } else {
      TWyborWarunkuDochodowegoUlgiNaDzieci* zrodlo = pod;
      // Here the owner's copy is the source unless the user has just changed the group; the other
      // spouse's copy is not consulted.
      if (ZKrotkaBlokada()) zrodlo = this;
      if (zrodlo->Empty()) {
        if (zapisywalny(this)) SetEmpty(true);
        if (zapisywalny(pod)) pod->SetEmpty(true);
      } else {
        // A change made in the group goes to the owner's copy first, and the group is then set
        // from that copy. If the copy could not be written and holds another choice, the group
        // returns to it.
        if (zrodlo != pod && zapisywalny(pod) && !pod->DeepShortLock())
          UstawWyborUlgiNaDzieci(pod, zrodlo->Value());
        if (zapisywalny(this) && !pod->Empty()) UstawWyborUlgiNaDzieci(this, pod->Value());
      }
    }
  }

  // The condition exists only for a single child whose relief the program
  // computes.
  const std::int32_t dzieci = pito->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->Value();
  // A count of 0 keeps the choice as well, so it is not lost while no child has complete data;
  // from 2 children on it is dropped. On a further annex it is never needed.
  const bool potrzebny =
      pierwszy && dzieci <= 1 && pito->PITO_UlgaNaDzieciObliczanaAutomatycznie->Value();
  // This clearing does not ask about locks: a choice that no longer applies goes even where the
  // copying above would have left it alone.
  if (!potrzebny && GlobalSettings().Calculation()) {
    for (TPFEnum* wybor :
         {static_cast<TPFEnum*>(this), static_cast<TPFEnum*>(pod), static_cast<TPFEnum*>(mal)})
      if (!wybor->Empty()) wybor->SetEmpty(true);
    for (int i = 0; i < EnumCount(); ++i)
      if (GetItems(i)->Enabled()) GetItems(i)->SetEnabled(false);
  }
  // Read only after both blocks above, so the copies receive the final availability of the group's
  // items, including the case where all were just switched off. A missing item counts as
  // unavailable.
  const bool stany[3] = {EnumCount() > 0 && GetItems(0)->Enabled(),
                         EnumCount() > 1 && GetItems(1)->Enabled(),
                         EnumCount() > 2 && GetItems(2)->Enabled()};
  UstawDostepnoscElementow(pod, stany);
  UstawDostepnoscElementow(mal, stany);

  // Nothing chosen for a single child: the program takes the condition as
  // met, and says so.
  if (potrzebny && dzieci == 1 && Empty() && NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) &&
      !UlgaNaDzieciDzielonaPrzezZestaw(this)) {
    // This matches WarunekDochodowyUlgiNaDzieci, whose result stays true when none of the three
    // conditions is ticked.
    const TUserMsg komunikat{
        "Nie zaznaczono kwadratu w poz. %s, program przyjął, że spełnione jest kryterium dochodowe "
        "warunkujące prawo do ulgi w przypadku wychowywania jednego dziecka.",
        {}};
    AddErr(errLow, komunikat, {NumerPola()});
    // The copies carry the message with their own position numbers, and a copy outside the scope
    // gets none.
    for (TPFEnum* kopia : {static_cast<TPFEnum*>(pod), static_cast<TPFEnum*>(mal)})
      if (WezelLiczony(kopia)) kopia->AddErr(errLow, komunikat, {kopia->NumerPola()});
  }
}

void TPITO_pp3UlgaNaDzieci::DoCheckErrors() {
  TWyborWarunkuDochodowegoUlgiNaDzieci::DoCheckErrors();
  SprawdzZgodnoscKopii(PITO_pp3UlgaNaDzieci_pod, PITO_pp3UlgaNaDzieci_mal);
}

void TPITO_pp3UlgaNaDzieci_pod::DoCalculate() {
  TWyborWarunkuDochodowegoUlgiNaDzieci::DoCalculate();
  // A copy outside the scope (the other spouse's without joint taxation)
  // takes no default: a choice there would be reported as misplaced.
  if (!GlobalSettings().Calculation() || !WezelLiczony(this)) return;
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr) return;
  auto* grupa = static_cast<TPITO_pp3UlgaNaDzieci*>(Parent());
  TPITO_pp1UlgaNaDzieci* sposob = pito->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci;
  // The default needs exactly one child and all the returns known; otherwise control drops to the
  // clearing at the end.
  if (pito->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->Value() == 1 &&
      sposob->WszystkiePITZnane()) {
    // Every return of the parents is in the set: the settlement kind tells
    // which condition applies.
    const bool blokada = grupa->DeepShortLock();
    // The joint and single parent settlements replace a different choice, as only one condition
    // fits them. The other two kinds only fill an empty copy, so the user's choice stands. A short
    // lock on the group holds back all four, and each of these cases returns before the final
    // clearing.
    switch (RodzajRozliczeniaZestawu(this)) {
      case rroMalzonkowRazem:
        if (!DochodMalzonkowWZwiazkuPrzezCalyRok->Value() && !blokada &&
            !GlobalSettings().LockUpdateLastMofifiedBy())
          DochodMalzonkowWZwiazkuPrzezCalyRok->Check();
        return;
      case rroOsobySamotnieWychowujacejDziecko:
        if (!DochodOsSamotnieWychowujacejDziecko->Value() && !blokada)
          DochodOsSamotnieWychowujacejDziecko->Check();
        return;
      case rroPodatnika:
        if (Empty() && !blokada) DochodOsNiePozostajacejWZwiazku->Check();
        return;
      case rroMalzonkowOsobno:
        if (Empty() && !blokada) DochodMalzonkowWZwiazkuPrzezCalyRok->Check();
        return;
      default:
        break;
    }
  }
  TPITO_pp1UlgaNaDzieci_pod* pierwszy = SposobUlgiNaDzieciPodatnikaListy(this);
  // With option 1 on the first annex the user enters the amounts, so no income condition is tested
  // and a leftover choice is removed.
  if (pierwszy != nullptr && pierwszy->Samodzielnie() && !Empty()) SetEmpty(true);
}

// ---------------------------------------------------------------------------
// The number of children

void TPITO_LiczbaDzieci::DoCalculate() {
  TABSLiczba::DoCalculate();
  TPITO* pito = PITOWezla(this);
  // The total lives on the first annex only and needs a main return to belong to.
  if (pito == nullptr || pito->NrZalacznikaPITO() != 1 || ZeznanieGlowne(this) == nullptr ||
      !pito->CzyWykonacObliczenia(this))
    return;
  std::int32_t liczba = 0;
  // Counts the blocks with the required data over the whole list: 6 on the first annex and 2 on
  // the second give 8. Zero is stored as empty, which is what the error check below looks for.
  for (TPITO_DaneIdentyfikacyjneDziecka* blok : BlokiDzieciListy(this))
    if (blok->PITO_WymaganeDaneDziecka->Value()) ++liczba;
  if (liczba == 0)
    SetEmpty(true);
  else
    SetValue(liczba);
}

void TPITO_LiczbaDzieci::DoCheckErrors() {
  TABSLiczba::DoCheckErrors();
  // Placed before the early return so that it runs for further annexes too; only its effect is
  // wanted.
  static_cast<void>(WezelLiczony(this));
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr || pito->NrZalacznikaPITO() != 1 || !Empty() ||
      !NaZeznaniuSkala(RodzajZeznaniaGlownego(this)))
    return;
  TOdliczeniaOdPodatkuMalzonkow* para = pito->PITO_OdliczeniaOdPodatkuMalzonkow;
  auto maksimum = [para](int pKolumna) {
    // Reads the relief before it is capped by the tax, so a relief later cut to 0 still shows that
    // a number of children is expected.
    return para->GetOdliczeniaOdPodatku(pKolumna)->PITO_UlgaNaDzieci->PITO_ppUlgaNaDzieci->Value();
  };
  bool zgloszona = false;
  // Joint taxation looks at both columns, individual and single parent taxation only at the
  // owner's. Any other manner reports nothing.
  if (OpodatkowanieWspolneZeznania(this))
    zgloszona = maksimum(1) > 0 || maksimum(2) > 0;
  else if (OpodatkowanieIndywidualneLubSamotnegoRodzica(this))
    zgloszona = maksimum(1) > 0;
  if (zgloszona)
    AddErr(errMid,
           TUserMsg{"Nie wpisano liczby dzieci. Ilość dzieci jest obliczana na podstawie danych w "
                    "części E załącznika(-ów) PIT/O. Należy poprawnie wpisać dane dzieci w części "
                    "E.",
                    {}});
}

TOwned<TError> TPITO_LiczbaDzieci::ValueNotEqualMessage() {
  // A further annex does not compute the number, so it has no message to give for a differing
  // value.
  if (NrZalacznikaWezla(this) != 1) return nullptr;
  return NewObject<TError>(
      errMid, TUserMsg{"Liczba dzieci jest obliczana na podstawie danych w części E "
                       "załącznika(-ów) PIT/O. Należy poprawnie wpisać dane w części E.",
                       {}});
}

}  // namespace calc::pito
