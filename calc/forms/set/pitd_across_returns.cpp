/*
 * Keeps a return in step with the PIT/D annex found in the set, whether that annex hangs on this
 * return, on another return of the same person or on the spouse's. One call builds a short-lived
 * worker that gathers the positions of a PIT-28 or a PIT-36/PIT-37 behind common pointers, then
 * settles who attached the annex and to which form, and from those two choices derives the
 * spouse's data and the housing-relief amounts. The same steps run in both phases: writes take
 * effect in the calculation phase, messages outside it.
 */
#include "calc/forms/set/pitd_across_returns.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/format/char_classes.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/forms/set/cross_form_support.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace {

// The placeholders in these texts are filled in order from the argument list given to Blad, so a
// reworded text must keep their number and sequence.
constexpr const char* kPITDW1 =
    "W poz. %s zaznaczono kwadrat nr 2 a z wprowadzonych danych wynika, że załącznik PIT/D "
    "dołącza do swojego zeznania podatnik.";
constexpr const char* kPITDW2 =
    "W poz. %s zaznaczono kwadrat nr 1 a z wprowadzonych danych wynika, że załącznik PIT/D "
    "dołącza do swojego zeznania małżonek.";
// Shared by the who-attaches group and the form-code group; the position number tells the two
// messages apart.
constexpr const char* kPITDW3 =
    "Poz. %s wypełniają podatnicy, którzy załącznik PIT/D dołączyli do innego niż składane "
    "zeznanie.";
constexpr const char* kPITDC1 =
    "W poz. %s zaznaczono inny kwadrat niż nr 1 a z wprowadzonych danych wynika, że załącznik "
    "PIT/D dołączono do zeznania PIT-28.";
constexpr const char* kPITDC2 =
    "W poz. %s zaznaczono inny kwadrat niż nr 2 a z wprowadzonych danych wynika, że załącznik "
    "PIT/D dołączono do zeznania PIT-36.";
constexpr const char* kPITDC3 =
    "W poz. %s zaznaczono inny kwadrat niż nr 3 a z wprowadzonych danych wynika, że załącznik "
    "PIT/D dołączono do zeznania PIT-37.";
constexpr const char* kPITDD1 =
    "Jeżeli podatnik dołącza do swojego PIT-28 załącznik PIT/D, to w poz. %s wpisuje \"1\" i nie "
    "zaznacza przełączników w poz. %s i %s - załącz PIT/D i usuń zaznaczenia.";
// The first placeholder takes the form's name, PIT-36 or PIT-37, and the other three take position
// numbers; the PIT-28 text above has no name to fill.
constexpr const char* kPITDD2 =
    "Jeżeli podatnik dołącza do swojego %s załącznik PIT/D, to w poz. %s wpisuje \"1\" i nie "
    "zaznacza przełączników w poz. %s i %s - załącz PIT/D i usuń zaznaczenia.";
constexpr const char* kPITDR1 = "Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s.";
constexpr const char* kPITDR2 =
    "Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s pomniejszonej o kwoty z "
    "poz. %s, %s, %s i %s.";

// Items of the who-attaches group and of the form-code group, by index.
constexpr int kDolaczaPodatnik = 0;
constexpr int kDolaczaMalzonek = 1;
// These indexes serve both for testing the chosen item and as the value Ustaw stores in the group,
// so they must follow the order of the group's items.
constexpr int kKodPIT28 = 0;
constexpr int kKodPIT36 = 1;
constexpr int kKodPIT37 = 2;

// The three housing reliefs a PIT/D carries over, in their order.
enum TRodzajUlgiPITD : int {
  // The values are array indexes into the deduction names and into FOdliczenia, so they must stay
  // 0, 1, 2 in the order in which those arrays are filled.
  ruOdsetki = 0,
  ruPrawaNabyteOdDochodu = 1,
  ruPrawaNabyteOdPodatku = 2
};
constexpr std::array kRodzajeUlgPITD = {ruOdsetki, ruPrawaNabyteOdDochodu, ruPrawaNabyteOdPodatku};

// The positions of a PIT-28 the steps read and write, by class name.
struct TNazwyPolPITD {
  std::string_view dolacza, kod, numer, nazwa, urzad, ilosc;
  // Indexed by TRodzajUlgiPITD: interest, acquired rights from income, acquired rights from tax.
  std::array<std::string_view, 3> odliczenia;
};

