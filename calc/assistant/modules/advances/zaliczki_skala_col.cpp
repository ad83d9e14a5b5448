// The module of the advances of the scale return.
#include "calc/assistant/modules/advances/zaliczki_skala_col.h"

#include <optional>
#include <utility>
#include <vector>

#include "calc/assistant/modules/advances/zaliczki_facades.h"
#include "calc/assistant/modules/advances/zaliczki_skala_sekcje.h"
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"
#include "calc/assistant/modules/employment/dzialalnosc_osobista_col.h"
#include "calc/assistant/modules/employment/emerytura_col.h"
#include "calc/assistant/modules/employment/stosunek_pracy_col.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/modules/income/najem_skala_col.h"
#include "calc/assistant/modules/income/prawa_autorskie_col.h"
#include "calc/assistant/modules/other_sources/dspr_bez_ksiag_col.h"
#include "calc/assistant/modules/other_sources/dspr_col.h"
#include "calc/assistant/modules/other_sources/inne_zrodla_col.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/fields/sumator.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "shared/string_list.h"

namespace calc::assistant {
namespace {

// The descriptions of the two addends of the one position of the business's
// and the rental's advances.
constexpr const char* kSkladnikDG = "Działalność gospodarcza";
// Both texts serve twice: they are written as the addends' descriptions and later compared
// literally to tell the addends apart. Changing one makes a position written with the old text
// unrecognizable on the next load.
constexpr const char* kSkladnikNajmu = "Najem";

// Shown by PrzeniesZaliczkePracy just before it refuses the typed total, because the first
// employment cannot take a negative advance.
constexpr const char* kZaliczkaPracyPonizejPozostalych =
    "Podana kwota zaliczek ze stosunku pracy jest mniejsza od sumy zaliczek pozostałych "
    "stosunków pracy tej osoby. Popraw zaliczki na module \"Stosunek pracy\".";

// Each name listed is the item's field without its leading F. The art. 30g tables, the paid art.
// 44 ust. 1 table and the totals are not created for a year that lacks them.
class TZaliczkiSkalaFacade : public TZaliczkiFacade<TZaliczkiSkala, vaxo::IZaliczkiSkala> {
 public:
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodloArt22Ust9, StosunekPracy)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, EmeryturaKraj)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiDzialGosp, DzialGosp)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, DSPR)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, DzialOsob)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, Najem)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodloArt22Ust9, PrawaAutor)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, OdplatneZbycie)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, InneZrodla)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaliczkiWplacone)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, ZaliczkiWplacone_DodatkDzialan_Tak)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, ZaliczkiWplacone_DodatkDzialan_Nie)
  VAXO_ASY_ITEM_MONTH(PodatekArt44ust1b)
  VAXO_ASY_ITEM_MONTH(OdsetkiArt22eUst1)
  VAXO_ASY_ITEM_MONTH(ZaliczkiArt44ust1)
  VAXO_ASY_ITEM_MONTH(ZaliczkiArt44ust1a)
  VAXO_ASY_ITEM_MONTH(NaleznPodatekArt30gM)
  VAXO_ASY_ITEM_MONTH(ZaplaconPodatekArt30gM)
  VAXO_ASY_ITEM_MONTH(ZaplaconZalArt44Ust1M)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaliczkiArt44ust1Razem)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, NaleznPodatekArt30gMRazem)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaplaconPodatekArt30gMRazem)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaplaconZalArt44Ust1MRazem)

 protected:
  // Protected, so outside code cannot destroy an item through a pointer to its facade.
  ~TZaliczkiSkalaFacade() = default;
};

using TZaliczkiSkalaColFacade =
    TZaliczkiColFacade<TZaliczkiSkalaCol, vaxo::IZaliczkiSkalaCol, vaxo::IZaliczkiSkala>;

// The one mapping from the return's sections to the struct the item works with. pKolumna is called
// with pair nodes of different types, hence the template, and it has to accept a null pair, since
// a year's form may lack a section. Its result is the column of one person or nullptr, so the
// fields of the struct may be null.
template <typename TSource>
TZaliczkiSkalaSekcje ZaliczkiSkalaSekcji(TPITSkala& pForm, TSource&& pKolumna) {
  TZaliczkiSkalaSekcje s;
  s.StosunekPracy = pKolumna(pForm.DochodyStosunekPracy);
  s.Emerytura = pKolumna(pForm.DochodyEmerytura);
  s.DG = pKolumna(pForm.DochodyDG);
  s.DSPR = pKolumna(pForm.DochodyDSPR);
  s.DzialOsob = pKolumna(pForm.DochodyDzialOsob);
  s.Najem = pKolumna(pForm.DochodyNajem);
  s.Prawa = pKolumna(pForm.DochodyPrawa);
  s.OdplatneZbycie = pKolumna(pForm.DochodyOdplatZbycInnychRzeczy);
  s.InneZrodla = pKolumna(pForm.DochodyInneZrodla);
  auto* naleznZal = pKolumna(pForm.PIT36_NaleznZalArt44Ust1MMalzonkow);
  // The year without the art. 30g tables has its own table of the
  // art. 44 ust. 1 advances due, without a total.
  TTabelaMiesieczna* art44ust1 = naleznZal;
  if (art44ust1 == nullptr) art44ust1 = pKolumna(pForm.NalezneZalArt44Ust1Malzonkow);
  auto* naleznPod = pKolumna(pForm.PIT36_NaleznPodatekArt30gMMalzonkow);
  auto* zaplPod = pKolumna(pForm.PIT36_ZaplaconPodatekArt30gMMalzonkow);
  auto* zaplZal = pKolumna(pForm.PIT36_ZaplaconZalArt44Ust1MMalzonkow);
  // The order is a contract with TZaliczkiSkala::Tabele(): WriteTo and LoadFrom pair an answer
  // table with a form table by index alone. Moving an entry here without moving it there would
  // send one table's months into another.
  s.Tabele = {pKolumna(pForm.ZryczPodDochArt44Ust1bMalzonkow),
              pKolumna(pForm.OdsetkiArt22eUst1Pkt4IUst2Malzonkow),
              art44ust1,
              pKolumna(pForm.NalezneZalArt44Ust1a1cI7UstawyMalzonkow),
              naleznPod,
              zaplPod,
              zaplZal};
  // Same order as TZaliczkiSkala::Razem(). The first total is taken through naleznZal and not
  // through art44ust1, because the table used as the fallback has no total.
  s.Razem = {naleznZal != nullptr ? naleznZal->PIT36_NaleznZalArt44Ust1Razem : nullptr,
             naleznPod != nullptr ? naleznPod->PIT36_NaleznPodatekArt30gRazem : nullptr,
             zaplPod != nullptr ? zaplPod->PIT36_ZaplaconPodatekArt30gRazem : nullptr,
             zaplZal != nullptr ? zaplZal->PIT36_ZaplaconZalArt44Ust1Razem : nullptr};
  return s;
}

// The advances of the sources that reach the return, with their rows.
struct TZrodloPozycji {
  // Either pointer may be null: the answer when the row is left to another module, the position
  // when the form has no such section.
  TAsyCurrency* Zaliczka;
  TPoleFormularza* Pozycja;
};

// A null pointer counts as empty, so answers that a year does not have can be listed along with
// the others.
bool AllEmpty(std::initializer_list<TAsyField*> pAnswers) {
  for (TAsyField* answer : pAnswers)
    if (answer != nullptr && !answer->Empty()) return false;
  return true;
}

