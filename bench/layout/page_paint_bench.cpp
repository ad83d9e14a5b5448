// Speed of drawing one full A4 page of a filled layout at 100 % into an
// off-screen image through a page panel:
// - the first paint, which records the page (texts laid out and fitted to
//   the character) and plays the recording;
// - a repaint of the unchanged page, which copies the panel's page image;
// - a region repaint, as after one field's value changed: the field's
//   elements marked for a repaint and the panel painted again;
// - playing the recording itself onto the image.
// The page holds 180 amount fields in boxes with their captions and 30
// comb fields of 11 cells, about as much as the densest official forms.
//
// Measured in Release on one core (taskset) of a shared machine, CPU medians
// of five runs, two rounds taken in turn:
//                     first paint   repaint     region repaint   playing
//   glyphs filled as outlines on every paint:
//                     68.6, 67.0    6.17, 6.14   7.82, 7.95      48.5, 52.3 ms
//   glyphs filled once into images at the page's scale:
//                     34.6, 40.2    6.13, 6.11   8.27, 8.40      29.2, 30.8 ms
// Without any text the first paint takes about 13 ms; of what is left, most
// is copying the glyph images (one per character) and the page's background
// and image copy, two passes over a whole page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/design/page_painter.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/views/page_panel.h"

namespace app {
namespace {

constexpr int kRows = 60;
constexpr int kColumns = 3;
constexpr int kCombs = 30;

QStringList FilledLayout() {
  QString graph = QStringLiteral(
      "<PD ID=\"1\"><R>0,0,21000,29700</R><LY ID=\"2\"><S>dt</S><CP>Dane</CP></LY>"
      "<PN ID=\"3\"><C>0</C><W>10</W></PN><FN ID=\"4\"><N>Arial CE</N></FN>"
      "<RC ID=\"5\"><R>0,0,21000,29700</R></RC>");
  QString fields;
  QString values;
  int id = 10;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int x = 800 + column * 6600;
      const int y = 1000 + row * 420;
      const int n = row * kColumns + column + 1;
      graph += QStringLiteral("<RC ID=\"%1\"><R>%2,%3,%4,%5</R></RC>")
                   .arg(id++)
                   .arg(x)
                   .arg(y)
                   .arg(x + 6400)
                   .arg(y + 400);
      graph += QStringLiteral("<LL ID=\"%1\"><R>%2,%3,%4,%5</R><TX>%6. Kwota</TX></LL>")
                   .arg(id++)
                   .arg(x + 50)
                   .arg(y + 20)
                   .arg(x + 2000)
                   .arg(y + 180)
                   .arg(n);
      const int memo = id++;
      graph += QStringLiteral("<ML ID=\"%1\"><R>%2,%3,%4,%5</R><AL>Right</AL></ML>")
                   .arg(memo)
                   .arg(x + 2100)
                   .arg(y + 100)
                   .arg(x + 6300)
                   .arg(y + 380);
      fields += QStringLiteral("<CF ID=\"%1\"><S>P_%2</S><GID>%3</GID><D>2</D></CF>")
                    .arg(10000 + n)
                    .arg(n)
                    .arg(memo);
      values += QStringLiteral("<C S=\"P_%1\"><V>%2.45</V></C>").arg(n).arg(n * 1234);
    }
  for (int comb = 0; comb < kCombs; ++comb) {
    const int x = 800 + (comb % 3) * 6600;
    const int y = 26500 + (comb / 3) * 300;
    QString xy;
    for (int cell = 0; cell <= 11; ++cell)
      xy += QStringLiteral("%1,%2,").arg(x + cell * 500).arg(y + 250);
    xy.chop(1);
    const int cl = id++;
    graph += QStringLiteral("<CL ID=\"%1\"><XY>%2</XY></CL>").arg(cl).arg(xy);
    fields += QStringLiteral("<SF ID=\"%1\"><S>N_%2</S><GID>%3</GID></SF>")
                  .arg(20000 + comb)
                  .arg(comb)
                  .arg(cl);
    values += QStringLiteral("<S S=\"N_%1\"><V>\"%2\"</V></S>").arg(comb).arg(12345678901LL);
  }
  graph += QStringLiteral("</PD>");
  return {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>"
                         "<FDEF SYMBOL=\"BENCH\" VERSION=\"1\"><DP>\"1,1\"</DP><GRAPH>") +
          graph + QStringLiteral("<FIELDSDEF>") + fields +
          QStringLiteral("</FIELDSDEF></GRAPH></FDEF>"
                         "<DOCDATA ID=\"D\"><FDS>BENCH</FDS><FDV>1</FDV><DC>\",\"</DC>"
                         "<TC>\" \"</TC>") +
          values + QStringLiteral("</DOCDATA></root>")};
}

