#include "calc/forms/set/cross_form_generator.h"

#include <array>
#include <string>
#include <string_view>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/cross_form_support.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/pitd_across_returns.h"

namespace calc {
namespace {

constexpr const char* kGenK5 =
    "Łączna (tj. z Polski i z zagranicy dla źródeł przychodów z metodą proporcjonalną i metodą "
    "wyłączenia z progresją) kwota kosztów uzyskania przychodu z kilku stosunków prawnych art. 13 "
    "pkt 5 ustawy przekracza przysługujący limit kosztów w wysokości %s zł - popraw wprowadzone "
    "dane dla %s.";
constexpr const char* kGenK7 =
    "Łączna (tj. z Polski i z zagranicy dla źródeł przychodów z metodą proporcjonalną i metodą "
    "wyłączenia z progresją) kwota kosztów uzyskania przychodu z kilku stosunków prawnych art. 13 "
    "pkt 7 ustawy przekracza przysługujący limit kosztów w wysokości %s zł - popraw wprowadzone "
    "dane dla %s.";
constexpr const char* kGenK9 =
    "Łączna (tj. z Polski i z zagranicy dla źródeł przychodów z metodą proporcjonalną i metodą "
    "wyłączenia z progresją) kwota kosztów uzyskania przychodu z kilku stosunków prawnych art. 13 "
    "pkt 9 ustawy przekracza przysługujący limit kosztów w wysokości %s zł - popraw wprowadzone "
    "dane dla %s.";
constexpr const char* kGenK50 =
    "Łączna (tj. z Polski i z zagranicy dla źródeł przychodów z metodą proporcjonalną i metodą "
    "wyłączenia z progresją) kwota kosztów uzyskania przychodów %s, dla których można zastosować "
    "50%% koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy przekracza "
    "przysługujący limit kosztów w wysokości %s zł - wpisane kwoty mogą pozostać na zeznaniu, "
    "jeśli są to koszty uzyskania przychodów faktycznie poniesione.";
constexpr const char* kGenE1 =
    "Łączna (tj. z Polski i z zagranicy dla źródeł przychodów z metodą proporcjonalną i metodą "
    "wyłączenia z progresją) kwota kosztów uzyskania przychodu z wielu stosunków pracy z dojazdem "
    "przekracza przysługujący limit kosztów w wysokości %s zł - popraw wprowadzone dane dla %s.";
constexpr const char* kGenE2 =
    "Łączna (tj. z Polski i z zagranicy dla źródeł przychodów z metodą proporcjonalną i metodą "
    "wyłączenia z progresją) kwota kosztów uzyskania przychodu z wielu stosunków pracy przekracza "
    "przysługujący limit kosztów w wysokości %s zł - popraw wprowadzone dane dla %s.";
constexpr const char* kGenE3 =
    "Łączna (tj. z Polski i z zagranicy dla źródeł przychodów z metodą proporcjonalną i metodą "
    "wyłączenia z progresją) kwota kosztów uzyskania przychodu z jednego stosunku pracy z dojazdem "
    "przekracza przysługujący limit kosztów w wysokości %s zł - popraw wprowadzone dane dla %s, "
    "jeśli przedziały czasowe uzyskiwania poszczególnych przychodów ze stosunku pracy nie "
    "zazębiają się.";
constexpr const char* kGenE4 =
    "Łączna (tj. z Polski i z zagranicy dla źródeł przychodów z metodą proporcjonalną i metodą "
    "wyłączenia z progresją) kwota kosztów uzyskania przychodu z jednego stosunku pracy "
    "przekracza przysługujący limit kosztów w wysokości %s zł - popraw wprowadzone dane dla %s, "
    "jeśli przedziały czasowe uzyskiwania poszczególnych przychodów ze stosunku pracy nie "
    "zazębiają się.";
constexpr const char* kGenP1 = "Liczba załączników PIT-2K w poz. %s jest różna od 1.";
constexpr const char* kGenP2 =
    "Nie podano liczby załączników PIT/D a podano liczbę załączników PIT-2K.";
constexpr const char* kGenP3 =
    "Jeśli odliczenie wydatków na spłatę odsetek od kredytu (pożyczki) wystąpiło pierwszy raz, to "
    "do zeznania należy dołączyć informację PIT-2K i w poz. %s należy wpisać 1.";
constexpr const char* kGenP4 =
    "Podano liczbę załączników PIT-2K, a faktycznie nie dołączono do zestawu załącznika PIT-2K.";
constexpr const char* kGenX =
    "Dla %s załączono PIT-16A i jednocześnie na PIT-28/A wykazano inne przychody niż z najmu, "
    "podnajmu, dzierżawy, poddzierżawy i/lub załączono PIT-28/B - popraw dane.";

const char* SlowoMiejsca(int pMiejsce) { return pMiejsce == 1 ? "podatnika" : "małżonka"; }
TKogoDane OsobaNr(int pNr) { return pNr == 1 ? kdPod : kdMal; }

TZestawFormularzy* ZestawGeneratora(TFormNode* pNode) {
  TFormNode* root = pNode->Root();
  return root != nullptr && root->Is<TZestawFormularzy>() ? static_cast<TZestawFormularzy*>(root)
                                                          : nullptr;
}

// ---------------------------------------------------------------------------
// Cost limits of a PIT-36, checked on its domestic and foreign parts together

class TLimityKosztowPIT36 {
 public:
  TLimityKosztowPIT36(TPITSkala* pPIT, int pMiejsce, TShapeLookups& vZnalezione)
      : FPIT(pPIT), FMiejsce(pMiejsce), FZnalezione(vZnalezione) {}