// The answers the year has are disabled.
void Disable(std::initializer_list<TAsyField*> pAnswers) {
  for (TAsyField* answer : pAnswers)
    if (answer != nullptr) answer->SetEnabled(false);
}

// The section holds nothing the user entered.
bool NoUserData(TFormNode* pSection) {
  // A section the form lacks counts as one without data, which lets Rebuild test sections without
  // checking for null first.
  return pSection == nullptr || pSection->BrakDanychUzytkownika();
}

}  // namespace

// Picks the columns by number, for loading a return whose column is already known, as in Rebuild.
TZaliczkiSkalaSekcje ZaliczkiSkalaKolumny(TPITSkala& pForm, int pKolumna) {
  return ZaliczkiSkalaSekcji(pForm, [pKolumna](auto* pPara) {
    return pPara != nullptr ? pPara->Kolumna(pKolumna) : nullptr;
  });
}

// The position that takes the joined advances: the first sub-position in a year that has them,
// otherwise the business row itself. Writing and reading both go through this choice, so they
// cannot disagree about the place. Gives nullptr when the form has no business section.
TPoleFormularza* PozycjaZaliczekDGINajmu(const TZaliczkiSkalaSekcje& s) {
  if (s.DG == nullptr || s.DG->PIT36_ZalDG == nullptr) return nullptr;
  if (ThisYear().ZaliczkaDGZPodpozycjami) return s.DG->PIT36_ZalDG->PIT36_pp1ZalDG;
  return s.DG->PIT36_ZalDG;
}

// Recognizes a position filled by ZaliczkiDGINajmuWJednejPozycji and splits it again. Addends of
// 300 described as the business and 200 described as the rental give DG = 300 and Najem = 200, in
// whichever order they stand. Anything that does not match completely gives an empty result, never
// half of one.
TZaliczkiDGINajmu ZaliczkiWPozycjiDG(const TZaliczkiSkalaSekcje& s) {
  TPoleFormularza* pozycja = PozycjaZaliczekDGINajmu(s);
  TSumator* sumator = pozycja != nullptr ? pozycja->Sumator() : nullptr;
  // A joined position has exactly two addends; another count means the user's own breakdown, which
  // stays whole.
  if (sumator == nullptr || sumator->Count() != 2) return {};
  TZaliczkiDGINajmu zaliczki;
  for (int i = 0; i < 2; ++i) {
    const calc::TSumatorItem* skladnik = sumator->GetItem(i);
    Currency kwota = 0;
    bool poza_zakresem = false;
    // One addend without a readable amount drops the whole split, as the other half alone would
    // misstate the advance.
    if (!SumatorItemAmount(skladnik->Value(), kwota, poza_zakresem)) return {};
    if (skladnik->Description() == kSkladnikDG)
      zaliczki.DG = kwota;
    else if (skladnik->Description() == kSkladnikNajmu)
      zaliczki.Najem = kwota;
  }
  // Reached with a value missing when a description is foreign or when both addends carry the same
  // one. The test is for presence, so an amount of zero still counts.
  if (!zaliczki.DG || !zaliczki.Najem) return {};
  return zaliczki;
}

// Picks the columns by person, for an item that knows whose advances it holds but not in which
// column they stand.
TZaliczkiSkalaSekcje ZaliczkiSkalaOsoby(TPITSkala& pForm, TKogoDane pKogo) {
  return ZaliczkiSkalaSekcji(pForm, [pKogo](auto* pPara) {
    return pPara != nullptr ? pPara->KolumnaOsoby(pKogo) : nullptr;
  });
}

// ---- The item ----

void TZaliczkiSkala::CreateChildren() {
  // The base class creates its children first; the nodes below are then added to the same parent.
  TZaliczki::CreateChildren();
  FStosunekPracy = NewZaliczkiZrodloArt22Ust9(this);
  FEmeryturaKraj = NewZaliczkiZrodlo(this);
  FDzialGosp = NewZaliczkiDzialGosp(this);
  FDSPR = NewZaliczkiZrodlo(this);
  FDzialOsob = NewZaliczkiZrodlo(this);
  FNajem = NewZaliczkiZrodlo(this);
  FPrawaAutor = NewZaliczkiZrodloArt22Ust9(this);
  FOdplatneZbycie = NewZaliczkiZrodlo(this);
  FInneZrodla = NewZaliczkiZrodlo(this);
  FZaliczkiWplacone = NewAsyCurrency(this);
  FZaliczkiWplacone_DodatkDzialan_Tak = NewAsyBoolean(this);
  FZaliczkiWplacone_DodatkDzialan_Nie = NewAsyBoolean(this);
  // A year without the art. 30g tables has neither those nor the totals.
  if (!ThisYear().MiesieczneZaliczkiIPodatekArt30g) {
    // Three tables and the four totals are not created on this path. Code that goes through
    // Tabele() or Razem() has to allow for that, as the null checks on the totals do.
    NewMiesiace(this, {&FPodatekArt44ust1b, &FOdsetkiArt22eUst1, &FZaliczkiArt44ust1,
                       &FZaliczkiArt44ust1a});
    return;
  }
  NewMiesiace(this,
              {&FPodatekArt44ust1b, &FOdsetkiArt22eUst1, &FZaliczkiArt44ust1, &FZaliczkiArt44ust1a,
               &FNaleznPodatekArt30gM, &FZaplaconPodatekArt30gM, &FZaplaconZalArt44Ust1M});
  // The totals are marked as results here and disabled in Update, since they are figures read from
  // the return and not answers to be typed.
  for (TAsyCurrency** total : {&FZaliczkiArt44ust1Razem, &FNaleznPodatekArt30gMRazem,
                               &FZaplaconPodatekArt30gMRazem, &FZaplaconZalArt44Ust1MRazem}) {
    *total = NewAsyCurrency(this);
    (*total)->SetResult(true);
  }
}

// The index of a table here is its index in TZaliczkiSkalaSekcje::Tabele: 0 is the tax of art. 44
// ust. 1b, 6 the paid advances of art. 44 ust. 1. A new table has to be added at the same place in
// both.
std::array<TMiesiace*, 7> TZaliczkiSkala::Tabele() {
  return {&FPodatekArt44ust1b,    &FOdsetkiArt22eUst1,    &FZaliczkiArt44ust1,
          &FZaliczkiArt44ust1a,   &FNaleznPodatekArt30gM, &FZaplaconPodatekArt30gM,
          &FZaplaconZalArt44Ust1M};
}

// Ordered like TZaliczkiSkalaSekcje::Razem. The entries are null in a year without the art. 30g
// tables.
std::array<TAsyCurrency*, 4> TZaliczkiSkala::Razem() const {
  return {FZaliczkiArt44ust1Razem, FNaleznPodatekArt30gMRazem, FZaplaconPodatekArt30gMRazem,
          FZaplaconZalArt44Ust1MRazem};
}

