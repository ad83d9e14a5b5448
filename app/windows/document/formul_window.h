#pragma once
// The document window: a frame that edits one set of forms (one return).
// It owns the forms of the set and shows each in a page view on a tab,
// keeps the page, field and scale lists, the tree of the forms, the
// thumbnails and the error panel of the current form, owns the calculation
// manager that joins the forms to their form modules, creates forms from
// form projects, and offers its owner the events through which the owner
// drives it. Deferred refreshes are posted to the frame as window messages,
// so that a burst of changes costs one refresh.
#include <QByteArray>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/controls/editing/edited_field.h"
#include "app/framework/util/resources/resource_lookup.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QTimer;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTimer;
class QTabBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace app {

class TControlBar;
class TControlBarManager;
class TCustomFormulCalc;
class TDocumentFile;
class TFormulCalcManager;
class TFormulData;
class TFormulDataList;
class TFormulEditManager;
class TFieldPagePanel;
class TEditedField;
class TFormulErrPanel;
class TFormulField;
class TFormulScrollBox;
class TForm_FormulPrint;
class TFormulWindowFileHost;
class TFormulWindowUpdate;
class TMenuHistory;
class TPITFormulCalc;
class TUndoHistory;

// Codes of the frame's posted message (WM_USER + 1).
enum TFormulWindowMessage : unsigned {
  fwm_TabChange = 0,        // re-select the current tab
  fwm_RefreshControls = 1,  // the deferred control refresh
  fwm_MenuUpdate = 6,       // the deferred menu-state refresh
  fwm_ButtonStates = 7,     // the strip and column buttons follow the view
  fwm_IconsFit = 8,         // the thumbnails fit their panel
  fwm_ErrPanel = 9,         // show or hide the error panel after a change
  fwm_GoToField = 11,       // go to the position typed into the field box
  fwm_PostedProc = 2,       // run a procedure posted to the window
  fwm_CheckPrint = 3,       // check the active form's errors before printing
  fwm_FieldFunction = 4,    // run the pending position's field function
  fwm_OpenAdder = 5,        // open the adding machine of the edited position
  fwm_FieldToolbar = 10,    // refresh the field tool bar of the open editor
};

class TFrame_FormulWindow : public QWidget {
  Q_OBJECT
 public:
  using TNotifyEvent = std::function<void(TFrame_FormulWindow& Sender)>;
  using TPrintEvent = std::function<void(TFrame_FormulWindow& Sender, bool& Printed)>;
  using TMakeFileNameEvent = std::function<void(TFrame_FormulWindow& Sender, QString& FileName)>;
  using TLoadFileErrorEvent =
      std::function<void(TFrame_FormulWindow& Sender, const QString& FileName)>;
  using TBeforeSaveDataEvent =
      std::function<void(TFrame_FormulWindow& Sender, bool SaveAs, int& Result)>;
  using TOpenNewWindowEvent = std::function<void(TFrame_FormulWindow& Sender, QWidget* Form)>;
  using TSaveFormEvent =
      std::function<void(TFrame_FormulWindow& Sender, bool& Handled, bool& Save)>;
  using TGetDadevurURLEvent = std::function<void(TFrame_FormulWindow& Sender, QString& URL)>;
  using TBeforeLoadDataEvent = std::function<void(TFrame_FormulWindow& Sender, bool& Add)>;
  using TUpdateControlsEvent = std::function<void(TFrame_FormulWindow& Sender, bool& Handled)>;
  using TBeforeCreateFormulCalcEvent =
      std::function<void(TFrame_FormulWindow& Sender, TFormulData& FormulData)>;
  using TGetModifiedEvent = std::function<void(TFrame_FormulWindow& Sender, bool& Modified)>;
  using TCanEditFieldEvent =
      std::function<void(TFrame_FormulWindow& Sender, TFormulField* Field, bool& CanEdit)>;
  // Fills the stream and names the block; false ends the series.
  using TGetExtraDataBlockEvent = std::function<bool(TFrame_FormulWindow& Sender, int Index,
                                                     QByteArray& Stream, QString& BlockName)>;
  using TSetExtraDataBlockEvent = std::function<void(
      TFrame_FormulWindow& Sender, int Index, const QByteArray& Stream, const QString& BlockName)>;
  // Result 0 not handled, 1 stop without loading, 2 load anyway.
  using TDedicationEvent = std::function<void(TFrame_FormulWindow& Sender, const QString& FileName,
                                              QString& DedicationId, QString& DedicationName,
                                              const QStringList& DataStrings, int& Result)>;
  // Sender: the annex just attached to its main form.
  using TCreateTabPodpolEvent = std::function<void(TFormulData& Annex)>;

