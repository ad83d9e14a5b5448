// The module of special branches of agricultural production kept in books.
#include "calc/assistant/modules/other_sources/dspr_col.h"

#include "calc/assistant/modules/business/business_support.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pitds/pitds.h"

namespace calc::assistant {
namespace {

// Keeps a person's special branches of agricultural production and carries them to and from the
// sections of PIT/DS annexes. An item holds the answers, including two pairs of alternatives:
// scale or flat rate, and run alone or in a partnership. The collection reads both choices to pick
// the host return and the kind of section, then counts the person's items to find the annex and
// the section in it. Writing and rebuilding share SectionOf, so an answer goes out to and comes
// back from the same field. The collection also tells the root which settlement and which scale
// return its items call for.
class TDsprFacade : public TAsyNodeFacade<vaxo::IDzialySpecjalneProdukcjiRolnej> {
 public:
  vaxo::TKogoDanePIT GetKogo() noexcept override { return THolder::Convert(ItemNode().Kogo()); }
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, FormaOpodatSkala)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, FormaOpodatLiniowka)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DzialalnoscJednoosobowa)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DzialalnoscSpolka)
  VAXO_ASY_ITEM_ANSWER(IAsyText, MiejsceProwadzenia)
  VAXO_ASY_ITEM_ANSWER(IAsyText, Rodzaj)
  VAXO_ASY_ITEM_ANSWER(IAsyText, Numer)
  VAXO_ASY_ITEM_ANSWER(IAsyInteger, Rozmiar)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DochodStrata)
  VAXO_ASY_ITEM_ANSWER(IAsyFloat, Udzial)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PrzychodSpolki)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KosztySpolki)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DochodStrataSpolki)

 protected:
  // Protected, so code outside the class cannot delete the object through a facade pointer.
  ~TDsprFacade() = default;
  // The cast is unchecked: it holds because NewDsprItem pairs this facade with that item type and
  // no other.
  TDzialySpecjalneProdukcjiRolnej& ItemNode() noexcept {
    return static_cast<TDzialySpecjalneProdukcjiRolnej&>(this->Node());
  }
};

class TDsprColFacade : public TAsyCollectionFacade<vaxo::IDzialySpecjalneProdukcjiRolnejCol> {
 public:
  using TAsyCollectionFacade::Add;
  // The using line above keeps the base overloads of Add visible; declaring this one alone would
  // hide them.
  vaxo::HResult Add(vaxo::TKogoDanePIT Kogo,
                    vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result = IntfOf<vaxo::IDzialySpecjalneProdukcjiRolnej>(Col().Add(THolder::Convert(Kogo)));
    });
  }
  bool HasData(vaxo::TKogoDanePIT Kogo, bool Liniowka) noexcept override {
    // The person is converted to the internal type first, so the interface and the internal
    // callers get the same answer from one query.
    return this->Read([&] { return Col().HasData(THolder::Convert(Kogo), Liniowka); });
  }

 protected:
  ~TDsprColFacade() = default;
  // Unchecked cast; it relies on NewDzialySpecjalneProdukcjiRolnejCol building the collection
  // together with this facade.
  TDzialySpecjalneProdukcjiRolnejCol& Col() noexcept {
    return static_cast<TDzialySpecjalneProdukcjiRolnejCol&>(this->Collection());
  }
};

// Both Add and ItemClass create items here, which keeps the pairing of item and facade in one
// place. The static casts in ItemNode and in the collection's Add depend on it.
TDzialySpecjalneProdukcjiRolnej* NewDsprItem(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TDzialySpecjalneProdukcjiRolnej, TDsprFacade>>(pParent, pKogo);
}

