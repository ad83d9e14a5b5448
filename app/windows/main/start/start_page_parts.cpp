// The main window's start page beyond its links: the logo, the files
// beside the program, the moving parts with their timers, the window's own
// message, the captions of the forms, the options handler, the mail of a
// return and the mark of a form still in preparation.
#include <QAction>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/help/hta_file.h"
#include "app/framework/help/html_link_handlers.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/framework/util/system/command_line.h"
#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/system/private_temp_folder.h"
#include "app/framework/util/system/safe_links.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/year/opp_settings.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/main/change_forms.h"
#include "app/windows/main/main_timers.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/start/logo_panel.h"
#include "app/windows/main/start/start_files.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/main/start/start_page_links.h"
#include "app/windows/startup/host_embedding.h"
#include "app/windows/wizard/document_list.h"
#include "shared/exception.h"

namespace app {
namespace {

// Hands the setting "Info1Proc" to the library as 1 or 0; without a parameter object it counts as
// off. The function pointer is tested as well as the library record, because a record may come
// without it. LoadStartFiles calls this at its end, Info1Proc before it recalculates.
void PassInfo1ProcToLibrary() {
  const TVaxoUtilsGlobalRec* rec = UtilsGlobalRecOrNull();
  if (rec == nullptr || rec->SetCzyKomunikatPrzekazanieDlaOPP == nullptr) return;
  TApliParams* params = GetApliParams();
  const bool on = params != nullptr && VariantToBool(params->GetParam(QStringLiteral("Info1Proc")));
  rec->SetCzyKomunikatPrzekazanieDlaOPP(on ? 1 : 0);
}

// The organisation the maker recommends, when one is known.
void ShowRecommendedOPP(QWidget* owner) {
  // While no organisation is set, the menu entry and the panel link that lead here do nothing.
  if (OPPKRSDomyslny.isEmpty()) return;
  OPPListWindow().ShowList(owner, QStringLiteral("Polecana Organizacja Pożytku Publicznego"),
                           OPPKRSDomyslny);
}

}  // namespace

// Has to run before LoadStartFiles and UpdateStartParts, which use these parts without testing for
// null. The widgets get a parent, so Qt deletes them with the window or the start page.
void TForm_PITWindow::CreateStartParts() {
  Panel1 = new TLogoPanel(this);
  l_InfoTop = new TInfoTopFrame(Panel2);
  l_InfoTop->hide();
  l_InfoTop->OnOpenHTML = [this](const QString& archive, const QString& page) {
    OpenHTML(archive, page, false);
  };
  FOPPPanel = new TOPPPanel(Panel2);
  FOPPPanel->OnLink = [this](const QString& id) {
    if (id == QLatin1String("l_SpisOpp")) {
      OPPListWindow().ShowList(this, QStringLiteral("Spis wybranych OPP"), QString());
    } else if (id == QLatin1String("l_InformacjeOPP")) {
      ShowRecommendedOPP(this);
    }
  };
  Panel3 = new TIconStrip(Panel2);
  if (auto* layout = qobject_cast<QBoxLayout*>(Panel2->layout())) {
    // Above the closing stretch of the links.
    const int at = layout->count() - 1;
    // Three insertions at the same index push the earlier ones down, so the order on the page is
    // l_InfoTop, FOPPPanel, Panel3, stretch. With eleven links the stretch is item 11: l_InfoTop
    // ends at 11, FOPPPanel at 12, Panel3 at 13 and the stretch at 14. The factor 1 lets l_InfoTop
    // share the spare height with the stretch.
    layout->insertWidget(at, Panel3);
    layout->insertWidget(at, FOPPPanel);
    layout->insertWidget(at, l_InfoTop, 1);
  }
  // The promotional panel lies over the page at its right edge.
  FPromoPanel = new TPromoPanel(Panel2);
  // Placed by hand because it is in no layout. On a page 800 wide the left edge is 540, which with
  // the width of 240 leaves 20 free at the right.
  FPromoPanel->setGeometry(Panel2->width() - 260, 8, 240, 120);
  FPromoPanel->Text->hide();
  FTimers = new TMainTimers(this, FOPPPanel, Panel3, FPromoPanel);
  // isHidden reports the frame's own state; isVisible would also be false whenever a parent or the
  // window is not shown.
  FTimers->InfoTopShown = [this] { return !l_InfoTop->isHidden(); };
  FTimers->PostStopText = [this] { PostWindowMessage1025(kStopScrollText); };
  FTimers->Timer1->start();
  // The window's pages answered from the library's legal-basis texts.
  RegisterHTMLLinkHandler(&PITWindowPageRequest);
}

// The order matters: the start-page container is read last, so it can replace the licence archive
// named by the portal and hide the menu added here before it. Missing or damaged files skip their
// part and the rest goes on.
void TForm_PITWindow::LoadStartFiles() {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  if (EmbeddingMode()) {
    Panel1->hide();
  } else {
    Panel1->LoadLogo(ProgramFolderFile(QStringLiteral("logo.k3v")));
    // A logo with a coloured corner passes that colour to the window and to the area of the pages,
    // so the picture blends in. Without a picture, or with a white corner, both keep their
    // palettes.
    if (const std::optional<QColor> colour = LogoBackground(Panel1->Picture())) {
      for (QWidget* w : {static_cast<QWidget*>(this), frame.p_Pages}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, *colour);
        w->setPalette(p);
        w->setAutoFillBackground(true);
      }
    }
    // Read after the loop above, so the panel takes the window's new colour and not the former
    // one.
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Window));
    Panel1->setPalette(p);
    Panel1->setVisible(Panel1->HasPicture());
  }
  RecoverCaptions();

  // The organisations' menu, which a start page of its own replaces.
  QMenu* fns = new QMenu(QStringLiteral("O.P.P."), frame.MainMenu1);
  fns->setObjectName(QStringLiteral("m_FNS"));
  // The help menu is recognised by its text, mnemonic mark included. When no text matches, the new
  // menu goes to the end of the bar.
  QAction* helpMenu = nullptr;
  for (QAction* a : frame.MainMenu1->actions())
    if (a->menu() != nullptr && a->text() == QStringLiteral("Pomo&c")) helpMenu = a;
  if (helpMenu != nullptr)
    frame.MainMenu1->insertMenu(helpMenu, fns);
  else
    frame.MainMenu1->addMenu(fns);
  QAction* recommended = fns->addAction(QStringLiteral("Polecana Organizacja Pożytku Publicznego"));
  recommended->setObjectName(QStringLiteral("m_PolecanaOPP"));
  connect(recommended, &QAction::triggered, this, [this] { ShowRecommendedOPP(this); });
  QAction* oppPage = fns->addAction(QStringLiteral("Strona informacji o O.P.P."));
  oppPage->setObjectName(QStringLiteral("m_OPP"));
  connect(oppPage, &QAction::triggered, this,
          [] { OpenSafeLink(ProductSite() + QStringLiteral("/opp/")); });

  // The portal's pages.
  QMenu* taxes = frame.MainMenu1->findChild<QMenu*>(QStringLiteral("m_Podatki"));
  QAction* more = nullptr;
  if (taxes != nullptr) {
    more = taxes->addAction(QStringLiteral("Więcej >>"));
    more->setObjectName(QStringLiteral("m_wiecejOPodatkach"));
    connect(more, &QAction::triggered, this, [this] {
      OpenHTML(QStringLiteral("portal.hta"), QStringLiteral("index_menu.html"), false);
    });
    // Hidden until the portal proves to hold the page that the entry opens.
    more->setVisible(false);
  }
  // The portal comes from the in-memory files, so it has to be stored there before this method
  // runs; otherwise its entries are left out.
  if (QBuffer* portal = GetMemFile(QStringLiteral("portal.hta"))) {
    try {
      tHTAFile archive;
      archive.LoadFromStream(*portal);
      if (more != nullptr) more->setVisible(archive.HasEntry(QStringLiteral("index_menu.html")));
      if (archive.HasEntry(QStringLiteral("licencja.htm")))
        FLicenceArchive = QStringLiteral("portal.hta");
      if (archive.HasEntry(QStringLiteral("dodajOPP.txt")))
        LoadAddedOPPKRSList(ArchivePageText(archive, QStringLiteral("dodajOPP.txt")));
    } catch (const vaxo::Exception&) {
      // A damaged portal adds nothing.
    }
  }

  // The start page's own file.
  const TStartPageFile f = ReadStartPageFile(ProgramSiblingFile(QStringLiteral("_html.k3v")));
  if (f.InfoTop) {
    // Runs after the portal was read, so the start page's licence wins when both archives have
    // one.
    if (f.InfoTopHasLicence) FLicenceArchive = QStringLiteral("infoTop.hta");
    if (f.HasKRS) {
      // The three values are taken over together, so a page with just a number also switches off
      // both restrictions.
      OPPKRSDomyslny = f.KRS;
      OPPNaWylacznosc = f.Exclusive;
      OPPBezLosowania = f.NoDraw;
    }
    if (f.HasCelSzczegolowy) OPPCelSzczegolowyInfo = f.CelSzczegolowy;
    // The frame parses the image again into an archive of its own, because the one used by
    // ReadStartPageFile ended with that call. If this succeeds, the frame takes the place of the
    // organisations' panel and menu.
    if (l_InfoTop->LoadArchive(f.InfoTopImage)) {
      l_InfoTop->ShowPage(QStringLiteral("index.html"));
      l_InfoTop->show();
      FOPPPanel->ShowAll(false);
      FOPPPanel->hide();
      fns->menuAction()->setVisible(false);
    }
  }
  if (f.WelcomeArchive)
    if (QAction* welcome = frame.MainMenu1->findChild<QAction*>(QStringLiteral("m_OdAutora")))
      welcome->setVisible(WelcomeMenuShown(f));
  PassInfo1ProcToLibrary();
}