// Lets WriteItem stop before it asks for a return, so an item without content does not bring one
// into being. The sources' income and costs are not looked at, because WriteTo does not write
// them.
bool TZaliczkiSkala::NothingToWrite() const {
  if (!AllEmpty({FStosunekPracy->FZaliczka, FEmeryturaKraj->FZaliczka, FDSPR->FZaliczka,
                 FDzialOsob->FZaliczka, FNajem->FZaliczka, FPrawaAutor->FZaliczka,
                 FOdplatneZbycie->FZaliczka, FInneZrodla->FZaliczka}) ||
      !FDzialGosp->NaleznaEmpty())
    return false;
  // A yes / no or a paid sum reaches the return only as the user's last change.
  if (Wplacone().LastChangeToWrite(*this)) return false;
  // Tabele() is not const as it hands out pointers to the members; the loop below only reads
  // through them.
  auto* self = const_cast<TZaliczkiSkala*>(this);
  for (TMiesiace* tabela : self->Tabele())
    if (!MiesiaceEmpty({tabela})) return false;
  for (TAsyCurrency* total : Razem())
    if (total != nullptr && !total->Empty()) return false;
  return true;
}

// True when the person gave a business advance due, an advance of DSPR or of the rental, or an
// amount in a monthly table. Demand turns this into the request for a PIT-36.
bool TZaliczkiSkala::NeedsPIT36() {
  // Only what the user gives counts: the sources' amounts and the totals
  // are the return's own figures read back, which would keep a PIT-36
  // the answers no longer need.
  if (!FDzialGosp->NaleznaEmpty() || !FDSPR->FZaliczka->Empty() || !FNajem->FZaliczka->Empty())
    return true;
  for (TMiesiace* tabela : Tabele())
    if (!MiesiaceEmpty({tabela})) return true;
  return false;
}

// Counts the person's domestic items in a module of income. Two domestic employments and a foreign
// one give 2; a module that is not there gives 0. WriteTo uses the count to see whether a row is
// shared.
int TZaliczkiSkala::DomesticItemsOf(const TAsyCollection* pModule) const {
  int ile = 0;
  if (pModule == nullptr) return ile;
  for (TSubNode* node : pModule->Items())
    if (auto* item = dynamic_cast<TAsyIncomeItem*>(node);
        item != nullptr && item->Polska() && item->Kogo() == Kogo())
      ++ile;
  return ile;
}

// The order matters: the sources' advances go to their rows first, and the joining of the
// business's and the rental's advances then works on the amounts found in those rows. The paid
// sum, the months and the totals follow and do not depend on the joining.
void TZaliczkiSkala::WriteTo(TPITSkala& pForm) {
  const TZaliczkiSkalaSekcje s = ZaliczkiSkalaOsoby(pForm, Kogo());
  TPIT36_ZalDG* zalDG = s.DG != nullptr ? s.DG->PIT36_ZalDG : nullptr;
  // A row several items of the person share is their module's: it holds
  // each item's advance, and what this answer read back of it is their sum
  // as it stood before the change being written.
  TAsystent* root = Asystent();
  // With employments of 100 and 200 this answer has read back 300. When the second is raised to
  // 250 the row holds 350, while the answer still says 300 and would overwrite it, so null is
  // passed in its place. A single item has a row of its own and the answer is written.
  const bool praca_wspolna = root != nullptr && DomesticItemsOf(root->StosunekPracy()) > 1;
  const bool najem_wspolny = root != nullptr && DomesticItemsOf(root->NajemSkala()) > 1;
  // The disposal of other things has no advance on the return.
  const TZrodloPozycji zaliczki[] = {
      {praca_wspolna ? nullptr : FStosunekPracy->FZaliczka,
       s.StosunekPracy ? s.StosunekPracy->PIT36PIT37_ZalSP : nullptr},
      {FEmeryturaKraj->FZaliczka, s.Emerytura ? s.Emerytura->PIT36PIT37_ZalEmer : nullptr},
      {FDzialGosp->FZaliczkaNalezna, s.DG ? s.DG->PIT36_ZalDG : nullptr},
      {FDzialGosp->FSumaNaleznychZaliczek, zalDG ? zalDG->PIT36_pp1ZalDG : nullptr},
      {FDzialGosp->FZaliczkiMetodaUproszczona, zalDG ? zalDG->PIT36_pp2ZalDG : nullptr},
      {FDSPR->FZaliczka, s.DSPR ? s.DSPR->PIT36_ZalDSPR : nullptr},
      {FDzialOsob->FZaliczka, s.DzialOsob ? s.DzialOsob->PIT36PIT37_ZalDzialOsob : nullptr},
      {najem_wspolny ? nullptr : FNajem->FZaliczka, s.Najem ? s.Najem->PIT36_ZalNajem : nullptr},
      {FPrawaAutor->FZaliczka, s.Prawa ? s.Prawa->PIT36PIT37_ZalPrawa : nullptr},
      {FInneZrodla->FZaliczka, s.InneZrodla ? s.InneZrodla->PIT36PIT37_ZalInneZrodla : nullptr},
  };
  for (const TZrodloPozycji& zaliczka : zaliczki) AsyWrite(zaliczka.Zaliczka, zaliczka.Pozycja);
  // Has to stay after the loop above: it takes both amounts from the positions the loop has filled
  // and then empties the rental's.
  ZaliczkiDGINajmuWJednejPozycji(pForm, s);

  TPIT36_SumaWplaconychZaliczek* suma =
      pForm.KwDoZaplaty != nullptr ? pForm.KwDoZaplaty->PIT36_SumaWplaconychZaliczek : nullptr;
  // The section may be missing from the form, in which case both arguments are null.
  Wplacone().WriteTo(suma != nullptr ? suma->PIT36_SumaWplaconychZaliczek_DodatkDzialan : nullptr,
                     suma);

  std::array<TMiesiace*, 7> tabele = Tabele();
  // Months are numbered from 1 to 12, while the tables are paired by their index from 0.
  for (int m = 1; m <= 12; ++m)
    for (std::size_t t = 0; t < tabele.size(); ++t)
      AsyWrite(Miesiac(*tabele[t], m), s.Miesiac(t, m));
  const std::array<TAsyCurrency*, 4> razem = Razem();
  for (std::size_t t = 0; t < razem.size(); ++t) AsyWrite(razem[t], s.Razem[t]);
}

