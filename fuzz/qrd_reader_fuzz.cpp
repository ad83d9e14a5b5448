// Fuzzing of the form-definition reader and the field builder: whatever
// text a definition holds, reading it either ends with elements and fields
// or with the one exception type, never with a crash, a hang or memory
// that grows without bound.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/utils/picture_store.h"
#include "shared/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QStringList lines = text.split(u'\n');
  app::TFormulData doc;
  try {
    doc.LoadProject(lines, app::fft_QRD, 1);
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
