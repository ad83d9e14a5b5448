// Speed of the program's own PDF export: a filled PIT-36 with its PIT/O
// written as one PDF file (every page painted by the page panel, then the
// outlines added by qpdf), reported per page. Goal: at most 20 ms a page.
// The forms come from the build's generated form resources.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/framework/util/text/code_page.h"
#include "app/print/pdf_export.h"
#include "app/windows/document/project_blocks.h"
#include "shared/document_container.h"

namespace app {
namespace {

// The first project block of a generated form resource.
bool LoadForm(const QString& file, TFormulData& form) {
  QFile f(QDir(QStringLiteral(VAXO_FORMS_DIR)).filePath(file));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray image = f.readAll();
  auto container = vaxo::TK3VFile::CreateInMemory(image.toStdString(), false);
  for (container->First(); !container->Eof();) {
    std::string data;
    container->LoadBlock(data);
    const QByteArray block = QByteArray::fromStdString(data);
    const TProjectBlockHeader h = ReadProjectBlockHeader(block);
    if (h.Kind != TProjectFileType::fft_QRD) continue;
    form.LoadProject(DecodeTextLines(block.mid(h.ContentStart)), fft_QRD, 1);
    form.SetActive(true);
    return true;
  }
  return false;
}

// Every visible field gets a value of its kind.
void Fill(TFormulData& form) {
  const TFormulFieldList& fields = form.FieldList();
  for (int i = 0; i < fields.Count(); ++i) {
    TFormulField* f = fields.GetFormulField(i);
    if (f == nullptr || f->Hidden()) continue;
    const QString value = f->DataType() == dt_Boolean ? QStringLiteral("1")
                          : f->DataType() == dt_Bits  ? QStringLiteral("x1")
                                                      : QStringLiteral("%1").arg(1000 + i);
    form.SetFieldValue(f->Symbol(), QString(), value);
  }
}

void BM_PdfExportOfAFilledPit36WithPitO(benchmark::State& state) {
  TFormulData pit36, pito;
  if (!LoadForm(QStringLiteral("PIT36_26.PXDEF"), pit36) ||
      !LoadForm(QStringLiteral("PITO_23.PXDEF"), pito)) {
    state.SkipWithError("the generated forms are missing");
    return;
  }
  Fill(pit36);
  Fill(pito);
  const std::vector<TFormulData*> forms{&pit36, &pito};
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("pit36.pdf"));
  const int pages = pit36.PageCount() + pito.PageCount();
  for (auto _ : state) WritePDFPages(&pit36, nullptr, forms, wte_AllDoc, false, false, file);
  state.counters["pages"] = pages;
  // Seconds per page, shown by the benchmark library with its own prefix.
  state.counters["per_page"] = benchmark::Counter(
      pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Wall time: the two qpdf runs that add the outlines are processes of their
// own, which the CPU time of this one leaves out.
BENCHMARK(BM_PdfExportOfAFilledPit36WithPitO)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace app
