#pragma once
// The program's main window: the document window of a return with the
// start page shown while no form is open, the tax program's naming and
// bookkeeping of saved returns, its help and link commands and the new
// return through the wizard.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "app/framework/util/resources/resource_lookup.h"
#include "app/windows/startup/form_window.h"

class QAction;

namespace app {

class TStartPage;
class TLogoPanel;
class TOPPPanel;
class TIconStrip;
class TPromoPanel;
class TMainTimers;
class TInfoTopFrame;
class TForm_Tips;
class TZestawVaxoCalc;
class TFormulData;
class TFormulField;
class TEFilingCallbacks;
struct TNewReturnChoice;

// The main window's own posted message; its word parameter is one of the
// codes below.
inline constexpr unsigned kPITWindowMessage = 0x0400 + 3;
inline constexpr unsigned kLayOutStartPage = 0;
inline constexpr unsigned kFrameActivated = 1;
inline constexpr unsigned kRunModal = 100;
inline constexpr unsigned kRunNew = 101;
inline constexpr unsigned kStopScrollText = 200;

// Title of the program in the task bar, the main window and message boxes.
QString ApplicationTitle();
// The maker's web site of the product (the start page's and the help
// menu's internet commands open pages below it).
QString ProductSite();

class TForm_PITWindow : public TForm_FormWindow {
  Q_OBJECT
 public:
  explicit TForm_PITWindow(QWidget* parent = nullptr);
  ~TForm_PITWindow() override;

  TStartPage* StartPage() const { return Panel2; }

  // Opens a saved return; a file that is not there is reported, a file of
  // another kind is only shown.
  void LoadFormul(const QString& AFileName) override;
  std::unique_ptr<TForm_FormWindow> NewOfSameClass() const override {
    return std::make_unique<TForm_PITWindow>();
  }

  // "Zapisz" and "Zapisz jako".
  // False when the set was not saved (the name asked for was refused).
  bool FormulWindowmenu_SaveClick();
  void FormulWindowmenu_SaveAsClick();
  // Chooses the set's file for a save; false when nothing is to be saved.
  bool ZapiszFormularzeZListaFormul(bool SaveAs);
  // Saves a copy of the set under another file; the set keeps its own file.
  bool SaveCopy();

  // "Nowe zeznanie": true when a new set was started.
  bool NewFunction();
  // Builds the set of the chosen forms (change: keeps the forms that stay).
  // Asks before a change of the settlement kind that the library says loses
  // data; true when there is nothing to ask or the user agreed.
  bool KindChangeAccepted(const TNewReturnChoice& choice);
  void OtworzFormularze(const TNewReturnChoice& choice);
  // "Dołącz / odłącz zeznanie i załączniki": the wizard on the present set.
  void FormulWindowmenu_AddClick();
  // The holder of the library's set of the open return; with Create it is
  // made for the set's settlement kind when missing (nil while the library
  // is not bound).
  TZestawVaxoCalc* ZestawVaxoCalc(bool Create);
  // The holder as a form of the set needs it: when missing it is made for
  // the kind the form keeps, so that a return read from a file gets the
  // set of its own kind; a form keeping none, or any form while the window
  // builds its set, takes the window's kind.
  TZestawVaxoCalc* ZestawVaxoCalcFor(const TFormulData* form);
  // The forms of a load are all read and about to be calculated: a set
  // that none of them asked for is made for them.
  void LoadedFormsRead(TFrame_FormulWindow& frame);
  // The stored settlement kind of the set (1 taxpayer alone ... 6).
  int SettlementKind() const { return FSettlementKind; }
  // Prepares a form for editing: the set's holder from the form's stored
  // kind when there is none yet, then the form's sub-fields and the order
  // the cursor moves in, once per form.
  void CreateTabPodpol(TFormulData& form);
  // The guard of a sent return: asked before a field of a form is edited.
  void CanEditField(TFormulField* Field, bool& CanEdit);
  // The name proposed for a copy of a sent return: the file's name with
  // the first free " korekta", " korekta2", ... in its folder.
  static QString CopyProposal(const QString& DataFileName);
  // The open command of the start page.
  void OpenSavedReturn();
  // The default document name of the set.
  QString DefaultName() const;

