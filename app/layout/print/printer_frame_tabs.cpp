// The marks on the print frame's document tabs: whether the layout of a
// tab's sheets was changed and not yet stored, or was stored before and
// is shown as it was.
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/print/pages_setup.h"
#include "app/layout/print/printer_frame.h"

namespace app {
namespace {

// The circle is 8 pixels wide in a 10 pixel square; the free pixel on each side leaves room for
// the smoothed outline.
QIcon Dot(const QColor& colour) {
  QPixmap pixmap(10, 10);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(colour.darker(150));
  p.setBrush(colour);
  p.drawEllipse(QRectF(1, 1, 8, 8));
  return QIcon(pixmap);
}

}  // namespace

// Tab data holds a document's address as void*, so it must have been stored as a TPlexo2FormulData
// pointer. A null address means the tab for all documents; a document without a definition gets no
// mark.
TPlexo2VCLCustomPrinterFrame::TTabMark TPlexo2VCLCustomPrinterFrame::TabMark(int Tab) {
  if (Tab < 0 || Tab >= tc_Document->count()) return tm_None;
  auto* document = static_cast<TPlexo2FormulData*>(tc_Document->tabData(Tab).value<void*>());
  TPlexo2FormulDefinition* def = document != nullptr ? document->FormulDefinition() : nullptr;
  if (document != nullptr && def == nullptr) return tm_None;
  const bool dual = DualPageMode();
  bool pagesChanged = false;
  if (def != nullptr) {
    pagesChanged = def->GetPagesToPrint(dual) != def->GetPagesToPrintOld(dual);
  } else if (TPlexo2VCLFormuls* f = Formuls()) {
    // The loop ends at the first document whose choice of pages differs from the old one.
    for (int i = 0; i < f->FormulDataCount() && !pagesChanged; ++i) {
      TPlexo2FormulDefinition* d = f->GetFormulData(i)->FormulDefinition();
      pagesChanged = d != nullptr && d->GetPagesToPrint(dual) != d->GetPagesToPrintOld(dual);
    }
  }
  // "Wszystkie" answers for every sheet, a document's tab for the sheets
  // of its form.
  const TPagesSetup& basic = BasicPagesSetup();
  int changed = 0, loaded = 0, other = 0;
  for (int i = 0; i < basic.Count(); ++i) {
    if (def != nullptr && basic.FormulDefSymbol(i) != def->Symbol()) continue;
    const TRLargePages* sheet = basic.LargePage(i);
    // A change outranks loaded data: a sheet that was loaded and then modified counts as changed.
    if (sheet->LastModified())
      ++changed;
    else if (sheet->IsDataLoaded)
      ++loaded;
    else
      ++other;
  }
  // Two loaded sheets and one untouched sheet make the tab for all documents tm_Changed, while a
  // single document's tab with the same sheets is tm_Stored.
  if (changed > 0 || pagesChanged || (def == nullptr && loaded > 0 && other > 0)) return tm_Changed;
  return loaded > 0 ? tm_Stored : tm_None;
}

void TPlexo2VCLCustomPrinterFrame::UpdateTabMarks() {
  const QIcon changed = Dot(QColor(230, 120, 20));
  const QIcon stored = Dot(QColor(40, 160, 60));
  for (int t = 0; t < tc_Document->count(); ++t) {
    switch (TabMark(t)) {
      case tm_Changed:
        tc_Document->setTabIcon(t, changed);
        break;
      case tm_Stored:
        tc_Document->setTabIcon(t, stored);
        break;
      case tm_None:
        // The empty icon removes a mark left from an earlier call.
        tc_Document->setTabIcon(t, QIcon());
        break;
    }
  }
  tc_Document->update();
}

}  // namespace app
