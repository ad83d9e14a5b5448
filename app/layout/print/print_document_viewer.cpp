/*
 * Shows one sheet of the open documents as it will lie on the printer's paper, with its pages as
 * child panels over a painted sheet. The sheet's number and index come from the page-to-print
 * event; GetFormulList turns the number into text lines, UpdatePanels turns the lines into panels,
 * and UpdatePanelsPosition has ComposeSheet place them. UpdateSize derives the zoom and the
 * sheet's origin from the printer margins, and painting and panels share both, so it has to run
 * before the panels are updated. A resize redoes the panels after a short delay. Mouse events on
 * the panels are led through an event filter to the same handlers as those on the viewer itself.
 */
#include "app/layout/print/print_document_viewer.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <map>

#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/text/text_routines.h"
#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/views/page_panel.h"

namespace app {

namespace {

QPoint PrintCorner(const TRect& r) { return {r.Left, r.Top}; }

// A null panel gives false, since dynamic_cast of a null pointer is null.
bool IsSimulating(const TPlexo2VCLCustomPagePanel* panel) {
  return dynamic_cast<const TPlexo2VCLSimulatingPagePanel*>(panel) != nullptr;
}

}  // namespace

TPlexo2VCLCustomPrintDocumentViewer::TPlexo2VCLCustomPrintDocumentViewer(QWidget* parent)
    : QWidget(parent) {
  // Both setups exist from here on, so ClearBasicPagesSetup can use them without a null check.
  FBasicPagesSetup[0] = std::make_unique<TPagesSetup>();
  FBasicPagesSetup[1] = std::make_unique<TPagesSetup>();
  // paintEvent draws just the sheet, so the gray around it comes from this automatic background
  // fill.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::gray);
  setPalette(p);
  // A button held for half a second without moving brings up the move cursor; MouseMove brings it
  // up sooner once the point leaves the place of the press.
  FCursorTimer.setInterval(500);
  FCursorTimer.setSingleShot(false);
  connect(&FCursorTimer, &QTimer::timeout, this, [this] { CursorTimerAction(); });
  // The preview does not scroll: the move timer only runs.
  FMoveTimer.setInterval(50);
  // Acts as a delay after resizing: resizeEvent restarts it, so the panels are rebuilt 50 ms after
  // the last size change and not at every step of a drag.
  FUpdateTimer.setInterval(50);
  connect(&FUpdateTimer, &QTimer::timeout, this, [this] {
    // The timer repeats by default, so it is stopped first; otherwise the panels would be rebuilt
    // every 50 ms.
    FUpdateTimer.stop();
    UpdatePanels();
    UpdatePanelsPosition();
  });
}

// Panels are taken out one by one while the members still exist. Left to QWidget, they would be
// deleted as children after the members are gone, and the handler connected in WatchPanel would
// then reach into a destroyed list.
TPlexo2VCLCustomPrintDocumentViewer::~TPlexo2VCLCustomPrintDocumentViewer() {
  FPageLabels.clear();
  while (FPagePanels.Count() > 0) RemovePanel(FPagePanels.Count() - 1);
  // The canvas draws through the painter and the painter works on FMeasureImage, so they go in
  // this order: a QPainter has to end before its device is destroyed.
  FCanvas.reset();
  FMeasurePainter.reset();
}

// ---------------------------------------------------------------- settings

void TPlexo2VCLCustomPrintDocumentViewer::SetDoubleBuffered(bool value) { FDoubleBuffered = value; }

void TPlexo2VCLCustomPrintDocumentViewer::SetFieldCorrectID(const QString& value) {
  FFieldCorrectID = value;
  for (int i = 0; i < FPagePanels.Count(); ++i) FPagePanels.Items(i)->SetFieldsCorrectID(value);
}

void TPlexo2VCLCustomPrintDocumentViewer::SetPageLabelsVisible(bool value) {
  if (value == FPageLabelsVisible) return;
  FPageLabelsVisible = value;
  RecreatePanels();
  update();
}

// A new set of documents makes the stored sheets useless, as they are tied to document IDs, so
// both basic setups are emptied before the panels are made again. With null the old panels are
// still removed, and UpdatePanels then adds none. Passing the same object again does nothing, even
// if its documents have changed.
void TPlexo2VCLCustomPrintDocumentViewer::SetVCLFormuls(TPlexo2VCLFormuls* value) {
  if (value == FVCLFormuls.data()) return;
  FVCLFormuls = value;
  for (int i = 0; i < FPagePanels.Count(); ++i) FPagePanels.Items(i)->SetVCLFormuls(value);
  ClearBasicPagesSetup();
  RecreatePanels();
}

void TPlexo2VCLCustomPrintDocumentViewer::SetVisibleLayersSymbols(const QString& value) {
  FVisibleLayersSymbols = value;
  for (int i = 0; i < FPagePanels.Count(); ++i)
    FPagePanels.Items(i)->SetVisibleLayersSymbols(value);
}

// Removing every panel first forces UpdatePanels to build new ones; called alone, it would keep
// those that still match the sheet.
void TPlexo2VCLCustomPrintDocumentViewer::RecreatePanels() {
  while (FPagePanels.Count() > 0) RemovePanel(FPagePanels.Count() - 1);
  UpdatePanels();
  UpdatePanelsPosition();
}

// ---------------------------------------------------------------- printer

TKELT2LIBCustomPrinter* TPlexo2VCLCustomPrintDocumentViewer::Printer() {
  // Creating the system printer may throw, for example in its constructor. The viewer then goes on
  // without a printer, callers get null, and the next call tries again.
  if (!FPrinter) {
    try {
      FPrinter.Reset(new TKELT2LIBPrinter);
    } catch (...) {
      FPrinter.Reset(nullptr);
    }
    // UpdateSize reads FPrinter directly and does not call this method. If it did, a failed
    // creation would make the two call each other without end.
    UpdatePrinter();
  }
  return FPrinter.get();
}

// After a null value the next call of Printer makes a system printer again.
void TPlexo2VCLCustomPrintDocumentViewer::SetPrinter(TKELT2LIBCustomPrinter* value) {
  FPrinter.Reset(value);
  UpdatePrinter();
}

// A missing or failing printer gives default margins instead of an exception, so painting and
// composing can go on.
TPrinterMargins TPlexo2VCLCustomPrintDocumentViewer::PrinterMargins() {
  try {
    TKELT2LIBCustomPrinter* printer = Printer();
    return printer ? printer->PrinterMargins() : TPrinterMargins{};
  } catch (...) {
    return {};
  }
}

TPrinterOrientation TPlexo2VCLCustomPrintDocumentViewer::PrinterOrientation() {
  TKELT2LIBCustomPrinter* printer = Printer();
  return printer ? printer->Orientation() : TPrinterOrientation::poPortrait;
}

void TPlexo2VCLCustomPrintDocumentViewer::SetPrinterOrientation(TPrinterOrientation value) {
  if (TKELT2LIBCustomPrinter* printer = Printer()) printer->SetOrientation(value);
}

void TPlexo2VCLCustomPrintDocumentViewer::UpdatePrinter() {
  try {
    UpdateSize();
  } catch (...) {
    // The previous zoom stays.
  }
}

// Made on first use and kept. It serves for measuring alone: nothing drawn on it is shown.
TPlexo2CustomCanvas* TPlexo2VCLCustomPrintDocumentViewer::Canvas() {
  if (!FCanvas) {
    // An image of the window's resolution stands in for its device, so that
    // the sheet is measured as the page panels measure their pages.
    FMeasureImage = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    // QImage wants dots per metre and an inch is 0.0254 m, so 96 dpi becomes 96 / 0.0254 = 3779.5,
    // rounded to 3780.
    FMeasureImage->setDotsPerMeterX(std::lround(logicalDpiX() / 0.0254));
    FMeasureImage->setDotsPerMeterY(std::lround(logicalDpiY() / 0.0254));
    FMeasurePainter = std::make_unique<QPainter>(FMeasureImage.get());
    FCanvas = std::make_unique<TPlexo2CustomCanvas>(FMeasurePainter.get());
  }
  return FCanvas.get();
}

// Finds the largest zoom at which the whole sheet fits the viewer, and centres the sheet. Without
// a printer, or with a sheet of zero size, the previous zoom and origin stay, which also avoids
// dividing by zero below.
void TPlexo2VCLCustomPrintDocumentViewer::UpdateSize() {
  if (!FPrinter) return;
  const TPrinterMargins m = FPrinter->PrinterMargins();
  if (m.sheetWidth == 0 || m.sheetHeight == 0) return;
  // Sheet sizes are in hundredths of a millimetre, 2540 to the inch. At 96 dpi a sheet of 21000 x
  // 29700 takes about 794 x 1123 pixels; in a viewer of 400 x 600 the ratios are 0.504 and 0.534,
  // so the width decides. With a print scale of 100 the resulting scale is 50.4 percent.
  const double zoom = std::min(width() / (m.sheetWidth * logicalDpiX() / 2540.0),
                               height() / (m.sheetHeight * logicalDpiY() / 2540.0));
  FScaleX = zoom * FPrintScaleX;
  FScaleY = zoom * FPrintScaleY;
  const TPlexo2Scaler scaler(Canvas(), static_cast<float>(FScaleX), static_cast<float>(FScaleY));
  const QPoint sheet = scaler.LogToPix(QPoint(m.sheetWidth, m.sheetHeight));
  // Half of the space left over goes to each side. In the same example the sheet is about 566
  // pixels high, so it starts (600 - 566) / 2 = 17 pixels from the top.
  FSheetOrigin = {(width() - sheet.x()) / 2, (height() - sheet.y()) / 2};
}

// ---------------------------------------------------------------- documents

TPlexo2FormulDefinition* TPlexo2VCLCustomPrintDocumentViewer::DefinitionOf(
    const TPlexo2FormulData* data) const {
  // The definition held by the document itself comes first; the lookup by symbol and version in
  // the whole set is the fallback. Null means the document has no known form, and SheetCount then
  // counts no sheets for it.
  if (!data) return nullptr;
  if (TPlexo2FormulDefinition* def = data->FormulDefinition()) return def;
  return FVCLFormuls ? FVCLFormuls->FormulDefinitionBySymbol(data->FormulDefSymbol(),
                                                             data->FormulDefVersion())
                     : nullptr;
}

// In dual mode a sheet is a pair of pages, otherwise a single page, so the same document can have
// a different number of sheets in each mode.
int TPlexo2VCLCustomPrintDocumentViewer::SheetCount(TPlexo2FormulData* data, bool dual) const {
  TPlexo2FormulDefinition* def = DefinitionOf(data);
  if (!def) return 0;
  return dual ? def->DualPagesCount() : def->DefaultPageCount();
}

// Without a handler the result is number 0 and index -1, which stand for no sheet. The event takes
// a non-const viewer, hence the cast.
void TPlexo2VCLCustomPrintDocumentViewer::PageToPrint(int& pageNum, int& pageIndex) const {
  pageNum = 0;
  pageIndex = -1;
  if (FOnGetPageToPrint) {
    auto* self = const_cast<TPlexo2VCLCustomPrintDocumentViewer*>(this);
    FOnGetPageToPrint(self, pageNum, pageIndex);
  }
}

// An index of -1 means all documents together, so two documents of 2 and 3 sheets give 5. Another
// index counts that document alone, and one outside the list gives 0.
int TPlexo2VCLCustomPrintDocumentViewer::GetMaxPageNum() {
  if (!FVCLFormuls) return 0;
  const int count = FVCLFormuls->FormulDataCount();
  if (FFormulDataIndex != -1) {
    if (FFormulDataIndex < 0 || FFormulDataIndex >= count) return 0;
    return SheetCount(FVCLFormuls->GetFormulData(FFormulDataIndex), FDualPagesMode);
  }
  int total = 0;
  for (int i = 0; i < count; ++i)
    total += SheetCount(FVCLFormuls->GetFormulData(i), FDualPagesMode);
  return total;
}

// Finds the document that holds sheet aPageNum and describes the sheet as lines. Format 0 gives
// one line for UpdatePanels: document "D7" with the pair 12 and 13 becomes "D7=12=1,13=2", and a
// single page 12 shown as number 3 becomes "D7=12=3". Other formats give the sheet's position in
// its document, the document ID, "symbol=version", and from the fourth line on the page
// definitions. CreateOrgPagesSetup reads those lines by position, so their order must stay.
void TPlexo2VCLCustomPrintDocumentViewer::GetFormulList(int aPageNum, bool /*aDualModePage*/,
                                                        TFormulList& formulList,
                                                        int aFormulDataIndex, int outFormat) {
  formulList.clear();
  if (!FVCLFormuls) return;
  const bool dual = FDualPagesMode;
  TPlexo2FormulData* data = nullptr;
  int base = 0;
  for (int i = 0; i < FVCLFormuls->FormulDataCount(); ++i) {
    // Skipped documents do not add to base, so with one document chosen aPageNum counts from the
    // start of that document.
    if (aFormulDataIndex != -1 && i != aFormulDataIndex) continue;
    TPlexo2FormulData* candidate = FVCLFormuls->GetFormulData(i);
    if (!DefinitionOf(candidate)) continue;
    const int count = SheetCount(candidate, dual);
    // base is the number of sheets before this document. With documents of 2 and 3 sheets and
    // aPageNum 4, the first reaches 2 and is passed; the second reaches 5 and is taken with base
    // 2, so the entry numbered 2 matches below.
    if (base + count >= aPageNum) {
      data = candidate;
      break;
    }
    base += count;
  }
  if (!data) return;  // no document holds the sheet
  TPlexo2FormulDefinition* def = DefinitionOf(data);
  const QString id = data->DocumentID();
  const int count = SheetCount(data, dual);
  for (int j = 0; j < count; ++j) {
    if (dual) {
      const TRDualPages entry = def->GetDualPages(j);
      if (entry.PageNum + base != aPageNum) continue;
      if (outFormat == 0) {
        const QString pair = ToCommaText({QString::number(entry.Page1ID) + QStringLiteral("=1"),
                                          QString::number(entry.Page2ID) + QStringLiteral("=2")});
        formulList.push_back({id + u'=' + pair, nullptr});
      } else {
        formulList.push_back({QString::number(j + 1), nullptr});
        formulList.push_back({id, nullptr});
        formulList.push_back({def->Symbol() + u'=' + def->Version(), nullptr});
        formulList.push_back({id + QStringLiteral("=1"), def->PageDefByID(entry.Page1ID)});
        formulList.push_back({id + QStringLiteral("=2"), def->PageDefByID(entry.Page2ID)});
      }
    } else {
      const TRDefaultPage entry = def->GetDefaultPage(j);
      if (entry.PageNum + base != aPageNum) continue;
      if (outFormat == 0) {
        int pageNum = 0;
        int pageIndex = -1;
        // The number shown comes from the event and not from aPageNum. Without a handler it is 0,
        // and UpdatePanels makes no panel for number 0.
        PageToPrint(pageNum, pageIndex);
        formulList.push_back(
            {id + u'=' + QString::number(entry.ID) + u'=' + QString::number(pageNum), nullptr});
      } else {
        formulList.push_back({QString::number(j + 1), nullptr});
        formulList.push_back({id, nullptr});
        formulList.push_back({def->Symbol() + u'=' + def->Version(), nullptr});
        formulList.push_back({id + QStringLiteral("=1"), def->PageDefByID(entry.ID)});
      }
    }
    return;
  }
}

// Brings the basic setup in line with the open documents, then returns a new setup with the sheets
// asked for in pageNums, which count from 1. Sheets already known keep their settings. Null comes
// back without documents, or when a sheet cannot be described.
std::unique_ptr<TPagesSetup> TPlexo2VCLCustomPrintDocumentViewer::CreateOrgPagesSetup(
    const std::vector<int>& pageNums) {
  if (!FVCLFormuls) return nullptr;
  const bool dual = FDualPagesMode;
  TPagesSetup& setup = BasicPagesSetup();
  int total = 0;
  for (int i = 0; i < FVCLFormuls->FormulDataCount(); ++i)
    total += SheetCount(FVCLFormuls->GetFormulData(i), dual);
  // Sheets of documents still open are kept; the rest go at the end.
  std::multimap<QString, int> existing;
  for (int i = 0; i < setup.Count(); ++i) existing.emplace(setup.FormulDataID(i), i);
  for (int n = 1; n <= total; ++n) {
    TFormulList lines;
    GetFormulList(n, dual, lines, -1, 1);
    // Three heading lines and at least one page line are needed, as the code below reads them by
    // index.
    if (lines.size() < 4) return nullptr;
    // The sheet's position within its own document, counted from 1.
    const int c = lines[0].Text.toInt();
    const QString documentID = lines[1].Text;
    const QString& form = lines[2].Text;
    const qsizetype eq = form.indexOf(u'=');
    const QString symbol = form.left(eq);
    const QString version = form.mid(eq + 1);
    if (auto it = existing.find(documentID); it != existing.end()) {
      // One stored sheet is used up for each sheet of the document, so a document with three
      // sheets needs three entries. Whatever is left in the map at the end has no sheet any more
      // and is deleted.
      existing.erase(it);
      continue;
    }
    // Documents of the same form share their sheet settings.
    int sameForm = 0;
    // Looks for the c-th stored sheet of the same form and version. For the second sheet of a
    // second document this passes the first document's sheet 1 and stops at its sheet 2. While the
    // first document of a form is being added there are fewer than c such sheets, so a new one is
    // made.
    int shared = -1;
    for (int i = 0; i < setup.Count() && shared < 0; ++i)
      if (setup.FormulDefSymbol(i) == symbol && setup.FormulDefVersion(i) == version &&
          ++sameForm == c)
        shared = i;
    if (shared >= 0) {
      const int s = setup.Add(setup.LargePage(shared));
      // The sheet is shared but the document ID belongs to the entry, so it is set for the new
      // index.
      setup.SetFormulDataID(s, documentID);
      continue;
    }
    const int s = setup.New();
    setup.SetFormulDataID(s, documentID);
    setup.SetFormulDefSymbol(s, symbol);
    setup.SetFormulDefVersion(s, version);
    setup.SetLargePageAngle(s, 0);
    setup.SetLargePageScale(s, {100, 100});
    setup.SetPageScaleMethod(s, psm_auto);
    // Slot of a missing page in the pair, or -1. It is noted before the next slot is handled,
    // because a missing first page changes where the second one goes.
    int empty = -1;
    for (std::size_t line = 3; line < lines.size(); ++line) {
      const int k = static_cast<int>(line - 3);
      const TPlexo2PageDefinition* page = lines[line].Page;
      if (!page) {
        empty = k;
        setup.SetPageDefID(s, k, 0);
        continue;
      }
      setup.SetPageDefID(s, k, page->ID());
      if (dual) {
        setup.SetPageAngle(s, k, page->DefaultPrintRotateAngleForDualMode());
        const QPoint dualPos = PrintCorner(page->DefaultPrintMarginsForDualMode());
        if (empty == 0 && k > 0) {
          // The lone second page stands where a single page would; its
          // slot keeps the way from there to its place in the pair.
          const QPoint singlePos = PrintCorner(page->DefaultPrintMargins());
          setup.SetPagePos(s, 0, singlePos);
          // The two slots add up to the usual place in the pair. With a single position of (500,
          // 500) and a dual one of (15300, 500), slot 0 holds (500, 500) and slot 1 holds (14800,
          // 0).
          setup.SetPagePos(s, k, dualPos - singlePos);
        } else {
          setup.SetPagePos(s, k, dualPos);
        }
        if (k > 0) empty = -1;
      } else {
        setup.SetPageAngle(s, k, page->DefaultPrintRotateAngle());
        setup.SetLargePageAngle(s, 0);
        setup.SetPagePos(s, k, PrintCorner(page->DefaultPrintMargins()));
      }
    }
    // Cleared after all the setters, so that the defaults filled in above do not count as changes
    // to the sheet.
    setup.LargePage(s)->ClearOrgModified();
    setup.LargePage(s)->ClearLastModified();
  }
  std::vector<int> gone;
  for (const auto& [id, index] : existing) gone.push_back(index);
  // Deleted from the highest index down, so that a deletion does not shift the indexes still
  // waiting.
  std::sort(gone.rbegin(), gone.rend());
  for (int index : gone) setup.Delete(index);
  // Number of sheets before the shown document. If it is the second one and the first has 2
  // sheets, page 1 is found at index 2 + 1 - 1 = 2.
  int b = 0;
  if (FFormulDataIndex != -1)
    for (int i = 0; i < FFormulDataIndex && i < FVCLFormuls->FormulDataCount(); ++i)
      b += SheetCount(FVCLFormuls->GetFormulData(i), dual);
  auto result = std::make_unique<TPagesSetup>();
  for (int n : pageNums) {
    const int index = b + n - 1;
    TRLargePages* sheet = setup.LargePage(index);
    // Page numbers without a stored sheet are left out, so the result can be shorter than
    // pageNums.
    if (!sheet) continue;
    const int s = result->Add(sheet);
    result->SetFormulDataID(s, setup.FormulDataID(index));
  }
  return result;
}

void TPlexo2VCLCustomPrintDocumentViewer::ClearBasicPagesSetup() {
  FBasicPagesSetup[0]->Clear();
  FBasicPagesSetup[1]->Clear();
}

// A handler takes full charge of the setup and may leave it null, so callers have to check the
// result.
TPagesSetup* TPlexo2VCLCustomPrintDocumentViewer::PagesSetup() {
  if (FOnGetPagesSetup) {
    TPagesSetup* setup = nullptr;
    FOnGetPagesSetup(this, setup);
    return setup;
  }
  return &BasicPagesSetup();
}

bool TPlexo2VCLCustomPrintDocumentViewer::OnlyDataLayer() const {
  return IsOnlyDataLayer(FVisibleLayersSymbols);
}

// Adds "symbol=caption" entries to layerList without clearing it first. The source is either the
// panels now shown or every page definition of the open forms, shown or not.
void TPlexo2VCLCustomPrintDocumentViewer::GetLayers(QStringList& layerList,
                                                    bool visiblePanelsOnly) {
  if (visiblePanelsOnly) {
    for (int i = 0; i < FPagePanels.Count(); ++i) FPagePanels.Items(i)->GetLayers(layerList);
    return;
  }
  if (!FVCLFormuls) return;
  for (int f = 0; f < FVCLFormuls->FormulDefCount(); ++f) {
    TPlexo2FormulDefinition* def = FVCLFormuls->GetFormulDef(f);
    if (!def) continue;
    for (int p = 0; p < def->PageDefCount(); ++p) {
      TPlexo2PageDefinition* page = def->PageDef(p);
      if (!page) continue;
      for (int e = 0; e < page->ElementCount(); ++e) {
        auto* element = dynamic_cast<TPlexo2GraphicElement*>(page->GetElements(e));
        if (!element) continue;
        for (int a = 0; a < element->AttributeCount(); ++a) {
          auto* layer = dynamic_cast<TPlexo2CustomLayer*>(element->GetAttributes(a));
          if (!layer) continue;
          const QString entry = layer->Symbol() + u'=' + layer->Caption();
          // The whole entry is compared regardless of case, so one symbol with two different
          // captions gives two entries.
          if (!layerList.contains(entry, Qt::CaseInsensitive)) layerList.append(entry);
        }
      }
    }
  }
}

bool TPlexo2VCLCustomPrintDocumentViewer::GetUserPrintPageAngle(const QString& formulSymbol,
                                                                int pageNum, bool aDualPageMode,
                                                                int& angle) const {
  // The key joins form, page and mode: page 2 of form "F1" in dual mode is "F1=2;1". The entries
  // are walked one by one because the comparison ignores case. An entry without an angle is passed
  // over, and angle stays untouched when the result is false.
  const QString key =
      formulSymbol + u'=' + QString::number(pageNum) + u';' + (aDualPageMode ? u'1' : u'0');
  for (const auto& [k, v] : FUserMargins)
    if (k.compare(key, Qt::CaseInsensitive) == 0 && v.HasAngle) {
      angle = v.Angle;
      return true;
    }
  return false;
}

bool TPlexo2VCLCustomPrintDocumentViewer::GetUserPrintPageMargins(const QString& formulSymbol,
                                                                  int pageNum, bool aDualPagesMode,
                                                                  QPoint& userMargin) const {
  // Same key as for the angle, but an entry counts here when it has margins; the two settings can
  // be present independently.
  const QString key =
      formulSymbol + u'=' + QString::number(pageNum) + u';' + (aDualPagesMode ? u'1' : u'0');
  for (const auto& [k, v] : FUserMargins)
    if (k.compare(key, Qt::CaseInsensitive) == 0 && v.HasMargins) {
      userMargin = v.Margins;
      return true;
    }
  return false;
}

// ---------------------------------------------------------------- panels

void TPlexo2VCLCustomPrintDocumentViewer::RemovePanel(int index) {
  // The panel leaves the list and is disconnected before it is deleted, so its destroyed signal
  // does not run the handler from WatchPanel in the middle of the removal. Panels handed in
  // through SetPagePanels are not in FOwnedPanels and are just let go.
  TPlexo2VCLCustomPagePanel* panel = FPagePanels.Items(index);
  FPagePanels.Delete(index);
  panel->removeEventFilter(this);
  disconnect(panel, nullptr, this, nullptr);
  if (FOwnedPanels.erase(panel) > 0) delete panel;
}

// Replaces the panel at an existing index; an index outside the list is ignored. The new panel is
// not entered in FOwnedPanels, so the viewer does not delete it in RemovePanel.
void TPlexo2VCLCustomPrintDocumentViewer::SetPagePanels(int index,
                                                        TPlexo2VCLCustomPagePanel* panel) {
  if (index < 0 || index >= FPagePanels.Count()) return;
  RemovePanel(index);
  FPagePanels.Insert(index, panel);
  if (panel) WatchPanel(panel);
}

void TPlexo2VCLCustomPrintDocumentViewer::WatchPanel(TPlexo2VCLCustomPagePanel* panel) {
  panel->installEventFilter(this);
  // A panel freed elsewhere is forgotten.
  connect(panel, &QObject::destroyed, this, [this, panel] {
    // By the time this signal comes the panel's own class parts are already destroyed, so the
    // pointer may be compared but not used to call the panel.
    FOwnedPanels.erase(panel);
    const int at = FPagePanels.IndexOf(panel);
    if (at >= 0) FPagePanels.Delete(at);
  });
}

// Matches the panels to the pages of the current sheet: reads the lines of GetFormulList, drops
// panels that no longer fit, then reuses or creates one for each wanted page in order. Placing
// them is left to UpdatePanelsPosition, which has to follow.
void TPlexo2VCLCustomPrintDocumentViewer::UpdatePanels() {
  if (!FVCLFormuls) return;
  int pageNum = 0;
  int pageIndex = -1;
  PageToPrint(pageNum, pageIndex);
  TFormulList lines;
  GetFormulList(pageNum, FDualPagesMode, lines, FFormulDataIndex, 0);
  // One panel for every page number of the sheet, in order. The empty half
  // of a pair is a simulating panel (page ID 0) drawn as its partner.
  struct TWanted {
    QString DocumentID;
    int PageID = 0;
    bool Simulating = false;
    int Number = 0;
    int PartnerID = 0;
  };
  std::vector<TWanted> wanted;
  for (const TFormulListLine& line : lines) {
    const qsizetype eq = line.Text.indexOf(u'=');
    if (eq < 0) continue;
    const QString documentID = line.Text.left(eq);
    TPlexo2FormulDefinition* def = DefinitionOf(FVCLFormuls->FormulDataByID(documentID));
    if (!def) continue;
    const QString rest = line.Text.mid(eq + 1);
    // From "D7=12=1,13=2" the dual mode gets the items "12=1" and "13=2", each a page ID and its
    // numbers. In single mode the rest is one item. Several numbers are parted by semicolons.
    const QStringList items = FDualPagesMode ? FromCommaText(rest) : QStringList{rest};
    std::vector<int> ids;
    std::vector<QStringList> numbers;
    for (const QString& item : items) {
      const qsizetype at = item.indexOf(u'=');
      ids.push_back(item.left(at).toInt());
      numbers.push_back(at < 0 ? QStringList() : item.mid(at + 1).split(u';'));
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
      int copy = 0;
      for (qsizetype j = 0; j < numbers[i].size(); ++j) {
        const int n = numbers[i][j].trimmed().toInt();
        if (n == 0) continue;
        // The second and later numbers show further copies of the page.
        const int id = j == 0 ? ids[i] : def->PageCopyID(ids[i], ++copy);
        if (id != 0) {
          wanted.push_back({documentID, id, false, n, 0});
        } else if (FDualPagesMode) {
          // The other half of the pair: slot 0 looks at slot 1, and slot 1 at slot 0.
          const std::size_t partner = i == 0 ? 1 : i - 1;
          wanted.push_back({documentID, 0, true, n, partner < ids.size() ? ids[partner] : 0});
        }
      }
    }
  }
  auto matches = [](const TPlexo2VCLCustomPagePanel* panel, const TWanted& w) {
    return panel->FormulDataID().compare(w.DocumentID, Qt::CaseInsensitive) == 0 &&
           panel->PageDefID() == w.PageID && IsSimulating(panel) == w.Simulating;
  };
  // Panels that still show a page of the sheet are kept.
  for (int i = FPagePanels.Count() - 1; i >= 0; --i) {
    TPlexo2VCLCustomPagePanel* panel = FPagePanels.Items(i);
    // The loop runs backwards, so removing a panel does not move those still to be checked.
    const bool keep =
        panel->FormulDef() && std::any_of(wanted.begin(), wanted.end(),
                                          [&](const TWanted& w) { return matches(panel, w); });
    if (!keep) RemovePanel(i);
  }
  int position = 0;
  for (const TWanted& w : wanted) {
    // Panels before `position` already show earlier pages of the sheet.
    TPlexo2VCLCustomPagePanel* panel = nullptr;
    for (int p = position; p < FPagePanels.Count() && !panel; ++p)
      if (matches(FPagePanels.Items(p), w)) panel = FPagePanels.Items(p);
    if (panel) {
      panel->SetScaleX(FScaleX);
      panel->SetScaleY(FScaleY);
      panel->SetPageNum(w.Number);
    } else {
      // Not null here: a document without a definition was skipped when the wanted pages were
      // collected.
      const TPlexo2FormulDefinition* def = DefinitionOf(FVCLFormuls->FormulDataByID(w.DocumentID));
      // The empty half of a pair keeps its place with its partner's size.
      panel = w.Simulating
                  ? static_cast<TPlexo2VCLCustomPagePanel*>(new TPlexo2VCLSimulatingPagePanel(this))
                  : new TPlexo2VCLPagePanel(this);
      panel->SetPageDefID(w.Simulating ? w.PartnerID : w.PageID);
      // Kept out of sight until the sheet is composed, so that it does not flash at a wrong place.
      panel->hide();
      FOwnedPanels.insert(panel);
      panel->setAutoFillBackground(true);
      panel->SetScaleX(FScaleX);
      panel->SetScaleY(FScaleY);
      panel->setFrameStyle(QFrame::NoFrame);
      panel->SetPageNum(w.Number);
      panel->SetFormulDefSymbol(def->Symbol());
      panel->SetFormulDefVersion(def->Version());
      panel->SetVCLFormuls(FVCLFormuls);
      panel->SetMarginX(FPanelsMarginX);
      panel->SetMarginY(FPanelsMarginY);
      panel->SetFormulDataID(w.DocumentID);
      // Corrections fit the data to pre-printed forms: the data alone.
      panel->SetFieldsCorrectID(OnlyDataLayer() ? BasicPagesSetup().GetFieldCorrectID(w.DocumentID)
                                                : QString());
      panel->SetVisibleLayersSymbols(FVisibleLayersSymbols);
    }
    const int at = FPagePanels.IndexOf(panel);
    if (at < 0) {
      FPagePanels.Insert(std::min(position, FPagePanels.Count()), panel);
      // Watched just once, on entering the list; a reused panel already has its event filter and
      // connection.
      WatchPanel(panel);
    } else if (at != position) {
      FPagePanels.Move(at, position);
    }
    ++position;
    // A panel from outside may have another parent. It has to be a child of the viewer, because
    // eventFilter ignores panels with a different parent.
    if (panel->parentWidget() != this) panel->setParent(this);
    panel->AppendFieldsRectangle();
  }
}

// The number printed on a label is the page's number in its form. In dual mode the panel's own
// number is merely 1 or 2 for its half of the pair, so it serves as a fallback when the form or
// the page is not found.
int TPlexo2VCLCustomPrintDocumentViewer::FormPageNumber(
    const TPlexo2VCLCustomPagePanel* panel) const {
  const TPlexo2FormulData* data =
      FVCLFormuls ? FVCLFormuls->FormulDataByID(panel->FormulDataID()) : nullptr;
  TPlexo2FormulDefinition* def = DefinitionOf(data);
  if (!def) return panel->PageNum();
  int id = panel->PageDefID();
  // A copy of a page bears the number of the page it copies.
  if (const auto* clone = dynamic_cast<const TPlexo2ClonePageDefinition*>(def->PageDefByID(id));
      clone && clone->SourcePageDefinition())
    id = clone->SourcePageDefinition()->ID();
  for (int i = 0; i < def->DefaultPageCount(); ++i)
    if (const TRDefaultPage page = def->GetDefaultPage(i); page.ID == id) return page.PageNum;
  return panel->PageNum();
}

// Builds the labels anew from the panels' current positions, so it has to run after the sheet is
// composed.
void TPlexo2VCLCustomPrintDocumentViewer::UpdatePageLabels() {
  FPageLabels.clear();
  if (!FPageLabelsVisible) return;
  for (int i = 0; i < FPagePanels.Count(); ++i) {
    TPlexo2VCLCustomPagePanel* panel = FPagePanels.Items(i);
    // Visibility is asked relative to the viewer, so the labels are also made while the viewer
    // itself is not yet on screen.
    if (IsSimulating(panel) || !panel->isVisibleTo(this)) continue;
    auto label = std::make_unique<QLabel>(this);
    // Opaque, so that it reads clearly over the sheet or a page.
    label->setAutoFillBackground(true);
    label->setText(QStringLiteral("Strona %1").arg(FormPageNumber(panel)));
    label->adjustSize();
    // Above the page's corner, or on it when the page stands at the top.
    const int above = panel->y() - label->height() - 1;
    // With a label 16 pixels high, a panel at y 20 gets its label at 3. A panel at y 10 would give
    // -7, outside the viewer, so the label lies on the page at 10.
    label->move(panel->x(), above >= 0 ? above : panel->y());
    label->show();
    label->raise();
    FPageLabels.push_back(std::move(label));
  }
}

// Gathers everything ComposeSheet needs to place the panels: setup, sheet index, margins, zoom,
// origin and the user's overrides. Nothing is moved when there is no setup.
void TPlexo2VCLCustomPrintDocumentViewer::UpdatePanelsPosition() {
  TPagesSetup* setup = PagesSetup();
  if (!setup) return;
  const TWaitCursor wait;
  int pageNum = 0;
  int pageIndex = -1;
  PageToPrint(pageNum, pageIndex);
  std::vector<TPlexo2VCLCustomPagePanel*> panels;
  for (int i = 0; i < FPagePanels.Count(); ++i) panels.push_back(FPagePanels.Items(i));
  const TPlexo2Scaler scaler(Canvas(), static_cast<float>(FScaleX), static_cast<float>(FScaleY));
  TSheetComposition sheet;
  sheet.Setup = setup;
  sheet.SheetIndex = pageIndex;
  sheet.Margins = PrinterMargins();
  sheet.DualMode = FDualPagesMode;
  sheet.OnlyDataLayer = OnlyDataLayer();
  sheet.Zoom = {FScaleX, FScaleY};
  sheet.Origin = FSheetOrigin;
  // Both functions hold a reference to the local scaler, so they are valid just during this call
  // and must not be stored.
  sheet.LogToPix = [&scaler](QPoint p) { return scaler.LogToPix(p); };
  sheet.PixToLog = [&scaler](QPoint p) { return scaler.PixToLog(p); };
  // An override is filled in just when the matching event has a handler; the others stay empty
  // functions.
  TSheetOverrides& o = sheet.Overrides;
  if (FOnGetLargePageScale)
    o.GetLargePageScale = [this](TScaleXY& s) { FOnGetLargePageScale(this, s); };
  if (FOnGetLargePageAngle) o.GetLargePageAngle = [this](int& a) { FOnGetLargePageAngle(this, a); };
  if (FOnGetPageAngle) o.GetPageAngle = [this](int k, int& a) { FOnGetPageAngle(this, k, a); };
  if (FOnGetPageMargins)
    o.GetPageMargins = [this](int k, int& l, int& t) { FOnGetPageMargins(this, k, l, t); };
  if (FOnGetPageMarginsCorrect)
    o.GetPageMarginsCorrect = [this](int k, int& l, int& t) {
      FOnGetPageMarginsCorrect(this, k, l, t);
    };
  if (!panels.empty()) ComposeSheet(sheet, panels);
  SetVisibleLayersSymbols(FVisibleLayersSymbols);
  UpdatePageLabels();
}

// The order matters: UpdatePrinter sets the zoom, UpdatePanels hands it to the panels, and
// UpdatePanelsPosition places them by it. With aRepaint the viewer is redrawn at once, otherwise
// at the next pass of the event loop.
void TPlexo2VCLCustomPrintDocumentViewer::UpdateAndRepaint(bool aRepaint) {
  UpdatePrinter();
  UpdatePanels();
  if (aRepaint)
    for (int i = 0; i < FPagePanels.Count(); ++i) FPagePanels.Items(i)->RepaintPage();
  UpdatePanelsPosition();
  if (aRepaint)
    repaint();
  else
    update();
}

void TPlexo2VCLCustomPrintDocumentViewer::RepaintAll() {
  for (int i = 0; i < FPagePanels.Count(); ++i) FPagePanels.Items(i)->RepaintPage();
}

void TPlexo2VCLCustomPrintDocumentViewer::RepaintElements(const TPlexo2BasicGraphList& aElements) {
  for (int i = 0; i < FPagePanels.Count(); ++i)
    FPagePanels.Items(i)->RepaintElements(aElements, false);
}

// ---------------------------------------------------------------- painting

void TPlexo2VCLCustomPrintDocumentViewer::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // The printer is not created from within painting; until there is one, just the gray background
  // shows.
  if (!FPrinter) return;
  const TPrinterMargins m = PrinterMargins();
  const TPlexo2Scaler scaler(Canvas(), static_cast<float>(FScaleX), static_cast<float>(FScaleY));
  QPainter painter(this);
  const QColor sheetColor(246, 246, 246);
  painter.setPen(sheetColor);
  painter.setBrush(sheetColor);
  const QPoint sheet = scaler.LogToPix(QPoint(m.sheetWidth, m.sheetHeight));
  painter.drawRect(QRect(FSheetOrigin, QSize(sheet.x(), sheet.y())));
  painter.setBrush(Qt::white);
  painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
  // The printable area starts at the printer's left and top margins, measured from the sheet's
  // corner and not from the viewer's.
  const QPoint area = FSheetOrigin + scaler.LogToPix(QPoint(m.LeftMarg, m.TopMarg));
  const QPoint areaSize = scaler.LogToPix(QPoint(m.sheetAreaW, m.sheetAreaH));
  painter.drawRect(QRect(area, QSize(areaSize.x(), areaSize.y())));
  // Ended before the event, so that a handler can open its own painter on the viewer; a widget
  // takes one active painter at a time.
  painter.end();
  if (FOnPaint) FOnPaint(this);
}

