/*
 * Holds the whole set of forms: it builds the set's fixed nodes, decides which forms may be added,
 * answers questions across forms and loads saved returns. The settlement kind in RodzajRozliczenia
 * steers most of this: MoznaDodac refuses forms by it, and DoCalculate switches existing forms on
 * or off by the same rule in RodzajWylacza. Adding runs through MoznaDodac and then
 * UtworzFormularz, with a refusal left in the last error. Loading reads the settlement kind first
 * and then sends the saved forms down the same path, noting the refused ones in FPominiete.
 */
#include "calc/forms/set/form_set.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/format/text_helpers.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/set/pit_global_settings.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/abolition_relief.h"
#include "calc/forms/set/address_sync.h"
#include "calc/forms/set/child_relief_spouses.h"
#include "calc/forms/set/cross_form_generator.h"
#include "calc/forms/set/cross_form_generator2.h"
#include "calc/forms/set/cross_form_support.h"
#include "calc/forms/set/health_split_spouses.h"
#include "calc/forms/set/ikze_internet_totals.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/set/pit11_sync/pit11_cost_sync.h"
#include "calc/forms/set/who_files.h"

namespace calc {
namespace {

// Returns that a person may have more than one of.
constexpr std::array kPowtarzalne = {
    klasy::kPITSkala, klasy::kPITCFC, klasy::kPIT11, klasy::kPIT40A11A, klasy::kPITR, klasy::kPIT8C,
};

// Returns a saved set of forms is loaded with, in no particular order.
constexpr std::array kWczytywane = {
    klasy::kPIT28,     klasy::kPITSkala, klasy::kPIT36L, klasy::kPIT38, klasy::kPIT39,
    klasy::kPIT16A,    klasy::kPIT19A,   klasy::kPITCFC, klasy::kZAP3,  klasy::kPIT11,
    klasy::kPIT40A11A, klasy::kPIT8C,    klasy::kPITR,
};

// Returns a single parent and spouses filing jointly may not file.
constexpr std::array kTylkoBezZwiazku = {klasy::kPIT36L, klasy::kPIT16A, klasy::kPIT19A};

// Accepts null and answers false for it, so the loops below can pass the result of FormularzNr
// straight in. Descendants of the named class count as well.
bool JestKlasy(const TFormNode* pNode, std::string_view pNazwa) {
  return pNode != nullptr && KlasaDziedziczyPoNazwie(pNode->ClassType(), pNazwa);
}

bool JestPITSkala(const TFormNode* pNode) { return JestKlasy(pNode, klasy::kPITSkala); }

bool JestTylkoBezZwiazku(const TFormNode* pNode) {
  return std::any_of(kTylkoBezZwiazku.begin(), kTylkoBezZwiazku.end(),
                     [pNode](std::string_view nazwa) { return JestKlasy(pNode, nazwa); });
}

// Calls pVisit for every annex of the form (not the annexes' own annexes)
// in tree order until it answers true. Fields hold no annexes and are not
// searched; the annex lists passed are read, so a reader of the answer is
// recalculated when annexes come and go.
template <typename Visit>
bool ZnajdzZalacznik(TFormNode* pNode, Visit&& pVisit) {
  for (TFormNode* child : pNode->Childs()) {
    if (child->IsForm()) {
      // When the visitor answers false the walk goes on to the next sibling and does not enter the
      // annex, which keeps annexes of annexes out of the answer.
      if (pVisit(static_cast<TFormularz*>(child))) return true;
      continue;
    }
    if (child->Is<TPoleFormularza>()) continue;
    if (child->Is<TFormulDataList>()) static_cast<TFormulDataList*>(child)->Count();
    if (ZnajdzZalacznik(child, pVisit)) return true;
  }
  return false;
}

}  // namespace

// Names are compared exactly here, without inheritance, because they come from the elements of a
// saved file. The kind asked about first is not in the table: whether it can be loaded depends on
// the tax year.
bool JestWczytywanymFormularzem(std::string_view pNazwaKlasy) {
  if (pNazwaKlasy == klasy::kPITTPNew) return ThisYear().FormularzPITTPNew;
  return std::find(kWczytywane.begin(), kWczytywane.end(), pNazwaKlasy) != kWczytywane.end();
}

// ---------------------------------------------------------------------------
// TZestawFormularzy: construction

namespace {
// The flag is set before the settings are handed to the base constructor, so the set is built
// under it from the start: calculation is on for a new set and off for one made with a file name.
std::unique_ptr<TGlobalSettings> NoweUstawienia(bool pCalcEnabled) {
  auto settings = std::make_unique<TPITGlobalSettings>(nullptr);
  // Before the set exists nothing is invalidated by this.
  settings->SetCalcEnabled(pCalcEnabled);
  return settings;
}
}  // namespace

TZestawFormularzy::TZestawFormularzy(TEnumRodzajRozliczenia ARodzajRozliczenia, bool AEnabled,
                                     const std::string& ACaption)
    : TCustomZestawFormularzy(NoweUstawienia(true), ACaption, AEnabled),
      FRodzajRozliczenia(ARodzajRozliczenia) {
  SetHasRegisterChanges(true);
  GlobalSettings().SetZapytaniaZestawu(this, this);
}

TZestawFormularzy::TZestawFormularzy(TEnumRodzajRozliczenia ARodzajRozliczenia, bool AEnabled,
                                     const std::string& ACaption, const std::string& pFileName)
    : TCustomZestawFormularzy(NoweUstawienia(false), ACaption, AEnabled),
      FRodzajRozliczenia(ARodzajRozliczenia),
      FFileName(pFileName) {
  SetHasRegisterChanges(true);
  GlobalSettings().SetZapytaniaZestawu(this, this);
}

TZestawFormularzy::~TZestawFormularzy() {
  // The registration is cleared only if it still points at this set; if another node has taken it
  // over meanwhile, that one stays registered.
  if (GlobalSettings().ZapytaniaZestawuNode() == this)
    GlobalSettings().SetZapytaniaZestawu(nullptr, nullptr);
}

void TZestawFormularzy::SetLustroUlgiAbolicyjnej(
    std::unique_ptr<generator2::TLustroUlgiAbolicyjnej> pLustro) {
  // The old mirror is destroyed before the new one is stored. A move assignment alone would put
  // the new pointer in place first and then delete the old object, which would run its destructor
  // with the new mirror already visible in the member. Passing null just drops the mirror.
  FLustroUlgi.reset();
  FLustroUlgi = std::move(pLustro);
}

TOwned<TZestawFormularzy> TZestawFormularzy::Create(TEnumRodzajRozliczenia ARodzajRozliczenia,
                                                    bool AEnabled, const std::string& ACaption) {
  return TOwned<TZestawFormularzy>(
      MakeNode<TZestawFormularzy>(ARodzajRozliczenia, AEnabled, ACaption));
}

TOwned<TZestawFormularzy> TZestawFormularzy::Recreate(TEnumRodzajRozliczenia ARodzajRozliczenia,
                                                      bool AEnabled, const std::string& ACaption,
                                                      const std::string& pFileName) {
  return TOwned<TZestawFormularzy>(
      MakeNode<TZestawFormularzy>(ARodzajRozliczenia, AEnabled, ACaption, pFileName));
}

void TZestawFormularzy::AfterConstruction() {
  FListaDanychAdresowych.clear();
  FDodananoFormularz = false;
  // The base step comes before the loading below, which needs the nodes made in InitializeChilds:
  // accepting a saved form reads RodzajRozliczenia.
  TCustomZestawFormularzy::AfterConstruction();
  FMirror = false;
  std::error_code error;
  // An empty name, a missing file or a path that is no regular file leaves the set without loaded
  // forms and reports nothing. The error code overload keeps a failing file system query from
  // throwing.
  if (!FFileName.empty() && std::filesystem::is_regular_file(FFileName, error))
    LoadFromFile(*this, FFileName);
}

// The order of creation matters for saved returns, whose nodes are known by identifiers that
// depend on it. A further node therefore belongs at the end; one inserted in the middle would
// shift those after it.
void TZestawFormularzy::InitializeChilds() {
  TCustomZestawFormularzy::InitializeChilds();
  FMiniGenerator = MakeNode<TMiniGenerator>(this, std::string());
  FMiniGenerator2 = MakeNode<TMiniGenerator2>(this, std::string());
  auto* rodzaj = MakeNode<TRodzajRozliczenia>(this, "Rodzaj rozliczenia");
  RodzajRozliczenia = rodzaj;
  // A kind outside the group's range leaves the group as it was built, with no value set here. The
  // check comes before the narrowing cast, so a larger number cannot wrap round to a valid option.
  if (FRodzajRozliczenia < rodzaj->EnumCount()) {
    rodzaj->SetValue(static_cast<std::uint8_t>(FRodzajRozliczenia));
    // The kind the return was created with is nobody's edit in progress.
    GlobalSettings().SetShortLockField(nullptr);
  }
  // This node exists only in tax years that have the setting, so code that uses it must allow for
  // a year without it.
  if (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku)
    FRozliczCzyje = MakeNode<TRozliczCzyje>(this, std::string());
  WplatyNaIKZEOgolem = MakeNode<TWplatyNaIKZEOgolemMalzonkow>(this, std::string());
  UlgaInternetowaDoOdliczeniaOgolemMalzonkow =
      MakeNode<TUlgaInternetowaDoOdliczeniaOgolemMalzonkow>(this, std::string());
  PITO_KwWspolnaUlgaNaDzieci = MakeNode<TPITO_KwWspolnaUlgaNaDzieci>(this, std::string());
  IndywidualnaKwUlgiNaDzieci = MakeNode<TIndywidualnaKwUlgiNaDzieciMalzonkow>(this, std::string());
  OPP_DefaultKRS = MakeNode<TPFTekst>(this, "OPP_DefaultKRS");
  OPP_DefaultName = MakeNode<TPFTekst>(this, "OPP_DefaultName");
  Podatnicy = MakeNode<TPodatnicy>(this, std::string());
  // The persons' starting values are nobody's edit in progress either.
  GlobalSettings().SetShortLockField(nullptr);
  PodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow =
      MakeNode<TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow>(this, std::string());
  FKrajSynchro = MakeNode<TKrajSynchro>(this, std::string());
  FWojewodztwoSynchro = MakeNode<TWojewodztwoSynchro>(this, std::string());
  FPowiatSynchro = MakeNode<TPowiatSynchro>(this, std::string());
  FGminaSynchro = MakeNode<TGminaSynchro>(this, std::string());
  FUlicaSynchro = MakeNode<TUlicaSynchro>(this, std::string());
  FNrDomuSynchro = MakeNode<TNrDomuSynchro>(this, std::string());
  FNrLokaluSynchro = MakeNode<TNrLokaluSynchro>(this, std::string());
  FMiejscowoscSynchro = MakeNode<TMiejscowoscSynchro>(this, std::string());
  FKodPocztowySynchro = MakeNode<TKodPocztowySynchro>(this, std::string());
  FPocztaSynchro = MakeNode<TPocztaSynchro>(this, std::string());
  FAdresSynchro = MakeNode<TAdresSynchro>(this, std::string());
  // Nodes added to the persons since returns were first saved come last:
  // the saved nodes keep their identifiers.
  for (const TKogoDane kogo : {kdPod, kdMal})
    if (TCalcPodatnik* osoba = Podatnicy->GetPodatnik(kogo)) osoba->DodajWezlyPozniejszeOsoby();
  // Last, for the same reason (it holds no value to save): the rules that
  // keep each person's cost type of personal activity equal on his PIT-11
  // forms.
  MakeNode<TSynchroContainer>(this, std::string());
  // Uses the persons made above, and a person that Podatnicy does not have is passed over.
  for (const TKogoDane kogo : {kdPod, kdMal})
    if (TCalcPodatnik* osoba = Podatnicy->GetPodatnik(kogo)) osoba->DodajWpisyPIT11();
}

// ---------------------------------------------------------------------------
// Adding forms

bool TZestawFormularzy::TKlasaFormularza::Jest(std::string_view pNazwaBazowa) const {
  // Without a registered model there is no class to ask about ancestors, so the bare name has to
  // match. This lets a kind the library does not have still go through the rules of MoznaDodac.
  return klasa != nullptr ? KlasaDziedziczyPoNazwie(*klasa, pNazwaBazowa) : nazwa == pNazwaBazowa;
}

// Two separate reasons can exclude a form: it belongs to the spouse while the kind has no spouses,
// or its class is closed to joint and single parent settlement. Under joint settlement a
// taxpayer's PIT-36L is excluded by the second reason, while the taxpayer's PIT-38 is excluded by
// neither.
bool TZestawFormularzy::RodzajWylacza(bool pMalzonka, bool pTylkoBezZwiazku) {
  if (pMalzonka && !RozliczenieMalzonkow(_RodzajRozliczenia())) return true;
  return pTylkoBezZwiazku &&
         (RodzajRozliczenia->RozliczenieMalzonkowRazem->Value() ||
          RodzajRozliczenia->RozliczenieOsobySamotnieWychowujacejDziecko->Value());
}

// Tests run from the general to the particular and the first refusal wins, so their order decides
// which message the user sees. Acceptance leaves the last error as it was, which is why both
// callers clear it beforehand. Nothing is created here.
bool TZestawFormularzy::MoznaDodac(const TKlasaFormularza& pKlasa, TKogoDane pKogoDane,
                                   bool pZapisanyWylaczony) {
  if (pKogoDane == kdUndef) {
    SetLastError(kOdmowaBrakPrzeznaczenia, kBrakPrzeznaczeniaFormularza);
    return false;
  }
  TCustomRodzajRozliczenia& rodzaj = *RodzajRozliczenia;
  const bool podatnika = rodzaj.RozliczeniePodatnika->Value();
  const bool samotnie = rodzaj.RozliczenieOsobySamotnieWychowujacejDziecko->Value();
  const bool razem = rodzaj.RozliczenieMalzonkowRazem->Value();
  const bool osobno = rodzaj.RozliczenieMalzonkowOsobno->Value();
  const bool tylko_bez_zwiazku = std::any_of(kTylkoBezZwiazku.begin(), kTylkoBezZwiazku.end(),
                                             [&](std::string_view n) { return pKlasa.Jest(n); });
  // What the kind refuses to a new form it keeps switched off in a return
  // that held the form before the kind changed.
  const bool wylaczony = pZapisanyWylaczony && RodzajWylacza(pKogoDane == kdMal, tylko_bez_zwiazku);
  if (pKogoDane == kdMal && (podatnika || samotnie) && !wylaczony) {
    SetLastError(kOdmowaRodzajRozliczenia, kNiedozwoloneFormularzeMalzonka);
    return false;
  }

  const int count = GetCountWithoutCalcInvok();
  const bool powtarzalny = std::any_of(kPowtarzalne.begin(), kPowtarzalne.end(),
                                       [&](std::string_view n) { return pKlasa.Jest(n); }) ||
                           (ThisYear().FormularzPITTPNew && pKlasa.Jest(klasy::kPITTPNew));
  // The limit is one form per class and person, by exact class name. A PIT-38 of kdPod blocks
  // another PIT-38 of kdPod but not one of kdMal.
  if (!powtarzalny) {
    for (int i = 0; i < count; ++i) {
      const TCustomFormularzKogoData* form = FormularzNr(i);
      if (form != nullptr && form->ClassName() == pKlasa.nazwa && form->KogoDane() == pKogoDane) {
        SetLastError(kOdmowaJedenFormularz, kJedenFormularzTegoTypu);
        return false;
      }
    }
  }
  // This class is listed in kPowtarzalne, so the loop above passes it by and its own rule stands
  // here: one return per person, and one for a second person only when the spouses settle
  // separately. Unlike the loop above, the comparison includes descendants of the class.
  if (pKlasa.Jest(klasy::kPITSkala)) {
    bool istnieje = false;
    for (int i = 0; i < count; ++i) {
      const TCustomFormularzKogoData* form = FormularzNr(i);
      if (!JestPITSkala(form)) continue;
      if (form->KogoDane() == pKogoDane) {
        SetLastError(kOdmowaJedenFormularz, kJedenFormularzTegoTypu);
        return false;
      }
      // Returns loaded as switched off do not count as filed. The list is filled only while a
      // saved return is being read, so outside loading each return of the other person counts.
      if (std::find(FWczytaneWylaczone.begin(), FWczytaneWylaczone.end(), form) ==
          FWczytaneWylaczone.end())
        istnieje = true;
    }
    // The spouse's return kept switched off beside the taxpayer's (the
    // spouses settled separately before) is not a second return filed.
    if (istnieje && !osobno && !wylaczony) {
      SetLastError(kOdmowaJedenFormularz, kJedenFormularzPodatnikJakoMalzonek);
      return false;
    }
  }
  // Reached by forms of the taxpayer too, unlike the refusal of spouse's forms above: a PIT-36L of
  // kdPod under joint settlement is turned down here.
  if (tylko_bez_zwiazku && (samotnie || razem) && !wylaczony) {
    SetLastError(kOdmowaRodzajRozliczenia, kNiedozwoloneRodzajRozliczenia);
    return false;
  }
  return true;
}

TCustomFormularzKogoData* TZestawFormularzy::UtworzFormularz(const TFormularzKogoDataClass& pForm,
                                                             TKogoDane pKogoDane,
                                                             pugi::xml_node pNode) {
  // The number of children is remembered because the model may fail before or after it joins the
  // tree. If the count has not grown there is nothing to free, and the last child is some other
  // node that must stay.
  const std::size_t before = Childs().size();
  TCustomFormularzKogoData* form = nullptr;
  try {
    form = pForm.Create(this, pKogoDane, std::string(), true, pNode);
  } catch (...) {
    // A model that fails while it is built leaves no half-built form among
    // the set's children, where it would be saved with the return.
    if (Childs().size() > before) FreeChild(Childs().back());
    // The exception goes on to the caller, so a failing model is not a refusal: no null comes back
    // and no last error is set here.
    throw;
  }
  // The form enters the list after it has been built completely, and its branch is invalidated
  // after that, so the recalculation finds it as a member of the set.
  AddItem(form);
  form->InvalidateBranch();
  return form;
}

TCustomFormularzKogoData* TZestawFormularzy::AddForm(const TFormularzKogoDataClass& pForm,
                                                     TKogoDane pKogoDane, pugi::xml_node pNode) {
  SetLastError(0, {});
  // The class comes from the caller here, so the registry of kinds is not consulted and the
  // refusal for a missing model cannot occur on this path.
  if (!MoznaDodac({&pForm.NodeClass(), pForm.ClassName()}, pKogoDane)) return nullptr;
  return UtworzFormularz(pForm, pKogoDane, pNode);
}

TCustomFormularzKogoData* TZestawFormularzy::AddForm(std::string_view pNazwaKlasy,
                                                     TKogoDane pKogoDane, pugi::xml_node pNode) {
  // The saved flag is false, so the settlement kind applies in full to a form added by name.
  return DodajWczytany(pNazwaKlasy, pKogoDane, pNode, false);
}

TCustomFormularzKogoData* TZestawFormularzy::DodajWczytany(std::string_view pNazwaKlasy,
                                                           TKogoDane pKogoDane,
                                                           pugi::xml_node pNode,
                                                           bool pZapisanyWylaczony) {
  SetLastError(0, {});
  const TFormularzKogoDataClass* klasa =
      TRejestrRodzajowFormularzy::Biblioteki().Znajdz(pNazwaKlasy);
  const TKlasaFormularza opis{klasa != nullptr ? &klasa->NodeClass() : nullptr, pNazwaKlasy};
  // The rules are asked before the missing model is reported. A spouse's form of an unknown kind
  // in a single parent's return is thus refused for the settlement kind, not for the model.
  if (!MoznaDodac(opis, pKogoDane, pZapisanyWylaczony)) return nullptr;
  if (klasa == nullptr) {
    SetLastError(kOdmowaBrakModelu, "Ten rodzaj formularza (" + std::string(pNazwaKlasy) +
                                        ") nie jest dostępny w tej wersji programu");
    return nullptr;
  }
  return UtworzFormularz(*klasa, pKogoDane, pNode);
}

// The form itself is not needed, only the fact that one was added. The null test covers forms
// reported before InitializeChilds has made the address node.
void TZestawFormularzy::FormularzDodany(TFormularz*) {
  FDodananoFormularz = true;
  // The synchronisation reads the flag only when it runs; a new annex
  // touches nothing it reads, so it is told directly.
  if (FAdresSynchro != nullptr) FAdresSynchro->SetToCalculate(true);
}

// ---------------------------------------------------------------------------
// Queries

TCustomFormularzKogoData* TZestawFormularzy::FormularzNr(int pIndex) const {
  // An entry that carries no person gives null, the same as an empty one; callers have to test the
  // result or pass it to a check that accepts null.
  TFormularz* form = GetItem(pIndex);
  return form != nullptr && form->Is<TCustomFormularzKogoData>()
             ? static_cast<TCustomFormularzKogoData*>(form)
             : nullptr;
}

namespace {

// The first whose-data form of a view of the set's forms whose person
// matches (any person for kdUndef when pKazdy).
TCustomFormularzKogoData* PierwszyZWidoku(const TFormulDataList::TItemsView& pWidok,
                                          TKogoDane pKogoDane, bool pKazdy) {
  for (TFormularz* form : *pWidok) {
    if (!form->Is<TCustomFormularzKogoData>()) continue;
    auto* kogo_data = static_cast<TCustomFormularzKogoData*>(form);
    // pKazdy is what separates GetForm from FormularzOsoby. For kdUndef the former takes the first
    // form of whatever person, while the latter still compares and so finds only a form whose own
    // person is kdUndef.
    if ((pKazdy && pKogoDane == kdUndef) || kogo_data->KogoDane() == pKogoDane) return kogo_data;
  }
  return nullptr;
}

}  // namespace

// The set's count is read first, so that the reader follows every change of
// the set's forms; the forms of the class come from the set's view of them.
TCustomFormularzKogoData* TZestawFormularzy::GetForm(const TNodeClass& pForm, TKogoDane pKogoDane) {
  Count();
  return PierwszyZWidoku(ItemsOfClass(pForm), pKogoDane, true);
}

TCustomFormularzKogoData* TZestawFormularzy::GetForm(std::string_view pNazwaKlasy,
                                                     TKogoDane pKogoDane) {
  Count();
  return PierwszyZWidoku(ItemsOfClassName(pNazwaKlasy), pKogoDane, true);
}

TCustomFormularzKogoData* TZestawFormularzy::FormularzOsoby(const TNodeClass& pForm,
                                                            TKogoDane pKogoDane) {
  Count();
  return PierwszyZWidoku(ItemsOfClass(pForm), pKogoDane, false);
}

TCustomFormularzKogoData* TZestawFormularzy::FormularzOsoby(std::string_view pNazwaKlasy,
                                                            TKogoDane pKogoDane) {
  Count();
  return PierwszyZWidoku(ItemsOfClassName(pNazwaKlasy), pKogoDane, false);
}

TPIT28* TZestawFormularzy::GetPIT28(TKogoDane KogoDane) {
  TCustomFormularzKogoData* form = FormularzOsoby(TPIT28::StaticClass(), KogoDane);
  // The search was limited to TPIT28 and its descendants, so the cast holds; a null result passes
  // through unchanged.
  return static_cast<TPIT28*>(form);
}

TCustomFormularzKogoData* TZestawFormularzy::PITSkalaWKtorymPodatnikJestPodatnikiem(
    TKogoDane pKogoDane) {
  return FormularzOsoby(klasy::kPITSkala, pKogoDane);
}

TCustomFormularzKogoData* TZestawFormularzy::PITSkalaWKtorymPodatnikWykazujeSwojeDane(
    TKogoDane pKogoDane) {
  const bool razem = RodzajRozliczenia->RozliczenieMalzonkowRazem->Value();
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    TCustomFormularzKogoData* form = FormularzNr(i);
    // In a joint settlement one return shows both spouses, so the first one found serves either
    // person. With a single return of kdPod, asking for kdMal gives that return under joint
    // settlement and null otherwise.
    if (JestPITSkala(form) && (razem || form->KogoDane() == pKogoDane)) return form;
  }
  return nullptr;
}

