// The module of the social and health contributions.
#include "calc/assistant/modules/contributions/skladki_zus_col.h"

#include "calc/assistant/fields/asy_field_binding.h"
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/asy_collection_binding.h"
#include "calc/assistant/modules/contributions/skladki_state_check.h"
#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28_amounts.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_income.h"
#include "calc/forms/pit36l/pit36l_tax.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/deductions/tax_deductions.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/tax/tax_due.h"

namespace calc::assistant {
namespace {

// The six fields of a section on a return: the four contributions, the
// taxable income and the tax due.
using TSkzPola = std::array<TPoleFormularza*, 6>;

// Collects the fields in a fixed order: social, foreign social, health, foreign health, income,
// tax. SkzWriteSection and SkzReadSection pair them with the answers by index, so a change of
// order here needs the same change in the two other collectors and in Skladki and Odpowiedzi. A
// part the form lacks leaves nullptr in its slot.
TSkzPola SkzPolaSkali(TFormularz* pForm, TKogoDane pKogo) {
  TSkzPola pola{};
  auto* skala = dynamic_cast<TPITSkala*>(pForm);
  if (skala == nullptr) return pola;
  if (skala->OdliczeniaOdDochoduStratMalzonkow != nullptr)
    if (TOdliczeniaOdDochoduStratOsoby* row =
            skala->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(pKogo)) {
      if (row->PIT36PIT37_SkladkaZUS != nullptr)
        pola[0] = row->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS;
      if (row->PIT36_ZagranicznaSkladkaZUS != nullptr)
        pola[1] = row->PIT36_ZagranicznaSkladkaZUS->PIT36_ppZagranicznaSkladkaZUS;
    }
  if (skala->OdliczeniaOdPodatkuMalzonkow != nullptr)
    if (TPIT36_OdliczeniaOdPodatkuOsoby* row =
            skala->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(pKogo)) {
      if (row->PIT36PIT37_SkladkaZdrowotna != nullptr)
        pola[2] = row->PIT36PIT37_SkladkaZdrowotna->PIT36PIT37_ppSkladkaZdrowotna;
      if (row->PIT36_ZagraniczneSkladkaZdrowotna != nullptr)
        pola[3] = row->PIT36_ZagraniczneSkladkaZdrowotna->PIT36_ppZagraniczneSkladkaZdrowotna;
    }
  // Income and tax are taken from the form as a whole, not by person: on a joint return both
  // spouses get the same two fields. Read allows for this.
  if (skala->OdliczeniaOdDochodu != nullptr)
    pola[4] = skala->OdliczeniaOdDochodu->PIT36PIT37_DochodPoOdliczeniach;
  if (skala->ObliczenieZobowiazaniaPodatkowego != nullptr)
    pola[5] = skala->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
  return pola;
}

// Takes no person, unlike the scale version, because the fields come straight from a return looked
// up for one person. A form of another class gives six null slots.
TSkzPola SkzPolaLiniowki(TFormularz* pForm) {
  TSkzPola pola{};
  auto* pit = dynamic_cast<TPIT36L*>(pForm);
  if (pit == nullptr) return pola;
  if (pit->PIT36L_SkladkiZUS != nullptr) pola[0] = pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS;
  if (pit->PIT36L_ZagraniczneSkladkiZUS != nullptr)
    pola[1] = pit->PIT36L_ZagraniczneSkladkiZUS->PIT36L_ppZagraniczneSkladkiZUS;
  if (pit->PIT36L_SkladkaZdrowotna != nullptr)
    pola[2] = pit->PIT36L_SkladkaZdrowotna->PIT36L_ppSkladkaZdrowotna;
  if (pit->PIT36L_ZagranicznaSkladkaZdrowotna != nullptr)
    pola[3] = pit->PIT36L_ZagranicznaSkladkaZdrowotna->PIT36L_ppZagranicznaSkladkaZdrowotna;
  pola[4] = pit->PIT36L_DochodDoOpodatkowania;
  pola[5] = pit->PIT36L_PodatekNalezny;
  return pola;
}

// Fills the same six slots from a PIT-28, with the lump-sum tax due in the last one.
TSkzPola SkzPolaRyczaltu(TFormularz* pForm) {
  TSkzPola pola{};
  auto* pit = dynamic_cast<TPIT28*>(pForm);
  if (pit == nullptr) return pola;
  if (pit->PIT28_SkladkiZUS != nullptr) pola[0] = pit->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS;
  if (pit->PIT28_WtymSkladki != nullptr) pola[1] = pit->PIT28_WtymSkladki->PIT28_ppWtymSkladki;
  if (pit->PIT28_SkladkaZdrowotna != nullptr)
    pola[2] = pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna;
  if (pit->PIT28_WtymSkladkaZdrowotnaZagraniczna != nullptr)
    pola[3] = pit->PIT28_WtymSkladkaZdrowotnaZagraniczna->PIT28_ppWtymSkladkaZdrowotnaZagraniczna;
  pola[4] = pit->PIT28_PrzychodPoOdliczeniachLacznie;
  pola[5] = pit->PIT28_KwotaNaleznegoRyczaltu;
  return pola;
}

// A contribution whose sum only the calculation made, or an empty one,
// leaves the form's own value and is only bound to the field.
void SkzWrite(TAsyCurrency* pAnswer, TPoleFormularza* pField) {
  if (pField == nullptr) return;
  // An answer whose sum is purely calculated and has a sum text is bound, and so is an empty one.
  // An amount of 100 typed in without a sum text is neither, so it goes to UpdateField, as does
  // any answer with a part that was not calculated.
  if (!pAnswer->Sumator().HasNotCalculated() &&
      (!pAnswer->SumatorText().empty() || pAnswer->Empty()))
    pAnswer->Bind(pField);
  else
    pAnswer->UpdateField(pField, false, false);
}

void SkzWriteSection(TSkladkiZus* pSekcja, const TSkzPola& pPola) {
  // The index links answer and field, so Skladki must return the four answers in the order of
  // slots 0 to 3.
  const std::array<TAsyCurrency*, 4> skladki = pSekcja->Skladki();
  for (std::size_t i = 0; i < skladki.size(); ++i) SkzWrite(skladki[i], pPola[i]);
  // The two remaining answers skip the test for calculated sums and are handed to AsyWrite
  // directly.
  AsyWrite(pSekcja->FDochodDoOpodatkowania, pPola[4]);
  AsyWrite(pSekcja->FPodatekNalezny, pPola[5]);
}

void SkzReadSection(TSkladkiZus* pSekcja, const TSkzPola& pPola, bool pWyniki) {
  const std::array<TAsyCurrency*, 6> odpowiedzi = pSekcja->Odpowiedzi();
  // With pWyniki false only slots 0 to 3 are read and the income and tax answers stay as they
  // were. An answer whose field is missing on the form is left untouched too.
  for (std::size_t i = 0; i < (pWyniki ? 6u : 4u); ++i)
    if (pPola[i] != nullptr) odpowiedzi[i]->Update(pPola[i], true);
}

void SkzClearSection(const TSkzPola& pPola) {
  // Stops before slots 4 and 5: the return keeps its income and tax due when the contributions are
  // emptied.
  for (std::size_t i = 0; i < 4; ++i) AsyEmptyNode(pPola[i], false);
}

// Close to the binding test in SkzWrite but not the same: an empty answer counts as nothing
// entered even if its sum has a part that was not calculated.
bool SkzNothingUserEntered(TAsyCurrency* pAnswer) {
  return pAnswer->Empty() ||
         (!pAnswer->SumatorText().empty() && !pAnswer->Sumator().HasNotCalculated());
}

class TSkladkiZusFacade : public TAsyNodeFacade<vaxo::ISkladkiZus> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Spoleczne)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, SpoleczneZagranica)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Zdrowotne)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZdrowotneZagranica)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DochodDoOpodatkowania)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PodatekNalezny)

 protected:
  ~TSkladkiZusFacade() = default;
  TSkladkiZus& ItemNode() noexcept { return static_cast<TSkladkiZus&>(this->Node()); }
};

