#pragma once
// The classic print preview of one form document: the form's pages laid out
// on printer sheets, with the printer, copies, range of sheets, orientation,
// scale, layers and page layout the user chooses, kept in print profiles.
// Two faces: the full one with its tool bars and the simple settings panel.
// Printing runs on the main thread, one queued job after the other, while a
// progress window lets the user stop it.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/document/print/log_pages.h"
#include "app/framework/lists/thread_list.h"
#include "app/layout/printers/printer_classes.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class QAction;

namespace app {

class TFormulData;
class TFormulPrinterSheet;
class TPrintInfo;
class TPrintSettingMan;
class TPrinterInfoContext;
class TOrvexCheckedComboBox;
class TCheckedComboBox;
class TControlBar;
class TControlBarManager;
class TOrvexToolBar;
class TUpDown;

enum TSaveQuery { sq_none, sq_Cancel, sq_Save };
enum TAdjWindowType { awt_none, awt_ToWidth, awt_ToHeight, awt_ToWH, awt_ToWindow };

// A queued print request: a token that is never started; the jobs run on
// the main thread in the order of the queue.
class TPrintThread : public QThread {
 protected:
  void run() override {}
};

class TPrintThreadList : public TThreadList {};

class TFrame_FormulPrint : public QWidget {
 public:
  explicit TFrame_FormulPrint(QWidget* parent = nullptr);
  ~TFrame_FormulPrint() override;

  // The loading step: the settings manager, the profile list and the
  // printers (only when the frame sits in a window).
  void Loaded();

  TFormulData* FormulData() const;
  void SetFormulData(TFormulData* data);

  // --- view ---
  void RefreshFormulPrinter();
  void RefreshView();
  void UpdatePanelsScale(bool use_log_rec);
  TAdjWindowType AdjWindowType() const { return FAdjWindowType; }
  void SetAdjWindowType(TAdjWindowType value);
  void UpdateFont();

  // --- sheets and range ---
  int ForPage() const;
  void SetForPage(int value);
  int ToPage() const;
  void SetToPage(int value);
  void MarkPageRange();
  void ApplyPagesText(bool compare);
  void ShowPageAngle();
  void ShowPagePosition();
  void SetScaleAllPages(bool value);
  void SetAdjustAllPages(bool value);
  void SetCalcPosAllPages(bool value);
  void LoadCorrections();
  void FillCorrectionLists();
  void CorrectsChanged();
  void SetAngleAllPages(bool value);

  // --- settings read and written by the manager ---
  int GetCopyCount() const { return FCopies > 0 ? FCopies : 1; }
  void SetCopyCount(int n);
  TPrinterOrientation GetOrientation() const { return FOrientation; }
  void SetOrientation(TPrinterOrientation o);
  void SetDevModeFormul(bool value);
  QString GetLayersCheck() const;
  void ApplyLayersCheck(const QString& text);
  bool EasyPanelMode() const { return FEasyPanelMode; }
  void SetEasyPanelMode(bool value);
  void ApplyStoredDevMode();

  // --- printers and profiles ---
  void FillPrinterList();
  void SyncSelectedPrinter();
  void PrinterChanged();
  // False when no working printer could be set up (the user gave up).
  bool EnsurePrinterDevMode();
  bool RecoverPrinterFailure();
  bool LoadProfileForDocument();
  void ApplyProfile();
  void FillProfileList();
  void SelectCurrentProfile();
  TSaveQuery ProfileSaveQuery();
  void SavePrintParam();
  void ApplyParams();
  void NewProfile();
  void RenameProfile();
  void DeleteProfile();
  void CopyProfile();
  void menu_ProfileResetClick();
  void ProfileChosen(int index);
  void PrinterChosen(int index);
  void WMSettingChange(const QString& section);
  bool PrintParamModified() const;
  void SetPrintParamModified(bool value);

  // --- printing ---
  void b_PrintClick();
  void Print();
  void ExecutePrintJob();
  void PrintInfoBreak();
  bool PrintThreadCloseQuery();
  void PrintProgress(TLogPagesRec* log_page, TPagesRec* page, const QString& text);
  bool BreakPrint() const;
  void SetBreakPrint(bool value);
  bool StayPrint() const { return FStayPrint; }
  int QueuedJobs() const { return PrintThreadList.Count(); }

  // Told when a job begins a sheet (its logical page number), after the
  // progress window shows it.
  std::function<void(int log_num)> OnSheetStarted;
  // Told when a job is done with its measuring device, before it is freed.
  std::function<void(const TPrinterInfoContext& info)> OnInfoContextDone;