  void Sprawdz() {
    const int rok = RokPodatkowy();
    auto art13 = [&](std::string_view pKraj, std::string_view pZagranica, const char* pTekst) {
      Limit(Suma({pKraj, pZagranica}), lpLimitRocznyKUPDzialOsobistaKilkaPodmiotow, rok, errHigh2,
            pTekst, false);
    };
    art13("TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt5Kw",
          "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres", kGenK5);
    art13("TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw",
          "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres", kGenK7);
    art13("TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw",
          "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres", kGenK9);
    Limit(Suma({"TPIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres",
                "TPIT36_Zagranica50ProcKosztySPMetProgres", "TPIT36PIT37_KosztySP50Proc",
                "TPIT36PIT37_KosztyPrawa50Proc"}),
          lpLimitRocznyKUPPrawaAutorskieIPokrewne, rok, errLow, kGenK50, true);
    Zatrudnienie(rok);
  }

 private:
  TPoleFormularza* Pole(std::string_view pKlasa) const {
    return PoleFormularzaWKolumnie(FPIT, pKlasa, FMiejsce, &FZnalezione);
  }
  Currency Suma(std::initializer_list<std::string_view> pKlasy) const {
    Currency suma = 0;
    for (std::string_view klasa : pKlasy) suma = AmountAdd(suma, FieldAmount(Pole(klasa)));
    return suma;
  }
  bool Wybrano(std::initializer_list<std::string_view> pGrupy, std::string_view pElement) const {
    for (std::string_view klasa : pGrupy) {
      TPoleFormularza* pole = Pole(klasa);
      if (pole == nullptr || !pole->Is<TPFEnum>()) continue;
      TEnumItem* element = ElementGrupy(static_cast<TPFEnum*>(pole), pElement);
      if (element != nullptr && element->Value()) return true;
    }
    return false;
  }
  // A sum equal to the limit passes.
  void Limit(Currency pSuma, TLimitPodatkowy pLimit, int pRok, TErrorWeight pWaga,
             const char* pTekst, bool pOsobaPierwsza) {
    if (pSuma <= KwotaLimituPodatkowego(pLimit, pRok)) return;
    const std::string limit = LimitPodatkowyJakoTekst(pLimit, pRok);
    const std::string osoba = SlowoMiejsca(FMiejsce);
    if (pOsobaPierwsza)
      FPIT->AddErr(pWaga, TUserMsg{pTekst, {}}, {osoba, limit});
    else
      FPIT->AddErr(pWaga, TUserMsg{pTekst, {}}, {limit, osoba});
  }