class TSkladkiZusPodatnikaFacade : public TAsyNodeFacade<vaxo::ISkladkiZusPodatnika> {
 public:
  vaxo::IPtr<vaxo::ISkladkiZus> GetSkala() noexcept override {
    return IntfOf<vaxo::ISkladkiZus>(ItemNode().FSkala);
  }
  vaxo::IPtr<vaxo::ISkladkiZus> GetLiniowka() noexcept override {
    return IntfOf<vaxo::ISkladkiZus>(ItemNode().FLiniowka);
  }
  vaxo::IPtr<vaxo::ISkladkiZus> GetRyczalt() noexcept override {
    return IntfOf<vaxo::ISkladkiZus>(ItemNode().FRyczalt);
  }

 protected:
  ~TSkladkiZusPodatnikaFacade() = default;
  TSkladkiZusPodatnika& ItemNode() noexcept {
    return static_cast<TSkladkiZusPodatnika&>(this->Node());
  }
};

class TSkladkiZusItemFacade : public TAsyNodeFacade<vaxo::ISkladkiZusItem> {
 public:
  vaxo::IPtr<vaxo::ISkladkiZusPodatnika> GetPodatnik() noexcept override {
    return IntfOf<vaxo::ISkladkiZusPodatnika>(ItemNode().FPodatnik);
  }
  vaxo::IPtr<vaxo::ISkladkiZusPodatnika> GetMalzonek() noexcept override {
    return IntfOf<vaxo::ISkladkiZusPodatnika>(ItemNode().FMalzonek);
  }
  vaxo::IPtr<vaxo::ISkladkiZusPodatnika> SkladkiPodatnika(
      vaxo::TKogoDanePIT Kogo) noexcept override {
    return IntfOf<vaxo::ISkladkiZusPodatnika>(ItemNode().SkladkiPodatnika(THolder::Convert(Kogo)));
  }