// Moves the rental's advance into the business position when both are filled. With 300 and 200 the
// business position gets two addends, 300 and 200, the rental's row becomes empty and the flag is
// set. In the other cases it returns before changing anything, so the early exits must stay ahead
// of the Bind calls.
void TZaliczkiSkala::ZaliczkiDGINajmuWJednejPozycji(TPITSkala& pForm,
                                                    const TZaliczkiSkalaSekcje& s) {
  if (s.DG == nullptr || s.DG->PIT36_ZalDG == nullptr || s.Najem == nullptr) return;
  const bool podpozycje = ThisYear().ZaliczkaDGZPodpozycjami;
  // The answer has to belong to the position PozycjaZaliczekDGINajmu returns, so both depend on
  // the same property of the year. LoadFrom makes the same choice.
  TAsyCurrency* dg = podpozycje ? FDzialGosp->FSumaNaleznychZaliczek : FDzialGosp->FZaliczkaNalezna;
  TPoleFormularza* pozycja_dg = PozycjaZaliczekDGINajmu(s);
  TPoleFormularza* pozycja_najmu = s.Najem->PIT36_ZalNajem;
  if (dg == nullptr || pozycja_dg == nullptr || pozycja_najmu == nullptr) return;
  // With one of the two empty there is nothing to join, and the filled one stays in its own row.
  if (pozycja_dg->Empty() || pozycja_najmu->Empty()) return;
  // In a year without the sub-positions the two advances stand apart
  // under the exemption of art. 44 ust. 7a.
  if (!podpozycje && pForm.DodatkoweInformacje != nullptr) {
    // The exemption is looked up for this item's person, so on a joint return one spouse's
    // advances may stay apart while the other's are joined.
    auto* informacje = pForm.DodatkoweInformacje->DodatkoweInformacjeOsoby(Kogo());
    if (informacje != nullptr && informacje->PIT36_InfDodat_RokZwolnienieArt44Ust7a->Value())
      return;
  }
  // Both amounts are copied before the positions change: below, the rental's row is emptied and
  // the addends of the business position are replaced.
  const Currency kwota_dg = pozycja_dg->AsVariant().AsCurrency();
  const Currency kwota_najmu = pozycja_najmu->AsVariant().AsCurrency();
  // The answers keep what was given for each source: none of them is
  // read back from the one position.
  dg->Bind(nullptr);
  // The rental's row is emptied below, so an answer still tied to it would lose the amount the
  // user typed.
  FNajem->FZaliczka->Bind(nullptr);
  // The rental module's own domestic items of this person keep their advances for the same reason.
  if (TAsystent* root = Asystent(); root != nullptr && root->NajemSkala() != nullptr)
    for (TSubNode* node : root->NajemSkala()->Items())
      if (auto* najem = dynamic_cast<TNajemSkalaPolska*>(node);
          najem != nullptr && najem->Kogo() == Kogo())
        najem->FZaliczka->Bind(nullptr);
  // The one position holds each source's advance as an addend of its own,
  // so that the return given again gives each back to its source.
  vaxo::TStringList skladniki;
  for (const auto& [opis, kwota] :
       {std::pair{kSkladnikDG, kwota_dg}, std::pair{kSkladnikNajmu, kwota_najmu}}) {
    // An addend is a comma text of three entries: the description, the amount and "false". It
    // becomes a single entry of the outer list, whose comma text is the value given to the
    // position. ZaliczkiWPozycjiDG depends on the description being there.
    vaxo::TStringList skladnik;
    skladnik.Add(opis);
    skladnik.Add(CurrencyToText(kwota));
    skladnik.Add("false");
    skladniki.Add(skladnik.CommaText());
  }
  // The amount now stands in the business position; left here as well, it would be on the return
  // twice.
  pozycja_najmu->SetEmpty(true);
  if (pozycja_dg->Sumator() != nullptr) pozycja_dg->Sumator()->SetValue(skladniki.CommaText());
  // Tells ReadPIT36Sources, on the next update, to leave the two answers as the user gave them.
  FZaliczkiWJednejPozycji = true;
}

void TZaliczkiSkala::ClearForms() {
  TZaliczki::ClearForms();
  // The flag describes the forms as last written. Once they are cleared it has to fall, or later
  // updates would keep skipping positions that again hold one source each.
  FZaliczkiWJednejPozycji = false;
}

// Reads the sections that a PIT-36 and a PIT-37 share, so it runs for both. A missing section
// leaves its answers untouched. pUpdate is true when an existing item is refreshed and false when
// a new one is loaded from a return.
void TZaliczkiSkala::ReadSources(const TZaliczkiSkalaSekcje& s, bool pUpdate) {
  if (s.StosunekPracy != nullptr)
    AsyReadFrom(
        {{FStosunekPracy->FPrzychod, s.StosunekPracy->PIT36PIT37_PrzychSP},
         {FStosunekPracy->FKoszty, s.StosunekPracy->PIT36PIT37_KosztySP},
         {FStosunekPracy->FDochod, s.StosunekPracy->PIT36PIT37_DochodSP},
         {FStosunekPracy->FStrata, s.StosunekPracy->PIT36PIT37_StrataSP},
         {FStosunekPracy->FZaliczka, s.StosunekPracy->PIT36PIT37_ZalSP},
         {FStosunekPracy->FPrzychod50Proc, s.StosunekPracy->PIT36PIT37_PrzychSP50ProcKoszty},
         {FStosunekPracy->FKoszty50Proc, s.StosunekPracy->PIT36PIT37_KosztySP50Proc}});
  if (s.Emerytura != nullptr) {
    AsyReadFrom({{FEmeryturaKraj->FPrzychod, s.Emerytura->PIT36PIT37_PrzychEmer},
                 {FEmeryturaKraj->FDochod, s.Emerytura->PIT36PIT37_DochodEmer}});
    // The pension's income and result are shown but cannot be edited here; its advance, read next,
    // is not disabled.
    if (pUpdate) Disable({FEmeryturaKraj->FPrzychod, FEmeryturaKraj->FDochod});
    AsyReadFrom({{FEmeryturaKraj->FZaliczka, s.Emerytura->PIT36PIT37_ZalEmer}});
  }
  if (s.DzialOsob != nullptr)
    AsyReadFrom({{FDzialOsob->FPrzychod, s.DzialOsob->PIT36PIT37_PrzychDzialOsob},
                 {FDzialOsob->FKoszty, s.DzialOsob->PIT36PIT37_KosztyDzialOsob},
                 {FDzialOsob->FDochod, s.DzialOsob->PIT36PIT37_DochodDzialOsob},
                 {FDzialOsob->FStrata, s.DzialOsob->PIT36PIT37_StrataDzialOsob},
                 {FDzialOsob->FZaliczka, s.DzialOsob->PIT36PIT37_ZalDzialOsob}});
  if (s.Prawa != nullptr)
    AsyReadFrom({{FPrawaAutor->FPrzychod, s.Prawa->PIT36PIT37_PrzychPrawa},
                 {FPrawaAutor->FKoszty, s.Prawa->PIT36PIT37_KosztyPrawa},
                 {FPrawaAutor->FDochod, s.Prawa->PIT36PIT37_DochodPrawa},
                 {FPrawaAutor->FStrata, s.Prawa->PIT36PIT37_StrataPrawa},
                 {FPrawaAutor->FZaliczka, s.Prawa->PIT36PIT37_ZalPrawa},
                 {FPrawaAutor->FPrzychod50Proc, s.Prawa->PIT36PIT37_PrzychPrawa50ProcKoszty},
                 {FPrawaAutor->FKoszty50Proc, s.Prawa->PIT36PIT37_KosztyPrawa50Proc}});
  if (s.InneZrodla != nullptr)
    AsyReadFrom({{FInneZrodla->FPrzychod, s.InneZrodla->PIT36PIT37_PrzychInneZrodla},
                 {FInneZrodla->FKoszty, s.InneZrodla->PIT36PIT37_KosztyInneZrodla},
                 {FInneZrodla->FDochod, s.InneZrodla->PIT36PIT37_DochodInneZrodla},
                 {FInneZrodla->FStrata, s.InneZrodla->PIT36PIT37_StrataInneZrodla},
                 {FInneZrodla->FZaliczka, s.InneZrodla->PIT36PIT37_ZalInneZrodla}});
}

