#include "app/layout/xml/layout_writer.h"

#include <sstream>

#include "app/layout/core/param_values.h"

namespace app {

pugi::xml_node Plexo2WriteElement(pugi::xml_node parent, TPlexo2Basic& object,
                                  const TPlexo2ClassesRegister& registerList) {
  pugi::xml_node node =
      parent.append_child(registerList.KeyNameByClass(object.ClassType()).toUtf8().constData());
  if (const auto* withID = dynamic_cast<const TPlexo2IDBasic*>(&object);
      withID && withID->ID() != 0)
    node.append_attribute("ID").set_value(std::to_string(withID->ID()).c_str());
  Plexo2WriteParams(node, object);
  return node;
}

QString Plexo2ParamValuesJoined(const TVariants& values) {
  QString text;
  for (const QVariant& v : values) {
    if (text.trimmed().isEmpty())
      text = ParamValueText(v);
    else
      text += u',' + ParamValueText(v);
  }
  return text;
}

void Plexo2WriteParams(pugi::xml_node node, TPlexo2Basic& object) {
  QString symbol;
  TVariants values;
  bool isNull = true;
  for (int index = 1; object.GetParamValues(index, symbol, values, isNull); ++index) {
    if (isNull) continue;
    pugi::xml_node key = node.append_child(symbol.toUpper().toUtf8().constData());
    key.append_child(pugi::node_pcdata)
        .set_value(Plexo2ParamValuesJoined(values).toUtf8().constData());
  }
}

QString Plexo2NodeText(pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  return QString::fromStdString(out.str());
}

QString Plexo2DocDataHeader(const QString& documentID, const QString& formSymbol,
                            const QString& formVersion, const QString& decimalChar,
                            const QString& thousandChar, const QString& dateChar,
                            const QString& dateFormat) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UNICODE\"?><root><DOCDATA ID=\"%1\">"
             "<FORMDEFSYMBOL>\"%2\"</FORMDEFSYMBOL><FORMDEFVERSION>\"%3\"</FORMDEFVERSION>"
             "<DECIMALCHAR>\"%4\"</DECIMALCHAR><THOUSANDCHAR>\"%5\"</THOUSANDCHAR>"
             "<DATECHAR>\"%6\"</DATECHAR><DATEFORMAT>\"%7\"</DATEFORMAT></DOCDATA></root>")
      .arg(documentID, formSymbol, formVersion, decimalChar, thousandChar, dateChar, dateFormat);
}

}  // namespace app