 protected:
  ~TSkladkiZusItemFacade() = default;
  TSkladkiZusItem& ItemNode() noexcept { return static_cast<TSkladkiZusItem&>(this->Node()); }
};

class TSkladkiZusColFacade : public TAsyCollectionFacade<vaxo::ISkladkiZusCol> {
 public:
  using TAsyCollectionFacade<vaxo::ISkladkiZusCol>::Add;
  // Calling this again returns the same item, since AddItemZus looks for an existing one before it
  // makes another.
  vaxo::HResult Add(vaxo::IPtr<vaxo::ISkladkiZusItem>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result =
          IntfOf<vaxo::ISkladkiZusItem>(static_cast<TSkladkiZusCol&>(Collection()).AddItemZus());
    });
  }

 protected:
  ~TSkladkiZusColFacade() = default;
};

constexpr const char* kSkzNieUsuwaj =
    "Nie można usunąć modułu \"Składki ZUS / KRUS\" - podanie tych danych jest wymagane jak "
    "istnieją inne moduły źródeł przychodów.";

}  // namespace

// ---- Answers and sections ----

bool TSkladkaZdrowotnaZagraniczna::AcceptFormError(const calc::TError& pError) {
  // An error is turned down when its text contains either phrase. The match is on the literal
  // wording, so rewording the form's messages changes which errors this answer accepts.
  const std::string& text = pError.TextAsystent();
  return text.find("przekracza kwotę") == std::string::npos &&
         text.find("przekraczają składki") == std::string::npos;
}

void TSkladkiZus::CreateChildren() {
  TSubNode::CreateChildren();
  // Despite the class name, both foreign answers, social and health, are made with it, so the
  // error filter of AcceptFormError applies to both.
  auto zagraniczna = [this] {
    return NewNode<TNodeObject<TSkladkaZdrowotnaZagraniczna, TAsyFloatFacade<vaxo::IAsyCurrency>>>(
        this);
  };
  FSpoleczne = NewAsyCurrency(this);
  FSpoleczneZagranica = zagraniczna();
  FZdrowotne = NewAsyCurrency(this);
  FZdrowotneZagranica = zagraniczna();
  FDochodDoOpodatkowania = NewAsyCurrency(this);
  FPodatekNalezny = NewAsyCurrency(this);
  // Only income and tax get the result flag here; the four contributions stay ordinary answers.
  FDochodDoOpodatkowania->SetResult(true);
  FPodatekNalezny->SetResult(true);
}

void TSkladkiZus::AktywujPola(bool pEnabled) {
  for (TAsyCurrency* answer : Odpowiedzi()) answer->SetEnabled(pEnabled);
  // Closing a section clears only its two results. The contributions are disabled but keep their
  // amounts, so they are still there if the section opens again.
  if (!pEnabled) {
    FDochodDoOpodatkowania->Clear();
    FPodatekNalezny->Clear();
  }
}