// The logo needs three things: no embedding, no open form and a loaded picture. The layout message
// goes out just on the change from hidden to shown, so repeated updates do not queue more of them.
// When the start page goes, the promotional panel is hidden and its moving text stopped.
void TForm_PITWindow::UpdateStartParts(bool startPageShown, bool startPageWasHidden) {
  Panel1->setVisible(!EmbeddingMode() && FormulWindowFrame->Formuls().empty() &&
                     Panel1->HasPicture());
  // isVisible is also false while the window itself is not shown; the logo is then left for a
  // later resize to centre.
  if (Panel1->isVisible()) {
    CentreLogo();
    Panel1->raise();
  }
  if (startPageShown && startPageWasHidden) PostWindowMessage1025(kLayOutStartPage);
  if (!startPageShown) {
    FPromoPanel->hide();
    FPromoPanel->Text->Stop();
  }
}

void TForm_PITWindow::CentreLogo() {
  // The null test covers a resize that arrives before CreateStartParts has made the panel.
  if (Panel1 != nullptr && Panel1->isVisible()) Panel1->CentreIn(size());
}

void TForm_PITWindow::resizeEvent(QResizeEvent* event) {
  TForm_FormWindow::resizeEvent(event);
  if (FDestroyingWindow) return;
  // The flag turns true after the first resize, so later ones centre the logo again but post no
  // further layout message.
  if (!FirstResize) PostWindowMessage1025(kLayOutStartPage);
  FirstResize = true;
  CentreLogo();
}

