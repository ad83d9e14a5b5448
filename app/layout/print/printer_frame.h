#pragma once
// The layout engine's print frame: the panel in which the user previews the
// sheets of a set of forms, chooses the pages to print and their order, the
// copies and the printed layers, and prints them or makes a PDF file of
// them. It stores nothing itself: what outlives it goes to its host through
// OnDataTransfer.
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/layout/print/print_document.h"
#include "app/layout/print/printer_frame_types.h"

namespace app {

class TPlexo2FormulData;
class TPlexo2FormulDefinition;
class TPlexo2VCLFormuls;
class TPlexo2VCLPrintDocumentViewer;

// A two-page group of the pages text ("(1,2)"), kept only to be written back.
struct TParaStron {
  std::vector<std::uint16_t> nr;
};

using TDataTransferEvent =
    std::function<void(QObject* sender, const QString& DataID, QByteArray& Data,
                       TDataTransferType DataType, TDataTransferAction Action)>;

class TPlexo2VCLCustomPrinterFrame : public QWidget {
 public:
  explicit TPlexo2VCLCustomPrinterFrame(QWidget* AOwner = nullptr);
  ~TPlexo2VCLCustomPrinterFrame() override;

  // --- binding and documents ---
  TPlexo2VCLFormuls* Formuls() const;
  void SetFormuls(TPlexo2VCLFormuls* Value);
  // The selected document: the only one when none is selected.
  TPlexo2FormulData* FormulData() const;
  void SetFormulData(TPlexo2FormulData* Value);
  int FormulDataIndex() const;
  void SetFormulDataIndex(int Value);
  bool DualPageMode() const;
  void SetDualPageMode(bool Value);

  // --- host settings ---
  void SetOnDataTransfer(TDataTransferEvent Handler) { FOnDataTransfer = std::move(Handler); }
  void SetOnApply(std::function<void(QObject*)> Handler) { FOnApply = std::move(Handler); }
  TDefaultPrintAction DefaultPrintAction() const { return FDefaultPrintAction; }
  void SetDefaultPrintAction(TDefaultPrintAction Value);
  QString PDFDir() const { return FPDFDir; }
  void SetPDFDir(const QString& Value) { FPDFDir = Value; }
  QString PrintTitle() const { return FPrintTitle; }
  void SetPrintTitle(const QString& Value) { FPrintTitle = Value; }
  int CopiesNum() const { return FCopiesNum; }
  void SetCopiesNum(int Value) { FCopiesNum = Value; }
  bool CopiesCollate() const { return FCopiesCollate; }
  void SetCopiesCollate(bool Value) { FCopiesCollate = Value; }
  bool FormulsSeparate() const { return FFormulsSeparate; }
  void SetFormulsSeparate(bool Value) { FFormulsSeparate = Value; }
  bool PDFAutoLaunch() const { return FPDFAutoLaunch; }
  void SetPDFAutoLaunch(bool Value) { FPDFAutoLaunch = Value; }
  bool PDFOpenFolder() const { return FPDFOpenFolder; }
  void SetPDFOpenFolder(bool Value) { FPDFOpenFolder = Value; }

  // --- pages to print ---
  int MaxPageNum() const;
  void MakePagesToPrint(int AFormulDataIndex, bool UseUserPages, TPagesToPrint& Result);
  void ArrangeOrderPages(bool Always);
  bool IsPageToPrint(const TRPagesToPrint& PageNum);
  TPagesSetup* NewPagesSetup(bool NoDataLoad);
  const TPagesToPrint& GetPagesToPrint();
  // Keeps the entries whose page number is among the documents' pages.
  void SetPagesToPrint(const TPagesToPrint& Value);
  TRPagesToPrint PageVisible() const { return FPageVisible; }
  void SetPageVisible(const TRPagesToPrint& Value) { FPageVisible = Value; }
  int PageIndex() const { return FPageVisible.PageIndex; }
  void SetPageIndex(int Value);
  bool OddFirstPrint() const { return FOddFirstPrint; }
  void SetOddFirstPrint(bool Value) { FOddFirstPrint = Value; }
  bool EvenInReverseOrderPrint() const { return FEvenInReverseOrderPrint; }
  void SetEvenInReverseOrderPrint(bool Value) { FEvenInReverseOrderPrint = Value; }
  bool StopAllPages() const { return FStopAllPages; }
  void SetStopAllPages(bool Value) { FStopAllPages = Value; }
  bool AnyPagesArrange() const { return FAnyPagesArrange; }
  void SetAnyPagesArrange(bool Value) { FAnyPagesArrange = Value; }
  void ParsePagesToPrint(const QString& Text, TPagesToPrint& Result);
  QString PagesToPrintToText(const TPagesToPrint& Pages) const;
  static void ArrangePages(const TPagesToPrint& Pages, bool OddFirst, bool EvenInReverse, bool Stop,
                           TPagesToPrint& Result);
  void FindPageToPrint(int PageIndex, TRPagesToPrint& Entry) const;
  const std::vector<TParaStron>& ParyStron() const { return FParyStron; }
  // Applies a pending edit of the pages box.
  void CommitPagesEdit();

