#pragma once
// Whole trees and forms as XML documents: saving to text and files, saving
// for a conversion between settlement kinds, and loading a saved tree back
// without running the calculation.
//
// Loading checks the whole text first: a malformed or truncated document, or
// one saved from another kind of node, is refused with a Polish message
// before any node is touched.
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace calc {

class TFormNode;
class TGlobalSettings;

// ---- Saving ----

// Saves the node for a conversion between settlement kinds: what the user
// entered (and what the user locked or typed over a computed value) is
// kept, computed values are left out so that the converted return computes
// them again, and a field whose last value came from the calculation is
// marked "calculated". Forms below the node are saved only with
// pSaveAttachments.
void SaveToNodeConvert(TFormNode& ANode, pugi::xml_document* pDocument, pugi::xml_node pNode,
                       bool pSaveAttachments);
void SaveChildsConvert(TFormNode& ANode, pugi::xml_document* pDocument, pugi::xml_node pNode,
                       bool pSaveAttachments);

// Replaces the document's content with an XML declaration of version "1.0"
// and the node's tree, annexes included.
void SaveToDocument(TFormNode& ANode, pugi::xml_document& vDocument);
// The same document as indented UTF-8 text.
std::string SaveToXmlText(TFormNode& ANode);
// Writes the document to the file through vaxo::ReplaceFileContents: the
// previous file survives a failed save or a power cut, the new one is on the
// disk when the call returns, a link to the file stays a link and the file
// keeps its permissions. Throws vaxo::Exception when the file cannot be
// written.
void SaveToFile(TFormNode& ANode, const std::string& pFileName);

// ---- Loading ----

// Parses the text into the document. Throws vaxo::Exception naming the fault
// and its position for a malformed or truncated text or one without any
// element.
void ParseXmlText(std::string_view pText, pugi::xml_document& vDocument);

// Loads the node's tree from an element saved for a node of the same kind
// (the same class for forms, any "node" element for other nodes; the offset
// of the identifiers is taken from the element). Runs inside a loading
// bracket (TLoadingDataScope) unless the tree is loading data already.
// Throws vaxo::Exception, before changing anything, for an element saved
// from another kind of node.
void LoadFromElement(TFormNode& ANode, pugi::xml_node pElement);
void LoadFromXmlText(TFormNode& ANode, std::string_view pText);
// Throws vaxo::Exception when the file cannot be read.
void LoadFromFile(TFormNode& ANode, const std::string& pFileName);

// The offset between the identifiers of a saved form and those of ANode:
// the number in the name of the element's first saved child ("node" + ID)
// less the identifier of the node's first child. False when the node has no
// children or the element holds no saved child.
bool OffsetFromSavedChildren(const TFormNode& ANode, pugi::xml_node pElement, int& vOfset);

// Brackets the loading of saved data into the tree of ANode: synchronisation
// is off and the tree is loading data, so that reads calculate nothing and
// every value written is recorded (ClearLoadedValueBranch first). Leaving
// releases the loader's short locks and switches both back. Does nothing
// when the tree is loading data already (the caller holds the bracket).
class TLoadingDataScope {
 public:
  explicit TLoadingDataScope(TFormNode& ANode);
  ~TLoadingDataScope();
  TLoadingDataScope(const TLoadingDataScope&) = delete;
  TLoadingDataScope& operator=(const TLoadingDataScope&) = delete;

 private:
  TGlobalSettings& FSettings;
  bool FActive = false;
  bool FSynchronizationEnabled = true;
};

}  // namespace calc