TNazwyPolPITD NazwyPolPIT28() {
  // The year's settings decide whether the two acquired-rights amounts go to the before-limit
  // positions or to the plain ones; the interest position is the same in both cases.
  const bool przed_limitem = ThisYear().OdliczeniaPITDNaPIT28PrzedLimitem;
  return {"TPIT28_ZalacznikPITDDolacza",
          "TPIT28_KodFormularzaDlaPITD",
          "TPIT28_ppNumerIDMalzonka",
          "TPIT28_ppImieNazwiskoMalzonka",
          "TPIT28_ppUSMalzonka",
          "TPIT28_IloscPITD",
          {"TPIT28_UlgaOdsetkowa",
           przed_limitem ? "TPIT28_OdliczMieszkOdPrzychPrzedLimitem"
                         : "TPIT28_OdliczeniaMieszkanioweOdPrzychodu",
           przed_limitem ? "TPIT28_OdliczMieszkOdPodPrzedLimitem"
                         : "TPIT28_OdliczeniaMieszkanioweOdRyczaltu"}};
}

// The amounts of a PIT/D annex for a PIT-28 or for a PIT-36/PIT-37.
TPoleFormularza* KwotaOsobyPITD(TPITD* pPITD, TRodzajUlgiPITD pRodzaj, int pMiejsce, bool pPIT28) {
  // pMiejsce is the person's place on the annex, 1 or 2, which need not match taxpayer and spouse
  // as seen from the return being filled.
  TPITD_DaneOsobyFizycznej* osoba = pPITD->PITD_DaneMalzonkow->DaneOsobyFizycznej(pMiejsce);
  switch (pRodzaj) {
    // The cast to the base field type gives both branches of the conditional one common pointer
    // type.
    case ruOdsetki:
      return pPIT28 ? static_cast<TPoleFormularza*>(osoba->PITD_KwotaOdliczOdDoch_Odsetki_PIT28)
                    : osoba->PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37;
    case ruPrawaNabyteOdDochodu:
      return pPIT28 ? static_cast<TPoleFormularza*>(osoba->PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28)
                    : osoba->PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37;
    case ruPrawaNabyteOdPodatku:
      return pPIT28 ? static_cast<TPoleFormularza*>(osoba->PITD_KwotaOdliczOdPod_PIT28)
                    : osoba->PITD_KwotaOdliczOdPod_PIT36PIT37;
  }
  // Reached only with a value outside the enumeration. ZPITD dereferences the result unchecked, so
  // a new relief kind needs its own case here and in RazemPITD.
  return nullptr;
}

TPoleFormularza* RazemPITD(TPITD* pPITD, TRodzajUlgiPITD pRodzaj, bool pPIT28) {
  switch (pRodzaj) {
    case ruOdsetki:
      return pPIT28 ? static_cast<TPoleFormularza*>(pPITD->PITD_OdliczOdDoch_Odsetki_PIT28)
                    : pPITD->PITD_OdliczOdDoch_Odsetki_PIT36PIT37;
    case ruPrawaNabyteOdDochodu:
      return pPIT28 ? static_cast<TPoleFormularza*>(pPITD->PITD_OdliczOdDoch_PrawaNabyte_PIT28)
                    : pPITD->PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37;
    case ruPrawaNabyteOdPodatku:
      return pPIT28 ? static_cast<TPoleFormularza*>(pPITD->PITD_OdliczOdPod_PIT28)
                    : pPITD->PITD_OdliczOdPod_PIT36PIT37;
  }
  return nullptr;
}

// Tells whether the spouses have split this relief on the annex: one filled place is enough.
// Callers use it to choose between the annex total and one person's share.
bool KwotyOsobPITD(TPITD* pPITD, TRodzajUlgiPITD pRodzaj, bool pPIT28) {
  return PoleWypelnione(KwotaOsobyPITD(pPITD, pRodzaj, 1, pPIT28)) ||
         PoleWypelnione(KwotaOsobyPITD(pPITD, pRodzaj, 2, pPIT28));
}

// The first PIT/D of the form whatever its model, and the same only when it
// is the library's model (whose amounts can be read).
TFormularz* PITDFormularza(TFormNode* pForm, TShapeLookups* pZnalezione) {
  return ZalacznikFormularza(pForm, klasy::kPITD, pZnalezione);
}
// Null goes in and comes out as null, so a lookup that found no annex can be wrapped directly.
TPITD* ModelPITD(TFormularz* pZalacznik) {
  return pZalacznik != nullptr && pZalacznik->Is<TPITD>() ? static_cast<TPITD*>(pZalacznik)
                                                          : nullptr;
}

TPITSkala* JakoPITSkala(TFormNode* pForm) {
  return pForm != nullptr && pForm->Is<TPITSkala>() ? static_cast<TPITSkala*>(pForm) : nullptr;
}

// Trimming covers a missing part: with no first name the result is the bare surname without the
// trailing space, and with both missing it is empty.
std::string NazwiskoIImie(const std::string& pNazwisko, const std::string& pImie) {
  return std::string(TrimSpacesAndTabs(pNazwisko + " " + pImie));
}

bool Pusty(const std::string& pTekst) { return TrimSpacesAndTabs(pTekst).empty(); }

