/*
 * Saves a tree of form nodes as XML and loads it back, using pugixml. Saving builds a document by
 * recursion over the nodes, turns it into text and only then replaces the file. Loading goes the
 * other way: the text is parsed, its main element is checked against the receiving node, and the
 * node reads itself with an offset between saved and present ids. During loading, flags in the
 * global settings tell the rest of the tree what is going on; scope objects put them back even
 * when reading throws.
 */
#include "calc/engine/persistence/tree_persistence.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/tree/saved_node_id.h"
#include "shared/exception.h"
#include "shared/file_replace.h"

namespace calc {
namespace {

// The phrases are put in the middle of a sentence by ParseXmlText, before the position in
// brackets, hence no capitals or full stops.
const char* ParseFault(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_out_of_memory:
      return "brak pamięci";
    case pugi::status_unrecognized_tag:
      return "nierozpoznany znacznik";
    case pugi::status_bad_pi:
      return "błędna instrukcja przetwarzania";
    case pugi::status_bad_comment:
      return "błędny komentarz";
    case pugi::status_bad_cdata:
      return "błędna sekcja CDATA";
    case pugi::status_bad_doctype:
      return "błędna deklaracja typu dokumentu";
    case pugi::status_bad_pcdata:
      return "błędny tekst między znacznikami";
    case pugi::status_bad_start_element:
      return "błędny znacznik otwierający";
    case pugi::status_bad_attribute:
      return "błędny atrybut";
    case pugi::status_bad_end_element:
      return "błędny znacznik zamykający";
    case pugi::status_end_element_mismatch:
      return "znacznik zamykający nie pasuje do otwierającego lub dane są niekompletne";
    case pugi::status_no_document_element:
      return "brak elementu głównego";
    default:
      return "błąd analizy dokumentu";
  }
}

// Line and column (in characters, from 1) of a byte offset of the text.
std::string PositionText(std::string_view text, std::ptrdiff_t offset) {
  // Clamped at both ends, so an offset that is negative or past the text still gives a position.
  const std::size_t end = std::min<std::size_t>(
      static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
  int line = 1;
  int column = 1;
  for (std::size_t i = 0; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {
      // UTF-8 continuation bytes (10xxxxxx) do not advance the column: after the three bytes of
      // "zł" the column is 3, not 4.
      ++column;
    }
  }
  return "wiersz " + std::to_string(line) + ", kolumna " + std::to_string(column);
}

[[noreturn]] void ThrowBadXml(const std::string& detail) {
  throw vaxo::Exception("Niepoprawne dane XML: " + detail + ". Dane nie zostały wczytane.");
}

// The name of the element the node saves itself as.
std::string OwnElementName(TFormNode& ANode) {
  // Asks CreateNode itself, in a throwaway document, so the expected name cannot drift from the
  // one used in saving. The name is copied out before the document is destroyed; a node that
  // creates no element gives an empty name.
  pugi::xml_document scratch;
  const pugi::xml_node element = ANode.CreateNode(&scratch, pugi::xml_node());
  return element ? element.name() : std::string();
}

}  // namespace

// ---------------------------------------------------------------------------
// Saving

void SaveToNodeConvert(TFormNode& ANode, pugi::xml_document* pDocument, pugi::xml_node pNode,
                       bool pSaveAttachments) {
  pugi::xml_node element = ANode.CreateNode(pDocument, pNode);
  // A node that creates no element is left out together with its whole branch.
  if (!element) return;
  if (ANode.CalcLockByUser()) element.append_attribute("locked").set_value("true");
  if (ANode.Is<TPoleFormularza>()) {
    auto& field = static_cast<TPoleFormularza&>(ANode);
    if (field.LastUpdateBy() == lubCalculations)
      element.append_attribute("calculated").set_value("true");
    // Whatever its state: an empty or disabled field carries its emptiness.
    // A figure the user typed over a worked-out one is the user's as much
    // as a locked one, and so are the rows the user added beside worked-out
    // ones: they go too (the worked-out rows are worked out again).
    const bool typedOverResult =
        field.LastUpdateBy() == lubExternal && !field.GetIsEmptyWithoutCalculation();
    const bool userRows =
        field.MadeSumator() != nullptr && field.MadeSumator()->NotCalculatedExist();
    // Only a result field that is unlocked, not typed over and without user rows goes out without
    // its value; its element and attributes are still written.
    if (!field.IsResultField() || field.CalcLockByUser() || typedOverResult || userRows)
      field.SaveValue(element);
  } else if (ANode.Enabled() && !ANode.Empty()) {
    // Unlike a field, another kind of node writes nothing of its own when disabled or empty, but
    // its children are still saved below.
    ANode.SaveValue(element);
  }
  SaveChildsConvert(ANode, pDocument, element, pSaveAttachments);
}

void SaveChildsConvert(TFormNode& ANode, pugi::xml_document* pDocument, pugi::xml_node pNode,
                       bool pSaveAttachments) {
  const TChildNodes childs = ANode.Childs();
  for (std::size_t i = 0; i < childs.size(); ++i) {
    TFormNode* child = childs[i];
    // Skips an attached form with everything under it.
    if (child->IsForm() && !pSaveAttachments) continue;
    SaveToNodeConvert(*child, pDocument, pNode, pSaveAttachments);
  }
}

void SaveToDocument(TFormNode& ANode, pugi::xml_document& vDocument) {
  // Anything left in the document would otherwise stand beside the new main element, and
  // ParseXmlText refuses a text with two.
  vDocument.reset();
  pugi::xml_node declaration = vDocument.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("UTF-8");
  ANode.SaveToNode(&vDocument, pugi::xml_node(), true);
}

std::string SaveToXmlText(TFormNode& ANode) {
  pugi::xml_document document;
  SaveToDocument(ANode, document);
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

void SaveToFile(TFormNode& ANode, const std::string& pFileName) {
  // The text is complete before the file is touched, so a failure while building it leaves the
  // existing file as it was.
  const std::string text = SaveToXmlText(ANode);
  if (!vaxo::ReplaceFileContents(pFileName, {text}).Ok())
    throw vaxo::Exception("Nie można zapisać pliku \"" + pFileName + "\".");
}

// ---------------------------------------------------------------------------
// Loading

void ParseXmlText(std::string_view pText, pugi::xml_document& vDocument) {
  vDocument.reset();
  const pugi::xml_parse_result result =
      vDocument.load_buffer(pText.data(), pText.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    // The caller gets an empty document rather than a partly parsed one. The position in the
    // message is counted in pText, so it does not need the document.
    vDocument.reset();
    ThrowBadXml(std::string(ParseFault(result.status)) + " (" + PositionText(pText, result.offset) +
                ")");
  }
  // The parser accepts several elements at the top level, so their number is checked here;
  // comments and other node types do not count.
  int elements = 0;
  for (pugi::xml_node child = vDocument.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) ++elements;
  if (elements != 1) {
    vDocument.reset();
    ThrowBadXml(elements == 0 ? "brak elementu głównego" : "więcej niż jeden element główny");
  }
}

// Pairs the first saved child with the node's first child: a saved id of 105 against a present 100
// gives 5. On false vOfset is left untouched, so the caller's starting value stands.
bool OffsetFromSavedChildren(const TFormNode& ANode, pugi::xml_node pElement, int& vOfset) {
  if (ANode.ChildCount() == 0 || !pElement) return false;
  // The first saved child; with hand-edited files, the first one that is a
  // saved node at all.
  for (pugi::xml_node child = pElement.first_child(); child; child = child.next_sibling()) {
    int saved_id = 0;
    if (child.type() == pugi::node_element && SavedNodeId(child.name(), saved_id)) {
      vOfset = saved_id - ANode.GetChilds(0)->ID();
      return true;
    }
  }
  return false;
}

void LoadFromElement(TFormNode& ANode, pugi::xml_node pElement) {
  if (!pElement || pElement.type() != pugi::node_element) ThrowBadXml("brak elementu głównego");
  const std::string expected = OwnElementName(ANode);
  const std::string found = pElement.name();
  int ofset = 0;
  int saved_id = 0;
  // A node whose element name carries an id accepts an element with a different id, and the
  // difference becomes the offset. Otherwise the names must be equal and the offset comes from the
  // children, staying 0 when none of them has a saved id.
  if (SavedNodeId(expected.c_str(), saved_id)) {
    if (!SavedNodeId(found.c_str(), saved_id))
      throw vaxo::Exception(
          "Dane XML nie dotyczą tego obiektu: oczekiwano elementu \"node\", a "
          "jest \"" +
          found + "\". Dane nie zostały wczytane.");
    ofset = saved_id - ANode.ID();
  } else {
    if (found != expected)
      throw vaxo::Exception("Dane XML nie dotyczą tego formularza: oczekiwano elementu \"" +
                            expected + "\", a jest \"" + found + "\". Dane nie zostały wczytane.");
    OffsetFromSavedChildren(ANode, pElement, ofset);
  }
  // Opened only after the name checks, so that data meant for another object is refused before
  // loaded values are cleared. Being declared before the reading scope, it also ends after it.
  TLoadingDataScope loading(ANode);
  TGlobalSettings& gs = ANode.GlobalSettings();
  // Restores the earlier value instead of plain false, so a load started within another does not
  // end the outer one's reading state.
  struct ReadingScope {
    TGlobalSettings& gs;
    bool before;
    ~ReadingScope() { gs.SetReadingSavedTree(before); }
  } reading{gs, gs.ReadingSavedTree()};
  gs.SetReadingSavedTree(true);
  ANode.LoadFromNode(pElement, ofset);
}

void LoadFromXmlText(TFormNode& ANode, std::string_view pText) {
  pugi::xml_document document;
  // Parsed before the flag is raised and the tree is involved; malformed text throws with the node
  // unchanged.
  ParseXmlText(pText, document);
  TGlobalSettings& gs = ANode.GlobalSettings();
  struct TReadingFileScope {
    TGlobalSettings& gs;
    bool before;
    ~TReadingFileScope() { gs.SetReadingSavedFile(before); }
  } reading{gs, gs.ReadingSavedFile()};
  // Set only on this route: a caller that passes an element straight to LoadFromElement leaves the
  // file flag as it was.
  gs.SetReadingSavedFile(true);
  LoadFromElement(ANode, document.document_element());
}

void LoadFromFile(TFormNode& ANode, const std::string& pFileName) {
  // Binary mode keeps line ends as they are in the file, so the parser sees its exact bytes.
  std::ifstream in(pFileName, std::ios::binary);
  if (!in) throw vaxo::Exception("Nie można otworzyć pliku \"" + pFileName + "\".");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw vaxo::Exception("Nie można odczytać pliku \"" + pFileName + "\".");
  LoadFromXmlText(ANode, text);
}

// ---------------------------------------------------------------------------
// Loading bracket

TLoadingDataScope::TLoadingDataScope(TFormNode& ANode) : FSettings(ANode.GlobalSettings()) {
  // Within a load already in progress the scope does nothing, here or in its destructor; the
  // outermost one clears and restores.
  if (FSettings.LoadingData()) return;
  FActive = true;
  // Must be read before the next line turns it off, or the destructor would restore the wrong
  // value.
  FSynchronizationEnabled = FSettings.SynchronizationEnabled();
  FSettings.SetSynchronizationEnabled(false);
  FSettings.SetLoadingData(true);
  // Works from the root even when only a branch is being loaded.
  ANode.Root()->ClearLoadedValueBranch();
}

TLoadingDataScope::~TLoadingDataScope() {
  if (!FActive) return;
  FSettings.SetLoadingData(false);
  // The loader's writes took short locks as if typed by the user; loaded
  // values are nobody's edit in progress.
  FSettings.SetShortLockField(nullptr);
  // Comes last, once the loading flag and the short lock are gone. A caller that had
  // synchronization off before the load keeps it off.
  FSettings.SetSynchronizationEnabled(FSynchronizationEnabled);
}

}  // namespace calc