void TForm_PITWindow::PostWindowMessage1025(unsigned code) {
  PostWindowMessage(this, kPITWindowMessage, code);
}

void TForm_PITWindow::customEvent(QEvent* event) {
  const TWindowMessageEvent* m = AsWindowMessage(event);
  // Messages of another kind belong to the base class; those of this window end here and are not
  // passed on.
  if (m == nullptr || m->Msg() != kPITWindowMessage) {
    TForm_FormWindow::customEvent(event);
    return;
  }
  HandleWindowMessage1025(static_cast<unsigned>(m->WParam()));
}

void TForm_PITWindow::HandleWindowMessage1025(unsigned code) {
  // A message may be posted before the window starts to close and arrive during its destruction,
  // so the flag is tested on delivery.
  if (FDestroyingWindow) return;
  switch (code) {
    case kLayOutStartPage:
      LayOutStartPage();
      break;
    case kFrameActivated:
      FormulWindowFrame->Activated();
      break;
    case kRunModal:
      RunModal();
      break;
    case kRunNew:
      FormulWindowFrame->menu_NewClick();
      break;
    case kStopScrollText:
      FPromoPanel->Text->Stop();
      break;
    default:
      break;
  }
}

namespace {

// Ends a local event loop when the window it watches is hidden or closed.
class TModalEnd : public QObject {
 public:
  // Keeps a reference, so the loop has to outlive this object. RunModal declares the loop first,
  // which makes it the last to be destroyed.
  explicit TModalEnd(QEventLoop& loop) : FLoop(loop) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close) FLoop.quit();
    // The base class lets the event through, so the window still hides or closes as usual.
    return QObject::eventFilter(watched, event);
  }

 private:
  QEventLoop& FLoop;
};

}  // namespace