  explicit TFrame_FormulWindow(QWidget* AOwner = nullptr);
  ~TFrame_FormulWindow() override;

  // --- the forms of the set ---
  // An empty form of the set; with UserInterface also its page view and tab.
  TFormulData* CreateNewFormul(bool UserInterface);
  // With AllKit the form's whole kit goes: its top main form and every
  // attachment. True when a tab was removed.
  bool RemoveFormul(TFormulData* FormulData, bool AllKit);
  void RemoveFormuls();
  // Ends the field edit of every page view; false when one refuses.
  bool StopEdit();
  TFormulDataList& FormulDataList() const { return *FFormulDataList; }
  // The forms in creation order.
  std::vector<TFormulData*> Formuls() const;
  TFormulCalcManager& FormulCalcManager1() const { return *FFormulCalcManager1; }
  // The calculation context the frame keeps for the form; nil when none.
  TPITFormulCalc* FormulCalcOf(const TFormulData* FormulData) const;
  // The frame's own hidden form: the window's stored values and caption.
  TFormulData& FormulData1() const { return *FFormulData1; }

  // --- form projects ---
  // Creates a form from each project block of the project FileName (or
  // reloads AFormulData), attaches the help archives, finishes the forms
  // and with Calculate calculates them. The form of the last project block
  // read from an undamaged container; nil when nothing was loaded.
  TFormulData* LoadProject(const QString& AAlias, const QString& FileName, TFormulData* AFormulData,
                           bool Add, bool Calculate, bool UserInterface);
  // Where projects are looked up: the resources of the program (nil) or of
  // another module, and the program's folder (empty: the real one).
  void SetProjectResources(TResourceFinder finder) { FProjectResources = finder; }
  void SetProgramDir(const QString& dir) { FProgramDir = dir; }

  // --- tabs and the current form ---
  void TabControlChange();
  bool GoFormulWindow(TFormulData* Data);
  void UpdateCaptions();
  void CreateCalcFormuls();
  TFormulScrollBox* FormulWindow() const { return FormulWindow0; }
  TFormulData* FormulData() const { return FormulData0; }
  TFormulEditManager* FormulEditManager() const { return FormulEditManager0; }
  TFormulScrollBox* FindWindowByFormulData(const TFormulData* Data) const;
  TFormulEditManager* EditManagerOf(const TFormulScrollBox* View) const;

