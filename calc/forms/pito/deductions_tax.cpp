/*
 * Limits the tax reliefs claimed on the PIT/O annex to the tax that is left, and keeps the choice
 * of how the art. 27g relief is computed consistent between its groups. Each claimed amount is a
 * child of a deduction row; the row copies it, cut down to the annex-wide maximum less what
 * earlier rows have used, and a total per person adds up the rows. The maximum comes from the main
 * return, as tax less health contributions. Rows are served in a fixed order across both persons'
 * columns, so a change to one row can change the ones after it. Calculation here concerns annex
 * number 1; on further annexes a row is at most cleared.
 */
#include "calc/forms/pito/deductions_tax.h"

#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/format/message_format.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pito/main_return.h"
#include "calc/forms/pito/pito.h"

namespace calc::pito {
namespace {

// "a, b i c".
std::string ListaPozycjiPITO(const std::vector<TPITO_WierszOdliczenOdPodatku*>& pWiersze) {
  std::string tekst;
  for (std::size_t i = 0; i < pWiersze.size(); ++i) {
    // The last separator is " i " and the earlier ones are commas, so two rows give "a i b" and a
    // single row gives its bare number.
    if (i > 0) tekst += i + 1 == pWiersze.size() ? " i " : ", ";
    tekst += pWiersze[i]->NumerPola();
  }
  return tekst;
}

// The group or one of its items holds the user's last change.
bool WyborZKrotkaBlokada(TPFEnum* pWybor) {
  if (pWybor->ShortLock()) return true;
  for (int i = 0; i < pWybor->EnumCount(); ++i)
    if (pWybor->GetItems(i)->ShortLock()) return true;
  return false;
}

// The group or one of its items is locked against calculation.
bool WyborZablokowany(TPFEnum* pWybor) {
  if (pWybor->CalcLock()) return true;
  for (int i = 0; i < pWybor->EnumCount(); ++i)
    if (pWybor->GetItems(i)->CalcLock()) return true;
  return false;
}

// The same choice, or both empty.
bool WyboryRowne(TPFEnum* pPierwszy, TPFEnum* pDrugi) {
  // An empty group is told apart from a filled one before the values are compared, so one empty
  // and one filled group count as different whatever Value() returns for the empty one.
  if (pPierwszy->Empty() || pDrugi->Empty()) return pPierwszy->Empty() == pDrugi->Empty();
  return pPierwszy->Value() == pDrugi->Value();
}

// The group and its copies are one choice: a copy written from another
// is whose the choice is, so that the choice saved in the person's copy
// and read back from it is whose it was.
void UstawWyborArt27g(TPFEnum* pCel, TPFEnum* pZrodlo) {
  const std::uint8_t wybor = pZrodlo->Value();
  // An empty target is written even when its raw value already equals the source. A filled target
  // with the same choice is left alone, so it also keeps its own record of who updated it last.
  if (!pCel->Empty() && pCel->Value() == wybor) return;
  pCel->SetValue(wybor);
  // The author is copied after the value, so that the source's author is what remains on the
  // target once the choice is written.
  pCel->SetLastUpdateBy(pZrodlo->LastUpdateBy());
}

// The annex's own group is no position and is not saved: emptied, it is
// empty with its boxes, as it comes back from a file, and not a group of
// unticked boxes that a return opened again would not have.
void OproznijWyborArt27g(TPFEnum* pWybor) {
  pWybor->SetEmpty(true);
  for (int i = 0; i < pWybor->EnumCount(); ++i) {
    TEnumItem* kratka = pWybor->GetItems(i);
    // A box the user has just unticked stays as the user left it.
    if (kratka->GetIsEmptyWithoutCalculation() || kratka->ShortLock() || kratka->CalcLock() ||
        !kratka->CalcEnabled())
      continue;
    kratka->SetEmpty(true);
  }
}

}  // namespace

// Returns a phrase in the genitive, meant to follow "do wysokości" in the correction message. With
// pPomniejszony set it ends in the participle that "o odliczenia z poz. ..." continues; the ending
// differs because "sumy" is feminine while "podatku" and "ryczałtu" are masculine.
std::string OpisPodatkuPITO(TRodzajZeznaniaPITO pZeznanie, bool pPomniejszony) {
  switch (pZeznanie) {
    case rzPIT37:
      return std::string(
                 "sumy obliczonego podatku i doliczeń do podatku pomniejszonej o składki "
                 "na ubezpieczenie zdrowotne wykazanych w zeznaniu PIT-37") +
             (pPomniejszony ? " pomniejszonej" : "");
    case rzPIT36:
      return std::string(
                 "podatku po odjęciu składek na ubezpieczenie zdrowotne wykazanych w "
                 "zeznaniu PIT-36/PIT-36S") +
             (pPomniejszony ? " pomniejszonego" : "");
    case rzPIT28:
      return std::string(
                 "ryczałtu po odjęciu składek na ubezpieczenie zdrowotne wykazanych w "
                 "zeznaniu PIT-28/PIT-28S") +
             (pPomniejszony ? " pomniejszonego" : "");
    // No return form gives an empty phrase. The row calculation leaves earlier in that case, so
    // its messages are not built with it.
    case rzBrak:
      break;
  }
  return {};
}

// ---------------------------------------------------------------------------
// Claimed amounts

#define VAXO_SPRAWDZENIE_ZADEKLAROWANEJ(Name)                  \
  void Name::DoCheckErrors() {                                 \
    if (WezelLiczony(this)) TKwota2Nieujemna::DoCheckErrors(); \
  }

// The four claimed amounts share one body: the inherited non-negative amount check runs if
// WezelLiczony accepts the node, and otherwise nothing is reported. The macro is undefined
// straight after its last use to keep it local.
VAXO_SPRAWDZENIE_ZADEKLAROWANEJ(TPITO_pp1UlgaZaWyszkolenieUczniow)
VAXO_SPRAWDZENIE_ZADEKLAROWANEJ(TPITO_pp1SkladkiZUSAktywiz)
VAXO_SPRAWDZENIE_ZADEKLAROWANEJ(TPITO_pp1UlgaArt27g)
VAXO_SPRAWDZENIE_ZADEKLAROWANEJ(TPITO_pp1InneUlgiOdPodatku)
#undef VAXO_SPRAWDZENIE_ZADEKLAROWANEJ

void TPITO_ppSkladkSpolecznDotUlgArt27g::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITO* pito = PITOWezla(this);
  // The inherited check above runs on each annex, but the two checks below need calculation to be
  // on, the first annex and a PIT-36 main return.
  if (pito == nullptr || !pito->CzyWykonacObliczenia(this) || pito->NrZalacznikaPITO() != 1 ||
      RodzajZeznaniaGlownego(this) != rzPIT36)
    return;
  const std::string osoba = SlowoPolowy(this);
  // A missing amount matters when the program is to compute the relief and a full check is
  // requested. An entered 0,00 is not Empty(), so it counts as the answer the message asks for.
  if (CheckAllErrors() && pito->PITO_ppSposobObliczeniaUlgaArt27g->PrzezProgram() && Empty())
    AddErr(errLow,
           TUserMsg{"Nie podano kwoty składki na ubezpieczenia społeczne %s odprowadzonej w "
                    "państwach, do których stosuje się ulgę (tzw. \"ulgę na powrót\") a "
                    "zaznaczono, że ulgę ma obliczyć program - jeśli kwoty nie było lub nie chcesz "
                    "jej odliczyć przy obliczaniu ulgi, wpisz 0,00.",
                    {}},
           {osoba});
  // This limit applies whichever way the relief is computed. An amount equal to the one on the
  // main return is accepted, and the comparison is skipped when no such field is found for the
  // person.
  TPFKwotowe* zagraniczne = ZagranicznaSkladkaZUSOsoby(this, KogoDane());
  if (zagraniczne != nullptr && Value() > zagraniczne->Value())
    AddErr(errHigh,
           TUserMsg{"Kwota składek na ubezpieczenia społeczne %s odprowadzonych w państwach, do "
                    "których stosuje się ulgę (tzw. \"ulgę na powrót\") przekracza kwotę z poz. %s "
                    "w %s.",
                    {}},
           {osoba, zagraniczne->NumerPola(), "PIT-36/PIT-36S"});
}

