#include "app/layout/views/field_editors.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/design/page_painter.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/elements/simple_elements.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/units/geometry.h"
#include "app/layout/views/document_viewer.h"

namespace app {

namespace {

const QString kEmptyPage = QStringLiteral(
    "<root><GRAPHICS><PAGEDEF ID=\"1\"><FONT ID=\"2\"></FONT></PAGEDEF></GRAPHICS></root>");

// Every Windows line break counts two characters; the plain-text edit's one.
int WinToPlain(const QString& winText, int position) {
  int breaks = 0;
  for (int i = 0; i + 1 < position && i + 1 < winText.size(); ++i)
    if (winText[i] == u'\r' && winText[i + 1] == u'\n') ++breaks;
  return position - breaks;
}

int PlainToWin(const QString& plainText, int position) {
  int breaks = 0;
  for (int i = 0; i < position && i < plainText.size(); ++i)
    if (plainText[i] == u'\n') ++breaks;
  return position + breaks;
}

TRect RectOf(TPlexo2BasicGraph* element) {
  TPaintParams params;
  return element->GetRect(params, false);
}

}  // namespace

// ---------------------------------------------------------------- base

TPlexo2VCLCustomEdit::TPlexo2VCLCustomEdit(QWidget* parent) : TPlexo2VCLCustomPagePanel(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setCursor(Qt::IBeamCursor);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
}

void TPlexo2VCLCustomEdit::SetColorEdit(const QColor& value) {
  if (value == FColorEdit) return;
  FColorEdit = value;
  if (hasFocus()) SetBackground(FColorEdit);
}

void TPlexo2VCLCustomEdit::SetBackground(const QColor& color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color);
  setPalette(pal);
  update();
}

QColor TPlexo2VCLCustomEdit::Background() const { return palette().color(QPalette::Window); }

TPlexo2FormulDesign* TPlexo2VCLCustomEdit::GetGraphicsDefs() const {
  return FGraphicsDefinitionsVCL ? FGraphicsDefinitionsVCL->GraphicDefs() : nullptr;
}

TPlexo2FormulDesign* TPlexo2VCLCustomEdit::NewPrivateDesign(const QString& text) {
  SetPageDefID(1);
  FreePagePainter();
  FGraphicsDefinitionsVCL = std::make_unique<TPlexo2VCLGraphicsDefinitions>();
  auto* design = new TPlexo2FormulDesign();
  FGraphicsDefinitionsVCL->SetGraphicDefs(design);
  design->LoadFromStrings({text});
  UpdatePagePainter();
  return design;
}

bool TPlexo2VCLCustomEdit::SpecialKeyDown(int key) {
  bool used = false;
  if (FOnSpecialKeyDown) FOnSpecialKeyDown(this, key, used);
  return used;
}

void TPlexo2VCLCustomEdit::SendToViewer(QKeyEvent* event) {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* viewer = dynamic_cast<TPlexo2VCLCustomDocumentViewer*>(w)) {
      viewer->ViewerKeyDown(event);
      return;
    }
}

void TPlexo2VCLCustomEdit::FireChange() {
  if (FOnChange) FOnChange(this);
}

// ---------------------------------------------------------------- hidden memo

THideMemo::THideMemo(TPlexo2VCLPrecisionEdit* editor) : QPlainTextEdit(editor), FEditor(editor) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFrameStyle(QFrame::NoFrame);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setTabChangesFocus(true);
  setGeometry(0, 0, 0, 0);
  hide();
}

QString THideMemo::WinText() const { return toPlainText().replace(u'\n', QStringLiteral("\r\n")); }

int THideMemo::WinSelStart() const {
  return PlainToWin(toPlainText(), textCursor().selectionStart());
}

int THideMemo::WinSelLength() const {
  const QString plain = toPlainText();
  const QTextCursor c = textCursor();
  return PlainToWin(plain, c.selectionEnd()) - PlainToWin(plain, c.selectionStart());
}

