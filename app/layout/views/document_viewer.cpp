/*
 * Shows the pages of a set of documents as child panels of a scroll area, laid out in rows, and
 * lets the user scroll them by bar, key, wheel or dragging. UpdatePanels matches the panel list to
 * the requested pages; UpdatePanelsPosition must follow it, since that is where panels get their
 * geometry and are shown. Scrolling goes through the scroll bars, whose changes come back in
 * scrollContentsBy and move the panels. Mouse events on panels and on the bare viewport are
 * brought to viewport coordinates and share one MouseDown, MouseMove and MouseUp path.
 */
#include "app/layout/views/document_viewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/layout_check.h"
#include "app/layout/views/page_panel.h"
#include "shared/string_list.h"

namespace app {

// ---------------------------------------------------------------- list

int TPagePanelList::Add(TPlexo2VCLCustomPagePanel* aPanel) {
  FList.push_back(aPanel);
  return Count() - 1;
}

// Accepts an index equal to Count, which appends.
void TPagePanelList::Insert(int aIndex, TPlexo2VCLCustomPagePanel* aPanel) {
  LAYOUT_CHECK(aIndex >= 0 && aIndex <= Count());
  FList.insert(FList.begin() + aIndex, aPanel);
}

// The new index is the panel's final place, counted after it was taken out: Move(0, 2) on A, B, C,
// D first leaves B, C, D and then gives B, C, A, D.
void TPagePanelList::Move(int aCurIndex, int aNewIndex) {
  LAYOUT_CHECK(aCurIndex >= 0 && aCurIndex < Count() && aNewIndex >= 0 && aNewIndex < Count());
  TPlexo2VCLCustomPagePanel* panel = FList[aCurIndex];
  FList.erase(FList.begin() + aCurIndex);
  FList.insert(FList.begin() + aNewIndex, panel);
}

// Drops the pointer and leaves the panel itself alive; the viewer frees its own panels in
// DetachPanel.
void TPagePanelList::Delete(int aIndex) {
  LAYOUT_CHECK(aIndex >= 0 && aIndex < Count());
  FList.erase(FList.begin() + aIndex);
}

// Returns the index the panel had, or -1 when it was not in the list, in which case nothing
// changes.
int TPagePanelList::Remove(TPlexo2VCLCustomPagePanel* aPanel) {
  const int index = IndexOf(aPanel);
  if (index >= 0) Delete(index);
  return index;
}

int TPagePanelList::IndexOf(const TPlexo2VCLCustomPagePanel* aPanel) const {
  const auto it = std::find(FList.begin(), FList.end(), aPanel);
  return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}

TPlexo2VCLCustomPagePanel* TPagePanelList::Items(int aIndex) const {
  LAYOUT_CHECK(aIndex >= 0 && aIndex < Count());
  return FList[aIndex];
}

// ---------------------------------------------------------------- viewer

TPlexo2VCLCustomDocumentViewer::TPlexo2VCLCustomDocumentViewer(QWidget* parent)
    : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Half a second after a press the cursor changes even if the pointer has not moved;
  // OnCursorTimer stops the timer itself, so it fires once per press.
  FCursorTimer.setInterval(500);
  FMoveTimer.setInterval(50);
  FUpdateTimer.setInterval(50);
  // Single shot, because resizeEvent restarts it: a burst of resizes ends in one layout, 50 ms
  // after the last of them.
  FUpdateTimer.setSingleShot(true);
  connect(&FCursorTimer, &QTimer::timeout, this, [this] { OnCursorTimer(); });
  connect(&FMoveTimer, &QTimer::timeout, this, [this] { OnMoveTimer(); });
  connect(&FUpdateTimer, &QTimer::timeout, this, [this] { OnUpdateTimer(); });
  viewport()->installEventFilter(this);
  viewport()->setMouseTracking(true);
}

// Walks backwards because DetachPanel removes the panel from the list being walked. Panels in
// FOwnedPanels are deleted, the others just detached.
TPlexo2VCLCustomDocumentViewer::~TPlexo2VCLCustomDocumentViewer() {
  for (int i = FPagePanels.Count() - 1; i >= 0; --i) {
    TPlexo2VCLCustomPagePanel* panel = FPagePanels.Items(i);
    DetachPanel(panel, FOwnedPanels.count(panel) > 0);
  }
}