  // --- the view: thumbnails, the tree of the forms, the tab row ---
  // Once the window is shown: the sizes of the thumbnail strip and of the
  // tree, then the stored view settings.
  void AfterShowForm();
  // The strip's side: 1 left, 2 top, 3 right, 4 bottom (0 counts as 1).
  int IconsPos() const { return FIconsPos; }
  void SetIconsPos(int v);
  bool IconsVisible() const;
  void SetIconsVisible(bool v);
  // The strip in a window of its own; the window itself is not built
  // yet, so the strip stays docked.
  bool IconsToWindow() const { return FIconsToWindow; }
  void SetIconsToWindow(bool v);
  // The caption of the strip's own window ("Miniaturki - " and the text);
  // nothing while the strip has no window of its own.
  void SetIconFormCaption(const QString& Text);
  void UpdateIconFormCaption();
  // Rebuilds the tree of the forms: main forms at the top, each attachment
  // under every main form it belongs to.
  void UpdateTree();
  // Selects the tree's node of the page view unless it is selected.
  void SelectTree(TFormulScrollBox* View);
  // Shows the current form in the thumbnail strip when the strip is shown.
  void ShowCurrentInIcons();
  // Marks on each thumbnail the part of its page the page view shows.
  void SyncIcons();
  // A click on a thumbnail (without dragging): the page view shows that
  // point of the page. `At` is in the thumbnail view's coordinates.
  void IconWindowClick(const QPoint& At);
  // The tab row shows while tabs may be shown and there is more than one
  // tab, or one that shows no form.
  void UpdateTabControlVisible();
  // The window was activated: the editor (while a field is edited) or the
  // page view gets the focus.
  void Activated();
  // --- zoom, pages, columns and the strip's commands ---
  // The scale list: "Dopasuj", "Dowolna", then "ScaleDefs" (each value in
  // percent); the current scale's item is selected.
  void RebuildScaleList();
  // The last free zoom, shown by "Dowolna" once it has been set.
  double UserScale() const { return FUserScale; }
  void SetUserScale(double v);
  void menu_ZoomInClick();
  void menu_ZoomOutClick();
  void menu_FitWidthClick();
  void PrevPageClick();
  void NextPageClick();
  void menu_TwoColumnsClick();
  // Balloon hints of the edited position ("Opisy pól"), kept in "FieldsHints".
  bool FieldsHints() const { return FFieldsHints; }
  void SetFieldsHints(bool v);
  // The strip's commands and their menus ("Widoczne", "Z lewej" ...).
  QMenu* IconsMenu() const { return FIconsMenu; }
  // The strip's own window while it floats; nil when docked.
  QWidget* IconForm() const { return FIconForm; }
  // --- field editing aids ---
  // Whether the current form may be edited; a printed form asks first, and
  // once allowed the printed marks go so that it does not ask again.
  void ReadOnlyQuery(bool& ReadOnly);
  // The balloon with the edited position's hint: shown 300 ms after the
  // editor moves, while hints are on and the position has a hint.
  void UpdateFieldHint();
  // The hint a position shows: an element drawn for another position
  // carries that position's hint.
  static QString HintOfField(const TFormulField& Field);
  void FieldBalloonTimerTimer();
  QLabel* FieldBalloon() const { return FFieldBalloon; }
  QTimer* FieldBalloonTimer() const { return FFieldBalloonTimer; }
  // Goes to the position whose name is typed into the field box; with no
  // such position, the field edit ends.
  void GoToFieldsBoxText();
  // The answers of the page views' edit managers about one position: the
  // tool bar buttons it gets (bit n for button n), its field function and
  // select list (a check box asks for its bits field), the unlock question
  // of a position locked against calculation, and the hint of the position
  // highlighted under the mouse.
  TToolbarButtons FieldToolbarButtons(TFormulField* Field);
  bool HasFieldFunction(TFormulField* Field);
  // Runs the field function of the position in its form's context.
  bool FieldFunctionExec(TFormulField* Field);
  void GetFieldSelectList(TFormulEditManager* Sender, TFormulField* Field, TFieldChoiceList& List);
  bool FieldSelectListExec(TFormulEditManager* Sender, TFormulField* Field);
  bool FieldLockExec(TFormulField* Field);
  void HighlightFieldHint(TFormulEditManager* Sender, TEditedField* Field);
  // The refusal balloon (a locked position) and the timer that closes it.
  QLabel* ErrBalloon() const { return FErrBalloon; }
  QTimer* ErrBalloonTimer() const { return FErrBalloonTimer; }
  // Code 2 of the window's message: the procedure runs once the current
  // event has returned.
  void PostProc(std::function<void()> Proc);
  // Brings the error panel, when it lists messages, into view on the
  // monitor of the parent form: the form moves up, and where it cannot it
  // becomes shorter.
  void ErrPanelInView();
  // The work area of the form's monitor; unset, the screen's available
  // geometry.
  std::function<QRect(const QWidget& Form)> WorkAreaOf;
  // The window's font (its form's, when it uses its parent's) from
  // "FontName", "FontSize" and "FontStyle"; the tool bar rows follow.
  void UpdateFont();
  // --- the program update check ---
  // The start-up decision, once the parent form is active (a second's
  // timer runs it until then).
  void Timer2Timer();
  // The check itself; `asked_by_user` makes "no newer version" a message.
  void CheckForUpdate(bool asked_by_user);
  // The options dialog applied its settings: the window follows the fonts,
  // aspect corrections and scales, and an automatic check switched on now
  // runs at once.
  void ApliParamsUse();
  // Remembers whether the automatic check was on before the options dialog.
  void BeforeParamsDialog();
  // A link of the update page: "cmd:LoadSetup&" starts the setup download.
  // True when the link was the page's own.
  bool UpdateLinkClick(const QString& Link);
  // The running setup download's destination, empty when none runs.
  QString SetupFileName() const;
  bool SetupDownloadRunning() const;
  // "Przerwij" on the progress panel.
  void ProgressBreakClick();
  // The tool bars of the window and the manager that floats, docks and
  // keeps them; its menu items also stand in the control bar's pop-up menu.
  TControlBarManager& ControlBarManager() const { return *FControlBarManager; }
  QMenu* ControlBarPopup() const { return FControlBarPopup; }

