// Fuzzing of the text form of a whole set of forms, as the command line's
// "DTX=" and the import of a ".PIT" file hand it to the document window:
// the input's lines hold several forms, each up to its "[ENDDATA]", each
// naming its project. Every form is made from this year's generated
// projects, read into, joined to its return by its saved ids, bound to this
// year's library and the set calculated in one call; then the set is
// written out as text again. Any text must load or be refused with a
// message, never crash, hang or grow memory without bound.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "app/framework/util/text/code_page.h"
#include "app/windows/document/document_file.h"
#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/loading_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TLoadingRun run;
  // The text as the command line reads its file.
  QStringList lines = app::DecodeTextLines(
      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

  {
    fuzz::TLoadingHost host;
    app::TDocumentFile file(host);
    if (file.LoadData(QString(), false, &lines, false, false, true, true)) {
      QStringList written;
      file.SaveData(&written, true, true, false, true);
    }
  }
  return 0;
}