// The sheet follows the new size at once, while panels and labels are hidden, as their old places
// no longer fit. The timer brings them up to date when the resizing pauses.
void TPlexo2VCLCustomPrintDocumentViewer::resizeEvent(QResizeEvent* event) {
  FUpdateTimer.stop();
  QWidget::resizeEvent(event);
  FUpdateTimer.start();
  for (int i = 0; i < FPagePanels.Count(); ++i) FPagePanels.Items(i)->hide();
  for (const std::unique_ptr<QLabel>& label : FPageLabels) label->hide();
  UpdateSize();
}

// ---------------------------------------------------------------- mouse

void TPlexo2VCLCustomPrintDocumentViewer::MouseDown(QPoint point) {
  // Starts a possible click or drag. The start point is kept apart from the moving one, because
  // MouseUp measures the distance from it.
  FIsMouseDown = true;
  FMousePoint = FMousePointStart = point;
  FCursorTimer.start();
  OrgDoubleBuffered = FDoubleBuffered;
}

void TPlexo2VCLCustomPrintDocumentViewer::MouseMove(QPoint point) {
  if (!FIsMouseDown) return;
  // The move timer runs just while the pointer is outside the viewer with the button held.
  if (rect().contains(point))
    FMoveTimer.stop();
  else if (!FMoveTimer.isActive())
    FMoveTimer.start();
  if (cursor().shape() != FMovePageCursor.shape() && point != FMousePointStart) CursorTimerAction();
  FMousePoint = point;
}