void TSkladkiZusPodatnika::CreateChildren() {
  TKogoNode::CreateChildren();
  // The three sections are nodes of one class and do not know their form of taxation; Sekcja, Read
  // and Write tie each of them to a return.
  auto sekcja = [this] { return NewNode<TNodeObject<TSkladkiZus, TSkladkiZusFacade>>(this); };
  FSkala = sekcja();
  FLiniowka = sekcja();
  FRyczalt = sekcja();
}

TSkladkiZus* TSkladkiZusPodatnika::Sekcja(TFormaOpodatkowania pForma) const {
  switch (pForma) {
    case foSkala:
      return FSkala;
    case foLiniowka:
      return FLiniowka;
    case foRyczalt:
      return FRyczalt;
  }
  // Reached only with a value outside the three forms. AktualizujAktywnoscSekcji uses the result
  // without a null test, which holds because it passes just those three.
  return nullptr;
}

void TSkladkiZusPodatnika::AktualizujAktywnoscSekcji(const TStateCheck& pStateCheck) {
  // Each section is decided on its own: income data or contribution amounts for the flat rate open
  // FLiniowka and leave the other two as their own tests say.
  for (TFormaOpodatkowania forma : {foSkala, foLiniowka, foRyczalt})
    Sekcja(forma)->AktywujPola(
        pStateCheck.IstniejaObiektyZrodelPrzychodowLubKwotySkladek(Kogo(), forma));
}

// ---- The item ----

void TSkladkiZusItem::CreateChildren() {
  TSubNode::CreateChildren();
  // Both persons' nodes are made with the item, whether or not there is a spouse, so the methods
  // below use them without a null test.
  FPodatnik = NewNode<TNodeObject<TSkladkiZusPodatnika, TSkladkiZusPodatnikaFacade>>(this, kdPod);
  FMalzonek = NewNode<TNodeObject<TSkladkiZusPodatnika, TSkladkiZusPodatnikaFacade>>(this, kdMal);
}

TSkladkiZusPodatnika* TSkladkiZusItem::SkladkiPodatnika(TKogoDane pKogo) const {
  if (pKogo == kdPod) return FPodatnik;
  if (pKogo == kdMal) return FMalzonek;
  // Any code other than the taxpayer or the spouse has no node, which is why RequiredSkalaType
  // tests the result.
  return nullptr;
}

TFormularz* TSkladkiZusItem::Skala(TKogoDane pKogo, bool pCreate) const {
  THZestaw* holder = Holder();
  TAsystent* root = Asystent();
  if (holder == nullptr || root == nullptr) return nullptr;
  // On a joint settlement the spouse's data live on the taxpayer's return: kdMal gives kdPod under
  // rroMalzonkowRazem and kdMal otherwise. The taxpayer always gets kdPod.
  const TKogoDane owner =
      pKogo == kdPod || holder->GetRodzajRozliczenia() == rroMalzonkowRazem ? kdPod : kdMal;
  THolder* form =
      holder->FHolder(THPITSkala, owner, pCreate, 0,
                      pCreate ? root->RequiredSkalaType(owner, vaxo::rp_PIT37) : vaxo::rp_Default);
  return form != nullptr ? form->Form() : nullptr;
}

// No switch to the taxpayer here, as there is in Skala: PIT-36L and PIT-28 are looked up for the
// person given, also on a joint settlement.
TFormularz* TSkladkiZusItem::Wlasny(THolderKind pKind, TKogoDane pKogo, bool pCreate) const {
  THZestaw* holder = Holder();
  if (holder == nullptr) return nullptr;
  THolder* form = holder->FHolder(pKind, pKogo, pCreate, 0, vaxo::rp_Default);
  return form != nullptr ? form->Form() : nullptr;
}

void TSkladkiZusItem::Read(TSkladkiZusPodatnika* pOsoba) {
  const TKogoDane kogo = pOsoba->Kogo();
  if (TFormularz* skala = Skala(kogo, false)) {
    // The income and tax fields of a joint return are shared, so reading them for the spouse would
    // repeat the taxpayer's figures. The spouse's section therefore reads only the contributions,
    // and results left from an earlier separate settlement are cleared.
    const bool joint_spouse = kogo == kdMal && OdlJoint(*this);
    SkzReadSection(pOsoba->FSkala, SkzPolaSkali(skala, kogo), !joint_spouse);
    if (joint_spouse) {
      pOsoba->FSkala->FDochodDoOpodatkowania->Clear();
      pOsoba->FSkala->FPodatekNalezny->Clear();
    }
  }
  // Without such a return the section is not touched and keeps its present answers.
  if (TFormularz* pit36l = Wlasny(THPIT36L, kogo, false))
    SkzReadSection(pOsoba->FLiniowka, SkzPolaLiniowki(pit36l), true);
  if (TFormularz* pit28 = Wlasny(THPIT28, kogo, false))
    SkzReadSection(pOsoba->FRyczalt, SkzPolaRyczaltu(pit28), true);
}

