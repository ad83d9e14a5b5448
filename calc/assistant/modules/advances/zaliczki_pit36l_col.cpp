// The module of the advances of the PIT-36L.
#include "calc/assistant/modules/advances/zaliczki_pit36l_col.h"

#include "calc/assistant/modules/advances/zaliczki_facades.h"
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/modules/other_sources/dspr_col.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit36l/pit36l.h"

namespace calc::assistant {
namespace {

// Carries a person's PIT-36L advances between the assistant's answers and the return: the amounts
// due, the monthly tables, the yearly totals and the sum paid. The tax year decides the shape, as
// CreateChildren makes either the yes / no of the paid sum or the extra tables with totals, and
// the other methods follow what was made. PozycjeMiesieczne lists the form's positions in the same
// order as Tabele() and Razem() list the answers, so reading and writing pair them by index. On a
// rebuild the collection fills items through ReadFrom; UpdateForms sends them back through WriteTo
// unless NothingToWrite holds.
class TZaliczkiPIT36LFacade
    : public TZaliczkiFacade<TZaliczkiPIT36L, vaxo::IZaliczkiPIT36LWplacone> {
 public:
  VAXO_ASY_ITEM_ANSWER(IZaliczkiDGLiniowka, DzialGosp)
  VAXO_ASY_ITEM_ANSWER(IZaliczkiZrodlo, DSPR)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaliczkiWplacone)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, ZaliczkiWplacone_DodatkDzialan_Tak)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, ZaliczkiWplacone_DodatkDzialan_Nie)
  VAXO_ASY_ITEM_MONTH(PodatekArt44ust1b)
  VAXO_ASY_ITEM_MONTH(OdsetkiArt22eUst1)
  VAXO_ASY_ITEM_MONTH(ZaliczkiArt44ust1)
  VAXO_ASY_ITEM_MONTH(NaleznPodatekArt30gM)
  VAXO_ASY_ITEM_MONTH(ZaplaconPodatekArt30gM)
  VAXO_ASY_ITEM_MONTH(ZaplaconZalArt44Ust1Pkt1M)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaliczkiArt44ust1Razem)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, NaleznPodatekArt30gRazem)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaplaconPodatekArt30gRazem)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaplaconZalArt44Ust1Pkt1Razem)

 protected:
  ~TZaliczkiPIT36LFacade() = default;
};

using TZaliczkiPIT36LColFacade =
    TZaliczkiColFacade<TZaliczkiPIT36LCol, vaxo::IZaliczkiPIT36LCol, vaxo::IZaliczkiPIT36L>;

// The monthly positions of the return, in the order of the item's tables,
// and the yearly totals; a table the year has not is empty.
struct TPIT36LMiesiace {
  // Index t here must mean the same table as index t of TZaliczkiPIT36L::Tabele(). Index 3, for
  // example, is FNaleznPodatekArt30gM on one side and PIT36L_NaleznPodatekArt30gM on the other.
  std::array<const TKwotyMiesieczne*, 6> Tabele{};
  // The totals start with the third table: Razem[0] belongs to Tabele[2] and Razem[3] to
  // Tabele[5].
  std::array<TPoleFormularza*, 4> Razem{};

  // pMiesiac must be 1 to 12 and pTabela below 6, as neither is checked. Miesiac(3, 5) gives
  // element 4 of PIT36L_NaleznPodatekArt30gM. A table that is nullptr gives nullptr for each
  // month.
  TPoleFormularza* Miesiac(std::size_t pTabela, int pMiesiac) const {
    const TKwotyMiesieczne* tabela = Tabele[pTabela];
    return tabela != nullptr ? (*tabela)[static_cast<std::size_t>(pMiesiac - 1)] : nullptr;
  }
};

