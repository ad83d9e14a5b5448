// The node's part of saved trees and of the text form of a branch: one XML
// element "node" + ID per node, and lines of ID "=" value. Fields and forms
// add their values and attributes on top of this.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <memory_resource>
#include <pugixml.hpp>
#include <string>
#include <unordered_set>
#include <vector>

#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/tree/saved_node_id.h"

namespace calc {
namespace {

bool DecimalId(std::string_view text, int& id) {
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), id);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

// ---------------------------------------------------------------------------
// Text form

std::string TFormNode::GetAsText() {
  TGlobalSettings& gs = *FGlobalSettings;
  std::unordered_set<int> visited_here;
  struct VisitedScope {
    TGlobalSettings& gs;
    bool outermost;
    ~VisitedScope() {
      if (outermost) gs.SetAsTextVisited(nullptr);
    }
  } scope{gs, gs.AsTextVisited() == nullptr};
  if (scope.outermost) gs.SetAsTextVisited(&visited_here);
  if (!gs.AsTextVisited()->insert(FID).second) return {};

  if (ToCalculate()) NotifyRead();
  std::string text;
  for (std::size_t i = 0; i < FChilds.size(); ++i) {
    const std::string child_text = FChilds[i]->GetAsText();
    if (child_text.empty()) continue;
    if (!text.empty()) text += "\r\n";
    text += child_text;
  }
  return text;
}

void TFormNode::SetAsText(const std::string& Value) {
  // A text written this way always counts as a change.
  NotifyWrite(true, TWriteKind::wkValue);

  // The loaded text is the value handed to this node last: a line that
  // names the node itself hands the rest of the line to it once more.
  std::string_view loaded_text = Value;
  // The node of a line "ID=value" in this branch, and the value; nullptr
  // for any other line. The tree's table answers the identifier and the
  // node's ancestors whether it is in this branch: a text of many lines
  // written to a form of many nodes never walks the form's branch.
  const TGlobalSettings& gs = *FGlobalSettings;
  auto target_of = [&](std::string_view line, std::string_view& value) -> TFormNode* {
    const std::size_t eq = line.find('=');
    int id = 0;
    if (eq == std::string_view::npos || !DecimalId(line.substr(0, eq), id)) return nullptr;
    TFormNode* node = gs.NodeById(id);
    if (!ZawieraObiekt(node)) return nullptr;
    value = line.substr(eq + 1);
    return node;
  };

  TGlobalSettings::TDeferredSynchroScope deferred(*FGlobalSettings);
  std::size_t start = 0;
  while (start <= Value.size()) {
    std::size_t end = Value.find('\n', start);
    if (end == std::string::npos) end = Value.size();
    std::string_view line(Value.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    std::string_view value;
    TFormNode* target = target_of(line, value);
    // "N=N=N=…" on node N: each repetition of the node's own ID is followed
    // here rather than by a call per repetition, which a long enough line
    // would take past the end of the stack. The value left after the last
    // repetition is one line, handled as this node handles any line.
    while (target == this) {
      loaded_text = value;
      target = target_of(value, value);
    }
    if (target != nullptr) target->SetAsText(std::string(value));
  }
  deferred.Finish();
  if (!AnyCalculating()) {
    TLoadedValues& loaded = LoadedValuesForWrite();
    loaded.FLoadedTextVarAssigned = true;
    loaded.FLoadedTextValue = std::string(loaded_text);
  }
}

// ---------------------------------------------------------------------------
// Saved trees

pugi::xml_node TFormNode::CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) {
  const std::string name = "node" + std::to_string(FID);
  if (pNode) return pNode.append_child(name.c_str());
  if (pDocument != nullptr) return pDocument->append_child(name.c_str());
  return {};
}

void TFormNode::SaveValue(pugi::xml_node) {}

bool TFormNode::SavedAsEnabled() const {
  return (FStates & s_Enabled) != 0 || FGlobalSettings->SavingSwitchedOffForm();
}

void TFormNode::SaveToNode(pugi::xml_document* pDocument, pugi::xml_node pNode,
                           bool pSaveAttachments) {
  pugi::xml_node element = CreateNode(pDocument, pNode);
  if (!element) return;
  // A return the set switched off (a spouse's form while the return is
  // filed alone) keeps what was entered on it until it is switched on
  // again; saved, it keeps it too, and says it was off, so that opening
  // takes it back as the set held it.
  TGlobalSettings& gs = *FGlobalSettings;
  const bool switched_off_form = NodeKind() == TNodeKind::nkFormularz &&
                                 (FStates & s_Enabled) == 0 && !gs.SavingSwitchedOffForm();
  struct TSwitchedOffScope {
    TGlobalSettings& gs;
    bool active;
    ~TSwitchedOffScope() {
      if (active) gs.SetSavingSwitchedOffForm(false);
    }
  } scope{gs, switched_off_form};
  if (switched_off_form) {
    element.append_attribute("disabled").set_value("true");
    gs.SetSavingSwitchedOffForm(true);
  }
  if (CalcLockByUser()) element.append_attribute("locked").set_value("true");
  // Off, a node reads as empty whatever it holds: what it holds counts.
  const bool filled = gs.SavingSwitchedOffForm()
                          ? (!GetIsEmptyWithoutCalculation() || !GetEmpty()) && SavesHeldValue()
                          : Enabled() && !Empty();
  if (filled || SavesEmptyState()) SaveValue(element);
  SaveChilds(pDocument, element, pSaveAttachments);
}

void TFormNode::SaveOwnState(pugi::xml_node pElement) {
  if (CalcLockByUser()) pElement.append_attribute("locked").set_value("true");
  if (((FStates & s_Enabled) != 0 && !GetEmpty()) || SavesEmptyState()) SaveValue(pElement);
}

void TFormNode::SaveChilds(pugi::xml_document* pDocument, pugi::xml_node pNode,
                           bool pSaveAttachments) {
  for (std::size_t i = 0; i < FChilds.size(); ++i) {
    TFormNode* child = FChilds[i].get();
    if (child->IsForm() && !pSaveAttachments) continue;
    child->SaveToNode(pDocument, pNode, pSaveAttachments);
  }
}

void TFormNode::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  const pugi::xml_attribute locked = pNode.attribute("locked");
  if (locked && locked.value()[0] != '\0') SetCalcLockByUser(locked.as_bool());
  LoadChilds(pNode, pOfset);
}