void TPlexo2VCLCustomDocumentViewer::SetDoubleBuffered(bool value) { FDoubleBuffered = value; }

// Hands the new documents to the existing panels but neither creates nor drops any; that takes a
// call to UpdatePanels.
void TPlexo2VCLCustomDocumentViewer::SetFormuls(TPlexo2VCLFormuls* value) {
  FFormuls = value;
  for (int i = 0; i < FPagePanels.Count(); ++i) FPagePanels.Items(i)->SetVCLFormuls(value);
}

// Values of 0 and below are modes, not scales, and are stored without reaching the panels: -1 asks
// UpdatePanelsPosition to fit the width, and 0 counts as not set, for which UpdatePanels uses 100.
// A positive value goes to the panels at once, but they are not laid out again here.
void TPlexo2VCLCustomDocumentViewer::SetScale(double value) {
  FScale = value;
  if (value <= 0) return;
  for (int i = 0; i < FPagePanels.Count(); ++i) {
    FPagePanels.Items(i)->SetScaleX(value);
    FPagePanels.Items(i)->SetScaleY(value);
  }
}

void TPlexo2VCLCustomDocumentViewer::SetPageLabelsVisible(bool value) {
  if (value == FPageLabelsVisible) return;
  FPageLabelsVisible = value;
  UpdatePanels();
  UpdatePanelsPosition();
  RepaintView();
}

// An empty stored value stands for all layers: the list is then built from the documents, keeping
// the part of each "symbol=caption" entry before the first equals sign. The result is stored, so
// later calls return it without another walk.
QString TPlexo2VCLCustomDocumentViewer::VisibleLayersSymbols() {
  if (FVisibleLayersSymbols.isEmpty()) {
    QStringList layers;
    GetLayers(layers, false);
    QStringList symbols;
    for (const QString& entry : layers) symbols.append(entry.section(u'=', 0, 0));
    vaxo::TStringList list;
    for (const QString& s : symbols) list.Add(s.toStdString());
    FVisibleLayersSymbols = QString::fromStdString(list.CommaText());
  }
  return FVisibleLayersSymbols;
}

void TPlexo2VCLCustomDocumentViewer::SetVisibleLayersSymbols(const QString& value) {
  FVisibleLayersSymbols = value;
  // Read back through the getter, so that an empty value reaches the panels as the full list of
  // layers.
  const QString symbols = VisibleLayersSymbols();
  for (int i = 0; i < FPagePanels.Count(); ++i)
    FPagePanels.Items(i)->SetVisibleLayersSymbols(symbols);
}

// Appends to aLayerList without clearing it. With aVisiblePanelsOnly the panels supply their
// layers; otherwise the definitions are searched, whether or not a panel shows the page.
void TPlexo2VCLCustomDocumentViewer::GetLayers(QStringList& aLayerList, bool aVisiblePanelsOnly) {
  if (aVisiblePanelsOnly) {
    for (int i = 0; i < FPagePanels.Count(); ++i) FPagePanels.Items(i)->GetLayers(aLayerList);
    return;
  }
  if (!FFormuls) return;
  // Compares whole entries without regard to case, so a symbol that occurs with two different
  // captions is listed twice.
  auto add = [&aLayerList](const QString& entry) {
    for (const QString& present : aLayerList)
      if (present.compare(entry, Qt::CaseInsensitive) == 0) return;
    aLayerList.append(entry);
  };
  for (int d = 0; d < FFormuls->FormulDefCount(); ++d) {
    TPlexo2FormulDefinition* def = FFormuls->GetFormulDef(d);
    for (int p = 0; def && p < def->PageDefCount(); ++p) {
      TPlexo2PageDefinition* page = def->PageDef(p);
      for (int e = 0; page && e < page->ElementCount(); ++e) {
        auto* element = dynamic_cast<TPlexo2GraphicElement*>(page->GetElements(e));
        for (int a = 0; element && a < element->AttributeCount(); ++a)
          if (auto* layer = dynamic_cast<TPlexo2CustomLayer*>(element->GetAttributes(a)))
            add(layer->Symbol() + u'=' + layer->Caption());
      }
    }
  }
}