// ---------------------------------------------------------------------------

class TKrokiPITD {
 public:
  // Gathers what the steps need for one return and one pass. A return that is neither a PIT-28 nor
  // a TPITSkala leaves the position pointers null, which the steps have to allow for.
  TKrokiPITD(TZestawFormularzy* pZestaw, TCustomFormularzKogoData* pZeznanie,
             TShapeLookups* pZnalezione)
      : FZestaw(pZestaw),
        FZeznanie(pZeznanie),
        FZnalezione(pZnalezione),
        FPIT28(JestWezlemKlasy(pZeznanie, klasy::kPIT28)),
        FOsoba(pZeznanie->KogoDane()),
        FObliczenia(pZestaw->GlobalSettings().Calculation()),
        FPelna(!FObliczenia && pZestaw->CheckAllErrors()) {
    if (TPITSkala* pit = JakoPITSkala(pZeznanie)) {
      // The model is built: its members, without a walk through its tree
      // on every pass.
      FDolacza = pit->PIT36PIT37_ZalacznikPITDDolacza;
      FKod = pit->PIT36PIT37_KodFormularzaDlaPITD;
      TPIT36PIT37_InforOZalacznikachDaneMalzonka* malzonek =
          pit->PIT36PIT37_InforOZalacznikachDaneMalzonka;
      FNumer = malzonek->PIT36PIT37_NumerIDMalzonka;
      FNazwa = malzonek->PIT36PIT37_ppImieNazwiskoMalzonka;
      FUrzad = malzonek->PIT36PIT37_ppUSMalzonka;
      FIlosc = pit->PIT36PIT37_IloscPITD;
      FOdliczenia = {pit->OdliczeniaOdDochodu->PIT36PIT37_OdsetkiOdKredytu,
                     pit->OdliczeniaOdDochodu->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu
                         ->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu,
                     pit->OdliczeniaOdPodatku->PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat
                         ->PIT36PIT37_OdliczeniaMieszkanioweOdPodatku};
    } else if (FPIT28) {
      const TNazwyPolPITD nazwy = NazwyPolPIT28();
      FDolacza = GrupaFormularza(pZeznanie, nazwy.dolacza, FZnalezione);
      FKod = GrupaFormularza(pZeznanie, nazwy.kod, FZnalezione);
      FNumer = PoleFormularza(pZeznanie, nazwy.numer, FZnalezione);
      FNazwa = PoleFormularza(pZeznanie, nazwy.nazwa, FZnalezione);
      FUrzad = PoleFormularza(pZeznanie, nazwy.urzad, FZnalezione);
      FIlosc = PoleFormularza(pZeznanie, nazwy.ilosc, FZnalezione);
      // The relief kind indexes both arrays, so each position lands under the kind whose amount
      // will be written to it.
      for (TRodzajUlgiPITD rodzaj : kRodzajeUlgPITD)
        FOdliczenia[rodzaj] = PoleFormularza(pZeznanie, nazwy.odliczenia[rodzaj], FZnalezione);
    }
    // The return's own annex is kept whatever its model: its presence alone rules out the answers
    // about an annex attached elsewhere, even if its amounts can't be read.
    FWlasny = PITDFormularza(pZeznanie, FZnalezione);
    FZestawuZalacznik = PierwszyZalacznikPITDZestawu(pZestaw, FZnalezione);
    // Another model under the annex's name has none of the positions read
    // below: such an annex counts as attached, its data as not given.
    FZestawu = ModelPITD(FZestawuZalacznik);
  }

  // The order matters. The first two steps settle the who-attaches and form-code groups, and the
  // other three read those groups to decide whether an annex is missing, whose data to show and
  // which annex supplies the amounts.
  void Wykonaj() {
    KtoDolacza();
    KodFormularza();
    BrakPITD();
    DaneMalzonka();
    Przeniesienia();
  }

 private:
  // ---- Who attaches ----
  void KtoDolacza() {
    if (FDolacza == nullptr) return;
    // Without a readable annex in the set there is no person to compare with, so the choice is
    // cleared and no message is given.
    if (FZestawu == nullptr) {
      Wyczysc(FDolacza);
      return;
    }
    // An annex on this very return makes the question pointless. Clearing works only in the
    // calculation phase, so a choice still present during a full check draws the warning.
    if (FWlasny != nullptr) {
      if (FPelna && (Wybrano(FDolacza, kDolaczaPodatnik) || Wybrano(FDolacza, kDolaczaMalzonek)))
        Blad(FDolacza, errLow, kPITDW3, {FDolacza->NumerPola()});
      Wyczysc(FDolacza);
      return;
    }
    TPITD_DaneIdentyfikacyjneMalzonkow* dane = FZestawu->PITD_DaneIdentyfikacyjne;
    // The owner of the annex's identification block is matched with the owner of this return. If A
    // is in place 1 and B in place 2, A's return without its own annex gets item 0 (taxpayer) and
    // B's gets item 1 (spouse). If neither place matches, the group stays as it was.
    if (KogoDanePrzodka(dane->DaneIdentyfikacyjne(1)) == FOsoba) {
      Zaznacz(FDolacza, kDolaczaPodatnik);
      if (FPelna && Wybrano(FDolacza, kDolaczaMalzonek))
        Blad(FDolacza, errLow, kPITDW1, {FDolacza->NumerPola()});
    } else if (KogoDanePrzodka(dane->DaneIdentyfikacyjne(2)) == FOsoba) {
      Zaznacz(FDolacza, kDolaczaMalzonek);
      if (FPelna && Wybrano(FDolacza, kDolaczaPodatnik))
        Blad(FDolacza, errLow, kPITDW2, {FDolacza->NumerPola()});
    }
  }