// ---------------------------------------------------------------------------
// Rows

std::vector<TPITO_WierszOdliczenOdPodatku*> TPITO_WierszOdliczenOdPodatku::WierszePoprzednie() {
  // Collects the rows that use up the tax before this one: row 1 for both columns, then row 2, 4
  // and 5 likewise. For row 4 in column 2 the result is 1/1, 1/2, 2/1, 2/2 and 4/1, written as
  // row/column. Row 3 is not in the sequence. The order decides who gets the tax when it runs
  // short, and the section captions describe the same order.
  std::vector<TPITO_WierszOdliczenOdPodatku*> poprzednie;
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr) return poprzednie;
  TOdliczeniaOdPodatkuMalzonkow* para = pito->PITO_OdliczeniaOdPodatkuMalzonkow;
  for (int nr : {1, 2, 4, 5})
    for (int kolumna = 1; kolumna <= 2; ++kolumna) {
      TPITO_WierszOdliczenOdPodatku* wiersz = para->GetOdliczeniaOdPodatku(kolumna)->Wiersz(nr);
      // Stops at this row, which is itself left out. A node that is not among the eight visited
      // would receive all eight as its predecessors.
      if (wiersz == this) return poprzednie;
      poprzednie.push_back(wiersz);
    }
  return poprzednie;
}