  // --- deferred refreshes and state ---
  void MenuUpdate(bool AllWindow);
  void RefreshControls();
  void UpdateFormats();
  void DoChangeFormuls();
  void AfterLoadData();
  virtual void UpdateMenuState();
  // Whether the page views may edit the field (the frame's field
  // read-only query).
  virtual void FieldReadOnlyQuery(const TFormulField* Field, bool& ReadOnly, bool Silent);
  // Help on a field through its form's module, retried with its main
  // fields; true when help was shown.
  bool FieldHelpExec(TFormulField* Field, TFormulEditManager* EditManager);
  // The editor of a position with sub-positions, asked of the form's module
  // (the page views' editor-opening event).
  void OpenSubFieldEditor(TFormulEditManager* Sender, TFieldPagePanel* Panel, TEditedField* Edited,
                          const QRect& R, QWidget*& Control);
  // Fills a print set with the current form and its attachments and opens
  // the print module's window with DefaultAction (a TDefaultPrintAction);
  // with `hide` the window is prepared but not shown. 1 when prepared.
  int OpenFormOrvexPrint(bool hide, bool CheckErrors, int DefaultAction);
  // Whether the form (nil: the current one) may be printed without looking
  // at its errors first; else the text that names it.
  bool CanOpenPrint(TFormulData* Data, QString& ErrorText);
  // The same; with ShowMessage the user is asked whether to go back to the
  // errors, and false means they went back.
  bool CanOpenPrint(TFormulData* Data, bool ShowMessage);
  // Back to the errors: the panel in view with every message in it, the
  // hidden ones too, and the focus on its list.
  void ShowErrorsToMend();
  // The classic print path: shows the current form in a classic print
  // window, reusing Form unless it is to stay as it is; answers the window
  // (Form itself when nothing was opened).
  TForm_FormulPrint* OpenFormulPrint(TForm_FormulPrint* Form, bool hide, bool CheckErrors);
  TForm_FormulPrint* FormulPrint() const;
  // The default document name.
  virtual QString MakeFileName();
  // --- the saved-return document file ---
  // With `DestStrings` nil: saves the set to its file, asking for a name
  // when it has none; with a list: appends the text form of the set. False
  // when not saved (the failure has been shown).
  bool SaveData(QStringList* DestStrings, bool WithNull, bool SysValues, bool ExtSymbols,
                bool NoClearModifiy);
  // Loads a document file (or, with `SourceStrings`, a text form of a set);
  // true when forms were loaded.
  bool LoadData(const QString& FileName, bool Add, QStringList* SourceStrings, bool CommaStrings,
                bool UserInterface, bool Calculate, bool AFormatMode);
  // Choosing a file name, then saving.
  void SaveForm();
  // Whether changed data may go: IDYES (saved), IDNO (nothing to save, or
  // the user lets it go) or IDCANCEL.
  virtual int SaveQuery();
  bool CloseQuery();
  // Opens a document as the new set of the window; true when it loaded.
  bool OpenDoc(const QString& FileName, bool noSaveQuery, QStringList* SourceStrings,
               bool CommaStrings, bool UserInterface, bool Calculate, bool AFormatMode);
  // The open command: the save question, the open dialog, then OpenDoc.
  bool OpenFunction();
  // The folder the open and save dialogs start in: that of the data file
  // used last in this run, else the documents folder.
  static QString DataFilesFolder();
  static void SetDataFilesFolder(const QString& folder);
  // The backup switch, the save-as mark and the file deleted after a save.
  TDocumentFile& DocumentFile() const { return *FDocumentFile; }

  bool Modified();
  void SetModified(bool v) { FModified = v; }
  // The set's own mark alone: neither the forms' marks nor the owner's
  // answer.
  bool ModifiedMark() const { return FModified; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v);
  bool NoSave() const { return FNoSave; }
  void SetNoSave(bool v) { FNoSave = v; }
  int ColCount() const { return FColCount; }
  void SetColCount(int v);
  bool UseNewPrint() const { return FUseNewPrint; }
  void SetUseNewPrint(bool v) { FUseNewPrint = v; }
  bool TabsVisible() const { return FTabsVisible; }
  void SetTabsVisible(bool v);
  bool AutoUpdateActive() const { return FAutoUpdateActive; }
  void SetAutoUpdateActive(bool v) { FAutoUpdateActive = v; }
  int NoSetFocus() const { return FNoSetFocus; }
  void SetNoSetFocus(int v) { FNoSetFocus = v; }
  bool CalcAllErrors() const { return FCalcAllErrors; }
  void SetCalcAllErrors(bool v);
  bool NewTylkoGdyBrakDokumentow = false;
  bool BylZapisZewnetrzny = false;
  bool SavetoClip = false;
  bool DataLoadToVaxoCalc = false;
  bool DataLoadOnlyNoEmpty = false;
  bool NoShortLockVaxoCalc = false;

