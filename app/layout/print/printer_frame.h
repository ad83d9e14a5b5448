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
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/layout/corrections/user_fields_corrects.h"
#include "app/layout/print/balloon_hint.h"
#include "app/layout/print/print_document.h"
#include "app/layout/print/print_profiles.h"
#include "app/layout/print/printer_frame_types.h"

class QBoxLayout;
class QDialog;
class QGridLayout;

namespace app {

class TPlexo2FormulData;
class TPlexo2FormulDefinition;
class TPlexo2VCLCustomFieldsCorrectFrame;
class TPlexo2VCLFormuls;
class TPlexo2VCLPrintDocumentViewer;
class TPlexo2VCLProfileEditorForm;

// A two-page group of the pages text ("(1,2)"), kept only to be written back.
struct TParaStron {
  std::vector<std::uint16_t> nr;
};

using TDataTransferEvent =
    std::function<void(QObject* sender, const QString& DataID, QByteArray& Data,
                       TDataTransferType DataType, TDataTransferAction Action)>;

// The host's window of the correction editor: a modal window holding the
// editor's frame. Both stay null when the host has none.
using TPlexo2GetFieldsCorrectEditorFrameEvent = std::function<void(
    QObject* sender, TPlexo2VCLCustomFieldsCorrectFrame*& AFrame, QDialog*& AForm)>;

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
  void SetOnGetFieldsCorrectEditorFrame(TPlexo2GetFieldsCorrectEditorFrameEvent Handler) {
    FOnGetFieldsCorrectEditorFrame = std::move(Handler);
  }
  TDefaultPrintAction DefaultPrintAction() const { return FDefaultPrintAction; }
  void SetDefaultPrintAction(TDefaultPrintAction Value);
  QString PDFDir() const { return FPDFDir; }
  void SetPDFDir(const QString& Value) { FPDFDir = Value; }
  // Where the dialog that names a new PDF file opens when the PDF printer
  // has no folder of its own: the host's folder of returns.
  QString DefaultPDFFolder() const { return FDefaultPDFFolder; }
  void SetDefaultPDFFolder(const QString& Value) { FDefaultPDFFolder = Value; }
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
  // Shows the page Step items further down the visible-page list (up for
  // a negative Step), staying within it.
  void MoveVisiblePage(int Step);

  // --- frame ---
  void UpdateFrame();
  // The mark of a document tab: its sheets changed and not stored (or its
  // pages text changed), or all of them as they were stored, or neither.
  enum TTabMark { tm_None, tm_Changed, tm_Stored };
  TTabMark TabMark(int Tab);
  void UpdateTabMarks();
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
  // "- w domyślnej przeglądarce" and "- pokazuj w folderze": each turns
  // the other off when it turns on.
  void m_LaunchPDFClick();
  void m_OpenFolderPDFClick();
  // The run menu below "Wykonaj", at its left edge.
  void PopupRunMenu();

  // --- print profiles ---
  // Rebuilds the list of profiles: the PDF file, the installed printers
  // and the stored user profiles; keeps the current one when it is there.
  void UpdatePrinters();
  void ClearPrinters();
  int ProfileCount() const { return FProfileList.Count(); }
  const TRProfileInfo* ProfileInfo(int Index);
  QString ProfileName(int Index) const { return FProfileList.Name(Index); }
  QString ProfileID() const;
  // An ID that is not listed changes nothing.
  void SetProfileID(const QString& Value);
  int ProfileIndex() const { return FProfileIndex; }
  void SetProfileIndex(int Value);
  // The current profile's text: its settings lines, "," and the printer's
  // own settings.
  QByteArray ProfileData();
  void SetProfileData(const QByteArray& Value);
  QByteArray ProfileListData() const { return FProfileList.ListData(); }
  void SetProfileListData(const QByteArray& Value);
  void LoadProfileData();
  void SaveProfileData();
  // The per-form layouts of the current profile: every sheet of a
  // document and its pages to print.
  void LoadFormulPrintSetup(TPagesSetup& ASetup, bool NoDataLoad);
  void SaveFormulPrintSetup();
  void SelectCurrentProfileItem();
  // The editor lists the PDF file and every installed printer.
  std::unique_ptr<TPlexo2VCLProfileEditorForm> CreateProfileEditor();
  void m_ProfileNewClick();
  void m_ProfileEditClick();
  void m_ProfileToDeleteClick(int Index);
  void Resetujustawieniaaktualnegoprofilu1Click();
  void b_printerSetupClick();

