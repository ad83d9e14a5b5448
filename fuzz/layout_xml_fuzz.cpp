// Fuzzing of the layout XML reader: the first byte chooses one class of the
// layout vocabulary (form designs, pages, fields, figures, corrections, ...)
// or, at 0xFF, the bare XML walk; the rest is the XML text (lines cut at LF).
// The object loads what it can and lists the rest as errors, writes itself
// back, and what it wrote loads again into a new object of its class. The
// seeds in fuzz/corpus/layout_xml_fuzz are layouts the layout writer wrote.
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/layout/core/classes_register.h"
#include "app/layout/core/plexo2_basic.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/xml_parser.h"
#include "shared/exception.h"

namespace {

// Every creatable class of the three registers, with its register.
struct TKlasa {
  const app::TPlexo2ClassesRegister* rejestr;
  QString nazwa;
};

const std::vector<TKlasa>& Klasy() {
  static const std::vector<TKlasa> klasy = [] {
    std::vector<TKlasa> out;
    for (app::TPlexo2KeyRegister which :
         {app::TPlexo2KeyRegister::Documents, app::TPlexo2KeyRegister::Graphics,
          app::TPlexo2KeyRegister::Data}) {
      const app::TPlexo2ClassesRegister& r = app::KeyRegister(which);
      for (const app::TRegisteredClasses& c : r.RegisteredClassesList())
        if (!c.KeyNames.isEmpty()) out.push_back({&r, c.KeyNames.front()});
    }
    return out;
  }();
  return klasy;
}

void Walk(const QStringList& lines) {
  app::TPlexo2XMLParser parser;
  try {
    if (!parser.CheckXML(lines)) return;
  } catch (const vaxo::Exception&) {
    return;
  }
  QString name, id;
  for (int steps = 0; steps < 100000 && parser.GetNextNode(name, id) != QStringLiteral("-1");
       ++steps) {
    static_cast<void>(parser.NodeHasChilds());
    static_cast<void>(parser.GetXMLStrings());
  }
  static_cast<void>(parser.FindNode(QStringLiteral("root/GRAPH,PD")));
  static_cast<void>(parser.GetNodeByID(QStringLiteral("1"), true, name));
  static_cast<void>(parser.GetNodeByName(QStringLiteral("PD"), true, id));
}

app::TPlexo2Ref<app::TPlexo2Basic> Nowy(const TKlasa& klasa) {
  return app::TPlexo2Ref<app::TPlexo2Basic>(klasa.rejestr->CreateByKeyName(klasa.nazwa));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Fonts and colours of the layouts need the GUI's font database; the
  // fuzzer's own options are kept from Qt.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "layout_xml_fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QStringList lines =
      QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1))
          .split(u'\n');
  if (data[0] == 0xFF) {
    Walk(lines);
    return 0;
  }
  const TKlasa& klasa = Klasy()[data[0] % Klasy().size()];
  auto object = Nowy(klasa);
  if (!object) std::abort();
  if (!object->LoadFromStrings(lines)) return 0;
  QStringList written;
  object->SaveToStrings(written, true, true);
  if (written.isEmpty()) return 0;
  written.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>"));
  written.append(QStringLiteral("</root>"));
  auto again = Nowy(klasa);
  static_cast<void>(again->LoadFromStrings(written));
  return 0;
}