// Reads the sections of the PIT-36, so the callers check JestPIT36() first. The return's business
// advance goes to a different answer depending on pUpdate: on loading it becomes the advance due,
// while on an update it goes to FZaliczka and what the user gave as due stays as typed.
void TZaliczkiSkala::ReadPIT36Sources(const TZaliczkiSkalaSekcje& s, bool pUpdate) {
  // The return's business advance is what the user gave as due; read back
  // it is the advance the return shows.
  if (s.DG != nullptr)
    AsyReadFrom(
        {{FDzialGosp->FPrzychod, s.DG->PIT36_PrzychDG},
         {FDzialGosp->FKoszty, s.DG->PIT36_KosztyDG},
         {FDzialGosp->FDochod, s.DG->PIT36_DochodDG},
         {FDzialGosp->FStrata, s.DG->PIT36_StrataDG},
         {pUpdate ? FDzialGosp->FZaliczka : FDzialGosp->FZaliczkaNalezna, s.DG->PIT36_ZalDG},
         {FDzialGosp->FDochodDG, s.DG->PIT36_DochodDGZwol}});
  // The sub-positions of the advance due, in the year that has them; the
  // first holds the rental's advance too when they were put together.
  const bool razem = pUpdate && FZaliczkiWJednejPozycji;
  // After joining 300 and 200, reading the positions back would give the business 500 and the
  // rental nothing. Null is therefore passed for the business's answer here and for the rental's
  // further down.
  if (s.DG != nullptr && s.DG->PIT36_ZalDG != nullptr)
    AsyReadFrom(
        {{razem ? nullptr : FDzialGosp->FSumaNaleznychZaliczek, s.DG->PIT36_ZalDG->PIT36_pp1ZalDG},
         {FDzialGosp->FZaliczkiMetodaUproszczona, s.DG->PIT36_ZalDG->PIT36_pp2ZalDG}});
  if (s.DSPR != nullptr)
    AsyReadFrom({{FDSPR->FPrzychod, s.DSPR->PIT36_PrzychDSPR},
                 {FDSPR->FKoszty, s.DSPR->PIT36_KosztyDSPR},
                 {FDSPR->FDochod, s.DSPR->PIT36_DochodDSPR},
                 {FDSPR->FStrata, s.DSPR->PIT36_StrataDSPR},
                 {FDSPR->FZaliczka, s.DSPR->PIT36_ZalDSPR}});
  if (s.Najem != nullptr)
    AsyReadFrom({{FNajem->FPrzychod, s.Najem->PIT36_PrzychNajem},
                 {FNajem->FKoszty, s.Najem->PIT36_KosztyNajem},
                 {FNajem->FDochod, s.Najem->PIT36_DochodNajem},
                 {FNajem->FStrata, s.Najem->PIT36_StrataNajem},
                 {razem ? nullptr : FNajem->FZaliczka, s.Najem->PIT36_ZalNajem}});
  // Read on updates alone. No advance is in the list because the return has no position for one.
  if (pUpdate && s.OdplatneZbycie != nullptr)
    AsyReadFrom({{FOdplatneZbycie->FPrzychod, s.OdplatneZbycie->PIT36_PrzychOdplatZbycInnychRzeczy},
                 {FOdplatneZbycie->FKoszty, s.OdplatneZbycie->PIT36_KosztyOdplatZbycInnychRzeczy},
                 {FOdplatneZbycie->FDochod, s.OdplatneZbycie->PIT36_DochodOdplatZbycInnychRzeczy},
                 {FOdplatneZbycie->FStrata, s.OdplatneZbycie->PIT36_StrataOdplatZbycInnychRzeczy}});
}

// The answers keep their values when the form has no section for the paid sum.
void TZaliczkiSkala::ReadWplacone(TPITSkala& pForm, bool pMessages) {
  TPIT36_SumaWplaconychZaliczek* suma =
      pForm.KwDoZaplaty != nullptr ? pForm.KwDoZaplaty->PIT36_SumaWplaconychZaliczek : nullptr;
  if (suma == nullptr) return;
  Wplacone().ReadFrom(suma->PIT36_SumaWplaconychZaliczek_DodatkDzialan, suma, pMessages);
}

// Pairs by index; in a year without the totals the answers are null.
void TZaliczkiSkala::ReadRazem(const TZaliczkiSkalaSekcje& s) {
  const std::array<TAsyCurrency*, 4> razem = Razem();
  for (std::size_t t = 0; t < razem.size(); ++t) AsyReadFrom({{razem[t], s.Razem[t]}});
}

// Fills an item that Rebuild has just added. A PIT-37 ends after the shared sections; the
// business, the rental, the months and the totals are read from a PIT-36 alone.
void TZaliczkiSkala::LoadFrom(TPITSkala& pForm, int pKolumna) {
  const TZaliczkiSkalaSekcje s = ZaliczkiSkalaKolumny(pForm, pKolumna);
  ReadSources(s, false);
  ReadWplacone(pForm, true);
  if (!pForm.JestPIT36()) return;
  ReadPIT36Sources(s, false);
  // The business's and the rental's advances put in one position come
  // back each to its source.
  if (const TZaliczkiDGINajmu razem = ZaliczkiWPozycjiDG(s); razem.DG && razem.Najem) {
    // ReadPIT36Sources has just put the whole joined amount into the business's answer, so the
    // split has to come after it and overwrite it. A position holding 300 and 200 first gives 500
    // for the business, then 300 for the business and 200 for the rental.
    TAsyCurrency* dg = ThisYear().ZaliczkaDGZPodpozycjami ? FDzialGosp->FSumaNaleznychZaliczek
                                                          : FDzialGosp->FZaliczkaNalezna;
    if (dg != nullptr) dg->SetAsVariant(vaxo::TAsyAmount{*razem.DG});
    FNajem->FZaliczka->SetAsVariant(vaxo::TAsyAmount{*razem.Najem});
  }
  ReadWplacone(pForm, true);
  std::array<TMiesiace*, 7> tabele = Tabele();
  // ReadMiesiace asks for the month's position through the lambda, so the same call serves all the
  // tables, with t as the pairing index.
  for (std::size_t t = 0; t < tabele.size(); ++t)
    ReadMiesiace(*tabele[t], [&s, t](int m) { return s.Miesiac(t, m); });
  ReadRazem(s);
}

// Brings the item to the state of one without a return. The totals are checked for null because
// not each year creates them; the sources and the paid sum exist in all years.
void TZaliczkiSkala::SetNull() {
  for (TZaliczkiZrodloBase* zrodlo : std::initializer_list<TZaliczkiZrodloBase*>{
           FStosunekPracy, FEmeryturaKraj, FDzialGosp, FDSPR, FDzialOsob, FNajem, FPrawaAutor,
           FOdplatneZbycie, FInneZrodla})
    zrodlo->SetNull();
  for (TAsyField* answer :
       std::initializer_list<TAsyField*>{FZaliczkiWplacone_DodatkDzialan_Tak,
                                         FZaliczkiWplacone_DodatkDzialan_Nie, FZaliczkiWplacone})
    answer->SetAsVariant({});
  for (TMiesiace* tabela : Tabele()) NullMiesiace({tabela});
  for (TAsyCurrency* total : Razem())
    if (total != nullptr) total->SetAsVariant({});
}