  // --- field-position corrections ---
  void LoadUserFieldsCorrect();
  void ClearLoadedUserFieldsCorrect();
  const TUserFieldsCorrects& UserFieldsCorrects() const { return *FUserFieldsCorrects; }
  void Updatecb_CorrectFieldList();
  // The chosen sets go to the preview's pages while the data layer alone
  // is shown.
  void UpdateFieldCorrect();
  void SaveUserFieldsCorrect(const QString& Symbol, const QString& Version);
  void FieldsCorrectSaved(TPlexo2VCLCustomFieldsCorrectFrame* Frame);
  bool UserFieldsCorrectTitleExists(const QString& Title) const;
  void cb_CorrectFieldListChange();
  // Duplicate: the new set starts as a copy of the document's chosen one.
  void m_FieldCorrectNewClick(bool Duplicate);
  void m_FieldCorrectEditClick();
  // Deletes the set at that index of the process-wide list.
  void m_DeletecorrectClick(int Index);
  bool MialBycWyborKorekty() const { return FMialBycWyborKorekty; }

  // Controls, named as the user interface names them.
  TPlexo2VCLPrintDocumentViewer* PrintDocumentViewer = nullptr;
  QTabBar* tc_Document = nullptr;
  QWidget* Info1 = nullptr;
  QLabel* l_Info1 = nullptr;
  QLabel* l_VisiblePage = nullptr;
  QRadioButton* r_Portrait = nullptr;
  QRadioButton* r_Landscape = nullptr;
  QLineEdit* e_Pages = nullptr;
  QCheckBox* c_DualModePage = nullptr;
  QCheckBox* c_OddFirst = nullptr;
  QCheckBox* c_EvenInReverseOrder = nullptr;
  QCheckBox* c_DocsSeparate = nullptr;
  QCheckBox* c_StopPages = nullptr;
  QComboBox* e_VisiblePage = nullptr;
  QWidget* spin_VisiblePage = nullptr;
  QToolButton* spin_VisiblePageUp = nullptr;
  QToolButton* spin_VisiblePageDown = nullptr;
  QToolButton* b_maximize = nullptr;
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
  QComboBox* c_Printers = nullptr;
  QPushButton* b_printerSetup = nullptr;
  QPushButton* b_ProfileMenu = nullptr;
  QMenu* ProfileMenu = nullptr;
  QAction* m_ProfileNew = nullptr;
  QAction* m_ProfileEdit = nullptr;
  QAction* m_ProfileReset = nullptr;
  QMenu* m_ProfileDelete = nullptr;
  QAction* m_Printers = nullptr;
  QAction* m_ProfileEditSelected = nullptr;
  QAction* m_PrinterSetup = nullptr;
  QMenu* m_ProfileDelete2 = nullptr;
  QComboBox* cb_CorrectFieldList = nullptr;
  QPushButton* b_CorrectFieldListMenu = nullptr;
  QMenu* CorrectFieldListMenu = nullptr;
  QMenu* m2_FieldCorrectInfo1 = nullptr;
  QAction* m2_FieldCorrectNew = nullptr;
  QAction* m2_FieldCorrectDuplicate = nullptr;
  QAction* m2_FieldCorrectEdit = nullptr;
  QMenu* m2_FieldCorrectDelete = nullptr;
  QMenu* m_CorrectFields = nullptr;
  QMenu* m_FieldCorrectInfo1 = nullptr;
  QAction* m_FieldCorrectSelect = nullptr;
  QAction* m_FieldCorrectNew = nullptr;
  QAction* m_FieldCorrectDuplicate = nullptr;
  QAction* m_FieldCorrectEdit = nullptr;
  QMenu* m_FieldCorrectDelete = nullptr;

