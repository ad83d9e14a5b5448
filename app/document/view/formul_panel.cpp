#include "app/document/view/formul_panel.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <typeinfo>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/utils/formul_utils.h"
#include "app/document/view/edited_formul_data.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/drawing/print_page_order.h"
#include "app/layout/units/scaler.h"

namespace app {

TRect TCorrectElementList::LineRect(const QString& Line) {
  const int eq = Line.indexOf(u'=');
  const QStringList parts = (eq < 0 ? QString() : Line.mid(eq + 1)).split(u'~');
  int v[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4 && i < parts.size(); ++i) v[i] = parts.at(i).trimmed().toInt();
  return {v[0], v[1], v[0] + v[2], v[1] + v[3]};
}

TFormulPanel::TFormulPanel(QWidget* AOwner)
    : QWidget(AOwner), DataLink(std::make_unique<TDataLink>()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  DataLink->SetOnDataActivate([this](TDataLink&) { CreatePage(); });
  DataLink->SetOnDataDeactivate([this](TDataLink&) { ClearPage(); });
  DataLink->SetOnDataChange([this](TDataLink&) { UpdateData(); });
  DataLink->SetOnDataDestroy([this](TDataLink&) {
    ClearPage();
    Data = nullptr;
  });
  DataLink->SetOnFieldChange([this](TDataLink&, TFormulField& f) { UpdateFieldData(f); });
  DataLink->SetOnSourceReplaced([this](TDataLink&, const TSourceElement& Shared,
                                       TSourceElement& Own) { ReplaceSource(Shared, Own); });
}

TFormulPanel::~TFormulPanel() {
  Timer1.reset();
  if (Data) Data->RemoveDataLink(DataLink.get());
  SelectedFrame.reset();
  SelBox.reset();
  FormulElementList.DestroyElements();
}

void TFormulPanel::SetFormulData(TFormulData* AData) {
  if (AData == Data) return;
  if (Data) Data->RemoveDataLink(DataLink.get());
  ClearPage();
  Data = AData;
  if (Data) Data->AddDataLink(DataLink.get());
}

void TFormulPanel::SetActivePage(int v) {
  if (v == FActivePage && Building) return;
  ClearPage();
  FActivePage = v;
  CreatePage();
}

// --- building ----------------------------------------------------------------

void TFormulPanel::CreatePage() {
  if (FBlankSheet) {
    FSourceSheet = FBlankSheet.get();
    Scaler();
    UpdateBounds();
    CreateCount = 2;
    return;
  }
  if (!Data || Data->Elements().Count() == 0 || CreateCount >= 2) return;
  if (CreateCount == 0) {
    SourceNotUsedList.clear();
    const TSourceElementList& list = Data->Elements();
    for (int i = 0; i < list.Count(); ++i)
      if (list.GetSource(i)->PageNum == FActivePage) ++SourceNotUsedList[list.GetSource(i)];
  }
  if (CreateFull) {
    RunBuildPhase(true);
    CreateCount = 2;
    UpdateData();
  } else if (CreateCount == 0) {
    RunBuildPhase(false);
    CreateCount = 1;
  } else {
    RunBuildPhase(true);
    CreateCount = 2;
    UpdateData();
  }
}

void TFormulPanel::RunBuildPhase(bool AllKinds) {
  Building = true;
  Scaler();
  const TSourceElementList& list = Data->Elements();
  for (int i = 0; i < list.Count(); ++i) {
    const TSourceElement* s = list.GetSource(i);
    if (s->PageNum != FActivePage) continue;
    const auto pending = SourceNotUsedList.find(s);
    if (pending == SourceNotUsedList.end()) continue;
    const auto take = [&] {
      if (--pending.value() == 0) SourceNotUsedList.erase(pending);
    };
    // A sheet is of no kind derived from it: its type is compared, not cast
    // to, for each of the page's elements.
    if (typeid(*s) == typeid(TSourceSheet)) {
      FSourceSheet = static_cast<const TSourceSheet*>(s);
      take();
      continue;
    }
    if (!AllKinds) continue;
    take();
    std::unique_ptr<TFormulElement> e = CreateFormulElement(Data, s, this, FScaler.get());
    if (!e) continue;
    e->SetLayerVisible(!FActLayers || FActLayers->Count() == 0 || s->LayerId == 0 ||
                       FActLayers->IsId(s->LayerId));
    FormulElementList.Add(std::move(e));
  }
  if (FSourceSheet) UpdateBounds();
  FormulElementList.UpdateGraphic();
  FormulElementList.UpdateVisible();
  Building = false;
  update();
}

void TFormulPanel::ClearPage() {
  FormulElementList.DestroyElements();
  SourceNotUsedList.clear();
  FSourceSheet = nullptr;
  CreateCount = 0;
  update();
}

void TFormulPanel::UpdateFieldValue(const TFormulFieldList& FieldList) {
  FormulElementList.UpdateData(FieldList);
}

void TFormulPanel::UpdateFieldData(const TFormulField& Field) {
  if (!Data) return;
  // The elements that show the field: its labels and boxes, and the marks
  // that its value shows or hides.
  const QString& symbol = Field.Symbol();
  for (int i = 0; i < FormulElementList.Count(); ++i) {
    TFormulElement* e = FormulElementList.GetElement(i);
    const TSourceElement* s = e->Source();
    if (s && (s->Symbol().compare(symbol, Qt::CaseInsensitive) == 0 ||
              s->FieldConditionSymbol.compare(symbol, Qt::CaseInsensitive) == 0))
      e->UpdateData(Data->FieldList());
  }
}

void TFormulPanel::UpdateData() {
  if (Data) UpdateFieldValue(Data->FieldList());
}

void TFormulPanel::UpdateGraphic() {
  const bool wasVisible = isVisible();
  if (GraphicDestroyed) {
    GraphicDestroyed = false;
    FormulElementList.UpdateGraphic();
    FormulElementList.UpdateVisible();
    if (wasVisible) update();
    return;
  }
  FormulElementList.UpdateGraphic();
}

void TFormulPanel::UpdatePage() {
  UpdateGraphic();
  UpdateData();
  UpdateBounds();
  update();
}

void TFormulPanel::UpdateBounds() {
  if (!FSourceSheet || !FScaler) return;
  int w = FSourceSheet->Width();
  int h = FSourceSheet->Height();
  if (CorrectRect.Right > w) w = CorrectRect.Right;
  if (CorrectRect.Bottom > h) h = CorrectRect.Bottom;
  Width0 = FScaler->LogToPix(w, true, false);
  Height0 = FScaler->LogToPix(h, false, true);
  if (SelectedFrame) SelectedFrame->SetBounds(0, 0, Width0, Height0);
  int pw = Width0, ph = Height0;
  if (FAngle != 0) {
    QTransform t;
    RotatedBounds(pw, ph, t, FAngle);
  }
  resize(pw + 1, ph + 1);
  if (SelBox) SetSelectedRect(FSelectedRect);
}

// --- scaling -----------------------------------------------------------------

TScaler* TFormulPanel::Scaler() {
  if (!FScaler) {
    FScaler = CreateDeviceScaler(ScreenCapsOf(*this), true, ScreenAspectPercent());
    BaseNomX = FScaler->NominatorX();
    BaseDenX = FScaler->DenominatorX();
    BaseNomY = FScaler->NominatorY();
    BaseDenY = FScaler->DenominatorY();
    RecalcRatio();
  }
  return FScaler.get();
}

void TFormulPanel::SetScaler(const TScaler* AScaler) {
  if (!AScaler) {
    FScaler.reset();
    return;
  }
  Scaler();
  FScaler->Assign(*AScaler);
  FScaler->SetAx(AScaler->Ax());
  FScaler->SetAy(AScaler->Ay());
  FScaler->SetAspectY(AScaler->AspectY());
  BaseNomX = AScaler->NominatorX();
  BaseDenX = AScaler->DenominatorX();
  BaseNomY = AScaler->NominatorY();
  BaseDenY = AScaler->DenominatorY();
  Rescaled();
}

void TFormulPanel::RecalcRatio() {
  if (!FScaler) return;
  const long a = std::lround(FAngle) % 180;
  const bool swap = a == 90 || a == -90;
  const double zx = swap ? FScaleY : FScaleX;
  const double zy = swap ? FScaleX : FScaleY;
  FScaler->SetDenominatorX(BaseDenX);
  FScaler->SetDenominatorY(BaseDenY);
  FScaler->SetNominatorX(static_cast<int>(BaseNomX * zx / 100));
  FScaler->SetNominatorY(static_cast<int>(BaseNomY * zy / 100));
}

void TFormulPanel::Rescaled() {
  RecalcRatio();
  UpdatePage();
  if (OnAfterScale) OnAfterScale(*this);
}

void TFormulPanel::SetScale(double v) {
  if (std::abs(FScaleX - v) < 1e-6 && std::abs(FScaleY - v) < 1e-6) return;
  FScaleX = FScaleY = v;
  Rescaled();
}

void TFormulPanel::SetScaleX(double v) {
  if (v == FScaleX) return;
  FScaleX = v;
  Rescaled();
}

void TFormulPanel::SetScaleY(double v) {
  if (v == FScaleY) return;
  FScaleY = v;
  Rescaled();
}

void TFormulPanel::SetScaleXY(double sx, double sy) {
  if (sx == FScaleX && sy == FScaleY) return;
  FScaleX = sx;
  FScaleY = sy;
  Rescaled();
}

void TFormulPanel::UpdateScaler() {
  if (!FScaler) {
    Scaler();
  } else {
    UpdateDeviceScaler(FScaler.get(), ScreenCapsOf(*this), true, ScreenAspectPercent());
    BaseNomX = FScaler->NominatorX();
    BaseDenX = FScaler->DenominatorX();
    BaseNomY = FScaler->NominatorY();
    BaseDenY = FScaler->DenominatorY();
  }
  RecalcRatio();
  UpdatePage();
}

void TFormulPanel::SetAngle(double v) {
  if (v == FAngle) return;
  FAngle = v;
  RecalcRatio();
  UpdatePage();
}

int TFormulPanel::AliasLevel() const {
  if (IsSetAliasLevel) return FAliasLevel;
  // Read once per paint, not once per label.
  if (PaintingAliasLevel >= 0) return PaintingAliasLevel;
  return GetApliParams()->GetParam(QStringLiteral("AALevel")).toInt();
}

int TFormulPanel::WidthLog() const {
  if (!FSourceSheet) return 0;
  int w = FSourceSheet->Width(), h = FSourceSheet->Height();
  if (FAngle != 0) {
    QTransform t;
    RotatedBounds(w, h, t, FAngle);
  }
  return static_cast<int>(std::floor(w * FScaleX / 100));
}

int TFormulPanel::HeightLog() const {
  if (!FSourceSheet) return 0;
  int w = FSourceSheet->Width(), h = FSourceSheet->Height();
  if (FAngle != 0) {
    QTransform t;
    RotatedBounds(w, h, t, FAngle);
  }
  return static_cast<int>(std::floor(h * FScaleY / 100));
}

namespace {

bool QuarterTurned(double angle) { return std::fmod(std::fabs(angle), 180.0) == 90.0; }

// 100 × v ÷ zoom, rounded; a zoom of 0 gives no size at all.
int SheetSizeAtZoom(int v, double zoom) {
  return zoom == 0 ? 0 : static_cast<int>(std::lround(100.0 * v / zoom));
}

}  // namespace

void TFormulPanel::ReplaceSource(const TSourceElement& Shared, const TSourceElement& Own) {
  if (FSourceSheet == &Shared) FSourceSheet = static_cast<const TSourceSheet*>(&Own);
  const auto pending = SourceNotUsedList.find(&Shared);
  if (pending != SourceNotUsedList.end()) {
    const int uses = pending.value();
    SourceNotUsedList.erase(pending);
    SourceNotUsedList[&Own] = uses;
  }
  for (int i = 0; i < FormulElementList.Count(); ++i)
    if (FormulElementList.GetElement(i)->Source() == &Shared)
      FormulElementList.GetElement(i)->ReplaceSource(&Own);
}

TSourceSheet* TFormulPanel::OwnSourceSheet() {
  if (!SourceSheet()) return nullptr;
  if (FBlankSheet && FSourceSheet == FBlankSheet.get()) return FBlankSheet.get();
  // The page's size is this form's own once changed: the other forms of
  // its definition keep theirs. The panel hears of the copy as every view
  // of the form does.
  auto* own = static_cast<TSourceSheet*>(Data->Elements().OwnSource(FSourceSheet));
  FSourceSheet = own;
  return own;
}

void TFormulPanel::SetWidthLog(int v) {
  TSourceSheet* sheet = OwnSourceSheet();
  if (!sheet) return;
  sheet->SetWidth(SheetSizeAtZoom(v, QuarterTurned(FAngle) ? FScaleY : FScaleX));
  UpdateBounds();
}

void TFormulPanel::SetHeightLog(int v) {
  TSourceSheet* sheet = OwnSourceSheet();
  if (!sheet) return;
  const double zoom = QuarterTurned(FAngle) ? FScaleX : FScaleY;
  sheet->SetHeight(SheetSizeAtZoom(v, zoom * ScreenAspectPercent() / 100));
  UpdateBounds();
}

const TSourceSheet* TFormulPanel::SourceSheet() {
  if (!FSourceSheet) CreatePage();
  return FSourceSheet;
}

int TFormulPanel::LogToPix(int logical) const {
  // The editor gives 0.01 mm; the page keeps 0.1 mm.
  return FScaler ? FScaler->LogToPix(logical / 10, true, false) : logical / 10;
}

// --- corrections, layers, selection ------------------------------------------

void TFormulPanel::SetCorrectElementList(const TCorrectElementList* v) {
  FCorrectElementList = v;
  CorrectRect = TRect();
  for (int i = 0; i < FormulElementList.Count(); ++i)
    FormulElementList.GetElement(i)->SetCorrectRect(TRect());
  auto grow = [this](const TRect& r) {
    if (IsLogRectEmpty(CorrectRect)) {
      CorrectRect = r;
      return;
    }
    CorrectRect.Left = std::min(CorrectRect.Left, r.Left);
    CorrectRect.Top = std::min(CorrectRect.Top, r.Top);
    CorrectRect.Right = std::max(CorrectRect.Right, r.Right);
    CorrectRect.Bottom = std::max(CorrectRect.Bottom, r.Bottom);
  };
  if (v && !v->isEmpty()) {
    for (const QString& line : *v) {
      const int eq = line.indexOf(u'=');
      TFormulElement* e = FormulElementList.ElementByLongSymbol(eq < 0 ? line : line.left(eq));
      if (!e) continue;
      e->SetCorrectRect(TCorrectElementList::LineRect(line));
      grow(e->CorrectRect());
    }
    // Marks of a check box follow the box they belong to.
    for (int i = 0; i < FormulElementList.Count(); ++i) {
      TFormulElement* e = FormulElementList.GetElement(i);
      const TSourceElement* s = e->Source();
      if (!s || s->FieldConditionSymbol.isEmpty() || !s->FieldConditionPosition) continue;
      TFormulElement* q = FormulElementList.ElementByLongSymbol(
          MakeLongSymbol(s->FieldConditionSymbol, s->FieldConditionSubSymbol));
      if (!q || q == e || IsLogRectEmpty(q->CorrectRect())) continue;
      const QRect eb = e->StoredBounds(), qb = q->StoredBounds();
      const TRect qc = q->CorrectRect();
      const TRect r{eb.left() - (qb.left() - qc.Left), eb.top() - (qb.top() - qc.Top),
                    eb.left() + eb.width() - (qb.left() + qb.width() - qc.Right),
                    eb.top() + eb.height() - (qb.top() + qb.height() - qc.Bottom)};
      e->SetCorrectRect(r);
      grow(r);
    }
  }
  UpdateBounds();
  FormulElementList.UpdateGraphic();
  UpdateData();
}

void TFormulPanel::UpdateLayerVisible(const TActiveLayers* ActiveLayers) {
  if (ActiveLayers) {
    if (!FActLayers) FActLayers = std::make_unique<TActiveLayers>();
    FActLayers->Clear();
    for (int i = 0; i < ActiveLayers->Count(); ++i) FActLayers->Add(ActiveLayers->Items(i));
  } else {
    FActLayers.reset();
  }
  for (int i = 0; i < FormulElementList.Count(); ++i) {
    TFormulElement* e = FormulElementList.GetElement(i);
    const int id = e->Source() ? e->Source()->LayerId : 0;
    e->SetLayerVisible(!FActLayers || id == 0 || FActLayers->IsId(id));
  }
  FormulElementList.UpdateVisible();
}

void TFormulPanel::DestroyGraphicControls() {
  for (int i = FormulElementList.Count() - 1; i >= 0; --i)
    FormulElementList.GetElement(i)->FreeControls();
  GraphicDestroyed = true;
}

void TFormulPanel::SetSelected(bool v) {
  if (v == FSelected) return;
  FSelected = v;
  if (v) {
    SelectedFrame = std::make_unique<TFormulShape>(this);
    SelectedFrame->BrushStyle = Qt::NoBrush;
    SelectedFrame->PenColor = Qt::green;
    SelectedFrame->PenWidth = 5;
    SelectedFrame->SetBounds(0, 0, Width0, Height0);
    raise();
  } else {
    SelectedFrame.reset();
  }
  update();
  if (OnSelected) OnSelected(*this);
}

void TFormulPanel::SetSelectedRect(const TRect& r) {
  FSelectedRect = r;
  TRect px = r;
  if (FScaler) FScaler->LogToPix(px, true);
  if (IsLogRectEmpty(px)) {
    SelBox.reset();
    return;
  }
  if (!SelBox) {
    SelBox = std::make_unique<TFrameBox>();
    SelBox->SetParent(this);
    SelBox->SetColor(Qt::yellow);
    SelBox->SetWaight(3);
  }
  SelBox->SetBoundsRect(QRect(px.Left, px.Top, px.Right - px.Left, px.Bottom - px.Top));
  SelBox->SetVisible(true);
}

// --- lookups -----------------------------------------------------------------

TFormulElement* TFormulPanel::GetElementBySource(const TSourceElement* Source) const {
  for (int i = 0; i < FormulElementList.Count(); ++i)
    if (FormulElementList.GetElement(i)->Source() == Source) return FormulElementList.GetElement(i);
  return nullptr;
}

bool TFormulPanel::GetElementRect(const TSourceElement* Source, QRect& R) {
  TFormulElement* e = GetElementBySource(Source);
  if (!e) return false;
  R = e->BoundRect();
  if (R.isEmpty()) {
    e->UpdateGraphic();
    R = e->BoundRect();
  }
  return true;
}

bool TFormulPanel::GetElementRect(const TEditedField* field, QRect& rect) const {
  const TFormulField* f = TEditedFormulData::Unwrap(field);
  if (!f) return false;
  auto* self = const_cast<TFormulPanel*>(this);
  self->CreatePage();
  self->CreatePage();
  TFormulElement* e =
      FormulElementList.ElementByLongSymbol(MakeLongSymbol(f->Symbol(), f->SubSymbol()));
  if (!e) return f->Source() && self->GetElementRect(f->Source(), rect);
  return self->GetElementRect(e->Source(), rect);
}

TFormulField* TFormulPanel::FieldByPoint(QPoint Pt, int Dx, int Dy) const {
  TFormulElement* e = FormulElementList.ElementByPoint(Pt, Dx, Dy, true);
  if (!e || !Data) return nullptr;
  return Data->GetField_(e->Source()->Symbol(), e->Source()->SubSymbol);
}

void TFormulPanel::SetImage(const QString& AFileName) {
  if (QFileInfo::exists(AFileName))
    FImage.load(AFileName);
  else
    FImage = QImage();
  update();
}

void TFormulPanel::AddSwapFont(const QString& OldFontName, const QString& NewFontName) {
  SwapFontList.append(OldFontName + u'=' + NewFontName);
}

QString TFormulPanel::ApplySwapFont(const TSourceElement& Source) const {
  for (const QString& line : SwapFontList) {
    const int eq = line.indexOf(u'=');
    if (line.left(eq).compare(Source.FontName, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
  }
  return Source.FontName;
}

// --- painting and the mouse --------------------------------------------------

void TFormulPanel::PaintPage(QPainter& p, const QRect& Dirty) {
  PaintingAliasLevel = -1;
  PaintingAliasLevel = std::max(0, AliasLevel());
  const QColor paper = FSourceSheet ? ColorOfTColor(FSourceSheet->BrushColor) : QColor(Qt::white);
  p.fillRect(Dirty, paper.alpha() == 0 ? QColor(Qt::white) : paper);
  auto paintOne = [&](TElementControl* c) {
    if (!c || !c->Visible()) return;
    const QRect b = c->BoundsRect().adjusted(-2, -2, 2, 2);
    if (!b.intersects(Dirty)) return;
    p.save();
    p.translate(c->Left(), c->Top());
    c->Paint(p);
    p.restore();
  };
  // Edit frames lie behind everything else.
  for (int i = 0; i < FormulElementList.Count(); ++i)
    paintOne(FormulElementList.GetElement(i)->ControlFrameControl());
  for (int i = 0; i < FormulElementList.Count(); ++i)
    paintOne(FormulElementList.GetElement(i)->Control());
  if (SelectedFrame) {
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    paintOne(SelectedFrame.get());
    p.restore();
  }
  if (SelBox) SelBox->Paint(p);
  if (!FImage.isNull()) p.drawImage(rect(), FImage);
  PaintingAliasLevel = -1;
}

void TFormulPanel::paintEvent(QPaintEvent* event) {
  if (CreateCount < 2) CreatePage();
  if (GraphicDestroyed) {
    UpdateGraphic();
    UpdateData();
  }
  FPainted += event->region();
  QPainter p(this);
  if (FAngle != 0) {
    p.fillRect(event->rect(), Qt::white);
    PaintWhole(p);
    return;
  }
  PaintPage(p, event->rect());
}

void TFormulPanel::PaintWhole(QPainter& p) {
  if (CreateCount < 2) CreatePage();
  if (FAngle == 0) {
    PaintPage(p, QRect(0, 0, Width0 + 1, Height0 + 1));
    return;
  }
  int w = Width0, h = Height0;
  QTransform t;
  RotatedBounds(w, h, t, FAngle);
  p.save();
  p.setTransform(t, true);
  PaintPage(p, QRect(0, 0, Width0 + 1, Height0 + 1));
  p.restore();
}

void TFormulPanel::ClearBlankSheet() {
  if (!FBlankSheet) return;
  ClearPage();
  FBlankSheet.reset();
}

void TFormulPanel::SetBlankSheet(int Width, int Height) {
  ClearPage();
  FBlankSheet = std::make_unique<TSourceSheet>();
  FBlankSheet->Setp1(QPoint(0, 0));
  FBlankSheet->SetWidth(Width);
  FBlankSheet->SetHeight(Height);
  CreatePage();
}

bool TFormulPanel::ForwardToScrollBox(QMouseEvent* event) {
  if (!FParentScrollBox) return false;
  auto* area = qobject_cast<QAbstractScrollArea*>(FParentScrollBox.data());
  QWidget* target = area ? area->viewport() : FParentScrollBox.data();
  const QPointF local = target->mapFromGlobal(event->globalPosition());
  QMouseEvent forwarded(event->type(), local, event->globalPosition(), event->button(),
                        event->buttons(), event->modifiers());
  QCoreApplication::sendEvent(target, &forwarded);
  return true;
}

void TFormulPanel::mousePressEvent(QMouseEvent* event) {
  if (ForwardToScrollBox(event)) return;
  if (event->button() != Qt::LeftButton) return;
  FirstSelected = false;
  if (AutoSelected && !FSelected) {
    SetSelected(true);
    FirstSelected = true;
  }
  LastMousePoint = event->globalPosition().toPoint();
  IsMouseDown = true;
  IsMouseMove = false;
  if (MovedPanel) {
    Timer1 = std::make_unique<QTimer>();
    Timer1->setSingleShot(true);
    connect(Timer1.get(), &QTimer::timeout, this, [this] { setCursor(Qt::SizeAllCursor); });
    Timer1->start(200);
  }
}

void TFormulPanel::mouseMoveEvent(QMouseEvent* event) {
  if (ForwardToScrollBox(event)) return;
  if (!IsMouseDown || !MovedPanel) return;
  const QPoint now = event->globalPosition().toPoint();
  const QPoint d = now - LastMousePoint;
  if (d.isNull()) return;
  SetPanelLeft(PanelLeft() + d.x());
  SetPanelTop(PanelTop() + d.y());
  LastMousePoint = now;
  IsMouseMove = true;
  if (OnMove) OnMove(*this);
}

void TFormulPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (ForwardToScrollBox(event)) return;
  Timer1.reset();
  unsetCursor();
  if (event->button() == Qt::LeftButton && FSelected && !FirstSelected && !IsMouseMove)
    SetSelected(false);
  IsMouseDown = false;
}

}  // namespace app
