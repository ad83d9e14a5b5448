/*
 * Shows the pages of one form document as a scrolled stack of panels on a single content widget,
 * and handles their zoom, layout, scroll position, page captions and edit frames. A data link to
 * the document starts and ends the panels' life; in a hidden box they are only noted as wanted and
 * get built when first asked for or shown. Zoom changes run one path: remember the spot at the top
 * left, rescale the panels, lay them out, resize the content, then scroll back to the spot. A
 * negative FScale means the pages are fitted to the window, so that path also runs on each resize.
 */
#include "app/document/view/formul_scroll_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/controls/editing/subfield_frame.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/utils/formul_utils.h"
#include "app/document/view/edited_formul_data.h"
#include "app/layout/units/scaler.h"

namespace app {

// Fills the first "%s" with the page and the second with the count: "%s of %s" with 2 and 5 gives
// "2 of 5". A template with one "%s" shows just the page, and one with none comes back unchanged.
QString FormatPageNumber(const QString& Template, int Page, int Count) {
  QString out = Template;
  const QString args[2] = {QString::number(Page), QString::number(Count)};
  int from = 0;
  for (const QString& a : args) {
    const int at = out.indexOf(QStringLiteral("%s"), from);
    if (at < 0) break;
    out.replace(at, 2, a);
    // The search resumes after the inserted number, so the inserted text is never scanned for a
    // placeholder.
    from = at + static_cast<int>(a.size());
  }
  return out;
}

TFormulScrollBox::TFormulScrollBox(QWidget* AOwner)
    : QScrollArea(AOwner), DataLink(std::make_unique<TDataLink>()), Content(new QWidget) {
  // The scroll area takes ownership of Content here, which is why it is created with a plain new.
  setWidget(Content);
  setWidgetResizable(false);
  setFocusPolicy(Qt::StrongFocus);
  Content->setAutoFillBackground(false);
  DataLink->SetOnDataActivate([this](TDataLink&) {
    if (isHidden()) {
      FreePanels();
      // This must follow FreePanels, which clears the flag.
      FPanelsWanted = true;
    } else {
      CreatePanels();
    }
  });
  DataLink->SetOnDataDeactivate([this](TDataLink&) { FreePanels(); });
  DataLink->SetOnDataDestroy([this](TDataLink&) {
    FreePanels();
    // The document is going away, so the pointer is dropped; otherwise the destructor or the next
    // SetFormulData would call RemoveDataLink on a dead object.
    Data = nullptr;
  });
  connect(qApp, &QApplication::focusChanged, this, &TFormulScrollBox::FocusChanged);
}

TFormulScrollBox::~TFormulScrollBox() {
  // Cut first, because deleting panels can move the focus, and FocusChanged must not run on a box
  // that is half torn down.
  disconnect(qApp, nullptr, this, nullptr);
  timer1.reset();
  if (Data) Data->RemoveDataLink(DataLink.get());
  FreePanels();
}

void TFormulScrollBox::SetFormulData(TFormulData* AData) {
  if (AData == Data) return;
  FreePanels();
  if (Data) Data->RemoveDataLink(DataLink.get());
  Data = AData;
  // The wrapper is replaced before the link is added, so whatever the link's callbacks start
  // already finds the one for the new document.
  FEdited = Data ? std::make_unique<TEditedFormulData>(Data) : nullptr;
  if (Data) Data->AddDataLink(DataLink.get());
}

// --- panels ------------------------------------------------------------------

void TFormulScrollBox::FreePanels() {
  FPanelsWanted = false;
  ControlFrameList = TControlFrameList();
  PageNumControlList.clear();
  PanelList.clear();
}

// Builds the panels that an activation of the hidden box put off. It is const, with a cast inside,
// because plain queries such as VPosition or ActivePage need the panels to give a true answer.
void TFormulScrollBox::EnsurePanels() const {
  if (!FPanelsWanted) return;
  // The edit frames recorded since the activation stay, as they do for
  // panels made at once.
  auto* self = const_cast<TFormulScrollBox*>(this);
  // Cleared before the build, so a nested call made while panels are being created returns at once
  // instead of building a second set.
  self->FPanelsWanted = false;
  self->BuildPanels();
}

void TFormulScrollBox::setVisible(bool visible) {
  // The panels are made before the box appears, so its first showing already has the pages laid
  // out.
  if (visible) EnsurePanels();
  QScrollArea::setVisible(visible);
}

void TFormulScrollBox::CreatePanels() {
  FreePanels();
  BuildPanels();
}

// Makes one panel per page, numbered from 1, without emptying the list first; CreatePanels does
// that. Each panel stays hidden until its angle, zoom, page and document are set.
void TFormulScrollBox::BuildPanels() {
  if (!Data) return;
  const int count = Data->PageCount();
  for (int page = 1; page <= count; ++page) {
    auto panel = std::make_unique<TFormulPanel>(Content);
    panel->hide();
    panel->AutoSelected = false;
    panel->SetParentScrollBox(this);
    panel->MovedPanel = true;
    panel->setCursor(FPanelsCursor);
    panel->SetAngle(FAngle);
    // The vertical zoom is the horizontal one times FScaleHeight percent: 150 with 80 gives 120. A
    // fitted zoom is not known yet and comes from the UpdatePanelsScale call at the end.
    if (FScale > 0) panel->SetScaleXY(FScale, FScale * FScaleHeight / 100);
    panel->SetActivePage(page);
    panel->SetFormulData(Data);
    if (FPageNumberCaption) {
      auto label = std::make_unique<TPageNumLabel>(Content);
      label->setPalette(FPageNumberCaption->palette());
      label->setFont(FPageNumberCaption->font());
      label->setText(FormatPageNumber(FPageNumberTemplate, page, count));
      label->adjustSize();
      // The panel gets a bare pointer; PageNumControlList keeps the ownership of the label.
      panel->SetPageNumControl(label.get());
      label->show();
      PageNumControlList.push_back(std::move(label));
    }
    panel->show();
    PanelList.push_back(std::move(panel));
  }
  UpdatePanelsScale(0);
}

TFormulPanel* TFormulScrollBox::FormulPanelByPage(int PageNum) const {
  EnsurePanels();
  for (const auto& p : PanelList)
    if (p->ActivePage() == PageNum) return p.get();
  return nullptr;
}

// The rectangle is in the scroll box's own coordinates with the scrolling already applied, so it
// can be compared with mouse points given relative to the box.
QRect TFormulScrollBox::PanelRectInView(const TFormulPanel* p) const {
  return QRect(p->mapTo(this, QPoint(0, 0)), p->size());
}

// Looks for an exact hit over all panels before allowing the tolerance. In one pass, the widened
// edge of an earlier page could win over the page really under the point.
TFormulPanel* TFormulScrollBox::FormulPanelByPoint(QPoint Pt, int Dx, int Dy) const {
  EnsurePanels();
  for (const auto& p : PanelList)
    if (PanelRectInView(p.get()).contains(Pt)) return p.get();
  for (const auto& p : PanelList)
    if (PanelRectInView(p.get()).adjusted(-Dx, -Dy, Dx, Dy).contains(Pt)) return p.get();
  return nullptr;
}

TFormulField* TFormulScrollBox::FormulFieldByPoint(QPoint Pt, int Dx, int Dy) const {
  // The page must be hit exactly; Dx and Dy widen only the search for a field inside it. A point
  // in the gap between two pages therefore gives no field.
  TFormulPanel* p = FormulPanelByPoint(Pt, 0, 0);
  if (!p) return nullptr;
  return p->FieldByPoint(p->mapFrom(this, Pt), Dx, Dy);
}

// i counts from 0. Without a page number caption no labels are made, and the result is null.
QLabel* TFormulScrollBox::PageNumLabel(int i) const {
  EnsurePanels();
  return i < static_cast<int>(PageNumControlList.size())
             ? PageNumControlList[static_cast<size_t>(i)].get()
             : nullptr;
}

void TFormulScrollBox::UpdatePageNumControls() {
  const int count = Data ? Data->PageCount() : 0;
  for (const auto& p : PanelList)
    if (auto* l = qobject_cast<QLabel*>(p->PageNumControl()))
      l->setText(FormatPageNumber(FPageNumberTemplate, p->ActivePage(), count));
}

void TFormulScrollBox::SetPageNumberTemplate(const QString& v) {
  // An empty template falls back to the bare page number. Labels already shown keep their text
  // until UpdatePageNumControls runs.
  FPageNumberTemplate = v.isEmpty() ? QStringLiteral("%s") : v;
}

void TFormulScrollBox::SetPanelsCursor(Qt::CursorShape c) {
  // Kept in the box as well, because panels built later take their cursor from here.
  FPanelsCursor = c;
  for (const auto& p : PanelList) p->setCursor(c);
}

void TFormulScrollBox::SetAliasLevel(int Level) {
  // The level is stored in the panels alone, so they have to exist before it is set.
  EnsurePanels();
  for (const auto& p : PanelList) p->SetAliasLevel(Level);
}

void TFormulScrollBox::UpdateGraphic() {
  for (const auto& p : PanelList) p->UpdateGraphic();
}

void TFormulScrollBox::UpdateFieldValue() {
  for (const auto& p : PanelList) p->UpdateData();
}

void TFormulScrollBox::RepaintPanels() {
  for (const auto& p : PanelList) p->repaint();
}

void TFormulScrollBox::UpdatePanelsScaler() {
  for (const auto& p : PanelList) p->UpdateScaler();
  UpdatePanelsPosition();
}

void TFormulScrollBox::DestroyGraphicControls() {
  for (const auto& p : PanelList) p->DestroyGraphicControls();
}

void TFormulScrollBox::SetAngle(double v) {
  // Brings any angle into the range from 0 up to but not including 360. For -90 the inner fmod
  // leaves -90, adding 360 gives 270, and the outer fmod keeps it; 450 becomes 90.
  FAngle = std::fmod(std::fmod(v, 360) + 360, 360);
  for (const auto& p : PanelList) p->SetAngle(FAngle);
  UpdatePanelsPosition();
}

void TFormulScrollBox::SetLeftMarg(int v) {
  FLeftMarg = v;
  UpdatePanelsPosition();
}

void TFormulScrollBox::SetTopMarg(int v) {
  FTopMarg = v;
  UpdatePanelsPosition();
}

// --- layout and zoom ---------------------------------------------------------

int TFormulScrollBox::ClientWidth() const { return viewport()->width(); }
int TFormulScrollBox::ClientHeight() const { return viewport()->height(); }

// Lays the panels out in a grid of ColCount. From top to down it fills rows, so five pages in two
// columns stand as 1-2, 3-4, 5; otherwise it fills columns downwards and then moves right. Must
// run after any change of a panel's size, since the steps come from the real widths and heights.
void TFormulScrollBox::UpdatePanelsPosition() {
  // Panels sit on the scrolled content, so positions are taken without
  // the scroll offsets the view applies itself.
  const int m = FScale >= 0 ? FLeftMarg : 2;
  const bool down = PagesArrange == pa_TopToDown;
  int x = down ? m : 0;
  int y = down ? FTopMarg : DistancePanels;
  int rowH = 0, rowW = 0;
  const int cols = std::max(ColCount, 1);
  for (size_t i = 0; i < PanelList.size(); ++i) {
    TFormulPanel& p = *PanelList[i];
    p.SetPanelLeft(x);
    p.SetPanelTop(y);
    // The caption sits just above its page, one pixel clear, in the margin or the gap between the
    // rows.
    if (QWidget* l = p.PageNumControl()) l->move(x, y - l->height() - 1);
    rowH = std::max(rowH, p.height());
    rowW = std::max(rowW, p.width());
    // A full row advances by its tallest page, or a full column by its widest, so pages of mixed
    // sizes do not overlap the next one.
    if ((i + 1) % static_cast<size_t>(cols) == 0) {
      if (down) {
        x = m;
        y += rowH + DistancePanels;
      } else {
        x += rowW + DistancePanels;
        y = DistancePanels;
      }
      rowH = rowW = 0;
    } else if (FScale >= 0) {
      if (down)
        x += p.width() + DistanceXPanels;
      else
        y += p.height() + DistanceXPanels;
    } else {
      // Fitted pages step by equal shares of the window rather than by their own width: 800 pixels
      // and two columns put them 400 apart, matching the share FitScale gives each page.
      if (down)
        x += ClientWidth() / cols;
      else
        y += ClientHeight() / cols;
    }
  }
  UpdateExtent();
}

void TFormulScrollBox::UpdateExtent() {
  int right = 0, bottom = 0;
  for (const auto& p : PanelList) {
    right = std::max(right, p->x() + p->width());
    bottom = std::max(bottom, p->y() + p->height());
  }
  // The margins of the first row and column are kept on the far side too.
  Content->resize(right + FLeftMarg, bottom + FTopMarg);
}

// Returns the zoom in percent at which one page fills its share of the window, by width when pages
// run downwards and by height otherwise. With clientW 800, two columns and a sheet 792 pixels
// wide: (400 - 4) / 792 * 100 = 50. A missing sheet or a zero size sets noSheet and returns 100,
// which also avoids dividing by zero.
double TFormulScrollBox::FitScale(TFormulPanel& p, int clientW, int clientH, bool& noSheet) const {
  noSheet = false;
  const TSourceSheet* sheet = p.SourceSheet();
  const std::unique_ptr<TScaler> s =
      CreateDeviceScaler(ScreenCapsOf(p), true, ScreenAspectPercent());
  int w = sheet ? sheet->Width() : 0, h = sheet ? sheet->Height() : 0;
  const long a = std::lround(FAngle) % 180;
  // On a quarter-turned page, at 90 or 270 degrees, the sheet's height is what runs across the
  // window.
  if (a == 90) std::swap(w, h);
  const int cols = std::max(ColCount, 1);
  if (PagesArrange == pa_TopToDown) {
    const int px = s->LogToPix(w, true, false);
    if (!sheet || px == 0) {
      noSheet = true;
      return 100;
    }
    return (static_cast<double>(clientW / cols) - 4) / px * 100;
  }
  const int px = s->LogToPix(h, false, true);
  if (!sheet || px == 0) {
    noSheet = true;
    return 100;
  }
  return (static_cast<double>(clientH / cols) - DistancePanels - 4) / px * 100;
}

void TFormulScrollBox::FitPanels(int clientW, int clientH) {
  for (const auto& p : PanelList) {
    bool noSheet = false;
    const double s = FitScale(*p, clientW, clientH, noSheet);
    if (noSheet) {
      p->SetScaleXY(100, 100);
      // This leaves fit mode for the whole box: later layout uses the normal margins, and resizing
      // no longer refits the pages.
      FScale = 100;
    } else if (PagesArrange == pa_TopToDown) {
      p->SetScaleXY(s, s * FScaleHeight / 100);
    } else {
      // Here the fitted value is the vertical zoom, so the horizontal one is derived backwards: 80
      // with FScaleHeight 80 gives 100.
      p->SetScaleXY(s * 100 / FScaleHeight, s);
    }
  }
}

// A non-zero AIncScale changes each panel from its own zoom and leaves FScale as it is; zero
// applies FScale, fitting the pages when it is negative.
void TFormulScrollBox::UpdatePanelsScale(double AIncScale) {
  // Resizing the content can show or hide a scroll bar, which resizes the view and calls back here
  // through resizeEvent. The counter stops that recursion.
  if (NoPanelsScale > 0) return;
  ++NoPanelsScale;
  if (AIncScale != 0) {
    for (const auto& p : PanelList) {
      double sx = p->ScaleXValue() + AIncScale;
      // The limits, 10 to 1000 percent, are checked only in the direction of the change.
      if (AIncScale > 0) sx = std::min(sx, 1000.0);
      if (AIncScale < 0) sx = std::max(sx, 10.0);
      p->SetScaleXY(sx, sx * FScaleHeight / 100);
    }
  } else if (FScale >= 0) {
    for (const auto& p : PanelList) p->SetScaleXY(FScale, FScale * FScaleHeight / 100);
  } else {
    FitPanels(ClientWidth(), ClientHeight());
  }
  UpdatePanelsPosition();
  if (FScale < 0 && AIncScale == 0) {
    // Pages that no longer fit the height bring a scroll bar, which takes
    // its width from the pages.
    const bool down = PagesArrange == pa_TopToDown;
    if (down && Content->height() > viewport()->height() && !verticalScrollBar()->isVisible()) {
      // The bar is needed but not visible yet, so its width is taken off in advance: an 800 pixel
      // view with a 16 pixel bar is fitted as 784. Once the bar shows, the viewport is already
      // narrower and the first pass is enough.
      FitPanels(ClientWidth() - verticalScrollBar()->sizeHint().width(), ClientHeight());
      UpdatePanelsPosition();
    } else if (!down && Content->width() > viewport()->width() &&
               !horizontalScrollBar()->isVisible()) {
      FitPanels(ClientWidth(), ClientHeight() - horizontalScrollBar()->sizeHint().height());
      UpdatePanelsPosition();
    }
  }
  --NoPanelsScale;
}

// Finds the page at the view's top left and the logical point of it that lies there. Logical units
// do not depend on the zoom, so RestoreAnchor can find the same spot after a rescale. Returns
// false when no page is there or it has no scaler.
bool TFormulScrollBox::TakeAnchor(TFormulPanel*& Panel, QPoint& Anchor) const {
  Panel = nullptr;
  const int m = FScale >= 0 ? FLeftMarg : 2;
  const int a = FTopMarg < DistancePanels ? ClientHeight() / 3 : FTopMarg;
  // The second, lower probe finds a page when the view's top edge falls into a margin or gap. The
  // anchor is still measured from the first probe, so its y can be negative.
  const QPoint probe(m, 0), moved(m, a);
  for (const auto& p : PanelList) {
    const QRect r(p->mapTo(viewport(), QPoint(0, 0)), p->size());
    // The loop does not stop at a hit, so if the probes touch two pages the later one is used.
    if (r.contains(probe) || r.contains(moved)) Panel = p.get();
  }
  if (!Panel || !Panel->Scaler()) return false;
  QPoint local = probe - Panel->mapTo(viewport(), QPoint(0, 0));
  Panel->Scaler()->PixToLog(local, true);
  Anchor = local;
  return true;
}

void TFormulScrollBox::RestoreAnchor(TFormulPanel* Panel, QPoint Anchor) {
  if (!Panel || !Panel->Scaler()) return;
  Panel->Scaler()->LogToPix(Anchor, true);
  SetVPosition(Panel->y() + Anchor.y());
  // The probe stood FLeftMarg inside the view, so that margin is taken off again.
  SetHPosition(Panel->x() + Anchor.x() - FLeftMarg);
}

void TFormulScrollBox::SetScale(double x) {
  // Only an unchanged positive zoom is skipped. Setting the same fit value again goes through,
  // which refits the pages to the current window.
  if (x == FScale && x > 0) return;
  TFormulPanel* panel = nullptr;
  QPoint anchor;
  // Taken before FScale changes, because the pixel position has to be read with the old scaler.
  const bool has = TakeAnchor(panel, anchor);
  FScale = x;
  UpdatePanelsScale(0);
  if (has) RestoreAnchor(panel, anchor);
}

void TFormulScrollBox::SetScaleHeight(double v) {
  if (v == FScaleHeight && v > 0) return;
  TFormulPanel* panel = nullptr;
  QPoint anchor;
  const bool has = TakeAnchor(panel, anchor);
  FScaleHeight = v;
  UpdatePanelsScale(0);
  if (has) RestoreAnchor(panel, anchor);
}

// Steps the common zoom and applies it to all panels, keeping it within 10 to 1000 percent.
void TFormulScrollBox::IncScale(double AIncScale) {
  if (AIncScale == 0) return;
  EnsurePanels();
  TFormulPanel* panel = nullptr;
  QPoint anchor;
  const bool has = TakeAnchor(panel, anchor);
  if (FScale < 0) {
    if (!panel) return;
    // Stepping out of fit mode starts from the zoom the page really has: fitted at 87 and raised
    // by 10 gives 97. With no page at the anchor there is nothing to start from, and the call
    // changes nothing.
    FScale = panel->ScaleXValue();
  }
  FScale += AIncScale;
  if (AIncScale > 0) FScale = std::min(FScale, 1000.0);
  if (AIncScale < 0) FScale = std::max(FScale, 10.0);
  UpdatePanelsScale(0);
  if (has) RestoreAnchor(panel, anchor);
}

void TFormulScrollBox::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // A fixed zoom does not depend on the window's size, so only fitted pages are recomputed.
  if (FScale < 0) UpdatePanelsScale(0);
}