// Collects pointers into the form and copies no amounts, so the result is usable only while pForm
// lives. The tables that sit in nodes of their own are tested for nullptr before the address of
// their months is taken.
TPIT36LMiesiace PozycjeMiesieczne(TPIT36L& pForm) {
  TPIT36LMiesiace p;
  p.Tabele = {pForm.PIT36L_ZryczPodDochArt44Ust1b != nullptr
                  ? &pForm.PIT36L_ZryczPodDochArt44Ust1b->Miesiace
                  : nullptr,
              pForm.PIT36L_OdsetkiArt22eUst1Pkt4IUst2 != nullptr
                  ? &pForm.PIT36L_OdsetkiArt22eUst1Pkt4IUst2->Miesiace
                  : nullptr,
              // The year without the art. 30g tables keeps the art. 44
              // ust. 1 pkt 1 advances due in a table of its own.
              ThisYear().MiesieczneZaliczkiIPodatekArt30g ? &pForm.PIT36L_NaleznZalArt44Ust1Pkt1M
              : pForm.PIT36L_ZalArt44Ust1Pkt1 != nullptr  ? &pForm.PIT36L_ZalArt44Ust1Pkt1->Miesiace
                                                          : nullptr,
              &pForm.PIT36L_NaleznPodatekArt30gM, &pForm.PIT36L_ZaplaconPodatekArt30gM,
              &pForm.PIT36L_ZaplaconZalArt44Ust1Pkt1M};
  p.Razem = {pForm.PIT36L_NaleznZalArt44Ust1Pkt1Razem, pForm.PIT36L_NaleznPodatekArt30gRazem,
             pForm.PIT36L_ZaplaconPodatekArt30gRazem, pForm.PIT36L_ZaplaconZalArt44Ust1Pkt1Razem};
  return p;
}

// Gives nullptr without a holder, without an entry for the person, or when the entry's form is not
// a TPIT36L. pCreate true lets the holder make the missing return, so only UpdateForms passes it.
TPIT36L* PIT36LOsoby(const TSubNode& pNode, TKogoDane pKogo, bool pCreate) {
  THZestaw* holder = pNode.Holder();
  THolder* found =
      holder != nullptr ? holder->FHolder(THPIT36L, pKogo, pCreate, 0, vaxo::rp_Default) : nullptr;
  return found != nullptr ? dynamic_cast<TPIT36L*>(found->Form()) : nullptr;
}

TSubNode* NewZaliczkiPIT36L(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TZaliczkiPIT36L, TZaliczkiPIT36LFacade>>(pParent, pKogo);
}

}  // namespace

// The year is consulted here, and the rest of the item mostly goes by which pointers were set.
// MaPytanieWplacone, for example, only looks at whether FZaliczkiWplacone_DodatkDzialan_Tak
// exists.
void TZaliczkiPIT36L::CreateChildren() {
  TZaliczki::CreateChildren();
  FDzialGosp = NewZaliczkiDGLiniowka(this);
  FDSPR = NewZaliczkiZrodlo(this);
  FZaliczkiWplacone = NewAsyCurrency(this);
  if (!ThisYear().MiesieczneZaliczkiIPodatekArt30g) {
    // The user types the sum paid when it differs from the advances due.
    FZaliczkiWplacone_DodatkDzialan_Tak = NewAsyBoolean(this);
    FZaliczkiWplacone_DodatkDzialan_Nie = NewAsyBoolean(this);
    NewMiesiace(this, {&FPodatekArt44ust1b, &FOdsetkiArt22eUst1, &FZaliczkiArt44ust1});
    // Leaving here keeps the last three tables and the four totals at nullptr, so code that walks
    // Tabele() or Razem() has to expect empty entries.
    return;
  }
  // In this year the paid sum is marked as a result, like the totals below, and there is no yes /
  // no beside it.
  FZaliczkiWplacone->SetResult(true);
  NewMiesiace(
      this, {&FPodatekArt44ust1b, &FOdsetkiArt22eUst1, &FZaliczkiArt44ust1, &FNaleznPodatekArt30gM,
             &FZaplaconPodatekArt30gM, &FZaplaconZalArt44Ust1Pkt1M});
  for (TAsyCurrency** total : {&FZaliczkiArt44ust1Razem, &FNaleznPodatekArt30gRazem,
                               &FZaplaconPodatekArt30gRazem, &FZaplaconZalArt44Ust1Pkt1Razem}) {
    *total = NewAsyCurrency(this);
    (*total)->SetResult(true);
  }
}