  // ---- Form code ----
  void KodFormularza() {
    if (FKod == nullptr) return;
    if (FZestawu == nullptr) {
      Wyczysc(FKod);
      return;
    }
    if (FWlasny != nullptr) {
      if (FPelna &&
          (Wybrano(FKod, kKodPIT28) || Wybrano(FKod, kKodPIT36) || Wybrano(FKod, kKodPIT37)))
        Blad(FKod, errLow, kPITDW3, {FKod->NumerPola()});
      Wyczysc(FKod);
      return;
    }
    // The search for the main form starts at the annex's parent, since the annex is a form itself.
    // The pointer can't be null here, because FZestawu was derived from it and has been tested
    // above.
    TFormularz* glowny = FormularzWezla(FZestawuZalacznik->Parent());
    // Stays at -1 when the annex hangs on a form of another kind; the group is then left untouched
    // and unchecked.
    int kod = -1;
    if (JestWezlemKlasy(glowny, klasy::kPIT28))
      kod = kKodPIT28;
    else if (TPITSkala* pit = JakoPITSkala(glowny))
      kod = pit->JestPIT37() ? kKodPIT37 : kKodPIT36;
    if (kod < 0) return;
    // A PIT-28 always takes the code; a PIT-36/PIT-37 leaves a code chosen
    // already as it is.
    if (FPIT28 || !Wybrano(FKod, kod)) Ustaw(FKod, kod);
    if (!FPelna) return;
    // At most one message is given, and its text follows the expected code, not the wrong one:
    // with the annex on a PIT-37 (code 2) and item 0 chosen, the text about PIT-37 is used.
    for (int inny : {kKodPIT28, kKodPIT36, kKodPIT37}) {
      if (inny == kod || !Wybrano(FKod, inny)) continue;
      const char* tekst = kod == kKodPIT28 ? kPITDC1 : kod == kKodPIT36 ? kPITDC2 : kPITDC3;
      Blad(FKod, errLow, tekst, {FKod->NumerPola()});
      break;
    }
  }

  // ---- The PIT/D said to be attached here but missing ----
  void BrakPITD() {
    // The return claims that the taxpayer attaches the annex, yet it has none of its own. That is
    // an error only if the form code also names this return's kind; a code of another kind points
    // to the taxpayer's other return.
    if (!FPelna || FWlasny != nullptr || FIlosc == nullptr || FDolacza == nullptr ||
        FKod == nullptr || !Wybrano(FDolacza, kDolaczaPodatnik))
      return;
    if (FPIT28) {
      if (Wybrano(FKod, kKodPIT28))
        Blad(FIlosc, errMid, kPITDD1,
             {FIlosc->NumerPola(), FDolacza->NumerPola(), FKod->NumerPola()});
      return;
    }
    TPITSkala* pit = JakoPITSkala(FZeznanie);
    if (pit == nullptr) return;
    const bool pit37 = pit->JestPIT37();
    if (Wybrano(FKod, pit37 ? kKodPIT37 : kKodPIT36))
      Blad(FIlosc, errMid, kPITDD2,
           {pit37 ? "PIT-37" : "PIT-36", FIlosc->NumerPola(), FDolacza->NumerPola(),
            FKod->NumerPola()});
  }

  // ---- The spouse who attached it ----
  void DaneMalzonka() {
    // Spouse data is filled only when the spouse is the one attaching and this return has no
    // annex. A readable annex is the first source and the identification data the second, used
    // when the set has no annex at all. An annex of another model gives neither and falls through
    // to the clearing below.
    if (FWlasny == nullptr && Wybrano(FDolacza, kDolaczaMalzonek)) {
      if (FZestawu != nullptr) {
        DaneMalzonkaZPITD();
        return;
      }
      if (FZestawuZalacznik == nullptr) {
        DaneMalzonkaZIdentyfikacji();
        return;
      }
    }
    if (FPIT28) {
      Wyczysc(FNumer);
      Wyczysc(FNazwa);
      Wyczysc(FUrzad);
      return;
    }
    // On a PIT-36/PIT-37 a number whose last update is lubExternal is kept. Any other number is
    // emptied and loses its result-field mark, unlike on a PIT-28, where it goes through Wyczysc.
    if (FNumer != nullptr && FNumer->LastUpdateBy() != lubExternal && FObliczenia) {
      FNumer->SetEmpty(true);
      FNumer->SetIsResultField(false);
    }
    Wyczysc(FNazwa);
    Wyczysc(FUrzad);
  }