bool TZestawFormularzy::PITSkalaOpodatkowanaWspolnie(TFormularz* pPIT) {
  TPFEnum* sposob = SposobOpodatkowaniaPIT(pPIT);
  // Taxation with a deceased spouse counts as joint as well. A form without the option group is
  // not taxed jointly.
  return sposob != nullptr && (sposob->GetItems(soOpodatkowWspolnieZMalzonkiemZyjacym)->Value() ||
                               sposob->GetItems(soOpodatkowWspolnieZMalzonkiemZmarlym)->Value());
}

// The set's order decides between a form of the person's own and a jointly taxed return of the
// other. If the joint return of kdPod stands before a PIT-38 of kdMal, asking for kdMal gives the
// joint return; in the reverse order it gives the PIT-38.
TCustomFormularzKogoData* TZestawFormularzy::FormularzZDanymiOsoby(TKogoDane pKD) {
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    TCustomFormularzKogoData* form = FormularzNr(i);
    if (form == nullptr) continue;
    if (form->KogoDane() == pKD) return form;
    if (JestPITSkala(form) && PITSkalaOpodatkowanaWspolnie(form)) return form;
  }
  return nullptr;
}

bool TZestawFormularzy::FormularzMaZalacznik(TFormularz* pForm, std::string_view pNazwaZalacznika) {
  return ZnajdzZalacznik(pForm,
                         [&](TFormularz* annex) { return JestKlasy(annex, pNazwaZalacznika); });
}