// WriteTo and ReadFrom match this order by index with PozycjeMiesieczne. Swapping two entries here
// alone would send amounts to the wrong table without any compile error, since the entries share
// one type.
std::array<TMiesiace*, 6> TZaliczkiPIT36L::Tabele() {
  return {&FPodatekArt44ust1b,    &FOdsetkiArt22eUst1,      &FZaliczkiArt44ust1,
          &FNaleznPodatekArt30gM, &FZaplaconPodatekArt30gM, &FZaplaconZalArt44Ust1Pkt1M};
}

std::array<TAsyCurrency*, 4> TZaliczkiPIT36L::Razem() const {
  return {FZaliczkiArt44ust1Razem, FNaleznPodatekArt30gRazem, FZaplaconPodatekArt30gRazem,
          FZaplaconZalArt44Ust1Pkt1Razem};
}

// Looks at the answers that WriteTo would send, not at everything in the item. An item with only
// FDSPR->FKoszty filled still counts as having nothing to write, because costs are read from the
// return but not written to it.
bool TZaliczkiPIT36L::NothingToWrite() {
  if (!FDzialGosp->NaleznaEmpty() || !FDSPR->FZaliczka->Empty() || !FZaliczkiWplacone->Empty())
    return false;
  // Wplacone() bundles the yes / no with the sum, so it is used only after MaPytanieWplacone has
  // shown that the two answers exist.
  if (MaPytanieWplacone() && Wplacone().LastChangeToWrite(*this)) return false;
  for (TMiesiace* tabela : Tabele())
    if (!MiesiaceEmpty({tabela})) return false;
  // The totals are nullptr in the year that asks the yes / no, hence the test before Empty().
  for (TAsyCurrency* total : Razem())
    if (total != nullptr && !total->Empty()) return false;
  return true;
}

// Sends only advances, monthly amounts, totals and the paid sum. Revenue, costs, income and loss
// of FDzialGosp and FDSPR go one way, from the return to the item in ReadFrom.
void TZaliczkiPIT36L::WriteTo(TPIT36L& pForm) {
  AsyWrite(FDzialGosp->FZaliczkaNalezna, pForm.PIT36L_ZaliczkaDG);
  // The two partial amounts are positions below the advance itself, so they can be reached only
  // when that node exists.
  if (TPIT36L_ZaliczkaDG* zaliczka = pForm.PIT36L_ZaliczkaDG) {
    AsyWrite(FDzialGosp->Fpp1ZaliczkaDG, zaliczka->PIT36L_pp1ZaliczkaDG);
    AsyWrite(FDzialGosp->Fpp2ZaliczkaDG, zaliczka->PIT36L_pp2ZaliczkaDG);
  }
  AsyWrite(FDSPR->FZaliczka, pForm.PIT36L_ZaliczkaDSPR);
  const TPIT36LMiesiace p = PozycjeMiesieczne(pForm);
  std::array<TMiesiace*, 6> tabele = Tabele();
  // All six tables are walked in either kind of year; where a table was not made, the answer
  // handed to AsyWrite is nullptr.
  for (int m = 1; m <= 12; ++m)
    for (std::size_t t = 0; t < tabele.size(); ++t)
      AsyWrite(Miesiac(*tabele[t], m), p.Miesiac(t, m));
  const std::array<TAsyCurrency*, 4> razem = Razem();
  for (std::size_t t = 0; t < razem.size(); ++t) AsyWrite(razem[t], p.Razem[t]);
  // The paid sum has two homes: PIT36L_SumaWplatDokonPrzezPodatn in the year without the question,
  // and PIT36L_SumaZaliczekWplaconych, together with its yes / no, in the year with it.
  if (!MaPytanieWplacone()) {
    AsyWrite(FZaliczkiWplacone, pForm.PIT36L_SumaWplatDokonPrzezPodatn);
    return;
  }
  TPIT36L_SumaZaliczekWplaconych* suma = pForm.PIT36L_SumaZaliczekWplaconych;
  Wplacone().WriteTo(suma != nullptr ? suma->PIT36L_SumaZaliczekWplaconych_DodatkDzialan : nullptr,
                     suma);
}