// Sets the row to the smaller of the claimed amount and the tax still available, and leaves a note
// on the claimed amount when it had to be cut. The claimed amount itself is not changed.
void TPITO_WierszOdliczenOdPodatku::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr) return;
  // Further annexes do not deduct again; their row is emptied if PustyNaKolejnymZalaczniku asks
  // for it and otherwise left as the inherited calculation left it.
  if (pito->NrZalacznikaPITO() != 1) {
    if (PustyNaKolejnymZalaczniku()) SetEmpty(true);
    return;
  }
  if (!pito->CzyWykonacObliczenia(this)) return;
  const TRodzajZeznaniaPITO zeznanie = RodzajZeznaniaGlownego(this);
  if (zeznanie == rzBrak) return;
  TPFKwotowe* zadeklarowana = Zadeklarowana();
  // No claim gives an empty row rather than 0,00; the error check of the relief description relies
  // on telling the two apart.
  if (zadeklarowana->Empty()) {
    SetEmpty(true);
    return;
  }
  const std::vector<TPITO_WierszOdliczenOdPodatku*> poprzednie = WierszePoprzednie();
  Currency wykorzystane = 0;
  // Adds what the earlier rows actually deducted, not what was claimed in them, so an amount
  // already cut does not use up tax twice.
  for (TPITO_WierszOdliczenOdPodatku* wiersz : poprzednie)
    wykorzystane = AmountAdd(wykorzystane, wiersz->Value());
  // Depends on the amount used, not on whether earlier rows exist: if they all deducted nothing,
  // the message names the tax alone and lists no positions.
  const bool po_innych = wykorzystane > 0;
  const Currency max = pito->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->Value();
  // With a maximum of 1000,00 and 600,00 used by row 1 of column 1, a claim of 500,00 in row 1 of
  // column 2 finds 400,00 available. That row becomes 400,00 and its claim of 500,00 gets the
  // note.
  const Currency dostepne = po_innych ? AmountSub(max, wykorzystane) : max;
  const Currency kwota = zadeklarowana->Value();
  if (kwota <= dostepne) {
    SetValue(kwota);
    return;
  }
  SetValue(dostepne);
  // The relief's name becomes part of the format text itself, so it must not contain a percent
  // sign. The placeholders take, in order, the person, the claimed amount and the description of
  // the tax; the longer variant below adds the list of positions.
  const std::string poczatek = std::string("Skorygowano kwotę odliczenia %s z tytułu ") +
                               NazwaUlgi() + " (tj. kwotę %m) do wysokości %s";
  const std::string osoba = SlowoPolowy(this);
  if (!po_innych) {
    zadeklarowana->AddInfo(TUserMsg{poczatek + ".", {}},
                           {osoba, TFormatArg::Amount(kwota), OpisPodatkuPITO(zeznanie, false)});
    return;
  }
  // The list names all the earlier rows, including those that deducted nothing.
  zadeklarowana->AddInfo(
      TUserMsg{
          poczatek + (InneOdliczenia() ? " o inne odliczenia" : " o odliczenia") + " z poz. %s.",
          {}},
      {osoba, TFormatArg::Amount(kwota), OpisPodatkuPITO(zeznanie, true),
       ListaPozycjiPITO(poprzednie)});
}

