#include "app/layout/corrections/correct_field_rectangle.h"

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/layout_check.h"
#include "app/layout/metafile/meta_graphic.h"

namespace app {

namespace {

constexpr TPlexo2Color kAqua = 0xFFFF00;  // RGB(0, 255, 255) as 0x00BBGGRR

}  // namespace

void TPlexo2CorrectFieldRectangle::Paint(TPaintParams& aPaintParams) {
  auto* pen = dynamic_cast<TPlexo2Pen*>(AttributeByClass(&TPlexo2Pen::StaticClass()));
  auto* brush = dynamic_cast<TPlexo2Brush*>(AttributeByClass(&TPlexo2Brush::StaticClass()));
  if (VisibleMouseFrame() || VisibleCalcFrame() || VisibleDataRequiredFrame()) {
    // The frame of the pointer wins: lay the highlight out afresh.
    SetState(0);
    if (pen) pen->SetState(0);
    if (brush) brush->SetState(0);
    if (Transform(aPaintParams)) TPlexo2FieldRectangle::Paint(aPaintParams);
    return;
  }
  if (!Transform(aPaintParams) || !CheckPaint(aPaintParams)) return;
  pen = dynamic_cast<TPlexo2Pen*>(AttributeByClass(&TPlexo2Pen::StaticClass()));
  brush = dynamic_cast<TPlexo2Brush*>(AttributeByClass(&TPlexo2Brush::StaticClass()));
  LAYOUT_CHECK(pen && brush);
  brush->SetColor(kAqua);
  pen->SetStyle(PenStyleBit(psDash));
  pen->SetColor(kAqua);
  pen->SetState(0);
  PaintAttributes(aPaintParams);
  LAYOUT_CHECK(aPaintParams.MetaGraphic != nullptr);
  TPlexo2MetaGraphic& recorder = *aPaintParams.MetaGraphic;
  // Twice "pen and not destination" leaves pen and destination: the box
  // tints the page and the print under it stays readable.
  recorder.UseROP(R2_MASKPENNOT);
  recorder.Polygon(FXY);
  recorder.Polygon(FXY);
  recorder.UseROP(R2_COPYPEN);
}

}  // namespace app