void TZaliczkiSkala::Update() {
  TZaliczki::Update();
  // Under a joint settlement there is one return and it is looked up under the taxpayer, even for
  // the spouse's item. The person comes back into play when the columns are chosen by Kogo().
  THZestaw* holder = Holder();
  THolder* found = nullptr;
  if (holder != nullptr)
    found = holder->PITSkala(holder->GetRodzajRozliczenia() == rroMalzonkowRazem ? kdPod : Kogo());
  auto* form = found != nullptr ? dynamic_cast<TPITSkala*>(found->Form()) : nullptr;
  // Without a return there is nothing to show, and figures left from an earlier one would look
  // current.
  if (form == nullptr) {
    SetNull();
    return;
  }
  const TZaliczkiSkalaSekcje s = ZaliczkiSkalaOsoby(*form, Kogo());
  ReadSources(s, true);
  if (form->JestPIT36()) {
    ReadPIT36Sources(s, true);
    // Under a joint settlement both items show the one paid sum of the
    // return: its messages are the taxpayer's.
    auto* col = dynamic_cast<TAsyCollection*>(Parent());
    // The spouse's item is silent only when the taxpayer's item is there to speak. If it stands
    // alone, ItemCount() is 1 and it gives the messages itself.
    ReadWplacone(*form, !(Kogo() == kdMal && holder->GetRodzajRozliczenia() == rroMalzonkowRazem &&
                          col != nullptr && col->ItemCount() > 1));
    for (TMiesiace* tabela : Tabele()) ReadBackMiesiace({tabela});
    ReadRazem(s);
  }
  // On a PIT-37 a paid sum that is already filled stays open to change. CheckErrors disables it
  // once it is empty, provided both yes / no answers are unset and no PIT-36 is required.
  if (form->JestPIT37() && !FZaliczkiWplacone->Empty()) {
    FZaliczkiWplacone->SetEnabled(true);
    FZaliczkiWplacone->SetReadOnly(false);
    FZaliczkiWplacone->SetResult(false);
  }
  // These figures are read from the return, whose own modules hold the details. They are disabled
  // for a PIT-37 too; the totals may be null, which Disable passes over.
  Disable({FDzialGosp->FPrzychod, FDzialGosp->FKoszty, FDzialGosp->FDochod, FDzialGosp->FStrata,
           FDzialGosp->FDochodDG, FDSPR->FPrzychod, FDSPR->FKoszty, FDSPR->FDochod, FDSPR->FStrata,
           FNajem->FPrzychod, FNajem->FKoszty, FNajem->FDochod, FNajem->FStrata,
           FZaliczkiArt44ust1Razem, FNaleznPodatekArt30gMRazem, FZaplaconPodatekArt30gMRazem,
           FZaplaconZalArt44Ust1MRazem});
}

// Spreads the total typed here over the person's domestic employments by changing just the first.
// With advances of 100, 200 and 50, typing 400 leaves 200 and 50 alone and gives the first 400 -
// 250 = 150. Typing 200 is less than 250, so a message is shown and false tells NotifyChange to
// refuse the change.
bool TZaliczkiSkala::PrzeniesZaliczkePracy(TAsystent* pRoot) {
  // With no module of employments there is nowhere to pass the amount, and the change is accepted
  // as it is.
  if (pRoot == nullptr || pRoot->StosunekPracy() == nullptr) return true;
  // Keeps the module's order, which decides which employment counts as the first.
  std::vector<TStosunekPracy*> prace;
  for (TSubNode* node : pRoot->StosunekPracy()->Items()) {
    auto* praca = dynamic_cast<TStosunekPracy*>(node);
    if (praca != nullptr && praca->Polska() && praca->Kogo() == Kogo()) prace.push_back(praca);
  }
  if (prace.empty()) return true;
  // The advance typed here is the person's total of every domestic
  // employment: the first one takes what the others did not, so that the
  // employments' answers add up to the figure the return holds.
  vaxo::TAsyVariant pierwsza = FStosunekPracy->FZaliczka->GetAsVariant();
  // An answer without an amount skips the arithmetic and is handed to the first employment
  // unchanged; the others keep their advances.
  if (const std::optional<Currency> razem = AsyAmountOf(FStosunekPracy->FZaliczka)) {
    Currency pozostale = 0;
    // Starts at 1 because the first employment's old advance is about to be replaced. An
    // employment without an advance adds 0.
    for (std::size_t i = 1; i < prace.size(); ++i)
      pozostale = AmountAdd(pozostale, AsyAmountOf(prace[i]->FZaliczka).value_or(0));
    // Equality is allowed and gives the first employment 0.
    if (*razem < pozostale) {
      if (vaxo::IPtr<vaxo::IAsystentDialogs> dialogs = pRoot->AsystentDialogs())
        dialogs->Komunikat(kZaliczkaPracyPonizejPozostalych);
      return false;
    }
    // With one employment the typed value is passed on unaltered.
    if (prace.size() > 1) pierwsza = vaxo::TAsyAmount{AmountSub(*razem, pozostale)};
  }
  // Notifications are held back on this item and on the employment, so that storing the amount
  // does not start another round of change handling.
  AsyWithoutNotifications(*this, [&] {
    AsyWithoutNotifications(*prace.front(),
                            [&] { prace.front()->FZaliczka->SetAsVariant(pierwsza); });
  });
  return true;
}

// Follows up changes made by the user. Those that arise while another change is handled, or while
// the root updates its nodes, go straight to the base class; otherwise refreshing the item would
// spread figures as if they had been typed.
void TZaliczkiSkala::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  TAsystent* root = Asystent();
  if (!ChangeNotificationProcessing() && (root == nullptr || !root->InNodeUpdating())) {
    // Comes first because it may refuse: the paid sum's handling and the base class then do not
    // see the change at all.
    if (Node == FStosunekPracy->FZaliczka && !PrzeniesZaliczkePracy(root)) {
      Accept = false;
      return;
    }
    // Whatever Wplacone() sets in response must not come back here as a further change.
    AsyWithoutNotifications(*this, [&] { Wplacone().Changed(Node); });
  }
  TZaliczki::NotifyChange(Sender, Node, Accept);
}

void TZaliczkiSkala::CheckErrors() {
  TZaliczki::CheckErrors();
  TAsystent* root = Asystent();
  auto* col = dynamic_cast<TZaliczkiSkalaCol*>(Parent());
  if (root == nullptr || col == nullptr) return;
  const bool joint = AsySettlement(*this) == rroMalzonkowRazem;
  bool only37 = false;
  // The question is what the other modules require. With the lock on, this collection passes the
  // value through instead of adding its own demand, which would make the answer depend on itself.
  col->SetLockRequiredSkalatype(true);
  try {
    // PIT-37 is the starting value, so getting it back means that nobody asked for more. Under a
    // joint settlement the same must hold for the other person, since both share one return.
    only37 = root->RequiredSkalaType(Kogo(), vaxo::rp_PIT37) == vaxo::rp_PIT37;
    if (joint)
      only37 =
          only37 && root->RequiredSkalaType(InnaOsoba(Kogo()), vaxo::rp_PIT37) == vaxo::rp_PIT37;
  } catch (...) {
    // The lock must not outlive a failure: the collection would go on passing values through and
    // its demand for a PIT-36 would be lost.
    col->SetLockRequiredSkalatype(false);
    throw;
  }
  col->SetLockRequiredSkalatype(false);
  // A PIT-37 has no paid advances of its own to answer.
  if (only37 && !FZaliczkiWplacone_DodatkDzialan_Tak->Value() &&
      !FZaliczkiWplacone_DodatkDzialan_Nie->Value() && FZaliczkiWplacone->Empty())
    Disable({FZaliczkiWplacone_DodatkDzialan_Tak, FZaliczkiWplacone_DodatkDzialan_Nie,
             FZaliczkiWplacone});
}