// Adds to the row's checks a conflict between two inputs: the relief cannot be left to the program
// when the person has a PIT/Z attached.
void TPITO_UlgaArt27g::DoCheckErrors() {
  TPITO_WierszOdliczenOdPodatku::DoCheckErrors();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr || !pito->CzyWykonacObliczenia(this) || pito->NrZalacznikaPITO() != 1 ||
      RodzajZeznaniaGlownego(this) != rzPIT36)
    return;
  TPITO_ppSposobObliczeniaUlgaArt27g* sposob = pito->PITO_ppSposobObliczeniaUlgaArt27g;
  // The choice is read from the copy of the person whose section this row is in, and the error is
  // placed on that copy, where the user can change the choice.
  TPITO_ppSposobObliczeniaUlgaArt27g_pod* kopia =
      PodatnikOnFormSekcji(this) ? sposob->PITO_ppSposobObliczeniaUlgaArt27g_pod
                                 : sposob->PITO_ppSposobObliczeniaUlgaArt27g_mal;
  if (kopia->PrzezProgram() && MaPITZOsoby(this, KogoDane()))
    kopia->AddErr(errHigh,
                  TUserMsg{"Zaznaczono sposób obliczania ulgi \"abolicyjnej\" przez program i "
                           "załączono PIT/Z %s - w takim przypadku należy obliczyć ulgę "
                           "samodzielnie.",
                           {}},
                  {SlowoPolowy(this)});
}

void TPITO_RazemOdliczeniaOdPodatku::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The cast is unchecked: this node must be created directly under TOdliczeniaOdPodatku, as that
  // section's InitializeChilds does.
  auto* sekcja = static_cast<TOdliczeniaOdPodatku*>(Parent());
  // The total is taken from the deduction rows, after their limits, and not from the claimed
  // amounts. It includes the relief for children, which Wiersz() does not hand out.
  SetAsVariant(EmptyAwareSum({sekcja->PITO_UlgaZaWyszkolenieUczniow, sekcja->PITO_SkladkiZUSAktywiz,
                              sekcja->PITO_UlgaNaDzieci, sekcja->PITO_UlgaArt27g,
                              sekcja->PITO_InneUlgiOdPodatku}));
}

// ---------------------------------------------------------------------------
// The person's section

void TPITO_UlgaZaWyszkolenieUczniow::InitializeChilds() {
  TPITO_WierszOdliczenOdPodatku::InitializeChilds();
  // The claimed amount hangs under the row that limits it, so the row's notes about a cut land on
  // its own child. The other rows below are built the same way.
  PITO_pp1UlgaZaWyszkolenieUczniow = MakeNode<TPITO_pp1UlgaZaWyszkolenieUczniow>(
      this, "Ulga " + SlowoPolowy(this) +
                " za wyszkolenie uczniów lub z tytułu zatrudnienia pracowników w celu "
                "przygotowania zawodowego, przyznana na podstawie decyzji");
}

void TPITO_SkladkiZUSAktywiz::InitializeChilds() {
  TPITO_WierszOdliczenOdPodatku::InitializeChilds();
  PITO_pp1SkladkiZUSAktywiz = MakeNode<TPITO_pp1SkladkiZUSAktywiz>(
      this, "Składki " + SlowoPolowy(this) +
                " na ubezpieczenia społeczne opłacone przez osobę prowadzącą gospodarstwo domowe z "
                "tytułu zawarcia umowy aktywizacyjnej z osobą bezrobotną");
}

void TPITO_UlgaArt27g::InitializeChilds() {
  TPITO_WierszOdliczenOdPodatku::InitializeChilds();
  PITO_pp1UlgaArt27g = MakeNode<TPITO_pp1UlgaArt27g>(
      this, "Ulga " + SlowoPolowy(this) + ", o której mowa w art. 27g ustawy");
  // This row has a second input, the foreign social insurance contributions, whose checks compare
  // it with the main return.
  PITO_ppSkladkSpolecznDotUlgArt27g = MakeNode<TPITO_ppSkladkSpolecznDotUlgArt27g>(
      this,
      "Składki na ubezpieczenia społeczne odprowadzone w państwach, do których stosuje się ulgę "
      "(tzw. \"ulgę na powrót\")");
}

void TPITO_InneUlgiOdPodatku::InitializeChilds() {
  TPITO_WierszOdliczenOdPodatku::InitializeChilds();
  PITO_pp1InneUlgiOdPodatku = MakeNode<TPITO_pp1InneUlgiOdPodatku>(
      this, "Inne ulgi " + SlowoPolowy(this) + " od podatku, niewymienione w wierszach od 1 do 4");
}