// The fields of one PIT/DS section an activity is written into or bound
// to; nullptr for an answer the section kind has no field for.
struct TDsprSection {
  // SectionOf fills these members by position, and all but the last have the same type. A changed
  // order here would still compile and would send answers to the wrong fields, so change both
  // places together.
  TPoleFormularza* Miejsce = nullptr;
  TPoleFormularza* Rodzaj = nullptr;
  TPoleFormularza* Numer = nullptr;
  TPoleFormularza* Rozmiar = nullptr;
  TPoleFormularza* Przychod = nullptr;
  TPoleFormularza* Koszty = nullptr;
  TPoleFormularza* DochodStrata = nullptr;
  // This field and the three partnership amounts below stay nullptr for an activity run alone.
  TPoleFormularza* Udzial = nullptr;
  TPoleFormularza* PrzychodSpolki = nullptr;
  TPoleFormularza* KosztySpolki = nullptr;
  TPoleFormularza* DochodStrataSpolki = nullptr;
  TFormNode* Node = nullptr;
};

// Maps a section to one common set of fields, so that writing and rebuilding need not know the two
// layouts. The index pSekcja must lie between 0 and TPITDS::kSekcje - 1; callers get it from a
// remainder or from a loop bounded by that constant.
TDsprSection SectionOf(TPITDS& pAnnex, int pSekcja, bool pSpolka) {
  TDsprSection s;
  if (!pSpolka) {
    TPITDS_DaneDotyczaceDSPRIndywid* d = pAnnex.PITDS_DaneDotyczaceDSPRIndywid[pSekcja];
    // The four nullptr entries stand in the places of the share and the partnership's revenue,
    // costs and result.
    s = {d->PITDS_MiejsceProwadzeniaDSPRIndywid,
         d->PITDS_RodzajDSPRIndywid,
         d->PITDS_NrDSPRIndywid,
         d->PITDS_RozmiarDSPRIndywid,
         d->PITDS_PrzychDSPRIndywid,
         d->PITDS_KosztyDSPRIndywid,
         d->PITDS_DochodStrataDSPRIndywid,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         d};
    return s;
  }
  TPITDS_DaneDotyczaceDSPRWspolLubSp* d = pAnnex.PITDS_DaneDotyczaceDSPRWspolLubSp[pSekcja];
  // In a partnership section the plain revenue, costs and result are the taxpayer's own part,
  // while the amounts of the whole partnership go to the members ending in Spolki. Swapping the
  // two groups would report the full partnership figures as the person's.
  s = {d->PITDS_MiejsceProwadzeniaDSPRWspolLubSp,
       d->PITDS_RodzajDSPRWspolLubSp,
       d->PITDS_NrDSPRWspolLubSp,
       d->PITDS_RozmiarDSPRWspolLubSp,
       d->PITDS_PrzychDSPRPodatnika,
       d->PITDS_KosztyDSPRPodatnika,
       d->PITDS_DochodStrataDSPRPodatnika,
       d->PITDS_UdzialDSPRWspolLubSp,
       d->PITDS_PrzychDSPRWspolLubSp,
       d->PITDS_KosztyDSPRWspolLubSp,
       d->PITDS_DochodStrataDSPRWspolLubSp,
       d};
  return s;
}

// Gives nullptr both for a missing holder and for a form of another type, so callers need a single
// test.
TPITDS* PITDSOf(THolder* pHolder) {
  return pHolder != nullptr ? dynamic_cast<TPITDS*>(pHolder->Form()) : nullptr;
}

