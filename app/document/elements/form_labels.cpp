#include "app/document/elements/form_labels.h"

#include <QPalette>

#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/view/formul_panel.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/text/text_routines.h"

namespace app {

bool& StrikeoutNoScreen() {
  static bool value = false;
  return value;
}

TLabelForFormulLabel::TLabelForFormulLabel(QWidget* AOwner) : TElementControl(AOwner) {
  FFont.setFamily(QStringLiteral("Arial"));
}

void TLabelForFormulLabel::SetCaption(const QString& v) {
  if (v == FCaption) return;
  FCaption = v;
  ClearMemValues();
  Invalidate();
}

void TLabelForFormulLabel::SetEscapement(int v) {
  while (v < 0) v += 360;
  while (v > 360) v -= 360;
  if (v == fEscapement) return;
  fEscapement = v;
  ClearMemValues();
  Invalidate();
}

void TLabelForFormulLabel::SetTextStyle(TTextStyle v) {
  if (v == fTextStyle) return;
  fTextStyle = v;
  Invalidate();
}

void TLabelForFormulLabel::SetFont(const QFont& f) {
  if (f == FFont) return;
  FFont = f;
  ClearMemValues();
  Invalidate();
}

void TLabelForFormulLabel::SetFontColor(const QColor& c) {
  if (c == FFontColor) return;
  FFontColor = c;
  Invalidate();
}

void TLabelForFormulLabel::Paint(QPainter& Canvas) {
  TextToDraw = FCaption;
  const QRect r(QPoint(0, 0), QPoint(Width(), Height()));
  if (!Transparent && Color.alpha() != 0) Canvas.fillRect(QRect(0, 0, Width(), Height()), Color);
  unsigned format = Alignment == ea_Right ? DT_RIGHT : Alignment == ea_Center ? DT_CENTER : DT_LEFT;
  DrawLabel(Canvas, r, format, -1);
}

int TLabelForFormulLabel::ResolveAliasLevel(int AALevel) const {
  if (AALevel >= 0) return AALevel;
  if (auto* panel = qobject_cast<TFormulPanel*>(Parent())) return panel->AliasLevel();
  return GetApliParams()->GetParam(QStringLiteral("AALevel")).toInt();
}

void TLabelForFormulLabel::DrawTextPass(QPainter& Canvas, const QString& Text, QRect Rect,
                                        unsigned Format, int AALevel, const QColor& Colour) {
  Canvas.save();
  QFont font = FFont;
  SetFontWeightEscapement(font, FontWeight, fEscapement * 10);
  Canvas.setFont(MemValues.LogFontSet && AALevel <= 0 ? MemValues.LogFont : font);
  Canvas.setPen(Colour);
  const int multi = DefLineCount > 1 || MemValues.MultiLine ? 1 : 0;
  if (fEscapement != 0 && fEscapement != 360) {
    // A quarter-turned label draws in its own turned box.
    const int w = Rect.width(), h = Rect.height();
    QRect turned = Rect;
    if (fEscapement == 90) {
      Canvas.translate(0, h - 1);
      Canvas.rotate(-90);
      turned = QRect(QPoint(0, 0), QPoint(h - 1, w - 1));
    } else if (fEscapement == 180) {
      Canvas.translate(w - 1, h - 1);
      Canvas.rotate(180);
      turned = QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
    } else if (fEscapement == 270) {
      Canvas.translate(w - 1, 0);
      Canvas.rotate(90);
      turned = QRect(QPoint(0, 0), QPoint(h - 1, w - 1));
    } else {
      Canvas.rotate(-fEscapement);
    }
    if (AutoAdjust)
      DrawLabelText(Canvas, Text, turned, MemValues, AALevel, RightMargin, LeftMargin, Squeeze,
                    AutoAdjust, AutoBreak, multi, Format);
    else
      Canvas.drawText(turned.topLeft() + QPoint(0, QFontMetrics(Canvas.font()).ascent()), Text);
    Canvas.restore();
    return;
  }
  const TSourceElement* e = Element;
  if (e && e->EqualSpansChar && (Text.size() <= e->MaxChars || e->NoStretchEqualSpansChar)) {
    DrawSpacedText(Canvas, Text, Rect, e->MaxChars, Format);
  } else if (AutoAdjust || Squeeze) {
    DrawLabelText(Canvas, Text, Rect, MemValues, AALevel, RightMargin, LeftMargin, Squeeze,
                  AutoAdjust, AutoBreak, multi, Format);
  } else {
    int flags = Qt::AlignTop | (Format & DT_RIGHT    ? Qt::AlignRight
                                : Format & DT_CENTER ? Qt::AlignHCenter
                                                     : Qt::AlignLeft);
    if (Format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
    Canvas.drawText(Rect, flags, Text);
  }
  Canvas.restore();
}

void TLabelForFormulLabel::DrawLabel(QPainter& Canvas, QRect Rect, unsigned Format, int AALevel) {
  if (!Parent() || (Rect.width() <= 2 && Rect.height() <= 2)) return;
  const int level = ResolveAliasLevel(AALevel);
  QString text = TextToDraw;
  if (FUpperCase) text = WideStrUpper(text);
  if ((Format & DT_CALCRECT) && text.isEmpty()) text += u' ';
  if (fTextStyle != tsNone) {
    const QPalette pal;
    QColor shadow = pal.color(QPalette::Dark), light = pal.color(QPalette::Light);
    if (fTextStyle == tsRecessed) std::swap(shadow, light);
    DrawTextPass(Canvas, text, Rect.translated(1, 1), Format, level, shadow);
    DrawTextPass(Canvas, text, Rect.translated(-1, -1), Format, level, light);
  }
  DrawTextPass(Canvas, text, Rect, Format, level,
               Enabled ? FFontColor : QPalette().color(QPalette::Disabled, QPalette::Text));
}

void TLabelForFormulFieldLabel::SetUpperCase(bool v) {
  TLabelForFormulLabel::SetUpperCase(v && !(Field && Field->NoUpperCase()));
}

void TLabelForFormulFieldLabel::UpdateData(const TFormulFieldList& FormulFields) {
  if (TFormulField* f = FormulFields.FieldBySymbol(Symbol)) SetCaption(f->ValueVisible());
}

QString TLabelForFormulFieldLabel::ApplyMask(const QString& Text, const QString& Mask,
                                             unsigned Format, int MaxChars) {
  if (Mask.isEmpty() || (Format & DT_CENTER)) return Text;
  const bool right = Format & DT_RIGHT;
  QString out;
  int m = right ? static_cast<int>(Mask.size()) - 1 : 0;
  const int n = static_cast<int>(Text.size());
  for (int k = 0; k < n; ++k) {
    const QChar c = Text.at(right ? n - 1 - k : k);
    QChar put = c;
    bool keep = true;
    if (m >= 0 && m < Mask.size()) {
      const QChar cell = Mask.at(m);
      if (cell.unicode() == 0)
        keep = false;
      else if (cell.unicode() != 1)
        put = cell;
      m += right ? -1 : 1;
    }
    if (!keep) continue;
    if (right)
      out.prepend(put);
    else
      out.append(put);
  }
  return out.size() > MaxChars ? Text : out;
}

void TLabelForFormulFieldLabel::DrawLabel(QPainter& Canvas, QRect Rect, unsigned Format,
                                          int AALevel) {
  const TSourceElement* e = Element;
  QString text = TextToDraw;
  if (e && !e->Mask.isEmpty()) text = ApplyMask(text, e->Mask, Format, e->MaxChars);
  const int maxChars = e ? e->MaxChars : 0;
  if (maxChars == 0 || (text.size() > maxChars && Escapement() != 0)) {
    switch (Escapement()) {
      case 0:
      case 360:
        Rect.setLeft(Rect.left() + LeftMargin);
        Rect.setRight(Rect.right() - RightMargin);
        break;
      case 90:
        Rect.setTop(Rect.top() - LeftMargin);
        Rect.setBottom(Rect.bottom() + RightMargin);
        break;
      case 180:
        Rect.setLeft(Rect.left() - LeftMargin);
        Rect.setRight(Rect.right() + RightMargin);
        break;
      case 270:
        Rect.setTop(Rect.top() + LeftMargin);
        Rect.setBottom(Rect.bottom() - RightMargin);
        break;
      default:
        break;
    }
  }
  bool isStrikeChar = false;
  if (Field && !Field->StrikeOutChar().isNull())
    isStrikeChar = WideStrUpper(text) == WideStrUpper(QString(Field->StrikeOutChar()));
  const TStrikeOutField so = Field ? Field->StrikeOut() : sof_None;
  const bool hideText = ((so == sof_ByChar || so == sof_ByNullAndChar) && isStrikeChar) ||
                        (so == sof_ByNullAndChar && text.isEmpty());
  if (!hideText) {
    const QString saved = TextToDraw;
    TextToDraw = text;
    TLabelForFormulLabel::DrawLabel(Canvas, Rect, Format, AALevel);
    TextToDraw = saved;
  }
  if (Field && StrikeLineWidth > 0) {
    bool strike = false;
    switch (so) {
      case sof_Ever:
        strike = true;
        break;
      case sof_OnlyNull:
        strike = text.isEmpty();
        break;
      case sof_ByChar:
        strike = isStrikeChar;
        break;
      case sof_ByNullAndChar:
        strike = text.isEmpty() || isStrikeChar;
        break;
      case sof_None:
        break;
    }
    if (strike) DrawStrikeOut(Canvas);
  }
}

void TLabelForFormulFieldLabel::DrawStrikeOut(QPainter& Canvas) {
  if (!Field) return;
  const int w = StrikeLineWidth;
  const int W = Width(), H = Height();
  Canvas.save();
  Canvas.setPen(QPen(FontColor(), w, Qt::SolidLine, Qt::FlatCap));
  switch (Field->StrikeOutType()) {
    case sot_Cross:
      Canvas.drawLine(0, w / 2, W, H - w / 2 - w % 2);
      Canvas.drawLine(W, w / 2, 0, H - w / 2 - w % 2);
      break;
    case sot_UpLeftDownRightLine:
      Canvas.drawLine(0, w / 2, W, H - w / 2 - w % 2);
      break;
    case sot_HorzLine:
      Canvas.drawLine(0, H / 2, W, H / 2);
      break;
    case sot_None:
      break;
  }
  Canvas.restore();
}

}  // namespace app