TFormularz* TZestawFormularzy::PierwszyZalacznikPITD() {
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    TCustomFormularzKogoData* form = FormularzNr(i);
    if (!JestPITSkala(form) && !JestKlasy(form, klasy::kPIT28)) continue;
    TFormularz* found = nullptr;
    // The walk answers only whether something was found, so the visitor stores the annex in the
    // captured variable. Its answer true stops the walk, which keeps the first annex rather than
    // the last.
    ZnajdzZalacznik(form, [&](TFormularz* annex) {
      if (!JestKlasy(annex, klasy::kPITD)) return false;
      found = annex;
      return true;
    });
    if (found != nullptr) return found;
  }
  return nullptr;
}

bool TZestawFormularzy::PITDExist() { return PierwszyZalacznikPITD() != nullptr; }

TZapytaniaOsoby* TZestawFormularzy::Osoba(TKogoDane pKogoDane) const {
  return Podatnicy != nullptr ? Podatnicy->GetPodatnik(pKogoDane) : nullptr;
}

Currency TZestawFormularzy::KwotaWspolnaUlgiNaDzieci() {
  // Until InitializeChilds has made the node the answer is 0. The two default texts below answer
  // with an empty string in the same situation.
  return PITO_KwWspolnaUlgaNaDzieci != nullptr ? PITO_KwWspolnaUlgaNaDzieci->Value() : 0;
}

