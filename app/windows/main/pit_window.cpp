/*
 * Builds the program's main window around a document frame: start page, menus, save and open
 * commands, and the library's data-transfer set. The constructor makes the start page, then
 * installs the frame's hooks, then builds the menus. Through the hooks the frame asks for a file
 * name, reports saves and removals of forms, and requests control updates. A save passes its name
 * and marks through the set's clipboard values, which AfterSave reads to update the catalogue and
 * the history. The transfer set is made on first demand, owned by the window and normally dropped
 * when the forms are removed.
 */
#include "app/windows/main/pit_window.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <map>

#include "app/controls/menus/menu_accelerators.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/utils/form_folders.h"
#include "app/framework/help/help_service.h"
#include "app/framework/help/html_link_handlers.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/system/safe_links.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/windows/form_placement.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/catalogue/saved_returns_index.h"
#include "app/windows/catalogue/saved_returns_window.h"
#include "app/windows/document/document_file.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/main/e_filing/send_returns.h"
#include "app/windows/main/info/info_windows.h"
#include "app/windows/main/new_return.h"
#include "app/windows/main/open_return.h"
#include "app/windows/main/run_import.h"
#include "app/windows/main/save/save_naming.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/main/start/start_page_links.h"
#include "shared/data_transfer_kinds.h"
#include "shared/exception.h"

namespace app {
namespace {

// Sets a flag for the time of a scope, also when the scope is left by an
// exception.
class TMainFlagScope {
 public:
  // The destructor writes false instead of the earlier value, so two scopes over one flag must not
  // be nested: the inner one would clear it too early.
  explicit TMainFlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TMainFlagScope() { FFlag = false; }
  TMainFlagScope(const TMainFlagScope&) = delete;
  TMainFlagScope& operator=(const TMainFlagScope&) = delete;