// Fills the item from the return, with the same index pairing and the same choice of home for the
// paid sum as WriteTo.
void TZaliczkiPIT36L::ReadFrom(TPIT36L& pForm) {
  AsyReadFrom({{FDzialGosp->FPrzychod, pForm.PIT36L_PrzychDG},
               {FDzialGosp->FKoszty, pForm.PIT36L_KosztyDG},
               {FDzialGosp->FDochod, pForm.PIT36L_DochodDG},
               {FDzialGosp->FStrata, pForm.PIT36L_StrataDG},
               {FDzialGosp->FZaliczkaNalezna, pForm.PIT36L_ZaliczkaDG},
               {FDSPR->FPrzychod, pForm.PIT36L_PrzychDSPR},
               {FDSPR->FKoszty, pForm.PIT36L_KosztyDSPR},
               {FDSPR->FDochod, pForm.PIT36L_DochodDSPR},
               {FDSPR->FStrata, pForm.PIT36L_StrataDSPR},
               {FDSPR->FZaliczka, pForm.PIT36L_ZaliczkaDSPR}});
  if (TPIT36L_ZaliczkaDG* zaliczka = pForm.PIT36L_ZaliczkaDG)
    AsyReadFrom({{FDzialGosp->Fpp1ZaliczkaDG, zaliczka->PIT36L_pp1ZaliczkaDG},
                 {FDzialGosp->Fpp2ZaliczkaDG, zaliczka->PIT36L_pp2ZaliczkaDG}});
  const TPIT36LMiesiace p = PozycjeMiesieczne(pForm);
  std::array<TMiesiace*, 6> tabele = Tabele();
  for (std::size_t t = 0; t < tabele.size(); ++t)
    ReadMiesiace(*tabele[t], [&p, t](int m) { return p.Miesiac(t, m); });
  const std::array<TAsyCurrency*, 4> razem = Razem();
  for (std::size_t t = 0; t < razem.size(); ++t) AsyReadFrom({{razem[t], p.Razem[t]}});
  if (!MaPytanieWplacone()) {
    AsyReadFrom({{FZaliczkiWplacone, pForm.PIT36L_SumaWplatDokonPrzezPodatn}});
    return;
  }
  // If the node of the sum is absent, the yes / no and the sum keep their present values.
  if (TPIT36L_SumaZaliczekWplaconych* suma = pForm.PIT36L_SumaZaliczekWplaconych)
    Wplacone().ReadFrom(suma->PIT36L_SumaZaliczekWplaconych_DodatkDzialan, suma, true);
}

// Takes the values from the person's return when there is one, and otherwise empties the whole
// item, so no amounts linger from a return that is gone. The lookup passes pCreate false, so
// refreshing does not ask for a new return.
void TZaliczkiPIT36L::Update() {
  TZaliczki::Update();
  if (TPIT36L* form = PIT36LOsoby(*this, Kogo(), false)) {
    ReadFrom(*form);
    return;
  }
  FDzialGosp->SetNull();
  FDSPR->SetNull();
  FZaliczkiWplacone->SetAsVariant({});
  // The yes / no answers exist only in the year that asks them; in the other year these pointers
  // are nullptr.
  if (MaPytanieWplacone()) {
    FZaliczkiWplacone_DodatkDzialan_Tak->SetAsVariant({});
    FZaliczkiWplacone_DodatkDzialan_Nie->SetAsVariant({});
  }
  for (TMiesiace* tabela : Tabele()) NullMiesiace({tabela});
  for (TAsyCurrency* total : Razem())
    if (total != nullptr) total->SetAsVariant({});
}

