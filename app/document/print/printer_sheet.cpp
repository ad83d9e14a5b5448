#include "app/document/print/printer_sheet.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <utility>

#include "app/document/data/formul_data.h"
#include "app/document/source/source_element.h"
#include "app/document/utils/formul_utils.h"
#include "app/layout/units/scaler.h"

namespace app {

void TPrinterPrintJob::NewJob() {
  if (Printer.outputFormat() == QPrinter::PdfFormat) {
    Printer.newPage();
    return;
  }
  Painter.end();
  Painter.begin(&Printer);
}

TFormulPrinterSheet::TFormulPrinterSheet(QWidget* parent)
    : QWidget(parent), DataLink(std::make_unique<TDataLink>()) {
  setAutoFillBackground(false);
  DataLink->SetOnDataActivate([this](TDataLink&) { CreatePanels(); });
  DataLink->SetOnDataDeactivate([this](TDataLink&) { ClearPanels(); });
  DataLink->SetOnDataDestroy([this](TDataLink&) {
    ClearPanels();
    Data = nullptr;
  });
}

TFormulPrinterSheet::~TFormulPrinterSheet() {
  ClearPanels();
  if (Data) Data->RemoveDataLink(DataLink.get());
}

QPrinter& TFormulPrinterSheet::Printer() const {
  if (FPrinter) return *FPrinter;
  auto* self = const_cast<TFormulPrinterSheet*>(this);
  if (!OwnPrinter) {
    // No printer of the system: the paper of a PDF file.
    self->OwnPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    self->OwnPrinter->setOutputFormat(QPrinter::PdfFormat);
    self->OwnPrinter->setPageSize(QPageSize(QPageSize::A4));
  }
  return *OwnPrinter;
}

void TFormulPrinterSheet::SetPrinter(QPrinter* p) {
  FPrinter = p;
  UpdateSheet();
}

void TFormulPrinterSheet::SetFormulData(TFormulData* AData) {
  if (AData == Data) return;
  LogPagesList.Clear();
  ClearPanels();
  if (Data) Data->RemoveDataLink(DataLink.get());
  Data = AData;
  if (Data) {
    Data->AddDataLink(DataLink.get());
    if (Data->Active()) CreatePanels();
  }
}

// --- the paper ------------------------------------------------------------------

TFormulPrinterSheet::TPrinterGeometry TFormulPrinterSheet::Geometry() const {
  QPrinter& pr = Printer();
  const int res = pr.resolution();
  const QRect full = pr.pageLayout().fullRectPixels(res);
  const QRect paint = pr.pageLayout().paintRectPixels(res);
  TPrinterGeometry g;
  g.PW = full.width();
  g.PH = full.height();
  g.OffX = paint.left() - full.left();
  g.OffY = paint.top() - full.top();
  g.PageW = paint.width();
  g.PageH = paint.height();
  return g;
}

std::unique_ptr<TScaler> TFormulPrinterSheet::PrinterScaler(bool WithAspect) const {
  return CreateDeviceScaler(DeviceCapsOf(Printer()), WithAspect, PrinterAspectPercent());
}

std::unique_ptr<TScaler> TFormulPrinterSheet::SheetScaler() const {
  std::unique_ptr<TScaler> s = PrinterScaler(true);
  s->SetNominatorX(static_cast<int>(s->OrgNominatorX() * SheetScaleX));
  s->SetNominatorY(static_cast<int>(s->OrgNominatorY() * SheetScaleY));
  return s;
}

int TFormulPrinterSheet::WidthLog() const { return Printer().widthMM(); }
int TFormulPrinterSheet::HeightLog() const { return Printer().heightMM(); }

QSize TFormulPrinterSheet::FitSize(QSize Proposed, bool ByWidth) {
  const TPrinterGeometry g = Geometry();
  const std::unique_ptr<TScaler> ps = PrinterScaler(true);
  const long double PW = std::max(1, g.PW);
  const long double aspect = ps->AspectY() != 0 ? ps->AspectY() : 1.0;
  const long double PH = std::max(1.0L, std::floor(g.PH * aspect));
  const QWidget* parent = parentWidget();
  int w = Proposed.width(), h = Proposed.height();
  if (ByWidth || w != width()) {
    SheetScaleX = w / PW;
    h = static_cast<int>(std::floor(PH * SheetScaleX));
    SheetScaleY = h / PH;
    if (parent && parent->contentsRect().height() < h && !NoControledHeight) {
      h = parent->contentsRect().height();
      SheetScaleY = h / PH;
      w = static_cast<int>(std::floor(PW * SheetScaleY));
      SheetScaleX = w / PW;
    }
  } else {
    SheetScaleY = h / PH;
    w = static_cast<int>(std::floor(PW * SheetScaleY));
    SheetScaleX = w / PW;
    if (parent && parent->contentsRect().width() < w && !NoControledWidth) {
      w = parent->contentsRect().width();
      SheetScaleX = w / PW;
      h = static_cast<int>(std::floor(PH * SheetScaleX));
      SheetScaleY = h / PH;
    }
  }
  CalcSheetMargRect();
  return QSize(w, h);
}

void TFormulPrinterSheet::UpdateSheet() {
  const TPrinterGeometry g = Geometry();
  const std::unique_ptr<TScaler> ps = PrinterScaler(true);
  const long double aspect = ps->AspectY() != 0 ? ps->AspectY() : 1.0;
  SheetScaleX = width() / static_cast<long double>(std::max(1, g.PW));
  SheetScaleY = height() / std::max(1.0L, std::floor(g.PH * aspect));
  CalcSheetMargRect();
}

void TFormulPrinterSheet::CalcSheetMargRect() {
  const TPrinterGeometry g = Geometry();
  const std::unique_ptr<TScaler> ps = PrinterScaler(true);
  const long double aspect = ps->AspectY() != 0 ? ps->AspectY() : 1.0;
  const int left = static_cast<int>(std::floor((g.OffX + 2) * SheetScaleX));
  const int top = static_cast<int>(std::floor((g.OffY + 2) * SheetScaleY * aspect));
  SheetMargRect =
      QRect(QPoint(left, top),
            QPoint(left + static_cast<int>(std::floor((g.PageW - 4) * SheetScaleX)),
                   top + static_cast<int>(std::floor((g.PageH - 4) * SheetScaleY * aspect))));
  const int lLog = ps->PixToLog(g.OffX + 2, true, true);
  const int tLog = ps->PixToLog(g.OffY + 2, false, true);
  // Right and bottom hold the sides themselves: right - left is the width.
  SheetMargRectLog =
      QRect(QPoint(lLog, tLog), QPoint(lLog + ps->PixToLog(g.PageW - 4, true, true),
                                       tLog + ps->PixToLog(g.PageH - 4, false, true)));
}

void TFormulPrinterSheet::paintEvent(QPaintEvent*) {
  if (ChangePositions) UpdatePanelsPosition(0, false);
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QPen(Qt::red, 0, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(SheetMargRect.adjusted(0, 0, -1, -1));
}

void TFormulPrinterSheet::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateSheet();
  if (DisableResizeProc > 0 || Dragging) return;
  const std::unique_ptr<TScaler> s = SheetScaler();
  for (int i = 0; i < LogPagesList.PagesList().Count(); ++i) {
    TFormulPanel* panel = LogPagesList.PagesList().GetPagesRec(i)->Panel();
    if (!panel) continue;
    panel->SetScaler(s.get());
    panel->Scaler()->StoreOrg();
    panel->UpdatePage();
  }
  UpdatePanelsPosition(0, false);
}

// --- pages and panels -------------------------------------------------------------

void TFormulPrinterSheet::SetPages(const QString& APages) {
  struct TOldPage {
    int Id, Num;
    double Angle;
    QPoint PositionLog, Position, OrgPositionLog;
  };
  struct TOldLog {
    std::vector<TOldPage> Pages;
    long double Scale, ScaleHeight;
  };
  std::vector<TOldLog> old;
  if (SavedOldSettings) {
    for (int i = 0; i < LogPagesList.Count(); ++i) {
      const TLogPagesRec& lp = *LogPagesList.GetLogPagesRec(i);
      TOldLog o{{}, lp.Scale, lp.ScaleHeight};
      for (TPagesRec* r : PagesOf(lp))
        o.Pages.push_back(
            {r->Id, r->Num, r->Angle(), r->PositionLog, r->Position, r->OrgPositionLog});
      old.push_back(std::move(o));
    }
  }
  ClearPanels();
  QString text = APages;
  if (text.isEmpty() && Data) {
    QStringList nums;
    for (int i = 1; i <= Data->PageCount(); ++i) nums << QString::number(i);
    text = nums.join(u',');
  }
  LogPagesList.SetText(text);
  if (Data) CreatePanels();
  if (SavedOldSettings) {
    bool any = false;
    for (int i = 0; i < LogPagesList.Count(); ++i) {
      TLogPagesRec& lp = *LogPagesList.GetLogPagesRec(i);
      const std::vector<TPagesRec*> pages = PagesOf(lp);
      if (pages.size() != lp.IdPages.size()) continue;
      for (const TOldLog& o : old) {
        if (o.Pages.size() != pages.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < pages.size() && same; ++k)
          same = pages[k]->Num == o.Pages[k].Num;
        if (!same) continue;
        for (std::size_t k = 0; k < pages.size(); ++k) {
          pages[k]->SetAngle(o.Pages[k].Angle);
          pages[k]->PositionLog = o.Pages[k].PositionLog;
          pages[k]->Position = o.Pages[k].Position;
          pages[k]->OrgPositionLog = o.Pages[k].OrgPositionLog;
          pages[k]->NoCalcPanelPos = true;
        }
        lp.Scale = o.Scale;
        lp.ScaleHeight = o.ScaleHeight;
        any = true;
        break;
      }
    }
    if (any) UpdatePanelsScale(true);
  }
  if (OnSetPages) OnSetPages(*this);
}

void TFormulPrinterSheet::SetPageCount(int n) {
  ClearPanels();
  LogPagesList.SetPageCount(n);
  if (Data) CreatePanels();
}

void TFormulPrinterSheet::SetPagesList(const std::vector<int>& APages) {
  ClearPanels();
  LogPagesList.SetPages(APages);
  if (Data) CreatePanels();
}

std::vector<TPagesRec*> TFormulPrinterSheet::PagesOf(const TLogPagesRec& lp) const {
  std::vector<TPagesRec*> out;
  for (int id : lp.IdPages)
    if (TPagesRec* r = LogPagesList.PagesList().GetItemsById(id)) out.push_back(r);
  return out;
}

TLogPagesRec* TFormulPrinterSheet::LogPageOf(int LogNum) const {
  return LogPagesList.FindLogPageRec(LogNum == 0 ? FCurrentLogPage : LogNum);
}

void TFormulPrinterSheet::ClearPanels() {
  for (int i = 0; i < LogPagesList.PagesList().Count(); ++i)
    LogPagesList.PagesList().GetPagesRec(i)->Clear();
  PanelList.clear();
}

void TFormulPrinterSheet::CreatePanels() {
  if (IsCreatePanels || !Data) return;
  IsCreatePanels = true;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  ClearPanels();
  const std::unique_ptr<TScaler> scaler = SheetScaler();
  for (int i = 0; i < LogPagesList.Count(); ++i) {
    TLogPagesRec& lp = *LogPagesList.GetLogPagesRec(i);
    int blankW = 0, blankH = 0;
    for (TPagesRec* r : PagesOf(lp)) {
      if (r->Num > Data->PageCount()) r->Num = 0;
      if (r->Num != 0 && blankW == 0) {
        const TSourceElementList& elements = std::as_const(*Data).Elements();
        for (int e = 0; e < elements.Count(); ++e) {
          const TSourceElement* s = elements.GetSource(e);
          if (s->PageNum == r->Num && dynamic_cast<const TSourceSheet*>(s)) {
            blankW = s->Width();
            blankH = s->Height();
            break;
          }
        }
      }
    }
    for (TPagesRec* r : PagesOf(lp)) {
      auto panel = std::make_unique<TFormulPanel>(this);
      panel->hide();
      panel->CorrectPosition = 0;
      panel->MovedPanel = true;
      panel->SetScaler(scaler.get());
      panel->Scaler()->StoreOrg();
      panel->SetAngle(r->Angle());
      panel->SetScaleXY(
          static_cast<double>(lp.Scale > 0 ? lp.Scale : FScale),
          static_cast<double>((lp.Scale > 0 ? lp.Scale : FScale) *
                              (lp.ScaleHeight > 0 ? lp.ScaleHeight : FScaleHeight) / 100));
      panel->SetCorrectElementList(&CorrectElementList);
      panel->UpdateLayerVisible(ShownLayers());
      if (r->Num == 0) {
        panel->SetBlankSheet(blankW, blankH);
      } else {
        panel->SetFormulData(Data);
        panel->SetActivePage(r->Num);
      }
      panel->OnMove = [this](TFormulPanel& p) { PanelMoved(p); };
      panel->OnSelected = [this](TFormulPanel& p) { PanelSelected(p); };
      r->SetPanel(panel.get());
      PanelList.push_back(std::move(panel));
    }
  }
  for (auto& panel : PanelList)
    panel->SetScaleXY(static_cast<double>(FScale),
                      static_cast<double>(FScale * FScaleHeight / 100));
  for (int i = 0; i < LogPagesList.Count(); ++i) {
    LogPagesList.GetLogPagesRec(i)->Scale = FScale;
    LogPagesList.GetLogPagesRec(i)->ScaleHeight = FScaleHeight;
  }
  QGuiApplication::restoreOverrideCursor();
  IsCreatePanels = false;
  ChangePositions = true;
  if (FCurrentLogPage > 0) {
    const int n = FCurrentLogPage;
    FCurrentLogPage = 0;
    if (n <= LogPageCount()) SetCurrentLogPage(n);
  }
}

void TFormulPrinterSheet::SetCurrentLogPage(int n) {
  if (n == FCurrentLogPage) return;
  Q_ASSERT(n >= 1 && n <= LogPageCount());
  FCurrentLogPage = n;
  TLogPagesRec* shown = LogPagesList.GetLogPagesRec(n - 1);
  for (int i = 0; i < LogPagesList.Count(); ++i) {
    TLogPagesRec* lp = LogPagesList.GetLogPagesRec(i);
    for (TPagesRec* r : PagesOf(*lp)) {
      if (!r->Panel()) continue;
      r->Panel()->setVisible(lp == shown);
      if (lp == shown) {
        r->Panel()->AutoSelected = lp->IdPages.size() > 1;
        r->Panel()->CreatePage();
      }
    }
  }
  FCurrentLogPage = shown->LogNum;
  ApplyActions(*shown);
  UpdatePanelsPosition(0, false);
  if (OnPageChange) OnPageChange(*this);
}

// --- the automatic layout -----------------------------------------------------------

bool TFormulPrinterSheet::NextPosition(int W, int H) {
  if (FArrangePages == ap_LeftToRight) {
    if (LayCol < FCols) {
      LayX += FDistancePageX;
      LayDX += W;
      ++LayCol;
    } else {
      LayY += FDistancePageY;
      LayDY += H;
      ++LayRow;
      LayCol = 1;
      LayX = PageLeftMarg;
      LayDX = 0;
    }
  } else {
    if (LayRow < FRows) {
      LayY += FDistancePageY;
      LayDY += H;
      ++LayRow;
    } else {
      LayX += FDistancePageX;
      LayDX += W;
      ++LayCol;
      LayRow = 1;
      LayY = PageTopMarg;
      LayDY = 0;
    }
  }
  return LayRow <= FRows && LayCol <= FCols;
}

void TFormulPrinterSheet::UpdatePanelsPosition(int LogNum, bool Force) {
  if (DisabledUpdatePosition > 0 || LogPagesList.PagesList().Count() == 0) return;
  TLogPagesRec* lp = LogPageOf(LogNum);
  if (!lp) return;
  ChangePositions = false;
  const std::unique_ptr<TScaler> s = SheetScaler();
  LayDX = LayDY = 0;
  LayCol = LayRow = 1;
  bool first = true, automatic = false;
  for (TPagesRec* r : PagesOf(*lp)) {
    TFormulPanel* panel = r->Panel();
    if (!panel) continue;
    QPoint pix;
    if (!r->NoCalcPanelPos || Force) {
      if (first) {
        LayX = PageLeftMarg;
        LayY = PageTopMarg;
      }
      pix = QPoint(s->LogToPix(LayX, true, true) + s->LogToPix(LayDX, true, true),
                   s->LogToPix(LayY, false, true) + s->LogToPix(LayDY, false, true));
      r->PositionLog = r->OrgPositionLog = QPoint(LayX + LayDX, LayY + LayDY);
      automatic = true;
    } else {
      pix = QPoint(s->LogToPix(r->PositionLog.x(), true, true),
                   s->LogToPix(r->PositionLog.y(), false, true));
    }
    first = false;
    if (panel->pos() != pix) panel->move(pix);
    panel->SetAngle(r->Angle());
    r->Position = pix;
    r->NoCalcPanelPos = true;
    NextPosition(panel->WidthLog(), panel->HeightLog());
  }
  if (automatic) {
    MovetoLeftMarg(lp->LogNum);
    MoveToTopMarg(lp->LogNum);
  }
}

QRect TFormulPrinterSheet::LogPageBounds(const TLogPagesRec& lp) const {
  QRect b;
  for (TPagesRec* r : PagesOf(lp)) {
    if (!r->Panel()) continue;
    const QRect one(r->PositionLog, QSize(r->Panel()->WidthLog(), r->Panel()->HeightLog()));
    b = b.isNull() ? one : b.united(one);
  }
  return b;
}

void TFormulPrinterSheet::RescalePositions(TLogPagesRec& lp) {
  for (TPagesRec* r : PagesOf(lp)) {
    r->PositionLog.setX(static_cast<int>(std::floor(r->OrgPositionLog.x() * lp.Scale / 100)));
    r->PositionLog.setY(
        static_cast<int>(std::floor(lp.ScaleHeight * lp.Scale / 10000 * r->OrgPositionLog.y())));
  }
}

void TFormulPrinterSheet::UpdatePanelsScale(const std::vector<int>& IdPages, long double AScale,
                                            long double AScaleHeight, bool WithPos) {
  for (int id : IdPages) {
    TPagesRec* r = LogPagesList.PagesList().GetItemsById(id);
    if (!r || !r->Panel()) continue;
    if (WithPos) {
      r->PositionLog.setX(static_cast<int>(std::floor(r->OrgPositionLog.x() * AScale / 100)));
      r->PositionLog.setY(
          static_cast<int>(std::floor(AScaleHeight * AScale / 10000 * r->OrgPositionLog.y())));
    }
    r->Panel()->SetScaleXY(static_cast<double>(AScale),
                           static_cast<double>(AScaleHeight * AScale / 100));
  }
  if (TLogPagesRec* lp = IdPages.empty() ? nullptr : LogPagesList.GetLogPageByPageId(IdPages[0]))
    UpdatePanelsPosition(lp->LogNum, false);
}

void TFormulPrinterSheet::UpdatePanelsScale(bool UseLogRec) {
  for (int i = 0; i < LogPagesList.Count(); ++i) {
    TLogPagesRec& lp = *LogPagesList.GetLogPagesRec(i);
    if (!UseLogRec) lp.Scale = FScale;
    UpdatePanelsScale(lp.IdPages, lp.Scale, lp.ScaleHeight, false);
  }
}

void TFormulPrinterSheet::SetScale(long double v) {
  if (v == FScale) return;
  FScale = v;
  for (int i = 0; i < LogPagesList.Count(); ++i) {
    TLogPagesRec& lp = *LogPagesList.GetLogPagesRec(i);
    lp.Scale = v;
    for (TPagesRec* r : PagesOf(lp))
      if (r->Panel())
        r->Panel()->SetScaleXY(static_cast<double>(v),
                               static_cast<double>(v * lp.ScaleHeight / 100));
  }
  UpdatePanelsPosition(0, false);
}

void TFormulPrinterSheet::SetScaleHeight(long double v) {
  FScaleHeight = v;
  for (auto& panel : PanelList) {
    panel->SetScaleY(static_cast<double>(FScale * v / 100));
    UpdatePanelsPosition(0, false);
  }
  for (int i = 0; i < LogPagesList.Count(); ++i) LogPagesList.GetLogPagesRec(i)->ScaleHeight = v;
}

long double TFormulPrinterSheet::GetScaleLogPage(int num) const {
  const TLogPagesRec* lp = LogPageOf(num);
  return lp ? lp->Scale : 0;
}

long double TFormulPrinterSheet::GetScaleHeightLogPage(int num) const {
  const TLogPagesRec* lp = LogPageOf(num);
  return lp ? lp->ScaleHeight : 0;
}

void TFormulPrinterSheet::SetScaleLogPage(int num, long double Value) {
  TLogPagesRec* lp = LogPageOf(num);
  if (!lp || lp->Scale == Value) return;
  lp->Scale = Value;
  UpdatePanelsScale(lp->IdPages, lp->Scale, lp->ScaleHeight, false);
}

void TFormulPrinterSheet::SetScaleHightLogPage(int num, long double Value) {
  TLogPagesRec* lp = LogPageOf(num);
  if (!lp || lp->ScaleHeight == Value) return;
  lp->ScaleHeight = Value;
  UpdatePanelsScale(lp->IdPages, lp->Scale, lp->ScaleHeight, false);
}

void TFormulPrinterSheet::SetDistancePageX(int v) {
  FDistancePageX = v;
  ChangePositions = true;
  update();
}

void TFormulPrinterSheet::SetDistancePageY(int v) {
  FDistancePageY = v;
  ChangePositions = true;
  update();
}

void TFormulPrinterSheet::SetRows(int v) {
  FRows = std::max(1, v);
  ChangePositions = true;
  update();
}

void TFormulPrinterSheet::SetCols(int v) {
  FCols = std::max(1, v);
  ChangePositions = true;
  update();
}

void TFormulPrinterSheet::SetArrangePages(TArrangePages v) {
  FArrangePages = v;
  ChangePositions = true;
  update();
}

// --- fitting, arranging and margins ----------------------------------------------------

void TFormulPrinterSheet::ResetScales(TLogPagesRec& lp) {
  lp.Scale = lp.ScaleHeight = 100;
  RescalePositions(lp);
  UpdatePanelsScale(lp.IdPages, 100, 100, false);
}

void TFormulPrinterSheet::ShiftPages(TLogPagesRec& lp, int dx, int dy) {
  for (TPagesRec* r : PagesOf(lp)) {
    if (!r->Panel()) continue;
    r->PositionLog += QPoint(dx, dy);
    r->NoCalcPanelPos = true;
  }
}

void TFormulPrinterSheet::AdjustWidth(int LogNum) {
  TLogPagesRec* lp = LogPageOf(LogNum);
  if (!lp) return;
  const QRect& m = SheetMargRectLog;
  ResetScales(*lp);
  QRect b = LogPageBounds(*lp);
  lp->Scale = static_cast<long double>(m.right() - m.left()) / (b.width() + 1) * 100;
  RescalePositions(*lp);
  UpdatePanelsScale(lp->IdPages, lp->Scale, lp->ScaleHeight, false);
  b = LogPageBounds(*lp);
  ShiftPages(*lp, m.left() - b.left(), 0);
  UpdatePanelsPosition(lp->LogNum, false);
  lp->DelAction(lpa_AdjWidth);
}

namespace {
// The factor that fits the height of the bounds into the printable height.
long double HeightFactor(const QRect& m, const QRect& b, double aspectY) {
  const long double a = aspectY != 0 ? aspectY : 1.0;
  return static_cast<long double>(m.bottom() - m.top()) /
         std::max(1.0L, std::round((b.height() + 1) * a));
}
}  // namespace

void TFormulPrinterSheet::AdjustHeight(int LogNum) {
  TLogPagesRec* lp = LogPageOf(LogNum);
  if (!lp) return;
  const QRect& m = SheetMargRectLog;
  const std::unique_ptr<TScaler> ps = PrinterScaler(true);
  ResetScales(*lp);
  QRect b = LogPageBounds(*lp);
  lp->Scale = HeightFactor(m, b, ps->AspectY()) * 100;
  RescalePositions(*lp);
  UpdatePanelsScale(lp->IdPages, lp->Scale, lp->ScaleHeight, false);
  b = LogPageBounds(*lp);
  const double ax = ps->AspectX() != 0 ? ps->AspectX() : 1.0;
  ShiftPages(*lp, 0, -static_cast<int>(std::lround(b.top() - m.top() * ax)));
  UpdatePanelsPosition(lp->LogNum, false);
  lp->DelAction(lpa_AdjHeight);
}

void TFormulPrinterSheet::AdjustWidthHeight(int LogNum) {
  TLogPagesRec* lp = LogPageOf(LogNum);
  if (!lp) return;
  const QRect& m = SheetMargRectLog;
  const std::unique_ptr<TScaler> ps = PrinterScaler(true);
  ResetScales(*lp);
  QRect b = LogPageBounds(*lp);
  lp->Scale = static_cast<long double>(m.right() - m.left()) / (b.width() + 1) * 100;
  RescalePositions(*lp);
  UpdatePanelsScale(lp->IdPages, lp->Scale, lp->ScaleHeight, false);
  b = LogPageBounds(*lp);
  lp->ScaleHeight = HeightFactor(m, b, ps->AspectY()) * 100;
  RescalePositions(*lp);
  UpdatePanelsScale(lp->IdPages, lp->Scale, lp->ScaleHeight, false);
  b = LogPageBounds(*lp);
  const double ax = ps->AspectX() != 0 ? ps->AspectX() : 1.0;
  ShiftPages(*lp, m.left() - b.left(), -static_cast<int>(std::lround(b.top() - m.top() * ax)));
  UpdatePanelsPosition(lp->LogNum, false);
  lp->DelAction(lpa_AdjWH);
}

void TFormulPrinterSheet::AdjustWidthOrHeight(int LogNum) {
  TLogPagesRec* lp = LogPageOf(LogNum);
  if (!lp) return;
  const QRect& m = SheetMargRectLog;
  const std::unique_ptr<TScaler> ps = PrinterScaler(true);
  ResetScales(*lp);
  QRect b = LogPageBounds(*lp);
  const long double fw = static_cast<long double>(m.right() - m.left()) / (b.width() + 1);
  const long double fh = HeightFactor(m, b, ps->AspectY());
  lp->Scale = (fh >= fw ? fw : fh) * 100;
  RescalePositions(*lp);
  UpdatePanelsScale(lp->IdPages, lp->Scale, lp->ScaleHeight, false);
  b = LogPageBounds(*lp);
  const double ax = ps->AspectX() != 0 ? ps->AspectX() : 1.0;
  ShiftPages(*lp, m.left() - b.left(), -static_cast<int>(std::lround(b.top() - m.top() * ax)));
  UpdatePanelsPosition(lp->LogNum, false);
  lp->DelAction(lpa_AdjWOrH);
}

void TFormulPrinterSheet::ArrangeLeftToRight(int LogNum) { Arrange(LogNum, ap_LeftToRight); }

void TFormulPrinterSheet::ArrangeTopToDown(int LogNum) { Arrange(LogNum, ap_TopToBottom); }

// The pages are placed afresh at the scale of 100 and then given back the
// logical page's own scales, so a rearranged page keeps its size.
void TFormulPrinterSheet::Arrange(int LogNum, TArrangePages how) {
  TLogPagesRec* lp = LogPageOf(LogNum);
  if (!lp) return;
  const long double s = lp->Scale, sh = lp->ScaleHeight;
  ResetScales(*lp);
  SetArrangePages(how);
  UpdatePanelsPosition(lp->LogNum, true);
  lp->Scale = s;
  lp->ScaleHeight = sh;
  RescalePositions(*lp);
  UpdatePanelsScale(lp->IdPages, s, sh, false);
  lp->DelAction(lpa_LeftToRight);
  lp->DelAction(lpa_UpToDown);
}

void TFormulPrinterSheet::MovetoLeftMarg(int LogNum) {
  TLogPagesRec* lp = LogPageOf(LogNum);
  if (!lp) return;
  ShiftPages(*lp, SheetMargRectLog.left() - LogPageBounds(*lp).left(), 0);
  UpdatePanelsPosition(lp->LogNum, false);
  lp->DelAction(lpa_ToLeftMarg);
}

void TFormulPrinterSheet::MoveToRightMarg(int LogNum) {
  TLogPagesRec* lp = LogPageOf(LogNum);
  if (!lp) return;
  const QRect b = LogPageBounds(*lp);
  ShiftPages(*lp, SheetMargRectLog.right() - (b.left() + b.width()), 0);
  UpdatePanelsPosition(lp->LogNum, false);
  lp->DelAction(lpa_ToRightMarg);
}

void TFormulPrinterSheet::MoveToTopMarg(int LogNum) {
  TLogPagesRec* lp = LogPageOf(LogNum);
  if (!lp) return;
  const std::unique_ptr<TScaler> ps = PrinterScaler(true);
  const double ax = ps->AspectX() != 0 ? ps->AspectX() : 1.0;
  const QRect b = LogPageBounds(*lp);
  ShiftPages(*lp, 0, -static_cast<int>(std::lround(b.top() - SheetMargRectLog.top() * ax)));
  UpdatePanelsPosition(lp->LogNum, false);
  lp->DelAction(lpa_ToTopMarg);
}

void TFormulPrinterSheet::ApplyActions(TLogPagesRec& lp) {
  if (lp.HasAction(lpa_LeftToRight))
    ArrangeLeftToRight(lp.LogNum);
  else if (lp.HasAction(lpa_UpToDown))
    ArrangeTopToDown(lp.LogNum);
  if (lp.HasAction(lpa_ToTopMarg)) MoveToTopMarg(lp.LogNum);
  if (lp.HasAction(lpa_ToLeftMarg))
    MovetoLeftMarg(lp.LogNum);
  else if (lp.HasAction(lpa_ToRightMarg))
    MoveToRightMarg(lp.LogNum);
  const std::pair<TLogPagesAction, void (TFormulPrinterSheet::*)(int)> fits[] = {
      {lpa_AdjWidth, &TFormulPrinterSheet::AdjustWidth},
      {lpa_AdjHeight, &TFormulPrinterSheet::AdjustHeight},
      {lpa_AdjWH, &TFormulPrinterSheet::AdjustWidthHeight},
      {lpa_AdjWOrH, &TFormulPrinterSheet::AdjustWidthOrHeight}};
  for (const auto& [action, fit] : fits) {
    if (!lp.HasAction(action)) continue;
    UpdatePanelsPosition(lp.LogNum, false);
    (this->*fit)(lp.LogNum);
  }
  lp.DelAction(lpa_ToBottomMarg);  // there is no move to the bottom margin
}

void TFormulPrinterSheet::LogPagesSetAction(TLogPagesAction Action) {
  for (int i = 0; i < LogPagesList.Count(); ++i) LogPagesList.GetLogPagesRec(i)->AddAction(Action);
}

// --- the user's part ----------------------------------------------------------------

void TFormulPrinterSheet::PanelMoved(TFormulPanel& Panel) {
  const std::unique_ptr<TScaler> s = SheetScaler();
  const std::unique_ptr<TScaler> ps = PrinterScaler(true);
  const double ax = ps->AspectX() != 0 ? ps->AspectX() : 1.0;
  for (int i = 0; i < LogPagesList.PagesList().Count(); ++i) {
    TPagesRec* r = LogPagesList.PagesList().GetPagesRec(i);
    if (r->Panel() != &Panel) continue;
    r->Position = Panel.pos();
    r->PositionLog =
        QPoint(s->PixToLog(Panel.x(), true, false),
               static_cast<int>(std::lround(s->PixToLog(Panel.y(), false, false) * ax)));
    r->NoCalcPanelPos = true;
  }
  for (int i = 0; i < LogPagesList.PagesList().Count(); ++i) {
    TPagesRec* r = LogPagesList.PagesList().GetPagesRec(i);
    if (!r->Panel()) continue;
    r->OrgPositionLog =
        QPoint(static_cast<int>(std::floor(r->PositionLog.x() / r->Panel()->ScaleXValue() * 100)),
               static_cast<int>(std::floor(r->PositionLog.y() / r->Panel()->ScaleYValue() * 100)));
  }
  if (OnMovePanel) OnMovePanel(*this, Panel);
}

void TFormulPrinterSheet::PanelSelected(TFormulPanel& Panel) {
  if (Panel.Selected())
    for (auto& other : PanelList)
      if (other.get() != &Panel && other->Selected()) other->SetSelected(false);
  if (OnSelectedPanel) OnSelectedPanel(*this, Panel);
}

int TFormulPrinterSheet::GetActivePageId() const {
  const TLogPagesRec* lp = LogPageOf(0);
  if (!lp) return 0;
  if (lp->IdPages.size() == 1) return lp->IdPages[0];
  int id = 0;
  for (TPagesRec* r : PagesOf(*lp))
    if (r->Selected()) id = r->Id;
  return id;
}

void TFormulPrinterSheet::MovePanelTo(TPagesRec& Page, QPoint PLog) {
  // The panel goes where the page now lies, not where it lay before.
  Page.PositionLog = Page.OrgPositionLog = PLog;
  const std::unique_ptr<TScaler> s = SheetScaler();
  const QPoint pix(s->LogToPix(Page.PositionLog.x(), true, true),
                   s->LogToPix(Page.PositionLog.y(), false, true));
  if (Page.Panel()) Page.Panel()->move(pix);
  Page.Position = pix;
}

void TFormulPrinterSheet::AnglePage(double AAngle, bool AllPages, int LogNum) {
  for (int i = 0; i < LogPagesList.PagesList().Count(); ++i) {
    TPagesRec* r = LogPagesList.PagesList().GetPagesRec(i);
    const TLogPagesRec* lp = LogPagesList.GetLogPageByPageId(r->Id);
    if (AllPages || (r->Selected() && (LogNum == 0 || (lp && lp->LogNum == LogNum))))
      r->SetAngle(AAngle);
  }
  if (TPagesRec* active = LogPagesList.PagesList().GetItemsById(GetActivePageId()))
    active->SetAngle(AAngle);
  ChangePositions = true;
  update();
}

void TFormulPrinterSheet::RotatePage(double DAngle, bool AllPages, int LogNum) {
  const long d = std::lround(DAngle);
  TPagesRec* active = LogPagesList.PagesList().GetItemsById(GetActivePageId());
  bool activeDone = false;
  for (int i = 0; i < LogPagesList.PagesList().Count(); ++i) {
    TPagesRec* r = LogPagesList.PagesList().GetPagesRec(i);
    const TLogPagesRec* lp = LogPagesList.GetLogPageByPageId(r->Id);
    if (AllPages || (r->Selected() && (LogNum == 0 || (lp && lp->LogNum == LogNum)))) {
      r->SetAngle(std::round(r->Angle() + d));
      activeDone = activeDone || r == active;
    }
  }
  if (active && !activeDone) active->SetAngle(std::round(active->Angle() + d));
  ChangePositions = true;
  update();
}

void TFormulPrinterSheet::UnselectedPages() {
  for (int i = 0; i < LogPagesList.PagesList().Count(); ++i)
    LogPagesList.PagesList().GetPagesRec(i)->SetSelected(false);
}

QString TFormulPrinterSheet::MakePagesString(const TLogPagesRec* LogPagesRec) const {
  if (!LogPagesRec) return QString();
  QStringList nums;
  for (TPagesRec* r : PagesOf(*LogPagesRec)) nums << QString::number(r->Num);
  return nums.join(u',');
}

// --- layers and corrections ----------------------------------------------------------

TLayersCorrects& TFormulPrinterSheet::LayersCorrects() {
  if (!FLayersCorrects) FLayersCorrects = std::make_unique<TLayersCorrects>();
  return *FLayersCorrects;
}

void TFormulPrinterSheet::SetUseCorrectName(const QString& v) {
  FUseCorrectName = v;
  CorrectElementList.clear();
  if (FLayersCorrects && FLayersCorrects->IndexOf(v) >= 0) {
    QStringList lines;
    FLayersCorrects->ReadSectionValues(v, lines);
    for (const QString& l : lines) CorrectElementList << l;
  }
  for (auto& panel : PanelList) panel->SetCorrectElementList(&CorrectElementList);
  update();
}

void TFormulPrinterSheet::UpdateLayers() {
  for (auto& panel : PanelList) panel->UpdateLayerVisible(ShownLayers());
}

QString TFormulPrinterSheet::ActiveLayers() const { return ActLayers.CommaText(); }

}  // namespace app
