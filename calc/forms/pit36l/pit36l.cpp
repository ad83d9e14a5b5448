#include "calc/forms/pit36l/pit36l.h"

#include <cstdint>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"

namespace calc {
namespace {

TOwned<TError> BladPozycji(TErrorWeight pWaga, const char* pTekst,
                           std::initializer_list<TFormatArg> pArgumenty) {
  return NewObject<TError>(pWaga, TUserMsg{pTekst, {}},
                           TFormatArgs(pArgumenty.begin(), pArgumenty.size()));
}

// The count takes n, or is emptied when there is none.
void UstawIlosc(TABSLiczba* pIlosc, std::int32_t n) {
  if (n > 0)
    pIlosc->SetValue(n);
  else
    pIlosc->SetEmpty(true);
}

// Part C (the add-back) of the PIT/Z holds no value at all.
bool CzescCPusta(TFormularz* pPITZ) {
  auto* pitz = dynamic_cast<TZapytaniaPITZ*>(pPITZ);
  return pitz == nullptr || pitz->DaneDoliczeniaArt44Ust7fPuste();
}

// The first enabled annex of the list; nullptr when none is.
TFormularz* PierwszyWlaczony(TFormulDataList* pLista) {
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
  if (pitz == 0) {
    if (Value())
      AddErr(errLow, TUserMsg{"Zaznaczono kwadrat w poz. %s a nie dołączono do zestawu PIT/Z.", {}},
             {NumerPola()});
    return;
  }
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
  SetIsResultField(false);
}

void TPIT36L_RokZwolnieniaArt44Ust7a::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !CheckAllErrors() || pit->GetSTypeFormul()) return;
  TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f* boks =
      pit->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f;
  if (Empty()) {
    if (boks->Value())
      AddErr(errLow,
             TUserMsg{"Nie podano roku, w którym podatnik korzystał ze zwolnienia na podstawie "
                      "art. 44 ust. 7a ustawy albo niepotrzebnie zaznaczono kwadrat w poz. %s.",
                      {}},
             {boks->NumerPola()});
    return;
  }
  if (!boks->Value())
    AddErr(errLow,
           TUserMsg{"Nie zaznaczono kwadratu w poz. %s albo niepotrzebnie podano rok, w którym "
                    "podatnik korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy.",
                    {}},
           {boks->NumerPola()});
  // The add-back runs in the five years right after the exempt one.
  const std::int32_t rok = RokPodatkowy();
  if (Value() < rok - 5 || Value() > rok - 1)
    AddErr(errLow, TUserMsg{"Zwolnienie, o którym mowa w art. 44 ust. 7a ustawy, można doliczać "
                            "przez 5 lat następujących bezpośrednio po roku, w którym korzystano "
                            "ze zwolnienia.",
                            {}});
}

// ---------------------------------------------------------------------------
// Annex lists and their counts

bool TPIT36L_VaxoB::RemoveItem(int Index) {
  SetLastError(0, {});
  TPIT36L* pit = PIT36LWezla(this);
  if (pit != nullptr && Count() == 1 && pit->PIT36L_VaxoZ->Count() > 0) {
    SetLastError(2, "Załącznik PIT/Z nie może istnieć bez załącznika PIT/B.");
    return false;
  }
  const bool usunieto = TVaxoB::RemoveItem(Index);
  // The annex now first carries the totals of the list.
  for (int i = 0; i < Count(); ++i)
    if (TFormularz* item = GetItem(i)) item->InvalidateBranch();
  return usunieto;
}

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

void TPIT36L_IloscPITB::DoCalculate() {
  TABSLiczba::DoCalculate();
  if (TPIT36L* pit = PIT36LWezla(this)) UstawIlosc(this, pit->PIT36L_VaxoB->CountEnabled());
}

TOwned<TError> TPIT36L_IloscPITB::ValueNotEqualMessage() {
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return nullptr;
  if (pit->PIT36L_VaxoB->CountEnabled() > 0)
    return BladPozycji(errHigh,
                       "Podano liczbę załączników niezgodną z ilością faktycznie załączonych "
                       "PIT/B do tego PIT-36L/PIT-36LS.",
                       {});
  if (Value() > 0)
    return BladPozycji(errHigh,
                       "Podano liczbę załączników PIT/B a faktycznie nie załączono do zestawu "
                       "żadnego załącznika PIT/B.",
                       {});
  return nullptr;
}

void TPIT36L_IloscPITZ::DoCalculate() {
  TABSLiczba::DoCalculate();
  if (TPIT36L* pit = PIT36LWezla(this)) UstawIlosc(this, pit->PIT36L_VaxoZ->Count());
}