  void DaneMalzonkaZPITD() {
    // Place 1 on the annex belongs to the person who attached it, who is the spouse from this
    // return's point of view.
    TPITD_DaneIdentyfikacyjneOsobyFizycznej* osoba =
        FZestawu->PITD_DaneIdentyfikacyjne->DaneIdentyfikacyjne(1);
    Pisz(FNumer, osoba->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->AsVariant().AsString());
    Pisz(FNazwa, NazwiskoIImie(osoba->Nazwisko->AsVariant().AsString(),
                               osoba->PierwszeImie->AsVariant().AsString()));
    // The annex supplies the number and the name, but the tax office comes from that person's own
    // return, of the kind named by the form code.
    const TKogoDane kto = KogoDanePrzodka(osoba);
    TCustomFormularzKogoData* zeznanie = nullptr;
    if (Wybrano(FKod, kKodPIT28))
      zeznanie = FZestaw->FormularzOsoby(klasy::kPIT28, kto);
    else if (Wybrano(FKod, kKodPIT36) || Wybrano(FKod, kKodPIT37))
      zeznanie = FZestaw->FormularzOsoby(klasy::kPITSkala, kto);
    TPoleFormularza* urzad = PoleFormularza(zeznanie, "TUrzadSkarbowy", FZnalezione);
    if (TPITSkala* pit = JakoPITSkala(zeznanie)) urzad = pit->UrzadSkarbowy;
    // If no office field was found, the position keeps its present content.
    if (urzad != nullptr) Pisz(FUrzad, urzad->AsVariant().AsString());
  }

  // Without any PIT/D the spouse is named from the other person's
  // identification wherever the set keeps it in step.
  std::string PierwszyInnejOsoby(std::string_view pKlucz, bool& vZnaleziono) {
    // Goes through the nodes registered under the key and returns the first non-blank text
    // belonging to someone other than this return's owner. The flag is raised only on success, so
    // the caller must set it to false beforehand.
    std::vector<TFormNode*> pola;
    FZestaw->GlobalSettings().GetSychroObjects(std::string(pKlucz), pola);
    for (TFormNode* node : pola) {
      if (!node->Is<TPoleFormularza>()) continue;
      auto* pole = static_cast<TPoleFormularza*>(node);
      if (pole->KogoDane() == FOsoba) continue;
      const std::string tekst = pole->AsVariant().AsString();
      if (Pusty(tekst)) continue;
      vZnaleziono = true;
      return tekst;
    }
    return {};
  }

  void DaneMalzonkaZIdentyfikacji() {
    bool jest_numer = false;
    bool jest_imie = false;
    bool jest_nazwisko = false;
    const std::string numer = PierwszyInnejOsoby(TNumerIdentyfikacyjny::kKluczRodzaju, jest_numer);
    const std::string imie = PierwszyInnejOsoby(TPierwszeImie::kKluczRodzaju, jest_imie);
    const std::string nazwisko = PierwszyInnejOsoby(TNazwisko::kKluczRodzaju, jest_nazwisko);
    const std::string nazwa = NazwiskoIImie(nazwisko, imie);
    // The two return kinds treat missing data differently: a PIT-28 clears the position, while a
    // PIT-36/PIT-37 keeps what it holds. The tax office is not touched on this path.
    if (FPIT28) {
      if (jest_numer)
        Pisz(FNumer, numer);
      else
        Wyczysc(FNumer);
      if (jest_imie || jest_nazwisko)
        Pisz(FNazwa, nazwa);
      else
        Wyczysc(FNazwa);
      return;
    }
    if (jest_numer) Pisz(FNumer, numer);
    if ((jest_imie || jest_nazwisko) && !Pusty(nazwa)) Pisz(FNazwa, nazwa);
  }