std::string TZestawFormularzy::DomyslnyKRSOPP() {
  return OPP_DefaultKRS != nullptr ? OPP_DefaultKRS->Value() : std::string();
}

std::string TZestawFormularzy::DomyslnaNazwaOPP() {
  return OPP_DefaultName != nullptr ? OPP_DefaultName->Value() : std::string();
}

bool TZestawFormularzy::PIT2KExist() {
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    TCustomFormularzKogoData* form = FormularzNr(i);
    if ((JestPITSkala(form) || JestKlasy(form, klasy::kPIT28)) &&
        FormularzMaZalacznik(form, klasy::kPIT2K))
      return true;
  }
  return false;
}

bool TZestawFormularzy::IstniejaDwaFormularzePITSkala() {
  const int count = Count();
  int found = 0;
  for (int i = 0; i < count; ++i)
    if (JestPITSkala(FormularzNr(i))) ++found;
  return found > 1;
}

bool TZestawFormularzy::ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow() {
  bool podatnika = false;
  bool pozostalych = false;
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    TCustomFormularzKogoData* form = FormularzNr(i);
    if (!JestPITSkala(form) || !FormularzMaZalacznik(form, klasy::kPITO)) continue;
    (form->KogoDane() == kdPod ? podatnika : pozostalych) = true;
  }
  // True when exactly one side has a scale return with a PIT/O. With kdPod alone it is true, with
  // both persons false, and with no PIT/O at all also false, since both flags are then equal.
  return podatnika != pozostalych;
}