// --- positions ---------------------------------------------------------------

int TFormulScrollBox::VPosition() const {
  // The scroll bar's value and range mean nothing until the content has its size, so pending
  // panels are built first; HPosition and VRange do the same.
  EnsurePanels();
  return verticalScrollBar()->value();
}
int TFormulScrollBox::HPosition() const {
  EnsurePanels();
  return horizontalScrollBar()->value();
}
int TFormulScrollBox::VRange() const {
  EnsurePanels();
  return verticalScrollBar()->maximum();
}

// OnScroll runs whenever the requested value differs from the current one, even if the bar then
// limits it to its range.
void TFormulScrollBox::SetVPosition(int value) {
  EnsurePanels();
  if (value == VPosition()) return;
  verticalScrollBar()->setValue(value);
  FireScroll();
}

void TFormulScrollBox::SetHPosition(int value) {
  EnsurePanels();
  if (value == HPosition()) return;
  horizontalScrollBar()->setValue(value);
  FireScroll();
}

void TFormulScrollBox::FireScroll() {
  if (OnScroll) OnScroll(*this);
}

// Returns the number of the page the user is looking at, or 0 for none. It probes down the left
// edge, starting a third of the way down the window so that a page barely visible at the top does
// not count; with a height of 900 and a step of 20 it tries 300, 320 and so on.
int TFormulScrollBox::ActivePage() const {
  EnsurePanels();
  const int x = (FScale >= 0 ? FLeftMarg : 2) + 1;
  const int step = std::max(FTopMarg, DistancePanels);
  for (int y = ClientHeight() / 3; y < ClientHeight(); y += step) {
    for (const auto& p : PanelList) {
      const QRect r(p->mapTo(viewport(), QPoint(0, 0)), p->size());
      if (r.contains(x, y)) return p->ActivePage();
    }
    // With both distances at zero the step would never advance, so one probe has to do.
    if (step <= 0) break;
  }
  return 0;
}

