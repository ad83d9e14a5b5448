#include "app/layout/xml/xml_parser.h"

#include <sstream>

#include "shared/exception.h"

namespace app {

namespace {

bool SameName(const char* a, const QString& b) {
  return QString::fromUtf8(a).compare(b, Qt::CaseInsensitive) == 0;
}

QString NodeText(pugi::xml_node node) {
  QString text;
  ElementTextValue(node, text);
  return text;
}

}  // namespace

pugi::xml_node FirstElementChild(pugi::xml_node node) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) return child;
  return {};
}

bool ElementTextValue(pugi::xml_node node, QString& text) {
  if (node.type() != pugi::node_element) return false;
  bool any = false;
  text.clear();
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      text += QString::fromUtf8(child.value());
      any = true;
    } else if (child.type() == pugi::node_element) {
      return false;
    }
  }
  return any;
}

bool TPlexo2XMLParser::CheckXML(const QStringList& xmlStrings) {
  const QByteArray text = xmlStrings.join(QStringLiteral("\r\n")).toUtf8();
  const pugi::xml_parse_result result =
      FDocument.load_buffer(text.constData(), static_cast<size_t>(text.size()),
                            pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
  if (!result) {
    throw vaxo::Exception(std::string(result.description()) + " (znak " +
                          std::to_string(result.offset + 1) + ")");
  }
  FActualNode = FDocument.first_child();
  FEncodingString.clear();
  if (FActualNode && FActualNode.type() == pugi::node_declaration &&
      SameName(FActualNode.name(), QStringLiteral("xml"))) {
    QStringList parts;
    for (const pugi::xml_attribute& a : FActualNode.attributes())
      parts.append(QString::fromUtf8(a.name()) + QStringLiteral("=\"") +
                   QString::fromUtf8(a.value()) + u'"');
    FEncodingString = parts.join(u' ');
  }
  return true;
}

bool TPlexo2XMLParser::StepForward() {
  pugi::xml_node node = FActualNode;
  if (!node) return false;
  const pugi::xml_node first = node.first_child();
  if (first && first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata) {
    FActualNode = first;
    return true;
  }
  const pugi::xml_node root = FDocument.document_element();
  while (node) {
    if (node == root) return false;
    if (node.next_sibling()) {
      FActualNode = node.next_sibling();
      return true;
    }
    node = node.parent();
    if (!node || node.type() == pugi::node_document) return false;
  }
  return false;
}

void TPlexo2XMLParser::ReportNode(QString& nodeName, QString& nodeID) const {
  nodeName = QString::fromUtf8(FActualNode.name());
  nodeID = QString::fromUtf8(FActualNode.attribute("ID").value());
}

QString TPlexo2XMLParser::GetNextNode(QString& nodeName, QString& nodeID) {
  if (!StepForward()) {
    nodeName = nodeID = QStringLiteral("-1");
    return nodeName;
  }
  ReportNode(nodeName, nodeID);
  return nodeName;
}

pugi::xml_node TPlexo2XMLParser::FindNode(const QString& select) {
  QString path = select;
  path.replace(u',', u'/');
  const QStringList names = path.split(u'/', Qt::SkipEmptyParts);
  const pugi::xml_node root = FDocument.document_element();
  if (!root) return {};
  for (const QString& name : names)
    if (SameName(root.name(), name)) return root;
  FActualNode = root;
  for (const QString& name : names) {
    do {
      if (!StepForward()) return {};
    } while (!SameName(FActualNode.name(), name));
  }
  return FActualNode;
}

QString TPlexo2XMLParser::GetNextSibling(QString& nodeName, QString& nodeID) {
  const pugi::xml_node next = FActualNode ? FActualNode.next_sibling() : pugi::xml_node();
  if (!next) {
    nodeName = nodeID = QStringLiteral("-1");
    return nodeName;
  }
  FActualNode = next;
  ReportNode(nodeName, nodeID);
  return NodeText(FActualNode).remove(u'\n');
}

QString TPlexo2XMLParser::GetNodeByID(const QString& nodeID, bool startAtBegin, QString& nodeName) {
  const pugi::xml_node saved = FActualNode;
  if (startAtBegin) FActualNode = FDocument.document_element();
  QString result = QStringLiteral("-1");
  nodeName = result;
  QString name;
  QString id;
  while (GetNextNode(name, id) != QStringLiteral("-1")) {
    if (id == nodeID) {
      nodeName = name;
      result = NodeText(FActualNode).remove(u'\n');
      break;
    }
  }
  FActualNode = saved;
  return result;
}

QString TPlexo2XMLParser::GetNodeByName(const QString& nodeName, bool startAtBegin,
                                        QString& nodeID) {
  const pugi::xml_node saved = FActualNode;
  if (startAtBegin) FActualNode = FDocument.document_element();
  QString result = QStringLiteral("-1");
  nodeID = result;
  QString name;
  QString id;
  while (GetNextNode(name, id) != QStringLiteral("-1")) {
    if (name.compare(nodeName, Qt::CaseInsensitive) == 0) {
      // A name that differs in letter case counts as no match.
      if (name == nodeName) {
        nodeID = id;
        result = NodeText(FActualNode);
      }
      break;
    }
  }
  FActualNode = saved;
  return result;
}

QStringList TPlexo2XMLParser::GetXMLStrings() const {
  QStringList lines;
  if (!FEncodingString.isEmpty())
    lines.append(QStringLiteral("<?xml ") + FEncodingString + QStringLiteral(" ?>"));
  std::ostringstream out;
  FActualNode.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  lines.append(QString::fromStdString(out.str()));
  return lines;
}

int TPlexo2XMLParser::NodeHasChilds() const {
  int count = 0;
  for (pugi::xml_node child = FActualNode.first_child(); child; child = child.next_sibling())
    ++count;
  return count;
}

pugi::xml_node TPlexo2XMLParser::NodeParent() const {
  const pugi::xml_node parent = FActualNode.parent();
  if (!parent || parent == FDocument.document_element() || parent.type() == pugi::node_document)
    return {};
  return parent;
}

void TPlexo2XMLParser::SetFirstAsActualNode(QString& nodeName) {
  const pugi::xml_node first = FDocument.document_element().first_child();
  if (!first) return;
  FActualNode = first;
  nodeName = QString::fromUtf8(first.name());
}

}  // namespace app