// Replaces the panel at aIndex and deletes the old one if the viewer owns it. A new panel that is
// already in the list is moved: putting A at index 2 of A, B, C detaches C and then gives B, A.
void TPlexo2VCLCustomDocumentViewer::SetPagePanels(int aIndex, TPlexo2VCLCustomPagePanel* aPanel) {
  TPlexo2VCLCustomPagePanel* old = FPagePanels.Items(aIndex);
  if (old == aPanel) return;
  DetachPanel(old, FOwnedPanels.count(old) > 0);
  AttachPanel(aPanel, aIndex);
}

// The point is in viewport coordinates, like the panels' positions. A point in a gap between
// panels or in a panel's contents margins gives nullptr; where panels overlap, the first in the
// list wins.
TPlexo2VCLCustomPagePanel* TPlexo2VCLCustomDocumentViewer::PanelAt(QPoint aViewerPoint) const {
  for (int i = 0; i < FPagePanels.Count(); ++i) {
    TPlexo2VCLCustomPagePanel* panel = FPagePanels.Items(i);
    const QRect client = panel->contentsRect().translated(panel->pos());
    if (client.contains(aViewerPoint)) return panel;
  }
  return nullptr;
}

// Asks Qt to repaint the widgets, whereas RepaintAll tells each panel to repaint its page.
void TPlexo2VCLCustomDocumentViewer::RepaintView() {
  viewport()->update();
  for (int i = 0; i < FPagePanels.Count(); ++i) FPagePanels.Items(i)->update();
}

void TPlexo2VCLCustomDocumentViewer::RepaintAll() {
  for (int i = 0; i < FPagePanels.Count(); ++i) FPagePanels.Items(i)->RepaintPage();
}

void TPlexo2VCLCustomDocumentViewer::RepaintElements(const TPlexo2BasicGraphList& aElements) {
  for (int i = 0; i < FPagePanels.Count(); ++i)
    FPagePanels.Items(i)->RepaintElements(aElements, false);
}

// ---------------------------------------------------------------- panels

void TPlexo2VCLCustomDocumentViewer::AttachPanel(TPlexo2VCLCustomPagePanel* aPanel, int aIndex) {
  // A panel already in the list is never added twice: it moves to aIndex, or keeps its place when
  // aIndex is negative. The target is capped at the last index because a move, unlike an insert,
  // cannot go past the end.
  const int present = FPagePanels.IndexOf(aPanel);
  if (present >= 0) {
    if (aIndex >= 0 && aIndex != present)
      FPagePanels.Move(present, std::min(aIndex, FPagePanels.Count() - 1));
  } else if (aIndex < 0 || aIndex >= FPagePanels.Count()) {
    FPagePanels.Add(aPanel);
  } else {
    FPagePanels.Insert(aIndex, aPanel);
  }
  aPanel->SetVCLFormuls(FFormuls);
  // As a child of the viewport the panel has its position in viewport coordinates, which the
  // layout and the mouse code rely on. setParent hides a widget, so the check spares panels that
  // are already on show.
  if (aPanel->parentWidget() != viewport()) aPanel->setParent(viewport());
  aPanel->AppendFieldsRectangle();
  // Attaching a panel again does no harm here: Qt keeps one entry for the same filter object, so
  // events do not arrive twice.
  aPanel->installEventFilter(this);
  aPanel->setMouseTracking(true);
}

void TPlexo2VCLCustomDocumentViewer::DetachPanel(TPlexo2VCLCustomPagePanel* aPanel, bool aFree) {
  // Called first, while the panel is still in the list and still exists.
  PanelDetaching(aPanel);
  FPagePanels.Remove(aPanel);
  aPanel->removeEventFilter(this);
  if (aFree) {
    // Taken out of the set before the delete, so that FOwnedPanels never keeps a pointer to a
    // freed panel.
    FOwnedPanels.erase(aPanel);
    delete aPanel;
  }
}