// A text field holds more than blanks.
bool HasText(TPoleFormularza* pField) {
  const std::string text = pField->AsVariant().AsString();
  // A field with only spaces, tabs or line breaks counts as empty: for three spaces the search
  // finds nothing and the result is false.
  return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace

// The answer pointers are null until this has run, and the other methods of the item use them
// without a test.
void TDzialySpecjalneProdukcjiRolnej::CreateChildren() {
  TKogoNode::CreateChildren();
  FFormaOpodatSkala = NewAsyBoolean(this);
  FFormaOpodatLiniowka = NewAsyBoolean(this);
  FDzialalnoscJednoosobowa = NewAsyBoolean(this);
  FDzialalnoscSpolka = NewAsyBoolean(this);
  FMiejsceProwadzenia = NewAsyText(this);
  FRodzaj = NewAsyText(this);
  FNumer = NewAsyText(this);
  FRozmiar = NewAsyInteger(this);
  FPrzychod = NewAsyCurrency(this);
  FKoszty = NewAsyCurrency(this);
  FDochodStrata = NewAsyCurrency(this);
  FUdzial = NewAsyFloat(this);
  FPrzychodSpolki = NewAsyCurrency(this);
  FKosztySpolki = NewAsyCurrency(this);
  FDochodStrataSpolki = NewAsyCurrency(this);
}

void TDzialySpecjalneProdukcjiRolnej::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  // Excluding one answer of a pair changes another answer of the same item. The guard and the
  // block without notifications keep that change from starting the exclusion again.
  if (!ChangeNotificationProcessing())
    AsyWithoutNotifications(*this, [&] {
      AsyExcludePair(Node, FFormaOpodatSkala, FFormaOpodatLiniowka);
      AsyExcludePair(Node, FDzialalnoscJednoosobowa, FDzialalnoscSpolka);
    });
  // The base is told of the change in either case, after the pairs have been put in order.
  TKogoNode::NotifyChange(Sender, Node, Accept);
}

void TDzialySpecjalneProdukcjiRolnej::CheckErrors() {
  TKogoNode::CheckErrors();
  // Missing choices are reported only in a full check. They matter because WritePerson skips an
  // item that lacks either one, so its amounts would reach no annex.
  if (AsyFullCheck(*this)) {
    if (!FFormaOpodatSkala->Value() && !FFormaOpodatLiniowka->Value())
      FFormaOpodatSkala->UserMessageCls()->Add("Nie wybrano formy opodatkowania.", vaxo::err_Mid);
    if (!FDzialalnoscJednoosobowa->Value() && !FDzialalnoscSpolka->Value())
      FDzialalnoscJednoosobowa->UserMessageCls()->Add(
          "Nie wybrano formy działalności gospodarczej.", vaxo::err_Mid);
  }
  // This check runs outside the full check as well. It concerns only the spouse's flat-rate items,
  // since the flat rate leads to a PIT-36L of the spouse's own.
  if (Kogo() == kdMal && FFormaOpodatLiniowka->Value() && AsySpouseDeceased(*this))
    FFormaOpodatLiniowka->UserMessageCls()->Add(
        DGDeceasedText(
            "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem "
            "zeznania podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" z zaznaczeniem "
            "\"podatek liniowy\" - za osobę zmarłą nie składa się do urzędu skarbowego jej "
            "odrębnych zeznań. Usuń dane trafiające na odrębne zeznania lub zmień na \"skala "
            "podatkowa\"."),
        vaxo::err_Mid);
}

// Every answer made in CreateChildren is listed here; a new answer has to be added in both places
// to be read back.
void TDzialySpecjalneProdukcjiRolnej::Update() {
  TKogoNode::Update();
  AsyReadBack({FFormaOpodatSkala, FFormaOpodatLiniowka, FDzialalnoscJednoosobowa,
               FDzialalnoscSpolka, FMiejsceProwadzenia, FRodzaj, FNumer, FRozmiar, FPrzychod,
               FKoszty, FDochodStrata, FUdzial, FPrzychodSpolki, FKosztySpolki,
               FDochodStrataSpolki});
}

TDzialySpecjalneProdukcjiRolnej* TDzialySpecjalneProdukcjiRolnejCol::Add(TKogoDane pKogo) {
  // The cast matches the type made by the factory, and a null result of AddItem stays null.
  return static_cast<TDzialySpecjalneProdukcjiRolnej*>(
      AddItem([pKogo](TAsyCollection* pParent) { return NewDsprItem(pParent, pKogo); }));
}

TAsyCollection::TItemFactory TDzialySpecjalneProdukcjiRolnejCol::ItemClass() {
  // The item starts with no person. WritePerson is called only for kdPod and kdMal, so the item
  // goes to no annex until a person is set.
  return [](TAsyCollection* pParent) { return NewDsprItem(pParent, kdUndef); };
}