  // --- commands built here ---
  // The New command as the item "&Nowy" runs it (nothing while the item is
  // disabled); the frame's own New asks for form projects.
  void menu_NewClick();
  void menu_NewProjectsClick();
  void menu_ExitClick();
  void menu_OpenClick();
  void menu_AddClick();
  void menu_SaveClick();
  void menu_SaveAsClick();
  void menu_PrintClick();
  void menu_ExportPDFClick();
  // "Do metapliku (EMF)": the pages as enhanced metafiles.
  void menu_ExportEMFClick();
  // "e-mail z PDF": the forms as a PDF attached to a new mail.
  void m_mailPDFClick();
  // --- clipboard exchange and mail of the set ---
  // "Do schowka": the whole set as text on the clipboard.
  void menu_ExportClipboardClick();
  // "Ze schowka": a set from the clipboard replaces the open one.
  void menu_ImportClipboardClick();
  // "Kopiuj dane" / "Wklej dane": the data of the current form.
  void menu_CopyDataClick();
  void menu_PasteDataClick();
  // "e-mail z plikiem danych": the set as a document file attached to a
  // new mail; the open set stays as it was (file name, modified marks).
  void m_mailWithDataClick();
  void l_ScaleClick();
  void l_PagesClick();
  void l_FieldsClick();

  // --- captions, tab order, sending, exchange files, help, recent files
  // and the update items ---
  // The user captions of all forms (equal ones numbered "[n] " with
  // Numbered) and the status line; called after every change of the set.
  virtual void UpdateStatus(bool Numbered);
  // Each main form's attachments follow it in the order of its alias table.
  void SortTabs();
  // "Do Formularzy Orvex" / "Z Formularzy Orvex": the sets of forms in the
  // exchange format of other programs.
  void menu_ExportOrvexClick();
  void menu_ImportOrvexClick();
  // Loads exchange lines as the set; the converter's result (1 loaded, 0 or
  // -1 an unknown or damaged text, which leaves the set as it was).
  int ImportFormulsStd(const QStringList& Lines, bool UserInterface, bool Calculate);
  // The help of a form kind, from its open form or else read from its
  // project; Parent nil means this window. The second takes the help index
  // file given and no bookmark, and with CreateFormulData always reads the
  // project (the help window made then does not bookmark its own page).
  bool OpenHelpToDoc(const QString& Symbol, QWidget* Parent, const QString& Bookmark);
  bool OpenHelpToDoc2(const QString& Symbol, const QString& HelpIndexFileName, QWidget* Parent,
                      bool CreateFormulData);
  // The recent files at the end of "&Plik", rebuilt whenever it opens.
  void UpdateMenu_Files();
  TMenuHistory& MenuHistory() const { return *FMenuHistory; }
  // "Historia aktualizacji" and "Aktualizuj program przez internet".
  void menu_UpdateHistoryClick();
  void menu_UpdateProgramClick();
  // The tool button that drops down the items of "Wyślij >>".
  QToolButton* btn_Send = nullptr;

  // --- the data history and the editing aids ---
  // Takes a snapshot of the set (kind 0 data, 1 before and 2 after an
  // attachment) and appends it under the caption.
  void AddUndo(const QString& Caption, int SaveDoc);
  void Undo();
  void Redo();
  // Empties the history and keeps the present data as its base entry.
  void ClearUndo();
  // The snapshot that a field edit has scheduled.
  void UndoTimerTimer();
  void menu_UndoDataClick() { Undo(); }
  void menu_RedoDataClick() { Redo(); }
  const TUndoHistory& UndoList() const { return *FUndoList; }
  // Takes the snapshot 10 ms after a field edit, once it is calculated.
  QTimer* UndoTimer = nullptr;
  // Set while a snapshot is restored: nothing is recorded meanwhile.
  bool NoUndoAdd = false;
  // "Otwórz sumator", "Notatka", "Właściwości" and "Właściwości programu".
  void menu_AdderClick();
  void menu_NoteClick();
  // The adding machine and the notes of a field (nil: of the form).
  bool AdderFieldExec(TFormulField* Field);
  bool NoteFieldExec(TFormulField* Field);
  void menu_DocPropertiesClick();
  void menu_ApliParamsClick();