  void Zatrudnienie(int pRok) {
    const Currency koszty =
        Suma({"TPIT36PIT37_ppKosztySPKw", "TPIT36_ZagranicaKosztySPKwMetProgres"});
    const Currency bilety =
        Suma({"TPIT36PIT37_ppKosztySPBilety", "TPIT36_ZagranicaKosztySPBiletyMetProgres"});
    // Costs of monthly tickets at or above the lump sum are the person's
    // real costs, which no lump-sum limit bounds.
    if (koszty <= bilety) return;
    const Currency po_limicie = Suma(
        {"TPIT36PIT37_ppKosztySPKwPoLimicie", "TPIT36_ZagranicaKosztySPKwPoLimicieMetProgres"});
    const bool wiele =
        Wybrano({"TPIT36PIT37_ppKosztySPIloscSP", "TPIT36_ZagranicaKosztySPIloscSPMetProgres"},
                "TZWieluSP");
    const bool dojazd = Wybrano(
        {"TPIT36PIT37_ppKosztySPInfoDojazd", "TPIT36_ZagranicaKosztySPInfoDojazdMetProgres"},
        "TZDojazdem");
    if (wiele && dojazd)
      Limit(po_limicie, lpLimitRocznyKUPSPKilkaStosunkowDojazd, pRok, errHigh, kGenE1, false);
    else if (wiele)
      Limit(po_limicie, lpLimitRocznyKUPSPKilkaStosunkowBezDojazdu, pRok, errHigh, kGenE2, false);
    else if (dojazd)
      Limit(po_limicie, lpLimitRocznyKUPSPJedenStosunekDojazd, pRok, errLow, kGenE3, false);
    else
      Limit(po_limicie, lpLimitRocznyKUPSPJedenStosunekBezDojazdu, pRok, errLow, kGenE4, false);
  }

  TPITSkala* FPIT;
  int FMiejsce;
  TShapeLookups& FZnalezione;
};

}  // namespace

void TMiniGenerator::AfterConstruction() {
  TFormNode::AfterConstruction();
  SetSysObject(true);
}

// ---------------------------------------------------------------------------

namespace {

class TPracaGeneratora {
 public:
  TPracaGeneratora(TZestawFormularzy* pZestaw, std::array<bool, 2>& vPIT2KBezZalacznika,
                   TShapeLookups& vZnalezione)
      : FZestaw(pZestaw),
        FObliczenia(pZestaw->GlobalSettings().Calculation()),
        FPIT2KBezZalacznika(vPIT2KBezZalacznika),
        FZnalezione(vZnalezione) {}

  bool Obliczenia() const { return FObliczenia; }

  void Wykonaj() {
    if (!FObliczenia && FZestaw->CheckAllErrors()) LimityKosztow();
    for (int nr = 1; nr <= 2; ++nr)
      if (TCustomFormularzKogoData* pit28 =
              FormularzOsobyZestawu(FZestaw, klasy::kPIT28, OsobaNr(nr), &FZnalezione)) {
        IloscZalacznikow(pit28, Pole(pit28, "TPIT28_IloscPITD"), klasy::kPITD);
        IloscPIT2KNaPIT28(pit28, FPIT2KBezZalacznika[nr - 1]);
        KrokiPITDZeznania(FZestaw, pit28, &FZnalezione);
      }
    for (int nr = 1; nr <= 2; ++nr)
      if (TCustomFormularzKogoData* pit =
              FormularzOsobyZestawu(FZestaw, klasy::kPITSkala, OsobaNr(nr), &FZnalezione)) {
        if (pit->Is<TPITSkala>()) {
          auto* skala = static_cast<TPITSkala*>(pit);
          IloscZalacznikow(skala, skala->PIT36PIT37_IloscPITD, klasy::kPITD);
          IloscZalacznikow(skala, skala->PIT36PIT37_IloscPIT2K, klasy::kPIT2K);
        }
        KrokiPITDZeznania(FZestaw, pit, &FZnalezione);
      }
    if (ThisYear().KonfliktPIT16AZPIT28)
      for (int nr = 1; nr <= 2; ++nr) KonfliktPIT16A(nr);
  }

 private:
  void LimityKosztow() {
    for (TCustomFormularzKogoData* form : FormularzeZestawu(FZestaw, klasy::kPITSkala)) {
      if (!form->Is<TPITSkala>()) continue;
      auto* pit = static_cast<TPITSkala*>(form);
      if (pit->JestPIT37()) continue;
      TLimityKosztowPIT36(pit, 1, FZnalezione).Sprawdz();
      if (pit->WypelnianiePolMalzonkaDozwolone())
        TLimityKosztowPIT36(pit, 2, FZnalezione).Sprawdz();
    }
  }

  TPoleFormularza* Pole(TFormNode* pZeznanie, std::string_view pKlasa) {
    return PoleFormularza(pZeznanie, pKlasa, &FZnalezione);
  }

  // 1 with an annex of the kind attached, empty without.
  void IloscZalacznikow(TFormNode* pZeznanie, TPoleFormularza* pIlosc,
                        std::string_view pZalacznik) {
    TPoleFormularza* ilosc = pIlosc;
    if (ilosc == nullptr || !FObliczenia) return;
    if (ZalacznikFormularza(pZeznanie, pZalacznik, &FZnalezione) != nullptr)
      ilosc->SetAsVariant(Variant::FromInteger(1));
    else
      ilosc->SetEmpty(true);
  }

