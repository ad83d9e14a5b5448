/*
 * Places the page panels of one sheet: it sets each panel's rotation and scale, works out its
 * rectangle in pixels and finally gives the panel its geometry and visibility. ComposeSheet hands
 * the work to a TComposer that lives for one call. Its Run repeats the placement when pages must
 * first be measured and then fitted. Values come from the stored setup unless a callback in
 * Overrides supplies them. A panel without a page definition is skipped but keeps its slot, so
 * indexes in Panels and Rects stay in step.
 */
#include "app/layout/print/sheet_composition.h"

#include <algorithm>
#include <cmath>

#include "app/framework/util/text/text_routines.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/elements/element_keys.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/units/geometry.h"
#include "app/layout/views/page_panel.h"

namespace app {

// True for exactly one layer, the data layer, in upper or lower case. A list that names the data
// layer together with others gives false.
bool IsOnlyDataLayer(const QString& visibleLayersSymbols) {
  const QStringList layers = FromCommaText(visibleLayersSymbols);
  return layers.size() == 1 && layers[0].compare(kDataLayerSymbol, Qt::CaseInsensitive) == 0;
}

namespace {

// Negative results are codes, not percentages: -1 fills an axis by itself, -2 keeps the
// proportions. The automatic method starts at 100, and Run changes it to -2 if the pages turn out
// too large.
TScaleXY SheetScale(const TPagesSetup& setup, int index) {
  switch (setup.PageScaleMethod(index)) {
    case psm_scale:
      return setup.LargePageScale(index);
    case psm_Justify:
      return {-1, -1};
    case psm_ProportionalJustify:
      return {-2, -2};
    case psm_auto:
    case psm_orginal:
      break;
  }
  return {100, 100};
}

// With -2 on both axes the smaller scale wins, so 80 and 60 become 60 and 60 and the page fits
// both ways. With -2 on one axis, that axis follows the other.
void Proportional(const TScaleXY& s, double& nx, double& ny) {
  if (s.scaleX == -2 && s.scaleY == -2)
    nx = ny = std::min(nx, ny);
  else if (s.scaleX == -2)
    ny = nx;
  else if (s.scaleY == -2)
    nx = ny;
}

QPoint RectTopLeft(const TRect& r) { return {r.Left, r.Top}; }

class TComposer {
 public:
  TComposer(const TSheetComposition& sheet, const std::vector<TPlexo2VCLCustomPagePanel*>& panels)
      : S(sheet), Setup(*sheet.Setup), L(sheet.SheetIndex), M(sheet.Margins), Panels(panels) {}

  QPoint Run();

 private:
  TPlexo2PageDefinition* Page(std::size_t i) const { return Panels[i]->PageDefinition(); }
  int PrintAngle(const TPlexo2PageDefinition* page) const {
    return S.DualMode ? page->DefaultPrintRotateAngleForDualMode()
                      : page->DefaultPrintRotateAngle();
  }
  QPoint PrintPosition(const TPlexo2PageDefinition* page) const {
    return RectTopLeft(S.DualMode ? page->DefaultPrintMarginsForDualMode()
                                  : page->DefaultPrintMargins());
  }
  // Where small page k goes on the sheet before fitting.
  QPoint Pos(int k) const;
  QPoint PosCorrect(int k) const;
  TRect UnionOfPanels() const;

