#pragma once
// The on-screen view of a whole form document: one page panel per page,
// laid out in columns top to bottom or left to right, each with an optional
// page-number label. It owns the zoom (a percentage, or fit to the window)
// and keeps the point under the top of the view in place when the zoom
// changes; it scrolls by dragging the background, by the wheel and by the
// arrow keys; it finds the field under a point for the in-place editor,
// keeps the field being edited in view, and records the edit frames the
// editor draws around fields.
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "app/controls/editing/edited_field.h"
#include "app/document/help/control_frame_list.h"
#include "app/document/view/formul_panel.h"

namespace app {

class TEditedFormulData;

// The page number above a page: an opaque label, so that it reads clearly
// over whatever the view shows behind it.
class TPageNumLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TPageNumLabel(QWidget* parent = nullptr) : QLabel(parent) {
    setAutoFillBackground(true);
  }
};

enum TFormulScrollBoxStyle { fsbs_vert, fsbs_Horz };
enum TPagesArrange { pa_TopToDown, pa_LeftToRight };

class TFormulScrollBox : public QScrollArea, public TFieldPageView {
  Q_OBJECT
 public:
  explicit TFormulScrollBox(QWidget* AOwner = nullptr);
  ~TFormulScrollBox() override;

  TFormulData* FormulData() const { return Data; }
  // A new document removes every panel; its activation makes them again,
  // at once for a view that is shown, else when the view is first shown or
  // asked about its pages.
  void SetFormulData(TFormulData* AData);
  // The document as the in-place editor sees it.
  TEditedFormulData* EditedData() const { return FEdited.get(); }

  double Scale() const { return FScale; }
  // -1 fits the pages to the window.
  void SetScale(double x);
  double ScaleHeight() const { return FScaleHeight; }
  void SetScaleHeight(double v);
  void IncScale(double AIncScale);
  void UpdatePanelsScale(double AIncScale);
  void UpdatePanelsPosition();
  double Angle() const { return FAngle; }
  void SetAngle(double v);
  int LeftMarg() const { return FLeftMarg; }
  void SetLeftMarg(int v);
  int TopMarg() const { return FTopMarg; }
  void SetTopMarg(int v);
  int DistancePanels = 25;
  int DistanceXPanels = 5;
  int ColCount = 1;
  TPagesArrange PagesArrange = pa_TopToDown;
  TFormulScrollBoxStyle Style = fsbs_vert;
  // A template label whose class, colour and font the page numbers take.
  QLabel* PageNumberCaption() const { return FPageNumberCaption; }
  void SetPageNumberCaption(QLabel* v) { FPageNumberCaption = v; }
  const QString& PageNumberTemplate() const { return FPageNumberTemplate; }
  void SetPageNumberTemplate(const QString& v);
  Qt::CursorShape PanelsCursor() const { return FPanelsCursor; }
  void SetPanelsCursor(Qt::CursorShape c);
  void SetAliasLevel(int Level);

  std::function<void(TFormulScrollBox&)> OnScroll;
  std::function<void(TFormulScrollBox&, TFormulField*, TFormulElement*)> OnChangeControlFrame;

  int PanelCount() const {
    EnsurePanels();
    return static_cast<int>(PanelList.size());
  }
  TFormulPanel* Panel(int i) const {
    EnsurePanels();
    return PanelList.at(static_cast<size_t>(i)).get();
  }
  TFormulPanel* FormulPanelByPage(int PageNum) const;
  TFormulPanel* FormulPanelByPoint(QPoint Pt, int Dx, int Dy) const;
  // The field under Pt (this widget's coordinates).
  TFormulField* FormulFieldByPoint(QPoint Pt, int Dx, int Dy) const;
  int ActivePage() const;
  void SetActivePage(int Page);
  // Brings a point of the panel into view: 1 proportionally, 0 centred.
  void ShowPanelPos(TFormulPanel* Panel, QPoint P, int param);
  TRect GetVisibleRectLog(TFormulPanel* Panel) const;
  void UpdateGraphic();
  void UpdateFieldValue();
  void RepaintPanels();
  void UpdatePanelsScaler();
  void DestroyGraphicControls();
  void UpdatePageNumControls();
  QLabel* PageNumLabel(int i) const;

  // --- edit frames ---
  void AddControlFrame(TFormulField* AField, TControlFrame Frame);
  // Kinds as bits (1 << kind); 0 for every kind.
  void DeleteAllControlFrame(unsigned Only) override;
  bool ControlFrameExists(TFormulField* AField) const;
  TControlFrame GetControlFrame(TFormulField* AField) const;
  void GetControlFrameFields(std::vector<TFormulField*>& FieldList) const;

  bool IsMouseClick() const { return FIsMouseClick; }

  // --- what the in-place editor asks ---
  QWidget* Widget() override { return this; }
  TEditedField* FieldByPoint(const QPoint& clientPoint, int dx, int dy) const override;
  TFieldPagePanel* PanelByPoint(const QPoint& clientPoint) const override;
  TFieldPagePanel* PanelByPage(int page) const override;
  void FormulPanelToFront(TFieldPagePanel* panel) override;
  void AddControlFrame(const TEditedField* field, TControlFrame kind) override;
  bool ControlFrameExists(const TEditedField* field) const override;
  int VPosition() const override;
  void SetVPosition(int value) override;
  int HPosition() const override;
  void SetHPosition(int value) override;
  int VRange() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 public:
  void setVisible(bool visible) override;

 private:
  void CreatePanels();
  void BuildPanels();
  // Makes the panels an activation left for later; a view of many forms'
  // set that is never shown never builds its pages.
  void EnsurePanels() const;
  void FreePanels();
  int ClientWidth() const;
  int ClientHeight() const;
  // Fit zoom of one panel for the given client size, 100 without a sheet.
  double FitScale(TFormulPanel& p, int clientW, int clientH, bool& noSheet) const;
  void FitPanels(int clientW, int clientH);
  void UpdateExtent();
  // The panel under the top of the view and the point of it there, in
  // 0.1 mm; false without one.
  bool TakeAnchor(TFormulPanel*& Panel, QPoint& Anchor) const;
  void RestoreAnchor(TFormulPanel* Panel, QPoint Anchor);
  QRect PanelRectInView(const TFormulPanel* p) const;
  void FireScroll();
  void FocusChanged(QWidget* old, QWidget* now);

  double FScale = 100;
  double FScaleHeight = 100;
  TFormulData* Data = nullptr;
  std::unique_ptr<TDataLink> DataLink;
  std::unique_ptr<TEditedFormulData> FEdited;
  std::vector<std::unique_ptr<TPageNumLabel>> PageNumControlList;
  int FLeftMarg = 10, FTopMarg = 10;
  QPointer<QLabel> FPageNumberCaption;
  QString FPageNumberTemplate = QStringLiteral("%s");
  double FAngle = 0;
  std::unique_ptr<QTimer> timer1;
  TControlFrameList ControlFrameList;
  Qt::CursorShape FPanelsCursor = Qt::ArrowCursor;
  std::vector<std::unique_ptr<TFormulPanel>> PanelList;
  QWidget* Content;
  QPoint LastMousePoint, OrgMousePoint;
  bool IsMouseDown = false, IsMouseMove = false, FIsMouseClick = false;
  int NoPanelsScale = 0;
  bool FPanelsWanted = false;
};

// The page-number text: the template with the page number and the page
// count in its first and second "%s".
QString FormatPageNumber(const QString& Template, int Page, int Count);

}  // namespace app