namespace {

// One page of a document with the numbers to show it under. Numbers[0] belongs to the page itself
// and Numbers[n] to its n-th copy; a 0 leaves that one out.
struct PageItem {
  int PageID = 0;
  std::vector<int> Numbers;
};

struct DocumentItem {
  QString DocumentID;
  std::vector<PageItem> Pages;
  bool Expanded = false;
};

std::vector<QString> CommaItems(const QString& text) {
  vaxo::TStringList list;
  list.SetCommaText(text.toStdString());
  std::vector<QString> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(QString::fromStdString(list[i]));
  return items;
}

// Gives each default page an item of its own with a single number, so no copies result. An unknown
// document or one without a definition adds no pages.
void ExpandDefaultPages(TPlexo2FormulData* doc, DocumentItem& item) {
  TPlexo2FormulDefinition* def = doc ? doc->FormulDefinition() : nullptr;
  if (!def) return;
  for (int i = 0; i < def->DefaultPageCount(); ++i) {
    const TRDefaultPage page = def->GetDefaultPage(i);
    item.Pages.push_back({page.ID, {page.PageNum}});
  }
}

}  // namespace

// Works in three steps: build the wanted list of documents and pages, detach the panels that are
// not in it, then find or create a panel for each wanted page in list order. Without documents it
// leaves the panels as they are.
void TPlexo2VCLCustomDocumentViewer::UpdatePanels() {
  if (!FFormuls) return;
  std::vector<DocumentItem> list;
  if (FPagesSpecification.isEmpty()) {
    for (int i = 0; i < FFormuls->FormulDataCount(); ++i) {
      TPlexo2FormulData* doc = FFormuls->GetFormulData(i);
      DocumentItem item{doc->DocumentID(), {}, true};
      ExpandDefaultPages(doc, item);
      list.push_back(item);
    }
  } else {
    for (const QString& entry : CommaItems(FPagesSpecification)) {
      DocumentItem item;
      // The first equals sign ends the document ID, and an entry without one asks for the default
      // pages. The entry D1=3=1;0;2,4=1 means document D1 with page 3 numbered 1, its first copy
      // left out, its second copy numbered 2, and page 4 numbered 1.
      const int eq = entry.indexOf(u'=');
      item.DocumentID = eq < 0 ? entry : entry.left(eq);
      if (eq < 0) {
        ExpandDefaultPages(FFormuls->FormulDataByID(item.DocumentID), item);
      } else {
        for (const QString& page : CommaItems(entry.mid(eq + 1))) {
          PageItem pageItem;
          pageItem.PageID = page.section(u'=', 0, 0).toInt();
          for (const QString& n : page.section(u'=', 1).split(u';', Qt::SkipEmptyParts))
            pageItem.Numbers.push_back(n.trimmed().toInt());
          item.Pages.push_back(pageItem);
        }
      }
      list.push_back(item);
    }
  }
  auto listed = [&list](TPlexo2VCLCustomPagePanel* panel) {
    for (const DocumentItem& doc : list) {
      if (doc.DocumentID.compare(panel->FormulDataID(), Qt::CaseInsensitive) != 0) continue;
      for (const PageItem& page : doc.Pages)
        if (page.PageID == panel->PageDefID()) return true;
    }
    return false;
  };
  // Backwards, since detaching shortens the list.
  for (int i = FPagePanels.Count() - 1; i >= 0; --i) {
    TPlexo2VCLCustomPagePanel* panel = FPagePanels.Items(i);
    if (!panel->FormulDef() || !listed(panel)) DetachPanel(panel, FOwnedPanels.count(panel) > 0);
  }
  const QString layers = VisibleLayersSymbols();
  // A scale the host has not set yet shows the pages at natural size.
  const double scale = FScale == 0 ? 100 : FScale;
  // Counts the panels placed so far, not the pages listed, so a page that is skipped leaves no
  // hole in the order.
  int position = 0;
  for (const DocumentItem& item : list) {
    TPlexo2FormulData* doc = FFormuls->FormulDataByID(item.DocumentID);
    TPlexo2FormulDefinition* def = doc ? doc->FormulDefinition() : nullptr;
    if (!def) continue;
    for (const PageItem& page : item.Pages) {
      if (!def->PageDefByID(page.PageID)) continue;
      for (std::size_t n = 0; n < page.Numbers.size(); ++n) {
        const int number = page.Numbers[n];
        // The first number uses the page's own ID; each later one looks up the ID of a copy, and a
        // result of 0 skips it.
        const int pageID = n == 0 ? page.PageID : def->PageCopyID(page.PageID, static_cast<int>(n));
        if (number == 0 || pageID == 0) continue;
        TPlexo2VCLCustomPagePanel* panel = nullptr;
        for (int i = 0; i < FPagePanels.Count() && !panel; ++i) {
          TPlexo2VCLCustomPagePanel* p = FPagePanels.Items(i);
          if (p->FormulDataID().compare(doc->DocumentID(), Qt::CaseInsensitive) == 0 &&
              p->PageDefID() == pageID)
            panel = p;
        }
        if (panel) {
          // An existing panel keeps its own scale unless FAutoSize is set; rotation and page
          // number are refreshed either way.
          if (FAutoSize) {
            panel->SetScaleX(scale);
            panel->SetScaleY(scale);
          }
          panel->SetRotateAngle(FAnglePage);
          panel->SetPageNum(number);
        } else {
          panel = new TPlexo2VCLPagePanel(viewport());
          // Kept hidden until UpdatePanelsPosition has given it a geometry, so it does not flash
          // up at the wrong place.
          panel->hide();
          // Marks the panel as the viewer's own, which is what makes DetachPanel delete it later.
          FOwnedPanels.insert(panel);
          panel->SetScaleX(scale);
          panel->SetScaleY(scale);
          panel->SetRotateAngle(FAnglePage);
          panel->SetPageDefID(pageID);
          panel->SetPageNum(number);
          panel->SetFormulDefSymbol(def->Symbol());
          panel->SetFormulDefVersion(def->Version());
          panel->SetVCLFormuls(FFormuls);
          panel->SetMarginX(FPanelsMarginX);
          panel->SetMarginY(FPanelsMarginY);
          panel->SetFormulDataID(doc->DocumentID());
          panel->SetVisibleLayersSymbols(layers);
        }
        // Also called for a panel that was found, to move it to its place, so the panel list ends
        // up in the order of the specification.
        AttachPanel(panel, position++);
      }
    }
  }
}