void THideMemo::SetWinSelection(int start, int length) {
  const QString win = WinText();
  const int a = WinToPlain(win, start);
  const int b = WinToPlain(win, start + length);
  QTextCursor c = textCursor();
  const int size = static_cast<int>(toPlainText().size());
  c.setPosition(std::clamp(a, 0, size));
  c.setPosition(std::clamp(b, 0, size), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

void THideMemo::SetWinText(const QString& text) {
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  setPlainText(plain);
}

void THideMemo::keyPressEvent(QKeyEvent* event) {
  auto* floatEdit = dynamic_cast<TPlexo2VCLFloatEdit*>(FEditor);
  const bool direct = floatEdit && floatEdit->StdEdit() && isVisible();
  if (direct) {
    const int key = event->key();
    const bool lineBreak = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp ||
        key == Qt::Key_PageDown || (lineBreak && !FEditor->AcceptsLineBreak())) {
      FEditor->KeyDown(event);
      return;
    }
  }
  const QString typed = event->text();
  const bool inserts = !typed.isEmpty() && typed[0].isPrint();
  const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (FMaxLength > 0 && (inserts || lineBreak)) {
    const int added = lineBreak ? 2 : static_cast<int>(typed.size());
    if (WinText().size() - WinSelLength() + added > FMaxLength) return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void THideMemo::wheelEvent(QWheelEvent* event) {
  QWidget* panel = parentWidget() ? parentWidget()->parentWidget() : nullptr;
  if (panel) {
    QWheelEvent copy(event->position(), event->globalPosition(), event->pixelDelta(),
                     event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                     event->inverted());
    QCoreApplication::sendEvent(panel, &copy);
  }
  event->accept();
}

TEditPopupMenuEdit::TEditPopupMenuEdit(QWidget* parent) : QMenu(parent) {
  FUndo = addAction(QStringLiteral("Cofnij"));
  FUsun = addAction(QStringLiteral("Usun"));
  FKopiuj = addAction(QStringLiteral("Kopiuj"));
  FWklej = addAction(QStringLiteral("Wklej"));
  FWytnij = addAction(QStringLiteral("Wytnij"));
  addSeparator();
  FZaznaczWszystko = addAction(QStringLiteral("Zaznacz wszystko"));
}

// ---------------------------------------------------------------- precision

TPlexo2VCLPrecisionEdit::TPlexo2VCLPrecisionEdit(QWidget* parent) : TPlexo2VCLCustomEdit(parent) {
  hideMemo = new THideMemo(this);
  connect(hideMemo, &QPlainTextEdit::textChanged, this, [this] { OnMemoChange(); });
  FPopupMenu = new TEditPopupMenuEdit(this);
  connect(FPopupMenu->FUndo, &QAction::triggered, this, [this] { UndoCmd(); });
  connect(FPopupMenu->FUsun, &QAction::triggered, this, [this] { ClearSelectionCmd(); });
  connect(FPopupMenu->FKopiuj, &QAction::triggered, this, [this] { CopyToClipboardCmd(); });
  connect(FPopupMenu->FWklej, &QAction::triggered, this, [this] { PasteFromClipboardCmd(); });
  connect(FPopupMenu->FWytnij, &QAction::triggered, this, [this] { CutToClipboardCmd(); });
  connect(FPopupMenu->FZaznaczWszystko, &QAction::triggered, this, [this] { SelectAllCmd(); });
}

TPlexo2VCLPrecisionEdit::~TPlexo2VCLPrecisionEdit() {
  disconnect(hideMemo, nullptr, this, nullptr);
}

TPlexo2TextElement* TPlexo2VCLPrecisionEdit::GetTextElement() const {
  if (FTextElement) return FTextElement;
  TPlexo2PagePainter* painter = PagePainter();
  if (painter && painter->PageDefinition())
    return dynamic_cast<TPlexo2TextElement*>(painter->PageDefinition()->ElementByID(3));
  return nullptr;
}

void TPlexo2VCLPrecisionEdit::SetTextElement(TPlexo2TextElement* value) {
  if (value == FTextElement) return;
  FTextElement = value;
  FTextElementIsCopy = false;
  FreePagePainter();
  FGraphicsDefinitionsVCL.reset();
  UpdateTextElement();
}

void TPlexo2VCLPrecisionEdit::UpdateTextElement() {
  if (!FTextElement) return;
  if (!FTextElementIsCopy) {
    TPlexo2FormulDesign* design = NewPrivateDesign(kEmptyPage);
    TPlexo2PagePainter* painter = PagePainter();
    if (!design || !painter || !painter->PageDefinition()) return;
    TPlexo2Ref<TPlexo2BasicGraph> copy(FTextElement->GetDuplicate(true));
    auto* element = dynamic_cast<TPlexo2TextElement*>(copy.get());
    if (!element) return;
    element->SetID(3);
    // The copy shows what is typed, never the document's value.
    element->Include(bgs_NoTextChange);
    const TRect r = RectOf(element);
    element->MovePosition(QPoint(-r.Left, -r.Top));
    FTextElement = element;
    FTextElementIsCopy = true;
    FText = Plexo2SplitLines(element->GetText());
    if (FText.isEmpty()) FText.append(QString());
    painter->PageDefinition()->AddElement(element);
    hideMemo->SetMaxLength(element->GetMaxChars());
    return;
  }
  FTextElement->SetText(GetText());
  FTextElement->Exclude(bgs_transform);
}

void TPlexo2VCLPrecisionEdit::Update() {
  UpdateTextElement();
  if (TPlexo2PagePainter* painter = PagePainter()) painter->Update();
}

void TPlexo2VCLPrecisionEdit::DoSetText(const QString& value) {
  QStringList lines = Plexo2SplitLines(value);
  if (lines.isEmpty()) lines.append(QString());
  if ((value.endsWith(u'\n') || value.endsWith(u'\r')) && !lines.last().isEmpty())
    lines.append(QString());
  if (lines == FText) {
    PushToMemo();
  } else {
    FText = lines;
  }
  SetSelStart(FSelStart);
  Update();
  update();
  Change();
}

int TPlexo2VCLPrecisionEdit::TextLength() const {
  int total = 0;
  for (const QString& line : FText) total += static_cast<int>(line.size()) + 2;
  return total;
}

void TPlexo2VCLPrecisionEdit::SetSelStart(int value) {
  FSelStart = std::clamp(value, 0, TextLength());
  update();
}

void TPlexo2VCLPrecisionEdit::SetSelLength(int value) {
  FSelLength = value;
  update();
}

QString TPlexo2VCLPrecisionEdit::SelText() const { return GetText().mid(FSelStart, FSelLength); }

void TPlexo2VCLPrecisionEdit::SetSelText(const QString& value) {
  const QString text = GetText();
  const int start = FSelStart;
  SetText(text.left(start) + value + text.mid(start + FSelLength));
  FSelStart = start;
  SetSelLength(static_cast<int>(value.size()));
}

void TPlexo2VCLPrecisionEdit::Change() {
  update();
  FireChange();
}

// -- exchange with the hidden control

void TPlexo2VCLPrecisionEdit::PushToMemo() {
  const QString text = GetText();
  if (hideMemo->WinText() != text) {
    const QSignalBlocker block(hideMemo);
    hideMemo->SetWinText(text);
    hideMemo->SetWinSelection(FSelStart, FSelLength);
    hideMemo->document()->clearUndoRedoStacks(QTextDocument::UndoAndRedoStacks);
    OnMemoChange();
  } else if (hideMemo->WinSelStart() != FSelStart || hideMemo->WinSelLength() != FSelLength) {
    hideMemo->SetWinSelection(FSelStart, FSelLength);
  }
}

void TPlexo2VCLPrecisionEdit::PullFromMemo() {
  FPulling = true;
  const QString text = hideMemo->WinText();
  if (text != GetText()) {
    FText = Plexo2SplitLines(text);
    if (FText.isEmpty() || text.endsWith(u'\n')) FText.append(QString());
    TextChangedByUser();
  }
  FSelStart = hideMemo->WinSelStart();
  FSelLength = hideMemo->WinSelLength();
  FPulling = false;
  Update();
  update();
}

void TPlexo2VCLPrecisionEdit::OnMemoChange() {
  if (FPulling) return;
  const QString before = GetText();
  PullFromMemo();
  if (before != GetText()) Change();
}

void TPlexo2VCLPrecisionEdit::RunCommand(const std::function<void()>& command) {
  PushToMemo();
  command();
  PullFromMemo();
}

void TPlexo2VCLPrecisionEdit::ClearSelectionCmd() {
  RunCommand([this] { hideMemo->textCursor().removeSelectedText(); });
}
void TPlexo2VCLPrecisionEdit::CopyToClipboardCmd() {
  RunCommand([this] { hideMemo->copy(); });
}
void TPlexo2VCLPrecisionEdit::CutToClipboardCmd() {
  RunCommand([this] { hideMemo->cut(); });
}
void TPlexo2VCLPrecisionEdit::PasteFromClipboardCmd() {
  RunCommand([this] { hideMemo->paste(); });
}
void TPlexo2VCLPrecisionEdit::SelectAllCmd() {
  RunCommand([this] { hideMemo->selectAll(); });
}
void TPlexo2VCLPrecisionEdit::UndoCmd() {
  RunCommand([this] { hideMemo->undo(); });
}

// -- keys

bool TPlexo2VCLPrecisionEdit::AcceptsLineBreak() const {
  TPlexo2TextElement* element = GetTextElement();
  if (!element) return false;
  const int maxLines = element->GetMaxLines();
  return maxLines <= 0 || FText.size() < maxLines;
}

void TPlexo2VCLPrecisionEdit::RouteKey(QKeyEvent* event) {
  const int key = event->key();
  TPlexo2TextElement* element = GetTextElement();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp ||
      key == Qt::Key_PageDown ||
      ((key == Qt::Key_Up || key == Qt::Key_Down) && (!element || element->LineCount() <= 1))) {
    SendToViewer(event);
    return;
  }
  if (!element) return;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (!AcceptsLineBreak()) {
      QApplication::beep();
      return;
    }
  }
  PushToMemo();
  hideMemo->Key(event);
  PullFromMemo();
}

void TPlexo2VCLPrecisionEdit::keyPressEvent(QKeyEvent* event) {
  // The host hears every key first; a key it used goes no further.
  if (SpecialKeyDown(event->key())) return;
  RouteKey(event);
  if (!hasFocus() && focusPolicy() != Qt::NoFocus && isVisible()) setFocus(Qt::OtherFocusReason);
}

void TPlexo2VCLPrecisionEdit::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

// -- mouse

void TPlexo2VCLPrecisionEdit::mousePressEvent(QMouseEvent* event) {
  if (FDbClick) return;
  if (isEnabled() && !hasFocus()) {
    FMouseFocused = true;
    setFocus(Qt::MouseFocusReason);
  }
  if (event->button() == Qt::LeftButton) {
    FZaznaczanie = true;
    FSelLength = 0;
    FZazStart = CalcTextPositionFromPoint(DPToLP(event->position().toPoint()));
    SetSelStart(FZazStart);
  } else if (event->button() == Qt::RightButton) {
    PushToMemo();
    FPopupMenu->FUndo->setEnabled(hideMemo->document()->isUndoAvailable());
    FPopupMenu->FUsun->setEnabled(FSelLength != 0);
    FPopupMenu->FKopiuj->setEnabled(FSelLength != 0);
    FPopupMenu->FWytnij->setEnabled(FSelLength != 0);
    FPopupMenu->FZaznaczWszystko->setEnabled(!GetText().isEmpty());
    FPopupMenu->FWklej->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    FPopupMenu->popup(event->globalPosition().toPoint());
  }
}

void TPlexo2VCLPrecisionEdit::mouseMoveEvent(QMouseEvent* event) {
  if (!FZaznaczanie) return;
  const int position = CalcTextPositionFromPoint(DPToLP(event->position().toPoint()));
  if (position < FZazStart) {
    FSelStart = position;
    FSelLength = FZazStart - position;
    FZazKoniec = -FSelLength;
  } else {
    FSelStart = FZazStart;
    FSelLength = position - FZazStart;
    FZazKoniec = FSelLength;
  }
  update();
}

void TPlexo2VCLPrecisionEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  FZaznaczanie = false;
  FZazKoniec = 0;
  FDbClick = false;
}