  // --- the window's commands on the set and its documents ---
  // "Nowe okno": the program's window layer makes an empty window of the
  // same class as the given form, not shown yet; unset, no window is made.
  using TNewFormulWindowMaker = std::function<QWidget*(QWidget& Form)>;
  static TNewFormulWindowMaker& NewFormulWindowMaker();
  // A new window like the frame's form, announced through OnOpenNewWindow;
  // nil when the frame stands in no form of its own.
  QWidget* CreateNewFormulWindow();
  void menu_NewWindowClick();
  void menu_CloseAllDocClick();
  void menu_CalcDocClick();
  void menu_UpperCaseClick();
  void menu_FieldLockClick();
  // "Blokuj": toggles "Zablokuj obliczanie pola" and runs it.
  void btn_FieldLockClick();
  void menu_DeleteDocClick();
  void menu_AttachClick();
  void menu_DetachClick();
  void menu_GoToFieldClick();
  void menu_StopEditClick();
  void menu_CalendarClick();
  void menu_DocHelpClick();
  void menu_ProgramHelpClick();
  void SetStatusBarHidden(bool Hide);
  // Upper-case texts of the active form; the frame's own value without one.
  bool UpperCaseDoc() const;
  void SetUpperCaseDoc(bool v);
  // The text-edit items of "&Edycja" ("Cofnij", "Wytnij" ... "Zaznacz
  // wszystko"): they act on the focused text edit of the window.
  QAction* TextEditItem(const QString& Caption) const;
  void UpdateTextEditItems();
  // The page views' context menu, filled anew each time it pops up.
  QMenu* PagePopup() const { return FPagePopup; }
  void PagePopupFill();
  QMenu* StatusBarPopup() const { return FStatusBarPopup; }

  // --- events ---
  TPrintEvent OnPrint;
  TNotifyEvent OnChangeFormuls;
  TNotifyEvent OnParamsUse;
  TMakeFileNameEvent OnMakeFileName;
  TLoadFileErrorEvent OnLoadFileError;
  TBeforeSaveDataEvent OnBeforeSaveData;
  TOpenNewWindowEvent OnOpenNewWindow;
  TSaveFormEvent OnSaveForm;
  TNotifyEvent OnAfterSave;
  TGetDadevurURLEvent OnGetDadevurURL;
  TNotifyEvent OnAfterCreateNewFormul;
  TBeforeLoadDataEvent OnBeforeLoadData;
  TUpdateControlsEvent OnUpdateControls;
  TBeforeCreateFormulCalcEvent OnBeforeCreateFormulCalc;
  TNotifyEvent OnAfterLoadData;
  // Every form of a load that is to be calculated has been read, and the
  // calculation is about to start.
  TNotifyEvent OnBeforeCalculateLoaded;
  TGetModifiedEvent OnGetModified;
  TNotifyEvent OnCloseAllDoc;
  TNotifyEvent OnAfterCalc;
  std::function<void(TFrame_FormulWindow& Sender, TForm_FormulPrint& Form)> OnBeforeFormulPrintShow;
  TCanEditFieldEvent OnCanEditField;
  TNotifyEvent OnAfterRemoveFormuls;
  TGetExtraDataBlockEvent OnGetExtraDataBlock;
  TSetExtraDataBlockEvent OnSetExtraDataBlock;
  TDedicationEvent OnDedication;
  // After each deferred refresh of the menu state.
  TNotifyEvent OnAfterMenuUpdate;
  const TCreateTabPodpolEvent& OnCreateTabPodpol() const { return FOnCreateTabPodpol; }
  // Also the calculation manager's event.
  void SetOnCreateTabPodpol(TCreateTabPodpolEvent e);

  // --- the open document windows, in creation order ---
  static const std::vector<TFrame_FormulWindow*>& OpenWindows();
  // The first window whose set holds a form of the context's alias.
  static TFrame_FormulWindow* WindowOfFormulCalc(const TCustomFormulCalc& fc);

  // --- components (the frame owns them as its children) ---
  QMenuBar* MainMenu1 = nullptr;
  TControlBar* ControlBar = nullptr;
  QTabBar* TabControl = nullptr;
  QWidget* p_Pages = nullptr;  // holds the page views
  TFormulScrollBox* FormulWindow1 = nullptr;
  QLabel* PageNumberLabel = nullptr;
  QSplitter* sp_Icon = nullptr;  // the strip beside the page views
  QWidget* p_Icon = nullptr;
  TFormulScrollBox* IconWindow = nullptr;
  QLabel* IconPageNumberLabel = nullptr;
  QWidget* p_tree = nullptr;
  QTreeWidget* tree_formul = nullptr;
  QSplitter* Splitter2 = nullptr;  // between the thumbnails and the tree
  QSplitter* Splitter1 = nullptr;
  TFormulErrPanel* ErrPanel = nullptr;
  QComboBox* l_Pages = nullptr;
  QComboBox* l_Fields = nullptr;
  QComboBox* l_Scale = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* InfoPanel = nullptr;
  QWidget* ProgressPanel = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QPushButton* btn_Break = nullptr;
  // The menu item of that caption ("&Zapisz", "Drukuj" ...); nil when none.
  QAction* MenuItem(const QString& Caption) const;