void TFormulScrollBox::SetActivePage(int Page) {
  TFormulPanel* p = FormulPanelByPage(Page);
  if (!p) return;
  const int cols = std::max(ColCount, 1);
  // True when the page is among the first ColCount panels; the min keeps the range inside a list
  // shorter than one row.
  const bool firstRow =
      std::find_if(PanelList.begin(), PanelList.begin() + std::min<size_t>(cols, PanelList.size()),
                   [p](const auto& q) { return q.get() == p; }) !=
      PanelList.begin() + std::min<size_t>(cols, PanelList.size());
  SetVPosition(p->y() - (firstRow ? FTopMarg : DistancePanels));
  SetHPosition(p->x() - (cols == 1 ? FLeftMarg : 2));
}

// P is in the panel's pixels. With param 0, P goes to the middle of the window. With param 1, a
// page larger than the window is scrolled so that P stands at the same fraction of the window as
// of the page, and a smaller page is centred; other values do nothing.
void TFormulScrollBox::ShowPanelPos(TFormulPanel* Panel, QPoint P, int param) {
  if (!Panel) return;
  if (param == 1) {
    const int ch = ClientHeight(), cw = ClientWidth();
    if (Panel->height() > ch)
      SetVPosition(
          Panel->y() + P.y() -
          static_cast<int>(std::lround(static_cast<double>(ch) * P.y() / Panel->height())));
    else
      SetVPosition(Panel->y() + Panel->height() / 2 - ch / 2);
    if (Panel->width() == 0) return;
    if (Panel->width() > cw)
      SetHPosition(Panel->x() + P.x() -
                   static_cast<int>(std::lround(static_cast<double>(cw) * P.x() / Panel->width())));
    else
      SetHPosition(Panel->x() + Panel->width() / 2 - cw / 2);
  } else if (param == 0) {
    SetVPosition(Panel->y() + P.y() - ClientHeight() / 2);
    SetHPosition(Panel->x() + P.x() - ClientWidth() / 2);
  }
}