void TPlexo2VCLPrecisionEdit::mouseDoubleClickEvent(QMouseEvent*) {
  const QString text = GetText();
  const QString stopsLeft = QStringLiteral(" !%)-?]}\n");
  const QString stopsRight = QStringLiteral(" $(-[\\{\n\r");
  const int caret = FSelStart;
  int start = caret;
  do {
    --start;
  } while (start > 0 && !stopsLeft.contains(text[start - 1]));
  start = std::max(start, 0);
  int end = caret;
  do {
    ++end;
  } while (end < text.size() && !stopsRight.contains(text[end]));
  end = std::min<int>(end, static_cast<int>(text.size()));
  FSelStart = start;
  FSelLength = end - start;
  FDbClick = true;
  update();
}

void TPlexo2VCLPrecisionEdit::focusInEvent(QFocusEvent* event) {
  TPlexo2VCLCustomEdit::focusInEvent(event);
  FColorOrg = Background();
  SetBackground(FColorEdit);
  if (!FMouseFocused) SetSelStart(FSelStart);
}

void TPlexo2VCLPrecisionEdit::focusOutEvent(QFocusEvent* event) {
  TPlexo2VCLCustomEdit::focusOutEvent(event);
  SetBackground(FColorOrg);
  FMouseFocused = false;
}