  // ---- The housing-relief amounts ----
  void Przeniesienia() {
    // Any PIT/D in the set counts here, even one of another model, because the value is used only
    // for the result-field mark of an emptied position.
    const bool jest_pitd = PierwszyZalacznikPITDZestawu(FZestaw, FZnalezione) != nullptr;
    for (TRodzajUlgiPITD rodzaj : kRodzajeUlgPITD) {
      TPoleFormularza* cel = FOdliczenia[rodzaj];
      if (cel == nullptr) continue;
      bool jest = false;
      // vJest reports that an annex applies to this relief, which is separate from the amount: an
      // annex may apply and still have an empty field, giving true with an unassigned value.
      Variant kwota = FPIT28 ? KwotaDlaPIT28(rodzaj, jest) : KwotaDlaPITSkala(rodzaj, jest);
      // The limit has to be worked out before the phase test below, because its message is issued
      // outside the calculation phase, where nothing is written.
      if (jest && rodzaj == ruOdsetki && !kwota.IsUnassigned())
        kwota = FPIT28 ? OgraniczDoPrzychodu(cel, kwota) : OgraniczDoDochodu(cel, kwota);
      if (!FObliczenia) continue;
      // One write per position and run: an emptying followed by the same
      // value again would count as two changes for everything that reads it.
      if (jest && !kwota.IsUnassigned()) {
        cel->SetAsVariant(kwota);
        continue;
      }
      // With an applicable annex but no amount, the position is emptied whoever filled it. Without
      // one, a PIT-28 empties only a result field, and a PIT-36/PIT-37 anything whose last update
      // is not lubExternal.
      const bool wyczysc =
          jest || (FPIT28 ? cel->IsResultField() : cel->LastUpdateBy() != lubExternal);
      if (!wyczysc) continue;
      cel->SetEmpty(true);
      // Set after the emptying: the position stays marked as a result while the set has any PIT/D,
      // and is released when there is none.
      cel->SetIsResultField(jest || jest_pitd);
    }
  }

  // The amount of the kind from the PIT/D for the return kind: the annex
  // total, or the share of a place when the spouses split the relief.
  Variant ZPITD(TPITD* pPITD, TRodzajUlgiPITD pRodzaj, bool pRazem, int pMiejsce) const {
    // FPIT28 selects the annex column by the kind of the return being filled, not by the return
    // the annex hangs on. A PIT-28 therefore reads the PIT-28 amounts even from an annex attached
    // to a PIT-37.
    if (pRazem) return RazemPITD(pPITD, pRodzaj, FPIT28)->AsVariant();
    return KwotaOsobyPITD(pPITD, pRodzaj, pMiejsce, FPIT28)->AsVariant();
  }

  Variant KwotaDlaPIT28(TRodzajUlgiPITD pRodzaj, bool& vJest) {
    // The attaching person takes the whole total while nothing is split, otherwise the share of
    // place 1. With a total of 1000 split 600 and 400 this gives 600; with the places empty it
    // gives 1000.
    auto wlasna = [&](TPITD* pPITD) {
      vJest = true;
      return ZPITD(pPITD, pRodzaj, !KwotyOsobPITD(pPITD, pRodzaj, true), 1);
    };
    if (FWlasny != nullptr) {
      TPITD* pitd = ModelPITD(FWlasny);
      return pitd != nullptr ? wlasna(pitd) : Variant();
    }
    const bool kod_skala = Wybrano(FKod, kKodPIT36) || Wybrano(FKod, kKodPIT37);
    // The taxpayer attached the annex to his own PIT-36/PIT-37, so it is fetched from there.
    if (Wybrano(FDolacza, kDolaczaPodatnik) && kod_skala) {
      TPITD* pitd =
          ModelPITD(PITDFormularza(FZestaw->FormularzOsoby(klasy::kPITSkala, FOsoba), FZnalezione));
      return pitd != nullptr ? wlasna(pitd) : Variant();
    }
    if (Wybrano(FDolacza, kDolaczaMalzonek)) {
      const TKogoDane inna = InnaOsoba(FOsoba);
      TFormularz* zalacznik = nullptr;
      if (Wybrano(FKod, kKodPIT28))
        zalacznik = PITDFormularza(FZestaw->FormularzOsoby(klasy::kPIT28, inna), FZnalezione);
      else if (kod_skala)
        zalacznik = PITDFormularza(FZestaw->FormularzOsoby(klasy::kPITSkala, inna), FZnalezione);
      TPITD* pitd = ModelPITD(zalacznik);
      // The second spouse gets an amount only from a split relief, namely the share of place 2.
      // From an unsplit total of 1000 nothing is taken, since the attaching spouse already claims
      // it all and it would be counted twice.
      if (pitd != nullptr && KwotyOsobPITD(pitd, pRodzaj, true)) {
        vJest = true;
        return ZPITD(pitd, pRodzaj, false, 2);
      }
    }
    return {};
  }

