// Fuzzing of the form-data text reader: a saved or pasted text read into a
// document with fields of every kind. Whatever the text, reading ends and
// the document can be written out again and read back.
// The definition is read once per process, as the program's cache of
// definitions does: every document takes its own copy of the pattern, so no
// input leaves anything behind for the next one.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "app/document/data/formul_data.h"
#include "app/document/source/parsed_definition.h"
#include "shared/exception.h"

namespace {

const app::TParsedDefinition& Definition() {
  static const std::shared_ptr<const app::TParsedDefinition> definition =
      app::TParsedDefinition::Read(
          QStringLiteral("[OPIS]\nSYMBOL=FUZZ_1\n[POLE]\nNRP=10\nNRTX=A.10\n"
                         "[POLE]\nNRP=25\nTYPPOLA=1\n[POLE]\nNRP=26\nTYPPOLA=2\n"
                         "[POLE]\nNRP=27\nTYPPOLA=3\n[POLE]\nNRP=28\nTYPPOLA=4\n"
                         "[POLE]\nNRP=29\nNSEKCJI=EDEKLARACJE\n"
                         "[PRZELACZNIK]\nNRP=30\nNRPRZEL=1\nTYP=0\n"
                         "[PRZELACZNIK]\nNRP=30\nNRPRZEL=2\nTYP=0\n")
              .split(u'\n'),
          1);
  if (!definition) std::abort();
  return *definition;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t switches = data[0];
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const QStringList lines = text.split(u'\n');
  app::TFormulDataList list;
  app::TFormulData other;
  other.SetFormulDataList(&list);
  app::TFormulData doc;
  doc.LoadProject(Definition());
  doc.SetFormulDataList(&list);
  doc.SetAcceptUndefinedField(switches & 1);
  // NoDefault is always set: the defaults come from the user's settings.
  doc.DataLoad(&lines, true, switches & 2, switches & 4, switches & 8);
  QStringList saved;
  doc.DataSave(&saved, switches & 16, switches & 32, switches & 64, true);
  app::TFormulData copy;
  copy.LoadProject(Definition());
  copy.DataLoad(&saved, true, false, false, true);
  return 0;
}