// Stricter than the method above: a PIT-28 with a PIT/O makes the answer false at once, whoever
// owns it. Otherwise the scale returns with a PIT/O must share one owner, and several of one
// person are fine. With no such return the result is false.
bool TZestawFormularzy::ZdefiniowanoTykoFormularzePITODlaJednegoZPodatnikow() {
  bool jest = false;
  TKogoDane osoba = kdUndef;
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    TCustomFormularzKogoData* form = FormularzNr(i);
    if (JestKlasy(form, klasy::kPIT28) && FormularzMaZalacznik(form, klasy::kPITO)) return false;
    if (!JestPITSkala(form) || !FormularzMaZalacznik(form, klasy::kPITO)) continue;
    if (!jest) {
      jest = true;
      osoba = form->KogoDane();
    } else if (form->KogoDane() != osoba) {
      return false;
    }
  }
  return jest;
}

// ---------------------------------------------------------------------------
// Switches

void TZestawFormularzy::SetBuforDanychIdentyfikacyjnychAktywny(bool Value) {
  if (FBuforDanychIdentyfikacyjnychAktywny == Value) return;
  FBuforDanychIdentyfikacyjnychAktywny = Value;
  // Before the persons exist only the flag is kept; the fields that copy identification data are
  // switched one by one once there are persons to ask.
  if (Podatnicy == nullptr) return;
  for (const TKogoDane osoba : {kdPod, kdMal})
    for (TPoleFormularza* pole : Podatnicy->GetPodatnik(osoba)->PolaKopiiDanych())
      pole->SetSynchronization(Value);
}