void TFormNode::LoadChilds(pugi::xml_node pNode, int pOfset) {
  if (!pNode.first_child() || FChilds.empty()) return;
  // Saved identifiers differ from ours by the offset when the model has
  // grown since the file was written. A file lists a node's children as
  // they were saved, by rising identifier, so each child's element is the
  // one after the element found last; any other order is sorted, and of
  // two elements of one identifier the first counts.
  struct TElement {
    int id;
    pugi::xml_node node;
  };
  // Up to 48 children (room for the list of 16 and the one of 32 it grows
  // into), the list stays on the stack.
  alignas(TElement) std::byte room[48 * sizeof(TElement)];
  std::pmr::monotonic_buffer_resource arena(room, sizeof room);
  std::pmr::vector<TElement> elements(&arena);
  elements.reserve(16);
  bool rising = true;
  for (pugi::xml_node element = pNode.first_child(); element; element = element.next_sibling()) {
    int id = 0;
    if (element.type() != pugi::node_element || !SavedNodeId(element.name(), id)) continue;
    if (!elements.empty() && elements.back().id >= id) rising = false;
    elements.push_back({id, element});
  }
  const auto by_id = [](const TElement& a, const TElement& b) { return a.id < b.id; };
  if (!rising) std::stable_sort(elements.begin(), elements.end(), by_id);
  std::size_t next = 0;
  // Children added while a child loads are visited too.
  for (std::size_t i = 0; i < FChilds.size(); ++i) {
    TFormNode* child = FChilds[i].get();
    const int id = pOfset + child->FID;
    std::size_t at = next;
    if (at >= elements.size() || elements[at].id != id)
      at = static_cast<std::size_t>(
          std::lower_bound(elements.begin(), elements.end(), TElement{id, {}}, by_id) -
          elements.begin());
    if (at >= elements.size() || elements[at].id != id) continue;
    next = at + 1;
    child->LoadFromNode(elements[at].node, pOfset);
  }
}

// ---------------------------------------------------------------------------
// Loaded values

void TFormNode::SetLoadedValue() {
  if (!FLoaded) return;
  if (FLoaded->FLoadedTextVarAssigned) SetAsText(FLoaded->FLoadedTextValue);
  if (FLoaded->FLoadedEmptyAssigned && FLoaded->FLoadedEmpty && !HoldsLoadedEmptiness())
    SetEmpty(true);
}

void TFormNode::SetLoadedValueBranch() {
  SetLoadedValue();
  for (std::size_t i = 0; i < FChilds.size(); ++i) FChilds[i]->SetLoadedValueBranch();
}

void TFormNode::ClearLoadedValue() {
  if (!FLoaded) return;
  FLoaded->FLoadedImputAssigned = false;
  FLoaded->FLoadedVarAssigned = false;
  FLoaded->FLoadedEmptyAssigned = false;
  FLoaded->FLoadedEmptyMayBeUnticked = false;
  FLoaded->FLoadedTextVarAssigned = false;
  FLoaded->FLoadedOriginAssigned = false;
}

void TFormNode::ClearLoadedValueBranch() {
  ClearLoadedValue();
  for (TFormNode* child : Childs()) child->ClearLoadedValueBranch();
}

}  // namespace calc
