/*
 * Builds the node tree of the PIT/M annex and holds the checks and arithmetic its fields run on.
 * InitializeChilds makes two blocks of four rows each, then totals, halves and two final amounts,
 * and ties them together by plain pointers. Amounts flow along those pointers: revenue and costs
 * give a row's income or loss, rows add up to block totals, and the second block's income and
 * advance are halved before they join the first block's. A pointer can be handed on once its node
 * exists, so making nodes comes before linking them.
 */
#include "calc/forms/pitm/pitm.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

const char* const kRenty = "Renty krajowe i zagraniczne";
const char* const kNajem = "Najem lub dzierżawa";
const char* const kPrawa = "Prawa majątkowe";
const char* const kInne =
    "Inne źródła, niewymienione w wierszach:\r\n- Renty krajowe i zagraniczne,\r\n- Najem lub "
    "dzierżawa,\r\n- Prawa majątkowe";
const char* const kPrzychod = "Przychód";
const char* const kKoszty = "Koszty uzyskania przychodów";
const char* const kDochod = "Dochód";
const char* const kStrata = "Strata";
const char* const kZaliczka = "Należna zaliczka, w tym zaliczka pobrana przez płatnika";

// Joins row and column with a CRLF, so "Prawa majątkowe" and "Strata" become a two-line caption.
std::string Podpis(const char* pWiersz, const char* pKolumna) {
  return std::string(pWiersz) + "\r\n" + pKolumna;
}

// Accepts null, which counts as not filled. A field holding an assigned zero counts as filled, so
// zero and empty lead to different results in the calculations below.
bool Wypelniona(TPoleFormularza* pPole) {
  return pPole != nullptr && !pPole->AsVariant().IsUnassigned();
}

// The fields of one row, tied together.
template <typename TPrzych, typename TKoszt, typename TDoch, typename TStr, typename TZal>
void UtworzWiersz(TFormNode* pRodzic, const char* pWiersz, TPrzych*& pPrzychod, TKoszt*& pKoszty,
                  TDoch*& pDochod, TStr*& pStrata, TZal*& pZaliczka) {
  // All five nodes are made before any link is set, because the links copy the pointer values.
  pPrzychod = MakeNode<TPrzych>(pRodzic, Podpis(pWiersz, kPrzychod));
  pKoszty = MakeNode<TKoszt>(pRodzic, Podpis(pWiersz, kKoszty));
  pDochod = MakeNode<TDoch>(pRodzic, Podpis(pWiersz, kDochod));
  pStrata = MakeNode<TStr>(pRodzic, Podpis(pWiersz, kStrata));
  pZaliczka = MakeNode<TZal>(pRodzic, Podpis(pWiersz, kZaliczka));
  // Income and loss get no role: they are computed from the row, while the role picks the check in
  // SprawdzKwotePITM.
  pPrzychod->Rola = TRolaPITM::Przychod;
  pKoszty->Rola = TRolaPITM::Koszty;
  pZaliczka->Rola = TRolaPITM::Zaliczka;
  // Each of the three fields gets the whole trio, itself included, so a check started from one of
  // them can reach the others without searching the tree.
  pPrzychod->Przychod = pKoszty->Przychod = pZaliczka->Przychod = pPrzychod;
  pPrzychod->Koszty = pKoszty->Koszty = pZaliczka->Koszty = pKoszty;
  pPrzychod->Zaliczka = pKoszty->Zaliczka = pZaliczka->Zaliczka = pZaliczka;
  pDochod->Przychod = pStrata->Przychod = pPrzychod;
  pDochod->Koszty = pStrata->Koszty = pKoszty;
}

// A pension row has neither costs nor loss. Its Koszty links are not set here; null costs are how
// SprawdzKwotePITM and WyliczDochodPITM recognise such a row.
template <typename TPrzych, typename TDoch, typename TZal>
void UtworzWierszRent(TFormNode* pRodzic, TPrzych*& pPrzychod, TDoch*& pDochod, TZal*& pZaliczka) {
  pPrzychod = MakeNode<TPrzych>(pRodzic, Podpis(kRenty, kPrzychod));
  pDochod = MakeNode<TDoch>(pRodzic, Podpis(kRenty, kDochod));
  pZaliczka = MakeNode<TZal>(pRodzic, Podpis(kRenty, kZaliczka));
  pPrzychod->Rola = TRolaPITM::Przychod;
  pZaliczka->Rola = TRolaPITM::Zaliczka;
  pPrzychod->Przychod = pZaliczka->Przychod = pPrzychod;
  pPrzychod->Zaliczka = pZaliczka->Zaliczka = pZaliczka;
  pDochod->Przychod = pPrzychod;
}

}  // namespace