 private:
  bool& FFlag;
};

QString NamedSetValue(TFrame_FormulWindow& frame, const char* name) {
  return frame.FormulData1().GetClipboard(QString::fromLatin1(name)).toString();
}

}  // namespace

QString ApplicationTitle() {
  return QStringLiteral("Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok");
}

QString ProductSite() { return QStringLiteral("https://www.vaxo2018ng.pl"); }

TForm_PITWindow::TForm_PITWindow(QWidget* parent) : TForm_FormWindow(parent) {
  setObjectName(QStringLiteral("Form_PITWindow"));
  setWindowTitle(ApplicationTitle());
  resize(1024, 768);
  FormStorage1->SetIniSection(QStringLiteral("MainForm\\"));
  FormStorage1->SetOptions(fpPosition);
  FormStorage1->Loaded();
  // Panel2 has to exist before InstallHooks, because the OnUpdateControls hook leads to
  // UpdateControls, which uses it without a null test.
  Panel2 = new TStartPage(FormulWindowFrame->p_Pages);
  Panel2->OnLink = [this](const QString& id) { StartPageLink(id); };
  CreateStartParts();
  // The start page's own frame knows its commands; any other "cmd:" link
  // goes to the link commands the program registered.
  connect(l_InfoTop, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { RunHTMLCmdLink(l_InfoTop, url.toString()); });
  FormulWindowFrame->p_Pages->installEventFilter(this);
  InstallHooks();
  BuildMenus();
  AddImportMenuItems(*this);
  LoadStartFiles();
  BuildChangeFormsCommands();
  BuildHistoryCommands();
  // The window's own menus get their letters as the frame's do.
  AssignMenuAccelerators(FormulWindowFrame->MainMenu1);
  for (QAction* a : FormulWindowFrame->MainMenu1->actions())
    AssignMenuAcceleratorsOnShow(a->menu());
  if (ProgramMainWindow() == nullptr) SetProgramMainWindow(this);
  UpdateControls();
}

TForm_PITWindow::~TForm_PITWindow() {
  FDestroyingWindow = true;
  // The forms go before the set they are bound to.
  if (FormulWindowFrame != nullptr) {
    // Both hooks lead back into this window. With OnAfterRemoveFormuls cleared, RemoveFormuls does
    // not reach RemoveVaxoCalc through it, and the set lives on until the members are destroyed
    // after this body.
    FormulWindowFrame->OnAfterRemoveFormuls = nullptr;
    FormulWindowFrame->OnUpdateControls = nullptr;
    FormulWindowFrame->RemoveFormuls();
  }
  if (FormulWindowFrame != nullptr && FormulWindowFrame->p_Pages != nullptr)
    FormulWindowFrame->p_Pages->removeEventFilter(this);
}

void TForm_PITWindow::InstallHooks() {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  // Handled tells the frame that the name was settled here, Save whether to go on; a cancelled
  // name dialog gives Handled true and Save false. A call that arrives already handled is left
  // alone.
  frame.OnSaveForm = [this](TFrame_FormulWindow& f, bool& Handled, bool& Save) {
    if (Handled) return;
    // A set saved only to go with a mail keeps the frame's own naming.
    if (NamedSetValue(f, "dowysylki") == QLatin1String("1")) return;
    Save = ZapiszFormularzeZListaFormul(f.DocumentFile().IsSaveAs);
    Handled = true;
  };
  frame.OnAfterSave = [this](TFrame_FormulWindow&) { AfterSave(); };
  // The window keeps no data of its own in a saved return, and skips any
  // that another program wrote there.
  frame.OnGetExtraDataBlock = [](TFrame_FormulWindow&, int, QByteArray&, QString& BlockName) {
    BlockName.clear();
    return false;
  };
  frame.OnSetExtraDataBlock = [](TFrame_FormulWindow&, int, const QByteArray&, const QString&) {};
  frame.OnMakeFileName = [this](TFrame_FormulWindow&, QString& FileName) {
    FileName = DefaultName();
  };
  frame.OnUpdateControls = [this](TFrame_FormulWindow&, bool&) { UpdateControls(); };
  frame.OnAfterRemoveFormuls = [this](TFrame_FormulWindow&) {
    FEditStates.clear();
    RemoveVaxoCalc();
  };
  frame.OnCanEditField = [this](TFrame_FormulWindow&, TFormulField* Field, bool& CanEdit) {
    CanEditField(Field, CanEdit);
  };
  frame.OnParamsUse = [this](TFrame_FormulWindow&) { Info1Proc(); };
  frame.OnAfterMenuUpdate = [this](TFrame_FormulWindow&) { MarkInPreparation(); };
  frame.SetOnCreateTabPodpol([this](TFormulData& form) { CreateTabPodpol(form); });
  // FLoadingData stays true from here until OnAfterLoadData, so code running in between can tell a
  // load from ordinary editing.
  frame.OnBeforeLoadData = [this](TFrame_FormulWindow&, bool&) { FLoadingData = true; };
  frame.OnBeforeCalculateLoaded = [this](TFrame_FormulWindow& f) { LoadedFormsRead(f); };
  frame.OnAfterLoadData = [this](TFrame_FormulWindow& f) {
    FLoadingData = false;
    if (TFormulData* form = f.FormulData()) CreateTabPodpol(*form);
  };
}

// Turns the stored code into the library's kind, which is coarser: 3 and 6 both become
// rrMalzonkowRazem, 4 and 5 both rrMalzonkowOsobno. Code 1 and unknown codes give rrPodatnika.
int SetKindOfSettlementKind(int kind) {
  switch (kind) {
    case 2:
      return vaxo::rrOsobySamotnieWychowujacejDziecko;
    case 3:
    case 6:
      return vaxo::rrMalzonkowRazem;
    case 4:
    case 5:
      return vaxo::rrMalzonkowOsobno;
    default:
      return vaxo::rrPodatnika;
  }
}

// The walk starts at the control itself, so a main window passed in is returned as it is; null, or
// a control outside a main window, gives null.
TForm_PITWindow* PITWindowOf(QWidget* control) {
  for (QWidget* w = control; w != nullptr; w = w->parentWidget())
    if (auto* window = qobject_cast<TForm_PITWindow*>(w)) return window;
  return nullptr;
}

// Links a calculation to its transfer set: the locator goes from the calculation to its window,
// then up to the main window, and asks that one for the set of the form. Outside a main window the
// answer is null. The lambda captures nothing, so it does not depend on the life of one window.
void InstallMainWindowSetLocator() {
  TPolaFormulVaxoCalc::SetZestawLocator([](TPolaFormulVaxoCalc& calc) -> TZestawVaxoCalc* {
    TForm_PITWindow* w = PITWindowOf(TFrame_FormulWindow::WindowOfFormulCalc(calc));
    return w != nullptr ? w->ZestawVaxoCalcFor(calc.FormulData()) : nullptr;
  });
}

// Returns a pointer that the window still owns and that dies when RemoveVaxoCalc resets it. With
// Create false no set is made, which lets RunNewReturnWizard learn whether there is one.
TZestawVaxoCalc* TForm_PITWindow::ZestawVaxoCalc(bool Create) {
  // Without a bound library there is no set to hold; asking for one must
  // not bind it.
  TVaxoUtilsGlobalRec* library = UtilsGlobalRecOrNull();
  if (!FZestawVaxoCalc && Create && library != nullptr &&
      library->CreateDataTransferSet != nullptr) {
    FZestawVaxoCalc = std::make_unique<TZestawVaxoCalc>(*library);
    // The kind is given here only at creation; a later call returns the existing set as it is,
    // even if FSettlementKind has changed since. With FSettlementKind 6 the set starts as
    // rrMalzonkowRazem.
    FZestawVaxoCalc->SetZestaw(static_cast<std::uint8_t>(SetKindOfSettlementKind(FSettlementKind)));
  }
  return FZestawVaxoCalc.get();
}

void TForm_PITWindow::RemoveVaxoCalc() {
  // A set being carried over to another kind is never cut off.
  if (FZestawVaxoCalc && FZestawVaxoCalc->TrwaTransfer()) return;
  FZestawVaxoCalc.reset();
}

void TForm_PITWindow::BuildMenus() {
  // A taxpayer starts a return through the wizard and opens saved returns
  // from the catalogue, never from a dialog of form projects.
  const auto rewire = [this](const QString& frameCaption, const QString& caption,
                             const char* buttonName, std::function<void()> run) {
    QAction* item = FormulWindowFrame->MenuItem(frameCaption);
    if (item == nullptr) return;
    // Cuts only the connections to the frame; otherwise the frame's own handler would run beside
    // the new one on each click.
    QObject::disconnect(item, &QAction::triggered, FormulWindowFrame, nullptr);
    item->setText(caption);
    connect(item, &QAction::triggered, this, [run = std::move(run)] { run(); });
    auto* add = FormulWindowFrame->findChild<QToolButton*>(QStringLiteral("btn_Add"));
    auto* bar = add != nullptr ? qobject_cast<QToolBar*>(add->parentWidget()) : nullptr;
    if (bar == nullptr) return;
    const QList<QAction*> present = bar->actions();
    // Each item goes to the front, so the calls run in the reverse of the order on the bar: from
    // [Add], the first gives [Open, Add] and the second [New, Open, Add]. For an empty bar the
    // null makes insertAction append.
    bar->insertAction(present.isEmpty() ? nullptr : present.first(), item);
    if (QWidget* button = bar->widgetForAction(item))
      button->setObjectName(QString::fromLatin1(buttonName));
  };
  // The open button stands after the new one.
  rewire(QStringLiteral("&Otwórz"), QStringLiteral("Otwórz zapisane zeznanie"), "btn_Open",
         [this] { OpenSavedReturn(); });
  rewire(QStringLiteral("&Nowy"), QStringLiteral("Nowe zeznanie"), "btn_New",
         [this] { NewFunction(); });
  // The frame's "Zapisz jako" names the file with the window's dialog.
  if (QAction* saveAs = FormulWindowFrame->MenuItem(QStringLiteral("Zapisz jako"))) {
    QObject::disconnect(saveAs, &QAction::triggered, FormulWindowFrame, nullptr);
    connect(saveAs, &QAction::triggered, this, [this] { FormulWindowmenu_SaveAsClick(); });
  }
  // The mail of a return names it as a return.
  if (QAction* mail = FormulWindowFrame->MenuItem(QStringLiteral("e-mail z plikiem danych"))) {
    QObject::disconnect(mail, &QAction::triggered, FormulWindowFrame, nullptr);
    connect(mail, &QAction::triggered, this, [this] { m_mailWithDataClick(); });
  }
  // Sending the returns to the tax office.
  if (QAction* sendMenu = FormulWindowFrame->MenuItem(QStringLiteral("Wyślij >>"))) {
    if (QMenu* send = sendMenu->menu()) {
      QAction* toUS = send->addAction(QStringLiteral("Zeznania do Urzędu"));
      toUS->setObjectName(QStringLiteral("m_DataToUS"));
      toUS->setStatusTip(QStringLiteral("Wysyła zeznania do urzędu skarbowego."));
      connect(toUS, &QAction::triggered, this, [this] { SendReturnsToEDeklaracje(*this); });
    }
  }
  // The help menu is found by its exact caption, ampersand included. Without a match the tax menu
  // goes to the end of the bar, and the help items added further down land in that menu instead.
  QMenu* help = nullptr;
  for (QAction* a : FormulWindowFrame->MainMenu1->actions())
    if (a->menu() != nullptr && a->text() == QStringLiteral("Pomo&c")) help = a->menu();
  QMenu* taxes = new QMenu(QStringLiteral("O podatkach"), FormulWindowFrame->MainMenu1);
  taxes->setObjectName(QStringLiteral("m_Podatki"));
  if (help != nullptr)
    FormulWindowFrame->MainMenu1->insertMenu(help->menuAction(), taxes);
  else
    FormulWindowFrame->MainMenu1->addMenu(taxes);
  const auto item = [this](QMenu* menu, const char* name, const QString& caption,
                           std::function<void()> run) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
  };
  item(taxes, "Jakiewybraformularzepodatkowe1", QStringLiteral("Jaki formularz wybrać?"),
       [this] { OpenHTML(QStringLiteral("teksty.hta"), QStringLiteral("jakiform.htm"), true); });
  item(taxes, "menu_PDOF", QStringLiteral("O podatku dochodowym od osób fizycznych"),
       [this] { OpenHTML(QStringLiteral("pdof2018.hta"), QStringLiteral("index.html"), true); });
  item(taxes, "menu_ZPD", QStringLiteral("O zryczałtowanym podatku dochodowym"),
       [this] { OpenHTML(QStringLiteral("zpd2018.hta"), QStringLiteral("index.html"), true); });
  item(taxes, "menu_DochZagr", QStringLiteral("O rozliczaniu dochodów uzyskanych za granicą"),
       [this] { OpenHTML(QStringLiteral("teksty.hta"), QStringLiteral("zagranica.html"), true); });
  item(taxes, "m_qaa", QStringLiteral("Odpowiedzi na najczęstsze pytania"),
       [this] { OpenHTML(QStringLiteral("teksty.hta"), QStringLiteral("qaa.html"), true); });
  item(taxes, "Forumpodatkowe1", QStringLiteral("Forum podatkowe"),
       [] { OpenSafeLink(ProductSite() + QStringLiteral("/forum12/")); });
  QMenu* target = help != nullptr ? help : taxes;
  target->addSeparator();
  // FLicenceArchive is read at the click, not while the menu is built, so a value set after
  // BuildMenus still counts.
  item(target, "m_WarunkiLic", QStringLiteral("Warunki licencji"),
       [this] { OpenHTML(FLicenceArchive, QStringLiteral("licencja.htm"), false); });
  item(target, "m_DlaFirm", QStringLiteral("Aby używać w firmie"),
       [this] { OpenHTML(QStringLiteral("teksty.hta"), QStringLiteral("firmy.htm"), false); });
  item(target, "m_homepage", QStringLiteral("Strona programu w internecie"),
       [] { OpenSafeLink(ProductSite() + u'/'); });
  item(target, "m_Forum1", QStringLiteral("Forum o programie i podatkach"),
       [] { OpenSafeLink(ProductSite() + QStringLiteral("/forum12/")); });
  item(target, "m_OdAutora", QStringLiteral("Okno powitalne"), [] { ShowOdAutora(); });
  item(target, "FormulWindowmenu_Abaut", QStringLiteral("O programie"), [this] { ShowAbout(); });
}