 protected:
  void customEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The document file reaches the forms, tabs and calculation of the set.
  friend class TFormulWindowFileHost;

  // A page view of the set and its field-edit manager.
  struct TPageView {
    std::unique_ptr<TFormulScrollBox> View;
    std::unique_ptr<TFormulEditManager> Manager;
  };

  void Loaded();
  void BuildComponents();
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const QString& caption, void (TFrame_FormulWindow::*slot)());
  QAction* AddItem(QMenu* menu, const QString& caption);
  void RemoveOneFormul(TFormulData* FormulData);
  void RemoveWithAttachments(TFormulData* FormulData);
  void AttachCalc(TCustomFormulCalc& fc);
  TPITFormulCalc* CreateCalcFor(TFormulData* FormulData);
  void FinishFormul(TFormulData* FormulData, const QString& AAlias, bool UserInterface);
  void PostCode(TFormulWindowMessage code);
  void RefreshControlsNow();
  // A value committed in a page view: the edited form's context
  // recalculates from it.
  void CalcAfterChangeValue(TFormulEditManager* Sender);
  void UpdateMenuStateNow();
  void ErrPanelNow();
  // Shows the error panel with the height the user left it at (or a
  // default one): a splitter gives a newly shown pane no room of its own.
  void ShowErrPanel();
  // Keeps the height the user dragged the panel to.
  void KeepErrPanelHeight();
  void FillPagesList();
  void FillFieldsList();
  // Ends one hold of FPagesUpdateLock; the last one fills a list of fields
  // asked for meanwhile.
  void EndListsHold();
  void SelectActivePage();
  void ShowScaleInList();
  void UpdateStatusLine();
  void TreeNodeClicked(QTreeWidgetItem* node);
  // Takes the nodes of a page view that is going out of the tree.
  void DropTreeNodes(const QObject* View);
  void ApplyScale(TFormulScrollBox* View, double Scale);
  double InitialScale() const;
  bool HandleKey(QKeyEvent* key);
  void SelectTab(int index);

  std::unique_ptr<TFormulData> FFormulData1;
  std::unique_ptr<TFormulDataList> FFormulDataList;
  std::unique_ptr<TFormulCalcManager> FFormulCalcManager1;
  std::vector<std::unique_ptr<TFormulData>> FForms;
  std::vector<std::unique_ptr<TPITFormulCalc>> FCalcs;
  std::vector<std::unique_ptr<TPageView>> FPageViews;
  std::vector<QAction*> FMenuItems;

