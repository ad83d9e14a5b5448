/*
 * Computes the business revenue or costs of an annex by adding up the PIT/B rows whose country
 * matches, and remembers what to report when the field disagrees. DoCalculate checks that the
 * annex lies on the right return, collects the PIT/B annexes of the person, flattens them into
 * rows and compares their sum with the value of the field. The outcome stays in FBlad until
 * DoCheckErrors passes it to Zglos, so the check depends on a calculation having run before it.
 * Przychod and Liniowy choose the column and the return.
 */
#include "calc/forms/pitzg/pitzg_from_pitb.h"

#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_lists.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc {
namespace {

// A foreign row of a PIT/B: its country and the amount of the column read.
struct TWierszPITB {
  TPoleFormularza* Kraj;
  TPoleFormularza* Przychod;
  TPoleFormularza* Koszty;
};

// Gives five rows for each PIT/B, two from Dzialalnosc and three from Spolka, blank ones included.
// The caller has to skip those without amounts.
std::vector<TWierszPITB> WierszePITB(TPITB* pPITB) {
  std::vector<TWierszPITB> wiersze;
  for (int i = 1; i <= 2; ++i) {
    auto* dzialalnosc = pPITB->Dzialalnosc(i);
    wiersze.push_back({dzialalnosc->PITB_PrzychDG->PITB_ppZagrKraj,
                       dzialalnosc->PITB_PrzychDG->PITB_ppZagrPrzychDG,
                       dzialalnosc->PITB_KosztyDG->PITB_ppZagrKosztyDG});
  }
  for (int i = 1; i <= 3; ++i) {
    auto* spolka = pPITB->Spolka(i);
    wiersze.push_back({spolka->PITB_PrzychPodatnika->PITB_ppZagrPrzychIKosztPodatnikaKraj,
                       spolka->PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika,
                       spolka->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika});
  }
  return wiersze;
}

// The text typed into a country field; an empty field reads as empty text.
std::string TekstPola(TPoleFormularza* pPole) {
  if (pPole->AsVariant().IsUnassigned()) return {};
  if (auto* tekst = dynamic_cast<TPFTekst*>(pPole)) return tekst->Value();
  return pPole->GetAsText();
}

// Two values are equal: both empty, or both filled with the same amount.
bool RowneKwoty(const Variant& a, const Variant& b) {
  // Empty and 0,00 are different here: a typed zero against an empty PIT/B sum is a mismatch.
  if (a.IsUnassigned() || b.IsUnassigned()) return a.IsUnassigned() == b.IsUnassigned();
  return VarToAmount(a) == VarToAmount(b);
}

// " podatnika" or " małżonka" on a PIT-36/PIT-37, nothing elsewhere.
std::string OsobaPITZG(const TFormNode* pNode) {
  TPITZG* zg = PITZGWezla(pNode);
  if (zg == nullptr || ZeznaniePITZG(pNode) != TZeznaniePITZG::PITSkala) return {};
  return zg->GetKogoForm() == kdMal ? " małżonka" : " podatnika";
}

// The codes are kept in FBlad, where 0 means no message. A new code needs its own case in Zglos,
// or it falls to the default and shows nothing.
constexpr std::uint8_t kBladPrzychodu = 1;
constexpr std::uint8_t kBladKosztow = 2;
constexpr std::uint8_t kBrakPITB = 3;
constexpr std::uint8_t kBrakPanstwa = 4;

}  // namespace

bool TPITZG_KwotaZPITB::NaSwoimZeznaniu() {
  if (Liniowy()) return ZeznaniePITZG(this) == TZeznaniePITZG::PIT36L;
  if (ZeznaniePITZG(this) != TZeznaniePITZG::PITSkala) return false;
  // The costs of part B belong to a PIT-36 only.
  return Przychod() || PITZGNaPIT36(this);
}

std::vector<TPITB*> TPITZG_KwotaZPITB::ListaPITB() {
  std::vector<TPITB*> wynik;
  TFormulDataList* lista = nullptr;
  if (Liniowy()) {
    if (TPIT36L* pit = PIT36LWezla(this)) lista = pit->PIT36L_VaxoB;
  } else if (TPITSkala* pit = PITSkalaWezla(this)) {
    TPITZG* zg = PITZGWezla(this);
    lista = pit->VaxoB->VaxoBOsoby(zg != nullptr ? zg->GetKogoForm() : kdPod);
  }
  if (lista == nullptr) return wynik;
  // Items that are not a TPITB are left out, so an empty result can also come from a list that
  // holds other things.
  for (int i = 0; i < lista->Count(); ++i)
    if (auto* pitb = dynamic_cast<TPITB*>(lista->GetItem(i))) wynik.push_back(pitb);
  return wynik;
}