// Acts only in the year with the question. The yes / no and the sum are brought into line before
// the base class handles the change, with notifications off, and not while another notification or
// a node update by the root is running.
void TZaliczkiPIT36L::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  TAsystent* root = Asystent();
  if (MaPytanieWplacone() && !ChangeNotificationProcessing() &&
      (root == nullptr || !root->InNodeUpdating()))
    AsyWithoutNotifications(*this, [&] { Wplacone().Changed(Node); });
  TZaliczki::NotifyChange(Sender, Node, Accept);
}

void TZaliczkiPIT36L::CheckErrors() {
  TZaliczki::CheckErrors();
  CheckDeceasedSpouse();
}

// Blocks the deletion while the person has data in DGZasadyOgolne or in
// DzialySpecjalneProdukcjiRolnej; a message then explains why the item stays.
void TZaliczkiPIT36L::Delete() {
  TAsystent* root = Asystent();
  const bool needed =
      root != nullptr &&
      ((root->DGZasadyOgolne() != nullptr && root->DGZasadyOgolne()->HasData(Kogo(), true)) ||
       (root->DzialySpecjalneProdukcjiRolnej() != nullptr &&
        root->DzialySpecjalneProdukcjiRolnej()->HasData(Kogo(), true)));
  if (!needed) {
    TZaliczki::Delete();
    return;
  }
  // needed can be true only when root is not nullptr, so root is used here without another test.
  if (vaxo::IPtr<vaxo::IAsystentDialogs> dialogs = root->AsystentDialogs())
    dialogs->Komunikat("Nie można usunąć modułu \"" + TextId() +
                       (Kogo() == kdMal ? " małżonka" : " podatnika") +
                       "\" - podanie tych danych jest wymagane jak istnieją inne moduły dot. "
                       "opodatkowania wg liniówki.");
}

TSubNode* TZaliczkiPIT36LCol::NewItem(TKogoDane pKogo) { return NewZaliczkiPIT36L(this, pKogo); }

TAsyCollection::TItemFactory TZaliczkiPIT36LCol::ItemClass() {
  return [](TAsyCollection* pParent) { return NewZaliczkiPIT36L(pParent, kdUndef); };
}

// Narrows the kind of settlement to one that fits a separate return. Items with data count, not
// mere existence. Data of the spouse gives rroMalzonkowOsobno whatever was passed in. With data of
// the taxpayer only, rroMalzonkowRazem becomes rroMalzonkowOsobno and
// rroOsobySamotnieWychowujacejDziecko becomes rroPodatnika; other values pass unchanged.
TEnumRodzajRozliczenia TZaliczkiPIT36LCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  pValue = TZaliczkiCollection::RequiredRodzajRozliczenia(pValue);
  // The PIT-36L is each spouse's own return.
  if (HasItemDataOf(kdMal)) return rroMalzonkowOsobno;
  // An item not yet given to a person (kdUndef) weighs the same as one of the taxpayer.
  const bool any = HasItemDataOf(kdPod) || HasItemDataOf(kdUndef);
  if (pValue == rroMalzonkowRazem && any) return rroMalzonkowOsobno;
  if (pValue == rroOsobySamotnieWychowujacejDziecko && any) return rroPodatnika;
  return pValue;
}