TRect TFormulScrollBox::GetVisibleRectLog(TFormulPanel* Panel) const {
  if (!Panel || !Panel->Scaler()) return {};
  // The scroll positions place the window in the content's coordinates, the same ones the panels'
  // geometry uses.
  const QRect view(QPoint(HPosition(), VPosition()), viewport()->size());
  const QRect part = view.intersected(Panel->geometry()).translated(-Panel->pos());
  // Right and bottom are computed from the size because QRect's own right() and bottom() lie one
  // pixel short of the edge.
  TRect r{part.left(), part.top(), part.left() + part.width(), part.top() + part.height()};
  Panel->Scaler()->PixToLog(r, true);
  return r;
}

void TFormulScrollBox::FocusChanged(QWidget*, QWidget* now) {
  // The control being edited is brought into view, as a scroll box does
  // with its focused child.
  if (!now || now == this || !Content->isAncestorOf(now)) return;
  const int v = VPosition(), h = HPosition();
  // A sub-field frame opens below its position and may reach past the
  // window's bottom: the whole frame comes into view, then the box typed in.
  for (QWidget* w = now; w != nullptr && w != Content; w = w->parentWidget())
    if (qobject_cast<TFrame_FormulField*>(w) != nullptr) {
      ensureWidgetVisible(w, 10, 10);
      break;
    }
  ensureWidgetVisible(now, 10, 10);
  // ensureWidgetVisible moves the bars directly, past SetVPosition and SetHPosition, so the scroll
  // callback has to be fired here.
  if (v != VPosition() || h != HPosition()) FireScroll();
}