  // A page of a help archive in the help window; with Guarded a failure
  // shows the "not available" message instead of passing on.
  void OpenHTML(const QString& Archive, const QString& Page, bool Guarded);
  void ShowAbout();
  void ShowTips();
  TForm_Tips* Tips() const;

  // --- the start page's parts (start_page_parts.cpp) ---
  TLogoPanel* LogoPanel() const { return Panel1; }
  TOPPPanel* OPPPanel() const { return FOPPPanel; }
  TIconStrip* IconStrip() const { return Panel3; }
  TPromoPanel* PromoPanel() const { return FPromoPanel; }
  TInfoTopFrame* InfoTop() const { return l_InfoTop; }
  TMainTimers& Timers() const { return *FTimers; }
  // The archive the licence terms come from.
  QString LicenceArchive() const { return FLicenceArchive; }
  void PostWindowMessage1025(unsigned code);
  void HandleWindowMessage1025(unsigned code);
  // Shows the window and waits until it is hidden or closed.
  void RunModal();
  void RecoverCaptions() override;
  // The options changed: the library learns the OPP setting again and the
  // forms are calculated anew.
  void Info1Proc();
  // "e-mail z plikiem danych" of the main window.
  void m_mailWithDataClick();
  // The window's answers to the e-filing component, made on first use.
  TEFilingCallbacks& EFilingCallbacks();
  // Forms still in preparation, by project symbol (letter case ignored).
  static bool IsInPreparation(const QString& symbol);
  // For tests only: forms of their own in preparation and where the mark's
  // picture is found first; an empty list brings the program's back.
  static void SetInPreparationForTests(const QStringList& symbols, TResourceFinder pictures);
  // The form of the active page view (or its first main form) is still in
  // preparation: its sub-fields go and every page of the view shows the
  // mark over it.
  void MarkInPreparation();

 protected:
  QString CaptionProductName() const override { return ApplicationTitle(); }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void customEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void InstallHooks();
  void BuildMenus();
  void StartPageLink(const QString& id);
  void UpdateControls();
  void LayOutStartPage();
  void AfterSave();

  void RemoveVaxoCalc();
  void CreateStartParts();
  void LoadStartFiles();
  void UpdateStartParts(bool startPageShown, bool startPageWasHidden);
  void CentreLogo();
  void BuildChangeFormsCommands();
  void BuildHistoryCommands();
  void OpenDataFile(const QString& FileName, bool NoSaveQuery);
  void UpdateChangeFormsCommands();
  void SetMannerOfTaxation(TFormulData& form);

  TStartPage* Panel2 = nullptr;
  TLogoPanel* Panel1 = nullptr;
  TOPPPanel* FOPPPanel = nullptr;
  TIconStrip* Panel3 = nullptr;
  TPromoPanel* FPromoPanel = nullptr;
  TInfoTopFrame* l_InfoTop = nullptr;
  TMainTimers* FTimers = nullptr;
  QString FLicenceArchive = QStringLiteral("teksty.hta");
  bool FirstResize = false;
  bool FDestroyingWindow = false;
  QPointer<TForm_Tips> FTips;
  QAction* FChangeFormsItem = nullptr;
  std::unique_ptr<TZestawVaxoCalc> FZestawVaxoCalc;
  std::unique_ptr<TEFilingCallbacks> FEFilingCallbacks;
  int FSettlementKind = 1;
  // While the window builds its set, the chosen kind is the set's, not
  // the kind the forms kept before.
  bool FBuildingSet = false;
  // While a return is read, a form that has not brought its kind yet must
  // not make the set for it.
  bool FLoadingData = false;
  // Per main form: 0 not asked yet, 1 editing allowed, 2 editing refused.
  std::map<const TFormulData*, int> FEditStates;
};

// The main window a control sits in. Embedded in a host's window the main
// window is a child, so the control's top-level window is the host's.
TForm_PITWindow* PITWindowOf(QWidget* control);
// The library-bound forms find their set through the main window that
// shows them; installed once at start.
void InstallMainWindowSetLocator();
// The library's set kind of a stored settlement kind.
int SetKindOfSettlementKind(int kind);

}  // namespace app
