// The revenue positions of the PIT-28 (20 to 56): what the annexes bring,
// the section rows, the totals by source and by rate.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28_amounts.h"
#include "calc/forms/pit28/pit28a/pit28a.h"
#include "calc/forms/pit28/pit28b/pit28b.h"

namespace calc {
namespace {

using TPoleZPIT28A = TPoleFormularza* (*)(TPIT28A*);
using TPoleZPIT28B = TPoleFormularza* (*)(TPIT28B*);

// Where one annex-fed sub-position of the return takes its amount.
struct TZrodloPrzychoduPIT28 {
  // Reads the amount from one PIT-28/A; nullptr when that annex is not a source of the position.
  // The calculation and the choice of message both branch on this.
  TPoleZPIT28A z_pit28a = nullptr;
  // The same for one PIT-28/B. A position may have both readers set, and the amounts of both
  // annexes are then added.
  TPoleZPIT28B z_pit28b = nullptr;
  // The sales of processed products and their art. 17 revenue count every
  // PIT-28/A of the list, switched off or not.
  bool kazdy_pit28a = false;
};

// The annex's position in its section of the rate; none where the annex of
// this year lacks the section.
#define VAXO_PIT28_Z_A(Sekcja, Pole) \
  [](TPIT28A* a) -> TPoleFormularza* { return a->Sekcja != nullptr ? a->Sekcja->Pole : nullptr; }
// The PIT-28/B is read through its section of partnership totals, so two levels can be absent:
// that section and the one of the rate. Either gives nullptr, which the summing loop skips. The
// lambdas capture nothing, which is what lets them convert to the plain function pointers of the
// table.
#define VAXO_PIT28_Z_B(Sekcja, Pole)                                                     \
  [](TPIT28B* b) -> TPoleFormularza* {                                                   \
    auto* razem = b->PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki;        \
    return razem != nullptr && razem->Sekcja != nullptr ? razem->Sekcja->Pole : nullptr; \
  }

// The business of a rate, own name and partnership: a–d of 20 to 25 from
// 8 to 13 of the PIT-28/A, a–d of 27 to 32 from 65 to 70 of the PIT-28/B.
#define VAXO_PIT28_DG_SP(S)                                                              \
  {"TPIT28_pp1PrzychDG" #S "Polska",                                                     \
   {VAXO_PIT28_Z_A(PIT28A_PrzychDG##S, PIT28A_pp1PrzychDG##S##Polska), nullptr}},        \
      {"TPIT28_pp1PrzychDG" #S "Zagranica",                                              \
       {VAXO_PIT28_Z_A(PIT28A_PrzychDG##S, PIT28A_pp1PrzychDG##S##Zagranica), nullptr}}, \
      {"TPIT28_pp2PrzychDG" #S "Polska",                                                 \
       {VAXO_PIT28_Z_A(PIT28A_PrzychDG##S, PIT28A_pp2PrzychDG##S##Polska), nullptr}},    \
      {"TPIT28_pp2PrzychDG" #S "Zagranica",                                              \
       {VAXO_PIT28_Z_A(PIT28A_PrzychDG##S, PIT28A_pp2PrzychDG##S##Zagranica), nullptr}}, \
      {"TPIT28_pp1PrzychSP" #S "Polska",                                                 \
       {nullptr, VAXO_PIT28_Z_B(PIT28B_RazemPrzychPodatnika##S,                          \
                                PIT28B_pp1RazemPrzychPodatnika##S##Polska)}},            \
      {"TPIT28_pp1PrzychSP" #S "Zagranica",                                              \
       {nullptr, VAXO_PIT28_Z_B(PIT28B_RazemPrzychPodatnika##S,                          \
                                PIT28B_pp1RazemPrzychPodatnika##S##Zagranica)}},         \
      {"TPIT28_pp2PrzychSP" #S "Polska",                                                 \
       {nullptr, VAXO_PIT28_Z_B(PIT28B_RazemPrzychPodatnika##S,                          \
                                PIT28B_pp2RazemPrzychPodatnika##S##Polska)}},            \
  {                                                                                      \
    "TPIT28_pp2PrzychSP" #S "Zagranica", {                                               \
      nullptr, VAXO_PIT28_Z_B(PIT28B_RazemPrzychPodatnika##S,                            \
                              PIT28B_pp2RazemPrzychPodatnika##S##Zagranica)              \
    }                                                                                    \
  }

// The art. 17 revenue of a business rate: from the PIT-28/A and the PIT-28/B.
#define VAXO_PIT28_ART17(S)                                                        \
  {"TPIT28_pp1Przych" #S "art17Polska",                                            \
   {VAXO_PIT28_Z_A(PIT28A_Przych##S##art17, PIT28A_ppPrzych##S##art17Polska),      \
    VAXO_PIT28_Z_B(PIT28B_RazemPrzychPodatnika##S##art17,                          \
                   PIT28B_ppRazemPrzychPodatnika##S##art17Polska)}},               \
  {                                                                                \
    "TPIT28_pp1Przych" #S "art17Zagranica", {                                      \
      VAXO_PIT28_Z_A(PIT28A_Przych##S##art17, PIT28A_ppPrzych##S##art17Zagranica), \
          VAXO_PIT28_Z_B(PIT28B_RazemPrzychPodatnika##S##art17,                    \
                         PIT28B_ppRazemPrzychPodatnika##S##art17Zagranica)         \
    }                                                                              \
  }

// Table from the class name of a position to its readers in the annexes, built once on the first
// call. The keys have to match ClassName() to the letter, so renaming a form class means changing
// its key as well. They are views of string literals, which live as long as the program.
// VAXO_PIT28_DG_SP adds eight entries for a rate and VAXO_PIT28_ART17 two. The 8.5% art. 17 rows
// are written out because they split business from rental: the business ones read both annexes,
// the rental ones just the PIT-28/A.
const std::unordered_map<std::string_view, TZrodloPrzychoduPIT28>& ZrodlaPrzychodowPIT28() {
  static const std::unordered_map<std::string_view, TZrodloPrzychoduPIT28> zrodla{
      VAXO_PIT28_DG_SP(30),
      VAXO_PIT28_DG_SP(55),
      VAXO_PIT28_DG_SP(85),
      VAXO_PIT28_DG_SP(100),
      VAXO_PIT28_DG_SP(170),
      VAXO_PIT28_DG_SP(200),
      {"TPIT28_pp1PrzychNajem85Polska",
       {VAXO_PIT28_Z_A(PIT28A_PrzychNajem85, PIT28A_ppPrzychNajem85Polska), nullptr}},
      {"TPIT28_pp1PrzychNajem85Zagranica",
       {VAXO_PIT28_Z_A(PIT28A_PrzychNajem85, PIT28A_ppPrzychNajem85Zagranica), nullptr}},
      {"TPIT28_pp1PrzychNajem125Polska",
       {VAXO_PIT28_Z_A(PIT28A_PrzychNajem125, PIT28A_ppPrzychNajem125Polska), nullptr}},
      {"TPIT28_pp1PrzychNajem125Zagranica",
       {VAXO_PIT28_Z_A(PIT28A_PrzychNajem125, PIT28A_ppPrzychNajem125Zagranica), nullptr}},
      {"TPIT28_pp1PrzychSprzedProdRosliZwierz20Polska",
       {VAXO_PIT28_Z_A(PIT28A_PrzychSprzedProdRosliZwierz20,
                       PIT28A_ppPrzychSprzedProdRosliZwierz20Polska),
        nullptr, true}},
      {"TPIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica",
       {VAXO_PIT28_Z_A(PIT28A_PrzychSprzedProdRosliZwierz20,
                       PIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica),
        nullptr, true}},
      {"TPIT28_pp1Przych20art17Polska",
       {VAXO_PIT28_Z_A(PIT28A_Przych20art17, PIT28A_ppPrzych20art17Polska), nullptr, true}},
      {"TPIT28_pp1Przych20art17Zagranica",
       {VAXO_PIT28_Z_A(PIT28A_Przych20art17, PIT28A_ppPrzych20art17Zagranica), nullptr, true}},
      VAXO_PIT28_ART17(30),
      VAXO_PIT28_ART17(55),
      {"TPIT28_ppPrzych85art17DGPolska",
       {VAXO_PIT28_Z_A(PIT28A_Przych85art17, PIT28A_ppPrzych85art17DGPolska),
        VAXO_PIT28_Z_B(PIT28B_RazemPrzychPodatnika85art17,
                       PIT28B_ppRazemPrzychPodatnika85art17Polska)}},
      {"TPIT28_ppPrzych85art17DGZagranica",
       {VAXO_PIT28_Z_A(PIT28A_Przych85art17, PIT28A_ppPrzych85art17DGZagranica),
        VAXO_PIT28_Z_B(PIT28B_RazemPrzychPodatnika85art17,
                       PIT28B_ppRazemPrzychPodatnika85art17Zagranica)}},
      {"TPIT28_ppPrzych85art17NajemPolska",
       {VAXO_PIT28_Z_A(PIT28A_Przych85art17, PIT28A_ppPrzych85art17NajemPolska), nullptr}},
      {"TPIT28_ppPrzych85art17NajemZagranica",
       {VAXO_PIT28_Z_A(PIT28A_Przych85art17, PIT28A_ppPrzych85art17NajemZagranica), nullptr}},
      VAXO_PIT28_ART17(100),
      {"TPIT28_pp1Przych125art17Polska",
       {VAXO_PIT28_Z_A(PIT28A_Przych125art17, PIT28A_ppPrzych125art17Polska), nullptr}},
      {"TPIT28_pp1Przych125art17Zagranica",
       {VAXO_PIT28_Z_A(PIT28A_Przych125art17, PIT28A_ppPrzych125art17Zagranica), nullptr}},
      VAXO_PIT28_ART17(170),
      VAXO_PIT28_ART17(200),
  };
  return zrodla;
}

#undef VAXO_PIT28_ART17
#undef VAXO_PIT28_DG_SP
#undef VAXO_PIT28_Z_B
#undef VAXO_PIT28_Z_A

// Finds the entry for the node's own class. The reference stays valid because the table is static
// and is not changed after it is built.
const TZrodloPrzychoduPIT28& ZrodloPrzychoduPIT28(const TFormNode* pPozycja) {
  const auto& zrodla = ZrodlaPrzychodowPIT28();
  const auto it = zrodla.find(pPozycja->ClassName());
  // A position without an entry is an error in the table, not a case of no revenue, so it throws
  // instead of giving an empty amount.
  if (it == zrodla.end())
    throw vaxo::Exception("Pozycja PIT-28 bez źródła w załącznikach (" + std::string(__FILE__) +
                          ":" + std::to_string(__LINE__) + ")");
  return it->second;
}

// The terms of a total, in the order they are added; a member of a rate the
// year lacks is nullptr and adds nothing.
std::vector<TPoleFormularza*> SkladnikiSumyPIT28(TPIT28* pit, std::string_view pKlasa) {
  // Brings sections and fields of different classes to the common base pointer. A nullptr stays a
  // nullptr in the list and is skipped by SumaPolPIT28.
  auto sekcje = [](auto*... sekcja) { return std::vector<TPoleFormularza*>{sekcja...}; };
  if (pKlasa == "TPIT28_OgolemPrzychodSP")
    return sekcje(pit->PIT28_PrzychSP30, pit->PIT28_PrzychSP55, pit->PIT28_PrzychSP85,
                  pit->PIT28_PrzychSP100, pit->PIT28_PrzychSP170, pit->PIT28_PrzychSP200);
  if (pKlasa == "TPIT28_OgolemPrzychodNajem")
    return sekcje(pit->PIT28_PrzychNajem85, pit->PIT28_PrzychNajem125);
  if (pKlasa == "TPIT28_OgolemPrzychodSprzedProdRosliZwierz")
    return sekcje(pit->PIT28_PrzychSprzedProdRosliZwierz20);
  // This total is built by source and the art. 17 one below by rate, so the two group the revenue
  // differently. A new source belongs in this list, a new art. 17 rate in the other.
  if (pKlasa == "TPIT28_RazemOgolemPrzychody")
    return sekcje(pit->PIT28_OgolemPrzychodDG, pit->PIT28_OgolemPrzychodSP,
                  pit->PIT28_OgolemPrzychodNajem, pit->PIT28_OgolemPrzychodSprzedProdRosliZwierz);
  if (pKlasa == "TPIT28_Art17PrzychodyOgolem")
    return sekcje(pit->PIT28_Przych20art17, pit->PIT28_Przych30art17, pit->PIT28_Przych55art17,
                  pit->PIT28_Przych85art17, pit->PIT28_Przych100art17, pit->PIT28_Przych125art17,
                  pit->PIT28_Przych170art17, pit->PIT28_Przych200art17);
  // The rate totals: the additions of every source count as revenue from
  // Poland not covered by the exemption.
  if (pKlasa == "TPIT28_pp1PrzychRazem20Polska") {
    auto* p = pit->PIT28_PrzychSprzedProdRosliZwierz20;
    return sekcje(p->PIT28_pp1PrzychSprzedProdRosliZwierz20Polska,
                  p->PIT28_pp2PrzychSprzedProdRosliZwierz20);
  }
  if (pKlasa == "TPIT28_pp1PrzychRazem20Zagranica")
    return sekcje(
        pit->PIT28_PrzychSprzedProdRosliZwierz20->PIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica);
  if (pKlasa == "TPIT28_pp1PrzychRazem125Polska") {
    auto* n = pit->PIT28_PrzychNajem125;
    // The test has to come before the members are read: the 12.5% section can be absent, and the
    // total is then an empty list, which sums to an empty value.
    if (n == nullptr) return {};
    return sekcje(n->PIT28_pp1PrzychNajem125Polska, n->PIT28_pp2PrzychNajem125);
  }
  if (pKlasa == "TPIT28_pp1PrzychRazem125Zagranica") {
    auto* n = pit->PIT28_PrzychNajem125;
    if (n == nullptr) return {};
    return sekcje(n->PIT28_pp1PrzychNajem125Zagranica);
  }
  // The pointers are just copied here and dereferenced after a name has matched, so totals of
  // other rates do not depend on these sections.
  auto* n85 = pit->PIT28_PrzychNajem85;
  auto* dg85 = pit->PIT28_PrzychDG85;
  auto* sp85 = pit->PIT28_PrzychSP85;
  // At 8.5% the rental revenue joins the business and partnership revenue, and the additions of
  // all three sources are included: pp3 for the first two, pp2 for the rental. This test and the
  // next have to stay above the macro calls, because VAXO_PIT28_RAZEM_STAWKI(85) matches the same
  // two names with lists that leave the rental out.
  if (pKlasa == "TPIT28_pp1PrzychRazem85Polska")
    return sekcje(dg85->PIT28_pp1PrzychDG85Polska, sp85->PIT28_pp1PrzychSP85Polska,
                  n85->PIT28_pp1PrzychNajem85Polska, dg85->PIT28_pp3PrzychDG85,
                  sp85->PIT28_pp3PrzychSP85, n85->PIT28_pp2PrzychNajem85);
  if (pKlasa == "TPIT28_pp1PrzychRazem85Zagranica")
    return sekcje(dg85->PIT28_pp1PrzychDG85Zagranica, sp85->PIT28_pp1PrzychSP85Zagranica,
                  n85->PIT28_pp1PrzychNajem85Zagranica);
// Tests the four totals of a business rate: pp1 and pp2, each for Poland and abroad. The additions
// (pp3) are part of the pp1 Poland list alone. The braces give dg and sp their own scope, so the
// macro can be repeated for several rates in one function. Both sections of the rate have to exist
// when one of its totals is asked for.
#define VAXO_PIT28_RAZEM_STAWKI(S)                                                             \
  {                                                                                            \
    auto* dg = pit->PIT28_PrzychDG##S;                                                         \
    auto* sp = pit->PIT28_PrzychSP##S;                                                         \
    if (pKlasa == "TPIT28_pp1PrzychRazem" #S "Polska")                                         \
      return sekcje(dg->PIT28_pp1PrzychDG##S##Polska, sp->PIT28_pp1PrzychSP##S##Polska,        \
                    dg->PIT28_pp3PrzychDG##S, sp->PIT28_pp3PrzychSP##S);                       \
    if (pKlasa == "TPIT28_pp1PrzychRazem" #S "Zagranica")                                      \
      return sekcje(dg->PIT28_pp1PrzychDG##S##Zagranica, sp->PIT28_pp1PrzychSP##S##Zagranica); \
    if (pKlasa == "TPIT28_pp2PrzychRazem" #S "Polska")                                         \
      return sekcje(dg->PIT28_pp2PrzychDG##S##Polska, sp->PIT28_pp2PrzychSP##S##Polska);       \
    if (pKlasa == "TPIT28_pp2PrzychRazem" #S "Zagranica")                                      \
      return sekcje(dg->PIT28_pp2PrzychDG##S##Zagranica, sp->PIT28_pp2PrzychSP##S##Zagranica); \
  }
  // For this rate only the pp2 names get this far, as its pp1 names were answered above.
  VAXO_PIT28_RAZEM_STAWKI(30)
  VAXO_PIT28_RAZEM_STAWKI(55)
  VAXO_PIT28_RAZEM_STAWKI(85)
  VAXO_PIT28_RAZEM_STAWKI(100)
  VAXO_PIT28_RAZEM_STAWKI(170)
  VAXO_PIT28_RAZEM_STAWKI(200)
#undef VAXO_PIT28_RAZEM_STAWKI
  throw vaxo::Exception("Suma PIT-28 bez składników (" + std::string(__FILE__) + ":" +
                        std::to_string(__LINE__) + ")");
}

// The sum of the fields' values by the sum rule: empty when all are empty.
Variant SumaPolPIT28(const std::vector<TPoleFormularza*>& pPola) {
  // Starts unassigned and not at 0, which is what keeps a total of empty fields empty. One field
  // with an entered 0 is enough to make the sum 0.
  Variant suma;
  for (TPoleFormularza* pole : pPola)
    if (pole != nullptr) suma = VarAdd(suma, pole->AsVariant());
  return suma;
}

}  // namespace

// Adds one position over the annexes of the return, with the readers found by the node's class.
// Take two PIT-28/A with 1 000 and 500, the second switched off: an ordinary business row gives 1
// 000, while a row marked kazdy_pit28a gives 1 500. With no annex, or only empty ones, the result
// is unassigned and the position stays empty.
void TPIT28_PrzychodZZalacznikow::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const TZrodloPrzychoduPIT28& zrodlo = ZrodloPrzychoduPIT28(this);
  Variant suma;
  if (zrodlo.z_pit28a != nullptr) {
    TVaxo28A* lista = pit->PIT28_Vaxo28A;
    for (int i = 0; i < lista->Count(); ++i) {
      TPIT28A* annex = lista->ItemAs<TPIT28A>(i);
      // The flag lifts the test for switched-off forms, but not the one for nullptr, which has to
      // come first because Enabled() is called on the annex.
      if (annex == nullptr || (!zrodlo.kazdy_pit28a && !annex->Enabled())) continue;
      // The reader gives nullptr when this annex has no section for the rate; the annex then adds
      // nothing and the loop goes on.
      if (TPoleFormularza* pole = zrodlo.z_pit28a(annex)) suma = VarAdd(suma, pole->AsVariant());
    }
  }
  // A separate test and not an else, since business rows of art. 17 revenue are fed by both
  // annexes and need both loops to add to the same sum.
  if (zrodlo.z_pit28b != nullptr) {
    TVaxo28B* lista = pit->PIT28_Vaxo28B;
    for (int i = 0; i < lista->Count(); ++i) {
      TPIT28B* annex = lista->ItemAs<TPIT28B>(i);
      // The PIT-28/B has no exception like kazdy_pit28a: one that is switched off is left out for
      // all rows.
      if (annex == nullptr || !annex->Enabled()) continue;
      if (TPoleFormularza* pole = zrodlo.z_pit28b(annex)) suma = VarAdd(suma, pole->AsVariant());
    }
  }
  SetAsVariant(suma);
}

// Explains why an amount differs from the one brought over, in two steps: the readers set for the
// position decide which annex is named, and the presence of such an annex decides between a
// request to fill it in and a request to attach it. Outside a return the base message is used.
TOwned<TError> TPIT28_PrzychodZZalacznikow::ValueNotEqualMessage() {
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return TKwota2Nieujemna::ValueNotEqualMessage();
  const TZrodloPrzychoduPIT28& zrodlo = ZrodloPrzychoduPIT28(this);
  // Switched-off annexes are not counted, so a return whose PIT-28/A forms are all switched off
  // gets the text that asks for one to be attached.
  const bool sa_a = pit->PIT28_Vaxo28A->CountEnabled() > 0;
  const bool sa_b = pit->PIT28_Vaxo28B->CountEnabled() > 0;
  const char* tekst = nullptr;
  if (zrodlo.z_pit28a != nullptr && zrodlo.z_pit28b != nullptr) {
    // For a position fed by both annexes one switched-on form of either kind is enough for the
    // first text.
    tekst = sa_a || sa_b
                ? "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT-28/A "
                  "i/lub PIT-28/B. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) "
                  "PIT-28/A i/lub PIT-28/B."
                : "Nie załączono załącznika(-ów) PIT-28/A i/lub PIT-28/B. Do poz. %s zostanie "
                  "przeniesiona kwota z załącznika(-ów) PIT-28/A i/lub PIT-28/B - proszę "
                  "załączyć PIT-28/A i/lub PIT-28/B oraz wypełnić na nim odpowiednie pozycje.";
  } else if (zrodlo.z_pit28b != nullptr) {
    tekst = sa_b ? "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                   "PIT-28/B. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT-28/B."
                 : "Nie załączono załącznika(-ów) PIT-28/B. Do poz. %s zostanie przeniesiona "
                   "kwota z załącznika(-ów) PIT-28/B - proszę załączyć PIT-28/B i wypełnić na "
                   "nim odpowiednie pozycje.";
  } else {
    // Here the PIT-28/A is the source: the table sets at least one reader in each entry, and the
    // cases with a PIT-28/B reader were handled above.
    tekst = sa_a ? "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                   "PIT-28/A. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT-28/A."
                 : "Nie załączono załącznika(-ów) PIT-28/A. Do poz. %s zostanie przeniesiona "
                   "kwota z załącznika(-ów) PIT-28/A - proszę załączyć PIT-28/A i wypełnić na "
                   "nim odpowiednie pozycje.";
  }
  // Each text has a single %s for the number of this position, so a new variant has to keep
  // exactly that one placeholder.
  return BladPozycjiPIT28(errHigh, tekst, {NumerPola()});
}

// Shared by the totals by source and by rate: the class name selects the list of terms, so a
// derived total needs no calculation of its own, just an entry in SkladnikiSumyPIT28.
void TPIT28_SumaPrzychodow::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  SetAsVariant(SumaPolPIT28(SkladnikiSumyPIT28(pit, ClassName())));
}

// Sums the direct children of a section, so the terms follow from the form's structure and not
// from a list. A field added under such a section enters its total without a change here, and one
// that must not count cannot be placed there.
void TPIT28_SumaPodpozycji::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  std::vector<TPoleFormularza*> podpozycje;
  // Children that are not form fields are skipped; the type test is what makes the static_cast
  // after it valid.
  for (TFormNode* dziecko : Childs())
    if (dziecko->Is<TPoleFormularza>())
      podpozycje.push_back(static_cast<TPoleFormularza*>(dziecko));
  SetAsVariant(SumaPolPIT28(podpozycje));
}

void TPIT28_DoliczeniaNiewypelniane::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // The test is for emptiness and not for a positive amount, as the position is not to be filled
  // in at all.
  if (!Empty())
    AddErr(errMid, TUserMsg{"Poz. %s nie wypełnia się na zeznaniu za 2018 rok.", {}},
           {NumerPola()});
}

// Reports rental revenue at 8.5% above the yearly limit, past which the 12.5% rate applies. The
// amount is not corrected, because it comes from the PIT-28/A and has to be split there by the
// user.
void TPIT28_PrzychNajem85::DoCheckErrors() {
  TPIT28_SumaPodpozycji::DoCheckErrors();
  const int rok = RokPodatkowy();
  // Without the 12.5% rate there is nowhere to move the excess, so the limit is not checked.
  if (!StawkaRyczaltu125()) return;
  // The limit is looked up for the tax year of the return, and the message below uses the same
  // year, so the number shown is the one compared with.
  const long double limit = GlobalSettings().LimitPodatkowy(lpLimitRocznyNajemRyczalt, rok);
  // Poland and abroad count together against one limit, while the additions in
  // PIT28_pp2PrzychNajem85 stay out of the sum.
  const Currency najem = AmountAdd(FieldAmount(PIT28_pp1PrzychNajem85Polska),
                                   FieldAmount(PIT28_pp1PrzychNajem85Zagranica));
  // Revenue equal to the limit passes. If the limit were 100 000, then 60 000 and 40 000 would
  // raise nothing, and one grosz more would give the error.
  if (CurrencyToExtended(najem) <= limit) return;
  AddErr(errHigh,
         TUserMsg{"Suma kwot przychodów z najmu opodatkowanych stawką 8,5%% przekracza limit %s "
                  "zł. Popraw kwoty na załączniku PIT-28/A w odpowiednim(-ich) podpolu(-ach). Od "
                  "nadwyżki ponad tę kwotę ryczałt od przychodów ewidencjonowanych wynosi 12,5%% "
                  "przychodów.",
                  {}},
         {GlobalSettings().LimitPodatkowyAsText(lpLimitRocznyNajemRyczalt, rok)});
}

}  // namespace calc