// -- geometry (logical units of the private design)

void TPlexo2VCLPrecisionEdit::LineAndColumn(int aPosition, int& aLine, int& aColumn) const {
  int rest = aPosition;
  for (int i = 0; i < FText.size(); ++i) {
    const int length = static_cast<int>(FText[i].size());
    if (rest <= length || i == FText.size() - 1) {
      aLine = i;
      aColumn = std::min(rest, length);
      return;
    }
    rest -= length + 2;
  }
  aLine = 0;
  aColumn = 0;
}

int TPlexo2VCLPrecisionEdit::CalcFontHeight() const {
  TPlexo2TextElement* element = GetTextElement();
  if (!element) return 0;
  int height = element->GetFontHeight();
  const int defLines = element->GetDefLineCount();
  if (height == 0 && defLines > 0) height = std::abs(RectOf(element).Height()) / defLines;
  if (defLines > 0 && element->LineCount() > defLines)
    height = height * defLines / element->LineCount();
  return height;
}

int TPlexo2VCLPrecisionEdit::CalcLineHeight() const {
  TPlexo2TextElement* element = GetTextElement();
  if (!element) return 0;
  int height = std::abs(RectOf(element).Height()) + 1;
  const int defLines = element->GetDefLineCount();
  if (defLines > 0) height /= element->LineCount() > defLines ? element->LineCount() : defLines;
  return height;
}

