#pragma once
// The editors with which a value is typed straight into a field of a page,
// so that it looks as it will print: each editor is a page panel showing a
// private one-page design that holds a copy of the field's element. The
// text editing itself (typing, deleting, undo, clipboard, selection) is
// done by a hidden plain-text edit whose text and selection are copied to
// and from the editor around every key and command.
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/layout/elements/text_elements.h"
#include "app/layout/views/page_panel.h"

namespace app {

class TPlexo2Draw;
class TPlexo2VCLGraphicsDefinitions;
class TPlexo2VCLCustomDocumentViewer;

using TNotifyEvent = std::function<void(QObject* sender)>;
// Sender, the key code, and whether the handler used the key.
using TPlexo2SpecialKeyDownEvent = std::function<void(QObject* sender, int key, bool& used)>;

// The private message with which a float editor switches itself to the
// standard-edit mode.
inline constexpr int kStdEditMessage = 1025;

class TPlexo2VCLCustomEdit : public TPlexo2VCLCustomPagePanel {
 public:
  explicit TPlexo2VCLCustomEdit(QWidget* parent = nullptr);

  QColor ColorEdit() const { return FColorEdit; }
  void SetColorEdit(const QColor& value);
  void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }
  void SetOnSpecialKeyDown(TPlexo2SpecialKeyDownEvent handler) {
    FOnSpecialKeyDown = std::move(handler);
  }
  virtual void Update() = 0;

 protected:
  // True when the host used the key.
  bool SpecialKeyDown(int key);
  // Tab, Page Up and Page Down (and Up and Down where they mean nothing)
  // go to the viewer that shows the page.
  void SendToViewer(QKeyEvent* event);
  void FireChange();
  void SetBackground(const QColor& color);
  QColor Background() const;

  QColor FColorEdit{Qt::yellow};
  QColor FColorOrg{Qt::white};
  bool FDbClick = false;
  bool FMouseFocused = false;
  std::unique_ptr<TPlexo2VCLGraphicsDefinitions> FGraphicsDefinitionsVCL;
  TNotifyEvent FOnChange;
  TPlexo2SpecialKeyDownEvent FOnSpecialKeyDown;

  TPlexo2FormulDesign* GetGraphicsDefs() const override;
  // Tab is a key of the editor (the viewer moves between fields), not a
  // move of the focus.
  bool focusNextPrevChild(bool) override { return false; }
  // A new private design from the layout text; null when it does not load.
  TPlexo2FormulDesign* NewPrivateDesign(const QString& text);
};

class TPlexo2VCLPrecisionEdit;

// The hidden edit control: a mouse wheel goes on to the page panel that
// holds the editor; the length limit counts a line break as two.
class THideMemo : public QPlainTextEdit {
 public:
  explicit THideMemo(TPlexo2VCLPrecisionEdit* editor);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int value) { FMaxLength = value; }
  // The text with CR LF line breaks, as the editor counts it.
  QString WinText() const;
  int WinSelStart() const;
  int WinSelLength() const;
  void SetWinSelection(int start, int length);
  void SetWinText(const QString& text);
  // Offers a key as if typed into the control.
  void Key(QKeyEvent* event) { keyPressEvent(event); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // In the standard edit Tab reaches the key handler, which passes it on.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  TPlexo2VCLPrecisionEdit* FEditor;  // observed: the parent
  int FMaxLength = 0;
};

class TEditPopupMenuEdit : public QMenu {
 public:
  explicit TEditPopupMenuEdit(QWidget* parent);
  QAction* FUndo;
  QAction* FUsun;
  QAction* FKopiuj;
  QAction* FWklej;
  QAction* FWytnij;
  QAction* FZaznaczWszystko;
};

class TPlexo2VCLPrecisionEdit : public TPlexo2VCLCustomEdit {
 public:
  explicit TPlexo2VCLPrecisionEdit(QWidget* parent = nullptr);
  ~TPlexo2VCLPrecisionEdit() override;