void TPITZG_KwotaZPITB::DoCalculate() {
  TPITZG_PrzychodB::DoCalculate();
  // Cleared on each run, so that a mismatch already put right is not reported again.
  FBlad = 0;
  if (!NaSwoimZeznaniu()) {
    SetEmpty(true);
    Obliczenie->SetEmpty(true);
    if (Przychod() && !Liniowy()) SetIsResultField(true);
    return;
  }
  TPITZG* zg = PITZGWezla(this);
  const std::string panstwo = PanstwoDoPorownania(TekstPola(zg->Panstwo));
  const std::vector<TPITB*> lista = ListaPITB();
  // obliczona adds the rows of the annex's country, wszystkie adds every row, and zagraniczne
  // counts the rows with an amount. For an annex of Francja with rows Niemcy 100 and Francja 50
  // they become 50, 150 and 2.
  Variant obliczona;
  Variant wszystkie;
  int zagraniczne = 0;
  bool jest_kraj_obcy = false;
  bool znaleziony_kraj = false;
  for (TPITB* pitb : lista) {
    for (const TWierszPITB& wiersz : WierszePITB(pitb)) {
      TPoleFormularza* kwota = Przychod() ? wiersz.Przychod : wiersz.Koszty;
      wszystkie = VarAdd(wszystkie, kwota->AsVariant());
      // Two empty names are equal too, so rows without a country are added while the annex has
      // none.
      if (PanstwoDoPorownania(TekstPola(wiersz.Kraj)) == panstwo)
        obliczona = VarAdd(obliczona, kwota->AsVariant());
      // Both columns are tested whichever one is being added, so a row holding only costs is
      // counted for the revenue as well.
      if (!PITZGWypelniona(wiersz.Przychod) && !PITZGWypelniona(wiersz.Koszty)) continue;
      ++zagraniczne;
      if (!znaleziony_kraj) {
        const std::string kraj = PanstwoDoPorownania(TekstPola(wiersz.Kraj));
        if (!kraj.empty() && kraj != "polska") {
          jest_kraj_obcy = true;
          znaleziony_kraj = true;
        }
      }
    }
  }
  Obliczenie->SetAsVariant(obliczona);
  // A locked amount stays as it is and is compared with the computed one below. Without a lock the
  // field takes the computed amount.
  if (!ShortLock() && !CalcLockByUser()) SetAsVariant(obliczona);
  const Variant wartosc = AsVariant();
  if (lista.empty()) {
    if (!RowneKwoty(wartosc, obliczona)) FBlad = kBrakPITB;
  } else if (!RowneKwoty(wartosc, obliczona)) {
    const std::uint8_t blad_kwoty = Przychod() ? kBladPrzychodu : kBladKosztow;
    // Only a single filled row lets the mismatch be settled. If it names a country other than
    // Polska, the computed amount replaces the typed one. If it does not, and the typed amount
    // equals the sum of all rows, the country is what is missing: one row of 500 without a
    // country, an annex of Niemcy and a typed 500 give kBrakPanstwa.
    if (zagraniczne != 1)
      FBlad = blad_kwoty;
    else if (jest_kraj_obcy)
      SetAsVariant(obliczona);
    else if (RowneKwoty(wartosc, wszystkie))
      FBlad = kBrakPanstwa;
    else
      FBlad = blad_kwoty;
  }
  if (Przychod() && !Liniowy()) SetIsResultField(true);
}

void TPITZG_KwotaZPITB::Zglos(std::uint8_t pBlad) {
  const std::string pozycja = NumerPola();
  const std::string osoba = OsobaPITZG(this);
  switch (pBlad) {
    case kBladPrzychodu:
      AddErr(errHigh,
             TUserMsg{"Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                      "PIT/B%s. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/B%s.",
                      {}},
             {pozycja, osoba, osoba});
      break;
    case kBladKosztow:
      AddErr(errHigh,
             TUserMsg{"Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                      "załącznika(-ów) PIT/B%s. Proszę wpisać kwotę kosztów uzyskania przychodu "
                      "w załączniku(-ach) PIT/B%s.",
                      {}},
             {pozycja, osoba, osoba});
      break;
    case kBrakPITB:
      // The arguments follow the order of the %s marks, and here the person comes before the
      // position, unlike in the two messages above.
      AddErr(errHigh,
             TUserMsg{"Nie załączono załącznika(-ów) PIT/B%s. Do poz. %s zostanie przeniesiona "
                      "kwota z załącznika PIT/B%s - proszę załączyć PIT/B%s i wypełnić na nim "
                      "odpowiednie pozycje.",
                      {}},
             {osoba, pozycja, osoba, osoba});
      break;
    case kBrakPanstwa:
      AddErr(errHigh,
             TUserMsg{"Nie podano nazwy państwa uzyskania dochodu z zagranicy na PIT/B - "
                      "uzupełnij brakujące dane (poz. %s jest obliczana na podstawie danych z "
                      "PIT/B).",
                      {}},
             {pozycja});
      break;
    default:
      break;
  }
}

void TPITZG_KwotaZPITB::DoCheckErrors() {
  TPITZG_PrzychodB::DoCheckErrors();
  // The calculation keeps what it found for the check, which shows it.
  Zglos(FBlad);
  // With nullptr as the text only a column on the wrong return is reported; an empty amount is
  // left to the comparison with the PIT/B.
  if (Liniowy()) SprawdzKolumneZeznania(this, TZeznaniePITZG::PIT36L, Poprzednie, nullptr);
}

}  // namespace calc