void TOdliczeniaOdPodatku::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  const std::string w = SlowoSekcji(this);
  // The captions tell the user which rows reduce the tax first: row 2 comes after 1, row 4 after 1
  // and 2, row 5 after 1, 2 and 4, and the relief for children, row 3, after all of these.
  // WierszePoprzednie fixes the order for the other four, so the texts must change along with it.
  PITO_UlgaZaWyszkolenieUczniow = MakeNode<TPITO_UlgaZaWyszkolenieUczniow>(
      this, "Ulga " + w +
                " za wyszkolenie uczniów lub z tytułu zatrudnienia pracowników w celu "
                "przygotowania zawodowego możliwa do odliczenia - nie więcej niż kwota podatku po "
                "odliczeniu składki zdrowotnej");
  PITO_SkladkiZUSAktywiz = MakeNode<TPITO_SkladkiZUSAktywiz>(
      this, "Składki " + w +
                " na ubezpieczenia społeczne opłacone przez osobę prowadzącą gospodarstwo domowe z "
                "tytułu zawarcia umowy aktywizacyjnej z osobą bezrobotną możliwe do odliczenia - "
                "nie więcej niż kwota podatku po odliczeniu składki zdrowotnej i odliczeń z "
                "wiersza 1");
  PITO_UlgaNaDzieci = MakeNode<TPITO_UlgaNaDzieci>(
      this, "Ulga " + w +
                " na dzieci możliwa do odliczenia - nie więcej niż kwota podatku po odliczeniu "
                "składki zdrowotnej i odliczeń z wierszy 1, 2, 4 i 5");
  PITO_UlgaArt27g = MakeNode<TPITO_UlgaArt27g>(
      this, "Ulga " + w +
                ", o której mowa w art. 27g ustawy możliwa do odliczenia - nie więcej niż kwota "
                "podatku po odliczeniu składki zdrowotnej i odliczeń z wierszy 1 i 2");
  PITO_InneUlgiOdPodatku = MakeNode<TPITO_InneUlgiOdPodatku>(
      this, "Inne ulgi " + w +
                " możliwe do odliczenia - nie więcej niż kwota podatku po odliczeniu składki "
                "zdrowotnej i odliczeń z wierszy 1, 2 i 4");
  PITO_RazemOdliczeniaOdPodatku =
      MakeNode<TPITO_RazemOdliczeniaOdPodatku>(this, "Razem odliczenia od podatku");
}

// Takes the row number used on the form, not a position in a list, which is why the accepted
// numbers have a gap.
TPITO_WierszOdliczenOdPodatku* TOdliczeniaOdPodatku::Wiersz(int pNr) const {
  switch (pNr) {
    case 1:
      return PITO_UlgaZaWyszkolenieUczniow;
    case 2:
      return PITO_SkladkiZUSAktywiz;
    case 4:
      return PITO_UlgaArt27g;
    case 5:
      return PITO_InneUlgiOdPodatku;
    // Row 3, the relief for children, ends here as well as numbers outside 1 to 5, so a loop over
    // rows has to skip it.
    default:
      throw vaxo::Exception("Wartość indeksu jest poza zakresem");
  }
}

// ---------------------------------------------------------------------------
// The annex-wide part

void TPITO_MaxKwOdliczeniaOdPodatku::DoCalculate() {
  // Computes the common limit that the deduction rows of both persons draw on.
  TKwota2Nieujemna::DoCalculate();
  if (NrZalacznikaWezla(this) != 1) return;
  // For PIT-28 the amount fetched is already net of health contributions, so nothing is subtracted
  // here, unlike for the other returns.
  if (RodzajZeznaniaGlownego(this) == rzPIT28) {
    SetAsVariant(RyczaltPoSkladceZdrowotnejPIT28(this));
    return;
  }
  TPFKwotowe* podatek = PodatekZeznania(this);
  if (podatek == nullptr) return;
  TPFKwotowe* zdrowotna1 = SkladkaZdrowotnaKolumny(this, 1);
  Variant zdrowotne = zdrowotna1->AsVariant();
  // The second column's contributions count unless the return is taxed individually or as a single
  // parent. With tax of 5000,00 and contributions of 1200,00 and 800,00, a joint return gives a
  // limit of 3000,00 and an individual one 3800,00.
  if (!OpodatkowanieIndywidualneLubSamotnegoRodzica(this))
    zdrowotne = VarAdd(zdrowotne, SkladkaZdrowotnaKolumny(this, 2)->AsVariant());
  SetAsVariant(VarSub(podatek->AsVariant(), zdrowotne));
}