// Says why the item must stay, or gives an empty string when it may go. It must stay while the
// person has data in a module taxed by the scale, or an information return that calls for it.
std::string TZaliczkiSkala::DeleteRefusal() {
  TAsystent* root = Asystent();
  if (root == nullptr) return {};
  const TKogoDane kogo = Kogo();
  // A module the root does not have counts as one without data.
  const auto has = [kogo](auto* module) { return module != nullptr && module->HasData(kogo); };
  const auto hasSkala = [kogo](auto* module) {
    return module != nullptr && module->HasData(kogo, false);
  };
  bool needed =
      has(root->StosunekPracy()) || has(root->Emerytura()) || hasSkala(root->DGZasadyOgolne()) ||
      hasSkala(root->DzialySpecjalneProdukcjiRolnej()) ||
      has(root->DzialySpecjalneProdukcjiRolnejBezKsiag()) || has(root->DzialalnoscOsobista()) ||
      has(root->NajemSkala()) || has(root->PrawaAutorskie()) || has(root->InneZrodla());
  THZestaw* holder = Holder();
  // The information returns are searched only if no module has settled the matter already.
  if (!needed && holder != nullptr) {
    for (THolderKind kind : {THPIT11, THPIT40A11A, THPITR})
      if (holder->FHolder(kind, kogo, false, 0, vaxo::rp_Default) != nullptr) needed = true;
    // Goes through the person's PIT-8C by index until there is no next one. Such a return counts
    // only when the advance withheld on a scholarship is filled; others do not hold up the
    // deletion.
    for (std::int32_t i = 0; !needed; ++i) {
      THolder* found = holder->FHolder(THPIT8C, kogo, false, i, vaxo::rp_Default);
      if (found == nullptr) break;
      auto* pit8c = dynamic_cast<TPIT8C*>(found->Form());
      if (pit8c != nullptr && pit8c->PIT8C_Stypendium != nullptr &&
          AsyAnyFilled({pit8c->PIT8C_Stypendium->PIT8C_StypendiumZalPobranaPrzezPlatnika}))
        needed = true;
    }
  }
  if (!needed) return {};
  return "Nie można usunąć modułu \"" + TextId() + (kogo == kdMal ? " małżonka" : " podatnika") +
         "\" - podanie tych danych jest wymagane jak istnieją inne moduły dot. opodatkowania wg "
         "skali podatkowej.";
}

// The refusal is checked before the base class removes anything. When there is one, the item stays
// and the user sees the reason, provided the root has dialogs to show it.
void TZaliczkiSkala::Delete() {
  const std::string refusal = DeleteRefusal();
  if (refusal.empty()) {
    TZaliczki::Delete();
    return;
  }
  if (TAsystent* root = Asystent())
    if (vaxo::IPtr<vaxo::IAsystentDialogs> dialogs = root->AsystentDialogs())
      dialogs->Komunikat(refusal);
}

// ---- The collection ----

TSubNode* TZaliczkiSkalaCol::NewItem(TKogoDane pKogo) {
  // Pairs the item with its facade in one object, as the collection's own factory does at the end.
  return NewNode<TNodeObject<TZaliczkiSkala, TZaliczkiSkalaFacade>>(this, pKogo);
}

// Empties the advance of one source in the person's items. pZrodlo picks the source from an item,
// so a single method serves all the sources of that type.
void TZaliczkiSkalaCol::EmptyAdvance(TKogoDane pKogo,
                                     TZaliczkiZrodlo* (*pZrodlo)(TZaliczkiSkala&)) {
  for (TZaliczkiSkala* item : ItemsOf<TZaliczkiSkala>(pKogo))
    pZrodlo(*item)->FZaliczka->SetAsVariant({});
}

// The base class answers first; whether there is an item of the spouse then decides if a joint
// settlement is asked for.
TEnumRodzajRozliczenia TZaliczkiSkalaCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) {
  return AsyJointForSpouse(TZaliczkiCollection::RequiredRodzajRozliczenia(pValue), Exist(kdMal));
}

// What the person's item asks for by itself: a PIT-36 when an answer needs one, a PIT-37 when
// there is other content, and rp_Default when there is no item or it is empty. The PIT-36 test has
// to come first, as such an item is not empty either.
vaxo::TPITSkalaRodzajPowiazan TZaliczkiSkalaCol::Demand(TKogoDane pKogo) {
  auto* item = static_cast<TZaliczkiSkala*>(FirstItemOf(pKogo));
  if (item == nullptr) return vaxo::rp_Default;
  if (item->NeedsPIT36()) return vaxo::rp_PIT36;
  return item->DeepEmpty() ? vaxo::rp_Default : vaxo::rp_PIT37;
}

vaxo::TPITSkalaRodzajPowiazan TZaliczkiSkalaCol::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  // Set by CheckErrors while it asks what the other modules require.
  if (FLockRequiredSkalatype) return pValue;
  if (AsySettlement(*this) != rroMalzonkowRazem) {
    const vaxo::TPITSkalaRodzajPowiazan demand = Demand(pKD);
    return demand != vaxo::rp_Default ? demand : pValue;
  }
  // One return serves both spouses, so pKD plays no part from here on and the larger demand wins.
  // A taxpayer content with a PIT-37 and a spouse with rental advances give a PIT-36 for both.
  const vaxo::TPITSkalaRodzajPowiazan pod = Demand(kdPod);
  const vaxo::TPITSkalaRodzajPowiazan mal = Demand(kdMal);
  if (pod == vaxo::rp_PIT36 || mal == vaxo::rp_PIT36) return vaxo::rp_PIT36;
  if (pod == vaxo::rp_PIT37 || mal == vaxo::rp_PIT37) return vaxo::rp_PIT37;
  return pValue;
}

void TZaliczkiSkalaCol::Update() {
  TZaliczkiCollection::Update();
  // While the assistant is rebuilt the items do not exist yet and are made from the returns; at
  // other times the existing ones are refreshed.
  if (AsyRebuilding(*this)) {
    Rebuild();
    return;
  }
  for (TSubNode* item : Items()) item->Update();
}