void TPlexo2VCLCustomPrintDocumentViewer::MouseUp(QPoint point) {
  // Qt passes a release that a panel ignores on to its parent, so the same release may come both
  // from the event filter and from the viewer's own handler. The flag lets the first one count.
  if (!FIsMouseDown) return;
  if (FDoubleBuffered != OrgDoubleBuffered) SetDoubleBuffered(OrgDoubleBuffered);
  FCursorTimer.stop();
  FMoveTimer.stop();
  unsetCursor();
  FIsMouseDown = false;
  // A release near the press on both axes counts as a click, and the handler gets the point of the
  // press. The answer in used is not evaluated.
  if (std::abs(point.x() - FMousePointStart.x()) <= kClickTolerance &&
      std::abs(point.y() - FMousePointStart.y()) <= kClickTolerance && FOnMouseClick) {
    bool used = false;
    FOnMouseClick(this, FMousePointStart, used);
  }
  QWidget* focused = QApplication::focusWidget();
  // Focus that already sits in a child, such as a panel, is left there.
  if (!focused || !isAncestorOf(focused)) setFocus();
}

void TPlexo2VCLCustomPrintDocumentViewer::CursorTimerAction() {
  setCursor(FMovePageCursor);
  FCursorTimer.stop();
}

void TPlexo2VCLCustomPrintDocumentViewer::mousePressEvent(QMouseEvent* event) {
  MouseDown(event->position().toPoint());
}