// --- the start page ---------------------------------------------------------

bool TForm_PITWindow::eventFilter(QObject* watched, QEvent* event) {
  // The start page is placed by hand over p_Pages, so it has to follow each resize and show of
  // that widget. The event then goes to the base class, whose answer decides whether p_Pages still
  // receives it.
  if (FormulWindowFrame != nullptr && watched == FormulWindowFrame->p_Pages &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    LayOutStartPage();
    CentreLogo();
  }
  return TForm_FormWindow::eventFilter(watched, event);
}

void TForm_PITWindow::LayOutStartPage() {
  if (Panel2 == nullptr) return;
  Panel2->setGeometry(FormulWindowFrame->p_Pages->rect());
  Panel2->raise();
}

void TForm_PITWindow::UpdateControls() {
  const bool show = FormulWindowFrame->TabControl->count() == 0;
  // Read before setVisible changes it, so that UpdateStartParts can tell a page that is just
  // appearing from one already shown. Unlike isVisible, isHidden does not depend on whether the
  // window itself is on screen yet.
  const bool wasHidden = Panel2->isHidden();
  if (show && wasHidden) LayOutStartPage();
  Panel2->setVisible(show);
  UpdateStartParts(show, wasHidden);
  // An empty window is ready for a new return, so a viewed file's lock goes.
  if (show && ReadOnly()) SetReadOnly(false);
  UpdateChangeFormsCommands();
}