  Variant KwotaDlaPITSkala(TRodzajUlgiPITD pRodzaj, bool& vJest) {
    TPITSkala* pit = JakoPITSkala(FZeznanie);
    if (pit == nullptr) return {};
    // When the return may also hold the spouse's positions, it takes the annex total even if the
    // relief is split: 600 and 400 give 1000 here, where a separate return gets 600.
    const bool wspolne = pit->WypelnianiePolMalzonkaDozwolone();
    auto calosc_lub_pierwsza = [&](TPITD* pPITD) {
      vJest = true;
      return ZPITD(pPITD, pRodzaj, wspolne || !KwotyOsobPITD(pPITD, pRodzaj, false), 1);
    };
    if (FWlasny != nullptr) {
      TPITD* pitd = ModelPITD(FWlasny);
      return pitd != nullptr ? calosc_lub_pierwsza(pitd) : Variant();
    }
    const bool kod28 = Wybrano(FKod, kKodPIT28);
    const bool kod_skala = Wybrano(FKod, kKodPIT36) || Wybrano(FKod, kKodPIT37);
    // The taxpayer's annex hangs on his PIT-28. The joint-filling test is not applied on this
    // path, so a split relief gives the share of place 1.
    if (Wybrano(FDolacza, kDolaczaPodatnik) && kod28) {
      TPITD* pitd =
          ModelPITD(PITDFormularza(FZestaw->FormularzOsoby(klasy::kPIT28, FOsoba), FZnalezione));
      if (pitd != nullptr) {
        vJest = true;
        return ZPITD(pitd, pRodzaj, !KwotyOsobPITD(pitd, pRodzaj, false), 1);
      }
    }
    if (!Wybrano(FDolacza, kDolaczaMalzonek)) return {};
    const TKogoDane inna = InnaOsoba(FOsoba);
    const bool razem = FZestaw->_RodzajRozliczenia() == rroMalzonkowRazem;
    TPITD* pitd28 =
        kod28 ? ModelPITD(PITDFormularza(FZestaw->FormularzOsoby(klasy::kPIT28, inna), FZnalezione))
              : nullptr;
    TPITD* pitd_skala = kod_skala
                            ? ModelPITD(PITDFormularza(
                                  FZestaw->FormularzOsoby(klasy::kPITSkala, inna), FZnalezione))
                            : nullptr;
    // The spouse's PIT-28 annex is treated as the other person's only when the couple does not
    // settle jointly. In a joint settlement it is passed over here and handled by the last branch.
    TPITD* drugiej = pitd28 != nullptr && !razem ? pitd28 : pitd_skala;
    if (drugiej != nullptr) {
      if (!KwotyOsobPITD(drugiej, pRodzaj, false)) return {};
      vJest = true;
      return ZPITD(drugiej, pRodzaj, false, 2);
    }
    // In a joint settlement the annex on the spouse's PIT-28 is read like an own one: the total if
    // it is unsplit or the spouse's positions may be filled, else the share of place 1.
    if (pitd28 != nullptr && razem) return calosc_lub_pierwsza(pitd28);
    return {};
  }

  // A PIT-28's interest relief goes no higher than its revenue after
  // deductions: the amount to write.
  Variant OgraniczDoPrzychodu(TPoleFormularza* pUlga, const Variant& pKwota) {
    TPoleFormularza* przychod =
        PoleFormularza(FZeznanie, "TPIT28_PrzychodPoOdliczeniach", FZnalezione);
    // Without the revenue position there is nothing to compare with, and the amount passes
    // unlimited.
    if (przychod == nullptr) return pKwota;
    const Currency dostepny = FieldAmount(przychod);
    if (dostepny >= VarToAmount(pKwota)) return pKwota;
    Blad(pUlga, errInfo, kPITDR1, {pUlga->NumerPola(), przychod->NumerPola()});
    // A relief of 5000 against 3200 of revenue is cut to 3200; against a negative amount it
    // becomes 0.
    return Variant::FromCurrency(std::max<Currency>(0, dostepny));
  }