// ---------------------------------------------------------------- layout

TPlexo2VCLCustomDocumentViewer::Measure TPlexo2VCLCustomDocumentViewer::MeasureAt(
    double aScale) const {
  // Collects the widest row and the total height at the given scale without touching the panels. W
  // is the sum of outer widths in that row, D the part of W outside the pages, and G the gaps
  // between its panels.
  Measure best;
  bool first = true;
  const int count = FPagePanels.Count();
  // FColumnPageCount panels form one row; it must be at least 1, or the loop would not advance.
  for (int start = 0; start < count; start += FColumnPageCount) {
    Measure row;
    const int end = std::min(count, start + FColumnPageCount);
    for (int i = start; i < end; ++i) {
      TPlexo2VCLCustomPagePanel* panel = FPagePanels.Items(i);
      const TRect outer = panel->GetWindowRect({aScale, aScale});
      const TRect page = panel->GetRect({aScale, aScale});
      row.W += outer.Width();
      row.D += outer.Width() - page.Width();
      if (i < end - 1) row.G += kGapX;
      row.Height = std::max(row.Height, outer.Height());
    }
    if (row.W > 0) best.AnyWidth = true;
    // D and G are taken together with W, because FitScale subtracts all three as belonging to the
    // same row.
    if (first || row.W > best.W) {
      best.W = row.W;
      best.D = row.D;
      best.G = row.G;
    }
    first = false;
    best.Height += row.Height + (start == 0 ? 0 : kGapY);
  }
  best.Height += kMarginTop + kMarginBottom;
  return best;
}