  // --- frame ---
  void UpdateFrame();
  // True until a print or PDF run starts, and again after "Zamknij".
  bool IsCancel() const { return FIsCancel; }
  void RepaintViewer(bool ARepaint);
  void UpdateAndRepaint(bool ARepaint);
  void UpdateDefaultPrintAction();
  TPagesSetup& BasicPagesSetup();
  void AddErr(const QString&) {}
  void ApplySettings();

  // --- runs ---
  void b_PrintClick();
  void m_PrintClick();
  // Send is true for the e-mail items, false for "Tworzenie pliku PDF".
  void m_SaveToPDFClick(bool Send);
  // The file name the user gives; empty when cancelled.
  QString AskPDFFileName(TKELT2LIBPDFPrinter& Pdf);

  // Controls, named as the user interface names them.
  TPlexo2VCLPrintDocumentViewer* PrintDocumentViewer = nullptr;
  QTabBar* tc_Document = nullptr;
  QWidget* Info1 = nullptr;
  QLabel* l_Info1 = nullptr;
  QRadioButton* r_Portrait = nullptr;
  QRadioButton* r_Landscape = nullptr;
  QLineEdit* e_Pages = nullptr;
  QCheckBox* c_DualModePage = nullptr;
  QCheckBox* c_OddFirst = nullptr;
  QCheckBox* c_EvenInReverseOrder = nullptr;
  QCheckBox* c_DocsSeparate = nullptr;
  QCheckBox* c_StopPages = nullptr;
  QComboBox* e_VisiblePage = nullptr;
  QListWidget* cb_Layers = nullptr;
  QSpinBox* e_CopiesCount = nullptr;
  QCheckBox* c_Collate = nullptr;
  QPushButton* b_Print = nullptr;
  QPushButton* b_PrintMenu = nullptr;
  QPushButton* b_Apply = nullptr;
  QPushButton* b_Cancel = nullptr;
  QMenu* PrintMenu = nullptr;
  QAction* m_Print = nullptr;
  QAction* m_SendPDF = nullptr;
  QAction* m_CreatePDF = nullptr;
  QAction* m_LaunchPDF = nullptr;
  QAction* m_OpenFolderPDF = nullptr;
  QTimer TimerEPages;
  QTimer TimerRefresh;

 private:
  void BuildControls();
  int DocumentPageCount(TPlexo2FormulData* Data) const;
  TPlexo2FormulDefinition* SelectedDefinition() const;
  void AppendDocumentEntries(TPlexo2FormulData* Data, int& PageNo, int& Index,
                             TPagesToPrint& Result) const;
  void AppendGroup(const QString& Group, TPagesToPrint& Result) const;
  bool IsLastEmptyPage(int PageNo) const;
  void ApplyPagesText();
  void ClampVisiblePage();
  void FillVisiblePageCombo();
  int GetPageSetupIndex() const { return FPageVisible.PageSetupIndex; }
  void UpdateOrderBoxes();
  void FillDocumentTabs(TPlexo2FormulData*& Selected);
  void FillLayers();
  void ApplyCheckedLayers();
  void EmptySelection();
  void CloseParentForm();
  // The printer of the preview; a PDF printer on a machine without printers.
  TKELT2LIBCustomPrinter* Printer();
  void StopBeforePrintPage(const TRPagesToPrint& PageToPrint, bool& CanStop);
  void VisiblePageChosen();
  void OddFirstClicked(bool Checked);
  void EvenInReverseClicked(bool Checked);
  void StopPagesClicked(bool Checked);
  void DualModeClicked(bool Checked);

  bool FAnyPagesArrange = false;
  bool FCopiesCollate = false;
  int FCopiesNum = 1;
  TDefaultPrintAction FDefaultPrintAction = dpa_Print;
  TRPagesToPrint FEmptyPageToPrint{0, 0, 0, false, false};
  bool FEvenInReverseOrderPrint = false;
  bool FFormulsSeparate = false;
  QStringList FLayers;
  std::unique_ptr<TPagesSetup> FNewPagesSetup;
  bool FOddFirstPrint = false;
  TDataTransferEvent FOnDataTransfer;
  TPagesToPrint FPagesToPrint;
  TRPagesToPrint FPageVisible{0, 0, 0, false, false};
  bool FPDFAutoLaunch = false;
  bool FPDFOpenFolder = false;
  QString FPrintTitle;
  bool FRepaintFull = false;
  bool FStopAllPages = false;
  bool IsUpdateFrame = false;
  bool IsUpdate_e_VisiblePage = false;
  std::function<void(QObject*)> FOnApply;
  std::vector<TParaStron> FParyStron;
  bool FIsCancel = true;
  QString FPDFDir;
  bool FPagesModified = false;
};

}  // namespace app