void TSkladkiZusItem::Update() {
  TSubNode::Update();
  Read(FPodatnik);
  Read(FMalzonek);
  // The sections are switched after the reading on purpose: closing one clears its results, and a
  // later Read would put them back into a closed section.
  const TStateCheck check(Asystent());
  FPodatnik->AktualizujAktywnoscSekcji(check);
  FMalzonek->AktualizujAktywnoscSekcji(check);
}

void TSkladkiZusItem::Write(TSkladkiZusPodatnika* pOsoba) {
  const TKogoDane kogo = pOsoba->Kogo();
  // The return is created only when the section has something besides results, so an untouched
  // section does not bring a new form into the set.
  if (!pOsoba->FSkala->DeepNullNotResultFields())
    if (TFormularz* skala = Skala(kogo, true))
      SkzWriteSection(pOsoba->FSkala, SkzPolaSkali(skala, kogo));
  if (!pOsoba->FLiniowka->DeepNullNotResultFields())
    if (TFormularz* pit36l = Wlasny(THPIT36L, kogo, true))
      SkzWriteSection(pOsoba->FLiniowka, SkzPolaLiniowki(pit36l));
  TSkladkiZus* ryczalt = pOsoba->FRyczalt;
  // The lump sum has a stricter test: contributions that are purely calculated sums do not count,
  // so they alone do not create a PIT-28. When all five answers pass as not entered, the section
  // is not written even to an existing PIT-28. The tax due is not part of the test.
  const bool ryczalt_pusty = SkzNothingUserEntered(ryczalt->FSpoleczne) &&
                             SkzNothingUserEntered(ryczalt->FSpoleczneZagranica) &&
                             SkzNothingUserEntered(ryczalt->FZdrowotne) &&
                             SkzNothingUserEntered(ryczalt->FZdrowotneZagranica) &&
                             SkzNothingUserEntered(ryczalt->FDochodDoOpodatkowania);
  if (!ryczalt_pusty)
    if (TFormularz* pit28 = Wlasny(THPIT28, kogo, true))
      SkzWriteSection(ryczalt, SkzPolaRyczaltu(pit28));
}

void TSkladkiZusItem::UpdateForms() {
  TSubNode::UpdateForms();
  Write(FPodatnik);
  Write(FMalzonek);
}

void TSkladkiZusItem::Clear(TSkladkiZusPodatnika* pOsoba) {
  const TKogoDane kogo = pOsoba->Kogo();
  // Looks up without creating, so clearing never adds a form. On a joint return the calls for both
  // persons reach the same form but empty different rows.
  if (TFormularz* skala = Skala(kogo, false)) SkzClearSection(SkzPolaSkali(skala, kogo));
  if (TFormularz* pit36l = Wlasny(THPIT36L, kogo, false)) SkzClearSection(SkzPolaLiniowki(pit36l));
  if (TFormularz* pit28 = Wlasny(THPIT28, kogo, false)) SkzClearSection(SkzPolaRyczaltu(pit28));
}

void TSkladkiZusItem::ClearForms() {
  TSubNode::ClearForms();
  Clear(FPodatnik);
  Clear(FMalzonek);
}

vaxo::TPITSkalaRodzajPowiazan TSkladkiZusItem::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  const bool joint = OdlJoint(*this);
  // On a joint return either spouse's scale section is enough, whichever person is asked about,
  // because both write to one form. Settled separately, only the person's own section counts.
  const bool skala = joint ? !FPodatnik->FSkala->DeepNullNotResultFields() ||
                                 !FMalzonek->FSkala->DeepNullNotResultFields()
                           : SkladkiPodatnika(pKD) != nullptr &&
                                 !SkladkiPodatnika(pKD)->FSkala->DeepNullNotResultFields();
  return skala ? vaxo::rp_PIT37 : pValue;
}