  // A PIT-36/PIT-37's interest relief goes no higher than the income of
  // both columns left after the deductions made before it.
  Variant OgraniczDoDochodu(TPoleFormularza* pUlga, const Variant& pKwota) {
    TPITSkala* pit = JakoPITSkala(FZeznanie);
    if (pit == nullptr) return pKwota;
    const bool pit37 = pit->JestPIT37();
    auto w_kolumnie = [&](std::string_view pKlasa, int pMiejsce) {
      return PoleFormularzaWKolumnie(pit, pKlasa, pMiejsce, FZnalezione);
    };
    // The position classes differ by form kind, so both the limit and the numbers quoted in the
    // message follow the kind of this return.
    const std::string_view dochod =
        pit37 ? "TPIT36PIT37_RazemDochod" : "TPIT36_DochodPoOdliczenCzesc";
    const std::string_view przed =
        pit37 ? "TPIT36PIT37_SkladkaZUS" : "TPIT36PIT37_OdliczeniaOdDochodu";
    const std::string_view po =
        pit37 ? "TPIT36PIT37_OdliczeniaOdDochodu" : "TPIT36_OdliczZTytKosztKwalifikWRokuPodatk";
    // The order is fixed: two incomes first, then four deductions. The loop below subtracts from
    // index 2 on, and the message quotes the positions in the same sequence.
    std::array<TPoleFormularza*, 6> pola = {w_kolumnie(dochod, 1), w_kolumnie(dochod, 2),
                                            w_kolumnie(przed, 1),  w_kolumnie(przed, 2),
                                            w_kolumnie(po, 1),     w_kolumnie(po, 2)};
    if (std::any_of(pola.begin(), pola.end(), [](TPoleFormularza* p) { return p == nullptr; }))
      return pKwota;
    // Both columns are pooled before the comparison. Incomes of 40000 and 10000 less deductions of
    // 5000, 1000, 2000 and 0 leave 42000, so a relief of 45000 is cut to 42000 while one of 42000
    // passes unchanged.
    Currency dostepny = AmountAdd(FieldAmount(pola[0]), FieldAmount(pola[1]));
    for (std::size_t i = 2; i < 6; ++i) dostepny = AmountSub(dostepny, FieldAmount(pola[i]));
    if (VarToAmount(pKwota) <= dostepny) return pKwota;
    Blad(pUlga, errInfo, kPITDR2,
         {pUlga->NumerPola(), pola[0]->NumerPola(), pola[1]->NumerPola(), pola[2]->NumerPola(),
          pola[3]->NumerPola(), pola[4]->NumerPola(), pola[5]->NumerPola()});
    // The relief is never negative: with nothing left it is 0.
    return Variant::FromCurrency(std::max<Currency>(0, dostepny));
  }

  // ---- Writing ----
  static bool Wybrano(TPFEnum* pGrupa, int pIndex) { return WybranoElement(pGrupa, pIndex); }
  // The index is checked against the item count, so a group with fewer items is left alone. The
  // group itself must not be null; callers test that first.
  void Zaznacz(TPFEnum* pGrupa, int pIndex) {
    if (FObliczenia && pIndex < pGrupa->EnumCount()) pGrupa->GetItems(pIndex)->Check();
  }
  void Ustaw(TPFEnum* pGrupa, int pIndex) {
    if (FObliczenia && pIndex < pGrupa->EnumCount())
      pGrupa->SetValue(static_cast<std::uint8_t>(pIndex));
  }
  // A null position is skipped, which lets the spouse-data steps write without testing each
  // pointer.
  void Pisz(TPoleFormularza* pPole, const std::string& pTekst) {
    if (FObliczenia && pPole != nullptr) pPole->SetAsVariant(Variant::FromString(pTekst));
  }
  void Wyczysc(TPoleFormularza* pPole) {
    if (FObliczenia) WyczyscWynik(pPole);
  }
  // Messages belong to the check phase, which rebuilds them.
  void Blad(TFormNode* pNaWezle, TErrorWeight pWaga, const char* pTekst,
            std::initializer_list<TFormatArg> pArgumenty) {
    if (!FObliczenia) pNaWezle->AddErr(pWaga, TUserMsg{pTekst, {}}, pArgumenty);
  }

  TZestawFormularzy* FZestaw;
  TCustomFormularzKogoData* FZeznanie;
  TShapeLookups* FZnalezione;
  bool FPIT28;
  TKogoDane FOsoba;
  // Must stay declared before FPelna: members are initialised in declaration order, and the
  // initialiser of FPelna reads this one.
  bool FObliczenia;
  // True only outside the calculation phase and with checking of all errors switched on. It gates
  // the warnings on the choices and the missing annex, but not the notes about a reduced relief.
  bool FPelna;
  TPFEnum* FDolacza = nullptr;
  TPFEnum* FKod = nullptr;
  TPoleFormularza* FNumer = nullptr;
  TPoleFormularza* FNazwa = nullptr;
  TPoleFormularza* FUrzad = nullptr;
  TPoleFormularza* FIlosc = nullptr;
  std::array<TPoleFormularza*, 3> FOdliczenia{};
  // Three views of the annex: the one on this return, the first in the set whatever its model, and
  // that same one when it is a TPITD. The last may be null while the second is not.
  TFormularz* FWlasny = nullptr;
  TFormularz* FZestawuZalacznik = nullptr;
  TPITD* FZestawu = nullptr;
};

}  // namespace

void KrokiPITDZeznania(TZestawFormularzy* pZestaw, TCustomFormularzKogoData* pZeznanie,
                       TShapeLookups* pZnalezione) {
  // Nothing is done without a set or a return; the constructor dereferences both at once. The
  // worker lives for this one call, so the node pointers it gathers are not carried into a later
  // pass.
  if (pZestaw == nullptr || pZeznanie == nullptr) return;
  TKrokiPITD(pZestaw, pZeznanie, pZnalezione).Wykonaj();
}

}  // namespace calc