// Ids are compared exactly, case included, and an unknown one does nothing. The links run the same
// methods as the menu, so the checks on the open set lie in NewFunction and OpenSavedReturn, not
// here.
void TForm_PITWindow::StartPageLink(const QString& id) {
  if (id == QLatin1String("new")) {
    NewFunction();
  } else if (id == QLatin1String("open")) {
    OpenSavedReturn();
  } else if (id == QLatin1String("import")) {
    const QString caption = QString::fromLatin1(kImportZVaxo2017);
    RunImport(*this, ImportDialogFactory(caption), caption);
  } else if (id == QLatin1String("tips")) {
    ShowTips();
  } else if (id == QLatin1String("welcome")) {
    ShowOdAutora();
  } else if (id == QLatin1String("pdof")) {
    OpenHTML(QStringLiteral("pdof2018.hta"), QStringLiteral("index.html"), true);
  } else if (id == QLatin1String("zpd")) {
    OpenHTML(QStringLiteral("zpd2018.hta"), QStringLiteral("index.html"), true);
  } else if (id == QLatin1String("qaa")) {
    OpenHTML(QStringLiteral("teksty.hta"), QStringLiteral("qaa.html"), true);
  } else if (id == QLatin1String("homepage")) {
    OpenSafeLink(ProductSite() + u'/');
  } else if (id == QLatin1String("forum")) {
    OpenSafeLink(ProductSite() + QStringLiteral("/forum12/"));
  } else if (id == QLatin1String("update")) {
    FormulWindowFrame->menu_UpdateProgramClick();
  }
}

