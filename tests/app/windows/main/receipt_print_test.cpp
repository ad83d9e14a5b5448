// The receipt (UPO) of an accepted sending read into the positions of the
// receipt form, by a reader that will not read what a document declares.
#include "app/windows/main/e_filing/receipt_print.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <pugixml.hpp>

namespace app {
namespace {

// A receipt as the gateway gives it, its elements in the gateway's
// namespace and the signature's time under a prefix of its own.
const QByteArray kReceipt = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Potwierdzenie xmlns=\"http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/UPO/\" "
    "xmlns:xades=\"http://uri.etsi.org/01903/v1.3.2#\">"
    "<NazwaPodmiotuPrzyjmujacego>Ministerstwo Finans\xc3\xb3w</NazwaPodmiotuPrzyjmujacego>"
    "<NumerReferencyjny>0f1e2d3c4b5a69788796a5b4c3d2e1f0</NumerReferencyjny>"
    "<SkrotDokumentu>q83vEjRWeJA=</SkrotDokumentu>"
    "<SkrotZlozonejStruktury>3q2+7w==</SkrotZlozonejStruktury>"
    "<NazwaStrukturyLogicznej>PIT37(25)_v1-0E.xsd</NazwaStrukturyLogicznej>"
    "<KodFormularza>PIT-37</KodFormularza>"
    "<DataWplyniecia>2019-02-15T10:11:12</DataWplyniecia>"
    "<PESEL1>44051401458</PESEL1>"
    "<KodUrzedu>1471</KodUrzedu>"
    "<StempelCzasu>2019-02-15T10:11:13.123+01:00</StempelCzasu>"
    "<xades:SigningTime>2019-02-15T10:12:00Z</xades:SigningTime>"
    "</Potwierdzenie>");

// The declaration it confirms: the taxpayer and the year.
const QByteArray kDeclaration = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2018/10/26/1/\" "
    "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/\">"
    "<Naglowek><KodFormularza>PIT-37</KodFormularza><Rok>2018</Rok></Naglowek>"
    "<Podmiot1 rola=\"Podatnik\"><etd:OsobaFizyczna><etd:PESEL>44051401458</etd:PESEL>"
    "<etd:ImiePierwsze>\xc5\x81UKASZ</etd:ImiePierwsze>"
    "<etd:Nazwisko>\xc5\xbb\xc3\x93\xc5\x81TOWSKI</etd:Nazwisko>"
    "</etd:OsobaFizyczna></Podmiot1>"
    "</Deklaracja>");

// A piece of the published code list of the tax offices.
const QByteArray kCodes = QByteArrayLiteral(
    "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><xsd:simpleType>"
    "<xsd:restriction base=\"xsd:string\">"
    "<xsd:enumeration value=\"1435\"><xsd:annotation><xsd:documentation>URZ\xc4\x84"
    "D SKARBOWY "
    "WARSZAWA-MOKOT\xc3\x93W</xsd:documentation></xsd:annotation></xsd:enumeration>"
    "<xsd:enumeration value=\"1471\"><xsd:annotation><xsd:documentation>PIERWSZY URZ\xc4\x84"
    "D "
    "SKARBOWY WARSZAWA-\xc5\x9a"
    "R\xc3\x93"
    "DMIE\xc5\x9a"
    "CIE</xsd:documentation>"
    "</xsd:annotation></xsd:enumeration></xsd:restriction></xsd:simpleType></xsd:schema>");