int TPlexo2VCLPrecisionEdit::CalcTextLineFromTextPosition(int aPosition) const {
  int rest = aPosition;
  for (int i = 0; i < FText.size(); ++i) {
    const int length = static_cast<int>(FText[i].size());
    if (length >= rest) return i;
    rest -= length + 2;
  }
  return 0;
}

QPoint TPlexo2VCLPrecisionEdit::CalcPointFromTextPosition(int aPosition) const {
  TPlexo2TextElement* element = GetTextElement();
  if (!element) return {};
  int line = 0;
  int column = 0;
  LineAndColumn(aPosition, line, column);
  line = std::clamp(line, 0, std::max(0, element->LineCount() - 1));
  const int angle = element->GetAngle();
  const QPoint origin = element->XY().isEmpty() ? QPoint() : element->XY().first();
  QPoint start = element->GetLinePosition(line);
  if (angle != 0) start = RotatePoint(start, origin, -angle);
  const TPoints chars = element->GetCharPosition(line);
  const TIntegers pitches = element->GetArrayPitch(line);
  QPoint result;
  if (!chars.isEmpty()) {
    if (column < chars.size()) {
      result = chars[column];
    } else if (pitches.isEmpty()) {
      result = QPoint(RectOf(element).Right, chars.last().y());
    } else {
      result = chars.last() + QPoint(pitches.value(chars.size() - 1, pitches.last()), 0);
    }
  } else {
    int x = start.x();
    for (int i = 0; i < column && i < pitches.size(); ++i) x += pitches[i];
    result = QPoint(x, start.y());
  }
  if (angle != 0) result = RotatePoint(result, origin, angle);
  if (RotateAngle() % 3600 != 0) result = RotatePoint(result, QPoint(), RotateAngle());
  return result;
}