void TPlexo2VCLCustomPrintDocumentViewer::mouseMoveEvent(QMouseEvent* event) {
  MouseMove(event->position().toPoint());
}

void TPlexo2VCLCustomPrintDocumentViewer::mouseReleaseEvent(QMouseEvent* event) {
  MouseUp(event->position().toPoint());
}

// The viewer does not scroll by itself; it passes on the vertical turn in eighths of a degree, 120
// for one notch of a common wheel.
void TPlexo2VCLCustomPrintDocumentViewer::wheelEvent(QWheelEvent* event) {
  if (FOnMouseScroll)
    FOnMouseScroll(this, event->modifiers(), static_cast<int>(event->buttons()),
                   event->angleDelta().y());
}

// Receives the events of the watched panels before the panels do. The mouse cases return false, so
// the panel still gets the event and its own handling goes on.
bool TPlexo2VCLCustomPrintDocumentViewer::eventFilter(QObject* watched, QEvent* event) {
  auto* panel = qobject_cast<QWidget*>(watched);
  if (!panel || panel->parentWidget() != this) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // The panel's point in the viewer's coordinates.
      MouseDown(panel->mapToParent(static_cast<QMouseEvent*>(event)->position().toPoint()));
      return false;
    case QEvent::MouseMove:
      MouseMove(panel->mapToParent(static_cast<QMouseEvent*>(event)->position().toPoint()));
      return false;
    case QEvent::MouseButtonRelease:
      MouseUp(panel->mapToParent(static_cast<QMouseEvent*>(event)->position().toPoint()));
      return false;
    case QEvent::MouseButtonDblClick:
      if (FOnDblClick) FOnDblClick(this);
      return false;
    default:
      return QWidget::eventFilter(watched, event);
  }
}

}  // namespace app