// --- the mouse and keys ------------------------------------------------------

void TFormulScrollBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && contextMenuPolicy() == Qt::CustomContextMenu) {
    emit customContextMenuRequested(event->position().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  IsMouseDown = true;
  IsMouseMove = false;
  // Global points are used because they stay fixed while the content moves under the mouse during
  // a drag.
  LastMousePoint = OrgMousePoint = event->globalPosition().toPoint();
  timer1 = std::make_unique<QTimer>();
  timer1->setSingleShot(true);
  connect(timer1.get(), &QTimer::timeout, this,
          [this] { viewport()->setCursor(Qt::SizeAllCursor); });
  // The drag cursor appears only after 200 ms, so a quick click does not make it flash; releasing
  // the button drops the timer.
  timer1->start(200);
}

void TFormulScrollBox::mouseMoveEvent(QMouseEvent* event) {
  if (!IsMouseDown) return;
  const QPoint now = event->globalPosition().toPoint();
  if (now == LastMousePoint) return;
  // The content follows the mouse: moving from x 300 to 290 raises the horizontal position by 10.
  SetHPosition(HPosition() + LastMousePoint.x() - now.x());
  SetVPosition(VPosition() + LastMousePoint.y() - now.y());
  LastMousePoint = now;
  IsMouseMove = true;
}

void TFormulScrollBox::mouseReleaseEvent(QMouseEvent* event) {
  timer1.reset();
  if (event->button() != Qt::LeftButton) return;
  QWidget* focus = QApplication::focusWidget();
  // Focus is taken only when it lies outside the box, so a control inside it keeps the focus.
  if (!focus || (focus != this && !isAncestorOf(focus))) setFocus();
  const QPoint up = event->globalPosition().toPoint();
  // A press and release within 3 pixels on both axes counts as a click, not a drag. It must be
  // worked out before IsMouseDown is cleared below.
  FIsMouseClick = IsMouseDown && std::abs(up.x() - OrgMousePoint.x()) <= 3 &&
                  std::abs(up.y() - OrgMousePoint.y()) <= 3;
  viewport()->unsetCursor();
  IsMouseDown = false;
}

void TFormulScrollBox::wheelEvent(QWheelEvent* event) {
  const QPoint at = mapFromGlobal(event->globalPosition().toPoint());
  if (!rect().contains(at)) return;
  // Turning the wheel away from the user gives a positive delta and so scrolls up, one pixel per
  // unit.
  SetVPosition(VPosition() - event->angleDelta().y());
  event->accept();
}

void TFormulScrollBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up) {
    SetVPosition(VPosition() - 10);
    return;
  }
  if (event->key() == Qt::Key_Down) {
    SetVPosition(VPosition() + 10);
    return;
  }
  QScrollArea::keyPressEvent(event);
}