int TPlexo2VCLPrecisionEdit::CalcTextLineFromPoint(QPoint aPoint) const {
  TPlexo2TextElement* element = GetTextElement();
  if (!element) return 0;
  QPoint p = aPoint;
  if (RotateAngle() % 3600 != 0) p = RotatePoint(p, QPoint(), -RotateAngle());
  const QPoint origin = element->XY().isEmpty() ? QPoint() : element->XY().first();
  if (element->GetAngle() != 0) p = RotatePoint(p, origin, -element->GetAngle());
  int result = 0;
  for (int i = 0; i < element->LineCount(); ++i) {
    QPoint lp = element->GetLinePosition(i);
    if (element->GetAngle() != 0) lp = RotatePoint(lp, origin, -element->GetAngle());
    if (lp.y() <= p.y()) result = i;
  }
  return std::min(result, static_cast<int>(FText.size()) - 1);
}

int TPlexo2VCLPrecisionEdit::CalcTextPositionFromPoint(QPoint aPoint) const {
  TPlexo2TextElement* element = GetTextElement();
  if (!element) return 0;
  const int line = CalcTextLineFromPoint(aPoint);
  QPoint p = aPoint;
  if (RotateAngle() % 3600 != 0) p = RotatePoint(p, QPoint(), -RotateAngle());
  const QPoint origin = element->XY().isEmpty() ? QPoint() : element->XY().first();
  if (element->GetAngle() != 0) p = RotatePoint(p, origin, -element->GetAngle());
  const TPoints chars = element->GetCharPosition(line);
  const TIntegers pitches = element->GetArrayPitch(line);
  const int length = line < FText.size() ? static_cast<int>(FText[line].size()) : 0;
  int count = 0;
  if (!chars.isEmpty()) {
    while (count < chars.size() && count < length) {
      const int middle =
          count < pitches.size() ? chars[count].x() + pitches[count] / 2 : chars[count].x();
      if (p.x() <= middle) break;
      ++count;
    }
  } else if (!pitches.isEmpty()) {
    QPoint start = element->GetLinePosition(line);
    if (element->GetAngle() != 0) start = RotatePoint(start, origin, -element->GetAngle());
    int run = start.x();
    // Past the middle of the last character the caret goes after it.
    while (count < pitches.size() && count < length && p.x() > run + pitches[count] / 2) {
      run += pitches[count];
      ++count;
    }
  }
  int before = 0;
  for (int i = 0; i < line; ++i) before += static_cast<int>(FText[i].size()) + 2;
  return before + count;
}

// -- painting

void TPlexo2VCLPrecisionEdit::PaintOver(QPainter& painter, TPlexo2CustomCanvas&) {
  TPlexo2TextElement* element = GetTextElement();
  if (!element) return;
  const std::unique_ptr<TPlexo2Scaler> scaler =
      PagePainter() ? PagePainter()->CreateScaler(Canvas()) : nullptr;
  if (!scaler) return;
  painter.save();
  painter.setClipping(false);
  if (FSelLength > 0 && (hasFocus() || !FHideSelection)) {
    painter.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    const int end = FSelStart + FSelLength;
    const int firstLine = CalcTextLineFromTextPosition(FSelStart);
    const int lastLine = CalcTextLineFromTextPosition(end);
    int lineStart = 0;
    for (int i = 0; i < firstLine; ++i) lineStart += static_cast<int>(FText[i].size()) + 2;
    for (int line = firstLine; line <= lastLine && line < FText.size(); ++line) {
      const int lineEnd = lineStart + static_cast<int>(FText[line].size());
      const int a = std::max(FSelStart, lineStart);
      const int b = std::min(end, lineEnd);
      const bool full = line < lastLine && line + 1 < FText.size() && !FText[line + 1].isEmpty();
      const int height = full ? CalcLineHeight() : CalcFontHeight();
      const QPoint p1 = CalcPointFromTextPosition(a);
      const QPoint p2 = CalcPointFromTextPosition(b);
      const TPoints quad = {p1, p2, p2 + QPoint(0, height), p1 + QPoint(0, height)};
      painter.drawPolygon(QPolygon(LPToDP(quad)));
      lineStart = lineEnd + 2;
    }
  }
  if (hasFocus()) {
    QPoint caret = LPToDP(CalcPointFromTextPosition(FSelStart));
    const int height = scaler->LogToPix(TSize{0, CalcFontHeight()}).cy;
    if (caret.x() >= contentsRect().right()) caret.rx() -= 1;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    painter.drawLine(caret, caret + QPoint(0, std::max(1, height)));
  }
  painter.restore();
}