  // The PIT-2K count of a PIT-28 the user may type, checked against the
  // annex. What the calculation decides about the typed count is kept for
  // the check phase, which tells it (the calculation has emptied or
  // replaced the count by then unless the user's lock refused it).
  void IloscPIT2KNaPIT28(TFormNode* pPIT28, bool& vBezZalacznika) {
    TPoleFormularza* ilosc = Pole(pPIT28, "TPIT28_IloscPIT2K");
    if (ilosc == nullptr) return;
    TPoleFormularza* ilosc_pitd = Pole(pPIT28, "TPIT28_IloscPITD");
    const bool pelna = !FObliczenia && FZestaw->CheckAllErrors();
    const bool wypelniona = PoleWypelnione(ilosc);
    auto p2 = [&] {
      if (pelna && wypelniona && !PoleWypelnione(ilosc_pitd))
        ilosc->AddErr(errLow, TUserMsg{kGenP2, {}}, {});
    };
    if (ZalacznikFormularza(pPIT28, klasy::kPIT2K, &FZnalezione) != nullptr) {
      vBezZalacznika = false;
      if (FObliczenia) {
        // A count the user has just typed stays for the message below.
        if (!ilosc->ShortLock()) ilosc->SetAsVariant(Variant::FromInteger(1));
        return;
      }
      if (wypelniona && ilosc->AsVariant().AsInteger() != 1)
        ilosc->AddErr(errMid, TUserMsg{kGenP1, {}}, {ilosc->NumerPola()});
      p2();
      return;
    }
    const bool wpisana = wypelniona && ilosc->AsVariant().AsInteger() > 0;
    if (FObliczenia) {
      // The emptying reruns this calculation, which then finds the count
      // empty: what it found first waits for the check phase.
      if (wpisana) {
        vBezZalacznika = true;
        ilosc->SetEmpty(true);
      }
      return;
    }
    if (!wpisana && !vBezZalacznika) {
      TPoleFormularza* ulga = Pole(pPIT28, "TPIT28_UlgaOdsetkowa");
      if (PoleWypelnione(ulga) && PoleWypelnione(ilosc_pitd))
        ulga->AddErr(errInfo, TUserMsg{kGenP3, {}}, {ilosc->NumerPola()});
      return;
    }
    ilosc->AddErr(errMid, TUserMsg{kGenP4, {}}, {});
    if (pelna && !PoleWypelnione(ilosc_pitd)) ilosc->AddErr(errLow, TUserMsg{kGenP2, {}}, {});
  }

  void KonfliktPIT16A(int pNr) {
    const TKogoDane osoba = OsobaNr(pNr);
    if (FObliczenia ||
        FormularzOsobyZestawu(FZestaw, klasy::kPIT16A, osoba, &FZnalezione) == nullptr)
      return;
    TCustomFormularzKogoData* pit28 =
        FormularzOsobyZestawu(FZestaw, klasy::kPIT28, osoba, &FZnalezione);
    if (pit28 == nullptr) return;
    bool konflikt = ZalacznikFormularza(pit28, "TPIT28B", &FZnalezione) != nullptr;
    if (!konflikt)
      if (TFormularz* pit28a = ZalacznikFormularza(pit28, "TPIT28A", &FZnalezione))
        konflikt = PIT28AZPrzychodemInnymNizNajem(pit28a);
    if (konflikt) FZestaw->AddErr(errHigh, TUserMsg{kGenX, {}}, {SlowoMiejsca(pNr)});
  }

  TZestawFormularzy* FZestaw;
  bool FObliczenia;
  std::array<bool, 2>& FPIT2KBezZalacznika;
  TShapeLookups& FZnalezione;
};

}  // namespace

void TMiniGenerator::DoCalculate() {
  TFormNode::DoCalculate();
  TZestawFormularzy* zestaw = ZestawGeneratora(this);
  if (zestaw == nullptr) return;
  TPracaGeneratora praca(zestaw, FPIT2KBezZalacznika.osoby, FZnalezione);
  if (praca.Obliczenia() && FPIT2KBezZalacznika.sprawdzono) FPIT2KBezZalacznika = {};
  if (!praca.Obliczenia()) FPIT2KBezZalacznika.sprawdzono = true;
  praca.Wykonaj();
}

}  // namespace calc