// --- edit frames -------------------------------------------------------------

void TFormulScrollBox::AddControlFrame(TFormulField* AField, TControlFrame Frame) {
  if (!AField) return;
  const int i = ControlFrameList.IndexOf(AField);
  const bool recordedSelect = i >= 0 && ControlFrameList.GetItems(i).ControlFrame == cf_select;
  switch (Frame) {
    case cf_dash:
    case cf_select:
      if (!recordedSelect) ControlFrameList.AddOrReplace(AField, Frame);
      break;
    case cf_NoSelect:
      if (recordedSelect) ControlFrameList.Remove(AField);
      break;
    case cf_none:
      if (!recordedSelect) ControlFrameList.Remove(AField);
      break;
  }
  TFormulPanel* panel = FormulPanelByPage(AField->PageNum());
  if (!panel) return;
  TFormulElementList& list = panel->Elements();
  for (int k = 0; k < list.Count(); ++k) {
    TFormulElement* e = list.GetElement(k);
    const TSourceElement* s = e->Source();
    // One field can be shown by several elements, so they are matched by symbol and sub-symbol,
    // ignoring case, and the loop runs on after a match.
    if (!s || s->Symbol().compare(AField->Symbol(), Qt::CaseInsensitive) != 0 ||
        s->SubSymbol.compare(AField->SubSymbol(), Qt::CaseInsensitive) != 0)
      continue;
    const TControlFrame before = e->ControlFrame();
    e->SetControlFrame(Frame);
    // Reported only when the element's frame really changed, since the element decides what
    // SetControlFrame does.
    if (before != e->ControlFrame() && OnChangeControlFrame) OnChangeControlFrame(*this, AField, e);
  }
}