// Finds the scale at which the widest row fills the viewport. Only the page part of a row, W - D,
// is taken to grow with the scale: with 1000 pixels available, W 620, D 20 and G 10 at scale 100,
// the pages may take 970 instead of 600, so the scale is about 161.7.
double TPlexo2VCLCustomDocumentViewer::FitScale() {
  const int barWidth = verticalScrollBar()->sizeHint().width();
  const int barHeight = horizontalScrollBar()->sizeHint().height();
  const bool vBar = verticalScrollBar()->isVisible();
  const bool hBar = horizontalScrollBar()->isVisible();
  // The width of a visible vertical bar is added back, so the first round reckons as if there were
  // no bar.
  int available = viewport()->width() - kMarginLeft - kMarginRight + (vBar ? barWidth : 0);
  double s = 100;
  for (int round = 0; round < 2; ++round) {
    Measure m = MeasureAt(100);
    const double t = available - m.D - m.G;
    s = m.W == m.D ? 100 : t / (m.W - m.D) * 100;
    m = MeasureAt(s);
    // Pixel rounding can leave the pages off the target, so the scale is corrected by the measured
    // ratio, and once more if they are still too wide.
    if (t != m.W - m.D) {
      if (m.W != m.D) s = s * t / (m.W - m.D);
      m = MeasureAt(s);
      if (t < m.W - m.D) {
        if (m.W != m.D) s = s * t / (m.W - m.D);
        m = MeasureAt(s);
      }
    }
    if (!m.AnyWidth) return s;
    // Pages too high for the viewport will need a vertical bar, so the second round fits them into
    // the width left beside it. The result of that round stands.
    if (round == 0 && m.Height > viewport()->height() + (hBar ? barHeight : 0)) {
      available -= barWidth;
      continue;
    }
    break;
  }
  return s;
}