void TZestawFormularzy::SetKomunikatyDanychIdentyfikacyjnychAktywne(bool Value) {
  if (FKomunikatyDanychIdentyfikacyjnychAktywne == Value) return;
  FKomunikatyDanychIdentyfikacyjnychAktywne = Value;
  // The messages are worked out during calculation, so the whole branch has to be calculated again
  // for them to appear or go. The early return above spares that work when the flag does not
  // change.
  InvalidateBranch();
}

void TZestawFormularzy::SetKomunikatyNaZakladcePodsumowaniaAktywne(bool Value) {
  if (FKomunikatyNaZakladcePodsumowaniaAktywne == Value) return;
  FKomunikatyNaZakladcePodsumowaniaAktywne = Value;
  InvalidateBranch();
}

void TZestawFormularzy::SetAsystentAktywny(bool Value) {
  if (FAsystentAktywny == Value) return;
  FAsystentAktywny = Value;
  GlobalSettings().SetAsystentAktywny(Value);
  // Forms added before the change are forgotten, whichever way the switch goes, so from here on
  // the flag speaks only of later additions.
  FDodananoFormularz = false;
}

bool TZestawFormularzy::SynchronizationEnabled() const {
  return GlobalSettings().SynchronizationEnabled();
}

void TZestawFormularzy::SetSynchronizationEnabled(bool Value) {
  GlobalSettings().SetSynchronizationEnabled(Value);
}

