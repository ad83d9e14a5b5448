#pragma once
// The XML reader that every layout loader shares: a DOM (pugixml) with a
// current node and a walk in document order over element nodes.
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

namespace app {

// The first child of `node` that is an element (null when none).
pugi::xml_node FirstElementChild(pugi::xml_node node);
// The text of an element whose content is text only; false when it has
// child elements or no text at all.
bool ElementTextValue(pugi::xml_node node, QString& text);

class TPlexo2XMLParser {
 public:
  TPlexo2XMLParser() = default;
  TPlexo2XMLParser(const TPlexo2XMLParser&) = delete;
  TPlexo2XMLParser& operator=(const TPlexo2XMLParser&) = delete;

  // Parses the lines as one text; throws vaxo::Exception with the parser's
  // message for a text that is not well-formed. The current node becomes
  // the first child of the document (the declaration, when there is one).
  bool CheckXML(const QStringList& xmlStrings);
  // Path of names separated by "/" (or ","), each searched ignoring case
  // forward from the node found for the one before.
  pugi::xml_node FindNode(const QString& select);
  // Steps to the next node in document order (a text-only element is not
  // entered); "-1" in every out value and the result at the end.
  QString GetNextNode(QString& nodeName, QString& nodeID);
  QString GetNextSibling(QString& nodeName, QString& nodeID);
  QString GetNodeByID(const QString& nodeID, bool startAtBegin, QString& nodeName);
  QString GetNodeByName(const QString& nodeName, bool startAtBegin, QString& nodeID);
  // The XML of the current node, after the declaration when there was one.
  QStringList GetXMLStrings() const;
  int NodeHasChilds() const;
  pugi::xml_node NodeParent() const;
  void SetFirstAsActualNode(QString& nodeName);

  pugi::xml_node ActualNode() const { return FActualNode; }
  void SetActualNode(pugi::xml_node node) { FActualNode = node; }
  QString EncodingString() const { return FEncodingString; }
  pugi::xml_document& Document() { return FDocument; }

 private:
  bool StepForward();
  void ReportNode(QString& nodeName, QString& nodeID) const;

  pugi::xml_document FDocument;
  pugi::xml_node FActualNode;
  QString FEncodingString;
};

}  // namespace app