// Counts an item under the same conditions that WritePerson needs to place it. An item with the
// scale ticked but neither form of activity gives false for HasData(kdPod, false).
bool TDzialySpecjalneProdukcjiRolnejCol::HasData(TKogoDane kogo, bool liniowka) {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TDzialySpecjalneProdukcjiRolnej*>(node);
    if (item == nullptr || (kogo != kdUndef && item->Kogo() != kogo)) continue;
    const bool forma =
        liniowka ? item->FFormaOpodatLiniowka->Value() : item->FFormaOpodatSkala->Value();
    if (forma && (item->FDzialalnoscJednoosobowa->Value() || item->FDzialalnoscSpolka->Value()))
      return true;
  }
  return false;
}

// Looser than HasData: the form of activity need not be chosen, so the flat rate affects the kind
// of settlement as soon as it is ticked.
bool TDzialySpecjalneProdukcjiRolnejCol::HasFlat(TKogoDane pKogo) const {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TDzialySpecjalneProdukcjiRolnej*>(node);
    if (item != nullptr && (pKogo == kdUndef || item->Kogo() == pKogo) &&
        item->FFormaOpodatLiniowka->Value())
      return true;
  }
  return false;
}

TEnumRodzajRozliczenia TDzialySpecjalneProdukcjiRolnejCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  const bool a = HasFlat(kdPod);
  const bool b = HasFlat(kdMal);
  // Any item of the spouse counts here, even one with no taxation chosen yet.
  const bool s = FirstItemOf(kdMal) != nullptr;
  // A flat-rate activity is settled on the person's own PIT-36L, which a
  // joint settlement does not allow.
  if (pValue != rroMalzonkowRazem && pValue != rroMalzonkowOsobno && !s && a) return rroPodatnika;
  // Example: the value is rroPodatnika and the spouse has one scale item. Then s is true, a and b
  // are false, and the result is rroMalzonkowRazem.
  if (pValue != rroMalzonkowOsobno && s && !a && !b) return rroMalzonkowRazem;
  // A flat-rate item of the spouse leads to separate settlement whatever the value was; one of the
  // taxpayer does so only when the value was joint.
  if ((pValue == rroMalzonkowRazem && a) || b) return rroMalzonkowOsobno;
  // Example: the value is already rroMalzonkowOsobno and only the taxpayer has a flat-rate item.
  // No condition above holds, so it stays.
  return pValue;
}

vaxo::TPITSkalaRodzajPowiazan TDzialySpecjalneProdukcjiRolnejCol::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  TAsystent* root = Asystent();
  // Under a joint settlement both persons share one scale return, so a scale activity of either
  // asks for PIT-36, whichever person pKD names.
  if (root != nullptr && root->RequiredRodzajRozliczenia() == rroMalzonkowRazem)
    return HasData(kdPod, false) || HasData(kdMal, false) ? vaxo::rp_PIT36 : pValue;
  // Flat-rate items do not count, as they go to PIT-36L; without a scale item the incoming value
  // passes through unchanged.
  return HasData(pKD, false) ? vaxo::rp_PIT36 : pValue;
}

// Each person gets a separate pass because the section counters start afresh in WritePerson.
void TDzialySpecjalneProdukcjiRolnejCol::UpdateForms() {
  // The items write nothing of their own: the collection places them.
  for (TKogoDane kogo : {kdPod, kdMal}) WritePerson(kogo);
}