// Guarded turns a vaxo::Exception from the help service into a notice for the user; without it the
// exception goes on to the caller. Exceptions of unrelated types pass through in both cases.
void TForm_PITWindow::OpenHTML(const QString& Archive, const QString& Page, bool Guarded) {
  if (!Guarded) {
    HelpService().ShowHTMLHelp(this, Archive, Page);
    return;
  }
  try {
    HelpService().ShowHTMLHelp(this, Archive, Page);
  } catch (const vaxo::Exception&) {
    ShowTextNotAvailable();
  }
}

void TForm_PITWindow::ShowAbout() {
  Tform_info about(this);
  DialogService().ExecDialog(about);
}

TForm_Tips* TForm_PITWindow::Tips() const { return FTips; }

void TForm_PITWindow::ShowTips() {
  // WA_DeleteOnClose deletes the window when it is closed, so FTips has to read as null afterwards
  // for the next call to build a new one. While the window is open, the same one is raised again.
  if (FTips == nullptr) {
    FTips = new TForm_Tips(this);
    FTips->setAttribute(Qt::WA_DeleteOnClose);
  }
  FTips->show();
  FTips->raise();
}

// --- saving -----------------------------------------------------------------

bool TForm_PITWindow::FormulWindowmenu_SaveClick() {
  FormulWindowFrame->StopEdit();
  const bool saved = FormulWindowFrame->SaveData(nullptr, false, false, false, false);
  UpdateCaption();
  return saved;
}