// Checks the kind of the other reliefs against their amounts, so that neither is given without the
// other.
void TPITO_InneUlgiOdPodatku_opis::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPITO* pito = PITOWezla(this);
  if (pito == nullptr || !pito->CzyWykonacObliczenia(this) || pito->NrZalacznikaPITO() != 1 ||
      !CheckAllErrors())
    return;
  TOdliczeniaOdPodatkuMalzonkow* para = pito->PITO_OdliczeniaOdPodatkuMalzonkow;
  TPITO_InneUlgiOdPodatku* wiersz1 = para->GetOdliczeniaOdPodatku(1)->PITO_InneUlgiOdPodatku;
  TPITO_InneUlgiOdPodatku* wiersz2 = para->GetOdliczeniaOdPodatku(2)->PITO_InneUlgiOdPodatku;
  if (Empty() || ZeznanieGlowne(this) == nullptr) {
    // The amounts tested here are the deduction rows; the checks further down look at the claimed
    // amounts, which are where the user types.
    if (!wiersz1->Empty() || !wiersz2->Empty())
      AddErr(errMid, TUserMsg{"Nie podano rodzaju ulgi.", {}});
    return;
  }
  TPFKwotowe* zadeklarowana1 = wiersz1->PITO_pp1InneUlgiOdPodatku;
  TPFKwotowe* zadeklarowana2 = wiersz2->PITO_pp1InneUlgiOdPodatku;
  // On a joint return one amount in either column is enough, and the error goes to the first
  // column if both are empty. Otherwise only the first column is examined, so an amount in the
  // second does not satisfy the check.
  if (OpodatkowanieWspolneZeznania(this)) {
    if (zadeklarowana1->Empty() && zadeklarowana2->Empty())
      zadeklarowana1->AddErr(errMid, TUserMsg{"Nie podano kwoty ulgi w poz. %s lub/i %s.\"", {}},
                             {zadeklarowana1->NumerPola(), zadeklarowana2->NumerPola()});
  } else if (zadeklarowana1->Empty()) {
    zadeklarowana1->AddErr(errMid, TUserMsg{"Nie podano kwoty ulgi w poz. %s.", {}},
                           {zadeklarowana1->NumerPola()});
  }
}

void TPITO_OdliczeniaOdPodatku::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITO_MaxKwOdliczeniaOdPodatku = MakeNode<TPITO_MaxKwOdliczeniaOdPodatku>(
      this, "Maksymalna kwota odliczeń od podatku/ryczałtu");
  PITO_pp1UlgaNaDzieci = MakeNode<TPITO_pp1UlgaNaDzieci>(this, std::string());
  PITO_pp3UlgaNaDzieci = MakeNode<TPITO_pp3UlgaNaDzieci>(
      this,
      "Dodatkowe warunki odliczenia ulgi na jedno dziecko: Dochód po odliczeniu składek "
      "ZUS/KRUS:");
  PITO_InneUlgiOdPodatku_opis = MakeNode<TPITO_InneUlgiOdPodatku_opis>(this, "Podać rodzaj:");
  PITO_LiczbaDzieci = MakeNode<TPITO_LiczbaDzieci>(this, "Liczba dzieci");
}

// ---------------------------------------------------------------------------
// How the art. 27g relief is computed

namespace {

// Shared by the annex's group and the per-person copies, so that the first option reads the same
// in all three.
constexpr const char* kArt27gPrzezProgram =
    "Kwota będzie obliczona automatycznie na podstawie danych z załącznika(-ów) PIT/ZG";

}  // namespace

// The choice is copied between groups as a bare number, so the two boxes must be added here in the
// same order as in the annex's group.
void TPITO_ppSposobObliczeniaUlgaArt27g_pod::InitializeChilds() {
  TPFEnum::InitializeChilds();
  UlgaArt27gObliczanaPrzezProgram = AddEnum<TUlgaArt27gObliczanaPrzezProgram>();
  UlgaArt27gObliczanaPrzezProgram->SetCaption(kArt27gPrzezProgram);
  UlgaArt27gObliczanaSamodzielnie = AddEnum<TUlgaArt27gObliczanaSamodzielnie>();
  UlgaArt27gObliczanaSamodzielnie->SetCaption("Kwota będzie obliczona samodzielnie");
}

bool TPITO_ppSposobObliczeniaUlgaArt27g_pod::PrzezProgram() {
  return UlgaArt27gObliczanaPrzezProgram->Value();
}

