#pragma once
// The official receipt (UPO) of an accepted sending, printed from the main
// window while the e-filing component's dialogue runs: the receipt and the
// declaration it confirms are read into the positions of the receipt forms
// "UPOA_4" and "UPOB_4", which go to the print module's window.
//
// Both texts come from outside the program. They are read by an XML reader
// that refuses a document type declaration, and with it every entity the
// document could declare (an outside file, an entity expanding into
// millions of characters); only the five predefined entities and
// character references are read.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pugi {
class xml_document;
}

class QWidget;

namespace app {

// Parses Text (UTF-8) into Document; false for a document that declares a
// document type or entities, or that is not well formed.
bool LoadReceiptXml(pugi::xml_document& Document, const QByteArray& Text);

// The receipt's Name=Value items, named after the receipt form's
// positions: 1 the receiving authority, 2 the reference number, 3 the date
// of receipt, 4 and 5 the digests, 6 the logical structure, 7 to 10 the
// kinds and numbers of the sender's identifiers, 11 the tax office (named
// from Codes, the published code list, when it knows the code), 12 the time
// stamp, 13 the signing time, 23 the taxpayer's name from the declaration,
// 24 the form's code and 25 the period. Empty when the receipt cannot be
// read.
QStringList FillUPOFields(const QByteArray& XML, const QByteArray& UPO, const QByteArray& Codes);

// The code lists of the tax offices: the entries of the program's archive
// "xsdFiles.hta" whose names hold "KodyUrzedowSkarbowych" (the last wins);
// empty without the archive.
QByteArray ReceiptOfficeCodes();

// Prints the receipt of an accepted sending (Status "200") through the
// print module, in a print window owned by Owner. Anything else prints
// nothing.
void PrintUPO(QWidget* Owner, const QString& Status, const QByteArray& XML, const QByteArray& UPO);

}  // namespace app