void TForm_PITWindow::FormulWindowmenu_SaveAsClick() {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  frame.StopEdit();
  if (frame.OnBeforeSaveData) {
    int result = 0;
    // A result of 1 from the hook stops the save before SaveData is called; result starts at 0, so
    // a hook that leaves it alone lets the save go on.
    frame.OnBeforeSaveData(frame, true, result);
    if (result == 1) return;
  }
  {
    // The OnSaveForm hook hands this flag to ZapiszFormularzeZListaFormul, so it has to be true
    // while SaveData runs. The block clears it before UpdateCaption, and an exception from
    // SaveData clears it too.
    TMainFlagScope saveAs(frame.DocumentFile().IsSaveAs);
    frame.SaveData(nullptr, false, false, false, false);
  }
  UpdateCaption();
}

// Settles the file name through the OnSaveForm hook. A cancelled choice returns false and changes
// neither the name nor the file marked for deletion; a confirmed one stores both, and AfterSave
// reads them later.
bool TForm_PITWindow::ZapiszFormularzeZListaFormul(bool SaveAs) {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  const QString current = NamedSetValue(frame, "DataFileName");
  const QString defaultName = current.isEmpty() ? frame.MakeFileName() : QString();
  const TSaveFileChoice choice = ChooseDataFileName(this, current, defaultName, SaveAs);
  if (!choice.Save) return false;
  frame.DocumentFile().FileNameToDeleteAfterSave = choice.FileToDeleteAfterSave;
  frame.FormulData1().SetClipboard(QStringLiteral("DataFileName"), choice.FileName);
  return true;
}

bool TForm_PITWindow::SaveCopy() {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  if (!frame.StopEdit()) return false;
  const QString current = NamedSetValue(frame, "DataFileName");
  const QString file = ChooseCopyFileName(this, current, frame.MakeFileName());
  if (file.isEmpty()) return false;
  // The set is written under the copy's name and then given its own name
  // and marks back: the copy is no file of the set.
  const bool modified = frame.Modified();
  TFormulData& own = frame.FormulData1();
  const QString noHistory = own.GetClipboard(QStringLiteral("nohistory")).toString();
  own.SetClipboard(QStringLiteral("DataFileName"), file);
  // The mark "1" makes AfterSave leave the copy out of the history and keep the data files folder
  // as it is. For a set named a with no mark, the pair goes from (a, "") to (b, "1") and back.
  own.SetClipboard(QStringLiteral("nohistory"), QStringLiteral("1"));
  const bool saved = frame.SaveData(nullptr, false, false, false, true);
  // Put back whether or not SaveData succeeded, so a failed copy also leaves the set with its own
  // name. The modified mark returns too: changes not yet saved to the set's own file must still
  // count as unsaved.
  own.SetClipboard(QStringLiteral("DataFileName"), current);
  own.SetClipboard(QStringLiteral("nohistory"), noHistory);
  frame.SetModified(modified);
  UpdateCaption();
  return saved;
}