  // --- the layout of the sheets: rotation, size, position, second page ---
  QComboBox* cb_PageAngle = nullptr;
  QCheckBox* cb_AnglePageForAll = nullptr;
  QWidget* p_sizepanel = nullptr;
  QRadioButton* rb_AutoAdjust = nullptr;
  QRadioButton* rb_OrginalSize = nullptr;
  QRadioButton* rb_InScale = nullptr;
  QComboBox* e_Scale = nullptr;
  QRadioButton* rb_fitToPages = nullptr;
  QCheckBox* c_proportional = nullptr;
  QCheckBox* cb_SizePageForAll = nullptr;
  QPushButton* b_SizeCorrect = nullptr;
  QLabel* l_MoveHorz = nullptr;
  QLabel* l_MoveVert = nullptr;
  QSpinBox* e_MoveHorz = nullptr;
  QSpinBox* e_MoveVert = nullptr;
  QCheckBox* cb_PositionPageForAll = nullptr;
  QPushButton* b_DuoPageMarg = nullptr;
  QWidget* p_DuoPageParams = nullptr;
  QSpinBox* e_MoveHorzDuoPage = nullptr;
  QSpinBox* e_MoveVertDuoPage = nullptr;
  // The sheet of the visible page in the selected-page setup; -1 for none.
  int VisibleSheetIndex();
  void SetSheetAngle(int Item);
  void ApplySize();
  void MovePage(bool Horizontal);
  void MoveDuoPage(bool Horizontal);
  void ShowDuoPageParams(bool Show);
  bool DuoPageParamsOpen() const { return FDuoPageParamsOpen; }

  // --- the main menu and the help balloons ---
  QMenuBar* MainMenu1 = nullptr;
  QMenu* m_Window = nullptr;
  QMenu* m_tabs = nullptr;
  QAction* m_maximize = nullptr;
  QAction* m_Close = nullptr;
  QMenu* m_Profile = nullptr;
  QAction* m_portrait = nullptr;
  QAction* m_landscape = nullptr;
  QAction* m_DualModePage = nullptr;
  QAction* m_OddFirst = nullptr;
  QAction* m_EvenInReverseOrder = nullptr;
  QAction* m_DocsSeparate = nullptr;
  QAction* m_StopPages = nullptr;
  QMenu* m_Page = nullptr;
  QAction* m_AnglePage[4] = {};
  QAction* m_AnglePageForAll = nullptr;
  QAction* m_AutoAdjust = nullptr;
  QAction* m_OryginalSize = nullptr;
  QAction* m_InScale = nullptr;
  QAction* m_fitToPages = nullptr;
  QAction* m_fitToPagesProportional = nullptr;
  QAction* m_SizePageForAll = nullptr;
  QAction* m_MoveHorz = nullptr;
  QAction* m_MoveVert = nullptr;
  QAction* m_PositionPageForAll = nullptr;
  QAction* m_MoveHorzDuoPage = nullptr;
  QAction* m_MoveVertDuoPage = nullptr;
  QAction* m_CloseDualPageParams = nullptr;
  QMenu* m_Run = nullptr;
  QAction* m_RunPrint = nullptr;
  QAction* m_RunSendPDF = nullptr;
  QAction* m_RunCreatePDF = nullptr;
  QAction* m_RunLaunchPDF = nullptr;
  QAction* m_RunOpenFolderPDF = nullptr;
  TBalloonHint BalloonHint1;
  // The small images that carry the help balloons, by subject.
  QLabel* i_HelpPages = nullptr;
  QLabel* i_HelpLayers = nullptr;
  QLabel* i_HelpPosition = nullptr;
  QLabel* i_HelpOrientation = nullptr;
  QLabel* i_HelpPagesText = nullptr;
  QLabel* i_HelpStops = nullptr;
  QLabel* i_HelpSize = nullptr;
  // The pictures beside the orientation, "Dwie strony razem" and
  // "Najpierw nieparzyste"; pressing one works its control.
  QLabel* i_Portrait = nullptr;
  QLabel* i_landscape = nullptr;
  QLabel* i_DuoPageMode = nullptr;
  QLabel* i_OddFirst = nullptr;
  // Focuses a control and colours it yellow until it loses the focus;
  // a combo box drops down.
  void FocusMarked(QWidget* Control);
  // The frame's form between maximised and normal: a window of its own, a
  // form inside a host's window (which then fills the host) or an MDI child.
  void ToggleMaximized();
  // The form the frame sits on; none for a frame on its own.
  QWidget* ParentForm() const;
  bool ParentFormMaximized() const;

