#include "app/document/elements/formul_elements.h"

#include <QCursor>
#include <algorithm>
#include <cstdlib>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/utils/picture_store.h"
#include "app/document/view/formul_panel.h"
#include "app/layout/units/scaler.h"

namespace app {

namespace {

Qt::PenStyle PenStyleOf(TElementPenStyle s) {
  switch (s) {
    case eps_Dot:
      return Qt::DotLine;
    case eps_Clear:
      return Qt::NoPen;
    case eps_Solid:
      break;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle BrushStyleOf(TElementBrushStyle s) {
  return s == ebs_Clear ? Qt::NoBrush : Qt::SolidPattern;
}

bool IsQuarterTurn(int angle) { return angle == 90 || angle == 270; }

// The panel may rename fonts it cannot show.
QString SwappedFontName(QWidget* parent, const TSourceElement* source) {
  if (auto* panel = qobject_cast<TFormulPanel*>(parent)) return panel->ApplySwapFont(*source);
  return source->FontName;
}

}  // namespace

TFormulElement::TFormulElement(TFormulData* AData, const TSourceElement* ASource, QWidget* AParent,
                               TScaler* AScaler)
    : FFormulData(AData), FSource(ASource), FParent(AParent), FScaler(AScaler) {}

TFormulElement::~TFormulElement() = default;

void TFormulElement::SetVisible(bool Value) {
  if (FControl) FControl->SetVisible(Value);
}

QRect TFormulElement::BoundRect() const { return FControl ? FControl->BoundsRect() : FBoundsRect; }

TRect TFormulElement::BoundRectLog() const {
  const QRect b = BoundRect();
  TRect r{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
  if (FScaler) FScaler->PixToLog(r, true);
  return r;
}

void TFormulElement::SetControlFrame(TControlFrame Value) {
  if (Value == FControlFrame) return;
  FControlFrame = Value;
  UpdateControlFrame();
}

void TFormulElement::FreeControls() { FControl = nullptr; }

void TFormulElement::UpdateData(const TFormulFieldList& FieldList) {
  const TSourceElement* s = FSource;
  if (!s || s->FieldConditionSymbol.isEmpty()) return;
  TFormulField* f = FieldList.FieldBySymbol(s->FieldConditionSymbol, s->FieldConditionSubSymbol,
                                            !s->FieldConditionSubSymbol.isEmpty());
  if (!f) return;
  SetVisible(f->AsBooleanVisible() && s->VisibleCondition.toBool() && FLayerVisible);
}

TRect TFormulElement::SourceRect() const {
  if (!IsLogRectEmpty(FCorrectRect)) return FCorrectRect;
  return {FSource->p1().x(), FSource->p1().y(), FSource->p2().x(), FSource->p2().y()};
}

int TFormulElement::HPix(int v) const { return FScaler->LogToPix(v, true, false); }
int TFormulElement::VPix(int v) const { return FScaler->LogToPix(v, false, true); }

void TFormulElement::UpdateFormulShape(TFormulShape& Shape, TFormulField* Field) {
  Shape.BrushStyle = Qt::NoBrush;
  Shape.PenColor = Qt::black;
  if (!Field) return;
  TErrorMsgType weight = emt_Info;
  if (Field->GetMaxErrorWeight(weight, true)) {
    Shape.BrushStyle = Qt::SolidPattern;
    Shape.BrushColor = weight == emt_Info   ? ColorOfTColor(16711637)
                       : weight == emt_High ? ColorOfTColor(10461183)
                                            : ColorOfTColor(13421823);
    return;
  }
  TFormulData* data = Field->FormulData();
  if (Field->IsResultField()) {
    Shape.BrushStyle = Qt::SolidPattern;
    Shape.BrushColor = ColorOfTColor(12632256);
  } else if (data && data->FindIndexTabsQueue(Field->Symbol(), Field->SubSymbol(), 0, -1) >= 0) {
    Shape.BrushStyle = Qt::SolidPattern;
    Shape.BrushColor = ColorOfTColor(13826523);
  } else {
    Shape.PenColor = ColorOfTColor(12632256);
  }
}

// --- shapes ----------------------------------------------------------------

void TFormulRectangle::FreeControls() {
  FShape.reset();
  TFormulElement::FreeControls();
}

void TFormulRectangle::UpdateGraphic() {
  if (!Scaler() || !Source()) return;
  if (!FShape) {
    FShape = std::make_unique<TFormulShape>(Parent());
    SetControl(FShape.get());
  }
  const TSourceElement& s = *Source();
  const TRect r = SourceRect();
  FShape->BrushColor = ColorOfTColor(s.BrushColor);
  FShape->PenColor = ColorOfTColor(s.PenColor);
  FShape->PenWidth = VPix(s.PenWidth);
  FShape->PenStyle = PenStyleOf(s.PenStyle);
  FShape->BrushStyle = BrushStyleOf(s.BrushStyle);
  FShape->Shape = stRectangle;
  FShape->SetBounds(HPix(r.Left), VPix(r.Top), HPix(r.Right) - HPix(r.Left),
                    VPix(r.Bottom) - VPix(r.Top));
  FShape->Invalidate();
}

void TFormulEllipse::UpdateGraphic() {
  TFormulRectangle::UpdateGraphic();
  if (FShape) FShape->Shape = stEllipse;
}

void TFormulFieldCheckBox::UpdateGraphic() {
  TFormulRectangle::UpdateGraphic();
  if (!FShape) return;
  FShape->PenStyle = Qt::NoPen;
  FShape->BrushStyle = Qt::NoBrush;
  FShape->SetVisible(false);
  FField =
      FormulData() ? FormulData()->GetField_(Source()->Symbol(), Source()->SubSymbol) : nullptr;
  if (FFrameShape) UpdateControlFrame();
}

void TFormulFieldCheckBox::SetVisible(bool /*Value*/) {
  if (FShape) FShape->SetVisible(false);
}

void TFormulFieldCheckBox::UpdateControlFrame() {
  if (FControlFrame == cf_none || !FShape) {
    FFrameShape.reset();
    SetControlFrameControl(nullptr);
    return;
  }
  if (!FFrameShape) {
    FFrameShape = std::make_unique<TFormulShape>(FShape->Parent());
    FFrameShape->SetCursor(Qt::PointingHandCursor);
  }
  UpdateFormulShape(*FFrameShape, FField);
  FFrameShape->SetBoundsRect(FShape->BoundsRect().adjusted(-2, -2, 2, 2));
  FFrameShape->PenStyle = FControlFrame == cf_dash ? Qt::DashLine : Qt::SolidLine;
  FFrameShape->SetVisible(true);
  FFrameShape->Invalidate();
  SetControlFrameControl(FFrameShape.get());
}

void TFormulFieldCheckBox::FreeControls() {
  FFrameShape.reset();
  SetControlFrameControl(nullptr);
  TFormulRectangle::FreeControls();
}

// --- picture and line ------------------------------------------------------

void TFormulPicture::FreeControls() {
  Image.reset();
  TFormulElement::FreeControls();
}

void TFormulPicture::UpdateGraphic() {
  if (!Scaler() || !Source()) return;
  if (!Image) {
    Image = std::make_unique<TFormulImage>(Parent());
    SetControl(Image.get());
    if (const TFormPicture* p = SharedPictureByName(Source()->PictureName))
      Image->Picture = QImage::fromData(p->Data);
  }
  const TRect r = SourceRect();
  Image->SetBounds(HPix(r.Left), VPix(r.Top), HPix(r.Right) - HPix(r.Left),
                   VPix(r.Bottom) - VPix(r.Top));
}

void TFormulLine::FreeControls() {
  FLine.reset();
  TFormulElement::FreeControls();
}

void TFormulLine::UpdateGraphic() {
  if (!Scaler() || !Source()) return;
  if (!FLine) {
    FLine = std::make_unique<TAdvLine>(Parent());
    SetControl(FLine.get());
  }
  const TSourceElement& s = *Source();
  const TRect r = SourceRect();
  int left = HPix(std::min(r.Left, r.Right));
  int top = VPix(std::min(r.Top, r.Bottom));
  const int pw = std::max(HPix(s.PenWidth), 1);
  int width = std::abs(HPix(r.Right) - HPix(r.Left));
  int height = std::abs(VPix(r.Bottom) - VPix(r.Top));
  const QPoint p1 = s.p1(), p2 = s.p2();
  FLine->SetOdbicie((p1.x() < p2.x() && p1.y() < p2.y()) || (p2.x() < p1.x() && p2.y() < p1.y()));
  FLine->SetColor(ColorOfTColor(s.PenColor));
  FLine->PenStyle = PenStyleOf(s.PenStyle);
  FLine->PenWidth = pw;
  if (r.Top == r.Bottom) {
    left += pw / 2;
    if (pw == 1) width += 1;
    top -= pw / 2;
    height += pw;
  } else if (r.Left == r.Right) {
    left -= pw / 2;
    width += pw;
    top += pw / 2;
    if (pw == 1) height += 1;
  } else if (pw == 1) {
    width += 1;
    height += 1;
  }
  FLine->SetBounds(left, top, width, height);
  FLine->Invalidate();
}

// --- texts -----------------------------------------------------------------

void TFormulLabel::FreeControls() {
  FText.reset();
  TFormulElement::FreeControls();
}

void TFormulLabel::UpdateGraphic() {
  if (!Scaler() || !Source()) return;
  const TSourceElement& s = *Source();
  if (!FText) {
    FText = std::make_unique<TLabelForFormulLabel>(Parent());
    SetControl(FText.get());
  } else {
    FText->ClearMemValues();
  }
  TLabelForFormulLabel& t = *FText;
  t.Element = &s;
  t.SetTextStyle(tsNone);
  t.Alignment = s.Align;
  t.SetFontColor(ColorOfTColor(s.FontColor));
  if (s.BrushColor != clNone) {
    t.Color = ColorOfTColor(s.BrushColor);
    t.Transparent = false;
  }
  t.SetEscapement(s.angle);
  QFont font = t.Font();
  const QString name = SwappedFontName(Parent(), &s);
  if (!name.isEmpty()) font.setFamily(name);
  const TRect r = SourceRect();
  const int h = s.Height();
  SetFontCellHeight(font, IsQuarterTurn(s.angle) ? HPix(h) : VPix(h));
  if (IsQuarterTurn(s.angle)) {
    const int a0 = VPix(r.Right - r.Left);
    const int a = Scaler()->PixToLog(a0, false, true);
    const int top = VPix(2 * r.Top - a - r.Bottom);
    t.SetBounds(HPix(r.Left), top, HPix(r.Bottom) - HPix(r.Top) + 1,
                VPix(r.Right) - VPix(r.Left) + 1);
  } else {
    t.SetBounds(HPix(r.Left), VPix(r.Top), HPix(r.Right) - HPix(r.Left) + 1,
                VPix(r.Bottom) - VPix(r.Top) + 1);
  }
  font.setItalic(s.Italic > 0);
  t.FontWeight = s.FontWeight > 0 ? s.FontWeight : 400;
  t.SetFont(font);
  t.SetCaption(s.Caption);
  t.AutoAdjust = true;
  t.Squeeze = true;
  t.Invalidate();
}

int TFormulFieldLabel::FontHeight() const {
  return FText ? QFontMetrics(FText->Font()).height() : 0;
}

void TFormulFieldLabel::SetControlFrame(TControlFrame Value) {
  if (Value == FControlFrame) return;
  FControlFrame = Value;
  UpdateControlFrame();
}

void TFormulFieldLabel::UpdateControlFrame() {
  if ((FControlFrame != cf_dash && FControlFrame != cf_select) || !FText) {
    FShape.reset();
    SetControlFrameControl(nullptr);
    return;
  }
  if (!FShape) {
    FShape = std::make_unique<TFormulShape>(FText->Parent());
    FShape->SetCursor(Qt::PointingHandCursor);
  }
  UpdateFormulShape(*FShape, FText->Field);
  FShape->SetBoundsRect(FText->BoundsRect());
  FShape->PenStyle = FControlFrame == cf_dash ? Qt::DashLine : Qt::SolidLine;
  FShape->SetVisible(true);
  FShape->Invalidate();
  SetControlFrameControl(FShape.get());
}

void TFormulFieldLabel::FreeControls() {
  FShape.reset();
  SetControlFrameControl(nullptr);
  FText.reset();
  TFormulElement::FreeControls();
}

void TFormulFieldLabel::UpdateGraphic() {
  TFormulData* data = FormulData();
  if (!data || !Source() || !Scaler()) return;
  const TSourceElement& s = *Source();
  const TRect r = SourceRect();
  if (s.Hidden) {
    FBoundsRect = QRect(HPix(r.Left), VPix(r.Top), HPix(r.Right) - HPix(r.Left),
                        VPix(r.Bottom) - VPix(r.Top));
    return;
  }
  TFormulField* field = data->GetField_(s.Symbol(), s.SubSymbol);
  if (!field || field->Hidden()) return;
  if (!FText) {
    FText = std::make_unique<TLabelForFormulFieldLabel>(Parent());
    SetControl(FText.get());
  } else {
    FText->ClearMemValues();
  }
  TLabelForFormulFieldLabel& t = *FText;
  t.Element = &s;
  t.Field = field;
  t.AutoBreak = field->DataType() == dt_Text;
  t.Alignment = s.Align;
  t.Symbol = s.Symbol();
  t.SubSymbol = s.SubSymbol;
  t.ExtSymbol = s.ExtSymbol;
  t.LeftMargin = HPix(s.LeftMargin);
  t.RightMargin = HPix(s.RightMargin);
  auto* panel = qobject_cast<TFormulPanel*>(Parent());
  const bool onScreen = panel && panel->ParentScrollBox();
  t.StrikeLineWidth = StrikeoutNoScreen() && onScreen ? 0 : HPix(2);
  t.SetUpperCase(data->UpperCaseDoc());
  QFont font = t.Font();
  const QString name = SwappedFontName(Parent(), &s);
  font.setFamily(name.isEmpty() ? data->FontNameDoc() : name);
  if (font.family().isEmpty()) font.setFamily(QStringLiteral("Arial"));
  const int style = data->FontStyleDoc();
  font.setBold(style & 1);
  font.setItalic(style & 2);
  font.setUnderline(style & 4);
  font.setStrikeOut(style & 8);
  t.DefLineCount = s.LineCount;
  t.SetFontColor(ColorOfTColor(s.FontColor != 0 ? s.FontColor : data->FontColorDoc()));
  const bool turned = IsQuarterTurn(s.angle);
  int height;
  if (s.DefFontHeight > 0) {
    height = turned ? HPix(s.DefFontHeight) : VPix(s.DefFontHeight);
  } else {
    const int lines = s.LineCount == 0 ? 1 : s.LineCount;
    height = (turned ? HPix(s.Height()) : VPix(s.Height())) / lines;
  }
  SetFontCellHeight(font, height);
  if (turned)
    t.SetBounds(HPix(r.Left), VPix(r.Top), VPix(r.Right) - VPix(r.Left),
                HPix(r.Bottom) - HPix(r.Top));
  else
    t.SetBounds(HPix(r.Left), VPix(r.Top), HPix(r.Right) - HPix(r.Left),
                VPix(r.Bottom) - VPix(r.Top));
  if (s.Italic > 0) font.setItalic(true);
  t.FontWeight = s.FontWeight != 0 ? s.FontWeight : (font.bold() ? 700 : 400);
  t.SetFont(font);
  if (t.Caption().isEmpty()) t.SetCaption(s.Caption);
  t.SetEscapement(s.angle);
  t.Squeeze = true;
  if (FShape) UpdateControlFrame();
  t.Invalidate();
}

void TFormulFieldLabel::UpdateData(const TFormulFieldList& FieldList) {
  TFormulElement::UpdateData(FieldList);
  if (!FText) return;
  TFormulData* data = FormulData();
  TLabelForFormulFieldLabel& t = *FText;
  t.ClearMemValues();
  if (data) {
    QFont font = t.Font();
    if (!data->FontNameDoc().isEmpty() && Source()->FontName.isEmpty() &&
        font.family() != data->FontNameDoc())
      font.setFamily(data->FontNameDoc());
    const int style = data->FontStyleDoc();
    const bool bold = style & 1;
    if (font.bold() != bold || font.italic() != bool(style & 2)) {
      font.setBold(bold);
      font.setItalic(style & 2);
      if (Source()->FontWeight == 0) t.FontWeight = bold ? 700 : 400;
    }
    t.SetFont(font);
    if (data->FontColorDoc() != 0 && Source()->FontColor == 0)
      t.SetFontColor(ColorOfTColor(data->FontColorDoc()));
    t.SetUpperCase(data->UpperCaseDoc());
  }
  t.UpdateData(FieldList);
}

std::unique_ptr<TFormulElement> CreateFormulElement(TFormulData* AData,
                                                    const TSourceElement* ASource, QWidget* AParent,
                                                    TScaler* AScaler) {
  if (dynamic_cast<const TSourceLine*>(ASource))
    return std::make_unique<TFormulLine>(AData, ASource, AParent, AScaler);
  if (dynamic_cast<const TSourceRectangle*>(ASource) ||
      dynamic_cast<const TSourceBackground*>(ASource))
    return std::make_unique<TFormulRectangle>(AData, ASource, AParent, AScaler);
  if (dynamic_cast<const TSourceEllipse*>(ASource))
    return std::make_unique<TFormulEllipse>(AData, ASource, AParent, AScaler);
  if (dynamic_cast<const TSourceText*>(ASource))
    return std::make_unique<TFormulLabel>(AData, ASource, AParent, AScaler);
  if (dynamic_cast<const TSourceField*>(ASource))
    return std::make_unique<TFormulFieldLabel>(AData, ASource, AParent, AScaler);
  if (dynamic_cast<const TSourceCheckBox*>(ASource))
    return std::make_unique<TFormulFieldCheckBox>(AData, ASource, AParent, AScaler);
  if (dynamic_cast<const TSourcePicture*>(ASource))
    return std::make_unique<TFormulPicture>(AData, ASource, AParent, AScaler);
  return nullptr;
}

// --- the list --------------------------------------------------------------

int TFormulElementList::Add(std::unique_ptr<TFormulElement> AFormulElement) {
  SortList.reset();
  FItems.push_back(std::move(AFormulElement));
  return Count() - 1;
}

void TFormulElementList::DestroyElements() {
  SortList.reset();
  while (!FItems.empty()) FItems.pop_back();
}

TFormulElement* TFormulElementList::ElementByControl(const TElementControl* Control) const {
  for (const auto& e : FItems)
    if (e->Control() == Control) return e.get();
  return nullptr;
}

TFormulElement* TFormulElementList::ElementByLongSymbol(const QString& LSymbol) const {
  if (!SortList) {
    SortList = std::make_unique<vaxo::TStringList>();
    SortList->SetCaseSensitive(false);
    SortList->SetDuplicates(dupIgnore);
    SortList->SetSorted(true);
    for (const auto& e : FItems) {
      const TSourceElement* s = e->Source();
      if (!s || s->Symbol().isEmpty()) continue;
      SortList->AddObject(MakeLongSymbol(s->Symbol(), s->SubSymbol).toStdString(), e.get());
    }
  }
  int i = 0;
  if (!SortList->Find(LSymbol.toStdString(), i)) return nullptr;
  return SortList->ObjectAs<TFormulElement>(i);
}

TFormulElement* TFormulElementList::ElementByPoint(QPoint Pt, int Dx, int Dy,
                                                   bool WithSymbol) const {
  for (auto it = FItems.rbegin(); it != FItems.rend(); ++it) {
    TFormulElement* e = it->get();
    const TElementControl* c = e->Control();
    const TSourceElement* s = e->Source();
    if (!c || !c->Visible() || !s || s->NoEdit) continue;
    if (WithSymbol && s->Symbol().isEmpty()) continue;
    const QRect b = c->BoundsRect();
    const int l = b.left() - Dx, t = b.top() - Dy;
    const int r = b.left() + b.width() - 1 + Dx, btm = b.top() + b.height() - 1 + Dy;
    if (Pt.x() >= l && Pt.x() <= r && Pt.y() >= t && Pt.y() <= btm) return e;
  }
  return nullptr;
}

void TFormulElementList::UpdateData(const TFormulFieldList& FieldList) {
  for (const auto& e : FItems) e->UpdateData(FieldList);
}

void TFormulElementList::UpdateGraphic() {
  for (const auto& e : FItems) e->UpdateGraphic();
}

void TFormulElementList::UpdateVisible() {
  for (const auto& e : FItems) e->SetVisible(e->LayerVisible());
}

}  // namespace app