// Places one person's items in their collection order. That order decides the sections, so
// removing an item moves the later ones of the same group forward at the next write.
void TDzialySpecjalneProdukcjiRolnejCol::WritePerson(TKogoDane pKogo) {
  THZestaw* holder = Holder();
  TAsystent* root = Asystent();
  if (holder == nullptr || root == nullptr) return;
  // Per taxation (scale, flat) and form of activity (alone, partnership).
  int licznik[2][2] = {{-1, -1}, {-1, -1}};
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TDzialySpecjalneProdukcjiRolnej*>(node);
    if (item == nullptr || item->Kogo() != pKogo) continue;
    bool liniowka = false;
    // The scale is tested first and would win if both answers were set. An item with neither is
    // skipped.
    if (item->FFormaOpodatSkala->Value())
      liniowka = false;
    else if (item->FFormaOpodatLiniowka->Value())
      liniowka = true;
    else
      continue;
    bool spolka = false;
    // Items without a form of activity drop out before the counter moves, so they leave no empty
    // section behind.
    if (item->FDzialalnoscJednoosobowa->Value())
      spolka = false;
    else if (item->FDzialalnoscSpolka->Value())
      spolka = true;
    else
      continue;
    // Counters start at -1, so the first item of a group gets 0. With three sections to an annex,
    // n = 4 gives annex 4 / 3 = 1 and section 4 % 3 = 1, the second section of the second annex.
    // The four groups count apart, so the first activity run alone and the first in a partnership
    // can share annex 0.
    const int n = ++licznik[liniowka][spolka];
    THolder* host = nullptr;
    if (liniowka) {
      host = holder->FHolder(THPIT36L, pKogo, true, 0, vaxo::rp_Default);
    } else {
      // In a joint settlement the spouse's scale activities hang under the taxpayer's return,
      // since that return covers both.
      const TKogoDane owner =
          pKogo == kdMal && holder->GetRodzajRozliczenia() == rroMalzonkowRazem ? kdPod : pKogo;
      host = holder->FHolder(THPITSkala, owner, true, 0,
                             root->RequiredSkalaType(kdPod, vaxo::rp_PIT36));
    }
    if (host == nullptr) continue;
    // The annex is asked for in the name of the person who runs the activity, even when the host
    // return belongs to the taxpayer. Update relies on this to find the spouse's annexes under a
    // joint return.
    TPITDS* annex =
        PITDSOf(host->FHolder(THPITDS, pKogo, true, n / TPITDS::kSekcje, vaxo::rp_Default));
    if (annex == nullptr) continue;
    const TDsprSection s = SectionOf(*annex, n % TPITDS::kSekcje, spolka);
    AsyWrite(item->FMiejsceProwadzenia, s.Miejsce);
    AsyWrite(item->FRodzaj, s.Rodzaj);
    AsyWrite(item->FNumer, s.Numer);
    AsyWrite(item->FRozmiar, s.Rozmiar);
    // A partnership's own share of revenue and costs is the form's result
    // of the share; the answers only show it.
    if (spolka) {
      item->FPrzychod->Bind(s.Przychod);
      item->FKoszty->Bind(s.Koszty);
      // The share and the partnership's totals are what the user enters here; the partnership's
      // income or loss is bound to the form's field, not written.
      AsyWrite(item->FUdzial, s.Udzial);
      AsyWrite(item->FPrzychodSpolki, s.PrzychodSpolki);
      AsyWrite(item->FKosztySpolki, s.KosztySpolki);
      item->FDochodStrataSpolki->Bind(s.DochodStrataSpolki);
    } else {
      AsyWrite(item->FPrzychod, s.Przychod);
      AsyWrite(item->FKoszty, s.Koszty);
    }
    // Income or loss is bound for both forms of activity, so the answer follows the form's own
    // result.
    item->FDochodStrata->Bind(s.DochodStrata);
  }
}

// UpdateForms writes only the sections its present items need. Without this, an activity that was
// removed or switched to the other taxation would leave its old figures in the annex.
void TDzialySpecjalneProdukcjiRolnejCol::ClearForms() {
  TAsyCollection::ClearForms();
  for (THolderKind kind : {THPITSkala, THPIT36L})
    DGForEachAnnex(*this, kind, THPITDS, [](THolder* pAnnex) {
      // Both kinds of section are emptied in every PIT/DS annex found under the scale returns and
      // PIT-36L.
      if (TPITDS* annex = PITDSOf(pAnnex))
        for (int i = 0; i < TPITDS::kSekcje; ++i) {
          AsyEmptyNode(annex->PITDS_DaneDotyczaceDSPRIndywid[i], true);
          AsyEmptyNode(annex->PITDS_DaneDotyczaceDSPRWspolLubSp[i], true);
        }
    });
}