void TPlexo2VCLCustomDocumentViewer::UpdatePanelsPosition() {
  if (FPagePanels.Count() == 0) return;
  // The layout is about to happen, so a pending one would be wasted.
  FUpdateTimer.stop();
  TWaitCursor wait;
  // Setting the bar ranges below can change their values and so call scrollContentsBy, which must
  // not move the panels halfway through the layout.
  FInLayout = true;
  if (FScale == -1) {
    const double s = FitScale();
    for (int i = 0; i < FPagePanels.Count(); ++i) {
      FPagePanels.Items(i)->SetScaleX(s);
      FPagePanels.Items(i)->SetScaleY(s);
    }
  }
  const int h = horizontalScrollBar()->value();
  const int v = verticalScrollBar()->value();
  // Positions are content coordinates minus the scroll offsets, so a new layout keeps the current
  // scroll position.
  int x = kMarginLeft - h;
  int y = kMarginTop - v;
  int widest = 0;
  const int count = FPagePanels.Count();
  std::vector<QRect> bounds(count);
  for (int start = 0; start < count; start += FColumnPageCount) {
    const int end = std::min(count, start + FColumnPageCount);
    int rowHeight = 0;
    int rowWidth = 0;
    for (int i = start; i < end; ++i) {
      TPlexo2VCLCustomPagePanel* panel = FPagePanels.Items(i);
      const TRect outer = panel->GetWindowRect({panel->ScaleX(), panel->ScaleY()});
      bounds[i] = QRect(x, y, outer.Width(), outer.Height());
      rowHeight = std::max(rowHeight, outer.Height());
      rowWidth += outer.Width();
      // Does not advance past the last panel, so x is still its left edge when the row is spread
      // below.
      if (i < end - 1) x += outer.Width() + kGapX;
    }
    // Spreads the width left over in a fitted row, while the first panel stays put. With three
    // panels and 10 pixels left, the last moves by 10 and the middle one by 5.
    if (FScale == -1 && end - start > 1) {
      int r = viewport()->width() - kMarginRight - (x + bounds[end - 1].width());
      for (int i = end - 1; i > start && r > 0; --i) {
        bounds[i].translate(r, 0);
        r -= r / (end - start - 1);
      }
    }
    widest = std::max(widest, rowWidth);
    y += rowHeight + kGapY;
    x = kMarginLeft - h;
  }
  for (int i = 0; i < count; ++i) {
    FPagePanels.Items(i)->setGeometry(bounds[i]);
    FPagePanels.Items(i)->show();
  }
  // Adding v takes the scroll offset back out of y, which gives the height in content coordinates.
  const int contentHeight = v + y;
  const int contentWidth = widest + (FScale == -1 ? kMarginRight : 0);
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setSingleStep(std::max(1, viewport()->height() / 10));
  verticalScrollBar()->setRange(0, std::max(0, contentHeight - viewport()->height()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setRange(0, std::max(0, contentWidth - viewport()->width()));
  // A range that shrank moved the positions: the panels follow.
  const int dh = h - horizontalScrollBar()->value();
  // The bounds were computed for the old offsets. If v was 500 and the new range ends at 300, dv
  // is 200 and the panels move down by 200.
  const int dv = v - verticalScrollBar()->value();
  FInLayout = false;
  if (dh != 0 || dv != 0)
    for (int i = 0; i < count; ++i)
      FPagePanels.Items(i)->move(bounds[i].topLeft() + QPoint(dh, dv));
}

// Qt calls this when a bar's value changes, with the distance the contents have to move.
void TPlexo2VCLCustomDocumentViewer::scrollContentsBy(int dx, int dy) {
  if (FInLayout) return;
  for (int i = 0; i < FPagePanels.Count(); ++i) {
    TPlexo2VCLCustomPagePanel* panel = FPagePanels.Items(i);
    panel->move(panel->pos() + QPoint(dx, dy));
  }
  viewport()->update();
}

// Positive values move towards the right and the bottom of the contents. The bars limit the value
// to their range, so callers need not check it.
void TPlexo2VCLCustomDocumentViewer::ScrollBy(int dx, int dy) {
  if (dx != 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
  if (dy != 0) verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

// With FAutoSize set, a resize starts no layout from here.
void TPlexo2VCLCustomDocumentViewer::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  FUpdateTimer.stop();
  if (!FAutoSize) FUpdateTimer.start();
}

void TPlexo2VCLCustomDocumentViewer::OnUpdateTimer() {
  FUpdateTimer.stop();
  UpdatePanelsPosition();
}

// ---------------------------------------------------------------- keys

bool TPlexo2VCLCustomDocumentViewer::ViewerKeyDown(QKeyEvent* event) {
  const int page = viewport()->height();
  switch (event->key()) {
    case Qt::Key_PageUp:
      ScrollBy(0, -page);
      return true;
    case Qt::Key_PageDown:
      ScrollBy(0, page);
      return true;
    case Qt::Key_Up:
      ScrollBy(0, -(page / 10));
      return true;
    case Qt::Key_Down:
      ScrollBy(0, page / 10);
      return true;
    default:
      return false;
  }
}

void TPlexo2VCLCustomDocumentViewer::keyPressEvent(QKeyEvent* event) {
  if (!ViewerKeyDown(event)) QAbstractScrollArea::keyPressEvent(event);
}

void TPlexo2VCLCustomDocumentViewer::wheelEvent(QWheelEvent* event) {
  // The wheel angle is used directly as pixels: a usual notch of 120 scrolls by 120, and turning
  // the wheel forward scrolls up.
  ScrollBy(0, -event->angleDelta().y());
  event->accept();
}

// ---------------------------------------------------------------- mouse

void TPlexo2VCLCustomDocumentViewer::MouseDown(QPoint aPoint) {
  // FMousePointStart stays fixed for the click test in MouseUp, while FMousePoint follows the
  // pointer. The buffering state is saved because MouseMove may switch it off for the drag.
  FMouseData.FIsMouseDown = true;
  FMouseData.FMousePoint = aPoint;
  FMouseData.FMousePointStart = aPoint;
  FCursorTimer.start();
  FMouseData.OrgDoubleBuffered = FDoubleBuffered;
}

void TPlexo2VCLCustomDocumentViewer::MouseMove(QPoint aPoint) {
  if (!FMouseData.FIsMouseDown) return;
  const bool inside = viewport()->rect().contains(aPoint);
  // Outside the viewport the timer takes over the scrolling; it is not restarted while running, or
  // steady movement would keep it from firing.
  if (inside)
    FMoveTimer.stop();
  else if (!FMoveTimer.isActive())
    FMoveTimer.start();
  // Here left means that the pointer is no longer at the point where the button went down.
  const bool left = aPoint != FMouseData.FMousePointStart;
  if (FDoubleBuffered && left) SetDoubleBuffered(false);
  if (left && viewport()->cursor().shape() != FMovePageCursor.shape()) OnCursorTimer();
  // The contents follow the pointer: from (100, 200) to (90, 180) scrolls by 10 and 20.
  if (inside)
    ScrollBy(FMouseData.FMousePoint.x() - aPoint.x(), FMouseData.FMousePoint.y() - aPoint.y());
  // Recorded outside the viewport too, because OnMoveTimer works out its step from this point.
  FMouseData.FMousePoint = aPoint;
}

// Undoes what the drag changed, then decides whether it was a click: a release within
// kClickTolerance of the press on both axes reports the press point, not the release point.
void TPlexo2VCLCustomDocumentViewer::MouseUp(QPoint aPoint) {
  if (!FMouseData.FIsMouseDown) return;
  if (FDoubleBuffered != FMouseData.OrgDoubleBuffered)
    SetDoubleBuffered(FMouseData.OrgDoubleBuffered);
  FCursorTimer.stop();
  FMoveTimer.stop();
  viewport()->unsetCursor();
  FMouseData.FIsMouseDown = false;
  const QPoint start = FMouseData.FMousePointStart;
  if (std::abs(aPoint.x() - start.x()) <= kClickTolerance &&
      std::abs(aPoint.y() - start.y()) <= kClickTolerance) {
    bool used = false;
    MouseClick(start, used);
  }
  QWidget* focused = QApplication::focusWidget();
  // A focused widget inside the viewer keeps the focus; otherwise the viewer takes it so that the
  // scroll keys work.
  if (!focused || !isAncestorOf(focused)) setFocus(Qt::MouseFocusReason);
}

void TPlexo2VCLCustomDocumentViewer::MouseClick(QPoint aClickPoint, bool& aUsed) {
  if (FOnMouseClick) FOnMouseClick(this, aClickPoint, aUsed);
}

// Also called straight from MouseMove, so the first real movement changes the cursor without
// waiting for the timer.
void TPlexo2VCLCustomDocumentViewer::OnCursorTimer() {
  viewport()->setCursor(FMovePageCursor);
  FCursorTimer.stop();
}

// Scrolls by twice the distance to the edge at each tick, so a pointer further out scrolls faster:
// 15 pixels below the bottom gives dy = -30.
void TPlexo2VCLCustomDocumentViewer::OnMoveTimer() {
  const QPoint last = FMouseData.FMousePoint;
  const QRect client = viewport()->rect();
  int dx = 0;
  int dy = 0;
  if (last.x() < 0) dx += 2 * -last.x();
  if (last.y() < 0) dy += 2 * -last.y();
  if (last.x() > client.right()) dx -= 2 * (last.x() - client.right());
  if (last.y() > client.bottom()) dy -= 2 * (last.y() - client.bottom());
  // The drag goes on by itself: as if the pointer kept moving away.
  ScrollBy(dx, dy);
}

bool TPlexo2VCLCustomDocumentViewer::eventFilter(QObject* watched, QEvent* event) {
  auto* panel = dynamic_cast<TPlexo2VCLCustomPagePanel*>(watched);
  if (panel && FPagePanels.IndexOf(panel) >= 0) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Mapped to the viewport because the panels move during a drag: in a panel's own
        // coordinates the pointer would seem to shift with every scroll.
        const QPoint p = panel->mapTo(viewport(), mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress) {
          if (mouse->button() == Qt::LeftButton) MouseDown(p);
        } else if (event->type() == QEvent::MouseMove) {
          // Without a button held down by the viewer's own count this is a plain hover, which goes
          // on in the panel's coordinates.
          if (FMouseData.FIsMouseDown)
            MouseMove(p);
          else
            PanelMouseMove(panel, mouse->position().toPoint());
        } else if (mouse->button() == Qt::LeftButton) {
          MouseUp(p);
        }
        // The panel does not receive these events itself, whichever button was used.
        return true;
      }
      case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
      default:
        break;
    }
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

// Handles the same mouse events for the bare area around the panels; a move there without a drag
// has no effect. Other events must go to the base class, which passes on resizing and painting.
bool TPlexo2VCLCustomDocumentViewer::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint p = mouse->position().toPoint();
      if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
        MouseDown(p);
      else if (event->type() == QEvent::MouseMove)
        MouseMove(p);
      else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
        MouseUp(p);
      return true;
    }
    default:
      return QAbstractScrollArea::viewportEvent(event);
  }
}

}  // namespace app