// Only is a bit mask of frame kinds, so 1u << cf_dash picks the dashed ones; 0 picks all. Each
// entry goes through AddControlFrame with cf_none, whose rules for recorded frames apply here too.
void TFormulScrollBox::DeleteAllControlFrame(unsigned Only) {
  for (int i = ControlFrameList.Count() - 1; i >= 0; --i) {
    // Going backwards keeps the remaining indexes valid after a removal. The check is repeated
    // because OnChangeControlFrame may shorten the list further.
    if (i >= ControlFrameList.Count()) continue;
    const TRControlFrameList r = ControlFrameList.GetItems(i);
    if (Only == 0 || (Only & (1u << r.ControlFrame))) AddControlFrame(r.Field, cf_none);
  }
}

bool TFormulScrollBox::ControlFrameExists(TFormulField* AField) const {
  return ControlFrameList.IndexOf(AField) >= 0;
}

TControlFrame TFormulScrollBox::GetControlFrame(TFormulField* AField) const {
  const int i = ControlFrameList.IndexOf(AField);
  return i < 0 ? cf_none : ControlFrameList.GetItems(i).ControlFrame;
}

// Appends to FieldList without clearing it first.
void TFormulScrollBox::GetControlFrameFields(std::vector<TFormulField*>& FieldList) const {
  for (int i = 0; i < ControlFrameList.Count(); ++i)
    FieldList.push_back(ControlFrameList.GetItems(i).Field);
}

// --- the editor's view -------------------------------------------------------

TEditedField* TFormulScrollBox::FieldByPoint(const QPoint& clientPoint, int dx, int dy) const {
  return FEdited ? FEdited->Wrap(FormulFieldByPoint(clientPoint, dx, dy)) : nullptr;
}

TFieldPagePanel* TFormulScrollBox::PanelByPoint(const QPoint& clientPoint) const {
  return FormulPanelByPoint(clientPoint, 0, 0);
}

TFieldPagePanel* TFormulScrollBox::PanelByPage(int page) const { return FormulPanelByPage(page); }

void TFormulScrollBox::FormulPanelToFront(TFieldPagePanel* panel) {
  // Asks the page to create its elements and does not raise the panel itself; null or a panel of
  // another class is ignored.
  if (auto* p = dynamic_cast<TFormulPanel*>(panel)) p->CreatePage();
}

void TFormulScrollBox::AddControlFrame(const TEditedField* field, TControlFrame kind) {
  AddControlFrame(TEditedFormulData::Unwrap(field), kind);
}

bool TFormulScrollBox::ControlFrameExists(const TEditedField* field) const {
  return ControlFrameExists(TEditedFormulData::Unwrap(field));
}

}  // namespace app