  TFormulScrollBox* FormulWindow0 = nullptr;
  TFormulData* FormulData0 = nullptr;
  TFormulEditManager* FormulEditManager0 = nullptr;
  bool FModified = false;
  bool FReadOnly = false;
  bool FNoSave = false;
  int FColCount = 1;
  bool FUseNewPrint = true;
  // The classic print window the print command reuses (a child window).
  QPointer<QWidget> FFormulPrint;
  bool FTabsVisible = true;
  bool FAutoUpdateActive = true;
  int FNoSetFocus = 0;
  bool FCalcAllErrors = false;
  bool NoClick_l_Pages = false;
  bool NoClick_L_Scale = false;
  QString l_FieldsMemText;
  bool FDestroying = false;
  bool FRefreshPending = false;
  bool FMenuUpdatePending = false;
  bool FErrPanelPending = false;
  // The error panel's height while shown, as read from "ErrPanelH" or left
  // by the user.
  int FErrPanelHeight = kDefaultErrPanelHeight;
  static constexpr int kDefaultErrPanelHeight = 110;
  bool FEMChangeLock = false;
  // Set while the project dialog's own choice is loaded: the user picked
  // that file, so it is not asked about again.
  bool FProjectChosenByUser = false;
  // This window showed a field-help menu that may still refer to its forms.
  bool FFieldHelpShown = false;
  int FPagesUpdateLock = 0;
  // The list of fields was asked for while the lists were held: it is
  // filled once, when the last hold ends (EndListsHold).
  bool FFieldsListPending = false;
  TResourceFinder FProjectResources = nullptr;
  QString FProgramDir;
  TCreateTabPodpolEvent FOnCreateTabPodpol;
  int FIconsPos = 1;
  bool FIconsToWindow = false;
  int OrgIconWidth = 0;
  int OrgIconHeight = 0;
  int OrgFormulTreeHeight = 0;
  QPoint FIconPressAt;  // where the mouse went down on the thumbnails
  double FUserScale = 0;
  bool FFieldsHints = true;
  QMenu* FIconsMenu = nullptr;
  QPointer<QWidget> FIconForm;
  int OrgIconMaxWidth = QWIDGETSIZE_MAX;
  int OrgIconMaxHeight = QWIDGETSIZE_MAX;
  void BuildViewCommands(QMenu* view);
  void ButtonStatesNow();
  void FillWindowList(QMenu* view);
  void FillIconsPopup(QMenu* popup);
  QToolButton* FIconsButton = nullptr;
  QToolButton* FColumnsButton = nullptr;
  std::vector<QAction*> FWindowListItems;
  QLabel* FFieldBalloon = nullptr;
  QTimer* FFieldBalloonTimer = nullptr;
  QPointer<QWidget> LastFieldBalloonControl;
  QString LastFieldBalloonText;
  bool ControlBalloonLock = false;
  // Where on LastFieldBalloonControl the balloon points.
  QRect LastFieldBalloonRect;
  QLabel* FErrBalloon = nullptr;
  QTimer* FErrBalloonTimer = nullptr;
  // The procedures of code 2, and the position whose field function code 4
  // runs (kept by form and name: the form may go before the message comes).
  std::vector<std::function<void()>> FPostedProcs;
  struct TPendingFieldFunction {
    TFormulData* Form = nullptr;
    QString Symbol, SubSymbol;
  } FPendingFieldFunction;
  void ShowErrBalloon(QWidget* Control, const QString& Header, const QString& Text, int Ms);
  void ShowFieldHint(QWidget* Control, const QRect& At, const QString& Text);
  void BuildPositionAids(TFormulEditManager& m);
  void PositionAidsMessage(unsigned Code, std::intptr_t LParam);
  void BuildFieldAids();
  void IconFormClosed();
  void StoreIconsSize();
  // The update check's state: its timer, panels' use and the download.
  std::unique_ptr<TFormulWindowUpdate> FUpdate;
  friend class TFormulWindowUpdate;
  QMenu* FControlBarPopup = nullptr;
  std::unique_ptr<TControlBarManager> FControlBarManager;
  // The host is declared before the document file that refers to it.
  std::unique_ptr<TFormulWindowFileHost> FFileHost;
  std::unique_ptr<TDocumentFile> FDocumentFile;
  std::unique_ptr<TUndoHistory> FUndoList;
  QString orgCaption_MenuUndoData, orgCaption_menuRedoData;
  void RestoreUndo();
  void RecalcAfterUndo();
  QString UndoSnapshot(int SaveDoc);
  void UpdateUndoMenuState();
  QAction* MenuItemByName(const QString& Name) const;
  // Built by the files of the commands they belong to.
  void BuildSendMenu(QMenu* file);
  void BuildExchangeFileItems(QMenu* exportMenu, QMenu* importMenu);
  void BuildRecentFiles(QMenu* file);
  void BuildUpdateItems(QMenu* help);
  // The window's parameter events: "UC" and "USC" of a form's text are its
  // named values "UserCaption" and "ShortUserCaption".
  void AttachCaptionParams(TFormulData& Data);
  bool ShowHelpOfSymbol(const QString& Symbol, const QString* HelpIndexFileName, QWidget* Parent,
                        const QString& Bookmark, bool CreateFormulData);
  void OpenHistoryFile(const QString& Entry);
  void OpenAllHistory();
  std::unique_ptr<TMenuHistory> FMenuHistory;
  // The window's commands: their items, buttons and states.
  void BuildCommands();
  void BuildTextEditItems(QMenu* edit);
  void UpdateCommandStates();
  // The text edit that has the focus inside the window; nil when none.
  QWidget* FocusedTextEdit() const;
  void ConnectPagePopup(QWidget* View);
  std::vector<QAction*> FTextEditItems;
  QMenu* FPagePopup = nullptr;
  QMenu* FStatusBarPopup = nullptr;
  bool FUpperCaseDoc = false;
};

}  // namespace app