TOwned<TError> TPIT36L_IloscPITZ::ValueNotEqualMessage() {
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return nullptr;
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

void TPIT36L::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-36L");
  const bool spadek = ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku;
  if (spadek) {
    PIT36L_SkresleniePIT36L = MakeNode<TPIT36L_SkresleniePIT36L>(this, std::string());
    PIT36L_SkresleniePIT36LS = MakeNode<TPIT36L_SkresleniePIT36LS>(this, std::string());
  }
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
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
  const bool rozszerzone = ThisYear().PIT36LOdliczeniaRozszerzone;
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
  PIT36L_OdliczZTytKosztKwalifikWRokuPodatk = MakeNode<TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk>(
      this, "Odliczenie z tytułu kosztów kwalifikowanych w roku podatkowym");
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
  PIT36L_IloscPITB = MakeNode<TPIT36L_IloscPITB>(this, "PIT/B ... należy podać liczbę załączników");
  PIT36L_IloscPITZ = MakeNode<TPIT36L_IloscPITZ>(this, "PIT/Z ... należy podać liczbę załączników");
  PIT36L_IloscPITZG =
      MakeNode<TPIT36L_IloscPITZG>(this, "PIT/ZG ... należy podać liczbę załączników");
  // The PIT/B list comes before the PIT/Z one, so that a saved return lists
  // its PIT/B annexes first.
  PIT36L_VaxoB = MakeNode<TPIT36L_VaxoB>(this, GetKogoForm(), true, "PIT/B");
  PIT36L_VaxoZ = MakeNode<TPIT36L_VaxoZ>(this, GetKogoForm(), true, "PIT/Z");
  PIT36L_VaxoZG = MakeNode<TVaxoZG>(this, GetKogoForm(), true, "PIT/ZG");
  PIT36L_VaxoDS = MakeNode<TVaxoDS>(this, GetKogoForm(), true, "PIT/DS");
  PIT36L_Progresja = MakeNode<TPIT36L_Progresja>(this, std::string());
  PIT36L_Progresja->SetValue(false);
  PIT36L_Progresja->SetInitialValueAndSetLastUpdateToUndef();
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
  // The lost reliefs are read against the losses of their sources.
  using TRodzaj = TPIT36L_KwotaUtraconejUlgi::TRodzaj;
  TPIT36L_OdliczeniaDoKtorychUtraconoPrawo* utracone = PIT36L_OdliczeniaDoKtorychUtraconoPrawo;
  const TUtraconaUlga dg{utracone->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG, PIT36L_StrataDG};
  const TUtraconaUlga dspr{utracone->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR,
                           PIT36L_StrataDSPR};
  PIT36L_ZmniejszenieStratyDG->Zrodlo = dg;
  PIT36L_ZmniejszenieStratyDSPR->Zrodlo = dspr;
  PIT36L_StrataDGPoZmniejszeniach->Zrodlo = dg;
  PIT36L_StrataDGPoZmniejszeniach->Rodzaj = TRodzaj::StrataPo;
  PIT36L_StrataDGPoZmniejszeniach->Zmniejszenie = PIT36L_ZmniejszenieStratyDG;
  PIT36L_StrataDSPRPoZmniejszeniach->Zrodlo = dspr;
  PIT36L_StrataDSPRPoZmniejszeniach->Rodzaj = TRodzaj::StrataPo;
  PIT36L_StrataDSPRPoZmniejszeniach->Zmniejszenie = PIT36L_ZmniejszenieStratyDSPR;
  PIT36L_ZwiekszeniePodstOpodatkowania->PIT36L_ZwiekszeniePodstOpodatkowaniaDG->Zrodlo = dg;
  PIT36L_ZwiekszeniePodstOpodatkowania->PIT36L_ZwiekszeniePodstOpodatkowaniaDSPR->Zrodlo = dspr;
}

bool TPIT36L::GetSTypeFormul() {
  return PIT36L_SkresleniePIT36L != nullptr && PIT36L_SkresleniePIT36L->Value() &&
         PIT36L_SkresleniePIT36LS != nullptr && !PIT36L_SkresleniePIT36LS->Value();
}

void TPIT36L::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  std::vector<pugi::xml_node> wezly;
  ZbierzWezlyZalacznikow(Node(), wezly);
  for (const pugi::xml_node& wezel : wezly) {
    const std::string_view nazwa = wezel.name();
    TFormularz* zalacznik = nullptr;
    if (nazwa == PIT36L_VaxoB->NazwaKlasyZalacznika())
      zalacznik = PIT36L_VaxoB->AddPITB();
    else if (nazwa == PIT36L_VaxoZ->NazwaKlasyZalacznika())
      zalacznik = PIT36L_VaxoZ->AddPITZ();
    else if (nazwa == PIT36L_VaxoZG->NazwaKlasyZalacznika())
      zalacznik = PIT36L_VaxoZG->AddPITZG();
    else if (nazwa == PIT36L_VaxoDS->NazwaKlasyZalacznika())
      zalacznik = PIT36L_VaxoDS->AddPITDS();
    if (zalacznik != nullptr) zalacznik->LoadFromNode(wezel, 0);
  }
}

}  // namespace calc