// Passes the lock on to the boxes, so that locking or unlocking the group leaves no box in the
// opposite state; WyborZablokowany treats a single locked box as a locked group.
void TPITO_ppSposobObliczeniaUlgaArt27g_pod::SetCalcLock(bool Value) {
  TPFEnum::SetCalcLock(Value);
  for (int i = 0; i < EnumCount(); ++i) GetItems(i)->SetCalcLock(Value);
}

void TPITO_ppSposobObliczeniaUlgaArt27g_pod::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TPITO* pito = PITOWezla(this);
  // The conflict exists when this copy leaves the relief to the program while foreign income on
  // PIT-36 is computed by the user.
  if (pito == nullptr || !pito->CzyWykonacObliczenia(this) || pito->NrZalacznikaPITO() != 1 ||
      RodzajZeznaniaGlownego(this) != rzPIT36 || !PrzezProgram() ||
      !DochodyZagraniczneLiczoneSamodzielnie(this))
    return;
  AddErr(errLow,
         TUserMsg{"Na PIT-36/PIT-36S w poz. %s - %s i/lub %s - %s wybrano \"Kwota będzie obliczona "
                  "samodzielnie\" - w takiej sytuacji na PIT/O w poz. %s także należy wybrać "
                  "\"Kwota będzie obliczona samodzielnie\".",
                  {}},
         {WyborDochodowZagranicznych(this, 1)->NumerPola(),
          WyborDochodowZagranicznych(this, 2)->NumerPola(),
          WyborMetodyProporcjonalnej(this, 1)->NumerPola(),
          WyborMetodyProporcjonalnej(this, 2)->NumerPola(), NumerPola()});
}

void TPITO_ppSposobObliczeniaUlgaArt27g::InitializeChilds() {
  TPFEnum::InitializeChilds();
  UlgaArt27gObliczanaPrzezProgram = AddEnum<TUlgaArt27gObliczanaPrzezProgram>();
  UlgaArt27gObliczanaPrzezProgram->SetCaption(kArt27gPrzezProgram);
  UlgaArt27gObliczanaSamodzielnie = AddEnum<TUlgaArt27gObliczanaSamodzielnie>();
  UlgaArt27gObliczanaSamodzielnie->SetCaption(
      "Kwota będzie obliczona samodzielnie\r\nNależy wpisać samodzielnie obliczoną kwotę ulgi, "
      "jeśli:\r\na) ma być użyta inna interpretacja sposobu obliczeń; o interpretacji zastosowanej "
      "w programie można przeczytać w oknie pomocy,\r\nb) zmiana metody opodatkowania dochodów, do "
      "których stosuje się obliczenie ulgi, o której mowa w art. 27g ustawy, spowodowała by "
      "konieczność innych zaznaczeń dotyczących kosztów uzyskania przychodów z należności ze "
      "stosunku pracy (tj. ilość stosunków pracy, czy był dojazd z innej miejscowości i dodatek za "
      "rozłąkę) lub/i z działalności wykonywanej osobiście, o której mowa w art. 13 ustawy (tj. "
      "ilość stosunków prawnych) w części D na PIT-36 i w części C.1 na PIT/ZG - chodzi o "
      "przycięcia kosztów uzyskania przychodów do odpowiednich ustawowych limitów,\r\nc) wybrano "
      "samodzielne obliczenie kwoty w poz. \"Dochody osiągnięte za granicą, o które zwiększona "
      "jest podstawa obliczenia podatku do ustalenia stopy procentowej\" na PIT-36,\r\nd) wybrano "
      "samodzielne obliczenie kwoty w poz. \"Dochód uzyskany za granicą przeliczony na złote\" "
      "(dot. podatku zapłaconego za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy - możliwego do "
      "odliczenia przeliczonego na złote) na PIT-36.");
  // Both copies are of the same class, so the class does not tell whose copy it is; only the field
  // holding it does.
  PITO_ppSposobObliczeniaUlgaArt27g_pod =
      MakeNode<TPITO_ppSposobObliczeniaUlgaArt27g_pod>(this, std::string());
  PITO_ppSposobObliczeniaUlgaArt27g_mal =
      MakeNode<TPITO_ppSposobObliczeniaUlgaArt27g_pod>(this, std::string());
}

bool TPITO_ppSposobObliczeniaUlgaArt27g::PrzezProgram() {
  return UlgaArt27gObliczanaPrzezProgram->Value();
}