void TDzialySpecjalneProdukcjiRolnejCol::Update() {
  TAsyCollection::Update();
  // Outside a rebuild the items already exist and only refresh their answers. In a rebuild they
  // are created anew from the annexes.
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  const TEnumRodzajRozliczenia kind = holder->GetRodzajRozliczenia();
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    // The host return decides the taxation, as the PIT/DS section itself is not asked for it.
    if (form->Kind() == THPIT36L) {
      RebuildFrom(form, form->KogoForm(), true);
    } else if (form->Kind() == THPITSkala) {
      RebuildFrom(form, form->KogoForm(), false);
      // Mirrors the choice of owner in WritePerson: the spouse's annexes of a joint settlement are
      // looked up under the taxpayer's return.
      if (form->KogoForm() == kdPod && kind == rroMalzonkowRazem) RebuildFrom(form, kdMal, false);
    }
  }
}

void TDzialySpecjalneProdukcjiRolnejCol::RebuildFrom(THolder* pHost, TKogoDane pKogo,
                                                     bool pLiniowka) {
  // The loop has no upper bound and ends at the first annex number that is missing, so annexes
  // must be numbered without gaps.
  for (std::int32_t i = 0;; ++i) {
    TPITDS* annex = PITDSOf(pHost->FHolder(THPITDS, pKogo, false, i, vaxo::rp_Default));
    if (annex == nullptr) return;
    // Activities run alone are added before partnerships. This does not disturb their sections,
    // because the two groups are counted apart.
    for (bool spolka : {false, true})
      for (int sekcja = 0; sekcja < TPITDS::kSekcje; ++sekcja)
        RebuildSection(*annex, sekcja, spolka, pKogo, pLiniowka);
  }
}

void TDzialySpecjalneProdukcjiRolnejCol::RebuildSection(TPITDS& pAnnex, int pSekcja, bool pSpolka,
                                                        TKogoDane pKogo, bool pLiniowka) {
  const TDsprSection s = SectionOf(pAnnex, pSekcja, pSpolka);
  // The income or loss fields are left out of the test, so a result alone creates no item. An
  // empty section is passed over, and later ones move up: if only section 1 is filled, its item
  // gets n = 0 and is next written to section 0.
  const bool filled =
      HasText(s.Miejsce) || HasText(s.Rodzaj) || HasText(s.Numer) || AsyAnyFilled({s.Rozmiar}) ||
      (pSpolka ? AsyAnyFilled({s.Przychod, s.Koszty, s.Udzial, s.PrzychodSpolki, s.KosztySpolki})
               : AsyAnyFilled({s.Przychod, s.Koszty}));
  if (!filled) return;
  TDzialySpecjalneProdukcjiRolnej* item = Add(pKogo);
  if (item == nullptr) return;
  (pLiniowka ? item->FFormaOpodatLiniowka : item->FFormaOpodatSkala)->SetValue(true);
  (pSpolka ? item->FDzialalnoscSpolka : item->FDzialalnoscJednoosobowa)->SetValue(true);
  // For an activity run alone the fields of the last four pairs are nullptr.
  AsyReadFrom({{item->FMiejsceProwadzenia, s.Miejsce},
               {item->FRodzaj, s.Rodzaj},
               {item->FNumer, s.Numer},
               {item->FRozmiar, s.Rozmiar},
               {item->FPrzychod, s.Przychod},
               {item->FKoszty, s.Koszty},
               {item->FDochodStrata, s.DochodStrata},
               {item->FUdzial, s.Udzial},
               {item->FPrzychodSpolki, s.PrzychodSpolki},
               {item->FKosztySpolki, s.KosztySpolki},
               {item->FDochodStrataSpolki, s.DochodStrataSpolki}});
}

// Ties the collection to its facade; the cast in Col depends on this pair.
TDzialySpecjalneProdukcjiRolnejCol* NewDzialySpecjalneProdukcjiRolnejCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDzialySpecjalneProdukcjiRolnejCol, TDsprColFacade>>(parent);
}

}  // namespace calc::assistant