// Outside a rebuild the items refresh themselves. During a rebuild an item is added for each
// person whose return has something in the tested positions, and is filled at once by ReadFrom.
void TZaliczkiPIT36LCol::Update() {
  TZaliczkiCollection::Update();
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  for (TKogoDane kogo : {kdPod, kdMal}) {
    TPIT36L* form = PIT36LOsoby(*this, kogo, false);
    if (form == nullptr) continue;
    const TPIT36LMiesiace p = PozycjeMiesieczne(*form);
    bool filled =
        AsyAnyFilled({form->PIT36L_PrzychDG, form->PIT36L_KosztyDG, form->PIT36L_ZaliczkaDG,
                      form->PIT36L_PrzychDSPR, form->PIT36L_KosztyDSPR, form->PIT36L_ZaliczkaDSPR,
                      form->PIT36L_SumaWplatDokonPrzezPodatn, form->PIT36L_SumaZaliczekWplaconych});
    if (TPIT36L_SumaZaliczekWplaconych* suma = form->PIT36L_SumaZaliczekWplaconych)
      filled = filled || (suma->PIT36L_SumaZaliczekWplaconych_DodatkDzialan != nullptr &&
                          !suma->PIT36L_SumaZaliczekWplaconych_DodatkDzialan->DeepNull());
    for (TFormNode* tabela : std::initializer_list<TFormNode*>{
             form->PIT36L_ZryczPodDochArt44Ust1b, form->PIT36L_OdsetkiArt22eUst1Pkt4IUst2})
      filled = filled || (tabela != nullptr && !tabela->BrakDanychUzytkownika());
    // Starts at table 2 because tables 0 and 1 were tested as whole nodes just above.
    for (std::size_t t = 2; t < p.Tabele.size(); ++t)
      for (int m = 1; m <= 12; ++m) filled = filled || AsyAnyFilled({p.Miesiac(t, m)});
    if (!filled) continue;
    if (TZaliczkiPIT36L* item = Add(kogo)) item->ReadFrom(*form);
  }
}

void TZaliczkiPIT36LCol::ClearForms() {
  TZaliczkiCollection::ClearForms();
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  // Goes through every entry of the holder, so returns of persons without an item are emptied too.
  // Revenue, costs, income and loss are left alone, as WriteTo would not put them back.
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* item = holder->GetItem(i);
    auto* form = item->Kind() == THPIT36L ? dynamic_cast<TPIT36L*>(item->Form()) : nullptr;
    if (form == nullptr) continue;
    for (TFormNode* node : std::initializer_list<TFormNode*>{
             form->PIT36L_ZaliczkaDG, form->PIT36L_ZaliczkaDSPR,
             form->PIT36L_ZryczPodDochArt44Ust1b, form->PIT36L_OdsetkiArt22eUst1Pkt4IUst2})
      AsyEmptyNode(node, true);
    const TPIT36LMiesiace p = PozycjeMiesieczne(*form);
    // Tables 0 and 1 were emptied with their nodes above; from index 2 the months are emptied one
    // at a time.
    for (std::size_t t = 2; t < p.Tabele.size(); ++t)
      for (int m = 1; m <= 12; ++m) AsyEmptyNode(p.Miesiac(t, m), false);
    for (TPoleFormularza* total : p.Razem) AsyEmptyNode(total, false);
    AsyEmptyNode(form->PIT36L_SumaWplatDokonPrzezPodatn, false);
    // The typed sum with its yes / no, in the year that has them.
    AsyEmptyNode(form->PIT36L_SumaZaliczekWplaconych, true);
  }
}

void TZaliczkiPIT36LCol::UpdateForms() {
  TZaliczkiCollection::UpdateForms();
  for (TKogoDane kogo : {kdPod, kdMal}) {
    for (TZaliczkiPIT36L* item : ItemsOf<TZaliczkiPIT36L>(kogo)) {
      // The test comes before the lookup because the lookup passes pCreate true: an item without
      // anything to write must not bring a PIT-36L into being.
      if (item->NothingToWrite()) continue;
      if (TPIT36L* form = PIT36LOsoby(*this, kogo, true)) item->WriteTo(*form);
    }
  }
}

TZaliczkiPIT36LCol* NewZaliczkiPIT36LCol(TSysNode* parent) {
  return NewNode<TNodeObject<TZaliczkiPIT36LCol, TZaliczkiPIT36LColFacade>>(parent);
}

}  // namespace calc::assistant