void TPITO_ppSposobObliczeniaUlgaArt27g::DoCalculate() {
  TPFEnum::DoCalculate();
  if (NrZalacznikaWezla(this) != 1 || !GlobalSettings().Calculation()) return;
  // The copies are reconciled first and the result mark is removed afterwards, on all three groups
  // and even if nothing was written, so that a choice copied by calculation still counts as input.
  UzgodnijKopie();
  // The casts give the list a single element type, without which the loop's braces would not
  // compile.
  for (TPFEnum* wybor :
       {static_cast<TPFEnum*>(this), static_cast<TPFEnum*>(PITO_ppSposobObliczeniaUlgaArt27g_pod),
        static_cast<TPFEnum*>(PITO_ppSposobObliczeniaUlgaArt27g_mal)})
    wybor->SetIsResultField(false);
}

// Picks one group as the source and writes its choice to the others, passing over locked ones. The
// source is the group the user has just changed, or by default the first person's copy.
void TPITO_ppSposobObliczeniaUlgaArt27g::UzgodnijKopie() {
  TPFEnum* pod = PITO_ppSposobObliczeniaUlgaArt27g_pod;
  TPFEnum* mal = PITO_ppSposobObliczeniaUlgaArt27g_mal;
  if (OpodatkowanieWspolneZeznania(this)) {
    TPFEnum* zrodlo = this;
    // On a joint return a recent change in the annex's group wins, then one in the second person's
    // copy, then the first person's copy. The second copy loses that chance while the first is
    // locked, since the first could not follow it.
    if (!WyborZKrotkaBlokada(this))
      zrodlo = !pod->CalcLock() && WyborZKrotkaBlokada(mal) ? mal : pod;
    if (zrodlo->Empty()) {
      // The order matters: the first copy is emptied before the annex's group, which is cleared
      // only if that copy really ended up empty. A locked copy that keeps its choice therefore
      // keeps the group's too.
      if (!WyborZablokowany(pod)) pod->SetEmpty(true);
      if (!WyborZablokowany(this) && pod->Empty()) OproznijWyborArt27g(this);
      if (!WyborZablokowany(mal)) mal->SetEmpty(true);
      return;
    }
    for (TPFEnum* cel : {pod, static_cast<TPFEnum*>(this), mal})
      if (cel != zrodlo && !WyborZablokowany(cel)) UstawWyborArt27g(cel, zrodlo);
    return;
  }
  // Without joint taxation the second person's copy is neither read nor written, so whatever it
  // holds stays.
  TPFEnum* zrodlo = WyborZKrotkaBlokada(this) ? this : pod;
  if (zrodlo->Empty()) {
    if (!WyborZablokowany(this)) OproznijWyborArt27g(this);
    if (!WyborZablokowany(pod)) pod->SetEmpty(true);
    return;
  }
  // A change made in the annex's group goes to the first copy unless that copy is locked or has a
  // recent change of its own.
  if (zrodlo != pod && !WyborZablokowany(pod) && !WyborZKrotkaBlokada(pod))
    UstawWyborArt27g(pod, zrodlo);
  // The copy has the last word. If the user ticks "samodzielnie" in the annex's group while the
  // copy is locked on the program's option, the copy keeps its choice and the group is set back to
  // match it.
  if (!WyborZablokowany(this) && !pod->Empty()) UstawWyborArt27g(this, pod);
}

void TPITO_ppSposobObliczeniaUlgaArt27g::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TPITO_ppSposobObliczeniaUlgaArt27g_pod* pod = PITO_ppSposobObliczeniaUlgaArt27g_pod;
  TPITO_ppSposobObliczeniaUlgaArt27g_pod* mal = PITO_ppSposobObliczeniaUlgaArt27g_mal;
  // The copies can still differ after UzgodnijKopie when a lock kept one from being written. That
  // is an error only for spouses settling jointly on a return taxed by the scale, and one copy
  // empty with the other filled counts as a difference.
  if (!WezelLiczony(pod) || !NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) ||
      RodzajRozliczeniaZestawu(this) != rroMalzonkowRazem || WyboryRowne(pod, mal))
    return;
  pod->AddErr(errHigh,
              TUserMsg{"Wybór w poz. %s nie jest zgodny z wyborem w poz. %s - popraw wprowadzone "
                       "dane. Program do obliczeń przyjmuje, że w tych dwóch pozycjach wybrano to "
                       "samo (uwzględnia wybór z poz. %s).",
                       {}},
              {mal->NumerPola(), pod->NumerPola(), pod->NumerPola()});
}

}  // namespace calc::pito