// Shows the window and returns when it is hidden, closed or destroyed. Events are handled
// meanwhile by the local loop, so the caller stays blocked while the program keeps working.
void TForm_PITWindow::RunModal() {
  setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop loop;
  TModalEnd end(loop);
  // Becomes null if the window is deleted while the loop runs, which is what the test after the
  // loop relies on.
  QPointer<TForm_PITWindow> self(this);
  installEventFilter(&end);
  // The event filter watches for hiding and closing; this connection ends the loop when the window
  // is deleted.
  connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  // If the window did not become visible, no hide event would follow to end the loop, so it is not
  // entered.
  if (isVisible()) loop.exec();
  if (self != nullptr) {
    removeEventFilter(&end);
    setWindowModality(Qt::NonModal);
  }
}

void TForm_PITWindow::RecoverCaptions() {
  for (TFormulData* form : FormulWindowFrame->Formuls()) {
    // Kinds 3 and 6 set the first flag, 4 and 5 the second and other values neither, so the two
    // are not true together. The captions are refreshed once, after the loop has dealt with all
    // forms.
    const int kind = StoredSettlementKind(*form);
    SetAttachedShortCaption(form, kind == 3 || kind == 6, kind == 4 || kind == 5);
  }
  FormulWindowFrame->UpdateCaptions();
}

// Passes the changed setting on first, then recalculates everything with it. PrzeliczOdNowa is
// true just for this run: it is reset on success and also when CalcAll throws, before the
// exception goes on to the caller.
void TForm_PITWindow::Info1Proc() {
  const TVaxoUtilsGlobalRec* rec = UtilsGlobalRecOrNull();
  if (rec == nullptr || rec->SetCzyKomunikatPrzekazanieDlaOPP == nullptr) return;
  PassInfo1ProcToLibrary();
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  TFormulCalcManager& manager = frame.FormulCalcManager1();
  manager.PrzeliczOdNowa = true;
  try {
    manager.CalcAll(nullptr, false, frame.CalcAllErrors(), nullptr, true, false);
  } catch (...) {
    manager.PrzeliczOdNowa = false;
    throw;
  }
  manager.PrzeliczOdNowa = false;
}

// Mails a copy of the return. The data file name is pointed at a file in a private folder, the
// return is saved there, and the guard puts the former name back on the way out, also after a
// failed save or an exception.
void TForm_PITWindow::m_mailWithDataClick() {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  TFormulData& own = frame.FormulData1();
  const QString oldName = own.GetClipboard(QStringLiteral("DataFileName")).toString();
  // MakeFileName is asked just for a return without a file, as a saved one brings its own name.
  const QString name = MailDataFileName(oldName, GetCmdLineParamValue(QStringLiteral("DN")),
                                        oldName.isEmpty() ? frame.MakeFileName() : QString());
  // The copy goes to a folder of the program's own, never to a shared
  // temporary name another user could have planted.
  auto folder = std::make_unique<TPrivateTempFolder>();
  const QString path = folder->CreateFile(name);
  if (path.isEmpty()) return;
  own.SetClipboard(QStringLiteral("DataFileName"), path);
  own.SetClipboard(QStringLiteral("dowysylki"), QStringLiteral("1"));
  // Declared after folder and oldName, so it is destroyed before them and its references stay
  // valid. The name and the mark "dowysylki" are reset before MenuUpdate runs, so the menus are
  // refreshed from the restored state.
  struct TRestore {
    TFrame_FormulWindow& frame;
    const QString& name;
    ~TRestore() {
      frame.FormulData1().SetClipboard(QStringLiteral("DataFileName"), name);
      frame.FormulData1().SetClipboard(QStringLiteral("dowysylki"), QString());
      frame.MenuUpdate(false);
    }
  } restore{frame, oldName};
  // The return as the user has it stays modified: the copy is no save.
  const bool saved = frame.SaveData(nullptr, false, false, false, true);
  // Nothing is sent when the copy could not be saved.
  if (saved)
    SendMailMAPI(QString(), QString(), MailDataSubject(name), this, true, u'"' + path + u'"',
                 MailDataBody());
  // The mail program may read the file after it took the message; the
  // folder then goes when the program ends, otherwise at once.
  if (saved && MailService().ReadsAttachmentsLater()) KeepUntilExit(std::move(folder));
}

