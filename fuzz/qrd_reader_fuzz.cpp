// Fuzzing of the form-definition reader and the field builder, the way the
// document window reads a project's definition: through the process-wide
// cache of definitions, each form made from the kept pattern, and the plain
// reader only for a text the cache cannot keep. Whatever text a definition
// holds, reading it either ends with elements and fields or with the one
// exception type, never with a crash, a hang or memory that grows without
// bound; two forms of one pattern get the same fields.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/source/definition_cache.h"
#include "app/document/source/parsed_definition.h"
#include "app/document/utils/picture_store.h"
#include "app/framework/util/text/code_page.h"
#include "shared/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  std::shared_ptr<const app::TParsedDefinition> parsed;
  try {
    // One key for every input: each new text replaces the one kept.
    parsed = app::DefinitionCache().Get(QStringLiteral("0|fuzz|.QRD_"), text, 1);
  } catch (const vaxo::Exception&) {
    parsed = nullptr;
  }
  app::TFormulData doc;
  try {
    if (parsed) {
      doc.LoadProject(*parsed);
      app::TFormulData second;
      second.LoadProject(*parsed);
      if (second.FieldList().Count() != doc.FieldList().Count()) std::abort();
    } else {
      doc.LoadProject(app::DecodeTextLines(text), app::fft_QRD, 1);
    }
  } catch (const vaxo::Exception&) {
    return 0;
  }
  // The fields a definition made take values and give them back.
  for (int i = 0; i < doc.FieldList().Count() && i < 64; ++i) {
    try {
      doc.FieldList().GetFormulField(i)->SetValue(QStringLiteral("1"));
    } catch (const vaxo::Exception&) {
    }
  }
  QStringList saved;
  doc.DataSave(&saved, true, true, false, true);
  return 0;
}