void TZestawFormularzy::SetCheckAllErrors(bool Value) { GlobalSettings().SetCheckAllErrors(Value); }

bool TZestawFormularzy::AdresZamieszMalzonkTakiSamJakPodatn() {
  // The question has a meaning only when both addresses stand on one return. In other settlements
  // the answer is false without looking at any form.
  if (!RodzajRozliczenia->RozliczenieMalzonkowRazem->Value()) return false;
  TCustomFormularzKogoData* form = PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod);
  if (form == nullptr || !form->Is<TPITSkala>()) return false;
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* malzonek =
      static_cast<TPITSkala*>(form)->DaneIdentyfikacyjneOsobyFizycznej->DaneIdentyfikacyjneOsoby(
          kdMal);
  return malzonek->AdresZamieszkania->AdresZamieszMalzonkTakiSamJakPodatn->Value();
}

bool TZestawFormularzy::AdresZamieszMalzonkZawieraDaneIJestInnyOdAdresuPodatnika() {
  if (!RodzajRozliczenia->RozliczenieMalzonkowRazem->Value()) return false;
  TCustomFormularzKogoData* form = PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod);
  if (form == nullptr || !form->Is<TPITSkala>()) return false;
  TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania* dane =
      static_cast<TPITSkala*>(form)->DaneIdentyfikacyjneOsobyFizycznej;
  TAdresZKrajem* podatnika = dane->DaneIdentyfikacyjneOsoby(kdPod)->AdresZamieszkania;
  TAdresZKrajem* malzonka = dane->DaneIdentyfikacyjneOsoby(kdMal)->AdresZamieszkania;
  // One function lists the fields of both addresses, so the same index means the same field in the
  // two arrays. A field added to the comparison goes in here once.
  auto pola = [](TAdresZKrajem* pAdres) {
    return std::array<TPoleFormularza*, 10>{
        pAdres->Kraj,        pAdres->Wojewodztwo, pAdres->Powiat,   pAdres->Gmina,
        pAdres->Ulica,       pAdres->NrDomu,      pAdres->NrLokalu, pAdres->Miejscowosc,
        pAdres->KodPocztowy, pAdres->Poczta};
  };
  const auto pola_podatnika = pola(podatnika);
  const auto pola_malzonka = pola(malzonka);
  bool wypelniony = false;
  bool inny = false;
  for (std::size_t i = 0; i < pola_malzonka.size(); ++i) {
    const std::string tekst = pola_malzonka[i]->AsVariant().AsString();
    if (!tekst.empty()) wypelniony = true;
    if (tekst != pola_podatnika[i]->AsVariant().AsString()) inny = true;
  }
  // Both conditions are needed. If the taxpayer has an address and the spouse's fields are empty,
  // the texts differ but nothing is filled in, so the answer is false. If the spouse's address is
  // filled and one field differs, such as the house number 5 against 7, it is true.
  return wypelniony && inny;
}

// The list holds plain pointers and does not own the nodes, so a node has to be taken off it with
// UsunDaneAdresowe before it is freed. Null is ignored.
void TZestawFormularzy::DodajDaneAdresowe(TFormNode* pPole) {
  if (pPole != nullptr) FListaDanychAdresowych.push_back(pPole);
}

void TZestawFormularzy::UsunDaneAdresowe(TFormNode* pPole) {
  const auto it = std::find(FListaDanychAdresowych.begin(), FListaDanychAdresowych.end(), pPole);
  // One entry is removed per call, so a node added twice has to be removed twice. A node that is
  // not on the list is ignored.
  if (it != FListaDanychAdresowych.end()) FListaDanychAdresowych.erase(it);
}

// ---------------------------------------------------------------------------
// Calculation

namespace {

// Readers depend on single positions deep in a form, so telling those of the form's own node would
// miss them; the whole branch is walked.
void PowiadomCzytajacych(TFormNode& pWezel) {
  pWezel.InvalidateDependents();
  for (TFormNode* dziecko : pWezel.Childs()) PowiadomCzytajacych(*dziecko);
}

}  // namespace

