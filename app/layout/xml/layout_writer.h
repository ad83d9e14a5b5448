#pragma once
// Writes layout objects as XML elements.
#include <QStringList>
#include <pugixml.hpp>

#include "app/layout/core/classes_register.h"

namespace app {

// A layout object as a child of `parent`: its shortest element name, the
// attribute "ID" when the ID is not 0, and its parameters as
// Plexo2WriteParams writes them.
pugi::xml_node Plexo2WriteElement(pugi::xml_node parent, TPlexo2Basic& object,
                                  const TPlexo2ClassesRegister& registerList);
// The values of a parameter as the writers put them between the tags:
// joined by commas, a value replacing the text built so far while that is
// blank.
QString Plexo2ParamValuesJoined(const TVariants& values);
// The parameters of an object (keys 1, 2, ... until the first it does not
// know; null ones left out) as children of `node`, each named by the key's
// shortest name in capitals.
void Plexo2WriteParams(pugi::xml_node node, TPlexo2Basic& object);
// The XML of a node on one line.
QString Plexo2NodeText(pugi::xml_node node);

// The document-data header a document text starts with; a value must not
// hold a double quote.
QString Plexo2DocDataHeader(const QString& documentID, const QString& formSymbol,
                            const QString& formVersion, const QString& decimalChar,
                            const QString& thousandChar, const QString& dateChar,
                            const QString& dateFormat);

}  // namespace app