  int SelStart() const { return FSelStart; }
  void SetSelStart(int value);
  int SelLength() const { return FSelLength; }
  void SetSelLength(int value);
  QString SelText() const;
  void SetSelText(const QString& value);
  TPlexo2TextElement* TextElement() const { return GetTextElement(); }
  void SetTextElement(TPlexo2TextElement* value);
  int DefLineCount() const { return FDefLineCount; }
  void SetDefLineCount(int value) { FDefLineCount = value; }
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value) { FHideSelection = value; }
  THideMemo* HideMemo() const { return hideMemo; }
  TEditPopupMenuEdit* PopupMenu() const { return FPopupMenu; }

  void Update() override;
  int CalcFontHeight() const;
  int CalcLineHeight() const;
  QPoint CalcPointFromTextPosition(int aPosition) const;
  int CalcTextLineFromPoint(QPoint aPoint) const;
  int CalcTextLineFromTextPosition(int aPosition) const;
  int CalcTextPositionFromPoint(QPoint aPoint) const;
  // Whether the text may take one more line.
  bool AcceptsLineBreak() const;

  void PullFromMemo();
  void PushToMemo();
  void ClearSelectionCmd();
  void CopyToClipboardCmd();
  void CutToClipboardCmd();
  void PasteFromClipboardCmd();
  void SelectAllCmd();
  void UndoCmd();
  // A key as it arrives at the editor (tests and the viewer's routing).
  void KeyDown(QKeyEvent* event) { keyPressEvent(event); }

 protected:
  TPlexo2TextElement* GetTextElement() const;
  QString GetText() const override { return FText.join(QStringLiteral("\r\n")); }
  void DoSetText(const QString& value) override;
  virtual void TextChangedByUser() {}
  virtual void Change();
  void UpdateTextElement();
  void OnMemoChange();
  void RunCommand(const std::function<void()>& command);
  void PaintOver(QPainter& painter, TPlexo2CustomCanvas& canvas) override;
  void RouteKey(QKeyEvent* event);

  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  QStringList FText{QString()};
  THideMemo* hideMemo = nullptr;  // owned as a child

 private:
  void LineAndColumn(int aPosition, int& aLine, int& aColumn) const;
  int TextLength() const;

  int FDefLineCount = 1;
  bool FHideSelection = true;
  TEditPopupMenuEdit* FPopupMenu = nullptr;  // owned as a child
  int FSelLength = 0;
  int FSelStart = 0;
  TPlexo2TextElement* FTextElement = nullptr;  // the field's, then the private copy
  bool FTextElementIsCopy = false;
  int FZazKoniec = 0;
  bool FZaznaczanie = false;
  int FZazStart = 0;
  bool FPulling = false;
};

class TPlexo2VCLFloatEdit : public TPlexo2VCLPrecisionEdit {
 public:
  explicit TPlexo2VCLFloatEdit(QWidget* parent = nullptr);
  bool StdEdit() const { return FStdEdit; }
  void SetStdEdit(bool value);

 protected:
  void DoSetText(const QString& value) override;
  void keyPressEvent(QKeyEvent* event) override;
  void customEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CheckCharacters();
  bool FStdEdit = false;
  bool FStdEditPosted = false;
};

class TPlexo2VCLCheckBoxEdit : public TPlexo2VCLCustomEdit {
 public:
  explicit TPlexo2VCLCheckBoxEdit(QWidget* parent = nullptr);
  ~TPlexo2VCLCheckBoxEdit() override;

  void AddDrawElement(TPlexo2Draw* aElement);
  void ClickState();
  const QStringList& States() const { return FStates; }
  void Update() override;
  void KeyDown(QKeyEvent* event) { keyPressEvent(event); }

 protected:
  QString GetText() const override { return FText; }
  void DoSetText(const QString& value) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::vector<TPlexo2Draw*> FDrawElements;  // one reference held on each
  QStringList FStates;
  QString FText;
};

}  // namespace app