// False when the node belongs to no PITSkala form, as well as when that form is not a PIT-37.
bool PITMZaliczkaPobrana(const TFormNode* pNode) {
  TPITSkala* pit = PITSkalaWezla(pNode);
  return pit != nullptr && pit->JestPIT37();
}

// Picks the check by the field's role in its row. The fields passed in are the row's links set by
// UtworzWiersz or UtworzWierszRent.
void SprawdzKwotePITM(TPoleFormularza* pPole, TRolaPITM pRola, TPoleFormularza* pPrzychod,
                      TPoleFormularza* pKoszty, TPoleFormularza* pZaliczka) {
  // Leaves before the form is looked up. Past this point the flag is true in every call below.
  const bool sprawdzaj = pPole->CheckAllErrors();
  if (!sprawdzaj) return;
  const bool pobrana = PITMZaliczkaPobrana(pPole);
  switch (pRola) {
    case TRolaPITM::Przychod:
      // Null costs mean a pension row, where revenue can be compared with the advance alone.
      if (pKoszty == nullptr)
        SprawdzZaliczkaRenty(sprawdzaj, pobrana, pPole, pZaliczka);
      else
        SprawdzPrzychodyKoszty(sprawdzaj, pobrana, pPole, pZaliczka, pKoszty);
      break;
    case TRolaPITM::Koszty:
      SprawdzKosztyBezPrzychodu(sprawdzaj, pPole, pPrzychod);
      break;
    case TRolaPITM::Zaliczka:
      SprawdzZaliczkaNalezna(sprawdzaj, pobrana, pPole, pPrzychod);
      break;
  }
}

// Income of one row. Without a costs field the whole revenue is the income, and its value is taken
// over as it stands, unassigned included.
void WyliczDochodPITM(TPoleFormularza* pDochod, TPoleFormularza* pPrzychod,
                      TPoleFormularza* pKoszty) {
  if (pKoszty == nullptr) {
    pDochod->SetAsVariant(pPrzychod->AsVariant());
    return;
  }
  // A row with nothing entered keeps an empty income instead of showing zero. One filled field is
  // enough to run the subtraction.
  if (!Wypelniona(pPrzychod) && !Wypelniona(pKoszty)) {
    pDochod->SetEmpty(true);
    return;
  }
  WyliczDochod(pPrzychod, pKoszty, pDochod);
}

// Meant for rows that have a costs field: unlike the income, it has no branch for null costs, and
// pension rows carry no loss field.
void WyliczStratePITM(TPoleFormularza* pStrata, TPoleFormularza* pPrzychod,
                      TPoleFormularza* pKoszty) {
  if (!Wypelniona(pPrzychod) && !Wypelniona(pKoszty)) {
    pStrata->SetEmpty(true);
    return;
  }
  // Costs go first here, the reverse of WyliczDochod, because a loss is costs in excess of
  // revenue.
  WyliczStrate(pKoszty, pPrzychod, pStrata);
}

// The sum starts unassigned, not at zero, and an empty list hands that on to the field. The list
// must hold no null, since each entry is dereferenced.
void WyliczSumePITM(TPoleFormularza* pSuma, const std::vector<TPoleFormularza*>& pSkladniki) {
  Variant suma;
  for (TPoleFormularza* pole : pSkladniki) suma = VarAdd(suma, pole->AsVariant());
  pSuma->SetAsVariant(suma);
}