// ---------------------------------------------------------------- float

TPlexo2VCLFloatEdit::TPlexo2VCLFloatEdit(QWidget* parent) : TPlexo2VCLPrecisionEdit(parent) {}

void TPlexo2VCLFloatEdit::SetStdEdit(bool value) {
  FStdEdit = value;
  if (!value) {
    hideMemo->hide();
    hideMemo->setGeometry(0, 0, 0, 0);
    return;
  }
  PushToMemo();
  QPalette pal = hideMemo->palette();
  pal.setColor(QPalette::Base, FColorEdit);
  hideMemo->setPalette(pal);
  hideMemo->setFrameStyle(QFrame::Box | QFrame::Sunken);
  hideMemo->setGeometry(contentsRect());
  hideMemo->SetMaxLength(0);
  if (TPlexo2TextElement* element = GetTextElement()) {
    QFont font = hideMemo->font();
    if (!element->FontName().isEmpty()) font.setFamily(Plexo2FontFamily(element->FontName()));
    font.setPixelSize(std::max(1, contentsRect().height() - 4));
    hideMemo->setFont(font);
  }
  hideMemo->show();
  hideMemo->SetWinSelection(SelStart(), SelLength());
  if (hasFocus()) hideMemo->setFocus(Qt::OtherFocusReason);
}

void TPlexo2VCLFloatEdit::resizeEvent(QResizeEvent* event) {
  TPlexo2VCLPrecisionEdit::resizeEvent(event);
  if (FStdEdit) hideMemo->setGeometry(contentsRect());
}

void TPlexo2VCLFloatEdit::DoSetText(const QString& value) {
  if (FStdEdit) {
    FText = Plexo2SplitLines(value);
    if (FText.isEmpty()) FText.append(QString());
    PushToMemo();
    Update();
    update();
    Change();
    return;
  }
  TPlexo2VCLPrecisionEdit::DoSetText(value);
  CheckCharacters();
}

void TPlexo2VCLFloatEdit::CheckCharacters() {
  if (FStdEdit || FStdEditPosted) return;
  const QString text = GetText();
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool allowed = c == u' ' || c == u',' || c == u'.' || (c >= u'0' && c <= u'9') ||
                         c == QChar(0xA0) || (i == 0 && (c == u'+' || c == u'-'));
    if (!allowed) {
      FStdEditPosted = true;
      QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(kStdEditMessage)));
      return;
    }
  }
}

void TPlexo2VCLFloatEdit::customEvent(QEvent* event) {
  if (event->type() == static_cast<QEvent::Type>(kStdEditMessage)) {
    FStdEditPosted = false;
    PushToMemo();
    SetStdEdit(true);
    return;
  }
  TPlexo2VCLPrecisionEdit::customEvent(event);
}

void TPlexo2VCLFloatEdit::keyPressEvent(QKeyEvent* event) {
  if (!FStdEdit && event->text() == u"=") {
    SetStdEdit(true);
    return;
  }
  TPlexo2VCLPrecisionEdit::keyPressEvent(event);
  if (!FStdEdit) CheckCharacters();
}