 private:
  void BuildProfileControls(QGridLayout& Grid, int& Row);
  void BuildCorrectionControls(QGridLayout& Grid, int& Row);
  void BuildCorrectionsMenu(QMenu& Page);
  void UpdateCorrectionMenus();
  void FillDeleteProfileMenu(QMenu* Menu);
  void FillDeleteCorrectionMenu(QMenu* Menu);
  void FillPickFormMenu(QMenu* Menu, bool Popup);
  // The design whose sets are offered: the selected document's, or with
  // all documents shown the first one's when they all share it.
  TPlexo2FormulDesign* OfferedDesign() const;
  // The selected document when one is selected (not the only one).
  TPlexo2FormulData* SelectedDocument() const;
  // Gives the editor window its set and shows it modally.
  void RunCorrectionEditor(TPlexo2VCLCustomFieldsCorrectFrame* Frame, QDialog* Form,
                           TPlexo2CustomFieldsCorrect* Set, TPlexo2FormulData* Data);
  void StoreProfileAndLayout();
  void BuildSheetControls(QGridLayout& Grid, int& Row);
  void BuildMainMenu(QBoxLayout& Layout);
  void BuildBalloons(QGridLayout& Grid);
  void BuildImages(QGridLayout& Grid);
  void UpdateSheetControls();
  void UpdateMenus();
  bool FDuoPageParamsOpen = false;
  // A form inside a host's window, maximised, and its place before.
  bool FChildFormMaximized = false;
  QRect FNormalFormGeometry;
  QString OrgDuoPageMargCaption;

  void BuildControls();
  int DocumentPageCount(TPlexo2FormulData* Data) const;
  TPlexo2FormulDefinition* SelectedDefinition() const;
  void AppendDocumentEntries(TPlexo2FormulData* Data, int& PageNo, int& Index,
                             TPagesToPrint& Result) const;
  void AppendGroup(const QString& Group, TPagesToPrint& Result) const;
  bool IsLastEmptyPage(int PageNo) const;
  void ApplyPagesText();
  // The setup of the sheets of the pages to print, without stored layouts.
  void BuildSelectedPagesSetup();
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
  QString FDefaultPDFFolder;
  bool FPagesModified = false;
  TPlexo2GetFieldsCorrectEditorFrameEvent FOnGetFieldsCorrectEditorFrame;
  TPrintProfileList FProfileList;
  int FProfileIndex = -1;
  QString FLastLoadProfileID;
  // The frame's storage channel as the user correction sets see it.
  class TFrameDataStore : public TPrintDataStore {
   public:
    explicit TFrameDataStore(TPlexo2VCLCustomPrinterFrame& Frame) : FFrame(Frame) {}
    QByteArray LoadData(const QString& dataID, TDataTransferType dataType) override;
    void SaveData(const QString& dataID, TDataTransferType dataType,
                  const QByteArray& data) override;
    void DeleteData(const QString& dataID, TDataTransferType dataType) override;

   private:
    TPlexo2VCLCustomPrinterFrame& FFrame;
  };
  TFrameDataStore FDataStore{*this};
  std::unique_ptr<TUserFieldsCorrects> FUserFieldsCorrects;
  bool FMialBycWyborKorekty = false;
};

}  // namespace app