// Each item is position=value, and the comparison covers the order too: 24 stands before 23, and 9
// and 10 are absent. PESEL1 fills two positions, the kind of number in 7 and the number in 8.
// Office code 1471 becomes the name documented under that value in the code list. Position 23
// joins the first name and surname of the declaration, and 25 is its year. Elements are found
// whether or not they carry a prefix, as xades:SigningTime and etd:Nazwisko do.
TEST(ReceiptPrint, TheReceiptAndItsDeclarationFillTheReceiptsPositions) {
  const QStringList items = FillUPOFields(kDeclaration, kReceipt, kCodes);
  EXPECT_EQ(items, QStringList({
                       QStringLiteral(u"1=Ministerstwo Finansów"),
                       QStringLiteral("2=0f1e2d3c4b5a69788796a5b4c3d2e1f0"),
                       QStringLiteral("3=2019-02-15T10:11:12"),
                       QStringLiteral("4=q83vEjRWeJA="),
                       QStringLiteral("5=3q2+7w=="),
                       QStringLiteral("6=PIT37(25)_v1-0E.xsd"),
                       QStringLiteral("7=Numer PESEL"),
                       QStringLiteral("8=44051401458"),
                       QStringLiteral(u"11=PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE"),
                       QStringLiteral("12=2019-02-15T10:11:13.123+01:00"),
                       QStringLiteral("13=2019-02-15T10:12:00Z"),
                       QStringLiteral("24=PIT-37"),
                       QStringLiteral(u"23=ŁUKASZ ŻÓŁTOWSKI"),
                       QStringLiteral("25=2018"),
                   }));
  // Without the code list the office keeps its code.
  EXPECT_TRUE(
      FillUPOFields(kDeclaration, kReceipt, QByteArray()).contains(QStringLiteral("11=1471")));
  // A receipt that is no XML gives nothing to print.
  EXPECT_TRUE(FillUPOFields(kDeclaration, QByteArrayLiteral("<Potwierdzenie>"), kCodes).isEmpty());
}

// A document type declaration is enough for the whole document to be refused, whether or not it
// holds entities and in whatever case its keyword is written: the third document has only a
// lower-case one.
TEST(ReceiptPrint, WhatADocumentDeclaresIsNeverRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The file has to exist with known text: if it were absent, a reader that followed the entity
  // would find nothing and the test would pass for no reason.
  const QString secret = dir.filePath(QStringLiteral("tajne.txt"));
  QFile file(secret);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("HASLO-DO-KONTA");
  // Closing puts the text on disk before the first document that points at it is read.
  file.close();

  const struct {
    // Goes into the trace, so a failure names the document it came from.
    const char* name;
    // Built at run time because the first text holds the scratch file's path. In the second, b is
    // ten times a and a is ten letters, so &b; would grow to 100 characters, and each further
    // level would multiply that by ten.
    QByteArray text;
  } cases[] = {
      {"an outside entity",
       "<?xml version=\"1.0\"?><!DOCTYPE Potwierdzenie [<!ENTITY x SYSTEM \"file://" +
           secret.toUtf8() +
           "\">]><Potwierdzenie><NumerReferencyjny>&x;</NumerReferencyjny></Potwierdzenie>"},
      {"an entity that expands a thousandfold at each step",
       QByteArrayLiteral("<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;"
                         "&a;&a;&a;&a;&a;\">]><Potwierdzenie><NumerReferencyjny>&b;"
                         "</NumerReferencyjny></Potwierdzenie>")},
      {"a document type alone", QByteArrayLiteral("<!doctype Potwierdzenie SYSTEM \"upo.dtd\">"
                                                  "<Potwierdzenie/>")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new document for each case, so the check for no first child can't be met or spoilt by an
    // earlier one.
    pugi::xml_document document;
    EXPECT_FALSE(LoadReceiptXml(document, c.text));
    // Refusal also leaves the document empty, so code that overlooks the result finds no nodes to
    // read.
    EXPECT_FALSE(document.first_child());
    // The declaration and the code list are the good ones of the first test, so an empty list can
    // come only from the receipt.
    const QStringList items = FillUPOFields(kDeclaration, c.text, kCodes);
    EXPECT_TRUE(items.isEmpty());
    // Goes on even if the list was not empty, and so tells a leaked file apart from other
    // unexpected items.
    EXPECT_FALSE(items.join(u'\n').contains(QStringLiteral("HASLO")));
  }
  // The declaration is read by the same rule: its taxpayer stays unnamed.
  const QByteArray declared =
      "<!DOCTYPE Deklaracja [<!ENTITY x SYSTEM \"file://" + secret.toUtf8() +
      "\">]><Deklaracja><Podmiot1><OsobaFizyczna><ImiePierwsze>&x;</ImiePierwsze>"
      "</OsobaFizyczna></Podmiot1></Deklaracja>";
  // Now the receipt is good and the declaration is refused. Unlike a refused receipt, this doesn't
  // empty the list: the receipt's items are still made.
  const QStringList items = FillUPOFields(declared, kReceipt, kCodes);
  // contains() compares whole items, so this holds only if position 23 is present with nothing
  // after the equals sign.
  EXPECT_TRUE(items.contains(QStringLiteral("23=")));
  EXPECT_FALSE(items.join(u'\n').contains(QStringLiteral("HASLO")));
}

}  // namespace
}  // namespace app
