#pragma once
// The labels that draw a form's printed texts and its field values: fitted
// to their boxes, turned by whole quarter turns, drawn one character to a
// cell for comb boxes, masked, and struck out when a field is empty.
#include <QColor>
#include <QFont>
#include <QString>

#include "app/document/drawing/label_text.h"
#include "app/document/elements/element_controls.h"

namespace app {

class TFormulField;
class TFormulFieldList;

enum TTextStyle { tsNone, tsRaised, tsRecessed };

// When on, field labels shown on screen (panels in a form scroll box) draw
// no strike-out lines; printed pages keep them. The document window sets it.
bool& StrikeoutNoScreen();

class TLabelForFormulLabel : public TElementControl {
 public:
  explicit TLabelForFormulLabel(QWidget* AOwner = nullptr);

  const QString& Caption() const { return FCaption; }
  // A changed text clears the fitting and repaints.
  void SetCaption(const QString& v);
  int Escapement() const { return fEscapement; }
  // Brought into 0 … 360; a change repaints.
  void SetEscapement(int v);
  TTextStyle TextStyle() const { return fTextStyle; }
  void SetTextStyle(TTextStyle v);
  const QFont& Font() const { return FFont; }
  // A changed font clears the fitting and repaints.
  void SetFont(const QFont& f);
  QColor FontColor() const { return FFontColor; }
  void SetFontColor(const QColor& c);
  // Opaque labels fill their box with Color first.
  QColor Color;
  bool Transparent = true;
  TElementAlign Alignment = ea_Left;
  int FontWeight = 400;
  bool Squeeze = false;
  bool AutoAdjust = false;
  int DefLineCount = 1;
  int RightMargin = 0;
  int LeftMargin = 0;
  bool AutoBreak = false;
  bool Enabled = true;
  bool UpperCase() const { return FUpperCase; }
  virtual void SetUpperCase(bool v) { FUpperCase = v; }
  const TSourceElement* Element = nullptr;
  TLabelMemValues MemValues;
  QString TextToDraw;

  void ClearMemValues() { MemValues.Clear(); }
  void Paint(QPainter& Canvas) override;
  // Draws Text into Rect (the label's own pixels) with the alignment and
  // line flags; AALevel -1 takes the panel's level.
  virtual void DrawLabel(QPainter& Canvas, QRect Rect, unsigned Format, int AALevel);

 protected:
  void DrawTextPass(QPainter& Canvas, const QString& Text, QRect Rect, unsigned Format, int AALevel,
                    const QColor& Colour);
  int ResolveAliasLevel(int AALevel) const;

 private:
  QString FCaption;
  int fEscapement = 0;
  TTextStyle fTextStyle = tsNone;
  bool FUpperCase = false;
  QFont FFont;
  QColor FFontColor = Qt::black;
};

class TLabelForFormulFieldLabel : public TLabelForFormulLabel {
 public:
  using TLabelForFormulLabel::TLabelForFormulLabel;
  QString Symbol, SubSymbol, ExtSymbol;
  TFormulField* Field = nullptr;
  int StrikeLineWidth = 0;
  // The field keeps mixed case when it says so.
  void SetUpperCase(bool v) override;
  // The field of the label's symbol gives the text shown.
  void UpdateData(const TFormulFieldList& FormulFields);
  void DrawLabel(QPainter& Canvas, QRect Rect, unsigned Format, int AALevel) override;
  virtual void DrawStrikeOut(QPainter& Canvas);
  // The text after the element's mask; the plain text when the masked one
  // would not fit MaxChars.
  static QString ApplyMask(const QString& Text, const QString& Mask, unsigned Format, int MaxChars);
};

}  // namespace app