  // Components, named as the window's description names them.
  QScrollArea* ScrollSheet;
  QWidget* PanelSheet;
  TFormulPrinterSheet* FormulPrinterSheet1;
  TControlBar* ControlBar;
  // The tool-bar layout and the view settings, section "PrintParam".
  std::unique_ptr<TControlBarManager> ControlBarManager;
  TOrvexToolBar *tb_Print, *tb_minmax, *tb_Page, *tb_Adjust, *tb_PagePos, *tb_Scale, *tb_Apply,
      *tb_Arrange, *tb_Layers, *tb_Corrects, *tb_Pages, *tb_PageAngle, *tb_Copies, *tb_EasyPanel,
      *tb_Menu;
  QMenu* CBMenu;
  QWidget* EasyPanel;
  QComboBox *c_PrinterList, *c_PrinterList2;
  QToolButton *b_PrinterParam, *b_PrinterParam2, *b_IndividualPrinterParam;
  QPushButton *b_Print, *b_Print2;
  QToolButton *b_Portrait, *b_Landscape, *b_Portrait2, *b_Landscape2;
  QComboBox *l_Page, *l_ToPage;
  TUpDown *UpDown_Page, *UpDown_ToPage;
  QSpinBox *e_Page2, *e_ToPage2;
  QComboBox* c_PagesList;
  TUpDown* UpDown_VPage;
  QToolButton* b_WaitPrint;
  QDoubleSpinBox *e_Scale, *e_ScaleHeight, *e_Scale2;
  QPushButton *b_100, *b_100b;
  QToolButton* b_ScaleAllPages;
  QSpinBox* e_ColsRows;
  QToolButton *b_ToWidth, *b_ToHeight, *b_SizeToWindow;
  QToolButton *b_WidthToMarg, *b_HeightToMarg, *b_WHToMarg, *b_AdjAllPages;
  QDoubleSpinBox *e_PageLeft, *e_PageTop, *e_PageLeft2, *e_PageTop2;
  QToolButton *b_LeftToRight, *b_UpToDown, *b_ToLeftTop, *b_ToRightTop, *b_AllCalcPos;
  QToolButton *b_RotateLeft, *b_AllPagesAngle;
  QComboBox* l_PageAngle;
  QComboBox* c_ProfileList;
  QToolButton* b_Apply;
  QMenu* menu_Profile;
  QAction *m_ProfileNew, *m_ProfileSave, *m_ProfileNameChange, *m_ProfileDelete, *m_ProfileCopy,
      *menu_ProfileReset;
  // The main menu, shown as the tool bar tb_Menu.
  QMenuBar* MainMenu;
  QMenu *m_Prints, *m_Adjust, *m_Arrange, *m_Rotate, *m_View, *m_Toolbars;
  QAction *m_Print, *m_Copies, *m_PrinterParam, *m_PrinterSelect, *m_IndividualPrinterParam;
  QAction *m_WidthToMarg, *m_HeightToMarg, *m_WHToMarg, *m_AdjAllPages, *m_OpenTb_Adjust;
  QAction* m_Scale;
  QAction *m_LeftToRight, *m_UpToDown, *m_ColsRows, *m_ToLeftTop, *m_ToRightTop, *m_AllCalcPos;
  QAction* m_PagePos;
  QAction *m_RotateLeft, *m_PageAngle0, *m_PageAngle90, *m_PageAngle180, *m_PageAngle270,
      *m_AllPagesAngle;
  QAction *m_Easy, *m_ToWidth, *m_ToHeight, *m_SizeToWindow, *m_Page;
  TOrvexCheckedComboBox *c_Layers, *c_Layers2;
  QLabel *l_Corrects, *l_Corrects2;
  QComboBox *c_Corrects, *c_Corrects2;
  QLineEdit* c_Pages;
  QPushButton *b_PagesApply, *b_MakePages;
  QSpinBox *e_Copies, *e_Copies2;
  QPushButton *b_EasyPanel, *b_ProofPanel, *SpeedButton1;
  QRadioButton *r_Scale, *r_AdjustToPage;
  QCheckBox *c_Ratio, *c_TwoPages, *c_Recto, *c_RectoRev;
  TPrintInfo* PrintInfo;
  QTimer Timer1, Timer3, Timer4, Timer5;

  std::unique_ptr<TPrintSettingMan> PrintSet;
  bool PrintSetLoadMode = false;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The window holding the frame shows and hides it: the tool-bar layout
  // is loaded when it is first shown and saved whenever it is hidden.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void BuildControls();
  void FillSheetList();
  void FillPageRange();
  void ShowSheet(int index);
  void ShowScale();
  void ShowWaitPrint();
  void l_PageChange();
  void l_ToPageChange();
  void RangeUpDownsFollow();
  void FillLayerLists();
  void LayersChanged(TCheckedComboBox* list);
  void SyncEasyPanel(bool copy_scale);
  void EasyAdjustRefresh();
  void AdjustToPageClick(QObject* sender);
  void ScaleRadioClick(QObject* sender);
  void Scale2Change();
  void Scale100Click();
  void TwoPagesClick(QObject* sender);
  void ApplyScale();
  void FitToMargins(TLogPagesAction action);
  void ArrangeOrMove(int how);
  void PageAngleChange();
  void ApplyScaleHeight();
  void PanelSheetResize();
  void FitSheetToView();
  void CenterSheet();
  void SelectPrinterInLists();
  bool DoSetupPrinter(const QString& name);
  void BuildToolBars(QWidget* root);
  void BuildMainMenu();
  void AdjustViewClick(TAdjWindowType type);
  void MovePageToEdits();
  void MakePages();
  void IndividualPrinterParamClick(bool on);
  void SaveViewParams();
  void ShowFloatingBars(bool show);
  void LoadViewParams();
  QWidget* Window() const;

  bool FillC_LayersTime = false;
  bool FScaleAllPages = false;
  bool FAdjustAllPages = false;
  bool FCalcPosAllPages = false;
  bool FAngleAllPages = false;
  int Disablel_PageAngle = 0;
  int DisableE_ScaleEvent = 0;
  int DisableE_Scale2Event = 0;
  int DisableRangeEvent = 0;
  int DisableE_PagePos = 0;
  TAdjWindowType FAdjWindowType = awt_none;
  TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
  int Timer1Count = 0;
  int StayPanelSheetresize = 0;
  int FCopies = 1;
  bool FEasyPanelMode = false;
  TPrintThreadList PrintThreadList;
  bool FreeAllPrintThreads = false;
  bool FStayPrint = false;
  // The document the preview owns because it belongs to no set of forms.
  bool OwnsData() const;
};

}  // namespace app