// ---------------------------------------------------------------- check box

TPlexo2VCLCheckBoxEdit::TPlexo2VCLCheckBoxEdit(QWidget* parent) : TPlexo2VCLCustomEdit(parent) {}

TPlexo2VCLCheckBoxEdit::~TPlexo2VCLCheckBoxEdit() {
  for (TPlexo2Draw* draw : FDrawElements) Plexo2ReleaseRef(draw, true);
}

void TPlexo2VCLCheckBoxEdit::AddDrawElement(TPlexo2Draw* aElement) {
  if (!aElement) return;
  Plexo2AddRef(aElement);
  FDrawElements.push_back(aElement);
  const QString state = aElement->VisibleFilter() + u'=' + aElement->FilterName();
  if (!FStates.contains(state)) FStates.append(state);
}

void TPlexo2VCLCheckBoxEdit::ClickState() {
  if (!isEnabled() || FStates.isEmpty()) return;
  int next = 0;
  for (int i = 0; i < FStates.size(); ++i)
    if (FStates[i].section(u'=', 0, 0) == FText) {
      next = (i + 1) % FStates.size();
      break;
    }
  SetText(FStates[next].section(u'=', 0, 0));
}

void TPlexo2VCLCheckBoxEdit::DoSetText(const QString& value) {
  if (value == FText) return;
  FText = value;
  Update();
  update();
  FireChange();
}

void TPlexo2VCLCheckBoxEdit::Update() {
  if (FDrawElements.empty()) return;
  if (!GraphicsDefs()) {
    NewPrivateDesign(kEmptyPage);
    TPlexo2PagePainter* painter = PagePainter();
    if (!painter || !painter->PageDefinition()) return;
    TRect bounds;
    bool first = true;
    for (TPlexo2Draw* draw : FDrawElements) {
      TPaintParams params;
      const TRect r = draw->GetRect(params, true);
      bounds = first ? r
                     : TRect{std::min(bounds.Left, r.Left), std::min(bounds.Top, r.Top),
                             std::max(bounds.Right, r.Right), std::max(bounds.Bottom, r.Bottom)};
      first = false;
    }
    for (TPlexo2Draw*& draw : FDrawElements) {
      auto* copy = dynamic_cast<TPlexo2Draw*>(draw->GetDuplicate(true));
      if (!copy) continue;
      Plexo2AddRef(copy);
      copy->Include(bgs_NoTextChange);
      copy->MovePosition(QPoint(-bounds.Left, -bounds.Top));
      painter->PageDefinition()->AddElement(copy);
      Plexo2ReleaseRef(draw, true);
      draw = copy;
    }
  }
  for (TPlexo2Draw* draw : FDrawElements) draw->SetText(FText);
  if (TPlexo2PagePainter* painter = PagePainter()) painter->Update();
}

void TPlexo2VCLCheckBoxEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp ||
      key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down) {
    SendToViewer(event);
  } else {
    ClickState();
  }
  if (!hasFocus() && isVisible()) setFocus(Qt::OtherFocusReason);
}

void TPlexo2VCLCheckBoxEdit::mousePressEvent(QMouseEvent*) {
  if (FDbClick) return;
  if (isEnabled() && !hasFocus()) {
    FMouseFocused = true;
    setFocus(Qt::MouseFocusReason);
  }
}

void TPlexo2VCLCheckBoxEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) ClickState();
  if (event->button() == Qt::LeftButton) FDbClick = false;
}

void TPlexo2VCLCheckBoxEdit::mouseDoubleClickEvent(QMouseEvent*) { FDbClick = true; }

void TPlexo2VCLCheckBoxEdit::focusInEvent(QFocusEvent* event) {
  TPlexo2VCLCustomEdit::focusInEvent(event);
  FColorOrg = Background();
  SetBackground(FColorEdit);
}

void TPlexo2VCLCheckBoxEdit::focusOutEvent(QFocusEvent* event) {
  TPlexo2VCLCustomEdit::focusOutEvent(event);
  SetBackground(FColorOrg);
  FMouseFocused = false;
}

}  // namespace app