// The amount field of the first row, whose memo a region repaint redraws.
constexpr int kFirstMemoID = 12;

struct Page {
  TPlexo2VCLFormuls formuls;
  TPlexo2VCLPagePanel panel;
  QImage image;

  Page() {
    formuls.LoadFromStrings(FilledLayout());
    panel.SetVCLFormuls(&formuls);
    panel.SetFormulDefSymbol(QStringLiteral("BENCH"));
    panel.SetFormulDefVersion(QStringLiteral("1"));
    panel.SetPageDefID(1);
    panel.SetPageNum(1);
    panel.SetFormulDataID(QStringLiteral("D"));
    panel.SetVisibleLayersSymbols(QStringLiteral("dt"));
    panel.setFrameStyle(QFrame::NoFrame);
    const TRect page = panel.GetRect({100, 100});
    panel.resize(page.Width(), page.Height());
    image = QImage(panel.size(), QImage::Format_RGB32);
  }

  void Paint() {
    QPainter painter(&image);
    panel.PaintTo(painter);
  }
};

void BM_FirstPaintOfAFilledA4Page(benchmark::State& state) {
  Page page;
  for (auto _ : state) {
    page.panel.PagePainter()->Update();  // the recording goes
    page.Paint();
    benchmark::DoNotOptimize(page.image.constBits());
  }
}
BENCHMARK(BM_FirstPaintOfAFilledA4Page)->Unit(benchmark::kMillisecond);

void BM_RepaintOfAFilledA4Page(benchmark::State& state) {
  Page page;
  page.Paint();
  for (auto _ : state) {
    page.Paint();
    benchmark::DoNotOptimize(page.image.constBits());
  }
}
BENCHMARK(BM_RepaintOfAFilledA4Page)->Unit(benchmark::kMillisecond);

// One field marked for a repaint and the panel painted again: what an edit
// of one value costs the page on screen.
void BM_RegionRepaintOfAFilledA4Page(benchmark::State& state) {
  Page page;
  page.Paint();
  page.panel.RepaintElementIDs({kFirstMemoID}, false);
  if (page.panel.ActiveRGN().isEmpty()) {
    state.SkipWithError("the field's memo covers no region of the page");
    return;
  }
  page.Paint();
  for (auto _ : state) {
    page.panel.RepaintElementIDs({kFirstMemoID}, false);
    page.Paint();
    benchmark::DoNotOptimize(page.image.constBits());
  }
}
BENCHMARK(BM_RegionRepaintOfAFilledA4Page)->Unit(benchmark::kMillisecond);

// The recording played straight onto the image, without the panel's page
// image: what a partial repaint costs for the whole page.
void BM_PlayRecordingOfAFilledA4Page(benchmark::State& state) {
  Page page;
  page.Paint();
  TPlexo2PagePainter* painter = page.panel.PagePainter();
  for (auto _ : state) {
    QPainter qp(&page.image);
    TPlexo2CustomCanvas canvas(&qp);
    painter->CreateMetaFile(&canvas, QStringLiteral("dt"), QStringLiteral("D"));
    painter->Paint(&canvas, QStringLiteral("dt"));
    benchmark::DoNotOptimize(page.image.constBits());
  }
}
BENCHMARK(BM_PlayRecordingOfAFilledA4Page)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
