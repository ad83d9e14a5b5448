/*
 * Turns the receipt and the sent declaration, both XML, into numbered positions and prints them
 * through the print module. PrintUPO is the way in for printing: it gets the office code list, has
 * FillUPOFields build "number=value" items, and writes the same items into two forms of one set.
 * XML is looked up by local element name, so namespace prefixes need not be known. An unreadable
 * receipt stops the printing with a message, while an unreadable declaration or code list only
 * leaves positions empty or shows the bare office code.
 */
#include "app/windows/main/e_filing/receipt_print.h"

#include <QBuffer>
#include <QWidget>
#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>

#include "app/framework/help/hta_file.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/print/print_module_binding.h"

namespace app {
namespace {

// Compares what follows the last colon, ignoring case: "ns:NIP1" and "nip1" both match "NIP1".
bool ReceiptNameIs(const char* qualified, const char* local) {
  const char* colon = std::strrchr(qualified, ':');
  return qstricmp(colon != nullptr ? colon + 1 : qualified, local) == 0;
}

// The first element below Node (in document order) of that local name,
// whatever its namespace prefix.
pugi::xml_node ReceiptElement(pugi::xml_node Node, const char* Local) {
  // A null node gives a null node, so searches can be chained without a test at each step.
  if (!Node) return {};
  for (pugi::xml_node child = Node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (ReceiptNameIs(child.name(), Local)) return child;
    // Depth first: everything below this child is searched before its next sibling. Node itself is
    // never tested, only what lies under it.
    if (pugi::xml_node found = ReceiptElement(child, Local)) return found;
  }
  return {};
}

QString ReceiptText(pugi::xml_node Node, const char* Local) {
  // A missing element yields an empty string, because pugixml's text() on a null node returns "".
  // Callers use emptiness as the sign of absence.
  return QString::fromUtf8(ReceiptElement(Node, Local).text().get()).trimmed();
}

// The taxpayer as the declaration names him: the person's first name and
// surname, or a firm's full name.
QString ReceiptTaxpayer(const pugi::xml_document& Declaration) {
  pugi::xml_node subject;
  // Among sibling Podmiot1 elements the first that carries a "rola" attribute wins, whatever its
  // value. Without one, the first Podmiot1 stays chosen.
  for (pugi::xml_node n = ReceiptElement(Declaration, "Podmiot1"); n;) {
    if (n.attribute("rola")) {
      subject = n;
      break;
    }
    if (!subject) subject = n;
    pugi::xml_node next = n.next_sibling();
    while (next && !(next.type() == pugi::node_element && ReceiptNameIs(next.name(), "Podmiot1")))
      next = next.next_sibling();
    n = next;
  }
  if (pugi::xml_node person = ReceiptElement(subject, "OsobaFizyczna"))
    return (ReceiptText(person, "ImiePierwsze") + u' ' + ReceiptText(person, "Nazwisko")).trimmed();
  // With no subject at all both lookups run on a null node and the name comes out empty.
  return ReceiptText(ReceiptElement(subject, "OsobaNiefizyczna"), "PelnaNazwa");
}

// The office's name from the code list, or its code when the list does not
// know it.
QString ReceiptOffice(const QByteArray& Codes, const QString& Code) {
  if (Code.isEmpty() || Codes.isEmpty()) return Code;
  pugi::xml_document list;
  if (!LoadReceiptXml(list, Codes)) return Code;
  const QByteArray code = Code.toUtf8();
  struct TOfficeFinder : pugi::xml_tree_walker {
    QByteArray Code;
    pugi::xml_node Found;
    bool for_each(pugi::xml_node& node) override {
      // Returning true lets pugixml's walk go on, false ends it, so the first enumeration with
      // exactly this code is kept.
      if (node.type() != pugi::node_element || !ReceiptNameIs(node.name(), "enumeration") ||
          Code != node.attribute("value").value())
        return true;
      Found = node;
      return false;
    }
  } finder;
  finder.Code = code;
  list.traverse(finder);
  if (finder.Found) {
    // Found is only a handle into `list`, so the name is copied to a QString while that document
    // is still alive.
    const QString name = ReceiptText(finder.Found, "documentation");
    if (!name.isEmpty()) return name;
  }
  return Code;
}

// Any status other than S_OK becomes an exception, which nothing here catches: it leaves PrintUPO
// for its caller.
void ReceiptCheck(vaxo::HResult Status) {
  if (Status != vaxo::S_OK) throw std::runtime_error("print module");
}

// One receipt form of the print set with the receipt's positions; false
// when the module has no definition of it.
bool ReceiptForm(ISetForms_ver1_0& Set, const char* Symbol, const char* Title,
                 const QStringList& Items) {
  const vaxo::IPtr<IForm_ver1_0> form = Set.NewForm(Symbol);
  if (!form) return false;
  ReceiptCheck(form->Set_TitleShort(Title));
  for (const QString& item : Items) {
    // Splits at the first "=" only, so a value may hold more of them: "2=a=b" puts "a=b" into
    // field "2".
    const qsizetype eq = item.indexOf(u'=');
    if (eq <= 0) continue;
    vaxo::IPtr<IField_ver1_0> field;
    // A position the form does not have is skipped, which lets forms with different fields take
    // one common list.
    if (form->Get_Field(item.left(eq).toStdString(), field) != vaxo::S_OK || !field) continue;
    ReceiptCheck(field->Set_VisibleText(item.mid(eq + 1).toStdString()));
  }
  return true;
}

}  // namespace

bool LoadReceiptXml(pugi::xml_document& Document, const QByteArray& Text) {
  Document.reset();
  // pugixml skips a document type declaration without reading it; it is
  // refused here all the same, so that nothing the sender declared
  // reaches the receipt.
  if (Text.contains("<!DOCTYPE") || Text.contains("<!ENTITY") || Text.contains("<!doctype") ||
      Text.contains("<!entity"))
    return false;
  // load_buffer parses a copy, so Text need not outlive the document. Naming the encoding turns
  // off pugixml's own detection.
  const pugi::xml_parse_result result =
      Document.load_buffer(Text.constData(), static_cast<std::size_t>(Text.size()),
                           pugi::parse_default, pugi::encoding_utf8);
  // pugixml can keep the part parsed before an error. The reset makes sure a caller never sees
  // half a document.
  if (!result) {
    Document.reset();
    return false;
  }
  return true;
}

// The list is empty only when the receipt cannot be read. A readable one always gives items, with
// empty values for missing elements, and PrintUPO relies on that difference.
QStringList FillUPOFields(const QByteArray& XML, const QByteArray& UPO, const QByteArray& Codes) {
  pugi::xml_document receipt;
  if (!LoadReceiptXml(receipt, UPO)) return {};
  pugi::xml_document declaration;
  // A declaration that cannot be read leaves its positions empty.
  if (!LoadReceiptXml(declaration, XML)) declaration.reset();

  QStringList items;
  const auto add = [&items](int Name, const QString& Value) {
    items << QString::number(Name) + u'=' + Value;
  };
  add(1, ReceiptText(receipt, "NazwaPodmiotuPrzyjmujacego"));
  add(2, ReceiptText(receipt, "NumerReferencyjny"));
  add(3, ReceiptText(receipt, "DataWplyniecia"));
  add(4, ReceiptText(receipt, "SkrotDokumentu"));
  add(5, ReceiptText(receipt, "SkrotZlozonejStruktury"));
  add(6, ReceiptText(receipt, "NazwaStrukturyLogicznej"));
  // Each identifier takes a label and a value position: n = 1 fills 7 and 8, n = 2 fills 9 and 10.
  // NIP goes before PESEL, and with neither the pair is not added.
  for (const int n : {1, 2}) {
    const QString nip = ReceiptText(receipt, QStringLiteral("NIP%1").arg(n).toLatin1().constData());
    const QString pesel =
        ReceiptText(receipt, QStringLiteral("PESEL%1").arg(n).toLatin1().constData());
    if (!nip.isEmpty()) {
      add(5 + 2 * n, QStringLiteral("Numer NIP"));
      add(6 + 2 * n, nip);
    } else if (!pesel.isEmpty()) {
      add(5 + 2 * n, QStringLiteral("Numer PESEL"));
      add(6 + 2 * n, pesel);
    }
  }
  add(11, ReceiptOffice(Codes, ReceiptText(receipt, "KodUrzedu")));
  add(12, ReceiptText(receipt, "StempelCzasu"));
  add(13, ReceiptText(receipt, "SigningTime"));
  add(24, ReceiptText(receipt, "KodFormularza"));
  add(23, ReceiptTaxpayer(declaration));
  // The period is looked up inside the header only, so a like-named element elsewhere in the
  // declaration cannot be taken. A month goes before a quarter: "2017" and "3" give "2017-3".
  const pugi::xml_node header = ReceiptElement(declaration, "Naglowek");
  QString period = ReceiptText(header, "Rok");
  const QString month = ReceiptText(header, "Miesiac");
  const QString quarter = ReceiptText(header, "Kwartal");
  if (!month.isEmpty())
    period += u'-' + month;
  else if (!quarter.isEmpty())
    period += u'-' + quarter;
  add(25, period);
  return items;
}

QByteArray ReceiptOfficeCodes() {
  // Read once, on the first call, and kept while the program runs. A failure is kept too, as an
  // empty text, and ReceiptOffice then returns the code itself.
  static const QByteArray codes = [] {
    QByteArray text;
    try {
      QBuffer image;
      image.open(QIODevice::ReadWrite);
      if (!LoadResourceToStream(QStringLiteral("xsdFiles.hta"), image)) return text;
      // Writing left the buffer's position at its end, so it goes back to the start before the
      // archive reads it.
      image.seek(0);
      tHTAFile archive;
      archive.LoadFromStream(image);
      for (const QString& name : archive.EntryNames()) {
        if (!name.contains(QLatin1String("KodyUrzedowSkarbowych"), Qt::CaseInsensitive)) continue;
        QBuffer entry;
        entry.open(QIODevice::ReadWrite);
        archive.CopyToStream(entry, name);
        // The archive hands its pages out in code page 1250.
        text = QString::fromLocal8Bit(entry.data()).toUtf8();
      }
    } catch (...) {
      text.clear();
    }
    return text;
  }();
  return codes;
}

void PrintUPO(QWidget* Owner, const QString& Status, const QByteArray& XML, const QByteArray& UPO) {
  if (Status != QLatin1String("200")) return;
  const QStringList items = FillUPOFields(XML, UPO, ReceiptOfficeCodes());
  if (items.isEmpty()) {
    // The sending went through and its status stays with the return; only
    // the receipt the gateway sent back could not be read.
    DialogService().MessageBox(
        Owner,
        QStringLiteral("Nie udało się odczytać urzędowego poświadczenia odbioru (UPO) "
                       "otrzymanego z systemu e-Deklaracje, więc nie zostanie ono wydrukowane.\n\n"
                       "Zeznanie zostało przyjęte: jego status i numer referencyjny zapisano "
                       "razem z zeznaniem."),
        QStringLiteral("UWAGA!"), MB_OK | MB_ICONWARNING);
    return;
  }
  const vaxo::IPtr<IMain_ver1_0> main = GetPrintModuleMain();
  if (!main) return;
  const vaxo::IPtr<ISetForms_ver1_0> set = main->NewSetForms();
  // The first form is required, while the result for the second is ignored: without its definition
  // the set prints with one form.
  if (!set || !ReceiptForm(*set, "UPOA_4", "UPO wersja 1", items)) return;
  ReceiptForm(*set, "UPOB_4", "UPO wersja 2", items);
  const vaxo::IPtr<IPrintWindow_ver1_0> window = set->NewPrintWindow();
  if (!window) return;
  // setParent replaces the window flags and hides the widget. The old flags are therefore passed
  // again with Qt::Window, to keep it a separate window, and this comes before Show.
  if (auto* w = reinterpret_cast<QWidget*>(window->WindowHandle()); w != nullptr && Owner)
    w->setParent(Owner->window(), w->windowFlags() | Qt::Window);
  ReceiptCheck(window->Set_PrintTitle("Urzędowe poświadczenie odbioru dokumentu elektronicznego"));
  ReceiptCheck(window->Set_DefaultAction(0));
  ReceiptCheck(window->Show(true));
}

}  // namespace app