namespace {

// This build has no form in preparation; the placeholder keeps the list's
// place.
const QStringList& ProgramFormsInPreparation() {
  static const QStringList list{QStringLiteral("xxx")};
  return list;
}

QStringList& FormsInPreparation() {
  // Starts as a copy of the built-in list, so SetInPreparationForTests can replace it without
  // changing the original.
  static QStringList list = ProgramFormsInPreparation();
  return list;
}

TResourceFinder& InPreparationPictures() {
  static TResourceFinder finder = nullptr;
  return finder;
}

}  // namespace

bool TForm_PITWindow::IsInPreparation(const QString& symbol) {
  return FormsInPreparation().contains(symbol, Qt::CaseInsensitive);
}

void TForm_PITWindow::SetInPreparationForTests(const QStringList& symbols,
                                               TResourceFinder pictures) {
  // An empty list brings the built-in one back. The picture source is replaced in either case, so
  // passing null as well restores the starting state.
  FormsInPreparation() = symbols.isEmpty() ? ProgramFormsInPreparation() : symbols;
  InPreparationPictures() = pictures;
}

// Puts the "in preparation" picture on the pages of the form in view. A form counts as such
// through its own symbol or that of its first main form, so an attachment follows the form it
// belongs to.
void TForm_PITWindow::MarkInPreparation() {
  if (FDestroyingWindow) return;
  TFormulScrollBox* view = FormulWindowFrame->FormulWindow();
  TFormulData* form = view != nullptr ? view->FormulData() : nullptr;
  if (form == nullptr) return;
  const TFormulData* main = form->MainDataCount() > 0 ? form->MainData(0) : nullptr;
  if (!IsInPreparation(form->ProjectSymbol()) &&
      (main == nullptr || !IsInPreparation(main->ProjectSymbol())))
    return;
  // Set before the pages are examined, so it takes effect even when they already carry their
  // pictures.
  form->SetNoSubfields(true);
  // The menu refresh comes after every change; the pages keep their mark
  // until the view makes them again.
  bool marked = true;
  // One page without a picture is enough to set it on all of them. A view without pages counts as
  // marked, and no file is made.
  for (int i = 0; i < view->PanelCount(); ++i)
    if (view->Panel(i)->Image().isNull()) marked = false;
  if (marked) return;
  // The panels read the picture from a file: one in a folder of the
  // program's own, never a fixed name in the shared temporary folder that
  // another user could have planted.
  TPrivateTempFolder folder;
  const QString path = folder.CreateFile(QStringLiteral("WOPRACOWANIU.PNG"));
  if (path.isEmpty()) return;
  bool written = false;
  {
    // The inner block closes the file before the panels open it by its path, so that they find the
    // complete picture.
    QFile file(path);
    written = file.open(QIODevice::WriteOnly) &&
              LoadResourceToStream(QStringLiteral("WOPRACOWANIU"), file, InPreparationPictures());
  }
  if (written)
    for (int i = 0; i < view->PanelCount(); ++i) view->Panel(i)->SetImage(path);
  // Runs right after the panels got the path, so SetImage has to finish reading before it returns.
  // A file left by a failed write goes too.
  QFile::remove(path);
}

}  // namespace app