void TZestawFormularzy::DoCalculate() {
  TCustomZestawFormularzy::DoCalculate();
  // While calculation is off the forms keep the state they have, even if the settlement kind would
  // now exclude them.
  if (!GlobalSettings().Calculation()) return;
  // Every added form calculates the set again, so its class is asked once
  // per run of forms of one class (a kind's forms mostly come together),
  // not once per form.
  const TNodeClass* klasa = nullptr;
  bool kogo_data = false;
  bool ograniczony = false;
  const int count = GetCountWithoutCalcInvok();
  for (int i = 0; i < count; ++i) {
    TFormularz* item = GetItem(i);
    if (item == nullptr) continue;
    if (&item->ClassType() != klasa) {
      klasa = &item->ClassType();
      // The two answers stay valid until the class changes: a run of a hundred PIT-11 forms asks
      // once. Whether a form is the spouse's differs within a run, so that is tested for each form
      // below.
      kogo_data = klasa->InheritsFrom(TCustomFormularzKogoData::StaticClass());
      ograniczony = kogo_data && JestTylkoBezZwiazku(item);
    }
    if (!kogo_data) continue;
    auto* form = static_cast<TCustomFormularzKogoData*>(item);
    const bool malzonka = form->KogoDane() == kdMal;
    // A taxpayer's form of an unrestricted class is left alone, so this calculation does not undo
    // a state given to it elsewhere.
    if (!malzonka && !ograniczony) continue;
    // Both rules hold for a spouse's PIT-36L: it stays off in a return
    // without spouses even though such a return allows the kind.
    const bool wlaczony = !RodzajWylacza(malzonka, ograniczony);
    // Acts on a change of state only. Without this test each pass would invalidate every reader of
    // the spouse's forms again.
    if (((form->States() & s_Enabled) != 0) == wlaczony) continue;
    form->SetEnabled(wlaczony);
    // Switched inside the calculation, the form's positions tell nobody
    // that they read otherwise now (empty while off): whatever gathered
    // them, a joint return's column of the spouse among others, would keep
    // what it read before the kind changed.
    PowiadomCzytajacych(*form);
  }
}

// ---------------------------------------------------------------------------
// Saved returns

pugi::xml_node TZestawFormularzy::CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) {
  // The element is named after the class and goes under the given node, or becomes a top element
  // of the document when there is no node. With neither, an empty handle is returned.
  const std::string name(ClassName());
  if (pNode) return pNode.append_child(name.c_str());
  if (pDocument != nullptr) return pDocument->append_child(name.c_str());
  return {};
}

void TZestawFormularzy::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  // The loading mark is taken back by a destructor, so it is cleared even when the model of a form
  // throws halfway through the file.
  TGlobalSettings& gs = GlobalSettings();
  struct TLoadingScope {
    TGlobalSettings& gs;
    explicit TLoadingScope(TGlobalSettings& settings) : gs(settings) { gs.SetLoading(true); }
    ~TLoadingScope() { gs.SetLoading(false); }
  } loading(gs);

  // FPominiete outlives the load so that the caller can see what was skipped, and is therefore
  // emptied at the start. The other list is needed only by MoznaDodac while the forms are read and
  // is emptied at both ends.
  FPominiete.clear();
  FWczytaneWylaczone.clear();
  struct TWczytaneWylaczoneScope {
    std::vector<const TFormularz*>& lista;
    ~TWczytaneWylaczoneScope() { lista.clear(); }
  } wylaczone{FWczytaneWylaczone};
  // The settlement kind comes first: the forms below are accepted by it.
  TCustomZestawFormularzy::LoadFromNode(pNode, pOfset);
  for (pugi::xml_node element = pNode.first_child(); element; element = element.next_sibling()) {
    // Other elements are passed over silently, since the set's own nodes are saved beside the
    // forms. Only a known kind that was refused ends up in FPominiete.
    if (element.type() != pugi::node_element || !JestWczytywanymFormularzem(element.name()))
      continue;
    const TKogoDane kogo = StrToKogoDane(element.attribute("kogodata").value());
    // A form saved without this attribute counts as switched on, because an absent attribute reads
    // as false.
    const bool zapisany_wylaczony = element.attribute("disabled").as_bool();
    TCustomFormularzKogoData* form =
        DodajWczytany(element.name(), kogo, element, zapisany_wylaczony);
    // DodajWczytany clears the last error before it starts, so the code and message recorded here
    // belong to this element and not to an earlier one.
    if (form == nullptr)
      FPominiete.push_back({element.name(), kogo, LastError(), LastErrorMessage()});
    else if (zapisany_wylaczony && RodzajWylacza(kogo == kdMal, JestTylkoBezZwiazku(form))) {
      // Off from the start, as the set held it: nothing in it is worked out
      // again before the set's calculation would switch it off.
      form->SetEnabled(false);
      // Entered at once, so that the elements after it are judged with it in mind. If a spouse's
      // switched off scale return stands first in the file, under a kind without spouses, the
      // taxpayer's return after it is still accepted; without the entry it would be refused as a
      // second one.
      FWczytaneWylaczone.push_back(form);
    }
  }
}

}  // namespace calc