  const TSheetComposition& S;
  const TPagesSetup& Setup;
  const int L;
  const TPrinterMargins& M;
  const std::vector<TPlexo2VCLCustomPagePanel*>& Panels;
  std::vector<TRect> Rects;
};

QPoint TComposer::Pos(int k) const {
  // With this callback the setup's positions are not used; the callback starts from the page's own
  // print margins, or from 0, 0 if there is no page.
  if (S.Overrides.GetPageMargins) {
    QPoint p;
    if (k >= 0 && static_cast<std::size_t>(k) < Panels.size())
      if (const TPlexo2PageDefinition* page = Page(static_cast<std::size_t>(k)))
        p = PrintPosition(page);
    int left = p.x();
    int top = p.y();
    S.Overrides.GetPageMargins(k, left, top);
    return {left, top};
  }
  QPoint pos = Setup.PagePos(L, k);
  // The comparison relies on the order of the enum: the methods before psm_Justify are the
  // unfitted ones. At 50 per cent an offset of 21000 becomes 10500; the correction is added
  // afterwards and is not scaled.
  if (S.DualMode && k > 0 && Setup.PageScaleMethod(L) < psm_Justify) {
    // The partner's offset grows with the sheet's own scale.
    const TScaleXY scale = Setup.LargePageScale(L);
    pos = {static_cast<int>(std::trunc(pos.x() * scale.scaleX / 100)),
           static_cast<int>(std::trunc(pos.y() * scale.scaleY / 100))};
  }
  return pos + Setup.PagePosCorrect(L, k);
}

QPoint TComposer::PosCorrect(int k) const {
  if (S.Overrides.GetPageMarginsCorrect) {
    int left = 0;
    int top = 0;
    S.Overrides.GetPageMarginsCorrect(k, left, top);
    return {left, top};
  }
  return Setup.PagePosCorrect(L, k);
}

TRect TComposer::UnionOfPanels() const {
  TRect u;
  bool first = true;
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    if (!Page(i)) continue;
    // The first rectangle is taken as it is. Joined with the default one, the union would also
    // take in that rectangle's place.
    u = first ? Rects[i] : UnionOfRects(u, Rects[i]);
    first = false;
  }
  return u;
}

// Each round computes Rects from the scale s. One round is enough for a fixed scale; a fitted pair
// takes one to measure and one to place, and an automatic sheet that proves too large has its
// first round at 100 per cent before that. Panels are moved only after the last round.
QPoint TComposer::Run() {
  const int aw = M.sheetAreaW;
  const int ah = M.sheetAreaH;
  const QPoint margins(M.LeftMarg, M.TopMarg);
  TScaleXY s = SheetScale(Setup, L);
  if (S.Overrides.GetLargePageScale) {
    // A callback that leaves these values alone gets a fitted sheet: like -1, they are negative
    // and not -2, so each axis is fitted by itself.
    s = {-100, -100};
    S.Overrides.GetLargePageScale(s);
  }
  TPageScaleMethod method = Setup.PageScaleMethod(L);
  int A = Setup.LargePageAngle(L);
  if (S.Overrides.GetLargePageAngle) S.Overrides.GetLargePageAngle(A);
  const QPoint c0 = PosCorrect(0);
  Rects.assign(Panels.size(), TRect{});
  bool fit = false;
  int pass = 0;
  QPoint inset;
  QPoint shift;
  for (;;) {
    QPoint firstPos;
    for (std::size_t i = 0; i < Panels.size(); ++i) {
      TPlexo2VCLCustomPagePanel* panel = Panels[i];
      const TPlexo2PageDefinition* page = Page(i);
      if (!page) continue;
      const int k = static_cast<int>(i);
      // The page's default angle is only the starting value for the callback; without a callback
      // the stored angle replaces it.
      int angle = PrintAngle(page);
      if (S.Overrides.GetPageAngle)
        S.Overrides.GetPageAngle(k, angle);
      else
        angle = Setup.PageAngle(L, k);
      panel->SetRotateAngle(angle + A);
      if (s.scaleX > 0 && s.scaleY > 0) {
        panel->SetScaleX(s.scaleX * S.Zoom.scaleX / 100);
        panel->SetScaleY(s.scaleY * S.Zoom.scaleY / 100);
      } else {
        fit = true;
        if (S.DualMode) {
          panel->SetScaleX(S.Zoom.scaleX);
          panel->SetScaleY(S.Zoom.scaleY);
        } else {
          // Scale is available pixels over natural pixels: 800 for a page 1000 wide gives 80. The
          // 99 per cent is taken in whole units, so an area of 20000 leaves 19800.
          const TRect natural = panel->GetWindowRect({100, 100});
          double nx = s.scaleX;
          double ny = s.scaleY;
          // The page fills 99 % of the printable area.
          if (s.scaleX < 0 && natural.Width() != 0)
            nx = static_cast<double>(S.LogToPix({aw - aw / 100, 0}).x()) / natural.Width() * 100;
          if (s.scaleY < 0 && natural.Height() != 0)
            ny = static_cast<double>(S.LogToPix({0, ah - ah / 100}).y()) / natural.Height() * 100;
          Proportional(s, nx, ny);
          panel->SetScaleX(nx);
          panel->SetScaleY(ny);
        }
      }
      TRect r = panel->GetWindowRect({panel->ScaleX(), panel->ScaleY()});
      if (S.DualMode) {
        // PageNum counts from 1, Pos from 0. The first page of a fitted pair is measured at zero;
        // the margins are added in the placing round.
        QPoint p = i == 0 && fit ? QPoint() : Pos(panel->PageNum() - 1);
        if (i == 0)
          firstPos = p;
        else if (!fit)
          p += Pos(Panels[i - 1]->PageNum() - 1);
        if (angle != 0 && A != 0) {
          // Brings the angle into 0 to 3599, so -900 is handled as 2700.
          switch (((A % 3600) + 3600) % 3600) {
            case 900:
              r = OffsetRect(r, {0, -r.Bottom});
              break;
            case 1800:
              r = OffsetRect(r, {-r.Right, -r.Bottom});
              break;
            case 2700:
              r = OffsetRect(r, {-r.Right, 0});
              break;
            default:
              break;
          }
        }
        // The offset turns with the sheet, so the second page stays on the same side of the first
        // in the turned drawing.
        if (A != 0) p = RotatePoint(p, QPoint(), A);
        if (pass == 1)
          p = QPoint(static_cast<int>(std::trunc(p.x() * s.scaleX / 100)),
                     static_cast<int>(std::trunc(p.y() * s.scaleY / 100))) +
              margins + c0 + inset;
        // For a turned sheet the origin is left out here, because the move of the whole group
        // below adds it; otherwise it would count twice.
        r = OffsetRect(r, S.LogToPix(p) + (A == 0 ? S.Origin : QPoint()));
      } else {
        QPoint p = Pos(k);
        // Half of the spare 1 per cent goes before the page: for an area of 20000 that is 100, or
        // 1 mm.
        if (s.scaleX < 0) p.setX(M.LeftMarg + aw / 200);
        if (s.scaleY < 0) p.setY(M.TopMarg + ah / 200);
        if (fit) p += c0;
        r = OffsetRect(r, S.Origin + S.LogToPix(p));
      }
      Rects[i] = r;
    }
    if (S.DualMode && A != 0) {
      // The group of turned pages keeps its top left corner at the first
      // page's place.
      QPoint b;
      bool first = true;
      for (std::size_t i = 0; i < Panels.size(); ++i) {
        if (!Page(i)) continue;
        b = first ? RectTopLeft(Rects[i])
                  : QPoint(std::min(b.x(), Rects[i].Left), std::min(b.y(), Rects[i].Top));
        first = false;
      }
      QPoint q = firstPos;
      if (pass == 1)
        q = margins + c0 + inset;
      else if (!fit && S.Overrides.GetPageMargins)
        q = Pos(0);
      const QPoint by = S.Origin + S.LogToPix(q) - b;
      for (std::size_t i = 0; i < Panels.size(); ++i)
        if (Page(i)) Rects[i] = OffsetRect(Rects[i], by);
    }
    if (S.DualMode && (s.scaleX < 0 || s.scaleY < 0)) {
      // A fitted pair is measured at natural size first, then placed again
      // at the scale that makes it fill the printable area.
      const TRect u = UnionOfPanels();
      const QPoint size = S.PixToLog({u.Width(), u.Height()});
      double nx = s.scaleX;
      double ny = s.scaleY;
      if (s.scaleX < 0) {
        // A pair 42000 wide on an area of 20000 gets 19800 / 42000 * 100, about 47.14 per cent.
        nx = size.x() == 0 ? 0 : static_cast<double>(aw - aw / 100) / size.x() * 100;
        inset.setX(aw / 200);
      }
      if (s.scaleY < 0) {
        ny = size.y() == 0 ? 0 : static_cast<double>(ah - ah / 100) / size.y() * 100;
        inset.setY(ah / 200);
      }
      Proportional(s, nx, ny);
      for (std::size_t i = 0; i < Panels.size(); ++i) {
        if (!Page(i)) continue;
        Panels[i]->SetScaleX(nx);
        Panels[i]->SetScaleY(ny);
      }
      // The scale is now positive, so the next round places the pages by it and does not measure
      // again.
      s = {nx, ny};
      ++pass;
      if (nx > 0 && ny > 0) continue;
      break;  // nothing to fit: an empty pair stays where it is
    }
    inset = {};
    if (fit || method != psm_auto || S.OnlyDataLayer) break;
    bool any = false;
    for (std::size_t i = 0; i < Panels.size(); ++i) any = any || Page(i);
    if (!any) break;
    const TRect u = UnionOfPanels();
    const QPoint size = S.PixToLog({u.Right - u.Left + 1, u.Bottom - u.Top + 1});
    if (aw < size.x() || ah < size.y()) {
      // The pages do not fit: they are fitted proportionally.
      s = {-2, -2};
      method = psm_ProportionalJustify;
      continue;
    }
    // Pages that fit keep 1 mm inside the printable area; left and top win.
    const QPoint o = S.PixToLog({u.Left - S.Origin.x(), u.Top - S.Origin.y()});
    int ox = o.x();
    int oy = o.y();
    int dx = 0;
    int dy = 0;
    // With a sheet width of 21000, a right margin of 500 and pages from 1000 to 20600, dx is 20500
    // - 20600 - 100 = -200, which ends them at 20400.
    if (M.sheetWidth - M.RightMarg < ox + size.x() + 100)
      dx = M.sheetWidth - M.RightMarg - (ox + size.x()) - 100;
    if (M.sheetHeight - M.BottomMarg < oy + size.y() + 100)
      dy = M.sheetHeight - M.BottomMarg - (oy + size.y()) - 100;
    ox += dx;
    oy += dy;
    // The earlier dx is included because ox has already been moved by it; the result is the whole
    // move from the original place and puts the left edge 100 inside the margin.
    if (M.LeftMarg > ox - 100) dx = M.LeftMarg + dx - ox + 100;
    if (M.TopMarg > oy - 100) dy = M.TopMarg + dy - oy + 100;
    if (dx != 0 || dy != 0) {
      shift = S.LogToPix({dx, dy});
      if (S.ToPrinter) {
        shift.rx() += shift.x() > 0 ? 1 : -1;
        shift.ry() += shift.y() > 0 ? 1 : -1;
      }
    }
    break;
  }
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    TPlexo2VCLCustomPagePanel* panel = Panels[i];
    if (!Page(i)) continue;
    const TRect& r = Rects[i];
    // All panels get the same shift, which keeps their places against each other.
    panel->setGeometry(r.Left + shift.x(), r.Top + shift.y(), r.Width(), r.Height());
    // Simulating panels are measured and placed like the others but stay hidden.
    panel->setVisible(!dynamic_cast<TPlexo2VCLSimulatingPagePanel*>(panel));
  }
  return shift;
}

}  // namespace

QPoint ComposeSheet(const TSheetComposition& sheet,
                    const std::vector<TPlexo2VCLCustomPagePanel*>& panels) {
  return TComposer(sheet, panels).Run();
}

}  // namespace app
