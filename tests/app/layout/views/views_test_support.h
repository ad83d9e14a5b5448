#pragma once
// A one-page A4 layout with an amount, a text, a date and a tick-box field
// and a document that fills it, loaded into a documents component, for the
// tests of the page panel, the viewers and the editors.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/layout/design/formul_design.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/fields/field_definitions.h"

namespace app::views_test {

// Field boxes (0.01 mm): P_1 text, P_2 amount, P_3 date, P_4 (not
// editable) lies over P_5 (text), P_6 a bits field with one tick box P_6a.
inline const QString kLayout = QStringLiteral(
    "<FDEF SYMBOL=\"TEST\" VERSION=\"1\"><C>\"Test\"</C><DP>\"1,1\"</DP>"
    "<GRAPH>"
    "<FD ID=\"80\"><RC ID=\"81\"><R>0,0,400,400</R></RC></FD>"
    "<PD ID=\"1\"><R>0,0,21000,29700</R>"
    "<LY ID=\"2\"><S>dt</S><CP>Dane</CP></LY>"
    "<FN ID=\"5\"><N>Arial CE</N></FN>"
    "<RC ID=\"9\"><R>0,0,21000,29700</R></RC>"
    "<ML ID=\"10\"><R>2000,2000,12000,2800</R><MXL>1</MXL></ML>"
    "<ML ID=\"11\"><R>2000,4000,12000,4800</R><MXL>1</MXL><AL>Right</AL></ML>"
    "<ML ID=\"12\"><R>2000,6000,12000,6800</R><MXL>1</MXL></ML>"
    "<ML ID=\"13\"><R>2000,8000,12000,8800</R><MXL>1</MXL></ML>"
    "<ML ID=\"14\"><R>2000,8000,12000,8800</R><MXL>1</MXL></ML>"
    "<DW ID=\"15\"><E>80</E><RC>2000,10000,2400,10400</RC><VF>1</VF><FN>tak</FN></DW>"
    "</PD>"
    "<FIELDSDEF>"
    "<SF ID=\"100\"><S>P_1</S><GID>10</GID></SF>"
    "<CF ID=\"101\"><S>P_2</S><GID>11</GID><D>2</D><DC>\",\"</DC><TC>\" \"</TC></CF>"
    "<DF ID=\"102\"><S>P_3</S><GID>12</GID><F>dd-mm-yyyy</F></DF>"
    "<SF ID=\"103\"><S>P_4</S><GID>13</GID><NE>1</NE></SF>"
    "<SF ID=\"104\"><S>P_5</S><GID>14</GID></SF>"
    "<BIF ID=\"105\"><S>P_6</S><BI>106</BI></BIF>"
    "<BF ID=\"106\"><S>P_6a</S><GID>15</GID><BI>105</BI></BF>"
    "</FIELDSDEF></GRAPH></FDEF>");

inline QString Document(const QString& id, const QString& fields) {
  return QStringLiteral(
             "<DOCDATA ID=\"%1\"><FDS>TEST</FDS><FDV>1</FDV><DC>\",\"</DC>"
             "<TC>\" \"</TC><DTC>-</DTC>%2</DOCDATA>")
      .arg(id, fields);
}

inline QStringList Text(const QString& body) {
  return {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>") + body +
          QStringLiteral("</root>")};
}

// The documents component with the layout and document "D1" (and "D2" when
// asked) loaded.
inline std::unique_ptr<TPlexo2VCLFormuls> LoadFormuls(bool twoDocuments = false) {
  auto formuls = std::make_unique<TPlexo2VCLFormuls>();
  QString body = kLayout + Document(QStringLiteral("D1"),
                                    QStringLiteral("<S S=\"P_1\"><V>\"Kowalski\"</V></S>"));
  if (twoDocuments) body += Document(QStringLiteral("D2"), QString());
  formuls->LoadFromStrings(Text(body));
  return formuls;
}

inline TPlexo2FieldDefinition* FieldBySymbol(TPlexo2FormulDesign* design, const QString& symbol) {
  TPlexo2DataFieldsDefinitions* defs = design ? design->FieldsDefinitions() : nullptr;
  for (int i = 0; defs && i < defs->Count(); ++i)
    if (defs->GetFieldDefinition(i)->Symbol() == symbol) return defs->GetFieldDefinition(i);
  return nullptr;
}

}  // namespace app::views_test