void TSkladkiZusItem::CheckErrors() {
  TSubNode::CheckErrors();
  if (!AsySpouseDeceased(*this)) return;
  std::vector<TAsyField*> amounts;
  // Collects eight amounts, four contributions from each of the two sections. The spouse's scale
  // section is left out of this warning.
  for (TSkladkiZus* sekcja : {FMalzonek->FLiniowka, FMalzonek->FRyczalt})
    for (TAsyCurrency* answer : sekcja->Skladki()) amounts.push_back(answer);
  OdlWarnDeceasedSpouse(amounts);
}

void TSkladkiZusItem::Delete() {
  const TStateCheck check(Asystent());
  // The item holds both persons, so data of either one keeps it whole. The return inside the loop
  // shows the message once even if both have data, and the item stays also when there are no
  // dialogs to show it.
  for (TKogoDane kogo : {kdPod, kdMal}) {
    if (check.IstniejaObiektyZrodelPrzychodowNaFormSkalaLiniaRyczalt(kogo) ||
        check.IstniejaSkladkiNaFormularzachWejsciowych(kogo)) {
      TAsystent* root = Asystent();
      if (root != nullptr && root->AsystentDialogs())
        root->AsystentDialogs()->Komunikat(kSkzNieUsuwaj);
      return;
    }
  }
  TSubNode::Delete();
}

// ---- The collection ----

TSkladkiZusItem* TSkladkiZusCol::ItemZus() const {
  // Only the first position is ever used: the collection works as a holder of one item for both
  // persons.
  return ItemCount() > 0 ? dynamic_cast<TSkladkiZusItem*>(Item(0)) : nullptr;
}

TAsyCollection::TItemFactory TSkladkiZusCol::ItemClass() {
  return [](TAsyCollection* parent) -> TSubNode* {
    return NewNode<TNodeObject<TSkladkiZusItem, TSkladkiZusItemFacade>>(parent);
  };
}

TSkladkiZusItem* TSkladkiZusCol::AddItemZus() {
  if (TSkladkiZusItem* item = ItemZus()) return item;
  // The cast relies on ItemClass making exactly this class.
  return static_cast<TSkladkiZusItem*>(AddItem(ItemClass()));
}

void TSkladkiZusCol::Update() {
  TAsyCollection::Update();
  // An existing item is refreshed whatever the state check would say; the check only decides
  // whether a missing one is added.
  if (TSkladkiZusItem* item = ItemZus()) {
    item->Update();
    return;
  }
  const TStateCheck check(Asystent());
  for (TKogoDane kogo : {kdPod, kdMal}) {
    // Amounts already on the returns are enough to add the item, as are contributions on the input
    // forms. If the taxpayer has nothing and the spouse has a PIT-11 with contributions, the
    // second round adds it. One item serves both, so the loop ends there.
    if (check.IstniejaObiektyZrodelPrzychodowLubKwotySkladekSpolNaFormSkalaLiniaRyczalt(kogo) ||
        check.IstniejaSkladkiNaFormularzachWejsciowych(kogo)) {
      if (TSkladkiZusItem* item = AddItemZus()) item->Update();
      return;
    }
  }
}

TEnumRodzajRozliczenia TSkladkiZusCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) {
  TSkladkiZusItem* item = ItemZus();
  if (pValue == rroMalzonkowOsobno || item == nullptr) return pValue;
  // This test must precede the one for the spouse's sections. With flat-rate data and a filled
  // spouse scale section, rroMalzonkowRazem becomes rroMalzonkowOsobno here; in the reverse order
  // it would stay joint.
  if (pValue == rroMalzonkowRazem &&
      (!item->FPodatnik->FLiniowka->DeepEmpty() || !item->FMalzonek->FLiniowka->DeepEmpty()))
    return rroMalzonkowOsobno;
  // Reached with a joint value without flat-rate data, or with any other value that is not
  // separate. Spouse data in the scale or lump-sum section then ask for the joint settlement; the
  // spouse's flat-rate section alone does not.
  if (!item->FMalzonek->FSkala->DeepEmpty() || !item->FMalzonek->FRyczalt->DeepEmpty())
    return rroMalzonkowRazem;
  return pValue;
}

TSkladkiZusCol* NewSkladkiZusCol(TSysNode* parent) {
  return NewNode<TNodeObject<TSkladkiZusCol, TSkladkiZusColFacade>>(parent);
}

}  // namespace calc::assistant