void WyliczPolowePITM(TPFKwotowe* pPolowa, TPoleFormularza* pCalosc) {
  if (!Wypelniona(pCalosc)) {
    pPolowa->SetEmpty(true);
    return;
  }
  // Half to the smallest unit of an amount, a tie going to the even unit;
  // the field then rounds it to grosze.
  const Currency calosc = FieldAmount(pCalosc);
  // Division cuts toward zero, so an odd amount leaves a tie that moves away from zero when the
  // cut half is odd. In smallest units, 7 gives 3 and then 4, 5 stays at 2, and -7 gives -3 and
  // then -4.
  Currency polowa = calosc / 2;
  if (calosc % 2 != 0 && polowa % 2 != 0) polowa = AmountAdd(polowa, calosc > 0 ? 1 : -1);
  pPolowa->SetValue(polowa);
}

// The half is set after the base calculation, so it is the value that remains. If Calosc is null
// or empty, the field is emptied.
void TPITM_Polowa::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  WyliczPolowePITM(this, Calosc);
}

// The base class sets up its part first. Then come the identification and year, the rows and
// totals of both blocks, and last the links between totals, which need every node in place.
void TPITM::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("PIT/M");
  SetVersion("7a");
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  // Both kinds of identifier are enabled for the person.
  DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
  Rok = MakeNode<TPITM_Rok>(this, "Rok");

  UtworzWierszRent(this, PITM_PrzychRenty, PITM_DochodRenty, PITM_ZalRenty);
  UtworzWiersz(this, kNajem, PITM_PrzychNajem, PITM_KosztyNajem, PITM_DochodNajem, PITM_StrataNajem,
               PITM_ZalNajem);
  UtworzWiersz(this, kPrawa, PITM_PrzychPrawa, PITM_KosztyPrawa, PITM_DochodPrawa, PITM_StrataPrawa,
               PITM_ZalPrawa);
  UtworzWiersz(this, kInne, PITM_PrzychInneZrodla, PITM_KosztyInneZrodla, PITM_DochodInneZrodla,
               PITM_StrataInneZrodla, PITM_ZalInneZrodla);
  PITM_RazemKwotaPrzych = MakeNode<TPITM_RazemKwotaPrzych>(this, "Przychód RAZEM");
  PITM_RazemKwotaKoszty =
      MakeNode<TPITM_RazemKwotaKoszty>(this, "Koszty uzyskania przychodów RAZEM");
  PITM_RazemKwotaDochod = MakeNode<TPITM_RazemKwotaDochod>(this, "Dochód RAZEM");
  PITM_RazemKwotaZal = MakeNode<TPITM_RazemKwotaZal>(
      this, "Należna zaliczka, w tym zaliczka pobrana przez płatnika RAZEM");

  // The second block repeats the same four rows and captions with field types of its own. It
  // differs in its totals, where income and advance also get a half.
  UtworzWierszRent(this, PITM_PrzychRentyPrawObojRodz, PITM_DochodRentyPrawObojRodz,
                   PITM_ZalRentyPrawObojRodz);
  UtworzWiersz(this, kNajem, PITM_PrzychNajemPrawObojRodz, PITM_KosztyNajemPrawObojRodz,
               PITM_DochodNajemPrawObojRodz, PITM_StrataNajemPrawObojRodz,
               PITM_ZalNajemPrawObojRodz);
  UtworzWiersz(this, kPrawa, PITM_PrzychPrawaPrawObojRodz, PITM_KosztyPrawaPrawObojRodz,
               PITM_DochodPrawaPrawObojRodz, PITM_StrataPrawaPrawObojRodz,
               PITM_ZalPrawaPrawObojRodz);
  UtworzWiersz(this, kInne, PITM_PrzychInneZrodlaPrawObojRodz, PITM_KosztyInneZrodlaPrawObojRodz,
               PITM_DochodInneZrodlaPrawObojRodz, PITM_StrataInneZrodlaPrawObojRodz,
               PITM_ZalInneZrodlaPrawObojRodz);
  PITM_RazemKwotaPrzychPrawObojRodz =
      MakeNode<TPITM_RazemKwotaPrzychPrawObojRodz>(this, "Przychód\r\nRAZEM");
  PITM_RazemKwotaKosztyPrawObojRodz =
      MakeNode<TPITM_RazemKwotaKosztyPrawObojRodz>(this, "Koszty uzyskania przychodów\r\nRAZEM");
  PITM_RazemKwotaDochodCalyPrawObojRodz =
      MakeNode<TPITM_RazemKwotaDochodCalyPrawObojRodz>(this, "Dochód\r\nRAZEM");
  PITM_RazemKwotaDochodPolPrawObojRodz =
      MakeNode<TPITM_RazemKwotaDochodPolPrawObojRodz>(this, "Dochód\r\nPołowa kwoty");
  PITM_RazemKwotaZalCalyPrawObojRodz = MakeNode<TPITM_RazemKwotaZalCalyPrawObojRodz>(
      this, "Należna zaliczka, w tym zaliczka pobrana przez płatnika\r\nRAZEM");
  PITM_RazemKwotaZalPolPrawObojRodz = MakeNode<TPITM_RazemKwotaZalPolPrawObojRodz>(
      this, "Należna zaliczka, w tym zaliczka pobrana przez płatnika\r\nPołowa kwoty");
  PITM_RazemDochod = MakeNode<TPITM_RazemDochod>(this, "Kwota dochodu");
  PITM_RazemZal = MakeNode<TPITM_RazemZal>(this, "Kwota zaliczki");

  // The lists copy pointers, so filling them before the rows are made would store nulls that
  // WyliczSumePITM then dereferences.
  PITM_RazemKwotaPrzych->Skladniki = {PITM_PrzychRenty, PITM_PrzychNajem, PITM_PrzychPrawa,
                                      PITM_PrzychInneZrodla};
  // Three addends, not four, as the pension row has no costs.
  PITM_RazemKwotaKoszty->Skladniki = {PITM_KosztyNajem, PITM_KosztyPrawa, PITM_KosztyInneZrodla};
  // Adds up the incomes of the rows rather than taking total costs from total revenue. The loss
  // fields enter no total.
  PITM_RazemKwotaDochod->Skladniki = {PITM_DochodRenty, PITM_DochodNajem, PITM_DochodPrawa,
                                      PITM_DochodInneZrodla};
  PITM_RazemKwotaZal->Skladniki = {PITM_ZalRenty, PITM_ZalNajem, PITM_ZalPrawa, PITM_ZalInneZrodla};
  PITM_RazemKwotaPrzychPrawObojRodz->Skladniki = {
      PITM_PrzychRentyPrawObojRodz, PITM_PrzychNajemPrawObojRodz, PITM_PrzychPrawaPrawObojRodz,
      PITM_PrzychInneZrodlaPrawObojRodz};
  PITM_RazemKwotaKosztyPrawObojRodz->Skladniki = {PITM_KosztyNajemPrawObojRodz,
                                                  PITM_KosztyPrawaPrawObojRodz,
                                                  PITM_KosztyInneZrodlaPrawObojRodz};
  PITM_RazemKwotaDochodCalyPrawObojRodz->Skladniki = {
      PITM_DochodRentyPrawObojRodz, PITM_DochodNajemPrawObojRodz, PITM_DochodPrawaPrawObojRodz,
      PITM_DochodInneZrodlaPrawObojRodz};
  PITM_RazemKwotaZalCalyPrawObojRodz->Skladniki = {
      PITM_ZalRentyPrawObojRodz, PITM_ZalNajemPrawObojRodz, PITM_ZalPrawaPrawObojRodz,
      PITM_ZalInneZrodlaPrawObojRodz};
  // Halves are taken from the block totals, not row by row, so rounding happens once. Revenue and
  // costs of this block have no half.
  PITM_RazemKwotaDochodPolPrawObojRodz->Calosc = PITM_RazemKwotaDochodCalyPrawObojRodz;
  PITM_RazemKwotaZalPolPrawObojRodz->Calosc = PITM_RazemKwotaZalCalyPrawObojRodz;
  // The first block counts in full and the second by half: incomes of 1000.00 and 600.00 give
  // 1000.00 + 300.00 = 1300.00. The advance below follows the same pattern.
  PITM_RazemDochod->Skladniki = {PITM_RazemKwotaDochod, PITM_RazemKwotaDochodPolPrawObojRodz};
  PITM_RazemZal->Skladniki = {PITM_RazemKwotaZal, PITM_RazemKwotaZalPolPrawObojRodz};
}

}  // namespace calc