void TForm_PITWindow::AfterSave() {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  const QString file = NamedSetValue(frame, "DataFileName");
  if (file.isEmpty() || !QFileInfo(file).isFile()) return;
  // A copy written for a mail is none of the user's saved returns.
  const bool forMail = !NamedSetValue(frame, "dowysylki").isEmpty();
  const QString folder = ReadDocumentsDir(false);
  try {
    if (!forMail) UpdateIndexEntry(folder, file, CatalogueAppName(0));
    // After a save under a new name, the old file's entry leaves the catalogue. Both paths are
    // made absolute first, so a relative and a full path to one file do not remove the entry just
    // updated.
    const QString obsolete = frame.DocumentFile().FileNameToDeleteAfterSave;
    if (!obsolete.isEmpty() &&
        QFileInfo(obsolete).absoluteFilePath() != QFileInfo(file).absoluteFilePath())
      RemoveIndexEntry(folder, obsolete, 0);
  } catch (const vaxo::Exception& e) {
    // A catalogue failure is shown but does not end the method: the file itself is already on
    // disk, and the history below is still updated.
    ShowErrorBox(QString::fromStdString(e.what()));
  }
  if (!forMail && NamedSetValue(frame, "nohistory").isEmpty()) {
    if (TApliParams* params = GetApliParams()) params->AddHistory(file);
    TFrame_FormulWindow::SetDataFilesFolder(QFileInfo(file).absolutePath());
  }
}

// Forms with MainDataCount() 0 give the captions, while link symbols are collected from all forms.
// One such form with two attached forms gives one caption and the symbols of three forms.
QString TForm_PITWindow::DefaultName() const {
  QStringList captions;
  QStringList symbols;
  for (TFormulData* f : FormulWindowFrame->Formuls()) {
    if (f->MainDataCount() == 0) captions << f->GetShortCaption(true);
    f->LinkSymbolsDataSaveToStrings(&symbols, false);
  }
  return DefaultDocumentName(captions, symbols);
}

// --- opening and new returns
// --------------------------------------------------

void TForm_PITWindow::OpenSavedReturn() {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  QAction* item = frame.MenuItem(QStringLiteral("&Otwórz"));
  // The start page link calls this method directly, so the menu item's state is checked here; a
  // disabled item cannot be triggered from the menu, but the link can still be clicked.
  if (item == nullptr || !item->isEnabled() || !item->isVisible()) return;
  if (!frame.StopEdit()) return;
  if (frame.SaveQuery() == IDCANCEL) return;
  // An empty result can mean that the user gave up or asked for a file outside the catalogue.
  // ChooseSavedReturnAnyFile tells these apart, and only the second opens the file dialog.
  QString file = ChooseSavedReturn(this, 2018, false);
  if (file.isEmpty() && ChooseSavedReturnAnyFile()) {
    QFileDialog dialog(this, QStringLiteral("Wybierz dane do wczytania"), ReadDocumentsDir(false),
                       DocumentDialogFilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (DialogService().ExecDialog(dialog) == QDialog::Accepted &&
        !dialog.selectedFiles().isEmpty())
      file = dialog.selectedFiles().first();
  }
  if (file.isEmpty()) return;
  frame.SetCalcAllErrors(false);
  // The save question was answered above.
  OpenDataFile(file, true);
}

// Returns false when editing cannot be ended, the save question or the wizard is cancelled, or no
// wizard is plugged in. A confirmed wizard without documents still gives true, but
// OtworzFormularze is not called.
bool TForm_PITWindow::NewFunction() {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  if (!frame.StopEdit()) return false;
  if (frame.SaveQuery() == IDCANCEL) return false;
  const TNewReturnWizard& wizard = NewReturnWizard();
  // An empty std::function means that no wizard is plugged in; calling it would throw
  // std::bad_function_call.
  if (!wizard) return false;
  TNewReturnChoice choice;
  if (!wizard(*this, choice)) return false;
  frame.SetCalcAllErrors(false);
  if (!choice.Documents.empty()) {
    choice.Change = false;
    OtworzFormularze(choice);
  }
  // Cleared after the forms are opened, so undo steps recorded while filling the new set are
  // dropped along with those of the earlier one.
  frame.ClearUndo();
  TrimWorkingSet();
  return true;
}

}  // namespace app
