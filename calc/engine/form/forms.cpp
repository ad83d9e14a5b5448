/*
 * Builds one person's returns and annexes, reloads them from saved XML, and answers the questions
 * their models share about settlement kind, errors and annex names. A return given a saved element
 * loads its own children first and then rebuilds its annexes, while an annex is loaded by a
 * separate call after it has been made. The base classes hold the loading and the captions; the
 * classes derived from them supply the annex search and announce each new form to the enclosing
 * set. Shared rules sit in free functions, so returns and annexes differ mainly in the arguments
 * they pass.
 */
#include "calc/engine/form/forms.h"

#include <algorithm>
#include <array>

#include "calc/engine/format/text_helpers.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"

namespace calc {
namespace {

// Annex classes a return may hold; annexes (and, in the 2017 build, returns
// too) hold all but the last three.
// The OSDP statement is one too: a return's statement is saved inside it.
// Both PIT/TP reports too: without them a saved report would not come back.
constexpr std::array<std::string_view, 21> kNazwyZalacznikow = {
    "TPIT28A", "TPIT28B", "TPIT2K", "TPITB",     "TPITD",  "TPITM",   "TPITO",
    "TPITZ",   "TPITZG",  "TSPRMT", "TORDZU",    "TUSPW",  "TSSER",   "TSSEA",
    "TSSERA",  "TOSDP",   "TPITTP", "TPITTPNew", "TPITDS", "TPITMIT", "TPITBR"};
// Counts from the end of the table, so order matters there: 21 names less 3 leaves the first 18,
// ending at TPITTPNew. A name meant for annexes too must go before the last three.
constexpr std::size_t kNazwyTylkoDlaZeznan = 3;

// How deep below a form's element its annexes are looked for. A saved form
// nests its elements as deep as its tree of nodes, a few levels; a file
// nested deeper than this was not written by a form, and the walk must not
// follow it down to the end of the stack.
constexpr int kGlebokoscSzukaniaZalacznikow = 64;

// Appends matches in document order. A matched element is not searched further, so annexes nested
// in it are left for that annex to collect. An element with another name is walked through,
// however far down, until the depth limit.
void ZbierzWezly(pugi::xml_node pNode, bool pDlaZalacznika, std::vector<pugi::xml_node>& vList,
                 int pGlebokosc = 0) {
  if (pGlebokosc >= kGlebokoscSzukaniaZalacznikow) return;
  for (pugi::xml_node child = pNode.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (JestNazwaKlasyZalacznika(child.name(), pDlaZalacznika))
      vList.push_back(child);
    else
      ZbierzWezly(child, pDlaZalacznika, vList, pGlebokosc + 1);
  }
}

// " (podatnik: współmałżonek A)" or "... B" after the caption when the
// spouses settle together or separately.
std::string OpisKogoData(TFormNode* pForm, TKogoDane pKogoDane) {
  std::string text = pForm->Caption();
  TFormSetQueries* set = FormSetOf(pForm);
  // Outside a set, or when the spouses do not settle as a couple, the caption stays bare. So it
  // does for a person other than kdPod and kdMal.
  if (set == nullptr || !RozliczenieMalzonkow(set->_RodzajRozliczenia())) return text;
  if (pKogoDane == kdPod) text += " (podatnik: współmałżonek A)";
  if (pKogoDane == kdMal) text += " (podatnik: współmałżonek B)";
  return text;
}

// Separately always; jointly unless the form is one the spouses share.
bool OsobneLubNieWspolny(TFormNode* pForm, std::initializer_list<std::string_view> pWspolne) {
  TFormSetQueries* set = FormSetOf(pForm);
  if (set == nullptr) return false;
  switch (set->_RodzajRozliczenia()) {
    case rroMalzonkowOsobno:
      return true;
    case rroMalzonkowRazem:
      // Matches by ancestry, so a model derived from a shared class counts as shared. With
      // TPITSkala in the list, a joint TPITSkala return gives false and a joint TPIT38 gives true.
      return std::none_of(pWspolne.begin(), pWspolne.end(), [&](std::string_view name) {
        return KlasaDziedziczyPoNazwie(pForm->ClassType(), name);
      });
    default:
      return false;
  }
}

// A parent element wins over the document when both are given. With neither, the result is an
// empty handle and no attribute is written.
pugi::xml_node CreateKogoDataElement(TFormNode* pForm, TKogoDane pKogoDane,
                                     pugi::xml_document* pDocument, pugi::xml_node pNode) {
  const std::string name(pForm->ClassName());
  pugi::xml_node element;
  if (pNode)
    element = pNode.append_child(name.c_str());
  else if (pDocument != nullptr)
    element = pDocument->append_child(name.c_str());
  if (element) element.append_attribute("kogodata").set_value(KogoDaneToStr(pKogoDane).c_str());
  return element;
}

bool CarriesLowError(TFormNode* pNode) {
  for (int i = 0; i < pNode->ErrorCount(); ++i)
    if (pNode->Errors()->GetError(i)->Weight() >= errLow) return true;
  // Child forms are skipped with their whole branch, because each annex reports its own status.
  for (TFormNode* child : pNode->Childs())
    if (!child->IsForm() && CarriesLowError(child)) return true;
  return false;
}

bool HasFormBelow(const TFormNode* pNode) {
  for (const TFormNode* child : pNode->Childs())
    if (child->IsForm() || HasFormBelow(child)) return true;
  return false;
}

}  // namespace

bool JestNazwaKlasyZalacznika(std::string_view pName, bool pDlaZalacznika) {
  const bool krotsza = pDlaZalacznika || !ThisYear().ZalacznikiTylkoDlaZeznan;
  const std::size_t count = kNazwyZalacznikow.size() - (krotsza ? kNazwyTylkoDlaZeznan : 0);
  // The search ends at the shortened end, so "not found" must be compared with that same position,
  // not with the end of the table.
  return std::find(kNazwyZalacznikow.begin(), kNazwyZalacznikow.begin() + count, pName) !=
         kNazwyZalacznikow.begin() + count;
}

bool KlasaDziedziczyPoNazwie(const TNodeClass& pClass, std::string_view pName) {
  for (const TNodeClass* c = &pClass; c != nullptr; c = c->parent)
    if (c->name == pName) return true;
  return false;
}

// Returns nullptr for a null node or one outside a set, so callers must test the result. The set's
// settings are asked first, which avoids the cast; it remains for a set that is not the one
// registered there.
TFormSetQueries* FormSetOf(const TFormNode* pNode) {
  if (pNode == nullptr) return nullptr;
  TFormNode* set = pNode->GetContextKind(TNodeKind::nkZestawFormularzy);
  if (set == nullptr) return nullptr;
  const TGlobalSettings& settings = set->GlobalSettings();
  if (settings.FormSetQueriesNode() == set) return settings.FormSetQueries();
  return dynamic_cast<TFormSetQueries*>(set);
}

// ---------------------------------------------------------------------------
// TFormularz, TZalacznik

TFormularz::TFormularz(TFormNode* AParent, const std::string& ACaption, bool AEnabled)
    : TFormNode(AParent, ACaption, AEnabled) {
  SetHasRegisterChanges(true);
  // Taken once, at construction: a later change of the assistant's control does not alter forms
  // already made.
  FCreatedByAsystent = GlobalSettings().AsystentControl();
}

bool TFormularz::IsChildFormsExists() const { return HasFormBelow(this); }

TErrorWeight TFormularz::ErrorStatus() const {
  return CarriesLowError(const_cast<TFormularz*>(this)) ? errLow : errUndef;
}

// Gives nullptr when the main node found is not a TFormularz.
TFormularz* TZalacznik::FormularzGlowny() const {
  TFormNode* main = GetContextMainForm();
  return main->Is<TFormularz>() ? static_cast<TFormularz*>(main) : nullptr;
}

// ---------------------------------------------------------------------------
// Whose-data returns

TCustomFormularzKogoData::TCustomFormularzKogoData(TFormNode* AParent, TKogoDane AKogoDane,
                                                   const std::string& ACaption, bool AEnable,
                                                   pugi::xml_node pNode)
    : TKogoDaneNode<TFormularz>(AParent, ACaption, AEnable), FNode(pNode) {
  FKogoDane = AKogoDane;
}

// The ancestor is looked up before the form joins its parent, so a refusal
// leaves the parent untouched.
TCustomFormularzKogoData::TCustomFormularzKogoData(TFormNode* AParent, const std::string& ACaption,
                                                   bool AEnabled)
    : TCustomFormularzKogoData(AParent, KogoDanePrzodka(AParent), ACaption, AEnabled, {}) {}

void TCustomFormularzKogoData::AfterConstruction() {
  TKogoDaneNode<TFormularz>::AfterConstruction();
  if (!FNode) return;
  // Clears the handle on every way out, exceptions included. A pugi::xml_node does not own its
  // document, so one kept after loading could outlive it. Node() therefore still works inside
  // RecreateZalaczniki, but is empty afterwards.
  struct ReleaseNode {
    pugi::xml_node& node;
    ~ReleaseNode() { node = pugi::xml_node(); }
  } release{FNode};
  int offset = 0;
  // When no offset can be worked out, the children are not loaded, yet the annexes are still
  // rebuilt.
  if (OffsetFromSavedChildren(*this, FNode, offset)) LoadChilds(FNode, offset);
  RecreateZalaczniki();
}

std::string TCustomFormularzKogoData::Description() { return OpisKogoData(this, FKogoDane); }

bool TCustomFormularzKogoData::OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() {
  return OsobneLubNieWspolny(this, {"TPITSkala"});
}

pugi::xml_node TCustomFormularzKogoData::CreateNode(pugi::xml_document* pDocument,
                                                    pugi::xml_node pNode) {
  return CreateKogoDataElement(this, FKogoDane, pDocument, pNode);
}

void TCustomFormularzKogoData::ZbierzWezlyZalacznikow(pugi::xml_node,
                                                      std::vector<pugi::xml_node>&) {}

// The set is told last, after the base step has loaded any saved children and rebuilt the annexes.
void TFormularzKogoData::AfterConstruction() {
  TCustomFormularzKogoData::AfterConstruction();
  if (TFormSetQueries* set = FormSetOf(this)) set->FormularzDodany(this);
}

void TFormularzKogoData::ZbierzWezlyZalacznikow(pugi::xml_node pNode,
                                                std::vector<pugi::xml_node>& vList) {
  ZbierzWezly(pNode, false, vList);
}

// ---------------------------------------------------------------------------
// Whose-data annexes

TCustomZalacznikKogoData::TCustomZalacznikKogoData(TFormNode* AParent, TKogoDane AKogoDane,
                                                   const std::string& ACaption, bool AEnable,
                                                   pugi::xml_node)
    : TKogoDaneNode<TZalacznik>(AParent, ACaption, AEnable) {
  FKogoDane = AKogoDane;
}

TCustomZalacznikKogoData::TCustomZalacznikKogoData(TFormNode* AParent, const std::string& ACaption,
                                                   bool AEnabled)
    : TCustomZalacznikKogoData(AParent, KogoDanePrzodka(AParent), ACaption, AEnabled, {}) {}

std::string TCustomZalacznikKogoData::Description() { return OpisKogoData(this, FKogoDane); }

// For a joint settlement the shared annexes are TPITO, TPITD and TPIT2K, so these give false and
// others true.
bool TCustomZalacznikKogoData::OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() {
  return OsobneLubNieWspolny(this, {"TPITO", "TPITD", "TPIT2K"});
}

pugi::xml_node TCustomZalacznikKogoData::CreateNode(pugi::xml_document* pDocument,
                                                    pugi::xml_node pNode) {
  return CreateKogoDataElement(this, FKogoDane, pDocument, pNode);
}

// The element is handed on as an argument because an annex, unlike a return, keeps no handle to
// it.
void TCustomZalacznikKogoData::LoadFromNode(pugi::xml_node pNode, int) {
  int offset = 0;
  if (OffsetFromSavedChildren(*this, pNode, offset)) LoadChilds(pNode, offset);
  RecreateZalaczniki(pNode);
}

void TCustomZalacznikKogoData::ZbierzWezlyZalacznikow(pugi::xml_node,
                                                      std::vector<pugi::xml_node>&) {}

void TCustomZalacznikKogoData::RecreateZalaczniki(pugi::xml_node) {}

// Unlike a return, an annex is announced before its saved values are read, since LoadFromNode runs
// later.
void TZalacznikKogoData::AfterConstruction() {
  TCustomZalacznikKogoData::AfterConstruction();
  if (TFormSetQueries* set = FormSetOf(this)) set->FormularzDodany(this);
}

// Passing true selects the shorter table: a TPITBR element inside an annex is not collected, but
// is searched for annexes below it.
void TZalacznikKogoData::ZbierzWezlyZalacznikow(pugi::xml_node pNode,
                                                std::vector<pugi::xml_node>& vList) {
  ZbierzWezly(pNode, true, vList);
}

}  // namespace calc
