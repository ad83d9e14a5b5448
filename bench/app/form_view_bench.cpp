// The screen drawing of a filled form: one whole page at 100 %, and the
// redraw of one field whose value changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/document/data/formul_data.h"
#include "app/document/elements/formul_elements.h"
#include "app/document/fields/formul_field.h"
#include "app/document/view/formul_panel.h"

namespace {

// An A4 page as busy as the fullest pages of the returns: 40 rows of four
// amount boxes with their captions and rules, and a text box per row.
QStringList BusyPage() {
  QString d = QStringLiteral("[OPIS]\nSYMBOL=BENCH_1\n[KARTKA]\nNRSTR=1\nSZER=2100\nWYS=2970\n");
  int nrp = 10;
  for (int row = 0; row < 40; ++row) {
    const int y = 100 + row * 70;
    d += QStringLiteral("[KRESKA]\nGR=3\nP1.X=50\nP1.Y=%1\nP2.X=2050\nP2.Y=%1\n").arg(y - 5);
    d += QStringLiteral(
             "[NAPIS]\nNAPIS=Przychody z tytułu wiersza %1\nP1.X=60\nP1.Y=%2\n"
             "SZER=400\nWYS=25\n")
             .arg(row + 1)
             .arg(y);
    d += QStringLiteral("[POLE]\nNRP=%1\nTYPPOLA=0\nP1.X=60\nP1.Y=%2\nSZER=400\nWYS=30\n")
             .arg(nrp++)
             .arg(y + 28);
    for (int col = 0; col < 4; ++col)
      d += QStringLiteral(
               "[POLE]\nNRP=%1\nTYPPOLA=1\nDOKL=2\nP1.X=%2\nP1.Y=%3\nSZER=360\n"
               "WYS=50\nWYR=2\n")
               .arg(nrp++)
               .arg(500 + col * 380)
               .arg(y + 5);
  }
  return d.split(u'\n');
}

struct TFilledPage {
  app::TFormulData doc;
  std::unique_ptr<app::TFormulPanel> panel;
  QImage image;
  TFilledPage() {
    doc.LoadProject(BusyPage(), app::fft_QRD, 1);
    for (int nrp = 10; nrp < 10 + 40 * 5; ++nrp) {
      app::TFormulField* f = doc.GetField_(QString::number(nrp), QString());
      f->SetValue(f->DataType() == app::dt_Text ? QStringLiteral("Jan Kowalski, Warszawa")
                                                : QStringLiteral("123456,78"));
    }
    panel = std::make_unique<app::TFormulPanel>();
    panel->CreateFull = true;
    panel->SetFormulData(&doc);
    doc.SetActive(true);
    image = QImage(panel->size(), QImage::Format_RGB32);
    Paint(QRect(QPoint(0, 0), panel->size()));  // the labels fit their texts once
  }
  void Paint(const QRect& dirty) {
    QPainter p(&image);
    panel->PaintPage(p, dirty);
  }
};

void BM_PaintFilledPageAt100(benchmark::State& state) {
  TFilledPage page;
  const QRect all(QPoint(0, 0), page.panel->size());
  for (auto _ : state) page.Paint(all);
}
BENCHMARK(BM_PaintFilledPageAt100)->Unit(benchmark::kMillisecond);

void BM_RedrawOneChangedField(benchmark::State& state) {
  TFilledPage page;
  app::TFormulField* f = page.doc.GetField_(QStringLiteral("11"), QString());
  app::TFormulElement* e = page.panel->Elements().ElementByLongSymbol(QStringLiteral("11"));
  int i = 0;
  for (auto _ : state) {
    f->SetValue(QString::number(100000 + (i++ & 1023)));
    page.Paint(e->BoundRect().adjusted(-2, -2, 2, 2));
  }
}
BENCHMARK(BM_RedrawOneChangedField)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