// Goes through the columns of the scale returns and adds an item for a person whose column has
// something to show. An untouched column gets none, so opening a return does not fill the module
// with empty items.
void TZaliczkiSkalaCol::Rebuild() {
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  const bool joint = holder->GetRodzajRozliczenia() == rroMalzonkowRazem;
  AsyForEachRebuildColumn(*this, [&](TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
    const TZaliczkiSkalaSekcje s = ZaliczkiSkalaKolumny(*pForm, pKolumna);
    // The paid sum and its yes / no belong to the return, not to the spouse.
    const bool own = pKogo == kdPod && !joint;
    TPIT36_SumaWplaconychZaliczek* suma =
        pForm->KwDoZaplaty != nullptr ? pForm->KwDoZaplaty->PIT36_SumaWplaconychZaliczek : nullptr;
    // Employment, personal activity and other sources are judged by chosen positions; the
    // remaining sections by whether the user entered anything in them.
    bool filled =
        (s.StosunekPracy != nullptr &&
         AsyAnyFilled({s.StosunekPracy->PIT36PIT37_PrzychSP,
                       s.StosunekPracy->PIT36PIT37_PrzychSP50ProcKoszty,
                       s.StosunekPracy->PIT36PIT37_ZalSP})) ||
        !NoUserData(s.Emerytura) || !NoUserData(s.DG) || !NoUserData(s.DSPR) ||
        (s.DzialOsob != nullptr && AsyAnyFilled({s.DzialOsob->PIT36PIT37_PrzychDzialOsob,
                                                 s.DzialOsob->PIT36PIT37_ZalDzialOsob})) ||
        !NoUserData(s.Najem) || !NoUserData(s.Prawa) ||
        (s.InneZrodla != nullptr && AsyAnyFilled({s.InneZrodla->PIT36PIT37_ZalInneZrodla}));
    // A paid sum alone is a reason for an item only for a taxpayer who does not settle jointly.
    if (own && suma != nullptr)
      filled = filled || AsyAnyFilled({suma}) ||
               !NoUserData(suma->PIT36_SumaWplaconychZaliczek_DodatkDzialan);
    // Indices 0 to 3 are the tax of art. 44 ust. 1b, the interest of art. 22e and the advances of
    // art. 44 ust. 1 and ust. 1a.
    for (std::size_t t = 0; t < 4; ++t) filled = filled || !NoUserData(s.Tabele[t]);
    // Leaves the lambda, so only this column is skipped and the walk goes on.
    if (!filled) return;
    // Add may give nullptr, in which case the column is left unread.
    TZaliczkiSkala* item = Add(pKogo);
    if (item != nullptr) item->LoadFrom(*pForm, pKolumna);
  });
}

// Empties the positions the items write, for both persons on the scale returns, so that an advance
// whose answer has since been cleared or deleted does not linger there.
void TZaliczkiSkalaCol::ClearForms() {
  TZaliczkiCollection::ClearForms();
  for (TPITSkala* form : AsyAllSkala(*this)) {
    for (TKogoDane kogo : {kdPod, kdMal}) {
      const TZaliczkiSkalaSekcje s = ZaliczkiSkalaOsoby(*form, kogo);
      if (s.StosunekPracy != nullptr) AsyEmptyNode(s.StosunekPracy->PIT36PIT37_ZalSP, false);
      if (s.Emerytura != nullptr) AsyEmptyNode(s.Emerytura->PIT36PIT37_ZalEmer, false);
      // The flag is true for nodes that have positions beneath them, here the sub-positions of the
      // advance and further down the monthly tables and the paid sum.
      if (s.DG != nullptr) AsyEmptyNode(s.DG->PIT36_ZalDG, true);
      if (s.DSPR != nullptr) AsyEmptyNode(s.DSPR->PIT36_ZalDSPR, false);
      if (s.DzialOsob != nullptr) AsyEmptyNode(s.DzialOsob->PIT36PIT37_ZalDzialOsob, false);
      if (s.Najem != nullptr) AsyEmptyNode(s.Najem->PIT36_ZalNajem, false);
      if (s.Prawa != nullptr) AsyEmptyNode(s.Prawa->PIT36PIT37_ZalPrawa, false);
      if (s.InneZrodla != nullptr) AsyEmptyNode(s.InneZrodla->PIT36PIT37_ZalInneZrodla, false);
      for (std::size_t t = 0; t < 4; ++t) AsyEmptyNode(s.Tabele[t], true);
    }
    // The paid sum belongs to the return, so it is emptied once per form, outside the loop over
    // the persons.
    if (form->KwDoZaplaty != nullptr)
      AsyEmptyNode(form->KwDoZaplaty->PIT36_SumaWplaconychZaliczek, true);
  }
}

// Finds or creates the person's return and writes the item to it. The check for an empty item has
// to precede the request for the holder.
void TZaliczkiSkalaCol::WriteItem(TZaliczkiSkala& pItem) {
  if (pItem.NothingToWrite()) return;
  TAsystent* root = Asystent();
  THZestaw* holder = Holder();
  if (root == nullptr || holder == nullptr) return;
  // This is only the starting value; the root's answer below decides, and it may be a PIT-36 for
  // reasons outside these two advances.
  const vaxo::TPITSkalaRodzajPowiazan required =
      !pItem.FDzialGosp->NaleznaEmpty() || !pItem.FDSPR->FZaliczka->Empty() ? vaxo::rp_PIT36
                                                                            : vaxo::rp_PIT37;
  // The spouse has a return of their own only when the spouses settle separately. In the other
  // cases the item goes to the taxpayer's return, where WriteTo finds the right column by person.
  const TKogoDane owner =
      holder->GetRodzajRozliczenia() == rroMalzonkowOsobno && pItem.Kogo() == kdMal ? kdMal : kdPod;
  THolder* found =
      holder->FHolder(THPITSkala, owner, true, 0, root->RequiredSkalaType(pItem.Kogo(), required));
  auto* form = found != nullptr ? dynamic_cast<TPITSkala*>(found->Form()) : nullptr;
  if (form != nullptr) pItem.WriteTo(*form);
}

void TZaliczkiSkalaCol::UpdateForms() {
  TZaliczkiCollection::UpdateForms();
  // The taxpayer's item is written before the spouse's, so on a joint return the spouse's write of
  // the shared paid sum comes second.
  for (TKogoDane kogo : {kdPod, kdMal})
    for (TZaliczkiSkala* item : ItemsOf<TZaliczkiSkala>(kogo)) WriteItem(*item);
}

// Keeps the paid sum and its yes / no equal in both spouses' items under a joint settlement. As in
// the item's handler, changes that come from processing or from an update are not followed up.
void TZaliczkiSkalaCol::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  TAsystent* root = Asystent();
  if (!ChangeNotificationProcessing() && (root == nullptr || !root->InNodeUpdating()) &&
      AsySettlement(*this) == rroMalzonkowRazem) {
    // The joint return has one paid sum: both persons' items show it.
    for (TSubNode* node : Items()) {
      auto* item = dynamic_cast<TZaliczkiSkala*>(node);
      if (item == nullptr) continue;
      // The position in this array selects the answer to copy into, so the array of the other item
      // below must list the same three in the same order.
      TAsyField* const own[] = {item->FZaliczkiWplacone, item->FZaliczkiWplacone_DodatkDzialan_Tak,
                                item->FZaliczkiWplacone_DodatkDzialan_Nie};
      for (std::size_t i = 0; i < 3; ++i) {
        if (Node != own[i]) continue;
        // With an item for just one of the spouses there is nothing to keep equal.
        auto* other = static_cast<TZaliczkiSkala*>(FirstItemOf(InnaOsoba(item->Kogo())));
        if (other == nullptr) break;
        TAsyField* const mirror[] = {other->FZaliczkiWplacone,
                                     other->FZaliczkiWplacone_DodatkDzialan_Tak,
                                     other->FZaliczkiWplacone_DodatkDzialan_Nie};
        // Without this guard the copied value would be reported as a change of the other item and
        // be copied back.
        AsyWithoutNotifications(*this, [&] { mirror[i]->SetAsVariant(own[i]->GetAsVariant()); });
      }
    }
  }
  // The base class is told of the change whether or not anything was mirrored.
  TZaliczkiCollection::NotifyChange(Sender, Node, Accept);
}

TZaliczkiSkalaCol* NewZaliczkiSkalaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TZaliczkiSkalaCol, TZaliczkiSkalaColFacade>>(parent);
}

}  // namespace calc::assistant
